#include "model/MLentSetForms.h"

#include "model/MGenerator.h"

MLentSetForms::~MLentSetForms()
{
    m_list.removeAll();
    for (Lent& lent : m_lent) {
        MGenerator::QuestionList questions;
        lent.form->takeQuestions(questions);
        lent.set->adoptQuestions(questions);
    }
}

void MLentSetForms::add(MGenerator& set)
{
    // Made before anything moves: the copy reads the set's first question.
    std::unique_ptr<MReadOnlyGenerator> form = set.toReadOnlyCopyWithoutQuestions();
    MReadOnlyGenerator* stored = form.get();
    m_lent.push_back({&set, std::move(form)});
    MGenerator::QuestionList questions;
    set.takeQuestions(questions);
    stored->adoptQuestions(questions);
    m_list.addTail(stored);
}
