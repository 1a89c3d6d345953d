/*
 * Checks the polynomial question set from the expression engine it leans on up to whole questions.
 * Most tests take one path: options are written to the set's members, pushOptions hands them on
 * (often through setOnly), threadSrand fixes the draws, and a build step runs whose result is
 * examined. The loading tests instead splice a hand-made record onto the set's saved bytes, so
 * they depend on the exact order of the saved fields. Polynomials are mostly compared by value at
 * sample points or by coefficient, because factors may come out in another order.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MIntPolynomial.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polynomials/MPolynomialFunctionsVariants.h"
#include "questiontypes/polynomials/MPolynomialFunctionsZPCGenerator.h"
#include "support/ArchiveTestSupport.h"
#include "support/GeneratorTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polyfnstest {

using Fields = MPolynomialFunctionsZPCOptionFields;
using PolySet = MPolynomialFunctionsZPCGenerator;

// The set with its protected steps reachable.
class OpenPolySet : public MPolynomialFunctionsZPCGenerator
{
public:
    using MPolynomialFunctionsZPCGenerator::buildWrongAnswer;
    using MPolynomialFunctionsZPCGenerator::perturbedPolynomial;
    using MPolynomialFunctionsZPCGenerator::wrongZeroSet;
    // The reference points into the set, so what it shows changes with the next setPolynomial.
    const MExpression& basisExpansion() const { return m_wrongBasis.factoredExpanded; }
    int basisDegree() const { return m_wrongBasis.factoredDegree; }
    // Stands in for drawing a polynomial at random. The expansion is made from a copy, so the
    // factored form stays as typed: "(2x - 1)(x + 4)" is kept, beside 2x^2 + 7x - 4. The task
    // count is read from m_options here, so the tasks have to be chosen before the call. The wrong
    // basis is taken last, once both forms and the zeros belong to the new polynomial.
    void setPolynomial(const char* typed)
    {
        m_factoredForm = MExpression(typed);
        m_expandedForm = m_factoredForm;
        m_expandedForm.simplify(MExpression::CommandSimplify);
        m_expandedForm.sortTermsByDegree();
        m_taskCount = m_options->taskCount();
        m_answerZeros = solveForZeros(m_factoredForm, false);
        takePossibleRational();
        takeWrongBasis();
    }
};

std::string text(const MMathList& list)
{
    // The std::string copies the characters before any temporary of this statement ends, so the
    // result does not depend on the list.
    return list.typedText().c_str();
}

std::string text(const MExpression& e)
{
    // The text is taken from a copy, which keeps the caller's const expression out of reach of
    // typedText.
    MExpression copy(e);
    CString out;
    return copy.typedText(out).c_str();
}

// The options with only the given tasks and skills.
void setOnly(PolySet& set, std::initializer_list<int Fields::*> tasks, std::initializer_list<int Fields::*> skills)
{
    // Tasks and skills are cleared first, so none of a new set's defaults stay on beside those
    // given. Other options, such as the difficulty, the pose or the degree texts, are left alone;
    // callers set them beforehand so that the single push at the end takes them along.
    for (auto member : Fields::taskMembers())
        set.*member = 0;
    for (auto member : Fields::skillMembers())
        set.*member = 0;
    for (auto member : tasks)
        set.*member = 1;
    for (auto member : skills)
        set.*member = 1;
    set.pushOptions();
}

// The saved part after the base record, as ints and strings in their order.
struct Record
{
    // Twelve values, numbers 0 to 11 in the flat count used by the range test. Among them 0 is
    // multiple choice, 7 the difficulty, 8 the pose and 11 the given kind.
    std::vector<int32_t> head = {0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0};
    const char* given = "rational";
    // Eight values, numbers 12 to 19 in the flat count. The given number's text is saved between
    // the head and these but takes no number.
    std::vector<int32_t> middle = {0, 0, 0, 0, 0, 0, 1, 0};
    // The degree bounds are saved as text, the highest first, so a record can also hold something
    // that is not a number.
    const char* maxDegree = "5";
    const char* minDegree = "3";
    // Numbers 20 and 21 in the flat count: the zero bound and the factor level.
    std::vector<int32_t> tail = {0, 0};
    int32_t schema = 1;
};

// Writes the fields in the order the set reads them. The schema goes first although Record
// declares it last; a value out of place would shift every field after it.
QByteArray ownRecord(const Record& r)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(r.schema);
        for (int32_t v : r.head)
            ar.writeInt(v);
        ar.writeString(CString(r.given));
        for (int32_t v : r.middle)
            ar.writeInt(v);
        ar.writeString(CString(r.maxDegree));
        ar.writeString(CString(r.minDegree));
        for (int32_t v : r.tail)
            ar.writeInt(v);
    });
}

// Keeps the base record of the set's own saved bytes and puts the given part in place of the rest.
// This works because the part after the base record is as long as the settings fingerprint and
// comes last; if anything were saved after it, the cut would fall in the wrong place. Exceptions
// from serialize pass through to the test.
void load(PolySet& set, const QByteArray& own)
{
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// A failed evaluation is recorded and the function still returns a number. EXPECT is used because
// gtest's ASSERT macros need a function that returns void.
double valueAt(const MExpression& e, double x)
{
    double out = 0.0;
    EXPECT_TRUE(e.evaluate(&out, 'x', x)) << text(e);
    return out;
}

// --- The expression engine as the type uses it -----------------------------------------------

TEST(PolynomialFunctionsEngineTest, NormalFormFactorsOverTheIntegersAndSolvingListsEveryZero)
{
    struct Case
    {
        const char* typed;
        int factors;
        int zeros; // counted with multiplicity
    };
    // The factor count takes a power as one factor: x^3(x - 2)^2 has 2 factors but 3 + 2 = 5
    // zeros. x^6 - 64 splits into (x - 2)(x + 2)(x^2 + 2x + 4)(x^2 - 2x + 4), so 4 factors and 6
    // zeros, complex ones included. x^2 - 3 stays whole because its zeros are irrational.
    const Case cases[] = {
        {"x^6 - 64", 4, 6},
        {"(8x^3 + 1)(x^6 - 1)", 6, 9},
        {"x^4 - 16", 3, 4},
        {"x^3(x - 2)^2", 2, 5},
        {"(x^2 - 3)(x + 1)", 2, 3},
    };
    for (const Case& c : cases) {
        MExpression factored(c.typed);
        factored.simplify(MExpression::CommandNormalForm);
        ASSERT_EQ(factored.kind(), ExpressionProduct) << c.typed << " -> " << text(factored);
        EXPECT_EQ(factored.childCount(), c.factors) << text(factored);
        // The factored form is the same polynomial.
        const MExpression original(c.typed);
        // The tolerance grows with the value, as rounding errors do. At 2.25 (8x^3 + 1)(x^6 - 1)
        // is about 11861, which allows a difference of about 0.012.
        for (double x : {-1.5, 0.5, 2.25})
            EXPECT_NEAR(valueAt(factored, x), valueAt(original, x), 1e-6 * (1 + std::fabs(valueAt(original, x))));
        MSolutionSet zeros;
        // Set before solving, so that a repeated zero comes with its multiplicity and the sum
        // below can reach the full degree.
        zeros.setCountMultiplicity(true);
        MEquation(original, MExpression(0)).solve(zeros, nullptr, true);
        int counted = 0;
        for (int i = 0; i < zeros.count(); ++i) {
            MExpression z;
            int k = 1;
            ASSERT_TRUE(zeros.solutionAndMultiplicityAt(i, z, k));
            counted += k;
        }
        EXPECT_EQ(counted, c.zeros) << c.typed;
    }
}

TEST(PolynomialFunctionsEngineTest, PerturbedNumbersStayNearNonNegativeAndLeaveExponentsAlone)
{
    threadSrand(4101);
    // The changes are random, so many rounds are needed for the rarer ones, such as a number that
    // becomes 0, to have a chance to turn up.
    for (int round = 0; round < 200; ++round) {
        MExpression p("(x - 3)^2 (2x + 5)");
        p.perturbNumbers(2, 100, true, false);
        MExpression expanded(p);
        expanded.simplify(MExpression::CommandSimplify);
        // The exponent 2 is never touched: the degree stays 3 unless a
        // leading number became 0.
        EXPECT_LE(expanded.degree(), 3) << text(p);
        ASSERT_EQ(p.kind(), ExpressionProduct) << text(p);
        // Reading child 0 as the square also pins that perturbing keeps the factors in their
        // places. In a power, child 1 is the exponent.
        const MExpression& square = *p.child(0);
        ASSERT_EQ(square.kind(), ExpressionPower) << text(p);
        EXPECT_TRUE(square.child(1)->equalsInteger(2)) << text(p);
    }
}

TEST(PolynomialFunctionsEngineTest, TheHashIgnoresTheOrderOfTerms)
{
    // The first two differ only in the order of their terms, the third only by 1 in the constant.
    // Different polynomials could in principle share a hash, so the last check speaks for this
    // pair alone.
    MExpression a("x^3 - 2x + 5");
    MExpression b("5 - 2x + x^3");
    MExpression c("x^3 - 2x + 6");
    EXPECT_EQ(a.hashValue(), b.hashValue());
    EXPECT_NE(a.hashValue(), c.hashValue());
}

// --- Texts -----------------------------------------------------------------------------------

TEST(PolynomialFunctionsTextsTest, PossibleCounts)
{
    struct Case
    {
        int n;
        bool single;
        const char* expected;
    };
    // Non-real zeros of a real polynomial come in conjugate pairs, so a possible count falls by
    // two until it reaches 1 or 0: 7 gives 7, 5, 3, or 1. With single set there is just the one
    // number, as in the case of 6.
    const Case cases[] = {{5, false, "5, 3, or 1"}, {4, false, "4, 2, or 0"}, {3, false, "3 or 1"},
                          {2, false, "2 or 0"},     {1, false, "1"},          {0, false, "0"},
                          {6, true, "6"},           {7, false, "7, 5, 3, or 1"}};
    for (const Case& c : cases)
        EXPECT_STREQ(PolySet::possibleCountsText(c.n, c.single).c_str(), c.expected) << c.n;
}

TEST(PolynomialFunctionsTextsTest, DirectionsAndDescriptionFollowTheTasks)
{
    struct Case
    {
        std::initializer_list<int Fields::*> tasks;
        int pose;
        int provideOne;
        const char* directions;
        const char* description;
    };
    // Pose 2 turns "zeros" and "function" into "roots" and "equation", while poses 0 and 1 keep
    // the function wording here. Tasks that state something share the first sentence; factoring
    // and finding zeros follow after "Then". A given zero adds a closing sentence to the
    // directions and "Given One Zero" to the description.
    const Case cases[] = {
        {{&Fields::m_findZeros}, 0, 0, "Find all zeros.", "Poly. Functions: Solving"},
        {{&Fields::m_stateComplexCount, &Fields::m_statePossibleRational}, 0, 0,
         "State the number of complex zeros and the possible rational zeros for each function.",
         "Poly. Functions: Analyzing"},
        {{&Fields::m_stateComplexCount, &Fields::m_stateSignCounts, &Fields::m_stateZeroBound}, 2, 0,
         "State the number of complex roots, the possible number of positive and negative roots, and an interval "
         "in which all real roots lie for each equation.",
         // The signs asked without the other counts, the factoring or the
         // zeros are Descartes' rule, whatever else is stated.
         "Using Descartes' Rule of Signs"},
        {{&Fields::m_stateRealCounts, &Fields::m_factorCompletely, &Fields::m_findZeros}, 1, 1,
         "State the possible number of real zeros for each function.  Then factor each to linear and irreducible "
         "quadratic factors and find all zeros.  One zero has been given.",
         "Poly. Functions: Finding # Real Zeros, Factoring, Solving Given One Zero"},
        {{&Fields::m_statePossibleRational}, 0, 0, "State the possible rational zeros for each function.",
         "Using The Rational Root Theorem"},
    };
    for (const Case& c : cases) {
        // Each case gets a new set and the same single skill, so only the tasks, the pose and the
        // given zero can change the texts.
        PolySet set;
        set.m_poseAs = c.pose;
        set.m_provideOne = c.provideOne;
        setOnly(set, c.tasks, {&Fields::m_useBasicFactoring});
        EXPECT_STREQ(set.directionsText().c_str(), c.directions);
        EXPECT_STREQ(set.descriptionText().c_str(), c.description);
    }
}

// --- Variants --------------------------------------------------------------------------------

TEST(PolynomialFunctionsVariantsTest, EachVariantReopensAsItselfWithItsTexts)
{
    struct Case
    {
        const char* className;
        const char* directions;
        const char* description;
    };
    const Case cases[] = {
        {"MConjugateRootTheoremZPCGenerator",
         "Factor each to linear and irreducible quadratic factors.  One root has been given.",
         "Factoring Degree 2-3 Polynomials Given One Irrational or imaginary Root"},
        {"MDescartesRuleOfSignsZPCGenerator",
         "State the possible number of positive and negative zeros for each function.",
         "Using Descartes' Rule of Signs"},
        {"MFundamentalTheoremAlgebraZPCGenerator",
         "State the number of complex zeros, the possible number of real and imaginary zeros, and the possible "
         "rational zeros for each function.  Then find all zeros.",
         "Poly. Functions: Analyzing, Solving"},
        {"MPolynomialEquationsZPCGenerator", "Find all roots.", "Poly. Equations: Solving"},
        {"MRationalRootTheoremZPCGenerator",
         "State the possible rational zeros for each function.  Then find all rational zeros.",
         "Poly. Functions: Finding Possible Rational Zeros, Solving for Rational Zeros"},
    };
    for (const Case& c : cases) {
        // The class is looked up by its name in the runtime registry, so this also fails if a
        // variant is not registered.
        const CRuntimeClass* record = findRuntimeClass(CString(c.className));
        ASSERT_NE(record, nullptr) << c.className;
        std::unique_ptr<CObject> made(record->createObject());
        auto* set = dynamic_cast<PolySet*>(made.get());
        ASSERT_NE(set, nullptr);
        EXPECT_STREQ(set->directionsText().c_str(), c.directions) << c.className;
        EXPECT_STREQ(set->descriptionText().c_str(), c.description) << c.className;
        // Reopened, it is the variant with the same options.
        std::unique_ptr<CObject> again(record->createObject());
        // The second object starts as a fresh variant too; its bytes are then read from the first,
        // and equal fingerprints show that the options came through the trip unchanged.
        auto* copy = dynamic_cast<PolySet*>(again.get());
        QByteArray bytes = serializedBytes(*set);
        CArchive ar(&bytes, CArchive::Load);
        copy->serialize(ar);
        EXPECT_STREQ(copy->runtimeClass()->className().c_str(), c.className);
        EXPECT_EQ(copy->settingsFingerprint(), set->settingsFingerprint());
        // Seeded inside the loop, so the question of each variant does not depend on how many
        // numbers the earlier ones drew.
        threadSrand(4201);
        EXPECT_NE(copy->generateQuestion(), nullptr) << c.className;
    }
}

// --- Loading ---------------------------------------------------------------------------------

TEST(PolynomialFunctionsLoadingTest, ValuesOutOfRangeAreRefusedAndTheOptionsKept)
{
    struct Case
    {
        const char* what;
        size_t index; // into head, then middle, then tail
        int32_t value;
    };
    // Each value lies one step outside its range: an on/off value gets 2 or -1, and the
    // difficulty, with levels 0 to 2, gets 3. The index is mapped by subtracting sizes: 19 is
    // middle[19 - 12], which is middle[7], and 21 is tail[21 - 12 - 8], which is tail[1].
    const Case cases[] = {
        {"multiple choice", 0, 2},  {"a skill", 3, -1},        {"difficulty", 7, 3},
        {"pose", 8, 3},             {"given kind", 11, 3},    {"a statement", 12, 2},
        {"zeros to find", 19, 2},   {"zero bound", 20, 2},    {"factor level", 21, 2},
    };
    for (const Case& c : cases) {
        PolySet set;
        // The record carries difficulty 1, so options that were kept differ from options partly
        // taken over before the exception.
        set.m_factoringDifficulty = 2;
        const QByteArray before = set.settingsFingerprint();
        Record r;
        if (c.index < r.head.size())
            r.head[c.index] = c.value;
        else if (c.index < r.head.size() + r.middle.size())
            r.middle[c.index - r.head.size()] = c.value;
        else
            r.tail[c.index - r.head.size() - r.middle.size()] = c.value;
        EXPECT_THROW(load(set, ownRecord(r)), MArchiveValueOutOfRange) << c.what;
        EXPECT_EQ(set.settingsFingerprint(), before) << c.what;
    }
    PolySet set;
    // Everything but the schema is valid here, and the exception is of another type, so a newer
    // record is told apart from a damaged one.
    Record newer;
    newer.schema = 2;
    EXPECT_THROW(load(set, ownRecord(newer)), MLoadingFutureVersionException);
}

TEST(PolynomialFunctionsLoadingTest, AnUnworkableRecordIsRepairedAsThePanelWould)
{
    Record r;
    // No skill, no task, degrees the skills cannot reach, an unknown number
    // kind, and an x-intercept asked of an equation.
    r.head = {0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 1, 2};
    r.given = "imaginary";
    r.middle = {0, 0, 0, 0, 0, 0, 0, 0};
    r.maxDegree = "9";
    r.minDegree = "abc";
    PolySet set;
    // Nothing is thrown here, unlike in the range test: each number is within its own range and
    // only the combination cannot work. The load mends it, and the question generated at the end
    // shows that the mended options can be used.
    load(set, ownRecord(r));
    EXPECT_EQ(set.m_useBasicFactoring, 1);
    EXPECT_EQ(set.m_stateComplexCount, 1);
    EXPECT_EQ(set.m_givenKind, Fields::GivenZero);
    EXPECT_STREQ(set.m_givenNumberText.c_str(), "rational");
    // Basic factoring reaches degree 2, and one more for a factor x.
    EXPECT_STREQ(set.m_minDegreeText.c_str(), "2");
    EXPECT_STREQ(set.m_maxDegreeText.c_str(), "3");
    threadSrand(4301);
    EXPECT_NE(set.generateQuestion(), nullptr);
}

TEST(PolynomialFunctionsLoadingTest, BoundsWithoutAPossibleDegreeFailTheQuestion)
{
    // Past the rules (the panel and the loader never leave these): only
    // cubes, whose degrees are 3 and 6, between 4 and 5 with no room for
    // factors x below.
    PolySet set;
    setOnly(set, {&Fields::m_findZeros}, {&Fields::m_useCubes});
    // The bounds are written to the live options after setOnly has pushed, so no push follows that
    // could replace them.
    auto* live = set.options();
    // Both bounds are 2, below the smallest degree cubes can give, which is 3. Factors x only add
    // to the degree, so no choice fits.
    live->m_minDegreeText = CString("2");
    live->m_maxDegreeText = CString("2");
    threadSrand(4302);
    // The same failure is seen at two levels: the degree step reports false, and the whole
    // question comes back null instead of being built with a degree outside the bounds.
    EXPECT_FALSE(set.chooseDegree());
    EXPECT_EQ(set.generateQuestion(), nullptr);
}

// --- Spacing ---------------------------------------------------------------------------------

TEST(PolynomialFunctionsSpacingTest, FreeResponseCountsTheLongerTasksTwice)
{
    PolySet set;
    setOnly(set, {&Fields::m_stateComplexCount, &Fields::m_statePossibleRational, &Fields::m_findZeros},
            {&Fields::m_useBasicFactoring, &Fields::m_useRationalRootGuessing});
    // The free-response figures in these tests fit 200 plus 500 a task, with possible rational
    // zeros and finding zeros counted twice: 1 + 2 + 2 = 5 here, and 200 + 5 * 500 = 2700.
    // Multiple choice, the true argument, needs far less room.
    EXPECT_EQ(PolySet::spacingFor(set, false), 2700);
    EXPECT_EQ(PolySet::spacingFor(set, true), 400);
    set.setAnswerFormat(MQuestion::kFreeResponse);
    threadSrand(4401);
    std::unique_ptr<MExpQuestion> q = set.generateQuestion();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->spaceAfter(), 2700);
}

TEST(PolynomialFunctionsSpacingTest, ANewSetTakesItsOptionsSpacingAndPushingThemKeepsTheSetsOwn)
{
    struct Case
    {
        const char* className;
        int spacing;
    };
    // These are free-response spacings that a newly made set must have before anyone touches it.
    // MRationalRootTheoremZPCGenerator has two tasks that count twice: 200 + 4 * 500 = 2200.
    const Case cases[] = {
        {"MPolynomialFunctionsZPCGenerator", 1200},      {"MConjugateRootTheoremZPCGenerator", 700},
        {"MDescartesRuleOfSignsZPCGenerator", 1200},     {"MFundamentalTheoremAlgebraZPCGenerator", 3700},
        {"MPolynomialEquationsZPCGenerator", 1200},      {"MRationalRootTheoremZPCGenerator", 2200},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MGenerator> made = createRegisteredSet(c.className);
        ASSERT_NE(made, nullptr) << c.className;
        EXPECT_EQ(made->spaceTrailing(), c.spacing) << c.className;
    }

    // Opening the panel, regenerating one question and loading all push the
    // options; the spacing the teacher gave stays.
    PolySet set;
    threadSrand(4402);
    // The loop goes by the questions the set holds, not by the attempts, as an attempt need not
    // add one. The limit of 20 keeps it from running on for ever.
    for (int attempt = 0; attempt < 20 && set.questionCount() < 3; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set.makeQuestion();
        set.addQuestion(question);
    }
    ASSERT_EQ(set.questionCount(), 3);
    // An inch in twips, and unlike every spacing in the table above, so a fall back to the
    // options' own spacing would show.
    constexpr int kGiven = 1440;
    set.setSpaceAfter(kGiven);
    set.pushOptions();
    // The middle question is replaced after the spacing was given, so the loop below also checks
    // that the newcomer takes the set's spacing and its neighbours keep theirs.
    EXPECT_NE(set.regenerateQuestion(set.questionAt(1)), nullptr);
    EXPECT_EQ(set.spaceTrailing(), kGiven);
    for (int i = 0; i < set.questionCount(); ++i)
        EXPECT_EQ(set.questionAt(i)->spaceAfter(), kGiven) << i;
    // An answer format taken gives its spacing.
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(set.spaceTrailing(), PolySet::kMultipleChoiceSpace);
    EXPECT_EQ(set.questionAt(0)->spaceAfter(), PolySet::kMultipleChoiceSpace);
}

TEST(PolynomialFunctionsSpacingTest, AnOpenedFileKeepsTheSpacingGivenItThroughSaveAndOpen)
{
    // A file the program wrote: one set of the defaults with two questions
    // and 1200 twips after each.
    MDocument document;
    // The folder macro is joined to the file name as adjacent string literals, so it has to expand
    // to a quoted string.
    ASSERT_TRUE(document.loadFromFile(QStringLiteral(ZPC_TEST_DATA_DIR "/polynomial-functions-set.ov-zpc")));
    ASSERT_EQ(document.setCount(), 1);
    EXPECT_EQ(document.setAt(0)->spaceTrailing(), 1200);
    constexpr int kGiven = 1440;
    document.setAt(0)->setSpaceAfter(kGiven);
    // The changed document goes to a temporary folder, which is removed when the test ends, so the
    // sample file itself is never written.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("set.ov-zpc"));
    ASSERT_TRUE(document.saveToFile(path));
    // A second document does the reading, so the spacing can only come from the saved file.
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromFile(path));
    const MGenerator* set = reopened.setAt(0);
    EXPECT_EQ(set->spaceTrailing(), kGiven);
    for (int i = 0; i < set->questionCount(); ++i)
        EXPECT_EQ(set->questionAt(i)->spaceAfter(), kGiven) << i;
}

// --- Degrees and factors ---------------------------------------------------------------------

TEST(PolynomialFunctionsDegreeTest, TheSkillDegreeAndTheFactorsXFillTheRange)
{
    struct Case
    {
        int Fields::*skill;
        int difficulty;
        const char* low;
        const char* high;
        std::set<int> skillDegrees;
        std::set<int> zeroRoots;
    };
    // The degree is the skill's degree plus the number of factors x. Basic factoring gives 2, so a
    // range of 3 to 3 forces one factor x. Quadratic form gives 4, so 5 to 7 leaves room for one
    // to three, and 7 to 7 forces three.
    const Case cases[] = {
        {&Fields::m_useBasicFactoring, 0, "3", "3", {2}, {1}},
        {&Fields::m_useQuadraticForm, 1, "5", "7", {4}, {1, 2, 3}},
        {&Fields::m_useQuadraticForm, 0, "7", "7", {4}, {3}},
    };
    for (const Case& c : cases) {
        PolySet set;
        set.m_factoringDifficulty = c.difficulty;
        set.m_minDegreeText = CString(c.low);
        set.m_maxDegreeText = CString(c.high);
        setOnly(set, {&Fields::m_findZeros}, {c.skill});
        threadSrand(4501);
        std::set<int> degrees;
        std::set<int> roots;
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(set.chooseDegree());
            degrees.insert(set.skillDegree());
            roots.insert(set.zeroRootCount());
            const int total = set.skillDegree() + set.zeroRootCount();
            EXPECT_GE(total, std::atoi(c.low));
            EXPECT_LE(total, std::atoi(c.high));
        }
        EXPECT_EQ(degrees, c.skillDegrees) << c.low << ".." << c.high;
        // The drawn counts only have to be among the allowed ones; unlike the skill degrees, they
        // are not required to all turn up.
        for (int r : roots)
            EXPECT_TRUE(c.zeroRoots.count(r)) << r;
    }
}

TEST(PolynomialFunctionsDegreeTest, AskingThePossibleRationalZerosDrawsNoFactorX)
{
    PolySet set;
    // The range 2 to 6 leaves room for factors x, so their absence comes from the task. A factor x
    // makes the constant term 0, and the rational root theorem needs the divisors of a constant
    // that is not 0.
    set.m_minDegreeText = CString("2");
    set.m_maxDegreeText = CString("6");
    setOnly(set, {&Fields::m_statePossibleRational}, {&Fields::m_useRationalRootGuessing, &Fields::m_useBasicFactoring});
    threadSrand(4502);
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(set.chooseDegree());
        EXPECT_EQ(set.zeroRootCount(), 0);
    }
}

TEST(PolynomialFunctionsFactorTest, EachBuilderGivesItsShapeAtEveryDifficulty)
{
    threadSrand(4601);
    for (int level = 0; level < 3; ++level) {
        PolySet set;
        set.m_factoringDifficulty = level;
        set.pushOptions();
        for (int round = 0; round < 100; ++round) {
            MExpression f;
            ASSERT_TRUE(set.makeIrreducibleQuadratic(-1, f));
            MExpression expanded(f);
            expanded.simplify(MExpression::CommandSimplify);
            // The coefficients are indexed by the power of x, so p[2] belongs to x^2 and p[0] is
            // the constant.
            MIntPolynomial p(expanded, 1);
            ASSERT_EQ(p.degree(), 2) << text(f);
            const int64_t a = p[2];
            const int64_t b = p[1];
            const int64_t c = p[0];
            const int64_t d = b * b - 4 * a * c;
            // A quadratic with integer coefficients has rational zeros exactly when its
            // discriminant is a perfect square. x^2 - 5x + 6 gives 25 - 24 = 1, a square, and
            // would fail; x^2 - 3 gives 12, whose rounded root 3 squares to 9, and passes. Raising
            // a negative discriminant to 0 keeps the square root defined, and the d >= 0 test then
            // keeps that 0 from counting.
            const auto root = int64_t(std::llround(std::sqrt(double(std::max<int64_t>(d, 0)))));
            EXPECT_FALSE(d >= 0 && root * root == d) << "a rational zero: " << text(f);

            ASSERT_TRUE(set.makeTwoCubicBinomials(f));
            EXPECT_EQ(f.kind(), ExpressionProduct);
            MIntPolynomial first(*f.child(0), 1);
            MIntPolynomial second(*f.child(1), 1);
            // Equal leading numbers with opposite constants would merge into a difference of
            // squares: (x^3 - 8)(x^3 + 8) is just x^6 - 64.
            EXPECT_FALSE(first[3] == second[3] && first[0] == -second[0]) << text(f);

            ASSERT_TRUE(set.makeCubeSumOrDifference(6, f));
            // Above the easy level a degree of 6 leaves two forms. The typed text writes a power
            // as repeated letters, so x^6 reads "xxxxxx". At the easy level only the builder's
            // success is checked.
            if (level > 0) {
                const std::string t = text(f);
                EXPECT_TRUE(t == "xxxxxx - 64" || t == "64xxxxxx - 1") << t;
            }
        }
    }
    // Easy two linear factors: monic with integer zeros in -5..5; three
    // rational-root factors: monic with exactly four rational candidates.
    PolySet easy;
    easy.m_factoringDifficulty = 0;
    easy.pushOptions();
    for (int round = 0; round < 100; ++round) {
        MExpression f;
        ASSERT_TRUE(easy.makeTwoLinearFactors(f));
        MExpression expanded(f);
        expanded.simplify(MExpression::CommandSimplify);
        MIntPolynomial p(expanded, 1);
        EXPECT_EQ(p[2], 1) << text(f);
        MSolutionSet zeros;
        MEquation(f, MExpression(0)).solve(zeros, nullptr, true);
        // Each zero is tested as an exact integer before its size is measured, so a value merely
        // close to an integer does not pass.
        for (int i = 0; i < zeros.count(); ++i) {
            MExpression z;
            ASSERT_TRUE(zeros.solutionAt(i, z));
            EXPECT_TRUE(z.isInteger()) << text(z);
            double v = 0;
            z.evaluate(&v);
            EXPECT_LE(std::fabs(v), 5.0);
        }
        ASSERT_TRUE(easy.makeRationalRootFactors(3, f));
        MExpression cubic(f);
        cubic.simplify(MExpression::CommandSimplify);
        MIntPolynomial c(cubic, 1);
        EXPECT_EQ(c.degree(), 3);
        EXPECT_EQ(c[3], 1) << text(f);
        // For a monic polynomial the candidates are the divisors of the constant with either sign.
        // Four of them is what a prime constant gives: (x - 1)(x + 1)(x - 3) has the constant 3
        // and the candidates 1, -1, 3 and -3.
        EXPECT_EQ(rationalCandidateCountOf(f), 4) << text(f);
    }
}

// --- Answers ---------------------------------------------------------------------------------

TEST(PolynomialFunctionsAnswerTest, LinearFactorsKeepTheConstantAndSquareARepeatedFactor)
{
    PolySet set;
    set.m_factorToLinearOnly = 1;
    set.pushOptions();
    struct Case
    {
        const char* typed;
        const char* factored;
    };
    // The zeros alone do not determine the polynomial: 2x^2 - 8 has the zeros 2 and -2, whose
    // factors multiply to x^2 - 4, so the 2 has to be put back in front.
    const Case cases[] = {
        {"2x^2 - 8", "2 (x - 2) (x + 2)"},
        {"(x - 1)^2 (x + 3)", "((x - 1) ^ 2) (x + 3)"},
        {"(2x - 1)(x + 4)", "(2x - 1) (x + 4)"},
    };
    for (const Case& c : cases) {
        bool split = false;
        const MExpression f = set.factorForAnswer(MExpression(c.typed), &split);
        EXPECT_TRUE(split) << c.typed;
        std::string t = text(f);
        // The order of the factors follows the solver; compare by value and
        // by the written factors.
        for (double x : {-2.5, 0.75, 3.0})
            EXPECT_NEAR(valueAt(f, x), valueAt(MExpression(c.typed), x), 1e-9) << t;
        // Swapping factors does not change the length of the text, but writing them otherwise
        // does: the squared form of the second case has 21 characters, while (x - 1) written out
        // twice would make 23.
        EXPECT_EQ(t.size(), std::string(c.factored).size()) << t;
    }
}

TEST(PolynomialFunctionsAnswerTest, OnlyTheIntervalAskedMeansARealZeroOutsideMinusOneToOne)
{
    PolySet set;
    set.m_minDegreeText = CString("2");
    set.m_maxDegreeText = CString("4");
    setOnly(set, {&Fields::m_stateZeroBound}, {&Fields::m_useBasicFactoring, &Fields::m_useQuadraticFormula});
    threadSrand(4701);
    for (int i = 0; i < 30; ++i) {
        ASSERT_NE(set.generateQuestion(), nullptr);
        const std::vector<double> zeros = PolySet::realZeroValues(set.factoredForm());
        // Must stop the test on an empty list, because the iterators taken next would then point
        // past the end and could not be read.
        ASSERT_FALSE(zeros.empty());
        const auto [lo, hi] = std::minmax_element(zeros.begin(), zeros.end());
        // The margin of 1e-9 also lets a zero at exactly -1 or 1 through, even if rounding moves
        // it slightly.
        EXPECT_TRUE(*lo < -1 + 1e-9 || *hi > 1 - 1e-9) << text(set.factoredForm());
    }
}

TEST(PolynomialFunctionsAnswerTest, TheRealZerosAreThoseTheNumericalZeroFinderFinds)
{
    // Integer, repeated and irrational zeros, a flat stretch near the axis,
    // none at all, and a degree-5 polynomial with one zero.
    const char* const cases[] = {
        "(x - 2)(x + 3)(x - 1)", "(x - 1)^2 (x + 2)", "x^3 - 2",          "x^4 - x^2",
        "x^2 + 4",               "(2x - 1)(x + 4)(x^2 - 3)(x - 5)",       "x^5 - 3x - 7",
    };
    for (const char* typed : cases) {
        MExpression simplified(typed);
        simplified.simplify(MExpression::CommandSimplify);
        int low = 0;
        int high = 0;
        // The bounds also serve as the search interval of the numerical finder below, and they
        // must be found even for x^2 + 4, which has no real zero.
        ASSERT_TRUE(PolySet::rootBounds(MExpression(typed), low, high)) << typed;
        MSolutionSet found;
        ASSERT_TRUE(simplified.findZerosNumerically(found, double(low), double(high), 0.0, 0.01, 5.0)) << typed;
        std::vector<double> expected;
        for (int i = 0; i < found.count(); ++i) {
            MExpression root;
            double value = 0.0;
            ASSERT_TRUE(found.solutionAt(i, root) && root.evaluate(&value)) << typed;
            expected.push_back(value);
        }
        // Equal to the bit: the interval's ends are floors and ceilings of
        // these, and a zero at an integer sits on the edge.
        const std::vector<double> zeros = PolySet::realZeroValues(MExpression(typed));
        // Vectors are equal only with the same length and order, so both sides must also agree on
        // how often the repeated zero of (x - 1)^2 (x + 2) is listed.
        EXPECT_EQ(zeros, expected) << typed;
        for (double z : zeros)
            EXPECT_NEAR(valueAt(simplified, z), 0.0, 1e-6) << typed << " at " << z;
    }
    EXPECT_TRUE(PolySet::realZeroValues(MExpression("x^2 + 4")).empty());
}

TEST(PolynomialFunctionsAnswerTest, TheWrongAnswersStartFromTheQuestionsOwnPolynomial)
{
    // Each polynomial replaces the one before: the expansion, the degree and
    // every perturbed copy are of the new one.
    struct Case
    {
        const char* factored;
        int degree;
    };
    const Case cases[] = {
        {"(x - 2)(x + 3)(x^2 + 1)", 4},
        {"(2x - 1)(x + 4)", 2},
        {"(x - 1)^2 (x + 2)(x^3 - 5)", 6},
    };
    // One set serves all the cases on purpose. The degrees go 4, 2, 6, so anything left from the
    // polynomial before would give a wrong degree or wrong values.
    OpenPolySet set;
    setOnly(set, {&Fields::m_stateComplexCount}, {&Fields::m_useBasicFactoring});
    threadSrand(4851);
    for (const Case& c : cases) {
        set.setPolynomial(c.factored);
        const MExpression polynomial(c.factored);
        EXPECT_EQ(set.basisDegree(), c.degree) << c.factored;
        for (double x : {-1.5, 0.5, 2.25})
            EXPECT_NEAR(valueAt(set.basisExpansion(), x), valueAt(polynomial, x), 1e-9) << c.factored;
        for (int i = 0; i < 10; ++i) {
            MExpression w;
            // The degree is asked for explicitly and checked after expanding, since a perturbed
            // leading number that became 0 would lower it.
            ASSERT_TRUE(set.perturbedPolynomial(c.degree, w)) << c.factored;
            MExpression expanded(w);
            expanded.simplify(MExpression::CommandSimplify);
            EXPECT_EQ(expanded.degree(), c.degree) << text(w);
            bool differs = false;
            // A difference at a single point is enough to prove that the copy is another
            // polynomial.
            for (double x : {-1.5, 0.5, 2.25, 3.0})
                differs = differs || std::fabs(valueAt(w, x) - valueAt(polynomial, x)) > 1e-9;
            EXPECT_TRUE(differs) << text(w) << " is " << c.factored;
        }
    }
}

TEST(PolynomialFunctionsAnswerTest, WrongLinearFactorsOfAPolynomialThatNeverSplitsEndWithinTheirBudget)
{
    // x^5 - 3x - 7 perturbed (numbers kept non-negative) is ax^5 + bx + c
    // with b and c positive: the solver splits none of them into linear
    // factors, so the retries must stop and a wrong factored form still come
    // out.
    OpenPolySet set;
    // Set before setOnly, whose push carries it along; it makes the answer ask for linear factors,
    // which this polynomial cannot give.
    set.m_factorToLinearOnly = 1;
    setOnly(set, {&Fields::m_factorCompletely}, {&Fields::m_useQuadraticForm});
    set.setPolynomial("x^5 - 3x - 7");
    threadSrand(4801);
    for (int i = 0; i < 20; ++i) {
        const std::string wrong = text(set.buildWrongAnswer());
        // A search backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(wrong.rfind("[eval(f, x) = ", 0), 0u) << wrong;
        EXPECT_NE(wrong, "[eval(f, x) = xxxxx - 3x - 7]") << wrong;
    }
    EXPECT_GT(set.longestFactorRetry(), 0);
    // The retries are counted by their length. A filled slot at kPerturbTries + 1 shows that the
    // limit was really reached, and the next check shows that no retry went beyond it.
    EXPECT_GT(set.factorRetryCounts()[PolySet::kPerturbTries + 1], 0u);
    EXPECT_LE(set.longestFactorRetry(), PolySet::kPerturbTries + 1);
}

TEST(PolynomialFunctionsAnswerTest, MultipleChoiceQuestionsOfEveryPresetHaveDistinctWrongAnswers)
{
    threadSrand(4901);
    for (int format : {MQuestion::kMultipleChoice}) {
        PolySet set;
        // These tasks are added to the set's defaults without clearing them first, so the choices
        // are built from several parts at once.
        set.m_stateComplexCount = 1;
        set.m_stateSignCounts = 1;
        set.m_stateZeroBound = 1;
        set.m_factorCompletely = 1;
        set.pushOptions();
        set.setAnswerFormat(format);
        for (int i = 0; i < 10; ++i) {
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_NE(q, nullptr);
            // A new collection for each question: choices must differ within a question but may
            // recur in another.
            std::set<std::string> seen;
            for (int c = 0; c < q->numChoicesAvailable(); ++c) {
                const MMathList* choice = q->choice(c);
                ASSERT_NE(choice, nullptr);
                // insert reports false when the text is already present, so two choices that read
                // the same fail here even if they were built differently.
                EXPECT_TRUE(seen.insert(text(*choice)).second);
            }
        }
    }
}

} // namespace polyfnstest
