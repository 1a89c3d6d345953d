/*
 * Builds questions that ask for the solution of a random linear system, with one right choice and
 * four wrong ones. buildQuestion has buildSystem draw the system into m_system and make the
 * prompt, then takes the answer, and only after that asks makeWrongChoice for the others. The
 * order matters because m_system is shared: makeWrongChoice overwrites or rearranges its solution,
 * so an answer read later could show altered values. A step that gives up returns false or null,
 * and generateQuestion then tries again with a new system, within kMaxBuildAttempts.
 */
#include "questiontypes/matrices/MCramersRuleZPCGenerator.h"

#include "core/CArchive.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedNTuple.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <utility>

IMPLEMENT_RUNTIME_CLASS(MCramersRuleZPCGenerator, CObject, 1)

namespace {

using CramersRuleValues = MCramersRuleZPCOptionValues;

constexpr int kCramersSingularPercent = 13;
constexpr int kCramersIntegerPercent = 40;
constexpr int kCramersTextChoicePercent = 10;
constexpr int kCramersNewSolutionPercent = 70;

// These texts serve both as right answers and as wrong choices, so the two uses must keep sharing
// the same constants; a differing spelling would give the right answer away.
const char* const kNoUniqueText = "No unique solution";
const char* const kNoSolutionText = "No solution.";
const char* const kInfinitelyManyText = "Infinitely many solutions";

// An equation that gives x at once: x alone on its left side.
bool cramersGivesXAlone(const MLinearSystem& system, const void*)
{
    const int count = system.equationCount();
    for (int row = 0; row < count; ++row) {
        bool others = false;
        for (int column = 1; column < count; ++column)
            others = others || system.coefficient(row, column) != 0;
        // Column 0 holds x. A row such as 2x + 0y = 6 has a non-zero x and nothing else, so the
        // result is false; 0x + 3y = 6 does not count, because its x coefficient is zero.
        if (system.coefficient(row, 0) != 0 && !others)
            return false;
    }
    // True means that x cannot be read off a single row. buildSystem hands this test to drawSystem
    // only when x alone is asked for.
    return true;
}

} // namespace

MCramersRuleZPCGenerator::MCramersRuleZPCGenerator()
{
    setStandardDirections(CString("Use Cramer's Rule to solve each system."));
    setDescription(CString("Cramer's Rule"));
    pushOptions();
}

MCramersRuleZPCGenerator::~MCramersRuleZPCGenerator() = default;

// --- Problems --------------------------------------------------------------------------------

bool MCramersRuleZPCGenerator::buildSystem(MMathList& prompt)
{
    const OptionValues& o = *m_options;
    MLinearSystem::Request request;
    request.sizeIndex = o.sizeIndex;
    request.threeEquations = o.threeEquations != 0;
    // Solving for x only also forces the x, y, z pool, whatever xyzOnly says, because the question
    // text and directions then name x.
    request.pool = o.xyzOnly != 0 || o.solveForXOnly != 0 ? "xyzxyz" : "xyzxyzabcrst";
    switch (o.zeroOneAmount) {
    case 0: request.level = MLinearSystem::ManyZerosAndOnes; break;
    case 1: request.level = MLinearSystem::SomeZerosAndOnes; break;
    default: request.level = MLinearSystem::FewZerosAndOnes; break;
    }
    // The unknowns first, then the singular flag, then the solution kind.
    m_system.startSystem(request.pool);
    request.noUniqueSolution = percentChance(kCramersSingularPercent);
    request.solutionKind = 3;
    // Integer-only answers keep kind 3 without a further random draw; otherwise kind 3 is used 40%
    // of the time and 505 the rest.
    if (o.integerAnswersOnly == 0)
        request.solutionKind = percentChance(kCramersIntegerPercent) ? 3 : 505;
    if (!m_system.drawSystem(request, o.solveForXOnly != 0 ? &cramersGivesXAlone : nullptr, nullptr))
        return false;
    // The prompt is written only after a successful draw, so a false return leaves the caller's
    // list as it was.
    prompt = MMathList(MMathObject(m_system.equationStack()));
    return true;
}

// Meant for a system already known to be singular: it looks only for a contradiction, so a system
// with one solution would also come out as "Infinitely many solutions".
const char* MCramersRuleZPCGenerator::singularText(const MLinearSystem& system)
{
    // Every row of the echelon form whose coefficients vanish must have a
    // vanishing constant for the system to have solutions; looking at the
    // last row alone would call a rank-one system with a contradiction in
    // its middle row consistent.
    const MMatrix echelon = system.augmentedMatrix().rowEchelon(MExpression::CommandNormalForm);
    const int rows = echelon.rowCount();
    const int columns = echelon.columnCount();
    // Matrix entries count from 1 and the last column holds the constants. A row 0 0 0 | 1 reads 0
    // = 1 and settles the answer as "No solution.", even if the row below it is 0 0 0 | 0.
    for (int row = 1; row <= rows; ++row) {
        bool zeroCoefficients = true;
        for (int column = 1; column < columns && zeroCoefficients; ++column)
            zeroCoefficients = *echelon.entry(row, column) == MExpression(0);
        if (zeroCoefficients && *echelon.entry(row, columns) != MExpression(0))
            return kNoSolutionText;
    }
    return kInfinitelyManyText;
}

MMathList MCramersRuleZPCGenerator::solutionList() const
{
    const OptionValues& o = *m_options;
    // This test comes before the size test, so x alone is given as an equation for two and for
    // three equations alike.
    if (o.solveForXOnly != 0)
        return MMathList(MMathObject(MEquation(m_system.unknowns[0], m_system.solution[0])));
    if (m_system.threeEquations())
        return MMathList(
            MMathObject(MOrderedNTuple(m_system.solution[0], m_system.solution[1], m_system.solution[2])));
    return MMathList(MMathObject(MOrderedPair(m_system.solution[0], m_system.solution[1])));
}

MMathList MCramersRuleZPCGenerator::buildAnswer() const
{
    // The singular case goes before solveForXOnly is looked at, so a singular system gets a text
    // answer even when only x is asked for.
    if (!m_system.noUniqueSolution())
        return solutionList();
    if (m_options->differentiateNoSolution == 0)
        return MMathList(MMathObject(kNoUniqueText));
    return MMathList(MMathObject(singularText(m_system)));
}

// Not const, because it changes m_system.solution, and the changes stay: a later offer that
// exchanges values starts from what the previous one left behind. The chances apply in turn: 10%
// give a text, 70% of the remaining 90%, so 63%, give a fresh solution, and the last 27% rearrange
// the stored values.
MMathList MCramersRuleZPCGenerator::makeWrongChoice()
{
    const OptionValues& o = *m_options;
    if (percentChance(kCramersTextChoicePercent)) {
        if (o.differentiateNoSolution == 0)
            return MMathList(MMathObject(kNoUniqueText));
        return MMathList(MMathObject(percentChance(50) ? kNoSolutionText : kInfinitelyManyText));
    }
    if (percentChance(kCramersNewSolutionPercent)) {
        m_system.drawSolution();
        return solutionList();
    }
    if (o.solveForXOnly != 0) {
        // Offers the stored value of another position as if it were x, leaving the stored solution
        // unchanged on this path.
        const int which = randomIntInRange(1, 2, false);
        return MMathList(MMathObject(MEquation(m_system.unknowns[0], m_system.solution[size_t(which)])));
    }
    // With two equations only the first two values are shown, so cases 1 and 3 bring the third
    // stored value into the pair. Stored values 1, 2, 5 give (1, 5) in case 1, (2, 1) in case 2
    // and (5, 2) in the default case.
    switch (randomIntInRange(1, 3, false)) {
    case 1: std::swap(m_system.solution[1], m_system.solution[2]); break;
    case 2: std::swap(m_system.solution[0], m_system.solution[1]); break;
    default: std::swap(m_system.solution[0], m_system.solution[2]); break;
    }
    return solutionList();
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MCramersRuleZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MCramersRuleZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    if (!buildSystem(prompt))
        return nullptr;
    const MMathList answer = buildAnswer();

    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.useMultipleChoice != 0, answersRevealed());
    const std::array<int, 4>& s = m_system.signature();
    question->setSignature(kTypeCode, s[0], s[1], s[2], s[3], 0, 0);
    if (o.solveForXOnly != 0) {
        question->setQuestionText(CString("Use Cramer's Rule to find x: "));
        setStandardDirections(CString("Use Cramer's Rule to solve each system for x."));
    } else {
        // The directions belong to the generator and outlast one question, so this branch has to
        // set them back after a question that asked for x only.
        setStandardDirections(CString("Use Cramer's Rule to solve each system."));
    }
    setDescription(CString(o.threeEquations != 0 ? "Cramer's Rule for Systems with Three Equations"
                                                 : "Cramer's Rule for Systems with Two Equations"));
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        // A false from setChoice means the offer was not taken, and another one is made. If one
        // position stays empty after 1000 offers, the whole question is dropped and built again
        // from a new system.
        for (int offer = 0; offer < kMaxChoiceOffers && !placed; ++offer)
            placed = question->setChoice(index, makeWrongChoice(), false);
        if (!placed)
            return nullptr;
    }
    // Scrambling comes last because the loop above relies on the right answer being at index 0.
    question->scrambleChoices(true);
    return question;
}
