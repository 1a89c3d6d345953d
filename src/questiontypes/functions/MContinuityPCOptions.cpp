/*
 * Describes the options of continuity questions and runs the panel that edits them. Shared row
 * tables give each control its name, text and record field; the field table, the OvForm builder
 * and the Qt builder all read them, so a control keeps one name across the three. A click on a
 * kind box passes through applyNameRule, which settles the competing names and then calls
 * optionsChanged to reread the controls, adjust the graph box and refresh the examples. The form
 * has to exist before its boxes are looked up and wired, which fixes the order of the
 * constructor's steps.
 */
#include "questiontypes/functions/MContinuityPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <limits>

namespace cpcpanel {

using PanelOptions = MContinuityPCOptions;
using Values = MContinuityPCOptionValues;

const char* const kContext = "MContinuityPCOptions";
const char* const kTitle = "Continuity";

// The tables hold plain source strings, so translation happens here at run time. Qt returns the
// source text itself when the context has no entry for it, which means that rewording a table
// string also loses its translation.
QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

using panelframe::named;

// The check boxes of the panel's own options: object name, text, field.
struct BoxRow
{
    const char* name;
    const char* text;
    // The pointer to member ties a box to its int, and it also serves as the search key by which
    // boxOf finds the control's name.
    int Values::*member;
};
// The order is part of the layout: both builders put rows 0 to 2 under the first heading and rows
// 3 to 5 under the second. Row i and row i + 3 name the same kind, for example Jump at 1 and Step
// at 4, so the two columns line up.
constexpr std::array<BoxRow, 6> kKindBoxes = {{
    {"IDC_CHECK_INFINITE", "Infinite", &Values::m_bInfinite},
    {"IDC_CHECK_JUMP", "Jump", &Values::m_bJump},
    {"IDC_CHECK_REMOVABLE", "Removable", &Values::m_bRemovable},
    {"IDC_CHECK_ESSENTIAL", "Essential", &Values::m_bEssential},
    {"IDC_CHECK_STEP", "Step", &Values::m_bStep},
    {"IDC_CHECK_POINT", "Point", &Values::m_bPoint},
}};
// The Qt form gives the first two rows a line each by index and places the two graph boxes by name
// on one shared row. A row inserted at the front would therefore shift what the indexed loop
// creates.
constexpr std::array<BoxRow, 4> kExtraBoxes = {{
    {"IDC_CHECK_CLEARLY_CONTINUOUS", "Clearly continuous functions", &Values::m_bClearlyContinuous},
    {"IDC_CHECK_CONTINUOUS", "Tricky continuous functions", &Values::m_bTrickyContinuous},
    {"IDC_CHECK_GRAPH", "Provide a blank graph", &Values::m_bProvideGraph},
    {"IDC_CHECK_FUNCTION", "Provide a graph of the function", &Values::m_bProvideFunction},
}};
struct RadioRow
{
    const char* name;
    const char* text;
};
// The position of a row is the value stored in m_nComplexity, whose field entry names row 0 as its
// control. Reordering the rows would change the meaning of saved records: index 2 has to remain
// the intervals question.
constexpr std::array<RadioRow, 3> kComplexityRadios = {{
    {"radioButtonDetermineContinuityAtPoints",
     "Determine continuity at given points and classify any discontinuities"},
    {"IDC_RADIO_CLASSIFY", "Determine continuity of function and classify any discontinuities"},
    {"IDC_RADIO_INTERVALS", "Find intervals where function is continuous"},
}};
const char* const kComplexityGroup = "buttonGroup13";

// The constructor wires the boxes listed here to the name rule. A kind added to kKindBoxes must be
// added here too, or clicking it would not uncheck its partner.
const char* const kKindControls[] = {"IDC_CHECK_INFINITE", "IDC_CHECK_JUMP", "IDC_CHECK_REMOVABLE",
                                     "IDC_CHECK_ESSENTIAL", "IDC_CHECK_STEP", "IDC_CHECK_POINT"};

} // namespace cpcpanel

namespace {

using optionfields::Shown;
using CV = MContinuityPCOptionValues;

// A box of the panel's own tables, by its field.
constexpr const char* boxOf(int CV::*member)
{
    // This runs while the constant field table is initialised, so a lookup costs nothing at run
    // time. For instance, &CV::m_bJump matches the second row and yields "IDC_CHECK_JUMP".
    for (const cpcpanel::BoxRow& row : cpcpanel::kKindBoxes) {
        if (row.member == member)
            return row.name;
    }
    for (const cpcpanel::BoxRow& row : cpcpanel::kExtraBoxes) {
        if (row.member == member)
            return row.name;
    }
    // Null is also what the table gives for fields that have no control, so a field shown as a
    // check box needs a row in one of the two tables.
    return nullptr;
}

} // namespace

// The reserved int is read by nothing and may hold anything; the half
// values and oscillating flags have no control.
constexpr optionfields::Table<CV, CV::kIntCount> MContinuityPCOptionValues::kFields = {{
    {&CV::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&CV::m_nReserved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), nullptr, Shown::Hidden},
    {&CV::m_bHalfValues, 0, 1, nullptr, Shown::Hidden},
    {&CV::m_bProvideGraph, 0, 1, boxOf(&CV::m_bProvideGraph), Shown::CheckInt},
    {&CV::m_nComplexity, AtGivenPoints, Intervals, cpcpanel::kComplexityRadios[0].name, Shown::RadioIndex},
    {&CV::m_bOscillating, 0, 1, nullptr, Shown::Hidden},
    {&CV::m_bRemovable, 0, 1, boxOf(&CV::m_bRemovable), Shown::CheckInt},
    {&CV::m_bJump, 0, 1, boxOf(&CV::m_bJump), Shown::CheckInt},
    {&CV::m_bEssential, 0, 1, boxOf(&CV::m_bEssential), Shown::CheckInt},
    {&CV::m_bStep, 0, 1, boxOf(&CV::m_bStep), Shown::CheckInt},
    {&CV::m_bInfinite, 0, 1, boxOf(&CV::m_bInfinite), Shown::CheckInt},
    {&CV::m_bPoint, 0, 1, boxOf(&CV::m_bPoint), Shown::CheckInt},
    {&CV::m_bTrickyContinuous, 0, 1, boxOf(&CV::m_bTrickyContinuous), Shown::CheckInt},
    {&CV::m_bClearlyContinuous, 0, 1, boxOf(&CV::m_bClearlyContinuous), Shown::CheckInt},
    {&CV::m_bProvideFunction, 0, 1, boxOf(&CV::m_bProvideFunction), Shown::CheckInt, optionfields::Stored::Int32,
     CV::kFunctionGraphSchema},
}};

// The range text has no control of its own; edits keep it.
const optionfields::TextTable<CV, 1> MContinuityPCOptionValues::kTexts = {{{&CV::m_strRange, 2}}};

// Left and right are the sides of the name rule, not the columns on screen: Essential is a left
// name here although its box stands in the second column, while Infinite is a right name from the
// first.
const std::array<MContinuityPCOptions::NamePair, 3>& MContinuityPCOptions::namePairs()
{
    using namespace cpcpanel;
    static const std::array<NamePair, 3> pairs = {{
        {"IDC_CHECK_JUMP", &Values::m_bJump, "IDC_CHECK_STEP", &Values::m_bStep},
        {"IDC_CHECK_ESSENTIAL", &Values::m_bEssential, "IDC_CHECK_INFINITE", &Values::m_bInfinite},
        {"IDC_CHECK_REMOVABLE", &Values::m_bRemovable, "IDC_CHECK_POINT", &Values::m_bPoint},
    }};
    return pairs;
}

MContinuityPCOptions::MContinuityPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    using namespace cpcpanel;
    m_strRange = CString::fromQString(tr_("5"));
    // The form comes first because the standard setup and the findChild calls below work on
    // widgets that it has to have created.
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
    // The kind boxes keep their names exclusive before anything else runs.
    for (const char* name : kKindControls) {
        auto* box = findChild<QCheckBox*>(QLatin1String(name));
        // A box that is not found is skipped, so the loop does not depend on each name having a Qt
        // widget.
        if (!box)
            continue;
        // A direct connection to optionsChanged is cut because applyNameRule calls it at its end.
        // With both in place, one click would refresh the examples twice, and one of those times
        // possibly before the partner box was cleared.
        disconnect(box, SIGNAL(clicked()), this, SLOT(optionsChanged()));
        // The names are compared as string_view, by content, since two equal literals need not
        // share an address.
        const bool left = std::string_view(name) == "IDC_CHECK_ESSENTIAL" || std::string_view(name) == "IDC_CHECK_JUMP"
                          || std::string_view(name) == "IDC_CHECK_REMOVABLE";
        // The signal is clicked rather than toggled: Qt does not emit it when code calls
        // setChecked, so a correction made by the rule cannot start the rule again.
        if (left)
            connect(box, &QCheckBox::clicked, this, &MContinuityPCOptions::onLeftOneSelected);
        else
            connect(box, &QCheckBox::clicked, this, &MContinuityPCOptions::onRightOneSelected);
    }
}

MContinuityPCOptions::~MContinuityPCOptions() = default;

void MContinuityPCOptions::buildOvForm(OvForm& form)
{
    using namespace cpcpanel;
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kContext, kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr_("Options"));
    addOvChild(options, new OvLabel(QStringLiteral("label_35")), tr_("Discontinuities:"));
    // The names used here must match those in setupUi, because the field table and record()
    // address controls by name.
    for (size_t i = 0; i < 3; ++i)
        addOvChild(options, new OvCheckBox(QLatin1String(kKindBoxes[i].name)), tr_(kKindBoxes[i].text));
    addOvChild(options, new OvLabel(QStringLiteral("label_36")), tr_("Alternate nomenclature:"));
    for (size_t i = 3; i < 6; ++i)
        addOvChild(options, new OvCheckBox(QLatin1String(kKindBoxes[i].name)), tr_(kKindBoxes[i].text));
    addOvChild(options, new OvLabel(QStringLiteral("label_37")), tr_("Also include:"));
    for (const BoxRow& row : kExtraBoxes)
        addOvChild(options, new OvCheckBox(QLatin1String(row.name)), tr_(row.text));
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    for (const RadioRow& row : kComplexityRadios) {
        OvWidget* radio = addOvRadio(form, complexity, row.name, kComplexityGroup, tr_(row.text));
        // The form starts with the last radio checked, as the Qt form does through the last button
        // of its group.
        radio->m_checked = std::string_view(row.name) == "IDC_RADIO_INTERVALS";
    }
    panelframe::buildOvRightPane(frame);
}

void MContinuityPCOptions::setupUi(QWidget* panel)
{
    using namespace cpcpanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(1016, 484));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_options");
    auto* columns = named(new QHBoxLayout, "horizontalLayout_kinds");
    // Builds one headed column of three boxes, starting at the given row of kKindBoxes. The
    // layouts are created without a parent; addLayout hands each one to the layout that holds it,
    // which then owns it.
    auto column = [&](const char* labelName, const char* layoutName, size_t first) {
        auto* layout = named(new QVBoxLayout, layoutName);
        layout->addWidget(named(new QLabel(options), labelName));
        for (size_t i = first; i < first + 3; ++i) {
            auto* indent = new QHBoxLayout;
            indent->addSpacing(20);
            indent->addWidget(named(new QCheckBox(options), kKindBoxes[i].name));
            layout->addLayout(indent);
        }
        columns->addLayout(layout);
    };
    column("label_35", "verticalLayout_kinds", 0);
    column("label_36", "verticalLayout_names", 3);
    // The expanding spacer takes up the spare width, so the two columns stay together at the left.
    columns->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(columns);
    optionsLayout->addWidget(named(new QLabel(options), "label_37"));
    for (size_t i = 0; i < 2; ++i) {
        auto* indent = new QHBoxLayout;
        indent->addSpacing(20);
        indent->addWidget(named(new QCheckBox(options), kExtraBoxes[i].name));
        optionsLayout->addLayout(indent);
    }
    auto* graphRow = named(new QHBoxLayout, "horizontalLayout_graph");
    graphRow->addWidget(named(new QCheckBox(options), "IDC_CHECK_GRAPH"));
    graphRow->addWidget(named(new QCheckBox(options), "IDC_CHECK_FUNCTION"));
    graphRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(graphRow);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_complexity");
    auto* group = named(new QButtonGroup(panel), kComplexityGroup);
    for (const RadioRow& row : kComplexityRadios) {
        auto* button = named(new QRadioButton(complexity), row.name);
        group->addButton(button);
        complexityLayout->addWidget(button);
    }
    // The last button is the one added last, so this has to follow the loop and relies on the
    // intervals row ending kComplexityRadios.
    group->buttons().last()->setChecked(true);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 400));

    // The widgets were created without texts and are found by object name here, so this must wait
    // until all of them exist and are named. Connecting slots by name depends on the object names
    // in the same way.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Sets texts and nothing else, so it can be repeated when the language changes without disturbing
// what is checked.
void MContinuityPCOptions::retranslateUi(QWidget* panel)
{
    using namespace cpcpanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    panelframe::setText(panel, "groupBox_Options", tr_("Options"));
    panelframe::setText(panel, "label_35", tr_("Discontinuities:"));
    panelframe::setText(panel, "label_36", tr_("Alternate nomenclature:"));
    panelframe::setText(panel, "label_37", tr_("Also include:"));
    for (const BoxRow& row : kKindBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
    for (const BoxRow& row : kExtraBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    for (const RadioRow& row : kComplexityRadios)
        panelframe::setText(panel, row.name, tr_(row.text));
}

void MContinuityPCOptions::keepOneKind()
{
    using namespace cpcpanel;
    // The oscillating flag counts as a kind although no box shows it, so a record with that flag
    // alone is left as it is and Jump is not forced on.
    const bool anyKind = m_bOscillating || m_bRemovable || m_bJump || m_bEssential || m_bStep || m_bInfinite
                         || m_bPoint;
    if (!anyKind) {
        // Both the box and the field are set, because the callers have already read the controls
        // and go on to use the field.
        record("IDC_CHECK_JUMP")->setChecked(true);
        m_bJump = 1;
    }
}

void MContinuityPCOptions::applyNameRule(bool leftWins)
{
    using namespace cpcpanel;
    updateData(true);
    // Jump is restored before the pairs are settled. If Jump was the sole kind and is clicked off,
    // it comes straight back. The loop below clears a name only when its partner is set, so it
    // cannot leave the panel without a kind.
    keepOneKind();
    for (const NamePair& pair : namePairs()) {
        const char* loser = leftWins ? pair.rightControl : pair.leftControl;
        int Values::*winner = leftWins ? pair.left : pair.right;
        int Values::*partner = leftWins ? pair.right : pair.left;
        // The clicked side wins in all three pairs, not just in the one clicked; pairs that are
        // already exclusive do not change. With Jump checked and Step then clicked, leftWins is
        // false, m_bStep is 1, and Jump loses both its check mark and its field.
        if (this->*winner) {
            record(loser)->setChecked(false);
            this->*partner = 0;
        }
    }
    // This rereads the controls, so the loser's box had to be unchecked above as well as its field
    // cleared; otherwise the old check mark would bring the field back.
    optionsChanged();
}

void MContinuityPCOptions::onLeftOneSelected()
{
    using namespace cpcpanel;
    applyNameRule(true);
}

void MContinuityPCOptions::onRightOneSelected()
{
    using namespace cpcpanel;
    applyNameRule(false);
}

void MContinuityPCOptions::optionsChanged()
{
    using namespace cpcpanel;
    updateData(true);
    OvWidget* function = record("IDC_CHECK_FUNCTION");
    // Drawing the function needs a plane to draw it on. Turning the plane off unchecks the
    // function box as well as disabling it, and turning it on again merely enables the box, so an
    // earlier choice does not return.
    if (!m_bProvideGraph) {
        function->setChecked(false);
        function->setEnabled(false);
    } else {
        function->setEnabled(true);
    }
    keepOneKind();
    updateExamples();
}

void MContinuityPCOptions::applyPreset(MContinuityPCOptions& panel, int level)
{
    // Every preset writes the question form, the range and the kinds; the
    // graph choices, the answer format and the reserved int are left alone.
    const Values defaults;
    // The level is stored unchecked as the question form, so callers must pass 0 to 2.
    panel.m_nComplexity = level;
    panel.m_strRange = CString("5");
    panel.m_bHalfValues = 0;
    panel.m_bOscillating = 0;
    // The kinds come from a default record, so changing an initialiser there changes the presets
    // too. As it stands they give Removable, Jump and Infinite, one name from each pair, which
    // satisfies the name rule.
    panel.m_bRemovable = defaults.m_bRemovable;
    panel.m_bJump = defaults.m_bJump;
    panel.m_bEssential = defaults.m_bEssential;
    panel.m_bStep = defaults.m_bStep;
    panel.m_bInfinite = defaults.m_bInfinite;
    panel.m_bPoint = defaults.m_bPoint;
    panel.m_bTrickyContinuous = defaults.m_bTrickyContinuous;
    panel.m_bClearlyContinuous = defaults.m_bClearlyContinuous;
}
