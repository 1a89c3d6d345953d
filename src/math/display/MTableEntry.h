#pragma once

#include "core/CString.h"
#include "geometry/MElementStyle.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"

#include <memory>
#include <vector>

class MPoint;
class MShape;

// The four border sides of a table cell. A side of width 0 draws nothing.
class MTableEntryBorder
{
public:
    MTableEntryBorder();

    // Every side black, opaque, pen style 0, width 0.
    void reset();

    MElementStyle& left() { return m_left; }
    MElementStyle& right() { return m_right; }
    MElementStyle& top() { return m_top; }
    MElementStyle& bottom() { return m_bottom; }
    const MElementStyle& left() const { return m_left; }
    const MElementStyle& right() const { return m_right; }
    const MElementStyle& top() const { return m_top; }
    const MElementStyle& bottom() const { return m_bottom; }

private:
    MElementStyle m_left;
    MElementStyle m_right;
    MElementStyle m_top;
    MElementStyle m_bottom;
};

// One cell of a table: a run of text and mathematics with the space around
// it, its alignments, its own border sides and a background. Units are
// twips, y up.
class MTableEntry
{
public:
    static constexpr int kDefaultPadding = 36;
    // White is never painted: it stands for "no background".
    static constexpr int kNoBackground = 0xFFFFFF;

    // Where the content sits in the row's height. Any other value acts as
    // AlignBaseline.
    enum VerticalAlignment : int {
        AlignBaseline = 1, // content baseline on the row's baseline
        AlignMiddle = 2,
        AlignTop = 3,
        AlignBottom = 4,
    };
    // Any other value acts as AlignLeft.
    enum HorizontalAlignment : int {
        AlignLeft = 1,
        AlignCentre = 2,
        AlignRight = 3,
    };

    MTableEntry();

    // Paddings, alignments, border and background back to the defaults;
    // the content and the name stay.
    void reset();

    // Copies the run and caches its measured extent; later changes to the
    // copy are not measured again.
    void setContent(const MMathList& content);
    const MMathList& content() const { return m_content; }
    const MExtent& contentExtent() const { return m_contentExtent; }

    const CString& name() const { return m_name; }
    void setName(const CString& name) { m_name = name; }

    int leftPadding() const { return m_leftPadding; }
    int topPadding() const { return m_topPadding; }
    int rightPadding() const { return m_rightPadding; }
    int bottomPadding() const { return m_bottomPadding; }
    void setLeftPadding(int padding) { m_leftPadding = padding; }
    void setTopPadding(int padding) { m_topPadding = padding; }
    void setRightPadding(int padding) { m_rightPadding = padding; }
    // The bottom padding also deepens the cell's descent.
    void setBottomPadding(int padding) { m_bottomPadding = padding; }

    int verticalAlignment() const { return m_verticalAlignment; }
    int horizontalAlignment() const { return m_horizontalAlignment; }
    void setVerticalAlignment(int alignment) { m_verticalAlignment = alignment; }
    void setHorizontalAlignment(int alignment) { m_horizontalAlignment = alignment; }
    // Only 2, 3 and 4 leave the row's baseline.
    bool sitsOnBaseline() const;

    MTableEntryBorder& border() { return m_border; }
    const MTableEntryBorder& border() const { return m_border; }

    // 0x00BBGGRR; kNoBackground for none.
    int background() const { return m_background; }
    void setBackground(int colour) { m_background = colour; }

    // Some item of the content has the answer colour.
    bool holdsAnswer() const;

    // The content's extent with the paddings: left and right widen it, top
    // and bottom heighten it, the bottom padding deepens it.
    MExtent cellExtent() const;

    // The cell's figure in a box of `box`'s width, height and descent whose
    // top-left corner is `topLeft`: the background (when there is one) under
    // a label of the content placed by the paddings and alignments.
    std::unique_ptr<MShape> makeShape(const MPoint& topLeft, const MExtent& box) const;

private:
    MMathList m_content;
    MExtent m_contentExtent;
    CString m_name;
    int m_leftPadding = kDefaultPadding;
    int m_topPadding = kDefaultPadding;
    int m_rightPadding = kDefaultPadding;
    int m_bottomPadding = kDefaultPadding;
    int m_verticalAlignment = AlignBaseline;
    int m_horizontalAlignment = AlignLeft;
    MTableEntryBorder m_border;
    int m_background = kNoBackground;
};

// A list of cells that either owns them (a row) or only views cells owned
// by rows (a column, or any copy). A table's cells are thus owned by
// exactly one row however many views of them exist.
class MTableEntryList
{
public:
    // A copy is a view of the same cells and never owns them.
    MTableEntryList(const MTableEntryList& other);
    MTableEntryList& operator=(const MTableEntryList&) = delete;
    ~MTableEntryList();

    int count() const { return int(m_entries.size()); }
    bool isOwning() const { return m_owning; }
    // Cell n (from 0), or null.
    MTableEntry* entryAtIndex(int n) const;
    // Empties this list (deleting its cells when it owns them), stops owning
    // and views the other list's cells.
    void assignView(const MTableEntryList& other);
    // Deletes the cells when owning; empties the list.
    void removeAll();

    // The row's height and descent: cells on the baseline combine side by
    // side; a taller cell aligned otherwise adds the difference to the
    // height and half of it to the descent. The width is 0.
    MExtent extent() const;

    void setBottomPadding(int padding);
    void setVerticalAlignment(int alignment);

protected:
    explicit MTableEntryList(bool owning) : m_owning(owning) {}

    std::vector<MTableEntry*> m_entries;
    bool m_owning = false;

    friend class MTable;
};

// A row of a table: owns its cells.
class MTableRow : public MTableEntryList
{
public:
    MTableRow() : MTableEntryList(true) {}
    // A view of the other row's cells.
    MTableRow(const MTableRow& other) = default;

    // Appends default cells until the row has n (at most MTable::kMaxColumns);
    // a view of a row makes none.
    void ensureCells(int n);
    void setBackground(int colour);
};

// A column of a table: a view of cells that rows own.
class MTableColumn : public MTableEntryList
{
public:
    MTableColumn() : MTableEntryList(false) {}
    MTableColumn(const MTableColumn& other) = default;

    // Width: the largest padded width of the cells; height and descent 0.
    MExtent width() const;
    void setLeftPadding(int padding);
};
