#pragma once

#include "graphs/conics/MConicSection.h"
#include "math/display/MOrderedPair.h"

#include <cstdint>
#include <memory>

class MEquation;
class MGeometryGraph;
class MPointElement;
class MShape;

// A circle as an equation: the base's six coefficients are its state, and
// centre, radius and squared radius are worked out from them when first
// asked for and kept until a set operation or a load changes them. (The
// figure circle of the geometry elements, MCircle, is a drawing, not an
// equation.)
class MConicCircle : public MConicSection
{
    DECLARE_RUNTIME_CLASS(MConicCircle)

public:
    static constexpr int32_t kSchema = 1;
    // The curve's colour (blue as 0x00BBGGRR) and width on a plane.
    static constexpr int kCurveColor = 0xFF0000;
    static constexpr int kCurveWidth = 20;
    // How many times a random constructor tries before it gives up and
    // leaves the circle invalid.
    static constexpr int kMaxRandomAttempts = 1000;

    // All coefficients 0: invalid.
    MConicCircle();
    MConicCircle(const MConicCircle& other);
    MConicCircle& operator=(const MConicCircle& other);
    // The circle of the centre and the squared radius (not the radius).
    MConicCircle(const MOrderedPair& centre, const MExpression& radiusSquared);

    // Random circles for questions (RandomCircles.cpp), each handing back
    // the points it drew. The reach is range - 1 for a range above 2, else
    // 19; largestCoefficient 0 or less sets no limit. When no attempt
    // within kMaxRandomAttempts meets the conditions the circle is left
    // invalid (all coefficients 0) and the points are not written.
    //
    // Through three points on it.
    MConicCircle(MOrderedPair& first, MOrderedPair& second, MOrderedPair& third, int range, bool atOrigin,
                 bool integerCentre, bool pythagoreanRadius, int largestCoefficient);
    // From the end points of a diameter.
    MConicCircle(MOrderedPair& first, MOrderedPair& second, int range, bool atOrigin, bool sameParity,
                 int largestCoefficient);
    // From its centre and one point on it.
    MConicCircle(MOrderedPair& point, int range, bool atOrigin, bool integerCentre, int largestCoefficient,
                 bool radicalCentreAllowed);
    // From its centre and radius.
    MConicCircle(int range, bool atOrigin, bool integerCentre, bool integerRadius, int largestCoefficient,
                 bool radicalCentreAllowed);
    ~MConicCircle() override;

    // Layout: the base record, then int32 schema (1). No derived value.
    void serialize(CArchive& ar) override;

    // --- Set operations -------------------------------------------------------------

    void setFromCentreAndRadiusSquared(const MOrderedPair& centre, const MExpression& radiusSquared);
    void setCentreAndRadiusSquared(const MOrderedPair& centre, const MExpression& radiusSquared)
    {
        setFromCentreAndRadiusSquared(centre, radiusSquared);
    }
    // False for collinear points; the circle is then left with all
    // coefficients 0.
    bool setThroughThreePoints(const MOrderedPair& first, const MOrderedPair& second, const MOrderedPair& third);
    // Moves the centre by (dx, dy); the radius stays.
    void translate(const MExpression& dx, const MExpression& dy);

    // A similar but different circle for a wrong answer choice
    // (RandomCircles.cpp).
    void perturb();
    // Other names of the same operations, as some question types call them.
    void distort() { perturb(); }

    // Offsets of two further points at the distance from the origin of
    // (a, b) or (c, e), different from (a, b) and from each other.
    static void makeOtherTwoPoints(int a, int b, int c, int e, int& x2, int& y2, int& x3, int& y3);

    // --- Derived values ---------------------------------------------------------------

    MOrderedPair centre() const;
    MExpression radiusSquared() const;
    MExpression radius() const;
    MExpression area() const;
    MExpression circumference() const;
    // y = k + r (upper) or y = k - r.
    MEquation horizontalTangentLine(bool upper) const;
    MEquation horizontalTangent(bool upper) const { return horizontalTangentLine(upper); }
    // x = h - r (left) or x = h + r.
    MEquation verticalTangentLine(bool left) const;
    MEquation verticalTangent(bool left) const { return verticalTangentLine(left); }
    CString centreLocationText() const;

    // --- The base's slots ---------------------------------------------------------------

    bool isValid() const override;
    bool fitsInRange(int range) const override;
    CString typeName() const override;
    MEquation standardEquation() const override;
    MExpression eccentricity() const override;
    MShape* drawOnGraph(MGeometryGraph& graph) const override;
    std::unique_ptr<MGeometryGraph> makeFittedGraph(double size) const override;

    // A dot of the colour (0x00BBGGRR) at the centre, owned by the graph;
    // null for an invalid circle or a centre off the graph.
    MPointElement* drawCentreMark(MGeometryGraph& graph, int color) const;
    MPointElement* markCentre(MGeometryGraph& graph, int color) const { return drawCentreMark(graph, color); }

protected:
    // Drops the cached values, except while a set operation stores the
    // coefficients that go with the values it has just cached.
    void coefficientsChanged() override;

private:
    void clearCacheFlags();
    // The numeric values of h, k and r; false when one has none.
    bool numericShape(double& h, double& k, double& r) const;
    // Single attempts of the random constructors; false when the attempt
    // is rejected.
    bool threePointAttempt(MOrderedPair points[3], int reach, bool atOrigin, bool integerCentre,
                           bool pythagoreanRadius, int largestCoefficient);
    bool diameterAttempt(MOrderedPair& first, MOrderedPair& second, int reach, bool atOrigin, bool sameParity,
                         int largestCoefficient);
    bool meetsCoefficientLimit(int largestCoefficient) const;
    void giveUpRandomBuild();

    // Cached values, each current while its flag is set.
    mutable MExpression m_radius;
    mutable MExpression m_radiusSquared;
    mutable MOrderedPair m_centre;
    mutable bool m_hasRadius = false;
    mutable bool m_hasRadiusSquared = false;
    mutable bool m_hasCentre = false;
    // Set while a set operation writes the coefficients of its own values.
    bool m_keepCaches = false;
};
