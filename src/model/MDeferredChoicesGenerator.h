#pragma once

#include "math/display/MMathList.h"
#include "model/MGenerator.h"

#include <functional>
#include <memory>
#include <vector>

class MExpression;

// A question set whose builder prepares wrong answers while it builds a
// problem and fills the question's free choice slots from them afterwards.
class MDeferredChoicesGenerator : public MGenerator
{
public:
    // Modes of fillDeferredChoices.
    static constexpr int kInOrder = 1;
    static constexpr int kShuffled = 2;
    static constexpr int kByChance = 3;
    static constexpr int kShuffledByChance = 4;

    MDeferredChoicesGenerator();
    ~MDeferredChoicesGenerator() override;

    void addCandidate(const MMathList& candidate);
    // A candidate made only when a slot is offered it: one that chance
    // passes over is never drawn. `make` must draw no random numbers, so
    // that the draws are those of a candidate made at once.
    void addCandidate(std::function<MMathList()> make);
    // Queues an exact wrong answer: a copy of the expression as a one-item line.
    void addExpressionCandidate(const MExpression& expression);
    void clearCandidates();
    int candidateCount() const { return int(m_candidates.size()); }

    // Offers the candidates to the question's slots from `index` on (mode 2
    // and 4 shuffle them first; 3 and 4 offer each with `percent` per cent
    // chance); a slot takes a candidate unless it repeats an earlier choice.
    // `index` ends at the next free slot.
    void fillDeferredChoices(int& index, MExpQuestion* question, int mode, int percent);

private:
    // The candidate, or what makes it when it is first offered.
    struct Candidate
    {
        std::unique_ptr<MMathList> list;
        std::function<MMathList()> make;
    };
    std::vector<Candidate> m_candidates;
};
