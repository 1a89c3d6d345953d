// The extrema type's questions: the analysis of functions made by hand and
// its answer texts, the families drawn, the prompt's equation and graph, the
// texts and spacing, and questions of every option combination.

#include "geometry/MPolyLine.h"
#include "geometry/MSimplePolyLine.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MExtremaIncreaseDecreaseGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace extremaquestionstest {

using Set = MExtremaIncreaseDecreaseGenerator;
using Values = MExtremaIncreaseDecreaseOptionValues;
using Ints = std::array<int, Set::kOptionCount>;

// Gives a list's typed form as a std::string, so expected answers can stand below as plain
// literals and a mismatch prints as readable text.
std::string typed(const MMathList& list)
{
    return list.typedText().toQString().toStdString();
}

// Stores the six options and then makes them the live ones, which is what answers, texts and
// questions are built from. ASSERT_TRUE needs a void function and leaves only this helper, so a
// refused set of values is recorded as a failure while the calling test goes on.
void useOptions(Set& set, const Ints& values)
{
    ASSERT_TRUE(set.setOptionValues(values));
    set.pushOptions();
}

// The answer the live options give for a function made by hand.
std::string answerFor(const Ints& values, const char* function)
{
    Set set;
    useOptions(set, values);
    Set::Analysis analysis;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. If
    // the analysis fails, the failure names the function and the answer text is still built.
    EXPECT_TRUE(Set::analyse(MExpression(function), analysis)) << function;
    return typed(set.buildAnswer(analysis));
}

// The six values are, in order: multiple choice, notation, all problems have extrema, tell
// absolute from relative, what is given, what to find. The three sets here all give the equation
// alone (fifth value 1) and differ only in the fourth and sixth.
constexpr Ints kExtrema = {0, 0, 1, 0, 1, Values::FindExtrema};
constexpr Ints kAbsolute = {0, 0, 1, 1, 1, Values::FindExtrema};
constexpr Ints kIntervals = {0, 0, 1, 0, 1, Values::FindIntervals};

// Compares whole answer texts exactly, so line breaks, blank lines and plurals count as much as
// the coordinates.
TEST(ExtremaIncreaseDecreaseQuestionsTest, AnswersOfFunctionsMadeByHand)
{
    struct Case
    {
        Ints options;
        const char* function;
        const char* answer;
    };
    // Expected points can be checked by hand. For xxx - 4xx + 5x + 2 the slope 3xx - 8x + 5 is
    // zero at 1 and 5/3, giving 1.7, where the value 3.85 is written 3.9. For 3xxxx - 4xxx - 12xx
    // the slope 12x(x - 2)(x + 1) gives -1, 0 and 2 with values -5, 0 and -32. For 1 / (xx - 4)
    // the value at 0 is -0.25, written -0.3, so a half goes away from zero.
    const Case cases[] = {
        // A parabola opening upward.
        {kExtrema, "xx - 4x + 3", "Relative minimum: [(2, -1)]\r\nNo relative maxima."},
        {kAbsolute, "xx - 4x + 3", "Absolute minimum: [(2, -1)]\r\nNo absolute or relative maxima.\r\n"},
        {kIntervals, "xx - 4x + 3", "Increasing: [(2, INFINITY)]  Decreasing: [(-1 * INFINITY, 2)]"},
        // A cubic's extrema are relative only; coordinates to tenths.
        {kAbsolute, "xxx - 4xx + 5x + 2",
         "Relative minimum: [(1.7, 3.9)]\r\n\r\nRelative maximum: [(1, 4)]\r\n"},
        {kIntervals, "xxx - 4xx + 5x + 2",
         "Increasing: [(-1 * INFINITY, 1)], [(1.7, INFINITY)]  Decreasing: [(1, 1.7)]"},
        // Two maxima equally high are both absolute.
        {kAbsolute, "-xxxx + 2xx - 4",
         "Relative minimum: [(0, -4)]\r\n\r\nAbsolute maxima: [(-1, -3)], [(1, -3)]"},
        // Of two minima below every far value only the lower is absolute.
        {kAbsolute, "3xxxx - 4xxx - 12xx",
         "Relative minimum: [(-1, -5)]\r\nAbsolute minimum: [(2, -32)]\r\nRelative maximum: [(0, 0)]\r\n"},
        {kExtrema, "3xxxx - 4xxx - 12xx", "Relative minima: [(-1, -5)], [(2, -32)]\r\nRelative maximum: [(0, 0)]"},
        // No extrema, and a kind of interval that does not exist.
        {kExtrema, "xxx + 3x", "No relative minima.\r\nNo relative maxima."},
        {kAbsolute, "xxx + 3x", "No absolute or relative minima.\r\n\r\nNo absolute or relative maxima.\r\n"},
        {kIntervals, "xxx + 3x", "Increasing: [(-1 * INFINITY, INFINITY)]  Decreasing: No intervals exist."},
        {kIntervals, "2 / (x - 3)",
         "Increasing: No intervals exist.  Decreasing: [(-1 * INFINITY, 3)], [(3, INFINITY)]"},
        // A rational function's extrema beside its asymptotes are relative.
        {kAbsolute, "1 / (xx - 4)", "No absolute or relative minima.\r\n\r\nRelative maximum: [(0, -0.3)]\r\n"},
        // A cusp where the derivative has no value.
        {kAbsolute, "(x - 2) ^ (2 / 3)", "Absolute minimum: [(2, 0)]\r\nNo absolute or relative maxima.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        EXPECT_EQ(answerFor(c.options, c.function), c.answer);
    }
}

// The curve turns at x = 1, where -1 + 2 = 1. The fourth option is 0, so the point is called a
// relative maximum although no point of the curve is higher. The extrema text ends with a line
// break here, which keeps the intervals on a line of their own.
TEST(ExtremaIncreaseDecreaseQuestionsTest, BothPartsGiveTheExtremaLinesThenTheIntervals)
{
    EXPECT_EQ(answerFor({0, 0, 1, 0, 1, Values::FindBoth}, "-xx + 2x"),
              "No relative minima.\r\nRelative maximum: [(1, 1)]\r\n"
              "Increasing: [(-1 * INFINITY, 1)]  Decreasing: [(1, INFINITY)]");
}

// Large enough for the share of each family to be judged: a quarter is 300 draws, with a standard
// deviation of about 15.
constexpr int kFamilyDraws = 1200;

// Counts how often each family is drawn under the given options. The seed is fixed, so the counts
// are the same from run to run and the limits checked on them cannot fail by chance now and then.
std::map<int, int> familiesDrawn(const Ints& values)
{
    Set set;
    useOptions(set, values);
    threadSrand(17);
    std::map<int, int> families;
    for (int i = 0; i < kFamilyDraws; ++i) {
        MExpression f;
        // Starts at a number that no expected set holds, so a draw that did not report its family
        // would show up as key -1 and fail the comparison of keys.
        int family = -1;
        EXPECT_TRUE(set.randomFunction(f, &family));
        ++families[family];
    }
    return families;
}

// Drops the counts, so the families drawn can be compared with an expected set in one step, which
// catches both a missing family and an extra one.
std::set<int> keysOf(const std::map<int, int>& counts)
{
    std::set<int> keys;
    for (const auto& [key, count] : counts)
        keys.insert(key);
    return keys;
}

// Families 5 and 10 may appear only when extrema alone are asked for; 0, 1, 2 and 4 appear in each
// case. The two sets of options in the loop also differ in the third value, so the families must
// stay the same with that box set or cleared.
TEST(ExtremaIncreaseDecreaseQuestionsTest, FractionalPowersAreDrawnOnlyWhenOnlyExtremaAreAsked)
{
    EXPECT_EQ(keysOf(familiesDrawn({0, 0, 1, 0, 0, Values::FindExtrema})), (std::set<int>{0, 1, 2, 4, 5, 10}));
    for (const Ints& values : {Ints{0, 0, 1, 0, 0, Values::FindIntervals}, Ints{0, 0, 0, 0, 0, Values::FindBoth}}) {
        const std::map<int, int> counts = familiesDrawn(values);
        EXPECT_EQ(keysOf(counts), (std::set<int>{0, 1, 2, 4}));
        // Each a quarter.
        for (const auto& [family, count] : counts) {
            // The limits are 240 and 360 of 1200 draws, that is 60 either side of the expected
            // 300, or about four standard deviations.
            EXPECT_GT(count, kFamilyDraws / 5) << family;
            EXPECT_LT(count, kFamilyDraws * 3 / 10) << family;
        }
    }
}

// The answers of generated questions, counted by whether they say no
// extrema at all.
int answersWithoutExtrema(const Ints& values, int questions)
{
    // Counts only answers that are exactly the two "No relative" lines. That text belongs to
    // questions that ask for extrema alone without telling absolute from relative, so other
    // options would give 0 whatever was drawn.
    Set set;
    useOptions(set, values);
    threadSrand(23);
    int none = 0;
    for (int i = 0; i < questions; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        EXPECT_NE(question, nullptr);
        // The expectation above records a null question but does not stop the loop, so it is
        // skipped here before it is dereferenced.
        if (!question)
            continue;
        const std::string answer = typed(*question->choice(question->correctIndex()));
        none += answer == "No relative minima.\r\nNo relative maxima." ? 1 : 0;
    }
    return none;
}

// The two lines support each other. The first would also pass if the text counted were never
// written; the second, with the box cleared, shows that it does occur and is recognised.
TEST(ExtremaIncreaseDecreaseQuestionsTest, AllProblemsHaveExtremaUnlessTheBoxIsCleared)
{
    EXPECT_EQ(answersWithoutExtrema({0, 0, 1, 0, 1, Values::FindExtrema}, 80), 0);
    EXPECT_GT(answersWithoutExtrema({0, 0, 0, 0, 1, Values::FindExtrema}, 80), 0);
}

// The figure on the prompt's lines, if any (a question holds its plane as a
// plain figure).
const MShape* planeOf(const MExpQuestion& question)
{
    // Returns null unless the prompt is a single vertical list with a shape on one of its lines;
    // the first shape found is taken. The caller does not own the result and should use it only
    // while the question lives.
    const MMathList& prompt = question.prompt();
    const MMathObject* item = prompt.itemCount() == 1 ? prompt.itemAt(0) : nullptr;
    if (!item || item->kind() != MathVerticalList)
        return nullptr;
    // The cast is unchecked and relies on the kind tested just above; the same holds for the shape
    // below.
    const auto* lines = static_cast<const MVerticalList*>(item->payload());
    for (int i = 0; i < lines->lineCount(); ++i) {
        const MMathList& line = lines->line(i);
        for (int j = 0; j < line.itemCount(); ++j) {
            if (line.itemAt(j)->kind() == MathShape)
                return static_cast<const MShape*>(line.itemAt(j)->payload());
        }
    }
    return nullptr;
}

// The curve's points in graph units where they lie inside the window.
int checkCurveLiesOn(const MGeometryGraph& plane, const MExpression& f)
{
    // The curve is looked up by its element name. A plane without it, or with something else under
    // that name, fails the expectation and returns 0 instead of dereferencing null.
    const auto* curve = dynamic_cast<const MShape*>(plane.findElement(CString("Curve")));
    EXPECT_NE(curve, nullptr);
    if (!curve)
        return 0;
    int checked = 0;
    for (const auto& child : curve->elements()) {
        const auto* piece = dynamic_cast<const MPolyLine*>(child.get());
        // Children that are not polylines, or that carry no curve, have no points to compare and
        // are passed over.
        if (!piece || !piece->curve())
            continue;
        for (int k = 0; k < piece->curve()->pointCount(); ++k) {
            // A copy, because the conversion below changes the point in place and the drawn curve
            // must stay as it is.
            MPoint p = piece->curve()->point(k);
            plane.pointToGraphUnits(p);
            double y = 0.0;
            // Leaves out points where the function has no value, as at a pole, and points more
            // than 7.9 units above or below the horizontal axis.
            if (!f.evaluateAtValue(p.x, y, 'x') || std::abs(p.y) > 7.9)
                continue;
            EXPECT_NEAR(p.y, y, 0.05) << typed(MMathList(MMathObject(f))) << " at " << p.x;
            ++checked;
        }
    }
    // The number of points compared is returned because a loop that compared nothing would pass;
    // the caller requires more than three.
    return checked;
}

// The graph of a graph-only question is the question's own function: the
// points of its curve lie on it, and the prompt holds that plane alone.
TEST(ExtremaIncreaseDecreaseQuestionsTest, TheGraphIsDrawnFromTheFunctionAnalysed)
{
    Set set;
    useOptions(set, {0, 1, 1, 0, Values::GivenGraph, Values::FindBoth});
    threadSrand(31);
    for (int i = 0; i < 12; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(typed(question->prompt()), "");
        const MShape* shown = planeOf(*question);
        ASSERT_NE(shown, nullptr);
        // The question keeps only a plain figure, which has no conversion to graph units. The
        // plane is therefore built again from the last function drawn, the equal element counts
        // tie it to the figure shown, and the curve is checked on the rebuilt one.
        const std::unique_ptr<MGeometryGraph> plane = Set::buildPlane(set.lastFunction(), true);
        EXPECT_EQ(plane->yAxisName(), CString("f(x)"));
        EXPECT_EQ(shown->elementCount(), plane->elementCount());
        EXPECT_GT(checkCurveLiesOn(*plane, set.lastFunction()), 3);
    }
}

TEST(ExtremaIncreaseDecreaseQuestionsTest, TheEquationIsWrittenInTheNotationChosen)
{
    struct Case
    {
        int notation;
        int given;
        const char* start;
    };
    for (const Case& c : {Case{0, 1, "[y = "}, Case{1, 1, "[eval(f, x) = "}, Case{1, 2, "[eval(f, x) = "}}) {
        SCOPED_TRACE(c.start);
        Set set;
        useOptions(set, {0, c.notation, 1, 0, c.given, 0});
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the prompt begins with the expected text.
        EXPECT_EQ(typed(question->prompt()).rfind(c.start, 0), 0u) << typed(question->prompt());
        EXPECT_EQ(planeOf(*question) != nullptr, c.given == Values::GivenBoth);
    }
    // Either notation: both appear.
    Set set;
    // With either notation allowed, 30 prompts from one seed must show both openings and no third.
    // Three characters are enough to tell them apart: "[y " and "[ev".
    useOptions(set, {0, Values::NotationEither, 1, 0, 1, 0});
    threadSrand(9);
    std::set<std::string> starts;
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        starts.insert(typed(question->prompt()).substr(0, 3));
    }
    EXPECT_EQ(starts, (std::set<std::string>{"[ev", "[y "}));
}

TEST(ExtremaIncreaseDecreaseQuestionsTest, TextsFollowWhatIsAskedAndShown)
{
    struct Case
    {
        int find;
        int absolute;
        int given;
        const char* directions;
        const char* description;
    };
    // The rows show which option moves which words. The graphing calculator is named only where
    // the equation alone is given (1), the description follows the find value alone, and the
    // absolute option leaves no trace when only intervals are asked, as in the third row.
    const Case cases[] = {
        {0, 0, 0, "Approximate all points of relative extrema of each function.", "Approximating Extrema"},
        {0, 1, 1, "Use a graphing calculator to approximate all points of relative and absolute extrema of each "
                  "function.", "Approximating Extrema"},
        {1, 1, 2, "Approximate the intervals where each function is increasing and decreasing.",
         "Approximating Intervals of Increase/Decrease"},
        {1, 0, 1, "Use a graphing calculator to approximate the open intervals where each function is increasing "
                  "and decreasing.", "Approximating Intervals of Increase/Decrease"},
        {2, 0, 1, "Use a graphing calculator to approximate all points of relative extrema of each function.  Then "
                  "approximate the open intervals where each function is increasing and decreasing.",
         "Approximating Extrema and Intervals"},
        {2, 1, 0, "Approximate all points of relative and absolute extrema of each function.  Then approximate the "
                  "open intervals where each function is increasing and decreasing.",
         "Approximating Extrema and Intervals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        Set set;
        useOptions(set, {0, 0, 1, c.absolute, c.given, c.find});
        MExpQuestion question;
        set.updateTexts(question);
        EXPECT_EQ(set.effectiveDirections(), CString(c.directions));
        EXPECT_EQ(set.description(), CString(c.description));
        // The number suffix is the directions with the last period replaced by a colon and a
        // space, so "of each function." becomes "of each function: ". Where there are two
        // sentences, the period of the first stays.
        std::string own = c.directions;
        own.pop_back();
        EXPECT_EQ(question.numberSuffix(), CString((own + ": ").c_str()));
    }
}

// Every combination of options builds questions with distinct choices, the
// answer among them, and the spacing of its format.
TEST(ExtremaIncreaseDecreaseQuestionsTest, EveryCombinationBuildsQuestions)
{
    // The loops make 2 * 2 * 2 * 3 * 3 = 72 combinations with three questions each. Notation is
    // held at 2, which allows either form.
    for (int mc = 0; mc <= 1; ++mc)
        for (int all = 0; all <= 1; ++all)
            for (int absolute = 0; absolute <= 1; ++absolute)
                for (int given = 0; given <= 2; ++given)
                    for (int find = 0; find <= 2; ++find) {
                        SCOPED_TRACE(testing::Message() << mc << all << absolute << given << find);
                        Set set;
                        useOptions(set, {mc, 2, all, absolute, given, find});
                        // The seed runs from 7 to 15, one for each pair of given and find, so the
                        // combinations that differ only in the other options start from the same
                        // random sequence.
                        threadSrand(uint32_t(7 + find + 3 * given));
                        for (int i = 0; i < 3; ++i) {
                            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
                            ASSERT_NE(question, nullptr);
                            // Equal texts fall together in the set, so its size reaches the number
                            // of choices only if no two choices read alike.
                            std::set<std::string> choices;
                            for (int k = 0; k < Set::kChoiceCount; ++k)
                                choices.insert(typed(*question->choice(k)));
                            EXPECT_EQ(choices.size(), size_t(Set::kChoiceCount));
                            if (mc) {
                                EXPECT_EQ(question->spaceAfter(), Set::kMultipleChoiceSpacing);
                            } else {
                                // Free response leaves a fixed margin plus a whole number of
                                // answer lines. The remainder alone would also be 0 with no line
                                // at all, so the check below requires at least one.
                                EXPECT_EQ((question->spaceAfter() - Set::kFreeResponseMargin)
                                              % Set::kAnswerLineTwips, 0);
                                EXPECT_GE(question->spaceAfter(), Set::kFreeResponseMargin + Set::kAnswerLineTwips);
                            }
                        }
                    }
}

} // namespace extremaquestionstest
