/*
 * Measures table cells, turns each into a figure, and keeps the lists that group cells into rows
 * and columns. A cell caches its content's extent when the content is set; paddings are added at
 * each request, so they can change later without a new measurement. Row height and column width
 * come from these padded extents, so contents and paddings must be settled before the lists are
 * measured and the resulting boxes handed to the cells for drawing. Lists hold plain pointers, and
 * a change made through a view reaches the row's own cell.
 */
#include "math/display/MTableEntry.h"

#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "geometry/MSimplePolygon.h"
#include "math/display/MTable.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"

#include <algorithm>

// --- MTableEntryBorder --------------------------------------------------------------------

MTableEntryBorder::MTableEntryBorder()
{
    reset();
}

void MTableEntryBorder::reset()
{
    for (MElementStyle* side : {&m_left, &m_right, &m_top, &m_bottom}) {
        side->setColor(0, 255);
        side->setPenStyle(0);
        side->setWidth(0);
    }
}

// --- MTableEntry --------------------------------------------------------------------------

MTableEntry::MTableEntry() = default;

void MTableEntry::reset()
{
    m_leftPadding = m_topPadding = m_rightPadding = m_bottomPadding = kDefaultPadding;
    m_verticalAlignment = AlignBaseline;
    m_horizontalAlignment = AlignLeft;
    m_border.reset();
    m_background = kNoBackground;
}

void MTableEntry::setContent(const MMathList& content)
{
    m_content = content;
    m_content.measure(m_contentExtent);
}

bool MTableEntry::sitsOnBaseline() const
{
    // Has to agree with the default branch of the switch in makeShape: a cell counted as on the
    // baseline when the row is measured must also be placed on it.
    return m_verticalAlignment != AlignMiddle && m_verticalAlignment != AlignTop
           && m_verticalAlignment != AlignBottom;
}

bool MTableEntry::holdsAnswer() const
{
    for (int i = 0; i < m_content.itemCount(); ++i) {
        if (m_content.itemAt(i)->color() == MElementStyle::AnswerColorRef)
            return true;
    }
    return false;
}

MExtent MTableEntry::cellExtent() const
{
    MExtent extent = m_contentExtent;
    // The bottom padding counts in both height and descent, so the ascent grows by the top padding
    // alone. With paddings of 36, a content of height 200 and descent 50 gives height 272 and
    // descent 86.
    extent.grow(m_leftPadding + m_rightPadding, m_topPadding + m_bottomPadding, m_bottomPadding);
    return extent;
}

std::unique_ptr<MShape> MTableEntry::makeShape(const MPoint& topLeft, const MExtent& box) const
{
    auto shape = std::make_unique<MShape>(m_name);
    const double x = topLeft.x;
    const double y = topLeft.y;
    const int w = box.width();
    const int h = box.height();

    if (m_background != kNoBackground) {
        // First, so that the content lies on top of it.
        auto fill = std::make_unique<MSimplePolygon>(true, CString());
        // The fill covers the whole box, not just the content; y points up, so the lower corners
        // are at y - h.
        fill->addPoint(x, y);
        fill->addPoint(x + w, y);
        fill->addPoint(x + w, y - h);
        fill->addPoint(x, y - h);
        fill->style().setColor(m_background, 255);
        fill->style().setWidth(0);
        shape->addElement(std::move(fill));
    }

    const int contentWidth = m_contentExtent.width();
    const int contentHeight = m_contentExtent.height();
    // Offset from the box's left edge. For a box 500 wide, paddings of 36 and content 200 wide,
    // left gives 36, right 264 and centre 36 + 228 / 2 = 150.
    int dx = m_leftPadding;
    if (m_horizontalAlignment == AlignRight)
        dx = w - m_rightPadding - contentWidth;
    else if (m_horizontalAlignment == AlignCentre)
        dx = m_leftPadding + (w - m_rightPadding - m_leftPadding - contentWidth) / 2;

    // Measured downwards from the box's top.
    int dy = 0;
    switch (m_verticalAlignment) {
    case AlignTop: dy = m_topPadding; break;
    case AlignMiddle: dy = m_topPadding + (h - m_bottomPadding - contentHeight - m_topPadding) / 2; break;
    case AlignBottom: dy = h - m_bottomPadding - contentHeight; break;
    default:
        // The content's baseline on the row's baseline.
        dy = (h - box.descent()) - m_contentExtent.ascent();
        break;
    }

    // The label hangs from its top-left corner, so dy, counted downwards, is subtracted from y.
    shape->addElement(std::make_unique<MLabel>(m_content, MPoint(x + dx, y - dy),
                                               MLabel::AlignLeft | MLabel::AlignTop, CString()));
    return shape;
}

// --- Lists ----------------------------------------------------------------------------------

MTableEntryList::MTableEntryList(const MTableEntryList& other)
    : m_entries(other.m_entries), m_owning(false)
{
}

MTableEntryList::~MTableEntryList()
{
    removeAll();
}

MTableEntry* MTableEntryList::entryAtIndex(int n) const
{
    if (n < 0 || n >= count())
        return nullptr;
    return m_entries[size_t(n)];
}

void MTableEntryList::assignView(const MTableEntryList& other)
{
    if (&other == this) {
        // Viewing itself: the cells stay, but must not be deleted twice.
        m_owning = false;
        return;
    }
    // Cells owned here are deleted before the other list is read, so the other list must not be a
    // view of them.
    removeAll();
    m_owning = false;
    m_entries = other.m_entries;
}

void MTableEntryList::removeAll()
{
    if (m_owning) {
        for (MTableEntry* entry : m_entries)
            delete entry;
    }
    m_entries.clear();
}

MExtent MTableEntryList::extent() const
{
    MExtent combined;
    int tallest = 0;
    for (const MTableEntry* entry : m_entries) {
        const MExtent cell = entry->cellExtent();
        if (entry->sitsOnBaseline())
            combined += cell;
        else
            tallest = std::max(tallest, cell.height());
    }
    // With a combined height of 300 and descent of 80, a middle-aligned cell of 400 gives height
    // 400 and descent 130.
    if (tallest > combined.height()) {
        // A taller cell aligned otherwise stretches the row half above and
        // half below the baseline.
        const int extra = tallest - combined.height();
        combined.grow(0, extra, extra / 2);
    }
    // Adding the cells up also summed their widths, which mean nothing for a row's height.
    combined.setWidth(0);
    return combined;
}

void MTableEntryList::setBottomPadding(int padding)
{
    for (MTableEntry* entry : m_entries)
        entry->setBottomPadding(padding);
}

void MTableEntryList::setVerticalAlignment(int alignment)
{
    for (MTableEntry* entry : m_entries)
        entry->setVerticalAlignment(alignment);
}

void MTableRow::ensureCells(int n)
{
    // Cells made for a view would belong to no row.
    if (!m_owning)
        return;
    // A row already long enough is left as it is, never shortened.
    const int wanted = std::min(n, MTable::kMaxColumns);
    while (count() < wanted)
        m_entries.push_back(new MTableEntry);
}

void MTableRow::setBackground(int colour)
{
    for (MTableEntry* entry : m_entries)
        entry->setBackground(colour);
}

MExtent MTableColumn::width() const
{
    int widest = 0;
    for (const MTableEntry* entry : m_entries)
        widest = std::max(widest, entry->cellExtent().width());
    return MExtent(widest, 0, 0);
}

void MTableColumn::setLeftPadding(int padding)
{
    for (MTableEntry* entry : m_entries)
        entry->setLeftPadding(padding);
}
