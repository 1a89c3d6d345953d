/*
 * Describes one options panel twice: buildOvForm makes it as a tree of OvWidget nodes, and setupUi
 * makes it from Qt widgets. The object names hold the two together, because the field table, the
 * text table and record() all reach a control by its name. A control that is added or renamed
 * therefore has to change in both builders and in the tables. At run time optionsChanged reads the
 * controls into the option members, refreshes the ± label and then has the examples updated.
 */
#include "questiontypes/polynomials/MRationalEquationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/polynomials/MRationalEquationsZPCGenerator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

using RationalEquationsPanel = MRationalEquationsZPCOptions;

// One string serves as the translation context and as the name the form hooks are registered
// under, so a change here also cuts the panel off from its existing translations.
const char* const kRationalEquationsContext = "MRationalEquationsZPCOptions";
const char* const kRationalEquationsTitle = "Solving Rational Equations";

QString rationalEquationsTr(const char* text)
{
    // The lookup happens on each call, so the tables can hold plain constant strings and a later
    // call follows a changed language.
    return QCoreApplication::translate(kRationalEquationsContext, text);
}

// A static object whose constructor does the registering while the program loads, so no function
// here has to be called for the hooks to exist. The context string is a constant and is ready by
// then.
const MFormHooksSetter kRationalEquationsHooksSetter(kRationalEquationsContext,
                                                     panelframe::formHooks<RationalEquationsPanel>(),
                                                     &panelframe::createQtForm<RationalEquationsPanel>,
                                                     &freeQtFormObject);

// What the range label shows until the first update replaces it.
const char* const kRangeLabelPlaceholder = "±8";
// The spacing of the options group's rows.
constexpr int kOptionsSpacing = 12;

const char* const kComplexityGroupName = "buttonGroup29";
const char* const kDenominatorGroupName = "buttonGroup30";
// The order matters. Both builders check the first button of each list, and kFields names that
// same button for its group with RadioIndex, so position 0 has to stay the choice that means
// option value 0.
constexpr std::array<const char*, 2> kComplexityNames = {"IDC_LINEAR", "IDC_QUADRATIC"};
constexpr std::array<const char*, 2> kDenominatorNames = {"IDC_MONOMIALS", "IDC_TWOFACTORS"};

// Fixed texts of the form: object name and text.
constexpr std::array<std::pair<const char*, const char*>, 9> kRationalEquationsTexts = {{
    {"groupBox_Options", "Options"},
    {"label_6", "Size of numbers:"},
    {"IDC_NODENOM", "Include problems with expressions with no denominator"},
    {"groupBox_Complexity", "Complexity"},
    {"IDC_LINEAR", "Do not require solving a \nquadratic equation"},
    {"IDC_QUADRATIC", "Require solving a \nquadratic equation"},
    {"label_7", "Denominators contain:"},
    {"IDC_MONOMIALS", "Monomials"},
    {"IDC_TWOFACTORS", "Binomials and trinomials"},
}};

QString rationalEquationsText(const char* name)
{
    for (const auto& [objectName, text] : kRationalEquationsTexts) {
        // Compares the characters and not the pointers, since equal literals need not share an
        // address. A name missing from the table gives a null QString, so a misspelt name shows up
        // as an empty caption and not as an error.
        if (qstrcmp(objectName, name) == 0)
            return rationalEquationsTr(text);
    }
    return QString();
}

} // namespace

// The flags choose tables and radio buttons, so they must be 0 or 1. The
// number size is not bounded: numberBound gives any position outside the
// slider a bound of its own.
constexpr optionfields::Table<MRationalEquationsZPCOptionValues, MRationalEquationsZPCOptionValues::kOptionCount> MRationalEquationsZPCOptionValues::kFields = {{
    {&MRationalEquationsZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MRationalEquationsZPCOptionValues::m_nNumberSize, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "numRange",
     optionfields::Shown::Slider},
    {&MRationalEquationsZPCOptionValues::m_bQuadratic, 0, 1, "IDC_LINEAR", optionfields::Shown::RadioIndex},
    {&MRationalEquationsZPCOptionValues::m_bBinomialDenominators, 0, 1, "IDC_MONOMIALS", optionfields::Shown::RadioIndex},
    {&MRationalEquationsZPCOptionValues::m_bAllowNoDenominator, 0, 1, "IDC_NODENOM", optionfields::Shown::CheckInt},
}};
// Checks the table while compiling, so a malformed row stops the build and does not surface when a
// panel opens.
static_assert(optionfields::wellFormed(MRationalEquationsZPCOptionValues::kFields));

// Designated initialisers must follow the order of the members in the struct. The answer format is
// left out and so takes its default of 0. Size position 3 means numbers up to 6, and position 4
// means numbers up to 8.
const std::array<MRationalEquationsZPCOptionValues, 3> MRationalEquationsZPCOptions::kPresets = {{
    {.m_nNumberSize = 3, .m_bQuadratic = 0, .m_bBinomialDenominators = 0, .m_bAllowNoDenominator = 0},
    {.m_nNumberSize = 4, .m_bQuadratic = 0, .m_bBinomialDenominators = 1, .m_bAllowNoDenominator = 1},
    {.m_nNumberSize = 4, .m_bQuadratic = 1, .m_bBinomialDenominators = 1, .m_bAllowNoDenominator = 1},
}};

MRationalEquationsZPCOptions::MRationalEquationsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The form has to exist before record() can look up the slider in it, and before the standard
    // widgets are set up. With 11 size positions the slider runs from 0 to 10.
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, kSizeIndexCount - 1);
    setupStandardWidgets();
}

void MRationalEquationsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame =
        panelframe::buildOvFrame(form, kRationalEquationsContext, kRationalEquationsTitle);
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   rationalEquationsText("groupBox_Options"));
    // A group box holds a single layout node, and the rows hang below that node. The order of the
    // addChild calls is the order of the rows, and setupUi repeats the same order.
    OvWidget* optionRows = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    optionRows->m_spacing = kOptionsSpacing;
    OvWidget* sizeRow = optionRows->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("label_6")), rationalEquationsText("label_6"));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("rangeLabel")), rationalEquationsTr(kRangeLabelPlaceholder));
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QStringLiteral("numRange")));
    slider->m_minimum = 0;
    // The last valid position, not the number of positions. The constructor and setupUi use the
    // same expression, so a further size needs a change of kSizeIndexCount and of numberBound.
    slider->m_maximum = kSizeIndexCount - 1;
    slider->m_value = 0;
    addOvChild(optionRows, new OvCheckBox(QStringLiteral("IDC_NODENOM")), rationalEquationsText("IDC_NODENOM"));

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      rationalEquationsText("groupBox_Complexity"));
    OvWidget* columns = complexity->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* leftColumn = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (size_t i = 0; i < kComplexityNames.size(); ++i) {
        // The group name is what ties the buttons together here, while setupUi uses a QButtonGroup
        // object. The comparison leaves exactly one button of the group checked at the start.
        addOvRadio(form, leftColumn, kComplexityNames[i], kComplexityGroupName,
                   rationalEquationsText(kComplexityNames[i]))
            ->m_checked = i == 0;
    }
    addOvChild(columns, new OvWidget(OvWidget::Line, QStringLiteral("line")));
    OvWidget* rightColumn = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addOvChild(rightColumn, new OvLabel(QStringLiteral("label_7")), rationalEquationsText("label_7"));
    for (size_t i = 0; i < kDenominatorNames.size(); ++i) {
        addOvRadio(form, rightColumn, kDenominatorNames[i], kDenominatorGroupName,
                   rationalEquationsText(kDenominatorNames[i]))
            ->m_checked = i == 0;
    }
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets first and fills in their texts last, so the captions come from one
// place, retranslateUi.
void MRationalEquationsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kRationalEquationsContext, QSize(859, 392));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_3");
    optionsLayout->setSpacing(kOptionsSpacing);
    // Created without a parent: addLayout below hands the row to the group's layout, which then
    // owns it. The labels and the slider get the group box as their parent directly.
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_2");
    sizeRow->addWidget(named(new QLabel(options), "label_6"));
    sizeRow->addWidget(named(new QLabel(options), "rangeLabel"));
    auto* slider = named(new QSlider(Qt::Horizontal, options), "numRange");
    slider->setRange(0, kSizeIndexCount - 1);
    // Lets the slider take the width that the two labels leave free in the row.
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    optionsLayout->addLayout(sizeRow);
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_NODENOM"));
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* columns = named(new QHBoxLayout(complexity), "horizontalLayout");
    auto* leftColumn = named(new QVBoxLayout, "verticalLayout");
    // All four radio buttons of this box share one parent, and Qt would make them exclude each
    // other as one set. A button group for each pair keeps the complexity and the denominator
    // choice independent.
    auto* complexityGroup = named(new QButtonGroup(panel), kComplexityGroupName);
    for (const char* name : kComplexityNames) {
        auto* button = named(new QRadioButton(complexity), name);
        complexityGroup->addButton(button);
        leftColumn->addWidget(button);
    }
    complexityGroup->buttons().first()->setChecked(true);
    columns->addLayout(leftColumn);
    auto* line = named(new QFrame(complexity), "line");
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    columns->addWidget(line);
    auto* rightColumn = named(new QVBoxLayout, "verticalLayout_2");
    rightColumn->addWidget(named(new QLabel(complexity), "label_7"));
    auto* denominatorGroup = named(new QButtonGroup(panel), kDenominatorGroupName);
    for (const char* name : kDenominatorNames) {
        auto* button = named(new QRadioButton(complexity), name);
        denominatorGroup->addButton(button);
        rightColumn->addWidget(button);
    }
    denominatorGroup->buttons().first()->setChecked(true);
    columns->addLayout(rightColumn);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(400, 300));

    // Texts are set by object name, so this has to follow the creation of every named widget.
    retranslateUi(panel);
    // Qt matches slots to child objects by their names, so this too needs the finished and named
    // widget tree.
    QMetaObject::connectSlotsByName(panel);
}

// Can be run again for another language. It puts the placeholder back into the range label, so
// updateControls has to follow before the label shows the real bound again.
void MRationalEquationsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kRationalEquationsContext, kRationalEquationsTitle);
    for (const auto& [name, text] : kRationalEquationsTexts)
        panelframe::setText(panel, name, rationalEquationsTr(text));
    panelframe::setText(panel, "rangeLabel", rationalEquationsTr(kRangeLabelPlaceholder));
}

void MRationalEquationsZPCOptions::updateControls()
{
    // Must come first, because the label is worked out from m_nNumberSize. Slider position 6, for
    // example, is read into the member and shown as ±12.
    updateData(true);
    record("rangeLabel")
        ->setText(QStringLiteral("±%1").arg(MRationalEquationsZPCGenerator::numberBound(m_nNumberSize)));
}

void MRationalEquationsZPCOptions::optionsChanged()
{
    updateControls();
    // The examples are built from the option members, so these must match the controls before
    // updateExamples runs.
    updateData(true);
    updateExamples();
}
