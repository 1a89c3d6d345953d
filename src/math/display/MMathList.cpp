/*
 * Holds a line of mathematics as an ordered run of owned items, with a cached extent that counts
 * only while m_layoutValid is set. Content of several lines has no storage of its own: it is a run
 * whose sole item is a vertical list, and lineAt() converts an ordinary run to that shape on
 * demand. Adding, removing or resizing items clears the flag, while copying into an empty list
 * carries the extent along. The typed getters share one check of the sole item's kind, and the
 * queries and style setters pass the work to the items.
 */
#include "math/display/MMathList.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/TextUtilities.h"
#include "math/display/MApproximation.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

#include <algorithm>
#include <utility>

namespace {

// The smallest object reference in a saved item list is one tag word.
constexpr qint64 kMinItemReferenceBytes = 2;
// Each item's hash is folded in as item - kHashFold x running hash.
constexpr uint32_t kHashFold = 3;

constexpr const char* kAllRealNumbersText = "All real numbers";
constexpr const char* kAllRealsExceptLineText = "All reals except:";
// Ends in a space because the values follow in the same run; the text above ends in a colon
// because they follow on lines of their own.
constexpr const char* kAllRealsExceptText = "All reals except ";
constexpr const char* kListAndText = " and ";
constexpr const char* kSeparatorText = ", ";

} // namespace

IMPLEMENT_RUNTIME_CLASS(MMathList, CObject, MMathList::kSchema)

// --- Construction and assignment -----------------------------------------------------------

MMathList::MMathList() = default;

MMathList::MMathList(const MMathList& other) : CObject(), MPrintable()
{
    appendCopies(other);
    m_layoutValid = other.m_layoutValid;
    m_cachedExtent = other.m_cachedExtent;
}

MMathList::MMathList(MMathList&& other) noexcept
    : CObject(),
      MPrintable(),
      m_items(std::move(other.m_items)),
      m_layoutValid(other.m_layoutValid),
      m_cachedExtent(other.m_cachedExtent)
{
    // The moved items took their measured extent with them, so the source is left empty and
    // unmeasured.
    other.m_items.clear();
    other.m_layoutValid = false;
}

MMathList::MMathList(const MMathObject& item)
{
    append(item);
}

MMathList::MMathList(const MSolutionSet& set, int style)
{
    if (set.kind() == MSolutionSet::AllReals) {
        append(MMathObject(kAllRealNumbersText));
        return;
    }
    const int count = set.count();
    if (set.kind() == MSolutionSet::FiniteList && count == 0) {
        append(MMathObject(capitalizeFirst(set.message())));
        return;
    }
    const bool exceptions = set.kind() == MSolutionSet::AllRealsExcept;
    MExpression value;
    if (style == SolutionsOnePerLine) {
        // The list stays in a unique_ptr until it is full, so an exception while lines are added
        // frees it. It ends up as one item of this run.
        auto lines = std::make_unique<MVerticalList>();
        if (exceptions)
            lines->appendItemLine(MMathObject(kAllRealsExceptLineText));
        for (int i = 0; i < count; ++i) {
            if (set.solutionAt(i, value))
                lines->appendItemLine(MMathObject(value));
        }
        appendOwned(new MMathObject(lines.release()));
        return;
    }
    if (exceptions)
        append(MMathObject(kAllRealsExceptText));
    // The word joins exactly two values: 2 and 5 become the three items 2, " and ", 5, while 2, 5
    // and 7 get commas in this style too.
    const bool joinWithAnd = style == SolutionsWithAnd && count == 2;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            append(MMathObject(joinWithAnd ? kListAndText : kSeparatorText));
        if (set.solutionAt(i, value))
            append(MMathObject(value));
    }
}

MMathList::~MMathList() = default;

MMathList& MMathList::assign(const MMathList& other)
{
    // Without this test removeAll() would destroy the source. Once the list is empty,
    // appendCopies() also takes over the source's layout state.
    if (&other == this)
        return *this;
    removeAll();
    appendCopies(other);
    return *this;
}

MMathList& MMathList::moveAssign(MMathList& other) noexcept
{
    // Self-assignment must stop here, since the clear() below would empty the list.
    if (&other == this)
        return *this;
    m_items = std::move(other.m_items);
    other.m_items.clear();
    m_layoutValid = other.m_layoutValid;
    m_cachedExtent = other.m_cachedExtent;
    other.m_layoutValid = false;
    return *this;
}

void MMathList::assignText(const CString& text)
{
    removeAll();
    append(MMathObject(text));
}

// --- Items ---------------------------------------------------------------------------------

MMathObject* MMathList::itemAt(int index)
{
    return index >= 0 && index < itemCount() ? m_items[size_t(index)].get() : nullptr;
}

const MMathObject* MMathList::itemAt(int index) const
{
    return index >= 0 && index < itemCount() ? m_items[size_t(index)].get() : nullptr;
}

void MMathList::append(const MMathObject& item)
{
    m_items.push_back(std::make_unique<MMathObject>(item));
    m_layoutValid = false;
}

// Takes over the item, so the caller must not delete it. Null is dropped, which keeps the run free
// of null items; the loops in this file dereference items without a test.
void MMathList::appendOwned(MMathObject* item)
{
    if (!item)
        return;
    m_items.emplace_back(item);
    m_layoutValid = false;
}

void MMathList::appendShape(MShape* shape)
{
    if (shape)
        appendOwned(new MMathObject(shape));
}

void MMathList::appendCopies(const MMathList& other)
{
    // Noted before the items go in. Copies that make up the whole run have the source's extent;
    // copies added to other items do not, so the layout is dropped.
    const bool wasEmpty = m_items.empty();
    // Copy first: `other` may be this list.
    ItemList copies;
    // Pushing while looping over the same container could invalidate the iterators; with the
    // separate one a list of two appended to itself ends with four.
    copies.reserve(other.m_items.size());
    for (const auto& item : other.m_items)
        copies.push_back(std::make_unique<MMathObject>(*item));
    for (auto& copy : copies)
        m_items.push_back(std::move(copy));
    if (wasEmpty) {
        m_layoutValid = other.m_layoutValid;
        if (m_layoutValid)
            m_cachedExtent = other.m_cachedExtent;
    } else {
        m_layoutValid = false;
    }
}

void MMathList::removeAll()
{
    m_items.clear();
    m_layoutValid = false;
}

int MMathList::removeAt(int index)
{
    if (index < 0 || index >= itemCount())
        return 0;
    m_items.erase(m_items.begin() + index);
    m_layoutValid = false;
    return 1;
}

// The callers cast the untyped pointer, so each must pass the kind that goes with its class. A
// change made through the result does not clear this list's m_layoutValid; call invalidateLayout()
// after one.
void* MMathList::soleItemPayload(int kind) const
{
    if (m_items.size() != 1 || m_items.front()->kind() != kind)
        return nullptr;
    return m_items.front()->payload();
}

MExpression* MMathList::singleExpression() const
{
    return static_cast<MExpression*>(soleItemPayload(MathExpression));
}

MEquation* MMathList::singleEquation() const
{
    return static_cast<MEquation*>(soleItemPayload(MathEquation));
}

MInequality* MMathList::singleInequality() const
{
    return static_cast<MInequality*>(soleItemPayload(MathInequality));
}

MCompoundInequality* MMathList::singleCompoundInequality() const
{
    return static_cast<MCompoundInequality*>(soleItemPayload(MathCompoundInequality));
}

MShape* MMathList::singleShape() const
{
    return static_cast<MShape*>(soleItemPayload(MathShape));
}

MApproximation* MMathList::singleApproximation() const
{
    return static_cast<MApproximation*>(soleItemPayload(MathApproximation));
}

bool MMathList::equals(const MMathList& other) const
{
    if (m_items.size() != other.m_items.size())
        return false;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (*m_items[i] != *other.m_items[i])
            return false;
    }
    return true;
}

// --- Lines ---------------------------------------------------------------------------------

MVerticalList* MMathList::soleVerticalList() const
{
    return static_cast<MVerticalList*>(soleItemPayload(MathVerticalList));
}

// A vertical list beside other items is not split up: the whole run then counts as one line.
int MMathList::lineCount() const
{
    if (m_items.empty())
        return 0;
    if (const MVerticalList* lines = soleVerticalList())
        return lines->lineCount();
    return 1;
}

MMathList* MMathList::lineAt(int index)
{
    MVerticalList* lines = soleVerticalList();
    if (!lines) {
        auto created = std::make_unique<MVerticalList>();
        if (!m_items.empty()) {
            // The run's items move to line 0 as they are.
            auto firstLine = std::make_unique<MMathList>();
            firstLine->m_items = std::move(m_items);
            m_items.clear();
            created->appendOwnedLine(std::move(firstLine));
        }
        lines = created.get();
        m_items.push_back(std::make_unique<MMathObject>(created.release()));
    }
    m_layoutValid = false;
    return lines->lineAt(index, true);
}

void MMathList::appendLine(const MMathList& line)
{
    lineAt(lineCount())->appendCopies(line);
}

void MMathList::appendToLine(int index, const MMathList& items)
{
    lineAt(index)->appendCopies(items);
}

void MMathList::appendToLastLine(const MMathList& items)
{
    appendToLine(std::max(lineCount() - 1, 0), items);
}

void MMathList::appendItemToLine(int index, const MMathObject& item)
{
    lineAt(index)->append(item);
}

// --- Queries -------------------------------------------------------------------------------

bool MMathList::isTextual(int allowVerticalList) const
{
    for (const auto& item : m_items) {
        // A vertical list passes only if allowed and alone, and its own isTextual() must still
        // agree.
        if (item->kind() == MathVerticalList && (!allowVerticalList || m_items.size() > 1))
            return false;
        if (!item->isTextual())
            return false;
    }
    return true;
}

bool MMathList::containsMath() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const auto& item) { return item->containsMath(); });
}

bool MMathList::containsFigure() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const auto& item) { return item->containsFigure(); });
}

bool MMathList::containsCode(int code) const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [code](const auto& item) { return item->containsCode(code); });
}

bool MMathList::hasError() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const auto& item) { return item->isInvalid(); });
}

bool MMathList::maxNumericValue(double& out) const
{
    if (m_items.empty())
        return false;
    // The flag, not the 0, starts the comparison, so -5 and -2 give -2. One item without a number
    // fails the whole query and leaves out untouched.
    double largest = 0.0;
    bool first = true;
    for (const auto& item : m_items) {
        double value = 0.0;
        if (!item->maxNumericValue(value))
            return false;
        if (first || value > largest)
            largest = value;
        first = false;
    }
    out = largest;
    return true;
}

uint32_t MMathList::hash() const
{
    // Unsigned arithmetic wraps, and the order matters: item hashes 5 then 7 give 7 - 15 =
    // 4294967288, and 7 then 5 give 5 - 21 = 4294967280. An empty list gives 0.
    uint32_t result = 0;
    for (const auto& item : m_items)
        result = uint32_t(item->hash()) - kHashFold * result;
    return result;
}

// --- Style ---------------------------------------------------------------------------------

void MMathList::markAsAnswer()
{
    for (auto& item : m_items)
        item->markAsAnswer();
    m_layoutValid = false;
}

void MMathList::setItalic(int italic)
{
    for (auto& item : m_items)
        item->setItalic(italic);
    m_layoutValid = false;
}

void MMathList::setFontSize(int size)
{
    for (auto& item : m_items)
        item->setFontSize(size);
    m_layoutValid = false;
}

void MMathList::setFontWeight(int weight)
{
    for (auto& item : m_items)
        item->setFontWeight(weight);
    m_layoutValid = false;
}

// Unlike italic, size and weight, underline and colour leave the cached extent in force.
void MMathList::setUnderline(int underline)
{
    for (auto& item : m_items)
        item->setUnderline(underline);
}

void MMathList::setColor(int color)
{
    for (auto& item : m_items)
        item->setColor(color);
}

void MMathList::clearFormatting()
{
    for (auto& item : m_items) {
        item->setFontSize(0);
        item->setColor(0);
        item->setFontWeight(MMathObject::kNormalWeight);
        item->setItalic(0);
        item->setUnderline(0);
    }
    m_layoutValid = false;
}

void MMathList::invalidateLayout(int deep)
{
    m_layoutValid = false;
    if (!deep)
        return;
    for (auto& item : m_items)
        item->invalidateLayout();
}

void MMathList::applyOperation(int command, MSimplifyOptions* options)
{
    // Expressions, equations and inequalities are changed in place; other kinds, vertical lists
    // among them, are passed over, so lines inside one are not reached.
    for (auto& item : m_items) {
        switch (item->kind()) {
        case MathExpression:
            if (MExpression* expression = item->mutableExpressionPayload())
                expression->simplify(command, options);
            break;
        case MathEquation:
            if (auto* equation = static_cast<MEquation*>(item->payload()))
                equation->applyOperation(command, options);
            break;
        case MathInequality:
            if (auto* inequality = static_cast<MInequality*>(item->payload()))
                inequality->applyOperation(command, options);
            break;
        default:
            break;
        }
    }
    m_layoutValid = false;
}

// --- Archive -------------------------------------------------------------------------------

// Layout: int32 schema (1); count (count form); one tagged MMathObject per
// item, in order.
void MMathList::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeCount(uint32_t(m_items.size()));
        for (const auto& item : m_items)
            ar.writeObject(item.get());
        return;
    }

    const int32_t schema = ar.readInt();
    if (schema > kSchema)
        throwFutureVersion();
    const qint64 countOffset = ar.position();
    const uint32_t count = ar.readCount();
    ar.trace(MArchiveEvent::Count, countOffset, 0, count);
    // Must come before reserve(): a count of 1000 stands for at least 2000 bytes, and a damaged
    // count should not set the size of the allocation.
    ar.requireCount(count, kMinItemReferenceBytes);
    // Read into a fresh list, so that a failed load leaves the run as it was.
    ItemList loaded;
    loaded.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<MMathObject> item(readOwnedObject<MMathObject>(ar));
        // Null references are skipped, so the list can be shorter than the count.
        if (item)
            loaded.push_back(std::move(item));
    }
    m_items = std::move(loaded);
    m_layoutValid = false;
}

CArchive& archiveMathList(CArchive& ar, MMathList& list)
{
    list.serialize(ar);
    return ar;
}
