// The polar equations type: every family's four equations are one curve
// (checked by putting points of the polar graphing form into the
// rectangular equation), the draws stay in their ranges, the signature,
// wrong answers that are other curves of the same family and unit, the
// graphs each option asks for, the texts and spacing, and the records it
// refuses or repairs.

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MShape.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polar/MPolarEquationsFamilies.h"
#include "questiontypes/polar/MPolarEquationsGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polarequationstest {

using Set = MPolarEquationsGenerator;
using Fields = MPolarEquationsOptionFields;

// The equation is wrapped in a one-item list so that its text comes out in the same form as the
// list overload's. That lets a test compare a prompt or answer list with an equation of the forms
// by plain string equality.
std::string typedOf(const MEquation& e)
{
    return MMathList(MMathObject(e)).typedText().c_str();
}

std::string typedOf(const MMathList& list)
{
    return list.typedText().c_str();
}

// NaN stands for a failed evaluation. It cannot slip through a test as a value: EXPECT_NEAR fails
// on NaN, and the isfinite check in checkSameCurve drops it without counting the point.
double evaluated(const MExpression& e, int variable = 0, double value = 0.0)
{
    double v = NAN;
    if (!e.evaluate(&v, variable, value))
        return NAN;
    return v;
}

// The rectangular equation's left side less its right at (x, y).
double residual(const MEquation& rectangular, double x, double y)
{
    // With everything moved to one side, a point on the curve gives 0 whatever the shape of the
    // equation. For y = x, the point (2, 2) gives 0 and (2, 3) does not.
    const MExpression difference = rectangular.left - rectangular.right;
    // Both coordinates go in together, each tied to its variable's index, because a single
    // evaluate call substitutes only one variable.
    const MExpression::VariableValue values[] = {{int(MExpression("x").soleVariable()), x},
                                                {int(MExpression("y").soleVariable()), y}};
    double v = NAN;
    if (!difference.evaluateWith(&v, values))
        return NAN;
    return v;
}

// Multiplying by this turns degrees into radians for std::cos and std::sin; dividing by it turns
// the radians from std::atan back into degrees.
const double kDegree = std::numbers::pi / 180.0;

// Points of the graphing form (θ in degrees) lie on the rectangular curve;
// the number of points checked.
int checkSameCurve(const PolarEquationForms& f)
{
    // Only the variable index of this expression is used, to tell evaluated() where to put the
    // angle.
    const MExpression theta(MTerm(2, 1, 1));
    const MExpression& left = f.graphing.left;
    const MExpression& right = f.graphing.right;
    int checked = 0;
    // A left side with one variable that is neither r nor r squared holds the angle alone. Such an
    // equation fixes a direction and leaves r free, so it cannot be sampled by angle like the
    // others.
    if (left.variableCount(kSkipE, kSkipPi) == 1 && !(left == MExpression("r"))
        && !(left == (MExpression("r") ^ MExpression(2)))) {
        // A line through the pole: θ = d, tan θ = S or cot θ = S.
        const double value = evaluated(right);
        // For θ = d the right side already is the angle in degrees. For the other two it is a
        // slope or its reciprocal, and the branches below replace it.
        double degrees = value;
        // tan θ = 1 gives atan(1) = π/4, so 45 degrees.
        if (left.containsKind(ExpressionTan))
            degrees = std::atan(value) / kDegree;
        else if (left.containsKind(ExpressionCot))
            degrees = std::atan(1.0 / value) / kDegree;
        // A line runs through the pole to both sides, so one radius is negative: at 45 degrees, r
        // = -3 gives about (-2.12, -2.12), which still has to satisfy y = x.
        for (double r : {-3.0, 0.5, 2.0, 6.0}) {
            EXPECT_NEAR(residual(f.rectangular, r * std::cos(degrees * kDegree), r * std::sin(degrees * kDegree)), 0.0,
                        1e-9)
                << typedOf(f.rectangular) << " | " << typedOf(f.graphing);
            ++checked;
        }
        return checked;
    }
    // Here the right side gives r squared, not r, so the root has to be taken before x and y are
    // worked out.
    const bool squared = left == (MExpression("r") ^ MExpression(2));
    const int variable = int(theta.soleVariable());
    for (double degrees : {7.0, 23.0, 41.0, 67.0, 101.0, 143.0, 199.0, 251.0, 313.0, 347.0}) {
        double r = evaluated(right, variable, degrees);
        // At some angles the curve has no point, or one so far out that rounding would swamp the
        // residual. These angles are skipped and left out of the count, so the caller must check
        // that enough points remain.
        if (!std::isfinite(r) || std::abs(r) > 1e4)
            continue;
        if (squared) {
            // A negative r squared means the curve has no real point in this direction. Where it
            // is positive, only the positive root is checked.
            if (r < 0)
                continue;
            r = std::sqrt(r);
        }
        const double x = r * std::cos(degrees * kDegree), y = r * std::sin(degrees * kDegree);
        // The tolerance grows with the squared distance from the pole, since x and y may appear
        // squared and their rounding error grows with them. At r = 100 it is 1e-7 * 10001, about
        // 0.001.
        EXPECT_NEAR(residual(f.rectangular, x, y), 0.0, 1e-7 * (1.0 + x * x + y * y))
            << typedOf(f.rectangular) << " | " << typedOf(f.graphing) << " at " << degrees;
        ++checked;
    }
    return checked;
}

// Each family is built from 150 fixed seeds. The trace names the family and seed, so a failing
// draw can be repeated exactly.
TEST(PolarEquationsTest, EveryFamilysPolarGraphingFormIsItsRectangularCurve)
{
    for (int family = 0; family < kPolarEquationFamilyCount; ++family) {
        std::set<std::array<int64_t, 4>> curves;
        for (int seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "family " << family << " seed " << seed);
            threadSrand(uint32_t(seed));
            const PolarEquationForms f = polarequations::buildPolarEquationForms(family);
            // Without a minimum, a form whose sample angles were all skipped would pass with
            // nothing checked. A line through the pole gives four points.
            EXPECT_GE(checkSameCurve(f), 3);
            // The key starts with the family, so curves of two families never share a key.
            EXPECT_EQ(f.curveKey[0], family);
            curves.insert(f.curveKey);
            // The forms without an angle constant are one equation.
            if (f.angle == 0.0) {
                // An angle of 0.0 marks a form without an angle constant. The unit then changes
                // nothing, and the three polar equations must read the same.
                EXPECT_EQ(typedOf(f.radians), typedOf(f.degrees));
                EXPECT_EQ(typedOf(f.degrees), typedOf(f.graphing));
            } else {
                // With an angle constant, the degrees form carries the degree sign and the radians
                // form carries pi. The graphing form has no degree sign, and its angle is
                // evaluated as a plain number of degrees.
                EXPECT_NE(typedOf(f.degrees).find("DEGREES"), std::string::npos) << typedOf(f.degrees);
                EXPECT_NE(typedOf(f.radians).find("PI"), std::string::npos) << typedOf(f.radians);
                EXPECT_EQ(typedOf(f.graphing).find("DEGREES"), std::string::npos) << typedOf(f.graphing);
            }
        }
        // Enough different curves for a question's five choices.
        EXPECT_GE(curves.size(), 10u) << family;
    }
}

// Bounds are checked on every draw, but coverage is checked only after the loop, on what all 2000
// seeds produced together.
TEST(PolarEquationsTest, TheDrawsStayInTheirRanges)
{
    std::set<std::pair<int, int>> centres;
    bool negativeLine = false;
    std::set<int> angles;
    for (int seed = 1; seed <= 2000; ++seed) {
        threadSrand(uint32_t(seed));
        const PolarEquationForms circle = polarequations::buildPolarEquationForms(PolarCircleLattice);
        // The bound is on the sum of squares, not on each coordinate: (3, 1) gives 10 and (-2, -2)
        // gives 8, while (3, 2) gives 13 and is out.
        EXPECT_LE(circle.P * circle.P + circle.Q * circle.Q, 12);
        EXPECT_FALSE(circle.P == 0 && circle.Q == 0);
        centres.insert({circle.P, circle.Q});
        // Only the circle starts right after seeding. The line and the two angle families go on
        // from the same random stream, so reordering these builds changes what each seed gives
        // them.
        const PolarEquationForms line = polarequations::buildPolarEquationForms(PolarLineOffOrigin);
        EXPECT_NE(line.P, 0);
        EXPECT_LE(std::abs(line.P), 4);
        negativeLine = negativeLine || line.P < 0;
        for (int family : {PolarLineThroughOrigin, PolarCircleSpecialAngle}) {
            const PolarEquationForms f = polarequations::buildPolarEquationForms(family);
            if (f.angle != 0.0)
                angles.insert(int(f.angle * 100.0));
        }
    }
    // These centres are within the bound, so the seeds have to reach them; a draw that was too
    // narrow would fail here though every single bound held.
    EXPECT_TRUE(centres.count({3, 1}) && centres.count({-2, -2}) && centres.count({0, -3}));
    EXPECT_FALSE(centres.count({3, 2}) || centres.count({2, 3}) || centres.count({3, 3}));
    EXPECT_TRUE(negativeLine);
    // The angles are radians times 100, cut to whole numbers: π/6 = 0.5236 gives 52, π/4 gives 78,
    // π/3 gives 104, 2π/3 gives 209, 3π/4 gives 235 and 5π/6 gives 261.
    EXPECT_EQ(angles, (std::set<int>{52, 78, 104, 209, 235, 261}));
}

// Records every build and exposes what a build leaves.
class PolarEquationsProbe : public MPolarEquationsGenerator
{
public:
    // One entry per call of buildQuestion, copied out at once because the next build overwrites
    // the members it comes from.
    struct Build
    {
        bool keep;
        // True when the build asked to be done again. Such entries stay in the list, so whoever
        // reads it has to leave them out.
        bool restarted;
        int kind;
        int useRadians;
        std::array<int64_t, 4> curve;
    };
    std::vector<Build> builds;

    // Runs one fresh build outside generateQuestion, so it first resets by hand what a build
    // fills. Returns false if the build asked for a restart; it does not retry.
    bool build()
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        // A request left from an earlier build would otherwise make this one look restarted.
        m_restartRequested = false;
        // Starts from the set's spacing, so a different value afterwards was put there by the
        // build.
        m_answerSpace = kSetSpacing;
        // This frees the previous question, so a pointer taken from question() is good only until
        // the next build().
        m_question = std::make_unique<MExpQuestion>();
        // The call is virtual and lands in the override below, so these builds are recorded too.
        buildQuestion(false);
        return !m_restartRequested;
    }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }
    int answerSpace() const { return m_answerSpace; }
    MExpQuestion* question() const { return m_question.get(); }
    using MPolarEquationsGenerator::setDefaultDirections;

protected:
    void buildQuestion(bool keep) override
    {
        // The base has to run first, since the record is read from the members it leaves.
        MPolarEquationsGenerator::buildQuestion(keep);
        builds.push_back({keep, m_restartRequested, curveKind, useRadians, forms().curveKey});
    }
};

// Taking the shared fields type lets this set either the generator or its options object. The
// flags follow the order of familyFlags(), with hyperbola last.
void setFamilies(Fields& f, std::array<bool, 6> families)
{
    for (size_t i = 0; i < 6; ++i)
        f.*Fields::familyFlags()[i] = families[i];
}

// No option is touched here, so this pins what a newly made generator does.
TEST(PolarEquationsTest, TheDefaultsConvertCirclesAndParabolasToPolarInRadians)
{
    PolarEquationsProbe set;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        EXPECT_TRUE(set.curveKind == PolarCircleLattice || set.curveKind == PolarParabola) << set.curveKind;
        EXPECT_EQ(set.useRadians, 1);
        EXPECT_EQ(typedOf(set.prompt()), typedOf(set.forms().rectangular));
        EXPECT_EQ(typedOf(set.answerList()), typedOf(set.forms().radians));
        EXPECT_EQ(set.answerSpace(), 1400);
        // The parameters hold the kind, P, Q, the angle and the variant in that order. Slot 3, the
        // angle, is checked in the degrees test.
        EXPECT_EQ(set.params()[0], set.curveKind);
        EXPECT_EQ(set.params()[1], set.forms().P);
        EXPECT_EQ(set.params()[2], set.forms().Q);
        EXPECT_EQ(set.params()[4], set.forms().variant);
        EXPECT_EQ(set.question()->workShape(), nullptr);
    }
    set.setDefaultDirections();
    EXPECT_EQ(std::string(set.directions().c_str()), "Convert each equation from rectangular to polar form.");
    EXPECT_EQ(std::string(set.description().c_str()), "Converting Equations from Rectangular to Polar Form");
}

TEST(PolarEquationsTest, EitherUnitDrawsPerQuestionAndWrongAnswersKeepUnitFamilyAndAreOtherCurves)
{
    PolarEquationsProbe set;
    set.units = Fields::EitherUnits;
    set.complexity = Fields::PolarToRectangular;
    setFamilies(set, {true, true, true, true, true, true});
    set.setMultipleChoice(1);
    // Builds follow the options object, so values set on the generator have to be carried over to
    // it before generating.
    set.pushOptions();
    int radians = 0;
    const int questions = 60;
    for (int seed = 1; seed <= questions; ++seed) {
        SCOPED_TRACE(seed);
        threadSrand(uint32_t(seed));
        // Builds of the previous question would otherwise be scanned as part of this one.
        set.builds.clear();
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        // The last fresh build is the question's.
        size_t fresh = 0;
        // A restarted fresh build is followed by another attempt, so the last one that held is
        // wanted. For fresh restarted, fresh, keep, keep restarted, keep, the index ends at 1, and
        // the entries from 2 on are the wrong choices.
        for (size_t i = 0; i < set.builds.size(); ++i) {
            if (!set.builds[i].keep && !set.builds[i].restarted)
                fresh = i;
        }
        const auto& answer = set.builds[fresh];
        radians += answer.useRadians;
        // The set starts with the answer's own curve, so a choice equal to the right answer fails
        // the insert just like two equal choices.
        std::set<std::array<int64_t, 4>> curves = {answer.curve};
        int wrong = 0;
        for (size_t i = fresh + 1; i < set.builds.size(); ++i) {
            const auto& b = set.builds[i];
            EXPECT_TRUE(b.keep);
            EXPECT_EQ(b.kind, answer.kind);
            EXPECT_EQ(b.useRadians, answer.useRadians);
            // A restarted choice was dropped, so it may repeat a curve and does not count as a
            // wrong answer.
            if (!b.restarted) {
                EXPECT_TRUE(curves.insert(b.curve).second) << "a choice repeats a curve";
                ++wrong;
            }
        }
        // The choice count includes the right answer: five choices need four wrong ones.
        EXPECT_EQ(wrong, set.choiceCount() - 1);
    }
    // With 60 questions the limits are 12 and 48, so 13 to 47 of them must be in radians. A unit
    // fixed for the whole set would give 0 or 60.
    EXPECT_GT(radians, questions / 5);
    EXPECT_LT(radians, questions - questions / 5);
}

TEST(PolarEquationsTest, TheGraphOptionsGiveTheirShapesAnswersAndSpacing)
{
    struct Row
    {
        bool graphEquation, provideGraph, multipleChoice;
        bool workShape;
        int spacing;
    };
    // The blank graph alone changes nothing. Graphing without it needs the most room, 3000, while
    // a provided graph or multiple choice brings the space down to 480.
    const Row rows[] = {
        {false, false, false, false, 1400}, {false, true, false, false, 1400}, {true, false, false, false, 3000},
        {true, true, false, true, 480},     {true, true, true, true, 480},     {false, false, true, false, 480},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.graphEquation << row.provideGraph << row.multipleChoice);
        // A new generator for each row keeps one row's options from reaching the next.
        PolarEquationsProbe set;
        set.graphEquation = row.graphEquation;
        set.provideGraph = row.provideGraph;
        set.setMultipleChoice(row.multipleChoice ? 1 : 0);
        set.pushOptions();
        threadSrand(5);
        ASSERT_TRUE(set.build());
        EXPECT_EQ(set.answerSpace(), row.spacing);
        EXPECT_EQ(set.question()->workShape() != nullptr, row.workShape);
        EXPECT_EQ(set.question()->answerShape() != nullptr, row.workShape);
        if (row.workShape) {
            EXPECT_EQ(std::string(set.question()->workShape()->name().c_str()), "Polar Graph Working");
            EXPECT_EQ(std::string(set.question()->answerShape()->name().c_str()), "Polar Graph Answer");
        }
        const MMathList& answer = set.answerList();
        ASSERT_EQ(answer.itemCount(), 1);
        if (row.graphEquation) {
            // This has to stop the test on a mismatch, because the static_cast below does not
            // check what the payload is.
            ASSERT_EQ(answer.itemAt(0)->kind(), MathShape);
            const auto* small = static_cast<const MShape*>(answer.itemAt(0)->payload());
            EXPECT_EQ(std::string(small->name().c_str()), "Polar Graph Small Answer");
        } else {
            EXPECT_EQ(typedOf(answer), typedOf(set.forms().radians));
        }
    }
}

TEST(PolarEquationsTest, DirectionsFollowTheDirectionAndTheGraph)
{
    struct Row
    {
        int complexity;
        bool graph;
        const char* directions;
        const char* description;
    };
    const Row rows[] = {
        {0, false, "Convert each equation from rectangular to polar form.",
         "Converting Equations from Rectangular to Polar Form"},
        {1, false, "Convert each equation from polar to rectangular form.",
         "Converting Equations from Polar to Rectangular Form"},
        {1, true, "Convert each equation from polar to rectangular form.  Then graph the polar equation.",
         "Converting Equations from Polar to Rectangular Form"},
    };
    for (const Row& row : rows) {
        PolarEquationsProbe set;
        set.complexity = row.complexity;
        set.graphEquation = row.graph;
        // The directions are worked out from the options when setDefaultDirections runs, so the
        // push has to come first.
        set.pushOptions();
        set.setDefaultDirections();
        EXPECT_EQ(std::string(set.directions().c_str()), row.directions);
        EXPECT_EQ(std::string(set.description().c_str()), row.description);
    }
}

// Only the hard line and the hard circle are checked, and the direction is polar to rectangular,
// which is the one that offers them.
TEST(PolarEquationsTest, DegreesWriteTheAngleWithTheDegreeSignAndThePromptIsThePolarForm)
{
    PolarEquationsProbe set;
    set.units = Fields::Degrees;
    set.complexity = Fields::PolarToRectangular;
    setFamilies(set, {false, true, false, true, false, false});
    set.pushOptions();
    for (int seed = 1; seed <= 30; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        EXPECT_EQ(set.useRadians, 0);
        EXPECT_EQ(typedOf(set.prompt()), typedOf(set.forms().degrees));
        EXPECT_EQ(typedOf(set.answerList()), typedOf(set.forms().rectangular));
        // The angle is stored in radians times 100 and cut to a whole number even when the
        // question is in degrees: π/4 is stored as 78.
        EXPECT_EQ(set.params()[3], int(set.forms().angle * 100.0));
    }
}

// The type's own record after the base's.
QByteArray ownRecord(int schema, int multipleChoice, std::array<int, 8> bytes, int units, int complexity)
{
    // The order and width of these writes are the record's layout and must match what serialize
    // reads: two ints, eight single bytes, two ints.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        // The flags are passed as ints and written as raw bytes, so a test can store a value such
        // as 7 that a bool could not hold.
        for (int b : bytes)
            ar.writeByte(uint8_t(b));
        ar.writeInt(units);
        ar.writeInt(complexity);
    });
}

// A default generator is serialized and its tail overwritten, which keeps the base's part valid.
// This relies on the type's own record coming last and having the same length whatever its values.
QByteArray recordWith(const QByteArray& own)
{
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    return bytes;
}

TEST(PolarEquationsTest, RecordsOutOfRangeOrNewerAreRefusedAndChangeNothing)
{
    struct Row
    {
        int schema, multipleChoice, units, complexity;
        bool future;
    };
    // All rows but one break a single field, so each check is seen to work alone. The accepted
    // values are 0 and 1 for multiple choice and direction, and 0 to 2 for units; schema 2 is
    // newer than the known one.
    const Row rows[] = {{1, 2, 1, 0, false},  {1, -1, 1, 0, false}, {1, 0, 3, 0, false}, {1, 0, -1, 0, false},
                        {1, 0, 1, 2, false},  {1, 0, 1, -1, false}, {1, 0, 99, 99, false}, {2, 0, 1, 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.schema << " " << row.multipleChoice << " " << row.units << " "
                                        << row.complexity);
        QByteArray bytes =
            recordWith(ownRecord(row.schema, row.multipleChoice, {1, 1, 1, 1, 1, 1, 1, 1}, row.units, row.complexity));
        Set target;
        // The target starts away from its defaults, so a load that reset it or wrote part of the
        // record before refusing would show.
        target.units = Fields::Degrees;
        target.complexity = Fields::PolarToRectangular;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        if (row.future)
            EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
        else
            EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(target.units, Fields::Degrees);
        EXPECT_EQ(target.complexity, Fields::PolarToRectangular);
        // Every family byte in the record is 1, so a true here would mean the flags were stored
        // before the bad value was found.
        EXPECT_FALSE(target.typeHyperbola);
        EXPECT_EQ(target.options()->units, Fields::Degrees);
    }
}

TEST(PolarEquationsTest, LoadingRepairsFamiliesAndTheBlankGraphAsThePanelWould)
{
    struct Row
    {
        std::array<int, 8> bytes; // six families, provideGraph, graphEquation
        int complexity;
        std::array<bool, 8> loaded;
    };
    // In the last row the hard circle is dropped for rectangular to polar while the circle and
    // parabola stay. As a family is still left, Line is not added, and graphing keeps the blank
    // graph.
    const Row rows[] = {
        // Only hyperbolas, rectangular to polar: Line.
        {{0, 0, 0, 0, 0, 1, 0, 0}, 0, {true, false, false, false, false, false, false, false}},
        // No family at all, either direction: Line.
        {{0, 0, 0, 0, 0, 0, 0, 0}, 1, {true, false, false, false, false, false, false, false}},
        // The hard families kept polar to rectangular; any non-zero byte is true.
        {{0, 7, 0, 1, 0, 1, 0, 1}, 1, {false, true, false, true, false, true, false, true}},
        // A blank graph without graphing is off.
        {{0, 0, 1, 0, 0, 0, 1, 0}, 0, {false, false, true, false, false, false, false, false}},
        {{0, 0, 1, 1, 1, 0, 1, 1}, 0, {false, false, true, false, true, false, true, true}},
    };
    for (const Row& row : rows) {
        QByteArray bytes = recordWith(ownRecord(1, 1, row.bytes, 2, row.complexity));
        Set target;
        CArchive ar(&bytes, CArchive::Load);
        target.serialize(ar);
        for (size_t i = 0; i < 8; ++i) {
            // Loading must leave the repaired flags both on the generator and in its options
            // object, or a later pull would bring back different values.
            EXPECT_EQ(target.*Fields::savedFlags()[i], row.loaded[i]) << i;
            EXPECT_EQ(target.options()->*Fields::savedFlags()[i], row.loaded[i]) << i;
        }
        EXPECT_EQ(target.units, Fields::EitherUnits);
        EXPECT_EQ(target.multipleChoice(), 1);
    }
    // The builder holds to the rules for a panel set directly: rectangular
    // to polar with only hyperbolas checked builds lines.
    PolarEquationsProbe set;
    // The flags go straight into the options object, with no load or panel rule in between, so the
    // build itself has to fall back to the plain line.
    setFamilies(*set.options(), {false, false, false, false, false, true});
    set.options()->complexity = Fields::RectangularToPolar;
    for (int seed = 1; seed <= 10; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        EXPECT_EQ(set.curveKind, PolarLineThroughOrigin);
    }
}

TEST(PolarEquationsTest, ARecordRoundTripsItsOptions)
{
    Set saved;
    // The hard families are saved with polar to rectangular, and the blank graph with graphing.
    // Otherwise loading would repair the flags and the bytes could not match.
    setFamilies(saved, {true, true, false, true, false, true});
    saved.graphEquation = true;
    saved.provideGraph = true;
    saved.units = Fields::Degrees;
    saved.complexity = Fields::PolarToRectangular;
    saved.setMultipleChoice(1);
    saved.pushOptions();
    QByteArray bytes = serializedBytes(saved);
    Set loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    // Comparing whole records also covers the base's part and the multiple choice setting, which
    // the checks below do not look at.
    EXPECT_EQ(serializedBytes(loaded), bytes);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(loaded.*Fields::savedFlags()[i], saved.*Fields::savedFlags()[i]) << i;
    EXPECT_EQ(loaded.units, Fields::Degrees);
    EXPECT_EQ(loaded.complexity, Fields::PolarToRectangular);
}

// Spacing depends on the question type at the moment of the pull, so the same options are pulled
// several times with one change each.
TEST(PolarEquationsTest, TakingTheOptionsGivesFreeResponseItsSpacingAndMultipleChoiceKeepsTheSets)
{
    Set set;
    // Read before any pull, as the value that multiple choice has to leave alone.
    const int own = set.spaceTrailing();
    set.options()->graphEquation = true;
    set.options()->m_questionType = 1;
    ASSERT_TRUE(set.pullOptions());
    EXPECT_EQ(set.spaceTrailing(), own);
    set.options()->m_questionType = 0;
    ASSERT_TRUE(set.pullOptions());
    EXPECT_EQ(set.spaceTrailing(), 3000);
    set.options()->provideGraph = true;
    ASSERT_TRUE(set.pullOptions());
    EXPECT_EQ(set.spaceTrailing(), 480);
    EXPECT_TRUE(set.provideGraph);
}

TEST(PolarEquationsTest, OneCurveWrittenSeveralWaysHasOneKey)
{
    // y = x is cot θ = 1, tan θ = 1 and θ = π/4.
    std::set<std::string> polarForms;
    std::set<std::array<int64_t, 4>> keys;
    // Enough seeds are needed for y = x to turn up in all three polar forms; most draws give
    // another line and are passed over.
    for (int seed = 1; seed <= 400; ++seed) {
        threadSrand(uint32_t(seed));
        const PolarEquationForms f = polarequations::buildPolarEquationForms(PolarLineThroughOrigin);
        if (typedOf(f.rectangular) == "[y = x]") {
            polarForms.insert(typedOf(f.radians));
            keys.insert(f.curveKey);
        }
    }
    EXPECT_EQ(polarForms.size(), 3u);
    // Choices are told apart by this key. If y = x had two keys, a second right answer could pass
    // as a wrong one.
    EXPECT_EQ(keys.size(), 1u);
}

} // namespace polarequationstest
