/*
 * Checks MExpression as a tree that owns its nodes: how nodes are built, copied, moved, swapped
 * and freed, how display codes and states are set, and how a tree is stored in a CArchive and
 * loaded again. Trees come from var, num and node as raw pointers, which pass to a parent node or
 * to own, and results are compared as shape strings such as "sum(3xx,quot(1,y))". A shape shows
 * neither display codes nor states, so those are checked through accessors or stored bytes. The
 * archive tests spell records out int by int and append a leaf's term bytes, then load them into a
 * node.
 */
#include "ExpressionTestTrees.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "support/ByteMatchers.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <QDebug>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace trees;

namespace {

// Writes each value as four little-endian bytes with no count or padding, so a record spelled out
// here is the same on a host of either byte order. For example {50, 3} becomes 32 00 00 00 03 00
// 00 00 in hex.
QByteArray intListBytes(std::initializer_list<int32_t> values)
{
    QByteArray bytes;
    for (int32_t value : values) {
        char le[sizeof(int32_t)];
        qToLittleEndian(value, le);
        bytes.append(le, sizeof(le));
    }
    return bytes;
}

// The term's part of an expected record comes from the term's own archive operator. The tests here
// therefore pin the layout of the node's fields around a term, and a change inside the term's
// record does not break them.
QByteArray termBytes(const MTerm& term)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    ar << term;
    ar.close();
    return bytes;
}

// The child count check limits this to nodes without children. The name only labels a failure, so
// that a table-driven caller shows which case broke.
void expectDefaultCodes(const MExpression& e, const char* name)
{
    EXPECT_EQ(e.quotientStyle(), QuotientBuiltUp) << name;
    EXPECT_EQ(e.productStyle(), ProductDot) << name;
    EXPECT_EQ(e.negativeStyle(), NegativePlain) << name;
    EXPECT_EQ(e.imaginaryStyle(), ImaginaryPlain) << name;
    EXPECT_EQ(e.angleUnit(), AngleDegrees) << name;
    EXPECT_FALSE(e.layoutCached()) << name;
    EXPECT_EQ(e.childCount(), 0) << name;
}

// --- Construction -------------------------------------------------------------------------

TEST(MExpressionConstruction, LeafConstructors)
{
    // Each case holds a function instead of a ready node, so the constructor under test runs
    // inside the loop, and constants and constructors share one table.
    struct Case
    {
        const char* name;
        std::function<MExpression()> make;
        int kind;
        int state;
        const char* shape;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Ints and finite doubles start out simplified, while an MNumber or MTerm passed in starts out
    // not simplified, even for a plain 2/3. NaN and infinity yield an invalid node, whose shape is
    // "ERR". A whole double prints like an int: 4.0 gives "4".
    const Case cases[] = {
        {"default", [] { return MExpression(); }, ExpressionTerm, StateSimplified, "0"},
        {"int 0", [] { return MExpression(0); }, ExpressionTerm, StateSimplified, "0"},
        {"int -7", [] { return MExpression(-7); }, ExpressionTerm, StateSimplified, "-7"},
        {"double 2.5", [] { return MExpression(2.5); }, ExpressionTerm, StateSimplified, "2.5"},
        {"whole double", [] { return MExpression(4.0); }, ExpressionTerm, StateSimplified, "4"},
        {"NaN", [] { return MExpression(std::nan("")); }, ExpressionInvalid, StateNotSimplified, "ERR"},
        {"infinity", [=] { return MExpression(-infinity); }, ExpressionInvalid, StateNotSimplified, "ERR"},
        {"number", [] { return MExpression(MNumber(2, 3, 0, 0)); }, ExpressionTerm, StateNotSimplified, "2/3"},
        {"term", [] { return MExpression(MTerm('y', 2)); }, ExpressionTerm, StateNotSimplified, "yy"},
        {"zero constant", [] { return expressionZero; }, ExpressionTerm, StateSimplified, "0"},
        {"minus one constant", [] { return expressionMinusOne; }, ExpressionTerm, StateSimplified, "-1"},
        {"ten constant", [] { return expressionTen; }, ExpressionTerm, StateSimplified, "10"},
        {"e constant", [] { return expressionE; }, ExpressionTerm, StateNotSimplified, "e"},
        {"i constant", [] { return expressionI; }, ExpressionTerm, StateNotSimplified, "i"},
    };
    for (const Case& c : cases) {
        const MExpression e = c.make();
        EXPECT_EQ(e.kind(), c.kind) << c.name;
        EXPECT_EQ(e.simplifyState(), c.state) << c.name;
        EXPECT_EQ(shape(e), c.shape) << c.name;
        expectDefaultCodes(e, c.name);
    }
    // The shape "0" alone would not show that the terms are equal, so the default node and the int
    // 0 are also compared with the shared zero constant term by term.
    EXPECT_EQ(MExpression().term(), expressionZero.term());
    EXPECT_EQ(MExpression(0).term(), expressionZero.term());
}

TEST(MExpressionConstruction, NodeConstructorsAdoptTheirChildren)
{
    // The node takes over the raw pointers from var and num, which is why nothing here deletes
    // them.
    const MExpression power(ExpressionPower, var('x'), num(2));
    EXPECT_EQ(shape(power), "pow(x,2)");
    EXPECT_EQ(power.simplifyState(), StateNotSimplified);
    expectDefaultCodes(MExpression(ExpressionAbs, nullptr), "unary without a child");

    const MExpression absolute(ExpressionAbs, var('x'));
    EXPECT_EQ(shape(absolute), "abs(x)");

    // A missing operand makes no half-built node.
    EXPECT_EQ(MExpression(ExpressionPower, var('x'), nullptr).kind(), ExpressionInvalid);
    EXPECT_EQ(MExpression(ExpressionAbs, nullptr).kind(), ExpressionInvalid);
}

TEST(MExpressionConstruction, SymbolWithAnAttachedExpression)
{
    auto attached = std::make_unique<MExpression>(ExpressionSum, var('n'), num(1));
    // The arguments are the symbol, the attached expression and the exponent. The 2 must therefore
    // show up as the exponent of 'a', while the term's coefficient stays 1.
    const MExpression e('a', *attached, 2);
    attached.reset(); // the node holds its own copy
    EXPECT_EQ(e.kind(), ExpressionTerm);
    EXPECT_EQ(e.simplifyState(), StateNotSimplified);
    ASSERT_EQ(e.term().variables().count(), 1);
    const MVariablePower& entry = e.term().variables().entries().front();
    EXPECT_EQ(entry.symbol(), 'a');
    EXPECT_EQ(entry.exponent(), 2);
    // Asserted, not just expected, because the next check dereferences the subscript.
    ASSERT_NE(entry.subscript(), nullptr);
    EXPECT_EQ(entry.subscript()->kind(), MathExpression);
    EXPECT_TRUE(e.term().coefficient().equalsInteger(1));
}

TEST(MExpressionConstruction, DebugStreamGetsThePlainText)
{
    const MExpression e(ExpressionSum, var('x'), num(-3));
    QString written;
    // The temporary QDebug ends with this statement, which flushes its text into the string.
    // QDebug puts a space after what it streams, hence the trimming below, and it quotes a QString
    // by default, hence the check for quotation marks.
    QDebug(&written) << e;
    CString plain;
    e.toText(plain);
    EXPECT_EQ(written.trimmed(), QString::fromUtf8(plain.data()));
    EXPECT_FALSE(written.contains('"'));
}

// --- Copying, moving, swapping --------------------------------------------------------------

TEST(MExpressionCopy, DeepCopyIsIndependent)
{
    auto source = own(node(ExpressionSum, {var('x', 2, 3), node(ExpressionQuotient, {num(1), var('y')})}));
    source->setDisplayCode(AngleRadians);
    source->setCachedExtent(MExtent(10, 20, 5));

    // Held by pointer so that the copy can be destroyed while the source lives on. The source's
    // shape is read once after the copy was changed and once after it was freed, which would
    // expose a node shared between the two.
    auto copy = std::make_unique<MExpression>(*source);
    EXPECT_EQ(shape(*copy), shape(*source));
    EXPECT_EQ(copy->angleUnit(), AngleRadians);
    EXPECT_TRUE(copy->layoutCached());
    EXPECT_EQ(copy->extent(), MExtent(10, 20, 5));
    for (int i = 0; i < source->childCount(); ++i)
        EXPECT_NE(copy->child(i), source->child(i));

    // One change goes into a leaf's term and the other into a nested child list, so both the terms
    // and the arrays below the root must have been copied.
    copy->child(0)->term().negate();
    copy->child(1)->appendChild(num(9));
    EXPECT_EQ(shape(*source), "sum(3xx,quot(1,y))");
    copy.reset();
    EXPECT_EQ(shape(*source), "sum(3xx,quot(1,y))");

    MExpression assigned(5);
    assigned = *source;
    EXPECT_EQ(shape(assigned), "sum(3xx,quot(1,y))");
    // The target was a leaf, and after the assignment its child array has room for exactly the two
    // children it received.
    EXPECT_EQ(assigned.childArray().capacity(), 2);
}

TEST(MExpressionCopy, MoveLeavesTheSourceEmpty)
{
    auto source = std::make_unique<MExpression>(ExpressionPower, var('x'), num(2));
    MExpression target(std::move(*source));
    // The moved-from node must have given up its children: it is destroyed before the target is
    // read, and would otherwise free nodes the target still uses.
    EXPECT_EQ(source->childCount(), 0);
    source.reset();
    EXPECT_EQ(shape(target), "pow(x,2)");

    MExpression other(ExpressionAbs, var('z'));
    other = std::move(target);
    EXPECT_EQ(shape(other), "pow(x,2)");
    EXPECT_EQ(target.childCount(), 0);
}

TEST(MExpressionCopy, AssignmentFromOwnDescendant)
{
    MExpression e(ExpressionAbs, new MExpression(ExpressionPower, var('x'), num(3)));
    // The right side lives inside the tree being replaced, so the assignment has to secure it
    // before the old children are freed. The steps go from abs(pow(x,3)) to pow(x,3) by copy, then
    // to x by move.
    e = *e.child(0);
    EXPECT_EQ(shape(e), "pow(x,3)");
    e = std::move(*e.child(0));
    EXPECT_EQ(shape(e), "x");
}

TEST(MExpressionCopy, SwapExchangesWholeNodes)
{
    MExpression a(ExpressionSum, var('x'), num(1));
    MExpression b(7);
    b.setDisplayCode(QuotientOnOneLine);
    swapExpressions(a, b);
    EXPECT_EQ(shape(a), "7");
    EXPECT_EQ(a.quotientStyle(), QuotientOnOneLine);
    EXPECT_EQ(shape(b), "sum(x,1)");
    EXPECT_EQ(b.quotientStyle(), QuotientBuiltUp);
}

// Nodes are freed on whichever thread drops their tree, after the thread
// that made them may have ended; the trees made later on either side must
// come out whole.
TEST(MExpressionCopy, TreesOutliveTheThreadThatMadeThem)
{
    constexpr int kTrees = 64;
    // Builds (x+i)^2/(x+i) and simplifies it, which leaves x + i. Tree 3 therefore reads "x + 3",
    // as checked at the end, and the simplifying makes and drops intermediate nodes on the calling
    // thread.
    const auto simplifiedTree = [](int i) {
        MExpression e(("(x+" + std::to_string(i) + ")^2/(x+" + std::to_string(i) + ")").c_str());
        e.applyCommand(MExpression::CommandSimplify);
        return e;
    };
    std::vector<MExpression> made;
    // The vector needs no lock, because only the worker touches it until join returns.
    std::thread worker([&] {
        for (int i = 0; i < kTrees; ++i)
            made.push_back(simplifiedTree(i));
    });
    worker.join();
    std::vector<std::string> texts;
    for (MExpression& e : made)
        texts.push_back(typedOf(e));
    // Frees the worker's trees on this thread after the worker has ended. The trees built next
    // must give the same texts as before.
    made.clear();
    for (int i = 0; i < kTrees; ++i) {
        MExpression again = simplifiedTree(i);
        EXPECT_EQ(typedOf(again), texts[size_t(i)]) << i;
    }
    EXPECT_EQ(texts[3], "x + 3");
}

TEST(MExpressionFields, WritingTheStateClearsTheLayoutCache)
{
    MExpression e(3);
    // Storing an extent is what marks the layout as cached. The state change below has to drop
    // that mark, since the cached size belongs to the node as it was.
    e.setCachedExtent(MExtent(1, 2, 0));
    EXPECT_TRUE(e.layoutCached());
    e.setSimplifyState(StateNormalized);
    EXPECT_FALSE(e.layoutCached());
    EXPECT_EQ(e.simplifyState(), StateNormalized);
}

TEST(MExpressionFields, DisplayCodesGoToTheirGroups)
{
    struct Case
    {
        int code;
        std::function<int(const MExpression&)> field;
    };
    const Case cases[] = {
        {QuotientOnOneLine, &MExpression::quotientStyle},       {QuotientBuiltUpForTerms, &MExpression::quotientStyle},
        {ProductTimes, &MExpression::productStyle},             {ProductParentheses, &MExpression::productStyle},
        {NegativeParentheses, &MExpression::negativeStyle},     {ImaginaryParentheses, &MExpression::imaginaryStyle},
        {AngleRadians, &MExpression::angleUnit},
    };
    for (const Case& c : cases) {
        // The y under the sine lies two levels below the root, so the check on it shows that a
        // code travels through the whole subtree and not just to direct children.
        MExpression tree(ExpressionSum, var('x'), new MExpression(ExpressionSin, var('y')));
        tree.setDisplayCode(c.code);
        EXPECT_EQ(c.field(tree), c.code);
        EXPECT_EQ(c.field(*tree.child(1)->child(0)), c.code) << "descendants follow";
        MExpression stopped(ExpressionSum, var('x'), num(1));
        // With true as the second argument the code is set on this node alone, and the children
        // keep their defaults.
        stopped.setDisplayCode(c.code, true);
        EXPECT_EQ(c.field(stopped), c.code);
        EXPECT_NE(c.field(*stopped.child(0)), c.code) << "stops at the node";
    }
    MExpression unchanged(ExpressionSum, var('x'), num(1));
    // None of these codes belongs to a group, so each call must leave all five fields as they are.
    // Some lie right beside a valid code, such as 89 next to the 90 stored for degrees.
    for (int code : {100, 104, 204, 303, 400, 89, 92, 600})
        unchanged.setDisplayCode(code);
    expectDefaultCodes(MExpression(1), "reference");
    // The five fields are checked one by one because this node has two children, which
    // expectDefaultCodes would report as a failure.
    EXPECT_EQ(unchanged.quotientStyle(), QuotientBuiltUp);
    EXPECT_EQ(unchanged.productStyle(), ProductDot);
    EXPECT_EQ(unchanged.negativeStyle(), NegativePlain);
    EXPECT_EQ(unchanged.imaginaryStyle(), ImaginaryPlain);
    EXPECT_EQ(unchanged.angleUnit(), AngleDegrees);
}

// --- Archive ------------------------------------------------------------------------------------

TEST(MExpressionArchive, GoldenRecordOfASum)
{
    MExpression sum;
    sum.setKind(ExpressionSum);
    sum.setSimplifyState(StateNotSimplified);
    const MTerm terms[] = {MTerm(3), MTerm('x', 2), MTerm(-5)};
    for (const MTerm& term : terms)
        sum.appendChild(new MExpression(term));
    // Nodes made from a term start as not simplified, stored as 850. Marking only the first child
    // gives the 851, 850, 850 expected below and shows that each record carries its own node's
    // state.
    sum.child(0)->setSimplifyState(StateSimplified);

    // The ints are, in order, the leading marker 50, the schema 3, the quotient, product,
    // negative, imaginary and angle codes, the kind, the state and the child count. The children's
    // records follow directly.
    QByteArray expected = intListBytes({50, 3, 101, 201, 302, 402, 90, 10, 850, 3});
    const int childStates[] = {851, 850, 850};
    for (int i = 0; i < 3; ++i) {
        // A leaf repeats the same seven leading ints, then has its kind 14 and its state. The
        // term's bytes stand where a sum has its child count.
        expected += intListBytes({50, 3, 101, 201, 302, 402, 90, 14, childStates[i]});
        expected += termBytes(terms[i]);
    }
    EXPECT_BYTES_EQ(storedBytes(sum), expected);

    // Loading starts from a node that already has a child, so it must replace the old content and
    // not add to it.
    MExpression loaded(ExpressionAbs, var('q'));
    loadFromBytes(expected, loaded);
    EXPECT_EQ(shape(loaded), "sum(3,xx,-5)");
    EXPECT_EQ(loaded.simplifyState(), StateNotSimplified);
    EXPECT_EQ(loaded.child(0)->simplifyState(), StateSimplified);
}

TEST(MExpressionArchive, RoundTrips)
{
    struct Case
    {
        const char* name;
        std::function<MExpression*()> make;
    };
    const Case cases[] = {
        {"term", [] { return var('x', 3, -4); }},
        {"invalid", [] { return node(ExpressionInvalid, {}); }},
        {"bracket error", [] { return node(ExpressionBracketError, {}); }},
        {"sum of one", [] { return node(ExpressionSum, {var('x')}); }},
        {"product of five", [] { return node(ExpressionProduct, {num(2), var('a'), var('b'), var('c'), var('d')}); }},
        {"nested functions",
         [] { return node(ExpressionLog, {num(2), node(ExpressionArcSec, {node(ExpressionRoot, {num(3), var('x')})})}); }},
        {"limit with direction", [] { return node(ExpressionLimit, {var('x'), num(0), var('y'), num(-1)}); }},
        {"composition", [] { return node(ExpressionComposition, {var('f'), var('g'), var('h')}); }},
        {"prime derivative", [] { return node(ExpressionPrimeDerivative, {num(2), var('f')}); }},
        {"leibniz", [] { return node(ExpressionLeibnizDerivative, {num(1), var('y'), var('t')}); }},
        {"perm comb", [] { return node(ExpressionCombinations, {num(5), node(ExpressionPermutations, {num(4), num(2)})}); }},
        {"norm factorial floor", [] { return node(ExpressionNorm, {node(ExpressionFactorial, {node(ExpressionGreatestInteger, {var('x')})})}); }},
        {"codes and states",
         [] {
             // The product code is set on the root alone and the others on the whole tree, so root
             // and children differ in one group. One child also has its own state, and a loader
             // that copied the parent's fields downwards would be caught.
             MExpression* q = node(ExpressionQuotient, {var('x'), num(7)});
             q->setDisplayCode(QuotientBuiltUpForTerms);
             q->setDisplayCode(ProductParentheses, true);
             q->setDisplayCode(NegativeParentheses);
             q->setDisplayCode(ImaginaryParentheses);
             q->setDisplayCode(AngleRadians);
             q->child(1)->setSimplifyState(StateNormalized);
             return q;
         }},
    };
    for (const Case& c : cases) {
        auto original = own(c.make());
        const QByteArray bytes = storedBytes(*original);
        MExpression loaded;
        loadFromBytes(bytes, loaded);
        EXPECT_EQ(shape(loaded), shape(*original)) << c.name;
        // Storing the loaded tree again and comparing bytes covers the codes and states, which the
        // shape does not show.
        EXPECT_BYTES_EQ(storedBytes(loaded), bytes) << c.name;
    }
}

TEST(MExpressionArchive, OldestFormWithoutMarker)
{
    struct Case
    {
        int32_t styles;
        int negative;
        int imaginary;
    };
    // One int holds both sign styles: 301 * 1000 + 401 = 301401 splits into negative 301 and
    // imaginary 401. A value with only the negative style, such as 301, leaves the imaginary style
    // plain.
    const Case cases[] = {{301 * 1000 + 401, 301, 401}, {301, 301, ImaginaryPlain}, {302 * 1000 + 402, 302, 402}};
    for (const Case& c : cases) {
        // This form starts with the quotient code 102 where newer records have 50, and it has
        // neither a schema nor an angle code. The kind 14 and the state 851 follow the styles.
        const QByteArray bytes = intListBytes({102, 202, c.styles, 14, 851}) + termBytes(MTerm(6));
        MExpression loaded;
        // Set before loading because the record has no angle code: the node's own unit must
        // survive, and radians differ from the default degrees.
        loaded.setDisplayCode(AngleRadians);
        loadFromBytes(bytes, loaded);
        EXPECT_EQ(loaded.quotientStyle(), QuotientOnOneLine);
        EXPECT_EQ(loaded.productStyle(), ProductTimes);
        EXPECT_EQ(loaded.negativeStyle(), c.negative);
        EXPECT_EQ(loaded.imaginaryStyle(), c.imaginary);
        EXPECT_EQ(loaded.angleUnit(), AngleRadians) << "kept from the node";
        EXPECT_EQ(shape(loaded), "6");
    }
}

// A file may hold any int as a state or display code; the commands look
// such a node up in their memo without overflowing on the codes' distance
// from their usual values.
TEST(MExpressionArchive, CodesAtTheIntLimitsPassTheCommands)
{
    // At these limits plain int arithmetic leaves its range: INT32_MIN - 101, for example, does
    // not fit in 32 bits.
    for (const int32_t code : {INT32_MIN, INT32_MIN + 1, INT32_MAX}) {
        // Every code of a sum of x and 2 (record schema 3), then its state.
        QByteArray bytes = intListBytes({50, 3, code, code, code, code, code, 10, code, 2});
        for (const MTerm& term : {MTerm('x', 1), MTerm(2)})
            bytes += intListBytes({50, 3, code, code, code, code, code, 14, code}) + termBytes(term);
        for (const int command : {MExpression::CommandSimplify, MExpression::CommandNormalForm}) {
            // Loaded anew for each command, because a command changes the tree it runs on.
            MExpression loaded;
            loadFromBytes(bytes, loaded);
            // Confirms that the loader keeps the odd code as it is. If it were replaced on
            // loading, the command below would not meet the value this test is about.
            ASSERT_EQ(loaded.imaginaryStyle(), code);
            loaded.applyCommand(command);
            EXPECT_TRUE(loaded.isValid()) << code << " under " << command;
        }
    }
}

TEST(MExpressionArchive, OlderSchemasReadAlike)
{
    for (int32_t schema : {1, 2, 3}) {
        // The abs node, kind 15, takes exactly one child, so the child's record follows the state
        // directly with no count between them. The 91 in the angle field loads as radians.
        const QByteArray bytes = intListBytes({50, schema, 101, 201, 302, 402, 91, 15, 850})
                               + intListBytes({50, schema, 101, 201, 302, 402, 91, 14, 850}) + termBytes(MTerm('z', 1));
        MExpression loaded;
        loadFromBytes(bytes, loaded);
        EXPECT_EQ(shape(loaded), "abs(z)") << schema;
        EXPECT_EQ(loaded.angleUnit(), AngleRadians);
    }
}

// A record the loader refuses, and the exception it raises.
TEST(MExpressionArchive, RefusedRecords)
{
    // The seven ints in front of the kind. Most cases append only a kind, a state and whatever
    // makes that record unacceptable.
    const QByteArray header = intListBytes({50, 3, 101, 201, 302, 402, 90});
    struct Case
    {
        const char* name;
        QByteArray bytes;
        std::function<void(CArchive&, MExpression&)> expectThrow;
    };
    // EXPECT_THROW needs the exception type at compile time, so each type is wrapped in its own
    // function and the table picks between them.
    const auto future = [](CArchive& ar, MExpression& e) { EXPECT_THROW(ar >> e, MLoadingFutureVersionException); };
    const auto damaged = [](CArchive& ar, MExpression& e) { EXPECT_THROW(ar >> e, MArchiveException); };
    // Schema 4 is newer than the 3 written here and gets its own exception, while schema 0 counts
    // as damage. A count is refused if it is negative, exceeds what the data can hold or does not
    // suit the kind: a limit with two children, a composition with one, a sum or product with
    // none. The truncated child ends after its kind, before its state.
    const Case cases[] = {
        {"newer schema", intListBytes({50, 4, 101, 201, 302, 402, 90, 14, 851}), future},
        {"matrix payload cut short", header + intListBytes({18, 850}), damaged},
        {"vector payload cut short", header + intListBytes({43, 850}), damaged},
        {"unknown kind", header + intListBytes({9, 850}), damaged},
        {"kind beyond the table", header + intListBytes({46, 850}), damaged},
        {"schema zero", intListBytes({50, 0, 101, 201, 302, 402, 90, 14, 851}), damaged},
        {"negative count", header + intListBytes({10, 850, -1}), damaged},
        {"count beyond the data", header + intListBytes({11, 850, 1000000000}), damaged},
        {"limit of two", header + intListBytes({29, 850, 2}), damaged},
        {"composition of one", header + intListBytes({30, 850, 1}), damaged},
        {"sum of nothing", header + intListBytes({10, 850, 0}), damaged},
        {"product of nothing", header + intListBytes({11, 850, 0}), damaged},
        {"truncated child", header + intListBytes({13, 850}) + header + intListBytes({14}), damaged},
        {"empty", QByteArray(), damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.bytes;
        CArchive ar(&bytes, CArchive::Load);
        // Starts as x + 1, so a failed load that left the old children or a partly read tree in
        // place would be noticed.
        MExpression target(ExpressionSum, var('x'), num(1));
        c.expectThrow(ar, target);
        EXPECT_EQ(target.kind(), ExpressionInvalid) << "nothing half-read is left";
        EXPECT_EQ(target.childCount(), 0);
    }
}

// Writes depth abs records around a term holding 1, which makes depth + 1 nested nodes. A depth of
// 3 loads as abs(abs(abs(1))).
QByteArray nestedAbsRecord(int depth)
{
    QByteArray bytes;
    for (int i = 0; i < depth; ++i)
        bytes += intListBytes({50, 3, 101, 201, 302, 402, 90, 15, 850});
    return bytes + intListBytes({50, 3, 101, 201, 302, 402, 90, 14, 851}) + termBytes(MTerm(1));
}

TEST(MExpressionArchive, NestingIsBounded)
{
    MExpression deepest;
    // With the leaf included this chain has exactly MaxObjectNesting nodes, the deepest that
    // loads. One more abs record, as below, is refused.
    loadFromBytes(nestedAbsRecord(CArchive::MaxObjectNesting - 1), deepest);
    int depth = 0;
    for (const MExpression* e = &deepest; e->childCount() > 0; e = e->child(0))
        ++depth;
    EXPECT_EQ(depth, CArchive::MaxObjectNesting - 1);

    QByteArray tooDeep = nestedAbsRecord(CArchive::MaxObjectNesting);
    CArchive ar(&tooDeep, CArchive::Load);
    MExpression refused;
    EXPECT_THROW(ar >> refused, MArchiveNestingTooDeep);
    // The guard unwinds: a later load starts from the top again.
    MExpression again;
    loadFromBytes(nestedAbsRecord(3), again);
    EXPECT_EQ(shape(again), "abs(abs(abs(1)))");
}

TEST(MExpressionArchive, UnreadableShapesAreStoredAsInvalidNodes)
{
    struct Case
    {
        const char* name;
        std::function<MExpression*()> make;
        const char* loaded;
    };
    // Here the writer meets trees the loader would refuse, and it replaces only the offending
    // node: a quotient over an empty sum keeps its divisor and loads as quot(ERR,2). A Leibniz
    // derivative with two children is completed instead. For t^3 the added variable is t, the only
    // one there; a times b has two, so it becomes x.
    const Case cases[] = {
        {"payload kind without payload", [] { return node(ExpressionMatrix, {}); }, "ERR"},
        {"power of one child", [] { return node(ExpressionPower, {var('x')}); }, "ERR"},
        {"sum of nothing", [] { return node(ExpressionQuotient, {node(ExpressionSum, {}), num(2)}); }, "quot(ERR,2)"},
        {"product of nothing", [] { return node(ExpressionProduct, {}); }, "ERR"},
        {"limit of two", [] { return node(ExpressionSum, {num(1), node(ExpressionLimit, {var('x'), num(0)})}); },
         "sum(1,ERR)"},
        {"leibniz without variable gets the function's variable",
         [] { return node(ExpressionLeibnizDerivative, {num(2), node(ExpressionPower, {var('t'), num(3)})}); },
         "leibniz(2,pow(t,3),t)"},
        {"leibniz without a sole variable gets x",
         [] { return node(ExpressionLeibnizDerivative, {num(1), node(ExpressionProduct, {var('a'), var('b')})}); },
         "leibniz(1,prod(a,b),x)"},
    };
    for (const Case& c : cases) {
        auto original = own(c.make());
        MExpression loaded;
        loadFromBytes(storedBytes(*original), loaded);
        EXPECT_EQ(shape(loaded), c.loaded) << c.name;
    }
}

// Damaged copies of a record load into a tree or raise an archive
// exception; never anything else. The sanitizer build checks the memory.
TEST(MExpressionArchiveFuzz, DamagedRecordsNeverMisbehave)
{
    auto tree = own(node(ExpressionSum, {var('x', 2, 3),
                                         node(ExpressionQuotient, {num(1), node(ExpressionRoot, {num(2), var('y')})}),
                                         node(ExpressionLimit, {var('x'), num(0), node(ExpressionSin, {var('x')})}),
                                         node(ExpressionProduct, {num(-1), var('z'), var('w')})}));
    const QByteArray original = storedBytes(*tree);
    // The fixed seed makes each run damage the same bytes, so a failing round can be repeated.
    std::mt19937 random(12345);
    int loadedTrees = 0;
    int refused = 0;
    constexpr int kRounds = 3000;
    for (int round = 0; round < kRounds; ++round) {
        QByteArray damaged = original;
        switch (round % 3) {
        case 0: // flip a few bytes
            // The bound is drawn again on each pass. The first pass always runs, since the bound
            // is at least 1, and a fifth cannot, since it is at most 4, so one to four bytes are
            // overwritten.
            for (int i = 0; i < 1 + int(random() % 4); ++i)
                damaged[int(random() % damaged.size())] = char(random());
            break;
        case 1: // cut short
            // The new length is at least one byte shorter than the record and may be zero.
            damaged.truncate(int(random() % damaged.size()));
            break;
        default: // plant a large or negative int at an aligned offset
            // The offset is a multiple of four that leaves room for a whole int: with 90 bytes, 90
            // / 4 = 22 and the last offset is 84. The size stays the same, so only the value of
            // one field changes if it is aligned.
            const int offset = int(random() % (damaged.size() / 4)) * 4;
            const int32_t value = (random() % 2) ? int32_t(random()) : -int32_t(random() % 100);
            damaged.replace(offset, 4, intListBytes({value}));
            break;
        }
        MExpression loaded(ExpressionAbs, var('q'));
        // Only archive exceptions are caught. Any other type leaves the test body and fails the
        // test.
        try {
            CArchive ar(&damaged, CArchive::Load);
            ar >> loaded;
            ++loadedTrees;
            // Whatever was read is a whole tree that can be walked, copied
            // and written again.
            MExpression copy(loaded);
            EXPECT_EQ(shape(copy), shape(loaded));
            storedBytes(copy);
        } catch (const MArchiveException&) {
            ++refused;
            EXPECT_EQ(loaded.childCount(), 0);
        }
    }
    // A tree is counted as loaded before it is copied and stored again. If storing then raised an
    // archive exception, the round would count twice and this sum would exceed kRounds.
    EXPECT_EQ(loadedTrees + refused, kRounds);
    // Both outcomes must occur, or the damage would be exercising only one side of the loader.
    EXPECT_GT(refused, 0);
    EXPECT_GT(loadedTrees, 0);
}

} // namespace
