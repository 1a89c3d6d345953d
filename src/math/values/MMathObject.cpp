#include "math/values/MMathObject.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/TextUtilities.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QColor>
#include <QFont>
#include <QPen>

#include <climits>
#include <cstdlib>

IMPLEMENT_RUNTIME_CLASS(MMathObject, CObject, 1)

namespace {

// The size every holder draws at unless its own is set.
constexpr int kDefaultSize = kDefaultFontPixelSize;
// Font sizes are twentieths of a point.
constexpr double kSizeUnitsPerPoint = 20.0;
// Span sizes are written to the nearest tenth of a point.
constexpr int kPointFractions = 10;
// The simplification an expression's comparison copy is made with.
constexpr int kComparisonCommand = 600;
// Unknown kinds hash to this.
constexpr int kUnknownKindHash = 99;
// Stored schemas that carry part of the style.
constexpr int32_t kSchemaWithSizeAndColor = 2;
constexpr int32_t kSchemaWithFullStyle = 3;

int magnitude(int value)
{
    return value == INT_MIN ? INT_MAX : std::abs(value);
}

// Kinds whose item has a payload class. Of these only plain text and
// expressions can be held so far: the others are refused on loading so that
// a file is never misread, and no constructor makes them.
bool isPayloadKind(int kind)
{
    switch (kind) {
    case MathExpression:
    case MathEquation:
    case MathInequality:
    case MathSolutionSet:
    case MathText:
    case MathGraph:
    case MathLineGraph:
    case MathCompoundInequality:
    case MathOrderedPair:
    case MathVerticalList:
    case MathFancyText:
    case MathShape:
    case MathOrderedNTuple:
    case MathApproximation:
        return true;
    default:
        return false;
    }
}

bool isLoadableKind(int kind)
{
    return kind == MathText || kind == MathExpression || !isPayloadKind(kind);
}

QColor colorFromColorRef(int colour)
{
    const auto ref = uint32_t(colour);
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

bool isBlack(const QColor& colour)
{
    return colour.red() == 0 && colour.green() == 0 && colour.blue() == 0;
}

// Restores the context's painter state when it goes out of scope.
class ContextStateGuard
{
public:
    explicit ContextStateGuard(MDrawContext& context) : m_context(context) { m_context.save(); }
    ~ContextStateGuard() { m_context.restore(); }
    ContextStateGuard(const ContextStateGuard&) = delete;
    ContextStateGuard& operator=(const ContextStateGuard&) = delete;

private:
    MDrawContext& m_context;
};

} // namespace

MMathObject::MMathObject() = default;

MMathObject::MMathObject(const MMathObject& other) : CObject(), MPrintable()
{
    copyFrom(other);
}

MMathObject::MMathObject(const CString& text) : m_kind(MathText), m_text(std::make_unique<CString>(text)) {}

MMathObject::MMathObject(const char* text) : MMathObject(CString(text)) {}

MMathObject::MMathObject(const MExpression& expression)
    : m_kind(MathExpression), m_expression(std::make_unique<MExpression>(expression))
{
}

MMathObject& MMathObject::operator=(const MMathObject& other)
{
    if (this != &other) {
        clear();
        copyFrom(other);
    }
    return *this;
}

MMathObject::~MMathObject() = default;

void MMathObject::clear()
{
    m_text.reset();
    m_expression.reset();
    m_comparisonCopy.reset();
    m_kind = MathEmpty;
    m_fontSize = 0;
    m_color = 0;
    m_weight = kNormalWeight;
    m_italic = 0;
    m_underline = 0;
}

void MMathObject::copyFrom(const MMathObject& other)
{
    if (this == &other)
        return;
    m_kind = other.m_kind;
    m_fontSize = other.m_fontSize;
    m_color = other.m_color;
    m_weight = other.m_weight;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
    m_text = other.m_text ? std::make_unique<CString>(*other.m_text) : nullptr;
    m_expression = other.m_expression ? std::make_unique<MExpression>(*other.m_expression) : nullptr;
    m_comparisonCopy = other.m_comparisonCopy ? std::make_unique<MExpression>(*other.m_comparisonCopy) : nullptr;
}

void* MMathObject::payload() const
{
    switch (m_kind) {
    case MathText:
        return m_text.get();
    case MathExpression:
        return m_expression.get();
    default:
        return nullptr;
    }
}

void MMathObject::setFontSize(int size)
{
    m_fontSize = magnitude(size);
}

// --- Queries -------------------------------------------------------------------------

bool MMathObject::operator==(const MMathObject& other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case MathText:
        return m_text && other.m_text && *m_text == *other.m_text;
    case MathExpression:
        ensureComparisonCopy();
        other.ensureComparisonCopy();
        return m_comparisonCopy && other.m_comparisonCopy && *m_comparisonCopy == *other.m_comparisonCopy;
    default:
        return false;
    }
}

void MMathObject::ensureComparisonCopy() const
{
    if (m_comparisonCopy || !m_expression)
        return;
    auto copy = std::make_unique<MExpression>(*m_expression);
    copy->simplify(kComparisonCommand);
    m_comparisonCopy = std::move(copy);
}

int MMathObject::hash() const
{
    switch (m_kind) {
    case MathText:
        return m_text ? m_text->simpleHash() : kUnknownKindHash;
    case MathExpression:
        // The signature's int carries the unsigned hash's bits.
        return m_expression ? int(m_expression->hashValue()) : kUnknownKindHash;
    default:
        return kUnknownKindHash;
    }
}

CString MMathObject::text() const
{
    if (m_kind == MathText && m_text)
        return *m_text;
    if (m_kind == MathExpression && m_expression) {
        CString text;
        return m_expression->toText(text);
    }
    return kIllegalText;
}

CString MMathObject::typedText() const
{
    if (m_kind == MathText && m_text) {
        // A bracket would open typed mathematics inside question text.
        CString typed = *m_text;
        typed.replace("[", "\\[");
        return typed;
    }
    if (m_kind == MathExpression && m_expression) {
        // Writing typed text tidies fraction coefficients in place.
        MExpression copy(*m_expression);
        CString typed;
        return copy.typedText(typed);
    }
    return kInternalErrorText;
}

CString MMathObject::pictureText(int) const
{
    return CString();
}

bool MMathObject::containsCode(int code) const
{
    return m_kind == MathExpression && m_expression && m_expression->containsKind(code);
}

bool MMathObject::containsMath() const
{
    return m_kind == MathExpression;
}

bool MMathObject::isTextual() const
{
    return m_kind == MathText || m_kind == MathExpression;
}

MExtent& MMathObject::measure(MExtent& extent, MDrawContext* context)
{
    if (!context)
        return MPrintable::measure(extent);
    IntPoint origin;
    return draw(extent, *context, origin, 1);
}

// --- Archive -------------------------------------------------------------------------

// int schema (3), int kind, the payload (508: the string; 108: the
// expression record, int 1 and the comparison copy's record or int 0;
// 8 and unknown kinds: nothing), int font size, int colour, long weight,
// int italic, int underline. Schema 2 stored only size and colour, older
// schemas no style at all.
void MMathObject::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(m_kind);
        if (m_kind == MathText)
            ar.writeString(m_text ? *m_text : CString());
        if (m_kind == MathExpression) {
            ar << (m_expression ? *m_expression : MExpression());
            ar.writeInt(m_comparisonCopy ? 1 : 0);
            if (m_comparisonCopy)
                ar << *m_comparisonCopy;
        }
        ar.writeInt(m_fontSize);
        ar.writeInt(m_color);
        ar.writeLong(m_weight);
        ar.writeInt(m_italic);
        ar.writeInt(m_underline);
        return;
    }

    const int32_t schema = ar.readInt();
    if (schema > kSchema)
        throwFutureVersion();
    const int32_t kind = ar.readInt();
    if (!isLoadableKind(kind))
        throwFutureVersion();
    clear();
    m_kind = kind;
    if (kind == MathText) {
        auto text = std::make_unique<CString>();
        ar.readString(*text);
        m_text = std::move(text);
    }
    if (kind == MathExpression) {
        auto expression = std::make_unique<MExpression>();
        ar >> *expression;
        m_expression = std::move(expression);
        if (ar.readInt() != 0) {
            auto copy = std::make_unique<MExpression>();
            ar >> *copy;
            m_comparisonCopy = std::move(copy);
        }
    }
    if (schema >= kSchemaWithSizeAndColor) {
        m_fontSize = ar.readInt();
        m_color = ar.readInt();
    }
    if (schema >= kSchemaWithFullStyle) {
        m_weight = ar.readLong();
        m_italic = ar.readInt();
        m_underline = ar.readInt();
    }
}

// --- Drawing and markup ----------------------------------------------------------------

bool MMathObject::hasDefaultSize() const
{
    return m_fontSize == 0 || m_fontSize == kDefaultSize || m_fontSize == -kDefaultSize;
}

bool MMathObject::hasDefaultStyle() const
{
    return hasDefaultSize() && m_weight <= kNormalWeight && !m_italic && !m_underline && m_color == 0;
}

MExtent& MMathObject::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    QFont font = cachedTimesFont();
    if (!hasDefaultSize() || m_weight > kNormalWeight || m_italic || m_underline) {
        font.setWeight(m_weight > kNormalWeight ? QFont::Bold : QFont::Normal);
        if (m_italic)
            font.setItalic(true);
        if (m_underline)
            font.setUnderline(true);
        if (!hasDefaultSize())
            font.setPixelSize(magnitude(m_fontSize));
    }

    ContextStateGuard guard(context);
    QPainter* painter = context.painter();
    // A caller's colour (an answer colour, say) wins over the holder's own.
    if (isBlack(painter->pen().color())) {
        QPen pen = painter->pen();
        pen.setColor(colorFromColorRef(m_color));
        painter->setPen(pen);
    }

    extent.clear();
    if (m_kind == MathText && m_text)
        context.drawText(extent, font, m_text->toQString(), position, measureOnly);
    else if (m_kind == MathExpression && m_expression)
        m_expression->draw(extent, context, position, measureOnly);
    return extent;
}

bool MMathObject::supportsMarkup(int format) const
{
    if (containsMath() && ((m_weight > kNormalWeight && format == MarkupAsciiMath) || m_italic || m_underline))
        return false;
    if (m_kind == MathExpression)
        return m_expression && m_expression->supportsMarkup(format);
    return m_kind == MathText;
}

CString MMathObject::styleText() const
{
    CString style;
    if (!hasDefaultSize()) {
        CString size;
        size.format("font-size:%gpt;", roundToFraction(magnitude(m_fontSize) / kSizeUnitsPerPoint, kPointFractions));
        style += size;
    }
    if (m_color != 0)
        style += "color:" + colorToCssText(m_color) + ";";
    if (m_weight > kNormalWeight)
        style += "font-weight:bold;";
    if (m_italic)
        style += "font-style:italic;";
    if (m_underline)
        style += "text-decoration:underline;";
    style.trimRightChar(';');
    return style;
}

CString MMathObject::delimitedMarkup(int format) const
{
    if (containsMath()) {
        // Bold mathematics exists in LaTeX only; italic and underlined
        // mathematics in neither.
        if (m_weight > kNormalWeight) {
            if (format == MarkupAsciiMath)
                return CString();
            if (format == MarkupShorter)
                format = MarkupLatex;
        }
        if (m_italic || m_underline)
            return CString();
    }

    CString content;
    switch (m_kind) {
    case MathText:
        content = escapeMarkupHtml(m_text ? *m_text : CString());
        break;
    case MathExpression:
        if (!m_expression)
            return kInternalErrorText;
        content = m_expression->delimitedMarkup(format);
        break;
    default:
        return kInternalErrorText;
    }

    const CString style = styleText();
    if (style.isEmpty())
        return content;
    return "<span style=\"" + style + "\">" + content + "</span>";
}

CString MMathObject::markup(int format) const
{
    // Plain text has no markup of its own: its delimited form is the text.
    if (m_kind != MathExpression || !m_expression || !hasDefaultStyle() || !m_expression->supportsMarkup(format))
        return CString();
    return m_expression->markup(format);
}

QList<MPrintable*> MMathObject::children() const
{
    if (m_kind == MathExpression && m_expression)
        return {m_expression.get()};
    return {};
}
