/*
 * Checks the trig equation question generator through its saved record, its default texts and the
 * questions it builds at random. Helpers write the bytes of a record or copy an option struct into
 * a generator; the tests then load or build and read back the fingerprint, functions, answers,
 * answer choices or signatures. Because building is random, most build tests repeat many times,
 * gather what they saw in sets or bit masks, and compare the totals. Options have to be pushed
 * before the first build, and candidates cleared before each build whose candidates are counted.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/trigidentities/MTrigEquationsGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace trigequationstest {

using Set = MTrigEquationsGenerator;
using Fields = MTrigEquationsOptionFields;

std::string exprText(const MExpression& e)
{
    // toText fills a CString; returning std::string copies the characters, so the result outlives
    // the local and can be ordered in a std::set.
    CString s;
    e.toText(s);
    return s.c_str();
}

// Makes inherited building members callable from tests and gives read access to the parameter
// slots. Slot 5 holds the kind of equation built, numbered 1 to 5 as in onlyKind.
class OpenSet : public MTrigEquationsGenerator
{
public:
    using MTrigEquationsGenerator::buildQuestion;
    using MTrigEquationsGenerator::setDefaultDirections;
    // The index isn't range-checked here, and a negative one turns into a huge size_t. The tests
    // read slots 0, 4 and 5.
    int param(int i) const { return m_params[size_t(i)]; }
};

// The saved part after the base record.
QByteArray ownRecord(int multipleChoice, std::vector<int> flags, int units, int schema = 1)
{
    // The order of writes is the format: schema, answer format, one byte for each flag, then the
    // unit. The tests pass seven flags in the order basic, reciprocal, square root, common factor,
    // trinomial, Pythagorean identity, square both sides.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int flag : flags)
            ar.writeByte(uint8_t(flag));
        ar.writeInt(units);
    });
}

void load(Set& set, const QByteArray& own)
{
    // The base record can't be written by hand here, so it is taken from the set itself:
    // serialize, cut off as many bytes at the end as the fingerprint is long, and append the
    // wanted part. This holds only while the fingerprint is exactly the tail of the record.
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

void setOptions(Set& set, const Fields& fields)
{
    // The cast assigns just the option fields of the set and leaves its other state alone.
    // pushOptions must follow, so that the set takes up the new values before a build.
    static_cast<Fields&>(set) = fields;
    set.pushOptions();
}

// Turns on one solving method by number. Kind 0 matches none of the comparisons and so gives no
// method at all; the unit keeps its default, radians.
Fields onlyKind(int kind, bool basic, bool reciprocal)
{
    Fields f;
    f.basicRatios = basic;
    f.reciprocalRatios = reciprocal;
    f.squareRoot = kind == 1;
    f.commonFactor = kind == 2;
    f.trinomial = kind == 3;
    f.pythagoreanIdentity = kind == 4;
    f.squareBothSides = kind == 5;
    return f;
}

TEST(TrigEquationsGeneratorTest, ANewSetSavesItsDefaultsAndReopensWithEqualOptions)
{
    Set set;
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(0, {1, 1, 0, 1, 1, 0, 0}, 1));
    // Apart from the reciprocal flag, every value here differs from the defaults, so a field that
    // loading skipped would show. The next record clears the reciprocal flag as well, and reuses
    // the same set, so each load must overwrite the one before.
    load(set, ownRecord(1, {0, 1, 1, 0, 0, 1, 1}, 0));
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(1, {0, 1, 1, 0, 0, 1, 1}, 0));
    // A byte other than 0 reads as true.
    load(set, ownRecord(0, {7, 0, 255, 0, 0, 0, 0}, 1));
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(0, {1, 0, 1, 0, 0, 0, 0}, 1));
}

TEST(TrigEquationsGeneratorTest, LoadingRefusesANewerSchemaAndAUnitOrFormatOffItsButtons)
{
    struct Case
    {
        int schema, multipleChoice, units;
        bool future;
    };
    // Each row has one bad value and is valid otherwise, so the exception can come only from that
    // value. Formats and units run from 0 to 1, which makes -1 and 2 the nearest values outside.
    const Case cases[] = {{2, 0, 1, true}, {1, 2, 1, false}, {1, -1, 1, false}, {1, 0, 2, false}, {1, 0, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.multipleChoice << " " << c.units);
        Set set;
        const QByteArray before = set.settingsFingerprint();
        const QByteArray own = ownRecord(c.multipleChoice, {1, 1, 1, 1, 1, 1, 1}, c.units, c.schema);
        if (c.future)
            EXPECT_THROW(load(set, own), MLoadingFutureVersionException);
        else
            EXPECT_THROW(load(set, own), MArchiveValueOutOfRange);
        // A refused load must leave the set as it was. The record has all seven flags on while the
        // defaults have three off, so options stored before the throw would change the
        // fingerprint.
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
}

TEST(TrigEquationsGeneratorTest, DirectionsFollowTheUnitAndTheDescriptionTheOnlyKind)
{
    struct Case
    {
        std::vector<int> kinds;
        int units;
        const char* description;
    };
    // One method adds its name to the description, all five give "All Types", and two or four give
    // the plain title.
    const Case cases[] = {
        {{2, 3}, 1, "Harder Trig Equations"},
        {{1}, 0, "Harder Trig Equations - Take Square Roots"},
        {{2}, 1, "Harder Trig Equations - Factor, Common Factor"},
        {{3}, 1, "Harder Trig Equations - Factor, Trinomial"},
        {{4}, 0, "Harder Trig Equations - Use a Pythagorean Identity"},
        {{5}, 1, "Harder Trig Equations - Square Both Sides"},
        {{1, 2, 3, 4, 5}, 1, "Harder Trig Equations - All Types"},
        {{1, 2, 3, 4}, 0, "Harder Trig Equations"},
    };
    for (const Case& c : cases) {
        OpenSet set;
        Fields f = onlyKind(0, true, true);
        for (int k : c.kinds)
            f = [&] {
                // Each pass copies the options so far and ORs in one more method. For {2, 3} the
                // first pass sets commonFactor and the second adds trinomial while keeping it.
                Fields g = f;
                g.squareRoot = g.squareRoot || k == 1;
                g.commonFactor = g.commonFactor || k == 2;
                g.trinomial = g.trinomial || k == 3;
                g.pythagoreanIdentity = g.pythagoreanIdentity || k == 4;
                g.squareBothSides = g.squareBothSides || k == 5;
                return g;
            }();
        f.unitsChoice = c.units;
        setOptions(set, f);
        set.setDefaultDirections();
        EXPECT_STREQ(set.description().c_str(), c.description);
        EXPECT_STREQ(set.directions().c_str(), c.units ? "Solve each equation for [0 <= theta < 2*pi]."
                                                       : "Solve each equation for [0 <= theta < 360].");
    }
}

// The functions (bits of trigFunctionsUsed) that the shown equations of a
// kind use over many builds, and the kinds built.
struct Seen
{
    // functions is the union over all builds, while functionSets keeps the mask of each build
    // apart. Only the latter can tell sine and cosine in one equation (3) from sine in one and
    // cosine in another (1 and 2).
    int functions = 0;
    std::set<int> kinds;
    std::set<int> functionSets;
};

// The checks inside are EXPECT, not ASSERT, because a function that returns a value can't use the
// fatal form.
Seen buildMany(const Fields& fields, int runs = 120)
{
    OpenSet set;
    setOptions(set, fields);
    Seen seen;
    for (int run = 0; run < runs; ++run) {
        set.buildQuestion(false);
        // A function may stand on either side of the equation, so both masks are joined.
        const int used = set.equation.left.trigFunctionsUsed() | set.equation.right.trigFunctionsUsed();
        seen.functions |= used;
        seen.functionSets.insert(used);
        seen.kinds.insert(set.param(5));
        // Every answer value lies on one turn and satisfies the shown equation.
        for (int i = 0; i < set.solutions.count(); ++i) {
            MExpression v;
            set.solutions.solutionAt(i, v);
            // Starting from NAN makes both range checks fail if evaluate leaves x untouched, since
            // comparisons with NAN are false.
            double x = NAN;
            EXPECT_TRUE(v.evaluate(&x));
            EXPECT_GE(x, 0.0);
            EXPECT_LT(x, fields.unitsChoice ? 6.2832 : 360.0);
        }
    }
    return seen;
}

constexpr int kSin = 1, kCos = 2, kTan = 4, kCsc = 8, kSec = 16, kCot = 32;

TEST(TrigEquationsGeneratorTest, EachKindUsesTheFunctionsItsRatioOptionsAllow)
{
    struct Case
    {
        int kind;
        bool basic, reciprocal;
        int allowed;
        int mustSee;
    };
    const Case cases[] = {
        {1, true, false, kSin | kCos | kTan, kSin | kCos | kTan},
        {1, false, true, kCsc | kSec | kCot, kCsc | kSec | kCot},
        {2, false, true, kCsc | kSec | kCot, kCsc | kSec | kCot},
        {3, false, true, kCsc | kSec | kCot, kCsc | kSec | kCot},
        {3, true, false, kSin | kCos | kTan, kSin | kCos | kTan},
        // The identity brings in a second function: cos with sin, cot with csc.
        {4, true, false, kSin | kCos, kSin | kCos},
        {4, false, true, kCsc | kCot, kCsc | kCot},
        {5, true, false, kSin | kCos, kSin | kCos},
        {5, false, true, kCsc | kCot, kCsc | kCot},
        {5, true, true, kSin | kCos | kTan | kSec | kCsc | kCot, kSin | kCos | kTan | kSec | kCsc | kCot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.basic << " " << c.reciprocal);
        const Seen seen = buildMany(onlyKind(c.kind, c.basic, c.reciprocal));
        // The first check rejects functions outside the allowed mask: with 3 allowed, a tangent
        // makes 7, and 7 & ~3 leaves 4. The second demands that each expected function turned up
        // at least once in the 120 builds.
        EXPECT_EQ(seen.functions & ~c.allowed, 0);
        EXPECT_EQ(seen.functions & c.mustSee, c.mustSee);
        EXPECT_EQ(seen.kinds, std::set<int>{c.kind});
    }
    // Kind 3: both factors share one function; the identity aside, kind 4
    // never mixes more than the pair of its identity.
    for (const int used : buildMany(onlyKind(3, true, true)).functionSets)
        EXPECT_TRUE(used == kSin || used == kCos || used == kTan || used == kCsc || used == kSec || used == kCot) << used;
}

TEST(TrigEquationsGeneratorTest, RecordsThatEnableNoMethodOrNoRatioBuildAsTheirFallbacks)
{
    // No method: square roots; no ratio: sine, cosine and tangent.
    Set loaded;
    load(loaded, ownRecord(0, {0, 0, 0, 0, 0, 0, 0}, 0));
    Fields fields = static_cast<const Fields&>(loaded);
    // Loading keeps both ratio flags false, so the fallback shows in the questions built and not
    // in the stored options.
    EXPECT_FALSE(fields.basicRatios || fields.reciprocalRatios);
    const Seen seen = buildMany(fields);
    EXPECT_EQ(seen.kinds, std::set<int>{1});
    EXPECT_EQ(seen.functions & ~(kSin | kCos | kTan), 0);
    EXPECT_EQ(seen.functions, kSin | kCos | kTan);

    // No ratio with the other methods: as if only the basic ratios were set.
    for (int kind = 2; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        const Seen other = buildMany(onlyKind(kind, false, false), 60);
        EXPECT_EQ(other.functions & ~(kSin | kCos | kTan), 0);
        EXPECT_EQ(other.kinds, std::set<int>{kind});
    }
}

TEST(TrigEquationsGeneratorTest, SquareRootsOfferThePositiveRootOnlyOnFreshBuilds)
{
    OpenSet set;
    setOptions(set, onlyKind(1, true, true));
    int offered = 0;
    for (int run = 0; run < 100; ++run) {
        // Without this, candidates of earlier builds could be counted as this build's.
        set.clearCandidates();
        set.buildQuestion(true);
        EXPECT_EQ(set.candidateCount(), 0);
    }
    for (int run = 0; run < 100; ++run) {
        set.clearCandidates();
        set.buildQuestion(false);
        // The two altered answers always; the positive-root set at 90 per cent.
        EXPECT_GE(set.candidateCount(), 2);
        offered += set.candidateCount() >= 3 ? 1 : 0;
    }
    // At 90 per cent about 90 of 100 builds offer the set, with a standard deviation of 3. A limit
    // of 75 lies five deviations lower, so chance alone hardly ever fails the test.
    EXPECT_GT(offered, 75);
}

TEST(TrigEquationsGeneratorTest, ThePositiveRootOfSecantSquaredMinusOneIsZeroAlone)
{
    OpenSet set;
    Fields f = onlyKind(1, false, true);
    f.unitsChoice = 0;
    setOptions(set, f);
    const MExpression wanted("sec(THETA)^2 - 1");
    int checked = 0;
    for (int run = 0; run < 400 && checked < 5; ++run) {
        set.clearCandidates();
        set.buildQuestion(false);
        // sec² θ = 1 gives sec θ = 1 or -1, so the full answer is 0° and 180°, while the positive
        // root gives 0° alone. With fewer than three candidates the positive-root set was not
        // offered, and the build is skipped.
        if (!(set.zeroForm == wanted) || set.candidateCount() < 3)
            continue;
        ++checked;
        MExpQuestion question;
        question.setChoice(0, set.printedSolutions(set.solutions), true);
        int index = 1;
        // Choice 0 already holds the right answer, so filling starts at 1. In-order filling puts
        // the first candidate there, which is the one examined below.
        set.fillDeferredChoices(index, &question, MDeferredChoicesGenerator::kInOrder, 100);
        ASSERT_GE(index, 2);
        const auto* first = question.choice(1)->itemAt(0)->payloadAs<MSolutionSet>();
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->count(), 1);
        MExpression zero;
        first->solutionAt(0, zero);
        // 0° as printed.
        EXPECT_TRUE(zero.removeDegreeSymbols());
        double v = -1;
        EXPECT_TRUE(zero.evaluate(&v));
        EXPECT_EQ(v, 0.0);
        EXPECT_EQ(set.solutions.count(), 2);
    }
    // The loop may also end after 400 runs, so this proves that the checks inside really ran five
    // times.
    EXPECT_EQ(checked, 5);
}

TEST(TrigEquationsGeneratorTest, QuestionsOfOneZeroFormAndAnswerShareASignature)
{
    // Easy: square roots of sine, cosine and tangent: 11 zero forms.
    Set set;
    Fields f = onlyKind(1, true, false);
    f.unitsChoice = 0;
    setOptions(set, f);
    std::set<std::vector<int>> signatures;
    std::set<std::string> zeroForms;
    for (int i = 0; i < 80; ++i) {
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_TRUE(q);
        const auto s = q->signature();
        signatures.insert(std::vector<int>(s.begin(), s.end()));
        zeroForms.insert(exprText(set.zeroForm));
    }
    EXPECT_EQ(zeroForms.size(), 11u);
    // A signature that varied within one zero form would push this count above 11, and one shared
    // by two forms would pull it below.
    EXPECT_EQ(signatures.size(), 11u);

    // √3·sin θ − cos θ and 3·sin θ − √3·cos θ: one question.
    OpenSet squared;
    Fields g = onlyKind(5, true, false);
    g.unitsChoice = 0;
    setOptions(squared, g);
    std::set<std::vector<int>> ofThirtyTwoTen;
    std::set<std::string> shown;
    for (int i = 0; i < 400; ++i) {
        squared.buildQuestion(false);
        // The 1 is the sine bit, not a count: the zero form must use sine alone. Squaring √3·sin θ
        // = cos θ gives 3·sin² θ = 1 − sin² θ, so sin² θ = 1/4; of its four angles only 30° and
        // 210° solve the unsquared equation.
        if (squared.solutions.count() != 2 || squared.zeroForm.trigFunctionsUsed() != 1)
            continue;
        MExpression first;
        squared.solutions.solutionAt(0, first);
        double v = 0;
        if (!first.evaluate(&v) || std::fabs(v - 30.0) > 1e-9)
            continue;
        ofThirtyTwoTen.insert({squared.param(0), squared.param(4), squared.param(5)});
        shown.insert(exprText(squared.displayForm));
    }
    EXPECT_EQ(ofThirtyTwoTen.size(), 1u);
    // At least two different displayed equations must have led to the single parameter triple, or
    // the check before it would prove nothing.
    EXPECT_GE(shown.size(), 2u);
}

TEST(TrigEquationsGeneratorTest, SpacingIsTheAnswersHeightInFreeResponseAndCompactInMultipleChoice)
{
    for (const int multipleChoice : {0, 1}) {
        Set set;
        // Format 8 selects multiple choice and 9 free response. The first has a fixed spacing of
        // 250; the second varies with the answer, so only a lower bound is tested.
        set.setAnswerFormat(multipleChoice ? 8 : 9);
        for (int i = 0; i < 10; ++i) {
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_TRUE(q);
            if (multipleChoice)
                EXPECT_EQ(q->spaceAfter(), 250);
            else
                EXPECT_GT(q->spaceAfter(), 400);
        }
    }
}

} // namespace trigequationstest
