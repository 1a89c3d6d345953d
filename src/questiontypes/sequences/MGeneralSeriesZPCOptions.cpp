/*
 * Declares how the general series options are saved, shown and preset, and builds their panel
 * twice from the same name and text tables: once as an OvForm tree and once as a Qt form. The
 * tables at the top tie everything together, since an object name given to a control here is the
 * key by which the field table, the texts and the enabling code find it again. Any change to a
 * control runs through optionsChanged, which reads the controls into the members, greys out what
 * does not apply and then redraws the examples from those members.
 */
#include "questiontypes/sequences/MGeneralSeriesZPCOptions.h"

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

namespace generalseriespanel {

using Panel = MGeneralSeriesZPCOptions;

const char* const kContext = "MGeneralSeriesZPCOptions";
const char* const kTitle = "General Series";

// One control of the panel, used by both form builders so that their names and captions cannot
// drift apart.
struct NamedText
{
    // The object name, which must match the name in kFields for a control that holds an option.
    const char* name;
    // The untranslated caption; it passes through trGeneral whenever it is shown.
    const char* text;
};
// The two blanks before n are the caption's own.
constexpr std::array<NamedText, 2> kLongSumBoxes = {{
    {"IDC_LINEAR", "Include long sums of  n"},
    {"IDC_QUADRATIC", "Include long sums of  n\u00b2"},
}};
constexpr std::array<NamedText, 2> kShapeBoxes = {{
    {"IDC_INTEGERS", "Integers only"},
    {"IDC_START", "Index of summation always starts at 1"},
}};
// The order must be that of the Kind enum, because the position of the marked button is the value
// of m_nKind: marking the third button gives 2, which is Write.
constexpr std::array<NamedText, Panel::kKindCount> kKindButtons = {{
    {"IDC_EXPAND", "Expand from sigma notation to a sum"},
    {"IDC_EVALUATE", "Evaluate a series in sigma notation"},
    {"IDC_WRITE", "Write a series in sigma notation"},
}};
// Both builders pick these by position: 0 is the outer box, 1 the long-sum box nested in it, 2 the
// box of the kind buttons.
constexpr std::array<NamedText, 3> kGroups = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Special_Series", "Special Series"},
    {"groupBox_Complexity", "Complexity"},
}};
const char* const kKindGroup = "buttonGroup69";

// Translates at the time of the call, so that retranslateUi picks up a changed language; the
// tables keep only the source texts.
QString trGeneral(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A namespace-scope object, so its constructor hands over the form functions during static
// initialization, before any panel is made.
const MFormHooksSetter kGeneralHooksSetter(kContext, panelframe::formHooks<Panel>(),
                                           &panelframe::createQtForm<Panel>, &freeQtFormObject);

} // namespace generalseriespanel

namespace genserpanel = generalseriespanel;

MGeneralSeriesZPCOptions::MGeneralSeriesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The rows leave out m_bMultipleChoice, which therefore holds its default of 0 here. Designated
// initializers must follow the order in which the struct declares its members. The third row marks
// both long sums although Write disables their boxes.
const std::array<MGeneralSeriesZPCOptionValues, 3> MGeneralSeriesZPCOptions::kPresets = {{
    {.m_nKind = Expand, .m_bLongLinearSums = 0, .m_bLongQuadraticSums = 0, .m_bIntegersOnly = 1, .m_bStartAtOne = 1},
    {.m_nKind = Evaluate, .m_bLongLinearSums = 0, .m_bLongQuadraticSums = 0, .m_bIntegersOnly = 1, .m_bStartAtOne = 0},
    {.m_nKind = Write, .m_bLongLinearSums = 1, .m_bLongQuadraticSums = 1, .m_bIntegersOnly = 1, .m_bStartAtOne = 0},
}};

// The rows stand in saved order, which is not the order of the struct: m_nKind is declared second
// but saved last. Moving a row would load the ints of existing sets into the wrong members. Each
// row gives the member, its lowest and highest value, and its control; for a radio group that is
// the first button.
constexpr optionfields::Table<MGeneralSeriesZPCOptionValues, MGeneralSeriesZPCOptionValues::kOptionCount>
    MGeneralSeriesZPCOptionValues::kFields = {{
    {&MGeneralSeriesZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MGeneralSeriesZPCOptionValues::m_bLongLinearSums, 0, 1, "IDC_LINEAR", optionfields::Shown::CheckInt},
    {&MGeneralSeriesZPCOptionValues::m_bLongQuadraticSums, 0, 1, "IDC_QUADRATIC", optionfields::Shown::CheckInt},
    {&MGeneralSeriesZPCOptionValues::m_bIntegersOnly, 0, 1, "IDC_INTEGERS", optionfields::Shown::CheckInt},
    {&MGeneralSeriesZPCOptionValues::m_bStartAtOne, 0, 1, "IDC_START", optionfields::Shown::CheckInt},
    {&MGeneralSeriesZPCOptionValues::m_nKind, 0, kKindCount - 1, "IDC_EXPAND", optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MGeneralSeriesZPCOptionValues::kFields));

// Mirrors setupUi without Qt widgets; a control added to one has to be added to the other under
// the same name.
void MGeneralSeriesZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, genserpanel::kContext, genserpanel::kTitle);
    OvWidget* left = frame.left;
    OvWidget* options =
        addOvChild(left, new OvGroupBox(QLatin1String(genserpanel::kGroups[0].name)), genserpanel::trGeneral(genserpanel::kGroups[0].text));
    OvWidget* columns = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* special = addOvChild(columns, new OvGroupBox(QLatin1String(genserpanel::kGroups[1].name)),
                                   genserpanel::trGeneral(genserpanel::kGroups[1].text));
    for (const genserpanel::NamedText& box : genserpanel::kLongSumBoxes)
        addOvChild(special, new OvCheckBox(QLatin1String(box.name)), genserpanel::trGeneral(box.text));
    OvWidget* right = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const genserpanel::NamedText& box : genserpanel::kShapeBoxes)
        addOvChild(right, new OvCheckBox(QLatin1String(box.name)), genserpanel::trGeneral(box.text));
    OvWidget* complexity = addOvChild(left, new OvGroupBox(QLatin1String(genserpanel::kGroups[2].name)),
                                      genserpanel::trGeneral(genserpanel::kGroups[2].text));
    // The loop index doubles as the Kind value, so exactly one button, the one for Expand, starts
    // out marked.
    for (int kind = 0; kind < kKindCount; ++kind) {
        const genserpanel::NamedText& button = genserpanel::kKindButtons[size_t(kind)];
        OvWidget* radio =
            panelframe::addOvRadio(form, complexity, button.name, genserpanel::kKindGroup, genserpanel::trGeneral(button.text));
        radio->m_checked = kind == Expand;
    }
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets with names but without captions; retranslateUi fills those in at the end.
void MGeneralSeriesZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, genserpanel::kContext, QSize(897, 417));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), genserpanel::kGroups[0].name);
    auto* columns = named(new QHBoxLayout(options), "horizontalLayout_Options");
    auto* special = named(new QGroupBox(options), genserpanel::kGroups[1].name);
    auto* specialLayout = named(new QVBoxLayout(special), "verticalLayout_Special_Series");
    for (const genserpanel::NamedText& box : genserpanel::kLongSumBoxes)
        specialLayout->addWidget(named(new QCheckBox(special), box.name));
    columns->addWidget(special);
    auto* right = named(new QVBoxLayout, "verticalLayout_Options_Right");
    for (const genserpanel::NamedText& box : genserpanel::kShapeBoxes)
        right->addWidget(named(new QCheckBox(options), box.name));
    // Takes up the spare height, so that the two boxes stay at the top beside the long-sum group.
    right->addStretch();
    columns->addLayout(right);
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), genserpanel::kGroups[2].name);
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* kinds = named(new QButtonGroup(panel), genserpanel::kKindGroup);
    for (const genserpanel::NamedText& button : genserpanel::kKindButtons) {
        auto* radio = named(new QRadioButton(complexity), button.name);
        kinds->addButton(radio);
        complexityLayout->addWidget(radio);
    }
    // New radio buttons are all unmarked, so the group is given its one mark here.
    kinds->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 350));

    // Both calls find widgets by object name, so they come after every widget has been created and
    // named.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MGeneralSeriesZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, genserpanel::kContext, genserpanel::kTitle);
    auto setTexts = [panel](const auto& items) {
        for (const genserpanel::NamedText& item : items)
            panelframe::setText(panel, item.name, genserpanel::trGeneral(item.text));
    };
    setTexts(genserpanel::kGroups);
    setTexts(genserpanel::kLongSumBoxes);
    setTexts(genserpanel::kShapeBoxes);
    setTexts(genserpanel::kKindButtons);
}

// Reads the controls first, as m_nKind would otherwise still hold the kind chosen before the
// click.
void MGeneralSeriesZPCOptions::updateControlStates()
{
    updateData(true);
    for (const genserpanel::NamedText& box : genserpanel::kLongSumBoxes)
        record(box.name)->setEnabled(m_nKind == Evaluate);
}

// The examples are built from the members, so these have to be read from the controls before
// updateExamples runs.
void MGeneralSeriesZPCOptions::optionsChanged()
{
    updateControlStates();
    updateData(true);
    updateExamples();
}
