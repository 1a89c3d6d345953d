// The limits-at-infinity type's questions: each kind's function has the
// limit its answer states (checked by evaluating the function far out on
// the side asked), the wrong choices each kind offers, the texts, the
// planes and the spacing.

#include "catalog/RationalForms.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/limits/MLimitsAtInfinityZPCGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace limitsinfquestionstest {

using Generator = MLimitsAtInfinityZPCGenerator;
using Values = MLimitsAtInfinityZPCOptionValues;
using Problem = Generator::Problem;

// Compared letter for letter with the typed choices, so the two spaces after the first full stop
// count.
const std::string kOscillates = "Does not exist.  Oscillates.";

// kindMembers gives pointers to the flags inside this very object, so writing through them changes
// values itself. The kind's number is the index into that list, which ties the order of the Kind
// constants to the order of the pointers.
Values onlyKind(int kind)
{
    Values values;
    for (int* flag : values.kindMembers())
        *flag = 0;
    *values.kindMembers()[size_t(kind)] = 1;
    return values;
}

// An assertion that fails here leaves only this helper. The calling test goes on with whatever
// options the set then has.
void configure(Generator& set, const Values& values)
{
    ASSERT_TRUE(set.setOptionValues(values));
    set.pushOptions();
}

bool isTrigKind(int kind)
{
    return kind == Values::KindTrigLimit || kind == Values::KindTrigOscillating || kind == Values::KindTrigInfinite;
}

// f at x, trigonometric functions read in radians.
bool valueAt(const Problem& problem, double x, double& out)
{
    // The unit is set on a copy because the problem is constant. The result is false where the
    // function has no value, and out is to be used only after true.
    MExpression f = problem.function;
    if (isTrigKind(problem.kind))
        f.setDisplayCodeTree(AngleRadians);
    return f.evaluate(&out, 'x', x);
}

// +1 when the problem asks at ∞, -1 at -∞.
int sideOf(const Problem& problem)
{
    if (problem.target == infinityExpression())
        return 1;
    // A target that is neither infinity is recorded as a failure, but the test continues as if -∞
    // had been asked.
    EXPECT_TRUE(problem.target == -infinityExpression());
    return -1;
}

std::string expressionText(const MExpression& expression)
{
    // The text is produced from a copy, which keeps the caller's constant expression untouched.
    MExpression copy(expression);
    CString out;
    return copy.typedText(out, 1, 0).toQString().toStdString();
}

std::string typed(const MMathList* list)
{
    return list ? list->typedText().toQString().toStdString() : std::string("<none>");
}

// The kinds, what their answers are and which side they may ask.
struct KindCase
{
    const char* what;
    int kind;
    enum Answer { Number, Infinite, None } answer;
    int sides; // bit 0 at ∞, bit 1 at -∞: the sides that must turn up
};
// Each row has 3, that is 1 + 2, for its sides, so both ∞ and -∞ must turn up for each kind within
// the problems drawn.
const KindCase kKindCases[] = {
    {"rational with a limit", Values::KindRationalLimit, KindCase::Number, 3},
    {"quotients with radicals", Values::KindRadicalQuotient, KindCase::Number, 3},
    {"logarithmic and exponential with a limit", Values::KindLogExpLimit, KindCase::Number, 3},
    {"trigonometric with a limit", Values::KindTrigLimit, KindCase::Number, 3},
    {"polynomials", Values::KindPolynomialInfinite, KindCase::Infinite, 3},
    {"rational, infinite", Values::KindRationalInfinite, KindCase::Infinite, 3},
    {"exponential, infinite", Values::KindExponentialInfinite, KindCase::Infinite, 3},
    {"oscillating", Values::KindTrigOscillating, KindCase::None, 3},
    {"trigonometric, infinite", Values::KindTrigInfinite, KindCase::Infinite, 3},
};

// Far out on the asked side the function is near its number, beyond 100
// in the answer's direction, or keeps swinging both ways.
TEST(LimitsAtInfinityQuestionsTest, EveryKindsFunctionHasTheLimitItsAnswerStates)
{
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.what);
        Generator set;
        configure(set, onlyKind(c.kind));
        // Each kind has a seed of its own, so its problems repeat from run to run and do not
        // depend on how many draws the kinds before it made.
        threadSrand(uint32_t(300 + c.kind));
        int sidesSeen = 0;
        for (int i = 0; i < 120; ++i) {
            Problem problem;
            // The variable is handed in before the problem is built. It has to be x, because
            // valueAt evaluates the function in 'x'.
            problem.variable = MExpression("x");
            ASSERT_TRUE(set.buildProblem(problem));
            ASSERT_EQ(problem.kind, c.kind);
            const int side = sideOf(problem);
            sidesSeen |= side > 0 ? 1 : 2;
            const std::string f = expressionText(problem.function);
            SCOPED_TRACE(f);
            if (c.answer == KindCase::Number) {
                double limit = 0.0;
                ASSERT_TRUE(problem.answer.evaluate(&limit)) << expressionText(problem.answer);
                // e^x overflows at 10⁴; powers over it are tiny by 60.
                double far = 0.0;
                // The nearer point is tried only if the far one gives no value. At 60 a form such
                // as x³/e^x is already about 2e-21, far inside the tolerance.
                ASSERT_TRUE(valueAt(problem, side * 1e4, far) || valueAt(problem, side * 60.0, far));
                // A rational function comes close enough at 10⁴: (2x+5)/(x+1) is about 2.0003
                // there, 0.0003 from its limit 2.
                EXPECT_NEAR(far, limit, 0.01);
            } else if (c.answer == KindCase::Infinite) {
                const bool up = problem.answer == infinityExpression();
                EXPECT_TRUE(up || problem.answer == -infinityExpression());
                double far = 0.0;
                // An exponential can overflow at 1000, since e^1000 is beyond the largest double,
                // and there is then no number to compare. Otherwise the sign is turned for -∞, so
                // that one comparison serves both directions.
                if (valueAt(problem, side * 1e3, far)) {
                    EXPECT_GT(up ? far : -far, 100.0) << "at " << side * 1e3;
                }
            } else {
                // An answer that does not exist is held as an invalid expression, so it must not
                // be evaluated. The swing of the function is measured instead.
                EXPECT_FALSE(problem.answer.isValid());
                double highest = -1e300;
                double lowest = 1e300;
                // The stretch of 30 covers more than four periods of sin(x), and steps of 0.37 put
                // about 17 samples in each. A sample thus falls near enough to each crest and
                // trough for the bounds of 0.5 and -0.5.
                for (double x = 1000.0; x < 1030.0; x += 0.37) {
                    double y = 0.0;
                    if (valueAt(problem, side * x, y)) {
                        highest = std::max(highest, y);
                        lowest = std::min(lowest, y);
                    }
                }
                EXPECT_GT(highest, 0.5);
                EXPECT_LT(lowest, -0.5);
            }
        }
        // The sides are collected over the 120 problems of a kind and compared once at the end, as
        // a single problem shows only one of them.
        EXPECT_EQ(sidesSeen & c.sides, c.sides);
    }
}

// The sides some forms always ask about: powers over e^x and ln(x) over
// powers only at ∞, e^(kx) at -∞ when it has a limit there and at ∞ when
// it grows.
TEST(LimitsAtInfinityQuestionsTest, ExponentialFormsAskTheSideWhereTheyBehaveAsTheirKindSays)
{
    struct Case
    {
        int kind;
        const char* contains;
        int side;
    };
    // The forms are told apart by their typed text. ln(x) has real values only for positive x, so
    // -∞ cannot be asked. With e^x below the line the quotient tends to 0 at ∞, and with e^x above
    // it the quotient grows there but dies away at -∞.
    const Case cases[] = {
        {Values::KindLogExpLimit, "log(e, x)", 1},
        {Values::KindLogExpLimit, "/ ((e) ^ x)", 1},
        {Values::KindExponentialInfinite, "((e) ^ x) /", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contains);
        Generator set;
        configure(set, onlyKind(c.kind));
        threadSrand(17);
        int found = 0;
        for (int i = 0; i < 200; ++i) {
            Problem problem;
            problem.variable = MExpression("x");
            ASSERT_TRUE(set.buildProblem(problem));
            if (expressionText(problem.function).find(c.contains) == std::string::npos)
                continue;
            ++found;
            EXPECT_EQ(sideOf(problem), c.side) << expressionText(problem.function);
        }
        // Problems of other forms are skipped, so without this check a change in the typed text
        // would let the case pass with nothing compared.
        EXPECT_GT(found, 0);
    }
}

// Keeps the choices in their order and leaves out the correct one by its index, not by its text. A
// wrong choice that read like the answer would therefore still be in the list.
std::vector<std::string> wrongChoices(const MExpQuestion& question)
{
    std::vector<std::string> out;
    for (int i = 0; i < question.numChoicesAvailable(); ++i) {
        if (i != question.correctIndex())
            out.push_back(typed(question.choice(i)));
    }
    return out;
}

bool isSmallInteger(const std::string& text)
{
    for (int n = -4; n <= 4; ++n) {
        // A number can be typed plain or in brackets, as 3 or [3], and both count. Anything
        // outside -4 to 4 does not.
        if (text == std::to_string(n) || text == "[" + std::to_string(n) + "]")
            return true;
    }
    return false;
}

int count(const std::vector<std::string>& texts, const std::string& wanted)
{
    int n = 0;
    for (const std::string& text : texts)
        n += text == wanted;
    return n;
}

// What each kind offers besides its answer.
TEST(LimitsAtInfinityQuestionsTest, TheWrongChoicesOfEachKind)
{
    // The expected texts go through MMathList as the choices do, so the comparison does not depend
    // on how infinity is spelled.
    const std::string infinity = MMathList(MMathObject(infinityExpression())).typedText().toQString().toStdString();
    MExpression minus = -infinityExpression();
    const std::string minusInfinity = MMathList(MMathObject(minus)).typedText().toQString().toStdString();
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.what);
        Generator set;
        Values values = onlyKind(c.kind);
        values.m_bMultipleChoice = 1;
        configure(set, values);
        threadSrand(uint32_t(900 + c.kind));
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            const std::string answer = typed(question->choice(question->correctIndex()));
            const std::vector<std::string> wrong = wrongChoices(*question);
            ASSERT_EQ(wrong.size(), 4u) << answer;
            // The oscillating kind is left out although it is trigonometric: there the text is the
            // answer itself, so it must not appear among the wrong choices.
            const bool trig = c.kind == Values::KindTrigLimit || c.kind == Values::KindTrigInfinite;
            // Only trigonometric functions with a limit or a growth are
            // offered the text of a limit that does not exist.
            EXPECT_EQ(count(wrong, kOscillates), trig ? 1 : 0) << answer;
            // The counts in each branch account for the four wrong choices. An oscillating
            // function gets both infinities and two small integers.
            if (c.answer == KindCase::None) {
                EXPECT_EQ(answer, kOscillates);
                EXPECT_EQ(count(wrong, infinity), 1);
                EXPECT_EQ(count(wrong, minusInfinity), 1);
                int integers = 0;
                for (const std::string& w : wrong)
                    integers += isSmallInteger(w);
                EXPECT_EQ(integers, 2);
            } else if (c.answer == KindCase::Infinite) {
                ASSERT_TRUE(answer == infinity || answer == minusInfinity) << answer;
                EXPECT_EQ(count(wrong, answer == infinity ? minusInfinity : infinity), 1);
                int integers = 0;
                for (const std::string& w : wrong)
                    integers += isSmallInteger(w);
                // The opposite infinity takes one place. A trigonometric function gives another to
                // the text that the limit does not exist, which leaves two integers, while the
                // other kinds have three.
                EXPECT_EQ(integers, trig ? 2 : 3);
            } else {
                // A finite answer is offered both infinities. That leaves two places, one of which
                // a trigonometric function fills with the text of a limit that does not exist.
                EXPECT_EQ(count(wrong, infinity), 1);
                EXPECT_EQ(count(wrong, minusInfinity), 1);
                if (c.kind == Values::KindTrigLimit) {
                    EXPECT_TRUE(isSmallInteger(answer)) << answer;
                }
            }
        }
    }
}

// An answer with radicals gets copies of itself with other numbers, none
// of which is the same number written otherwise.
TEST(LimitsAtInfinityQuestionsTest, ARadicalAnswerGetsDifferentNumbersOfItsOwnForm)
{
    Generator set;
    Values values = onlyKind(Values::KindRadicalQuotient);
    values.m_bMultipleChoice = 1;
    configure(set, values);
    threadSrand(44);
    int radical = 0;
    for (int i = 0; i < 80; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        const std::string answer = typed(question->choice(question->correctIndex()));
        // This kind can also have an answer without a radical, which is outside this test. The
        // count at the end makes sure that more than ten of the 80 questions were really compared.
        if (answer.find("root") == std::string::npos)
            continue;
        ++radical;
        std::vector<double> seen;
        for (int j = 0; j < question->numChoicesAvailable(); ++j) {
            MMathList choice;
            ASSERT_TRUE(question->choiceAt(j, choice));
            const std::string text = choice.typedText().toQString().toStdString();
            // The two infinities have no finite value to compare, so they are passed over before
            // anything is evaluated.
            if (text.find("INFINITY") != std::string::npos)
                continue;
            const MMathObject* item = choice.itemAt(0);
            ASSERT_NE(item, nullptr);
            // The payload's type is known only from the item's kind, so this check has to come
            // before the cast below.
            ASSERT_EQ(item->kind(), MathExpression) << text;
            double value = 0.0;
            ASSERT_TRUE(static_cast<const MExpression*>(item->payload())->evaluate(&value)) << text;
            for (double earlier : seen) {
                // Each choice, the answer included, is compared by value with those before it.
                // 2/√2 and √2 look different but are both about 1.41421, so they would fail here.
                EXPECT_GT(std::abs(earlier - value), 1e-9) << text;
            }
            seen.push_back(value);
        }
        // Five choices less the two infinities leave three numbers: the answer and two altered
        // copies.
        EXPECT_EQ(seen.size(), 3u) << answer;
    }
    EXPECT_GT(radical, 10);
}

TEST(LimitsAtInfinityQuestionsTest, DirectionsDescriptionAndSpacingFollowTheOptions)
{
    struct Case
    {
        int multipleChoice;
        int blank;
        int function;
        const char* directions;
        int spacing;
    };
    // The spacing follows the answer format alone: 1300 for a free response and 400 for multiple
    // choice, with or without a plane. The sentence about sketching appears for a blank plane and
    // goes away once the function is drawn on it.
    const Case cases[] = {
        {0, 0, 0, "Evaluate each limit.", 1300},
        {1, 0, 0, "Evaluate each limit.", 400},
        {0, 1, 0, "Evaluate each limit.  You may use the provided graph to sketch the function.", 1300},
        {1, 1, 1, "Evaluate each limit.", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        Generator set;
        Values values;
        values.m_bMultipleChoice = c.multipleChoice;
        values.m_bBlankGraph = c.blank;
        values.m_bFunctionGraph = c.function;
        configure(set, values);
        threadSrand(5);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set.effectiveDirections().toQString().toStdString(), c.directions);
        EXPECT_EQ(set.description().toQString().toStdString(), "Limits - At Infinity");
        // The question's own lead-in ends with a colon instead of the full stop.
        std::string leadIn = c.directions;
        // Only the last character changes. With the sketching sentence the full stop after "limit"
        // stays and the colon follows "function".
        leadIn.back() = ':';
        EXPECT_EQ(question->numberSuffix().toQString().toStdString(), leadIn + " ");
        EXPECT_EQ(question->spaceAfter(), c.spacing);
        EXPECT_EQ(question->answerFormat(), c.multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    }
}

const MGeometryGraph* planeOf(const MShape* shape)
{
    // Gives null both for no shape and for a shape of another type, so the callers test the result
    // before using it.
    return dynamic_cast<const MGeometryGraph*>(shape);
}

// A blank plane to sketch on with the key's curve over it, or the plane
// with the function; trigonometric kinds on the window from -8 to 8 marked
// in multiples of π, the others on a window centred on their asymptotes.
TEST(LimitsAtInfinityQuestionsTest, PlanesAndWindows)
{
    struct Case
    {
        int kind;
        int function;
    };
    const Case cases[] = {
        {Values::KindRationalLimit, 0}, {Values::KindTrigOscillating, 0}, {Values::KindTrigLimit, 1},
        {Values::KindLogExpLimit, 1},   {Values::KindTrigInfinite, 0},    {Values::KindRationalInfinite, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " function " << c.function);
        Generator set;
        Values values = onlyKind(c.kind);
        values.m_bBlankGraph = 1;
        values.m_bFunctionGraph = c.function;
        configure(set, values);
        threadSrand(uint32_t(60 + c.kind));
        for (int i = 0; i < 12; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            const MGeometryGraph* work = planeOf(question->workShape());
            ASSERT_NE(work, nullptr);
            EXPECT_NE(work->xAxisShape(), nullptr);
            EXPECT_EQ(work->yAxisName().toQString().toStdString(), "f(x)");
            EXPECT_EQ(work->plotWidth(), 2880);
            EXPECT_EQ(work->plotHeight(), 2880);
            // The window is 16 units wide and high for each kind listed. A window may move to
            // follow the asymptotes, but its size and so its scale stay the same.
            EXPECT_EQ(work->xMax() - work->xMin(), 16);
            EXPECT_EQ(work->yMax() - work->yMin(), 16);
            const bool trig = isTrigKind(c.kind);
            EXPECT_EQ(work->xUnitKind(), trig ? MGeometryGraph::UnitRadians : MGeometryGraph::UnitPlain);
            if (trig) {
                EXPECT_EQ(work->xMin(), -8);
                EXPECT_EQ(work->yMin(), -8);
            }
            if (c.kind == Values::KindRationalLimit || c.kind == Values::KindLogExpLimit) {
                // Centred on the horizontal asymptote, which is the answer.
                double limit = 0.0;
                MMathList answer;
                ASSERT_TRUE(question->choiceAt(question->correctIndex(), answer));
                const auto* value = static_cast<const MExpression*>(answer.itemAt(0)->payload());
                ASSERT_TRUE(value->evaluate(&limit));
                // Half the height above yMin is the middle of the window. The limit is cut toward
                // zero, not rounded down: 2.6 gives a middle of 2 and a yMin of -6, and -2.6 gives
                // -2 and -10.
                EXPECT_EQ(work->yMin() + 8, int(std::trunc(limit)));
            }
            // The curve is in one place or the other. With the function option it is on the
            // student's plane and there is no key shape; without it the plane is empty and the key
            // carries the curve.
            EXPECT_TRUE(work->hasContent() == (c.function == 1));
            const MGeometryGraph* key = planeOf(question->answerShape());
            if (c.function) {
                EXPECT_EQ(key, nullptr);
            } else {
                ASSERT_NE(key, nullptr);
                EXPECT_EQ(key->xAxisShape(), nullptr);
                EXPECT_TRUE(key->hasContent());
                // The key is laid over the student's plane, so both must cover the same window, or
                // the curve would be shifted against the axes.
                EXPECT_EQ(key->xMin(), work->xMin());
                EXPECT_EQ(key->yMax(), work->yMax());
                // The key's curve is read in the same unit as the axes under it.
                EXPECT_EQ(key->xUnitKind(), work->xUnitKind());
            }
        }
    }
}

// With no kind set (a record that asks for nothing) every question is a
// rational function with a limit.
TEST(LimitsAtInfinityQuestionsTest, NoKindSetGivesRationalFunctionsWithALimit)
{
    Values values;
    // Clears the defaults too, which leave some kinds on, so that the set really has nothing to
    // choose from.
    for (int* flag : values.kindMembers())
        *flag = 0;
    Generator set;
    configure(set, values);
    threadSrand(8);
    for (int i = 0; i < 40; ++i) {
        Problem problem;
        problem.variable = MExpression("x");
        ASSERT_TRUE(set.buildProblem(problem));
        EXPECT_EQ(problem.kind, Values::KindRationalLimit);
    }
    // The fallback has to hold on the whole path to a finished question as well, not just in
    // buildProblem.
    EXPECT_NE(set.generateQuestion(), nullptr);
}

} // namespace limitsinfquestionstest
