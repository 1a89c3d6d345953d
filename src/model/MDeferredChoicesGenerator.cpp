/*
 * Collects wrong answers while a problem is built, then offers them to the question's choice
 * slots. A candidate is held either as a finished line or as a function that makes one on demand;
 * fillDeferredChoices may reorder the queue but leaves it filled until clearCandidates.
 */
#include "model/MDeferredChoicesGenerator.h"

#include "core/RandomHelpers.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

#include <numeric>
#include <utility>

MDeferredChoicesGenerator::MDeferredChoicesGenerator() = default;

MDeferredChoicesGenerator::~MDeferredChoicesGenerator() = default;

void MDeferredChoicesGenerator::addCandidate(const MMathList& candidate)
{
    m_candidates.push_back(Candidate{std::make_unique<MMathList>(candidate), {}});
}

void MDeferredChoicesGenerator::addCandidate(std::function<MMathList()> make)
{
    m_candidates.push_back(Candidate{nullptr, std::move(make)});
}

void MDeferredChoicesGenerator::addExpressionCandidate(const MExpression& expression)
{
    addCandidate(MMathList(MMathObject(expression)));
}

void MDeferredChoicesGenerator::clearCandidates()
{
    m_candidates.clear();
}

void MDeferredChoicesGenerator::fillDeferredChoices(int& index, MExpQuestion* question, int mode, int percent)
{
    if (!question || index > MExpQuestion::kSlotCount - 1)
        return;
    const int count = candidateCount();
    if ((mode == kShuffled || mode == kShuffledByChance) && count >= 2) {
        // The same order a shuffled pointer list takes.
        std::vector<int> order(size_t(count), 0);
        std::iota(order.begin(), order.end(), 0);
        // Positions are shuffled first and the candidates moved to match: an order of 2, 0, 1 puts
        // the third candidate first.
        shuffleInts(order.data(), count);
        std::vector<Candidate> shuffled;
        shuffled.reserve(size_t(count));
        for (int from : order)
            shuffled.push_back(std::move(m_candidates[size_t(from)]));
        m_candidates = std::move(shuffled);
    }
    const bool byChance = mode == kByChance || mode == kShuffledByChance;
    for (Candidate& candidate : m_candidates) {
        if (index >= MExpQuestion::kSlotCount)
            break;
        // The draw comes after the check for a full question, so no chance is drawn once the slots
        // are filled.
        if (byChance && !percentChance(percent))
            continue;
        if (!candidate.list)
            candidate.list = std::make_unique<MMathList>(candidate.make());
        // A refused candidate leaves index in place, and the next one is offered the same slot.
        if (question->setChoice(index, *candidate.list, false))
            ++index;
    }
}
