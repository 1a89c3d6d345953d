/*
 * Builds division questions through the set, parses their prompts and choices back into integer
 * polynomials and checks the arithmetic and the option limits on those. The helpers work as a
 * chain: setDegrees and setWith configure a set, promptOf and answerOf turn a question's math back
 * into f, d, q and r, and plus, coefficients and isZero compare the results. The saving tests set
 * ownRecord, which writes the option bytes by hand, against the set's own fingerprint, and load
 * puts such bytes behind a real base record. Tests that draw questions mostly seed the thread's
 * generator first, so their counts and ranges repeat from run to run.
 */
#include "core/CArchive.h"
#include "core/RandomHelpers.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MIntPolynomial.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polynomials/MDividePolyZPCGenerator.h"
#include "questiontypes/polynomials/MSyntheticDivisionZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

// Named: the suite's sources share one unity build.
namespace dividepolytest {

using Fields = MDividePolyZPCOptionFields;
using DivideSet = MDividePolyZPCGenerator;

// The set with its protected steps reachable.
class OpenDivideSet : public MDividePolyZPCGenerator
{
public:
    using MDividePolyZPCGenerator::setDefaultDirections;
};

// Constant term first: x^2 - 3 gives {-3, 0, 1}. Plain vectors let gtest print both sides when a
// comparison fails.
std::vector<int> coefficients(const MIntPolynomial& p)
{
    std::vector<int> out;
    for (int i = 0; i <= p.degree(); ++i)
        out.push_back(p[uint32_t(i)]);
    return out;
}

MIntPolynomial polynomial(const MExpression& e)
{
    return MIntPolynomial(e, 1);
}

// Takes its expression by value, so a part of a const equation can be passed and typedText works
// on the copy.
std::string typed(MExpression e)
{
    CString text;
    return e.typedText(text).c_str();
}

// f, d from the prompt; q, r from an answer of the divide kind.
struct Problem
{
    // The fraction form does not repeat the dividend, so answerOf leaves f default-made there;
    // compare it only for the polynomial form.
    MIntPolynomial f, d, q, r;
    MExpression promptDividend;
};

// Reads either shape of prompt: two lines giving f and d as equations, used by the factor checks
// and the polynomial form, or one quotient of dividend over divisor, used by the fraction form.
Problem promptOf(const MExpQuestion& question)
{
    Problem p;
    MMathList prompt = question.prompt();
    if (prompt.lineCount() == 2) {
        // Both pointers lead into the local prompt, so whatever the caller needs is copied into p
        // before the return.
        const MEquation* first = prompt.lineAt(0)->singleEquation();
        const MEquation* second = prompt.lineAt(1)->singleEquation();
        EXPECT_TRUE(first && second);
        if (!first || !second)
            return p;
        EXPECT_EQ(typed(first->left), "eval(f, x)");
        EXPECT_EQ(typed(second->left), "eval(d, x)");
        // The expression is kept beside the polynomial because the polynomial loses the order in
        // which the terms were written, which the signature test has to see.
        p.promptDividend = first->right;
        p.f = polynomial(first->right);
        p.d = polynomial(second->right);
        return p;
    }
    const MExpression* asked = prompt.singleExpression();
    EXPECT_NE(asked, nullptr);
    if (!asked || asked->kind() != ExpressionQuotient)
        return p;
    // The style tells this quotient from a stacked fraction; child 0 is the dividend and child 1
    // the divisor.
    EXPECT_EQ(asked->quotientStyle(), QuotientOnOneLine);
    p.promptDividend = *asked->child(0);
    p.f = polynomial(*asked->child(0));
    p.d = polynomial(*asked->child(1));
    return p;
}

// Quotient and remainder of an answer (or choice) in either form, with the
// dividend and divisor it repeats; nullopt when it is not of that shape.
std::optional<Problem> answerOf(const MMathList& list)
{
    // For 2x^2 + 3x + 5 divided by x + 1 the polynomial form is f = (2x + 1)(x + 1) + 4 and the
    // fraction form is 2x + 1 + 4/(x + 1). Both give q = 2x + 1, r = 4 and d = x + 1.
    Problem p;
    if (const MEquation* equation = list.singleEquation()) {
        const MExpression& right = equation->right;
        // The outer sum must have exactly two children, the product and the remainder. A quotient
        // or remainder with several terms is still one child, being a sum of its own. Kinds and
        // counts are tested before the children are read below.
        if (right.kind() != ExpressionSum || right.childCount() != 2 || right.child(0)->kind() != ExpressionProduct
            || right.child(0)->childCount() != 2)
            return std::nullopt;
        p.f = polynomial(equation->left);
        p.q = polynomial(*right.child(0)->child(0));
        p.d = polynomial(*right.child(0)->child(1));
        p.r = polynomial(*right.child(1));
        return p;
    }
    // Without an equation the list must be the fraction form: the quotient first, then the
    // remainder over the divisor.
    const MExpression* sum = list.singleExpression();
    if (!sum || sum->kind() != ExpressionSum || sum->childCount() != 2 || sum->child(1)->kind() != ExpressionQuotient)
        return std::nullopt;
    p.q = polynomial(*sum->child(0));
    p.r = polynomial(*sum->child(1)->child(0));
    p.d = polynomial(*sum->child(1)->child(1));
    return p;
}

// Only the powers up to b's degree are touched; higher terms of a stay as copied. With a = x^2 + 1
// and b = 3x + 2 the result is x^2 + 3x + 3.
MIntPolynomial plus(const MIntPolynomial& a, const MIntPolynomial& b)
{
    MIntPolynomial sum = a;
    for (int i = 0; i <= b.degree(); ++i)
        sum.setCoefficient(uint32_t(i), sum[uint32_t(i)] + b[uint32_t(i)]);
    return sum;
}

// A polynomial that is not valid does not count as zero, even if it has no terms.
bool isZero(const MIntPolynomial& p)
{
    return p.isValid() && p.termCount() == 0;
}

std::string text(const MMathList& list)
{
    return list.typedText().c_str();
}

// Replaces the whole choice of degrees: the flags are cleared first, so the defaults do not mix
// with the lists given.
void setDegrees(Fields& f, std::initializer_list<int> dividend, std::initializer_list<int> divisor)
{
    // The tables hold pointers to members, and the index binds before the .* operator, so each
    // pass picks one flag of f.
    for (size_t i = 0; i < 6; ++i)
        f.*Fields::dividendDegreeFlags()[i] = false;
    for (size_t i = 0; i < 4; ++i)
        f.*Fields::divisorDegreeFlags()[i] = false;
    // Dividend degrees run from 2 to 7 and map to indexes 0 to 5, so degree 5 is index 3. A degree
    // outside that range would index past the table.
    for (int degree : dividend)
        f.*Fields::dividendDegreeFlags()[size_t(degree - 2)] = true;
    // Divisor degrees run from 1 to 4 and map to indexes 0 to 3.
    for (int degree : divisor)
        f.*Fields::divisorDegreeFlags()[size_t(degree - 1)] = true;
}

// The saved part after the base record, as a loaded set would read it.
QByteArray ownRecord(int multipleChoice, const std::array<int, 14>& flags, int numberSize, int answerForm,
                     int problemKind, int schema = 1)
{
    // The order and the widths are the saved format: schema and question type as ints, fourteen
    // flags of one byte each, then three ints. The flags are six dividend degrees, four divisor
    // degrees, divisor lead of one, divisor without missing powers, dividend without missing
    // powers and standard form.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int flag : flags)
            ar.writeByte(uint8_t(flag));
        ar.writeInt(numberSize);
        ar.writeInt(answerForm);
        ar.writeInt(problemKind);
    });
}

// Dividend degrees 2 to 5, divisor degree 1, no missing powers in the divisor and standard form;
// the other flags are off.
constexpr std::array<int, 14> kDefaultFlags = {1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1};

// A record of the given own part, behind the base record of a new set.
void load(MDividePolyZPCGenerator& set, const QByteArray& own)
{
    // The fingerprint has the same bytes as the end of the record, so cutting its length off the
    // right leaves the base part alone. The given bytes then take the place of the set's own
    // options.
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    // The archive reads from the local array, which has to outlive it.
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

TEST(DividePolyGeneratorTest, ANewSetSavesTheDefaultsAndTheVariantOnlyItsMonicDivisors)
{
    std::array<int, 14> variantFlags = kDefaultFlags;
    // Flag 10 is the divisor's leading coefficient of one, the only default in which the variant
    // differs.
    variantFlags[10] = 1;
    struct Case
    {
        const char* className;
        std::array<int, 14> flags;
    };
    for (const Case& c : {Case{"MDividePolyZPCGenerator", kDefaultFlags},
                          Case{"MSyntheticDivisionZPCGenerator", variantFlags}}) {
        SCOPED_TRACE(c.className);
        const CRuntimeClass* record = findRuntimeClass(CString(c.className));
        ASSERT_NE(record, nullptr);
        // Made through the class record rather than by a constructor, as a set is when only its
        // class name is known.
        std::unique_ptr<CObject> object(record->createObject());
        auto* set = dynamic_cast<DivideSet*>(object.get());
        ASSERT_NE(set, nullptr);
        // Question type 0 is free response, slider position 4 means a bound of 6, answer form 0 is
        // the fraction form and problem kind 1 is to divide.
        EXPECT_EQ(set->settingsFingerprint(), ownRecord(0, c.flags, 4, 0, 1));
        // The builders see the variant's option before any panel exists.
        EXPECT_EQ(set->existingOptionsPanel(), nullptr);
        // Reopened by class name, the set is the class it was made as.
        QByteArray bytes = serializedBytes(*set);
        // Made from the same record; the check of its runtime class shows that loading leaves the
        // variant a variant.
        std::unique_ptr<CObject> reopened(record->createObject());
        CArchive ar(&bytes, CArchive::Load);
        reopened->serialize(ar);
        EXPECT_EQ(reopened->runtimeClass(), record);
        EXPECT_EQ(static_cast<DivideSet*>(reopened.get())->settingsFingerprint(), set->settingsFingerprint());
    }
}

TEST(DividePolyGeneratorTest, LoadingRefusesANewerSchemaAndDamagedValuesAndKeepsTheOptions)
{
    struct Case
    {
        int schema, multipleChoice, answerForm, problemKind;
        bool future;
    };
    // Each row spoils one value and keeps the others valid, so the exception can only come from
    // that value: a schema of 2, then the question type, answer form and problem kind just outside
    // 0 and 1.
    const Case cases[] = {
        {2, 0, 0, 1, true},  {1, 2, 0, 1, false}, {1, -1, 0, 1, false},
        {1, 0, 2, 1, false}, {1, 0, 0, 2, false}, {1, 0, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.multipleChoice << " " << c.answerForm << " "
                                        << c.problemKind);
        DivideSet set;
        // Taken before the load, as the reference for an untouched set.
        const QByteArray before = set.settingsFingerprint();
        // These flags and number size 7 differ from a new set's, so options stored before the bad
        // value was found would show up in the fingerprint.
        const QByteArray own = ownRecord(c.multipleChoice, {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0}, 7,
                                         c.answerForm, c.problemKind, c.schema);
        if (c.future) {
            // A newer schema has an exception type of its own, which keeps "saved by a newer
            // program" apart from "damaged".
            EXPECT_THROW(load(set, own), MLoadingFutureVersionException);
        } else {
            EXPECT_THROW(load(set, own), MArchiveValueOutOfRange);
        }
        // A refused load has to leave the options as they were, not half read.
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
}

TEST(DividePolyGeneratorTest, ARecordWithoutAWorkableDegreePairIsRepairedAsThePanelWould)
{
    // The first two lists are the degrees stored, the last two the degrees after loading.
    struct Case
    {
        std::initializer_list<int> dividend, divisor;
        std::initializer_list<int> dividendAfter, divisorAfter;
    };
    // An empty divisor list gets degree 1. If no dividend then lies above the lowest divisor, the
    // dividend one degree higher is added: {2, 3} over {3} gains 4, and an empty list over {4}
    // becomes {5}. Checked degrees are not removed, so {2, 3} over {3, 4} keeps its divisor 4.
    const Case cases[] = {
        {{}, {}, {2}, {1}},
        {{2, 3}, {3}, {2, 3, 4}, {3}},
        {{}, {4}, {5}, {4}},
        {{7}, {}, {7}, {1}},
        {{2, 3}, {3, 4}, {2, 3, 4}, {3, 4}},
        // Workable records load as they are.
        {{2}, {1}, {2}, {1}},
        {{6, 7}, {3, 4}, {6, 7}, {3, 4}},
    };
    for (const Case& c : cases) {
        Fields stored;
        setDegrees(stored, c.dividend, c.divisor);
        Fields expected;
        setDegrees(expected, c.dividendAfter, c.divisorAfter);
        // Only the ten degree flags vary; the last four stay at their defaults so that nothing
        // else can affect the repair.
        std::array<int, 14> flags = kDefaultFlags;
        for (size_t i = 0; i < 6; ++i)
            flags[i] = stored.*Fields::dividendDegreeFlags()[i];
        for (size_t i = 0; i < 4; ++i)
            flags[6 + i] = stored.*Fields::divisorDegreeFlags()[i];
        DivideSet set;
        // The stored fields go in as bytes because the repair happens on loading.
        load(set, ownRecord(0, flags, 4, 0, 1));
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(set.*Fields::dividendDegreeFlags()[i], expected.*Fields::dividendDegreeFlags()[i])
                << "dividend degree " << i + 2;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(set.*Fields::divisorDegreeFlags()[i], expected.*Fields::divisorDegreeFlags()[i])
                << "divisor degree " << i + 1;
        // The repaired set builds: every question has a divisor below its
        // dividend among the checked degrees.
        threadSrand(6801);
        // After {2, 3} over {3, 4} is repaired to {2, 3, 4} over {3, 4}, the one workable pair is
        // 4 over 3, so these draws also show that unworkable pairs are passed over.
        for (int i = 0; i < 5; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_TRUE(set.*Fields::dividendDegreeFlags()[size_t(set.dividendDegree() - 2)]);
            EXPECT_TRUE(set.*Fields::divisorDegreeFlags()[size_t(set.divisorDegree() - 1)]);
        }
    }
}

TEST(DividePolyGeneratorTest, NumberSizePositionsGiveTheirBoundsAndAnyOtherTheMiddleOne)
{
    // Positions and bounds are paired by index. Positions 0 to 8 give 2 to 10 in steps of one, 9
    // jumps to 12 and 10 to 15; any other position gives 5, the same bound as position 3.
    const int positions[] = {-1000, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2147483647};
    const int bounds[] = {5, 5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 5, 5};
    for (size_t i = 0; i < std::size(positions); ++i)
        EXPECT_EQ(DivideSet::numberSize(positions[i]), bounds[i]) << positions[i];
}

TEST(DividePolyGeneratorTest, ALoadedNumberSizeOffTheSliderIsKeptAndDrawsWithBoundFive)
{
    // One step past either end of the slider, and the largest int.
    for (int position : {11, -1, 2147483647}) {
        SCOPED_TRACE(position);
        DivideSet set;
        // Linear divisors whose lead is drawn: its coefficients show the bound.
        std::array<int, 14> flags = {1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1};
        // Dividend degrees 2 and 3 over degree 1, with everything but the slider position in
        // range.
        const QByteArray own = ownRecord(0, flags, position, 0, 1);
        load(set, own);
        // The odd position is saved back unchanged; it is neither clamped nor replaced by the
        // position whose bound it uses.
        EXPECT_EQ(set.settingsFingerprint(), own);
        threadSrand(6802);
        int largest = 0;
        for (int i = 0; i < 200; ++i) {
            ASSERT_NE(set.generateQuestion(), nullptr);
            const MIntPolynomial d = polynomial(set.divisor());
            largest = std::max<int>(largest, int(d.largestAbsCoefficient()));
            // The dividend may reach five times the bound, here 5 * 5 = 25.
            EXPECT_LE(polynomial(set.dividend()).largestAbsCoefficient(), 25);
        }
        // Equality checks both sides: no coefficient passes 5, and 200 draws are enough to reach
        // it, so a smaller bound would fail too.
        EXPECT_EQ(largest, 5);
    }
}

TEST(DividePolyGeneratorTest, ReopeningKeepsAllSeventeenFields)
{
    DivideSet set;
    // The question type is saved with the options but is not one of the seventeen fields.
    set.setMultipleChoice(1);
    set.m_bDividendDegree2 = false;
    set.m_bDividendDegree3 = false;
    set.m_bDividendDegree4 = true;
    set.m_bDividendDegree5 = false;
    set.m_bDividendDegree6 = true;
    set.m_bDividendDegree7 = true;
    set.m_bDivisorDegree1 = false;
    set.m_bDivisorDegree2 = true;
    set.m_bDivisorDegree3 = false;
    set.m_bDivisorDegree4 = true;
    set.m_bDivisorLeadCoefIsOne = true;
    set.m_bDivisorNoMissingPowers = false;
    set.m_bDividendNoMissingPowers = true;
    set.m_bAllStandardForm = false;
    set.m_nNumberSize = 9;
    set.m_nAnswerForm = Fields::PolynomialForm;
    set.m_nProblemKind = Fields::StateIfFactor;
    const QByteArray own = set.settingsFingerprint();
    // Written out as numbers on purpose: this pins the saved values PolynomialForm = 1 and
    // StateIfFactor = 0, so renumbering the enumerators fails here even though a round trip would
    // still succeed.
    EXPECT_EQ(own, ownRecord(1, {0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0}, 9, 1, 0));
    DivideSet reopened;
    QByteArray bytes = serializedBytes(set);
    CArchive ar(&bytes, CArchive::Load);
    reopened.serialize(ar);
    EXPECT_EQ(reopened.multipleChoice(), 1);
    EXPECT_EQ(reopened.settingsFingerprint(), own);
    // Loading pushed the fields to the live options: pulling changes none.
    reopened.pullOptions();
    EXPECT_EQ(reopened.settingsFingerprint(), own);
}

TEST(DividePolyGeneratorTest, DirectionsAndDescriptionFollowTheKindAndForm)
{
    struct Case
    {
        int kind, form;
        const char* directions;
        const char* description;
    };
    // A factor check has no answer form, so its two rows expect the same texts; for divisions the
    // form changes both the directions and the description.
    const Case cases[] = {
        {0, 0, "Determine if [eval(d, x)] is a factor of [eval(f, x)].", "Dividing Polynomials - Check Factor"},
        {0, 1, "Determine if [eval(d, x)] is a factor of [eval(f, x)].", "Dividing Polynomials - Check Factor"},
        {1, 0, "Divide.  Write your answer in fraction form.", "Dividing Polynomials - Divide (Fraction Form)"},
        {1, 1, "Divide [eval(f, x)] by [eval(d, x)].  Express the result in polynomial form.",
         "Dividing Polynomials - Divide (Polynomial Form)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.form);
        OpenDivideSet set;
        set.m_nProblemKind = c.kind;
        set.m_nAnswerForm = c.form;
        // The fields are pushed to the live options before the directions are set, so that both
        // hold the same kind and form.
        set.pushOptions();
        set.setDefaultDirections();
        EXPECT_EQ(std::string(set.effectiveDirections().c_str()), c.directions);
        EXPECT_EQ(std::string(set.description().c_str()), c.description);
        // The bracketed parts of the directions are math markup; appending them to a list shows
        // that they parse.
        MMathList shown;
        shown.appendMarkup(set.effectiveDirections());
        EXPECT_FALSE(shown.hasError());
    }
}

// A set of the given options, multiple choice or not.
std::unique_ptr<DivideSet> setWith(const Fields& fields, bool multipleChoice)
{
    auto set = std::make_unique<DivideSet>();
    // Assigns only the option fields that the set inherits and leaves the rest of it alone. The
    // question type is not among them and is set separately; the push comes last so that the live
    // options get all of it.
    static_cast<Fields&>(*set) = fields;
    set->setMultipleChoice(multipleChoice ? 1 : 0);
    set->pushOptions();
    return set;
}

// Works backwards from the prompt: the divisor gives a, and dividing f by x + a by hand gives the
// quotient and remainder that were drawn.
TEST(DividePolyGeneratorTest, EasyFactorChecksStayWithinTheirRanges)
{
    // Dividend degree 2, divisor x + a with a in {-2, -1, 1, 2}, bound 2.
    Fields easy;
    setDegrees(easy, {2}, {1});
    easy.m_bDivisorLeadCoefIsOne = true;
    easy.m_bDividendNoMissingPowers = true;
    easy.m_nNumberSize = 0;
    easy.m_nProblemKind = Fields::StateIfFactor;
    std::unique_ptr<DivideSet> set = setWith(easy, true);
    threadSrand(6803);
    int factors = 0;
    constexpr int kQuestions = 300;
    for (int i = 0; i < kQuestions; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const Problem p = promptOf(*question);
        ASSERT_EQ(p.d.degree(), 1);
        EXPECT_EQ(p.d[1], 1);
        const int a = p.d[0];
        EXPECT_TRUE(a == -2 || a == -1 || a == 1 || a == 2) << a;
        ASSERT_EQ(p.f.degree(), 2);
        EXPECT_TRUE(p.f.hasNoZeroCoefficient());
        // Five times the bound of 2.
        EXPECT_LE(p.f.largestAbsCoefficient(), 10);
        // f = (b x + c)(x + a) + r.
        const int b = p.f[2];
        // Expanding gives f = b x^2 + (c + ab) x + (ac + r), so c and r follow in that order. With
        // f = 3x^2 + 5x + 1 and a = 2: b = 3, c = 5 - 6 = -1 and r = 1 + 2 = 3.
        const int c = p.f[1] - a * b;
        const int r = p.f[0] - a * c;
        // The quotient's lead is positive; b, c and r each stay within twice the bound, here 4.
        EXPECT_GE(b, 1);
        EXPECT_LE(b, 4);
        EXPECT_LE(std::abs(c), 4);
        EXPECT_LE(std::abs(r), 4);
        factors += r == 0;
        // The correct choice must agree with the remainder worked out here, not with anything the
        // set reports.
        EXPECT_EQ(text(*question->choice(question->correctIndex())), r == 0 ? "Yes" : "No");
        EXPECT_EQ(question->numChoicesAvailable(), 2);
        EXPECT_NE(text(*question->choice(0)), text(*question->choice(1)));
        // Slot 1 of the signature is 1 for a factor check and 2 for a division.
        EXPECT_EQ(question->signature()[1], 1);
    }
    // Half the checks fix the remainder at 0; a drawn one never is.
    EXPECT_GT(factors, kQuestions * 4 / 10);
    // With 300 questions the count has to lie strictly between 120 and 180.
    EXPECT_LT(factors, kQuestions * 6 / 10);
}

struct DivideCase
{
    // Used only as a trace label, to tell which row failed.
    const char* name;
    std::initializer_list<int> dividend, divisor;
    bool leadOne, divisorNoMissing, dividendNoMissing, standardForm;
    // The number size is a slider position, not the bound itself; the answer form is 0 for
    // fraction and 1 for polynomial.
    int numberSize, answerForm;
};

// Checks the identity f = q * d + r on the parsed math, so it holds for whatever way the set
// builds its problems.
TEST(DividePolyGeneratorTest, EveryDivisionAnswerIsQuotientAndRemainderOfItsPrompt)
{
    // Positions 3, 9, 10 and 0 give the bounds 5, 12, 15 and 2. The rows cover both answer forms,
    // with and without missing powers, standard order and a monic divisor.
    const DivideCase cases[] = {
        {"linear, fraction", {2, 3, 4, 5}, {1}, false, true, false, true, 3, 0},
        {"linear, polynomial", {2, 3, 4, 5}, {1}, false, true, false, true, 3, 1},
        {"hard, fraction", {6, 7}, {3, 4}, false, false, false, false, 9, 0},
        {"every degree, polynomial", {2, 3, 4, 5, 6, 7}, {1, 2, 3, 4}, false, false, false, false, 10, 1},
        {"monic, small", {3, 4}, {2}, true, false, true, true, 0, 0},
    };
    for (const DivideCase& c : cases) {
        for (bool multipleChoice : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (multipleChoice ? " mc" : " fr"));
            // The problem kind is not set below, so the rows run with the default, which is to
            // divide.
            Fields fields;
            setDegrees(fields, c.dividend, c.divisor);
            fields.m_bDivisorLeadCoefIsOne = c.leadOne;
            fields.m_bDivisorNoMissingPowers = c.divisorNoMissing;
            fields.m_bDividendNoMissingPowers = c.dividendNoMissing;
            fields.m_bAllStandardForm = c.standardForm;
            fields.m_nNumberSize = c.numberSize;
            fields.m_nAnswerForm = c.answerForm;
            std::unique_ptr<DivideSet> set = setWith(fields, multipleChoice);
            const int n = DivideSet::numberSize(c.numberSize);
            threadSrand(6804);
            for (int i = 0; i < 40; ++i) {
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr);
                // The polynomial form states f and d on a line each; the fraction form shows a
                // single quotient.
                EXPECT_EQ(question->prompt().lineCount(), c.answerForm == 1 ? 2 : 1);
                const Problem asked = promptOf(*question);
                const std::optional<Problem> answer = answerOf(*question->choice(question->correctIndex()));
                // Has to be an assertion, since the checks after it read through the optional.
                ASSERT_TRUE(answer) << text(*question->choice(question->correctIndex()));
                EXPECT_EQ(coefficients(answer->d), coefficients(asked.d));
                if (c.answerForm == 1) {
                    EXPECT_EQ(coefficients(answer->f), coefficients(asked.f));
                }
                // The prompt's divisor is used for the product, so an answer worked out for
                // another divisor could not pass.
                EXPECT_EQ(coefficients(plus(answer->q * asked.d, answer->r)), coefficients(asked.f));
                // Divisions that come out even are not asked; the answer therefore has both its
                // parts, as answerOf needs.
                EXPECT_FALSE(isZero(answer->r));
                // Without this, a quotient that stops too early with a large remainder would still
                // satisfy the identity.
                EXPECT_LT(answer->r.degree(), asked.d.degree());
                EXPECT_GT(answer->q.leadingCoefficient(), 0);
                EXPECT_GT(asked.d.leadingCoefficient(), 0);
                if (c.leadOne) {
                    EXPECT_EQ(asked.d.leadingCoefficient(), 1);
                }
                // The limits scale with the bound. At position 9, n is 12: the divisor stays
                // within 12, the dividend within 60, and the quotient and remainder within 24.
                EXPECT_LE(asked.d.largestAbsCoefficient(), n);
                EXPECT_LE(asked.f.largestAbsCoefficient(), 5 * n);
                EXPECT_LE(answer->q.largestAbsCoefficient(), 2 * n);
                EXPECT_LE(answer->r.largestAbsCoefficient(), 2 * n);
                if (c.dividendNoMissing) {
                    EXPECT_TRUE(asked.f.hasNoZeroCoefficient());
                }
                if (c.divisorNoMissing) {
                    EXPECT_TRUE(asked.d.hasNoZeroCoefficient());
                }
                EXPECT_EQ(question->signature()[1], 2);
                if (!multipleChoice)
                    continue;
                // Every wrong choice is another quotient and remainder.
                EXPECT_EQ(question->numChoicesAvailable(), 5);
                // A wrong choice may share two of quotient, remainder and divisor with the answer,
                // but not all three.
                for (int k = 0; k < question->numChoicesAvailable(); ++k) {
                    if (k == question->correctIndex())
                        continue;
                    const std::optional<Problem> wrong = answerOf(*question->choice(k));
                    ASSERT_TRUE(wrong) << text(*question->choice(k));
                    EXPECT_FALSE(coefficients(wrong->q) == coefficients(answer->q)
                                 && coefficients(wrong->r) == coefficients(answer->r)
                                 && coefficients(wrong->d) == coefficients(answer->d))
                        << text(*question->choice(k));
                }
            }
        }
    }
}

TEST(DividePolyGeneratorTest, MissingPowersFollowTheirOptions)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int> divisor;
        bool divisorNoMissing, dividendNoMissing;
        // Both limits are inclusive; {0, 0} means that not one question may lack a power.
        int dividendLacking[2]; // share of 200 in per cent, from..to
        int divisorLacking[2];
    };
    // A linear divisor keeps both its terms even with its option off, while a quadratic one may
    // drop its middle or constant term.
    const Case cases[] = {
        {"dividend free", {1}, true, false, {35, 65}, {0, 0}},
        {"dividend full", {1}, true, true, {0, 0}, {0, 0}},
        {"linear divisor never lacks", {1}, false, true, {0, 0}, {0, 0}},
        {"quadratic divisor may lack", {2}, false, true, {0, 0}, {35, 65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fields fields;
        setDegrees(fields, {3, 4}, c.divisor);
        fields.m_bDivisorNoMissingPowers = c.divisorNoMissing;
        fields.m_bDividendNoMissingPowers = c.dividendNoMissing;
        std::unique_ptr<DivideSet> set = setWith(fields, false);
        threadSrand(6805);
        int dividendLacking = 0;
        int divisorLacking = 0;
        constexpr int kQuestions = 200;
        for (int i = 0; i < kQuestions; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const Problem p = promptOf(*question);
            // Adds 1 when a power is missing.
            dividendLacking += !p.f.hasNoZeroCoefficient();
            divisorLacking += !p.d.hasNoZeroCoefficient();
        }
        // Both sides are multiplied out to stay in whole numbers: 35 per cent of 200 means at
        // least 7000 / 100 = 70 questions, and 65 per cent at most 130.
        EXPECT_GE(dividendLacking * 100, c.dividendLacking[0] * kQuestions);
        EXPECT_LE(dividendLacking * 100, c.dividendLacking[1] * kQuestions);
        EXPECT_GE(divisorLacking * 100, c.divisorLacking[0] * kQuestions);
        EXPECT_LE(divisorLacking * 100, c.divisorLacking[1] * kQuestions);
    }
}

TEST(DividePolyGeneratorTest, TheSignatureIgnoresTheOrderOfTheTerms)
{
    Fields fields;
    // With standard form off, the terms may be written in another order.
    fields.m_bAllStandardForm = false;
    std::unique_ptr<DivideSet> set = setWith(fields, false);
    threadSrand(6806);
    // Terms are shuffled by the shared engine.
    seedSharedRandomEnginesForTesting(6806, 6806);
    int shuffled = 0;
    for (int i = 0; i < 100; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const Problem p = promptOf(*question);
        // Rebuilt from the parsed polynomial, so the terms are in standard order however the
        // prompt wrote them.
        const MExpression standardDividend(p.f, 'x', 0);
        const MExpression standardDivisor(p.d, 'x', 0);
        shuffled += typed(p.promptDividend) != typed(standardDividend);
        EXPECT_EQ(question->signature()[0], DivideSet::kTypeCode);
        // The hashes are those of the standard order, so two questions that differ only in the
        // order of their terms get equal signatures.
        EXPECT_EQ(question->signature()[2], int(standardDividend.hashValue()));
        EXPECT_EQ(question->signature()[3], int(standardDivisor.hashValue()));
        // The slots after the two hashes stay zero.
        for (size_t k = 4; k < 7; ++k)
            EXPECT_EQ(question->signature()[k], 0);
    }
    // About a third of the problems are written out of order.
    EXPECT_GT(shuffled, 15);
}

TEST(DividePolyGeneratorTest, TheAnswerSpaceIsCompactForMultipleChoiceAndTheAnswerHeightOtherwise)
{
    for (int form : {0, 1}) {
        for (int kind : {0, 1}) {
            for (bool multipleChoice : {false, true}) {
                SCOPED_TRACE(testing::Message() << form << kind << multipleChoice);
                Fields fields;
                fields.m_nAnswerForm = form;
                fields.m_nProblemKind = kind;
                std::unique_ptr<DivideSet> set = setWith(fields, multipleChoice);
                threadSrand(6807);
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr);
                if (multipleChoice) {
                    // Choices are short to mark, so the space is a constant and does not depend on
                    // the answer.
                    EXPECT_EQ(question->spaceAfter(), DivideSet::kCompactAnswerSpace);
                    continue;
                }
                // A copy of the correct choice, which is then measured to get the height the
                // question should have reserved.
                MMathList answer = *question->choice(question->correctIndex());
                MExtent extent;
                answer.measure(extent);
                EXPECT_EQ(question->spaceAfter(), extent.height() + DivideSet::kFreeResponseMargin);
            }
        }
    }
}

TEST(DividePolyGeneratorTest, TheSyntheticDivisionVariantDividesByMonicDivisors)
{
    // Looked up by name and given no options, so the monic divisors must come from the variant's
    // own defaults.
    const CRuntimeClass* record = findRuntimeClass(CString("MSyntheticDivisionZPCGenerator"));
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<DivideSet*>(object.get());
    ASSERT_NE(set, nullptr);
    threadSrand(6808);
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(promptOf(*question).d.leadingCoefficient(), 1);
    }
}

// Dividends that never suit: every divisor is given up on.
class NeverSuitingSet : public MDividePolyZPCGenerator
{
public:
    // Counts the attempts, so the test can check where the build stops.
    int dividendCalls = 0;

protected:
    // Returning false means no dividend suits the current divisor, which sends the build on to
    // another one.
    bool makeDividend() override
    {
        ++dividendCalls;
        return false;
    }
};

TEST(DividePolyGeneratorTest, BuildsThatCannotEndGiveUpAndFailTheQuestion)
{
    // Degrees set on the live options past the rule: no divisor below a
    // dividend.
    DivideSet unworkable;
    // Degree 2 over 2 or 3 has no workable pair. A load would repair this, but setting the fields
    // and pushing them does not, so the build itself must cope.
    setDegrees(unworkable, {2}, {2, 3});
    unworkable.pushOptions();
    threadSrand(6809);
    // The result is a null question rather than an endless loop, so callers have to check for
    // null.
    EXPECT_EQ(unworkable.generateQuestion(), nullptr);

    NeverSuitingSet neverSuiting;
    EXPECT_EQ(neverSuiting.generateQuestion(), nullptr);
    // One dividend call for each divisor tried: kMaxDivisors of them in a build, and
    // kMaxBuildTries builds before the question is given up.
    EXPECT_EQ(neverSuiting.dividendCalls, DivideSet::kMaxDivisors * MRestartGenerator::kMaxBuildTries);
}

} // namespace dividepolytest
