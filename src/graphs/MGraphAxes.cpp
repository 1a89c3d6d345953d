/*
 * Places a graph's two coordinate axes from its value limits and box size, then renders each at
 * once through a temporary segment, so no axis shape is kept between draws.
 */
#include "graphs/MGraph.h"

#include "geometry/MLineSegment.h"
#include "graphs/MGraphFeature.h"

#include <cstdlib>

namespace {

constexpr int kAxisWidth = 14;
constexpr double kAxisArrowScale = 1.4;
constexpr int32_t kAxisColor = rgbColorRef(0, 0, 0);
constexpr int32_t kAnswerAxisColor = rgbColorRef(240, 10, 10);

// One axis as a throw-away segment shape with arrowheads at both ends,
// drawn at its own coordinates.
void drawAxis(MDrawContext& context, int64_t x1, int64_t y1, int64_t x2, int64_t y2, const char* name,
              int32_t colour)
{
    MLineSegment axis{double(x1), double(y1), double(x2), double(y2), CString(name)};
    axis.style().setWidth(kAxisWidth);
    axis.applyStyleToAll();
    axis.addArrows(kAxisArrowScale, false);
    // This follows addArrows so that the recursive pass can take in the arrowheads as well as the
    // line.
    axis.setColorRecursively(colour);
    axis.drawElement(context, IntPoint(0, 0), false);
}

} // namespace

// Each axis spans the whole box, margins included.
void MGraph::drawAxes(MDrawContext& context, const Plot& plot) const
{
    const int32_t colour = m_answerMode ? kAnswerAxisColor : kAxisColor;
    const int64_t boxWidth = int64_t(m_widthInches * kTwipsPerInch + 2 * kMargin);
    const int64_t boxHeight = int64_t(m_heightInches * kTwipsPerInch + 2 * kMargin);

    // Zero lies m_yMax/ySpan of the plot height from the py edge, past one margin, and y falls
    // going away from that edge. With m_yMax 10, ySpan 20 and heightTwips 2880, the axis sits at
    // py - 1440 - kMargin.
    const int64_t xAxisY = int64_t(plot.py) - plot.heightTwips * m_yMax / plot.ySpan - kMargin;
    drawAxis(context, plot.px, xAxisY, plot.px + boxWidth, xAxisY, "x-axis", colour);

    const int64_t yAxisX = int64_t(plot.px) + kMargin + std::abs(int64_t(m_xMin)) * plot.widthTwips / plot.xSpan;
    drawAxis(context, yAxisX, plot.py, yAxisX, plot.py - boxHeight, "y-axis", colour);
}
