/*
 * Checks the geometric series generator and its options panel. The generator tests build a set
 * from a row of seven options, seed the thread's random numbers where the draw matters, and then
 * read the typed text of prompts and choices back with regular expressions or as numbers. Because
 * the questions are random, many are drawn and ranges, frequencies or exact sets of outcomes are
 * compared. The panel tests move the same seven options between members and controls, so the order
 * of the row has to agree in both classes.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MGeometricSeriesZPCGenerator.h"
#include "questiontypes/sequences/MGeometricSeriesZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "SequenceTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

using SeriesSet = MGeometricSeriesZPCGenerator;
using SeriesPanel = MGeometricSeriesZPCOptions;
using SeriesOptions = std::array<int, SeriesSet::kOptionCount>;

// Saved order: multiple choice, kind, finite given, length given,
// convergence given, infinite given, integers only.
std::unique_ptr<SeriesSet> seriesSetWith(const SeriesOptions& options)
{
    // A row the set refuses is reported as a failure here, but the set is still returned and the
    // test goes on.
    auto set = std::make_unique<SeriesSet>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

QString seriesAnswer(const MExpQuestion& question)
{
    // Free-response questions have a correct choice too, so this also serves rows whose first
    // option is 0.
    return question.choice(question.correctIndex())->typedText().toQString();
}

// Choices with the same text merge into one entry, so a test that cares about how many are offered
// must ask numChoicesAvailable() as well.
std::set<QString> seriesChoices(const MExpQuestion& question)
{
    std::set<QString> out;
    for (int i = 0; i < question.numChoicesAvailable(); ++i)
        out.insert(question.choice(i)->typedText().toQString());
    return out;
}

// The value of a one-item choice such as "[-99]" or "[3 / 4]".
double seriesValue(QString typed)
{
    // Typed text wraps a maths item in brackets, which are dropped before evaluation: "[3 / 4]"
    // has seven characters, mid(1, 5) leaves "3 / 4", and the result is 0.75. Words such as "No
    // sum" have no value, so callers filter them out first.
    if (typed.startsWith(QLatin1Char('[')) && typed.endsWith(QLatin1Char(']')))
        typed = typed.mid(1, typed.size() - 2);
    return sequencetest::definedValue(MExpression(typed.toUtf8().constData()));
}

TEST(GeometricSeriesTest, ANewSetSavesItsDefaultsAndLoadingRefusesValuesOutOfRange)
{
    SeriesSet set;
    QByteArray own = set.settingsFingerprint();
    {
        // The settings are eight integers: a leading 1, then the seven options in saved order,
        // here 0, 0, 5, 0, 1, 2, 1.
        CArchive reader(&own, CArchive::Load);
        std::vector<int> saved;
        for (int i = 0; i < 8; ++i)
            saved.push_back(reader.readInt());
        EXPECT_EQ(saved, (std::vector<int>{1, 0, 0, 5, 0, 1, 2, 1}));
    }
    const QByteArray record = serializedBytes(set);
    // The settings stand at the end of the record, so cutting off their length leaves all that
    // comes before them. Each refused row is then appended to this prefix behind the same leading
    // 1.
    const QByteArray prefix = record.left(record.size() - set.settingsFingerprint().size());
    // Each row has a single value out of range, such as kind 5, finite given 6 or infinite given
    // -2, so every option's limit is tested by itself.
    const std::vector<SeriesOptions> refused = {
        {2, 0, 5, 0, 1, 2, 1}, {0, 5, 5, 0, 1, 2, 1}, {0, -1, 5, 0, 1, 2, 1}, {0, 0, 6, 0, 1, 2, 1},
        {0, 1, 5, 3, 1, 2, 1}, {0, 2, 5, 0, 3, 2, 1}, {0, 3, 5, 0, 1, -2, 1}, {0, 0, 5, 0, 1, 2, 2},
    };
    for (const SeriesOptions& options : refused) {
        SeriesSet loaded;
        const SeriesOptions before = loaded.optionValues();
        QByteArray bytes = prefix + storeToBytes([&](CArchive& ar) {
                               ar.writeInt(1);
                               for (int value : options)
                                   ar.writeInt(value);
                           });
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1] << options[2];
        // A refused load must leave the options as they were, not half replaced by the values read
        // before the bad one.
        EXPECT_EQ(loaded.optionValues(), before);
    }
}

TEST(GeometricSeriesTest, NumbersOfTermsFollowTheKindAndThePresentation)
{
    struct Case
    {
        SeriesOptions options;
        // Both ends are exact: over 150 draws the smallest and largest n seen must equal them, so
        // a range that is too narrow fails just like one that is too wide.
        int low, high;
        const char* count; // where the prompt states n; null: the answer is n
    };
    const Case cases[] = {
        {{0, 1, 5, 0, 1, 2, 0}, 3, 7, nullptr},
        {{0, 1, 5, 1, 1, 2, 0}, 5, 9, nullptr},
        {{0, 1, 5, 2, 1, 2, 1}, 3, 7, nullptr},
        {{0, 0, 5, 0, 1, 2, 1}, 6, 9, "\\[n = (\\d+)\\]"},
        {{0, 0, 4, 0, 1, 2, 0}, 7, 10, "\\[n = (\\d+)\\]"},
        {{0, 0, 1, 0, 1, 2, 1}, 7, 10, "to \\[ (\\d+) \\]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.options[1] << " " << c.options[2] << " " << c.options[3]);
        // Seeding again for each case keeps its draws independent of the cases that ran before it.
        threadSrand(21);
        std::unique_ptr<SeriesSet> set = seriesSetWith(c.options);
        std::set<int> seen;
        for (int i = 0; i < 150; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString prompt = question->prompt().typedText().toQString();
            int n = 0;
            // When the prompt states n, the pattern's first group captures it. Otherwise n is the
            // answer, and "[7]" becomes 7 once its brackets are removed.
            if (c.count) {
                const QRegularExpressionMatch m = QRegularExpression(QLatin1String(c.count)).match(prompt);
                ASSERT_TRUE(m.hasMatch()) << prompt.toStdString();
                n = m.captured(1).toInt();
            } else {
                n = seriesAnswer(*question).remove(QLatin1Char('[')).remove(QLatin1Char(']')).toInt();
            }
            seen.insert(n);
        }
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
    }
    // The related sequence lists four or five terms.
    threadSrand(22);
    std::unique_ptr<SeriesSet> set = seriesSetWith({0, 0, 0, 0, 1, 2, 1});
    // Each term of the sequence has its own brackets, so counting opening brackets counts the
    // terms.
    std::set<int> counts;
    for (int i = 0; i < 100; ++i)
        counts.insert(int(set->generateQuestion()->prompt().typedText().toQString().count(QLatin1Char('['))));
    EXPECT_EQ(counts, (std::set<int>{4, 5}));
}

TEST(GeometricSeriesTest, ASigmaAskingForNUsesAnotherIndexLetter)
{
    threadSrand(4);
    std::unique_ptr<SeriesSet> set = seriesSetWith({0, 1, 5, 2, 1, 2, 1});
    // The upper limit is the unknown n itself, so the index must be some other letter. A prompt
    // such as "[[sum from [k = 1] to [ n ] of [ ... ]] = 93]" matches and yields k.
    const QRegularExpression shape(
        QStringLiteral("^\\[\\[sum from \\[([a-z]) = 1\\] to \\[ n \\] of \\[ .* \\]\\] = .+\\]$"));
    std::set<QString> letters;
    for (int i = 0; i < 200; ++i) {
        const QString prompt = set->generateQuestion()->prompt().typedText().toQString();
        const QRegularExpressionMatch m = shape.match(prompt);
        ASSERT_TRUE(m.hasMatch()) << prompt.toStdString();
        letters.insert(m.captured(1));
    }
    // Equality demands that all three letters turn up in 200 draws and that no other does.
    EXPECT_EQ(letters, (std::set<QString>{QStringLiteral("i"), QStringLiteral("k"), QStringLiteral("m")}));
}

TEST(GeometricSeriesTest, ConvergenceQuestionsOfferExactlyTheTwoWords)
{
    threadSrand(8);
    std::unique_ptr<SeriesSet> set = seriesSetWith({1, 2, 5, 0, 0, 2, 0});
    std::map<QString, int> answers;
    for (int i = 0; i < 200; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // The count is checked beside the set of words because a repeated word would vanish in the
        // set.
        EXPECT_EQ(question->numChoicesAvailable(), 2);
        const std::set<QString> words = {QStringLiteral("Converges"), QStringLiteral("Diverges")};
        EXPECT_EQ(seriesChoices(*question), words);
        ++answers[seriesAnswer(*question)];
    }
    // Half the draws ask for convergence; the others converge by chance at times.
    EXPECT_GT(answers[QStringLiteral("Converges")], 100);
    EXPECT_GT(answers[QStringLiteral("Diverges")], 30);
}

// Recomputes each answer from the a_1 and r shown in the prompt. A ratio of size 1 or more has no
// sum, yet a1 / (1 - r) still gives a number that makes a tempting wrong choice: a_1 = 6 and r = 3
// give -3.
TEST(GeometricSeriesTest, DivergentInfiniteSumsAnswerNoSumAndOfferTheFormulaValue)
{
    threadSrand(9);
    std::unique_ptr<SeriesSet> set = seriesSetWith({1, 3, 5, 0, 1, 0, 0});
    const QRegularExpression given(QStringLiteral("^\\[a_1 = ([^\\]]+)\\],  \\[r = ([^\\]]+)\\]$"));
    int divergent = 0;
    int formulaOffered = 0;
    for (int i = 0; i < 300; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const QRegularExpressionMatch m = given.match(question->prompt().typedText().toQString());
        ASSERT_TRUE(m.hasMatch());
        const double a1 = sequencetest::definedValue(MExpression(m.captured(1).toUtf8().constData()));
        const double r = sequencetest::definedValue(MExpression(m.captured(2).toUtf8().constData()));
        if (std::fabs(r) < 1) {
            const double sum = seriesValue(seriesAnswer(*question));
            EXPECT_TRUE(sequencetest::near(sum, a1 / (1 - r))) << sum;
            continue;
        }
        ++divergent;
        EXPECT_EQ(seriesAnswer(*question), QStringLiteral("No sum"));
        for (const QString& choice : seriesChoices(*question)) {
            // The word must be ruled out first, since the right-hand side evaluates the choice as
            // a number.
            if (choice != QLatin1String("No sum")
                && sequencetest::near(seriesValue(choice), a1 / (1 - r)))
                ++formulaOffered;
        }
    }
    // Bounds the share of divergent series among the 300 draws, which also keeps the comparison
    // below from resting on just a few questions.
    EXPECT_GT(divergent, 20);
    EXPECT_LT(divergent, 80);
    // With 80 % chance.
    EXPECT_GT(formulaOffered, divergent / 2);
}

TEST(GeometricSeriesTest, WrongLengthsOfAShortSeriesLieFromFiveToNine)
{
    threadSrand(12);
    std::unique_ptr<SeriesSet> set = seriesSetWith({1, 1, 5, 0, 1, 2, 1});
    int shortSeries = 0;
    for (int i = 0; i < 300; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // Only series of three terms matter here; the choices of longer ones are not examined.
        if (seriesAnswer(*question) != QLatin1String("[3]"))
            continue;
        ++shortSeries;
        for (const QString& choice : seriesChoices(*question)) {
            if (choice == QLatin1String("[3]"))
                continue;
            // remove() edits the string in place and the set's entries are const, so it works on a
            // copy.
            const int n = QString(choice).remove(QLatin1Char('[')).remove(QLatin1Char(']')).toInt();
            EXPECT_GE(n, 5) << choice.toStdString();
            EXPECT_LE(n, 9) << choice.toStdString();
        }
    }
    // Without enough three-term series the range checks above would hardly run, and the test would
    // pass without showing anything.
    EXPECT_GT(shortSeries, 10);
}

// The lead-in, directions and description depend on the options and not on the numbers drawn, so
// no seed is set. The lead-in is read from the question's number suffix, the other two from the
// set. Sigma notation adds "Given Sigma Notation" to the description for both sums and lengths.
TEST(GeometricSeriesTest, TextsFollowTheKindAndThePresentation)
{
    struct Case
    {
        SeriesOptions options;
        const char* leadIn;
        const char* directions;
        const char* description;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 1, 2, 1}, "Evaluate the series: ", "Evaluate the related series of each sequence.",
         "Evaluating Finite Geometric Series"},
        {{0, 0, 1, 0, 1, 2, 1}, "Evaluate the series: ", "Evaluate each geometric series described.",
         "Evaluating Finite Geometric Series Given Sigma Notation"},
        {{0, 1, 5, 2, 1, 2, 1}, "Determine the number of terms in the geometric series: ",
         "Determine the number of terms [n] in each geometric series.",
         "Find Length of Geometric Series Given Sigma Notation"},
        {{0, 2, 5, 0, 2, 2, 0}, "Converge or diverge? : ", "Determine if each geometric series converges or diverges.",
         "Convergence of Infinite Geometric Series"},
        {{0, 4, 5, 0, 1, 1, 0}, "Find the common ratio from the infinite geometric series: ",
         "Determine the common ratio of the infinite geometric series.",
         "Find Common Ratio of Infinite Geometric Series"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<SeriesSet> set = seriesSetWith(c.options);
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numberSuffix().toQString(), QLatin1String(c.leadIn));
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
        EXPECT_LE(set->description().length(), SeriesSet::kMaxDescriptionBytes);
    }
}

TEST(GeometricSeriesTest, SigmaNotationTakesAFirstTermOfOneHalfTheTime)
{
    // Sigma notation reads r^(k - 1) alone then; other presentations keep
    // the drawn first term (1 in one draw of eight with integers).
    struct Case
    {
        SeriesOptions options;
        const char* firstTermOne;
        int low, high; // per cent
    };
    // The first pattern finds a bare base directly before the power, meaning no first term is
    // written. Half the draws forced to 1, plus one in eight of the rest, would come to about 56
    // per cent, inside 45 to 70. The others look for a_1 = 1 itself, where one in eight is 12.5
    // per cent. A lower limit of 0 leaves only the upper one in force.
    const Case cases[] = {
        {{0, 0, 1, 0, 1, 2, 1}, "of \\[ \\(?-?\\d+\\)? \\^", 45, 70},
        {{0, 0, 4, 0, 1, 2, 1}, "^\\[a_1 = 1\\]", 5, 22},
        {{0, 4, 5, 0, 1, 2, 0}, "^\\[a_1 = 1\\]", 0, 22},
    };
    for (const Case& c : cases) {
        threadSrand(30);
        std::unique_ptr<SeriesSet> set = seriesSetWith(c.options);
        const QRegularExpression one(QLatin1String(c.firstTermOne));
        int ones = 0;
        for (int i = 0; i < 400; ++i)
            ones += one.match(set->generateQuestion()->prompt().typedText().toQString()).hasMatch() ? 1 : 0;
        // With 400 draws one per cent is four questions, so 45 to 70 per cent means 180 to 280
        // matches.
        EXPECT_GE(ones, c.low * 4) << c.firstTermOne;
        EXPECT_LE(ones, c.high * 4) << c.firstTermOne;
    }
}

TEST(GeometricSeriesTest, NoTwoChoicesHaveTheSameValue)
{
    // Ratios (0.9 beside 9/10) and sums to infinity.
    for (const SeriesOptions& options : {SeriesOptions{1, 4, 5, 0, 1, 2, 0}, SeriesOptions{1, 3, 5, 0, 1, 0, 0},
                                         SeriesOptions{1, 0, 4, 0, 1, 2, 0}}) {
        threadSrand(57);
        std::unique_ptr<SeriesSet> set = seriesSetWith(options);
        for (int i = 0; i < 200; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            std::set<long long> seen;
            for (const QString& choice : seriesChoices(*question)) {
                if (choice != QLatin1String("No sum")) {
                    // Compares values rather than texts, rounded to nine decimals: 0.9 and 9/10
                    // both become 900000000, so the second insert fails and names the choice.
                    // Rounding also absorbs small floating-point differences between two ways of
                    // writing a number.
                    EXPECT_TRUE(seen.insert(std::llround(seriesValue(choice) * 1e9)).second) << choice.toStdString();
                }
            }
        }
    }
}

// Switching to multiple choice sets the spacing to 400, and switching back doesn't restore the
// default. The spacing belongs to the set, so it reaches later questions of either format.
TEST(GeometricSeriesTest, MultipleChoiceSpacingStaysWithTheSet)
{
    std::unique_ptr<SeriesSet> set = seriesSetWith({0, 0, 5, 0, 1, 2, 1});
    EXPECT_EQ(set->generateQuestion()->spaceAfter(), MGenerator::kDefaultSpacing);
    set->setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(set->generateQuestion()->spaceAfter(), 400);
    set->setAnswerFormat(MQuestion::kFreeResponse);
    EXPECT_EQ(set->generateQuestion()->spaceAfter(), 400);
    EXPECT_EQ(set->spaceTrailing(), 400);
}

class GeometricSeriesPanelTest : public ::testing::Test
{
protected:
    SeriesPanel panel;

    OvWidget* control(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // Writes the kind and the flag out to the controls before their states are adjusted, and
    // leaves the four list selections alone. The flag is passed in each time because an infinite
    // kind clears it.
    void chooseKind(int kind, int integersOnly)
    {
        panel.m_nKind = kind;
        panel.m_bIntegersOnly = integersOnly;
        panel.updateData(false);
        panel.updateControlStates();
    }
};

TEST_F(GeometricSeriesPanelTest, OnlyTheChosenKindsListIsEnabledAndIntegersOnlyOnlyForFiniteSeries)
{
    for (int kind = 0; kind < SeriesPanel::kKindCount; ++kind) {
        SCOPED_TRACE(kind);
        chooseKind(kind, 1);
        // There are four lists but five kinds. For the last kind, the common ratio, no list number
        // equals the kind, so all four must be disabled.
        for (int list = 0; list < 4; ++list)
            EXPECT_EQ(control(SeriesPanel::listControlNames()[size_t(list)])->isEnabled(), list == kind);
        // Kinds 0 and 1, the sum and the length of a finite series, are the ones that may ask for
        // integers only. Every pass starts with the flag at 1, so for the other kinds the panel
        // itself must clear both the box and the member.
        const bool finite = kind < 2;
        EXPECT_EQ(control("IDC_INTEGER")->isEnabled(), finite);
        EXPECT_EQ(control("IDC_INTEGER")->isChecked(), finite);
        EXPECT_EQ(panel.m_bIntegersOnly, finite ? 1 : 0);
    }
    // Back to a finite kind: enabled again, still unchecked.
    chooseKind(SeriesPanel::Convergence, 1);
    // Sets the kind directly, because chooseKind would also write the flag and hide whether it had
    // stayed cleared.
    panel.m_nKind = SeriesPanel::FiniteSum;
    panel.updateData(false);
    panel.updateControlStates();
    EXPECT_TRUE(control("IDC_INTEGER")->isEnabled());
    EXPECT_FALSE(control("IDC_INTEGER")->isChecked());
}

TEST_F(GeometricSeriesPanelTest, PresetsSetTheirFieldsAndLeaveTheOthers)
{
    struct Case
    {
        void (SeriesPanel::*apply)();
        SeriesOptions expected;
    };
    const Case cases[] = {
        {&SeriesPanel::setEasyOptions, {1, 0, 0, 1, 2, 1, 1}},
        {&SeriesPanel::setMediumOptions, {1, 0, 1, 1, 2, 1, 0}},
        {&SeriesPanel::setHardOptions, {1, 1, 3, 2, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        // Restored before each preset, so nothing carries over from the one before. Multiple
        // choice, convergence given and infinite given keep their 1, 2 and 1 in every expected
        // row, while length given stays 1 except under the hard preset, which makes it 2.
        const SeriesOptions before = {1, 3, 3, 1, 2, 1, 1};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < before.size(); ++i)
            *members[i] = before[i];
        (panel.*c.apply)();
        SeriesOptions after{};
        for (size_t i = 0; i < after.size(); ++i)
            after[i] = *members[i];
        EXPECT_EQ(after, c.expected);
    }
}

TEST_F(GeometricSeriesPanelTest, ANewPanelShowsTheDefaultsThroughItsControls)
{
    panel.updateData(false);
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("freeResponse"))->isChecked());
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_EVALUATE"))->isChecked());
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_INTEGER"))->isChecked());
    // One text per list, in listControlNames() order; comparing the text also catches list entries
    // that were reordered.
    const std::array<QString, 4> selected = {
        QStringLiteral("Beginning of series, number of terms"),
        QStringLiteral("First term, common ratio, value of series [exponential]"),
        QStringLiteral("Beginning of series"), QStringLiteral("Sigma notation")};
    for (size_t i = 0; i < selected.size(); ++i)
        EXPECT_EQ(panel.findChild<QComboBox*>(QLatin1String(SeriesPanel::listControlNames()[i]))->currentText(),
                  selected[i]);
    // Every option goes out to its control and comes back.
    const SeriesOptions values = {1, 4, 3, 2, 0, 1, 0};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < values.size(); ++i)
        *members[i] = values[i];
    panel.updateData(false);
    // Overwrites every member with a value not in the row, so a match afterwards must have been
    // read from the controls.
    for (int* member : members)
        *member = -1;
    panel.updateData(true);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(*members[i], values[i]) << i;
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_RATIO"))->isChecked());
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
}

} // namespace
