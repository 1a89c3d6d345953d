#pragma once

#include "model/MPreferences.h"

#include <memory>
#include <optional>

class MGeometryGraph;

// The planes of the polynomial and rational graph types: one square window,
// -kWindow..kWindow on both axes, in three sizes, and the spacing a question
// leaves with them. The empty answer plane is made once per set and
// preferences: a graph question draws one for its answer and for every
// wrong choice, and its axes, grid and numbers cost as much as a curve.
class PolynomialGraphPlanes
{
public:
    static constexpr int kWindow = 8;
    // Plane sizes in twips: the graph answer, the blank work plane and what
    // is drawn over it, the graph given in the prompt.
    static constexpr int kAnswerPlaneTwips = 1872;
    static constexpr int kWorkPlaneTwips = 2880;
    static constexpr int kGivenPlaneTwips = 2160;
    // Spacing after a question beside the blank plane, and with the graph
    // but no plane.
    static constexpr int kBlankPlaneSpace = 480;
    static constexpr int kGraphSpace = 2400;

    PolynomialGraphPlanes();
    ~PolynomialGraphPlanes();

    // A plane of the window and the size.
    static std::unique_ptr<MGeometryGraph> makePlane(int twips);
    // A copy of the empty answer plane.
    std::unique_ptr<MGeometryGraph> answerPlane();

private:
    std::unique_ptr<MGeometryGraph> m_emptyAnswerPlane;
    std::optional<MPreferences> m_emptyAnswerPlaneUnder;
};
