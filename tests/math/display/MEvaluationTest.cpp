// Evaluations: reading the bracketed form, text forms, markup, equality
// with modes, the difference of the bounds, hashes, drawing and the record.

#include "math/display/MEvaluation.h"

#include "PayloadTestSupport.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "support/ByteMatchers.h"
#include "support/FontTestSupport.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace payloadtest;

// A line holding the equation left = right.
MMathList equationLine(const char* left, const char* right)
{
    // The equation becomes a math object and that object the only entry of the list, which is the
    // shape a bound such as x = 1 has inside an evaluation.
    return MMathList(MMathObject(MEquation(expr(left), expr(right))));
}

// Gives a plain expression the same list type that equationLine returns, so one bound of each kind
// can go into a single constructor call.
MMathList expressionLine(const char* text)
{
    return MMathList(MMathObject(expr(text)));
}

// Loaded over other parts, so that a load that keeps them shows.
std::unique_ptr<MEvaluation> loadedFrom(const QByteArray& bytes)
{
    // The target starts complete, between bounds and with an upper bound. A loaded at-point record
    // must therefore change the mode and drop the second values, and a loaded empty record must
    // clear the expression as well.
    return loadedInto(bytes, std::make_unique<MEvaluation>(expr("y"), expr("1"), expr("2")));
}

// Returns the size without drawing. The last argument of drawWithFont chooses between the two:
// with 1 the position must stay where it was, while the drawing tests pass 0 and expect it to move
// right by the width.
MExtent measuredEvaluation(MEvaluation& evaluation, const QFont& font)
{
    MDrawContext context;
    IntPoint position(0, 0);
    MExtent extent;
    evaluation.drawWithFont(extent, context, position, font, 1);
    EXPECT_EQ(position, IntPoint(0, 0)) << "measuring moves nothing";
    return extent;
}

// Measures a lone expression, so the drawing tests can add up the expected size from parts that do
// not go through MEvaluation.
MExtent measuredExpression(MExpression expression, const QFont& font, bool parenthesize = false)
{
    MDrawContext context;
    IntPoint position(0, 0);
    MExtent extent;
    expression.drawNode(extent, context, position, font, parenthesize, false, false, 1, false);
    return extent;
}

} // namespace

// --- Reading and text forms ---------------------------------------------------------------------

TEST(MEvaluationText, BracketedFormsReadAndWriteBack)
{
    struct Row
    {
        const char* input;
        int mode;
        bool hasSecond;
        std::string typedText;
    };
    // The keyword is taken as eval or evaluate, in capitals too, and spaces around the brackets do
    // not matter. Typed text prefers the function form: two arguments mean at a point, three mean
    // between bounds. A lower bound alone has no such form, since eval(3x, 1) would read as the
    // point 1, so it is written in brackets.
    const Row rows[] = {
        {"[eval [3x] at [[3]]]", MEvaluation::AtPoint, false, "eval(3x, 3)"},
        {"[eval [3x] from [[1]] to [[3]]]", MEvaluation::BetweenBounds, true, "eval(3x, 1, 3)"},
        {"[EVALUATE [3x] from [[1]] to [[3]]]", MEvaluation::BetweenBounds, true, "eval(3x, 1, 3)"},
        {"  [evaluate [3x] from [[1]]] ", MEvaluation::BetweenBounds, false, "[eval [ 3x ] from [" + lineText("1") + "]]"},
        {"[evaluate [f] at [[2]]]", MEvaluation::AtPoint, false, "eval(f, 2)"},
    };
    for (const Row& row : rows) {
        const MEvaluation evaluation{CString(row.input)};
        // Stops the test here, because the checks below say nothing useful about an evaluation
        // that was not read.
        ASSERT_TRUE(evaluation.isComplete()) << row.input;
        EXPECT_EQ(evaluation.mode(), row.mode) << row.input;
        // A missing upper bound shows as a null pointer, not as an empty list, so callers must
        // test it even when the mode is BetweenBounds.
        EXPECT_EQ(evaluation.secondValues() != nullptr, row.hasSecond) << row.input;
        EXPECT_EQ(str(evaluation.typedText()), row.typedText) << row.input;
    }
}

TEST(MEvaluationText, TextsThatDoNotFitLeaveTheRestState)
{
    // The cases are a point mixed with a bound, no bounds at all, an upper bound without a lower
    // one, another keyword, and texts with nothing in them. None may leave a half-filled object.
    for (const char* input : {"[eval [x^2] at [[3]] to [[4]]]", "[eval [x^2] at [[3]] from [[4]]]", "[eval [x^2]]",
                              "[eval [x^2] to [[4]]]", "[differentiate [x^2] at [[3]]]", "", "[]"}) {
        const MEvaluation evaluation{CString(input)};
        EXPECT_FALSE(evaluation.isComplete()) << input;
        // The rest state has mode AtPoint, so the mode alone does not tell whether an object is
        // usable; isComplete or the null expression does.
        EXPECT_EQ(evaluation.mode(), MEvaluation::AtPoint) << input;
        EXPECT_EQ(evaluation.expression(), nullptr) << input;
        EXPECT_EQ(str(evaluation.typedText()), "[Invalid Evaluation]") << input;
        EXPECT_EQ(str(evaluation.plainText()), "Invalid Evaluation") << input;
    }
}

TEST(MEvaluationText, TypedTextReadsBack)
{
    // Covers the point, both bounds, the lower bound alone and bounds written as equations, so
    // both the function form and the bracketed form come up below.
    const MEvaluation evaluations[] = {
        MEvaluation(simplified("x^2"), expr("3"), MEvaluation::AtPoint),
        MEvaluation(simplified("x^2"), expr("1"), expr("3")),
        MEvaluation(simplified("x^2"), expr("1"), MEvaluation::BetweenBounds),
        MEvaluation(expr("x+1"), equationLine("x", "1"), equationLine("x", "3")),
    };
    for (const MEvaluation& evaluation : evaluations) {
        const CString typed = evaluation.typedText();
        // The two text forms have different readers. Bracketed text goes straight to the
        // MEvaluation constructor, while eval(...) is read as an expression whose node carries the
        // evaluation.
        if (typed.startsWith("[")) {
            EXPECT_TRUE(MEvaluation(typed).equals(evaluation)) << typed.data();
            continue;
        }
        const MExpression node(typed);
        // The kind and the payload pointer are asserted first, since the comparison below
        // dereferences that pointer.
        ASSERT_EQ(node.kind(), ExpressionEvaluation) << typed.data();
        ASSERT_NE(node.evaluation(), nullptr) << typed.data();
        EXPECT_TRUE(node.evaluation()->equals(evaluation)) << typed.data();
    }
}

TEST(MEvaluationText, PlainTextShowsModeAndBounds)
{
    EXPECT_EQ(str(MEvaluation(expr("3x"), expr("3"), MEvaluation::AtPoint).plainText()),
              "eval [ 3x ] at [" + lineText("3") + "]");
    EXPECT_EQ(str(MEvaluation(expr("3x"), expr("1"), expr("3")).plainText()),
              "eval [ 3x ] from [" + lineText("1") + "] to [" + lineText("3") + "]");
    // The mode 7 is neither AtPoint nor BetweenBounds. Having an expression and a first value is
    // not enough: with an unknown mode the text is the same as for an incomplete object.
    EXPECT_EQ(str(MEvaluation(expr("3x"), expr("3"), 7).plainText()), "Invalid Evaluation");
}

// --- Markup ---------------------------------------------------------------------------------------

TEST(MEvaluationMarkup, GoldenRows)
{
    struct Row
    {
        MEvaluation evaluation;
        const char* latex;
        const char* asciiMath;
    };
    // In LaTeX a bound of one character follows the underscore or caret bare, as in _1^3, while a
    // longer one is put in braces, as in _{-1} and ^{\frac12}. Without the braces only the minus
    // sign of -1 would be lowered.
    const Row rows[] = {
        // f(a): the expression stands alone when it is a term or a power.
        {MEvaluation(simplified("x^2"), expr("3"), MEvaluation::AtPoint), "x^2(3)", "x^2(3)"},
        {MEvaluation(expr("f"), expr("a"), MEvaluation::AtPoint), "f(a)", "f(a)"},
        // A sum is parenthesised before the point.
        {MEvaluation(expr("x+1"), expr("3"), MEvaluation::AtPoint), "(x+1)(3)", "(x+1)(3)"},
        // A point that is not flat gets stretching parentheses in LaTeX.
        {MEvaluation(expr("f"), expr("1/2"), MEvaluation::AtPoint), "f\\left(\\frac12\\right)", "f(1/2)"},
        // Between bounds: LaTeX only.
        {MEvaluation(simplified("x^2"), expr("1"), expr("3")), "\\left.x^2\\right|_1^3", ""},
        {MEvaluation(expr("x+1"), expr("-1"), expr("1/2")), "\\left.(x+1)\\right|_{-1}^{\\frac12}", ""},
        {MEvaluation(simplified("x^2"), expr("1"), MEvaluation::BetweenBounds), "\\left.x^2\\right|_1", ""},
    };
    for (const Row& row : rows) {
        const std::string name = row.latex;
        EXPECT_TRUE(row.evaluation.supportsMarkup(MarkupShorter)) << name;
        EXPECT_TRUE(row.evaluation.supportsMarkup(MarkupLatex)) << name;
        // An empty asciiMath column stands for "not supported", so one column gives both the
        // expected flag and the expected text. Asking for the unsupported form yields an empty
        // string.
        EXPECT_EQ(row.evaluation.supportsMarkup(MarkupAsciiMath), *row.asciiMath != '\0') << name;
        EXPECT_EQ(str(row.evaluation.markup(MarkupLatex)), row.latex);
        EXPECT_EQ(str(row.evaluation.markup(MarkupAsciiMath)), row.asciiMath) << name;
    }
    EXPECT_FALSE(MEvaluation().supportsMarkup(MarkupLatex));
    EXPECT_TRUE(MEvaluation().markup(MarkupLatex).isEmpty());
}

// --- Equality, hash, flatness ------------------------------------------------------------------------

TEST(MEvaluationEquality, ModesPartsAndIncompleteObjects)
{
    const MEvaluation base(simplified("x^2"), expr("1"), expr("3"));
    struct Row
    {
        const char* name;
        MEvaluation other;
        bool equal;
    };
    // Each row changes one thing against x^2 from 1 to 3. The row with x*x shows that the
    // expressions are compared by meaning and not by the way they were written.
    const Row rows[] = {
        {"the same", MEvaluation(simplified("x^2"), expr("1"), expr("3")), true},
        {"an equal expression", MEvaluation(expr("x*x"), expr("1"), expr("3")), true},
        {"another expression", MEvaluation(expr("x^3"), expr("1"), expr("3")), false},
        {"another lower bound", MEvaluation(simplified("x^2"), expr("2"), expr("3")), false},
        {"another upper bound", MEvaluation(simplified("x^2"), expr("1"), expr("4")), false},
        {"no upper bound", MEvaluation(simplified("x^2"), expr("1"), MEvaluation::BetweenBounds), false},
        // f(1) is not F from 1 to 3, nor F from 1.
        {"at a point", MEvaluation(simplified("x^2"), expr("1"), MEvaluation::AtPoint), false},
        {"incomplete", MEvaluation(), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(base.equals(row.other), row.equal) << row.name;
        // Checked in both directions, because the two sides can differ in which parts they have: a
        // missing upper bound must be noticed whether it is on the left or on the right.
        EXPECT_EQ(row.other.equals(base), row.equal) << row.name;
    }
    // These two share the expression and the first value and both lack a second one, so the mode
    // is the only thing that can tell them apart.
    const MEvaluation atPoint(simplified("x^2"), expr("1"), MEvaluation::AtPoint);
    const MEvaluation fromPoint(simplified("x^2"), expr("1"), MEvaluation::BetweenBounds);
    EXPECT_FALSE(atPoint.equals(fromPoint));
    EXPECT_TRUE(atPoint.equals(MEvaluation(atPoint)));
    // Incomplete objects are unequal even to each other, so equality cannot be used to find out
    // whether an object is in the rest state.
    EXPECT_FALSE(MEvaluation().equals(MEvaluation()));

    // Through expression equality of kind-31 nodes too.
    EXPECT_TRUE(MExpression(base) == MExpression(MEvaluation(base)));
    EXPECT_FALSE(MExpression(base) == MExpression(MEvaluation()));
    EXPECT_FALSE(MExpression(atPoint) == MExpression(fromPoint));
}

TEST(MEvaluationHash, PartsWeighedAndModeLeftOut)
{
    const MExpression function = simplified("x^2");
    const MEvaluation atPoint(function, expr("1"), MEvaluation::AtPoint);
    // The hash is the expression's hash plus 30000 times that of the first values. The factors
    // here are unsigned, so large products wrap around instead of overflowing.
    EXPECT_EQ(atPoint.hash(), function.hashValue() + 30000u * atPoint.firstValues()->hash());
    // Equal hashes do not mean equal evaluations: these two differ in mode and compare unequal.
    // That is allowed, as a hash only has to agree for equal objects, but a match must still be
    // confirmed with equals.
    EXPECT_EQ(MEvaluation(function, expr("1"), MEvaluation::BetweenBounds).hash(), atPoint.hash());
    const MEvaluation between(function, expr("1"), expr("3"));
    // Both objects share the first two terms, so the subtraction leaves the share of the upper
    // bound, weighed by 200.
    EXPECT_EQ(between.hash() - atPoint.hash(), 200u * between.secondValues()->hash());
    EXPECT_EQ(MEvaluation().hash(), 0u);
}

TEST(MEvaluationQueries, FlatnessValuesCodesAndChildren)
{
    EXPECT_TRUE(MEvaluation(expr("3x"), expr("3"), MEvaluation::AtPoint).isFlat());
    // A power of a variable is drawn with a raised exponent.
    EXPECT_FALSE(MEvaluation(simplified("x^2"), expr("3"), MEvaluation::AtPoint).isFlat());
    // Here the expression f is a single letter, so it is the fraction in the point that makes the
    // whole not flat.
    EXPECT_FALSE(MEvaluation(expr("f"), expr("1/2"), MEvaluation::AtPoint).isFlat());
    // isFlatPoint asks about the point and not the whole evaluation; a point written as the
    // equation x = 3 still counts as flat.
    EXPECT_TRUE(MEvaluation(expr("f"), equationLine("x", "3"), MEvaluation::AtPoint).isFlatPoint());
    EXPECT_FALSE(MEvaluation(simplified("x^2"), expr("1"), expr("3")).isFlat());
    EXPECT_FALSE(MEvaluation().isFlat());

    double value = -1.0;
    // The numbers are 3 and 2 in the expression and 1 and 7 in the bounds. The largest is the
    // upper bound, so looking at the expression alone would give too small a value.
    EXPECT_TRUE(MEvaluation(expr("3x^2"), expr("1"), expr("7")).maxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, 7.0);
    // A part without a value is skipped.
    MMathList words;
    words.assignText("somewhere");
    // The variable still holds 7 from the call above. The result must be 5, so the search may not
    // start from the value passed in.
    EXPECT_TRUE(MEvaluation(expr("5x"), words, MEvaluation::AtPoint).maxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, 5.0);
    value = -1.0;
    // With no parts the call reports false and leaves the caller's number alone, which the -1 set
    // before it shows.
    EXPECT_FALSE(MEvaluation().maxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, -1.0);

    // The root sits in the expression and the logarithm in the upper bound, so a search that skips
    // either part fails one of the checks below.
    const MEvaluation withRoot(expr("root(2, x)"), expr("1"), expr("log(10, 5)"));
    EXPECT_TRUE(withRoot.containsCode(ExpressionRoot));
    EXPECT_TRUE(withRoot.containsCode(ExpressionLog));
    EXPECT_FALSE(withRoot.containsCode(ExpressionSin));

    // The children are the expression and the two lists of values, three in all; an incomplete
    // object has none.
    EXPECT_EQ(MEvaluation(simplified("x^2"), expr("1"), expr("3")).children().size(), 3);
    EXPECT_TRUE(MEvaluation().children().isEmpty());
}

// --- Difference of the bounds --------------------------------------------------------------------------

TEST(MEvaluationDifference, ReplacesTheVariableByEachBound)
{
    // Both bounds are plain values, so the variable to replace has to come from the expression,
    // here x.
    const MEvaluation plain(simplified("x^2"), expr("1"), expr("3"));
    ASSERT_TRUE(plain.canEvaluateDifference());
    MExpression difference;
    ASSERT_TRUE(plain.evaluateDifference(difference));
    // Unsimplified: the difference of 3^2 and 1^2.
    EXPECT_NE(difference.simplifyState(), StateSimplified);
    // The tree is still a difference of powers, yet it compares equal to the plain number 8, since
    // 9 - 1 = 8. The == operator looks at the value; isSameTree, used further down, looks at the
    // structure.
    EXPECT_TRUE(difference == MExpression(8));
    double value = 0.0;
    // No variable is named in this call, and none is needed: x has been replaced by 3 and by 1, so
    // nothing is left open.
    ASSERT_TRUE(plain.numericValue(value, 0, 0.0));
    EXPECT_DOUBLE_EQ(value, 8.0);

    // Bounds written as equations give the same.
    const MEvaluation equations(simplified("x^2"), equationLine("x", "1"), equationLine("x", "3"));
    ASSERT_TRUE(equations.canEvaluateDifference());
    MExpression fromEquations;
    ASSERT_TRUE(equations.evaluateDifference(fromEquations));
    // Compares the structure and not just the value, so x = 1 must contribute its right side in
    // the same way as a plain 1, without a trace of the equation in the result.
    EXPECT_TRUE(MExpression::isSameTree(fromEquations, difference));

    // A constant gives 0.
    MExpression constant(7);
    ASSERT_TRUE(MEvaluation(expr("5"), expr("1"), expr("3")).evaluateDifference(constant));
    EXPECT_TRUE(constant.equalsInteger(0));
}

TEST(MEvaluationDifference, FailsWithoutFormableBounds)
{
    // The value 42 is none of the possible results here, so any write to the output on a failing
    // path shows.
    const MExpression untouched(42);
    struct Row
    {
        const char* name;
        MEvaluation evaluation;
    };
    // Equation bounds are usable only if both are equations with a lone variable on the left and
    // the expression holds that variable. The first row mixes the two kinds of bound, and the last
    // three lack a pair of bounds to subtract.
    const Row rows[] = {
        {"one plain bound and one equation", MEvaluation(simplified("x^2"), expressionLine("1"), equationLine("y", "3"))},
        {"an equation whose left side is not a variable",
         MEvaluation(simplified("x^2"), equationLine("2x", "1"), equationLine("2x", "3"))},
        {"a variable the function does not hold",
         MEvaluation(simplified("x^2"), equationLine("y", "1"), equationLine("y", "3"))},
        {"at a point", MEvaluation(simplified("x^2"), expr("1"), MEvaluation::AtPoint)},
        {"no upper bound", MEvaluation(simplified("x^2"), expr("1"), MEvaluation::BetweenBounds)},
        {"incomplete", MEvaluation()},
    };
    for (const Row& row : rows) {
        MExpression out(untouched);
        EXPECT_FALSE(row.evaluation.evaluateDifference(out)) << row.name;
        // A failed call must leave its output as it was, so a caller may pass an expression it
        // still needs. The numeric form keeps the same rule, checked with -1 below.
        EXPECT_TRUE(MExpression::isSameTree(out, untouched)) << row.name;
        double value = -1.0;
        EXPECT_FALSE(row.evaluation.numericValue(value, 0, 0.0)) << row.name;
        EXPECT_DOUBLE_EQ(value, -1.0) << row.name;
    }
    EXPECT_FALSE(rows[0].evaluation.canEvaluateDifference());
}

TEST(MEvaluationDifference, NumericValueSetsARemainingVariable)
{
    // t^2 from 1 to x, at x = 4: 16 - 1.
    double value = 0.0;
    // The variable being replaced is t, from the expression. The x in the upper bound is a
    // different variable that survives into the difference x^2 - 1^2 and takes its value from the
    // caller.
    const MEvaluation numeric(simplified("t^2"), expr("1"), expr("x"));
    ASSERT_TRUE(numeric.numericValue(value, 'x', 4.0));
    EXPECT_DOUBLE_EQ(value, 15.0);

    // A kind-31 node evaluates through its payload.
    const MExpression node(numeric);
    value = 0.0;
    ASSERT_TRUE(node.evaluate(&value, 'x', 4.0));
    EXPECT_DOUBLE_EQ(value, 15.0);
    // A node at a point has no numeric value, even with a number as its point, so evaluate reports
    // false.
    EXPECT_FALSE(MExpression(MEvaluation(simplified("x^2"), expr("1"), MEvaluation::AtPoint)).evaluate(&value));
}

TEST(MEvaluationDifference, TheSimplifierReplacesABetweenBoundsNode)
{
    // Simplifying changes the node in place: the evaluation gives way to its worked-out
    // difference, 9 - 1, and the node ends up as the integer 8.
    MExpression node(MEvaluation(simplified("x^2"), expr("1"), expr("3")));
    node.simplify(MExpression::CommandSimplify);
    EXPECT_TRUE(node.equalsInteger(8));
    // f(a) stays.
    MExpression atPoint(MEvaluation(expr("f"), expr("a"), MEvaluation::AtPoint));
    atPoint.simplify(MExpression::CommandSimplify);
    EXPECT_EQ(atPoint.kind(), ExpressionEvaluation);
}

// --- Builder -----------------------------------------------------------------------------------------------

TEST(MEvaluationBuilder, MakeEvaluationBuildsAKind31Node)
{
    // With two arguments the builder makes an evaluation at a point; BetweenBounds has to be asked
    // for by name, as in the second call below.
    const MExpression node = MExpression::makeEvaluation(expr("f"), expr("x"));
    ASSERT_EQ(node.kind(), ExpressionEvaluation);
    ASSERT_NE(node.evaluation(), nullptr);
    EXPECT_EQ(node.evaluation()->mode(), MEvaluation::AtPoint);
    EXPECT_EQ(str(node.evaluation()->typedText()), "eval(f, x)");

    const MExpression between = MExpression::makeEvaluation(simplified("x^2"), expr("1"), MEvaluation::BetweenBounds);
    ASSERT_NE(between.evaluation(), nullptr);
    EXPECT_EQ(between.evaluation()->mode(), MEvaluation::BetweenBounds);
    EXPECT_EQ(between.evaluation()->secondValues(), nullptr);
}

// --- Archive -----------------------------------------------------------------------------------------------

TEST(MEvaluationRecord, RoundTripsByteExact)
{
    // The cases differ in which parts are present, so the record has to carry the mode and whether
    // there is a second list, besides the parts themselves.
    MEvaluation cases[] = {
        MEvaluation(simplified("x^2"), expr("3"), MEvaluation::AtPoint),
        MEvaluation(simplified("x^2"), expr("1"), expr("3")),
        MEvaluation(expr("x+1"), expr("1"), MEvaluation::BetweenBounds),
        MEvaluation(expr("x+1"), equationLine("x", "1"), equationLine("x", "3")),
    };
    for (MEvaluation& evaluation : cases) {
        const QByteArray bytes = recordOf(evaluation);
        std::unique_ptr<MEvaluation> loaded = loadedFrom(bytes);
        // Storing the loaded object again and comparing bytes is stricter than equals, which
        // accepts different spellings of one expression, such as x*x for x^2.
        EXPECT_BYTES_EQ(recordOf(*loaded), bytes) << evaluation.plainText().data();
        EXPECT_EQ(loaded->mode(), evaluation.mode());
        EXPECT_EQ(loaded->secondValues() != nullptr, evaluation.secondValues() != nullptr);
        EXPECT_TRUE(loaded->equals(evaluation)) << evaluation.plainText().data();
    }
    // An incomplete object writes schema and a 0, and loads as the rest state.
    MEvaluation empty;
    const QByteArray bytes = recordOf(empty);
    // Both fields are four bytes with the lowest byte first: 1 for the schema, then the 0 that
    // says no parts follow.
    EXPECT_EQ(bytes, QByteArray::fromHex("01000000" "00000000"));
    std::unique_ptr<MEvaluation> loaded = loadedFrom(bytes);
    EXPECT_FALSE(loaded->isComplete());
    EXPECT_EQ(loaded->mode(), MEvaluation::AtPoint);
    EXPECT_EQ(loaded->expression(), nullptr);
}

TEST(MEvaluationRecord, NewerSchemaAndShortRecordsAreRefused)
{
    // Schema 1 is what is written now, so a record claiming 2 is refused by exception even though
    // the rest of it looks like a valid empty one.
    EXPECT_THROW(loadedFrom(QByteArray::fromHex("02000000" "00000000")), MLoadingFutureVersionException);
    MEvaluation evaluation(simplified("x^2"), expr("1"), expr("3"));
    const QByteArray bytes = recordOf(evaluation);
    // Dropping the last two bytes must raise the end-of-data exception; a short record is not
    // filled up with defaults.
    EXPECT_THROW(loadedFrom(bytes.left(bytes.size() - 2)), MArchiveEndOfData);
}

TEST(MEvaluationRecord, ClassRecordAndExpressionNodeRecord)
{
    // The class is looked up by name, the way an archive finds it on loading, so the registered
    // name and base class are part of what must stay stable.
    const CRuntimeClass* record = findRuntimeClass("MEvaluation");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::string(record->baseClassName().data()), "CObject");
    // createObject hands back a plain pointer that the caller owns, so it goes into a unique_ptr
    // at once. The cast below only borrows it.
    std::unique_ptr<CObject> object(record->createObject());
    auto* evaluation = dynamic_cast<MEvaluation*>(object.get());
    ASSERT_NE(evaluation, nullptr);
    EXPECT_FALSE(evaluation->isComplete());
    EXPECT_EQ(evaluation->mode(), MEvaluation::AtPoint);

    // Inside an expression record.
    const MExpression node(MEvaluation(simplified("x^2"), expr("1"), expr("3")));
    // Filled by reloadedNode with the stored form of the node, and kept for the byte comparison at
    // the end.
    QByteArray bytes;
    const MExpression loaded = reloadedNode(node, bytes);
    ASSERT_EQ(loaded.kind(), ExpressionEvaluation);
    ASSERT_NE(loaded.evaluation(), nullptr);
    // Comparing leaves the record as it was.
    EXPECT_TRUE(loaded.evaluation()->equals(*node.evaluation()));
    EXPECT_TRUE(loaded == node);
    // This has to come after the two comparisons, since it is there to show that they did not
    // alter what would be stored.
    EXPECT_BYTES_EQ(storeToBytes([&](CArchive& again) { again << loaded; }), bytes);
}

// --- Drawing ----------------------------------------------------------------------------------------------

TEST(MEvaluationDrawing, AtAPointIsTheExpressionThenTheParenthesisedPoint)
{
    const QFont font = fontOf("Times New Roman", 240);
    MEvaluation evaluation(expr("f"), expr("3"), MEvaluation::AtPoint);
    const MExtent extent = measuredEvaluation(evaluation, font);
    const MExtent function = measuredExpression(expr("f"), font);
    const MExtent point = measuredExpression(expr("3"), font);
    // Strictly greater, because the parentheses around the point take width of their own beyond
    // the two parts.
    EXPECT_GT(extent.width(), function.width() + point.width());
    EXPECT_GE(extent.height(), point.height());

    MDrawContext context;
    // A start away from the origin shows that drawing moves the position relative to where it was:
    // x grows by the width, while the baseline at -2000 stays.
    IntPoint position(100, -2000);
    MExtent drawn;
    evaluation.drawWithFont(drawn, context, position, font, 0);
    // Measuring and drawing must agree exactly, since a caller reserves room by the first and
    // fills it by the second.
    EXPECT_EQ(drawn, extent);
    EXPECT_EQ(position, IntPoint(100 + extent.width(), -2000));
}

TEST(MEvaluationDrawing, BetweenBoundsFollowsTheBarLayout)
{
    const QFont font = fontOf("Times New Roman", 240);
    MEvaluation evaluation(simplified("x^2"), expr("1"), expr("3"));
    const MExtent extent = measuredEvaluation(evaluation, font);
    MDrawContext context;
    const MExtent function = measuredExpression(simplified("x^2"), font);
    // The bounds are at 13/20 of the size.
    const QFont boundFont = fontOf("Times New Roman", 240 * 13 / 20);
    const MExtent lower = measuredExpression(expr("1"), boundFont);
    const MExtent upper = measuredExpression(expr("3"), boundFont);
    const int space = context.spaceWidth(font);
    // The bounds reach slightly into the height of the expression, by a twentieth of the ascent of
    // the letter x, rounded down by the integer division.
    const int overlap = context.measureText(font, QStringLiteral("x")).ascent() / 20;
    // From left to right there is the expression, a space, the bar, another space and then the
    // bounds. These are stacked, so only the wider one counts.
    EXPECT_EQ(extent.width(),
              function.width() + 2 * space + ruleThickness(font) + std::max(lower.width(), upper.width()));
    // The lower bound hangs from the bottom of the expression, moved up by the overlap, so its
    // full height less the overlap adds to the descent. The upper bound does the same at the top.
    EXPECT_EQ(extent.descent(), function.descent() - overlap + lower.height());
    EXPECT_EQ(extent.ascent(), function.ascent() - overlap + upper.height());

    IntPoint position(0, 0);
    MExtent drawn;
    evaluation.drawWithFont(drawn, context, position, font, 0);
    EXPECT_EQ(drawn, extent);
    EXPECT_EQ(position.x, extent.width());
    // The bounds take the font's size share and weight class.
    EXPECT_EQ(evaluation.firstValues()->itemAt(0)->fontSize(), 240 * 13 / 20);
    EXPECT_EQ(evaluation.firstValues()->itemAt(0)->fontWeight(), 400);
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    // Measuring alone is enough to pass the weight on: after this call the upper bound holds 700
    // although nothing was drawn in bold.
    measuredEvaluation(evaluation, bold);
    EXPECT_EQ(evaluation.secondValues()->itemAt(0)->fontWeight(), 700);
}

TEST(MEvaluationDrawing, IncompleteDrawsItsErrorText)
{
    MEvaluation empty;
    // An incomplete evaluation still takes up room, so it stays visible in a formula instead of
    // collapsing to nothing.
    const MExtent extent = measuredEvaluation(empty, fontOf("Times New Roman", 240));
    EXPECT_GT(extent.width(), 0);
    EXPECT_GT(extent.height(), 0);
}

TEST(MEvaluationDrawing, RendersToImages)
{
    struct Row
    {
        MEvaluation evaluation;
        const char* file;
    };
    // The rows are not const, because drawing writes font sizes and weights into the parts. They
    // cover both layouts, a sum that needs parentheses, a tall fraction beside the bar with
    // equations as bounds, and the error text.
    Row rows[] = {
        {MEvaluation(simplified("x^2"), expr("1"), expr("3")), "evaluation-x2-1-3.png"},
        {MEvaluation(expr("x+1"), expr("1/2"), MEvaluation::AtPoint), "evaluation-sum-at-half.png"},
        {MEvaluation(expr("f"), expr("a"), MEvaluation::AtPoint), "evaluation-f-a.png"},
        {MEvaluation(expr("(x+1)/(x-1)"), equationLine("x", "2"), equationLine("x", "5")), "evaluation-tall.png"},
        {MEvaluation(), "evaluation-invalid.png"},
    };
    for (Row& row : rows)
        expectRendersToImage(row.evaluation, row.file);
}
