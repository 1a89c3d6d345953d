#include "FigureExamples.h"

#include "geometry/MElementStyle.h"
#include "geometry/MShape.h"
#include "graphs/M3DGraph.h"
#include "math/display/MMathList.h"
#include "math/display/MTable.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

namespace {

MMathList mathCell(const char* typed)
{
    return MMathList(MMathObject(MExpression(typed)));
}

} // namespace

// A line of text holding a table of values: a shaded header row, mixed text
// and mathematics, a centred column, one answer cell (hidden from the
// description) and a heavier rule under the header. The table's first
// baseline sits on the text's.
std::unique_ptr<MPrintable> buildBorderedTable()
{
    MTable table;
    table.setEntry(0, 0, MMathList(MMathObject("x")));
    table.setEntry(1, 0, mathCell("x^2 + 1"));
    const char* xs[] = {"-2", "-1", "0", "1/2", "3"};
    const char* ys[] = {"5", "2", "1", "5/4", "10"};
    for (int i = 0; i < 5; ++i) {
        table.setEntry(0, i + 1, mathCell(xs[i]));
        MMathList y = mathCell(ys[i]);
        if (i == 4)
            y.setColor(MElementStyle::AnswerColorRef);
        table.setEntry(1, i + 1, y);
    }
    for (int c = 1; c <= 5; ++c) {
        table.entryAt(0, c)->setHorizontalAlignment(MTableEntry::AlignCentre);
        table.entryAt(1, c)->setHorizontalAlignment(MTableEntry::AlignCentre);
        table.entryAt(0, c)->setLeftPadding(120);
        table.entryAt(0, c)->setRightPadding(120);
    }
    table.row(0).setBackground(0xF0E0D0);
    table.setAllBorders(MElementStyle(0, 10, 0));
    table.setRowBorders(0, 1, 6, MElementStyle(0, 30, 0));

    auto line = std::make_unique<MMathList>(MMathObject("Complete the table: "));
    line->appendList(table.toMathList());
    line->append(MMathObject(" (the last entry is the answer)."));
    return line;
}

// Three sets of axes side by side: a point with its guides, one reached by
// arrows along its components (red), and one in the corner of its box.
std::unique_ptr<MPrintable> buildPoint3D()
{
    auto row = std::make_unique<MShape>();
    struct Plot
    {
        double x, y, z;
        int kind, colour;
    };
    const Plot plots[] = {{2, 3, 4, M3DGraph::PointGuides, 0},
                          {3, -2, 2, M3DGraph::PointComponents, 255},
                          {-2, 3, 3, M3DGraph::PointBox, 0}};
    double offset = 0;
    for (const Plot& p : plots) {
        auto axes = std::make_unique<M3DGraph>(2880, 4, true, CString());
        axes->plotPoint(p.x, p.y, p.z, p.kind, p.colour);
        axes->moveBy(offset, 0);
        offset += 4200;
        row->addElement(std::move(axes));
    }
    return placedFigure(std::move(row));
}
