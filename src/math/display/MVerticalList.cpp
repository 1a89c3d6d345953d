#include "math/display/MVerticalList.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"

#include <QColor>
#include <QFont>
#include <QPen>

#include <algorithm>
#include <cctype>

IMPLEMENT_RUNTIME_CLASS(MVerticalList, CObject, 1)

namespace {

// Stored schemas that carry the later fields.
constexpr int32_t kSchemaWithBrackets = 2;
constexpr int32_t kSchemaWithLineGap = 3;
// A loaded line gap is kept within a page's height either way, so adding it
// to line heights stays far from the int limits.
constexpr int32_t kMaxLineGap = 16 * kTwipsPerInch;
// The smallest object reference in a saved line list is one tag word.
constexpr qint64 kMinLineReferenceBytes = 2;
// Delimiters grow with the lines by this much beyond their own height.
constexpr int kDelimiterPercent = 15;
// Braces reach this far past the lines they enclose.
constexpr int kBraceHeightNumerator = 230;
constexpr int kBraceHeightDenominator = 200;
// Delimiter glyphs fill the enclosed height with their ink.
constexpr int kTallDelimiter = 1;
constexpr double kUprightDelimiter = 0.0;

// The raise of a block of lines in the online service's tagged form: the
// ascent the service expects of one line of text, and the service's unit.
constexpr double kServiceLineAscent = 216.0;
constexpr double kServiceRaiseUnit = 274.0;
constexpr int kServiceRaiseFractions = 100;

constexpr const char* kLineSeparator = "\r\n";
// Vertical lists do not nest in typed text.
constexpr int kNoVerticalLists = 0;
constexpr const char* kHyphen = "-";

// The delimiter glyph on one side of a bracket style; empty for none.
QString delimiterGlyph(int style, bool left)
{
    switch (style) {
    case MVerticalList::Parentheses:
        return left ? QStringLiteral("(") : QStringLiteral(")");
    case MVerticalList::LeftParenthesis:
        return left ? QStringLiteral("(") : QString();
    case MVerticalList::RightParenthesis:
        return left ? QString() : QStringLiteral(")");
    case MVerticalList::Braces:
        return left ? QStringLiteral("{") : QStringLiteral("}");
    case MVerticalList::LeftBrace:
        return left ? QStringLiteral("{") : QString();
    case MVerticalList::RightBrace:
        return left ? QString() : QStringLiteral("}");
    case MVerticalList::RightSquareBracket:
        return left ? QString() : QStringLiteral("]");
    case MVerticalList::LeftSquareBracket:
        return left ? QStringLiteral("[") : QString();
    case MVerticalList::SquareBrackets:
        return left ? QStringLiteral("[") : QStringLiteral("]");
    case MVerticalList::SquareThenRound:
        return left ? QStringLiteral("[") : QStringLiteral(")");
    case MVerticalList::RoundThenSquare:
        return left ? QStringLiteral("(") : QStringLiteral("]");
    default:
        return QString();
    }
}

bool isWordEnd(const CString& text, int index)
{
    return index >= text.length() || text.charAt(index) == ' ' || text.charAt(index) == '\n';
}

// Cuts text into lines of at most `width` in one font. Each candidate line
// is measured from the widths of its words, which are measured once each,
// so the whole text costs time in proportion to its length; the chosen line
// is then measured whole, since glyphs may kern across a blank.
class TextLineBreaker
{
public:
    TextLineBreaker(const CString& text, const QFont& font, int width) : m_text(text), m_font(font), m_width(width)
    {
        m_context.setZoom(0, 1);
    }

    // The end of the line starting at `start` (not at a line feed).
    int lineEnd(int start)
    {
        std::vector<int> candidates;
        int width = 0;
        int end = start;
        // Each pass moves past one word, so the loop ends at the text's end.
        while (end < m_text.length()) {
            int next = end + 1;
            while (!isWordEnd(m_text, next))
                ++next;
            width += measure(end, next);
            if (width > m_width)
                break;
            candidates.push_back(next);
            end = next;
            if (next >= m_text.length() || m_text.charAt(next) == '\n')
                break;
        }
        // Backs off while kerning makes the whole line wider than its words.
        while (!candidates.empty() && measure(start, candidates.back()) > m_width)
            candidates.pop_back();
        return candidates.empty() ? cutFirstWord(start) : candidates.back();
    }

private:
    int measure(int from, int to)
    {
        return m_context.measureText(m_font, m_text.mid(from, to - from).toQString()).width();
    }

    int measureWithHyphen(int from, int to)
    {
        return m_context.measureText(m_font, (m_text.mid(from, to - from) + kHyphen).toQString()).width();
    }

    // The longest beginning of the first word that fits with its hyphen,
    // at least one character: found by halving, as the word may be long.
    int cutFirstWord(int start)
    {
        int wordEnd = start + 1;
        while (!isWordEnd(m_text, wordEnd))
            ++wordEnd;
        int fits = start + 1;
        int tooWide = wordEnd;
        while (tooWide - fits > 1) {
            const int middle = fits + (tooWide - fits) / 2;
            if (measureWithHyphen(start, middle) <= m_width)
                fits = middle;
            else
                tooWide = middle;
        }
        return fits;
    }

    const CString& m_text;
    const QFont& m_font;
    const int m_width;
    MDrawContext m_context;
};

} // namespace

// --- Construction ----------------------------------------------------------------------

MVerticalList::MVerticalList() = default;

MVerticalList::MVerticalList(const MVerticalList& other)
    : CObject(), MPrintable(), m_bracketStyle(other.m_bracketStyle), m_bracketColor(other.m_bracketColor),
      m_lineGap(other.m_lineGap)
{
    m_lines.reserve(other.m_lines.size());
    for (const auto& run : other.m_lines)
        m_lines.push_back(std::make_unique<MMathList>(*run));
}

MVerticalList::MVerticalList(const CString& typed, int width)
{
    CString text = typed;
    text.replace("\r\n", "\n");
    const QFont& font = cachedTimesFont();
    TextLineBreaker breaker(text, font, width);
    const int length = text.length();
    // Every line takes at least one character (a line feed or the first
    // of a word), so the loop ends at the text's end.
    for (int start = 0; start < length;) {
        const bool emptyLine = text.charAt(start) == '\n';
        const int end = emptyLine ? start : breaker.lineEnd(start);
        CString lineText = text.mid(start, end - start);
        int next = end;
        const bool endedByLineFeed = next < length && text.charAt(next) == '\n';
        if (endedByLineFeed)
            ++next;
        else if (next < length && std::isalpha(static_cast<unsigned char>(text.charAt(next))))
            lineText += kHyphen;
        if (lineText.isEmpty())
            lineText = kEmptyLineText;
        if (next < length && text.charAt(next) == ' ')
            ++next;

        auto run = std::make_unique<MMathList>();
        run->append(MMathObject(MFancyText(lineText, font)));
        m_lines.push_back(std::move(run));
        start = next;
    }
}

MVerticalList::~MVerticalList() = default;

// --- Lines ---------------------------------------------------------------------------------

MMathList& MVerticalList::line(int index)
{
    return *m_lines.at(size_t(index));
}

const MMathList& MVerticalList::line(int index) const
{
    return *m_lines.at(size_t(index));
}

MMathList* MVerticalList::lineAt(int index, bool create)
{
    if (index < 0)
        return nullptr;
    if (index >= lineCount()) {
        if (!create)
            return nullptr;
        while (index >= lineCount())
            m_lines.push_back(std::make_unique<MMathList>());
    }
    return m_lines[size_t(index)].get();
}

void MVerticalList::appendLine(const MMathList& run)
{
    m_lines.push_back(std::make_unique<MMathList>(run));
}

void MVerticalList::appendItemLine(const MMathObject& item)
{
    m_lines.push_back(std::make_unique<MMathList>(item));
}

void MVerticalList::appendToLine(int index, const MMathList& run)
{
    if (MMathList* target = lineAt(index, true))
        target->appendCopies(run);
}

void MVerticalList::appendItemToLine(int index, const MMathObject& item)
{
    if (MMathList* target = lineAt(index, true))
        target->append(item);
}

bool MVerticalList::copyLine(int index, MMathList& out) const
{
    if (index < 0 || index >= lineCount())
        return false;
    out.assign(*m_lines[size_t(index)]);
    return true;
}

void MVerticalList::appendOwnedLine(std::unique_ptr<MMathList> run)
{
    if (run)
        m_lines.push_back(std::move(run));
}

bool MVerticalList::removeLine(int index)
{
    if (index < 0 || index >= lineCount())
        return false;
    m_lines.erase(m_lines.begin() + index);
    return true;
}

void MVerticalList::removeAllLines()
{
    m_lines.clear();
}

// --- Style -------------------------------------------------------------------------------

void MVerticalList::setColor(int color)
{
    for (const auto& run : m_lines)
        run->setColor(color);
    m_bracketColor = color;
}

void MVerticalList::setItalic(int italic)
{
    for (const auto& run : m_lines)
        run->setItalic(italic);
}

void MVerticalList::setUnderline(int underline)
{
    for (const auto& run : m_lines)
        run->setUnderline(underline);
}

void MVerticalList::setFontSize(int size)
{
    for (const auto& run : m_lines)
        run->setFontSize(size);
}

void MVerticalList::setFontWeight(int weight)
{
    for (const auto& run : m_lines)
        run->setFontWeight(weight);
}

void MVerticalList::markAsAnswer()
{
    for (const auto& run : m_lines)
        run->markAsAnswer();
    m_bracketColor = kAnswerColor;
}

void MVerticalList::invalidateLayout()
{
    constexpr int kDeep = 1;
    for (const auto& run : m_lines)
        run->invalidateLayout(kDeep);
}

// --- Queries ---------------------------------------------------------------------------------

bool MVerticalList::equals(const MVerticalList& other) const
{
    if (lineCount() != other.lineCount() || m_bracketStyle != other.m_bracketStyle)
        return false;
    for (int i = 0; i < lineCount(); ++i) {
        if (!line(i).equals(other.line(i)))
            return false;
    }
    return true;
}

bool MVerticalList::containsLine(const MMathList& run) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [&run](const auto& line) { return line->equals(run); });
}

bool MVerticalList::containsCode(int code) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [code](const auto& line) { return line->containsCode(code); });
}

bool MVerticalList::hasError() const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [](const auto& line) { return line->hasError(); });
}

bool MVerticalList::containsMath() const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [](const auto& line) { return line->containsMath(); });
}

bool MVerticalList::containsFigure() const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [](const auto& line) { return line->containsFigure(); });
}

bool MVerticalList::isTextual() const
{
    return m_bracketStyle == NoBrackets
           && std::all_of(m_lines.begin(), m_lines.end(),
                          [](const auto& line) { return line->isTextual(kNoVerticalLists); });
}

bool MVerticalList::maxNumericValue(double& value) const
{
    if (m_lines.empty())
        return false;
    double largest = 0;
    bool first = true;
    for (const auto& run : m_lines) {
        double lineValue = 0;
        if (!run->maxNumericValue(lineValue))
            return false;
        largest = first ? lineValue : std::max(largest, lineValue);
        first = false;
    }
    value = largest;
    return true;
}

int MVerticalList::hash() const
{
    constexpr uint32_t kHashFold = 3;
    uint32_t hash = 0;
    for (const auto& run : m_lines)
        hash = run->hash() - kHashFold * hash;
    return int(hash);
}

CString MVerticalList::typedText() const
{
    CString text;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            text += kLineSeparator;
        text += m_lines[i]->typedText();
    }
    return text;
}

// --- Archive -----------------------------------------------------------------------------

// int schema (3); the lines as an object list (count, then each line with
// its class tag "MMathList"); since schema 2 int bracket style and int
// bracket colour; since schema 3 long line gap.
void MVerticalList::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeCount(uint32_t(m_lines.size()));
        for (const auto& run : m_lines)
            ar.writeObject(run.get());
        ar.writeInt(m_bracketStyle);
        ar.writeInt(m_bracketColor);
        ar.writeLong(m_lineGap);
        return;
    }

    const int32_t schema = ar.readInt();
    if (schema > kSchema)
        throwFutureVersion();
    loadLines(ar);
    m_bracketStyle = schema >= kSchemaWithBrackets ? ar.readInt() : int(NoBrackets);
    m_bracketColor = schema >= kSchemaWithBrackets ? ar.readInt() : 0;
    m_lineGap = schema >= kSchemaWithLineGap ? std::clamp(ar.readLong(), -kMaxLineGap, kMaxLineGap) : 0;
}

void MVerticalList::loadLines(CArchive& ar)
{
    const uint32_t count = ar.readCount();
    ar.requireCount(count, kMinLineReferenceBytes);
    // Read aside first, so that a damaged record leaves the lines alone.
    std::vector<std::unique_ptr<MMathList>> lines;
    lines.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<MMathList> run(readOwnedObject<MMathList>(ar));
        // A missing line would be a hole in the list.
        if (!run)
            MArchiveWrongClass().raise();
        lines.push_back(std::move(run));
    }
    m_lines = std::move(lines);
}

// --- Drawing ---------------------------------------------------------------------------------

MExtent& MVerticalList::drawDelimiter(MExtent& extent, MDrawContext& context, IntPoint& position,
                                      const MExtent& content, bool left, int measureOnly)
{
    const QString glyph = delimiterGlyph(m_bracketStyle, left);
    extent.clear();
    if (glyph.isEmpty())
        return extent;

    MExtent reach = content;
    if (glyph == QLatin1String("{") || glyph == QLatin1String("}")) {
        // The brace overhangs the lines evenly above and below.
        const int height = content.height() * kBraceHeightNumerator / kBraceHeightDenominator;
        reach = MExtent(content.width(), height, content.descent() + (height - content.height()) / 2);
    }

    MDrawStateGuard guard(context);
    if (!measureOnly) {
        QPen pen = context.painter()->pen();
        pen.setColor(colorFromColorRef(m_bracketColor));
        context.painter()->setPen(pen);
    }
    IntPoint at = position;
    context.drawStretchedDelimiter(extent, cachedTimesFont(), glyph, at, reach, kTallDelimiter, measureOnly,
                                   kDelimiterPercent, kUprightDelimiter);
    // The delimiter counts as tall as the lines, whatever it overhangs.
    extent = MExtent(extent.width(), content.height(), content.descent());
    if (!measureOnly)
        position.x += extent.width();
    return extent;
}

MExtent& MVerticalList::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    constexpr int kWithBrackets = 0;
    return drawLines(extent, context, position, measureOnly, kWithBrackets);
}

MExtent& MVerticalList::drawLines(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly,
                                  int linesOnly)
{
    const bool withLeft = !linesOnly && !delimiterGlyph(m_bracketStyle, true).isEmpty();
    const bool withRight = !linesOnly && !delimiterGlyph(m_bracketStyle, false).isEmpty();
    constexpr int kLinesOnly = 1;
    constexpr int kMeasure = 1;

    IntPoint at = position;
    MExtent content;
    MExtent leftExtent;
    bool contentKnown = false;
    if (withLeft) {
        IntPoint origin = position;
        drawLines(content, context, origin, kMeasure, kLinesOnly);
        contentKnown = true;
        drawDelimiter(leftExtent, context, at, content, true, measureOnly);
    }

    if (!(measureOnly && contentKnown)) {
        std::vector<MExtent> extents(m_lines.size());
        IntPoint origin = at;
        for (size_t i = 0; i < m_lines.size(); ++i)
            m_lines[i]->draw(extents[i], context, origin, kMeasure);

        content.clear();
        int baseline = at.y;
        for (size_t i = 0; i < m_lines.size(); ++i) {
            const MExtent& lineExtent = extents[i];
            if (i == 0) {
                content = lineExtent;
            } else {
                // y points up: each baseline lies below the one before.
                baseline = saturateToInt(int64_t(baseline) - extents[i - 1].descent() - m_lineGap
                                         - lineExtent.ascent());
                const int step = saturateToInt(int64_t(m_lineGap) + lineExtent.height());
                content.grow(0, step, step);
                content.setWidth(std::max(content.width(), lineExtent.width()));
            }
            if (!measureOnly) {
                IntPoint lineStart(at.x, baseline);
                MExtent drawn;
                m_lines[i]->draw(drawn, context, lineStart, 0);
            }
        }
    }

    MExtent rightExtent;
    if (withRight) {
        IntPoint rightAt(at.x + content.width(), at.y);
        drawDelimiter(rightExtent, context, rightAt, content, false, measureOnly);
    }

    extent = content;
    extent.setWidth(leftExtent.width() + content.width() + rightExtent.width());
    if (!measureOnly)
        position.x += extent.width();
    return extent;
}

// --- Markup ----------------------------------------------------------------------------------

bool MVerticalList::supportsMarkup(int format) const
{
    if (m_bracketStyle != NoBrackets || m_lineGap != 0)
        return false;
    return std::all_of(m_lines.begin(), m_lines.end(),
                       [format](const auto& line) { return line->supportsMarkup(format); });
}

CString MVerticalList::markup(int format) const
{
    return m_lines.size() == 1 ? m_lines.front()->markup(format) : CString();
}

CString MVerticalList::delimitedMarkup(int format) const
{
    if (m_lines.empty())
        return CString();
    if (m_lines.size() == 1)
        return m_lines.front()->delimitedMarkup(format);

    // Measuring fills the lines' layout caches, nothing else.
    MExtent extent;
    const_cast<MVerticalList*>(this)->measure(extent);
    const double raise = roundToFraction((kServiceLineAscent - extent.ascent()) / kServiceRaiseUnit,
                                         kServiceRaiseFractions);
    CString block;
    if (nearlyEqual(raise, 0.0)) {
        block = "<V>";
    } else {
        CString number;
        number.format("%.2f", raise);
        if (number.startsWith("0."))
            number = number.mid(1);
        else if (number.startsWith("-0."))
            number = "-" + number.mid(2);
        block = "<V" + number + ">";
    }
    for (const auto& run : m_lines)
        block += "<L>" + run->delimitedMarkup(format) + "</L>";
    return block + "</V>";
}

QList<MPrintable*> MVerticalList::children() const
{
    QList<MPrintable*> all;
    for (const auto& run : m_lines)
        all += run->children();
    return all;
}
