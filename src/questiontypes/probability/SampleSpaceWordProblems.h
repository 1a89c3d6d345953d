#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"

#include <array>

// The word problems of the sample-space questions: chance experiments of
// one stage (a set of outcome words), two stages (a set of ordered pairs,
// one line per first-stage outcome) and many stages (only the number of
// outcomes, by the counting principle), with the wrong sets that go with
// them.
namespace samplespacewords {

constexpr int kOneStageCount = 40;
// Two-stage problems 1 to 40 pair every first-stage outcome with every
// second-stage one; 41 to 50 pick two of three objects without putting the
// first back.
constexpr int kProductProblemCount = 40;
constexpr int kPickTwoProblemCount = 10;
constexpr int kTwoStageCount = kProductProblemCount + kPickTwoProblemCount;
constexpr int kManyStageCount = 24;
constexpr int kOneStageDistractors = 5;

struct OneStageProblem
{
    const char* prompt;
    // The band's wording of a chess-club problem; null for the others.
    const char* otherPrompt;
    const char* outcomes;
    std::array<const char*, kOneStageDistractors> distractors;
};

struct ProductProblem
{
    const char* prompt;
    const char* otherPrompt;
    // Comma-separated labels, no blanks ("H,T").
    const char* firstLabels;
    const char* secondLabels;
};

struct PickTwoProblem
{
    const char* prompt;
    // The answer, one text a line.
    std::array<const char*, 3> lines;
    // The three objects, used as both stages of the wrong answers.
    const char* labels;
};

// How a many-stage problem's count follows from its drawn numbers.
enum class CountRule { Formula, Factorial, OrderedPicksFromTen };

struct ManyStageProblem
{
    // %s takes a number in words, %i a bound in digits.
    const char* text;
    // What fills the placeholders in order: the drawn names, blank-separated.
    const char* fills;
    // wordformula::drawCounts definitions; n and m are the signature's.
    const char* draws;
    CountRule rule;
    // The count over the drawn names (CountRule::Formula).
    const char* count;
    // The number opens the sentence.
    bool capitalized;
};

extern const std::array<OneStageProblem, kOneStageCount> kOneStageProblems;
extern const std::array<ProductProblem, kProductProblemCount> kProductProblems;
extern const std::array<PickTwoProblem, kPickTwoProblemCount> kPickTwoProblems;
extern const std::array<ManyStageProblem, kManyStageCount> kManyStageProblems;

// Clears `out` and writes one arrangement of the ordered pairs of two label
// lists: variant 0 the whole product, one line per first label; the others
// wrong sets a student might write (one row of it, one column, A × A, B × B,
// the diagonal, all labels in one bracket, the second labels alone, a number
// in brackets from 8 on).
void buildOutcomePairs(CString firstLabels, CString secondLabels, MMathList& out, int variant);

// The outcomes an answer of one stage lists: commas and one per line.
int countListedOutcomes(const MMathList& answer);
// The ordered pairs an answer of two stages lists: its opening brackets.
int countListedPairs(const MMathList& answer);

// The drawn numbers and text of a many-stage problem.
struct DrawnCount
{
    CString text;
    int count = 0;
    int n = 0;
    int m = 0;
};
DrawnCount drawManyStage(const ManyStageProblem& problem);
// The count of a many-stage problem for given n and m.
int manyStageCount(const ManyStageProblem& problem, int n, int m);

} // namespace samplespacewords
