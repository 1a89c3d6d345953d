#pragma once

#include "core/CObject.h"
#include "core/CString.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <cstdint>

// The alpha of an opaque colour.
inline constexpr int kOpaque = 255;

// How one element of a figure is drawn: colour (with alpha), line width in
// logical units before the line-thickness preference, and a pen style code
// in the numbering of GDI pen styles (dash in bits 0x000F, end cap in
// 0x0F00, join in 0xF000). Figures also tell the roles of their elements
// (work, arc, answer, auxiliary) by comparing styles for equality.
class MElementStyle : public CObject
{
    DECLARE_RUNTIME_CLASS(MElementStyle)

public:
    static constexpr int32_t kSchema = 2;

    // Fields of the pen style code.
    static constexpr int32_t DashMask = 0x000F;
    static constexpr int32_t CapMask = 0x0F00;
    static constexpr int32_t JoinMask = 0xF000;

    static constexpr int32_t DashSolid = 0;
    static constexpr int32_t DashDash = 1;
    static constexpr int32_t DashDot = 2;
    static constexpr int32_t DashDashDot = 3;
    static constexpr int32_t DashDashDotDot = 4;
    static constexpr int32_t DashBig = 7;

    static constexpr int32_t CapRound = 0x000;
    static constexpr int32_t CapSquare = 0x100;
    static constexpr int32_t CapFlat = 0x200;

    static constexpr int32_t JoinRound = 0x0000;
    static constexpr int32_t JoinBevel = 0x1000;
    static constexpr int32_t JoinMiter = 0x2000;

    // What a short code (a bare dash value) is completed with: flat cap,
    // miter join.
    static constexpr int32_t ShortCodeCompletion = CapFlat | JoinMiter;
    // The code of a new style, and what -1 stands for: solid, round cap,
    // miter join.
    static constexpr int32_t DefaultPenStyle = DashSolid | CapRound | JoinMiter;
    static constexpr int32_t DefaultWidth = 10;
    // A loaded width is kept within 0..MaxWidth, so dot and pen sizes
    // derived from it stay well inside an int.
    static constexpr int32_t MaxWidth = 0x7FFF;

    // The colours of answers (red 200) and of the work, arc and auxiliary
    // roles, as 0x00BBGGRR.
    static constexpr int AnswerColorRef = 0x0000C8;
    static constexpr int WorkColorRef = 0xFF3232;
    static constexpr int AuxiliaryColorRef = 0xFA2D2D;
    static constexpr int AnswerWidth = 15;

    MElementStyle();
    MElementStyle(int colorRef, int width, int penStyle);
    MElementStyle(const MElementStyle& other);
    MElementStyle& operator=(const MElementStyle& other);
    ~MElementStyle() override;

    // Colours (all four channels), widths and codes equal.
    bool operator==(const MElementStyle& other) const;
    bool operator!=(const MElementStyle& other) const { return !(*this == other); }

    // Back to the default style: black, width 10, code 0x2000.
    void reset();

    // Layout: int32 schema (2), int32 colour 0x00BBGGRR, int32 width,
    // int32 pen style code, int32 alpha. Schema 1 has no alpha.
    void serialize(CArchive& ar) override;

    const QColor& color() const { return m_color; }
    // The colour as 0x00BBGGRR (alpha apart).
    int colorRef() const;
    int alpha() const { return m_color.alpha(); }
    int width() const { return m_width; }
    int penStyle() const { return m_penStyle; }

    void setColor(int colorRef, int alpha = 255);
    void setQColor(const QColor& color);
    void setWidth(int width);
    // Stores the code completed: 0 to 4 and 7 get the flat cap and miter
    // join, -1 becomes the default code, anything else is kept as given.
    void setPenStyle(int penStyle);
    // Width times factor, rounded half away from zero.
    void scaleWidth(double factor);

    // True for an answer colour (red 200, green 0, blue 0) at any alpha.
    bool hasAnswerColor() const;

    // The pen for this style at `width` (the style's own width when 0 or
    // less), scaled by the line-thickness preference.
    QPen pen(int width = 0) const;
    // A brush of the style's colour.
    QBrush brush() const;

    // "<width> x <colour name> x <pen style name>", for the figure dump.
    CString toString() const;
    CString colorName() const;
    CString penStyleName() const;

    // The code a constructor or setPenStyle stores for `penStyle`.
    static int32_t completePenStyle(int penStyle);

    // The four role styles.
    static MElementStyle workStyle();
    static MElementStyle arcStyle();
    static MElementStyle answerStyle();
    static MElementStyle auxiliaryStyle();

private:
    QColor m_color;
    int32_t m_width = DefaultWidth;
    int32_t m_penStyle = DefaultPenStyle;
    // Rebuilt by pen() and brush(); never saved or compared.
    mutable QPen m_pen;
    mutable QBrush m_brush;
};
