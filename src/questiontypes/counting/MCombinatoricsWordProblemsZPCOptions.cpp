/*
 * Describes one options panel from a few constant tables and builds it in two forms: a tree of
 * records in buildOvForm and real Qt widgets in setupUi. Both walk the same RadioGroup constants,
 * so object names and button order agree between them. The field table ties each saved number to a
 * radio group through the name of its first button. A static registration object offers both
 * builders under the panel's name. The Qt form is created without texts, and retranslateUi then
 * finds each widget by object name.
 */
#include "questiontypes/counting/MCombinatoricsWordProblemsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace combwordspanel {

using Panel = MCombinatoricsWordProblemsZPCOptions;
using panelframe::Control;

// Serves as translation context, registration name and object name of the form at once, so
// changing it affects all three.
const char* const kContext = "MCombinatoricsWordProblemsZPCOptions";
const char* const kTitle = "Combinations vs Permutations";

// A radio group of the panel: its box, the layout of its column, the button
// group and the buttons in value order.
struct RadioGroup
{
    const char* boxName;
    const char* title;
    const char* layoutName;
    const char* groupName;
    // The position in this array is the saved number, and the size of three matches the 0 to 2
    // range in the field table.
    std::array<Control, 3> buttons;
};
// Button order follows the Scenarios enum: choosing "Combinations" stores 1. Reordering the
// buttons would change the meaning of saved records.
const RadioGroup kTypeGroup{"groupBox",
                            "Type",
                            "verticalLayout_Type",
                            "perm_or_comb",
                            {{{"permutations", "Permutations"}, {"combinations", "Combinations"}, {"both", "Both"}}}};
const RadioGroup kComplexityGroup{"groupBox_Complexity",
                                  "Complexity",
                                  "verticalLayout_Complexity",
                                  "complexity",
                                  {{{"state", "State if combination or permutation"},
                                    {"stateAndSolve", "State if combination or permutation and solve the problem"},
                                    {"solve", "Just solve the problem"}}}};

// The tables keep untranslated text, and the lookup happens when a form is built or retranslated,
// so a language change can take effect.
QString tr(const char* text)
{
    return panelframe::translate(kContext, text);
}

// The group's buttons as form records, none checked: the option record
// checks one when it is first loaded into the controls.
void addOvGroup(OvForm& form, OvWidget* parent, const RadioGroup& group)
{
    OvWidget* box =
        panelframe::addOvChild(parent, new OvGroupBox(QLatin1String(group.boxName)), tr(group.title));
    OvWidget* column = box->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    // Every button is given the same group name, which is what joins the three into one choice.
    for (const Control& button : group.buttons)
        panelframe::addOvRadio(form, column, button.name, group.groupName, tr(button.text));
}

// The box belongs to the owner, and the layout and buttons to the box, but the button group is a
// child of the panel. The caller still has to put the returned box into a layout.
QGroupBox* addGroup(QWidget* panel, QWidget* owner, const RadioGroup& group)
{
    using panelframe::named;
    auto* box = named(new QGroupBox(owner), group.boxName);
    auto* column = named(new QVBoxLayout(box), group.layoutName);
    auto* buttons = named(new QButtonGroup(panel), group.groupName);
    for (const Control& control : group.buttons) {
        auto* button = named(new QRadioButton(box), control.name);
        // Added without an id, so Qt assigns negative ids from -2 downwards. They are not the
        // saved values 0 to 2; only the order counts.
        buttons->addButton(button);
        column->addWidget(button);
    }
    return box;
}

// Nothing refers to this object again: its constructor does the registering during static
// initialization.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace combwordspanel

namespace cwpanel = combwordspanel;

using optionfields::Shown;
// Each row gives the member, its lowest and highest value, the first button of its group and how
// it is shown. With RadioIndex the value is the button's position, so complexity 1 is
// "stateAndSolve". Row order is the saved order.
constexpr optionfields::Table<MCombinatoricsWordProblemsZPCOptionValues,
                              MCombinatoricsWordProblemsZPCOptionValues::kOptionCount>
    MCombinatoricsWordProblemsZPCOptionValues::kFields = {{
        {&MCombinatoricsWordProblemsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        // Loading clamps: a negative complexity would make every answer the
        // bare word, leaving two choices where five are wanted.
        {&MCombinatoricsWordProblemsZPCOptionValues::complexity, 0, 2, "state", Shown::RadioIndex},
        {&MCombinatoricsWordProblemsZPCOptionValues::perm_or_comb, 0, 2, "permutations", Shown::RadioIndex},
    }};
static_assert(optionfields::wellFormed(MCombinatoricsWordProblemsZPCOptionValues::kFields));

MCombinatoricsWordProblemsZPCOptions::MCombinatoricsWordProblemsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Indexed by level. The complexity values run 0, 2, 1, because solving alone ranks below stating
// and solving, so a level can't be used as a complexity. The answer format isn't named and stays
// at its default of 0 in these records.
const std::array<MCombinatoricsWordProblemsZPCOptionValues, 3> MCombinatoricsWordProblemsZPCOptions::kPresets = {{
    {.complexity = StateType, .perm_or_comb = Both},
    {.complexity = Solve, .perm_or_comb = Both},
    {.complexity = StateAndSolve, .perm_or_comb = Both},
}};

void MCombinatoricsWordProblemsZPCOptions::buildOvForm(OvForm& form)
{
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, cwpanel::kContext, cwpanel::kTitle);
    form.m_objectName = QLatin1String(cwpanel::kContext);
    OvWidget* options =
        panelframe::addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), cwpanel::tr("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    cwpanel::addOvGroup(form, row, cwpanel::kTypeGroup);
    // The same fixed gap of 200 by 20 as the spacer in setupUi; change both together.
    OvWidget* gap = row->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    gap->m_spacerWidth = 200;
    gap->m_spacerHeight = 20;
    cwpanel::addOvGroup(form, frame.left, cwpanel::kComplexityGroup);
    panelframe::buildOvRightPane(frame);
}

void MCombinatoricsWordProblemsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, cwpanel::kContext, QSize(859, 406));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_Options");
    row->addWidget(cwpanel::addGroup(panel, options, cwpanel::kTypeGroup));
    // The layout takes ownership of the spacer, which is not a widget and has no parent of its
    // own.
    row->addItem(new QSpacerItem(200, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    frame.left->addWidget(options);
    frame.left->addWidget(cwpanel::addGroup(panel, panel, cwpanel::kComplexityGroup));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));
    // Texts are set by object name, so every widget must exist and be named by now.
    retranslateUi(panel);
    // Qt matches slots to children by object name, so this too has to follow the naming.
    QMetaObject::connectSlotsByName(panel);
}

void MCombinatoricsWordProblemsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, cwpanel::kContext, cwpanel::kTitle);
    panelframe::setText(panel, "groupBox_Options", cwpanel::tr("Options"));
    // A further radio group must be added to this list as well as to both builders, or its box and
    // buttons would stay without text.
    for (const cwpanel::RadioGroup* group : {&cwpanel::kTypeGroup, &cwpanel::kComplexityGroup}) {
        panelframe::setText(panel, group->boxName, cwpanel::tr(group->title));
        panelframe::setTexts(panel, cwpanel::kContext, group->buttons);
    }
}
