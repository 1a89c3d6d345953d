/*
 * Checks a set of solutions that is one of three kinds: a finite list, all real numbers, or all
 * reals except a list. Small builders turn typed values into sets, and the tests combine, edit,
 * draw, store or restrict these and compare the outcome with equals, with exact texts or with
 * evaluated numbers. The kind decides what the stored list means, so the same value can be a
 * solution in one set and an exclusion in another. Families such as pi*n stand for a value at
 * every integer n and get their own tests for restriction and coverage.
 */
#include "math/display/MSolutionSet.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace {

// An absolute tolerance for values that pass through floating-point arithmetic, such as pi/6 +
// 2*pi. Results that are exact in binary, such as 3.5, are compared without it.
constexpr double kSetValueTolerance = 1e-12;

// The values are appended while the set still has the finite kind it was created with, and the
// kind is set last. The same list then reads as exclusions for AllRealsExcept, while switching to
// AllReals empties it.
MSolutionSet makeSet(int kind, std::initializer_list<const char*> values)
{
    MSolutionSet set;
    for (const char* value : values)
        set.appendSolution(MExpression(value));
    set.setKind(kind);
    return set;
}

MSolutionSet finite(std::initializer_list<const char*> values)
{
    return makeSet(MSolutionSet::FiniteList, values);
}

// An empty list is allowed here and gives an exclusion set that excludes nothing. It keeps its own
// kind and hashes differently from allReals().
MSolutionSet except(std::initializer_list<const char*> values)
{
    return makeSet(MSolutionSet::AllRealsExcept, values);
}

MSolutionSet allReals()
{
    return makeSet(MSolutionSet::AllReals, {});
}

// A counting finite list of (value, multiplicity) pairs.
MSolutionSet counted(std::initializer_list<std::pair<int, int>> entries)
{
    // Counting has to be switched on before the first value goes in, because
    // setCountMultiplicity(true) is refused once the set holds a solution.
    MSolutionSet set;
    set.setCountMultiplicity(true);
    for (const auto& [value, multiplicity] : entries)
        set.addSolution(MExpression(value), multiplicity);
    return set;
}

// Evaluates the solutions in stored order, so a comparison with the result also checks the order.
// The checks are EXPECT and not ASSERT because a fatal Google Test assertion can only be used in a
// function returning void; after a failure the loop goes on and still adds an entry.
std::vector<double> valuesOf(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression solution;
        double value = 0.0;
        EXPECT_TRUE(set.solutionAt(i, solution));
        EXPECT_TRUE(solution.evaluate(&value));
        values.push_back(value);
    }
    return values;
}

// Returns the complete record as bytes. The archive is closed before the buffer is read. Tests
// below patch these bytes in place and rely on the layout: the schema is the first int32, the kind
// the second, and for an empty set the count is the last.
QByteArray storedSet(const MSolutionSet& set)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    CArchive ar(&device, CArchive::Store);
    set.store(ar);
    ar.close();
    return device.data();
}

// --- Editing ------------------------------------------------------------------------------

TEST(MSolutionSetTest, NewSetIsAnEmptyFiniteListWithItsMessage)
{
    MSolutionSet set;
    EXPECT_EQ(set.kind(), MSolutionSet::FiniteList);
    EXPECT_EQ(set.count(), 0);
    // An empty list has two separate texts. typedText and delimitedMarkup give the message, which
    // setMessage can replace, while plainText keeps its fixed wording and markup gives nothing.
    EXPECT_EQ(set.typedText(), "No solution.");
    EXPECT_EQ(set.plainText(), "NO SOLUTIONS");
    EXPECT_EQ(set.delimitedMarkup(MarkupLatex), "No solution.");
    EXPECT_EQ(set.markup(MarkupLatex), "");
    set.setMessage("Nothing works.");
    EXPECT_EQ(set.typedText(), "Nothing works.");
    EXPECT_EQ(set.plainText(), "NO SOLUTIONS");
}

TEST(MSolutionSetTest, AddingAndRemovingFollowTheKind)
{
    MSolutionSet list;
    EXPECT_EQ(list.addSolution(MExpression(2)), MSolutionSet::AddAppended);
    // Values are compared and not spellings: 4/2 equals the 2 already present, so nothing is added
    // and the count stays 1.
    EXPECT_EQ(list.addSolution(MExpression("4/2")), MSolutionSet::AddNothing);
    EXPECT_EQ(list.count(), 1);
    EXPECT_FALSE(list.removeValue(MExpression(3)));
    EXPECT_TRUE(list.removeValue(MExpression(2)));
    EXPECT_EQ(list.count(), 0);

    // With all reals the operations turn round. Adding 5 stores nothing because 5 is already in
    // the set, and removing 1 has to record an exclusion, which changes the kind to
    // AllRealsExcept.
    MSolutionSet reals = allReals();
    EXPECT_EQ(reals.addSolution(MExpression(5)), MSolutionSet::AddAllReals);
    EXPECT_EQ(reals.count(), 0);
    EXPECT_TRUE(reals.removeValue(MExpression(1)));
    EXPECT_EQ(reals.kind(), MSolutionSet::AllRealsExcept);
    EXPECT_EQ(reals.typedText(), "All reals except {[ 1 ]}");
    EXPECT_FALSE(reals.contains(MExpression(1)));
    EXPECT_TRUE(reals.contains(MExpression(7)));
    // Adding back the one exclusion gives all real numbers again.
    EXPECT_EQ(reals.addSolution(MExpression(1)), MSolutionSet::AddExclusion);
    EXPECT_EQ(reals.kind(), MSolutionSet::AllReals);
}

TEST(MSolutionSetTest, RefusedChangesLeaveTheSetAlone)
{
    MSolutionSet set = finite({"1"});
    // The valid kinds are the negative constants -1 to -3, so 4 is refused and the old kind stays.
    EXPECT_FALSE(set.setKind(4));
    EXPECT_EQ(set.kind(), MSolutionSet::FiniteList);
    // The 1 already in the list was added without a multiplicity, and the switch to counting is
    // refused.
    EXPECT_FALSE(set.setCountMultiplicity(true));
    EXPECT_FALSE(set.countsMultiplicity());
    MExpression out;
    // With one solution the valid index is 0. Index 1 is just past the end and -1 just before the
    // start.
    EXPECT_FALSE(set.solutionAt(1, out));
    EXPECT_FALSE(set.solutionAt(-1, out));
    EXPECT_FALSE(set.removeCurrent());
    // A change to AllReals succeeds and drops the list, so the 1 does not come back as an
    // exclusion later.
    EXPECT_TRUE(set.setKind(MSolutionSet::AllReals));
    EXPECT_EQ(set.count(), 0);
}

// --- Set algebra ----------------------------------------------------------------------------

enum class Operation { Union, Difference, Intersection };

// One row of the algebra table. The operands are ordered: a minus b differs from b minus a, so for
// Difference a is the set being reduced.
struct AlgebraCase
{
    const char* name;
    MSolutionSet a;
    MSolutionSet b;
    Operation operation;
    MSolutionSet expected;
};

TEST(MSolutionSetTest, SetAlgebra)
{
    // Each pair of kinds follows its own rule. R\{1} minus R\{1, 2} leaves what the second set
    // excludes and the first does not, the finite list {2}. R\{1, 2} with {2, 3} gets 2 back,
    // while 3 was in it already, so the exclusion 1 remains. R\{1, 2} with R\{2, 3} excludes just
    // what both exclude, 2. When the last exclusion goes, as in R\{1} with {1}, the kind becomes
    // all reals.
    const AlgebraCase cases[] = {
        {"{1, 2} minus all reals", finite({"1", "2"}), allReals(), Operation::Difference, finite({})},
        {"all reals minus {1, 2}", allReals(), finite({"1", "2"}), Operation::Difference, except({"1", "2"})},
        {"R\\{1} minus R\\{1, 2}", except({"1"}), except({"1", "2"}), Operation::Difference, finite({"2"})},
        {"{1, 2, 3} minus {2, 4}", finite({"1", "2", "3"}), finite({"2", "4"}), Operation::Difference,
         finite({"1", "3"})},
        {"R\\{1} minus {2}", except({"1"}), finite({"2"}), Operation::Difference, except({"1", "2"})},
        // The reals hold no complex value: taking one out changes nothing.
        {"all reals minus {i, -i}", allReals(), finite({"i", "-i"}), Operation::Difference, allReals()},
        {"all reals minus {2, 3 + i}", allReals(), finite({"2", "3 + i"}), Operation::Difference, except({"2"})},
        {"R\\{1} minus {2i}", except({"1"}), finite({"2i"}), Operation::Difference, except({"1"})},
        {"R\\{1, 2} with {2, 3}", except({"1", "2"}), finite({"2", "3"}), Operation::Union, except({"1"})},
        {"{2, 3} with R\\{1, 2}", finite({"2", "3"}), except({"1", "2"}), Operation::Union, except({"1"})},
        {"R\\{1, 2} with R\\{2, 3}", except({"1", "2"}), except({"2", "3"}), Operation::Union, except({"2"})},
        {"R\\{1} with {1}", except({"1"}), finite({"1"}), Operation::Union, allReals()},
        {"{1, 2} with {2, 3}", finite({"1", "2"}), finite({"2", "3"}), Operation::Union, finite({"1", "2", "3"})},
        {"{1} with all reals", finite({"1"}), allReals(), Operation::Union, allReals()},
        {"{1, 2, 3} and {2, 3, 4}", finite({"1", "2", "3"}), finite({"2", "3", "4"}), Operation::Intersection,
         finite({"2", "3"})},
        {"{1, 2} and R\\{1}", finite({"1", "2"}), except({"1"}), Operation::Intersection, finite({"2"})},
        {"R\\{1} and R\\{2}", except({"1"}), except({"2"}), Operation::Intersection, except({"1", "2"})},
    };
    for (const AlgebraCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The operands are copied so that the originals in the table remain as a reference for the
        // two checks after the operation.
        const MSolutionSet a(c.a);
        const MSolutionSet b(c.b);
        MSolutionSet result;
        switch (c.operation) {
        case Operation::Union: result = a.unionWith(b); break;
        case Operation::Difference: result = a.difference(b); break;
        case Operation::Intersection: result = MSolutionSet::intersection(a, b); break;
        }
        // equals ignores the order of the values, so a row does not depend on the order in which
        // an operation lists its result. On failure the typed text shows the set that came out.
        EXPECT_TRUE(result.equals(c.expected)) << result.typedText().c_str();
        // Neither operand changes.
        EXPECT_TRUE(a.equals(c.a));
        EXPECT_TRUE(b.equals(c.b));
    }
}

TEST(MSolutionSetTest, InPlaceAlgebraReplacesTheSet)
{
    MSolutionSet set = finite({"1", "2"});
    set.unite(finite({"3"}));
    EXPECT_TRUE(set.equals(finite({"1", "2", "3"})));
    set.subtract(finite({"1"}));
    EXPECT_TRUE(set.equals(finite({"2", "3"})));
    // Taking all reals from {2, 3} must leave an empty finite list, not an exclusion set with
    // nothing in it.
    set.subtract(allReals());
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(set.kind(), MSolutionSet::FiniteList);
}

TEST(MSolutionSetTest, CountedMultiplicitiesAddUpInUnions)
{
    // The value 2 occurs in both operands with multiplicities 2 and 1, so it appears once in the
    // union with 2 + 1 = 3. The 3 comes from one side and keeps its 1.
    const MSolutionSet result = counted({{2, 2}}).unionWith(counted({{2, 1}, {3, 1}}));
    ASSERT_EQ(result.count(), 2);
    MExpression value;
    int multiplicity = 0;
    ASSERT_TRUE(result.solutionAndMultiplicityAt(0, value, multiplicity));
    EXPECT_EQ(value, MExpression(2));
    EXPECT_EQ(multiplicity, 3);
    ASSERT_TRUE(result.solutionAndMultiplicityAt(1, value, multiplicity));
    EXPECT_EQ(multiplicity, 1);
    // A multiplicity of 1 is not written out, which is why [ 3 ] has no suffix.
    EXPECT_EQ(result.typedText(), "{[ 2 ] mult. 3, [ 3 ]}");

    // Without counting every multiplicity is -1, whatever is passed.
    MSolutionSet plain;
    plain.addSolution(MExpression(2), 5);
    ASSERT_TRUE(plain.solutionAndMultiplicityAt(0, value, multiplicity));
    EXPECT_EQ(multiplicity, MSolutionSet::UncountedMultiplicity);
}

TEST(MSolutionSetTest, MultiplicityAsTheResultOfTheLookUp)
{
    // The zeros of (x + 2)^2 (x - 3) = x^3 + x^2 - 8x - 12 solved into a set
    // that counts multiplicities, as the polynomial graphs read them.
    MSolutionSet zeros;
    // Counting must be on before the solver fills the set. The factor (x + 2) occurs twice, so -2
    // is stored once with multiplicity 2 and not as two entries.
    ASSERT_TRUE(zeros.setCountMultiplicity(true));
    ASSERT_TRUE(MExpression("x^3 + x^2 - 8x - 12").solveForZero(zeros, nullptr));
    zeros.sort();
    struct Row
    {
        int index;
        int value;
        int multiplicity;
    };
    // These rows hold after sort(), which puts -2 before 3.
    const Row rows[] = {{0, -2, 2}, {1, 3, 1}};
    ASSERT_EQ(zeros.count(), 2);
    for (const Row& row : rows) {
        MExpression value;
        EXPECT_EQ(zeros.solutionAndMultiplicityAt(row.index, value), row.multiplicity) << row.index;
        EXPECT_EQ(value, MExpression(row.value)) << row.index;
    }
    // An index past the end returns 0 and leaves the output argument as it was. That 0 is distinct
    // from UncountedMultiplicity, which means that the solution exists but the set does not count.
    MExpression untouched(42);
    EXPECT_EQ(zeros.solutionAndMultiplicityAt(2, untouched), 0);
    EXPECT_EQ(untouched, MExpression(42));

    MSolutionSet plain;
    plain.addSolution(MExpression(2), 5);
    MExpression value;
    EXPECT_EQ(plain.solutionAndMultiplicityAt(0, value), MSolutionSet::UncountedMultiplicity);
}

TEST(MSolutionSetTest, EqualityComparesValuesKindsAndMultiplicities)
{
    // The union drops the 4/2 because it equals 2, so both sides hold the values 1 and 2.
    EXPECT_TRUE(finite({"1", "2"}).equals(finite({"2"}).unionWith(finite({"4/2", "1"}))));
    EXPECT_TRUE(finite({"1", "2"}).equals(finite({"2", "1"})));
    // Each value of {1, 1} occurs in {1, 2}, so a comparison that looked up the values in one
    // direction would wrongly call these sets equal.
    EXPECT_FALSE(finite({"1", "2"}).equals(finite({"1", "1"})));
    EXPECT_FALSE(finite({"1"}).equals(except({"1"})));
    EXPECT_FALSE(finite({"1"}).equals(finite({"1", "2"})));
    EXPECT_TRUE(allReals().equals(allReals()));
    // A counting set differs from a plain one with the same values, even where the counted
    // multiplicity is 1.
    EXPECT_FALSE(counted({{2, 1}}).equals(finite({"2"})));
    EXPECT_FALSE(counted({{2, 1}}).equals(counted({{2, 2}})));
}

// --- Hash and order ----------------------------------------------------------------------------

TEST(MSolutionSetTest, Hash)
{
    // The exact numbers are fixed here, so a change to the hash formula shows up. An empty list
    // gives 99, and the empty exclusion list gives 99 * -3 = -297.
    EXPECT_EQ(allReals().hash(), 314159);
    EXPECT_EQ(finite({}).hash(), 99);
    EXPECT_EQ(except({}).hash(), -297);
    // equals ignores order, so the hash must too; otherwise two equal sets could hash differently.
    EXPECT_EQ(finite({"1", "x", "2/3"}).hash(), finite({"2/3", "1", "x"}).hash());
    EXPECT_NE(finite({"1", "x"}).hash(), finite({"1", "2"}).hash());
    // The exclusion list is its list's hash times -3, wrapping at 32 bits.
    const uint32_t listHash = static_cast<uint32_t>(finite({"1", "x"}).hash());
    // The product is formed in uint32_t, where overflow wraps by definition; in signed int it
    // would be undefined. Cast to unsigned, -3 gives the same low 32 bits as the signed factor.
    EXPECT_EQ(except({"1", "x"}).hash(), static_cast<int>(listHash * static_cast<uint32_t>(-3)));
    EXPECT_NE(counted({{2, 1}}).hash(), counted({{2, 2}}).hash());
}

TEST(MSolutionSetTest, SortPutsNumbersFirstAndKeepsTies)
{
    MSolutionSet set;
    set.setCountMultiplicity(true);
    // The values go in as 3, x, 1.0004, 1 and must come out as 1.0004, 1, 3, x. The sort treats
    // 1.0004 and 1 as a tie and keeps their order of entry, although 1 is smaller. The differing
    // multiplicities 2, 5, 3, 4 show that each one moves along with its value.
    set.addSolution(MExpression(3), 2);
    set.addSolution(MExpression("x"), 5);
    set.addSolution(MExpression(1.0004), 3);
    set.addSolution(MExpression(1), 4);
    set.sort();
    const char* expected[] = {"1.0004", "1", "3", "x"};
    const int multiplicities[] = {3, 4, 2, 5};
    ASSERT_EQ(set.count(), 4);
    for (int i = 0; i < 4; ++i) {
        MExpression value;
        int multiplicity = 0;
        ASSERT_TRUE(set.solutionAndMultiplicityAt(i, value, multiplicity));
        // Comparing the trees tells 1.0004 and 1 apart, which tie in the sort order.
        EXPECT_TRUE(MExpression::isSameTree(value, MExpression(expected[i]))) << i;
        EXPECT_EQ(multiplicity, multiplicities[i]) << i;
    }
}

// --- Texts and markup ----------------------------------------------------------------------------

struct TextCase
{
    const char* name;
    MSolutionSet set;
    // The typed form puts every value in square brackets, while the plain form lists the bare
    // values.
    const char* typed;
    const char* plain;
    const char* latex;     // markup(0)
    const char* shortest;  // delimitedMarkup(2)
};

TEST(MSolutionSetTest, TextsAndMarkup)
{
    // The LaTeX column is empty for all reals, for exclusions and for the empty set, so markup()
    // covers finite lists with values, and delimitedMarkup() falls back to words for the rest. In
    // LaTeX the braces grow with \left and \right when the list holds fractions; {1, -2} keeps
    // plain braces.
    const TextCase cases[] = {
        {"finite list", finite({"2", "x/2", "sqrt(3)/2"}), "{[ 2 ], [ x / 2 ], [ root(2, 3) / 2 ]}",
         "{2, x / 2, root(2, 3) / 2}", "\\left\\{2,\\frac x2,\\frac{\\sqrt3}2\\right\\}",
         "`{2,x/2,sqrt(3)/2}`"},
        {"flat list", finite({"1", "-2"}), "{[ 1 ], [ -2 ]}", "{1, -2}", "\\{1,-2\\}", "`{1,-2}`"},
        {"counted", counted({{2, 3}, {-1, 1}}), "{[ 2 ] mult. 3, [ -1 ]}", "{2 mult. 3, -1}",
         "\\{2\\text{ mult. 3},-1\\}", "`{2\\ text(mult. 3),-1}`"},
        {"all reals", allReals(), "{ All real numbers. }", "{ All real numbers. }", "",
         "{ All real numbers. }"},
        {"exclusions", except({"1"}), "All reals except {[ 1 ]}", "All reals except {1}", "",
         "All reals except `{1}`"},
        {"empty", finite({}), "No solution.", "NO SOLUTIONS", "", "No solution."},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set.typedText(), c.typed);
        EXPECT_EQ(c.set.plainText(), c.plain);
        EXPECT_EQ(c.set.markup(MarkupLatex), c.latex);
        EXPECT_EQ(c.set.delimitedMarkup(MarkupShorter), c.shortest);
        EXPECT_TRUE(c.set.supportsMarkup(MarkupLatex));
    }
    // delimitedMarkup wraps the LaTeX of markup() in \( and \). AsciiMath needs no backslash
    // before its braces.
    EXPECT_EQ(finite({"1"}).delimitedMarkup(MarkupLatex), "\\(\\{1\\}\\)");
    EXPECT_EQ(finite({"1"}).markup(MarkupAsciiMath), "{1}");
}

TEST(MSolutionSetTest, UnknownKindWritesItsErrorTexts)
{
    // Only a loaded record can carry a kind outside -1 .. -3.
    QByteArray bytes = storedSet(finite({"1"}));
    const int32_t unknownKind = 7;
    // The kind is the second int32 of the record, right after the schema, hence the offset of one
    // int32_t. memcpy avoids writing through a char pointer that may not be aligned for an int.
    memcpy(bytes.data() + sizeof(int32_t), &unknownKind, sizeof unknownKind);
    MSolutionSet set;
    CArchive in(&bytes, CArchive::Load);
    // Loading accepts the unknown kind instead of throwing, so every later query has to cope with
    // it. The texts report an error, and the others fall back to neutral results: hash 0, contains
    // false, empty markup and an empty extent.
    set.load(in);
    EXPECT_EQ(set.kind(), unknownKind);
    EXPECT_EQ(set.typedText(), "# Illegal meaning-Error 87 #");
    EXPECT_EQ(set.plainText(), "ERROR 33.112");
    EXPECT_EQ(set.hash(), 0);
    EXPECT_FALSE(set.contains(MExpression(1)));
    EXPECT_EQ(set.delimitedMarkup(MarkupLatex), "");
    MExtent extent;
    EXPECT_EQ(set.measure(extent), MExtent());
}

// --- Drawing ------------------------------------------------------------------------------------

TEST(MSolutionSetTest, DrawingMeasuresItsPiecesAndCachesTheFirstExtent)
{
    MDrawContext context;
    const QFont font = cachedTimesFont();

    MSolutionSet empty;
    MExtent extent;
    IntPoint position(0, 0);
    // With 1 as the last argument, draw measures and leaves the position alone. With 0, as further
    // down, it also moves the position on.
    empty.draw(extent, context, position, 1);
    EXPECT_EQ(extent, context.measureText(font, QStringLiteral("No solution.")));
    EXPECT_EQ(position, IntPoint(0, 0));

    MSolutionSet reals = allReals();
    reals.draw(extent, context, position, 1);
    EXPECT_EQ(extent, context.measureText(font, QStringLiteral("{ All real numbers. }")));

    MSolutionSet one = finite({"1"});
    MSolutionSet two = finite({"1", "2"});
    MExtent oneExtent;
    MExtent twoExtent;
    one.draw(oneExtent, context, position, 1);
    two.draw(twoExtent, context, position, 1);
    EXPECT_GT(oneExtent.width(), 0);
    // The second set adds both the separator and the digit 2, so it must be wider than the first
    // set plus the separator alone.
    EXPECT_GT(twoExtent.width(), oneExtent.width() + context.measureText(font, QStringLiteral(", ")).width());

    // Excluding the same value adds the prefix's width.
    MSolutionSet excluded = except({"1"});
    MExtent excludedExtent;
    excluded.draw(excludedExtent, context, position, 1);
    EXPECT_EQ(excludedExtent.width(),
              oneExtent.width() + context.measureText(font, QStringLiteral("All reals except ")).width());

    // Drawing advances the position by the width it measured.
    MExtent drawnExtent;
    IntPoint at(100, 0);
    two.draw(drawnExtent, context, at, 0);
    // The set was measured before and is now drawn, and both must report the same extent, or text
    // placed after it would be out of place.
    EXPECT_EQ(drawnExtent, twoExtent);
    EXPECT_EQ(at.x, 100 + twoExtent.width());

    // An edit drops the cached extent.
    two.addSolution(MExpression(3));
    MExtent threeExtent;
    two.draw(threeExtent, context, position, 1);
    // The width can grow only if the extent kept from the earlier calls for {1, 2} is not used
    // again after the 3 is added.
    EXPECT_GT(threeExtent.width(), twoExtent.width());
}

// --- Archive ------------------------------------------------------------------------------------

TEST(MSolutionSetTest, RecordRoundTrip)
{
    MSolutionSet original = counted({{2, 3}, {-1, 1}});
    original.addSolution(MExpression("x/2 + pi"), 2);
    original.setMessage("None at all.");
    QByteArray bytes = storedSet(original);

    // The target starts with a 9 and does not count multiplicities, so the test also shows that
    // load replaces the content and the counting flag instead of merging them.
    MSolutionSet loaded = finite({"9"});
    CArchive in(&bytes, CArchive::Load);
    loaded.load(in);
    EXPECT_TRUE(loaded.equals(original));
    EXPECT_TRUE(loaded.countsMultiplicity());
    EXPECT_EQ(loaded.message(), "None at all.");
    EXPECT_EQ(loaded.typedText(), original.typedText());
    // Storing the loaded set again must give identical bytes, which also covers parts of the
    // record that equals does not look at.
    EXPECT_EQ(storedSet(loaded), bytes);

    // These sets cover the remaining shapes of the record: no list at all, a list of exclusions
    // that includes a symbol, and an empty finite list.
    for (const MSolutionSet& set : {allReals(), except({"1", "x"}), finite({})}) {
        QByteArray record = storedSet(set);
        MSolutionSet back;
        CArchive reader(&record, CArchive::Load);
        back.load(reader);
        EXPECT_TRUE(back.equals(set));
        EXPECT_EQ(back.kind(), set.kind());
        EXPECT_EQ(storedSet(back), record);
    }
}

TEST(MSolutionSetTest, OlderAndNewerRecords)
{
    // Schema 1: kind, count, expressions only.
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    {
        CArchive ar(&device, CArchive::Store);
        ar.writeInt(1);
        ar.writeInt(MSolutionSet::FiniteList);
        ar.writeInt(2);
        ar << MExpression(4) << MExpression(5);
        ar.close();
    }
    QByteArray older = device.data();
    // The target counts multiplicities and holds a 1 beforehand. A schema 1 record carries neither
    // multiplicities nor a message, so load must reset both to their defaults and not keep the old
    // state.
    MSolutionSet set = counted({{1, 1}});
    CArchive in(&older, CArchive::Load);
    set.load(in);
    EXPECT_EQ(set.count(), 2);
    EXPECT_FALSE(set.countsMultiplicity());
    EXPECT_EQ(set.message(), "No solution.");
    EXPECT_EQ(set.typedText(), "{[ 4 ], [ 5 ]}");

    QByteArray newer = storedSet(finite({"1"}));
    const int32_t futureSchema = 3;
    // The schema is the first int32 of the record, so this overwrites it with 3, a version that
    // load does not know.
    memcpy(newer.data(), &futureSchema, sizeof futureSchema);
    CArchive future(&newer, CArchive::Load);
    EXPECT_THROW(set.load(future), MLoadingFutureVersionException);

    // A count beyond the bytes left is refused before anything is read.
    QByteArray hugeCount = storedSet(finite({}));
    const int32_t huge = 1 << 30;
    // In the record of an empty set the count comes last, so it can be patched from the end. 1 <<
    // 30 claims 1,073,741,824 expressions with no bytes behind them; without a check against the
    // bytes left, such a count could trigger a huge allocation.
    memcpy(hugeCount.data() + hugeCount.size() - sizeof(int32_t), &huge, sizeof huge);
    CArchive bad(&hugeCount, CArchive::Load);
    EXPECT_THROW(set.load(bad), MArchiveEndOfData);
}

// --- Random choices ---------------------------------------------------------------------------

TEST(MSolutionSetTest, RandomChoices)
{
    MSolutionSet set = counted({{1, 2}, {2, 1}, {3, 1}});
    set.setMessage("Nothing.");
    // Asking for all three entries returns the set itself with its counting and message. A smaller
    // selection is a new plain set with the default message. A size of 4, more than there are, or
    // -1 gives an empty set.
    const MSolutionSet full = set.randomSelection(3);
    EXPECT_TRUE(full.equals(set));
    EXPECT_TRUE(full.countsMultiplicity());
    EXPECT_EQ(full.message(), "Nothing.");

    const MSolutionSet two = set.randomSelection(2);
    EXPECT_EQ(two.count(), 2);
    EXPECT_FALSE(two.countsMultiplicity());
    EXPECT_EQ(two.message(), "No solution.");
    EXPECT_EQ(set.randomSelection(4).count(), 0);
    EXPECT_EQ(set.randomSelection(-1).count(), 0);

    // The argument is a percentage. At 100 and 0 the outcome does not depend on chance, so the
    // test can expect exact counts.
    EXPECT_EQ(set.randomSubset(100).count(), 3);
    EXPECT_EQ(set.randomSubset(0).count(), 0);
    // If no exclusion is kept, nothing is excluded any more, so the kind becomes AllReals.
    EXPECT_EQ(except({"1"}).randomSubset(0).kind(), MSolutionSet::AllReals);

    MSolutionSet shrinking = finite({"1", "2", "3"});
    shrinking.randomlyRemove(100);
    EXPECT_EQ(shrinking.count(), 0);
    MSolutionSet kept = finite({"1", "2", "3"});
    kept.randomlyRemove(0);
    EXPECT_EQ(kept.count(), 3);
}

// --- Filters ------------------------------------------------------------------------------------

TEST(MSolutionSetTest, FiltersActOnFiniteListsOnly)
{
    MSolutionSet set = finite({"1/2", "sqrt(2)", "3", "pi"});
    set.removeIrrational();
    // pi counts as a rational form here.
    EXPECT_TRUE(set.equals(finite({"1/2", "3", "pi"})));

    // In an exclusion set the list holds values that are not solutions. Dropping sqrt(2) from it
    // would add sqrt(2) to the set, so the filter leaves it alone.
    MSolutionSet excluded = except({"sqrt(2)"});
    excluded.removeIrrational();
    EXPECT_EQ(excluded.count(), 1);
}

TEST(MSolutionSetTest, RemovingNonRealSolutions)
{
    // Any imaginary part disqualifies a value: 3 + i goes as well as the purely imaginary 2i.
    MSolutionSet set = finite({"1", "2i", "3 + i", "4"});
    set.removeNonReal();
    EXPECT_TRUE(set.equals(finite({"1", "4"})));
}

// --- Rewriting every solution -------------------------------------------------------------------

TEST(MSolutionSetTest, RewritingEverySolution)
{
    MSolutionSet shifted = finite({"5", "-3"});
    // Subtracts the second argument and divides by the first: (5 - 1)/2 = 2 and (-3 - 1)/2 = -2.
    // The result stays a quotient and is not reduced to a number.
    shifted.shiftScale(MExpression(2), MExpression(1));
    EXPECT_EQ(valuesOf(shifted), (std::vector<double>{2.0, -2.0}));
    MExpression first;
    ASSERT_TRUE(shifted.solutionAt(0, first));
    EXPECT_EQ(first.kind(), ExpressionQuotient);

    MSolutionSet rounded = finite({"1/3", "x"});
    // 1/3 becomes the decimal 0.33, a single term and no longer a quotient. The x beside it has no
    // number to round and must not make the call fail.
    rounded.applyToValid(100);
    ASSERT_TRUE(rounded.solutionAt(0, first));
    EXPECT_EQ(first.kind(), ExpressionTerm);
    double value = 0.0;
    ASSERT_TRUE(first.evaluate(&value));
    EXPECT_NEAR(value, 0.33, kSetValueTolerance);

    MSolutionSet mixed = finite({"7/2", "1/2"});
    // 7/2 exceeds 1 and stops being a plain quotient, while 1/2 has no whole part and stays one.
    // The values 3.5 and 0.5 do not change.
    mixed.toMixedNumbers();
    MExpression second;
    ASSERT_TRUE(mixed.solutionAt(0, first));
    ASSERT_TRUE(mixed.solutionAt(1, second));
    EXPECT_NE(first.kind(), ExpressionQuotient);
    EXPECT_EQ(second.kind(), ExpressionQuotient);
    EXPECT_EQ(valuesOf(mixed), (std::vector<double>{3.5, 0.5}));
    // The constant summand of a family too; the multiple of n stays.
    MSolutionSet mixedFamily = finite({"45/2 + 90*n", "1/2 + 360*n/7"});
    mixedFamily.toMixedNumbers();
    ASSERT_TRUE(mixedFamily.solutionAt(0, first));
    ASSERT_TRUE(mixedFamily.solutionAt(1, second));
    ASSERT_EQ(first.kind(), ExpressionSum);
    EXPECT_EQ(first.child(0)->kind(), ExpressionTerm);
    EXPECT_FALSE(first.child(0)->containsVariable('n'));
    double atOne = 0.0;
    // Evaluated at n = 1 the family must still give 45/2 + 90 = 112.5, so only the form of the
    // constant changed.
    ASSERT_TRUE(first.evaluate(&atOne, 'n', 1.0));
    EXPECT_NEAR(atOne, 112.5, kSetValueTolerance);

    MSolutionSet family = finite({"2*pi*n + pi/6"});
    // The typed order 2*pi*n + pi/6 is turned round, so the constant pi/6 comes first and the term
    // with n last.
    family.variableTermsLast('n');
    ASSERT_TRUE(family.solutionAt(0, first));
    ASSERT_EQ(first.kind(), ExpressionSum);
    EXPECT_FALSE(first.child(0)->containsVariable('n'));
    EXPECT_TRUE(first.child(first.childCount() - 1)->containsVariable('n'));

    MSolutionSet polynomials = finite({"1 + x^2"});
    EXPECT_TRUE(polynomials.orderTermsByDegree(501));
    EXPECT_FALSE(finite({"3"}).orderTermsByDegree(501));
}

// --- Families -----------------------------------------------------------------------------------

TEST(MSolutionSetTest, RestrictingAFamilyListsItsMembersInside)
{
    constexpr double pi = std::numbers::pi;
    MSolutionSet set = finite({"pi/6 + 2*pi*n"});
    // For n = 0 and n = 1 the members pi/6 and 13*pi/6 lie in the interval. n = -1 is negative,
    // and n = 2 gives pi/6 + 4*pi, beyond the upper bound.
    ASSERT_TRUE(set.restrictToInterval(0, true, 4 * pi, false));
    const std::vector<double> values = valuesOf(set);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], pi / 6, kSetValueTolerance);
    EXPECT_NEAR(values[1], pi / 6 + 2 * pi, kSetValueTolerance);

    // Members are listed as plain values, not as the family at an index.
    MSolutionSet degrees = finite({"30 + 360*n"});
    ASSERT_TRUE(degrees.restrictToInterval(0, true, 720, false));
    ASSERT_EQ(degrees.count(), 2);
    MExpression member;
    ASSERT_TRUE(degrees.solutionAt(0, member));
    // The tree must be the plain number 30, so an unevaluated 30 + 360*0 would fail although its
    // value is right. The next member is 390, and 750 is already above 720.
    EXPECT_TRUE(MExpression::isSameTree(member, MExpression(30)));
    ASSERT_TRUE(degrees.solutionAt(1, member));
    EXPECT_TRUE(MExpression::isSameTree(member, MExpression(390)));

    // Bound expressions; a family reaching both bounds counts them only
    // when inclusive.
    MSolutionSet multiples = finite({"pi*n", "pi/2"});
    // The lower bound 0 is open, so the member at n = 0 is left out; 2*pi is closed and stays. The
    // results follow the order of the list, with all members of pi*n before the single pi/2, and
    // are not sorted by size.
    ASSERT_TRUE(multiples.restrictToIntervalExpr(MExpression(0), false, MExpression("2*pi"), true));
    const std::vector<double> inside = valuesOf(multiples);
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_NEAR(inside[0], pi, kSetValueTolerance);
    EXPECT_NEAR(inside[1], 2 * pi, kSetValueTolerance);
    EXPECT_NEAR(inside[2], pi / 2, kSetValueTolerance);
}

struct RangeCase
{
    // The value is tested against the fixed bounds 0 and 1; the two flags say whether each bound
    // itself belongs to the range.
    double value;
    bool loInclusive;
    bool hiInclusive;
    bool inside;
};

TEST(MSolutionSetTest, BoundsCountOnlyWhenInclusive)
{
    // This double differs from 1 by a few units in the last place. It counts as lying on the
    // bound, so it is inside when the bound is inclusive and outside when it is not, just like 1
    // itself.
    const double nearlyOne = 1.0 + 1e-15;
    const RangeCase cases[] = {
        {0.0, true, false, true},   {0.0, false, false, false}, {1.0, false, true, true},
        {1.0, false, false, false}, {nearlyOne, false, false, false}, {nearlyOne, false, true, true},
        {0.5, false, false, true},  {1.5, true, true, false},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(isValueInRange(c.value, 0.0, c.loInclusive, 1.0, c.hiInclusive), c.inside);
    }
}

TEST(MSolutionSetTest, RestrictionFailuresLeaveTheSetUnchanged)
{
    MSolutionSet reals = allReals();
    // For all reals the call reports success yet leaves the kind as it is, whereas an exclusion
    // set makes it return false.
    EXPECT_TRUE(reals.restrictToInterval(0, true, 1, true));
    EXPECT_EQ(reals.kind(), MSolutionSet::AllReals);

    MSolutionSet excluded = except({"1"});
    EXPECT_FALSE(excluded.restrictToInterval(0, true, 2, true));
    EXPECT_TRUE(excluded.equals(except({"1"})));

    MSolutionSet list = finite({"1", "5"});
    // The lower bound must be strictly below the upper one, so even [2, 2] with both ends included
    // is refused. Every ordered comparison with NaN is false, so a test for lo >= hi alone would
    // let NaN through. The bound y has no numeric value.
    EXPECT_FALSE(list.restrictToInterval(2, true, 2, true));
    EXPECT_FALSE(list.restrictToInterval(3, true, 0, true));
    EXPECT_FALSE(list.restrictToInterval(std::nan(""), true, 0, true));
    EXPECT_FALSE(list.restrictToIntervalExpr(MExpression("y"), true, MExpression(9), true));
    // More members inside than a list may hold.
    MSolutionSet family = finite({"n"});
    // With step 1, the family n has about ten million members up to 1e7. For 1e300 the number of
    // members does not fit an int, and converting such a double is undefined, so the size has to
    // be checked before any conversion.
    EXPECT_FALSE(family.restrictToInterval(0, true, 1e7, true));
    EXPECT_FALSE(family.restrictToInterval(0, true, 1e300, true));
    EXPECT_TRUE(list.equals(finite({"1", "5"})));
    EXPECT_TRUE(family.equals(finite({"n"})));
}

TEST(MSolutionSetTest, RestrictedSetsStopCountingAndSkipUnreadableSolutions)
{
    MSolutionSet set = counted({{1, 2}, {5, 1}});
    set.setMessage("Empty.");
    // The solution x y has no numeric value, so it cannot be placed in the interval and is skipped
    // without failing the call. The 5 lies outside [0, 2], which leaves 1.
    set.addSolution(MExpression("x y"), 1);
    ASSERT_TRUE(set.restrictToInterval(0, true, 2, true));
    EXPECT_FALSE(set.countsMultiplicity());
    EXPECT_EQ(set.message(), "No solution.");
    EXPECT_TRUE(set.equals(finite({"1"})));
}

TEST(MSolutionSetTest, RedundantFamilies)
{
    // 0 is the member of pi*n at n = 0, so the single value is redundant and the family stays.
    MSolutionSet withZero = finite({"0", "pi*n"});
    withZero.removeRedundant();
    EXPECT_TRUE(withZero.equals(finite({"pi*n"})));

    MSolutionSet nested = finite({"pi*n", "2*pi*n"});
    nested.removeRedundant();
    EXPECT_TRUE(nested.equals(finite({"pi*n"})));

    // Every second member of pi/6 + 2*pi*n makes up pi/6 + 4*pi*n, so the latter goes. pi/3 +
    // 2*pi*n has the same step but another offset, and shares no member with it.
    MSolutionSet shifted = finite({"pi/6 + 2*pi*n", "pi/6 + 4*pi*n", "pi/3 + 2*pi*n"});
    shifted.removeRedundant();
    EXPECT_TRUE(shifted.equals(finite({"pi/6 + 2*pi*n", "pi/3 + 2*pi*n"})));

    // The first argument is covered if all its members belong to the second. pi is in pi*n but not
    // in 2*pi*n, so the order of the arguments matters. A single value cannot cover a family, even
    // if it is one of its members.
    EXPECT_FALSE(MSolutionSet::isCoveredBy(MExpression("pi*n"), MExpression("2*pi*n")));
    EXPECT_TRUE(MSolutionSet::isCoveredBy(MExpression("2*pi"), MExpression("pi*n")));
    EXPECT_FALSE(MSolutionSet::isCoveredBy(MExpression("pi*n"), MExpression("0")));
    EXPECT_TRUE(MSolutionSet::isCoveredBy(MExpression("3"), MExpression("3")));
    EXPECT_FALSE(MSolutionSet::isCoveredBy(MExpression("3"), MExpression("4")));
}

} // namespace

namespace solutionsetfamilycoverage {

// Coverage needs two things: the step of u is a whole multiple of the step of v, and so is the
// difference of their offsets. For 45 + 90*n against 45/2 + 45*n the steps fit, 90 = 2 * 45, but
// the offsets differ by 22.5, half a step, so no member is shared.
TEST(MSolutionSetFamilyCoverageTest, AFamilyOffsetByHalfAStepIsNotCovered)
{
    struct Case
    {
        const char* u;
        const char* v;
        bool covered;
    };
    // 90 + 180*n is covered by 30*n because 90 = 3 * 30 and 180 = 6 * 30. In the untidied rows the
    // division applies to both terms: (pi*n + pi/2)/4 is pi*n/4 + pi/8. So (pi*n + pi/2)/2, which
    // is pi*n/2 + pi/4, misses it by pi/8, yet is covered by (pi*n)/4, being one step plus
    // multiples of two.
    const Case cases[] = {
        {"pi/4 + pi*n/2", "pi/8 + pi*n/4", false},
        {"45 + 90*n", "45/2 + 45*n", false},
        {"pi/2 + pi*n", "pi*n/2", true},
        {"90 + 180*n", "30*n", true},
        {"pi/4 + pi*n/2", "pi/4 + pi*n/4", true},
        // As the solver leaves them, before they are tidied.
        {"45 + 90*n", "(90*n + 45)/2", false},
        {"pi/4 + pi*n/2", "(pi*n + pi/2)/4", false},
        {"(pi*n + pi/2)/2", "(pi*n + pi/2)/4", false},
        {"(pi*n + pi/2)/2", "(pi*n)/4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(MSolutionSet::isCoveredBy(MExpression(c.u), MExpression(c.v)), c.covered);
    }
}

} // namespace solutionsetfamilycoverage
