#include "questiontypes/probability/MCombinatoricsProbabilityZPCGenerator.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MExpQuestion.h"
#include "questiontypes/probability/CountingProbabilityProblems.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MCombinatoricsProbabilityZPCGenerator, CObject, 1)

namespace combinatoricsprobabilitygen {

// Percents to thousandths.
constexpr int kThousandths = 1000;
constexpr double kPercentScale = 100.0;
const char* const kDirections = "Find the probability of each event.";
const char* const kDescription = "Probability with Combinatorics";

} // namespace combinatoricsprobabilitygen

namespace cpgen = combinatoricsprobabilitygen;

MCombinatoricsProbabilityZPCGenerator::MCombinatoricsProbabilityZPCGenerator()
{
    setSpaceAfter(kSpacing);
    pushOptions();
}

MCombinatoricsProbabilityZPCGenerator::~MCombinatoricsProbabilityZPCGenerator() = default;

std::array<int, MCombinatoricsProbabilityZPCGenerator::kOptionCount>
MCombinatoricsProbabilityZPCGenerator::optionValues() const
{
    return sequencegenerators::readOptions(const_cast<Values&>(m_saved).optionMembers());
}

std::array<int, MCombinatoricsProbabilityZPCGenerator::kOptionCount>
MCombinatoricsProbabilityZPCGenerator::clampedOptions(std::array<int, kOptionCount> values)
{
    // Saved order: multiple choice, complexity, exact answer. The flags are
    // read as set when non-zero; a kind the panel does not have would
    // select no problem at all, so it is brought to the nearest kind.
    values[0] = values[0] != 0 ? 1 : 0;
    values[1] = std::clamp(values[1], 0, countingprobability::kComplexityCount - 1);
    values[2] = values[2] != 0 ? 1 : 0;
    return values;
}

bool MCombinatoricsProbabilityZPCGenerator::setOptionValues(const std::array<int, kOptionCount>& values)
{
    sequencegenerators::assignOptions(m_saved.optionMembers(), clampedOptions(values));
    return true;
}

void MCombinatoricsProbabilityZPCGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    sequencegenerators::serializeOptions(*this, ar);
}

bool MCombinatoricsProbabilityZPCGenerator::setAnswerFormat(int format)
{
    return sequencegenerators::setAnswerFormat(*this, format, m_saved.m_bMultipleChoice);
}

bool MCombinatoricsProbabilityZPCGenerator::pushOptions()
{
    return sequencegenerators::pushOptions(*m_options, optionValues());
}

bool MCombinatoricsProbabilityZPCGenerator::pullOptions()
{
    return sequencegenerators::pullOptions(*this, *m_options);
}

int MCombinatoricsProbabilityZPCGenerator::resolvedComplexity() const
{
    // The live options may come from a panel; they are held to the kinds
    // as a loaded record is.
    const int complexity = std::clamp(m_options->m_nComplexity, 0, countingprobability::kComplexityCount - 1);
    if (complexity == countingprobability::AnyKind)
        return randomIntInRange(0, countingprobability::AnyKind - 1, false);
    return complexity;
}

bool MCombinatoricsProbabilityZPCGenerator::setProbabilityChoice(MExpQuestion& question, int index,
                                                                 const MExpression& probability, bool correct,
                                                                 bool exact)
{
    MMathList list;
    if (exact) {
        list = roundedValueMathList(probability, cpgen::kThousandths, true);
    } else {
        double value = 0.0;
        if (!probability.evaluate(&value))
            return false;
        const double percent = roundToFraction(value * cpgen::kPercentScale, cpgen::kThousandths);
        list.append(MMathObject(MExpression(MNumber(percent, 0))));
        list.append(MMathObject(CString("%")));
    }
    return question.setChoice(index, list, correct);
}

std::unique_ptr<MExpQuestion> MCombinatoricsProbabilityZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MCombinatoricsProbabilityZPCGenerator::buildQuestion()
{
    clearCandidates();
    const Values& o = *m_options;
    const int complexity = resolvedComplexity();
    const countingprobability::Problem problem = countingprobability::buildProblem(complexity);

    MMathList prompt;
    prompt.setTextWrapped(problem.text, assignmentHalfWidthFigureSize());
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    const std::array<int, 6>& s = problem.signature;
    question->setSignature(kTypeCode, s[0], s[1], s[2], s[3], s[4], s[5]);
    setStandardDirections(CString(cpgen::kDirections));
    setDescription(CString(cpgen::kDescription));
    question->setPrompt(prompt);

    const bool exact = o.m_bShowExactAnswer != 0;
    if (!setProbabilityChoice(*question, 0, problem.probability, true, exact))
        return nullptr;
    // Five choices always, whatever number the preferences show.
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int draw = 0; draw < kMaxWrongDraws && !placed; ++draw)
            placed = setProbabilityChoice(*question, index, countingprobability::makeWrongAnswer(complexity), false,
                                          exact);
        if (!placed)
            return nullptr;
    }
    question->scrambleChoices(true);
    question->setSpaceAfter(spaceTrailing());
    return question;
}
