// The piecewise-functions type: its record, the domains and pieces it draws,
// the dots of its graphs, its bounded draws and its questions.

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleCircle.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/display/MPiecewiseFunction.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MPiecewiseFunctionsGenerator.h"
#include "questiontypes/functions/MPiecewiseFunctionsOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace piecewisetest {

using Flags = MPiecewiseFunctionsFlags;

// The set with its protected steps reachable.
class PiecewiseSet : public MPiecewiseFunctionsGenerator
{
public:
    using MPiecewiseFunctionsGenerator::answerGraph;
    using MPiecewiseFunctionsGenerator::buildQuestion;
    using MPiecewiseFunctionsGenerator::makeWrongChoice;
    using MPiecewiseFunctionsGenerator::setDefaultDirections;

    // The options that the drawing steps read, held apart from the set's own flag members. Tests
    // that draw questions write here, while the record tests change the set's own members and need
    // pushOptions before the panel shows the change.
    Values& live() { return *m_options; }
    bool restartRequested() const { return m_restartRequested; }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answer() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }

    // Every flag of the live options off but those given.
    void allowOnly(std::initializer_list<bool Flags::*> flags)
    {
        // Clears the whole member table first, including the flags for the number of pieces, gaps
        // and the blank plane. A caller must therefore name a number of pieces as well as the
        // kinds of function it wants.
        for (const Member& member : members())
            live().*member.flag = false;
        for (bool Flags::*flag : flags)
            live().*flag = true;
    }
};

// The two bools become the ints 1 and 0 that the ranges store, which lets later checks add two
// neighbouring marks. Ends at -8 and 8 are the edges of the plane.
MSolveRange domain(double low, double high, bool lowClosed, bool highClosed)
{
    return MSolveRange(low, high, lowClosed ? 1 : 0, highClosed ? 1 : 0);
}

std::string typed(const MExpression& expression)
{
    CString text;
    // The text is taken from a copy, so the caller's expression stays untouched, and it is turned
    // into a std::string before the local buffer goes away.
    return MExpression(expression).typedText(text).c_str();
}

// The function a prompt shows, read back from its typed text.
MPiecewiseFunction promptFunction(const MMathList& prompt)
{
    // Whatever the prompt holds before the bracketed marker is cut off, and the rest is parsed.
    // EXPECT is used because the fatal ASSERT macros cannot stand in a function that returns a
    // value, so after a failure the caller still gets a function, though not a meaningful one.
    const QString text = prompt.typedText().toQString();
    const qsizetype start = text.indexOf(QStringLiteral("[piecewise function"));
    MPiecewiseFunction function;
    EXPECT_GE(start, 0) << text.toStdString();
    EXPECT_EQ(function.parse(CString::fromQString(text.mid(start))), 1) << text.toStdString();
    return function;
}

// Whether condition `index` of the function holds at x: a one-piece
// function of the constant 1 under that condition has a value there.
bool conditionHolds(const MPiecewiseFunction& function, int index, double x)
{
    // The constant has a value everywhere, so a result other than 1 can come from the condition
    // alone. With the real piece, a logarithm left of its domain would look like a condition that
    // fails.
    MPiecewiseFunction alone;
    alone.addPiece(MExpression(1), function.condition(index));
    MExpression value;
    return alone.evaluateAt(MExpression(x), MExpression("x"), value) == 1;
}

// Points are kept as text, so a failed comparison prints readable coordinates and tiny rounding
// differences do not count.
struct Marks
{
    std::vector<std::string> open;
    std::vector<std::string> closed;
};

std::string pointText(const MGeometryGraph& graph, MPoint at)
{
    const MPoint point = graph.toGraphPoint(at);
    char buffer[64];
    // Rounding to three decimals removes the error of converting to plane units and back. Adding
    // 0.0 turns a negative zero into a plain one: -0.0002 rounds to -0, which %g would print as
    // "-0" and which would then not match "0".
    std::snprintf(buffer, sizeof buffer, "(%g, %g)", std::round(point.x * 1000) / 1000 + 0.0,
                  std::round(point.y * 1000) / 1000 + 0.0);
    return buffer;
}

// The filled dots and the open circles (a white dot under a ring) of a
// plane, as sorted "(x, y)" texts in graph units.
Marks marksOn(const MGeometryGraph& graph)
{
    Marks marks;
    // Walks the top level alone. The white dot of an open circle lies inside a shape, so it is not
    // counted a second time as a filled dot.
    for (int i = 0; i < graph.elementCount(); ++i) {
        const MGeometryElement* element = graph.elementAt(i);
        if (const auto* dot = dynamic_cast<const MPointElement*>(element)) {
            marks.closed.push_back(pointText(graph, dot->position()));
        } else if (const auto* shape = dynamic_cast<const MShape*>(element)) {
            // The count is tested first, so both elements exist when they are looked at. The type
            // test on element 0 is also what makes the static_cast below valid.
            if (shape->elementCount() == 2 && dynamic_cast<const MPointElement*>(shape->elementAt(0))
                && dynamic_cast<const MSimpleCircle*>(shape->elementAt(1)))
                marks.open.push_back(
                    pointText(graph, static_cast<const MPointElement*>(shape->elementAt(0))->position()));
        }
    }
    // Sorting makes the result independent of the order in which the graph added its elements, so
    // the expected lists must be written in text order too, as in "(-1, -3)" before "(2, 4)".
    std::sort(marks.open.begin(), marks.open.end());
    std::sort(marks.closed.begin(), marks.closed.end());
    return marks;
}

TEST(PiecewiseFunctionsGeneratorTest, ANewSetSavesTheRecordOfItsLayout)
{
    PiecewiseSet set;
    // The layout is two ints, 1 for the schema and 0 for free response, then fourteen flag bytes.
    // In a new set the logarithm, gap and one-point flags are the ones that are off.
    const QByteArray expected = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar.writeInt(0);
        for (int flag : {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1})
            ar.writeByte(uint8_t(flag));
    });
    EXPECT_EQ(set.settingsFingerprint().toHex().toStdString(), expected.toHex().toStdString());
    // Each flag has its own byte, in saved order.
    for (size_t i = 0; i < Flags::members().size(); ++i) {
        SCOPED_TRACE(Flags::members()[i].control);
        PiecewiseSet changed;
        // The set's own member is flipped, not the live options, and the fingerprint shows it
        // without a pushOptions.
        changed.*Flags::members()[i].flag = !(changed.*Flags::members()[i].flag);
        const QByteArray own = changed.settingsFingerprint();
        // Equal sizes have to be certain before the loop, which reads both arrays at the same
        // index.
        ASSERT_EQ(own.size(), expected.size());
        // The two ints fill bytes 0 to 7, so flag i is byte 8 + i; the logarithm flag, at index 7,
        // is byte 15. That byte must differ and the others must not, which catches both a swapped
        // pair and a flag written twice.
        for (qsizetype at = 0; at < own.size(); ++at)
            EXPECT_EQ(own.at(at) != expected.at(at), at == qsizetype(8 + i)) << at;
    }
}

TEST(PiecewiseFunctionsGeneratorTest, ANewerSchemaOrADamagedFlagIsRefusedChangingNothing)
{
    PiecewiseSet source;
    const QByteArray record = serializedBytes(source);
    // The settings end the record, so cutting as many bytes as the fingerprint has leaves what
    // serialize reads before them. Damaged settings can then be put behind an intact beginning.
    const QByteArray prefix = record.left(record.size() - source.settingsFingerprint().size());
    struct Damaged
    {
        int schema;
        int multipleChoice;
        bool future;
    };
    // Schema 2 is one above the schema a set writes. The other two cases keep schema 1 and put the
    // multiple-choice value just outside 0 to 1, at 2 and at -1.
    for (const Damaged& damaged : {Damaged{2, 0, true}, Damaged{1, 2, false}, Damaged{1, -1, false}}) {
        SCOPED_TRACE(testing::Message() << damaged.schema << " " << damaged.multipleChoice);
        PiecewiseSet loaded;
        const QByteArray before = loaded.settingsFingerprint();
        QByteArray bytes = prefix + storeToBytes([&](CArchive& ar) {
                               ar.writeInt(damaged.schema);
                               ar.writeInt(damaged.multipleChoice);
                               // All flags are written as zero, while most of them are on in a new
                               // set. A load that stored flags before it refused the record would
                               // therefore change the fingerprint compared below.
                               for (int i = 0; i < Flags::kFlagCount; ++i)
                                   ar.writeByte(0);
                           });
        CArchive ar(&bytes, CArchive::Load);
        if (damaged.future)
            EXPECT_THROW(loaded.serialize(ar), MLoadingFutureVersionException);
        else
            EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(loaded.settingsFingerprint(), before);
    }
}

TEST(PiecewiseFunctionsGeneratorTest, AReopenedSetHasEqualOptionsAndItsPanelShowsThem)
{
    PiecewiseSet source;
    source.setMultipleChoice(1);
    // The four flags and the format are all moved away from their defaults, so a value that the
    // load skipped would show as a difference.
    source.m_bUseConstant = false;
    source.m_bUseLogarithmic = true;
    source.m_bAllowGaps = true;
    source.m_bTwoPieces = false;
    source.pushOptions();
    QByteArray bytes = serializedBytes(source);
    PiecewiseSet loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_EQ(loaded.settingsFingerprint(), source.settingsFingerprint());
    EXPECT_EQ(loaded.multipleChoice(), 1);

    MPiecewiseFunctionsOptions* panel = loaded.options();
    ASSERT_NE(panel, nullptr);
    // With false the fields go into the widgets. Until then the boxes need not show what was
    // loaded.
    panel->updateData(false);
    EXPECT_TRUE(panel->findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->isChecked());
    for (const Flags::Member& member : Flags::members()) {
        const auto* box = panel->findChild<QCheckBox*>(QLatin1String(member.control));
        ASSERT_NE(box, nullptr) << member.control;
        EXPECT_EQ(box->isChecked(), source.*member.flag) << member.control;
    }
    // Taking the options back from the panel must end at the same settings, so the way through the
    // widgets loses nothing.
    EXPECT_TRUE(loaded.pullOptions());
    EXPECT_EQ(loaded.settingsFingerprint(), source.settingsFingerprint());
}

// Questions of many seeds read back from their prompts: no x lies in two
// conditions, every x lies in one unless gaps are allowed, and then the x
// in none form one stretch (a point or an interval) for two pieces, and at
// most one on each side of the middle piece for three. The number of
// pieces is one the options enable.
TEST(PiecewiseFunctionsGeneratorTest, ConditionsNeverOverlapAndCoverTheLineButTheAllowedGaps)
{
    struct Setting
    {
        bool two;
        bool three;
        bool gaps;
        bool points;
    };
    // The columns are two pieces, three pieces, gaps and one-point pieces. The last row enables
    // both numbers of pieces, so either may be drawn.
    const Setting settings[] = {{true, false, false, false}, {false, true, false, false}, {true, false, true, false},
                                {false, true, true, false},  {true, false, false, true},  {false, true, false, true},
                                {false, true, true, true},   {true, true, true, true}};
    for (const Setting& setting : settings) {
        SCOPED_TRACE(testing::Message() << setting.two << setting.three << setting.gaps << setting.points);
        PiecewiseSet set;
        set.live().m_bTwoPieces = setting.two;
        set.live().m_bThreePieces = setting.three;
        set.live().m_bAllowGaps = setting.gaps;
        set.live().m_bAllowPointDomains = setting.points;
        int gapsSeen = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            // Seeding before each build makes a failing seed repeatable by itself, whatever was
            // drawn before it.
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.buildFresh(false));
            const MPiecewiseFunction function = promptFunction(set.prompt());
            const int pieces = function.pieceCount();
            EXPECT_TRUE((pieces == 2 && setting.two) || (pieces == 3 && setting.three)) << pieces;
            int runs = 0;
            bool inRun = false;
            // A step of 0.25 is exact in binary, so the 63 samples hit whole-number breaks without
            // drift. Both edges of the plane are left out.
            for (double x = -7.75; x <= 7.75; x += 0.25) {
                int holding = 0;
                for (int i = 0; i < pieces; ++i)
                    holding += conditionHolds(function, i, x) ? 1 : 0;
                ASSERT_LE(holding, 1) << "x = " << x << " in " << set.prompt().typedText().c_str();
                // A stretch is counted when it starts, so neighbouring samples count once. If
                // nothing covers 2 up to but not including 4, the samples 2 to 3.75 are one run; a
                // single uncovered point at 2 is one run too.
                if (holding == 0 && !inRun)
                    ++runs;
                inRun = holding == 0;
            }
            gapsSeen += runs > 0 ? 1 : 0;
            // Gaps lie between neighbouring pieces, so two pieces allow one run and three allow
            // two. Without gaps a single uncovered sample already fails.
            EXPECT_LE(runs, setting.gaps ? pieces - 1 : 0) << set.prompt().typedText().c_str();
        }
        // One seed may happen to draw no gap, but forty without any would mean the option has no
        // effect.
        if (setting.gaps) {
            EXPECT_GT(gapsSeen, 0);
        }
    }
}

// Three pieces with gaps and no one-point pieces: the gaps drawn either
// side of the middle piece leave stretches of a unit or more undefined, not
// only break points.
TEST(PiecewiseFunctionsGeneratorTest, ThreePiecesWithGapsLeaveStretchesUndefined)
{
    PiecewiseSet set;
    set.live().m_bTwoPieces = false;
    set.live().m_bAllowGaps = true;
    int stretches = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        threadSrand(uint32_t(seed));
        // The piece count and the gap mark are set by hand and drawDomains is called directly, so
        // no seed is spent on a draw without gaps.
        set.m_nPieceCount = 3;
        set.m_bHasGap = true;
        set.drawDomains();
        for (int i = 0; i + 1 < 3; ++i) {
            // The width runs from the end of one piece to the start of the next. Zero means that
            // they meet at a break point, whether or not that point is covered.
            const double width = set.m_domains[size_t(i) + 1].low - set.m_domains[size_t(i)].high;
            EXPECT_GE(width, 0.0);
            EXPECT_LE(width, 2.0);
            stretches += width >= 1.0 ? 1 : 0;
        }
    }
    // Sixty seeds with two gaps each give 120 widths, and more than 20 of them have to be at least
    // one unit.
    EXPECT_GT(stretches, 20);
}

TEST(PiecewiseFunctionsGeneratorTest, AOnePointPieceStandsApartFromThePieceAroundIt)
{
    PiecewiseSet set;
    set.live().m_bThreePieces = false;
    set.live().m_bAllowPointDomains = true;
    int found = 0;
    // One-point layouts come up by chance, so seeds are tried until five are found. The limit of
    // 200 keeps the loop finite, and the count after it fails if the layout is too rare.
    for (int seed = 1; seed <= 200 && found < 5; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.buildFresh(false));
        // A first piece on the whole line marks the layout wanted here: the second piece is then
        // the lone point cut out of it. Other layouts are skipped.
        if (MPiecewiseFunctionsGenerator::shapeOf(set.m_domains[0]) != MPiecewiseFunctionsGenerator::WholeLine)
            continue;
        ++found;
        const MPiecewiseFunction function = promptFunction(set.prompt());
        ASSERT_EQ(function.pieceCount(), 2);
        const double p = set.m_domains[1].low;
        const std::string at = std::to_string(roundToInt(p));
        EXPECT_EQ(std::string(function.condition(0).typedText().c_str()), "[x <> " + at + "]");
        EXPECT_EQ(std::string(function.condition(1).typedText().c_str()), "[x = " + at + "]");
        double around = 0.0;
        double lone = 0.0;
        ASSERT_TRUE(set.m_pieces[1].evaluate(&lone, 'x', p));
        // The surrounding piece may have no value at the point, for example at an asymptote, and
        // then there is no distance to check. Where it has one, the lone dot must lie at least one
        // unit above or below it to be seen apart.
        if (set.m_pieces[0].evaluate(&around, 'x', p)) {
            EXPECT_GE(std::fabs(around - lone), 1.0) << typed(set.m_pieces[0]) << " and " << typed(set.m_pieces[1]);
        }
    }
    EXPECT_EQ(found, 5);
}

// End points are drawn as the conditions say: a filled dot where a piece
// includes its end, an open circle where it leaves it out, nothing where
// two pieces join.
TEST(PiecewiseFunctionsGeneratorTest, EndPointsAreFilledOrOpenAsTheirConditionsSay)
{
    struct Case
    {
        const char* name;
        std::vector<MSolveRange> domains;
        std::vector<const char*> pieces;
        std::vector<std::string> open;
        std::vector<std::string> closed;
    };
    // In the first case x ends at 1 inclusive, giving a filled dot at (1, 1), and the constant 3
    // starts after 1, giving an open one at (1, 3). In the last case both pieces reach (1, 1), so
    // the filled end covers the open one and no mark is expected. No case expects a mark at -8 or
    // 8.
    const Case cases[] = {
        {"closed on the left", {domain(-8, 1, false, true), domain(1, 8, false, false)}, {"x", "3"}, {"(1, 3)"},
         {"(1, 1)"}},
        {"a missing point", {domain(-8, 1, false, false), domain(1, 8, false, false)}, {"x", "3"},
         {"(1, 1)", "(1, 3)"}, {}},
        {"a gap", {domain(-8, -1, false, true), domain(2, 8, true, false)}, {"x", "-2"}, {}, {"(-1, -1)", "(2, -2)"}},
        {"one point apart", {domain(-8, 8, false, false), domain(2, 2, true, true)}, {"x", "5"}, {"(2, 2)"},
         {"(2, 5)"}},
        {"an interval closed at both ends",
         {domain(-8, -1, false, false), domain(-1, 2, true, true), domain(2, 8, false, false)},
         {"-3", "x", "4"},
         {"(-1, -3)", "(2, 4)"},
         {"(-1, -1)", "(2, 2)"}},
        {"a point between two rays", {domain(-8, 1, false, false), domain(1, 1, true, true), domain(1, 8, false, false)},
         {"x", "4", "-x"},
         {"(1, -1)", "(1, 1)"},
         {"(1, 4)"}},
        {"pieces that join", {domain(-8, 1, false, true), domain(1, 8, false, false)}, {"x", "1"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PiecewiseSet set;
        set.m_nPieceCount = int(c.domains.size());
        for (size_t i = 0; i < c.domains.size(); ++i) {
            set.m_domains[i] = c.domains[i];
            set.m_pieces[i] = MExpression(c.pieces[i]);
        }
        // The conditions come from the domains, and the function joins them to the pieces, so this
        // order matters and both steps must be repeated after a domain changes.
        set.buildConditions();
        set.buildFunction();
        // The answer graph's plane, before it is placed on a text line.
        std::unique_ptr<MGeometryGraph> graph = set.m_function.makeGraph(-8, 8, -8, 8, 1872, 1872, 1, 1, 1, 1, 0);
        const Marks marks = marksOn(*graph);
        EXPECT_EQ(marks.open, c.open);
        EXPECT_EQ(marks.closed, c.closed);
    }
}

TEST(PiecewiseFunctionsGeneratorTest, ABlankPlaneGoesToTheStudentAndTheFunctionToTheKey)
{
    PiecewiseSet set;
    threadSrand(11);
    std::unique_ptr<MExpQuestion> question = set.generateQuestion();
    ASSERT_NE(question, nullptr);
    const auto* plane = dynamic_cast<const MGeometryGraph*>(question->workShape());
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(question->answerShape(), nullptr);
    EXPECT_GT(question->answerShape()->elementCount(), 0);
    // The plane holds only what an empty plane of its window holds.
    const MGeometryGraph empty(-8, 8, -8, 8, 2880, 2880, 1, 1, 1, 1, CString(), MGeometryGraph::UnitPlain,
                               MGeometryGraph::UnitPlain, 0);
    EXPECT_EQ(plane->elementCount(), empty.elementCount());

    set.live().m_bProvideBlankGraph = false;
    // Assigning the new question destroys the first one, so the plane pointer taken from it must
    // not be used from here on.
    question = set.generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->workShape(), nullptr);
    EXPECT_EQ(question->answerShape(), nullptr);
}

// Between two pieces that meet, a jump counts as small above 0 and below 1: 2.5 to 2.9 is small,
// while 2 to 2 joins and 2 to 3 is wide enough. Against a lone point a distance of 0 is small as
// well, because the dot would vanish in the curve.
TEST(PiecewiseFunctionsGeneratorTest, JumpsSmallerThanOneAreFound)
{
    struct Case
    {
        std::vector<MSolveRange> domains;
        std::vector<double> pieces;
        bool small;
    };
    const MSolveRange left = domain(-8, 1, false, true);
    const MSolveRange right = domain(1, 8, false, false);
    const Case cases[] = {
        {{left, right}, {2.5, 2.9}, true},
        {{left, right}, {2, 2}, false},
        {{left, right}, {2, 3.5}, false},
        {{left, right}, {2, 3}, false},
        // Apart: no jump to see.
        {{domain(-8, -1, false, true), domain(1, 8, true, false)}, {2.5, 2.9}, false},
        // A lone point on or near the curve around it.
        {{domain(-8, 8, false, false), domain(1, 1, true, true)}, {2, 2}, true},
        {{domain(-8, 8, false, false), domain(1, 1, true, true)}, {2, 2.5}, true},
        {{domain(-8, 8, false, false), domain(1, 1, true, true)}, {2, 3}, false},
        // The rays either side of a lone point meet there.
        {{domain(-8, 1, false, false), domain(1, 1, true, true), domain(1, 8, false, false)}, {2, 5, 2.5}, true},
        {{domain(-8, 1, false, false), domain(1, 1, true, true), domain(1, 8, false, false)}, {2, 5, 3}, false},
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(n);
        PiecewiseSet set;
        set.m_nPieceCount = int(c.domains.size());
        for (size_t i = 0; i < c.domains.size(); ++i) {
            set.m_domains[i] = c.domains[i];
            set.m_pieces[i] = MExpression(c.pieces[i]);
        }
        EXPECT_EQ(set.hasSmallJump(), c.small);
    }
}

TEST(PiecewiseFunctionsGeneratorTest, SharedEndPointsBelongToOnePieceAndALonePointIsClosed)
{
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        threadSrand(uint32_t(seed));
        PiecewiseSet set;
        set.m_nPieceCount = 3;
        // Both neighbours claim 1 and 4 here. A sum of 1 afterwards means that exactly one kept
        // the point: 2 would be an overlap and 0 a hole. The sum leaves open which side wins.
        set.m_domains = {domain(-8, 1, false, true), domain(1, 4, true, true), domain(4, 8, true, false)};
        set.resolveSharedEndpoints();
        EXPECT_EQ(set.m_domains[0].highInclusive + set.m_domains[1].lowInclusive, 1);
        EXPECT_EQ(set.m_domains[1].highInclusive + set.m_domains[2].lowInclusive, 1);

        // The lone point starts open while both neighbours include 2, the reverse of what is
        // needed. The point must win for each seed, since a one-point piece without its point
        // would be empty.
        set.m_domains = {domain(-8, 2, false, true), domain(2, 2, false, false), domain(2, 8, true, false)};
        set.resolveSharedEndpoints();
        EXPECT_EQ(set.m_domains[0].highInclusive, 0);
        EXPECT_EQ(set.m_domains[1].lowInclusive, 1);
        EXPECT_EQ(set.m_domains[1].highInclusive, 1);
        EXPECT_EQ(set.m_domains[2].lowInclusive, 0);
    }
}

TEST(PiecewiseFunctionsGeneratorTest, AReciprocalEndingAtItsAsymptoteIsSampledFromAway)
{
    // 1/x on [0, 2.5] reaches 10 at 0.1; from 1.25 on it stays within 0.8.
    EXPECT_TRUE(MPiecewiseFunctionsGenerator::valuesWithinWindow(MExpression("1/x"), 0, 2.5));
    // Here the asymptote at 0 lies inside the stretch, not at its end, so there is no side to move
    // away to.
    EXPECT_FALSE(MPiecewiseFunctionsGenerator::valuesWithinWindow(MExpression("1/x"), -1, 1.5));
    // Defined nowhere in the stretch.
    EXPECT_FALSE(MPiecewiseFunctionsGenerator::valuesWithinWindow(MExpression("sqrt(x)"), -3, -1));
    // The square climbs from 4 to 9 on this stretch and so leaves a plane that ends at 8.
    EXPECT_FALSE(MPiecewiseFunctionsGenerator::valuesWithinWindow(MExpression("x^2"), 2, 3));
    // Defined only at an end of the stretch, which may be an open end of the
    // piece's domain; a single point is its own inside.
    EXPECT_FALSE(MPiecewiseFunctionsGenerator::valuesWithinWindow(MExpression("sqrt(x + 3)"), -5.5, -3));
    EXPECT_FALSE(MPiecewiseFunctionsGenerator::valuesWithinWindow(MExpression("sqrt(-x)"), 0, 2.5));
    // The root is defined on the whole stretch and rises from 0 to about 1.6. The line after it
    // shrinks the stretch to its left end, where the value 0 is enough.
    EXPECT_TRUE(MPiecewiseFunctionsGenerator::valuesWithinWindow(MExpression("sqrt(x + 3)"), -3, -0.5));
    EXPECT_TRUE(MPiecewiseFunctionsGenerator::valuesWithinWindow(MExpression("sqrt(x + 3)"), -3, -3));
}

// No kind enabled gives a piece that shows on the domain: the draws stop and
// the build asks for a restart instead of drawing for ever.
TEST(PiecewiseFunctionsGeneratorTest, DrawingPiecesThatNeverFitGivesUpAndAsksForARestart)
{
    PiecewiseSet set;
    // Linear pieces are switched off too, so there is no kind left that could fill the left
    // domain.
    set.allowOnly({&Flags::m_bUseLogarithmic, &Flags::m_bTwoPieces});
    set.m_nPieceCount = 2;
    // No logarithm of the kinds drawn has a value left of -4.
    const std::array<MSolveRange, 3> impossible = {domain(-8, -4, false, false), domain(-4, 8, true, false),
                                                   MSolveRange()};
    set.m_domains = impossible;
    threadSrand(5);
    QElapsedTimer timer;
    timer.start();
    // False reports that the draws were given up. The generous time limit guards against an
    // endless loop and does not measure speed.
    EXPECT_FALSE(set.drawPieces());
    EXPECT_LT(timer.elapsed(), 5000);

    // A rebuilt problem keeps its domains unless its first draw says otherwise.
    uint32_t seed = 1;
    // Looks for a seed whose first 15 percent draw fails, which is the draw that decides whether a
    // rebuild replaces the domains.
    for (;; ++seed) {
        threadSrand(seed);
        if (!percentChance(15))
            break;
    }
    // The search has used up that draw, so the same seed is set again and buildQuestion meets the
    // failing draw first. The impossible domains then stay in place.
    threadSrand(seed);
    set.buildQuestion(true);
    EXPECT_TRUE(set.restartRequested());
    EXPECT_EQ(set.answer().itemCount(), 0);
}

TEST(PiecewiseFunctionsGeneratorTest, LinearPiecesAloneAreLinearAndNeighboursDiffer)
{
    PiecewiseSet set;
    set.allowOnly({&Flags::m_bUseLinear, &Flags::m_bTwoPieces, &Flags::m_bThreePieces});
    for (int seed = 1; seed <= 30; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.buildFresh(false));
        for (int i = 0; i < set.m_nPieceCount; ++i) {
            // Degree 1 rules out constants as well, which have degree 0.
            EXPECT_EQ(set.m_pieces[size_t(i)].degree(), 1) << typed(set.m_pieces[size_t(i)]);
            if (i > 0) {
                // Neighbours alone are compared, so the first and third of three pieces may be
                // equal.
                EXPECT_FALSE(set.m_pieces[size_t(i)] == set.m_pieces[size_t(i) - 1]);
            }
        }
    }
}

TEST(PiecewiseFunctionsGeneratorTest, TheSignatureNamesThePiecesAndTheBreaks)
{
    PiecewiseSet set;
    for (int seed = 1; seed <= 20; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.buildFresh(false));
        const std::array<int, 6>& params = set.params();
        EXPECT_EQ(params[0], int(set.m_pieces[0].hashValue()));
        EXPECT_EQ(params[1], int(set.m_pieces[1].hashValue()));
        // The break is the upper end of the first piece. With gaps off, as in a new set, the next
        // piece starts at the same number.
        EXPECT_EQ(params[2], roundToInt(set.m_domains[0].high));
        // The same set is used for all seeds, so a two-piece function must put zeros here, or the
        // values of an earlier three-piece one would stay in its signature.
        if (set.m_nPieceCount == 2) {
            EXPECT_EQ(params[3], 0);
            EXPECT_EQ(params[4], 0);
        } else {
            EXPECT_EQ(params[3], int(set.m_pieces[2].hashValue()));
            EXPECT_EQ(params[4], roundToInt(set.m_domains[1].high));
        }
        EXPECT_EQ(params[5], 0);
    }
}

TEST(PiecewiseFunctionsGeneratorTest, TheSpaceAfterFollowsTheFormatAndTheBlankPlane)
{
    struct Case
    {
        bool multipleChoice;
        bool blank;
        bool compact;
    };
    for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.multipleChoice << c.blank);
        PiecewiseSet set;
        set.live().m_questionType = c.multipleChoice ? 1 : 0;
        set.live().m_bProvideBlankGraph = c.blank;
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        // Free response without a blank plane is the one case whose space depends on the answer.
        // The other two use the fixed compact space.
        if (c.compact) {
            EXPECT_EQ(question->spaceAfter(), MPiecewiseFunctionsGenerator::kCompactAnswerSpace);
        } else {
            MExtent extent;
            // Measuring works on a copy of the correct choice, since the question hands it out as
            // const. The expected space is its height plus the margin.
            MMathList answer(*question->choice(question->correctIndex()));
            answer.measure(extent);
            EXPECT_EQ(question->spaceAfter(), extent.height() + MPiecewiseFunctionsGenerator::kFreeResponseMargin);
        }
    }
}

TEST(PiecewiseFunctionsGeneratorTest, WrongChoicesAreDistinctGraphs)
{
    PiecewiseSet set;
    // Graphs compare by what they show: the same function drawn twice is
    // one choice, another end is another.
    set.m_nPieceCount = 2;
    set.m_domains = {domain(-8, 1, false, true), domain(1, 8, false, false), MSolveRange()};
    set.m_pieces = {MExpression("x"), MExpression("3"), MExpression()};
    set.buildConditions();
    set.buildFunction();
    MMathList first;
    // The list takes over the released graph, so each call to answerGraph gives it a plane of its
    // own.
    first.appendShape(set.answerGraph().release());
    MMathList again;
    again.appendShape(set.answerGraph().release());
    // The shared end at 1 passes from the left piece to the right one. Both curves stay as they
    // were; the dot at (1, 1) becomes open and the one at (1, 3) filled, so the comparison has to
    // notice the marks.
    set.m_domains[0].highInclusive = 0;
    set.m_domains[1].lowInclusive = 1;
    set.buildConditions();
    set.buildFunction();
    MMathList otherEnds;
    otherEnds.appendShape(set.answerGraph().release());
    EXPECT_TRUE(first.equals(again));
    EXPECT_FALSE(first.equals(otherEnds));

    set.live().m_questionType = 1;
    for (int seed = 1; seed <= 10; ++seed) {
        threadSrand(uint32_t(seed));
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->answerFormat(), MQuestion::kMultipleChoice);
        EXPECT_FALSE(question->hasDuplicateChoices(false));
        for (int i = 0; i < question->numChoicesAvailable(); ++i) {
            const MMathList* choice = question->choice(i);
            ASSERT_NE(choice, nullptr);
            ASSERT_EQ(choice->itemCount(), 1);
            EXPECT_EQ(choice->itemAt(0)->kind(), MathShape);
            // Compares each choice with those before it, which covers all pairs once and does not
            // rely on hasDuplicateChoices alone.
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(choice->equals(*question->choice(j))) << i << " " << j;
        }
    }
}

TEST(PiecewiseFunctionsGeneratorTest, DirectionsDescriptionAndTheUnusedWrongChoiceAreFixed)
{
    // The directions do not mention the blank plane or gaps, so the four combinations must give
    // the same sentence.
    for (bool blank : {false, true}) {
        for (bool gaps : {false, true}) {
            PiecewiseSet set;
            set.live().m_bProvideBlankGraph = blank;
            set.live().m_bAllowGaps = gaps;
            set.setDefaultDirections();
            EXPECT_EQ(set.effectiveDirections(), CString("Sketch the graph of each function."));
            EXPECT_EQ(set.description(), CString("Graphing Piecewise Functions"));
        }
    }
    PiecewiseSet set;
    MMathList wrong;
    // This step yields one text item, whereas the choices of a multiple-choice question are
    // shapes, as the test of wrong choices checks.
    set.makeWrongChoice(wrong);
    ASSERT_EQ(wrong.itemCount(), 1);
    EXPECT_EQ(wrong.itemAt(0)->kind(), MathText);
    EXPECT_EQ(wrong.plainText(), CString("Temporary"));
}

// Every prompt holds an f(x); many of them in one record once wrote an
// item of one as a reference to another's, and the record did not load.
TEST(PiecewiseFunctionsGeneratorTest, ASetOfManyQuestionsReopensWithEveryQuestion)
{
    PiecewiseSet set;
    // One seed serves all twelve questions, so they follow one another in a single random
    // sequence.
    threadSrand(17);
    for (int i = 0; i < 12; ++i) {
        std::unique_ptr<MExpQuestion> question = set.makeQuestion();
        ASSERT_NE(question, nullptr);
        set.addQuestion(question);
    }
    ASSERT_EQ(set.questionCount(), 12);
    QByteArray bytes = serializedBytes(set);
    PiecewiseSet reopened;
    CArchive ar(&bytes, CArchive::Load);
    ASSERT_NO_THROW(reopened.serialize(ar));
    EXPECT_EQ(reopened.questionCount(), 12);
    // Writing the reopened set must give the same bytes. This finds lost or altered content that a
    // correct number of questions would hide.
    EXPECT_EQ(serializedBytes(reopened), bytes);
}

} // namespace piecewisetest
