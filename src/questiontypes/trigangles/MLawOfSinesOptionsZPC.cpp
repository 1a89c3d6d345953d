/*
 * Two builders describe the same options form, one as an OvForm tree and one from Qt widgets, and
 * both take their names and texts from the shared tables below. Object names tie the parts
 * together: kFields binds each option to a control by name, retranslateUi sets texts by name, and
 * updateControls looks controls up by name. When an option changes, the controls are read into the
 * fields, keepConsistent forces dependent options, and the result goes back to the controls before
 * the examples are refreshed. A renamed control therefore has to change in the tables, in kFields
 * and in every lookup.
 */
#include "questiontypes/trigangles/MLawOfSinesOptionsZPC.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/trigangles/TriangleSideLengths.h"
#include "questiontypes/trigangles/TriangleSizeRow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using LawOfSinesPanel = MLawOfSinesOptionsZPC;
using LawOfSinesValues = MLawOfSinesOptionValues;

// Largest value of each option, in saved order; all start at 0.

const char* const kLawOfSinesContext = "MLawOfSinesOptionsZPC";
const char* const kLawOfSinesTitle = "The Law of Sines";

// Every text of this form goes through the one context, so both builders and retranslateUi find
// the same translations.
QString lawOfSinesTr(const char* text)
{
    return QCoreApplication::translate(kLawOfSinesContext, text);
}

// The constructor of this namespace-scope object does the registering, under the same string that
// serves as translation context.
const MFormHooksSetter kLawOfSinesHooksSetter(kLawOfSinesContext, panelframe::formHooks<LawOfSinesPanel>(),
                                              &panelframe::createQtForm<LawOfSinesPanel>, &freeQtFormObject);

constexpr trianglesizerow::SizeRow kLawOfSinesSizeRow{"label_8", "horizontalLayout_Size", 0,
                                                      trianglesizerow::kDescribedSliderMaximum};
constexpr int kLawOfSinesOptionsSpacing = 12;

struct LawOfSinesControl
{
    const char* name;
    const char* text;
};

// The order carries meaning: the format is stored as a radio index counted from IDC_DIAGRAM, so
// position 0 is Diagram and 1 is Text. Swapping the rows would change what saved values mean.
constexpr std::array<LawOfSinesControl, 2> kLawOfSinesFormatButtons = {{
    {"IDC_DIAGRAM", "Diagram"},
    {"IDC_TEXT", "Text"},
}};
// The column of check boxes beside the format group.
constexpr std::array<LawOfSinesControl, 4> kLawOfSinesCheckBoxes = {{
    {"IDC_UNITS", "Include units of measurement"},
    {"IDC_SIMPLENAME", "Always name the triangle ABC"},
    {"IDC_EXTRA", "Include extra information"},
    {"IDC_INTEGERS", "Use mostly integers"},
}};
// The problem types in the order of their values; a line follows the first.
constexpr std::array<LawOfSinesControl, LawOfSinesValues::kProblemTypeCount> kLawOfSinesProblemButtons = {{
    {"IDC_NUMTRIANGLES", "State the number of possible triangles"},
    {"IDC_SIDE", "Find a missing side"},
    {"IDC_ANGLE", "Find a missing angle"},
    {"IDC_ALL", "Find all missing measurements"},
}};

// Both builders use these group names, which keep the format buttons and the problem buttons apart
// as two separate choices.
const char* const kLawOfSinesFormatGroupName = "buttonGroup30";
const char* const kLawOfSinesProblemGroupName = "buttonGroup31";

// Fixed texts of the form: object name and text.
constexpr std::array<LawOfSinesControl, 5> kLawOfSinesPanelTexts = {{
    {"groupBox_Options", "Options"},
    {"label_8", "Size of numbers:"},
    {"groupBox_Format", "Format"},
    {"IDC_SPECIAL", "Include special cases"},
    {"groupBox_Complexity", "Complexity"},
}};

// Linear search by object name, used by buildOvForm. The names it passes all stand in the table; a
// name that does not reaches the fallback return, so the caller gets a valid pointer and not null.
const char* lawOfSinesTextOf(const char* name)
{
    for (const LawOfSinesControl& control : kLawOfSinesPanelTexts) {
        if (qstrcmp(control.name, name) == 0)
            return control.text;
    }
    return "";
}

// The line is a child of owner, which deletes it.
QFrame* lawOfSinesLine(QWidget* owner, const char* name)
{
    auto* line = panelframe::named(new QFrame(owner), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// Every value inside its range: the size indexes the table of longest
// sides and the problem type selects the builders, so a record out of range
// is refused whole.
constexpr optionfields::Table<MLawOfSinesOptionValues, LawOfSinesValues::kOptionCount>
    MLawOfSinesOptionValues::kFields = {{
    {&LawOfSinesValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&LawOfSinesValues::m_nSizeOfNumbers, 0, trianglesides::kSizeCount - 1, "numRange", optionfields::Shown::Slider},
    {&LawOfSinesValues::m_nFormat, 0, 1, "IDC_DIAGRAM", optionfields::Shown::RadioIndex},
    {&LawOfSinesValues::m_nProblemType, 0, LawOfSinesValues::kProblemTypeCount - 1, "IDC_NUMTRIANGLES",
     optionfields::Shown::RadioIndex},
    {&LawOfSinesValues::m_bIncludeUnits, 0, 1, "IDC_UNITS", optionfields::Shown::CheckInt},
    {&LawOfSinesValues::m_bExtraInfo, 0, 1, "IDC_EXTRA", optionfields::Shown::CheckInt},
    {&LawOfSinesValues::m_bSimpleName, 0, 1, "IDC_SIMPLENAME", optionfields::Shown::CheckInt},
    {&LawOfSinesValues::m_bSpecialCases, 0, 1, "IDC_SPECIAL", optionfields::Shown::CheckInt},
    {&LawOfSinesValues::m_bMostlyIntegers, 0, 1, "IDC_INTEGERS", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MLawOfSinesOptionValues::kFields));

// Each row leaves out m_bMultipleChoice, which then takes its member default of 0. The rows
// already satisfy keepConsistent: the two with special cases use Text and no extra information.
// Designated initializers must follow the declaration order of the members.
const std::array<MLawOfSinesOptionValues, 3> MLawOfSinesOptionsZPC::kPresets = {{
    {.m_nSizeOfNumbers = 3, .m_nFormat = Diagram, .m_nProblemType = MissingSide, .m_bIncludeUnits = 0,
     .m_bExtraInfo = 0, .m_bSimpleName = 1, .m_bSpecialCases = 0, .m_bMostlyIntegers = 1},
    {.m_nSizeOfNumbers = 3, .m_nFormat = Text, .m_nProblemType = AllMissing, .m_bIncludeUnits = 0,
     .m_bExtraInfo = 0, .m_bSimpleName = 1, .m_bSpecialCases = 1, .m_bMostlyIntegers = 1},
    {.m_nSizeOfNumbers = 5, .m_nFormat = Text, .m_nProblemType = AllMissing, .m_bIncludeUnits = 1,
     .m_bExtraInfo = 0, .m_bSimpleName = 0, .m_bSpecialCases = 1, .m_bMostlyIntegers = 0},
}};

// Options are only forced in one direction: special cases are switched on for counting but not
// switched off again when another problem type is chosen. Example: NumberOfTriangles with Diagram,
// extra information 1 and special cases 0 becomes Text, 0 and 1, and the call returns true; a
// second call changes nothing and returns false.
bool MLawOfSinesOptionValues::keepConsistent()
{
    const std::array<int, kOptionCount> before = optionArray();
    if (m_nProblemType == NumberOfTriangles) {
        m_bSpecialCases = 1;
        m_bExtraInfo = 0;
    }
    // This test has to come after the counting rule, because it must see the 1 set there. In the
    // other order, counting triangles could keep the Diagram format for one call.
    if (m_bSpecialCases) {
        m_nFormat = Text;
        m_bExtraInfo = 0;
    }
    return optionArray() != before;
}

MLawOfSinesOptionsZPC::MLawOfSinesOptionsZPC(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The panel's own starting values; the set pushes its options in before
    // the panel is ever shown.
    m_nSizeOfNumbers = 3;
    m_bSpecialCases = 1;
    // The form has to exist before record can find the slider by name on the next line.
    makeForm(this, &buildOvForm);
    // The upper end is the same constant that bounds m_nSizeOfNumbers in kFields, so each slider
    // position is a valid size index.
    record("numRange")->setRange(0, trianglesides::kSizeCount - 1);
    setupStandardWidgets();
}

// Texts are translated while the tree is built, unlike in setupUi, which creates its widgets first
// and leaves the texts to retranslateUi. A control added here needs its counterpart there under
// the same name.
void MLawOfSinesOptionsZPC::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kLawOfSinesContext, kLawOfSinesTitle);
    OvWidget* left = frame.left;
    OvWidget* options = trianglesizerow::addOvOptions(
        left, kLawOfSinesSizeRow, lawOfSinesTr(lawOfSinesTextOf("groupBox_Options")),
        lawOfSinesTr(lawOfSinesTextOf("label_8")), lawOfSinesTr(trianglesizerow::kRangePlaceholder));

    OvWidget* secondRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* format = addOvChild(secondRow, new OvGroupBox(QStringLiteral("groupBox_Format")),
                                  lawOfSinesTr(lawOfSinesTextOf("groupBox_Format")));
    for (std::size_t i = 0; i < kLawOfSinesFormatButtons.size(); ++i) {
        OvWidget* button = addOvRadio(form, format, kLawOfSinesFormatButtons[i].name, kLawOfSinesFormatGroupName,
                                      lawOfSinesTr(kLawOfSinesFormatButtons[i].text));
        // Just the first button starts checked, matching format value 0.
        button->m_checked = i == 0;
    }
    format->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line_2")));
    // The special cases box sits inside the format group, which matters to the locking in
    // updateControls.
    addOvChild(format, new OvCheckBox(QStringLiteral("IDC_SPECIAL")), lawOfSinesTr(lawOfSinesTextOf("IDC_SPECIAL")));
    OvWidget* column = secondRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const LawOfSinesControl& box : kLawOfSinesCheckBoxes)
        addOvChild(column, new OvCheckBox(QLatin1String(box.name)), lawOfSinesTr(box.text));

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      lawOfSinesTr(lawOfSinesTextOf("groupBox_Complexity")));
    for (std::size_t i = 0; i < kLawOfSinesProblemButtons.size(); ++i) {
        OvWidget* button = addOvRadio(form, complexity, kLawOfSinesProblemButtons[i].name,
                                      kLawOfSinesProblemGroupName, lawOfSinesTr(kLawOfSinesProblemButtons[i].text));
        button->m_checked = i == 0;
        if (i == 0)
            complexity->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line")));
    }
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

void MLawOfSinesOptionsZPC::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kLawOfSinesContext, QSize(897, 517));
    QVBoxLayout* left = frame.left;

    const trianglesizerow::QtOptions optionsBox =
        trianglesizerow::addOptions(panel, kLawOfSinesSizeRow, kLawOfSinesOptionsSpacing);
    QGroupBox* options = optionsBox.box;
    QVBoxLayout* optionsLayout = optionsBox.column;

    // Created without a parent; the addLayout call further down hands it to the options column,
    // which then owns it.
    auto* secondRow = named(new QHBoxLayout, "horizontalLayout_FormatAndChecks");
    auto* format = named(new QGroupBox(options), "groupBox_Format");
    auto* formatLayout = named(new QVBoxLayout(format), "verticalLayout_Format");
    // A button group is no widget and takes no place in a layout. As a child of the panel it is
    // deleted along with it.
    auto* formatGroup = named(new QButtonGroup(panel), kLawOfSinesFormatGroupName);
    for (const LawOfSinesControl& b : kLawOfSinesFormatButtons) {
        auto* button = named(new QRadioButton(format), b.name);
        formatGroup->addButton(button);
        formatLayout->addWidget(button);
    }
    // The group lists its buttons in the order they were added, so this is IDC_DIAGRAM.
    formatGroup->buttons().first()->setChecked(true);
    formatLayout->addWidget(lawOfSinesLine(format, "line_2"));
    formatLayout->addWidget(named(new QCheckBox(format), "IDC_SPECIAL"));
    secondRow->addWidget(format);
    auto* column = named(new QVBoxLayout, "verticalLayout_Checks");
    column->setSpacing(0);
    for (const LawOfSinesControl& box : kLawOfSinesCheckBoxes)
        column->addWidget(named(new QCheckBox(options), box.name));
    // The stretch takes up the spare height, keeping the check boxes together at the top.
    column->addStretch(1);
    secondRow->addLayout(column);
    optionsLayout->addLayout(secondRow);
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* problemGroup = named(new QButtonGroup(panel), kLawOfSinesProblemGroupName);
    for (const LawOfSinesControl& b : kLawOfSinesProblemButtons) {
        auto* button = named(new QRadioButton(complexity), b.name);
        problemGroup->addButton(button);
        complexityLayout->addWidget(button);
        // The size is 1 only right after the first button was added, so the line lands between the
        // counting type and the three that ask for measures.
        if (problemGroup->buttons().size() == 1)
            complexityLayout->addWidget(lawOfSinesLine(complexity, "line"));
    }
    problemGroup->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 450));

    // Both calls find widgets by object name, so they come last, when the whole tree is built and
    // named.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MLawOfSinesOptionsZPC::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kLawOfSinesContext, kLawOfSinesTitle);
    for (const LawOfSinesControl& control : kLawOfSinesPanelTexts)
        panelframe::setText(panel, control.name, lawOfSinesTr(control.text));
    // This puts the placeholder back in the label; the longest side shows again once
    // updateControls runs.
    panelframe::setText(panel, "rangeLabel", lawOfSinesTr(trianglesizerow::kRangePlaceholder));
    for (const LawOfSinesControl& b : kLawOfSinesFormatButtons)
        panelframe::setText(panel, b.name, lawOfSinesTr(b.text));
    for (const LawOfSinesControl& box : kLawOfSinesCheckBoxes)
        panelframe::setText(panel, box.name, lawOfSinesTr(box.text));
    for (const LawOfSinesControl& b : kLawOfSinesProblemButtons)
        panelframe::setText(panel, b.name, lawOfSinesTr(b.text));
}

// The order matters: read the controls, force the dependent options, lock the controls by the
// forced values, then write the fields back. Example: ticking special cases while Diagram is
// selected moves the format to Text, disables both format buttons and the extra information box,
// and leaves the special cases box enabled so that it can be unticked.
void MLawOfSinesOptionsZPC::updateControls()
{
    updateData(true);
    record("rangeLabel")->setText(QString::asprintf("%i", trianglesides::maxSideLength(m_nSizeOfNumbers)));
    const bool counting = m_nProblemType == NumberOfTriangles;
    keepConsistent();
    record("IDC_SPECIAL")->setEnabled(!counting);
    // Read after keepConsistent, since counting triangles may just have switched it on.
    const bool special = m_bSpecialCases != 0;
    record("IDC_EXTRA")->setEnabled(!special);
    // The two buttons are disabled one by one and not through their group box, because a disabled
    // group box would also disable the special cases box inside it, leaving no way to untick it.
    record("IDC_DIAGRAM")->setEnabled(!special);
    record("IDC_TEXT")->setEnabled(!special);
    if (!special)
        record("groupBox_Format")->setEnabled(true);
    // The forced values into their controls.
    updateData(false);
}

void MLawOfSinesOptionsZPC::optionsChanged()
{
    updateControls();
    // Reads the controls once more after the forced values were written to them, so the examples
    // are made from fields that agree with what the panel shows.
    updateData(true);
    updateExamples();
}
