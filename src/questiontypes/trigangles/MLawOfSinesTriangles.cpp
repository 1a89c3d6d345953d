// Drawing and solving the triangles of the law of sines: the data of one
// triangle, of the ambiguous case and of no triangle; which parts are given
// and which is asked; and the checks that reject unsuitable data.
//
// Derived measures are worked out from the given ones at full precision and
// only then rounded to tenths, so that every shown measure is the true one
// rounded (a measure worked from another rounded one can be a tenth off).

#include "questiontypes/trigangles/MLawOfSinesGeneratorZPC.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "questiontypes/trigangles/TriangleSideLengths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using LawOfSinesValues = MLawOfSinesOptionValues;

constexpr double kLawOfSinesStraight = 180.0;
constexpr double kLawOfSinesRight = 90.0;
constexpr int kLawOfSinesTenths = 10;
constexpr int kLawOfSinesShortestSide = 4;
// Angles of the drawn data, in degrees.
constexpr int kLawOfSinesObtuseLowest = 90;
constexpr int kLawOfSinesObtuseHighest = 160;
constexpr int kLawOfSinesAcuteLowest = 15;
constexpr int kLawOfSinesAcuteHighest = 89;
constexpr int kLawOfSinesOneLowest = 20;
constexpr int kLawOfSinesOneHighest = 140;
constexpr int kLawOfSinesAmbiguousHighest = 84;
// A figure's angles are at least this wide, so that its labels fit.
constexpr double kLawOfSinesFigureSmallestAngle = 10.0;
// Two angles of a triangle, or a vertex's angles in the two triangles,
// closer than this look equal without being so.
constexpr double kLawOfSinesDistinctAngles = 1.0;

double lawOfSinesRadians(double degrees)
{
    return degrees * std::numbers::pi / kLawOfSinesStraight;
}

double lawOfSinesSin(double degrees)
{
    return std::sin(lawOfSinesRadians(degrees));
}

double lawOfSinesAsin(double ratio)
{
    return std::asin(std::clamp(ratio, -1.0, 1.0)) * kLawOfSinesStraight / std::numbers::pi;
}

double lawOfSinesAcos(double ratio)
{
    return std::acos(std::clamp(ratio, -1.0, 1.0)) * kLawOfSinesStraight / std::numbers::pi;
}

double tenths(double x)
{
    return roundToFraction(x, kLawOfSinesTenths);
}

int hundredTimes(double x)
{
    return roundToInt(x * 100.0);
}

} // namespace

int MLawOfSinesGeneratorZPC::trianglesFromAngleSideSide(double angle, double adjacent, double opposite)
{
    const double height = adjacent * lawOfSinesSin(angle);
    if (angle < kLawOfSinesRight) {
        if (nearlyEqual(opposite, height) || opposite >= adjacent)
            return 1;
        return opposite > height ? 2 : 0;
    }
    return opposite > adjacent ? 1 : 0;
}

bool MLawOfSinesGeneratorZPC::drawNoTriangle()
{
    const int longest = trianglesides::maxSideLength(m_options->m_nSizeOfNumbers);
    double A = 0.0;
    double a = 0.0;
    double c = 0.0;
    if (percentChance(50)) {
        // An angle of at least 90 degrees whose opposite side is not longer
        // than the adjacent one.
        A = randomIntInRange(kLawOfSinesObtuseLowest, kLawOfSinesObtuseHighest, false);
        a = randomIntInRange(kLawOfSinesShortestSide, longest, false);
        c = randomIntInRange(roundToInt(a), longest, false);
    } else {
        // The opposite side shorter than the height.
        bool found = false;
        for (int draw = 0; draw < m_triangleDraws && !found; ++draw) {
            A = randomIntInRange(kLawOfSinesAcuteLowest, kLawOfSinesAcuteHighest, false);
            a = randomIntInRange(kLawOfSinesShortestSide, longest, false);
            c = randomIntInRange(kLawOfSinesShortestSide, longest, false);
            found = a / c < lawOfSinesSin(A);
        }
        if (!found)
            return false;
    }
    m_angle[0][0] = A;
    m_side[0][0] = c;
    m_side[1][0] = a;
    return true;
}

bool MLawOfSinesGeneratorZPC::drawOneTriangle()
{
    const int longest = trianglesides::maxSideLength(m_options->m_nSizeOfNumbers);
    for (int draw = 0; draw < m_triangleDraws; ++draw) {
        const double c = randomIntInRange(kLawOfSinesShortestSide, longest, false);
        const double b = randomIntInRange(kLawOfSinesShortestSide, longest, false);
        const double A = randomIntInRange(kLawOfSinesOneLowest, kLawOfSinesOneHighest, false);
        // The sides b and c enclose A; a is the third side and B the angle
        // opposite b, where c ends away from A.
        const double exactA = std::sqrt(b * b + c * c - 2.0 * b * c * std::cos(lawOfSinesRadians(A)));
        const double exactB = lawOfSinesAcos((exactA * exactA + c * c - b * b) / (2.0 * exactA * c));
        const double a = tenths(exactA);
        const double B = tenths(exactB);
        if (m_bAnyValues || (isNearInteger(a, kIntegerToleranceFactor) && isNearInteger(B, kIntegerToleranceFactor))) {
            m_angle[0][0] = A;
            m_angle[1][0] = B;
            m_angle[2][0] = tenths(kLawOfSinesStraight - A - B);
            m_side[0][0] = c;
            m_side[1][0] = a;
            m_side[2][0] = b;
            return true;
        }
    }
    return false;
}

bool MLawOfSinesGeneratorZPC::drawTwoTriangles()
{
    const int longest = trianglesides::maxSideLength(m_options->m_nSizeOfNumbers);
    double A = 0.0;
    double a = 0.0;
    double c = 0.0;
    bool found = false;
    for (int draw = 0; draw < m_triangleDraws && !found; ++draw) {
        A = randomIntInRange(kLawOfSinesAcuteLowest, kLawOfSinesAmbiguousHighest, false);
        a = randomIntInRange(kLawOfSinesShortestSide, longest - 1, false);
        c = randomIntInRange(roundToInt(a) + 1, longest, false);
        // c sin A < a < c: two triangles.
        found = lawOfSinesSin(A) < a / c;
    }
    if (!found)
        return false;
    const double exactC = lawOfSinesAsin(lawOfSinesSin(A) * c / a);
    const double exactB = kLawOfSinesStraight - A - exactC;
    const double exactB2 = exactC - A;
    for (int k = 0; k < 2; ++k) {
        m_angle[0][k] = A;
        m_side[0][k] = c;
        m_side[1][k] = a;
    }
    m_angle[2][0] = tenths(exactC);
    m_angle[1][0] = tenths(exactB);
    m_side[2][0] = tenths(lawOfSinesSin(exactB) * a / lawOfSinesSin(A));
    m_angle[2][1] = tenths(kLawOfSinesStraight - exactC);
    m_angle[1][1] = tenths(exactB2);
    m_side[2][1] = tenths(lawOfSinesSin(exactB2) * a / lawOfSinesSin(A));
    return true;
}

int MLawOfSinesGeneratorZPC::pickSingleSolutionVertex()
{
    const auto& t = m_angle;
    const auto& s = m_side;
    const double A = t[0][0], B = t[1][0], C = t[2][0];
    const double c = s[0][0], a = s[1][0], b = s[2][0];
    int candidates[3] = {};
    int count = 0;
    // The angle, its adjacent side (the side that starts there) and the
    // opposite side form exactly one triangle.
    if (A >= kLawOfSinesRight || a >= c || nearlyEqual(C, kLawOfSinesRight))
        candidates[count++] = 0;
    if (B >= kLawOfSinesRight || b >= a || nearlyEqual(A, kLawOfSinesRight))
        candidates[count++] = 1;
    if (C >= kLawOfSinesRight || c >= b || nearlyEqual(B, kLawOfSinesRight))
        candidates[count++] = 2;
    if (count == 0)
        return 0;
    shuffleInts(candidates, count);
    return candidates[randomIntInRange(0, count - 1, false)];
}

void MLawOfSinesGeneratorZPC::chooseGivens(std::array<int, 4>& signature)
{
    const OptionValues& o = *m_options;
    m_bAngleGiven = {0, 0, 0};
    m_bSideGiven = {0, 0, 0};
    const int type = o.m_nProblemType;
    auto& angle = m_angle;
    auto& side = m_side;

    if (m_nNumTriangles == 1 && type != LawOfSinesValues::NumberOfTriangles) {
        int kind = 3;
        if (type == LawOfSinesValues::MissingSide)
            kind = randomIntInRange(1, 2, false);
        else if (type == LawOfSinesValues::AllMissing)
            kind = randomIntInRange(1, 3, false);
        if (kind == 1) {
            // Angle-side-angle: the angles at d and e and the side between.
            const int d = randomIntInRange(0, 2, false);
            const int e = (d + 1) % 3;
            const int f = (d + 2) % 3;
            m_bAngleGiven[size_t(d)] = m_bAngleGiven[size_t(e)] = 1;
            m_bSideGiven[size_t(d)] = 1;
            const double angleF = kLawOfSinesStraight - angle[d][0] - angle[e][0];
            const double ratio = side[d][0] / lawOfSinesSin(angleF);
            angle[f][0] = tenths(angleF);
            side[e][0] = tenths(ratio * lawOfSinesSin(angle[d][0]));
            side[f][0] = tenths(ratio * lawOfSinesSin(angle[e][0]));
            if (o.m_bExtraInfo) {
                if (percentChance(50)) {
                    m_bAngleGiven[size_t(f)] = 1;
                } else {
                    int extra = (d + randomIntInRange(1, 2, false)) % 3;
                    // The asked side is never given away.
                    if (type == LawOfSinesValues::MissingSide && extra == f)
                        extra = e;
                    m_bSideGiven[size_t(extra)] = 1;
                }
            }
            if (type == LawOfSinesValues::MissingSide)
                m_nUnknown = f;
            signature = {1, hundredTimes(angle[d][0]), hundredTimes(side[d][0]), hundredTimes(angle[e][0])};
            sort2Ints(signature[1], signature[3]);
        } else if (kind == 2) {
            // Angle-angle-side: the angles at p and q and the side opposite p.
            const int p = randomIntInRange(0, 2, false);
            const int q = (p + 1) % 3;
            const int f = (p + 2) % 3;
            m_bAngleGiven[size_t(p)] = m_bAngleGiven[size_t(q)] = 1;
            m_bSideGiven[size_t(q)] = 1;
            const double angleF = kLawOfSinesStraight - angle[p][0] - angle[q][0];
            const double ratio = side[q][0] / lawOfSinesSin(angle[p][0]);
            angle[f][0] = tenths(angleF);
            side[f][0] = tenths(ratio * lawOfSinesSin(angle[q][0]));
            side[p][0] = tenths(ratio * lawOfSinesSin(angleF));
            if (o.m_bExtraInfo) {
                if (percentChance(50))
                    m_bAngleGiven[size_t(f)] = 1;
                else if (percentChance(50) || type == LawOfSinesValues::MissingSide)
                    m_bSideGiven[size_t(p)] = 1;
                else
                    m_bSideGiven[size_t(f)] = 1;
            }
            if (type == LawOfSinesValues::MissingSide)
                m_nUnknown = f;
            signature = {2, hundredTimes(angle[p][0]), hundredTimes(angle[q][0]), hundredTimes(side[q][0])};
        } else {
            // Angle-side-side: the angle at d, the side from d and the side
            // opposite d.
            const int d = pickSingleSolutionVertex();
            const int e = (d + 1) % 3;
            const int v = (d + 2) % 3;
            m_bAngleGiven[size_t(d)] = 1;
            m_bSideGiven[size_t(d)] = m_bSideGiven[size_t(e)] = 1;
            if (trianglesFromAngleSideSide(angle[d][0], side[d][0], side[e][0]) != 1) {
                m_bRedraw = 1;
            } else {
                const double angleV = lawOfSinesAsin(lawOfSinesSin(angle[d][0]) * side[d][0] / side[e][0]);
                const double angleE = kLawOfSinesStraight - angle[d][0] - angleV;
                angle[v][0] = tenths(angleV);
                angle[e][0] = tenths(angleE);
                side[v][0] = tenths(lawOfSinesSin(angleE) * side[e][0] / lawOfSinesSin(angle[d][0]));
            }
            if (o.m_bExtraInfo) {
                if (type == LawOfSinesValues::MissingAngle || percentChance(50))
                    m_bSideGiven[size_t(v)] = 1;
                else
                    m_bAngleGiven[size_t((d + randomIntInRange(1, 2, false)) % 3)] = 1;
            }
            if (type == LawOfSinesValues::MissingAngle)
                m_nUnknown = v;
            signature = {3, hundredTimes(angle[d][0]), hundredTimes(side[d][0]), hundredTimes(side[e][0])};
        }
        return;
    }

    double X = angle[0][0];
    double g = side[0][0];
    double h = side[1][0];
    if (m_nNumTriangles == 1) {
        // Counting the triangles of one triangle's angle and two sides.
        const int d = pickSingleSolutionVertex();
        const int e = (d + 1) % 3;
        m_bAngleGiven[size_t(d)] = 1;
        m_bSideGiven[size_t(d)] = m_bSideGiven[size_t(e)] = 1;
        X = angle[d][0];
        g = side[d][0];
        h = side[e][0];
    } else {
        m_bAngleGiven[0] = 1;
        m_bSideGiven[0] = m_bSideGiven[1] = 1;
    }
    const int count = trianglesFromAngleSideSide(X, g, h);
    if (type == LawOfSinesValues::NumberOfTriangles)
        m_nNumTriangles = count;
    else if (count != m_nNumTriangles)
        m_bRedraw = 1;
    if (type == LawOfSinesValues::MissingSide)
        m_nUnknown = 2;
    else if (type == LawOfSinesValues::MissingAngle)
        m_nUnknown = percentChance(50) ? 1 : 2;
    signature = {3, hundredTimes(angle[0][0]), hundredTimes(side[0][0]), hundredTimes(side[1][0])};
}

bool MLawOfSinesGeneratorZPC::isAcceptable() const
{
    const auto& t = m_angle;
    if (m_nNumTriangles == 2) {
        for (int i = 0; i < 3; ++i) {
            if (!nearlyEqual(t[i][0], t[i][1]) && std::fabs(t[i][0] - t[i][1]) < kLawOfSinesDistinctAngles)
                return false;
        }
    }
    if (m_options->m_nFormat == LawOfSinesValues::Diagram) {
        for (int i = 0; i < 3; ++i) {
            if (t[i][0] < kLawOfSinesFigureSmallestAngle)
                return false;
        }
    }
    const int triangles = std::min(m_nNumTriangles, 2);
    for (int k = 0; k < triangles; ++k) {
        for (int i = 0; i < 3; ++i) {
            // Data of a triangle have a positive measure at every part.
            if (!(t[i][k] > 0.0) || !(m_side[i][k] > 0.0))
                return false;
            if (std::fabs(t[i][k] - t[(i + 1) % 3][k]) <= kLawOfSinesDistinctAngles)
                return false;
        }
    }
    return true;
}
