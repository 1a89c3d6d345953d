/*
 * Exercises the generator that asks for logarithms to be expanded or condensed, along with its
 * separately registered condensing class. buildExpressions(false) draws an answer's form, base and
 * values, and buildExpressions(true) then draws a wrong choice's form over the same base and
 * values, so the two calls depend on their order. The tests read those parts back from the set or
 * take whole questions from generateQuestion(). Others cover saved records, options out of range,
 * exhausted searches, a document round trip and the recognition of repeated problems.
 */
#include "catalog/EditionRegistrations.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "math/display/MMathList.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MLogPropertiesZPCGenerator.h"
#include "questiontypes/explog/MLogPropertiesZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace logpropertiesgeneratortest {

using Generator = MLogPropertiesZPCGenerator;
using Panel = MLogPropertiesZPCOptions;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, level, base, kind of values, mode.
constexpr Values kDefaults = {0, 2, 3, 2, 0};

// The options are set before they are pushed. EXPECT_TRUE reports a refused array without ending
// the test, so tests of bad values start from a valid set and change the panel's members
// afterwards.
std::unique_ptr<Generator> logPropertiesSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Replaces the settings at the end of a default generator's record with a chosen schema and five
// options. The values are written unchecked, which lets the loading test produce a record that no
// set would save.
QByteArray logPropertiesRecord(const Values& options, int schema = 1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

QString logPropertiesTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

std::string logPropertiesTyped(MExpression e)
{
    CString out;
    return e.typedText(out).toQString().toStdString();
}

// Makes a set from its registered class name, the way a class known only by name has to be made.
// An unknown name and a class that is no Generator both give null.
std::unique_ptr<Generator> createLogPropertiesSet(const char* className)
{
    const CRuntimeClass* record = findRuntimeClass(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* made = dynamic_cast<Generator*>(object.get());
    // Ownership moves only when the cast succeeded. Otherwise the first pointer still holds the
    // object and destroys it on return, and the result is null.
    if (made)
        object.release();
    return std::unique_ptr<Generator>(made);
}

// A value that is no integer is reported as a failure and read as 0, so the caller carries on with
// that.
int integerOf(const MExpression& e)
{
    int value = 0;
    EXPECT_TRUE(e.toInt(value));
    return value;
}

TEST(LogPropertiesGeneratorTest, ANewSetExpandsLogarithmsOfLevelTwoOfAnyBaseAndEitherValues)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.options()->m_nMode, 0);
    EXPECT_EQ(set.options()->m_nNumParts, 2);
}

TEST(LogPropertiesGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    const Values valid = {1, 3, 1, 0, 1};
    {
        Generator loaded;
        QByteArray bytes = logPropertiesRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        // Loading alone must bring the panel's members up to date: pushOptions() is not called
        // here.
        EXPECT_EQ(loaded.options()->m_nNumParts, 3);
        EXPECT_EQ(loaded.options()->m_nMode, 1);
    }
    // Each row is one value away from the defaults {0, 2, 3, 2, 0}. Levels run from 0 to 3, bases
    // from 0 to 3, kinds of values from 0 to 2, and the mode and the question type are 0 or 1.
    const std::vector<Values> refused = {
        {0, 4, 3, 2, 0},  // level past the forms table
        {0, -1, 3, 2, 0}, // level before it
        {0, 2, 4, 2, 0},  // base past "Any base"
        {0, 2, -1, 2, 0}, // base before "10"
        {0, 2, 3, 3, 0},  // kind of values past "Either"
        {0, 2, 3, 2, 2},  // mode past condensing
        {2, 2, 3, 2, 0},  // question type
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = logPropertiesRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1] << " " << options[2];
        EXPECT_EQ(loaded.optionValues(), kDefaults);
    }
    Generator future;
    QByteArray bytes = logPropertiesRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

TEST(LogPropertiesGeneratorTest, OnlyTheTwoAnswerFormatsAreTakenWithTheirSpacing)
{
    // The refused format comes first, to show that it changes nothing. The trailing space then
    // follows the format in both directions, 100 for multiple choice and 900 for free response.
    Generator set;
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues()[0], 0);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.options()->m_bMultipleChoice, 1);
    EXPECT_EQ(set.spaceTrailing(), 100);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.optionValues()[0], 0);
    EXPECT_EQ(set.spaceTrailing(), 900);
}

TEST(LogPropertiesGeneratorTest, FormCountsByLevel)
{
    // The columns are the level, the number of forms for answers and the number for wrong choices.
    // Only level 0 has more forms for wrong choices, and a level outside the table gives 0 for
    // both.
    const std::vector<std::tuple<int, int, int>> table = {{0, 4, 9}, {1, 7, 7}, {2, 10, 10},
                                                          {3, 20, 20}, {4, 0, 0}, {-1, 0, 0}};
    for (const auto& [level, answers, wrong] : table) {
        EXPECT_EQ(Generator::formCount(level, false), answers) << level;
        EXPECT_EQ(Generator::formCount(level, true), wrong) << level;
    }
}

TEST(LogPropertiesGeneratorTest, LevelZeroAnswersUseTheFirstFourFormsAndWrongChoicesAllNine)
{
    std::unique_ptr<Generator> set = logPropertiesSet({1, 0, 3, 1, 0});
    std::set<int> answerForms;
    std::set<int> wrongForms;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set->buildExpressions(false));
        answerForms.insert(set->form());
        // The base and the values are copied before the second build, because that build works on
        // the same set and must be shown to have left them alone.
        const MExpression base = set->base();
        const std::array<MExpression, 4> values = set->values();
        ASSERT_TRUE(set->buildExpressions(true));
        wrongForms.insert(set->form());
        // A wrong choice keeps the base and the values of the answer.
        EXPECT_TRUE(set->base() == base);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_TRUE(set->values()[i] == values[i]);
    }
    // The sets must match exactly, in both directions: no form outside the range turns up, and 300
    // seeds are enough for each allowed form to be drawn. Answers stay within 1 to 4 while wrong
    // choices reach 9.
    EXPECT_EQ(answerForms, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(wrongForms, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(LogPropertiesGeneratorTest, NumericValuesArePairwiseCoprimeNoSquaresAndNeverTheBase)
{
    // Base 10 is the fixed case. Option 3 draws the base as well, so there the values have to
    // avoid a base that changes from seed to seed.
    for (int base : {0, 3}) {
        std::unique_ptr<Generator> set = logPropertiesSet({0, 3, base, 0, 0});
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set->buildExpressions(false));
            std::array<int, 4> v{};
            for (size_t i = 0; i < v.size(); ++i) {
                v[i] = integerOf(set->values()[i]);
                seen.insert(v[i]);
                EXPECT_FALSE(set->values()[i] == set->base()) << seed;
                // The pool holds numbers with common factors, but one draw does not combine them.
                // A draw with 6 rules out 2, 3, 8, 10 and 12, which leaves 5, 7 and 11 for the
                // other three places. The squares 4 and 9 are missing from the pool altogether.
                for (size_t j = 0; j < i; ++j)
                    EXPECT_EQ(gcd(v[i], v[j]), 1) << seed;
            }
        }
        // Base 10 keeps 10 out of the values; other bases let it in.
        const std::set<int> expected = base == 0 ? std::set<int>{2, 3, 5, 6, 7, 8, 11, 12}
                                                 : std::set<int>{2, 3, 5, 6, 7, 8, 10, 11, 12};
        EXPECT_EQ(seen, expected) << base;
    }
}

TEST(LogPropertiesGeneratorTest, BasesFollowTheOption)
{
    struct Case
    {
        int option;
        std::set<QString> bases;
    };
    const std::vector<Case> cases = {
        {0, {QStringLiteral("10")}},
        {1, {QStringLiteral("e")}},
        {2, {QStringLiteral("10"), QStringLiteral("e")}},
        {3,
         {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
          QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("e")}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = logPropertiesSet({0, 1, c.option, 1, 0});
        std::set<QString> seen;
        // The found bases must equal the listed ones, so the number of seeds has to be large
        // enough for each of the ten bases of option 3 to come up. The bases 4 and 9 are allowed,
        // although the numeric values leave squares out.
        for (uint32_t seed = 1; seed <= 600; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set->buildExpressions(false));
            seen.insert(QString::fromStdString(logPropertiesTyped(set->base())));
        }
        EXPECT_EQ(seen, c.bases) << c.option;
    }
}

TEST(LogPropertiesGeneratorTest, CondensedAnswersHaveNoAbsoluteValueNorIntegerRootAndPromptsNoPlainNumber)
{
    for (int valueType : {0, 1, 2}) {
        for (int level = 0; level < 4; ++level) {
            std::unique_ptr<Generator> set = logPropertiesSet({0, level, 3, valueType, 1});
            for (uint32_t seed = 1; seed <= 150; ++seed) {
                threadSrand(seed);
                ASSERT_TRUE(set->buildExpressions(false));
                // The answer is only looked at, so a reference will do. The prompt is copied
                // below, because simplify() changes the expression it is called on.
                const MExpression& answer = set->condensedAnswer();
                EXPECT_FALSE(answer.hasNodeOfKind(ExpressionAbs)) << seed;
                MExpression root;
                // A root that simplifies to an integer, such as the cube root of 8, would leave an
                // unfinished answer. The check applies only when a root is present.
                if (answer.findKind(ExpressionRoot, root, false)) {
                    root.simplify(600);
                    EXPECT_FALSE(root.isInteger()) << seed;
                }
                MExpression prompt = set->expanded();
                prompt.simplify(600);
                // A sum with a bare number among its terms gives part of the condensing away:
                // log_2(8x) expands to 3 + log_2(x), where the 3 no longer looks like a logarithm.
                EXPECT_FALSE(prompt.kind() == ExpressionSum && prompt.hasChildOfKind(ExpressionTerm))
                    << seed << " " << logPropertiesTyped(prompt);
                // Nor a shown prompt that is no logarithm at all (base 4 and
                // 2^5 expand to 5/2), nor a term of it without one.
                MExpression shown = set->expanded();
                // A fresh copy is simplified here with a different argument, because this check
                // concerns the prompt as it is shown and not the form examined above.
                shown.simplify(603);
                EXPECT_TRUE(shown.hasNodeOfKind(ExpressionLog)) << seed;
                if (shown.kind() == ExpressionSum) {
                    for (const MExpression* term : shown.childArray())
                        EXPECT_TRUE(term->hasNodeOfKind(ExpressionLog)) << seed << " " << logPropertiesTyped(shown);
                }
            }
        }
    }
}

TEST(LogPropertiesGeneratorTest, ExpandingAsksNoneOfTheCondensingChecks)
{
    // Base 2 and the value 8 expand to a plain 3 among the logarithms; an
    // expanding set keeps such a problem.
    std::unique_ptr<Generator> set = logPropertiesSet({0, 2, 3, 0, 0});
    int plainNumbers = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set->buildExpressions(false));
        MExpression expanded = set->expanded();
        expanded.simplify(600);
        // This is the same condition the condensing test forbids, here counted as 0 or 1 per draw.
        // At least one hit in 600 seeds shows that expanding sets do not filter such problems out.
        plainNumbers += expanded.kind() == ExpressionSum && expanded.hasChildOfKind(ExpressionTerm);
    }
    EXPECT_GT(plainNumbers, 0);
}

TEST(LogPropertiesGeneratorTest, TextsFollowTheModeAndTheKindOfValues)
{
    struct Case
    {
        int mode, valueType;
        const char *label, *directions, *description;
    };
    // Kind 2, either values, adds no adjective to the description, while 0 and 1 add "Numeric" and
    // "Algebraic". The label and the directions depend on the mode alone.
    const std::vector<Case> cases = {
        {0, 0, "Expand: ", "Expand each logarithm.", "Expanding Numeric Logarithms"},
        {0, 1, "Expand: ", "Expand each logarithm.", "Expanding Algebraic Logarithms"},
        {0, 2, "Expand: ", "Expand each logarithm.", "Expanding Logarithms"},
        {1, 0, "Condense: ", "Condense each expression to a single logarithm.", "Condensing Numeric Logarithms"},
        {1, 1, "Condense: ", "Condense each expression to a single logarithm.", "Condensing Algebraic Logarithms"},
        {1, 2, "Condense: ", "Condense each expression to a single logarithm.", "Condensing Logarithms"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = logPropertiesSet({0, 1, 3, c.valueType, c.mode});
        threadSrand(5);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numberSuffix().toQString(), QLatin1String(c.label));
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
    }
}

TEST(LogPropertiesGeneratorTest, PromptsAndAnswersFollowTheMode)
{
    for (int mode : {0, 1}) {
        std::unique_ptr<Generator> set = logPropertiesSet({0, 2, 0, 1, mode});
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString prompt = logPropertiesTyped(question->prompt());
            const QString answer = logPropertiesTyped(*question->choice(question->correctIndex()));
            // The mode decides which side holds the single logarithm: expanding starts from it and
            // condensing ends with it. Swapping the names here lets the same two checks serve both
            // modes, exactly one "log(" on one side and at least two on the other.
            const QString single = mode == 0 ? prompt : answer;
            const QString several = mode == 0 ? answer : prompt;
            EXPECT_EQ(single.count(QLatin1String("log(")), 1) << single.toStdString();
            EXPECT_GE(several.count(QLatin1String("log(")), 2) << several.toStdString();
        }
    }
}

TEST(LogPropertiesGeneratorTest, MultipleChoiceHasFiveChoicesOfDifferentValueHashes)
{
    for (int level = 0; level < 4; ++level) {
        for (int mode : {0, 1}) {
            std::unique_ptr<Generator> set = logPropertiesSet({1, level, 3, 2, mode});
            for (uint32_t seed = 1; seed <= 20; ++seed) {
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr);
                EXPECT_EQ(question->answerFormat(), MQuestion::kMultipleChoice);
                EXPECT_EQ(question->spaceAfter(), 100);
                // A set drops equal texts, so its size reaches kChoiceCount only if all the
                // choices read differently. The correct answer is among them.
                std::set<QString> shown;
                for (int c = 0; c < Generator::kChoiceCount; ++c)
                    shown.insert(logPropertiesTyped(*question->choice(c)));
                EXPECT_EQ(shown.size(), size_t(Generator::kChoiceCount)) << level << " " << mode << " " << seed;
            }
        }
    }
    std::unique_ptr<Generator> free = logPropertiesSet({0, 1, 3, 2, 0});
    threadSrand(2);
    std::unique_ptr<MExpQuestion> question = free->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->answerFormat(), MQuestion::kFreeResponse);
    EXPECT_EQ(question->spaceAfter(), 900);
    EXPECT_EQ(free->spaceTrailing(), 900);
}

TEST(LogPropertiesGeneratorTest, LiveOptionsOutOfRangeBuildNoQuestion)
{
    struct Case
    {
        int level, base, valueType, mode;
    };
    // Each row puts one value out of range and keeps the other three valid, so every option is
    // shown to be checked by itself.
    for (const Case& c : std::vector<Case>{{4, 3, 2, 0}, {-1, 3, 2, 0}, {2, 4, 2, 0}, {2, -3, 2, 0}, {2, 3, 3, 0},
                                            {2, 3, 2, 2}}) {
        std::unique_ptr<Generator> set = logPropertiesSet({1, 2, 3, 2, 0});
        // The set starts out valid and its panel's members are changed afterwards, without another
        // push. Building must look at these live values and refuse them before using them.
        set->options()->m_nNumParts = c.level;
        set->options()->m_nBase = c.base;
        set->options()->m_nValueType = c.valueType;
        set->options()->m_nMode = c.mode;
        threadSrand(3);
        EXPECT_FALSE(set->buildExpressions(false)) << c.level << " " << c.base;
        EXPECT_EQ(set->generateQuestion(), nullptr) << c.level << " " << c.base;
    }
}

TEST(LogPropertiesGeneratorTest, ExhaustedDrawsFailTheQuestion)
{
    {
        // No wrong choice is ever placed: in either format, since the
        // builder fills all four.
        for (int multipleChoice : {0, 1}) {
            std::unique_ptr<Generator> set = logPropertiesSet({multipleChoice, 2, 3, 2, 0});
            set->setMaxChoiceOffersForTesting(0);
            threadSrand(3);
            EXPECT_EQ(set->generateQuestion(), nullptr);
        }
    }
    {
        // No condensed answer is ever taken; expanding does not need one.
        std::unique_ptr<Generator> condense = logPropertiesSet({0, 2, 3, 2, 1});
        // A limit of zero rounds ends the search at once, so the failure is reached without a
        // special seed. The expanding set below has the same limit and still succeeds, which shows
        // that the limit belongs to condensing.
        condense->setMaxCondenseRoundsForTesting(0);
        threadSrand(3);
        EXPECT_EQ(condense->generateQuestion(), nullptr);
        std::unique_ptr<Generator> expand = logPropertiesSet({0, 2, 3, 2, 0});
        expand->setMaxCondenseRoundsForTesting(0);
        threadSrand(3);
        EXPECT_NE(expand->generateQuestion(), nullptr);
    }
}

TEST(LogPropertiesGeneratorTest, TheCondensingVariantIsItsOwnClassWithTheBaseRecord)
{
    // The class is looked up by name in the runtime registry, so this also depends on its
    // registration having run.
    const CRuntimeClass* record = findRuntimeClass(CString("MCondenseLogsZPCGenerator"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), CString("MLogPropertiesZPCGenerator"));
    std::unique_ptr<Generator> made = createLogPropertiesSet("MCondenseLogsZPCGenerator");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->runtimeClass(), record);
    // The variant differs from the defaults in its last value alone, the mode, which is 1 for
    // condensing.
    EXPECT_EQ(made->optionValues(), (Values{0, 2, 3, 2, 1}));
    // The record is the base's with condensing.
    std::unique_ptr<Generator> base = logPropertiesSet({0, 2, 3, 2, 1});
    // Equal bytes from two different classes mean that this record does not tell them apart. The
    // class therefore has to be kept by the document, which the round trip below checks.
    EXPECT_EQ(serializedBytes(*made), serializedBytes(*base));
    // The panel opens on condensing.
    made->pushOptions();
    // The buttons show the fields only after updateData(false), so it has to come before they are
    // read.
    made->options()->updateData(false);
    EXPECT_TRUE(made->options()->findChild<QRadioButton*>(QStringLiteral("IDC_CONDENSE"))->isChecked());
    EXPECT_FALSE(made->options()->findChild<QRadioButton*>(QStringLiteral("IDC_EXPAND"))->isChecked());
    threadSrand(4);
    std::unique_ptr<MExpQuestion> first = made->generateQuestion();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->numberSuffix().toQString(), QStringLiteral("Condense: "));

    // A document round trip: the variant comes back as itself with its
    // saved options, not the preset's.
    ASSERT_TRUE(made->setOptionValues({1, 3, 1, 0, 0}));
    made->pushOptions();
    // Ten attempts are allowed for three questions, because an attempt need not add one. The
    // assertion after the loop stops the test if the set is still short.
    for (int attempt = 0; attempt < 10 && made->questionCount() < 3; ++attempt) {
        std::unique_ptr<MExpQuestion> question = made->makeQuestion();
        made->addQuestion(question);
    }
    ASSERT_EQ(made->questionCount(), 3);
    // The bytes have to be taken now: the next steps move the set into the document, and the
    // pointer is empty from then on.
    const QByteArray stored = made->toByteArray();
    MDocument document;
    document.appendSet(std::move(made));
    QByteArray image;
    ASSERT_TRUE(document.saveToBytes(image));
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(image));
    ASSERT_EQ(reopened.setCount(), 1);
    auto* back = dynamic_cast<Generator*>(reopened.setAt(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->runtimeClass(), record);
    EXPECT_EQ(back->toByteArray(), stored);
    EXPECT_EQ(back->optionValues(), (Values{1, 3, 1, 0, 0}));
    // The loaded options reach the controls without pushOptions(), so loading must have updated
    // the panel's fields itself.
    back->options()->updateData(false);
    EXPECT_TRUE(back->options()->findChild<QRadioButton*>(QStringLiteral("IDC_EXPAND"))->isChecked());
    EXPECT_TRUE(back->options()->findChild<QRadioButton*>(QStringLiteral("IDC_1_BASEE2"))->isChecked());
}

TEST(LogPropertiesGeneratorTest, ProblemsOfOtherLettersAreNoRepeats)
{
    // log(x/y) and log(a/b): their hashes agree, as every plain letter
    // hashes alike; the set must hold more than the nine problems of the
    // simplest level that the hashes alone tell apart.
    ASSERT_EQ(MExpression("x").hashValue(), MExpression("a").hashValue());
    std::unique_ptr<Generator> set = logPropertiesSet({0, 0, 0, 1, 0});
    threadSrand(11);
    // The seed is set once, outside the loop, so the attempts run on through one random sequence
    // instead of drawing the same problem again. Fifteen is beyond the nine that hashes could
    // separate, and the limit of 400 keeps the loop finite if additions stop.
    for (int attempt = 0; attempt < 400 && set->questionCount() < 15; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (question)
            set->addQuestion(question);
    }
    EXPECT_EQ(set->questionCount(), 15);
}

TEST(LogPropertiesGeneratorTest, EqualProblemsHaveEqualSignatures)
{
    std::unique_ptr<Generator> set = logPropertiesSet({0, 0, 0, 1, 0});
    threadSrand(9);
    std::unique_ptr<MExpQuestion> first = set->generateQuestion();
    // Seeding again with the same number makes the second draw repeat the first. Without it, the
    // second question would continue the sequence and could be a different problem.
    threadSrand(9);
    std::unique_ptr<MExpQuestion> second = set->generateQuestion();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->signature(), second->signature());
    // The first element of a signature is the generator's type code, so questions from generators
    // with different codes cannot share a signature.
    EXPECT_EQ(first->signature()[0], Generator::kTypeCode);
}

} // namespace logpropertiesgeneratortest
