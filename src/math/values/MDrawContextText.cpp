#include "math/values/MDrawContext.h"

#include "core/NumericUtilities.h"
#include "math/values/MFonts.h"
#include "math/values/TextLayoutCache.h"
#include "platform/FontSetup.h"

#include <QFontMetrics>

#include <algorithm>
#include <QPainterPath>
#include <QTextBoundaryFinder>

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

// Large glyphs are filled as one outline per text item, and the rasteriser's
// cost grows with the square of the edges crossing a scan line: a long run of
// outlines is drawn in pieces of at most this many characters, each after the
// advance of the ones before it. Glyphs drawn as text, and shorter runs, are
// drawn whole, so that kerning and a PDF's text runs stay as they were.
constexpr qsizetype kMaxDrawnPieceLength = 64;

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

// Draws one face's text with its baseline origin at `at`, as outlines when
// asked, in pieces when it is long (pieces end on character boundaries).
void drawFaceText(QPainter& painter, QPointF at, const QFont& face, const QString& text, bool asOutline)
{
    const auto drawPiece = [&painter, &face, asOutline](const QPointF& origin, const QString& piece) {
        if (asOutline) {
            QPainterPath outline;
            outline.addText(origin, face, piece);
            painter.fillPath(outline, painter.pen().brush());
        } else {
            painter.drawText(origin, piece);
        }
    };
    if (!asOutline || text.size() <= kMaxDrawnPieceLength) {
        drawPiece(at, text);
        return;
    }
    const QFontMetricsF metrics(face, painter.device());
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    qsizetype lastBoundary = 0;
    while (start < text.size()) {
        qsizetype next = boundaries.toNextBoundary();
        if (next < 0)
            next = text.size();
        if (next - start > kMaxDrawnPieceLength && lastBoundary > start) {
            const QString piece = text.mid(start, lastBoundary - start);
            drawPiece(at, piece);
            at.rx() += metrics.horizontalAdvance(piece);
            start = lastBoundary;
        }
        lastBoundary = next;
        if (next == text.size()) {
            drawPiece(at, text.mid(start));
            break;
        }
    }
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
    // Measuring images are keyed by their resolution alone: each context
    // makes its own, and a freed one's address may come back for the next.
    const QPaintDevice* device = m_measuringImage ? nullptr : m_painter.device();
    const LaidOutText& laidOut = m_textLayouts->find(font, text, device, logicalDpiX(), logicalDpiY(),
                                                     unicodeSymbolMode(), [&] {
        const FontRestorer restorer(m_painter);
        LaidOutText made;
        for (FaceRun& run : platformRuns(font, displayText(font, text))) {
            m_painter.setFont(run.face);
            const int advance = m_painter.fontMetrics().horizontalAdvance(run.text);
            made.runs.append(LaidOutRun{std::move(run), advance});
        }
        return made;
    });

    const MExtent line = lineExtent(font);
    // A pen position from a file may sit at the int limits: advances saturate.
    qint64 advance = 0;
    if (!measureOnly) {
        const FontRestorer restorer(m_painter);
        for (const LaidOutRun& laidOutRun : laidOut.runs) {
            const FaceRun& run = laidOutRun.run;
            const double left = double(position.x) + double(advance);
            if (!outsideRasterDevice(left, double(position.y), laidOutRun.advance, line)) {
                m_painter.setFont(run.face);
                // A glyph that a text layer would name by another character
                // is drawn as its outline, and the character it shows is
                // laid under it for copying.
                const bool misnamed = isSymbolFont(font)
                                      && std::any_of(run.text.cbegin(), run.text.cend(), symbolGlyphHasLowerCode)
                                      && run.face.family() == platformFamily(QString::fromLatin1(kSymbolFamily))
                                      && keepsTextLayer();
                m_painter.save();
                m_painter.scale(1, -1);
                const QPointF at(left, -double(position.y));
                drawFaceText(m_painter, at, run.face, run.text,
                             misnamed || fontPixelSize(run.face) > kMaxGlyphImagePixelSize);
                m_painter.restore();
                if (misnamed)
                    drawTextForCopying(font, run.text, IntPoint(saturateToInt(int64_t(left)), position.y));
            }
            advance += laidOutRun.advance;
        }
    } else {
        for (const LaidOutRun& laidOutRun : laidOut.runs)
            advance += laidOutRun.advance;
    }
    const int width = saturateToInt(advance);
    extent = MExtent(width, line.height(), line.descent());

    if (!measureOnly)
        position.x = saturateToInt(int64_t(position.x) + width);
    return extent;
}

bool MDrawContext::keepsTextLayer() const
{
    const int kind = deviceKind();
    return kind == DevicePdfWriter || kind == DevicePrinter;
}

void MDrawContext::drawTextForCopying(const QFont& font, const QString& text, IntPoint position, bool endsAtPosition)
{
    if (!keepsTextLayer())
        return;
    QFont textFace(font);
    textFace.setFamily(QString::fromLatin1(kTimesFamily));
    if (endsAtPosition)
        position.x = saturateToInt(int64_t(position.x) - measureText(textFace, text).width());
    const MPenGuard penGuard(&m_painter);
    m_painter.setPen(QPen(QColor(Qt::transparent)));
    MExtent extent;
    drawText(extent, textFace, text, position, 0);
}

bool MDrawContext::outsideRasterDevice(double left, double baseline, int advance, const MExtent& line) const
{
    const QPaintDevice* device = m_painter.device();
    if (!device)
        return false;
    const int type = device->devType();
    if (type != QInternal::Image && type != QInternal::Pixmap && type != QInternal::Widget)
        return false;
    // Ink may reach past the advance and the line (slanted letters, tall
    // glyphs): a line's height of room on every side.
    const double room = line.height();
    const QRectF box(QPointF(left - room, baseline - line.descent() - room),
                     QPointF(left + advance + room, baseline + line.ascent() + room));
    const QRectF onDevice = m_painter.combinedTransform().mapRect(box);
    return !onDevice.intersects(QRectF(0, 0, device->width(), device->height()));
}

MExtent MDrawContext::lineExtent(const QFont& font)
{
    const qint64 px = fontPixelSize(font);
    if (isSymbolFont(font)) {
        const auto descent = int(px * kSymbolDescentNum / kSymbolDescentDen);
        return MExtent(0, int(px) + descent, descent);
    }
    const auto descent = int(px * kTextDescentNum / kTextDescentDen);
    return MExtent(0, int(px * kTextAscentNum / kTextAscentDen) + descent, descent);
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
