/*
 * Builds power-rule questions by drawing a function, differentiating it and stating the result as
 * the right answer. Terms are drawn until enough of them differ in degree, then summed in falling
 * degree. The wrong choices come from the same function and the same simplifying steps, with a
 * distractor code in place of the correct one. The builders read the live options through
 * m_options, and a null result gives up the attempt.
 */
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCGenerator.h"

#include "catalog/CalculusTerms.h"
#include "catalog/DerivativeStatements.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/DistractorCodeChoices.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <array>

IMPLEMENT_RUNTIME_CLASS(MDifferentiationPowerRuleZPCGenerator, CObject, 1)

namespace powerrulegen {

using Values = MDifferentiationPowerRuleZPCOptionValues;

const char* const kContext = "MDifferentiationPowerRuleZPCGenerator";
const char* const kDirections = "Differentiate each function with respect to [x].";
const char* const kGivenVariableDirections = "Differentiate each function with respect to the given variable.";
const char* const kLetterSentence = "  Problems may contain constants a, b, and c.";
const char* const kDescription = "Power Rule for Differentiation";
// The second line of a two-form answer starts under the first line's "=".
const char* const kLeibnizContinuation = "      = ";
const char* const kLagrangeContinuation = "          = ";

// The largest value of each int, in the order of intMembers; all start
// at 0.
// Term kinds as the term builder numbers them.
constexpr int kRationalExponentKind = ExponentFraction;
// A rational exponent drawn with a radical coefficient starts at 3, so that
// the term never reads like a root of a root.
constexpr int kRadicalRationalLowest = 3;

// Applied after each digit, so the next step computes at most 1000000 * 10 + 9, which fits an int.
constexpr int kDigitsCap = 1000000;

// The degree in x by which terms are told apart and ordered.
double degreeOf(const MExpression& term, char variable)
{
    double key = 0.0;
    term.orderKey(key, 0, variable);
    return key;
}

// Degrees may be fractions such as 1/3, which a double holds inexactly, so they are compared with
// a tolerance instead of ==.
bool sameDegree(const MExpression& a, const MExpression& b, char variable)
{
    return nearlyEqual(degreeOf(a, variable), degreeOf(b, variable), kStandardToleranceFactor);
}

bool anyTwoSameDegree(const MExpression& a, const MExpression& b, const MExpression& c, char variable)
{
    return sameDegree(a, b, variable) || sameDegree(a, c, variable) || sameDegree(b, c, variable);
}

// The terms put in falling degree in place (each position takes, by
// exchange, any later term of greater degree) and added up in that order.
MExpression sumByFallingDegree(MExpression* terms, int count, char variable)
{
    // Room for three keys, matching Problem::terms; a larger count would write past the end.
    std::array<double, 3> keys{};
    for (int i = 0; i < count; ++i)
        keys[size_t(i)] = degreeOf(terms[i], variable);
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // Keys move together with their terms, or later comparisons would use the wrong
            // degree. Degrees 1, 3, 2 become 3, 1, 2 in the first pass and 3, 2, 1 in the second.
            if (keys[size_t(j)] > keys[size_t(i)]) {
                std::swap(terms[i], terms[j]);
                std::swap(keys[size_t(i)], keys[size_t(j)]);
            }
        }
    }
    // A lone term is returned without a sum around it. The count must be at least 1, which
    // drawFunction ensures because its first candidate has nothing to clash with.
    if (count == 1)
        return terms[0];
    MExpression sum(ExpressionSum, new MExpression(terms[0]), new MExpression(terms[1]));
    for (int i = 2; i < count; ++i)
        sum.appendChild(new MExpression(terms[i]));
    return sum;
}

// The text is a whole number in [lowest, highest], digits only.
bool boundIsValid(const CString& text, int lowest, int highest)
{
    const QString s = text.toQString();
    // The length limit keeps toInt far from overflow. Leading zeros count towards it: "099" passes
    // as 99 when the range allows, while "0099" is refused.
    if (s.isEmpty() || s.size() > 3)
        return false;
    for (QChar c : s) {
        // Refuses signs, spaces and digits of other scripts, so toInt sees plain decimal digits.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const int value = s.toInt();
    return value >= lowest && value <= highest;
}

// Works on a copy, so one function can be differentiated again and again with different codes. The
// code selects the correct rule or a typical mistake.
MExpression simplifiedDerivative(const MExpression& function, char variable, int code)
{
    MExpression derivative = function;
    derivative.differentiate(variable, code);
    derivative.simplify(MExpression::CommandArrangeProducts);
    derivative.simplify(MExpression::CommandFoldLeadingMinusOne);
    return derivative;
}

// Also works on a copy, because answerList still needs the unrewritten derivative for its first
// line and for comparing the two forms.
MExpression rewrittenForm(const MExpression& derivative)
{
    MExpression rewritten = derivative;
    rewritten.simplify(MExpression::CommandSingleQuotient);
    rewritten.sortTermsByDegree();
    return rewritten;
}

} // namespace powerrulegen

MDifferentiationPowerRuleZPCGenerator::MDifferentiationPowerRuleZPCGenerator()
{
    using namespace powerrulegen;
    // Both bounds are set before pushOptions, so that the push hands on these texts. Without an
    // installed translation, translate returns the source text "9".
    m_saved.m_strCoefficientMax = CString::fromQString(QCoreApplication::translate(kContext, "9"));
    m_saved.m_strExponentMax = CString::fromQString(QCoreApplication::translate(kContext, "9"));
    pushOptions();
}

MDifferentiationPowerRuleZPCGenerator::~MDifferentiationPowerRuleZPCGenerator() = default;

// More lenient than boundIsValid: reading stops at the first character that is no digit. "12a"
// gives 12, while "a5" and an empty text give 0.
int MDifferentiationPowerRuleZPCGenerator::boundOf(const CString& text)
{
    using namespace powerrulegen;
    const QString s = text.toQString();
    int value = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = std::min(value * 10 + (c.unicode() - '0'), kDigitsCap);
    }
    return value;
}

bool MDifferentiationPowerRuleZPCGenerator::optionsAreValid(const Values& values)
{
    using namespace powerrulegen;
    // The bounds have different lower ends: "1" is accepted for the exponent but refused for the
    // coefficient, which starts at 2. Both end at 99.
    return CalculusRecordGenerator::optionsAreValid(values)
        && boundIsValid(values.m_strCoefficientMax, kLowestCoefficientBound, kHighestBound)
        && boundIsValid(values.m_strExponentMax, kLowestExponentBound, kHighestBound);
}

int MDifferentiationPowerRuleZPCGenerator::spacingFor(const Values& values)
{
    // The question type takes precedence, so the answer form matters in free response alone.
    // There, BothAnswers reserves the two-line room even if a question's two forms turn out equal
    // and one line is shown.
    if (values.m_nQuestionType != 0)
        return kMultipleChoiceSpacing;
    return values.m_nAnswerForm == Values::BothAnswers ? kTwoLineSpacing : kFreeResponseSpacing;
}

bool MDifferentiationPowerRuleZPCGenerator::drawFunction(Problem& problem) const
{
    using namespace powerrulegen;
    const Values& o = *m_options;
    const char x = 'x';
    // The fixed settings count from 0, so TwoTerms (1) asks for 2 terms; AnyTerms draws the number
    // anew for this function.
    const int wanted = o.m_nComplexity == Values::AnyTerms ? randomIntInRange(1, 3, false) : o.m_nComplexity + 1;
    problem.termCount = 0;
    // Running out of candidates is no failure. If the enabled kinds yield a single degree and
    // three terms are wanted, the loop ends after 100 candidates with one term.
    for (int candidate = 0; candidate < kMaxCandidateTerms && problem.termCount < wanted; ++candidate) {
        // An option's position here, plus 1, becomes the term kind, so the order must follow the
        // term builder's numbering. It differs from the order of the option record, which lists
        // radicals before rational exponents and reciprocal powers.
        const int termKind = randomEnabledOf7(o.m_bIntegerExponents, o.m_bNegativeExponents, o.m_bReciprocalPowers,
                                              o.m_bRationalExponents, o.m_bRadicals, o.m_bConstantTerm,
                                              o.m_bLetterExponents)
                             + 1;
        // The constant 0 keeps the third kind from being enabled while holding its place, so that
        // the radical and letter options keep their positions.
        const int coefficientKind =
            randomEnabledOf5(o.m_bIntegerCoefficients, o.m_bRationalCoefficients, 0, o.m_bRadicalCoefficients,
                             o.m_bLetterCoefficients)
            + 1;
        const int lowest =
            termKind == kRationalExponentKind && coefficientKind == CoefficientSquareRoot ? kRadicalRationalLowest : 1;
        const int b = boundOf(o.m_strCoefficientMax);
        const int e = boundOf(o.m_strExponentMax);
        // The candidate is written just behind the accepted terms. If it clashes, the count stays
        // and the next candidate overwrites it; since the count is below wanted, the index never
        // exceeds 2.
        MExpression& slot = problem.terms[problem.termCount];
        // The coefficient bound is used on both sides of zero: a bound of 9 passes -9 and 9.
        if (!randomTermsExpression(termKind, coefficientKind, lowest, e, -b, b, problem.variable, slot))
            return false;
        const MExpression* t = problem.terms;
        // Compares the candidate with the terms accepted so far. Like degrees would merge when
        // simplified, leaving fewer terms than were counted.
        const bool clash = problem.termCount == 1   ? sameDegree(t[0], t[1], x)
                           : problem.termCount == 2 ? anyTwoSameDegree(t[0], t[1], t[2], x)
                                                    : false;
        if (!clash)
            ++problem.termCount;
    }
    // Sorting happens in place, so problem.terms is in falling degree afterwards as well as the
    // sum.
    problem.function = sumByFallingDegree(problem.terms, problem.termCount, x);
    problem.derivative = simplifiedDerivative(problem.function, 'x', MExpression::DerivativeCorrect);
    return problem.function.isValid() && problem.derivative.isValid();
}

MMathList MDifferentiationPowerRuleZPCGenerator::answerList(const Problem& problem, const MExpression& derivative,
                                                            bool ordered) const
{
    using namespace powerrulegen;
    const Values& o = *m_options;
    const CString name(problem.lagrange ? "f" : "y");
    MExpression rewritten;
    // Left unset for SimplifiedAnswer, where no later branch reads it.
    if (o.m_nAnswerForm != Values::SimplifiedAnswer)
        rewritten = rewrittenForm(derivative);
    MMathList first;
    derivativeStatement(problem.lagrange, name, problem.variable,
                        o.m_nAnswerForm == Values::RewrittenAnswer ? rewritten : derivative, first);
    MVerticalList lines;
    lines.appendLine(first);
    if (o.m_nAnswerForm == Values::BothAnswers) {
        // With `ordered`, a rewritten form that merely rearranges the terms counts as different
        // and gets its own line; questionFor asks for this with wrong choices, not with the right
        // answer.
        const bool differ = ordered ? rewritten.orderedHashValue() != derivative.orderedHashValue()
                                    : rewritten.hashValue() != derivative.hashValue();
        if (differ) {
            MMathList second(MMathObject(CString(problem.lagrange ? kLagrangeContinuation : kLeibnizContinuation)));
            second.append(MMathObject(rewritten));
            lines.appendLine(second);
        }
    }
    return MMathList(MMathObject(lines));
}

QString MDifferentiationPowerRuleZPCGenerator::directionsText() const
{
    using namespace powerrulegen;
    const Values& o = *m_options;
    QString text = QLatin1String(o.m_bGivenVariable ? kGivenVariableDirections : kDirections);
    // One sentence serves both letter options. It begins with two spaces because it is appended
    // directly after the full stop.
    if (o.m_bLetterCoefficients || o.m_bLetterExponents)
        text += QLatin1String(kLetterSentence);
    return text;
}

std::unique_ptr<MExpQuestion> MDifferentiationPowerRuleZPCGenerator::buildQuestion()
{
    const Values& o = *m_options;
    Problem problem;
    // Must stay in step with the character 'x' that drawFunction and questionFor pass when they
    // order and differentiate.
    problem.variable = MExpression("x");
    // The chance is drawn for EitherNotation alone, as the short-circuit skips percentChance for
    // the fixed notations.
    problem.lagrange = o.m_nNotationFormat == Values::Lagrange
                       || (o.m_nNotationFormat == Values::EitherNotation && percentChance(50));
    if (!drawFunction(problem))
        return nullptr;
    return questionFor(problem);
}

std::unique_ptr<MExpQuestion> MDifferentiationPowerRuleZPCGenerator::questionFor(const Problem& problem)
{
    using namespace powerrulegen;
    const Values& o = *m_options;
    m_lastCodesTried = 0;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_nQuestionType != 0, answersRevealed());
    const MExpression named =
        problem.lagrange ? MExpression::makeEvaluation(MExpression("f"), problem.variable) : MExpression("y");
    const MMathList prompt{MMathObject(MEquation(named, problem.function))};

    // The notation is left out of the signature, so the same function written as y = ... and as
    // f(x) = ... signs alike.
    question->setSignature(kTypeCode, int(problem.function.hashValue()), int(problem.derivative.hashValue()), 0, 0,
                           0, 0);
    const QString text = directionsText();
    setStandardDirections(CString::fromQString(text));
    setDescription(CString(kDescription));
    QString leadIn = text;
    // Strips the closing full stop so that the colon can follow: "... respect to [x]." becomes
    // "... respect to [x]: ". A full stop between two sentences stays.
    while (!leadIn.isEmpty() && (leadIn.endsWith(QLatin1Char('.')) || leadIn.endsWith(QLatin1Char(' '))))
        leadIn.chop(1);
    question->setNumberSuffix(CString::fromQString(leadIn + QStringLiteral(": ")));
    question->setPrompt(prompt);
    // Slot 0 holds the right answer until the choices are scrambled; the wrong ones go into slots
    // 1 to 4.
    question->setChoiceByHash(0, answerList(problem, problem.derivative, false), true);

    // Every slot of the question is filled, also in free response, where
    // the choices stay unseen.
    const bool filled = distractorchoices::fill(
        1, 4,
        [&](int slot, int code) {
            // Starts from the original function for every code, so one mistake never builds on
            // another. The returned flag tells the filler whether the slot took this choice.
            const MExpression wrong = simplifiedDerivative(problem.function, 'x', code);
            return question->setChoiceByHash(slot, answerList(problem, wrong, true), false);
        },
        &m_lastCodesTried);
    // The partly filled question is destroyed with its unique_ptr, and the caller receives null.
    if (!filled)
        return nullptr;
    // Each question keeps the room of the options it was built with; the
    // set's spacing is written when options are taken.
    question->setSpaceAfter(spacingFor(o));
    // Comes last, because the steps above address choices by slot number.
    question->scrambleChoices(true);
    return question;
}
