/*
 * Declares the ranges and presets of the options and builds the panel that edits them, once as an
 * OvForm tree and once as Qt widgets. Both builders and retranslateUi walk kRewritingLogsGroups,
 * so object names, texts and button order come from one table. The options are shown as radio
 * indexes, which ties the order of the buttons to the enum values in the record.
 */
#include "questiontypes/explog/MRewritingLogsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using RewritingLogsPanel = MRewritingLogsZPCOptions;

const char* const kRewritingLogsContext = "MRewritingLogsZPCOptions";
const char* const kRewritingLogsTitle = "Rewriting Logarithmic Equations";

// The tables hold plain literals and are translated here at each use, so a later retranslateUi
// picks up the language then in force.
QString rewritingLogsTr(const char* text)
{
    return QCoreApplication::translate(kRewritingLogsContext, text);
}

// A namespace-scope object, so its constructor hands over the form functions during static
// initialization, without a call from elsewhere in this code.
const MFormHooksSetter kRewritingLogsHooksSetter(kRewritingLogsContext, panelframe::formHooks<RewritingLogsPanel>(),
                                                 &panelframe::createQtForm<RewritingLogsPanel>, &freeQtFormObject);

struct RewritingLogsButton
{
    const char* name;
    const char* text;
};

// One group box of radio buttons: its object name and title, its button
// group and its buttons in the order of the member's values.
struct RewritingLogsGroup
{
    const char* boxName;
    const char* title;
    const char* layoutName;
    const char* groupName;
    std::array<RewritingLogsButton, 3> buttons;
    // The number of entries of `buttons` that are real. Loops have to stop here, because the
    // two-button group pads its array with null names and texts.
    std::size_t buttonCount;
};

// A button's position is its option value: "Algebraic" stands second and is ValueType 1. A new
// choice needs an entry here as well as its enum value and a larger count in the record.
constexpr std::array<RewritingLogsGroup, 2> kRewritingLogsGroups = {{
    {"groupBox_Options",
     "Options",
     "verticalLayout_Options",
     "buttonGroup15",
     {{{"IDC_NUMERIC", "Numeric"}, {"IDC_ALGEBRAIC", "Algebraic"}, {"IDC_EITHER", "Either"}}},
     3},
    {"groupBox_Complexity",
     "Complexity",
     "verticalLayout_Complexity",
     "buttonGroup16",
     {{{"IDC_EXPONENTIAL", "Rewrite in exponential form"}, {"IDC_LOGARITHMIC", "Rewrite in logarithmic form"},
       {nullptr, nullptr}}},
     2},
}};

} // namespace

using optionfields::Shown;
// The upper limits follow from the counts, giving 0 to 2 for the value type and 0 to 1 for the
// target form. Each of these two rows names the first radio button of its group, so reordering a
// group means changing its row too.
constexpr optionfields::Table<MRewritingLogsZPCOptionValues, MRewritingLogsZPCOptionValues::kOptionCount>
    MRewritingLogsZPCOptionValues::kFields = {{
    {&MRewritingLogsZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MRewritingLogsZPCOptionValues::m_nValueType, 0, kValueTypeCount - 1, "IDC_NUMERIC", Shown::RadioIndex},
    {&MRewritingLogsZPCOptionValues::m_nTargetForm, 0, kTargetFormCount - 1, "IDC_EXPONENTIAL", Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MRewritingLogsZPCOptionValues::kFields));

MRewritingLogsZPCOptions::MRewritingLogsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Medium and hard are the same.
const std::array<MRewritingLogsZPCOptionValues, 3> MRewritingLogsZPCOptions::kPresets = {{
    {.m_nValueType = Numeric, .m_nTargetForm = ExponentialForm},
    {.m_nValueType = EitherValueType, .m_nTargetForm = LogarithmicForm},
    {.m_nValueType = EitherValueType, .m_nTargetForm = LogarithmicForm},
}};

void MRewritingLogsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kRewritingLogsContext, kRewritingLogsTitle);
    for (const RewritingLogsGroup& group : kRewritingLogsGroups) {
        OvWidget* box = addOvChild(frame.left, new OvGroupBox(QString::fromLatin1(group.boxName)),
                                   rewritingLogsTr(group.title));
        OvWidget* column = box->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
        for (std::size_t i = 0; i < group.buttonCount; ++i) {
            OvWidget* button = panelframe::addOvRadio(form, column, group.buttons[i].name, group.groupName,
                                                      rewritingLogsTr(group.buttons[i].text));
            // The first button starts checked, which agrees with the record's defaults, both of
            // them 0.
            button->m_checked = i == 0;
        }
    }
    panelframe::buildOvRightPane(frame);
}

void MRewritingLogsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kRewritingLogsContext, QSize(897, 417));
    for (const RewritingLogsGroup& group : kRewritingLogsGroups) {
        auto* box = named(new QGroupBox(panel), group.boxName);
        auto* layout = named(new QVBoxLayout(box), group.layoutName);
        // The button group makes its radio buttons exclusive but is no visual parent: it belongs
        // to the panel, while the buttons belong to the box.
        auto* buttons = named(new QButtonGroup(panel), group.groupName);
        for (std::size_t i = 0; i < group.buttonCount; ++i) {
            auto* button = named(new QRadioButton(box), group.buttons[i].name);
            // Without an explicit id Qt assigns negative ones, so a button's id is not its option
            // value.
            buttons->addButton(button);
            layout->addWidget(button);
        }
        // first() requires a list that is not empty, so every group in the table needs at least
        // one button.
        buttons->buttons().first()->setChecked(true);
        frame.left->addWidget(box);
    }
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    // Texts are set by object name, so all widgets have to exist and be named by now. The same
    // holds for connectSlotsByName, which matches slots to child objects by their names.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MRewritingLogsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kRewritingLogsContext, kRewritingLogsTitle);
    for (const RewritingLogsGroup& group : kRewritingLogsGroups) {
        panelframe::setText(panel, group.boxName, rewritingLogsTr(group.title));
        for (std::size_t i = 0; i < group.buttonCount; ++i)
            panelframe::setText(panel, group.buttons[i].name, rewritingLogsTr(group.buttons[i].text));
    }
}
