/*
 * Checks the sigma-notation question set by drawing many seeded problems and working out each
 * series again from its summand, independently of the answer the set gives. Option values go into
 * a set through setWith, which also pushes them to the panel, because the question builders read
 * the panel and not the stored values. The helpers then pull expressions out of prompts and
 * choices and turn them into numbers, so that comparisons are made by value. Other tests corrupt
 * saved records, compare equally seeded sets, and change the panel without handing its values
 * over. The fixture at the end tests the panel alone, with no set behind it.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/OvForm.h"
#include "questiontypes/sequences/MGeneralSeriesZPCGenerator.h"
#include "questiontypes/sequences/MGeneralSeriesZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "SequenceTestSupport.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace generalseriestest {

using Set = MGeneralSeriesZPCGenerator;
using Panel = MGeneralSeriesZPCOptions;
// Saved order: multiple choice, long sums of n, long sums of n², integers
// only, start at 1, kind.
using Values = std::array<int, Set::kOptionCount>;

// Stores the values first and then copies them to the panel, where the builders look. Without the
// push a set would go on building from the panel's earlier state. A refused list is reported but
// does not stop the test, so the caller still gets a usable pointer.
std::unique_ptr<Set> setWith(const Values& options)
{
    auto set = std::make_unique<Set>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// The reference points into the list, so the list has to outlive it. On failure it refers to an
// empty static expression instead, which lets the caller run on without a dangling reference.
const MExpression& onlyItem(const MMathList& list)
{
    static const MExpression none;
    // The count is tested first, so an empty list is never asked for its item 0.
    if (list.itemCount() != 1 || !list.itemAt(0)->expressionPayload()) {
        ADD_FAILURE() << "not one expression: " << list.typedText().data();
        return none;
    }
    return *list.itemAt(0)->expressionPayload();
}

// The summand's value at an index, whichever letter it runs in.
std::optional<double> termAt(const MExpression& summand, int index)
{
    // The first letter that gives a finite value wins. An evaluation that reports success but
    // yields infinity or NAN is passed over, so 1/k at 0 ends as no value and not as a number.
    for (char letter : {'m', 'a', 'k', 'n'}) {
        double value = NAN;
        if (summand.evaluate(&value, letter, index) && std::isfinite(value))
            return value;
    }
    // Callers read an empty result as "undefined at this index"; the range test uses it at 0 to
    // recognise reciprocal summands.
    return std::nullopt;
}

// The value of a written-out sum, a number or a series in sigma notation.
std::optional<double> valueOf(const MExpression& item)
{
    // A summation is added up by the set's own seriesValue, anything else by the shared numeric
    // helper. The result can be empty, so callers test it before use.
    if (const MSummation* series = item.summation())
        return Set::seriesValue(*series);
    return sequencetest::numericValue(item);
}

// The terms of a written-out sum, one per child.
std::vector<double> writtenTerms(const MExpression& sum)
{
    std::vector<double> out;
    // Anything that is not a sum counts as a single term. The caller's size check then fails
    // unless the series really has just one index.
    if (sum.kind() != ExpressionSum) {
        out.push_back(sequencetest::definedValue(sum));
        return out;
    }
    // Child order matters: the caller compares term i with the summand at start + i.
    for (int i = 0; i < sum.childCount(); ++i)
        out.push_back(sequencetest::definedValue(*sum.child(i)));
    return out;
}

TEST(GeneralSeriesTest, ANewSetSavesItsDefaultsAndLoadingRefusesValuesOutOfRange)
{
    Set set;
    // The fingerprint holds seven integers: a leading 1, then the six options in saved order, here
    // 0, 0, 0, 1, 1, 1.
    QByteArray own = set.settingsFingerprint();
    {
        CArchive reader(&own, CArchive::Load);
        std::vector<int> saved;
        for (int i = 0; i < 7; ++i)
            saved.push_back(reader.readInt());
        EXPECT_EQ(saved, (std::vector<int>{1, 0, 0, 0, 1, 1, 1}));
    }
    const QByteArray record = serializedBytes(set);
    // The settings are the tail of the full record. Cutting their length off the end keeps
    // everything saved before them, and recordWith can then append settings of its own choice.
    const QByteArray prefix = record.left(record.size() - set.settingsFingerprint().size());
    auto recordWith = [&prefix](const Values& values) {
        return prefix + storeToBytes([&](CArchive& ar) {
                   ar.writeInt(1);
                   for (int value : values)
                       ar.writeInt(value);
               });
    };
    // Each row breaks one position and leaves the rest valid, so a refusal can be traced to that
    // option. The last three rows try the kind just above Write (3), below zero and far out.
    const std::vector<Values> refused = {
        {2, 0, 0, 1, 1, 1}, {0, -1, 0, 1, 1, 1}, {0, 0, 2, 1, 1, 1}, {0, 0, 0, 7, 1, 1},
        {0, 0, 0, 1, 2, 1}, {0, 0, 0, 1, 1, 3}, {0, 0, 0, 1, 1, -1}, {0, 0, 0, 1, 1, 1000000},
    };
    for (const Values& values : refused) {
        Set loaded;
        QByteArray bytes = recordWith(values);
        CArchive ar(&bytes, CArchive::Load);
        // A refused record must leave the set as it was constructed, stored values and panel
        // alike, so no value may be taken over before all have been checked.
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(loaded.optionValues(), (Values{0, 0, 0, 1, 1, 1}));
        EXPECT_EQ(loaded.options()->m_nKind, Panel::Evaluate);
    }
    // Five of the six values differ from the defaults 0, 0, 0, 1, 1, 1, so a load that took
    // nothing could not pass.
    const Values taken{1, 1, 0, 0, 0, 2};
    Set loaded;
    QByteArray bytes = recordWith(taken);
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_EQ(loaded.optionValues(), taken);
    // Loading shows the values in the panel, which the builders read.
    EXPECT_EQ(loaded.options()->m_nKind, Panel::Write);
    EXPECT_EQ(loaded.options()->m_bLongLinearSums, 1);
    EXPECT_EQ(loaded.options()->m_bStartAtOne, 0);
}

// Builds 200 problems per option row and checks the range and summand the set reports. Each
// problem falls into one of three branches: long sum, summand undefined at 0, or ordinary series.
TEST(GeneralSeriesTest, RangesAndTermsFollowTheOptions)
{
    struct Case
    {
        Values options;
        // True only for rows that evaluate with at least one long-sum option on. The Expand and
        // Write rows with both options on expect no long sums at all.
        bool longSumsPossible;
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 1, Panel::Expand}, false},   {{0, 1, 1, 0, 0, Panel::Expand}, false},
        {{0, 0, 0, 1, 0, Panel::Evaluate}, false}, {{0, 1, 1, 1, 1, Panel::Evaluate}, true},
        {{0, 1, 1, 0, 0, Panel::Evaluate}, true},  {{0, 1, 0, 1, 0, Panel::Evaluate}, true},
        {{0, 0, 0, 1, 0, Panel::Write}, false},    {{0, 1, 1, 0, 1, Panel::Write}, false},
    };
    for (const Case& c : cases) {
        const auto& [mc, linear, quadratic, integersOnly, startAtOne, kind] = c.options;
        SCOPED_TRACE(testing::Message() << "linear " << linear << " quadratic " << quadratic << " integers "
                                        << integersOnly << " start at 1 " << startAtOne << " kind " << kind);
        std::unique_ptr<Set> set = setWith(c.options);
        // These counters show afterwards which branches were reached; without them a branch that
        // never ran would pass unnoticed.
        int longSums = 0;
        int reciprocals = 0;
        sequencetest::forSeeds(200, [&](int seed) {
            MMathList prompt;
            MMathList answer;
            std::array<int, 3> signature{};
            // A fatal assertion leaves only the lambda, so it ends this seed's checks and not the
            // whole test.
            ASSERT_TRUE(set->buildProblem(prompt, answer, signature)) << seed;
            // Read after buildProblem, because start, end and summand describe the problem just
            // built.
            const int start = set->start();
            const int end = set->end();
            // Both ends are included: start 1 and end 7 make 7 terms.
            const int terms = end - start + 1;
            const MExpression& summand = set->summand();
            // The signature is made of the range and the summand's hash, so two problems with
            // equal ranges and summands get equal signatures.
            EXPECT_EQ(signature, (std::array<int, 3>{start, end, int(summand.hashValue())}));
            if (startAtOne) {
                EXPECT_EQ(start, 1) << seed;
            }
            EXPECT_GE(start, 0);
            EXPECT_LE(start, 5);
            // An ordinary series has at most 7 terms, as checked below, so 8 or more can only be a
            // long sum.
            if (terms > 7) {
                // A long sum: the index or its square up to 12..20 or a multiple of 5.
                ++longSums;
                EXPECT_TRUE(c.longSumsPossible) << seed;
                EXPECT_LE(start, 1);
                // The value at 3 tells the two long summands apart: the index itself gives 3, its
                // square gives 9.
                const bool square = sequencetest::near(*termAt(summand, 3), 9);
                // The kind of long sum drawn must be the one whose option is on; with only the
                // linear option set, a square here is an error.
                EXPECT_TRUE(square ? quadratic : linear) << seed;
                EXPECT_TRUE(square || sequencetest::near(*termAt(summand, 3), 3)) << seed;
                // 13 passes through the first range and 25 through the multiples of 5, while 22
                // fits neither. 45 is accepted for the index but not for its square, which stops
                // at 40.
                EXPECT_TRUE((end >= 12 && end <= 20) || (end % 5 == 0 && end >= 15 && end <= (square ? 40 : 50)))
                    << end;
            } else if (!termAt(summand, 0)) {
                // Undefined at 0: moved off it, with three more indexes.
                ++reciprocals;
                EXPECT_GE(start, 1);
                EXPECT_GE(end, start + 3);
            } else {
                // Series to evaluate have 5 to 7 terms, those written out 4 to 6.
                EXPECT_GE(terms, kind == Panel::Evaluate ? 5 : 4) << seed;
                EXPECT_LE(terms, kind == Panel::Evaluate ? 7 : 6) << seed;
            }
            // The power c^k only from 0 or 1.
            if (summand.kind() == ExpressionPower && !summand.child(1)->isConstant()) {
                EXPECT_LE(start, 1) << seed;
            }
            for (int i = start; i <= end; ++i) {
                // Each index of the range must give a defined term, whatever the options;
                // whole-number terms are demanded only when integers only is on.
                const std::optional<double> term = termAt(summand, i);
                ASSERT_TRUE(term.has_value()) << "undefined at " << i << ", seed " << seed;
                if (integersOnly) {
                    EXPECT_TRUE(sequencetest::near(*term, std::round(*term))) << *term << ", seed " << seed;
                }
            }
        });
        // Compared as equal truth values, so the test fails both when long sums turn up where they
        // must not and when none turns up where they should.
        EXPECT_EQ(longSums > 0, c.longSumsPossible);
        // Reciprocal summands must come up when fractions are allowed and must be absent when
        // integers only is on.
        EXPECT_EQ(reciprocals > 0, !integersOnly);
    }
}

// Recomputes the total from the summand at each index and holds the answer and all wrong choices
// against it. Every row is multiple choice, since the wrong choices are under test.
TEST(GeneralSeriesTest, AnswersMatchTheSeriesAndNoWrongChoiceHasTheAnswersValue)
{
    const Values cases[] = {
        {1, 0, 0, 1, 1, Panel::Expand},   {1, 0, 0, 0, 0, Panel::Expand},   {1, 1, 1, 1, 1, Panel::Evaluate},
        {1, 0, 0, 0, 0, Panel::Evaluate}, {1, 1, 1, 1, 0, Panel::Evaluate}, {1, 0, 0, 1, 1, Panel::Write},
        {1, 0, 0, 1, 0, Panel::Write},    {1, 0, 0, 0, 0, Panel::Write},
    };
    for (const Values& options : cases) {
        const int kind = options[5];
        SCOPED_TRACE(testing::Message() << "integers " << options[3] << " start at 1 " << options[4] << " kind "
                                        << kind);
        std::unique_ptr<Set> set = setWith(options);
        int vanishingAtZero = 0;
        sequencetest::forSeeds(150, [&](int seed) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr) << seed;
            const MExpression& prompt = onlyItem(question->prompt());
            const MExpression& answer = onlyItem(*question->choice(question->correctIndex()));
            // When writing in sigma notation the prompt shows the sum and the right choice holds
            // the series; for the other two kinds the series is in the prompt.
            const MSummation* series = (kind == Panel::Write ? answer : prompt).summation();
            ASSERT_NE(series, nullptr) << seed;
            // Whole-number bounds are required before they are rounded to int below.
            ASSERT_TRUE(series->hasIntegerRange());
            const MExpression& summand = *series->summand();
            // The index is an equation such as k = 1, and its right side is the lower bound.
            // Rounding keeps a value like 2.9999999 from being cut down to 2.
            const int start = int(std::lround(sequencetest::definedValue(series->index()->right)));
            const int end = int(std::lround(sequencetest::definedValue(*series->upperBound())));
            std::vector<double> terms;
            // An undefined term enters as NAN and spoils the total, where a silent 0 would hide
            // it.
            for (int i = start; i <= end; ++i)
                terms.push_back(termAt(summand, i).value_or(NAN));
            double total = 0;
            for (double term : terms)
                total += term;

            if (kind == Panel::Evaluate) {
                EXPECT_TRUE(sequencetest::near(sequencetest::definedValue(answer), total)) << seed;
            } else {
                // Every written-out term is the summand at its index.
                const std::vector<double> written = writtenTerms(kind == Panel::Expand ? answer : prompt);
                // Asserted before the loop, which uses one index for both lists.
                ASSERT_EQ(written.size(), terms.size()) << seed;
                for (size_t i = 0; i < terms.size(); ++i)
                    EXPECT_TRUE(sequencetest::near(written[i], terms[i])) << seed << " index " << start + int(i);
            }
            // Counts series that gain nothing from one more index at the front: for k from 1 to 4,
            // starting at 0 still gives 10, so that choice would be right as well. An undefined
            // term at 0 is read as 1 and not counted.
            if (start >= 1 && termAt(summand, 0).value_or(1) == 0)
                ++vanishingAtZero;

            ASSERT_EQ(question->numChoicesAvailable(), Set::kChoiceCount) << seed;
            std::vector<double> values;
            for (int i = 0; i < question->numChoicesAvailable(); ++i) {
                const std::optional<double> value = valueOf(onlyItem(*question->choice(i)));
                // The right choice must equal the total, and it is kept out of the values
                // collected from the wrong ones.
                if (i == question->correctIndex()) {
                    EXPECT_TRUE(value && sequencetest::near(*value, total)) << seed;
                    continue;
                }
                // A wrong series in sigma notation may have no value, for instance when its range
                // takes in an undefined term. Written-out sums and numbers must have one.
                if (kind != Panel::Write) {
                    EXPECT_TRUE(value.has_value()) << seed;
                }
                if (!value)
                    continue;
                EXPECT_FALSE(sequencetest::near(*value, total))
                    << "seed " << seed << ": " << question->choice(i)->typedText().data() << " is right as well";
                // Wrong numbers must also differ from each other, or the same choice would appear
                // twice. For the other kinds two wrong choices may share a value, as long as it is
                // not the total.
                if (kind == Panel::Evaluate) {
                    for (double seen : values)
                        EXPECT_FALSE(sequencetest::near(seen, *value)) << seed;
                }
                values.push_back(*value);
            }
        });
        // The risky series (a term 0 at an index left out) are among them.
        if (kind == Panel::Write && options[3]) {
            // Of 150 seeds more than 20 must be of the risky sort, otherwise the comparison with
            // the total would prove little.
            EXPECT_GT(vanishingAtZero, 20);
        }
    }
}

// Two sets that differ only in the long-sum options must give identical questions from equal
// seeds. Even a single extra random draw for an option that does not apply would shift all later
// draws and show up here.
TEST(GeneralSeriesTest, LongSumOptionsChangeNothingOutsideEvaluation)
{
    for (int kind : {int(Panel::Expand), int(Panel::Write)}) {
        std::unique_ptr<Set> plain = setWith({1, 0, 0, 1, 0, kind});
        std::unique_ptr<Set> withLong = setWith({1, 1, 1, 1, 0, kind});
        for (int seed = 1; seed <= 40; ++seed) {
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> a = plain->generateQuestion();
            // Both sets draw from the same thread's generator, so the seed is set again before the
            // second one; otherwise it would continue where the first stopped.
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> b = withLong->generateQuestion();
            ASSERT_TRUE(a && b);
            EXPECT_EQ(a->prompt().typedText(), b->prompt().typedText()) << kind << " " << seed;
            EXPECT_TRUE(a->sameSignature(*b));
        }
    }
}

TEST(GeneralSeriesTest, EachKindHasItsTexts)
{
    struct Case
    {
        int kind;
        const char* leadIn;
        const char* directions;
        const char* description;
    };
    const Case cases[] = {
        {Panel::Expand, "Write as a sum: ", "Rewrite each series as a sum.",
         "General Series: Expanding from Sigma Notation"},
        {Panel::Evaluate, "Evaluate: ", "Evaluate each series.", "Evaluating General Series"},
        {Panel::Write, "Write using sigma notation: ", "Rewrite each series using sigma notation.",
         "Writing General Series Using Sigma Notation"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Set> set = setWith({0, 0, 0, 1, 1, c.kind});
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // The lead-in sentence travels in the question's number suffix, trailing space included,
        // so the comparison covers that space too.
        EXPECT_EQ(question->numberSuffix(), CString(c.leadIn));
        EXPECT_EQ(set->effectiveDirections(), CString(c.directions));
        EXPECT_EQ(set->description(), CString(c.description));
        EXPECT_LE(set->description().length(), Set::kMaxDescriptionBytes);
    }
}

TEST(GeneralSeriesTest, APanelKindOutsideTheListBuildsNothingAndIsNotTaken)
{
    // The nearest values outside the list on either side.
    for (int kind : {-1, Panel::kKindCount}) {
        std::unique_ptr<Set> set = setWith({0, 0, 0, 1, 1, Panel::Write});
        const CString description = set->description();
        // Written straight into the panel, past the checks of setOptionValues, so panel and stored
        // options now disagree.
        set->options()->m_nKind = kind;
        EXPECT_EQ(set->generateQuestion(), nullptr) << kind;
        // The description stays that of the stored kind, and the failed pull leaves Write in
        // place.
        EXPECT_EQ(set->description(), description);
        EXPECT_FALSE(set->pullOptions());
        EXPECT_EQ(set->optionValues()[5], Panel::Write);
    }
}

TEST(GeneralSeriesTest, MultipleChoiceSpacingIsTheSetsOnlyOnceTaken)
{
    std::unique_ptr<Set> set = setWith({0, 0, 0, 1, 1, Panel::Evaluate});
    const int own = set->spaceTrailing();
    // The test needs two different spacings; were they equal, the checks below could not tell
    // whose spacing a question got.
    ASSERT_NE(own, Set::kMultipleChoiceSpacing);
    // Multiple choice previewed in the panel, then cancelled.
    set->options()->m_bMultipleChoice = 1;
    // The question follows the panel, so it already has multiple-choice spacing although the set
    // has not taken the option.
    std::unique_ptr<MExpQuestion> sample = set->generateQuestion();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->spaceAfter(), Set::kMultipleChoiceSpacing);
    // Pushing writes the stored values over the panel, which undoes the preview; the set's own
    // spacing was never touched.
    set->pushOptions();
    EXPECT_EQ(set->spaceTrailing(), own);
    EXPECT_EQ(set->generateQuestion()->spaceAfter(), own);
    // Taken: the set keeps 400 afterwards.
    ASSERT_TRUE(set->setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set->generateQuestion()->spaceAfter(), Set::kMultipleChoiceSpacing);
    // Going back to free response does not bring the earlier spacing back.
    ASSERT_TRUE(set->setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set->generateQuestion()->spaceAfter(), Set::kMultipleChoiceSpacing);
    EXPECT_EQ(set->spaceTrailing(), Set::kMultipleChoiceSpacing);
    // An unknown format is refused and leaves free response, stored as 0, in place.
    EXPECT_FALSE(set->setAnswerFormat(3));
    EXPECT_EQ(set->optionValues()[0], 0);
}

// Gives each test a fresh panel with no set attached. Marks are read from the Qt widgets, and
// whether a control is enabled from the form's records, so the two lookups are not
// interchangeable.
class GeneralSeriesPanelTest : public ::testing::Test
{
protected:
    Panel panel;

    OvWidget* record(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    template <class W>
    W* widget(const char* name)
    {
        return panel.findChild<W*>(QLatin1String(name));
    }
    Values values()
    {
        Values v{};
        // The panel hands out pointers to its option members in saved order, so position i here is
        // position i of Values.
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = *members[i];
        return v;
    }
    // Changes the members only; the widgets follow once updateData(false) has run.
    void setValues(const Values& v)
    {
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < v.size(); ++i)
            *members[i] = v[i];
    }
};

TEST_F(GeneralSeriesPanelTest, ANewPanelShowsTheDefaultsOnceLoaded)
{
    EXPECT_EQ(values(), (Values{0, 0, 0, 1, 1, Panel::Evaluate}));
    // Passing false carries members to widgets. Enabling the boxes is the work of optionsChanged,
    // so both calls are made before anything is checked.
    panel.updateData(false);
    panel.optionsChanged();
    EXPECT_TRUE(widget<QRadioButton>("freeResponse")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("IDC_EVALUATE")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>("IDC_INTEGERS")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>("IDC_START")->isChecked());
    for (const char* name : {"IDC_LINEAR", "IDC_QUADRATIC"}) {
        EXPECT_FALSE(widget<QCheckBox>(name)->isChecked()) << name;
        EXPECT_TRUE(record(name)->isEnabled()) << name;
    }
}

TEST_F(GeneralSeriesPanelTest, LongSumBoxesServeOnlyEvaluationAndKeepTheirMarks)
{
    setValues({0, 1, 1, 1, 1, Panel::Evaluate});
    panel.updateData(false);
    // Evaluate comes last, so the boxes must also become enabled again after having been disabled
    // twice.
    for (const char* button : {"IDC_EXPAND", "IDC_WRITE", "IDC_EVALUATE"}) {
        widget<QRadioButton>(button)->setChecked(true);
        panel.optionsChanged();
        const bool evaluate = panel.m_nKind == Panel::Evaluate;
        for (const char* name : {"IDC_LINEAR", "IDC_QUADRATIC"}) {
            EXPECT_EQ(record(name)->isEnabled(), evaluate) << button << " " << name;
            // Disabling must not clear a box: both the mark and the member behind it survive a
            // visit to the other kinds.
            EXPECT_TRUE(widget<QCheckBox>(name)->isChecked()) << button << " " << name;
        }
        EXPECT_EQ(panel.m_bLongLinearSums, 1);
        EXPECT_EQ(panel.m_bLongQuadraticSums, 1);
    }
    EXPECT_EQ(panel.m_nKind, Panel::Evaluate);
}

TEST_F(GeneralSeriesPanelTest, PresetsSetEveryOptionButTheFormat)
{
    struct Case
    {
        void (MQueryOptions::*click)();
        Values expected;
        bool longSumsEnabled;
    };
    // Each expected row starts with 1, the format set before the click, because presets leave it
    // alone. The hard preset turns both long sums on even though its kind keeps their boxes
    // disabled.
    const Case cases[] = {
        {&MQueryOptions::onEasyClicked, {1, 0, 0, 1, 1, Panel::Expand}, false},
        {&MQueryOptions::onMediumClicked, {1, 0, 0, 1, 0, Panel::Evaluate}, true},
        {&MQueryOptions::onHardClicked, {1, 1, 1, 1, 0, Panel::Write}, false},
    };
    for (const Case& c : cases) {
        // Set again before each click, so that no preset can pass on values left by the one
        // before.
        setValues({1, 1, 0, 0, 1, Panel::Evaluate});
        panel.updateData(false);
        (panel.*c.click)();
        EXPECT_EQ(values(), c.expected);
        EXPECT_EQ(widget<QCheckBox>("IDC_START")->isChecked(), c.expected[4] == 1);
        EXPECT_EQ(widget<QCheckBox>("IDC_LINEAR")->isChecked(), c.expected[1] == 1);
        EXPECT_EQ(record("IDC_LINEAR")->isEnabled(), c.longSumsEnabled);
        EXPECT_EQ(record("IDC_QUADRATIC")->isEnabled(), c.longSumsEnabled);
    }
}

TEST_F(GeneralSeriesPanelTest, ExchangeCarriesEveryOptionAndEveryRecordIsBound)
{
    // The flags in the two rows are exact opposites, so each box is carried once as 1 and once as
    // 0.
    for (const Values& v : {Values{1, 1, 0, 0, 1, 2}, Values{0, 0, 1, 1, 0, 0}}) {
        setValues(v);
        panel.updateData(false);
        // With -1 in every member, the right values can only come back from the widgets.
        setValues({-1, -1, -1, -1, -1, -1});
        panel.updateData(true);
        EXPECT_EQ(values(), v);
    }
    EXPECT_NE(panel.qtForm(), nullptr);
    // An empty result means that no record was left without its widget.
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("General Series"));
    EXPECT_EQ(widget<QCheckBox>("IDC_QUADRATIC")->text(), QStringLiteral("Include long sums of  n\u00b2"));
    EXPECT_EQ(widget<QRadioButton>("IDC_WRITE")->text(), QStringLiteral("Write a series in sigma notation"));
    for (const char* name : {"groupBox_Options", "groupBox_Special_Series", "groupBox_Complexity", "IDC_EXPAND",
                             "IDC_EVALUATE", "IDC_WRITE", "IDC_LINEAR", "IDC_QUADRATIC", "IDC_INTEGERS", "IDC_START"})
        EXPECT_NE(record(name), nullptr) << name;
}

} // namespace generalseriestest
