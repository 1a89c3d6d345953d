#pragma once

#include "model/MExpQuestion.h"

#include <memory>

// A question that draws a plain sketch of itself: its number, its prompt and,
// with answers revealed, its answer in red (free response) or its choices in
// one row with the answer in red (multiple choice). The tests of the sample
// previews need questions that paint something of a known size.
class SketchTestQuestion : public MExpQuestion
{
public:
    // Gap between the number and the prompt, and between lines, in twips.
    static constexpr int kNumberGap = 240;
    static constexpr int kLineGap = 120;

    // A sketch holding the same record as the question.
    static std::unique_ptr<SketchTestQuestion> copyOf(MExpQuestion& question);

    IntPoint drawQuestion(MDrawContext& context, const IntPoint& position, bool measureOnly, bool showNumber,
                          bool forceGrid) override;
};
