#pragma once

#include "math/expression/MExpression.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// What a piecewise set learns about each piece it draws, kept by the
// piece's exact tree image (treeimage::memoKey). The pieces come
// from a few kinds with small integer constants, so a set meets the same
// pieces question after question and wrong choice after wrong choice;
// finding a piece's asymptotes, its simplified copy for comparisons and
// whether it shows on a stretch cost far more than looking them up. Every
// fact is a function of the tree alone (and of the stretch for a fit), and
// no fact draws a random number, so keeping them changes nothing a set
// makes.
//
// Copying the cache gives an empty one, so that a set's copy for another
// thread shares nothing.
class MPieceFactsCache {
public:
    // Pieces kept at most before the cache starts again; a set meets a few
    // hundred.
    static constexpr size_t kMaxPieces = 2048;

    // Where a fit is tested: the stretch's ends and the lone point a piece
    // over the whole line leaves to another.
    struct Stretch
    {
        double low = 0.0;
        double high = 0.0;
        double point = 0.0;
        bool operator==(const Stretch& other) const = default;
    };

    MPieceFactsCache();
    MPieceFactsCache(const MPieceFactsCache&);
    MPieceFactsCache& operator=(const MPieceFactsCache&);
    ~MPieceFactsCache();

    // `find(piece)`, made once for each tree.
    std::vector<double> asymptotesOf(const MExpression& piece,
                                     const std::function<std::vector<double>(const MExpression&)>& find);
    // a == b, through simplified copies made once for each tree.
    bool equal(const MExpression& a, const MExpression& b);
    // `test()`, made once for each tree and stretch.
    bool fits(const MExpression& piece, const Stretch& stretch, const std::function<bool()>& test);

    size_t pieceCount() const { return m_facts.size(); }

private:
    struct Fit
    {
        Stretch stretch;
        bool fits = false;
    };
    struct Facts
    {
        std::optional<std::vector<double>> asymptotes;
        std::shared_ptr<const MExpression> comparisonCopy;
        std::vector<Fit> fits;
    };

    // The facts of the piece's tree, empty at the first meeting; null for a
    // tree without an exact image, whose facts are then made every time.
    Facts* factsOf(const MExpression& piece);
    std::shared_ptr<const MExpression> comparisonCopyOf(const MExpression& piece);

    std::unordered_map<std::string, Facts> m_facts;
    std::string m_keyBuffer;
};
