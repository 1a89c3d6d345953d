/*
 * Builds the boxes shared by the linear system panels: a number-size slider, the level radios,
 * optional check boxes and the choice of two or three equations. The same structure is made twice,
 * as an OvWidget tree by buildOvBoxes and as Qt widgets by setupBoxes, with matching object names.
 * The caller's Layout supplies the levels, the checks, the checked level and the translation
 * context. Qt widgets are created without texts, so retranslateBoxes has to follow setupBoxes.
 */
#include "questiontypes/matrices/LinearSystemPanel.h"

#include "model/OvForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <array>

namespace linearsystempanel {

namespace {

using panelframe::Control;
using panelframe::named;

// The slider's form record spans positions the panels narrow to the size
// table when they open; the label shows a bound until then.
constexpr int kDescribedSliderMaximum = 99;
const char* const kRangePlaceholder = "1 to 200";

// Read in two ways: boxText looks up one entry by name for the OvWidget tree, and retranslateBoxes
// applies the whole table to the Qt widgets. A renamed control must change here and in both
// builders.
constexpr std::array<Control, 4> kBoxTexts = {{
    {"groupBox_Options", "Options"},
    {"label_5", "Size of numbers:"},
    {"IDC_ZEROONESTATIC", "Amount of 0's and 1's"},
    {"groupBox_Complexity", "Complexity"},
}};
// The first entry is the one setupBoxes checks at the start, so the order also decides the
// default.
constexpr std::array<Control, 2> kCounts = {{
    {"IDC_TWO", "Systems of two equations"},
    {"IDC_THREE", "Systems of three equations"},
}};
const char* const kLevelGroup = "buttonGroup7";
const char* const kCountGroup = "buttonGroup8";

// Looks texts up in the panel's own context, so even the shared ones need a translation under each
// panel that uses them.
QString tr(const Layout& layout, const char* text)
{
    return panelframe::translate(layout.context, text);
}

QString boxText(const Layout& layout, const char* name)
{
    return tr(layout, panelframe::textOf(kBoxTexts, name));
}

} // namespace

// Sets the texts while building, unlike setupBoxes, and returns the complexity box so that the
// caller can add its own controls to it.
OvWidget* buildOvBoxes(OvForm& form, const panelframe::OvPanes& frame, const Layout& layout)
{
    using panelframe::addOvChild;
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), boxText(layout, "groupBox_Options"));
    OvWidget* sizeRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("label_5")), boxText(layout, "label_5"));
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QStringLiteral("numRange")));
    slider->m_minimum = 0;
    slider->m_maximum = kDescribedSliderMaximum;
    slider->m_value = 0;
    addOvChild(sizeRow, new OvLabel(QStringLiteral("rangeLabel")), tr(layout, kRangePlaceholder));

    OvWidget* levels = addOvChild(options, new OvGroupBox(QStringLiteral("IDC_ZEROONESTATIC")),
                                  boxText(layout, "IDC_ZEROONESTATIC"));
    for (size_t i = 0; i < layout.levels.size(); ++i) {
        OvWidget* button = panelframe::addOvRadio(form, levels, layout.levels[i].name, kLevelGroup,
                                                  tr(layout, layout.levels[i].text));
        // Marks the one level whose index equals checkedLevel; an index outside the list would
        // leave them all unchecked.
        button->m_checked = int(i) == layout.checkedLevel;
    }
    for (const Control& check : layout.checks)
        addOvChild(options, new OvCheckBox(QString::fromLatin1(check.name)), tr(layout, check.text));

    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      boxText(layout, "groupBox_Complexity"));
    panelframe::addOvRadios(form, complexity, kCounts, kCountGroup, layout.context);
    return complexity;
}

// Returns the layout inside the complexity box, below whose radios the caller can append further
// widgets.
QVBoxLayout* setupBoxes(QWidget* panel, const panelframe::Panes& frame, const Layout& layout)
{
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Created without a parent; addLayout below hands it to the options box's layout, which then
    // owns it.
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_Size");
    sizeRow->addWidget(named(new QLabel(options), "label_5"));
    auto* slider = named(new QSlider(Qt::Horizontal, options), "numRange");
    slider->setRange(0, kDescribedSliderMaximum);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    sizeRow->addWidget(named(new QLabel(options), "rangeLabel"));
    optionsLayout->addLayout(sizeRow);

    auto* levels = named(new QGroupBox(options), "IDC_ZEROONESTATIC");
    auto* levelsLayout = named(new QHBoxLayout(levels), "horizontalLayout_Levels");
    // The group is no visible widget; it makes the radios exclusive and belongs to the panel,
    // where it can be found by name.
    auto* levelGroup = named(new QButtonGroup(panel), kLevelGroup);
    for (const Control& level : layout.levels) {
        auto* button = named(new QRadioButton(levels), level.name);
        // No id is passed, so Qt assigns negative ones counting down from -2. A level is therefore
        // identified by its position in buttons(), which follows the order of adding.
        levelGroup->addButton(button);
        levelsLayout->addWidget(button);
    }
    // checkedLevel must be a valid index into layout.levels, because at() does not accept one
    // outside the list.
    levelGroup->buttons().at(layout.checkedLevel)->setChecked(true);
    optionsLayout->addWidget(levels);
    for (const Control& check : layout.checks)
        optionsLayout->addWidget(named(new QCheckBox(options), check.name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* countGroup = named(new QButtonGroup(panel), kCountGroup);
    for (const Control& count : kCounts) {
        auto* button = named(new QRadioButton(complexity), count.name);
        countGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    countGroup->buttons().first()->setChecked(true);
    frame.left->addWidget(complexity);
    return complexityLayout;
}

// Finds the widgets by object name, so it can be run again whenever the language changes.
void retranslateBoxes(QWidget* panel, const Layout& layout)
{
    panelframe::setTexts(panel, layout.context, kBoxTexts);
    // This puts the placeholder back over any bound shown in the label, so a panel displaying a
    // real bound has to write it again afterwards.
    panelframe::setText(panel, "rangeLabel", tr(layout, kRangePlaceholder));
    panelframe::setTexts(panel, layout.context, layout.levels);
    panelframe::setTexts(panel, layout.context, layout.checks);
    panelframe::setTexts(panel, layout.context, kCounts);
}

} // namespace linearsystempanel
