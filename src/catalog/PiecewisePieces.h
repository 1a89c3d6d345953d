#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"

#include <vector>

// The pieces of a function given piece by piece, as the piecewise builders
// make them: each piece an expression with its condition (a line holding
// one inequality or equation), in order. It only collects what the
// builders produce; evaluating, graphing and displaying such a function
// belong to the question types that take the pieces over.
class PiecewisePieces
{
public:
    void clear()
    {
        m_pieces.clear();
        m_conditions.clear();
    }
    void addPiece(const MExpression& piece, const MMathList& condition)
    {
        m_pieces.push_back(piece);
        m_conditions.push_back(condition);
    }
    void addTwoPieces(const MExpression& piece1, const MMathList& condition1, const MExpression& piece2,
                      const MMathList& condition2)
    {
        addPiece(piece1, condition1);
        addPiece(piece2, condition2);
    }

    int count() const { return int(m_pieces.size()); }
    const MExpression& piece(int index) const { return m_pieces.at(size_t(index)); }
    const MMathList& condition(int index) const { return m_conditions.at(size_t(index)); }

private:
    std::vector<MExpression> m_pieces;
    std::vector<MMathList> m_conditions;
};
