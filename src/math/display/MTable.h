#pragma once

#include "math/display/MTableEntry.h"

#include <memory>
#include <vector>

class MMathList;
class MShape;
class MSimpleLineSegment;

// Runs of text and mathematics laid out in rows and columns and turned into
// one figure: per cell an optional background and a label, between cells
// the border segments. The table is a working object: it is built, styled
// and turned into a figure by one caller; only the figure is kept.
//
// Rows may differ in length; the column count is the longest row's. Every
// pass over the columns pads short rows with default cells, so the figure
// is always rectangular.
class MTable
{
public:
    // A table is a page of content at most: indices beyond these are refused
    // so that a stray index cannot make rows or cells without end.
    static constexpr int kMaxRows = 500;
    static constexpr int kMaxColumns = 100;

    // How the finished figure is moved up before its y = 0 goes on the text
    // baseline. Any other value leaves the table's top on the baseline.
    enum Placement : int {
        PlaceFirstBaseline = -40, // the first row's baseline on the text baseline
        PlaceBottom = -30,        // the bottom of the table on the baseline
        PlaceCentred = -20,       // the table centred on the baseline
        PlaceMathAxis = -50,      // the table centred on the mathematics axis
    };

    MTable();
    MTable(const MTable&) = delete;
    MTable& operator=(const MTable&) = delete;
    ~MTable();

    int rowCount() const { return int(m_rows.size()); }
    // The longest row's length.
    int columnCount() const;

    // Sets the content of cell (row, column), making the rows and cells up to
    // it; null for a negative index or one beyond the limits.
    MTableEntry* setEntry(int row, int column, const MMathList& content);
    // The cell or null; never makes anything.
    MTableEntry* entryAt(int row, int column) const;
    // A view of row n; an empty view when out of range.
    MTableRow row(int n) const;
    // A view of column n, top to bottom, after extending every row to n + 1
    // cells; an empty view for an index out of range.
    MTableColumn column(int n);
    // At least `rows` rows of at least `columns` cells (within the limits).
    void resize(int rows, int columns);

    void setRowsBottomPadding(int padding);
    void setRowsAlignment(int alignment);

    // The top sides of `count` cells of row `rowEdge` from `firstColumn`, or
    // the bottom sides of the last row when rowEdge is the row count. Any
    // border turns the description on.
    void setRowBorders(int firstColumn, int rowEdge, int count, const MElementStyle& style);
    // The left sides of `count` cells of column `columnEdge` from `firstRow`,
    // or the right sides of the last column when columnEdge is the column
    // count.
    void setColumnBorders(int columnEdge, int firstRow, int count, const MElementStyle& style);
    // Every edge of the grid.
    void setAllBorders(const MElementStyle& style);

    // The style drawn on the edge left of (row, column): of the cell's left
    // side and its left neighbour's right side the wider; a tie gives the
    // cell's own side; with neither cell, no border.
    MElementStyle leftEdgeStyle(int row, int column) const;
    // The same for the edge above (row, column); row == rowCount() gives the
    // bottom side of the last row.
    MElementStyle topEdgeStyle(int row, int column) const;
    // The vertical border left of (row, column) for a cell whose top-left
    // corner is `topLeft`; lengthened at an end where it meets a horizontal
    // border and no vertical border continues. Null for no border.
    std::unique_ptr<MSimpleLineSegment> leftEdgeSegment(int row, int column, const MPoint& topLeft,
                                                        int rowHeight) const;
    // The border right of the last cell (lastColumn) of the row.
    std::unique_ptr<MSimpleLineSegment> rightEdgeSegment(int row, int lastColumn, const MPoint& topLeft,
                                                         int columnWidth, int rowHeight) const;

    // The figure (null without rows): cells row by row, then the horizontal
    // and the vertical borders, moved by the placement and anchored on its
    // own y = 0.
    std::unique_ptr<MShape> makeShape();
    // The figure as a run of one figure item; "<Table Empty>" without rows.
    MMathList toMathList();

    int placementMode() const { return m_placementMode; }
    void setPlacementMode(int mode) { m_placementMode = mode; }
    // When set, the figure is described for screen readers and answer cells
    // describe themselves in the answer colour.
    bool describeFlag() const { return m_describe; }
    void setDescribeFlag(bool describe) { m_describe = describe; }

private:
    // How far the figure moves up for the placement mode.
    double placementRise(int firstRowAscent, int totalHeight) const;
    // The alternative text of the whole table.
    CString describeTable() const;
    // Half the wider of the horizontal borders meeting the vertical edge
    // left of `column` at the top of `row`; with `rightEdge` the edge right of
    // cell `column`, the row's last.
    int cornerReach(int row, int column, bool rightEdge) const;
    std::unique_ptr<MSimpleLineSegment> edgeSegment(int row, int column, double x, double top, int rowHeight,
                                                    bool rightEdge) const;

    std::vector<std::unique_ptr<MTableRow>> m_rows;
    int m_placementMode = PlaceFirstBaseline;
    bool m_describe = false;
};
