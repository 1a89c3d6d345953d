/*
 * Keeps a plane vector as symbolic components in the base part's matrix, beside a numeric head and
 * tail that only place its arrow. Arithmetic works on the matrix and leaves the result
 * unsimplified, while unitVector simplifies as it goes. directionAngle and makeArrowShape cross
 * from expressions to plain numbers through toVector, so they suit display rather than exact work.
 */
#include "math/display/MExpVector2D.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/NumericUtilities.h"
#include "core/ValueMathLists.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MVector.h"

#include <memory>
#include <optional>

namespace {

// The direction angle is shown to the nearest 1/100 degree, at 12 points.
constexpr int kDirectionAngleFraction = 100;
constexpr int kDirectionAnglePoints = 12;
constexpr bool kWithDegreeSign = true;

double numericValueOr0(const MExpression& e)
{
    // A symbolic component counts as 0 here, so the components (a, 3) with a unset put the head at
    // (0, 3).
    double value = 0.0;
    return e.evaluate(&value) ? value : 0.0;
}

} // namespace

// The base's schema number serves here too, because serialize writes nothing beyond the base part.
IMPLEMENT_RUNTIME_CLASS(MExpVector2D, CObject, MExpVectorBase::kSchema)

MExpVector2D::MExpVector2D() : MExpVectorBase(kDimension) {}

MExpVector2D::MExpVector2D(const MExpression& x, const MExpression& y)
    : MExpVectorBase(kDimension), m_head(numericValueOr0(x), numericValueOr0(y))
{
    components().setColumn2(1, x, y);
}

MExpVector2D::MExpVector2D(const MExpression& k, const MExpVector2D& v)
    : MExpVectorBase(kDimension)
{
    components() = MMatrix::scaled(k, v.components());
}

MExpVector2D::MExpVector2D(const MExpVector2D& other)
    : MExpVectorBase(other), m_head(other.m_head), m_tail(other.m_tail)
{
}

// Members go in reverse order of declaration: the tail, the head, then the
// base part with its components.
MExpVector2D::~MExpVector2D() = default;

MExpVector2D& MExpVector2D::assign(const MExpVector2D& other)
{
    MExpVectorBase::assign(other);
    m_head = other.m_head;
    m_tail = other.m_tail;
    return *this;
}

MExpVector2D MExpVector2D::plus(const MExpVector2D& other) const
{
    MExpVector2D sum;
    components().add(other.components(), sum.components());
    return sum;
}

MExpVector2D MExpVector2D::minus(const MExpVector2D& other) const
{
    MExpVector2D difference;
    components().subtract(other.components(), difference.components());
    return difference;
}

MExpVector2D MExpVector2D::times(const MExpression& k) const
{
    MExpVector2D product;
    product.components() = components().times(k);
    return product;
}

MExpVector2D& MExpVector2D::add(const MExpVector2D& other)
{
    // Head and tail are not touched here, so they still describe the arrow from before the
    // addition.
    addInPlace(other);
    return *this;
}

MExpVector2D MExpVector2D::unitVector() const
{
    // The length is taken from this vector and simplified once, before the loop, so overwriting
    // the first component of the copy cannot change the divisor of the second. For (3, 4) the
    // length is 5 and the result (3/5, 4/5).
    MExpression length = magnitude();
    length.simplify(MExpression::CommandSimplify);
    MExpVector2D unit(*this);
    for (int i = 1; i <= kDimension; ++i) {
        MExpression* c = unit.component(i);
        *c = *c / length;
        c->simplify(MExpression::CommandSimplify);
    }
    return unit;
}

MMathList MExpVector2D::directionAngle() const
{
    bool ok = false;
    const MVector numeric = toVector(ok);
    // Rounding comes before normalizing: 359.996 rounds to 360 and then wraps to 0, whereas the
    // reverse order would show 360.
    const double degrees = normalizeDegrees(roundToFraction(numeric.angle(), kDirectionAngleFraction));
    return numberToMathList(degrees, kWithDegreeSign, kDirectionAnglePoints);
}

void MExpVector2D::serialize(CArchive& ar)
{
    serializeVector(ar);
    // Loading may reuse an object that was already placed, so its old arrow position is dropped;
    // saving leaves both points alone.
    if (ar.isLoading()) {
        m_head = MPoint();
        m_tail = MPoint();
    }
}

MShape* MExpVector2D::makeArrowShape(double length, const MPoint& tail, const MPoint& head, double width) const
{
    constexpr double kUnitsPerLength = 1000.0;
    constexpr double kUnitsPerWidth = 10.0;
    constexpr double kArrowheadSize = 1.0;
    constexpr bool kKeepLineLength = false;
    constexpr int kArrowBlue = 0xFF0000;
    constexpr bool kKeepAlpha = true;

    const MPoint origin;
    MPoint end = head;
    // Two origin points mean that no position was given; otherwise the points are used as they are
    // and `length` is ignored. With components (3, 4) and length 2 the end is (0.6, 0.8) times
    // 2000, which is (1200, 1600).
    if (tail == origin && head == origin) {
        // A vector without numeric components points nowhere.
        bool numeric = false;
        end = origin + toVector(numeric).unitVector() * (length * kUnitsPerLength);
    }
    auto arrow = std::make_unique<MLineSegment>(tail, end, CString("Vector"));
    // The arrowhead is sized from the carried segment's width.
    const int lineWidth = int(width * kUnitsPerWidth);
    arrow->style().setWidth(lineWidth);
    if (MSimpleLineSegment* segment = arrow->segment())
        segment->style().setWidth(lineWidth);
    arrow->addEndArrow(kArrowheadSize, kKeepLineLength);
    // Colouring comes last so that the recursion also reaches the arrowhead added just above.
    arrow->setColorRecursively(kArrowBlue, std::nullopt, kKeepAlpha);
    return arrow.release();
}
