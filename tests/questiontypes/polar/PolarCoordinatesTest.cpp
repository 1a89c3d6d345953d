// The polar coordinates type: the points each kind draws, exact distances,
// answers in the question's unit whatever the set mixes, wrong answers that
// are never the answer's point written another way, the texts, the
// spacing, the bounded second-angle draw, and the records it refuses or
// repairs.

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MShape.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polar/MPolarCoordinatesGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polarcoordinatestest {

using Set = MPolarCoordinatesGenerator;
using Fields = MPolarCoordinatesOptionFields;

// Records every build: its point, whether it was a rebuild for a wrong
// answer, and whether it asked to start over.
class PolarCoordinatesProbe : public MPolarCoordinatesGenerator
{
public:
    // One entry per call of buildQuestion. The drawn values are copied because the next build
    // overwrites the generator's own members.
    struct Build
    {
        bool keep;
        bool restarted;
        int r1, theta1, r2, theta2, useRadians;
    };
    std::vector<Build> builds;

    // Assigns the set's fields directly, without going through the panel's widgets, then pushes
    // them so that a later pullOptions does not bring back older panel values.
    void setOptions(int complexity, int units, bool negativeRadii, bool negativeAngles, bool graph = true,
                    int answerForm = Both)
    {
        this->complexity = complexity;
        unitsChoice = units;
        allowNegativeDistances = negativeRadii;
        allowNegativeAngles = negativeAngles;
        provideGraph = graph;
        answers = answerForm;
        pushOptions();
    }
    // Runs a single fresh build without generateQuestion, so it has to clear by hand what an
    // earlier build left: lists, parameters, restart flag and question. Returns false when the
    // builder asked to start over, in which case the drawn point should not be judged.
    bool build()
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        m_restartRequested = false;
        m_question = std::make_unique<MExpQuestion>();
        buildQuestion(false);
        return !m_restartRequested;
    }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }
    using MPolarCoordinatesGenerator::setDefaultDirections;

protected:
    // The base runs first, so the entry holds what this call drew and whether it requested a
    // restart. Builds made inside generateQuestion land here too, which is how the wrong answers
    // become visible to the tests.
    void buildQuestion(bool keep) override
    {
        MPolarCoordinatesGenerator::buildQuestion(keep);
        builds.push_back({keep, m_restartRequested, r1, theta1, r2, theta2, useRadians});
    }
};

// Copies the text into a std::string, so the result does not depend on the lifetime of what
// typedText() returned.
std::string typedOf(const MMathList& list)
{
    return list.typedText().c_str();
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

TEST(PolarCoordinatesTest, EachKindDrawsItsPointsWithinItsRanges)
{
    struct Row
    {
        int complexity;
        bool negatives;
    };
    const Row rows[] = {{0, false}, {0, true}, {1, true}, {2, false}, {2, true}, {3, false}, {3, true},
                        {4, false}, {4, true}};
    for (const Row& row : rows) {
        PolarCoordinatesProbe set;
        set.setOptions(row.complexity, Fields::EitherUnits, row.negatives, row.negatives);
        bool sawNegativeRadius = false;
        bool sawNegativeAngle = false;
        // Each seed fixes one draw, so a failure can be repeated from the seed in the trace.
        for (int seed = 1; seed <= 120; ++seed) {
            SCOPED_TRACE(testing::Message() << row.complexity << " seed " << seed);
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            EXPECT_NE(set.r1, 0);
            EXPECT_LE(std::abs(set.r1), Set::kMaxRadius);
            // 345 is the last multiple of 15 before a full turn; with negative angles allowed the
            // same bound holds on the other side.
            EXPECT_LE(std::abs(set.theta1), 345);
            // A single draw may well be positive even when negatives are allowed, so the signs are
            // collected over all seeds and judged once after the loop.
            sawNegativeRadius = sawNegativeRadius || set.r1 < 0;
            sawNegativeAngle = sawNegativeAngle || set.theta1 < 0;
            if (row.complexity == Fields::ConvertCoordinatesGivenPolar
                || row.complexity == Fields::ConvertCoordinatesGivenRectangular) {
                EXPECT_TRUE(isSpecialAngle(std::abs(set.theta1))) << set.theta1;
            } else {
                // The remainder is 0 for negative multiples as well, so -45 passes without taking
                // the absolute value.
                EXPECT_EQ(set.theta1 % 15, 0);
            }
            if (row.complexity == Fields::ConvertCoordinatesGivenRectangular) {
                // r > 0 and one turn, whatever the boxes say.
                EXPECT_GT(set.r1, 0);
                EXPECT_GE(set.theta1, 0);
                EXPECT_LT(set.theta1, 360);
            }
            if (row.complexity == Fields::FindDistance) {
                // The gap is wrapped before it is judged, because the raw difference may be
                // negative: from 330 to 30 it is -300, the same turn as 60. Gaps of 0 and 180 put
                // both points on one line through the pole, where the distance is merely a sum or
                // difference of radii.
                const double d = normalizeDegrees(double(set.theta2 - set.theta1));
                EXPECT_NE(int(d), 0);
                EXPECT_NE(int(d), 180);
                EXPECT_TRUE(isSpecialAngle(int(d))) << d;
                EXPECT_GE(set.theta2, 0);
            }
        }
        // Rectangular to polar ignores both boxes, so no negative may appear there even with them
        // ticked. For the other kinds the flags must match exactly: seen when allowed, absent when
        // not.
        const bool negativesPossible = row.negatives && row.complexity != Fields::ConvertCoordinatesGivenRectangular;
        EXPECT_EQ(sawNegativeRadius, negativesPossible) << row.complexity;
        EXPECT_EQ(sawNegativeAngle, negativesPossible) << row.complexity;
    }
}

TEST(PolarCoordinatesTest, TheSecondAngleIsAlwaysFoundAndTheDistanceIsTheLawOfCosines)
{
    // Every first angle the builder can draw, every pair of radii.
    for (int theta1 = -345; theta1 <= 345; theta1 += 15) {
        // The offset keeps the seed positive for negative angles: -345 gives 55 and 345 gives 745.
        threadSrand(uint32_t(theta1 + 400));
        int theta2 = -1;
        ASSERT_TRUE(Set::drawSecondAngle(theta1, theta2)) << theta1;
        for (int a = -4; a <= 4; ++a) {
            for (int b = -4; b <= 4; ++b) {
                // A zero radius is the pole, whatever the angle, and the builder does not draw it.
                if (a == 0 || b == 0)
                    continue;
                double exact = 0.0;
                // evaluate() turns the exact expression into a number and reports whether it
                // could, so a form that cannot be evaluated fails here instead of leaving 0 to be
                // compared.
                ASSERT_TRUE(Set::exactDistance(a, theta1, b, theta2).evaluate(&exact)) << theta1 << " " << theta2;
                const double gap = (theta2 - theta1) * std::numbers::pi / 180.0;
                // The formula holds for signed radii without a special case. With a gap of 60
                // degrees, radii 3 and 4 give sqrt(9 + 16 - 12) = sqrt(13); with -3 the last term
                // changes sign and gives sqrt(37), the distance from the point on the opposite
                // side.
                const double expected = std::sqrt(a * a + b * b - 2.0 * a * b * std::cos(gap));
                EXPECT_NEAR(exact, expected, 1e-9) << a << " " << theta1 << " " << b << " " << theta2;
                // And as the distance of the two rectangular points.
                const double t1 = theta1 * std::numbers::pi / 180.0;
                const double t2 = theta2 * std::numbers::pi / 180.0;
                EXPECT_NEAR(exact, std::hypot(a * std::cos(t1) - b * std::cos(t2), a * std::sin(t1) - b * std::sin(t2)),
                            1e-9);
            }
        }
    }
}

TEST(PolarCoordinatesTest, APointAndItsOppositeRadiusCarryOneSignature)
{
    // A negative radius is turned by half a circle and made positive, then the angle is brought
    // into one turn: (-3, 45) becomes (3, 225), and (-1, -90) becomes (1, 90).
    EXPECT_EQ(Set::canonicalPoint(-3, 45), Set::canonicalPoint(3, 225));
    EXPECT_EQ(Set::canonicalPoint(2, -45), Set::canonicalPoint(2, 315));
    EXPECT_EQ(Set::canonicalPoint(-1, -90), Set::canonicalPoint(1, 90));
    // Same line, opposite sides of the pole. The signature must keep these apart, or a valid wrong
    // answer would count as the right one.
    EXPECT_FALSE(Set::canonicalPoint(3, 45) == Set::canonicalPoint(3, 225));
    PolarCoordinatesProbe set;
    set.setOptions(Fields::PlotThePoint, Fields::Degrees, true, true);
    for (int seed = 1; seed <= 40; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        const Set::CanonicalPoint p = Set::canonicalPoint(set.r1, set.theta1);
        // The parameters hold the canonical angle and radius, not the drawn ones, so two spellings
        // of one point give equal parameters. build() zeroed them beforehand, so the third slot
        // shows that plotting leaves it at zero.
        EXPECT_EQ(set.params()[0], p.degrees);
        EXPECT_EQ(set.params()[1], p.radius);
        EXPECT_EQ(set.params()[2], 0);
    }
}

// Every multiple-choice question of a set with "Either" units: every
// rebuild for a wrong answer keeps the question's unit, and none is the
// question's point (or distance).
TEST(PolarCoordinatesTest, WrongAnswersKeepTheQuestionsUnitAndAreOtherPoints)
{
    for (int complexity = 0; complexity < Fields::kComplexityCount; ++complexity) {
        PolarCoordinatesProbe set;
        set.setOptions(complexity, Fields::EitherUnits, true, true);
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        set.setMultipleChoice(1);
        set.pushOptions();
        int degrees = 0;
        int radians = 0;
        for (int seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << complexity << " seed " << seed);
            threadSrand(uint32_t(seed));
            // The history must cover this question only; builds left from the previous seed would
            // confuse the search for the last fresh one.
            set.builds.clear();
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_TRUE(question);
            // The last fresh build is the question's.
            size_t fresh = 0;
            // Restarts can produce several fresh builds before one is accepted. In the sequence
            // fresh (restarted), fresh, rebuild, rebuild (restarted), rebuild, the question is at
            // index 1 and two rebuilds count as wrong answers.
            for (size_t i = 0; i < set.builds.size(); ++i)
                if (!set.builds[i].keep)
                    fresh = i;
            const auto& q = set.builds[fresh];
            (q.useRadians ? radians : degrees) += 1;
            int wrong = 0;
            for (size_t i = fresh + 1; i < set.builds.size(); ++i) {
                const auto& b = set.builds[i];
                ASSERT_TRUE(b.keep);
                EXPECT_EQ(b.useRadians, q.useRadians);
                // A rebuild that asked to start over gave no choice, so its point may equal the
                // question's. Its unit was still checked above.
                if (b.restarted)
                    continue;
                ++wrong;
                // Different points can lie equally far apart, so for this kind the values of the
                // distances are compared and not the points.
                if (complexity == Fields::FindDistance) {
                    double dq = 0.0, db = 0.0;
                    ASSERT_TRUE(Set::exactDistance(q.r1, q.theta1, q.r2, q.theta2).evaluate(&dq));
                    ASSERT_TRUE(Set::exactDistance(b.r1, b.theta1, b.r2, b.theta2).evaluate(&db));
                    EXPECT_GT(std::abs(dq - db), 1e-9);
                } else {
                    EXPECT_FALSE(Set::canonicalPoint(b.r1, b.theta1) == Set::canonicalPoint(q.r1, q.theta1));
                }
            }
            // The right answer takes one of the choices, and the rebuilds that went through must
            // be enough to fill the rest.
            EXPECT_GE(wrong, question->numChoicesAvailable() - 1);
            // The choices show the unit too: a degree sign in every choice of a
            // question in degrees that writes angles, none in radians.
            if (complexity == Fields::FindAllPolarCoordinates
                || complexity == Fields::ConvertCoordinatesGivenRectangular) {
                // Only these two kinds have angles in their choices. The check works in both
                // directions: a degree sign missing from a degrees question fails, and so does one
                // that appears in a radians question.
                for (int c = 0; c < question->numChoicesAvailable(); ++c) {
                    const MMathList* choice = question->choice(c);
                    ASSERT_NE(choice, nullptr);
                    EXPECT_EQ(contains(typedOf(*choice), kDegreeSign), q.useRadians == 0) << typedOf(*choice);
                }
            }
        }
        // The set mixes units: both appear, but rectangular to polar takes
        // the panel's rule and is all radians.
        if (complexity == Fields::ConvertCoordinatesGivenRectangular) {
            EXPECT_EQ(degrees, 0);
        } else {
            EXPECT_GT(degrees, 0) << complexity;
        }
        EXPECT_GT(radians, 0) << complexity;
    }
}

TEST(PolarCoordinatesTest, AllCoordinatesInDegreesKeepTheNegativeAngleAndTurnTheOther)
{
    // Draw until the first point is (r, -45°).
    PolarCoordinatesProbe set;
    // Negative radii are off, so r1 is positive and putting a minus sign before its digits below
    // gives the opposite radius. Negative angles are on, or -45 could not be drawn.
    set.setOptions(Fields::FindAllPolarCoordinates, Fields::Degrees, false, true, false);
    bool found = false;
    // The loop stops as soon as the angle is found, before another build, so the set still holds
    // the answer that belongs to it.
    for (int seed = 1; seed <= 2000 && !found; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        found = set.theta1 == -45;
    }
    ASSERT_TRUE(found);
    // The point has two families of coordinates. The first keeps the drawn angle, (r, -45 + 360n);
    // the second negates the radius and adds half a turn, -45 + 180 = 135, giving (-r, 135 +
    // 360n).
    const std::string answer = typedOf(set.answerList());
    const std::string r = std::to_string(set.r1);
    // Typed text writes each expression in brackets.
    EXPECT_TRUE(contains(answer, ("([" + r + "], [-45]\xC2\xB0 + 360[n]\xC2\xB0)").c_str())) << answer;
    EXPECT_TRUE(contains(answer, ("([-" + r + "], [135]\xC2\xB0 + 360[n]\xC2\xB0)").c_str())) << answer;
    EXPECT_TRUE(contains(answer, " is an integer")) << answer;
    EXPECT_EQ(set.answerList().lineCount(), 2);
}

TEST(PolarCoordinatesTest, TheGraphsGoWhereTheKindPutsThem)
{
    struct Row
    {
        int complexity;
        bool graph;
        bool workShape;
        bool answerIsGraph;
        bool showsWork;
    };
    // Plotting is the exception: its answer is a graph even with the graph option off, and it does
    // not show the answer on the work grid. For the other kinds the graph only accompanies an
    // answer in text, and switching it off removes both shapes.
    const Row rows[] = {
        {0, true, true, true, false}, {0, false, false, true, false}, {1, true, true, false, true},
        {1, false, false, false, false}, {2, true, true, false, true}, {3, true, true, false, true},
        {4, true, true, false, true},  {4, false, false, false, false},
    };
    for (const Row& row : rows) {
        PolarCoordinatesProbe set;
        set.setOptions(row.complexity, Fields::Degrees, false, false, row.graph);
        threadSrand(9);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        SCOPED_TRACE(row.complexity);
        EXPECT_EQ(question->workShape() != nullptr, row.workShape);
        // The work and answer shapes come as a pair, so the expectation for the first serves for
        // both.
        EXPECT_EQ(question->answerShape() != nullptr, row.workShape);
        EXPECT_EQ(question->showAnswerWithWorkShape() != 0, row.showsWork);
        EXPECT_EQ(question->alwaysShowWorkShape() != 0, row.showsWork);
        const MMathList* answer = question->choice(question->correctIndex());
        ASSERT_NE(answer, nullptr);
        const MMathObject* first = answer->itemAt(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->kind() == MathShape, row.answerIsGraph);
        if (row.workShape) {
            // The answer's dots were taken off the grid the question shows.
            const int dots = row.complexity == Fields::FindDistance ? 2 : 1;
            // One dot per point: the distance kind plots two points, the others one. A higher
            // count would mean that parts of the grid were still in the answer's shape.
            EXPECT_EQ(question->answerShape()->elementCount(), dots);
        }
    }
}

TEST(PolarCoordinatesTest, DistancesComeInTheAnswerFormChosen)
{
    struct Row
    {
        int answers;
        bool hasRoot;
        bool hasDecimal;
    };
    // With "Both" the exact distance is followed by ≈ and its value unless
    // it is a whole number.
    const Row rows[] = {{Fields::Exact, true, false}, {Fields::Approximate, false, true}, {Fields::Both, true, true}};
    for (const Row& row : rows) {
        PolarCoordinatesProbe set;
        set.setOptions(Fields::FindDistance, Fields::Degrees, false, false, false, row.answers);
        // Counted over many seeds because a single distance may show neither form: radii 3 and 3
        // with a gap of 60 degrees give sqrt(9 + 9 - 9) = 3. A false in the row is the stricter
        // case, as not one of the 40 answers may contain that form.
        int roots = 0;
        int decimals = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            const std::string answer = typedOf(set.answerList());
            // Either spelling of a root is accepted, and an answer with several roots still counts
            // once.
            roots += contains(answer, "root") || contains(answer, "sqrt") ? 1 : 0;
            decimals += contains(answer, ".") ? 1 : 0;
        }
        EXPECT_EQ(roots > 0, row.hasRoot) << row.answers;
        EXPECT_EQ(decimals > 0, row.hasDecimal) << row.answers;
    }
}

TEST(PolarCoordinatesTest, DirectionsDescriptionsAndSpacingFollowTheKind)
{
    struct Row
    {
        int complexity;
        int units;
        const char* directions;
        const char* description;
        int spacing;
    };
    // The units matter to the directions only for kind 3, whose range for theta is written in the
    // question's unit; it therefore has a row for degrees and one for radians. Finding all
    // coordinates is the kind with double spacing, 1600 against 800.
    const Row rows[] = {
        {0, 2, "Plot the point with the given polar coordinates.", "Plotting Polar Coordinates", 800},
        {1, 0,
         "Find all pairs of polar coordinates that describe the same point as the provided polar coordinates.",
         "Finding All Polar Coordinates", 1600},
        {2, 1, "Convert each pair of polar coordinates to rectangular coordinates.",
         "Converting Between Rectangular and Polar Coordinates", 800},
        {3, 0, "Convert each pair of rectangular coordinates to polar coordinates where [r>0] and "
               "[0 <= theta < 360 degrees].",
         "Converting Between Rectangular and Polar Coordinates", 800},
        {3, 1, "Convert each pair of rectangular coordinates to polar coordinates where [r>0] and [0 <= theta < 2PI].",
         "Converting Between Rectangular and Polar Coordinates", 800},
        {4, 2, "Two points are specified using polar coordinates.  Find the distance between the points.",
         "Polar Distance Formula", 800},
    };
    for (const Row& row : rows) {
        PolarCoordinatesProbe set;
        set.setOptions(row.complexity, row.units, false, false);
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        EXPECT_EQ(set.directions(), CString(row.directions));
        EXPECT_EQ(set.description(), CString(row.description));
        EXPECT_EQ(question->spaceAfter(), row.spacing);
        // The spacing is read from the question first and then from the set after a pull, so both
        // must follow the kind.
        ASSERT_TRUE(set.pullOptions());
        EXPECT_EQ(set.spaceTrailing(), row.spacing);
    }
}

// The type's own part of a record: schema 1, the multiple-choice flag, three
// bytes and three ints.
QByteArray ownRecord(int multipleChoice, int units, int answers, int complexity, uint8_t byte = 1)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(1);
        ar.writeInt(multipleChoice);
        ar.writeByte(byte);
        ar.writeByte(0);
        ar.writeByte(0);
        ar.writeInt(units);
        ar.writeInt(answers);
        ar.writeInt(complexity);
    });
}

// The type's own part comes last in a record, so a default set is saved and its tail overwritten
// with the same number of bytes. Everything before the tail stays valid, which means a refusal can
// only come from the replaced part. The replacement must be as long as the original part, or the
// fields would shift.
QByteArray recordWith(const QByteArray& own)
{
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    return bytes;
}

TEST(PolarCoordinatesTest, RecordsOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int multipleChoice, units, answers, complexity;
    };
    // Each row breaks one field, mostly by a single step past either end of its range: 3 and -1
    // for the units, 5 and -1 for the kind.
    const Row rows[] = {{2, 0, 0, 0},  {-1, 0, 0, 0}, {0, 3, 0, 0}, {0, -1, 0, 0}, {0, 0, 3, 0},
                        {0, 0, -1, 0}, {0, 0, 0, 5},  {0, 0, 0, -1}, {0, 1, 2, 99}};
    for (const Row& row : rows) {
        QByteArray bytes = recordWith(ownRecord(row.multipleChoice, row.units, row.answers, row.complexity));
        Set target;
        // The target starts with values that differ from those in most records. With the row {0,
        // 0, 0, 5}, a loader that assigned each field as it read it would already have replaced
        // radians by degrees before reaching the bad kind.
        target.complexity = Fields::FindDistance;
        target.unitsChoice = Fields::Radians;
        target.answers = Fields::Exact;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange)
            << row.multipleChoice << row.units << row.answers << row.complexity;
        EXPECT_EQ(target.complexity, Fields::FindDistance);
        EXPECT_EQ(target.unitsChoice, Fields::Radians);
        EXPECT_EQ(target.answers, Fields::Exact);
        // The panel is checked as well as the set, since a refused record must not reach either.
        EXPECT_EQ(target.options()->complexity, Fields::FindDistance);
    }
    // A newer schema is refused as the future.
    QByteArray future = recordWith(storeToBytes([](CArchive& ar) {
        // All values after the schema number are in range, so the number 2 alone must cause the
        // refusal.
        ar.writeInt(2);
        ar.writeInt(0);
        ar.writeByte(1);
        ar.writeByte(0);
        ar.writeByte(0);
        ar.writeInt(0);
        ar.writeInt(0);
        ar.writeInt(0);
    }));
    Set target;
    CArchive ar(&future, CArchive::Load);
    EXPECT_ANY_THROW(target.serialize(ar));
}

TEST(PolarCoordinatesTest, LoadingAppliesThePanelsRuleAndReadsAnyNonZeroByteAsTrue)
{
    struct Row
    {
        int units, complexity, loadedUnits;
    };
    // Rectangular to polar with "Either" is what the panel never saves:
    // it becomes radians. Every other kind keeps "Either".
    const Row rows[] = {{2, 3, 1}, {0, 3, 0}, {1, 3, 1}, {2, 0, 2}, {2, 4, 2}};
    for (const Row& row : rows) {
        // The graph byte is 7 rather than 1, so the check on provideGraph below fails if only 1
        // were taken as true.
        QByteArray bytes = recordWith(ownRecord(1, row.units, 2, row.complexity, 7));
        Set target;
        CArchive ar(&bytes, CArchive::Load);
        target.serialize(ar);
        EXPECT_EQ(target.unitsChoice, row.loadedUnits) << row.units << " " << row.complexity;
        // The corrected unit must reach the panel too; otherwise the next pull would bring
        // "Either" back into the set.
        EXPECT_EQ(target.options()->unitsChoice, row.loadedUnits);
        EXPECT_TRUE(target.provideGraph);
        EXPECT_EQ(target.multipleChoice(), 1);
    }
    // And the builder holds to it for a set whose panel was set directly:
    // every question of rectangular to polar is in radians.
    PolarCoordinatesProbe set;
    set.setOptions(Fields::ConvertCoordinatesGivenRectangular, Fields::EitherUnits, false, false);
    for (int seed = 1; seed <= 20; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        EXPECT_EQ(set.useRadians, 1);
    }
}

TEST(PolarCoordinatesTest, ARecordRoundTripsItsOptions)
{
    Set saved;
    saved.provideGraph = false;
    saved.allowNegativeDistances = true;
    saved.allowNegativeAngles = true;
    saved.unitsChoice = Fields::Degrees;
    saved.answers = Fields::Approximate;
    saved.complexity = Fields::FindDistance;
    saved.setMultipleChoice(1);
    saved.pushOptions();
    QByteArray bytes = serializedBytes(saved);
    Set loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    // Saving the loaded set again must give the same bytes, which also covers the part of the
    // record before the type's own. The field checks below are still needed: an option left out of
    // both saving and loading would give equal bytes and yet be lost.
    EXPECT_EQ(serializedBytes(loaded), bytes);
    EXPECT_FALSE(loaded.provideGraph);
    EXPECT_TRUE(loaded.allowNegativeDistances);
    EXPECT_TRUE(loaded.allowNegativeAngles);
    EXPECT_EQ(loaded.answers, Fields::Approximate);
    EXPECT_EQ(loaded.complexity, Fields::FindDistance);
}

} // namespace polarcoordinatestest
