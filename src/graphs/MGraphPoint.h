#pragma once

#include "graphs/MGraphFeature.h"
#include "math/display/MOrderedPair.h"

#include <cstdint>

// A marked point of a question graph, its coordinates kept as expressions.
class MGraphPoint : public MGraphFeature
{
    DECLARE_RUNTIME_CLASS(MGraphPoint)

public:
    static constexpr int32_t kSchema = 1;

    // (0, 0) in the default style.
    MGraphPoint();
    MGraphPoint(const MOrderedPair& point, int32_t color, int32_t penWidth, int32_t style);
    MGraphPoint(const MGraphPoint& other);
    MGraphPoint& operator=(const MGraphPoint& other);
    ~MGraphPoint() override;

    const MOrderedPair& point() const { return m_point; }

    // Both coordinates equal as expressions.
    bool samePoint(const MGraphPoint& other) const { return m_point.equals(other.m_point); }

    // The feature record, int32 schema 1, the pair's own record.
    void serialize(CArchive& ar) override;

private:
    MOrderedPair m_point;
};
