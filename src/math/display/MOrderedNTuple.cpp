/*
 * Keeps an ordered list of expressions in one vector and goes through it in order for comparison,
 * hashing, typed text and the archive record. Plain text, markup, drawing and the search for the
 * largest number are passed on to componentListSupport, which receives a temporary list of
 * pointers to the components. An empty tuple is a legal state: it writes and draws a fixed wording
 * and reports no markup support. Pointers handed out lead into the vector, so they last only until
 * the components are replaced.
 */
#include "math/display/MOrderedNTuple.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MComponentListSupport.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"

#include <QFont>

#include <algorithm>

// The runtime class is declared with the same schema constant that serialize writes and checks, so
// raising kSchema affects both.
IMPLEMENT_RUNTIME_CLASS(MOrderedNTuple, CObject, MOrderedNTuple::kSchema)

namespace {

constexpr uint32_t kHashRunningFactor = 3;
constexpr int kPairCount = 2;
// The least a stored expression record takes (marker, schema and the
// codes that always follow); bounds a stored count before anything is made.
constexpr qint64 kMinComponentRecordBytes = 5 * qint64(sizeof(int32_t));

// The pointers lead into the vector passed in, so the result must be used before that vector
// changes size. Const methods get this overload; the drawing methods, which are not const, get the
// one below.
std::vector<const MExpression*> pointersTo(const std::vector<MExpression>& components)
{
    std::vector<const MExpression*> pointers;
    pointers.reserve(components.size());
    for (const MExpression& component : components)
        pointers.push_back(&component);
    return pointers;
}

std::vector<MExpression*> pointersTo(std::vector<MExpression>& components)
{
    std::vector<MExpression*> pointers;
    pointers.reserve(components.size());
    for (MExpression& component : components)
        pointers.push_back(&component);
    return pointers;
}

} // namespace

MOrderedNTuple::MOrderedNTuple() = default;

MOrderedNTuple::MOrderedNTuple(const MOrderedNTuple& other)
    : CObject(other), MPrintable(other), m_components(other.m_components)
{
}

MOrderedNTuple::MOrderedNTuple(const MExpression& first, const MExpression& second, const MExpression& third)
{
    setTriple(first, second, third);
}

MOrderedNTuple::~MOrderedNTuple() = default;

MOrderedNTuple& MOrderedNTuple::assign(const MOrderedNTuple& other)
{
    // Only the components are copied here. The base class parts stay as they were, unlike in the
    // copy constructor.
    if (this != &other)
        m_components = other.m_components;
    return *this;
}

bool MOrderedNTuple::equals(const MOrderedNTuple& other) const
{
    return m_components == other.m_components;
}

int MOrderedNTuple::hash() const
{
    uint32_t hash = 0;
    // Order matters because the hash so far is scaled before each step. Component hashes 10, 4 and
    // 7 give 10, then 4 - 30 = -26, then 7 + 78 = 85. The unsigned type lets the steps below zero
    // wrap in a defined way.
    for (const MExpression& component : m_components)
        hash = component.hashValue() - kHashRunningFactor * hash;
    return static_cast<int32_t>(hash);
}

// --- Components --------------------------------------------------------------------------------

MExpression MOrderedNTuple::component(int index) const
{
    MExpression out;
    // The returned flag can be ignored: when the index is out of range, out keeps its default
    // value and that is the answer.
    getComponent(index, out);
    return out;
}

bool MOrderedNTuple::getComponent(int index, MExpression& out) const
{
    // A negative index must be refused before the conversion to size_t below, which would turn -1
    // into a huge position.
    if (index < 0 || index >= count())
        return false;
    out = m_components[size_t(index)];
    return true;
}

bool MOrderedNTuple::setComponent(int index, const MExpression& value)
{
    if (index < 0 || index >= count())
        return false;
    m_components[size_t(index)] = value;
    return true;
}

void MOrderedNTuple::setTriple(const MExpression& first, const MExpression& second, const MExpression& third)
{
    // The braces copy all three arguments before the old components go, so an argument may itself
    // be a component of this tuple.
    m_components = {first, second, third};
}

void MOrderedNTuple::resize(int n)
{
    // Clearing first makes every component a default one. Resizing alone from 3 to 2 would keep
    // the first two old values.
    m_components.clear();
    if (n > 0)
        m_components.resize(size_t(n));
}

bool MOrderedNTuple::toOrderedPair(MOrderedPair& pair) const
{
    // Testing the count first makes positions 0 and 1 valid and keeps the pair untouched on
    // failure.
    if (count() != kPairCount)
        return false;
    pair.x = m_components[0];
    pair.y = m_components[1];
    return true;
}

// --- Queries -----------------------------------------------------------------------------------

bool MOrderedNTuple::containsCode(int code) const
{
    return std::any_of(m_components.begin(), m_components.end(),
                       [code](const MExpression& component) { return component.containsKind(code); });
}

bool MOrderedNTuple::hasError() const
{
    // One invalid component is enough, and an empty tuple has no error.
    return std::any_of(m_components.begin(), m_components.end(),
                       [](const MExpression& component) { return !component.isValid(); });
}

bool MOrderedNTuple::maxNumericValue(double& value) const
{
    // The temporary pointer list lives until the call returns, which is as long as it is needed.
    return componentListSupport::maxNumericValue(pointersTo(m_components), value);
}

void MOrderedNTuple::invalidateLayout()
{
    for (MExpression& component : m_components)
        component.clearLayoutCache();
}

// --- Text, markup and drawing ------------------------------------------------------------------

CString MOrderedNTuple::typedText() const
{
    // Each component in its own typed form: plain text does not always read
    // back (absolute value bars, numbers in exponent form). Writing typed
    // text splits fraction coefficients, so copies are written.
    if (m_components.empty())
        return CString("[") + kEmptyPlainText + "]";
    CString text("[(");
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (i > 0)
            text += componentListSupport::kSeparator;
        MExpression component = m_components[i];
        CString componentText;
        text += component.typedText(componentText);
    }
    text += ")]";
    return text;
}

CString MOrderedNTuple::plainText() const
{
    if (m_components.empty())
        return kEmptyPlainText;
    return componentListSupport::plainText(pointersTo(m_components));
}

bool MOrderedNTuple::supportsMarkup(int format) const
{
    // all_of is true for an empty range, so without the first test a tuple with no components
    // would claim support for every format.
    return !m_components.empty()
           && std::all_of(m_components.begin(), m_components.end(),
                          [format](const MExpression& component) { return component.supportsMarkup(format); });
}

CString MOrderedNTuple::markup(int format) const
{
    return componentListSupport::markup(format, pointersTo(m_components));
}

QList<MPrintable*> MOrderedNTuple::children() const
{
    // The list hands out the components for reading and drawing; it does
    // not own them.
    QList<MPrintable*> list;
    // The cast is needed because this method is const while the list holds mutable pointers.
    // Resizing, assigning or reading the tuple can leave an earlier list dangling, so fetch it
    // again afterwards.
    for (const MExpression& component : m_components)
        list.append(const_cast<MExpression*>(&component));
    return list;
}

MExtent& MOrderedNTuple::drawContents(MExtent& extent, MDrawContext& context, IntPoint& position,
                                      const QFont& font, int measureOnly)
{
    return componentListSupport::drawContents(extent, context, position, font, pointersTo(m_components),
                                              measureOnly);
}

MExtent& MOrderedNTuple::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position,
                                      const QFont& font, int measureOnly)
{
    // With nothing to put between parentheses, the fixed wording is drawn instead. drawContents
    // has no such case and passes an empty list on.
    if (m_components.empty())
        return context.drawText(extent, font, QString::fromLatin1(kEmptyDrawnText), position, measureOnly);
    return componentListSupport::drawParenthesized(extent, context, position, font, pointersTo(m_components),
                                                   measureOnly);
}

MExtent& MOrderedNTuple::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

// --- Archive record ------------------------------------------------------------------------------

void MOrderedNTuple::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(count());
        for (const MExpression& component : m_components)
            ar << component;
        return;
    }
    // Schemas up to the current one are all read with the layout below. The check stands before
    // the clearing, so the old components are still there when a newer record is met.
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    m_components.clear();
    // A negative count reads as a huge one, which the check refuses.
    const uint32_t storedCount = uint32_t(ar.readInt());
    // This must come before the resize, so that a damaged count is met before memory is requested
    // for it. At 20 bytes a record, a count of 1000 needs at least 20000 bytes; a stored -1
    // becomes 4294967295 records, whose size only fits in 64 bits.
    ar.requireCount(storedCount, kMinComponentRecordBytes);
    // The vector was cleared above, so each record is read into a fresh default expression.
    m_components.resize(storedCount);
    for (MExpression& component : m_components)
        ar >> component;
}
