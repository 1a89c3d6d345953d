// The power-rule type: its stored record and the records it refuses, the
// terms it draws, its texts and spacing, and the wrong choices the
// distractor codes give.

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace powerrulequestionstest {

using Generator = MDifferentiationPowerRuleZPCGenerator;
using Values = MDifferentiationPowerRuleZPCOptionValues;

QByteArray savedRecord(Generator& set)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    set.serialize(ar);
    ar.close();
    return bytes;
}

void loadRecord(Generator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// The options part of a record in the stored layout.
QByteArray optionsPart(int schema, const Values& v)
{
    QByteArray own;
    CArchive ar(&own, CArchive::Store);
    ar.writeInt(schema);
    ar.writeInt(v.m_nQuestionType);
    ar.writeString(v.m_strCoefficientMax);
    ar.writeString(v.m_strExponentMax);
    // The fifteen ints after the texts, listed here apart from the type's
    // own table so that a table in the wrong order shows.
    for (const int value : {v.m_nComplexity, v.m_nNotationFormat, v.m_nAnswerForm, v.m_bGivenVariable,
                            v.m_bIntegerExponents, v.m_bNegativeExponents, v.m_bRadicals, v.m_bRationalExponents,
                            v.m_bReciprocalPowers, v.m_bConstantTerm, v.m_bLetterExponents, v.m_bIntegerCoefficients,
                            v.m_bRationalCoefficients, v.m_bRadicalCoefficients, v.m_bLetterCoefficients})
        ar.writeInt(value);
    ar.close();
    return own;
}

// The base record of a fresh set followed by an options part written by
// hand: the fresh set's own part (the defaults) is its tail.
QByteArray recordWith(int schema, const Values& v)
{
    Generator fresh;
    const QByteArray bytes = savedRecord(fresh);
    const QByteArray own = optionsPart(Generator::kOptionsSchema, Values());
    EXPECT_TRUE(bytes.endsWith(own));
    return bytes.left(bytes.size() - own.size()) + optionsPart(schema, v);
}

double degreeInX(const MExpression& term)
{
    double key = 0.0;
    term.orderKey(key, 0, 'x');
    return key;
}

// The value of an expression in x alone at x.
double valueAt(const MExpression& e, double x)
{
    double v = 0.0;
    EXPECT_TRUE(e.evaluate(&v, 'x', x));
    return v;
}

std::string typedOf(MExpression e)
{
    CString text;
    e.typedText(text);
    return text.toQString().toStdString();
}

std::string typedOf(const MMathList& list)
{
    return list.typedText().toQString().toStdString();
}

class DifferentiationPowerRuleQuestionsTest : public ::testing::Test
{
protected:
    void SetUp() override { threadSrand(20261220); }

    void use(const Values& v) { ASSERT_TRUE(set.setOptionValues(v)) << "options refused"; set.pushOptions(); }

    Generator::Problem draw()
    {
        Generator::Problem problem;
        problem.variable = MExpression("x");
        EXPECT_TRUE(set.drawFunction(problem));
        return problem;
    }

    Generator set;
};

TEST_F(DifferentiationPowerRuleQuestionsTest, ARecordKeepsEveryFieldThroughSavingAndLoading)
{
    Values v;
    v.m_nQuestionType = 1;
    v.m_strCoefficientMax = CString("12");
    v.m_strExponentMax = CString("4");
    v.m_nComplexity = Values::AnyTerms;
    v.m_nNotationFormat = Values::EitherNotation;
    v.m_nAnswerForm = Values::BothAnswers;
    v.m_bGivenVariable = 1;
    v.m_bNegativeExponents = 1;
    v.m_bReciprocalPowers = 1;
    v.m_bLetterExponents = 1;
    v.m_bRadicalCoefficients = 1;
    Generator other;
    loadRecord(other, recordWith(1, v));
    EXPECT_TRUE(other.savedOptions() == v);
    EXPECT_TRUE(other.liveOptions() == v);
    Generator again;
    loadRecord(again, savedRecord(other));
    EXPECT_TRUE(again.savedOptions() == v);
}

// A damaged or foreign record is refused whole, and the set keeps the
// options it had. Before, a huge bound overflowed the ranges of the draws,
// and a bound of 0 or 1, or more terms than the slots hold, made a draw
// repeat without end.
TEST_F(DifferentiationPowerRuleQuestionsTest, RecordsOutOfRangeAreRefused)
{
    struct Case
    {
        const char* name;
        void (*change)(Values&);
    };
    const Case cases[] = {
        {"huge coefficient bound", [](Values& v) { v.m_strCoefficientMax = CString("2147483647"); }},
        {"coefficient bound 1", [](Values& v) { v.m_strCoefficientMax = CString("1"); }},
        {"coefficient bound 0", [](Values& v) { v.m_strCoefficientMax = CString("0"); }},
        {"coefficient bound 100", [](Values& v) { v.m_strCoefficientMax = CString("100"); }},
        {"exponent bound 0", [](Values& v) { v.m_strExponentMax = CString("0"); }},
        {"exponent bound without digits", [](Values& v) { v.m_strExponentMax = CString(""); }},
        {"exponent bound with letters", [](Values& v) { v.m_strExponentMax = CString("9x"); }},
        {"negative exponent bound", [](Values& v) { v.m_strExponentMax = CString("-3"); }},
        {"question type 2", [](Values& v) { v.m_nQuestionType = 2; }},
        {"complexity 4", [](Values& v) { v.m_nComplexity = 4; }},
        {"complexity -1", [](Values& v) { v.m_nComplexity = -1; }},
        {"notation 3", [](Values& v) { v.m_nNotationFormat = 3; }},
        {"answer form 3", [](Values& v) { v.m_nAnswerForm = 3; }},
        {"given variable 2", [](Values& v) { v.m_bGivenVariable = 2; }},
        {"radicals -1", [](Values& v) { v.m_bRadicals = -1; }},
        {"letter coefficients 7", [](Values& v) { v.m_bLetterCoefficients = 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Values bad;
        c.change(bad);
        Generator target;
        const Values before = target.savedOptions();
        EXPECT_THROW(loadRecord(target, recordWith(1, bad)), MArchiveValueOutOfRange);
        EXPECT_TRUE(target.savedOptions() == before);
    }
    // The edges of the bounds load.
    for (const auto& [coefficient, exponent] : {std::pair{"2", "1"}, std::pair{"99", "99"}}) {
        Values edge;
        edge.m_strCoefficientMax = CString(coefficient);
        edge.m_strExponentMax = CString(exponent);
        edge.m_bRadicals = 1;
        edge.m_bRadicalCoefficients = 1;
        Generator target;
        EXPECT_NO_THROW(loadRecord(target, recordWith(1, edge))) << coefficient << " " << exponent;
    }
}

TEST_F(DifferentiationPowerRuleQuestionsTest, ANewerSchemaIsRefused)
{
    Generator target;
    EXPECT_THROW(loadRecord(target, recordWith(2, Values())), MLoadingFutureVersionException);
}

// At the lowest bounds every kind of term and coefficient still draws
// (the radical draws need 1 and 2), and the draws stay within the bounds.
TEST_F(DifferentiationPowerRuleQuestionsTest, EveryKindDrawsAtTheLowestBounds)
{
    for (int kind = 0; kind < 7; ++kind) {
        for (int coefficient = 0; coefficient < 4; ++coefficient) {
            SCOPED_TRACE(testing::Message() << "term kind " << kind + 1 << ", coefficient kind " << coefficient);
            Values v;
            v.m_strCoefficientMax = CString("2");
            v.m_strExponentMax = CString("1");
            int* kinds[] = {&v.m_bIntegerExponents, &v.m_bNegativeExponents, &v.m_bReciprocalPowers,
                            &v.m_bRationalExponents, &v.m_bRadicals, &v.m_bConstantTerm, &v.m_bLetterExponents};
            int* coefficients[] = {&v.m_bIntegerCoefficients, &v.m_bRationalCoefficients,
                                   &v.m_bRadicalCoefficients, &v.m_bLetterCoefficients};
            for (int* k : kinds)
                *k = 0;
            for (int* k : coefficients)
                *k = 0;
            *kinds[kind] = 1;
            *coefficients[coefficient] = 1;
            use(v);
            for (int i = 0; i < 5; ++i)
                EXPECT_NE(set.generateQuestion(), nullptr);
        }
    }
}

// Two accepted terms never share a degree, and the function lists them
// from the highest degree down.
TEST_F(DifferentiationPowerRuleQuestionsTest, TermsHaveDifferentDegreesInFallingOrder)
{
    Values v;
    v.m_nComplexity = Values::ThreeTerms;
    v.m_bRationalExponents = 1;
    v.m_bNegativeExponents = 1;
    v.m_bRationalCoefficients = 1;
    use(v);
    int threeTerms = 0;
    for (int i = 0; i < 200; ++i) {
        const Generator::Problem p = draw();
        ASSERT_GE(p.termCount, 1);
        threeTerms += p.termCount == 3;
        for (int a = 0; a + 1 < p.termCount; ++a)
            EXPECT_GT(degreeInX(p.terms[a]), degreeInX(p.terms[a + 1]) + 1e-9) << typedOf(p.function);
    }
    EXPECT_GT(threeTerms, 190);
}

// With three terms asked and only constants allowed, a second constant
// always clashes: after the bounded candidates the function is the one
// constant, and the answer is 0.
TEST_F(DifferentiationPowerRuleQuestionsTest, ClashingDegreesEndWithTheTermsAccepted)
{
    Values v;
    v.m_nComplexity = Values::ThreeTerms;
    v.m_bIntegerExponents = 0;
    v.m_bConstantTerm = 1;
    use(v);
    for (int i = 0; i < 20; ++i) {
        const Generator::Problem p = draw();
        EXPECT_EQ(p.termCount, 1);
        EXPECT_TRUE(p.derivative.equalsInteger(0)) << typedOf(p.derivative);
    }
}

// With the defaults, half the functions are c·xⁿ (n in 1..9), half a
// constant; three coefficients in four are positive and none is 0. The
// derivative agrees with n·c·xⁿ⁻¹ at a point.
TEST_F(DifferentiationPowerRuleQuestionsTest, DefaultsDrawPowersAndConstants)
{
    use(Values());
    int constants = 0;
    int positive = 0;
    const int draws = 800;
    for (int i = 0; i < draws; ++i) {
        const Generator::Problem p = draw();
        ASSERT_EQ(p.termCount, 1);
        const double n = degreeInX(p.function);
        const double c = valueAt(p.function, 1.0);
        EXPECT_NE(c, 0.0);
        positive += c > 0;
        if (n == 0.0) {
            ++constants;
            EXPECT_TRUE(p.derivative.equalsInteger(0));
            continue;
        }
        EXPECT_TRUE(n >= 1 && n <= 9 && n == std::floor(n)) << n;
        EXPECT_NEAR(valueAt(p.derivative, 1.7), n * c * std::pow(1.7, n - 1), 1e-6 * std::abs(n * c * 1e6));
    }
    EXPECT_NEAR(constants, draws / 2, draws / 10);
    EXPECT_NEAR(positive, draws * 3 / 4, draws / 10);
}

// Rational exponents only: every exponent is p/q in lowest terms, q in
// 2..9, p in 1..9, never a whole number.
TEST_F(DifferentiationPowerRuleQuestionsTest, RationalExponentsAreProperFractions)
{
    Values v;
    v.m_bIntegerExponents = 0;
    v.m_bConstantTerm = 0;
    v.m_bRationalExponents = 1;
    use(v);
    for (int i = 0; i < 300; ++i) {
        const Generator::Problem p = draw();
        const double r = degreeInX(p.function);
        bool found = false;
        for (int q = 2; q <= 9 && !found; ++q) {
            for (int num = 1; num <= 9 && !found; ++num)
                found = std::gcd(num, q) == 1 && std::abs(r - double(num) / q) < 1e-9;
        }
        EXPECT_TRUE(found) << typedOf(p.function);
    }
}

// The worked case c·x²: code 302 gives 2c·x, the true derivative, and
// code 304 gives c·x again after 303; both tries are refused, so the four
// wrong choices take at least six codes, and none equals the answer.
TEST_F(DifferentiationPowerRuleQuestionsTest, RefusedCodesPassToTheNextCode)
{
    struct Case
    {
        const char* function;
        int fewestCodes;
        std::vector<const char*> kept; // right sides the codes 301..304 leave
    };
    const std::vector<Case> cases = {
        {"3xx", 6, {"6xx", "3x"}},                 // 302 = 6x and 304 = 3x refused
        {"5x", 5, {"5x", "0"}},                    // 302 = 5x repeats 301; 303 = 5, the answer
        {"4xxx", 4, {"12xxx", "12x", "4xx", "8xx"}}, // 301..304 all differ
    };
    Values v;
    v.m_nQuestionType = 1;
    use(v);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        Generator::Problem p;
        p.variable = MExpression("x");
        p.terms[0] = MExpression(c.function);
        p.termCount = 1;
        p.function = p.terms[0];
        p.derivative = p.function;
        p.derivative.differentiate('x', 0);
        p.derivative.simplify(MExpression::CommandArrangeProducts);
        std::unique_ptr<MExpQuestion> q = set.questionFor(p);
        ASSERT_NE(q, nullptr);
        EXPECT_GE(set.lastCodesTried(), c.fewestCodes);
        std::set<std::string> seen;
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(q->choice(i), nullptr);
            EXPECT_TRUE(seen.insert(typedOf(*q->choice(i))).second);
        }
        for (const char* right : c.kept) {
            const std::string line = std::string("[leibniz(1, y, x) = ") + right + "]";
            EXPECT_EQ(seen.count(line), 1u) << line;
        }
    }
}

TEST_F(DifferentiationPowerRuleQuestionsTest, SpacingFollowsTheFormatAndTheAnswerForm)
{
    struct Case
    {
        int questionType;
        int answerForm;
        int spacing;
    };
    const Case cases[] = {{0, 0, 1500}, {0, 1, 1500}, {0, 2, 2500}, {1, 0, 400}, {1, 2, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.questionType << "/" << c.answerForm);
        Values v;
        v.m_nQuestionType = c.questionType;
        v.m_nAnswerForm = c.answerForm;
        use(v);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->spaceAfter(), c.spacing);
    }
}

TEST_F(DifferentiationPowerRuleQuestionsTest, DirectionsAndLeadInFollowTheWording)
{
    struct Case
    {
        int givenVariable;
        int letters;
        const char* directions;
        const char* leadIn;
    };
    const Case cases[] = {
        {0, 0, "Differentiate each function with respect to [x].", "Differentiate each function with respect to [x]: "},
        {1, 0, "Differentiate each function with respect to the given variable.",
         "Differentiate each function with respect to the given variable: "},
        {0, 1, "Differentiate each function with respect to [x].  Problems may contain constants a, b, and c.",
         "Differentiate each function with respect to [x].  Problems may contain constants a, b, and c: "},
        {0, 2, "Differentiate each function with respect to [x].  Problems may contain constants a, b, and c.",
         "Differentiate each function with respect to [x].  Problems may contain constants a, b, and c: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        Values v;
        v.m_bGivenVariable = c.givenVariable;
        v.m_bLetterCoefficients = c.letters == 1;
        v.m_bLetterExponents = c.letters == 2;
        use(v);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set.directions().toQString().toStdString(), c.directions);
        EXPECT_EQ(q->numberSuffix().toQString().toStdString(), c.leadIn);
        EXPECT_EQ(set.description().toQString().toStdString(), "Power Rule for Differentiation");
    }
}

// With either notation the notation is drawn per question, and the answer
// always names the derivative as the prompt names the function.
TEST_F(DifferentiationPowerRuleQuestionsTest, TheAnswerUsesThePromptsNotation)
{
    Values v;
    v.m_nNotationFormat = Values::EitherNotation;
    use(v);
    int lagrange = 0;
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        const std::string prompt = typedOf(q->prompt());
        const std::string answer = typedOf(*q->choice(q->correctIndex()));
        const bool f = prompt.find("eval(f") != std::string::npos;
        lagrange += f;
        EXPECT_EQ(answer.find("lagrange(1, f, x)") != std::string::npos, f) << prompt << " / " << answer;
        EXPECT_EQ(answer.find("leibniz(1, y, x)") != std::string::npos, !f) << prompt << " / " << answer;
    }
    EXPECT_GT(lagrange, 10);
    EXPECT_LT(lagrange, 50);
}

} // namespace powerrulequestionstest
