#pragma once

#include "graphs/conics/ConicSupport.h"
#include "graphs/conics/MConicSection.h"
#include "math/display/MOrderedPair.h"

#include <cstdint>
#include <memory>

class MEquation;
class MGeometryGraph;
class MShape;

// An ellipse with axes parallel to the coordinate axes. The six coefficients
// of the base are the whole state; centre, semi-axes, focal distance and the
// values made from them are worked out from the coefficients when first
// asked for and kept until a set operation or a load changes them.
//
// The squared semi-axes are named after the variable they stand under in
// the standard form: X² under (x - h)², Y² under (y - k)². The ellipse is
// horizontal when X² > Y²; with X² = Y² it counts as vertical, so a circle
// given as an ellipse has its foci on the centre.
class MEllipse : public MConicSection, public CentredConicPoints<MEllipse>
{
    DECLARE_RUNTIME_CLASS(MEllipse)

public:
    static constexpr int32_t kSchema = 1;
    // The curve's colour (blue as 0x00BBGGRR) and width on a plane.
    static constexpr int kCurveColor = 0xFF0000;
    static constexpr int kCurveWidth = 20;
    // How many times the random constructor and perturb try before they
    // give up (the ellipse is then left invalid, or unchanged).
    static constexpr int kMaxRandomAttempts = 1000;

    // All coefficients 0: invalid.
    MEllipse();
    MEllipse(const MEllipse& other);
    MEllipse& operator=(const MEllipse& other);
    // The ellipse of the centre and the semi-axes along x and y.
    MEllipse(const MOrderedPair& centre, const MExpression& xSemiAxis, const MExpression& ySemiAxis);
    // An ellipse for a question (RandomEllipses.cpp). A range of 3 or less
    // means no graph to fit; from 5 on the ellipse is made for the square
    // graph from -range to range. largestCoefficient 0 sets no limit. When
    // no attempt within kMaxRandomAttempts meets the conditions (a range
    // of 4, or an integer focal distance asked for a range too small for
    // any Pythagorean triple) the ellipse is left invalid.
    MEllipse(int range, int verticalPercent, bool atOrigin, bool integersOnly, int largestCoefficient,
             bool integerFocalDistance);
    ~MEllipse() override;

    // Layout: the base record, then int32 schema (1). No derived value.
    void serialize(CArchive& ar) override;

    // --- Set operations (true when the result is a valid ellipse) -------------------

    bool setFromCentreAndSemiAxes(const MOrderedPair& centre, const MExpression& xSemiAxis,
                                  const MExpression& ySemiAxis, bool reset);
    bool setFromCentreAndSquares(const MOrderedPair& centre, const MExpression& xSquared,
                                 const MExpression& ySquared, bool reset);

    // A similar but different ellipse for a wrong answer choice
    // (RandomEllipses.cpp). False, with the ellipse unchanged, when no
    // change came of kMaxRandomAttempts passes.
    bool perturb();
    // Other names of the same operations, as some question types call them.
    bool distort() { return perturb(); }
    static MEllipse randomEllipse(int range, int verticalPercent, bool atOrigin, bool integersOnly,
                                  int largestCoefficient, bool integerFocalDistance)
    {
        return MEllipse(range, verticalPercent, atOrigin, integersOnly, largestCoefficient, integerFocalDistance);
    }

    // --- Derived values ---------------------------------------------------------------

    MOrderedPair centre() const;
    MExpression xSemiAxisSquared() const;
    MExpression ySemiAxisSquared() const;
    MExpression xSemiAxis() const;
    MExpression ySemiAxis() const;
    bool isHorizontal() const;
    MExpression semiMajorAxis() const;
    MExpression semiMinorAxis() const;
    MExpression majorSemiAxis() const { return semiMajorAxis(); }
    MExpression minorSemiAxis() const { return semiMinorAxis(); }
    MExpression focalDistance() const;
    MExpression focalDistanceSquared() const;
    MExpression latusRectumLength() const;
    MExpression majorAxisLength() const;
    MExpression minorAxisLength() const;
    MExpression width() const;
    MExpression height() const;
    CString majorAxisOrientation() const;
    CString minorAxisOrientation() const;

    // --- The base's slots ---------------------------------------------------------------

    bool isValid() const override;
    bool fitsInRange(int range) const override;
    CString typeName() const override;
    MEquation standardEquation() const override;
    MExpression eccentricity() const override;
    MShape* drawOnGraph(MGeometryGraph& graph) const override;
    std::unique_ptr<MGeometryGraph> makeFittedGraph(double size) const override;

    // Dots of the colour (0x00BBGGRR) at the points of each kind; nothing
    // for an invalid ellipse. The dots are not tested against the window.
    void drawCentreMark(MGeometryGraph& graph, int color) const;
    void drawVertexMarks(MGeometryGraph& graph, int color) const;
    void drawCoVertexMarks(MGeometryGraph& graph, int color) const;
    void drawFocusMarks(MGeometryGraph& graph, int color) const;
    // The same with the unused int some question types pass before the colour.
    void markCentre(MGeometryGraph& graph, int, int color) const { drawCentreMark(graph, color); }
    void markVertices(MGeometryGraph& graph, int, int color) const { drawVertexMarks(graph, color); }
    void markCoVertices(MGeometryGraph& graph, int, int color) const { drawCoVertexMarks(graph, color); }
    void markFoci(MGeometryGraph& graph, int, int color) const { drawFocusMarks(graph, color); }

protected:
    // Drops the cached values, except while a set operation stores the
    // coefficients that go with the values it has just cached.
    void coefficientsChanged() override;

private:
    void clearCacheFlags();
    // The numeric values of h, k, sx and sy; false when one has none.
    bool numericShape(double& h, double& k, double& sx, double& sy) const;
    void drawMarksAt(MGeometryGraph& graph, int color, const MOrderedPair& p, const MOrderedPair* q) const;
    // One attempt of the random constructor, from the choice of the
    // squared semi-axes on; false when none could be drawn.
    bool randomAttempt(int range, bool vertical, bool atOrigin, bool integersOnly, bool integerFocalDistance);

    // Cached values, each current while its flag is set.
    mutable MExpression m_xSemiAxis;
    mutable MExpression m_xSquared;
    mutable MExpression m_ySemiAxis;
    mutable MExpression m_ySquared;
    mutable MExpression m_focalDistance;
    mutable MOrderedPair m_centre;
    mutable bool m_hasXSemiAxis = false;
    mutable bool m_hasXSquared = false;
    mutable bool m_hasYSemiAxis = false;
    mutable bool m_hasYSquared = false;
    mutable bool m_hasFocalDistance = false;
    mutable bool m_hasCentre = false;
    // Set while a set operation writes the coefficients of its own values.
    bool m_keepCaches = false;
};
