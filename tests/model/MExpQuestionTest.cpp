/*
 * Tests of a question with up to five answer slots: which values its setters refuse, when two
 * choices count as the same, where the answer and "None of these" may stand, and how the question
 * reads as text. Most tests start from fiveChoiceQuestion, change one setting and recognise a
 * choice after a move by its typed text. Calls written with MQuestion:: go to the base's setter,
 * which changes the number shown but leaves the answer in its slot. Tests that depend on random
 * order seed the generator first, and those that depend on the scramble preference hold a
 * PreferencesGuard while they change it.
 */
#include "geometry/MShape.h"
#include "graphs/GraphTestSupport.h"
#include "graphs/MGraph.h"
#include "graphs/MGraphFunction.h"
#include "math/display/MEquation.h"
#include "model/ModelTestSupport.h"
#include "model/MExpQuestion.h"
#include "support/PreferencesTestSupport.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A question with five distinct integer choices, the answer at `correct`.
std::unique_ptr<MExpQuestion> fiveChoiceQuestion(int correct = 0)
{
    // The choices are 10, 20, 30, 40 and 50, so slot i holds 10 * (i + 1). Since they all differ,
    // setChoice has no reason to refuse one, and its result is not looked at.
    auto q = std::make_unique<MExpQuestion>();
    q->setPrompt(textList("Pick one."));
    for (int i = 0; i < 5; ++i)
        q->setChoice(i, expressionList(QByteArray::number(10 * (i + 1)).constData()), i == correct);
    return q;
}

CString choiceText(const MExpQuestion& q, int index)
{
    // An expression prints in brackets, so 8 reads "[8]". Texts of different choices differ here,
    // which lets a test follow one choice through a shuffle.
    return q.choice(index)->typedText();
}

// --- Setters of the base ---------------------------------------------------------------------

TEST(MExpQuestionTest, SettersRefuseOutOfRangeValues)
{
    MExpQuestion q;
    EXPECT_FALSE(q.setNumber(0));
    EXPECT_FALSE(q.setNumber(-3));
    EXPECT_EQ(q.number(), 0);
    EXPECT_TRUE(q.setNumber(4));
    EXPECT_EQ(q.number(), 4);

    // The space stops at 0 and the rest of the reduction is forgotten: 250 added afterwards gives
    // 250, not -750.
    q.adjustSpaceAfter(-1000);
    EXPECT_EQ(q.spaceAfter(), 0);
    q.adjustSpaceAfter(250);
    EXPECT_EQ(q.spaceAfter(), 250);

    for (int format : {7, 11, 0}) {
        EXPECT_FALSE(q.setAnswerFormat(format)) << format;
        EXPECT_EQ(q.answerFormat(), MQuestion::kFormatUnset);
    }
    // 1 and 6 lie just outside the accepted range. A refused count shown is reported as 0, a
    // refused count available as false, and the defaults of 4 shown and 5 available stay.
    for (int n : {1, 6}) {
        EXPECT_EQ(q.setNumChoicesShown(n), 0) << n;
        EXPECT_EQ(q.numChoicesShown(), 4);
        EXPECT_FALSE(q.setNumChoicesAvailable(n)) << n;
        EXPECT_EQ(q.numChoicesAvailable(), 5);
    }
}

TEST(MExpQuestionTest, ChoicesShownNeverExceedTheChoicesAvailable)
{
    std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion();
    ASSERT_TRUE(q->setNumChoicesAvailable(3));
    // The base returns the count it really set: 5 are asked for, 3 are available, so 3 comes back.
    // The question's own setter may also move the answer and returns 1 when it does its work.
    EXPECT_EQ(q->MQuestion::setNumChoicesShown(5), 3);
    EXPECT_EQ(q->numChoicesShown(), 3);
}

TEST(MExpQuestionTest, CheckedFormatNeedsRealChoicesForMultipleChoice)
{
    // A new question has five available slots but no real choice in them. Formats 8 and 10 are
    // therefore refused, while 9 needs no choices.
    MExpQuestion lacking;
    EXPECT_TRUE(lacking.lacksChoices());
    EXPECT_FALSE(lacking.setAnswerFormatChecked(8));
    EXPECT_FALSE(lacking.setAnswerFormatChecked(10));
    EXPECT_TRUE(lacking.setAnswerFormatChecked(9));
    EXPECT_FALSE(lacking.canBeMultipleChoice());

    std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion();
    EXPECT_TRUE(q->setAnswerFormatChecked(9));
    // Whether the question can be multiple choice depends on its choices, not on the format set at
    // the moment, which is 9 here.
    EXPECT_TRUE(q->canBeMultipleChoice());
    EXPECT_TRUE(q->setAnswerFormatChecked(8));
    EXPECT_EQ(q->answerFormat(), 8);
    EXPECT_FALSE(q->setAnswerFormatChecked(11));
}

TEST(MExpQuestionTest, NoneOfTheseIsPlacedOnlyWhereAllowed)
{
    {
        // With only two choices available nothing is replaced, and -1 says that no slot holds
        // "None of these".
        std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion();
        q->setNumChoicesAvailable(2);
        q->placeNoneOfThese();
        EXPECT_EQ(q->choiceIsNoneOfThese(), -1);
    }
    {
        std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion();
        q->setAllowNoneOfThese(false);
        q->placeNoneOfThese();
        EXPECT_EQ(q->choiceIsNoneOfThese(), -1);
    }
    // The set must match exactly: each of the three shown positions turns up over the 60 seeds,
    // positions 3 and 4 never do, and neither does -1. The answer stays at 0, so a 0 in the set
    // shows that "None of these" may also cover the answer.
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion();
        q->MQuestion::setNumChoicesShown(3);
        q->placeNoneOfThese();
        seen.insert(q->choiceIsNoneOfThese());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(MExpQuestionTest, CopiesKeepContentButNotThePage)
{
    std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion(3);
    q->placement() = MPlacement{100, -200, 5000, 900, 2};
    q->setGraph(std::make_unique<MGraph>(-3, 3, -3, 3, 1.0, 1.0));
    q->setWorkShape(MShape(CString("work")));
    q->setAlwaysShowWorkShape(1);

    MExpQuestion copy(*q);
    EXPECT_EQ(copy.correctIndex(), 3);
    EXPECT_EQ(choiceText(copy, 3), choiceText(*q, 3));
    ASSERT_TRUE(copy.graph());
    // The copy owns a graph of its own with equal content, so a change to one question's graph
    // does not reach the other.
    EXPECT_NE(copy.graph(), q->graph());
    EXPECT_TRUE(*copy.graph() == *q->graph());
    EXPECT_EQ(copy.alwaysShowWorkShape(), 1);
    // The layout was not valid: no size, no page, same position.
    EXPECT_EQ(copy.placement(), (MPlacement{100, -200, 0, 0, 0}));

    // Without a work shape the flag is not copied.
    std::unique_ptr<MExpQuestion> flagOnly = fiveChoiceQuestion();
    flagOnly->setAlwaysShowWorkShape(1);
    MExpQuestion second;
    // Assignment is tried here, where the first half used the copy constructor; both have to
    // follow the same copying rules.
    second = *flagOnly;
    EXPECT_EQ(second.alwaysShowWorkShape(), 0);
}

TEST(MExpQuestionTest, ManualEditMarksTheQuestionChanged)
{
    MExpQuestion q;
    EXPECT_EQ(q.modificationStatus(), MQuestion::kAsGenerated);
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1650000000);
    // Setting the time is enough to turn the status from kAsGenerated to kChangedByUser. A fixed
    // time keeps the comparison independent of the clock.
    q.setLastModified(when);
    EXPECT_EQ(q.modificationStatus(), MQuestion::kChangedByUser);
    EXPECT_EQ(q.lastModifiedDateTime(), when);
}

// --- Choices ----------------------------------------------------------------------------------

TEST(MExpQuestionTest, SetChoiceComparesOnlyWithEarlierSlots)
{
    MExpQuestion q;
    EXPECT_FALSE(q.setChoice(5, expressionList("1"), false));
    EXPECT_FALSE(q.setChoice(-1, expressionList("1"), false));
    // Filling the slots in rising order refuses each repeat, as with the second 7. Replacing an
    // earlier slot does not: slot 0 takes 8 although slot 1 already holds 8, so code that rewrites
    // a slot must look for duplicates itself.
    EXPECT_TRUE(q.setChoice(0, expressionList("7"), true));
    EXPECT_FALSE(q.setChoice(1, expressionList("7"), false));
    EXPECT_TRUE(q.setChoice(1, expressionList("8"), false));
    // Slot 0 is compared with nothing before it.
    EXPECT_TRUE(q.setChoice(0, expressionList("8"), true));
    EXPECT_EQ(choiceText(q, 0), CString("[8]"));
}

TEST(MExpQuestionTest, SetChoiceByHashRefusesEqualHashesOfDifferentItems)
{
    // Any two graphs hash alike.
    MGraph withCurve;
    withCurve.addFunctionCopy(graphtest::functionOf("x^2"));
    MMathList first(MMathObject(MGraph{}));
    MMathList second(MMathObject{withCurve});
    // The two lists must really differ, or the refusal by hash would show nothing that setChoice
    // does not do as well.
    ASSERT_FALSE(first.equals(second));

    MExpQuestion byHash;
    ASSERT_TRUE(byHash.setChoiceByHash(0, first, true));
    EXPECT_FALSE(byHash.setChoiceByHash(1, second, false));

    MExpQuestion byItems;
    ASSERT_TRUE(byItems.setChoice(0, first, true));
    EXPECT_TRUE(byItems.setChoice(1, second, false));
}

TEST(MExpQuestionTest, LacksChoicesWhenAtMostOneSlotIsReal)
{
    MExpQuestion q;
    EXPECT_TRUE(q.lacksChoices());
    // The result depends on the number of available slots too. With two available an unfilled
    // question does not count as lacking; with five, one real choice is too few and two are
    // enough.
    q.setNumChoicesAvailable(2);
    EXPECT_FALSE(q.lacksChoices());
    q.setNumChoicesAvailable(5);
    q.setChoice(0, expressionList("3"), true);
    EXPECT_TRUE(q.lacksChoices());
    q.setChoice(1, expressionList("4"), false);
    EXPECT_FALSE(q.lacksChoices());
}

TEST(MExpQuestionTest, EqualChoiceValuesAreFoundByNumericValue)
{
    const auto equationList = [](const char* typed) { return MMathList(MMathObject(MEquation(typed))); };
    // The one line of a stack, as most builders write an answer: an equal
    // bare expression is no equal item, and setChoice takes both.
    const auto stackedItem = [](const MMathObject& item) {
        MMathList list;
        list.appendItemToLine(0, item);
        return list;
    };
    const auto stacked = [&](const char* typed) { return stackedItem(MMathObject(MExpression(typed))); };
    // Each row fills three slots, and `equal` tells whether two of them have the same value. 1/2
    // and 0.5 match, 1/3 and 0.333 do not. 2(x+3) and 2x+6 agree for every x, but x-y and y-x meet
    // only where x equals y, and at x = 2 int(x) is 2 while -int(-x)-1 is 1. y=2x and 2x=y differ
    // because the sides are compared in order.
    const struct {
        std::vector<MMathList> choices;
        bool equal;
    } cases[] = {
        {{expressionList("1/2"), expressionList("0.5"), expressionList("3")}, true},
        {{expressionList("1/4"), expressionList("x"), expressionList("0.25")}, true},
        {{expressionList("1/3"), expressionList("0.333"), expressionList("3")}, false},
        // A text and an equation have no value and print otherwise.
        {{textList("2"), MMathList(MMathObject(MEquation("x=2"))), expressionList("2")}, false},
        {{expressionList("x"), expressionList("2x"), expressionList("y")}, false},
        // Expressions in variables are compared by their values.
        {{expressionList("2(x+3)"), expressionList("2"), stacked("2x+6")}, true},
        {{stacked("2"), expressionList("3"), expressionList("4/2")}, true},
        {{expressionList("(x+1)^2"), stacked("x^2+2x+1"), expressionList("x")}, true},
        {{expressionList("x+y"), expressionList("2"), stacked("y+x")}, true},
        {{expressionList("sqrt(x^2)"), stacked("abs(x)"), expressionList("1")}, true},
        // Functions that only meet somewhere are different choices.
        {{expressionList("x-y"), expressionList("y-x"), expressionList("x")}, false},
        {{expressionList("abs(x)"), expressionList("x"), expressionList("-x")}, false},
        {{expressionList("x^2"), expressionList("x^3"), expressionList("x^4")}, false},
        {{expressionList("1/x"), expressionList("x^-2"), expressionList("x")}, false},
        {{expressionList("int(x)"), stacked("-int(-x)-1"), expressionList("x")}, false},
        // The same form in another variable is another choice.
        {{expressionList("3t"), expressionList("3x"), expressionList("3")}, false},
        // Equations by their sides, in order.
        {{equationList("y=2(x+3)"), equationList("y=3"), stackedItem(MMathObject(MEquation("y=2x+6")))}, true},
        {{equationList("y=2x"), equationList("x=2y"), equationList("2x=y")}, false},
    };
    for (const auto& c : cases) {
        MExpQuestion q;
        // Three available slots match the three choices of a row, so no available slot is left
        // unfilled.
        q.setNumChoicesAvailable(3);
        // Every choice has to be accepted, even one equal in value to an earlier slot: setChoice
        // compares items, and only the checks below compare values.
        for (size_t i = 0; i < c.choices.size(); ++i)
            ASSERT_TRUE(q.setChoice(int(i), c.choices[i], i == 0)) << i << " " << c.choices[i].typedText().c_str();
        SCOPED_TRACE(choiceText(q, 0).c_str() + std::string(" / ") + choiceText(q, 1).c_str());
        EXPECT_EQ(q.hasEqualChoiceValues(-1), c.equal);
        // With false, hasDuplicateChoices also counts choices of equal value. With true it finds
        // none in any row, since no two items of a row are the same.
        EXPECT_EQ(q.hasDuplicateChoices(false), c.equal);
        EXPECT_FALSE(q.hasDuplicateChoices(true));
    }
}

// --- Choice order -----------------------------------------------------------------------------

TEST(MExpQuestionTest, ChoicesShownMovesTheAnswerIntoTheShownPositions)
{
    std::set<int> positions;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion(4);
        const CString answer = choiceText(*q, 4);
        // The answer starts in slot 4, which is hidden once three are shown, so the setter has to
        // bring it into slots 0 to 2.
        ASSERT_EQ(q->setNumChoicesShown(3), 1);
        EXPECT_LT(q->correctIndex(), 3);
        EXPECT_EQ(choiceText(*q, q->correctIndex()), answer);
        positions.insert(q->correctIndex());
    }
    // All three positions occur over the 40 seeds, so the new place is drawn at random and not
    // fixed.
    EXPECT_EQ(positions.size(), 3u);
}

TEST(MExpQuestionTest, ScrambleWithThePreferenceAlwaysMovesTheAnswer)
{
    PreferencesGuard guard;
    livePreferencesForTesting().scramble = 1;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion(1);
        q->MQuestion::setNumChoicesShown(4);
        const CString answer = choiceText(*q, 1);
        const CString hidden = choiceText(*q, 4);
        q->scrambleChoices(false);
        // A single fair shuffle of four positions would leave the answer in place about once in
        // four times. Staying away from slot 1 for all 200 seeds needs the shuffle to be repeated
        // until the answer has moved.
        ASSERT_NE(q->correctIndex(), 1) << seed;
        EXPECT_LT(q->correctIndex(), 4);
        EXPECT_EQ(choiceText(*q, q->correctIndex()), answer);
        // The position that is not shown never takes part.
        EXPECT_EQ(choiceText(*q, 4), hidden);
    }
}

TEST(MExpQuestionTest, ScrambleOnceMayLeaveTheAnswerInPlace)
{
    PreferencesGuard guard;
    livePreferencesForTesting().scramble = 1;
    int stayed = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion(0);
        // With true the choices are shuffled once and the result is kept, so for some of the seeds
        // the answer is still in slot 0.
        q->scrambleChoices(true);
        stayed += q->correctIndex() == 0 ? 1 : 0;
    }
    EXPECT_GT(stayed, 0);
}

TEST(MExpQuestionTest, ScrambleEndsWhenTheAnswerLiesOutsideTheShownPositions)
{
    PreferencesGuard guard;
    livePreferencesForTesting().scramble = 1;
    std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion(4);
    q->MQuestion::setNumChoicesShown(3);
    // One pass only: the answer cannot move, so nothing is repeated.
    EXPECT_EQ(drawsMadeBy([&] { q->scrambleChoices(false); }), 2u);
    EXPECT_EQ(q->correctIndex(), 4);
}

TEST(MExpQuestionTest, NoneOfTheseTravelsWithItsList)
{
    PreferencesGuard guard;
    livePreferencesForTesting().scramble = 0;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q = fiveChoiceQuestion(0);
        q->placeNoneOfThese();
        const int before = q->choiceIsNoneOfThese();
        // The index is used to read a choice on the next line, so -1 must be ruled out first.
        ASSERT_GE(before, 0);
        const CString hiddenList = choiceText(*q, before);
        q->scrambleChoices(false);
        // "None of these" is bound to the list it covers and not to a slot number. After the
        // shuffle its index must lead to the same list, which the five distinct texts make
        // certain.
        EXPECT_EQ(choiceText(*q, q->choiceIsNoneOfThese()), hiddenList);
    }
}

// --- Text -------------------------------------------------------------------------------------

TEST(MExpQuestionTest, ToTextTellsTheQuestionInWords)
{
    MExpQuestion q;
    q.setPrompt(textList("Simplify."));
    q.setChoice(0, expressionList("3/4"), true);
    q.setChoice(1, textList("Yes"), false);
    q.setChoice(2, MMathList(MMathObject(MGraph())), false);
    // Slot 3 is never filled but is among the four shown, so it appears in the text as choice D
    // with the content `0`.
    q.MQuestion::setNumChoicesShown(4);
    const CString answer = q.choice(0)->describe(1);
    ASSERT_FALSE(answer.isEmpty());

    // Format 9 gives the prompt alone and adds the answer only when revealed. Format 8 lists the
    // lettered choices and marks the correct one when revealed. The graph is described with the
    // revealed value, and "None of these" replaces the text of the slot it covers.
    const struct {
        int format;
        int revealed;
        int noneOfThese;
        CString expected;
    } cases[] = {
        {9, 0, -1, "Simplify."},
        {9, 1, -1, "Simplify.  Answer:  " + answer},
        {8, 0, -1, "Simplify.  A)  " + answer + "  B)  Yes  C)  " + q.choice(2)->describe(0) + "  D)  `0`"},
        {8, 1, 1,
         "Simplify.  A)  " + answer + "  (correct)  B)  None of these  C)  " + q.choice(2)->describe(1) + "  D)  `0`"},
    };
    for (const auto& c : cases) {
        // Each case works on its own copy, so a format or a placed "None of these" does not carry
        // over to the next one.
        MExpQuestion shown(q);
        shown.setAnswerFormat(c.format);
        shown.setAnswersRevealed(c.revealed);
        if (c.noneOfThese >= 0) {
            shown.setAllowNoneOfThese(true);
            threadSrand(1);
            // The slot is random, so placing is repeated until it falls on the wanted one. This
            // ends only because "None of these" is allowed and the wanted slot is among those
            // shown; otherwise the index would never match.
            while (shown.choiceIsNoneOfThese() != c.noneOfThese)
                shown.placeNoneOfThese();
        }
        EXPECT_EQ(shown.toText(), c.expected) << c.format << " " << c.revealed;
    }
}

} // namespace
