#pragma once

#include "graphs/MGraphFeature.h"

#include <cstdint>

// The line x = c of a question graph, or with an inequality relation the
// boundary of the half-plane x R c (shaded by the graph).
class MVerticalLine : public MGraphFeature
{
    DECLARE_RUNTIME_CLASS(MVerticalLine)

public:
    static constexpr int32_t kSchema = 1;
    static constexpr double kDefaultX = -1.0;

    // x = -1, no relation, the default style.
    MVerticalLine();
    // A strict relation (< or >) makes the line dashed whatever style is
    // passed: its points are not part of the solution.
    MVerticalLine(double x, int32_t color, int32_t penWidth, int32_t style, int32_t relation);
    MVerticalLine(const MVerticalLine& other);
    MVerticalLine& operator=(const MVerticalLine& other);
    ~MVerticalLine() override;

    double x() const { return m_x; }
    int32_t relation() const { return m_relation; }
    // Shaded on the side of smaller x: < and <=. Every other inequality
    // code shades the side of larger x.
    bool shadesLeft() const;

    // The x values equal exactly (a NaN equals nothing); relation and
    // style are not compared.
    bool sameX(const MVerticalLine& other) const { return m_x == other.m_x; }

    // The feature record, int32 schema 1, double x, int32 relation.
    void serialize(CArchive& ar) override;

private:
    double m_x = kDefaultX;
    int32_t m_relation = kGraphRelationNone;
};
