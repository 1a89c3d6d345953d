#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/display/MEquation.h"
#include "math/expression/MExpression.h"

#include <cstdint>
#include <memory>

class CArchive;
class MGeometryGraph;
class MShape;

// What an equation of degree two in x and y describes, read off its six
// coefficients. The kinds after Circle are the degenerate ones: no class
// draws them, and a caller that reads a typed equation reports them by name.
enum class MConicKind {
    NotAConic,     // no x or y at all: a constant equation
    Line,          // degree one: A = B = C = 0
    Parabola,
    Ellipse,
    Circle,
    Hyperbola,
    Point,         // a single real point, e.g. x^2 + y^2 = 0
    CrossingLines, // e.g. x^2 - y^2 = 0
    ParallelLines, // e.g. x^2 = 1
    DoubleLine,    // e.g. (x - 1)^2 = 0
    NoRealPoints,  // e.g. x^2 + y^2 = -1 or x^2 = -1
};

// The conic A·x² + B·x·y + C·y² + D·x + E·y + F = 0 as six exact
// coefficients, and what every conic class shares: normalisation, the
// general equation in three arrangements, rotation of the axes, the
// three-number signature, and the planes a conic draws itself on. The
// concrete classes derive every other property from the coefficients.
//
// The fields are kept in the order x², x, y², y, constant, x·y: the order
// of the record and of every operation here. The classes for axis-parallel
// conics keep B at 0; only rotateAxes changes it.
class MConicSection : public CObject
{
public:
    // The record's schema; schema 1 held no x·y coefficient.
    static constexpr int32_t kSchema = 2;
    // The class word each concrete class writes after the base record.
    static constexpr int32_t kClassSchema = 1;

    ~MConicSection() override;

    // --- Coefficients ------------------------------------------------------------------

    const MExpression& A() const { return m_A; }
    const MExpression& B() const { return m_B; }
    const MExpression& C() const { return m_C; }
    const MExpression& D() const { return m_D; }
    const MExpression& E() const { return m_E; }
    const MExpression& F() const { return m_F; }
    // In stored order; nothing is simplified or normalised.
    void setCoefficients(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                         const MExpression& f, const MExpression& b = MExpression(0));
    // The coefficients of left − right when that is a polynomial of degree
    // at most two in x and y with constant coefficients (normalised); false,
    // with the coefficients untouched, for anything else.
    bool setFromEquation(const MEquation& equation);

    // All six become the integer 0.
    void clearCoefficients();
    // Simplifies, clears fractions, then divides out the common factor when
    // the x² coefficient is not 0.
    void normalizeCoefficients();
    // The coefficients for axes turned by `degrees` counter-clockwise:
    // x = x'·c − y'·s, y = x'·s + y'·c, exact at the special angles.
    void rotateAxes(double degrees);

    // --- Equations ---------------------------------------------------------------------

    // A·x² + C·y² + D·x + E·y + F + B·x·y = 0, tidied for display.
    MEquation generalEquation() const;
    // A·x² + B·xy + C·y² + D·x + E·y + F = 0 without zero terms or unit
    // coefficients, in u and v when asked.
    MEquation generalForm(bool useUV) const;
    // The name the rotation type calls it by.
    MEquation generalFormEquation(bool useUV) const { return generalForm(useUV); }
    // The terms without x·y spread at random over both sides.
    MEquation scrambledEquation() const;
    // The other name some question types use for the same operation.
    MEquation scrambledGeneralEquation() const { return scrambledEquation(); }

    // --- Numbers -----------------------------------------------------------------------

    // The largest |value| among A, D, C, E and F (B is not looked at).
    double largestCoefficientMagnitude() const;
    double maxCoefficient() const { return largestCoefficientMagnitude(); }
    // Three numbers that tell conics apart in question signatures.
    virtual void hashCoefficients(int& h1, int& h2, int& h3) const;
    // The kind of curve the coefficients describe, whatever the class.
    MConicKind conicKind() const;
    static const char* conicKindName(MConicKind kind);

    // --- What each class answers ---------------------------------------------------------

    virtual bool isValid() const = 0;
    // Whether the conic fits within −r..r on both axes, by the class's test.
    virtual bool fitsInRange(int r) const = 0;
    virtual CString typeName() const = 0;
    virtual MEquation standardEquation() const = 0;
    virtual MExpression eccentricity() const = 0;

    // --- Planes ------------------------------------------------------------------------

    // A plane from −r to r on both axes, size by size twips, every option
    // on, with the conic drawn; null when the conic cannot be drawn there.
    virtual std::unique_ptr<MGeometryGraph> makeSquareGraph(int r, double size) const;
    virtual std::unique_ptr<MGeometryGraph> makeGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight,
                                                      double plotWidth, bool axisNames, bool grid, bool equalScale,
                                                      bool numbers) const;
    // Adds the curve to the plane, which owns it; null when it cannot draw.
    virtual MShape* drawOnGraph(MGeometryGraph& graph) const = 0;
    // A square plane around the conic's key points.
    virtual std::unique_ptr<MGeometryGraph> makeFittedGraph(double size) const = 0;

    // int32 schema 2, then A, D, C, E, F, B as expression records.
    void serialize(CArchive& ar) override;

    // --- Helpers for the classes -------------------------------------------------------

    // The numeric value; NaN when the expression has none.
    static double valueOf(const MExpression& expression);
    // Expression equality with the integer 0 or 1.
    static bool isZero(const MExpression& expression);
    static bool isOne(const MExpression& expression);

protected:
    MConicSection();
    MConicSection(const MConicSection& other);
    MConicSection& operator=(const MConicSection& other);

    // The common frame of the fitted planes: both ranges made to straddle 0
    // and balanced, then a size by size plane with every option on.
    std::unique_ptr<MGeometryGraph> makeGraphAround(int xMin, int xMax, int yMin, int yMax, double size) const;
    // The base record followed by a concrete class's word: written when
    // storing; read and refused when newer than `classSchema` when loading.
    // True after a load, for the class to drop what it cached.
    bool serializeWithClassWord(CArchive& ar, int32_t classSchema);
    // Called after every change the base makes to the coefficients (set,
    // clear, normalise, rotate, load), so that a class can drop its cached
    // values.
    virtual void coefficientsChanged() {}

    MExpression m_A; // x²
    MExpression m_D; // x
    MExpression m_C; // y²
    MExpression m_E; // y
    MExpression m_F; // constant
    MExpression m_B; // x·y
};
