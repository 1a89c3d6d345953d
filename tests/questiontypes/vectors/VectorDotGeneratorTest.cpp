// The dot-product type: the answers of each kind worked from the vectors,
// the pairs each kind draws, the texts, the choice counts, the spacing, the
// labels of the graph form, and the records it refuses or repairs.

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleLineSegment.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "core/RandomHelpers.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVectorDotGenerator.h"
#include "questiontypes/vectors/MVectorDotVariants.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace vectordottest {

using Set = MVectorDotGenerator;
using Fields = MVectorDotOptionFields;

// Components are exact expressions, not doubles, so tests can compare results such as dot products
// with plain equality.
MExpVector2D vec(int x, int y)
{
    return MExpVector2D(MExpression(x), MExpression(y));
}

// The components are parsed from text, which lets a row hold a fraction such as 9/2 that the
// whole-number overload cannot.
MExpVector2D vec(const char* x, const char* y)
{
    return MExpVector2D(MExpression(x), MExpression(y));
}

// Answers are compared in this typed form, where a dot product of 32 reads "[32]" and a two-line
// answer has "\r\n" between its lines.
std::string typedOf(const MMathList& list)
{
    return list.typedText().c_str();
}

// EXPECT_TRUE records a failure but does not leave the function. Starting from NaN means a value
// that was not written fails the later comparisons too, instead of passing as a plausible 0.
double valueOf(const MExpression& e)
{
    double value = std::nan("");
    EXPECT_TRUE(e.evaluate(&value));
    return value;
}

// Components are numbered from 1, so 1 is x and 2 is y. The doubles give the tests their own
// arithmetic to hold against the generator's exact results.
MVector numericOf(const MExpVector2D& v)
{
    return MVector(valueOf(*v.component(1)), valueOf(*v.component(2)));
}

// The comparison with the rounded value is exact and the limit is inclusive on both sides. With a
// limit of 9, both 9 and -9 pass, while 4.5 fails because it rounds to 5.
bool isWhole(const MExpression& e, int limit)
{
    const double v = valueOf(e);
    return v == std::round(v) && std::abs(v) <= limit;
}

// The list comes in as const and is measured through a copy, so asking for a height leaves the
// generator's own prompt and answer untouched.
int heightOf(const MMathList& list)
{
    MExtent extent;
    MMathList copy(list);
    copy.measure(extent);
    return extent.height();
}

// Opens the builder: one fresh build at a time, and the vectors it drew.
class VectorDotProbe : public MVectorDotGenerator
{
public:
    // The push comes after all three fields are set, so the generator's options object receives
    // the same form, kind and flag as the generator itself.
    void setOptions(int form, int kind, bool writeSum = false)
    {
        m_nVectorForm = form;
        m_nProblemKind = kind;
        m_bWriteOrthogonalSum = writeSum;
        pushOptions();
    }
    // Calls buildQuestion once, without the retries of a whole question, and returns false if that
    // build asked for a restart. The lists, signature and restart flag are cleared first, because
    // a flag left from a refused build would make the next good one look refused. Each build also
    // gets a new question object, from which the tests read the number label.
    bool build(bool keep = false)
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        m_restartRequested = false;
        m_question = std::make_unique<MExpQuestion>();
        buildQuestion(keep);
        return !m_restartRequested;
    }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }
    const MExpVector2D& u() const { return m_vecU; }
    const MExpVector2D& v() const { return m_vecV; }
    int kind() const { return m_nCurKind; }
    int form() const { return m_nCurForm; }
    int answerSpace() const { return m_answerSpace; }
    int choices() const { return m_choiceCount; }
    MExpQuestion* question() { return m_question.get(); }
    MGeometryGraph* diagram() const { return m_pDiagram; }
    using MVectorDotGenerator::setDefaultDirections;
    // The answer list of the kind for the two vectors, as typed text.
    std::string answerFor(const MExpVector2D& u, const MExpVector2D& v, int kind)
    {
        // Sets by hand the state that a draw would leave, then has buildAnswer work from it. The
        // name u is needed for the line that writes u as a sum. The write-sum flag is not set
        // here, so it must come from an earlier setOptions.
        m_nCurKind = kind;
        m_vecU = u;
        m_vecV = v;
        m_vecNameU = MExpression::vectorVariable(CString("u"));
        MMathList answer;
        buildAnswer(answer);
        return typedOf(answer);
    }
};

// Checks the static helpers on pairs small enough to work by hand, with no random draw involved.
TEST(VectorDotTest, TheAnswersOfFixedPairs)
{
    struct Row
    {
        MExpVector2D u, v;
        const char* relation;
        double angle;
        int dot;
    };
    // The first two rows are the two perpendiculars of (3, -2): 3(-4) + (-2)(-6) = -12 + 12 = 0
    // and 3(4) + (-2)(6) = 0. Parallel covers both senses, with an angle of 0 for the same
    // direction and 180 for the opposite one. The last row shows that angles are rounded to two
    // decimals.
    const Row rows[] = {
        {vec(3, -2), vec(-4, -6), Set::kOrthogonal, 90.0, 0},
        {vec(3, -2), vec(4, 6), Set::kOrthogonal, 90.0, 0},
        {vec(3, -2), vec("9/2", "-3"), Set::kParallel, 0.0, 0 /* not whole */},
        {vec(1, 0), vec(-1, 0), Set::kParallel, 180.0, -1},
        {vec(1, 0), vec(1, 1), Set::kNeither, 45.0, 1},
        {vec(2, 1), vec(-7, 3), Set::kNeither, 130.24, -11}, // acos(-11 / sqrt(290))
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.relation);
        EXPECT_STREQ(Set::relationOf(row.u, row.v), row.relation);
        EXPECT_DOUBLE_EQ(Set::roundedAngle(row.u, row.v), row.angle);
        const MVector a = numericOf(row.u);
        const MVector b = numericOf(row.v);
        EXPECT_DOUBLE_EQ(valueOf(Set::dotProductExpression(row.u, row.v)), a.x * b.x + a.y * b.y);
        // A parallel row with dot 0 marks a product that an int cannot hold. The mark is
        // unambiguous, since two non-zero parallel vectors cannot have a zero product. That
        // product is compared exactly after the loop.
        if (row.relation != Set::kParallel || row.dot != 0) {
            EXPECT_EQ(Set::dotProductExpression(row.u, row.v), MExpression(row.dot));
        }
    }
    // (3, -2) . (9/2, -3) = 27/2 + 6 = 39/2, kept exact.
    EXPECT_EQ(Set::dotProductExpression(vec(3, -2), vec("9/2", "-3")), simplified(MExpression("39/2")));
}

// Works one projection by hand, then checks the defining properties of a projection on drawn
// pairs, so the expected values do not come from the code under test.
TEST(VectorDotTest, AProjectionAndItsOrthogonalRemainder)
{
    VectorDotProbe set;
    set.setOptions(Fields::ComponentForm, Fields::VectorProjection, true);
    // The factor is u.v / v.v = (3*1 + 4*2) / (1 + 4) = 11/5, and 11/5 times (1, 2) is (11/5,
    // 22/5).
    const MExpVector2D p = Set::projection(vec(3, 4), vec(1, 2));
    EXPECT_EQ(std::string(p.plainText().c_str()), "<11 / 5, 22 / 5>");
    // Any pair: p is along v and u - p is orthogonal to v.
    for (int seed = 1; seed <= 60; ++seed) {
        // Reseeding on each pass ties a drawn pair to its seed alone, so a failing seed can be
        // rerun without the ones before it.
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        const MVector u = numericOf(set.u());
        const MVector v = numericOf(set.v());
        const MVector q = numericOf(Set::projection(set.u(), set.v()));
        // This divides by v.v, so it relies on the drawn v not being the zero vector.
        const double c = (u.x * v.x + u.y * v.y) / (v.x * v.x + v.y * v.y);
        EXPECT_NEAR(q.x, c * v.x, 1e-12);
        EXPECT_NEAR(q.y, c * v.y, 1e-12);
        // The remainder u - q times v must vanish. For the worked pair it is (4/5, -2/5), and 4/5
        // * 1 - 2/5 * 2 = 0.
        EXPECT_NEAR((u.x - q.x) * v.x + (u.y - q.y) * v.y, 0.0, 1e-12);
        // Two lines: p, then u = p + (u - p).
        const std::string answer = typedOf(set.answerList());
        const size_t lineBreak = answer.find("\r\n");
        // This must stop the test. With npos the substr below would start at npos + 2, which wraps
        // round to 1, and would compare an unrelated piece of the first line.
        ASSERT_NE(lineBreak, std::string::npos) << answer;
        // The offset of 2 steps over "\r\n", and 12 is the length of the expected text, so just
        // the opening of the second line is compared.
        EXPECT_EQ(answer.substr(lineBreak + 2, 12), "[vector(u) =") << answer;
    }
}

// Compares whole answers as text, which fixes the notation as well as the numbers: brackets round
// mathematics, none round angles and words.
TEST(VectorDotTest, TheAnswerListsOfWorkedPairs)
{
    struct Row
    {
        MExpVector2D u, v;
        // 0 asks for the dot product, 1 for the relation, 2 for the angle and 3 for the
        // projection.
        int kind;
        bool writeSum;
        const char* typed;
    };
    // In the sum, the second vector is u - p = (3 - 11/5, 4 - 22/5) = (4/5, -2/5). The bytes C2 B0
    // are the degree sign in UTF-8. The row "Neither" has dot product -27 - 27 = -54 and cross
    // product 9 - 81 = -72, both non-zero. The last row is (-8)(-7) + 8(-3) = 56 - 24 = 32.
    const Row rows[] = {
        {vec(3, 4), vec(1, 2), 3, false, "[vector(11 / 5, 22 / 5)]"},
        {vec(3, 4), vec(1, 2), 3, true,
         "[vector(11 / 5, 22 / 5)]\r\n[vector(u) = vector(11 / 5, 22 / 5) + vector(4 / 5, -2 / 5)]"},
        {vec(1, 0), vec(1, 1), 2, false, "45\xC2\xB0"},
        {vec(1, 0), vec(-1, 0), 2, false, "180\xC2\xB0"},
        {vec(2, 1), vec(-7, 3), 2, false, "130.24\xC2\xB0"},
        {vec(3, -2), vec("9/2", "-3"), 1, false, "Parallel"},
        {vec(3, -2), vec(-4, -6), 1, false, "Orthogonal"},
        {vec(-3, 9), vec(9, -3), 1, false, "Neither"},
        {vec(-8, 8), vec(-7, -3), 0, false, "[32]"},
    };
    for (const Row& row : rows) {
        VectorDotProbe set;
        // This is what carries the write-sum flag to answerFor, which sets the kind and the
        // vectors but not the flag.
        set.setOptions(Fields::ComponentForm, row.kind, row.writeSum);
        EXPECT_EQ(set.answerFor(row.u, row.v, row.kind), row.typed);
    }
}

// Checks the ranges of the draws over many seeds, and for the relation kind also that its three
// answers and a fractional multiple turn up.
TEST(VectorDotTest, EachKindDrawsItsPairs)
{
    for (int kind : {0, 1, 2, 3}) {
        VectorDotProbe set;
        set.setOptions(Fields::ComponentForm, kind);
        std::set<std::string> answers;
        bool sawFraction = false;
        for (int seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed);
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            const MVector u = numericOf(set.u());
            const MVector v = numericOf(set.v());
            // A zero vector has no direction, so neither an angle nor a projection onto it would
            // be defined.
            EXPECT_FALSE(u.x == 0 && u.y == 0);
            EXPECT_FALSE(v.x == 0 && v.y == 0);
            const bool uWhole = isWhole(*set.u().component(1), 9) && isWhole(*set.u().component(2), 9);
            const bool vWhole = isWhole(*set.v().component(1), 9) && isWhole(*set.v().component(2), 9);
            // Outside the relation kind both vectors are whole, with components from -9 to 9, and
            // the two are not equal.
            if (kind != Fields::IsOrthagonal) {
                EXPECT_TRUE(uWhole && vWhole);
                EXPECT_FALSE(set.u().equals(set.v()));
                continue;
            }
            // One vector is drawn whole; the other may be a multiple of one.
            EXPECT_TRUE(uWhole || vWhole);
            // Once set, this stays set, so one pair with a fraction or a component beyond 9 in 300
            // seeds is enough.
            sawFraction = sawFraction || !(uWhole && vWhole);
            // A zero cross product means parallel and a zero dot product means orthogonal. The
            // tolerance allows for rounding when a component is a fraction. Both cannot be zero
            // together, since neither vector is zero, so the order of the two tests below does not
            // matter.
            const double cross = u.x * v.y - u.y * v.x;
            const double dot = u.x * v.x + u.y * v.y;
            const char* expected = std::abs(dot) < 1e-9 ? Set::kOrthogonal
                : std::abs(cross) < 1e-9               ? Set::kParallel
                                                       : Set::kNeither;
            EXPECT_EQ(typedOf(set.answerList()), expected);
            answers.insert(typedOf(set.answerList()));
        }
        if (kind == Fields::IsOrthagonal) {
            EXPECT_EQ(answers.size(), 3u);
            EXPECT_TRUE(sawFraction);
        }
    }
}

// Recomputes the two numeric answers from the drawn vectors. The linear combination form is used
// here to show that the way the vectors are written does not alter the answer's notation.
TEST(VectorDotTest, TheAnswerOfEachKindIsWorkedFromTheDrawnPair)
{
    for (int kind : {0, 2}) {
        VectorDotProbe set;
        set.setOptions(Fields::LinearComboForm, kind);
        for (int seed = 1; seed <= 100; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            const MVector u = numericOf(set.u());
            const MVector v = numericOf(set.v());
            const double dot = u.x * v.x + u.y * v.y;
            const std::string answer = typedOf(set.answerList());
            if (kind == 0) {
                // The cast loses nothing: the components are whole and at most 9 in size, so the
                // product is a whole number no larger than 162.
                EXPECT_EQ(answer, "[" + std::to_string(int(dot)) + "]");
                continue;
            }
            const double degrees = std::acos(dot / (u.length() * v.length())) * 180.0 / M_PI;
            // The degree sign takes two bytes in UTF-8, hence the last two characters of the
            // string.
            ASSERT_EQ(answer.substr(answer.size() - 2), "\xC2\xB0") << answer;
            // std::stod reads the number and stops at the degree sign. Rounding to two decimals
            // can move the angle by up to 0.005, and the 1e-9 covers double arithmetic at that
            // edge.
            EXPECT_NEAR(std::stod(answer), degrees, 0.005 + 1e-9) << answer;
        }
    }
}

// Runs each kind twice: through one direct build for the texts and signature, then through
// generateQuestion for the number of choices.
TEST(VectorDotTest, TextsChoicesAndSignatureFollowTheKind)
{
    struct Row
    {
        int kind;
        bool writeSum;
        const char* directions;
        const char* description;
        const char* label;
        int choices;
    };
    // The relation kind has three choices because it has just three possible answers; the other
    // kinds have five. The write-sum flag changes the directions and label but not the
    // description.
    const Row rows[] = {
        {0, false, "Find the dot product of the given vectors.", "Vector: Dot Product", "Find the dot product: ", 5},
        {1, false, "State if the two vectors are parallel, orthogonal, or neither.", "Vector: Parallel, Orthogonal",
         "Parallel, orthogonal, or neither: ", 3},
        {2, false, "Find the measure of the angle between the two vectors.", "Angle Between Vectors",
         "Find the angle between vectors: ", 5},
        {3, false, "Find the projection of u onto v.", "Vector Projection", "Find projection of u onto v: ", 5},
        {3, true, "Find the projection of u onto v.  Then write u as the sum of two orthogonal vectors.",
         "Vector Projection", "Find projection of u onto v, write u as sum of orthogonal vectors: ", 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        VectorDotProbe set;
        set.setOptions(Fields::ComponentForm, row.kind, row.writeSum);
        threadSrand(5);
        ASSERT_TRUE(set.build());
        set.setDefaultDirections();
        EXPECT_EQ(set.directions(), CString(row.directions));
        EXPECT_EQ(set.description(), CString(row.description));
        EXPECT_EQ(set.question()->numberSuffix(), CString(row.label));
        EXPECT_EQ(set.choices(), row.choices);
        // The signature holds the hashes of u, v and the answer list in its first three slots, cut
        // to int on both sides of the comparison.
        EXPECT_EQ(set.params()[0], int(set.u().hash()));
        EXPECT_EQ(set.params()[1], int(set.v().hash()));
        EXPECT_EQ(set.params()[2], int(set.answerList().hash()));
        // Multiple choice: the kind's number of distinct choices.
        set.setMultipleChoice(1);
        // The format was changed on the generator after the last push, so the options object has
        // to be brought up to date before a question is made.
        set.pushOptions();
        threadSrand(11);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numChoicesAvailable(), row.choices);
    }
}

// Compares the answer space of an equation prompt with that of a graph prompt, each against
// heights measured here.
TEST(VectorDotTest, TheSpacingIsTheMeasuredPromptAndAnswer)
{
    int equations = 0;
    int graph = 0;
    for (int form : {Fields::ComponentForm, Fields::AsGraph}) {
        VectorDotProbe set;
        set.setOptions(form, Fields::DotProduct);
        threadSrand(3);
        bool built = false;
        // A plane whose labels are crowded is refused, so the graph form may need several tries.
        // The seed is set once, outside the loop, because reseeding would draw the same refused
        // pair again.
        for (int attempt = 0; attempt < 50 && !built; ++attempt)
            built = set.build();
        ASSERT_TRUE(built);
        EXPECT_EQ(set.answerSpace(), heightOf(set.answerList()) + heightOf(set.prompt()));
        (form == Fields::AsGraph ? graph : equations) = set.answerSpace();
    }
    // The plane is 2160 twips tall; two equations are two lines.
    EXPECT_GT(graph, 2000);
    EXPECT_LT(equations, 1500);
}

// The label of each vector of a built plane, in the order u, v.
struct DiagramLabels
{
    const MLabel* u = nullptr;
    const MLabel* v = nullptr;
};
// Relies on the label of u standing before that of v among the plane's elements: the first one
// found goes to u and a later one to v. A label not found stays null, which callers must check
// before use.
DiagramLabels labelsOf(const MGeometryGraph& graph)
{
    DiagramLabels out;
    for (int i = 0; i < graph.elementCount(); ++i) {
        if (const auto* label = dynamic_cast<const MLabel*>(graph.elementAt(i)))
            (out.u ? out.v : out.u) = label;
    }
    return out;
}

// The tips of the two arrows of a built plane (the plane moves its
// contents when it is aligned with the text line), in the order u, v.
struct DiagramTips
{
    MPoint u;
    MPoint v;
    MPoint origin;
};
// Arrows are recognised by the name "Vector" on their inner segment, so other line segments in the
// plane are passed over. The first arrow found is u. One origin serves for both arrows and is
// taken from the last one found.
DiagramTips tipsOf(const MGeometryGraph& graph)
{
    DiagramTips out;
    int found = 0;
    for (int i = 0; i < graph.elementCount(); ++i) {
        const auto* arrow = dynamic_cast<const MLineSegment*>(graph.elementAt(i));
        if (!arrow || !arrow->segment() || arrow->segment()->name() != CString("Vector"))
            continue;
        (found++ == 0 ? out.u : out.v) = arrow->endPoint();
        out.origin = arrow->startPoint();
    }
    EXPECT_EQ(found, 2);
    return out;
}

// Places labels for chosen pairs and checks them with cross and dot products against the arrows. A
// zero cross product puts a label on the arrow's line, and the sign of the dot product tells on
// which side of the tip it lies.
TEST(VectorDotTest, GraphLabelsTurnOffAxesAndOffALongerArrow)
{
    // Starts as true so that the later check for false shows that buildDiagram wrote the flag.
    bool crowded = true;
    // u along the positive x-axis: its label above the tip, 20 further up.
    std::unique_ptr<MGeometryGraph> graph = Set::buildDiagram(vec(6, 0), vec(-3, 7), crowded);
    DiagramLabels labels = labelsOf(*graph);
    DiagramTips tips = tipsOf(*graph);
    ASSERT_TRUE(labels.u && labels.v);
    EXPECT_EQ(typedOf(labels.u->content()), "[(6, 0)]");
    EXPECT_EQ(typedOf(labels.v->content()), "[(-3, 7)]");
    // One unit of the plane is 108 long, so the arrow (6, 0) measures 648.
    EXPECT_NEAR(MVector(tips.origin, tips.u).length(), 6 * 108.0, 1e-6);
    EXPECT_NEAR(labels.u->anchor().x, tips.u.x, 1e-6);
    EXPECT_NEAR(labels.u->anchor().y, tips.u.y + 20.0, 1e-6);
    // An equal x for the centre and the tip means the label is centred over the tip, not just
    // anchored there.
    EXPECT_NEAR(labels.u->centre().x, tips.u.x, 1e-6);
    EXPECT_GT(labels.u->centre().y, tips.u.y + 20.0);
    // v off the axes: its label beyond its tip along the arrow.
    const MVector out = MVector(tips.origin, tips.v).unitVector();
    const MVector toCentre(tips.v, labels.v->centre());
    EXPECT_NEAR(out.x * toCentre.y - out.y * toCentre.x, 0.0, 1e-6);
    // A positive product puts the label's centre past the tip; a negative one would lay it back
    // over the arrow.
    EXPECT_GT(out.x * toCentre.x + out.y * toCentre.y, 0.0);
    EXPECT_FALSE(crowded);

    // Two arrows the same way: the shorter one's label turns (here, at
    // 56 degrees, by -90, to the arrow's right), the longer's stays on its
    // line.
    graph = Set::buildDiagram(vec(2, 3), vec(6, 9), crowded);
    // The labels are raw pointers into the plane, and assigning the new plane destroyed the old
    // one. Labels and tips must both be read again before any use.
    labels = labelsOf(*graph);
    tips = tipsOf(*graph);
    ASSERT_TRUE(labels.u && labels.v);
    // (2, 3) and (6, 9) = 3 * (2, 3) share this direction, so one unit vector serves for both
    // labels.
    const MVector along = MVector(2, 3).unitVector();
    const MVector fromU(tips.u, labels.u->centre());
    const MVector fromV(tips.v, labels.v->centre());
    EXPECT_NEAR(along.x * fromV.y - along.y * fromV.x, 0.0, 1e-6);
    // A negative cross product is the arrow's right side, and the bound of -1 asks for a real
    // distance, not rounding. Together with the zero dot product below, this puts the label square
    // to the arrow at its tip.
    EXPECT_LT(along.x * fromU.y - along.y * fromU.x, -1.0);
    EXPECT_NEAR(along.x * fromU.x + along.y * fromU.y, 0.0, 1e-6);
}

// Uses the drawn test as the reference for inkTouches, over 40 planes with 2 labels, 8 directions
// and 2 arrows each, or 1280 pairs.
TEST(VectorDotTest, TheInkTestWithoutDrawingAgreesWithTheDrawnOne)
{
    // Every label of many planes against every arrow of them, the labels
    // in each direction: the quick answer is the drawn one's.
    int touching = 0;
    int pairs = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        threadSrand(uint32_t(seed));
        bool crowded = false;
        // C++ leaves the order of these random calls open, so a seed may give other vectors under
        // another compiler. The checks below hold for any draw and do not depend on particular
        // vectors.
        std::unique_ptr<MGeometryGraph> graph =
            Set::buildDiagram(vec(randomIntInRange(-9, 9, true), randomIntInRange(-9, 9, true)),
                              vec(randomIntInRange(-9, 9, true), randomIntInRange(-9, 9, true)), crowded);
        std::vector<MLabel*> labels;
        std::vector<const MLineSegment*> arrows;
        for (int i = 0; i < graph->elementCount(); ++i) {
            if (auto* label = dynamic_cast<MLabel*>(graph->elementAt(i)))
                labels.push_back(label);
            else if (const auto* arrow = dynamic_cast<const MLineSegment*>(graph->elementAt(i));
                     arrow && arrow->segment() && arrow->segment()->name() == CString("Vector"))
                arrows.push_back(arrow);
        }
        ASSERT_EQ(labels.size(), 2u);
        ASSERT_EQ(arrows.size(), 2u);
        for (MLabel* label : labels) {
            for (int turn = 0; turn < 8; ++turn) {
                // The turns add up: eight steps of 45 degrees take the label once round its own
                // anchor and back to where it started.
                label->rotate(label->anchor(), 45.0);
                for (const MLineSegment* arrow : arrows) {
                    const bool drawn = label->touchesSegment(*arrow->segment(), true);
                    EXPECT_EQ(Set::inkTouches(*label, *arrow), drawn) << "seed " << seed << " turn " << turn;
                    touching += drawn ? 1 : 0;
                    ++pairs;
                }
            }
        }
    }
    // Both answers occur.
    EXPECT_GT(touching, 0);
    // If one answer never occurred, a test that returned a constant could agree throughout, so the
    // counts must show a mix.
    EXPECT_LT(touching, pairs);
}

// Checks the crowding flag on fixed pairs, then that the builder turns crowding into a restart
// which generateQuestion recovers from.
TEST(VectorDotTest, CrowdedLabelsAskForANewProblem)
{
    struct Row
    {
        int ux, uy, vx, vy;
        bool crowded;
    };
    const Row rows[] = {
        // Both on the x-axis a unit apart: the turned labels overlap.
        {1, 0, 2, 0, true},
        // A tip beside the other arrow's label.
        {1, 1, 2, 1, true},
        {6, 0, -3, 7, false},
        {7, 5, -6, 4, false},
    };
    for (const Row& row : rows) {
        // Starting from the opposite of the expected value makes the row fail if buildDiagram
        // leaves the flag unwritten.
        bool crowded = !row.crowded;
        // The returned plane is dropped at once, since just the flag is of interest here.
        Set::buildDiagram(vec(row.ux, row.uy), vec(row.vx, row.vy), crowded);
        EXPECT_EQ(crowded, row.crowded) << row.ux << "," << row.uy << " " << row.vx << "," << row.vy;
    }
    // The builder turns a crowded plane into a restart, and a set of the
    // graph form still makes its questions, in both formats.
    for (int multipleChoice : {0, 1}) {
        VectorDotProbe set;
        set.setOptions(Fields::AsGraph, Fields::AngleBetween);
        set.setMultipleChoice(multipleChoice);
        set.pushOptions();
        int restarts = 0;
        for (int seed = 1; seed <= 80; ++seed) {
            threadSrand(uint32_t(seed));
            const bool built = set.build();
            restarts += built ? 0 : 1;
            // This stands before the check for a refusal on purpose: a refused build has a diagram
            // as well.
            ASSERT_NE(set.diagram(), nullptr);
            if (!built)
                continue;
            EXPECT_EQ(set.prompt().itemCount(), 1);
            // The prompt's one item carries the very plane that diagram() points to, so the two
            // must be the same object.
            EXPECT_EQ(set.diagram(), set.prompt().itemAt(0)->payload());
            // Going back to the seed starts generateQuestion from the same random state as the
            // direct build.
            threadSrand(uint32_t(seed));
            EXPECT_NE(set.generateQuestion(), nullptr);
        }
        // Of the 80 seeds at least one must be refused and more than 20 accepted, which shows that
        // the restart path is used without being the usual outcome.
        EXPECT_GT(restarts, 0);
        EXPECT_LT(restarts, 60);
    }
}

// The type's own part of a record: schema, multiple-choice flag, write-sum
// byte, form, kind.
QByteArray ownRecord(int schema, int multipleChoice, uint8_t writeSum, int form, int kind)
{
    // The order of these writes is the record's layout. It must match what serialize reads, or the
    // range tests would put their bad value in the wrong field.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        ar.writeByte(writeSum);
        ar.writeInt(form);
        ar.writeInt(kind);
    });
}

// Overwrites the tail of a valid record with the given bytes and keeps the parent classes' part in
// front. This works because the type's own part comes last and keeps its length whatever its
// values are.
QByteArray recordWith(const QByteArray& own)
{
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    return bytes;
}

TEST(VectorDotTest, RecordsOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int multipleChoice, form, kind;
    };
    // The multiple-choice flag runs from 0 to 1, the form from 0 to 2 and the kind from 0 to 3.
    // Each row steps just past one of these ends, apart from the last, which breaks two at once.
    const Row rows[] = {{2, 0, 0}, {-1, 0, 0}, {0, 3, 0}, {0, -1, 0}, {0, 0, 4}, {0, 0, -1}, {0, 99, 99}};
    for (const Row& row : rows) {
        QByteArray bytes = recordWith(ownRecord(1, row.multipleChoice, 0, row.form, row.kind));
        Set target;
        // The target gets values that differ from those in the record, so a load that stored some
        // fields before throwing would show.
        target.m_nVectorForm = Fields::LinearComboForm;
        target.m_nProblemKind = Fields::VectorProjection;
        target.m_bWriteOrthogonalSum = true;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange) << row.multipleChoice << row.form << row.kind;
        const Fields kept{true, Fields::LinearComboForm, Fields::VectorProjection};
        EXPECT_EQ(static_cast<const Fields&>(target), kept);
        // The options object is checked as well, because a refused record must not reach the
        // panel's side either.
        EXPECT_EQ(static_cast<const Fields&>(*target.options()), kept);
    }
    // Schema 2 is above the 1 that the other records use. All its other values are in range, so
    // the schema alone is the reason for the refusal.
    QByteArray future = recordWith(ownRecord(2, 0, 0, 0, 0));
    Set target;
    CArchive ar(&future, CArchive::Load);
    EXPECT_ANY_THROW(target.serialize(ar));
}

TEST(VectorDotTest, LoadingAppliesThePanelsRule)
{
    struct Row
    {
        uint8_t writeSum;
        int form, kind;
        Fields loaded;
    };
    // A graph of the parallel or projection kind is the angle on a graph;
    // only a projection keeps the write-sum flag; any non-zero byte is set.
    const Row rows[] = {
        {1, 2, 1, {false, 2, 2}}, {1, 2, 3, {false, 2, 2}}, {0, 2, 0, {false, 2, 0}},
        {9, 0, 3, {true, 0, 3}},  {1, 1, 0, {false, 1, 0}}, {1, 0, 1, {false, 0, 1}},
    };
    for (const Row& row : rows) {
        QByteArray bytes = recordWith(ownRecord(1, 1, row.writeSum, row.form, row.kind));
        Set target;
        CArchive ar(&bytes, CArchive::Load);
        target.serialize(ar);
        EXPECT_EQ(static_cast<const Fields&>(target), row.loaded) << row.form << " " << row.kind;
        EXPECT_EQ(static_cast<const Fields&>(*target.options()), row.loaded);
        EXPECT_EQ(target.multipleChoice(), 1);
    }
    // The builder holds to the rule for a panel set directly: a graph of a
    // projection builds the angle on a plane.
    VectorDotProbe set;
    set.setOptions(Fields::AsGraph, Fields::VectorProjection, true);
    for (int seed = 1; seed <= 10; ++seed) {
        threadSrand(uint32_t(seed));
        // The result is not checked, since the plane may be crowded. The kind and form are settled
        // whether or not the build is refused.
        set.build();
        EXPECT_EQ(set.kind(), Fields::AngleBetween);
        EXPECT_EQ(set.form(), Fields::AsGraph);
    }
}

// Saves non-default options and loads them into a fresh generator, then checks that the two
// variants differ from the parent's defaults in their kind.
TEST(VectorDotTest, ARecordRoundTripsAndVariantsPresetTheirKind)
{
    Set saved;
    saved.m_bWriteOrthogonalSum = true;
    saved.m_nVectorForm = Fields::LinearComboForm;
    saved.m_nProblemKind = Fields::VectorProjection;
    saved.setMultipleChoice(1);
    saved.pushOptions();
    QByteArray bytes = serializedBytes(saved);
    Set loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    // Comparing the bytes of a second save also covers the parent classes' part, which the
    // comparison of the option fields does not reach.
    EXPECT_EQ(serializedBytes(loaded), bytes);
    EXPECT_EQ(static_cast<const Fields&>(loaded), static_cast<const Fields&>(saved));

    struct Row
    {
        CObject* (*create)();
        int kind;
    };
    const Row rows[] = {{&MVectorDotAngleGenerator::createObject, Fields::AngleBetween},
                        {&MVectorDotOrthagonalGenerator::createObject, Fields::IsOrthagonal}};
    for (const Row& row : rows) {
        // createObject hands over a raw pointer, so it is taken into a unique_ptr at once and
        // freed even if an assertion ends the test.
        std::unique_ptr<CObject> made(row.create());
        auto* set = dynamic_cast<Set*>(made.get());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->m_nProblemKind, row.kind);
        EXPECT_EQ(set->options()->m_nProblemKind, row.kind);
        EXPECT_EQ(set->m_nVectorForm, Fields::ComponentForm);
    }
}

} // namespace vectordottest
