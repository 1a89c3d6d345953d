#pragma once

#include "math/display/MExpVectorBase.h"
#include "math/display/MOrderedNTuple.h"

// A vector value in space, the payload of expression nodes of kind 44. Head
// and tail are carried along by copies and assignment only; they are not
// saved.
class MExpVector3D : public MExpVectorBase
{
    DECLARE_RUNTIME_CLASS(MExpVector3D)

public:
    static constexpr int kDimension = 3;

    // Zero components, empty head and tail.
    MExpVector3D();
    // Copies of the components.
    MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z);
    // k times v's components; empty head and tail.
    MExpVector3D(const MExpression& k, const MExpVector3D& v);
    // Base part, then head, then tail.
    MExpVector3D(const MExpVector3D& other);
    ~MExpVector3D() override;

    MExpVector3D& assign(const MExpVector3D& other);
    MExpVector3D& operator=(const MExpVector3D& other) { return assign(other); }

    const MOrderedNTuple& head() const { return m_head; }
    const MOrderedNTuple& tail() const { return m_tail; }
    void setHead(const MOrderedNTuple& head) { m_head = head; }
    void setTail(const MOrderedNTuple& tail) { m_tail = tail; }

    // Componentwise, unsimplified; empty head and tail.
    MExpVector3D plus(const MExpVector3D& other) const;
    MExpVector3D minus(const MExpVector3D& other) const;
    // A copy (head and tail included) divided by the magnitude, each
    // component simplified with 600.
    MExpVector3D unitVector() const;

    void serialize(CArchive& ar) override;

private:
    MOrderedNTuple m_head;
    MOrderedNTuple m_tail;
};
