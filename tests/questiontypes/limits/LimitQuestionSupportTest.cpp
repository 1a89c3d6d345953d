// The helpers the limit types share: the bound read from the options' text
// in each type's range, the draws from it and the answer of a limit that
// does not exist.

#include "catalog/RationalForms.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/limits/DiscontinuityLimitParts.h"
#include "questiontypes/limits/LimitQuestionSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace limitsupporttest {

TEST(LimitQuestionSupportTest, TheBoundIsTheLeadingIntegerKeptWithinOneToTwenty)
{
    struct Case
    {
        const char* text;
        int bound;
        const char* repaired;
    };
    const Case cases[] = {
        {"5", 5, "5"},     {" 12 points", 12, " 12 points"}, {"20", 20, "20"},     {"21", 20, "20"},
        {"0", 1, "1"},     {"-3", 1, "1"},                   {"", 1, "1"},         {"abc", 1, "1"},
        {"99999999999999999999999", 20, "20"},               {"+7", 7, "+7"},      {"1", 1, "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(limitquestions::coefficientBoundOf(CString(c.text), limitquestions::kPointBounds), c.bound)
            << c.text;
        EXPECT_EQ(limitquestions::repairedCoefficientText(CString(c.text), limitquestions::kPointBounds),
                  CString(c.repaired))
            << c.text;
    }
}

// The types that ask about jumps, kinks and vertical asymptotes keep their
// coefficient limit in [1, 7].
TEST(LimitQuestionSupportTest, TheCoefficientLimitIsTheLeadingIntegerClampedIntoOneToSeven)
{
    struct Case
    {
        const char* text;
        int limit;
        const char* repaired;
    };
    const Case cases[] = {
        {"5", 5, "5"},   {" 3 points", 3, " 3 points"}, {"+7", 7, "+7"}, {"1", 1, "1"},
        {"0", 1, "1"},   {"-3", 1, "1"},                 {"", 1, "1"},     {"five", 1, "1"},
        {"8", 7, "7"},   {"2147483648", 7, "7"},         {"999999999999999999999999", 7, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(limitquestions::coefficientBoundOf(CString(c.text), discontinuitylimits::kCoefficientLimits),
                  c.limit);
        EXPECT_EQ(limitquestions::repairedCoefficientText(CString(c.text), discontinuitylimits::kCoefficientLimits),
                  CString(c.repaired));
    }
}

TEST(LimitQuestionSupportTest, ASignedCoefficientStaysWithinTheClampedLimit)
{
    threadSrand(4);
    for (const char* text : {"0", "2", "40"}) {
        SCOPED_TRACE(text);
        const int n = limitquestions::coefficientBoundOf(CString(text), discontinuitylimits::kCoefficientLimits);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(limitquestions::randomSignedCoefficient(n));
        EXPECT_EQ(*seen.begin(), -n);
        EXPECT_EQ(*seen.rbegin(), n);
        EXPECT_EQ(int(seen.size()), 2 * n + 1);
    }
}

// The draws reach every value of their range and no other; the non-zero
// draw ends even at the smallest bound.
TEST(LimitQuestionSupportTest, TheSignedAndNonZeroDrawsCoverTheirRanges)
{
    threadSrand(3);
    for (int n : {1, 2, 5}) {
        std::set<int> signedValues;
        std::set<int> nonZero;
        for (int i = 0; i < 400; ++i) {
            signedValues.insert(limitquestions::randomSignedCoefficient(n));
            nonZero.insert(limitquestions::randomNonzeroCoefficient(n));
        }
        std::set<int> expectedSigned;
        for (int v = -n; v <= n; ++v)
            expectedSigned.insert(v);
        std::set<int> expectedNonZero = expectedSigned;
        expectedNonZero.erase(0);
        EXPECT_EQ(signedValues, expectedSigned) << n;
        EXPECT_EQ(nonZero, expectedNonZero) << n;
    }
}

TEST(LimitQuestionSupportTest, AHalfStepHalvesOnlyWithTheOption)
{
    threadSrand(5);
    int halved = 0;
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(limitquestions::halfStep(MExpression(3), false).equalsInteger(3));
        const MExpression value = limitquestions::halfStep(MExpression(3), true);
        const std::optional<double> v = limitquestions::valueOf(value);
        ASSERT_TRUE(v.has_value());
        EXPECT_TRUE(*v == 3.0 || *v == 1.5) << *v;
        halved += *v == 1.5 ? 1 : 0;
    }
    // 80 per cent of 200.
    EXPECT_GT(halved, 130);
    EXPECT_LT(halved, 190);
}

TEST(LimitQuestionSupportTest, TheDirectionsMentionSketchingOnlyOnABlankPlane)
{
    const QString plain = QStringLiteral("Evaluate each limit.");
    const QString sketch = plain + QStringLiteral("  You may use the provided graph to sketch the function.");
    EXPECT_EQ(limitquestions::limitDirections(false, false).toQString(), plain);
    EXPECT_EQ(limitquestions::limitDirections(true, false).toQString(), sketch);
    EXPECT_EQ(limitquestions::limitDirections(true, true).toQString(), plain);
}

TEST(LimitQuestionSupportTest, ALimitThatDoesNotExistReadsAsTheText)
{
    using namespace limitquestions;
    EXPECT_FALSE(settledLimit(nonexistentLimit()).isValid());
    EXPECT_FALSE(noLimit().isValid());
    EXPECT_EQ(limitChoice(settledLimit(nonexistentLimit())).typedText().toQString(),
              QStringLiteral("Does not exist."));
    EXPECT_TRUE(settledLimit(infinityExpression()).isValid());
    EXPECT_NE(limitChoice(settledLimit(infinityExpression())).typedText().toQString(),
              limitChoice(settledLimit(-infinityExpression())).typedText().toQString());
    EXPECT_EQ(limitChoice(MExpression(3)).typedText().toQString(), QStringLiteral("[3]"));
}

// The wrong choices of the limit types at a point: a candidate whose value
// the answer or an earlier choice has, in whatever form, or that has no
// value, is passed over; candidates that run out give the question up.
TEST(LimitQuestionSupportTest, WrongChoicesHaveValuesNoOtherChoiceHas)
{
    // Unsimplified quotients keep their own form, so that only their value
    // tells them from the answer or an earlier choice.
    const auto over = [](int numerator, int denominator) { return MExpression(numerator) / MExpression(denominator); };
    const MExpression x("x");
    struct Case
    {
        const char* name;
        std::vector<MExpression> candidates; // then the answer again and again
        bool filled;
        std::vector<MExpression> choices;
    };
    const std::vector<MExpression> distinct = {MExpression(3), MExpression(5), MExpression(7), MExpression(9)};
    const Case cases[] = {
        {"distinct", distinct, true, distinct},
        {"the answer's value in another form",
         {over(4, 2), MExpression(3), over(6, 3), MExpression(5), MExpression(7), MExpression(9)}, true, distinct},
        {"an earlier choice's value",
         {MExpression(3), over(9, 3), MExpression(5), over(10, 2), MExpression(7), MExpression(9)}, true, distinct},
        {"no value", {x, MExpression(3), x + MExpression(1), MExpression(5), MExpression(7), MExpression(9)}, true,
         distinct},
        {"too few", {MExpression(3), MExpression(5), MExpression(7)}, false, {}},
    };
    const MExpression answer(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MExpQuestion question;
        question.setChoiceObject(0, MMathObject(answer), true);
        size_t next = 0;
        int calls = 0;
        const auto candidate = [&] {
            ++calls;
            return next < c.candidates.size() ? c.candidates[next++] : answer;
        };
        constexpr int kBound = 50;
        EXPECT_EQ(limitquestions::addDistinctValueChoices(question, answer, candidate, kBound), c.filled);
        if (!c.filled) {
            // The fourth choice tried its whole bound.
            EXPECT_EQ(calls, int(c.candidates.size()) + kBound);
            continue;
        }
        EXPECT_EQ(calls, int(c.candidates.size()));
        for (int index = 1; index <= 4; ++index) {
            ASSERT_NE(question.choice(index), nullptr);
            EXPECT_EQ(question.choice(index)->typedText().toQString(),
                      MMathList(MMathObject(c.choices[size_t(index - 1)])).typedText().toQString());
        }
    }
}

// Every type's plane, whichever unit and scale: the key's curve is read in
// the plane's unit and scaled as the plane is, and carries no axes of its
// own, since it is printed over the student's plane.
TEST(LimitQuestionSupportTest, TheKeyTakesThePlanesUnitAndScaleWithoutAxes)
{
    using namespace limitquestions;
    struct Case
    {
        GraphWindow window;
        KeyGrid keyGrid;
    };
    GraphWindow radians{-4, 4, -4, 4};
    radians.xUnitKind = MGeometryGraph::UnitRadians;
    // Twice as high as wide: the equal scale narrows both planes alike.
    const GraphWindow tall{0, 4, 0, 8};
    GraphWindow stretched = tall;
    stretched.equalScale = 0;
    const Case cases[] = {
        {GraphWindow{}, KeyGrid::Described}, {GraphWindow{}, KeyGrid::Omitted}, {radians, KeyGrid::Described},
        {radians, KeyGrid::Omitted},         {tall, KeyGrid::Described},        {stretched, KeyGrid::Omitted},
    };
    const MExpression f("sin(x)+1");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.xMin << ".." << c.window.xMax << " unit " << c.window.xUnitKind
                                        << " scale " << c.window.equalScale);
        MExpQuestion question;
        attachLimitGraphs(question, c.window, false, functionCurve(f), c.keyGrid);
        const auto* work = dynamic_cast<const MGeometryGraph*>(question.workShape());
        const auto* key = dynamic_cast<const MGeometryGraph*>(question.answerShape());
        ASSERT_NE(work, nullptr);
        ASSERT_NE(key, nullptr);
        EXPECT_NE(work->xAxisShape(), nullptr);
        EXPECT_EQ(key->xAxisShape(), nullptr);
        EXPECT_TRUE(key->hasContent());
        EXPECT_EQ(work->xUnitKind(), c.window.xUnitKind);
        EXPECT_EQ(key->xUnitKind(), c.window.xUnitKind);
        EXPECT_EQ(key->xMin(), c.window.xMin);
        EXPECT_EQ(key->yMax(), c.window.yMax);
        EXPECT_DOUBLE_EQ(key->plotWidth(), work->plotWidth());
        EXPECT_DOUBLE_EQ(key->plotHeight(), work->plotHeight());
        EXPECT_EQ(key->description().toQString().contains(QStringLiteral("gridlines")),
                  c.keyGrid == KeyGrid::Described);

        // With the function graph the curve goes on the student's plane.
        MExpQuestion shown;
        attachLimitGraphs(shown, c.window, true, functionCurve(f), c.keyGrid);
        const auto* plane = dynamic_cast<const MGeometryGraph*>(shown.workShape());
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(shown.answerShape(), nullptr);
        EXPECT_NE(plane->xAxisShape(), nullptr);
        EXPECT_EQ(plane->xUnitKind(), c.window.xUnitKind);
        EXPECT_GT(plane->elementCount(), work->elementCount());
    }
    // The equal scale gives the tall window a narrower plane.
    MExpQuestion question;
    attachLimitGraphs(question, tall, false, functionCurve(f), KeyGrid::Omitted);
    const auto* key = dynamic_cast<const MGeometryGraph*>(question.answerShape());
    ASSERT_NE(key, nullptr);
    EXPECT_LT(key->plotWidth(), key->plotHeight());
}

} // namespace limitsupporttest
