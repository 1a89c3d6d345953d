/*
 * Builds the arithmetic series options panel in two parallel forms, a tree of OvWidget records and
 * a set of Qt widgets, and ties its controls to six integer options. The two forms share object
 * names, and the field table uses those names to link a control to its option, so a rename has to
 * be made in all three places. The constructor makes the record form and fills its combo boxes.
 * After that, a change of the controls goes through optionsChanged, which refreshes the options,
 * switches the combo boxes and updates the examples. Presets write straight to the option members.
 */
#include "questiontypes/sequences/MArithmeticSeriesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using SeriesPanel = MArithmeticSeriesZPCOptions;

// A preset sets the members it names; kKept leaves one as it is. The
// question type (free response or multiple choice) is never a preset's.
constexpr int kKept = -1;
struct SeriesPreset
{
    // The preset rows are filled by position, so the order here has to stay in step with
    // kSeriesPresets.
    int kind, valueForm, lengthForm, integersOnly, sigmaStartsAtOne;
};
// Easy, medium and hard.
constexpr std::array<SeriesPreset, 3> kSeriesPresets = {{
    {0, SeriesPanel::ValueGivenSequence, kKept, 1, kKept},
    {0, SeriesPanel::ValueGivenSigma, kKept, 1, 1},
    {1, kKept, SeriesPanel::LengthGivenSigma, 0, 0},
}};

// Writes the members only and touches no control. For the medium row, m_nKind becomes 0,
// m_nFiniteGiven 1, m_bIntegersOnly 1 and m_bSigmaStartsAtOne 1, while m_nLengthGiven keeps its
// value because its entry is kKept.
void applySeriesPreset(SeriesPanel& panel, const SeriesPreset& preset)
{
    // The array is const but the pointers in it lead to plain ints, so the loop can assign through
    // them.
    const std::array<std::pair<int, int*>, 5> settings = {{
        {preset.kind, &panel.m_nKind},
        {preset.valueForm, &panel.m_nFiniteGiven},
        {preset.lengthForm, &panel.m_nLengthGiven},
        {preset.integersOnly, &panel.m_bIntegersOnly},
        {preset.sigmaStartsAtOne, &panel.m_bSigmaStartsAtOne},
    }};
    for (const auto& [value, member] : settings) {
        if (value != kKept)
            *member = value;
    }
}

// Used both as the translation context and as the name given to the form hooks. Under a context
// that the translation files do not have, Qt returns the source text unchanged.
const char* const kArithmeticSeriesContext = "MArithmeticSeriesZPCOptions";

QString seriesTr(const char* text)
{
    return QCoreApplication::translate(kArithmeticSeriesContext, text);
}

// A namespace-scope object, so its constructor runs during static initialisation. The context
// pointer it takes is set by constant initialisation and is therefore ready by then.
const MFormHooksSetter kSeriesHooksSetter(kArithmeticSeriesContext,
                                          panelframe::formHooks<MArithmeticSeriesZPCOptions>(),
                                          &panelframe::createQtForm<MArithmeticSeriesZPCOptions>,
                                          &freeQtFormObject);

// Hands back the pointer with its own type, so that a widget or layout can be created, named and
// added in one expression.
template <class W>
W* seriesNamed(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// buildOvForm creates both combo boxes without items, so the form has to exist before they are
// looked up and filled here.
MArithmeticSeriesZPCOptions::MArithmeticSeriesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    OvWidget* valueCombo = record("IDC_EVALCOMBO");
    for (const QString& item : valueFormItems())
        valueCombo->addItem(item);
    OvWidget* lengthCombo = record("IDC_LENCOMBO");
    for (const QString& item : lengthFormItems())
        lengthCombo->addItem(item);
    setupStandardWidgets();
}

// The level indexes the table directly, without a range check, so callers must pass 0, 1 or 2.
void MArithmeticSeriesZPCOptions::applyPreset(MArithmeticSeriesZPCOptions& panel, int level)
{
    applySeriesPreset(panel, kSeriesPresets[size_t(level)]);
}

// Row order is the saved order, so moving a row changes which option a saved int belongs to. The
// combo limits come from the form counts: 5 value forms allow 0 to 4, and 4 length forms allow 0
// to 3. A radio option names the first button of its group, so IDC_EVALUATE stands for 0 and
// IDC_FINDLENGTH, added after it, for 1.
constexpr optionfields::Table<MArithmeticSeriesZPCOptionValues, MArithmeticSeriesZPCOptionValues::kOptionCount>
    MArithmeticSeriesZPCOptionValues::kFields = {{
    {&MArithmeticSeriesZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MArithmeticSeriesZPCOptionValues::m_nKind, 0, 1, "IDC_EVALUATE", optionfields::Shown::RadioIndex},
    {&MArithmeticSeriesZPCOptionValues::m_nFiniteGiven, 0, kValueFormCount - 1, "IDC_EVALCOMBO",
     optionfields::Shown::ComboIndex},
    {&MArithmeticSeriesZPCOptionValues::m_nLengthGiven, 0, kLengthFormCount - 1, "IDC_LENCOMBO",
     optionfields::Shown::ComboIndex},
    {&MArithmeticSeriesZPCOptionValues::m_bIntegersOnly, 0, 1, "IDC_INTEGER", optionfields::Shown::CheckInt},
    {&MArithmeticSeriesZPCOptionValues::m_bSigmaStartsAtOne, 0, 1, "IDC_START", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MArithmeticSeriesZPCOptionValues::kFields));

// An item's position is the number kept in m_nFiniteGiven: the third item is index 2,
// ValueGivenEndTerms. A new item needs a matching enumerator and a higher kValueFormCount, and
// inserting one in the middle shifts the meaning of saved values.
QStringList MArithmeticSeriesZPCOptions::valueFormItems()
{
    // Untranslated, like the items the saved documents were made with.
    return {QStringLiteral("The related sequence"), QStringLiteral("Sigma notation"),
            QStringLiteral("First term, last term, number of terms"),
            QStringLiteral("First term, common difference, number of terms"),
            QStringLiteral("Beginning of series, number of terms")};
}

// Positions match LengthForm. The marked items lead to a quadratic in the number of terms: first
// term 2, difference 3 and value 15 give 2n + 3n(n - 1)/2 = 15, so n = 3. With end terms 2 and 8
// the equation is linear, 5n = 15.
QStringList MArithmeticSeriesZPCOptions::lengthFormItems()
{
    return {QStringLiteral("First term, last term, value of series"),
            QStringLiteral("First term, common difference, value of series [quadratic]"),
            QStringLiteral("Beginning of series, value of series [quadratic]"),
            QStringLiteral("Sigma notation, value of series [quadratic]")};
}

// The names, texts, spacings and indents repeat those of setupUi and retranslateUi, so a layout
// change belongs in both forms.
void MArithmeticSeriesZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    auto layout = [](OvWidget* parent, OvWidget::Kind kind, int spacing = -1) {
        OvWidget* item = parent->addChild(new OvWidget(kind, QString()));
        item->m_spacing = spacing;
        return item;
    };
    // A combo box indented under its radio button by a fixed spacer.
    auto indented = [&layout](OvWidget* parent, const char* comboName) {
        OvWidget* row = layout(parent, OvWidget::HorizontalLayout);
        OvWidget* indent = row->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
        indent->m_spacerWidth = 17;
        indent->m_spacerHeight = 20;
        row->addChild(new OvComboBox(QLatin1String(comboName)));
        row->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    };

    const panelframe::OvPanes frame =
        panelframe::buildOvFrame(form, kArithmeticSeriesContext, "Arithmetic Series");
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), seriesTr("Options"));
    OvWidget* optionsLayout = layout(options, OvWidget::VerticalLayout);
    addOvChild(optionsLayout, new OvCheckBox(QStringLiteral("IDC_INTEGER")), seriesTr("Series of integers only"));
    addOvChild(optionsLayout, new OvCheckBox(QStringLiteral("IDC_START")),
        seriesTr("Series using sigma notation always start at 1"));

    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), seriesTr("Complexity"));
    OvWidget* blocks = layout(complexity, OvWidget::VerticalLayout, 12);
    OvWidget* valueBlock = layout(blocks, OvWidget::VerticalLayout, 0);
    // Both radio buttons join buttonGroup68, and this one is added first and starts checked, in
    // agreement with the default m_nKind of 0.
    addOvRadio(form, valueBlock, "IDC_EVALUATE", "buttonGroup68", seriesTr("Evaluate a series given:"))
        ->m_checked = true;
    indented(valueBlock, "IDC_EVALCOMBO");
    OvWidget* lengthBlock = layout(blocks, OvWidget::VerticalLayout, 0);
    addOvRadio(form, lengthBlock, "IDC_FINDLENGTH", "buttonGroup68",
        seriesTr("Find the number of terms in a series given:"));
    indented(lengthBlock, "IDC_LENCOMBO");

    panelframe::buildOvRightPane(frame);
}

// Widgets are created without texts. Naming comes first because retranslateUi and
// connectSlotsByName, called at the end, find the children by object name.
void MArithmeticSeriesZPCOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, kArithmeticSeriesContext, QSize(966, 438));
    QVBoxLayout* left = frame.left;

    auto* options = seriesNamed(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = seriesNamed(new QVBoxLayout(options), "verticalLayout_4");
    optionsLayout->addWidget(seriesNamed(new QCheckBox(options), "IDC_INTEGER"));
    optionsLayout->addWidget(seriesNamed(new QCheckBox(options), "IDC_START"));
    left->addWidget(options);

    auto* complexity = seriesNamed(new QGroupBox(panel), "groupBox_Complexity");
    auto* blocks = seriesNamed(new QVBoxLayout(complexity), "verticalLayout_3");
    blocks->setSpacing(12);
    auto* kinds = seriesNamed(new QButtonGroup(panel), "buttonGroup68");
    // Adds one radio button with its combo box below it and returns the button, so that the caller
    // can check it. The column and row layouts start without a parent and pass to the enclosing
    // layout through addLayout.
    auto block = [&](const char* blockName, const char* radioName, const char* rowName, const char* comboName) {
        auto* column = seriesNamed(new QVBoxLayout, blockName);
        column->setSpacing(0);
        auto* button = seriesNamed(new QRadioButton(complexity), radioName);
        kinds->addButton(button);
        column->addWidget(button);
        auto* comboRow = seriesNamed(new QHBoxLayout, rowName);
        // The fixed 17 pixel spacer indents the combo box under its button, while the expanding
        // one after it takes up the spare width.
        comboRow->addItem(new QSpacerItem(17, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        comboRow->addWidget(seriesNamed(new QComboBox(complexity), comboName));
        comboRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        column->addLayout(comboRow);
        blocks->addLayout(column);
        return button;
    };
    block("verticalLayout_2", "IDC_EVALUATE", "horizontalLayout", "IDC_EVALCOMBO")->setChecked(true);
    block("verticalLayout", "IDC_FINDLENGTH", "horizontalLayout_2", "IDC_LENCOMBO");
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(400, 0));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Sets texts only, so it can run again after a language change. The combo items are left alone
// because they are not translated.
void MArithmeticSeriesZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kArithmeticSeriesContext, "Arithmetic Series");
    panelframe::setText(panel, "groupBox_Options", seriesTr("Options"));
    panelframe::setText(panel, "IDC_INTEGER", seriesTr("Series of integers only"));
    panelframe::setText(panel, "IDC_START", seriesTr("Series using sigma notation always start at 1"));
    panelframe::setText(panel, "groupBox_Complexity", seriesTr("Complexity"));
    panelframe::setText(panel, "IDC_EVALUATE", seriesTr("Evaluate a series given:"));
    panelframe::setText(panel, "IDC_FINDLENGTH", seriesTr("Find the number of terms in a series given:"));
}

// The first updateData call brings m_nKind up to date before it decides which combo box is
// enabled. With m_nKind at 1, IDC_EVALCOMBO is disabled and IDC_LENCOMBO enabled. The examples
// come last, so that they are made from the refreshed options.
void MArithmeticSeriesZPCOptions::optionsChanged()
{
    updateData(true);
    record("IDC_EVALCOMBO")->setEnabled(m_nKind == 0);
    record("IDC_LENCOMBO")->setEnabled(m_nKind != 0);
    updateData(true);
    updateExamples();
}
