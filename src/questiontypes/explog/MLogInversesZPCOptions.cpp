/*
 * Builds the options panel for inverse-function questions in two forms, a record tree for OvForm
 * and a Qt widget form, both fed from the same tables of object names and captions. The field
 * table ties every stored option to its range and to a control's object name, so the names in the
 * tables and in both builders must agree. When an option changes, the controls are read into the
 * members, the step count is fitted to the given function, the slider is adjusted and the examples
 * are refreshed.
 */
#include "questiontypes/explog/MLogInversesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using LogInversesPanel = MLogInversesZPCOptions;

// Serves both as the translation context of the panel's texts and as the name its form hooks are
// registered with, so the two uses change together.
const char* const kLogInversesContext = "MLogInversesZPCOptions";
const char* const kLogInversesTitle = "Logarithms and Exponents as Inverses";

QString logInversesTr(const char* text)
{
    return QCoreApplication::translate(kLogInversesContext, text);
}

// Nothing refers to this object by name; its constructor does the work during static
// initialisation.
const MFormHooksSetter kLogInversesHooksSetter(kLogInversesContext, panelframe::formHooks<LogInversesPanel>(),
                                               &panelframe::createQtForm<LogInversesPanel>, &freeQtFormObject);

using panelframe::Control;

// The base buttons in the grid's reading order: "10 or e" stands right of
// "10", yet its value is 2 (see baseControlNames).
constexpr std::array<Control, LogInversesPanel::kBaseFamilyCount> kLogInversesBaseGrid = {{
    {"IDC_0_BASE10", "10", 0, 0},
    {"IDC_2_BASE10ORE", "10 or e", 0, 1},
    {"IDC_1_BASEE2", "e", 1, 0},
    {"IDC_3_ANY", "Any base", 1, 1},
}};
// Listed in the order of GivenFunction, logarithm 0 and exponential 1. Unlike the base grid, the
// reading order here is also the order of the stored values.
constexpr std::array<Control, LogInversesPanel::kGivenFunctionCount> kLogInversesGivenButtons = {{
    {"IDC_GIVENLOG", "Find the inverse of a logarithmic expression", 0, 0},
    {"IDC_FINDLOG", "Find the inverse of a exponential expression", 1, 0},
}};
const char* const kLogInversesBaseGroup = "buttonGroup12";
const char* const kLogInversesGivenGroup = "buttonGroup13";
const char* const kLogInversesSlider = "IDC_NUMPARTS";
constexpr int kLogInversesOptionsSpacing = 24;

// Fixed texts of the form.
constexpr std::array<Control, 5> kLogInversesTexts = {{
    {"groupBox_Options", "Options"},
    {"label_3", "Simple"},
    {"label_4", "Complicated"},
    {"groupBox", "Base"},
    {"groupBox_Complexity", "Complexity"},
}};

QString logInversesFormText(const char* name)
{
    return logInversesTr(panelframe::textOf(kLogInversesTexts, name));
}

} // namespace

using optionfields::Shown;
// Each row pairs a member with its lowest and highest value and its control; a radio row names the
// button that stands for value 0. The step row admits 6 for both kinds of function: the lower
// limit of 4 for a given exponential is not expressed here but applied through stepsFor.
constexpr optionfields::Table<MLogInversesZPCOptionValues, MLogInversesZPCOptionValues::kOptionCount>
    MLogInversesZPCOptionValues::kFields = {{
    {&MLogInversesZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MLogInversesZPCOptionValues::m_nNumParts, kMinSteps, kMaxSteps, "IDC_NUMPARTS", Shown::Slider},
    {&MLogInversesZPCOptionValues::m_nBase, 0, kBaseFamilyCount - 1, "IDC_0_BASE10", Shown::RadioIndex},
    {&MLogInversesZPCOptionValues::m_nGivenFunction, 0, kGivenFunctionCount - 1, "IDC_GIVENLOG", Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MLogInversesZPCOptionValues::kFields));

// Only an upper limit is applied: 6 steps become 4 for a given exponential, 3 stay 3, and for a
// logarithm the number passes through unchanged, even one out of range. updateControls adds the
// lower bound itself.
int MLogInversesZPCOptionValues::stepsFor(int steps, int givenFunction)
{
    return givenFunction == GivenExponential ? std::min(steps, int(kMaxExponentialSteps)) : steps;
}

MLogInversesZPCOptions::MLogInversesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The multiple-choice member is not named, so it holds its default of 0 in each record. The hard
// preset already uses the full 4 steps a given exponential allows; a larger number there would be
// cut by stepsFor.
const std::array<MLogInversesZPCOptionValues, 3> MLogInversesZPCOptions::kPresets = {{
    {.m_nNumParts = 2, .m_nBase = AnyBase, .m_nGivenFunction = GivenLogarithm},
    {.m_nNumParts = 3, .m_nBase = AnyBase, .m_nGivenFunction = GivenLogarithm},
    {.m_nNumParts = 4, .m_nBase = BaseE, .m_nGivenFunction = GivenExponential},
}};

const std::array<const char*, MLogInversesZPCOptions::kBaseFamilyCount>& MLogInversesZPCOptions::baseControlNames()
{
    static const std::array<const char*, kBaseFamilyCount> names = {"IDC_0_BASE10", "IDC_1_BASEE2",
                                                                    "IDC_2_BASE10ORE", "IDC_3_ANY"};
    return names;
}

// The record counterpart of setupUi. Object names, nesting and slider limits are repeated in both,
// so a control added or renamed in one has to be changed in the other.
void MLogInversesZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kLogInversesContext, kLogInversesTitle);
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   logInversesFormText("groupBox_Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    column->m_spacing = kLogInversesOptionsSpacing;
    OvWidget* sliderRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sliderRow, new OvLabel(QStringLiteral("label_3")), logInversesFormText("label_3"));
    OvWidget* slider = addOvChild(sliderRow, new OvSlider(QString::fromLatin1(kLogInversesSlider)));
    // The slider starts with the full range of 1 to 6; updateControls narrows it once the given
    // function is known.
    slider->m_minimum = kMinSteps;
    slider->m_maximum = kMaxSteps;
    slider->m_value = kMinSteps;
    addOvChild(sliderRow, new OvLabel(QStringLiteral("label_4")), logInversesFormText("label_4"));

    OvWidget* baseRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* bases =
        addOvChild(baseRow, new OvGroupBox(QStringLiteral("groupBox")), logInversesFormText("groupBox"));
    OvWidget* grid = bases->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    panelframe::addOvRadios(form, grid, kLogInversesBaseGrid, kLogInversesBaseGroup, kLogInversesContext, true);
    // Takes up the rest of the row, so that the group of bases is not stretched across the panel.
    baseRow->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      logInversesFormText("groupBox_Complexity"));
    OvWidget* givenColumn = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    panelframe::addOvRadios(form, givenColumn, kLogInversesGivenButtons, kLogInversesGivenGroup, kLogInversesContext);
    panelframe::buildOvRightPane(frame);
}

void MLogInversesZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kLogInversesContext, QSize(897, 442));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    optionsLayout->setSpacing(kLogInversesOptionsSpacing);
    auto* sliderRow = named(new QHBoxLayout, "horizontalLayout_Steps");
    sliderRow->addWidget(named(new QLabel(options), "label_3"));
    auto* slider = named(new QSlider(Qt::Horizontal, options), kLogInversesSlider);
    slider->setRange(kMinSteps, kMaxSteps);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sliderRow->addWidget(slider);
    sliderRow->addWidget(named(new QLabel(options), "label_4"));
    optionsLayout->addLayout(sliderRow);

    auto* baseRow = named(new QHBoxLayout, "horizontalLayout_Base");
    auto* bases = named(new QGroupBox(options), "groupBox");
    auto* basesLayout = named(new QGridLayout(bases), "gridLayout_Base");
    // Two orders go in here: baseControlNames lists the buttons by stored value, the grid table by
    // position. For example, "e" has value 1 but stands third in the grid.
    panelframe::addRadioGrid(panel, bases, basesLayout, baseControlNames(), kLogInversesBaseGrid,
                             kLogInversesBaseGroup);
    baseRow->addWidget(bases);
    baseRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(baseRow);
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* givenGroup = named(new QButtonGroup(panel), kLogInversesGivenGroup);
    // The buttons join the group without ids, so Qt hands out negative ones; a checked id is
    // therefore not the stored value. Their order in the table decides which one comes first in
    // the group.
    for (const Control& b : kLogInversesGivenButtons) {
        auto* button = named(new QRadioButton(complexity), b.name);
        givenGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    // Relies on the loop above having added the logarithm button first, which makes the starting
    // choice agree with the member's default.
    givenGroup->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 375));

    // Captions are set by object name, so this has to wait until all the widgets exist; the labels
    // and buttons above are created without text.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MLogInversesZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kLogInversesContext, kLogInversesTitle);
    for (std::span<const Control> controls :
         {std::span<const Control>(kLogInversesTexts), std::span<const Control>(kLogInversesBaseGrid),
          std::span<const Control>(kLogInversesGivenButtons)})
        panelframe::setTexts(panel, kLogInversesContext, controls);
}

// Example: with 6 steps on the slider, choosing the exponential gives stepsFor(6) = 4, a range of
// 1 to 4 and the slider at 4. Going back to the logarithm widens the range to 6 again, but the
// slider stays at 4, as the earlier number is not kept.
void MLogInversesZPCOptions::updateControls()
{
    updateData(true);
    const int maximum = m_nGivenFunction == GivenExponential ? kMaxExponentialSteps : kMaxSteps;
    m_nNumParts = std::clamp(stepsFor(m_nNumParts, m_nGivenFunction), int(kMinSteps), maximum);
    // Looked up by name and used without a check, so buildOvForm must keep a slider with this
    // name.
    OvWidget* slider = record(kLogInversesSlider);
    slider->setRange(kMinSteps, maximum);
    slider->setValue(m_nNumParts);
}

void MLogInversesZPCOptions::optionsChanged()
{
    updateControls();
    // Read a second time because updateControls may just have moved the slider; the examples are
    // then built from the settled step count.
    updateData(true);
    updateExamples();
}
