#pragma once

#include "math/expression/MExpression.h"

#include <memory>
#include <vector>

// The simplified copies a common factor search compares its factors by,
// and their negations. Within one scope an equal factor is copied once:
// folding the common factor over the summands of a sum meets the factors
// found so far again at every summand, and the pass memo lets plain terms
// and first sightings of small trees go by.
class FactorComparisonCopies
{
public:
    // Opens a scope that the searches on this thread use until it closes;
    // a scope opened inside one (by a simplification of a copy) has copies
    // of its own.
    FactorComparisonCopies();
    ~FactorComparisonCopies();
    FactorComparisonCopies(const FactorComparisonCopies&) = delete;
    FactorComparisonCopies& operator=(const FactorComparisonCopies&) = delete;

    // The open scope of this thread, or null.
    static FactorComparisonCopies* current();

    std::shared_ptr<const MExpression> copyOf(const MExpression& factor);
    // The simplified negation of a copy this scope handed out.
    std::shared_ptr<const MExpression> negationOf(const std::shared_ptr<const MExpression>& copy);

    // Whether every pass treats the two trees alike: the fields a pass
    // reads, in their stored order. False for trees holding payloads or
    // subscripts, which are never shared here.
    static bool identicalForPasses(const MExpression& a, const MExpression& b);

private:
    struct Entry
    {
        MExpression key;
        std::shared_ptr<const MExpression> copy;
        std::shared_ptr<const MExpression> negation;
    };

    Entry* find(const MExpression& factor);

    std::vector<Entry> m_entries;
    FactorComparisonCopies* m_outer = nullptr;
};
