/*
 * Checks a generator of induction exercises on sums, divisibility and inequalities. A probe
 * subclass drives its builders with fixed parameters so that proofs can be compared line by line,
 * while other tests count the accepted parameters and generate seeded questions. A fixed build
 * needs its calls in order: options, startBuild, one builder, and then the prompt, the answer or
 * the restart flag. The record tests replace the end of a saved set with chosen bytes, and check
 * both the set and its panel after loading, including after a refused load.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "model/MRegenerateThreadController.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/counting/MInductionGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Named: the suite's sources share one unity build.
namespace inductiongeneratortest {

using Set = MInductionGenerator;
using Fields = MInductionOptionFields;

// A set whose builders can be driven with fixed parameters.
class InductionProbe : public MInductionGenerator
{
public:
    using MInductionGenerator::buildQuestion;
    using MInductionGenerator::setDefaultDirections;

    void setOptions(int kind, bool proof, bool anchor = false, bool hypothesis = false, bool step = false)
    {
        // The option fields belong to the set, and pushOptions passes them on to its panel.
        // Arguments left out switch their statement off, so a test names just the parts it wants.
        statementKind = kind;
        writeProof = proof;
        writeAnchor = anchor;
        writeHypothesis = hypothesis;
        writeStep = step;
        pushOptions();
    }

    // The answer of the last fixed build, one typed line each.
    std::vector<std::string> answerLines()
    {
        // Lays out whatever the latest builder left in the set, so a builder must have run since
        // startBuild.
        MMathList answer;
        layOutAnswer(answer);
        return splitLines(answer.typedText().toQString().toStdString());
    }

    static std::vector<std::string> splitLines(const std::string& text)
    {
        // Splits at each "\r\n" and keeps empty pieces, because the inequality proof contains a
        // blank line. The text after the last break is always added, so an empty text gives one
        // empty line rather than none.
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
            lines.push_back(text.substr(start, at - start));
            start = at + 2;
        }
        lines.push_back(text.substr(start));
        return lines;
    }
};

std::string typedOf(const MMathList& list)
{
    return list.typedText().toQString().toStdString();
}

// The worked examples: a = 3, b = 2 of the power factors and of the
// inequality, line by line.
TEST(InductionGeneratorTest, TheWorkedExamplesLineByLine)
{
    // One probe is used for all three builds. Each setOptions and startBuild pair must therefore
    // clear the prompt and answer of the build before it, or the exact comparisons would find old
    // lines.
    InductionProbe set;
    set.setOptions(Fields::Divisibility, true);
    set.startBuild(true);
    set.buildPowerFactorWith(3, 2);
    // The chain splits 4 * 4^k into 3 * 4^k + 4^k, so that the hypothesis 4^k + 2 = 3r can be put
    // in and 3 taken out as a factor. The anchor holds because 4 + 2 = 6 is a multiple of 3.
    const std::vector<std::string> factorProof = {
        "Let [P_n] be the statement [3] is a factor of [(4 ^ n) + 2]",
        "Anchor Step",
        "[P_1] is true:  [3] is a factor of [(4 ^ 1) + 2]",
        "Inductive Hypothesis",
        "Assume that [3]  is a factor of [(4 ^ k) + 2].  Therefore, [(4 ^ k) + 2 = 3 * r]  for some integer r.",
        "Inductive Step",
        "We now show that [P_[k + 1]] is true:      [3] is a factor of [(4 ^ (k + 1)) + 2]",
        "     [(4 (4 ^ k)) + 2]",
        "[((3 + 1) (4 ^ k)) + 2]",
        "[(3 (4 ^ k)) + (4 ^ k) + 2]",
        "[(3 (4 ^ k)) + 3r]",
        "[3 ((4 ^ k) + r)]",
        "Conclusion",
        "By induction [P_n] is true for all [n >= 1].",
    };
    EXPECT_EQ(set.answerLines(), factorProof);
    EXPECT_EQ(typedOf(set.builtPrompt()), "[3] is a factor of [(4 ^ n) + 2]");

    // With the proof off, the same parameters give a prompt labelled [P_n] and an answer made up
    // of just the three chosen statements, without headings or work.
    set.setOptions(Fields::Divisibility, false, true, true, true);
    set.startBuild(false);
    set.buildPowerFactorWith(3, 2);
    EXPECT_EQ(typedOf(set.builtPrompt()), "[P_n]: [3] is a factor of [(4 ^ n) + 2]");
    const std::vector<std::string> factorStatements = {
        "[P_1]:  [3] is a factor of [(4 ^ 1) + 2]",
        "[P_k]:  [3]  is a factor of [(4 ^ k) + 2].  Therefore, [(4 ^ k) + 2 = 3 * r]  for some integer r.",
        "[P_[k + 1]]:  [3] is a factor of [(4 ^ (k + 1)) + 2]",
    };
    EXPECT_EQ(set.answerLines(), factorStatements);

    set.setOptions(Fields::Inequality, true);
    set.startBuild(true);
    set.buildPowerInequalityWith(3, 2);
    // The step multiplies the hypothesis by 3 and splits 6k into 2k + 4k. As k is at least 1, 4k
    // is at least 4 and so at least 2, which allows 4k to be replaced by 2 and gives 2(k + 1). The
    // empty line before the work belongs to the expected layout.
    const std::vector<std::string> inequalityProof = {
        "Let [P_n] be the statement [3 ^ n >= 2 * n]",
        "Anchor Step",
        "[P_1] is true:  [3 ^ 1 >= 2 * 1]",
        "Inductive Hypothesis",
        "Assume that [P_k] is true:  [3 ^ k >= 2 * k]  for some integer [k >= 1]",
        "Inductive Step",
        "We now show that [P_[k + 1]] is true: ",
        "",
        "     [3 ^ k >= 2 * k]",
        "[3 (3 ^ k) >= 3 (2 * k)]",
        "[3 ^ (k + 1) >= 6 * k]",
        "[3 ^ (k + 1) >= (2 * k) + (4 * k)]",
        "[3 ^ (k + 1) >= (2 * k) + 2]",
        "[3 ^ (k + 1) >= 2 (k + 1)]     [k >= 1]",
        "[4 * k >= 4 >= 2]",
        "Conclusion",
        "By induction [P_n] is true for all [n >= 1].",
    };
    EXPECT_EQ(set.answerLines(), inequalityProof);
    EXPECT_EQ(typedOf(set.builtPrompt()), "[3 ^ n >= 2 * n]");
}

// The work lines of each summation family, as the families write them for
// small parameters (a = 3, b = 1 odd; a = 4, b = 1 even; a = 2; a = 2 and
// a = 3 of the odd squares; 2, 1, 1 of the geometric sums).
TEST(InductionGeneratorTest, TheSummationChainsLineByLine)
{
    struct Row
    {
        // A plain function pointer is enough, because the lambdas in the table capture nothing and
        // get the probe as an argument.
        void (*build)(InductionProbe&);
        std::vector<std::string> work;
    };
    // Each chain starts with the closed form at k plus the next term, and ends with the closed
    // form at k + 1. For a = 3 and b = 1 the form k(3k + 5) / 2 gives 4 at k = 1, the first term 3
    // + 1. For a = 4 the half cancels to k(2k + 3), so that chain carries no fractions; the odd
    // squares lose their third in the same way at a = 3.
    const Row rows[] = {
        {[](InductionProbe& s) { s.buildLinearSumWith(3, 1); },
         {"[((k (3k + 5)) / 2) + (3 (k + 1)) + 1] ", "[(((3 ((k) ^ 2)) + 5k) / 2) + 3k + 3 + 1]",
          "[(((3 ((k) ^ 2)) + 5k) / 2) + ((6k + 8) / 2)]", "[((3 ((k) ^ 2)) + 11k + 8) / 2]",
          "[((3 ((k) ^ 2)) + 6k + 3 + 5k + 5) / 2]", "[((3 (((k) ^ 2) + 2k + 1)) + (5 (k + 1))) / 2]",
          "[((3 ((k + 1) ^ 2)) + (5 (k + 1))) / 2]", "[((k + 1) ((3 (k + 1)) + 5)) / 2]"}},
        {[](InductionProbe& s) { s.buildLinearSumWith(4, 1); },
         {"[(k (2k + 3)) + (4 (k + 1)) + 1] ", "[(2 ((k) ^ 2)) + 3k + 4k + 4 + 1]", "[(2 ((k) ^ 2)) + 7k + 5]",
          "[(2 ((k) ^ 2)) + 4k + 2 + 3k + 3]", "[(2 (((k) ^ 2) + 2k + 1)) + (3 (k + 1))]",
          "[(2 ((k + 1) ^ 2)) + (3 (k + 1))]", "[(k + 1) ((2 (k + 1)) + 3)]"}},
        {[](InductionProbe& s) { s.buildQuadraticSumWith(2); },
         {"[(2 ((k) ^ 2) (2k + 3)) + (12 ((k + 1) ^ 2)) + (-1 * 2)] ",
          "[(4 ((k) ^ 3)) + (6 ((k) ^ 2)) + (12 (((k) ^ 2) + 2k + 1)) + (-1 * 2)]",
          "[(4 ((k) ^ 3)) + (6 ((k) ^ 2)) + (12 ((k) ^ 2)) + 24k + 12 + (-1 * 2)]",
          "[(4 ((k) ^ 3)) + (18 ((k) ^ 2)) + 24k + 10]",
          "[2 ((2 ((k) ^ 3)) + (6 ((k) ^ 2)) + 6k + 2 + (3 ((k) ^ 2)) + 6k + 3)]",
          "[2 ((2 (((k) ^ 3) + (3 ((k) ^ 2)) + 3k + 1)) + (3 (((k) ^ 2) + 2k + 1)))]",
          "[2 ((2 ((k + 1) ^ 3)) + (3 ((k + 1) ^ 2)))]", "[2 ((k + 1) ^ 2) ((2 (k + 1)) + 3)]"}},
        {[](InductionProbe& s) { s.buildOddSquareSumWith(2); },
         {"[((4k ((4 ((k) ^ 2)) - 1)) / 3) + (((4 (k + 1)) + (-1 * 2)) ^ 2)] ",
          "[((4k ((4 ((k) ^ 2)) - 1)) / 3) + ((4k + 2) ^ 2)]",
          "[(((16 ((k) ^ 3)) + (-1 * 4k)) / 3) + ((3 ((16 ((k) ^ 2)) + 16k + 4)) / 3)]",
          "[(((16 ((k) ^ 3)) + (-1 * 4k)) / 3) + (((48 ((k) ^ 2)) + 48k + 12) / 3)]",
          "[((16 ((k) ^ 3)) + (48 ((k) ^ 2)) + 44k + 12) / 3]",
          "[(4 ((4 ((k) ^ 3)) + (12 ((k) ^ 2)) + 12k + 4 - k - 1)) / 3]",
          "[(4 ((4 (((k) ^ 3) + (3 ((k) ^ 2)) + 3k + 1)) + (-1 (k + 1)))) / 3]",
          "[(4 ((4 ((k + 1) ^ 3)) + (-1 (k + 1)))) / 3]", "[(4 (k + 1) ((4 ((k + 1) ^ 2)) - 1)) / 3]"}},
        {[](InductionProbe& s) { s.buildOddSquareSumWith(3); },
         {"[(3k ((4 ((k) ^ 2)) - 1)) + (((6 (k + 1)) + (-1 * 3)) ^ 2)] ",
          "[(12 ((k) ^ 3)) + (-1 * 3k) + ((6k + 3) ^ 2)]",
          "[(12 ((k) ^ 3)) + (-1 * 3k) + (36 ((k) ^ 2)) + 36k + 9]",
          "[(12 ((k) ^ 3)) + (36 ((k) ^ 2)) + 33k + 9]", "[3 ((4 ((k) ^ 3)) + (12 ((k) ^ 2)) + 11k + 3)]",
          "[3 ((4 ((k) ^ 3)) + (12 ((k) ^ 2)) + 12k + 4 - k - 1)]",
          "[3 ((4 (((k) ^ 3) + (3 ((k) ^ 2)) + 3k + 1)) + (-1 (k + 1)))]",
          "[3 ((4 ((k + 1) ^ 3)) + (-1 (k + 1)))]", "[3 (k + 1) ((4 ((k + 1) ^ 2)) - 1)]"}},
        {[](InductionProbe& s) { s.buildGeometricSumWith(2, 1, 1); },
         {"[(4 ((2 ^ k) - 1)) + (2 ^ (k + 1 + 1))] ", "[((2 ^ 2) ((2 ^ k) - 1)) + (2 ^ (k + 1 + 1))]",
          "[((2 ^ 2) ((2 ^ k) - 1)) + ((2 ^ k) (2 ^ 2) (2 - 1))]",
          "[(2 ^ 2) ((2 ^ k) - 1 + (2 ^ (k + 1)) + (-1 (2 ^ k)))]", "[4 ((2 ^ (k + 1)) - 1)]"}},
    };
    for (const Row& row : rows) {
        InductionProbe set;
        set.setOptions(Fields::Summation, true);
        set.startBuild(true);
        row.build(set);
        const std::vector<std::string> lines = set.answerLines();
        // Seven lines come before the work and two after it, which makes the 9. This has to be
        // asserted before the fixed indexes and iterator offsets below are used.
        ASSERT_EQ(lines.size(), 9 + row.work.size());
        // Line 7 holds L = and the first work line; the rest follow.
        const std::string& seventh = lines[7];
        // The line reads as a left side, an equals sign and the first work expression, and the
        // marker finds where the right side begins.
        const size_t cut = seventh.find("] = [");
        ASSERT_NE(cut, std::string::npos) << seventh;
        // Adding 4 skips "] = " and keeps the opening bracket. The expected first lines end in a
        // blank that the typed line lacks, so one is added here.
        std::vector<std::string> work = {seventh.substr(cut + 4) + " "};
        work.insert(work.end(), lines.begin() + 8, lines.end() - 2);
        EXPECT_EQ(work, row.work) << lines[0];
        EXPECT_EQ(lines[lines.size() - 2], "Conclusion");
    }
}

TEST(InductionGeneratorTest, TheAcceptedParameterSetsOfTheDivisibilityFamilies)
{
    // The statement is that a divides (a + 1)^n + b. As (a + 1)^n leaves remainder 1 on division
    // by a, b + 1 has to be a multiple of a: for a = 3 this gives b = -1, 2 and 5. The expected
    // pairs also leave out a = 1 and any b below -1, such as {3, -4}.
    std::set<std::pair<int, int>> factors;
    for (int a = 1; a <= 9; ++a) {
        for (int b = -5; b <= 5; ++b) {
            if (b != 0 && Set::acceptsPowerFactor(a, b))
                factors.insert({a, b});
        }
    }
    const std::set<std::pair<int, int>> expectedFactors = {
        {2, -1}, {2, 1}, {2, 3}, {2, 5}, {3, -1}, {3, 2}, {3, 5}, {4, -1},
        {4, 3},  {5, -1}, {5, 4}, {6, -1}, {6, 5}, {7, -1}, {8, -1}, {9, -1}};
    EXPECT_EQ(factors, expectedFactors);

    int quadratic = 0;
    int negative = 0;
    for (int a = 1; a <= 21; ++a) {
        for (int b = -21; b <= 21; ++b) {
            for (int c = -10; c <= 10; ++c) {
                // Zero b and the values -1, 0 and 1 of c are left out of the scan, so the totals
                // below say nothing about them.
                if (b == 0 || (c > -2 && c < 2))
                    continue;
                if (Set::acceptsQuadraticDivisible(a, b, c)) {
                    ++quadratic;
                    // Counted separately to show that negative c makes up half of the accepted
                    // sets, 250 of 500.
                    negative += c < 0 ? 1 : 0;
                }
            }
        }
    }
    EXPECT_EQ(quadratic, 500);
    EXPECT_EQ(negative, 250);

    int cubic = 0;
    // The scan lets c run to 30, yet the accepted divisors must be just the multiples of 3 up to
    // 15. Collecting them shows a wrong divisor that the total of 49 alone could hide.
    std::set<int> divisors;
    for (int a = 1; a <= 10; ++a) {
        for (int b = -10; b <= 10; ++b) {
            for (int c = 1; c <= 30; ++c) {
                if (b != 0 && Set::acceptsCubicDivisible(a, b, c)) {
                    ++cubic;
                    divisors.insert(c);
                }
            }
        }
    }
    EXPECT_EQ(cubic, 49);
    EXPECT_EQ(divisors, (std::set<int>{3, 6, 9, 12, 15}));

    std::set<std::pair<int, int>> differences;
    for (int a = 3; a <= 12; ++a) {
        for (int b = 2; b <= 4; ++b) {
            if (Set::acceptsPowerDifference(a, b))
                differences.insert({a, b});
        }
    }
    // Within the scanned range these are the pairs that share no factor and differ by more than
    // one. {7, 4} is in, while {5, 4} differs by one and {9, 3} shares a 3.
    const std::set<std::pair<int, int>> expectedDifferences = {{5, 2}, {5, 3}, {7, 2},  {7, 3},  {7, 4},  {8, 3},
                                                               {9, 2}, {9, 4}, {10, 3}, {11, 2}, {11, 3}, {11, 4}};
    EXPECT_EQ(differences, expectedDifferences);
}

// The first three terms may not exceed 1000: 900 passes, 1225 restarts.
TEST(InductionGeneratorTest, LargeFirstTermsAskForARestart)
{
    struct Row
    {
        void (*build)(InductionProbe&);
        bool restarts;
    };
    // The third term is the largest of the first three and decides the outcome. For the odd
    // squares it is (5a)^2, so a = 6 gives 900 and a = 7 gives 1225. For the geometric sums it is
    // a^(3b + c), and the neighbouring rows lie on either side of 1000.
    const Row rows[] = {
        {[](InductionProbe& s) { s.buildOddSquareSumWith(6); }, false},
        {[](InductionProbe& s) { s.buildOddSquareSumWith(7); }, true},
        {[](InductionProbe& s) { s.buildGeometricSumWith(2, 3, 0); }, false},  // 2^9 = 512
        {[](InductionProbe& s) { s.buildGeometricSumWith(2, 3, 1); }, true},   // 2^10 = 1024
        {[](InductionProbe& s) { s.buildGeometricSumWith(3, 2, 0); }, false},  // 3^6 = 729
        {[](InductionProbe& s) { s.buildGeometricSumWith(3, 2, 1); }, true},   // 3^7 = 2187
        {[](InductionProbe& s) { s.buildQuadraticSumWith(9); }, false},        // 53·9 = 477
    };
    for (const Row& row : rows) {
        // The limit depends on the terms and not on the layout, so the flag must come out the same
        // for a full proof and for single statements. A new probe each time keeps one row's flag
        // from reaching the next.
        for (bool proof : {true, false}) {
            InductionProbe set;
            set.setOptions(Fields::Summation, proof);
            set.startBuild(proof);
            row.build(set);
            EXPECT_EQ(set.restartRequested(), row.restarts);
        }
    }
    // Of the 72 geometric triples with b + c >= 0, 32 pass.
    int passing = 0;
    for (int a = 2; a <= 5; ++a) {
        for (int b = 1; b <= 3; ++b) {
            for (int c = -3; c <= 3; ++c) {
                // The first term is a^(b + c), which would be a fraction with a negative exponent.
                if (b + c < 0)
                    continue;
                InductionProbe set;
                set.setOptions(Fields::Summation, false, true);
                set.startBuild(false);
                set.buildGeometricSumWith(a, b, c);
                // A triple passes when a^(3b + c) is at most 1000, so the exponent may reach 9 for
                // a = 2, 6 for a = 3, and 4 for a = 4 and a = 5. That gives 15 + 9 + 4 + 4 = 32.
                passing += set.restartRequested() ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(passing, 32);
}

// Every question of a kind and layout: free response, no choices, the
// layout's number of lines and the texts of the options.
TEST(InductionGeneratorTest, QuestionsFollowTheKindAndTheLayout)
{
    struct Row
    {
        int kind;
        bool proof, anchor, hypothesis, step;
        // Counts lines of the answer object, not of its typed text. A proof has its nine fixed
        // lines and one for the whole chain of work, however long that is; an inequality has one
        // more for the blank line. Without the proof there is one line for each chosen statement.
        int lines;
        const char* directions;
        const char* description;
    };
    const char* const proofDirections =
        "Use mathematical induction to prove that each statement is true for all positive integers.";
    const Row rows[] = {
        {0, true, false, false, false, 10, proofDirections, "Mathematical Induction: Summation"},
        {1, true, false, false, false, 10, proofDirections, "Mathematical Induction: Divisibility"},
        {2, true, false, false, false, 11, proofDirections, "Mathematical Induction: Inequality"},
        {0, false, true, true, true, 3,
         "Write the induction proof statements [P_1] , [P_k] , and [P_(k+1)] for each conjecture.",
         "Mathematical Induction Steps: Summation"},
        {1, false, false, true, false, 1, "Write the induction proof statement [P_k] for each conjecture.",
         "Mathematical Induction Steps: Divisibility"},
        {2, false, true, false, true, 2, "Write the induction proof statements [P_1] and [P_(k+1)] for each conjecture.",
         "Mathematical Induction Steps: Inequality"},
        {1, false, true, true, false, 2, "Write the induction proof statements [P_1] and [P_k] for each conjecture.",
         "Mathematical Induction Steps: Divisibility"},
        {0, false, false, true, true, 2,
         "Write the induction proof statements [P_k] and [P_(k+1)] for each conjecture.",
         "Mathematical Induction Steps: Summation"},
        {2, false, false, false, true, 1, "Write the induction proof statement [P_(k+1)] for each conjecture.",
         "Mathematical Induction Steps: Inequality"},
    };
    for (const Row& row : rows) {
        Set set;
        set.statementKind = row.kind;
        set.writeProof = row.proof;
        set.writeAnchor = row.anchor;
        set.writeHypothesis = row.hypothesis;
        set.writeStep = row.step;
        // Multiple choice is switched on deliberately: the questions below must still come out as
        // free response.
        set.setMultipleChoice(1);
        set.pushOptions();
        for (int seed = 1; seed <= 12; ++seed) {
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
            EXPECT_EQ(q->choice(q->correctIndex())->lineCount(), row.lines) << row.kind;
            EXPECT_EQ(set.directions().toQString().toStdString(), row.directions);
            EXPECT_EQ(set.description().toQString().toStdString(), row.description);
            EXPECT_EQ(q->questionText().toQString().toStdString(), row.proof ? "Prove using mathematical induction: " : "");
            EXPECT_EQ(q->signature()[2], row.kind);
            const std::string prompt = typedOf(q->prompt());
            // Every prompt must end in 71 blanks, whatever its kind or layout. The fixed-parameter
            // prompts earlier have no such ending, so it is checked on generated questions.
            EXPECT_EQ(prompt.substr(prompt.size() - 71), std::string(71, ' '));
            EXPECT_GT(q->spaceAfter(), 200);
        }
    }
}

// An inequality set holds at most the 45 pairs 2 <= b <= a <= 10; asking for
// more ends with those 45, every repeat refused, and no endless drawing.
TEST(InductionGeneratorTest, ASetAskedForMoreThanItsFamiliesGiveStopsAtTheirNumber)
{
    threadSrand(5u);
    Set set;
    set.statementKind = Fields::Inequality;
    set.pushOptions();
    // The limit on attempts ends the loop, since the count can never reach 60. For each a from 2
    // to 10 there are a - 1 values of b, and 1 + 2 + ... + 9 = 45.
    for (int attempt = 0; attempt < 2000 && set.questionCount() < 60; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set.makeQuestion();
        ASSERT_NE(question, nullptr);
        set.addQuestion(question);
    }
    EXPECT_EQ(set.questionCount(), 45);

    // The generation run that a teacher starts ends short, which is what
    // brings up "Possibilities Exhausted", instead of drawing for ever.
    Set fresh;
    fresh.statementKind = Fields::Inequality;
    fresh.pushOptions();
    MRegenerateThreadController controller(0);
    // Both start at -1, a value no finished run reports, so a signal that never arrives fails the
    // expectations below.
    int completed = -1;
    int total = -1;
    QObject::connect(&controller, &MGeneratorThreadController::finished, [&](int done, int asked) {
        completed = done;
        total = asked;
    });
    controller.addJob(&fresh, 50);
    // The results are read straight after this call, so the run has to be complete, and its
    // finished signal delivered, by the time it returns.
    controller.startSync();
    EXPECT_EQ(total, 50);
    EXPECT_EQ(completed, 45);
    EXPECT_EQ(fresh.questionCount(), 45);
}

// The type's own part of a record: schema, multiple-choice flag, the four
// flag bytes (anchor, hypothesis, step, proof), kind.
QByteArray ownRecord(int schema, int multipleChoice, std::array<uint8_t, 4> flags, int kind)
{
    // The fields carry no names or lengths, so the order of these writes is the format itself. The
    // flags take one byte each, while the schema, the multiple-choice flag and the kind are
    // written as ints.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (uint8_t flag : flags)
            ar.writeByte(flag);
        ar.writeInt(kind);
    });
}

QByteArray recordWith(const QByteArray& own)
{
    // Saves a default set and writes the given bytes over its end. This works because the type's
    // own part comes last and has a fixed size, so the shared part in front stays as a real save
    // would write it.
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    return bytes;
}

TEST(InductionGeneratorTest, RecordsLoadAsThePanelWouldMakeThem)
{
    struct Row
    {
        // Stored in the order anchor, hypothesis, step, proof, which is also the order of the
        // booleans in the expected fields.
        std::array<uint8_t, 4> flags;
        int kind;
        Fields loaded;
    };
    // No statement with the proof off writes the anchor step; any non-zero
    // byte is set; every other record loads as stored.
    const Row rows[] = {
        {{0, 0, 0, 0}, 1, {true, false, false, false, 1}},
        {{0, 0, 0, 1}, 2, {false, false, false, true, 2}},
        {{0, 7, 0, 0}, 0, {false, true, false, false, 0}},
        {{1, 1, 1, 0}, 2, {true, true, true, false, 2}},
    };
    for (const Row& row : rows) {
        QByteArray bytes = recordWith(ownRecord(1, 0, row.flags, row.kind));
        Set target;
        CArchive ar(&bytes, CArchive::Load);
        target.serialize(ar);
        EXPECT_EQ(static_cast<const Fields&>(target), row.loaded) << row.kind;
        // The panel is compared as well as the set, so a repair made in the set but not passed on
        // to its panel would fail.
        EXPECT_EQ(static_cast<const Fields&>(*target.options()), row.loaded);
    }
    // The repaired record asks for the anchor step, not for an empty answer.
    QByteArray empty = recordWith(ownRecord(0, 0, {0, 0, 0, 0}, 0));
    Set repaired;
    CArchive ar(&empty, CArchive::Load);
    repaired.serialize(ar);
    threadSrand(3u);
    std::unique_ptr<MExpQuestion> q = repaired.generateQuestion();
    ASSERT_NE(q, nullptr);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. Schema 0 was written into this record, so the older schema must load and be repaired
    // too.
    EXPECT_EQ(typedOf(*q->choice(q->correctIndex())).rfind("[P_1]:  ", 0), 0u);
    EXPECT_EQ(repaired.directions().toQString().toStdString(), "Write the induction proof statement [P_1] for each conjecture.");
}

TEST(InductionGeneratorTest, DamagedAndNewerRecordsAreRefusedAndChangeNothing)
{
    struct Row
    {
        int multipleChoice, kind;
    };
    // Each row has one field out of range and the other valid, so each check is shown to refuse by
    // itself, both just outside the range and far from it.
    const Row rows[] = {{2, 0}, {-1, 0}, {0, 3}, {0, -1}, {0, 99}};
    for (const Row& row : rows) {
        QByteArray bytes = recordWith(ownRecord(1, row.multipleChoice, {1, 0, 1, 0}, row.kind));
        // The target's settings differ from the record in every flag but the proof, and in the
        // kind. Had any field been taken over before the exception, the comparison with kept would
        // show it.
        Set target;
        target.statementKind = Fields::Inequality;
        target.writeProof = false;
        target.writeHypothesis = true;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange) << row.multipleChoice << " " << row.kind;
        const Fields kept{false, true, false, false, Fields::Inequality};
        EXPECT_EQ(static_cast<const Fields&>(target), kept);
        EXPECT_EQ(static_cast<const Fields&>(*target.options()), kept);
    }
    // Every field here is valid and the schema alone is too high, so the refusal can come only
    // from the version, and it has its own exception type.
    QByteArray future = recordWith(ownRecord(2, 0, {0, 0, 0, 1}, 0));
    Set target;
    CArchive ar(&future, CArchive::Load);
    EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);

    Set saved;
    saved.statementKind = Fields::Divisibility;
    saved.writeProof = false;
    saved.writeAnchor = saved.writeStep = true;
    saved.setMultipleChoice(1);
    saved.pushOptions();
    QByteArray bytes = serializedBytes(saved);
    Set loaded;
    CArchive in(&bytes, CArchive::Load);
    loaded.serialize(in);
    // Saving the loaded set again must give the same bytes, which also covers the shared part of
    // the record that the field comparison below does not look at.
    EXPECT_EQ(serializedBytes(loaded), bytes);
    EXPECT_EQ(static_cast<const Fields&>(loaded), static_cast<const Fields&>(saved));
    EXPECT_EQ(loaded.multipleChoice(), 1);
    // A stored multiple-choice flag still builds free response.
    threadSrand(9u);
    std::unique_ptr<MExpQuestion> q = loaded.generateQuestion();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
    // Asking for multiple choice is accepted and leaves the stored flag at 1, even though the
    // question just built was free response.
    EXPECT_TRUE(loaded.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(loaded.multipleChoice(), 1);
}

} // namespace inductiongeneratortest
