/*
 * Checks question sets that draw factored polynomials and ask about their graphs: how they are
 * saved and repaired, which directions, answers and wrong choices they build, and which draws they
 * accept. Twelve flags steer all of this, and the helpers write, load, read and set them in the
 * order of Fields::flags(). Flags set by a test go through setFlags(), which also pushes them to
 * the live options that the answer is built from. Tests that generate questions or draws seed the
 * thread's random numbers first, so a failure repeats on the next run.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCGenerator.h"
#include "questiontypes/polynomials/MPolynomialGraphVariants.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>

// Named: the suite's sources share one unity build.
namespace polygraphstest {

using Fields = MGraphPolyFunctionsZPCOptionFields;
using GraphSet = MGraphPolyFunctionsZPCGenerator;

// The set with its protected steps reachable.
class OpenGraphSet : public MGraphPolyFunctionsZPCGenerator
{
public:
    using MGraphPolyFunctionsZPCGenerator::setDefaultDirections;
    // The written answer of p as a question asking the live options would
    // give it.
    std::string textAnswer(const char* typed)
    {
        // Fills in by hand the state a written answer needs, so a known polynomial can be used in
        // place of a random one. The part counts come from the live options, so setFlags() has to
        // run before this.
        m_polynomial = MExpression(typed);
        m_nTextPartCount = m_options->textPartCount();
        // The sketch counts as one part more than the text parts: two text parts and a sketch make
        // 3.
        m_nPartCount = m_nTextPartCount + (m_options->m_bSketchGraph ? 1 : 0);
        return buildTextAnswer(m_polynomial, false).typedText().c_str();
    }
};

// The saved part after the base record: schema, multiple choice, twelve flags.
QByteArray ownRecord(int multipleChoice, const std::array<int, 12>& flags, int schema = 1)
{
    // The layout is fourteen integers in a fixed order. Flags are written as plain integers rather
    // than booleans so that tests can also store values such as 2 or -1, which loading must
    // refuse.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int flag : flags)
            ar.writeInt(flag);
    });
}

void load(GraphSet& set, const QByteArray& own)
{
    // Makes a full record with chosen settings: the set is saved, its own part is cut off the end
    // and the given one is put in its place. This works because settingsFingerprint() has the same
    // bytes as that last part, so its size tells how much to cut. The base record in front stays
    // as the set wrote it.
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// Takes the shared field base, so the same helper reads a set and its live options, and the two
// can be compared with one expected array.
std::array<int, 12> flagsOf(const Fields& f)
{
    std::array<int, 12> out = {};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = f.*Fields::flags()[i] ? 1 : 0;
    return out;
}

void setFlags(GraphSet& set, const std::array<int, 12>& flags)
{
    for (size_t i = 0; i < flags.size(); ++i)
        set.*Fields::flags()[i] = flags[i] != 0;
    // The loop changes only the set's own fields. Without this push the live options would keep
    // their earlier flags, and textAnswer() would count the wrong parts.
    set.pushOptions();
}

std::string text(const MMathList& list)
{
    return list.typedText().c_str();
}

//                                         d2 d3 d4 d5 bl gr tu ze cr bo en gi
constexpr std::array<int, 12> kDefaults = {0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0};
// All four degrees with the end behavior as the only part, which makes it a workable record and
// also a single-topic set for the multiple choice test.
constexpr std::array<int, 12> kEndBehavior = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0};
constexpr std::array<int, 12> kRealZeros = {1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST(PolynomialGraphsGeneratorTest, NewSetsSaveTheirPresetsAndReopenAsTheClassTheyWereMadeAs)
{
    struct Case
    {
        const char* className;
        std::array<int, 12> flags;
    };
    for (const Case& c : {Case{"MGraphPolyFunctionsZPCGenerator", kDefaults},
                          Case{"MPolynomialEndBehaviorZPCGenerator", kEndBehavior},
                          Case{"MPolynomialRealZerosZPCGenerator", kRealZeros}}) {
        SCOPED_TRACE(c.className);
        const CRuntimeClass* record = findRuntimeClass(CString(c.className));
        ASSERT_NE(record, nullptr);
        // createObject() hands over a new object, which the smart pointer then owns. Creating it
        // by class name is what gives each class the chance to apply its own preset.
        std::unique_ptr<CObject> object(record->createObject());
        auto* set = dynamic_cast<GraphSet*>(object.get());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->settingsFingerprint(), ownRecord(0, c.flags));
        // Creating a set and taking its fingerprint must not build the options panel; it is made
        // only when asked for.
        EXPECT_EQ(set->existingOptionsPanel(), nullptr);
        QByteArray bytes = serializedBytes(*set);
        std::unique_ptr<CObject> reopened(record->createObject());
        CArchive ar(&bytes, CArchive::Load);
        reopened->serialize(ar);
        // The classes share one record layout, so the bytes after the base part don't tell them
        // apart. Each must report its own runtime class and not that of the shared base.
        EXPECT_EQ(reopened->runtimeClass(), record);
        EXPECT_EQ(static_cast<GraphSet*>(reopened.get())->settingsFingerprint(), set->settingsFingerprint());
    }
}

TEST(PolynomialGraphsGeneratorTest, LoadingRefusesANewerSchemaAndValuesThatAreNoFlags)
{
    struct Case
    {
        int schema, multipleChoice, flagIndex, flagValue;
    };
    // Each row has one bad value. In the first three the flag part is harmless, since flag 0 of
    // kEndBehavior is already 1; the last three keep a good schema and format and spoil a single
    // flag, including the last one at index 11.
    const Case cases[] = {{2, 0, 0, 1}, {1, 2, 0, 1}, {1, -1, 0, 1}, {1, 0, 0, 2}, {1, 0, 11, -1}, {1, 0, 5, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.multipleChoice << " " << c.flagIndex);
        GraphSet set;
        const QByteArray before = set.settingsFingerprint();
        std::array<int, 12> flags = kEndBehavior;
        flags[size_t(c.flagIndex)] = c.flagValue;
        // A newer schema has its own exception, so it can be told apart from a damaged value in a
        // record of a known schema.
        if (c.schema > GraphSet::kOptionsSchema) {
            EXPECT_THROW(load(set, ownRecord(c.multipleChoice, flags, c.schema)), MLoadingFutureVersionException);
        } else {
            EXPECT_THROW(load(set, ownRecord(c.multipleChoice, flags, c.schema)), MArchiveValueOutOfRange);
        }
        // A refused load leaves the set as it was, so values have to be checked before they are
        // assigned. The new set's flags differ from kEndBehavior, so a load that stopped halfway
        // would show here.
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
    // Schema 0 reads as 1, and loading pushes the values to the live options.
    GraphSet set;
    load(set, ownRecord(1, kRealZeros, 0));
    // The record went in with schema 0 but comes back out with schema 1, because saving writes the
    // current schema.
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(1, kRealZeros));
    EXPECT_EQ(flagsOf(*set.options()), kRealZeros);
}

TEST(PolynomialGraphsGeneratorTest, ARecordWithoutADegreeOrAPartIsRepairedAsThePanelWouldAndBuilds)
{
    struct Case
    {
        std::array<int, 12> stored, loaded;
    };
    // The second row has its last flag on and still counts as having no part, so that flag alone
    // does not make a question. A repair adds one flag and keeps the others as stored.
    const Case cases[] = {
        // No degree: degree 2.
        {{0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
        // No part: the graph.
        {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1}},
        // Neither.
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        // Workable records load as they are.
        {kEndBehavior, kEndBehavior},
    };
    for (const Case& c : cases) {
        GraphSet set;
        load(set, ownRecord(0, c.stored));
        EXPECT_EQ(flagsOf(set), c.loaded);
        // The repaired flags must also be usable, so a few questions are built from each record.
        threadSrand(7101);
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(set.generateQuestion(), nullptr);
    }
}

TEST(PolynomialGraphsGeneratorTest, DirectionsAndDescriptionAreComposedFromThePartsAsked)
{
    struct Case
    {
        std::array<int, 12> flags;
        const char* description;
        const char* directions;
    };
    // Two parts are joined with "and", while three or more are numbered. The two intercept flags
    // make one entry in the directions but two in the description: the row with zeros, both
    // intercept flags and the sketch has four flags on, yet its directions stop at (3). The sketch
    // comes last in the directions, and in the description it changes the opening from "Graphs of"
    // to "Graphing".
    const Case cases[] = {
        {kDefaults, "Graphing Polynomials", "Sketch the graph of each function."},
        {{0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0}, "Graphing Polynomials, End Behavior",
         "Describe the end behavior and sketch the graph of each function."},
        {{0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}, "Graphing Polynomials, # Turns",
         "For each function, state the maximum number of turns the graph could make and sketch the graph."},
        {{0, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0}, "Graphing Polynomials, Real Zeros, X-int. Crosses, X-int. No Crosses",
         "For each function: (1) determine the real zeros and state the multiplicity of any repeated zeros, (2) list "
         "the x-intercepts where the graph crosses the x-axis and those where it does not cross the x-axis, and (3) "
         "sketch the graph."},
        {kEndBehavior, "Graphs of Polynomials, End Behavior", "Describe the end behavior of each function."},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, "Graphs of Polynomials, X-int. No Crosses",
         "For each function, list the x-intercepts where the graph does not cross the x-axis."},
        {{0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0}, "Graphs of Polynomials, # Turns, X-int. Crosses, End Behavior",
         "For each function: (1) state the maximum number of turns the graph could make, (2) list the x-intercepts "
         "where the graph crosses the x-axis, and (3) describe the end behavior."},
    };
    for (const Case& c : cases) {
        GraphSet set;
        setFlags(set, c.flags);
        EXPECT_EQ(std::string(set.descriptionText().c_str()), c.description);
        EXPECT_EQ(std::string(set.directionsText().c_str()), c.directions);
    }
    // On a new set directions() returns a placeholder, not the text that directionsText() composes
    // from the flags.
    EXPECT_EQ(std::string(GraphSet().directions().c_str()), "DIRECTIONS NOT SET");
}

// A zero of odd multiplicity is a crossing and one of even multiplicity only touches the axis. In
// -(x + 1)^3 x^2 the zero -1 has multiplicity 3 and crosses, while 0 has multiplicity 2 and does
// not. A row without zeros says "None" instead of being left out.
TEST(PolynomialGraphsGeneratorTest, InterceptRowsSplitTheZerosByTheParityOfTheirMultiplicity)
{
    struct Case
    {
        const char* polynomial;
        const char* crosses;
        const char* bounces;
    };
    // Where a row holds several zeros, the expected text ends after the colon, because their order
    // is checked by the next test.
    const Case cases[] = {
        {"(x + 2)^2 (x - 3)", "x-int, crosses: [3]", "x-int, doesn't cross: [-2]"},
        {"(x - 1)(x + 4)(2x - 3)", "x-int, crosses: ", "x-int, doesn't cross: None"},
        {"x^2 (x - 5)^2", "x-int, crosses: None", "x-int, doesn't cross: "},
        {"-(x + 1)^3 x^2", "x-int, crosses: [-1]", "x-int, doesn't cross: [0]"},
    };
    OpenGraphSet set;
    setFlags(set, {0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polynomial);
        const std::string answer = set.textAnswer(c.polynomial);
        EXPECT_NE(answer.find(c.crosses), std::string::npos) << answer;
        EXPECT_NE(answer.find(c.bounces), std::string::npos) << answer;
    }
    // The other rows: degree minus one turns; the limits' signs.
    const std::string answer = set.textAnswer("-(x + 1)^3 x^2");
    // The multiplicities 3 and 2 add up to degree 5, hence at most 4 turns. The degree is odd and
    // the leading coefficient negative, so the curve rises without bound to the left and falls
    // without bound to the right.
    EXPECT_NE(answer.find("Max # turns: 4"), std::string::npos) << answer;
    EXPECT_NE(answer.find("approaches [ -INFINITY ] of [ eval(f, x) ]) = INFINITY]"), std::string::npos) << answer;
    EXPECT_NE(answer.find("approaches [ INFINITY ] of [ eval(f, x) ]) = -INFINITY]"), std::string::npos) << answer;
}

// Zeros are listed from the least to the greatest, whatever order the
// factors come in, and so are the intercepts of each parity.
TEST(PolynomialGraphsGeneratorTest, ZerosAndInterceptsAreListedInAscendingOrder)
{
    struct Case
    {
        const char* polynomial;
        const char* zeros;
        const char* crosses;
    };
    // Order goes by value, so 3 / 2 comes after 1 although it is a fraction. In the second row -1
    // is listed among the zeros with its multiplicity, but it is missing from the crossings
    // because 2 is even.
    const Case cases[] = {
        {"(x - 4)(x - 2)(x - 1)", "Real zeros: {[ 1 ], [ 2 ], [ 4 ]}", "x-int, crosses: [1], [2], [4]"},
        {"x (x + 3) (x + 1)^2", "Real zeros: {[ -3 ], [ -1 ] mult. 2, [ 0 ]}", "x-int, crosses: [-3], [0]"},
        {"(2x - 3)(x + 5)(x - 1)", "Real zeros: {[ -5 ], [ 1 ], [ 3 / 2 ]}", "x-int, crosses: [-5], [1], [3 / 2]"},
    };
    OpenGraphSet set;
    setFlags(set, {0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polynomial);
        const std::string answer = set.textAnswer(c.polynomial);
        EXPECT_NE(answer.find(c.zeros), std::string::npos) << answer;
        EXPECT_NE(answer.find(c.crosses), std::string::npos) << answer;
    }
}

TEST(PolynomialGraphsGeneratorTest, FactoredPolynomialsStayInViewWithSmallCoefficientsAndAllowedDegrees)
{
    EXPECT_TRUE(GraphSet::staysInView(MExpression("xx - 4")));
    // Between its zeros the curve leaves the square and comes back.
    EXPECT_FALSE(GraphSet::staysInView(MExpression("x(x - 5)(x + 5)")));
    // As typed, no number here is above 9, but the expansion 8x^3 - 108x^2 + 486x - 729 has large
    // coefficients. The bound is about the expanded form.
    MExpression large("(2x - 9)^3");
    large.simplify(600);
    EXPECT_TRUE(large.hasNumberAbove(GraphSet::kCoefficientBound));

    struct Case
    {
        std::array<int, 12> flags;
        std::set<int> degrees;
    };
    const Case cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {2}},
        {{0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, {4, 5}},
        {{0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1}, {3, 5}},
    };
    for (const Case& c : cases) {
        GraphSet set;
        setFlags(set, c.flags);
        threadSrand(7102);
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) {
            ASSERT_NE(set.generateQuestion(), nullptr);
            MExpression p;
            // An extra draw at the lowest allowed degree, returned through p. It must leave the
            // question's polynomial alone: if it replaced it, the set of seen degrees below could
            // hold only that lowest one.
            ASSERT_TRUE(set.randomPolynomial(*c.degrees.begin(), false, p));
            EXPECT_TRUE(GraphSet::staysInView(p));
            EXPECT_FALSE(p.hasNumberAbove(GraphSet::kCoefficientBound));
            seen.insert(set.polynomial().degree());
        }
        // Equality works both ways: no degree outside the flags may appear, and every allowed one
        // must turn up within the 40 questions, also where there is a gap such as 3 and 5.
        EXPECT_EQ(seen, c.degrees);
    }
}

TEST(PolynomialGraphsGeneratorTest, SingleTopicQuestionsGetTheirOwnWrongChoices)
{
    threadSrand(7103);
    // Only the turns: the bare count, wrong choices other counts from 1 to 6.
    GraphSet turns;
    // Degrees 3 to 5 give right answers from 2 to 4, so there are smaller and larger wrong counts
    // to choose from within 1 to 6.
    setFlags(turns, {0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0});
    turns.setAnswerFormat(MQuestion::kMultipleChoice);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MExpQuestion> q = turns.generateQuestion();
        ASSERT_NE(q, nullptr);
        const int degree = turns.polynomial().degree();
        std::set<std::string> choices;
        for (int c = 0; c < 5; ++c) {
            const std::string choice = text(*q->choice(c));
            choices.insert(choice);
            // With a single topic the choice is the bare number, without the "Max # turns:" label.
            // stoi() would throw on a label.
            const int count = std::stoi(choice);
            EXPECT_GE(count, 1);
            EXPECT_LE(count, 6);
            if (c == q->correctIndex()) {
                EXPECT_EQ(count, degree - 1);
            }
        }
        // A set drops duplicates, so a size of 5 means that no two choices show the same count.
        EXPECT_EQ(choices.size(), 5u);
    }
    // Only the end behaviour: the four sign pairs and one with a number.
    GraphSet ends;
    setFlags(ends, kEndBehavior);
    ends.setAnswerFormat(MQuestion::kMultipleChoice);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MExpQuestion> q = ends.generateQuestion();
        ASSERT_NE(q, nullptr);
        int infinitePairs = 0;
        for (int c = 0; c < 5; ++c) {
            const std::string choice = text(*q->choice(c));
            size_t at = 0;
            int infinities = 0;
            // Looks at the value after each ") = ", the end of a limit; the step of 4 skips that
            // marker. A choice counts as an infinite pair only if both its limits are INFINITY or
            // -INFINITY, so one with a number in it gives fewer than 2.
            while ((at = choice.find(") = ", at)) != std::string::npos) {
                at += 4;
                infinities += choice.compare(at, 8, "INFINITY") == 0 || choice.compare(at, 9, "-INFINITY") == 0;
            }
            infinitePairs += infinities == 2;
        }
        EXPECT_EQ(infinitePairs, 4);
    }
}

TEST(PolynomialGraphsGeneratorTest, TheGraphOnABlankPlaneGivesTheWorkAndAnswerShapesAndItsSpacing)
{
    threadSrand(7104);
    struct Case
    {
        std::array<int, 12> flags;
        bool shapes;
        int spacing;
    };
    // Only a sketch with the blank plane flag carries shapes. The second row also asks for the
    // turns, but its space is just that of the graph, so text parts add nothing next to a sketch.
    // Without a sketch the space grows with the text parts, three in the last row.
    const Case cases[] = {
        {kDefaults, true, GraphSet::kBlankPlaneSpace},
        {{0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, false, GraphSet::kGraphSpace},
        {{0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0}, false, 3 * GraphSet::kSpacePerTextPart},
    };
    for (const Case& c : cases) {
        GraphSet set;
        setFlags(set, c.flags);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->workShape() != nullptr, c.shapes);
        EXPECT_EQ(q->answerShape() != nullptr, c.shapes);
        EXPECT_EQ(q->spaceAfter(), c.spacing);
    }
}

TEST(PolynomialGraphsGeneratorTest, ThePlainNumberTestsOfAFactoredDrawAgreeWithItsExpression)
{
    threadSrand(7107);
    int kept = 0;
    for (int i = 0; i < 1500; ++i) {
        // Degrees run from 2 to 5, and every third draw sets the second argument. As 4 and 3 share
        // no factor, each degree meets both values of it within 12 rounds.
        const GraphSet::FactoredDraw draw = GraphSet::drawFactored(2 + i % 4, i % 3 == 0);
        MExpression p = draw.expression();
        // Taken before simplify(), which changes p in place. The coefficient and degree checks
        // below need the expanded form.
        const bool inView = GraphSet::staysInView(p);
        EXPECT_EQ(GraphSet::drawStaysInView(draw), inView);
        p.simplify(600);
        // The draw works with plain numbers and the expression with its expanded terms. The two
        // must give the same verdict, or a draw could be accepted that the expression test would
        // turn down.
        EXPECT_EQ(draw.largestCoefficient() > GraphSet::kCoefficientBound, p.hasNumberAbove(GraphSet::kCoefficientBound));
        EXPECT_EQ(p.degree(), 2 + i % 4);
        kept += inView;
    }
    // Both outcomes occur.
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, 1400);
}

// The values of an intercepts row such as "[1], [-2]" as a set.
std::set<std::string> listedValues(const std::string& row)
{
    // Order and repeats disappear in the set, so rows that say the same thing compare equal. For
    // "[1], [-2]" the first separator is at 3, which gives "[1]" and a new start at 5; no other
    // follows, so the rest up to the end is taken and the loop stops. An empty row gives an empty
    // set.
    std::set<std::string> out;
    size_t start = 0;
    while (start < row.size()) {
        size_t end = row.find(", ", start);
        if (end == std::string::npos)
            end = row.size();
        out.insert(row.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

TEST(PolynomialGraphsGeneratorTest, NoWrongInterceptsChoiceListsTheAnswersZerosInOtherWords)
{
    // Altered zeros can come out in another order or twice; such a list
    // says what the answer says.
    for (const std::array<int, 12>& flags : {std::array<int, 12>{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0},
                                             std::array<int, 12>{1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0}}) {
        // Each array asks for one kind of intercept only, so a choice is a bare row of values that
        // listedValues() can split.
        GraphSet set;
        setFlags(set, flags);
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        threadSrand(7106);
        for (int i = 0; i < 150; ++i) {
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_NE(q, nullptr);
            const std::set<std::string> answer = listedValues(text(*q->choice(q->correctIndex())));
            for (int c = 0; c < 5; ++c) {
                if (c != q->correctIndex()) {
                    // Comparing the texts would let "[2], [1]" pass as a wrong choice when the
                    // answer is "[1], [2]", and the question would then have two right choices.
                    EXPECT_NE(listedValues(text(*q->choice(c))), answer) << text(*q->choice(c));
                }
            }
        }
    }
}

// Factored polynomials that never suit: every build gives up.
class NeverInViewSet : public MGraphPolyFunctionsZPCGenerator
{
public:
    // Mutable because factoredSuits() is const and still has to count its calls.
    mutable int tests = 0;

protected:
    // Turns down every draw, so the search can only end by using up its budget.
    bool factoredSuits(const FactoredDraw&) const override
    {
        ++tests;
        return false;
    }
};

TEST(PolynomialGraphsGeneratorTest, AFactoredFamilyThatNeverSuitsFailsTheQuestionAfterItsBudget)
{
    NeverInViewSet set;
    setFlags(set, {0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0});
    threadSrand(7105);
    // Giving up is reported as a null question, neither an endless loop nor an unsuitable
    // polynomial, so callers have to check the result.
    EXPECT_EQ(set.generateQuestion(), nullptr);
    // Each build tries the full number of draws and the question restarts the build up to its own
    // limit, so the tests made are the product of the two. An exact match also shows that each
    // draw is tested once.
    EXPECT_EQ(set.tests, GraphSet::kMaxFactoredDraws * MRestartGenerator::kMaxBuildTries);
    // Nothing was accepted, so the set's own count of rejected draws must equal the number of
    // tests.
    EXPECT_EQ(set.rejectedDraws(), uint64_t(set.tests));
}

} // namespace polygraphstest
