#include "math/display/MLinearInequality.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MInequality.h"

IMPLEMENT_RUNTIME_CLASS(MLinearInequality, MLinearEquation, MLinearInequality::kSchema)

MLinearInequality::MLinearInequality() : m_relation(RelationLess) {}

MLinearInequality::MLinearInequality(const MLinearInequality& other)
    : MLinearEquation(other), m_relation(other.m_relation)
{
}

MLinearInequality::~MLinearInequality() = default;

MLinearInequality& MLinearInequality::operator=(const MLinearInequality& other)
{
    assign(other);
    m_relation = other.m_relation;
    return *this;
}

void MLinearInequality::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        MLinearEquation::serialize(ar);
        ar.writeInt(kSchema);
        ar.writeInt(m_relation);
        return;
    }
    // The line's record is read into a scratch line, so a newer schema or a
    // short record further on leaves this inequality as it was.
    MLinearEquation line;
    line.serialize(ar);
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    const int32_t relation = ar.readInt();
    assign(line);
    m_relation = relation;
}
