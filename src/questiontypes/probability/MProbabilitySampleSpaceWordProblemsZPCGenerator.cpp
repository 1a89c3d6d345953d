/*
 * Builds sample space questions that ask either for the set of outcomes or for how many there are.
 * buildQuestion draws a problem, stores its answer, then collects a full list of distinct wrong
 * answers and queues them as candidates before it sets the prompt and the parameters. Sets get
 * their wrong answers from numbered distractors, counts from random changes to the right number.
 * If the list cannot be filled, the build asks for a restart, and so does a later call for one
 * more wrong choice.
 */
#include "questiontypes/probability/MProbabilitySampleSpaceWordProblemsZPCGenerator.h"

#include "core/RandomHelpers.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MExpQuestion.h"
#include "questiontypes/probability/ProbabilityWordAnswers.h"
#include "questiontypes/probability/SampleSpaceWordProblems.h"

#include <vector>

IMPLEMENT_RUNTIME_CLASS(MProbabilitySampleSpaceWordProblemsZPCGenerator, CObject, 1)

namespace samplespacegenerator {

// Wrong answers offered for one choice position before the build starts
// over: the tables give every position a fresh one well within this.
constexpr int kMaxTriesPerPosition = 200;

// A row with no second story passes null for other and gets first without a random draw. With two
// stories each comes up half the time, and the problem number stays the same for both.
const char* prompt(const char* first, const char* other)
{
    // The chess club and the band take turns at the same problem.
    return other && !percentChance(50) ? other : first;
}

// A wrong answer for the next position: refused when it repeats one taken
// already.
bool takeWrong(std::vector<MMathList>& wrong, MMathList&& candidate)
{
    // Compared as whole lists, so two distractors that come out the same fill one position, not
    // two.
    for (const MMathList& taken : wrong) {
        if (taken.equals(candidate))
            return false;
    }
    wrong.push_back(std::move(candidate));
    return true;
}

} // namespace samplespacegenerator

namespace ssgen = samplespacegenerator;
namespace sswords = samplespacewords;

MProbabilitySampleSpaceWordProblemsZPCGenerator::MProbabilitySampleSpaceWordProblemsZPCGenerator()
{
    m_typeCode = kTypeCode;
    // The wrong answers are queued while the problem is built; the frame
    // places them after the answer. One that goes missing starts over.
    m_choiceSource = kFromWrongChoice;
    m_deferredMode = kInOrder;
    m_choiceCount = kChoices;
    setSpaceAfter(kSpacing);
    pushOptions();
}

MProbabilitySampleSpaceWordProblemsZPCGenerator::~MProbabilitySampleSpaceWordProblemsZPCGenerator() = default;

// For many stages buildProblem leaves the answer set empty, so a record asking for the set would
// have nothing to show as its answer. Moving it to the count keeps asksForCount and the drawn
// problem in agreement.
void MProbabilitySampleSpaceWordProblemsZPCGenerator::fieldsLoaded(Fields& fields)
{
    // The panel never pairs many stages with writing the set out.
    if (fields.m_nStages == ManyStages)
        fields.m_nComplexity = FindNumberOfOutcomes;
}

MProbabilitySampleSpaceWordProblemsZPCGenerator::Problem
MProbabilitySampleSpaceWordProblemsZPCGenerator::buildProblem() const
{
    Problem problem;
    const int stages = m_options->m_nStages;
    if (stages == OneStage) {
        // Problem numbers start at 1 and table rows at 0, so number 1 reads row 0.
        // buildWrongAnswer has to undo the numbering in the same way to reach the same row.
        problem.number = randomIntInRange(1, sswords::kOneStageCount, false);
        const sswords::OneStageProblem& row = sswords::kOneStageProblems[size_t(problem.number - 1)];
        problem.text = CString(ssgen::prompt(row.prompt, row.otherPrompt));
        problem.answer.appendItemToLine(0, MMathObject(row.outcomes));
        // Counted from the set just built, so the count asked for and the set shown cannot drift
        // apart when a table row is edited.
        problem.count = sswords::countListedOutcomes(problem.answer);
    } else if (stages == TwoStages) {
        problem.number = randomIntInRange(1, sswords::kTwoStageCount, false);
        // Two tables share one run of numbers, product problems first. If the first table had 10
        // rows, number 12 would read pick-two row 12 - 10 - 1 = 1.
        if (problem.number <= sswords::kProductProblemCount) {
            const sswords::ProductProblem& row = sswords::kProductProblems[size_t(problem.number - 1)];
            problem.text = CString(ssgen::prompt(row.prompt, row.otherPrompt));
            // The last argument is the distractor number, and 0 stands for the correct pairs.
            sswords::buildOutcomePairs(CString(row.firstLabels), CString(row.secondLabels), problem.answer, 0);
        } else {
            const sswords::PickTwoProblem& row =
                sswords::kPickTwoProblems[size_t(problem.number - sswords::kProductProblemCount - 1)];
            problem.text = CString(row.prompt);
            for (size_t line = 0; line < row.lines.size(); ++line)
                problem.answer.appendItemToLine(int(line), MMathObject(row.lines[line]));
        }
        problem.count = sswords::countListedPairs(problem.answer);
    } else {
        problem.number = randomIntInRange(1, sswords::kManyStageCount, false);
        const sswords::DrawnCount drawn =
            sswords::drawManyStage(sswords::kManyStageProblems[size_t(problem.number - 1)]);
        problem.text = drawn.text;
        problem.count = drawn.count;
        problem.n = drawn.n;
        problem.m = drawn.m;
    }
    return problem;
}

void MProbabilitySampleSpaceWordProblemsZPCGenerator::buildWrongAnswer(int distractor, int problemNumber,
                                                                       MMathList& out) const
{
    const int stages = m_options->m_nStages;
    if (stages == OneStage) {
        // Leaving out empty is the signal that there is no such distractor; fillWrongSets gives up
        // when it sees it.
        if (problemNumber < 1 || problemNumber > sswords::kOneStageCount || distractor < 0
            || distractor >= sswords::kOneStageDistractors)
            return;
        const sswords::OneStageProblem& row = sswords::kOneStageProblems[size_t(problemNumber - 1)];
        out.appendItemToLine(0, MMathObject(row.distractors[size_t(distractor)]));
    } else if (stages == TwoStages) {
        if (problemNumber < 1 || problemNumber > sswords::kTwoStageCount)
            return;
        if (problemNumber <= sswords::kProductProblemCount) {
            const sswords::ProductProblem& row = sswords::kProductProblems[size_t(problemNumber - 1)];
            sswords::buildOutcomePairs(CString(row.firstLabels), CString(row.secondLabels), out, distractor);
        } else {
            const size_t row = size_t(problemNumber - sswords::kProductProblemCount - 1);
            const CString labels(sswords::kPickTwoProblems[row].labels);
            sswords::buildOutcomePairs(labels, labels, out, distractor);
        }
    }
}

void MProbabilitySampleSpaceWordProblemsZPCGenerator::buildQuestion(bool /*keepParameters*/)
{
    const Problem problem = buildProblem();
    const bool count = m_options->asksForCount();
    if (count)
        m_answer.append(MMathObject(MExpression(problem.count)));
    else
        m_answer.appendList(problem.answer);

    std::vector<MMathList> wrong;
    // Filled before the prompt and parameters are set, so a build that starts over leaves both
    // untouched here.
    if (!(count ? fillWrongCounts(problem, wrong) : fillWrongSets(problem, wrong))) {
        m_restartRequested = true;
        return;
    }
    // Position 0 only held its place: the answer goes there.
    for (size_t position = 1; position < wrong.size(); ++position)
        addCandidate(wrong[position]);

    m_prompt.setTextWrapped(problem.text, assignmentHalfWidthFigureSize());
    // For one and two stages n and m stay 0 and the number alone tells problems apart. For many
    // stages the drawn n and m tell apart two problems from the same row.
    m_params[0] = problem.number;
    m_params[1] = problem.n;
    m_params[2] = problem.m;
}

void MProbabilitySampleSpaceWordProblemsZPCGenerator::makeWrongChoice(MMathList& /*out*/)
{
    // Every wrong answer was queued with the problem; needing another means
    // the question cannot be finished as built.
    m_restartRequested = true;
}

bool MProbabilitySampleSpaceWordProblemsZPCGenerator::fillWrongSets(const Problem& problem,
                                                                   std::vector<MMathList>& wrong)
{
    // Runs on across all positions and is not reset, so a refused distractor is not tried again.
    // In a product problem number 0 rebuilds the correct set and is refused, so position 0 starts
    // with number 1 at the earliest.
    int distractor = -1;
    for (int position = 0; position < kChoices; ++position) {
        bool placed = false;
        for (int tries = 0; tries < ssgen::kMaxTriesPerPosition && !placed; ++tries) {
            ++distractor;
            MMathList scratch;
            buildWrongAnswer(distractor, problem.number, scratch);
            // The distractors have run out (never with the tables as they
            // are): start over rather than show an empty choice.
            if (scratch.isEmpty())
                return false;
            // The test against the answer comes first, so a correct set never enters the wrong
            // list, from which it could be offered as a second right choice.
            placed = !scratch.equals(problem.answer) && ssgen::takeWrong(wrong, std::move(scratch));
        }
        if (!placed)
            return false;
    }
    return true;
}

bool MProbabilitySampleSpaceWordProblemsZPCGenerator::fillWrongCounts(const Problem& problem,
                                                                     std::vector<MMathList>& wrong)
{
    const bool many = m_options->drawsManyStages();
    const MExpression count(problem.count);
    for (int position = 0; position < kChoices; ++position) {
        bool placed = false;
        for (int tries = 0; tries < ssgen::kMaxTriesPerPosition && !placed; ++tries) {
            // Each try starts again from the right count, so changes do not add up from one try to
            // the next. Unlike the numbered distractors these values are random and have no end,
            // so the limit on tries is what stops the search when no new number turns up.
            MExpression value(problem.count);
            if (many)
                value.perturbByPercent(50, 10, 40, true);
            else
                value.perturbNumbers(5, 40, true, false);
            placed = !(value == count) && ssgen::takeWrong(wrong, MMathList(MMathObject(value)));
        }
        if (!placed)
            return false;
    }
    return true;
}

void MProbabilitySampleSpaceWordProblemsZPCGenerator::setDefaultDirections()
{
    // The same test as in buildQuestion, so the directions match the kind of answer stored.
    if (m_options->asksForCount()) {
        setStandardDirections(CString("Find the number of possible outcomes in the sample space."));
        setDescription(CString("Fundamental Counting Principle"));
    } else {
        setStandardDirections(CString("Represent the sample space using set notation."));
        setDescription(CString("Representing Sample Spaces"));
    }
}
