/*
 * Builds the options panel in two parallel forms, an OvForm record and real Qt widgets, from one
 * set of object names and texts, and defines the table of option fields and the three presets. The
 * constructor hands buildOvForm to makeForm and then sets up the standard widgets, while the Qt
 * side goes through setupUi, which creates the named widgets first and lets retranslateUi fill in
 * their texts by name. Both forms take the radio button names from the same two lists, whose order
 * is that of the Frequency values.
 */
#include "questiontypes/explog/MExponentialEquationsNoLogsZPCOptions.h"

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

namespace {

using NoLogsPanel = MExponentialEquationsNoLogsZPCOptions;

// Serves as translation context and as the name the form hooks are registered under, and is passed
// to the frame builders too.
const char* const kNoLogsContext = "MExponentialEquationsNoLogsZPCOptions";
const char* const kNoLogsTitle = "Exponential Equations Not Requiring Logarithms";

// Looks the text up at the time of the call, so the tables can keep plain English source texts;
// without a translation Qt returns the source text itself.
QString noLogsTr(const char* text)
{
    return QCoreApplication::translate(kNoLogsContext, text);
}

// Nothing here refers to this object by name: constructing it during static initialization is what
// registers the hooks.
const MFormHooksSetter kNoLogsHooksSetter(kNoLogsContext, panelframe::formHooks<NoLogsPanel>(),
                                          &panelframe::createQtForm<NoLogsPanel>, &freeQtFormObject);

// Indexed by the Frequency value, so the order has to stay that of the enum: 0 Never, 1 Sometimes,
// 2 Always.
constexpr std::array<const char*, NoLogsPanel::kFrequencyCount> kNoLogsFrequencyTexts = {"Never", "Sometimes",
                                                                                         "Always"};
// Each column has a group name of its own, so that a choice in one column leaves the other alone.
const char* const kChangeBasesGroupName = "buttonGroup17";
const char* const kCombineGroupName = "buttonGroup18";
constexpr int kNoLogsColumnSpacing = 6;

// Fixed texts of the form: object name and text.
constexpr std::array<std::pair<const char*, const char*>, 5> kNoLogsTexts = {{
    {"groupBox_Options", "Options"},
    {"IDC_NEGATIVE", "Include the use of negative exponents"},
    {"IDC_SPECIAL", "Include special cases"},
    {"groupBox_Requires_changing_bases___", "Requires changing bases..."},
    {"groupBox_Require_combining_exponents___", "Require combining exponents..."},
}};

const char* noLogsTextOf(const char* name)
{
    // Compares the characters with qstrcmp, as equal names may be different pointers.
    for (const auto& [objectName, text] : kNoLogsTexts) {
        if (qstrcmp(objectName, name) == 0)
            return text;
    }
    return "";
}

// One column of radio buttons in a group box of the form record, the first
// checked.
void addOvFrequencyColumn(OvForm& form, OvWidget* row, const char* boxName,
                          const std::array<const char*, NoLogsPanel::kFrequencyCount>& names, const char* group)
{
    OvWidget* box =
        panelframe::addOvChild(row, new OvGroupBox(QLatin1String(boxName)), noLogsTr(noLogsTextOf(boxName)));
    box->m_spacing = kNoLogsColumnSpacing;
    for (size_t i = 0; i < names.size(); ++i) {
        OvWidget* button = panelframe::addOvRadio(form, box, names[i], group, noLogsTr(kNoLogsFrequencyTexts[i]));
        // The first button starts checked whatever the option defaults are; changeBases, for
        // example, defaults to Sometimes.
        button->m_checked = i == 0;
    }
}

// The same column of Qt widgets.
QGroupBox* frequencyColumn(QWidget* panel, const char* boxName, const char* layoutName,
                           const std::array<const char*, NoLogsPanel::kFrequencyCount>& names, const char* group)
{
    using panelframe::named;
    auto* box = named(new QGroupBox(panel), boxName);
    auto* layout = named(new QVBoxLayout(box), layoutName);
    layout->setSpacing(kNoLogsColumnSpacing);
    // The button group belongs to the panel and is no part of the layout: it ties the buttons
    // together, while the box and its layout place them.
    auto* buttons = named(new QButtonGroup(panel), group);
    for (const char* name : names) {
        auto* button = named(new QRadioButton(box), name);
        buttons->addButton(button);
        layout->addWidget(button);
    }
    // The group lists its buttons in the order they were added, so the first is Never; first()
    // needs a list that is not empty, which three names ensure.
    buttons->buttons().first()->setChecked(true);
    return box;
}

} // namespace

using optionfields::Shown;
// The rows follow the saved order, so moving one changes how saved options are read. A radio row
// names the first button of its group and ranges over the button indexes, 0 to 2 for the two
// frequencies.
constexpr optionfields::Table<MExponentialEquationsNoLogsZPCOptionValues,
                              MExponentialEquationsNoLogsZPCOptionValues::kOptionCount>
    MExponentialEquationsNoLogsZPCOptionValues::kFields = {{
    {&MExponentialEquationsNoLogsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MExponentialEquationsNoLogsZPCOptionValues::changeBases, 0, kFrequencyCount - 1, "IDC_NEVER", Shown::RadioIndex},
    {&MExponentialEquationsNoLogsZPCOptionValues::combineExponents,
      0, kFrequencyCount - 1, "IDC_NEVER2", Shown::RadioIndex},
    {&MExponentialEquationsNoLogsZPCOptionValues::negativeExponents, 0, 1, "IDC_NEGATIVE", Shown::CheckInt},
    {&MExponentialEquationsNoLogsZPCOptionValues::specialCases, 0, 1, "IDC_SPECIAL", Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MExponentialEquationsNoLogsZPCOptionValues::kFields));

MExponentialEquationsNoLogsZPCOptions::MExponentialEquationsNoLogsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The multiple choice field is not named here and so holds its default of 0 in all three. The
// second preset differs from the default options in combineExponents alone, Sometimes instead of
// Never.
const std::array<MExponentialEquationsNoLogsZPCOptionValues, 3> MExponentialEquationsNoLogsZPCOptions::kPresets = {{
    {.changeBases = Never, .combineExponents = Never, .negativeExponents = 0, .specialCases = 0},
    {.changeBases = Sometimes, .combineExponents = Sometimes, .negativeExponents = 1, .specialCases = 1},
    {.changeBases = Always, .combineExponents = Always, .negativeExponents = 1, .specialCases = 1},
}};

const std::array<const char*, MExponentialEquationsNoLogsZPCOptions::kFrequencyCount>&
MExponentialEquationsNoLogsZPCOptions::changeBasesControlNames()
{
    static const std::array<const char*, kFrequencyCount> names = {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"};
    return names;
}

const std::array<const char*, MExponentialEquationsNoLogsZPCOptions::kFrequencyCount>&
MExponentialEquationsNoLogsZPCOptions::combineControlNames()
{
    // The ending 2 keeps these names apart from those of the other column, since both columns sit
    // in one form and texts are set by object name.
    static const std::array<const char*, kFrequencyCount> names = {"IDC_NEVER2", "IDC_SOMETIMES2", "IDC_ALWAYS2"};
    return names;
}

// Follows the same order as setupUi: the group of check boxes, the row of two columns, then the
// right pane. A control added to one of the two has to be added to the other.
void MExponentialEquationsNoLogsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kNoLogsContext, kNoLogsTitle);
    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   noLogsTr(noLogsTextOf("groupBox_Options")));
    options->m_spacing = kNoLogsColumnSpacing;
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_NEGATIVE")), noLogsTr(noLogsTextOf("IDC_NEGATIVE")));
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_SPECIAL")), noLogsTr(noLogsTextOf("IDC_SPECIAL")));

    OvWidget* row = left->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvFrequencyColumn(form, row, "groupBox_Requires_changing_bases___", changeBasesControlNames(),
                         kChangeBasesGroupName);
    addOvFrequencyColumn(form, row, "groupBox_Require_combining_exponents___", combineControlNames(),
                         kCombineGroupName);
    panelframe::buildOvRightPane(frame);
}

void MExponentialEquationsNoLogsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kNoLogsContext, QSize(897, 413));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_3");
    optionsLayout->setSpacing(kNoLogsColumnSpacing);
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_NEGATIVE"));
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_SPECIAL"));
    left->addWidget(options);

    // Created without a parent; the addLayout call below gives the row to the left pane, which
    // then owns it.
    auto* row = named(new QHBoxLayout, "horizontalLayout");
    row->setSpacing(0);
    row->addWidget(frequencyColumn(panel, "groupBox_Requires_changing_bases___", "verticalLayout_2",
                                   changeBasesControlNames(), kChangeBasesGroupName));
    row->addWidget(frequencyColumn(panel, "groupBox_Require_combining_exponents___", "verticalLayout",
                                   combineControlNames(), kCombineGroupName));
    left->addLayout(row);
    panelframe::setupRightPane(panel, frame, QSize(450, 346));

    // Texts are set by object name, so the widgets must exist by now. Connecting slots by name
    // comes last for the same reason: Qt searches the panel's children for the names.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MExponentialEquationsNoLogsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kNoLogsContext, kNoLogsTitle);
    for (const auto& [name, text] : kNoLogsTexts)
        panelframe::setText(panel, name, noLogsTr(text));
    // One loop serves both columns, as both have kFrequencyCount buttons with the same three
    // texts. Checked states are not touched.
    for (size_t i = 0; i < kFrequencyCount; ++i) {
        panelframe::setText(panel, changeBasesControlNames()[i], noLogsTr(kNoLogsFrequencyTexts[i]));
        panelframe::setText(panel, combineControlNames()[i], noLogsTr(kNoLogsFrequencyTexts[i]));
    }
}
