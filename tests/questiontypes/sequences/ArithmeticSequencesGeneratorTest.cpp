/*
 * Checks an arithmetic sequence question generator by feeding it compact arrays of option values
 * and comparing the questions, texts and spacing that come out. Options live in two places: the
 * values the set holds, read with optionValues(), and the editable ones behind options().
 * pushOptions carries the held values to the editable ones and pullOptions takes edits back, so
 * the order of these calls decides which options a question follows. Tests that judge counts or
 * ranges over many draws seed the thread's random numbers first, so their results repeat.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCGenerator.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <map>
#include <set>

namespace {

using Generator = MArithmeticSequencesZPCGenerator;
using Options = MArithmeticSequencesZPCOptions;
using Values = std::array<int, Generator::kOptionCount>;

// Option values in saved order: multiple choice, given, recursive form,
// simplified, integers only, then the parts state, common difference,
// first five, next three, 52nd, random term, explicit, recursive.
Values values(int multipleChoice, int given, std::array<int, Options::kPartCount> parts)
{
    // Fills the five leading slots and leaves the rest zero until the copy puts the parts in from
    // slot 5. The 52nd term flag, for example, is part 4 and so lands in slot 9.
    Values v = {multipleChoice, given, 0, 1, 1};
    std::copy(parts.begin(), parts.end(), v.begin() + 5);
    return v;
}

// The push matters because generateQuestion works from options(); values given through
// setOptionValues alone would not be sure to reach the questions.
std::unique_ptr<Generator> setWith(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// EXPECT_NE is used because gtest's ASSERT macros need a function returning void. A null question
// is therefore reported but still stored. The draws continue from the thread's current random
// state, so a caller wanting repeatable questions seeds before calling.
std::vector<std::unique_ptr<MExpQuestion>> questions(Generator& set, int count)
{
    std::vector<std::unique_ptr<MExpQuestion>> made;
    for (int i = 0; i < count; ++i) {
        made.push_back(set.generateQuestion());
        EXPECT_NE(made.back(), nullptr);
    }
    return made;
}

// Reads the answer through the choice list, so the tests here that use it turn multiple choice on.
QString answerText(const MExpQuestion& question)
{
    return question.choice(question.correctIndex())->typedText().toQString();
}

TEST(ArithmeticSequencesGeneratorTest, LoadingRefusesOptionsOutOfRangeOrAskingNoPart)
{
    const Values valid = values(0, 0, {1, 1, 0, 0, 1, 0, 1, 0});
    // The last row is spelled out in full because values() fixes the recursive form, slot 2, at 0
    // and could not produce the 2.
    const std::vector<Values> refused = {
        values(2, 0, {1, 1, 0, 0, 1, 0, 1, 0}),  // question type
        values(0, 7, {1, 1, 0, 0, 1, 0, 1, 0}),  // given form past the table
        values(0, -1, {1, 1, 0, 0, 1, 0, 1, 0}), // given form below it
        values(0, 0, {0, 0, 0, 0, 0, 0, 0, 0}),  // no part
        values(0, 3, {1, 0, 0, 0, 0, 0, 0, 0}),  // only the state, which the form cannot ask
        values(0, 0, {1, 1, 0, 0, 5, 0, 1, 0}),  // a part flag out of range
        {0, 0, 2, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0}, // recursive form
    };
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    // The settings are the tail of a serialized set, so cutting off as many bytes as the
    // fingerprint has leaves everything before them. recordWith then appends a handmade tail: the
    // int 1 and the option values in saved order.
    const QByteArray prefix = record.left(record.size() - own.size());
    auto recordWith = [&](const Values& options) {
        return prefix + storeToBytes([&](CArchive& ar) {
                   ar.writeInt(1);
                   for (int value : options)
                       ar.writeInt(value);
               });
    };
    {
        // Loading a valid handmade record first shows that its layout is readable, so the
        // exceptions below come from the values and not from a malformed record.
        Generator loaded;
        QByteArray bytes = recordWith(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        // No pushOptions is called here: loading by itself has to fill options() as well.
        EXPECT_EQ(loaded.options()->m_b52ndTerm, 1);
    }
    for (const Values& options : refused) {
        Generator loaded;
        // A refused load must leave the set as it was, with no values from the bad record taken
        // over.
        const Values before = loaded.optionValues();
        QByteArray bytes = recordWith(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1];
        EXPECT_EQ(loaded.optionValues(), before);
    }
}

TEST(ArithmeticSequencesGeneratorTest, TextsFollowTheGivenFormAndTheParts)
{
    struct Case
    {
        Values options;
        const char* directions;
        const char* leadIn;
        const char* description;
    };
    // The wording does not follow the order of the flags: the third row has the first five, next
    // three and 52nd flags on, yet the 52nd term is named before the next three. The description
    // names the part when one is asked, and just the given form when several are.
    const std::vector<Case> cases = {
        {values(0, 0, {1, 1, 0, 0, 1, 0, 0, 0}),
         "Determine if the sequence is arithmetic.  If it is, find the common difference and the 52nd term.",
         "Find the common difference and the 52nd term:", "Arithmetic Seq.: Given the First Four Terms"},
        {values(0, 0, {1, 0, 0, 0, 0, 0, 0, 0}), "State if each sequence is arithmetic.",
         "State if this is an arithmetic sequence: ", "Identifying Arithmetic Sequences"},
        {values(0, 4, {0, 0, 1, 1, 1, 0, 0, 0}),
         "Given the first term and the common difference of an arithmetic sequence find the first five terms, the "
         "52nd term, and the three terms in the sequence after the last one given.",
         "Find the first five terms, the 52nd term, and the three terms in the sequence after the last one given:",
         "Arithmetic Seq.: Given the 1st Term & Common Difference"},
        {values(0, 1, {0, 0, 1, 0, 0, 0, 0, 0}),
         "Given the explicit formula for an arithmetic sequence find the first five terms.",
         "Find the first five terms:", "Arithmetic Seq.: Find the First Five Terms"},
        // The state part is not asked with a form that cannot show a
        // sequence that is not arithmetic.
        {values(0, 3, {1, 0, 0, 0, 1, 0, 0, 0}), "Given two terms in an arithmetic sequence find the 52nd term.",
         "Find the 52nd term:", "Arithmetic Seq.: Given Two Terms; Find the 52nd Term"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = setWith(c.options);
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(question->numberSuffix().toQString(), QLatin1String(c.leadIn));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
        EXPECT_LE(set->description().length(), Generator::kMaxDescriptionBytes);
    }
}

TEST(ArithmeticSequencesGeneratorTest, TheStateAloneIsAYesOrNoQuestion)
{
    threadSrand(11);
    std::unique_ptr<Generator> set = setWith(values(1, 0, {1, 0, 0, 0, 0, 0, 0, 0}));
    std::map<QString, int> answers;
    for (const auto& question : questions(*set, 200)) {
        ++answers[answerText(*question)];
        EXPECT_EQ(question->numChoicesAvailable(), 2);
        std::set<QString> choices = {question->choice(0)->typedText().toQString(),
                                     question->choice(1)->typedText().toQString()};
        // Comparing sets ignores the order of the choices, and two equal choices would collapse to
        // one element and fail.
        EXPECT_EQ(choices, (std::set<QString>{QStringLiteral("Yes"), QStringLiteral("No")}));
    }
    // The size is checked before the lookups below, since operator[] on a map inserts a missing
    // key with count 0.
    ASSERT_EQ(answers.size(), 2u);
    // About half each.
    EXPECT_GT(answers[QStringLiteral("No")], 70);
    EXPECT_GT(answers[QStringLiteral("Yes")], 70);
}

TEST(ArithmeticSequencesGeneratorTest, NonArithmeticAnswersComeOnlyWithTheStatePartAndTheFirstTerms)
{
    struct Case
    {
        Values options;
        bool expectNotArithmetic;
    };
    // The rows change one condition at a time: state part with the first terms given, the same
    // without the state part, then the state part with another given form. Only the first may
    // yield a sequence that is not arithmetic.
    const std::vector<Case> cases = {
        {values(1, 0, {1, 1, 0, 0, 1, 0, 0, 0}), true},
        {values(1, 0, {0, 1, 0, 0, 1, 0, 0, 0}), false},
        {values(1, 2, {1, 1, 0, 0, 1, 0, 0, 0}), false},
    };
    for (const Case& c : cases) {
        threadSrand(5);
        std::unique_ptr<Generator> set = setWith(c.options);
        int notArithmetic = 0;
        for (const auto& question : questions(*set, 150)) {
            const bool answered = answerText(*question) == QLatin1String("Not arithmetic");
            notArithmetic += answered ? 1 : 0;
            if (answered) {
                // The first wrong choices include the sequence through the first two terms.
                EXPECT_EQ(question->numChoicesAvailable(), 5);
            }
        }
        if (c.expectNotArithmetic) {
            // Of 150 questions, 6 to 49 may be non-arithmetic: enough to show that they occur,
            // while most stay arithmetic.
            EXPECT_GT(notArithmetic, 5);
            EXPECT_LT(notArithmetic, 50);
        } else {
            EXPECT_EQ(notArithmetic, 0);
        }
    }
}

TEST(ArithmeticSequencesGeneratorTest, SpacingFollowsTheLinesOfTheAnswer)
{
    struct Case
    {
        Values options;
        int spacing;
    };
    // Free response spacing grows with the parts asked, while multiple choice needs 400 for the
    // same parts that take 2000 in the second row.
    const std::vector<Case> cases = {
        {values(0, 0, {1, 0, 0, 0, 0, 0, 0, 0}), 500},
        {values(0, 0, {0, 1, 0, 0, 1, 0, 0, 1}), 2000},
        {values(1, 0, {0, 1, 0, 0, 1, 0, 0, 1}), 400},
        {values(0, 6, {0, 0, 1, 1, 1, 1, 1, 1}), 3500},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = setWith(c.options);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->spaceAfter(), c.spacing);
        EXPECT_EQ(set->spaceTrailing(), c.spacing);
    }
}

TEST(ArithmeticSequencesGeneratorTest, SamplesOfOptionsNotTakenLeaveTheSetSpacing)
{
    std::unique_ptr<Generator> set = setWith(values(0, 0, {0, 1, 0, 0, 1, 0, 0, 0}));
    ASSERT_NE(set->generateQuestion(), nullptr);
    ASSERT_EQ(set->spaceTrailing(), 1000);
    // The panel previews multiple choice; the user then cancels.
    set->options()->m_bMultipleChoice = 1;
    // The sample follows the edited options at once, but the set keeps 1000 because pullOptions
    // has not been called.
    std::unique_ptr<MExpQuestion> sample = set->generateQuestion();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->spaceAfter(), 400);
    EXPECT_EQ(set->spaceTrailing(), 1000);
    // Taken, the options set the set's spacing.
    set->pullOptions();
    ASSERT_NE(set->generateQuestion(), nullptr);
    EXPECT_EQ(set->spaceTrailing(), 400);
}

TEST(ArithmeticSequencesGeneratorTest, AnswerFormatSetsTheQuestionTypeOption)
{
    std::unique_ptr<Generator> set = setWith(values(0, 0, {1, 1, 0, 0, 0, 0, 0, 0}));
    struct Case
    {
        int format;
        bool accepted;
        int multipleChoice;
    };
    // The rows share one set and depend on their order. Format 10 is refused after multiple
    // choice, so the option must still be 1; format 7 is refused after free response, so it must
    // still be 0.
    for (const Case& c : {Case{MQuestion::kMultipleChoice, true, 1}, Case{10, false, 1},
                          Case{MQuestion::kFreeResponse, true, 0}, Case{7, false, 0}}) {
        EXPECT_EQ(set->setAnswerFormat(c.format), c.accepted) << c.format;
        EXPECT_EQ(set->optionValues()[0], c.multipleChoice);
        EXPECT_EQ(set->options()->m_bMultipleChoice, c.multipleChoice);
    }
}

TEST(ArithmeticSequencesGeneratorTest, ARandomTermKeepsAwayFromTheGivenTerms)
{
    threadSrand(3);
    std::unique_ptr<Generator> set = setWith(values(0, 3, {0, 0, 0, 0, 0, 1, 0, 0}));
    // Given terms are followed by an equals sign and the asked one by a closing bracket, so this
    // pattern does not pick up the asked term.
    const QRegularExpression given(QStringLiteral("a_(\\d+) ="));
    const QRegularExpression asked(QStringLiteral("Find \\[a_(\\d+)\\]"));
    for (const auto& question : questions(*set, 100)) {
        const QString prompt = question->prompt().typedText().toQString();
        std::vector<int> indexes;
        for (auto it = given.globalMatch(prompt); it.hasNext();)
            indexes.push_back(it.next().captured(1).toInt());
        const QRegularExpressionMatch find = asked.match(prompt);
        ASSERT_TRUE(find.hasMatch()) << prompt.toStdString();
        // Without this check an empty list would skip the distance loop and pass unnoticed.
        ASSERT_EQ(indexes.size(), 2u) << prompt.toStdString();
        const int k = find.captured(1).toInt();
        EXPECT_GE(k, 20);
        EXPECT_LE(k, 40);
        // A given term a_25, for instance, rules out 23 to 27, leaving 20 to 22 and 28 to 40 as
        // far as that term is concerned.
        for (int index : indexes)
            EXPECT_GE(std::abs(k - index), 3) << prompt.toStdString();
    }
}

} // namespace
