#pragma once

// Assignments the document benchmarks share: sets of the test question type,
// and sets of registered question types.

#include "core/CObject.h"
#include "model/MDocument.h"
#include "platform/ThreadRandom.h"
#include "types/AddIntegersTestGenerator.h"

#include <cstdint>
#include <memory>
#include <vector>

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

// One set of `questionsPerSet` questions for each registered class named,
// with the type's default options, numbered; the draws start from `seed`.
// A class that is not registered, or makes too few questions, gives a set
// that is short: the caller checks the question count.
inline std::unique_ptr<MDocument> registeredTypeDocument(const std::vector<const char*>& classNames,
                                                         int questionsPerSet, uint32_t seed)
{
    constexpr int kAttemptsPerQuestion = 20;
    threadSrand(seed);
    auto document = std::make_unique<MDocument>();
    for (const char* className : classNames) {
        const CRuntimeClass* record = findRuntimeClass(CString(className));
        std::unique_ptr<CObject> object(record ? record->createObject() : nullptr);
        auto* set = dynamic_cast<MGenerator*>(object.get());
        if (!set)
            continue;
        object.release();
        std::unique_ptr<MGenerator> owned(set);
        owned->pushOptions();
        for (int attempt = 0; attempt < questionsPerSet * kAttemptsPerQuestion && owned->questionCount() < questionsPerSet;
             ++attempt) {
            std::unique_ptr<MExpQuestion> question = owned->makeQuestion();
            if (question)
                owned->addQuestion(question);
        }
        document->appendSet(std::move(owned));
    }
    document->renumber();
    return document;
}
