#include "questiontypes/trigidentities/MMoreTrigEquationsGenerator.h"

#include "core/ExactTrigValues.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <QCoreApplication>

#include <cmath>
#include <set>

IMPLEMENT_RUNTIME_CLASS(MMoreTrigEquationsGenerator, CObject, 1)

namespace moretrigequations {

using Fields = MMoreTrigEquationsOptionFields;

const char* const kContext = "MMoreTrigEquationsGenerator";
// Percent chance that a new one-turn question's altered answers may be empty.
constexpr int kEmptyAlteredPercent = 10;
constexpr int kParameterLetter = 'n';
constexpr int kDegreeOrder = 500;

// Values of n, from 0, tried for each family when two answers are
// compared: the steps here are whole turns over at most 28, so the values
// on a turn repeat within these.
constexpr int kFamilyMembers = 60;
constexpr double kValueTolerance = 1e-7;

// The values on one turn, rounded, of every solution for n from 0 to
// kFamilyMembers - 1; false when one has no value.
bool valuesOnATurn(const MSolutionSet& set, double turn, std::set<long long>& out)
{
    for (int i = 0; i < set.count(); ++i) {
        MExpression solution;
        set.solutionAt(i, solution);
        for (int n = 0; n < kFamilyMembers; ++n) {
            double value = 0.0;
            if (!solution.evaluate(&value, kParameterLetter, double(n)) || !std::isfinite(value))
                return false;
            double reduced = std::fmod(value, turn);
            if (reduced < 0)
                reduced += turn;
            if (turn - reduced < kValueTolerance * turn)
                reduced = 0.0;
            out.insert(std::llround(reduced / turn / kValueTolerance));
        }
    }
    return true;
}

// Whether two answers name the same angles, however their families are
// written ({90n} and {90 + 90n}); two that cannot be compared count as the
// same, so that neither is offered as a wrong answer.
bool sameAngles(const MSolutionSet& a, const MSolutionSet& b, double turn)
{
    std::set<long long> first;
    std::set<long long> second;
    if (!valuesOnATurn(a, turn, first) || !valuesOnATurn(b, turn, second))
        return true;
    return first == second;
}

CString tr(const char* text)
{
    return CString(QCoreApplication::translate(kContext, text));
}

// The description's suffix of each family when it is the only one enabled.
const char* const kFamilySuffixes[Fields::kFamilyCount] = {
    " - Double-Angle Identities", " - Half-Angle Identities", " - Sum-to-Product Identities",
    " - Sum-to-Product then Factor",
};

} // namespace moretrigequations

namespace mteq = moretrigequations;

MMoreTrigEquationsGenerator::MMoreTrigEquationsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    signatureTarget = &m_params[0];
    owner = this;
    directionsVariant = directionsVariantOf(*this);
    pushOptions();
}

MMoreTrigEquationsGenerator::~MMoreTrigEquationsGenerator() = default;

int MMoreTrigEquationsGenerator::directionsVariantOf(const Fields& options)
{
    const bool theta = options.useDoubleAngle || options.useHalfAngle;
    const bool x = options.useSumToProduct || options.useSumToProductThenFactor;
    if (theta && x)
        return ThetaAndX;
    if (x)
        return XOnly;
    return ThetaOnly;
}

void MMoreTrigEquationsGenerator::setDefaultDirections()
{
    const Values& o = *m_options;
    const bool radians = o.units == kRadiansChoice;
    const char* text = nullptr;
    switch (directionsVariant) {
    case ThetaAndX:
        text = radians ? "Solve each equation using radians.  For equations that use [theta], restrict your answers "
                         "to \\[[0], [2pi]).  For ones that use [x], provide all solutions."
                       : "Solve each equation using degrees.  For equations that use [theta], restrict your answers "
                         "to \\[0\u00b0, 360\u00b0).  For ones that use [x], provide all solutions.";
        break;
    case ThetaOnly:
        text = radians ? "Solve each equation for [0 <= theta < 2*pi]." : "Solve each equation for [0 <= theta < 360].";
        break;
    default:
        text = radians ? "Find all solutions to each equation in radians."
                       : "Find all solutions to each equation in degrees.";
        break;
    }
    setStandardDirections(mteq::tr(text));
    CString description = mteq::tr("Harder Trig Equations");
    const int enabled = o.enabledFamilyCount();
    if (enabled == kFamilyCount) {
        description += mteq::tr(" - All Types");
    } else if (enabled == 1) {
        for (int f = 1; f <= kFamilyCount; ++f) {
            if (o.familyEnabled(f))
                description += mteq::tr(mteq::kFamilySuffixes[f - 1]);
        }
    }
    setDescription(description);
}

void MMoreTrigEquationsGenerator::buildQuestion(bool keep)
{
    const Values& o = *m_options;
    rebuilding = keep;
    angleUnit = o.units == kRadiansChoice ? kRadians : kDegrees;
    // A rebuild keeps the family; one out of range (never built) is drawn.
    if (!keep || family < DoubleAngle || family > SumToProductThenFactor) {
        // No family enabled draws double angles, as the panel would check.
        family = 1 + randomEnabledOf4(o.useDoubleAngle, o.useHalfAngle, o.useSumToProduct,
                                      o.useSumToProductThenFactor);
        directionsVariant = directionsVariantOf(o);
    }
    switch (family) {
    case DoubleAngle:
        buildDoubleAngleEquation();
        break;
    case HalfAngle:
        buildHalfAngleEquation();
        break;
    case SumToProduct:
        buildSumToProductEquation();
        break;
    default:
        buildSumToProductFactorEquation();
        break;
    }
    if (m_restartRequested)
        return;
    applyAngleUnit();
    const bool oneTurn = family <= HalfAngle;
    finishSolutionSet(oneTurn);
    m_answer = printedSolutions(solutions);
    if (keep) {
        // An answer of other families with the same angles is the right
        // answer written otherwise (one-turn lists are written one way only): it goes in as the answer itself, which
        // the question refuses as a repeated choice.
        if (!oneTurn && mteq::sameAngles(solutions, m_freshSolutions, turn()))
            m_answer = printedSolutions(m_freshSolutions);
        return;
    }
    m_freshSolutions = solutions;
    m_prompt = MMathList(MMathObject(equation));
    m_params[4] = solutions.hash();
    m_params[5] = family;

    if (oneTurn) {
        const bool mayBeEmpty = percentChance(mteq::kEmptyAlteredPercent);
        addAlteredSolutionChoice(mayBeEmpty);
        addAlteredSolutionChoice(mayBeEmpty);
    } else {
        addGeneralSolutionCandidate();
        addGeneralSolutionCandidate();
    }

    if (o.m_questionType != 0 || (m_question && m_question->workShape())) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

double MMoreTrigEquationsGenerator::turn() const
{
    return angleUnit == kDegrees ? 360.0 : kTurnInRadians;
}

void MMoreTrigEquationsGenerator::addGeneralSolutionCandidate()
{
    const MExpression n("n");
    for (int draw = 0; draw < kMaxAlteredDraws; ++draw) {
        MSolutionSet altered = solutions;
        altered.randomlyRemove(50);
        if (percentChance(30)) {
            do {
                const MExpression angle(int(randomSpecialAngle(false)));
                MExpression value = angle + MExpression(percentChance(50) ? 360 : 180) * n;
                if (angleUnit == kRadians)
                    value = degreesExpressionToRadians(value);
                MSolutionSet added;
                added.addSolution(value, 1);
                added.shiftScale(MExpression(randomIntInRange(2, 7, false)), MExpression(0));
                added.applyOperation(MExpression::CommandDivideOut);
                if (angleUnit == kDegrees)
                    added.toMixedNumbers();
                added.orderTermsByDegree(mteq::kDegreeOrder);
                added.variableTermsLast(mteq::kParameterLetter);
                altered.unite(added);
                altered.removeRedundant();
            } while (percentChance(30));
        }
        if (altered.equals(solutions) || altered.count() == 0 || mteq::sameAngles(altered, solutions, turn()))
            continue;
        altered.sort();
        offerSolutionSet(altered);
        return;
    }
}
