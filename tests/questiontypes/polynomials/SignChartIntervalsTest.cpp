#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "questiontypes/polynomials/SignChartIntervals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace signchartintervalstest {

using signchart::Piece;
using signchart::Point;

constexpr int kRelations[] = {RelationLess, RelationGreater, RelationAtMost, RelationAtLeast};

// The run as text: each bracketed list between its delimiters, single
// points in braces, the other items as their typed text.
std::string shown(const MMathList& list)
{
    std::string out;
    for (int i = 0; i < list.itemCount(); ++i) {
        const MMathObject* item = list.itemAt(i);
        const auto* vertical = item->payloadAs<MVerticalList>();
        if (!vertical) {
            out += item->typedText().c_str();
            continue;
        }
        const char* open = "?";
        const char* close = "?";
        switch (vertical->bracketStyle()) {
        case MVerticalList::Parentheses:
            open = "(", close = ")";
            break;
        case MVerticalList::SquareBrackets:
            open = "[", close = "]";
            break;
        case MVerticalList::SquareThenRound:
            open = "[", close = ")";
            break;
        case MVerticalList::RoundThenSquare:
            open = "(", close = "]";
            break;
        case MVerticalList::Braces:
            open = "{", close = "}";
            break;
        default:
            break;
        }
        EXPECT_EQ(vertical->lineCount(), 1);
        out += std::string(open) + vertical->typedText().c_str() + close;
    }
    return out;
}

// Zeros from integers with multiplicities; the denominator's listed apart.
struct Chart
{
    MSolutionSet values;
    MSolutionSet excluded;
};

Chart chart(const std::vector<std::pair<int, int>>& zeros, const std::vector<int>& denominator = {})
{
    Chart c;
    c.values.setCountMultiplicity(true);
    c.excluded.setCountMultiplicity(true);
    for (const auto& [value, multiplicity] : zeros)
        c.values.appendSolution(MExpression(value), multiplicity);
    for (int value : denominator)
        c.excluded.appendSolution(MExpression(value), 1);
    return c;
}

struct Case
{
    const char* what;
    std::vector<std::pair<int, int>> zeros;
    std::vector<int> denominator;
    int relation;
    bool holdsAtLeft;
    const char* expected;
};

// The worked examples and edge cases of the two inequality types.
const Case kCases[] = {
    // x^3 - x >= 0
    {"odd zeros, inclusive", {{-1, 1}, {0, 1}, {1, 1}}, {}, RelationAtLeast, false,
     "[[-1], [0]]∪[[1], [INFINITY])"},
    // (x + 2)(x - 1)^2 > 0
    {"double zero splits a strict interval", {{-2, 1}, {1, 2}}, {}, RelationGreater, false,
     "([-2], [1])∪([1], [INFINITY])"},
    // (x + 2)(x - 1)^2 <= 0
    {"double zero outside is a single point", {{-2, 1}, {1, 2}}, {}, RelationAtMost, true,
     "([-1 * INFINITY], [-2]]∪{[1]}"},
    // (x - 3)^2 against 0, each relation
    {"square, >", {{3, 2}}, {}, RelationGreater, true, "([-1 * INFINITY], [3])∪([3], [INFINITY])"},
    {"square, >=", {{3, 2}}, {}, RelationAtLeast, true, "([-1 * INFINITY], [INFINITY])"},
    {"square, <", {{3, 2}}, {}, RelationLess, false, "\u00D8"},
    {"square, <=", {{3, 2}}, {}, RelationAtMost, false, "{[3]}"},
    // A fourth power and a square, nowhere negative: only the two points.
    {"two even zeros, <=", {{-4, 4}, {2, 2}}, {}, RelationAtMost, false, "{[-4]}∪{[2]}"},
    {"two even zeros, <", {{-4, 4}, {2, 2}}, {}, RelationLess, false, "\u00D8"},
    // A triple zero changes the sign as a simple one does.
    {"triple zero", {{-1, 3}, {5, 1}}, {}, RelationAtMost, false, "[[-1], [5]]"},
    // (x - 1)/(x + 2) >= 0
    {"denominator zero closing", {{-2, 1}, {1, 1}}, {-2}, RelationAtLeast, true,
     "([-1 * INFINITY], [-2])∪[[1], [INFINITY])"},
    // (x - 1)/(x + 2)^2 <= 0
    {"even denominator zero splits an inclusive interval", {{-2, 2}, {1, 1}}, {-2}, RelationAtMost, true,
     "([-1 * INFINITY], [-2])∪([-2], [1]]"},
    // (x - 3)^2/(x + 1) > 0
    {"even numerator zero beside a denominator zero", {{-1, 1}, {3, 2}}, {-1}, RelationGreater, false,
     "([-1], [3])∪([3], [INFINITY])"},
    // 1/(x - 2)^2 <= 0: nowhere, and no point at the pole.
    {"even denominator zero outside is no point", {{2, 2}}, {2}, RelationAtMost, false, "\u00D8"},
    // (x + 1)/(x - 4) >= 0 read from the right: the pole opens the interval.
    {"denominator zero opening", {{-1, 1}, {4, 1}}, {4}, RelationAtLeast, true,
     "([-1 * INFINITY], [-1]]∪([4], [INFINITY])"},
};

class SignChartCaseTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(SignChartCaseTest, WritesTheSolutionSet)
{
    const Case& c = GetParam();
    Chart ch = chart(c.zeros, c.denominator);
    MMathList out;
    signchart::intervalNotation(out, ch.values, c.denominator.empty() ? nullptr : &ch.excluded, c.relation,
                                c.holdsAtLeft);
    EXPECT_EQ(shown(out), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Examples, SignChartCaseTest, ::testing::ValuesIn(kCases));

// --- every pattern against the sign of the expression itself -------------------------------

// The expression s·Π (x - i)^m_i over the critical values i = 0, 1, ...,
// the excluded ones in the denominator: whether the relation holds at x.
bool holds(const std::vector<Point>& points, int sign, int relation, double x)
{
    double value = sign;
    for (size_t i = 0; i < points.size(); ++i) {
        const double base = x - double(i);
        if (points[i].excluded && base == 0)
            return false; // outside the domain
        const double power = std::pow(base, points[i].multiplicity);
        value = points[i].excluded ? value / power : value * power;
    }
    switch (relation) {
    case RelationLess:
        return value < 0;
    case RelationGreater:
        return value > 0;
    case RelationAtMost:
        return value <= 0;
    default:
        return value >= 0;
    }
}

bool inPiece(const Piece& piece, double x)
{
    if (piece.singlePoint)
        return x == piece.lower;
    const bool aboveLower = piece.lower == Piece::kUnbounded || x > piece.lower
                            || (x == piece.lower && piece.lowerClosed);
    const bool belowUpper = piece.upper == Piece::kUnbounded || x < piece.upper
                            || (x == piece.upper && piece.upperClosed);
    return aboveLower && belowUpper;
}

TEST(SignChartPiecesTest, AgreeWithTheSignOfTheExpressionForEveryPattern)
{
    // Up to four critical values, multiplicities 1 to 4, each possibly a
    // zero of the denominator, both leading signs and every relation.
    int patterns = 0;
    for (int n = 0; n <= 4; ++n) {
        int combinations = 1;
        for (int i = 0; i < n; ++i)
            combinations *= 8;
        for (int code = 0; code < combinations; ++code) {
            std::vector<Point> points(static_cast<size_t>(n));
            int rest = code;
            for (Point& p : points) {
                p.multiplicity = 1 + rest % 4;
                p.excluded = (rest / 4) % 2 != 0;
                rest /= 8;
            }
            for (int sign : {1, -1}) {
                for (int relation : kRelations) {
                    ++patterns;
                    const bool atLeft = holds(points, sign, relation, -10);
                    const std::vector<Piece> pieces = signchart::solutionPieces(points, relation, atLeft);
                    // Every critical value, and a point on each side of it.
                    for (int k = -1; k <= 2 * n; ++k) {
                        const double x = k / 2.0;
                        bool member = false;
                        for (const Piece& piece : pieces)
                            member = member || inPiece(piece, x);
                        ASSERT_EQ(member, holds(points, sign, relation, x))
                            << "n " << n << " code " << code << " sign " << sign << " relation " << relation
                            << " x " << x;
                    }
                    // The pieces are the set's one way of writing: left to
                    // right, no empty interval, and two pieces meet only at
                    // a value that belongs to neither.
                    for (size_t p = 0; p < pieces.size(); ++p) {
                        const Piece& piece = pieces[p];
                        if (!piece.singlePoint && piece.lower != Piece::kUnbounded && piece.upper != Piece::kUnbounded) {
                            ASSERT_LT(piece.lower, piece.upper);
                        }
                        if (p + 1 < pieces.size()) {
                            const Piece& next = pieces[p + 1];
                            ASSERT_LE(piece.upper, next.lower);
                            if (piece.upper == next.lower) {
                                ASSERT_FALSE(piece.upperClosed || next.lowerClosed || piece.singlePoint
                                             || next.singlePoint);
                            }
                        }
                        // No bracket closes on a value outside the domain.
                        if (piece.lowerClosed && piece.lower != Piece::kUnbounded) {
                            ASSERT_FALSE(points[size_t(piece.lower)].excluded);
                        }
                        if (piece.upperClosed && piece.upper != Piece::kUnbounded) {
                            ASSERT_FALSE(points[size_t(piece.upper)].excluded);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(patterns, 30000);
}

TEST(SignChartPiecesTest, AnEmptyChartIsAllOrNothing)
{
    const std::vector<Piece> all = signchart::solutionPieces({}, RelationGreater, true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].lower, Piece::kUnbounded);
    EXPECT_EQ(all[0].upper, Piece::kUnbounded);
    EXPECT_TRUE(signchart::solutionPieces({}, RelationAtLeast, false).empty());
    MMathList out;
    MSolutionSet none;
    signchart::intervalNotation(out, none, nullptr, RelationLess, false);
    EXPECT_EQ(shown(out), "\u00D8");
}

} // namespace signchartintervalstest
