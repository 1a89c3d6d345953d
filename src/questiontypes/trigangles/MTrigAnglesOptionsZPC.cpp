/*
 * Builds the angle options panel twice from one set of names and texts: as a tree of Ov records
 * and as a Qt form. Both builders give matching controls the same object name, and texts and
 * states are set later through those names. The tables run parallel: place i in a name table, in
 * its text table and in the option's values mean the same choice. When an option changes, the
 * Given group is first brought in line with the kind asked, and then the examples are refreshed.
 */
#include "questiontypes/trigangles/MTrigAnglesOptionsZPC.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using TrigAnglesPanel = MTrigAnglesOptionsZPC;

// How each kind treats the Given group: the form it forces (-1 none), and
// whether the teacher may choose.
struct TrigAnglesGivenRule
{
    int forced;
    bool open;
};
// Indexed by m_nComplexity, so the rows must stay in the order of the Kind values. A row that
// forces a form is closed to the teacher as well; the open row forces nothing.
constexpr std::array<TrigAnglesGivenRule, TrigAnglesPanel::kKindCount> kTrigAnglesGivenRules = {{
    {TrigAnglesPanel::Text, false},    // quadrant
    {TrigAnglesPanel::Diagram, false}, // measure from a figure
    {TrigAnglesPanel::Text, false},    // sketch
    {-1, true},                        // reference angle
}};

constexpr const char* kTrigAnglesContext = "MTrigAnglesOptionsZPC";
constexpr const char* kTrigAnglesTitle = "Angles";
const QSize kTrigAnglesPanelSize(897, 517);
const QSize kTrigAnglesPreviewMinimum(450, 450);

// Looks the text up at the time of the call. The tables therefore hold the untranslated literals,
// and retranslateUi can run again after a change of language.
QString trigAnglesTr(const char* text)
{
    return QCoreApplication::translate(kTrigAnglesContext, text);
}

const MFormHooksSetter kTrigAnglesHooksSetter(kTrigAnglesContext, panelframe::formHooks<TrigAnglesPanel>(),
                                              &panelframe::createQtForm<TrigAnglesPanel>, &freeQtFormObject);

// Row i labels the button named in row i of unitsControlNames(), and i is also the value of
// m_nUnits. Reordering one table alone would put a wrong label on a working button.
constexpr std::array<const char*, TrigAnglesPanel::kUnitsCount> kTrigAnglesUnitsButtonTexts = {"Degrees", "Radians",
                                                                                         "Either"};
constexpr std::array<const char*, TrigAnglesPanel::kGivenCount> kTrigAnglesGivenButtonTexts = {"Diagram", "Text"};
constexpr std::array<const char*, TrigAnglesPanel::kKindCount> kTrigAnglesKindButtonTexts = {
    "State the quadrant in which the terminal side lies", "Find the measure of the given angle",
    "Sketch the given angle", "State the reference angle"};
constexpr const char* kTrigAnglesUnitsGroup = "buttonGroup56";
constexpr const char* kTrigAnglesGivenGroup = "buttonGroup57";
constexpr const char* kTrigAnglesKindGroup = "buttonGroup58";
constexpr const char* kTrigAnglesBigName = "IDC_BIG";
// QCoreApplication::translate reads its source text as UTF-8, so the degree signs must reach it in
// that encoding.
constexpr const char* kTrigAnglesBigText = "Include angles beyond 360\u00B0 and -360\u00B0";
constexpr const char* kTrigAnglesOptionsText = "Options";
constexpr const char* kTrigAnglesUnitsText = "Units";
constexpr const char* kTrigAnglesGivenText = "Given";
constexpr const char* kTrigAnglesComplexityText = "Complexity";

// The texts of the panel's own controls, after the frame's.
struct TrigAnglesText
{
    const char* name;
    const char* text;
};
// The names must match those given in both buildOvForm and setupUi, because retranslateUi finds
// the boxes by name.
constexpr std::array<TrigAnglesText, 4> kTrigAnglesGroupTexts = {{
    {"groupBox_Options", kTrigAnglesOptionsText},
    {"groupBox_Units", kTrigAnglesUnitsText},
    {"groupBox_Given", kTrigAnglesGivenText},
    {"groupBox_Complexity", kTrigAnglesComplexityText},
}};

// Both arrays share the length N, so a name table and a text table of different sizes fail to
// compile.
template <size_t N>
void addTrigAnglesRadios(OvForm& form, OvWidget* parent, const std::array<const char*, N>& names,
                         const std::array<const char*, N>& texts, const char* group)
{
    for (size_t i = 0; i < N; ++i) {
        OvWidget* button = panelframe::addOvRadio(form, parent, names[i], group, trigAnglesTr(texts[i]));
        // Exactly one button of the group starts out checked. This is a start state and not the
        // default options: for the kinds it marks Quadrant (0), while the record's default is
        // Measure (1).
        button->m_checked = i == 0;
    }
}

// The button group belongs to the panel and the radio buttons to their group box, so Qt frees them
// with those parents. The buttons get no text here; retranslateUi supplies it.
template <size_t N>
QButtonGroup* addTrigAnglesButtons(QWidget* panel, QWidget* parent, QVBoxLayout* layout,
                                   const std::array<const char*, N>& names, const char* group)
{
    auto* buttons = panelframe::named(new QButtonGroup(panel), group);
    for (const char* name : names) {
        auto* button = panelframe::named(new QRadioButton(parent), name);
        // Added without an id, the buttons get negative ids from Qt (-2, -3 and so on). The option
        // value is a button's place in the name table, not its id.
        buttons->addButton(button);
        layout->addWidget(button);
    }
    buttons->buttons().first()->setChecked(true);
    return buttons;
}

} // namespace

// A question kind outside 0 .. 3 has no questions: a record out of range
// is refused whole.
constexpr optionfields::Table<MTrigAnglesOptionValues, MTrigAnglesOptionValues::kOptionCount>
    MTrigAnglesOptionValues::kFields = {{
    {&MTrigAnglesOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MTrigAnglesOptionValues::m_nUnits, 0, kUnitsCount - 1, "IDC_DEGREES", optionfields::Shown::RadioIndex},
    {&MTrigAnglesOptionValues::m_nGiven, 0, kGivenCount - 1, "IDC_DIAGRAM", optionfields::Shown::RadioIndex},
    {&MTrigAnglesOptionValues::m_nComplexity, 0, kKindCount - 1, "IDC_QUADRANT", optionfields::Shown::RadioIndex},
    {&MTrigAnglesOptionValues::m_bBigAngles, 0, 1, kTrigAnglesBigName, optionfields::Shown::CheckInt},
}};
// The row order is the saved order of the ints. The generator's kKindOption is 3, the zero-based
// place of m_nComplexity, so moving a row would make presetKind write into another option.
static_assert(optionfields::wellFormed(MTrigAnglesOptionValues::kFields));

// m_bMultipleChoice is left out of each entry and stays at its default of 0. Given agrees with the
// rule table: Measure has Diagram and Sketch has Text, so applyGivenRule leaves these choices as
// they are.
const std::array<MTrigAnglesOptionValues, 3> MTrigAnglesOptionsZPC::kPresets = {{
    {.m_nUnits = Degrees, .m_nGiven = Diagram, .m_nComplexity = Measure, .m_bBigAngles = 0},
    {.m_nUnits = Degrees, .m_nGiven = Text, .m_nComplexity = Sketch, .m_bBigAngles = 1},
    {.m_nUnits = Radians, .m_nGiven = Text, .m_nComplexity = ReferenceAngle, .m_bBigAngles = 1},
}};

// The records must exist before one can be looked up by name, so makeForm comes first. The
// quadrant button is hidden and not removed: the other kinds keep their places, with Measure still
// at 1.
MTrigAnglesOptionsZPC::MTrigAnglesOptionsZPC(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    // The quadrant questions are reached only through a saved set; the
    // panel does not offer them.
    record(kindControlNames()[Quadrant])->setVisible(false);
    setupStandardWidgets();
}

// The first name of each group is also the control name in that option's kFields row, so renaming
// a first button means changing both places.
const std::array<const char*, MTrigAnglesOptionsZPC::kUnitsCount>& MTrigAnglesOptionsZPC::unitsControlNames()
{
    static const std::array<const char*, kUnitsCount> names = {"IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"};
    return names;
}

const std::array<const char*, MTrigAnglesOptionsZPC::kGivenCount>& MTrigAnglesOptionsZPC::givenControlNames()
{
    // IDC_MEASUREMENT is place 1, the Text form, in which the angle is written out.
    static const std::array<const char*, kGivenCount> names = {"IDC_DIAGRAM", "IDC_MEASUREMENT"};
    return names;
}

const std::array<const char*, MTrigAnglesOptionsZPC::kKindCount>& MTrigAnglesOptionsZPC::kindControlNames()
{
    // The order is that of Kind: IDC_NAME is Measure (1) and IDC_REFERENCE is ReferenceAngle (3).
    static const std::array<const char*, kKindCount> names = {"IDC_QUADRANT", "IDC_NAME", "IDC_SKETCH",
                                                              "IDC_REFERENCE"};
    return names;
}

// Mirrors setupUi in names and nesting, but sets the texts at once. A control added here needs its
// counterpart there, under the same name.
void MTrigAnglesOptionsZPC::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kTrigAnglesContext, kTrigAnglesTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   trigAnglesTr(kTrigAnglesOptionsText));
    OvWidget* units =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Units")), trigAnglesTr(kTrigAnglesUnitsText));
    addTrigAnglesRadios(form, units, unitsControlNames(), kTrigAnglesUnitsButtonTexts, kTrigAnglesUnitsGroup);
    OvWidget* given =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Given")), trigAnglesTr(kTrigAnglesGivenText));
    addTrigAnglesRadios(form, given, givenControlNames(), kTrigAnglesGivenButtonTexts, kTrigAnglesGivenGroup);
    // The check box sits in the Options box, beside the Units and Given groups, so disabling Given
    // does not touch it.
    addOvChild(options, new OvCheckBox(QLatin1String(kTrigAnglesBigName)), trigAnglesTr(kTrigAnglesBigText));

    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      trigAnglesTr(kTrigAnglesComplexityText));
    addTrigAnglesRadios(form, complexity, kindControlNames(), kTrigAnglesKindButtonTexts, kTrigAnglesKindGroup);
    panelframe::buildOvRightPane(frame);
}

// Lays out the Qt form: Units and Given side by side with the check box below them, then the
// Complexity box. Texts come last, in one pass over the finished controls.
void MTrigAnglesOptionsZPC::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kTrigAnglesContext, kTrigAnglesPanelSize);

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Created without a parent; addLayout below hands it to optionsLayout, which then owns it.
    auto* row = named(new QHBoxLayout, "horizontalLayout_Options");
    auto* units = named(new QGroupBox(options), "groupBox_Units");
    addTrigAnglesButtons(panel, units, named(new QVBoxLayout(units), "verticalLayout_Units"), unitsControlNames(),
                         kTrigAnglesUnitsGroup);
    row->addWidget(units);
    auto* column = named(new QVBoxLayout, "verticalLayout_Given");
    auto* given = named(new QGroupBox(options), "groupBox_Given");
    addTrigAnglesButtons(panel, given, named(new QVBoxLayout(given), "verticalLayout_GivenButtons"),
                         givenControlNames(), kTrigAnglesGivenGroup);
    column->addWidget(given);
    // The expanding spacer takes up the spare height, so the shorter Given box stays at the top
    // beside Units. The layout owns the item.
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(column);
    optionsLayout->addLayout(row);
    optionsLayout->addWidget(named(new QCheckBox(options), kTrigAnglesBigName));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    addTrigAnglesButtons(panel, complexity, named(new QVBoxLayout(complexity), "verticalLayout_Complexity"),
                         kindControlNames(), kTrigAnglesKindGroup);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, kTrigAnglesPreviewMinimum);

    retranslateUi(panel);
    // Qt matches slots to child objects by object name, so this has to follow the creation and
    // naming of the controls.
    QMetaObject::connectSlotsByName(panel);
}

// Changes texts alone, never checked states, so it can be repeated on a panel in use.
void MTrigAnglesOptionsZPC::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kTrigAnglesContext, kTrigAnglesTitle);
    for (const TrigAnglesText& text : kTrigAnglesGroupTexts)
        panelframe::setText(panel, text.name, trigAnglesTr(text.text));
    for (size_t i = 0; i < kUnitsCount; ++i)
        panelframe::setText(panel, unitsControlNames()[i], trigAnglesTr(kTrigAnglesUnitsButtonTexts[i]));
    for (size_t i = 0; i < kGivenCount; ++i)
        panelframe::setText(panel, givenControlNames()[i], trigAnglesTr(kTrigAnglesGivenButtonTexts[i]));
    panelframe::setText(panel, kTrigAnglesBigName, trigAnglesTr(kTrigAnglesBigText));
    for (size_t i = 0; i < kKindCount; ++i)
        panelframe::setText(panel, kindControlNames()[i], trigAnglesTr(kTrigAnglesKindButtonTexts[i]));
}

// Example: with Diagram chosen, a switch to Sketch sets m_nGiven to 1, checks IDC_MEASUREMENT,
// clears IDC_DIAGRAM and disables the group. A later switch to the reference angle enables the
// group again but forces nothing, so Text stays chosen until the teacher changes it.
void MTrigAnglesOptionsZPC::applyGivenRule()
{
    // Brings the members up to date with the controls first, since the rule is picked by
    // m_nComplexity.
    updateData(true);
    // Guards the table lookup below: a kind outside 0 to 3 leaves the Given group untouched.
    if (m_nComplexity < 0 || m_nComplexity >= kKindCount)
        return;
    const TrigAnglesGivenRule& rule = kTrigAnglesGivenRules[size_t(m_nComplexity)];
    if (rule.forced >= 0) {
        m_nGiven = rule.forced;
        for (int i = 0; i < kGivenCount; ++i)
            record(givenControlNames()[size_t(i)])->setChecked(i == rule.forced);
    }
    for (const char* name : givenControlNames())
        record(name)->setEnabled(rule.open);
    record("groupBox_Given")->setEnabled(rule.open);
    // Reads the controls again, so that the members agree with the buttons just set.
    updateData(true);
}

// The rule has to run first: the examples are built from the live options and would otherwise show
// a Given form that the new kind does not allow.
void MTrigAnglesOptionsZPC::optionsChanged()
{
    applyGivenRule();
    updateExamples();
}
