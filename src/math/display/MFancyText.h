#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/values/MPrintable.h"

#include <cstdint>

class CArchive;
class QFont;

// A run of plain text in its own style: bold, italic, underline and
// overline, a size in points, a font family and a colour. Lines of mixed
// text and mathematics hold it as their formatted-text item; the display
// objects draw their error texts with it; and typed mathematics that could
// not be read is kept in the highlight style so the mistake shows.
class MFancyText : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MFancyText)

public:
    static constexpr int32_t kSchema = 1;

    // Style flags, any combination.
    enum StyleFlag : int {
        StyleBold = 1,
        StyleItalic = 2,
        StyleUnderline = 4,
        StyleOverline = 8,
    };

    static constexpr int kDefaultSize = 12;
    static constexpr const char* kDefaultFamily = "Times New Roman";
    // 0x00BBGGRR.
    static constexpr int kBlack = 0;
    static constexpr int kRed = 255;
    // Underlined 12-point Times New Roman in amber (red 252, green 181,
    // blue 42): text that was typed as mathematics but could not be read.
    static constexpr int kHighlightFlags = StyleUnderline;
    static constexpr int kHighlightColor = 2799100;

    // The factory's object: empty text, bold italic, 12 points, Times New
    // Roman, black, until a load fills it.
    MFancyText();
    MFancyText(const CString& text, int styleFlags, int size, const CString& family, int color);
    // The style of `font`; its pixel size is in twentieths of a point.
    MFancyText(const CString& text, const QFont& font);
    MFancyText(const MFancyText& other);
    ~MFancyText() override;

    MFancyText& assign(const MFancyText& other);
    MFancyText& operator=(const MFancyText& other) { return assign(other); }

    // All five fields equal; text and family byte for byte.
    bool equals(const MFancyText& other) const;

    CString text() const { return m_text; }
    void setText(const CString& text) { m_text = text; }
    int styleFlags() const { return m_styleFlags; }
    int size() const { return m_size; }
    const CString& family() const { return m_family; }
    int color() const { return m_color; }
    void setColor(int color) { m_color = color; }

    // The family as stored at size x 20 pixels; italic, bold and underline
    // from the flags. The overline is drawn separately.
    QFont font() const;

    static MFancyText makeHighlight(const CString& text);
    bool isHighlight() const;

    // Markup of the three texts that stand for relation signs in the
    // Symbol font (" = ", "±", "± "), in plain 12-point black; empty for
    // any other text or format.
    CString specialMarkup(int format) const;

    // --- CObject and MPrintable -------------------------------------------------

    // int32 schema 1, text, int32 style flags, int32 size, family, int32
    // colour. A Symbol-family text saved as Unicode comes back in the
    // Symbol font's own codes.
    void serialize(CArchive& ar) override;

    // Drawn in its own font and colour. The extent is trimmed so the text
    // sits tightly on its line.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;
    // Everything but Symbol-family text, which supports only its special
    // markup.
    bool supportsMarkup(int format) const override;
    // The HTML-escaped text, wrapped in a styled span unless it is plain
    // 12-point black Times New Roman.
    CString delimitedMarkup(int format) const override;

private:
    bool isPlainTimes() const;
    CString cssDeclarations() const;
    // Brings a Unicode Symbol-family text to the Symbol font's codes.
    void convertSymbolTextFromUnicode();

    CString m_text;
    int m_styleFlags = StyleBold | StyleItalic;
    int m_size = kDefaultSize;
    CString m_family = kDefaultFamily;
    int m_color = kBlack;
};
