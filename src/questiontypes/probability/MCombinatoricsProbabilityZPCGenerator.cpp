#include "questiontypes/probability/MCombinatoricsProbabilityZPCGenerator.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MApproximation.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MExpQuestion.h"
#include "questiontypes/probability/CountingProbabilityProblems.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MCombinatoricsProbabilityZPCGenerator, CObject, 1)

namespace combinatoricsprobabilitygen {

// Percents to thousandths.
constexpr int kThousandths = 1000;
constexpr double kPercentScale = 100.0;
constexpr double kTieTolerance = 1e-8;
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

MCombinatoricsProbabilityZPCGenerator::OptionInts
MCombinatoricsProbabilityZPCGenerator::clampedOptions(OptionInts values)
{
    // Saved order: multiple choice, complexity, exact answer. The flags are
    // read as set when non-zero; a kind the panel does not have would
    // select no problem at all, so it is brought to the nearest kind.
    values[0] = values[0] != 0 ? 1 : 0;
    values[2] = values[2] != 0 ? 1 : 0;
    return ClampedOptionsGenerator::clampedOptions(values);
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

MCombinatoricsProbabilityZPCGenerator::Percent
MCombinatoricsProbabilityZPCGenerator::percentOf(const MExpression& probability)
{
    Percent out;
    double value = 0.0;
    if (!probability.evaluate(&value))
        return out;
    // In thousandths of a percent the probability a / b lies at least 1 / b
    // from a whole number or a half unless it is one, and b is below ten
    // million for every problem, far beyond the error of the double: within
    // the tolerance the value is exact, or a half that rounds up.
    const double scaled = value * cpgen::kPercentScale * cpgen::kThousandths;
    const double nearest = std::round(scaled);
    out.exact = std::fabs(scaled - nearest) < cpgen::kTieTolerance;
    out.thousandths = out.exact ? int64_t(nearest) : int64_t(std::floor(scaled + 0.5 + cpgen::kTieTolerance));
    out.valid = true;
    return out;
}

bool MCombinatoricsProbabilityZPCGenerator::setProbabilityChoice(MExpQuestion& question, int index,
                                                                 const MExpression& probability, bool correct,
                                                                 bool exact)
{
    const Percent percent = percentOf(probability);
    if (!percent.valid)
        return false;
    const MExpression shown(MNumber(double(percent.thousandths) / cpgen::kThousandths, 0));
    MMathList list;
    if (!exact)
        list.append(MMathObject(shown));
    else if (percent.exact)
        list.append(MMathObject(MEquation(probability, shown)));
    else
        list.append(MMathObject(MApproximation(probability, shown)));
    list.append(MMathObject(CString("%")));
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
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    const std::array<int, 6>& s = problem.signature;
    question->setSignature(kTypeCode, s[0], s[1], s[2], s[3], s[4], s[5]);
    setStandardDirections(CString(cpgen::kDirections));
    setDescription(CString(cpgen::kDescription));
    question->setPrompt(prompt);

    const bool exact = o.m_bShowExactAnswer != 0;
    std::vector<int64_t> percents = {percentOf(problem.probability).thousandths};
    if (!setProbabilityChoice(*question, 0, problem.probability, true, exact))
        return nullptr;
    // Five choices always, whatever number the preferences show. A wrong
    // probability whose percent reads as that of another choice would give
    // the student two right percents, or two equal ones: it is drawn again.
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int draw = 0; draw < kMaxWrongDraws && !placed; ++draw) {
            const MExpression wrong = countingprobability::makeWrongAnswer(complexity);
            const Percent percent = percentOf(wrong);
            if (!percent.valid || std::ranges::find(percents, percent.thousandths) != percents.end())
                continue;
            placed = setProbabilityChoice(*question, index, wrong, false, exact);
            if (placed)
                percents.push_back(percent.thousandths);
        }
        if (!placed)
            return nullptr;
    }
    question->scrambleChoices(true);
    question->setSpaceAfter(spaceTrailing());
    return question;
}
