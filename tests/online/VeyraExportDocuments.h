#pragma once

// Seeded documents for the online export's tests and benchmark: sets of
// the test question type, every other question with a graph of a line.

#include "graphs/MGraph.h"
#include "math/display/MLinearEquation.h"
#include "math/display/MOrderedPair.h"
#include "model/MDocument.h"
#include "platform/ThreadRandom.h"
#include "types/AddIntegersTestGenerator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace veyraexportdocs {

// A graph of the line through (0, b) and (2, b - s), so that neighbouring
// questions draw different pictures.
inline std::unique_ptr<MGraph> lineGraph(int b, int s)
{
    auto graph = std::make_unique<MGraph>(-5, 5, -5, 5, 1.0, 1.0);
    graph->addLinearEquation(MLinearEquation(MOrderedPair(MExpression(0), MExpression(b)),
                                             MOrderedPair(MExpression(2), MExpression(b - s))));
    return graph;
}

// One set per entry of `questionsPerSet`, multiple choice in every other
// set, with a graph on every second question of the document when asked;
// numbered from 1.
inline std::unique_ptr<MDocument> exportDocument(const std::vector<int>& questionsPerSet, uint32_t seed,
                                                 bool graphs = true)
{
    threadSrand(seed);
    auto document = std::make_unique<MDocument>();
    int made = 0;
    for (size_t s = 0; s < questionsPerSet.size(); ++s) {
        auto set = std::make_unique<AddIntegersTestGenerator>();
        set->maxOperand = 99;
        set->setMultipleChoice(s % 2 == 0);
        set->pushOptions();
        for (int attempt = 0; attempt < 500 && set->questionCount() < questionsPerSet[s]; ++attempt) {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            if (!question)
                continue;
            if (graphs && made % 2 == 1)
                question->setGraph(lineGraph(made % 5 - 2, made % 3 + 1));
            if (set->addQuestion(question))
                ++made;
        }
        document->appendSet(std::move(set));
    }
    document->renumber();
    return document;
}

} // namespace veyraexportdocs
