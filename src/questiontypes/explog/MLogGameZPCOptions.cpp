/*
 * Builds the options panel of a logarithm question type and describes its six option fields. The
 * form is made in two ways, as form records by buildOvForm and as Qt widgets by setupUi, and both
 * read the constant tables at the top, so object names, texts and initial checks are shared.
 * Object names are the link between the parts: kFields ties a field to its control by name, and
 * texts are put on the Qt widgets by name once these exist. A static setter registers the form
 * functions under the translation context's name.
 */
#include "questiontypes/explog/MLogGameZPCOptions.h"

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
#include <QVBoxLayout>

#include <utility>

namespace {

using LogGamePanel = MLogGameZPCOptions;

// Doubles as the key of the form hooks below, so a change here moves the translations and the
// hooks together.
const char* const kLogGameContext = "MLogGameZPCOptions";
const char* const kLogGameTitle = "Writing Logarithms in Terms of Others";

// Looks the text up at the moment of the call, so a later retranslateUi picks up the language
// installed by then.
QString logGameTr(const char* text)
{
    return QCoreApplication::translate(kLogGameContext, text);
}

// The constructor does the registering during static initialization; nothing here refers to the
// object again.
const MFormHooksSetter kLogGameHooksSetter(kLogGameContext, panelframe::formHooks<LogGamePanel>(),
                                           &panelframe::createQtForm<LogGamePanel>, &freeQtFormObject);

// One radio group: its box, its button group, and its buttons (object name
// and text) in the order of the member's values.
struct LogGameRadioGroup
{
    const char* box;
    const char* buttonGroup;
    // Room for three buttons; a group of two leaves the last pair as null pointers, so loops must
    // stop at count and not at buttons.size().
    std::array<std::pair<const char*, const char*>, 3> buttons;
    int count;
};

// The position of a button is the value of the member: IDC_BASE10 at 0 is BaseTen, IDC_ANY at 1 is
// AnyBase. Swapping two entries would change the meaning of saved options.
constexpr LogGameRadioGroup kLogGameBaseGroup{
    "groupBox_Base", "buttonGroup9", {{{"IDC_BASE10", "10"}, {"IDC_ANY", "Any base"}, {}}}, 2};
constexpr LogGameRadioGroup kLogGameGivenGroup{"groupBox_Given",
                                               "buttonGroup10",
                                               {{{"IDC_APPROX", "Rough approximations to the logs"},
                                                 {"IDC_VARS", "Variable values for logs"},
                                                 {}}},
                                               2};
constexpr LogGameRadioGroup kLogGameComplexityGroup{"groupBox_Complexity",
                                                    "buttonGroup11",
                                                    {{{"IDC_ONEOP", "One operation"},
                                                      {"IDC_TWOOP", "Two operations"},
                                                      {"IDC_THREEOP", "Three operations"}}},
                                                    3};

// Texts of the group boxes and check boxes: object name and text.
constexpr std::array<std::pair<const char*, const char*>, 6> kLogGameTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Base", "Base"},
    {"groupBox_Given", "Given"},
    {"IDC_BASE", "Can use the base as a factor"},
    {"IDC_EXTRA", "Allow extra information"},
    {"groupBox_Complexity", "Complexity"},
}};

// The check boxes and whether the form as built checks them.
constexpr std::array<std::pair<const char*, bool>, 2> kLogGameChecks = {{{"IDC_BASE", false}, {"IDC_EXTRA", true}}};

// Compares contents, since equal literals need not share an address. A name without a row in
// kLogGameTexts yields an empty text, so a new check box needs a row there as well as in
// kLogGameChecks.
const char* logGameTextOf(const char* name)
{
    for (const auto& [objectName, text] : kLogGameTexts) {
        if (qstrcmp(objectName, name) == 0)
            return text;
    }
    return "";
}

// A group box of radio buttons in the form records, its first button checked.
OvWidget* addOvLogGameGroup(OvForm& form, OvWidget* parent, const LogGameRadioGroup& group)
{
    OvWidget* box = panelframe::addOvChild(parent, new OvGroupBox(QLatin1String(group.box)),
                                           logGameTr(logGameTextOf(group.box)));
    for (int i = 0; i < group.count; ++i) {
        const auto& [name, text] = group.buttons[size_t(i)];
        OvWidget* button = panelframe::addOvRadio(form, box, name, group.buttonGroup, logGameTr(text));
        button->m_checked = i == 0;
    }
    return box;
}

// The same group box as Qt widgets, stacked.
QGroupBox* addLogGameGroup(QWidget* panel, QWidget* parent, const LogGameRadioGroup& group)
{
    using panelframe::named;
    auto* box = named(new QGroupBox(parent), group.box);
    auto* layout = new QVBoxLayout(box);
    layout->setObjectName(QLatin1String(group.box) + QLatin1String("_layout"));
    layout->setSpacing(0);
    // The button group belongs to the panel, while the buttons are children of the box. It is
    // exclusive by default, so checking one button clears the others.
    auto* buttons = named(new QButtonGroup(panel), group.buttonGroup);
    for (int i = 0; i < group.count; ++i) {
        auto* button = named(new QRadioButton(box), group.buttons[size_t(i)].first);
        buttons->addButton(button);
        layout->addWidget(button);
    }
    // Must follow the loop: first() needs at least one button in the group.
    buttons->buttons().first()->setChecked(true);
    return box;
}

// Finds the buttons by the object names that addLogGameGroup gave them. The title of the box is
// not set here; it comes from kLogGameTexts.
void retranslateLogGameGroup(QWidget* panel, const LogGameRadioGroup& group)
{
    for (int i = 0; i < group.count; ++i) {
        const auto& [name, text] = group.buttons[size_t(i)];
        panelframe::setText(panel, name, logGameTr(text));
    }
}

} // namespace

using optionfields::Shown;
// The base, given and complexity rows name the first button of their group, and the value counts
// from there: m_nOperations ranges over 0..2, and 2 is "Three operations". The row order is the
// saved order, so moving a row would misread existing records.
constexpr optionfields::Table<MLogGameZPCOptionValues, MLogGameZPCOptionValues::kOptionCount>
    MLogGameZPCOptionValues::kFields = {{
        {&MLogGameZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&MLogGameZPCOptionValues::m_nBase, 0, kBaseCount - 1, "IDC_BASE10", Shown::RadioIndex},
        {&MLogGameZPCOptionValues::m_nGiven, 0, kGivenCount - 1, "IDC_APPROX", Shown::RadioIndex},
        {&MLogGameZPCOptionValues::m_nOperations, 0, kOperationCount - 1, "IDC_ONEOP", Shown::RadioIndex},
        {&MLogGameZPCOptionValues::m_bBaseAsFactor, 0, 1, "IDC_BASE", Shown::CheckInt},
        // Records before schema 2 list every given.
        {&MLogGameZPCOptionValues::m_bExtraInfo, 0, 1, "IDC_EXTRA", Shown::CheckInt, optionfields::Stored::Int32, 2},
    }};
// The header declares kFields merely const; constexpr on the definition is what lets this check
// run at compile time.
static_assert(optionfields::wellFormed(MLogGameZPCOptionValues::kFields));

MLogGameZPCOptions::MLogGameZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// m_bMultipleChoice is not named and so keeps its default 0, free response. m_nOperations is an
// index: 0 stands for one operation, 2 for three.
const std::array<MLogGameZPCOptionValues, 3> MLogGameZPCOptions::kPresets = {{
    {.m_nBase = BaseTen, .m_nGiven = Approximations, .m_nOperations = 0, .m_bBaseAsFactor = 0, .m_bExtraInfo = 1},
    {.m_nBase = AnyBase, .m_nGiven = Approximations, .m_nOperations = 1, .m_bBaseAsFactor = 1, .m_bExtraInfo = 1},
    {.m_nBase = AnyBase, .m_nGiven = Letters, .m_nOperations = 2, .m_bBaseAsFactor = 1, .m_bExtraInfo = 1},
}};

// Must mirror the structure of setupUi: base and given side by side, the check boxes under them,
// complexity below the options box.
void MLogGameZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kLogGameContext, kLogGameTitle);
    OvWidget* left = frame.left;
    OvWidget* options =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), logGameTr(logGameTextOf("groupBox_Options")));
    OvWidget* firstRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvLogGameGroup(form, firstRow, kLogGameBaseGroup);
    addOvLogGameGroup(form, firstRow, kLogGameGivenGroup);
    for (const auto& [name, checked] : kLogGameChecks) {
        OvWidget* box = addOvChild(options, new OvCheckBox(QLatin1String(name)), logGameTr(logGameTextOf(name)));
        box->m_checked = checked;
    }
    addOvLogGameGroup(form, left, kLogGameComplexityGroup);
    panelframe::buildOvRightPane(frame);
}

void MLogGameZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kLogGameContext, QSize(921, 484));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Created without a parent; addLayout below hands it to optionsLayout, which then owns it.
    auto* firstRow = named(new QHBoxLayout, "horizontalLayout_BaseAndGiven");
    firstRow->addWidget(addLogGameGroup(panel, options, kLogGameBaseGroup));
    firstRow->addWidget(addLogGameGroup(panel, options, kLogGameGivenGroup));
    optionsLayout->addLayout(firstRow);
    for (const auto& [name, checked] : kLogGameChecks) {
        auto* box = named(new QCheckBox(options), name);
        box->setChecked(checked);
        optionsLayout->addWidget(box);
    }
    left->addWidget(options);
    left->addWidget(addLogGameGroup(panel, panel, kLogGameComplexityGroup));
    panelframe::setupRightPane(panel, frame, QSize(450, 400));

    // Comes after the widgets are built, because the texts are set by object name; the slots are
    // connected by name as well, so that also has to wait for the complete panel.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MLogGameZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kLogGameContext, kLogGameTitle);
    for (const auto& [name, text] : kLogGameTexts)
        panelframe::setText(panel, name, logGameTr(text));
    // Radio button texts live in the group tables, apart from the box and check box texts set
    // above.
    for (const LogGameRadioGroup* group : {&kLogGameBaseGroup, &kLogGameGivenGroup, &kLogGameComplexityGroup})
        retranslateLogGameGroup(panel, *group);
}
