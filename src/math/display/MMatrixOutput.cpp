// Typed text, markup and drawing of MMatrix.

#include "math/display/MMatrix.h"

#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"

#include <QFont>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The caller supplies the surrounding brackets, and det( ) where the flag is set.
constexpr const char* kEmptyMatrixText = "Empty Matrix";
// What an empty matrix draws in its place.
constexpr const char* kInvalidMatrixText = "[[Invalid], [Matrix]]";

// Layout lengths in units of the default math font (pixel size 240); each is
// scaled to the font drawn in.
constexpr int kReferencePixelSize = 240;
// Space between a bracket's stroke and the outermost columns; the next value is the same for the
// first and last rows.
constexpr int kBracketToColumn = 110;
constexpr int kBracketToRow = 20;
constexpr int kRowGap = 30;
// The rule of an augmented matrix runs through the middle of this gap.
constexpr int kColumnGap = 260;
// Length of the short horizontal arms at the ends of a square bracket. Determinant bars have none.
constexpr int kSerifLength = 90;
constexpr int kStrokeWidth = 12;
// The dotted rule of an augmented matrix stops this far inside the top and
// bottom edges, whatever the font size.
constexpr int kRuleInset = 40;

// How the rows and the entries of a row are set apart in a text form.
struct GridSeparators
{
    // Opening and closing go around each row, the other two strings only between neighbours, so
    // there is no trailing separator.
    const char* rowOpening;
    const char* rowClosing;
    const char* betweenRows;
    const char* betweenEntries;
};

constexpr GridSeparators kTypedGrid{"[", "]", ", ", ", "};
constexpr GridSeparators kAsciiMathGrid{"[", "]", ",", ","};
// LaTeX rows have no brackets of their own, since the surrounding environment draws them. The
// escaped literal stands for two backslashes, the LaTeX row break.
constexpr GridSeparators kLatexGrid{"", "", "\\\\", "&"};

// The entries' texts row by row, set apart by `separators`.
template <typename EntryText>
CString joinedEntries(const MMatrix& matrix, const GridSeparators& separators, EntryText entryText)
{
    // Gives the rows without an outer pair of brackets, which each caller adds in its own
    // notation. With the typed separators a 2 x 2 matrix becomes [a, b], [c, d]. An empty matrix
    // gives an empty text.
    CString text;
    for (int row = 1; row <= matrix.rowCount(); ++row) {
        if (row > 1)
            text += separators.betweenRows;
        text += separators.rowOpening;
        for (int column = 1; column <= matrix.columnCount(); ++column) {
            if (column > 1)
                text += separators.betweenEntries;
            text += entryText(*matrix.entry(row, column));
        }
        text += separators.rowClosing;
    }
    return text;
}

struct MatrixMetrics
{
    explicit MatrixMetrics(const QFont& font)
    {
        // The absolute value keeps every length non-negative whatever the sign of the size. At
        // pixel size 120 the lengths are half the reference ones: 55, 10, 15, 130, 45 and 6.
        const int s = std::abs(fontPixelSize(font));
        bracketToColumn = mulDivRound(kBracketToColumn, s, kReferencePixelSize);
        bracketToRow = mulDivRound(kBracketToRow, s, kReferencePixelSize);
        rowGap = mulDivRound(kRowGap, s, kReferencePixelSize);
        columnGap = mulDivRound(kColumnGap, s, kReferencePixelSize);
        serif = mulDivRound(kSerifLength, s, kReferencePixelSize);
        stroke = mulDivRound(kStrokeWidth, s, kReferencePixelSize);
    }

    int bracketToColumn; // A
    int bracketToRow;    // B
    int rowGap;          // C
    int columnGap;       // D
    int serif;           // E
    int stroke;          // F
};

} // namespace

// --- Typed text ----------------------------------------------------------------------------------

CString MMatrix::typedText() const
{
    CString text(m_isDeterminant ? "det([" : "[");
    if (!isNonEmpty()) {
        text += kEmptyMatrixText;
    } else {
        text += joinedEntries(*this, kTypedGrid, [](const MExpression& entry) {
            // The reader's own form, so that the text reads back; writing it
            // splits fraction coefficients, hence the copy.
            MExpression copy(entry);
            // The lambda returns by value, so the result outlives this local text even if
            // typedText hands back a reference to it.
            CString entryText;
            return copy.typedText(entryText);
        });
    }
    text += "]";
    if (m_isDeterminant)
        text += ")";
    return text;
}

// --- Markup --------------------------------------------------------------------------------------

bool MMatrix::supportsMarkup(int format) const
{
    if (!isNonEmpty())
        return false;
    // Has to follow the same format choice as markup(), so that the entries are asked about the
    // format they will be written in. A dotted rule is offered in LaTeX alone; with a single
    // column the flag has no effect.
    if (m_printAsAugmentedMatrix && m_columnCount > 1) {
        if (format == MarkupAsciiMath)
            return false;
        if (format == MarkupShorter)
            format = MarkupLatex;
    }
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [format](const MExpression& e) { return e.supportsMarkup(format); });
}

CString MMatrix::markup(int format) const
{
    // Emptiness is not tested here, nor is AsciiMath refused for an augmented matrix, where the
    // rule would simply be dropped. supportsMarkup() is the place that answers both questions.
    const bool augmented = m_printAsAugmentedMatrix && m_columnCount > 1;
    if (augmented && format == MarkupShorter)
        format = MarkupLatex;
    const auto entryMarkup = [format](const MExpression& entry) { return entry.markup(format); };

    if (format == MarkupAsciiMath) {
        // AsciiMath has the determinant written as abs(...) around the bracketed rows, which gives
        // it the vertical bars.
        CString text(m_isDeterminant ? "abs(" : "[");
        text += joinedEntries(*this, kAsciiMathGrid, entryMarkup);
        text += m_isDeterminant ? ")" : "]";
        return text;
    }

    CString opening;
    CString closing;
    if (augmented) {
        // {rr:r}: a dashed rule before the last column.
        CString columns("{");
        for (int j = 1; j < m_columnCount; ++j)
            columns += "r";
        columns += ":r}";
        opening = CString(m_isDeterminant ? "\\left|\\begin{array}" : "\\left[\\begin{array}") + columns;
        closing = m_isDeterminant ? "\\end{array}\\right|" : "\\end{array}\\right]";
    } else {
        opening = m_isDeterminant ? "\\begin{vmatrix}" : "\\begin{bmatrix}";
        closing = m_isDeterminant ? "\\end{vmatrix}" : "\\end{bmatrix}";
    }

    return opening + joinedEntries(*this, kLatexGrid, entryMarkup) + closing;
}

// --- Drawing -------------------------------------------------------------------------------------

MExtent& MMatrix::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

MExtent& MMatrix::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                               int measureOnly)
{
    if (!isNonEmpty()) {
        // The placeholder is read from typed text and drawn by this same method. The test that
        // follows ends the recursion: if the text gave an empty matrix too, the extent is zero and
        // nothing is drawn.
        MMatrix placeholder(kInvalidMatrixText);
        if (!placeholder.isNonEmpty()) {
            extent = MExtent();
            return extent;
        }
        return placeholder.drawWithFont(extent, context, position, font, measureOnly);
    }

    const MatrixMetrics m(font);

    // Measure every entry; rows stack their entries on one baseline.
    std::vector<MExtent> entryExtents(m_entries.size());
    std::vector<MExtent> rowExtents(static_cast<size_t>(m_rowCount));
    std::vector<int> columnWidths(static_cast<size_t>(m_columnCount), 0);
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < m_columnCount; ++j) {
            MExtent& e = entryExtents[static_cast<size_t>(indexOf(i, j))];
            // Each entry is measured from a copy, so whatever drawNode does to its position leaves
            // the caller's position alone.
            IntPoint origin = position;
            at(i, j).drawNode(e, context, origin, font, false, false, false, 1, false);
            // Later steps take only height, ascent and descent from a row's extent; the horizontal
            // layout comes from columnWidths.
            rowExtents[static_cast<size_t>(i)] += e;
            columnWidths[static_cast<size_t>(j)] = std::max(columnWidths[static_cast<size_t>(j)], e.width());
        }
    }

    // At pixel size 240, columns of 100, 200 and 150 give 2*260 + 2*(110 + 12) + 450 = 1214.
    // Height follows the same pattern: two rows of 250 give 30 + 2*(20 + 12) + 500 = 594.
    int width = (m_columnCount - 1) * m.columnGap + 2 * (m.bracketToColumn + m.stroke);
    for (int w : columnWidths)
        width += w;
    int height = (m_rowCount - 1) * m.rowGap + 2 * (m.bracketToRow + m.stroke);
    for (const MExtent& row : rowExtents)
        height += row.height();

    int descent = 0;
    if (m_rowCount % 2 == 1) {
        // The baseline is the middle row's.
        const int middle = m_rowCount / 2;
        // Counts up from the bottom edge: padding and stroke, each row below the middle with its
        // gap, then the middle row's own descent.
        descent = m.bracketToRow + m.stroke + rowExtents[static_cast<size_t>(middle)].descent();
        for (int i = middle + 1; i < m_rowCount; ++i)
            descent += rowExtents[static_cast<size_t>(i)].height() + m.rowGap;
    } else {
        const int t = fontLineHeightThreeFifths(font);
        // With an even number of rows no row can lend its baseline, so the middle of the box is
        // put (t * 3) / 5 above it. A height of 594 and t = 100 give 297 - 60 = 237.
        descent = height / 2 - (t * 3) / 5;
    }
    extent = MExtent(width, height, descent);
    if (measureOnly)
        return extent;

    const int x0 = position.x;
    const int y0 = position.y;
    const int ascent = extent.ascent();

    // Entries, each centred in its column.
    int y = y0 + ascent - m.stroke - m.bracketToRow;
    for (int i = 0; i < m_rowCount; ++i) {
        const MExtent& row = rowExtents[static_cast<size_t>(i)];
        // The y axis points up here: y starts inside the top edge and falls by the row's ascent to
        // reach its baseline, then by its descent and the gap to reach the next row's top.
        y -= row.ascent();
        int x = x0 + m.bracketToColumn + m.stroke;
        for (int j = 0; j < m_columnCount; ++j) {
            const int columnWidth = columnWidths[static_cast<size_t>(j)];
            const int entryWidth = entryExtents[static_cast<size_t>(indexOf(i, j))].width();
            // An entry 120 wide in a column of 200 starts 40 to the right of the column's edge.
            IntPoint origin(x + (columnWidth - entryWidth) / 2, y);
            MExtent drawn;
            // The extent of the drawing pass is not used; placement rests on the measured extents
            // alone.
            at(i, j).drawNode(drawn, context, origin, font, false, false, false, 0, false);
            x += m.columnGap + columnWidth;
        }
        y -= m.rowGap + row.descent();
    }

    QPainter* painter = context.painter();
    // Constructed before the first change of pen or brush and alive until the method returns, so
    // it spans all of them.
    const MDrawStateGuard guard(context);
    // Takes the painter's current colour, so the brackets match the text. Mitred joins keep the
    // bracket corners sharp.
    const QPen bracketPen(painter->pen().color(), m.stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter->setPen(bracketPen);
    // drawPath fills with the current brush, and Qt closes open subpaths for filling; a brush left
    // set would paint over the brackets' inside.
    painter->setBrush(Qt::NoBrush);

    // A stroke is centred on its path, so the path lies half a stroke inside the box on each side.
    // With a stroke of 12 the path runs 6 inside each edge.
    const int yTop = y0 + ascent - m.stroke / 2;
    const int yBottom = yTop + m.stroke - height;
    const int xLeft = x0 + m.stroke / 2;
    const int xRight = x0 + width - m.stroke + m.stroke / 2;
    QPainterPath brackets;
    if (m_isDeterminant) {
        brackets.moveTo(xLeft, yTop);
        brackets.lineTo(xLeft, yBottom);
        brackets.moveTo(xRight, yTop);
        brackets.lineTo(xRight, yBottom);
    } else {
        // The arms point inwards from both sides. The second moveTo starts a new subpath; without
        // it a line would join the two brackets.
        brackets.moveTo(xLeft + m.serif, yTop);
        brackets.lineTo(xLeft, yTop);
        brackets.lineTo(xLeft, yBottom);
        brackets.lineTo(xLeft + m.serif, yBottom);
        brackets.moveTo(xRight - m.serif, yTop);
        brackets.lineTo(xRight, yTop);
        brackets.lineTo(xRight, yBottom);
        brackets.lineTo(xRight - m.serif, yBottom);
    }
    painter->drawPath(brackets);

    // A one-column matrix has no last column to set apart.
    if (m_printAsAugmentedMatrix && m_columnCount > 1) {
        // Starts half a gap left of the first column and steps over every column but the last,
        // ending mid-gap. With x0 = 0 and the widths 100, 200 and 150 it goes -8, 352, 812,
        // halfway between 682, where column two ends, and 942, where column three starts.
        int xRule = x0 + m.bracketToColumn + m.stroke - m.columnGap / 2;
        for (int j = 0; j + 1 < m_columnCount; ++j)
            xRule += columnWidths[static_cast<size_t>(j)] + m.columnGap;
        QPen dotted(bracketPen);
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        context.drawLine(xRule, y0 + ascent - kRuleInset, xRule, y0 - descent + kRuleInset);
    }

    // A measuring call has returned before this point, so it leaves the position where it was.
    position.x += width;
    return extent;
}
