/*
 * Tests the generator of questions on graphing rational functions: how its settings are saved and
 * loaded, the texts composed from them, the functions it draws, and the feature lists and shapes
 * it produces. Flags reach a set by two routes: load sends a stored record through serialize,
 * which checks and repairs it, while setFlags writes them directly and skips those rules.
 * Polynomials are coefficient vectors with the constant term first. Tests that build questions or
 * draw functions seed the thread's random numbers first, so a failing draw can be repeated.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polynomials/MGraphRationalZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace rationalgraphstest {

using Fields = MGraphRationalZPCOptionFields;
using RationalSet = MGraphRationalZPCGenerator;
using Rational = RationalSet::Rational;
using Fraction = RationalSet::Fraction;
using Flags = std::array<int, Fields::kFlagCount>;

// The saved part after the base record: schema, multiple choice, eleven flags.
QByteArray ownRecord(int multipleChoice, const Flags& flags, int schema = 1)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int flag : flags)
            ar.writeInt(flag);
    });
}

// Takes the base record from the set's own serialization, so the helper needs no knowledge of its
// layout. It relies on settingsFingerprint having the length of the record's tail, which is cut
// off and replaced by the given bytes.
void load(RationalSet& set, const QByteArray& own)
{
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// Takes the shared field type, so the same comparison serves a set and its options object.
Flags flagsOf(const Fields& f)
{
    Flags out = {};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = f.*Fields::flags()[i] ? 1 : 0;
    return out;
}

// The flags straight onto the set and its live options, past the panel's
// rules.
void setFlags(RationalSet& set, const Flags& flags)
{
    for (size_t i = 0; i < flags.size(); ++i)
        set.*Fields::flags()[i] = flags[i] != 0;
    set.pushOptions();
}

// Copies into a std::string so that expectations compare characters and print the text on failure.
std::string typed(const MMathList& list)
{
    return list.typedText().c_str();
}

//                           ge gr di ho hz in do li en bl gf
constexpr Flags kDefaults = {1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0};
// All seven features are on, with the graph and both planes off. That combination passes the
// panel's rules unchanged and differs from the defaults in six flags, so a test can tell it from
// an untouched set.
constexpr Flags kEveryFeature = {1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};

// A hole's factor goes into both polynomials. With onNumerator true the lead multiplies the
// numerator: hole 1, pole 3, zero -2 and lead 2 give 2(x - 1)(x + 2) over (x - 1)(x - 3).
Rational fromRoots(std::vector<int> holes, std::vector<int> poles, std::vector<int> zeros, int lead, bool onNumerator)
{
    RationalSet::RootSets sets;
    sets.holes = std::move(holes);
    sets.poles = std::move(poles);
    sets.zeros = std::move(zeros);
    return RationalSet::rationalFromRoots(sets, lead, onNumerator);
}

TEST(RationalGraphsGeneratorTest, ANewSetSavesItsDefaultsAndReopensWithEqualOptions)
{
    const CRuntimeClass* record = findRuntimeClass(CString("MGraphRationalZPCGenerator"));
    ASSERT_NE(record, nullptr);
    // The unique_ptr takes ownership before the cast, so a failed assertion below still frees the
    // object.
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<RationalSet*>(object.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->settingsFingerprint(), ownRecord(0, kDefaults));
    EXPECT_EQ(set->existingOptionsPanel(), nullptr);
    // Settings other than the defaults, so equality after reopening can only come from the record.
    setFlags(*set, kEveryFeature);
    set->setMultipleChoice(1);
    QByteArray bytes = serializedBytes(*set);
    RationalSet reopened;
    CArchive ar(&bytes, CArchive::Load);
    reopened.serialize(ar);
    EXPECT_EQ(reopened.settingsFingerprint(), set->settingsFingerprint());
    EXPECT_EQ(flagsOf(*reopened.options()), kEveryFeature);
}

TEST(RationalGraphsGeneratorTest, LoadingRefusesANewerSchemaAndValuesThatAreNoFlags)
{
    struct Case
    {
        int schema, multipleChoice, flagIndex, flagValue;
    };
    // Each row has one bad value: schema 2, then multiple choice 2 and -1, then a flag of 2, -1 or
    // 9. In the first three rows flag 0 is set to 1, the value it already has, so the flags stay
    // valid.
    const Case cases[] = {{2, 0, 0, 1}, {1, 2, 0, 1}, {1, -1, 0, 1}, {1, 0, 0, 2}, {1, 0, 10, -1}, {1, 0, 4, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.multipleChoice << " " << c.flagIndex);
        RationalSet set;
        const QByteArray before = set.settingsFingerprint();
        Flags flags = kEveryFeature;
        flags[size_t(c.flagIndex)] = c.flagValue;
        if (c.schema > RationalSet::kOptionsSchema)
            EXPECT_THROW(load(set, ownRecord(c.multipleChoice, flags, c.schema)), MLoadingFutureVersionException);
        else
            EXPECT_THROW(load(set, ownRecord(c.multipleChoice, flags, c.schema)), MArchiveValueOutOfRange);
        // A refused record must leave the settings untouched. Valid flags that differ from the
        // defaults surround the bad value, so a load that stored flags as it read them would show
        // here; with the bad value at index 10, ten good ones come ahead of it.
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
}

TEST(RationalGraphsGeneratorTest, ARecordPastThePanelsRulesIsRepairedAsThePanelWouldAndBuilds)
{
    struct Case
    {
        Flags stored, loaded;
    };
    // The second row also fixes the order of the repairs. The graph is switched on first, so the
    // blank plane may stay; judged before that, it would be cleared as in the third row.
    const Case cases[] = {
        // Neither graph nor feature: the graph.
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Neither, with both planes: the graph, and so no given graph.
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        // A blank plane without the graph goes.
        {{1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {kEveryFeature, kEveryFeature},
    };
    for (const Case& c : cases) {
        RationalSet set;
        load(set, ownRecord(0, c.stored));
        EXPECT_EQ(flagsOf(set), c.loaded);
        // The repaired values must reach the live options too, not just the set's own fields.
        EXPECT_EQ(flagsOf(*set.options()), c.loaded);
        threadSrand(7201);
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(set.generateQuestion(), nullptr);
    }
    // Options set past the rules without a record fail the question rather
    // than build one that asks nothing.
    RationalSet set;
    setFlags(set, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(set.generateQuestion(), nullptr);
}

TEST(RationalGraphsGeneratorTest, TheTextsAreComposedFromTheFeaturesAsked)
{
    struct Case
    {
        Flags flags;
        const char* instruction;
        const char* directions;
        const char* description;
    };
    // Two features are joined by "and", three or more by commas with a final "and". Intercepts are
    // named before the horizontal asymptote although their flag comes after it, so the wording
    // does not follow flag order. In these rows the description names one or two features and
    // falls back to "Properties" for three or more.
    const Case cases[] = {
        {{1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}, "Find the holes and intercepts: ",
         "For each function, identify the holes and intercepts.", "General Rational Functions: Holes and intercepts"},
        {kDefaults, "Find the holes, intercepts, and horizontal asymptote.  Then graph: ",
         "For each function, identify the holes, intercepts, and horizontal asymptote.  Then sketch the graph.",
         "Graphing & Properties of General Rational Functions"},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, "Graph: ", "Graph each function.", "Graphing Simple Rational Functions"},
        {{0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0}, "Find the holes.  Then graph: ",
         "For each function, identify the holes.  Then sketch the graph.",
         "Simple Rational Functions: Graphing + Finding Holes"},
        {{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, "Find the horizontal asymptote: ",
         "For each function, identify the horizontal asymptote.", "Simple Rational Functions: Horizontal asymptote"},
        {kEveryFeature,
         "Find the points of discontinuity, holes, intercepts, horizontal asymptote, domain, limit behavior at all "
         "vertical asymptotes, and end behavior asymptote: ",
         "For each function, identify the points of discontinuity, holes, intercepts, horizontal asymptote, domain, "
         "limit behavior at all vertical asymptotes, and end behavior asymptote.",
         "Properties of General Rational Functions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instruction);
        RationalSet set;
        setFlags(set, c.flags);
        EXPECT_EQ(std::string(set.instructionText().c_str()), c.instruction);
        EXPECT_EQ(std::string(set.directionsText().c_str()), c.directions);
        EXPECT_EQ(std::string(set.descriptionText().c_str()), c.description);
        threadSrand(7202);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(std::string(q->questionText().c_str()), c.instruction);
        EXPECT_EQ(std::string(set.directions().c_str()), c.directions);
        // The bound applies to description(), a separate call from the descriptionText() compared
        // above. The longest text in the table has 51 characters.
        EXPECT_LE(std::string(set.description().c_str()).size(), 55u);
    }
}

TEST(RationalGraphsGeneratorTest, ThePolynomialPartAndTheLimitAtInfinityAreExact)
{
    struct Case
    {
        std::vector<long long> numerator, denominator;
        std::vector<Fraction> part;
        bool horizontal;
    };
    // Parts are listed from the constant term up, as fractions in lowest terms with the sign on
    // the numerator. In the last row -2x / -4x gives 1/2 and x^2 / -4x gives -x/4, hence {1/2,
    // -1/4}.
    const Case cases[] = {
        // x^3 / (x - 1) = x^2 + x + 1 + 1 / (x - 1)
        {{0, 0, 0, 1}, {-1, 1}, {{1, 1}, {1, 1}, {1, 1}}, false},
        // (2x^2 + 1) / x = 2x + 1/x
        {{1, 0, 2}, {0, 1}, {{0, 1}, {2, 1}}, false},
        // (3x + 1) / (2x - 1) -> 3/2
        {{1, 3}, {-1, 2}, {{3, 2}}, true},
        // x / (x^2 - 4) -> 0
        {{0, 1}, {-4, 0, 1}, {{0, 1}}, true},
        // (x^2 - 1) / (-4x - 8) = -x/4 + 1/2 + ...
        {{-1, 0, 1}, {-8, -4}, {{1, 2}, {-1, 4}}, false},
    };
    for (const Case& c : cases) {
        Rational f;
        f.numerator = c.numerator;
        f.denominator = c.denominator;
        EXPECT_EQ(RationalSet::polynomialPart(f), c.part);
        // A limit exists exactly when the polynomial part is a constant. For x / (x^2 - 4) the
        // part is one zero coefficient rather than an empty vector, and the limit is 0.
        EXPECT_EQ(RationalSet::limitAtInfinity(f).has_value(), c.horizontal);
    }
}

TEST(RationalGraphsGeneratorTest, TheFeatureListNamesEachFeatureOfAKnownFunction)
{
    RationalSet set;
    setFlags(set, kEveryFeature);
    // 2(x - 1)(x + 2) / ((x - 1)(x - 3)): hole at 1, asymptote x = 3,
    // horizontal asymptote y = 2, zero -2, f(0) = 4/3.
    const Rational f = fromRoots({1}, {3}, {-2}, 2, true);
    MMathList list;
    ASSERT_TRUE(set.buildFeatureList(f, list));
    const std::string text = typed(list);
    for (const char* part : {"Discontinuities: ", "Holes: ", "Horz. Asym.: ", "x-intercepts: ", ", y-intercept: ",
                             "Domain: ", "All reals except ", "Vert. Asym. behavior:", "End behavior asym.: "}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
    // This function has a hole, both kinds of asymptote and both intercepts, so no entry may fall
    // back to "None".
    EXPECT_EQ(text.find("None"), std::string::npos) << text;
    // A quotient whose end behaviour is a parabola says so in a plain
    // equation: (x^3 - 4x) / (x - 1) = x^2 + x - 3 - 3 / (x - 1).
    setFlags(set, {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    // The same list is passed in again while it still holds the previous features. The exact match
    // below therefore also shows that buildFeatureList replaces the contents instead of appending
    // to them.
    ASSERT_TRUE(set.buildFeatureList(fromRoots({}, {1}, {0, 2, -2}, 1, true), list));
    EXPECT_EQ(typed(list), "End behavior asym.: [y = xx + x - 3]");
    setFlags(set, kEveryFeature);
    // The simple form has no hole and one asymptote; its horizontal
    // asymptote is its shift.
    const Rational simple = RationalSet::simpleRational(2, 1, -3);
    ASSERT_TRUE(set.buildFeatureList(simple, list));
    const std::string simpleText = typed(list);
    EXPECT_NE(simpleText.find("Holes: None"), std::string::npos) << simpleText;
    // Guards the dereference on the next line, which would be undefined for an empty optional.
    ASSERT_TRUE(RationalSet::limitAtInfinity(simple).has_value());
    EXPECT_EQ(*RationalSet::limitAtInfinity(simple), (Fraction{-3, 1}));
}

TEST(RationalGraphsGeneratorTest, DrawnFunctionsStayInViewAndTheirRootSetsKeepTheirRules)
{
    threadSrand(7203);
    RationalSet set;
    for (const bool general : {true, false}) {
        Flags flags = kDefaults;
        // Flag 0 chooses between the general quotient and the simple shifted form.
        flags[0] = general ? 1 : 0;
        setFlags(set, flags);
        for (int i = 0; i < 300; ++i) {
            Rational f;
            ASSERT_TRUE(set.randomFunction(false, f));
            // These are the ends of the x range of the plane built in the last test. A pole there
            // would make the value infinite or undefined, and a large value would take the curve
            // far out of view.
            for (double x : {-8.0, 8.0}) {
                const double v = f.at(x);
                ASSERT_TRUE(std::isfinite(v));
                EXPECT_LE(std::fabs(v), RationalSet::kValueBound);
            }
            if (!general) {
                // (k·x + a - k·h) / (x - h): the shifts keep to |a|'s bound.
                const long long k = f.numerator[1];
                const long long h = -f.denominator[0];
                const long long a = f.numerator[0] + k * h;
                // The larger |a| is, the smaller the shifts must be: up to 4 for |a| = 1, up to 3
                // for 2, and up to 2 for 3 or 4.
                const long long bound = std::llabs(a) == 1 ? 4 : std::llabs(a) == 2 ? 3 : 2;
                // With a at 0 the quotient would reduce to the constant k and have no asymptote to
                // graph.
                EXPECT_NE(a, 0);
                EXPECT_LE(std::llabs(a), 4);
                EXPECT_LE(std::llabs(h), bound);
                EXPECT_LE(std::llabs(k), bound);
            }
        }
    }
    for (int i = 0; i < 300; ++i) {
        RationalSet::RootSets sets;
        // The arguments are the numbers of holes, poles and zeros, in that order.
        ASSERT_TRUE(RationalSet::drawRootSets(0, 2, 1, sets));
        ASSERT_EQ(sets.poles.size(), 2u);
        EXPECT_GE(std::abs(sets.poles[0] - sets.poles[1]), 3);
        EXPECT_LE(std::abs(sets.poles[0]), 3);
        EXPECT_LE(std::abs(sets.poles[1]), 3);
        ASSERT_TRUE(sets.midpoint.has_value());
        // Dividing by 2.0 keeps a half: poles at -1 and 2 have their midpoint at 0.5, where
        // integer division would give 0.
        EXPECT_EQ(*sets.midpoint, (sets.poles[0] + sets.poles[1]) / 2.0);
        // A cubic denominator takes 0, as a hole or as an asymptote; beside
        // an asymptote at 0 the other one is 2 or 3 away.
        ASSERT_TRUE(RationalSet::drawRootSets(1, 2, 0, sets));
        // The sets still held two poles from the draw above, so a total of three also shows that a
        // draw starts from empty sets.
        ASSERT_EQ(sets.holes.size() + sets.poles.size(), 3u);
        const bool holeAtZero = std::find(sets.holes.begin(), sets.holes.end(), 0) != sets.holes.end();
        // Looks at the first pole alone, so a pole at 0 has to be stored ahead of the other one.
        // Exactly one of the two conditions must hold, since 0 cannot be both a hole and an
        // asymptote.
        const bool poleAtZero = !sets.poles.empty() && sets.poles[0] == 0;
        EXPECT_NE(holeAtZero, poleAtZero);
        if (poleAtZero) {
            ASSERT_EQ(sets.poles.size(), 2u);
            EXPECT_GE(std::abs(sets.poles[1]), 2);
            EXPECT_LE(std::abs(sets.poles[1]), 3);
            ASSERT_TRUE(sets.midpoint.has_value());
            // One pole is 0, so the mean is half of the other: a pole at -3 puts the midpoint at
            // -1.5.
            EXPECT_EQ(*sets.midpoint, sets.poles[1] / 2.0);
        }
    }
}

TEST(RationalGraphsGeneratorTest, FeaturesReadOffTheRootsAgreeWithTheEnginesSolves)
{
    threadSrand(7205);
    RationalSet set;
    // The values only: an empty set's message is the caller's to set.
    const auto text = [](MSolutionSet s) {
        s.setMessage(CString("None"));
        return typed(MMathList(s, MMathList::SolutionsInline));
    };
    for (const bool general : {true, false}) {
        Flags flags = kEveryFeature;
        flags[0] = general ? 1 : 0;
        setFlags(set, flags);
        for (int i = 0; i < 150; ++i) {
            Rational f;
            ASSERT_TRUE(set.randomFunction(false, f));
            ASSERT_TRUE(f.rootsKnown);
            Rational solved = f;
            // The copy has the same polynomials but may not use its stored roots, which sends
            // findFeatures through the solver. Any disagreement then points to the root
            // bookkeeping or to the solver.
            solved.rootsKnown = false;
            MSolutionSet holes, asymptotes, zeros, solvedHoles, solvedAsymptotes, solvedZeros;
            ASSERT_TRUE(RationalSet::findFeatures(f, holes, asymptotes, zeros));
            ASSERT_TRUE(RationalSet::findFeatures(solved, solvedHoles, solvedAsymptotes, solvedZeros));
            const std::string written = typed(MMathList(MMathObject(f.function)));
            EXPECT_EQ(text(holes), text(solvedHoles)) << written;
            EXPECT_EQ(text(asymptotes), text(solvedAsymptotes)) << written;
            EXPECT_EQ(text(zeros), text(solvedZeros)) << written;
        }
    }
}

TEST(RationalGraphsGeneratorTest, RootDrawsThatCannotSucceedGiveUpWithinTheirBudget)
{
    RationalSet::RootSets sets;
    // Ten distinct roots from nine values.
    EXPECT_FALSE(RationalSet::drawRootSets(10, 0, 0, sets));
    // One pole and twelve zeros make thirteen roots. The draw has to return false here; retrying
    // without limit would hang the test.
    EXPECT_FALSE(RationalSet::drawRootSets(0, 1, 12, sets));
}

TEST(RationalGraphsGeneratorTest, TheGraphOnABlankPlaneGivesTheWorkAndOverlayShapesAndEachFormatItsSpacing)
{
    struct Case
    {
        Flags flags;
        bool shapes;
        int spacing;
    };
    // The fixed spacings apply when a graph is asked with few features. All seven together weigh
    // 11, so some count more than once, while holes alone weigh 1. The third and fourth rows
    // differ only in the graph flag and share a spacing, so with this many features the graph adds
    // nothing.
    const Case cases[] = {
        {kDefaults, true, RationalSet::kBlankPlaneSpace},
        {{1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0}, false, RationalSet::kGraphSpace},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, false, 11 * RationalSet::kSpacePerWeight},
        {kEveryFeature, false, 11 * RationalSet::kSpacePerWeight},
        {{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, false, RationalSet::kSpacePerWeight},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            RationalSet set;
            setFlags(set, c.flags);
            set.setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
            threadSrand(7204);
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->workShape() != nullptr, c.shapes);
            EXPECT_EQ(q->answerShape() != nullptr, c.shapes);
            // A multiple-choice question taller than the page's rest gives
            // up the spacing that would not fit.
            if (multipleChoice)
                EXPECT_LE(q->spaceAfter(), c.spacing);
            else
                EXPECT_EQ(q->spaceAfter(), c.spacing);
            // The set reports the full spacing in both formats, even where the question itself
            // gave some up.
            EXPECT_EQ(set.spaceTrailing(), c.spacing);
            if (c.shapes) {
                // The overlay holds the curve, its marks and the label, and
                // none of the plane's axes, grid and numbers.
                const auto* overlay = dynamic_cast<const MGeometryGraph*>(q->answerShape());
                ASSERT_NE(overlay, nullptr);
                // Builds a bare plane over -8 to 8 just to count its elements; the temporary is
                // gone after this statement. An overlay that also carried the plane would have at
                // least this many, so the strict comparison below catches it.
                const int planeElements = std::make_unique<MGeometryGraph>(
                    -8, 8, -8, 8, 2880.0, 2880.0, 1, 1, 1, 1, CString(), MGeometryGraph::UnitPlain,
                    MGeometryGraph::UnitPlain, 0)->elementCount();
                EXPECT_GT(overlay->elementCount(), 0);
                EXPECT_LT(overlay->elementCount(), planeElements);
            }
        }
    }
}

} // namespace rationalgraphstest
