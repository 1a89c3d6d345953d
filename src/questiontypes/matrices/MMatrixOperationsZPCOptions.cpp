/*
 * Defines the options panel for matrix operations twice over, as an OvForm description and as Qt
 * widgets, from shared tables of control names and texts. The constructor builds the form from the
 * description, and kFields ties each saved member to a control by name. When an option changes,
 * optionsChanged reads the controls into the members, applies a small table of rules that correct
 * combinations without meaning, and refreshes the examples. The names therefore have to agree
 * between the tables, kFields, both builders and retranslateUi.
 */
#include "questiontypes/matrices/MMatrixOperationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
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

namespace matrixOperationsPanel {

using MatrixOperationsPanel = MMatrixOperationsZPCOptions;
using MOValues = MMatrixOperationsZPCOptionValues;

// Used both to look up translations and to register the form hooks, so a change here affects both.
const char* const kMatrixOperationsContext = "MMatrixOperationsZPCOptions";
const char* const kMatrixOperationsTitle = "Matrix Operations";
// It is constexpr because kFields, itself constexpr, uses it as a control name; a pointer that is
// merely const can't appear in a constant expression.
constexpr const char* kMatrixOperationsSlider = "IDC_MATRIXSIZE";
// The form description's slider range; the constructor narrows it to the
// size levels.
constexpr int kMatrixOperationsDescribedSliderMaximum = 99;

QString matrixOperationsTr(const char* text)
{
    // Qt returns the source text itself when no translation is installed, so the panel still reads
    // in English.
    return QCoreApplication::translate(kMatrixOperationsContext, text);
}

// Nothing reads this object. It exists for its constructor, which runs during static
// initialisation and receives the context, the hooks and the functions that create and free the Qt
// form.
const MFormHooksSetter kMatrixOperationsHooksSetter(kMatrixOperationsContext,
                                                    panelframe::formHooks<MatrixOperationsPanel>(),
                                                    &panelframe::createQtForm<MatrixOperationsPanel>,
                                                    &freeQtFormObject);

// The labels of the size row around the slider, in reading order.
const std::array<panelframe::Control, 3> kMatrixOperationsSizeLabels = {{
    {"label_1", "Size of matrices:"},
    {"label_2", "Small"},
    {"label_3", "Large"},
}};

// A check box with the option it stands for. The member pointer lets optionsChanged write an
// option without a case for each box; the name must be the one kFields gives for the same member.
struct MatrixOperationsCheck
{
    const char* name;
    const char* text;
    int MOValues::*member;
};
// The operation boxes, one above the other, in the order of the data
// exchange.
const std::array<MatrixOperationsCheck, 3> kMatrixOperationsOperations = {{
    {"IDC_ADDORSUB", "Addition / subtraction", &MOValues::addOrSub},
    {"IDC_SCALARMULT", "Scalar multiplication", &MOValues::scalarMult},
    {"IDC_MATRIXMULT", "Matrix multiplication", &MOValues::matrixMult},
}};
// Kept apart from the operation boxes because it is placed below them, across the whole options
// box, and because a rule refers to it.
const MatrixOperationsCheck kMatrixOperationsUndefined{"IDC_SPECIALCASES", "Include undefined expressions",
                                                       &MOValues::specialCases};

// The order carries meaning: the saved matrixType is an index counted from IDC_NUMERIC. The
// generator takes 0 as integers, 1 as algebraic entries and 2 as an even chance of either.
const std::array<panelframe::Control, 3> kMatrixOperationsTypes = {{
    {"IDC_NUMERIC", "Numeric"},
    {"IDC_ALGEBRAIC", "Algebraic"},
    {"IDC_EITHER", "Either"},
}};
// The order carries meaning here too: index 0 gives one operation, 1 an even chance of one or two,
// and 2 gives two.
const std::array<panelframe::Control, 3> kMatrixOperationsComplexities = {{
    {"IDC_ONEOP", "One operation"},
    {"IDC_ONETWO", "One or two operations"},
    {"IDC_TWO", "Two operations"},
}};
const char* const kMatrixOperationsTypeGroup = "buttonGroup1";
const char* const kMatrixOperationsComplexityGroup = "buttonGroup2";

const std::array<panelframe::Control, 3> kMatrixOperationsBoxes = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Operations", "Operations"},
    {"groupBox_Matrix_type", "Matrix type"},
}};
const panelframe::Control kMatrixOperationsComplexityBox{"groupBox_Complexity", "Complexity"};

// When `applies` holds for the members, the box takes `value` and, unless
// `staysEnabled`, is disabled; otherwise it is enabled.
struct MatrixOperationsRule
{
    // Points at an entry of the tables above, so those must be defined first and stay in place as
    // long as the rules do.
    const MatrixOperationsCheck* box;
    bool (MOValues::*applies)() const;
    int value;
    bool staysEnabled;
};
const std::array<MatrixOperationsRule, 2> kMatrixOperationsRules = {{
    // Some operation is always asked for.
    {&kMatrixOperationsOperations[0], &MOValues::noOperationChosen, 1, true},
    // A scalar multiple alone is never undefined.
    {&kMatrixOperationsUndefined, &MOValues::scalarMultOnly, 0, false},
}};

} // namespace matrixOperationsPanel

// The sequence is that of the saved data, not of the panel: matrixType stands between addOrSub and
// scalarMult. Moving a row would change which saved number reaches which member. The limits are
// inclusive, hence the counts less one, and a radio field names the first button of its group.
constexpr optionfields::Table<MMatrixOperationsZPCOptionValues, MMatrixOperationsZPCOptionValues::kOptionCount>
    MMatrixOperationsZPCOptionValues::kFields = {{
    {&MMatrixOperationsZPCOptionValues::useMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MMatrixOperationsZPCOptionValues::addOrSub, 0, 1, "IDC_ADDORSUB", optionfields::Shown::CheckInt},
    {&MMatrixOperationsZPCOptionValues::matrixType, 0, kMatrixTypeCount - 1, "IDC_NUMERIC",
     optionfields::Shown::RadioIndex},
    {&MMatrixOperationsZPCOptionValues::scalarMult, 0, 1, "IDC_SCALARMULT", optionfields::Shown::CheckInt},
    {&MMatrixOperationsZPCOptionValues::matrixMult, 0, 1, "IDC_MATRIXMULT", optionfields::Shown::CheckInt},
    {&MMatrixOperationsZPCOptionValues::specialCases, 0, 1, "IDC_SPECIALCASES", optionfields::Shown::CheckInt},
    {&MMatrixOperationsZPCOptionValues::complexity, 0, kComplexityCount - 1, "IDC_ONEOP",
     optionfields::Shown::RadioIndex},
    {&MMatrixOperationsZPCOptionValues::matrixSize, 0, kMatrixSizeCount - 1,
     matrixOperationsPanel::kMatrixOperationsSlider, optionfields::Shown::Slider},
}};
// Checks the table while compiling, which is possible only because it is constexpr; a malformed
// row stops the build instead of showing up when the panel opens.
static_assert(optionfields::wellFormed(MMatrixOperationsZPCOptionValues::kFields));

// From easy to hard. useMultipleChoice is not listed and so has its default value. Size 1 means
// matrices of 2 to 6 entries and size 2 means 3 to 8; the hard preset goes back to size 1 while
// asking for two operations.
const std::array<MMatrixOperationsZPCOptionValues, 3> MMatrixOperationsZPCOptions::kPresets = {{
    {.addOrSub = 1, .matrixType = 0, .scalarMult = 1, .matrixMult = 0, .specialCases = 0, .complexity = 0,
     .matrixSize = 1},
    // Matrix products alone, undefined ones among them.
    {.addOrSub = 0, .matrixType = 0, .scalarMult = 0, .matrixMult = 1, .specialCases = 1, .complexity = 0,
     .matrixSize = 2},
    // Two operations of all three kinds.
    {.addOrSub = 1, .matrixType = 0, .scalarMult = 1, .matrixMult = 1, .specialCases = 1, .complexity = 2,
     .matrixSize = 1},
}};

MMatrixOperationsZPCOptions::MMatrixOperationsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    using namespace matrixOperationsPanel;
    // The form has to exist before record() can find the slider in it.
    makeForm(this, &buildOvForm);
    // The description allows 0 to 99, but there are entry bounds for levels 0 to 4 only. Without
    // this line the slider could be moved to a level that has none.
    record(kMatrixOperationsSlider)->setRange(0, kMatrixSizeCount - 1);
    setupStandardWidgets();
}

void MMatrixOperationsZPCOptions::buildOvForm(OvForm& form)
{
    using namespace matrixOperationsPanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame =
        panelframe::buildOvFrame(form, kMatrixOperationsContext, kMatrixOperationsTitle);
    // The name and title repeat an entry of kMatrixOperationsBoxes, from which retranslateUi sets
    // the text of the Qt form, so a new title has to go into both places.
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), matrixOperationsTr("Options"));

    OvWidget* sizeRow =
        options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_Size")));
    addOvChild(sizeRow, new OvLabel(QLatin1String(kMatrixOperationsSizeLabels[0].name)),
               matrixOperationsTr(kMatrixOperationsSizeLabels[0].text));
    addOvChild(sizeRow, new OvLabel(QLatin1String(kMatrixOperationsSizeLabels[1].name)),
               matrixOperationsTr(kMatrixOperationsSizeLabels[1].text));
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QLatin1String(kMatrixOperationsSlider)));
    slider->m_minimum = 0;
    slider->m_maximum = kMatrixOperationsDescribedSliderMaximum;
    slider->m_value = 0;
    addOvChild(sizeRow, new OvLabel(QLatin1String(kMatrixOperationsSizeLabels[2].name)),
               matrixOperationsTr(kMatrixOperationsSizeLabels[2].text));

    // Added after the size row and before the undefined box: children are added in the same order
    // as in setupUi, which keeps the two forms alike.
    OvWidget* columns = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    OvWidget* operations = addOvChild(columns, new OvGroupBox(QStringLiteral("groupBox_Operations")),
                                      matrixOperationsTr("Operations"));
    for (const MatrixOperationsCheck& check : kMatrixOperationsOperations)
        addOvChild(operations, new OvCheckBox(QLatin1String(check.name)), matrixOperationsTr(check.text));
    OvWidget* types = addOvChild(columns, new OvGroupBox(QStringLiteral("groupBox_Matrix_type")),
                                 matrixOperationsTr("Matrix type"));
    panelframe::addOvRadios(form, types, kMatrixOperationsTypes, kMatrixOperationsTypeGroup,
                            kMatrixOperationsContext);
    addOvChild(options, new OvCheckBox(QLatin1String(kMatrixOperationsUndefined.name)),
               matrixOperationsTr(kMatrixOperationsUndefined.text));

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(kMatrixOperationsComplexityBox.name)),
                   matrixOperationsTr(kMatrixOperationsComplexityBox.text));
    panelframe::addOvRadios(form, complexity, kMatrixOperationsComplexities, kMatrixOperationsComplexityGroup,
                            kMatrixOperationsContext);
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without texts and leaves those to retranslateUi. Each control takes the name
// its counterpart has in buildOvForm, since names are what link the two forms.
void MMatrixOperationsZPCOptions::setupUi(QWidget* panel)
{
    using namespace matrixOperationsPanel;
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kMatrixOperationsContext, QSize(897, 517));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");

    // Created without a parent; addLayout below hands it over to the layout of the options box.
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_Size");
    sizeRow->addWidget(named(new QLabel(options), kMatrixOperationsSizeLabels[0].name));
    sizeRow->addWidget(named(new QLabel(options), kMatrixOperationsSizeLabels[1].name));
    auto* slider = named(new QSlider(Qt::Horizontal, options), kMatrixOperationsSlider);
    slider->setRange(0, kMatrixOperationsDescribedSliderMaximum);
    // Lets the slider take the spare width of the row, while the labels keep to their texts.
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    sizeRow->addWidget(named(new QLabel(options), kMatrixOperationsSizeLabels[2].name));
    optionsLayout->addLayout(sizeRow);

    auto* columns = named(new QHBoxLayout, "horizontalLayout");
    columns->setSpacing(12);
    auto* operations = named(new QGroupBox(options), "groupBox_Operations");
    auto* operationsLayout = named(new QVBoxLayout(operations), "verticalLayout_Operations");
    for (const MatrixOperationsCheck& check : kMatrixOperationsOperations)
        operationsLayout->addWidget(named(new QCheckBox(operations), check.name));
    columns->addWidget(operations);
    columns->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Matrix_type", "verticalLayout_Type",
                                                  kMatrixOperationsTypes, kMatrixOperationsTypeGroup));
    optionsLayout->addLayout(columns);
    optionsLayout->addWidget(named(new QCheckBox(options), kMatrixOperationsUndefined.name));

    frame.left->addWidget(options);
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, kMatrixOperationsComplexityBox.name,
                                                     "verticalLayout_Complexity", kMatrixOperationsComplexities,
                                                     kMatrixOperationsComplexityGroup));
    // Collects spare height below the two boxes, so they stay at the top of the pane.
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 450));

    // Both calls need the finished panel: texts are set on widgets found by name, and
    // connectSlotsByName matches slots to the object names of children that already exist.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Sets texts only and creates nothing, so it can be run again after a change of language. A
// control missing from the tables read here would stay blank, as setupUi gives it no text.
void MMatrixOperationsZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace matrixOperationsPanel;
    panelframe::retranslateFrame(panel, kMatrixOperationsContext, kMatrixOperationsTitle);
    panelframe::setTexts(panel, kMatrixOperationsContext, kMatrixOperationsBoxes);
    panelframe::setText(panel, kMatrixOperationsComplexityBox.name,
                        matrixOperationsTr(kMatrixOperationsComplexityBox.text));
    panelframe::setTexts(panel, kMatrixOperationsContext, kMatrixOperationsSizeLabels);
    for (const MatrixOperationsCheck& check : kMatrixOperationsOperations)
        panelframe::setText(panel, check.name, matrixOperationsTr(check.text));
    panelframe::setText(panel, kMatrixOperationsUndefined.name, matrixOperationsTr(kMatrixOperationsUndefined.text));
    panelframe::setTexts(panel, kMatrixOperationsContext, kMatrixOperationsTypes);
    panelframe::setTexts(panel, kMatrixOperationsContext, kMatrixOperationsComplexities);
}

void MMatrixOperationsZPCOptions::optionsChanged()
{
    using namespace matrixOperationsPanel;
    // The rules test members, so the current state of the controls has to be read into them first.
    updateData(true);
    for (const MatrixOperationsRule& rule : kMatrixOperationsRules) {
        OvWidget* box = record(rule.box->name);
        // The condition is called on the panel itself, which holds the options as members. Rules
        // run in table order on the live values, so a later one sees what an earlier one wrote.
        if ((this->*rule.applies)()) {
            // Member and box are set together so that the second updateData reads back the same
            // value. With scalar multiplication alone ticked, specialCases becomes 0 and its box
            // is cleared and disabled.
            this->*rule.box->member = rule.value;
            box->setChecked(rule.value != 0);
            box->setEnabled(rule.staysEnabled);
        } else {
            // Ticking another operation makes the box usable again but does not bring back a tick
            // that the rule removed.
            box->setEnabled(true);
        }
    }
    updateData(true);
    // Comes last so that the examples are drawn from the corrected options.
    updateExamples();
}
