#include "math/values/MDrawContext.h"

#include "core/NumericUtilities.h"
#include "math/values/MFonts.h"
#include "platform/FontSetup.h"

#include <QFontMetrics>
#include <QPainterPath>

namespace {

// Vertical extent per pixel of size. Text fonts: ascent 9/10, descent
// 29/120. Symbol fonts: ascent the whole size, descent 53/240.
constexpr int kSymbolDescentNum = 53;
constexpr int kSymbolDescentDen = 240;
constexpr int kTextDescentNum = 29;
constexpr int kTextDescentDen = 120;
constexpr int kTextAscentNum = 9;
constexpr int kTextAscentDen = 10;

// Qt caches a glyph as an image, and the box it draws for a character no
// installed face has is made at the font's own size, whatever the painter's
// scale: at the largest size that is a gigabyte. Text above this size is
// filled as outlines, which make no image.
constexpr int kMaxGlyphImagePixelSize = 4096;

// Puts the painter's font back when a text draw is done.
class FontRestorer
{
public:
    explicit FontRestorer(QPainter& painter) : m_painter(painter), m_kept(painter.font()) {}
    ~FontRestorer() { m_painter.setFont(m_kept); }

    FontRestorer(const FontRestorer&) = delete;
    FontRestorer& operator=(const FontRestorer&) = delete;

private:
    QPainter& m_painter;
    QFont m_kept;
};

// Control characters have no glyph, yet Qt advances past them, and XML (an
// SVG export of the drawing) cannot carry them at all; tab and line breaks
// are kept.
bool isUndrawnControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF;
}

} // namespace

QString MDrawContext::displayText(const QFont& font, const QString& text)
{
    QString shown(text);
    if (!unicodeSymbolMode() && isSymbolFont(font)) {
        for (QChar& c : shown)
            c = symbolEncodingToUnicode(c);
    }
    shown.removeIf(isUndrawnControl);
    return shown;
}

MExtent& MDrawContext::drawText(MExtent& extent, const QFont& font, const QString& text, IntPoint& position,
                                int measureOnly)
{
    // A pen position from a file may sit at the int limits: advances saturate.
    qint64 advance = 0;
    const FontRestorer restorer(m_painter);
    for (const FaceRun& run : platformRuns(font, displayText(font, text))) {
        m_painter.setFont(run.face);
        if (!measureOnly) {
            m_painter.save();
            m_painter.scale(1, -1);
            const QPointF at(double(position.x) + double(advance), -double(position.y));
            if (fontPixelSize(run.face) > kMaxGlyphImagePixelSize) {
                QPainterPath outline;
                outline.addText(at, run.face, run.text);
                m_painter.fillPath(outline, m_painter.pen().brush());
            } else {
                m_painter.drawText(at, run.text);
            }
            m_painter.restore();
        }
        advance += m_painter.fontMetrics().horizontalAdvance(run.text);
    }
    const int width = saturateToInt(advance);

    const qint64 px = fontPixelSize(font);
    if (isSymbolFont(font)) {
        const auto descent = int(px * kSymbolDescentNum / kSymbolDescentDen);
        extent = MExtent(width, int(px) + descent, descent);
    } else {
        const auto descent = int(px * kTextDescentNum / kTextDescentDen);
        extent = MExtent(width, int(px * kTextAscentNum / kTextAscentDen) + descent, descent);
    }

    if (!measureOnly)
        position.x = saturateToInt(int64_t(position.x) + width);
    return extent;
}

MExtent MDrawContext::measureText(const QFont& font, const QString& text)
{
    MExtent extent;
    IntPoint position;
    return drawText(extent, font, text, position, 1);
}

int MDrawContext::spaceWidth(const QFont& font)
{
    return measureText(font, QStringLiteral(" ")).width();
}

QPen MDrawContext::linePenForFont(const QFont& font) const
{
    return QPen(m_painter.pen().color(), ruleThickness(font), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}
