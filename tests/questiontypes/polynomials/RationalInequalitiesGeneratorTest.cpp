/*
 * Checks the rational inequalities generator on two sides: the saved options record, and the
 * questions drawn from it under fixed seeds. Record tests append a handwritten tail to a real base
 * record and load it, expecting damaged input to throw and leave the options alone. The draw tests
 * read the zeros from the set after each question, test the inequality itself at and between them,
 * and compare the outcome with the sign chart's pieces and with the correct choice. Because the
 * zeros are read from the set, they have to be read before the next question is made.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polynomials/MRationalInequalitiesGenerator.h"
#include "questiontypes/polynomials/SignChartIntervals.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

// Named: the suite's sources share one unity build.
namespace rationalinequalitiestest {

using Set = MRationalInequalitiesGenerator;
using Fields = MRationalInequalitiesOptionFields;

// Makes the directions step callable from a test without drawing a question.
class OpenSet : public MRationalInequalitiesGenerator
{
public:
    using MRationalInequalitiesGenerator::setDefaultDirections;
};

// Writes the set's own part field by field, in the order and widths of the saved format: the two
// flags are single bytes, the rest are ints. Nothing is checked here, so it can also write the
// damaged values that loading has to refuse.
QByteArray ownRecord(int multipleChoice, int fractions, int multiplicities, int complexity, int schema = 1)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        ar.writeByte(uint8_t(fractions));
        ar.writeByte(uint8_t(multiplicities));
        ar.writeInt(complexity);
    });
}

void load(Set& set, const QByteArray& own)
{
    // The set's own part is the tail of its record and as long as its fingerprint. Cutting that
    // many bytes leaves the base part, to which the handwritten tail is joined.
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

double numeric(const MExpression& e)
{
    // Starts as NaN so that an evaluation that writes nothing fails the range checks instead of
    // passing as 0.
    double v = std::nan("");
    e.evaluate(&v);
    return v;
}

// The values of a set with their multiplicities, as numbers.
std::vector<std::pair<double, int>> entries(const MSolutionSet& set)
{
    // Keeps the set's order, so index i here is also index i for solutionAt on the same set.
    std::vector<std::pair<double, int>> out;
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        int multiplicity = 0;
        set.solutionAndMultiplicityAt(i, value, multiplicity);
        out.emplace_back(numeric(value), multiplicity);
    }
    return out;
}

TEST(RationalInequalitiesGeneratorTest, ANewSetSavesItsDefaults)
{
    Set set;
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(0, 0, 0, 1));
}

TEST(RationalInequalitiesGeneratorTest, LoadingRefusesANewerSchemaAndDamagedValuesAndKeepsTheOptions)
{
    struct Case
    {
        int schema, multipleChoice, complexity;
        bool future;
    };
    // Each row breaks one value only. The first has sound values under a newer schema; the others
    // keep schema 1 and put the multiple choice or the complexity outside its range, where 7 and
    // -1 lie just beyond 0 to 6.
    const Case cases[] = {
        {2, 0, 1, true}, {1, 2, 1, false}, {1, -1, 1, false}, {1, 0, 7, false}, {1, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.multipleChoice << " " << c.complexity);
        Set set;
        const QByteArray before = set.settingsFingerprint();
        // Both flags are 1 while a new set has 0, so a load that stored them before failing would
        // change the fingerprint compared below.
        const QByteArray own = ownRecord(c.multipleChoice, 1, 1, c.complexity, c.schema);
        if (c.future) {
            EXPECT_THROW(load(set, own), MLoadingFutureVersionException);
        }
        else
            EXPECT_THROW(load(set, own), MArchiveValueOutOfRange);
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
    Set set;
    // The counterpart of the refusals: 6 is the last valid complexity, and each value differs from
    // the default, so an ignored field would show.
    load(set, ownRecord(1, 1, 1, 6));
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(1, 1, 1, 6));
}

TEST(RationalInequalitiesGeneratorTest, SetsItsDirectionsAndDescription)
{
    OpenSet set;
    set.setDefaultDirections();
    EXPECT_STREQ(set.directions().c_str(), "Solve each inequality.");
    EXPECT_STREQ(set.description().c_str(), "Solving Rational Inequalities");
}

// What the questions of one complexity must look like, whatever the seed.
struct FormRow
{
    int complexity;
    // Counts numerator and denominator zeros together with their multiplicities: a double zero and
    // a simple one make 3.
    int zeroCount;
    // The exact set of forms: each has to turn up among the seeds, and no other may.
    std::set<int> forms;
    // Whether the form may repeat a zero at all.
    bool repeats;
};

const FormRow kFormRows[] = {
    {0, 2, {Set::FactoredOverOne}, false},
    {1, 2, {Set::CombineWithNumber}, false},
    {2, 3, {Set::OneOverTwoFactored, Set::TwoOverOneFactored}, true},
    {3, 3, {Set::OneOverTwoExpanded, Set::TwoOverOneExpanded}, true},
    {4, 3, {Set::TwoQuotients}, false},
    {5, 4, {Set::TwoOverTwoFactored}, true},
    {6, 4, {Set::TwoOverTwoExpanded}, true},
};

// Pairs each row of the table with fractions off and on, so the seven rows give fourteen runs.
class RationalInequalitiesDrawTest : public ::testing::TestWithParam<std::tuple<FormRow, bool>>
{
};

TEST_P(RationalInequalitiesDrawTest, ZerosFormsAndAnswersAgreeWithThePrompt)
{
    const FormRow& row = std::get<0>(GetParam());
    const bool fractions = std::get<1>(GetParam());
    Set set;
    set.m_allowFractions = fractions;
    // Allowed for each row, so where a row says no repeats it is the form that rules them out, not
    // the option.
    set.m_allowMultiplicities = true;
    set.m_complexity = row.complexity;
    set.pushOptions();
    const MExpression x("x");
    std::set<int> forms;
    bool sawRepeat = false;
    bool sawFraction = false;
    // Fixed seeds make a failure repeatable; the seed is printed with most checks. The number has
    // to be large enough for each form, a repeat and a fraction to appear at least once.
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set.makeQuestion();
        ASSERT_NE(question, nullptr) << seed;
        // Held in a local because the inequality pointer below reaches into it.
        const MMathList prompt = question->prompt();
        ASSERT_EQ(prompt.itemCount(), 1);
        const auto* inequality = prompt.itemAt(0)->payloadAs<MInequality>();
        ASSERT_NE(inequality, nullptr);
        forms.insert(set.form());

        const auto critical = entries(set.criticalValues());
        const auto numerator = entries(set.numeratorZeros());
        const auto denominator = entries(set.denominatorZeros());
        int total = 0;
        // One entry per critical value in ascending order, with its multiplicity and whether it is
        // excluded from the domain. The sign chart refers to these entries by index.
        std::vector<signchart::Point> points;
        for (size_t i = 0; i < critical.size(); ++i) {
            const auto [v, m] = critical[i];
            if (i > 0) {
                // Strictly greater, so a repeated zero has to be one entry with a higher
                // multiplicity and not two equal entries.
                EXPECT_GT(v, critical[i - 1].first) << seed;
            }
            EXPECT_GE(v, -8);
            EXPECT_LE(v, 8);
            EXPECT_GE(m, 1);
            if (!row.repeats) {
                EXPECT_EQ(m, 1) << seed;
            }
            sawRepeat = sawRepeat || m > 1;
            if (v != std::round(v)) {
                sawFraction = true;
                EXPECT_TRUE(fractions) << seed;
            }
            total += m;
            // The group is found by exact comparison of doubles, which relies on a zero evaluating
            // to the same number in both sets.
            bool inNumerator = false;
            bool inDenominator = false;
            for (const auto& [n, k] : numerator)
                inNumerator = inNumerator || n == v;
            for (const auto& [d, k] : denominator)
                inDenominator = inDenominator || d == v;
            // Every critical value is a zero of exactly one group.
            EXPECT_NE(inNumerator, inDenominator) << seed << " at " << v;
            MExpression at;
            set.criticalValues().solutionAt(int(i), at);
            if (inDenominator) {
                // Outside the domain: neither true nor an equality.
                EXPECT_FALSE(inequality->holdsAt(at, x)) << seed << " at " << v;
                EXPECT_FALSE(inequality->isEqualityAt(at, x)) << seed << " at " << v;
            } else {
                EXPECT_TRUE(inequality->isEqualityAt(at, x)) << seed << " at " << v;
            }
            points.push_back({m, inDenominator});
        }
        EXPECT_EQ(total, row.zeroCount) << seed;
        if (set.form() == Set::TwoQuotients) {
            // The second denominator zero lies next to the first, unless
            // the numerator's zero took a neighbour's place.
            ASSERT_EQ(denominator.size(), 2u);
            // With denominator zeros 2 and 3 the distance is 1 and passes. With the numerator's
            // zero at 3 and denominator zeros 2 and 4 the neighbour is taken, so the distance is
            // not checked.
            if (std::fabs(std::fabs(numerator[0].first - denominator[0].first) - 1) > 1e-9) {
                EXPECT_NEAR(std::fabs(denominator[1].first - denominator[0].first), 1, 1e-9) << seed;
            }
        }

        // Truth to the left of the smallest zero. With the relation and the points it is all that
        // the sign chart is given, so the pieces are worked out and not sampled.
        const bool atLeft = inequality->holdsAt(MExpression(Set::kLeftOfZeros), x);
        const std::vector<signchart::Piece> pieces = signchart::solutionPieces(points, inequality->relation(), atLeft);
        // Pairs each value with its position on the chart: critical value i sits at i, the gap
        // after it at i + 0.5. For critical values -2, 1 and 4, the sample -9.5 sits at -0.5 and
        // 9.5 at 2.5. Both lie beyond the range of -8 to 8 checked above.
        std::vector<std::pair<MExpression, double>> samples = {
            {MExpression(-9.5), -0.5}, {MExpression(9.5), double(critical.size()) - 0.5}};
        for (size_t i = 0; i < critical.size(); ++i) {
            MExpression value;
            set.criticalValues().solutionAt(int(i), value);
            samples.emplace_back(value, double(i));
            // The midpoint stands for the whole gap, as the truth cannot change between
            // neighbouring critical values. Between -2 and 1 it is -0.5, at position 0.5.
            if (i + 1 < critical.size())
                samples.emplace_back(MExpression((critical[i].first + critical[i + 1].first) / 2), double(i) + 0.5);
        }
        for (const auto& [s, p] : samples) {
            bool member = false;
            for (const signchart::Piece& piece : pieces) {
                // A piece of one point keeps its position in lower; the interval test below does
                // not apply to it.
                if (piece.singlePoint) {
                    member = member || p == piece.lower;
                    continue;
                }
                // The unbounded mark is tested first, so it is never taken for a position.
                // Comparing positions for equality is exact, since they are whole numbers or
                // halves.
                const bool above = piece.lower == signchart::Piece::kUnbounded || p > piece.lower
                                   || (p == piece.lower && piece.lowerClosed);
                const bool below = piece.upper == signchart::Piece::kUnbounded || p < piece.upper
                                   || (p == piece.upper && piece.upperClosed);
                member = member || (above && below);
            }
            // Checks both directions: no piece may cover a value where the inequality fails, and
            // no solution may be left out, closed ends and single points included.
            EXPECT_EQ(member, inequality->holdsAt(s, x)) << seed << " at " << p;
        }
        MMathList expected;
        // Ties the checked sign chart to what the student sees: the notation built from the same
        // relation and left value has to be the text of the correct choice.
        set.intervalNotation(expected, inequality->relation(), atLeft);
        EXPECT_EQ(question->choice(question->correctIndex())->typedText(), expected.typedText()) << seed;
    }
    // Compared over all the seeds together, since a single question shows one form and may have
    // neither a repeat nor a fraction.
    EXPECT_EQ(forms, row.forms);
    EXPECT_EQ(sawRepeat, row.repeats);
    EXPECT_EQ(sawFraction, fractions);
}

INSTANTIATE_TEST_SUITE_P(Complexities, RationalInequalitiesDrawTest,
                         ::testing::Combine(::testing::ValuesIn(kFormRows), ::testing::Bool()));

TEST(RationalInequalitiesGeneratorTest, WithoutMultiplicitiesEveryCriticalValueIsSimple)
{
    Set set;
    set.m_allowMultiplicities = false;
    // Runs through the complexities that do repeat zeros when allowed as well, so it is the option
    // that keeps them simple here.
    for (int complexity = 0; complexity < Fields::kComplexityCount; ++complexity) {
        set.m_complexity = complexity;
        set.pushOptions();
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            ASSERT_NE(set.makeQuestion(), nullptr);
            for (const auto& [v, m] : entries(set.criticalValues())) {
                EXPECT_EQ(m, 1) << complexity << " " << seed;
            }
        }
    }
}

TEST(RationalInequalitiesGeneratorTest, AComplexityOutsideTheTableOnThePanelBuildsNothing)
{
    Set set;
    // Set on the panel and not on the set: the bad value has to be caught when the question is
    // made and again when the options are pulled.
    set.options()->m_complexity = -1;
    threadSrand(5);
    EXPECT_EQ(set.makeQuestion(), nullptr);
    EXPECT_FALSE(set.pullOptions());
    // The refused pull leaves the set at its default complexity instead of taking over -1.
    EXPECT_EQ(set.m_complexity, Fields::TwoZerosCombineTerms);
}

} // namespace rationalinequalitiestest
