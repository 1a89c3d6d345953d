/*
 * Builds a triangular prism from three side lengths and a length, and lays out its flat net. The
 * constructor draws a random turn and tilt for the solid and keeps the four numbers, which
 * serialize stores and makeNet later reads. makeNet works on an upright strip of three rectangles,
 * folds a triangle onto each long edge, adds labels and an optional altitude, and finally turns
 * everything level. An unlabelled twin can be built alongside, so the order of copying and
 * labelling matters.
 */
#include "geometry/MTriangularPrismEx.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/StoredNumbers.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLineSegment.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MTriangle.h"

#include <array>

IMPLEMENT_RUNTIME_CLASS(MTriangularPrismEx, MPrism, 1)

namespace {

// The prism is seen from above, from somewhere in this range (degrees).
constexpr int kTiltMin = 45;
constexpr int kTiltMax = 75;

constexpr int kNetLabelMode = PlaceCentre;
constexpr double kAltitudeLabelAt = 0.65;
constexpr double kRightAngleMarkSize = 0.7;
// The altitude is a construction line: dashed, red like its mark.
constexpr int kAltitudePenStyle = 1;
constexpr int kAltitudeColour = 0x0000FF;

constexpr const char* kNetDescription =
    "A flattened net: three rectangles side by side, with a triangle attached above and a triangle attached below.";

// A missing side or an empty label is skipped, so makeNet can pass its labels on without testing
// them.
void placeNetLabel(MLineSegment* side, const MLabel& label, bool leftSide, double t)
{
    if (side && label.hasContent())
        side->addSideLabel(label, leftSide, t, 0.0, kNetLabelMode, CString(), false);
}

} // namespace

MTriangularPrismEx::MTriangularPrismEx(double a, double b, double c, double length, const CString& name)
    : MPrismEx(name)
{
    m_sideA = a;
    m_sideB = b;
    m_sideC = c;
    m_length = length;

    // The order c, a, b gives sides 1, 2 and 3 the lengths a, b and c, with c as the base. makeNet
    // uses the same order, so side numbers agree throughout.
    MTriangle base(MTriangle::ThreeSides{}, c, a, b, CString());
    // Vertex 1's bisector points straight up, give or take a third of its
    // angle, so that the solid varies but never stands on a corner.
    const double alpha = base.interiorAngle(1);
    const int k = roundToInt(alpha / 3.0);
    const int d = randomIntInRange(-k, k, false);
    // The bisector starts at alpha / 2 above the x axis, so turning by 90 - alpha / 2 makes it
    // upright. For an equilateral base alpha is 60, d lies between -20 and 20, and the turn
    // between 40 and 80 degrees.
    base.rotate(MPoint(0.0, 0.0), roundToInt(d + 90.0 - alpha / 2.0));
    const int tilt = randomIntInRange(kTiltMin, kTiltMax, false);
    buildFromBase(base, length, tilt, 0.0, CString());
}

void MTriangularPrismEx::serialize(CArchive& ar)
{
    MPrism::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeDouble(m_sideA);
        ar.writeDouble(m_sideB);
        ar.writeDouble(m_sideC);
        ar.writeDouble(m_length);
        return;
    }
    // The numbers are read in the order they were written. They have to be restored for makeNet to
    // work on a loaded prism.
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    m_sideA = readBoundedDouble(ar);
    m_sideB = readBoundedDouble(ar);
    m_sideC = readBoundedDouble(ar);
    m_length = readBoundedDouble(ar);
}

// Returns a new shape owned by the caller, or null for an unknown mode, in which case
// *unlabelledCopy is left untouched. The modes without a case of their own pick sides at random,
// so repeated calls can give different nets.
std::unique_ptr<MShape> MTriangularPrismEx::makeNet(MLabel side1Label, MLabel side2Label, MLabel side3Label,
                                                    MLabel lengthLabel, MLabel altitudeLabel, int mode,
                                                    std::unique_ptr<MShape>* unlabelledCopy) const
{
    if (mode < NetAtLongestSide || mode > NetAtSide2)
        return nullptr;
    const double a = m_sideA;
    const double b = m_sideB;
    const double c = m_sideC;
    const double length = m_length;

    // The strip, bottom to top: the rectangles of sides 3, 2 and 1.
    auto net = std::make_unique<MShape>(CString());
    // The names run against the side numbers: r3 belongs to side 1 and r1 to side 3. With sides 3,
    // 4, 5 the strip fills y from 0 to 5 for r1, 5 to 9 for r2 and 9 to 12 for r3.
    MRectangle* r3 = net->addElement(std::make_unique<MRectangle>(0.0, length, c + b, c + b + a, CString()));
    MRectangle* r2 = net->addElement(std::make_unique<MRectangle>(0.0, length, c, c + b, CString()));
    MRectangle* r1 = net->addElement(std::make_unique<MRectangle>(0.0, length, 0.0, c, CString()));
    std::unique_ptr<MShape> copy;
    // Copied before any label is placed, so the twin starts with bare rectangles.
    if (unlabelledCopy)
        copy = std::make_unique<MShape>(*net);

    placeNetLabel(r3->side(2), side1Label, false, 0.5);
    placeNetLabel(r2->side(2), side2Label, false, 0.5);
    placeNetLabel(r1->side(2), side3Label, false, 0.5);
    placeNetLabel(r3->side(1), lengthLabel, true, 0.5);

    // The sides by which the lower triangle (m1) and the upper one (m2) hang on the strip. In the
    // random modes they are drawn separately and can differ.
    int m1 = 0;
    int m2 = 0;
    switch (mode) {
    case NetAtLongestSide: {
        const MTriangle triangle(MTriangle::ThreeSides{}, c, a, b, CString());
        m1 = m2 = triangle.longestSide();
        break;
    }
    case NetAtSide2:
        m1 = m2 = 2;
        break;
    default:
        m1 = randomIntInRange(1, 3, false);
        m2 = randomIntInRange(1, 3, false);
        break;
    }

    // Below the strip: side 3 lies on x = 0 along the rectangle of side 3;
    // folding about the vertices brings side 2, then side 1, there instead.
    auto lower = std::make_unique<MTriangle>(MTriangle::ThreeSides{}, c, a, b, CString());
    lower->rotate(MPoint(0.0, 0.0), 90.0);
    // The folds build on each other: the first lays side 2 on x = 0 just past side 3, which puts
    // vertex 2 where the second needs its pivot. With sides 3, 4, 5 the turns are about -143 and
    // -90 degrees, and side 1 ends up between y = 9 and y = 12.
    if (m1 < 3)
        lower->rotate(lower->vertex(3), lower->interiorAngle(3) - 180.0);
    if (m1 < 2)
        lower->rotate(lower->vertex(2), lower->interiorAngle(2) - 180.0);
    MTriangle* t1 = net->addElement(std::move(lower));

    // Above the strip: the mirror image across the strip's middle, whose
    // vertices are numbered one on from the lower triangle's.
    auto upper = std::make_unique<MTriangle>(MTriangle::ThreeSides{}, c, a, b, CString());
    upper->rotate(MPoint(0.0, 0.0), 90.0);
    upper->reflect(MSimpleLineSegment(MPoint(length / 2.0, 0.0), MPoint(length / 2.0, 1.0), CString()));
    // The mirror image folds the other way, hence the opposite sign, and its pivots are vertices 2
    // and 1 where the lower triangle uses 3 and 2.
    if (m2 < 3)
        upper->rotate(upper->vertex(2), 180.0 - upper->interiorAngle(2));
    if (m2 < 2)
        upper->rotate(upper->vertex(1), 180.0 - upper->interiorAngle(1));
    MTriangle* t2 = net->addElement(std::move(upper));
    // The triangles are copied once folded but before they get labels or the altitude, so the twin
    // matches the net's outline and stays bare.
    if (copy) {
        copy->addTriangleCopy(*t1);
        copy->addTriangleCopy(*t2);
    }

    // The attached side already carries its label on the rectangle.
    const std::array<const MLabel*, 3> sideLabels = {&side1Label, &side2Label, &side3Label};
    // Reflection renumbers vertices but not sides, so side i stands for the same prism side on
    // both triangles.
    for (int i = 1; i <= 3; ++i) {
        if (i != m1)
            placeNetLabel(t1->side(i), *sideLabels[size_t(i - 1)], true, 0.5);
        if (i != m2)
            placeNetLabel(t2->side(i), *sideLabels[size_t(i - 1)], true, 0.5);
    }

    if (altitudeLabel.hasContent()) {
        MPoint top;
        MPoint foot;
        MPoint secondArm;
        bool leftSide = false;
        if (mode == NetAtSide2) {
            top = t1->vertex(1);
            // The parameter is a place along the side rather than a point, so it still applies
            // after the folds have moved t1.
            foot = t1->side(2)->pointAt(m_base.altitudeFootParameter(1));
            // The right-angle mark opens towards vertex 2 if that vertex is no farther from the
            // foot than the altitude is long, and otherwise towards vertex 3.
            const bool nearVertex2 = foot.distanceTo(t1->vertex(2)) <= top.distanceTo(foot);
            secondArm = nearVertex2 ? t1->vertex(2) : t1->vertex(3);
            leftSide = !nearVertex2;
        } else {
            top = t1->vertex(2);
            foot = t1->side(3)->pointAt(m_base.altitudeFootParameter(2));
            const bool vertex1Farther = foot.distanceTo(t1->vertex(1)) < foot.distanceTo(t1->vertex(3));
            secondArm = vertex1Farther ? t1->vertex(1) : t1->vertex(3);
            leftSide = vertex1Farther;
        }
        auto altitude = std::make_unique<MLineSegment>(top, foot, CString());
        altitude->style().setPenStyle(kAltitudePenStyle);
        altitude->style().setColor(kAltitudeColour, 255);
        altitude->applyStyleToAll();
        // Marked after the dashes are applied: a right-angle mark that short
        // reads only when drawn solid.
        altitude->addRightAngleMark(top, foot, secondArm, kRightAngleMarkSize, kAltitudeColour, CString());
        // t1 takes ownership, so the altitude turns with the net below; the returned pointer is
        // used to label it in place.
        MLineSegment* placed = t1->addElement(std::move(altitude));
        placeNetLabel(placed, altitudeLabel, leftSide, kAltitudeLabelAt);
    }

    // Upright strip to a level one, the lower triangle below it.
    net->rotate(MPoint(0.0, 0.0), 90.0);
    if (copy)
        copy->rotate(MPoint(0.0, 0.0), 90.0);

    CString description(kNetDescription);
    CString measurements;
    // Labels without text are left out, so no stray commas appear: texts 3, 4 and 10 give "3, 4,
    // 10". The description is set on the net only, not on the twin.
    for (const MLabel* label : {&side1Label, &side2Label, &side3Label, &lengthLabel, &altitudeLabel}) {
        const CString text = label->altText(true);
        if (text.isEmpty())
            continue;
        if (!measurements.isEmpty())
            measurements += ", ";
        measurements += text;
    }
    if (!measurements.isEmpty())
        description += "  Labeled measurements: " + measurements + ".";
    net->setDescription(description);

    // Replaces whatever shape the caller's pointer held before.
    if (unlabelledCopy)
        *unlabelledCopy = std::move(copy);
    return net;
}
