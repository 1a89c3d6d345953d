/*
 * Builds right-triangle trigonometry questions that ask for an angle, a side or all the unknown
 * parts, as text or as a labelled figure. buildQuestion drives it: buildProblem draws a triangle,
 * has the prompt and the answer made from it and fills the signature, after which makeWrongAnswer
 * supplies the other choices. The measures, the given flags, the letters and the unit are members
 * shared by these steps, so a problem must be drawn before anything is formatted. Slots 0, 1 and 2
 * stand for a, b and the hypotenuse c, and angle slots 0 and 1 for the acute angles opposite a and
 * b. A draw or figure that does not suit is discarded and tried again, within fixed limits.
 */
#include "questiontypes/trigangles/MRightTriTrigAnglesSidesGeneratorZPC.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/GeometryNotation.h"
#include "core/MException.h"
#include "core/NearbyValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/ValueMathLists.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "geometry/MTriangle.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_RUNTIME_CLASS(MRightTriTrigAnglesSidesGeneratorZPC, CObject, 1)

namespace {

using RightTriValues = MRightTriTrigAnglesSidesOptionValues;

constexpr double kRightTriRightAngle = 90.0;
// The two acute angles add up to 90, so a least angle of 15 also means a greatest of 75.
// pickTriangle tests only the lower bound; makeWrongAnswer passes both, to keep a wrong angle as
// plausible as a right one.
constexpr double kRightTriSmallestAngle = 15.0;
constexpr double kRightTriLargestAngle = 75.0;
// The figure: its first scale, then the box it must fit.
constexpr double kRightTriFigureScale = 4000.0;
constexpr double kRightTriFigureArea = 1000000.0;
constexpr double kRightTriFigureHeight = 1400.0;
constexpr double kRightTriFigureWidth = 1800.0;
constexpr double kRightTriBracketSize = 1.0;
constexpr int kRightTriRed = 255;
constexpr int kRightTriLetterPoints = 9;
constexpr double kRightTriLetterDistance = 30.0;
constexpr int kRightTriLabelAlignment = MLabel::AlignCentred;
constexpr double kRightTriAngleLabelDistance = 40.0;
constexpr int kRightTriAngleLabelMode = PlaceInkFitted;
constexpr int kRightTriSideLabelMode = PlaceCentre;
// θ in the asked angle, in twentieths of a point.
constexpr int kRightTriThetaSize = 160;
constexpr int kRightTriThetaSymbol = 2;
constexpr int kRightTriMirrorPercent = 20;
// The vertex at the right angle, and the side of each part: a on side 2, b
// on side 3, c on side 1.
constexpr int kRightTriRightVertex = 3;
constexpr std::array<int, 3> kRightTriSideOfPart = {2, 3, 1};
const char* const kRightTriBracketName = "Work Shape Angle 3 Right Angle Bracket";

// One row of wording for each kind of problem. setTexts uses m_nComplexity as the row index, so
// the rows below must stay in the order of those values: angle, side, whole triangle.
struct RightTriTexts
{
    const char* description;
    const char* diagramLeadIn;
    const char* diagramDirections;
    const char* textLeadIn;
    const char* textDirections;
};

constexpr std::array<RightTriTexts, RightTriValues::kComplexityCount> kRightTriTexts = {{
    {"Right Triangle Trig - Finding Angles", "Solve for x: ",
     "Find the measure of each angle indicated.  Round to the nearest tenth.", "",
     "In each problem, angle C is a right angle.  Find the angle indicated to the nearest tenth."},
    {"Right Triangle Trig - Finding Sides", "Solve for x: ",
     "Find the measure of each side indicated.  Round to the nearest tenth.", "",
     "In each problem, angle C is a right angle.  Find the side indicated to the nearest tenth."},
    {"Right Triangle Trig - Solving Triangles", "Solve: ", "Solve each triangle.  Round answers to the nearest tenth.",
     "Solve: ",
     "In each problem, angle C is a right angle.  Solve each triangle rounding answers to the nearest tenth."},
}};

// The nearest tenth, a half rounded up. Derived values are trigonometric or
// square roots, so the true value lies exactly on a half only where the
// arithmetic is exact (c sin 30°, say, which the binary value misses by a
// trace): a margin far below a tenth's width catches those, and unlike a
// wider one never rounds up a true value that lies below the half.
double rightTriTenth(double x)
{
    // For example, 2.25 becomes 23.000000001 before the floor and so 2.3, while 2.24 becomes 22.9
    // and so 2.2.
    return std::floor(x * 10.0 + 0.5 + 1e-9) / 10.0;
}

double rightTriDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

double rightTriRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Both arguments are already rounded to tenths, so they are either equal but for binary error or
// at least 0.1 apart. Half a tenth separates the two cases, where a plain == could fail on equal
// tenths.
bool rightTriSameTenth(double x, double y)
{
    return std::fabs(x - y) < 0.05;
}

// Whether a label of the tree covers the right-angle mark: a short leg puts
// the label of the angle beside it up against the mark.
bool rightTriLabelOnBracket(const MShape& figure, const MShape& shape)
{
    // The mark is looked up by name from the root figure at every level of the recursion; only
    // shape moves down the tree. A figure without the mark has nothing to cover, so the answer is
    // false.
    const MGeometryElement* bracket = figure.findElement(CString(kRightTriBracketName), false);
    if (!bracket)
        return false;
    for (const auto& element : shape.elements()) {
        if (const auto* label = dynamic_cast<const MLabel*>(element.get())) {
            if (elementsOverlap(*label, *bracket, 0, false))
                return true;
        } else if (const auto* child = dynamic_cast<const MShape*>(element.get())) {
            // The mark may itself be a shape. Skipping it by address keeps its own contents from
            // being tested against it.
            if (child != bracket && rightTriLabelOnBracket(figure, *child))
                return true;
        }
    }
    return false;
}

MMathObject rightTriText(const CString& text)
{
    return MMathObject(text);
}

} // namespace

MRightTriTrigAnglesSidesGeneratorZPC::MRightTriTrigAnglesSidesGeneratorZPC()
{
    // Placeholders only: setTexts replaces both texts for each question, because the wording
    // depends on the options in force.
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
}

MRightTriTrigAnglesSidesGeneratorZPC::~MRightTriTrigAnglesSidesGeneratorZPC() = default;

int MRightTriTrigAnglesSidesGeneratorZPC::maxSideLength() const
{
    return OptionValues::maxSideLength(m_options->m_nNumRange);
}

// The flags follow the slot order of the measures: sides a, b, c, then the angles opposite a and
// b. A nonzero flag makes the part a given, shown in the prompt; a zero one leaves it to the
// answer when the whole triangle is solved.
void MRightTriTrigAnglesSidesGeneratorZPC::setKnown(std::array<int, 3> sides, std::array<int, 2> angles)
{
    m_bKnownSide = sides;
    m_bKnownAngle = angles;
}

// --- The triangle --------------------------------------------------------------------------

double MRightTriTrigAnglesSidesGeneratorZPC::randomSideLength() const
{
    // One draw in five has a decimal: with m = 12, an integer from 20 to 120 divided by 10 gives
    // 2.0 to 12.0. The other draws are whole numbers from 2 to m, so no side drawn here is shorter
    // than 2.
    const int m = maxSideLength();
    if (percentChance(20))
        return randomIntInRange(20, 10 * m, false) / 10.0;
    return randomIntInRange(2, m, false);
}

// Draws until a triangle passes or m_triangleDraws is used up. On true, the measures, the given
// flags and m_nUnknown belong to one accepted triangle; on false they are left over from a
// rejected draw and must not be used.
bool MRightTriTrigAnglesSidesGeneratorZPC::pickTriangle()
{
    for (int draw = 0; draw < m_triangleDraws; ++draw) {
        // Cleared on every draw, because a rejected one leaves traces: pickSideProblem sets its
        // side flag before it knows whether the values agree, and a stale flag would add a given
        // to the next triangle.
        m_side = {0.0, 0.0, 0.0};
        m_angle = {0.0, 0.0};
        m_bKnownSide = {0, 0, 0};
        m_bKnownAngle = {0, 0};
        const int kind = m_options->m_nComplexity;
        // Finding a side needs an angle and a side as givens, and finding an angle needs two
        // sides. Solving a triangle can start from either: three times in four from an angle and a
        // side, otherwise from two sides.
        const bool sideProblem =
            kind == OptionValues::FindSide || (kind == OptionValues::SolveTriangle && !percentChance(25));
        if (!(sideProblem ? pickSideProblem() : pickAngleProblem()))
            continue;
        // This matters for pickAngleProblem, whose sides can form a sliver: legs 2 and 12 give an
        // angle of 9.5 degrees and are drawn again. pickSideProblem already keeps its angle
        // between 15 and 75.
        if (m_angle[0] >= kRightTriSmallestAngle && m_angle[1] >= kRightTriSmallestAngle)
            return true;
    }
    return false;
}

// One draw of an acute angle and one side; false when the rounded values
// disagree (the third side by Pythagoras from the rounded two is not the
// rounded third side), so that a student who goes on from a rounded side
// finds the same answer.
bool MRightTriTrigAnglesSidesGeneratorZPC::pickSideProblem()
{
    // The case names the given side: 1 is the leg b, 2 the hypotenuse c and 3 the leg a. The
    // switch further down relies on the same numbering to choose what is asked.
    const int givenCase = randomIntInRange(1, 3, false);
    const double given = randomSideLength();
    // Mostly a whole angle from 20 to 75 degrees, otherwise one in tenths from 15.0 to 75.0.
    const double a0 = percentChance(15) ? randomIntInRange(150, 750, false) / 10.0 : randomIntInRange(20, 75, false);
    const double A = rightTriRadians(a0);
    double& a = m_side[0];
    double& b = m_side[1];
    double& c = m_side[2];
    bool consistent = false;
    switch (givenCase) {
    case 1:
        b = given;
        c = rightTriTenth(b / std::cos(A));
        a = rightTriTenth(b * std::tan(A));
        // With b = 10 and an angle of 30 degrees, c rounds to 11.5 and a to 5.8, but the root of
        // 11.5² - 10² rounds to 5.7, so the draw is rejected. With c = 10 and the same angle, as
        // in the next case, a is 5.0 and b is 8.7 by either route, and the draw stands.
        consistent = rightTriSameTenth(a, rightTriTenth(std::sqrt(c * c - b * b)));
        m_bKnownSide[1] = 1;
        break;
    case 2:
        c = given;
        a = rightTriTenth(c * std::sin(A));
        b = rightTriTenth(c * std::cos(A));
        consistent = rightTriSameTenth(b, rightTriTenth(std::sqrt(c * c - a * a)));
        m_bKnownSide[2] = 1;
        break;
    default:
        a = given;
        c = rightTriTenth(a / std::sin(A));
        b = rightTriTenth(a / std::tan(A));
        consistent = rightTriSameTenth(b, rightTriTenth(std::sqrt(c * c - a * a)));
        m_bKnownSide[0] = 1;
        break;
    }
    if (!consistent)
        return false;
    m_angle[0] = a0;
    m_angle[1] = rightTriTenth(kRightTriRightAngle - a0);
    // Either acute angle may be the given one, since the other is 90 less it. A student given the
    // second angle has one more step to take.
    m_bKnownAngle[percentChance(50) ? 0 : 1] = 1;
    // The asked side is one of the two that were not given, so the prompt cannot contain its own
    // answer.
    switch (givenCase) {
    case 1:
        m_nUnknown = percentChance(50) ? 0 : 2;
        break;
    case 2:
        m_nUnknown = randomIntInRange(0, 1, false);
        break;
    default:
        m_nUnknown = randomIntInRange(1, 2, false);
        break;
    }
    return true;
}

// Two sides, from which both angles are found; false when the leg drawn
// with the hypotenuse is not at least 1 shorter.
bool MRightTriTrigAnglesSidesGeneratorZPC::pickAngleProblem()
{
    // The asked angle is the one in slot 0; the prompt, the figure and the answer all read that
    // slot directly. Variety comes from which sides are given and from the swapped letters in
    // buildProblem.
    m_nUnknown = 0;
    double& a = m_side[0];
    double& b = m_side[1];
    double& c = m_side[2];
    if (randomIntInRange(1, 2, false) == 1) {
        a = randomSideLength();
        b = randomSideLength();
        m_bKnownSide = {1, 1, 0};
        // Legs 3 and 4 give 36.87, shown as 36.9, with a hypotenuse of 5 and a second angle of
        // 53.1.
        m_angle[0] = rightTriTenth(rightTriDegrees(std::atan(a / b)));
        c = rightTriTenth(std::hypot(a, b));
    } else {
        const double x = randomSideLength();
        c = randomSideLength();
        // The gap also keeps the ratio passed to acos or asin below 1 and the value under the
        // square root positive. A leg of 5 with a hypotenuse of 5.9 is drawn again.
        if (c < x + 1)
            return false;
        if (percentChance(50)) {
            b = x;
            m_bKnownSide = {0, 1, 1};
            m_angle[0] = rightTriTenth(rightTriDegrees(std::acos(b / c)));
            a = rightTriTenth(std::sqrt(c * c - b * b));
        } else {
            a = x;
            m_bKnownSide = {1, 0, 1};
            m_angle[0] = rightTriTenth(rightTriDegrees(std::asin(a / c)));
            b = rightTriTenth(std::sqrt(c * c - a * a));
        }
    }
    // The two acute angles of a right triangle: the other rounds to 90
    // less this one (the true angle lies on no half of a tenth).
    m_angle[1] = rightTriTenth(kRightTriRightAngle - m_angle[0]);
    return true;
}

// --- Prompt and figure -------------------------------------------------------------------------

CString MRightTriTrigAnglesSidesGeneratorZPC::formatLength(double x) const
{
    CString text = formatDouble(x, false);
    // Without units m_strUnit is empty, and the test keeps a trailing space off the number.
    if (m_options->m_bUnits)
        text = text + CString(" ") + m_strUnit;
    return text;
}

MMathList MRightTriTrigAnglesSidesGeneratorZPC::angleEquals(int vertex, double value) const
{
    return charEqualsValueMathList(m_vertexLetters[vertex], value, true, true);
}

MMathList MRightTriTrigAnglesSidesGeneratorZPC::sideEquals(int side, double value) const
{
    return sideEqualsValueMathList(m_sideLetters[side], value, m_strUnit);
}

// In diagram format this is also the step that builds m_pTriangle. An empty list has two meanings
// there: the figure could not be built, or the triangle is to be solved and its picture goes into
// the question as the work shape. buildProblem tells them apart by whether m_pTriangle is set.
MMathList MRightTriTrigAnglesSidesGeneratorZPC::buildPrompt()
{
    const OptionValues& o = *m_options;
    if (o.m_nFormat == OptionValues::Diagram) {
        if (!buildDiagram())
            return MMathList();
        if (o.m_nComplexity == OptionValues::SolveTriangle)
            return MMathList();
        // The prompt gets a copy, because buildProblem still needs m_pTriangle to test the labels
        // for overlaps.
        auto* figure = new MShape(*m_pTriangle);
        figure->setDescription(diagramDescription());
        return MMathList(MMathObject(figure));
    }
    std::vector<MMathList> givens;
    for (int i = 0; i < 2; ++i) {
        if (m_bKnownAngle[size_t(i)])
            givens.push_back(angleEquals(i, m_angle[size_t(i)]));
    }
    for (int i = 0; i < 3; ++i) {
        if (m_bKnownSide[size_t(i)])
            givens.push_back(sideEquals(i, m_side[size_t(i)]));
    }
    const MMathList joined = joinMathLists(givens.data(), int(givens.size()), 0, true);
    if (o.m_nComplexity == OptionValues::SolveTriangle)
        return joined;
    MMathList prompt(rightTriText(CString("Find ")));
    if (o.m_nComplexity == OptionValues::FindAngle) {
        const char letter[2] = {m_vertexLetters[0], '\0'};
        prompt.appendList(angleNotation(CString(letter), true));
    } else {
        const char letter[2] = {m_sideLetters[std::clamp(m_nUnknown, 0, 2)], '\0'};
        prompt.append(MMathObject(MExpression(letter)));
    }
    prompt.append(rightTriText(CString(" if ")));
    prompt.appendList(joined);
    return prompt;
}

// The label is made at the origin, as its position does not matter yet: buildDiagram hands it to
// the triangle, which places it beside the vertex.
MLabel MRightTriTrigAnglesSidesGeneratorZPC::angleLabel(int vertex) const
{
    return MLabel(formatDouble(m_angle[size_t(vertex)], true), MPoint(0, 0), kRightTriLabelAlignment, CString());
}

MLabel MRightTriTrigAnglesSidesGeneratorZPC::sideLabel(int side) const
{
    return MLabel(formatLength(m_side[size_t(side)]), MPoint(0, 0), kRightTriLabelAlignment, CString());
}

bool MRightTriTrigAnglesSidesGeneratorZPC::buildDiagram()
{
    const OptionValues& o = *m_options;
    // Both shapes are cleared first and set only at the very end, so every early return leaves
    // m_pTriangle null. That null is how buildProblem learns that the figure failed.
    m_pTriangle.reset();
    m_pAnswerShape.reset();
    // Vertex 1 at the origin with the angle A, vertex 3 along the x axis at
    // the length of b with the right angle, the apex vertex 2 with B.
    auto triangle = std::make_unique<MTriangle>(MTriangle::SideAndTwoAngles{}, m_side[1], m_angle[0], m_angle[1],
                                                CString("Work Shape"));
    // Scaling, levelling and fitting come before the mark and the labels, whose sizes and
    // distances are meant for the finished figure. Levelling on a randomly chosen side varies how
    // the triangle lies.
    triangle->scale(kRightTriFigureScale);
    triangle->levelSide(randomIntInRange(1, 3, false));
    triangle->shrinkToFit(kRightTriFigureArea, kRightTriFigureHeight, kRightTriFigureWidth);
    if (!triangle->addRightAngleBracket(kRightTriRightVertex, kRightTriBracketSize, kRightTriRed))
        return false;
    triangle->labelVertices(CString(m_vertexLetters), CString(), kRightTriLetterPoints, kRightTriLetterDistance);
    // The triangle numbers its vertices from 1 and the measures are numbered from 0, hence the
    // shift. A null result means that the label was not placed, which fails the whole figure.
    auto addAngle = [&triangle](int vertex, const MLabel& label) {
        return triangle->addAngleLabel(vertex + 1, label, false, kRightTriAngleLabelDistance, kRightTriAngleLabelMode,
                                       false);
    };
    auto addSide = [&triangle](int side, const MLabel& label) {
        return triangle->addSideLabel(kRightTriSideOfPart[size_t(side)], label, 0.0, kRightTriSideLabelMode, false);
    };
    for (int i = 0; i < 2; ++i) {
        if (m_bKnownAngle[size_t(i)] && !addAngle(i, angleLabel(i)))
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (m_bKnownSide[size_t(i)] && !addSide(i, sideLabel(i)))
            return false;
    }
    if (o.m_nComplexity == OptionValues::FindAngle) {
        MMathObject theta(MExpression(MTerm(kRightTriThetaSymbol, 1, 1)));
        theta.setFontSize(kRightTriThetaSize);
        // The symbol cannot meet a printed measure at this vertex: problems that ask for an angle
        // come from pickAngleProblem, which gives two sides and no angle.
        if (!addAngle(0, MLabel(theta, MPoint(0, 0), kRightTriLabelAlignment, CString())))
            return false;
    } else if (o.m_nComplexity == OptionValues::FindSide) {
        if (!addSide(std::clamp(m_nUnknown, 0, 2),
                     MLabel(CString("x"), MPoint(0, 0), kRightTriLabelAlignment, CString())))
            return false;
    }
    auto answer = std::make_unique<MShape>(CString());
    if (o.m_nComplexity == OptionValues::SolveTriangle) {
        // The solved parts are placed on the triangle, then moved to the
        // key's overlay, where they keep their places.
        auto moveToAnswer = [&triangle, &answer](MLabel* label) {
            // Null comes from a label that could not be placed. Passing the failure on drops the
            // figure instead of giving a key with a part left out.
            if (!label)
                return false;
            MGeometryElement* taken = triangle->removeElement(label);
            return taken && answer->addElement(taken);
        };
        for (int i = 0; i < 2; ++i) {
            if (!m_bKnownAngle[size_t(i)] && !moveToAnswer(addAngle(i, angleLabel(i))))
                return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (!m_bKnownSide[size_t(i)] && !moveToAnswer(addSide(i, sideLabel(i))))
                return false;
        }
        answer->setColorRecursively(kRightTriRed, std::nullopt, true);
    }
    // The two mirrorings are drawn separately, so about 64 figures in 100 have neither and 4 have
    // both. The overlay must get the same ones as the triangle, or the solved measures would no
    // longer lie beside their parts.
    if (percentChance(kRightTriMirrorPercent)) {
        triangle->mirrorTopBottom();
        answer->mirrorTopBottom();
    }
    if (percentChance(kRightTriMirrorPercent)) {
        triangle->mirrorLeftRight();
        answer->mirrorLeftRight();
    }
    // Past the last step that can fail. The overlay is kept only for solving a triangle; in the
    // other modes it is empty and m_pAnswerShape stays null.
    m_pTriangle = std::move(triangle);
    if (o.m_nComplexity == OptionValues::SolveTriangle)
        m_pAnswerShape = std::move(answer);
    return true;
}

CString MRightTriTrigAnglesSidesGeneratorZPC::diagramDescription() const
{
    const OptionValues& o = *m_options;
    // Sorting makes both letterings read ABC. The right angle is named from the unsorted letters,
    // where it is the third one. The terminator stays outside the sorted range.
    char name[4] = {m_vertexLetters[0], m_vertexLetters[1], m_vertexLetters[2], '\0'};
    std::sort(name, name + 3);
    CString text = CString("A right triangle ") + CString(name) + CString(" with the right angle at ")
                   + CString(QByteArray(1, m_vertexLetters[2]).constData());
    // Appends one clause for each mark, such as "; side a marked x".
    auto part = [&text](const char* kind, char letter, const CString& mark) {
        text = text + CString("; ") + CString(kind) + CString(" ") + CString(QByteArray(1, letter).constData())
               + CString(" marked ") + mark;
    };
    // Only the given parts and the asked mark are described. The solved measures are left out, so
    // that the description does not give away what the figure leaves open.
    for (int i = 0; i < 2; ++i) {
        if (m_bKnownAngle[size_t(i)])
            part("angle", m_vertexLetters[i], formatDouble(m_angle[size_t(i)], true));
    }
    for (int i = 0; i < 3; ++i) {
        if (m_bKnownSide[size_t(i)])
            part("side", m_sideLetters[i], formatLength(m_side[size_t(i)]));
    }
    if (o.m_nComplexity == OptionValues::FindAngle)
        part("angle", m_vertexLetters[0], CString("θ"));
    else if (o.m_nComplexity == OptionValues::FindSide)
        part("side", m_sideLetters[std::clamp(m_nUnknown, 0, 2)], CString("x"));
    return text;
}

// --- Answers and wrong choices ----------------------------------------------------------------

MMathList MRightTriTrigAnglesSidesGeneratorZPC::buildAnswer() const
{
    const OptionValues& o = *m_options;
    // The answer is read from the current measures and not stored, which lets makeWrongAnswer
    // change a measure and call this to get a wrong choice in exactly the same form.
    if (o.m_nComplexity == OptionValues::FindAngle)
        return MMathList(rightTriText(formatDouble(m_angle[0], true)));
    if (o.m_nComplexity == OptionValues::FindSide)
        return MMathList(rightTriText(formatLength(m_side[size_t(std::clamp(m_nUnknown, 0, 2))])));
    // The complement of the givens in buildPrompt, in the same order with angles before sides, so
    // that prompt and answer together cover all five parts.
    std::vector<MMathList> parts;
    for (int i = 0; i < 2; ++i) {
        if (!m_bKnownAngle[size_t(i)])
            parts.push_back(angleEquals(i, m_angle[size_t(i)]));
    }
    for (int i = 0; i < 3; ++i) {
        if (!m_bKnownSide[size_t(i)])
            parts.push_back(sideEquals(i, m_side[size_t(i)]));
    }
    return joinMathLists(parts.data(), int(parts.size()), 0, false);
}

// Picks a wrong length that keeps the order of the sides, so that it cannot be ruled out by its
// size alone. With sides 5, 8.7 and 10, the short leg may go from 0.1 to 8.7, the long leg from 5
// to 10 and the hypotenuse from 8.7 up.
double MRightTriTrigAnglesSidesGeneratorZPC::nearbySideLength(int side, int count) const
{
    const double v = m_side[size_t(side)];
    const double smaller = std::min(m_side[0], m_side[1]);
    const double larger = std::max(m_side[0], m_side[1]);
    double lower = 0.0;
    double upper = 10000.0;
    if (side == 2) {
        lower = larger;
    } else {
        // Exact comparison works because smaller and larger are copies of the legs. With equal
        // legs both tests hold and the second one decides, so the range runs from the leg to the
        // hypotenuse.
        if (v == smaller)
            upper = larger;
        if (v == larger) {
            lower = smaller;
            upper = m_side[2];
        }
    }
    return randomNearbyValueSpread(v, 0.2, 0.1, 0.3, std::max(0.1, lower), upper, 0.1, count);
}

// Alters the measures for a moment, formats them with buildAnswer and puts the true ones back. On
// false, wrong is left as it was and the caller has to ask again.
bool MRightTriTrigAnglesSidesGeneratorZPC::makeWrongAnswer(MMathList& wrong)
{
    const OptionValues& o = *m_options;
    const std::array<double, 3> savedSide = m_side;
    const std::array<double, 2> savedAngle = m_angle;
    bool changed = false;
    if (o.m_nComplexity == OptionValues::FindAngle) {
        m_angle[0] = randomNearbyValueSpread(m_angle[0], 0.4, 0.1, 0.3, kRightTriSmallestAngle, kRightTriLargestAngle,
                                             0, 4);
        // The nearby value can come out equal to the true one; such an offer is reported as
        // unchanged and does not become a choice.
        changed = !nearlyEqual(m_angle[0], savedAngle[0]);
    } else if (o.m_nComplexity == OptionValues::FindSide) {
        const int u = std::clamp(m_nUnknown, 0, 2);
        m_side[size_t(u)] = nearbySideLength(u, 4);
        changed = !nearlyEqual(m_side[size_t(u)], savedSide[size_t(u)]);
    } else {
        // The wrong values go where the student has something to work out. With an angle given, it
        // is the sides that are altered; with two sides given, it is the angles. The small chances
        // of 5 and 3 percent let both kinds of error appear together.
        const bool angleGiven = m_bKnownAngle[0] || m_bKnownAngle[1];
        if (!angleGiven || percentChance(5)) {
            m_angle[0] = randomNearbyValueSpread(m_angle[0], 0.4, 0.1, 0.1, kRightTriSmallestAngle,
                                                 kRightTriLargestAngle, 0, 4);
            // Wrong angles still add up to 90, so the sum does not expose the choice.
            m_angle[1] = kRightTriRightAngle - m_angle[0];
        }
        if (angleGiven || percentChance(3)) {
            for (int i = 0; i < 3; ++i) {
                // A given side keeps its value, and each of the others is altered half of the
                // time, so a wrong choice may have one correct side.
                if (!percentChance(50) || m_bKnownSide[size_t(i)])
                    continue;
                const double v = m_side[size_t(i)];
                // The limits are taken anew for each side from the values altered so far. If a leg
                // of 5 has become 6.1 beside 8.7 and 10, the other leg may now go from 6.1 to 10.
                // The hypotenuse comes last, so its lower limit is the longer leg as altered.
                const double smaller = std::min(m_side[0], m_side[1]);
                const double larger = std::max(m_side[0], m_side[1]);
                double lower = 0.0;
                double upper = 10000.0;
                if (i == 2) {
                    lower = larger;
                } else {
                    if (v == smaller)
                        upper = larger;
                    if (v == larger) {
                        lower = smaller;
                        upper = m_side[2];
                    }
                }
                m_side[size_t(i)] = randomNearbyValueSpread(v, 0.2, 0.1, 0.3, std::max(0.1, lower), upper, 0.1, 2);
            }
        }
        changed = true;
    }
    // Sums of tenths can pick up a trace of binary error; shown with %g they
    // must read as the tenths they are.
    for (double& s : m_side)
        s = rightTriTenth(s);
    for (double& t : m_angle)
        t = rightTriTenth(t);
    if (changed)
        wrong = buildAnswer();
    // Restored on every path, because the next wrong choice must start from the true triangle and
    // not drift away from the previous wrong one.
    m_side = savedSide;
    m_angle = savedAngle;
    return changed;
}

// --- Questions -------------------------------------------------------------------------------

bool MRightTriTrigAnglesSidesGeneratorZPC::buildProblem(MMathList& prompt, MMathList& answer,
                                                        std::array<int, 6>& signature)
{
    const OptionValues& o = *m_options;
    if (!optionsAreValid(o.optionArray()))
        return false;
    // Swaps the names of the acute angles without touching the measures. Both strings must change
    // together to keep each side opposite the angle of its letter. The third letter is C in both,
    // as the directions promise a right angle there.
    if (percentChance(50)) {
        qstrcpy(m_vertexLetters, "ABC");
        qstrcpy(m_sideLetters, "abc");
    } else {
        qstrcpy(m_vertexLetters, "BAC");
        qstrcpy(m_sideLetters, "bac");
    }
    // Drawn once, before the rounds, so that the givens, the answer and the wrong choices all
    // carry the same unit.
    m_strUnit = o.m_bUnits ? randomLengthUnit() : CString();

    bool suits = false;
    for (int round = 0; round < m_figureRounds && !suits; ++round) {
        m_pTriangle.reset();
        m_pAnswerShape.reset();
        // This ends the attempt and not just the round, since pickTriangle has already used all
        // its draws.
        if (!pickTriangle())
            return false;
        prompt = buildPrompt();
        answer = buildAnswer();
        if (o.m_nFormat == OptionValues::Text) {
            suits = true;
            break;
        }
        if (!m_pTriangle)
            continue;
        // The test shape joins copies of the figure and the key's overlay, because the solved
        // labels must also stay clear of the given ones and of the right-angle mark. The originals
        // remain free to be handed to the question.
        MShape test{CString()};
        test.addTriangleCopy(*m_pTriangle);
        if (m_pAnswerShape)
            test.addShapeCopy(*m_pAnswerShape);
        suits = !test.labelsOverlap(0, false) && !rightTriLabelOnBracket(test, test);
    }
    if (!suits)
        return false;

    // The first slot joins the kind of problem and the asked part: kind 1 with part 2 gives 12.
    // The slots after it take the given measures in tenths and stay zero where there is no further
    // given.
    signature = {m_nUnknown + 10 * o.m_nComplexity, 0, 0, 0, 0, 0};
    std::size_t next = 1;
    auto add = [&signature, &next](int value) {
        if (next < signature.size())
            signature[next++] = value;
    };
    // The offset tells the parts apart: a length of 4.5 is stored as 45 for a, 1045 for b and 2045
    // for c. At most five parts can be added, which fits the five slots left.
    if (m_bKnownSide[0])
        add(roundToInt(m_side[0] * 10));
    if (m_bKnownAngle[0])
        add(roundToInt(m_angle[0] * 10));
    if (m_bKnownSide[1])
        add(roundToInt(m_side[1] * 10) + 1000);
    if (m_bKnownAngle[1])
        add(roundToInt(m_angle[1] * 10) + 1000);
    if (m_bKnownSide[2])
        add(roundToInt(m_side[2] * 10) + 2000);
    return true;
}

void MRightTriTrigAnglesSidesGeneratorZPC::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    const RightTriTexts& texts = kRightTriTexts[size_t(std::clamp(o.m_nComplexity, 0, 2))];
    const bool diagram = o.m_nFormat == OptionValues::Diagram;
    setDescription(CString(texts.description));
    question.setQuestionText(CString(diagram ? texts.diagramLeadIn : texts.textLeadIn));
    setStandardDirections(CString(diagram ? texts.diagramDirections : texts.textDirections));
}

std::unique_ptr<MExpQuestion> MRightTriTrigAnglesSidesGeneratorZPC::generateQuestion()
{
    // buildQuestion returns null when an attempt fails. The next attempt can simply start over, as
    // buildProblem draws the letters, the unit and the triangle afresh.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MRightTriTrigAnglesSidesGeneratorZPC::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 6> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    question->setSignature(kTypeCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    setTexts(*question);
    if (o.m_nComplexity == OptionValues::SolveTriangle && o.m_nFormat == OptionValues::Diagram) {
        if (!m_pTriangle || !m_pAnswerShape)
            return nullptr;
        // The description is set while m_pTriangle still owns the figure; the next statement hands
        // that ownership to the question and leaves the member null.
        m_pTriangle->setDescription(diagramDescription());
        question->setWorkShape(std::unique_ptr<MShape>(m_pTriangle.release()));
        question->setAnswerShape(std::move(m_pAnswerShape));
        question->setAlwaysShowWorkShape(1);
    }
    // In the other diagram modes the prompt already holds its own copy of the figure. The wrong
    // choices below need only the measures and flags, so the shapes can go.
    m_pTriangle.reset();
    m_pAnswerShape.reset();
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);

    // Counts the offers for all the wrong choices together, not for each one. A triangle with too
    // few distinct wrong answers thus ends in null, and a new one is drawn, where the loop could
    // otherwise run on.
    int offers = 0;
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        while (!placed) {
            if (++offers > m_choiceOffers)
                return nullptr;
            MMathList wrong;
            // An unchanged answer is not passed on to setChoice, and an offer that setChoice turns
            // down is replaced by a new one for the same place.
            placed = makeWrongAnswer(wrong) && question->setChoice(index, wrong, false);
        }
    }
    // Comes last, because the loop above fills the choices by index and relies on the right answer
    // standing at 0.
    question->scrambleChoices(true);
    return question;
}
