// The derivative-by-the-definition type: its record and the values it
// refuses, the functions and answers of each kind, the notation, the
// directions, the spacing, and its panel's rules and presets.

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/calculus/MDifferentiationDefinitionZPCGenerator.h"
#include "questiontypes/calculus/MDifferentiationDefinitionZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QCheckBox>
#include <QRadioButton>

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace definitiontypetest {

using Generator = MDifferentiationDefinitionZPCGenerator;
using Values = MDifferentiationDefinitionZPCOptionValues;

// Writes the schema first and then the ints in the order given, the same layout the record test
// expects from settingsFingerprint(), so the result can be compared with a fingerprint or put in
// place of one.
QByteArray ownPart(int32_t schema, std::initializer_list<int> ints)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        for (int value : ints)
            ar.writeInt(value);
    });
}

// Loads a record whose general part comes from the set itself and whose last part is the bytes in
// own. The cut takes off as many bytes as the fingerprint is long, so it holds only while the
// type's own part is stored last.
void loadOwnPart(Generator& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    // For a fingerprint of n bytes, the first size - n bytes stay and own takes the place of the
    // rest. own may carry another schema or refused values, since nothing here checks it.
    bytes = bytes.left(bytes.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// NaN where the expression has no value.
double valueAt(const MExpression& e, double x)
{
    double result = NAN;
    if (!e.evaluate(&result, 'x', x))
        return NAN;
    return result;
}

// The derivative's value at x, by a central difference of the function.
double slopeAt(const MExpression& f, double x)
{
    // The step is small enough for the 1e-4 tolerance used below. For x^2 at 3 the two values
    // differ by 0.00012 over a span of 0.00002, which gives 6. If either side has no value the
    // result is NaN, and a comparison with EXPECT_NEAR then fails.
    const double h = 1e-5;
    return (valueAt(f, x + h) - valueAt(f, x - h)) / (2 * h);
}

TEST(DifferentiationDefinitionRecordTest, TheRecordIsTheSchemaThenTheEightIntsInOrder)
{
    Generator set;
    Values values;
    values.m_nQuestionType = 1;
    values.m_nNotationFormat = Values::Either;
    values.m_bGivenVariable = 1;
    values.m_bLinear = 0;
    values.m_bSquare = 1;
    values.m_bFullQuadratic = 0;
    values.m_bRoot = 1;
    values.m_bQuotient = 1;
    ASSERT_TRUE(set.setOptionValues(values));
    // After the schema 1 come the question type, the notation (Either is stored as 2), the
    // given-variable flag, and the five kinds from linear to quotient. A new order of writing
    // would change the bytes and make stored sets unreadable, so the list is written out here by
    // hand.
    EXPECT_EQ(set.settingsFingerprint(), ownPart(1, {1, 2, 1, 0, 1, 0, 1, 1}));

    Generator reopened;
    loadOwnPart(reopened, set.settingsFingerprint());
    // A load has to fill both the saved options and the live ones behind options(), so each is
    // compared.
    EXPECT_TRUE(reopened.savedOptions() == values);
    EXPECT_TRUE(static_cast<const Values&>(*reopened.options()) == values);
}

// A value outside its range would choose a notation or a kind no control
// offers; the record is refused and the set keeps its options.
TEST(DifferentiationDefinitionRecordTest, AValueOutOfRangeOrANewerSchemaIsRefusedLeavingTheOptions)
{
    struct Case
    {
        const char* what;
        int32_t schema;
        // The brace lists in the table last as long as the table because Case is a plain
        // aggregate. With a constructor taking the list, the ints would be gone before the loop
        // reads them.
        std::initializer_list<int> ints;
        bool future;
    };
    // Each row departs from a valid record in one place. The schema 2 row has valid ints, so only
    // its schema can cause the refusal, and the other rows keep schema 1 and put one int out of
    // range.
    const Case cases[] = {
        {"schema 2", 2, {0, 0, 0, 1, 0, 0, 0, 0}, true},
        {"multiple choice 2", 1, {2, 0, 0, 1, 0, 0, 0, 0}, false},
        {"notation 3", 1, {0, 3, 0, 1, 0, 0, 0, 0}, false},
        {"notation -1", 1, {0, -1, 0, 1, 0, 0, 0, 0}, false},
        {"linear 2", 1, {0, 0, 0, 2, 0, 0, 0, 0}, false},
        {"root -1", 1, {0, 0, 0, 1, 0, 0, -1, 0}, false},
        {"rational 5", 1, {0, 0, 0, 1, 0, 0, 0, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Generator set;
        // Taken before the load, so that the comparison after the exception shows whether a
        // refused record left a half-read value behind.
        const QByteArray before = set.settingsFingerprint();
        // The two refusals throw different types: a newer schema is reported as a future version,
        // a bad int as a value out of range.
        if (c.future) {
            EXPECT_THROW(loadOwnPart(set, ownPart(c.schema, c.ints)), MLoadingFutureVersionException);
        } else {
            EXPECT_THROW(loadOwnPart(set, ownPart(c.schema, c.ints)), MArchiveValueOutOfRange);
        }
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
    // The given-variable flag counts as set when non-zero; a record without
    // any kind loads and is built with linear functions.
    Generator set;
    // The third int is 7 and all five kinds are 0. The 7 is kept as read, not turned into 1, and
    // still selects the directions that speak of the given variable.
    loadOwnPart(set, ownPart(1, {0, 0, 7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set.savedOptions().m_bGivenVariable, 7);
    threadSrand(5);
    std::unique_ptr<MExpQuestion> question = set.generateQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(set.directions(),
              CString("Use the definition of the derivative to find the derivative of each function with respect to "
                      "the given variable."));
}

struct KindCase
{
    const char* what;
    // A pointer to the member lets one loop switch on a different kind for each row.
    int Values::*flag;
    int kind;
    int promptTerms;    // terms of the function when it is a sum; 0 when it is not one
    bool derivativeConstant;
};

// Each kind draws its own function and answers with its true derivative,
// checked against a numeric difference of the function.
TEST(DifferentiationDefinitionQuestionsTest, EachKindDrawsItsFunctionAndAnswersWithItsDerivative)
{
    const KindCase cases[] = {
        {"linear", &Values::m_bLinear, Values::KindLinear, 2, true},
        {"a x^2 + c", &Values::m_bSquare, Values::KindSquare, 2, false},
        {"a x^2 + b x + c", &Values::m_bFullQuadratic, Values::KindFullQuadratic, 3, false},
        {"root", &Values::m_bRoot, Values::KindRoot, 0, false},
        {"quotient", &Values::m_bQuotient, Values::KindQuotient, 0, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        Generator set;
        Values values;
        // Linear is cleared first so that the row's flag is the only kind switched on. In the
        // linear row the next line sets it again.
        values.m_bLinear = 0;
        values.*c.flag = 1;
        ASSERT_TRUE(set.setOptionValues(values));
        set.pushOptions();
        threadSrand(11);
        for (int i = 0; i < 40; ++i) {
            Generator::Problem problem;
            // The variable is filled in before drawing, because the test calls drawProblem
            // directly and the function is then evaluated in x.
            problem.variable = MExpression("x");
            ASSERT_TRUE(set.drawProblem(problem));
            EXPECT_EQ(problem.kind, c.kind);
            EXPECT_FALSE(problem.lagrange);
            // Code 0 asks for the true derivative, which the numeric check below confirms.
            const MExpression derivative = Generator::derivativeWithCode(problem, 0);
            if (c.promptTerms > 0) {
                ASSERT_EQ(problem.function.kind(), ExpressionSum);
                EXPECT_EQ(problem.function.childCount(), c.promptTerms);
            } else {
                EXPECT_NE(problem.function.kind(), ExpressionSum);
            }
            // A point off every pole the builders draw, inside the root's
            // domain (which lies left or right of the origin).
            double x = 13.3;
            // A root whose domain lies left of the origin has no value at 13.3, so the mirrored
            // point is tried. The assertion after it stops the test if neither point works, before
            // a NaN reaches the slope check.
            if (!std::isfinite(valueAt(problem.function, x)))
                x = -13.3;
            ASSERT_TRUE(std::isfinite(valueAt(problem.function, x)));
            EXPECT_NEAR(valueAt(derivative, x), slopeAt(problem.function, x), 1e-4);
            // A linear function such as 3x + 4 has slope 3 everywhere, so its derivative must give
            // the same number at -2 and at 5.
            if (c.derivativeConstant) {
                EXPECT_NEAR(valueAt(derivative, -2.0), valueAt(derivative, 5.0), 1e-12);
            }
        }
    }
}

TEST(DifferentiationDefinitionQuestionsTest, EitherNotationIsDrawnPerQuestionAndTheAnswerFollowsThePrompt)
{
    Generator set;
    Values values;
    values.m_nNotationFormat = Values::Either;
    ASSERT_TRUE(set.setOptionValues(values));
    set.pushOptions();
    threadSrand(3);
    // Collects which notations turned up. The size of 2 at the end shows that both were drawn
    // within the 30 questions, so the choice is not made once for the whole set.
    std::set<bool> seen;
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        const QString prompt = question->prompt().typedText().toQString();
        const QString answer = question->choice(question->correctIndex())->typedText().toQString();
        const bool lagrange = prompt.contains(QLatin1String("eval(f"));
        seen.insert(lagrange);
        EXPECT_EQ(lagrange, answer.contains(QLatin1String("lagrange("))) << answer.toStdString();
        // Comparing two bools with EXPECT_NE demands that exactly one is true: a prompt with
        // eval(f goes with an answer in lagrange( and without leibniz, and a prompt with [y = goes
        // the other way round.
        EXPECT_NE(lagrange, answer.contains(QLatin1String("leibniz(1, y, x)")));
        EXPECT_NE(lagrange, prompt.contains(QLatin1String("[y =")));
        // Every wrong choice is written in the prompt's notation.
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(question->choice(c)->typedText().toQString().contains(QLatin1String("lagrange(")), lagrange);
        }
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(DifferentiationDefinitionQuestionsTest, TheLeadInIsTheDirectionsWithoutTheirPeriodAndTheSpacingFollowsTheFormat)
{
    struct Case
    {
        int givenVariable;
        int multipleChoice;
        const char* leadIn;
    };
    const Case cases[] = {
        {0, 0, "Use the definition of the derivative to find the derivative of each function with respect to [x]: "},
        {1, 1,
         "Use the definition of the derivative to find the derivative of each function with respect to the given "
         "variable: "},
    };
    for (const Case& c : cases) {
        Generator set;
        Values values;
        values.m_bGivenVariable = c.givenVariable;
        values.m_nQuestionType = c.multipleChoice;
        ASSERT_TRUE(set.setOptionValues(values));
        set.pushOptions();
        threadSrand(9);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        // The directions end in a period, and the lead-in has a colon and a space in its place.
        // With the given-variable flag off, the variable is named as [x].
        EXPECT_EQ(question->numberSuffix(), CString(c.leadIn));
        EXPECT_EQ(set.description(), CString("Definition of the Derivative"));
        // Multiple choice has a fixed space of 400, while free response must leave more than 1000
        // for the written work.
        if (c.multipleChoice) {
            EXPECT_EQ(question->spaceAfter(), 400);
        } else {
            EXPECT_GT(question->spaceAfter(), 1000);
        }
    }
}

TEST(DifferentiationDefinitionQuestionsTest, AFunctionAlreadyInTheSetIsARepeat)
{
    Generator set;
    threadSrand(21);
    std::unique_ptr<MExpQuestion> first = set.generateQuestion();
    // The same seed is set again so that the second draw repeats the first. The set must then take
    // the first question and refuse the second.
    threadSrand(21);
    std::unique_ptr<MExpQuestion> again = set.generateQuestion();
    ASSERT_TRUE(first && again);
    ASSERT_TRUE(set.addQuestion(first));
    EXPECT_FALSE(set.addQuestion(again));
}

// Wrong choices come from the distractor codes in turn; the ones that
// repeat the answer are refused and the codes go on.
TEST(DifferentiationDefinitionQuestionsTest, WrongChoicesAreDistinctAndNeverTheDerivative)
{
    Generator set;
    Values values;
    // With all five kinds on, the 40 draws can meet the wrong choices of each kind.
    values.m_bLinear = values.m_bSquare = values.m_bFullQuadratic = values.m_bRoot = values.m_bQuotient = 1;
    ASSERT_TRUE(set.setOptionValues(values));
    set.pushOptions();
    threadSrand(14);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        EXPECT_FALSE(question->hasDuplicateChoices(false));
        // Four wrong choices need at least four codes. Each refused code adds one to the count,
        // and the upper bound of 99 keeps the search from running on.
        EXPECT_GE(set.lastCodesTried(), 4);
        EXPECT_LE(set.lastCodesTried(), 99);
    }
}

class DifferentiationDefinitionPanelTest : public paneltest::PanelFixture<Generator>
{
};

TEST_F(DifferentiationDefinitionPanelTest, ClearingTheLastKindTicksLinearAgainAtOnce)
{
    m_set.pushOptions();
    panel().updateData(false);
    // Quadratic is ticked first so that linear can be cleared at all. Clearing quadratic
    // afterwards leaves no kind, and that is what brings linear back.
    choose("IDC_CHECK_SQUARE");
    choose("IDC_CHECK_LINEAR", false);
    EXPECT_EQ(panel().m_bLinear, 0);
    choose("IDC_CHECK_SQUARE", false);
    EXPECT_EQ(states({"IDC_CHECK_LINEAR", "IDC_CHECK_SQUARE", "IDC_CHECK_FULL_QUADRATIC", "IDC_CHECK_ROOT",
                      "IDC_CHECK_QUOTIENT"}),
              "10000");
    // The member has to follow the box, or the panel would show linear while the options hold no
    // kind.
    EXPECT_EQ(panel().m_bLinear, 1);
}

TEST_F(DifferentiationDefinitionPanelTest, PresetsSetOnlyTheKinds)
{
    struct Case
    {
        const char* button;
        const char* kinds;
    };
    const Case cases[] = {{"easy", "10000"}, {"medium", "01000"}, {"hard", "00111"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        m_set.pushOptions();
        panel().updateData(false);
        // Notation and answer format are moved to Either and multiple choice before the click, so
        // a preset that touched them would show up in the two checks below.
        choose("IDC_FORMATBOTH");
        choose("multipleChoice");
        click(c.button);
        EXPECT_EQ(states({"IDC_CHECK_LINEAR", "IDC_CHECK_SQUARE", "IDC_CHECK_FULL_QUADRATIC", "IDC_CHECK_ROOT",
                          "IDC_CHECK_QUOTIENT"}),
                  c.kinds);
        EXPECT_EQ(panel().m_nNotationFormat, Values::Either);
        EXPECT_EQ(panel().m_nQuestionType, 1);
        // Kept for a look by eye when a folder is named.
        const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
        // Without the variable the folder is empty and no picture is written. The file name
        // carries the preset, so the three pictures don't overwrite each other.
        if (!folder.isEmpty() && QDir().mkpath(folder)) {
            panel().grab().save(folder + QStringLiteral("/derivative-definition-panel-") + QLatin1String(c.button)
                                + QStringLiteral(".png"));
        }
    }
    // After Hard the samples are full quadratics, roots and quotients only.
    threadSrand(2);
    // No options are pulled after the last click, so the draws have to follow the panel's live
    // values. Hard leaves three kinds ticked, and the loop accepts no other.
    for (int i = 0; i < 30; ++i) {
        Generator::Problem problem;
        problem.variable = MExpression("x");
        ASSERT_TRUE(m_set.drawProblem(problem));
        EXPECT_TRUE(problem.kind == Values::KindFullQuadratic || problem.kind == Values::KindRoot
                    || problem.kind == Values::KindQuotient);
    }
}

TEST_F(DifferentiationDefinitionPanelTest, TheControlsCarryTheirTexts)
{
    struct Case
    {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"IDC_FORMATY", "Leibniz"},
        {"IDC_FORMATFX", "Lagrange"},
        {"IDC_FORMATBOTH", "Either"},
        {"IDC_CHECK_LINEAR", "Linear"},
        {"IDC_CHECK_SQUARE", "Quadratic (ax\u00b2 + c)"},
        {"IDC_CHECK_FULL_QUADRATIC", "Quadratic (ax\u00b2 + bx + c)"},
        {"IDC_CHECK_ROOT", "Square root: Requires rationalizing numerator"},
        {"IDC_CHECK_QUOTIENT", "Rational: Requires adding expressions with unlike denominators"},
    };
    for (const Case& c : cases) {
        // The superscript two is outside ASCII, so the expected text is decoded as UTF-8 before it
        // is compared with the button's.
        EXPECT_EQ(button(c.name)->text(), QString::fromUtf8(c.text)) << c.name;
    }
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Differentiation - Definition of the Derivative"));
}

} // namespace definitiontypetest
