/*
 * Keeps a table of named samples, each with a function that builds its printable only when called,
 * so a caller picks a sample from items() and owns what it gets back. The small builders above the
 * table do the work: typed text becomes an expression or a text list, while graphs, number lines
 * and figures are assembled as local values and then handed to an MMathObject. GraphPage is
 * separate from the table; it fills itself through the same graph builder and lays its graphs out
 * in draw().
 */
#pragma once

// Printables of every family that SVG export meets: typed mathematics,
// question text, graphs and number lines, and figures (translucent and
// overlapping fills among them). Shared by the SVG tests and the bench.

#include "geometry/MShape.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "geometry/MTriangle.h"
#include "graphs/MGraph.h"
#include "graphs/MGraphFunction.h"
#include "graphs/MGraphPoint.h"
#include "graphs/MLineGraph.h"
#include "graphs/MVerticalLine.h"
#include "math/display/MInequality.h"
#include "math/display/MInterval.h"
#include "math/display/MMathList.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MMathObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace svgcorpus {

// Blue items of medium weight, as question types draw them (0x00BBGGRR).
inline constexpr int32_t kItemColor = 0xD20000;
inline constexpr int32_t kItemPenWidth = 25;
inline constexpr int32_t kSolidStyle = 10;

struct Item
{
    const char* name;
    // Returns a new object on each call, so drawing or altering one result cannot affect the next
    // one built from the same item.
    std::function<std::unique_ptr<MPrintable>()> build;
};

inline std::unique_ptr<MPrintable> expression(const char* typed)
{
    return std::make_unique<MExpression>(typed);
}

inline std::unique_ptr<MPrintable> questionText(const char* text)
{
    auto list = std::make_unique<MMathList>();
    list->appendMarkup(CString(text));
    return list;
}

// A graph of curves (with their relation, so inequalities shade), points
// and vertical lines in the default window.
inline MGraph graphOf(const std::vector<std::pair<const char*, int32_t>>& curves,
                      const std::vector<std::pair<int, int>>& points = {}, double verticalLineAt = 0,
                      bool verticalLine = false)
{
    MGraph graph(MGraph::kDefaultMin, MGraph::kDefaultMax, MGraph::kDefaultMin, MGraph::kDefaultMax,
                 MGraph::kDefaultInches, MGraph::kDefaultInches);
    for (const auto& [typed, relation] : curves)
        graph.addFunctionCopy(MGraphFunction(MExpression(typed), kItemColor, kItemPenWidth, kSolidStyle, relation));
    for (const auto& [x, y] : points)
        graph.addPointCopy(MGraphPoint(MOrderedPair(MExpression(x), MExpression(y)),
                                       kItemColor, kItemPenWidth, kSolidStyle));
    // A separate flag decides this because 0, the default position, is also a valid place for a
    // line.
    if (verticalLine)
        graph.addVerticalLineCopy(
            MVerticalLine(verticalLineAt, kItemColor, kItemPenWidth, kSolidStyle, RelationGreater));
    return graph;
}

inline std::unique_ptr<MPrintable> graphHolder(const MGraph& graph)
{
    return std::make_unique<MMathObject>(graph);
}

inline std::unique_ptr<MPrintable> numberLine()
{
    MLineGraph line(MLineGraph::kDefaultMinimum, MLineGraph::kDefaultMaximum, MLineGraph::kDefaultWidthInches);
    line.addIntervalCopy(MInterval(1, -3, 2, 0));
    line.addIntervalCopy(MInterval(0, 4, 6, 1));
    return std::make_unique<MMathObject>(line);
}

// Overlapping fills, one of them translucent, under outlines.
inline std::unique_ptr<MPrintable> figure()
{
    MShape shape("Figure");
    auto* pentagon = new MSimplePolygon(5, 720, true, "Pentagon");
    MElementStyle translucent(kItemColor, kItemPenWidth, kSolidStyle);
    // Sets the same colour again, now with 128 as its opacity, so that what lies beneath shows
    // through the pentagon.
    translucent.setColor(kItemColor, 128);
    pentagon->setStyle(translucent);
    shape.addElement(pentagon);
    shape.addElement(new MSimpleCircle(360, 360, 500, "Circle"));
    shape.addElement(new MTriangle(MTriangle::ThreeSides{}, 900, 700, 600, "Triangle"));
    shape.addElement(new MSimpleLineSegment(-200, -200, 1200, 900, "Diagonal"));
    return std::make_unique<MMathObject>(shape);
}

inline const std::vector<Item>& items()
{
    // Built on the first call and kept until the program ends, so references to the items stay
    // valid. The lambdas capture nothing, and no text is parsed until one of them runs.
    static const std::vector<Item> corpus = {
        {"root and pi", [] { return expression("x^2+sqrt(pi*x)/3"); }},
        {"stacked fraction", [] { return expression("(3x-1)/(x^2+4)"); }},
        {"trigonometry", [] { return expression("sin(2theta)+cos(theta)^2"); }},
        {"matrix", [] { return expression("[[1,2],[3,4]]"); }},
        {"cube root and absolute value", [] { return expression("root(3,x+1)-abs(x-3)"); }},
        {"logarithm and complex power", [] { return expression("log(2,x)+e^(i*pi)+1"); }},
        {"question text", [] { return questionText("Solve [x^2-5x+6=0] for x, then find [f(2)]."); }},
        {"text with spaces and notations",
         [] { return questionText("In [triangle ABC],  [segment AB] [congruent] [segment BC]   and [measure of angle B] = 40."); }},
        {"graph of an inequality", [] { return graphHolder(graphOf({{"2x+1", RelationAtMost}})); }},
        {"graph of curves, points and a line",
         [] { return graphHolder(graphOf({{"x^2-3", kGraphRelationNone}, {"sin(x)", kGraphRelationNone}}, {{1, 2}, {-3, -1}}, 2.5, true)); }},
        {"number line", [] { return numberLine(); }},
        {"figure", [] { return figure(); }},
    };
    return corpus;
}

// A page of graphs in a grid, as a worksheet of graphing questions prints.
class GraphPage : public MPrintable
{
public:
    static constexpr int kColumns = 3;
    static constexpr int kGap = 360;

    // The count must be at least 1 for a page that is drawn, because draw() takes its cell size
    // from the first graph.
    explicit GraphPage(int count)
    {
        const char* curves[] = {"x^2-4", "2x+1", "sin(x)*3", "abs(x)-2", "x^3/4-x", "sqrt(x+4)",
                                "1/x", "-(x-1)^2+3", "2^x-3", "log(2,x+5)", "cos(2x)*2", "x/2-1"};
        for (int i = 0; i < count; ++i) {
            // Graphs 0, 3, 6 and so on are shaded. As 12 is a multiple of 3, a curve that comes
            // round again keeps its relation: graphs 0 and 12 are both "x^2-4" shaded. The point's
            // x runs from -2 to 2.
            const int32_t relation = i % 3 == 0 ? RelationAtMost : kGraphRelationNone;
            m_graphs.push_back(std::make_unique<MMathObject>(graphOf({{curves[i % 12], relation}}, {{i % 5 - 2, 1}})));
        }
    }

    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override
    {
        MExtent cell;
        // Measures only. One size serves the whole grid, since graphOf gives all the graphs the
        // same window and inches.
        m_graphs.front()->draw(cell, context, position, 1);
        // Rounds up, so a part-filled last row counts: 7 graphs give (7 + 2) / 3 = 3 rows.
        const int rows = (int(m_graphs.size()) + kColumns - 1) / kColumns;
        const int cellWidth = cell.width() + kGap;
        const int cellHeight = cell.height() + kGap;
        // The gap after the last column and row is taken off: cells 1000 wide give 3 * 1360 - 360
        // = 3720. The width is that of three columns even when there are fewer graphs.
        extent = MExtent(kColumns * cellWidth - kGap, rows * cellHeight - kGap, 0);
        if (!measureOnly) {
            for (std::size_t i = 0; i < m_graphs.size(); ++i) {
                const int column = int(i) % kColumns;
                const int row = int(i) / kColumns;
                // Here y grows upwards and the page stands on position.y, so row 0 is at the top
                // and later rows step down. The ascent is subtracted to get from a cell's top to
                // its baseline. A copy is passed on, so a graph that moves its position leaves the
                // page's own alone.
                IntPoint at(position.x + column * cellWidth,
                            position.y + extent.height() - row * cellHeight - cell.ascent());
                m_graphs[i]->draw(cell, context, at, 0);
            }
            // Moves past the full grid once, and only when drawing, so that whatever follows
            // starts to the right of the page.
            position.x += extent.width();
        }
        return extent;
    }

private:
    std::vector<std::unique_ptr<MMathObject>> m_graphs;
};

} // namespace svgcorpus
