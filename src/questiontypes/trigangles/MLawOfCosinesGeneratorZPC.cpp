/*
 * Builds law of cosines questions in which a triangle is given by two sides and the angle between
 * them, or by three sides. generateQuestion retries buildQuestion, which calls buildProblem for
 * the draw, the prompt and the right answer, then fills the wrong choices. The parts share state
 * in members: m_side[i] runs from vertex i to vertex i+1, so the side opposite vertex k is
 * m_side[(k+1)%3], and m_angle[i] lies at vertex i. Measures are redrawn until their rounded
 * tenths agree with each other. wrongChoiceList overwrites the measures, so buildQuestion saves
 * them first and restores them at the end.
 */
#include "questiontypes/trigangles/MLawOfCosinesGeneratorZPC.h"

#include "core/GeometryHelpers.h"
#include "core/GeometryNotation.h"
#include "core/NearbyValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/ValueMathLists.h"
#include "geometry/MLabel.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MTriangle.h"
#include "math/display/MFancyText.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "questiontypes/trigangles/TriangleSideLengths.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MLawOfCosinesGeneratorZPC, CObject, 1)

namespace lawofcosines {

using Fields = MLawOfCosinesOptionFields;

constexpr double kStraightAngle = 180.0;
constexpr double kRightAngle = 90.0;
constexpr int kTenths = 10;
// Draws with one decimal place this often when any values may come.
constexpr int kDecimalScale = 10;
// Applies after kAnyValuesPercent has let any values in, so without the whole-number option a
// triangle is drawn in tenths in about 0.65 * 0.30 = 19.5 percent of questions.
constexpr int kDecimalScalePercent = 30;
// Questions that may come out in any values (not whole numbers only).
constexpr int kAnyValuesPercent = 65;
// Used when the given form is EitherGiven; a fixed form skips this chance.
constexpr int kSideAngleSidePercent = 50;
// The chance applies to three-side questions in text format with special cases on; buildProblem
// tests those conditions before drawing it.
constexpr int kNoTrianglePercent = 10;
// Drawn for each wrong choice offered, not once for each question.
constexpr int kNoTriangleChoicePercent = 8;
// The longest of three lengths that form no triangle exceeds the sum of
// the others by 2 to 6 (or tenths of that).
constexpr int kNoTriangleLeastExcess = 2;
constexpr int kNoTriangleMostExcess = 6;
// The laws of sines and cosines, worked from rounded values, may disagree
// by this much on an angle.
constexpr double kLargestSpread = 0.2;
// Two angles of a triangle lie further apart than this.
constexpr double kClosestAngles = 1.0;
// A stated measure lies further than this (in tenths) from a half tenth,
// so that rounding it cannot go either way.
constexpr double kTieMargin = 1e-6;
// Tenths have no exact binary form, so sums and limits built from them are compared with this
// slack instead of for equality.
constexpr double kSumTolerance = 1e-9;
constexpr double kIntegerFactor = 400.0;

// Wrong values: spread about the true one, keeping its rank.
constexpr double kNearbySpacing = 1.0;
constexpr double kNearbyBand = 0.2;
// The lower bound for the least angle. Sides use 0 instead, and kNearbyUpper caps the greatest
// value of either sort.
constexpr double kNearbyLower = 10.0;
constexpr double kNearbyUpper = 500.0;
constexpr int kNearbyMinCount = 4;
constexpr int kWrongAnglePercent = 50;
constexpr int kWrongSidePercent = 30;

// The figure: scaled to this width, then shrunk to fit these bounds
// (twips); labels of this size and these gaps.
constexpr double kFigureWidth = 4000.0;
constexpr double kFigureMaxArea = 1500000.0;
constexpr double kFigureMaxHeight = 1728.0;
constexpr double kFigureMaxWidth = 1728.0;
constexpr int kVertexLetterPoints = 9;
constexpr double kVertexLetterGap = 30.0;
constexpr double kSideLabelGap = 40.0;
constexpr double kAngleLabelGap = 40.0;
constexpr int kLabelAlignment = MLabel::AlignCentred;
constexpr int kAnswerRed = 255;
constexpr int kMirrorPercent = 20;
constexpr int kPromptLetterPoints = 12;

// Serves both as the right answer of a question without a triangle and as a wrong choice for one
// that has a triangle.
const char* const kNoTriangleText = "No triangle formed";
const char* const kWorkShapeName = "Work Shape";
const char* const kFind = "Find ";
const char* const kIn = "In ";
const char* const kAnswerSeparator = ", ";

// The texts for one complexity. The rows of kComplexityTexts stand in the order of the complexity
// numbers, because setQuestionTexts indexes the table with m_nComplexity.
struct ComplexityTexts
{
    const char* label;
    const char* directions;
    const char* description;
};
constexpr std::array<ComplexityTexts, Fields::kComplexityCount> kComplexityTexts = {{
    {"Find the side indicated: ", "Find each measurement indicated.  Round your answers to the nearest tenth.",
     "Law of Cosines - Finding a Missing Side"},
    {"Find the angle indicated: ", "Find each measurement indicated.  Round your answers to the nearest tenth.",
     "Law of Cosines - Finding a Missing Angle"},
    {"Solve the triangle: ", "Solve each triangle.  Round your answers to the nearest tenth.",
     "Law of Cosines - Finding All Missing Parts"},
}};

// Halves round away from zero: 7.25 gives 72.5, then 73, then 7.3. Applied to sums and differences
// of tenths, it also removes their binary residue.
double toTenths(double value)
{
    return std::round(value * kTenths) / kTenths;
}

// Whether the value rounds to one tenth without doubt.
bool roundsClearly(double value)
{
    // The fraction of the scaled value is compared with one half: 12.34 scales to 123.4 and is
    // clear, while 12.35 scales to 123.5 and is not.
    const double scaled = value * kTenths;
    return std::fabs(std::fabs(scaled - std::floor(scaled)) - 0.5) > kTieMargin;
}

// Takes a value already rounded to tenths, so an exact 7.04 has become 7.0 by then and counts as
// whole.
bool isWhole(double tenths)
{
    return isNearInteger(tenths, kIntegerFactor);
}

double acosDegrees(double x)
{
    // Rounding error can push a cosine just past 1 or -1, where acos would return NaN, so the
    // ratio is clamped first. A ratio that is itself NaN passes through, which is why the solvers
    // still test the result.
    return std::acos(std::clamp(x, -1.0, 1.0)) * kStraightAngle / M_PI;
}

double cosDegrees(double degrees)
{
    return std::cos(degrees * M_PI / kStraightAngle);
}

MMathObject textItem(const CString& text)
{
    return MMathObject(text);
}

MMathObject textItem(const char* text)
{
    return MMathObject(CString(text));
}

// The angles' order, least first; k's place in it.
int rankOf(const std::array<double, 3>& values, int k)
{
    std::array<int, 3> order = {0, 1, 2};
    // The stable sort keeps equal values in index order, so each index gets a rank of its own even
    // on ties. For {60, 38.2, 81.8} the order is 1, 0, 2, so index 0 has rank 1.
    std::stable_sort(order.begin(), order.end(),
                     [&values](int i, int j) { return values[size_t(i)] < values[size_t(j)]; });
    return int(std::find(order.begin(), order.end(), k) - order.begin());
}

bool anglesLieClose(const std::array<double, 3>& angle)
{
    // Compares the pairs 0-1, 1-2 and 2-0. A difference of exactly kClosestAngles counts as close,
    // so angles of 60 and 61 are refused.
    for (size_t i = 0; i < 3; ++i) {
        if (std::fabs(angle[i] - angle[(i + 1) % 3]) <= kClosestAngles)
            return true;
    }
    return false;
}

std::array<int, 3> hundredths(double a, double b, double c)
{
    // Signature values are integers, and drawn measures carry at most one decimal place, so the
    // factor 100 loses nothing: 7.3 becomes 730.
    return {roundToInt(a * 100), roundToInt(b * 100), roundToInt(c * 100)};
}

std::array<int, 3> ascendingHundredths(const std::array<double, 3>& values)
{
    // Sorting makes the signature independent of which side got which length: 7, 5, 6 and 5, 6, 7
    // both give 500, 600, 700.
    std::array<int, 3> h = hundredths(values[0], values[1], values[2]);
    sort3Ints(h[0], h[1], h[2]);
    return h;
}

} // namespace lawofcosines

namespace loc = lawofcosines;

MLawOfCosinesGeneratorZPC::MLawOfCosinesGeneratorZPC()
{
    // setQuestionTexts replaces these two texts whenever a question is built.
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("The Law of Cosines"));
    pushOptions();
}

MLawOfCosinesGeneratorZPC::~MLawOfCosinesGeneratorZPC() = default;

// --- Options ---------------------------------------------------------------------------------

int MLawOfCosinesGeneratorZPC::maxSideLength() const
{
    return trianglesides::maxSideLength(m_options->m_nSizeOfNumbers);
}

// The stored choice counts only while givenIsFree() allows it; otherwise the form is
// side-angle-side. The result may still be EitherGiven, which buildProblem settles by chance.
int MLawOfCosinesGeneratorZPC::givenForm() const
{
    const OptionValues& o = *m_options;
    return o.givenIsFree() ? o.m_nGiven : SideAngleSide;
}

// --- Solving ---------------------------------------------------------------------------------

bool MLawOfCosinesGeneratorZPC::solveSideAngleSide(double b, double angleA, double c, Solution& solution)
{
    // With b = 5, A = 60 and c = 8 this is sqrt(25 + 64 - 40) = 7. The angles then come out as
    // 38.21 and 81.79, rounded to 38.2 and 81.8, and 60 + 38.2 + 81.8 is 180.
    const double a = std::sqrt(b * b + c * c - 2.0 * b * c * loc::cosDegrees(angleA));
    // Each angle by the law of cosines from the exact a, not one of them by
    // the angle sum: both then carry the same (tiny) error.
    const double angleB = loc::acosDegrees((a * a + c * c - b * b) / (2.0 * a * c));
    const double angleC = loc::acosDegrees((a * a + b * b - c * c) / (2.0 * a * b));
    if (!isFiniteNumber(a) || !isFiniteNumber(angleB) || !isFiniteNumber(angleC))
        return false;
    // A value on the edge of two tenths could be rounded either way by a student, so the triangle
    // is refused rather than given a disputable answer.
    if (!loc::roundsClearly(a) || !loc::roundsClearly(angleB) || !loc::roundsClearly(angleC))
        return false;
    solution.side = loc::toTenths(a);
    solution.angles = {loc::toTenths(angleB), loc::toTenths(angleC)};
    // The solution is filled before this last test, so a caller must ignore it when the result is
    // false.
    return std::fabs(angleA + solution.angles[0] + solution.angles[1] - loc::kStraightAngle) < loc::kSumTolerance;
}

// Returns in angles[k] the angle opposite sides[k], so the caller's order of sides decides the
// order of angles. The output is left untouched on failure. The sides must already satisfy the
// triangle inequality, since the clamp in acosDegrees would turn an impossible ratio into 0 or 180
// degrees.
bool MLawOfCosinesGeneratorZPC::solveSideSideSide(const std::array<double, 3>& sides, std::array<double, 3>& angles)
{
    double sum = 0.0;
    std::array<double, 3> rounded{};
    for (size_t k = 0; k < 3; ++k) {
        const double opposite = sides[k];
        const double s1 = sides[(k + 1) % 3];
        const double s2 = sides[(k + 2) % 3];
        const double angle = loc::acosDegrees((s1 * s1 + s2 * s2 - opposite * opposite) / (2.0 * s1 * s2));
        if (!isFiniteNumber(angle) || !loc::roundsClearly(angle))
            return false;
        rounded[k] = loc::toTenths(angle);
        sum += rounded[k];
    }
    // Three separately rounded angles need not add up. Sides 2, 3, 4 give 28.955, 46.567 and
    // 104.478, which round to 29.0, 46.6 and 104.5, a sum of 180.1, so that triangle is refused.
    if (std::fabs(sum - loc::kStraightAngle) >= loc::kSumTolerance)
        return false;
    angles = rounded;
    return true;
}

// --- Problems --------------------------------------------------------------------------------

double MLawOfCosinesGeneratorZPC::drawLength(int min, int max, int scale)
{
    // Draws a whole number in the scaled range and divides it back, for angles as well as sides:
    // at scale 10 a draw of 57 gives 5.7, at scale 1 the result is whole.
    return double(randomIntInRange(min * scale, max * scale, false)) / scale;
}

int MLawOfCosinesGeneratorZPC::drawScale() const
{
    return m_bAnyValues && percentChance(loc::kDecimalScalePercent) ? loc::kDecimalScale : 1;
}

bool MLawOfCosinesGeneratorZPC::drawSASTriangle()
{
    const int complexity = m_options->m_nComplexity;
    const int longest = maxSideLength();
    // Drawn once, before the loop, so that both sides and the angle of a triangle share one
    // precision, and so do all the retries.
    const int scale = drawScale();
    for (int draw = 0; draw < m_maxTriangleDraws; ++draw) {
        const double b = drawLength(kShortestSide, longest, scale);
        const double c = drawLength(kShortestSide, longest, scale);
        const double angleA = drawLength(kSmallestAngle, kLargestGivenAngle, scale);
        double estimatedB = 0.0;
        double estimatedA = 0.0;
        double estimatedC = 0.0;
        const double spread = solveTriangleSAS(b, angleA, c, &estimatedB, &estimatedA, &estimatedC, loc::kTenths);
        Solution solution;
        if (!solveSideAngleSide(b, angleA, c, solution))
            continue;
        const double angleB = solution.angles[0];
        const double angleC = solution.angles[1];
        // The spread test is written as a negated comparison so that a NaN spread is refused too.
        // The same form is used for three sides.
        if (angleB < kSmallestAngle || angleC < kSmallestAngle || !(spread <= loc::kLargestSpread + loc::kSumTolerance))
            continue;
        // At 90 degrees the cosine term vanishes and the law shrinks to the Pythagorean theorem,
        // so a question that asks for the side would not exercise it.
        if (complexity == FindSide && nearlyEqual(angleA, loc::kRightAngle, 4))
            continue;
        if (!m_bAnyValues && !(loc::isWhole(solution.side) && loc::isWhole(angleB) && loc::isWhole(angleC)))
            continue;
        // Stored as c, a, b to match vertices A, B, C: c joins A to B, a joins B to C, and b joins
        // C to A. The unknown index 1 below is therefore side a, opposite the given angle.
        m_side = {c, solution.side, b};
        m_angle = {angleA, angleB, angleC};
        m_nUnknown = complexity == FindAll ? -1 : 1;
        // Packs the unknown and the complexity into one code: unknown 1 with complexity 0 gives 1
        // + 11 * 10 = 111. For complexities 0 to 2 these codes stay below 200, while
        // drawSSSTriangle's offset of 21 puts its codes above 200, so the two kinds cannot
        // collide.
        m_kindCode = m_nUnknown + (complexity + 11) * 10;
        // Ordering the two given sides makes swapped givens the same question: b = 8, A = 60, c =
        // 5 and b = 5, A = 60, c = 8 both give 500, 6000, 800. The angle stays in the middle
        // because its role differs from that of the sides.
        const std::array<int, 3> h = loc::hundredths(std::min(b, c), angleA, std::max(b, c));
        m_signatureValues = h;
        return true;
    }
    return false;
}

bool MLawOfCosinesGeneratorZPC::drawSSSTriangle()
{
    const int complexity = m_options->m_nComplexity;
    const int longest = maxSideLength();
    const int scale = drawScale();
    for (int draw = 0; draw < m_maxTriangleDraws; ++draw) {
        const double c = drawLength(kShortestSide, longest, scale);
        const double a = drawLength(kShortestSide, longest, scale);
        const double b = drawLength(kShortestSide, longest, scale);
        // Refuses flat triangles as well as impossible ones; 2, 3, 5 fails because 5 < 2 + 3 is
        // false. It has to come before the solvers, which assume a real triangle.
        if (!(a < b + c && b < a + c && c < a + b))
            continue;
        double estimatedA = 0.0;
        double estimatedB = 0.0;
        double estimatedC = 0.0;
        // The helper names the sides after its own angles: c, a, b give A,
        // B, C here.
        const double spread = solveTriangleSSS(c, a, b, &estimatedA, &estimatedB, &estimatedC, loc::kTenths);
        std::array<double, 3> angle{};
        // Passed as a, b, c so that the angles return as A, B, C, the order m_angle needs. m_side
        // below is stored in the other order, c, a, b.
        if (!solveSideSideSide({a, b, c}, angle))
            continue;
        if (*std::min_element(angle.begin(), angle.end()) < kSmallestAngle
            || !(spread <= loc::kLargestSpread + loc::kSumTolerance))
            continue;
        if (!m_bAnyValues && !(loc::isWhole(angle[0]) && loc::isWhole(angle[1]) && loc::isWhole(angle[2])))
            continue;
        m_side = {c, a, b};
        m_angle = angle;
        // Any of the three angles may be asked when one angle is wanted; -1 means that no single
        // measure is singled out.
        m_nUnknown = complexity == FindAngle ? randomIntInRange(0, 2, false) : -1;
        m_kindCode = m_nUnknown + (complexity + 21) * 10;
        m_signatureValues = loc::ascendingHundredths(m_side);
        return true;
    }
    return false;
}

bool MLawOfCosinesGeneratorZPC::buildProblem(MMathList& prompt, MMathList& answer)
{
    const OptionValues& o = *m_options;
    if (!Fields::valuesAreValid(o.values()))
        return false;
    // Everything left by an earlier attempt is cleared first, above all the shapes, since a
    // leftover figure would be attached to a text question by buildQuestion.
    m_strUnit = CString();
    m_pWorkShape.reset();
    m_pAnswerShape.reset();
    m_side = {};
    m_angle = {};
    m_nKind = -1;
    m_nUnknown = -1;
    m_bNoTriangle = false;
    // Decided once for the whole question: it governs the precision of the draw, whether the
    // solvers' results must be whole, and the step of the wrong values.
    m_bAnyValues = o.m_bIntegersOnly ? 0 : (percentChance(loc::kAnyValuesPercent) ? 1 : 0);
    if (o.m_bIncludeUnits)
        m_strUnit = randomLengthUnit();
    if (o.m_bSimpleName) {
        // Four characters are copied so that the terminating zero comes along, since the arrays
        // are also read as strings. The pairing matters: "cab" puts c at index 0, the side from A
        // to B.
        std::copy_n("ABC", 4, m_szVertexLetters);
        std::copy_n("cab", 4, m_szSideLetters);
        randomlyRotateTriples(m_szVertexLetters, m_szSideLetters);
    } else {
        randomTriangleLetters(m_szSideLetters, m_szVertexLetters);
    }

    const int given = givenForm();
    m_nKind = given == SideAngleSide || (given == EitherGiven && percentChance(loc::kSideAngleSidePercent))
        ? SideAngleSide
        : SideSideSide;
    // Two sides and the angle between them always determine a triangle, and a figure cannot be
    // drawn from lengths that form none, so this case needs three sides and the text format.
    if (m_nKind == SideSideSide && o.m_nFormat == Text && o.m_bSpecialCases)
        m_bNoTriangle = percentChance(loc::kNoTrianglePercent);

    bool drawn = false;
    // The kind, letters and unit stay fixed; each round redraws the measures and rebuilds the
    // prompt, and with it the figure. A round is repeated when two angles lie too close or labels
    // overlap.
    for (int round = 0; round < m_maxProblemRounds && !drawn; ++round) {
        if (m_bNoTriangle) {
            const int scale = m_bAnyValues && percentChance(loc::kDecimalScalePercent) ? loc::kDecimalScale : 1;
            if (!drawSSSTriangle())
                return false;
            // The real triangle is kept because its sides are needed again once the prompt and
            // answer are made. m_angle stays that of the real triangle.
            m_savedSide = m_side;
            const int excess = randomIntInRange(loc::kNoTriangleLeastExcess * scale, loc::kNoTriangleMostExcess * scale,
                                                false);
            const int f = randomIntInRange(0, 2, false);
            // One side is replaced by the sum of the other two plus the excess: from 5, 6, 7 with
            // the last side chosen and an excess of 3 it becomes 5 + 6 + 3 = 14. At scale 10 the
            // excess is drawn from 20 to 60 and divided back to 2.0 to 6.0.
            m_side[size_t(f)] =
                loc::toTenths(m_side[size_t((f + 1) % 3)] + m_side[size_t((f + 2) % 3)] + double(excess) / scale);
            m_kindCode = kNoTriangleKind;
            m_signatureValues = loc::ascendingHundredths(m_side);
        } else if (m_nKind == SideAngleSide ? !drawSASTriangle() : !drawSSSTriangle()) {
            return false;
        }
        prompt = promptList();
        if (loc::anglesLieClose(m_angle))
            continue;
        // Both shapes exist in the diagram format only. Given and asked labels live in separate
        // shapes, so copies are merged into one for the overlap test, leaving the originals
        // unchanged.
        if (m_pWorkShape && m_pAnswerShape) {
            MShape scratch;
            scratch.addTriangleCopy(*m_pWorkShape);
            scratch.addShapeCopy(*m_pAnswerShape);
            if (scratch.labelsOverlap(0, false))
                continue;
        }
        drawn = true;
    }
    if (!drawn)
        return false;
    // Must come before the flag is cleared below, because answerList looks at m_bNoTriangle to
    // give the no-triangle text.
    answer = answerList();
    if (m_bNoTriangle) {
        m_shownSide = m_side;
        // Going back to the real triangle, with the flag cleared, lets wrongChoiceList offer
        // believable measures for a question whose right answer is that there is no triangle.
        m_side = m_savedSide;
        m_bNoTriangle = false;
    }
    return true;
}

CString MLawOfCosinesGeneratorZPC::sideText(double length) const
{
    CString text = formatDouble(length, false);
    if (m_options->m_bIncludeUnits && !m_strUnit.isEmpty())
        text += CString(" ") + m_strUnit;
    return text;
}

// In the diagram format this also builds the figure, which carries the givens, so the prompt just
// names what to find and is empty when everything is asked. In the text format it states the
// givens, followed by a second line when a single measure is asked.
MMathList MLawOfCosinesGeneratorZPC::promptList()
{
    const OptionValues& o = *m_options;
    const int complexity = o.m_nComplexity;
    MMathList prompt;
    if (o.m_nFormat == Diagram) {
        buildFigure();
        if (complexity == FindSide) {
            // A side is named by its two end vertices in alphabetical order: unknown 2 with
            // vertices A, B, C takes C and A and is shown as AC.
            char letters[3] = {m_szVertexLetters[m_nUnknown], m_szVertexLetters[(m_nUnknown + 1) % 3], 0};
            if (letters[1] < letters[0])
                std::swap(letters[0], letters[1]);
            prompt.append(loc::textItem(loc::kFind));
            prompt.append(loc::textItem(CString(letters)));
        } else if (complexity == FindAngle) {
            const char letter[2] = {m_szVertexLetters[m_nUnknown], 0};
            prompt.append(loc::textItem(loc::kFind));
            prompt.appendCopies(angleNotation(CString(letter), true));
        }
        return prompt;
    }

    const CString unit = o.m_bIncludeUnits ? m_strUnit : CString();
    MMathList first;
    if (!o.m_bSimpleName) {
        first.append(loc::textItem(loc::kIn));
        first.appendCopies(triangleNotation(CString(m_szVertexLetters)));
        first.append(loc::textItem(", "));
    }
    std::array<MMathList, 3> givens;
    if (m_nKind == SideAngleSide) {
        // The order side, angle, side mirrors the figure: sides 2 and 0 meet at vertex 0, whose
        // angle stands between them.
        givens = {sideEqualsValueMathList(m_szSideLetters[2], m_side[2], unit),
                  charEqualsValueMathList(m_szVertexLetters[0], m_angle[0], true, true),
                  sideEqualsValueMathList(m_szSideLetters[0], m_side[0], unit)};
    } else {
        givens = {sideEqualsValueMathList(m_szSideLetters[0], m_side[0], unit),
                  sideEqualsValueMathList(m_szSideLetters[1], m_side[1], unit),
                  sideEqualsValueMathList(m_szSideLetters[2], m_side[2], unit)};
    }
    first.appendCopies(joinMathLists(givens.data(), 3, 0, true));
    if (complexity == FindAll)
        return first;

    MMathList second(loc::textItem(loc::kFind));
    if (complexity == FindSide) {
        const char letter[2] = {m_szSideLetters[m_nUnknown], 0};
        second.append(MMathObject(MFancyText(CString(letter), MFancyText::StyleItalic, loc::kPromptLetterPoints,
                                             CString(MFancyText::kDefaultFamily), MFancyText::kBlack)));
    } else {
        const char letter[2] = {m_szVertexLetters[m_nUnknown], 0};
        second.appendCopies(angleNotation(CString(letter), true));
    }
    MVerticalList lines;
    lines.appendLine(first);
    lines.appendLine(second);
    prompt.append(MMathObject(lines));
    return prompt;
}

// Needs the measures, letters and unknown to be set already. It labels givens and unknowns alike
// on the work triangle, then moves the unknowns to the answer shape, so the answers sit where they
// belong on the figure.
void MLawOfCosinesGeneratorZPC::buildFigure()
{
    const OptionValues& o = *m_options;
    const int complexity = o.m_nComplexity;
    // Side c from vertex 0 to vertex 1, side a on to vertex 2, side b back
    // along the x axis.
    m_pWorkShape = std::make_unique<MTriangle>(MTriangle::ThreeSides{}, m_side[2], m_side[0], m_side[1],
                                               CString(loc::kWorkShapeName));
    MTriangle& work = *m_pWorkShape;
    // The order matters: turning the triangle to level a side changes its height and width, so it
    // is shrunk to fit afterwards. Labels come last because their sizes and gaps are absolute.
    work.scaleToWidth(loc::kFigureWidth);
    work.levelSide(randomIntInRange(1, 3, false));
    work.shrinkToFit(loc::kFigureMaxArea, loc::kFigureMaxHeight, loc::kFigureMaxWidth);
    work.labelVertices(CString(m_szVertexLetters), CString(), loc::kVertexLetterPoints, loc::kVertexLetterGap);

    // Side and angle labels by 1-based polygon index.
    const auto sideLabel = [this, &work](int index) {
        const MLabel label(sideText(m_side[size_t(index - 1)]), MPoint(0, 0), loc::kLabelAlignment, CString());
        return work.addSideLabel(index, label, loc::kSideLabelGap, PlaceCentre, false);
    };
    const auto angleLabel = [this, &work](int index) {
        const CString text = formatDouble(m_angle[size_t(index - 1)], true);
        const MLabel label(text, MPoint(0, 0), loc::kLabelAlignment, CString());
        // The ink function refers to the local text by reference and is passed by address, so it
        // is valid only during this call.
        const MShape::LabelInk inkOf = [this, &text](MMathList& content) { return angleInk(text, content); };
        return work.addAngleLabel(index, label, true, loc::kAngleLabelGap, PlaceInkFitted, false, &inkOf);
    };
    if (m_nKind == SideAngleSide) {
        sideLabel(3);
        sideLabel(1);
        angleLabel(1);
    } else {
        for (int index = 1; index <= 3; ++index)
            sideLabel(index);
    }

    // The labels are held by plain pointers until they are moved. Each is taken out of the work
    // triangle before the answer shape receives it, so that it never belongs to both; a label that
    // was not made or not found is skipped.
    m_pAnswerShape = std::make_unique<MShape>(CString());
    std::vector<MLabel*> unknowns;
    if (complexity == FindSide) {
        unknowns.push_back(sideLabel(m_nUnknown + 1));
    } else if (complexity == FindAngle) {
        unknowns.push_back(angleLabel(m_nUnknown + 1));
    } else if (m_nKind == SideAngleSide) {
        unknowns = {angleLabel(2), sideLabel(2), angleLabel(3)};
    } else {
        unknowns = {angleLabel(1), angleLabel(2), angleLabel(3)};
    }
    for (MLabel* label : unknowns) {
        if (MGeometryElement* taken = label ? work.removeElement(label) : nullptr)
            m_pAnswerShape->addElement(taken);
    }
    m_pAnswerShape->setColorRecursively(loc::kAnswerRed, std::nullopt, true);

    // The two mirrorings are drawn independently, so 0.8 * 0.8 = 64 percent of figures stay as
    // built. Both shapes are reflected in the same line, or the answers would leave their places
    // on the triangle.
    if (percentChance(loc::kMirrorPercent)) {
        const MSimpleLineSegment horizontal(0, 0, 1, 0, CString());
        work.reflect(horizontal);
        m_pAnswerShape->reflect(horizontal);
    }
    if (percentChance(loc::kMirrorPercent)) {
        const MSimpleLineSegment vertical(0, 0, 0, 1, CString());
        work.reflect(vertical);
        m_pAnswerShape->reflect(vertical);
    }
}

IntRect MLawOfCosinesGeneratorZPC::angleInk(const CString& text, MMathList& content)
{
    // Every angle label is made alike from its text, so the text settles
    // its ink under the same preferences.
    return m_angleInks.valueOf(text, [&content] { return content.measureTrimmed(MShape::kLabelInkZoom); });
}

// Reads the current m_side and m_angle, so wrongChoiceList can change those members and call this
// to get a wrong answer in exactly the form of the right one.
MMathList MLawOfCosinesGeneratorZPC::answerList() const
{
    if (m_bNoTriangle)
        return MMathList(loc::textItem(loc::kNoTriangleText));
    const int complexity = m_options->m_nComplexity;
    if (complexity == FindSide)
        return MMathList(loc::textItem(sideText(m_side[size_t(m_nUnknown)])));
    if (complexity == FindAngle)
        return MMathList(loc::textItem(formatDouble(m_angle[size_t(m_nUnknown)], true)));
    const CString unit = m_options->m_bIncludeUnits ? m_strUnit : CString();
    MMathList answer;
    const auto angleItem = [this, &answer](int k) {
        answer.appendCopies(charEqualsValueMathList(m_szVertexLetters[k], m_angle[size_t(k)], true, true));
    };
    const MMathObject separator = loc::textItem(loc::kAnswerSeparator);
    if (m_nKind == SideAngleSide) {
        angleItem(1);
        answer.append(separator);
        angleItem(2);
        answer.append(separator);
        answer.appendCopies(sideEqualsValueMathList(m_szSideLetters[1], m_side[1], unit));
    } else {
        angleItem(0);
        answer.append(separator);
        angleItem(1);
        answer.append(separator);
        angleItem(2);
    }
    return answer;
}

// --- Wrong choices ---------------------------------------------------------------------------

double MLawOfCosinesGeneratorZPC::nearbyValue(const std::array<double, 3>& values, int k, double defaultLower) const
{
    std::array<double, 3> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    double lower = defaultLower;
    double upper = loc::kNearbyUpper;
    // The neighbours in size bound the wrong value so that it keeps its rank. For angles {60,
    // 38.2, 81.8}, index 0 is held between 38.2 and 81.8, index 1 between 10 and 60, and index 2
    // between 60 and 500.
    switch (loc::rankOf(values, k)) {
    case 2:
        lower = sorted[1];
        break;
    case 0:
        upper = sorted[1];
        break;
    default:
        lower = sorted[0];
        upper = sorted[2];
        break;
    }
    // Wrong values move in tenths only when the question may have them; otherwise a decimal among
    // whole numbers would stand out.
    const double unit = m_bAnyValues ? 1.0 / loc::kTenths : 1.0;
    return loc::toTenths(randomNearbyValueSpread(values[size_t(k)], loc::kNearbySpacing, unit, loc::kNearbyBand, lower,
                                                 upper, 0.0, loc::kNearbyMinCount));
}

double MLawOfCosinesGeneratorZPC::nearbyAngle(int k) const
{
    return nearbyValue(m_angle, k, loc::kNearbyLower);
}

double MLawOfCosinesGeneratorZPC::nearbySide(int k) const
{
    return nearbyValue(m_side, k, 0.0);
}

bool MLawOfCosinesGeneratorZPC::wrongChoiceList(MMathList& out)
{
    const OptionValues& o = *m_options;
    if (o.m_bSpecialCases && o.m_nFormat == Text && percentChance(loc::kNoTriangleChoicePercent)) {
        out = MMathList(loc::textItem(loc::kNoTriangleText));
        return true;
    }
    // An earlier offer may have changed the measures, so each offer starts again from the saved
    // ones. buildQuestion must have saved them before the first call.
    m_side = m_savedSide;
    m_angle = m_savedAngle;
    const int complexity = o.m_nComplexity;
    if (complexity == FindSide) {
        out = MMathList(loc::textItem(sideText(nearbySide(m_nUnknown))));
        return true;
    }
    if (complexity == FindAngle) {
        out = MMathList(loc::textItem(formatDouble(nearbyAngle(m_nUnknown), true)));
        return true;
    }
    if (m_nKind == SideAngleSide) {
        // The two changes are drawn independently, so in 0.5 * 0.7 = 35 percent of these offers
        // neither is made and the list repeats the true measures. The caller keeps an offer only
        // if setChoice accepts it.
        if (percentChance(loc::kWrongAnglePercent)) {
            m_angle[1] = nearbyAngle(1);
            // The last angle is derived so that the choice still adds up to 180: with A = 60 and B
            // moved from 38.2 to 40.2, C becomes 79.8.
            m_angle[2] = loc::toTenths(loc::kStraightAngle - m_angle[0] - m_angle[1]);
        }
        if (percentChance(loc::kWrongSidePercent))
            m_side[1] = nearbySide(1);
    } else {
        m_angle[0] = nearbyAngle(0);
        m_angle[1] = nearbyAngle(1);
        m_angle[2] = loc::toTenths(loc::kStraightAngle - m_angle[0] - m_angle[1]);
    }
    // The third angle of two raised ones can reach 0 or below: no triangle
    // has it, and a choice that shows it gives itself away.
    if (m_angle[2] <= 0.0)
        return false;
    out = answerList();
    return true;
}

// --- Questions -------------------------------------------------------------------------------

void MLawOfCosinesGeneratorZPC::setQuestionTexts(MExpQuestion& question)
{
    // The index is within the table because buildProblem has already checked the option values.
    const loc::ComplexityTexts& texts = loc::kComplexityTexts[size_t(m_options->m_nComplexity)];
    question.setQuestionText(CString(texts.label));
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

std::unique_ptr<MExpQuestion> MLawOfCosinesGeneratorZPC::generateQuestion()
{
    // An attempt that yields null is followed by another, up to kMaxBuildAttempts. Each begins
    // afresh, as buildProblem resets the state it uses.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MLawOfCosinesGeneratorZPC::buildQuestion()
{
    MMathList prompt;
    MMathList answer;
    if (!buildProblem(prompt, answer))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(m_options->m_bMultipleChoice != 0, answersRevealed());
    question->setSignature(kTypeCode, m_kindCode, m_signatureValues[0], m_signatureValues[1], m_signatureValues[2], 0,
                           0);
    setQuestionTexts(*question);
    if (m_pWorkShape && m_pAnswerShape) {
        // Moving the shapes out leaves the members empty. The wrong choices below need just the
        // measures, not the figure.
        question->setWorkShape(std::move(m_pWorkShape));
        question->setAnswerShape(std::move(m_pAnswerShape));
        question->setAlwaysShowWorkShape(1);
    }
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);

    // Saved after buildProblem, which has put back a real triangle by now, and before the first
    // wrong choice, which starts from these copies.
    m_savedSide = m_side;
    m_savedAngle = m_angle;
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            MMathList wrong;
            // An offer can fail in two ways: wrongChoiceList refuses its own measures, or
            // setChoice refuses the list. Either way a new one is drawn, up to m_maxChoiceOffers
            // for each place.
            placed = wrongChoiceList(wrong) && question->setChoice(index, wrong, false);
        }
        // A question short of a choice is dropped whole, and generateQuestion tries again with a
        // new triangle.
        if (!placed)
            return nullptr;
    }
    // The last wrong choice may have left altered measures in the members; putting the true ones
    // back keeps them in step with the returned question.
    m_side = m_savedSide;
    m_angle = m_savedAngle;
    // Done last, because the right answer was placed at index 0 and the loop above addresses the
    // other choices by index.
    question->scrambleChoices(true);
    return question;
}
