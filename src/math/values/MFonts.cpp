/*
 * Builds the fonts for mathematical text and turns their pixel sizes into layout lengths. New
 * fonts start from the logical text or symbol family, while variants copy a given font, so the
 * caller's font stays unchanged. Resizing goes through one clamping helper, which keeps the later
 * integer arithmetic small. Lengths are truncated fractions of the line height or pixel size;
 * those taking a context either measure a letter through it or use its static line extents. The
 * export flag is shared by all threads, the default font only within one.
 */
#include "math/values/MFonts.h"

#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "model/MThreadFontCache.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

namespace {

// Line heights per 240 pixels of size: the symbol face sits taller.
constexpr int kSymbolLineHeightPer240 = 293;
// At size 240 both agree with MDrawContext::lineExtent: 216 + 58 = 274 for text, 240 + 53 = 293
// for symbols. At other sizes they can differ by rounding, as lineExtent truncates its parts.
constexpr int kTextLineHeightPer240 = 274;

// Takes 64 bits so that a scaled size is clamped before it is narrowed to int.
QFont withPixelSize(const QFont& font, qint64 pixelSize)
{
    QFont result(font);
    // Qt ignores sizes below 1, which would silently keep the old size.
    result.setPixelSize(int(std::clamp<qint64>(pixelSize, 1, kMaxFontPixelSize)));
    return result;
}

QFont withStyle(const QFont& font, QFont::Style style)
{
    QFont result(font);
    result.setStyle(style);
    return result;
}

QFont newTimesFont()
{
    QFont font(QString::fromLatin1(kTimesFamily));
    font.setPixelSize(kDefaultFontPixelSize);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

// Follows the Unicode symbol mode, not the online export flag that graphLabelFont reads.
QString symbolFamilyForMode()
{
    return QString::fromLatin1(unicodeSymbolMode() ? kTimesFamily : kSymbolFamily);
}

// Set and cleared on the GUI thread, read by drawing on any thread.
std::atomic<bool> s_onlineExportMode = false;

} // namespace

bool onlineExportMode()
{
    // Relaxed order is enough for the flag itself, but it publishes no other data written before
    // the store.
    return s_onlineExportMode.load(std::memory_order_relaxed);
}

void setOnlineExportMode(bool on)
{
    s_onlineExportMode.store(on, std::memory_order_relaxed);
}

// --- Fonts ----------------------------------------------------------------------

QFont& cachedTimesFont()
{
    // The slot is a reference, so the assignment below stores the new font for later calls on this
    // thread. Callers get that same object: changing it also changes what largeTimesFont copies.
    QFont*& slot = threadFontCache().fontForCurrentThread();
    if (!slot)
        slot = new QFont(newTimesFont());
    return *slot;
}

QFont largeTimesFont()
{
    return withPixelSize(cachedTimesFont(), kLargeFontPixelSize);
}

QFont smallSymbolFont()
{
    QFont font(symbolFamilyForMode());
    font.setPixelSize(kSmallSymbolPixelSize);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

QFont graphLabelFont()
{
    QFont font(QString::fromLatin1(onlineExportMode() ? kTimesFamily : kSymbolFamily));
    font.setPixelSize(kGraphLabelPixelSize);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

QFont symbolFont(const QFont& font, int style)
{
    QFont result(font);
    result.setFamily(symbolFamilyForMode());
    // The size and weight of the base font carry over; its style is replaced, so an italic base
    // turns upright when 0 is passed.
    result.setStyle(QFont::Style(style));
    return result;
}

QFont italicFont(const QFont& font)
{
    return withStyle(font, QFont::StyleItalic);
}

QFont uprightFont(const QFont& font)
{
    return withStyle(font, QFont::StyleNormal);
}

namespace {

// Scripts of small type (the 7-point feature lists beside graphs, labels on
// figures) would shrink below what can be read on screen or on paper: a
// script keeps at least 6 points, or the size of its base where that is
// smaller.
constexpr int kLeastScriptPixelSize = 120;

} // namespace

QFont scriptFont(const QFont& font)
{
    return legibleScaledFont(font, 2, 3);
}

QFont legibleScaledFont(const QFont& font, int num, int den)
{
    const int size = fontPixelSize(font);
    const QFont scaled = scaledFont(font, num, den);
    // With 2/3, size 240 gives 160 and is kept; 140 gives 93 and is raised to 120; 100 gives 66
    // and stays at 100, since a script must not outgrow a small base.
    const int least = std::min(size, kLeastScriptPixelSize);
    return fontPixelSize(scaled) < least ? withPixelSize(font, least) : scaled;
}

QFont scaledFont(const QFont& font, int num, int den)
{
    if (den == 0)
        return font;
    // Multiplies before dividing to keep the fraction, in 64 bits so that a large numerator cannot
    // overflow.
    return withPixelSize(font, qint64(num) * fontPixelSize(font) / den);
}

int fontPixelSize(const QFont& font)
{
    // Qt returns -1 for a font sized in points, so fonts passed to these helpers must be sized in
    // pixels.
    return font.pixelSize();
}

bool isSymbolFont(const QFont& font)
{
    // A font built by symbolFont in Unicode mode has the text family, so it fails this test and
    // gets text metrics.
    return font.family().startsWith(QLatin1String(kSymbolFamily));
}

QString styleStrategyText(int flags)
{
    static constexpr std::array<std::pair<int, const char*>, 12> kNames = {{
        {QFont::PreferDefault, "PreferDefault"},
        {QFont::PreferBitmap, "PreferBitmap"},
        {QFont::PreferDevice, "PreferDevice"},
        {QFont::PreferOutline, "PreferOutline"},
        {QFont::ForceOutline, "ForceOutline"},
        {QFont::NoAntialias, "NoAntialias"},
        {QFont::NoSubpixelAntialias, "NoSubpixelAntialias"},
        {QFont::PreferAntialias, "PreferAntialias"},
        {QFont::NoFontMerging, "NoFontMerging"},
        {QFont::PreferNoShaping, "PreferNoShaping"},
        {QFont::PreferMatch, "PreferMatch"},
        {QFont::PreferQuality, "PreferQuality"},
    }};
    QString text;
    for (const auto& [bit, name] : kNames) {
        if (flags & bit)
            text += QLatin1String("| ") + QLatin1String(name);
    }
    // Each name was added with a leading "| "; dropping the first two characters leaves "A| B".
    return text.isEmpty() ? text : text.mid(2);
}

// --- Lengths from the font alone --------------------------------------------------

int fontLineHeight(const QFont& font)
{
    const int perDefaultSize = isSymbolFont(font) ? kSymbolLineHeightPer240 : kTextLineHeightPer240;
    // A text font at 120 gives 120 * 274 / 240 = 137.
    return mulDivRound(fontPixelSize(font), perDefaultSize, kDefaultFontPixelSize);
}

int fontLineHeightThreeFifths(const QFont& font)
{
    return fontLineHeight(font) * 3 / 5;
}

int scriptShift(const QFont& font)
{
    // At text size 240 this is 274 * 7 / 18 = 106. scriptRaise repeats the fraction, so change
    // both together.
    return fontLineHeight(font) * 7 / 18;
}

int ruleThickness(const QFont& font)
{
    // At text size 240 the rule is 10 thick. A line height below 25 gives 0, which Qt draws as a
    // cosmetic line one pixel wide.
    return fontLineHeight(font) / 25;
}

int exponentRaise(const QFont& font)
{
    return fontPixelSize(font) * 7 / 12;
}

// --- Lengths measured in a context -------------------------------------------------

int mWidth(MDrawContext& context, const QFont& font)
{
    return context.measureText(font, QStringLiteral("m")).width();
}

int halfXWidth(MDrawContext& context, const QFont& font)
{
    return context.measureText(font, QStringLiteral("x")).width() / 2;
}

int halfHHeight(MDrawContext& /*context*/, const QFont& font)
{
    return MDrawContext::lineExtent(font).height() / 2;
}

int xDescent(MDrawContext& /*context*/, const QFont& font)
{
    return MDrawContext::lineExtent(font).descent();
}

int fractionNumeratorGap(MDrawContext& /*context*/, const QFont& font)
{
    // At text size 240: 164 - 58 = 106.
    return fontLineHeightThreeFifths(font) - MDrawContext::lineExtent(font).descent();
}

int fractionDenominatorGap(MDrawContext& /*context*/, const QFont& font)
{
    // Can be negative: at text size 240 it is 164 - 216 = -52.
    return fontLineHeightThreeFifths(font) - MDrawContext::lineExtent(font).ascent();
}

int scriptRaise(MDrawContext& /*context*/, const QFont& font)
{
    // For text at 240 with the symbol family in use: 293 - 106 - 38 = 149, where 38 is the descent
    // of the script at size 160. In Unicode mode the first term is 274, giving 130.
    return MDrawContext::lineExtent(symbolFont(font, QFont::StyleNormal)).height() - fontLineHeight(font) * 7 / 18
           - MDrawContext::lineExtent(scriptFont(font)).descent();
}

// --- Letter spacing ---------------------------------------------------------------

int leadingLetterSpace(int spaceWidth, int code)
{
    // Named-symbol code 3 of a variable entry.
    constexpr int kNamedSymbol3 = 3;
    // Codes share one int range: small values are named symbols, the rest are character codes. A
    // space width of 60 gives 'f' 4 * 60 / 5 = 48 in front.
    const int s = spaceWidth;
    switch (code) {
    case kNamedSymbol3: return s / 3;
    case 'M': case 'N': case 'g': case 'x': return s / 5;
    case 'f': return 4 * s / 5;
    case 'j': return 3 * s / 5;
    case 'p': return s / 2;
    case 'y': return 2 * s / 5;
    default: return 0;
    }
}

int trailingLetterSpace(int spaceWidth, int code)
{
    constexpr int kNamedSymbol1 = 1;
    constexpr int kNamedSymbol2 = 2;
    const int s = spaceWidth;
    switch (code) {
    case kNamedSymbol1: return s / 4;
    // Multiplying first keeps precision: a space of 30 gives 330 / 20 = 16, while 30 / 20 * 11
    // would give 11.
    case kNamedSymbol2: return 11 * s / 20;
    case 'F': case 'H': case 'I': case 'J': case 'K': case 'S': case 'U': case 'V': case 'W': case 'X':
    case 'Y': case 'Z': case 'd':
        return s / 3;
    case 'M': case 'N': return 2 * s / 5;
    case 'T': return s / 2;
    case 'f': return 9 * s / 10;
    case 'j': case 'l': return s / 5;
    default: return 0;
    }
}
