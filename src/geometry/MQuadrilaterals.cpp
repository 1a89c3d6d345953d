#include "geometry/MQuadrilaterals.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/values/MVector.h"

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MQuadrilateral, MPolygon, 1)
IMPLEMENT_RUNTIME_CLASS(MRectangle, MPolygon, 1)
IMPLEMENT_RUNTIME_CLASS(MSquare, MRectangle, 1)
IMPLEMENT_RUNTIME_CLASS(MParallelogram, MPolygon, 1)
IMPLEMENT_RUNTIME_CLASS(MRhombus, MParallelogram, 1)
IMPLEMENT_RUNTIME_CLASS(MTrapezoid, MPolygon, 1)
IMPLEMENT_RUNTIME_CLASS(MKite, MPolygon, 1)

namespace {

constexpr int kQuadLengthStep = 50;
// Four times in five a drawn angle is rounded, to a multiple of 5 in 65 %
// of those cases and of 2 otherwise: round numbers read better on a sheet.
constexpr int kQuadRoundAnglePercent = 80;
constexpr int kQuadRoundToFivePercent = 65;
// Draws without a fourth angle in range before giving up; feasible bounds
// meet it within a handful.
constexpr int kQuadAngleDraws = 10000;
// Whole rhombus draws before giving up; reached only by bounds that the
// check up front let through but no draw can meet.
constexpr int kRhombusDraws = 100000;
constexpr int kRhombusNearRightLow = 85;
// Angles and sides are measured back from coordinates: a side of exactly
// the shortest length may measure a hair below it.
constexpr double kRhombusBoundSlack = 1e-9;
constexpr int kRhombusNearRightHigh = 95;

// Our own schema word, then the base class's record.
template <class Base>
void serializeQuadrilateral(CArchive& ar, int32_t schema, Base& self)
{
    if (ar.isStoring()) {
        ar.writeInt(schema);
    } else if (ar.readInt() > schema) {
        throwFutureVersion();
    }
    self.Base::serialize(ar);
}

bool rhombusAngleAllowed(int angle, bool noOddAngle, bool noNearRightAngle)
{
    if (noOddAngle && angle % 2 != 0)
        return false;
    return !(noNearRightAngle && angle > kRhombusNearRightLow && angle < kRhombusNearRightHigh);
}

// Whether some rhombus meets the bounds: a first angle a with a and
// 180 - a within the angle bounds and allowed by the flags, and a side that
// is a positive multiple of 50 within the length bounds.
bool rhombusBoundsFeasible(int minAngle, int maxAngle, int minLength, int maxLength, bool noOddAngle,
                           bool noNearRightAngle)
{
    const int lowestSide = std::max(1, (std::max(minLength, 0) + kQuadLengthStep - 1) / kQuadLengthStep);
    if (maxLength < lowestSide * kQuadLengthStep)
        return false;
    const int from = std::max(minAngle, 180 - maxAngle);
    const int to = std::min(maxAngle, 180 - minAngle);
    for (int a = std::max(from, 1); a <= std::min(to, 179); ++a) {
        if (rhombusAngleAllowed(a, noOddAngle, noNearRightAngle))
            return true;
    }
    return false;
}

int drawQuadrilateralAngle(int minAngle, int maxAngle)
{
    int angle = randomIntInRange(minAngle, maxAngle, false);
    if (percentChance(kQuadRoundAnglePercent))
        angle = roundIntToMultiple(angle, percentChance(kQuadRoundToFivePercent) ? 5 : 2);
    return angle;
}

} // namespace

bool randomQuadrilateralData(std::array<int, 4>& angles, std::array<int, 4>& lengths, int minAngle, int maxAngle,
                             int minLength, int maxLength)
{
    bool found = false;
    for (int draw = 0; draw < kQuadAngleDraws && !found; ++draw) {
        angles[0] = drawQuadrilateralAngle(minAngle, maxAngle);
        angles[1] = drawQuadrilateralAngle(minAngle, maxAngle);
        angles[2] = drawQuadrilateralAngle(minAngle, maxAngle);
        angles[3] = 360 - angles[2] - angles[0] - angles[1];
        found = angles[3] >= minAngle && angles[3] <= maxAngle;
    }
    for (int& length : lengths)
        length = randomIntInRange(minLength / kQuadLengthStep, maxLength / kQuadLengthStep, false) * kQuadLengthStep;
    return found;
}

// --- Records -----------------------------------------------------------------------------

MQuadrilateral& MQuadrilateral::operator=(const MQuadrilateral& other)
{
    copyFrom(other);
    return *this;
}

void MQuadrilateral::serialize(CArchive& ar)
{
    serializeQuadrilateral<MPolygon>(ar, kSchema, *this);
}

MRectangle::MRectangle(double x1, double x2, double y1, double y2, CString name) : MPolygon(name)
{
    addVertex(MPoint(x1, y1));
    addVertex(MPoint(x2, y1));
    addVertex(MPoint(x2, y2));
    addVertex(MPoint(x1, y2));
}

MRectangle::MRectangle(double height, double width, CString name) : MPolygon(name)
{
    addVertex(MPoint(0.0, 0.0));
    addVertex(MPoint(0.0, height));
    addVertex(MPoint(width, height));
    addVertex(MPoint(width, 0.0));
}

MRectangle& MRectangle::operator=(const MRectangle& other)
{
    copyFrom(other);
    return *this;
}

void MRectangle::serialize(CArchive& ar)
{
    serializeQuadrilateral<MPolygon>(ar, kSchema, *this);
}

MSquare& MSquare::operator=(const MSquare& other)
{
    copyFrom(other);
    return *this;
}

void MSquare::serialize(CArchive& ar)
{
    serializeQuadrilateral<MRectangle>(ar, kSchema, *this);
}

MParallelogram::MParallelogram(double base, double angle, double slant, CString name) : MPolygon(name)
{
    layOut(base, angle, slant);
}

void MParallelogram::layOut(double base, double angle, double slant)
{
    const MPoint origin(0.0, 0.0);
    const MPoint top = origin + MVector(angle) * slant;
    addVertex(origin);
    addVertex(top);
    addVertex(top + MVector(base, 0.0));
    addVertex(MPoint(base, 0.0));
}

MParallelogram& MParallelogram::operator=(const MParallelogram& other)
{
    copyFrom(other);
    return *this;
}

void MParallelogram::serialize(CArchive& ar)
{
    serializeQuadrilateral<MPolygon>(ar, kSchema, *this);
}

MRhombus& MRhombus::operator=(const MRhombus& other)
{
    copyFrom(other);
    return *this;
}

void MRhombus::serialize(CArchive& ar)
{
    serializeQuadrilateral<MParallelogram>(ar, kSchema, *this);
}

std::unique_ptr<MRhombus> MRhombus::makeRandom(int minAngle, int maxAngle, int minLength, int maxLength,
                                               bool noOddAngle, bool noNearRightAngle)
{
    if (!rhombusBoundsFeasible(minAngle, maxAngle, minLength, maxLength, noOddAngle, noNearRightAngle))
        return nullptr;
    std::array<int, 4> angles{};
    std::array<int, 4> lengths{};
    for (int draw = 0; draw < kRhombusDraws; ++draw) {
        if (!randomQuadrilateralData(angles, lengths, minAngle, maxAngle, minLength, maxLength))
            continue;
        if (!rhombusAngleAllowed(angles[0], noOddAngle, noNearRightAngle))
            continue;
        // Laid out in place rather than copied from a parallelogram, so that
        // the copy leaves no "a parallelogram" description behind.
        auto rhombus = std::make_unique<MRhombus>();
        rhombus->layOut(lengths[3], angles[0], lengths[3]);
        if (rhombus->anglesAndSidesWithin(minAngle - kRhombusBoundSlack, maxAngle + kRhombusBoundSlack,
                                          minLength - kRhombusBoundSlack, maxLength + kRhombusBoundSlack))
            return rhombus;
    }
    return nullptr;
}

MTrapezoid& MTrapezoid::operator=(const MTrapezoid& other)
{
    copyFrom(other);
    return *this;
}

void MTrapezoid::serialize(CArchive& ar)
{
    serializeQuadrilateral<MPolygon>(ar, kSchema, *this);
}

MKite& MKite::operator=(const MKite& other)
{
    copyFrom(other);
    return *this;
}

void MKite::serialize(CArchive& ar)
{
    serializeQuadrilateral<MPolygon>(ar, kSchema, *this);
}
