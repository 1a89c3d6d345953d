#pragma once

#include "model/MDeferredChoicesGenerator.h"

// A question set with the multiple-choice option and the shared way of
// switching the answer format.
class MStandardGenerator : public MDeferredChoicesGenerator
{
public:
    MStandardGenerator();

    int multipleChoice() const { return m_multipleChoice; }
    void setMultipleChoice(int flag) { m_multipleChoice = flag; }

    // 8 or 9 for every question, the option to match, and the options to the
    // panel (its result); any other format changes nothing and gives false.
    bool setAnswerFormat(int format) override;

protected:
    int32_t m_multipleChoice = 0;
};
