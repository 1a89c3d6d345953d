#pragma once

#include "math/display/MSolutionSet.h"

#include <cstddef>
#include <string>
#include <unordered_map>

class MEquation;
struct MSolveRange;

// The solutions of the linear and quadratic factors a caller's solves met,
// kept by each factor's exact image (and whether multiplicities count).
// Those two methods read nothing but the factor, so a solution set recalled
// is the one the method would make again; a caller that solves many small
// variations of one polynomial meets most of its factors unchanged, and
// each quadratic costs several exact simplifications.
//
// Copying gives an empty memo, so that a copy for another thread shares
// nothing.
class MFactorSolutionMemo
{
public:
    // Factors kept at most; past it, the memo starts again.
    static constexpr size_t kMaxEntries = 256;

    MFactorSolutionMemo() = default;
    MFactorSolutionMemo(const MFactorSolutionMemo&) { }
    MFactorSolutionMemo& operator=(const MFactorSolutionMemo& other)
    {
        if (&other != this)
            m_entries.clear();
        return *this;
    }

    // Keys are treeimage::memoKey of the factor, tagged 1 for a set that
    // counts multiplicities.
    const MSolutionSet* find(const std::string& key) const;
    void keep(std::string key, const MSolutionSet& solutions);
    void clear() { m_entries.clear(); }
    size_t size() const { return m_entries.size(); }

private:
    std::unordered_map<std::string, MSolutionSet> m_entries;
};

// The solver behind MEquation::solve, with the nesting depth of the solve
// made explicit: factor methods that rewrite their factor into a simpler
// equation solve that one at depth + 1, and a solve deeper than
// MExpression::kMaxSolveDepth fails instead of recursing further. A memo,
// when given, keeps the linear and quadratic factors' solutions for the
// caller's later solves.
//
// Fails (false, `out` untouched) when the equation does not have exactly
// one variable (pi and e are constants) or when a range is given whose low
// bound is not below its high bound.
bool solveEquation(const MEquation& equation, MSolutionSet& out, const MSolveRange* range,
                   bool removeUndefined, int depth, MFactorSolutionMemo* memo = nullptr);
