#include "math/values/MVariableList.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/expression/MExpression.h"
#include "math/values/MNumber.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <optional>

namespace {

constexpr int64_t kExponentMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kExponentMax = std::numeric_limits<int32_t>::max();

// Exponent hash factors: 2 x exponent + this.
constexpr uint32_t kHashOffset = 51;

// The smallest stored entry: schema, symbol, exponent and subscript flag in
// the current record; symbol and exponent in the oldest.
constexpr qint64 kMinEntryBytes = 4 + 1 + 4 + 4;
constexpr qint64 kMinOldEntryBytes = 1 + 4;
constexpr int32_t kOldestSchema = 1;

// Where each variable of a list first occurs. Entries without a subscript
// are found by symbol at once; entries with one by comparing subscripts
// among those of the same symbol. Keeps merging and comparing linear in the
// common case however long a loaded list is.
class VariableIndex
{
public:
    explicit VariableIndex(const MVariableEntries& entries) : m_entries(entries) {}
    // The index of every variable's first entry. Made in place: the places
    // of symbols not indexed are never set, so the index is not copied.
    struct FirstEntries
    {
    };
    VariableIndex(const MVariableEntries& entries, FirstEntries) : m_entries(entries)
    {
        for (int i = 0; i < int(entries.size()); ++i) {
            if (find(entries[size_t(i)]) < 0)
                add(i);
        }
    }
    VariableIndex(const VariableIndex&) = delete;
    VariableIndex& operator=(const VariableIndex&) = delete;

    // The indexed entry of the same variable, or -1.
    int find(const MVariablePower& entry) const
    {
        if (!entry.subscript()) {
            const uint8_t symbol = uint8_t(entry.symbol());
            return m_hasBare.test(symbol) ? m_bare[symbol] : -1;
        }
        for (int i : m_subscripted) {
            if (m_entries[size_t(i)].sameVariable(entry))
                return i;
        }
        return -1;
    }

    // Indexes an entry whose variable is not indexed yet.
    void add(int i)
    {
        const MVariablePower& entry = m_entries[size_t(i)];
        if (!entry.subscript()) {
            const uint8_t symbol = uint8_t(entry.symbol());
            m_bare[symbol] = i;
            m_hasBare.set(symbol);
        } else {
            m_subscripted.push_back(i);
        }
    }

private:
    const MVariableEntries& m_entries;
    // An index is made for every merge and comparison of a list, which
    // nearly always holds a few entries: the symbols indexed are marked in
    // a bit set, and only their places are ever read.
    std::bitset<256> m_hasBare;
    std::array<int, 256> m_bare;
    std::vector<int> m_subscripted;
};

} // namespace

MVariableList::MVariableList(MVariableList&& other) noexcept
    : MPrintable(other), m_entries(std::move(other.m_entries)), m_normalized(other.m_normalized)
{
    other.m_entries.clear();
    other.m_normalized = true;
}

MVariableList& MVariableList::operator=(const MVariableList& other)
{
    if (this != &other) {
        m_entries = other.m_entries;
        m_normalized = other.m_normalized;
    }
    return *this;
}

MVariableList& MVariableList::operator=(MVariableList&& other) noexcept
{
    if (this != &other) {
        m_entries = std::move(other.m_entries);
        m_normalized = other.m_normalized;
        other.m_entries.clear();
        other.m_normalized = true;
    }
    return *this;
}

// --- Storage -----------------------------------------------------------------------------

void MVariableList::grow(int n)
{
    if (n > 0)
        m_entries.reserve(m_entries.capacity() + size_t(n));
}

void MVariableList::reserve(int n)
{
    if (n > 0)
        m_entries.reserve(size_t(n));
}

void MVariableList::append(const MVariablePower& entry)
{
    m_entries.push_back(entry);
    m_normalized = false;
}

void MVariableList::append(MVariablePower&& entry)
{
    m_entries.push_back(std::move(entry));
    m_normalized = false;
}

void MVariableList::clear()
{
    m_entries.clear();
    m_normalized = true;
}

MVariablePower MVariableList::entryAt(int index) const
{
    if (index < 0 || index >= count())
        return MVariablePower();
    return m_entries[size_t(index)];
}

int MVariableList::findSameVariable(const MVariablePower& entry) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_entries[size_t(i)].sameVariable(entry))
            return i;
    }
    return -1;
}

// --- Normal form -----------------------------------------------------------------------------

bool MVariableList::normalize(int command)
{
    if (m_normalized)
        return true;
    return mergeEntries(command);
}

bool MVariableList::mergeEntries(int command)
{
    // Copies of one unnormalised list (the candidates of the simplest form,
    // comparison copies) each simplify the same subscripts; with subscripts
    // nested in subscripts that doubled the work per level. The pass memo
    // gives every copy after the first the remembered result.
    for (MVariablePower& entry : m_entries) {
        MMathObject* subscript = entry.subscript();
        if (MExpression* expression = subscript ? subscript->mutableExpressionPayload() : nullptr)
            expression->simplifyRemembered(command);
    }

    // Each later entry of a variable adds its exponent to the earliest one,
    // which keeps its place; zero exponents drop out. A list is merged at
    // nearly every step of the engine and is nearly always short: its sums
    // and kept places then live on the stack.
    constexpr size_t kShortList = 16;
    const size_t n = m_entries.size();
    std::array<int64_t, kShortList> shortSums{};
    std::array<int, kShortList> shortKept{};
    std::vector<int64_t> longSums;
    std::vector<int> longKept;
    if (n > kShortList) {
        longSums.assign(n, 0);
        longKept.resize(n);
    }
    int64_t* sums = n > kShortList ? longSums.data() : shortSums.data();
    int* kept = n > kShortList ? longKept.data() : shortKept.data();
    int keptCount = 0;
    VariableIndex index(m_entries);
    for (int i = 0; i < count(); ++i) {
        const MVariablePower& entry = m_entries[size_t(i)];
        if (entry.exponent() == 0)
            continue;
        const int first = index.find(entry);
        if (first >= 0) {
            sums[first] += entry.exponent();
        } else {
            index.add(i);
            sums[i] = entry.exponent();
            kept[keptCount++] = i;
        }
    }
    for (int k = 0; k < keptCount; ++k) {
        if (!fitsExponent(sums[kept[k]])) {
            m_normalized = false;
            return false;
        }
    }

    // The kept entries move down in place, in their order: every place below
    // the one written next holds a kept entry already written or one that
    // merged into an earlier entry.
    size_t written = 0;
    for (int k = 0; k < keptCount; ++k) {
        const int i = kept[k];
        if (sums[i] == 0)
            continue;
        if (size_t(i) != written)
            m_entries[written] = std::move(m_entries[size_t(i)]);
        m_entries[written].setExponent(int32_t(sums[i]));
        ++written;
    }
    m_entries.erase(m_entries.begin() + written, m_entries.end());
    m_normalized = true;
    return true;
}

// --- Algebra ------------------------------------------------------------------------------

bool MVariableList::multiplyBy(const MVariableList& other)
{
    if (count() == 1 && other.count() == 1 && m_entries.front().sameVariable(other.m_entries.front())) {
        const int64_t sum = int64_t(m_entries.front().exponent()) + other.m_entries.front().exponent();
        if (!fitsExponent(sum))
            return false;
        if (sum == 0)
            m_entries.clear();
        else
            m_entries.front().setExponent(int32_t(sum));
        m_normalized = true;
        return true;
    }

    MVariableList product(*this);
    product.m_entries.reserve(m_entries.size() + other.m_entries.size());
    product.m_entries.append(other.m_entries.begin(), other.m_entries.end());
    if (!product.mergeEntries(kNormalizeCommand))
        return false;
    *this = std::move(product);
    return true;
}

MVariableList& MVariableList::operator*=(const MVariableList& other)
{
    multiplyBy(other);
    return *this;
}

namespace {

// Lists up to this long are matched entry by entry: cheaper than filling an
// index, and the common case (x, 3xy^2) by far.
constexpr int kMaxDirectlyMatchedEntries = 8;

// Two normalised lists hold the same variables at the same exponents.
bool sameNormalizedProduct(const MVariableList& a, const MVariableList& b)
{
    if (a.count() != b.count())
        return false;
    // Copies of one list hold their letters in the same order. Plain
    // letters are distinct in a normalised list, so a letter met at the
    // same place is the one a search would find.
    bool sameOrder = true;
    for (size_t i = 0; i < a.entries().size() && sameOrder; ++i) {
        const MVariablePower& mine = a.entries()[i];
        const MVariablePower& theirs = b.entries()[i];
        sameOrder = !mine.subscript() && !theirs.subscript() && mine.symbol() == theirs.symbol()
                 && mine.exponent() == theirs.exponent();
    }
    if (sameOrder)
        return true;
    if (b.count() <= kMaxDirectlyMatchedEntries) {
        // Each entry against the first of b of the same variable, as the
        // index finds it.
        for (const MVariablePower& entry : a.entries()) {
            const auto match = std::find_if(b.entries().begin(), b.entries().end(),
                                            [&entry](const MVariablePower& other) { return other.sameVariable(entry); });
            if (match == b.entries().end() || match->exponent() != entry.exponent())
                return false;
        }
        return true;
    }
    const VariableIndex index(b.entries(), VariableIndex::FirstEntries{});
    for (const MVariablePower& entry : a.entries()) {
        const int match = index.find(entry);
        if (match < 0 || b.entries()[size_t(match)].exponent() != entry.exponent())
            return false;
    }
    return true;
}

} // namespace

bool MVariableList::operator==(const MVariableList& other) const
{
    if (m_normalized && other.m_normalized)
        return sameNormalizedProduct(*this, other);
    MVariableList a(*this);
    MVariableList b(other);
    a.normalize();
    b.normalize();
    return sameNormalizedProduct(a, b);
}

void MVariableList::uniteWith(const MVariableList& other)
{
    // A list united into another one term at a time (the variables of a
    // tree) meets mostly plain letters: those are looked up where they
    // stand, without copying the other list or indexing this one, which
    // grows with the tree. A plain letter's first entry is the one an
    // index of first entries finds.
    const auto subscripted = [](const MVariablePower& entry) { return entry.subscript() != nullptr; };
    if (&other != this && std::none_of(other.m_entries.begin(), other.m_entries.end(), subscripted)) {
        m_entries.reserve(m_entries.size() + other.m_entries.size());
        for (const MVariablePower& entry : other.m_entries) {
            const auto match = std::find_if(m_entries.begin(), m_entries.end(), [&entry](const MVariablePower& mine) {
                return !mine.subscript() && mine.symbol() == entry.symbol();
            });
            if (match != m_entries.end()) {
                match->setExponent(std::max(match->exponent(), entry.exponent()));
            } else {
                m_entries.push_back(entry);
                m_normalized = false;
            }
        }
        return;
    }

    // Only a list united with itself needs a copy to read from while it
    // grows.
    std::optional<MVariableEntries> ownCopy;
    if (&other == this)
        ownCopy.emplace(other.m_entries);
    const MVariableEntries& others = ownCopy ? *ownCopy : other.m_entries;
    VariableIndex index(m_entries, VariableIndex::FirstEntries{});
    m_entries.reserve(m_entries.size() + others.size());
    for (const MVariablePower& entry : others) {
        const int match = index.find(entry);
        if (match >= 0) {
            MVariablePower& mine = m_entries[size_t(match)];
            mine.setExponent(std::max(mine.exponent(), entry.exponent()));
        } else {
            m_entries.push_back(entry);
            index.add(count() - 1);
            m_normalized = false;
        }
    }
}

bool MVariableList::cancelCommon(MVariableList& other)
{
    const bool mine = normalize();
    const bool theirs = other.normalize();
    if (!mine || !theirs)
        return false;
    if (isEmpty() || other.isEmpty())
        return true;

    // Each variable occurs at most once in a normalised list, so each pair
    // meets once and the new exponents can be worked out before any is set.
    std::vector<int32_t> ours(m_entries.size());
    std::vector<int32_t> others(other.m_entries.size());
    for (size_t i = 0; i < ours.size(); ++i)
        ours[i] = m_entries[i].exponent();
    for (size_t j = 0; j < others.size(); ++j)
        others[j] = other.m_entries[j].exponent();

    const VariableIndex index(other.m_entries, VariableIndex::FirstEntries{});
    bool zeroHere = false;
    bool zeroThere = false;
    for (size_t i = 0; i < ours.size(); ++i) {
        const int j = index.find(m_entries[i]);
        if (j < 0)
            continue;
        const int64_t a = ours[i];
        const int64_t b = others[size_t(j)];
        if (!fitsExponent(b - a) || !fitsExponent(a - b))
            return false;
        if (a < b) {
            others[size_t(j)] = int32_t(b - a);
            ours[i] = 0;
            zeroHere = true;
        } else if (b < a) {
            ours[i] = int32_t(a - b);
            others[size_t(j)] = 0;
            zeroThere = true;
        } else {
            ours[i] = 0;
            others[size_t(j)] = 0;
            zeroHere = zeroThere = true;
        }
    }

    for (size_t i = 0; i < ours.size(); ++i)
        m_entries[i].setExponent(ours[i]);
    for (size_t j = 0; j < others.size(); ++j)
        other.m_entries[j].setExponent(others[j]);
    // Dropping zeros from a list without repeated variables cannot fail.
    if (zeroHere) {
        m_normalized = false;
        normalize();
    }
    if (zeroThere) {
        other.m_normalized = false;
        other.normalize();
    }
    return true;
}

int MVariableList::timesDivisibleBy(const MVariableList& divisor, int limit) const
{
    if (!m_normalized || !divisor.m_normalized)
        return -1;
    for (const MVariablePower& power : divisor.m_entries) {
        if (power.exponent() <= 0)
            return -1;
    }
    int times = std::max(limit, 0);
    for (const MVariablePower& power : divisor.m_entries) {
        const int i = findSameVariable(power);
        if (i < 0)
            return 0;
        // Both exponents positive: no difference of them leaves 32 bits.
        const int32_t exponent = m_entries[size_t(i)].exponent();
        if (exponent < power.exponent())
            return 0;
        times = std::min(times, int(exponent / power.exponent()));
    }
    return times;
}

void MVariableList::divideByPower(const MVariableList& divisor, int times)
{
    if (times <= 0)
        return;
    bool emptied = false;
    for (const MVariablePower& power : divisor.m_entries) {
        MVariablePower& mine = m_entries[size_t(findSameVariable(power))];
        const int32_t rest = int32_t(int64_t(mine.exponent()) - int64_t(times) * power.exponent());
        mine.setExponent(rest);
        emptied = emptied || rest == 0;
    }
    // An emptied variable drops out as the last single step drops it.
    if (emptied) {
        m_normalized = false;
        normalize();
    }
}

bool MVariableList::exactRoot(int n, MVariableList& out) const
{
    out.clear();
    MVariableList copy(*this);
    if (n == 0 || !copy.normalize())
        return false;
    for (const MVariablePower& entry : copy.m_entries) {
        const int64_t exponent = entry.exponent();
        if (exponent % n != 0 || !fitsExponent(exponent / n))
            return false;
        MVariablePower root(entry);
        root.setExponent(int32_t(exponent / n));
        out.append(std::move(root));
    }
    return true;
}

bool MVariableList::rootComplement(int n, MVariableList& out) const
{
    MVariableList copy(*this);
    if (n < 1 || !copy.normalize())
        return false;
    for (MVariablePower& entry : copy.m_entries) {
        const int64_t complement = int64_t(n) - entry.exponent() % n;
        if (!fitsExponent(complement))
            return false;
        entry.setExponent(int32_t(complement));
    }
    copy.m_normalized = false;
    copy.normalize();
    out = std::move(copy);
    return true;
}

bool MVariableList::setExponent(const MVariablePower& entry)
{
    normalize();
    const int match = findSameVariable(entry);
    if (match >= 0) {
        if (entry.exponent() != 0)
            m_entries[size_t(match)].setExponent(entry.exponent());
        else
            m_entries.erase(m_entries.begin() + match);
        return true;
    }
    if (entry.exponent() == 0)
        return false;
    append(entry);
    return true;
}

bool MVariableList::setExponent(char symbol, int32_t exponent)
{
    return setExponent(MVariablePower(symbol, exponent));
}

int32_t MVariableList::exponentOf(MVariablePower& entry)
{
    normalize();
    const int match = findSameVariable(entry);
    const int32_t exponent = match >= 0 ? m_entries[size_t(match)].exponent() : 0;
    entry.setExponent(exponent);
    return exponent;
}

bool MVariableList::removeSymbol(char symbol)
{
    const auto removed = std::remove_if(m_entries.begin(), m_entries.end(),
                                        [symbol](const MVariablePower& entry) { return entry.isBare(symbol); });
    if (removed == m_entries.end())
        return false;
    m_entries.erase(removed, m_entries.end());
    return true;
}

// --- Queries --------------------------------------------------------------------------------

int MVariableList::variableCount(int skipE, int skipPi) const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [=](const MVariablePower& entry) {
        return !(skipE && entry.isBare(kEulerSymbol)) && !(skipPi && entry.isBare(SymbolCodePi));
    }));
}

int MVariableList::degree(int skipE) const
{
    int64_t sum = 0;
    for (const MVariablePower& entry : m_entries) {
        if (!(skipE && entry.isBare(kEulerSymbol)))
            sum += entry.exponent();
    }
    return int(std::clamp(sum, kExponentMin, kExponentMax));
}

QByteArray MVariableList::symbolCodes(int skipE, int skipPi)
{
    normalize();
    QByteArray codes;
    for (const MVariablePower& entry : m_entries) {
        if (!(skipE && entry.isBare(kEulerSymbol)) && !(skipPi && entry.isBare(SymbolCodePi)))
            codes.append(entry.symbol());
    }
    return codes;
}

bool MVariableList::containsSymbol(char symbol) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [symbol](const MVariablePower& entry) { return entry.isBare(symbol); });
}

bool MVariableList::isSingle(char symbol, int32_t exponent) const
{
    return count() == 1 && m_entries.front().symbol() == symbol && m_entries.front().exponent() == exponent;
}

bool MVariableList::hasSubscripts() const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const MVariablePower& entry) { return entry.subscript() != nullptr; });
}

bool MVariableList::hasUndefinedSubscript() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const MVariablePower& entry) {
        const MExpression* expression = entry.subscript() ? entry.subscript()->expressionPayload() : nullptr;
        return expression && !expression->isValid();
    });
}

bool MVariableList::allExponentsOne() const
{
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [](const MVariablePower& entry) { return entry.isPlain(); });
}

bool MVariableList::allExponentsEven() const
{
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [](const MVariablePower& entry) { return entry.exponent() % 2 == 0; });
}

bool MVariableList::hasExponentAtLeast(int n)
{
    normalize();
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [n](const MVariablePower& entry) { return entry.exponent() >= n; });
}

MVariablePower MVariableList::firstVariable(int skipE) const
{
    const MVariablePower* best = nullptr;
    for (const MVariablePower& entry : m_entries) {
        if (entry.exponent() <= 0 || (skipE && entry.isBare(kEulerSymbol)))
            continue;
        if (!best || entry.exponent() > best->exponent())
            best = &entry;
    }
    return best ? *best : MVariablePower();
}

bool MVariableList::subscriptContainsCode(int code) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [code](const MVariablePower& entry) { return entry.subscriptContainsCode(code); });
}

bool MVariableList::subscriptHasLimitSumOrIntegral() const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const MVariablePower& entry) { return entry.subscriptHasLimitSumOrIntegral(); });
}

uint32_t MVariableList::hash() const
{
    uint32_t product = 1;
    for (const MVariablePower& entry : m_entries)
        product *= 2u * uint32_t(entry.exponent()) + kHashOffset;
    return product;
}

std::vector<MVariablePower> MVariableList::entriesArray(int skipE, int skipPi, int skipZero) const
{
    std::vector<MVariablePower> copies;
    for (const MVariablePower& entry : m_entries) {
        if ((skipE && entry.isBare(kEulerSymbol)) || (skipPi && entry.isBare(SymbolCodePi))
            || (skipZero && entry.exponent() == 0))
            continue;
        copies.push_back(entry);
    }
    return copies;
}

int MVariableList::digitCount() const
{
    int most = 0;
    for (const MVariablePower& entry : m_entries) {
        if (entry.exponent() != 1)
            most = std::max(most, integerDigitCount(entry.exponent()));
        if (const MMathObject* subscript = entry.subscript()) {
            for (const MPrintable* child : subscript->children())
                most = std::max(most, child->maxDigitCount());
        }
    }
    return most;
}

int MVariableList::subscriptDecimalPlaces() const
{
    int most = 0;
    for (const MVariablePower& entry : m_entries) {
        if (const MMathObject* subscript = entry.subscript()) {
            for (const MPrintable* child : subscript->children())
                most = std::max(most, child->maxDecimalPlaces());
        }
    }
    return most;
}

// --- MPrintable -------------------------------------------------------------------------------

bool MVariableList::supportsMarkup(int format) const
{
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [format](const MVariablePower& entry) { return entry.supportsMarkup(format); });
}

QList<MPrintable*> MVariableList::children() const
{
    QList<MPrintable*> all;
    for (const MVariablePower& entry : m_entries) {
        if (const MMathObject* subscript = entry.subscript())
            all += subscript->children();
    }
    return all;
}

// --- Archive ------------------------------------------------------------------------------------

// int marker (-100), int schema (2), int count, then count entry records.
// The oldest record (schema 1) is an int count followed by a byte symbol
// and a long exponent per entry.
CArchive& operator<<(CArchive& ar, const MVariableList& list)
{
    ar.writeInt(MVariableList::kRecordMarker);
    ar.writeInt(MVariableList::kSchema);
    ar.writeInt(list.count());
    for (const MVariablePower& entry : list.m_entries)
        ar << entry;
    return ar;
}

CArchive& operator>>(CArchive& ar, MVariableList& list)
{
    list.clear();
    int32_t schema = kOldestSchema;
    int32_t count = ar.readInt();
    if (count == MVariableList::kRecordMarker) {
        schema = ar.readInt();
        if (schema > MVariableList::kSchema)
            throwFutureVersion();
        count = ar.readInt();
    }
    if (count < 0)
        MArchiveEndOfData().raise();
    ar.requireCount(uint64_t(count), schema <= kOldestSchema ? kMinOldEntryBytes : kMinEntryBytes);
    list.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        MVariablePower entry;
        if (schema <= kOldestSchema) {
            entry.setSymbol(readSymbol(ar));
            entry.setExponent(ar.readLong());
        } else {
            ar >> entry;
        }
        list.append(std::move(entry));
    }
    return ar;
}
