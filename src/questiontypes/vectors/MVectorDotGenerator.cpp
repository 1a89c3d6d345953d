/*
 * Builds one problem on two plane vectors and its answer, restarting when no usable pair or no
 * legible diagram comes out. buildQuestion leads: it fixes the kind and form from the panel, draws
 * the vectors, fills the prompt and then the answer, each step reading the vectors left by
 * drawVectors. Answers are worked out from the finished vectors with exact expressions;
 * floating-point copies serve the angle and the drawing. The diagram code places a label at each
 * arrow tip, turns it in fixed steps, and reports through a crowded flag whether the result must
 * be thrown away.
 */
#include "questiontypes/vectors/MVectorDotGenerator.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleLineSegment.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "questiontypes/vectors/VectorServices.h"

#include <algorithm>
#include <array>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MVectorDotGenerator, CObject, 1)

namespace vectordot {

using Fields = MVectorDotOptionFields;

// The texts of each kind: directions, description, the question's label.
struct KindTexts
{
    const char* directions;
    const char* description;
    const char* label;
};
// Indexed by m_nCurKind, so the rows must stand in the order of the kind values. A kind added
// without its row would still compile and leave null texts here.
const std::array<KindTexts, Fields::kKindCount> kKindTexts = {{
    {"Find the dot product of the given vectors.", "Vector: Dot Product", "Find the dot product: "},
    {"State if the two vectors are parallel, orthogonal, or neither.", "Vector: Parallel, Orthogonal",
     "Parallel, orthogonal, or neither: "},
    {"Find the measure of the angle between the two vectors.", "Angle Between Vectors",
     "Find the angle between vectors: "},
    {"Find the projection of u onto v.", "Vector Projection", "Find projection of u onto v: "},
}};
// The directions are added to those of the projection row, hence the leading spaces, while the
// label replaces that row's label.
const char* const kWriteSumDirections = "  Then write u as the sum of two orthogonal vectors.";
const char* const kWriteSumLabel = "Find projection of u onto v, write u as sum of orthogonal vectors: ";

// Kind 1: the scale of the second vector, and the chances of each pair.
constexpr int kIntegerScalePercent = 65;
// These chances are tried one after the other, each only when the ones before it failed. Overall
// that is 40% orthogonal, 0.60 × 33% or about 20% parallel, about 13% exchanged, and the remaining
// 27% or so an independent draw.
constexpr int kOrthogonalPercent = 40;
constexpr int kParallelPercent = 33;
constexpr int kExchangedPercent = 33;

// The plane and its labels.
constexpr int kLabelFontSize = 200;
constexpr double kArrowWidth = 1.5;
constexpr int kFirstAlignment = MLabel::AlignCentred;
constexpr double kAxisShift = 20.0;
// The first overlap test uses this margin and the last one uses 0, so labels that are merely close
// get turned apart but do not cause a new draw.
constexpr int kCrowdedMargin = 15;
constexpr int kAlignTextSize = 240;

// Takes its argument by value, so the caller's expression stays as it was.
MExpression simplified600(MExpression e)
{
    e.simplify(MExpression::CommandSimplify);
    return e;
}

// Measures a copy, because the list comes in as const.
int measuredHeight(const MMathList& list)
{
    MExtent extent;
    MMathList copy(list);
    copy.measure(extent);
    return extent.height();
}

// For angles and drawing only; tests that must be exact, such as a dot product of 0, stay with the
// expressions.
MVector numeric(const MExpVector2D& v)
{
    bool ok = false;
    return v.toVector(ok);
}

// The arrow's direction in [0, 360); along an axis exactly 0, 90, 180 or
// 270, read from the components, which are whole numbers here.
double directionDegrees(const MVector& v)
{
    // Expects a vector other than zero, which drawRandomVector ensures; (0, 0) would come out as
    // 180. Testing the components first gives exact axis values, which isAxisAngle needs for its
    // equality tests.
    if (v.y == 0.0)
        return v.x > 0.0 ? 0.0 : 180.0;
    if (v.x == 0.0)
        return v.y > 0.0 ? 90.0 : 270.0;
    return normalizeDegrees(v.angle());
}

bool isAxisAngle(double degrees)
{
    return degrees == 0.0 || degrees == 90.0 || degrees == 180.0 || degrees == 270.0;
}

bool strictlyBetween(double x, double low, double high)
{
    return x > low && x < high;
}

// A label on an axis turns a quarter about its tip and steps 20 further
// out, beside the arrow instead of on its line.
void turnOffAxis(MLabel& label, const MPoint& tip, double degrees)
{
    if (!isAxisAngle(degrees))
        return;
    label.rotate(tip, 90.0);
    if (degrees == 0.0)
        label.moveBy(0.0, kAxisShift);
    else if (degrees == 90.0)
        label.moveBy(-kAxisShift, 0.0);
    else if (degrees == 180.0)
        label.moveBy(0.0, -kAxisShift);
    else
        label.moveBy(kAxisShift, 0.0);
}

// A label near an axis turns away from it.
void turnFromAxis(MLabel& label, const MPoint& tip, double degrees)
{
    // The bands are the 20 degrees on either side of each axis, with the axes themselves left out
    // because turnOffAxis has dealt with them. No two bands meet, so a label gets at most one
    // turn: 10 turns by 90, 80 by -90, and 45 not at all.
    if (strictlyBetween(degrees, 0, 20) || strictlyBetween(degrees, 90, 110) || strictlyBetween(degrees, 180, 200)
        || strictlyBetween(degrees, 270, 290))
        label.rotate(tip, 90.0);
    if (strictlyBetween(degrees, 340, 360) || strictlyBetween(degrees, 250, 270) || strictlyBetween(degrees, 160, 180)
        || strictlyBetween(degrees, 70, 90))
        label.rotate(tip, -90.0);
}

// The turn depends on the quadrant of the shared direction: 45 gives -90, 135 gives 60, 225 gives
// -90 and 315 gives 90. It comes on top of a turn already made by turnFromAxis.
double sameDirectionTurn(double degrees)
{
    if (degrees > 270.0)
        return 90.0;
    if (degrees > 180.0)
        return -90.0;
    if (degrees > 90.0)
        return 60.0;
    return -90.0;
}

// The conversion to int cuts off fractions, so the tip must have whole components: 2.5 would be
// labelled 2.
MMathList tipLabelContent(const MVector& tip)
{
    MMathList content(MMathObject(MOrderedPair(MExpression(int(tip.x)), MExpression(int(tip.y)))));
    content.setFontSize(kLabelFontSize);
    return content;
}

bool touches(const MLabel& label, const MLineSegment& arrow, bool ink)
{
    const MSimpleLineSegment* segment = arrow.segment();
    return segment && label.touchesSegment(*segment, ink);
}

// Within `overhang` of the label's layout box a glyph's ink may reach past
// it; farther off, no segment can touch the ink.
constexpr double kInkOverhang = 100.0;

// Finds the nearest point of the segment by projecting p on it, with t held to 0 .. 1 so that the
// point never leaves the ends. For a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3, held to 1,
// and the distance to b is 5. A segment of no length takes t = 0 and gives the distance to a,
// without a division by zero.
double distanceToSegment(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const MVector ab(a, b);
    const MVector ap(a, p);
    const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
    const double t = lengthSquared > 0.0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0, 1.0) : 0.0;
    return MVector(p, MPoint(a.x + t * ab.x, a.y + t * ab.y)).length();
}

} // namespace vectordot

// The half diagonal reaches every corner of the layout box however the label is turned, so this
// distance test holds for any rotation. Only an arrow within that radius plus the overhang goes on
// to the ink test.
bool MVectorDotGenerator::inkTouches(const MLabel& label, const MLineSegment& arrow)
{
    using vectordot::distanceToSegment;
    using vectordot::kInkOverhang;
    const MSimpleLineSegment* segment = arrow.segment();
    if (!segment)
        return false;
    if (distanceToSegment(label.centre(), arrow.startPoint(), arrow.endPoint())
        > label.halfDiagonal() + kInkOverhang)
        return false;
    return label.touchesSegment(*segment, true);
}

namespace vectordot {

MMathList equationLine(const MExpression& name, const MExpression& side)
{
    return MMathList(MMathObject(MEquation(name, side)));
}

} // namespace vectordot

namespace vdot = vectordot;

const char* const MVectorDotGenerator::kOrthogonal = "Orthogonal";
const char* const MVectorDotGenerator::kParallel = "Parallel";
const char* const MVectorDotGenerator::kNeither = "Neither";

// The options are pushed last, so the panel starts from the set's own default fields.
MVectorDotGenerator::MVectorDotGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MVectorDotGenerator::~MVectorDotGenerator() = default;

// A kind outside the table leaves the texts as they are. The choice of the orthogonal sum is read
// from the panel through its rules, just as buildAnswer reads it, so that directions and answer
// agree on it.
void MVectorDotGenerator::setDefaultDirections()
{
    if (m_nCurKind < 0 || m_nCurKind >= kKindCount)
        return;
    const vdot::KindTexts& texts = vdot::kKindTexts[size_t(m_nCurKind)];
    CString directions(texts.directions);
    CString label(texts.label);
    if (m_nCurKind == VectorProjection && m_options->withRules().m_bWriteOrthogonalSum) {
        directions += vdot::kWriteSumDirections;
        label = vdot::kWriteSumLabel;
    }
    setStandardDirections(directions);
    setDescription(CString(texts.description));
    if (m_question)
        m_question->setNumberSuffix(label);
}

void MVectorDotGenerator::makeWrongChoice(MMathList& out)
{
    out = MMathList(MMathObject("Temporary"));
}

MExpVector2D MVectorDotGenerator::drawRandomVector()
{
    int x = 0;
    int y = 0;
    // Of the 361 pairs one is the zero vector: the loop ends at once but
    // for one draw in 361.
    do {
        x = randomIntInRange(-kMaxComponent, kMaxComponent, false);
        y = randomIntInRange(-kMaxComponent, kMaxComponent, false);
    } while (x == 0 && y == 0);
    return MExpVector2D(MExpression(x), MExpression(y));
}

// Fills m_vecU and m_vecV. Kinds other than the relation need only two unequal vectors, and an
// equal pair is drawn again as a whole. The relation kind steers the draw instead, since
// independent vectors would seldom be parallel or orthogonal.
bool MVectorDotGenerator::drawVectors()
{
    if (m_nCurKind != IsOrthagonal) {
        for (int draw = 0; draw < kMaxPairDraws; ++draw) {
            m_vecU = drawRandomVector();
            m_vecV = drawRandomVector();
            if (!m_vecU.equals(m_vecV))
                return true;
        }
        return false;
    }
    MExpression k;
    if (percentChance(vdot::kIntegerScalePercent))
        randomNumberExpression(k, 2, 5, RandomInteger, true, 1, 0, 0);
    else
        randomNumberExpression(k, 0, 3, RandomMixedOrFraction, true, 1, 0, 0);
    if (!k.isValid())
        return false;
    m_vecU = drawRandomVector();
    // These refer into m_vecU, and components count from 1. m_vecU must therefore not be assigned
    // again before the last use of u1 and u2; the swap comes after it.
    const MExpression& u1 = *m_vecU.component(1);
    const MExpression& u2 = *m_vecU.component(2);
    // Exchanging the components and negating one makes the dot product 0: u = (3, 5) gives (5, -3)
    // or (-5, 3), and 15 - 15 = 0. Scaling by k keeps that, so k = 2 gives (10, -6).
    if (percentChance(vdot::kOrthogonalPercent)) {
        MExpression a = u2;
        MExpression b = u1;
        if (percentChance(50))
            b = -b;
        else
            a = -a;
        m_vecV = MExpVector2D(vdot::simplified600(a), vdot::simplified600(b));
        m_vecV.scaleBy(k);
        m_vecV.applyOperation(MExpression::CommandSimplify);
    } else if (percentChance(vdot::kParallelPercent)) {
        m_vecV = MExpVector2D(k, m_vecU);
        m_vecV.applyOperation(MExpression::CommandSimplify);
    } else if (percentChance(vdot::kExchangedPercent)) {
        // Looks related to u but usually is neither: (3, 5) and (5, 3) have the dot product 30. It
        // can still be parallel, as for (4, 4), or orthogonal, as for (3, 0), so the answer is
        // always worked out by relationOf and not taken from the branch.
        m_vecV = MExpVector2D(u2, u1);
    } else {
        bool found = false;
        for (int draw = 0; draw < kMaxPairDraws && !found; ++draw) {
            m_vecV = drawRandomVector();
            m_vecV.scaleBy(k);
            m_vecV.applyOperation(MExpression::CommandSimplify);
            found = !m_vecV.components().equals(m_vecU.components());
        }
        if (!found)
            return false;
    }
    // Lets the scaled or exchanged vector appear as u as often as v.
    if (percentChance(50))
        std::swap(m_vecU, m_vecV);
    return true;
}

void MVectorDotGenerator::buildPrompt(MMathList& prompt, bool& crowded)
{
    crowded = false;
    switch (m_nCurForm) {
    case ComponentForm:
        prompt.appendLine(vdot::equationLine(m_vecNameU, MExpression(m_vecU)));
        prompt.appendLine(vdot::equationLine(m_vecNameV, MExpression(m_vecV)));
        break;
    case LinearComboForm:
        prompt.appendLine(vdot::equationLine(m_vecNameU, m_vecU.unitVectorForm()));
        prompt.appendLine(vdot::equationLine(m_vecNameV, m_vecV.unitVectorForm()));
        break;
    // The raw pointer is kept before release() hands the diagram to the prompt, so m_pDiagram
    // never owns it. A crowded diagram is appended as well; buildQuestion then asks for a restart.
    case AsGraph: {
        std::unique_ptr<MGeometryGraph> diagram = buildDiagram(m_vecU, m_vecV, crowded);
        m_pDiagram = diagram.get();
        prompt.appendShape(diagram.release());
        break;
    }
    default:
        break;
    }
}

MExpression MVectorDotGenerator::dotProductExpression(const MExpVector2D& u, const MExpVector2D& v)
{
    return vdot::simplified600(*u.component(1) * *v.component(1) + *u.component(2) * *v.component(2));
}

double MVectorDotGenerator::roundedAngle(const MExpVector2D& u, const MExpVector2D& v)
{
    // Rounding to hundredths also absorbs the small floating-point error of parallel vectors,
    // which lets relationOf compare with exactly 0 and 180.
    return roundToFraction(vdot::numeric(u).angleBetween(vdot::numeric(v)), 100);
}

const char* MVectorDotGenerator::relationOf(const MExpVector2D& u, const MExpVector2D& v)
{
    // Orthogonality is decided on the exact expression, so no rounding of an angle near 90 can
    // bring it about.
    if (dotProductExpression(u, v) == MExpression(0))
        return kOrthogonal;
    const double angle = roundedAngle(u, v);
    return angle == 0.0 || angle == 180.0 ? kParallel : kNeither;
}

MExpVector2D MVectorDotGenerator::projection(const MExpVector2D& u, const MExpVector2D& v)
{
    // Divides by the squared length of v, so v must not be zero. For u = (3, 4) and v = (1, 2) the
    // dot product is 11 and the squared length 5, which gives (11/5, 22/5).
    const MExpression m = vdot::simplified600(v.magnitude() ^ MExpression(2));
    const MExpression c = vdot::simplified600(dotProductExpression(u, v) / m);
    MExpVector2D p(c, v);
    p.applyOperation(MExpression::CommandSimplify);
    return p;
}

void MVectorDotGenerator::buildAnswer(MMathList& answer) const
{
    switch (m_nCurKind) {
    case DotProduct:
        answer.append(MMathObject(dotProductExpression(m_vecU, m_vecV)));
        break;
    case IsOrthagonal:
        answer.append(MMathObject(relationOf(m_vecU, m_vecV)));
        break;
    case AngleBetween:
        answer.append(MMathObject(formatDouble(roundedAngle(m_vecU, m_vecV), true)));
        break;
    case VectorProjection: {
        const MExpVector2D p = projection(m_vecU, m_vecV);
        const MMathList first{MMathObject(vdot::simplified600(MExpression(p)))};
        if (!m_options->withRules().m_bWriteOrthogonalSum) {
            answer.append(*first.itemAt(0));
            break;
        }
        answer.appendLine(first);
        if (m_options->withRules().m_bWriteOrthogonalSum) {
            // The second part is what the projection leaves of u, and is orthogonal to v. With u =
            // (3, 4) and v = (1, 2) it is (3 - 11/5, 4 - 22/5) = (4/5, -2/5).
            MExpVector2D w = m_vecU.minus(p);
            w.applyOperation(MExpression::CommandSimplify);
            answer.appendLine(
                vdot::equationLine(m_vecNameU, MExpression(p) + vdot::simplified600(MExpression(w))));
        }
        break;
    }
    default:
        break;
    }
}

std::unique_ptr<MGeometryGraph> MVectorDotGenerator::buildDiagram(const MExpVector2D& u, const MExpVector2D& v,
                                                                  bool& crowded)
{
    auto graph = std::make_unique<MGeometryGraph>(-kPlaneRange, kPlaneRange, -kPlaneRange, kPlaneRange, kPlaneSize,
                                                  kPlaneSize, 0, 1, 1, 0, CString(), 1, 1, 0);
    // The tips stay in plane units for the label texts and directions, while the heads below are
    // converted to drawing units for placing and rotating.
    const MVector tipU = vdot::numeric(u);
    const MVector tipV = vdot::numeric(v);
    MPoint headU(tipU.x, tipU.y);
    MPoint headV(tipV.x, tipV.y);
    headU = graph->toDrawingPoint(headU);
    headV = graph->toDrawingPoint(headV);
    std::unique_ptr<MShape> shapeU(u.makeArrowShape(1.0, MPoint(), headU, vdot::kArrowWidth));
    std::unique_ptr<MShape> shapeV(v.makeArrowShape(1.0, MPoint(), headV, vdot::kArrowWidth));
    // These only view the shapes held above. The graph receives copies of the segments, and the
    // originals go with their owners at the end of the function.
    const auto* arrowU = dynamic_cast<const MLineSegment*>(shapeU.get());
    const auto* arrowV = dynamic_cast<const MLineSegment*>(shapeV.get());
    // Set before the early returns, so that a diagram missing an arrow or a label counts as
    // unusable.
    crowded = true;
    if (!arrowU || !arrowV)
        return graph;
    const double e = vdot::directionDegrees(tipU);
    const double f = vdot::directionDegrees(tipV);

    const auto makeLabel = [](const MVector& tip, const MPoint& head, const MLineSegment& arrow) {
        auto label = std::make_unique<MLabel>(vdot::tipLabelContent(tip), head, vdot::kFirstAlignment, CString());
        label->setAlignment(MLabel::AlignCentreMode);
        label->setDirection(arrow.direction());
        return label;
    };
    MLabel* labelU = graph->addElement(makeLabel(tipU, headU, *arrowU));
    MLabel* labelV = graph->addElement(makeLabel(tipV, headV, *arrowV));
    graph->addLineSegmentCopy(*arrowU);
    graph->addLineSegmentCopy(*arrowV);
    if (!labelU || !labelV)
        return graph;

    vdot::turnOffAxis(*labelU, headU, e);
    vdot::turnOffAxis(*labelV, headV, f);
    vdot::turnFromAxis(*labelU, headU, e);
    vdot::turnFromAxis(*labelV, headV, f);
    // The same direction (never along an axis, which the first turn
    // handled): the shorter arrow's label turns off the longer arrow.
    const bool sameDirection = tipU.x * tipV.y - tipU.y * tipV.x == 0.0 && tipU.x * tipV.x + tipU.y * tipV.y > 0.0;
    // A cross product of 0 puts both arrows on one line and a positive dot product makes them
    // point the same way: (2, 4) and (1, 2) give 0 and 10. Opposite arrows have a negative dot
    // product and need no turn here.
    if (sameDirection && !vdot::isAxisAngle(e)) {
        if (tipV.length() > tipU.length())
            labelU->rotate(headU, vdot::sameDirectionTurn(e));
        else
            labelV->rotate(headV, vdot::sameDirectionTurn(e));
    }
    // Tried once, after the turns by direction: the labels rotate in opposite senses, so e = 80
    // and f = 60 turn u's label by 45 and v's by -45. Whether that helped is left to the test
    // below.
    if (graph->labelsOverlap(vdot::kCrowdedMargin, false) || inkTouches(*labelU, *arrowV)
        || inkTouches(*labelV, *arrowU)) {
        const double turn = e > f ? 45.0 : -45.0;
        labelU->rotate(headU, turn);
        labelV->rotate(headV, -turn);
    }
    const MLineSegment* xAxis = vectorservices::xAxisSegment(*graph);
    const MLineSegment* yAxis = vectorservices::yAxisSegment(*graph);
    const auto touchesAxis = [&](const MLabel& label) {
        return (xAxis && vdot::touches(label, *xAxis, false)) || (yAxis && vdot::touches(label, *yAxis, false));
    };
    // The final verdict goes by layout boxes and not by ink, and must follow all the turns. An
    // axis that was not found counts as untouched.
    crowded = graph->labelsOverlap(0, false) || vdot::touches(*labelU, *arrowV, false)
        || vdot::touches(*labelV, *arrowU, false) || touchesAxis(*labelU) || touchesAxis(*labelV);
    graph->alignWithText(vdot::kAlignTextSize);
    return graph;
}

void MVectorDotGenerator::buildQuestion(bool keepParameters)
{
    // Cleared first, so that a build without a graph, or one that restarts early, does not keep a
    // pointer to the diagram of an earlier prompt.
    m_pDiagram = nullptr;
    // Only a new problem reads the kind, form and names. A rebuild keeps them and draws new
    // vectors, so its answer is of the same sort as the right one. The relation has just three
    // possible words, hence three choices instead of five.
    if (!keepParameters) {
        const Fields o = m_options->withRules();
        m_nCurKind = o.m_nProblemKind;
        m_nCurForm = o.m_nVectorForm;
        m_vecNameU = MExpression::vectorVariable(CString("u"));
        m_vecNameV = MExpression::vectorVariable(CString("v"));
        m_choiceCount = m_nCurKind == IsOrthagonal ? 3 : 5;
    }
    if (!drawVectors()) {
        m_restartRequested = true;
        return;
    }
    bool crowded = false;
    buildPrompt(m_prompt, crowded);
    // The labels depend on the vectors, so a crowded plane is given up before an answer is built
    // and the restart draws a new pair. This applies to rebuilds in graph form too.
    if (crowded) {
        m_restartRequested = true;
        return;
    }
    buildAnswer(m_answer);
    // A rebuild gives only its answer, as a wrong choice: the question keeps
    // the space and signature of its own problem, so the costly measuring
    // of a plane is left out.
    if (keepParameters)
        return;
    m_answerSpace = vdot::measuredHeight(m_answer) + vdot::measuredHeight(m_prompt);
    m_params[0] = int(m_vecU.hash());
    m_params[1] = int(m_vecV.hash());
    m_params[2] = int(m_answer.hash());
}
