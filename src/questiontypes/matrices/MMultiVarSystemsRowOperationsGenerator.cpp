/*
 * Builds questions on linear systems in two or three unknowns and on their augmented matrices.
 * buildQuestion has buildSystem draw a system into m_system and fill prompt and answer for the
 * problem kind, then offers wrong choices made from the same m_system. The helpers for answers and
 * wrong choices all read that shared system, so they mean something only after a successful draw.
 * Wrong choices for the solving kind overwrite its stored solution, so the right answer has to be
 * built before the first of them.
 */
#include "questiontypes/matrices/MMultiVarSystemsRowOperationsGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MOrderedNTuple.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/matrices/MCramersRuleZPCGenerator.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <string_view>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MMultiVarSystemsRowOperationsGenerator, CObject, 1)

namespace {

using RowOpsValues = MMultiVarSystemsRowOperationsOptionValues;

// Percent of questions asked to be singular while the option is on. With the option off the chance
// is not even drawn.
constexpr int kRowOpsSingularPercent = 13;
constexpr int kRowOpsPerturbSpread = 10;
constexpr int kRowOpsPerturbPercent = 40;

struct RowOpsTexts
{
    const char* directions;
    const char* description;
};
// Indexed by problemKind, so the rows must follow the ProblemKind order. A new kind needs a row
// here: the array would otherwise fill the gap with null pointers.
constexpr std::array<RowOpsTexts, RowOpsValues::kProblemKindCount> kRowOpsTexts = {{
    {"Write the augmented matrix for each system of linear equations.", "Writing Augmented Matrices"},
    {"Write the system of linear equations for each augmented matrix.",
     "Writing Systems of Equations from Augmented Matrices"},
    {"Find the reduced row-echelon form for each system of linear equations.", "Reduced Row-Echelon Form"},
    {"Solve each system of linear equations using Gaussian or Gauss-Jordan elimination.",
     "Gaussian or Gauss-Jordan Elimination"},
}};

// Adapts reducedFormSuits to the filter shape that drawSystem takes. The second argument is
// unused; buildSystem passes nullptr for it.
bool rowOpsReducedFormSuits(const MLinearSystem& system, const void*)
{
    return MMultiVarSystemsRowOperationsGenerator::reducedFormSuits(system);
}

// A null entry counts as not one, so callers can hand over a looked-up entry without testing it
// first.
bool rowOpsIsOne(const MExpression* e)
{
    return e != nullptr && *e == MExpression(1);
}

void presetSystemsOfEquations(MMultiVarSystemsRowOperationsGenerator& set)
{
    set.presetProblemKind(RowOpsValues::SolveByElimination);
}

void presetReducedRowEchelon(MMultiVarSystemsRowOperationsGenerator& set)
{
    set.presetProblemKind(RowOpsValues::FindReducedRowEchelon);
}

} // namespace

IMPLEMENT_PRESET_VARIANT(MMatrixSystemsOfEquationsZPCGenerator, MMultiVarSystemsRowOperationsGenerator,
                         presetSystemsOfEquations)
IMPLEMENT_PRESET_VARIANT(MReducedRowEchelonFormGenerator, MMultiVarSystemsRowOperationsGenerator,
                         presetReducedRowEchelon)

MMultiVarSystemsRowOperationsGenerator::MMultiVarSystemsRowOperationsGenerator()
{
    pushOptions();
}

MMultiVarSystemsRowOperationsGenerator::~MMultiVarSystemsRowOperationsGenerator() = default;

void MMultiVarSystemsRowOperationsGenerator::presetProblemKind(int kind)
{
    // The field is set before pushOptions, so that the push carries the new kind.
    m_fields.problemKind = kind;
    pushOptions();
}

// --- Problems --------------------------------------------------------------------------------

bool MMultiVarSystemsRowOperationsGenerator::reducedFormSuits(const MLinearSystem& system)
{
    // Tests the reduced form itself, because that is what the answer shows or is read from. A
    // system with small whole coefficients can still reduce to fractions.
    const MMatrix reduced = system.augmentedMatrix().reducedRowEchelon(MExpression::CommandNormalForm);
    const int rows = reduced.rowCount();
    const int columns = reduced.columnCount();
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            // In a reduced form the third row holds only 0 or 1 in its first three columns, so
            // only its constant can be a fraction.
            if (rows == 3 && row == 3 && column != 4)
                continue;
            if (reduced.entry(row, column)->isQuotientOfConstants())
                return false;
        }
    }
    // With a unique solution the pivots stand on the diagonal by themselves, so the fraction test
    // was enough.
    if (!system.noUniqueSolution())
        return true;
    // An inconsistent system is answered with this text and needs no parameter. The comparison
    // depends on the exact wording of singularText, here and in solutionAnswer.
    if (MCramersRuleZPCGenerator::singularText(system) == std::string_view("No solution."))
        return true;
    // A consistent singular system is answered with the last variable as
    // the parameter, read from the first rows: their pivots must stand in
    // the first columns.
    if (!rowOpsIsOne(reduced.entry(1, 1)))
        return false;
    // Two equations need one pivot, three need two. Rows 1 2 0 3 and 0 0 1 4 fail here because
    // entry (2, 2) is 0: y, not z, would be the free variable. A system with only one nonzero row
    // fails too, so no family with two parameters gets through.
    return rows == 2 || rowOpsIsOne(reduced.entry(2, 2));
}

// Reads whatever m_system.solution holds now, which makeWrongChoice may have changed. For two
// equations the third number stays out of the pair.
MMathList MMultiVarSystemsRowOperationsGenerator::tupleList() const
{
    if (m_system.threeEquations())
        return MMathList(
            MMathObject(MOrderedNTuple(m_system.solution[0], m_system.solution[1], m_system.solution[2])));
    return MMathList(MMathObject(MOrderedPair(m_system.solution[0], m_system.solution[1])));
}

// For a consistent singular system this relies on the pivots that reducedFormSuits demanded when
// the system was drawn.
MMathList MMultiVarSystemsRowOperationsGenerator::solutionAnswer() const
{
    if (!m_system.noUniqueSolution())
        return tupleList();
    if (MCramersRuleZPCGenerator::singularText(m_system) == std::string_view("No solution."))
        return MMathList(MMathObject("No solution."));
    const MMatrix r = m_system.augmentedMatrix().reducedRowEchelon(MExpression::CommandNormalForm);
    // A reduced row says variable + a * parameter = b, so the variable is -a * parameter + b. The
    // parameter belongs to the last variable, which puts b in the very next column. The row 1 0 2
    // 5 gives x = -2z + 5.
    const auto component = [&r](int row, int parameterColumn, const MExpression& parameter) {
        MExpression value = (MExpression(-1) * *r.entry(row, parameterColumn)) * parameter
                            + *r.entry(row, parameterColumn + 1);
        value.simplify(MExpression::CommandSimplify);
        return value;
    };
    if (m_system.threeEquations()) {
        const MExpression z("z");
        return MMathList(MMathObject(MOrderedNTuple(component(1, 3, z), component(2, 3, z), z)));
    }
    const MExpression y("y");
    return MMathList(MMathObject(MOrderedPair(component(1, 2, y), y)));
}

// Returns false, with prompt and answer untouched, for an unknown problem kind or when no system
// could be drawn. The range check also covers buildQuestion's later lookup in kRowOpsTexts.
bool MMultiVarSystemsRowOperationsGenerator::buildSystem(MMathList& prompt, MMathList& answer)
{
    const OptionValues& o = *m_options;
    if (o.problemKind < 0 || o.problemKind >= OptionValues::kProblemKindCount)
        return false;
    MLinearSystem::Request request;
    request.sizeIndex = o.sizeIndex;
    request.threeEquations = o.threeEquations != 0;
    request.pool = "xyzxyz";
    request.level = o.zeroOneAmount == 0 ? MLinearSystem::SomeZerosAndOnes : MLinearSystem::FewZerosAndOnes;
    m_system.startSystem(request.pool);
    request.noUniqueSolution = o.includeNoUniqueSolution != 0 && percentChance(kRowOpsSingularPercent);
    request.solutionKind = 3;
    // Only these two kinds show or use the reduced form. The others take a system whatever it
    // reduces to, so they pass no filter.
    const bool reduces =
        o.problemKind == OptionValues::FindReducedRowEchelon || o.problemKind == OptionValues::SolveByElimination;
    if (!m_system.drawSystem(request, reduces ? &rowOpsReducedFormSuits : nullptr, nullptr))
        return false;
    const MMathObject stack(m_system.equationStack());
    const MMathObject augmented{MExpression(m_system.augmentedMatrix())};
    switch (o.problemKind) {
    case OptionValues::WriteAugmentedMatrix:
        prompt = MMathList(stack);
        answer = MMathList(augmented);
        break;
    case OptionValues::WriteSystem:
        prompt = MMathList(augmented);
        answer = MMathList(stack);
        break;
    case OptionValues::FindReducedRowEchelon:
        prompt = MMathList(stack);
        answer = MMathList(
            MMathObject(MExpression(m_system.augmentedMatrix().reducedRowEchelon(MExpression::CommandNormalForm))));
        break;
    // The range check above leaves only SolveByElimination for this branch.
    default:
        prompt = MMathList(stack);
        answer = solutionAnswer();
        break;
    }
    return true;
}

// Makes one candidate, which may happen to equal the right answer or an earlier choice.
// buildQuestion keeps calling until setChoice takes one.
MMathList MMultiVarSystemsRowOperationsGenerator::makeWrongChoice()
{
    const OptionValues& o = *m_options;
    const bool three = m_system.threeEquations();
    switch (o.problemKind) {
    case OptionValues::WriteAugmentedMatrix: {
        MMatrix m = m_system.augmentedMatrix();
        const int r = randomIntInRange(1, 4, false);
        if (r == 1) {
            m = m.withoutColumn(m.columnCount());
        } else if (r == 2) {
            m = m.transpose();
        } else if (r == 3) {
            m = m.withoutColumn(m.columnCount()).transpose();
        } else {
            // The three changes are drawn independently, so none of them happens in about 28 of
            // 100 cases (0.5 * 0.75 * 0.75) and the matrix comes out unchanged.
            if (percentChance(50))
                m = m.withEntriesTransformed(kRowOpsPerturbSpread, kRowOpsPerturbPercent, false);
            if (percentChance(25))
                m = m.withoutColumn(m.columnCount());
            if (percentChance(25))
                m = m.transpose();
        }
        // Set after the edits, since they replace m with new matrices.
        m.setPrintAsAugmentedMatrix(1);
        return MMathList(MMathObject(MExpression(m)));
    }
    case OptionValues::WriteSystem: {
        std::array<MEquation, 3> equations = m_system.equations;
        MVerticalList stack;
        // Works on a copy of the equations and changes left sides only. All three places take a
        // draw, but only the first equationCount() are stacked below.
        for (int i = 0; i < 3; ++i) {
            if (percentChance(25)) {
                equations[size_t(i)].left.perturbNumbers(kRowOpsPerturbSpread, kRowOpsPerturbPercent, false, false);
            }
        }
        for (int i = 0; i < m_system.equationCount(); ++i)
            stack.appendItemLine(MMathObject(equations[size_t(i)]));
        return MMathList(MMathObject(stack));
    }
    case OptionValues::FindReducedRowEchelon: {
        MMatrix r = m_system.augmentedMatrix().reducedRowEchelon(MExpression::CommandNormalForm);
        // With three equations each row is picked about a third of the time: 33 percent for row 3,
        // then half of the other 67 for each of the rest. With two equations it is half and half.
        int row = 1;
        if (three && percentChance(33))
            row = 3;
        else if (percentChance(50))
            row = 2;
        // Only the constant column is disturbed, so the choice still looks like a reduced form.
        // The entry belongs to the local matrix r, not to m_system.
        MExpression* constant = r.entry(row, r.columnCount());
        constant->perturbNumbers(kRowOpsPerturbSpread, kRowOpsPerturbPercent, false, false);
        r.setPrintAsAugmentedMatrix(1);
        return MMathList(MMathObject(MExpression(r)));
    }
    default:
        break;
    }
    // These answers are offered only where the option could make them right, so they do not stand
    // out as impossible.
    if (percentChance(10) && o.includeNoUniqueSolution != 0) {
        if (percentChance(50))
            return MMathList(MMathObject("No solution."));
        const auto term = [](int k1, int k2, const MExpression& p) {
            MExpression e = MExpression(k1) * p + MExpression(k2);
            e.simplify(MExpression::CommandSimplify);
            return e;
        };
        const int k1 = randomIntInRange(-3, 3, true);
        const int k2 = randomIntInRange(-3, 3, true);
        if (!three)
            return MMathList(MMathObject(MOrderedPair(term(k1, k2, MExpression("y")), MExpression("y"))));
        const int k3 = randomIntInRange(-3, 3, true);
        const int k4 = randomIntInRange(-3, 3, true);
        const MExpression z("z");
        return MMathList(MMathObject(MOrderedNTuple(term(k1, k2, z), term(k3, k4, z), z)));
    }
    // From here on m_system.solution no longer solves the equations.
    if (percentChance(70)) {
        m_system.drawSolution();
        return tupleList();
    }
    // Swaps act on whatever the previous wrong choice left. With two equations, swapping the last
    // two numbers brings the hidden third into view: 2, -1, 4 becomes 2, 4, -1 and shows as (2,
    // 4).
    switch (randomIntInRange(1, 3, false)) {
    case 1: std::swap(m_system.solution[1], m_system.solution[2]); break;
    case 2: std::swap(m_system.solution[0], m_system.solution[1]); break;
    default: std::swap(m_system.solution[0], m_system.solution[2]); break;
    }
    return tupleList();
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MMultiVarSystemsRowOperationsGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

// Makes one attempt and returns null when no system fits or a choice cannot be placed;
// generateQuestion then has further attempts.
std::unique_ptr<MExpQuestion> MMultiVarSystemsRowOperationsGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    if (!buildSystem(prompt, answer))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.useMultipleChoice != 0, answersRevealed());
    const std::array<int, 4>& s = m_system.signature();
    question->setSignature(kTypeCode, s[0], s[1], s[2], s[3], 0, 0);
    const RowOpsTexts& texts = kRowOpsTexts[size_t(o.problemKind)];
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    // The wrong choices are made for free response as well. If one place refuses 1000 offers, the
    // whole question is dropped rather than left with a gap.
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int offer = 0; offer < kMaxChoiceOffers && !placed; ++offer)
            placed = question->setChoice(index, makeWrongChoice(), false);
        if (!placed)
            return nullptr;
    }
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kSpacing);
    question->setSpaceAfter(kSpacing);
    // Scrambling comes last, because the code above finds the right answer at index 0.
    question->scrambleChoices(true);
    return question;
}
