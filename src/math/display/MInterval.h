#pragma once

#include "core/CObject.h"

#include <cstdint>

class CArchive;

// A numeric interval with a closed flag for each end: the marks of number
// lines. Lower never lies above upper.
class MInterval : public CObject
{
    DECLARE_RUNTIME_CLASS(MInterval)

public:
    static constexpr int32_t kSchema = 1;
    // The bounds of the default interval, which also replaces a reversed one.
    static constexpr double kDefaultBound = 20.0;

    // [20, 20] open at both ends.
    MInterval();
    MInterval(const MInterval& other);
    // Kept as given when lower <= upper; otherwise the default interval.
    MInterval(int lowerClosed, double lower, double upper, int upperClosed);
    ~MInterval() override;

    MInterval& operator=(const MInterval& other);

    void get(int& lowerClosed, double& lower, double& upper, int& upperClosed) const;
    double lower() const { return m_lower; }
    double upper() const { return m_upper; }
    bool isLowerClosed() const { return m_lowerClosed != 0; }
    bool isUpperClosed() const { return m_upperClosed != 0; }

    // Bounds equal exactly and the ends closed alike.
    bool equals(const MInterval& other) const;
    bool operator==(const MInterval& other) const { return equals(other); }
    bool operator!=(const MInterval& other) const { return !equals(other); }

    // int32 schema 1, double lower, double upper, int32 lower closed,
    // int32 upper closed.
    void serialize(CArchive& ar) override;

private:
    // Sets the four fields, or the default interval when they do not make one.
    void set(int lowerClosed, double lower, double upper, int upperClosed);

    double m_upper = kDefaultBound;
    double m_lower = kDefaultBound;
    int m_upperClosed = 0;
    int m_lowerClosed = 0;
};
