/*
 * Checks the polar graphing question set from the single curve up to the finished question. Fixed
 * tables first compare a curve's trace, equation, zeros and maximum with values worked out by
 * hand, and seeded draws are held to the allowed coefficients. Next, records assembled byte by
 * byte are loaded to see which are refused and which are repaired. The last tests set option
 * members directly, call pushOptions, seed the thread's random numbers and then build. Each build
 * replaces the set's curve, prompt and answer, so these have to be read before the next one.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/MPolarGraph.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polar/MPolarGraphingGenerator.h"
#include "questiontypes/polar/KeptFiguresCheck.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polargraphingtest {

using Set = MPolarGraphingGenerator;
using Fields = MPolarGraphingOptionFields;
using polarcurves::curveOf;
using polarcurves::listedValues;

// Lifts the generator's inner build and directions methods to public and gives read access to what
// a build leaves behind. The lists come back as references into the set, so a later build changes
// what they show; a test that wants to keep a list copies it.
class OpenSet : public MPolarGraphingGenerator
{
public:
    using MPolarGraphingGenerator::buildQuestion;
    using MPolarGraphingGenerator::setDefaultDirections;
    int multipleChoice() const { return m_multipleChoice; }
    const MMathList& promptList() const { return m_prompt; }
    // Has no items after a rebuild whose curve was already offered.
    const MMathList& answerList() const { return m_answer; }
    bool rebuiltRepeat() const { return m_rebuiltRepeat; }
};

std::string typed(const MMathList& list)
{
    // Returning a std::string makes the comparisons go by content, where two char pointers would
    // be compared by address.
    return list.typedText().c_str();
}

// The lines of a list, one string each.
std::vector<std::string> linesOf(MMathList list)
{
    // The list came in by value, so walking its lines works on a copy and leaves the caller's list
    // alone.
    std::vector<std::string> out;
    for (int i = 0; i < list.lineCount(); ++i)
        out.push_back(list.lineAt(i)->typedText().c_str());
    return out;
}

// Leaves the tasks that describe a curve: type, symmetry, and zeros with maximum. The equation is
// off, so the expected lines below don't contain it. Symmetry may fill two lines, which is why
// some curves have four lines and others five.
Fields allTasksButEquation()
{
    Fields f;
    f.m_bIdentifyType = f.m_bIdentifyAxisOfSymmetry = f.m_bFindZerosAndMaxRValues = true;
    f.m_bFindEquation = false;
    return f;
}

// --- Curves and their answers -----------------------------------------------------------------

TEST(PolarGraphingCurves, AnswerLinesFollowTheCurve)
{
    struct Row
    {
        // The four arguments of curveOf in its order. What a and b mean depends on the type: for a
        // rose, a is the petal length and b the multiple of θ.
        int type, variant, a, b;
        bool radians;
        std::vector<std::string> lines;
    };
    const std::string theta = "[THETA]";
    // Each row can be worked out by hand. {2, 1, 1, 2} fits r = 1 + 2cos θ: it is zero where cos θ
    // = -1/2, at 120° and 240°, and largest at 0 with 1 + 2 = 3. {3, 1, 5, 3} is r = 5 sin 3θ over
    // a half turn: zeros at 0, π/3 and 2π/3, and |r| = 5 at π/6, π/2 and 5π/6, where the sine is 1
    // or -1.
    const Row rows[] = {
        {0, 0, 4, 0, true,
         {"Circle", "Symmetric about the origin,", "polar axis, and line [THETA] = [PI / 2]",
          "No values of [THETA] where [r = 0]", "[abs(r) = 4] for all [THETA]"}},
        // π is the end of the circle's half turn: left out.
        {1, 1, 3, 0, true,
         {"Circle", "Symmetric about the line [THETA] = [PI / 2]", "[r = 0] when [THETA] = {[ 0 ]}",
          "[abs(r) = 3] when [THETA] = {[ PI / 2 ]}"}},
        {2, 1, 1, 2, false,
         {"Looped lima\xC3\xA7on", "Symmetric about the polar axis",
          "[r = 0] when [THETA] = {[ 120DEGREES ], [ 240DEGREES ]}", "[abs(r) = 3] when [THETA] = {[ 0 ]}"}},
        {2, 0, 2, 2, true,
         {"Cardioid (Lima\xC3\xA7on)", "Symmetric about the polar axis", "[r = 0] when [THETA] = {[ 0 ]}",
          "[abs(r) = 4] when [THETA] = {[ PI ]}"}},
        {3, 1, 5, 3, true,
         {"Rose", "Symmetric about the line [THETA] = [PI / 2]",
          "[r = 0] when [THETA] = {[ 0 ], [ PI / 3 ], [ 2PI / 3 ]}",
          "[abs(r) = 5] when [THETA] = {[ PI / 6 ], [ PI / 2 ], [ 5PI / 6 ]}"}},
        {3, 0, 4, 2, true,
         {"Rose", "Symmetric about the origin,", "polar axis, and line [THETA] = [PI / 2]",
          "[r = 0] when [THETA] = {[ PI / 4 ], [ 3PI / 4 ], [ 5PI / 4 ], [ 7PI / 4 ]}",
          "[abs(r) = 4] when [THETA] = {[ 0 ], [ PI / 2 ], [ PI ], [ 3PI / 2 ]}"}},
        {4, 1, 3, 0, true,
         {"Lemniscate", "Symmetric about the origin", "[r = 0] when [THETA] = {[ 0 ], [ PI / 2 ], [ PI ], [ 3PI / 2 ]}",
          "[abs(r) = 3] when [THETA] = {[ PI / 4 ], [ 5PI / 4 ]}"}},
        {5, 0, 2, 0, true,
         {"Spiral of Archimedes", "Not symmetric about the origin,", "polar axis, or line [THETA] = [PI / 2]",
          "[r = 0] when [THETA] = {[ 0 ]}", "No maximum [abs(r)]"}},
        {1, 0, -2, 0, false,
         {"Circle", "Symmetric about the polar axis", "[r = 0] when [THETA] = {[ 90DEGREES ]}",
          "[abs(r) = 2] when [THETA] = {[ 0 ]}"}},
        {3, 1, 2, 2, false,
         {"Rose", "Symmetric about the origin,", "polar axis, and line [THETA] = [90]\xC2\xB0",
          "[r = 0] when [THETA] = {[ 0 ], [ 90DEGREES ], [ 180DEGREES ], [ 270DEGREES ]}",
          "[abs(r) = 2] when [THETA] = {[ 45DEGREES ], [ 135DEGREES ], [ 225DEGREES ], [ 315DEGREES ]}"}},
    };
    for (const Row& row : rows) {
        PolarCurve c;
        // curveOf fills c and reports whether it could; the assertion ends the test before an
        // unfilled curve is used.
        ASSERT_TRUE(curveOf(row.type, row.variant, row.a, row.b, c)) << row.type;
        // Whole vectors are compared, so a missing, extra or reordered line fails as well as a
        // wrong text.
        EXPECT_EQ(linesOf(Set::answerLines(c, allTasksButEquation(), row.radians)), row.lines)
            << row.type << " " << row.variant << " " << row.a << " " << row.b;
    }
}

// Ties three things that must agree for a curve to be drawn fully: how many degrees are traced,
// how far the grid reaches, and the equation shown. It then evaluates the expression that is
// really plotted, which differs from the shown equation for spirals and lemniscates.
TEST(PolarGraphingCurves, TraceIntervalsAndGraphedExpressions)
{
    struct Row
    {
        int type, variant, a, b;
        int trace;
        int radius;
        const char* equation;
    };
    // A rose with an odd multiple of θ closes after 180°, one with an even multiple needs 360°.
    // The spiral's trace shrinks as its factor grows, so that it ends at the edge of its grid of
    // 20. The degrees are cut, not rounded: 1145.949 / 2 = 572.97 gives 572.
    const Row rows[] = {
        {0, 0, 4, 0, 360, 7, "[r = 4]"},
        {1, 1, -1, 0, 180, 7, "[r = -1 * sin(THETA)]"},
        {3, 1, 5, 3, 180, 7, "[r = 5 * sin(3THETA)]"},
        {3, 0, 4, 2, 360, 7, "[r = 4 * cos(2THETA)]"},
        {4, 0, 3, 0, 360, 7, "[(r) ^ 2 = 9 * cos(2THETA)]"},
        // 1145.949… / 2 degrees, whole degrees.
        {5, 0, 2, 0, 572, 20, "[r = 2THETA], [THETA] > 0"},
        {5, 0, 5, 0, 229, 20, "[r = 5THETA], [THETA] > 0"},
    };
    // With the equation as the only task, the answer has nothing but the equation in it, and its
    // whole text can be compared at once.
    Fields equationOnly;
    equationOnly.m_bIdentifyType = equationOnly.m_bIdentifyAxisOfSymmetry = false;
    equationOnly.m_bFindZerosAndMaxRValues = false;
    equationOnly.m_bFindEquation = true;
    for (const Row& row : rows) {
        PolarCurve c;
        ASSERT_TRUE(curveOf(row.type, row.variant, row.a, row.b, c));
        EXPECT_EQ(c.traceDegrees, row.trace) << row.equation;
        EXPECT_EQ(c.radiusRange, row.radius) << row.equation;
        EXPECT_EQ(typed(Set::answerLines(c, equationOnly, true)), row.equation);
    }
    // The spiral is drawn with θ in degrees: r = 20 at the end of its trace.
    PolarCurve spiral;
    ASSERT_TRUE(curveOf(5, 0, 1, 0, spiral));
    double r = 0.0;
    // evaluate takes the variable's id and its value; soleVariable supplies the id, since the
    // plotted expression depends on θ alone. With full π the result is about 20.0006, which is why
    // the tolerance is 1e-3 and not tighter.
    ASSERT_TRUE(spiral.graphed.evaluate(&r, int(spiral.graphed.soleVariable()), 1145.949387235397));
    // (20 radians counted with π as 3.1415: a little past 20 with π.)
    EXPECT_NEAR(r, 20.0, 1e-3);
    // A lemniscate is drawn as the root of r².
    PolarCurve lemniscate;
    ASSERT_TRUE(curveOf(4, 1, 3, 0, lemniscate));
    // The curve is r² = 9 sin 2θ. At 45° the sine is 1, so r² = 9 and the plotted root is 3.
    ASSERT_TRUE(lemniscate.graphed.evaluate(&r, int(lemniscate.graphed.soleVariable()), 45.0));
    EXPECT_NEAR(r, 3.0, 1e-9);
}

// Listing turns a general solution in n into the values within one trace, from 0 up to but not
// including the end. An end value kept by mistake would name a point that the curve has already
// passed at its start.
TEST(PolarGraphingCurves, ListingKeepsTheStartAndDropsTheEndExactly)
{
    struct Row
    {
        const char* family;
        int trace;
        bool radians;
        const char* listed;
    };
    // Members at exactly the end of the interval belong to the next trace;
    // a member at the start is listed once.
    const Row rows[] = {
        {"pi*n", 180, true, "{[ 0 ]}"},
        {"pi*n", 360, true, "{[ 0 ], [ PI ]}"},
        {"pi/2*n", 360, false, "{[ 0 ], [ 90DEGREES ], [ 180DEGREES ], [ 270DEGREES ]}"},
        {"pi/5+pi/5*n", 180, true, "{[ PI / 5 ], [ 2PI / 5 ], [ 3PI / 5 ], [ 4PI / 5 ]}"},
        {"pi/10+pi/5*n", 180, false, "{[ 18DEGREES ], [ 54DEGREES ], [ 90DEGREES ], [ 126DEGREES ], [ 162DEGREES ]}"},
        {"0", 572, true, "{[ 0 ]}"},
        // A family denser than any curve's is cut at the bound.
        {"pi/1000*n", 360, true, nullptr},
    };
    for (const Row& row : rows) {
        MSolutionSet general;
        general.addSolution(MExpression(row.family));
        const MSolutionSet out = listedValues(general, row.trace, row.radians, false);
        // A row without text only has its count checked. pi/1000*n has 2000 members in a full
        // turn, so the listing must stop at kMaxFamilyMembers.
        if (row.listed)
            EXPECT_EQ(std::string(out.typedText().c_str()), row.listed) << row.family << " " << row.trace;
        else
            EXPECT_EQ(out.count(), polarcurves::kMaxFamilyMembers) << row.family;
    }
    // Two families are merged in ascending order.
    MSolutionSet two;
    // The larger angle is added first on purpose: values left in the order of insertion would
    // fail.
    two.addSolution(MExpression("5pi/3+2pi*n"));
    two.addSolution(MExpression("pi/3+2pi*n"));
    EXPECT_EQ(std::string(listedValues(two, 360, true, true).typedText().c_str()), "{[ PI / 3 ], [ 5PI / 3 ]}");
}

// Draws one curve of each type per seed. The upper limits on the coefficients keep every bounded
// curve inside the radius of 7 that the trace test expects of the grid.
TEST(PolarGraphingCurves, RandomDrawsStayInTheirFamilies)
{
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // Seeded once per seed and not per type, so the types draw one after another from the same
        // sequence; to repeat a failure, run the seed from type 0.
        threadSrand(seed);
        for (int type = 0; type < polarcurves::kCurveTypes; ++type) {
            PolarCurve c;
            ASSERT_TRUE(polarcurves::drawCurve(type, c)) << type;
            switch (type) {
            case 0:
                EXPECT_TRUE(c.a >= 1 && c.a <= 6);
                break;
            case 1:
                // Negative factors are allowed here, unlike for the centred circle; only 0 is
                // excluded, since it would shrink the circle to a point.
                EXPECT_TRUE(c.a != 0 && c.a >= -7 && c.a <= 7);
                break;
            case 2: {
                // Every shape but the convex one is one of its fixed pairs.
                const bool looped = (c.a == 1 && c.b == 2) || (c.a == 2 && c.b == 4);
                const bool cardioid = c.a == c.b && c.b >= 1 && c.b <= 3;
                const bool dimpled = (c.a == 3 && c.b == 2) || (c.a == 4 && c.b == 3);
                // Convex means a is at least twice b. The pair 5, 2 passes because 5 >= 4 and 5 +
                // 2 = 7. The dimpled pairs fail this test (3 < 4 and 4 < 6), so they need their
                // own condition.
                const bool convex = c.a >= 2 * c.b && c.a + c.b <= 7;
                EXPECT_TRUE(looped || cardioid || dimpled || convex) << c.a << " " << c.b;
                // |r| is largest where the cosine or sine term adds fully to a, so the stored
                // maximum has to be the sum of both.
                EXPECT_EQ(c.maximum, c.a + c.b);
                break;
            }
            case 3:
                EXPECT_TRUE(c.b == 2 || c.b == 3 || c.b == 5);
                EXPECT_TRUE(c.a >= 2 && c.a <= 7);
                break;
            case 4:
                EXPECT_TRUE(c.a >= 2 && c.a <= 7);
                break;
            default:
                EXPECT_TRUE(c.a >= 1 && c.a <= 5);
                break;
            }
        }
    }
}

// --- The record -----------------------------------------------------------------------------

QByteArray ownRecord(int multipleChoice, const std::array<int, 12>& flags, int units, int presentation,
                     int schema = 1)
{
    // Writes the set's own part of a record: schema, multiple choice, twelve flags of one byte
    // each, units, presentation. The order and widths must stay those that serialize reads, or
    // every value after the first mismatch is shifted.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int f : flags)
            ar.writeByte(uint8_t(f));
        // No value is checked while writing, so the tests can make records that hold units or a
        // presentation out of range.
        ar.writeInt(units);
        ar.writeInt(presentation);
    });
}

// Loads a complete record whose last part is replaced by the given bytes. An exception from
// serialize passes through to the caller, which the test of damaged records relies on.
void load(Set& set, const QByteArray& own)
{
    const QByteArray record = serializedBytes(set);
    // The set's own part is the tail of the record and as long as the settings fingerprint.
    // Cutting that many bytes off the end keeps what precedes it valid, so only the bytes in own
    // decide the outcome.
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// Positions 0 to 5 are the curves, from the centred circle to the spiral. Position 6 is the blank
// graph, 7 to 9 are the type, symmetry and zeros tasks, 10 is the equation and 11 the sketch.
const std::array<int, 12> kDefaultFlags = {0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1};

// A refused record must leave the set as it was. Each row spoils one value and keeps the others
// valid, so the exception can only come from that value.
TEST(PolarGraphingGenerator, DamagedRecordsAreRefusedAndLeaveTheOptions)
{
    struct Row
    {
        QByteArray own;
        bool future;
    };
    std::array<int, 12> badByte = kDefaultFlags;
    // A flag byte must be 0 or 1; a 2 is refused rather than taken as true.
    badByte[4] = 2;
    const Row rows[] = {
        {ownRecord(0, kDefaultFlags, 1, 0, 2), true},
        {ownRecord(0, kDefaultFlags, 3, 0), false},
        {ownRecord(0, kDefaultFlags, -1, 0), false},
        {ownRecord(0, kDefaultFlags, 1, 2), false},
        {ownRecord(0, kDefaultFlags, 1, -1), false},
        {ownRecord(2, kDefaultFlags, 1, 0), false},
        {ownRecord(0, badByte, 1, 0), false},
    };
    for (const Row& row : rows) {
        Set set;
        // Five of the rows carry 1 as their units. If loading stored members before the whole
        // record was checked, that 1 would replace this value and the last check would fail.
        set.m_nUnits = Fields::kUnitsEither;
        // A schema above the known one has its own exception, so that a record from a newer
        // program can be told from a damaged one.
        if (row.future) {
            EXPECT_THROW(load(set, row.own), MLoadingFutureVersionException);
        } else {
            EXPECT_THROW(load(set, row.own), MArchiveValueOutOfRange);
        }
        EXPECT_EQ(set.m_nUnits, Fields::kUnitsEither);
    }
}

// A record that is readable but asks nothing is completed on loading instead of refused, so that a
// question can be built from it.
TEST(PolarGraphingGenerator, LoadedRecordsAreRepairedByThePanelsRules)
{
    struct Row
    {
        std::array<int, 12> flags;
        int units;
        int presentation;
        // The twelve flags after loading.
        std::array<int, 12> loaded;
    };
    // In the second row position 6 also drops from 1 to 0: a given graph is not sketched, so it
    // takes no blank graph.
    const Row rows[] = {
        // No curve: the centred circle; no task of a given equation:
        // sketching, with the saved blank graph.
        {{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 1, 0, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        // No task of a given graph: writing the equation.
        {{0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 1, 1, {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0}},
        // A record that asks something is kept as saved, even the spiral in
        // degrees (it is built in radians) and a task its presentation
        // cannot ask (the build leaves it out).
        {{0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0}, 0, 0, {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0}},
    };
    for (const Row& row : rows) {
        OpenSet set;
        load(set, ownRecord(1, row.flags, row.units, row.presentation));
        EXPECT_EQ(set.multipleChoice(), 1);
        std::array<int, 12> flags{};
        // savedFlags lists member pointers in the order of the record, so position i here is the
        // same flag as position i in the row.
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = set.*Fields::savedFlags()[i] ? 1 : 0;
        EXPECT_EQ(flags, row.loaded);
        EXPECT_EQ(set.m_nUnits, row.units);
        EXPECT_EQ(set.m_nPresentation, row.presentation);
        // The panel holds what the set holds.
        EXPECT_EQ(set.options()->m_bTypeSimpleCircle, set.m_bTypeSimpleCircle);
        // The circle and the sketch are the two flags that the first row's repair turns on; a
        // panel still holding the unrepaired record would show both off.
        EXPECT_EQ(set.options()->m_bGraphEquation, set.m_bGraphEquation);
    }
}

// --- Questions --------------------------------------------------------------------------------

TEST(PolarGraphingGenerator, DirectionsJoinTheTasksAsked)
{
    struct Row
    {
        // The zeros flag stands for two tasks in the text, the zeros and the maximum, so one flag
        // can already need the joining "and".
        std::array<bool, 5> tasks; // classify, symmetry, zeros and maximum, equation, sketch
        int presentation;
        const char* directions;
        const char* description;
    };
    // In these rows "over the given interval" goes with the zeros task and is absent without it.
    // The first task gets a capital letter, and the last of several is joined by ";  and " with
    // two spaces. The description follows the presentation alone.
    const Row rows[] = {
        {{true, true, true, false, true},
         0,
         "Consider each polar equation over the given interval.  Classify the curve; determine if the graph is "
         "symmetric with respect to the origin, polar axis, and line [THETA]=[PI]/[2]; find the values of [THETA] "
         "where [r] is zero; find the maximum [abs(r)] value and the values of [THETA] where this occurs;  and "
         "sketch the graph.",
         "Analyzing Equations of Classic Polar Curves"},
        {{true, false, false, false, true},
         0,
         "Consider each polar equation.  Classify the curve;  and sketch the graph.",
         "Analyzing Equations of Classic Polar Curves"},
        {{false, false, false, true, false}, 1, "Consider each polar graph.  Write the equation.",
         "Analyzing Graphs Classic Polar Curves"},
        // Members a preset set without the panel's rules: a given graph
        // cannot be sketched, so its equation is asked.
        {{false, false, false, false, true}, 1, "Consider each polar graph.  Write the equation.",
         "Analyzing Graphs Classic Polar Curves"},
        {{false, false, true, false, false},
         1,
         "Consider each polar graph over the given interval.  Find the values of [THETA] where [r] is zero;  and find "
         "the maximum [abs(r)] value and the values of [THETA] where this occurs.",
         "Analyzing Graphs Classic Polar Curves"},
    };
    for (const Row& row : rows) {
        OpenSet set;
        set.m_bIdentifyType = row.tasks[0];
        set.m_bIdentifyAxisOfSymmetry = row.tasks[1];
        set.m_bFindZerosAndMaxRValues = row.tasks[2];
        set.m_bFindEquation = row.tasks[3];
        set.m_bGraphEquation = row.tasks[4];
        set.m_nPresentation = row.presentation;
        // The members were written directly, so the push has to come after the last of them and
        // before the directions are made.
        set.pushOptions();
        set.setDefaultDirections();
        EXPECT_EQ(std::string(set.directions().c_str()), row.directions);
        EXPECT_EQ(std::string(set.description().c_str()), row.description);
    }
}

// The space left under a question depends on what the student must fit there: a sketch on a
// supplied grid, a sketch from nothing, or written lines.
TEST(PolarGraphingGenerator, ShapesAndSpacingFollowThePresentation)
{
    struct Row
    {
        int presentation;
        bool sketch;
        bool blank;
        bool multipleChoice;
        bool work;
        // 0: answer lines; otherwise the answer is the small graph.
        bool graphAnswer;
        int spacing; // -1: (answer lines + 1) × 480
    };
    // A supplied blank graph is itself the working space, so 480 is enough below it; without it
    // the sketch needs 3000. The work and answer shapes exist only where a sketch and a blank
    // graph come together.
    const Row rows[] = {
        {0, true, true, false, true, true, 480},
        {0, true, false, false, false, true, 3000},
        {0, false, false, false, false, false, 2200},
        {0, true, true, true, true, true, 480},
        {1, false, false, false, false, false, -1},
        {1, false, false, true, false, false, 480},
    };
    for (const Row& row : rows) {
        OpenSet set;
        set.m_nPresentation = row.presentation;
        set.m_bGraphEquation = row.sketch;
        set.m_bProvideGraph = row.blank;
        set.m_bFindEquation = row.presentation == 1;
        set.pushOptions();
        set.setAnswerFormat(row.multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->workShape() != nullptr, row.work);
            EXPECT_EQ(q->answerShape() != nullptr, row.work);
            if (row.work) {
                EXPECT_EQ(q->workShape()->name(), CString("Polar Graph Working"));
                EXPECT_EQ(q->answerShape()->name(), CString("Polar Graph Answer"));
            }
            // The free response answer is read the same way as the multiple choice one, through
            // the correct choice.
            const MMathList* correct = q->choice(q->correctIndex());
            ASSERT_NE(correct, nullptr);
            const MMathList& answer = *correct;
            EXPECT_EQ(answer.itemCount() == 1 && answer.itemAt(0)->kind() == MathShape, row.graphAnswer);
            int spacing = row.spacing;
            if (spacing < 0) {
                MMathList lines = answer;
                // Counted on a copy of the answer. Four lines give (4 + 1) * 480 = 2400.
                spacing = (lines.lineCount() + 1) * Set::kLineSpace;
                EXPECT_GE(lines.lineCount(), 4);
            }
            // Multiple choice beside a large figure is cut down to fit the
            // page by the question's layout.
            if (row.multipleChoice) {
                EXPECT_LE(q->spaceAfter(), spacing);
            } else {
                EXPECT_EQ(q->spaceAfter(), spacing) << row.presentation << row.sketch << row.blank;
            }
        }
    }
}

TEST(PolarGraphingGenerator, TheSpiralIsInRadiansAndEndsItsEquationWithThetaPositive)
{
    OpenSet set;
    // With every other curve off, the spiral is the only type that can be drawn, whatever the
    // seed.
    set.m_bTypeSimpleCircle = set.m_bTypeCircle = set.m_bTypeLimacon = false;
    set.m_bTypeRose = set.m_bTypeLemniscate = false;
    set.m_bTypeSpiral = true;
    // Degrees: the panel would have turned the spiral off; a member set
    // directly still builds in radians.
    set.m_nUnits = Fields::kUnitsDegrees;
    set.m_bGraphEquation = false;
    set.pushOptions();
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        // The wrong answers' rebuilds keep the units (and may take other
        // curves): the prompt tells the question's curve.
        EXPECT_TRUE(set.m_bRadians);
        const std::string prompt = typed(q->prompt());
        // A factor of 1 is not written, which leaves two valid forms. With a factor of 2 to 5 the
        // length is 5 + 1 + 19 = 25 characters, for example "[r = 2THETA], [THETA] > 0".
        EXPECT_TRUE(prompt == "[r = THETA], [THETA] > 0"
                    || (prompt.size() == 25 && prompt.compare(0, 5, "[r = ") == 0 && prompt[5] >= '2'
                        && prompt[5] <= '5' && prompt.compare(6, 19, "THETA], [THETA] > 0") == 0))
            << prompt;
    }
}

TEST(PolarGraphingGenerator, AGivenGraphIsDrawnOverTheTraceWithTheIntervalAbove)
{
    OpenSet set;
    set.m_nPresentation = Fields::kGivenGraph;
    set.m_bGraphEquation = false;
    set.m_bFindEquation = true;
    set.m_bTypeSpiral = true;
    set.pushOptions();
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        threadSrand(seed);
        // One build, without the rebuilds of the wrong answers, so that the
        // curve is the prompt's.
        ASSERT_TRUE(set.buildFresh(false));
        // The given graph's prompt has two lines, the interval and then the graph, and the checks
        // below address them by that order.
        MMathList prompt = set.promptList();
        ASSERT_EQ(prompt.lineCount(), 2);
        const std::string interval = prompt.lineAt(0)->typedText().c_str();
        // The spiral's long trace is stated as one turn too.
        const bool halfTurn = set.curve().traceDegrees == 180;
        EXPECT_EQ(interval, halfTurn ? "0 \xE2\x89\xA4 [THETA] < [PI]" : "0 \xE2\x89\xA4 [THETA] < [2 * PI]");
        const MMathList* graphLine = prompt.lineAt(1);
        ASSERT_EQ(graphLine->itemCount(), 1);
        // The cast is not checked at run time; it relies on the graph being the only item of the
        // second line.
        const auto* graph = static_cast<const MShape*>(graphLine->itemAt(0)->payload());
        EXPECT_EQ(graph->name(), CString("Polar Graph Given"));
        // The description names the points of the whole trace.
        const std::string last = ", " + std::to_string(set.curve().traceDegrees / 15 * 15) + "\xC2\xB0).";
        // The last point named is the trace rounded down to a multiple of 15 by integer division:
        // 572 / 15 * 15 = 570. The closing bracket in the searched text makes sure that no further
        // point follows. The lemniscate is left out of this check.
        const std::string description = graph->description().c_str();
        if (set.m_nCurveType != polarcurves::Lemniscate) {
            EXPECT_NE(description.find(last), std::string::npos) << description;
        }
    }
}

TEST(PolarGraphingGenerator, ARebuiltAnswerOnACurveTheQuestionOfferedIsRefusedUnmade)
{
    // Whatever the presentation, a rebuild is refused exactly when its curve
    // is the question's own or an earlier wrong answer's, and then draws
    // nothing; a curve offered for the first time is made.
    for (const int presentation : {Fields::kGivenEquation, Fields::kGivenGraph}) {
        OpenSet set;
        set.m_nPresentation = presentation;
        set.m_bGraphEquation = presentation == Fields::kGivenEquation;
        set.m_bFindEquation = presentation == Fields::kGivenGraph;
        set.pushOptions();
        int repeats = 0;
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            threadSrand(seed);
            // Building with false starts a new question and forgets the curves offered before;
            // building with true makes a wrong answer for the current one.
            ASSERT_TRUE(set.buildFresh(false));
            EXPECT_FALSE(set.rebuiltRepeat());
            const auto curveOfSet = [&set] {
                const PolarCurve& c = set.curve();
                return std::array<int, 4>{c.type, c.variant, c.a, c.b};
            };
            // Begun anew for each seed, because a curve offered in an earlier question counts as
            // new again in this one.
            std::vector<std::array<int, 4>> offered = {curveOfSet()};
            for (int rebuild = 0; rebuild < 30; ++rebuild) {
                ASSERT_TRUE(set.buildFresh(true));
                // The set must report the drawn curve even when it refuses it, since the lookup
                // reads it from there. It has to come before the push below, or every curve would
                // count as seen.
                const bool seen = std::find(offered.begin(), offered.end(), curveOfSet()) != offered.end();
                SCOPED_TRACE("seed " + std::to_string(seed) + " rebuild " + std::to_string(rebuild));
                EXPECT_EQ(set.rebuiltRepeat(), seen);
                EXPECT_EQ(set.answerList().itemCount() == 0, seen);
                if (!seen)
                    offered.push_back(curveOfSet());
                repeats += seen ? 1 : 0;
            }
        }
        // Without this the test could pass with no repeat ever drawn, leaving the refusal untried.
        EXPECT_GT(repeats, 0);
    }
}

TEST(PolarGraphingGenerator, QuestionsFromKeptCurvesAndGraphsAreThoseOfANewSet)
{
    // Rows whose label lines differ for the same curve: a kept graph served
    // for other units or tasks would show the other lines.
    struct Row
    {
        int presentation;
        int units;
        bool zeros;
        bool multipleChoice;
    };
    // Neighbouring rows with a given equation differ in little: first only the units, then the
    // zeros task and the format. A graph kept under too small a key would therefore show up as a
    // difference.
    const std::vector<Row> rows = {
        {Fields::kGivenEquation, Fields::kUnitsRadians, true, true},
        {Fields::kGivenEquation, Fields::kUnitsDegrees, true, true},
        {Fields::kGivenEquation, Fields::kUnitsDegrees, false, false},
        {Fields::kGivenGraph, Fields::kUnitsEither, true, true},
    };
    expectKeptSetMakesNewSetsQuestions<OpenSet>(
        rows,
        [](OpenSet& set, const Row& row) {
            // Every member that the rows vary is written for each row, including those that become
            // false, so nothing from an earlier row stays in a set that is used again.
            set.m_nPresentation = row.presentation;
            set.m_nUnits = row.units;
            set.m_bFindZerosAndMaxRValues = row.zeros;
            set.m_bGraphEquation = row.presentation == Fields::kGivenEquation;
            set.m_bFindEquation = row.presentation == Fields::kGivenGraph;
            set.pushOptions();
            set.setAnswerFormat(row.multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
        },
        10);
}

} // namespace polargraphingtest
