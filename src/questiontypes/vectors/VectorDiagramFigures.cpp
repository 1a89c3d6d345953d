/*
 * Lays out vector diagrams as shapes with labelled arrows. Each figure function scales its
 * vectors, computes the tips, adds the arrows, names them on sides chosen from the direction
 * angles, and then has the result described in words. The description reads both the shape's
 * elements and the figure's own arrow list, so it relies on addArrow filling the two in step and
 * on the names being attached before it runs. Figures that test for crowded labels do so after
 * naming too.
 */
#include "questiontypes/vectors/VectorDiagramFigures.h"

#include "core/AngleUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <QString>

namespace vectordiagramfigures {

namespace {

// Labels at 8 points (sizes in twentieths of a point).
constexpr int kLabelFontSize = 160;
constexpr double kArrowSize = 1.0;
constexpr double kLabelAt = 0.5;
constexpr int kDashedPen = 1;

enum class Head { None, Plain, Extended };

// Only the vectors passed in limit the scale. For (3, 4) alone the length is 5 and the scale 320,
// giving a tip at (960, 1280). When all lengths are zero the result is 1, which avoids a division
// by zero.
double scaleFor(std::initializer_list<MVector> vectors)
{
    double longest = 0.0;
    for (const MVector& v : vectors)
        longest = std::max(longest, v.length());
    return longest > 0.0 ? kLongestArrow / longest : 1.0;
}

MPoint scaled(const MPoint& from, const MVector& v, double s)
{
    return MPoint(from.x + s * v.x, from.y + s * v.y);
}

// Adds the arrow to the shape and its ends to figure.arrows, and returns the element so the caller
// can name it.
MLineSegment* addArrow(Figure& figure, const MPoint& from, const MPoint& to, Head head, bool startDot, bool dashed)
{
    auto* arrow = figure.shape->addElement(new MLineSegment(from, to, CString()));
    if (dashed) {
        if (MSimpleLineSegment* line = arrow->segment())
            line->style().setPenStyle(kDashedPen);
    }
    if (head != Head::None)
        arrow->addEndArrow(kArrowSize, head == Head::Extended);
    if (startDot)
        arrow->addStartPoint(0);
    // Stores the ends as requested. This must happen once for each segment added, because describe
    // pairs the two lists by position.
    figure.arrows.push_back({from, to, dashed});
    return arrow;
}

// The name centred beside the arrow's midpoint, on the left of its
// direction when `left` is set.
void addName(MLineSegment& arrow, const MExpression& name, bool left)
{
    MMathList content{MMathObject(name)};
    content.setFontSize(kLabelFontSize);
    const MLabel label(content, MPoint(0.0, 0.0), MLabel::AlignCentred, CString());
    arrow.addSideLabel(label, left, kLabelAt, 0.0, PlaceCentre, CString(), false);
}

CString pointText(const MPoint& p)
{
    // lround rounds to the nearest whole number, so the text shows integers although the layout
    // keeps fractions.
    return CString::fromQString(QStringLiteral("(%1, %2)").arg(std::lround(p.x)).arg(std::lround(p.y)));
}

// The figure in words, for a reader that cannot see it: each arrow by its
// label and its ends in twips from the first vector's tail, the dashed
// ones said so, in the order they were drawn.
void describe(Figure& figure, const char* what)
{
    MShape& shape = *figure.shape;
    CString text(what);
    const char* separator = ": ";
    int index = 0;
    for (int i = 0; i < shape.elementCount(); ++i) {
        // Other kinds of element are skipped without advancing index, so the k-th line segment
        // still meets the k-th stored arrow.
        const auto* arrow = dynamic_cast<const MLineSegment*>(shape.elementAt(i));
        if (!arrow || index >= int(figure.arrows.size()))
            continue;
        const Arrow& laid = figure.arrows[size_t(index++)];
        const QList<MLabel*> labels = arrow->labelList();
        // An arrow without a label, such as the dashed edges of the parallelogram, is called
        // "side".
        const CString name = labels.isEmpty() ? CString("side") : labels.front()->content().typedText();
        text = text + CString(separator) + name + CString(" from ") + pointText(laid.from) + CString(" to ")
             + pointText(laid.to);
        if (laid.dashed)
            text = text + CString(" dashed");
        // The first arrow follows the title after a colon, later ones follow a semicolon, as in
        // "side from (960, 1280) to (1500, 900) dashed; side from ...".
        separator = "; ";
    }
    shape.setDescription(text);
}

bool labelsCrowded(const MShape& shape)
{
    return shape.labelsCollide(0, false);
}

} // namespace

int quarter(double degrees)
{
    return quadrantOfAngle(degrees);
}

// Angles run from 0 to 360, so a clockwise half turn from the upper half passes through 0 and
// needs two ranges: for alpha 30, beta 300 counts because it exceeds 210. From the lower half it
// is one range: for alpha 300, beta 200 lies between 120 and 300.
bool clockwise(double alpha, double beta)
{
    if (quarter(alpha) <= 2)
        return beta < alpha || beta > alpha + 180.0;
    return alpha - 180.0 <= beta && beta <= alpha;
}

Figure componentsFigure(const Input& in, MExpression& name2, MExpression& name3)
{
    Figure figure;
    figure.shape = std::make_unique<MShape>(CString());
    const int q = quarter(in.angle1);
    const double s = scaleFor({in.vector1});
    const MPoint origin;
    const MPoint tip = scaled(origin, in.vector1, s);
    // The component drawn from the origin is the horizontal one when the
    // vector points right, the vertical one when it points left, so that
    // the triangle's legs never cross the vector's own label side.
    const bool horizontalFirst = q == 1 || q == 4;
    // A tip at (960, 1280) puts the corner at (960, 0), so the second name is y and the third x. A
    // tip at (-960, 1280) puts it at (0, 1280) and the names change places.
    const MPoint corner = horizontalFirst ? MPoint(tip.x, 0.0) : MPoint(0.0, tip.y);
    name2 = MExpression::vectorVariable(CString(horizontalFirst ? "y" : "x"));
    name3 = MExpression::vectorVariable(CString(horizontalFirst ? "x" : "y"));

    MLineSegment* vector = addArrow(figure, origin, tip, Head::Plain, true, false);
    MLineSegment* toTip = addArrow(figure, corner, tip, Head::Plain, false, true);
    MLineSegment* fromOrigin = addArrow(figure, origin, corner, Head::Plain, false, true);
    // The side flips for the lower quarters so that all three names stay outside the triangle. For
    // a tip at (960, 1280) the vector's name goes to its left, and the components' names go below
    // the base and right of the upright leg.
    const bool lower = q == 3 || q == 4;
    addName(*vector, in.name1, !lower);
    addName(*toTip, name2, lower);
    addName(*fromOrigin, name3, lower);
    describe(figure, "A vector with its horizontal and vertical components");
    figure.keyPoints = {tip};
    return figure;
}

Figure triangleFigure(const Input& in)
{
    Figure figure;
    figure.shape = std::make_unique<MShape>(CString());
    // The sum takes no part in the scale, so it can be longer than kLongestArrow: two equal
    // vectors in one direction give a sum of 3200.
    const double s = scaleFor({in.vector2, in.vector1});
    const MPoint origin;
    const MPoint p1 = scaled(origin, in.vector1, s);
    // Starting from p1 chains the vectors, so p2 is also the tip of the sum and in.resultant is
    // not needed here.
    const MPoint p2 = scaled(p1, in.vector2, s);
    MLineSegment* first = addArrow(figure, origin, p1, Head::Extended, true, false);
    MLineSegment* second = addArrow(figure, p1, p2, Head::Extended, false, false);
    MLineSegment* sum = addArrow(figure, origin, p2, Head::Plain, false, false);
    // A second vector turning clockwise bends the path to the right: the
    // given names go on its left, the sum's on the right of the closing side.
    const bool side = clockwise(in.angle1, in.angle2);
    addName(*first, in.name1, side);
    addName(*second, in.name2, side);
    addName(*sum, in.name1 + in.name2, !side);
    describe(figure, "Two vectors added by the triangle method");
    figure.keyPoints = {p1, p2};
    return figure;
}

Figure parallelogramFigure(const Input& in)
{
    Figure figure;
    figure.rejected = std::fabs(in.angle1 - in.angle2) < kMinParallelogramDegrees;
    figure.shape = std::make_unique<MShape>(CString());
    MShape& shape = *figure.shape;
    // The resultant does not take part: a diagonal longer than both sides
    // is drawn longer.
    const double s = scaleFor({in.vector2, in.vector1});
    const MPoint origin;
    const MPoint p1 = scaled(origin, in.vector1, s);
    const MPoint p2 = scaled(origin, in.vector2, s);
    // The diagonal's tip comes from in.resultant, so the caller has to supply the sum of the two
    // vectors; otherwise the dashed edges do not complete a parallelogram.
    const MPoint r = scaled(origin, in.resultant, s);
    MLineSegment* first = addArrow(figure, origin, p1, Head::Plain, true, false);
    MLineSegment* second = addArrow(figure, origin, p2, Head::Plain, false, false);
    MLineSegment* sum = addArrow(figure, origin, r, Head::Plain, false, false);
    addArrow(figure, p1, r, Head::None, false, true);
    addArrow(figure, p2, r, Head::None, false, true);
    // Each given name on the side away from the other vector.
    const bool counterClockwise = quarter(in.angle1) <= 2
        ? in.angle1 < in.angle2 && in.angle2 < in.angle1 + 180.0
        : in.angle2 > in.angle1 || in.angle2 < in.angle1 - 180.0;
    addName(*first, in.name1, !counterClockwise);
    addName(*second, in.name2, counterClockwise);
    addName(*sum, in.name1 + in.name2, true);
    // Only ever sets the flag, so a rejection already made for the angles is kept.
    if (labelsCrowded(shape))
        figure.rejected = true;
    describe(figure, "Two vectors added by the parallelogram method");
    figure.keyPoints = {p1, p2};
    return figure;
}

Figure threeVectorFigure(const Input& in)
{
    Figure figure;
    figure.shape = std::make_unique<MShape>(CString());
    MShape& shape = *figure.shape;
    // Here the resultant does count towards the scale, which keeps the closing arrow within
    // kLongestArrow as well. Its tip is still p3, reached by chaining the three vectors.
    const double s = scaleFor({in.vector2, in.vector1, in.vector3, in.resultant});
    const MPoint origin;
    const MPoint p1 = scaled(origin, in.vector1, s);
    const MPoint p2 = scaled(p1, in.vector2, s);
    const MPoint p3 = scaled(p2, in.vector3, s);
    MLineSegment* first = addArrow(figure, origin, p1, Head::Extended, true, false);
    MLineSegment* second = addArrow(figure, p1, p2, Head::Extended, false, false);
    MLineSegment* third = addArrow(figure, p2, p3, Head::Extended, false, false);
    MLineSegment* sum = addArrow(figure, origin, p3, Head::Extended, false, false);
    // One flag serves the three given names, and the sum's name takes the opposite side. With
    // angles 45, 100 and 150, the third lies between 100 and 280, so side is false: the given
    // names go on the right and the sum's on the left.
    bool side = false;
    if (quarter(in.angle1) <= 2)
        side = !(in.angle2 < in.angle3 && in.angle3 < in.angle2 + 180.0);
    else
        side = in.angle1 - 180.0 <= in.angle2 && in.angle2 <= in.angle1;
    addName(*first, in.name1, side);
    addName(*second, in.name2, side);
    addName(*third, in.name3, side);
    addName(*sum, in.name1 + in.name2 + in.name3, !side);
    // A plain assignment is enough, since nothing earlier in this function rejects the figure.
    figure.rejected = labelsCrowded(shape);
    describe(figure, "Three vectors added head to tail");
    figure.keyPoints = {p1, p2, p3};
    return figure;
}

} // namespace vectordiagramfigures
