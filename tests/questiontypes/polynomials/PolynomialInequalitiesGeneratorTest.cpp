/*
 * Draws polynomial inequalities from fixed random seeds and checks them by arithmetic against what
 * the student would see. The inequality is taken out of the prompt and evaluated at the zeros,
 * between them and beyond them, and the results are compared with the sign chart and with the
 * correct choice. The generator keeps the zeros of its latest question, so zeros(), degree() and
 * intervalNotation() describe that question until the next makeQuestion(). Other tests cover the
 * saved record, the refusal of damaged values and the wrong choices.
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
#include "questiontypes/polynomials/MPolynomialInequalitiesGenerator.h"
#include "questiontypes/polynomials/SignChartIntervals.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polynomialinequalitiestest {

using Set = MPolynomialInequalitiesGenerator;
using Fields = MPolynomialInequalitiesOptionFields;

// Adds nothing of its own: the using declarations make two inherited members callable from the
// tests.
class OpenSet : public MPolynomialInequalitiesGenerator
{
public:
    using MPolynomialInequalitiesGenerator::makeWrongChoice;
    using MPolynomialInequalitiesGenerator::setDefaultDirections;
};

// The saved part after the base record.
QByteArray ownRecord(int multipleChoice, const std::array<int, 7>& flags, int complexity, int schema = 1)
{
    // The order and the width of these writes are the saved format: schema, question type, seven
    // flags of one byte each, complexity. The test of the defaults compares them byte for byte
    // with settingsFingerprint().
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int flag : flags)
            ar.writeByte(uint8_t(flag));
        ar.writeInt(complexity);
    });
}

void load(Set& set, const QByteArray& own)
{
    // A serialized set ends with its own part, and settingsFingerprint() returns just that part.
    // Cutting its length off the end leaves the base record, to which the bytes under test are
    // joined.
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// Returns a copy on the heap that the caller must delete, since the prompt it is taken from is a
// local that ends with this function. The result is null when the prompt is not exactly one item
// or that item is no inequality.
const MInequality* promptInequality(const MExpQuestion& question)
{
    const MMathList prompt = question.prompt();
    if (prompt.itemCount() != 1)
        return nullptr;
    const auto* inequality = prompt.itemAt(0)->payloadAs<MInequality>();
    return inequality ? new MInequality(*inequality) : nullptr;
}

double numeric(const MExpression& e)
{
    // The result of evaluate() is not looked at. If it fails without writing, the value stays NaN,
    // and range checks such as v >= -8 then fail too.
    double v = std::nan("");
    e.evaluate(&v);
    return v;
}

TEST(PolynomialInequalitiesGeneratorTest, ANewSetSavesItsDefaults)
{
    Set set;
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(0, {1, 0, 0, 0, 1, 1, 1}, 1));
    EXPECT_EQ(set.existingOptionsPanel(), nullptr);
}

TEST(PolynomialInequalitiesGeneratorTest, LoadingRefusesANewerSchemaAndDamagedValuesAndKeepsTheOptions)
{
    // The first case has sound values and only a schema that is too new. The others have the
    // current schema and one value just outside its range: a question type of 2 or -1, a
    // complexity of 3 or -1.
    struct Case
    {
        int schema, multipleChoice, complexity;
        bool future;
    };
    const Case cases[] = {
        {2, 0, 1, true}, {1, 2, 1, false}, {1, -1, 1, false}, {1, 0, 3, false}, {1, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.multipleChoice << " " << c.complexity);
        Set set;
        const QByteArray before = set.settingsFingerprint();
        // Each of the seven flags is the opposite of its default, so a load that stored some of
        // them before it threw would change the fingerprint compared below.
        const QByteArray own = ownRecord(c.multipleChoice, {0, 1, 1, 1, 0, 0, 0}, c.complexity, c.schema);
        if (c.future) {
            EXPECT_THROW(load(set, own), MLoadingFutureVersionException);
        }
        else
            EXPECT_THROW(load(set, own), MArchiveValueOutOfRange);
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
    // A sound record loads as written.
    Set set;
    load(set, ownRecord(1, {0, 0, 1, 1, 0, 1, 0}, 2));
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(1, {0, 0, 1, 1, 0, 1, 0}, 2));
}

TEST(PolynomialInequalitiesGeneratorTest, SetsItsDirectionsAndDescription)
{
    OpenSet set;
    set.setDefaultDirections();
    EXPECT_STREQ(set.directions().c_str(), "Solve each inequality.");
    EXPECT_STREQ(set.description().c_str(), "Solving Polynomial Inequalities");
    EXPECT_LE(set.description().length(), 55);
}

// One set of options for the draws. Entry i of degrees stands for degree i + 2, so {false, false,
// false, true} asks for quintics alone.
struct DrawCase
{
    const char* what;
    std::array<bool, 4> degrees;
    bool fractions, negatives, multiplicities;
    int complexity;
};

// The "no degree" row leaves all four degrees off on purpose: the generator is then expected to
// draw quadratics.
const DrawCase kDrawCases[] = {
    {"easy", {true, true, false, false}, false, false, false, Fields::GivenFactored},
    {"medium", {true, false, false, false}, true, true, true, Fields::GivenUnfactored},
    {"hard", {true, false, false, false}, true, true, true, Fields::GivenUnfactoredBothSides},
    {"no degree", {false, false, false, false}, true, true, true, Fields::GivenFactored},
    {"quintic distinct", {false, false, false, true}, true, true, false, Fields::GivenUnfactored},
    {"all degrees both sides", {true, true, true, true}, true, false, true, Fields::GivenUnfactoredBothSides},
    {"quartic integers repeated", {false, false, true, false}, false, true, true, Fields::GivenFactored},
};

class PolynomialInequalitiesDrawTest : public ::testing::TestWithParam<DrawCase>
{
};

// Goes from the zeros to the answer in three steps: the zeros must satisfy the options and the
// prompt, the chart built from them must agree with the prompt at sample points, and the correct
// choice must be the notation of that chart.
TEST_P(PolynomialInequalitiesDrawTest, ZerosDegreesAndAnswersAgreeWithThePrompt)
{
    const DrawCase& c = GetParam();
    Set set;
    for (size_t i = 0; i < 4; ++i)
        set.*Fields::degreeFlags()[i] = c.degrees[i];
    set.m_allowFractions = c.fractions;
    set.m_allowNegativeCoefficients = c.negatives;
    set.m_allowMultiplicities = c.multiplicities;
    set.m_complexity = c.complexity;
    // makeQuestion() goes by the live options, so fields set directly on the set have to be handed
    // over first.
    set.pushOptions();
    std::set<int> degrees;
    bool sawRepeat = false;
    bool sawFraction = false;
    const MExpression x("x");
    // Fixed seeds make a failure repeatable from the number it prints. There must be enough of
    // them for each allowed degree, a fraction and a repeated zero to turn up, because the checks
    // after the loop ask for these.
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set.makeQuestion();
        ASSERT_NE(question, nullptr) << seed;
        std::unique_ptr<const MInequality> inequality(promptInequality(*question));
        ASSERT_NE(inequality, nullptr) << seed;
        if (c.complexity != Fields::GivenUnfactoredBothSides) {
            EXPECT_TRUE(inequality->right.equalsInteger(0)) << seed;
        }

        const MSolutionSet& zeros = set.zeros();
        int total = 0;
        // Below the lowest zero allowed, -8, so the first comparison holds for any zero in range.
        double previous = -100;
        std::vector<signchart::Point> points;
        std::vector<double> values;
        for (int i = 0; i < zeros.count(); ++i) {
            MExpression zero;
            int multiplicity = 0;
            ASSERT_TRUE(zeros.solutionAndMultiplicityAt(i, zero, multiplicity));
            const double v = numeric(zero);
            EXPECT_GT(v, previous) << seed; // ascending, distinct
            EXPECT_GE(v, -8);
            EXPECT_LE(v, 8);
            EXPECT_NE(v, 0);
            previous = v;
            // A zero that is not whole needs the fractions option, is positive and has denominator
            // 2 or 3. For 2.5 the double is 5, so it counts as a half; for 7/3 the triple is 7, up
            // to rounding.
            if (v != std::round(v)) {
                sawFraction = true;
                EXPECT_TRUE(c.fractions) << seed;
                EXPECT_GT(v, 0) << seed;
                const bool half = std::fabs(v * 2 - std::round(v * 2)) < 1e-9;
                const bool third = std::fabs(v * 3 - std::round(v * 3)) < 1e-9;
                EXPECT_TRUE(half || third) << seed;
            }
            EXPECT_GE(multiplicity, 1);
            if (!c.multiplicities) {
                EXPECT_EQ(multiplicity, 1) << seed;
            }
            sawRepeat = sawRepeat || multiplicity > 1;
            total += multiplicity;
            // A zero of the shown inequality's two sides' difference.
            EXPECT_TRUE(inequality->isEqualityAt(zero, x)) << seed;
            points.push_back({multiplicity, false});
            values.push_back(v);
        }
        // Multiplicities count toward the degree: a zero of multiplicity 2 and one of multiplicity
        // 1 make a cubic.
        EXPECT_EQ(total, set.degree()) << seed;
        degrees.insert(set.degree());

        // The chart of these zeros says where the shown inequality holds.
        const bool atLeft = inequality->holdsAt(MExpression(Set::kLeftOfZeros), x);
        const std::vector<signchart::Piece> pieces =
            signchart::solutionPieces(points, inequality->relation(), atLeft);
        // Each zero exactly, a point between neighbours, and the far ends,
        // with their places on the chart.
        std::vector<std::pair<MExpression, double>> samples = {{MExpression(-9.5), -0.5},
                                                               {MExpression(9.5), double(values.size()) - 0.5}};
        // On the chart zero i sits at i and the gap after it at i + 0.5. Zeros -2, 1 and 4 give
        // the samples -2 at 0, -0.5 at 0.5, 1 at 1, 2.5 at 1.5 and 4 at 2, besides -9.5 at -0.5
        // and 9.5 at 2.5. The two far points lie outside the range from -8 to 8 that the zeros
        // keep to.
        for (size_t i = 0; i < values.size(); ++i) {
            MExpression zero;
            zeros.solutionAt(int(i), zero);
            samples.emplace_back(zero, double(i));
            if (i + 1 < values.size())
                samples.emplace_back(MExpression((values[i] + values[i + 1]) / 2), double(i) + 0.5);
        }
        for (const auto& [s, p] : samples) {
            bool member = false;
            for (const signchart::Piece& piece : pieces) {
                // A single point contains only its own place, so the tests of the two ends are
                // skipped for it.
                if (piece.singlePoint) {
                    member = member || p == piece.lower;
                    continue;
                }
                // The unbounded mark is tested before the places are compared, as it stands for no
                // place on the chart. A piece open at 0 and closed at 1 takes 0.5 and 1 but not 0.
                // Places are whole or half numbers, which a double holds exactly, so == is exact
                // here.
                const bool above = piece.lower == signchart::Piece::kUnbounded || p > piece.lower
                                   || (p == piece.lower && piece.lowerClosed);
                const bool below = piece.upper == signchart::Piece::kUnbounded || p < piece.upper
                                   || (p == piece.upper && piece.upperClosed);
                member = member || (above && below);
            }
            // The left side comes from the chart, the right side from putting the sample into the
            // shown inequality, so a wrong multiplicity or a wrongly closed end makes them differ.
            EXPECT_EQ(member, inequality->holdsAt(s, x)) << seed << " at " << p;
        }
        // The answer is the notation of these pieces.
        MMathList expected;
        // Must run before the next question is made, since it writes the notation for the zeros
        // the set holds now.
        set.intervalNotation(expected, inequality->relation(), atLeft);
        EXPECT_EQ(question->choice(question->correctIndex())->typedText(), expected.typedText()) << seed;
    }
    std::set<int> allowed;
    for (size_t i = 0; i < 4; ++i) {
        if (c.degrees[i])
            allowed.insert(2 + int(i));
    }
    // With no degree chosen the quadratic stands in.
    if (allowed.empty())
        allowed.insert(2);
    // Equality works both ways: no degree outside the options was drawn, and each allowed one was
    // drawn at least once.
    EXPECT_EQ(degrees, allowed);
    EXPECT_EQ(sawFraction, c.fractions);
    if (c.multiplicities) {
        EXPECT_TRUE(sawRepeat);
    }
}

INSTANTIATE_TEST_SUITE_P(Options, PolynomialInequalitiesDrawTest, ::testing::ValuesIn(kDrawCases));

// A relation the notation can't express returns false and also empties the list, so the old
// content is gone. The same list then takes a proper result. A question is made first because the
// notation needs its zeros.
TEST(PolynomialInequalitiesGeneratorTest, AnUnknownRelationWritesNothing)
{
    Set set;
    threadSrand(3);
    ASSERT_NE(set.makeQuestion(), nullptr);
    MMathList out(MMathObject("old"));
    EXPECT_FALSE(set.intervalNotation(out, RelationNotEqual, true));
    EXPECT_EQ(out.itemCount(), 0);
    EXPECT_TRUE(set.intervalNotation(out, RelationAtMost, true));
    EXPECT_GT(out.itemCount(), 0);
}

TEST(PolynomialInequalitiesGeneratorTest, AComplexityOutsideTheTableOnThePanelBuildsNothing)
{
    Set set;
    // Only a member set directly on the live options holds such a value.
    set.options()->m_complexity = Fields::kComplexityCount;
    threadSrand(5);
    EXPECT_EQ(set.makeQuestion(), nullptr);
    EXPECT_FALSE(set.pullOptions());
    EXPECT_EQ(set.m_complexity, Fields::GivenUnfactored);
}

TEST(PolynomialInequalitiesGeneratorTest, WrongChoicesComeFromTheSameZeros)
{
    OpenSet set;
    set.m_allowFractions = false;
    set.pushOptions();
    threadSrand(11);
    // Gives the set the zeros that both the notations below and the wrong choices are built from.
    ASSERT_NE(set.makeQuestion(), nullptr);
    // Every relation and starting side the ladder may draw.
    std::set<std::string> notations;
    // Three relations and two starting sides give up to six notations; equal texts fall together
    // in the set.
    for (int relation : {RelationGreater, RelationAtLeast, RelationAtMost}) {
        for (bool atLeft : {true, false}) {
            MMathList out;
            set.intervalNotation(out, relation, atLeft);
            notations.insert(out.typedText().c_str());
        }
    }
    MExpression smallest;
    // The zeros are in ascending order, so index 0 is the smallest.
    set.zeros().solutionAt(0, smallest);
    const double z = numeric(smallest);
    for (int i = 0; i < 300; ++i) {
        MMathList out;
        set.makeWrongChoice(out);
        ASSERT_GT(out.itemCount(), 0);
        const std::string text = out.typedText().c_str();
        if (notations.count(text))
            continue;
        // Otherwise a single point: {k} for k from -5 to 5, {z} or {-z}.
        ASSERT_EQ(out.itemCount(), 1) << text;
        const auto* point = out.itemAt(0)->payloadAs<MVerticalList>();
        ASSERT_NE(point, nullptr) << text;
        EXPECT_EQ(point->bracketStyle(), MVerticalList::Braces);
        ASSERT_EQ(point->lineCount(), 1);
        const MExpression* value = point->line(0).itemAt(0)->expressionPayload();
        ASSERT_NE(value, nullptr) << text;
        const double v = numeric(*value);
        // With fractions off the zeros are whole numbers, so comparing doubles with == is exact
        // here.
        EXPECT_TRUE(v == z || v == -z || (v == std::round(v) && std::fabs(v) <= 5)) << text;
    }
}

} // namespace polynomialinequalitiestest
