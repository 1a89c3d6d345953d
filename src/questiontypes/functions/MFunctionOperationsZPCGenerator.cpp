/*
 * Builds function-operation questions: an operation, two random rules and a point are drawn into
 * members, combined symbolically into m_result, and shown as a prompt with five choices. A
 * combining build redraws the rules and the point until the result is valid and small enough. The
 * wrong choices then reuse the same members, swapped, negated or drawn again, so the prompt,
 * answer and signature have to be made first. computeResult sets the flags that offerResult tests
 * and so runs before each offer. Decomposition questions take their wrong choices from
 * m_wrongDecompositions instead. When a build gives up, buildQuestion returns null and
 * generateQuestion starts over, within a bound.
 */
#include "questiontypes/functions/MFunctionOperationsZPCGenerator.h"

#include "core/CArchive.h"
#include "core/ExpressionBuilders.h"
#include "core/MException.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MFunctionOperationsZPCGenerator, CObject, 1)

namespace {

// The simplifications the builders finish with.
constexpr int kFnOpsSimplify = 600;
constexpr int kFnOpsSimplifyDisplay = 603;
// Display codes: a compact product written with a dot, an expanded
// quotient on one line.
constexpr int kFnOpsDotProductDisplay = 201;
constexpr int kFnOpsInlineQuotientDisplay = 102;

// The set's description by complexity.
constexpr std::array<const char*, MFunctionOperationsZPCOptionValues::kComplexityCount> kFunctionOperationsDescriptions = {
    "Function Operations - Combining Functions", "Function Operations - Evaluating at a Real Value",
    "Function Operations - Evaluating At An Expression", "Function Operations - Break Composition into f and g"};

// An integer expression in [min, max], never 0 when asked, never `avoid`
// when that is not 0.
MExpression functionOperationsInteger(int min, int max, bool nonZero, int avoid = 0)
{
    MExpression out;
    int value = 0;
    randomNumberExpressionWithValue(out, min, max, RandomInteger, value, nonZero, avoid, 0, 0);
    return out;
}

// Rules pass through here before they are compared with each other or with x, so 1 * x + 0 is
// judged in its simplified form and not as it was drawn.
void fnOpsFinishForDisplay(MExpression& expression)
{
    expression.simplify(kFnOpsSimplifyDisplay);
    expression.splitCoefficientFractions(false);
}

MExpression fnOpsLetter(char letter)
{
    const char text[2] = {letter, '\0'};
    return MExpression(text);
}

} // namespace

MFunctionOperationsZPCGenerator::MFunctionOperationsZPCGenerator()
{
    pushOptions();
}

MFunctionOperationsZPCGenerator::~MFunctionOperationsZPCGenerator() = default;

// Reads the saved options in m_fields, whereas buildQuestion reads the live ones through
// m_options.
int MFunctionOperationsZPCGenerator::takenSpacing() const
{
    // Free response keeps the set's spacing.
    return m_fields.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing();
}

// Sets the operands but leaves m_result, its flags and m_bSelfComposition as they were, so
// computeResult has to run before the result is read. The coefficients a and b matter for
// LinearCombination alone.
void MFunctionOperationsZPCGenerator::setProblemForTesting(int operation, const MExpression& first,
                                                           const MExpression& second, const MExpression& variable,
                                                           const MExpression& point, int a, int b)
{
    m_nOperation = operation;
    m_firstRule = first;
    m_secondRule = second;
    m_variable = variable;
    m_pointVariable = variable;
    m_point = point;
    m_nCoefficientA = a;
    m_nCoefficientB = b;
}

// --- Question --------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MFunctionOperationsZPCGenerator::generateQuestion()
{
    // A null from buildQuestion counts as a failed attempt. The next attempt draws a new
    // operation, new names and new rules.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

// The order matters: the problem is built first, the answer goes into slot 0, the wrong choices
// fill slots 1 to 4, and the scramble comes last. The wrong choices are made for free response
// too, so a shortage of them fails the attempt in both modes.
std::unique_ptr<MExpQuestion> MFunctionOperationsZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 6> signature{};
    const bool built = o.m_nComplexity == OptionValues::Decompose ? buildDecompositionProblem(prompt, answer, signature)
                                                                  : buildOperationProblem(prompt, answer, signature);
    if (!built)
        return nullptr;

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    question->setSignature(kTypeCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    setOperationTexts(*question);
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    // After a combining build the result is the answer.
    m_shownResults.assign(1, m_result.sampleHash());
    // Slot 0 holds the answer. From here next is the first free slot, and it moves on only when
    // the question accepts a choice.
    int next = 1;
    addSmartWrongChoices(*question, next);
    if (!fillWrongChoices(*question, next))
        return nullptr;

    // The set's own spacing changes only for multiple choice and when panelHoldsSetOptions agrees.
    // The question gets its spacing in either case.
    if (o.m_bMultipleChoice && sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kMultipleChoiceSpacing);
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing());
    // Must stay last, because the fillers address the slots by index and count on the answer being
    // in slot 0.
    question->scrambleChoices(true);
    return question;
}

void MFunctionOperationsZPCGenerator::setOperationTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    question.setNumberSuffix(CString("Perform the indicated operation: "));
    setStandardDirections(CString("Perform the indicated operation."));
    // Guards the index into the description table. With a complexity outside the range the general
    // directions stay and no description is set.
    if (o.m_nComplexity < 0 || o.m_nComplexity >= OptionValues::kComplexityCount)
        return;
    setDescription(CString(kFunctionOperationsDescriptions[size_t(o.m_nComplexity)]));
    if (o.m_nComplexity == OptionValues::Decompose) {
        // Replaces the general directions set above. ExpandedNotation alone gives the nested form
        // f(g(x)); the compact and the either notation both show the composed form.
        setStandardDirections(CString(o.m_nNotation == OptionValues::ExpandedNotation
                                          ? "Find [f] and [g] so that [eval(h, x) = eval(f, eval(g, x))].  Neither "
                                            "function may be the identity function [eval(f, x) = x]."
                                          : "Find [f] and [g] so that [eval(h, x) = eval(compose(f, g), x)].  Neither "
                                            "function may be the identity function [eval(f, x) = x]."));
    }
}

bool MFunctionOperationsZPCGenerator::offerResult(MExpQuestion& question, int& next)
{
    if (m_bTooLarge || m_bInvalid || next >= kChoiceCount)
        return false;
    // Compared by sample hash, so two different spellings of the same function count as one
    // choice. A refusal costs the caller just another draw.
    const int shown = m_result.sampleHash();
    if (std::find(m_shownResults.begin(), m_shownResults.end(), shown) != m_shownResults.end())
        return false;
    // The question can still refuse a choice. The hash is recorded and next moves on only after it
    // accepts, so a refused result leaves no trace.
    if (!question.setChoice(next, MMathList(MMathObject(m_result)), false))
        return false;
    m_shownResults.push_back(shown);
    ++next;
    return true;
}

bool MFunctionOperationsZPCGenerator::fillWrongChoices(MExpQuestion& question, int next)
{
    const OptionValues& o = *m_options;
    // Decomposition choices come from the table alone.
    if (o.m_nComplexity == OptionValues::Decompose)
        return next >= kChoiceCount;
    // Three nested bounds: for each free slot up to kMaxChoiceOffers offers, and for each offer up
    // to kMaxResultDraws draws to find a result fit to show. When either bound runs out, the
    // question is given up and not shown with fewer choices.
    while (next < kChoiceCount) {
        bool placed = false;
        for (int offer = 0; offer < kMaxChoiceOffers && !placed; ++offer) {
            bool fit = false;
            for (int draw = 0; draw < kMaxResultDraws && !fit; ++draw) {
                // When a new rule is asked for, the point is the variable itself, so variety has
                // to come from new rules; the point stays as the smart choices left it, x or -x.
                // Otherwise nine draws in ten keep the rules and move the point, which gives
                // values of the functions the student sees.
                if (o.m_nComplexity == OptionValues::WriteNewRule || percentChance(10)) {
                    if (!drawOperandFunctions())
                        continue;
                } else if (!drawEvaluationPoint()) {
                    continue;
                }
                computeResult();
                fit = !m_bTooLarge && !m_bInvalid;
            }
            if (!fit)
                return false;
            placed = offerResult(question, next);
        }
        if (!placed)
            return false;
    }
    return true;
}

void MFunctionOperationsZPCGenerator::addSmartWrongChoices(MExpQuestion& question, int& next)
{
    const OptionValues& o = *m_options;
    if (o.m_nComplexity == OptionValues::Decompose) {
        // The map runs in ascending key order, so which candidates get the free slots depends on
        // their keys and not on the order they were drawn in.
        for (const auto& [key, choice] : m_wrongDecompositions) {
            if (next >= kChoiceCount)
                break;
            if (question.setChoice(next, choice, false))
                ++next;
        }
        return;
    }
    // Swapping helps only where the order of the operands counts. f + g and f * g do not change,
    // nor does 3f + 3g, nor a function composed with itself; but 2f + 3g becomes 2g + 3f, and f -
    // g becomes g - f.
    const bool swapOperands = m_nOperation == Difference || m_nOperation == Quotient
                              || (m_nOperation == LinearCombination && m_nCoefficientA != m_nCoefficientB)
                              || (m_nOperation == Composition && !m_bSelfComposition);
    if (swapOperands) {
        swapExpressions(m_firstRule, m_secondRule);
        computeResult();
        offerResult(question, next);
        // Combines both mistakes, swapped rules and a negated point. The point is not negated back
        // here.
        if (percentChance(80)) {
            m_point = -m_point;
            computeResult();
            offerResult(question, next);
        }
        // The rules return to their own order, so the last offer below differs from the answer by
        // the sign of the point at most.
        swapExpressions(m_firstRule, m_secondRule);
    }
    // After a negation above this one brings the question's own point back,
    // and the answer it gives is refused. The point is left as it is: the
    // fill continues from it.
    if (percentChance(80)) {
        m_point = -m_point;
        computeResult();
        offerResult(question, next);
    }
}

// --- Combining problems ----------------------------------------------------------------------

bool MFunctionOperationsZPCGenerator::buildOperationProblem(MMathList& prompt, MMathList& answer,
                                                            std::array<int, 6>& signature)
{
    const OptionValues& o = *m_options;
    // The flags stand in the order of the Operation values, because the index that comes back is
    // stored as the operation. Reordering either one alone would mix up the operations.
    m_nOperation = randomEnabledOf6(o.m_bAddition, o.m_bSubtraction, o.m_bMultiplication, o.m_bDivision,
                                    o.m_bComposition, o.m_bLinearCombination);
    m_nCoefficientA = m_nCoefficientB = 0;
    if (m_nOperation == LinearCombination) {
        // Both 1 is the sum; about one draw in 60 is, so the bound is never
        // reached in practice.
        bool drawn = false;
        for (int draw = 0; draw < kMaxRuleDraws && !drawn; ++draw) {
            const bool positive = percentChance(60);
            m_nCoefficientA = positive ? randomIntInRange(1, 5, false) : randomIntInRange(-5, 5, true);
            m_nCoefficientB = randomIntInRange(-5, 5, true);
            // The first coefficient is 1 with chance 0.6 / 5 + 0.4 / 10 = 0.16 and the second with
            // chance 0.1, so both are 1 in about 0.016 of the draws.
            drawn = !(m_nCoefficientA == 1 && m_nCoefficientB == 1);
        }
        if (!drawn)
            return false;
    }
    m_bSelfComposition = m_nOperation == Composition && o.m_bComposeWithSelf && percentChance(15) ? 1 : 0;
    randomVariable(m_variable, "xxxannt");
    // Mostly the point uses the rule's own letter, as in f(x + 2). Otherwise a letter is drawn
    // separately, which may give f(a + 2).
    if (percentChance(85))
        m_pointVariable = m_variable;
    else
        randomVariable(m_pointVariable, "xxxabnntyz");
    randomVariablePair(m_firstName, m_secondName, "fgfgfgghghghgfgfhghg");
    m_nFirstNameCode = m_firstName.soleVariable();
    m_nSecondNameCode = m_secondName.soleVariable();

    // Only the rules and the point are drawn again: the operation, the
    // coefficients and the names stay those of the question.
    bool fit = false;
    for (int draw = 0; draw < kMaxResultDraws && !fit; ++draw) {
        if (!drawOperandFunctions() || !drawEvaluationPoint())
            continue;
        // Each draw overwrites the answer, so after the loop it belongs to the same rules and
        // point that the prompt and the signature read.
        answer = computeResult();
        fit = !m_bTooLarge && !m_bInvalid;
    }
    if (!fit)
        return false;
    prompt = buildOperationPrompt();
    // Both coefficients share one int: 2 and -3 give 2000 - 3 = 1997. Since the second one stays
    // within -5..5, different pairs cannot meet.
    signature = {int(m_firstRule.hashValue()),
                 int(m_secondRule.hashValue()),
                 m_nOperation,
                 int(m_result.hashValue()),
                 m_nOperation == LinearCombination ? 1000 * m_nCoefficientA + m_nCoefficientB : 0,
                 0};
    return true;
}

bool MFunctionOperationsZPCGenerator::drawOperandFunctions()
{
    // Value 0 makes both rules linear, 1 makes the second a polynomial, and 2 makes the first one.
    // Two polynomials are never paired, which holds down the degree of products and compositions.
    const int kinds = randomOfThree(30, 40);
    const int firstKind = kinds == 2 ? 1 : 0;
    const int secondKind = kinds == 1 ? 1 : 0;
    bool drawn = false;
    for (int draw = 0; draw < kMaxRuleDraws && !drawn; ++draw) {
        m_firstRule = randomOperandFunction(firstKind, m_variable);
        m_secondRule = randomOperandFunction(secondKind, m_variable);
        // Equal rules would make f - g zero and f / g one, so such a pair is drawn again.
        drawn = !(m_firstRule == m_secondRule);
    }
    if (!drawn)
        return false;
    // Runs after the pair is drawn and overwrites the second function, name included, so the
    // prompt reads f(f(x)) and the rules are equal on purpose.
    if (m_bSelfComposition) {
        m_nSecondNameCode = m_nFirstNameCode;
        m_secondName = m_firstName;
        m_secondRule = m_firstRule;
    }
    return true;
}

bool MFunctionOperationsZPCGenerator::drawEvaluationPoint()
{
    const OptionValues& o = *m_options;
    if (o.m_nComplexity == OptionValues::WriteNewRule) {
        // Substituting the variable for itself changes nothing, so computeResult gives the
        // combined rule.
        m_point = m_variable;
        return true;
    }
    const bool numeric = o.m_nComplexity == OptionValues::EvaluateAtNumber;
    // A sum is kept half the time it is drawn.
    for (int draw = 0; draw < kMaxPointDraws; ++draw) {
        // Kinds other than a sum are accepted at once. An invalid kind means randomEvaluationPoint
        // ran out of draws, and it ends the loop with false.
        m_point = randomEvaluationPoint(numeric, m_variable, m_pointVariable);
        if (m_point.kind() != ExpressionSum || !percentChance(50))
            return m_point.kind() != ExpressionInvalid;
    }
    return false;
}

// Works on the members alone and reports trouble through m_bTooLarge and m_bInvalid, not through
// the returned list, so callers have to test both flags.
MMathList MFunctionOperationsZPCGenerator::computeResult()
{
    const MExpression& f = m_firstRule;
    const MExpression& g = m_secondRule;
    const char variable = m_variable.soleVariable();
    switch (m_nOperation) {
    case Difference:
        m_result = f - g;
        break;
    case Product:
        m_result = f * g;
        break;
    case Quotient:
        m_result = f / g;
        break;
    case Composition:
        m_result = f;
        // Puts g in place of the variable inside f. The variable that g brings in is replaced by
        // the point further down: f = 2x + 1 and g = x^2 give 2x^2 + 1, and at 3 that is 19.
        m_result.substitute(variable, g, false);
        break;
    case LinearCombination:
        m_result = MExpression(m_nCoefficientA) * f + MExpression(m_nCoefficientB) * g;
        break;
    default:
        m_result = f + g;
        break;
    }
    // The point goes in before the simplification, so a numeric point reduces to one number: (2x +
    // 1) - (x - 3) at 4 is 9 - 1 = 8.
    m_result.substitute(variable, m_point, false);
    m_result.simplify(kFnOpsSimplify);
    m_result.sortTermsByDegree();
    double largest = 0.0;
    // A result without any number counts as 0. The bound itself is still allowed, because the test
    // below is strictly greater.
    m_dLargestNumber = m_result.largestNumber(largest) ? largest : 0.0;
    m_bTooLarge = m_dLargestNumber > m_dLargestShown ? 1 : 0;
    // A quotient at a zero of its divisor, or any other result that is not
    // a valid expression, is never shown.
    m_bInvalid = m_result.kind() == ExpressionInvalid || !m_result.isValid() ? 1 : 0;
    return MMathList(MMathObject(m_result));
}

MMathList MFunctionOperationsZPCGenerator::buildOperationPrompt()
{
    const OptionValues& o = *m_options;
    // Decided once per prompt, so with EitherNotation one question never mixes the two styles.
    const bool compact = o.m_nNotation == OptionValues::CompactNotation
                         || (o.m_nNotation == OptionValues::EitherNotation && percentChance(50));
    const MExpression first = fnOpsLetter(m_nFirstNameCode);
    const MExpression second = fnOpsLetter(m_nSecondNameCode);
    // A coefficient of 1 is not written.
    auto scaled = [](int coefficient, const MExpression& term) {
        return coefficient == 1 ? term : MExpression(coefficient) * term;
    };
    const int a = m_nCoefficientA;
    const int b = m_nCoefficientB;
    MExpression shown;
    if (compact) {
        switch (m_nOperation) {
        case Difference:
            shown = first - second;
            break;
        case Product:
            shown = first * second;
            shown.setDisplayCode(kFnOpsDotProductDisplay);
            break;
        case Quotient:
            shown = first / second;
            break;
        case Composition:
            shown = MExpression::compose(first, second);
            break;
        case LinearCombination:
            shown = scaled(a, first) + scaled(b, second);
            break;
        default:
            shown = first + second;
            break;
        }
        // The compact form evaluates the whole combination, as in (f + g)(3); the branch below
        // evaluates each function first, as in f(3) + g(3).
        shown = MExpression::makeEvaluation(shown, m_point);
    } else {
        const MExpression firstAt = MExpression::makeEvaluation(first, m_point);
        const MExpression secondAt = MExpression::makeEvaluation(second, m_point);
        switch (m_nOperation) {
        case Difference:
            shown = firstAt - secondAt;
            break;
        case Product:
            shown = firstAt * secondAt;
            break;
        case Quotient:
            shown = firstAt / secondAt;
            shown.setDisplayCode(kFnOpsInlineQuotientDisplay, true);
            break;
        case Composition:
            // The inner evaluation g(3) becomes the argument of f, giving f(g(3)).
            shown = MExpression::makeEvaluation(first, secondAt);
            break;
        case LinearCombination:
            shown = scaled(a, firstAt) + scaled(b, secondAt);
            break;
        default:
            shown = firstAt + secondAt;
            break;
        }
    }

    MMathList prompt;
    prompt.appendLine(MMathList(MMathObject(MEquation(MExpression::makeEvaluation(first, m_variable), m_firstRule))));
    // A function composed with itself has one rule, so a second line would only repeat the first.
    if (!m_bSelfComposition) {
        prompt.appendLine(
            MMathList(MMathObject(MEquation(MExpression::makeEvaluation(second, m_variable), m_secondRule))));
    }
    MMathList find(MMathObject("Find "));
    find.append(MMathObject(shown));
    prompt.appendLine(find);
    return prompt;
}

MExpression randomOperandFunction(int kind, const MExpression& x)
{
    MExpression rule;
    if (kind == 0) {
        // A rule equal to x itself is drawn again; at most one draw in 99 is.
        for (int draw = 0; draw < MFunctionOperationsZPCGenerator::kMaxRuleDraws; ++draw) {
            const MExpression slope = percentChance(35) ? functionOperationsInteger(-4, 4, true)
                                                        : functionOperationsInteger(0, 4, true);
            const MExpression intercept = functionOperationsInteger(-5, 5, false);
            rule = slope * x + intercept;
            fnOpsFinishForDisplay(rule);
            // f(x) = x would make a composition hand back the other rule unchanged. If the draws
            // run out, the last rule is returned as it is.
            if (!(rule == x))
                return rule;
        }
        return rule;
    }
    auto leading = [] { return percentChance(35) ? functionOperationsInteger(-3, 3, true) : MExpression(1); };
    if (percentChance(60)) {
        const MExpression l = leading();
        const MExpression k = functionOperationsInteger(-5, 5, true);
        // k is never 0, so the rule starts with two terms: l = 2 and k = -3 give 2x^2 - 3 or 2x^2
        // - 3x.
        rule = percentChance(50) ? l * x * x + k : l * x * x + k * x;
    } else {
        const MExpression l = leading();
        const MExpression k = functionOperationsInteger(-5, 5, true);
        switch (randomIntInRange(1, 3, false)) {
        case 1:
            rule = l * x * x * x + k;
            break;
        case 2:
            rule = l * x * x * x + k * x;
            break;
        default:
            rule = l * x * x * x + k * x * x;
            break;
        }
    }
    // The extra linear term can cancel one already there: x^2 + 2x with -2x added leaves x^2. The
    // leading power stays, so the rule cannot become x and no redraw is needed.
    if (percentChance(10))
        rule = rule + x * functionOperationsInteger(-2, 2, true);
    fnOpsFinishForDisplay(rule);
    return rule;
}

MExpression randomEvaluationPoint(bool numeric, const MExpression& x, const MExpression& t)
{
    if (numeric)
        return functionOperationsInteger(-10, 10, false);
    MExpression point;
    for (int draw = 0; draw < MFunctionOperationsZPCGenerator::kMaxPointDraws; ++draw) {
        const int form = pickWeighted4(4, 4, 2, 1, 1, 2, 3, 4);
        if (form == 1) {
            const MExpression k = functionOperationsInteger(-4, 4, true);
            if (percentChance(15))
                point = k - t;
            else if (k.isNegativeConstant() ? percentChance(10) : percentChance(30))
                point = k + t;
            else
                point = t + k;
        } else if (form == 2) {
            // Avoiding 1 keeps out a bare t, while -1 is allowed and gives -t.
            point = functionOperationsInteger(-4, 4, true, 1) * t;
        } else if (form == 3) {
            // A divisor of 1 leaves t itself. That is refused below when t is the rule's variable
            // and kept when it is another letter, as in f(a).
            point = t / functionOperationsInteger(0, 4, true);
            point.simplify(kFnOpsSimplify);
        } else {
            point = t ^ MExpression(2);
        }
        if (form != 3)
            fnOpsFinishForDisplay(point);
        if (!(point == x))
            return point;
    }
    // The invalid expression is the sign of failure that drawEvaluationPoint looks for.
    return MExpression::makeParseError();
}
