#include "geometry/MRoundSolids.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/StoredNumbers.h"
#include "geometry/MBezierFigure.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleEllipse.h"
#include "math/values/MVector.h"

#include <algorithm>
#include <limits>
#include <memory>

IMPLEMENT_RUNTIME_CLASS(MCone, MShape, 1)
IMPLEMENT_RUNTIME_CLASS(MCylinder, MShape, 1)
IMPLEMENT_RUNTIME_CLASS(MSphere, MShape, 1)

namespace {

// A cone given no view angle is seen from somewhere in this range (degrees).
constexpr int kRandomViewMin = 50;
constexpr int kRandomViewMax = 80;
// Quarters of the base ellipse searched for the right tangent point.
constexpr int kUpperRightQuarter = 1;
constexpr int kLowerRightQuarter = 4;

// Labels sit centred on the point they are given.
constexpr int kConeLabelMode = PlaceCentre;
constexpr double kSlantLabelAt = 0.4;
// Room kept between the radius label's box and the radius line, and the
// box's height allowance for the line's own marks.
constexpr double kRadiusLabelGap = 25.0;
constexpr double kRadiusLabelRise = 145.0;
// The leader curve: it leaves the radius this far below its middle, and
// its size follows the base's height, never below this half-height.
constexpr double kLeaderGap = 25.0;
constexpr double kLeaderMinHalfHeight = 180.0;
constexpr double kLeaderScale = 0.004;
constexpr double kLeaderArrowSize = 0.75;
constexpr double kLeaderLabelOffset = 30.0;

void readConeSchema(CArchive& ar, int32_t schema)
{
    if (ar.readInt() > schema)
        throwFutureVersion();
}

void serializeDoubles(CArchive& ar, double* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (ar.isStoring())
            ar.writeDouble(values[i]);
        else
            values[i] = readBoundedDouble(ar);
    }
}

} // namespace

// --- Cone ---------------------------------------------------------------------------------

MCone::MCone(const CString& name) : MShape(name) {}

MCone::MCone(double h, double r, double viewAngle, const CString& name) : MShape(name)
{
    m_height = h;
    m_radius = r;
    m_viewAngle = nearlyEqual(viewAngle, 0.0) ? randomIntInRange(kRandomViewMin, kRandomViewMax, false) : viewAngle;

    auto base = std::make_unique<MSimpleEllipse>(MPoint(0.0, 0.0), 2.0 * r, 2.0 * r, this->name() + " Base");
    base->projectFrom3D(0.0, m_viewAngle, 0.0);
    const MPoint apex = project3DCoordinates(0.0, 0.0, h, 0.0, m_viewAngle, 0.0);

    // The slant sides touch the ellipse where its tangent runs through the
    // apex: on the upper right quarter when the apex stands high, else on
    // the lower one, whichever search came closer.
    MPoint upper = base->point(6);
    double upperError = std::numeric_limits<double>::infinity();
    MPoint tangent = upper;
    if (base->tangentPointFrom(kUpperRightQuarter, apex, &upper, &upperError)) {
        tangent = upper;
    } else {
        MPoint lower = upper;
        double lowerError = std::numeric_limits<double>::infinity();
        base->tangentPointFrom(kLowerRightQuarter, apex, &lower, &lowerError);
        tangent = lowerError < upperError ? lower : upper;
    }

    addElement(std::move(base));
    addElement(std::make_unique<MLineSegment>(MPoint(-tangent.x, tangent.y), apex, this->name() + " Left Side"));
    addElement(std::make_unique<MLineSegment>(apex, tangent, this->name() + " Right Side"));
}

MCone::MCone(const MCone& other) : MShape(other)
{
    m_height = other.m_height;
    m_radius = other.m_radius;
    m_viewAngle = other.m_viewAngle;
}

MCone& MCone::operator=(const MCone& other)
{
    if (&other != this) {
        copyFrom(other);
        m_height = other.m_height;
        m_radius = other.m_radius;
        m_viewAngle = other.m_viewAngle;
    }
    return *this;
}

void MCone::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else
        readConeSchema(ar, kSchema);
    double values[3] = {m_height, m_radius, m_viewAngle};
    serializeDoubles(ar, values, 3);
    m_height = values[0];
    m_radius = values[1];
    m_viewAngle = values[2];
}

MSimpleEllipse* MCone::base() const
{
    return dynamic_cast<MSimpleEllipse*>(elementAt(0));
}

MLineSegment* MCone::addRadius(const CString& name)
{
    const MSimpleEllipse* ellipse = base();
    if (!ellipse)
        return nullptr;
    auto radius = std::make_unique<MLineSegment>(ellipse->centre(), ellipse->point(6),
                                                 name.isEmpty() ? this->name() + " Radius" : name);
    radius->style().setPenStyle(kRadiusPenStyle);
    radius->style().setColor(kRadiusColour, 255);
    radius->applyStyleToAll();
    return addElement(std::move(radius));
}

void MCone::labelSlantHeight(const MLabel& templateLabel)
{
    if (auto* left = dynamic_cast<MLineSegment*>(elementAt(1)))
        left->addSideLabel(templateLabel, true, kSlantLabelAt, 0.0, kConeLabelMode, CString(), false);
}

void MCone::labelRadius(const MLabel& templateLabel)
{
    const MSimpleEllipse* ellipse = base();
    MLineSegment* radius = addRadius(CString());
    if (!ellipse || !radius)
        return;
    const IntPoint size = templateLabel.extentSize();
    const double a = ellipse->axisHeight();
    const double b = ellipse->axisWidth();
    const double p = size.x / 2.0 + radius->length() / 2.0 + kRadiusLabelGap;
    const double q = size.y / 2.0 + kRadiusLabelRise;
    // The corner of the label's box beside the radius must lie inside the
    // base ellipse; a flat or empty base holds no label.
    const bool fits = a > 0.0 && b > 0.0 && (q * q) / (a * a / 4.0) + (p * p) / (b * b / 4.0) < 1.0;
    if (fits) {
        radius->addSideLabel(templateLabel, false, 0.5, 0.0, kConeLabelMode, CString(), false);
        return;
    }

    const MPoint p0 = radius->midpoint() + radius->direction().rotated(-90.0) * kLeaderGap;
    const double s = std::max(kLeaderMinHalfHeight, a / 2.0) * kLeaderScale;
    const MPoint p1 = p0 + MVector(0.0, -200.0) * s;
    const MPoint p2 = p1 + MVector(50.0, -100.0) * s;
    const MPoint p3 = p2 + MVector(100.0, 0.0) * s;
    auto leader = std::make_unique<MBezierFigure>(CString());
    leader->addCurve(p0, p1, p2, p3);
    leader->addStartArrow(kLeaderArrowSize);
    leader->addLabelAtEnd(templateLabel, kLeaderLabelOffset, kConeLabelMode, CString());
    addElement(std::move(leader));
}

// --- Cylinder and sphere ---------------------------------------------------------------------

MCylinder::MCylinder(const MCylinder& other) : MShape(other)
{
    std::copy(std::begin(other.m_values), std::end(other.m_values), std::begin(m_values));
}

MCylinder& MCylinder::operator=(const MCylinder& other)
{
    if (&other != this) {
        copyFrom(other);
        std::copy(std::begin(other.m_values), std::end(other.m_values), std::begin(m_values));
    }
    return *this;
}

void MCylinder::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else
        readConeSchema(ar, kSchema);
    serializeDoubles(ar, m_values, 3);
}

MSphere::MSphere(const MSphere& other) : MShape(other)
{
    std::copy(std::begin(other.m_values), std::end(other.m_values), std::begin(m_values));
}

MSphere& MSphere::operator=(const MSphere& other)
{
    if (&other != this) {
        copyFrom(other);
        std::copy(std::begin(other.m_values), std::end(other.m_values), std::begin(m_values));
    }
    return *this;
}

void MSphere::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else
        readConeSchema(ar, kSchema);
    serializeDoubles(ar, m_values, 2);
}
