/*
 * Checks the geometric sequence question set mainly from the outside, by reading the typed text of
 * its prompts and choices back into numbers. Options are laid out by geometricOptions and put into
 * a set and its panel by geometricSetWith. Bracketed terms or named terms such as a_8 are then
 * picked out of the questions by pattern. Most tests seed the thread's generator once and draw
 * hundreds of questions, so their counts depend on the order of draws. The remaining tests cover
 * saved records, texts, spacing and the set's own test for a geometric sequence.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MGeometricSequencesZPCGenerator.h"
#include "questiontypes/sequences/MGeometricSequencesZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "SequenceTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

using GeometricSet = MGeometricSequencesZPCGenerator;
using GeometricOptions = std::array<int, GeometricSet::kOptionCount>;

// Option values in saved order: multiple choice, given, recursive form,
// integers only, then the parts state, common ratio, first five, next
// three, 8th term, random term, explicit, recursive.
GeometricOptions geometricOptions(int multipleChoice, int given, std::array<int, 8> parts, int integersOnly = 1)
{
    // The recursive form is fixed at 0 here, so a row that needs another value has to be written
    // out in full. The eight part flags fill positions 4 to 11.
    GeometricOptions v = {multipleChoice, given, 0, integersOnly};
    std::copy(parts.begin(), parts.end(), v.begin() + 4);
    return v;
}

// Storing alone is not enough: the push brings the panel into line with the stored values before
// questions are made.
std::unique_ptr<GeometricSet> geometricSetWith(const GeometricOptions& options)
{
    auto set = std::make_unique<GeometricSet>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

QString typedAnswer(const MExpQuestion& question)
{
    return question.choice(question.correctIndex())->typedText().toQString();
}

// The bracketed numbers of a line such as "[1],  [-6],  [36],  [-216], ...".
std::vector<MExpression> bracketedNumbers(const QString& line)
{
    // Takes each bracket pair that has no bracket inside and parses what stands between. "[1],
    // [-6], ..." gives 1 and -6; commas and dots outside the brackets are ignored.
    std::vector<MExpression> out;
    static const QRegularExpression item(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    for (auto it = item.globalMatch(line); it.hasNext();)
        out.emplace_back(it.next().captured(1).toUtf8().constData());
    return out;
}

TEST(GeometricSequencesGeneratorTest, ANewSetSavesItsDefaults)
{
    GeometricSet set;
    QByteArray own = set.settingsFingerprint();
    CArchive reader(&own, CArchive::Load);
    std::vector<int> saved;
    // Thirteen integers: a leading 1 and the twelve options. The defaults ask for the state, the
    // common ratio, the 8th term and the explicit formula, with integers only.
    for (int i = 0; i < 13; ++i)
        saved.push_back(reader.readInt());
    EXPECT_EQ(saved, (std::vector<int>{1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0}));
}

TEST(GeometricSequencesGeneratorTest, LoadingRefusesOptionsOutOfRangeOrAskingNoPart)
{
    const GeometricOptions valid = geometricOptions(0, 0, {1, 1, 0, 0, 1, 0, 1, 0});
    // Whether a choice of parts is valid depends on the given form: the state alone is accepted
    // for form 0, as later tests use it, but refused for form 4.
    const std::vector<GeometricOptions> refused = {
        geometricOptions(2, 0, {1, 1, 0, 0, 1, 0, 1, 0}),  // question type
        geometricOptions(0, 7, {1, 1, 0, 0, 1, 0, 1, 0}),  // given form past the table
        geometricOptions(0, -1, {1, 1, 0, 0, 1, 0, 1, 0}), // given form below it
        geometricOptions(0, 0, {0, 0, 0, 0, 0, 0, 0, 0}),  // no part
        geometricOptions(0, 4, {1, 0, 0, 0, 0, 0, 0, 0}),  // only the state, which the form cannot ask
        geometricOptions(0, 0, {1, 1, 0, 0, 9, 0, 1, 0}),  // a part flag out of range
        {0, 0, 2, 1, 1, 1, 0, 0, 1, 0, 1, 0},              // recursive form
        geometricOptions(0, 0, {1, 1, 0, 0, 1, 0, 1, 0}, -3), // integers only
    };
    GeometricSet source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    // What is left after cutting off the settings is the part of the record common to all option
    // lists, so only the options vary between the loads below.
    const QByteArray prefix = record.left(record.size() - own.size());
    auto recordWith = [&](const GeometricOptions& options) {
        return prefix + storeToBytes([&](CArchive& ar) {
                   ar.writeInt(1);
                   for (int value : options)
                       ar.writeInt(value);
               });
    };
    {
        GeometricSet loaded;
        QByteArray bytes = recordWith(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.options()->m_bEighthTerm, 1);
    }
    for (const GeometricOptions& options : refused) {
        GeometricSet loaded;
        // Remembered before loading, so the check shows that a refused record changes nothing in
        // the stored options.
        const GeometricOptions before = loaded.optionValues();
        QByteArray bytes = recordWith(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1];
        EXPECT_EQ(loaded.optionValues(), before);
    }
}

TEST(GeometricSequencesGeneratorTest, TextsFollowTheGivenFormAndTheParts)
{
    struct Case
    {
        GeometricOptions options;
        const char* directions;
        const char* leadIn;
        const char* description;
    };
    // The first row asks for the state together with other parts: the directions then begin with
    // "Determine if" and the lead-in names only the others. The second asks for the state alone,
    // which changes all three texts.
    const std::vector<Case> cases = {
        {geometricOptions(0, 0, {1, 1, 0, 0, 1, 0, 1, 0}),
         "Determine if the sequence is geometric.  If it is, find the common ratio, the 8th term, and the explicit "
         "formula.",
         "Find the common ratio, the 8th term, and the explicit formula:",
         "Geometric Seq.: Given the First Four Terms"},
        {geometricOptions(0, 0, {1, 0, 0, 0, 0, 0, 0, 0}), "State if each sequence is geometric.",
         "State if this is a geometric sequence: ", "Identifying Geometric Sequences"},
        {geometricOptions(0, 5, {0, 0, 1, 1, 0, 0, 0, 0}),
         "Given the second term and the common ratio of a geometric sequence find the first five terms and the three "
         "terms in the sequence after the last one given.",
         "Find the first five terms and the three terms in the sequence after the last one given:",
         "Geometric Seq.: Given the 2nd Term & Common Ratio"},
        {geometricOptions(0, 3, {0, 0, 0, 0, 1, 0, 0, 0}), "Given two terms in a geometric sequence find the 8th term.",
         "Find the 8th term:", "Geometric Seq.: Given Two Terms; Find the 8th Term"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<GeometricSet> set = geometricSetWith(c.options);
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(question->numberSuffix().toQString(), QLatin1String(c.leadIn));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
    }
}

// Compares what is shown with what is answered. Whenever the state is asked, the answer must call
// a sequence not geometric exactly when its four terms are not; when it is not asked, only
// geometric sequences may come.
TEST(GeometricSequencesGeneratorTest, SequencesShownAsNotGeometricAreNotAndAreAnsweredSo)
{
    struct Case
    {
        GeometricOptions options;
        const char* notGeometric; // the answer to such a sequence; null: none may come
    };
    const Case cases[] = {
        {geometricOptions(1, 0, {1, 0, 0, 0, 0, 0, 0, 0}), "No"},
        {geometricOptions(1, 0, {1, 1, 0, 0, 1, 0, 0, 0}), "Not geometric"},
        {geometricOptions(1, 0, {1, 1, 0, 0, 1, 0, 0, 0}, 0), "Not geometric"},
        {geometricOptions(1, 0, {0, 1, 0, 0, 1, 0, 0, 0}), nullptr},
    };
    for (const Case& c : cases) {
        // Each row starts from the same seed, so its counts do not depend on the rows before it.
        threadSrand(5);
        std::unique_ptr<GeometricSet> set = geometricSetWith(c.options);
        int notGeometric = 0;
        for (int i = 0; i < 300; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString prompt = question->prompt().typedText().toQString();
            const std::vector<MExpression> numbers = bracketedNumbers(prompt);
            ASSERT_EQ(numbers.size(), 4u) << prompt.toStdString();
            // The tested function takes five places; only four are filled, and the count of 4
            // passed with them keeps the last one out.
            std::array<MExpression, 5> terms;
            std::array<double, 4> shown{};
            for (size_t k = 0; k < 4; ++k) {
                terms[k] = numbers[k];
                shown[k] = sequencetest::definedValue(numbers[k]);
            }
            const bool geometric = GeometricSet::termsAreGeometric(terms, 4);
            const QString answer = typedAnswer(*question);
            // With the state not asked there is no choice to say "not geometric", so a sequence
            // that fails the test would have no right answer.
            if (!c.notGeometric) {
                EXPECT_TRUE(geometric) << prompt.toStdString();
                continue;
            }
            // Checked in both directions: a geometric sequence answered this way is as much an
            // error as the reverse.
            EXPECT_EQ(answer == QLatin1String(c.notGeometric), !geometric) << prompt.toStdString();
            notGeometric += geometric ? 0 : 1;
            // The progression that someone looking only at the first two terms would assume: 2, 6,
            // 10, 14 gives ratio 3, and its 8th term would be 2 · 3^7 = 4374.
            MGeometricProgression throughTwo;
            throughTwo.m_firstTerm = numbers[0];
            throughTwo.m_ratio = simplified(numbers[1] / numbers[0]);
            // The wrong choice is looked for only where it can be offered: the answer is the long
            // form, neither of the first two terms is zero, and the terms up to the 8th stay
            // within the size limit.
            if (!geometric && answer == QLatin1String("Not geometric") && shown[0] != 0 && shown[1] != 0
                && !throughTwo.termTooLarge(GeometricSet::kSizeLimit, 8)) {
                // One wrong choice is the sequence through the first two
                // terms, unless it is too large for the 8th term asked.
                const QString ratio = QStringLiteral("Common Ratio: [r = ");
                bool found = false;
                for (int k = 0; k < question->numChoicesAvailable(); ++k) {
                    const QString choice = question->choice(k)->typedText().toQString();
                    const int at = choice.indexOf(ratio);
                    // A choice without a ratio, such as the right answer itself, is passed over.
                    if (at < 0)
                        continue;
                    // Keeps the text up to the closing bracket: "[r = -3/2]" leaves "-3/2". It is
                    // then parsed and compared as a number, so the way the ratio is written does
                    // not matter.
                    const QString value = choice.mid(at + ratio.size()).section(QLatin1Char(']'), 0, 0);
                    const double r = sequencetest::definedValue(MExpression(value.toUtf8().constData()));
                    found = found || sequencetest::near(r, shown[1] / shown[0]);
                }
                EXPECT_TRUE(found) << prompt.toStdString();
            }
        }
        if (c.notGeometric) {
            // Of 300 questions at least 16 and at most 199 must be not geometric, so both outcomes
            // are sure to have been tested.
            EXPECT_GT(notGeometric, 15);
            EXPECT_LT(notGeometric, 200);
        }
    }
}

TEST(GeometricSequencesGeneratorTest, DrawnSequencesPassTheSizeTestOfTheTermsAsked)
{
    threadSrand(17);
    std::unique_ptr<GeometricSet> set = geometricSetWith(geometricOptions(0, 4, {0, 0, 0, 0, 1, 0, 0, 0}));
    // Both patterns accept whole numbers only, in line with the integers only option. The second
    // is anchored at both ends, so the answer must consist of the 8th term and nothing else.
    const QRegularExpression given(QStringLiteral("\\[a_1 = (-?\\d+)\\],  \\[r = (-?\\d+)\\]"));
    const QRegularExpression eighth(QStringLiteral("^\\[a_8 = (-?\\d+)\\]$"));
    int fourFive = 0;
    for (int i = 0; i < 1500; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const QRegularExpressionMatch g = given.match(question->prompt().typedText().toQString());
        const QRegularExpressionMatch a8 = eighth.match(typedAnswer(*question));
        ASSERT_TRUE(g.hasMatch() && a8.hasMatch()) << typedAnswer(*question).toStdString();
        const int a1 = std::abs(g.captured(1).toInt());
        const int r = std::abs(g.captured(2).toInt());
        // The 8th term is the first term times r^7. For 4 and 5 that is 4 · 78125 = 312500, within
        // a million; for 4 and 6 it is 4 · 279936 = 1119744, so that pair must never be drawn.
        EXPECT_FALSE(a1 == 4 && r == 6);
        EXPECT_LE(std::fabs(a8.captured(1).toDouble()), 1000000.0);
        fourFive += a1 == 4 && r == 5 ? 1 : 0;
    }
    // The largest ratio allowed with 4 must really come up, which shows that the size test does
    // not cut off more than it has to.
    EXPECT_GT(fourFive, 0);
}

TEST(GeometricSequencesGeneratorTest, GivenAndAskedIndexesStayInTheirRanges)
{
    threadSrand(3);
    std::unique_ptr<GeometricSet> set = geometricSetWith(geometricOptions(0, 3, {0, 0, 0, 0, 0, 1, 0, 0}, 0));
    // The " =" in the pattern keeps the asked term out: "Find [a_9]" has no equals sign after its
    // index and is matched by the second pattern alone.
    const QRegularExpression givenTerm(QStringLiteral("a_(\\d+) ="));
    const QRegularExpression asked(QStringLiteral("Find \\[a_(\\d+)\\]"));
    std::set<int> askedSeen;
    for (int i = 0; i < 200; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const QString prompt = question->prompt().typedText().toQString();
        std::vector<int> indexes;
        for (auto it = givenTerm.globalMatch(prompt); it.hasNext();)
            indexes.push_back(it.next().captured(1).toInt());
        ASSERT_EQ(indexes.size(), 2u) << prompt.toStdString();
        for (int index : indexes) {
            EXPECT_GE(index, 1);
            EXPECT_LE(index, 6);
        }
        // One index is odd and the other even, so their distance is odd and fixes the ratio. From
        // terms 2 and 5 follows r^3, which has one real root; terms 2 and 4 would give r^2 and
        // leave the sign open.
        EXPECT_EQ((indexes[0] + indexes[1]) % 2, 1) << prompt.toStdString();
        const QRegularExpressionMatch find = asked.match(prompt);
        ASSERT_TRUE(find.hasMatch());
        askedSeen.insert(find.captured(1).toInt());
        const QString answerStart = QStringLiteral("[a_") + find.captured(1) + QStringLiteral(" = ");
        EXPECT_TRUE(typedAnswer(*question).startsWith(answerStart));
    }
    // Compared as a whole set: no index outside 9 to 12 may be asked, and all four must occur
    // within the 200 draws.
    EXPECT_EQ(askedSeen, (std::set<int>{9, 10, 11, 12}));
}

TEST(GeometricSequencesGeneratorTest, SpacingFollowsTheLinesOfTheAnswer)
{
    struct Case
    {
        GeometricOptions options;
        int spacing;
    };
    const Case cases[] = {
        {geometricOptions(0, 0, {1, 0, 0, 0, 0, 0, 0, 0}), 500},
        {geometricOptions(0, 0, {1, 1, 0, 0, 1, 0, 1, 0}), 2000},
        {geometricOptions(1, 0, {0, 1, 0, 0, 1, 0, 0, 1}), 400},
        {geometricOptions(0, 6, {0, 0, 1, 1, 1, 1, 1, 1}), 3500},
    };
    for (const Case& c : cases) {
        std::unique_ptr<GeometricSet> set = geometricSetWith(c.options);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->spaceAfter(), c.spacing);
        // The set must report the same spacing as the question it has just made.
        EXPECT_EQ(set->spaceTrailing(), c.spacing);
    }
}

TEST(GeometricSequencesGeneratorTest, TermsAreGeometricOnlyWithOneRatioFromANonZeroStart)
{
    struct Case
    {
        std::array<const char*, 4> terms;
        bool geometric;
    };
    // 1, 2, 4, 7 fails only at the last step, where 8 would be due, so all terms have to be looked
    // at. 0, 1, 2, 3 fails because no ratio leads from 0 to 1, yet four zeros count as geometric.
    const Case cases[] = {
        {{"3", "6", "12", "24"}, true},    {{"2", "2", "2", "2"}, true},   {{"0", "0", "0", "0"}, true},
        {{"1", "-1/2", "1/4", "-1/8"}, true}, {{"1", "2", "4", "7"}, false}, {{"0", "1", "2", "3"}, false},
        {{"2", "4", "6", "8"}, false},
        // A zero ratio counts: such a sequence is never offered as not geometric.
        {{"5", "0", "0", "0"}, true},
    };
    for (const Case& c : cases) {
        std::array<MExpression, 5> terms;
        for (size_t i = 0; i < 4; ++i)
            terms[i] = MExpression(c.terms[i]);
        EXPECT_EQ(GeometricSet::termsAreGeometric(terms, 4), c.geometric) << c.terms[0] << " " << c.terms[1];
    }
}

} // namespace

namespace {

// Wrong sequences are told apart by value, not by how their numbers are
// written: 0.2 in the answer and 1/5 in a choice are the same first term.
TEST(GeometricSequencesGeneratorTest, NoTwoChoicesShowTheSameTermsInOtherForms)
{
    // The options ask for the first five terms and the 8th with fractions allowed, so equal values
    // can turn up in different forms.
    threadSrand(78);
    std::unique_ptr<GeometricSet> set = geometricSetWith(geometricOptions(1, 1, {0, 0, 1, 0, 1, 0, 0, 0}, 0));
    int decimals = 0;
    for (int i = 0; i < 400; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // Starts empty for each question, since only choices of the same question must differ.
        std::set<std::vector<long long>> seen;
        for (int k = 0; k < question->numChoicesAvailable(); ++k) {
            const QString choice = question->choice(k)->typedText().toQString();
            decimals += choice.contains(QLatin1Char('.')) ? 1 : 0;
            std::vector<long long> values;
            // Only the first line is read, as it holds the five terms. Values are scaled by a
            // million and rounded, so 0.2 and 1/5 both become 200000 and count as equal.
            for (const MExpression& number : bracketedNumbers(choice.section(QStringLiteral("\r\n"), 0, 0)))
                values.push_back(std::llround(sequencetest::definedValue(number) * 1e6));
            ASSERT_EQ(values.size(), 5u) << choice.toStdString();
            // Inserting reports false when the same five values are already there, which means two
            // choices show the same sequence.
            EXPECT_TRUE(seen.insert(values).second) << choice.toStdString();
        }
    }
    EXPECT_GT(decimals, 50);
}

} // namespace
