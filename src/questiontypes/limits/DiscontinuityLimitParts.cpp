/*
 * Picks the side of a limit and fills a question's four wrong choices, replacing refused
 * candidates within a bound.
 */
#include "questiontypes/limits/DiscontinuityLimitParts.h"

#include "core/RandomHelpers.h"
#include "model/MExpQuestion.h"

namespace discontinuitylimits {

int drawSide(int sides)
{
    switch (sides) {
    case 0:
        return percentChance(50) ? -1 : 1;
    case 1:
        return 0;
    case 2:
        // Half the draws are two-sided and the rest split evenly, so -1 and 1 each come up a
        // quarter of the time.
        if (percentChance(50))
            return 0;
        return percentChance(50) ? -1 : 1;
    default:
        return 0;
    }
}

bool addWrongChoices(MExpQuestion& question, const std::function<MExpression(int)>& candidate)
{
    // Not reset per position: if choice 1 takes attempts 1 to 3, choice 2 starts at 4.
    int attempt = 1;
    for (int index = 1; index < 5; ++index) {
        bool placed = false;
        for (int tries = 0; tries < kMaxChoiceCandidates && !placed; ++tries)
            placed = question.setChoice(index, limitquestions::limitChoice(candidate(attempt++)), false);
        if (!placed)
            return false;
    }
    return true;
}

} // namespace discontinuitylimits
