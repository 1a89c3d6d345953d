/*
 * Declares the options of the harder logarithmic equations and builds their panel twice, as a tree
 * of OvWidget records and as a Qt form, from the same tables of control names and texts. A change
 * in the panel goes through optionsChanged to updateControls, which reads the controls, makes sure
 * a kind of equation is chosen and applies the forcing rules, after which the examples are
 * redrawn. The control names tie the parts together: records, Qt widgets, field table and rules
 * must agree on them.
 */
#include "questiontypes/explog/MLogEquationsHardZPCOptions.h"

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
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using LogHardPanel = MLogEquationsHardZPCOptions;
using LogHardValues = MLogEquationsHardZPCOptionValues;

// The rules that force one option and grey out its control while a
// condition on the others holds; the control is enabled again when it does
// not. A forced radio group takes `to` only while it stands at `from`; a
// check box takes `to` whatever it held (from is -1).
struct LogHardRule
{
    const char* control;
    bool (*holds)(const LogHardValues&);
    // A pointer to a member of the values record; it applies directly to the panel, which inherits
    // those fields.
    int LogHardValues::*member;
    int from;
    int to;
};

// No rule forces a field that another rule's condition reads: the conditions look at precision and
// the kinds of equation, the forced fields are integers, steps and extraneous. One pass therefore
// settles them all, in whatever order they stand.
const std::array<LogHardRule, 3> kLogHardRules = {{
    // Exact answers, and the families other than linear, use integers only.
    {"IDC_INTEGERS", [](const LogHardValues& v) { return v.m_nPrecision == 1 || v.m_bLinear == 0; },
     &LogHardValues::m_bIntegersOnly, -1, 1},
    // Only a linear equation can have nothing but x inside a logarithm.
    {"IDC_NONE", [](const LogHardValues& v) { return v.m_bLinear == 0; }, &LogHardValues::m_nStepsInside,
     LogHardValues::StepsNone, LogHardValues::StepsSome},
    // A linear equation never has an extraneous solution.
    {"IDC_NOSOLUTION", [](const LogHardValues& v) { return v.m_bRational == 0 && v.m_bQuadratic == 0; },
     &LogHardValues::m_bExtraneous, -1, 0},
}};

// Serves both as the translation context and as the name the form hooks are registered under.
const char* const kLogHardContext = "MLogEquationsHardZPCOptions";
const char* const kLogHardTitle = "Solving Logarithmic Equations Using Properties of Logarithms";

QString logHardTr(const char* text)
{
    return QCoreApplication::translate(kLogHardContext, text);
}

// Registers the panel's form functions from its constructor, during static initialization, so
// nothing in this code has to call it.
const MFormHooksSetter kLogHardHooksSetter(kLogHardContext, panelframe::formHooks<LogHardPanel>(),
                                           &panelframe::createQtForm<LogHardPanel>, &freeQtFormObject);

using panelframe::Control;

// The base buttons in the grid's reading order: "10 or e" stands right of
// "10", yet its value is 2 (see baseControlNames).
constexpr std::array<Control, LogHardValues::kBaseCount> kLogHardBaseGridButtons = {{
    {"IDC_1_BASE10", "10", 0, 0},
    {"IDC_3_BASE10ORE", "10 or e", 0, 1},
    {"IDC_2_BASEE2", "e", 1, 0},
    {"IDC_4_ANY", "Any base", 1, 1},
}};
// Listed in the order of the stored values: Round is 0 and Exact is 1, the value the first rule
// tests for.
constexpr std::array<Control, 2> kLogHardPrecisionButtons = {{
    {"IDC_ROUND", "Round", 0, 0},
    {"IDC_EXACT2", "Exact", 1, 0},
}};
constexpr std::array<Control, LogHardValues::kStepsCount> kLogHardStepsButtons = {{
    {"IDC_NONE", "None", 0, 0},
    {"IDC_SOME", "Some", 1, 0},
    {"IDC_MANY", "Many", 2, 0},
    {"IDC_DONTCARE", "Don't care", 3, 0},
}};
// Independent check boxes, not a radio group, so several kinds may be on at once; updateControls
// keeps the last one from being switched off.
constexpr std::array<Control, 3> kLogHardComplexityBoxes = {{
    {"IDC_LINEAR", "Results in a linear equation", 0, 0},
    {"IDC_RATIONAL", "Results in a simple rational equation", 1, 0},
    {"IDC_QUADRATIC", "Results in a quadratic equation", 2, 0},
}};

// Shared by the record tree and the Qt form, so that a group carries the same name in both.
const char* const kLogHardBaseGroupName = "buttonGroup4";
const char* const kLogHardPrecisionGroupName = "buttonGroup5";
const char* const kLogHardStepsGroupName = "buttonGroup6";

// Fixed texts of the form.
constexpr std::array<Control, 7> kLogHardTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Base", "Base"},
    {"IDC_NOSOLUTION", "Include problems with extraneous solutions"},
    {"IDC_INTEGERS", "Only use integers in problems"},
    {"groupBox_Precision", "Precision"},
    {"groupBox_Steps_Inside_Logs", "Steps Inside Logs"},
    {"groupBox_Complexity", "Complexity"},
}};

// Takes the name of a control or group box, finds its English text in the table above and returns
// the translation.
QString logHardFormText(const char* name)
{
    return logHardTr(panelframe::textOf(kLogHardTexts, name));
}

} // namespace

using optionfields::Shown;
// The order is part of the data: option values travel as plain integers matched to these rows by
// position, so moving a row would change the meaning of stored values. Each row also gives the
// permitted range and the control; for the base, precision and steps groups that is the button of
// value 0.
constexpr optionfields::Table<MLogEquationsHardZPCOptionValues, MLogEquationsHardZPCOptionValues::kOptionCount>
    MLogEquationsHardZPCOptionValues::kFields = {{
    {&MLogEquationsHardZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MLogEquationsHardZPCOptionValues::m_nBase, 0, kBaseCount - 1, "IDC_1_BASE10", Shown::RadioIndex},
    {&MLogEquationsHardZPCOptionValues::m_nPrecision, 0, 1, "IDC_ROUND", Shown::RadioIndex},
    {&MLogEquationsHardZPCOptionValues::m_bExtraneous, 0, 1, "IDC_NOSOLUTION", Shown::CheckInt},
    {&MLogEquationsHardZPCOptionValues::m_bIntegersOnly, 0, 1, "IDC_INTEGERS", Shown::CheckInt},
    {&MLogEquationsHardZPCOptionValues::m_nStepsInside, 0, kStepsCount - 1, "IDC_NONE", Shown::RadioIndex},
    {&MLogEquationsHardZPCOptionValues::m_bLinear, 0, 1, "IDC_LINEAR", Shown::CheckInt},
    {&MLogEquationsHardZPCOptionValues::m_bRational, 0, 1, "IDC_RATIONAL", Shown::CheckInt},
    {&MLogEquationsHardZPCOptionValues::m_bQuadratic, 0, 1, "IDC_QUADRATIC", Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MLogEquationsHardZPCOptionValues::kFields));

// Repairs a record with no kind of equation by switching linear on, and returns true only when it
// changed something. It works on the values alone, so it also serves records loaded without a
// panel.
bool MLogEquationsHardZPCOptionValues::keepWorkable()
{
    if (m_bLinear || m_bRational || m_bQuadratic)
        return false;
    m_bLinear = 1;
    return true;
}

MLogEquationsHardZPCOptions::MLogEquationsHardZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The panel's own starting values; the set pushes its options in before
    // the panel is ever shown.
    m_nBase = BaseTenOrE;
    // 0 means rounded answers, which together with the linear kind leaves the integers box free to
    // be changed.
    m_nPrecision = 0;
    m_nStepsInside = StepsDontCare;
    m_bIntegersOnly = 0;
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Each preset already satisfies the rules above, so updateControls has nothing to force after one
// is applied: the two with exact answers use integers only, and the linear one has no extraneous
// solutions. m_bMultipleChoice is not named and so takes its default here.
const std::array<MLogEquationsHardZPCOptionValues, 3> MLogEquationsHardZPCOptions::kPresets = {{
    {.m_nBase = BaseTen, .m_nPrecision = 0, .m_nStepsInside = StepsNone, .m_bLinear = 1, .m_bRational = 0,
     .m_bQuadratic = 0, .m_bExtraneous = 0, .m_bIntegersOnly = 1},
    {.m_nBase = AnyBase, .m_nPrecision = 1, .m_nStepsInside = StepsSome, .m_bLinear = 1, .m_bRational = 1,
     .m_bQuadratic = 1, .m_bExtraneous = 1, .m_bIntegersOnly = 1},
    {.m_nBase = BaseE, .m_nPrecision = 1, .m_nStepsInside = StepsMany, .m_bLinear = 1, .m_bRational = 1,
     .m_bQuadratic = 1, .m_bExtraneous = 1, .m_bIntegersOnly = 1},
}};

// The index in this list is the value of m_nBase, unlike the grid table, which follows the screen.
// "e" is third in the grid table but second here, so choosing it stores 1.
const std::array<const char*, MLogEquationsHardZPCOptions::kBaseCount>& MLogEquationsHardZPCOptions::baseControlNames()
{
    static const std::array<const char*, kBaseCount> names = {"IDC_1_BASE10", "IDC_2_BASEE2", "IDC_3_BASE10ORE",
                                                              "IDC_4_ANY"};
    return names;
}

// Builds the record tree that updateControls reaches through record(). Its nesting follows the Qt
// form in setupUi, and a control added to one has to be added to the other under the same name.
void MLogEquationsHardZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kLogHardContext, kLogHardTitle);
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   logHardFormText("groupBox_Options"));
    // Pure layout nodes have an empty name, as nothing looks them up or gives them a text.
    OvWidget* columns = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* firstColumn = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* bases = addOvChild(firstColumn, new OvGroupBox(QStringLiteral("groupBox_Base")),
                                 logHardFormText("groupBox_Base"));
    OvWidget* grid = bases->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    // Takes both the list in value order and the table in screen order, since for the bases the
    // two differ.
    panelframe::addOvRadioGrid(form, grid, baseControlNames(), kLogHardBaseGridButtons, kLogHardBaseGroupName,
                               kLogHardContext);
    addOvChild(firstColumn, new OvCheckBox(QStringLiteral("IDC_NOSOLUTION")),
               logHardFormText("IDC_NOSOLUTION"));
    addOvChild(firstColumn, new OvCheckBox(QStringLiteral("IDC_INTEGERS")), logHardFormText("IDC_INTEGERS"));
    OvWidget* secondColumn = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* precision = addOvChild(secondColumn, new OvGroupBox(QStringLiteral("groupBox_Precision")),
                                     logHardFormText("groupBox_Precision"));
    panelframe::addOvRadios(form, precision->addChild(new OvWidget(OvWidget::VerticalLayout, QString())), kLogHardPrecisionButtons, kLogHardPrecisionGroupName, kLogHardContext);
    OvWidget* steps = addOvChild(secondColumn, new OvGroupBox(QStringLiteral("groupBox_Steps_Inside_Logs")),
                                 logHardFormText("groupBox_Steps_Inside_Logs"));
    panelframe::addOvRadios(form, steps->addChild(new OvWidget(OvWidget::VerticalLayout, QString())), kLogHardStepsButtons, kLogHardStepsGroupName, kLogHardContext);

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      logHardFormText("groupBox_Complexity"));
    OvWidget* boxes = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    // The same table drives the loop in setupUi, so a new kind of equation appears in both forms.
    for (const Control& b : kLogHardComplexityBoxes)
        addOvChild(boxes, new OvCheckBox(QLatin1String(b.name)), logHardTr(b.text));
    // Takes up the spare height, so the two groups stay at the top of the pane.
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without texts and names each one, because retranslateUi finds them by name
// to fill the texts in.
void MLogEquationsHardZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kLogHardContext, QSize(897, 506));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* columns = named(new QHBoxLayout(options), "horizontalLayout");
    // Created without a parent; it gets its owner when columns->addLayout takes it in below. The
    // same holds for the checks layout and the second column.
    auto* firstColumn = named(new QVBoxLayout, "verticalLayout_5");
    auto* bases = named(new QGroupBox(options), "groupBox_Base");
    auto* basesLayout = named(new QGridLayout(bases), "gridLayout");
    basesLayout->setSpacing(6);
    panelframe::addRadioGrid(panel, bases, basesLayout, baseControlNames(), kLogHardBaseGridButtons,
                             kLogHardBaseGroupName);
    firstColumn->addWidget(bases);
    firstColumn->addSpacerItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* checks = named(new QVBoxLayout, "verticalLayout_4");
    checks->addWidget(named(new QCheckBox(options), "IDC_NOSOLUTION"));
    checks->addWidget(named(new QCheckBox(options), "IDC_INTEGERS"));
    firstColumn->addLayout(checks);
    // Pushes the bases and check boxes to the top when the second column, with its two groups, is
    // the taller one.
    firstColumn->addStretch(1);
    columns->addLayout(firstColumn);

    auto* secondColumn = named(new QVBoxLayout, "verticalLayout_6");
    secondColumn->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Precision", "verticalLayout_2",
                                                  kLogHardPrecisionButtons, kLogHardPrecisionGroupName));
    secondColumn->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Steps_Inside_Logs", "verticalLayout_3",
                                                  kLogHardStepsButtons, kLogHardStepsGroupName));
    columns->addLayout(secondColumn);
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout");
    for (const Control& b : kLogHardComplexityBoxes)
        complexityLayout->addWidget(named(new QCheckBox(complexity), b.name));
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    // Both calls need the finished form: the texts go to widgets that must already exist, and
    // connectSlotsByName matches slots against the object names of the children present at that
    // moment.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MLogEquationsHardZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kLogHardContext, kLogHardTitle);
    // The tables differ in length and so in type; as spans they can share one loop. A table left
    // out here would leave its controls without texts. The method sets texts only, so it can run
    // again after a change of language.
    for (std::span<const Control> controls :
         {std::span<const Control>(kLogHardTexts), std::span<const Control>(kLogHardBaseGridButtons),
          std::span<const Control>(kLogHardPrecisionButtons), std::span<const Control>(kLogHardStepsButtons),
          std::span<const Control>(kLogHardComplexityBoxes)})
        panelframe::setTexts(panel, kLogHardContext, controls);
}

// Brings fields and controls into agreement after a change. Example: with rounded answers, steps
// at None and quadratic on, clearing the linear box forces integers on and moves None to Some, and
// both controls turn grey; the extraneous box stays enabled because quadratic is on.
void MLogEquationsHardZPCOptions::updateControls()
{
    // Passing true reads the controls into the fields and false writes them back, so this has to
    // come before the fields are tested.
    updateData(true);
    // One kind of equation at least: linear, or rational when the linear
    // box cannot be checked.
    if (!m_bLinear && !m_bRational && !m_bQuadratic) {
        OvWidget* linear = record("IDC_LINEAR");
        if (linear->isEnabled()) {
            m_bLinear = 1;
            // The box is set along with the field, because the write-back at the end happens only
            // when a rule forced something.
            linear->setChecked(true);
        } else {
            m_bRational = 1;
            record("IDC_RATIONAL")->setChecked(true);
        }
    }
    bool forced = false;
    // Runs after the kind of equation is settled, as all three conditions depend on the kinds.
    for (const LogHardRule& rule : kLogHardRules) {
        const bool holds = rule.holds(*this);
        // A value already at its target does not count as forced, which avoids a needless
        // write-back.
        if (holds && (rule.from < 0 || this->*rule.member == rule.from) && this->*rule.member != rule.to) {
            this->*rule.member = rule.to;
            forced = true;
        }
        // Done for every rule, whether it holds or not, so a control comes back as soon as its
        // condition ends. For the steps only the None button is greyed; the other three can still
        // be chosen.
        record(rule.control)->setEnabled(!holds);
    }
    // The forced values into their controls (a forced radio group moves to
    // its other button).
    if (forced)
        updateData(false);
}

void MLogEquationsHardZPCOptions::optionsChanged()
{
    updateControls();
    // Reads the controls once more, since updateControls may have altered them, so the examples
    // are made from the settled options.
    updateData(true);
    updateExamples();
}
