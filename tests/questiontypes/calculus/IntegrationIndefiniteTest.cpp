// The indefinite-integral type: its record and the values it refuses, the
// worked wrong choices of the distractor codes, the terms and their order,
// the rewriting windows, a document holding one set of each calculus type,
// and its panel's rules and presets.

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/calculus/MDifferentiationDefinitionZPCGenerator.h"
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCGenerator.h"
#include "questiontypes/calculus/MIntegrationIndefiniteZPCGenerator.h"
#include "questiontypes/calculus/MIntegrationIndefiniteZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QRegularExpression>

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace integraltypetest {

using Generator = MIntegrationIndefiniteZPCGenerator;
using Values = MIntegrationIndefiniteZPCOptionValues;

// Writes the type's own record field by field with the archive's primitives, so a test can also
// build records that setOptionValues would not accept. The eight ints the tests pass stand for the
// complexity, the reserved field, the integer, negative, small rational, rational and negative
// simplified flags, and the rewriting choice, in that order. Nothing is checked here.
QByteArray ownPart(int32_t schema, int multipleChoice, const char* bound, std::initializer_list<int> ints)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        ar.writeString(CString(bound));
        for (int value : ints)
            ar.writeInt(value);
    });
}

// Serializes the set as it stands, cuts its own record off the end and puts the given bytes there
// before loading the result back into the same set. This depends on the fingerprint being the last
// bytes of a serialized set. The cut uses the size of the current fingerprint, so the new record
// may be longer or shorter, as with a bound of another length. Exceptions from the load reach the
// caller.
void loadOwnPart(Generator& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    bytes = bytes.left(bytes.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// Options with the given kinds of term; every other field its default.
Values withKinds(int integer, int negative, int small, int rational, int negativeSimplified, int complexity,
                 int rewrite = Values::RewriteNever, const char* bound = "5")
{
    Values values;
    values.m_bIntegerExponents = integer;
    values.m_bNegativeExponents = negative;
    values.m_bSmallRationalExponents = small;
    values.m_bRationalExponents = rational;
    values.m_bNegativeExponentsSimplified = negativeSimplified;
    values.m_nComplexity = complexity;
    values.m_nRewriteIntegrand = rewrite;
    values.m_strMaxValue = CString(bound);
    return values;
}

// Reads the key that orderKey writes into its first argument, which the tests below take as the
// term's degree in x, so x^3 counts as 3.
double degreeOf(const MExpression& term)
{
    double key = 0;
    term.orderKey(key, 0, '0');
    return key;
}

// Splits an expression into its terms in stored order, which the falling-order test depends on. A
// single term is not a sum node, so it comes back as a list of one. The terms are copies, so the
// list does not depend on the sum staying alive.
std::vector<MExpression> termsOf(const MExpression& sum)
{
    std::vector<MExpression> terms;
    if (sum.kind() != ExpressionSum) {
        terms.push_back(sum);
        return terms;
    }
    for (int i = 0; i < sum.childCount(); ++i)
        terms.push_back(*sum.child(i));
    return terms;
}

// Value of the expression at x, or NaN when it cannot be evaluated. NaN fails every EXPECT_NEAR,
// so a failed evaluation shows up as a test failure instead of passing as a number.
double valueAt(const MExpression& e, double x)
{
    double result = NAN;
    if (!e.evaluate(&result, 'x', x))
        return NAN;
    return result;
}

TEST(IntegrationIndefiniteRecordTest, TheRecordIsTheSchemaTheFormatTheBoundTextThenEightInts)
{
    Generator set;
    const Values values = withKinds(1, 1, 0, 1, 0, Values::AnyTerms, Values::RewriteSometimes, "7");
    ASSERT_TRUE(set.setOptionValues(values));
    // The eight ints read: complexity 3 (AnyTerms), reserved 0, integer 1, negative 1, small
    // rational 0, rational 1, negative simplified 0, rewriting 1 (RewriteSometimes). A field that
    // moves in the record breaks this comparison even if writing and reading still agree with each
    // other.
    EXPECT_EQ(set.settingsFingerprint(), ownPart(1, 0, "7", {3, 0, 1, 1, 0, 1, 0, 1}));
    Generator reopened;
    loadOwnPart(reopened, set.settingsFingerprint());
    // A load has to fill both the saved options and the object that options() returns; no
    // pushOptions call comes between.
    EXPECT_TRUE(reopened.savedOptions() == values);
    EXPECT_TRUE(static_cast<const Values&>(*reopened.options()) == values);
    EXPECT_EQ(Generator().savedOptions().m_strMaxValue, CString("5"));
}

// A bound outside 4 .. 99 could leave a draw without values (three terms
// of one kind with fewer exponents, no coefficient) or overflow the range
// arithmetic; a complexity or flag out of range would pick what no control
// offers. Such a record is refused, leaving the set's options.
TEST(IntegrationIndefiniteRecordTest, AValueOutOfRangeOrANewerSchemaIsRefusedLeavingTheOptions)
{
    struct Case
    {
        const char* what;
        int32_t schema;
        int multipleChoice;
        const char* bound;
        std::initializer_list<int> ints;
        bool accepted;
    };
    // Both ends of the bound's range are taken, 4 and 99, and their neighbours 3 and 100 are
    // refused. The "bound 4" row also carries 9 in the reserved field and is accepted, so that
    // field has no range of its own. Text such as "5x" or an empty bound is refused as a whole,
    // not read up to the first bad character.
    const Case cases[] = {
        {"schema 0", 0, 0, "5", {0, 0, 1, 0, 0, 0, 0, 0}, true},
        {"bound 4", 1, 1, "4", {2, 9, 0, 1, 1, 0, 1, 2}, true},
        {"bound 99", 1, 0, "99", {2, 0, 1, 0, 0, 1, 0, 0}, true},
        {"bound 3", 1, 0, "3", {0, 0, 1, 0, 0, 0, 0, 0}, false},
        {"bound 1", 1, 0, "1", {0, 0, 1, 0, 0, 0, 0, 0}, false},
        {"bound 0", 1, 0, "0", {0, 0, 1, 0, 0, 0, 0, 0}, false},
        {"bound 100", 1, 0, "100", {0, 0, 1, 0, 0, 0, 0, 0}, false},
        {"bound 2147483647", 1, 0, "2147483647", {0, 0, 1, 0, 0, 0, 0, 0}, false},
        {"bound -5", 1, 0, "-5", {0, 0, 1, 0, 0, 0, 0, 0}, false},
        {"bound 5x", 1, 0, "5x", {0, 0, 1, 0, 0, 0, 0, 0}, false},
        {"bound empty", 1, 0, "", {0, 0, 1, 0, 0, 0, 0, 0}, false},
        {"complexity 4", 1, 0, "5", {4, 0, 1, 0, 0, 0, 0, 0}, false},
        {"complexity -1", 1, 0, "5", {-1, 0, 1, 0, 0, 0, 0, 0}, false},
        {"integer 2", 1, 0, "5", {0, 0, 2, 0, 0, 0, 0, 0}, false},
        {"negative simplified -1", 1, 0, "5", {0, 0, 1, 0, 0, 0, -1, 0}, false},
        {"rewriting 3", 1, 0, "5", {0, 0, 1, 0, 0, 0, 0, 3}, false},
        {"multiple choice 2", 1, 2, "5", {0, 0, 1, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Generator set;
        const QByteArray before = set.settingsFingerprint();
        const QByteArray own = ownPart(c.schema, c.multipleChoice, c.bound, c.ints);
        if (c.accepted) {
            // Only the bytes after the schema int are compared, because a record loaded with
            // schema 0 is not written back with that number.
            loadOwnPart(set, own);
            // Schema 0 reads as 1.
            EXPECT_EQ(set.settingsFingerprint().mid(4), own.mid(4));
        } else {
            // The unchanged fingerprint shows that a refusal is all or nothing: a loader that
            // stored fields while still checking later ones would leave the set half changed here.
            EXPECT_THROW(loadOwnPart(set, own), MArchiveValueOutOfRange);
            EXPECT_EQ(set.settingsFingerprint(), before);
        }
    }
    // A schema above the current one raises a different exception from a bad value, even though
    // every other field of this record is in range.
    Generator set;
    EXPECT_THROW(loadOwnPart(set, ownPart(2, 0, "5", {0, 0, 1, 0, 0, 0, 0, 0})), MLoadingFutureVersionException);
}

// The worked wrong choices of the distractor codes: for c·x (exponent 1)
// codes 301 and 302 give the answer again and are refused, 303 gives the
// constant c and 304 gives 0, shown as C alone; for x³ the four codes give
// 3x³, 3x, x² and 2x².
TEST(IntegrationIndefiniteQuestionsTest, TheDistractorCodesGiveTheWorkedWrongAntiderivatives)
{
    struct Case
    {
        const char* antiderivative;
        int code;
        const char* wrong;
    };
    // For a term c·x^n the rows fit c·n·x^n for code 301, c·n·x for 302, c·x^(n-1) for 303 and
    // c·(n-1)·x^(n-1) for 304. With c = -2 and n = 2, 301 gives -4x^2, while 303 and 304 both give
    // -2x, so two codes can produce the same wrong choice and the later one adds nothing new.
    const Case cases[] = {
        {"3x", 301, "3x"},   {"3x", 302, "3x"},          {"3x", 303, "3"},           {"3x", 304, "0"},
        {"x^3", 301, "3x^3"}, {"x^3", 302, "3x"},        {"x^3", 303, "x^2"},        {"x^3", 304, "2x^2"},
        {"-2x^2", 301, "-4x^2"}, {"-2x^2", 303, "-2x"}, {"-2x^2", 304, "-2x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.antiderivative << " code " << c.code);
        // Only the variable and the antiderivative are filled in, so the wrong choice has to be
        // worked out from these and the code, without the integrand.
        Generator::Problem problem;
        problem.variable = MExpression("x");
        problem.antiderivative = MExpression(c.antiderivative);
        problem.antiderivative.simplify(MExpression::CommandPositiveExponentsSplit);
        MExpression expected(c.wrong);
        // The expected expression goes through the same simplification as the problem's
        // antiderivative, because the comparison is by hash and two spellings of one value need a
        // common form first.
        expected.simplify(MExpression::CommandPositiveExponentsSplit);
        EXPECT_EQ(Generator::wrongAntiderivative(problem, c.code).hashValue(), expected.hashValue());
    }
    // 0 shows as "C" alone, anything else as "F + C".
    EXPECT_EQ(Generator::withConstant(MExpression(0)).typedText(), CString("[C]"));
    EXPECT_EQ(Generator::withConstant(MExpression(3)).typedText(), CString("[3] + [C]"));
}

// Questions of exponent one turn up by chance, so the test draws up to 200 with a fixed seed,
// passes over the others and stops after three.
TEST(IntegrationIndefiniteQuestionsTest, AOneTermQuestionOfExponentOneTakesTheWorkedChoices)
{
    Generator set;
    Values values = withKinds(1, 0, 0, 0, 0, Values::OneTerm);
    values.m_nQuestionType = 1;
    ASSERT_TRUE(set.setOptionValues(values));
    set.pushOptions();
    int found = 0;
    threadSrand(1);
    // A constant integrand writes its variable beside it: "integral(3, x)".
    const QRegularExpression constantIntegrand(QStringLiteral("\\[integral\\((-?\\d+), x\\)\\]"));
    for (int i = 0; i < 200 && found < 3; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        const QRegularExpressionMatch match = constantIntegrand.match(question->prompt().typedText().toQString());
        if (!match.hasMatch())
            continue;
        ++found;
        // A set is enough here, as the checks ask only whether a given text is among the five
        // choices, not where it stands.
        std::set<std::string> choices;
        for (int c = 0; c < 5; ++c)
            choices.insert(question->choice(c)->typedText().toQString().toStdString());
        // c·x + C, c + C (code 303) and C alone (code 304); 301 and 302
        // gave the answer again and were refused.
        const std::string c = match.captured(1).toStdString();
        const std::string answer = question->choice(question->correctIndex())->typedText().toQString().toStdString();
        // A coefficient of 1 or -1 is not written out: 3 gives "[3x] + [C]", 1 gives "[x] + [C]"
        // and -1 gives "[-x] + [C]". The constant choice below does show the number, as "[1] +
        // [C]".
        EXPECT_EQ(answer, "[" + (c == "1" ? std::string() : c == "-1" ? std::string("-") : c) + "x] + [C]");
        EXPECT_TRUE(choices.count("[C]")) << c;
        EXPECT_TRUE(choices.count("[" + c + "] + [C]")) << c;
        // Five choices need four accepted wrong ones, so four codes would do if none were refused;
        // the refusals of 301 and 302 push the count above that.
        EXPECT_GT(set.lastEffort().codesTried, 4);
    }
    // Without this check the test would pass even if no prompt matched the pattern and none of the
    // checks in the loop had run.
    EXPECT_EQ(found, 3);
}

// Every answer differentiates back to its integrand, whatever the kinds.
TEST(IntegrationIndefiniteQuestionsTest, TheAnswerDifferentiatesBackToTheIntegrand)
{
    // The cases run from plain integer powers to all five kinds together, with and without
    // rewriting, and one uses a bound other than the default.
    const Values cases[] = {
        withKinds(1, 0, 0, 0, 0, Values::ThreeTerms),
        withKinds(0, 0, 0, 1, 0, Values::TwoTerms),
        withKinds(1, 1, 1, 1, 1, Values::ThreeTerms, Values::RewriteAlways),
        withKinds(0, 0, 1, 0, 1, Values::TwoTerms, Values::RewriteAlways, "7"),
    };
    for (const Values& values : cases) {
        Generator set;
        ASSERT_TRUE(set.setOptionValues(values));
        set.pushOptions();
        threadSrand(4);
        for (int i = 0; i < 20; ++i) {
            Generator::Problem problem;
            ASSERT_TRUE(set.drawProblem(problem));
            // differentiate changes the expression in place, so it works on a copy and the problem
            // stays as drawn.
            MExpression derivative = problem.antiderivative;
            derivative.differentiate('x', 0);
            // The two sides are compared by value, since a rewritten integrand need not have the
            // same form as the derivative. The points are all positive, where fractional and
            // negative powers both have real values.
            for (double x : {0.7, 1.9, 3.1}) {
                const double expected = valueAt(derivative, x);
                // The tolerance grows with the value: at 200 it is about 2e-7, and near zero it
                // stays at 1e-9 instead of shrinking to nothing.
                EXPECT_NEAR(valueAt(problem.integrand, x), expected, 1e-9 * (1 + std::fabs(expected)));
            }
        }
    }
}

TEST(IntegrationIndefiniteQuestionsTest, TermsHavePairwiseDifferentDegreesInFallingOrder)
{
    const Values cases[] = {
        withKinds(1, 0, 0, 0, 0, Values::ThreeTerms),
        withKinds(1, 0, 0, 1, 0, Values::ThreeTerms),
        // The smallest bound: negative exponents draw from 1 .. 3 only.
        withKinds(0, 1, 0, 0, 0, Values::ThreeTerms, Values::RewriteNever, "4"),
        withKinds(0, 0, 1, 0, 0, Values::ThreeTerms, Values::RewriteNever, "4"),
    };
    for (const Values& values : cases) {
        Generator set;
        ASSERT_TRUE(set.setOptionValues(values));
        set.pushOptions();
        threadSrand(8);
        for (int i = 0; i < 25; ++i) {
            Generator::Problem problem;
            ASSERT_TRUE(set.drawProblem(problem));
            // Both expressions are checked, because the order has to hold in the prompt's
            // integrand as well as in the answer.
            for (const MExpression* sum : {&problem.antiderivative, &problem.integrand}) {
                const std::vector<MExpression> terms = termsOf(*sum);
                // This has to stop the test on a wrong count, as the next lines index three terms.
                // It would also catch two terms of equal degree that had been merged into one.
                ASSERT_EQ(terms.size(), 3u);
                // Strictly greater twice over gives both properties at once: the degrees fall, and
                // no two of the three are equal.
                EXPECT_GT(degreeOf(terms[0]), degreeOf(terms[1]));
                EXPECT_GT(degreeOf(terms[1]), degreeOf(terms[2]));
            }
        }
    }
}

TEST(IntegrationIndefiniteQuestionsTest, AnyDrawsTheCountPerQuestionAndNoKindGivesIntegerExponents)
{
    Generator set;
    // A stored record with no kind of term: every term is of the integer
    // kind.
    loadOwnPart(set, ownPart(1, 0, "5", {Values::AnyTerms, 0, 0, 0, 0, 0, 0, 0}));
    // No pushOptions is needed after loadOwnPart, since a load fills the live options too; the
    // tests that start from setOptionValues call it before they draw.
    threadSrand(12);
    std::set<size_t> counts;
    for (int i = 0; i < 40; ++i) {
        Generator::Problem problem;
        ASSERT_TRUE(set.drawProblem(problem));
        const std::vector<MExpression> terms = termsOf(problem.antiderivative);
        // The count drawn for the question must match the terms really present, so none may have
        // cancelled or merged on the way.
        EXPECT_EQ(int(terms.size()), problem.termCount);
        counts.insert(terms.size());
        for (const MExpression& term : terms) {
            const double degree = degreeOf(term);
            // A whole degree rules out the fractional kinds and a degree of at least 1 rules out
            // the negative ones. The upper end is 6 with a bound of 5, because integrating raises
            // a power by one: x^5 leads to a term in x^6.
            EXPECT_EQ(degree, std::round(degree));
            EXPECT_GE(degree, 1);
            EXPECT_LE(degree, 6);
        }
    }
    // Comparing the whole set asks for more than a range check: each of the counts 1, 2 and 3 has
    // to occur within the 40 draws, and no other count may.
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
}

// Rewritten integrands of integer terms fall in the size windows (two
// terms 6 to 8, three 8 to 11), and the attempts that do not are bounded.
TEST(IntegrationIndefiniteQuestionsTest, RewrittenIntegrandsFitTheSizeWindowsWithinTheAttemptBound)
{
    struct Case
    {
        int complexity;
        int lowest;
        int highest;
    };
    // Each row pairs a number of terms with the smallest and largest size allowed, both ends
    // included.
    for (const Case& c : {Case{Values::TwoTerms, 6, 8}, Case{Values::ThreeTerms, 8, 11}}) {
        Generator set;
        ASSERT_TRUE(set.setOptionValues(withKinds(1, 1, 0, 0, 0, c.complexity, Values::RewriteAlways)));
        set.pushOptions();
        threadSrand(6);
        for (int i = 0; i < 20; ++i) {
            Generator::Problem problem;
            int attempts = 0;
            // Running out of attempts would make drawProblem return false, so this also shows that
            // the limit is high enough for these options with this seed.
            ASSERT_TRUE(set.drawProblem(problem, &attempts));
            // The window applies to the integrand, the expression the student is shown, and not to
            // the antiderivative.
            EXPECT_GE(problem.integrand.complexity(), c.lowest);
            EXPECT_LE(problem.integrand.complexity(), c.highest);
            EXPECT_LE(attempts, Generator::kMaxBuildAttempts);
        }
    }
}

TEST(IntegrationIndefiniteQuestionsTest, TheLeadInSpacingAndSignatureFollowTheQuestion)
{
    for (int multipleChoice : {0, 1}) {
        Generator set;
        Values values;
        values.m_nQuestionType = multipleChoice;
        ASSERT_TRUE(set.setOptionValues(values));
        set.pushOptions();
        threadSrand(30);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->numberSuffix(), CString("Evaluate each indefinite integral: "));
        EXPECT_EQ(set.directions(), CString("Evaluate each indefinite integral."));
        // Multiple choice takes a fixed space of 400. Free response has to leave room for the
        // working, so only a lower limit is checked there.
        if (multipleChoice) {
            EXPECT_EQ(question->spaceAfter(), 400);
        } else {
            EXPECT_GT(question->spaceAfter(), 1000);
        }
        EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
        // The same seed and options make the generator repeat its question, which gives an exact
        // twin. The set takes the first one and refuses the second as a duplicate.
        threadSrand(30);
        std::unique_ptr<MExpQuestion> again = set.generateQuestion();
        ASSERT_TRUE(set.addQuestion(question));
        EXPECT_FALSE(set.addQuestion(again));
    }
}

TEST(CalculusDocumentTest, ADocumentWithOneSetOfEachTypeReopensWithEqualOptionsQuestionsAndFingerprints)
{
    // Each set gets options away from the defaults, so a field lost in the document shows up as a
    // difference after reopening.
    auto definition = std::make_unique<MDifferentiationDefinitionZPCGenerator>();
    MDifferentiationDefinitionZPCOptionValues definitionOptions;
    definitionOptions.m_nNotationFormat = MDifferentiationDefinitionZPCOptionValues::Either;
    definitionOptions.m_bGivenVariable = 1;
    definitionOptions.m_bRoot = definitionOptions.m_bQuotient = 1;
    ASSERT_TRUE(definition->setOptionValues(definitionOptions));
    definition->pushOptions();
    auto integrals = std::make_unique<Generator>();
    ASSERT_TRUE(integrals->setOptionValues(withKinds(1, 1, 0, 1, 0, Values::AnyTerms, Values::RewriteSometimes, "6")));
    integrals->pushOptions();
    integrals->setAnswerFormat(MQuestion::kMultipleChoice);
    auto powerRule = std::make_unique<MDifferentiationPowerRuleZPCGenerator>();
    MDifferentiationPowerRuleZPCOptionValues powerOptions;
    powerOptions.m_strCoefficientMax = CString("7");
    powerOptions.m_nComplexity = MDifferentiationPowerRuleZPCOptionValues::AnyTerms;
    powerOptions.m_nAnswerForm = MDifferentiationPowerRuleZPCOptionValues::BothAnswers;
    powerOptions.m_bRationalExponents = powerOptions.m_bLetterCoefficients = 1;
    ASSERT_TRUE(powerRule->setOptionValues(powerOptions));
    powerRule->pushOptions();
    threadSrand(40);
    // The casts give the three pointers the one common type that an initializer list needs.
    for (MGenerator* set : {static_cast<MGenerator*>(definition.get()), static_cast<MGenerator*>(integrals.get()),
                            static_cast<MGenerator*>(powerRule.get())}) {
        // addQuestion may refuse a duplicate and its result is ignored here, so each set has up to
        // 20 tries to reach five questions.
        for (int i = 0; i < 20 && set->questionCount() < 5; ++i) {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            set->addQuestion(question);
        }
        ASSERT_EQ(set->questionCount(), 5);
    }
    // The bytes and fingerprints have to be taken before the sets are moved into the document,
    // because the three unique_ptrs are empty after that.
    const QByteArray definitionBytes = definition->toByteArray();
    const QByteArray integralBytes = integrals->toByteArray();
    const QByteArray definitionPrint = definition->settingsFingerprint();
    const QByteArray integralPrint = integrals->settingsFingerprint();
    const QByteArray powerBytes = powerRule->toByteArray();
    const QByteArray powerPrint = powerRule->settingsFingerprint();

    MDocument document;
    document.appendSet(std::move(definition));
    document.appendSet(std::move(integrals));
    document.appendSet(std::move(powerRule));
    QByteArray image;
    ASSERT_TRUE(document.saveToBytes(image));
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(image));
    ASSERT_EQ(reopened.setCount(), 3);
    // The sets come back in the order they were appended. Each cast also checks that the stored
    // type code led to the right class, and a null result ends the test before it is used.
    auto* definitionBack = dynamic_cast<MDifferentiationDefinitionZPCGenerator*>(reopened.setAt(0));
    auto* integralsBack = dynamic_cast<Generator*>(reopened.setAt(1));
    auto* powerBack = dynamic_cast<MDifferentiationPowerRuleZPCGenerator*>(reopened.setAt(2));
    ASSERT_TRUE(definitionBack && integralsBack && powerBack);
    EXPECT_EQ(powerBack->savedOptions().m_nAnswerForm, MDifferentiationPowerRuleZPCOptionValues::BothAnswers);
    EXPECT_EQ(powerBack->savedOptions().m_bLetterCoefficients, 1);
    EXPECT_EQ(powerBack->settingsFingerprint(), powerPrint);
    EXPECT_EQ(powerBack->toByteArray(), powerBytes);
    EXPECT_TRUE(definitionBack->savedOptions() == definitionOptions);
    EXPECT_EQ(integralsBack->savedOptions().m_strMaxValue, CString("6"));
    EXPECT_EQ(definitionBack->settingsFingerprint(), definitionPrint);
    EXPECT_EQ(integralsBack->settingsFingerprint(), integralPrint);
    EXPECT_EQ(definitionBack->toByteArray(), definitionBytes);
    EXPECT_EQ(integralsBack->toByteArray(), integralBytes);
}

// Supplies m_set, panel() and the helpers choose, click and states, which work on controls by
// their object names.
class IntegrationIndefinitePanelTest : public paneltest::PanelFixture<Generator>
{
};

TEST_F(IntegrationIndefinitePanelTest, UntickingBothExponentBoxesTicksIntegerAgainAtOnce)
{
    m_set.pushOptions();
    panel().updateData(false);
    // Fractional has to be ticked before integer is unticked; otherwise the rule would tick
    // integer again at once and the state with integer off could not be reached. Unticking
    // fractional afterwards leaves neither box, and integer comes back, in the field as well as in
    // the control.
    choose("IDC_CHECK_FRACTIONAL_EXPONENTS");
    choose("IDC_CHECK_POS_INT_EXP", false);
    EXPECT_EQ(panel().m_bIntegerExponents, 0);
    choose("IDC_CHECK_FRACTIONAL_EXPONENTS", false);
    EXPECT_EQ(states({"IDC_CHECK_POS_INT_EXP", "IDC_CHECK_FRACTIONAL_EXPONENTS"}), "10");
    EXPECT_EQ(panel().m_bIntegerExponents, 1);
}

// Presets set the count and the two exponent boxes and put the fields
// without a control back to their defaults; the format stays.
TEST_F(IntegrationIndefinitePanelTest, PresetsSetTheirFieldsAndResetTheHiddenOnes)
{
    struct Case
    {
        const char* button;
        const char* radios;
        const char* boxes;
    };
    // The strings hold one character per control in the order asked for, 1 for ticked. So "0100"
    // with "01" means two terms with fractional exponents and no integer ones.
    const Case cases[] = {{"easy", "1000", "10"}, {"medium", "0100", "10"}, {"hard", "0100", "01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Every field a preset must reset starts away from its default here: bound 8, the flags at
        // 1 and rewriting at 2. Otherwise a preset that forgot one of them would still pass.
        loadOwnPart(m_set, ownPart(1, 1, "8", {3, 4, 1, 1, 1, 1, 1, 2}));
        m_set.setAnswerFormat(MQuestion::kMultipleChoice);
        panel().updateData(false);
        click(c.button);
        EXPECT_EQ(states({"IDC_RADIO_ONE_TERM", "IDC_RADIO_TWO_TERM", "IDC_RADIO_THREE_TERM", "IDC_RADIO_R_TERM"}),
                  c.radios);
        EXPECT_EQ(states({"IDC_CHECK_POS_INT_EXP", "IDC_CHECK_FRACTIONAL_EXPONENTS"}), c.boxes);
        EXPECT_EQ(panel().m_strMaxValue, CString("5"));
        // One sum covers four fields. They start at 1, 1, 1 and 2, so leaving any one of them as
        // it was makes the total differ from 0.
        EXPECT_EQ(panel().m_bNegativeExponents + panel().m_bSmallRationalExponents
                      + panel().m_bNegativeExponentsSimplified + panel().m_nRewriteIntegrand,
                  0);
        // The reserved field is not reset by a preset: it keeps the 4 it was loaded with, just as
        // the answer format keeps its 1.
        EXPECT_EQ(panel().m_nReserved, 4);
        EXPECT_EQ(panel().m_nQuestionType, 1);
        // Kept for a look by eye when a folder is named.
        const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder)) {
            panel().grab().save(folder + QStringLiteral("/indefinite-integrals-panel-") + QLatin1String(c.button)
                                + QStringLiteral(".png"));
        }
    }
}

TEST_F(IntegrationIndefinitePanelTest, AStoredSetKeepsItsHiddenFieldsUntilAPreset)
{
    loadOwnPart(m_set, ownPart(1, 0, "7", {1, 0, 1, 1, 0, 0, 1, 1}));
    panel().updateData(false);
    choose("IDC_RADIO_R_TERM");
    choose("IDC_CHECK_FRACTIONAL_EXPONENTS");
    // pullOptions takes the panel's fields back into the saved options. The fields without a
    // control must come through with their loaded values, while the two choices made above replace
    // the old ones.
    ASSERT_TRUE(m_set.pullOptions());
    EXPECT_EQ(m_set.savedOptions().m_strMaxValue, CString("7"));
    EXPECT_EQ(m_set.savedOptions().m_bNegativeExponents, 1);
    EXPECT_EQ(m_set.savedOptions().m_bNegativeExponentsSimplified, 1);
    EXPECT_EQ(m_set.savedOptions().m_nRewriteIntegrand, 1);
    // The loaded complexity was 1, so this shows that the visible choice was stored and that the
    // fields above did not survive merely because nothing was pulled.
    EXPECT_EQ(m_set.savedOptions().m_nComplexity, Values::AnyTerms);
}

} // namespace integraltypetest
