#include "math/display/MSciNumber.h"

#include "core/CArchive.h"
#include "core/MException.h"

IMPLEMENT_RUNTIME_CLASS(MSciNumber, CObject, MSciNumber::kSchema)

MSciNumber::MSciNumber(double mantissa, int32_t exponent) : m_mantissa(mantissa), m_exponent(exponent) {}

MSciNumber::MSciNumber(const MSciNumber& other)
    : CObject(other), m_mantissa(other.m_mantissa), m_exponent(other.m_exponent)
{
}

MSciNumber::~MSciNumber() = default;

MSciNumber& MSciNumber::operator=(const MSciNumber& other)
{
    m_mantissa = other.m_mantissa;
    m_exponent = other.m_exponent;
    return *this;
}

void MSciNumber::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeDouble(m_mantissa);
        ar.writeInt(m_exponent);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    const double mantissa = ar.readDouble();
    const int32_t exponent = ar.readInt();
    m_mantissa = mantissa;
    m_exponent = exponent;
}
