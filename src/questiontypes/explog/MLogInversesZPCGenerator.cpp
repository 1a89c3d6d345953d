/*
 * Draws a random function y = A·log_b(B·u^n + C) + D, with x standing for u, n or b, and asks for
 * its inverse. buildProblem draws the parameters into members, and two methods turn these into the
 * logarithmic form and its exponential-side inverse; the option for the given function decides
 * which is the prompt and which the answer. buildQuestion then draws further functions under the
 * same options and offers their inverses as wrong choices. Those draws overwrite the parameter
 * members, so the prompt, the answer and the signature must be taken first.
 */
#include "questiontypes/explog/MLogInversesZPCGenerator.h"

#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/explog/LogBaseDraws.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MLogInversesZPCGenerator, CObject, 1)

namespace {

using LogInversesValues = MLogInversesZPCOptionValues;

constexpr int kLogInversesSimplify = 600;

// The other bases of "any base": a unit fraction 1/2 .. 1/5 with this
// chance, else an integer 2 .. 6.
static_assert(logbases::numbersChoicesAsDrawn<LogInversesValues>());
constexpr int kInversesUnitFractionBasePercent = 12;
constexpr int kInversesSmallestDenominator = 2;
constexpr int kInversesLargestDenominator = 5;
constexpr int kInversesSmallestIntegerBase = 2;
constexpr int kInversesLargestIntegerBase = 6;
// The argument u when it is a number.
constexpr int kInversesSmallestArgument = 2;
constexpr int kInversesLargestArgument = 5;
// The ranges of the steps.
constexpr int kInversesOuterLimit = 10;
constexpr int kInversesInnerCoefficientLimit = 4;
constexpr int kInversesSmallestExponent = 2;
constexpr int kInversesLargestExponent = 5;
constexpr int kInversesInnerConstantLimit = 10;
// The odds of the variable's places: the argument, the exponent, the base.
constexpr int kInversesArgumentPlacementPercent = 70;
// The base has the remaining 10. A place that the function does not admit is drawn again, which
// shifts the odds: with the exponent ruled out and the base admitted, they become 70 to 10.
constexpr int kInversesExponentPlacementPercent = 20;
// With one or two steps the exponential side is simplified as a whole.
constexpr int kInversesLargestSimplifiedSteps = 2;
// The signature folds the outer coefficient and constant into one value.
constexpr uint32_t kInversesOuterHashFactor = 100;

// The description's words by base family and by the option's steps.
constexpr std::array<const char*, LogInversesValues::kBaseFamilyCount> kInversesFamilyWords = {
    "Common ", "Natural ", "Common and Natural ", ""};
// Indexed by the option minus 1, so two steps read entry 1.
constexpr std::array<const char*, LogInversesValues::kMaxSteps> kInversesStepWords = {
    "One-Step ", "Two-Step ", "Three-Step ", "Four-Step ", "Five-Step ", "Six-Step "};

// Works on its own copy; the caller's expression stays as it was.
MExpression logInversesSimplified(MExpression expression)
{
    expression.simplify(kLogInversesSimplify);
    return expression;
}

// The flags keep e and pi out of the count, so a natural base does not pass for a variable one.
bool holdsVariable(const MExpression& expression)
{
    return expression.variableCount(kSkipE, kSkipPi) > 0;
}

// A power whose exponent holds the variable: b^x, u^(A/(x - D)).
bool hasVariableExponent(const MExpression& expression)
{
    if (expression.kind() == ExpressionPower && expression.childCount() == 2
        && holdsVariable(*expression.child(1)))
        return true;
    // The power may sit deeper, for instance inside a sum or a quotient, so the search goes on
    // through the children.
    for (int i = 0; i < expression.childCount(); ++i) {
        if (hasVariableExponent(*expression.child(i)))
            return true;
    }
    return false;
}

MMathList logInversesEquation(const MExpression& rightSide)
{
    return MMathList(MMathObject(MEquation(MExpression("y"), rightSide)));
}

// A draw of randomIntInRange repeated while it is refused; false when the
// bound ran out.
template <class Refused>
bool drawIntUntil(int& value, int minimum, int maximum, bool nonZero, Refused refused)
{
    // When the bound runs out, value still holds the last refused draw, so a caller must give up
    // on false and not use it.
    for (int draw = 0; draw < MLogInversesZPCGenerator::kMaxValueDraws; ++draw) {
        value = randomIntInRange(minimum, maximum, nonZero);
        if (!refused(value))
            return true;
    }
    return false;
}


// Where two inverses are compared: points on both sides of 0 and of the
// small constants the functions hold, none of them a likely pole.
constexpr std::array<double, 9> kLogInversesSamplePoints = {-7.3, -2.7, -0.6, 0.35, 1.45, 2.6, 4.7, 8.9, 13.1};
constexpr double kLogInversesRelativeTolerance = 1e-9;

// A function's values at the sample points, NaN where it has none.
std::vector<double> logInversesValues(const MExpression& function)
{
    // One entry for each sample point, defined or not, so that two such vectors can be compared
    // index by index.
    std::vector<double> values;
    values.reserve(kLogInversesSamplePoints.size());
    for (double point : kLogInversesSamplePoints) {
        double value = NAN;
        if (!function.evaluate(&value, 'x', point) || !std::isfinite(value))
            value = NAN;
        values.push_back(value);
    }
    return values;
}

// The same function: defined at the same sample points, with the same
// values there.
bool logInversesSameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    // Two functions with no value at any sample point are not reported as the same, since nothing
    // was compared.
    bool anyDefined = false;
    for (size_t i = 0; i < a.size(); ++i) {
        // A point where just one of them is defined is enough to tell them apart.
        if (std::isnan(a[i]) != std::isnan(b[i]))
            return false;
        if (std::isnan(a[i]))
            continue;
        anyDefined = true;
        // The scale is at least 1, so the tolerance is absolute for small values and relative for
        // large ones: near 1000 a difference up to 0.000001 counts as equal, near 0.001 only one
        // up to 0.000000001.
        const double scale = std::max({1.0, std::fabs(a[i]), std::fabs(b[i])});
        if (std::fabs(a[i] - b[i]) > kLogInversesRelativeTolerance * scale)
            return false;
    }
    return anyDefined;
}

} // namespace

// Starts from y = log_10(x), so the form methods have a complete function before the first draw.
MLogInversesZPCGenerator::MLogInversesZPCGenerator()
{
    setParametersForTesting(MExpression(1), MExpression(10), MExpression(0), MExpression(1), MExpression(1),
                            MExpression(0), MExpression("x"));
    pushOptions();
}

MLogInversesZPCGenerator::~MLogInversesZPCGenerator() = default;

// Mind the order: the outer constant d comes before the inner coefficient. m_bStepUsed is left
// alone, which does not matter to the two form methods, as they compare the parameters with 1 and
// 0 instead.
void MLogInversesZPCGenerator::setParametersForTesting(const MExpression& a, const MExpression& b,
                                                       const MExpression& d, const MExpression& innerB,
                                                       const MExpression& n, const MExpression& c,
                                                       const MExpression& u)
{
    m_outerCoefficient = a;
    m_base = b;
    m_outerConstant = d;
    m_innerCoefficient = innerB;
    m_exponent = n;
    m_innerConstant = c;
    m_argument = u;
}

// --- Functions -------------------------------------------------------------------------------

bool MLogInversesZPCGenerator::drawParameters()
{
    // A logarithm of B·x^n + C with B < 0, n even and C <= 0 (or of B·u^x + C
    // with B < 0 and C <= 0) is defined nowhere, and so is its "inverse":
    // such a function is drawn again.
    for (int draw = 0; draw < kMaxValueDraws; ++draw) {
        // A failure here means options out of range or an exhausted inner budget, so it ends the
        // search; only a function without a domain is drawn again.
        if (!drawFunction())
            return false;
        if (hasDomain())
            return true;
    }
    return false;
}

// Tells whether B·u^n + C can be positive somewhere. A coefficient or constant that does not
// evaluate to a number counts as acceptable.
bool MLogInversesZPCGenerator::hasDomain() const
{
    double innerB = 1.0;
    double innerC = 0.0;
    if (!m_innerCoefficient.evaluate(&innerB) || !m_innerConstant.evaluate(&innerC))
        return true;
    // With B > 0 the term grows past any C, and with C > 0 it can be made small enough: -2·x^2 + 3
    // is 1 at x = 1.
    if (innerB > 0.0 || innerC > 0.0)
        return true;
    if (holdsVariable(m_argument)) {
        // x^n takes every real value for odd n.
        double n = 1.0;
        if (!m_exponent.evaluate(&n))
            return true;
        // B = -2 and C = -3 show the difference: with n = 2 the inside stays at -3 or below, with
        // n = 3 it is 13 at x = -2.
        return std::fmod(std::fabs(n), 2.0) != 0.0;
    }
    // u^x is positive, and log_x(u) has the positive argument u.
    return holdsVariable(m_base);
}

// Works in a fixed order: base, neutral parameters, steps, and last the place of x, which depends
// on the steps drawn.
bool MLogInversesZPCGenerator::drawFunction()
{
    const OptionValues& o = *m_options;
    // The live options index the tables below: values that no panel or
    // record can give build nothing.
    if (o.m_nBase < 0 || o.m_nBase >= OptionValues::kBaseFamilyCount || o.m_nNumParts < OptionValues::kMinSteps
        || o.m_nNumParts > OptionValues::kMaxSteps || o.m_nGivenFunction < 0
        || o.m_nGivenFunction >= OptionValues::kGivenFunctionCount)
        return false;

    m_base = logbases::drawn(o.m_nBase, [] {
        if (!percentChance(kInversesUnitFractionBasePercent))
            return logbases::wholeBase(kInversesSmallestIntegerBase, kInversesLargestIntegerBase);
        const int denominator = randomIntInRange(kInversesSmallestDenominator, kInversesLargestDenominator, false);
        return logInversesSimplified(MExpression(1) / MExpression(denominator));
    });

    // Neutral values, which the form methods leave out. They must be set again on each draw, or
    // steps of the previous function would remain.
    m_outerCoefficient = MExpression(1);
    m_outerConstant = MExpression(0);
    m_innerCoefficient = MExpression(1);
    m_exponent = MExpression(1);
    m_innerConstant = MExpression(0);
    // This number survives only when x goes to the exponent or the base; otherwise x replaces it
    // below.
    m_argument = MExpression(randomIntInRange(kInversesSmallestArgument, kInversesLargestArgument, false));
    m_bStepUsed.fill(false);

    // The logarithm itself counts as one step. A result of 3 means two drawn steps; a result of 1
    // means none for "any base" but one for the other families.
    const int steps = OptionValues::stepsFor(o.m_nNumParts, o.m_nGivenFunction);
    // Base 10, e or "10 or e" give even a one-step function one drawn step.
    const int drawnSteps = o.m_nBase < OptionValues::AnyBase && steps < 2 ? 1 : steps - 1;
    for (int step = 0; step < drawnSteps; ++step) {
        if (!addStep())
            return false;
    }

    const MExpression x("x");
    for (int draw = 0; draw < kMaxValueDraws; ++draw) {
        switch (randomOfThree(kInversesArgumentPlacementPercent, kInversesExponentPlacementPercent)) {
        case VariableArgument:
            m_argument = x;
            return true;
        case VariableExponent:
            // Here x takes the place of a number already drawn as the exponent. Without that step
            // the place is refused and the loop draws again.
            if (stepUsed(Exponent)) {
                m_exponent = x;
                return true;
            }
            break;
        default:
            // With x as the base, u is a number and any inner step would merely fold into it, so
            // the base is admitted only when no inner step was drawn. What results is A·log_x(u) +
            // D.
            if (o.m_nBase == OptionValues::AnyBase && !stepUsed(InnerCoefficient) && !stepUsed(Exponent)
                && !stepUsed(InnerConstant)) {
                m_base = x;
                return true;
            }
            break;
        }
    }
    return false;
}

// Adds one step of a kind not used yet and gives it a value. Kinds count from 1, the flags from 0,
// hence the kind - 1 when a step is marked.
bool MLogInversesZPCGenerator::addStep()
{
    const OptionValues& o = *m_options;
    const bool exponentialGiven = o.m_nGivenFunction == OptionValues::GivenExponential;
    // For a given exponential, kinds numbered below InnerCoefficient are refused, so A stays 1 and
    // D stays 0.
    const int firstAllowed = exponentialGiven ? InnerCoefficient : OuterCoefficient;
    bool anyLeft = false;
    for (int kind = firstAllowed; kind <= kStepKindCount; ++kind)
        anyLeft = anyLeft || !stepUsed(kind);
    // Running out of kinds is no failure: the function just has fewer steps. Without this test the
    // draw below would refuse every kind and use up its budget.
    if (!anyLeft)
        return true;

    int kind = 0;
    if (!drawIntUntil(kind, 1, kStepKindCount, false,
                      [&](int drawn) { return drawn < firstAllowed || stepUsed(drawn); }))
        return false;
    int value = 0;
    switch (kind) {
    case OuterCoefficient:
        // A factor of 1 would leave no trace in the function; -1 is kept.
        if (!drawIntUntil(value, -kInversesOuterLimit, kInversesOuterLimit, true, [](int drawn) { return drawn == 1; }))
            return false;
        m_outerCoefficient = MExpression(value);
        break;
    case OuterConstant:
        // Refuses a constant equal to the base, such as + 10 beside a logarithm to base 10.
        if (!drawIntUntil(value, -kInversesOuterLimit, kInversesOuterLimit, true,
                          [this](int drawn) { return MExpression(drawn) == m_base; }))
            return false;
        m_outerConstant = MExpression(value);
        break;
    case InnerCoefficient:
        // Leaves 2, 3 and 4 with either sign.
        if (!drawIntUntil(value, -kInversesInnerCoefficientLimit, kInversesInnerCoefficientLimit, true,
                          [](int drawn) { return drawn == 1 || drawn == -1; }))
            return false;
        m_innerCoefficient = MExpression(value);
        break;
    case Exponent:
        m_exponent = MExpression(randomIntInRange(kInversesSmallestExponent, kInversesLargestExponent, false));
        break;
    default:
        m_innerConstant =
            MExpression(randomIntInRange(-kInversesInnerConstantLimit, kInversesInnerConstantLimit, true));
        break;
    }
    m_bStepUsed[size_t(kind - 1)] = true;
    return true;
}

// Builds from the inside out, so the order of the steps is the order of operations. Neutral parts
// are skipped, which avoids "1·" and "+ 0": A = 2, b = 10, D = 3, B = 4, n = 2, C = 5 give
// 2·log(4x^2 + 5) + 3.
MExpression MLogInversesZPCGenerator::logarithmicForm() const
{
    const MExpression one(1);
    const MExpression zero(0);
    MExpression t = m_argument;
    if (m_exponent != one)
        t = t ^ m_exponent;
    if (m_innerCoefficient != one)
        t = m_innerCoefficient * t;
    if (m_innerConstant != zero)
        t = t + m_innerConstant;
    MExpression v = MExpression::log(m_base, t);
    if (m_outerCoefficient != one)
        v = m_outerCoefficient * v;
    if (m_outerConstant != zero)
        v = v + m_outerConstant;
    return v;
}

// Solves the logarithmic form for its variable by undoing the steps from the outside in. For
// 2·log(4x^2 + 5) + 3 that is ((10^((x - 3)/2) - 5)/4)^(1/2).
MExpression MLogInversesZPCGenerator::exponentialForm() const
{
    const MExpression one(1);
    const MExpression zero(0);
    const MExpression x("x");
    MExpression w;
    if (holdsVariable(m_argument) || holdsVariable(m_exponent)) {
        // ((b^((x - D)/A) - C)/B)^(1/n), or log_u((b^((x - D)/A) - C)/B)
        // when the variable is the exponent.
        const MExpression negatedConstant = logInversesSimplified(-m_innerConstant);
        w = m_base ^ logInversesSimplified((x - m_outerConstant) / m_outerCoefficient);
        // The constant is negated and simplified first, then added, so C = -5 enters as + 5 and
        // not as a subtracted negative.
        if (negatedConstant != zero)
            w = w + negatedConstant;
        if (m_innerCoefficient != one)
            w /= m_innerCoefficient;
        if (holdsVariable(m_argument)) {
            if (m_exponent != one)
                w = w ^ (one / m_exponent);
        } else {
            // The variable was the exponent, so a logarithm to base u brings it down: log(2·3^x +
            // 1) has the inverse log_3((10^x - 1)/2).
            w = MExpression::log(m_argument, w);
        }
    } else {
        // (B·u^n + C)^(A/(x - D)).
        const MExpression negatedConstant = logInversesSimplified(-m_outerConstant);
        MExpression h = m_argument;
        if (m_exponent != one)
            h = h ^ m_exponent;
        if (m_innerCoefficient != one)
            h = m_innerCoefficient * h;
        if (m_innerConstant != zero)
            h = h + m_innerConstant;
        MExpression denominator = x;
        if (negatedConstant != zero)
            denominator = denominator + negatedConstant;
        // The variable was the base. For y = 2·log_x(3) + 1 this gives 3^(2/(x - 1)); as a check,
        // the function takes 3 to 3, and so does the inverse.
        w = h ^ (m_outerCoefficient / denominator);
    }
    // Goes by the option and not by the number of steps actually drawn. With three or more the
    // expression stays as built above.
    const int steps = m_options->m_nNumParts;
    if (steps >= 1 && steps <= kInversesLargestSimplifiedSteps)
        w.simplify(kLogInversesSimplify);
    return w;
}

MMathList MLogInversesZPCGenerator::buildPrompt() const
{
    return logInversesEquation(m_options->m_nGivenFunction == OptionValues::GivenExponential ? exponentialForm()
                                                                                              : logarithmicForm());
}

// Must choose by the same option as buildPrompt, with the forms exchanged. The logarithmic form is
// simplified here as an answer, while as a prompt it is shown as built.
MExpression MLogInversesZPCGenerator::answerSide() const
{
    return m_options->m_nGivenFunction == OptionValues::GivenExponential ? logInversesSimplified(logarithmicForm())
                                                                          : exponentialForm();
}

MLogInversesZPCGenerator::FunctionKind MLogInversesZPCGenerator::kindOf(const MExpression& side)
{
    // The logarithm is tested first, because an inverse such as log_3((10^x - 1)/2) also has a
    // variable exponent and still counts as logarithmic.
    if (side.hasNodeOfKind(ExpressionLog))
        return LogarithmicKind;
    return hasVariableExponent(side) ? ExponentialKind : NeitherKind;
}

// Read from the parameters, so it has to be called before another function is drawn. A given
// logarithm with x in its exponent has a logarithm as its inverse too.
MLogInversesZPCGenerator::FunctionKind MLogInversesZPCGenerator::answerKind() const
{
    if (m_options->m_nGivenFunction == OptionValues::GivenExponential || holdsVariable(m_exponent))
        return LogarithmicKind;
    return ExponentialKind;
}

MMathList MLogInversesZPCGenerator::answerFor() const
{
    return logInversesEquation(answerSide());
}

// On false, the three outputs are left untouched. The signature has six places for seven
// parameters, which is why A and D share the first, and it does not record which form was given.
bool MLogInversesZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature)
{
    if (!drawParameters())
        return false;
    prompt = buildPrompt();
    // Kept in a member of its own, which drawing further functions does not overwrite.
    m_answerSide = answerSide();
    answer = logInversesEquation(m_answerSide);
    // 32-bit arithmetic that wraps, as the hashes are.
    signature = {int(m_outerCoefficient.hashValue() * kInversesOuterHashFactor + m_outerConstant.hashValue()),
                 int(m_base.hashValue()),
                 int(m_innerCoefficient.hashValue()),
                 int(m_exponent.hashValue()),
                 int(m_innerConstant.hashValue()),
                 int(m_argument.hashValue())};
    return true;
}

void MLogInversesZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    question.setNumberSuffix(CString("Find the inverse: "));
    setStandardDirections(CString("Find the inverse of each function."));
    // The number suffix and the directions are already set by now; a base family out of range only
    // leaves the description unchanged.
    if (o.m_nBase < 0 || o.m_nBase >= OptionValues::kBaseFamilyCount)
        return;
    const char* stepWord = o.m_nNumParts >= OptionValues::kMinSteps && o.m_nNumParts <= OptionValues::kMaxSteps
                               ? kInversesStepWords[size_t(o.m_nNumParts - 1)]
                               : "";
    // Words bring their own trailing space, so an absent one leaves no gap: "Inverses of Two-Step
    // Natural Logarithms". For a given exponential the family goes into the brackets, and the
    // empty one reads "(All Logs)".
    const QString family = QString::fromLatin1(kInversesFamilyWords[size_t(o.m_nBase)]);
    QString description;
    if (o.m_nGivenFunction == OptionValues::GivenExponential)
        description = QStringLiteral("Inverses of ") + QLatin1String(stepWord)
                      + QStringLiteral("Exponential Functions (") + (family.isEmpty() ? QStringLiteral("All ") : family)
                      + QStringLiteral("Logs)");
    else
        description = QStringLiteral("Inverses of ") + QLatin1String(stepWord) + family + QStringLiteral("Logarithms");
    setDescription(CString::fromQString(setdescriptions::fitted(description)));
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MLogInversesZPCGenerator::buildQuestion()
{
    MMathList prompt;
    MMathList answer;
    std::array<int, 6> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question = startedQuestion(signature, prompt);
    question->setChoice(0, answer, true);

    // Another function's inverse can be written differently and still be
    // the same function (2·log_x(2) and log_x(4) have the inverses
    // 2^(2/x) and 4^(1/x)): a wrong choice must differ in value from every
    // choice taken.
    std::vector<std::vector<double>> taken = {logInversesValues(m_answerSide)};
    // A wrong choice of another kind than the answer (or of none, such as a
    // bare y = x) is ruled out at a glance.
    const FunctionKind kind = answerKind();
    // Choice 0 is the right answer, so the wrong ones start at 1.
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            // Overwrites the parameter members; from here on they describe the latest function
            // drawn and no longer the question. A failed draw uses up one offer, as does a choice
            // rejected below.
            if (!drawParameters())
                continue;
            const MExpression wrongSide = answerSide();
            if (kindOf(wrongSide) != kind)
                continue;
            const std::vector<double> values = logInversesValues(wrongSide);
            if (std::any_of(taken.begin(), taken.end(),
                            [&](const std::vector<double>& earlier) { return logInversesSameValues(earlier, values); }))
                continue;
            // The question may still refuse the choice. Its values join the taken ones only once
            // it is placed, so a refused offer does not block later ones.
            placed = question->setChoice(index, logInversesEquation(wrongSide), false);
            if (placed)
                taken.push_back(values);
        }
        // One place that cannot be filled within its offers gives up the whole question, so a
        // question never goes out with fewer choices.
        if (!placed)
            return nullptr;
    }

    return finishedQuestion(std::move(question));
}
