/*
 * Tests a generator that draws polynomials from chosen zeros and asks either for missing conjugate
 * zeros or for the polynomial itself. Helpers build a set from ten option values, forge its saved
 * record, and rebuild a polynomial from its zeros in floating point as an independent check. The
 * drawing tests seed the thread's random numbers, call drawSmallPolynomial(), and then read the
 * zeros, the integral polynomial and the choices that this draw left in the set. Other tests cover
 * loading, question texts, draw limits and a second runtime class that shares the generator with
 * its own preset.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/CObject.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polynomials/MWritingPolyFunctionsVariants.h"
#include "questiontypes/polynomials/MWritingPolyFunctionsZPCGenerator.h"
#include "questiontypes/polynomials/MWritingPolyFunctionsZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace writingpolynomialsgeneratortest {

using Generator = MWritingPolyFunctionsZPCGenerator;
using Zero = Generator::Zero;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, real coefficients, question kind, integer,
// fraction, irrational, imaginary, rational multiplicities, non-rational
// multiplicities, conjugates given.
constexpr Values kDefaults = {0, 0, 1, 1, 1, 0, 0, 1, 0, 1};
// The third value is the question kind: 0 asks for the additional zeros, as here, and 1 asks for
// the polynomial.
constexpr Values kEasy = {0, 0, 0, 1, 0, 1, 1, 0, 0, 0};
constexpr Values kMedium = {0, 0, 1, 1, 1, 1, 1, 0, 0, 0};
constexpr Values kHard = {0, 0, 1, 0, 1, 1, 1, 1, 1, 1};
// With only irrational and imaginary zeros switched on, a question of the find kind has a
// conjugate to ask for.
constexpr Values kConjugateRoots = {0, 0, 0, 0, 0, 1, 1, 0, 1, 1};

// Goes through setOptionValues(), which reports whether it took the values, so this helper serves
// valid options only. Records with values out of range come from writingPolyRecord().
std::unique_ptr<Generator> writingPolySet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a saved record with arbitrary option values, past the checks of setOptionValues(). It
// stores a default set, cuts off as many bytes as its settings fingerprint has, and appends the
// schema and the ten values instead. This depends on the settings being the last part of the
// record; data stored after them would make the cut fall in the wrong place.
QByteArray writingPolyRecord(const Values& options, int schema = 1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

using Complex = std::complex<double>;

// The meaning of a and b depends on the kind: a/b for a rational zero, a + b√t for an irrational
// one, a + bi for a complex one. So a = 1, b = -2, t = 3 is about -2.46 when irrational, and 1 -
// 2i when complex, where t plays no part.
Complex writingPolyValue(const Zero& zero)
{
    switch (zero.kind) {
    case Zero::Rational:
        return {double(zero.a) / zero.b, 0.0};
    case Zero::Irrational:
        return {zero.a + zero.b * std::sqrt(double(zero.t)), 0.0};
    case Zero::Complex:
        break;
    }
    return {double(zero.a), double(zero.b)};
}

// The coefficients, lowest first, of lead·∏(x - z).
std::vector<Complex> writingPolyFromZeros(const std::vector<Zero>& zeros, double lead)
{
    std::vector<Complex> p = {lead};
    for (const Zero& zero : zeros) {
        const Complex z = writingPolyValue(zero);
        std::vector<Complex> next(p.size() + 1, 0.0);
        // Multiplying by (x - z) moves each coefficient up one degree and adds -z times it at its
        // old place. With lead 2 and the zeros 1 and 3, {2} becomes {-2, 2} and then {6, -8, 2},
        // which is 2x² - 8x + 6.
        for (size_t i = 0; i < p.size(); ++i) {
            next[i + 1] += p[i];
            next[i] -= z * p[i];
        }
        p = next;
    }
    return p;
}

// Joins the zeros shown in the question with those left to find. Only the first givenZeroCount()
// and additionalZeroCount() entries belong to the current draw, so the containers must not be
// copied whole. A repeated zero appears once per multiplicity.
std::vector<Zero> writingPolyAllZeros(const Generator& set)
{
    std::vector<Zero> zeros(set.givenZeros().begin(), set.givenZeros().begin() + set.givenZeroCount());
    zeros.insert(zeros.end(), set.additionalZeros().begin(), set.additionalZeros().begin() + set.additionalZeroCount());
    return zeros;
}

// The number of equal entries is the multiplicity of the zero in that list.
int writingPolyCount(const std::vector<Zero>& zeros, const Zero& zero)
{
    return int(std::count(zeros.begin(), zeros.end(), zero));
}

TEST(WritingPolynomialsGeneratorTest, ANewSetHasTheDefaultsAndItsPlaceholderTexts)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.options()->questionKind, 1);
    EXPECT_EQ(set.options()->conjugatesGiven, 1);
    EXPECT_EQ(set.directions().toQString(), QStringLiteral("DIRECTIONS NOT SET"));
    EXPECT_EQ(set.description().toQString(), QStringLiteral("DESCRIPTION NOT SET"));
}

TEST(WritingPolynomialsGeneratorTest, LoadingRefusesValuesOutOfTheirRangesAndANewerSchema)
{
    // The second row has 2 for the conjugates, the highest value that loads; 3 is refused below.
    for (const Values& valid : std::vector<Values>{kHard, {1, 1, 0, 0, 0, 0, 0, 1, 1, 2}, kConjugateRoots}) {
        Generator loaded;
        QByteArray bytes = writingPolyRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.options()->conjugatesGiven, valid[9]);
    }
    // Each row is kDefaults with a single value changed, so a refusal can only come from that
    // value.
    const std::vector<Values> refused = {
        {2, 0, 1, 1, 1, 0, 0, 1, 0, 1},  // answer format
        {0, 2, 1, 1, 1, 0, 0, 1, 0, 1},  // coefficients
        {0, 0, 2, 1, 1, 0, 0, 1, 0, 1},  // question kind
        {0, 0, -1, 1, 1, 0, 0, 1, 0, 1},
        {0, 0, 1, 3, 1, 0, 0, 1, 0, 1},  // a zero kind
        {0, 0, 1, 1, 1, 0, -1, 1, 0, 1},
        {0, 0, 1, 1, 1, 0, 0, 2, 0, 1},  // a multiplicity flag
        {0, 0, 1, 1, 1, 0, 0, 1, 0, 3},  // conjugates given
        {0, 0, 1, 1, 1, 0, 0, 1, 0, -1},
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = writingPolyRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        // A refused load must leave the set as it was, with none of the values read before the bad
        // one taken over.
        EXPECT_EQ(loaded.optionValues(), kDefaults);
        EXPECT_EQ(loaded.options()->conjugatesGiven, 1);
    }
    Generator future;
    // The option values are valid here, so the schema number 2 alone causes the exception.
    QByteArray bytes = writingPolyRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

TEST(WritingPolynomialsGeneratorTest, TheChanceOfListingAConjugateFollowsTheOptionAndOtherValuesGiveSometimes)
{
    // The option value 0 gives no chance and 2 gives certainty. Values outside 0 to 2 get the 25
    // of value 1, although loading would refuse them.
    const std::vector<std::pair<int, int>> table = {{0, 0}, {1, 25}, {2, 100}, {3, 25}, {-1, 25}};
    for (const auto& [value, chance] : table) {
        EXPECT_EQ(Generator::givenChance(value), chance) << value;
    }
}

TEST(WritingPolynomialsGeneratorTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    // A refused format must also leave the stored options alone.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.options()->multipleChoice, 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.optionValues()[0], 0);
}

struct WritingPolyCase
{
    const char* name;
    Values options;
};

// The names only label failures. The last row switches every zero kind off, and a polynomial is
// still expected from it.
const std::vector<WritingPolyCase> kWritingPolyCases = {
    {"defaults", kDefaults},
    {"easy", kEasy},
    {"medium", kMedium},
    {"hard", kHard},
    {"conjugate roots", kConjugateRoots},
    {"real coefficients", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"real coefficients fractions only", {0, 1, 1, 0, 1, 0, 0, 1, 0, 0}},
    {"every conjugate listed", {0, 0, 1, 1, 1, 1, 1, 1, 1, 2}},
    {"imaginary only", {0, 0, 1, 0, 0, 0, 1, 0, 1, 0}},
    {"find with rational zeros only", {1, 0, 0, 1, 1, 0, 0, 1, 0, 1}},
    {"nothing checked", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
};

// The polynomial of every build has the zeros drawn, the conjugates of its
// non-rational zeros among them, and no other: the integral polynomial is
// its leading coefficient times the product of the x - zero.
TEST(WritingPolynomialsGeneratorTest, EveryPolynomialHasExactlyItsZerosAndTheirConjugates)
{
    for (const WritingPolyCase& c : kWritingPolyCases) {
        std::unique_ptr<Generator> set = writingPolySet(c.options);
        for (int seed = 1; seed <= 60; ++seed) {
            // Seeding inside the loop makes each draw independent of the ones before it, so a
            // failure can be repeated from its printed seed alone.
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set->drawSmallPolynomial()) << c.name << " seed " << seed;
            const std::vector<Zero> zeros = writingPolyAllZeros(*set);
            const MIntPolynomial& p = set->integralPolynomial();
            // Zeros count with their multiplicity, so a missing conjugate or a lost repeat already
            // shows as a wrong degree.
            ASSERT_EQ(p.degree(), int(zeros.size())) << c.name;
            EXPECT_GE(p.degree(), 3) << c.name;
            EXPECT_LE(p.degree(), 5) << c.name;
            const std::vector<Complex> expected = writingPolyFromZeros(zeros, p.leadingCoefficient());
            for (int i = 0; i <= p.degree(); ++i) {
                EXPECT_NEAR(expected[size_t(i)].real(), p[uint32_t(i)], 1e-6) << c.name << " seed " << seed;
                // Imaginary parts cancel only when each complex zero meets its conjugate equally
                // often; a remainder here means an incomplete pair.
                EXPECT_NEAR(expected[size_t(i)].imag(), 0.0, 1e-6) << c.name << " seed " << seed;
            }
            for (const Zero& zero : zeros) {
                if (zero.isRational()) {
                    // Rational zeros are kept in lowest terms with a positive denominator of at
                    // most 5, and a denominator above 1 needs the fraction option.
                    EXPECT_GE(zero.b, 1);
                    EXPECT_LE(zero.b, 5);
                    EXPECT_EQ(gcd(zero.a, zero.b), 1) << c.name;
                    EXPECT_TRUE(zero.b == 1 || c.options[4]) << c.name;
                    continue;
                }
                // Negating b gives the conjugate for both remaining kinds, a - b√t and a - bi. The
                // counts must agree as well: 1 + 2i listed twice needs 1 - 2i twice.
                Zero conjugate = zero;
                conjugate.b = -zero.b;
                EXPECT_EQ(writingPolyCount(zeros, conjugate), writingPolyCount(zeros, zero)) << c.name;
                if (zero.kind == Zero::Irrational) {
                    // A perfect square under the root would make the zero rational and leave it
                    // without a separate conjugate.
                    EXPECT_FALSE(isPerfectSquare(zero.t)) << zero.t;
                }
            }
            double largest = 0.0;
            ASSERT_TRUE(set->polynomial().largestNumber(largest));
            EXPECT_LE(largest, Generator::kLargestCoefficient) << c.name;
            // The shown polynomial is the integral one, or that over its
            // leading coefficient.
            const double lead = c.options[1] ? p.leadingCoefficient() : 1.0;
            // With the real coefficients option the shown polynomial is monic: 2x² - 8x + 6 would
            // be shown as x² - 4x + 3, so the integral value is divided by 2 before comparing.
            for (double x : {-1.5, 0.5, 2.0}) {
                // Starting from NaN makes the comparison fail if evaluate() reports success
                // without writing a value.
                double shown = NAN;
                ASSERT_TRUE(set->polynomial().evaluate(&shown, 'x', x)) << c.name;
                double integral = 0.0;
                // Horner's rule from the highest coefficient down: 2x² - 8x + 6 at x = 2 runs
                // through 2, -4 and -2.
                for (int i = p.degree(); i >= 0; --i)
                    integral = integral * x + p[uint32_t(i)];
                // The tolerance grows with the value, as rounding errors do, but does not drop
                // below 1e-6 near zero.
                EXPECT_NEAR(shown, integral / lead, 1e-6 * std::max(1.0, std::fabs(shown))) << c.name;
            }
        }
    }
}

TEST(WritingPolynomialsGeneratorTest, TheFindKindAlwaysLeavesAConjugateToFindAndTheWriteKindListsAsAsked)
{
    struct Case
    {
        Values options;
        // These hold for every seed of the case, not just for some of them.
        bool additionalAlways, additionalNever;
    };
    const std::vector<Case> cases = {
        {kEasy, true, false},
        {kConjugateRoots, true, false},
        {{0, 0, 0, 1, 1, 0, 0, 1, 0, 1}, false, true},  // find, rational zeros only: "None"
        {{0, 0, 1, 1, 1, 1, 1, 1, 1, 2}, false, true},  // write, every conjugate listed
        {{0, 0, 1, 0, 0, 1, 1, 0, 1, 0}, true, false},  // write, no conjugate listed
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = writingPolySet(c.options);
        for (int seed = 1; seed <= 80; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set->drawSmallPolynomial());
            if (c.additionalAlways) {
                EXPECT_GT(set->additionalZeroCount(), 0) << seed;
            }
            if (c.additionalNever) {
                EXPECT_EQ(set->additionalZeroCount(), 0) << seed;
                // A find question without irrational or imaginary zeros has nothing to add, and
                // its answer must say so in words.
                if (c.options[2] == 0) {
                    EXPECT_EQ(set->answerList().typedText().toQString(), QStringLiteral("None"));
                }
            }
            // With no conjugate listed, every pair shows one zero only.
            if (c.options[9] == 0 && c.options[2] == 1) {
                const std::vector<Zero> given(set->givenZeros().begin(),
                                              set->givenZeros().begin() + set->givenZeroCount());
                // Rational zeros are passed over, as they have no conjugate to list. For the
                // others, finding the partner among the given zeros would mean that a conjugate
                // was listed at chance 0.
                for (const Zero& zero : given) {
                    Zero conjugate = zero;
                    conjugate.b = -zero.b;
                    if (!zero.isRational()) {
                        EXPECT_EQ(writingPolyCount(given, conjugate), 0);
                    }
                }
            }
        }
    }
}

TEST(WritingPolynomialsGeneratorTest, ImaginaryZerosAloneGiveQuartics)
{
    std::unique_ptr<Generator> set = writingPolySet({0, 0, 1, 0, 0, 0, 1, 0, 1, 0});
    bool sawRepeat = false;
    for (int seed = 1; seed <= 200; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set->drawSmallPolynomial());
        // Degrees run from 3 to 5, and conjugate pairs alone can only give an even one, so 4 is
        // the only possibility.
        EXPECT_EQ(set->integralPolynomial().degree(), 4);
        // No conjugates are listed with these options, so two given zeros stand for two pairs.
        // When they are equal, the list has to write the zero with its multiplicity.
        const bool repeated = set->givenZeroCount() == 2 && set->givenZeros()[0] == set->givenZeros()[1];
        if (repeated) {
            sawRepeat = true;
            EXPECT_TRUE(set->givenZerosList().typedText().toQString().endsWith(QLatin1String(" mult. 2")));
        }
    }
    // Without this the test could pass although no seed had reached the check of the multiplicity
    // text.
    EXPECT_TRUE(sawRepeat);
}

TEST(WritingPolynomialsGeneratorTest, AWriteKindWrongChoiceChangesOneLowerCoefficientByAtMostEight)
{
    for (const Values& options : {kMedium, Values{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}}) {
        std::unique_ptr<Generator> set = writingPolySet(options);
        for (int seed = 1; seed <= 40; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set->drawSmallPolynomial());
            const Generator::Choice answer = set->answerChoice();
            const MIntPolynomial& p = set->integralPolynomial();
            // With the real coefficients option the shown polynomial is the integral one divided
            // by its lead, so a step of 1 there is a step of the lead here. With a lead of 3, a
            // difference of 24 counts as 8.
            const int unit = options[1] ? p.leadingCoefficient() : 1;
            for (int k = 0; k < 10; ++k) {
                const Generator::Choice wrong = set->randomWrongChoice();
                // The loop below indexes both lists with one counter, so equal sizes are a
                // precondition and a mismatch stops the test.
                ASSERT_EQ(wrong.meaning.size(), answer.meaning.size());
                int changed = 0;
                for (size_t i = 1; i < wrong.meaning.size(); ++i) {
                    const int difference = wrong.meaning[i] - answer.meaning[i];
                    if (difference == 0)
                        continue;
                    ++changed;
                    // Entry i holds the coefficient of degree i - 1, since entry 0 is not a
                    // coefficient. The strict comparison keeps the leading coefficient unchanged.
                    EXPECT_LT(int(i) - 1, p.degree());
                    EXPECT_EQ(difference % unit, 0);
                    EXPECT_LE(std::abs(difference / unit), 8);
                }
                EXPECT_EQ(changed, 1);
                // Different numbers are not enough: a student has to see a difference in the text
                // too.
                EXPECT_NE(wrong.list.typedText().toQString(), answer.list.typedText().toQString());
            }
        }
    }
}

TEST(WritingPolynomialsGeneratorTest, QuestionsOfEveryKindHaveTheirTextsAndFiveDistinctChoices)
{
    struct Case
    {
        Values options;
        const char* questionText;
        const char* directions;
        const char* description;
    };
    // The rows cover both question kinds, and for the write kind each wording of the directions;
    // every row is multiple choice, which the spacing check below relies on.
    const std::vector<Case> cases = {
        {{1, 0, 0, 1, 1, 1, 1, 1, 1, 1}, "Find additional zeros of the polynomial function: ",
         "A polynomial function with rational coefficients has the following zeros.  Find all additional zeros.",
         "Finding Conjugate Zeros of a Polynomial"},
        {{1, 0, 1, 1, 1, 1, 1, 1, 1, 1}, "Write a polynomial function of least degree with the following zeros:  ",
         "Write a polynomial function of least degree with integral coefficients that has the given zeros.",
         "Writing Polynomial Functions Given its Zeros"},
        {{1, 1, 1, 1, 1, 0, 1, 1, 1, 1}, "Write a polynomial function of least degree with the following zeros:  ",
         "Write a polynomial function of least degree that has real coefficients, the following zeros, and a "
         "leading coefficient of 1.",
         "Writing Polynomial Functions Given its Zeros"},
        // Irrational zeros need their conjugates only with rational
        // coefficients, which the directions then ask for.
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "Write a polynomial function of least degree with the following zeros:  ",
         "Write a polynomial function of least degree that has rational coefficients, the following zeros, and a "
         "leading coefficient of 1.",
         "Writing Polynomial Functions Given its Zeros"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = writingPolySet(c.options);
        threadSrand(5);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText().toQString(), QLatin1String(c.questionText));
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
        EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
        EXPECT_EQ(question->spaceAfter(), Generator::kMultipleChoiceSpacing);
        std::vector<QString> texts;
        for (int i = 0; i < Generator::kChoiceCount; ++i) {
            MMathList choice;
            ASSERT_TRUE(question->choiceAt(i, choice));
            texts.push_back(choice.typedText().toQString());
        }
        // std::unique only drops neighbouring duplicates, so the texts are sorted first. It
        // returns the end only when no two choices read the same.
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(std::unique(texts.begin(), texts.end()), texts.end());
    }
}

TEST(WritingPolynomialsGeneratorTest, ABuildThatCannotDrawANewZeroFailsItsQuestion)
{
    std::unique_ptr<Generator> set = writingPolySet(kHard);
    // With no draws allowed a zero cannot be found, and the question has to come back null instead
    // of being built from fewer zeros.
    set->setMaxZeroDrawsForTesting(0);
    threadSrand(3);
    EXPECT_EQ(set->generateQuestion(), nullptr);
    // The first limit is restored before the second is set to 0, so the next failure can only come
    // from the choices. kHard is free response, which shows that the limit on choices applies to
    // that format too.
    set->setMaxZeroDrawsForTesting(Generator::kMaxZeroDraws);
    set->setMaxChoiceOffersForTesting(0);
    EXPECT_EQ(set->generateQuestion(), nullptr);
    set->setMaxChoiceOffersForTesting(Generator::kMaxChoiceOffers);
    // The same set must work again once both limits are back: a failed build may leave nothing
    // behind that blocks the next.
    EXPECT_NE(set->generateQuestion(), nullptr);
}

TEST(WritingPolynomialsGeneratorTest, TheConjugateRootsTopicOpensWithItsPresetAndReopensAsItself)
{
    const CRuntimeClass* record = findRuntimeClass(CString("MPolyConjugateRootsZPCGenerator"));
    ASSERT_NE(record, nullptr);
    // The unique_ptr owns the object; set only borrows it, and is null if the class is not a
    // Generator.
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<Generator*>(object.get());
    ASSERT_NE(set, nullptr);
    // The object must start with this topic's preset and not with kDefaults.
    EXPECT_EQ(set->optionValues(), kConjugateRoots);
    EXPECT_EQ(set->options()->nonRationalMultiplicities, 1);
    EXPECT_EQ(set->runtimeClass()->className().toQString(), QStringLiteral("MPolyConjugateRootsZPCGenerator"));
    EXPECT_EQ(set->runtimeClass()->baseClassName().toQString(), QStringLiteral("MWritingPolyFunctionsZPCGenerator"));

    // Changing one option away from the preset makes sure the comparison after loading tests the
    // stored values, not the values a new object has anyway.
    set->setAnswerFormat(MQuestion::kMultipleChoice);
    QByteArray bytes = serializedBytes(*set);
    std::unique_ptr<CObject> copy(record->createObject());
    auto* reopened = dynamic_cast<Generator*>(copy.get());
    ASSERT_NE(reopened, nullptr);
    CArchive ar(&bytes, CArchive::Load);
    reopened->serialize(ar);
    EXPECT_EQ(reopened->optionValues(), set->optionValues());
    // The topic shares its C++ interface with the base generator, so the runtime class name is
    // what tells the two apart after reopening.
    EXPECT_EQ(reopened->runtimeClass()->className().toQString(), QStringLiteral("MPolyConjugateRootsZPCGenerator"));
}

} // namespace writingpolynomialsgeneratortest
