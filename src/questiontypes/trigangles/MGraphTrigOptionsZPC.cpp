/*
 * Holds the option record of the trigonometric graph questions and the panel that edits it. Small
 * constant tables tie a control's name and text to its field; the record's saved layout, the
 * OvForm tree, the Qt widgets and the translated texts are all built from them, so that one name
 * reaches the same option everywhere. The rules for a usable record exist in two forms that must
 * agree: applyRules repairs the data alone, while updateControls repairs the fields together with
 * the controls that show them. A change in the panel runs updateControls first and refreshes the
 * examples after it.
 */
#include "questiontypes/trigangles/MGraphTrigOptionsZPC.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace trigGraphPanel {

using Fields = MGraphTrigOptionFields;

// Serves both as the translation context of the texts here and as the name under which the form
// hooks are registered.
const char* const kContext = "MGraphTrigOptionsZPC";
const char* const kTitle = "Graphing Trigonometric Functions";
const char* const kUnitsGroup = "buttonGroup25";
// Used by the OvForm only. The Qt panel makes no button group for the domain, as its two radio
// buttons exclude each other by sharing a parent.
const char* const kDomainGroup = "auto:groupBox#0";

// Translation happens at each call, not when the tables are initialized, so the texts follow the
// language in force when the panel is built or retranslated.
QString trigGraphTr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A namespace-scope object, so its constructor runs during static initialization, without a call
// from elsewhere. kContext is a constant by then and can be used.
const MFormHooksSetter kTrigGraphHooksSetter(kContext, panelframe::formHooks<MGraphTrigOptionsZPC>(),
                                             &panelframe::createQtForm<MGraphTrigOptionsZPC>, &freeQtFormObject);

// One check box: its object name, its untranslated text and the field it sets. The form builders
// use the first two; checkRow joins the name to the field for the saved record.
struct TrigGraphCheck
{
    const char* name;
    const char* text;
    Fields::Member member;
};

// kFields picks these entries by index, so moving one here changes not only the order on the panel
// but also which saved position belongs to which function.
constexpr std::array<TrigGraphCheck, 6> kFunctionChecks = {{
    {"IDC_SINE2", "Sine", &Fields::m_bSine},
    {"IDC_COSINE2", "Cosine", &Fields::m_bCosine},
    {"IDC_TANGENT2", "Tangent", &Fields::m_bTangent},
    {"IDC_COSECANT2", "Cosecant", &Fields::m_bCosecant},
    {"IDC_SECANT2", "Secant", &Fields::m_bSecant},
    {"IDC_COTANGENT2", "Cotangent", &Fields::m_bCotangent},
}};
// Entries 0 to 3 fill saved positions 2 to 5 of kFields, so their order is bound to the saved
// record as well.
constexpr std::array<TrigGraphCheck, 4> kIncludeChecks = {{
    {"IDC_AMPLITUDE", "Amplitude change", &Fields::m_bAmplitudeChange},
    {"IDC_PERIOD", "Period change", &Fields::m_bPeriodChange},
    {"IDC_PHASE", "Phase shift", &Fields::m_bPhaseShift},
    {"IDC_VERTICAL", "Vertical shift", &Fields::m_bVerticalShift},
}};
// Kept apart from the Include boxes because it stands below the columns and is enabled only while
// Period change is ticked.
constexpr TrigGraphCheck kNegativeCheck = {"IDC_NEG", "Allow negative coefficient on angle",
                                       &Fields::m_bNegativeCoefficient};
constexpr TrigGraphCheck kGraphCheck = {"IDC_GRAPH", "Graph the function", &Fields::m_bGraph};
constexpr TrigGraphCheck kBlankCheck = {"IDC_GIVEGRAPH", "Provide a blank graph", &Fields::m_bBlankGraph};
// The property boxes under the graph row, in the order they are shown.
constexpr std::array<TrigGraphCheck, 7> kFindChecks = {{
    {"IDC_FINDAMPLITUDE", "State the amplitude", &Fields::m_bFindAmplitude},
    {"IDC_FINDPERIOD", "State the period", &Fields::m_bFindPeriod},
    {"phaseShift", "State the phase shift", &Fields::m_bFindPhaseShift},
    {"vertShift", "State the vertical shift", &Fields::m_bFindVerticalShift},
    {"describeTransformations", "Describe the transformations required to obtain the graph",
     &Fields::m_bDescribeTransformations},
    {"minMax", "State the min and max", &Fields::m_bFindMinMax},
    {"verticalAsymptotes", "Locate two vertical asymptotes", &Fields::m_bFindAsymptotes},
}};

struct TrigGraphRadio
{
    const char* name;
    const char* text;
};
// The position of a button is the saved value: 0 is degrees and 1 is radians. Swapping the entries
// would reverse the meaning of existing records.
constexpr std::array<TrigGraphRadio, 2> kUnitRadios = {{{"IDC_DEGREES", "Degrees"}, {"IDC_RADIANS", "Radians"}}};
constexpr std::array<TrigGraphRadio, 2> kDomainRadios = {{{"positiveDomain", "Mostly positive"},
                                                      {"balancedDomain", "Balanced"}}};

struct TrigGraphGroup
{
    const char* name;
    const char* title;
};
// buildOvForm refers to these by index, 0 to 5, while retranslateUi finds the boxes by name. A new
// order needs new indexes there, and a new name has to be changed in setupUi too.
const std::array<TrigGraphGroup, 6> kGroups = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Functions", "Functions"},
    {"groupBox_Include", "Include"},
    {"groupBox_Units", "Units"},
    {"groupBox", "Domain"},
    {"groupBox_Complexity", "Complexity"},
}};

} // namespace trigGraphPanel

// --- The option record ---------------------------------------------------------------------

namespace tgp = trigGraphPanel;
using optionfields::Shown;

namespace {

// Each check box is saved as an int from 0 to 1. Being constexpr, the function lets the whole
// table be built, and checked, at compile time.
constexpr optionfields::Field<MGraphTrigOptionFields> checkRow(const tgp::TrigGraphCheck& box)
{
    return {box.member, 0, 1, box.name, Shown::CheckInt};
}

} // namespace

// The row order is the order of the saved ints and differs from the order on the panel: the blank
// graph box has position 16, between the period and phase shift properties, and the domain comes
// last at 22. Moving a row would make saved records load into the wrong options. Radio rows name
// just the first button of their group, and the value is the index of the checked one.
constexpr optionfields::Table<MGraphTrigOptionFields, MGraphTrigOptionFields::kOptionCount>
    MGraphTrigOptionFields::kFields = {{
        {&MGraphTrigOptionFields::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&MGraphTrigOptionFields::m_nUnits, 0, 1, tgp::kUnitRadios[0].name, Shown::RadioIndex},
        checkRow(tgp::kIncludeChecks[0]),
        checkRow(tgp::kIncludeChecks[1]),
        checkRow(tgp::kIncludeChecks[2]),
        checkRow(tgp::kIncludeChecks[3]),
        checkRow(tgp::kNegativeCheck),
        checkRow(tgp::kFunctionChecks[0]),
        checkRow(tgp::kFunctionChecks[1]),
        checkRow(tgp::kFunctionChecks[2]),
        checkRow(tgp::kFunctionChecks[3]),
        checkRow(tgp::kFunctionChecks[4]),
        checkRow(tgp::kFunctionChecks[5]),
        checkRow(tgp::kGraphCheck),
        checkRow(tgp::kFindChecks[0]),
        checkRow(tgp::kFindChecks[1]),
        checkRow(tgp::kBlankCheck),
        checkRow(tgp::kFindChecks[2]),
        checkRow(tgp::kFindChecks[3]),
        checkRow(tgp::kFindChecks[4]),
        checkRow(tgp::kFindChecks[5]),
        checkRow(tgp::kFindChecks[6]),
        {&MGraphTrigOptionFields::m_nDomain, 0, 1, tgp::kDomainRadios[0].name, Shown::RadioIndex},
    }};
// Stops the build when the table breaks the rules of wellFormed, before any record can be read
// through it.
static_assert(optionfields::wellFormed(MGraphTrigOptionFields::kFields));

// The order agrees with the generator's Function numbers, so an index here is also a function
// number: entry 3 is Cosecant in both.
const std::array<MGraphTrigOptionFields::Member, 6>& MGraphTrigOptionFields::functionMembers()
{
    using F = MGraphTrigOptionFields;
    static const std::array<Member, 6> order = {&F::m_bSine,     &F::m_bCosine, &F::m_bTangent,
                                                &F::m_bCosecant, &F::m_bSecant, &F::m_bCotangent};
    return order;
}

// The four options that change the curve. The negative coefficient is left out, as it only
// modifies the period change and is no transformation by itself.
const std::array<MGraphTrigOptionFields::Member, 4>& MGraphTrigOptionFields::transformationMembers()
{
    using F = MGraphTrigOptionFields;
    static const std::array<Member, 4> order = {&F::m_bAmplitudeChange, &F::m_bPeriodChange, &F::m_bPhaseShift,
                                                &F::m_bVerticalShift};
    return order;
}

// Follows the order in which propertyText writes its lines, with the transformations last; on the
// panel their box comes before min and max.
const std::array<MGraphTrigOptionFields::Member, MGraphTrigOptionFields::kFindCount>&
MGraphTrigOptionFields::findMembers()
{
    using F = MGraphTrigOptionFields;
    static const std::array<Member, kFindCount> order = {
        &F::m_bFindAmplitude,     &F::m_bFindPeriod, &F::m_bFindPhaseShift,  &F::m_bFindVerticalShift,
        &F::m_bFindMinMax,        &F::m_bFindAsymptotes, &F::m_bDescribeTransformations};
    return order;
}

// All or nothing: one value out of range leaves the record as it was. Valid values can still form
// a record that applyRules would change, for instance one with no function, so this does not
// replace that call.
bool MGraphTrigOptionFields::setValues(const std::array<int, kOptionCount>& values)
{
    if (!valuesAreValid(values))
        return false;
    optionfields::assign(*this, kFields, values);
    return true;
}

// Counts lines, not ticked boxes: min and max share one box but take two lines. Amplitude with min
// and max gives 2 + 1 = 3. The asymptotes and the transformations count as one each, however many
// rows they fill.
int MGraphTrigOptionFields::findLineCount() const
{
    int lines = 0;
    for (Member member : findMembers())
        lines += this->*member ? 1 : 0;
    return lines + (m_bFindMinMax ? 1 : 0);
}

bool MGraphTrigOptionFields::anyFunction() const
{
    const auto& all = functionMembers();
    return std::any_of(all.begin(), all.end(), [this](Member m) { return this->*m != 0; });
}

bool MGraphTrigOptionFields::anyTransformation() const
{
    const auto& all = transformationMembers();
    return std::any_of(all.begin(), all.end(), [this](Member m) { return this->*m != 0; });
}

// Returns whether anything changed; a second call in a row returns false, since no rule undoes
// another. The order matters, as each rule relies on the repairs made before it.
bool MGraphTrigOptionFields::applyRules()
{
    const std::array<int, kOptionCount> before = values();
    if (!anyFunction())
        m_bSine = 1;
    // Has to come before the test for an empty question. With no transformation, no graph and only
    // the description asked, clearing it here leaves nothing to ask, and the next rule then turns
    // the graph on.
    if (!anyTransformation())
        m_bDescribeTransformations = 0;
    if (!m_bGraph && findLineCount() == 0)
        m_bGraph = 1;
    // Tested last, so a blank graph survives when the rule above has just switched the graph on.
    if (!m_bGraph)
        m_bBlankGraph = 0;
    return values() != before;
}

// --- The panel -------------------------------------------------------------------------------

MGraphTrigOptionsZPC::MGraphTrigOptionsZPC(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MGraphTrigOptionsZPC::~MGraphTrigOptionsZPC() = default;

// Three sets of options of rising difficulty: sine alone in degrees with no property asked, then
// three functions in radians with five properties, then the reciprocal functions with negative
// coefficients and asymptotes. Multiple choice is not named, so it keeps the record's default.
// Designated initializers must follow the declaration order of the fields. Each set already
// satisfies applyRules, and a changed one should too.
const std::array<MGraphTrigOptionFields, 3> MGraphTrigOptionsZPC::kPresets = {{
    {.m_nUnits = 0, .m_bAmplitudeChange = 1, .m_bPeriodChange = 0, .m_bPhaseShift = 1, .m_bVerticalShift = 1,
     .m_bNegativeCoefficient = 0, .m_bSine = 1, .m_bCosine = 0, .m_bTangent = 0, .m_bCosecant = 0,
     .m_bSecant = 0, .m_bCotangent = 0, .m_bGraph = 1, .m_bFindAmplitude = 0, .m_bFindPeriod = 0,
     .m_bBlankGraph = 1, .m_bFindPhaseShift = 0, .m_bFindVerticalShift = 0, .m_bDescribeTransformations = 0,
     .m_bFindMinMax = 0, .m_bFindAsymptotes = 0, .m_nDomain = 0},
    {.m_nUnits = 1, .m_bAmplitudeChange = 1, .m_bPeriodChange = 1, .m_bPhaseShift = 1, .m_bVerticalShift = 1,
     .m_bNegativeCoefficient = 0, .m_bSine = 1, .m_bCosine = 1, .m_bTangent = 1, .m_bCosecant = 0,
     .m_bSecant = 0, .m_bCotangent = 0, .m_bGraph = 1, .m_bFindAmplitude = 1, .m_bFindPeriod = 1,
     .m_bBlankGraph = 1, .m_bFindPhaseShift = 1, .m_bFindVerticalShift = 1, .m_bDescribeTransformations = 1,
     .m_bFindMinMax = 0, .m_bFindAsymptotes = 0, .m_nDomain = 1},
    {.m_nUnits = 1, .m_bAmplitudeChange = 1, .m_bPeriodChange = 1, .m_bPhaseShift = 1, .m_bVerticalShift = 1,
     .m_bNegativeCoefficient = 1, .m_bSine = 0, .m_bCosine = 0, .m_bTangent = 0, .m_bCosecant = 1,
     .m_bSecant = 1, .m_bCotangent = 1, .m_bGraph = 1, .m_bFindAmplitude = 1, .m_bFindPeriod = 1,
     .m_bBlankGraph = 1, .m_bFindPhaseShift = 1, .m_bFindVerticalShift = 1, .m_bDescribeTransformations = 1,
     .m_bFindMinMax = 0, .m_bFindAsymptotes = 1, .m_nDomain = 1},
}};

// Describes the panel as a tree of OvWidgets without creating Qt widgets. setupUi builds the same
// structure in Qt, so a control added or renamed in one has to be changed in the other as well.
void MGraphTrigOptionsZPC::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    namespace p = trigGraphPanel;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, p::kContext, p::kTitle);
    const auto check = [](OvWidget* parent, const p::TrigGraphCheck& box) {
        addOvChild(parent, new OvCheckBox(QLatin1String(box.name)), p::trigGraphTr(box.text));
    };
    const auto group = [](OvWidget* parent, size_t i) {
        return addOvChild(parent, new OvGroupBox(QLatin1String(p::kGroups[i].name)),
                          p::trigGraphTr(p::kGroups[i].title));
    };
    // The shared group name ties the two buttons together, and the first starts checked, which
    // corresponds to the saved value 0.
    const auto radios = [&form](OvWidget* box, const std::array<p::TrigGraphRadio, 2>& buttons, const char* name) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            OvWidget* button = addOvRadio(form, box, buttons[i].name, name, p::trigGraphTr(buttons[i].text));
            button->m_checked = i == 0;
        }
    };

    OvWidget* options = group(frame.left, 0);
    OvWidget* columns = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    OvWidget* functions = group(columns, 1);
    for (const p::TrigGraphCheck& box : p::kFunctionChecks)
        check(functions, box);
    OvWidget* include = group(columns, 2);
    for (const p::TrigGraphCheck& box : p::kIncludeChecks)
        check(include, box);
    OvWidget* third = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_3")));
    radios(group(third, 3), p::kUnitRadios, p::kUnitsGroup);
    radios(group(third, 4), p::kDomainRadios, p::kDomainGroup);
    check(options, p::kNegativeCheck);

    OvWidget* complexity = group(frame.left, 5);
    OvWidget* graphRow = complexity->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("graphRow")));
    check(graphRow, p::kGraphCheck);
    OvWidget* gap = graphRow->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    // The same 50 by 20 gap as the spacer item between the two boxes in setupUi.
    gap->m_spacerWidth = 50;
    gap->m_spacerHeight = 20;
    check(graphRow, p::kBlankCheck);
    for (const p::TrigGraphCheck& box : p::kFindChecks)
        check(complexity, box);
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets with object names but without texts; retranslateUi fills those in at the
// end. Widgets are owned by the parent they are given, and layouts made without one get theirs
// when added to another layout.
void MGraphTrigOptionsZPC::setupUi(QWidget* panel)
{
    using panelframe::named;
    namespace p = trigGraphPanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, p::kContext, QSize(897, 642));
    const auto check = [](QWidget* parent, QBoxLayout* layout, const p::TrigGraphCheck& box) {
        layout->addWidget(named(new QCheckBox(parent), box.name));
    };

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    auto* columns = named(new QHBoxLayout, "horizontalLayout");

    auto* functions = named(new QGroupBox(options), "groupBox_Functions");
    auto* functionsLayout = named(new QVBoxLayout(functions), "verticalLayout_Functions");
    for (const p::TrigGraphCheck& box : p::kFunctionChecks)
        check(functions, functionsLayout, box);
    // The expanding spacer takes up the spare height, so the boxes stay together at the top when a
    // neighbouring column is taller.
    functionsLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    columns->addWidget(functions);

    auto* include = named(new QGroupBox(options), "groupBox_Include");
    auto* includeLayout = named(new QVBoxLayout(include), "verticalLayout_Include");
    for (const p::TrigGraphCheck& box : p::kIncludeChecks)
        check(include, includeLayout, box);
    includeLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    columns->addWidget(include);

    auto* third = named(new QVBoxLayout, "verticalLayout_3");
    auto* units = named(new QGroupBox(options), "groupBox_Units");
    auto* unitsLayout = named(new QVBoxLayout(units), "verticalLayout_Units");
    auto* unitButtons = named(new QButtonGroup(panel), p::kUnitsGroup);
    for (const p::TrigGraphRadio& radio : p::kUnitRadios) {
        auto* button = named(new QRadioButton(units), radio.name);
        unitButtons->addButton(button);
        unitsLayout->addWidget(button);
    }
    // Buttons come back in the order they were added, so the first is Degrees, matching the
    // default in buildOvForm.
    unitButtons->buttons().first()->setChecked(true);
    third->addWidget(units);
    auto* domain = named(new QGroupBox(options), "groupBox");
    auto* domainLayout = named(new QVBoxLayout(domain), "verticalLayout_Domain");
    for (const p::TrigGraphRadio& radio : p::kDomainRadios)
        domainLayout->addWidget(named(new QRadioButton(domain), radio.name));
    // These buttons were not kept in variables, so the first is looked up by name. It already
    // exists as a child of the box, which makes the lookup succeed.
    domain->findChild<QRadioButton*>(QLatin1String(p::kDomainRadios[0].name))->setChecked(true);
    third->addWidget(domain);
    columns->addLayout(third);
    optionsLayout->addLayout(columns);
    check(options, optionsLayout, p::kNegativeCheck);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* graphRow = named(new QHBoxLayout, "graphRow");
    graphRow->addWidget(named(new QCheckBox(complexity), p::kGraphCheck.name));
    graphRow->addItem(new QSpacerItem(50, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    graphRow->addWidget(named(new QCheckBox(complexity), p::kBlankCheck.name));
    // The stretch pushes both boxes to the left, so the gap between them stays at its fixed width.
    graphRow->addStretch();
    complexityLayout->addLayout(graphRow);
    for (const p::TrigGraphCheck& box : p::kFindChecks)
        check(complexity, complexityLayout, box);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 575));

    // Must follow the creation of all widgets, since the texts are assigned by object name.
    // connectSlotsByName relies on the names in the same way and would miss a widget added after
    // it.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Sets every text again from the tables without touching the state of a control, so it can be
// repeated after a change of language.
void MGraphTrigOptionsZPC::retranslateUi(QWidget* panel)
{
    namespace p = trigGraphPanel;
    panelframe::retranslateFrame(panel, p::kContext, p::kTitle);
    for (const p::TrigGraphGroup& group : p::kGroups)
        panelframe::setText(panel, group.name, p::trigGraphTr(group.title));
    // A generic lambda, because check boxes and radio buttons have different struct types that
    // share only the members name and text.
    const auto texts = [panel](const auto& boxes) {
        for (const auto& box : boxes)
            panelframe::setText(panel, box.name, p::trigGraphTr(box.text));
    };
    texts(p::kFunctionChecks);
    texts(p::kIncludeChecks);
    texts(p::kFindChecks);
    texts(p::kUnitRadios);
    texts(p::kDomainRadios);
    texts(std::array<p::TrigGraphCheck, 3>{p::kNegativeCheck, p::kGraphCheck, p::kBlankCheck});
}

// Applies the rules of applyRules to the live panel and also enables or disables the boxes that
// depend on others. Each repair sets both the field and its control; if the control were left as
// it was, the last updateData would read the old state back over the field.
void MGraphTrigOptionsZPC::updateControls()
{
    // Brings the fields up to date with the controls first, as the tests below look at the fields.
    updateData(true);
    if (!anyFunction()) {
        m_bSine = 1;
        record("IDC_SINE2")->setChecked(true);
    }
    OvWidget* describe = record("describeTransformations");
    // With nothing transformed there is nothing to describe, so the box is cleared and greyed out.
    // Ticking an Include box enables it again but does not restore the tick.
    if (!anyTransformation()) {
        m_bDescribeTransformations = 0;
        describe->setChecked(false);
        describe->setEnabled(false);
    } else {
        describe->setEnabled(true);
    }
    // Comes after the description may have been cleared. Unticking the last property while the
    // graph is off therefore ticks the graph box again.
    if (!m_bGraph && findLineCount() == 0) {
        m_bGraph = 1;
        record("IDC_GRAPH")->setChecked(true);
    }
    // Only enabled or disabled: its tick is kept, so it returns unchanged when Period change is
    // ticked again.
    record("IDC_NEG")->setEnabled(m_bPeriodChange != 0);
    OvWidget* blank = record("IDC_GIVEGRAPH");
    // Reads the graph field after the repair above, so a graph that was just forced on leaves the
    // blank graph box available.
    if (m_bGraph) {
        blank->setEnabled(true);
    } else {
        m_bBlankGraph = 0;
        blank->setChecked(false);
        blank->setEnabled(false);
    }
    updateData(true);
}

// The order matters: the examples are built from the live options, so these have to be repaired
// first, or an example could be asked for with no function or nothing to find.
void MGraphTrigOptionsZPC::optionsChanged()
{
    updateControls();
    updateExamples();
}
