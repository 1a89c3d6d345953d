/*
 * Holds the option panel for vector questions: the check boxes for what is given and what is to be
 * found, the three presets, the saved fields and the rules that keep the flags consistent. Two box
 * tables feed both forms, the Qt widgets made by setupUi and the OvForm records made by
 * buildOvForm, so a box is described once. When the options change, optionsChanged runs the rules
 * on m_flags, writes flags and enabled states back to the controls and then updates the examples.
 * The rules themselves are a free function without widgets, which the question generator also
 * applies to the records it takes.
 */
#include "questiontypes/vectors/MVectorBasicsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

namespace {

using VectorBasicsPanel = MVectorBasicsOptions;
using VB = MVectorBasicsOptionValues;
using VectorBasicsFlags = std::array<int, VB::kFlagCount>;

// Also the context under which the texts below are looked up for translation, so changing it cuts
// them off from existing translations.
constexpr const char* kVectorBasicsContext = "MVectorBasicsOptions";
constexpr const char* kVectorBasicsTitle = "Vector Basic Properties";
constexpr const char* kVectorBasicsGivenBox = "groupBox_Given";
constexpr const char* kVectorBasicsGivenText = "Given one of the following";
constexpr const char* kVectorBasicsGivenGrid = "gridLayout_2";
constexpr const char* kVectorBasicsFindBox = "groupBox_Find";
constexpr const char* kVectorBasicsFindText = "Find";
constexpr const char* kVectorBasicsFindGrid = "gridLayout";
const QSize kVectorBasicsPanelSize(860, 520);
const QSize kVectorBasicsPreviewMinimum(450, 450);

const MFormHooksSetter kVectorBasicsHooksSetter(kVectorBasicsContext, panelframe::formHooks<VectorBasicsPanel>(),
                                                &panelframe::createQtForm<VectorBasicsPanel>, &freeQtFormObject);

// The check boxes of each group box with their cells, in the order the
// form lists them; the flag each sets is its name's.
struct VectorBasicsBox
{
    VB::Flag flag;
    // The object name in both forms. It has to agree with flagControlNames and retranslateUi,
    // which find the box by it.
    const char* name;
    // Untranslated source text; vectorBasicsTr translates it on use.
    const char* text;
    int row, column;
    // The state the box is created with. The two ticked ones, givenPoints and findComp, are also
    // the pair the rules fall back to when no flag is set.
    bool checked;
};
// Column 1 holds the graph box belonging to the form in column 0 of the same row; the rules tie
// each graph flag to that form's flag.
constexpr std::array<VectorBasicsBox, 6> kVectorBasicsGivenBoxes = {{
    {VB::GivenPoints, "givenPoints", "Initial and terminal points", 0, 0, true},
    {VB::PointsGraph, "pointsGraph", "Give graph", 0, 1, false},
    {VB::GivenMagAngle, "givenMagAngle", "Magnitude and angle", 1, 0, false},
    {VB::MagDirGraph, "magDirGraph", "Give graph", 1, 1, false},
    {VB::GivenComp, "givenComp", "Component form", 2, 0, false},
    {VB::GivenIJ, "givenIJ", "Linear combination of i and j", 3, 0, false},
}};
constexpr std::array<VectorBasicsBox, 6> kVectorBasicsFindBoxes = {{
    {VB::FindComp, "findComp", "Component form", 1, 0, true},
    {VB::FindIJ, "findIJ", "Linear combination of i and j", 2, 0, false},
    {VB::FindMag, "findMag", "Magnitude", 3, 0, false},
    {VB::FindDirection, "findDirection", "Direction", 4, 0, false},
    {VB::FindGraph, "findGraph", "Graph", 5, 0, false},
    {VB::StudentGraph, "studentGraph", "Provide blank graph", 5, 1, false},
}};

// The first eleven flags of each preset, in saved order (the blank graph
// and the answer format keep their values).
using VectorBasicsPreset = std::array<int, VB::kFlagCount - 1>;
//                                             pg mg gp gc gi gm fg fc fi fm fd
constexpr std::array<VectorBasicsPreset, 3> kVectorBasicsPresets = {{
    {0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0},
    {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0},
    {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1},
}};

// Overwrites the leading flags by position, so the columns of a preset have to follow the order of
// the Flag values. It doesn't run the rules itself.
void applyVectorBasicsPreset(VectorBasicsPanel& panel, const VectorBasicsPreset& preset)
{
    for (size_t i = 0; i < preset.size(); ++i)
        panel.m_flags[i] = preset[i];
}

// Looks the text up at each call, so a repeated retranslateUi picks up the language installed at
// that time.
QString vectorBasicsTr(const char* text)
{
    return QCoreApplication::translate(kVectorBasicsContext, text);
}

// Fills the OvForm grid from the same table as addVectorBasicsBoxes. The cell is stored on the
// record itself, where the Qt version passes it to the layout.
template <size_t N>
void addVectorBasicsOvBoxes(OvWidget* grid, const std::array<VectorBasicsBox, N>& boxes)
{
    for (const VectorBasicsBox& box : boxes) {
        OvWidget* record = panelframe::addOvChild(grid, new OvCheckBox(QLatin1String(box.name)),
                                                  vectorBasicsTr(box.text));
        record->m_checked = box.checked;
        record->m_gridRow = box.row;
        record->m_gridColumn = box.column;
    }
}

// Creates the boxes without any text, since retranslateUi supplies it later. The group is a child
// of the panel and the check boxes are children of the group, so Qt deletes them with the panel.
template <size_t N>
QGroupBox* addVectorBasicsBoxes(QWidget* panel, const char* boxName, const char* gridName,
                                const std::array<VectorBasicsBox, N>& boxes)
{
    auto* group = panelframe::named(new QGroupBox(panel), boxName);
    auto* grid = panelframe::named(new QGridLayout(group), gridName);
    for (const VectorBasicsBox& box : boxes) {
        auto* check = panelframe::named(new QCheckBox(group), box.name);
        check->setChecked(box.checked);
        grid->addWidget(check, box.row, box.column);
    }
    return group;
}

} // namespace

// The answer format, then the twelve flags as one byte each.
constexpr optionfields::Table<VB, VB::kOptionCount> VB::kFields = {{
    {&VB::m_nAnswerFormat, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::PointsGraph>, "pointsGraph"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::MagDirGraph>, "magDirGraph"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::GivenPoints>, "givenPoints"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::GivenComp>, "givenComp"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::GivenIJ>, "givenIJ"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::GivenMagAngle>, "givenMagAngle"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::FindGraph>, "findGraph"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::FindComp>, "findComp"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::FindIJ>, "findIJ"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::FindMag>, "findMag"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::FindDirection>, "findDirection"},
    {&optionfields::elementOf<VB, &VB::m_flags, VB::StudentGraph>, "studentGraph"},
}};
// Checked at compile time, so a table that breaks the format's conditions stops the build.
static_assert(optionfields::wellFormed(VB::kFields));

namespace vectorbasics {

namespace {

// One pass of the rules over the flags, in their order; each rule sees what
// the earlier ones left. Clearing a flag disables its box; a rule whose
// condition fails enables it.
void vectorBasicsRulePass(RuleOutcome& out)
{
    // Reads the current value through the reference, so the conditions below change as flags are
    // cleared and the order of the rules matters.
    auto f = [&out](VB::Flag flag) { return out.flags[size_t(flag)] != 0; };
    auto rule = [&out](VB::Flag flag, bool clear) {
        if (clear)
            out.flags[size_t(flag)] = 0;
        out.enabled[size_t(flag)] = !clear;
    };
    const auto gp = [&] { return f(VB::GivenPoints); };
    const auto gc = [&] { return f(VB::GivenComp); };
    const auto gi = [&] { return f(VB::GivenIJ); };
    const auto gm = [&] { return f(VB::GivenMagAngle); };
    const auto pg = [&] { return f(VB::PointsGraph); };
    const auto mg = [&] { return f(VB::MagDirGraph); };
    const auto fg = [&] { return f(VB::FindGraph); };
    const auto fc = [&] { return f(VB::FindComp); };
    const auto fi = [&] { return f(VB::FindIJ); };
    const auto fm = [&] { return f(VB::FindMag); };
    const auto fd = [&] { return f(VB::FindDirection); };

    // True when something is asked but neither component form nor i and j. Magnitude and angle
    // would then give away the scalars asked for, so that form is withdrawn: with only
    // GivenMagAngle and FindMag set, the form is cleared and GivenPoints is set further down,
    // leaving a magnitude to find from two points.
    const auto onlyScalarsOrGraph = [&] { return (fg() || fm() || fd()) && !fc() && !fi(); };
    rule(VB::MagDirGraph, onlyScalarsOrGraph());
    // A form can't be given when it is the only thing asked. This runs before the FindComp rule,
    // so the given side yields: GivenComp with FindComp alone becomes GivenPoints with FindComp.
    rule(VB::GivenComp, fc() && !fg() && !fm() && !fd() && !fi());
    rule(VB::GivenIJ, fi() && !fg() && !fm() && !fd() && !fc());
    rule(VB::GivenMagAngle, onlyScalarsOrGraph());
    // True when the given forms already come with their graph. Points with their graph rule out
    // asking for one; adding component form as a second given form makes the graph askable again.
    const bool noGraphToAsk = (pg() && !gm() && !mg() && !gc() && !gi()) || (mg() && !gp() && !gc() && !gi())
                              || (pg() && mg() && !gc() && !gi());
    rule(VB::FindGraph, noGraphToAsk);
    rule(VB::StudentGraph, noGraphToAsk);
    rule(VB::FindComp, gc() && !gp() && !gi() && !gm());
    rule(VB::FindIJ, gi() && !gp() && !gc() && !gm());
    // Magnitude and angle as the only given form would answer both questions cleared below.
    const bool onlyMagAngle = gm() && !gp() && !gc() && !gi();
    rule(VB::FindMag, onlyMagAngle);
    rule(VB::FindDirection, onlyMagAngle);
    // The blank graph goes with the graph asked for.
    out.enabled[VB::StudentGraph] = fg();
    if (!fg())
        out.flags[VB::StudentGraph] = 0;
    // False only when the graph is the sole thing asked, in which case no given graph may show it.
    // With points, their graph and component form given and just the graph asked, FindGraph
    // survives the rule above and PointsGraph is cleared here.
    const bool somethingBesidesGraph = !fg() || fc() || fi() || fm() || fd();
    out.enabled[VB::PointsGraph] = gp() && somethingBesidesGraph;
    if (!out.enabled[VB::PointsGraph])
        out.flags[VB::PointsGraph] = 0;
    out.enabled[VB::MagDirGraph] = gm() && somethingBesidesGraph;
    if (!out.enabled[VB::MagDirGraph])
        out.flags[VB::MagDirGraph] = 0;
    // At least one given form, and at least one thing to find.
    if (!gp() && !gc() && !gi() && !gm())
        out.flags[VB::GivenPoints] = 1;
    if (!fg() && !fm() && !fd() && !fc() && !fi()) {
        // GivenComp is cleared next and may be the only given form, so points take its place
        // first.
        if (gc())
            out.flags[VB::GivenPoints] = 1;
        out.flags[VB::GivenComp] = 0;
        out.flags[VB::FindComp] = 1;
        // Locks the sole thing asked; a later pass may unlock it through the FindComp rule.
        out.enabled[VB::FindComp] = false;
    }
}

} // namespace

// Works on a copy and touches no control, so the generator can use just the flags while the panel
// uses the enabled states too.
RuleOutcome applyOptionRules(const std::array<int, VB::kFlagCount>& flags)
{
    RuleOutcome out;
    // Reduces any nonzero value to 1, so a loaded 7 comes out as 1.
    for (size_t i = 0; i < flags.size(); ++i)
        out.flags[i] = flags[i] != 0 ? 1 : 0;
    out.enabled.fill(true);
    // The boxes the last two rules check are taken in and the rules run
    // again, as the panel does after a click.
    vectorBasicsRulePass(out);
    // With all flags zero, the first pass sets GivenPoints and FindComp. Only this second pass
    // sees that pair, and it disables GivenComp, enables PointsGraph and unlocks FindComp.
    vectorBasicsRulePass(out);
    return out;
}

} // namespace vectorbasics

// The level indexes kVectorBasicsPresets directly and must be 0, 1 or 2. Level 1, for example,
// gives magnitude and angle and asks for component form.
void MVectorBasicsOptions::applyPreset(MVectorBasicsOptions& panel, int level)
{
    applyVectorBasicsPreset(panel, kVectorBasicsPresets[size_t(level)]);
}

MVectorBasicsOptions::MVectorBasicsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The position of a name is its flag's value, because applyOptionRules pairs names with enabled
// states by index. Keep the order when adding a flag.
const std::array<const char*, VB::kFlagCount>& MVectorBasicsOptions::flagControlNames()
{
    static const std::array<const char*, kFlagCount> names = {
        "pointsGraph", "magDirGraph", "givenPoints", "givenComp", "givenIJ",       "givenMagAngle",
        "findGraph",   "findComp",    "findIJ",      "findMag",   "findDirection", "studentGraph"};
    return names;
}

// Builds the same groups and grids as setupUi, under the same names, but as OvForm records that
// carry their texts from the start.
void MVectorBasicsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kVectorBasicsContext, kVectorBasicsTitle);
    OvWidget* given = addOvChild(frame.left, new OvGroupBox(QLatin1String(kVectorBasicsGivenBox)),
                                 vectorBasicsTr(kVectorBasicsGivenText));
    OvWidget* givenGrid = given->addChild(new OvWidget(OvWidget::GridLayout, QLatin1String(kVectorBasicsGivenGrid)));
    addVectorBasicsOvBoxes(givenGrid, kVectorBasicsGivenBoxes);
    OvWidget* find = addOvChild(frame.left, new OvGroupBox(QLatin1String(kVectorBasicsFindBox)),
                                vectorBasicsTr(kVectorBasicsFindText));
    OvWidget* findGrid = find->addChild(new OvWidget(OvWidget::GridLayout, QLatin1String(kVectorBasicsFindGrid)));
    addVectorBasicsOvBoxes(findGrid, kVectorBasicsFindBoxes);
    panelframe::buildOvRightPane(frame);
}

void MVectorBasicsOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, kVectorBasicsContext, kVectorBasicsPanelSize);
    frame.left->addWidget(
        addVectorBasicsBoxes(panel, kVectorBasicsGivenBox, kVectorBasicsGivenGrid, kVectorBasicsGivenBoxes));
    // An empty layout between the two groups. It needs no parent because the layout it is added to
    // takes ownership.
    frame.left->addLayout(panelframe::named(new QHBoxLayout, "horizontalLayout"));
    frame.left->addWidget(
        addVectorBasicsBoxes(panel, kVectorBasicsFindBox, kVectorBasicsFindGrid, kVectorBasicsFindBoxes));
    panelframe::setupRightPane(panel, frame, kVectorBasicsPreviewMinimum);
    retranslateUi(panel);
    // Matches slots to children by object name, so it has to come after all widgets have been
    // created and named.
    QMetaObject::connectSlotsByName(panel);
}

void MVectorBasicsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kVectorBasicsContext, kVectorBasicsTitle);
    panelframe::setText(panel, kVectorBasicsGivenBox, vectorBasicsTr(kVectorBasicsGivenText));
    panelframe::setText(panel, kVectorBasicsFindBox, vectorBasicsTr(kVectorBasicsFindText));
    // Both tables must have the same length to share this list, since the array size is part of
    // the type.
    for (const auto& boxes : {kVectorBasicsGivenBoxes, kVectorBasicsFindBoxes}) {
        for (const VectorBasicsBox& box : boxes)
            panelframe::setText(panel, box.name, vectorBasicsTr(box.text));
    }
}

void MVectorBasicsOptions::applyOptionRules()
{
    // Has to precede the rules, which work on m_flags; the call with false follows once the
    // corrected flags are stored.
    updateData(true);
    // The qualification is needed: inside this method the plain name means the member function.
    const vectorbasics::RuleOutcome outcome = vectorbasics::applyOptionRules(m_flags);
    m_flags = outcome.flags;
    updateData(false);
    for (int i = 0; i < kFlagCount; ++i)
        record(flagControlNames()[size_t(i)])->setEnabled(outcome.enabled[size_t(i)]);
}

// The rules go first so that the examples are updated with flags that already satisfy them.
void MVectorBasicsOptions::optionsChanged()
{
    applyOptionRules();
    updateExamples();
}
