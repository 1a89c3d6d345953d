#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/values/MPrintable.h"

#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class MDrawContext;
class MMathList;
class MMathObject;
class QFont;

// Runs of text and mathematics stacked as lines, left-aligned, one below
// the other, optionally between stretched brackets or braces. Systems of
// equations, piecewise braces, solutions one per line and every run wrapped
// to a width are shown this way: a run of several lines is a run whose only
// item is one of these.
//
// The list owns its lines. The baseline of the whole list is its first
// line's baseline.
class MVerticalList : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MVerticalList)

public:
    static constexpr int32_t kSchema = 3;

    // Which delimiters enclose the lines; any other value draws none.
    enum BracketStyle : int {
        NoBrackets = 0,
        Parentheses = 1,
        LeftParenthesis = 2,
        RightParenthesis = 3,
        Braces = 4,
        LeftBrace = 5,
        RightBrace = 6,
        RightSquareBracket = 7,
        LeftSquareBracket = 8,
        SquareBrackets = 9,
        SquareThenRound = 10,
        RoundThenSquare = 11,
    };

    // The colour that marks answers (0x00BBGGRR).
    static constexpr int kAnswerColor = 255;

    // No lines, no brackets, black, no gap.
    MVerticalList();
    MVerticalList(const MVerticalList& other);
    // The text's lines wrapped to `width` logical units in the calling
    // thread's default font, each line one styled-text item. Line feeds
    // end lines; a word wider than the width is cut and hyphenated.
    MVerticalList(const CString& text, int width);
    ~MVerticalList() override;

    MVerticalList& operator=(const MVerticalList&) = delete;

    // --- Lines -----------------------------------------------------------------

    int lineCount() const { return int(m_lines.size()); }
    // The line at `index`, which must be below lineCount().
    MMathList& line(int index);
    const MMathList& line(int index) const;
    // The line at `index`; null when there is none, unless `create` is set:
    // then empty lines are appended until it exists.
    MMathList* lineAt(int index, bool create);
    // Appends a copy of the run as the new last line.
    void appendLine(const MMathList& run);
    // Appends a line holding a copy of the item.
    void appendItemLine(const MMathObject& item);
    // Appends copies of the run's items, or of one item, to line `index`,
    // creating lines as needed.
    void appendToLine(int index, const MMathList& run);
    void appendItemToLine(int index, const MMathObject& item);
    // Makes `out` a copy of line `index`; false, with `out` unchanged, when
    // there is no such line.
    bool copyLine(int index, MMathList& out) const;
    // Takes ownership of a finished line (the wrapper hands over its lines
    // without copying them).
    void appendOwnedLine(std::unique_ptr<MMathList> run);
    bool removeLine(int index);
    void removeAllLines();

    // --- Style -------------------------------------------------------------------

    int bracketStyle() const { return m_bracketStyle; }
    void setBracketStyle(int style) { m_bracketStyle = style; }
    int bracketColor() const { return m_bracketColor; }
    // Colours every line and the brackets.
    void setColor(int color);
    // Extra room between neighbouring lines, in logical units.
    int lineGap() const { return m_lineGap; }
    void setLineGap(int gap) { m_lineGap = gap; }
    void setItalic(int italic);
    void setUnderline(int underline);
    void setFontSize(int size);
    void setFontWeight(int weight);
    // Every line in the answer style, the brackets red.
    void markAsAnswer();
    // Drops every line's measured layout, items included.
    void invalidateLayout();

    // --- Queries -------------------------------------------------------------------

    // Same lines and bracket style; colour and gap are not compared.
    bool equals(const MVerticalList& other) const;
    bool containsLine(const MMathList& run) const;
    bool containsCode(int code) const;
    bool hasError() const;
    bool containsMath() const;
    bool containsFigure() const;
    // No brackets, and every line reads back from typed text on its own.
    bool isTextual() const;
    // The largest number over all lines; false when a line has none or
    // there are no lines.
    bool maxNumericValue(double& value) const;
    int hash() const;
    // The lines' typed texts joined by CR LF.
    CString typedText() const;

    // --- CObject and MPrintable ---------------------------------------------------

    // Schema 3: lines, bracket style, bracket colour, line gap.
    void serialize(CArchive& ar) override;

    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;
    // With `linesOnly` the brackets are neither drawn nor counted.
    MExtent& drawLines(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly, int linesOnly);
    // Only without brackets and gap, which markup cannot show.
    bool supportsMarkup(int format) const override;
    // One line: its delimited markup. Several: a tagged block of lines.
    CString delimitedMarkup(int format) const override;
    // The markup of the only line; empty otherwise.
    CString markup(int format) const override;
    QList<MPrintable*> children() const override;

private:
    void loadLines(CArchive& ar);
    // The delimiter on one side, stretched to the content; measures only
    // when asked, and then leaves the position alone.
    MExtent& drawDelimiter(MExtent& extent, MDrawContext& context, IntPoint& position, const MExtent& content,
                           bool left, int measureOnly);

    std::vector<std::unique_ptr<MMathList>> m_lines;
    int m_bracketStyle = NoBrackets;
    int m_bracketColor = 0;
    int32_t m_lineGap = 0;
};
