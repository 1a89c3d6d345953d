// The partial fractions type: decompositions that add up to the fraction
// shown, denominators of the shapes each option combination allows, the
// factor pools, the numerator bound and its bounded draws, wrong answers
// that mean something else, the texts, the spacing and the records it
// refuses.

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/matrices/MPartialFractionsGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Named: the suite's sources share one unity build.
namespace partialfractionstest {

using Set = MPartialFractionsGenerator;
using Fields = MPartialFractionsOptionFields;

// Opens the generator's inner steps to the tests and lets them look between those steps. A test
// can see here that a build asked for a restart, and can set up denominators without the random
// choice of factors.
class PartialFractionsProbe : public MPartialFractionsGenerator
{
public:
    // Runs one build attempt from an emptied state and returns false when that attempt asked for a
    // restart. The question is then incomplete, so callers either skip the seed or assert that the
    // result is true.
    bool build(bool keep = false)
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        clearCandidates();
        m_restartRequested = false;
        buildQuestion(keep);
        return !m_restartRequested;
    }
    MExpression fraction() const { return buildQuestionFraction(*m_options); }
    // The reference points into m_prompt, which the next build empties, so it must not be kept
    // across builds.
    const MExpression& promptItem() const { return *m_prompt.itemAt(0)->expressionPayload(); }
    const MExpression& answerItem() const { return *m_answer.itemAt(0)->expressionPayload(); }
    // The candidate wrong answers, each offered once in order.
    std::vector<MExpression> candidates()
    {
        MExpQuestion q;
        // The right answer takes slot 0, so the wrong ones start at index 1. fillDeferredChoices
        // moves index on past the last choice it set, and the loop below uses that as its end.
        q.setChoice(0, m_answer, true);
        int index = 1;
        fillDeferredChoices(index, &q, kInOrder, 100);
        std::vector<MExpression> out;
        for (int i = 1; i < index; ++i)
            out.push_back(*q.choice(i)->itemAt(0)->expressionPayload());
        return out;
    }
    const std::array<int, 6>& params() const { return m_params; }
    int answerSpace() const { return m_answerSpace; }
    void take(const Fields& fields)
    {
        // Assigns only the option-field base of the generator and leaves its other state alone.
        // The options object needs the same values, since fraction() reads from it, hence the push
        // that follows.
        static_cast<Fields&>(*this) = fields;
        pushOptions();
    }
    // Denominators set by hand: the factor to the powers 1..k.
    void startEntries(int terms, bool proper)
    {
        // Sets the term count before there are entries. The addPowers calls that follow must bring
        // in as many entries as terms says: one factor with k = 4 for four terms, or two factors
        // with k = 1 for two.
        m_nFactors = terms;
        m_nDenominators = 0;
        m_bIsProper = proper;
        m_restartRequested = false;
    }
    void addPowers(const Factor& factor, int k) { addFactorPowers(factor, k); }
    bool drawNumbers(bool redraw)
    {
        // An earlier draw may have left the flag set, so it is cleared here; the result then
        // speaks for this draw alone.
        m_restartRequested = false;
        drawNumerators(redraw);
        return !m_restartRequested;
    }
};

// The three counts stand for two, three and four terms, in that order. The levels follow as
// proper, repeated, irreducible; they are plain ints, so swapped arguments would still compile.
Fields optionsOf(std::array<bool, 3> counts, int proper, int repeated, int irreducible, bool factored = false)
{
    Fields f;
    f.m_bTwoFactors = counts[0];
    f.m_bThreeFactors = counts[1];
    f.m_bFourFactors = counts[2];
    f.m_nProper = proper;
    f.m_nRepeated = repeated;
    f.m_nIrreducible = irreducible;
    f.m_bFactored = factored;
    return f;
}

double valueAt(const MExpression& e, double x)
{
    // EXPECT_TRUE records a failed evaluation but does not stop the test, so the starting value
    // must be defined; NaN cannot be mistaken for a computed result.
    double out = std::nan("");
    EXPECT_TRUE(e.evaluateAtValue(x, out, 0));
    return out;
}

bool sameFunction(const MExpression& a, const MExpression& b)
{
    // Compares values at five points instead of comparing text, so differently written forms of
    // one function count as equal. No point is a root of ax + b with a of 1, 2, 3 or 5 and b
    // whole, so linear denominators do not vanish there. The tolerance is 1e-7 up to magnitude 1
    // and grows with the value above that: at 200 it is 2e-5.
    for (double x : {0.37, 1.73, -2.41, 3.9, -0.55}) {
        const double u = valueAt(a, x);
        const double v = valueAt(b, x);
        if (std::fabs(u - v) > 1e-7 * std::max(1.0, std::fabs(u)))
            return false;
    }
    return true;
}

std::string typed(const MExpression& e)
{
    CString text;
    return e.toText(text).c_str();
}

int degreeOf(const Set::Polynomial& p)
{
    // Coefficients are indexed by power, and zeros at the top do not count: {3, 0, 2, 0} starts at
    // 3, skips the zero and gives 2. The loop stops at 0, so an all-zero polynomial has degree 0.
    int degree = int(p.size()) - 1;
    while (degree > 0 && p[size_t(degree)] == 0)
        --degree;
    return degree;
}

constexpr int N = Fields::Never;
constexpr int S = Fields::Sometimes;
constexpr int A = Fields::Always;

// Two tests run over these rows, the sum check and the wrong-choice check, so a new row has to
// hold in both.
const Fields kOptionRows[] = {
    optionsOf({true, false, false}, A, N, N, true),  // the easy preset
    optionsOf({true, true, false}, S, S, N),         // medium
    optionsOf({false, false, true}, N, S, S),        // hard
    optionsOf({true, true, true}, S, A, A, true),
    optionsOf({false, true, true}, N, N, A),
    optionsOf({false, false, false}, S, S, S),       // no count: two terms
};

TEST(PartialFractionsTest, TheDecompositionAddsUpToTheFractionShown)
{
    for (const Fields& row : kOptionRows) {
        PartialFractionsProbe set;
        set.take(row);
        std::set<int> counts;
        for (int seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            // Seeding anew for every build makes each case repeatable by itself from the seed
            // named in the trace.
            threadSrand(uint32_t(seed));
            if (!set.build())
                continue;
            counts.insert(set.m_nFactors);
            const MExpression& fraction = set.promptItem();
            ASSERT_TRUE(sameFunction(fraction, set.answerItem())) << typed(fraction) << " vs "
                                                                  << typed(set.answerItem());
            // Building the fraction again from the drawn entries and numerators must give the text
            // already in the prompt; likewise the kept decomposition must match the answer item.
            EXPECT_EQ(typed(set.fraction()), typed(fraction));
            EXPECT_EQ(typed(set.m_decomposition), typed(set.answerItem()));
            EXPECT_EQ(set.m_nDenominators, set.m_nFactors);
            for (int i = 0; i < set.m_nDenominators; ++i) {
                const int n = set.m_numerators[size_t(i)];
                // A zero numerator would make its term vanish, and the answer would show fewer
                // terms than were asked for.
                EXPECT_TRUE(n != 0 && std::abs(n) <= 8) << n;
            }
            // Proper exactly when there is no polynomial part; the degree
            // of the numerator tells which.
            const int numeratorDegree = degreeOf(set.combinedNumerator());
            // For example, 2/x + 3/(x + 1) combines to 5x + 2 over x^2 + x, degree 1 under 2. A
            // polynomial part of 2 adds 2(x^2 + x) and gives 2x^2 + 7x + 2, so the degrees become
            // equal.
            const int denominatorDegree = degreeOf(set.combinedDenominator());
            if (set.m_bIsProper) {
                EXPECT_EQ(set.m_nPolynomialPart, 0);
                EXPECT_LT(numeratorDegree, denominatorDegree);
            } else {
                EXPECT_TRUE(set.m_nPolynomialPart != 0 && std::abs(set.m_nPolynomialPart) <= 2);
                EXPECT_EQ(numeratorDegree, denominatorDegree);
            }
            // Under Sometimes either kind may come up, so only Always and Never fix the outcome.
            if (row.m_nProper != S) {
                EXPECT_EQ(set.m_bIsProper, row.m_nProper == A);
            }
            for (long long c : set.combinedNumerator()) {
                EXPECT_LE(std::llabs(c), Set::numeratorBound(set.m_nFactors));
            }
            // The denominator shown is the product of the factors, or that
            // product multiplied out.
            const std::string shown = typed(fraction);
            // The cut falls just behind the parenthesis that follows the slash, so that one is not
            // counted. The multiplied-out form has exactly one more opening parenthesis after it,
            // the factored form at least two.
            const std::string denominator = shown.substr(shown.find(") / (") + 4);
            const size_t parentheses = std::count(denominator.begin(), denominator.end(), '(');
            if (row.m_bFactored) {
                EXPECT_GT(parentheses, 1u) << shown;
            } else {
                EXPECT_EQ(parentheses, 1u) << shown;
            }
            EXPECT_EQ(set.params()[0], int(fraction.hashValue()));
        }
        // With no count chosen the generator falls back to two terms, so the set wanted is {2} and
        // not empty.
        const bool none = !row.m_bTwoFactors && !row.m_bThreeFactors && !row.m_bFourFactors;
        const std::array<bool, 3> asked = {none || row.m_bTwoFactors, !none && row.m_bThreeFactors,
                                           !none && row.m_bFourFactors};
        std::set<int> wanted;
        for (int terms : {2, 3, 4}) {
            if (asked[size_t(terms - 2)])
                wanted.insert(terms);
        }
        // Equality works both ways: no count outside the options may appear, and each one asked
        // for must turn up within the 150 seeds, so skipped builds cannot hide a missing count.
        EXPECT_EQ(counts, wanted);
    }
}

// The entries as a pattern: x, L1, L2, ... and Q1, Q2, ... by first
// appearance, each with its power.
std::string shapeOf(const Set& set)
{
    // The key leaves out the power, so all powers of one factor share a name. Entries x, 2x + 3,
    // (2x + 3)^2, x + 1 read "x L1 L1^2 L2". The result depends on entry order, which the expected
    // shapes therefore fix as well.
    std::map<std::tuple<int, int, int>, std::string> names;
    int linears = 0;
    int quadratics = 0;
    std::string shape;
    for (int i = 0; i < set.m_nDenominators; ++i) {
        const Set::Entry& e = set.m_entries[size_t(i)];
        const auto key = std::make_tuple(e.factor.kind, e.factor.a, e.factor.b);
        if (!names.count(key)) {
            names[key] = e.factor.kind == Set::FactorX        ? std::string("x")
                       : e.factor.kind == Set::FactorLinear ? "L" + std::to_string(++linears)
                                                             : "Q" + std::to_string(++quadratics);
        }
        shape += (shape.empty() ? "" : " ") + names[key] + (e.power > 1 ? "^" + std::to_string(e.power) : "");
    }
    return shape;
}

TEST(PartialFractionsTest, DenominatorsTakeTheShapesTheirOptionsAllow)
{
    struct Row
    {
        int terms;
        int repeated;
        int irreducible;
        std::set<std::string> shapes;
    };
    // The shapes list x first, then linear factors, then quadratics. In no row does x carry a
    // power, and where repeated and irreducible are both Always, only quadratics are raised to
    // one: two terms then leave just Q1 Q1^2.
    const Row rows[] = {
        {2, N, N, {"x L1", "L1 L2"}},
        {3, N, N, {"x L1 L2", "L1 L2 L3"}},
        {4, N, N, {"x L1 L2 L3", "L1 L2 L3 L4"}},
        {2, A, N, {"L1 L1^2"}},
        {3, A, N, {"x L1 L1^2", "L1 L2 L2^2", "L1 L1^2 L1^3"}},
        {4, A, N, {"x L1 L2 L2^2", "x L1 L1^2 L1^3", "L1 L1^2 L2 L2^2", "L1 L2 L2^2 L2^3", "L1 L1^2 L1^3 L1^4"}},
        {2, N, A, {"x Q1", "L1 Q1", "Q1 Q2"}},
        {3, N, A, {"x L1 Q1", "x Q1 Q2", "L1 L2 Q1", "L1 Q1 Q2", "Q1 Q2 Q3"}},
        {4, N, A,
         {"x L1 L2 Q1", "x L1 Q1 Q2", "x Q1 Q2 Q3", "L1 L2 L3 Q1", "L1 L2 Q1 Q2", "L1 Q1 Q2 Q3", "Q1 Q2 Q3 Q4"}},
        {2, A, A, {"Q1 Q1^2"}},
        {3, A, A, {"x Q1 Q1^2", "L1 Q1 Q1^2", "Q1 Q1^2 Q1^3"}},
        {4, A, A, {"x L1 Q1 Q1^2", "x Q1 Q1^2 Q1^3", "L1 Q1 Q1^2 Q1^3", "Q1 Q1^2 Q2 Q2^2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.terms << " terms, repeated " << row.repeated << ", irreducible "
                                        << row.irreducible);
        PartialFractionsProbe set;
        // Exactly one count is switched on per row, so every shape seen belongs to that number of
        // terms.
        set.take(optionsOf({row.terms == 2, row.terms == 3, row.terms == 4}, S, row.repeated, row.irreducible));
        std::set<std::string> seen;
        // The sets are compared for equality, so the rarest shape must come up too. Cutting the
        // number of seeds could fail a row although the generator is unchanged.
        for (int seed = 1; seed <= 3000; ++seed) {
            threadSrand(uint32_t(seed));
            // A build whose numerators never fit starts over.
            if (set.build())
                seen.insert(shapeOf(set));
        }
        EXPECT_EQ(seen, row.shapes);
    }
}

TEST(PartialFractionsTest, FactorsComeFromTheirPoolsAndNeverRepeat)
{
    PartialFractionsProbe set;
    // Repeated is Never here, so each entry has to bring a factor of its own; the other options
    // vary to reach all the pools.
    set.take(optionsOf({true, true, true}, S, N, S));
    std::set<int> quadraticConstants;
    std::set<int> leading;
    int linears = 0;
    int primeLeading = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        threadSrand(uint32_t(seed));
        // Unlike the tests that skip a restarted build, this one requires every seed to succeed
        // under these options.
        ASSERT_TRUE(set.build());
        std::set<std::tuple<int, int, int>> factors;
        for (int i = 0; i < set.m_nDenominators; ++i) {
            const Set::Factor& f = set.m_entries[size_t(i)].factor;
            // The power is not part of the key, so the same factor at a higher power would also
            // count as a repeat.
            EXPECT_TRUE(factors.insert({f.kind, f.a, f.b}).second) << "repeated factor at seed " << seed;
            if (f.kind == Set::FactorLinear) {
                ++linears;
                leading.insert(f.a);
                primeLeading += f.a != 1 ? 1 : 0;
                EXPECT_TRUE(f.b != 0 && std::abs(f.b) <= 5) << f.b;
                // A common divisor would hide a repeat: 2x + 4 is 2(x + 2), yet its key differs
                // from that of x + 2.
                EXPECT_EQ(std::gcd(f.a, std::abs(f.b)), 1) << f.a << "x + " << f.b;
            } else if (f.kind == Set::FactorQuadratic) {
                quadraticConstants.insert(f.b);
            }
        }
    }
    // Neither -4 nor -1 is in the set: x^2 - 4 would split into (x - 2)(x + 2), and x^2 - 1
    // likewise, so neither would be irreducible.
    EXPECT_EQ(quadraticConstants, (std::set<int>{-5, -3, -2, 1, 2, 3, 4, 5}));
    EXPECT_EQ(leading, (std::set<int>{1, 2, 3, 5}));
    // The share of linear factors whose leading coefficient is not 1 may lie between 0.09 and
    // 0.15. The seeds are fixed, so the measured share changes only when the draws do.
    EXPECT_NEAR(double(primeLeading) / linears, 0.12, 0.03);
}

TEST(PartialFractionsTest, ANumeratorThatNeverFitsEndsInARestartAfterItsTries)
{
    // (5x + 4)^4 under a polynomial part: the leading coefficient is at
    // least 625, over the bound of 500, whatever is drawn.
    PartialFractionsProbe set;
    threadSrand(5);
    set.startEntries(4, false);
    // The powers 1 to 4 make the common denominator (5x + 4)^4. The numerators reach x^3 at most,
    // so the x^4 coefficient is 625 times the polynomial part, 625 or 1250 in size, and no choice
    // of numerators can lower it.
    set.addPowers(Set::Factor{Set::FactorLinear, 5, 4}, 4);
    // The counter is read first and compared as a difference, so earlier rejections do not enter.
    // The expected rise is one below the limit on tries.
    const long long before = set.rejectedDraws();
    EXPECT_FALSE(set.drawNumbers(true));
    EXPECT_EQ(set.rejectedDraws() - before, Set::kMaxNumeratorTries - 1);
    // A proper fraction over x and x + 1 always fits.
    set.startEntries(2, true);
    // The default Factor is x. Numerators a and b of at most 8 combine to (a + b)x + a, so the
    // coefficients stay within 16 and 8.
    set.addPowers(Set::Factor{}, 1);
    set.addPowers(Set::Factor{Set::FactorLinear, 1, 1}, 1);
    for (int seed = 1; seed <= 50; ++seed) {
        threadSrand(uint32_t(seed));
        EXPECT_TRUE(set.drawNumbers(true));
    }
}

TEST(PartialFractionsTest, WrongChoicesAreOtherFunctions)
{
    for (const Fields& row : kOptionRows) {
        PartialFractionsProbe set;
        set.take(row);
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        int compactSpacing = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            threadSrand(uint32_t(seed));
            // Goes through the full question path and not the probe's single attempt, so a
            // question is required for every seed and none is skipped.
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_NE(q, nullptr);
            std::vector<MExpression> values;
            // Starts at choice 0, the right answer, so the pairwise check below covers wrong
            // against right as well as wrong against wrong. Two equal choices would leave the
            // question without a single correct pick.
            for (int i = 0; i < q->numChoicesAvailable(); ++i) {
                const MMathList* choice = q->choice(i);
                ASSERT_NE(choice, nullptr);
                ASSERT_EQ(choice->itemCount(), 1);
                values.push_back(*choice->itemAt(0)->expressionPayload());
            }
            for (size_t i = 0; i < values.size(); ++i) {
                for (size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(sameFunction(values[i], values[j])) << typed(values[i]) << " = " << typed(values[j]);
                }
            }
            compactSpacing += q->spaceAfter() == Set::kCompactAnswerSpace ? 1 : 0;
        }
        EXPECT_EQ(compactSpacing, 40);
    }
}

// The denominators of a decomposition's typed text, in order.
std::vector<std::string> denominatorsOf(const std::string& text)
{
    std::vector<std::string> out;
    for (size_t at = text.find(" / "); at != std::string::npos; at = text.find(" / ", at + 3)) {
        size_t end = at + 3;
        int depth = 0;
        // The first character is read before the depth is tested, so "2 / x" gives "x". In "3 / (x
        // + 1)" the depth rises to 1 and the loop runs until the closing parenthesis brings it
        // back to 0, giving "(x + 1)".
        do {
            depth += text[end] == '(' ? 1 : text[end] == ')' ? -1 : 0;
            ++end;
        } while (depth > 0 && end < text.size());
        out.push_back(text.substr(at + 3, end - at - 3));
    }
    return out;
}

TEST(PartialFractionsTest, CandidatesKeepTheDenominatorsAndMostlyThePolynomialPart)
{
    PartialFractionsProbe set;
    // Proper is Never, so every answer has a nonzero polynomial part to compare with.
    set.take(optionsOf({true, true, true}, N, S, S));
    int kept = 0;
    int candidates = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        threadSrand(uint32_t(seed));
        if (!set.build())
            continue;
        const std::string answer = typed(set.answerItem());
        // At x = 1e7 each fraction term is at most about 8 / 1e7, below 1e-6, so rounding leaves
        // just the polynomial part.
        const double part = std::round(valueAt(set.answerItem(), 1e7));
        ASSERT_EQ(part, set.m_nPolynomialPart) << answer;
        for (const MExpression& candidate : set.candidates()) {
            EXPECT_EQ(denominatorsOf(typed(candidate)), denominatorsOf(answer)) << typed(candidate);
            EXPECT_FALSE(sameFunction(candidate, set.answerItem()));
            const double candidatePart = std::round(valueAt(candidate, 1e7));
            // A wrong answer may change the polynomial part but must not lose it, or it would
            // stand out from the others by its form.
            EXPECT_NE(candidatePart, 0.0);
            ++candidates;
            kept += candidatePart == part ? 1 : 0;
        }
    }
    // Redrawn a quarter of the time (the first candidate 30 %), and then
    // one time in four to the same value.
    EXPECT_GT(candidates, 1000);
    // 0.2625 is the mean of one chance of 0.30 and three of 0.25. A redraw picks among -2, -1, 1
    // and 2, so three in four change the value: 0.2625 * 0.75 is about 0.197, which leaves about
    // 0.803 kept. The ratio may range from about 0.763 to 0.843.
    EXPECT_NEAR(double(kept) / candidates, 1.0 - 0.2625 * 0.75, 0.04);
}

TEST(PartialFractionsTest, TextsFollowTheTermCounts)
{
    struct Row
    {
        std::array<bool, 3> counts;
        const char* description;
    };
    // Two counts are joined by "or" alone and three take commas, in rising order. With no count
    // chosen nothing stands between the two spaces, although such a set still builds two terms.
    const Row rows[] = {
        {{true, true, false}, "Partial Fractions - 2 or 3 Factors"},
        {{true, true, true}, "Partial Fractions - 2, 3, or 4 Factors"},
        {{false, true, true}, "Partial Fractions - 3 or 4 Factors"},
        {{true, false, true}, "Partial Fractions - 2 or 4 Factors"},
        {{false, false, true}, "Partial Fractions - 4 Factors"},
        {{false, false, false}, "Partial Fractions -  Factors"},
    };
    for (const Row& row : rows) {
        PartialFractionsProbe set;
        set.take(optionsOf(row.counts, S, S, N));
        threadSrand(3);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set.description().toQString(), QString::fromUtf8(row.description));
        EXPECT_EQ(set.directions().toQString(),
                  QStringLiteral("Find the partial fraction decomposition of each."));
    }
}

TEST(PartialFractionsTest, FreeResponseSpacingFollowsTheAnswer)
{
    PartialFractionsProbe set;
    set.take(optionsOf({true, false, true}, S, S, S));
    std::set<int> spaces;
    for (int seed = 1; seed <= 60; ++seed) {
        threadSrand(uint32_t(seed));
        if (!set.build())
            continue;
        // The space has to exceed the fixed margin, which shows that the answer's own height is
        // part of it.
        EXPECT_GT(set.answerSpace(), Set::kFreeResponseMargin);
        spaces.insert(set.answerSpace());
    }
    // Answers with and without a squared quadratic differ in height.
    EXPECT_GT(spaces.size(), 1u);
}

TEST(PartialFractionsTest, RecordsRoundTripAndOutOfRangeOnesAreRefused)
{
    PartialFractionsProbe saved;
    // Factored, four factors, Always, Never and Sometimes here all differ from the defaults
    // checked further down, so a field that loading passed over would show.
    saved.take(optionsOf({false, true, true}, A, N, S, true));
    saved.setAnswerFormat(MQuestion::kMultipleChoice);
    const QByteArray bytes = serializedBytes(saved);
    Set loaded;
    {
        // The archive takes a pointer to a writable array, so it reads a copy and bytes stays
        // untouched for the comparison.
        QByteArray copy = bytes;
        CArchive ar(&copy, CArchive::Load);
        loaded.serialize(ar);
    }
    // Saving the loaded set again covers the whole record, including fields not checked one by one
    // below.
    EXPECT_EQ(serializedBytes(loaded), bytes);
    EXPECT_TRUE(loaded.m_bFactored);
    EXPECT_FALSE(loaded.m_bTwoFactors);
    EXPECT_EQ(loaded.m_nProper, A);
    EXPECT_EQ(loaded.m_nIrreducible, S);
    // Loading must also reach the options object, where the multiple-choice format appears as
    // question type 1.
    EXPECT_EQ(loaded.options()->m_questionType, 1);
    EXPECT_EQ(loaded.options()->m_nRepeated, N);
    EXPECT_TRUE(loaded.options()->m_bFourFactors);

    struct Row
    {
        int schema;
        int multipleChoice;
        std::array<int, 3> levels;
        bool future;
    };
    // Each row breaks one value and keeps the others in range, so the exception can only come from
    // that value: the schema, the multiple-choice flag above and below 0 to 1, then each of the
    // three levels in turn.
    const Row rows[] = {
        {2, 0, {1, 1, 0}, true}, {1, 2, {1, 1, 0}, false},  {1, -1, {1, 1, 0}, false}, {1, 0, {3, 1, 0}, false},
        {1, 0, {1, -1, 0}, false}, {1, 0, {1, 1, 7}, false},
    };
    for (const Row& row : rows) {
        QByteArray record = serializedBytes(saved);
        // Writes the generator's own part in its stored layout: schema, flag, four bools, three
        // levels. It is laid over the end of a good record, so it must match that part in order
        // and size; a field added to serialize has to be added here too.
        const QByteArray own = storeToBytes([&](CArchive& ar) {
            ar.writeInt(row.schema);
            ar.writeInt(row.multipleChoice);
            // These are written as true while the factored and four-factor defaults are false, so
            // a load that kept flags before refusing a level would be caught by the default checks
            // below.
            for (int i = 0; i < 4; ++i)
                ar.writeBool(true);
            for (int level : row.levels)
                ar.writeInt(level);
        });
        record.replace(record.size() - own.size(), own.size(), own);
        Set target;
        CArchive ar(&record, CArchive::Load);
        if (row.future) {
            EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
        } else {
            EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange)
                << row.multipleChoice << ": " << row.levels[0] << row.levels[1] << row.levels[2];
        }
        // The set keeps its defaults.
        EXPECT_FALSE(target.m_bFactored);
        EXPECT_FALSE(target.m_bFourFactors);
        EXPECT_EQ(target.m_nProper, S);
        EXPECT_EQ(target.m_nIrreducible, N);
        EXPECT_EQ(target.options()->m_nProper, S);
    }
    // A level set on the panel directly is not taken.
    Set set;
    // The value 3 is refused here just as in a record. pullOptions reports false and the set's own
    // field keeps its earlier level.
    set.options()->m_nRepeated = 3;
    EXPECT_FALSE(set.pullOptions());
    EXPECT_EQ(set.m_nRepeated, S);
}

} // namespace partialfractionstest
