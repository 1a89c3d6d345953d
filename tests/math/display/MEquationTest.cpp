// Equations and approximations: reading, text forms, markup, drawing,
// hashes, equality and their archive records.

#include "math/display/MApproximation.h"
#include "math/display/MEquation.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MMathObject.h"
#include "math/values/MFonts.h"
#include "math/values/MVariablePower.h"
#include "support/ArchiveTestSupport.h"
#include "support/MathTestSupport.h"

#include <QFont>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// A side as the equation reader makes it from its text.
std::string readSide(const char* text)
{
    // The expected side goes through the same normalizing step as a side of a relation, so rows
    // can give plain source text and the comparison does not depend on how terms were spelled or
    // ordered in it.
    MExpression side{CString(text)};
    side.simplify(MExpression::CommandNormalizeTerms);
    return plain(side);
}

// The text between the outer square brackets of typed text.
CString unbracketed(const CString& typed)
{
    // A non-fatal check is needed here, since the ASSERT macros only work in functions that return
    // void. On a mismatch the test is marked failed and the first and last characters are still
    // cut off.
    EXPECT_TRUE(typed.startsWith("[") && typed.endsWith("]")) << typed.c_str();
    // The length shrinks by two, one for each bracket: "[x ~= 3.14]" has 11 characters and gives
    // the 9 of "x ~= 3.14". The brackets must go before an equation is read again, because a sign
    // inside brackets does not count as top level.
    return typed.mid(1, typed.length() - 2);
}

// x with the fraction coefficient 1/2.
MExpression halfX()
{
    MTerm term('x', 1);
    term.setCoefficient(MNumber(1, 2, 0, 0));
    return MExpression(term);
}

// Loads a relation and tells whether the record was used up exactly. Bytes left over mean that the
// reader and the record disagree about the layout. An exception from load passes through to the
// caller, which the version tests rely on.
template <typename Relation>
bool loadsWhole(const QByteArray& bytes, Relation& relation)
{
    // The archive works on a pointer to a buffer it may change, so the constant input is copied
    // first and the caller can still compare its bytes afterwards.
    QByteArray buffer = bytes;
    CArchive ar(&buffer, CArchive::Load);
    relation.load(ar);
    return ar.bytesLeft() == 0;
}

// Builds an equation record by hand, version first and then the left and right side, so that tests
// can use version numbers that storing an equation would not produce.
QByteArray equationRecord(int32_t version, const MExpression& left, const MExpression& right)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(version);
        ar << left << right;
    });
}

// The width of a relation sign includes one blank on either side, all measured in the symbol font.
// The drawing test adds this extent between those of the two sides, so the font, size and blanks
// here have to match what the relations draw.
MExtent relationSignExtent(int symbolCode)
{
    MDrawContext context;
    context.setZoom(0, 1);
    const QString text = QLatin1Char(' ') + symbolText(symbolCode) + QLatin1Char(' ');
    return context.measureText(symbolFont(cachedTimesFont(), 0), text);
}

} // namespace

// --- Reading -------------------------------------------------------------------------

TEST(MEquationTest, ReadingSplitsAtTheOneTopLevelEqualsSign)
{
    struct Row
    {
        const char* text;
        const char* left;
        const char* right;
    };
    const Row rows[] = {
        {"2x+1=5", "2x+1", "5"},
        {"x + 1 = 3", "x + 1", "3"},
        {"x^2 - 4 = 0", "x^2 - 4", "0"},
        // Only the sign outside parentheses, brackets and quotes counts.
        {"f(a=b)=3", "f(a=b)", "3"},
        {"[a=b]=3", "[a=b]", "3"},
        {"\"a=b\"=3", "\"a=b\"", "3"},
        // No top-level sign, or more than one: 0 = 0.
        {"x = y = 2", "0", "0"},
        {"x + 1", "0", "0"},
        {"(x = 3", "0", "0"},
        // After an unmatched ")" the depth is -1, so the sign does not count.
        {"x) = 3", "0", "0"},
        {"x)=(3", "0", "0"},
    };
    // Both sides are compared as text after normalizing. For "x)=(3" the depth runs 0, -1 at the
    // parenthesis, still -1 at the sign, then back to 0: the text ends balanced, yet no sign was
    // seen at depth 0, so both sides are 0.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MEquation equation(row.text);
        EXPECT_EQ(plain(equation.left), readSide(row.left));
        EXPECT_EQ(plain(equation.right), readSide(row.right));
    }
}

// The split itself succeeds for "f(a=b)=3", at the second sign. Only the left side then fails to
// read, which is enough to set the error, while the right side still holds 3.
TEST(MEquationTest, ASideThatDoesNotReadIsAnError)
{
    EXPECT_FALSE(MEquation("2x+1=5").hasError());
    const MEquation broken("f(a=b)=3");
    EXPECT_TRUE(broken.hasError());
    EXPECT_EQ(broken.right, MExpression(3));
}

// A pair in either order, "~=" or "=~", separates the sides, but it has to occur exactly once and
// not at the very start. A plain "=" is not enough. Otherwise the result is 0 on both sides, as
// with equations.
TEST(MApproximationTest, ReadingNeedsATildePairAfterTheFirstCharacter)
{
    struct Row
    {
        const char* text;
        const char* left;
        const char* right;
    };
    const Row rows[] = {
        {"x ~= 3.14", "x", "3.14"},
        {"x =~ 3.14", "x", "3.14"},
        {"2y+1~=7", "2y+1", "7"},
        {"x = 3.14", "0", "0"},
        {"~= 3.14", "0", "0"},
        {"=~3.14", "0", "0"},
        {"x ~= y ~= 2", "0", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MApproximation approximation(row.text);
        EXPECT_EQ(plain(approximation.left), readSide(row.left));
        EXPECT_EQ(plain(approximation.right), readSide(row.right));
    }
}

// --- Text forms ---------------------------------------------------------------------

TEST(MEquationTest, TypedTextReadsBackToTheSameRelation)
{
    // The samples cover a root, a negative fraction, a variable exponent and a function, where the
    // text form could easily lose structure on the way back.
    for (const char* text : {"2x+1=5", "x^2 + 2x = sqrt(2)", "-3x/4 = y - 1", "2^x = 8", "sin(x) = 1/2"}) {
        SCOPED_TRACE(text);
        MEquation equation(text);
        // This call may rewrite fraction coefficients in the equation itself, so the checks below
        // compare with the equation as it stands afterwards. That is also why the equation is not
        // constant.
        const CString typed = equation.typedText();
        MEquation reread(unbracketed(typed));
        EXPECT_TRUE(reread.equals(equation)) << typed.c_str();
        EXPECT_EQ(reread.typedText(), typed);

        // Built from the sides after the equation's typed text was made, so it starts from any
        // rewritten form.
        MApproximation approximation(equation.left, equation.right);
        const CString typedApproximation = approximation.typedText();
        // The find result is -1 when the text is absent. Both input spellings are written out as "
        // ~= ".
        EXPECT_NE(typedApproximation.find(" ~= "), -1) << typedApproximation.c_str();
        const MApproximation rereadApproximation(unbracketed(typedApproximation));
        EXPECT_TRUE(rereadApproximation.equals(approximation)) << typedApproximation.c_str();
    }
}

TEST(MEquationTest, TextFormsJoinTheSides)
{
    MEquation equation("2x+1=5");
    EXPECT_EQ(equation.typedText(), CString("[2x + 1 = 5]"));
    EXPECT_EQ(equation.plainText(), CString("2x + 1 = 5"));
    MApproximation approximation("x ~= 3.14");
    EXPECT_EQ(approximation.typedText(), CString("[x ~= 3.14]"));
    EXPECT_EQ(approximation.plainText(), CString("x ~= 3.14"));
}

// Asking an equation for its typed text changes its tree: (1/2)x becomes the quotient of x and 2.
// An approximation keeps the term with its coefficient. Code that holds on to a side across this
// call has to expect the change for equations.
TEST(MEquationTest, TypedTextRewritesTheEquationsFractionCoefficientsOnly)
{
    MEquation equation(halfX(), MExpression(3));
    // The returned text is dropped on purpose; only the effect on the sides matters here.
    equation.typedText();
    // Fatal on failure, because the lines below dereference the two children, numerator first, and
    // these exist only in a quotient.
    ASSERT_EQ(equation.left.kind(), ExpressionQuotient);
    EXPECT_EQ(*equation.left.child(0), MExpression(MTerm('x', 1)));
    EXPECT_EQ(*equation.left.child(1), MExpression(2));

    MApproximation approximation(halfX(), MExpression(3));
    approximation.typedText();
    EXPECT_EQ(approximation.left.kind(), ExpressionTerm);
    // The kind alone would also match a term whose coefficient had changed, so the whole tree is
    // compared with a fresh one.
    EXPECT_TRUE(MExpression::isSameTree(approximation.left, halfX()));
}

// --- Markup ----------------------------------------------------------------------------

TEST(MEquationTest, MarkupGoldenRows)
{
    struct Row
    {
        const char* text;
        const char* latex;
        const char* asciiMath;
    };
    // Blanks around signs disappear in markup, and single characters go without braces: the root
    // of 2 is "\sqrt2" and x over 2 is "\frac x2", where the blank keeps the x from joining the
    // command name.
    const Row equations[] = {
        {"2x+1=5", "2x+1=5", "2x+1=5"},
        {"x^2 + 2x = sqrt(2)", "x^2+2x=\\sqrt2", "x^2+2x=sqrt(2)"},
        {"x/2 = 3", "\\frac x2=3", "x/2=3"},
    };
    for (const Row& row : equations) {
        SCOPED_TRACE(row.text);
        const MEquation equation(row.text);
        EXPECT_TRUE(equation.supportsMarkup(MarkupLatex));
        EXPECT_EQ(equation.markup(MarkupLatex), CString(row.latex));
        EXPECT_EQ(equation.markup(MarkupAsciiMath), CString(row.asciiMath));
    }
    const Row approximations[] = {
        {"x ~= 3.14", "x\\approx3.14", "x~~3.14"},
        // A command word before a letter keeps its blank.
        {"3.14 ~= x", "3.14\\approx x", "3.14~~x"},
    };
    for (const Row& row : approximations) {
        SCOPED_TRACE(row.text);
        const MApproximation approximation(row.text);
        EXPECT_EQ(approximation.markup(MarkupLatex), CString(row.latex));
        EXPECT_EQ(approximation.markup(MarkupAsciiMath), CString(row.asciiMath));
    }
}

// --- Hashes and equality --------------------------------------------------------------

TEST(MEquationTest, HashSurvivesExchangingTheSidesButEqualityDoesNot)
{
    // The last pair has equal sides, so exchanging them gives an equal equation. The others show
    // that matching hashes alone do not prove equality and that a lookup by hash still has to call
    // equals.
    const std::array<std::array<const char*, 2>, 4> pairs = {{
        {"2x+1", "5"},
        {"x^2 - 4", "3y"},
        {"sin(x)", "1/2"},
        {"x", "x"},
    }};
    for (const auto& [leftText, rightText] : pairs) {
        SCOPED_TRACE(leftText);
        const MExpression a{CString(leftText)};
        const MExpression b{CString(rightText)};
        const MEquation equation(a, b);
        const MEquation exchanged(b, a);
        EXPECT_EQ(equation.hash(), exchanged.hash());
        EXPECT_EQ(equation.equals(exchanged), a == b);
        EXPECT_TRUE(equation.equals(MEquation(a, b)));

        const MApproximation approximation(a, b);
        EXPECT_EQ(approximation.hash(), MApproximation(b, a).hash());
        // Skipped for the pair of equal sides, so nothing is promised about how the two hashes
        // compare there.
        if (!(a == b)) {
            // The two relations weigh the sides differently.
            EXPECT_NE(approximation.hash(), equation.hash());
        }
    }
}

// Terms may come in another order, as in x + 1 and 1 + x, but a changed value on either side makes
// the relations unequal. The spelling of the approximation sign leaves no trace in the result.
TEST(MEquationTest, EqualityComparesEachSideByMeaning)
{
    EXPECT_TRUE(MEquation("x + 1 = 3").equals(MEquation("1 + x = 3")));
    EXPECT_FALSE(MEquation("x + 1 = 3").equals(MEquation("x + 1 = 4")));
    EXPECT_FALSE(MEquation("x + 1 = 3").equals(MEquation("x + 2 = 3")));
    EXPECT_TRUE(MApproximation("x ~= 3.14").equals(MApproximation("x =~ 3.14")));
    EXPECT_FALSE(MApproximation("x ~= 3.14").equals(MApproximation("x ~= 3.15")));
}

// --- Archive records -------------------------------------------------------------------

TEST(MEquationTest, RecordsRoundTrip)
{
    const MEquation equation("x^2 + 2x = sqrt(2)");
    MEquation loadedEquation;
    const QByteArray equationBytes = storeToBytes([&](CArchive& ar) { equation.store(ar); });
    ASSERT_TRUE(loadsWhole(equationBytes, loadedEquation));
    // Storing the loaded equation again must give identical bytes, which would expose a field that
    // is written but not restored. The tree checks then show that each side came back in its own
    // place.
    EXPECT_EQ(storeToBytes([&](CArchive& ar) { loadedEquation.store(ar); }), equationBytes);
    EXPECT_TRUE(MExpression::isSameTree(loadedEquation.left, equation.left));
    EXPECT_TRUE(MExpression::isSameTree(loadedEquation.right, equation.right));

    const MApproximation approximation("y ~= 2.71");
    // An approximation's record nests an equation's record behind its own four-byte version. The
    // comparison below casts to the base class to get the inner record alone, so it depends on
    // store not being dispatched virtually; otherwise both records would have the same length.
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { approximation.store(ar); });
    // The approximation's version, then the whole equation record.
    EXPECT_EQ(bytes.mid(sizeof(int32_t)),
              storeToBytes([&](CArchive& ar) { static_cast<const MEquation&>(approximation).store(ar); }));
    MApproximation loadedApproximation;
    ASSERT_TRUE(loadsWhole(bytes, loadedApproximation));
    EXPECT_EQ(storeToBytes([&](CArchive& ar) { loadedApproximation.store(ar); }), bytes);
    EXPECT_TRUE(MExpression::isSameTree(loadedApproximation.left, approximation.left));
    EXPECT_TRUE(MExpression::isSameTree(loadedApproximation.right, approximation.right));
}

TEST(MEquationTest, RecordVersionsAboveOneAreRefused)
{
    const MExpression left{CString("x + 1")};
    const MExpression right(3);
    // Versions 0 and 1 share one layout, so the same hand-made record has to load completely under
    // both.
    for (int32_t version : {0, 1}) {
        MEquation loaded;
        EXPECT_TRUE(loadsWhole(equationRecord(version, left, right), loaded)) << version;
        EXPECT_TRUE(MExpression::isSameTree(loaded.left, left));
    }
    MEquation equation;
    EXPECT_THROW(loadsWhole(equationRecord(2, left, right), equation), MLoadingFutureVersionException);

    MApproximation approximation;
    // An approximation has two version numbers, its own and that of the nested equation, and each
    // is checked separately. Here the outer one is too new while the inner one is acceptable.
    const QByteArray newerOuter = storeToBytes([&](CArchive& ar) { ar.writeInt(2); });
    EXPECT_THROW(loadsWhole(newerOuter + equationRecord(1, left, right), approximation),
                 MLoadingFutureVersionException);
    // The reverse case: the outer version passes and the refusal has to come from reading the
    // nested equation.
    const QByteArray newerInner = storeToBytes([&](CArchive& ar) { ar.writeInt(1); });
    EXPECT_THROW(loadsWhole(newerInner + equationRecord(2, left, right), approximation),
                 MLoadingFutureVersionException);
}

// --- Drawing ----------------------------------------------------------------------------

TEST(MEquationTest, DrawingPlacesTheSignBetweenTheSides)
{
    MEquation equation("x^2 + 1 = 5/7");
    // The sides are measured on copies, so the equation's own layout caches are not filled by this
    // and the cache check below shows only what measuring the equation did.
    MExpression leftCopy = equation.left;
    MExpression rightCopy = equation.right;
    const MExtent leftExtent = measured(leftCopy);
    const MExtent rightExtent = measured(rightCopy);

    const MExtent whole = measured(equation);
    EXPECT_EQ(whole, leftExtent + relationSignExtent(SymbolEquals) + rightExtent);
    // Unlike an approximation, an equation lays out its own sides, so their caches are filled
    // afterwards.
    EXPECT_TRUE(equation.left.layoutCached());

    MApproximation approximation(equation.left, equation.right);
    // The sides were copied from an equation that had just been laid out. Clearing the layout here
    // makes the checks for empty caches meaningful whether or not a copy carries its cache along.
    approximation.invalidateLayout();
    const MExtent approximate = measured(approximation);
    EXPECT_EQ(approximate, leftExtent + relationSignExtent(SymbolAlmostEqual) + rightExtent);
    // Drawn from copies: the sides' own caches stay empty.
    EXPECT_FALSE(approximation.left.layoutCached());
    EXPECT_FALSE(approximation.right.layoutCached());
}

TEST(MEquationTest, DrawingAdvancesThePenByTheWidth)
{
    MEquation equation("2x + 1 = 5");
    QImage image(400, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    MDrawContext context(&image);
    IntPoint position(0, 0);
    MExtent measuredExtent;
    // With 1 as the last argument the equation is only measured and the pen stays at 0. With 0, as
    // below, it is drawn and the pen moves right by the full width. Both passes must report the
    // same extent.
    equation.draw(measuredExtent, context, position, 1);
    EXPECT_EQ(position.x, 0);
    MExtent drawn;
    equation.draw(drawn, context, position, 0);
    EXPECT_EQ(drawn, measuredExtent);
    EXPECT_EQ(position.x, drawn.width());
    // Without this, two empty extents and an unmoved pen would satisfy the checks above.
    EXPECT_GT(drawn.width(), 0);
}

// --- Operations on both sides ----------------------------------------------------------

TEST(MBinaryRelationTest, OperationsActOnBothSides)
{
    // Three variables spread over both sides, and the largest number and the most decimals on the
    // right only, so an operation that skipped a side would give a different answer.
    MEquation equation("2x + y = z^2 + 7.25");
    EXPECT_EQ(equation.variableCount(0, 0), 3);
    EXPECT_FALSE(equation.containsCode(ExpressionRoot));
    EXPECT_TRUE(MEquation("x = sqrt(2)").containsCode(ExpressionRoot));
    EXPECT_TRUE(MEquation("sqrt(x) = 2").containsCode(ExpressionRoot));
    EXPECT_EQ(equation.maxDecimalPlaces(), 2);
    // The children are pointers to the relation's own sides, not to copies, so they are valid only
    // as long as the relation lives.
    EXPECT_EQ(equation.children(), (QList<MPrintable*>{&equation.left, &equation.right}));

    int count = 0;
    // Zero-filled, so the three codes are followed by a terminator and the array can be read as a
    // C string below.
    std::array<char, 8> codes{};
    equation.variables(count, codes, false, false);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::string(codes.data()).size(), 3u);

    double largest = 0.0;
    ASSERT_TRUE(equation.maxNumericValue(largest));
    EXPECT_DOUBLE_EQ(largest, 7.25);

    // Substituting changes the equation in place, so the checks on three variables had to come
    // first. With y = 4 and z = 1 the sides become 2x + 4 and 1 + 7.25, and simplifying folds the
    // right one to 8.25. Only x is left.
    equation.substitute('y', MExpression(4), false);
    equation.substitute('z', MExpression(1), false);
    equation.applyOperation(MExpression::CommandSimplify);
    EXPECT_EQ(equation.variableCount(0, 0), 1);
    EXPECT_TRUE(equation.equals(MEquation("2x + 4 = 8.25")));
}

// The equation is pi times x = e. With both flags set only x counts; with both clear, pi and e
// count as variables too, which gives 3.
TEST(MBinaryRelationTest, VariablesSkipEAndPiOnRequest)
{
    const MExpression pi(MTerm(SymbolCodePi, 1, 1));
    const MEquation equation(pi * MExpression(MTerm('x', 1)), expressionE);
    EXPECT_EQ(equation.variableCount(1, 1), 1);
    EXPECT_EQ(equation.variableCount(0, 0), 3);
}

// --- In the tagged holder ------------------------------------------------------------------

TEST(MathObjectRelationTest, TypedTextBecomesAnEquationOrApproximation)
{
    struct Row
    {
        const char* typed;
        int kind;
        const char* left;
        const char* right;
    };
    // The outer brackets are optional in the holder's input, and blanks just inside them are
    // ignored.
    const Row rows[] = {
        {"[2x+1=5]", MathEquation, "2x+1", "5"},
        {"y ~= 6.2", MathApproximation, "y", "6.2"},
        {"[ 3 =~ pi ]", MathApproximation, "3", "pi"},
        {"x^2 + 1 = sqrt(y)", MathEquation, "x^2+1", "sqrt(y)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MMathObject holder;
        holder.setFromText(row.typed);
        // The kind has to be confirmed before the payload is cast. An approximation can be viewed
        // as an equation here because it derives from it, and both sides live in the base class.
        ASSERT_EQ(holder.kind(), row.kind);
        const auto* relation = static_cast<const MEquation*>(holder.payload());
        ASSERT_NE(relation, nullptr);
        EXPECT_EQ(plain(relation->left), readSide(row.left));
        EXPECT_EQ(plain(relation->right), readSide(row.right));

        // Typed text reads back into an equal holder.
        MMathObject reread;
        reread.setFromText(holder.typedText());
        EXPECT_EQ(reread.kind(), row.kind);
        EXPECT_TRUE(reread == holder) << holder.typedText().c_str();
        // Equal holders must have equal hashes, or lookups by hash would miss them.
        EXPECT_EQ(reread.hash(), holder.hash());
    }

    // Sides that do not read leave the relation for the expression reading,
    // and that fails too.
    for (const char* typed : {"x ~= (", "=5", "x =)"}) {
        // Each sample has a relation sign but one side that is empty or a lone parenthesis. The
        // holder then ends up as fancy text and not as a relation with an error.
        MMathObject holder;
        holder.setFromText(typed);
        EXPECT_EQ(holder.kind(), MathFancyText) << typed;
    }
}

TEST(MathObjectRelationTest, HolderForwardsToTheRelation)
{
    const MEquation equation("x^2 = 2.5");
    MMathObject holder(equation);
    EXPECT_EQ(holder.hash(), equation.hash());
    EXPECT_EQ(holder.text(), equation.plainText());
    EXPECT_EQ(holder.markup(MarkupLatex), equation.markup(MarkupLatex));
    EXPECT_TRUE(holder.containsMath());
    EXPECT_FALSE(holder.isInvalid());
    double largest = 0.0;
    ASSERT_TRUE(holder.maxNumericValue(largest));
    EXPECT_DOUBLE_EQ(largest, 2.5);
    EXPECT_EQ(holder.children().size(), 2);
    MExtent fromHolder;
    MExtent direct;
    // Measuring fills layout caches, so it needs a copy that is not constant.
    MEquation drawn(equation);
    EXPECT_EQ(holder.measure(fromHolder, nullptr), drawn.measure(direct));

    const MApproximation approximation("x ~= 1.41");
    const MMathObject approximate(approximation);
    EXPECT_EQ(approximate.hash(), approximation.hash());
    EXPECT_EQ(approximate.typedText(), MApproximation(approximation).typedText());
    // Both sides are the same here and only the kind of relation differs, which is enough to make
    // the holders unequal.
    EXPECT_FALSE(approximate == MMathObject(MEquation(approximation.left, approximation.right)));
}

TEST(MathObjectRelationTest, HolderRecordsRoundTrip)
{
    const MMathObject holders[] = {MMathObject(MEquation("2x + 1 = 5")), MMathObject(MApproximation("x ~= 3.14"))};
    for (const MMathObject& original : holders) {
        SCOPED_TRACE(original.kind());
        // The same serialize method stores and loads, depending on the archive's mode, and so
        // cannot be called on the constant original.
        MMathObject copy(original);
        const QByteArray bytes = storeToBytes([&](CArchive& ar) { copy.serialize(ar); });
        MMathObject loaded;
        QByteArray buffer = bytes;
        CArchive ar(&buffer, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(ar.bytesLeft(), 0);
        EXPECT_EQ(loaded.kind(), original.kind());
        EXPECT_TRUE(loaded == original);
        EXPECT_EQ(loaded.typedText(), original.typedText());
    }
}

TEST(MathObjectRelationTest, EquationsSolvedForXOrYGraphTheOtherSide)
{
    struct Row
    {
        const char* typed;
        bool ok;
        int orientation;
        const char* function;
    };
    // One side has to be a bare x or y, in either case, and the other side becomes the function.
    // "2y = 3x" has no bare side; in "y = y + x" the y is bare but also occurs on the other side,
    // so it is not solved for.
    const Row rows[] = {
        {"y = 2x + 1", true, MMathObject::kFunctionOfX, "2x + 1"},
        {"x^2 - 1 = Y", true, MMathObject::kFunctionOfX, "x^2 - 1"},
        {"x = y^2", true, MMathObject::kFunctionOfY, "y^2"},
        {"2y = x", true, MMathObject::kFunctionOfY, "2y"},
        {"2y = 3x", false, -1, nullptr},
        {"y = y + x", false, -1, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MMathObject holder;
        holder.setFromText(row.typed);
        ASSERT_EQ(holder.kind(), MathEquation);
        MExpression function;
        // Starts at -1, the value expected in the failing rows, so a refused equation must not
        // leave an orientation behind.
        int orientation = -1;
        CString message;
        EXPECT_EQ(holder.toGraphFunction(function, orientation, &message), row.ok);
        EXPECT_EQ(orientation, row.orientation);
        if (row.ok)
            EXPECT_EQ(plain(function), readSide(row.function));
        else
            EXPECT_EQ(message, CString("Isolate x or y on one side"));
    }
}
