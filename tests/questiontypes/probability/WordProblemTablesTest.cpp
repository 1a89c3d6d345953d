// The data of the probability word problems: the formula reader of the
// tables, the shape of every template, and the probabilities the builders
// give.

#include "math/expression/MExpression.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/probability/ExclusiveWordProblems.h"
#include "questiontypes/probability/IndependenceWordProblemTexts.h"
#include "questiontypes/probability/WordProblemFormula.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

namespace wordproblemtablestest {

double valueOf(MExpression expression)
{
    double value = 0;
    EXPECT_TRUE(expression.evaluate(&value));
    return value;
}

TEST(WordProblemFormulaTest, WholeNumbersAndProbabilities)
{
    const wordformula::Counts counts = {{"r", 4}, {"b", 3}, {"n", 5}, {"s", 3}, {"t", 10}};
    struct Row
    {
        const char* formula;
        double value;
    };
    for (const Row& row : {Row{"r+b", 7}, Row{"2*r", 8}, Row{"r+b-1", 6}, Row{"t-(r+b)", 3}, Row{"2^s", 8}})
        EXPECT_EQ(wordformula::integerValue(row.formula, counts), int(row.value)) << row.formula;
    for (const Row& row : {Row{"r/(r+b)*b/(r+b-1)", 4.0 / 7 * 3 / 6}, Row{"1/2^s", 1.0 / 8},
                           Row{"(1/n)^s", 1.0 / 125}, Row{"1/6*(1/2)^s", 1.0 / 48}, Row{"13/52*12/51", 13.0 / 52 * 12 / 51},
                           Row{"r/t*(r-1)/(t-1)*(r-2)/(t-2)", 4.0 / 10 * 3 / 9 * 2 / 8}})
        EXPECT_NEAR(valueOf(wordformula::expressionValue(row.formula, counts)), row.value, 1e-12) << row.formula;
    for (const char* bad : {"r+", "q", "(r+b", "r/3", "r b", "(1/r)+b"})
        EXPECT_THROW(wordformula::integerValue(bad, counts), std::invalid_argument) << bad;
}

// Later bounds and totals read the counts drawn before them.
TEST(WordProblemFormulaTest, CountsFollowTheirRangesInOrder)
{
    std::set<int> regions;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        const wordformula::Counts counts = wordformula::drawCounts("n=3..4 p=2..n i=1..3 w=2*i t=n+w");
        const int n = counts.at("n");
        EXPECT_TRUE(n == 3 || n == 4);
        EXPECT_GE(counts.at("p"), 2);
        EXPECT_LE(counts.at("p"), n);
        EXPECT_EQ(counts.at("w") % 2, 0);
        EXPECT_EQ(counts.at("t"), n + counts.at("w"));
        regions.insert(counts.at("p"));
    }
    EXPECT_EQ(regions, (std::set<int>{2, 3, 4}));
    EXPECT_THROW(wordformula::drawCounts("n=5..3"), std::invalid_argument);
}

// Every template: as many places as fills, numbers only in words (the deck
// of 52 cards with its 13 diamonds is the one text with numerals), two
// spaces between sentences, and a probability strictly between 0 and 1.
TEST(IndependenceWordProblemTextsTest, EveryTemplateBuildsAProperProblem)
{
    const size_t sizes[] = {19, 16, 17, 14};
    const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpression singleSpaceSentence(QStringLiteral("[.?] [A-Z(]"));
    for (int table = 0; table < independencewords::kTableCount; ++table) {
        ASSERT_EQ(independencewords::table(table).size(), sizes[table]) << table;
        for (int number = 1; number <= int(sizes[table]); ++number) {
            SCOPED_TRACE(std::to_string(table) + "/" + std::to_string(number));
            for (uint32_t seed = 1; seed <= 60; ++seed) {
                threadSrand(seed);
                const independencewords::Problem problem = independencewords::build(table, number);
                const QString text = problem.text.toQString();
                QString withoutDeck = text;
                withoutDeck.remove(QStringLiteral("52")).remove(QStringLiteral("13"));
                EXPECT_FALSE(digits.match(withoutDeck).hasMatch()) << text.toStdString();
                EXPECT_FALSE(singleSpaceSentence.match(text).hasMatch()) << text.toStdString();
                const double p = valueOf(problem.probability);
                EXPECT_GT(p, 0);
                EXPECT_LT(p, 1);
            }
        }
    }
    EXPECT_THROW(independencewords::build(0, 20), std::out_of_range);
    EXPECT_TRUE(independencewords::table(4).empty());
}

// The templates without counts always give the same probability, and the
// repeated region of the second spinner is never region one.
TEST(IndependenceWordProblemTextsTest, FixedProbabilitiesAndTheSpinnersRegion)
{
    struct Row
    {
        int table;
        int number;
        double probability;
    };
    const Row rows[] = {{0, 1, 0.25}, {0, 4, 0.25}, {0, 6, 0.25}, {0, 7, 1.0 / 12},
                        {0, 8, 1.0 / 36}, {0, 17, 1.0 / 16}, {1, 1, 1.0 / 17}};
    for (const Row& row : rows) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            threadSrand(seed);
            EXPECT_NEAR(valueOf(independencewords::build(row.table, row.number).probability), row.probability, 1e-12)
                << row.table << "/" << row.number;
        }
    }
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        threadSrand(seed);
        const QString text = independencewords::build(2, 6).text.toQString();
        EXPECT_FALSE(text.endsWith(QStringLiteral("region one."))) << text.toStdString();
    }
}

// The favourable outcomes of each exclusive problem counted again from its
// numbers; the die of kind 1 always gives one third.
TEST(ExclusiveWordProblemsTest, ExclusiveProblemsAddTheirTwoEvents)
{
    std::set<int> kinds;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        threadSrand(seed);
        const exclusivewords::Problem problem = exclusivewords::buildExclusive();
        kinds.insert(problem.kind);
        EXPECT_FALSE(problem.overlapping);
        const auto& n = problem.numbers;
        double expected = 0;
        if (problem.kind == 1)
            expected = 1.0 / 3;
        else if (problem.kind <= 4)
            expected = 2.0 / n[0];
        else if (problem.kind == 11)
            expected = double(n[0] + n[2]) / (n[0] + n[1] + n[2]);
        else
            expected = double(n[0] + n[1]) / (n[0] + n[1] + n[2]);
        EXPECT_NEAR(valueOf(problem.probability), expected, 1e-12) << problem.text.c_str();
        if (problem.kind <= 4) {
            EXPECT_LT(n[1], n[2]);
        }
        if (problem.kind == 1) {
            EXPECT_FALSE(problem.text.toQString().endsWith(QLatin1Char('.')));
        }
        if (problem.kind == 11) {
            EXPECT_EQ(n[1], 2);
        }
    }
    EXPECT_EQ(kinds.size(), 11u);
}

// Overlapping problems: the probability never exceeds one and is one
// exactly when the die's two events cover every face; kittens of a group of
// one are named in the singular; the coin text keeps its single space.
TEST(ExclusiveWordProblemsTest, OverlappingProblemsCountTheirUnion)
{
    std::set<int> kinds;
    bool sawCertainDie = false;
    bool sawSingleKitten = false;
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        threadSrand(seed);
        const exclusivewords::Problem problem = exclusivewords::buildOverlapping();
        kinds.insert(problem.kind);
        const QString text = problem.text.toQString();
        const double p = valueOf(problem.probability);
        EXPECT_GT(p, 0);
        EXPECT_LE(p, 1 + 1e-12);
        if (problem.kind == 201 || problem.kind == 202) {
            const int faces = std::popcount(unsigned(problem.numbers[1]));
            EXPECT_NEAR(p, faces / 6.0, 1e-12);
            sawCertainDie = sawCertainDie || faces == 6;
        }
        if (problem.kind == 7) {
            EXPECT_TRUE(text.contains(QStringLiteral("US currency. You randomly"))) << text.toStdString();
        }
        if (problem.kind == 8) {
            for (const char* singular : {"gray female,", "gray male,", "black female,", "black male."})
                sawSingleKitten = sawSingleKitten || text.contains(QLatin1String(singular));
            EXPECT_FALSE(text.contains(QStringLiteral("one gray females"))) << text.toStdString();
        }
    }
    EXPECT_TRUE(sawCertainDie);
    EXPECT_TRUE(sawSingleKitten);
    const std::set<int> expected = {2, 3, 4, 5, 6, 7, 8, 52, 101, 102, 103, 104, 151, 152, 153, 154, 201, 202};
    EXPECT_EQ(kinds, expected);
}

} // namespace wordproblemtablestest
