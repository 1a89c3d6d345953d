#pragma once

#include "geometry/MPrism.h"

#include <array>
#include <cstdint>

// Prisms and pyramids that remember the dimensions they were built from.
// Their records name MPrism or MPyramid as base: the intermediate classes
// below have no record of their own. Made empty, one is named "Ex" until a
// record or a builder names it.

class MPrismEx : public MPrism
{
public:
    explicit MPrismEx(const CString& name = CString() + " Ex") : MPrism(name) {}

    // Reflecting reverses the lateral edges as well, as a polygon reverses
    // its sides: a mirror swaps left and right, and reversing keeps what
    // lies on an edge's left (its labels) on the same side of the solid.
    void reflect(const MSimpleLineSegment& mirror) override;
};

class MPyramidEx : public MPyramid
{
public:
    explicit MPyramidEx(const CString& name = CString() + " Ex") : MPyramid(name) {}

    // The height scales with the figure.
    void scale(double factor) override;
};

// Stored dimensions: `Lengths` doubles, with integer fields before
// (`LeadingCounts`) and after (`TrailingCounts`) them. Nothing in this
// program gives their meaning beyond keeping them.
template <int LeadingCounts, int Lengths, int TrailingCounts>
struct MSolidDimensions
{
    std::array<int32_t, LeadingCounts + TrailingCounts> counts{};
    std::array<double, Lengths> lengths{};

    // Our own schema word after the base's record, then the fields.
    void serialize(CArchive& ar, int32_t schema);
};

class MRectangularPrismEx : public MPrismEx
{
    DECLARE_RUNTIME_CLASS(MRectangularPrismEx)

public:
    static constexpr int32_t kSchema = 1;

    MRectangularPrismEx() = default;

    // Layout: the MPrism record; int32 schema (1); three doubles.
    void serialize(CArchive& ar) override;

    MSolidDimensions<0, 3, 0> dimensions;
};

class MPolygonPrismEx : public MPrismEx
{
    DECLARE_RUNTIME_CLASS(MPolygonPrismEx)

public:
    static constexpr int32_t kSchema = 1;

    MPolygonPrismEx() = default;

    // Layout: the MPrism record; int32 schema (1); int32; two doubles.
    void serialize(CArchive& ar) override;

    MSolidDimensions<1, 2, 0> dimensions;
};

class MTriangularPyramidEx : public MPyramidEx
{
    DECLARE_RUNTIME_CLASS(MTriangularPyramidEx)

public:
    static constexpr int32_t kSchema = 1;

    MTriangularPyramidEx() = default;

    // Layout: the MPyramid record; int32 schema (1); four doubles.
    void serialize(CArchive& ar) override;
    // The four lengths scale with the figure and its height.
    void scale(double factor) override;

    MSolidDimensions<0, 4, 0> dimensions;
};

class MRectangularPyramidEx : public MPyramidEx
{
    DECLARE_RUNTIME_CLASS(MRectangularPyramidEx)

public:
    static constexpr int32_t kSchema = 1;

    MRectangularPyramidEx() = default;

    // Layout: the MPyramid record; int32 schema (1); three doubles; int32.
    void serialize(CArchive& ar) override;

    MSolidDimensions<0, 3, 1> dimensions;
};

class MPolygonPyramidEx : public MPyramidEx
{
    DECLARE_RUNTIME_CLASS(MPolygonPyramidEx)

public:
    static constexpr int32_t kSchema = 1;

    MPolygonPyramidEx() = default;

    // Layout: the MPyramid record; int32 schema (1); int32; two doubles;
    // int32.
    void serialize(CArchive& ar) override;

    MSolidDimensions<1, 2, 1> dimensions;
};
