// The vector-diagram type: the given vectors and their rules, the answers
// (components, resultants, linear combinations) against the prompt's
// vectors, the texts of every kind, the spacing, the wrong choices, the
// records it refuses, and its two catalogue variants.

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLineSegment.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVectorDiagramGenerator.h"
#include "questiontypes/vectors/MVectorDiagramVariants.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

// Named: the suite's sources share one unity build.
namespace vectordiagramtest {

using Set = MVectorDiagramGenerator;
using Fields = MVectorDiagramOptionFields;

// Derives from the generator so that a test can run one build directly and then read the prompt,
// answer and parameters it left behind. Tests that go through generateQuestion() use it as an
// ordinary set.
class VectorDiagramProbe : public MVectorDiagramGenerator
{
public:
    // One build as the base runs it; true when it asked for no restart.
    bool build(bool keepNames = false)
    {
        // These members outlive a build, so each one starts from empty lists, zeroed parameters
        // and a lowered restart flag. A flag still raised by a rejected build could otherwise make
        // the next result read as rejected too.
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        m_restartRequested = false;
        buildQuestion(keepNames);
        return !m_restartRequested;
    }
    // Builds until a problem is accepted.
    void accepted()
    {
        // The limit turns a generator that rejects everything into a test failure rather than an
        // endless loop. ADD_FAILURE does not stop the test, so the caller then goes on with the
        // last rejected build.
        for (int i = 0; i < 1000; ++i) {
            if (build())
                return;
        }
        ADD_FAILURE() << "no problem accepted";
    }
    // Sets the members and then pushes them to the panel, so that both hold the same choice.
    // Setting the members alone would leave the panel with its earlier options.
    void setOptions(int kind, bool draw, bool values, int method = TriangleMethod)
    {
        m_nKind = kind;
        m_bDrawDiagram = draw;
        m_bFindMagnitude = values;
        m_nMethod = method;
        pushOptions();
    }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }
};

// Evaluates an expression to a number. A null pointer is caught before the call, fails the
// expectation and yields 0, and the test carries on.
double valueOf(const MExpression* e)
{
    double v = 0.0;
    EXPECT_TRUE(e && e->evaluate(&v));
    return v;
}

// Turns a symbolic vector into plain numbers so that the tests can do their own arithmetic on it.
// Components are counted from 1: 1 is horizontal and 2 is vertical.
MVector numeric(const MExpVector2D& v)
{
    return MVector(valueOf(v.component(1)), valueOf(v.component(2)));
}

// The angle of a vector in degrees, worked out independently of the generator's own angle. atan2
// gives -180 to 180, so (1, -1) comes out as -45 and has to be normalized to 315 before it can
// match the generator, whose fourth-quarter angles run up to 350.
double direction(const MVector& v)
{
    return normalizeDegrees(std::atan2(v.y, v.x) * 180.0 / M_PI);
}

std::string text(const MMathList* list)
{
    return list ? std::string(list->typedText().c_str()) : std::string("<none>");
}

std::string text(MExpression e)
{
    CString out;
    e.typedText(out);
    return out.c_str();
}

// Counts by dynamic type, so elements of the shape that are not an MLineSegment add nothing.
int arrowsOf(const MShape& shape)
{
    int count = 0;
    for (int i = 0; i < shape.elementCount(); ++i)
        count += dynamic_cast<const MLineSegment*>(shape.elementAt(i)) ? 1 : 0;
    return count;
}

// Rounds to two decimals with halves going away from zero: -3.14159 becomes -314.159, then -314,
// then -3.14.
double round2(double x)
{
    return std::round(x * 100.0) / 100.0;
}

std::string hundredths(double x)
{
    // The way the answers print a value to hundredths.
    MMathList line;
    // The number is printed by the same math objects the answers are made of, so the expected text
    // follows their number format and the tests need not repeat it.
    line.append(MMathObject(MExpression(round2(x))));
    return line.typedText().c_str();
}

// Fixes the defaults of a fresh set. The directions are read after a question has been generated,
// and they must name the triangle method because a diagram is on by default.
TEST(VectorDiagramTest, ANewSetAsksForATriangleDiagramOfTwoVectors)
{
    Set set;
    EXPECT_EQ(set.m_nKind, Fields::TwoVectors);
    EXPECT_TRUE(set.m_bDrawDiagram);
    EXPECT_FALSE(set.m_bFindMagnitude);
    EXPECT_EQ(set.m_nMethod, Fields::TriangleMethod);
    // A fixed seed makes the run draw the same problems each time, so a failure can be repeated.
    threadSrand(3);
    std::unique_ptr<MExpQuestion> question = set.generateQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(std::string(set.directions().c_str()),
              "Draw a vector diagram to find the resultant of each pair of vectors using the triangle method.");
    EXPECT_EQ(question->signature()[0], Set::kTypeCode);
}

// Samples 600 vectors and checks the angle and the length of each one against the permitted
// ranges, then checks that the sample covered all four quarters.
TEST(VectorDiagramTest, ComponentAnglesKeepClearOfTheAxesAndTheSteepThirdQuarter)
{
    VectorDiagramProbe set;
    set.setOptions(Fields::Components, false, true);
    threadSrand(11);
    // Five slots let the quadrant numbers 1 to 4 serve as indexes directly; slot 0 is not read.
    int quarters[5] = {};
    for (int i = 0; i < 600; ++i) {
        // Resolving one vector must not ask for a restart, so build() is asserted here where other
        // tests retry through accepted().
        ASSERT_TRUE(set.build());
        const double theta = set.angle1();
        ASSERT_EQ(theta, std::round(theta));
        // The angles are whole degrees, so these bounds can be inclusive. They keep 5 degrees from
        // 90 and 180, and 5 degrees above 270, but 10 degrees from 0. The gap from 236 to 274 is
        // much wider: 240 is refused although it lies 30 degrees from the nearest axis.
        const bool allowed = (theta >= 10 && theta <= 85) || (theta >= 95 && theta <= 175)
                          || (theta >= 185 && theta <= 235) || (theta >= 275 && theta <= 350);
        EXPECT_TRUE(allowed) << theta;
        ++quarters[quadrantOfAngle(theta)];
        // Rebuilding the angle and length from the components shows that the stored angle and the
        // symbolic vector describe the same thing.
        const MVector v = numeric(set.vector1());
        EXPECT_NEAR(direction(v), theta, 1e-9);
        const double m = v.length();
        // The length must be a whole number from 10 to 50. It is rounded before the range checks
        // because a length of 10 may be computed as 9.9999999999.
        EXPECT_NEAR(m, std::round(m), 1e-9);
        EXPECT_GE(std::round(m), 10);
        EXPECT_LE(std::round(m), 50);
    }
    // An even spread would put 150 of the 600 in each quarter, so more than 100 leaves room for
    // chance and still catches a quarter that is drawn too rarely.
    for (int q = 1; q <= 4; ++q)
        EXPECT_GT(quarters[q], 100) << q;
}

// Checks how the answer is laid out for each pairing of diagram and values, and that the printed
// components agree with the vector itself.
TEST(VectorDiagramTest, ComponentAnswersHoldTheFigureAndTheSignedRoundedComponents)
{
    // The line count is one for the figure plus two for the values, so both together give 3. The
    // values start after the figure when there is one, and -1 marks a row without values.
    struct Row
    {
        bool draw;
        bool values;
        int lines;
        int firstValueLine;
    };
    const Row rows[] = {{true, true, 3, 1}, {false, true, 2, 0}, {true, false, 1, -1}};
    for (const Row& row : rows) {
        VectorDiagramProbe set;
        set.setOptions(Fields::Components, row.draw, row.values);
        threadSrand(5);
        for (int i = 0; i < 40; ++i) {
            set.accepted();
            MMathList answer = set.answerList();
            ASSERT_EQ(answer.lineCount(), row.lines);
            if (row.draw) {
                ASSERT_NE(answer.lineAt(0)->singleShape(), nullptr);
                EXPECT_EQ(arrowsOf(*answer.lineAt(0)->singleShape()), 3);
            }
            if (row.firstValueLine < 0)
                continue;
            // The expected numbers keep their signs even though the question speaks of magnitudes.
            // A vector of length 10 at 120 degrees has to give -5 and, rounded, 8.66.
            const MVector v = numeric(set.vector1());
            EXPECT_EQ(text(answer.lineAt(row.firstValueLine)), "Horizontal: " + hundredths(v.x));
            EXPECT_EQ(text(answer.lineAt(row.firstValueLine + 1)), "Vertical: " + hundredths(v.y));
        }
    }
}

// Recomputes each sum from the given vectors and compares it with the generator's resultant, its
// angles and its printed answer. The two reasons for rejecting a problem are checked along the
// way.
TEST(VectorDiagramTest, ResultantsAreTheSumOfTheGivenVectorsAndNearlyOppositePairsAreRedrawn)
{
    for (const int kind : {Fields::TwoVectors, Fields::ThreeVectors}) {
        SCOPED_TRACE(kind);
        VectorDiagramProbe set;
        set.setOptions(kind, false, true);
        threadSrand(17);
        int redrawn = 0;
        for (int i = 0; i < 400; ++i) {
            // Calls build() and not accepted(), because the rejected problems are part of what is
            // checked. The vectors and angles are read from a rejected build as well.
            const bool accepted = set.build();
            const double apart = std::fabs(set.angle1() - set.angle2());
            const bool opposite = apart > Set::kOppositeLow && apart < Set::kOppositeHigh;
            // A nearly opposite pair must be rejected, but the loop goes on with it: its resultant
            // and angles still have to be right. Just the first two vectors are compared in this
            // way, also when there is a third.
            if (opposite) {
                EXPECT_FALSE(accepted) << apart;
                ++redrawn;
            }
            const MVector a = numeric(set.vector1());
            const MVector b = numeric(set.vector2());
            MVector sum(a.x + b.x, a.y + b.y);
            if (kind == Fields::ThreeVectors) {
                const MVector c = numeric(set.vector3());
                sum = MVector(sum.x + c.x, sum.y + c.y);
                EXPECT_NEAR(set.angle3(), direction(c), 1e-9);
            }
            // A very short resultant must also be rejected. The iteration ends here, so no
            // resultant is compared for such a problem.
            if (sum.length() < Set::kMinResultant) {
                EXPECT_FALSE(accepted);
                continue;
            }
            const MVector r = numeric(set.resultant());
            EXPECT_NEAR(r.x, sum.x, 1e-9);
            EXPECT_NEAR(r.y, sum.y, 1e-9);
            EXPECT_NEAR(set.angle1(), direction(a), 1e-9);
            EXPECT_NEAR(set.angle2(), direction(b), 1e-9);
            // The second (and third) vector differs from the first in at
            // least one sign, and every component is non-zero.
            EXPECT_TRUE(a.x * b.x < 0 || a.y * b.y < 0);
            EXPECT_NE(a.x * a.y * b.x * b.y, 0.0);
            // From here on the printed answer matters, and that is compared for accepted problems
            // alone.
            if (!accepted)
                continue;
            MMathList answer = set.answerList();
            // One line holds both values, the length first and then the direction with its degree
            // sign, each rounded to hundredths.
            EXPECT_EQ(text(answer.lineAt(0)),
                      hundredths(sum.length()) + ";  " + hundredths(direction(sum)) + "\u00B0");
        }
        // Without at least one nearly opposite pair in the sample, the expectation about rejecting
        // them would have checked nothing.
        EXPECT_GT(redrawn, 0);
    }
}

// Tests the rule on its own at both edges of the window. The window is symmetric about 180, so a
// difference and its complement to 360 fall on the same side: 200 apart is the same as 160 the
// other way round, and both are allowed.
TEST(VectorDiagramTest, OnlyAnglesStrictlyBetween160And200ApartAreNearlyOpposite)
{
    struct Row
    {
        double first;
        double second;
        bool opposite;
    };
    // 10 and 170 are exactly 160 apart and pass, while 170.5 makes it 160.5 and is caught. 10 and
    // 210 are exactly 200 apart and pass. 0 and 359 differ by 359 as numbers but are nearly the
    // same direction, and they pass too.
    const Row rows[] = {{10, 170, false}, {10, 170.5, true}, {10, 210, false}, {10, 209.5, true},
                        {350, 170, true}, {200, 10, true},  {100, 280, true},   {0, 359, false}};
    for (const Row& row : rows)
        EXPECT_EQ(Set::nearlyOpposite(row.first, row.second), row.opposite) << row.first << " " << row.second;
}

// For this kind the vectors, names and angles read from the set are the scaled ones, while the
// first prompt line shows the vectors as they were before scaling.
TEST(VectorDiagramTest, ALinearCombinationScalesTheVectorsTheNamesAndTheDrawnDirections)
{
    VectorDiagramProbe set;
    set.setOptions(Fields::LinearCombination, true, true);
    threadSrand(23);
    // Counts problems whose first name carries a minus sign, since the comparison with the shown
    // equations depends on them.
    int negative = 0;
    for (int i = 0; i < 200; ++i) {
        set.accepted();
        MMathList prompt = set.prompt();
        ASSERT_EQ(prompt.lineCount(), 2);
        // Line 1 is the sum of the scaled names, k1 a + k2 b.
        const MExpression* expression = prompt.lineAt(1)->singleExpression();
        ASSERT_NE(expression, nullptr);
        // The names already include their factors, so adding the two has to print exactly what the
        // prompt's second line prints.
        const MExpression sum = set.name1() + set.name2();
        EXPECT_EQ(text(*expression), text(sum));
        // The angles have to follow the scaled vectors. A negative factor turns a vector round by
        // 180 degrees, so an angle kept from before scaling would fail here.
        const MVector a = numeric(set.vector1());
        const MVector b = numeric(set.vector2());
        EXPECT_NEAR(set.angle1(), direction(a), 1e-6);
        EXPECT_NEAR(set.angle2(), direction(b), 1e-6);
        const MVector r = numeric(set.resultant());
        EXPECT_NEAR(r.x, a.x + b.x, 1e-9);
        EXPECT_NEAR(r.y, a.y + b.y, 1e-9);
        // Nor are the scaled vectors nearly opposite as drawn.
        const double apart = std::fabs(set.angle1() - set.angle2());
        EXPECT_FALSE(apart > Set::kOppositeLow && apart < Set::kOppositeHigh) << apart;
        // The prompt's equations show the vectors before scaling: the
        // scaled first vector is a multiple of the one shown.
        const std::string shown = text(prompt.lineAt(0));
        const std::string scaled = text(MExpression(set.vector1()));
        // A negative first factor changes the vector's signs, so its scaled text must not occur in
        // the shown equations. Nothing is asserted for a positive factor, because a factor of 1
        // would leave both texts the same.
        if (std::string(text(set.name1())).rfind("-", 0) == 0) {
            ++negative;
            EXPECT_EQ(shown.find(scaled), std::string::npos) << shown << " / " << scaled;
        }
    }
    // Makes sure that the check on negative factors ran at least once in the 200 problems.
    EXPECT_GT(negative, 0);
}

// Generates 15 multiple-choice questions for each row and compares all five choices in pairs, by
// their texts where values are asked for and by their figures where there is just a diagram.
TEST(VectorDiagramTest, WrongChoicesKeepTheNamesAndNeverReadAsTheAnswer)
{
    struct Row
    {
        int kind;
        bool draw;
        bool values;
        int method;
    };
    const Row rows[] = {{Fields::Components, true, false, 0}, {Fields::TwoVectors, true, false, 1},
                        {Fields::ThreeVectors, false, true, 0}, {Fields::LinearCombination, true, true, 0},
                        {Fields::Components, false, true, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.kind << row.draw << row.values << row.method);
        VectorDiagramProbe set;
        set.setOptions(row.kind, row.draw, row.values, row.method);
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        threadSrand(31);
        for (int q = 0; q < 15; ++q) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_TRUE(question);
            // The count is asserted because the loop below reads choices 0 to 4 by index.
            ASSERT_EQ(question->numChoicesAvailable(), 5);
            std::vector<std::string> values;
            std::vector<std::vector<MPoint>> tips;
            for (int c = 0; c < 5; ++c) {
                MMathList choice = *question->choice(c);
                const int valueLine = row.draw ? 1 : 0;
                // For components (kind 0) the horizontal and vertical lines are joined into one
                // text. Two choices may then share one component, as long as the other differs.
                if (row.values)
                    values.push_back(text(choice.lineAt(valueLine)) + (row.kind == 0 ? text(choice.lineAt(valueLine + 1)) : ""));
                // Figures are collected just for rows without values, since the texts already tell
                // the other choices apart. Each figure is reduced to the end points of its
                // segments, in list order.
                if (row.draw && !row.values) {
                    const MShape* shape = choice.lineAt(0)->singleShape();
                    ASSERT_NE(shape, nullptr);
                    std::vector<MPoint> ends;
                    for (const MSimpleLineSegment* line : shape->segmentList())
                        ends.push_back(line->point2());
                    tips.push_back(ends);
                }
            }
            // Each pair is compared once, which makes 10 pairs for five choices. The list a row
            // does not use stays empty, and its loop then does nothing.
            for (size_t i = 0; i < values.size(); ++i)
                for (size_t j = i + 1; j < values.size(); ++j)
                    EXPECT_NE(values[i], values[j]);
            for (size_t i = 0; i < tips.size(); ++i) {
                for (size_t j = i + 1; j < tips.size(); ++j) {
                    // Two figures count as different when at least one pair of matching tips lies
                    // far enough apart, so the largest distance decides. Tips moved by 3 and 4
                    // units are 5 apart. When the figures have different numbers of segments, the
                    // shorter list sets how many tips are compared.
                    double farthest = 0.0;
                    for (size_t k = 0; k < std::min(tips[i].size(), tips[j].size()); ++k)
                        farthest = std::max(farthest, std::hypot(tips[i][k].x - tips[j][k].x, tips[i][k].y - tips[j][k].y));
                    EXPECT_GE(farthest, Set::kAlikeFigureDistance) << i << " " << j;
                }
            }
        }
    }
}

// Compares the directions, the description and the question label with their exact wording, so a
// change of wording in the generator has to be made here as well.
TEST(VectorDiagramTest, EveryKindSetsItsOwnTextsWithOrWithoutADiagram)
{
    struct Row
    {
        int kind;
        bool draw;
        bool values;
        int method;
        const char* directions;
        const char* description;
        const char* label;
    };
    // The directions name the method for kinds 1 and 3 with a diagram and leave it out elsewhere.
    // The label depends on the kind, and for kind 3 also on whether a diagram is drawn.
    const Row rows[] = {
        {0, true, true, 0,
         "Draw a diagram to illustrate the horizontal and vertical components of the vector.  Then find the magnitude of each component.",
         "Vector Components Diagram", "Resolve the vector to rectangular components: "},
        {0, false, true, 0, "Find the magnitude of the horizontal and vertical components of the vector.",
         "Vector Components Diagram", "Resolve the vector to rectangular components: "},
        {1, true, false, 1, "Draw a vector diagram to find the resultant of each pair of vectors using the parallelogram method.",
         "Resultant of Two Vectors Diagram", "Find the resultant of the two vectors: "},
        {1, true, true, 0,
         "Draw a vector diagram to find the resultant of each pair of vectors using the triangle method.  Then state the magnitude and direction angle of the resultant.",
         "Resultant of Two Vectors Diagram", "Find the resultant of the two vectors: "},
        {1, false, true, 0, "Find the magnitude and direction angle of the resultant of each pair of vectors.",
         "Resultant of Two Vectors Diagram", "Find the resultant of the two vectors: "},
        {2, true, false, 0, "Draw a vector diagram to find the resultant of each set of vectors.",
         "Resultant of Three Vectors Diagram", "Find the resultant of three vectors: "},
        {2, false, true, 0, "Find the magnitude and direction angle of the resultant of each set of vectors.",
         "Resultant of Three Vectors Diagram", "Find the resultant of three vectors: "},
        {3, true, true, 1,
         "Use the given vectors to draw a vector diagram for each expression using the parallelogram method.  Then state the magnitude and direction angle of the resultant.",
         "Vector Expression Diagram", "Draw a diagram for each vector expression: "},
        {3, false, true, 0, "Find the magnitude and direction angle of the resultant of each expression.",
         "Vector Expression Diagram", "Find the resultant of the vector expression: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.directions);
        VectorDiagramProbe set;
        // A question of another kind first: nothing of its texts may stay.
        set.setOptions(row.kind == 1 ? 2 : 1, true, false);
        threadSrand(41);
        ASSERT_TRUE(set.generateQuestion());
        set.setOptions(row.kind, row.draw, row.values, row.method);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        // The directions and description belong to the set and are read after the second question
        // was generated; the label is read from the question itself.
        EXPECT_EQ(std::string(set.directions().c_str()), row.directions);
        EXPECT_EQ(std::string(set.description().c_str()), row.description);
        EXPECT_EQ(std::string(question->questionText().c_str()), row.label);
    }
}

// Free response widens the space after a question, on the question and on the set. Switching to
// multiple choice later does not take that space back.
TEST(VectorDiagramTest, FreeResponseLeavesRoomForTheDiagramAndALaterMultipleChoiceSetKeepsIt)
{
    VectorDiagramProbe set;
    threadSrand(43);
    std::unique_ptr<MExpQuestion> free = set.generateQuestion();
    ASSERT_TRUE(free);
    EXPECT_EQ(free->spaceAfter(), Set::kFreeResponseSpace);
    EXPECT_EQ(set.spaceTrailing(), Set::kFreeResponseSpace);
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    std::unique_ptr<MExpQuestion> chosen = set.generateQuestion();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->answerFormat(), MQuestion::kMultipleChoice);
    EXPECT_EQ(set.spaceTrailing(), Set::kFreeResponseSpace);
    EXPECT_EQ(chosen->spaceAfter(), Set::kFreeResponseSpace);

    // A multiple-choice set never spaced for free response keeps its own.
    VectorDiagramProbe other;
    other.setAnswerFormat(MQuestion::kMultipleChoice);
    // Read before a question is generated, so that any change made by generating one would show up
    // in the comparison.
    const int own = other.spaceTrailing();
    ASSERT_TRUE(other.generateQuestion());
    EXPECT_EQ(other.spaceTrailing(), own);
}

// The spacing has to change as soon as the format does, with no question generated. Both routes
// are tried: pulling the panel's options and setting the format directly.
TEST(VectorDiagramTest, FreeResponseTakenFromThePanelSpacesTheSetBeforeAnyQuestion)
{
    // The workers build on copies; the set's own spacing is what its new
    // questions get.
    Set set;
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    const int own = set.spaceTrailing();
    // If the starting space already had the free-response size, the later expectation would hold
    // without any change, so the test stops here in that case.
    ASSERT_NE(own, Set::kFreeResponseSpace);
    // Question type 0 on the panel means free response. It reaches the set when the options are
    // pulled.
    set.options()->m_questionType = 0;
    ASSERT_TRUE(set.pullOptions());
    EXPECT_EQ(set.spaceTrailing(), Set::kFreeResponseSpace);

    Set other;
    other.setAnswerFormat(MQuestion::kMultipleChoice);
    other.setAnswerFormat(MQuestion::kFreeResponse);
    EXPECT_EQ(other.spaceTrailing(), Set::kFreeResponseSpace);
}

// The first two parameters are the hashes of the vectors, cast to int because the array holds
// ints, and the third is the kind. The build must be the accepted one, as the vectors compared
// here are those of the last build.
TEST(VectorDiagramTest, TheSignatureHoldsBothVectorsAndTheKind)
{
    VectorDiagramProbe set;
    set.setOptions(Fields::ThreeVectors, true, false);
    threadSrand(47);
    set.accepted();
    EXPECT_EQ(set.params()[0], int(set.vector1().hash()));
    EXPECT_EQ(set.params()[1], int(set.vector2().hash()));
    EXPECT_EQ(set.params()[2], Fields::ThreeVectors);
    EXPECT_EQ(set.params()[3], 0);
}

// Makes a record with chosen field values by saving a default set and overwriting its tail. This
// relies on the type's own seven fields being the last thing in the record; the part in front of
// them stays as it was saved.
QByteArray recordWith(int schema, int multipleChoice, bool draw, bool values, int kind, int method, int marker)
{
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    // The order and width of these writes must match what serialize() reads, or the values land in
    // the wrong fields.
    const QByteArray own = storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        ar.writeBool(draw);
        ar.writeBool(values);
        ar.writeInt(kind);
        ar.writeInt(method);
        ar.writeInt(marker);
    });
    // The new tail is as long as the bytes it replaces, so the record keeps its size. Taking that
    // length from the written bytes avoids a fixed number here.
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    return bytes;
}

// A refused record must leave the set and its panel as they were, even when some of its fields
// were valid.
TEST(VectorDiagramTest, RecordsOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int multipleChoice;
        int kind;
        int method;
        int marker;
    };
    // Each row breaks one field by a single step beyond its range, above or below: 0 to 1 for the
    // answer format, method and marker, and 0 to 3 for the kind.
    const Row rows[] = {{2, 1, 0, 0}, {-1, 1, 0, 0}, {0, 4, 0, 0}, {0, -1, 0, 0},
                        {0, 1, 2, 0}, {0, 1, -1, 0}, {0, 1, 0, 2}, {0, 1, 0, -1}};
    for (const Row& row : rows) {
        QByteArray bytes = recordWith(1, row.multipleChoice, true, false, row.kind, row.method, row.marker);
        Set target;
        // These values differ from those in the record, so a half-finished load would be noticed.
        // In the rows with a bad marker the record holds the valid kind 1, and the target must
        // still have kind 2 afterwards.
        target.m_nKind = Fields::ThreeVectors;
        target.m_nMethod = Fields::ParallelogramMethod;
        target.m_bFindMagnitude = true;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange) << row.kind << row.method << row.marker;
        EXPECT_EQ(target.m_nKind, Fields::ThreeVectors);
        EXPECT_EQ(target.m_nMethod, Fields::ParallelogramMethod);
        EXPECT_TRUE(target.m_bFindMagnitude);
        EXPECT_EQ(target.options()->m_nKind, Fields::ThreeVectors);
    }
}

// Schema 2 has to fail with the future-version exception. Schema 1 has to load, and its values
// must arrive in the panel as well as in the set.
TEST(VectorDiagramTest, ANewerSchemaIsRefusedAndSchemaOneLoadsIntoThePanel)
{
    {
        QByteArray bytes = recordWith(2, 0, true, false, 1, 0, 0);
        Set target;
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
    }
    // Kind, method and values box all differ from a new set's defaults, so a field that was not
    // loaded would be seen.
    QByteArray bytes = recordWith(1, 1, true, true, Fields::LinearCombination, Fields::ParallelogramMethod, 1);
    Set target;
    // Fetched before loading, so the checks show that this same panel object receives the loaded
    // options.
    MVectorDiagramOptions* panel = target.options();
    CArchive ar(&bytes, CArchive::Load);
    target.serialize(ar);
    EXPECT_EQ(target.m_nKind, Fields::LinearCombination);
    EXPECT_EQ(panel->m_nKind, Fields::LinearCombination);
    EXPECT_EQ(panel->m_nMethod, Fields::ParallelogramMethod);
    EXPECT_TRUE(panel->m_bFindMagnitude);
    EXPECT_EQ(panel->m_nPresetMarker, 1);
    EXPECT_EQ(panel->m_questionType, 1);
}

// A record with both the diagram and the values off would leave nothing to ask, so loading it
// turns the diagram on. The answer then has one line, the figure.
TEST(VectorDiagramTest, ARecordAskingForNothingGetsADiagram)
{
    QByteArray bytes = recordWith(1, 0, false, false, Fields::ThreeVectors, 0, 0);
    VectorDiagramProbe target;
    CArchive ar(&bytes, CArchive::Load);
    target.serialize(ar);
    EXPECT_TRUE(target.m_bDrawDiagram);
    threadSrand(53);
    target.accepted();
    MMathList answer = target.answerList();
    ASSERT_EQ(answer.lineCount(), 1);
    EXPECT_NE(answer.lineAt(0)->singleShape(), nullptr);
}

// Each variant differs from the base in the options it starts with, and not in what it saves.
TEST(VectorDiagramTest, TheVariantsAskForADiagramAndTheValuesAndSaveTheBaseRecord)
{
    struct Row
    {
        const CRuntimeClass* record;
        int kind;
        const char* description;
    };
    const Row rows[] = {{&MVectorDiagramComponentGenerator::classRecord, Fields::Components, "Vector Components Diagram"},
                        {&MVectorDiagramResultantGenerator::classRecord, Fields::TwoVectors,
                         "Resultant of Two Vectors Diagram"}};
    for (const Row& row : rows) {
        // Created through its runtime class record, without naming the type. The unique_ptr owns
        // the object, and the cast pointer below merely borrows it.
        std::unique_ptr<CObject> made(row.record->createObject());
        auto* variant = dynamic_cast<Set*>(made.get());
        ASSERT_NE(variant, nullptr);
        EXPECT_EQ(variant->m_nKind, row.kind);
        EXPECT_TRUE(variant->m_bDrawDiagram);
        EXPECT_TRUE(variant->m_bFindMagnitude);
        // A base set given the same options must produce identical bytes, so a variant may not add
        // fields of its own to the record.
        Set base;
        base.m_nKind = row.kind;
        base.m_bFindMagnitude = true;
        base.pushOptions();
        EXPECT_EQ(serializedBytes(*variant), serializedBytes(base));
        threadSrand(59);
        std::unique_ptr<MExpQuestion> question = variant->generateQuestion();
        ASSERT_TRUE(question);
        EXPECT_EQ(std::string(variant->description().c_str()), row.description);
        MMathList answer = *question->choice(question->correctIndex());
        EXPECT_NE(answer.lineAt(0)->singleShape(), nullptr);
        // The figure comes first and the values follow. Components have two value lines, which
        // makes 3 lines, and a resultant has one, which makes 2.
        EXPECT_GE(answer.lineCount(), 2);
    }
}

} // namespace vectordiagramtest
