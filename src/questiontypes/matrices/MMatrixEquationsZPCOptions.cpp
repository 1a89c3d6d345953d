/*
 * Describes one options panel twice from shared tables of control names and texts: as a tree of
 * OvForm records and as real Qt widgets. Object names tie the two together, and the field table
 * uses the same names to link each saved int to its control, so a renamed control has to change in
 * every place at once. The constructor first has the records built and narrows the slider, then
 * sets up the standard widgets. After that, a change of an option runs through optionsChanged,
 * which keeps the "no unique solution" box in step with the inverse level before the examples are
 * refreshed.
 */
#include "questiontypes/matrices/MMatrixEquationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSlider>
#include <QVBoxLayout>

namespace matrixEquationsPanel {

using MatrixEquationsPanel = MMatrixEquationsZPCOptions;
using MEValues = MMatrixEquationsZPCOptionValues;

// One string serves as the translation context and as the key handed to the form hooks.
// Translations filed under another context would not be found, and the source text would show
// instead.
const char* const kMatrixEquationsContext = "MMatrixEquationsZPCOptions";
const char* const kMatrixEquationsTitle = "Solving Matrix Equations";
// The form record describes the slider as the others of its kind; the
// constructor narrows it to the size levels.
constexpr int kMatrixEquationsDescribedSliderMaximum = 99;
// These two names are constants because the field table, the record tree, the Qt widgets and the
// record() lookups all have to use the same spelling.
constexpr const char* kMatrixEquationsSlider = "IDC_MATRIXSIZE";
constexpr const char* kMatrixEquationsNoSolution = "IDC_NOSOLUTION";

// Translates at the moment of the call. The tables therefore hold plain source strings: they are
// initialised before main, when no translator is installed yet.
QString matrixEquationsTr(const char* text)
{
    return QCoreApplication::translate(kMatrixEquationsContext, text);
}

// Nothing refers to this object by name. Its constructor does the work during static
// initialisation, handing over the hooks, the factory and the matching release function.
const MFormHooksSetter kMatrixEquationsHooksSetter(kMatrixEquationsContext,
                                                   panelframe::formHooks<MatrixEquationsPanel>(),
                                                   &panelframe::createQtForm<MatrixEquationsPanel>,
                                                   &freeQtFormObject);

// The size row, left to right; the slider stands between "Small" and
// "Large".
const std::array<panelframe::Control, 3> kMatrixEquationsSizeLabels = {{
    {"label_6", "Size of matrices:"},
    {"label_7", "Small"},
    {"label_8", "Large"},
}};
// The position in the table is the saved value, so the order has to follow InverseLevel:
// IDC_ALWAYS is entry 2 and InverseAlways is 2.
const std::array<panelframe::Control, MEValues::kInverseLevelCount> kMatrixEquationsInverseLevels = {{
    {"IDC_NEVER", "Never"},
    {"IDC_SOMETIMES", "Sometimes"},
    {"IDC_ALWAYS", "Always"},
}};
// Entry 0 and entry 1 are the two values of complexity.
const std::array<panelframe::Control, 2> kMatrixEquationsSteps = {{
    {"IDC_ONESTEP", "One-step equations"},
    {"IDC_TWOSTEP", "Two-step equations"},
}};
// Two separate groups, so that choosing an inverse level does not clear the choice of steps. Both
// builders receive the same group names.
const char* const kMatrixEquationsInverseGroup = "buttonGroup9";
const char* const kMatrixEquationsStepGroup = "buttonGroup10";

// Used when texts are set on the Qt widgets. buildOvForm looks up only the check box text here and
// repeats the three group box titles as literals, so a reworded title has to change in both
// places.
const std::array<panelframe::Control, 4> kMatrixEquationsPanelTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Inverse_matrices_required", "Inverse matrices required"},
    {"groupBox_Complexity", "Complexity"},
    {kMatrixEquationsNoSolution, "Include equations with no unique solution"},
}};

} // namespace matrixEquationsPanel

// Rows stand in saved order, so moving one changes how stored options are read. The limits come
// from the level counts: five sizes give 0 to 4, three inverse levels give 0 to 2. A RadioIndex
// row names the first button of its group, and the saved number counts on from there.
constexpr optionfields::Table<MMatrixEquationsZPCOptionValues, MMatrixEquationsZPCOptionValues::kOptionCount>
    MMatrixEquationsZPCOptionValues::kFields = {{
    {&MMatrixEquationsZPCOptionValues::useMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MMatrixEquationsZPCOptionValues::matrixSize, 0, kSizeLevelCount - 1, matrixEquationsPanel::kMatrixEquationsSlider,
     optionfields::Shown::Slider},
    {&MMatrixEquationsZPCOptionValues::inverseRequired, 0, kInverseLevelCount - 1, "IDC_NEVER",
     optionfields::Shown::RadioIndex},
    {&MMatrixEquationsZPCOptionValues::complexity, 0, 1, "IDC_ONESTEP", optionfields::Shown::RadioIndex},
    {&MMatrixEquationsZPCOptionValues::noSolution, 0, 1, matrixEquationsPanel::kMatrixEquationsNoSolution,
     optionfields::Shown::CheckInt},
}};
// Evaluated by the compiler, which is why the table above is defined constexpr: a malformed row
// stops the build instead of misreading options at run time.
static_assert(optionfields::wellFormed(MMatrixEquationsZPCOptionValues::kFields));

// The answer format is not named in any row and so holds its default here. The first preset pairs
// InverseNever with noSolution 0, the only pairing that clearNoSolutionWithoutProducts leaves
// unchanged at that level.
const std::array<MMatrixEquationsZPCOptionValues, 3> MMatrixEquationsZPCOptions::kPresets = {{
    {.matrixSize = 0, .inverseRequired = InverseNever, .complexity = 0, .noSolution = 0},
    {.matrixSize = 1, .inverseRequired = InverseAlways, .complexity = 0, .noSolution = 1},
    {.matrixSize = 2, .inverseRequired = InverseSometimes, .complexity = 1, .noSolution = 1},
}};

MMatrixEquationsZPCOptions::MMatrixEquationsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    // Comes after makeForm because the slider's record has to exist before it can be looked up.
    // The range becomes 0 to 4, the limits of matrixSize in kFields; with the described 0 to 99, a
    // position such as 50 would have no size level.
    record(matrixEquationsPanel::kMatrixEquationsSlider)->setRange(0, kSizeLevelCount - 1);
    setupStandardWidgets();
}

// Mirrors setupUi record for record, with the same names and nesting. It is static because
// makeForm takes it as a plain function pointer.
void MMatrixEquationsZPCOptions::buildOvForm(OvForm& form)
{
    using namespace matrixEquationsPanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame =
        panelframe::buildOvFrame(form, kMatrixEquationsContext, kMatrixEquationsTitle);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), matrixEquationsTr("Options"));
    OvWidget* sizeRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_Size")));
    addOvChild(sizeRow, new OvLabel(QLatin1String(kMatrixEquationsSizeLabels[0].name)),
               matrixEquationsTr(kMatrixEquationsSizeLabels[0].text));
    addOvChild(sizeRow, new OvLabel(QLatin1String(kMatrixEquationsSizeLabels[1].name)),
               matrixEquationsTr(kMatrixEquationsSizeLabels[1].text));
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QLatin1String(kMatrixEquationsSlider)));
    // The same 0 to 99 that setupUi gives the Qt slider; both descriptions change together.
    slider->m_minimum = 0;
    slider->m_maximum = kMatrixEquationsDescribedSliderMaximum;
    slider->m_value = 0;
    addOvChild(sizeRow, new OvLabel(QLatin1String(kMatrixEquationsSizeLabels[2].name)),
               matrixEquationsTr(kMatrixEquationsSizeLabels[2].text));
    OvWidget* inverseRow =
        options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_Inverse")));
    OvWidget* inverse = addOvChild(inverseRow, new OvGroupBox(QStringLiteral("groupBox_Inverse_matrices_required")),
                                   matrixEquationsTr("Inverse matrices required"));
    panelframe::addOvRadios(form, inverse, kMatrixEquationsInverseLevels, kMatrixEquationsInverseGroup,
                            kMatrixEquationsContext);
    // The text is looked up by control name, so the record and the Qt check box share one wording.
    OvWidget* check = addOvChild(inverseRow, new OvCheckBox(QLatin1String(kMatrixEquationsNoSolution)),
                                 matrixEquationsTr(panelframe::textOf(kMatrixEquationsPanelTexts,
                                                                      kMatrixEquationsNoSolution)));
    check->m_checked = false;
    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      matrixEquationsTr("Complexity"));
    panelframe::addOvRadios(form, complexity, kMatrixEquationsSteps, kMatrixEquationsStepGroup,
                            kMatrixEquationsContext);
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets without giving them texts; retranslateUi supplies those at the
// end. Names matter more than variables here, since later code finds the widgets by name.
void MMatrixEquationsZPCOptions::setupUi(QWidget* panel)
{
    using namespace matrixEquationsPanel;
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kMatrixEquationsContext, QSize(897, 517));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Made without a parent on purpose: options already has its own layout, and Qt does not
    // install a second one. addLayout below takes ownership of the row.
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_Size");
    sizeRow->addWidget(named(new QLabel(options), kMatrixEquationsSizeLabels[0].name));
    sizeRow->addWidget(named(new QLabel(options), kMatrixEquationsSizeLabels[1].name));
    auto* slider = named(new QSlider(Qt::Horizontal, options), kMatrixEquationsSlider);
    slider->setRange(0, kMatrixEquationsDescribedSliderMaximum);
    // The slider takes the width that the three labels leave over, while its height stays fixed.
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    sizeRow->addWidget(named(new QLabel(options), kMatrixEquationsSizeLabels[2].name));
    optionsLayout->addLayout(sizeRow);
    auto* inverseRow = named(new QHBoxLayout, "horizontalLayout_Inverse");
    inverseRow->setSpacing(12);
    inverseRow->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Inverse_matrices_required",
                                                     "verticalLayout_Inverse", kMatrixEquationsInverseLevels,
                                                     kMatrixEquationsInverseGroup));
    // Top alignment keeps the box level with the top of the taller radio group instead of centring
    // it.
    inverseRow->addWidget(named(new QCheckBox(options), kMatrixEquationsNoSolution), 0, Qt::AlignTop);
    inverseRow->addStretch();
    optionsLayout->addLayout(inverseRow);
    frame.left->addWidget(options);
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Complexity",
                                                     "verticalLayout_Complexity", kMatrixEquationsSteps,
                                                     kMatrixEquationsStepGroup));
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 450));

    // Both calls come last because they find children by object name; a widget created after them
    // would stay without its text and its automatic slot connections.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Only sets texts on widgets that already exist, so it can run again after a change of language.
void MMatrixEquationsZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace matrixEquationsPanel;
    panelframe::retranslateFrame(panel, kMatrixEquationsContext, kMatrixEquationsTitle);
    panelframe::setTexts(panel, kMatrixEquationsContext, kMatrixEquationsSizeLabels);
    panelframe::setTexts(panel, kMatrixEquationsContext, kMatrixEquationsPanelTexts);
    panelframe::setTexts(panel, kMatrixEquationsContext, kMatrixEquationsInverseLevels);
    panelframe::setTexts(panel, kMatrixEquationsContext, kMatrixEquationsSteps);
}

// Traced for "Never" with the box ticked: the first read gives inverseRequired 0 and noSolution 1,
// the member is cleared, the box is unticked and disabled, and the second read finds 0 in both
// places. Going back to "Sometimes" enables the box but does not tick it again.
void MMatrixEquationsZPCOptions::optionsChanged()
{
    using namespace matrixEquationsPanel;
    updateData(true);
    OvWidget* box = record(kMatrixEquationsNoSolution);
    const bool products = inverseRequired != InverseNever;
    clearNoSolutionWithoutProducts();
    // The box has to be cleared as well as the member, and before the second updateData, which
    // would otherwise read the old tick back into noSolution.
    if (!products)
        box->setChecked(false);
    box->setEnabled(products);
    updateData(true);
    updateExamples();
}
