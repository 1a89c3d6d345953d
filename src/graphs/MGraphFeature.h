#pragma once

#include "core/CObject.h"

#include <QBrush>
#include <QPen>

#include <cstdint>

class CArchive;

// What a graph item's relation code asks of the question graph: the
// inequality codes of MInequality (40 <, 50 >, 60 <=, 70 >=) plus this one
// for a plain curve or line without shading.
inline constexpr int32_t kGraphRelationNone = 90;

// A stored colour value (0x00BBGGRR) from its red, green and blue parts.
constexpr int32_t rgbColorRef(int red, int green, int blue)
{
    return int32_t(uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16);
}

// Base of the items a question graph holds (curves, vertical lines and
// points): the drawing style every item carries and the pen and brush made
// from it. Items are not printables; the graph draws them.
class MGraphFeature : public CObject
{
    DECLARE_RUNTIME_CLASS(MGraphFeature)

public:
    static constexpr int32_t kSchema = 1;
    // Blue, stored as 0x00BBGGRR.
    static constexpr int32_t kDefaultColor = 0xFF0000;
    static constexpr int32_t kDefaultPenWidth = 18;
    // Any style other than solid draws dashed lines and a cross-hatched brush.
    static constexpr int32_t kSolidStyle = 10;
    static constexpr int32_t kDashedStyle = 20;

    MGraphFeature();
    MGraphFeature(int32_t color, int32_t penWidth, int32_t style);
    MGraphFeature(const MGraphFeature& other);
    MGraphFeature& operator=(const MGraphFeature& other);
    ~MGraphFeature() override;

    int32_t color() const { return m_color; }
    int32_t penWidth() const { return m_penWidth; }
    int32_t style() const { return m_style; }
    void setColor(int32_t color) { m_color = color; }
    bool isSolid() const { return m_style == kSolidStyle; }

    // The colour at the pen width (not scaled), miter join, flat cap; a
    // dash line unless the style is solid.
    virtual QPen pen() const;
    // A solid brush of the pen's colour, or a cross pattern unless the
    // style is solid.
    virtual QBrush brush() const;

    // int32 schema 1, colour, width, style. Every item's record begins with
    // these fields.
    void serialize(CArchive& ar) override;

protected:
    // Reads an item's own schema word after the feature fields; a newer one
    // is refused.
    static void readItemSchema(CArchive& ar, int32_t known);

private:
    int32_t m_color = kDefaultColor;
    int32_t m_penWidth = kDefaultPenWidth;
    int32_t m_style = kSolidStyle;
};
