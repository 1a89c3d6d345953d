#include "math/values/MMathObject.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/TextUtilities.h"
#include "geometry/MShape.h"
#include "graphs/MGraph.h"
#include "graphs/MLineGraph.h"
#include "math/display/MApproximation.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MEquation.h"
#include "math/display/MFancyText.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/display/MOrderedNTuple.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionParse.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QColor>
#include <QFont>
#include <QPen>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MMathObject, CObject, 1)

namespace {

// The size every holder draws at unless its own is set.
constexpr int kDefaultSize = kDefaultFontPixelSize;
// Font sizes are twentieths of a point.
constexpr double kSizeUnitsPerPoint = 20.0;
// Span sizes are written to the nearest tenth of a point.
constexpr int kPointFractions = 10;
// Set while an expression is copied to become a comparison copy.
thread_local bool t_copyingForComparison = false;

// The simplification an expression's comparison copy is made with.
constexpr int kComparisonCommand = MExpression::CommandSimplify;
// Typed text is read with the term normal forms only, so that it keeps the
// shape the user gave it.
constexpr int kTypedTextCommand = MExpression::CommandNormalizeTerms;
// Unknown kinds hash to this.
constexpr int kUnknownKindHash = 99;
// Stored schemas that carry part of the style.
constexpr int32_t kSchemaWithSizeAndColor = 2;
constexpr int32_t kSchemaWithFullStyle = 3;
// A finite list of solutions, the only set with markup of its own in a run.
constexpr int kFiniteSolutionList = -3;

// The magnitude of a font size, at most the largest size drawn.
int clampedMagnitude(int value)
{
    return value == INT_MIN ? kMaxFontPixelSize : std::min(std::abs(value), kMaxFontPixelSize);
}

// Payload classes that answer the item queries (errors, codes, numbers,
// layout, hash, typed text) with operations of their own names.
template <typename T>
constexpr bool isComposite = std::is_same_v<T, MSolutionSet> || std::is_same_v<T, MCompoundInequality>
                             || std::is_same_v<T, MOrderedPair> || std::is_same_v<T, MVerticalList>
                             || std::is_same_v<T, MOrderedNTuple>;
// Equations, approximations and inequalities.
template <typename T>
constexpr bool isRelation = std::is_base_of_v<MBinaryRelation, T>;
// Graphs and number lines: pictures with neither markup nor typed text.
template <typename T>
constexpr bool isGraph = std::is_same_v<T, MGraph> || std::is_same_v<T, MLineGraph>;

// The answer colour of figures (red 240) and the colour that keeps its own
// look when a figure turns into an answer.
constexpr int kFigureAnswerColor = 240;
constexpr int kFigureKeepColor = 0xFFFEFE;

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

// Where a text that is too wide for maxWidth in `font` breaks: the last
// word break whose text before it still fits, 0 when none does. With
// wordFlag the first word counts as fitting however wide it is.
int lastFittingBreak(const CString& text, const QFont& font, int maxWidth, bool wordFlag)
{
    const int length = text.length();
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
    return cut;
}

// The stretches of a text between line feeds, with an empty entry standing
// for each line feed itself; empty stretches are left out.
std::vector<CString> linesAndLineFeeds(const CString& text)
{
    std::vector<CString> pieces;
    int start = 0;
    for (int feed = text.findChar('\n'); feed >= 0; feed = text.findChar('\n', start)) {
        if (feed > start)
            pieces.push_back(text.mid(start, feed - start));
        pieces.emplace_back();
        start = feed + 1;
    }
    if (start < text.length())
        pieces.push_back(text.mid(start));
    return pieces;
}

} // namespace

// --- Payload plumbing ------------------------------------------------------------------

template <typename Result, typename Visitor>
Result MMathObject::visitPayload(Result fallback, Visitor&& visitor) const
{
    return std::visit(
        [&](const auto& slot) -> Result {
            if constexpr (std::is_same_v<std::decay_t<decltype(slot)>, std::monostate>)
                return fallback;
            else
                return slot ? Result(visitor(*slot)) : fallback;
        },
        m_payload);
}

template <typename T>
void MMathObject::setPayload(int kind, std::unique_ptr<T> payload)
{
    dropComparisonCopy();
    m_kind = kind;
    m_payload = std::move(payload);
}

// --- Construction ----------------------------------------------------------------------

MMathObject::MMathObject() = default;

MMathObject::MMathObject(const MMathObject& other) : CObject(), MPrintable()
{
    copyFrom(other);
}

MMathObject::MMathObject(const CString& text)
{
    setPayload(MathText, std::make_unique<CString>(text));
}

MMathObject::MMathObject(const char* text) : MMathObject(CString(text)) {}

MMathObject::MMathObject(const MExpression& expression)
{
    setPayload(MathExpression, std::make_unique<MExpression>(expression));
}

std::unique_ptr<MMathObject> MMathObject::expressionHolderWithFields(std::unique_ptr<MExpression> expression,
                                                                     int fontSize, int color, int32_t weight,
                                                                     int italic, int underline, bool compared)
{
    auto holder = std::make_unique<MMathObject>();
    holder->setPayload(MathExpression, std::move(expression));
    holder->m_fontSize = fontSize;
    holder->m_color = color;
    holder->m_weight = weight;
    holder->m_italic = italic;
    holder->m_underline = underline;
    holder->m_compared = compared;
    return holder;
}

MMathObject::MMathObject(const MEquation& equation)
{
    setPayload(MathEquation, std::make_unique<MEquation>(equation));
}

MMathObject::MMathObject(const MApproximation& approximation)
{
    setPayload(MathApproximation, std::make_unique<MApproximation>(approximation));
}

MMathObject::MMathObject(const MInequality& inequality)
{
    setPayload(MathInequality, std::make_unique<MInequality>(inequality));
}

MMathObject::MMathObject(const MSolutionSet& solutionSet)
{
    setPayload(MathSolutionSet, std::make_unique<MSolutionSet>(solutionSet));
}

MMathObject::MMathObject(const MGraph& graph)
{
    setPayload(MathGraph, std::make_unique<MGraph>(graph));
}

MMathObject::MMathObject(const MLineGraph& numberLine)
{
    setPayload(MathLineGraph, std::make_unique<MLineGraph>(numberLine));
}

MMathObject::MMathObject(const MShape& shape)
{
    setPayload(MathShape, std::make_unique<MShape>(shape));
}

MMathObject::MMathObject(MShape* shape)
{
    setPayload(MathShape, std::unique_ptr<MShape>(shape));
}

MMathObject::MMathObject(const MCompoundInequality& compoundInequality)
{
    setPayload(MathCompoundInequality, std::make_unique<MCompoundInequality>(compoundInequality));
}

MMathObject::MMathObject(const MOrderedPair& pair)
{
    setPayload(MathOrderedPair, std::make_unique<MOrderedPair>(pair));
}

MMathObject::MMathObject(const MVerticalList& list)
{
    setPayload(MathVerticalList, std::make_unique<MVerticalList>(list));
}

MMathObject::MMathObject(MVerticalList* list)
{
    setPayload(MathVerticalList, std::unique_ptr<MVerticalList>(list));
}

MMathObject::MMathObject(const MFancyText& fancyText)
{
    setPayload(MathFancyText, std::make_unique<MFancyText>(fancyText));
}

MMathObject::MMathObject(const MOrderedNTuple& tuple)
{
    setPayload(MathOrderedNTuple, std::make_unique<MOrderedNTuple>(tuple));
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
    m_payload = std::monostate();
    dropComparisonCopy();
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
    m_payload = std::visit(
        [](const auto& slot) -> Payload {
            using Slot = std::decay_t<decltype(slot)>;
            if constexpr (std::is_same_v<Slot, std::monostate>)
                return std::monostate();
            else
                return slot ? std::make_unique<typename Slot::element_type>(*slot) : Slot();
        },
        other.m_payload);
    // A comparison copy is made from a plain copy of the expression: the
    // holders inside it start uncompared. Were their copies carried along,
    // each level of nested subscripts would double what the next one holds.
    if (t_copyingForComparison) {
        dropComparisonCopy();
        return;
    }
    m_compared = other.m_compared;
    m_comparisonCopy = other.m_comparisonCopy;
}

void MMathObject::dropComparisonCopy()
{
    m_comparisonCopy.reset();
    m_compared = false;
}

const MExpression* MMathObject::comparisonCopy() const
{
    if (m_compared)
        ensureComparisonCopy();
    return m_comparisonCopy.get();
}

const void* MMathObject::payload() const
{
    return visitPayload<const void*>(nullptr, [](const auto& item) { return static_cast<const void*>(&item); });
}

void* MMathObject::payload()
{
    dropComparisonCopy();
    return const_cast<void*>(std::as_const(*this).payload());
}

MExpression* MMathObject::mutableExpressionPayload()
{
    dropComparisonCopy();
    return mutablePayloadAs<MExpression>();
}

// --- Style ---------------------------------------------------------------------------

void MMathObject::applyStyle(int& field, int value, bool looksDifferent, void (MVerticalList::*passOn)(int))
{
    if (looksDifferent)
        invalidateLayout();
    field = value;
    if (MVerticalList* list = mutablePayloadAs<MVerticalList>())
        (list->*passOn)(value);
}

void MMathObject::setFontSize(int size)
{
    const int magnitudeOfSize = clampedMagnitude(size);
    applyStyle(m_fontSize, magnitudeOfSize, magnitudeOfSize != m_fontSize, &MVerticalList::setFontSize);
}

void MMathObject::setColor(int color)
{
    applyStyle(m_color, color, false, &MVerticalList::setColor);
}

void MMathObject::setFontWeight(int weight)
{
    const bool boldChanges = (weight > kNormalWeight) != (m_weight > kNormalWeight);
    applyStyle(m_weight, weight, boldChanges, &MVerticalList::setFontWeight);
}

void MMathObject::setItalic(int italic)
{
    applyStyle(m_italic, italic, bool(italic) != bool(m_italic), &MVerticalList::setItalic);
}

void MMathObject::setUnderline(int underline)
{
    applyStyle(m_underline, underline, bool(underline) != bool(m_underline), &MVerticalList::setUnderline);
}

// --- Queries -------------------------------------------------------------------------

bool MMathObject::operator==(const MMathObject& other) const
{
    if (m_kind != other.m_kind)
        return false;
    if (m_kind == MathExpression) {
        ensureComparisonCopy();
        other.ensureComparisonCopy();
        return m_comparisonCopy && other.m_comparisonCopy && *m_comparisonCopy == *other.m_comparisonCopy;
    }
    return visitPayload(false, [&other](const auto& item) {
        using T = std::decay_t<decltype(item)>;
        const T* theirs = other.payloadAs<T>();
        if (!theirs)
            return false;
        if constexpr (std::is_same_v<T, CString> || isGraph<T>)
            return item == *theirs;
        else if constexpr (std::is_same_v<T, MShape>)
            return item.isEquivalentTo(*theirs);
        else if constexpr (std::is_same_v<T, MExpression>)
            return false; // compared through the comparison copies above
        else
            return item.equals(*theirs);
    });
}

void MMathObject::ensureComparisonCopy() const
{
    const MExpression* expression = expressionPayload();
    if (m_comparisonCopy || !expression)
        return;
    m_compared = true;
    std::unique_ptr<MExpression> copy;
    {
        const bool outer = t_copyingForComparison;
        t_copyingForComparison = true;
        try {
            copy = std::make_unique<MExpression>(*expression);
        } catch (...) {
            t_copyingForComparison = outer;
            throw;
        }
        t_copyingForComparison = outer;
    }
    copy->simplify(kComparisonCommand);
    m_comparisonCopy = std::move(copy);
}

int MMathObject::hash() const
{
    return visitPayload(kUnknownKindHash, [](const auto& item) -> int {
        using T = std::decay_t<decltype(item)>;
        // Pictures hash to their kind: any two graphs look alike to a hash.
        if constexpr (std::is_same_v<T, MGraph>)
            return MathGraph;
        else if constexpr (std::is_same_v<T, MLineGraph>)
            return MathLineGraph;
        else if constexpr (std::is_same_v<T, MShape>)
            return MathShape;
        else if constexpr (std::is_same_v<T, CString>)
            return item.simpleHash();
        else if constexpr (std::is_same_v<T, MFancyText>)
            return item.text().simpleHash();
        else if constexpr (std::is_same_v<T, MExpression>)
            // The signature's int carries the unsigned hash's bits.
            return int(item.hashValue());
        else
            return item.hash();
    });
}

CString MMathObject::text() const
{
    return visitPayload(CString(kIllegalText), [](const auto& item) -> CString {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, CString>)
            return item;
        else if constexpr (std::is_same_v<T, MFancyText>)
            return item.text();
        else if constexpr (std::is_same_v<T, MVerticalList>)
            return "(VERTICAL LIST)";
        else if constexpr (std::is_same_v<T, MGraph>)
            return "(GRAPH)";
        else if constexpr (std::is_same_v<T, MLineGraph>)
            return "(LINE GRAPH)";
        else if constexpr (std::is_same_v<T, MShape>)
            return "(Shape)";
        else if constexpr (std::is_same_v<T, MExpression>) {
            CString text;
            return item.toText(text);
        } else
            return item.plainText();
    });
}

CString MMathObject::typedText() const
{
    return visitPayload(CString(kInternalErrorText), [](const auto& item) -> CString {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, CString>) {
            // A bracket would open typed mathematics inside question text.
            CString typed = item;
            typed.replace("[", "\\[");
            return typed;
        } else if constexpr (std::is_same_v<T, MFancyText>) {
            return item.text();
        } else if constexpr (isGraph<T>) {
            return kInternalErrorText;
        } else if constexpr (std::is_same_v<T, MShape>) {
            // A notation figure carries its bracketed form in its name.
            return item.manualEditText();
        } else if constexpr (std::is_same_v<T, MExpression>) {
            // Writing typed text tidies fraction coefficients in place.
            MExpression copy(item);
            CString typed;
            return copy.typedText(typed);
        } else if constexpr (isRelation<T>) {
            // Writing typed text rewrites the sides; a copy takes it.
            return T(item).typedText();
        } else {
            return item.typedText();
        }
    });
}

CString MMathObject::pictureText(int format) const
{
    // Graphs, number lines and figures have words for pictures; a vertical
    // list speaks through its lines. The format says whether answers are
    // described too.
    if (payloadAs<MGraph>())
        return "a coordinate plane";
    if (payloadAs<MLineGraph>())
        return "a number line";
    if (const MShape* shape = payloadAs<MShape>())
        return shape->altText(format != 0);
    const MVerticalList* list = payloadAs<MVerticalList>();
    if (!list)
        return CString();
    constexpr const char* kLineSeparator = "  ";
    CString words;
    for (int index = 0; index < list->lineCount(); ++index) {
        const CString line = list->line(index).describe(format);
        if (line.isEmpty())
            continue;
        if (!words.isEmpty())
            words += kLineSeparator;
        words += line;
    }
    return words;
}

bool MMathObject::containsCode(int code) const
{
    return visitPayload(false, [code](const auto& item) {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, MExpression>)
            return item.containsKind(code);
        else if constexpr (isRelation<T> || isComposite<T>)
            return item.containsCode(code);
        else if constexpr (std::is_same_v<T, MShape>)
            return item.labelsContainCode(code);
        else
            return false;
    });
}

bool MMathObject::containsMath() const
{
    switch (m_kind) {
    case MathExpression:
    case MathEquation:
    case MathInequality:
    case MathCompoundInequality:
    case MathOrderedPair:
    case MathOrderedNTuple:
    case MathApproximation:
        return true;
    case MathSolutionSet:
        return payloadAs<MSolutionSet>() && payloadAs<MSolutionSet>()->count() > 0;
    case MathVerticalList:
        return payloadAs<MVerticalList>() && payloadAs<MVerticalList>()->containsMath();
    default:
        return false;
    }
}

bool MMathObject::isTextual() const
{
    switch (m_kind) {
    case MathExpression:
    case MathEquation:
    case MathInequality:
    case MathSolutionSet:
    case MathText:
    case MathOrderedPair:
    case MathOrderedNTuple:
    case MathApproximation:
        return true;
    case MathCompoundInequality:
        return payloadAs<MCompoundInequality>() && payloadAs<MCompoundInequality>()->isTextual();
    case MathVerticalList:
        return payloadAs<MVerticalList>() && payloadAs<MVerticalList>()->isTextual();
    case MathFancyText:
        return payloadAs<MFancyText>() && payloadAs<MFancyText>()->isHighlight();
    case MathShape:
        // Only a notation figure has a typed form.
        return payloadAs<MShape>() && payloadAs<MShape>()->isManualEdit();
    default:
        return false;
    }
}

bool MMathObject::isInvalid() const
{
    return visitPayload(false, [](const auto& item) {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, MExpression>)
            return !item.isValid();
        else if constexpr (isRelation<T> || isComposite<T>)
            return item.hasError();
        else if constexpr (std::is_same_v<T, MShape>)
            return item.labelsHaveError();
        else
            return false;
    });
}

bool MMathObject::maxNumericValue(double& value) const
{
    return visitPayload(false, [&value](const auto& item) {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, MExpression>)
            return item.largestNumber(value);
        else if constexpr (isRelation<T> || isComposite<T>)
            return item.maxNumericValue(value);
        else if constexpr (std::is_same_v<T, MShape>)
            return item.labelsMaxNumericValue(value);
        else
            return false;
    });
}

bool MMathObject::textEquals(const CString& text, bool caseSensitive) const
{
    const CString* own = textPayload();
    CString fancyString;
    if (const MFancyText* fancy = payloadAs<MFancyText>()) {
        fancyString = fancy->text();
        own = &fancyString;
    }
    if (!own)
        return false;
    return caseSensitive ? *own == text : own->compareNoCase(text) == 0;
}

bool MMathObject::containsFigure() const
{
    if (const MShape* shape = payloadAs<MShape>())
        return shape->hasLineWork();
    const MVerticalList* list = payloadAs<MVerticalList>();
    return list && list->containsFigure();
}

void MMathObject::invalidateLayout()
{
    // Drops caches only, which even a shared-looking const payload may do.
    std::visit(
        [](auto& slot) {
            using Slot = std::decay_t<decltype(slot)>;
            if constexpr (!std::is_same_v<Slot, std::monostate>) {
                using T = typename Slot::element_type;
                if (!slot)
                    return;
                if constexpr (std::is_same_v<T, MExpression>)
                    slot->clearLayoutCache();
                else if constexpr (isRelation<T> || isComposite<T>)
                    slot->invalidateLayout();
                else if constexpr (std::is_same_v<T, MShape>)
                    slot->invalidateLabelLayouts();
            }
        },
        m_payload);
}

void MMathObject::markAsAnswer()
{
    constexpr int kAnswerMode = 1;
    if (MGraph* graph = mutablePayloadAs<MGraph>())
        graph->setAnswerMode(kAnswerMode);
    if (MLineGraph* numberLine = mutablePayloadAs<MLineGraph>())
        numberLine->setColorMode(kAnswerMode);
    if (MShape* shape = mutablePayloadAs<MShape>())
        shape->setColorRecursively(kFigureAnswerColor, kFigureKeepColor, true);
    if (MVerticalList* list = mutablePayloadAs<MVerticalList>())
        list->markAsAnswer();
    if (MFancyText* fancy = mutablePayloadAs<MFancyText>())
        fancy->setColor(MFancyText::kRed);
}

MExtent& MMathObject::measure(MExtent& extent, MDrawContext* context)
{
    if (!context)
        return MPrintable::measure(extent);
    IntPoint origin;
    return draw(extent, *context, origin, 1);
}

// --- Archive -------------------------------------------------------------------------

// int schema (3), int kind, the payload, int font size, int colour, long
// weight, int italic, int underline. The payload: 508 the string; 108 the
// expression record, int 1 and the comparison copy's record or int 0; 208,
// 308, 408 and 1408 the relation's or set's record; 808, 908, 1008, 1108
// 1308, and 608, 708 and 1208 the object's own serialize, without a class
// tag; 8 and unknown
// kinds nothing. Schema 2 stored only size and colour, older schemas no
// style at all.
void MMathObject::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(m_kind);
        storePayload(ar);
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
    // The record is read into a fresh holder, so a damaged record leaves
    // this one as it was.
    MMathObject loaded;
    loaded.loadPayload(ar, kind);
    if (schema >= kSchemaWithSizeAndColor) {
        loaded.m_fontSize = std::clamp(ar.readInt(), -kMaxFontPixelSize, kMaxFontPixelSize);
        loaded.m_color = ar.readInt();
    }
    if (schema >= kSchemaWithFullStyle) {
        loaded.m_weight = ar.readLong();
        loaded.m_italic = ar.readInt();
        loaded.m_underline = ar.readInt();
    }
    clear();
    m_kind = loaded.m_kind;
    m_payload = std::move(loaded.m_payload);
    m_comparisonCopy = std::move(loaded.m_comparisonCopy);
    m_compared = loaded.m_compared;
    m_fontSize = loaded.m_fontSize;
    m_color = loaded.m_color;
    m_weight = loaded.m_weight;
    m_italic = loaded.m_italic;
    m_underline = loaded.m_underline;
}

namespace {

// A holder whose pointer is null stores its kind's default object, so that
// the record always reads back.
template <typename T>
void storeOrDefault(CArchive& ar, T* item)
{
    T fallback;
    T& stored = item ? *item : fallback;
    if constexpr (std::is_base_of_v<CObject, T>)
        stored.serialize(ar);
    else
        stored.store(ar);
}

} // namespace

void MMathObject::storePayload(CArchive& ar)
{
    switch (m_kind) {
    case MathText:
        ar.writeString(textPayload() ? *textPayload() : CString());
        break;
    case MathExpression:
        // Not through a conditional expression: that would write a temporary
        // copy, and a later temporary at the same address (the payload of an
        // evaluation, say) would be written as a reference to this one.
        if (const MExpression* expression = expressionPayload())
            ar << *expression;
        else
            ar << MExpression();
        if (const MExpression* copy = comparisonCopy()) {
            ar.writeInt(1);
            ar << *copy;
        } else {
            ar.writeInt(0);
        }
        break;
    case MathEquation: storeOrDefault(ar, mutablePayloadAs<MEquation>()); break;
    case MathApproximation: storeOrDefault(ar, mutablePayloadAs<MApproximation>()); break;
    case MathInequality: storeOrDefault(ar, mutablePayloadAs<MInequality>()); break;
    case MathSolutionSet: storeOrDefault(ar, mutablePayloadAs<MSolutionSet>()); break;
    case MathCompoundInequality: storeOrDefault(ar, mutablePayloadAs<MCompoundInequality>()); break;
    case MathOrderedPair: storeOrDefault(ar, mutablePayloadAs<MOrderedPair>()); break;
    case MathVerticalList: storeOrDefault(ar, mutablePayloadAs<MVerticalList>()); break;
    case MathFancyText: storeOrDefault(ar, mutablePayloadAs<MFancyText>()); break;
    case MathOrderedNTuple: storeOrDefault(ar, mutablePayloadAs<MOrderedNTuple>()); break;
    case MathGraph: storeOrDefault(ar, mutablePayloadAs<MGraph>()); break;
    case MathLineGraph: storeOrDefault(ar, mutablePayloadAs<MLineGraph>()); break;
    case MathShape:
        // The record carries no class tag and is read back as a plain
        // shape, so a figure adopted as a subclass (a segment, a plane)
        // writes only its shape part: the children, which carry tags.
        if (MShape* shape = mutablePayloadAs<MShape>())
            shape->MShape::serialize(ar);
        else
            storeOrDefault<MShape>(ar, nullptr);
        break;
    default: break;
    }
}

namespace {

// A new default object of the kind's class, read by its own record
// reader; the holder takes it only once it is complete.
template <typename T>
std::unique_ptr<T> loadItem(CArchive& ar)
{
    auto item = std::make_unique<T>();
    if constexpr (std::is_base_of_v<CObject, T>)
        item->serialize(ar);
    else
        item->load(ar);
    return item;
}

} // namespace

void MMathObject::loadPayload(CArchive& ar, int kind)
{
    m_kind = kind;
    switch (kind) {
    case MathText: {
        auto text = std::make_unique<CString>();
        ar.readString(*text);
        setPayload(kind, std::move(text));
        break;
    }
    case MathExpression: {
        auto expression = std::make_unique<MExpression>();
        ar >> *expression;
        setPayload(kind, std::move(expression));
        if (ar.readInt() != 0) {
            // A stored copy may be older than the expression it sits beside
            // (an in-place edit did not refresh it), so it is read past and
            // made again from the expression when it is first wanted: made
            // here, every level of nested subscripts would simplify a copy
            // of everything below it. The objects the stale copy held are
            // freed with it, so the archive forgets them.
            const int32_t mark = ar.loadMark();
            try {
                MExpression stale;
                ar >> stale;
            } catch (...) {
                ar.forgetObjectsSince(mark);
                throw;
            }
            ar.forgetObjectsSince(mark);
            m_compared = true;
        }
        break;
    }
    case MathEquation: setPayload(kind, loadItem<MEquation>(ar)); break;
    case MathApproximation: setPayload(kind, loadItem<MApproximation>(ar)); break;
    case MathInequality: setPayload(kind, loadItem<MInequality>(ar)); break;
    case MathSolutionSet: setPayload(kind, loadItem<MSolutionSet>(ar)); break;
    case MathCompoundInequality: setPayload(kind, loadItem<MCompoundInequality>(ar)); break;
    case MathOrderedPair: setPayload(kind, loadItem<MOrderedPair>(ar)); break;
    case MathVerticalList: setPayload(kind, loadItem<MVerticalList>(ar)); break;
    case MathFancyText: setPayload(kind, loadItem<MFancyText>(ar)); break;
    case MathOrderedNTuple: setPayload(kind, loadItem<MOrderedNTuple>(ar)); break;
    case MathGraph: setPayload(kind, loadItem<MGraph>(ar)); break;
    case MathLineGraph: setPayload(kind, loadItem<MLineGraph>(ar)); break;
    case MathShape: setPayload(kind, loadItem<MShape>(ar)); break;
    default: break; // an unknown kind keeps its code and reads nothing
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
            font.setPixelSize(clampedMagnitude(m_fontSize));
    }
    return font;
}

namespace {

// A graph hangs below the baseline as a whole.
void drawGraphItem(MGraph& graph, MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    const IntPoint size = graph.drawGraph(context, position, measureOnly);
    extent = MExtent(size.x, size.y, size.y);
    if (!measureOnly)
        position.x += size.x;
}

// A number line stands on the baseline: it is measured at the origin and
// drawn raised by its ascent.
void drawNumberLineItem(MLineGraph& numberLine, MExtent& extent, MDrawContext& context, IntPoint& position,
                        int measureOnly)
{
    IntPoint origin;
    extent = numberLine.drawNumberLine(context, origin, 1);
    if (measureOnly)
        return;
    IntPoint raised(position.x, position.y + extent.ascent());
    numberLine.drawNumberLine(context, raised, 0);
    position.x += extent.width();
}

} // namespace

MExtent& MMathObject::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    const QFont font = drawingFont();
    MDrawStateGuard guard(context);
    QPainter* painter = context.painter();
    // A caller's colour (an answer colour, say) wins over the holder's own.
    if (isBlack(painter->pen().color())) {
        QPen pen = painter->pen();
        pen.setColor(colorFromColorRef(m_color));
        painter->setPen(pen);
    }

    extent.clear();
    std::visit(
        [&](auto& slot) {
            using Slot = std::decay_t<decltype(slot)>;
            if constexpr (!std::is_same_v<Slot, std::monostate>) {
                using T = typename Slot::element_type;
                if (!slot)
                    return;
                if constexpr (std::is_same_v<T, CString>)
                    context.drawText(extent, font, slot->toQString(), position, measureOnly);
                else if constexpr (std::is_same_v<T, MExpression>)
                    slot->drawNode(extent, context, position, font, false, false, false, measureOnly, false);
                else if constexpr (std::is_same_v<T, MSolutionSet>)
                    slot->drawWithFont(extent, context, position, measureOnly, font);
                else if constexpr (std::is_same_v<T, MVerticalList>)
                    slot->drawLines(extent, context, position, measureOnly, 0);
                else if constexpr (std::is_same_v<T, MFancyText>)
                    // Formatted text brings its own font.
                    slot->draw(extent, context, position, measureOnly);
                else if constexpr (std::is_same_v<T, MShape>)
                    slot->drawAnchored(extent, context, position, measureOnly != 0);
                else if constexpr (std::is_same_v<T, MGraph>)
                    drawGraphItem(*slot, extent, context, position, measureOnly);
                else if constexpr (std::is_same_v<T, MLineGraph>)
                    drawNumberLineItem(*slot, extent, context, position, measureOnly);
                else
                    slot->drawWithFont(extent, context, position, font, measureOnly);
            }
        },
        m_payload);
    return extent;
}

bool MMathObject::supportsMarkup(int format) const
{
    if (containsMath() && ((m_weight > kNormalWeight && format == MarkupAsciiMath) || m_italic || m_underline))
        return false;
    if (m_kind == MathText)
        return true;
    return visitPayload(false, [format](const auto& item) {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_base_of_v<MPrintable, T> && !isGraph<T>)
            return item.supportsMarkup(format);
        else
            return false;
    });
}

CString MMathObject::styleText() const
{
    CString style;
    if (!hasDefaultSize()) {
        CString size;
        size.format("font-size:%gpt;", roundToFraction(clampedMagnitude(m_fontSize) / kSizeUnitsPerPoint, kPointFractions));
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

    const auto content = visitPayload(std::optional<CString>(), [format](const auto& item) -> std::optional<CString> {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, CString>)
            return escapeMarkupHtml(item);
        else if constexpr (isGraph<T>)
            return std::nullopt;
        else
            return item.delimitedMarkup(format);
    });
    if (!content)
        return kInternalErrorText;

    const CString style = styleText();
    if (style.isEmpty())
        return *content;
    return "<span style=\"" + style + "\">" + *content + "</span>";
}

CString MMathObject::markup(int format) const
{
    // Plain and formatted text have no markup of their own: their delimited
    // form is the text.
    if (!hasDefaultStyle())
        return CString();
    return visitPayload(CString(), [format](const auto& item) -> CString {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, CString> || std::is_same_v<T, MFancyText> || isGraph<T>
                      || std::is_same_v<T, MShape>) {
            return CString();
        } else if constexpr (std::is_same_v<T, MSolutionSet>) {
            if (item.kind() != kFiniteSolutionList || item.count() < 1)
                return CString();
            return item.markup(format);
        } else {
            return item.supportsMarkup(format) ? item.markup(format) : CString();
        }
    });
}

QList<MPrintable*> MMathObject::children() const
{
    if (const MExpression* expression = expressionPayload())
        return {const_cast<MExpression*>(expression)};
    return visitPayload(QList<MPrintable*>(), [](const auto& item) -> QList<MPrintable*> {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, CString> || std::is_same_v<T, MFancyText> || isGraph<T>)
            return {};
        else
            return item.children();
    });
}

// --- Splitting and lines -----------------------------------------------------------------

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
    if (payloadAs<MFancyText>())
        return splitFancyText(maxWidth, first, rest, wordFlag);
    const CString* textPointer = textPayload();
    if (!textPointer)
        return false;

    // The pieces are measured in the font the holder draws with, and keep
    // its style: a bold or large run stays bold or large on both lines.
    const CString text = *textPointer;
    const int cut = lastFittingBreak(text, drawingFont(), maxWidth, wordFlag);
    if (cut <= 0)
        return false;

    const auto piece = [this](const CString& part) {
        auto holder = std::make_unique<MMathObject>(*this);
        *holder->mutablePayloadAs<CString>() = part;
        return holder;
    };
    first = piece(text.left(cut));
    // The break character itself belongs to neither line.
    const CString after = text.mid(cut + 1);
    if (!after.isEmpty())
        rest = piece(after);
    return true;
}

bool MMathObject::splitFancyText(int maxWidth, std::unique_ptr<MMathObject>& first,
                                 std::unique_ptr<MMathObject>& rest, bool wordFlag)
{
    const MFancyText& fancy = *payloadAs<MFancyText>();
    const CString text = fancy.text();
    const int cut = lastFittingBreak(text, fancy.font(), maxWidth, wordFlag);
    if (cut <= 0)
        return false;

    // Each piece keeps the formatted text's own style.
    const auto piece = [this](const CString& part) {
        auto holder = std::make_unique<MMathObject>(*this);
        holder->mutablePayloadAs<MFancyText>()->setText(part);
        return holder;
    };
    first = piece(text.left(cut));
    const CString after = text.mid(cut + 1);
    if (!after.isEmpty())
        rest = piece(after);
    return true;
}

void MMathObject::appendLinesTo(MMathList& list) const
{
    const CString* text = textPayload();
    const MFancyText* fancy = payloadAs<MFancyText>();
    if (!text && !fancy) {
        list.append(*this);
        return;
    }
    for (const CString& piece : linesAndLineFeeds(text ? *text : fancy->text())) {
        if (piece.isEmpty()) {
            list.append(MMathObject(kLineFeedText));
        } else if (text) {
            list.append(MMathObject(piece));
        } else {
            MFancyText stretch(*fancy);
            stretch.setText(piece);
            list.append(MMathObject(stretch));
        }
    }
}

// --- Typed text --------------------------------------------------------------------------

void MMathObject::setFromText(const CString& typed)
{
    // The text may be this holder's own payload, which clearing deletes.
    const CString input = typed;
    clear();
    if (input.isEmpty() || input == "[") {
        setPayload(MathText, std::make_unique<CString>(input));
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
            setPayload(MathApproximation, std::make_unique<MApproximation>(left, right));
            return;
        }
    } else if (compact.findOneOf("<>") > 0) {
        if (setFromInequalityText(spaced))
            return;
    } else if (compact.findChar('=', 1) > 0) {
        // Split at the first "=" that leaves two readable sides.
        for (int sign = compact.findChar('=', 1); sign > 0; sign = compact.findChar('=', sign + 1)) {
            if (readSides(sign, kEqualsSignLength, left, right)) {
                setPayload(MathEquation, std::make_unique<MEquation>(left, right));
                return;
            }
        }
    } else if (compact.findChar(',') > 0) {
        if (parseTuple(compact))
            return;
    }

    auto expression = std::make_unique<MExpression>(spaced);
    if (expression->isValid()) {
        expression->simplify(kTypedTextCommand);
        if (expression->isValid()) {
            setPayload(MathExpression, std::move(expression));
            return;
        }
    }
    // What reads as no mathematics stays as typed, marked so that it shows.
    setPayload(MathFancyText, std::make_unique<MFancyText>(MFancyText::makeHighlight(input)));
}

bool MMathObject::setFromInequalityText(const CString& spaced)
{
    // The connective words of a compound inequality need their blanks; a
    // "<>" relation is never one part of a compound.
    auto compound = std::make_unique<MCompoundInequality>(spaced);
    if (compound->isValid() && spaced.find("<>") < 0 && !compound->hasError()) {
        setPayload(MathCompoundInequality, std::move(compound));
        return true;
    }
    auto inequality = std::make_unique<MInequality>(spaced);
    if (inequality->isValid() && !inequality->hasError()) {
        setPayload(MathInequality, std::move(inequality));
        return true;
    }
    return false;
}

bool MMathObject::parseTuple(const CString& compact)
{
    CString text = compact;
    if (isWrappedInParens(text.c_str())) {
        text = text.mid(1);
        if (text.endsWith(")"))
            text = text.left(text.length() - 1);
    }

    // The cuts are the commas outside every round and square bracket.
    std::vector<int> cuts;
    int roundDepth = 0;
    int squareDepth = 0;
    for (int i = 0; i < text.length(); ++i) {
        switch (text.charAt(i)) {
        case '(': ++roundDepth; break;
        case ')': --roundDepth; break;
        case '[': ++squareDepth; break;
        case ']': --squareDepth; break;
        case ',':
            if (roundDepth == 0 && squareDepth == 0)
                cuts.push_back(i);
            break;
        default: break;
        }
        if (roundDepth < 0 || squareDepth < 0)
            return false;
    }
    if (cuts.empty() || roundDepth != 0 || squareDepth != 0)
        return false;

    MOrderedNTuple tuple;
    tuple.resize(int(cuts.size()) + 1);
    int start = 0;
    cuts.push_back(text.length());
    for (int index = 0; index < int(cuts.size()); ++index) {
        // Two commas with nothing between them leave no component.
        if (cuts[index] == start)
            return false;
        MExpression component(text.mid(start, cuts[index] - start));
        if (!component.isValid())
            return false;
        component.simplify(kTypedTextCommand);
        if (!component.isValid())
            return false;
        tuple.setComponent(index, component);
        start = cuts[index] + 1;
    }

    constexpr int kPairComponents = 2;
    if (tuple.count() == kPairComponents) {
        auto pair = std::make_unique<MOrderedPair>();
        tuple.toOrderedPair(*pair);
        setPayload(MathOrderedPair, std::move(pair));
    } else {
        setPayload(MathOrderedNTuple, std::make_unique<MOrderedNTuple>(tuple));
    }
    return true;
}

bool MMathObject::toGraphFunction(MExpression& function, int& orientation, CString* message) const
{
    if (const MEquation* equation = payloadAs<MEquation>())
        return equationGraphFunction(*equation, function, orientation, message);
    const MExpression* expression = expressionPayload();
    if (!expression)
        return false;
    if (expression->soleVariable() == 'y') {
        function = *expression;
        orientation = kFunctionOfY;
        return true;
    }
    if (expression->variableCount(kSkipE, kSkipPi) <= 1) {
        function = *expression;
        orientation = kFunctionOfX;
        return true;
    }
    if (message)
        *message = "Too many variables";
    return false;
}
