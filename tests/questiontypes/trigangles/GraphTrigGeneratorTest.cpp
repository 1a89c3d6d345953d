/*
 * Tests a generator of questions on graphs of trigonometric functions, from its saved record to
 * the finished question. One helper assembles record bytes with chosen option values, another
 * returns a set whose options were changed by a function. Tests of one particular curve fix it
 * with setProblemForTesting before they ask for a graph or a line of text, while tests of random
 * draws seed the random numbers first. Results are compared as typed text, graph descriptions or
 * the set's settings fingerprint.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigangles/MGraphTrigGeneratorZPC.h"
#include "questiontypes/trigangles/MGraphTrigOptionsZPC.h"
#include "questiontypes/trigangles/MGraphTrigVariants.h"
#include "support/ArchiveTestSupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>

namespace graphtriggeneratortest {

using Generator = MGraphTrigGeneratorZPC;
using Fields = MGraphTrigOptionFields;
using Values = std::array<int, Fields::kOptionCount>;

Values graphTrigDefaults()
{
    return Fields().values();
}

// Takes the record of an untouched generator, cuts off its options block and appends a new one
// made of the schema number and the given values. These are written unchecked, so a test can store
// out-of-range numbers and contradictory combinations.
QByteArray graphTrigRecord(const Values& options, int schema = 1)
{
    Generator source;
    // The length of the fingerprint measures the cut, which holds as long as the record ends with
    // the same bytes that settingsFingerprint returns.
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

// A set with the defaults changed as the function says.
template <class Change>
std::unique_ptr<Generator> graphTrigSet(Change change)
{
    Fields fields;
    change(fields);
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(fields.values()));
    set->pushOptions();
    return set;
}

// In this typed form math stands in square brackets, symbols are spelled out as THETA or PI, and a
// carriage return and line feed part the lines.
QString graphTrigText(const MMathList& list)
{
    return list.typedText().toQString();
}

// Gives null unless the choice is exactly one shape. The count is tested first, so item 0 is not
// asked for in an empty list, and the kind must be MathShape before the payload may be cast.
const MShape* graphTrigGraphOf(const MMathList& choice)
{
    if (choice.itemCount() != 1 || choice.itemAt(0)->kind() != MathShape)
        return nullptr;
    return static_cast<const MShape*>(choice.itemAt(0)->payload());
}

// --- Records ---------------------------------------------------------------------------------

TEST(GraphTrigGeneratorTest, LoadingRefusesEveryValueOtherThanZeroOrOneAndKeepsTheOptions)
{
    // One option at a time is spoiled while the others keep their defaults, so the exception can
    // be put down to that option.
    for (size_t i = 0; i < Fields::kOptionCount; ++i) {
        for (int bad : {-1, 2, 91}) {
            Values values = graphTrigDefaults();
            values[i] = bad;
            Generator set;
            // Compared again after the exception, this shows that a refused record leaves none of
            // its values behind, even when the bad one stands last.
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = graphTrigRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
}

TEST(GraphTrigGeneratorTest, ANewerSchemaIsRefusedBeforeAnyFieldIsRead)
{
    Generator set;
    const QByteArray before = set.settingsFingerprint();
    // The options are valid defaults, so the schema number 2 is the one reason to refuse, and it
    // has an exception type of its own.
    QByteArray newer = graphTrigRecord(graphTrigDefaults(), 2);
    CArchive ar(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
    EXPECT_EQ(set.settingsFingerprint(), before);
}

TEST(GraphTrigGeneratorTest, ARecordAskingNothingOrAllowingNoFunctionIsRepairedAsThePanelWould)
{
    // Each value is 0 or 1, so the record passes the range check and it is the combination that
    // needs repair.
    Fields broken;
    for (Fields::Member m : Fields::functionMembers())
        broken.*m = 0;
    broken.m_bGraph = 0;
    broken.m_bBlankGraph = 1;
    broken.m_bAmplitudeChange = broken.m_bPeriodChange = broken.m_bPhaseShift = broken.m_bVerticalShift = 0;
    broken.m_bDescribeTransformations = 1;
    Generator set;
    QByteArray bytes = graphTrigRecord(broken.values());
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
    // Describing was the one property asked, and there is nothing to
    // describe: the graph is asked instead, on its blank plane.
    EXPECT_EQ(set.savedOptions().m_bSine, 1);
    EXPECT_EQ(set.savedOptions().m_bCosine, 0);
    EXPECT_EQ(set.savedOptions().m_bDescribeTransformations, 0);
    EXPECT_EQ(set.savedOptions().m_bGraph, 1);
    EXPECT_EQ(set.savedOptions().m_bBlankGraph, 1);
    EXPECT_EQ(set.liveOptions().values(), set.optionValues());
    // With sine alone and all four changes off, no transformation can be drawn, so the prompt is
    // known without seeding the random numbers.
    std::unique_ptr<MExpQuestion> question = set.generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(graphTrigText(question->prompt()), QStringLiteral("[y = sin(THETA)]"));
}

TEST(GraphTrigGeneratorTest, APropertyRecordWithoutTheGraphLosesItsBlankPlane)
{
    Fields fields;
    fields.m_bGraph = 0;
    fields.m_bBlankGraph = 1;
    fields.m_bFindPeriod = 1;
    Generator set;
    // The call reports success although it does not keep the values as given: the blank plane goes
    // in as 1 and is saved as 0.
    ASSERT_TRUE(set.setOptionValues(fields.values()));
    EXPECT_EQ(set.savedOptions().m_bBlankGraph, 0);
    EXPECT_EQ(set.savedOptions().m_bFindPeriod, 1);
}

// --- The window ------------------------------------------------------------------------------

struct GraphTrigWindowCase
{
    double b;
    int function;
    // 0 starts the window at -45 degrees, 1 centres it on zero.
    int domain;
    double xMin;
    double xMax;
};

TEST(GraphTrigGeneratorTest, TheWindowFollowsThePeriodAndEndsForEveryB)
{
    // The expected ends fit one rule: the right end lies one and a half periods out, but at least
    // at 360, and a centred window reaches half of that plus 45 to each side. Sine with B = 1/3
    // has a period of 1080, which gives 1620, or 810 + 45 = 855 when centred. Tangent with B = 1
    // has a period of 180, and its 270 is raised to 360.
    const GraphTrigWindowCase cases[] = {
        {1.0, Generator::Sine, 0, -45, 540},
        {1.0, Generator::Sine, 1, -315, 315},
        {1.0 / 3, Generator::Sine, 0, -45, 1620},
        {1.0 / 3, Generator::Sine, 1, -855, 855},
        {1.0, Generator::Tangent, 0, -45, 360},
        {2.0, Generator::Cosine, 1, -225, 225},
        {-2.0, Generator::Secant, 0, -45, 360},
        // Far below any B the options draw, and no B at all: still a
        // bounded plane.
        {1e-9, Generator::Sine, 0, -45, Generator::kWidestWindowDegrees},
        {0.0, Generator::Cotangent, 0, -45, 540},
        {std::nan(""), Generator::Sine, 1, -315, 315},
    };
    // Zero and NaN give no period; the ends expected for them are those of a 360-degree period,
    // for cotangent as well, hence 540 and not 360.
    for (const GraphTrigWindowCase& c : cases) {
        double xMin = 0, xMax = 0;
        Generator::windowDegrees(c.b, c.function, c.domain, xMin, xMax);
        EXPECT_DOUBLE_EQ(xMin, c.xMin) << c.b << " " << c.function << " " << c.domain;
        EXPECT_DOUBLE_EQ(xMax, c.xMax) << c.b << " " << c.function << " " << c.domain;
    }
}

TEST(GraphTrigGeneratorTest, PlanesAreBuiltInBothUnitsForTheSmallestAndLargestB)
{
    for (int units : {0, 1}) {
        for (int domain : {0, 1}) {
            auto set = graphTrigSet([&](Fields& f) {
                f.m_nUnits = units;
                f.m_nDomain = domain;
            });
            for (int den : {1, 4, 8, 10}) {
                const int code = units ? Generator::kRadianCode : Generator::kDegreeCode;
                set->setProblemForTesting(Generator::Sine, code, MExpression(1), MExpression(1) / MExpression(den),
                                          MExpression(0), MExpression(0));
                std::unique_ptr<MGeometryGraph> graph = set->makeGraph(false);
                double xMin = 0, xMax = 0;
                Generator::windowDegrees(1.0 / den, Generator::Sine, domain, xMin, xMax);
                const double scale = units ? std::numbers::pi / 180 : 1.0;
                // The graph's ends are whole numbers, so the window is rounded outwards and
                // nothing of it is cut off. In radians, -45 to 540 degrees is about -0.79 to 9.42,
                // which becomes -1 to 10.
                EXPECT_EQ(graph->xMin(), int(std::floor(xMin * scale))) << units << den;
                EXPECT_EQ(graph->xMax(), int(std::ceil(xMax * scale))) << units << den;
                EXPECT_EQ(graph->xUnitKind(), units ? MGeometryGraph::UnitRadians : MGeometryGraph::UnitDegrees);
                EXPECT_EQ(graph->yMin(), -6);
                EXPECT_EQ(graph->yMax(), 6);
                EXPECT_DOUBLE_EQ(graph->plotWidth(), 2880);
            }
            // A B far below any drawn: the widest window, its grid and
            // numbers still come out of bounded steps.
            const int code = units ? Generator::kRadianCode : Generator::kDegreeCode;
            set->setProblemForTesting(Generator::Tangent, code, MExpression(1), MExpression(1e-9), MExpression(0),
                                      MExpression(0));
            std::unique_ptr<MGeometryGraph> wide = set->makeGraph(true);
            const double scale = units ? std::numbers::pi / 180 : 1.0;
            // The window that starts at -45 ends at 7200 degrees; the centred one reaches half of
            // that plus 45, or 3645. In radians these round up to 126 and 64.
            EXPECT_EQ(wide->xMax(), int(std::ceil((domain ? 3645 : 7200) * scale))) << units << domain;
            EXPECT_GT(wide->elementCount(), 4);
            EXPECT_GT(wide->xGridSpacing(), 0);
        }
    }
}

// --- Property lines --------------------------------------------------------------------------

struct GraphTrigTextCase
{
    const char* name;
    int units;
    int function;
    // Coefficients of y = a f(bθ + c) + d, so c is the constant inside the function and not the
    // shift that is seen.
    MExpression a, b, c, d;
    QString wanted;
};

TEST(GraphTrigGeneratorTest, APhaseShiftStatesItsSideAndItsAmountInTenthsOfADegree)
{
    const MExpression one(1), two(2), zero(0);
    // The shift along the axis is -c / b: for b = 2, a c of 30 gives -15, or left 15, and a c of
    // -45 gives right 22.5. The side carries the sign, so the amount has none.
    const GraphTrigTextCase cases[] = {
        {"left 15 degrees", 0, Generator::Sine, one, two, MExpression(30), zero, QStringLiteral("Left [15]°")},
        {"right 22.5 degrees", 0, Generator::Sine, one, two, MExpression(-45), zero, QStringLiteral("Right [22.5]°")},
        {"no shift", 0, Generator::Cosine, two, two, zero, zero, QStringLiteral("None")},
    };
    for (const GraphTrigTextCase& c : cases) {
        auto set = graphTrigSet([&](Fields& f) { f.m_nUnits = c.units; });
        set->setProblemForTesting(c.function, Generator::kDegreeCode, c.a, c.b, c.c, c.d);
        EXPECT_EQ(graphTrigText(set->phaseShiftText(c.b, c.c)), c.wanted) << c.name;
    }
}

TEST(GraphTrigGeneratorTest, EveryLineIsLabelledWithTwoPropertiesAndNoneWithOneAlone)
{
    const MExpression one(1), three(3), zero(0);
    auto single = graphTrigSet([](Fields& f) {
        f.m_bGraph = 0;
        f.m_bFindVerticalShift = 1;
    });
    single->setProblemForTesting(Generator::Sine, Generator::kDegreeCode, one, one, zero, MExpression(-3));
    EXPECT_EQ(graphTrigText(single->propertyText(Generator::Sine, one, one, zero, MExpression(-3))),
              QStringLiteral("Down [3]"));

    auto pair = graphTrigSet([](Fields& f) {
        f.m_bGraph = 0;
        f.m_bFindVerticalShift = 1;
        f.m_bFindPeriod = 1;
    });
    // Tangent repeats every 180 degrees, so b = 3 gives 180 / 3 = 60. The period stands first
    // although the vertical shift was switched on first: the order of the lines is the generator's
    // own.
    pair->setProblemForTesting(Generator::Tangent, Generator::kDegreeCode, one, three, zero, MExpression(2));
    EXPECT_EQ(graphTrigText(pair->propertyText(Generator::Tangent, one, three, zero, MExpression(2))),
              QStringLiteral("Period: [60]°\r\nVert. shift: Up [2]"));
}

TEST(GraphTrigGeneratorTest, ExtremesAndAsymptotesSayNoneWhereThereAreNone)
{
    const MExpression one(1), two(2), zero(0);
    auto set = graphTrigSet([](Fields& f) {
        f.m_bGraph = 0;
        f.m_bFindMinMax = 1;
        f.m_bFindAsymptotes = 1;
    });
    // Two neighbouring asymptotes are listed: -90 and 90 for this tangent, and 0 and 90 for the
    // cotangent below, which repeats every 90 degrees with b = 2.
    set->setProblemForTesting(Generator::Tangent, Generator::kDegreeCode, one, one, zero, zero);
    EXPECT_EQ(graphTrigText(set->propertyText(Generator::Tangent, one, one, zero, zero)),
              QStringLiteral("Min: None\r\nMax: None\r\nVert asym: [x = -90]\r\n[x = 90]"));
    set->setProblemForTesting(Generator::Cotangent, Generator::kDegreeCode, one, two, zero, zero);
    EXPECT_EQ(graphTrigText(set->propertyText(Generator::Cotangent, one, two, zero, zero)),
              QStringLiteral("Min: None\r\nMax: None\r\nVert asym: [x = 0]\r\n[x = 90]"));
    // The extremes lie the amplitude below and above d: 1 - 2 = -1 and 1 + 2 = 3.
    set->setProblemForTesting(Generator::Sine, Generator::kDegreeCode, two, one, zero, one);
    EXPECT_EQ(graphTrigText(set->propertyText(Generator::Sine, two, one, zero, one)),
              QStringLiteral("Min: [-1]\r\nMax: [3]\r\nVert asym: None"));
}

TEST(GraphTrigGeneratorTest, RadianAsymptotesAreExactAndInAscendingOrder)
{
    auto set = graphTrigSet([](Fields& f) {
        f.m_nUnits = 1;
        f.m_bGraph = 0;
        f.m_bFindAsymptotes = 1;
    });
    // sec(-2θ - 3π/2): -2θ - 3π/2 = ±π/2 at θ = -π and θ = -π/2.
    MExpression c = -(MExpression(3) * MExpression("pi") / MExpression(2));
    c.simplify(600);
    // A negative b turns the order round: the inner angle π/2 gives θ = -π, and the smaller -π/2
    // gives θ = -π/2. Listing the solutions by rising inner angle would put the larger θ first.
    set->setProblemForTesting(Generator::Secant, Generator::kRadianCode, MExpression(2), MExpression(-2), c,
                              MExpression(2));
    EXPECT_EQ(graphTrigText(set->propertyText(Generator::Secant, MExpression(2), MExpression(-2), c, MExpression(2))),
              QStringLiteral("[x = -PI]\r\n[x = -PI / 2]"));
}

TEST(GraphTrigGeneratorTest, TheTransformationSentenceNamesEachStepInOrder)
{
    auto set = graphTrigSet([](Fields& f) {
        f.m_bGraph = 0;
        f.m_bDescribeTransformations = 1;
    });
    const MExpression a = MExpression(1) / MExpression(2);
    const MExpression b(-3);
    const MExpression c(90);
    const MExpression d(-2);
    // Here a = 1/2 shrinks vertically, b = -3 shrinks to 1/3 and its sign adds the reflection, c =
    // 90 moves by -90 / -3 = 30 to the right, and d = -2 moves down 2. The translation is named
    // after the reflection, so it is the shift of the finished curve.
    set->setProblemForTesting(Generator::Cosine, Generator::kDegreeCode, a, b, c, d);
    EXPECT_EQ(graphTrigText(set->transformationText(Generator::Cosine, a, b, c, d)),
              QStringLiteral("Starting with [cos(THETA)], vertically shrink by [1 / 2], horizontally shrink by "
                             "[1 / 3], reflect across y-axis, translate right [30], translate down [2]"));
}

// --- Questions -------------------------------------------------------------------------------

TEST(GraphTrigGeneratorTest, SpacingFollowsWhatIsAsked)
{
    struct SpacingCase
    {
        int graph, blank, lines, spacing;
    };
    // Seven boxes are eight lines: the minimum and maximum take two.
    const SpacingCase cases[] = {{1, 1, 3, 480}, {1, 0, 0, 2400}, {1, 0, 7, 3200}, {0, 0, 2, 1400}};
    for (const SpacingCase& c : cases) {
        Fields f;
        f.m_bGraph = c.graph;
        f.m_bBlankGraph = c.blank;
        const auto finds = Fields::findMembers();
        for (int i = 0; i < c.lines && i < int(finds.size()); ++i)
            f.*finds[size_t(i)] = 1;
        // The case without a graph wants two lines from a single box, so the boxes set by the loop
        // are cleared and the minimum and maximum are asked alone.
        if (c.lines == 2 && !c.graph) {
            for (Fields::Member m : finds)
                f.*m = 0;
            f.m_bFindMinMax = 1;
        }
        EXPECT_EQ(Generator::spacingFor(f), c.spacing) << c.graph << c.blank << c.lines;
    }
}

TEST(GraphTrigGeneratorTest, AnExhaustedWrongChoiceFailsTheQuestionAndNotTheSet)
{
    threadSrand(5);
    auto set = graphTrigSet([](Fields& f) { f.m_bMultipleChoice = 1; });
    set->setMaxChoiceAttemptsForTesting(0);
    // The derived choices may fill two places; the random ones get no try.
    EXPECT_EQ(set->generateQuestion(), nullptr);
    // The same set succeeds once its limit is back, so the failed question left it usable.
    set->setMaxChoiceAttemptsForTesting(Generator::kMaxChoiceAttempts);
    EXPECT_NE(set->generateQuestion(), nullptr);
}

TEST(GraphTrigGeneratorTest, NoWrongGraphShowsTheAnswersCurve)
{
    // tan(θ + 90°) and tan(θ - 90°) are one curve: the wrong choice that
    // shifts the other way draws the answer again when the shift is a
    // quarter turn.
    auto set = graphTrigSet([](Fields& f) {
        f.m_bMultipleChoice = 1;
        f.m_bAmplitudeChange = f.m_bPeriodChange = f.m_bVerticalShift = 0;
        // Tangent and cotangent repeat every 180 degrees, and shifts of 90 to the left and to the
        // right lie just that far apart. Leaving these two functions makes the clash more likely
        // to come up.
        f.m_bSine = f.m_bCosine = 0;
        f.m_bTangent = f.m_bCotangent = 1;
    });
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // The shared engines behind the shuffles too, so that every run
        // draws the same questions.
        threadSrand(seed);
        seedSharedRandomEnginesForTesting(seed, seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr) << seed;
        // The graphs are compared by their descriptions; inserting one that is already there gives
        // false in second, so a repeated curve fails the test.
        std::set<QString> curves;
        for (int i = 0; i < 5; ++i) {
            const MShape* graph = graphTrigGraphOf(*question->choice(i));
            ASSERT_NE(graph, nullptr) << seed << " " << i;
            const QString description = graph->description().toQString();
            EXPECT_TRUE(curves.insert(description).second) << seed << ": " << description.toStdString();
        }
    }
}

TEST(GraphTrigGeneratorTest, TheBlankPlaneIsEmptyAndTheOverlayHoldsOnlyTheRedCurveAndLabel)
{
    threadSrand(17);
    auto set = graphTrigSet([](Fields& f) {
        f.m_nUnits = 1;
        f.m_bFindAmplitude = 1;
    });
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->workShape(), nullptr);
    ASSERT_NE(question->answerShape(), nullptr);
    EXPECT_TRUE(question->workShape()->description().toQString().startsWith(QStringLiteral("An empty coordinate plane")));
    // The curve and the label, nothing of the plane.
    EXPECT_EQ(question->answerShape()->elementCount(), 2);
}

TEST(GraphTrigGeneratorTest, VariantsPresetTheirTransformationsAsOrdinaryOptions)
{
    // The classes are looked up by name at run time and created as CObject. The unique_ptr owns
    // the object, while d and t below point to the same ones and must not be deleted.
    std::unique_ptr<CObject> dilations(findRuntimeClass(CString("MGraphTrigDilationsGenerator"))->createObject());
    std::unique_ptr<CObject> translations(findRuntimeClass(CString("MGraphTrigTranslationsGenerator"))->createObject());
    auto* d = dynamic_cast<Generator*>(dilations.get());
    auto* t = dynamic_cast<Generator*>(translations.get());
    ASSERT_NE(d, nullptr);
    ASSERT_NE(t, nullptr);
    const Fields& ds = d->savedOptions();
    const Fields& ts = t->savedOptions();
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ((std::array{ds.m_bAmplitudeChange, ds.m_bPeriodChange, ds.m_bPhaseShift, ds.m_bVerticalShift}),
              (std::array{1, 1, 0, 0}));
    EXPECT_EQ((std::array{ts.m_bAmplitudeChange, ts.m_bPeriodChange, ts.m_bPhaseShift, ts.m_bVerticalShift}),
              (std::array{0, 0, 1, 1}));
    EXPECT_EQ(d->liveOptions().values(), d->optionValues());
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        threadSrand(seed);
        d->prepareProblem();
        // A change that is switched off must leave its neutral value in each draw: 0 for the two
        // shifts here, and 1 for the two factors of the translations set.
        EXPECT_EQ(d->c(), MExpression(0)) << seed;
        EXPECT_EQ(d->d(), MExpression(0)) << seed;
        t->prepareProblem();
        EXPECT_EQ(t->a(), MExpression(1)) << seed;
        EXPECT_EQ(t->b(), MExpression(1)) << seed;
    }
}

} // namespace graphtriggeneratortest
