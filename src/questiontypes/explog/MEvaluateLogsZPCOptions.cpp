/*
 * Builds the options panel in two parallel forms, an OvForm description and a tree of Qt widgets,
 * and ties its controls to the integer option members. The two builders use the same object names,
 * button orders and text tables, so a control added to one needs its counterpart in the other.
 * Controls are looked up by these names, both when texts are set and when the panel updates
 * itself. After a change, optionsChanged runs updateControls, reads the controls into the members
 * again and then refreshes the examples.
 */
#include "questiontypes/explog/MEvaluateLogsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/explog/MEvaluateLogsZPCGenerator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using EvaluateLogsPanel = MEvaluateLogsZPCOptions;

// The members a preset sets; fractional answers, the answer format and the
// quantity keep their values.
struct EvaluateLogsPreset
{
    // The preset rows fill these by position, and all four are plain integers, so reordering them
    // would still compile while giving the presets other meanings.
    int sizeIndex, approximate, baseKind, includeUndefined;
};
// Easy, medium and hard.
constexpr std::array<EvaluateLogsPreset, 3> kEvaluateLogsPresets = {{
    {2, 1, EvaluateLogsPanel::BaseTenOrE, 0},
    {4, 0, EvaluateLogsPanel::AnyBase, 1},
    {4, 1, EvaluateLogsPanel::AnyBase, 1},
}};

// Writes only the four members and leaves the controls alone. The easy row, for example, gives
// slider position 2, approximations, bases 10 or e, and no undefined expressions.
void applyEvaluateLogsPreset(EvaluateLogsPanel& panel, const EvaluateLogsPreset& preset)
{
    panel.sizeIndex = preset.sizeIndex;
    panel.approximate = preset.approximate;
    panel.baseKind = preset.baseKind;
    panel.includeUndefined = preset.includeUndefined;
}

// Serves both as the translation context of every text here and as the key the form hooks are
// registered under.
const char* const kEvaluateLogsContext = "MEvaluateLogsZPCOptions";
const char* const kEvaluateLogsTitle = "Evaluating Logarithms";

QString evaluateLogsTr(const char* text)
{
    return QCoreApplication::translate(kEvaluateLogsContext, text);
}

// A namespace-scope object, so its constructor runs during static initialization and no function
// here has to make the registration.
const MFormHooksSetter kEvaluateLogsHooksSetter(kEvaluateLogsContext, panelframe::formHooks<EvaluateLogsPanel>(),
                                                &panelframe::createQtForm<EvaluateLogsPanel>, &freeQtFormObject);

// The slider's range in the form description; the constructor narrows it
// to the positions the type has.
constexpr int kDescribedSliderMaximum = 99;
// What the range label shows until the first update replaces it.
const char* const kRangeLabelPlaceholder = "1 to 200";

// Indexed by base kind and paired by position with baseControlNames(): entry 2, "10 or e", labels
// IDC_BASE10ORE and stands for BaseTenOrE.
constexpr std::array<const char*, EvaluateLogsPanel::kBaseKindCount> kEvaluateLogsBaseTexts = {"10", "e", "10 or e",
                                                                                              "Any base"};
// The position of a button is the value of approximate: 0 for IDC_FINDEXACT, 1 for
// IDC_APPROXIMATE. The texts below follow the same order.
constexpr std::array<const char*, 2> kEvaluateLogsComplexityNames = {"IDC_FINDEXACT", "IDC_APPROXIMATE"};
constexpr std::array<const char*, 2> kEvaluateLogsComplexityTexts = {"Determine the exact value",
                                                                     "Approximate using a calculator"};
const char* const kBaseGroupName = "buttonGroup21";
const char* const kComplexityGroupName = "buttonGroup22";

// Fixed texts of the form: object name and text.
constexpr std::array<std::pair<const char*, const char*>, 6> kEvaluateLogsTexts = {{
    {"groupBox_Options", "Options"},
    {"label_5", "Size of numbers:"},
    {"groupBox_Base", "Base"},
    {"IDC_UNDEFINED", "Include undefined expressions"},
    {"IDC_FRACTIONS", "Allow fractional answers"},
    {"groupBox_Complexity", "Complexity"},
}};

// Gives the untranslated text of a control in the fixed table. A name that is not in the table
// yields an empty string rather than null, so the result can always be passed on to the
// translation.
const char* textOf(const char* name)
{
    for (const auto& [objectName, text] : kEvaluateLogsTexts) {
        // Compares the characters, since equal string literals need not share one address.
        if (qstrcmp(objectName, name) == 0)
            return text;
    }
    return "";
}

} // namespace

using optionfields::Shown;
// Each row ties a member to its smallest and largest value and to a control. A radio row names the
// first button of its group, and the member holds the index within that group: baseKind 3 is the
// fourth button, IDC_ANY. The upper bounds come from the counts, so baseKind ends at 3 and
// sizeIndex at 13.
constexpr optionfields::Table<MEvaluateLogsZPCOptionValues, MEvaluateLogsZPCOptionValues::kOptionCount>
    MEvaluateLogsZPCOptionValues::kFields = {{
    {&MEvaluateLogsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MEvaluateLogsZPCOptionValues::approximate, 0, 1, "IDC_FINDEXACT", Shown::RadioIndex},
    {&MEvaluateLogsZPCOptionValues::includeUndefined, 0, 1, "IDC_UNDEFINED", Shown::CheckInt},
    {&MEvaluateLogsZPCOptionValues::baseKind, 0, kBaseKindCount - 1, "IDC_BASE10", Shown::RadioIndex},
    {&MEvaluateLogsZPCOptionValues::sizeIndex, 0, kSizeIndexCount - 1, "numRange", Shown::Slider},
    {&MEvaluateLogsZPCOptionValues::allowFractions, 0, 1, "IDC_FRACTIONS", Shown::CheckInt},
}};
// Checks the table at compile time, so a malformed row stops the build instead of showing up in a
// running panel.
static_assert(optionfields::wellFormed(MEvaluateLogsZPCOptionValues::kFields));

MEvaluateLogsZPCOptions::MEvaluateLogsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    // Must follow makeForm, which supplies the numRange control. The form describes a range of 0
    // to 99; this cuts it to 0 to 13, the range sizeIndex has in the field table.
    record("numRange")->setRange(0, kSizeIndexCount - 1);
    setupStandardWidgets();
}

void MEvaluateLogsZPCOptions::applyPreset(MEvaluateLogsZPCOptions& panel, int level)
{
    // The level is used directly as an index, so callers must pass 0, 1 or 2.
    applyEvaluateLogsPreset(panel, kEvaluateLogsPresets[size_t(level)]);
}

const std::array<const char*, MEvaluateLogsZPCOptions::kBaseKindCount>& MEvaluateLogsZPCOptions::baseControlNames()
{
    // The position of a name is its BaseKind value. Both form builders, the text setup and
    // updateControls rely on this order.
    static const std::array<const char*, kBaseKindCount> names = {"IDC_BASE10", "IDC_BASEE", "IDC_BASE10ORE",
                                                                  "IDC_ANY"};
    return names;
}

void MEvaluateLogsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kEvaluateLogsContext, kEvaluateLogsTitle);
    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   evaluateLogsTr(textOf("groupBox_Options")));

    OvWidget* sizeRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("label_5")), evaluateLogsTr(textOf("label_5")));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("rangeLabel")), evaluateLogsTr(kRangeLabelPlaceholder));
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QStringLiteral("numRange")));
    slider->m_minimum = 0;
    slider->m_maximum = kDescribedSliderMaximum;
    slider->m_value = 0;

    OvWidget* secondRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* bases =
        addOvChild(secondRow, new OvGroupBox(QStringLiteral("groupBox_Base")), evaluateLogsTr(textOf("groupBox_Base")));
    for (size_t i = 0; i < kBaseKindCount; ++i) {
        OvWidget* button =
            addOvRadio(form, bases, baseControlNames()[i], kBaseGroupName, evaluateLogsTr(kEvaluateLogsBaseTexts[i]));
        // Only the first button starts checked, the same starting state setupUi gives the Qt form.
        button->m_checked = i == 0;
    }
    OvWidget* column = secondRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_UNDEFINED")), evaluateLogsTr(textOf("IDC_UNDEFINED")));
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_FRACTIONS")), evaluateLogsTr(textOf("IDC_FRACTIONS")));
    OvWidget* spacer = column->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    spacer->m_spacerWidth = 20;
    spacer->m_spacerHeight = 50;

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      evaluateLogsTr(textOf("groupBox_Complexity")));
    for (size_t i = 0; i < kEvaluateLogsComplexityNames.size(); ++i) {
        OvWidget* button = addOvRadio(form, complexity, kEvaluateLogsComplexityNames[i], kComplexityGroupName,
                                      evaluateLogsTr(kEvaluateLogsComplexityTexts[i]));
        button->m_checked = i == 0;
    }
    panelframe::buildOvRightPane(frame);
}

void MEvaluateLogsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kEvaluateLogsContext, QSize(897, 441));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Created without a parent; optionsLayout takes ownership when the row is added to it below.
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_Size");
    sizeRow->addWidget(named(new QLabel(options), "label_5"));
    sizeRow->addWidget(named(new QLabel(options), "rangeLabel"));
    auto* slider = named(new QSlider(Qt::Horizontal, options), "numRange");
    slider->setRange(0, kDescribedSliderMaximum);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    optionsLayout->addLayout(sizeRow);

    auto* secondRow = named(new QHBoxLayout, "horizontalLayout_BaseAndChecks");
    auto* bases = named(new QGroupBox(options), "groupBox_Base");
    auto* basesLayout = named(new QVBoxLayout(bases), "verticalLayout_Base");
    basesLayout->setSpacing(0);
    auto* baseGroup = named(new QButtonGroup(panel), kBaseGroupName);
    for (const char* name : baseControlNames()) {
        auto* button = named(new QRadioButton(bases), name);
        baseGroup->addButton(button);
        basesLayout->addWidget(button);
    }
    // Buttons are listed in the order they were added, so this is IDC_BASE10.
    baseGroup->buttons().first()->setChecked(true);
    secondRow->addWidget(bases);
    auto* column = named(new QVBoxLayout, "verticalLayout_Checks");
    column->addWidget(named(new QCheckBox(options), "IDC_UNDEFINED"));
    column->addWidget(named(new QCheckBox(options), "IDC_FRACTIONS"));
    // The spacer can grow in height, so spare room goes below the two check boxes and keeps them
    // at the top of the column.
    column->addItem(new QSpacerItem(20, 50, QSizePolicy::Minimum, QSizePolicy::Expanding));
    secondRow->addLayout(column);
    optionsLayout->addLayout(secondRow);
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* complexityGroup = named(new QButtonGroup(panel), kComplexityGroupName);
    for (const char* name : kEvaluateLogsComplexityNames) {
        auto* button = named(new QRadioButton(complexity), name);
        complexityGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    complexityGroup->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    // Comes after all widgets are built, because texts are assigned by object name. Connecting
    // slots by name likewise needs the named children in place.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MEvaluateLogsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kEvaluateLogsContext, kEvaluateLogsTitle);
    for (const auto& [name, text] : kEvaluateLogsTexts)
        panelframe::setText(panel, name, evaluateLogsTr(text));
    panelframe::setText(panel, "rangeLabel", evaluateLogsTr(kRangeLabelPlaceholder));
    for (size_t i = 0; i < kBaseKindCount; ++i)
        panelframe::setText(panel, baseControlNames()[i], evaluateLogsTr(kEvaluateLogsBaseTexts[i]));
    for (size_t i = 0; i < kEvaluateLogsComplexityNames.size(); ++i)
        panelframe::setText(panel, kEvaluateLogsComplexityNames[i], evaluateLogsTr(kEvaluateLogsComplexityTexts[i]));
}

void MEvaluateLogsZPCOptions::updateControls()
{
    // The members must match the controls first, as sizeIndex and approximate decide everything
    // below.
    updateData(true);
    // Replaces the placeholder text. With the largest number being sizeIndex + 3, position 4 shows
    // 7, while the last position, 13, shows 20.
    record("rangeLabel")->setText(QString::number(MEvaluateLogsZPCGenerator::largestNumber(sizeIndex)));
    const bool approximations = approximate != 0;
    if (!approximations) {
        // Sets the member and the buttons together so that they agree. The earlier base is not
        // remembered: switching back to approximations leaves "Any base" selected.
        baseKind = AnyBase;
        for (size_t i = 0; i < kBaseKindCount; ++i)
            record(baseControlNames()[i])->setChecked(i == size_t(AnyBase));
    }
    for (const char* name : baseControlNames())
        record(name)->setEnabled(approximations);
    record("groupBox_Base")->setEnabled(approximations);
    // Only availability changes here; a checked box stays checked while it is greyed out.
    record("IDC_FRACTIONS")->setEnabled(!approximations);
}

void MEvaluateLogsZPCOptions::optionsChanged()
{
    updateControls();
    // Reads the controls once more, since updateControls may have moved the base selection, so
    // that the examples are refreshed from the settled values.
    updateData(true);
    updateExamples();
}
