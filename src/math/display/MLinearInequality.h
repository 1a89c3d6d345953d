#pragma once

#include "math/display/MLinearEquation.h"

#include <cstdint>

// A x + B y compared with C by one of the relations <, >, <= and >=.
class MLinearInequality : public MLinearEquation
{
    DECLARE_RUNTIME_CLASS(MLinearInequality)

public:
    static constexpr int32_t kSchema = 1;

    // 0 x + 0 y < 0.
    MLinearInequality();
    MLinearInequality(const MLinearInequality& other);
    ~MLinearInequality() override;

    MLinearInequality& operator=(const MLinearInequality& other);

    // A relation code of MInequality (40, 50, 60 or 70).
    int relation() const { return m_relation; }

    // The line's record, then int32 schema and int32 relation.
    void serialize(CArchive& ar) override;

private:
    int32_t m_relation;
};
