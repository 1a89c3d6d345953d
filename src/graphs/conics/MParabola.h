#pragma once

#include "graphs/conics/MConicSection.h"
#include "math/display/MOrderedPair.h"

#include <optional>

class MGeometryElement;
class MVertexFormMemo;

// A parabola whose axis is parallel to a coordinate axis: y = a·(x − h)² + k
// (vertical, a = −A / E) or x = a·(y − k)² + h (horizontal, a = −C / D).
// It holds nothing but the conic's coefficients; every value is worked out
// again on each call. An invalid parabola answers with zeros, (0, 0) and
// 0 = 0 instead of failing.
class MParabola : public MConicSection
{
    DECLARE_RUNTIME_CLASS(MParabola)

public:
    static constexpr int32_t kSchema = 1;
    // Random constructions that must fit a graph give up after this many
    // attempts and leave the parabola empty (invalid).
    static constexpr int kMaxRandomAttempts = 1000;
    // pointAt's offset that asks for a random one.
    static constexpr int kRandomOffset = -99;

    MParabola();
    MParabola(const MParabola& other);
    MParabola& operator=(const MParabola& other);
    ~MParabola() override;

    // A random parabola for questions. `range` below 2: no graph to fit;
    // otherwise it fits a square graph from −range to range. Check isValid:
    // a parabola that found no fit within kMaxRandomAttempts is empty.
    MParabola(int range, int verticalPercent, bool vertexAtOrigin, bool fromRoots, bool allowNoRoots,
              bool simpleCoefficient);
    // The same with the number of attempts given; false (and an empty
    // parabola) when none fitted.
    // With a memo, vertex forms met before are not built again.
    bool setRandom(int range, int verticalPercent, bool vertexAtOrigin, bool fromRoots, bool allowNoRoots,
                   bool simpleCoefficient, int maxAttempts = kMaxRandomAttempts, MVertexFormMemo* built = nullptr);

    // --- Set operations (false, all coefficients 0, when a = 0) ---------------------------

    bool setFromVertex(const MOrderedPair& vertex, const MExpression& a, bool vertical);
    bool setFromRoots(const MExpression& r1, const MExpression& r2, const MExpression& a, bool vertical);

    // --- Orientation ---------------------------------------------------------------------

    bool opensVertically() const;
    bool opensHorizontally() const;
    bool opensUp() const;
    bool opensDown() const;
    bool opensRight() const;
    bool opensLeft() const;
    // −A / E or −C / D, simplified; 0 for an invalid parabola.
    MExpression leadingCoefficient() const;

    // --- Derived values ------------------------------------------------------------------

    MOrderedPair vertex() const;
    MExpression focalDistance() const;
    MOrderedPair focus() const;
    MEquation directrix() const;
    MEquation axisOfSymmetry() const;
    MExpression focalWidth() const;
    MExpression extremeValue() const;
    MExpression axisIntercept() const;
    // The x-intercepts of a vertical parabola, the y-intercepts of a
    // horizontal one: how many real ones, and their values.
    int zeros(MExpression& z1, MExpression& z2) const;
    CString extremeKind() const;
    CString directionText() const;

    // --- Equations -----------------------------------------------------------------------

    MEquation vertexForm() const;
    MEquation focalForm() const;
    MEquation solvedForm() const;
    MEquation functionForm() const;

    // --- Numbers (no validity test) ----------------------------------------------------

    double yAt(double x) const;
    double xAt(double y) const;
    void xValuesAt(double y, double& x1, double& x2) const;
    void yValuesAt(double x, double& y1, double& y2) const;

    // --- Marks on a plane (null for an invalid parabola or when nothing was added) -------------

    MGeometryElement* drawDirectrix(MGeometryGraph* graph, bool withLabel, int colour) const;
    MGeometryElement* drawAxisOfSymmetry(MGeometryGraph* graph, bool withLabel, int colour) const;
    MGeometryElement* drawFocus(MGeometryGraph* graph, bool withLabel, int colour) const;
    MGeometryElement* drawVertex(MGeometryGraph* graph, bool withLabel, int colour) const;

    // --- Random changes and points (RandomParabolas.cpp) --------------------------------------

    // A similar but different parabola, for wrong answer choices; with
    // allowSwitch the orientation may flip. With a memo, vertex forms met
    // before are not built again.
    void perturb(bool allowSwitch, MVertexFormMemo* built = nullptr);
    // A point of the curve `offset` beside the axis (kRandomOffset: a random
    // non-zero offset in −3..3); with `exact` false the axis position may be
    // rounded to an integer first.
    MOrderedPair pointAt(int offset, bool exact) const;
    // Three points at different offsets; untouched for an invalid parabola.
    void threePoints(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3) const;

    // --- The names the equation question type calls these by ---------------------------

    MEquation standardFormEquation() const { return solvedForm(); }
    MEquation vertexFormEquation() const { return vertexForm(); }
    MEquation interceptFormEquation() const { return functionForm(); }
    MEquation transformationalFormEquation() const { return focalForm(); }
    MExpression interceptValue() const { return axisIntercept(); }
    MExpression latusRectumLength() const { return focalWidth(); }
    CString openingDirectionText() const { return directionText(); }
    MOrderedPair pointOnParabola(int offset, bool exact) const { return pointAt(offset, exact); }
    void distort(bool allowSwitch) { perturb(allowSwitch); }

    // --- MConicSection -------------------------------------------------------------------

    // Exactly one of A and C is not 0, with the linear coefficient of the
    // other variable not 0 and no x·y term.
    bool isValid() const override;
    bool fitsInRange(int r) const override;
    CString typeName() const override;
    MEquation standardEquation() const override;
    MExpression eccentricity() const override;
    MShape* drawOnGraph(MGeometryGraph& graph) const override;
    std::unique_ptr<MGeometryGraph> makeFittedGraph(double size) const override;

    // The base record, then int32 schema 1.
    void serialize(CArchive& ar) override;

private:
    // fitsInRange from the coefficients' values, without simplifying;
    // none when some comparison lies too close to its bound to trust.
    std::optional<bool> fitsInRangeByNumbers(int r) const;
    // h and k of the vertex, unsimplified formulas simplified.
    MExpression vertexX() const;
    MExpression vertexY() const;
    // The squared variable and the other one of the vertex and focal forms,
    // with the vertex coordinates that go with them.
    struct AxisRoles
    {
        MExpression along;
        MExpression across;
        MExpression shift;
        MExpression height;
    };
    AxisRoles axisRoles(bool vertical) const;
    // A line mark (directrix or axis) with its label.
    MGeometryElement* drawLineMark(MGeometryGraph* graph, const MEquation& equation, bool withLabel, int colour,
                                   bool labelAtStart, double directionX, double directionY, double distance) const;
    // A dot mark (focus or vertex) with its label.
    MGeometryElement* drawPointMark(MGeometryGraph* graph, const MOrderedPair& point, bool withLabel, int colour,
                                    double directionX, double directionY) const;
    // The unit direction of the opening times `sign` (1 into the opening,
    // -1 away from it), written into the one of dx, dy it runs along.
    void openingDirection(double sign, double& dx, double& dy) const;
};
