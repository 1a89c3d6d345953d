/*
 * Lays out the inverse-matrix options in two parallel forms, records and Qt widgets, both filled
 * from the same control tables. The field table links the saved ints to those controls by name,
 * and the constructor has the records built before the standard widgets are set up. Presets write
 * straight into the option members and can leave some of them untouched.
 */
#include "questiontypes/matrices/MMatrixInverseZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

namespace matrixInversePanel {

using MatrixInversePanel = MMatrixInverseZPCOptions;
using MIValues = MMatrixInverseZPCOptionValues;

// Shared by the translation lookups, the hooks below and both frame builders, which therefore have
// to agree on it.
const char* const kMatrixInverseContext = "MMatrixInverseZPCOptions";
const char* const kMatrixInverseTitle = "Inverse Matrices";

// Called while a panel is being built or retranslated, not when the tables are initialised, so the
// language in force at that time applies.
QString matrixInverseTr(const char* text)
{
    return QCoreApplication::translate(kMatrixInverseContext, text);
}

// Registers by being constructed: the object exists for the effect of its constructor before main,
// not for later use.
const MFormHooksSetter kMatrixInverseHooksSetter(kMatrixInverseContext, panelframe::formHooks<MatrixInversePanel>(),
                                                 &panelframe::createQtForm<MatrixInversePanel>, &freeQtFormObject);

// The index is the saved value of threeByThree: 0 for the first button, 1 for the second.
const std::array<panelframe::Control, 2> kMatrixInverseSizes = {{
    {"IDC_TWOBYTWO", "2×2 matrices"},
    {"IDC_THREE", "3×3 matrices"},
}};
// The index is the saved value of findInverse, which the generator also uses to select its texts
// and the kind of answer.
const std::array<panelframe::Control, 2> kMatrixInverseKinds = {{
    {"IDC_DETERMINE", "Determine whether inverse exists"},
    {"IDC_INVERSE", "Find inverse if it exists"},
}};
// Each set of radio buttons needs its own group, or choosing a size would clear the choice of
// task.
const char* const kMatrixInverseSizeGroup = "buttonGroup5";
const char* const kMatrixInverseKindGroup = "buttonGroup6";

// The check boxes, one above the other.
const std::array<panelframe::Control, 2> kMatrixInverseChecks = {{
    {"IDC_FACTOR", "Keep determinant factored out"},
    {"IDC_SMALL", "Use matrices with small determinants"},
}};

// The check boxes are missing here because retranslateUi handles them in a loop of its own.
const std::array<panelframe::Control, 3> kMatrixInversePanelTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Matrix_Size", "Matrix Size"},
    {"groupBox_Complexity", "Complexity"},
}};

// The members a preset sets; -1 leaves a member as it is.
struct MatrixInversePreset
{
    // The order matters, as the rows of kMatrixInversePresets are filled by position: {1, 1, 0, 1}
    // means 3×3, find the inverse, not factored, small determinants.
    int threeByThree, findInverse, keepFactored, smallDeterminants;
};
// Lies outside the range 0 to 1 of all four members, so it cannot be mistaken for a real setting.
constexpr int kKeep = -1;
// The first row asks only whether an inverse exists. keepFactored has no influence on that answer,
// so the user's setting stays for a later change of task.
constexpr std::array<MatrixInversePreset, 3> kMatrixInversePresets = {{
    {0, 0, kKeep, kKeep},
    {0, 1, 1, 0},
    {1, 1, 0, 1},
}};

// Pairs each member with its preset value so that one loop can skip the kept ones.
// useMultipleChoice is not in the list, so the answer format survives a preset. Only the members
// change here; the controls are not touched.
void applyMatrixInversePreset(MatrixInversePanel& panel, const MatrixInversePreset& preset)
{
    const std::array<std::pair<int MIValues::*, int>, 4> values = {{
        {&MIValues::threeByThree, preset.threeByThree},
        {&MIValues::findInverse, preset.findInverse},
        {&MIValues::keepFactored, preset.keepFactored},
        {&MIValues::smallDeterminants, preset.smallDeterminants},
    }};
    for (const auto& [member, value] : values) {
        if (value != kKeep)
            panel.*member = value;
    }
}

} // namespace matrixInversePanel

// The row order is the saved order. Radio rows name the button that stands for 0: IDC_TWOBYTWO for
// threeByThree and IDC_DETERMINE for findInverse. The check boxes are saved as 0 or 1.
constexpr optionfields::Table<MMatrixInverseZPCOptionValues, MMatrixInverseZPCOptionValues::kOptionCount>
    MMatrixInverseZPCOptionValues::kFields = {{
    {&MMatrixInverseZPCOptionValues::useMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MMatrixInverseZPCOptionValues::threeByThree, 0, 1, "IDC_TWOBYTWO", optionfields::Shown::RadioIndex},
    {&MMatrixInverseZPCOptionValues::findInverse, 0, 1, "IDC_DETERMINE", optionfields::Shown::RadioIndex},
    {&MMatrixInverseZPCOptionValues::keepFactored, 0, 1, "IDC_FACTOR", optionfields::Shown::CheckInt},
    {&MMatrixInverseZPCOptionValues::smallDeterminants, 0, 1, "IDC_SMALL", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MMatrixInverseZPCOptionValues::kFields));

// The level is used directly as an index, so it has to be 0, 1 or 2.
void MMatrixInverseZPCOptions::applyPreset(MMatrixInverseZPCOptions& panel, int level)
{
    matrixInversePanel::applyMatrixInversePreset(panel, matrixInversePanel::kMatrixInversePresets[size_t(level)]);
}

MMatrixInverseZPCOptions::MMatrixInverseZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The records come first. No range needs adjusting afterwards, since this panel has no slider.
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Object names and nesting follow setupUi. Spacing and stretches have no counterpart here, as they
// affect only the Qt layout.
void MMatrixInverseZPCOptions::buildOvForm(OvForm& form)
{
    using namespace matrixInversePanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kMatrixInverseContext, kMatrixInverseTitle);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), matrixInverseTr("Options"));
    OvWidget* columns = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    OvWidget* sizes = addOvChild(columns, new OvGroupBox(QStringLiteral("groupBox_Matrix_Size")),
                                 matrixInverseTr("Matrix Size"));
    panelframe::addOvRadios(form, sizes, kMatrixInverseSizes, kMatrixInverseSizeGroup, kMatrixInverseContext);
    OvWidget* checks = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_Checks")));
    // Both builders loop over the same table, so a further check box appears in each of them; it
    // still needs its own row in kFields to be saved.
    for (const panelframe::Control& check : kMatrixInverseChecks)
        addOvChild(checks, new OvCheckBox(QLatin1String(check.name)), matrixInverseTr(check.text));
    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      matrixInverseTr("Complexity"));
    panelframe::addOvRadios(form, complexity, kMatrixInverseKinds, kMatrixInverseKindGroup, kMatrixInverseContext);
    panelframe::buildOvRightPane(frame);
}

// Texts are left out until retranslateUi runs, so each widget needs the name under which its text
// is listed.
void MMatrixInverseZPCOptions::setupUi(QWidget* panel)
{
    using namespace matrixInversePanel;
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kMatrixInverseContext, QSize(897, 517));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* columns = named(new QHBoxLayout(options), "horizontalLayout");
    columns->setSpacing(12);
    columns->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Matrix_Size", "verticalLayout_Size",
                                                  kMatrixInverseSizes, kMatrixInverseSizeGroup));
    // Has no parent because options already owns the layout called columns; addLayout adopts this
    // one.
    auto* checks = named(new QVBoxLayout, "verticalLayout_Checks");
    for (const panelframe::Control& check : kMatrixInverseChecks)
        checks->addWidget(named(new QCheckBox(options), check.name));
    // Takes up the spare height, so the two boxes stay together at the top beside the size group.
    checks->addStretch();
    columns->addLayout(checks);
    frame.left->addWidget(options);
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Complexity", "verticalLayout_Complexity",
                                                     kMatrixInverseKinds, kMatrixInverseKindGroup));
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 450));

    retranslateUi(panel);
    // Matches slots to children by object name, so it has to wait until the whole tree is built
    // and named.
    QMetaObject::connectSlotsByName(panel);
}

void MMatrixInverseZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace matrixInversePanel;
    panelframe::retranslateFrame(panel, kMatrixInverseContext, kMatrixInverseTitle);
    panelframe::setTexts(panel, kMatrixInverseContext, kMatrixInversePanelTexts);
    panelframe::setTexts(panel, kMatrixInverseContext, kMatrixInverseSizes);
    panelframe::setTexts(panel, kMatrixInverseContext, kMatrixInverseKinds);
    // setText receives text that is already translated, whereas setTexts is given the context
    // along with the source strings.
    for (const panelframe::Control& check : kMatrixInverseChecks)
        panelframe::setText(panel, check.name, matrixInverseTr(check.text));
}
