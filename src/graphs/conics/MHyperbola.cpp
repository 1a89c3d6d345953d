/*
 * Turns a centre and semi-axes into conic coefficients, and works the hyperbola's properties back
 * out of those coefficients. The setters write and normalise the coefficients, then cache the
 * values they were given; the const getters fill the same mutable fields on first use, so both
 * routes must agree. Orientation is not stored: it is read from the sign of the completed
 * constant, and the squared semi-axes depend on it to come out positive. A change of coefficients
 * has to clear the cache flags, or the getters go on answering for the previous curve.
 */
#include "graphs/conics/MHyperbola.h"

#include "core/CArchive.h"
#include "core/ExpressionBuilders.h"
#include "core/NumericUtilities.h"
#include "graphs/conics/ConicSupport.h"
#include "math/display/MEquation.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MHyperbola, MConicSection, MHyperbola::kSchema)

MHyperbola::MHyperbola() = default;

MHyperbola::MHyperbola(const MHyperbola& other) : MConicSection(other)
{
    copyCachesFrom(other);
}

MHyperbola& MHyperbola::operator=(const MHyperbola& other)
{
    if (this == &other)
        return *this;
    MConicSection::operator=(other);
    // Comes after the base assignment, so that the flags taken over describe the coefficients now
    // in place.
    copyCachesFrom(other);
    return *this;
}

MHyperbola::MHyperbola(const MOrderedPair& centre, const MExpression& p, const MExpression& q, int horizontal)
{
    // The result is dropped here, so a caller finds out through isValid() whether the arguments
    // made a hyperbola.
    setFromCentreAndSemiAxes(centre, p, q, horizontal, false);
}

MHyperbola::~MHyperbola() = default;

void MHyperbola::clearCaches()
{
    // Only the flags are reset. The old expressions stay in their fields, but each getter writes
    // its field again before reading it.
    std::fill(std::begin(m_cached), std::end(m_cached), 0);
}

void MHyperbola::copyCachesFrom(const MHyperbola& other)
{
    // The flags go first because the tests below read this object's copy of them. A field whose
    // flag is 0 keeps its old content, which the getters do not return.
    std::copy(std::begin(other.m_cached), std::end(other.m_cached), std::begin(m_cached));
    if (m_cached[CacheXSemiAxis])
        m_xSemiAxis = other.m_xSemiAxis;
    if (m_cached[CacheXSquared])
        m_xSemiAxisSquared = other.m_xSemiAxisSquared;
    if (m_cached[CacheYSemiAxis])
        m_ySemiAxis = other.m_ySemiAxis;
    if (m_cached[CacheYSquared])
        m_ySemiAxisSquared = other.m_ySemiAxisSquared;
    if (m_cached[CacheFocal])
        m_focalDistance = other.m_focalDistance;
    if (m_cached[CacheCentre])
        m_centre = other.m_centre;
}

void MHyperbola::coefficientsChanged()
{
    // The set operations store what they know after normalising; any other
    // change of the coefficients (a rotation, a load) makes the caches stale.
    clearCaches();
}

void MHyperbola::serialize(CArchive& ar)
{
    if (serializeWithClassWord(ar, kSchema))
        clearCaches();
}

// --- Setting -------------------------------------------------------------------------------

bool MHyperbola::setFromCentreAndSquares(const MOrderedPair& centre, const MExpression& P, const MExpression& Q,
                                         int horizontal, bool reset)
{
    if (reset)
        clearCaches();
    const MExpression squaredX = conicSimplified(P);
    const MExpression squaredY = conicSimplified(Q);
    const MExpression h = conicSimplified(centre.x);
    const MExpression k = conicSimplified(centre.y);

    const MExpression two(2);
    // With centre (1, 2), P = 4 and Q = 9, the horizontal case gives A = 9, D = -18, C = -4, E =
    // 16 and F = 9 - 36 - 16 = -43 before normalising. The vertical case flips the sign of every
    // term except -P·Q, and that difference is what lets isHorizontal() tell the two apart later.
    if (horizontal) {
        // Q·(x - h)² - P·(y - k)² - P·Q = 0, expanded.
        m_A = squaredY;
        m_D = (-two * h) * squaredY;
        m_C = -squaredX;
        m_E = (two * squaredX) * k;
        m_F = ((squaredY * h * h) - squaredX * squaredY) - k * k * squaredX;
    } else {
        // P·(y - k)² - Q·(x - h)² - P·Q = 0, expanded.
        m_A = -squaredY;
        m_D = (two * h) * squaredY;
        m_C = squaredX;
        m_E = (-two * squaredX) * k;
        m_F = ((-squaredY * h * h) - squaredX * squaredY) + k * k * squaredX;
    }
    // New coefficients make every cached value stale, whatever `reset`
    // says; what is stored below does not depend on a common factor of the
    // coefficients, so normalising first changes nothing in it.
    normalizeCoefficients();
    clearCaches();

    m_xSemiAxisSquared = squaredX;
    m_ySemiAxisSquared = squaredY;
    m_centre = MOrderedPair(h, k);
    // The flags must be set before isValid() runs, since it then tests P itself instead of the
    // completed constant.
    m_cached[CacheXSquared] = m_cached[CacheYSquared] = m_cached[CacheCentre] = 1;
    if (isValid())
        return true;
    // P = -4 with Q = 9 ends here, because A and C get the same sign. The flags are withdrawn but
    // the new coefficients stay; the earlier hyperbola is not restored.
    m_cached[CacheXSquared] = m_cached[CacheYSquared] = m_cached[CacheCentre] = 0;
    return false;
}

bool MHyperbola::setFromCentreAndSemiAxes(const MOrderedPair& centre, const MExpression& p, const MExpression& q,
                                          int horizontal, bool reset)
{
    if (reset)
        clearCaches();
    const MExpression x = conicSimplified(p);
    const MExpression y = conicSimplified(q);
    // This call clears every flag after normalising, so the semi-axes can only be cached once it
    // has returned.
    if (!setFromCentreAndSquares(centre, x * x, y * y, horizontal, false)) {
        m_cached[CacheXSemiAxis] = m_cached[CacheYSemiAxis] = 0;
        return false;
    }
    m_xSemiAxis = x;
    m_ySemiAxis = y;
    m_cached[CacheXSemiAxis] = m_cached[CacheYSemiAxis] = 1;
    return true;
}

// --- Derived values ------------------------------------------------------------------------

MExpression MHyperbola::completedConstant() const
{
    // For 9x² - 4y² - 36 = 0 this is -4·9·(-4)·(-36) = -5184. Divided by 4·A·C = -144 it gives 36,
    // the right-hand side once the squares are completed.
    return (m_D * m_D * m_C + m_A * m_E * m_E) - MExpression(4) * m_A * m_C * m_F;
}

MOrderedPair MHyperbola::centre() const
{
    if (m_cached[CacheCentre])
        return m_centre;
    // The origin returned for an invalid hyperbola is not cached. The check also guarantees that A
    // and C are non-zero for the divisions below.
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression two(2);
    m_centre = MOrderedPair(conicSimplified(-m_D / (two * m_A)), conicSimplified(-m_E / (two * m_C)));
    m_cached[CacheCentre] = 1;
    return m_centre;
}

MExpression MHyperbola::xSemiAxisSquared() const
{
    if (!m_cached[CacheXSquared]) {
        // The constant over 4·A·C, divided once more by A. For 9x² - 4y² = 36 that is -5184 /
        // -1296 = 4. A vertical hyperbola gives the same magnitude with a minus sign, which the
        // next step removes.
        MExpression value = completedConstant() / (MExpression(4) * m_A * m_A * m_C);
        if (!isHorizontal())
            value = -std::move(value);
        m_xSemiAxisSquared = conicSimplified(std::move(value));
        m_cached[CacheXSquared] = 1;
    }
    return m_xSemiAxisSquared;
}

MExpression MHyperbola::ySemiAxisSquared() const
{
    if (!m_cached[CacheYSquared]) {
        // Here the last division is by C, whose sign is opposite to A's, so the horizontal case is
        // the one to negate: -5184 / 576 = -9 becomes 9.
        MExpression value = completedConstant() / (MExpression(4) * m_A * m_C * m_C);
        if (isHorizontal())
            value = -std::move(value);
        m_ySemiAxisSquared = conicSimplified(std::move(value));
        m_cached[CacheYSquared] = 1;
    }
    return m_ySemiAxisSquared;
}

MExpression MHyperbola::xSemiAxis() const
{
    if (!m_cached[CacheXSemiAxis]) {
        m_xSemiAxis = conicSimplified(MExpression::sqrt(xSemiAxisSquared()));
        m_cached[CacheXSemiAxis] = 1;
    }
    return m_xSemiAxis;
}

MExpression MHyperbola::ySemiAxis() const
{
    if (!m_cached[CacheYSemiAxis]) {
        m_ySemiAxis = conicSimplified(MExpression::sqrt(ySemiAxisSquared()));
        m_cached[CacheYSemiAxis] = 1;
    }
    return m_ySemiAxis;
}

MExpression MHyperbola::focalDistance() const
{
    if (!m_cached[CacheFocal]) {
        // For a hyperbola c² = p² + q² in either orientation, so p = 4 and q = 3 give 5.
        m_focalDistance = conicSimplified(MExpression::sqrt(xSemiAxisSquared() + ySemiAxisSquared()));
        m_cached[CacheFocal] = 1;
    }
    return m_focalDistance;
}

bool MHyperbola::isValid() const
{
    // A and C must be non-zero and of opposite sign; equal signs cannot give a hyperbola.
    if (isZero(m_A) || isZero(m_C) || haveSameSign(m_A, m_C))
        return false;
    // Either value serves, because the squared semi-axis is the constant divided by non-zero
    // factors and vanishes with it. x² - y² = 0 fails here: its constant is 0.
    const double v = valueOf(m_cached[CacheXSquared] ? m_xSemiAxisSquared : completedConstant());
    return std::isfinite(v) && !nearlyEqual(v, 0.0, kStandardToleranceFactor);
}

bool MHyperbola::isHorizontal() const
{
    if (!isValid())
        return false;
    // Scaling every coefficient by t scales both sides of the quotient by
    // t³, so a common factor does not change the answer.
    const double value = valueOf(completedConstant() / (MExpression(4) * m_A * m_A * m_C));
    return std::isfinite(value) && value > 0.0;
}

MExpression MHyperbola::transverseAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    // With p = 4 and q = 3 this is 8 when horizontal and 6 when vertical; the conjugate axis takes
    // the other one.
    return conicSimplified(MExpression(2) * (isHorizontal() ? xSemiAxis() : ySemiAxis()));
}

MExpression MHyperbola::conjugateAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    return conicSimplified(MExpression(2) * (isHorizontal() ? ySemiAxis() : xSemiAxis()));
}

MExpression MHyperbola::width() const
{
    return conicSimplified(MExpression(2) * xSemiAxis(), MExpression::CommandSimplest);
}

MExpression MHyperbola::height() const
{
    return conicSimplified(MExpression(2) * ySemiAxis(), MExpression::CommandSimplest);
}

MExpression MHyperbola::centralBoxPerimeter() const
{
    return conicSimplified(MExpression(4) * (xSemiAxis() + ySemiAxis()));
}

MExpression MHyperbola::latusRectumLength() const
{
    // A real length is positive, so -1 cannot be mistaken for one.
    if (!isValid())
        return MExpression(-1);
    // Twice the squared conjugate semi-axis over the transverse one: p = 4 and q = 3 give 18/4
    // when horizontal and 32/3 when vertical.
    if (isHorizontal())
        return conicSimplified(MExpression(2) * ySemiAxisSquared() / xSemiAxis());
    return conicSimplified(MExpression(2) * xSemiAxisSquared() / ySemiAxis());
}

MExpression MHyperbola::eccentricity() const
{
    if (!isValid())
        return MExpression(-1);
    // The divisor is the semi-axis the curve opens along, so p = 4, q = 3 gives 5/4 horizontally
    // and 5/3 vertically.
    return conicSimplified(focalDistance() / (isHorizontal() ? xSemiAxis() : ySemiAxis()));
}

CString MHyperbola::openingDirection() const
{
    if (!isValid())
        return CString("Error 6691");
    return CString(isHorizontal() ? "left/right" : "up/down");
}

CString MHyperbola::transverseAxisOrientation() const
{
    if (!isValid())
        return CString("Error 6692");
    return CString(isHorizontal() ? "horizontal" : "vertical");
}

CString MHyperbola::typeName() const
{
    return CString("Hyperbola");
}

// --- Equations -----------------------------------------------------------------------------

MEquation MHyperbola::standardEquation() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    auto [xPart, yPart] = conicStandardParts(centre(), xSemiAxisSquared(), ySemiAxisSquared());
    // The positive term comes first. Only one arm of the conditional runs, so each part is moved
    // from once.
    MExpression left = isHorizontal() ? std::move(xPart) - std::move(yPart) : std::move(yPart) - std::move(xPart);
    return MEquation(left, MExpression(1));
}

void MHyperbola::asymptoteEquations(MEquation& first, MEquation& second) const
{
    if (!isValid())
        return;
    const MOrderedPair c = centre();
    const MExpression slope = xSemiAxis();
    // The slopes are ±q/p in both orientations, since p and q belong to x and y rather than to the
    // axis roles. Centre (1, 2) with p = 2 and q = 3 gives y = 3/2·(x - 1) + 2 for the first line.
    const MExpression m = ySemiAxis() / slope;
    auto line = [&](const MExpression& gradient) {
        MExpression right = gradient * (MExpression("x") - c.x) + c.y;
        right.simplify(MExpression::CommandDivideOut);
        right.sortTermsByDegree();
        right.splitCoefficientFractions(false);
        return MEquation(MExpression("y"), right);
    };
    first = line(m);
    second = line(-m);
}

// --- Signature and range -------------------------------------------------------------------

void MHyperbola::hashCoefficients(int& h1, int& h2, int& h3) const
{
    const MOrderedPair c = centre();
    // Centre and squares do not change with a common factor of the coefficients, so proportional
    // equations get the same numbers. P = 4 and Q = 9 give 40090; centre (1, 2) gives 1020 below.
    h1 = roundToInt(10.0 * valueOf(ySemiAxisSquared()) + 10000.0 * valueOf(xSemiAxisSquared()));
    h2 = roundToInt(10.0 * valueOf(c.y) + 1000.0 * valueOf(c.x));
    h3 = isHorizontal() ? 1 : 0;
}

void MHyperbola::numericShape(double& h, double& k, double& p, double& q) const
{
    const MOrderedPair c = centre();
    h = valueOf(c.x);
    k = valueOf(c.y);
    p = valueOf(xSemiAxis());
    q = valueOf(ySemiAxis());
}

bool MHyperbola::fitsInRange(int r) const
{
    double h, k, p, q;
    numericShape(h, k, p, q);
    // Two units must remain beyond the central box on each side, and the comparisons are strict: h
    // = 1 and p = 2 reach 5, which fits a range of 6 but not of 5.
    const double xMargin = p + 2.0;
    const double yMargin = q + 2.0;
    // Comparisons with NaN are false, so a hyperbola without values does not fit.
    return -r < h - xMargin && h + xMargin < r && -r < k - yMargin && k + yMargin < r;
}
