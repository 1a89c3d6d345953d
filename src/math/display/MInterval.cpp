/*
 * Keeps an interval's bounds and end flags consistent by sending constructed and loaded values
 * through set(), which takes them whole or falls back to the default interval; get() and equals()
 * read the fields as they then stand.
 */
#include "math/display/MInterval.h"

#include "core/CArchive.h"
#include "core/MException.h"

IMPLEMENT_RUNTIME_CLASS(MInterval, CObject, MInterval::kSchema)

MInterval::MInterval() = default;

MInterval::MInterval(const MInterval& other) = default;

MInterval::MInterval(int lowerClosed, double lower, double upper, int upperClosed)
{
    set(lowerClosed, lower, upper, upperClosed);
}

MInterval::~MInterval() = default;

MInterval& MInterval::operator=(const MInterval& other) = default;

// Bounds in the wrong order are not swapped: set(1, 5, 2, 0) gives [20, 20] open at both ends,
// losing the flags too. Equal bounds pass.
void MInterval::set(int lowerClosed, double lower, double upper, int upperClosed)
{
    // Written so that a bound that is not a number fails it too.
    if (!(lower <= upper)) {
        *this = MInterval();
        return;
    }
    m_lower = lower;
    m_upper = upper;
    m_lowerClosed = lowerClosed;
    m_upperClosed = upperClosed;
}

void MInterval::get(int& lowerClosed, double& lower, double& upper, int& upperClosed) const
{
    lowerClosed = m_lowerClosed;
    lower = m_lower;
    upper = m_upper;
    upperClosed = m_upperClosed;
}

// The flags are compared as open or closed, so stored values 1 and 2 match although get() hands
// back the raw ints.
bool MInterval::equals(const MInterval& other) const
{
    return m_lower == other.m_lower && m_upper == other.m_upper && isLowerClosed() == other.isLowerClosed()
           && isUpperClosed() == other.isUpperClosed();
}

void MInterval::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeDouble(m_lower);
        ar.writeDouble(m_upper);
        ar.writeInt(m_lowerClosed);
        ar.writeInt(m_upperClosed);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    const double lower = ar.readDouble();
    const double upper = ar.readDouble();
    const int lowerClosed = ar.readInt();
    const int upperClosed = ar.readInt();
    // A file is not trusted to keep lower <= upper.
    set(lowerClosed, lower, upper, upperClosed);
}
