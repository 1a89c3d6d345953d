/*
 * Builds the options panel for area-by-limits questions and keeps its controls consistent with the
 * chosen skill. The same control names run through the Qt widgets of setupUi, the records of
 * buildOvForm and the rows of kFields, and that is how a field finds its control. The constructor
 * builds the panel, and kForm bundles the builders with the presets. On a change, optionsChanged
 * lets updateControlStates clear, tick or disable what the skill does not allow, and only then
 * refreshes the examples.
 */
#include "questiontypes/calculus/MIntegrationAreaByLimitsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace arealimitspanel {

using PanelOptions = MIntegrationAreaByLimitsZPCOptions;
using Values = MIntegrationAreaByLimitsZPCOptionValues;
using panelframe::Control;
using panelframe::named;

const char* const kContext = "MIntegrationAreaByLimitsZPCOptions";
const char* const kTitle = "Area Under a Curve by Limit of Sums";
const char* const kTermsGroup = "buttonGroupNumberTerms";
const char* const kStartGroup = "buttonGroupStartZero";
const char* const kSkillGroup = "buttonGroupInstructions";

// Falls back to the English text when no translation is found under this context.
QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Constructed during static initialization; the name and function addresses it receives are
// constants, so it does not depend on the order of other initializers.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

struct BoxRow
{
    const char* name;
    const char* text;
    int Values::*member;
};
// Any mix of these may be ticked, and the generator draws among the ticked kinds.
// updateControlStates ticks Linear again when all three are clear.
const std::array<BoxRow, 3> kFunctionBoxes = {{
    {"IDC_CHECK_LINEAR", "Linear", &Values::m_bLinear},
    {"IDC_CHECK_QUADRATIC", "Quadratic", &Values::m_bQuadratic},
    {"IDC_CHECK_CUBIC", "Cubic", &Values::m_bCubic},
}};
const Control kTermRadios[3] = {
    {"radioButton_OneTerm", "One"},
    {"radioButton_TwoTerms", "Two"},
    {"radioButton_EitherTerms", "Either"},
};
// The position is the value of m_nStartAtZero: 0 starts at zero, 1 draws a start from 1 to 3, and
// 2 leaves it to an even chance. The question in the box title makes Yes the zero value.
const Control kStartRadios[3] = {
    {"radioButtonYesStartZero", "Yes"},
    {"radioButtonNoStartZero", "No"},
    {"radioButtonEitherStartZero", "Either"},
};
// The skills in their value order: the two evaluations, then the two
// areas under the label between them.
const Control kEvaluateRadios[2] = {
    {"radioButtonSum", "Evaluate sum"},
    {"radioButtonLimit", "Evaluate limit of sum as n goes to infinity"},
};
// These two continue the numbering of the evaluations above, so the upper sum is skill 2 and the
// lower sum skill 3, although they stand in a separate table.
const Control kAreaRadios[2] = {
    {"IDC_RADIO_CIRCUMSCRIBED", "Upper sum (always right endpoint)"},
    {"IDC_RADIO_INSCRIBED", "Lower sum (always left endpoint)"},
};
// The label and the texts in the tables above go to buildOvForm, while retranslateUi takes the Qt
// texts from the list below. A change of wording has to be made in both, or the two forms will
// differ.
const char* const kAreaLabel = "Find area under curve using limit as n goes to infinity of:";
const Control kOwnTexts[] = {
    {"groupBox_Options", "Options"},
    {"groupBox", "Functions"},
    {"IDC_CHECK_LINEAR", "Linear"},
    {"IDC_CHECK_QUADRATIC", "Quadratic"},
    {"IDC_CHECK_CUBIC", "Cubic"},
    {"groupBox_2", "Number of Terms"},
    {"radioButton_OneTerm", "One"},
    {"radioButton_TwoTerms", "Two"},
    {"radioButton_EitherTerms", "Either"},
    {"groupBox_3", "Interval starts at zero"},
    {"radioButtonYesStartZero", "Yes"},
    {"radioButtonNoStartZero", "No"},
    {"radioButtonEitherStartZero", "Either"},
    {"IDC_CHECK_GRAPH", "Provide a blank graph"},
    {"IDC_CHECK_SHADE", "Provide graph of the function"},
    {"groupBox_Complexity", "Complexity"},
    {"label_37", "Skills:"},
    {"radioButtonSum", "Evaluate sum"},
    {"radioButtonLimit", "Evaluate limit of sum as n goes to infinity"},
    {"label", "Find area under curve using limit as n goes to infinity of:"},
    {"IDC_RADIO_CIRCUMSCRIBED", "Upper sum (always right endpoint)"},
    {"IDC_RADIO_INSCRIBED", "Lower sum (always left endpoint)"},
};

// The presets differ only in the skill: linear and quadratic functions of
// two terms over an interval from zero.
void applyPreset(Values& panel, int skill)
{
    // The question type, the two graph boxes and the work lines are not touched, so they carry
    // over from the set the preset is applied to.
    panel.m_nSkill = skill;
    panel.m_bLinear = 1;
    panel.m_bQuadratic = 1;
    panel.m_bCubic = 0;
    panel.m_nNumberOfTerms = 1;
    panel.m_nStartAtZero = 0;
}

QHBoxLayout* indentedRow(const char* name)
{
    // The row is made without a parent; it gets one when the caller adds it to another layout,
    // which every caller must do. The fixed spacer in front makes the indent.
    auto* row = named(new QHBoxLayout, name);
    row->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    return row;
}

// The form of the panel: its Qt widgets, their texts and its form records.
void setupUi(QWidget* panel);
void retranslateUi(QWidget* panel);
void buildOvForm(OvForm& form);

} // namespace arealimitspanel

using AreaValues = MIntegrationAreaByLimitsZPCOptionValues;
using optionfields::Shown;

// The rows follow the saved order of the fields, so moving one would change how stored sets are
// read. The skill goes up to 4, one more than its buttons can select, and the work lines have no
// control at all.
constexpr optionfields::Table<AreaValues, AreaValues::kIntCount> AreaValues::kFields = {{
    {&AreaValues::m_nQuestionType, 0, 1, "freeResponse", Shown::RadioIndex},
    {&AreaValues::m_nSkill, 0, 4, "radioButtonSum", Shown::RadioIndex},
    {&AreaValues::m_bLinear, 0, 1, "IDC_CHECK_LINEAR", Shown::CheckInt},
    {&AreaValues::m_bQuadratic, 0, 1, "IDC_CHECK_QUADRATIC", Shown::CheckInt},
    {&AreaValues::m_bCubic, 0, 1, "IDC_CHECK_CUBIC", Shown::CheckInt},
    {&AreaValues::m_nNumberOfTerms, 0, 2, "radioButton_OneTerm", Shown::RadioIndex},
    {&AreaValues::m_nStartAtZero, 0, 2, "radioButtonYesStartZero", Shown::RadioIndex},
    {&AreaValues::m_bBlankGraph, 0, 1, "IDC_CHECK_GRAPH", Shown::CheckInt},
    {&AreaValues::m_bGraphOfFunction, 0, 1, "IDC_CHECK_SHADE", Shown::CheckInt},
    {&AreaValues::m_bShowWork, 0, 1, nullptr, Shown::Hidden},
}};
// The table is constexpr so that this check runs while compiling: a row that breaks its rules
// stops the build instead of failing when a panel opens.
static_assert(optionfields::wellFormed(AreaValues::kFields));

// The last entry passes the preset level straight on as the skill: level 0 evaluates sums, level 1
// limits and level 2 upper sums. Reordering the skills would therefore change the presets too.
const calculuspanel::Form<MIntegrationAreaByLimitsZPCOptionValues> MIntegrationAreaByLimitsZPCOptions::kForm = {
    &arealimitspanel::setupUi,
    &arealimitspanel::retranslateUi,
    &arealimitspanel::buildOvForm,
    [](MIntegrationAreaByLimitsZPCOptionValues& values, int level) { arealimitspanel::applyPreset(values, level); },
};

MIntegrationAreaByLimitsZPCOptions::MIntegrationAreaByLimitsZPCOptions(QWidget* parent)
    : CalculusOptionsPanel(parent)
{
    buildPanel();
}

MIntegrationAreaByLimitsZPCOptions::~MIntegrationAreaByLimitsZPCOptions() = default;

// The widget names here must stay equal to those in setupUi; updateControlStates looks its records
// up by them.
void arealimitspanel::buildOvForm(OvForm& form)
{
    using namespace arealimitspanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kContext, kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr_("Options"));
    OvWidget* functions = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox")), tr_("Functions"));
    for (const BoxRow& row : kFunctionBoxes)
        addOvChild(functions, new OvCheckBox(QLatin1String(row.name)), tr_(row.text));
    // No number of terms or start is selected until the exchange selects
    // the set's.
    OvWidget* terms = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_2")), tr_("Number of Terms"));
    for (const Control& radio : kTermRadios)
        panelframe::addOvRadio(form, terms, radio.name, kTermsGroup, tr_(radio.text));
    OvWidget* start =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_3")), tr_("Interval starts at zero"));
    for (const Control& radio : kStartRadios)
        panelframe::addOvRadio(form, start, radio.name, kStartGroup, tr_(radio.text));
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_CHECK_GRAPH")), tr_("Provide a blank graph"));
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_CHECK_SHADE")), tr_("Provide graph of the function"));

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    addOvChild(complexity, new OvLabel(QStringLiteral("label_37")), tr_("Skills:"));
    // The evaluations are added before the areas and into the same group, so a button's place in
    // the group equals its skill value.
    for (const Control& radio : kEvaluateRadios)
        panelframe::addOvRadio(form, complexity, radio.name, kSkillGroup, tr_(radio.text));
    addOvChild(complexity, new OvLabel(QStringLiteral("label")), tr_(kAreaLabel));
    for (const Control& radio : kAreaRadios)
        panelframe::addOvRadio(form, complexity, radio.name, kSkillGroup, tr_(radio.text));
    // Found by name, so this has to come after the loop that adds the button.
    form.findWidget(QStringLiteral("radioButtonSum"))->m_checked = true;
    panelframe::buildOvRightPane(frame);
}

void arealimitspanel::setupUi(QWidget* panel)
{
    using namespace arealimitspanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(1016, 635));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsColumn = named(new QVBoxLayout(options), "verticalLayout_8");
    auto* row = named(new QHBoxLayout, "horizontalLayout");
    auto* functions = named(new QGroupBox(options), "groupBox");
    auto* functionsColumn = named(new QVBoxLayout(functions), "verticalLayout_5");
    for (const BoxRow& box : kFunctionBoxes)
        functionsColumn->addWidget(named(new QCheckBox(functions), box.name));
    row->addWidget(functions);
    // The three buttons get a group of their own, parented to the panel, so choosing a number of
    // terms does not clear the chosen start. The box parents the buttons and the row places the
    // box.
    const auto radioBox = [&](const char* boxName, const char* layoutName, std::span<const Control> radios,
                              const char* groupName) {
        auto* box = named(new QGroupBox(options), boxName);
        auto* column = named(new QVBoxLayout(box), layoutName);
        auto* group = named(new QButtonGroup(panel), groupName);
        for (const Control& radio : radios) {
            auto* button = named(new QRadioButton(box), radio.name);
            group->addButton(button);
            column->addWidget(button);
        }
        row->addWidget(box);
    };
    radioBox("groupBox_2", "verticalLayout_6", kTermRadios, kTermsGroup);
    radioBox("groupBox_3", "verticalLayout_7", kStartRadios, kStartGroup);
    optionsColumn->addLayout(row);
    auto* graphs = named(new QVBoxLayout, "verticalLayout_2");
    graphs->setSpacing(0);
    graphs->addWidget(named(new QCheckBox(options), "IDC_CHECK_GRAPH"));
    // The second graph box is indented under the first because it depends on it: it can be ticked
    // only while a blank graph is provided.
    QHBoxLayout* shade = indentedRow("horizontalLayout_4");
    shade->addWidget(named(new QCheckBox(options), "IDC_CHECK_SHADE"));
    graphs->addLayout(shade);
    optionsColumn->addLayout(graphs);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityColumn = named(new QVBoxLayout(complexity), "verticalLayout");
    complexityColumn->addWidget(named(new QLabel(complexity), "label_37"));
    // One group spans both skill tables, so the four buttons exclude one another across the label
    // between them.
    auto* skills = named(new QButtonGroup(panel), kSkillGroup);
    // The lambda adds buttons to the group in the order of its calls, so the evaluations must come
    // first for the positions to match the skill values.
    const auto skillRows = [&](const char* rowName, const char* columnName, std::span<const Control> radios) {
        QHBoxLayout* indented = indentedRow(rowName);
        auto* column = named(new QVBoxLayout, columnName);
        column->setSpacing(0);
        for (const Control& radio : radios) {
            auto* button = named(new QRadioButton(complexity), radio.name);
            skills->addButton(button);
            column->addWidget(button);
        }
        indented->addLayout(column);
        // Adding the row to the column also gives the layouts built here their parent.
        complexityColumn->addLayout(indented);
    };
    skillRows("horizontalLayout_2", "verticalLayout_3", kEvaluateRadios);
    complexityColumn->addWidget(named(new QLabel(complexity), "label"));
    skillRows("horizontalLayout_3", "verticalLayout_4", kAreaRadios);
    // The group lists its buttons in the order they were added, so the first is radioButtonSum,
    // the same one that buildOvForm checks.
    skills->buttons().first()->setChecked(true);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 550));

    // Both calls find widgets by object name and therefore come last, when the whole tree exists.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void arealimitspanel::retranslateUi(QWidget* panel)
{
    using namespace arealimitspanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    // The list covers the boxes, labels and buttons made in setupUi; a control added there without
    // a row here would get no text.
    panelframe::setTexts(panel, kContext, kOwnTexts);
}

void MIntegrationAreaByLimitsZPCOptions::updateControlStates()
{
    using namespace arealimitspanel;
    // The decisions below read the fields, so the controls have to be read first.
    updateData(true);
    OvWidget* graph = record("IDC_CHECK_GRAPH");
    OvWidget* shade = record("IDC_CHECK_SHADE");
    const auto enableStarts = [this](bool enabled) {
        for (const Control& radio : kStartRadios)
            record(radio.name)->setEnabled(enabled);
    };
    // The start buttons are disabled but keep their choice, which returns when an area is chosen
    // again. It does no harm meanwhile, as the generator uses 0 for these two skills.
    if (m_nSkill == 0 || m_nSkill == 1) {
        // Sums and limits of sums are over [0, b] and come without graphs.
        for (OvWidget* box : {graph, shade}) {
            box->setChecked(false);
            box->setEnabled(false);
        }
        enableStarts(false);
    } else {
        // Disabling alone would leave an earlier No or Either in force, and the generator follows
        // the start option for areas, so Yes is checked before the buttons are locked.
        if (m_nSkill == 3) {
            // The lower sum is always asked over an interval from zero.
            record("radioButtonYesStartZero")->setChecked(true);
            enableStarts(false);
        } else {
            enableStarts(true);
        }
        // Only the box becomes usable again; a tick cleared while a sum or limit was chosen is not
        // brought back.
        graph->setEnabled(true);
        // The field still matches the box, since nothing in this branch has changed it. If the
        // blank graph is off while the function's graph is ticked, that tick is cleared, in line
        // with the generator, which draws nothing without the blank graph.
        if (m_bBlankGraph) {
            shade->setEnabled(true);
        } else {
            shade->setChecked(false);
            shade->setEnabled(false);
        }
    }
    // Tested for every skill, since each of them needs a kind of function to draw.
    if (!m_bLinear && !m_bQuadratic && !m_bCubic)
        record("IDC_CHECK_LINEAR")->setChecked(true);
    // The changes above were made to the controls, so the fields are read once more; otherwise
    // m_nStartAtZero could still hold 1 for a lower sum.
    updateData(true);
}

void MIntegrationAreaByLimitsZPCOptions::optionsChanged()
{
    updateControlStates();
    updateData(true);
    // Comes last so that the examples are made from the corrected options.
    updateExamples();
}
