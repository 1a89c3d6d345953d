/*
 * Keeps the multiple-choice flag in step with the answer format.
 */
#include "model/MStandardGenerator.h"

MStandardGenerator::MStandardGenerator() = default;

bool MStandardGenerator::setAnswerFormat(int format)
{
    if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
        return false;
    MGenerator::setAnswerFormat(format);
    m_multipleChoice = format == MQuestion::kMultipleChoice ? 1 : 0;
    // A false from here comes after format and flag have changed.
    return pushOptions();
}
