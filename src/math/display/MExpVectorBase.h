#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/display/MMatrix.h"
#include "math/values/MExtent.h"
#include "math/values/MPrintable.h"

#include <cstdint>

class CArchive;
class MDrawContext;
class MExpression;
class MExpVector3D;
class MVector;
class QFont;

// A vector given by its components, <3, -4> or <1, 2, 5>: the common part of
// the two- and three-dimensional vector values that expression nodes of
// kinds 43 and 44 carry. The components are the entries of an n x 1 matrix,
// component i at row i.
//
// The base registers no class record; MExpVector2D and MExpVector3D do, and
// both save through the one record written here.
class MExpVectorBase : public CObject, public MPrintable
{
public:
    // The schema of the vector records (both classes).
    static constexpr int32_t kSchema = 1;

    // n default components (zero terms).
    explicit MExpVectorBase(int dimension);
    MExpVectorBase(const MExpVectorBase& other);
    ~MExpVectorBase() override;

    // Copies the dimension and the components; what the derived classes add
    // (head and tail) is left alone.
    MExpVectorBase& assign(const MExpVectorBase& other);

    int dimension() const { return m_dimension; }
    const MMatrix& components() const { return m_components; }
    MMatrix& components() { return m_components; }
    // Component i, 1-based; null outside 1 to dimension.
    const MExpression* component(int index) const;
    MExpression* component(int index);

    // --- Arithmetic ------------------------------------------------------------------------

    // Every component multiplied by k in place (unsimplified).
    void scale(const MExpression& k);
    MExpVectorBase& scaleBy(const MExpression& k);
    // The components become this + other, unsimplified; false, nothing
    // changed, when the dimensions differ.
    bool addInPlace(const MExpVectorBase& other);
    // root(2, c1^2 + c2^2 (+ c3^2)) from copies, unsimplified.
    MExpression magnitude() const;
    // The numeric values of the first two components; ok false and (0, 0)
    // unless both have one.
    MVector toVector(bool& ok) const;
    // c1 i + c2 j (+ c3 k) with the unit vector variables; constant factors
    // 1 are dropped and constant-zero terms left out (all zero gives 0).
    MExpression unitVectorForm() const;
    // this x other, each component simplified with the engine's code 610;
    // both must be three-dimensional (a zero vector otherwise).
    MExpVector3D crossProduct(const MExpVectorBase& other) const;
    // MExpression::simplify(code) on every component.
    void applyOperation(int code);

    // --- Queries -----------------------------------------------------------------------------

    // The same dimension and equal component matrices.
    bool equals(const MExpVectorBase& other) const;
    // Every component valid.
    bool isValid() const;
    // Every component draws within one text line.
    bool isFlat() const;
    bool containsCode(int code) const;
    bool maxNumericValue(double& value) const;
    // r * 37 + p * dimension - q * 17 over the matrix's hash parts, wrapping.
    int32_t hash() const;
    void invalidateLayout();

    // --- Text, markup, drawing -------------------------------------------------------------

    // "vector(a, b)" or "vector(a, b, c)": what the reader reads back.
    CString typedText() const;
    // "<a, b>" or "<a, b, c>".
    CString plainText() const;
    bool supportsMarkup(int format) const override;
    // LaTeX \langle a,b\rangle (with \left and \right around a component
    // that is not flat); AsciiMath (:a,b:).
    CString markup(int format) const override;
    // The entries of the component matrix.
    QList<MPrintable*> children() const override;
    // Angle brackets around the components, which are separated by ", ".
    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

protected:
    // int32 schema 1, then the component matrix's record inline. A newer
    // schema is refused before anything else is read; a loaded matrix that
    // is not n x 1 is refused as well.
    void serializeVector(CArchive& ar);

private:
    MMatrix m_components;
    int32_t m_dimension = 0;
};
