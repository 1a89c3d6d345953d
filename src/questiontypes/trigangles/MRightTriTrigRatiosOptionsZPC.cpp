/*
 * Builds the option panel for right-triangle ratio values in two forms, one of Qt widgets and one
 * of OvWidget nodes, from shared tables of control names and texts, so that both carry the same
 * names. A declared field table ties each saved option to its range and its control. When
 * something changes, the panel reads the controls into its fields, greys the groups that do not
 * apply to the chosen complexity, repairs a choice with too few ratios and then makes the samples
 * again. Presets write straight into the fields and leave the controls alone. The order of the
 * rows in the radio tables is part of the saved values, since a radio option is stored as an
 * index.
 */
#include "questiontypes/trigangles/MRightTriTrigRatiosOptionsZPC.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using RatiosPanel = MRightTriTrigRatiosOptionsZPC;
using RatiosValues = MRightTriTrigRatiosOptionValues;
using panelframe::Control;

// The members a preset sets; the answer format and the units keep theirs.
struct RatiosPreset
{
    // given is an index into kRatiosGivenButtons (0 two sides, 1 all three); complexity is a value
    // of the Complexity enum.
    int given, complexity;
    // In the order of functionFlags (sine, cosine, tangent, cosecant, secant, cotangent), which
    // differs from the order of the check boxes on the form.
    std::array<int, RatiosValues::kFunctionCount> functions;
};
// A diagram with all three sides labelled, asking for sine, cosine or tangent and no reciprocal
// ratio.
constexpr RatiosPreset kRatiosEasy{1, RatiosValues::Diagram, {1, 1, 1, 0, 0, 0}};
constexpr RatiosPreset kRatiosMedium{0, RatiosValues::Diagram, {1, 1, 1, 1, 1, 1}};
// The number of given sides does not apply when another ratio is given, so its 0 is just a valid
// value for the field.
constexpr RatiosPreset kRatiosHard{0, RatiosValues::OtherRatio, {1, 1, 1, 1, 1, 1}};

// Translation context of both forms and the key under which the form hooks are set; the two forms
// must go on sharing it to find the same translations.
const char* const kRatiosContext = "MRightTriTrigRatiosOptionsZPC";
const char* const kRatiosTitle = "Right Triangle Trig: Finding Trig. Ratios";

// A namespace-scope object, so the hooks and the functions that create and free the Qt form are
// handed over during static initialisation, with no call from the panel itself.
const MFormHooksSetter kRatiosHooksSetter(kRatiosContext, panelframe::formHooks<RatiosPanel>(),
                                          &panelframe::createQtForm<RatiosPanel>, &freeQtFormObject);

// The ratio check boxes in the form's order (its grid cells), and in the
// numbering of the functions.
constexpr std::array<Control, 6> kRatiosFunctionBoxes = {{
    {"IDC_SINE", "Sine", 0, 0},
    {"IDC_COSECANT", "Cosecant", 0, 1},
    {"IDC_COSINE", "Cosine", 1, 0},
    {"IDC_SECANT", "Secant", 1, 1},
    {"IDC_TANGENT", "Tangent", 2, 0},
    {"IDC_COTANGENT", "Cotangent", 2, 1},
}};

// The row number is the stored value of m_nUnits: 0 degrees, 1 radians, 2 either. A new order
// would change the meaning of saved records, and a new row needs the upper bound in kFields
// raised.
constexpr std::array<Control, 3> kRatiosUnitButtons = {{
    {"IDC_DEGREES", "Degrees"},
    {"IDC_RADIANS", "Radians"},
    {"IDC_EITHER", "Either"},
}};
// Row 0 is two sides and row 1 all three, the same numbers that the presets and m_nGiven use.
constexpr std::array<Control, 2> kRatiosGivenButtons = {{
    {"IDC_TWO", "Two sides"},
    {"IDC_THREE", "All three sides"},
}};
// Rows follow the Complexity enum, so that the index of the checked button can be compared with
// AngleMeasure, Diagram, Measurements and OtherRatio in optionsChanged.
constexpr std::array<Control, RatiosValues::kComplexityCount> kRatiosComplexityButtons = {{
    {"IDC_MEASURE", "Given an angle measure"},
    {"IDC_DIAGRAM", "Given a diagram of a triangle"},
    {"IDC_MEASUREMENTS", "Given measurements of a triangle"},
    {"IDC_RATIO", "Given the value of another ratio"},
}};
// Both form builders use these group names; a group makes its radio buttons exclusive, so each set
// of choices needs a name of its own.
const char* const kRatiosUnitGroup = "buttonGroup46";
const char* const kRatiosGivenGroup = "buttonGroup47";
const char* const kRatiosComplexityGroup = "buttonGroup48";

// Titles looked up by object name: ratiosText searches here for the OvForm, and retranslateUi
// applies the whole table to the Qt form.
constexpr std::array<Control, 5> kRatiosGroupTitles = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Involve_these_ratios", "Involve these ratios"},
    {"groupBox_Units", "Units"},
    {"groupBox_Given", "Given"},
    {"groupBox_Complexity", "Complexity"},
}};

// Finds a group title by its object name and translates it. The name has to be one of
// kRatiosGroupTitles.
QString ratiosText(const char* name)
{
    return panelframe::translate(kRatiosContext, panelframe::textOf(kRatiosGroupTitles, name));
}

} // namespace

// Every value inside its range: the complexity selects the builders and
// the texts, so a record out of range is refused whole.
constexpr optionfields::Table<MRightTriTrigRatiosOptionValues, RatiosValues::kOptionCount>
    MRightTriTrigRatiosOptionValues::kFields = {{
    {&RatiosValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&RatiosValues::m_bSine, 0, 1, "IDC_SINE", optionfields::Shown::CheckInt},
    {&RatiosValues::m_bCosine, 0, 1, "IDC_COSINE", optionfields::Shown::CheckInt},
    {&RatiosValues::m_bTangent, 0, 1, "IDC_TANGENT", optionfields::Shown::CheckInt},
    {&RatiosValues::m_bCosecant, 0, 1, "IDC_COSECANT", optionfields::Shown::CheckInt},
    {&RatiosValues::m_bSecant, 0, 1, "IDC_SECANT", optionfields::Shown::CheckInt},
    {&RatiosValues::m_bCotangent, 0, 1, "IDC_COTANGENT", optionfields::Shown::CheckInt},
    {&RatiosValues::m_nUnits, 0, 2, "IDC_DEGREES", optionfields::Shown::RadioIndex},
    {&RatiosValues::m_nGiven, 0, 1, "IDC_TWO", optionfields::Shown::RadioIndex},
    {&RatiosValues::m_nComplexity, 0, RatiosValues::kComplexityCount - 1, "IDC_MEASURE",
     optionfields::Shown::RadioIndex},
}};
// Checks the table while compiling, so a malformed row stops the build instead of showing up when
// a record is loaded.
static_assert(optionfields::wellFormed(MRightTriTrigRatiosOptionValues::kFields));

// Gathers the separate flags into the numbering of the functions. Index 3 is cosecant here,
// although its check box comes second on the form.
std::array<int, RatiosValues::kFunctionCount> MRightTriTrigRatiosOptionValues::functionFlags() const
{
    return {m_bSine, m_bCosine, m_bTangent, m_bCosecant, m_bSecant, m_bCotangent};
}

// Counts from the current fields on each call, so optionsChanged can call it again after switching
// a ratio on and get the new number.
int MRightTriTrigRatiosOptionValues::enabledFunctions() const
{
    int count = 0;
    for (int flag : functionFlags())
        count += flag != 0 ? 1 : 0;
    return count;
}

MRightTriTrigRatiosOptionsZPC::MRightTriTrigRatiosOptionsZPC(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Mirrors setupUi with the same object names and tables, so a control added to one form belongs in
// the other too. Texts are set while the nodes are made, because this form has no separate
// retranslate step here.
void MRightTriTrigRatiosOptionsZPC::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kRatiosContext, kRatiosTitle);
    OvWidget* left = frame.left;
    OvWidget* options =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), ratiosText("groupBox_Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* ratios = addOvChild(column, new OvGroupBox(QStringLiteral("groupBox_Involve_these_ratios")),
                                  ratiosText("groupBox_Involve_these_ratios"));
    OvWidget* grid = ratios->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    for (const Control& box : kRatiosFunctionBoxes) {
        OvWidget* check = addOvChild(grid, new OvCheckBox(QString::fromLatin1(box.name)),
                                     panelframe::translate(kRatiosContext, box.text));
        // The grid cell comes from the table: Cosecant has row 0 and column 1, which puts it
        // beside Sine, its reciprocal.
        check->m_gridRow = box.row;
        check->m_gridColumn = box.column;
    }
    OvWidget* row = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* units = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_Units")), ratiosText("groupBox_Units"));
    OvWidget* unitColumn = units->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    panelframe::addOvRadios(form, unitColumn, kRatiosUnitButtons, kRatiosUnitGroup, kRatiosContext);
    OvWidget* given = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_Given")), ratiosText("groupBox_Given"));
    OvWidget* givenColumn = given->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    panelframe::addOvRadios(form, givenColumn, kRatiosGivenButtons, kRatiosGivenGroup, kRatiosContext);
    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      ratiosText("groupBox_Complexity"));
    OvWidget* complexityColumn = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    panelframe::addOvRadios(form, complexityColumn, kRatiosComplexityButtons, kRatiosComplexityGroup, kRatiosContext);
    // Added last, so the spare height falls below the Complexity group and the groups stay
    // together at the top.
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

// Makes the widgets and their names without texts; retranslateUi fills those in, which lets the
// language change later without building the form again.
void MRightTriTrigRatiosOptionsZPC::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kRatiosContext, QSize(897, 535));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    auto* ratios = named(new QGroupBox(options), "groupBox_Involve_these_ratios");
    auto* grid = named(new QGridLayout(ratios), "gridLayout_Ratios");
    for (const Control& box : kRatiosFunctionBoxes)
        grid->addWidget(named(new QCheckBox(ratios), box.name), box.row, box.column);
    optionsLayout->addWidget(ratios);
    auto* row = named(new QHBoxLayout, "horizontalLayout_UnitsAndGiven");
    row->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Units", "verticalLayout_Units",
                                              kRatiosUnitButtons, kRatiosUnitGroup));
    row->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Given", "verticalLayout_Given",
                                              kRatiosGivenButtons, kRatiosGivenGroup));
    optionsLayout->addLayout(row);
    left->addWidget(options);
    left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Complexity", "verticalLayout_Complexity",
                                               kRatiosComplexityButtons, kRatiosComplexityGroup));
    panelframe::setupRightPane(panel, frame, QSize(450, 450));

    retranslateUi(panel);
    // Qt matches slots to children by object name, so this has to come after every named control
    // exists.
    QMetaObject::connectSlotsByName(panel);
}

void MRightTriTrigRatiosOptionsZPC::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kRatiosContext, kRatiosTitle);
    panelframe::setTexts(panel, kRatiosContext, kRatiosGroupTitles);
    panelframe::setTexts(panel, kRatiosContext, kRatiosFunctionBoxes);
    panelframe::setTexts(panel, kRatiosContext, kRatiosUnitButtons);
    panelframe::setTexts(panel, kRatiosContext, kRatiosGivenButtons);
    panelframe::setTexts(panel, kRatiosContext, kRatiosComplexityButtons);
}

// Works in a fixed order: read the controls, grey what does not apply, repair the ratios, refresh
// the samples. With every ratio unchecked and another ratio given, sine is switched on first and
// then cosine, which leaves two.
void MRightTriTrigRatiosOptionsZPC::optionsChanged()
{
    // Brings the state of the controls into the fields first, since the tests below read
    // m_nComplexity and the ratio flags.
    updateData(true);
    const bool units = m_nComplexity == AngleMeasure;
    record("groupBox_Units")->setEnabled(units);
    for (const Control& button : kRatiosUnitButtons)
        record(button.name)->setEnabled(units);
    const bool given = m_nComplexity == Diagram || m_nComplexity == Measurements;
    record("groupBox_Given")->setEnabled(given);
    for (const Control& button : kRatiosGivenButtons)
        record(button.name)->setEnabled(given);
    const int enabled = enabledFunctions();
    if (enabled == 0) {
        // The field and its check box are both set, because the transfer from the controls has
        // already been made.
        m_bSine = 1;
        record("IDC_SINE")->setChecked(true);
    }
    // enabled is the count before the repair above, so the ratios are counted afresh here. A lone
    // secant gets sine added; a lone sine gets cosine.
    if (enabled < 2 && m_nComplexity == OtherRatio && enabledFunctions() < 2) {
        if (m_bSine) {
            m_bCosine = 1;
            record("IDC_COSINE")->setChecked(true);
        } else {
            m_bSine = 1;
            record("IDC_SINE")->setChecked(true);
        }
    }
    // Comes last so that the samples are drawn from the repaired options.
    updateExamples();
}

namespace {

void applyRatiosPreset(RatiosPanel& panel, const RatiosPreset& preset)
{
    panel.m_nGiven = preset.given;
    panel.m_nComplexity = preset.complexity;
    // Pointers in the order of RatiosPreset::functions; a swap here would give a preset the wrong
    // ratios without any error.
    std::array<int*, RatiosValues::kFunctionCount> flags = {&panel.m_bSine,     &panel.m_bCosine, &panel.m_bTangent,
                                                            &panel.m_bCosecant, &panel.m_bSecant, &panel.m_bCotangent};
    for (std::size_t i = 0; i < flags.size(); ++i)
        *flags[i] = preset.functions[i];
}

} // namespace

void MRightTriTrigRatiosOptionsZPC::applyPreset(MRightTriTrigRatiosOptionsZPC& panel, int level)
{
    // level is used directly as the index, so callers must pass 0, 1 or 2.
    static constexpr std::array presets{kRatiosEasy, kRatiosMedium, kRatiosHard};
    applyRatiosPreset(panel, presets[size_t(level)]);
}
