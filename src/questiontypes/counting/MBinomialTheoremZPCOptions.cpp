/*
 * Defines the saved option table and the presets of the binomial theorem type and builds its panel
 * twice: as a tree of Ov items in buildOvForm and as real Qt widgets in setupUi. Both draw on the
 * same tables of names and captions. Object names tie everything together: the option table, the
 * records used by the constructor and slots, and retranslateUi all refer to controls by name, so a
 * renamed control has to change in each place. The two power slots keep the lowest power at or
 * below the highest before they report a change.
 */
#include "questiontypes/counting/MBinomialTheoremZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

namespace binomialpanel {

using Panel = MBinomialTheoremZPCOptions;
using panelframe::Control;

// Serves as the translation context, the key the form hooks are registered under and the object
// name of the Ov form, so a change here reaches all three.
const char* const kContext = "MBinomialTheoremZPCOptions";
const char* const kTitle = "The Binomial Theorem";

// One never / sometimes / always group: its box, the column layout of its
// buttons, the button group and the buttons in value order.
struct ScaleGroup
{
    // These names become Qt object names, by which the captions are set later.
    const char* boxName;
    const char* title;
    const char* layoutName;
    const char* groupName;
    std::array<Control, 3> buttons;
};

// In the order the groups are made: the left column top to bottom, then the
// right one.
const std::array<ScaleGroup, 4> kScaleGroups = {{
    {"groupBox_Coefficients",
     "Coefficients",
     "verticalLayout_Coefficients",
     "buttonGroup44",
     {{{"IDC_NEVER1", "Never"}, {"IDC_SOMETIMES1", "Sometimes"}, {"IDC_ALWAYS1", "Always"}}}},
    {"groupBox_Difference",
     "Difference",
     "verticalLayout_Difference",
     "buttonGroup46",
     {{{"IDC_NEVER3", "Never"}, {"IDC_SOMETIMES3", "Sometimes"}, {"IDC_ALWAYS3", "Always"}}}},
    {"groupBox_Exponents_Inside_Binomial",
     "Exponents Inside Binomial",
     "verticalLayout_Exponents",
     "buttonGroup45",
     {{{"IDC_NEVER4", "Never"}, {"IDC_SOMETIMES4", "Sometimes"}, {"IDC_ALWAYS4", "Always"}}}},
    {"groupBox_Variables",
     "Variables",
     "verticalLayout_Variables",
     "buttonGroup47",
     {{{"IDC_NEVER5", "One"}, {"IDC_SOMETIMES5", "One or two"}, {"IDC_ALWAYS5", "Two"}}}},
}};
// Groups 0 and 1 go to the left column and the rest to the right, in both builds of the form.
constexpr size_t kLeftColumnGroups = 2;

// In the order of the complexity values 0, 1 and 2, which the generator reads as its kinds.
const std::array<Control, 3> kComplexityButtons = {{
    {"IDC_COEFFICIENT", "Find a coefficient"},
    {"IDC_TERM", "Find a term"},
    {"IDC_EXPANSION", "Find entire expansion"},
}};

// The position is the stored index, so "2" is 0 and "7" is 5. The array's size follows the power
// range; if the range grows without new texts here, the added entries are null pointers.
const std::array<const char*, MBinomialTheoremZPCOptionValues::kDegreeIndexCount> kPowerItems = {"2", "3", "4",
                                                                                                  "5", "6", "7"};

QString tr(const char* text)
{
    return panelframe::translate(kContext, text);
}

// Its constructor runs during static initialization and hands over the form's hooks. kContext is a
// constant set before that, so it can be used here.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace binomialpanel

namespace bpanel = binomialpanel;

using optionfields::Shown;
// The rows are the saved order, so moving one changes which option a saved value belongs to. Each
// row gives the member, its lowest and highest value and its control; for a radio group that is
// the first button, whose index in the group is the value.
constexpr optionfields::Table<MBinomialTheoremZPCOptionValues, MBinomialTheoremZPCOptionValues::kOptionCount>
    MBinomialTheoremZPCOptionValues::kFields = {{
        {&MBinomialTheoremZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&MBinomialTheoremZPCOptionValues::coefficients, 0, 2, "IDC_NEVER1", Shown::RadioIndex},
        {&MBinomialTheoremZPCOptionValues::exponentsInside, 0, 2, "IDC_NEVER4", Shown::RadioIndex},
        {&MBinomialTheoremZPCOptionValues::difference, 0, 2, "IDC_NEVER3", Shown::RadioIndex},
        {&MBinomialTheoremZPCOptionValues::variables, 0, 2, "IDC_NEVER5", Shown::RadioIndex},
        {&MBinomialTheoremZPCOptionValues::complexity, 0, 2, "IDC_COEFFICIENT", Shown::RadioIndex},
        {&MBinomialTheoremZPCOptionValues::minDegreeIndex, 0, kDegreeIndexCount - 1,
         "IDC_MINDEGREE", Shown::ComboIndex},
        {&MBinomialTheoremZPCOptionValues::maxDegreeIndex, 0, kDegreeIndexCount - 1,
         "IDC_MAXDEGREE", Shown::ComboIndex},
    }};
// The table is constexpr, so a malformed row stops the build instead of failing when the panel
// opens.
static_assert(optionfields::wellFormed(MBinomialTheoremZPCOptionValues::kFields));

MBinomialTheoremZPCOptions::MBinomialTheoremZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // Comes first, since the records looked up by name below belong to the form made here.
    makeForm(this, &buildOvForm);
    for (const char* name : {"IDC_MINDEGREE", "IDC_MAXDEGREE"}) {
        for (const char* item : bpanel::kPowerItems)
            record(name)->addItem(bpanel::tr(item));
    }
    // Set only after the lists are filled, so that the index has an item to point at.
    record("IDC_MINDEGREE")->setCurrentIndex(minDegreeIndex);
    record("IDC_MAXDEGREE")->setCurrentIndex(maxDegreeIndex);
    setupStandardWidgets();
    // Each power box keeps the other in order before the samples are made
    // again, so it reaches optionsChanged only through its own slot.
    disconnectComboBoxes(this);
    // The signal and slot are matched as text at run time, so a renamed slot has to be changed
    // here as well. The slots do not follow the on_name_signal pattern, so connectSlotsByName does
    // not connect them.
    if (auto* low = findChild<QComboBox*>(QStringLiteral("IDC_MINDEGREE")))
        connect(low, SIGNAL(currentIndexChanged(int)), this, SLOT(OnCbnSelChangeMinDegree()));
    if (auto* high = findChild<QComboBox*>(QStringLiteral("IDC_MAXDEGREE")))
        connect(high, SIGNAL(currentIndexChanged(int)), this, SLOT(OnCbnSelChangeMaxDegree()));
}

// The degree fields are indices: 2 to 3 means the powers 4 and 5, and the middle preset is fixed
// at 4. The easy one gives binomials like x + 3 with a plain variable. multipleChoice is not
// listed and so takes its default of 0.
const std::array<MBinomialTheoremZPCOptionValues, 3> MBinomialTheoremZPCOptions::kPresets = {{
    {.coefficients = 0, .exponentsInside = 0, .difference = 0, .variables = 0, .complexity = 0,
     .minDegreeIndex = 2, .maxDegreeIndex = 3},
    {.coefficients = 1, .exponentsInside = 1, .difference = 1, .variables = 1, .complexity = 2,
     .minDegreeIndex = 2, .maxDegreeIndex = 2},
    {.coefficients = 2, .exponentsInside = 2, .difference = 1, .variables = 2, .complexity = 2,
     .minDegreeIndex = 2, .maxDegreeIndex = 3},
}};

// Mirrors setupUi in structure and object names; a control added to one has to be added to the
// other.
void MBinomialTheoremZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, bpanel::kContext, bpanel::kTitle);
    form.m_objectName = QLatin1String(bpanel::kContext);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), bpanel::tr("Options"));
    // addChild returns the child, which is what lets the nested layouts be built step by step.
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* powerRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(powerRow, new OvLabel(QStringLiteral("label_22")), bpanel::tr("Overall Power:"));
    addOvChild(powerRow, new OvLabel(QStringLiteral("rangeLabel")), QStringLiteral("From"));
    addOvChild(powerRow, new OvComboBox(QStringLiteral("IDC_MINDEGREE")));
    addOvChild(powerRow, new OvLabel(QStringLiteral("rangeLabel_2")), QStringLiteral("to"));
    addOvChild(powerRow, new OvComboBox(QStringLiteral("IDC_MAXDEGREE")));
    OvWidget* groupsRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* left = groupsRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* right = groupsRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    // Goes through the same table and column limit as setupUi, so both forms place the groups
    // alike.
    for (size_t i = 0; i < bpanel::kScaleGroups.size(); ++i) {
        const bpanel::ScaleGroup& group = bpanel::kScaleGroups[i];
        OvWidget* box = addOvChild(i < bpanel::kLeftColumnGroups ? left : right,
                                   new OvGroupBox(QLatin1String(group.boxName)), bpanel::tr(group.title));
        panelframe::addOvRadios(form, box, group.buttons, group.groupName, bpanel::kContext);
    }
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), bpanel::tr("Complexity"));
    panelframe::addOvRadios(form, complexity, bpanel::kComplexityButtons, "buttonGroup48", bpanel::kContext);
    panelframe::buildOvRightPane(frame);
}

// Widgets are created and named first, and texts and connections follow, because both of those
// find widgets by name.
void MBinomialTheoremZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, bpanel::kContext, QSize(897, 523));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* column = named(new QVBoxLayout(options), "verticalLayout_7");
    // Created without a parent; addLayout below gives it to the column, which then owns it.
    auto* powerRow = named(new QHBoxLayout, "horizontalLayout");
    powerRow->addWidget(named(new QLabel(options), "label_22"));
    // This label and "to" get their text here because retranslateUi does not set them, while
    // label_22 stays blank until it runs.
    powerRow->addWidget(named(new QLabel(QStringLiteral("From"), options), "rangeLabel"));
    powerRow->addWidget(named(new QComboBox(options), "IDC_MINDEGREE"));
    powerRow->addWidget(named(new QLabel(QStringLiteral("to"), options), "rangeLabel_2"));
    powerRow->addWidget(named(new QComboBox(options), "IDC_MAXDEGREE"));
    powerRow->addStretch(1);
    column->addLayout(powerRow);
    auto* groupsRow = named(new QHBoxLayout, "horizontalLayout_2");
    auto* left = named(new QVBoxLayout, "verticalLayout_6");
    auto* right = named(new QVBoxLayout, "verticalLayout_5");
    for (size_t i = 0; i < bpanel::kScaleGroups.size(); ++i) {
        const bpanel::ScaleGroup& group = bpanel::kScaleGroups[i];
        // The button group gets its name from the table too, so its buttons exclude one another
        // but not those of the next group.
        QGroupBox* box =
            panelframe::addRadioColumn(panel, options, group.boxName, group.layoutName, group.buttons, group.groupName);
        (i < bpanel::kLeftColumnGroups ? left : right)->addWidget(box);
    }
    groupsRow->addLayout(left);
    groupsRow->addLayout(right);
    column->addLayout(groupsRow);
    frame.left->addWidget(options);
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Complexity", "verticalLayout_Complexity",
                                                     bpanel::kComplexityButtons, "buttonGroup48"));
    panelframe::setupRightPane(panel, frame, QSize(450, 0));
    // Has to wait until every named widget exists, as it looks each one up under the panel.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Keeps no pointers and sets each text by object name, so it can run again on a finished panel.
// The items of the power boxes come from the constructor instead.
void MBinomialTheoremZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, bpanel::kContext, bpanel::kTitle);
    panelframe::setText(panel, "groupBox_Options", bpanel::tr("Options"));
    panelframe::setText(panel, "label_22", bpanel::tr("Overall Power:"));
    for (const bpanel::ScaleGroup& group : bpanel::kScaleGroups) {
        panelframe::setText(panel, group.boxName, bpanel::tr(group.title));
        panelframe::setTexts(panel, bpanel::kContext, group.buttons);
    }
    panelframe::setText(panel, "groupBox_Complexity", bpanel::tr("Complexity"));
    panelframe::setTexts(panel, bpanel::kContext, bpanel::kComplexityButtons);
}

// The box just changed wins and the other follows. With the indices at 3 and 4, choosing 1 as the
// highest moves the lowest to 1 too, which leaves only the power 3. The generator draws between
// the two indices and relies on this order.
void MBinomialTheoremZPCOptions::OnCbnSelChangeMaxDegree()
{
    // Brings the fields up to date with the controls; the comparison below would otherwise use the
    // old index.
    updateData(true);
    if (maxDegreeIndex < minDegreeIndex) {
        minDegreeIndex = maxDegreeIndex;
        // Set silently so that the other box's slot does not run as well and optionsChanged is
        // called once per change.
        record("IDC_MINDEGREE")->setCurrentIndexSilently(minDegreeIndex);
    }
    optionsChanged();
}

// The counterpart for the lowest power: with the indices at 1 and 2, choosing 4 raises the highest
// to 4, so only the power 6 is left.
void MBinomialTheoremZPCOptions::OnCbnSelChangeMinDegree()
{
    updateData(true);
    if (maxDegreeIndex < minDegreeIndex) {
        maxDegreeIndex = minDegreeIndex;
        record("IDC_MAXDEGREE")->setCurrentIndexSilently(maxDegreeIndex);
    }
    // Called after both fields are in order, and also when no adjustment was needed.
    optionsChanged();
}
