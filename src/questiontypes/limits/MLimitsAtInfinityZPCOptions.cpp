/*
 * Builds and runs the options panel for limits at infinity, together with the record of option
 * values behind it. A few constant tables (box names and texts, headings, presets, saved fields)
 * drive the code, and the Ov form and the Qt form are both laid out from the same box and heading
 * tables. Widgets are found by name, so a name has to be the same in the box table, the field
 * table and the lookups. When a control changes, the panel reads the controls into its fields,
 * corrects combinations that cannot stand, reads them again and then refreshes the examples.
 */
#include "questiontypes/limits/MLimitsAtInfinityZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "core/RandomHelpers.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <limits>

namespace limitsinfpanel {

using PanelOptions = MLimitsAtInfinityZPCOptions;
using Values = MLimitsAtInfinityZPCOptionValues;

const char* const kContext = "MLimitsAtInfinityZPCOptions";
const char* const kTitle = "Limits at Infinity";

// Looks the text up when it is called, so the tables can hold plain source strings and a later
// retranslation picks up the current language. Qt returns the source text itself when it has no
// translation.
QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Constructed during static initialisation, so the hooks and both form functions are tied to
// kContext without a call from elsewhere in this file.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

using panelframe::named;


// These names are spelled again in kFields, where they tie a box to its saved int; change both
// places together.
const char* const kGraphBox = "IDC_CHECK_GRAPH";
const char* const kFunctionBox = "IDC_CHECK_FUNCTION";
const char* const kRationalLimitBox = "IDC_CHECK_RATIONAL_L";

// Every box in the order of the form.
const std::array<panelframe::Control, 11> kBoxes = {{
    {kGraphBox, "Provide a blank graph"},
    {kFunctionBox, "Provide a graph of the function"},
    {kRationalLimitBox, "Rational"},
    {"IDC_CHECK_QUOTIENT_L", "Quotient with radicals"},
    {"IDC_CHECK_LOGE_L", "Logarithmic and exponential"},
    {"IDC_CHECK_TRIG_L", "Trigonometric"},
    {"IDC_CHECK_POLY_I", "Polynomial"},
    {"IDC_CHECK_RATIONAL_I", "Rational"},
    {"IDC_CHECK_LOGE_I", "Logarithmic and exponential"},
    {"IDC_CHECK_TRIG_I", "Trigonometric"},
    {"IDC_CHECK_TRIG_O", "Trigonometric"},
}};

// The headings of the complexity group and the boxes under each.
struct Heading
{
    // The object name of the label, by which retranslateUi finds it again to set its text.
    const char* label;
    const char* text;
    // Used by the Qt form alone; the Ov form has no layouts to name.
    const char* layout;
    std::size_t first; // index in kBoxes
    // The boxes run from first up to, but not including, first + count: 6 and 4 cover boxes 6 to
    // 9.
    std::size_t count;
};
// The three ranges cover boxes 2 to 10 without a gap. Boxes 0 and 1 belong to the options group,
// which both forms fill with a loop of their own, so inserting a box in kBoxes shifts these
// indices.
const std::array<Heading, 3> kHeadings = {{
    {"label_30", "Has limit:", "verticalLayout_hasLimit", 2, 4},
    {"label_31", "Goes to +/- infinity:", "verticalLayout_infinite", 6, 4},
    {"label_32", "Oscillates:", "verticalLayout_oscillates", 10, 1},
}};
const char* const kSeparator = "line";

// The kind flags each preset writes, indexed by Values::Kind; the graph
// boxes and the answer format are left as they are.
using PresetRow = std::array<int, Values::kKindCount>;
// rational, radicals, log/exp, trig (limits); polynomial, rational,
// exponential (infinite); oscillating trig; infinite trig.
constexpr PresetRow kEasy = {1, 0, 0, 0, 1, 1, 0, 0, 0};
constexpr PresetRow kMedium = {0, 1, 0, 0, 0, 0, 0, 0, 0};
// Positions 7 and 8 are the oscillating and the infinite trigonometric kinds, the reverse of their
// boxes on the form.
constexpr PresetRow kHard = {0, 0, 1, 1, 0, 0, 1, 1, 1};
constexpr std::array<const PresetRow*, 3> kPresets = {&kEasy, &kMedium, &kHard};

// Writes through the pointers from kindMembers, so a row must follow the order of Kind and not the
// saved order. Flags with a 0 in the row are cleared, so nothing of an earlier choice of kinds
// remains.
void applyPreset(Values& panel, const PresetRow& row)
{
    const auto kinds = panel.kindMembers();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        *kinds[i] = row[i];
}

constexpr int kIndent = 20;

// The form of the panel: its Qt widgets, their texts and its form records.
void setupUi(QWidget* panel);
void retranslateUi(QWidget* panel);
void buildOvForm(OvForm& form);

} // namespace limitsinfpanel

using optionfields::Shown;
// The order of the rows is the saved order and differs from the order of declaration:
// m_bFunctionGraph is declared fourth but stands last here. The reserved int has the full int
// range, so no stored value falls outside it.
constexpr optionfields::Table<MLimitsAtInfinityZPCOptionValues, MLimitsAtInfinityZPCOptionValues::kIntCount>
    MLimitsAtInfinityZPCOptionValues::kFields = {{
        {&MLimitsAtInfinityZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        // Kept as it was read; no control shows it.
        {&MLimitsAtInfinityZPCOptionValues::m_nReserved, std::numeric_limits<int>::min(),
         std::numeric_limits<int>::max(), nullptr, Shown::Hidden},
        {&MLimitsAtInfinityZPCOptionValues::m_bBlankGraph, 0, 1, "IDC_CHECK_GRAPH", Shown::CheckInt},
        {&MLimitsAtInfinityZPCOptionValues::m_bRationalL, 0, 1, "IDC_CHECK_RATIONAL_L", Shown::CheckInt},
        {&MLimitsAtInfinityZPCOptionValues::m_bQuotientL, 0, 1, "IDC_CHECK_QUOTIENT_L", Shown::CheckInt},
        {&MLimitsAtInfinityZPCOptionValues::m_bLogeL, 0, 1, "IDC_CHECK_LOGE_L", Shown::CheckInt},
        {&MLimitsAtInfinityZPCOptionValues::m_bTrigL, 0, 1, "IDC_CHECK_TRIG_L", Shown::CheckInt},
        {&MLimitsAtInfinityZPCOptionValues::m_bPolyI, 0, 1, "IDC_CHECK_POLY_I", Shown::CheckInt},
        {&MLimitsAtInfinityZPCOptionValues::m_bRationalI, 0, 1, "IDC_CHECK_RATIONAL_I", Shown::CheckInt},
        {&MLimitsAtInfinityZPCOptionValues::m_bLogeI, 0, 1, "IDC_CHECK_LOGE_I", Shown::CheckInt},
        {&MLimitsAtInfinityZPCOptionValues::m_bTrigI, 0, 1, "IDC_CHECK_TRIG_I", Shown::CheckInt},
        {&MLimitsAtInfinityZPCOptionValues::m_bTrigO, 0, 1, "IDC_CHECK_TRIG_O", Shown::CheckInt},
        {&MLimitsAtInfinityZPCOptionValues::m_bFunctionGraph, 0, 1, "IDC_CHECK_FUNCTION", Shown::CheckInt,
         optionfields::Stored::Int32, 2},
    }};
// Checks the table at compile time, so a malformed row stops the build.
static_assert(optionfields::wellFormed(MLimitsAtInfinityZPCOptionValues::kFields));

std::array<const int*, MLimitsAtInfinityZPCOptionValues::kIntCount>
MLimitsAtInfinityZPCOptionValues::savedMembers() const
{
    // The cast lets the const overload reuse the other one; the pointers leave here as const int*,
    // so the record is not written through them.
    auto* self = const_cast<MLimitsAtInfinityZPCOptionValues*>(this);
    const std::array<int*, kIntCount> members = self->savedMembers();
    std::array<const int*, kIntCount> result{};
    for (std::size_t i = 0; i < members.size(); ++i)
        result[i] = members[i];
    return result;
}

// The position in the result is the Kind value, hence m_bTrigO (7) before m_bTrigI (8), although
// kFields has them the other way round. Presets depend on this order.
std::array<int*, MLimitsAtInfinityZPCOptionValues::kKindCount> MLimitsAtInfinityZPCOptionValues::kindMembers()
{
    return {&m_bRationalL, &m_bQuotientL, &m_bLogeL, &m_bTrigL, &m_bPolyI,
            &m_bRationalI, &m_bLogeI,     &m_bTrigO, &m_bTrigI};
}

std::array<const int*, MLimitsAtInfinityZPCOptionValues::kKindCount>
MLimitsAtInfinityZPCOptionValues::kindMembers() const
{
    auto* self = const_cast<MLimitsAtInfinityZPCOptionValues*>(this);
    const std::array<int*, kKindCount> members = self->kindMembers();
    std::array<const int*, kKindCount> result{};
    for (std::size_t i = 0; i < members.size(); ++i)
        result[i] = members[i];
    return result;
}

bool MLimitsAtInfinityZPCOptionValues::operator==(const MLimitsAtInfinityZPCOptionValues& other) const
{
    // Compares through the field table, so the reserved int counts too, and a member without a row
    // in kFields would be ignored.
    const auto mine = savedMembers();
    const auto theirs = other.savedMembers();
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (*mine[i] != *theirs[i])
            return false;
    }
    return true;
}

// The index drawn is used directly as the Kind, so the flags must be passed in the order of the
// enum: with m_bTrigO alone set the answer is 7, KindTrigOscillating.
int MLimitsAtInfinityZPCOptionValues::randomKind() const
{
    // randomEnabledOf9 answers 0, the rational functions with a limit,
    // without a draw when no flag is set.
    return randomEnabledOf9(m_bRationalL, m_bQuotientL, m_bLogeL, m_bTrigL, m_bPolyI, m_bRationalI, m_bLogeI,
                            m_bTrigO, m_bTrigI);
}

const calculuspanel::Form<MLimitsAtInfinityZPCOptionValues> MLimitsAtInfinityZPCOptions::kForm = {
    &limitsinfpanel::setupUi,
    &limitsinfpanel::retranslateUi,
    &limitsinfpanel::buildOvForm,
    [](MLimitsAtInfinityZPCOptionValues& values, int level) {
        // The level indexes kPresets directly and must be 0, 1 or 2 for easy, medium or hard.
        limitsinfpanel::applyPreset(values, *limitsinfpanel::kPresets[level]);
    },
};

MLimitsAtInfinityZPCOptions::MLimitsAtInfinityZPCOptions(QWidget* parent)
    : CalculusOptionsPanel(parent)
{
    buildPanel();
}

// Adds the same groups, headings and boxes as setupUi, but as a tree without layouts. Texts are
// set at once here, whereas the Qt form leaves them to retranslateUi.
void limitsinfpanel::buildOvForm(OvForm& form)
{
    using namespace limitsinfpanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kContext, kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr_("Options"));
    for (std::size_t i = 0; i < 2; ++i)
        addOvChild(options, new OvCheckBox(QLatin1String(kBoxes[i].name)), tr_(kBoxes[i].text));
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    for (const Heading& heading : kHeadings) {
        addOvChild(complexity, new OvLabel(QLatin1String(heading.label)), tr_(heading.text));
        for (std::size_t i = heading.first; i < heading.first + heading.count; ++i)
            addOvChild(complexity, new OvCheckBox(QLatin1String(kBoxes[i].name)), tr_(kBoxes[i].text));
        // True for the first heading only, which puts the line between the kinds with a limit and
        // those that go to infinity.
        if (heading.first == kHeadings[0].first)
            addOvChild(complexity, new OvWidget(OvWidget::Line, QLatin1String(kSeparator)));
    }
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets with names but without texts. Each is given a Qt parent, which deletes it;
// layouts made without a parent get one when they are added to another layout.
void limitsinfpanel::setupUi(QWidget* panel)
{
    using namespace limitsinfpanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(1016, 567));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_options");
    for (std::size_t i = 0; i < 2; ++i)
        optionsLayout->addWidget(named(new QCheckBox(options), kBoxes[i].name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_complexity");
    auto* columns = named(new QHBoxLayout, "horizontalLayout_columns");
    complexityLayout->addLayout(columns);
    // A heading with its boxes in a column indented under it.
    auto addHeading = [&](QBoxLayout* into, const Heading& heading) {
        auto* column = named(new QVBoxLayout, heading.layout);
        column->addWidget(named(new QLabel(complexity), heading.label));
        for (std::size_t i = heading.first; i < heading.first + heading.count; ++i) {
            auto* row = new QHBoxLayout;
            row->addItem(new QSpacerItem(kIndent, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
            row->addWidget(named(new QCheckBox(complexity), kBoxes[i].name));
            column->addLayout(row);
        }
        // The expanding spacer takes up spare height, so columns with different numbers of boxes
        // stay aligned at the top.
        column->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
        into->addLayout(column);
    };
    addHeading(columns, kHeadings[0]);
    auto* separator = named(new QFrame(complexity), kSeparator);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    columns->addWidget(separator);
    addHeading(columns, kHeadings[1]);
    // The third heading goes into the outer layout and so sits below the two columns, not beside
    // them.
    addHeading(complexityLayout, kHeadings[2]);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 500));

    retranslateUi(panel);
    // Has to follow the creation of the widgets, since Qt matches slots to the object names of
    // children that already exist.
    QMetaObject::connectSlotsByName(panel);
}

void limitsinfpanel::retranslateUi(QWidget* panel)
{
    using namespace limitsinfpanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    panelframe::setText(panel, "groupBox_Options", tr_("Options"));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    for (const Heading& heading : kHeadings)
        panelframe::setText(panel, heading.label, tr_(heading.text));
    for (const panelframe::Control& box : kBoxes)
        panelframe::setText(panel, box.name, tr_(box.text));
}

// Keeps two rules after a change: at least one kind is set, and the function graph is chosen only
// along with the blank graph.
void MLimitsAtInfinityZPCOptions::optionsChanged()
{
    using namespace limitsinfpanel;
    // Brings the fields up to date with the controls, because the tests below read the fields.
    updateData(true);
    bool anyKind = false;
    for (const int* kind : kindMembers())
        anyKind = anyKind || *kind != 0;
    // A question needs a kind to draw: the last box cleared is set again.
    if (!anyKind)
        record(kRationalLimitBox)->setChecked(true);
    OvWidget* function = record(kFunctionBox);
    if (m_bBlankGraph) {
        // Enabling does not bring back a tick that was cleared while the blank graph was off.
        function->setEnabled(true);
    } else {
        // The function is drawn only on a plane the question has.
        function->setChecked(false);
        function->setEnabled(false);
    }
    // Reads the controls a second time, since the corrections above changed boxes and not fields.
    // If the blank graph is cleared while the function box is ticked, the first read leaves
    // m_bFunctionGraph at 1 and this one makes it 0 before the examples are drawn.
    updateData(true);
    updateExamples();
}
