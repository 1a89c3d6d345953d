/*
 * Makes square coordinate planes and keeps one empty answer plane to copy from, remade when the
 * current preferences differ from those it was made under.
 */
#include "questiontypes/polynomials/PolynomialGraphPlanes.h"

#include "core/CString.h"
#include "graphs/MGeometryGraph.h"

PolynomialGraphPlanes::PolynomialGraphPlanes() = default;

// Defined here because destroying the unique_ptr needs the complete MGeometryGraph, which the
// header only declares.
PolynomialGraphPlanes::~PolynomialGraphPlanes() = default;

std::unique_ptr<MGeometryGraph> PolynomialGraphPlanes::makePlane(int twips)
{
    return std::make_unique<MGeometryGraph>(-kWindow, kWindow, -kWindow, kWindow, double(twips), double(twips), 1, 1, 1,
                                            1, CString(), MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
}

std::unique_ptr<MGeometryGraph> PolynomialGraphPlanes::answerPlane()
{
    const MPreferences& preferences = currentPreferences();
    if (!m_emptyAnswerPlane || !m_emptyAnswerPlaneUnder || !(*m_emptyAnswerPlaneUnder == preferences)) {
        m_emptyAnswerPlane = makePlane(kAnswerPlaneTwips);
        m_emptyAnswerPlaneUnder = preferences;
    }
    return std::make_unique<MGeometryGraph>(*m_emptyAnswerPlane);
}
