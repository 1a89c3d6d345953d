/*
 * Holds the options panel for geometric series questions: the field table that ties option values
 * to controls, the difficulty presets, and the form in two versions, one of OvForm records and one
 * of Qt widgets. The two versions use the same control names, and the rest of the code finds
 * controls by those names. The constructor builds the record form and then fills its lists. When
 * an option changes, the controls are read into the fields, the controls that do not apply are
 * disabled, and the examples are refreshed. The order of kinds and list items matters throughout,
 * because options are held as plain indexes.
 */
#include "questiontypes/sequences/MGeometricSeriesZPCOptions.h"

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

namespace geometricseriespanel {

using Panel = MGeometricSeriesZPCOptions;

// The members a preset sets; the others, the answer format among them, keep
// their values.
struct SeriesPreset
{
    int kind;
    // Points at whichever list field belongs to the preset's kind, so one struct serves kinds with
    // different lists. The medium preset writes 1 to m_nFiniteGiven, which selects "Sigma
    // notation" in finiteItems().
    int Panel::*given;
    int givenValue;
    int integersOnly;
};
// Easy, medium and hard.
const std::array<SeriesPreset, 3> kSeriesPresets = {{
    {Panel::FiniteSum, &Panel::m_nFiniteGiven, 0, 1},
    {Panel::FiniteSum, &Panel::m_nFiniteGiven, 1, 0},
    {Panel::NumberOfTerms, &Panel::m_nLengthGiven, 2, 0},
}};

// Writes only the fields and leaves the controls alone. The presets all use the two finite kinds,
// so updateControlStates() has no cause to clear their integersOnly value.
void applySeriesPreset(Panel& panel, const SeriesPreset& preset)
{
    panel.m_nKind = preset.kind;
    // Member access binds tighter than .*, so this reads preset.given first and then applies that
    // pointer to the panel.
    panel.*preset.given = preset.givenValue;
    panel.m_bIntegersOnly = preset.integersOnly;
}

// Serves both as the name the form hooks are set under and as the translation context, so changing
// it also cuts the panel's texts off from their translations.
const char* const kContext = "MGeometricSeriesZPCOptions";

// Indexed by kind, in step with kKindTexts: entry 1 is IDC_FINDLENGTH and its text asks for the
// number of terms. A new kind needs an entry at the same position in both arrays.
const std::array<const char*, Panel::kKindCount> kKindButtons = {"IDC_EVALUATE", "IDC_FINDLENGTH", "IDC_CONVERGE",
                                                                 "IDC_EVALINFINITE", "IDC_RATIO"};
const std::array<const char*, Panel::kKindCount> kKindTexts = {
    "Evaluate a finite series given:", "Find the number of terms in a series given:",
    "Determine if an infinite series converges given:", "Evaluate an infinite series given:",
    "Find the common ratio of an infinite series given first term and sum"};

// Translates at the time of the call, which is why the tables hold the untranslated English text.
QString trSeries(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A namespace-scope object, so its constructor registers the panel's hooks during static
// initialization without any explicit call.
const MFormHooksSetter kSeriesHooksSetter(kContext, panelframe::formHooks<Panel>(),
                                          &panelframe::createQtForm<Panel>, &freeQtFormObject);

// Returns the pointer it was given, so an object can be created, named and added to a layout in
// one expression. It works for widgets, layouts and button groups alike.
template <class W>
W* namedSeriesWidget(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace geometricseriespanel

namespace gsp = geometricseriespanel;

MGeometricSeriesZPCOptions::MGeometricSeriesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The form has to exist before the loop below, which looks its lists up by name.
    makeForm(this, &buildOvForm);
    // Same order as listControlNames(). The convergence and infinite-sum lists offer the same
    // choices, so infiniteItems() appears twice.
    const std::array<QStringList, 4> items = {finiteItems(), lengthItems(), infiniteItems(), infiniteItems()};
    for (size_t i = 0; i < items.size(); ++i) {
        OvWidget* list = record(listControlNames()[i]);
        for (const QString& item : items[i])
            list->addItem(item);
    }
    setupStandardWidgets();
}

// The level indexes the preset table without a check and must be 0 (easy), 1 (medium) or 2 (hard).
void MGeometricSeriesZPCOptions::applyPreset(MGeometricSeriesZPCOptions& panel, int level)
{
    gsp::applySeriesPreset(panel, gsp::kSeriesPresets[size_t(level)]);
}

// Ties each option to its smallest and largest value, its control and the way that control shows
// it. Radio options name the first button of their group. A list's upper bound must agree with the
// number of items its function returns: six finite items mean indexes 0 to 5.
constexpr optionfields::Table<MGeometricSeriesZPCOptionValues, MGeometricSeriesZPCOptionValues::kOptionCount>
    MGeometricSeriesZPCOptionValues::kFields = {{
    {&MGeometricSeriesZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MGeometricSeriesZPCOptionValues::m_nKind, 0, kKindCount - 1, "IDC_EVALUATE", optionfields::Shown::RadioIndex},
    {&MGeometricSeriesZPCOptionValues::m_nFiniteGiven, 0, kFiniteGivenCount - 1, "IDC_EVALCOMBO",
     optionfields::Shown::ComboIndex},
    {&MGeometricSeriesZPCOptionValues::m_nLengthGiven, 0, kLengthGivenCount - 1, "IDC_LENCOMBO",
     optionfields::Shown::ComboIndex},
    {&MGeometricSeriesZPCOptionValues::m_nConvergeGiven, 0, kInfiniteGivenCount - 1, "IDC_CONVERGECOMBO",
     optionfields::Shown::ComboIndex},
    {&MGeometricSeriesZPCOptionValues::m_nInfiniteGiven, 0, kInfiniteGivenCount - 1, "IDC_INFCOMBO",
     optionfields::Shown::ComboIndex},
    {&MGeometricSeriesZPCOptionValues::m_bIntegersOnly, 0, 1, "IDC_INTEGER", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MGeometricSeriesZPCOptionValues::kFields));

// The position is the kind that owns the list. The ratio question has no list, so there is one
// name fewer than there are kinds.
const std::array<const char*, 4>& MGeometricSeriesZPCOptions::listControlNames()
{
    static const std::array<const char*, 4> names = {"IDC_EVALCOMBO", "IDC_LENCOMBO", "IDC_CONVERGECOMBO",
                                                     "IDC_INFCOMBO"};
    return names;
}

// The option stores an item's index, not its text. Reordering these items or inserting one before
// the end would change what already saved values mean.
QStringList MGeometricSeriesZPCOptions::finiteItems()
{
    return {gsp::trSeries("The related sequence"), gsp::trSeries("Sigma notation"),
            gsp::trSeries("First term, last term, common ratio"),
            gsp::trSeries("First term, last term, common ratio, number of terms"),
            gsp::trSeries("First term, common ratio, number of terms"),
            gsp::trSeries("Beginning of series, number of terms")};
}

QStringList MGeometricSeriesZPCOptions::lengthItems()
{
    return {gsp::trSeries("First term, common ratio, value of series [exponential]"),
            gsp::trSeries("Beginning of series, value of series [exponential]"),
            gsp::trSeries("Sigma notation, value of series [exponential]")};
}

QStringList MGeometricSeriesZPCOptions::infiniteItems()
{
    return {gsp::trSeries("First term, common ratio"), gsp::trSeries("Beginning of series"),
            gsp::trSeries("Sigma notation")};
}

// Builds the record version of the form. Names, grouping and the initially checked button have to
// match setupUi(), since controls are looked up by name.
void MGeometricSeriesZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, gsp::kContext, "Geometric Series");
    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), gsp::trSeries("Options"));
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_INTEGER")), gsp::trSeries("Series of integers only"));
    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), gsp::trSeries("Complexity"));
    for (int kind = 0; kind < kKindCount; ++kind) {
        OvWidget* button = addOvRadio(form, complexity, gsp::kKindButtons[size_t(kind)], "buttonGroup67",
                                 gsp::trSeries(gsp::kKindTexts[size_t(kind)]));
        if (kind == FiniteSum)
            button->m_checked = true;
        // Only the first four kinds have a list; the limit also keeps the index inside
        // listControlNames().
        if (kind < 4)
            addOvChild(complexity, new OvComboBox(QLatin1String(listControlNames()[size_t(kind)])));
    }
    panelframe::buildOvRightPane(frame);
}

// Builds the Qt version of the form. Widgets are created without text here and get it from
// retranslateUi() at the end.
void MGeometricSeriesZPCOptions::setupUi(QWidget* panel)
{
    using gsp::namedSeriesWidget;
    const panelframe::Panes frame = panelframe::setupFrame(panel, gsp::kContext, QSize(1016, 554));
    QVBoxLayout* left = frame.left;

    auto* options = namedSeriesWidget(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = namedSeriesWidget(new QVBoxLayout(options), "verticalLayout_2");
    optionsLayout->addWidget(namedSeriesWidget(new QCheckBox(options), "IDC_INTEGER"));
    left->addWidget(options);

    auto* complexity = namedSeriesWidget(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = namedSeriesWidget(new QVBoxLayout(complexity), "verticalLayout_6");
    auto* kinds = namedSeriesWidget(new QButtonGroup(panel), "buttonGroup67");
    const std::array<const char*, 4> blocks = {"verticalLayout", "verticalLayout_3", "verticalLayout_4",
                                               "verticalLayout_5"};
    const std::array<const char*, 4> rows = {"horizontalLayout", "horizontalLayout_2", "horizontalLayout_3",
                                             "horizontalLayout_4"};
    for (int kind = 0; kind < kKindCount; ++kind) {
        auto* button = namedSeriesWidget(new QRadioButton(complexity), gsp::kKindButtons[size_t(kind)]);
        kinds->addButton(button);
        // The ratio question has no list, so its button goes straight into the group's layout.
        // Leaving the loop here also keeps blocks, rows and listControlNames(), with four entries
        // each, from being indexed past their end, so this kind must stay last.
        if (kind == RatioFromSum) {
            complexityLayout->addWidget(button);
            break;
        }
        // Created without a parent; addLayout() below hands the block, and the row inside it, to
        // the enclosing layout, which then owns them.
        auto* block = namedSeriesWidget(new QVBoxLayout, blocks[size_t(kind)]);
        block->addWidget(button);
        auto* listRow = namedSeriesWidget(new QHBoxLayout, rows[size_t(kind)]);
        listRow->addItem(new QSpacerItem(17, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
        listRow->addWidget(namedSeriesWidget(new QComboBox(complexity), listControlNames()[size_t(kind)]));
        listRow->addItem(new QSpacerItem(40, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
        block->addLayout(listRow);
        complexityLayout->addLayout(block);
    }
    // The first button added is the one for kind 0, the same default that buildOvForm() checks.
    kinds->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 0));

    // Finds widgets by object name, so it has to follow the creation of all of them. The same
    // holds for connectSlotsByName(), which matches slots to named children.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Sets the fixed texts only. The list items are not touched here; the constructor adds them.
void MGeometricSeriesZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, gsp::kContext, "Geometric Series");
    panelframe::setText(panel, "groupBox_Options", gsp::trSeries("Options"));
    panelframe::setText(panel, "IDC_INTEGER", gsp::trSeries("Series of integers only"));
    panelframe::setText(panel, "groupBox_Complexity", gsp::trSeries("Complexity"));
    for (int kind = 0; kind < kKindCount; ++kind)
        panelframe::setText(panel, gsp::kKindButtons[size_t(kind)], gsp::trSeries(gsp::kKindTexts[size_t(kind)]));
}

void MGeometricSeriesZPCOptions::updateControlStates()
{
    // Reads the controls into the fields first, because the tests below depend on the current
    // m_nKind.
    updateData(true);
    // Enables only the list of the chosen kind. With kind 1, IDC_LENCOMBO is enabled and the other
    // three are disabled; with the ratio question no index matches, so all four are disabled.
    for (int kind = 0; kind < int(listControlNames().size()); ++kind)
        record(listControlNames()[size_t(kind)])->setEnabled(kind == m_nKind);
    // Integers only shapes the finite series; the infinite ones need ratios
    // below 1, which are never integers.
    OvWidget* integers = record("IDC_INTEGER");
    const bool finite = m_nKind == FiniteSum || m_nKind == NumberOfTerms;
    // Clears the field and the check box together, so that the next read of the controls does not
    // bring the old value back. Returning to a finite kind leaves the box unchecked.
    if (!finite) {
        m_bIntegersOnly = 0;
        integers->setChecked(false);
    }
    integers->setEnabled(finite);
}

// The order matters: updating the states may clear the integers option, the fields are then read
// again from the settled controls, and only after that are the examples rebuilt.
void MGeometricSeriesZPCOptions::optionsChanged()
{
    updateControlStates();
    updateData(true);
    updateExamples();
}
