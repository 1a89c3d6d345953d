#include "questiontypes/vectors/MVectorBasicsGenerator.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "geometry/MArc.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MShape.h"
#include "geometry/MVertexAngle.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MVectorBasicsGenerator, CObject, 1)

namespace {

using VBValues = MVectorBasicsOptionValues;
using VBFlags = std::array<int, VBValues::kFlagCount>;

constexpr std::array<int, 12> kVectorBasicsSpecialAngles = {30, 45, 60, 120, 135, 150, 210, 225, 240, 300, 315, 330};
// The non-special angles of each quadrant keep clear of the axes.
constexpr std::array<std::pair<int, int>, 4> kVectorBasicsQuadrantAngles = {
    {{10, 85}, {95, 175}, {185, 235}, {275, 350}}};
constexpr int kVectorBasicsRed = 255;
constexpr int kVectorBasicsBlack = 0;
constexpr int kVectorBasicsFigureLabelPoints = 9;
// The graphs: the student's plane, the prompt's graphs and the key's.
constexpr int kVectorBasicsLow = -10;
constexpr int kVectorBasicsHigh = 10;
constexpr double kVectorBasicsBlankSize = 2880.0;
constexpr double kVectorBasicsPromptSize = 2160.0;
constexpr double kVectorBasicsAnswerSize = 1872.0;
constexpr int kVectorBasicsSpacingMargin = 200;
const char* const kVectorBasicsAnswerGraphName = "Answer";

MGeometryGraph* vectorBasicsGraph(double size, bool numbers, const char* name)
{
    return new MGeometryGraph(kVectorBasicsLow, kVectorBasicsHigh, kVectorBasicsLow, kVectorBasicsHigh, size, size,
                              1, 1, 1, numbers ? 1 : 0, CString(name), 1, 1, 0);
}

// An arrow added to the graph: from a to b (graph units) when `joined`,
// else from the origin along v, `scale` thousand twips long.
void addVectorBasicsArrow(MGeometryGraph& graph, const MExpVector2D& v, bool joined, MPoint a, MPoint b,
                          double scale, double width)
{
    MPoint tail;
    MPoint head;
    if (joined) {
        tail = graph.toDrawingPoint(a);
        head = graph.toDrawingPoint(b);
    }
    std::unique_ptr<MShape> arrow(v.makeArrowShape(scale, tail, head, width));
    if (auto* segment = dynamic_cast<MLineSegment*>(arrow.get()))
        graph.addLineSegmentCopy(*segment);
    else
        graph.addShapeCopy(*arrow);
}

MMathList vectorBasicsShapeLine(MShape* shape)
{
    MMathList line;
    line.appendShape(shape);
    return line;
}

int vectorBasicsHeight(const MMathList& list)
{
    MExtent extent;
    MMathList copy(list);
    copy.measure(extent);
    return extent.height();
}

MExpression vectorBasicsMagnitude(const MExpVector2D& v)
{
    MExpression m = v.magnitude();
    m.simplify(MExpression::CommandSimplify);
    return m;
}

double vectorBasicsValue(const MExpression& e)
{
    double value = 0.0;
    return e.evaluate(&value) ? value : 0.0;
}

} // namespace

namespace vectorbasics {

Texts questionTexts(const VBFlags& flags)
{
    auto f = [&flags](VBValues::Flag flag) { return flags[size_t(flag)] != 0; };
    const bool gp = f(VBValues::GivenPoints), gc = f(VBValues::GivenComp), gi = f(VBValues::GivenIJ),
               gm = f(VBValues::GivenMagAngle), pg = f(VBValues::PointsGraph), mg = f(VBValues::MagDirGraph),
               fg = f(VBValues::FindGraph), fc = f(VBValues::FindComp), fi = f(VBValues::FindIJ),
               fm = f(VBValues::FindMag), fd = f(VBValues::FindDirection);
    Texts t;
    if (fg && !fc && !fi && !fm && !fd && !mg && !pg) {
        t = {QStringLiteral("Sketch a graph"), QStringLiteral("Sketch a graph of each vector."),
             QStringLiteral("Vector: Graphing")};
    } else if (!gc && !gi && !fg && fc && fi && !fm && !fd) {
        t = {QStringLiteral("Write component and linear combination form"),
             QStringLiteral("Write each vector in component form and as a linear combination."),
             QStringLiteral("Vector: Component and Linear Combination Forms")};
    } else if (!gc && !fg && fc && !fi && !fm && !fd) {
        t = {QStringLiteral("Write component form"), QStringLiteral("Write each vector in component form."),
             QStringLiteral("Vector: Component Form")};
    } else if (!gi && !fg && !fc && fi && !fm && !fd) {
        t = {QStringLiteral("Write linear combination form"),
             QStringLiteral("Write each vector as a linear combination."),
             QStringLiteral("Vector: Linear Combination Form")};
    } else if (!gm && !fg && !fc && !fi && fd && !fm) {
        t = {QStringLiteral("Find the direction angle"), QStringLiteral("Find the direction angle for each vector."),
             QStringLiteral("Vector: Direction")};
    } else if (!gm && !fg && !fc && !fi && fm && fd) {
        t = {QStringLiteral("Find the magnitude and angle"),
             QStringLiteral("Find the magnitude and direction angle for each vector."),
             QStringLiteral("Vector: Magnitude and Direction")};
    } else if (!gm && !fg && !fc && !fi && fm && !fd) {
        t = {QStringLiteral("Find the magnitude"), QStringLiteral("Find the magnitude for each vector."),
             QStringLiteral("Vector: Magnitude")};
    } else if ((gp || gc || gi) && !gm && !pg && !fc && !fi && (fm || fd) && fg) {
        if (fm && fd) {
            t = {QStringLiteral("Sketch a graph, find the magnitude and angle"),
                 QStringLiteral("Sketch a graph of each vector then find the magnitude and direction angle."),
                 QStringLiteral("Vector: Magnitude and Direction")};
        } else if (fm) {
            t = {QStringLiteral("Sketch a graph, find the magnitude"),
                 QStringLiteral("Sketch a graph of each vector then find the magnitude."),
                 QStringLiteral("Vector: Magnitude")};
        } else {
            t = {QStringLiteral("Sketch a graph, find the direction angle"),
                 QStringLiteral("Sketch a graph of each vector then find the direction angle."),
                 QStringLiteral("Vector: Direction")};
        }
    } else {
        const bool onlyPoints = gp && !gc && !gi && !gm;
        t.directions = QStringLiteral("Find the following information for each vector")
                       + (onlyPoints ? QStringLiteral(":  ") : QStringLiteral(", if not provided in the question:  "));
        t.description = QStringLiteral("Vector: ");
        auto add = [&t](const char* label, const char* directions, const char* description) {
            t.label += QLatin1String(label);
            t.directions += QLatin1String(directions);
            t.description += QLatin1String(description);
        };
        if (fg)
            add("Find the graph", "Graph", "Graph");
        if (fc) {
            if (t.label.isEmpty()) {
                add("Write in component form", "Component form", "Component Form");
                if (fi)
                    add(", and as a linear combination.", ", linear combination", ", Linear Combination");
            } else if (fi) {
                add(", component form and linear combination.", ", component form, linear combination",
                    ", Component Form, Linear Combination");
            } else {
                add(", component form", ", component form", ", Component Form");
            }
        }
        if (fi && !fc) {
            if (t.label.isEmpty())
                add("Write as linear combination", "Linear combination", "Linear Combination");
            else if (!fm && !fd)
                add(" and linear combination.", ", linear combination", " and Linear Combination");
            else
                add(", linear combination", ", linear combination", ", Linear Combination");
        }
        if (fm) {
            if (t.label.isEmpty()) {
                if (fd)
                    add("Find magnitude and direction angle.", "Magnitude and direction angle",
                        "Magnitude and Direction");
                else
                    add("Find magnitude.", "Magnitude", "Magnitude");
            } else if (fd) {
                add(", magnitude and direction", ", magnitude and direction angle", ", Magnitude, Direction");
            } else {
                add(", find magnitude", ", magnitude", ", Magnitude");
            }
        }
        if (fd && !fm) {
            if (t.label.isEmpty())
                add("Find direction angle", "Direction angle", "Direction Angle");
            else
                add(", direction", ", direction angle", ", Direction");
        }
        t.directions += QLatin1Char('.');
        t.label += QLatin1Char(':');
    }
    if (!t.directions.endsWith(QLatin1Char('.')))
        t.directions += QLatin1Char('.');
    return t;
}

} // namespace vectorbasics

MVectorBasicsGenerator::MVectorBasicsGenerator()
{
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("Vector Basics"));
    pushOptions();
}

MVectorBasicsGenerator::~MVectorBasicsGenerator() = default;

// --- Problems --------------------------------------------------------------------------------

int MVectorBasicsGenerator::findBits() const
{
    return (flag(OptionValues::FindGraph) ? 1 : 0) | (flag(OptionValues::FindComp) ? 2 : 0)
           | (flag(OptionValues::FindIJ) ? 4 : 0) | (flag(OptionValues::FindMag) ? 8 : 0)
           | (flag(OptionValues::FindDirection) ? 16 : 0);
}

// The graph is asked for and the question shows none of its own.
bool MVectorBasicsGenerator::studentGraphCondition() const
{
    if (!flag(OptionValues::FindGraph) || !flag(OptionValues::StudentGraph))
        return false;
    return m_nKind == FromComponents || m_nKind == FromIJ
           || (m_nKind == FromMagAngle && !flag(OptionValues::MagDirGraph))
           || (m_nKind == FromPoints && !flag(OptionValues::PointsGraph));
}

bool MVectorBasicsGenerator::drawPointPair(MPoint& p, MPoint& q)
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int x1 = randomIntInRange(-10, 10, false);
        const int y1 = randomIntInRange(-10, 10, false);
        const int x2 = randomIntInRange(-10, 10, false);
        const int y2 = randomIntInRange(-10, 10, false);
        if (std::hypot(double(x2 - x1), double(y2 - y1)) >= 2.0) {
            p.set(x1, y1);
            q.set(x2, y2);
            return true;
        }
    }
    return false;
}

void MVectorBasicsGenerator::drawComponentVector(MExpVector2D& out) const
{
    if (percentChance(45)) {
        const int y = randomIntInRange(-50, 50, false);
        const int x = randomIntInRange(-50, 50, false);
        out = MExpVector2D(MExpression(x), MExpression(y));
        return;
    }
    MExpression leg1, leg2, hypotenuse;
    randomRightTriangleSides(leg1, leg2, hypotenuse, 50, 65);
    const MExpression minusOne(-1);
    switch (randomIntInRange(1, 4, false)) {
    case 1:
        out = MExpVector2D(leg1, leg2);
        break;
    case 2:
        out = MExpVector2D(minusOne * leg1, leg2);
        break;
    case 3:
        out = MExpVector2D(minusOne * leg1, minusOne * leg2);
        break;
    default:
        out = MExpVector2D(leg1, minusOne * leg2);
        break;
    }
}

void MVectorBasicsGenerator::drawVector()
{
    m_bApproximate = 0;
    switch (m_nKind) {
    case FromPoints: {
        drawPointPair(m_P, m_Q);
        m_x1 = m_P.x;
        m_y1 = m_P.y;
        m_x2 = m_Q.x;
        m_y2 = m_Q.y;
        m_v = MExpVector2D(MExpression(int(m_x2 - m_x1)), MExpression(int(m_y2 - m_y1)));
        break;
    }
    case FromMagAngle: {
        const MExpression m(randomIntInRange(2, 100, false));
        if (percentChance(45)) {
            const int g = kVectorBasicsSpecialAngles[size_t(randomIntInRange(1, 12, false) - 1)];
            m_angleDirection = MExpVector2D(MExpression::trigFunction(1, MExpression(g)),
                                            MExpression::trigFunction(0, MExpression(g)));
            m_v = m_angleDirection.unitVector().times(m);
            m_v.applyOperation(MExpression::CommandSimplify);
        } else {
            m_bApproximate = 1;
            const auto [lo, hi] = kVectorBasicsQuadrantAngles[size_t(randomIntInRange(1, 4, false) - 1)];
            const MExpression g(randomIntInRange(lo, hi, false));
            m_v = MExpVector2D(m * MExpression::trigFunction(1, g), m * MExpression::trigFunction(0, g));
        }
        break;
    }
    default:
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            drawComponentVector(m_v);
            bool numeric = false;
            const MVector value = m_v.toVector(numeric);
            if (!numeric || value.x != 0.0 || value.y != 0.0)
                break;
        }
        // A negated leg is written as the signed number it is.
        m_v.applyOperation(MExpression::CommandSimplify);
        break;
    }
}

MMathList MVectorBasicsGenerator::componentLine(const MExpVector2D& v) const
{
    MExpression x = *v.component(1);
    MExpression y = *v.component(2);
    if (m_bApproximate) {
        x.roundToDecimal(100);
        y.roundToDecimal(100);
    }
    MExpression vector = MExpression::vector2D(x, y);
    vector.simplify(MExpression::CommandSimplify);
    return MMathList(MMathObject(vector));
}

MMathList MVectorBasicsGenerator::ijLine(const MExpVector2D& v) const
{
    MExpression x = *v.component(1);
    MExpression y = *v.component(2);
    x.roundToDecimal(1000);
    y.roundToDecimal(1000);
    MExpression vector = MExpression::vector2D(x, y);
    vector.toUnitVectorForm(true);
    vector.collectUnitVectors();
    vector.simplify(MExpression::CommandDivideOut);
    return MMathList(MMathObject(vector));
}

MMathList MVectorBasicsGenerator::answerLines(const MExpVector2D& v) const
{
    MMathList lines;
    if (flag(OptionValues::FindComp) && m_nKind != FromComponents)
        lines.appendLine(componentLine(v));
    if (flag(OptionValues::FindIJ) && m_nKind != FromIJ)
        lines.appendLine(ijLine(v));
    if (flag(OptionValues::FindMag) && m_nKind != FromMagAngle)
        lines.appendLine(roundedValueMathList(vectorBasicsMagnitude(v), 1000, false));
    if (flag(OptionValues::FindDirection) && m_nKind != FromMagAngle)
        lines.appendLine(v.directionAngle());
    return lines;
}

MShape* MVectorBasicsGenerator::magDirGraph() const
{
    std::unique_ptr<MGeometryGraph> graph(vectorBasicsGraph(kVectorBasicsPromptSize, false, ""));
    std::unique_ptr<MShape> arrowShape(m_v.makeArrowShape(1.15, MPoint(), MPoint(), 1.5));
    auto* arrow = dynamic_cast<MLineSegment*>(arrowShape.get());
    bool numeric = false;
    const MVector value = m_v.toVector(numeric);
    const double theta = value.angle();
    const MPoint origin;

    auto* arc = new MArc(origin, 400.0, 0.0, theta, true, CString());
    if (theta > 0)
        arc->addEndArrow(0.8);
    else
        arc->addStartArrow(0.8);
    arc->setColorRecursively(kVectorBasicsRed);
    arrowShape->addElement(arc);

    const MPoint along(value.x, value.y);
    const double phi = MVertexAngle(MPoint(1000.0, 0.0), origin, along, 0).measure();
    MLabel angleLabel;
    valueWithUnitMathList(angleLabel, roundToFraction(theta, 100), CString("\u00B0"), kVectorBasicsFigureLabelPoints,
                          kVectorBasicsRed);
    if (phi < 20.0) {
        const MPoint mid = arrow ? arrow->midpoint() : along;
        const MVector turned = MVector(mid.x, mid.y).rotated((phi < 14.0 ? -5.0 : -3.0) * theta);
        arrowShape->addAngleLabel(angleLabel, along, origin, MPoint(turned.x, turned.y), 100.0, PlaceCentredOut,
                                  CString(), false, true);
    } else if (phi > 135.0) {
        arrowShape->addLabelNear(angleLabel, origin, MVector(theta >= 0 ? 45.0 : -45.0), 350.0, PlaceCentre,
                                 CString());
    } else {
        arrowShape->addAngleLabel(angleLabel, MPoint(1000.0, 0.0), origin, along, 200.0, PlaceCentre, CString(), false,
                                  true);
    }

    MLabel magnitudeLabel;
    MExpression rounded = m_v.magnitude();
    rounded.roundToDecimal(100);
    expressionWithUnitLabel(magnitudeLabel, rounded, CString(), kVectorBasicsFigureLabelPoints, kVectorBasicsBlack);
    double t = 0.5;
    if (phi > 145.0)
        t = 0.65;
    if (phi > 65.0 && phi < 92.0)
        t = 0.7;
    const bool rightSide = theta > 145.0 || (theta > 65.0 && theta < 92.0) || (theta > -65.0 && theta < 0.0)
                           || (theta > -144.99 && theta < -92.0);
    if (arrow) {
        arrow->addSideLabel(magnitudeLabel, !rightSide, t, 0.0, PlaceCentredOut, CString(), false);
        graph->addLineSegmentCopy(*arrow);
    } else {
        graph->addShapeCopy(*arrowShape);
    }
    graph->alignWithText(240);
    return graph.release();
}

MMathList MVectorBasicsGenerator::buildPrompt()
{
    if (studentGraphCondition()) {
        m_pWorkShape.reset(vectorBasicsGraph(kVectorBasicsBlankSize, false, ""));
        std::unique_ptr<MGeometryGraph> overlay(vectorBasicsGraph(kVectorBasicsBlankSize, true, ""));
        const int frame = overlay->elementCount();
        if (m_nKind == FromPoints)
            addVectorBasicsArrow(*overlay, m_v, true, m_P, m_Q, 1.0, 1.5);
        else
            addVectorBasicsArrow(*overlay, m_v, false, MPoint(), MPoint(), 1.5, 3.0);
        overlay->addElement(new MLabel(answerLines(m_v), MPoint(kVectorBasicsBlankSize / 2 + 204.0,
                                                                kVectorBasicsBlankSize / 2),
                                       0, CString()));
        overlay->setColorRecursively(kVectorBasicsRed);
        // Only the arrow and the label are drawn over the student's plane.
        for (int i = 0; i < frame; ++i)
            overlay->deleteElementAt(0);
        m_pAnswerShape = std::move(overlay);
    }

    MMathList line;
    switch (m_nKind) {
    case FromPoints: {
        line.append(MMathObject(m_vectorName));
        line.append(MMathObject(" where "));
        line.append(MMathObject(m_initialName));
        line.append(MMathObject(" = "));
        line.append(MMathObject(MOrderedPair(MExpression(int(m_x1)), MExpression(int(m_y1)))));
        line.append(MMathObject("  "));
        line.append(MMathObject(m_terminalName));
        line.append(MMathObject(" = "));
        line.append(MMathObject(MOrderedPair(MExpression(int(m_x2)), MExpression(int(m_y2)))));
        MMathList prompt;
        prompt.appendLine(line);
        if (flag(OptionValues::PointsGraph)) {
            std::unique_ptr<MGeometryGraph> graph(vectorBasicsGraph(kVectorBasicsPromptSize, true, ""));
            addVectorBasicsArrow(*graph, m_v, true, m_P, m_Q, 1.0, 1.5);
            graph->alignWithText(240);
            prompt.appendLine(vectorBasicsShapeLine(graph.release()));
        }
        return prompt;
    }
    case FromMagAngle: {
        MMathList prompt;
        if (flag(OptionValues::MagDirGraph)) {
            prompt.appendLine(vectorBasicsShapeLine(magDirGraph()));
            return prompt;
        }
        // The magnitude is a whole number; its value through the cosines
        // and sines carries rounding noise, which the text leaves out.
        const double m = roundToFraction(vectorBasicsValue(m_v.magnitude()), 1000);
        line.append(MMathObject(MEquation(MExpression::norm(m_vectorName), MExpression(m))));
        line.append(MMathObject(", "));
        line.appendList(m_v.directionAngle());
        prompt.appendLine(line);
        return prompt;
    }
    case FromComponents: {
        line.append(MMathObject(MEquation(m_vectorName, MExpression(m_v))));
        MMathList prompt;
        prompt.appendLine(line);
        return prompt;
    }
    default: {
        line.append(MMathObject(m_v.unitVectorForm()));
        MMathList prompt;
        prompt.appendLine(line);
        return prompt;
    }
    }
}

MMathList MVectorBasicsGenerator::buildAnswer() const
{
    MMathList answer = answerLines(m_v);
    if (!flag(OptionValues::FindGraph))
        return answer;
    const bool pointsKey = m_nKind == FromPoints && !flag(OptionValues::PointsGraph);
    const bool originKey = m_nKind == FromComponents || m_nKind == FromIJ
                           || (m_nKind == FromMagAngle && !flag(OptionValues::MagDirGraph));
    if (!pointsKey && !originKey)
        return answer;
    std::unique_ptr<MGeometryGraph> graph(vectorBasicsGraph(kVectorBasicsAnswerSize, false, kVectorBasicsAnswerGraphName));
    addVectorBasicsArrow(*graph, m_v, pointsKey, m_P, m_Q, 1.0, 1.5);
    answer.appendLine(vectorBasicsShapeLine(graph.release()));
    return answer;
}

bool MVectorBasicsGenerator::buildProblem(MMathList& prompt, MMathList& answer)
{
    m_pWorkShape.reset();
    m_pAnswerShape.reset();
    const OptionValues& o = *m_options;
    m_nKind = randomEnabledOf4(o.flag(OptionValues::GivenPoints), o.flag(OptionValues::GivenMagAngle),
                               o.flag(OptionValues::GivenComp), o.flag(OptionValues::GivenIJ))
              + 1;
    if (m_nKind == FromPoints) {
        randomVariablePair(m_initialName, m_terminalName, "ABCDPQRS");
        CString name;
        CString second;
        m_initialName.toText(name);
        name += m_terminalName.toText(second);
        m_vectorName = MExpression::vectorVariable(name);
    } else {
        const char name[2] = {randomVariableLetter("nabmkvrp"), '\0'};
        m_vectorName = MExpression::vectorVariable(CString(name));
    }
    drawVector();
    prompt = buildPrompt();
    answer = buildAnswer();
    m_nSpacing = vectorBasicsHeight(prompt) + vectorBasicsHeight(answer) + kVectorBasicsSpacingMargin;
    m_params = {findBits(), m_nKind, int(m_v.hash()), 0, 0, 0};
    return !answer.isEmpty();
}

void MVectorBasicsGenerator::rearrangedPoints(int c, MExpVector2D& w, MPoint& a, MPoint& b) const
{
    const int x1 = int(m_x1), y1 = int(m_y1), x2 = int(m_x2), y2 = int(m_y2);
    auto set = [&w](int x, int y) { w = MExpVector2D(MExpression(x), MExpression(y)); };
    switch (c) {
    case 1:
        set(x1 - x2, y1 - y2);
        a = m_Q;
        b = m_P;
        break;
    case 2:
        // (x1 + x2, y1 - y2) runs from (-x2, y2) to P, inside the window.
        set(x1 + x2, y1 - y2);
        a = MPoint(-x2, y2);
        b = m_P;
        break;
    case 3:
        set(x1 - x2, y2 - y1);
        a = MPoint(x2, y1);
        b = MPoint(x1, y2);
        break;
    default:
        set(x2 - x1, y1 - y2);
        a = MPoint(x1, y2);
        b = MPoint(x2, y1);
        break;
    }
}

std::optional<MMathList> MVectorBasicsGenerator::buildWrongAnswer()
{
    MExpVector2D w;
    MPoint a = m_P;
    MPoint b = m_Q;
    MExpression d;
    if (m_nKind == FromPoints) {
        const int c = randomIntInRange(1, 5, false);
        if (c <= 4) {
            rearrangedPoints(c, w, a, b);
        } else {
            // A fresh pair of its own; the problem's points stay.
            drawPointPair(a, b);
            w = MExpVector2D(MExpression(int(b.x - a.x)), MExpression(int(b.y - a.y)));
        }
        d = percentChance(15) ? m_v.magnitude() : w.magnitude();
    } else {
        const MExpression& x = *m_v.component(1);
        const MExpression& y = *m_v.component(2);
        const MExpression minusOne(-1);
        if (percentChance(25)) {
            w = m_v;
        } else {
            switch (randomIntInRange(1, 9, false)) {
            case 1: w = MExpVector2D(minusOne * x, y); break;
            case 2: w = MExpVector2D(x, minusOne * y); break;
            case 3: w = MExpVector2D(minusOne * x, minusOne * y); break;
            case 4: w = MExpVector2D(y, x); break;
            case 5: w = MExpVector2D(minusOne * y, x); break;
            case 6: w = MExpVector2D(y, minusOne * x); break;
            case 7: w = MExpVector2D(minusOne * y, minusOne * x); break;
            case 8: {
                MExpression q = y / m_v.magnitude();
                q.simplify(MExpression::CommandDivideOut);
                w = MExpVector2D(q, y);
                break;
            }
            default: {
                MExpression q = x / m_v.magnitude();
                q.simplify(MExpression::CommandSimplify);
                w = MExpVector2D(x, q);
                break;
            }
            }
        }
        if (percentChance(15)) {
            d = m_v.magnitude();
        } else {
            switch (randomIntInRange(1, 4, false)) {
            case 1: d = MExpression::abs(x); break;
            case 2: d = MExpression::abs(y); break;
            case 3: {
                MExpVector2D fresh;
                drawComponentVector(fresh);
                d = fresh.magnitude();
                break;
            }
            default:
                d = MExpression::abs(MExpression(2) * x);
                d.simplify(MExpression::CommandSimplify);
                break;
            }
        }
    }

    // A rearrangement can cancel ((x1 + x2, y1 - y2) of two points mirrored
    // in the y axis): the zero vector has no direction to offer.
    {
        bool numeric = false;
        const MVector value = w.toVector(numeric);
        if (numeric && nearlyEqual(value.x, 0.0) && nearlyEqual(value.y, 0.0))
            return std::nullopt;
    }

    MMathList angle;
    if (percentChance(15)) {
        angle = m_v.directionAngle();
    } else if (percentChance(50)) {
        bool numeric = false;
        const double theta = m_v.toVector(numeric).angle();
        double misread = 0.0;
        switch (quadrantOfAngle(normalizeDegrees(theta))) {
        case 1: misread = 90.0 - theta; break;
        case 2: misread = 270.0 - theta; break;
        case 3: misread = theta + 90.0; break;
        default: misread = 630.0 - theta; break;
        }
        angle = numberToMathList(normalizeDegrees(roundToFraction(misread, 100)), true, 12);
    } else {
        angle = w.directionAngle();
    }

    MMathList lines;
    if (flag(OptionValues::FindComp) && m_nKind != FromComponents)
        lines.appendLine(componentLine(w));
    if (flag(OptionValues::FindIJ) && m_nKind != FromIJ)
        lines.appendLine(ijLine(w));
    if (flag(OptionValues::FindMag) && m_nKind != FromMagAngle) {
        d.simplify(MExpression::CommandSimplify);
        lines.appendLine(roundedValueMathList(d, 1000, false));
    }
    if (flag(OptionValues::FindDirection) && m_nKind != FromMagAngle)
        lines.appendLine(angle);
    if (flag(OptionValues::FindGraph)) {
        const bool pointsKey = m_nKind == FromPoints && !flag(OptionValues::PointsGraph);
        const bool originKey = m_nKind == FromComponents || m_nKind == FromIJ
                               || (m_nKind == FromMagAngle && !flag(OptionValues::MagDirGraph));
        // An arrow from the origin shows only the direction: a wrong vector
        // nearly parallel to the answer's, (x, x / |v|) say, draws the same
        // graph, and with the same text lines the choice would be the answer.
        if (originKey) {
            bool numeric = false;
            const MVector b = w.toVector(numeric);
            if (b.length() < 1e-9)
                return std::nullopt;
            for (const auto& [shownLines, shownArrow] : m_shownArrows) {
                if (lines.equals(shownLines) && shownArrow.angleBetween(b) < kMinArrowDegrees)
                    return std::nullopt;
            }
            m_candidateArrow = {lines, b};
        }
        if (pointsKey || originKey) {
            std::unique_ptr<MGeometryGraph> graph(
                vectorBasicsGraph(kVectorBasicsAnswerSize, false, kVectorBasicsAnswerGraphName));
            addVectorBasicsArrow(*graph, w, pointsKey, a, b, 1.0, 1.5);
            lines.appendLine(vectorBasicsShapeLine(graph.release()));
        }
    }
    return lines;
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MVectorBasicsGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MVectorBasicsGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    {
        OptionValues copy = o;
        if (!optionsAreValid(sequencegenerators::readOptions(copy.optionMembers())))
            return nullptr;
    }
    MMathList prompt;
    MMathList answer;
    // A problem whose every asked item is given has nothing to answer.
    if (!buildProblem(prompt, answer))
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_nAnswerFormat != 0, answersRevealed());
    question->setSignature(kTypeCode, m_params[0], m_params[1], m_params[2], m_params[3], m_params[4], m_params[5]);
    const vectorbasics::Texts texts = vectorbasics::questionTexts(o.m_flags);
    setStandardDirections(CString::fromQString(texts.directions));
    setDescription(CString::fromQString(setdescriptions::fitted(texts.description)));
    if (studentGraphCondition() && m_pWorkShape && m_pAnswerShape) {
        question->setWorkShape(std::move(m_pWorkShape));
        question->setAnswerShape(std::move(m_pAnswerShape));
    }
    m_pWorkShape.reset();
    m_pAnswerShape.reset();
    question->setNumberSuffix(CString::fromQString(texts.label));
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    m_shownArrows.clear();
    {
        bool numeric = false;
        m_shownArrows.emplace_back(answerLines(m_v), m_v.toVector(numeric));
    }
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int offer = 0; offer < kMaxChoiceOffers && !placed; ++offer)
        {
            m_candidateArrow.reset();
            const std::optional<MMathList> wrong = buildWrongAnswer();
            placed = wrong && question->setChoice(index, *wrong, false);
            if (placed && m_candidateArrow)
                m_shownArrows.push_back(*m_candidateArrow);
        }
        if (!placed)
            return nullptr;
    }
    question->scrambleChoices(true);
    question->setSpaceAfter(m_nSpacing);
    return question;
}
