#pragma once

// Assignments the document benchmarks share: sets of the test question type.

#include "model/MDocument.h"
#include "platform/ThreadRandom.h"
#include "types/AddIntegersTestGenerator.h"

#include <cstdint>
#include <memory>

// `sets` sets of `questionsPerSet` questions each, multiple choice in every
// other set, numbered; the draws start from `seed`.
inline std::unique_ptr<MDocument> testTypeDocument(int sets, int questionsPerSet, uint32_t seed)
{
    threadSrand(seed);
    auto document = std::make_unique<MDocument>();
    for (int s = 0; s < sets; ++s) {
        auto set = std::make_unique<AddIntegersTestGenerator>();
        set->maxOperand = 99;
        set->setMultipleChoice(s % 2);
        set->pushOptions();
        for (int attempt = 0; attempt < 500 && set->questionCount() < questionsPerSet; ++attempt) {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            if (question)
                set->addQuestion(question);
        }
        document->appendSet(std::move(set));
    }
    document->renumber();
    return document;
}
