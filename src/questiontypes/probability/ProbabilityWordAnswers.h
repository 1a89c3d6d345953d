#pragma once

#include "math/display/MMathList.h"

class MExpression;

// What the probability word problems ask and how their answers read: the
// kind of the events in a word ("Independent"), the probability as a
// reduced fraction with its decimal (= when three places are exact, else ≈
// and the value rounded to three places), or both, the word first.
namespace probabilitywords {

// The "Complexity" choices of the word-problem panels.
enum Asked { DecideKind = 0, FindProbability = 1, DecideAndFind = 2 };
constexpr int kAskedCount = 3;

// The answer of a problem into `answer`: the word, the probability
// (simplified here), or both separated by ";   ".
void appendAnswer(MMathList& answer, const char* word, MExpression probability, int asked);

// A question that only asks for the word has its two words as choices.
constexpr int kWordChoices = 2;
constexpr int kValueChoices = 5;
constexpr int choiceCount(int asked) { return asked == DecideKind ? kWordChoices : kValueChoices; }

// A value read from a stored record, brought into 0 .. count - 1; a value
// outside falls back to `fallback` (what a new set starts with).
constexpr int clampedChoice(int value, int count, int fallback)
{
    return value >= 0 && value < count ? value : fallback;
}

} // namespace probabilitywords
