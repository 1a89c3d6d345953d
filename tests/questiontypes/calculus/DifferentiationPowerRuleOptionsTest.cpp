// The power-rule panel: its controls, the boxes that keep one of their
// group ticked, the presets, and the fields no control shows.

#include "questiontypes/calculus/MDifferentiationPowerRuleZPCGenerator.h"
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCOptions.h"
#include "support/PanelTestFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace powerruleoptionstest {

using Generator = MDifferentiationPowerRuleZPCGenerator;
using Values = MDifferentiationPowerRuleZPCOptionValues;

// Drives the options panel of the power-rule generator through the shared panel fixture and
// compares what the boxes show with what the option values hold. A test gives the set a record
// with setOptionValues, calls show() to bring it to the controls, clicks, and then reads the
// panel's fields directly or takes them back with pullOptions and looks at savedOptions. The set
// and its panel are shared by the steps of a test, so loops load a record again where a case must
// start from a known state. Box patterns are compared as short strings, the exponent group before
// the slash and the coefficient group after it.
class DifferentiationPowerRuleOptionsTest : public paneltest::PanelFixture<Generator>
{
protected:
    // Exponent boxes, then coefficient boxes.
    std::string boxStates()
    {
        // The order of the names fixes the meaning of the digits. The defaults read "110/10":
        // constants and integer exponents ticked, rational exponents clear, then integer
        // coefficients ticked and rational ones clear. A change of order here changes the expected
        // strings of three tests.
        return states({"IDC_CHECK_CONSTANTS", "IDC_CHECK_POS_INT_EXP", "IDC_CHECK_FRACTIONAL_EXPONENTS", "/",
                       "IDC_CHECK_INT_COEF", "IDC_CHECK_FRACT_COEF"});
    }
    std::string states(std::initializer_list<const char*> names)
    {
        std::string out;
        for (const char* name : names)
            out += name[0] == '/' ? std::string("/") : PanelFixture::states({name});
        return out;
    }
    void show()
    {
        // The order matters: the stored options must reach the panel before updateData(false)
        // copies fields to controls, and optionsChanged comes last so that it works on the new
        // state.
        m_set.pushOptions();
        panel().updateData(false);
        panel().optionsChanged();
    }
    // A set whose record carries every field away from its default.
    void loadUnusualRecord()
    {
        // Question type, number of terms and the visible boxes stay at their defaults here, so a
        // test that wants those changed as well has to click them.
        Values v;
        v.m_strCoefficientMax = CString("7");
        v.m_strExponentMax = CString("5");
        v.m_nNotationFormat = Values::EitherNotation;
        v.m_nAnswerForm = Values::BothAnswers;
        v.m_bGivenVariable = 1;
        v.m_bNegativeExponents = 1;
        v.m_bRadicals = 1;
        v.m_bReciprocalPowers = 1;
        v.m_bLetterExponents = 1;
        v.m_bRadicalCoefficients = 1;
        v.m_bLetterCoefficients = 1;
        // A refused record ends only this helper, before show(); the calling test goes on.
        ASSERT_TRUE(m_set.setOptionValues(v));
        show();
    }
};

TEST_F(DifferentiationPowerRuleOptionsTest, TheFormCarriesTheTitleAndEveryControl)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Power Rule for Differentiation"));
    const std::pair<const char*, const char*> controls[] = {
        {"IDC_FORMATY", "Leibniz"},
        {"IDC_FORMATFX", "Lagrange"},
        {"IDC_FORMATBOTH", "Either"},
        {"IDC_CHECK_INT_COEF", "Integer"},
        {"IDC_CHECK_FRACT_COEF", "Rational"},
        {"IDC_CHECK_CONSTANTS", "Constant term"},
        {"IDC_CHECK_POS_INT_EXP", "Integer exponent"},
        {"IDC_CHECK_FRACTIONAL_EXPONENTS", "Rational exponent"},
        {"IDC_RADIO_ONE_TERM", "One term"},
        {"IDC_RADIO_TWO_TERM", "Two terms"},
        {"IDC_RADIO_THREE_TERM", "Three terms"},
        {"IDC_RADIO_R_TERM", "Any"},
    };
    for (const auto& [name, text] : controls) {
        SCOPED_TRACE(name);
        // Asserted rather than expected, because the next line dereferences the button.
        ASSERT_NE(button(name), nullptr);
        EXPECT_EQ(button(name)->text(), QLatin1String(text));
        EXPECT_NE(panel().record(name), nullptr);
    }
}

TEST_F(DifferentiationPowerRuleOptionsTest, EachControlShowsAndTakesItsField)
{
    struct Case
    {
        const char* control;
        // A pointer to member lets one table row write the field in a record and read the same
        // field from the panel, which works because the panel's class has Values as a base.
        int Values::*member;
        int value;
    };
    const Case cases[] = {
        {"multipleChoice", &Values::m_nQuestionType, 1},
        {"IDC_FORMATFX", &Values::m_nNotationFormat, Values::Lagrange},
        {"IDC_FORMATBOTH", &Values::m_nNotationFormat, Values::EitherNotation},
        {"IDC_RADIO_TWO_TERM", &Values::m_nComplexity, Values::TwoTerms},
        {"IDC_RADIO_THREE_TERM", &Values::m_nComplexity, Values::ThreeTerms},
        {"IDC_RADIO_R_TERM", &Values::m_nComplexity, Values::AnyTerms},
        {"IDC_CHECK_FRACT_COEF", &Values::m_bRationalCoefficients, 1},
        {"IDC_CHECK_FRACTIONAL_EXPONENTS", &Values::m_bRationalExponents, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Starts from fresh defaults, so the field under test is the only one that differs.
        Values v;
        v.*c.member = c.value;
        ASSERT_TRUE(m_set.setOptionValues(v));
        show();
        EXPECT_TRUE(button(c.control)->isChecked());
        // And back: the default control, then this one, as the user clicks.
        ASSERT_TRUE(m_set.setOptionValues(Values()));
        show();
        // Shows that the case's value is not the default; without this the click below could pass
        // while changing nothing.
        EXPECT_FALSE(button(c.control)->isChecked());
        click(c.control);
        // Passing true copies controls to fields, the opposite direction to the call in show().
        panel().updateData(true);
        EXPECT_EQ(panel().*c.member, c.value);
    }
}

// Clearing the last box of a group ticks its fallback again at once, and
// the field follows the box.
TEST_F(DifferentiationPowerRuleOptionsTest, EachGroupKeepsOneBoxTicked)
{
    struct Case
    {
        const char* name;
        // Applied in order, and the order counts. "Rational kept alone" goes 110, 111, 011, 001
        // and needs no fallback because the rational box is ticked first. Clearing the other two
        // with it unticked goes 110, 010, 000, and the fallback makes that 010.
        std::vector<std::pair<const char*, bool>> clicks;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"defaults", {}, "110/10"},
        {"constant cleared", {{"IDC_CHECK_CONSTANTS", false}}, "010/10"},
        {"both exponent boxes cleared", {{"IDC_CHECK_CONSTANTS", false}, {"IDC_CHECK_POS_INT_EXP", false}}, "010/10"},
        {"rational kept alone",
         {{"IDC_CHECK_FRACTIONAL_EXPONENTS", true}, {"IDC_CHECK_CONSTANTS", false}, {"IDC_CHECK_POS_INT_EXP", false}},
         "001/10"},
        {"integer coefficients cleared", {{"IDC_CHECK_INT_COEF", false}}, "110/10"},
        {"rational coefficients kept alone", {{"IDC_CHECK_FRACT_COEF", true}, {"IDC_CHECK_INT_COEF", false}}, "110/01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_set.setOptionValues(Values()));
        show();
        for (const auto& [name, checked] : c.clicks)
            choose(name, checked);
        EXPECT_EQ(boxStates(), c.expected);
        // Read without a call to updateData(true), so the field itself must have followed the box,
        // also when the fallback ticked it.
        EXPECT_EQ(panel().m_bIntegerExponents, button("IDC_CHECK_POS_INT_EXP")->isChecked() ? 1 : 0);
        EXPECT_EQ(panel().m_bIntegerCoefficients, button("IDC_CHECK_INT_COEF")->isChecked() ? 1 : 0);
    }
}

// Hidden kinds do not count as a ticked box: a set that has only them
// still gets the visible fallback.
TEST_F(DifferentiationPowerRuleOptionsTest, HiddenKindsDoNotStandInForAVisibleBox)
{
    // All three visible exponent boxes start clear with radicals set, and both coefficient boxes
    // start clear with letters set. The fallbacks must give 010 and 10 while the two hidden fields
    // stay 1.
    Values v;
    v.m_bIntegerExponents = 0;
    v.m_bConstantTerm = 0;
    v.m_bRadicals = 1;
    v.m_bIntegerCoefficients = 0;
    v.m_bLetterCoefficients = 1;
    ASSERT_TRUE(m_set.setOptionValues(v));
    show();
    EXPECT_EQ(boxStates(), "010/10");
    EXPECT_EQ(panel().m_bRadicals, 1);
    EXPECT_EQ(panel().m_bLetterCoefficients, 1);
}

TEST_F(DifferentiationPowerRuleOptionsTest, PresetsSetTheirFieldsAndClearTheHiddenKinds)
{
    struct Case
    {
        const char* button;
        const char* boxes;
        const char* complexity;
    };
    const Case cases[] = {
        {"easy", "110/10", "IDC_RADIO_ONE_TERM"},
        {"medium", "010/10", "IDC_RADIO_TWO_TERM"},
        {"hard", "001/10", "IDC_RADIO_TWO_TERM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each preset starts from the same state, which differs from what it must leave: hidden
        // kinds set, both coefficient boxes ticked and three terms chosen. A preset that skipped
        // one of these would show.
        loadUnusualRecord();
        click("multipleChoice");
        click("IDC_CHECK_FRACT_COEF");
        click("IDC_RADIO_THREE_TERM");
        click(c.button);
        EXPECT_EQ(boxStates(), c.boxes);
        // Kept for a look by eye when a folder is named.
        const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
        // With the variable unset the folder is empty and nothing is written; a folder that can't
        // be made skips the picture without failing the test.
        if (!folder.isEmpty() && QDir().mkpath(folder))
            panel().grab().save(folder + QStringLiteral("/power-rule-panel-%1.png").arg(QLatin1String(c.button)));
        EXPECT_TRUE(button(c.complexity)->isChecked());
        // The question type and the notation stay as they were.
        EXPECT_TRUE(button("multipleChoice")->isChecked());
        EXPECT_TRUE(button("IDC_FORMATBOTH")->isChecked());
        // Brings the panel's state into the saved options, which the checks below read.
        ASSERT_TRUE(m_set.pullOptions());
        const Values& saved = m_set.savedOptions();
        // The flags are 0 or 1, so a sum of 0 means that all six are clear.
        EXPECT_EQ(saved.m_bNegativeExponents + saved.m_bRadicals + saved.m_bReciprocalPowers + saved.m_bLetterExponents
                      + saved.m_bRadicalCoefficients + saved.m_bLetterCoefficients,
                  0);
        // What no preset names keeps its stored value.
        EXPECT_EQ(saved.m_nAnswerForm, Values::BothAnswers);
        EXPECT_EQ(saved.m_bGivenVariable, 1);
        EXPECT_EQ(saved.m_strCoefficientMax, CString("7"));
        EXPECT_EQ(saved.m_strExponentMax, CString("5"));
        // This 1 comes from the click on multipleChoice above, not from the loaded record.
        EXPECT_EQ(saved.m_nQuestionType, 1);
    }
}

// The fields without a control keep their stored values through any
// number of edits of the panel.
TEST_F(DifferentiationPowerRuleOptionsTest, FieldsWithoutAControlTravelThroughEdits)
{
    loadUnusualRecord();
    // A copy, so that the pulls in the loop can't alter the values compared at the end.
    const Values before = m_set.savedOptions();
    for (const char* name : {"IDC_CHECK_FRACT_COEF", "IDC_RADIO_TWO_TERM", "IDC_CHECK_CONSTANTS",
                             "IDC_CHECK_FRACTIONAL_EXPONENTS", "IDC_FORMATY", "IDC_RADIO_R_TERM"}) {
        click(name);
        panel().optionsChanged();
        // A full round trip after every click, from panel to saved options and back to the
        // controls, so a field dropped in either direction is lost before the final comparison.
        ASSERT_TRUE(m_set.pullOptions());
        m_set.pushOptions();
        panel().updateData(false);
    }
    const Values& after = m_set.savedOptions();
    EXPECT_EQ(after.m_strCoefficientMax, before.m_strCoefficientMax);
    EXPECT_EQ(after.m_strExponentMax, before.m_strExponentMax);
    for (int Values::*hidden : {&Values::m_nAnswerForm, &Values::m_bGivenVariable, &Values::m_bNegativeExponents,
                                &Values::m_bRadicals, &Values::m_bReciprocalPowers, &Values::m_bLetterExponents,
                                &Values::m_bRadicalCoefficients, &Values::m_bLetterCoefficients}) {
        EXPECT_EQ(after.*hidden, before.*hidden);
    }
    // These three show that the edits did arrive, so the hidden fields were not kept merely
    // because nothing was stored. Two terms was clicked first and Any last, so the last choice
    // must win.
    EXPECT_EQ(after.m_bRationalCoefficients, 1);
    EXPECT_EQ(after.m_nComplexity, Values::AnyTerms);
    EXPECT_EQ(after.m_nNotationFormat, Values::Leibniz);
}

} // namespace powerruleoptionstest
