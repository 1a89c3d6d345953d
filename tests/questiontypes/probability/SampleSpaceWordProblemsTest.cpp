// The sample-space word problems: the tables' shape, the ordered-pair
// builder, the questions of each number of stages with their answers and
// wrong answers, what a stored record loads as, and the panel's rule that
// many stages only ask for the count.

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/probability/MProbabilitySampleSpaceWordProblemsZPCGenerator.h"
#include "questiontypes/probability/SampleSpaceWordProblems.h"
#include "questiontypes/probability/WordProblemFormula.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>

// Named: the suite's sources share one unity build.
namespace samplespacetest {

using SampleSpaces = MProbabilitySampleSpaceWordProblemsZPCGenerator;
namespace words = samplespacewords;

// The tables hold UTF-8 text with characters such as the subscript in G₁, so it has to be decoded
// as UTF-8 to compare equal.
QString qs(const char* text)
{
    return QString::fromUtf8(text);
}

// The outcomes between the braces of a written set.
QStringList setMembers(const QString& set)
{
    // Takes off the outer braces and splits at each comma, so "{heads, tails}" gives heads and
    // tails. It suits plain outcomes only: the comma inside an ordered pair would split the pair,
    // which is why pairs are read by pairsOf.
    QString body = set.trimmed();
    EXPECT_TRUE(body.startsWith(QLatin1Char('{')) && body.endsWith(QLatin1Char('}'))) << set.toStdString();
    body = body.mid(1, body.size() - 2);
    QStringList members = body.split(QLatin1Char(','));
    for (QString& member : members)
        member = member.trimmed();
    return members;
}

// The ordered pairs a written set of pairs lists, in order.
QStringList pairsOf(const QString& set)
{
    QStringList pairs;
    // Neither part may hold a comma or a parenthesis, so only groups of exactly two match. "(R,
    // G₁)" gives "R|G₁", while "(1, 2, 3)" and "(H, T, H, T)" give nothing, and a set made of such
    // a group yields an empty list.
    const QRegularExpression pair(QStringLiteral("\\(([^(),]+), ([^(),]+)\\)"));
    for (auto it = pair.globalMatch(set); it.hasNext();) {
        const auto match = it.next();
        pairs << match.captured(1) + QLatin1Char('|') + match.captured(2);
    }
    return pairs;
}

// Joins the lines of a list with line breaks, so that a whole layout can be compared with one
// string, including the spaces at the ends of lines.
QString linesText(MMathList list)
{
    QStringList lines;
    for (int line = 0; line < list.lineCount(); ++line)
        lines << list.lineAt(line)->plainText().toQString();
    return lines.join(QLatin1Char('\n'));
}

TEST(SampleSpaceWordProblemsTest, TablesHoldEveryProblemOnce)
{
    // The two-stage problems are numbered through both tables: 1 to 40 are products and 41 to 50
    // are picks of two.
    EXPECT_EQ(words::kOneStageProblems.size(), 40u);
    EXPECT_EQ(words::kProductProblems.size() + words::kPickTwoProblems.size(), 50u);
    EXPECT_EQ(words::kManyStageProblems.size(), 24u);

    QSet<QString> prompts;
    for (size_t i = 0; i < words::kOneStageProblems.size(); ++i) {
        const words::OneStageProblem& row = words::kOneStageProblems[i];
        SCOPED_TRACE(row.prompt);
        EXPECT_FALSE(prompts.contains(qs(row.prompt)));
        prompts.insert(qs(row.prompt));
        // Only the practice-time problems have the band's wording too.
        const bool club = i + 1 >= 25 && i + 1 <= 27;
        // The index counts from 0 and the problem numbers from 1, so the rows at 24 to 26 are
        // problems 25 to 27. The check works both ways: these rows must have a second wording and
        // the others must not.
        EXPECT_EQ(row.otherPrompt != nullptr, club);
        if (row.otherPrompt) {
            // The second wording may differ from the first only in who practices, so a change to
            // one prompt has to be made in the other too.
            EXPECT_EQ(qs(row.otherPrompt),
                      qs(row.prompt).replace(QStringLiteral("The chess club"), QStringLiteral("The band")));
        }
        const QStringList outcomes = setMembers(qs(row.outcomes));
        EXPECT_EQ(QSet<QString>(outcomes.begin(), outcomes.end()).size(), outcomes.size());
        QSet<QString> texts;
        for (const char* distractor : row.distractors) {
            const QStringList members = setMembers(qs(distractor));
            // Compared as sets, so a wrong answer that only reorders or repeats the right outcomes
            // fails here. "{heads, heads}" passes against "{heads, tails}" because it comes down
            // to heads alone.
            EXPECT_NE(QSet<QString>(members.begin(), members.end()), QSet<QString>(outcomes.begin(), outcomes.end()))
                << distractor;
            // The wrong answers are told apart by their text and not by their members, so "{heads,
            // heads}" and "{heads}" count as two.
            texts.insert(qs(distractor));
        }
        EXPECT_EQ(texts.size(), words::kOneStageDistractors);
    }

    for (size_t i = 0; i < words::kProductProblems.size(); ++i) {
        const words::ProductProblem& row = words::kProductProblems[i];
        SCOPED_TRACE(row.prompt);
        EXPECT_EQ(row.otherPrompt != nullptr, i + 1 >= 36 && i + 1 <= 38);
        for (const char* labels : {row.firstLabels, row.secondLabels}) {
            const QStringList list = qs(labels).split(QLatin1Char(','));
            // The labels are split at the commas without trimming, so a space after a comma would
            // become part of the next label.
            EXPECT_FALSE(qs(labels).contains(QLatin1Char(' ')));
            EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), list.size()) << labels;
        }
    }

    // Two picks from three objects without putting back: the three lines
    // list each ordered pair of two different objects once.
    for (const words::PickTwoProblem& row : words::kPickTwoProblems) {
        SCOPED_TRACE(row.prompt);
        const QStringList objects = qs(row.labels).split(QLatin1Char(','));
        // An ASSERT, because the three lines checked below only make sense for three objects.
        ASSERT_EQ(objects.size(), 3);
        // For three objects this gives 3 × 2 = 6 pairs, grouped by the first pick. The table's
        // lines are compared with it as lists, so their order matters as well as their content.
        QStringList expected;
        for (const QString& first : objects) {
            for (const QString& second : objects) {
                if (first != second)
                    expected << first + QLatin1Char('|') + second;
            }
        }
        QStringList listed;
        for (const char* line : row.lines)
            listed << pairsOf(qs(line));
        EXPECT_EQ(listed, expected);
        // The set is spread over the three lines, so the opening brace belongs to the first and
        // the closing brace to the last.
        EXPECT_TRUE(qs(row.lines[0]).startsWith(QLatin1Char('{')));
        EXPECT_TRUE(qs(row.lines[2]).endsWith(QLatin1Char('}')));
    }
}

// Every placeholder has its drawn number, and every count over the ranges
// is at least 32 and fits the wrong counts' spread.
TEST(SampleSpaceWordProblemsTest, ManyStageTemplatesMatchTheirDraws)
{
    for (const words::ManyStageProblem& row : words::kManyStageProblems) {
        SCOPED_TRACE(row.text);
        const QString text = qs(row.text);
        // One fill for each placeholder, separated by single spaces; the fill "m" marks a template
        // that shows a second number.
        const QStringList fills = qs(row.fills).split(QLatin1Char(' '));
        EXPECT_EQ(text.count(QStringLiteral("%s")) + text.count(QStringLiteral("%i")), fills.size());
        // Together with the check above, this means that each percent sign starts either %s or %i;
        // a stray sign or another kind of placeholder would make the counts differ.
        EXPECT_EQ(text.count(QLatin1Char('%')), fills.size());
        // A template that opens with a drawn word needs the word capitalized, and one that opens
        // with fixed text must not have the flag.
        EXPECT_EQ(text.startsWith(QStringLiteral("%s")), row.capitalized);
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            const words::DrawnCount drawn = words::drawManyStage(row);
            const QString shown = drawn.text.toQString();
            EXPECT_FALSE(shown.contains(QLatin1Char('%'))) << shown.toStdString();
            EXPECT_GE(drawn.count, 32);
            // The upper limit is reached: problem 16 with n = 6 gives 1000000.
            EXPECT_LE(drawn.count, 1000000);
            EXPECT_GT(drawn.n, 0);
            // An m of 0 stands for "no second number", so a template that shows m must never draw
            // 0 for it, and one without it must leave it at 0.
            EXPECT_EQ(drawn.m != 0, fills.contains(QStringLiteral("m")));
            if (row.capitalized) {
                EXPECT_TRUE(shown.at(0).isUpper()) << shown.toStdString();
            }
        }
    }
}

// Counts of the rows the students reckon by hand.
TEST(SampleSpaceWordProblemsTest, ManyStageCountsFollowTheCountingPrinciple)
{
    // Expected counts for chosen n and m, with m = 0 where the problem has no second number.
    // Problem 1 with n = 7 gives 128, which is 2 multiplied by itself seven times; problem 23 with
    // n = 5 gives 30240 = 10 × 9 × 8 × 7 × 6; problem 24 with n = 5 gives 120 = 5 × 4 × 3 × 2 × 1.
    const struct
    {
        int problem;
        int n;
        int m;
        int count;
    } cases[] = {
        {1, 7, 0, 128},     {4, 5, 0, 192},     {8, 6, 5, 384},    {13, 7, 0, 128},    {15, 7, 9, 126},
        {16, 5, 0, 100000}, {17, 6, 0, 54},     {18, 6, 0, 72},    {20, 4, 0, 256},    {21, 4, 10, 256},
        {21, 6, 8, 729},    {22, 5, 13, 3125},  {22, 4, 9, 81},    {23, 5, 0, 30240},  {23, 4, 0, 5040},
        {24, 7, 0, 5040},   {24, 5, 0, 120},    {16, 6, 0, 1000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(words::manyStageCount(words::kManyStageProblems[size_t(c.problem - 1)], c.n, c.m), c.count)
            << "problem " << c.problem;
    }
}

TEST(SampleSpaceWordProblemsTest, OutcomePairVariants)
{
    // What each variant makes of the first labels H,T and the second labels 1,2,3. Variant 0 is
    // the full product, 2 × 3 = 6 pairs with a line for each first label; 1 keeps only its first
    // line, and 2 only the pairs with the first of the second labels. Variants 3 and 4 pair one
    // stage with itself. Variant 5 pairs the labels by position and drops the 3 that has no
    // partner, and 7 puts the second labels into one group. Variant 6 joins the labels of both
    // stages into one group.
    const struct
    {
        const char* first;
        const char* second;
        int variant;
        const char* lines;
    } cases[] = {
        {"H,T", "H,T", 0, "{(H, H), (H, T), \n (T, H), (T, T)}"},
        {"H,T", "H,T", 6, "{(H, T, H, T)}"},
        {"H,T", "1,2,3", 0, "{(H, 1), (H, 2), (H, 3), \n (T, 1), (T, 2), (T, 3)}"},
        {"H,T", "1,2,3", 1, "{(H, 1), (H, 2), (H, 3)}"},
        {"H,T", "1,2,3", 2, "{(H, 1),  (T, 1)}"},
        {"H,T", "1,2,3", 3, "{(H, H), (H, T), \n (T, H), (T, T)}"},
        {"H,T", "1,2,3", 4, "{(1, 1), (1, 2), (1, 3), \n (2, 1), (2, 2), (2, 3), \n (3, 1), (3, 2), (3, 3)}"},
        {"H,T", "1,2,3", 5, "{(H, 1),  (T, 2)}"},
        {"H,T", "1,2,3", 7, "{(1, 2, 3)}"},
        {"T,W", "3,4,5", 0, "{(T, 3), (T, 4), (T, 5), \n (W, 3), (W, 4), (W, 5)}"},
    };
    for (const auto& c : cases) {
        MMathList list;
        // The builder must replace what the list already holds: if it only appended, this text
        // would show up in the result.
        list.append(MMathObject("left over"));
        words::buildOutcomePairs(CString(c.first), CString(c.second), list, c.variant);
        EXPECT_EQ(linesText(list), qs(c.lines)) << c.first << " " << c.second << " variant " << c.variant;
    }
    threadSrand(5);
    // From variant 8 on, the set holds a single number from 1 to 20 instead of pairs, whatever the
    // labels are. The number is drawn, hence the seed above.
    for (int variant = 8; variant < 30; ++variant) {
        MMathList list;
        words::buildOutcomePairs(CString("H,T"), CString("H,T"), list, variant);
        const QRegularExpression number(QStringLiteral("^\\{\\((\\d+)\\)\\}$"));
        const auto match = number.match(linesText(list));
        ASSERT_TRUE(match.hasMatch()) << linesText(list).toStdString();
        EXPECT_GE(match.captured(1).toInt(), 1);
        EXPECT_LE(match.captured(1).toInt(), 20);
    }
}

// A set that builds questions with chosen options.
class SampleSpaceProbe : public SampleSpaces
{
public:
    // The fields are assigned before pushOptions, so that the questions follow these options and
    // not those of a new set.
    SampleSpaceProbe(int stages, int complexity)
    {
        m_nStages = stages;
        m_nComplexity = complexity;
        pushOptions();
    }
};

// One question taken apart for the checks. It owns the question; number, n and m come from its
// signature and stay 0 when no question was made.
struct Built
{
    std::unique_ptr<MExpQuestion> question;
    QString prompt;
    QString answer;
    QStringList wrong;
    int number = 0;
    int n = 0;
    int m = 0;
};

// Seeds first, so a set's options and the seed decide the question, and two sets given the same
// seed can be compared.
Built build(SampleSpaces& set, uint32_t seed)
{
    threadSrand(seed);
    Built built;
    built.question = set.generateQuestion();
    EXPECT_NE(built.question, nullptr);
    // The failure is already recorded, so an empty result is returned and the null question is not
    // read.
    if (!built.question)
        return built;
    const MExpQuestion& q = *built.question;
    // The prompt is wrapped to the column: its lines joined again.
    built.prompt = q.prompt().typedText().toQString().replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // Goes through all the choices and sorts them by whether they are the correct one, since the
    // answer can stand at any position.
    for (int i = 0; i < SampleSpaces::kChoices; ++i) {
        const QString text = linesText(*q.choice(i));
        if (i == q.correctIndex())
            built.answer = text;
        else
            built.wrong << text;
    }
    // The signature holds the type code, the problem's number from 1, then n and m; the three
    // slots after these must be 0, which a bitwise or tests in one go.
    built.number = q.signature()[1];
    built.n = q.signature()[2];
    built.m = q.signature()[3];
    EXPECT_EQ(q.signature()[0], SampleSpaces::kTypeCode);
    EXPECT_EQ(q.signature()[4] | q.signature()[5] | q.signature()[6], 0);
    return built;
}

// The first seed whose question is problem `number`.
Built buildProblem(SampleSpaces& set, int number)
{
    // A problem can't be asked for directly, so seeds are tried in order until it is drawn. Which
    // seed that is depends on the order of the random draws, but the tests rely only on the
    // problem's number.
    for (uint32_t seed = 1; seed < 2000; ++seed) {
        Built built = build(set, seed);
        if (built.number == number)
            return built;
    }
    // Doesn't stop the test: the caller goes on with an empty result, so its own checks are likely
    // to fail as well.
    ADD_FAILURE() << "problem " << number << " never drawn";
    return {};
}

TEST(SampleSpaceWordProblemsTest, FirstOneStageProblemAndItsWrongSets)
{
    SampleSpaceProbe set(SampleSpaces::OneStage, SampleSpaces::RepresentSampleSpace);
    const Built built = buildProblem(set, 1);
    EXPECT_EQ(built.prompt, QStringLiteral("You flip a coin once."));
    EXPECT_EQ(built.answer, QStringLiteral("{heads, tails}"));
    // Compared as sets of texts, because the order of the choices is not fixed.
    EXPECT_EQ(QSet<QString>(built.wrong.begin(), built.wrong.end()),
              (QSet<QString>{"{heads, heads}", "{tails, tails}", "{heads}", "{tails}"}));
    EXPECT_EQ(set.directions().toQString(), QStringLiteral("Represent the sample space using set notation."));
    EXPECT_EQ(set.description().toQString(), QStringLiteral("Representing Sample Spaces"));
}

TEST(SampleSpaceWordProblemsTest, TwoStageAnswersListEveryPairOncePerFirstOutcome)
{
    SampleSpaceProbe set(SampleSpaces::TwoStages, SampleSpaces::RepresentSampleSpace);
    // Two outcomes times six make 12 pairs, with one line for each side of the coin.
    const Built coinAndDie = buildProblem(set, 5);
    EXPECT_EQ(coinAndDie.prompt, QStringLiteral("You flip a coin and then roll a six-sided die."));
    EXPECT_EQ(coinAndDie.answer, QStringLiteral("{(H, 1), (H, 2), (H, 3), (H, 4), (H, 5), (H, 6), \n"
                                                " (T, 1), (T, 2), (T, 3), (T, 4), (T, 5), (T, 6)}"));
    // Problem 42 is the second row of the picks of two. The two green marbles have labels of their
    // own, so (G₁, G₂) and (G₂, G₁) are different outcomes, and no marble is paired with itself.
    const Built marbles = buildProblem(set, 42);
    EXPECT_EQ(marbles.answer, qs("{(R, G₁), (R, G₂), \n (G₁, R), (G₁, G₂), \n (G₂, R), (G₂, G₁)}"));

    // Every problem: the wrong sets are other sets of pairs, none the answer.
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const Built built = build(set, seed);
        seen.insert(built.number);
        const QStringList pairs = pairsOf(built.answer);
        // If a pair were listed twice, the set would be smaller than the list.
        EXPECT_EQ(QSet<QString>(pairs.begin(), pairs.end()).size(), pairs.size()) << built.answer.toStdString();
        EXPECT_EQ(QSet<QString>(built.wrong.begin(), built.wrong.end()).size(), 4);
        for (const QString& wrong : built.wrong) {
            const QStringList wrongPairs = pairsOf(wrong);
            // Compares the pairs and not the text, so a wrong choice can't be the answer in
            // another order or layout. One that holds no pairs, such as "{(1, 2, 3)}", gives an
            // empty set and differs too.
            EXPECT_NE(QSet<QString>(wrongPairs.begin(), wrongPairs.end()), QSet<QString>(pairs.begin(), pairs.end()))
                << built.number << ": " << wrong.toStdString();
        }
    }
    // All 50 problems must come up within the 400 seeds, so the loop above has checked each of
    // them.
    EXPECT_EQ(seen.size(), 50u);
}

// The wrong sets shown are the arrangements of pairs a student might write
// that differ from the answer: which ones depends on whether the stages
// share their labels, and two picks without putting back offer the pairs
// with repetition among them.
TEST(SampleSpaceWordProblemsTest, TwoStageWrongSetsByKindOfProblem)
{
    // Which variants appear as wrong answers. When both stages have the same labels, variants 3
    // and 4 would list the same pairs as variant 0, the answer itself, so they are offered only
    // where the labels differ.
    const struct
    {
        int problem;
        std::array<int, 4> variants;
    } cases[] = {
        {1, {2, 5, 6, 7}},  {3, {2, 5, 6, 7}},  {4, {2, 3, 4, 5}},  {27, {2, 3, 4, 5}}, {28, {2, 5, 6, 7}},
        {33, {2, 5, 6, 7}}, {34, {2, 3, 4, 5}}, {37, {2, 3, 4, 5}}, {40, {2, 5, 6, 7}}, {41, {1, 2, 5, 6}},
        {50, {1, 2, 5, 6}},
    };
    SampleSpaceProbe set(SampleSpaces::TwoStages, SampleSpaces::RepresentSampleSpace);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const Built built = buildProblem(set, c.problem);
        CString first;
        CString second;
        // Turns a problem's number into a table row: up to 40 it is a product row, and from 41 on
        // a row of the other table, so 41 is row 0 and 50 is row 9.
        if (c.problem <= words::kProductProblemCount) {
            first = CString(words::kProductProblems[size_t(c.problem - 1)].firstLabels);
            second = CString(words::kProductProblems[size_t(c.problem - 1)].secondLabels);
        } else {
            // Both picks are from the same objects, so one list of labels serves as both stages.
            first = second = CString(words::kPickTwoProblems[size_t(c.problem - 41)].labels);
        }
        QSet<QString> expected;
        for (int variant : c.variants) {
            MMathList list;
            words::buildOutcomePairs(first, second, list, variant);
            expected.insert(linesText(list));
        }
        EXPECT_EQ(QSet<QString>(built.wrong.begin(), built.wrong.end()), expected);
    }
}

// The count answer is the number of outcomes the same problem lists; the
// wrong counts are nearby whole numbers.
TEST(SampleSpaceWordProblemsTest, CountsAgreeWithTheListedOutcomes)
{
    // Many stages are left out, because they have no set written out that could be counted.
    for (int stages : {SampleSpaces::OneStage, SampleSpaces::TwoStages}) {
        SampleSpaceProbe listing(stages, SampleSpaces::RepresentSampleSpace);
        SampleSpaceProbe counting(stages, SampleSpaces::FindNumberOfOutcomes);
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            const Built set = build(listing, seed);
            const Built count = build(counting, seed);
            // With the same seed, both sets must draw the same problem whatever they ask for; if
            // they didn't, the counts below would belong to different problems.
            ASSERT_EQ(set.number, count.number);
            // The outcomes of one stage are counted by splitting at commas, after the line breaks
            // are taken out; ordered pairs have commas of their own, so they are counted by
            // pattern.
            const int listed = stages == SampleSpaces::OneStage
                                   ? int(setMembers(QString(set.answer).remove('\n')).size())
                                   : int(pairsOf(set.answer).size());
            EXPECT_EQ(count.answer.toInt(), listed) << set.answer.toStdString();
            QSet<int> wrong;
            for (const QString& text : count.wrong) {
                bool whole = false;
                // The flag tells a real 0, which is allowed as a wrong count, from text that is no
                // number, since toInt gives 0 for both.
                const int value = text.toInt(&whole);
                EXPECT_TRUE(whole) << text.toStdString();
                EXPECT_NE(value, listed);
                EXPECT_GE(value, 0);
                // For an answer of 2, the four wrong counts are different numbers from 0 to 7,
                // without the 2.
                EXPECT_LE(std::abs(value - listed), 5);
                wrong.insert(value);
            }
            EXPECT_EQ(wrong.size(), 4);
        }
        EXPECT_EQ(counting.description().toQString(), QStringLiteral("Fundamental Counting Principle"));
    }
}

TEST(SampleSpaceWordProblemsTest, ManyStageQuestionsAskTheCountWithWideWrongCounts)
{
    SampleSpaceProbe set(SampleSpaces::ManyStages, SampleSpaces::FindNumberOfOutcomes);
    const Built padlock = buildProblem(set, 16);
    // The prompt spells the number of digits out, and n runs from 4 to 6, so taking away 4 gives
    // the position in this list.
    const QString digits = QStringList{"four", "five", "six"}.at(padlock.n - 4);
    EXPECT_EQ(padlock.prompt, QStringLiteral("A padlock's combination is %1 digits long.").arg(digits));
    EXPECT_EQ(padlock.answer.toInt(), int(std::pow(10, padlock.n)));
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const Built built = build(set, seed);
        seen.insert(built.number);
        const int count = built.answer.toInt();
        // Works the count out again from the n and m of the signature, so the signature has to
        // hold the numbers that the question was made with.
        EXPECT_EQ(count, words::manyStageCount(words::kManyStageProblems[size_t(built.number - 1)], built.n, built.m));
        // Wrong counts lie within half the count, or within 10 for small ones. A count of 54
        // allows 27 either way; as the counts start at 32, half of one is already at least 16.
        const int spread = std::max(10, int(std::lround(count / 2.0)));
        for (const QString& text : built.wrong) {
            const int value = text.toInt();
            EXPECT_NE(value, count);
            EXPECT_LE(std::abs(value - count), spread);
        }
        // Problem 21 shows its second number in the prompt, so the m of the signature can be
        // checked against the text the student reads.
        if (built.number == 21) {
            EXPECT_TRUE(built.prompt.contains(QStringLiteral("less than %1.").arg(built.m)))
                << built.prompt.toStdString();
        }
    }
    EXPECT_EQ(seen.size(), 24u);
}

// A record that pairs many stages with writing the set out, or holds values
// off the panel's buttons, loads as something the panel could have set.
TEST(SampleSpaceWordProblemsTest, StoredRecordsLoadWithinThePanelsChoices)
{
    // What is stored and what it must load as. Values off the panel become 0, so 3 and -1 stages
    // load as one stage. Many stages then force complexity 1: the stored pair 2, 0 loads as 2, 1,
    // and so does 2, -2.
    const struct
    {
        int stages;
        int complexity;
        int loadedStages;
        int loadedComplexity;
    } cases[] = {
        {2, 0, 2, 1}, {1, 1, 1, 1}, {3, 0, 0, 0}, {-1, 1, 0, 1}, {1, 7, 1, 0}, {2, -2, 2, 1},
    };
    for (const auto& c : cases) {
        SampleSpaces saved;
        QByteArray bytes = serializedBytes(saved);
        // The type's own part of a record is four ints: the schema, the multiple-choice flag, the
        // stages and the complexity.
        const QByteArray own = storeToBytes([&](CArchive& ar) {
            for (int value : {1, 1, c.stages, c.complexity})
                ar.writeInt(value);
        });
        // Overwrites the end of the record and leaves its length and all that comes before alone.
        // This works only while these four ints are the last thing written.
        bytes.replace(bytes.size() - own.size(), own.size(), own);
        SampleSpaces loaded;
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.m_nStages, c.loadedStages) << c.stages << "," << c.complexity;
        EXPECT_EQ(loaded.m_nComplexity, c.loadedComplexity) << c.stages << "," << c.complexity;
        const Built built = build(loaded, 3);
        ASSERT_NE(built.question, nullptr);
        // The flag stored as 1 must still be in force once the other values have been corrected.
        EXPECT_EQ(built.question->answerFormat(), MQuestion::kMultipleChoice);
    }

    // Values that the panel allows must come through saving and loading unchanged.
    SampleSpaces saved;
    saved.m_nStages = 1;
    saved.m_nComplexity = 1;
    QByteArray same = serializedBytes(saved);
    SampleSpaces copy;
    CArchive copyAr(&same, CArchive::Load);
    copy.serialize(copyAr);
    EXPECT_EQ(copy.m_nStages, 1);
    EXPECT_EQ(copy.m_nComplexity, 1);

    QByteArray future = serializedBytes(saved);
    const QByteArray own = storeToBytes([](CArchive& ar) {
        // Only the schema, 2, is out of the ordinary here; the zeros after it would be accepted
        // with schema 1.
        for (int value : {2, 0, 0, 0})
            ar.writeInt(value);
    });
    future.replace(future.size() - own.size(), own.size(), own);
    SampleSpaces refused;
    CArchive ar(&future, CArchive::Load);
    EXPECT_ANY_THROW(refused.serialize(ar));
}

// A build whose wrong answers go missing gives no question after the
// frame's bounded attempts, rather than a question padded with made-up
// choices or an endless search.
class SampleSpaceLosingWrongAnswers : public SampleSpaceProbe
{
public:
    SampleSpaceLosingWrongAnswers() : SampleSpaceProbe(SampleSpaces::OneStage, SampleSpaces::RepresentSampleSpace) {}
    int builds = 0;

protected:
    // Lets the real build run and then drops its wrong answers, so each attempt has a prompt and
    // an answer but nothing to offer beside them.
    void buildQuestion(bool keepParameters) override
    {
        ++builds;
        SampleSpaceProbe::buildQuestion(keepParameters);
        clearCandidates();
    }
};

TEST(SampleSpaceWordProblemsTest, MissingWrongAnswersEndInTheFailurePath)
{
    SampleSpaceLosingWrongAnswers set;
    threadSrand(9);
    EXPECT_EQ(set.generateQuestion(), nullptr);
    // Each attempt builds once, so the count shows both that the frame tried again and that it
    // stopped at its limit.
    EXPECT_EQ(set.builds, MRestartGenerator::kMaxQuestionAttempts);
    // The same set builds normally once its wrong answers stay.
    SampleSpaceProbe sound(SampleSpaces::OneStage, SampleSpaces::RepresentSampleSpace);
    // The seed is the same 9, so the failure above comes from the missing wrong answers and not
    // from what was drawn.
    EXPECT_NE(build(sound, 9).question, nullptr);
}

class SampleSpaceOptionsTest : public paneltest::PanelFixture<SampleSpaces>
{
protected:
    // One character for each button, in the order named, so "100" means that the first of the
    // three is chosen.
    std::string stages() { return states({"oneStage", "twoStages", "manyStages"}); }
    std::string complexity()
    {
        return states({"complexityRepresentSampleSpace", "complexityFindNumberOfOutcomesInSampleSpace"});
    }
};

TEST_F(SampleSpaceOptionsTest, TheFormCarriesTheGroupsAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Sample Spaces and The Fundamental Counting Principle"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBoxStages#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBoxComplexity#0")).size(), 2);
    EXPECT_EQ(button("manyStages")->text(), QStringLiteral("Many"));
    EXPECT_EQ(button("complexityFindNumberOfOutcomesInSampleSpace")->text(),
              QStringLiteral("Find the number of possible outcomes in the sample space"));
    // Brings the buttons into line with the panel's fields, so it has to come before their states
    // are read.
    panel().updateData(false);
    EXPECT_EQ(stages(), "100");
    EXPECT_EQ(complexity(), "10");
}

TEST_F(SampleSpaceOptionsTest, ManyStagesForceTheCountUntilFewerAreChosen)
{
    panel().updateData(false);
    choose("manyStages");
    // Writing the set out is no longer on offer and shows as "-", and the count is chosen in its
    // place. The field must change along with the buttons, which the next check covers.
    EXPECT_EQ(complexity(), "-1");
    EXPECT_EQ(panel().m_nComplexity, SampleSpaces::FindNumberOfOutcomes);
    choose("twoStages");
    // Going back to two stages offers both choices again but keeps the count chosen; the earlier
    // choice is not restored and has to be made anew.
    EXPECT_EQ(complexity(), "01");
    choose("complexityRepresentSampleSpace");
    EXPECT_EQ(complexity(), "10");
    EXPECT_EQ(panel().m_nStages, SampleSpaces::TwoStages);
    EXPECT_EQ(panel().m_nComplexity, SampleSpaces::RepresentSampleSpace);
}

TEST_F(SampleSpaceOptionsTest, PresetsSetStagesAndComplexity)
{
    const struct
    {
        void (MProbabilitySampleSpaceWordProblemsZPCOptions::*preset)();
        int stages;
        int complexity;
    } rows[] = {
        {&MProbabilitySampleSpaceWordProblemsZPCOptions::setEasyOptions, 0, 0},
        {&MProbabilitySampleSpaceWordProblemsZPCOptions::setMediumOptions, 1, 0},
        {&MProbabilitySampleSpaceWordProblemsZPCOptions::setHardOptions, 2, 1},
    };
    for (const auto& row : rows) {
        // Both fields start at 1, a pair that none of the presets sets, so a preset that changed
        // nothing would fail.
        panel().m_nStages = 1;
        panel().m_nComplexity = 1;
        (panel().*row.preset)();
        EXPECT_EQ(panel().m_nStages, row.stages);
        EXPECT_EQ(panel().m_nComplexity, row.complexity);
    }
}

} // namespace samplespacetest
