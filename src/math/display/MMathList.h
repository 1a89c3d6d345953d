#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/IntGeometry.h"
#include "math/values/MExtent.h"
#include "math/values/MPrintable.h"

#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class MApproximation;
class MCompoundInequality;
class MDrawContext;
class MEquation;
class MExpression;
class MInequality;
class MMathObject;
class MShape;
class MSolutionSet;
class MVerticalList;
struct MSimplifyOptions;

// A run of text and mathematics on one baseline: every prompt, choice,
// answer, heading line, table cell and label. The run owns its items.
//
// A run with more than one line is a run whose only item is a vertical
// list; its lines are that list's runs.
//
// The measured extent is cached; every change that can alter it clears the
// layout-valid flag (colour and underline do not).
class MMathList : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MMathList)

public:
    static constexpr int32_t kSchema = 1;

    // Display styles of a solution set.
    enum SolutionSetStyle : int {
        SolutionsInline = 1,       // values separated by ", "
        SolutionsWithAnd = 2,      // two values joined by " and "
        SolutionsOnePerLine = 3,   // a vertical list, one value per line
    };

    MMathList();
    MMathList(const MMathList& other);
    MMathList(MMathList&& other) noexcept;
    explicit MMathList(const MMathObject& item);
    MMathList(const MSolutionSet& set, int style);
    ~MMathList() override;

    MMathList& operator=(const MMathList& other) { return assign(other); }
    MMathList& operator=(MMathList&& other) noexcept { return moveAssign(other); }

    MMathList& assign(const MMathList& other);
    MMathList& moveAssign(MMathList& other) noexcept;
    // One plain-text item.
    void assignText(const CString& text);

    // --- Items --------------------------------------------------------------------------

    int itemCount() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    // Null when the index is out of range.
    MMathObject* itemAt(int index);
    const MMathObject* itemAt(int index) const;

    void append(const MMathObject& item);
    // Takes ownership; a null pointer is ignored.
    void appendOwned(MMathObject* item);
    // A figure item (kind 1208) taking ownership of the shape; a null
    // pointer is ignored.
    void appendShape(MShape* shape);
    // Copies of every item of `other`. Into an empty run the other's layout
    // comes along, so a copy of a measured run need not be measured again.
    void appendCopies(const MMathList& other);
    void appendList(const MMathList& other) { appendCopies(other); }

    void removeAll();
    // 1 when an item was removed, 0 when there is none at the index.
    int removeAt(int index);

    // The payload of the only item when it is of the asked kind; else null.
    MExpression* singleExpression() const;
    MEquation* singleEquation() const;
    MInequality* singleInequality() const;
    MCompoundInequality* singleCompoundInequality() const;
    MShape* singleShape() const;
    MApproximation* singleApproximation() const;

    // Same items in the same order; style is not compared.
    bool equals(const MMathList& other) const;
    bool differs(const MMathList& other) const { return !equals(other); }
    bool operator==(const MMathList& other) const { return equals(other); }

    // --- Lines --------------------------------------------------------------------------

    int lineCount() const;
    // Line `index`, created (with any lines before it) when missing. A run
    // that is not yet a vertical list becomes one, its items on line 0.
    MMathList* lineAt(int index);
    void appendLine(const MMathList& line);
    void appendToLine(int index, const MMathList& items);
    void appendToLastLine(const MMathList& items);
    void appendItemToLine(int index, const MMathObject& item);

    // --- Reading typed text ---------------------------------------------------------------

    // Question text: plain text with mathematics and notations in square
    // brackets; "\[" is a literal bracket.
    void appendMarkup(const CString& text);
    // One notation, brackets included.
    void appendBracketNotation(const CString& text);
    // Each appends the notation and returns 1 when the text is that
    // geometry notation; otherwise returns 0 and appends nothing.
    int appendLineNotation(const CString& text);
    int appendRayNotation(const CString& text);
    int appendSegmentNotation(const CString& text);
    int appendArcNotation(const CString& text);
    int appendAngleNotation(const CString& text);
    int appendCircleNotation(const CString& text);
    int appendTriangleNotation(const CString& text);
    // Blanks off both ends and, inside a bracketed text, off the inner
    // sides of the brackets: "[  angle ABC ]" -> "[angle ABC]".
    static CString trimNotationBlanks(const CString& text);

    // The geometry notations, in the order the readers try them.
    enum class GeometryNotation { Line, Ray, Segment, Arc, Angle, Circle, Triangle };

    // --- Queries --------------------------------------------------------------------------

    // Whether typed text of the run reads back into the same items.
    bool isTextual(int allowVerticalList) const;
    bool containsMath() const;
    bool containsFigure() const;
    bool containsCode(int code) const;
    bool hasError() const;
    // The largest number over all items; false when the run is empty or
    // some item has no numbers.
    bool maxNumericValue(double& out) const;
    uint32_t hash() const;

    // --- Style ----------------------------------------------------------------------------

    void markAsAnswer();
    void setItalic(int italic);
    // Twentieths of a point; 0 is the default size.
    void setFontSize(int size);
    void setFontWeight(int weight);
    void setUnderline(int underline);
    void setColor(int color);
    void clearFormatting();
    // With `deep` set the items drop their own measured layouts too.
    void invalidateLayout(int deep = 0);
    // An engine command on every expression and on both sides of every
    // equation and inequality.
    void applyOperation(int command, MSimplifyOptions* options = nullptr);

    bool isLayoutValid() const { return m_layoutValid; }
    const MExtent& cachedExtent() const { return m_cachedExtent; }

    // --- Archive --------------------------------------------------------------------------

    // Schema, then the items as a list of tagged objects.
    void serialize(CArchive& ar) override;

    // ==== Layout and output (MMathListLayout.cpp, MMathListOutput.cpp)
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;
    using MPrintable::measure;
    bool supportsMarkup(int format) const override;
    CString delimitedMarkup(int format) const override;
    CString markup(int format) const override;
    QList<MPrintable*> children() const override;

    // Breaks the run into lines no wider than `width`; without a context a
    // temporary one measures.
    void wrapToWidth(int width, MDrawContext* context = nullptr);
    // Replaces the content by the question text read and wrapped.
    void setTextWrapped(const CString& text, int width, MDrawContext* context = nullptr);
    // The extent of the drawn ink: height and descent of the ink, width to
    // its right edge.
    MExtent measureInk();
    // The ink's rectangle relative to the drawing origin, y up.
    IntRect measureTrimmed(double zoom);

    CString typedText() const;
    CString plainText() const;
    // Alternative text; `answers` keeps the descriptions of answer-coloured
    // figure parts.
    CString describe(int answers) const;
    // ---- end of block: Layout and output ----

private:
    using ItemList = std::vector<std::unique_ptr<MMathObject>>;

    // The vertical list of a run whose only item is one; else null.
    MVerticalList* soleVerticalList() const;
    // The payload of the only item when it is of `kind`; else null.
    void* soleItemPayload(int kind) const;
    // Whether the text is the notation, with its label and the letter before
    // the figure ("m" a measure, "l" a length, else empty). An empty label
    // makes it no notation.
    static bool readGeometryNotation(const CString& text, GeometryNotation notation, CString& label,
                                     CString& mode);
    int appendGeometryNotation(const CString& text, GeometryNotation notation);

    friend struct MMathListTestAccess;

    ItemList m_items;
    bool m_layoutValid = false;
    MExtent m_cachedExtent;
};

// Runs `list.serialize` on the archive (a run kept inline in another
// record, without a class tag of its own).
CArchive& archiveMathList(CArchive& ar, MMathList& list);
