#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/values/MPrintable.h"

#include <cstdint>
#include <memory>
#include <variant>

class CArchive;
class MApproximation;
class MCompoundInequality;
class MDrawContext;
class MEquation;
class MExpression;
class MFancyText;
class MGraph;
class MInequality;
class MLineGraph;
class MMathList;
class MOrderedNTuple;
class MOrderedPair;
class MShape;
class MSolutionSet;
class MVerticalList;
class QFont;

// What a holder holds: the payload class's number times 100, plus 8.
enum MMathObjectKind : int {
    MathEmpty = 8,
    MathExpression = 108,
    MathEquation = 208,
    MathInequality = 308,
    MathSolutionSet = 408,
    MathText = 508,
    MathGraph = 608,
    MathLineGraph = 708,
    MathCompoundInequality = 808,
    MathOrderedPair = 908,
    MathVerticalList = 1008,
    MathFancyText = 1108,
    MathShape = 1208,
    MathOrderedNTuple = 1308,
    MathApproximation = 1408,
};

// Text items of a run: the line-feed holder that stands between lines of
// text, the blank that an empty wrapped line holds so that it keeps its
// height, and the characters that split lines and words.
inline constexpr const char* kLineFeedText = "\n";
inline constexpr const char* kEmptyLineText = " ";
inline constexpr char kLineFeed = '\n';
inline constexpr char kBlank = ' ';

// The one container through which a piece of question text, a choice, an
// answer or a variable's subscript travels: exactly one mathematical or
// textual item plus a text style. Drawing, markup, text forms, hashing,
// comparison and saving are forwarded to the item.
//
// The holder owns its payload. Only the payload of the current kind is set.
class MMathObject : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MMathObject)

public:
    static constexpr int32_t kSchema = 3;
    static constexpr int32_t kNormalWeight = 400;
    static constexpr int32_t kBoldWeight = 700;

    // Texts of a holder without a usable item.
    static constexpr const char* kIllegalText = "ILLEGAL MMATHOBJECT (55.3)";
    static constexpr const char* kInternalErrorText = "Internal error 76.";

    // Empty (kind 8) with the default style.
    MMathObject();
    MMathObject(const MMathObject& other);
    // Plain text (kind 508).
    explicit MMathObject(const CString& text);
    explicit MMathObject(const char* text);
    // An expression (kind 108) holding a copy.
    explicit MMathObject(const MExpression& expression);
    // An equation (kind 208) or approximation (kind 1408) holding a copy.
    explicit MMathObject(const MEquation& equation);
    explicit MMathObject(const MApproximation& approximation);
    // The matching kind holding a copy of the item.
    explicit MMathObject(const MInequality& inequality);
    explicit MMathObject(const MSolutionSet& solutionSet);
    explicit MMathObject(const MGraph& graph);
    explicit MMathObject(const MLineGraph& numberLine);
    explicit MMathObject(const MCompoundInequality& compoundInequality);
    explicit MMathObject(const MOrderedPair& pair);
    explicit MMathObject(const MVerticalList& list);
    explicit MMathObject(const MFancyText& fancyText);
    explicit MMathObject(const MShape& shape);
    explicit MMathObject(const MOrderedNTuple& tuple);
    // A vertical list (kind 1008) or a figure (kind 1208) taking over the
    // pointer without a copy.
    explicit MMathObject(MVerticalList* list);
    explicit MMathObject(MShape* shape);
    // An expression holder (kind 108) taking over the expression, with
    // exactly these style fields and compared mark, as a record of a
    // holder's fields gives them; a compared holder makes its comparison
    // copy again when it is wanted.
    static std::unique_ptr<MMathObject> expressionHolderWithFields(std::unique_ptr<MExpression> expression,
                                                                   int fontSize, int color, int32_t weight,
                                                                   int italic, int underline, bool compared);
    MMathObject& operator=(const MMathObject& other);
    ~MMathObject() override;

    // Deletes the payload and restores kind 8 and the default style.
    void clear();
    // Takes over the other's kind and style and a deep copy of its payload.
    void copyFrom(const MMathObject& other);
    // A new expression holder (kind 108) holding a copy of `expression` in
    // this holder's style. Rewrites of a subscript go through it, so no
    // comparison copy of the old content survives.
    MMathObject* withExpression(const MExpression& expression) const;

    int kind() const { return m_kind; }
    // The payload of the current kind; null for kind 8 or an unknown kind.
    const void* payload() const;
    // As above, for editing: the comparison copy is dropped, since the
    // caller may change what it was made from.
    void* payload();
    // The payload when the current kind holds a T (MEquation and
    // MApproximation are told apart), else null.
    template <typename T>
    const T* payloadAs() const
    {
        const auto* slot = std::get_if<std::unique_ptr<T>>(&m_payload);
        return slot ? slot->get() : nullptr;
    }
    // The text of a kind-508 holder, else null.
    const CString* textPayload() const { return payloadAs<CString>(); }
    // The expression of a kind-108 holder, else null.
    const MExpression* expressionPayload() const { return payloadAs<MExpression>(); }
    // As above, for editing in place; drops the comparison copy.
    MExpression* mutableExpressionPayload();
    // The simplified copy an expression holder compares with; null until
    // the holder is first compared (or loaded as a compared holder). It is
    // made when first wanted, not by the load.
    const MExpression* comparisonCopy() const;
    // The copy as it is now, without making one, and whether the holder
    // counts as compared: the state a copy of the holder carries along.
    const MExpression* storedComparisonCopy() const { return m_comparisonCopy.get(); }
    bool isCompared() const { return m_compared; }

    // --- Style ----------------------------------------------------------------

    // In twentieths of a point; 0, 240 and -240 all mean the default size.
    int fontSize() const { return m_fontSize; }
    // 0x00BBGGRR; 0 draws black.
    int color() const { return m_color; }
    int32_t fontWeight() const { return m_weight; }
    int italic() const { return m_italic; }
    int underline() const { return m_underline; }
    // Stores the absolute value. The setters that change the font drop the
    // item's measured layout, which was made in the old font. A vertical
    // list takes each setting for all its lines as well.
    void setFontSize(int size);
    void setColor(int color);
    void setFontWeight(int weight);
    void setItalic(int italic);
    void setUnderline(int underline);

    // --- Queries --------------------------------------------------------------

    // Kinds must agree; two empty holders, or two of an unknown kind, are
    // never equal. Expression holders compare simplified copies, which
    // they make on the first comparison and keep.
    bool operator==(const MMathObject& other) const;
    bool operator!=(const MMathObject& other) const { return !(*this == other); }
    int hash() const;
    CString text() const;
    // The text that reads back into the same item.
    CString typedText() const;
    // Words for pictures; empty for textual items.
    CString pictureText(int format) const;
    // A node kind or variable code somewhere inside the item.
    bool containsCode(int code) const;
    bool containsMath() const;
    bool isTextual() const;
    // An expression that did not read or build correctly.
    bool isInvalid() const;
    // The largest number in the item; false when it has none.
    bool maxNumericValue(double& value) const;
    // Plain or formatted text equal to `text`, byte for byte or ignoring
    // ASCII case.
    bool textEquals(const CString& text, bool caseSensitive) const;
    // A figure with line work somewhere inside the item.
    bool containsFigure() const;
    // Drops the item's measured layout.
    void invalidateLayout();
    // Shows the item in the answer colour. Graphs, number lines, vertical
    // lists, formatted text and figures take it; text and mathematics are
    // coloured by the caller's pen.
    void markAsAnswer();

    // Measures at (0, 0); without a context a temporary one at zoom 1.
    MExtent& measure(MExtent& extent, MDrawContext* context);
    using MPrintable::measure;

    // Text wider than `maxWidth` is cut after the last word that still
    // fits: `first` gets the text up to that break, `rest` what follows
    // the break (null when nothing does), both in this holder's style.
    // With `wordFlag` set the first word is kept whole even when it alone
    // is too wide. A holder narrower than the width comes back whole in
    // `first`. False, with both null, when nothing can be cut off.
    bool splitAtWidth(int maxWidth, std::unique_ptr<MMathObject>& first, std::unique_ptr<MMathObject>& rest,
                      bool wordFlag);
    // Appends the item to `list`; plain and formatted text go one holder
    // per stretch between line feeds and one "\n" text holder per line
    // feed, the stretches in the default holder style.
    void appendLinesTo(MMathList& list) const;

    // --- Typed text -------------------------------------------------------------

    // Replaces the content with what the typed text reads as, in the
    // default style. Text that reads as no mathematics is kept as typed in
    // the highlight style, so that the mistake shows on the page.
    void setFromText(const CString& typed);
    // Orientations of a function to graph.
    static constexpr int kFunctionOfY = 0;
    static constexpr int kFunctionOfX = 1;
    // Reads compact text as an ordered pair (two components) or n-tuple
    // (more): commas at the top level, each piece an expression. False,
    // with the holder left as it was, when that does not work.
    bool parseTuple(const CString& compact);
    // The function of x or of y that the item graphs; false, with the
    // message when one is asked for, when it names no such function.
    bool toGraphFunction(MExpression& function, int& orientation, CString* message) const;

    // --- CObject and MPrintable -------------------------------------------------

    // Schema, kind, payload, then the style (see the .cpp for the layout).
    void serialize(CArchive& ar) override;

    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;
    bool supportsMarkup(int format) const override;
    CString delimitedMarkup(int format) const override;
    CString markup(int format) const override;
    QList<MPrintable*> children() const override;

private:
    // One slot per payload class; which one is set follows from the kind
    // (monostate for kind 8 and unknown kinds).
    using Payload = std::variant<std::monostate, std::unique_ptr<MExpression>, std::unique_ptr<MEquation>,
                                 std::unique_ptr<MInequality>, std::unique_ptr<MSolutionSet>, std::unique_ptr<CString>,
                                 std::unique_ptr<MGraph>, std::unique_ptr<MLineGraph>,
                                 std::unique_ptr<MCompoundInequality>, std::unique_ptr<MOrderedPair>,
                                 std::unique_ptr<MVerticalList>, std::unique_ptr<MFancyText>, std::unique_ptr<MShape>,
                                 std::unique_ptr<MOrderedNTuple>, std::unique_ptr<MApproximation>>;

    template <typename T>
    T* mutablePayloadAs()
    {
        auto* slot = std::get_if<std::unique_ptr<T>>(&m_payload);
        return slot ? slot->get() : nullptr;
    }
    // Calls `visitor` with the payload of the current kind, or returns
    // `fallback` when there is none (kind 8, an unknown kind, a null
    // pointer). Defined in the .cpp, the only place it is used.
    template <typename Result, typename Visitor>
    Result visitPayload(Result fallback, Visitor&& visitor) const;
    template <typename T>
    void setPayload(int kind, std::unique_ptr<T> payload);
    // Stores a style value, measures again when the drawn look changes, and
    // passes the value on to a vertical list's lines.
    void applyStyle(int& field, int value, bool looksDifferent, void (MVerticalList::*passOn)(int));

    bool hasDefaultStyle() const;
    bool hasDefaultSize() const;
    CString styleText() const;
    // Makes the comparison copy of an expression holder when it has none.
    void ensureComparisonCopy() const;
    // Forgets the copy and that the holder was compared.
    void dropComparisonCopy();
    // The font the item is drawn and measured in.
    QFont drawingFont() const;
    void loadPayload(CArchive& ar, int kind);
    void storePayload(CArchive& ar);
    bool splitFancyText(int maxWidth, std::unique_ptr<MMathObject>& first, std::unique_ptr<MMathObject>& rest,
                        bool wordFlag);
    // Sets the holder from a relation written with "<" or ">"; false when
    // neither a compound nor a simple inequality reads.
    bool setFromInequalityText(const CString& spaced);

    int m_kind = MathEmpty;
    Payload m_payload;
    // A cache of the simplified expression: made by comparing, so even a
    // comparison writes it. Never changed once made, so copies of the holder
    // share it rather than copy a second tree with every subscript.
    mutable std::shared_ptr<const MExpression> m_comparisonCopy;
    // Compared, or loaded with a copy: the copy is part of the holder and
    // saved with it, made again from the expression when it is missing.
    mutable bool m_compared = false;
    int m_fontSize = 0;
    int m_color = 0;
    int32_t m_weight = kNormalWeight;
    int m_italic = 0;
    int m_underline = 0;
};
