#pragma once

#include "model/MGenerator.h"
#include "model/MGeneratorThreadController.h"

#include <map>

// The controller of editing, creating and regenerating the sets of an
// assignment: accepted questions go straight into the real sets, whose
// earlier questions are kept aside until the run is over.
class MRegenerateThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    explicit MRegenerateThreadController(int keepLayout);
    ~MRegenerateThreadController() override;

    // On the GUI thread after the run: puts each set that was offered a
    // question into a random order and gives it the layout of its earlier
    // questions (keepLayout 1) or the set's own.
    void finish();

    int keepLayout() const { return m_keepLayout; }
    // The questions a set had before its first new question came; null for
    // a set that was never offered one.
    const MGenerator::QuestionList* previousQuestionsOf(MGenerator* set) const;

protected:
    bool acceptQuestion(MGenerator* set, std::unique_ptr<MExpQuestion> question) override;

private:
    int m_keepLayout = 0;
    std::map<MGenerator*, MGenerator::QuestionList> m_previousQuestions;
};
