#pragma once

#include "geometry/MPolygon.h"

#include <array>
#include <memory>

// The named four-sided figures. Each is a polygon whose class tells what
// kind of figure it is: the class gives the kind noun a screen reader hears
// and lets a document store and restore it. They add no data; measuring,
// labelling and transforming are the polygon's. The constructors that lay
// out vertices give clockwise polygons for angles between 0 and 180 degrees.

// A four-sided figure of no more particular kind; its vertices come from
// addVertex or from a document.
class MQuadrilateral : public MPolygon
{
    DECLARE_RUNTIME_CLASS(MQuadrilateral)

public:
    static constexpr int32_t kSchema = 1;

    explicit MQuadrilateral(CString name = CString()) : MPolygon(name) {}
    MQuadrilateral(const MQuadrilateral& other) : MPolygon(other) {}
    MQuadrilateral& operator=(const MQuadrilateral& other);

    // Layout: int32 schema (1); then the MPolygon record.
    void serialize(CArchive& ar) override;
};

class MRectangle : public MPolygon
{
    DECLARE_RUNTIME_CLASS(MRectangle)

public:
    static constexpr int32_t kSchema = 1;

    explicit MRectangle(CString name = CString()) : MPolygon(name) {}
    // Vertices (x1, y1), (x2, y1), (x2, y2), (x1, y2).
    MRectangle(double x1, double x2, double y1, double y2, CString name);
    // Vertices (0, 0), (0, height), (width, height), (width, 0): the first
    // length is the height.
    MRectangle(double height, double width, CString name);
    MRectangle(const MRectangle& other) : MPolygon(other) {}
    MRectangle& operator=(const MRectangle& other);

    // Layout: int32 schema (1); then the MPolygon record.
    void serialize(CArchive& ar) override;
};

class MSquare : public MRectangle
{
    DECLARE_RUNTIME_CLASS(MSquare)

public:
    static constexpr int32_t kSchema = 1;

    explicit MSquare(CString name = CString()) : MRectangle(name) {}
    // Vertices (0, 0), (0, side), (side, side), (side, 0).
    MSquare(double side, CString name) : MRectangle(side, side, name) {}
    MSquare(const MSquare& other) : MRectangle(other) {}
    MSquare& operator=(const MSquare& other);

    // Layout: int32 schema (1); then the MRectangle record.
    void serialize(CArchive& ar) override;
};

class MParallelogram : public MPolygon
{
    DECLARE_RUNTIME_CLASS(MParallelogram)

public:
    static constexpr int32_t kSchema = 1;

    explicit MParallelogram(CString name = CString()) : MPolygon(name) {}
    // With s the slant side at `angle` degrees: vertices (0, 0), s,
    // s + (base, 0), (base, 0). Side 1 is the slanted side up, side 2 the
    // top, side 3 the slanted side down, side 4 the base back to the origin.
    MParallelogram(double base, double angle, double slant, CString name);
    MParallelogram(const MParallelogram& other) : MPolygon(other) {}
    MParallelogram& operator=(const MParallelogram& other);

    // Layout: int32 schema (1); then the MPolygon record.
    void serialize(CArchive& ar) override;

protected:
    void layOut(double base, double angle, double slant);
};

class MRhombus : public MParallelogram
{
    DECLARE_RUNTIME_CLASS(MRhombus)

public:
    static constexpr int32_t kSchema = 1;

    explicit MRhombus(CString name = CString()) : MParallelogram(name) {}
    MRhombus(const MRhombus& other) : MParallelogram(other) {}
    MRhombus& operator=(const MRhombus& other);

    // Layout: int32 schema (1); then the MParallelogram record.
    void serialize(CArchive& ar) override;

    // A rhombus with an empty name whose side is a multiple of 50 and whose
    // angles and sides all lie within the bounds (degrees and lengths,
    // inclusive). noOddAngle refuses an odd first angle, noNearRightAngle
    // one between 85 and 95 (exclusive). Null when the bounds admit no such
    // rhombus, rather than drawing for ever.
    static std::unique_ptr<MRhombus> makeRandom(int minAngle, int maxAngle, int minLength, int maxLength,
                                                bool noOddAngle, bool noNearRightAngle);
};

class MTrapezoid : public MPolygon
{
    DECLARE_RUNTIME_CLASS(MTrapezoid)

public:
    static constexpr int32_t kSchema = 1;

    explicit MTrapezoid(CString name = CString()) : MPolygon(name) {}
    MTrapezoid(const MTrapezoid& other) : MPolygon(other) {}
    MTrapezoid& operator=(const MTrapezoid& other);

    // Layout: int32 schema (1); then the MPolygon record.
    void serialize(CArchive& ar) override;
};

class MKite : public MPolygon
{
    DECLARE_RUNTIME_CLASS(MKite)

public:
    static constexpr int32_t kSchema = 1;

    explicit MKite(CString name = CString()) : MPolygon(name) {}
    MKite(const MKite& other) : MPolygon(other) {}
    MKite& operator=(const MKite& other);

    // Layout: int32 schema (1); then the MPolygon record.
    void serialize(CArchive& ar) override;
};

// Four angles summing to 360 and four lengths for a random quadrilateral:
// each angle within [minAngle, maxAngle] (the first three rounded to a
// multiple of 5 or 2 four times in five, which may take one outside the
// bounds), each length a multiple of 50 between the bounds rounded down to
// multiples of 50. False, with the outputs unspecified, when many draws in
// a row found no fourth angle within the bounds.
bool randomQuadrilateralData(std::array<int, 4>& angles, std::array<int, 4>& lengths, int minAngle, int maxAngle,
                             int minLength, int maxLength);
