#pragma once

#include "geometry/MPointListElement.h"

// A closed polygon through its points in order, outlined with the style's
// pen and, when filled, filled with its brush (odd-even rule).
class MSimplePolygon : public MPointListElement
{
    DECLARE_RUNTIME_CLASS(MSimplePolygon)

public:
    static constexpr int32_t kSchema = 1;

    explicit MSimplePolygon(bool filled = false, const CString& name = CString());
    // The regular polygon of `vertexCount` sides of length `sideLength`,
    // starting at the origin with its first side turned -360/n degrees from
    // the negative x direction, running clockwise.
    MSimplePolygon(int vertexCount, double sideLength, bool filled, const CString& name);
    MSimplePolygon(const MSimplePolygon& other);
    MSimplePolygon& operator=(const MSimplePolygon& other);
    ~MSimplePolygon() override;

    // Layout: the element record, int32 schema (1), the point list, the
    // int32 filled flag.
    void serialize(CArchive& ar) override;

    // Draws only with more than two points.
    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    // The points; the pen width is ignored.
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;
    // A hash of the points snapped to whole units; a filled polygon gives the
    // complement of the outline's hash.
    int positionHash() const override;

    bool isFilled() const { return m_filled != 0; }
    void setFilled(bool filled) { m_filled = filled ? 1 : 0; }

    // The same number of points, and every point equal to some point of the
    // other; order is ignored.
    bool samePoints(const MSimplePolygon& other) const;

private:
    int32_t m_filled = 0;
};
