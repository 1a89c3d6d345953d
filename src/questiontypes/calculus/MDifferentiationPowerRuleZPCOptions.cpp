/*
 * Builds the options panel for power-rule questions and ties its controls to the options they set.
 * Two parallel forms are made, the Qt widgets by setupUi and the OvForm records by buildOvForm,
 * largely from the same tables, so that a control has one name in both and in kFields. kForm
 * bundles these builders with the presets, and the constructor sets the default bounds and then
 * builds the panel. After a change, optionsChanged reads the controls, ticks a fallback in a group
 * left empty, reads again and refreshes the examples.
 */
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace powerrulepanel {

using PanelOptions = MDifferentiationPowerRuleZPCOptions;
using Values = MDifferentiationPowerRuleZPCOptionValues;
using panelframe::Control;
using panelframe::named;

// This string is the translation context, the name of the form and the key given to the form
// hooks, so a change here reaches all three.
const char* const kContext = "MDifferentiationPowerRuleZPCOptions";
const char* const kTitle = "Power Rule for Differentiation";

// The lookup goes by context and English wording, so rewording a text in the tables below parts it
// from its translation. Without a match Qt returns the English text itself.
QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// This object exists for what its constructor does during static initialization. kContext is a
// constant pointer to a literal, so it is already set when that constructor runs, whatever the
// order of the other initializers.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

// The radio groups, their buttons in the order of the values they set.
const char* const kNotationGroup = "buttonGroup32";
// The row number is the value of m_nNotationFormat: a stored 2 shows Either. Reordering the rows
// would make saved sets show another notation, and the first name has to stay the one kFields
// gives for that field.
const std::array<Control, 3> kNotationRadios = {{
    {"IDC_FORMATY", "Leibniz"},
    {"IDC_FORMATFX", "Lagrange"},
    {"IDC_FORMATBOTH", "Either"},
}};
const char* const kComplexityGroup = "buttonGroup34";
// Four rows answer to the range 0 to 3 that kFields sets for m_nComplexity; a fifth button would
// need the range widened too.
const std::array<Control, 4> kComplexityRadios = {{
    {"IDC_RADIO_ONE_TERM", "One term"},
    {"IDC_RADIO_TWO_TERM", "Two terms"},
    {"IDC_RADIO_THREE_TERM", "Three terms"},
    {"IDC_RADIO_R_TERM", "Any"},
}};

// A check box and the field it shows.
struct BoxRow
{
    const char* name;
    const char* text;
    // A pointer to member, so that optionsChanged can read the field from the panel itself with
    // this->*row.member; this works because the panel inherits the values record.
    int Values::*member;
};
// Named apart from the tables because each of these two boxes is also the fallback of its group,
// and both uses must name the same box.
const char* const kIntegerCoefficientBox = "IDC_CHECK_INT_COEF";
const char* const kIntegerExponentBox = "IDC_CHECK_POS_INT_EXP";
const std::array<BoxRow, 2> kCoefficientBoxes = {{
    {kIntegerCoefficientBox, "Integer", &Values::m_bIntegerCoefficients},
    {"IDC_CHECK_FRACT_COEF", "Rational", &Values::m_bRationalCoefficients},
}};
// The constant term counts as a member of this group: with it ticked and both exponent boxes
// clear, the group is not empty and no fallback is ticked.
const std::array<BoxRow, 3> kExponentBoxes = {{
    {"IDC_CHECK_CONSTANTS", "Constant term", &Values::m_bConstantTerm},
    {kIntegerExponentBox, "Integer exponent", &Values::m_bIntegerExponents},
    {"IDC_CHECK_FRACTIONAL_EXPONENTS", "Rational exponent", &Values::m_bRationalExponents},
}};

// A group of boxes of which one at least stays ticked: when the user
// clears them all, the fallback is ticked again.
struct AtLeastOne
{
    // A view into one of the tables above, not a copy; those tables have static storage, so it
    // stays valid.
    std::span<const BoxRow> boxes;
    const char* fallback;
};
const std::array<AtLeastOne, 2> kAtLeastOne = {{
    {kExponentBoxes, kIntegerExponentBox},
    {kCoefficientBoxes, kIntegerCoefficientBox},
}};

// What each preset writes. The kinds of term and coefficient that no box
// shows are cleared; the question type, the notation, the answer form, the
// wording of the directions and the bounds stay.
struct PresetRow
{
    int complexity;
    int integerExponents;
    int rationalExponents;
    int constantTerm;
    int integerCoefficients;
    int rationalCoefficients;
};
// The numbers follow the field order of PresetRow: kEasy is one term with integer exponents, a
// constant term and integer coefficients. Each of the three presets leaves a box ticked in both
// groups, so none of them calls for a fallback.
constexpr PresetRow kEasy = {Values::OneTerm, 1, 0, 1, 1, 0};
constexpr PresetRow kMedium = {Values::TwoTerms, 1, 0, 0, 1, 0};
constexpr PresetRow kHard = {Values::TwoTerms, 0, 1, 0, 1, 0};
constexpr std::array<const PresetRow*, 3> kPresets = {&kEasy, &kMedium, &kHard};
// A new kind of term or coefficient without a box belongs in this list as well as in kFields;
// otherwise a preset would leave it as the previous set had it.
constexpr std::array<int Values::*, 6> kHiddenKinds = {
    &Values::m_bNegativeExponents, &Values::m_bRadicals,           &Values::m_bReciprocalPowers,
    &Values::m_bLetterExponents,   &Values::m_bRadicalCoefficients, &Values::m_bLetterCoefficients,
};

void applyPreset(Values& panel, const PresetRow& row)
{
    panel.m_nComplexity = row.complexity;
    panel.m_bIntegerExponents = row.integerExponents;
    panel.m_bRationalExponents = row.rationalExponents;
    panel.m_bConstantTerm = row.constantTerm;
    panel.m_bIntegerCoefficients = row.integerCoefficients;
    panel.m_bRationalCoefficients = row.rationalCoefficients;
    for (int Values::*hidden : kHiddenKinds)
        panel.*hidden = 0;
}

// The options group has the height of its row of three boxes.
constexpr int kOptionsHeight = 130;

QGroupBox* boxColumn(QWidget* owner, const char* boxName, const char* layoutName, std::span<const BoxRow> boxes,
                     bool closingSpacer)
{
    auto* group = named(new QGroupBox(owner), boxName);
    auto* layout = named(new QVBoxLayout(group), layoutName);
    for (const BoxRow& row : boxes)
        layout->addWidget(named(new QCheckBox(group), row.name));
    // The coefficient column has two boxes where its neighbours have three rows. The expanding
    // spacer below them takes up the spare height, so the boxes stay at the top instead of
    // spreading out.
    if (closingSpacer)
        layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return group;
}

// The form of the panel: its Qt widgets, their texts and its form records.
void setupUi(QWidget* panel);
void retranslateUi(QWidget* panel);
void buildOvForm(OvForm& form);

} // namespace powerrulepanel

using PowerRuleValues = MDifferentiationPowerRuleZPCOptionValues;
using optionfields::Shown;

// A row gives the field, its lowest and highest value, its control and how that control shows it.
// A RadioIndex row names the first button of its group, and the field holds the position of the
// checked one. Hidden rows have no control, so their values come from elsewhere, such as a stored
// set or a preset.
const optionfields::Table<PowerRuleValues, PowerRuleValues::kIntCount> PowerRuleValues::kFields = {{
    {&PowerRuleValues::m_nQuestionType, 0, 1, "freeResponse", Shown::RadioIndex},
    {&PowerRuleValues::m_nComplexity, 0, 3, "IDC_RADIO_ONE_TERM", Shown::RadioIndex},
    {&PowerRuleValues::m_nNotationFormat, 0, 2, "IDC_FORMATY", Shown::RadioIndex},
    {&PowerRuleValues::m_nAnswerForm, 0, 2, nullptr, Shown::Hidden},
    {&PowerRuleValues::m_bGivenVariable, 0, 1, nullptr, Shown::Hidden},
    {&PowerRuleValues::m_bIntegerExponents, 0, 1, "IDC_CHECK_POS_INT_EXP", Shown::CheckInt},
    {&PowerRuleValues::m_bNegativeExponents, 0, 1, nullptr, Shown::Hidden},
    {&PowerRuleValues::m_bRadicals, 0, 1, nullptr, Shown::Hidden},
    {&PowerRuleValues::m_bRationalExponents, 0, 1, "IDC_CHECK_FRACTIONAL_EXPONENTS", Shown::CheckInt},
    {&PowerRuleValues::m_bReciprocalPowers, 0, 1, nullptr, Shown::Hidden},
    {&PowerRuleValues::m_bConstantTerm, 0, 1, "IDC_CHECK_CONSTANTS", Shown::CheckInt},
    {&PowerRuleValues::m_bLetterExponents, 0, 1, nullptr, Shown::Hidden},
    {&PowerRuleValues::m_bIntegerCoefficients, 0, 1, "IDC_CHECK_INT_COEF", Shown::CheckInt},
    {&PowerRuleValues::m_bRationalCoefficients, 0, 1, "IDC_CHECK_FRACT_COEF", Shown::CheckInt},
    {&PowerRuleValues::m_bRadicalCoefficients, 0, 1, nullptr, Shown::Hidden},
    {&PowerRuleValues::m_bLetterCoefficients, 0, 1, nullptr, Shown::Hidden},
}};

const calculuspanel::Form<MDifferentiationPowerRuleZPCOptionValues> MDifferentiationPowerRuleZPCOptions::kForm = {
    &powerrulepanel::setupUi,
    &powerrulepanel::retranslateUi,
    &powerrulepanel::buildOvForm,
    [](MDifferentiationPowerRuleZPCOptionValues& values, int level) {
        // The level is used unchecked as an index, so it must be 0, 1 or 2, for kEasy, kMedium and
        // kHard.
        powerrulepanel::applyPreset(values, *powerrulepanel::kPresets[level]);
    },
};

MDifferentiationPowerRuleZPCOptions::MDifferentiationPowerRuleZPCOptions(QWidget* parent)
    : CalculusOptionsPanel(parent)
{
    using namespace powerrulepanel;
    // The two bounds are strings with no row in kFields, so their defaults are set here. They pass
    // through tr_, which lets a translation supply its own digits.
    m_strCoefficientMax = CString::fromQString(tr_("9"));
    m_strExponentMax = CString::fromQString(tr_("9"));
    buildPanel();
}

MDifferentiationPowerRuleZPCOptions::~MDifferentiationPowerRuleZPCOptions() = default;

// The group and control names repeat those that setupUi gives the Qt widgets; a renamed control
// has to change in both, and in kFields where it is listed.
void powerrulepanel::buildOvForm(OvForm& form)
{
    using namespace powerrulepanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kContext, kTitle);
    form.m_objectName = QLatin1String(kContext);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr_("Options"));
    OvWidget* notation = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox")), tr_("Notation"));
    panelframe::addOvRadios(form, notation, kNotationRadios, kNotationGroup, kContext);
    OvWidget* coefficients = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_2")), tr_("Coefficients"));
    for (const BoxRow& row : kCoefficientBoxes)
        addOvChild(coefficients, new OvCheckBox(QLatin1String(row.name)), tr_(row.text));
    OvWidget* exponents = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_3")), tr_("Exponents"));
    for (const BoxRow& row : kExponentBoxes)
        addOvChild(exponents, new OvCheckBox(QLatin1String(row.name)), tr_(row.text));
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    panelframe::addOvRadios(form, complexity, kComplexityRadios, kComplexityGroup, kContext);
    panelframe::buildOvRightPane(frame);
}

void powerrulepanel::setupUi(QWidget* panel)
{
    using namespace powerrulepanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(1016, 617));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    options->setFixedHeight(kOptionsHeight);
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_4");
    QGroupBox* notation =
        panelframe::addRadioColumn(panel, options, "groupBox", "verticalLayout_3", kNotationRadios, kNotationGroup);
    row->addWidget(notation);
    // Only this column asks for the closing spacer; the exponent column fills its height with
    // three boxes.
    row->addWidget(boxColumn(options, "groupBox_2", "verticalLayout_2", kCoefficientBoxes, true));
    row->addWidget(boxColumn(options, "groupBox_3", "verticalLayout_4", kExponentBoxes, false));
    frame.left->addWidget(options);

    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Complexity", "verticalLayout",
                                                     kComplexityRadios, kComplexityGroup));
    panelframe::setupRightPane(panel, frame, QSize(450, 550));

    // The texts are set by object name, so the widgets must be created and named first.
    // connectSlotsByName also searches the existing children by name, and would miss a widget
    // added after it.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void powerrulepanel::retranslateUi(QWidget* panel)
{
    using namespace powerrulepanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    panelframe::setText(panel, "groupBox_Options", tr_("Options"));
    panelframe::setText(panel, "groupBox", tr_("Notation"));
    panelframe::setText(panel, "groupBox_2", tr_("Coefficients"));
    panelframe::setText(panel, "groupBox_3", tr_("Exponents"));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    panelframe::setTexts(panel, kContext, kNotationRadios);
    panelframe::setTexts(panel, kContext, kComplexityRadios);
    for (const BoxRow& row : kCoefficientBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
    for (const BoxRow& row : kExponentBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
}

void MDifferentiationPowerRuleZPCOptions::optionsChanged()
{
    using namespace powerrulepanel;
    // Brings the fields up to date with the boxes, since the test below reads the fields and not
    // the controls.
    updateData(true);
    // Only the boxes shown count: a set whose hidden kinds are on still
    // gets the fallback ticked when every box of its group is clear.
    for (const AtLeastOne& group : kAtLeastOne) {
        bool any = false;
        for (const BoxRow& row : group.boxes)
            any = any || this->*row.member != 0;
        // This ticks the control only; the field behind it is still 0 until the next updateData.
        if (!any)
            record(group.fallback)->setChecked(true);
    }
    // Carries a fallback tick into its field, so that the examples are not made from a group with
    // every shown kind off.
    updateData(true);
    updateExamples();
}
