#include "math/display/MSolutionSet.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// Hash of all real numbers, of an empty list, and the factor that marks an
// exclusion list.
constexpr uint32_t kAllRealsHash = 314159u;
constexpr uint32_t kEmptyListHash = 99u;
constexpr uint32_t kHashFoldFactor = 3u;
constexpr int32_t kExclusionHashFactor = -3;

// Numeric solutions are sorted by their value in thousandths.
constexpr double kSortKeyScale = 1000.0;

} // namespace

// --- Construction -----------------------------------------------------------------------

MSolutionSet::MSolutionSet() : m_message(kDefaultMessage) {}

MSolutionSet::MSolutionSet(const MSolutionSet& other)
    : MPrintable(other),
      m_layoutCached(other.m_layoutCached),
      m_cachedExtent(other.m_cachedExtent),
      m_kind(other.m_kind),
      m_countMultiplicity(other.m_countMultiplicity),
      m_message(other.m_message)
{
    copyNodesFrom(other);
}

MSolutionSet::~MSolutionSet()
{
    deleteNodes();
}

MSolutionSet& MSolutionSet::assign(const MSolutionSet& other)
{
    if (&other == this)
        return *this;
    deleteNodes();
    copyNodesFrom(other);
    m_kind = other.m_kind;
    m_countMultiplicity = other.m_countMultiplicity;
    m_message = other.m_message;
    if (other.m_solutions) {
        m_cachedExtent = other.m_cachedExtent;
        m_layoutCached = other.m_layoutCached;
    } else {
        dropLayout();
    }
    return *this;
}

void MSolutionSet::deleteNodes()
{
    while (m_solutions) {
        SolutionNode* next = m_solutions->next;
        delete m_solutions;
        m_solutions = next;
    }
    m_cursor = nullptr;
}

void MSolutionSet::copyNodesFrom(const MSolutionSet& other)
{
    SolutionNode** tail = &m_solutions;
    while (*tail)
        tail = &(*tail)->next;
    for (const SolutionNode* node = other.m_solutions; node; node = node->next) {
        *tail = new SolutionNode{node->value, node->multiplicity, nullptr};
        tail = &(*tail)->next;
    }
}

MSolutionSet::SolutionNode* MSolutionSet::nodeAt(int index) const
{
    if (index < 0)
        return nullptr;
    SolutionNode* node = m_solutions;
    for (; node && index > 0; --index)
        node = node->next;
    return node;
}

MSolutionSet::SolutionNode* MSolutionSet::lastNode() const
{
    SolutionNode* node = m_solutions;
    while (node && node->next)
        node = node->next;
    return node;
}

bool MSolutionSet::isValidKind() const
{
    return m_kind == AllReals || m_kind == AllRealsExcept || m_kind == FiniteList;
}

// --- MPrintable -------------------------------------------------------------------------

QList<MPrintable*> MSolutionSet::children() const
{
    QList<MPrintable*> list;
    for (SolutionNode* node = m_solutions; node; node = node->next)
        list.append(&node->value);
    return list;
}

int MSolutionSet::maxDecimalPlaces() const
{
    int places = 0;
    for (const SolutionNode* node = m_solutions; node; node = node->next)
        places = std::max(places, node->value.maxDecimalPlaces());
    return places;
}

// --- Queries ----------------------------------------------------------------------------

int MSolutionSet::count() const
{
    int n = 0;
    for (const SolutionNode* node = m_solutions; node; node = node->next)
        ++n;
    return n;
}

bool MSolutionSet::solutionAt(int index, MExpression& out) const
{
    const SolutionNode* node = nodeAt(index);
    if (!node)
        return false;
    out = node->value;
    return true;
}

bool MSolutionSet::solutionAndMultiplicityAt(int index, MExpression& out, int& multiplicity) const
{
    const SolutionNode* node = nodeAt(index);
    if (!node)
        return false;
    out = node->value;
    multiplicity = node->multiplicity;
    return true;
}

bool MSolutionSet::containsListed(const MExpression& value) const
{
    for (SolutionNode* node = m_solutions; node; node = node->next) {
        if (node->value == value) {
            m_cursor = node;
            return true;
        }
    }
    return false;
}

bool MSolutionSet::contains(const MExpression& value) const
{
    switch (m_kind) {
    case FiniteList:
        return containsListed(value);
    case AllRealsExcept:
        return !containsListed(value);
    case AllReals:
        return true;
    default:
        return false;
    }
}

bool MSolutionSet::containsCode(int kindCode) const
{
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        if (node->value.containsKind(kindCode))
            return true;
    }
    return false;
}

bool MSolutionSet::hasError() const
{
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        if (!node->value.isValid())
            return true;
    }
    return false;
}

bool MSolutionSet::allIntegers() const
{
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        if (!node->value.isInteger())
            return false;
    }
    return true;
}

bool MSolutionSet::maxNumericValue(double& out) const
{
    if (!m_solutions)
        return false;
    double best = 0.0;
    bool first = true;
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        double value = 0.0;
        if (!node->value.largestNumber(value))
            return false;
        if (first || value > best)
            best = value;
        first = false;
    }
    out = best;
    return true;
}

bool MSolutionSet::equals(const MSolutionSet& other) const
{
    if (m_kind != other.m_kind || count() != other.count())
        return false;
    MSolutionSet remaining(other);
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        if (!remaining.containsListed(node->value) || remaining.m_cursor->multiplicity != node->multiplicity)
            return false;
        remaining.removeCurrent();
    }
    return true;
}

int MSolutionSet::hash() const
{
    if (m_kind == AllReals)
        return static_cast<int>(kAllRealsHash);

    // Unsigned throughout: the fold wraps around by design.
    uint32_t h = kEmptyListHash;
    if (m_solutions) {
        std::vector<int32_t> values;
        for (const SolutionNode* node = m_solutions; node; node = node->next) {
            uint32_t value = node->value.hashValue();
            if (m_countMultiplicity)
                value += static_cast<uint32_t>(node->multiplicity);
            values.push_back(static_cast<int32_t>(value));
        }
        std::sort(values.begin(), values.end(), std::greater<int32_t>());
        h = 0;
        for (const int32_t value : values)
            h = kHashFoldFactor * h + static_cast<uint32_t>(value);
    }

    switch (m_kind) {
    case FiniteList:
        return static_cast<int>(h);
    case AllRealsExcept:
        return static_cast<int>(h * static_cast<uint32_t>(kExclusionHashFactor));
    default:
        return 0;
    }
}

// --- Editing ----------------------------------------------------------------------------

int MSolutionSet::addSolution(const MExpression& value, int multiplicity)
{
    switch (m_kind) {
    case AllReals:
        return AddAllReals;
    case FiniteList:
        if (containsListed(value)) {
            if (m_countMultiplicity) {
                m_cursor->multiplicity += multiplicity;
                dropLayout(); // the drawn multiplicity changes
            }
            return AddNothing;
        }
        appendSolution(value, multiplicity);
        return AddAppended;
    case AllRealsExcept:
        if (containsListed(value)) {
            removeCurrent();
            if (!m_solutions)
                m_kind = AllReals;
        }
        return AddExclusion;
    default:
        return AddNothing;
    }
}

int MSolutionSet::appendSolution(const MExpression& value, int multiplicity)
{
    const bool wasEmpty = m_solutions == nullptr;
    auto* node = new SolutionNode{value, m_countMultiplicity ? multiplicity : UncountedMultiplicity, nullptr};
    if (SolutionNode* last = lastNode())
        last->next = node;
    else
        m_solutions = node;
    dropLayout();
    return wasEmpty ? 2 : 1;
}

bool MSolutionSet::removeValue(const MExpression& value)
{
    // The real numbers hold no value with an imaginary part: taking one
    // out of them leaves them as they are, so that an exclusion list (the
    // undefined points of 1/(x^2 + 1)) names real points only.
    if ((m_kind == AllReals || m_kind == AllRealsExcept) && value.hasImaginary())
        return true;
    switch (m_kind) {
    case AllReals:
        m_kind = AllRealsExcept;
        appendSolution(value, 1);
        return true;
    case AllRealsExcept:
        if (!containsListed(value))
            appendSolution(value, 1);
        return true;
    case FiniteList:
        return containsListed(value) && removeCurrent();
    default:
        return false;
    }
}

bool MSolutionSet::removeCurrent()
{
    if (!m_cursor)
        return false;
    for (SolutionNode** link = &m_solutions; *link; link = &(*link)->next) {
        if (*link == m_cursor) {
            SolutionNode* next = m_cursor->next;
            delete m_cursor;
            *link = next;
            m_cursor = next;
            dropLayout();
            return true;
        }
    }
    return false;
}

void MSolutionSet::removeAll()
{
    deleteNodes();
    dropLayout();
}

void MSolutionSet::clear()
{
    removeAll();
    m_kind = FiniteList;
}

bool MSolutionSet::setKind(int kind)
{
    if (kind != AllReals && kind != AllRealsExcept && kind != FiniteList)
        return false;
    m_kind = kind;
    if (kind == AllReals)
        deleteNodes();
    dropLayout();
    return true;
}

bool MSolutionSet::setCountMultiplicity(bool count)
{
    if (m_kind != FiniteList || m_solutions)
        return false;
    m_countMultiplicity = count ? 1 : 0;
    return true;
}

// --- Set algebra ------------------------------------------------------------------------

MSolutionSet MSolutionSet::unionWith(const MSolutionSet& other) const
{
    MSolutionSet result;
    if (m_kind == AllReals || other.m_kind == AllReals) {
        result.m_kind = AllReals;
        result.m_countMultiplicity = m_countMultiplicity && other.m_countMultiplicity;
        return result;
    }

    // From here on `a` is the exclusion list, when there is one.
    const bool swap = m_kind != AllRealsExcept && other.m_kind == AllRealsExcept;
    const MSolutionSet& a = swap ? other : *this;
    const MSolutionSet& b = swap ? *this : other;

    result.assign(a);
    if (a.m_kind == AllRealsExcept) {
        // An exclusion that b covers is no longer excluded.
        for (const SolutionNode* node = a.m_solutions; node; node = node->next) {
            if (b.contains(node->value))
                result.addSolution(node->value, 1);
        }
    } else if (a.m_kind == FiniteList && b.m_kind == FiniteList) {
        for (const SolutionNode* node = b.m_solutions; node; node = node->next)
            result.addSolution(node->value, node->multiplicity);
    }
    return result;
}

MSolutionSet MSolutionSet::difference(const MSolutionSet& other) const
{
    MSolutionSet result;
    if (other.m_kind == AllReals || other.m_kind == AllRealsExcept) {
        result.m_countMultiplicity = m_countMultiplicity && other.m_countMultiplicity;
        // Removing all reals except L leaves the members of L.
        if (other.m_kind == AllRealsExcept) {
            for (const SolutionNode* node = other.m_solutions; node; node = node->next) {
                if (!contains(node->value))
                    continue;
                int multiplicity = 1;
                if (m_kind == FiniteList && containsListed(node->value))
                    multiplicity = m_cursor->multiplicity;
                result.appendSolution(node->value, multiplicity);
            }
        }
        return result;
    }

    result.assign(*this);
    if (other.m_kind == FiniteList) {
        for (const SolutionNode* node = other.m_solutions; node; node = node->next) {
            if (result.contains(node->value))
                result.removeValue(node->value);
        }
    }
    return result;
}

void MSolutionSet::unite(const MSolutionSet& other)
{
    assign(unionWith(other));
}

void MSolutionSet::subtract(const MSolutionSet& other)
{
    assign(difference(other));
}

MSolutionSet MSolutionSet::intersection(const MSolutionSet& a, const MSolutionSet& b)
{
    return a.difference(a.difference(b));
}

// --- Random choices ---------------------------------------------------------------------

MSolutionSet MSolutionSet::randomSubset(int percent) const
{
    const int chance = std::clamp(percent, 0, 100);
    MSolutionSet result;
    result.m_kind = m_kind;
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        if (percentChance(chance))
            result.appendSolution(node->value, node->multiplicity);
    }
    if (result.m_kind == AllRealsExcept && !result.m_solutions)
        result.m_kind = AllReals;
    return result;
}

MSolutionSet MSolutionSet::randomSelection(int n) const
{
    const int c = count();
    if (n == c)
        return *this;
    MSolutionSet result;
    if (n < 0 || n > c)
        return result;
    std::vector<int> indices(c);
    std::iota(indices.begin(), indices.end(), 0);
    shuffleInts(indices.data(), c);
    for (int i = 0; i < n; ++i)
        result.appendSolution(nodeAt(indices[i])->value, UncountedMultiplicity);
    return result;
}

void MSolutionSet::randomlyRemove(int percent)
{
    int index = 0;
    while (SolutionNode* node = nodeAt(index)) {
        if (percentChance(percent)) {
            m_cursor = node;
            removeCurrent();
        } else {
            ++index;
        }
    }
}

// --- Rewriting every solution -----------------------------------------------------------

void MSolutionSet::applyOperation(int command, MSimplifyOptions* options)
{
    for (SolutionNode* node = m_solutions; node; node = node->next)
        node->value.simplify(command, options);
    dropLayout();
}

void MSolutionSet::applyToValid(int n)
{
    for (SolutionNode* node = m_solutions; node; node = node->next) {
        if (node->value.isWellFormed())
            node->value.roundToDecimal(n);
    }
    dropLayout();
}

void MSolutionSet::transformEach(int command, int spread, int chance, int nonNegative)
{
    for (SolutionNode* node = m_solutions; node; node = node->next) {
        if (!node->value.isWellFormed())
            continue;
        const MExpression original = node->value;
        node->value.perturbNumbers(spread, chance, nonNegative != 0, false);
        node->value.simplify(command);
        if (!node->value.isWellFormed())
            node->value = original;
    }
    dropLayout();
}

void MSolutionSet::shiftScale(const MExpression& p, const MExpression& q)
{
    for (SolutionNode* node = m_solutions; node; node = node->next)
        node->value = (node->value - q) / p;
    dropLayout();
}

void MSolutionSet::toMixedNumbers()
{
    // An improper quotient of integers becomes a mixed number, alone or as
    // the constant summand of a family such as 45/2 + 90n.
    const auto convert = [](MExpression& x) {
        if (x.kind() != ExpressionQuotient || !x.child(0)->isInteger() || !x.child(1)->isInteger())
            return false;
        double numerator = 0.0;
        double denominator = 0.0;
        if (!x.child(0)->evaluate(&numerator) || !x.child(1)->evaluate(&denominator))
            return false;
        if (std::abs(numerator) <= std::abs(denominator))
            return false;
        MExpression mixed;
        if (!x.toMixedNumber(mixed))
            return false;
        x = mixed;
        return true;
    };
    for (SolutionNode* node = m_solutions; node; node = node->next) {
        MExpression& x = node->value;
        if (x.kind() != ExpressionSum) {
            convert(x);
            continue;
        }
        bool changed = false;
        for (int i = 0; i < x.childCount(); ++i)
            changed = convert(*x.child(i)) || changed;
        if (changed)
            x.clearLayoutCache();
    }
    dropLayout();
}

void MSolutionSet::variableTermsLast(int letterCode)
{
    for (SolutionNode* node = m_solutions; node; node = node->next)
        node->value.variableTermsLast(letterCode);
    dropLayout();
}

bool MSolutionSet::orderTermsByDegree(int orderCode)
{
    dropLayout();
    for (SolutionNode* node = m_solutions; node; node = node->next) {
        if (!node->value.sortByDegree(orderCode))
            return false;
    }
    return true;
}

void MSolutionSet::invalidateLayout()
{
    for (SolutionNode* node = m_solutions; node; node = node->next)
        node->value.clearLayoutCache();
    dropLayout();
}

// --- Filters and order ------------------------------------------------------------------

void MSolutionSet::removeNonReal()
{
    if (m_kind != FiniteList)
        return;
    int index = 0;
    while (SolutionNode* node = nodeAt(index)) {
        if (node->value.hasImaginary()) {
            m_cursor = node;
            removeCurrent();
        } else {
            ++index;
        }
    }
}

void MSolutionSet::removeIrrational()
{
    if (m_kind != FiniteList)
        return;
    int index = 0;
    while (SolutionNode* node = nodeAt(index)) {
        if (!node->value.isRationalForm(1)) {
            m_cursor = node;
            removeCurrent();
        } else {
            ++index;
        }
    }
}

void MSolutionSet::sort()
{
    if (!m_solutions)
        return;

    struct SortEntry
    {
        bool numeric;
        int32_t key;
        SolutionNode* node;
    };
    std::vector<SortEntry> entries;
    for (SolutionNode* node = m_solutions; node; node = node->next) {
        double value = 0.0;
        if (node->value.evaluate(&value))
            entries.push_back({true, roundToInt(value * kSortKeyScale), node});
        else
            entries.push_back({false, static_cast<int32_t>(node->value.hashValue()), node});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.numeric != b.numeric)
            return a.numeric;
        return a.key < b.key;
    });

    // Relink the nodes themselves, so that each keeps its multiplicity.
    SolutionNode** tail = &m_solutions;
    for (const SortEntry& entry : entries) {
        *tail = entry.node;
        tail = &entry.node->next;
    }
    *tail = nullptr;
    m_cursor = nullptr;
    dropLayout();
}
