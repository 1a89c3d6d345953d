/*
 * Defines the options panel for arithmetic and geometric means: its saved fields, its presets and
 * its controls. The panel is laid out twice, by buildOvForm as a tree of OvWidget records and by
 * setupUi as real Qt widgets, and the two have to agree on object names and order. Those names
 * also tie the controls to the rows of kFields. On a change, optionsChanged reads the controls
 * into the members, makes sure a count is checked and refreshes the examples.
 */
#include "questiontypes/sequences/MSequenceMeanZPCOptions.h"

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

namespace sequencemeanpanel {

using Panel = MSequenceMeanZPCOptions;

// Serves both as the translation context and as the name under which the form hooks are set, so
// changing it affects both.
const char* const kMeanContext = "MSequenceMeanZPCOptions";
const char* const kMeanTitle = "Arithmetic and Geometric Mean";
// Entry i is the label of the box countControlNames()[i]; the two arrays are walked with one index
// and must keep the same order.
const std::array<const char*, Panel::kCountBoxes> kCountTexts = {
    "One term missing", "Two terms missing", "Three terms missing", "Four terms missing", "Five terms missing"};

// Looks the text up at the time of the call, so running retranslateUi again picks up a newly
// installed translator.
QString trMean(const char* text)
{
    return QCoreApplication::translate(kMeanContext, text);
}

// The object exists for the effect of its constructor, which runs during static initialization; no
// other code here refers to it.
const MFormHooksSetter kMeanHooksSetter(kMeanContext, panelframe::formHooks<Panel>(),
                                        &panelframe::createQtForm<Panel>, &freeQtFormObject);

// Returns the pointer it was given, with its type, so that creating, naming and adding can be one
// expression. It serves layouts and button groups as well as widgets.
template <class W>
W* namedMeanWidget(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace sequencemeanpanel

namespace smp = sequencemeanpanel;

MSequenceMeanZPCOptions::MSequenceMeanZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// m_bMultipleChoice is not named, so it has its default 0 in these records and is no part of the
// preset. Each preset checks exactly one count, which keeps it a record that asks something.
// Designated initializers must follow the order in which the members are declared.
const std::array<MSequenceMeanZPCOptionValues, 3> MSequenceMeanZPCOptions::kPresets = {{
    {.m_nSequenceType = 0, .m_bIntegersOnly = 1, .m_bOneMissing = 1, .m_bTwoMissing = 0, .m_bThreeMissing = 0,
     .m_bFourMissing = 0, .m_bFiveMissing = 0},
    {.m_nSequenceType = 1, .m_bIntegersOnly = 0, .m_bOneMissing = 1, .m_bTwoMissing = 0, .m_bThreeMissing = 0,
     .m_bFourMissing = 0, .m_bFiveMissing = 0},
    {.m_nSequenceType = 1, .m_bIntegersOnly = 0, .m_bOneMissing = 0, .m_bTwoMissing = 0, .m_bThreeMissing = 0,
     .m_bFourMissing = 1, .m_bFiveMissing = 0},
}};

// The row order is the saved order, and the generator relies on it by position: sequence type at
// index 1, counts from index 3. Moving a row would change what saved values mean. The two radio
// rows name the first button of their group, so 0 stands for arithmetic and 1 for geometric.
constexpr optionfields::Table<MSequenceMeanZPCOptionValues, MSequenceMeanZPCOptionValues::kOptionCount>
    MSequenceMeanZPCOptionValues::kFields = {{
    {&MSequenceMeanZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MSequenceMeanZPCOptionValues::m_nSequenceType, 0, 1, "IDC_ARITHMETIC", optionfields::Shown::RadioIndex},
    {&MSequenceMeanZPCOptionValues::m_bIntegersOnly, 0, 1, "IDC_INTEGERS", optionfields::Shown::CheckInt},
    {&MSequenceMeanZPCOptionValues::m_bOneMissing, 0, 1, "IDC_ONETERM", optionfields::Shown::CheckInt},
    {&MSequenceMeanZPCOptionValues::m_bTwoMissing, 0, 1, "IDC_TWO", optionfields::Shown::CheckInt},
    {&MSequenceMeanZPCOptionValues::m_bThreeMissing, 0, 1, "IDC_THREE", optionfields::Shown::CheckInt},
    {&MSequenceMeanZPCOptionValues::m_bFourMissing, 0, 1, "IDC_FOUR", optionfields::Shown::CheckInt},
    {&MSequenceMeanZPCOptionValues::m_bFiveMissing, 0, 1, "IDC_FIVE", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MSequenceMeanZPCOptionValues::kFields));

// Same order as countControlNames. The pointers lead into this record, so writing through them
// changes it, and they are valid only as long as it lives.
std::array<int*, MSequenceMeanZPCOptionValues::kCountBoxes> MSequenceMeanZPCOptionValues::countMembers()
{
    return {&m_bOneMissing, &m_bTwoMissing, &m_bThreeMissing, &m_bFourMissing, &m_bFiveMissing};
}

const std::array<const char*, MSequenceMeanZPCOptions::kCountBoxes>& MSequenceMeanZPCOptions::countControlNames()
{
    static const std::array<const char*, kCountBoxes> names = {"IDC_ONETERM", "IDC_TWO", "IDC_THREE", "IDC_FOUR",
                                                               "IDC_FIVE"};
    return names;
}

// Texts are set here as each item is created, whereas setupUi leaves them to retranslateUi.
void MSequenceMeanZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, smp::kMeanContext, smp::kMeanTitle);
    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), smp::trMean("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* type =
        addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_Type_of_mean")), smp::trMean("Type of mean"));
    // Both radio buttons name the same group, and the first starts checked, matching the default
    // m_nSequenceType of 0.
    addOvRadio(form, type, "IDC_ARITHMETIC", "buttonGroup70", smp::trMean("Arithmetic"))->m_checked = true;
    addOvRadio(form, type, "IDC_GEOMETRIC", "buttonGroup70", smp::trMean("Geometric"));
    OvWidget* column = row->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_INTEGERS")), smp::trMean("Integers only"));
    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), smp::trMean("Complexity"));
    // One box per count, in the order of countControlNames, so that name and label come from the
    // same index.
    for (int i = 0; i < kCountBoxes; ++i)
        addOvChild(complexity, new OvCheckBox(QLatin1String(countControlNames()[size_t(i)])),
                   smp::trMean(smp::kCountTexts[size_t(i)]));
    panelframe::buildOvRightPane(frame);
}

void MSequenceMeanZPCOptions::setupUi(QWidget* panel)
{
    using smp::namedMeanWidget;
    const panelframe::Panes frame = panelframe::setupFrame(panel, smp::kMeanContext, QSize(897, 429));
    QVBoxLayout* left = frame.left;

    auto* options = namedMeanWidget(new QGroupBox(panel), "groupBox_Options");
    auto* row = namedMeanWidget(new QHBoxLayout(options), "horizontalLayout");
    row->setSpacing(12);
    auto* type = namedMeanWidget(new QGroupBox(options), "groupBox_Type_of_mean");
    auto* typeLayout = namedMeanWidget(new QVBoxLayout(type), "verticalLayout_2");
    auto* types = namedMeanWidget(new QButtonGroup(panel), "buttonGroup70");
    // Arithmetic has to be created first: it is then the first button of the group, the one
    // checked below.
    for (const char* name : {"IDC_ARITHMETIC", "IDC_GEOMETRIC"}) {
        auto* button = namedMeanWidget(new QRadioButton(type), name);
        types->addButton(button);
        typeLayout->addWidget(button);
    }
    types->buttons().first()->setChecked(true);
    row->addWidget(type);
    // Created without a parent; addLayout further down hands it to the row, which then owns it.
    auto* column = namedMeanWidget(new QVBoxLayout, "verticalLayout_3");
    column->addWidget(namedMeanWidget(new QCheckBox(options), "IDC_INTEGERS"));
    // The fixed vertical policy keeps this gap at its 40 pixels instead of letting it stretch.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed));
    row->addLayout(column);
    left->addWidget(options);

    auto* complexity = namedMeanWidget(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = namedMeanWidget(new QVBoxLayout(complexity), "verticalLayout");
    for (const char* name : countControlNames())
        complexityLayout->addWidget(namedMeanWidget(new QCheckBox(complexity), name));
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 0));

    // Both calls find widgets by object name, so they come after all controls have been created
    // and named.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MSequenceMeanZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, smp::kMeanContext, smp::kMeanTitle);
    panelframe::setText(panel, "groupBox_Options", smp::trMean("Options"));
    panelframe::setText(panel, "groupBox_Type_of_mean", smp::trMean("Type of mean"));
    panelframe::setText(panel, "groupBox_Complexity", smp::trMean("Complexity"));
    panelframe::setText(panel, "IDC_ARITHMETIC", smp::trMean("Arithmetic"));
    panelframe::setText(panel, "IDC_GEOMETRIC", smp::trMean("Geometric"));
    panelframe::setText(panel, "IDC_INTEGERS", smp::trMean("Integers only"));
    for (int i = 0; i < kCountBoxes; ++i)
        panelframe::setText(panel, countControlNames()[size_t(i)], smp::trMean(smp::kCountTexts[size_t(i)]));
}

// Runs when a control changes. Unchecking the last count, say "Two terms missing", leaves five
// zeros, and "One term missing" is checked in its place.
void MSequenceMeanZPCOptions::optionsChanged()
{
    updateData(true);
    bool anyCount = false;
    for (int* count : countMembers())
        anyCount = anyCount || *count != 0;
    if (!anyCount) {
        m_bOneMissing = 1;
        // The box has to be checked along with the member: the second updateData reads the
        // controls again and would otherwise put the 0 back.
        record("IDC_ONETERM")->setChecked(true);
    }
    updateData(true);
    // Comes last, so that the examples are made from the repaired options.
    updateExamples();
}
