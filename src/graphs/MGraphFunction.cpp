/*
 * Holds an expression with the one variable it depends on, evaluates it at a number, and compares
 * curves regardless of the letter used. The constructor settles the variable once, and evaluation,
 * comparison and storage all rely on that stored letter.
 */
#include "graphs/MGraphFunction.h"

#include "core/CArchive.h"

IMPLEMENT_RUNTIME_CLASS(MGraphFunction, MGraphFeature, MGraphFunction::kSchema)

namespace {

constexpr char kCommonVariable = 'x';

} // namespace

MGraphFunction::MGraphFunction() = default;

MGraphFunction::MGraphFunction(const MExpression& expression, int32_t color, int32_t penWidth, int32_t style,
                               int32_t relation)
    : MGraphFeature(color, penWidth, style), m_expression(expression), m_relation(relation)
{
    // Evaluation supplies a single value, so x*y, with two variables, becomes the constant 1 and
    // m_variable stays 0.
    if (m_expression.variableCount(kSkipE, kSkipPi) >= 2)
        m_expression = MExpression(1);
    else
        m_variable = m_expression.soleVariable();
}

MGraphFunction::MGraphFunction(const MGraphFunction& other) = default;

MGraphFunction& MGraphFunction::operator=(const MGraphFunction& other) = default;

MGraphFunction::~MGraphFunction() = default;

bool MGraphFunction::valueAt(double x, double& y) const
{
    return m_expression.evaluate(&y, m_variable, x);
}

MExpression MGraphFunction::inTermsOfX() const
{
    MExpression copy(m_expression);
    // A constant has nothing to replace, and x is already the common letter. With equal relations,
    // t + 1 therefore matches x + 1.
    if (m_variable != 0 && m_variable != kCommonVariable)
        copy.substitute(m_variable, MExpression(CString(kCommonVariable)), false);
    return copy;
}

bool MGraphFunction::sameCurve(const MGraphFunction& other) const
{
    if (m_relation != other.m_relation)
        return false;
    return inTermsOfX() == other.inTermsOfX();
}

void MGraphFunction::serialize(CArchive& ar)
{
    MGraphFeature::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar << m_expression;
        ar.writeByte(uint8_t(m_variable));
        ar.writeInt(m_relation);
        return;
    }
    readItemSchema(ar, kSchema);
    ar >> m_expression;
    // The letter is restored from the record, not searched for again in the expression.
    m_variable = char(ar.readByte());
    m_relation = ar.readInt();
}
