/*
 * Turns a ready-made word problem into a question on mutually exclusive events. buildQuestion
 * chooses the kind of events, takes a problem of that kind from exclusivewords, and sets the
 * prompt, the answer and the parameters that describe it. setDefaultDirections picks the
 * directions by the same clamped complexity, so the directions and the form of the answer agree.
 */
#include "questiontypes/probability/MProbabilityMutuallyExclusiveWordProblemsZPCGenerator.h"

#include "core/RandomHelpers.h"
#include "model/MAssignmentPageFormat.h"
#include "questiontypes/probability/ExclusiveWordProblems.h"
#include "questiontypes/probability/ProbabilityWordAnswers.h"

#include <array>

IMPLEMENT_RUNTIME_CLASS(MProbabilityMutuallyExclusiveWordProblemsZPCGenerator, CObject, 1)

namespace exclusivewordproblems {

struct Texts
{
    const char* directions;
    const char* description;
};
// By what is asked.
const std::array<Texts, probabilitywords::kAskedCount> kTexts = {{
    {"Determine if the scenario involves mutually exclusive events.",
     "Determining Mutual Exclusivity, Word Problems"},
    {"Find the probability.", "Probability and Mutual Exclusivity, Word Problems"},
    {"Determine if the scenario involves mutually exclusive events.  Then find the probability.",
     "Probability and Mutual Exclusivity, Word Problems"},
}};

} // namespace exclusivewordproblems

MProbabilityMutuallyExclusiveWordProblemsZPCGenerator::MProbabilityMutuallyExclusiveWordProblemsZPCGenerator()
{
    m_typeCode = kTypeCode;
    // Wrong answers come from building further whole problems, which is the keepParameters case in
    // buildQuestion.
    m_choiceSource = kFromRebuiltAnswers;
    setSpaceAfter(kSpacing);
    pushOptions();
}

MProbabilityMutuallyExclusiveWordProblemsZPCGenerator::~MProbabilityMutuallyExclusiveWordProblemsZPCGenerator() =
    default;

void MProbabilityMutuallyExclusiveWordProblemsZPCGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    // Brings the option into 0 to 2 before use.
    const int asked = probabilitywords::clampedChoice(o.m_nComplexity, probabilitywords::kAskedCount, 0);
    // A problem built for a wrong answer may be of either kind, so that the
    // choices do not give the kind away.
    bool overlapping = false;
    if (keepParameters || o.m_nEvents == EitherKind)
        overlapping = !percentChance(50);
    else
        overlapping = o.m_nEvents == OverlappingOnly;
    const exclusivewords::Problem problem =
        overlapping ? exclusivewords::buildOverlapping() : exclusivewords::buildExclusive();

    // Wrapped to the half-page figure width, since the problem is running text.
    m_prompt.setTextWrapped(problem.text, assignmentHalfWidthFigureSize());
    m_choiceCount = probabilitywords::choiceCount(asked);
    probabilitywords::appendAnswer(m_answer, overlapping ? "Not mutually exclusive" : "Mutually exclusive",
                                   problem.probability, asked);
    // The first two parameters hold the kind, 1 for overlapping events, and the story; the numbers
    // follow from index 2. m_params must have room for two more entries than the longest list of
    // numbers.
    m_params[0] = overlapping ? 1 : 0;
    m_params[1] = problem.kind;
    // When only the kind is asked, the numbers don't affect the answer and are left out of the
    // parameters.
    if (asked != probabilitywords::DecideKind) {
        for (size_t i = 0; i < problem.numbers.size(); ++i)
            m_params[2 + i] = problem.numbers[i];
    }
}

void MProbabilityMutuallyExclusiveWordProblemsZPCGenerator::setDefaultDirections()
{
    // The clamped value is used as an array index below; a negative option cast to size_t would
    // reach far outside kTexts.
    const int asked = probabilitywords::clampedChoice(m_options->m_nComplexity, probabilitywords::kAskedCount, 0);
    setStandardDirections(CString(exclusivewordproblems::kTexts[size_t(asked)].directions));
    setDescription(CString(exclusivewordproblems::kTexts[size_t(asked)].description));
}
