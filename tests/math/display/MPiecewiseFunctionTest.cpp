// Piecewise functions: reading the typed notation and writing it back, the
// cases markup, the braced display in question text, values, one-sided limits
// and continuity.

#include "math/display/MPiecewiseFunction.h"

#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The value, limit and continuity calls take the variable from the caller, so this has to be the
// letter the notations below are written in.
const MExpression kPieceVariable("x");

// For notations that must parse. A refusal is recorded as a failure but does not stop the test,
// because the ASSERT macros cannot be used in a function that returns a value; the caller then
// gets whatever the refused parse left. Texts expected to fail call parse directly instead.
MPiecewiseFunction readPiecewise(const char* text)
{
    MPiecewiseFunction function;
    EXPECT_EQ(function.parse(CString(text)), 1) << text;
    return function;
}

// Points are typed as text such as "5/2" so that they stay exact fractions, and are simplified
// once here before they reach the function under test.
MExpression pointValue(const char* text)
{
    MExpression value(text);
    value.simplify(MExpression::CommandSimplify);
    return value;
}

// The value as a double; nullopt when it has none (the undefined 1/0 included).
std::optional<double> piecewiseNumber(const MExpression& value)
{
    double out = 0.0;
    // The validity check comes first and short-circuits, so evaluate is not called on an undefined
    // expression; a valid one that cannot be evaluated also ends as nullopt.
    if (!value.isValid() || !value.evaluate(&out))
        return std::nullopt;
    return out;
}

// The figure of a display made by toMathList, or null.
const MShape* piecewiseShape(const MMathList& display)
{
    // The count is tested before itemAt(0), so an empty display gives null rather than an access
    // to a missing item. The pointer returned is not owned by the caller, who keeps the display in
    // a named variable while using it.
    if (display.itemCount() != 1 || display.itemAt(0)->kind() != MathShape)
        return nullptr;
    return display.singleShape();
}

// The labels of a figure and of the figures inside it, in drawing order.
void collectLabels(const MShape& figure, std::vector<const MLabel*>& labels)
{
    // Walks depth first and appends to the one vector passed down, without clearing it, so labels
    // of nested figures land between those of their neighbours. A label is taken whole and its own
    // content is not searched; elements that are neither label nor figure are skipped.
    for (int i = 0; i < figure.elementCount(); ++i) {
        const MGeometryElement* element = figure.elementAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        else if (const auto* inner = dynamic_cast<const MShape*>(element))
            collectLabels(*inner, labels);
    }
}

// The shared example, with a jump at 0: x+1 tends to 1 from the left, while xx, read as x times x,
// gives 0 there and from the right. Several tests rely on that jump and on the markup writing xx
// as x^2.
constexpr const char* kTwoPieceNotation = "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]";

} // namespace

// --- Reading and typed text ----------------------------------------------------------------

TEST(MPiecewiseFunctionReading, NotationsAndRefusals)
{
    struct Row
    {
        const char* text;
        int result;
        int pieces;
    };
    // The accepted rows vary the capitals, the spacing, the outer brackets and the word
    // "function", which may be missing or run together with the first word. The refused ones lack
    // the keyword, a condition or any piece at all.
    const Row rows[] = {
        {kTwoPieceNotation, 1, 2},
        {"Piecewise [x] if [x>0]", 1, 1},
        {"PIECEWISEFUNCTION [x] if [x>0]", 1, 1},
        {"  [   piecewise    function [3] if [x <= 1],   [x-1] if [1 < x < 4],  [7] if [x = 4] ]  ", 1, 3},
        // the condition written first in a piece still pairs with its expression
        {"piecewise if [x > 0] [x^2]", 1, 1},
        {"piece [x] if [x>0]", 0, 0},
        {"[piecewise [x] if]", 0, 0},
        {"piecewise function", 0, 0},
        {"[function [x] if [x > 0]]", 0, 0},
        // a notation inside a condition is read as that condition's figure
        {"[piecewise [x] if [piecewise [1] if [x > 0]]]", 1, 1},
    };
    for (const Row& row : rows) {
        MPiecewiseFunction function;
        // Gives parse something to get rid of. After a success the count also shows that the old
        // piece was replaced and not added to: the second row expects 1, where appending would
        // leave 2.
        function.addPiece(MExpression("5"), MMathList(MMathObject("left over")));
        EXPECT_EQ(function.parse(CString(row.text)), row.result) << row.text;
        // A refused text leaves nothing of what was there before.
        EXPECT_EQ(function.pieceCount(), row.pieces) << row.text;
    }
}

TEST(MPiecewiseFunctionReading, PiecesAndConditionsAreReadInOrder)
{
    // One condition of each form: a single inequality, a compound one and an equation. Each has
    // its own accessor on the condition list, and the checks below ask for the matching one.
    const MPiecewiseFunction function = readPiecewise("[piecewise [3] if [x <= 1], [x-1] if [1 < x < 4], [7] if [x = 4]]");
    // Must stop the test on a wrong count, since the lines below index pieces 0 to 2.
    ASSERT_EQ(function.pieceCount(), 3);
    EXPECT_TRUE(function.piece(0) == MExpression("3"));
    EXPECT_TRUE(function.piece(1) == MExpression("x-1"));
    ASSERT_NE(function.condition(0).singleInequality(), nullptr);
    ASSERT_NE(function.condition(1).singleCompoundInequality(), nullptr);
    ASSERT_NE(function.condition(2).singleEquation(), nullptr);
}

TEST(MPiecewiseFunctionReading, TypedTextReadsBackToTheSamePieces)
{
    const char* const notations[] = {
        kTwoPieceNotation,
        "piecewise [(x^2-1)/(x-1)] if [x<1], [3x] if [x>=1]",
        "Piecewise [1/2 x] if [x <> 2], [-4] if [x = 2]",
        "[piecewise [x^3] if [x < -1 or x > 1], [0] if [-1 <= x <= 1]]",
    };
    for (const char* notation : notations) {
        const MPiecewiseFunction function = readPiecewise(notation);
        // The text is written in one standard form whatever the input looked like, so a notation
        // typed without outer brackets or without "function" still comes back with both.
        const CString typed = function.typedText();
        ASSERT_TRUE(typed.startsWith("[piecewise function ")) << typed.c_str();
        const MPiecewiseFunction again = readPiecewise(typed.c_str());
        ASSERT_EQ(again.pieceCount(), function.pieceCount()) << typed.c_str();
        for (int i = 0; i < function.pieceCount(); ++i) {
            EXPECT_TRUE(again.piece(i) == function.piece(i)) << typed.c_str() << " piece " << i;
            EXPECT_TRUE(again.condition(i).equals(function.condition(i))) << typed.c_str() << " condition " << i;
        }
        // Writing what was just read must give the identical text, so the notation settles after
        // one pass and does not drift each time it is saved and read.
        EXPECT_EQ(again.typedText(), typed);
        // Two functions with equal pieces and conditions need equal hashes, even when one was read
        // from a differently typed notation.
        EXPECT_EQ(again.hash(), function.hash()) << notation;
    }
}

TEST(MPiecewiseFunctionReading, ConditionWithoutTypedFormHasNoNotation)
{
    // Starts from a function that does have a notation, so the condition added below is the sole
    // cause of the empty text.
    MPiecewiseFunction function = readPiecewise(kTwoPieceNotation);
    MMathList stacked;
    // A vertical list followed by more text in the same condition is the combination that has no
    // typed form here.
    stacked.append(MMathObject(MVerticalList(CString("x > 1"), 8640)));
    stacked.append(MMathObject("and more"));
    function.addPiece(MExpression("2"), stacked);
    // One condition that cannot be written empties the text of the whole function. The two
    // writable pieces are not written on their own, as that would read back as a different
    // function.
    EXPECT_TRUE(function.typedText().isEmpty());
    // With no notation to carry, the display's figure stays unnamed.
    const MMathList display = function.toMathList();
    const MShape* shape = piecewiseShape(display);
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->name().isEmpty());
}

TEST(MPiecewiseFunctionReading, HashTellsConditionsApart)
{
    const MPiecewiseFunction a = readPiecewise(kTwoPieceNotation);
    // Differs from the first function in the conditions alone, with the boundary at 1 instead of
    // 0, so a hash over the expressions only would not tell them apart. The third function changes
    // only an expression, x+2 for x+1.
    const MPiecewiseFunction b = readPiecewise("[piecewise function [x+1] if [x < 1], [xx] if [x >= 1]]");
    const MPiecewiseFunction c = readPiecewise("[piecewise function [x+2] if [x < 0], [xx] if [x >= 0]]");
    EXPECT_NE(a.hash(), b.hash());
    EXPECT_NE(a.hash(), c.hash());
    // A separate object read from the same text must hash alike, so the hash has to come from the
    // content and not from the object's identity.
    EXPECT_EQ(a.hash(), readPiecewise(kTwoPieceNotation).hash());
}

// --- Markup ---------------------------------------------------------------------------------

TEST(MPiecewiseFunctionMarkup, CasesInLatexAndAsciiMath)
{
    const MPiecewiseFunction function = readPiecewise(kTwoPieceNotation);
    const std::string latex = function.markup(MarkupLatex).data();
    EXPECT_EQ(latex.rfind("\\begin{cases}", 0), 0u) << latex;
    // 11 is the length of the closing \end{cases}, so this compares the very end of the markup.
    EXPECT_EQ(latex.substr(latex.size() - 11), "\\end{cases}") << latex;
    // exactly one row break between two pieces, none after the last
    EXPECT_EQ(latex.find("\\\\"), latex.rfind("\\\\")) << latex;
    // The first and last break also compare equal when there is none, both searches then giving
    // npos. This check rules that case out, and the two together mean exactly one.
    EXPECT_NE(latex.find("\\\\"), std::string::npos) << latex;
    EXPECT_EQ(latex.find("\\\\\\end"), std::string::npos) << latex;
    // The comma belongs to the piece and stands before the column separator, so the conditions
    // line up after it.
    EXPECT_NE(latex.find("x+1,&"), std::string::npos) << latex;
    // Format 2 is written exactly as LaTeX.
    EXPECT_EQ(function.markup(2), function.markup(MarkupLatex));

    const std::string ascii = function.markup(MarkupAsciiMath).data();
    EXPECT_EQ(ascii.rfind("{(x+1text(,),", 0), 0u) << ascii;
    // In AsciiMath ":}" closes the group with an invisible bracket, which leaves a brace on the
    // left side only.
    EXPECT_EQ(ascii.substr(ascii.size() - 2), ":}") << ascii;
    EXPECT_NE(ascii.find("),(x^2text(,),"), std::string::npos) << ascii;

    // The casts give the list a single element type, which a loop over a braced list needs when
    // enumerators and a plain number are mixed.
    for (int format : {int(MarkupLatex), int(MarkupAsciiMath), 2})
        EXPECT_TRUE(function.supportsMarkup(format)) << format;
    // With no pieces there is no condition that could refuse the format.
    EXPECT_TRUE(MPiecewiseFunction().supportsMarkup(MarkupLatex));
}

TEST(MPiecewiseFunctionMarkup, AConditionWithoutMarkupRefusesTheFormat)
{
    MPiecewiseFunction function = readPiecewise(kTwoPieceNotation);
    // An empty condition has no markup. It is enough to refuse both formats for the whole
    // function, although the first two pieces could be written.
    function.addPiece(MExpression("1"), MMathList());
    EXPECT_FALSE(function.supportsMarkup(MarkupLatex));
    EXPECT_FALSE(function.supportsMarkup(MarkupAsciiMath));
}

TEST(MPiecewiseFunctionMarkup, FigureNamedWithTheNotationWritesTheFunction)
{
    const std::string cases = readPiecewise(kTwoPieceNotation).markup(MarkupLatex).data();
    struct Row
    {
        const char* name;
        bool written;
    };
    // The last row begins and ends with a bracket, yet its first bracket already closes after "[x
    // < 0]", so the rest lies outside the group and the name must not be taken for a notation.
    const Row rows[] = {
        {kTwoPieceNotation, true},
        {"[Piecewise Function [x+1] if [x < 0], [xx] if [x >= 0]]", true},
        {"[piecewise [x] if]", false},                                    // no piece reads
        {"[piecewise function [x+1] if [x < 0]] [xx] if [x >= 0]", false}, // not one bracket group
    };
    for (const Row& row : rows) {
        // The figure holds no elements, so any markup it gives can come from its name alone.
        MShape figure;
        figure.setManualEditName(CString(row.name));
        const std::string latex = figure.markup(MarkupLatex).data();
        if (row.written)
            EXPECT_EQ(latex, cases) << row.name;
        else
            EXPECT_TRUE(latex.empty()) << row.name << ": " << latex;
        // What a figure says it supports has to agree with what it writes, so a caller asking
        // first is not handed an empty string.
        EXPECT_EQ(figure.supportsMarkup(MarkupAsciiMath), row.written) << row.name;
    }
}

// --- Display in question text -----------------------------------------------------------------

TEST(MPiecewiseFunctionDisplay, ABraceInFrontOfATableOfPiecesAndConditions)
{
    const MPiecewiseFunction function = readPiecewise("[piecewise [3] if [x <= 1], [x-1] if [1 < x < 4], [7] if [x = 4]]");
    const MMathList display = function.toMathList();
    const MShape* shape = piecewiseShape(display);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->anchorMode(), int(MShape::AnchorTextBaseline));
    EXPECT_EQ(shape->manualEditText(), function.typedText());
    // The display is nested: the figure holds one label, the label one vertical list with a left
    // brace, and that list a single line with the table. Each level is asserted before the next is
    // opened, as a null or a missing item would otherwise be used.
    ASSERT_EQ(shape->elementCount(), 1);
    const auto* label = dynamic_cast<const MLabel*>(shape->elementAt(0));
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->content().itemCount(), 1);
    const auto* braced = label->content().itemAt(0)->payloadAs<MVerticalList>();
    ASSERT_NE(braced, nullptr);
    EXPECT_EQ(braced->bracketStyle(), int(MVerticalList::LeftBrace));
    // The rows belong to the table and not to the list, so the brace spans one line that is as
    // tall as all the pieces together.
    ASSERT_EQ(braced->lineCount(), 1);
    const MShape* table = braced->line(0).singleShape();
    ASSERT_NE(table, nullptr);
    // A borderless table says nothing of itself to a screen reader.
    EXPECT_TRUE(table->description().isEmpty());

    // Its cells: each piece with its comma, then its condition, row by row.
    std::vector<const MLabel*> cells;
    // Three rows of two cells give six labels in drawing order: for row 1, index 2 is the piece
    // x-1 and index 3 its condition.
    collectLabels(*table, cells);
    ASSERT_EQ(cells.size(), 6u);
    for (int row = 0; row < 3; ++row) {
        const MMathList& piece = cells[size_t(2 * row)]->content();
        ASSERT_EQ(piece.itemCount(), 2) << row;
        EXPECT_TRUE(*piece.itemAt(0)->expressionPayload() == function.piece(row)) << row;
        ASSERT_NE(piece.itemAt(1)->textPayload(), nullptr) << row;
        EXPECT_EQ(std::string(piece.itemAt(1)->textPayload()->data()), ",") << row;
        EXPECT_TRUE(cells[size_t(2 * row + 1)]->content().equals(function.condition(row))) << row;
        // the conditions stand in one column right of the pieces
        EXPECT_GT(cells[size_t(2 * row + 1)]->anchor().x, cells[size_t(2 * row)]->anchor().x) << row;
        EXPECT_DOUBLE_EQ(cells[size_t(2 * row + 1)]->anchor().x, cells[1]->anchor().x) << row;
    }

    // The figure writes the function it shows.
    EXPECT_EQ(shape->markup(MarkupLatex), function.markup(MarkupLatex));
    EXPECT_EQ(shape->markup(MarkupAsciiMath), function.markup(MarkupAsciiMath));
}

TEST(MPiecewiseFunctionDisplay, QuestionTextShowsTheFunctionAndReadsBack)
{
    // The sentence starts as a CString because two plain character pointers cannot be added.
    const CString text = CString("Let f(x) = ") + kTwoPieceNotation + ". Find f(0).";
    MMathList run;
    // The width is far larger than the sentence needs, so no wrapping splits the run and it has
    // exactly three items: the text before, the figure and the text after.
    run.setTextWrapped(text, 1440000);
    ASSERT_EQ(run.itemCount(), 3);
    const MMathObject* middle = run.itemAt(1);
    ASSERT_EQ(middle->kind(), MathShape);
    const MPiecewiseFunction function = readPiecewise(kTwoPieceNotation);
    EXPECT_EQ(middle->payloadAs<MShape>()->manualEditText(), function.typedText());

    MMathList again;
    // The second run is built from the text the first one writes, so the figure must survive a
    // trip through plain text in the middle of a sentence.
    again.setTextWrapped(run.typedText(), 1440000);
    EXPECT_EQ(again.typedText(), run.typedText());
    ASSERT_EQ(again.itemCount(), 3);
    EXPECT_EQ(again.itemAt(1)->kind(), MathShape);
}

TEST(MPiecewiseFunctionDisplay, CentredOnTheMathematicsAxis)
{
    // Two one-line pieces stand as high above the baseline as below it, give
    // or take the axis height; a single piece stays on the line.
    MMathList run;
    run.setTextWrapped(CString(kTwoPieceNotation), 1440000);
    MExtent two;
    run.measure(two);
    MMathList letter{MMathObject(MExpression("x"))};
    MExtent letterExtent;
    letter.measure(letterExtent);
    // The axis height is estimated from the letter's ascent: an ascent of 300 would give 300 * 11
    // / 30 = 110.
    const int axis = letterExtent.ascent() * 11 / 30;
    EXPECT_GT(two.descent(), letterExtent.descent());
    // A box of half height h centred on an axis a above the baseline has ascent h + a and descent
    // h - a, so their difference is 2a whatever its height. With h = 400 and a = 110 that is 510 -
    // 290 = 220. The tolerance of 40 leaves room for rounding and spacing.
    EXPECT_NEAR(two.ascent() - two.descent(), 2 * axis, 40) << two.ascent() << "/" << two.descent();

    MMathList single;
    single.setTextWrapped(CString("[piecewise [x] if [x > 0]]"), 1440000);
    MExtent one;
    single.measure(one);
    EXPECT_LT(one.descent(), two.descent());
    EXPECT_LT(one.ascent(), two.ascent());
}

TEST(MPiecewiseFunctionDisplay, AnEmptyFunctionDrawsWithoutHarm)
{
    const MPiecewiseFunction function;
    MMathList display = function.toMathList();
    ASSERT_NE(piecewiseShape(display), nullptr);
    MExtent extent;
    // Measuring must cope with a table of no rows; the sizes may be zero but not negative.
    display.measure(extent);
    EXPECT_GE(extent.width(), 0);
    EXPECT_GE(extent.height(), 0);
    // No pieces, no notation to carry.
    EXPECT_TRUE(function.typedText().isEmpty());
    EXPECT_TRUE(piecewiseShape(display)->name().isEmpty());
}

// --- Values, limits and continuity -------------------------------------------------------------

TEST(MPiecewiseFunctionValues, FirstPieceWhoseConditionHolds)
{
    struct Row
    {
        const char* function;
        const char* at;
        std::optional<double> value;
    };
    // Both conditions hold for 0 < x < 2, so the value at 1 shows that order decides: 1 from the
    // first piece, not 2 from the second.
    constexpr const char* overlap = "[piecewise [1] if [x < 2], [2] if [x > 0]]";
    constexpr const char* pointPiece = "[piecewise [x] if [x <> 1/2], [9] if [x = 1/2]]";
    // At 1 the condition x <= 1 selects the quotient, which is 0/0 there. The cancelled form x+1
    // would give 2, but a value must not be read through a hole; only a limit may be.
    constexpr const char* hole = "[piecewise [(x^2-1)/(x-1)] if [x <= 1], [3x] if [x > 1]]";
    // The point 1 belongs to neither condition, since x > 1 and x < 1 are both strict, while -1
    // belongs to the second.
    constexpr const char* band = "[piecewise [x^3] if [x < -1 or x > 1], [0] if [-1 <= x < 1]]";
    const Row rows[] = {
        {kTwoPieceNotation, "-3", -2.0},
        {kTwoPieceNotation, "0", 0.0},
        {kTwoPieceNotation, "5/2", 6.25},
        {overlap, "1", 1.0},   // both hold: the first in order
        {overlap, "3", 2.0},
        {overlap, "-1", 1.0},
        {"[piecewise [1] if [x < 0], [2] if [x > 0]]", "0", std::nullopt}, // no condition holds
        {pointPiece, "1/2", 9.0},
        {pointPiece, "0.5", 9.0},   // the same point written otherwise
        {pointPiece, "2", 2.0},
        {hole, "1", std::nullopt},  // the selected piece is undefined there
        // a common factor of the written piece still leaves its hole
        {"[piecewise [((x + 4)(2))/(x + 4)] if [x <= 0]]", "-4", std::nullopt},
        {"[piecewise [((x + 4)(2))/(x + 4)] if [x <= 0]]", "-3", 2.0},
        {hole, "2", 6.0},
        {band, "2", 8.0},
        {band, "-2", -8.0},
        {band, "1", std::nullopt},  // between the conditions' ends
        {band, "-1", 0.0},
    };
    for (const Row& row : rows) {
        const MPiecewiseFunction function = readPiecewise(row.function);
        const MExpression at = pointValue(row.at);
        // A marker no row expects as a value, so a result that was written to despite a failure
        // shows up below.
        MExpression result(42);
        const int found = function.evaluateAt(at, kPieceVariable, result);
        EXPECT_EQ(found == 1, row.value.has_value()) << row.function << " at " << row.at;
        if (row.value) {
            ASSERT_TRUE(piecewiseNumber(result)) << row.function << " at " << row.at;
            EXPECT_DOUBLE_EQ(*piecewiseNumber(result), *row.value) << row.function << " at " << row.at;
            EXPECT_TRUE(function.valueAt(at, kPieceVariable) == result);
        } else {
            // Nothing found leaves the result alone, and the value is 0.
            EXPECT_TRUE(result == MExpression(42)) << row.function << " at " << row.at;
            // A 0 from valueAt is therefore ambiguous: the shared example really has the value 0
            // at 0. Callers who must tell the two apart need the return of evaluateAt.
            EXPECT_TRUE(function.valueAt(at, kPieceVariable) == MExpression(0)) << row.function << " at " << row.at;
        }
    }
}

TEST(MPiecewiseFunctionValues, OneSidedLimits)
{
    struct Row
    {
        const char* function;
        const char* at;
        int side;
        std::optional<double> limit;
    };
    constexpr int left = MPiecewiseFunction::FromLeft;
    constexpr int right = MPiecewiseFunction::FromRight;
    constexpr int both = MPiecewiseFunction::BothSides;
    constexpr const char* hole = "[piecewise [(x^2-1)/(x-1)] if [x < 1], [2x] if [x >= 1]]";
    // The middle piece is a quarter wide. Probing at a fixed step of 1/2 to the right of 0 would
    // land in the last piece and report 20 instead of 0.
    constexpr const char* narrow = "[piecewise [10] if [x < 0], [x] if [0 <= x < 1/4], [20] if [x >= 1/4]]";
    // The two sides meet at 2, since x tends to 2 and x^3 - 6 to 8 - 6 = 2, while the function's
    // value there is 5. A limit that looked at the point itself would go wrong.
    constexpr const char* point = "[piecewise [x] if [0 < x < 2], [5] if [x = 2], [x^3 - 6] if [x > 2]]";
    const Row rows[] = {
        {kTwoPieceNotation, "0", left, 1.0},
        {kTwoPieceNotation, "0", right, 0.0},
        {kTwoPieceNotation, "0", both, std::nullopt}, // the sides disagree
        {kTwoPieceNotation, "-3", both, -2.0},        // inside a piece
        {kTwoPieceNotation, "2", left, 4.0},
        {hole, "1", left, 2.0},                // approached through the hole
        {hole, "1", both, 2.0},
        {narrow, "0", right, 0.0},             // a piece narrower than a half
        {narrow, "1/4", left, 0.25},
        {narrow, "1/4", right, 20.0},
        {narrow, "1/8", both, 0.125},
        {point, "2", left, 2.0},               // the lone point takes no part
        {point, "2", right, 2.0},
        {point, "2", both, 2.0},
        {point, "0", left, std::nullopt},      // nothing is defined left of 0
        {point, "0", right, 0.0},
        {"[piecewise [1/x] if [x > 0], [x] if [x <= 0]]", "0", right, std::nullopt}, // a pole
        {"[piecewise [x+1] if [x <> 3], [0] if [x = 3]]", "3", both, 4.0},
    };
    for (const Row& row : rows) {
        const MPiecewiseFunction function = readPiecewise(row.function);
        const MExpression limit = function.limitAt(pointValue(row.at), kPieceVariable, row.side);
        const std::optional<double> value = piecewiseNumber(limit);
        EXPECT_EQ(value.has_value(), row.limit.has_value())
            << row.function << " at " << row.at << " side " << row.side;
        // Both must be present before either is dereferenced; a mismatch has already been reported
        // above.
        if (value && row.limit) {
            EXPECT_NEAR(*value, *row.limit, 1e-12) << row.function << " at " << row.at << " side " << row.side;
        }
    }
}

TEST(MPiecewiseFunctionValues, NoLimitIsTheUndefinedQuotient)
{
    // Builds the reference by the same simplification, so the test compares against whatever form
    // 1/0 takes and does not fix that form itself.
    MExpression undefined("1/0");
    undefined.simplify(MExpression::CommandSimplify);
    const MPiecewiseFunction function = readPiecewise(kTwoPieceNotation);
    ASSERT_FALSE(undefined.isValid());
    const MExpression jump = function.limitAt(pointValue("0"), kPieceVariable, MPiecewiseFunction::BothSides);
    // A function without pieces has nothing to approach, and must give the same undefined result
    // as the jump, where the sides tend to 1 and 0.
    const MExpression none = MPiecewiseFunction().limitAt(pointValue("0"), kPieceVariable, MPiecewiseFunction::FromLeft);
    for (const MExpression& limit : {jump, none}) {
        EXPECT_EQ(limit.kind(), undefined.kind());
        EXPECT_FALSE(limit.isValid());
    }
}

TEST(MPiecewiseFunctionValues, Continuity)
{
    struct Row
    {
        const char* function;
        const char* at;
        bool continuous;
    };
    // Continuity needs the left limit, the right limit and the value to exist and agree, and the
    // false rows break these in different ways. In the last row all three are 2: x+1 through the
    // hole from the left, the lone point, and x+1 from the right.
    const Row rows[] = {
        {"[piecewise [x] if [x < 1], [2 - x] if [x >= 1]]", "1", true},
        {kTwoPieceNotation, "0", false},
        {kTwoPieceNotation, "-1", true},
        // a jump of 0.05 is a jump however small it is
        {"[piecewise [x] if [x < 1], [x + 0.05] if [x >= 1]]", "1", false},
        // limits agree but the point is elsewhere
        {"[piecewise [x+1] if [x <> 3], [0] if [x = 3]]", "3", false},
        // undefined at the point
        {"[piecewise [(x^2-1)/(x-1)] if [x <= 1], [x+1] if [x > 1]]", "1", false},
        {"[piecewise [(x^2-1)/(x-1)] if [x < 1], [2] if [x = 1], [x+1] if [x > 1]]", "1", true},
    };
    for (const Row& row : rows) {
        const MPiecewiseFunction function = readPiecewise(row.function);
        EXPECT_EQ(function.isContinuousAt(pointValue(row.at), kPieceVariable), row.continuous) << row.function << " at " << row.at;
    }
}
