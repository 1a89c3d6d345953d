/*
 * Checks the arithmetic and geometric "missing terms" question set and its options panel, from
 * saved bytes to finished questions. A set holds its options twice: the saved values, which go
 * into records and name the set, and the panel's members, from which questions are drawn.
 * pushOptions carries the first to the second, so tests that set values directly push them before
 * generating. The drawing tests seed the thread generator, read numbers back out of the question's
 * typed text, and test the sequence property itself instead of comparing with stored questions.
 * The fixture at the end drives a panel that belongs to no set.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MDocument.h"
#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MSequenceMeanZPCGenerator.h"
#include "questiontypes/sequences/MSequenceMeanZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "SequenceTestSupport.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using MeanSet = MSequenceMeanZPCGenerator;
using MeanPanel = MSequenceMeanZPCOptions;
using MeanOptions = std::array<int, MeanSet::kOptionCount>;

// Saved order: multiple choice, type, integers only, then one to five
// missing terms allowed.
std::unique_ptr<MeanSet> meanSetWith(const MeanOptions& options)
{
    // Both steps are needed: setOptionValues changes the saved values, but questions are drawn
    // from the panel's members. Without pushOptions the set would describe one kind of sequence
    // and could draw another.
    auto set = std::make_unique<MeanSet>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Reads back what a set saves for its own options. The first integer is the schema number, 1 here,
// and the option values follow in saved order, so the result is one longer than MeanOptions.
std::vector<int> savedInts(MGenerator& set)
{
    // The archive works on a pointer to these bytes, so they need a named variable that outlives
    // the reader.
    QByteArray own = set.settingsFingerprint();
    CArchive reader(&own, CArchive::Load);
    std::vector<int> saved;
    // The bound is <= because of the leading schema number: with eight options, nine integers are
    // read.
    for (int i = 0; i <= MeanSet::kOptionCount; ++i)
        saved.push_back(reader.readInt());
    return saved;
}

// The values of the bracketed items of a typed list, in order.
std::vector<double> itemValues(const CString& typed)
{
    std::vector<double> values;
    // Matches innermost brackets only, since an item may not contain a bracket itself. In a prompt
    // such as "[2], ___, [8]" the blank has no brackets and is skipped, which leaves 2 and 8.
    static const QRegularExpression item(QStringLiteral("\\[([^\\[\\]]*)\\]"));
    auto matches = item.globalMatch(typed.toQString());
    while (matches.hasNext())
        values.push_back(sequencetest::definedValue(MExpression(matches.next().captured(1).toUtf8().constData())));
    return values;
}

// Compares each step with the one before it, so no expected ratio or difference has to be passed
// in. For 2, 5, 8 the arithmetic check sees 3 and 3 and accepts; the geometric one sees 2.5 and
// 1.6 and refuses. Fewer than three terms give nothing to compare and return true.
bool isProgression(const std::vector<double>& terms, bool geometric)
{
    for (size_t i = 2; i < terms.size(); ++i) {
        const double before = geometric ? terms[i - 1] / terms[i - 2] : terms[i - 1] - terms[i - 2];
        const double step = geometric ? terms[i] / terms[i - 1] : terms[i] - terms[i - 1];
        if (!sequencetest::near(before, step))
            return false;
    }
    return true;
}

// Pins the saved defaults: free response, arithmetic, integers only, one missing term. The variant
// may differ in the sequence type alone, and its panel must already show that type without a
// pushOptions call.
TEST(SequenceMeanTest, NewSetsSaveTheirDefaultsAndTheVariantIsGeometric)
{
    MeanSet set;
    EXPECT_EQ(savedInts(set), (std::vector<int>{1, 0, 0, 1, 1, 0, 0, 0, 0}));
    std::unique_ptr<CObject> variant(MSequenceGeometricMeanZPCGenerator::createObject());
    auto* geometric = dynamic_cast<MeanSet*>(variant.get());
    ASSERT_NE(geometric, nullptr);
    EXPECT_EQ(savedInts(*geometric), (std::vector<int>{1, 0, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(geometric->options()->m_nSequenceType, MeanSet::Geometric);
}

TEST(SequenceMeanTest, LoadingRefusesValuesOutOfRangeAndRecordsThatAllowNoCount)
{
    MeanSet set;
    const QByteArray record = serializedBytes(set);
    // The set's own settings are the tail of its record, so cutting their length off the end
    // leaves the bytes that come before them. Each case then appends its own settings to this
    // valid start.
    const QByteArray prefix = record.left(record.size() - set.settingsFingerprint().size());
    // The first six records each hold one value outside its range, on either side. The last two
    // hold only values that are in range, but all five counts are 0, so they test the separate
    // rule that some count must be allowed.
    const std::vector<MeanOptions> refused = {
        {2, 0, 1, 1, 0, 0, 0, 0}, {0, 2, 1, 1, 0, 0, 0, 0}, {0, -1, 1, 1, 0, 0, 0, 0}, {0, 0, 3, 1, 0, 0, 0, 0},
        {0, 0, 1, 2, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, -1}, {0, 1, 1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const MeanOptions& options : refused) {
        MeanSet loaded;
        // These values differ from the defaults and from every refused record. A load that reset
        // the set, or stored some values before throwing, would therefore show up in the
        // comparison with "before".
        loaded.setOptionValues({1, 1, 0, 0, 1, 0, 1, 0});
        const MeanOptions before = loaded.optionValues();
        QByteArray bytes = prefix + storeToBytes([&](CArchive& ar) {
                               ar.writeInt(1);
                               for (int value : options)
                                   ar.writeInt(value);
                           });
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(loaded.optionValues(), before);
    }
}

TEST(SequenceMeanTest, TheGeometricVariantReopensUnderItsOwnClassName)
{
    std::unique_ptr<CObject> object(MSequenceGeometricMeanZPCGenerator::createObject());
    std::unique_ptr<MGenerator> variant(dynamic_cast<MGenerator*>(object.release()));
    ASSERT_NE(variant, nullptr);
    threadSrand(5);
    for (int i = 0; i < 4; ++i) {
        std::unique_ptr<MExpQuestion> question = variant->makeQuestion();
        variant->addQuestion(question);
    }
    // Confirms that all four questions were taken, so the round trip below covers a set with
    // contents and not just its options.
    ASSERT_EQ(variant->questionCount(), 4);
    // Taken before the set is moved into the document, because the variant pointer is empty
    // afterwards.
    const QByteArray stored = variant->toByteArray();
    MDocument document;
    document.appendSet(std::move(variant));
    QByteArray image;
    ASSERT_TRUE(document.saveToBytes(image));

    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(image));
    ASSERT_EQ(reopened.setCount(), 1);
    MGenerator* back = reopened.setAt(0);
    EXPECT_EQ(back->typeName(), CString("MSequenceGeometricMeanZPCGenerator"));
    EXPECT_EQ(back->runtimeClass()->baseClassName(), CString("MSequenceMeanZPCGenerator"));
    EXPECT_EQ(back->toByteArray(), stored);
    auto* mean = dynamic_cast<MeanSet*>(back);
    ASSERT_NE(mean, nullptr);
    EXPECT_EQ(mean->optionValues()[1], MeanSet::Geometric);
    // Loading has to bring the panel into line as well as the saved values, since the question
    // generated next is drawn from the panel without a push.
    EXPECT_EQ(mean->options()->m_nSequenceType, MeanSet::Geometric);
    std::unique_ptr<MExpQuestion> question = mean->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->numberSuffix().toQString().contains(QStringLiteral("geometric")));
}

TEST(SequenceMeanTest, TextsNameTheAllowedCountsAndTheKind)
{
    struct Case
    {
        MeanOptions options;
        const char* leadIn;
        const char* description;
    };
    // The lead-in follows the allowed counts, not the count drawn: "term" when only one is
    // allowed, "terms" when one is not among them, "term or terms" when one is allowed beside
    // others. The description lists the counts with "or" before the last, so flags 0, 1, 1, 0, 1
    // give "2, 3, or 5".
    const Case cases[] = {
        {{0, 0, 1, 1, 0, 0, 0, 0}, "Find the missing term in the arithmetic sequence: ",
         "Arithmetic Sequences Missing 1 Term"},
        {{0, 1, 1, 1, 0, 1, 0, 0}, "Find the missing term or terms in the geometric sequence: ",
         "Geometric Sequences Missing 1 or 3 Terms"},
        {{0, 0, 1, 0, 1, 0, 1, 0}, "Find the missing terms in the arithmetic sequence: ",
         "Arithmetic Sequences Missing 2 or 4 Terms"},
        {{1, 1, 0, 0, 1, 1, 0, 1}, "Find the missing terms in the geometric sequence: ",
         "Geometric Sequences Missing 2, 3, or 5 Terms"},
        {{0, 0, 0, 1, 1, 1, 1, 1}, "Find the missing term or terms in the arithmetic sequence: ",
         "Arithmetic Sequences Missing 1, 2, 3, 4, or 5 Terms"},
        {{0, 1, 1, 0, 0, 0, 0, 1}, "Find the missing terms in the geometric sequence: ",
         "Geometric Sequences Missing 5 Terms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        threadSrand(3);
        std::unique_ptr<MeanSet> set = meanSetWith(c.options);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numberSuffix(), CString(c.leadIn));
        EXPECT_EQ(set->description(), CString(c.description));
        EXPECT_LE(set->description().length(), MeanSet::kMaxDescriptionBytes);
        const char* kind = c.options[1] ? "geometric" : "arithmetic";
        // Unlike the lead-in, the directions say "term or terms" whatever counts are allowed; only
        // the kind varies.
        EXPECT_EQ(set->effectiveDirections(),
                  CString("Find the missing term or terms in each ") + kind + " sequence.");
    }
}

TEST(SequenceMeanTest, QuestionsHaveOneBlankAndOneTermPerMissingTermAndNoWrongChoiceFits)
{
    struct Case
    {
        MeanOptions options;
        std::set<int> counts;
    };
    // Each set of counts repeats the last five flags of its options as numbers: flags 1, 0, 1, 0,
    // 1 mean 1, 3 and 5 missing terms.
    const Case cases[] = {
        {{1, 0, 1, 0, 1, 0, 0, 0}, {2}},
        {{1, 1, 0, 1, 0, 1, 0, 1}, {1, 3, 5}},
        {{1, 0, 0, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}},
        {{1, 1, 1, 1, 0, 0, 0, 0}, {1}},
    };
    for (const Case& c : cases) {
        const bool geometric = c.options[1] == MeanSet::Geometric;
        SCOPED_TRACE(testing::Message() << "geometric " << geometric << ", " << c.counts.size() << " counts");
        std::unique_ptr<MeanSet> set = meanSetWith(c.options);
        std::set<int> seen;
        // An ASSERT that fails in this body returns from the lambda alone, so the remaining seeds
        // still run.
        sequencetest::forSeeds(150, [&](int) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const int m = set->missingCount();
            seen.insert(m);
            const QString prompt = question->prompt().typedText().toQString();
            EXPECT_EQ(prompt.count(QStringLiteral("___")), m) << prompt.toStdString();
            // The bracketed items of the prompt are the known first and last terms. The size check
            // that follows protects the indexing of ends below.
            const std::vector<double> ends = itemValues(question->prompt().typedText());
            ASSERT_EQ(ends.size(), 2u);
            for (int i = 0; i < question->numChoicesAvailable(); ++i) {
                std::vector<double> terms = itemValues(question->choice(i)->typedText());
                ASSERT_EQ(int(terms.size()), m);
                // Puts the choice between the two known terms, giving m + 2 terms. Even one
                // missing term makes three, enough for isProgression to compare two steps.
                terms.insert(terms.begin(), ends[0]);
                terms.push_back(ends[1]);
                // Only the answer fills the blanks with a progression:
                // -2 between 4 and 1 would be a right answer too.
                EXPECT_EQ(isProgression(terms, geometric), i == question->correctIndex())
                    << question->choice(i)->typedText().data() << " in " << prompt.toStdString();
                // With an odd number of blanks a negative ratio can join the same ends: 1 and 4
                // take 2 or -2 between them. Requiring a positive ratio leaves a single answer.
                if (geometric && i == question->correctIndex()) {
                    EXPECT_GT(terms[1] / terms[0], 0.0);
                }
            }
        });
        // Equality works both ways: no count outside the options may be drawn, and every allowed
        // one must turn up within the 150 seeds.
        EXPECT_EQ(seen, c.counts);
    }
}

TEST(SequenceMeanTest, GeometricDrawsKeepAPositiveRatioAndMostlyAFirstTermUnlikeIt)
{
    std::unique_ptr<MeanSet> set = meanSetWith({0, 1, 0, 1, 1, 1, 1, 1});
    int likeRatio = 0;
    constexpr int kRuns = 400;
    sequencetest::forSeeds(kRuns, [&](int) {
        ASSERT_NE(set->generateQuestion(), nullptr);
        // The drawn sequence: the wrong choices altered the record since.
        const MExpression first = set->term(1);
        const double ratio = sequencetest::definedValue(simplified(set->term(2) / set->term(1)));
        EXPECT_GT(ratio, 0.0);
        const double a1 = sequencetest::definedValue(first);
        // The sizes are compared, so a first term of -3 with ratio 3 counts as alike.
        if (sequencetest::near(std::fabs(a1), ratio))
            ++likeRatio;
    });
    // At most 160 of the 400 draws may have a first term like the ratio. The next check wants at
    // least one, because such sequences are to be uncommon, not excluded.
    EXPECT_LE(likeRatio, kRuns * 40 / 100);
    EXPECT_GT(likeRatio, 0);
}

TEST(SequenceMeanTest, SpacingFollowsTheFormatAndAPreviewLeavesTheSetAlone)
{
    std::unique_ptr<MeanSet> set = meanSetWith({0, 0, 1, 1, 0, 0, 0, 0});
    threadSrand(11);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), 700);
    EXPECT_EQ(set->spaceTrailing(), 700);
    // Multiple choice previewed in the panel and cancelled: the samples use
    // its spacing, the free-response set keeps its own.
    set->options()->m_bMultipleChoice = 1;
    question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), 400);
    // A question takes its spacing from the panel's format, while the set's trailing space follows
    // its saved format, which the preview did not touch.
    EXPECT_EQ(set->spaceTrailing(), 700);
    // Overwrites the previewed multiple choice flag with the saved free response, so the format
    // changes below start from a panel and a set that agree.
    set->pushOptions();
    ASSERT_TRUE(set->setAnswerFormat(MQuestion::kMultipleChoice));
    question = set->generateQuestion();
    EXPECT_EQ(set->spaceTrailing(), 400);
    ASSERT_TRUE(set->setAnswerFormat(MQuestion::kFreeResponse));
    question = set->generateQuestion();
    EXPECT_EQ(question->spaceAfter(), 700);
    EXPECT_EQ(set->spaceTrailing(), 700);
}

TEST(SequenceMeanTest, APanelAllowingNoCountGivesUpInsteadOfDrawingForever)
{
    MeanSet set;
    // Writes to the panel directly, reaching a state that loading refuses in a record. Generation
    // must then stop at its attempt limit and return null.
    for (int* count : set.options()->countMembers())
        *count = 0;
    EXPECT_EQ(set.generateQuestion(), nullptr);
    EXPECT_EQ(set.lastBuildAttempts(), MeanSet::kMaxBuildAttempts);
}

class SequenceMeanOptionsTest : public ::testing::Test
{
protected:
    MeanPanel panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // Reads the members in saved order, so results compare directly with the option lists used for
    // sets.
    MeanOptions values()
    {
        MeanOptions out{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = *members[i];
        return out;
    }
};

TEST_F(SequenceMeanOptionsTest, NewPanelsShowTheirTypeIntegersAndOneTermMissing)
{
    // Passing false copies the members to the controls; the buttons and boxes are read only after
    // that.
    panel.updateData(false);
    EXPECT_EQ(values(), (MeanOptions{0, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_ARITHMETIC"))->isChecked());
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_INTEGERS"))->isChecked());
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_ONETERM"))->isChecked());

    std::unique_ptr<CObject> object(MSequenceGeometricMeanZPCGenerator::createObject());
    MeanPanel* variantPanel = dynamic_cast<MeanSet&>(*object).options();
    variantPanel->updateData(false);
    EXPECT_TRUE(variantPanel->findChild<QRadioButton*>(QStringLiteral("IDC_GEOMETRIC"))->isChecked());
    EXPECT_FALSE(variantPanel->findChild<QRadioButton*>(QStringLiteral("IDC_ARITHMETIC"))->isChecked());
}

TEST_F(SequenceMeanOptionsTest, TheLastCheckedCountCannotBeCleared)
{
    struct Case
    {
        std::array<int, MeanPanel::kCountBoxes> before;
        const char* cleared;
        std::array<int, MeanPanel::kCountBoxes> after;
    };
    // Clearing the only checked count falls back to one missing term, not to the box just cleared:
    // with four alone, clearing it checks IDC_ONETERM. When another count remains, the clearing
    // stands.
    const Case cases[] = {
        {{1, 0, 0, 0, 0}, "IDC_ONETERM", {1, 0, 0, 0, 0}},
        {{0, 0, 0, 1, 0}, "IDC_FOUR", {1, 0, 0, 0, 0}},
        {{1, 0, 1, 0, 0}, "IDC_ONETERM", {0, 0, 1, 0, 0}},
        {{0, 1, 0, 0, 1}, "IDC_FIVE", {0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        // These are pointers to the panel's live members, so the same array sets up the case and
        // later reads the result.
        const auto counts = panel.countMembers();
        for (size_t i = 0; i < counts.size(); ++i)
            *counts[i] = c.before[i];
        panel.updateData(false);
        panel.findChild<QCheckBox*>(QLatin1String(c.cleared))->setChecked(false);
        // setChecked emits toggled but not clicked, so this explicit call runs the rule whichever
        // signal the panel listens to. Member and check box are both compared afterwards, since
        // the rule has to correct the two together.
        panel.optionsChanged();
        for (size_t i = 0; i < counts.size(); ++i) {
            EXPECT_EQ(*counts[i], c.after[i]) << i;
            EXPECT_EQ(box(MeanPanel::countControlNames()[i])->isChecked(), c.after[i] == 1) << i;
        }
    }
}

TEST_F(SequenceMeanOptionsTest, PresetsSetEveryOptionButTheAnswerFormat)
{
    struct Case
    {
        void (MeanPanel::*apply)();
        MeanOptions expected; // the answer format is the 1 set below
    };
    const Case cases[] = {
        {&MeanPanel::setEasyOptions, {1, 0, 1, 1, 0, 0, 0, 0}},
        {&MeanPanel::setMediumOptions, {1, 1, 0, 1, 0, 0, 0, 0}},
        {&MeanPanel::setHardOptions, {1, 1, 0, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // Starting from all ones makes a count that a preset forgets to clear show up as a stray
        // 1. It also gives the answer format a value that the preset must leave alone.
        for (int* member : panel.optionMembers())
            *member = 1;
        (panel.*c.apply)();
        EXPECT_EQ(values(), c.expected);
    }
}

} // namespace
