/*
 * Makes questions on translations, reflections, rotations and dilations of a triangle or
 * quadrilateral on a coordinate grid, asking for the rule, the graph of the image or its vertices.
 * A problem is drawn in a fixed order: the kind, a figure placed to suit it, the parameters of the
 * transformation, then the image. Prompt and answer are built from that shared state, and the
 * problem is drawn again when letters overlap. Wrong choices reuse the figure but overwrite the
 * kind, parameters and image, so the signature, the work area and a copy of the correct image are
 * put aside before they are made. Draws are bounded, and a question that cannot be finished is
 * given up as null.
 */
#include "questiontypes/trigangles/MTransformationsZPCGenerator.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MNumber.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MTransformationsZPCGenerator, CObject, 1)

namespace {

using TransformValues = MTransformationsZPCOptionValues;

// The longest description below has 59 characters, over this limit, which is why setTexts passes
// descriptions through fitted.
constexpr int kTransformMaxDescriptionBytes = 55;

// The wording for one complexity: directions and description belong to the set, the lead-in
// becomes the text of each question.
struct TransformTexts
{
    const char* directions;
    const char* description;
    const char* leadIn;
};

// Row number equals the complexity value that setTexts uses as index, so rows must keep the order
// of that enumeration.
constexpr std::array<TransformTexts, TransformValues::kComplexityCount> kTransformTexts = {{
    {"Write a rule to describe each transformation.", "Writing a Rule for a Transformation",
     "Write a rule for the transformation: "},
    {"Graph the image of the figure using the transformation given.", "Graphing the Image of a Transformation",
     "Graph the image: "},
    {"Find the coordinates of the vertices of each figure after the given transformation.",
     "Finding the Coordinates of the Image After a Transformation", "Find the vertices of the image: "},
}};

// Wrong dilation factors of rules of dilations only: the value, and how it
// is shown as a decimal (60 percent) or a fraction (40 percent); whole
// factors always show as integers.
struct TransformDilationCandidate
{
    // Must equal numerator / denominator: the value is compared with the correct factor and shown
    // as the decimal, while the pair gives the fraction.
    double value;
    int numerator;
    int denominator;
};
// The values are distinct, so at most one of the seven is lost for being the correct factor, and
// six or more remain to be offered.
constexpr std::array<TransformDilationCandidate, 7> kTransformDilationCandidates = {{
    {0.25, 1, 4},
    {0.5, 1, 2},
    {1.25, 5, 4},
    {1.5, 3, 2},
    {2.0, 2, 1},
    {2.5, 5, 2},
    {3.0, 3, 1},
}};
constexpr int kTransformDecimalPercent = 60;

// The plane: window, sizes and look.
constexpr double kTransformPlaneSide = 2880.0;
// Plane of a graph used as an answer choice, smaller than the plane of the question.
constexpr double kTransformSmallPlaneSide = 1872.0;
// Width given to the vertical list that holds the wording of a translation or rotation.
constexpr double kTransformRuleWidth = 4320.0;
constexpr int kTransformLetterPoints = 9;
constexpr double kTransformLetterDistance = 30.0;
constexpr int kTransformFigureLineWidth = 30;
// Sets the image apart from the figure where a question graph shows both.
constexpr int kTransformImageColour = 0xFF0000;
// Colour of the image in the answer overlay.
constexpr int kTransformAnswerColour = 255;
// Colour of the original figure in the answer overlay, when the prompt gave it as points or a
// matrix and the work graph is empty.
constexpr int kTransformGreyColour = 0x828282;
// The polygon draw: sides of 1 to 5 grid units drawn at 1000 per unit.
constexpr int kTransformDrawUnit = 1000;
constexpr int kTransformMinSide = 1000;
constexpr int kTransformMaxSide = 5000;
// Limit passed for both bounds of the angle test in makePreimageFigure, which turns away
// sliver-like figures.
constexpr double kTransformExtremeAngle = 15.0;
// Reflection lines: two ends 100 units from the origin or at it.
constexpr double kTransformLineReach = 100.0;
// The simplify command that reduces a quotient of integers.
constexpr int kTransformReduceQuotient = 600;

// Builds the quotient as it stands, so 4 over 2 stays 4/2 until it is simplified. The fixed
// candidates are already in lowest terms.
MExpression transformQuotient(int numerator, int denominator)
{
    return MExpression(ExpressionQuotient, new MExpression(numerator), new MExpression(denominator));
}

// Packs a point into one signature int: (100, 100) becomes 100 * 100 + 100 = 10100, and (100,
// -100) becomes 9900.
int transformCode(double x, double y)
{
    return roundToInt(x) * 100 + roundToInt(y);
}

// A figure's whole-number extent.
struct TransformExtent
{
    int minX, maxX, minY, maxY;
};

// Smallest and largest rounded coordinates; a polygon without vertices gives zeros. Vertices are
// numbered from 1 throughout.
TransformExtent transformExtentOf(const MPolygon& polygon)
{
    TransformExtent e{0, 0, 0, 0};
    for (int i = 1; i <= polygon.vertexCount(); ++i) {
        const MPoint p = polygon.vertex(i);
        const int x = roundToInt(p.x);
        const int y = roundToInt(p.y);
        // The first vertex sets all four bounds. Starting from zero instead would stretch a figure
        // lying between x = 2 and x = 5 back to the origin.
        if (i == 1) {
            e = {x, x, y, y};
            continue;
        }
        e.minX = std::min(e.minX, x);
        e.maxX = std::max(e.maxX, x);
        e.minY = std::min(e.minY, y);
        e.maxY = std::max(e.maxY, y);
    }
    return e;
}

// Every vertex moved to the nearest multiple of 1/4: turns by multiples of
// 90 degrees and reflections leave traces of binary error, and every true
// coordinate of these figures is such a multiple.
void transformSnapToQuarters(MPolygon& polygon)
{
    // A coordinate of 2.9999999 becomes 12 quarters, hence 3, while the 0.75 from a dilation of 3
    // by 1/4 is kept.
    for (int i = 1; i <= polygon.vertexCount(); ++i) {
        const MPoint p = polygon.vertex(i);
        polygon.moveVertex(i, MPoint(std::round(p.x * 4.0) / 4.0, std::round(p.y * 4.0) / 4.0));
    }
}

CString transformNumber(double value)
{
    return MGeometryGraph::formatGraphNumber(value);
}

// The first n letters, the first moved last: the image of a reflection
// starts at the image of the second vertex.
CString transformRotatedLetters(const CString& letters, int n)
{
    // For a triangle with the letters ABCD this takes ABC and returns BCA, so the first vertex of
    // the image is lettered B.
    const QString text = letters.toQString().left(n);
    if (text.size() < 2)
        return CString::fromQString(text);
    return CString::fromQString(text.mid(1) + text.left(1));
}

} // namespace

MTransformationsZPCGenerator::MTransformationsZPCGenerator()
{
    // Texts until the first problem is built; setTexts then replaces both to suit the complexity.
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("Transformations with Matrices"));
    pushOptions();
}

MTransformationsZPCGenerator::~MTransformationsZPCGenerator() = default;

void MTransformationsZPCGenerator::fieldsLoaded(OptionValues& fields)
{
    // A record allowing no transformation or no reflection line would leave
    // the draws nothing to find: it follows the panel's rules.
    m_repairedOnLoad = fields.keepConsistent();
    if (m_repairedOnLoad)
        qWarning("Transformations: a set that allowed no transformation or no line now allows the default one");
}

// Coordinates counted in quarters, so that figures compare as exact integers: 0.75 becomes 3 and
// -1.25 becomes -5. The order of the vertices is kept here; imageVertexSet sorts them.
std::vector<std::pair<int, int>> MTransformationsZPCGenerator::quarterVertices(const MPolygon& polygon)
{
    std::vector<std::pair<int, int>> vertices;
    for (int i = 1; i <= polygon.vertexCount(); ++i) {
        const MPoint p = polygon.vertex(i);
        vertices.emplace_back(roundToInt(p.x * 4.0), roundToInt(p.y * 4.0));
    }
    return vertices;
}

// --- The figure, the transformation and the rule ---------------------------------------------

bool MTransformationsZPCGenerator::chooseKind(bool anyKind)
{
    const OptionValues& o = *m_options;
    // Draws among all four kinds until an allowed one turns up; with anyKind the first draw is
    // taken. When the draws run out, m_nKind keeps its former value.
    for (int draw = 0; draw < kMaxValueDraws; ++draw) {
        const int kind = randomIntInRange(Translation, Dilation, false);
        if (anyKind || o.kindAllowed(kind)) {
            m_nKind = kind;
            return true;
        }
    }
    return false;
}

// Draws a polygon in fine units, snaps it to the grid, scales it to whole grid units and then
// places it. m_nKind must already be chosen, because dilations are placed differently. The figure
// and its letters are replaced only on success.
bool MTransformationsZPCGenerator::makePreimageFigure(std::array<int, 3>& codes)
{
    // Gives 3 or 4 vertices.
    const int n = randomIntInRange(2, 3, false) + 1;
    std::unique_ptr<MPolygon> figure;
    m_lastFigureDraws = 0;
    for (int draw = 0; draw < m_figureDraws && !figure; ++draw) {
        ++m_lastFigureDraws;
        // Drawn at 1000 per grid unit, so snapping to that step puts the corners on grid points.
        // Snapping can distort a shape, hence the angle test comes after it.
        std::unique_ptr<MPolygon> candidate(
            randomPolygon(n, kTransformMinSide, kTransformMaxSide, kTransformDrawUnit, CString("Original Polygon")));
        if (!candidate || !candidate->snapVerticesToGrid(kTransformDrawUnit, kTransformDrawUnit)
            || candidate->hasExtremeAngle(kTransformExtremeAngle, kTransformExtremeAngle))
            continue;
        // Back to grid units, 3000 becoming 3; the rounding that follows clears any binary error
        // left by the scaling.
        candidate->scale(1.0 / kTransformDrawUnit);
        for (int i = 1; i <= candidate->vertexCount(); ++i) {
            const MPoint p = candidate->vertex(i);
            candidate->moveVertex(i, MPoint(std::round(p.x), std::round(p.y)));
        }
        const TransformExtent e = transformExtentOf(*candidate);
        // A figure wider or taller than the grid cannot be placed on it.
        if (e.maxX - e.minX > 2 * kGridHalf || e.maxY - e.minY > 2 * kGridHalf)
            continue;
        figure = std::move(candidate);
    }
    if (!figure)
        return false;
    figure->style().setWidth(kTransformFigureLineWidth);
    figure->applyStyleToAll();

    // Measured before placement: the offsets below are worked out from these bounds.
    const TransformExtent e = transformExtentOf(*figure);
    int vx = 0;
    int vy = 0;
    // Half of the dilations start near the origin, which leaves room for an enlargement. A figure
    // from x = 2 to x = 7 moves by -2 - 5 / 2 = -4 and then spans -2 to 3.
    if (m_nKind == Dilation && !percentChance(50)) {
        vx = -e.minX - (e.maxX - e.minX) / 2;
        vy = -e.minY - (e.maxY - e.minY) / 2;
    } else {
        // Otherwise the figure goes 0 to 2 units inside a randomly chosen side edge, and likewise
        // for top or bottom.
        if (percentChance(50))
            vx = kGridHalf - e.maxX - randomIntInRange(0, 2, false);
        else
            vx = -kGridHalf - e.minX + randomIntInRange(0, 2, false);
        if (percentChance(50))
            vy = kGridHalf - e.maxY - randomIntInRange(0, 2, false);
        else
            vy = -kGridHalf - e.minY + randomIntInRange(0, 2, false);
    }
    // A wide figure pushed in from one edge may cross the other: it goes
    // back to that edge.
    const int width = e.maxX - e.minX;
    const int height = e.maxY - e.minY;
    // The upper bound is kGridHalf - maxX. The size test in the draw loop keeps width and height
    // within 2 * kGridHalf, so the lower bound never exceeds the upper one, as std::clamp
    // requires.
    vx = std::clamp(vx, -kGridHalf - e.minX, kGridHalf - e.minX - width);
    vy = std::clamp(vy, -kGridHalf - e.minY, kGridHalf - e.minY - height);
    figure->moveByVector(MVector(vx, vy));

    // Four letters are drawn even for a triangle; users of the string take as many as there are
    // vertices.
    m_strPreimageNames = randomLetterRun(4, CString());
    m_pPreimage = std::move(figure);
    codes = {0, 0, 0};
    m_pPreimage->vertexSignature(codes[0], codes[1], codes[2]);
    return true;
}

// Draws the details of the transformation for m_nKind and the letters of its image, and returns
// two ints for the signature. It does not make the image: makeImage has to follow. On false the
// caller draws again.
bool MTransformationsZPCGenerator::chooseParameters(std::array<int, 2>& parameters)
{
    const OptionValues& o = *m_options;
    parameters = {0, 0};
    if (!m_pPreimage)
        return false;
    const TransformExtent e = transformExtentOf(*m_pPreimage);
    const int n = m_pPreimage->vertexCount();
    switch (m_nKind) {
    case Translation: {
        // A figure as wide and as tall as the grid has no room to move.
        if (e.minX == -kGridHalf && e.maxX == kGridHalf && e.minY == -kGridHalf && e.maxY == kGridHalf)
            return false;
        int dx = 0;
        int dy = 0;
        bool drawn = false;
        for (int draw = 0; draw < kMaxValueDraws && !drawn; ++draw) {
            // These ranges keep the moved figure on the grid: minX + dx is at least -kGridHalf and
            // maxX + dx at most kGridHalf.
            dx = randomIntInRange(-kGridHalf - e.minX, kGridHalf - e.maxX, false);
            dy = randomIntInRange(-kGridHalf - e.minY, kGridHalf - e.maxY, false);
            // A zero vector would leave the figure where it is, so it is drawn again.
            drawn = dx != 0 || dy != 0;
        }
        if (!drawn)
            return false;
        m_vTranslation = MVector(dx, dy);
        parameters = {dx, dy};
        m_strImageNames = m_strPreimageNames;
        return true;
    }
    case Reflection: {
        int line = 0;
        for (int draw = 0; draw < kMaxValueDraws && line == 0; ++draw) {
            // 1 stands for an axis, 2 for y = x and 3 for y = -x. The leading 0 in the table below
            // lets these numbers index it directly.
            const int candidate = randomIntInRange(1, 3, false);
            const int allowed[] = {0, o.m_bReflectAxes, o.m_bReflectYX, o.m_bReflectYNegX};
            if (allowed[candidate])
                line = candidate;
        }
        const double r = kTransformLineReach;
        switch (line) {
        case 1:
            // The x-axis is passed over for a figure lying wholly on it, which that reflection
            // would not move.
            if (percentChance(50) && (e.minY != 0 || e.maxY != 0))
                m_reflectionLine = MSimpleLineSegment(MPoint(-r, 0), MPoint(r, 0), CString());
            else
                m_reflectionLine = MSimpleLineSegment(MPoint(0, -r), MPoint(0, r), CString());
            break;
        case 2:
            m_reflectionLine = MSimpleLineSegment(MPoint(0, 0), MPoint(r, r), CString());
            break;
        case 3:
            m_reflectionLine = MSimpleLineSegment(MPoint(0, 0), MPoint(r, -r), CString());
            break;
        // Reached with line still 0, when no allowed line turned up within the draws.
        default:
            return false;
        }
        const MPoint& a = m_reflectionLine.point1();
        const MPoint& b = m_reflectionLine.point2();
        // The two codes tell the lines apart: -10000 and 10000 for the x-axis, -100 and 100 for
        // the y-axis, 0 and 10100 for y = x, 0 and 9900 for y = -x.
        parameters = {transformCode(a.x, a.y), transformCode(b.x, b.y)};
        m_strImageNames = transformRotatedLetters(m_strPreimageNames, n);
        return true;
    }
    case Rotation: {
        // About a third of the turns are half turns, for which direction makes no difference, so
        // no sign is drawn.
        int angle = 180;
        if (!percentChance(33)) {
            angle = percentChance(50) ? 90 : 270;
            // A negative angle is clockwise, as ruleText words it. The grid is a square centred on
            // the origin, so these turns keep the figure on it.
            if (o.m_nRotationDirection == OptionValues::Clockwise
                || (o.m_nRotationDirection == OptionValues::EitherDirection && percentChance(50)))
                angle = -angle;
        }
        m_nRotationAngle = angle;
        parameters = {angle, 0};
        m_strImageNames = m_strPreimageNames;
        return true;
    }
    case Dilation: {
        // The largest distance of a vertex from either axis; the image fits the grid as long as
        // factor times d is at most kGridHalf.
        const int d = std::max({std::abs(e.minX), std::abs(e.maxX), std::abs(e.minY), std::abs(e.maxY)});
        MExpression scale;
        // The factor is k / 2 with k from 3 up to 2 * kGridHalf / d. If that quotient is 5, the
        // factors are 3/2, 2 and 5/2. The test 3 * d <= 2 * kGridHalf keeps the range from being
        // empty, and d > 0 prevents a division by zero.
        if (d > 0 && 3 * d <= 2 * kGridHalf && percentChance(90))
            scale = transformQuotient(randomIntInRange(3, 2 * kGridHalf / d, false), 2);
        else
            scale = MExpression(percentChance(50) ? "1/2" : "1/4");
        // Turns 4/2 into 2 before the factor is shown.
        scale.simplify(kTransformReduceQuotient);
        double v = 0.0;
        if (!scale.evaluate(&v) || !(v > 0.0))
            return false;
        // Shows the factor as a decimal in half of the reductions and in 80 percent of the
        // enlargements, so 3/2 mostly reads 1.5.
        if ((v < 1.0 && percentChance(50)) || (v > 1.0 && percentChance(80)))
            scale = MExpression(MNumber(v));
        m_expScale = scale;
        // Thousandths of the factor: 1500 for 3/2. The decimal and the fraction give the same
        // number, so the form shown does not affect the signature.
        parameters = {roundToInt(v * 1000.0), 0};
        m_strImageNames = m_strPreimageNames;
        return true;
    }
    default:
        return false;
    }
}

// Applies the chosen transformation to a copy of the figure, so the original stays available for
// the prompt and for further wrong choices. Uses what chooseParameters stored for the same m_nKind
// and must run after it.
void MTransformationsZPCGenerator::makeImage()
{
    if (!m_pPreimage)
        return;
    m_pImage = std::make_unique<MPolygon>(*m_pPreimage);
    switch (m_nKind) {
    case Translation:
        m_pImage->moveByVector(m_vTranslation);
        break;
    case Reflection:
        m_pImage->reflect(m_reflectionLine);
        break;
    case Rotation:
        m_pImage->rotate(MPoint(0, 0), m_nRotationAngle);
        break;
    case Dilation: {
        double v = 1.0;
        if (m_expScale.evaluate(&v))
            m_pImage->scale(v);
        break;
    }
    default:
        break;
    }
    transformSnapToQuarters(*m_pImage);
}

// Words the current transformation from the stored parameters. The same text serves as the answer
// when a rule is asked for and as part of the prompt otherwise.
MMathList MTransformationsZPCGenerator::ruleText() const
{
    MMathList rule;
    switch (m_nKind) {
    case Translation: {
        const int dx = roundToInt(m_vTranslation.x);
        const int dy = roundToInt(m_vTranslation.y);
        auto unitWord = [](int n) { return std::abs(n) == 1 ? "unit" : "units"; };
        QString text = QStringLiteral("translation: ");
        // The vector (3, -1) gives "translation: 3 units right and 1 unit down"; a part that is
        // zero is left out along with the "and".
        if (dx != 0)
            text += QString::asprintf(dx < 0 ? "%i %s left " : "%i %s right ", std::abs(dx), unitWord(dx));
        if (dx != 0 && dy != 0)
            text += QStringLiteral("and ");
        if (dy != 0)
            text += QString::asprintf(dy < 0 ? "%i %s down" : "%i %s up", std::abs(dy), unitWord(dy));
        // A move with no vertical part ends in the blank meant to precede "and", which is removed
        // here.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        rule.append(MMathObject(MVerticalList(CString::fromQString(text), int(kTransformRuleWidth))));
        break;
    }
    case Reflection: {
        rule.append(MMathObject(CString("reflection across ")));
        const MPoint& a = m_reflectionLine.point1();
        const MPoint& b = m_reflectionLine.point2();
        // The line is recognised from its two ends: equal x is the y-axis, equal y the x-axis. Of
        // the diagonals, (100, 100) as second end means y = x, and what remains is y = -x.
        if (a.x == b.x)
            rule.append(MMathObject(CString("the y-axis")));
        else if (a.y == b.y)
            rule.append(MMathObject(CString("the x-axis")));
        else if (nearlyEqual(b.y, b.x, 4))
            rule.append(MMathObject(MEquation(MExpression("y"), MExpression("x"))));
        else
            rule.append(MMathObject(MEquation(MExpression("y"), MExpression("-x"))));
        break;
    }
    case Rotation: {
        // The wording for 180 degrees, kept when no case below matches. The degree sign is written
        // as UTF-8 bytes, so the text has to go through fromUtf8, and the blank after it ends the
        // hex escape.
        const char* text = "rotation 180\xC2\xB0 about the origin";
        switch (m_nRotationAngle) {
        case 90:
            text = "rotation 90\xC2\xB0 counterclockwise about the origin";
            break;
        case -90:
            text = "rotation 90\xC2\xB0 clockwise about the origin";
            break;
        case 270:
            text = "rotation 270\xC2\xB0 counterclockwise about the origin";
            break;
        case -270:
            text = "rotation 270\xC2\xB0 clockwise about the origin";
            break;
        default:
            break;
        }
        rule.append(MMathObject(MVerticalList(CString::fromQString(QString::fromUtf8(text)), int(kTransformRuleWidth))));
        break;
    }
    case Dilation:
        rule.append(MMathObject(CString("dilation of ")));
        // Shown in the form chosen with the factor, as a fraction, a decimal or an integer.
        rule.append(MMathObject(m_expScale));
        break;
    default:
        break;
    }
    return rule;
}

// --- Prompts and answers ---------------------------------------------------------------------

void MTransformationsZPCGenerator::setTexts()
{
    // Clamped so that the index stays inside the table whatever the option holds.
    const int complexity = std::clamp(m_options->m_nComplexity, 0, TransformValues::kComplexityCount - 1);
    const TransformTexts& texts = kTransformTexts[size_t(complexity)];
    setStandardDirections(CString(texts.directions));
    setDescription(CString::fromQString(
        setdescriptions::fitted(QString::fromLatin1(texts.description), kTransformMaxDescriptionBytes)));
    m_strLeadIn = CString(texts.leadIn);
}

// A square plane with the same range on both axes, so one scale serves x and y; the name becomes
// that of the graph.
std::unique_ptr<MGeometryGraph> MTransformationsZPCGenerator::makePlane(double side, const char* name) const
{
    return std::make_unique<MGeometryGraph>(-kGridHalf, kGridHalf, -kGridHalf, kGridHalf, side, side, 1, 1, 1, 0,
                                            CString(name), MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 1);
}

// Describes a figure in words, for example "triangle A'B'C' with vertices A'(1, 2), B'(4, 2),
// C'(1, 5)". Letter i belongs to vertex i + 1, and the loop stops early if there are fewer letters
// than vertices.
CString MTransformationsZPCGenerator::figurePhrase(const MPolygon& polygon, const CString& letters,
                                                   const CString& suffix) const
{
    const int n = polygon.vertexCount();
    const QString names = letters.toQString().left(n);
    QStringList points;
    QString joined;
    for (int i = 0; i < n && i < names.size(); ++i) {
        const QString name = names.mid(i, 1) + suffix.toQString();
        joined += name;
        const MPoint p = polygon.vertex(i + 1);
        points.append(name + QLatin1Char('(') + transformNumber(p.x).toQString() + QStringLiteral(", ")
                      + transformNumber(p.y).toQString() + QLatin1Char(')'));
    }
    const QString shape = n == 3 ? QStringLiteral("triangle") : QStringLiteral("quadrilateral");
    return CString::fromQString(shape + QLatin1Char(' ') + joined + QStringLiteral(" with vertices ")
                                + points.join(QStringLiteral(", ")));
}

// Returns a copy whose outline runs clockwise, and rewrites letters to match if the order had to
// be turned. Callers pass a copy of the letters, because the original order is still needed for
// descriptions and lists.
std::unique_ptr<MPolygon> MTransformationsZPCGenerator::drawnPolygon(const MPolygon& polygon, CString& letters)
{
    const int n = polygon.vertexCount();
    double twiceArea = 0.0;
    for (int i = 1; i <= n; ++i) {
        const MPoint a = polygon.vertex(i);
        const MPoint b = polygon.vertex(i == n ? 1 : i + 1);
        // Sums twice the signed area, positive for a counterclockwise outline. The vertices (0,
        // 0), (4, 0), (0, 3) give 0 + 12 + 0 = 12, so that triangle is turned and its letters ABC
        // become CBA.
        twiceArea += a.x * b.y - b.x * a.y;
    }
    // Already clockwise, or without area: the order and the letters stay as they are.
    if (twiceArea <= 0.0)
        return std::make_unique<MPolygon>(polygon);
    // Vertex labels stand outside a clockwise outline (y up); a reflection
    // turns the outline round, so the same figure is drawn through its
    // vertices the other way, each vertex keeping its letter.
    auto reversed = std::make_unique<MPolygon>(polygon.name());
    QString text = letters.toQString().left(n);
    QString turned;
    for (int i = n; i >= 1; --i) {
        reversed->addVertex(polygon.vertex(i));
        if (i - 1 < text.size())
            turned += text.at(i - 1);
    }
    // The new polygon was built vertex by vertex, so line width and look have to be carried over.
    reversed->setStyle(polygon.style());
    reversed->applyStyleToAll();
    letters = CString::fromQString(turned);
    return reversed;
}

// Adds a lettered figure to the plane and to the plane's description. The returned pointer refers
// to the element held by the plane, for further styling while the plane exists.
MPolygon* MTransformationsZPCGenerator::addFigure(MGeometryGraph& plane, const MPolygon& polygon,
                                                  const CString& letters, const CString& suffix) const
{
    CString drawnLetters = letters;
    std::unique_ptr<MPolygon> drawn = drawnPolygon(polygon, drawnLetters);
    auto* added = static_cast<MPolygon*>(plane.addInGraphUnits(std::move(drawn)));
    if (!added)
        return nullptr;
    // Letters and dots come after the figure has been converted to the plane's scale, since their
    // size and distance are not in grid units; addScaled keeps the same order.
    added->labelVertices(drawnLetters, suffix, kTransformLetterPoints, kTransformLetterDistance);
    added->addVertexDots(0);
    // Uses the caller's letters and polygon, not the turned copy, so the description follows the
    // figure's own order of vertices.
    plane.addToShowing(figurePhrase(polygon, letters, suffix), true);
    return added;
}

MMathList MTransformationsZPCGenerator::pointList(const MPolygon& polygon, const CString& letters,
                                                  const CString& suffix, bool integers) const
{
    MMathList list;
    polygon.vertexListMathList(list, letters, suffix, integers);
    return list;
}

// For a reflected triangle stored as B', C', A' the shifted columns read A', B', C'. The shift
// takes effect just for reflections, so callers can ask for it with any image.
MMathObject MTransformationsZPCGenerator::matrixItem(const MPolygon& polygon, bool shiftForReflection) const
{
    MExpression matrix;
    // The image of a reflection starts at the image of the second vertex:
    // its columns move right by one, so that column i holds the image of
    // the figure's vertex i.
    polygon.vertexMatrix(matrix, false, shiftForReflection && m_nKind == Reflection, 1);
    return MMathObject(matrix);
}

// Writes prompt and answer for the current figure, image and kind by appending to the lists, which
// the caller must have emptied. When a graph is asked for, it also leaves the work graph and the
// answer overlay in their members. The caller has to check m_bLabelsClash before using the result.
void MTransformationsZPCGenerator::buildPromptAndAnswer(MMathList& prompt, MMathList& answer)
{
    const OptionValues& o = *m_options;
    setTexts();
    m_bLabelsClash = false;
    if (!m_pPreimage || !m_pImage)
        return;
    // A letter over another or over an axis name cannot be read: such a
    // problem is drawn again.
    auto noteClashes = [this](const MShape& figure) {
        // One clash in any of the figures tested is kept until the next call.
        m_bLabelsClash = m_bLabelsClash || figure.labelsOverlap(0, false);
    };
    const MPolygon& figure = *m_pPreimage;
    const MPolygon& image = *m_pImage;
    const CString prime("'");
    const MMathList rule = ruleText();
    // The figure as a matrix or a list of points, for prompts that do not graph it.
    auto figureItem = [&]() {
        if (o.m_nGiven == OptionValues::GivenMatrix)
            return MMathList(matrixItem(figure, false));
        return pointList(figure, m_strPreimageNames, CString(), true);
    };

    switch (o.m_nComplexity) {
    case OptionValues::WriteRule: {
        if (o.m_nGiven == OptionValues::GivenGraph) {
            std::unique_ptr<MGeometryGraph> plane = makePlane(kTransformPlaneSide, "Question Graph");
            addFigure(*plane, figure, m_strPreimageNames, CString());
            // Coloured after it is added, so that the image can be told from the figure on the
            // shared plane.
            if (MPolygon* shown = addFigure(*plane, image, m_strImageNames, prime))
                shown->setColorRecursively(kTransformImageColour, std::nullopt, true);
            noteClashes(*plane);
            prompt.append(MMathObject(*plane));
        } else {
            MVerticalList stack;
            if (o.m_nGiven == OptionValues::GivenPoints) {
                stack.appendLine(pointList(figure, m_strPreimageNames, CString(), true));
                stack.appendItemLine(MMathObject(CString("                    to")));
                stack.appendLine(pointList(image, m_strImageNames, prime, false));
            } else {
                stack.appendItemLine(matrixItem(figure, false));
                stack.appendItemLine(MMathObject(CString("              to")));
                stack.appendItemLine(matrixItem(image, true));
            }
            prompt.append(MMathObject(stack));
        }
        answer.appendList(rule);
        break;
    }
    case OptionValues::GraphImage: {
        // The student's work area and the overlay that shows the solution on it. Both stay in
        // members because buildQuestion moves them into the question.
        m_pWorkGraph = makePlane(kTransformPlaneSide, "Work Shape");
        m_pAnswerShape = std::make_unique<MShape>(CString("Answer Shape"));
        const double scale = m_pWorkGraph->xScale();
        auto addScaled = [&](const MPolygon& polygon, const CString& letters, const CString& suffix, int colour) {
            CString drawnLetters = letters;
            std::unique_ptr<MPolygon> copy = drawnPolygon(polygon, drawnLetters);
            // The overlay is a plain shape, not a graph, so coordinates are brought to the work
            // graph's scale here. Labels are placed after scaling.
            copy->scale(scale);
            copy->labelVertices(drawnLetters, suffix, kTransformLetterPoints, kTransformLetterDistance);
            copy->addVertexDots(0);
            copy->setColorRecursively(colour, std::nullopt, false);
            m_pAnswerShape->addElement(std::move(copy));
        };
        addScaled(image, m_strImageNames, prime, kTransformAnswerColour);
        QString overlay = QStringLiteral("Showing the image ") + figurePhrase(image, m_strImageNames, prime).toQString();
        // A figure given as a graph is drawn in the work area itself. Otherwise the work area
        // stays empty, and the overlay shows the figure in grey beside its image.
        if (o.m_nGiven == OptionValues::GivenGraph) {
            prompt.appendList(rule);
            addFigure(*m_pWorkGraph, figure, m_strPreimageNames, CString());
        } else {
            MVerticalList stack;
            stack.appendLine(rule);
            stack.appendLine(figureItem());
            prompt.append(MMathObject(stack));
            addScaled(figure, m_strPreimageNames, CString(), kTransformGreyColour);
            overlay += QStringLiteral(" and the figure ")
                + figurePhrase(figure, m_strPreimageNames, CString()).toQString();
        }
        m_pAnswerShape->setDescription(CString::fromQString(overlay));
        // Work graph and overlay are copied into one shape, so that letters of the figure are also
        // tested against those of the image and the axis names.
        MShape keyFigure{CString()};
        keyFigure.addShapeCopy(*m_pWorkGraph);
        keyFigure.addShapeCopy(*m_pAnswerShape);
        noteClashes(keyFigure);
        // Tested on its own: the letters keep their size while the plane shrinks from 2880 to
        // 1872, so letters that were clear of each other above may meet here.
        std::unique_ptr<MGeometryGraph> small = makePlane(kTransformSmallPlaneSide, "Work Shape");
        addFigure(*small, image, m_strImageNames, prime);
        noteClashes(*small);
        answer.append(MMathObject(*small));
        break;
    }
    // The remaining complexity asks for the vertices of the image, as a matrix if the figure was
    // given as one, else as a list of points.
    default: {
        MVerticalList stack;
        stack.appendLine(rule);
        if (o.m_nGiven == OptionValues::GivenGraph) {
            std::unique_ptr<MGeometryGraph> plane = makePlane(kTransformPlaneSide, "Question Graph");
            addFigure(*plane, figure, m_strPreimageNames, CString());
            noteClashes(*plane);
            stack.appendItemLine(MMathObject(*plane));
        } else {
            stack.appendLine(figureItem());
        }
        prompt.append(MMathObject(stack));
        // The list is not held to integers for a dilation, whose image may have coordinates such
        // as 3 * 1/4 = 0.75.
        if (o.m_nGiven == OptionValues::GivenMatrix)
            answer.append(matrixItem(image, true));
        else
            answer.appendList(pointList(image, m_strImageNames, prime, m_nKind != Dilation));
        break;
    }
    }
}

// --- Questions -------------------------------------------------------------------------------

bool MTransformationsZPCGenerator::buildProblem(std::array<int, 3>& codes, std::array<int, 2>& parameters)
{
    // Options out of range are turned away before any draw depends on them.
    if (!optionsAreValid(m_options->optionArray()))
        return false;
    // Each round draws kind and figure anew, because a failure of the parameters may lie in the
    // figure: one that fills the grid cannot be translated. Failure of the first two steps ends
    // the search, as they have used up bounds of their own.
    for (int round = 0; round < kMaxProblemRounds; ++round) {
        if (!chooseKind(false))
            return false;
        if (!makePreimageFigure(codes))
            return false;
        if (chooseParameters(parameters)) {
            makeImage();
            return true;
        }
    }
    return false;
}

// Sorted, so two images with the same corners are equal whichever vertex comes first and whichever
// way round they are listed.
std::vector<std::pair<int, int>> MTransformationsZPCGenerator::imageVertexSet(const MPolygon& polygon)
{
    std::vector<std::pair<int, int>> vertices = quarterVertices(polygon);
    std::sort(vertices.begin(), vertices.end());
    return vertices;
}

// Draws another transformation of the same figure until its image differs from the correct one. On
// success m_pImage holds the wrong image, which the caller reads for its own comparison. attempts
// belongs to the caller and runs on over the whole question.
bool MTransformationsZPCGenerator::makeWrongAnswer(MMathList& target, int& attempts)
{
    // The image as a set of vertices: a different rule that maps the figure
    // onto the correct image (a turn of 180 degrees and two reflections, say)
    // is no wrong answer, and neither is the correct image lettered or
    // listed in another order.
    const std::vector<std::pair<int, int>> correct = imageVertexSet(m_correctImage);
    while (attempts < m_wrongAttempts) {
        ++attempts;
        // After kAnyKindAfter attempts, kinds that the options exclude are admitted too, so that a
        // narrow choice of options can still fill the wrong answers.
        if (!chooseKind(attempts > kAnyKindAfter))
            return false;
        std::array<int, 2> unused{};
        if (!chooseParameters(unused))
            continue;
        makeImage();
        if (!m_pImage || imageVertexSet(*m_pImage) == correct)
            continue;
        // The prompt built along with the wrong answer is thrown away.
        MMathList scratch;
        target.removeAll();
        buildPromptAndAnswer(scratch, target);
        // The call above may have built a work graph and overlay for the wrong image; the question
        // already has its own.
        m_pWorkGraph.reset();
        m_pAnswerShape.reset();
        if (m_bLabelsClash)
            continue;
        return true;
    }
    return false;
}

// Fills the wrong choices from the fixed factors when dilations are the sole kind allowed and a
// rule is asked for. In other cases it returns true with counter unchanged and leaves the work to
// makeWrongAnswer.
bool MTransformationsZPCGenerator::addDilationChoices(int& counter, MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    if (o.m_bTranslations || o.m_bReflections || o.m_bRotations || o.m_nComplexity != OptionValues::WriteRule)
        return true;
    double v = 0.0;
    // m_expScale must still be the correct factor here, so this step has to come before the first
    // makeWrongAnswer.
    if (!m_expScale.evaluate(&v))
        return false;
    // A factor offered once is not offered again in its other form: 1/2
    // and 0.5 are one choice.
    std::array<bool, kTransformDilationCandidates.size()> offered{};
    for (int pass = 0; pass < kMaxDilationPasses && counter < kChoiceCount; ++pass) {
        for (std::size_t c = 0; c < kTransformDilationCandidates.size(); ++c) {
            const TransformDilationCandidate& candidate = kTransformDilationCandidates[c];
            if (counter >= kChoiceCount)
                break;
            // The coin toss varies which factors appear, and further passes pick up those left
            // out. Comparing values bars the correct factor in both forms: with 1/2 correct, 0.5
            // is not offered either.
            if (offered[c] || nearlyEqual(v, candidate.value, 4) || !percentChance(50))
                continue;
            MExpression factor;
            if (candidate.denominator == 1)
                factor = MExpression(candidate.numerator);
            else if (percentChance(kTransformDecimalPercent))
                factor = MExpression(MNumber(candidate.value));
            else
                factor = transformQuotient(candidate.numerator, candidate.denominator);
            MMathList choice(MMathObject(CString("dilation of ")));
            choice.append(MMathObject(factor));
            // A choice that the question refuses does not count, and its factor may be tried again
            // in a later pass.
            if (question.setChoice(counter, choice, false)) {
                offered[c] = true;
                ++counter;
            }
        }
    }
    return counter >= kChoiceCount;
}

// Repeats the whole build up to kMaxBuildAttempts times, then drops the working shapes, whether or
// not a question came out.
std::unique_ptr<MExpQuestion> MTransformationsZPCGenerator::generateQuestion()
{
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
    m_pPreimage.reset();
    m_pImage.reset();
    m_pWorkGraph.reset();
    m_pAnswerShape.reset();
    return question;
}

// Draws a problem, fills the question with its correct parts and then adds wrong choices. Null
// means that some bounded draw ran out, and generateQuestion starts over.
std::unique_ptr<MExpQuestion> MTransformationsZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    m_pWorkGraph.reset();
    m_pAnswerShape.reset();
    m_pPreimage.reset();
    m_pImage.reset();
    std::array<int, 3> codes{};
    std::array<int, 2> parameters{};
    MMathList prompt;
    MMathList answer;
    bool drawn = false;
    // Overlapping letters lead to a new problem, while a failed draw ends this build.
    for (int round = 0; round < kMaxProblemRounds && !drawn; ++round) {
        if (!buildProblem(codes, parameters))
            return nullptr;
        // buildPromptAndAnswer appends, so leftovers of a rejected round have to go first.
        prompt.removeAll();
        answer.removeAll();
        buildPromptAndAnswer(prompt, answer);
        drawn = !m_bLabelsClash;
    }
    if (!drawn)
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    // Set before any wrong choice is made, because makeWrongAnswer overwrites m_nKind.
    question->setSignature(kTypeCode, m_nKind, codes[0], codes[1], codes[2], parameters[0], parameters[1]);
    question->setQuestionText(m_strLeadIn);
    question->setPrompt(prompt);
    // The correct answer takes place 0 and the wrong ones follow; scrambleChoices mixes them at
    // the end.
    question->setChoice(0, answer, true);
    if (m_pWorkGraph) {
        auto container = std::make_unique<MShape>(CString("Container Shape"));
        // The work area reads as the plane it holds.
        container->setDescription(m_pWorkGraph->description());
        // Ownership passes to the container, which leaves m_pWorkGraph null; the description was
        // read beforehand for that reason.
        container->addElement(std::unique_ptr<MShape>(m_pWorkGraph.release()));
        question->setWorkShape(std::move(container));
        question->setAlwaysShowWorkShape(1);
    }
    if (m_pAnswerShape)
        question->setAnswerShape(std::move(m_pAnswerShape));
    // A copy, since makeWrongAnswer replaces m_pImage and compares each new image with this one.
    m_correctImage.copyFrom(*m_pImage);

    int counter = 1;
    if (!addDilationChoices(counter, *question))
        return nullptr;
    // Declared outside the loop, so one budget covers all wrong choices. Each pass uses at least
    // one attempt, which guarantees that the loop ends.
    int attempts = 0;
    // Images of the wrong choices accepted so far; makeWrongAnswer already keeps out the correct
    // one.
    std::vector<std::vector<std::pair<int, int>>> shown;
    while (counter < kChoiceCount) {
        MMathList choice;
        if (!makeWrongAnswer(choice, attempts))
            return nullptr;
        // Two choices of one image (graphs or lists lettered or ordered
        // otherwise, rules such as dilations of 1/2 and of 0.5) are one
        // choice to a student.
        std::vector<std::pair<int, int>> key = imageVertexSet(*m_pImage);
        if (std::find(shown.begin(), shown.end(), key) != shown.end())
            continue;
        // The image is recorded and counter moves on only after the question has accepted the
        // choice, so a refusal leaves the place open.
        if (!question->setChoice(counter, choice, false))
            continue;
        shown.push_back(std::move(key));
        ++counter;
    }
    question->scrambleChoices(true);
    m_pPreimage.reset();
    m_pImage.reset();
    return question;
}
