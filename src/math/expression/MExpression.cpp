#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MMatrix.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariableList.h"
#include "math/values/MVariablePower.h"

#include <QDebug>

#include <cmath>
#include <new>
#include <utility>

namespace {

// The smallest stored node: the oldest form's two codes and combined code,
// the kind and the state.
constexpr qint64 kMinNodeRecordBytes = 5 * qint64(sizeof(int32_t));
// The schema records of the first form that still read like the current one.
constexpr int32_t kFirstSchema = 1;
// In the oldest form, a third int above this packs the negative style
// (thousands) and the imaginary style (remainder).
constexpr int32_t kPackedStylesBase = 1000;
constexpr int kLimitChildrenWithDirection = 4;
constexpr int kMinCompositionChildren = 2;
// A sum or product of nothing is no expression the reader makes, and every
// rewrite of one starts from its first child.
constexpr int kMinSumProductChildren = 1;
constexpr int kPrimeDerivativeChildren = 2;
constexpr int kPrimeDerivativeChildrenWithPoint = 3;
constexpr int kLeibnizChildren = 3;
constexpr int kLeibnizChildrenWithoutVariable = 2;
// The variable a Leibniz node without one is stored with when its function
// does not name exactly one.
constexpr char kDefaultDerivativeVariable = 'x';


bool hasStoredChildCount(int kind)
{
    switch (kind) {
    case ExpressionSum:
    case ExpressionProduct:
    case ExpressionLimit:
    case ExpressionComposition:
    case ExpressionPrimeDerivative:
        return true;
    default:
        return false;
    }
}

// Whether a stored child count fits the kind's shape, so that no reader of
// a loaded tree meets a sum without summands, a limit without its function
// or a composition of one.
bool isStoredCountAllowed(int kind, int32_t count)
{
    switch (kind) {
    case ExpressionSum:
    case ExpressionProduct:
        return count >= kMinSumProductChildren;
    case ExpressionLimit:
        return count == kLimitChildren || count == kLimitChildrenWithDirection;
    case ExpressionComposition:
        return count >= kMinCompositionChildren;
    case ExpressionPrimeDerivative:
        return count == kPrimeDerivativeChildren || count == kPrimeDerivativeChildrenWithPoint;
    default:
        return count >= 0;
    }
}

} // namespace

// --- Kinds ------------------------------------------------------------------------------

bool MExpression::isKnownKind(int kind)
{
    return kind == ExpressionInvalid || kind == ExpressionBracketError
        || (kind >= ExpressionSum && kind <= ExpressionNorm);
}

int MExpression::fixedChildCount(int kind)
{
    if (hasStoredChildCount(kind))
        return -1;
    switch (kind) {
    case ExpressionLeibnizDerivative:
        return kLeibnizChildren;
    case ExpressionQuotient:
    case ExpressionPower:
    case ExpressionRoot:
    case ExpressionLog:
    case ExpressionPermutations:
    case ExpressionCombinations:
        return 2;
    case ExpressionAbs:
    case ExpressionGreatestInteger:
    case ExpressionFactorial:
    case ExpressionNorm:
        return 1;
    default:
        if ((kind >= ExpressionSin && kind <= ExpressionArcTan)
            || (kind >= ExpressionArcSec && kind <= ExpressionArcCot))
            return 1;
        return 0;
    }
}

// --- Construction -------------------------------------------------------------------------

MExpression::MExpression() = default;

MExpression::MExpression(int value)
    : m_term(value)
{
}

MExpression::MExpression(double value)
{
    if (std::isfinite(value)) {
        m_term = MTerm(MNumber(value));
    } else {
        m_kind = ExpressionInvalid;
        m_simplifyState = StateNotSimplified;
    }
}

MExpression::MExpression(const MNumber& coefficient)
    : m_term(coefficient), m_simplifyState(StateNotSimplified)
{
}

MExpression::MExpression(const MTerm& term)
    : m_term(term), m_simplifyState(StateNotSimplified)
{
}

MExpression::MExpression(int symbol, const MExpression& attached, int exponent)
    : m_term(MTerm(MNumber(1), MVariablePower(char(symbol), exponent, new MMathObject(attached)))),
      m_simplifyState(StateNotSimplified)
{
}

MExpression::MExpression(int kind, MExpression* first, MExpression* second)
    : m_kind(kind), m_simplifyState(StateNotSimplified)
{
    if (!first || !second) {
        // A binary node missing an operand has no meaning.
        delete first;
        delete second;
        m_kind = ExpressionInvalid;
        return;
    }
    m_children.push(first);
    m_children.push(second);
}

MExpression::MExpression(int kind, MExpression* child)
    : m_kind(kind), m_simplifyState(StateNotSimplified)
{
    if (!child) {
        m_kind = ExpressionInvalid;
        return;
    }
    m_children.push(child);
}

MExpression::MExpression(const MExpression& other)
    : MPrintable(other),
      m_kind(other.m_kind),
      m_term(other.m_term),
      m_quotientStyle(other.m_quotientStyle),
      m_productStyle(other.m_productStyle),
      m_negativeStyle(other.m_negativeStyle),
      m_imaginaryStyle(other.m_imaginaryStyle),
      m_angleUnit(other.m_angleUnit),
      m_simplifyState(other.m_simplifyState),
      m_layoutCached(other.m_layoutCached),
      m_extent(other.m_extent),
      m_sightPrint(other.m_sightPrint)
{
    if (other.holdsPayloadObject())
        copyPayloadFrom(other);
    m_children.reserve(other.childCount());
    for (const MExpression* child : other.m_children)
        m_children.push(new MExpression(*child));
}

MExpression::MExpression(MExpression&& other) noexcept
    : m_kind(other.m_kind),
      m_term(std::move(other.m_term)),
      m_children(std::move(other.m_children)),
      m_quotientStyle(other.m_quotientStyle),
      m_productStyle(other.m_productStyle),
      m_negativeStyle(other.m_negativeStyle),
      m_imaginaryStyle(other.m_imaginaryStyle),
      m_angleUnit(other.m_angleUnit),
      m_simplifyState(other.m_simplifyState),
      m_layoutCached(other.m_layoutCached),
      m_extent(other.m_extent),
      m_sightPrint(std::exchange(other.m_sightPrint, SightPrint{}))
{
    takePayloadFrom(other);
}

MExpression& MExpression::operator=(const MExpression& other)
{
    if (this != &other) {
        // Copy first: the source may live inside this tree.
        MExpression copy(other);
        *this = std::move(copy);
    }
    return *this;
}

MExpression& MExpression::operator=(MExpression&& other) noexcept
{
    if (this == &other)
        return *this;
    // The source's content is taken before the old children go, so a source
    // inside this tree is emptied rather than freed under our hands.
    MExpressionArray oldChildren(std::move(m_children));
    deletePayloads();
    m_kind = other.m_kind;
    m_simplifyState = other.m_simplifyState;
    m_layoutCached = other.m_layoutCached;
    m_extent = other.m_extent;
    m_quotientStyle = other.m_quotientStyle;
    m_productStyle = other.m_productStyle;
    m_negativeStyle = other.m_negativeStyle;
    m_imaginaryStyle = other.m_imaginaryStyle;
    m_angleUnit = other.m_angleUnit;
    m_sightPrint = std::exchange(other.m_sightPrint, SightPrint{});
    takePayloadFrom(other);
    m_children = std::move(other.m_children);
    if (m_kind == ExpressionTerm)
        m_term = std::move(other.m_term);
    for (MExpression* child : oldChildren)
        delete child;
    return *this;
}

MExpression::~MExpression()
{
    if (holdsPayloadObject())
        deletePayloads();
    // Most nodes destroyed are leaves.
    if (!m_children.isEmpty())
        m_children.deleteAll();
}

// --- Node blocks --------------------------------------------------------------------------

namespace {

// Freed node blocks of this thread, linked through their first bytes. The
// list is plain data, so a node freed after the thread's cleanup ran (by a
// static object's destructor) still finds it, closed.
struct NodeBlockList
{
    struct Block
    {
        Block* next;
    };
    Block* head = nullptr;
    int count = 0;
    bool closed = false;
    // Every node made on the thread, kept block or not: the commands'
    // bound on their work reads it.
    uint64_t made = 0;
};

// A cold start makes nodes faster than it frees them; past this many kept
// blocks (about a megabyte) a freed node goes back to the allocator. Four
// times as many saved allocator calls but measured slower: a block freed
// long before misses the cache when it is made into a node again.
constexpr int kMaxKeptNodeBlocks = 4096;

thread_local NodeBlockList t_nodeBlocks;

// Frees the kept blocks when the thread ends.
struct NodeBlockCleanup
{
    ~NodeBlockCleanup()
    {
        NodeBlockList& list = t_nodeBlocks;
        while (list.head)
            ::operator delete(std::exchange(list.head, list.head->next));
        list.count = 0;
        list.closed = true;
    }
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepNodeBlocks = false; // the sanitizer watches every block
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepNodeBlocks = false;
#else
constexpr bool kKeepNodeBlocks = true;
#endif
#else
constexpr bool kKeepNodeBlocks = true;
#endif

} // namespace

void* MExpression::operator new(std::size_t size)
{
    NodeBlockList& list = t_nodeBlocks;
    ++list.made;
    if (kKeepNodeBlocks && size == sizeof(MExpression) && list.head) {
        --list.count;
        return std::exchange(list.head, list.head->next);
    }
    return ::operator new(size);
}

uint64_t MExpression::nodesMadeOnThread()
{
    return t_nodeBlocks.made;
}

void MExpression::operator delete(void* block, std::size_t size) noexcept
{
    NodeBlockList& list = t_nodeBlocks;
    if (kKeepNodeBlocks && size == sizeof(MExpression) && !list.closed && list.count < kMaxKeptNodeBlocks) {
        // The cleanup is registered with the first block kept.
        thread_local NodeBlockCleanup cleanup;
        list.head = ::new (block) NodeBlockList::Block{list.head};
        ++list.count;
        return;
    }
    ::operator delete(block);
}

// --- Fields -----------------------------------------------------------------------------------

void MExpression::setSimplifyState(int state)
{
    m_simplifyState = state;
    m_layoutCached = 0;
    m_sightPrint = SightPrint{};
}

void MExpression::setCachedExtent(const MExtent& extent)
{
    m_extent = extent;
    m_layoutCached = 1;
}

void MExpression::setDisplayCode(int code, bool stopAtNode)
{
    int* field = nullptr;
    if (code >= QuotientBuiltUp && code <= QuotientBuiltUpForTerms)
        field = &m_quotientStyle;
    else if (code >= ProductDot && code <= ProductParentheses)
        field = &m_productStyle;
    else if (code == NegativeParentheses || code == NegativePlain)
        field = &m_negativeStyle;
    else if (code == ImaginaryParentheses || code == ImaginaryPlain)
        field = &m_imaginaryStyle;
    else if (code == AngleDegrees || code == AngleRadians)
        field = &m_angleUnit;
    if (!field)
        return;
    if (*field != code) {
        *field = code;
        // The node draws differently now.
        m_layoutCached = 0;
    }
    // A matrix hands the code to its entries and goes no further.
    if (MMatrix* entries = matrix()) {
        entries->setDisplayOption(code);
        return;
    }
    if (!stopAtNode) {
        for (MExpression* child : m_children)
            child->setDisplayCode(code, false);
    }
}

void MExpression::clearLayoutCache()
{
    m_layoutCached = 0;
    clearPayloadLayout();
    m_term.invalidateLayout();
    for (MExpression* child : m_children)
        child->clearLayoutCache();
}

// --- Archive --------------------------------------------------------------------------------
//
// Node record (ints, little-endian):
//   50, schema 3, quotientStyle, productStyle, negativeStyle, imaginaryStyle,
//   angleUnit, kind, simplifyState, [child count: kinds 10, 11, 29, 30, 32],
//   then the term (14), the payload (18, 19, 31, 37, 42-44) or each child.
// The oldest form has no marker or schema: quotientStyle, productStyle, a
// combined negative/imaginary style (or the negative style alone), kind,
// state, then as above.

void MExpression::storeNode(CArchive& ar) const
{
    const int childCount = m_children.count();
    int storedKind = m_kind;
    const int fixedCount = fixedChildCount(m_kind);
    const bool leibnizWithoutVariable
        = m_kind == ExpressionLeibnizDerivative && childCount == kLeibnizChildrenWithoutVariable;
    // A node the loader could not read back is written as the invalid node
    // it is, rather than making the whole file unreadable: a payload kind
    // without its payload, or a kind with a fixed number of children that
    // holds another number.
    if (!isKnownKind(m_kind) || (isPayloadKind(m_kind) && !hasPayload())
        || (fixedCount >= 0 && fixedCount != childCount && !leibnizWithoutVariable)
        || (fixedCount < 0 && !isStoredCountAllowed(m_kind, childCount)))
        storedKind = ExpressionInvalid;

    ar.writeInt(kArchiveMarker);
    ar.writeInt(kSchema);
    ar.writeInt(m_quotientStyle);
    ar.writeInt(m_productStyle);
    ar.writeInt(m_negativeStyle);
    ar.writeInt(m_imaginaryStyle);
    ar.writeInt(m_angleUnit);
    ar.writeInt(storedKind);
    ar.writeInt(m_simplifyState);
    if (hasStoredChildCount(storedKind))
        ar.writeInt(childCount);

    if (storedKind == ExpressionTerm) {
        ar << m_term;
        return;
    }
    if (storedKind == ExpressionInvalid)
        return;
    if (isPayloadKind(storedKind)) {
        storePayload(ar);
        return;
    }
    for (const MExpression* child : m_children)
        child->storeNode(ar);
    if (leibnizWithoutVariable) {
        // The record always holds the variable: the one the function uses,
        // which is what the short typed form means.
        const char sole = child(1)->soleVariable();
        const char variable = sole ? sole : kDefaultDerivativeVariable;
        MExpression(MTerm(MNumber(1), MVariablePower(variable, 1))).storeNode(ar);
    }
}

void MExpression::loadNode(CArchive& ar)
{
    // Expression records nest through children and the subscripts of their
    // terms without class tags.
    const CArchive::NestingScope nesting(ar);
    clear();

    const int32_t first = ar.readInt();
    if (first == kArchiveMarker) {
        const int32_t schema = ar.readInt();
        if (schema > kSchema)
            throwFutureVersion();
        if (schema < kFirstSchema)
            MArchiveUnknownSchema().raise();
        m_quotientStyle = ar.readInt();
        m_productStyle = ar.readInt();
        m_negativeStyle = ar.readInt();
        m_imaginaryStyle = ar.readInt();
        m_angleUnit = ar.readInt();
    } else {
        m_quotientStyle = first;
        m_productStyle = ar.readInt();
        const int32_t styles = ar.readInt();
        if (styles > kPackedStylesBase) {
            m_negativeStyle = styles / kPackedStylesBase;
            m_imaginaryStyle = styles % kPackedStylesBase;
        } else {
            m_negativeStyle = styles;
        }
    }

    const int32_t kind = ar.readInt();
    const int32_t state = ar.readInt();
    if (!isKnownKind(kind))
        MArchiveUnknownSchema().raise();

    int32_t count = fixedChildCount(kind);
    if (count < 0) {
        count = ar.readInt();
        if (!isStoredCountAllowed(kind, count))
            MArchiveUnknownSchema().raise();
        ar.requireCount(uint32_t(count), kMinNodeRecordBytes);
    }

    if (kind == ExpressionTerm) {
        ar >> m_term;
    } else if (isPayloadKind(kind)) {
        readPayload(ar, kind);
    } else {
        m_children.reserve(count);
        for (int32_t i = 0; i < count; ++i) {
            // Owned by the node before it is read, so a failure frees it.
            auto* child = new MExpression();
            m_children.push(child);
            child->loadNode(ar);
        }
    }
    m_kind = kind;
    m_simplifyState = state;
    m_layoutCached = 0;
    m_sightPrint = SightPrint{};
}

CArchive& operator<<(CArchive& ar, const MExpression& expression)
{
    expression.storeNode(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MExpression& expression)
{
    try {
        expression.loadNode(ar);
    } catch (...) {
        // Leave no half-read tree behind.
        expression.clear();
        throw;
    }
    return ar;
}

// --- Helpers -----------------------------------------------------------------------------------

void swapExpressions(MExpression& a, MExpression& b)
{
    if (&a == &b)
        return;
    MExpression held(std::move(a));
    a = std::move(b);
    b = std::move(held);
}

void maybeSwapExpressions(MExpression& a, MExpression& b)
{
    if (percentChance(50))
        swapExpressions(a, b);
}

void MExpression::toDebugStream(QDebug& stream) const
{
    CString text;
    toText(text);
    QDebugStateSaver saver(stream);
    stream.noquote() << text.data();
}

QDebug operator<<(QDebug stream, const MExpression& expression)
{
    expression.toDebugStream(stream);
    return stream;
}

// --- Shared constants ---------------------------------------------------------------------------

const MExpression expressionZero(0);
const MExpression expressionTen(10);
const MExpression expressionOne(1);
const MExpression expressionTwo(2);
const MExpression expressionFour(4);
const MExpression expressionMinusOne(-1);
const MExpression expressionE(MTerm(kEulerSymbol, 1));
const MExpression expressionI(MNumber(1, 1));
