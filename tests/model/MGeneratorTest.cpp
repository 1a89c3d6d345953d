/*
 * Tests a question set from end to end, with an integer-addition generator standing for the types
 * built on the restart base. filledSet makes the usual subject: it seeds the thread's random
 * numbers, sets the options, then offers made questions to the set until it holds enough. Later
 * sections regenerate, renumber, scramble and clone such sets, and fill single questions from
 * queued wrong answers. The record tests turn a set into bytes with recordOf and back with
 * loadSet, and compare those bytes with records written by hand. Random state and preferences are
 * shared beyond a single set, so tests that compare two runs seed again right before each one.
 */
#include "catalog/CatalogHelpers.h"
#include "core/CObList.h"
#include "core/CPtrList.h"
#include "core/MException.h"
#include "core/MSerializeHelper.h"
#include "core/RandomHelpers.h"
#include "core/ScopedKeyedList.h"
#include "types/AddIntegersTestGenerator.h"
#include "model/ModelTestSupport.h"
#include "support/ByteMatchers.h"
#include "support/PreferencesTestSupport.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A set of `count` questions made the way the generation controllers make
// them: makeQuestion until the set takes `count`, with a bound.
std::unique_ptr<AddIntegersTestGenerator> filledSet(int count, bool multipleChoice, uint32_t seed = 7)
{
    // Seeding comes first, so the questions depend on the seed and the options alone and not on
    // the tests that ran earlier on this thread.
    threadSrand(seed);
    auto set = std::make_unique<AddIntegersTestGenerator>();
    set->setStartNumber(1);
    set->setMultipleChoice(multipleChoice ? 1 : 0);
    set->pushOptions();
    // A null from makeQuestion and a refusal by addQuestion both use up an attempt. After 200 the
    // set is returned with what it has, possibly fewer than `count`, so a test that indexes into
    // the set relies on a count small enough to be reached.
    for (int attempt = 0; attempt < 200 && set->questionCount() < count; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (question)
            set->addQuestion(question);
    }
    return set;
}

// A question with the given signature and five distinct choices.
std::unique_ptr<MExpQuestion> signedQuestion(std::array<int, 7> s)
{
    // The choices are the numbers 1 to 5, the first being the correct one. As no two are equal in
    // value, a set can only turn this question down for its signature.
    auto q = std::make_unique<MExpQuestion>();
    for (int i = 0; i < 5; ++i)
        q->setChoice(i, expressionList(QByteArray::number(i + 1).constData()), i == 0);
    q->setSignature(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
    return q;
}

QByteArray recordOf(MGenerator& set)
{
    return storeToBytes([&](CArchive& ar) { set.serialize(ar); });
}

std::unique_ptr<AddIntegersTestGenerator> loadSet(const QByteArray& bytes)
{
    return loadRecord<AddIntegersTestGenerator>(bytes);
}

// The type's own part of a record: schema 1, the largest operand, the
// multiple-choice option.
QByteArray optionBytes(int maxOperand, int multipleChoice)
{
    // Three 32-bit integers make 12 bytes, the length the hand-written records below pass to
    // writeBytes. A field added here has to change those lengths too.
    return RecordBytes().int32(1).int32(maxOperand).int32(multipleChoice).bytes();
}

// --- Making questions -----------------------------------------------------------------------

TEST(MGeneratorTest, MakesSetsThroughTheRestartBase)
{
    for (bool multipleChoice : {false, true}) {
        SCOPED_TRACE(multipleChoice);
        std::unique_ptr<AddIntegersTestGenerator> set = filledSet(8, multipleChoice);
        ASSERT_EQ(set->questionCount(), 8);
        EXPECT_EQ(set->description(), CString("Add Two Integers"));
        EXPECT_EQ(set->directions(), CString("Add."));
        EXPECT_EQ(set->answerFormat(), multipleChoice ? 8 : 9);
        // Collects each signature once. Eight questions with a repeated pair of operands would
        // leave fewer than eight entries, which the size check after the loop would show.
        std::set<std::array<int32_t, 7>> signatures;
        for (int i = 0; i < set->questionCount(); ++i) {
            MExpQuestion& q = *set->questionAt(i);
            EXPECT_EQ(q.number(), i + 1);
            EXPECT_EQ(q.signature()[0], AddIntegersTestGenerator::kTypeCode);
            signatures.insert(q.signature());
            // Signature slots 1 and 2 hold the two operands. For 3 and 4 the correct choice must
            // equal 7, and the text must begin with "What is `3+4`?" and, when not multiple
            // choice, end with "  Answer:  `7`".
            const int sum = q.signature()[1] + q.signature()[2];
            const MExpression* answer = q.choice(q.correctIndex())->singleExpression();
            ASSERT_TRUE(answer);
            EXPECT_TRUE(answer->equalsInteger(sum));
            EXPECT_FALSE(q.hasEqualChoiceValues(-1));
            EXPECT_FALSE(q.lacksChoices());
            EXPECT_LT(q.correctIndex(), q.numChoicesShown());

            // Has to come before toText, because the checks below look for the answer, or the mark
            // on the correct choice, inside the text.
            q.setAnswersRevealed(1);
            const CString text = q.toText();
            const CString expectedStart = CString::fromQString(
                QString("What is `%1+%2`?").arg(q.signature()[1]).arg(q.signature()[2]));
            EXPECT_TRUE(text.startsWith(expectedStart)) << text.c_str();
            if (multipleChoice) {
                EXPECT_EQ(q.numChoicesShown(), 4);
                EXPECT_GE(text.find("  (correct)"), 0) << text.c_str();
            } else {
                EXPECT_TRUE(text.endsWith(CString::fromQString(QString("  Answer:  `%1`").arg(sum))))
                    << text.c_str();
            }
        }
        EXPECT_EQ(signatures.size(), 8u);
    }
}

TEST(MGeneratorTest, WrongAnswersComeFromTheirSource)
{
    threadSrand(3);
    AddIntegersTestGenerator none;
    // With this source a question is still produced, only without its wrong answers; lacking
    // choices is not a reason for generateQuestion to return null.
    none.setChoiceSource(MRestartGenerator::kNoFurtherChoices);
    std::unique_ptr<MExpQuestion> q = none.generateQuestion();
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->lacksChoices());

    AddIntegersTestGenerator rebuilt;
    // Bounds the values checked below: operands run from 1 to 50, so a rebuilt answer lies between
    // 1 + 1 = 2 and 50 + 50 = 100.
    rebuilt.maxOperand = 50;
    rebuilt.setChoiceSource(MRestartGenerator::kFromRebuiltAnswers);
    rebuilt.setChoiceCount(3);
    q = rebuilt.generateQuestion();
    ASSERT_TRUE(q);
    // The count includes the correct answer, so two of the three come from rebuilds. The range
    // check can run over all of them because the correct answer is a sum of the same kind.
    EXPECT_EQ(q->numChoicesAvailable(), 3);
    for (int i = 0; i < 3; ++i) {
        double value = 0;
        ASSERT_TRUE(q->choice(i)->singleExpression()->evaluate(&value));
        EXPECT_GE(value, 2);
        EXPECT_LE(value, 100);
    }
    EXPECT_FALSE(q->hasEqualChoiceValues(-1));
}

TEST(MGeneratorTest, ARebuildMarkedARepeatIsRefusedAsTheQuestionWouldRefuseIt)
{
    // Marking the rebuilds whose answer the question already offered
    // changes no question and no count of builds or tries.
    for (const int maxOperand : {3, 6, 50}) {
        // The limits vary how often a rebuild repeats an answer. With operands up to 3 there are
        // only five sums, 2 to 6, so repeats are frequent; with 50 there are 99 sums and they are
        // rare.
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("max " + std::to_string(maxOperand) + " seed " + std::to_string(seed));
            std::array<AddIntegersTestGenerator, 2> sets;
            std::array<QByteArray, 2> questions;
            for (int marking = 0; marking < 2; ++marking) {
                AddIntegersTestGenerator& set = sets[size_t(marking)];
                set.maxOperand = maxOperand;
                set.marksRepeats = marking == 1;
                set.setChoiceSource(MRestartGenerator::kFromRebuiltAnswers);
                // Both sets start from the same seed. Without seeding inside the inner loop the
                // second would go on from where the first stopped, and the questions would differ
                // whatever the marking did.
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> q = set.generateQuestion();
                ASSERT_TRUE(q);
                questions[size_t(marking)] = serializedBytes(*q);
            }
            EXPECT_BYTES_EQ(questions[1], questions[0]);
            // Equal questions alone would not show that the draws stayed in step. The counts of
            // builds and tries prove that a marked rebuild costs as much as one the question
            // refuses by itself.
            EXPECT_EQ(sets[1].builds, sets[0].builds);
            EXPECT_EQ(sets[1].wrongChoiceTries(), sets[0].wrongChoiceTries());
        }
    }
}

TEST(MGeneratorTest, BuildsAreBoundedAndAGiveUpIsNoQuestion)
{
    {
        AddIntegersTestGenerator set;
        set.neverSucceeds = true;
        // When every build fails, makeQuestion returns null after exactly the limit, so callers
        // such as filledSet must test the pointer before they offer it to a set.
        EXPECT_FALSE(set.makeQuestion());
        EXPECT_EQ(set.builds, MRestartGenerator::kMaxBuildTries);
    }
    {
        AddIntegersTestGenerator set;
        set.restartsBeforeSuccess = 3;
        EXPECT_TRUE(set.generateQuestion());
        // Three restarts and the build that succeeds: 3 + 1 = 4.
        EXPECT_EQ(set.builds, 4);
    }
    {
        // Every rebuilt answer is 1 + 1, the answer itself: no slot can be
        // filled, each attempt gives up after its tries.
        AddIntegersTestGenerator set;
        set.maxOperand = 1;
        set.setChoiceSource(MRestartGenerator::kFromRebuiltAnswers);
        EXPECT_FALSE(set.generateQuestion());
        // Each attempt costs one build for the question and then kMaxTriesPerChoice + 1 rebuilds
        // for its first wrong slot: the attempt ends on the rebuild that goes past the limit, not
        // on the one that reaches it. No second slot is ever tried.
        EXPECT_EQ(set.builds,
                  MRestartGenerator::kMaxQuestionAttempts * (1 + MRestartGenerator::kMaxTriesPerChoice + 1));
    }
}

TEST(MGeneratorTest, NoneOfTheseFollowsThePreference)
{
    // Stands before the loop because the loop writes to the live preferences, which are not part
    // of any one set.
    PreferencesGuard guard;
    for (int preference : {0, 2}) {
        livePreferencesForTesting().noneOfThese = preference;
        // The same seed for both values leaves the preference as the only difference between the
        // two questions.
        threadSrand(11);
        AddIntegersTestGenerator set;
        std::unique_ptr<MExpQuestion> q = set.makeQuestion();
        ASSERT_TRUE(q);
        // choiceIsNoneOfThese gives the index of that choice, or -1 when the question has none, so
        // index 0 counts as having one.
        if (preference == 0)
            EXPECT_EQ(q->choiceIsNoneOfThese(), -1);
        else
            EXPECT_GE(q->choiceIsNoneOfThese(), 0);
    }
}

// --- Adding and regenerating ----------------------------------------------------------------

TEST(MGeneratorTest, AddRefusesARepeatedSignatureOnly)
{
    // The loop starts at -1, which changes nothing and makes the one true repeat. Each later turn
    // changes a single slot, for instance {1, 2, 4, 4, 5, 6, 7} for slot 2, and that must be
    // enough for acceptance. All questions here have the same choices, so those play no part in
    // the comparison.
    const std::array<int, 7> base = {1, 2, 3, 4, 5, 6, 7};
    for (int changed = -1; changed < 7; ++changed) {
        SCOPED_TRACE(changed);
        AddIntegersTestGenerator set;
        set.setStartNumber(1);
        std::unique_ptr<MExpQuestion> first = signedQuestion(base);
        ASSERT_TRUE(set.addQuestion(first));
        std::array<int, 7> other = base;
        if (changed >= 0)
            other[size_t(changed)] += 1;
        std::unique_ptr<MExpQuestion> second = signedQuestion(other);
        EXPECT_EQ(set.addQuestion(second), changed >= 0);
        // A refused question stays with the caller.
        EXPECT_EQ(second != nullptr, changed < 0);
    }
}

TEST(MGeneratorTest, AddRefusesEqualChoiceValues)
{
    // 1/2 and 0.5 are typed differently but have the same value. The set compares values, since
    // otherwise a reader could pick a wrong choice that is in fact right. The refusal leaves both
    // the set and the caller's pointer as they were.
    AddIntegersTestGenerator set;
    auto q = std::make_unique<MExpQuestion>();
    q->setChoice(0, expressionList("1/2"), true);
    q->setChoice(1, expressionList("0.5"), false);
    EXPECT_FALSE(set.addQuestion(q));
    ASSERT_TRUE(q);
    EXPECT_EQ(set.questionCount(), 0);
}

TEST(MGeneratorTest, RegenerateReplacesOnlyWithAnAcceptableQuestion)
{
    std::unique_ptr<AddIntegersTestGenerator> set = filledSet(3, true);
    // A question that is not in the set comes back as the same pointer. That is how
    // regenerateQuestion reports that nothing was replaced, so callers compare the result with
    // what they passed in.
    MExpQuestion outsider;
    EXPECT_EQ(set->regenerateQuestion(&outsider), &outsider);

    MExpQuestion* old = set->questionAt(1);
    old->setSpaceAfter(999);
    old->placement() = MPlacement{10, -20, 0, 0, 3};
    // The letters are copied before the regeneration. Afterwards the set no longer holds `old`,
    // and the test uses it only as a pointer to compare.
    const auto letters = old->choiceLetters();
    MExpQuestion* fresh = set->regenerateQuestion(old);
    ASSERT_NE(fresh, old);
    EXPECT_EQ(set->questionAt(1), fresh);
    // Position 1 in a set that starts at 1 has number 2. The replacement takes over the place,
    // number, spacing, placement and letters of the old question; only its content is new.
    EXPECT_EQ(fresh->number(), 2);
    EXPECT_EQ(fresh->spaceAfter(), 999);
    EXPECT_EQ(fresh->placement().page, 3);
    EXPECT_EQ(fresh->placement().y, -20);
    EXPECT_EQ(fresh->choiceLetters(), letters);

    // Every build has a wrong answer equal in value to the answer: after
    // the rebuilds the question still has it and is refused.
    set->equalValueCandidate = true;
    // This time the refusal concerns a question that is in the set: the old one is returned and
    // must still hold its position.
    MExpQuestion* kept = set->questionAt(0);
    EXPECT_EQ(set->regenerateQuestion(kept), kept);
    EXPECT_EQ(set->questionAt(0), kept);
}

// --- Numbering and order --------------------------------------------------------------------

TEST(MGeneratorTest, RenumberGivesOddAndEvenNumbersTheLetterHalves)
{
    PreferencesGuard guard;
    const struct {
        const char* preference;
        const char* odd;
        const char* even;
    } cases[] = {
        {"ABCDE - FGHJK", "ABCDE", "FGHJK"},
        {"ABCDEFGHJK", "ABCDE", "FGHJK"},
        {"ABCDE", "ABCDE", "ABCDE"},
        // Too short to label five positions: the default letters.
        {"AB", "ABCDE", "ABCDE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preference);
        // Set before the questions are made and renumbered, so that both steps see the preference
        // of this case.
        livePreferencesForTesting().letters = c.preference;
        std::unique_ptr<AddIntegersTestGenerator> set = filledSet(5, true);
        set->renumber();
        for (int i = 0; i < 5; ++i) {
            const auto letters = set->questionAt(i)->choiceLetters();
            // The number decides, not the index. Index 0 has number 1 and takes the odd half,
            // index 1 has number 2 and takes the even half. A preference with just five letters
            // serves for both halves.
            const char* expected = (i + 1) % 2 == 1 ? c.odd : c.even;
            EXPECT_EQ(std::string(letters.begin(), letters.end()), std::string(expected)) << i + 1;
        }
    }
}

TEST(MGeneratorTest, NumbersCountOnlyNumberedQuestions)
{
    std::unique_ptr<AddIntegersTestGenerator> set = filledSet(4, false);
    // Make the second question unnumbered.
    QByteArray record = recordOf(*set);
    // The change is made to a loaded copy, so start number and question order have also passed
    // through a record before they are checked.
    std::unique_ptr<AddIntegersTestGenerator> loaded = loadSet(record);
    std::unique_ptr<MExpQuestion> unnumbered = withNumberedFlag(*loaded->questionAt(1), false);
    ASSERT_TRUE(loaded->replaceQuestion(loaded->questionAt(1), unnumbered));
    EXPECT_EQ(loaded->numberedCount(), 3);

    // Zero is refused and the old start number stays in force, as the next line checks.
    EXPECT_FALSE(loaded->setStartNumber(0));
    EXPECT_EQ(loaded->startNum(), 1);
    ASSERT_TRUE(loaded->setStartNumber(5));
    // Different seeds put the unnumbered question in different places. Wherever it lands it must
    // not use up a number: if it comes first, the three after it still read 5, 6, 7.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        loaded->scrambleQuestions();
        std::vector<int> numbers;
        for (int i = 0; i < loaded->questionCount(); ++i) {
            if (loaded->questionAt(i)->isNumbered())
                numbers.push_back(loaded->questionAt(i)->number());
        }
        EXPECT_EQ(numbers, (std::vector<int>{5, 6, 7})) << seed;
    }
}

TEST(MGeneratorTest, ScrambleReportsWhetherTheOrderChanged)
{
    std::unique_ptr<AddIntegersTestGenerator> one = filledSet(1, false);
    // A single question has only one order, so no draw can make this true.
    EXPECT_FALSE(one->scrambleQuestions());

    // A seed whose draws give 0 for n = 3 and n = 2 leaves the order.
    uint32_t still = 0;
    // Looks for a seed whose first draw is divisible by 3 and second by 2: draws of 9 and 4 would
    // do, 9 and 5 would not. Zero means not found, which is why the search starts at 1.
    for (uint32_t seed = 1; seed < 1000 && !still; ++seed) {
        const std::vector<int> draws = peekDraws(seed, 3);
        if (draws[0] % 3 == 0 && draws[1] % 2 == 0)
            still = seed;
    }
    ASSERT_NE(still, 0u);
    std::unique_ptr<AddIntegersTestGenerator> set = filledSet(3, false);
    std::vector<MExpQuestion*> before{set->questionAt(0), set->questionAt(1), set->questionAt(2)};
    // Needed after filledSet, which seeds the thread itself and then uses up draws for the
    // questions.
    threadSrand(still);
    EXPECT_FALSE(set->scrambleQuestions());
    EXPECT_EQ((std::vector<MExpQuestion*>{set->questionAt(0), set->questionAt(1), set->questionAt(2)}), before);
    threadSrand(still + 1);
    // One scramble may leave the order as it was, so ten are tried. The call stands to the left of
    // || so that it runs on every turn; on the right it would be skipped after the first change.
    bool anyChange = false;
    for (int i = 0; i < 10; ++i)
        anyChange = set->scrambleQuestions() || anyChange;
    EXPECT_TRUE(anyChange);
}

TEST(MGeneratorTest, AnswerFormatOfTheSet)
{
    AddIntegersTestGenerator empty;
    // 10 is the result for a set without questions. Further down, three questions that all have
    // format 10 give 11 instead.
    EXPECT_EQ(empty.answerFormat(), 10);

    std::unique_ptr<AddIntegersTestGenerator> set = filledSet(3, false);
    EXPECT_EQ(set->answerFormat(), 9);
    set->questionAt(0)->setAnswerFormat(8);
    // One question with 8 beside two with 9 has no common format, and the set answers 11.
    EXPECT_EQ(set->answerFormat(), 11);
    for (int i = 0; i < 3; ++i)
        set->questionAt(i)->setAnswerFormat(10);
    EXPECT_EQ(set->answerFormat(), 11);

    // The standard base refuses other formats and keeps its option.
    EXPECT_FALSE(set->setAnswerFormat(10));
    EXPECT_EQ(set->multipleChoice(), 0);
    // The accepted format reaches everything at once: the questions, which held 10 until now, the
    // option and the panel's copy of it.
    EXPECT_TRUE(set->setAnswerFormat(8));
    EXPECT_EQ(set->answerFormat(), 8);
    EXPECT_EQ(set->multipleChoice(), 1);
    EXPECT_EQ(set->panel.questionType, 1);
}

// --- Deferred choices ------------------------------------------------------------------------

TEST(MGeneratorTest, DeferredChoicesFillFreeSlots)
{
    auto candidatesSet = [](std::initializer_list<const char*> values) {
        auto set = std::make_unique<AddIntegersTestGenerator>();
        for (const char* value : values)
            set->addCandidate(expressionList(value));
        return set;
    };
    {
        // The first 7 fills slot 1 and moves the index to 2; the other two equal a choice already
        // there and are dropped. An index of 5 is past the last slot, so the second call places
        // nothing.
        auto set = candidatesSet({"7", "7", "7"});
        MExpQuestion q;
        q.setChoice(0, expressionList("1"), true);
        int index = 1;
        set->fillDeferredChoices(index, &q, MDeferredChoicesGenerator::kInOrder, 0);
        EXPECT_EQ(index, 2);
        index = 5;
        set->fillDeferredChoices(index, &q, MDeferredChoicesGenerator::kInOrder, 0);
        EXPECT_EQ(index, 5);
    }
    for (int percent : {0, 100}) {
        // At 0 percent no candidate is offered and the index stays at 1. At 100 percent 2, 3, 4
        // and 5 take slots 1 to 4, the index ends at 5, and 6 finds no slot left.
        auto set = candidatesSet({"2", "3", "4", "5", "6"});
        MExpQuestion q;
        q.setChoice(0, expressionList("1"), true);
        int index = 1;
        set->fillDeferredChoices(index, &q, MDeferredChoicesGenerator::kByChance, percent);
        EXPECT_EQ(index, percent == 0 ? 1 : 5);
        if (percent == 100) {
            EXPECT_EQ(q.choice(4)->typedText(), CString("[5]"));
        }
    }
    {
        // Shuffled candidates take the order a shuffled pointer list takes.
        const char* values[] = {"2", "3", "4", "5"};
        seedSharedRandomEnginesForTesting(1, 99);
        CPtrList reference;
        // The loop variable is a reference, so the list gets the address of each array element. A
        // plain copy would give the address of the loop variable instead, and reading the list
        // back below would fail.
        for (const char*& value : values)
            reference.addTail(&value);
        reference.shuffle();
        auto set = candidatesSet({"2", "3", "4", "5"});
        MExpQuestion q;
        q.setChoice(0, expressionList("1"), true);
        int index = 1;
        // Returns the shared engines to the state they had before the reference shuffle, so both
        // shuffles use the same draws. With four candidates for four free slots none is dropped,
        // and the whole order can be compared.
        seedSharedRandomEnginesForTesting(1, 99);
        set->fillDeferredChoices(index, &q, MDeferredChoicesGenerator::kShuffled, 0);
        ASSERT_EQ(index, 5);
        POSITION position = reference.getHeadPosition();
        for (int slot = 1; slot < 5; ++slot) {
            const char* expected = *static_cast<const char**>(reference.getNextValue(position));
            EXPECT_EQ(q.choice(slot)->typedText(), CString("[") + expected + "]") << slot;
        }
    }
}

TEST(MGeneratorTest, CandidatesMadeOnOfferAreMadeOnlyWhenChanceOffersThemAndFillAsMadeOnes)
{
    // Each mode fills the same slots, with the same draws, whether the
    // candidates were made at once or are made when offered; those chance
    // passes over, and those after the last free slot, are never made.
    const char* values[] = {"2", "3", "3", "4", "5", "6", "7", "8"};
    const int modes[] = {MDeferredChoicesGenerator::kInOrder, MDeferredChoicesGenerator::kShuffled,
                         MDeferredChoicesGenerator::kByChance, MDeferredChoicesGenerator::kShuffledByChance};
    for (const int mode : modes) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " seed " + std::to_string(seed));
            AddIntegersTestGenerator made;
            AddIntegersTestGenerator onOffer;
            int makes = 0;
            for (const char* value : values) {
                made.addCandidate(expressionList(value));
                // `value` is captured by copy, as each maker runs long after its loop turn has
                // ended. `makes` is captured by reference so that all makers add to one count.
                onOffer.addCandidate([value, &makes] {
                    ++makes;
                    return expressionList(value);
                });
            }
            // Seeds both random sources itself and returns the number of draws. This matters
            // because the two calls compared below may be evaluated in either order: neither may
            // depend on what the other has drawn.
            const auto fill = [&](AddIntegersTestGenerator& set, MExpQuestion& q, int& index) {
                seedSharedRandomEnginesForTesting(seed, seed + 7);
                threadSrand(seed);
                return drawsMadeBy([&] { set.fillDeferredChoices(index, &q, mode, 50); });
            };
            MExpQuestion madeQuestion;
            MExpQuestion offeredQuestion;
            madeQuestion.setChoice(0, expressionList("1"), true);
            offeredQuestion.setChoice(0, expressionList("1"), true);
            int madeIndex = 1;
            int offeredIndex = 1;
            EXPECT_EQ(fill(onOffer, offeredQuestion, offeredIndex), fill(made, madeQuestion, madeIndex));
            ASSERT_EQ(offeredIndex, madeIndex);
            for (int slot = 1; slot < madeIndex; ++slot)
                EXPECT_EQ(offeredQuestion.choice(slot)->typedText(), madeQuestion.choice(slot)->typedText());
            EXPECT_LE(makes, int(std::size(values)));
            if (mode == MDeferredChoicesGenerator::kInOrder) {
                // The free slots take 2, 3, 4 and 5: the repeated 3 is made
                // and refused, and 6 on are never made.
                ASSERT_EQ(MExpQuestion::kSlotCount, 5);
                EXPECT_EQ(makes, 5);
            }
        }
    }
}

TEST(MGeneratorTest, ExpressionCandidatesAreOneItemCopies)
{
    AddIntegersTestGenerator set;
    {
        MExpression wrong("x+3");
        set.addExpressionCandidate(wrong);
        addExpressionCandidate(set, MExpression("2x"));
        wrong = MExpression("9");  // the queued copy must not follow the caller's object
    }
    ASSERT_EQ(set.candidateCount(), 2);
    MExpQuestion q;
    q.setChoice(0, expressionList("1"), true);
    int index = 1;
    set.fillDeferredChoices(index, &q, MDeferredChoicesGenerator::kInOrder, 0);
    // Slot 0 is taken by the correct choice and the two candidates follow in slots 1 and 2, which
    // leaves the index at 3.
    ASSERT_EQ(index, 3);
    EXPECT_EQ(q.choice(1)->typedText(), expressionList("x+3").typedText());
    EXPECT_EQ(q.choice(2)->typedText(), expressionList("2x").typedText());
}

// --- Copies and keys --------------------------------------------------------------------------

TEST(MGeneratorTest, ClonesCarryTheOptionsWithoutQuestions)
{
    std::unique_ptr<AddIntegersTestGenerator> set = filledSet(3, true);
    set->maxOperand = 40;
    // Taken after maxOperand was changed, so the comparison below shows that making clones, which
    // come without questions, removes nothing from the source.
    const QByteArray before = recordOf(*set);
    std::vector<std::unique_ptr<MGenerator>> clones = set->makeClones(3);
    ASSERT_EQ(clones.size(), 3u);
    EXPECT_BYTES_EQ(recordOf(*set), before);
    for (auto& clone : clones) {
        // The clones come back as pointers to the base class. The cast proves that they kept the
        // concrete type, without which its options could not have been copied.
        auto* typed = dynamic_cast<AddIntegersTestGenerator*>(clone.get());
        ASSERT_TRUE(typed);
        EXPECT_EQ(typed->questionCount(), 0);
        EXPECT_EQ(typed->maxOperand, 40);
        EXPECT_EQ(typed->panel.questionType, 1);
        EXPECT_EQ(typed->description(), set->description());
    }
    EXPECT_NE(clones[0].get(), clones[1].get());
}

TEST(MGeneratorTest, KeysIgnoreWhatTheyShould)
{
    // The two sets differ in seed, number of questions and start number, none of which may enter
    // the merge key. The checks after the first comparison show that computing the key left b's
    // number and questions in place.
    std::unique_ptr<AddIntegersTestGenerator> a = filledSet(2, false, 1);
    std::unique_ptr<AddIntegersTestGenerator> b = filledSet(5, false, 2);
    b->setStartNumber(9);
    EXPECT_EQ(a->mergeKey(), b->mergeKey());
    EXPECT_EQ(b->startNum(), 9);
    EXPECT_EQ(b->questionCount(), 5);

    b->setDirections("Find each sum.");
    b->setSpaceAfter(1440);
    EXPECT_NE(a->mergeKey(), b->mergeKey());
    // Directions and spacing are outside the fingerprint, which holds just the type's own 12
    // option bytes; 9 is the largest operand when none was set.
    EXPECT_BYTES_EQ(a->settingsFingerprint(), b->settingsFingerprint());
    EXPECT_BYTES_EQ(a->settingsFingerprint(), optionBytes(9, 0));
    EXPECT_EQ(b->effectiveDirections(), CString("Find each sum."));
    EXPECT_EQ(b->spaceTrailing(), 1440);

    b->maxOperand = 12;
    EXPECT_BYTES_EQ(b->settingsFingerprint(), optionBytes(12, 0));
}

// --- Record ---------------------------------------------------------------------------------

TEST(MGeneratorTest, StoresSchemaThreeAsAKeyedList)
{
    AddIntegersTestGenerator set;
    set.setStartNumber(4);
    set.setDirections("Sum.");
    RecordBytes expected;
    // The header counts seven entries: the six keyed values written below and the question list.
    // An entry added to the record has to raise this number.
    expected.int32(3).keyedListHeader(7);
    expected.keyedInt("startNum", 4).keyedString("directions", "").keyedInt("m_nSpaceTrailing", 480);
    // Directions set by a caller are stored as the custom text with its flag at 1, while the
    // "directions" entry stays as it was, here empty because no options were pushed.
    expected.keyedString("p_strCustomDirections", "Sum.").keyedInt("p_bUseCustomDirections", 1);
    expected.keyedString("description", "");
    // OBJECT: a 64-bit length, then an archive of its own: DWORD 1 and the
    // empty list with a new-class tag (schema 0, name length 7, "CObList").
    RecordBytes inner;
    inner.int32(1).byte(0xFF).byte(0xFF).byte(0).byte(0).byte(7).byte(0).raw("CObList").byte(0).byte(0);
    expected.int32(1).int32(MSerializableData::TypeObject).text("questionList");
    // The length counts the inner archive only: 4 bytes for the DWORD, 2 each for the tag, the
    // schema and the name length, 7 for the name and 2 for the zero count, 19 together.
    expected.int64(inner.bytes().size()).raw(inner.bytes());
    expected.raw(optionBytes(9, 0));
    EXPECT_BYTES_EQ(recordOf(set), expected.bytes());
}

TEST(MGeneratorTest, RecordsOfEverySchemaLoad)
{
    std::unique_ptr<AddIntegersTestGenerator> source = filledSet(3, true);
    source->setAnswersRevealed(1);
    source->setDirections("Sum.");
    for (int schema = 1; schema <= 3; ++schema) {
        SCOPED_TRACE(schema);
        QByteArray bytes;
        if (schema == 3) {
            bytes = recordOf(*source);
        } else {
            // The older schemas have no keys, so the fields are known by their order alone. Schema
            // 2 differs from schema 1 only by the description placed before the question count.
            bytes = storeToBytes([&](CArchive& ar) {
                ar.writeInt(schema);
                ar.writeInt(source->startNum());
                ar.writeString(source->directions());
                ar.writeInt(source->spaceTrailing());
                ar.writeString(source->customDirections());
                ar.writeInt(1);
                if (schema == 2)
                    ar.writeString(source->description());
                ar.writeCount(uint32_t(source->questionCount()));
                for (int i = 0; i < source->questionCount(); ++i)
                    ar.writeObject(source->questionAt(i));
                ar.writeBytes(optionBytes(9, 1).constData(), 12);
            });
        }
        std::unique_ptr<AddIntegersTestGenerator> loaded = loadSet(bytes);
        ASSERT_EQ(loaded->questionCount(), 3);
        EXPECT_EQ(loaded->startNum(), 1);
        EXPECT_EQ(loaded->effectiveDirections(), CString("Sum."));
        // Schema 1 has no place for a description, so it loads as empty. For the same reason only
        // schemas 2 and 3 can be saved again to the bytes of the source.
        EXPECT_EQ(loaded->description(), schema == 1 ? CString() : source->description());
        EXPECT_EQ(loaded->answersRevealed(), 1);
        EXPECT_EQ(loaded->panel.questionType, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_BYTES_EQ(serializedBytes(*loaded->questionAt(i)), serializedBytes(*source->questionAt(i)));
        // Saved again it is the schema-3 record of the source.
        if (schema >= 2) {
            EXPECT_BYTES_EQ(recordOf(*loaded), recordOf(*source));
        }
    }
}

// The bytes of a schema-3 record whose "questionList" datum holds `object`.
QByteArray recordHolding(CObject* object)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(3);
        ScopedKeyedList keyed;
        // The question list is the only entry written; the loader has to reach the object and
        // judge its class with the other six keys absent.
        MSerializeHelper::addObject(keyed.list, "questionList", object, false, false);
        MSerializeHelper::store(keyed.list, ar);
        ar.writeBytes(optionBytes(9, 0).constData(), 12);
    });
}

TEST(MGeneratorTest, RefusesRecordsThatBreakTheSet)
{
    MExpQuestion question;
    MMathList notAQuestion = textList("no");
    CObList foreign;
    foreign.addTail(&question);
    foreign.addTail(&notAQuestion);
    CObList twice;
    twice.addTail(&question);
    twice.addTail(&question);
    CObList withNull;
    withNull.addTail(nullptr);

    // In order: a list whose second element is no question, a list with a null, and a bare
    // question where the list belongs. All three are class errors. The same question stored twice
    // has its own exception, since a set cannot own one object at two positions.
    EXPECT_THROW(loadSet(recordHolding(&foreign)), MArchiveWrongClass);
    EXPECT_THROW(loadSet(recordHolding(&withNull)), MArchiveWrongClass);
    EXPECT_THROW(loadSet(recordHolding(&question)), MArchiveWrongClass);
    EXPECT_THROW(loadSet(recordHolding(&twice)), MArchiveSharedObject);

    // A schema-1 record with valid fields up to the count of two. The first object is good, so the
    // error has to come from checking each element and not just the first.
    const QByteArray olderWithForeign = storeToBytes([&](CArchive& ar) {
        ar.writeInt(1);
        ar.writeInt(1);
        ar.writeString("");
        ar.writeInt(480);
        ar.writeString("");
        ar.writeInt(0);
        ar.writeCount(2);
        ar.writeObject(&question);
        ar.writeObject(&notAQuestion);
    });
    EXPECT_THROW(loadSet(olderWithForeign), MArchiveWrongClass);
    // 4 is one above the newest schema. The record ends right after it, so the refusal has to come
    // from the number alone, before another field is read.
    EXPECT_THROW(loadSet(RecordBytes().int32(4).bytes()), MLoadingFutureVersionException);

    // The lists hold the addresses of local objects, so they are emptied while those objects still
    // exist.
    foreign.removeAll();
    twice.removeAll();
    withNull.removeAll();
}

TEST(MGeneratorTest, EveryTruncationIsAnArchiveError)
{
    std::unique_ptr<AddIntegersTestGenerator> set = filledSet(2, true);
    const QByteArray bytes = recordOf(*set);
    // Covers every length from 0 to one byte short of the whole. Even a cut inside the last option
    // integer must throw instead of leaving a set with a half-read option. MArchiveException also
    // matches the exceptions derived from it.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(loadSet(bytes.left(length)), MArchiveException);
    }
}

} // namespace

TEST(MGeneratorTest, AStoredSetShowsAnswersForAllItsQuestionsOrNone)
{
    // Records from elsewhere can disagree question by question (or hold any
    // non-zero value); the set reads as one flag from its first question,
    // so that it saves again to what it reads back as.
    const struct
    {
        // The first question decides: 0 and 16384 read back as 0 for both, 1 and 0 as 1 for both.
        // Any other non-zero value becomes 1, as with 7 and 7.
        int first;
        int second;
        int expected;
    } cases[] = {{0, 16384, 0}, {1, 0, 1}, {7, 7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        auto set = filledSet(2, false);
        ASSERT_EQ(set->questionCount(), 2);
        // Set on the questions one by one, since setting it through the set could not produce the
        // disagreement the record is meant to hold.
        set->questionAt(0)->setAnswersRevealed(c.first);
        set->questionAt(1)->setAnswersRevealed(c.second);
        auto loaded = loadSet(recordOf(*set));
        EXPECT_EQ(loaded->answersRevealed(), c.expected);
        for (int i = 0; i < loaded->questionCount(); ++i)
            EXPECT_EQ(loaded->questionAt(i)->answersRevealed(), c.expected);
        // The first record may differ from the next, because loading has evened out the flags.
        // From then on, loading and saving again must give the same bytes.
        EXPECT_EQ(recordOf(*loadSet(recordOf(*loaded))), recordOf(*loaded));
    }
}
