#include "math/values/MMathObject.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/TextUtilities.h"
#include "math/display/MApproximation.h"
#include "math/display/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QColor>
#include <QFont>
#include <QPen>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MMathObject, CObject, 1)

namespace {

// The size every holder draws at unless its own is set.
constexpr int kDefaultSize = kDefaultFontPixelSize;
// Font sizes are twentieths of a point.
constexpr double kSizeUnitsPerPoint = 20.0;
// Span sizes are written to the nearest tenth of a point.
constexpr int kPointFractions = 10;
// The simplification an expression's comparison copy is made with.
constexpr int kComparisonCommand = MExpression::CommandSimplify;
// Typed text is read with the term normal forms only, so that it keeps the
// shape the user gave it.
constexpr int kTypedTextCommand = MExpression::CommandNormalizeTerms;
// Text that reads as no mathematics: underlined, in amber (0x2AB5FC: red
// 252, green 181, blue 42), at the default size and family.
constexpr int kHighlightColor = 2799100;
// Unknown kinds hash to this.
constexpr int kUnknownKindHash = 99;
// Stored schemas that carry part of the style.
constexpr int32_t kSchemaWithSizeAndColor = 2;
constexpr int32_t kSchemaWithFullStyle = 3;

int magnitude(int value)
{
    return value == INT_MIN ? INT_MAX : std::abs(value);
}

// Kinds whose item has a payload class. Of these only plain text,
// expressions, equations and approximations can be held so far: the others
// are refused on loading so that a file is never misread, and no
// constructor makes them.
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
    return kind == MathText || kind == MathExpression || kind == MathEquation || kind == MathApproximation
           || !isPayloadKind(kind);
}

// Both relations are read by the record functions of their class after the
// holder's kind code; the object is complete before the holder takes it.
template <typename Relation>
std::unique_ptr<Relation> loadRelation(CArchive& ar)
{
    auto relation = std::make_unique<Relation>();
    relation->load(ar);
    return relation;
}

template <typename Relation>
std::unique_ptr<Relation> copyOf(const std::unique_ptr<Relation>& relation)
{
    return relation ? std::make_unique<Relation>(*relation) : nullptr;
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

// An equation solved for y graphs its other side as a function of x, one
// solved for x as a function of y; the first side that is the bare letter
// (either case) while the other lacks it wins, y before x, left before right.
bool equationGraphFunction(const MEquation& equation, MExpression& function, int& orientation, CString* message)
{
    const struct
    {
        char letter;
        int orientation;
    } isolated[] = {{'y', MMathObject::kFunctionOfX}, {'x', MMathObject::kFunctionOfY}};
    for (const auto& candidate : isolated) {
        for (const auto& [side, other] : {std::pair(&equation.left, &equation.right),
                                          std::pair(&equation.right, &equation.left)}) {
            for (const char letter : {candidate.letter, char(std::toupper(candidate.letter))}) {
                if (*side == MExpression(MTerm(letter, 1)) && !other->containsVariable(letter)) {
                    function = *other;
                    orientation = candidate.orientation;
                    return true;
                }
            }
        }
    }
    if (message)
        *message = "Isolate x or y on one side";
    return false;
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

MMathObject::MMathObject(const MEquation& equation)
    : m_kind(MathEquation), m_equation(std::make_unique<MEquation>(equation))
{
}

MMathObject::MMathObject(const MApproximation& approximation)
    : m_kind(MathApproximation), m_approximation(std::make_unique<MApproximation>(approximation))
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
    m_equation.reset();
    m_approximation.reset();
    m_comparisonCopy.reset();
    m_kind = MathEmpty;
    m_fontSize = 0;
    m_color = 0;
    m_weight = kNormalWeight;
    m_italic = 0;
    m_underline = 0;
}

MMathObject* MMathObject::withExpression(const MExpression& expression) const
{
    auto* holder = new MMathObject(expression);
    holder->setFontSize(fontSize());
    holder->setColor(color());
    holder->setFontWeight(fontWeight());
    holder->setItalic(italic());
    holder->setUnderline(underline());
    return holder;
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
    m_equation = copyOf(other.m_equation);
    m_approximation = copyOf(other.m_approximation);
    m_comparisonCopy = other.m_comparisonCopy ? std::make_unique<MExpression>(*other.m_comparisonCopy) : nullptr;
}

const void* MMathObject::payload() const
{
    switch (m_kind) {
    case MathText:
        return m_text.get();
    case MathExpression:
        return m_expression.get();
    case MathEquation:
        return m_equation.get();
    case MathApproximation:
        return m_approximation.get();
    default:
        return nullptr;
    }
}

void* MMathObject::payload()
{
    m_comparisonCopy.reset();
    return const_cast<void*>(std::as_const(*this).payload());
}

MExpression* MMathObject::mutableExpressionPayload()
{
    m_comparisonCopy.reset();
    return m_kind == MathExpression ? m_expression.get() : nullptr;
}

void MMathObject::setFontSize(int size)
{
    const int magnitudeOfSize = magnitude(size);
    if (magnitudeOfSize != m_fontSize)
        invalidateLayout();
    m_fontSize = magnitudeOfSize;
}

void MMathObject::setFontWeight(int weight)
{
    if ((weight > kNormalWeight) != (m_weight > kNormalWeight))
        invalidateLayout();
    m_weight = weight;
}

void MMathObject::setItalic(int italic)
{
    if (bool(italic) != bool(m_italic))
        invalidateLayout();
    m_italic = italic;
}

void MMathObject::setUnderline(int underline)
{
    if (bool(underline) != bool(m_underline))
        invalidateLayout();
    m_underline = underline;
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
    case MathEquation:
        return m_equation && other.m_equation && m_equation->equals(*other.m_equation);
    case MathApproximation:
        return m_approximation && other.m_approximation && m_approximation->equals(*other.m_approximation);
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
    case MathEquation:
        return m_equation ? m_equation->hash() : kUnknownKindHash;
    case MathApproximation:
        return m_approximation ? m_approximation->hash() : kUnknownKindHash;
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
    if (m_kind == MathEquation && m_equation)
        return m_equation->plainText();
    if (m_kind == MathApproximation && m_approximation)
        return m_approximation->plainText();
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
    if (m_kind == MathEquation && m_equation)
        return MEquation(*m_equation).typedText();
    if (m_kind == MathApproximation && m_approximation)
        return m_approximation->typedText();
    return kInternalErrorText;
}

CString MMathObject::pictureText(int) const
{
    return CString();
}

bool MMathObject::containsCode(int code) const
{
    if (const MEquation* relation = relationPayload())
        return relation->containsCode(code);
    return m_kind == MathExpression && m_expression && m_expression->containsKind(code);
}

bool MMathObject::containsMath() const
{
    return m_kind == MathExpression || m_kind == MathEquation || m_kind == MathApproximation;
}

bool MMathObject::isTextual() const
{
    return m_kind == MathText || containsMath();
}

bool MMathObject::isInvalid() const
{
    if (const MEquation* relation = relationPayload())
        return relation->hasError();
    return m_kind == MathExpression && m_expression && !m_expression->isValid();
}

bool MMathObject::maxNumericValue(double& value) const
{
    if (const MEquation* relation = relationPayload())
        return relation->maxNumericValue(value);
    return m_kind == MathExpression && m_expression && m_expression->largestNumber(value);
}

const MEquation* MMathObject::relationPayload() const
{
    if (m_kind == MathEquation)
        return m_equation.get();
    if (m_kind == MathApproximation)
        return m_approximation.get();
    return nullptr;
}

bool MMathObject::textEquals(const CString& text, bool caseSensitive) const
{
    if (m_kind != MathText || !m_text)
        return false;
    return caseSensitive ? *m_text == text : m_text->compareNoCase(text) == 0;
}

void MMathObject::invalidateLayout()
{
    if (m_kind == MathExpression && m_expression)
        m_expression->clearLayoutCache();
    if (m_equation)
        m_equation->invalidateLayout();
    if (m_approximation)
        m_approximation->invalidateLayout();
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
// 208 and 1408: the relation's record; 8 and unknown kinds: nothing),
// int font size, int colour, long weight, int italic, int underline.
// Schema 2 stored only size and colour, older schemas no style at all.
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
        if (m_kind == MathEquation)
            (m_equation ? *m_equation : MEquation()).store(ar);
        if (m_kind == MathApproximation)
            (m_approximation ? *m_approximation : MApproximation()).store(ar);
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
            // A stored copy may be older than the expression it sits beside
            // (an in-place edit did not refresh it), so it is read past and
            // made again from the expression.
            MExpression stale;
            ar >> stale;
            ensureComparisonCopy();
        }
    }
    if (kind == MathEquation)
        m_equation = loadRelation<MEquation>(ar);
    if (kind == MathApproximation)
        m_approximation = loadRelation<MApproximation>(ar);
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

QFont MMathObject::drawingFont() const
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
    return font;
}

MExtent& MMathObject::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    const QFont font = drawingFont();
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
        m_expression->drawNode(extent, context, position, font, false, false, false, measureOnly, false);
    else if (m_kind == MathEquation && m_equation)
        m_equation->drawWithFont(extent, context, position, font, measureOnly);
    else if (m_kind == MathApproximation && m_approximation)
        m_approximation->drawWithFont(extent, context, position, font, measureOnly);
    return extent;
}

bool MMathObject::supportsMarkup(int format) const
{
    if (containsMath() && ((m_weight > kNormalWeight && format == MarkupAsciiMath) || m_italic || m_underline))
        return false;
    if (m_kind == MathExpression)
        return m_expression && m_expression->supportsMarkup(format);
    if (m_kind == MathEquation || m_kind == MathApproximation)
        return relationPayload() && relationPayload()->supportsMarkup(format);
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
    case MathEquation:
    case MathApproximation:
        if (!relationPayload())
            return kInternalErrorText;
        content = relationPayload()->delimitedMarkup(format);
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
    if (!hasDefaultStyle())
        return CString();
    if (const MEquation* relation = relationPayload())
        return relation->supportsMarkup(format) ? relation->markup(format) : CString();
    if (m_kind != MathExpression || !m_expression || !m_expression->supportsMarkup(format))
        return CString();
    return m_expression->markup(format);
}

QList<MPrintable*> MMathObject::children() const
{
    if (m_kind == MathExpression && m_expression)
        return {m_expression.get()};
    if (const MEquation* relation = relationPayload())
        return relation->children();
    return {};
}

// --- Splitting at a width ----------------------------------------------------------------

bool MMathObject::splitAtWidth(int maxWidth, std::unique_ptr<MMathObject>& first, std::unique_ptr<MMathObject>& rest,
                               bool wordFlag)
{
    first.reset();
    rest.reset();
    MExtent whole;
    measure(whole, nullptr);
    if (whole.width() < maxWidth) {
        first = std::make_unique<MMathObject>(*this);
        return true;
    }
    // Formatted text runs split the same way once they exist.
    if (m_kind != MathText || !m_text)
        return false;

    // The pieces are measured in the font the holder draws with, and keep
    // its style: a bold or large run stays bold or large on both lines.
    const CString& text = *m_text;
    const int length = text.length();
    const QFont font = drawingFont();
    MDrawContext measuring;
    measuring.setZoom(0, 1);
    int cut = wordFlag ? findWordBreak(text, 0) : 0;
    // Each step moves to a later break, so the loop ends at the text's end.
    for (;;) {
        const int next = findWordBreak(text, cut + 1);
        if (measuring.measureText(font, text.left(next).toQString()).width() > maxWidth || next >= length)
            break;
        cut = next;
    }
    if (cut <= 0)
        return false;

    const auto piece = [this](const CString& part) {
        auto holder = std::make_unique<MMathObject>(*this);
        *holder->m_text = part;
        return holder;
    };
    first = piece(text.left(cut));
    // The break character itself belongs to neither line.
    const CString after = text.mid(cut + 1);
    if (!after.isEmpty())
        rest = piece(after);
    return true;
}

// --- Typed text --------------------------------------------------------------------------

void MMathObject::setHighlightedText(const CString& text)
{
    m_kind = MathText;
    m_text = std::make_unique<CString>(text);
    m_underline = 1;
    m_color = kHighlightColor;
}

void MMathObject::setFromText(const CString& typed)
{
    // The text may be this holder's own payload, which clearing deletes.
    const CString input = typed;
    clear();
    if (input.isEmpty() || input == "[") {
        m_kind = MathText;
        m_text = std::make_unique<CString>(input);
        return;
    }

    CString spaced = input;
    if (spaced.startsWith("["))
        spaced = spaced.mid(1);
    if (spaced.endsWith("]"))
        spaced = spaced.left(spaced.length() - 1);
    spaced.replace("\r\n", "");
    spaced.removeChar('\n');
    spaced.removeChar('\t');

    // Relations are recognised on the text without blanks, by a sign after
    // its first character, ahead of the expression reading below. A
    // relation whose sides do not both read takes the expression reading.
    CString compact = spaced;
    compact.removeChar(' ');
    // The sides before `sign` and after its `signLength` characters, read
    // and normalised; false unless both are valid.
    const auto readSides = [&compact](int sign, int signLength, MExpression& left, MExpression& right) {
        left = MExpression(compact.left(sign));
        right = MExpression(compact.mid(sign + signLength));
        if (!left.isValid() || !right.isValid())
            return false;
        left.simplify(kTypedTextCommand);
        right.simplify(kTypedTextCommand);
        return true;
    };
    constexpr int kApproximationSignLength = 2;
    constexpr int kEqualsSignLength = 1;
    MExpression left;
    MExpression right;
    const int tildeEquals = compact.find("~=");
    const int approximationSign = tildeEquals > 0 ? tildeEquals : compact.find("=~");
    if (approximationSign > 0) {
        if (readSides(approximationSign, kApproximationSignLength, left, right)) {
            m_kind = MathApproximation;
            m_approximation = std::make_unique<MApproximation>(left, right);
            return;
        }
    } else if (compact.findOneOf("<>") > 0) {
        // A compound inequality (never for "<>") or else one inequality,
        // once MCompoundInequality and MInequality exist.
    } else if (compact.findChar('=', 1) > 0) {
        // Split at the first "=" that leaves two readable sides.
        for (int sign = compact.findChar('=', 1); sign > 0; sign = compact.findChar('=', sign + 1)) {
            if (readSides(sign, kEqualsSignLength, left, right)) {
                m_kind = MathEquation;
                m_equation = std::make_unique<MEquation>(left, right);
                return;
            }
        }
    } else {
        // ",": an ordered pair or n-tuple, once MOrderedPair and
        // MOrderedNTuple exist.
    }

    auto expression = std::make_unique<MExpression>(spaced);
    if (expression->isValid()) {
        expression->simplify(kTypedTextCommand);
        if (expression->isValid()) {
            m_kind = MathExpression;
            m_expression = std::move(expression);
            return;
        }
    }
    // Formatted text in the highlight style holds this once it exists; a
    // text holder in the same look stands in for it.
    setHighlightedText(input);
}

bool MMathObject::toGraphFunction(MExpression& function, int& orientation, CString* message) const
{
    if (m_kind == MathEquation && m_equation)
        return equationGraphFunction(*m_equation, function, orientation, message);
    if (m_kind != MathExpression || !m_expression)
        return false;
    constexpr int kSkipE = 1;
    constexpr int kSkipPi = 1;
    if (m_expression->soleVariable() == 'y') {
        function = *m_expression;
        orientation = kFunctionOfY;
        return true;
    }
    if (m_expression->variableCount(kSkipE, kSkipPi) <= 1) {
        function = *m_expression;
        orientation = kFunctionOfX;
        return true;
    }
    if (message)
        *message = "Too many variables";
    return false;
}
