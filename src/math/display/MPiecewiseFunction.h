#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"

#include <cstdint>
#include <memory>
#include <vector>

class MGeometryGraph;
class MMathSet;
class MPoint;

// A function given piece by piece: expressions, each with the condition under
// which it applies ('x + 1 if x < 0, x^2 if x >= 0'). The first piece whose
// condition holds gives the value. A working object of question builders and
// of the notation reader; it is never saved, only the display it makes is.
//
// A condition is a run of text and mathematics. The operations understand a
// run holding exactly one inequality, equation ('x = 2') or compound
// inequality; other conditions never select their piece.
class MPiecewiseFunction
{
public:
    // Sides of a one-sided limit.
    enum LimitSide : int { FromLeft = -1, BothSides = 0, FromRight = 1 };

    MPiecewiseFunction() = default;

    void clear();
    void addPiece(const MExpression& piece, const MMathList& condition);
    void addTwoPieces(const MExpression& piece1, const MMathList& condition1, const MExpression& piece2,
                      const MMathList& condition2);

    int pieceCount() const { return int(m_pieces.size()); }
    const MExpression& piece(int index) const { return m_pieces.at(size_t(index)); }
    const MMathList& condition(int index) const { return m_conditions.at(size_t(index)); }

    // Reads "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]" (the
    // word "function" may be left out, letter case is free). 1 when at least
    // one piece was read, 0 when the text is no piecewise notation; the
    // function is cleared first either way.
    int parse(const CString& text);
    // The notation `parse` reads back; empty when a condition cannot be
    // written as typed text.
    CString typedText() const;

    // LaTeX (0) or AsciiMath (1) as a cases construct; format 2 is LaTeX.
    bool supportsMarkup(int format) const;
    CString markup(int format) const;

    // The function as one figure item: a left brace in front of a table of
    // the pieces and their conditions, named with the typed notation so that
    // the figure's markup writes the function.
    MMathList toMathList() const;

    // 1 and the simplified value of the first piece whose condition holds
    // at `value`; 0, with `result` unchanged, when no condition holds or the
    // selected piece has no value there.
    int evaluateAt(const MExpression& value, const MExpression& variable, MExpression& result) const;
    // evaluateAt, or the integer 0 when it gives no value.
    MExpression valueAt(const MExpression& value, const MExpression& variable) const;
    // The limit at `value` from one side, or from both; the simplified 1/0
    // when there is none.
    MExpression limitAt(const MExpression& value, const MExpression& variable, int side) const;
    // Defined at the value, and both one-sided limits exist and equal it.
    bool isContinuousAt(const MExpression& value, const MExpression& variable) const;

    // --- Graphing (MPiecewiseFunctionGraph.cpp) --------------------------------------

    // What a piece does at the boundary of its condition.
    enum EndPointKind : int {
        NoEndPoint = 0,      // no value there: an asymptote, or no number
        HoleEndPoint = 1,    // undefined there, though its simplified form is not
        DefinedEndPoint = 2, // the piece has a value there
    };
    // The kind of the piece's end point at `boundary`, and the point (x, y)
    // where its dot belongs (for a hole, the value the hole stands for).
    static int endPointKind(const MExpression& piece, const MExpression& boundary, MPoint& point);

    // What a drawing adds: the curves and the dots at their ends, or one of
    // the two. Functions that differ only in which ends their conditions
    // include share their curves, so a plane with the curves drawn once can
    // take the dots of each.
    enum GraphParts : int { CurvesAndEnds = 0, CurvesOnly = 1, EndsOnly = 2 };

    // Draws one piece over the part of the window its condition allows,
    // collecting the end points it leaves open and those it closes (both
    // sets emptied first). 1 when the condition was understood (a piece
    // wholly outside the window draws nothing and still succeeds), 0 when
    // not. Sideways, the variable runs up the vertical axis.
    int graphPiece(MGeometryGraph& graph, const MExpression& piece, const MMathList& condition, MMathSet& openPoints,
                   MMathSet& closedPoints, int colour, bool sideways, GraphParts parts = CurvesAndEnds) const;
    // Every piece, then open circles and dots at the end points: where one
    // piece closes a point another leaves open the point is the function's,
    // and where the curve runs through it no dot is drawn at all.
    void drawOnGraph(MGeometryGraph& graph, int colour, bool sideways, GraphParts parts = CurvesAndEnds) const;
    // A plane with axes in the window given, the function drawn on it.
    std::unique_ptr<MGeometryGraph> makeGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight,
                                              double plotWidth, int showAxisNames, int showGrid, int equalScale,
                                              int showNumbers, int colour) const;

    uint32_t hash() const;
    // A display code (angle units 90 and 91, say) on every node of every piece.
    void setDisplayOption(int code);

private:
    // The limit of the function approaching `value` from `side` (-1 or 1):
    // the piece that applies just beside the value, approached there. False
    // when no piece applies on that side or its limit does not exist.
    bool oneSidedLimit(const MExpression& value, const MExpression& variable, int side, MExpression& out) const;

    // The variable the conditions compare, 'x' when none names one.
    char conditionVariable() const;

    std::vector<MExpression> m_pieces;
    std::vector<MMathList> m_conditions;
};
