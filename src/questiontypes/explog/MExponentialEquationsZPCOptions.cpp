/*
 * Builds the same options form twice, once as an OvForm tree and once as Qt widgets, from one set
 * of tables holding the object names and captions. The table kFields ties each option member to a
 * control by name, so the names in both forms, in the button tables and in kFields have to agree.
 * The constructor makes the form before it sets up the standard widgets. A change in the panel
 * runs through optionsChanged, which first settles the link between exact answers and integers and
 * then refreshes the examples.
 */
#include "questiontypes/explog/MExponentialEquationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using ExpEquationsPanel = MExponentialEquationsZPCOptions;

// The same string is the translation context of every text here and the name given to the hooks
// setter, so renaming it would part the form from its existing translations.
const char* const kExpEquationsContext = "MExponentialEquationsZPCOptions";
const char* const kExpEquationsTitle = "Solving Exponential Equations With Logarithms";

QString expEquationsTr(const char* text)
{
    return QCoreApplication::translate(kExpEquationsContext, text);
}

// A constant at namespace scope: its constructor hands over the hooks of both forms during static
// initialization.
const MFormHooksSetter kExpEquationsHooksSetter(kExpEquationsContext, panelframe::formHooks<ExpEquationsPanel>(),
                                                &panelframe::createQtForm<ExpEquationsPanel>, &freeQtFormObject);

using panelframe::Control;

// The base buttons in the grid's reading order: "10 or e" stands right of
// "10", yet its value is 2 (see baseControlNames).
constexpr std::array<Control, ExpEquationsPanel::kLogBaseCount> kExpEqBaseGridButtons = {{
    {"IDC_0_BASE10", "10", 0, 0},
    {"IDC_2_BASE10ORE", "10 or e", 0, 1},
    {"IDC_1_BASEE2", "e", 1, 0},
    {"IDC_3_ANY", "Any base", 1, 1},
}};
// The position in the table is the option's value: Round is 0 and Exact is 1, the value
// updateControls tests for.
constexpr std::array<Control, 2> kExpEqPrecisionButtons = {{
    {"IDC_ROUND", "Round"},
    {"IDC_EXACT2", "Exact"},
}};
// The position equals the count of numbers drawn, so "Two" at index 2 stands for two steps. The
// table for the outside steps repeats the captions but needs object names of its own, because
// controls are found by name.
constexpr std::array<Control, ExpEquationsPanel::kStepCount> kExpEqInsideButtons = {{
    {"IDC_ZEROIN", "Zero"},
    {"IDC_ONEIN", "One"},
    {"IDC_TWOIN", "Two"},
}};
constexpr std::array<Control, ExpEquationsPanel::kStepCount> kExpEqOutsideButtons = {{
    {"IDC_ZEROOUT", "Zero"},
    {"IDC_ONEOUT", "One"},
    {"IDC_TWOOUT", "Two"},
}};

const char* const kExpEqBaseGroupName = "buttonGroup3";
const char* const kExpEqPrecisionGroupName = "buttonGroup4";
const char* const kExpEqInsideGroupName = "buttonGroup5";
const char* const kExpEqOutsideGroupName = "buttonGroup6";

// Fixed texts of the form.
constexpr std::array<Control, 7> kExpEquationsTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Base", "Base"},
    {"groupBox_Precision", "Precision"},
    {"IDC_NOSOLUTION", "Include problems with no solution"},
    {"IDC_INTEGERS", "Only use integers in problems"},
    {"groupBox_Steps_Inside_Exponent", "Steps Inside Exponent"},
    {"groupBox_Steps_Outside_Exponent", "Steps Outside Exponent"},
}};

// Finds the caption by object name in the table that retranslateUi also uses, so both forms show
// the same text.
QString expEquationsFormText(const char* name)
{
    return expEquationsTr(panelframe::textOf(kExpEquationsTexts, name));
}

} // namespace

using optionfields::Shown;
// A row holds the member, its lowest and highest value, its control and the way the control shows
// it. A radio row names the button for value 0, such as IDC_ROUND for exactAnswers, and its upper
// bound is the button count less one: four bases give 0 to 3. Moving a row changes the saved order
// and so the meaning of options already stored.
constexpr optionfields::Table<MExponentialEquationsZPCOptionValues, MExponentialEquationsZPCOptionValues::kOptionCount>
    MExponentialEquationsZPCOptionValues::kFields = {{
    {&MExponentialEquationsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MExponentialEquationsZPCOptionValues::logBase, 0, kLogBaseCount - 1, "IDC_0_BASE10", Shown::RadioIndex},
    {&MExponentialEquationsZPCOptionValues::exactAnswers, 0, 1, "IDC_ROUND", Shown::RadioIndex},
    {&MExponentialEquationsZPCOptionValues::stepsInsideExponent, 0, kStepCount - 1, "IDC_ZEROIN", Shown::RadioIndex},
    {&MExponentialEquationsZPCOptionValues::stepsOutsideExponent, 0, kStepCount - 1, "IDC_ZEROOUT", Shown::RadioIndex},
    {&MExponentialEquationsZPCOptionValues::includeNoSolution, 0, 1, "IDC_NOSOLUTION", Shown::CheckInt},
    {&MExponentialEquationsZPCOptionValues::integersOnly, 0, 1, "IDC_INTEGERS", Shown::CheckInt},
}};
// Checked at compile time, so a malformed table stops the build.
static_assert(optionfields::wellFormed(MExponentialEquationsZPCOptionValues::kFields));

MExponentialEquationsZPCOptions::MExponentialEquationsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The first preset draws none of a, c, m and n, which leaves b^x = d; the second draws one number
// inside and one outside the exponent; the third draws all four with base e. All of them use
// rounded answers, and only that lets the third set integersOnly to 0: with exact answers
// updateControls would turn it back to 1.
const std::array<MExponentialEquationsZPCOptionValues, 3> MExponentialEquationsZPCOptions::kPresets = {{
    {.logBase = AnyBase, .exactAnswers = 0, .stepsInsideExponent = 0, .stepsOutsideExponent = 0,
     .includeNoSolution = 0, .integersOnly = 1},
    {.logBase = AnyBase, .exactAnswers = 0, .stepsInsideExponent = 1, .stepsOutsideExponent = 1,
     .includeNoSolution = 0, .integersOnly = 1},
    {.logBase = BaseE, .exactAnswers = 0, .stepsInsideExponent = 2, .stepsOutsideExponent = 2,
     .includeNoSolution = 1, .integersOnly = 0},
}};

// The index is the LogBase value, so index 2 is the "10 or e" button although it is second in the
// grid. Listing the names in grid order would swap the meanings of "e" and "10 or e".
const std::array<const char*, MExponentialEquationsZPCOptions::kLogBaseCount>&
MExponentialEquationsZPCOptions::baseControlNames()
{
    static const std::array<const char*, kLogBaseCount> names = {"IDC_0_BASE10", "IDC_1_BASEE2", "IDC_2_BASE10ORE",
                                                                 "IDC_3_ANY"};
    return names;
}

// Mirrors setupUi group by group. A control added to one form has to be added to the other under
// the same object name, or kFields and updateControls will not find it in both.
void MExponentialEquationsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kExpEquationsContext, kExpEquationsTitle);
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   expEquationsFormText("groupBox_Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    column->m_spacing = 12;
    OvWidget* baseRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    baseRow->m_spacing = 12;
    OvWidget* bases = addOvChild(baseRow, new OvGroupBox(QStringLiteral("groupBox_Base")),
                                 expEquationsFormText("groupBox_Base"));
    OvWidget* grid = bases->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    grid->m_spacing = 6;
    panelframe::addOvRadios(form, grid, kExpEqBaseGridButtons, kExpEqBaseGroupName, kExpEquationsContext, true);
    OvWidget* precision = addOvChild(baseRow, new OvGroupBox(QStringLiteral("groupBox_Precision")),
                                     expEquationsFormText("groupBox_Precision"));
    OvWidget* precisionColumn = precision->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    precisionColumn->m_spacing = 6;
    panelframe::addOvRadios(form, precisionColumn, kExpEqPrecisionButtons, kExpEqPrecisionGroupName, kExpEquationsContext);
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_NOSOLUTION")),
               expEquationsFormText("IDC_NOSOLUTION"));
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_INTEGERS")),
               expEquationsFormText("IDC_INTEGERS"));

    OvWidget* stepsRow = left->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* inside = addOvChild(stepsRow, new OvGroupBox(QStringLiteral("groupBox_Steps_Inside_Exponent")),
                                  expEquationsFormText("groupBox_Steps_Inside_Exponent"));
    OvWidget* insideColumn = inside->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    insideColumn->m_spacing = 6;
    panelframe::addOvRadios(form, insideColumn, kExpEqInsideButtons, kExpEqInsideGroupName, kExpEquationsContext);
    OvWidget* outside = addOvChild(stepsRow, new OvGroupBox(QStringLiteral("groupBox_Steps_Outside_Exponent")),
                                   expEquationsFormText("groupBox_Steps_Outside_Exponent"));
    OvWidget* outsideColumn = outside->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    outsideColumn->m_spacing = 6;
    panelframe::addOvRadios(form, outsideColumn, kExpEqOutsideButtons, kExpEqOutsideGroupName, kExpEquationsContext);
    // Takes up the spare height, so the groups above keep together at the top of the pane.
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without captions; retranslateUi fills them in at the end from the tables.
void MExponentialEquationsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kExpEquationsContext, QSize(897, 445));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    optionsLayout->setSpacing(12);
    // This layout has no parent yet; it gets one when addLayout puts it into the options box
    // below. The steps row further down works the same way.
    auto* baseRow = named(new QHBoxLayout, "horizontalLayout_BaseAndPrecision");
    baseRow->setSpacing(12);
    auto* bases = named(new QGroupBox(options), "groupBox_Base");
    auto* basesLayout = named(new QGridLayout(bases), "gridLayout_Base");
    basesLayout->setSpacing(6);
    // Takes two orders at once: baseControlNames gives the value of a button, the grid table its
    // caption and its place.
    panelframe::addRadioGrid(panel, bases, basesLayout, baseControlNames(), kExpEqBaseGridButtons, kExpEqBaseGroupName);
    baseRow->addWidget(bases);
    baseRow->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Precision", "verticalLayout_Precision",
                                             kExpEqPrecisionButtons, kExpEqPrecisionGroupName));
    optionsLayout->addLayout(baseRow);
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_NOSOLUTION"));
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_INTEGERS"));
    left->addWidget(options);

    auto* stepsRow = named(new QHBoxLayout, "horizontalLayout_Steps");
    stepsRow->setSpacing(0);
    stepsRow->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Steps_Inside_Exponent",
                                              "verticalLayout_Steps_Inside", kExpEqInsideButtons, kExpEqInsideGroupName));
    stepsRow->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Steps_Outside_Exponent",
                                              "verticalLayout_Steps_Outside", kExpEqOutsideButtons, kExpEqOutsideGroupName));
    left->addLayout(stepsRow);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    retranslateUi(panel);
    // Has to follow the creation of the controls, because Qt searches the panel's existing
    // children by object name to connect the slots.
    QMetaObject::connectSlotsByName(panel);
}

void MExponentialEquationsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kExpEquationsContext, kExpEquationsTitle);
    // The five tables together hold the captions of the form's own controls; a new button table
    // has to be added to this list or its buttons stay blank.
    for (std::span<const Control> controls : {std::span<const Control>(kExpEquationsTexts),
                                              std::span<const Control>(kExpEqBaseGridButtons),
                                              std::span<const Control>(kExpEqPrecisionButtons),
                                              std::span<const Control>(kExpEqInsideButtons),
                                              std::span<const Control>(kExpEqOutsideButtons)})
        panelframe::setTexts(panel, kExpEquationsContext, controls);
}

void MExponentialEquationsZPCOptions::updateControls()
{
    // Reads the controls first, so that the test below sees the button chosen now and not the
    // earlier one.
    updateData(true);
    OvWidget* integers = record("IDC_INTEGERS");
    if (exactAnswers == 1) {
        // The member and the box are set together, so the options agree with what the panel shows
        // without another read.
        integersOnly = 1;
        integers->setChecked(true);
        integers->setEnabled(false);
    } else {
        // Only unlocks the box. After a change from Exact back to Round it stays checked until the
        // user clears it, since the earlier setting is not kept.
        integers->setEnabled(true);
    }
}

// The order matters: the integers rule is applied first, the members are read again with the box
// as it now stands, and the examples come last so that they are built from settled options.
void MExponentialEquationsZPCOptions::optionsChanged()
{
    updateControls();
    updateData(true);
    updateExamples();
}
