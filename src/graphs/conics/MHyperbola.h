#pragma once

#include "graphs/conics/ConicSupport.h"
#include "graphs/conics/MConicSection.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <cstdint>
#include <memory>

class MBezierFigure;
class MEquation;
class MGeometryGraph;
class MLineMemo;
class MRectangle;
class MShape;

// A hyperbola whose axes run along the coordinate directions. The six
// coefficients of the base are the state; every property is derived from
// them exactly, and the values that other values need (the squared
// semi-axes, the semi-axes, the focal distance and the centre) are cached
// behind one flag each.
//
// The semi-axes belong to the coordinate directions, not to the transverse
// and conjugate roles: p is half the central box's extent along x and q half
// its extent along y, so a horizontal hyperbola is (x-h)²/p² - (y-k)²/q² = 1
// and a vertical one (y-k)²/q² - (x-h)²/p² = 1.
//
// Drawing is in MHyperbolaDrawing.cpp, the random builders for questions in
// RandomHyperbolas.cpp.
class MHyperbola : public MConicSection, public CentredConicPoints<MHyperbola>
{
    DECLARE_RUNTIME_CLASS(MHyperbola)

public:
    static constexpr int32_t kSchema = 1;

    // Attempts of the random builder before it gives up (see setRandom).
    static constexpr int kMaxRandomAttempts = 1000;
    // Passes of perturb before it gives up unchanged.
    static constexpr int kMaxPerturbPasses = 1000;

    MHyperbola();
    MHyperbola(const MHyperbola& other);
    MHyperbola& operator=(const MHyperbola& other);
    // From a centre, the semi-axes along x and y, and whether it opens left
    // and right (horizontal non-zero).
    MHyperbola(const MOrderedPair& centre, const MExpression& p, const MExpression& q, int horizontal);
    // A random hyperbola for questions (setRandom); an invalid one (all
    // coefficients 0) when no draw met the conditions.
    MHyperbola(int range, int verticalPercent, bool atOrigin, bool integersOnly, int largestCoefficient,
               bool pythagorean);
    ~MHyperbola() override;

    // Layout: the base record (int32 2, six expressions), then int32 schema
    // (1). No derived value is stored; loading clears every cache.
    void serialize(CArchive& ar) override;

    // --- Setting -------------------------------------------------------------------

    // Both store the values given as caches and return isValid().
    bool setFromCentreAndSemiAxes(const MOrderedPair& centre, const MExpression& p, const MExpression& q,
                                  int horizontal, bool reset);
    bool setFromCentreAndSquares(const MOrderedPair& centre, const MExpression& P, const MExpression& Q,
                                 int horizontal, bool reset);

    // --- Derived values --------------------------------------------------------------

    MOrderedPair centre() const;
    MExpression xSemiAxisSquared() const;
    MExpression ySemiAxisSquared() const;
    MExpression xSemiAxis() const;
    MExpression ySemiAxis() const;
    MExpression focalDistance() const;
    bool isHorizontal() const;
    MExpression transverseAxisLength() const;
    MExpression conjugateAxisLength() const;
    MExpression width() const;
    MExpression height() const;
    MExpression centralBoxPerimeter() const;
    MExpression latusRectumLength() const;
    CString openingDirection() const;
    CString transverseAxisOrientation() const;

    // The asymptote of positive slope first; both untouched when invalid.
    void asymptoteEquations(MEquation& first, MEquation& second) const;

    // --- The conic's common operations --------------------------------------------------

    void hashCoefficients(int& h1, int& h2, int& h3) const override;
    bool isValid() const override;
    bool fitsInRange(int r) const override;
    CString typeName() const override;
    MEquation standardEquation() const override;
    MExpression eccentricity() const override;
    // Both branches, each from the window's edge through its vertex back to
    // the edge, with arrowheads; null, adding nothing, when the hyperbola is
    // invalid, a vertex is not strictly inside the window or an edge does
    // not cross the curve twice.
    MShape* drawOnGraph(MGeometryGraph& graph) const override;
    // A square plane three units beyond the central box on every side.
    std::unique_ptr<MGeometryGraph> makeFittedGraph(double size) const override;

    // --- Drawing (MHyperbolaDrawing.cpp) ------------------------------------------------

    // The two lines through the centre with slopes ±q/p, clipped to the
    // window and recoloured; a line that misses the window is left out.
    // With a memo, lines solved for an earlier graph are not solved again.
    void drawAsymptotes(MGeometryGraph& graph, int color, MLineMemo* lines = nullptr) const;
    // The rectangle through the vertices and co-vertices.
    MRectangle* drawCentralBox(MGeometryGraph& graph, int color) const;
    // Dots at the two vertices or the two foci; nothing when invalid.
    void drawVertexMarks(MGeometryGraph& graph, int color) const;
    void drawFocusMarks(MGeometryGraph& graph, int color) const;

    // Real solutions of the conic on a horizontal or vertical line: 0, 1 or
    // 2, the first (-b + √disc)/2a and the second (-b - √disc)/2a.
    int xValuesAtY(double y, double& first, double& second) const;
    int yValuesAtX(double x, double& first, double& second) const;
    // The gradient of the conic's polynomial turned a quarter turn clockwise.
    MVector tangentAt(const MPoint& point) const;

    // One branch as cubic pieces through the points at t1, t2 and t3: y
    // values with alongY for a horizontal hyperbola (`side` picks the left
    // branch), x values for a vertical one (`side` picks the upper branch).
    std::unique_ptr<MBezierFigure> branchAlong(bool alongY, double t1, double t2, double t3, bool side,
                                               int pieceLimit) const;
    void addBranchPiece(bool alongY, const MPoint& start, const MVector& startTangent, const MVector& endTangent,
                        const MPoint& end, MBezierFigure* figure, int depth, int pieceLimit, bool side) const;

    // --- Random hyperbolas (RandomHyperbolas.cpp) ---------------------------------------

    // Draws a hyperbola for a question: range n of 3 or less has no graph to
    // fit, 4 or more fits a square graph from -n to n; the chance in percent
    // of opening up and down; a centre at the origin; integer semi-axes and
    // centre only; a limit on the magnitude of every coefficient (0 or less:
    // none); squared semi-axes from a Pythagorean triple. False, with the
    // hyperbola cleared to all coefficients 0, when no attempt within
    // kMaxRandomAttempts met the limit, or no triple fits the range.
    bool setRandom(int range, int verticalPercent, bool atOrigin, bool integersOnly, int largestCoefficient,
                   bool pythagorean);
    // Changes the hyperbola at random into a similar one, for wrong answer
    // choices; the orientation only with allowFlip. False, unchanged, when
    // kMaxPerturbPasses passes changed nothing.
    bool perturb(bool allowFlip);

protected:
    void coefficientsChanged() override;

private:
    // The cached values, in the order of the fields below.
    enum CacheSlot {
        CacheXSemiAxis = 0,
        CacheXSquared,
        CacheYSemiAxis,
        CacheYSquared,
        CacheFocal,
        CacheCentre,
        CacheCount
    };

    void clearCaches();
    void copyCachesFrom(const MHyperbola& other);
    // D²·C + A·E² - 4·A·C·F: 4·A·C times the constant after completing the
    // squares; its value 0 is the pair of asymptotes.
    MExpression completedConstant() const;
    // The numbers of the centre, p and q used by drawing and range tests.
    void numericShape(double& h, double& k, double& p, double& q) const;
    // The values of A, C, D, E and F, read once by a drawing for all its
    // points.
    struct CoefficientValues
    {
        double a, c, d, e, f;
    };
    CoefficientValues coefficientValues() const;
    static int xValuesAtY(const CoefficientValues& v, double y, double& first, double& second);
    static int yValuesAtX(const CoefficientValues& v, double x, double& first, double& second);
    static MVector tangentAt(const CoefficientValues& v, const MPoint& point);
    // The point of the branch at y = t with alongY (the smaller x with
    // `side`), else at x = t (the larger y with `side`); false when the
    // line misses it.
    static bool branchPointAt(const CoefficientValues& v, bool alongY, double t, bool side, MPoint& point);
    // The tangent oriented so that the branch pieces follow it whatever the
    // sign of the coefficients.
    static MVector branchTangentAt(const CoefficientValues& v, const MPoint& point);
    void addBranchPiece(const CoefficientValues& v, bool alongY, const MPoint& start, const MVector& startTangent,
                        const MVector& endTangent, const MPoint& end, MBezierFigure* figure, int depth,
                        int pieceLimit, bool side) const;
    void fitBranchPiece(const MPoint& start, const MVector& startTangent, const MPoint& middle,
                        const MVector& endTangent, const MPoint& end, MBezierFigure* figure) const;
    void drawPointMarks(MGeometryGraph& graph, int color, const MOrderedPair& u, const MOrderedPair& w) const;

    mutable MExpression m_xSemiAxis;
    mutable MExpression m_xSemiAxisSquared;
    mutable MExpression m_ySemiAxis;
    mutable MExpression m_ySemiAxisSquared;
    mutable MExpression m_focalDistance;
    mutable MOrderedPair m_centre;
    mutable int m_cached[CacheCount] = {};
};
