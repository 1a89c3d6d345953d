/*
 * Builds one row of captioned vector figures. Vectors are packed into an input record, a figure
 * builder turns that into a shape with a verdict on its layout, and the shape is captioned and
 * moved into the row. The row's extent decides where the next figure goes, so the order of the
 * calls is the order from left to right.
 */
#include "FigureExamples.h"

#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "math/values/MPoint.h"
#include "questiontypes/vectors/VectorDiagramFigures.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kVectorDiagramGap = 500;
constexpr double kVectorDiagramCaptionGap = 300;

MVector vectorAt(double length, double degrees)
{
    const double r = degrees * M_PI / 180.0;
    return MVector(length * std::cos(r), length * std::sin(r));
}

// Without c the third vector is zero and the resultant is a + b: (12, 5) and (-3, 8) give (9, 13).
vectordiagramfigures::Input diagramInput(const MVector& a, const MVector& b, const MVector& c = MVector(0, 0))
{
    vectordiagramfigures::Input in;
    in.vector1 = a;
    in.vector2 = b;
    in.vector3 = c;
    in.resultant = MVector(a.x + b.x + c.x, a.y + b.y + c.y);
    in.name1 = MExpression::vectorVariable(CString("a"));
    in.name2 = MExpression::vectorVariable(CString("b"));
    in.name3 = MExpression::vectorVariable(CString("c"));
    const auto angle = [](const MVector& v) {
        const double d = std::atan2(v.y, v.x) * 180.0 / M_PI;
        // atan2 yields -180 to 180 degrees; negative angles are wrapped, so (0, -1) gives 270, not
        // -90.
        return d < 0 ? d + 360.0 : d;
    };
    in.angle1 = angle(a);
    in.angle2 = angle(b);
    in.angle3 = angle(c);
    return in;
}

// The figure with a caption below it saying what it is and whether its
// layout is taken, right of what the row holds.
void appendDiagram(MShape& row, vectordiagramfigures::Figure figure, const char* caption)
{
    // The reference outlives the move into the row below, but figure.shape itself is empty after
    // it.
    MShape& shape = *figure.shape;
    int left = 0, right = 0, bottom = 0, top = 0;
    shape.getExtent(IntPoint(0, 0), left, right, bottom, top, true);
    const QString text = QString::fromUtf8(caption) + (figure.rejected ? QStringLiteral(": rejected") : QStringLiteral(": taken"));
    shape.addElement(new MLabel(CString::fromQString(text), MPoint((left + right) / 2.0, bottom - kVectorDiagramCaptionGap),
                                MLabel::AlignCentred, CString()));
    shape.moveCornerToOrigin(MGeometryElement::BottomLeft);
    int rowLeft = 0, rowRight = 0, rowBottom = 0, rowTop = 0;
    // An empty extent leaves the figure at the origin, with no gap before it.
    if (row.getExtent(IntPoint(0, 0), rowLeft, rowRight, rowBottom, rowTop, true))
        shape.moveBy(rowRight + kVectorDiagramGap, 0);
    row.addElement(std::move(figure.shape));
}

} // namespace

std::unique_ptr<MPrintable> buildVectorDiagrams()
{
    namespace figures = vectordiagramfigures;
    auto row = std::make_unique<MShape>();
    MExpression x, y;
    figures::Input components = diagramInput(vectorAt(30, 130), MVector(1, 0));
    // Going through cosine, sine and atan2 can miss 130 in the last digits, so the exact angle is
    // put back.
    components.angle1 = 130;
    appendDiagram(*row, figures::componentsFigure(components, x, y), "components, 130\u00B0");
    appendDiagram(*row, figures::triangleFigure(diagramInput(MVector(12, 5), MVector(-3, 8))), "triangle");
    appendDiagram(*row, figures::parallelogramFigure(diagramInput(MVector(12, 5), MVector(-3, 8))), "parallelogram");
    appendDiagram(*row, figures::threeVectorFigure(diagramInput(MVector(9, 2), MVector(3, 8), MVector(-7, 3))),
                  "head to tail");
    appendDiagram(*row, figures::parallelogramFigure(diagramInput(vectorAt(12, 10), vectorAt(9, 40))),
                  "parallelogram 10\u00B0 and 40\u00B0");
    // The sides are 20 and about 2.24 long, roughly nine to one.
    appendDiagram(*row, figures::parallelogramFigure(diagramInput(MVector(16, 12), MVector(-1, 2))),
                  "parallelogram, short b");
    return placedFigure(std::move(row));
}
