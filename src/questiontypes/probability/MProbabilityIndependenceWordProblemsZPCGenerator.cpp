/*
 * Builds a word problem about independent or dependent events by choosing one of four text tables,
 * drawing a template from it and filling the prompt, answer and signature members. The same build
 * serves the question and its wrong choices; keepParameters marks the latter. What is asked
 * decides the answer's form, the number of choices and the directions, so buildQuestion and
 * setDefaultDirections read that option in the same way.
 */
#include "questiontypes/probability/MProbabilityIndependenceWordProblemsZPCGenerator.h"

#include "core/RandomHelpers.h"
#include "model/MAssignmentPageFormat.h"
#include "questiontypes/probability/IndependenceWordProblemTexts.h"
#include "questiontypes/probability/ProbabilityWordAnswers.h"

#include <array>

IMPLEMENT_RUNTIME_CLASS(MProbabilityIndependenceWordProblemsZPCGenerator, CObject, 1)

namespace independencewordproblems {

using Set = MProbabilityIndependenceWordProblemsZPCGenerator;

// Wording for one value of the asked option, which is the index into kTexts.
struct Texts
{
    const char* directions;
    const char* description;
};
// By what is asked.
const std::array<Texts, probabilitywords::kAskedCount> kTexts = {{
    {"Determine whether the scenario involves independent or dependent events.",
     "Determining Independence, Word Problems"},
    {"Find the probability.", "Probability and Independence, Word Problems"},
    {"Determine whether the scenario involves independent or dependent events.  Then find the probability.",
     "Probability and Independence, Word Problems"},
}};

} // namespace independencewordproblems

namespace iwproblems = independencewordproblems;

MProbabilityIndependenceWordProblemsZPCGenerator::MProbabilityIndependenceWordProblemsZPCGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    setSpaceAfter(kSpacing);
    pushOptions();
}

MProbabilityIndependenceWordProblemsZPCGenerator::~MProbabilityIndependenceWordProblemsZPCGenerator() = default;

void MProbabilityIndependenceWordProblemsZPCGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    const int asked = probabilitywords::clampedChoice(o.m_nComplexity, probabilitywords::kAskedCount, 0);
    // A problem built for a wrong answer may be of either kind, so that the
    // choices do not give the kind away.
    bool dependent = false;
    // Checked before the panel's option, so even a question limited to one kind can get wrong
    // choices of the other.
    if (keepParameters)
        dependent = !percentChance(50);
    else if (o.m_nEvents == EitherKind)
        dependent = !percentChance(50);
    else
        dependent = o.m_nEvents == DependentOnly;
    bool many = false;
    // Unlike the kind, the number of events follows the option for wrong choices too. A value that
    // is neither EitherNumber nor MoreThanTwo is read as two events.
    if (o.m_nNumSimpleEvents == EitherNumber)
        many = !percentChance(50);
    else
        many = o.m_nNumSimpleEvents == MoreThanTwo;

    using namespace independencewords;
    const int table = many ? (dependent ? DependentMany : IndependentMany) : (dependent ? DependentTwo : IndependentTwo);
    // Template numbers start at 1, so the table size itself is a valid draw.
    const int number = randomIntInRange(1, int(independencewords::table(table).size()), false);
    const Problem problem = build(table, number);

    m_prompt.setTextWrapped(problem.text, assignmentHalfWidthFigureSize());
    m_choiceCount = probabilitywords::choiceCount(asked);
    probabilitywords::appendAnswer(m_answer, dependent ? "Dependent" : "Independent", problem.probability, asked);
    m_params[0] = dependent ? 1 : 0;
    m_params[1] = number;
    m_params[2] = o.m_nNumSimpleEvents;
    // The counts affect the probability but not whether the events are independent, so they enter
    // the signature only when a probability is asked.
    if (asked != probabilitywords::DecideKind) {
        m_params[3] = problem.firstSignature;
        m_params[4] = problem.secondSignature;
    }
}

void MProbabilityIndependenceWordProblemsZPCGenerator::setDefaultDirections()
{
    // Clamped as in buildQuestion, so the directions match the answer and the index stays inside
    // kTexts.
    const int asked = probabilitywords::clampedChoice(m_options->m_nComplexity, probabilitywords::kAskedCount, 0);
    setStandardDirections(CString(iwproblems::kTexts[size_t(asked)].directions));
    setDescription(CString(iwproblems::kTexts[size_t(asked)].description));
}
