#include "math/values/MDrawContext.h"

#include "core/AngleUtilities.h"
#include "core/NumericUtilities.h"
#include "math/values/MFonts.h"
#include "platform/FontSetup.h"
#include "platform/ThreadRandom.h"

#include <QPolygonF>

#include <cmath>
#include <optional>

namespace {

// Drawn width of a stretched delimiter, percent of its grown natural width:
// the symbol face's brackets are drawn much narrower.
constexpr int kSymbolDelimiterWidthPercent = 46;
constexpr int kTextDelimiterWidthPercent = 82;
// Ink height (v) and the part of it below the box (w) of a tall glyph, per
// 240 pixels of size.
constexpr int kSymbolTallInkPer240 = 300;
constexpr int kTextTallInkPer240 = 285;
constexpr int kTextTallDropPer225 = 45;
// A tall glyph's top sits this fraction of the content height lower.
constexpr double kTallTopFactor = 1.015;

constexpr int kParenthesisPercent = 15;

// Decoy letters run from "A" to "z".
constexpr int kFirstDecoyCode = 65;
constexpr int kDecoyCodeCount = 58;

// Radical sign proportions, relative to the hook width B, the box height H
// and the descent f of "x".
constexpr double kRadicalTopX = 0.22;
constexpr double kRadicalTopOfHeight = 0.4;
constexpr double kRadicalVertexX = 0.62;
constexpr double kRadicalVertexOfDescent = 0.75;
constexpr double kRadicalThickStroke = 1.5;
constexpr int kRadicalThinDivisor = 25;

// The characters that the marks drawn as strokes stand for.
constexpr char16_t kRadicalSign = 0x221A;
constexpr char16_t kLeftAngleBracket = 0x27E8;
constexpr char16_t kRightAngleBracket = 0x27E9;

QPointF unitVectorAtDegrees(double degrees)
{
    const double radians = degreesToRadians(degrees);
    return QPointF(std::cos(radians), std::sin(radians));
}

double directionOf(const QPointF& from, const QPointF& to)
{
    return radiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x()));
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

bool isFinite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The outline of a radical sign relative to its origin, or nothing when the
// box is too small for the strokes to meet.
std::optional<QPolygonF> radicalOutline(double hookWidth, double width, double height, int lineHeight,
                                        int xDescent)
{
    const double B = hookWidth;
    const double H = height;
    const double t = lineHeight / kRadicalThinDivisor;
    const double T = kRadicalThickStroke * t;
    const double f = xDescent;

    const QPointF p0(kRadicalTopX * B, kRadicalTopOfHeight * H + f);
    const QPointF p1(kRadicalVertexX * B, kRadicalVertexOfDescent * f);
    const double g = B + t / 2;

    // The long stroke's slope, and the points where it meets the bar.
    const double A = angleBetween(directionOf(p1, QPointF(g, H)), 0);
    const QPointF u1(g - t / std::tan(degreesToRadians(A)), H - t);
    const QPointF u2(g - t / std::cos(degreesToRadians(90 - A)), H);

    // The short stroke, thick, leaning the other way.
    const double shortLength = distance(p0, p1);
    if (shortLength <= T)
        return std::nullopt;
    const double alpha = radiansToDegrees(std::asin(T / shortLength));
    const double F = angleBetween(directionOf(p1, p0), 180) - alpha;

    const QPointF q(-t / 2, p0.y() - (p0.x() + t / 2) / std::tan(degreesToRadians(F)));
    const QPointF r1 = q + t * unitVectorAtDegrees(360 - F);
    const QPointF r2 = r1 + (distance(q, p0) - T) * unitVectorAtDegrees(directionOf(q, p0));

    // Where the inner edges of the two strokes meet.
    const double k = std::sin(degreesToRadians(180 - A - F));
    const QPointF v = p1 + (T / k) * unitVectorAtDegrees(A) + (t / k) * unitVectorAtDegrees(180 - F);

    const QPolygonF outline{p0, q, r1, r2, p1, u1, QPointF(B + width, H - t), QPointF(B + width, H), u2, v};
    for (const QPointF& point : outline) {
        if (!isFinite(point))
            return std::nullopt;
    }
    return outline;
}

QChar randomDecoyLetter()
{
    return QChar(kFirstDecoyCode + threadRand() % kDecoyCodeCount);
}

// One text run in its colour, advancing the position.
void drawRun(MDrawContext& context, const QFont& font, const QString& text, IntPoint& position,
             const QColor& colour)
{
    context.painter()->setPen(colour);
    MExtent extent;
    context.drawText(extent, font, text, position, 0);
}

// The same run ending at the position, which moves to the run's left end.
void drawRunLeftwards(MDrawContext& context, const QFont& font, const QString& text, IntPoint& position,
                      const QColor& colour)
{
    position.x -= context.measureText(font, text).width();
    IntPoint start = position;
    drawRun(context, font, text, start, colour);
}

// The text split into characters, keeping surrogate pairs whole.
QStringList characters(const QString& text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        result.append(text.mid(i, length));
        i += length - 1;
    }
    return result;
}

} // namespace

MExtent& MDrawContext::drawStretchedDelimiter(MExtent& extent, const QFont& font, const QString& glyph,
                                              IntPoint& position, const MExtent& content, int tall, int measureOnly,
                                              int percent, double angle)
{
    const MExtent glyphExtent = measureText(font, glyph);
    const int gw = glyphExtent.width();
    const int gh = glyphExtent.height();
    const int contentHeight = content.height();

    const qint64 growth = gh > 0 ? qint64(contentHeight) * gw * percent / gh : 0;
    const auto natural = int(gw + growth / 100);
    const bool symbol = isSymbolFont(font);
    const int drawnWidth =
        mulDivRound(natural, symbol ? kSymbolDelimiterWidthPercent : kTextDelimiterWidthPercent, 100);
    extent = MExtent(drawnWidth, contentHeight, content.descent());
    if (measureOnly)
        return extent;

    QPointF start(position.x, position.y + content.ascent());
    int drawnHeight = contentHeight;
    if (tall) {
        const int px = fontPixelSize(font);
        const int ink = mulDivRound(px, symbol ? kSymbolTallInkPer240 : kTextTallInkPer240, kDefaultFontPixelSize);
        const int drop = symbol ? px / 4 : mulDivRound(px, kTextTallDropPer225, 225);
        drawnHeight = mulDivRound(contentHeight, ink, ink - drop);
        start.ry() += roundToInt(drawnHeight - contentHeight * kTallTopFactor);
    }

    if (gw > 0 && gh > 0) {
        m_painter.save();
        // Upright glyph space (y down) with the box's top-left corner at the
        // origin; a positive angle leans the glyph forwards like italics.
        m_painter.translate(start);
        m_painter.scale(1, -1);
        m_painter.rotate(angle);
        m_painter.scale(double(drawnWidth) / gw, double(drawnHeight) / gh);
        qreal x = 0;
        for (const FaceRun& run : platformRuns(font, displayText(font, glyph))) {
            m_painter.setFont(run.face);
            m_painter.drawText(QRectF(x, 0, gw, gh), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, run.text);
            x += m_painter.fontMetrics().horizontalAdvance(run.text);
        }
        m_painter.restore();
    }
    position.x += drawnWidth;
    return extent;
}

MExtent& MDrawContext::drawParenthesis(MExtent& extent, IntPoint& position, const QFont& font,
                                       const MExtent& content, bool left, int measureOnly)
{
    return drawStretchedDelimiter(extent, font, left ? QStringLiteral("(") : QStringLiteral(")"), position, content,
                                  1, measureOnly, kParenthesisPercent, 0);
}

MExtent& MDrawContext::drawAngleBracket(MExtent& extent, const MExtent& content, bool left, IntPoint& position,
                                        const QFont& font, int measureOnly)
{
    const int s = spaceWidth(font);
    const int stroke = s / 5;
    extent = MExtent(s, content.height() - s / 6 - s / 2, content.descent() - s / 6);
    if (measureOnly)
        return extent;

    const int x = position.x;
    const int y = position.y;
    const int bottom = y - extent.descent();
    const int middle = bottom + extent.height() / 2;
    const int top = y + extent.ascent();
    const QPolygon bracket = left ? QPolygon({QPoint(x + s, bottom), QPoint(x + stroke / 2, middle), QPoint(x + s, top)})
                                  : QPolygon({QPoint(x, bottom), QPoint(x + s - stroke / 2, middle), QPoint(x, top)});

    const QPen kept = m_painter.pen();
    m_painter.setPen(QPen(kept.color(), stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    m_painter.drawPolyline(bracket);
    m_painter.setPen(kept);
    drawTextForCopying(font, left ? QString(QChar(kLeftAngleBracket)) : QString(QChar(kRightAngleBracket)), position);
    position.x += s;
    return extent;
}

void MDrawContext::drawRadicalSign(const QFont& font, IntPoint origin, int hookWidth, const MExtent& box)
{
    const std::optional<QPolygonF> outline =
        radicalOutline(hookWidth, box.width(), box.height(), fontLineHeight(font), xDescent(*this, font));
    if (!outline)
        return;

    const QColor colour = m_painter.pen().color();
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(colour);
    m_painter.drawPolygon(outline->translated(origin.x, origin.y));
    m_painter.restore();
    // On the radicand's baseline, ending where the radicand starts.
    drawTextForCopying(font, QString(QChar(kRadicalSign)), IntPoint(origin.x + hookWidth, origin.y + box.descent()),
                       true);
}

void drawTextWithDecoys(MDrawContext& context, const QFont& font, const QString& text, IntPoint& position,
                        const QColor& textColour, const QColor& decoyColour)
{
    context.save();
    bool first = true;
    for (const QString& character : characters(text)) {
        if (!first)
            drawRun(context, font, QString(randomDecoyLetter()), position, decoyColour);
        drawRun(context, font, character, position, textColour);
        first = false;
    }
    context.restore();
}

void drawTextWithDecoysRightToLeft(MDrawContext& context, const QFont& font, const QString& text,
                                   IntPoint& position, const QColor& textColour, const QColor& decoyColour)
{
    context.save();
    const QStringList chars = characters(text);
    for (qsizetype i = chars.size() - 1; i >= 0; --i) {
        if (i < chars.size() - 1)
            drawRunLeftwards(context, font, QString(randomDecoyLetter()), position, decoyColour);
        drawRunLeftwards(context, font, chars.at(i), position, textColour);
    }
    context.restore();
}
