/*
 * Checks one sequence question type from its saved options to its finished questions. The question
 * tests set option values, push them to the options panel, generate under a run of seeds, and
 * compare the question's choice texts with the sequence the set still holds. That state belongs to
 * the latest generated question, so it is read before the next one is drawn. The panel tests work
 * on a panel alone, writing fields to controls, switching controls and reading the fields back.
 * The last test covers the shared text fitting that keeps descriptions within a byte limit.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MPreferences.h"
#include "model/OvForm.h"
#include "questiontypes/sequences/MGeneralSequencesZPCGenerator.h"
#include "questiontypes/sequences/MGeneralSequencesZPCOptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "support/ArchiveTestSupport.h"
#include "SequenceTestSupport.h"
#include "questiontypes/SetDescriptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

// A namespace of its own: the suite's sources compile as one batch.
namespace generalsequencestest {

using namespace sequencetest;
using GeneralSet = MGeneralSequencesZPCGenerator;
using GeneralPanel = MGeneralSequencesZPCOptions;
using GeneralOptions = std::array<int, GeneralSet::kOptionCount>;

// Saved order: multiple choice, given, recursive form, kind.
std::unique_ptr<GeneralSet> generalSetWith(const GeneralOptions& options)
{
    // The values go in the saved order, so {1, 0, 1, 5} is multiple choice, first prompt, second
    // recursive form, kind 5. Generation follows the panel's fields, as the tests that write to
    // options() show, so the values have to be pushed there before a question is drawn.
    auto set = std::make_unique<GeneralSet>();
    // EXPECT, because a fatal ASSERT returns without a value and does not compile in a function
    // that returns one.
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

QString typed(const MMathList* list)
{
    // A missing list reads as an empty string, so a null choice shows up as a failed comparison
    // and not as a crash.
    return list ? list->typedText().toQString() : QString();
}

QString answerOf(const MExpQuestion& question)
{
    // The correct choice is found through its index because its position among the choices is not
    // fixed here.
    return typed(question.choice(question.correctIndex()));
}

std::set<QString> choicesOf(const MExpQuestion& question)
{
    // Equal texts collapse into one entry, so comparing the size of this set with the number of
    // choices also proves that the choices differ. It walks the available choices, which can be
    // more than the number shown.
    std::set<QString> out;
    for (int i = 0; i < question.numChoicesAvailable(); ++i)
        out.insert(typed(question.choice(i)));
    return out;
}

// Every combination the panel offers: (given, kind).
std::vector<std::pair<int, int>> offeredCombinations()
{
    std::vector<std::pair<int, int>> out;
    for (int given = 0; given < GeneralPanel::kGivenCount; ++given) {
        for (int kind = 0; kind < GeneralPanel::kKindCount; ++kind) {
            // The panel's own rule decides, so the tests built on this list follow a change of the
            // rule without being edited.
            if (GeneralPanel::kindOffered(given, kind))
                out.emplace_back(given, kind);
        }
    }
    return out;
}

TEST(GeneralSequencesTest, ANewSetSavesItsDefaultsAndLoadingRefusesWhatAsksNothing)
{
    // A set nobody has touched must write the same bytes as the list below. The last four integers
    // are the options in saved order: free response, first prompt, first recursive form, kind 2
    // (the next three terms).
    GeneralSet set;
    const QByteArray expected = storeToBytes([](CArchive& ar) {
        for (int value : {1, 0, 0, 0, 2})
            ar.writeInt(value);
    });
    EXPECT_EQ(set.settingsFingerprint(), expected);

    const QByteArray record = serializedBytes(set);
    // The first six rows each put one value outside its range. The rest are in range one by one
    // but clash as a pair: {0, 1, 0, 4} gives the explicit formula and asks for it, and {0, 1, 0,
    // 2} asks to extend terms that the prompt does not show.
    const GeneralOptions refused[] = {
        {2, 0, 0, 2},  {-1, 0, 0, 2}, {0, 3, 0, 2}, {0, 0, 2, 2}, {0, 0, 0, 7}, {0, 0, 0, -1},
        // A kind whose answer the prompt shows, or that needs the terms.
        {0, 0, 0, 1},  {0, 1, 0, 4},  {0, 2, 0, 5}, {0, 1, 0, 2}, {0, 2, 1, 4},
    };
    for (const GeneralOptions& values : refused) {
        SCOPED_TRACE(testing::Message() << values[0] << values[1] << values[2] << values[3]);
        // Each case starts again from a good record, so just the options differ from what a set
        // would save.
        QByteArray bytes = record;
        const QByteArray ints = storeToBytes([&](CArchive& ar) {
            for (int value : values)
                ar.writeInt(value);
        });
        // The options are the last integers of the record, so overwriting that many bytes at the
        // end swaps them and leaves the fields before them and the total length as they were.
        bytes.replace(bytes.size() - ints.size(), ints.size(), ints);
        GeneralSet target;
        // Starts from values that differ from the defaults in all four places. If a refused load
        // reset the set or stored part of the record, the comparison after the throw would show
        // it.
        ASSERT_TRUE(target.setOptionValues({1, 2, 1, 3}));
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange);
        // Loading has to check the values before it assigns them: after the exception the set
        // still holds what it had.
        EXPECT_EQ(target.optionValues(), (GeneralOptions{1, 2, 1, 3}));
    }
    // Every combination the panel offers loads.
    for (const auto& [given, kind] : offeredCombinations())
        EXPECT_TRUE(GeneralSet::optionsAreValid({0, given, 1, kind})) << given << " " << kind;
}

class GeneralSequencesPanelTest : public ::testing::Test
{
protected:
    // The fixture is built anew for each test, so no test sees fields or checked buttons left by
    // another.
    GeneralPanel panel;

    OvWidget* control(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    std::set<std::string> disabledKinds()
    {
        // Returned as a set of names so that one comparison catches both a kind wrongly disabled
        // and a kind wrongly left enabled.
        std::set<std::string> out;
        for (const char* name : GeneralPanel::kindControlNames()) {
            if (!control(name)->isEnabled())
                out.insert(name);
        }
        return out;
    }
};

TEST_F(GeneralSequencesPanelTest, ANewPanelShowsTheDefaultsWithTheFirstFourTermsOutOfReach)
{
    // updateData(false) carries the fields to the controls and updateControlStates then enables or
    // disables them, so the order matters: the states depend on the prompt that is checked.
    panel.updateData(false);
    panel.updateControlStates();
    for (const char* name : {"freeResponse", "IDC_FIRST", "IDC_FORMULAN", "IDC_NEXT3"})
        EXPECT_TRUE(control(name)->isChecked()) << name;
    EXPECT_EQ(disabledKinds(), (std::set<std::string>{"IDC_FIRSTFOUR"}));
}

TEST_F(GeneralSequencesPanelTest, ThePromptChosenMovesTheKindOffWhatItCannotAsk)
{
    // A row starts at (given, kind), switches the prompt to newGiven and names the kind that must
    // be selected afterwards. In the first row the next three terms cannot be asked once a formula
    // is given, so the kind moves to the 10th term; in the fourth the sequence type can still be
    // asked, so it stays.
    struct Case
    {
        int given, kind, newGiven, expectedKind;
        std::set<std::string> disabled;
    };
    const std::set<std::string> formulaKinds = {"IDC_NEXT3", "IDC_EXPLICIT", "IDC_RECURSIVE"};
    const Case cases[] = {
        {0, GeneralPanel::NextThreeTerms, 1, GeneralPanel::TenthTerm, formulaKinds},
        {0, GeneralPanel::WriteExplicit, 2, GeneralPanel::TenthTerm, formulaKinds},
        {0, GeneralPanel::WriteRecursive, 1, GeneralPanel::TenthTerm, formulaKinds},
        {0, GeneralPanel::SequenceType, 2, GeneralPanel::SequenceType, formulaKinds},
        {1, GeneralPanel::FirstFourTerms, 2, GeneralPanel::FirstFourTerms, formulaKinds},
        {1, GeneralPanel::FirstFourTerms, 0, GeneralPanel::NextThreeTerms, {"IDC_FIRSTFOUR"}},
        {2, GeneralPanel::Convergence, 0, GeneralPanel::Convergence, {"IDC_FIRSTFOUR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given << " " << c.kind << " -> " << c.newGiven);
        // The starting state is set through the fields, and the prompt is then changed through its
        // button as a user would do it. The fields are not touched again, so the new values found
        // in them below must have come from updateControlStates.
        panel.m_nGiven = c.given;
        panel.m_nKind = c.kind;
        panel.updateData(false);
        control(GeneralPanel::kindControlNames()[size_t(c.kind)])->setChecked(true);
        // The names stand in the order of the prompt values, so newGiven picks the button
        // directly.
        control(std::array{"IDC_FIRST", "IDC_GIVENEXPLICIT", "IDC_GIVENRECURSIVE"}[size_t(c.newGiven)])
            ->setChecked(true);
        panel.updateControlStates();
        EXPECT_EQ(panel.m_nGiven, c.newGiven);
        EXPECT_EQ(panel.m_nKind, c.expectedKind);
        // Field and button must agree; moving the field alone would leave the panel showing a kind
        // that is not the one asked.
        EXPECT_TRUE(control(GeneralPanel::kindControlNames()[size_t(c.expectedKind)])->isChecked());
        EXPECT_EQ(disabledKinds(), c.disabled);
        // The choice of recursive form stays open whatever the prompt and kind are.
        EXPECT_TRUE(control("IDC_FORMULAN")->isEnabled());
        EXPECT_TRUE(control("IDC_FORMULAn1")->isEnabled());
    }
}

TEST_F(GeneralSequencesPanelTest, PresetsSetThePromptAndKindOnly)
{
    struct Case
    {
        void (GeneralPanel::*preset)();
        int given, kind;
    };
    const Case cases[] = {
        {&GeneralPanel::setEasyOptions, GeneralPanel::FirstFiveTerms, GeneralPanel::NextThreeTerms},
        {&GeneralPanel::setMediumOptions, GeneralPanel::ExplicitFormula, GeneralPanel::FirstFourTerms},
        {&GeneralPanel::setHardOptions, GeneralPanel::FirstFiveTerms, GeneralPanel::WriteRecursive},
    };
    for (const Case& c : cases) {
        // All four fields start away from what a preset could leave by accident. The medium
        // preset, for example, must turn {1, 2, 1, 6} into {1, 1, 1, 1}: prompt and kind change,
        // format and recursive form stay.
        panel.m_bMultipleChoice = 1;
        panel.m_nRecursiveForm = 1;
        panel.m_nGiven = 2;
        panel.m_nKind = GeneralPanel::Convergence;
        (panel.*c.preset)();
        EXPECT_EQ((std::array{panel.m_bMultipleChoice, panel.m_nGiven, panel.m_nRecursiveForm, panel.m_nKind}),
                  (std::array{1, c.given, 1, c.kind}));
        // A preset has to land on a combination that loading accepts, or a set saved after using
        // it could not be reopened.
        EXPECT_TRUE(GeneralSet::optionsAreValid({0, c.given, 0, c.kind}));
    }
}

TEST(GeneralSequencesTest, TypeAndConvergenceQuestionsOfferTheirWordsAndAnswerTruly)
{
    MPreferences& preferences = livePreferencesForTesting();
    // These preferences outlive the test, so the number of choices is kept here and put back at
    // the end. A fatal assertion inside the lambda returns from that call alone and does not skip
    // the restore.
    const int keptChoices = preferences.numChoices;
    for (int given = 0; given < GeneralPanel::kGivenCount; ++given) {
        // One count above and one below the three words: with 5 a type question shows min(3, 5) =
        // 3 choices, with 2 it shows 2, while 3 stay available in both cases.
        for (int numChoices : {5, 2}) {
            preferences.numChoices = numChoices;
            std::unique_ptr<GeneralSet> types = generalSetWith({1, given, 0, GeneralPanel::SequenceType});
            std::unique_ptr<GeneralSet> limits = generalSetWith({1, given, 0, GeneralPanel::Convergence});
            // Tallies the drawn types, starting at zero. With 60 seeds an even draw gives about 20
            // of each, so the bound of more than 8 leaves room for chance but catches a type that
            // is hardly drawn.
            std::array<int, 3> seen{};
            forSeeds(60, [&](int seed) {
                SCOPED_TRACE(testing::Message() << "given " << given << " seed " << seed);
                std::unique_ptr<MExpQuestion> type = types->generateQuestion();
                ASSERT_NE(type, nullptr);
                // The type's number indexes both the tally and the words below, so the words must
                // stay in the order arithmetic, geometric, neither.
                const int drawn = types->sequenceType();
                ++seen[size_t(drawn)];
                const std::array<QString, 3> words = {"Arithmetic", "Geometric", "Neither"};
                EXPECT_EQ(answerOf(*type), words[size_t(drawn)]);
                EXPECT_EQ(choicesOf(*type), std::set<QString>(words.begin(), words.end()));
                EXPECT_EQ(type->numChoicesAvailable(), 3);
                EXPECT_EQ(type->numChoicesShown(), std::min(3, numChoices));
                EXPECT_EQ(type->signature()[6], GeneralPanel::SequenceType);

                std::unique_ptr<MExpQuestion> limit = limits->generateQuestion();
                ASSERT_NE(limit, nullptr);
                EXPECT_EQ(choicesOf(*limit), (std::set<QString>{"Converges", "Diverges"}));
                EXPECT_EQ(limit->numChoicesShown(), 2);
                // For a sequence of neither type this flag is taken as it is and just compared
                // with the answer; for the two progressions it is first checked against the
                // mathematics.
                bool diverges = limits->diverges() != 0;
                if (limits->sequenceType() == GeneralSet::Arithmetic) {
                    // The terms of a progression with a nonzero common difference grow without
                    // bound, so an arithmetic draw must be marked as diverging.
                    EXPECT_TRUE(diverges);
                } else if (limits->sequenceType() == GeneralSet::Geometric) {
                    const double r = definedValue(limits->geometric().m_ratio);
                    // A ratio strictly between -1 and 1 brings the terms to zero: 1/2 converges,
                    // while 2 and -1 do not, the latter because its terms keep changing sign.
                    EXPECT_EQ(diverges, !(r > -1 && r < 1)) << r;
                }
                EXPECT_EQ(answerOf(*limit), diverges ? QStringLiteral("Diverges") : QStringLiteral("Converges"));
            });
            // Each type about a third of the time.
            for (int count : seen)
                EXPECT_GT(count, 8);
        }
    }
    preferences.numChoices = keptChoices;
}

TEST(GeneralSequencesTest, TermAnswersHoldTheAskedTermsOfTheWorkingSequence)
{
    // Wrong choices change the working sequence in place, so after a
    // question its state is that of the last wrong choice, which the
    // question offers.
    struct Case
    {
        // The row gives the prompt and kind, the range of terms the answer lists, counted from 1,
        // and the text that opens its first bracket.
        int given, kind;
        int first, last; // the terms the answer holds
        const char* opening;
    };
    const Case cases[] = {
        {0, GeneralPanel::NextThreeTerms, 6, 8, "["},
        {1, GeneralPanel::FirstFourTerms, 1, 4, "["},
        {2, GeneralPanel::FirstFourTerms, 1, 4, "["},
        {0, GeneralPanel::TenthTerm, 10, 10, "[a_10 = "},
        {1, GeneralPanel::TenthTerm, 10, 10, "[a_10 = "},
        {2, GeneralPanel::TenthTerm, 10, 10, "[a_10 = "},
    };
    for (const Case& c : cases) {
        // The second recursive form is used where the prompt is a recursive formula, so that form
        // is covered as well.
        std::unique_ptr<GeneralSet> set = generalSetWith({1, c.given, c.given == 2 ? 1 : 0, c.kind});
        forSeeds(40, [&](int seed) {
            SCOPED_TRACE(testing::Message() << "given " << c.given << " kind " << c.kind << " seed " << seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            // Five different texts: a wrong choice equal to the answer or to another wrong choice
            // would make this smaller.
            EXPECT_EQ(choicesOf(*question).size(), 5u);
            QString expected;
            for (int k = c.first; k <= c.last; ++k) {
                if (k > c.first)
                    expected += QStringLiteral(",  ");
                // Terms count from 1 and the array from 0. For the next three terms k runs from 6
                // to 8, reading entries 5 to 7 and giving "[t6],  [t7],  [t8]"; for the 10th term
                // the result is "[a_10 = t10]".
                expected += QLatin1String(k == c.first ? c.opening : "[")
                            + textOf(set->terms()[size_t(k - 1)]).toQString() + QLatin1Char(']');
            }
            // Building the answer again from the current state gives the last wrong choice. It
            // must therefore be among the choices and must differ from the correct one, which was
            // made before the sequence was changed.
            const MMathList working = set->makeAnswer();
            EXPECT_EQ(typed(&working), expected);
            EXPECT_TRUE(choicesOf(*question).count(expected));
            EXPECT_NE(answerOf(*question), expected);
            // A progression's terms are its own.
            for (int k = 1; k <= GeneralSet::kTermCount; ++k) {
                // The stored terms must have been recomputed with the changed progression; terms
                // left from before the change would no longer match its nthTerm.
                const MExpression& term = set->terms()[size_t(k - 1)];
                if (set->sequenceType() == GeneralSet::Arithmetic) {
                    EXPECT_TRUE(near(definedValue(term), definedValue(set->arithmetic().nthTerm(k))));
                } else if (set->sequenceType() == GeneralSet::Geometric) {
                    EXPECT_TRUE(near(definedValue(term), definedValue(set->geometric().nthTerm(k))));
                }
            }
            // The 10th term asked stays readable.
            if (c.kind == GeneralPanel::TenthTerm) {
                const QString answer = answerOf(*question);
                ASSERT_TRUE(answer.startsWith(QLatin1String(c.opening)));
                // Drops the opening text and the closing bracket: "[a_10 = 1023]" has 13
                // characters and an opening of 8, so 13 - 8 - 1 = 4 characters remain, "1023". The
                // value is taken from the answer's text because terms() already holds a wrong
                // choice.
                const QString number = answer.mid(int(qstrlen(c.opening)), answer.size() - int(qstrlen(c.opening)) - 1);
                EXPECT_LE(std::fabs(definedValue(MExpression(number.toUtf8().constData()))), GeneralSet::kLargestValue);
            }
        });
    }
}

TEST(GeneralSequencesTest, AFormulaOfNeitherTypeGivesTheTermsItIsCheckedOn)
{
    // (given, kind, terms checked): the formula shown or asked for must give
    // the terms shown or asked for.
    const std::array<std::array<int, 3>, 4> cases = {{
        {0, GeneralPanel::WriteExplicit, 5},
        {0, GeneralPanel::NextThreeTerms, 8},
        {0, GeneralPanel::TenthTerm, 10},
        {1, GeneralPanel::FirstFourTerms, 4},
    }};
    for (const auto& [given, kind, checked] : cases) {
        // A type question leaves its sequence as drawn (its choices are
        // words); the sequence of neither type is then drawn again for the
        // kind under test.
        std::unique_ptr<GeneralSet> set = generalSetWith({0, given, 0, GeneralPanel::SequenceType});
        int explicitNeither = 0;
        forSeeds(120, [&](int seed) {
            // Put back for each seed, since the previous one may have left the panel on the kind
            // under test.
            set->options()->m_nKind = GeneralPanel::SequenceType;
            ASSERT_NE(set->generateQuestion(), nullptr) << seed;
            // Leaves this seed and goes on with the next; just the sequences of neither type
            // matter here.
            if (set->sequenceType() != GeneralSet::Neither)
                return;
            set->options()->m_nKind = kind;
            // Draws the sequence again for the new kind without making choices, so formula() and
            // terms() still belong together when they are compared.
            ASSERT_TRUE(set->buildSequence(GeneralSet::kTermCount));
            const MEquation& formula = set->formula();
            // Only an explicit formula is checked: a recursion gives its terms.
            if (textOf(formula.right).toQString().contains(QLatin1String("a_")))
                return;
            ++explicitNeither;
            for (int n = 1; n <= checked; ++n) {
                const std::optional<double> value = numericValue(formula.right, n);
                // Fatal, because the value is dereferenced right after and reading an empty
                // optional is undefined.
                ASSERT_TRUE(value.has_value()) << seed << " n " << n;
                // (-10)^n and its like are drawn again before they pass the bound.
                EXPECT_LE(std::fabs(*value), GeneralSet::kLargestValue) << seed << " n " << n;
                // The formula need not hit the term exactly: 12.3 passes for a term of 12, 12.6
                // does not.
                EXPECT_LE(std::fabs(*value - definedValue(set->terms()[size_t(n - 1)])), 0.5)
                    << "given " << given << " kind " << kind << " seed " << seed << " n " << n;
            }
        });
        // Seeds with another type or a recursive formula are skipped, so without this count the
        // test could pass having checked nothing.
        EXPECT_GT(explicitNeither, 5) << given << " " << kind;
    }
}

TEST(GeneralSequencesTest, AWrongRecursionOfAProgressionDiffersFromTheAnswerInItsFirstLineOnly)
{
    for (int form : {0, 1}) {
        std::unique_ptr<GeneralSet> set = generalSetWith({1, 0, form, GeneralPanel::WriteRecursive});
        int progressions = 0;
        forSeeds(60, [&](int seed) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr) << seed;
            // A recursive answer is two lines joined by a carriage return and a line feed. The
            // first holds the recursion, written for a_n or for a_[n + 1] depending on the form.
            const QStringList answer = answerOf(*question).split(QStringLiteral("\r\n"));
            ASSERT_EQ(answer.size(), 2);
            EXPECT_TRUE(answer[0].startsWith(form ? QStringLiteral("[a_[n + 1] = ") : QStringLiteral("[a_n = ")));
            // Sequences of neither type are checked for the two lines and the opening above, but
            // their wrong choices are not held to the rule below.
            if (set->sequenceType() == GeneralSet::Neither)
                return;
            ++progressions;
            for (int i = 0; i < question->numChoicesAvailable(); ++i) {
                if (i == question->correctIndex())
                    continue;
                const QStringList wrong = typed(question->choice(i)).split(QStringLiteral("\r\n"));
                ASSERT_EQ(wrong.size(), 2);
                // The wrong choices must change the recursion itself and keep the second line, so
                // that line cannot give the answer away.
                EXPECT_NE(wrong[0], answer[0]) << seed;
                EXPECT_EQ(wrong[1], answer[1]) << seed;
            }
        });
        // Two of the three types are progressions, so about 40 of 60 seeds should get this far;
        // the bound guards against a run that skips nearly all of them.
        EXPECT_GT(progressions, 20);
    }
}

TEST(GeneralSequencesTest, EveryOfferedCombinationBuildsWithinTheBoundsAndOthersGiveUp)
{
    for (int multipleChoice : {0, 1}) {
        for (const auto& [given, kind] : offeredCombinations()) {
            std::unique_ptr<GeneralSet> set = generalSetWith({multipleChoice, given, 0, kind});
            int builds = 0;
            forSeeds(40, [&](int seed) {
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr) << given << " " << kind << " seed " << seed;
                EXPECT_EQ(question->signature()[0], GeneralSet::kTypeCode);
                EXPECT_EQ(question->answerFormat(),
                          multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
                // Adds the attempts the last question took. A question needs at least one, so 40
                // seeds cost at least 40, and the limit of 44 allows four redraws over the whole
                // run.
                builds += set->lastBuildAttempts();
            });
            // Refused draws are the exception.
            EXPECT_LE(builds, 44) << given << " " << kind;
        }
    }
    // A panel left on a kind its prompt does not offer builds nothing, and
    // says so at once.
    std::unique_ptr<GeneralSet> set = generalSetWith({0, 1, 0, GeneralPanel::TenthTerm});
    // Written straight to the panel, on a set built with a valid pair. The explicit formula is now
    // both given and asked for, a combination that loading refuses.
    set->options()->m_nKind = GeneralPanel::WriteExplicit;
    EXPECT_EQ(set->generateQuestion(), nullptr);
    // The count reads as the full limit, so a caller sees the same sign of giving up as after a
    // run of failed draws.
    EXPECT_EQ(set->lastBuildAttempts(), GeneralSet::kMaxBuildAttempts);
}

TEST(GeneralSequencesTest, TextsFollowTheKindAndThePromptAndFitTheDescription)
{
    struct Case
    {
        int given, kind;
        const char* leadIn;
        const char* description;
    };
    const Case cases[] = {
        // Too long with any given word: cut before the given word, where
        // the last whole word that fits leaves a title.
        {0, 0, "Is the sequence arithmetic, geometric, or neither of these? ",
         "Recognizing Arithmetic and Geometric Sequences"},
        {2, 0, "Is the sequence arithmetic, geometric, or neither of these? ",
         "Recognizing Arithmetic and Geometric Sequences"},
        {1, 1, "Find the first four terms in the sequence: ", "Generating a Sequence from the Explicit Formula"},
        {0, 2, "Find the next three terms: ", "Extending a Sequence"},
        {2, 3, "Find the 10th term in the sequence: ", "Find the 10th Term Given the Recursive Formula"},
        {0, 4, "Write the explicit formula for the sequence: ", "Find the Explicit Formula for General Sequences"},
        {0, 5, "Write the recursive formula for the sequence: ", "Find the Recursive Formula for General Sequences"},
        {1, 6, "Determine if each sequence converges or diverges: ",
         "Determine if General Sequences Converge or Diverge"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<GeneralSet> set = generalSetWith({0, c.given, 0, c.kind});
        // A fixed seed makes the same question come up on each run; the texts checked below depend
        // on prompt and kind, not on the numbers drawn.
        threadSrand(7);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // The lead-in travels with the question, while description and directions belong to the
        // set.
        EXPECT_EQ(question->numberSuffix(), CString(c.leadIn));
        EXPECT_EQ(set->description(), CString(c.description));
        EXPECT_LE(set->description().length(), GeneralSet::kMaxDescriptionBytes);
        EXPECT_FALSE(set->directions().isEmpty());
    }
}

// A description too long for its set is the type's own text cut at the last
// whole word that fits and leaves a title; shared by the sequence types.
TEST(GeneralSequencesTest, ALongDescriptionIsCutAtTheLastWholeWordThatLeavesATitle)
{
    const struct
    {
        const char* text;
        int maxBytes;
        const char* fitted;
    } cases[] = {
        {"Extending a Sequence", 55, "Extending a Sequence"},
        {"Recognizing Arithmetic and Geometric Sequences from First Five Terms", 55,
         "Recognizing Arithmetic and Geometric Sequences"},
        {"Hard Exponential Equations Over Complex Numbers, Any Base", 55,
         "Hard Exponential Equations Over Complex Numbers"},
        {"Find the 10th Term Given the Recursive Formula", 33, "Find the 10th Term"},
        // Bytes, not characters: the arrow takes three.
        {"Complex Numbers: Rectangular \u2192 Exponential", 31, "Complex Numbers: Rectangular"},
        // No whole word fits: the characters that do.
        {"Supercalifragilistic", 5, "Super"},
    };
    // With 33 bytes, "Find the 10th Term Given the" (28) would still fit and the next word would
    // make 38. That is no title, so the cut goes back to "Find the 10th Term". The arrow case has
    // 30 characters up to the arrow but 32 bytes, one more than its limit of 31.
    for (const auto& c : cases) {
        const QString fitted = setdescriptions::fitted(QString::fromUtf8(c.text), c.maxBytes);
        EXPECT_EQ(fitted.toStdString(), c.fitted) << c.text;
        // Measured on the UTF-8 form, because QString's own size counts UTF-16 units and would
        // take the arrow as one.
        EXPECT_LE(fitted.toUtf8().size(), c.maxBytes);
    }
}

} // namespace generalsequencestest
