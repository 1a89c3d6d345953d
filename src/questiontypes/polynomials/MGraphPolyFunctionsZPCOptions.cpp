/*
 * Keeps the rules on the twelve yes/no options and builds the panel that shows them, once as a
 * tree of OvWidget records and once as Qt widgets. Both builders take the box names from kBoxes,
 * and the same names appear in kFields beside the members they stand for, so a renamed box must be
 * renamed in both tables. A change on the panel passes through optionsChanged, which repairs and
 * couples the options before it renews the examples. keepWorkable also serves the generator, which
 * calls it on loaded records.
 */
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCGenerator.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/polynomials/PolynomialPanelRules.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

// --- The rules on the plain fields ------------------------------------------------------------

const std::array<MGraphPolyFunctionsZPCOptionFields::Flag, 12>& MGraphPolyFunctionsZPCOptionFields::flags()
{
    // Taken from kFields on the first call and kept, so the list follows that table's order.
    static const std::array<Flag, 12> list = optionfields::flagMembers(kFields);
    return list;
}

const std::array<MGraphPolyFunctionsZPCOptionFields::Flag, 4>& MGraphPolyFunctionsZPCOptionFields::degreeFlags()
{
    using F = MGraphPolyFunctionsZPCOptionFields;
    // The order must rise by degree, because degreeAllowed uses degree - kMinDegree as the index:
    // degree 4 gives index 2, which is m_bDegree4.
    static const std::array<Flag, 4> list = {&F::m_bDegree2, &F::m_bDegree3, &F::m_bDegree4, &F::m_bDegree5};
    return list;
}

bool MGraphPolyFunctionsZPCOptionFields::degreeAllowed(int degree) const
{
    // The range test must come first: a degree below the minimum would turn into a huge index once
    // cast to size_t.
    if (degree < kMinDegree || degree > kMaxDegree)
        return false;
    return this->*degreeFlags()[size_t(degree - kMinDegree)];
}

// Counts only what is answered in writing. The graph is left out and added by the generator where
// needed, and the two intercept parts count separately.
int MGraphPolyFunctionsZPCOptionFields::textPartCount() const
{
    return int(m_bStateTurns) + int(m_bFindZeros) + int(m_bStateCrosses) + int(m_bStateBounces)
         + int(m_bDescribeEndBehavior);
}

// Each part has its own bit, so two different sets of parts never give the same number. Graph,
// zeros and end behavior give 1 + 4 + 32 = 37. The generator keeps this number among the
// question's parameters, so a bit should not change its meaning.
int MGraphPolyFunctionsZPCOptionFields::partBits() const
{
    return (m_bSketchGraph ? 1 : 0) | (m_bStateTurns ? 2 : 0) | (m_bFindZeros ? 4 : 0) | (m_bStateCrosses ? 8 : 0)
         | (m_bStateBounces ? 16 : 0) | (m_bDescribeEndBehavior ? 32 : 0);
}

// Turns on the least that makes a question possible and returns the flags it had to set, so that
// the panel can update just those boxes. Options that already work are left alone and give an
// empty list.
std::vector<MGraphPolyFunctionsZPCOptionFields::Flag> MGraphPolyFunctionsZPCOptionFields::keepWorkable()
{
    std::vector<Flag> set;
    const std::array<Flag, 4>& degrees = degreeFlags();
    if (std::none_of(degrees.begin(), degrees.end(), [this](Flag f) { return this->*f; })) {
        m_bDegree2 = true;
        set.push_back(&MGraphPolyFunctionsZPCOptionFields::m_bDegree2);
    }
    // The graph is the default only when no written part is asked either. After this step the
    // generator has at least one part and one degree to work with.
    if (!m_bSketchGraph && textPartCount() == 0) {
        m_bSketchGraph = true;
        set.push_back(&MGraphPolyFunctionsZPCOptionFields::m_bSketchGraph);
    }
    return set;
}

// --- The panel --------------------------------------------------------------------------------

namespace polygraphspanel {

using Panel = MGraphPolyFunctionsZPCOptions;
using Fields = MGraphPolyFunctionsZPCOptionFields;
using Flag = Fields::Flag;

// Besides being the translation context, this is the form's object name and the name passed with
// the form hooks.
const char* const kContext = "MGraphPolyFunctionsZPCOptions";
const char* const kTitle = "Graphs of Polynomial Functions";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The check boxes in field order, with their texts.
const std::array<panelframe::Control, 12> kBoxes = {{
    {"IDC_DEGREE2", "2"},
    {"IDC_DEGREE3", "3"},
    {"IDC_DEGREE4", "4"},
    {"IDC_DEGREE5", "5"},
    {"IDC_GIVEGRAPH", "Provide a blank graph"},
    {"IDC_GRAPH", "Graph the function"},
    {"IDC_TURNS", "State the maximum number of turns the graph could have"},
    {"IDC_FINDZEROS", "List the real zeros"},
    {"stateCrosses", "List x-intercepts where graph crosses x-axis"},
    {"stateBounces", "List x-intercepts where graph doesn't cross x-axis"},
    {"describeEndBehavior", "Describe the end behavior using limits"},
    {"givenSketch", "Provide a graph of the function"},
}};
// The degree grid, two columns filled row by row: 2 4 / 3 5.
constexpr std::array<size_t, 4> kDegreeGridOrder = {0, 2, 1, 3};
// The plane column and the parts column, by index into kBoxes.
constexpr std::array<size_t, 2> kPlaneBoxes = {4, 11};
// These are positions in kBoxes, so inserting or moving an entry there shifts what all three index
// lists refer to. Together they name each of the twelve boxes once.
constexpr std::array<size_t, 6> kPartBoxes = {5, 6, 7, 8, 9, 10};

// Group titles for the Qt panel. buildOvForm writes the same titles out itself, so a changed title
// has to be changed in both places.
const std::array<panelframe::Control, 3> kTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Degrees_to_use", "Degrees to use"},
    {"groupBox_Complexity", "Complexity"},
}};

// Constructed during static initialisation; it passes on the functions that create this panel's
// form and the one that frees it.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace polygraphspanel

namespace pgpanel = polygraphspanel;

// Ties each member to the name of its check box and says how it is shown and stored. The presets
// list their values in this same order, so an entry added or moved here affects them, the saved
// fields and the fixed count of twelve in flags().
constexpr optionfields::Table<MGraphPolyFunctionsZPCOptionFields, MGraphPolyFunctionsZPCOptionFields::kFieldCount> MGraphPolyFunctionsZPCOptionFields::kFields = {{
    {&MGraphPolyFunctionsZPCOptionFields::m_bDegree2, "IDC_DEGREE2", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bDegree3, "IDC_DEGREE3", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bDegree4, "IDC_DEGREE4", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bDegree5, "IDC_DEGREE5", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bProvideBlankGraph, "IDC_GIVEGRAPH", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bSketchGraph, "IDC_GRAPH", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bStateTurns, "IDC_TURNS", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bFindZeros, "IDC_FINDZEROS", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bStateCrosses, "stateCrosses", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bStateBounces, "stateBounces", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bDescribeEndBehavior, "describeEndBehavior", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphPolyFunctionsZPCOptionFields::m_bGivenSketch, "givenSketch", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
}};
static_assert(optionfields::wellFormed(MGraphPolyFunctionsZPCOptionFields::kFields));

// The twelve boxes of each preset, in saved order.
const std::array<MGraphPolyFunctionsZPCOptionFields, 3> MGraphPolyFunctionsZPCOptions::kPresets = {{
    // d2     d3     d4     d5     blank  graph  turns  zeros  cross  bounce ends   given
    {false, true, false, false, true, true, false, false, false, false, false, false},
    {false, true, true, false, true, true, false, false, false, false, true, false},
    {false, false, true, true, true, true, false, true, true, true, false, false},
}};

MGraphPolyFunctionsZPCOptions::MGraphPolyFunctionsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Builds the same groups and boxes as setupUi, as records instead of Qt widgets. The two share the
// index lists but not the structure around them, so a new group or column has to be added to both.
void MGraphPolyFunctionsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pgpanel::kContext, pgpanel::kTitle);
    form.m_objectName = QLatin1String(pgpanel::kContext);
    const auto box = [](OvWidget* parent, size_t index, int row, int column) {
        const panelframe::Control& b = pgpanel::kBoxes[index];
        OvWidget* record = addOvChild(parent, new OvCheckBox(QLatin1String(b.name)), pgpanel::tr(b.text));
        // The callers that fill a plain column pass -1 for both, as those boxes have no place in a
        // grid.
        record->m_gridRow = row;
        record->m_gridColumn = column;
        return record;
    };

    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), pgpanel::tr("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* degrees =
        addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_Degrees_to_use")), pgpanel::tr("Degrees to use"));
    OvWidget* grid = degrees->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    // place / 2 is the row and place % 2 the column. Place 1 holds box 2, which is degree 4, and
    // puts it in row 0, column 1.
    for (size_t place = 0; place < pgpanel::kDegreeGridOrder.size(); ++place)
        box(grid, pgpanel::kDegreeGridOrder[place], int(place / 2), int(place % 2));
    OvWidget* gap = row->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    gap->m_spacerWidth = 20;
    gap->m_spacerHeight = 5;
    OvWidget* planes = row->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (size_t index : pgpanel::kPlaneBoxes)
        box(planes, index, -1, -1);

    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), pgpanel::tr("Complexity"));
    for (size_t index : pgpanel::kPartBoxes)
        box(complexity, index, -1, -1);
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets with names but without texts; the call of retranslateUi near the end
// supplies the texts, so it has to come after all boxes and groups exist.
void MGraphPolyFunctionsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pgpanel::kContext, QSize(897, 617));
    QVBoxLayout* left = frame.left;
    const auto checkBox = [](QWidget* parent, size_t index) {
        return named(new QCheckBox(parent), pgpanel::kBoxes[index].name);
    };

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_Options");
    auto* degrees = named(new QGroupBox(options), "groupBox_Degrees_to_use");
    auto* grid = named(new QGridLayout(degrees), "gridLayout_Degrees");
    for (size_t place = 0; place < pgpanel::kDegreeGridOrder.size(); ++place)
        grid->addWidget(checkBox(degrees, pgpanel::kDegreeGridOrder[place]), int(place / 2), int(place % 2));
    row->addWidget(degrees);
    row->addItem(new QSpacerItem(20, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // Created without a parent; it gets its owner when addLayout puts it into the row below.
    auto* planes = named(new QVBoxLayout, "verticalLayout_Planes");
    for (size_t index : pgpanel::kPlaneBoxes)
        planes->addWidget(checkBox(options, index));
    // Takes up the spare height, so the two boxes above it stay at the top of their column.
    planes->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(planes);
    // Takes up the spare width, so the degrees and plane columns stay together at the left.
    row->addItem(new QSpacerItem(20, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* parts = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    for (size_t index : pgpanel::kPartBoxes)
        parts->addWidget(checkBox(complexity, index));
    left->addWidget(complexity);
    left->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    panelframe::setupRightPane(panel, frame, QSize(400, 0));

    retranslateUi(panel);
    // Qt matches slots to child widgets by object name, so the children must be in place and named
    // before this call.
    QMetaObject::connectSlotsByName(panel);
}

// Sets texts only and leaves the checked state alone.
void MGraphPolyFunctionsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pgpanel::kContext, pgpanel::kTitle);
    panelframe::setTexts(panel, pgpanel::kContext, pgpanel::kTexts);
    panelframe::setTexts(panel, pgpanel::kContext, pgpanel::kBoxes);
}

void MGraphPolyFunctionsZPCOptions::updateControlStates()
{
    updateData(true);
    // Must come before the graph flag is tested below, since the repair may turn that flag on. If
    // the last remaining part is unchecked, the graph comes back on and its blank plane stays
    // available.
    polynomialpanelrules::showChangedFlags<MGraphPolyFunctionsZPCOptionFields>(*this, keepWorkable());
    OvWidget* blank = record("IDC_GIVEGRAPH");
    OvWidget* given = record("givenSketch");
    // The two plane options exclude each other: a blank plane makes sense only when the graph is
    // asked, and a given graph only when it is not, as it would show the answer. The one that does
    // not apply is cleared in the field and in its box together, so both agree when updateData
    // runs again.
    if (!m_bSketchGraph) {
        m_bProvideBlankGraph = false;
        blank->setChecked(false);
    } else {
        m_bGivenSketch = false;
        given->setChecked(false);
    }
    // The box that does not apply is also disabled, so it cannot be checked again until the graph
    // option changes.
    blank->setEnabled(m_bSketchGraph);
    given->setEnabled(!m_bSketchGraph);
    updateData(true);
}

// The states come first, so that the examples are made from repaired options; without a degree or
// a part the generator would only ask for a restart.
void MGraphPolyFunctionsZPCOptions::optionsChanged()
{
    updateControlStates();
    updateExamples();
}
