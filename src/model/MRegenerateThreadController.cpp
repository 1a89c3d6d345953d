#include "model/MRegenerateThreadController.h"

MRegenerateThreadController::MRegenerateThreadController(int keepLayout)
    : m_keepLayout(keepLayout)
{
}

MRegenerateThreadController::~MRegenerateThreadController()
{
    // Workers must be gone before the lists acceptQuestion fills.
    stopWorkers();
}

bool MRegenerateThreadController::acceptQuestion(MGenerator* set, std::unique_ptr<MExpQuestion> question)
{
    auto previous = m_previousQuestions.find(set);
    if (previous == m_previousQuestions.end()) {
        previous = m_previousQuestions.emplace(set, MGenerator::QuestionList()).first;
        set->takeQuestions(previous->second);
    }
    // A refused question (repeated signature, equal choices) stays in
    // `question` and is deleted here.
    return set->addQuestion(question);
}

void MRegenerateThreadController::finish()
{
    for (auto& [set, previous] : m_previousQuestions) {
        set->scrambleQuestions();
        set->restoreQuestionLayout(m_keepLayout == 1 ? &previous : nullptr);
    }
}

const MGenerator::QuestionList* MRegenerateThreadController::previousQuestionsOf(MGenerator* set) const
{
    const auto found = m_previousQuestions.find(set);
    return found == m_previousQuestions.end() ? nullptr : &found->second;
}
