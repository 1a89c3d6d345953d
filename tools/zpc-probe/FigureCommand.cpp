/*
 * Draws a named example figure into a PNG, or lists the names when called without arguments. A
 * static table pairs each name with a summary and a builder; the command looks up the name, runs
 * the builder, renders the item it returns and saves the image. The row builders here append their
 * figures from left to right to one MShape, then move the finished row to the origin as a whole.
 */
#include "FigureExamples.h"
#include "ProbeCommands.h"

#include "geometry/MGeometryElement.h"
#include "geometry/MLabel.h"
#include "geometry/MPolygon.h"
#include "geometry/MPrism.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MRoundSolids.h"
#include "geometry/MShape.h"
#include "geometry/MTriangle.h"
#include "geometry/MTriangularPrismEx.h"
#include "math/display/MMathList.h"

#include <QImage>

#include <cstdio>
#include <iterator>

namespace {

// Figures are looked at as the screen shows them.
constexpr double kFigureZoomPercent = 100;
// The gap between figures set side by side, in twips.
constexpr double kFigureGap = 400;

// Appends `figure` to the row, its left edge a gap right of what is there.
template <typename Figure>
void appendToRow(MShape& row, std::unique_ptr<Figure> figure)
{
    // Every figure starts with its bottom left corner at the origin, so figures in a row share a
    // baseline and a plain shift to the right places them. With a row reaching to 900, the next
    // figure starts at 900 + 400 = 1300.
    figure->moveCornerToOrigin(MGeometryElement::BottomLeft);
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    // When getExtent() gives no extent, the figure stays at the origin with no gap before it.
    if (row.getExtent(IntPoint(0, 0), left, right, bottom, top, true))
        figure->moveBy(right + kFigureGap, 0);
    row.addElement(std::move(figure));
}

std::unique_ptr<MPrintable> buildQuadrilaterals()
{
    auto row = std::make_unique<MShape>();
    appendToRow(*row, std::make_unique<MRectangle>(900, 1500, CString()));
    appendToRow(*row, std::make_unique<MSquare>(1000, CString()));
    appendToRow(*row, std::make_unique<MParallelogram>(1400, 60, 900, CString()));
    auto rhombus = std::make_unique<MRhombus>();
    // The rhombus gets its shape from a temporary parallelogram whose two side lengths are both
    // 1000.
    rhombus->copyFrom(MParallelogram(1000, 50, 1000, CString()));
    appendToRow(*row, std::move(rhombus));
    auto trapezoid = std::make_unique<MTrapezoid>();
    // The parallel sides lie at y = 0 and y = 900 and are 1700 and 800 long. The slanted sides run
    // 400 and 500 across, so the trapezoid is not symmetric.
    for (const MPoint& p : {MPoint(0, 0), MPoint(400, 900), MPoint(1200, 900), MPoint(1700, 0)})
        trapezoid->addVertex(p);
    appendToRow(*row, std::move(trapezoid));
    auto kite = std::make_unique<MKite>();
    // Symmetric about x = 0: the two sides meeting at (0, 0) are each about 943 long, the two
    // meeting at (0, 1200) about 640. The vertex at x = -500 needs no care, since appendToRow()
    // moves the corner to the origin first.
    for (const MPoint& p : {MPoint(0, 0), MPoint(-500, 800), MPoint(0, 1200), MPoint(500, 800)})
        kite->addVertex(p);
    appendToRow(*row, std::move(kite));
    return placedFigure(std::move(row));
}

// A triangle with primed letters, side lengths and angle measures; a dented
// arrowhead with letters, dots and angle marks; a rectangle with its right
// angles bracketed and its sides measured.
std::unique_ptr<MPrintable> buildAnnotatedPolygons()
{
    auto row = std::make_unique<MShape>();
    auto triangle = std::make_unique<MTriangle>(MTriangle::TwoSidesAndAngle{}, 1400, 60, 2000, CString("T"));
    // Labels have to be added before appendToRow(), because the std::move there leaves `triangle`
    // null. The same holds for the other figures of the row.
    triangle->labelVertices(CString("ABC"), CString("'"), 9, 30);
    triangle->labelSideLengths(1.0, 100.0);
    triangle->addAngleMeasureLabels(1.0, true);
    appendToRow(*row, std::move(triangle));

    auto arrowhead = std::make_unique<MPolygon>(CString("H"));
    // The last vertex, (500, 300), lies inside the triangle formed by the other three, which makes
    // the dent and a reflex angle there.
    for (const MPoint& p : {MPoint(0, 0), MPoint(500, 1000), MPoint(1000, 0), MPoint(500, 300)})
        arrowhead->addVertex(p);
    arrowhead->addAngleMarks(1.0, 2);
    arrowhead->addVertexDots(0);
    arrowhead->labelVertices(CString("PQRS"), CString(), 9, 30);
    appendToRow(*row, std::move(arrowhead));

    auto rectangle = std::make_unique<MRectangle>(900, 1500, CString("R"));
    // Corners are numbered from 1, so the loop runs from 1 to 4.
    for (int i = 1; i <= 4; ++i)
        rectangle->addRightAngleBracket(i, 1.0, 0);
    rectangle->labelVertices(CString("WXYZ"), CString(), 9, 30);
    rectangle->labelSideLengths(0.5, 100.0);
    appendToRow(*row, std::move(rectangle));
    return placedFigure(std::move(row));
}

// A polygon's vertices listed as text: letters and rounded coordinates.
std::unique_ptr<MPrintable> buildVertexListing()
{
    MPolygon polygon;
    // The coordinates include halves of both signs, 2.5 and -1.5, and one just short of a half,
    // -3.49, so the listing shows how each is rounded; 2.5 becomes 3.
    for (const MPoint& p : {MPoint(1.4, 2.5), MPoint(-1.5, 0), MPoint(4, -3.49)})
        polygon.addVertex(p);
    auto list = std::make_unique<MMathList>();
    polygon.vertexListMathList(*list, CString("ABC"), CString("'"), true);
    // Returned without placedFigure(), which moves geometry elements; this item is a list of text.
    return list;
}

MLabel plainFigureLabel(const char* text)
{
    return MLabel(CString(text), MPoint(0, 0), 68, CString());
}

// A pentagonal prism seen from above, a box seen from the side (turned
// upright by 8 degrees) and the triangular prism of the shape test page:
// the hidden edges dashed grey.
std::unique_ptr<MPrintable> buildPrisms()
{
    auto row = std::make_unique<MShape>();
    auto pentagonal = std::make_unique<MPrism>(CString("P"));
    // Each of these two prisms is created with only its name and has no shape until
    // buildFromBase() derives it from a temporary base polygon.
    pentagonal->buildFromBase(MPolygon(5, 700, CString()), 1400, 35, 0, CString("P"));
    appendToRow(*row, std::move(pentagonal));
    auto box = std::make_unique<MRectangularPrism>(CString("B"));
    box->buildFromBase(MRectangle(0, 1400, 0, 800, CString()), 1000, 0, -35, CString("B"));
    appendToRow(*row, std::move(box));
    appendToRow(*row, std::make_unique<MTriangularPrismEx>(700, 1680, 1820, 1400, CString("T")));
    return placedFigure(std::move(row));
}

// The cone of the shape test page: radius on a leader curve, slant height
// beside the left side; and a wide cone whose base holds its radius label.
std::unique_ptr<MPrintable> buildCones()
{
    auto row = std::make_unique<MShape>();
    auto cone = std::make_unique<MCone>(1600, 400, 65, CString());
    cone->labelSlantHeight(plainFigureLabel("Slant Height"));
    cone->labelRadius(plainFigureLabel("Radius"));
    appendToRow(*row, std::move(cone));
    // The label calls are the same as for the first cone and only the sizes and texts differ, so
    // the choice between a leader and a label inside the base is made within MCone.
    auto wide = std::make_unique<MCone>(1200, 1500, 60, CString());
    wide->labelSlantHeight(plainFigureLabel("s"));
    wide->labelRadius(plainFigureLabel("r"));
    appendToRow(*row, std::move(wide));
    return placedFigure(std::move(row));
}

// The 700-1680-1820 prism's net with both triangles at the longest side,
// then with both at side 2 and the altitude from vertex 1.
std::unique_ptr<MPrintable> buildNets()
{
    // The base is a right triangle: 700² + 1680² = 490000 + 2822400 = 3312400 = 1820², with the
    // right angle opposite the longest side.
    const MTriangularPrismEx prism(700, 1680, 1820, 1400, CString());
    auto row = std::make_unique<MShape>();
    // Both enumerators are cast to int so that the braced list has a single element type and
    // `mode` can be passed on as a plain number.
    for (int mode : {int(MTriangularPrismEx::NetAtLongestSide), int(MTriangularPrismEx::NetAtSide2)}) {
        std::unique_ptr<MShape> net =
            prism.makeNet(plainFigureLabel("Side 1"), plainFigureLabel("Side 2"), plainFigureLabel("Side 3"),
                          plainFigureLabel("Height"), plainFigureLabel("Base"), mode);
        // A mode that yields no net is left out, and the row then holds only the other one.
        if (net)
            appendToRow(*row, std::move(net));
    }
    return placedFigure(std::move(row));
}

// Each topic adds its rows here.
const FigureExample kFigureExamples[] = {
    {"quadrilaterals", "a rectangle, square, parallelogram, rhombus, trapezoid and kite in a row", buildQuadrilaterals},
    {"annotated-polygon", "a triangle, an arrowhead and a rectangle with letters, lengths, angle marks and measures",
     buildAnnotatedPolygons},
    {"vertex-listing", "the vertices (1.4, 2.5), (-1.5, 0), (4, -3.49) listed as A'(1, 3), ... in text", buildVertexListing},
    {"table", "a bordered table of values in a line of text, shaded header, one answer cell", buildBorderedTable},
    {"3d-point", "3-D axes with a point and its guides, component arrows (red), and its box", buildPoint3D},
    {"prism", "a pentagonal prism from above, a box from the side, a triangular prism; hidden edges dashed", buildPrisms},
    {"cone", "a cone with its radius on a leader and its slant height; a wide cone with the radius label inside",
     buildCones},
    {"net", "the triangular prism's labelled net, triangles at the longest side, then at side 2 with the altitude",
     buildNets},
    {"piecewise", "a piecewise function of three pieces behind its brace in a line of text", buildPiecewiseFunction},
    {"piecewise-graph", "five pieces graphed: a jump, a point filled apart, a hole meeting an open end",
     buildPiecewiseGraph},
    {"vector-diagrams", "components, triangle, parallelogram and head-to-tail vector diagrams, then two rejected parallelograms",
     buildVectorDiagrams},
};

// The name must match exactly, including case. The result points into the static table, so it
// stays valid and is not the caller's to free; an unknown name gives null.
const FigureExample* findFigureExample(const QString& name)
{
    for (const FigureExample& example : kFigureExamples) {
        if (name == QLatin1String(example.name))
            return &example;
    }
    return nullptr;
}

// Built from the same table the lookup uses, so a new entry shows up in the plain listing and in
// the error messages without further changes.
QString figureNames()
{
    QString names;
    for (const FigureExample& example : kFigureExamples)
        names += QStringLiteral("  %1  %2\n").arg(QLatin1String(example.name), QLatin1String(example.summary));
    return names;
}

} // namespace

// Call this after the last figure has been appended, as it shifts the whole element by its top
// left corner, while rows are assembled on bottom left corners. Ownership passes through to the
// caller as an MPrintable. Unlike the row builders, it has external linkage.
std::unique_ptr<MPrintable> placedFigure(std::unique_ptr<MGeometryElement> figure)
{
    figure->moveCornerToOrigin(MGeometryElement::TopLeft);
    return figure;
}

int runFigure(const QStringList& args)
{
    if (args.isEmpty()) {
        std::printf("%s", figureNames().toUtf8().constData());
        return ProbeOk;
    }
    if (args.size() != 2)
        return probeBadArgument(QStringLiteral("figure takes NAME OUT.png; the names:\n") + figureNames());
    const FigureExample* example = findFigureExample(args.first());
    // The list of names is appended after arg() has run, so a percent sign in a summary could not
    // be taken for a placeholder.
    if (!example)
        return probeBadArgument(QStringLiteral("no figure named '%1'; the names:\n").arg(args.first()) + figureNames());

    std::unique_ptr<MPrintable> item = example->build();
    QImage image;
    if (!renderForProbe(*item, kFigureZoomPercent, image, "figure"))
        return ProbeFailed;
    if (!saveOnWhite(image, args.at(1)))
        return ProbeFailed;
    // Printed only once the PNG is saved, so a size on standard output means that the file was
    // written.
    std::printf("%s %dx%d\n", example->name, image.width(), image.height());
    return ProbeOk;
}
