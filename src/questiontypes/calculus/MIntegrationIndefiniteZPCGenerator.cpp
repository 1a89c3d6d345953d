#include "questiontypes/calculus/MIntegrationIndefiniteZPCGenerator.h"

#include "catalog/CalculusTerms.h"
#include "catalog/NumericTests.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MIntegral.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/DistractorCodeChoices.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QString>

#include <array>

IMPLEMENT_RUNTIME_CLASS(MIntegrationIndefiniteZPCGenerator, CObject, 1)

namespace integralsgen {

using Values = MIntegrationIndefiniteZPCOptionValues;

const char* const kDirections = "Evaluate each indefinite integral.";
const char* const kDescription = "Indefinite Integrals";

// How each kind of term is drawn: the exponent kind of randomTermsExpression,
// the exponent range as offsets from the bound M, and the command that puts
// the integrand's term in its form (0: none).
struct TermKind
{
    int exponentKind;
    int lowest;
    int highestOverM; // the highest exponent is M + highestOverM
    int command;
};
constexpr std::array<TermKind, 5> kTermKinds = {{
    {ExponentInteger, 1, 1, 0},                                        // c·x^e, e in 1 .. M + 1
    {ExponentNegative, 1, -1, MExpression::CommandTidy},               // c·x^-k, k in 1 .. M - 1
    {ExponentNegative, 1, -1, MExpression::CommandDivideOut},          // as above, the integrand simplified
    {ExponentMixedFraction, 1, 0, MExpression::CommandSingleQuotient}, // c·x^(p/q + 1)
    {ExponentMixedRootPower, 1, 0, MExpression::CommandDivideOut},     // c·x^(p/q + 1), p/q below 1
}};
enum TermKindIndex : int { IntegerKind = 0, NegativeKind, NegativeSimplifiedKind, RationalKind, SmallRationalKind };

// The sizes an integrand of two or three terms must have after rewriting,
// unless a term has a fractional exponent.
constexpr int kTwoTermsLowest = 6;
constexpr int kTwoTermsHighest = 8;
constexpr int kThreeTermsLowest = 8;
constexpr int kThreeTermsHighest = 11;

constexpr int kPlainDegreeKey = 0;    // ordering of the antiderivative
constexpr int kFunctionDegreeKey = 1; // ordering of the integrand

int measuredHeight(const MMathList& list)
{
    MExtent extent;
    MMathList measured = list;
    measured.measure(extent);
    return extent.height();
}

} // namespace integralsgen

MIntegrationIndefiniteZPCGenerator::MIntegrationIndefiniteZPCGenerator()
{
    pushOptions();
}

MIntegrationIndefiniteZPCGenerator::~MIntegrationIndefiniteZPCGenerator() = default;

bool MIntegrationIndefiniteZPCGenerator::optionsAreValid(const Values& values)
{
    const int bound = values.maxValue();
    return CalculusRecordGenerator::optionsAreValid(values) && bound >= kLowestMaxValue && bound <= kHighestMaxValue;
}

bool MIntegrationIndefiniteZPCGenerator::tryBuild(Problem& problem) const
{
    using namespace integralsgen;
    const Values& o = *m_options;
    const MExpression& x = problem.variable;
    const char variable = x.soleVariable();
    const int n = problem.termCount;
    const bool rewrite = o.m_nRewriteIntegrand == Values::RewriteAlways
                         || (o.m_nRewriteIntegrand == Values::RewriteSometimes && percentChance(50));
    // A negative kind excludes the other negative kind, a fractional kind
    // the other fractional kind, for the rest of the attempt.
    std::array<bool, kTermKinds.size()> drawn{};
    problem.rationalTerm = false;
    std::array<MExpression, 3> antiderivatives;
    std::array<MExpression, 3> integrands;
    const int m = o.maxValue();
    for (int i = 0; i < n; ++i) {
        bool placed = false;
        for (int draw = 0; draw < kMaxTermDraws && !placed; ++draw) {
            const int kind = randomEnabledOf5(
                o.m_bIntegerExponents, o.m_bNegativeExponents && !drawn[NegativeSimplifiedKind],
                o.m_bNegativeExponentsSimplified && !drawn[NegativeKind],
                o.m_bRationalExponents && !drawn[SmallRationalKind],
                o.m_bSmallRationalExponents && !drawn[RationalKind]);
            const TermKind& row = kTermKinds[size_t(kind)];
            MExpression& term = antiderivatives[size_t(i)];
            if (!randomTermsExpression(row.exponentKind, CoefficientInteger, row.lowest, m + row.highestOverM, -m, m, x,
                                       term))
                return false;
            drawn[size_t(kind)] = true;
            if (kind == RationalKind || kind == SmallRationalKind)
                problem.rationalTerm = true;
            MExpression& integrandTerm = integrands[size_t(i)];
            integrandTerm = term;
            integrandTerm.differentiate(variable, 0);
            if (row.command != 0)
                integrandTerm.simplify(row.command);
            // The rewriting of roots leaves a fractional power's coefficient
            // unreduced (28·x^(5/2)/2); the answer's form reduces it and
            // keeps the power.
            if (kind == RationalKind)
                integrandTerm.simplify(MExpression::CommandPositiveExponentsSplit);
            // A term whose degree another already has is drawn again.
            const MExpression* t = antiderivatives.data();
            placed = (i == 0) || (i == 1 && !sameOrderingDegree(t[1], t[0]))
                     || (i == 2 && !anyTwoSameOrderingDegree(t[0], t[1], t[2]));
        }
        if (!placed)
            return false;
    }
    int count = n;
    if (!combineTerms(antiderivatives.data(), problem.antiderivative, count, kPlainDegreeKey) || count != n)
        return false;
    count = n;
    if (!combineTerms(integrands.data(), problem.integrand, count, kFunctionDegreeKey) || count != n)
        return false;

    if (rewrite && n > 1) {
        const int before = problem.integrand.complexity();
        MSimplifyOptions alternate;
        alternate.rootsForRationalExponents = 0;
        problem.integrand.normalizeNode(&alternate);
        const int size = problem.integrand.complexity();
        if (size == before)
            return false;
        if (!problem.rationalTerm) {
            if (n == 2 && (size < kTwoTermsLowest || size > kTwoTermsHighest))
                return false;
            if (n == 3 && (size < kThreeTermsLowest || size > kThreeTermsHighest))
                return false;
        }
    }
    problem.antiderivative.simplify(MExpression::CommandPositiveExponentsSplit);
    return true;
}

bool MIntegrationIndefiniteZPCGenerator::drawProblem(Problem& problem, int* attempts) const
{
    const Values& o = *m_options;
    problem.variable = MExpression("x");
    // The number of terms is drawn once; it stays when an attempt starts
    // again.
    problem.termCount = o.m_nComplexity == Values::AnyTerms ? randomIntInRange(1, 3, false) : o.m_nComplexity + 1;
    for (int attempt = 1; attempt <= kMaxBuildAttempts; ++attempt) {
        if (attempts)
            *attempts = attempt;
        if (tryBuild(problem))
            return true;
    }
    return false;
}

MMathList MIntegrationIndefiniteZPCGenerator::withConstant(const MExpression& antiderivative)
{
    MMathList line;
    if (!antiderivative.equalsInteger(0)) {
        line.append(MMathObject(antiderivative));
        line.append(MMathObject(CString(" + ")));
    }
    line.append(MMathObject(MExpression("C")));
    return line;
}

MExpression MIntegrationIndefiniteZPCGenerator::wrongAntiderivative(const Problem& problem, int code)
{
    MExpression wrong = problem.antiderivative;
    wrong.differentiate(problem.variable.soleVariable(), code);
    wrong.simplify(MExpression::CommandPositiveExponentsSplit);
    return wrong;
}

std::unique_ptr<MExpQuestion> MIntegrationIndefiniteZPCGenerator::generateQuestion()
{
    m_lastEffort = Effort{};
    return sequencegenerators::firstBuilt(kMaxQuestionAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MIntegrationIndefiniteZPCGenerator::buildQuestion()
{
    using namespace integralsgen;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_nQuestionType != 0, answersRevealed());
    Problem problem;
    int attempts = 0;
    const bool drawn = drawProblem(problem, &attempts);
    m_lastEffort.buildAttempts = attempts;
    if (!drawn)
        return nullptr;

    MMathList prompt(MMathObject(MExpression(MIntegral(problem.integrand))));
    question->setSignature(kTypeCode, int(problem.antiderivative.hashValue()), int(problem.integrand.hashValue()), 0,
                           0, 0, 0);
    const QString directions = QLatin1String(kDirections);
    setStandardDirections(CString(kDirections));
    setDescription(CString(kDescription));
    QString leadIn = directions;
    while (!leadIn.isEmpty() && (leadIn.endsWith(QLatin1Char('.')) || leadIn.endsWith(QLatin1Char(' '))))
        leadIn.chop(1);
    question->setNumberSuffix(CString::fromQString(leadIn + QStringLiteral(": ")));
    question->setPrompt(prompt);

    const MMathList answer = withConstant(problem.antiderivative);
    question->setChoiceByHash(0, answer, true);
    int codes = 0;
    const bool filled = distractorchoices::fill(
        1, 4,
        [&](int slot, int code) {
            return question->setChoiceByHash(slot, withConstant(wrongAntiderivative(problem, code)), false);
        },
        &codes);
    m_lastEffort.codesTried = codes;
    if (!filled)
        return nullptr;
    // Each question keeps the room its own answer needs; the set's spacing
    // (multiple choice's, once taken) is written when options are taken.
    question->setSpaceAfter(o.m_nQuestionType ? kMultipleChoiceSpacing : measuredHeight(answer) + kFreeResponseMargin);
    question->scrambleChoices(true);
    return question;
}
