/*
 * Turns short text patterns into tables of expressions, and a zero form drawn from them into a
 * solved, rearranged equation with wrong answers. Function codes choose the table rows, which are
 * parsed once per code and object and then kept. solveAndRearrange fills the solution set from
 * zeroForm and the equation from displayForm; finishSolutionSet then narrows that set, so it must
 * run after it and after the unit is applied. Wrong answers and the printed answer are derived
 * from the finished set, and both go through printedSolutions so that they look alike.
 */
#include "questiontypes/trigidentities/MTrigEquationsGeneratorBase.h"

#include "core/ExactTrigValues.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpressionArray.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "math/values/MMathObject.h"
#include "model/MDeferredChoicesGenerator.h"

#include <array>
#include <utility>

namespace trigequationsbase {

// These numbers index kNodeKinds and kNames, are passed to MExpression::trigFunction and serve as
// bit positions in the mask from trigFunctionsUsed. Renumbering one means changing all of these
// together.
constexpr int kSine = 0;
constexpr int kCosine = 1;
constexpr int kTangent = 2;
constexpr int kCosecant = 3;
constexpr int kSecant = 4;
constexpr int kCotangent = 5;
constexpr int kFunctionCount = 6;
// The order of the tables: secant before cosecant.
constexpr std::array<int, kFunctionCount> kTableOrder = {kSine, kCosine, kTangent, kSecant, kCosecant, kCotangent};
// The integer parameter of general solutions.
constexpr int kParameterLetter = 'n';
constexpr int kDegreeOrder = 500;

// The node kind of each function code.
constexpr std::array<int, kFunctionCount> kNodeKinds = {ExpressionSin, ExpressionCos, ExpressionTan,
                                                        ExpressionCsc, ExpressionSec, ExpressionCot};
// Indexed by function code, so cosecant comes before secant here, unlike in kTableOrder.
const std::array<const char*, kFunctionCount> kNames = {"sin", "cos", "tan", "csc", "sec", "cot"};

// The linear forms of each function, written with "F" for the function's name.
const std::vector<const char*> kSineCosineLinear = {
    "F(THETA) + 1",         "2*F(THETA) + 1",         "sqrt(2)*F(THETA) + 1",   "2*F(THETA) + sqrt(2)",
    "2*F(THETA) + sqrt(3)", "2*sqrt(3)*F(THETA) + 3", "F(THETA) - 1",           "2*F(THETA) - 1",
    "sqrt(2)*F(THETA) - 1", "2*F(THETA) - sqrt(2)",   "2*F(THETA) - sqrt(3)",   "2*sqrt(3)*F(THETA) - 3",
};
// The zeros lie where the function is ±1, ±sqrt(3) or ±sqrt(3)/3. Different entries can have the
// same zeros: F + sqrt(3) and sqrt(3)*F + 3 both need F = -sqrt(3).
const std::vector<const char*> kTangentLinear = {
    "F(THETA) + 1",         "F(THETA) + sqrt(3)",   "sqrt(3)*F(THETA) + 3", "sqrt(3)*F(THETA) + 1",
    "3*F(THETA) + sqrt(3)", "F(THETA) - 1",         "F(THETA) - sqrt(3)",   "sqrt(3)*F(THETA) - 3",
    "sqrt(3)*F(THETA) - 1", "3*F(THETA) - sqrt(3)",
};
// Secant and cosecant never take values between -1 and 1, so each form asks for ±1, ±2, ±sqrt(2)
// or ±2/sqrt(3). A new entry must keep to that range or it has no solution.
const std::vector<const char*> kSecantLinear = {
    "F(THETA) + 1",         "F(THETA) + 2",           "F(THETA) + sqrt(2)",   "sqrt(2)*F(THETA) + 2",
    "3*F(THETA) + 2*sqrt(3)", "sqrt(3)*F(THETA) + 2", "F(THETA) - 1",         "F(THETA) - 2",
    "F(THETA) - sqrt(2)",   "sqrt(2)*F(THETA) - 2",   "3*F(THETA) - 2*sqrt(3)", "sqrt(3)*F(THETA) - 2",
};

// Each entry gives a pair of opposite values: 4*F^2 - 3 needs F = ±sqrt(3)/2.
const std::vector<const char*> kSineCosineSquare = {"F(THETA)^2 - 1", "4*F(THETA)^2 - 1", "2*F(THETA)^2 - 1",
                                                    "4*F(THETA)^2 - 3"};
const std::vector<const char*> kTangentSquare = {"F(THETA)^2 - 1", "F(THETA)^2 - 3", "3*F(THETA)^2 - 1"};
const std::vector<const char*> kSecantSquare = {"F(THETA)^2 - 1", "3*F(THETA)^2 - 4", "F(THETA)^2 - 2",
                                                "F(THETA)^2 - 4"};

// A function and its cofunction take the same values at special angles, so each pair shares one
// list; the default case serves secant and cosecant.
const std::vector<const char*>& linearTexts(int function)
{
    switch (function) {
    case kSine:
    case kCosine:
        return kSineCosineLinear;
    case kTangent:
    case kCotangent:
        return kTangentLinear;
    default:
        return kSecantLinear;
    }
}

const std::vector<const char*>& squareTexts(int function)
{
    switch (function) {
    case kSine:
    case kCosine:
        return kSineCosineSquare;
    case kTangent:
    case kCotangent:
        return kTangentSquare;
    default:
        return kSecantSquare;
    }
}

// The text with the function's name in place of every "F".
CString withFunction(const char* pattern, int function)
{
    // Every capital F is replaced, so a pattern may use that letter for nothing but the function.
    // THETA contains none: "2*F(THETA) + 1" becomes "2*sin(THETA) + 1" for code 0.
    CString text;
    for (const char* c = pattern; *c; ++c) {
        if (*c == 'F')
            text += kNames[size_t(function)];
        else
            text += *c;
    }
    return text;
}

// The text list is passed as a function so that linear and square tables share this loop. A code
// that selects no function gives an empty table, which callers drawing an index up to size - 1
// must not use.
std::vector<MExpression> parsedTable(int functionCode, const std::vector<const char*>& (*texts)(int))
{
    std::vector<MExpression> table;
    for (int function : MTrigEquationsGeneratorBase::selectedFunctions(functionCode)) {
        for (const char* pattern : texts(function))
            table.emplace_back(withFunction(pattern, function));
    }
    return table;
}

// An angle in degrees as printed: its constants with the degree sign, and
// the step k·n of a general solution as k°·n (addDegreeSigns leaves a term
// that holds a variable alone).
// A constant angle with its degree sign: on the numerator of a quotient
// (180°/7, not 180°/7°).
MExpression constantInDegrees(const MExpression& angle)
{
    if (angle.kind() == ExpressionQuotient && angle.childCount() == 2)
        return MExpression::withDegreeSigns(*angle.child(0)) / *angle.child(1);
    return MExpression::withDegreeSigns(angle);
}

// Works summand by summand: in 30 + 360n the constant becomes 30°, and the step, found by putting
// n = 1, becomes 360° times n. Marking the whole sum at once would leave the step without its
// sign.
MExpression withDegreeSignsShown(const MExpression& value)
{
    const char parameterText[] = {char(kParameterLetter), '\0'};
    const MExpression parameter(parameterText);
    auto summandShown = [&](const MExpression& summand) {
        if (summand.variableCount(kSkipE, kSkipPi) == 0)
            return constantInDegrees(summand);
        // k·n or k·n/m: the step is its value at n = 1.
        MExpression step(summand);
        step.substitute(char(kParameterLetter), MExpression(1), true);
        step.simplify(MExpression::CommandSimplify);
        // A variable other than n is still present, so the summand is no plain step and is marked
        // as it stands.
        if (step.variableCount(kSkipE, kSkipPi) != 0)
            return MExpression::withDegreeSigns(summand);
        return constantInDegrees(step) * parameter;
    };
    if (value.kind() != ExpressionSum)
        return summandShown(value);
    MExpression shown = summandShown(*value.child(0));
    for (int i = 1; i < value.childCount(); ++i)
        shown = shown + summandShown(*value.child(i));
    return shown;
}

} // namespace trigequationsbase

namespace teqbase = trigequationsbase;

MTrigEquationsGeneratorBase::MTrigEquationsGeneratorBase() = default;

// The members go in reverse order of their declaration.
MTrigEquationsGeneratorBase::~MTrigEquationsGeneratorBase() = default;

std::vector<int> MTrigEquationsGeneratorBase::selectedFunctions(int functionCode)
{
    switch (functionCode) {
    case kAllFunctions:
        return {teqbase::kTableOrder.begin(), teqbase::kTableOrder.end()};
    case kBasicFunctions:
        return {teqbase::kSine, teqbase::kCosine, teqbase::kTangent};
    case kReciprocalFunctions:
        return {teqbase::kSecant, teqbase::kCosecant, teqbase::kCotangent};
    default:
        if (functionCode >= 0 && functionCode < teqbase::kFunctionCount)
            return {functionCode};
        return {};
    }
}

std::vector<MExpression> MTrigEquationsGeneratorBase::basicTrigFunctions(int functionCode)
{
    const MExpression theta(MTerm(SymbolCodeTheta, 1, 1));
    std::vector<MExpression> table;
    for (int function : selectedFunctions(functionCode))
        table.push_back(MExpression::trigFunction(function, theta));
    return table;
}

std::vector<MExpression> MTrigEquationsGeneratorBase::linearZeroForms(int functionCode)
{
    return teqbase::parsedTable(functionCode, &teqbase::linearTexts);
}

std::vector<MExpression> MTrigEquationsGeneratorBase::squareZeroForms(int functionCode)
{
    return teqbase::parsedTable(functionCode, &teqbase::squareTexts);
}

// The table is parsed at the first request for a code. Inserting into a std::map does not move its
// other entries, so a returned reference stays valid while tables for further codes are added.
const std::vector<MExpression>& MTrigEquationsGeneratorBase::keptLinearZeroForms(int functionCode) const
{
    auto found = m_keptLinearForms.find(functionCode);
    if (found == m_keptLinearForms.end())
        found = m_keptLinearForms.emplace(functionCode, linearZeroForms(functionCode)).first;
    return found->second;
}

const std::vector<MExpression>& MTrigEquationsGeneratorBase::keptSquareZeroForms(int functionCode) const
{
    auto found = m_keptSquareForms.find(functionCode);
    if (found == m_keptSquareForms.end())
        found = m_keptSquareForms.emplace(functionCode, squareZeroForms(functionCode)).first;
    return found->second;
}

MExpression MTrigEquationsGeneratorBase::randomTermLike(const MExpression& source)
{
    std::vector<MExpression> candidates;
    if (source.hasChildOfKind(ExpressionTerm))
        candidates.emplace_back(randomIntInRange(-5, 5, true));
    // Bit f of the mask stands for function code f, so a source with sine and cosine gives 1 + 2 =
    // 3. Each function found adds one candidate beside the possible integer.
    const int used = source.trigFunctionsUsed();
    for (int function = 0; function < teqbase::kFunctionCount; ++function) {
        if (!(used & (1 << function)))
            continue;
        MExpression node;
        if (!source.findKindOrPowerOf(teqbase::kNodeKinds[size_t(function)], node))
            continue;
        candidates.push_back(MExpression(randomIntInRange(-3, 3, true)) * node);
    }
    // Nothing in the source to imitate: a term that changes nothing about
    // the equation's solutions, as every added term does.
    if (candidates.empty())
        return MExpression(1);
    return candidates[size_t(randomIntInRange(0, int(candidates.size()) - 1, false))];
}

// Children are handled before their parent, so nested products are ordered too. With roots as the
// kind, sin θ · sqrt(3) · cos θ becomes sqrt(3) · sin θ · cos θ.
void MTrigEquationsGeneratorBase::moveFactorsOfKindToFront(MExpression& expression, int kind)
{
    for (int i = 0; i < expression.childCount(); ++i)
        moveFactorsOfKindToFront(*expression.child(i), kind);
    if (expression.kind() != ExpressionProduct)
        return;
    MExpressionArray& factors = expression.childArray();
    MExpressionArray ordered;
    ordered.reserve(factors.count());
    for (MExpression* factor : factors) {
        if (factor->kind() == kind)
            ordered.push(factor);
    }
    // With no factor of the kind, or nothing else, the order is already right.
    if (ordered.count() == 0 || ordered.count() == factors.count())
        return;
    for (MExpression* factor : factors) {
        if (factor->kind() != kind)
            ordered.push(factor);
    }
    // The two loops split the factors by kind, so each pointer is in the new order exactly once
    // and no node is lost or doubled.
    factors.assignPointers(ordered);
}

void MTrigEquationsGeneratorBase::solveAndRearrange(int maxAddedTerms)
{
    // Solving uses zeroForm, not the shown equation, so the rearranging below cannot make the
    // solver's work harder.
    MEquation toSolve(zeroForm, MExpression(0));
    toSolve.setDisplayOption(angleUnit);
    // A factor the solver cannot take leaves what it found; the one-turn
    // check then judges the candidates on the shown equation.
    toSolve.solve(solutions, nullptr, true);
    if (signatureTarget)
        *signatureTarget = int(zeroForm.hashValue());

    MExpression left = displayForm;
    left.simplify(MExpression::CommandSimplify);
    MExpression right(0);
    // Copied before terms move across, so that added terms can imitate any part of the expression,
    // including what ends up on the right.
    const MExpression source = left;
    left.moveTermsAcross(right);
    if (percentChance(40))
        std::swap(left, right);
    if (maxAddedTerms > 0 && percentChance(80)) {
        // Once this branch is taken at least one term is added. With a limit of 3, a second
        // follows at 25 per cent and a third at 25 per cent of those. Both sides get the same
        // term, so their difference is unchanged.
        int added = 0;
        do {
            const MExpression term = randomTermLike(source);
            left = left + term;
            right = right + term;
            ++added;
        } while (added < maxAddedTerms && percentChance(25));
    }
    // Simplifying first merges the added terms with like ones. Roots move before number terms
    // because the last move ends up in front: sin θ · sqrt(3) · 2 becomes sqrt(3) · sin θ · 2,
    // then 2 · sqrt(3) · sin θ.
    for (MExpression* side : {&left, &right}) {
        side->simplify(MExpression::CommandSimplify);
        moveFactorsOfKindToFront(*side, ExpressionRoot);
        moveFactorsOfKindToFront(*side, ExpressionTerm);
    }
    equation = MEquation(left, right);
}

void MTrigEquationsGeneratorBase::applyAngleUnit()
{
    equation.setDisplayOption(angleUnit);
}

void MTrigEquationsGeneratorBase::finishSolutionSet(bool oneTurn)
{
    if (!oneTurn) {
        // General solutions are not tested against the equation, so the rejected set is cleared to
        // keep nothing from an earlier one-turn build.
        solutions.removeRedundant();
        solutions.applyOperation(MExpression::CommandDivideOut);
        if (angleUnit == kDegrees)
            solutions.toMixedNumbers();
        solutions.orderTermsByDegree(teqbase::kDegreeOrder);
        solutions.variableTermsLast(teqbase::kParameterLetter);
        rejectedSolutions.clear();
        return;
    }
    // The start is included and the end is not, so 0 stays while 360, the same position on the
    // circle, is dropped.
    solutions.restrictToInterval(0.0, true, angleUnit == kDegrees ? 360.0 : kTurnInRadians, false);
    solutions.applyOperation(MExpression::CommandDivideOut);
    // A set that cannot be judged (no finite list, or not one variable in
    // the shown equation) keeps every candidate.
    equation.checkSolutions(solutions, rejectedSolutions);
    // For sin θ + cos θ = 1, squaring leads to sin θ · cos θ = 0 with candidates 0, 90, 180 and
    // 270. The last two give -1 and are rejected, and the full four make a plausible wrong answer.
    // It must be copied before the subtraction below.
    if (!rebuilding && rejectedSolutions.count() > 0 && percentChance(75)) {
        MSolutionSet unfiltered = solutions;
        unfiltered.sort();
        offerSolutionSet(unfiltered);
    }
    solutions.subtract(rejectedSolutions);
    solutions.sort();
}

// For the answer {0, 90}, losing 90 gives the usable {0}, while an unchanged set is drawn again.
// When the answer itself is empty, a draw must add an angle to be accepted.
void MTrigEquationsGeneratorBase::addAlteredSolutionChoice(bool allowEmpty)
{
    for (int draw = 0; draw < kMaxAlteredDraws; ++draw) {
        MSolutionSet altered = solutions;
        altered.randomlyRemove(50);
        // No angle is added at 70 per cent, exactly one at 21 per cent.
        while (percentChance(30)) {
            // Special angles are drawn in degrees and must be converted to match a set held in
            // radians.
            MExpression angle(int(randomSpecialAngle(false)));
            if (angleUnit == kRadians)
                angle = degreesExpressionToRadians(angle);
            altered.addSolution(angle, 1);
        }
        if (altered.equals(solutions) || (!allowEmpty && altered.count() == 0))
            continue;
        altered.sort();
        if (!rebuilding)
            offerSolutionSet(altered);
        return;
    }
}

void MTrigEquationsGeneratorBase::offerSolutionSet(const MSolutionSet& set)
{
    if (owner)
        owner->addCandidate(printedSolutions(set));
}

// The degree signs go into a copy, so the set used for comparing, altering and hashing keeps its
// plain angles.
MMathList MTrigEquationsGeneratorBase::printedSolutions(const MSolutionSet& set) const
{
    if (angleUnit != kDegrees)
        return MMathList(MMathObject(set));
    MSolutionSet shown(set);
    shown.removeAll();
    MExpression value;
    for (int i = 0; set.solutionAt(i, value); ++i)
        shown.appendSolution(teqbase::withDegreeSignsShown(value));
    // The copy was refilled after it was made, so a layout taken over from the original would no
    // longer fit its contents.
    shown.invalidateLayout();
    return MMathList(MMathObject(shown));
}
