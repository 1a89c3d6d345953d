/*
 * Draws a random triangle, shows three of its measures as text or as a labelled figure, and offers
 * its area to the nearest tenth beside wrong values. generateQuestion retries buildQuestion, which
 * has buildProblem make the problem and then fills the choices. buildProblem picks an allowed
 * kind, lets drawKind reject draws until a triangle meets that kind's limits, and has promptList
 * word the result. The working members carry the triangle between these steps, so triangle,
 * prompt, answer and wrong values must be made in that order. The drawing loops are bounded, and a
 * loop that runs out makes the build fail instead of hanging.
 */
#include "questiontypes/trigangles/MLawOfSinesAreaGeneratorZPC.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/GeometryNotation.h"
#include "core/NearbyValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/ValueMathLists.h"
#include "geometry/MLabel.h"
#include "geometry/MTriangle.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>
#include <cstring>

IMPLEMENT_RUNTIME_CLASS(MLawOfSinesAreaGeneratorZPC, CObject, 1)

namespace lawofsinesarea {

using Values = MLawOfSinesAreaOptionValues;

// Indexed by the position of the size option. Each entry must stay above kShortestSide, or
// randomSide would have no range to draw from.
constexpr std::array<int, Values::kSizeCount> kLongestSides = {10, 12, 14, 16, 18, 20, 25, 50, 100, 200};
constexpr int kUnknownSizeLongestSide = 13;
// Sides: whole numbers from 4 up, or with this chance tenths.
constexpr int kShortestSide = 4;
constexpr int kTenthsSidePercent = 20;

// Angles are drawn in whole degrees; no angle of a triangle is smaller than
// this, and an angle drawn for the question keeps this far from a right
// angle (a right triangle's area needs no trigonometry).
constexpr int kSmallestAngle = 15;
// This limit and the next follow from kSmallestAngle and must move with it: 180 - 2 * 15 = 150 and
// 180 - 15 = 165. With A at its largest, 150, the range for B is 15 to 165 - 150 = 15, so it is
// never empty, and the third angle still gets at least 15.
constexpr int kLargestDrawnAngle = 150;
constexpr int kLargestAngleSum = 165;
constexpr double kRightAngle = 90.0;
constexpr double kRightAngleMargin = 5.0;
constexpr double kShortestSolvedSide = 3.0;
constexpr double kStraightAngle = 180.0;
constexpr int kTenths = 10;

// The figure: drawn 6000 wide, then shrunk into 1728 by 1728 twips and an
// area of 1,500,000; letters 9 points, 30 outside; angle labels 30 into
// their angles, side labels centred beyond their sides; reflected with half
// chance.
constexpr double kFigureWidth = 6000.0;
constexpr double kFigureMaxArea = 1500000.0;
constexpr double kFigureMaxSide = 1728.0;
constexpr int kVertexLetterPoints = 9;
constexpr double kVertexLetterOffset = 30.0;
constexpr double kAngleLabelOffset = 30.0;
constexpr double kSideLabelOffset = 0.0;
constexpr int kLabelAlignment = 68;
constexpr int kReflectPercent = 50;

// Wrong choices of a Side-Angle-Side question: with this chance a product
// of two sides and the sine (with the second chance) or the cosine of an
// angle, halved with the third chance; else a nearby value.
constexpr int kProductChoicePercent = 50;
constexpr int kSinePercent = 60;
constexpr int kHalvedPercent = 70;
constexpr double kNearbySpacing = 0.5;
constexpr double kNearbyUnit = 0.1;
constexpr double kNearbyBand = 0.2;
constexpr double kNearbyUpperBound = 9999999999.0;
constexpr int kNearbyMinCount = 4;

const char* const kDirections = "Find the area of each triangle to the nearest tenth.";
const char* const kConstructorDescription = "Finding Area with the Laws of Sines and Cosines";
const char* const kDescription = "Laws of Sines and Cosines - Area of Triangles";
// Indexed by the kind number, so the order must match the kinds in the option values. kFigureNames
// keeps the same order but is read with literal indices in the draw methods.
constexpr std::array<const char*, Values::kKindCount> kKindSuffixes = {" - Given SSS", " - Given SAS", " - Given AAS",
                                                                       " - Given ASA", " - Given SSA"};
constexpr std::array<const char*, Values::kKindCount> kFigureNames = {"SSS", "SAS", "AAS", "ASA", "SSA"};
const char* const kLeadIn = "Find the area to the nearest tenth: ";

bool nearRightAngle(double angle)
{
    // The comparison is strict: for whole degrees 86 to 94 count as near, while 85 and 95 pass.
    return std::fabs(angle - kRightAngle) < kRightAngleMargin;
}

double sinDeg(double degrees)
{
    return std::sin(degrees * M_PI / kStraightAngle);
}

double cosDeg(double degrees)
{
    return std::cos(degrees * M_PI / kStraightAngle);
}

int hundredths(double x)
{
    // Signatures are whole numbers, so lengths and angles are scaled before they go in: a side of
    // 7.3 becomes 730 and an angle of 40 becomes 4000.
    return roundToInt(x * 100.0);
}

// Sorts the two interchangeable measures, so that a triangle and its mirror image get the same
// signature. Sides 10 and 8 about an angle of 30 give 800, 1000, 3000, whichever side was drawn
// first.
std::array<int, 3> ascendingThenLast(double first, double second, double last)
{
    return {hundredths(std::min(first, second)), hundredths(std::max(first, second)), hundredths(last)};
}

// The placing operations name a label after its place, as they name the
// furniture of a plane; a measure the question gives keeps the empty name
// of its template, so that readers of the figure tell the two apart.
void unnamed(MLabel* label)
{
    if (label)
        label->setName(CString());
}

// Where the vertices drawn at `before` lie after the figure's reflection:
// a reflection may renumber a polygon's vertices, so each is found again
// as the image of its old place under the reflection that the figure's
// vertices show (none, in the x axis or in the y axis).
std::array<MPoint, 3> reflectedVertices(const std::array<MPoint, 3>& before, const MTriangle& figure)
{
    const std::array<MPoint, 3> after = {figure.vertex(1), figure.vertex(2), figure.vertex(3)};
    // Half a unit of slack absorbs rounding in the reflected coordinates; an exact comparison
    // could miss a vertex that is in its place.
    const auto near = [](const MPoint& p, const MPoint& q) {
        return std::fabs(p.x - q.x) < 0.5 && std::fabs(p.y - q.y) < 0.5;
    };
    // An unmoved figure is tried first. The images keep the order of `before`, so entry k still
    // belongs to letter k even if the figure renumbered its vertices. For (0, 0), (100, 0), (30,
    // 80) mirrored in the x axis, the unmoved try fails at the third vertex, and the second try
    // finds all three, with (30, -80) last.
    for (const auto& [sx, sy] : {std::pair{1.0, 1.0}, std::pair{1.0, -1.0}, std::pair{-1.0, 1.0}}) {
        std::array<MPoint, 3> images{};
        bool all = true;
        for (size_t k = 0; k < 3 && all; ++k) {
            images[k] = MPoint(sx * before[k].x, sy * before[k].y);
            all = std::any_of(after.begin(), after.end(), [&](const MPoint& p) { return near(p, images[k]); });
        }
        if (all)
            return images;
    }
    // If none of the three tries fits, the figure's own numbering is taken as it stands.
    return after;
}

} // namespace lawofsinesarea

namespace lsa = lawofsinesarea;

MLawOfSinesAreaGeneratorZPC::MLawOfSinesAreaGeneratorZPC()
{
    setStandardDirections(CString(lsa::kDirections));
    // This description holds until a problem has been built; setQuestionTexts then replaces it
    // with one that depends on the allowed kinds.
    setDescription(CString(lsa::kConstructorDescription));
    pushOptions();
}

MLawOfSinesAreaGeneratorZPC::~MLawOfSinesAreaGeneratorZPC() = default;

int MLawOfSinesAreaGeneratorZPC::areaSideLength(int sizeOfNumbers)
{
    // The test must come before the cast below: a negative position turned into size_t would index
    // far outside the table.
    if (sizeOfNumbers < 0 || sizeOfNumbers >= OptionValues::kSizeCount)
        return lsa::kUnknownSizeLongestSide;
    return lsa::kLongestSides[size_t(sizeOfNumbers)];
}

double MLawOfSinesAreaGeneratorZPC::areaToTenths(double area)
{
    // A half tenth goes up; the slack lets a half tenth that the sines left
    // a hair below it go up too, and is far below any other area's distance
    // from a half tenth.
    constexpr double slack = 1e-9;
    // For example 12.25 gives floor(122.5 + 0.5) / 10 = 12.3, and 12.2499999999999 gives 12.3 too
    // because of the slack. Results are a whole number divided by ten, so two areas that round to
    // the same tenth are identical doubles and may be compared with == and !=.
    return std::floor(area * lsa::kTenths + 0.5 + slack) / lsa::kTenths;
}

// --- Triangles -------------------------------------------------------------------------------

double MLawOfSinesAreaGeneratorZPC::randomSide() const
{
    return randomDecimal(lsa::kShortestSide, areaSideLength(m_options->m_nSizeOfNumbers), true,
                         lsa::kTenthsSidePercent, 1);
}

// Takes the measures in a, b, c order but stores the sides as c, a, b, so that side i runs from
// vertex i to the next one. areaSpread reads only these members, so the draw methods call this
// before it. A rejected draw leaves its values here until the next draw or clearProblem overwrites
// them.
void MLawOfSinesAreaGeneratorZPC::setMeasures(double a, double b, double c, double angleA, double angleB,
                                              double angleC)
{
    // Side 0 is AB (c), side 1 BC (a), side 2 CA (b).
    m_side = {c, a, b};
    m_angle = {angleA, angleB, angleC};
}

// The flags follow the stored order, not the alphabet: sides {1, 0, 1} means that c and b are
// given. Every kind sets exactly three flags in all, which is the number of items textPrompt has
// room for.
void MLawOfSinesAreaGeneratorZPC::setGiven(std::array<int, 3> angles, std::array<int, 3> sides)
{
    m_bAngleGiven = angles;
    m_bSideGiven = sides;
}

void MLawOfSinesAreaGeneratorZPC::makeFigure(MTriangle* figure)
{
    // Takes ownership of the new figure and frees the one from an earlier draw.
    m_pFigure.reset(figure);
}

double MLawOfSinesAreaGeneratorZPC::areaSpread() const
{
    const double c = m_side[0];
    const double a = m_side[1];
    const double b = m_side[2];
    const std::array<double, 3> estimates = {areaToTenths(0.5 * c * b * lsa::sinDeg(m_angle[0])),
                                             areaToTenths(0.5 * a * c * lsa::sinDeg(m_angle[1])),
                                             areaToTenths(0.5 * a * b * lsa::sinDeg(m_angle[2]))};
    const auto [low, high] = std::minmax_element(estimates.begin(), estimates.end());
    return *high - *low;
}

bool MLawOfSinesAreaGeneratorZPC::drawSSS(std::array<int, 3>& signature)
{
    for (int draw = 0; draw < m_maxTriangleDraws; ++draw) {
        m_lastTriangleDraws = draw + 1;
        const double c = randomSide();
        const double a = randomSide();
        const double b = randomSide();
        // Strict, so flat triangles go as well: sides 4, 4 and 8 fail because 8 < 8 is false. This
        // also keeps every factor under the square root below positive.
        if (!(a < b + c && b < a + c && c < a + b))
            continue;
        double angleA = 0.0;
        double angleB = 0.0;
        double angleC = 0.0;
        // The solver hands back its angles in the order B, C, A for sides passed as a, b, c;
        // swapping these pointers would attach angles to the wrong vertices.
        solveTriangleSSS(a, b, c, &angleB, &angleC, &angleA, lsa::kTenths);
        const std::array<double, 3> angles = {angleA, angleB, angleC};
        // The finiteness test is needed on its own, because a NaN angle would pass the test for
        // being too small: every comparison with NaN is false.
        if (std::any_of(angles.begin(), angles.end(),
                        [](double x) { return !std::isfinite(x) || x < lsa::kSmallestAngle; }))
            continue;
        setMeasures(a, b, c, angleA, angleB, angleC);
        // Heron's formula on the given sides: nothing rounded goes in.
        const double s = (a + b + c) / 2.0;
        // For sides 5, 6 and 7, s is 9 and the root of 9 * 4 * 3 * 2 = 216 is about 14.697, kept
        // as 14.7.
        m_area = areaToTenths(std::sqrt(s * (s - a) * (s - b) * (s - c)));
        setGiven({0, 0, 0}, {1, 1, 1});
        // A figure exists only in the diagram format. promptList and buildProblem rely on this and
        // treat a null figure as a text prompt.
        if (m_options->m_nFormat == OptionValues::Diagram)
            makeFigure(new MTriangle(MTriangle::ThreeSides{}, b, c, a, CString(lsa::kFigureNames[0])));
        // All three sides are interchangeable here, so sorting gives one signature to triangles
        // that differ only in which letter has which length.
        std::array<double, 3> sides = {a, b, c};
        std::sort(sides.begin(), sides.end());
        signature = {lsa::hundredths(sides[0]), lsa::hundredths(sides[1]), lsa::hundredths(sides[2])};
        return true;
    }
    return false;
}

bool MLawOfSinesAreaGeneratorZPC::drawSAS(std::array<int, 3>& signature)
{
    for (int draw = 0; draw < m_maxTriangleDraws; ++draw) {
        m_lastTriangleDraws = draw + 1;
        const double b = randomSide();
        const double angleA = randomIntInRange(lsa::kSmallestAngle, lsa::kLargestDrawnAngle, false);
        const double c = randomSide();
        // The angle between b and c is A; the first angle out lies opposite
        // the first side, B.
        double angleB = 0.0;
        double a = 0.0;
        double angleC = 0.0;
        solveTriangleSAS(b, angleA, c, &angleB, &a, &angleC, 0);
        // The solved angles are tested in negated form so that a NaN is rejected too. Only the
        // given angle must keep clear of 90; a solved angle may be near a right angle.
        if (!(angleB >= lsa::kSmallestAngle) || !(angleC >= lsa::kSmallestAngle) || lsa::nearRightAngle(angleA))
            continue;
        setMeasures(a, b, c, angleA, angleB, angleC);
        // Uses the given measures alone, so the rounding of the solved side and angles cannot
        // reach the answer: sides 8 and 10 about 30 degrees give 0.5 * 80 * 0.5 = 20.
        m_area = areaToTenths(0.5 * b * c * lsa::sinDeg(angleA));
        setGiven({1, 0, 0}, {1, 0, 1});
        if (m_options->m_nFormat == OptionValues::Diagram)
            makeFigure(new MTriangle(MTriangle::TwoSidesAndAngle{}, b, angleA, c, CString(lsa::kFigureNames[1])));
        signature = lsa::ascendingThenLast(b, c, angleA);
        return true;
    }
    return false;
}

bool MLawOfSinesAreaGeneratorZPC::drawAAS(std::array<int, 3>& signature)
{
    for (int draw = 0; draw < m_maxTriangleDraws; ++draw) {
        m_lastTriangleDraws = draw + 1;
        const double angleA = randomIntInRange(lsa::kSmallestAngle, lsa::kLargestDrawnAngle, false);
        const double angleB = randomIntInRange(lsa::kSmallestAngle, lsa::kLargestAngleSum - int(angleA), false);
        const double a = randomSide();
        if (lsa::nearRightAngle(angleA) || lsa::nearRightAngle(angleB))
            continue;
        double c = 0.0;
        double b = 0.0;
        double angleC = 0.0;
        solveTriangleAAS(angleA, angleB, a, &c, &b, &angleC, lsa::kTenths);
        setMeasures(a, b, c, angleA, angleB, angleC);
        // Comparing with exactly 0 works because areaToTenths returns identical doubles for equal
        // tenths.
        if (areaSpread() > 0.0)
            continue;
        // The area from the given measures alone; a student who works from
        // the sides rounded to tenths gets the same tenth.
        const double exact = a * a * lsa::sinDeg(angleB) * lsa::sinDeg(angleC) / (2.0 * lsa::sinDeg(angleA));
        m_area = areaToTenths(exact);
        // Still needed after the spread test: three estimates from rounded sides can agree with
        // each other and yet lie on the other side of a half tenth from the exact area.
        if (m_area != areaToTenths(0.5 * a * c * lsa::sinDeg(angleB)))
            continue;
        setGiven({1, 1, 0}, {0, 1, 0});
        if (m_options->m_nFormat == OptionValues::Diagram)
            makeFigure(new MTriangle(MTriangle::SideAndTwoAngles{}, b, angleA, angleB, CString(lsa::kFigureNames[2])));
        // Not sorted: a lies opposite A, so swapping the two angles would describe another
        // triangle.
        signature = {lsa::hundredths(angleA), lsa::hundredths(angleB), lsa::hundredths(a)};
        return true;
    }
    return false;
}

bool MLawOfSinesAreaGeneratorZPC::drawASA(std::array<int, 3>& signature)
{
    for (int draw = 0; draw < m_maxTriangleDraws; ++draw) {
        m_lastTriangleDraws = draw + 1;
        const double angleA = randomIntInRange(lsa::kSmallestAngle, lsa::kLargestDrawnAngle, false);
        const double angleB = randomIntInRange(lsa::kSmallestAngle, lsa::kLargestAngleSum - int(angleA), false);
        const double c = randomSide();
        if (lsa::nearRightAngle(angleA) || lsa::nearRightAngle(angleB))
            continue;
        // c lies between A and B; the sides out lie opposite A and B.
        double a = 0.0;
        double angleC = 0.0;
        double b = 0.0;
        solveTriangleASA(angleA, c, angleB, &a, &angleC, &b, lsa::kTenths);
        // Solved sides do not come from randomSide, so its lower limit does not bind them; this
        // sets their own, smaller one.
        if (a < lsa::kShortestSolvedSide || b < lsa::kShortestSolvedSide)
            continue;
        setMeasures(a, b, c, angleA, angleB, angleC);
        if (areaSpread() > 0.0)
            continue;
        // The same law of sines step as for two angles and an opposite side, but starting from c,
        // with C taken as 180 - A - B.
        const double exact = c * c * lsa::sinDeg(angleA) * lsa::sinDeg(angleB) /
                             (2.0 * lsa::sinDeg(lsa::kStraightAngle - angleA - angleB));
        m_area = areaToTenths(exact);
        if (m_area != areaToTenths(0.5 * a * c * lsa::sinDeg(angleB)))
            continue;
        setGiven({1, 1, 0}, {1, 0, 0});
        if (m_options->m_nFormat == OptionValues::Diagram)
            makeFigure(new MTriangle(MTriangle::SideAndTwoAngles{}, b, angleA, angleB, CString(lsa::kFigureNames[3])));
        // Here c lies between the two angles, so exchanging them only mirrors the triangle, and
        // sorting them is right.
        signature = lsa::ascendingThenLast(angleA, angleB, c);
        return true;
    }
    return false;
}

bool MLawOfSinesAreaGeneratorZPC::drawSSA(std::array<int, 3>& signature)
{
    for (int draw = 0; draw < m_maxTriangleDraws; ++draw) {
        m_lastTriangleDraws = draw + 1;
        const double angleA = randomIntInRange(lsa::kSmallestAngle, lsa::kLargestDrawnAngle, false);
        const double c = randomSide();
        const double a = randomSide();
        // A lies opposite a, with c beside it: the angle out first lies
        // opposite c (C), the third angle is B and the side out b.
        double angleB = 0.0;
        double angleC = 0.0;
        double b = 0.0;
        if (!solveTriangleSSA(angleA, c, a, &angleB, &angleC, &b, lsa::kTenths))
            continue;
        setMeasures(a, b, c, angleA, angleB, angleC);
        if (areaSpread() > 0.0 || !(angleB >= lsa::kSmallestAngle) || !(angleC >= lsa::kSmallestAngle))
            continue;
        // Repeats the solution without rounding. For A = 30, c = 8, a = 10, sin C is 0.4, so C is
        // about 23.58, B about 126.42 and the area about 32.19, kept as 32.2. asin yields only an
        // acute C, which is the only one possible when a is at least c.
        const double exactC = std::asin(c * lsa::sinDeg(angleA) / a) * lsa::kStraightAngle / M_PI;
        const double exact = 0.5 * a * c * lsa::sinDeg(lsa::kStraightAngle - angleA - exactC);
        m_area = areaToTenths(exact);
        if (m_area != areaToTenths(0.5 * a * c * lsa::sinDeg(angleB)))
            continue;
        setGiven({1, 0, 0}, {1, 1, 0});
        // The figure takes the third side unrounded: from a rounded one a
        // flat triangle would show its given angle visibly off its size.
        const double exactB = a * lsa::sinDeg(lsa::kStraightAngle - angleA - exactC) / lsa::sinDeg(angleA);
        if (m_options->m_nFormat == OptionValues::Diagram)
            makeFigure(new MTriangle(MTriangle::ThreeSides{}, exactB, c, a, CString(lsa::kFigureNames[4])));
        // The order matters, as a is opposite the given angle and c beside it; exchanging the two
        // lengths gives a different problem.
        signature = {lsa::hundredths(angleA), lsa::hundredths(c), lsa::hundredths(a)};
        return true;
    }
    return false;
}

bool MLawOfSinesAreaGeneratorZPC::drawKind(int kind, std::array<int, 3>& signature)
{
    // Dropping the old figure and count first means that a failed draw or an unknown kind leaves
    // no figure from an earlier triangle behind.
    m_pFigure.reset();
    m_lastTriangleDraws = 0;
    switch (kind) {
    case OptionValues::SideSideSide:
        return drawSSS(signature);
    case OptionValues::SideAngleSide:
        return drawSAS(signature);
    case OptionValues::AngleAngleSide:
        return drawAAS(signature);
    case OptionValues::AngleSideAngle:
        return drawASA(signature);
    case OptionValues::SideSideAngle:
        return drawSSA(signature);
    default:
        return false;
    }
}

void MLawOfSinesAreaGeneratorZPC::clearProblem()
{
    m_angle = {};
    m_side = {};
    m_bAngleGiven = {};
    m_bSideGiven = {};
    m_area = 0.0;
    m_pFigure.reset();
}

bool MLawOfSinesAreaGeneratorZPC::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 4>& signature)
{
    const OptionValues& o = *m_options;
    clearProblem();
    // The unit is fixed before any prompt is made, since side labels, the answer and the wrong
    // choices all read it; without units it is empty.
    m_strUnit = o.m_bIncludeUnits ? randomLengthUnit() : CString();
    if (!o.anyKindAllowed())
        return false;
    bool allowed = false;
    // Rejecting kinds that are not allowed keeps the allowed ones equally likely. The kind is then
    // kept for the whole build, so redrawing a figure never changes it.
    for (int draw = 0; draw < m_maxKindDraws && !allowed; ++draw) {
        m_nKind = randomIntInRange(0, OptionValues::kKindCount - 1, false);
        allowed = o.kindAllowed(m_nKind);
    }
    if (!allowed)
        return false;

    std::array<int, 3> measures{};
    bool drawn = false;
    for (int draw = 0; draw < m_maxFigureDraws && !drawn; ++draw) {
        // Running out of triangle draws ends the build at once; only overlapping labels lead to
        // another round.
        if (!drawKind(m_nKind, measures))
            return false;
        prompt = promptList();
        // The prompt must come first, because diagramPrompt is what puts the labels on the figure.
        // A text prompt has no figure and passes in the first round.
        drawn = !m_pFigure || !m_pFigure->labelsOverlap(0, false);
    }
    // The prompt already holds its own copy of the figure, so the working one can go, whether or
    // not a suitable figure was found.
    m_pFigure.reset();
    if (!drawn)
        return false;
    signature = {measures[0], measures[1], measures[2], m_nKind};
    answer = answerList(m_area);
    return true;
}

// --- Prompt ----------------------------------------------------------------------------------

CString MLawOfSinesAreaGeneratorZPC::sideText(double length) const
{
    CString text = formatDouble(length, false);
    if (m_options->m_bIncludeUnits && !m_strUnit.isEmpty()) {
        text += " ";
        text += m_strUnit;
    }
    return text;
}

MMathList MLawOfSinesAreaGeneratorZPC::promptList()
{
    // Entry i of `sides` names the side from vertex i to the next one, so "cab" matches "ABC": c
    // joins A and B. Both arrays must be relettered together, and the two helpers take them in
    // opposite orders.
    char vertices[4] = "ABC";
    char sides[4] = "cab";
    if (m_options->m_bSimpleName)
        randomlyRotateTriples(vertices, sides);
    else
        randomTriangleLetters(sides, vertices);
    if (m_options->m_nFormat == OptionValues::Diagram && m_pFigure)
        return diagramPrompt(vertices, sides);
    return textPrompt(vertices, sides);
}

MMathList MLawOfSinesAreaGeneratorZPC::textPrompt(const char* vertices, const char* sides) const
{
    std::array<MMathList, 3> items;
    int count = 0;
    for (size_t k = 0; k < 3 && count < 3; ++k) {
        if (m_bAngleGiven[k])
            items[size_t(count++)] = charEqualsValueMathList(vertices[k], m_angle[k], true, true);
    }
    for (size_t i = 0; i < 3 && count < 3; ++i) {
        if (m_bSideGiven[i])
            items[size_t(count++)] = sideEqualsValueMathList(sides[i], m_side[i], m_strUnit);
    }
    MMathList prompt;
    // Only triangles with drawn letters are introduced by name; with simple names the prompt
    // starts directly with the measures.
    if (!m_options->m_bSimpleName) {
        prompt.append(MMathObject("In "));
        prompt.appendList(triangleNotation(CString(vertices, 3)));
        prompt.append(MMathObject(", "));
    }
    prompt.appendList(joinMathLists(items.data(), count, 0, true));
    return prompt;
}

MMathList MLawOfSinesAreaGeneratorZPC::diagramPrompt(const char* vertices, const char* sides)
{
    MTriangle& figure = *m_pFigure;
    figure.scaleToWidth(lsa::kFigureWidth);
    figure.levelSide(randomIntInRange(1, 3, false));
    // The outline gets its final size before the first label, so the label offsets apply to the
    // size that is shown.
    figure.shrinkToFit(lsa::kFigureMaxArea, lsa::kFigureMaxSide, lsa::kFigureMaxSide);
    figure.labelVertices(CString(vertices, 3), CString(), lsa::kVertexLetterPoints, lsa::kVertexLetterOffset);

    // What the figure shows, for a reader who cannot see it: the given
    // measures by name and where the vertices lie.
    CString given;
    for (size_t k = 0; k < 3; ++k) {
        if (!m_bAngleGiven[k])
            continue;
        const MLabel label(formatDouble(m_angle[k], true), MPoint(0, 0), lsa::kLabelAlignment, CString());
        // Figures number their vertices and sides from 1, the working arrays from 0.
        lsa::unnamed(figure.addAngleLabel(int(k) + 1, label, false, lsa::kAngleLabelOffset, PlaceInkFitted, false));
        // The text passed through data() belongs to a temporary that lives until the end of this
        // statement, long enough for the formatting but not to be kept.
        given += formatToString("%sangle %c %s", given.isEmpty() ? "" : ", ", vertices[k],
                                formatDouble(m_angle[k], true).data());
    }
    for (size_t i = 0; i < 3; ++i) {
        if (!m_bSideGiven[i])
            continue;
        const MLabel label(sideText(m_side[i]), MPoint(0, 0), lsa::kLabelAlignment, CString());
        lsa::unnamed(figure.addSideLabel(int(i) + 1, label, lsa::kSideLabelOffset, PlaceCentre, false));
        given += formatToString("%sside %c %s", given.isEmpty() ? "" : ", ", sides[i], sideText(m_side[i]).data());
    }
    // Taken after the scaling and just before the reflection, since reflectedVertices compares
    // these places with the ones the figure has afterwards.
    const std::array<MPoint, 3> before = {figure.vertex(1), figure.vertex(2), figure.vertex(3)};
    figure.randomlyReflectAndRotate(lsa::kReflectPercent, 0, 1);
    const std::array<MPoint, 3> placed = lsa::reflectedVertices(before, figure);

    CString description = formatToString("Triangle %.3s drawn to scale; given %s; vertices", vertices,
                                         given.data());
    for (size_t v = 0; v < 3; ++v) {
        // Adding 0.0 turns a negative zero into a plain one: mirroring a coordinate of 0 gives
        // -0.0, which would otherwise print as "-0.0".
        description += formatToString("%s %c (%.1f, %.1f)", v == 0 ? "" : ",", vertices[v], placed[v].x + 0.0,
                                      placed[v].y + 0.0);
    }
    // A copy goes into the prompt because buildProblem still tests the working figure for
    // overlapping labels and then destroys it.
    auto* shown = new MTriangle(figure);
    shown->setDescription(description);
    MMathList prompt;
    prompt.appendShape(shown);
    return prompt;
}

MMathList MLawOfSinesAreaGeneratorZPC::answerList(double value) const
{
    // %g drops a trailing zero, so 20.0 reads "20", and keeps six significant digits. That is
    // enough for the tenths of the answer: with sides drawn up to 200 and no angle under 15, the
    // area stays below 100000.
    const CString text = m_options->m_bIncludeUnits && !m_strUnit.isEmpty()
                             ? formatToString("%g %s\u00B2", value, m_strUnit.data())
                             : formatToString("%g units\u00B2", value);
    return MMathList(MMathObject(text));
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MLawOfSinesAreaGeneratorZPC::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

// Sets the lead-in on the question but the description on the generator itself. `only` ends as the
// last allowed kind, so it is meaningful just when the count is 1; then the description names that
// kind.
void MLawOfSinesAreaGeneratorZPC::setQuestionTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    question.setNumberSuffix(CString(lsa::kLeadIn));
    QString description = QLatin1String(lsa::kDescription);
    int allowed = 0;
    int only = 0;
    for (int kind = 0; kind < OptionValues::kKindCount; ++kind) {
        if (o.kindAllowed(kind)) {
            ++allowed;
            only = kind;
        }
    }
    if (allowed == 1)
        description += QLatin1String(lsa::kKindSuffixes[size_t(only)]);
    setDescription(CString::fromQString(setdescriptions::fitted(description)));
}

std::unique_ptr<MExpQuestion> MLawOfSinesAreaGeneratorZPC::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 4> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    question->setSignature(kTypeCode, signature[0], signature[1], signature[2], signature[3], 0, 0);
    setQuestionTexts(*question);
    question->setPrompt(prompt);
    // The right answer goes in before the wrong ones so that a wrong value equal to it is refused,
    // and the choices are scrambled only once all are placed.
    question->setChoice(0, answer, true);
    if (!fillWrongAnswers(*question))
        return nullptr;
    question->scrambleChoices(true);
    return question;
}

double MLawOfSinesAreaGeneratorZPC::randomWrongArea() const
{
    // The two sides are drawn independently and may be the same one, and the angle need not lie
    // between them. With sides 8 and 10 and an angle of 30, leaving out the half and using the
    // cosine gives 80 * 0.866, about 69.3. An obtuse angle makes the cosine negative, and the
    // right pair with a halved sine gives the answer itself; fillWrongAnswers discards both.
    if (m_nKind == OptionValues::SideAngleSide && percentChance(lsa::kProductChoicePercent)) {
        const int first = randomIntInRange(0, 2, false);
        const int second = randomIntInRange(0, 2, false);
        const int angle = randomIntInRange(0, 2, false);
        double value = m_side[size_t(first)] * m_side[size_t(second)];
        value *= percentChance(lsa::kSinePercent) ? lsa::sinDeg(m_angle[size_t(angle)])
                                                  : lsa::cosDeg(m_angle[size_t(angle)]);
        if (percentChance(lsa::kHalvedPercent))
            value /= 2.0;
        return roundToFraction(value, lsa::kTenths);
    }
    return randomNearbyValueSpread(m_area, lsa::kNearbySpacing, lsa::kNearbyUnit, lsa::kNearbyBand, 0.0,
                                   lsa::kNearbyUpperBound, 0.0, lsa::kNearbyMinCount);
}

bool MLawOfSinesAreaGeneratorZPC::fillWrongAnswers(MExpQuestion& question)
{
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        // The bound counts anew for each choice. If one choice cannot be filled, the whole
        // question is given up, never shown with fewer choices.
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            const double wrong = randomWrongArea();
            // Two values that print alike are one choice: the question
            // refuses a list equal to one it holds, the answer's among them.
            if (!(wrong > 0.0) || areaToTenths(wrong) == m_area)
                continue;
            placed = question.setChoice(index, answerList(wrong), false);
        }
        if (!placed)
            return false;
    }
    return true;
}
