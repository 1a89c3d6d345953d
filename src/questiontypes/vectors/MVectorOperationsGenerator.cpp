/*
 * Builds questions on plane vectors, from the random numbers to the prompt, the answer and the
 * texts of the set. A build fixes the given form and the operation, draws both vectors, then lets
 * the prompt builder make the operation's own draws and store the resultant. The answer builder
 * and the duplicate check read that stored resultant, so the prompt has to come first. A build
 * that keeps its parameters redraws the numbers for the same form, operation and names, which is
 * how a wrong answer arises. A build that can't be used sets the restart flag and returns before
 * it records what it shows.
 */
#include "questiontypes/vectors/MVectorOperationsGenerator.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/vectors/VectorServices.h"

#include <QCoreApplication>

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MVectorOperationsGenerator, CObject, 1)

namespace vectoroperations {

using Set = MVectorOperationsGenerator;
using Fields = MVectorOperationsOptionFields;

// The translation context for the texts looked up through tr below; the stored translations are
// found under this exact name.
const char* const kContext = "MVectorOperationsGenerator";
// Components drawn as integers, points in the window, magnitudes.
constexpr int kMaxIntegerComponent = 12;
// Bounds each coordinate of both ends, so a component of a vector given by points can reach 20
// either way, as from -10 to 10.
constexpr int kMaxPointCoordinate = 10;
constexpr int kMinMagnitude = 2;
constexpr int kMaxMagnitude = 25;
// Whole-degree directions of vectors given by magnitude and direction.
constexpr int kMinDegrees = 10;
// Both bounds lie within one turn, so a drawn direction needs no normalizing before its cosine and
// sine are taken.
constexpr int kMaxDegrees = 350;
constexpr int kMaxScalar = 10;
// Right-triangle legs of component vectors: the bound and the percentage
// of Pythagorean triples.
constexpr int kMaxLeg = 50;
constexpr int kTriplePercent = 65;
// The rounding of answers of vectors given by magnitude and direction, of
// exact magnitudes and of the values compared between choices.
constexpr int kHundredths = 100;
constexpr int kThousandths = 1000;
// Keeps six decimals of a value that is compared but not printed rounded.
constexpr double kCompareScale = 1e6;
// The blanks that put the second pair of points under the first.
const char* const kSecondPointsIndent = "             ";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Takes its expression by value, so the caller's own one keeps its form while the copy is
// simplified.
MExpression simplified(MExpression expression, int command)
{
    expression.simplify(command);
    return expression;
}

MExpression minusOne()
{
    return MExpression(-1);
}

// An expression that can't be evaluated gives NaN, not 0, so it can't pass for a real zero. NaN
// also equals nothing, itself included.
double valueOf(const MExpression& expression)
{
    double value = 0.0;
    return expression.evaluate(&value) ? value : std::nan("");
}

MVector numericOf(const MExpVector2D& vector)
{
    bool numeric = false;
    return vector.toVector(numeric);
}

// Compares with a tolerance because components that come from roots, cosines or sines may miss
// zero by rounding noise.
bool isZero(const MExpVector2D& vector)
{
    const MVector value = numericOf(vector);
    return nearlyEqual(value.x, 0.0) && nearlyEqual(value.y, 0.0);
}

// The vector variable named by the letters' texts, in order.
MExpression vectorNamed(const MExpression& first, const MExpression& second)
{
    // Each letter gets its own buffer: the first text fills name and the second is appended to it,
    // so A and B name the vector AB.
    CString name;
    CString more;
    first.toText(name);
    name += second.toText(more);
    return MExpression::vectorVariable(name);
}

MExpression vectorLetter(const char* pool)
{
    const char name[2] = {randomVariableLetter(pool), '\0'};
    return MExpression::vectorVariable(CString(name));
}

// A vector written in the set's notation: angle brackets or a i + b j.
MExpression written(const MExpVector2D& vector, int format)
{
    // Any format other than the linear combination falls through to angle brackets.
    if (format == Fields::LinearCombinationForm)
        return vector.unitVectorForm();
    return MExpression(vector);
}

double onCompareGrid(double value)
{
    // Equal values reached by different arithmetic can differ in their last bits; on the grid they
    // become the same double. For example, 0.1 + 0.2 and 0.3 both end as 0.3, so a plain == can
    // compare them.
    return std::round(value * kCompareScale) / kCompareScale;
}

} // namespace vectoroperations

namespace vops = vectoroperations;

MVectorOperationsGenerator::MVectorOperationsGenerator()
{
    m_typeCode = kTypeCode;
    // Wrong answers come from further runs of buildQuestion with its parameters kept, which is why
    // that method remembers what each run shows.
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MVectorOperationsGenerator::~MVectorOperationsGenerator() = default;

// --- Draws -----------------------------------------------------------------------------------

bool MVectorOperationsGenerator::randomVector(int form, MExpVector2D& vector, bool integersOnly, bool nonZero)
{
    // A rejected vector uses up one draw. Points and components can be rejected; the magnitude
    // form returns on its first pass, since a magnitude of at least 2 can't give the zero vector.
    for (int draw = 0; draw < kMaxVectorDraws; ++draw) {
        if (form == ByPoints) {
            const int x1 = randomIntInRange(-vops::kMaxPointCoordinate, vops::kMaxPointCoordinate, false);
            const int y1 = randomIntInRange(-vops::kMaxPointCoordinate, vops::kMaxPointCoordinate, false);
            const int x2 = randomIntInRange(-vops::kMaxPointCoordinate, vops::kMaxPointCoordinate, false);
            const int y2 = randomIntInRange(-vops::kMaxPointCoordinate, vops::kMaxPointCoordinate, false);
            // Coinciding ends would give the zero vector and no segment to name. Rejecting them
            // here means this form meets nonZero without testing it.
            if (x1 == x2 && y1 == y2)
                continue;
            // Components are head minus tail: from (1, 2) to (4, -2) gives (3, -4).
            vector = MExpVector2D(MExpression(x2 - x1), MExpression(y2 - y1));
            // The ends are kept with the vector because the prompt prints the two points, and they
            // can't be recovered from the components.
            vector.setTail(MPoint(x1, y1));
            vector.setHead(MPoint(x2, y2));
            return true;
        }
        // integersOnly and nonZero play no part in this form: its components are seldom whole, and
        // its answers are rounded instead.
        if (form == ByMagDir) {
            MExpression m;
            randomNumberExpression(m, vops::kMinMagnitude, vops::kMaxMagnitude, RandomInteger, true, 0, 0, 0);
            // About three draws in ten take a special angle whose cosine and sine stay
            // expressions. The two lists hold no multiple of 90, so directions along an axis can
            // come only from the whole-degree branch.
            if (percentChance(30)) {
                const int theta = percentChance(50) ? pickWeighted7(1, 1, 1, 1, 1, 1, 1, 30, 60, 120, 150, 210, 240, 330)
                                                    : pickWeighted5(1, 1, 1, 1, 1, 300, 45, 135, 225, 315);
                const MExpVector2D direction(MExpression::trigFunction(1, MExpression(theta)),
                                             MExpression::trigFunction(0, MExpression(theta)));
                vector = MExpVector2D(m, direction);
            } else {
                // Here the components are decimals: magnitude 5 at 200 degrees is stored as about
                // (-4.698, -1.710). The magnitude and angle shown later are worked out again from
                // these, not remembered.
                const double radians = degreesToRadians(double(randomIntInRange(vops::kMinDegrees, vops::kMaxDegrees, false)));
                vector = MExpVector2D(MExpression(std::cos(radians)), MExpression(std::sin(radians))).times(m);
            }
            return true;
        }
        // With integersOnly set the coin isn't tossed. Sums and combinations ask for it so that
        // adding two vectors never has to combine unlike roots.
        if (integersOnly || percentChance(50)) {
            const int y = randomIntInRange(-vops::kMaxIntegerComponent, vops::kMaxIntegerComponent, false);
            const int x = randomIntInRange(-vops::kMaxIntegerComponent, vops::kMaxIntegerComponent, false);
            vector = MExpVector2D(MExpression(x), MExpression(y));
        } else {
            MExpression a;
            MExpression b;
            MExpression hypotenuse;
            // A Pythagorean triple gives the vector a whole magnitude, as legs 3 and 4 give 5. The
            // hypotenuse itself is dropped, because the vector computes its magnitude from its
            // components.
            randomRightTriangleSides(a, b, hypotenuse, vops::kMaxLeg, vops::kTriplePercent);
            // The signs pick the quadrant: legs 3 and 4 become (3, 4), (-3, 4), (-3, -4) or (3,
            // -4).
            switch (randomIntInRange(1, 4, false)) {
            case 1: vector = MExpVector2D(a, b); break;
            case 2: vector = MExpVector2D(vops::minusOne() * a, b); break;
            case 3: vector = MExpVector2D(vops::minusOne() * a, vops::minusOne() * b); break;
            default: vector = MExpVector2D(a, vops::minusOne() * b); break;
            }
        }
        // A negated leg is written as the signed number it is.
        vector.applyOperation(MExpression::CommandSimplify);
        // The unit vector of the zero vector does not exist.
        if (nonZero && vops::isZero(vector))
            continue;
        return true;
    }
    // Every draw was rejected. The vector may still hold the last rejected value, so the caller
    // must not use it.
    return false;
}

MExpression MVectorOperationsGenerator::randomScalar(bool allowRoots, bool plainInteger) const
{
    // A quarter of the scalars are roots, split evenly between the roots of 2 and 3. They return
    // at once, as the test for 1 and -1 below concerns integers.
    if (allowRoots && percentChance(25))
        return MExpression::sqrt(MExpression(percentChance(50) ? 2 : 3));
    MExpression k;
    randomNumberExpression(k, -vops::kMaxScalar, vops::kMaxScalar, RandomInteger, true, 0, 0, 0);
    // Multiplying by 1 or -1 is no scaling; the range holds 16 other
    // integers, so the loop ends after a few draws but is bounded all the
    // same.
    for (int draw = 0; !plainInteger && draw < kMaxVectorDraws && (k.equalsInteger(1) || k.equalsInteger(-1)); ++draw)
        randomNumberExpression(k, -vops::kMaxScalar, vops::kMaxScalar, RandomInteger, true, 0, 0, 0);
    // Reached with 1 or -1 only when the bounded loop ran out; the fixed 2 keeps the promise that
    // the scalar changes the length.
    if (!plainInteger && (k.equalsInteger(1) || k.equalsInteger(-1)))
        k = MExpression(2);
    return k;
}

MExpVector2D MVectorOperationsGenerator::randomLinearCombination(const MExpVector2D& u, const MExpVector2D& v,
                                                                 MExpression& k1, MExpression& k2) const
{
    // The scalars go back through the references because the prompt prints them. Unlike
    // randomScalar, this accepts 1 and -1, since the combination still adds two vectors.
    randomNumberExpression(k1, -vops::kMaxScalar, vops::kMaxScalar, RandomInteger, true, 0, 0, 0);
    randomNumberExpression(k2, -vops::kMaxScalar, vops::kMaxScalar, RandomInteger, true, 0, 0, 0);
    // With u = (1, 2), v = (3, -1), k1 = 2 and k2 = -3 this gives (2 - 9, 4 + 3) = (-7, 7).
    return u.times(k1).plus(v.times(k2));
}

// --- Prompt and answer -----------------------------------------------------------------------

MMathList MVectorOperationsGenerator::buildPrompt(const Fields& o)
{
    const bool two = m_nOperation == AddSubtract || m_nOperation == LinearCombination;
    MMathList prompt;
    switch (m_nGivenForm) {
    case ByPoints: {
        const auto pointsLine = [&prompt](int line, const MExpression& initial, const MExpression& terminal,
                                          const MExpVector2D& vector) {
            prompt.appendItemToLine(line, MMathObject(initial));
            prompt.appendItemToLine(line, MMathObject(" = "));
            // The ends were drawn as integers, so the casts lose nothing and the points print
            // without decimals.
            prompt.appendItemToLine(line, MMathObject(MOrderedPair(MExpression(int(vector.tail().x)),
                                                                   MExpression(int(vector.tail().y)))));
            prompt.appendItemToLine(line, MMathObject("  "));
            prompt.appendItemToLine(line, MMathObject(terminal));
            prompt.appendItemToLine(line, MMathObject(" = "));
            prompt.appendItemToLine(line, MMathObject(MOrderedPair(MExpression(int(vector.head().x)),
                                                                   MExpression(int(vector.head().y)))));
        };
        prompt.appendItemToLine(0, MMathObject("Given:  "));
        pointsLine(0, m_expInitialU, m_expTerminalU, m_vecU);
        if (two) {
            prompt.appendItemToLine(1, MMathObject(vops::kSecondPointsIndent));
            pointsLine(1, m_expInitialV, m_expTerminalV, m_vecV);
        }
        break;
    }
    case ByMagDir: {
        const auto magDir = [&prompt](const MExpression& name, const MExpVector2D& vector) {
            // The magnitude is a whole number; its value through the cosine
            // and sine carries rounding noise, which the text leaves out.
            const double m = roundToFraction(vops::valueOf(vops::simplified(vector.magnitude(),
                                                                            MExpression::CommandSimplify)),
                                             vops::kThousandths);
            prompt.appendItemToLine(0, MMathObject(MEquation(MExpression::norm(name), MExpression(m))));
            prompt.appendItemToLine(0, MMathObject(", "));
            prompt.appendToLine(0, vector.directionAngle());
        };
        magDir(m_expNameU, m_vecU);
        if (two) {
            prompt.appendItemToLine(0, MMathObject("  "));
            magDir(m_expNameV, m_vecV);
        }
        break;
    }
    default:
        prompt.appendItemToLine(0, MMathObject(MEquation(m_expNameU, vops::written(m_vecU, o.m_nVectorFormat))));
        if (two)
            prompt.appendItemToLine(1, MMathObject(MEquation(m_expNameV, vops::written(m_vecV, o.m_nVectorFormat))));
        break;
    }

    const MExpression& u = m_expNameU;
    const MExpression& v = m_expNameV;
    switch (m_nOperation) {
    case ScalarMultiple:
        // The scalar is stored before it is used, so the product printed and the resultant
        // computed share one draw.
        m_scalar = randomScalar(true, false);
        prompt.appendItemToLine(2, MMathObject("Find: "));
        prompt.appendItemToLine(2, MMathObject(m_scalar * u));
        m_vecResult = m_vecU.times(m_scalar);
        break;
    case AddSubtract: {
        // Forms 1 and 2 start from u, 3 and 4 from -u; even forms add v and odd ones subtract it.
        // With u = (3, 1) and v = (2, 5), form 1 gives (1, -4) and form 4 gives (-1, 4).
        m_nSignForm = randomIntInRange(1, 4, false);
        const MExpression first = m_nSignForm <= 2 ? u : vops::minusOne() * u;
        const bool plus = m_nSignForm % 2 == 0;
        prompt.appendItemToLine(2, MMathObject("Find: "));
        prompt.appendItemToLine(2, MMathObject(plus ? first + v : first - v));
        // Repeats on the numbers the choice made above on the names. Both must use the same tests,
        // or the answer would belong to another expression than the one printed.
        const MExpVector2D start = m_nSignForm <= 2 ? m_vecU : m_vecU.times(vops::minusOne());
        m_vecResult = plus ? start.plus(m_vecV) : start.minus(m_vecV);
        break;
    }
    case LinearCombination:
        // Must run before the line is written, because it fills in the two scalars that the line
        // prints.
        m_vecResult = randomLinearCombination(m_vecU, m_vecV, m_k1, m_k2);
        prompt.appendItemToLine(2, MMathObject("Find: "));
        prompt.appendItemToLine(2, MMathObject(m_k1 * u + m_k2 * v));
        break;
    case UnitVector: {
        // The coin is kept in a member and read twice below, once for the wording and once for the
        // vector, so the two agree.
        m_bOppositeUnit = percentChance(50);
        prompt.appendItemToLine(2, MMathObject(CString(vops::tr("Unit vector in the "))));
        if (m_bOppositeUnit)
            prompt.appendItemToLine(2, MMathObject(CString(vops::tr("opposite "))));
        prompt.appendItemToLine(2, MMathObject(CString(vops::tr("direction of "))));
        prompt.appendItemToLine(2, MMathObject(u));
        // Component indexes start at 1. For u = (3, 4) the opposite case turns to (-3, -4) first
        // and ends as (-3/5, -4/5). The division by the length relies on buildQuestion having
        // asked for a nonzero u.
        const MExpVector2D along = m_bOppositeUnit ? MExpVector2D(vops::minusOne() * *m_vecU.component(1),
                                                                  vops::minusOne() * *m_vecU.component(2))
                                                   : m_vecU;
        m_vecResult = along.unitVector();
        break;
    }
    default:
        prompt.appendItemToLine(2, MMathObject(CString(vops::tr("Find the vector opposite "))));
        prompt.appendItemToLine(2, MMathObject(u));
        m_vecResult = MExpVector2D(vops::minusOne() * *m_vecU.component(1), vops::minusOne() * *m_vecU.component(2));
        break;
    }
    return prompt;
}

// Gives up to two lines, the vector and then its magnitude and angle, and changes no state. The
// list is empty when no part applies, which buildQuestion tests for.
MMathList MVectorOperationsGenerator::buildAnswer(const Fields& o) const
{
    MMathList answer;
    if (o.m_bWriteVector) {
        MExpression r;
        if (m_nGivenForm == ByMagDir) {
            // Components from a magnitude and a direction are mostly endless decimals, so they are
            // evaluated and cut to hundredths: -4.698 is written as -4.7.
            const auto rounded = [](const MExpression& component) {
                return MExpression(roundToFraction(
                    vops::valueOf(vops::simplified(component, MExpression::CommandDivideOut)), vops::kHundredths));
            };
            vectorservices::makeVectorExpression(r, rounded(*m_vecResult.component(1)),
                                                 rounded(*m_vecResult.component(2)));
        } else {
            r = MExpression(m_vecResult);
        }
        // The change to i and j is made on the finished expression, so rounded and exact
        // components take the same path.
        if (o.m_nVectorFormat == LinearCombinationForm)
            r.toUnitVectorForm(true);
        r.simplify(MExpression::CommandDivideOut);
        answer.appendLine(MMathList(MMathObject(r)));
    }
    // For a unit vector along a given magnitude and direction this line would only repeat the
    // given angle or the one opposite, so it is left out.
    if (o.m_bFindMagDir && !(m_nGivenForm == ByMagDir && m_nOperation == UnitVector)) {
        MMathList line;
        // The magnitude of a unit vector is 1 by definition, so its line holds the angle alone.
        if (m_nOperation != UnitVector) {
            const MExpression m = vops::simplified(m_vecResult.magnitude(), MExpression::CommandDivideOut);
            if (m_nGivenForm == ByMagDir)
                line.append(MMathObject(MExpression(roundToFraction(vops::valueOf(m), vops::kHundredths))));
            else
                line.appendList(roundedValueMathList(m, vops::kThousandths, false));
            line.append(MMathObject("; "));
        }
        line.appendList(m_vecResult.directionAngle());
        answer.appendLine(line);
    }
    return answer;
}

MVectorOperationsGenerator::ShownValues MVectorOperationsGenerator::shownValues(const Fields& o) const
{
    // Starts with four zeros. Parts that the options leave out stay equal between builds and can't
    // make two answers look different.
    ShownValues shown{};
    const MVector value = vops::numericOf(m_vecResult);
    const bool byMagDir = m_nGivenForm == ByMagDir;
    if (o.m_bWriteVector) {
        // The rounding follows buildAnswer: hundredths where it prints hundredths, the fine grid
        // where it prints exact values. If one changes, the other must too, or answers that read
        // alike would pass as different.
        shown[0] = byMagDir ? roundToFraction(value.x, vops::kHundredths) : vops::onCompareGrid(value.x);
        shown[1] = byMagDir ? roundToFraction(value.y, vops::kHundredths) : vops::onCompareGrid(value.y);
    }
    // The same conditions as in buildAnswer. For a resultant of (3, 4) with both parts on, the
    // four values are 3, 4, 5 and 53.13.
    if (o.m_bFindMagDir && !(byMagDir && m_nOperation == UnitVector)) {
        if (m_nOperation != UnitVector)
            shown[2] = roundToFraction(value.length(), byMagDir ? vops::kHundredths : vops::kThousandths);
        // Rounding comes before normalizing, so that an angle such as 359.996, which rounds up to
        // a full turn, is still normalized afterwards.
        shown[3] = normalizeDegrees(roundToFraction(value.angle(), vops::kHundredths));
    }
    return shown;
}

void MVectorOperationsGenerator::buildQuestion(bool keepParameters)
{
    const Fields& o = *m_options;
    // Only a new question picks form, operation and names. A rebuild must keep them, or the wrong
    // answers would belong to another kind of problem.
    if (!keepParameters) {
        // The position of the chosen flag is used directly as the enum value, here and for the
        // operation. The arguments must therefore stay in the order of GivenForm and Operation.
        m_nGivenForm = randomEnabledOf3(o.m_bGiveComp, o.m_bGivePoints, o.m_bGiveMagDir);
        m_nOperation = randomEnabledOf5(o.m_bOppVector, o.m_bScalar, o.m_bAddSubtract, o.m_bLinearCombination,
                                        o.m_bUnitVector);
        if (m_nGivenForm == ByPoints) {
            randomVariableQuad(m_expInitialU, m_expTerminalU, m_expInitialV, m_expTerminalV, "ABCDPQRSTXYZ");
            // The segment's name is made from its end letters, so these have to be drawn first.
            m_expNameU = vops::vectorNamed(m_expInitialU, m_expTerminalU);
            m_expNameV = vops::vectorNamed(m_expInitialV, m_expTerminalV);
        } else {
            // The two pools share no letter, so u and v can't receive the same name.
            m_expNameU = vops::vectorLetter("uuuufffa");
            m_expNameV = vops::vectorLetter("vvvvgggb");
        }
    }
    const bool integersOnly = m_nOperation == AddSubtract || m_nOperation == LinearCombination;
    // Only u must be nonzero, and only for a unit vector, as it is the one divided by its length.
    // The second vector may be zero.
    if (!randomVector(m_nGivenForm, m_vecU, integersOnly, m_nOperation == UnitVector)
        || !randomVector(m_nGivenForm, m_vecV, integersOnly, false)) {
        m_restartRequested = true;
        return;
    }
    // Fills in m_vecResult and the operation's draws, all of which the calls after it read.
    m_prompt = buildPrompt(o);
    m_answer = buildAnswer(o);
    // A record the rule was kept from (set on the fields directly) can ask
    // for nothing; and the zero vector has no direction angle to give.
    if (m_answer.isEmpty() || (o.m_bFindMagDir && vops::isZero(m_vecResult))) {
        m_restartRequested = true;
        return;
    }
    // Wrong answers are rebuilt problems: one that shows what the answer or
    // an earlier wrong answer shows, written otherwise, is drawn again.
    const ShownValues shown = shownValues(o);
    // A new question empties the list of earlier entries and starts it with the right answer, so
    // every rebuild is compared with that one too.
    if (!keepParameters) {
        m_shownValues.assign(1, shown);
    } else {
        for (const ShownValues& earlier : m_shownValues) {
            // Exact comparison of doubles works here because shownValues has already rounded them.
            // If the answer is (3, 4) and a redraw of other vectors also gives (3, 4), the redraw
            // is refused.
            if (earlier == shown) {
                m_restartRequested = true;
                return;
            }
        }
        // Recorded only after the comparison, so a refused rebuild leaves no entry behind.
        m_shownValues.push_back(shown);
    }

    MExtent promptExtent;
    // Measuring runs on temporary copies, so the stored prompt and answer stay as they were built.
    MMathList(m_prompt).measure(promptExtent);
    MExtent answerExtent;
    MMathList(m_answer).measure(answerExtent);
    m_answerSpace = promptExtent.height() + answerExtent.height();

    // These values identify the question within the set. The resultant stands in for the scalars
    // and signs, which have no place of their own.
    m_params[0] = int(m_vecU.hash());
    m_params[1] = int(m_vecResult.hash());
    // The second vector is drawn for every operation but shown only by a
    // sum, a difference or a combination: two questions that differ in an
    // unshown vector alone look the same, and the set takes one of them.
    m_params[2] = (m_nOperation == AddSubtract || m_nOperation == LinearCombination) ? int(m_vecV.hash()) : 0;
    // Keeps two operations apart when they happen to share the first vector and the resultant.
    m_params[3] = m_nOperation;
}

// --- Texts -----------------------------------------------------------------------------------

QString MVectorOperationsGenerator::directionsFor(const Fields& o)
{
    // Tested first because the vector format has no bearing when the vector itself isn't asked
    // for.
    if (!o.m_bWriteVector)
        return vops::tr("Find the magnitude and direction angle of the resultant vector.");
    // The sentence is put together from two pieces, so the second one brings its own comma or just
    // the full stop.
    if (o.m_nVectorFormat == LinearCombinationForm)
        return vops::tr("Express the resultant vector as a linear combination of unit vectors i and j")
             + (o.m_bFindMagDir ? vops::tr(", and find the magnitude and direction angle.") : QStringLiteral("."));
    if (o.m_bFindMagDir)
        return vops::tr("Find the component form, magnitude, and direction angle of the resultant vector.");
    return vops::tr("Find the component form of the resultant vector.");
}

QString MVectorOperationsGenerator::descriptionFor(const Fields& o)
{
    QString description = vops::tr("Vector Operations:");
    const std::pair<bool, const char*> parts[] = {
        {o.m_bOppVector, "Opposite Vector"}, {o.m_bScalar, "Scaling"},           {o.m_bAddSubtract, "Addition"},
        {o.m_bLinearCombination, "Linear Combination"}, {o.m_bUnitVector, "Unit Vector"},
    };
    for (const auto& [on, text] : parts) {
        if (!on)
            continue;
        // The heading's colon marks the first entry: it gets a space and later ones a comma, as in
        // "Vector Operations: Scaling, Addition". No entry's text may therefore end in a colon.
        description += description.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(", ");
        description += vops::tr(text);
    }
    // All five run past what a set's description holds: cut at a word.
    return setdescriptions::fitted(description);
}

QString MVectorOperationsGenerator::labelText()
{
    return vops::tr("Complete the indicated operation:");
}

void MVectorOperationsGenerator::setDefaultDirections()
{
    // Reads the live options, so calling this after a change of the controls brings the directions
    // and the description into line with them.
    const Fields& o = *m_options;
    setStandardDirections(CString(directionsFor(o)));
    setDescription(CString(descriptionFor(o)));
    // The set may have no question object yet; the label is then left for a later call.
    if (m_question)
        m_question->setQuestionText(CString(labelText()));
}
