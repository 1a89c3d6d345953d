#pragma once

#include "core/CObject.h"

#include <cstdint>

// A number in scientific notation: mantissa times ten to the exponent.
class MSciNumber : public CObject
{
    DECLARE_RUNTIME_CLASS(MSciNumber)

public:
    static constexpr int32_t kSchema = 1;

    // 0 times 10^0.
    MSciNumber() = default;
    MSciNumber(double mantissa, int32_t exponent);
    MSciNumber(const MSciNumber& other);
    ~MSciNumber() override;

    MSciNumber& operator=(const MSciNumber& other);

    double mantissa() const { return m_mantissa; }
    int32_t exponent() const { return m_exponent; }

    // int32 schema, double mantissa, int32 exponent.
    void serialize(CArchive& ar) override;

private:
    double m_mantissa = 0.0;
    int32_t m_exponent = 0;
};
