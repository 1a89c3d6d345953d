/*
 * Tests the series question set from its arithmetic up to its options panel. Small helpers turn
 * expressions into text or numbers, so that a function g = t/(r + ox²), its ratio q = 1 - 1/g and
 * its interval can be compared with arithmetic done independently here. The generator tests
 * configure a set, mostly through setWith, build questions and read back their prompts, choices,
 * signatures and graphs. Where a result hangs on particular draws, threadSrand is called before
 * the building starts. The closing tests cover the saved record, then drive the panel's widgets
 * and compare them with its members.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/MRegenerateThreadController.h"
#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesGenerator.h"
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

// Named: the suite's sources share one unity build.
namespace powerseriestest {

using SeriesPanel = MFunctionsAsInfiniteSeriesOptions;

// The set with its protected steps reachable.
class SeriesSet : public MFunctionsAsInfiniteSeriesGenerator
{
public:
    using MFunctionsAsInfiniteSeriesGenerator::setDefaultDirections;
};

// Test cases fill this with positional braces, so the order of the fields is part of its use:
// kind, multiple choice, graphed answer, blank graph, other bases. Two neighbouring flags swapped
// here would still compile and quietly change what every such case asks for.
struct Choices
{
    int kind = SeriesPanel::FindPowerSeries;
    bool multipleChoice = false;
    bool alsoGraphFunction = false;
    bool provideBlankGraph = false;
    bool otherBasesToo = false;
};

// All fields are in place before pushOptions passes them on. A field assigned after this returns
// needs another pushOptions, or the panel and the set may disagree.
std::unique_ptr<SeriesSet> setWith(const Choices& choices)
{
    auto set = std::make_unique<SeriesSet>();
    set->setMultipleChoice(choices.multipleChoice ? 1 : 0);
    set->m_nQuestionKind = choices.kind;
    set->m_bAlsoGraphFunction = choices.alsoGraphFunction;
    set->m_bProvideBlankGraph = choices.provideBlankGraph;
    set->m_bOtherBasesToo = choices.otherBasesToo;
    set->pushOptions();
    return set;
}

std::string seriesTyped(MExpression expression)
{
    // The text is copied into the returned std::string before this local buffer is destroyed.
    CString text;
    return expression.typedText(text).c_str();
}

std::string seriesText(const CString& text)
{
    return text.c_str();
}

double exactValue(const MExpression& expression)
{
    double value = 0.0;
    // A failed evaluation marks the running test as failed but does not stop it, so the caller
    // still gets a number, and the message names the expression.
    EXPECT_TRUE(expression.evaluate(&value)) << seriesTyped(expression);
    return value;
}

double valueAtX(const MExpression& expression, double x)
{
    int ok = 0;
    // The evaluator reports success through an int flag rather than its return value, so the flag
    // is checked before the number is used. As in exactValue, a failure is recorded and the test
    // goes on.
    const double value = expression.valueAt(x, 'x', &ok);
    EXPECT_TRUE(ok) << seriesTyped(expression) << " at " << x;
    return value;
}

// The only expression of a one-item list, such as an answer or a choice.
double listValue(const MMathList& list)
{
    // NaN stands in when the list is not a single expression. It is near no number, so a
    // comparison made by the caller fails too instead of passing on a stray 0.
    const MExpression* expression = list.singleExpression();
    EXPECT_NE(expression, nullptr) << seriesText(list.typedText());
    return expression ? exactValue(*expression) : std::nan("");
}

// The hash of q(x) for the drawn function g(x), found among every function
// the draw can give; 0 when none is g.
int ratioHashOf(const MExpression& function)
{
    // Functions are matched by their typed text. Several coefficient triples can describe one
    // function, such as 1, 1, 1 and 2, 2, 2, but q = 1 - 1/g depends on g alone, so the first
    // match serves.
    const std::string wanted = seriesTyped(function);
    for (int t = 1; t <= 4; ++t) {
        for (int r = -3; r <= 3; ++r) {
            for (int o = -3; o <= 3; ++o) {
                SeriesSet candidate;
                // The zero checks come first so that short-circuiting keeps such coefficients away
                // from setSeriesFunction. The function and ratio are read only after it has
                // returned true, since a refused draw describes no series.
                if (r != 0 && o != 0 && candidate.setSeriesFunction(t, r, o)
                    && seriesTyped(candidate.function()) == wanted)
                    return int(candidate.ratio().hashValue());
            }
        }
    }
    return 0;
}

// Signature parameter 1 to 6.
int parameter(const MExpQuestion& question, int index)
{
    // Index 0 of the signature holds the type code, so the parameters proper start at 1.
    return question.signature()[size_t(index)];
}

// Digits after the point in typed text such as "[-0.78]".
int decimalPlaces(const MMathList& list)
{
    // In "[-0.78]" the point is at index 3 and the scan stops at the bracket, index 6, which gives
    // 6 - 3 - 1 = 2 places. Only the first point is looked at, so this suits a list holding one
    // number.
    const QString typed = list.typedText().toQString();
    const qsizetype point = typed.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    qsizetype end = point + 1;
    while (end < typed.size() && typed.at(end).isDigit())
        ++end;
    return int(end - point - 1);
}

TEST(FunctionsAsInfiniteSeriesTest, EveryDrawIsTakenExactlyWhenItsSeriesConvergesAroundZero)
{
    // Every coefficient the draw can give: the set takes the function when
    // its series converges at 0 (|q(0)| = |t - r|/t < 1), and then the
    // interval is exactly where |q(x)| < 1, g is the series' sum inside it,
    // g is defined all through it, and the sixth partial sum is 1 + q + ... + q⁵.
    int taken = 0;
    // These ranges are repeated in ratioHashOf and in the test of repeated draws. If the
    // generator's own ranges grow, all three loops have to follow, or new functions go unchecked
    // and ratioHashOf returns 0 for them.
    for (int t = 1; t <= 4; ++t) {
        for (int r = -3; r <= 3; ++r) {
            for (int o = -3; o <= 3; ++o) {
                if (r == 0 || o == 0)
                    continue;
                SCOPED_TRACE(testing::Message() << "t " << t << " r " << r << " o " << o);
                SeriesSet set;
                // The condition amounts to 0 < r < 2t. With t = 1 only r = 1 passes, because r = 2
                // gives |1 - 2| = 1, which is not below 1. Each larger t admits r = 1, 2 and 3.
                const bool convergesAtZero = std::abs(t - r) < t;
                ASSERT_EQ(set.setSeriesFunction(t, r, o), convergesAtZero);
                if (!convergesAtZero)
                    continue;
                ++taken;
                const MExpressionInterval& interval = set.convergenceInterval();
                EXPECT_FALSE(interval.lowerClosed || interval.upperClosed);
                const double upper = exactValue(interval.upper);
                // Only x² occurs in g, so the interval is symmetric. For positive o it ends where
                // r + ox² reaches 2t and q = -1. For negative o it ends where r + ox² reaches 0
                // and q = 1, which is also where g has its pole.
                EXPECT_DOUBLE_EQ(exactValue(interval.lower), -upper);
                // The shares cover the centre, the middle and a point just inside each end, where
                // a bound that is slightly too wide would show first.
                for (double share : {0.0, 0.3, 0.7, 0.99}) {
                    for (double x : {share * upper, -share * upper}) {
                        const double q = valueAtX(set.ratio(), x);
                        EXPECT_LT(std::fabs(q), 1.0) << x;
                        // A geometric series with |q| < 1 sums to 1/(1 - q). This ties the
                        // separately built function and ratio to each other.
                        EXPECT_NEAR(valueAtX(set.function(), x), 1.0 / (1.0 - q), 1e-9) << x;
                        EXPECT_NE(r + o * x * x, 0.0);
                        // (1 - q⁶)/(1 - q) is the closed form of the six terms. Its divisor cannot
                        // be 0 here, since |q| < 1 at each sample.
                        EXPECT_NEAR(valueAtX(set.sixthPartialSum(), x), (1 - std::pow(q, 6)) / (1 - q), 1e-9);
                    }
                }
                // One percent past the end the series must no longer converge. Without this check
                // an interval that is too short would pass all the samples above.
                EXPECT_GE(std::fabs(valueAtX(set.ratio(), upper * 1.01)), 1.0);
            }
        }
    }
    // Ten pairs of t and r meet the condition and each goes with six values of o, so 60 draws are
    // expected. The bound catches a loop that skips nearly everything.
    EXPECT_GT(taken, 12);
}

TEST(FunctionsAsInfiniteSeriesTest, ADrawMetAgainGivesWhatItsFirstWorkingOutGave)
{
    // One set meets every draw twice, the second time in the other order and
    // after all the others; each time it holds what a set meeting the draw
    // for the first time holds, and refuses what that set refuses.
    std::vector<std::array<int, 3>> draws;
    for (int t = 1; t <= 4; ++t) {
        for (int r = -3; r <= 3; ++r) {
            // Zero coefficients stay in this list. The test asks only that the reused set and a
            // fresh one agree, and agreeing on a refusal counts.
            for (int o = -3; o <= 3; ++o)
                draws.push_back({t, r, o});
        }
    }
    SeriesSet kept;
    int compared = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < draws.size(); ++i) {
            // The second pass reads the list from its end, so the draw just handled comes up again
            // at once and the earliest one comes last. Results that leak from one draw to the next
            // would show in one order or the other.
            const auto& [t, r, o] = draws[pass == 0 ? i : draws.size() - 1 - i];
            SCOPED_TRACE(testing::Message() << "pass " << pass << " t " << t << " r " << r << " o " << o);
            SeriesSet fresh;
            const bool suitable = fresh.setSeriesFunction(t, r, o);
            // This call also moves the reused set to the draw, so it must come before the
            // comparisons, even when the draw turns out to be unsuitable.
            ASSERT_EQ(kept.setSeriesFunction(t, r, o), suitable);
            if (!suitable)
                continue;
            ++compared;
            // Whole trees are compared, because two expressions can be equal in value and still be
            // built differently.
            EXPECT_TRUE(kept.function().isSameTree(fresh.function()));
            EXPECT_TRUE(kept.ratio().isSameTree(fresh.ratio()));
            EXPECT_TRUE(kept.sixthPartialSum().isSameTree(fresh.sixthPartialSum()));
            EXPECT_TRUE(kept.convergenceInterval().lower.isSameTree(fresh.convergenceInterval().lower));
            EXPECT_TRUE(kept.convergenceInterval().upper.isSameTree(fresh.convergenceInterval().upper));
            EXPECT_EQ(seriesText(kept.ratioText()), seriesText(fresh.ratioText()));
            EXPECT_EQ(seriesText(kept.seriesAnswerList(false).typedText()),
                      seriesText(fresh.seriesAnswerList(false).typedText()));
        }
    }
    EXPECT_GT(compared, 24);
}

// For t = 2, r = 1, o = 1 the ratio is 1 - (1 + x²)/2 = (1 - x²)/2. It reaches -1 at x² = 3, hence
// the end at √3. The expected strings go through simplified as well, so they can be written in any
// form that simplifies to the same result.
TEST(FunctionsAsInfiniteSeriesTest, NamedSeriesShowTheirFunctionRatioAndInterval)
{
    struct Case
    {
        int t, r, o;
        const char* function;
        const char* ratio;
        const char* upper;
    };
    const Case cases[] = {
        {1, 1, 1, "1/(1+x^2)", "-x^2", "1"},
        {2, 1, 1, "2/(1+x^2)", "(1-x^2)/2", "sqrt(3)"},
        {1, 1, 3, "1/(1+3x^2)", "-3x^2", "sqrt(3)/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        SeriesSet set;
        ASSERT_TRUE(set.setSeriesFunction(c.t, c.r, c.o));
        EXPECT_EQ(seriesTyped(set.function()), seriesTyped(simplified(MExpression(c.function))));
        EXPECT_EQ(seriesTyped(set.ratio()), seriesTyped(simplified(MExpression(c.ratio))));
        EXPECT_EQ(seriesTyped(set.convergenceInterval().upper), seriesTyped(simplified(MExpression(c.upper))));
    }
}

// The first call has r = 2t exactly, the edge that the strict inequality shuts out. The second
// gives q = 2 - x², which is 2 at x = 0 and has a size below 1 only for x between 1 and √3, or the
// mirror image of that range.
TEST(FunctionsAsInfiniteSeriesTest, ASeriesDivergingAtZeroIsNeverShown)
{
    // g(x) = 1/(2 - x²) has q(x) = x² - 1, which is -1 at 0: the interval
    // (-√2, √2) would hold a point where the series diverges.
    SeriesSet set;
    EXPECT_FALSE(set.setSeriesFunction(1, 2, -1));
    // Both ends positive: the series converges away from 0 only.
    EXPECT_FALSE(set.setSeriesFunction(1, -1, 1));
}

TEST(FunctionsAsInfiniteSeriesTest, PowerSeriesAnswersTakeTheFormTheOptionsAsk)
{
    threadSrand(3801);
    struct Case
    {
        Choices choices;
        bool answerIsGraph;
        bool workShape;
    };
    const Case cases[] = {
        {{SeriesPanel::FindPowerSeries, false, false, false, false}, false, false},
        {{SeriesPanel::FindPowerSeries, true, false, false, false}, false, false},
        {{SeriesPanel::FindPowerSeries, false, true, false, false}, true, false},
        {{SeriesPanel::FindPowerSeries, false, true, true, false}, true, true},
        {{SeriesPanel::FindPowerSeries, true, true, true, false}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mc " << c.choices.multipleChoice << " graph "
                                        << c.choices.alsoGraphFunction << " blank " << c.choices.provideBlankGraph);
        std::unique_ptr<SeriesSet> set = setWith(c.choices);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MMathList& answer = *question->choice(question->correctIndex());
        // A graphed answer is one shape and a written one is two lines of text, so the presence of
        // a shape tells them apart.
        EXPECT_EQ(answer.singleShape() != nullptr, c.answerIsGraph);
        if (!c.answerIsGraph) {
            // The series, then "Converges in: " and the interval.
            EXPECT_EQ(answer.lineCount(), 2);
            EXPECT_TRUE(answer.typedText().toQString().contains(QStringLiteral("Converges in: "))) << seriesText(answer.typedText());
        }
        // The blank plane to draw on and the completed answer shape come as a pair, and only when
        // a graphed answer and a blank graph are both requested.
        EXPECT_EQ(question->workShape() != nullptr, c.workShape);
        EXPECT_EQ(question->answerShape() != nullptr, c.workShape);
        // Choices take the compact spacing, and so does a question that brings its own plane.
        // Otherwise the space has to fit the answer itself, so its measured height plus a margin
        // is expected.
        if (c.choices.multipleChoice || c.workShape) {
            EXPECT_EQ(question->spaceAfter(), SeriesSet::kCompactAnswerSpace);
        } else {
            // The answer is held by const reference, so a copy of it is measured.
            MMathList measured = answer;
            MExtent extent;
            measured.measure(extent);
            EXPECT_EQ(question->spaceAfter(), extent.height() + SeriesSet::kFreeResponseMargin);
        }
        EXPECT_EQ(parameter(*question, 6), SeriesPanel::FindPowerSeries + 1);
        // The first parameter names the ratio of the function asked.
        const MEquation* asked = question->prompt().singleEquation();
        ASSERT_NE(asked, nullptr);
        // The prompt has the form g(x) = ..., so its right side is the drawn function. Its ratio
        // is looked up independently of the set, which would otherwise only be confirming its own
        // state.
        EXPECT_EQ(parameter(*question, 1), ratioHashOf(asked->right));
        if (c.choices.multipleChoice) {
            // Wrong choices are the answers of other functions.
            EXPECT_EQ(question->numChoicesAvailable(), 5);
            EXPECT_FALSE(question->hasDuplicateChoices(false));
        }
    }
}

// Counts the builds made for wrong choices.
class CountingSeriesSet : public MFunctionsAsInfiniteSeriesGenerator
{
public:
    int wrongChoiceBuilds = 0;

protected:
    void buildQuestion(bool forWrongChoice) override
    {
        if (forWrongChoice)
            ++wrongChoiceBuilds;
        MFunctionsAsInfiniteSeriesGenerator::buildQuestion(forWrongChoice);
    }
};

TEST(FunctionsAsInfiniteSeriesTest, WrongChoicesNeverRebuildAnAnswerTheQuestionHolds)
{
    // Each graphed answer costs two plotted curves: a function drawn again
    // for a wrong choice is passed over before its graph is built, so each
    // of the four wrong choices takes one build.
    for (const bool graphed : {true, false}) {
        SCOPED_TRACE(graphed ? "graphed" : "written");
        // Reseeding inside the loop starts the graphed and written runs from the same random
        // sequence.
        threadSrand(3811);
        CountingSeriesSet set;
        // The set is configured by hand here because setWith creates a SeriesSet, not the counting
        // subclass.
        set.setMultipleChoice(1);
        set.m_nQuestionKind = SeriesPanel::FindPowerSeries;
        set.m_bAlsoGraphFunction = graphed;
        set.pushOptions();
        constexpr int kQuestions = 25;
        for (int i = 0; i < kQuestions; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_FALSE(question->hasDuplicateChoices(false));
            EXPECT_EQ(question->numChoicesAvailable(), 5);
        }
        // The correct answer is built with forWrongChoice false and is not counted. That leaves
        // four builds for each of 25 questions, 100 in all, and a single discarded build would
        // make it 101.
        EXPECT_EQ(set.wrongChoiceBuilds, 4 * kQuestions);
    }
}

// Builds every graphed answer afresh.
class UnkeptSeriesSet : public MFunctionsAsInfiniteSeriesGenerator
{
protected:
    void buildQuestion(bool forWrongChoice) override
    {
        m_keptGraphedAnswers.clear();
        MFunctionsAsInfiniteSeriesGenerator::buildQuestion(forWrongChoice);
    }
};

TEST(FunctionsAsInfiniteSeriesTest, AKeptGraphedAnswerIsTheAnswerBuiltAfresh)
{
    // The same draws with and without the kept answers give the same set,
    // byte for byte, though most answers of the first came from the store.
    const auto setBytes = [](MFunctionsAsInfiniteSeriesGenerator& set) {
        // Both runs start from the same seed inside the lambda. Equal bytes then also require that
        // taking an answer from the store uses up as many random numbers as building it, or the
        // later questions would drift apart.
        threadSrand(3812);
        set.setMultipleChoice(1);
        set.m_nQuestionKind = SeriesPanel::FindPowerSeries;
        set.m_bAlsoGraphFunction = true;
        set.m_bProvideBlankGraph = true;
        set.pushOptions();
        for (int attempt = 0; attempt < 40 && set.questionCount() < 12; ++attempt) {
            std::unique_ptr<MExpQuestion> question = set.makeQuestion();
            set.addQuestion(question);
        }
        // Reaching 12 matters, because two sets that both stayed nearly empty could match without
        // proving much.
        EXPECT_EQ(set.questionCount(), 12);
        return serializedBytes(set);
    };
    MFunctionsAsInfiniteSeriesGenerator kept;
    UnkeptSeriesSet afresh;
    const QByteArray keptBytes = setBytes(kept);
    EXPECT_EQ(keptBytes, setBytes(afresh));
}

TEST(FunctionsAsInfiniteSeriesTest, TheBlankGraphHoldsOnlyThePlaneAndTheAnswerShapeTheCurvesAndText)
{
    threadSrand(3802);
    std::unique_ptr<SeriesSet> set = setWith({SeriesPanel::FindPowerSeries, false, true, true, false});
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    const auto* plane = dynamic_cast<const MGeometryGraph*>(question->workShape());
    ASSERT_NE(plane, nullptr);
    // Plot widths count 1440 units to the inch.
    EXPECT_EQ(plane->plotWidth(), SeriesSet::kBlankGraphInches * 1440);
    // A newly made plane of the same size gives the expected number of elements, so a curve or
    // label left on the student's blank graph would raise the count.
    EXPECT_EQ(plane->elementCount(), SeriesSet::makeSeriesGraph(SeriesSet::kBlankGraphInches)->elementCount());
    const MShape* answer = question->answerShape();
    ASSERT_NE(answer, nullptr);
    // At least the two curves, then the red answer text last.
    ASSERT_GE(answer->elementCount(), 3);
    // The label is looked for at the last index, so the order in which the answer shape is put
    // together is part of what this test fixes.
    const auto* label = dynamic_cast<const MLabel*>(answer->elementAt(answer->elementCount() - 1));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->content().typedText().toQString().contains(QStringLiteral("Converges in: ")));
    MMathList text = label->content();
    ASSERT_EQ(text.lineCount(), 2);
    for (int line = 0; line < 2; ++line) {
        ASSERT_NE(text.lineAt(line)->itemAt(0), nullptr);
        // Colours keep red in the low byte, so 0x0000FF is red, not blue. The first item of each
        // line is checked, since the series and its interval are coloured separately.
        EXPECT_EQ(text.lineAt(line)->itemAt(0)->color(), 0x0000FF) << line;
    }
    // The loop stops one short of the end, leaving out the label found above. Everything before it
    // must be something other than text.
    for (int i = 0; i + 1 < answer->elementCount(); ++i)
        EXPECT_EQ(dynamic_cast<const MLabel*>(answer->elementAt(i)), nullptr) << i;
}

TEST(FunctionsAsInfiniteSeriesTest, ASetOfGraphedQuestionsReopensWithEveryQuestion)
{
    // Each question holds thousands of curve points in its graphs, far more
    // objects than the few option bytes after the question list.
    threadSrand(3806);
    std::unique_ptr<SeriesSet> set = setWith({SeriesPanel::FindPowerSeries, true, true, true, false});
    for (int attempt = 0; attempt < 20 && set->questionCount() < 3; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        set->addQuestion(question);
    }
    ASSERT_EQ(set->questionCount(), 3);
    QByteArray bytes = serializedBytes(*set);
    SeriesSet reopened;
    // The archive reads through a pointer to bytes, so that array must outlive it.
    CArchive ar(&bytes, CArchive::Load);
    // The reading order has to mirror the writing order exactly. A miscounted graph would make the
    // reader take curve data for options or run past the end.
    ASSERT_NO_THROW(reopened.serialize(ar));
    ASSERT_EQ(reopened.questionCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(reopened.questionAt(i)->sameSignature(*set->questionAt(i))) << i;
        EXPECT_NE(reopened.questionAt(i)->workShape(), nullptr) << i;
    }
    // Saving the reopened set must give the same bytes, which also covers the fields that the
    // checks above do not name.
    EXPECT_EQ(serializedBytes(reopened), bytes);
}

TEST(FunctionsAsInfiniteSeriesTest, PartialSumQuestionsApproximateTheirValueWithinTheirRanges)
{
    threadSrand(3803);
    for (bool multipleChoice : {false, true}) {
        for (int kind : {SeriesPanel::FindPowerOfE, SeriesPanel::ApproxSineCosine}) {
            std::unique_ptr<SeriesSet> set = setWith({kind, multipleChoice, false, false, false});
            for (int i = 0; i < 60; ++i) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " mc " << multipleChoice << " #" << i);
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr);
                // The set keeps the argument of its latest question, so it is read right after
                // generateQuestion and before the next round replaces it.
                const double x = set->argument();
                EXPECT_EQ(question->signature()[0], SeriesSet::kTypeCode);
                // The signature stores the argument in whole thousandths: -2.25 becomes -2250.
                // Rounding, not truncating, absorbs the tiny binary error in steps of 0.05.
                EXPECT_EQ(parameter(*question, 1), std::lround(x * 1000));
                EXPECT_EQ(parameter(*question, 6), kind + 1);
                double exact = 0.0;
                double approximation = 0.0;
                if (kind == SeriesPanel::FindPowerOfE) {
                    // -2.25 to 2.5 in steps of 0.05, never 0.
                    EXPECT_NE(x, 0.0);
                    EXPECT_GE(x, -2.25);
                    EXPECT_LE(x, 2.5);
                    // Twenty steps of 0.05 make 1, so x times 20 must be a whole number.
                    EXPECT_NEAR(x * 20, std::round(x * 20), 1e-9);
                    exact = std::exp(x);
                    // The factorial is multiplied after n goes up, so each pass sees n! with 0! =
                    // 1. The powers 0 to 4 are the five terms: for x = 1 they give 1 + 1 + 0.5 +
                    // 0.1667 + 0.0417, which rounds to 2.708.
                    for (int n = 0, factorial = 1; n <= 4; ++n, factorial *= n)
                        approximation += std::pow(x, n) / factorial;
                    // Child 1 of the power in the prompt is its exponent.
                    EXPECT_NEAR(exactValue(question->prompt().singleExpression()->childCopy(1)), x, 1e-12);
                } else {
                    // The second parameter separates the two functions, 1 for sine and 2 for
                    // cosine, and the range below depends on it: up to 5π/4 for sine but only π
                    // for cosine.
                    const bool sine = parameter(*question, 2) == 1;
                    EXPECT_TRUE(sine || parameter(*question, 2) == 2);
                    EXPECT_GT(x, 0.0);
                    EXPECT_LE(x, (sine ? 1.25 : 1.0) * M_PI + 1e-12);
                    exact = sine ? std::sin(x) : std::cos(x);
                    for (int n = 0; n < 5; ++n) {
                        // Five terms use the powers 1, 3, 5, 7, 9 for sine and 0, 2, 4, 6, 8 for
                        // cosine. tgamma(power + 1) is the factorial of the power.
                        const int power = 2 * n + (sine ? 1 : 0);
                        approximation += (n % 2 ? -1 : 1) * std::pow(x, power) / std::tgamma(power + 1);
                    }
                    EXPECT_NEAR(exactValue(*question->prompt().singleExpression()), exact, 1e-12);
                }
                const MMathList& answer = *question->choice(question->correctIndex());
                // Rounding to the nearest thousandth moves a value by at most 0.0005. The answer
                // is compared with the partial sum and not the exact value, as students are asked
                // to use the series.
                EXPECT_NEAR(listValue(answer), approximation, 0.0005 + 1e-12);
                EXPECT_LE(decimalPlaces(answer), 3);
                // The partial sum is within the series' remainder of the
                // value it approximates.
                const double remainder = kind == SeriesPanel::FindPowerOfE
                                             ? std::pow(std::fabs(x), 5) / 120 * std::exp(std::max(x, 0.0))
                                             : std::pow(x, 10) / std::tgamma(11) * (1 + x / 11);
                // For e^x the bound is |x|⁵/5! times the largest e^t between 0 and x. The other
                // bound equals x¹⁰/10! + x¹¹/11!, the first omitted terms of cosine and sine added
                // together, so a single formula covers both.
                EXPECT_NEAR(approximation, exact, remainder + 1e-12);
                if (!multipleChoice)
                    continue;
                // Choices are gathered as numbers, so two that differ in writing but not in value
                // would shrink the set and fail the count below.
                std::set<double> values;
                for (int c = 0; c < question->numChoicesAvailable(); ++c) {
                    const MMathList& choice = *question->choice(c);
                    EXPECT_LE(decimalPlaces(choice), 3);
                    values.insert(listValue(choice));
                }
                EXPECT_EQ(int(values.size()), question->numChoicesAvailable());
            }
        }
    }
}

// From -2.25 to 2.5 there are 95 steps of 0.05, hence 96 values, and leaving out 0 makes 95.
TEST(FunctionsAsInfiniteSeriesTest, ASetOfEveryPowerOfEEndsAtItsDistinctQuestions)
{
    // 95 exponents make 95 questions; a set asking for more gets those and
    // then only refusals, never a repeat or a hang.
    threadSrand(3804);
    std::unique_ptr<SeriesSet> set = setWith({SeriesPanel::FindPowerOfE, false, false, false, false});
    // The 96 in the condition is out of reach on purpose, so all 4000 attempts are used and the
    // set goes on being offered repeats after it is full.
    for (int attempt = 0; attempt < 4000 && set->questionCount() < 96; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        // A question is still made once all exponents are used up. It is addQuestion that leaves a
        // repeat out, so the caller has to watch the count and not wait for a null.
        ASSERT_NE(question, nullptr);
        set->addQuestion(question);
    }
    EXPECT_EQ(set->questionCount(), 95);
}

TEST(FunctionsAsInfiniteSeriesTest, AGenerationRunAskingForMorePowersOfEEndsShortOfItsTotal)
{
    // The generation controller, as the main window runs it: the run ends
    // with 95 of 100 made, which the window reports as exhausted.
    threadSrand(3805);
    // The controller is given a bare pointer to this set. Declared first, the set is destroyed
    // after the controller.
    std::unique_ptr<SeriesSet> set = setWith({SeriesPanel::FindPowerOfE, false, false, false, false});
    MRegenerateThreadController controller(0);
    // Starting at -1 lets a signal that never arrives be told from a run that made nothing.
    int completed = -1;
    int total = -1;
    QObject::connect(&controller, &MGeneratorThreadController::finished, [&](int made, int asked) {
        completed = made;
        total = asked;
    });
    controller.addJob(set.get(), 100);
    // The results are read on the very next line, so the run has to be over, and its signal
    // delivered, by the time this returns.
    controller.startSync();
    EXPECT_EQ(completed, 95);
    EXPECT_EQ(total, 100);
    EXPECT_EQ(set->questionCount(), 95);
}

TEST(FunctionsAsInfiniteSeriesTest, TheComplexKindsBuildQuestionsOfTheirOwnKind)
{
    // This range relies on the complex kinds being numbered together at the end, just before
    // kKindCount. A new kind of another sort placed there would be taken in as well.
    for (int kind = SeriesPanel::ToExponentialForm; kind < SeriesPanel::kKindCount; ++kind) {
        std::unique_ptr<SeriesSet> set = setWith({kind, false, false, false, false});
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr) << kind;
        EXPECT_EQ(parameter(*question, 6), kind + 1);
    }
}

TEST(FunctionsAsInfiniteSeriesTest, DirectionsAndDescriptionsFollowTheKindAndItsOption)
{
    struct Case
    {
        int kind;
        bool option;
        const char* directionsStart;
        const char* directionsEnd;
        const char* description;
    };
    const Case cases[] = {
        {0, false, "Use [[sum from", "series converges.", "Find a Power Series"},
        {0, true, "Use [[sum from", "sixth partial sum of its power series.", "Find a Power Series and Graph"},
        {1, true, "Use the fifth partial sum of the exponential", "nearest thousandth.", "Power Series of e\u02E3"},
        {2, false, "Use the fifth partial sum of the power series for sine", "thousandth.",
         "Power Series of Sine and Cosine"},
        {3, true, "Write each in exponential form.", "form.", "Complex Numbers: Rectangular \u2192 Exponential"},
        {4, false, "Write each in rectangular form.", "form.", "Complex Numbers: Exponential \u2192 Rectangular"},
        {4, true, "Write each as a complex number", "nearest thousandth.", "Exponents and Complex Numbers"},
        {5, false, "Write each as a complex number in rectangular form.", "form.", "Natural Logs of Negative Numbers"},
        {5, true, "Write each as a complex number in rectangular form.  Round", "thousandth.",
         "Logs of Negative Numbers"},
        {6, false, "Solve each equation", "complex numbers.", "Exponential Equations Over Complex Numbers, Base e"},
        {7, false, "Solve each equation", "complex numbers.", "Hard Exponential Equations Over Complex Numbers, Base e"},
        // Too long by two bytes: cut at the last whole word that leaves a
        // title (", Any" would not).
        {7, true, "Solve each equation", "complex numbers.", "Hard Exponential Equations Over Complex Numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " option " << c.option);
        // The one option flag drives both settings: other bases for each kind, and the graphed
        // answer for kind 0 only. Rows such as kind 1 or 3 with the option on show that it leaves
        // their titles alone.
        std::unique_ptr<SeriesSet> set = setWith({c.kind, false, c.kind == 0 && c.option, false, c.option});
        // The directions are read only after this call, which sets them for the kind just
        // configured.
        set->setDefaultDirections();
        const QString directions = set->effectiveDirections().toQString();
        EXPECT_TRUE(directions.startsWith(QString::fromUtf8(c.directionsStart))) << directions.toStdString();
        EXPECT_TRUE(directions.endsWith(QString::fromUtf8(c.directionsEnd))) << directions.toStdString();
        EXPECT_EQ(set->description().toQString(), QString::fromUtf8(c.description));
        // The limit counts bytes, not characters, and the arrow in some titles takes three in
        // UTF-8. The last row's full title, ending in ", Any Base", would be 57 bytes, while the
        // 55-byte ", Base e" title still fits.
        EXPECT_LE(set->description().length(), SeriesSet::kMaxDescriptionBytes);
        // The mathematics in the directions reads.
        MMathList shown;
        // Directions carry formulas in [[ ]] markup. Parsing them here catches a malformed one,
        // which comparing the start and end of the text would miss.
        shown.appendMarkup(set->effectiveDirections());
        EXPECT_FALSE(shown.hasError());
    }
}

TEST(FunctionsAsInfiniteSeriesTest, TheRecordSavesFlagsAsBytesAndRefusesDamagedValues)
{
    std::unique_ptr<SeriesSet> set = setWith({SeriesPanel::ApproxSineCosine, true, true, true, true});
    QByteArray own = set->settingsFingerprint();
    // The settings are two ints, three flag bytes and the kind as an int, 15 bytes in all. A flag
    // written as an int would change the size.
    ASSERT_EQ(own.size(), 4 + 4 + 3 + 4);
    {
        CArchive reader(&own, CArchive::Load);
        EXPECT_EQ(reader.readInt(), 1);
        EXPECT_EQ(reader.readInt(), 1);
        EXPECT_EQ(reader.readByte(), 1);
        EXPECT_EQ(reader.readByte(), 1);
        EXPECT_EQ(reader.readByte(), 1);
        EXPECT_EQ(reader.readInt(), SeriesPanel::ApproxSineCosine);
    }
    const QByteArray record = serializedBytes(*set);
    // The settings come last in the record, so cutting their length off the end leaves a valid
    // beginning to which other settings can be joined.
    const QByteArray prefix = record.left(record.size() - own.size());
    struct Damaged
    {
        int multipleChoice;
        int kind;
    };
    // Each row has exactly one value out of range, the kind in the first two and the format in the
    // last two, so neither check can hide behind the other.
    for (const Damaged& damaged : {Damaged{0, 8}, Damaged{0, -1}, Damaged{2, 1}, Damaged{-1, 0}}) {
        SCOPED_TRACE(testing::Message() << damaged.multipleChoice << " " << damaged.kind);
        SeriesSet loaded;
        const QByteArray before = loaded.settingsFingerprint();
        QByteArray bytes = prefix + storeToBytes([&](CArchive& ar) {
                               ar.writeInt(1);
                               ar.writeInt(damaged.multipleChoice);
                               ar.writeByte(0);
                               ar.writeByte(1);
                               ar.writeByte(0);
                               ar.writeInt(damaged.kind);
                           });
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        // A refused load must leave the settings as they were, so the values have to be checked
        // before they are stored in the set.
        EXPECT_EQ(loaded.settingsFingerprint(), before);
    }
    // Any non-zero byte is true.
    SeriesSet loaded;
    // The flag bytes stand in the order blank graph, other bases, graphed answer, which differs
    // from the order in Choices. The pattern 7, 0, 255 shows if the middle one is swapped with a
    // neighbour.
    QByteArray bytes = prefix + storeToBytes([](CArchive& ar) {
                           ar.writeInt(1);
                           ar.writeInt(0);
                           ar.writeByte(7);
                           ar.writeByte(0);
                           ar.writeByte(255);
                           ar.writeInt(SeriesPanel::HardLogEquation);
                       });
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_TRUE(loaded.m_bProvideBlankGraph);
    EXPECT_FALSE(loaded.m_bOtherBasesToo);
    EXPECT_TRUE(loaded.m_bAlsoGraphFunction);
    // No pushOptions is called here, so this shows that loading passes the kind on to the panel as
    // well.
    EXPECT_EQ(loaded.options()->m_nQuestionKind, SeriesPanel::HardLogEquation);
}

class FunctionsAsInfiniteSeriesPanelTest : public ::testing::Test
{
protected:
    SeriesPanel& panel() { return *m_set.options(); }
    QAbstractButton* button(const char* name) { return panel().findChild<QAbstractButton*>(QLatin1String(name)); }
    // setChecked does not emit clicked, so the panel is told of the change by an explicit call to
    // optionsChanged.
    void choose(const char* name, bool checked = true)
    {
        button(name)->setChecked(checked);
        panel().optionsChanged();
    }
    // Enabled and checked, for the three boxes.
    std::array<std::pair<bool, bool>, 3> boxes()
    {
        std::array<std::pair<bool, bool>, 3> out;
        const char* names[] = {"alsoGraphFunction", "provideBlankGraph", "otherBasesToo"};
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = {button(names[i])->isEnabled(), button(names[i])->isChecked()};
        return out;
    }

    // Google Test creates a new fixture for each test, so options changed in one do not carry over
    // to another.
    SeriesSet m_set;
};

TEST_F(FunctionsAsInfiniteSeriesPanelTest, TheGraphingAndBaseBoxesFollowTheKind)
{
    using Boxes = std::array<std::pair<bool, bool>, 3>;
    struct Step
    {
        const char* control;
        bool checked;
        Boxes expected; // also graph, blank graph, other bases: {enabled, checked}
    };
    // The steps form one continuous session, each starting from the boxes the previous one left.
    // Reordering them or removing one changes what the later rows should expect.
    const Step steps[] = {
        // Power series with no graphed answer: no blank graph.
        {"findPowerSeries", true, {{{true, false}, {false, false}, {false, false}}}},
        {"alsoGraphFunction", true, {{{true, true}, {true, false}, {false, false}}}},
        {"provideBlankGraph", true, {{{true, true}, {true, true}, {false, false}}}},
        // Another kind keeps both graphing boxes as they were, disabled.
        {"findPowerOfE", true, {{{false, true}, {false, true}, {false, false}}}},
        {"findPowerSeries", true, {{{true, true}, {true, true}, {false, false}}}},
        // Without the graphed answer the blank graph goes.
        {"alsoGraphFunction", false, {{{true, false}, {false, false}, {false, false}}}},
        {"fromExponentialForm", true, {{{false, false}, {false, false}, {true, false}}}},
        {"otherBasesToo", true, {{{false, false}, {false, false}, {true, true}}}},
        // The first kinds clear other bases.
        {"toExponentialForm", true, {{{false, false}, {false, false}, {false, false}}}},
        {"fromExponentialForm", true, {{{false, false}, {false, false}, {true, false}}}},
    };
    // With false, updateData copies the members into the widgets, and with true it reads the
    // widgets back. The widgets have to match the members before the first click.
    panel().updateData(false);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.control << " " << step.checked);
        choose(step.control, step.checked);
        EXPECT_EQ(boxes(), step.expected);
        // The members follow the boxes.
        EXPECT_EQ(panel().m_bAlsoGraphFunction, step.expected[0].second);
        EXPECT_EQ(panel().m_bProvideBlankGraph, step.expected[1].second);
        EXPECT_EQ(panel().m_bOtherBasesToo, step.expected[2].second);
    }
}

TEST_F(FunctionsAsInfiniteSeriesPanelTest, PresetsSetEveryOptionButTheFormat)
{
    struct Case
    {
        const char* preset;
        int kind;
        bool graphs;
    };
    const Case cases[] = {{"easy", SeriesPanel::FindPowerOfE, false},
                          {"medium", SeriesPanel::ToExponentialForm, false},
                          {"hard", SeriesPanel::FindPowerSeries, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Start from the opposite of what the preset sets.
        panel().m_nQuestionKind = SeriesPanel::FromExponentialForm;
        panel().m_bOtherBasesToo = true;
        panel().m_bAlsoGraphFunction = !c.graphs;
        panel().m_bProvideBlankGraph = !c.graphs;
        panel().m_questionType = 1;
        // The starting values are put into the widgets too, so that the click finds the boxes and
        // the members in agreement.
        panel().updateData(false);
        // Unlike setChecked, click emits clicked and so runs whatever the preset button is
        // connected to.
        button(c.preset)->click();
        EXPECT_EQ(panel().m_nQuestionKind, c.kind);
        EXPECT_EQ(panel().m_bAlsoGraphFunction, c.graphs);
        EXPECT_EQ(panel().m_bProvideBlankGraph, c.graphs);
        EXPECT_FALSE(panel().m_bOtherBasesToo);
        // The format was 1 before the click, and a preset must leave it alone.
        EXPECT_EQ(panel().m_questionType, 1);
        EXPECT_TRUE(button(SeriesPanel::kindButtonNames()[size_t(c.kind)])->isChecked());
        // Up to here only the panel has changed. This copies its options into the set, which then
        // has to hold the preset's kind and the untouched format.
        m_set.pullOptions();
        EXPECT_EQ(m_set.m_nQuestionKind, c.kind);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }
}

TEST_F(FunctionsAsInfiniteSeriesPanelTest, TheKindButtonsAreOneGroupInKindOrder)
{
    OvForm& form = panel().form();
    for (int kind = 0; kind < SeriesPanel::kKindCount; ++kind) {
        // The name list is indexed by kind, so its order has to match the numbering of the kinds.
        const char* name = SeriesPanel::kindButtonNames()[size_t(kind)];
        ASSERT_NE(form.findWidget(QLatin1String(name)), nullptr) << name;
        panel().m_nQuestionKind = kind;
        panel().updateData(false);
        EXPECT_TRUE(button(name)->isChecked()) << name;
        // The member is spoiled before it is read back. Otherwise the value assigned above would
        // satisfy the check even if the button group were never read.
        panel().m_nQuestionKind = -1;
        panel().updateData(true);
        EXPECT_EQ(panel().m_nQuestionKind, kind);
    }
    // A new panel shows the default kind.
    SeriesSet fresh;
    // The default kind belongs to the panel. Choices starts from FindPowerSeries instead, so a set
    // made by setWith does not show this default.
    fresh.options()->updateData(false);
    EXPECT_TRUE(fresh.options()->findChild<QRadioButton*>(QStringLiteral("toExponentialForm"))->isChecked());
}

} // namespace powerseriestest
