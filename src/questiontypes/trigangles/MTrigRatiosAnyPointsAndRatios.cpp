// The ratios of any angle from a point on its terminal side, and the five
// ratios from one given ratio and the sign of sine or cosine.

#include "questiontypes/trigangles/MTrigRatiosAnyGeneratorZPC.h"

#include "core/AngleUtilities.h"
#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "math/values/MVariablePower.h"
#include "math/values/MVector.h"
#include "questiontypes/trigangles/StandardAngleFigure.h"

#include <array>
#include <cmath>

namespace {

using PointsValues = MTrigRatiosAnyOptionValues;

// The point's coordinates: whole numbers in [2, 20], or a whole number and
// a square root whose radicand stays within the largest number allowed.
constexpr int kPointsIntegerPercent = 60;
constexpr int kPointsSmallest = 2;
constexpr int kPointsLargest = 20;
constexpr int kPointsLargestNumber = 20;
constexpr int kPointsSignPercent = 50;
constexpr int kPointsExchangePercent = 50;
// The point sits on the terminal side this far from the origin (the side
// is 1000 long); its label is 8 points, beside it away from the nearer
// axis.
constexpr double kPointsDistance = 800.0;
constexpr int kPointsColour = 0xFF0000;
constexpr int kPointsLabelSize = 160;
constexpr int kPointsLabelAlignment = 68;
constexpr int kPointsLabelMode = PlaceBoxFitted;
// A wrong answer asks another function with this chance, and draws a new
// point for itself and the later ones with the second.
constexpr int kPointsOtherFunctionPercent = 95;
constexpr int kPointsNewPointPercent = 5;
constexpr int kPointsRecord = 1;
constexpr int kPointsRecordScale = 100;

// The one-ratio triangles: sides up to 30, whole triples with 30 per cent
// chance; a triangle whose sine, cosine or tangent shows a number above 30
// is drawn again.
constexpr int kOneRatioSize = 30;
constexpr int kOneRatioTriplePercent = 30;
constexpr double kOneRatioLargestNumber = 30.0;
constexpr int kOneRatioRecordScale = 1000;
constexpr int kOneRatioAnswerSize = 200;
constexpr int kOneRatioGreater = 50;
constexpr int kOneRatioLess = 40;
// The side change of a wrong answer: a new length in [1, 20], its square
// root with 35 per cent chance, in place of x (33 per cent), y (half the
// rest) or r.
constexpr int kOneRatioNewSideLargest = 20;
constexpr int kOneRatioRootPercent = 35;
constexpr int kOneRatioSideXPercent = 33;
constexpr int kOneRatioSideYPercent = 50;
const char* const kOneRatioSeparator = ", ";

MExpression pointsTheta()
{
    return MExpression(MTerm(SymbolCodeTheta, 1, 1));
}

// The largest number of √n in simplest form k√m: k and m (k alone for a
// perfect square), which the point's check reads on plain numbers.
int pointsLargestNumberOfRoot(int n)
{
    int outside = 1;
    int inside = n;
    for (int f = 2; f * f <= inside; ++f) {
        while (inside % (f * f) == 0) {
            inside /= f * f;
            outside *= f;
        }
    }
    return inside == 1 ? outside : std::max(outside, inside);
}

bool pointsIsReciprocalOfSlope(int function)
{
    return function == 2 || function == 5;
}

} // namespace

double pointLabelTurn(double degrees)
{
    // The label turns from the point's direction towards the far side of
    // the nearer axis: in each quarter turn, +90 below its diagonal and -90
    // above it; the diagonal of the second quarter turns as the part before
    // it.
    struct Band
    {
        double upTo; // the band ends before this (or at it, when closed)
        bool closed;
        double turn;
    };
    static constexpr std::array<Band, 8> bands = {{
        {45.0, false, 90.0},
        {90.0, false, -90.0},
        {135.0, true, 90.0},
        {180.0, false, -90.0},
        {225.0, false, 90.0},
        {270.0, false, -90.0},
        {315.0, false, 90.0},
        {360.0, false, -90.0},
    }};
    const double n = normalizeDegrees(degrees);
    for (const Band& band : bands) {
        if (n < band.upTo && !nearlyEqual(n, band.upTo, 4))
            return band.turn;
        if (band.closed && nearlyEqual(n, band.upTo, 4))
            return band.turn;
    }
    return bands.back().turn;
}

// --- Kind 2: a point on the terminal side ------------------------------------------------------

bool MTrigRatiosAnyGeneratorZPC::drawPoint(Record& record)
{
    bool drawn = false;
    int x = 0;
    int y = 0;
    int radicand = 0;
    for (int draw = 0; draw < m_maxValueDraws && !drawn; ++draw) {
        if (percentChance(kPointsIntegerPercent)) {
            x = randomIntInRange(kPointsSmallest, kPointsLargest, false);
            y = randomIntInRange(kPointsSmallest, kPointsLargest, false);
            radicand = 0;
        } else {
            // A leg h and a hypotenuse l > h whose other leg √(l² − h²)
            // keeps its radicand within the largest number.
            int h = 0;
            int l = 0;
            bool pair = false;
            for (int tries = 0; tries < m_maxValueDraws && !pair; ++tries) {
                h = randomIntInRange(kPointsSmallest, kPointsLargest, false);
                l = randomIntInRange(kPointsSmallest, kPointsLargest, false);
                pair = l > h && l * l - h * h <= kPointsLargestNumber;
            }
            if (!pair)
                return false;
            x = h;
            y = 0;
            radicand = l * l - h * h;
        }
        const bool exchange = radicand > 0 && percentChance(kPointsExchangePercent);
        const int xSign = percentChance(kPointsSignPercent) ? -1 : 1;
        const int ySign = percentChance(kPointsSignPercent) ? -1 : 1;
        // r of two whole coordinates may grow past the largest number; that
        // of a whole number and a root is the hypotenuse l.
        if (radicand == 0 && !pointsIsReciprocalOfSlope(m_nFunction)
            && pointsLargestNumberOfRoot(x * x + y * y) > kPointsLargestNumber)
            continue;
        drawn = true;
        if (radicand == 0) {
            m_expX = MExpression(x);
            m_expY = MExpression(y);
        } else {
            m_expX = MExpression(x);
            m_expY = MExpression::root(MExpression(2), MExpression(radicand));
            if (exchange)
                std::swap(m_expX, m_expY);
        }
        if (xSign < 0)
            m_expX *= MExpression(-1);
        if (ySign < 0)
            m_expY *= MExpression(-1);
    }
    if (!drawn)
        return false;
    m_expX.simplify(MExpression::CommandSimplify);
    m_expY.simplify(MExpression::CommandSimplify);
    setPointAngle();
    double vx = 0.0;
    double vy = 0.0;
    m_expX.evaluate(&vx);
    m_expY.evaluate(&vy);
    record[0] = kPointsRecord;
    record[1] = roundToInt(kPointsRecordScale * vx);
    record[2] = roundToInt(kPointsRecordScale * vy);
    record[3] = 0;
    return true;
}

void MTrigRatiosAnyGeneratorZPC::setPointAngle()
{
    double x = 0.0;
    double y = 0.0;
    m_expX.evaluate(&x);
    m_expY.evaluate(&y);
    double a = radiansToDegrees(std::atan(y / x));
    if (x > 0 && y < 0)
        a += kFullTurn;
    if (x < 0)
        a += kHalfTurn;
    // Unless only positive angles are asked for, the arc turns clockwise to
    // the point.
    if (!m_options->m_bPositiveOnly)
        a -= kFullTurn;
    m_dAngle = a;
}

std::unique_ptr<MShape> MTrigRatiosAnyGeneratorZPC::pointFigure() const
{
    std::unique_ptr<MShape> figure = makeStandardAngleFigure(0, m_dAngle, 1, 1, 0, 1);
    const MVector p = MVector(m_dAngle) * kPointsDistance;
    const MPoint at(p.x, p.y);
    MPointElement* point = figure->addElement(std::make_unique<MPointElement>(at, CString()));
    point->style().setColor(kPointsColour, 255);

    MMathObject pair{MOrderedPair(m_expX, m_expY)};
    pair.setFontSize(kPointsLabelSize);
    const MLabel label(pair, MPoint(0.0, 0.0), kPointsLabelAlignment, CString());
    figure->addLabelNear(label, at, p.rotated(pointLabelTurn(m_dAngle)), 0.0, kPointsLabelMode, CString());
    MMathList pairText;
    pairText.append(pair);
    figure->setDescription(figure->description() + ", point " + pairText.typedText() + " on the terminal side");
    return figure;
}

MMathList MTrigRatiosAnyGeneratorZPC::pointPromptList()
{
    MMathList prompt;
    prompt.append(MMathObject(trigFunctionName(m_nFunction) + " "));
    prompt.append(MMathObject(pointsTheta()));
    if (m_options->m_nGiven == PointsValues::Text) {
        prompt.append(MMathObject("; "));
        prompt.append(MMathObject(MOrderedPair(m_expX, m_expY)));
        m_bRedraw = 0;
        return prompt;
    }
    const std::unique_ptr<MShape> figure = pointFigure();
    // A label over another cannot be read: the problem is drawn again.
    m_bRedraw = figure->labelsOverlap(0, false) ? 1 : 0;
    prompt.append(MMathObject(*figure));
    return prompt;
}

std::optional<MMathList> MTrigRatiosAnyGeneratorZPC::pointAnswerList(int f, const MExpression& x,
                                                                     const MExpression& y) const
{
    const MExpression r = MExpression::sqrt(x * x + y * y);
    MExpression e;
    trigRatioFromSides(e, f, y, x, r);
    double value = 0.0;
    MMathList list;
    if (!e.isWellFormed() || !e.evaluate(&value) || !std::isfinite(value)) {
        list.assignText(CString("Undefined"));
        return list;
    }
    list.append(MMathObject(e));
    return list;
}

std::optional<MMathList> MTrigRatiosAnyGeneratorZPC::wrongPointAnswer()
{
    const int f = percentChance(kPointsOtherFunctionPercent) ? randomIntInRange(0, 5, false) : m_nFunction;
    if (percentChance(kPointsNewPointPercent)) {
        // A new point for this and the later wrong answers; the question's
        // prompt, answer and signature stay those of the first.
        Record scratch{};
        if (!drawPoint(scratch))
            return std::nullopt;
    }
    return pointAnswerList(f, m_expX, m_expY);
}

void MTrigRatiosAnyGeneratorZPC::setPointProblemForTesting(int function, int x, int y, bool radians)
{
    m_nFunction = function;
    m_bRadians = radians ? 1 : 0;
    m_expX = MExpression(x);
    m_expY = MExpression(y);
    m_bRedraw = 0;
    setPointAngle();
}

// --- Kind 3: one ratio and the sign of sine or cosine -------------------------------------------

bool MTrigRatiosAnyGeneratorZPC::drawOneRatio(Record& record)
{
    MExpression a;
    MExpression b;
    MExpression h;
    if (!randomRightTriangleSides(a, b, h, kOneRatioSize, kOneRatioTriplePercent))
        return false;
    m_nQuadrant = randomIntInRange(1, 4, false);
    if (m_nQuadrant == 2 || m_nQuadrant == 3)
        b = -b;
    if (m_nQuadrant == 3 || m_nQuadrant == 4)
        a = -a;
    m_expSideY = a;
    m_expSideX = b;
    m_expSideR = h;
    computeRatios();
    double sine = 0.0;
    double cosine = 0.0;
    m_expRatios[0].evaluate(&sine);
    m_expRatios[1].evaluate(&cosine);
    record[0] = m_nQuadrant;
    record[1] = roundToInt(kOneRatioRecordScale * sine);
    record[2] = roundToInt(kOneRatioRecordScale * cosine);
    record[3] = 0;
    // Large numbers in sine, cosine or tangent ask for another triangle.
    m_bRedraw = 0;
    for (int i = 0; i < 3; ++i) {
        if (m_expRatios[size_t(i)].hasNumberAbove(kOneRatioLargestNumber))
            m_bRedraw = 1;
    }
    return true;
}

void MTrigRatiosAnyGeneratorZPC::computeRatios()
{
    for (int i = 0; i < kFunctionCount; ++i)
        trigRatioFromSides(m_expRatios[size_t(i)], i, m_expSideY, m_expSideX, m_expSideR);
}

MMathList MTrigRatiosAnyGeneratorZPC::oneRatioPromptList()
{
    MMathList prompt;
    prompt.append(MMathObject(MEquation(MExpression::trigFunction(m_nFunction, pointsTheta()),
                                        m_expRatios[size_t(m_nFunction)])));
    prompt.append(MMathObject(" and "));
    switch (m_nFunction) {
    case 0:
    case 3:
        m_bCosineSignGiven = 1;
        break;
    case 1:
    case 4:
        m_bCosineSignGiven = 0;
        break;
    default:
        m_bCosineSignGiven = randomIntInRange(0, 1, false);
        break;
    }
    bool positive = false;
    if (m_bCosineSignGiven)
        positive = m_nQuadrant == 1 || m_nQuadrant == 4;
    else
        positive = m_nQuadrant == 1 || m_nQuadrant == 2;
    prompt.append(MMathObject(MInequality(MExpression::trigFunction(m_bCosineSignGiven ? 1 : 0, pointsTheta()),
                                          positive ? kOneRatioGreater : kOneRatioLess, MExpression(0))));
    return prompt;
}

MMathList MTrigRatiosAnyGeneratorZPC::oneRatioAnswerList() const
{
    // Sine, cosine and tangent on the first line, their reciprocals on the
    // second; the given ratio is left out.
    std::array<MMathList, 2> lines;
    for (int i = 0; i < kFunctionCount; ++i) {
        if (i == m_nFunction)
            continue;
        MMathList& line = lines[size_t(i / 3)];
        if (!line.isEmpty())
            line.append(MMathObject(kOneRatioSeparator));
        line.append(MMathObject(MEquation(MExpression::trigFunction(i, pointsTheta()), m_expRatios[size_t(i)])));
    }
    MMathList list;
    for (size_t l = 0; l < lines.size(); ++l) {
        for (int item = 0; item < lines[l].itemCount(); ++item)
            list.appendItemToLine(int(l), *lines[l].itemAt(item));
    }
    list.setFontSize(kOneRatioAnswerSize);
    return list;
}

void MTrigRatiosAnyGeneratorZPC::changeOneSide()
{
    MExpression e(randomIntInRange(1, kOneRatioNewSideLargest, false));
    if (percentChance(kOneRatioRootPercent))
        e = MExpression::sqrt(e);
    MExpression* target = &m_expSideR;
    if (percentChance(kOneRatioSideXPercent))
        target = &m_expSideX;
    else if (percentChance(kOneRatioSideYPercent))
        target = &m_expSideY;
    target->swapKeepingSigns(e, MExpression::CommandSimplify);
    computeRatios();
}

std::optional<MMathList> MTrigRatiosAnyGeneratorZPC::wrongOneRatioAnswer()
{
    // The changes stay: each wrong answer starts from the one before.
    switch (randomOfFour(31, 31, 31)) {
    case 0:
        m_expRatios[3].swapKeepingSigns(m_expRatios[4], MExpression::CommandSimplify);
        break;
    case 1:
        // Never the sign the prompt gives, nor that of the given ratio.
        if (m_bCosineSignGiven && m_nFunction != 0 && m_nFunction != 3) {
            m_expRatios[0].negate(MExpression::CommandSimplify);
            m_expRatios[3].negate(MExpression::CommandSimplify);
        } else {
            changeOneSide();
        }
        break;
    case 2:
        if (!m_bCosineSignGiven && m_nFunction != 1 && m_nFunction != 4) {
            m_expRatios[1].negate(MExpression::CommandSimplify);
            m_expRatios[4].negate(MExpression::CommandSimplify);
        } else {
            changeOneSide();
        }
        break;
    default:
        changeOneSide();
        break;
    }
    return oneRatioAnswerList();
}

void MTrigRatiosAnyGeneratorZPC::setOneRatioProblemForTesting(int function, const MExpression& opposite,
                                                              const MExpression& adjacent,
                                                              const MExpression& hypotenuse, int quadrant)
{
    m_nFunction = function;
    m_nQuadrant = quadrant;
    m_expSideY = quadrant >= 3 ? -opposite : opposite;
    m_expSideX = quadrant == 2 || quadrant == 3 ? -adjacent : adjacent;
    m_expSideR = hypotenuse;
    m_bRedraw = 0;
    computeRatios();
}
