/*
 * Keeps a space vector as three symbolic components in the base part's matrix, with a head and
 * tail that the arithmetic never reads. Sums, differences and scaled vectors start from a fresh
 * object and fill its matrix, while unitVector starts from a copy and so keeps head and tail.
 */
#include "math/display/MExpVector3D.h"

#include "core/CArchive.h"
#include "math/expression/MExpression.h"

IMPLEMENT_RUNTIME_CLASS(MExpVector3D, CObject, MExpVectorBase::kSchema)

MExpVector3D::MExpVector3D() : MExpVectorBase(kDimension) {}

MExpVector3D::MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z)
    : MExpVectorBase(kDimension)
{
    components().setColumn3(1, x, y, z);
}

MExpVector3D::MExpVector3D(const MExpression& k, const MExpVector3D& v)
    : MExpVectorBase(kDimension)
{
    components() = MMatrix::scaled(k, v.components());
}

MExpVector3D::MExpVector3D(const MExpVector3D& other)
    : MExpVectorBase(other), m_head(other.m_head), m_tail(other.m_tail)
{
}

// Members go in reverse order of declaration: the tail, the head, then the
// base part with its components.
MExpVector3D::~MExpVector3D() = default;

MExpVector3D& MExpVector3D::assign(const MExpVector3D& other)
{
    MExpVectorBase::assign(other);
    m_head = other.m_head;
    m_tail = other.m_tail;
    return *this;
}

MExpVector3D MExpVector3D::plus(const MExpVector3D& other) const
{
    MExpVector3D sum;
    components().add(other.components(), sum.components());
    return sum;
}

MExpVector3D MExpVector3D::minus(const MExpVector3D& other) const
{
    MExpVector3D difference;
    components().subtract(other.components(), difference.components());
    return difference;
}

MExpVector3D MExpVector3D::unitVector() const
{
    // The divisor is fixed before any component changes, so all three are divided by the same
    // length: (2, 3, 6) has length 7 and gives (2/7, 3/7, 6/7).
    MExpression length = magnitude();
    length.simplify(MExpression::CommandSimplify);
    MExpVector3D unit(*this);
    for (int i = 1; i <= kDimension; ++i) {
        MExpression* c = unit.component(i);
        *c = *c / length;
        c->simplify(MExpression::CommandSimplify);
    }
    return unit;
}

void MExpVector3D::serialize(CArchive& ar)
{
    serializeVector(ar);
    // The archive holds no head or tail, so a reused object must not keep its earlier ones after
    // loading.
    if (ar.isLoading()) {
        m_head = MOrderedNTuple();
        m_tail = MOrderedNTuple();
    }
}
