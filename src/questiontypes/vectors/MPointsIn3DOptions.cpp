/*
 * Lays out the options panel for three-dimensional points and keeps its controls consistent with
 * one another. The same groups, radio buttons and check box are described twice, as an OvForm in
 * buildOvForm and as Qt widgets in setupUi, and the shared object names tie both to the field
 * table. When an option changes, optionsChanged runs applyRules, which reads the controls, asks
 * the plain function panelRules what is allowed and writes the outcome back, and then the examples
 * are refreshed.
 */
#include "questiontypes/vectors/MPointsIn3DOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <optional>

namespace pointsin3dpanel {

using PointsPanel = MPointsIn3DOptions;
using PointsValues = MPointsIn3DOptionValues;

// Serves as the translation context and as the name the form hooks are registered under. Texts
// looked up in a context without a translation come back untranslated, so a change here must be
// matched in the translation files.
const char* const kPointsContext = "MPointsIn3DOptions";
const char* const kPointsTitle = "Points in Three Dimensions";
const char* const kPointsOptionsBox = "groupBox_Options";
const char* const kPointsStyleBox = "groupBox_Guide_Style";
const char* const kPointsComplexityBox = "groupBox_Complexity";
// Declared constexpr, unlike the names above, because the constexpr table kFields uses it; a
// pointer that is merely const could not be read there.
constexpr const char* kPointsProvideGraph = "IDC_PROVIDEGRAPH";

QString pointsTr(const char* text)
{
    return QCoreApplication::translate(kPointsContext, text);
}

// Nothing here refers to this object again: its constructor hands over the hooks and the functions
// that create and free the Qt form while static objects are being initialized.
const MFormHooksSetter kPointsHooksSetter(kPointsContext, panelframe::formHooks<PointsPanel>(),
                                          &panelframe::createQtForm<PointsPanel>, &freeQtFormObject);

// In the order of their option values.
const std::array<panelframe::Control, PointsValues::kGuideStyleCount> kStyleButtons = {{
    {"IDC_STYLE1", "Base and altitude"},
    {"IDC_STYLE2", "Three arrows"},
    {"IDC_STYLE3", "Box"},
}};
// A button's position is the value stored in m_nComplexity. The first name is also the one kFields
// gives for the group, so a reordering must be carried through there and in the generator's text
// table.
const std::array<panelframe::Control, PointsValues::kKindCount> kKindButtons = {{
    {"IDC_DESCRIBE", "Describe the location of a point"},
    {"IDC_NAME", "Name the coordinates of a point"},
    {"IDC_PLOT", "Plot a point"},
}};
// Used for the Qt form only. buildOvForm spells out the same captions itself, so a changed wording
// has to be changed in both places.
const std::array<panelframe::Control, 4> kPointsTexts = {{
    {kPointsOptionsBox, "Options"},
    {kPointsStyleBox, "Guide Style"},
    {kPointsProvideGraph, "Provide a graph"},
    {kPointsComplexityBox, "Complexity"},
}};

// A preset sets the kind and, unless it leaves it, the guide style; the
// answer format and the printed axes stay as they are.
struct PointsPreset
{
    int complexity;
    // Empty means that the panel's present style is kept.
    std::optional<int> guideStyle;
};
// Indexed by the preset level. Describe leaves the style alone because panelRules disables the
// styles for that kind; the other two levels go to Box.
constexpr std::array<PointsPreset, 3> kPointsPresets = {{
    {PointsValues::Describe, std::nullopt},
    {PointsValues::Name, PointsValues::Box},
    {PointsValues::Plot, PointsValues::Box},
}};

void applyPointsPreset(PointsPanel& panel, const PointsPreset& preset)
{
    panel.m_nComplexity = preset.complexity;
    if (preset.guideStyle)
        panel.m_nGuideStyle = *preset.guideStyle;
}

} // namespace pointsin3dpanel

// Each row gives a member, its smallest and largest value, the control that shows it and how it is
// shown. A radio group is named by its first button and its value is the index of the checked one,
// so the upper bounds follow from the counts.
constexpr optionfields::Table<MPointsIn3DOptionValues, MPointsIn3DOptionValues::kOptionCount>
    MPointsIn3DOptionValues::kFields = {{
    {&MPointsIn3DOptionValues::m_nMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MPointsIn3DOptionValues::m_nGuideStyle, 0, kGuideStyleCount - 1, "IDC_STYLE1", optionfields::Shown::RadioIndex},
    {&MPointsIn3DOptionValues::m_nComplexity, 0, kKindCount - 1, "IDC_DESCRIBE", optionfields::Shown::RadioIndex},
    {&MPointsIn3DOptionValues::m_nProvideGraph, 0, 1, pointsin3dpanel::kPointsProvideGraph,
     optionfields::Shown::CheckInt},
}};
// Stops the build when a row breaks the table's rules, rather than letting the panel find out at
// run time.
static_assert(optionfields::wellFormed(MPointsIn3DOptionValues::kFields));

namespace pointsin3d {

// Depends on its arguments alone, without any widget. For Plot with the box checked, free response
// (0) leaves it enabled and checked, while multiple choice (1) disables it and returns 0. Describe
// in free response disables it but still returns 1, which is why the generator tests the kind
// together with m_nProvideGraph.
PanelRuleOutcome panelRules(int multipleChoice, int complexity, int provideGraph)
{
    PanelRuleOutcome out;
    out.stylesEnabled = complexity != MPointsIn3DOptionValues::Describe;
    out.provideGraphEnabled = complexity == MPointsIn3DOptionValues::Plot && multipleChoice != 1;
    // Disabled in free response the box keeps its check (and the set its
    // value); multiple choice clears it.
    out.provideGraph = (!out.provideGraphEnabled && multipleChoice == 1) ? 0 : provideGraph;
    return out;
}

} // namespace pointsin3d

// The level indexes the table without a check, so it must be 0, 1 or 2. Only the members are
// changed here, not the controls.
void MPointsIn3DOptions::applyPreset(MPointsIn3DOptions& panel, int level)
{
    pointsin3dpanel::applyPointsPreset(panel, pointsin3dpanel::kPointsPresets[size_t(level)]);
}

MPointsIn3DOptions::MPointsIn3DOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Object names and button group names repeat those of setupUi; keep the two in step, because the
// field table and applyRules find controls by these names.
void MPointsIn3DOptions::buildOvForm(OvForm& form)
{
    using namespace pointsin3dpanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kPointsContext, kPointsTitle);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(kPointsOptionsBox)), pointsTr("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    OvWidget* styles = addOvChild(row, new OvGroupBox(QLatin1String(kPointsStyleBox)), pointsTr("Guide Style"));
    // Styles and kinds get separate button groups, so that a choice in one does not clear the
    // choice in the other.
    panelframe::addOvRadios(form, styles, kStyleButtons, "buttonGroup1", kPointsContext);
    OvWidget* column = row->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_3")));
    addOvChild(column, new OvCheckBox(QLatin1String(kPointsProvideGraph)), pointsTr("Provide a graph"));
    OvWidget* kinds =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(kPointsComplexityBox)), pointsTr("Complexity"));
    panelframe::addOvRadios(form, kinds, kKindButtons, "buttonGroup2", kPointsContext);
    panelframe::buildOvRightPane(frame);
}

// Widgets are created with object names first and given their captions by retranslateUi near the
// end, so a new control needs a name here and an entry in one of the caption tables.
void MPointsIn3DOptions::setupUi(QWidget* panel)
{
    using namespace pointsin3dpanel;
    using panelframe::named;
    // The dialog takes the size its layout asks for.
    const panelframe::Panes frame = panelframe::setupFrame(panel, kPointsContext, QSize(0, 0));
    auto* options = named(new QGroupBox(panel), kPointsOptionsBox);
    auto* row = named(new QHBoxLayout(options), "horizontalLayout");
    row->setSpacing(12);
    row->addWidget(panelframe::addRadioColumn(panel, options, kPointsStyleBox, "verticalLayout_2", kStyleButtons,
                                              "buttonGroup1"));
    // Made without a parent; the row takes ownership when addLayout is called below.
    auto* column = named(new QVBoxLayout, "verticalLayout_3");
    column->addWidget(named(new QCheckBox(options), kPointsProvideGraph));
    column->addItem(new QSpacerItem(20, 66, QSizePolicy::Minimum, QSizePolicy::Fixed));
    row->addLayout(column);
    frame.left->addWidget(options);
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, kPointsComplexityBox, "verticalLayout",
                                                     kKindButtons, "buttonGroup2"));
    // The stretch takes up spare height, so the groups stay together at the top when the dialog is
    // taller than they need.
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 600));

    retranslateUi(panel);
    // Qt matches slots to child objects by object name, so this has to follow the creation and
    // naming of all the controls.
    QMetaObject::connectSlotsByName(panel);
}

void MPointsIn3DOptions::retranslateUi(QWidget* panel)
{
    using namespace pointsin3dpanel;
    panelframe::retranslateFrame(panel, kPointsContext, kPointsTitle);
    panelframe::setTexts(panel, kPointsContext, kPointsTexts);
    panelframe::setTexts(panel, kPointsContext, kStyleButtons);
    panelframe::setTexts(panel, kPointsContext, kKindButtons);
}

// Reads the controls into the members before judging them, since the rules must see what the user
// has just chosen.
void MPointsIn3DOptions::applyRules()
{
    updateData(true);
    const pointsin3d::PanelRuleOutcome outcome =
        pointsin3d::panelRules(m_nMultipleChoice, m_nComplexity, m_nProvideGraph);
    for (const panelframe::Control& button : pointsin3dpanel::kStyleButtons)
        record(button.name)->setEnabled(outcome.stylesEnabled);
    OvWidget* provide = record(pointsin3dpanel::kPointsProvideGraph);
    provide->setEnabled(outcome.provideGraphEnabled);
    // With Plot and the box checked, a switch to multiple choice turns 1 into 0 here, in the
    // member and on the control alike. The earlier check is not remembered: back in free response
    // the box is enabled but unchecked.
    if (outcome.provideGraph != m_nProvideGraph) {
        m_nProvideGraph = outcome.provideGraph;
        provide->setChecked(m_nProvideGraph != 0);
    }
    // Reads the controls once more, so the members agree with them after the box may have been
    // cleared.
    updateData(true);
}

void MPointsIn3DOptions::optionsChanged()
{
    // Comes before the examples are refreshed, so that they are made from options the rules have
    // already corrected.
    applyRules();
    updateExamples();
}
