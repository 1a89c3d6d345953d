/*
 * Keeps what has been worked out about a piece under the exact image of its tree and fills each
 * fact at its first request. factsOf is the way into the map: the other lookups ask it for a
 * record, and when it gives none they compute the result and keep nothing. A record's pointer
 * holds only until the map is emptied, so callers must not carry it past a step that may add
 * another piece.
 */
#include "questiontypes/functions/MPieceFactsCache.h"

#include "math/expression/TreeImage.h"

MPieceFactsCache::MPieceFactsCache() = default;

MPieceFactsCache::MPieceFactsCache(const MPieceFactsCache&) { }

MPieceFactsCache& MPieceFactsCache::operator=(const MPieceFactsCache& other)
{
    if (&other != this)
        m_facts.clear();
    return *this;
}

MPieceFactsCache::~MPieceFactsCache() = default;

MPieceFactsCache::Facts* MPieceFactsCache::factsOf(const MExpression& piece)
{
    const std::optional<std::string_view> key = treeimage::memoKey(piece, 0, m_keyBuffer);
    if (!key)
        return nullptr;
    if (const auto found = m_facts.find(std::string(*key)); found != m_facts.end())
        return &found->second;
    // Only a tree not yet kept can empty the map: with 2048 held, the next new one clears them all
    // and becomes the first entry.
    if (m_facts.size() >= kMaxPieces)
        m_facts.clear();
    return &m_facts.emplace(std::string(*key), Facts()).first->second;
}

std::vector<double> MPieceFactsCache::asymptotesOf(const MExpression& piece,
                                                   const std::function<std::vector<double>(const MExpression&)>& find)
{
    Facts* facts = factsOf(piece);
    if (!facts)
        return find(piece);
    // The record stays in use while `find` runs, so `find` must not come back to this cache.
    if (!facts->asymptotes)
        facts->asymptotes = find(piece);
    return *facts->asymptotes;
}

std::shared_ptr<const MExpression> MPieceFactsCache::comparisonCopyOf(const MExpression& piece)
{
    Facts* facts = factsOf(piece);
    if (!facts)
        return MExpression::sharedComparisonCopy(piece);
    if (!facts->comparisonCopy)
        facts->comparisonCopy = MExpression::sharedComparisonCopy(piece);
    return facts->comparisonCopy;
}

bool MPieceFactsCache::equal(const MExpression& a, const MExpression& b)
{
    // Held here: the cache may start again between the two copies.
    std::shared_ptr<const MExpression> copyOfA;
    std::shared_ptr<const MExpression> copyOfB;
    return MExpression::equalWithCopies(
        a, b,
        [&]() -> const MExpression& {
            copyOfA = comparisonCopyOf(a);
            return *copyOfA;
        },
        [&]() -> const MExpression& {
            copyOfB = comparisonCopyOf(b);
            return *copyOfB;
        });
}

bool MPieceFactsCache::fits(const MExpression& piece, const Stretch& stretch, const std::function<bool()>& test)
{
    // This pointer ends with the lookup, before the test runs. Stretches match only when all three
    // numbers are exactly equal.
    if (const Facts* facts = factsOf(piece)) {
        for (const Fit& fit : facts->fits) {
            if (fit.stretch == stretch)
                return fit.fits;
        }
    }
    // The test may meet other pieces and start the cache again: the piece's
    // facts are looked up afresh to keep its result.
    const bool result = test();
    if (Facts* facts = factsOf(piece))
        facts->fits.push_back(Fit{stretch, result});
    return result;
}
