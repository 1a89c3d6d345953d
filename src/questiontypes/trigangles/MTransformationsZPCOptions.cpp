/*
 * Lays out the transformations panel twice, as Qt widgets in setupUi and as an OvWidget tree in
 * buildOvForm, from one set of tables for names and texts. Both trees have to use the same control
 * names, because kFields ties each option to a control by name and updateControls finds the
 * dependants by name too. A change in the panel reaches optionsChanged, which lets updateControls
 * read the controls, repair the record and write it back before the examples are refreshed. The
 * record's own rules, keepConsistent and kindAllowed, need no widgets.
 */
#include "questiontypes/trigangles/MTransformationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using TransformationsPanel = MTransformationsZPCOptions;
using TransformationsValues = MTransformationsZPCOptionValues;
using panelframe::Control;

// Largest value of each option, in saved order; all start at 0.

const char* const kTransformationsContext = "MTransformationsZPCOptions";
const char* const kTransformationsTitle = "Transformations";

// Uses the same context string that retranslateUi hands to panelframe::setTexts, so both ways of
// building the form share one set of translations.
QString transformationsTr(const char* text)
{
    return QCoreApplication::translate(kTransformationsContext, text);
}

// Nothing here refers to this object by name: its constructor runs during static initialisation
// and is handed the form hooks, the creating function and the freeing function under the context
// string.
const MFormHooksSetter kTransformationsHooksSetter(kTransformationsContext,
                                                   panelframe::formHooks<TransformationsPanel>(),
                                                   &panelframe::createQtForm<TransformationsPanel>,
                                                   &freeQtFormObject);

constexpr std::array<Control, 3> kTransformationsLineBoxes = {{
    {"IDC_AXES", "x- and y-axis"},
    {"IDC_YX", "y = x"},
    {"IDC_YNEGX", "y = \xE2\x80\x93 x"},
}};
// The position in the table is the saved value, as the field is shown as a RadioIndex: Clockwise
// stands at index 1 and Direction::Clockwise is 1. Reordering the rows without the enum would give
// saved records another meaning. The complexity and given tables below follow their enums in the
// same way.
constexpr std::array<Control, TransformationsValues::kDirectionCount> kTransformationsDirectionButtons = {{
    {"IDC_COUNTERCLOCKWISE", "Counterclockwise"},
    {"IDC_CLOCKWISE", "Clockwise"},
    {"IDC_EITHER", "Either"},
}};
constexpr std::array<Control, TransformationsValues::kComplexityCount> kTransformationsComplexityButtons = {{
    {"IDC_RULE", "Write a rule given a transformation"},
    {"IDC_DRAWGRAPH", "Graph the image"},
    {"IDC_COORDINATES", "Find the coordinates of the image"},
}};
constexpr std::array<Control, TransformationsValues::kGivenCount> kTransformationsGivenButtons = {{
    {"IDC_GRAPH", "Graph"},
    {"IDC_POINTS", "Set of points"},
    {"IDC_MATRIX", "Matrix of points"},
}};

const char* const kTransformationsDirectionGroup = "buttonGroup11";
const char* const kTransformationsComplexityGroup = "buttonGroup12";
const char* const kTransformationsGivenGroup = "buttonGroup13";

// Fixed texts of the form.
constexpr std::array<Control, 9> kTransformationsTexts = {{
    {"groupBox_Transformations_to_use", "Transformations to use"},
    {"IDC_TRANSLATION", "Translations"},
    {"IDC_DILATION", "Dilations"},
    {"IDC_REFLECTION", "Reflections"},
    {"labelReflectionReference", "Reflect about:"},
    {"IDC_ROTATION", "Rotations"},
    {"labelRotateDirection", "Direction:"},
    {"groupBox_Complexity", "Complexity"},
    {"groupBox_Given", "Given"},
}};

// What each enabling box switches: the box, then its dependants.
struct TransformationsEnabling
{
    int TransformationsValues::*member;
    // All four places have to be filled: a shorter list would leave null pointers at the end, and
    // updateControls hands every entry to record.
    std::array<const char*, 4> dependants;
};
// The captions beside the controls are dependants as well, so that a caption is disabled together
// with the choices it introduces.
constexpr std::array<TransformationsEnabling, 2> kTransformationsEnabling = {{
    {&TransformationsValues::m_bRotations,
     {"IDC_COUNTERCLOCKWISE", "IDC_CLOCKWISE", "IDC_EITHER", "labelRotateDirection"}},
    {&TransformationsValues::m_bReflections, {"IDC_AXES", "IDC_YX", "IDC_YNEGX", "labelReflectionReference"}},
}};

QString transformationsFormText(const char* name)
{
    return transformationsTr(panelframe::textOf(kTransformationsTexts, name));
}

QFrame* transformationsLine(QWidget* owner, const char* name)
{
    auto* line = panelframe::named(new QFrame(owner), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// Every value inside its range: the given form, the sense and the kind
// select builders and texts, so a record out of range is refused whole.
constexpr optionfields::Table<MTransformationsZPCOptionValues, TransformationsValues::kOptionCount>
    MTransformationsZPCOptionValues::kFields = {{
    {&TransformationsValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&TransformationsValues::m_nGiven, 0, TransformationsValues::kGivenCount - 1, "IDC_GRAPH",
     optionfields::Shown::RadioIndex},
    {&TransformationsValues::m_nRotationDirection, 0, TransformationsValues::kDirectionCount - 1,
     "IDC_COUNTERCLOCKWISE", optionfields::Shown::RadioIndex},
    {&TransformationsValues::m_nComplexity, 0, TransformationsValues::kComplexityCount - 1, "IDC_RULE",
     optionfields::Shown::RadioIndex},
    {&TransformationsValues::m_bTranslations, 0, 1, "IDC_TRANSLATION", optionfields::Shown::CheckInt},
    {&TransformationsValues::m_bReflections, 0, 1, "IDC_REFLECTION", optionfields::Shown::CheckInt},
    {&TransformationsValues::m_bRotations, 0, 1, "IDC_ROTATION", optionfields::Shown::CheckInt},
    {&TransformationsValues::m_bDilations, 0, 1, "IDC_DILATION", optionfields::Shown::CheckInt},
    {&TransformationsValues::m_bReflectAxes, 0, 1, "IDC_AXES", optionfields::Shown::CheckInt},
    {&TransformationsValues::m_bReflectYX, 0, 1, "IDC_YX", optionfields::Shown::CheckInt},
    {&TransformationsValues::m_bReflectYNegX, 0, 1, "IDC_YNEGX", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MTransformationsZPCOptionValues::kFields));

// Every preset allows all four transformations, either sense, the axes and
// y = x.
const std::array<MTransformationsZPCOptionValues, 3> MTransformationsZPCOptions::kPresets = {{
    {.m_nGiven = GivenGraph, .m_nRotationDirection = EitherDirection, .m_nComplexity = GraphImage,
     .m_bTranslations = 1, .m_bReflections = 1, .m_bRotations = 1, .m_bDilations = 1, .m_bReflectAxes = 1,
     .m_bReflectYX = 1, .m_bReflectYNegX = 0},
    {.m_nGiven = GivenMatrix, .m_nRotationDirection = EitherDirection, .m_nComplexity = FindCoordinates,
     .m_bTranslations = 1, .m_bReflections = 1, .m_bRotations = 1, .m_bDilations = 1, .m_bReflectAxes = 1,
     .m_bReflectYX = 1, .m_bReflectYNegX = 0},
    {.m_nGiven = GivenMatrix, .m_nRotationDirection = EitherDirection, .m_nComplexity = WriteRule,
     .m_bTranslations = 1, .m_bReflections = 1, .m_bRotations = 1, .m_bDilations = 1, .m_bReflectAxes = 1,
     .m_bReflectYX = 1, .m_bReflectYNegX = 0},
}};

// Repairs the record in place and is idempotent: with all four transformations and all three lines
// at 0, the first call sets m_bTranslations and m_bReflectAxes to 1 and returns true, and a second
// call finds nothing to do and returns false.
bool MTransformationsZPCOptionValues::keepConsistent()
{
    // Comparing whole snapshots gives the return value without a flag in each branch, so a further
    // rule added between the two reads is reported too, provided its option is in kFields.
    const std::array<int, kOptionCount> before = optionArray();
    if (!m_bTranslations && !m_bReflections && !m_bRotations && !m_bDilations)
        m_bTranslations = 1;
    // Whatever Reflections is: a wrong answer of any kind may reflect.
    if (!m_bReflectAxes && !m_bReflectYX && !m_bReflectYNegX)
        m_bReflectAxes = 1;
    return optionArray() != before;
}

// Maps the kind numbers 1 to 4 to their switches in the order of kFields: translations,
// reflections, rotations, dilations. The numbering starts at 1, so 0, like 5, is not a kind and
// gives false.
bool MTransformationsZPCOptionValues::kindAllowed(int kind) const
{
    switch (kind) {
    case 1:
        return m_bTranslations != 0;
    case 2:
        return m_bReflections != 0;
    case 3:
        return m_bRotations != 0;
    case 4:
        return m_bDilations != 0;
    default:
        return false;
    }
}

MTransformationsZPCOptions::MTransformationsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Builds the same nesting with the same control names as setupUi, so a control added to one has to
// be added to the other. Texts are set here as each node is made, while setupUi leaves them to
// retranslateUi.
void MTransformationsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kTransformationsContext, kTransformationsTitle);
    OvWidget* left = frame.left;

    OvWidget* kinds = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Transformations_to_use")),
                                 transformationsFormText("groupBox_Transformations_to_use"));
    OvWidget* column = kinds->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_TRANSLATION")), transformationsFormText("IDC_TRANSLATION"));
    column->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line_2")));
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_DILATION")), transformationsFormText("IDC_DILATION"));
    column->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line")));

    OvWidget* reflectRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(reflectRow, new OvCheckBox(QStringLiteral("IDC_REFLECTION")), transformationsFormText("IDC_REFLECTION"));
    addOvChild(reflectRow, new OvLabel(QStringLiteral("labelReflectionReference")),
               transformationsFormText("labelReflectionReference"));
    OvWidget* lines = reflectRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    lines->m_spacing = 0;
    for (const Control& box : kTransformationsLineBoxes)
        addOvChild(lines, new OvCheckBox(QLatin1String(box.name)), transformationsTr(box.text));
    column->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line_3")));

    OvWidget* rotateRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(rotateRow, new OvCheckBox(QStringLiteral("IDC_ROTATION")), transformationsFormText("IDC_ROTATION"));
    addOvChild(rotateRow, new OvLabel(QStringLiteral("labelRotateDirection")),
               transformationsFormText("labelRotateDirection"));
    OvWidget* senses = rotateRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    senses->m_spacing = 0;
    panelframe::addOvRadios(form, senses, kTransformationsDirectionButtons, kTransformationsDirectionGroup,
                            kTransformationsContext);

    OvWidget* lowerRow = left->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    // The two boxes differ just in title, buttons and group, so one loop builds them. The explicit
    // std::span gives both tuples one type even if the tables come to differ in length, which the
    // braced list needs.
    for (const auto& [boxName, buttons, group] :
         {std::tuple{"groupBox_Complexity", std::span<const Control>(kTransformationsComplexityButtons),
                     kTransformationsComplexityGroup},
          std::tuple{"groupBox_Given", std::span<const Control>(kTransformationsGivenButtons),
                     kTransformationsGivenGroup}}) {
        OvWidget* box = addOvChild(lowerRow, new OvGroupBox(QLatin1String(boxName)), transformationsFormText(boxName));
        OvWidget* buttonColumn = box->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
        buttonColumn->m_spacing = 0;
        panelframe::addOvRadios(form, buttonColumn, buttons, group, kTransformationsContext);
    }
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

// Creates, names and places the widgets without any text. The order matters at the end, where
// retranslateUi and connectSlotsByName both work by object name and so need the finished tree.
void MTransformationsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kTransformationsContext, QSize(897, 560));
    QVBoxLayout* left = frame.left;

    auto* kinds = named(new QGroupBox(panel), "groupBox_Transformations_to_use");
    auto* column = named(new QVBoxLayout(kinds), "verticalLayout_Transformations");
    column->addWidget(named(new QCheckBox(kinds), "IDC_TRANSLATION"));
    column->addWidget(transformationsLine(kinds, "line_2"));
    column->addWidget(named(new QCheckBox(kinds), "IDC_DILATION"));
    column->addWidget(transformationsLine(kinds, "line"));

    // A layout made without a parent belongs to nobody until addLayout hands it to the column, so
    // each such row has to be added below.
    auto* reflectRow = named(new QHBoxLayout, "horizontalLayout_Reflections");
    // Top alignment keeps the box and its caption level with the first of the three stacked
    // choices instead of centring them on the stack.
    reflectRow->addWidget(named(new QCheckBox(kinds), "IDC_REFLECTION"), 0, Qt::AlignTop);
    reflectRow->addWidget(named(new QLabel(kinds), "labelReflectionReference"), 0, Qt::AlignTop);
    auto* lines = named(new QVBoxLayout, "verticalLayout_Lines");
    lines->setSpacing(0);
    for (const Control& box : kTransformationsLineBoxes)
        lines->addWidget(named(new QCheckBox(kinds), box.name));
    reflectRow->addLayout(lines);
    column->addLayout(reflectRow);
    column->addWidget(transformationsLine(kinds, "line_3"));

    auto* rotateRow = named(new QHBoxLayout, "horizontalLayout_Rotations");
    rotateRow->addWidget(named(new QCheckBox(kinds), "IDC_ROTATION"), 0, Qt::AlignTop);
    rotateRow->addWidget(named(new QLabel(kinds), "labelRotateDirection"), 0, Qt::AlignTop);
    auto* senses = named(new QVBoxLayout, "verticalLayout_Direction");
    senses->setSpacing(0);
    auto* senseGroup = named(new QButtonGroup(panel), kTransformationsDirectionGroup);
    for (const Control& b : kTransformationsDirectionButtons) {
        auto* button = named(new QRadioButton(kinds), b.name);
        senseGroup->addButton(button);
        senses->addWidget(button);
    }
    // QButtonGroup lists buttons in the order they were added, so this checks Counterclockwise.
    // One button is thus down from the start, before a record is shown.
    senseGroup->buttons().first()->setChecked(true);
    rotateRow->addLayout(senses);
    column->addLayout(rotateRow);
    left->addWidget(kinds);

    auto* lowerRow = named(new QHBoxLayout, "horizontalLayout_ComplexityAndGiven");
    lowerRow->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Complexity", "verticalLayout_Complexity",
                                                   kTransformationsComplexityButtons, kTransformationsComplexityGroup));
    lowerRow->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Given", "verticalLayout_Given",
                                                   kTransformationsGivenButtons, kTransformationsGivenGroup));
    // addRadioColumn makes these layouts itself, so they are found again by name to get the same
    // tight spacing as the direction buttons. A name that isn't found is skipped.
    for (const char* layoutName : {"verticalLayout_Complexity", "verticalLayout_Given"}) {
        if (auto* layout = panel->findChild<QVBoxLayout*>(QLatin1String(layoutName)))
            layout->setSpacing(0);
    }
    left->addLayout(lowerRow);
    panelframe::setupRightPane(panel, frame, QSize(450, 550));

    retranslateUi(panel);
    // Connects slots named on_object_signal to the children present at this moment, so it has to
    // come after all controls are made and named.
    QMetaObject::connectSlotsByName(panel);
}

// Sets texts only, so it can run again after a change of language without touching the options. A
// new control needs a row in one of these five tables to get its text here.
void MTransformationsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kTransformationsContext, kTransformationsTitle);
    for (std::span<const Control> controls : {std::span<const Control>(kTransformationsTexts),
                                              std::span<const Control>(kTransformationsLineBoxes),
                                              std::span<const Control>(kTransformationsDirectionButtons),
                                              std::span<const Control>(kTransformationsComplexityButtons),
                                              std::span<const Control>(kTransformationsGivenButtons)})
        panelframe::setTexts(panel, kTransformationsContext, controls);
}

// Reads, repairs, writes back, then enables. For example, unticking the last of the four
// transformations makes keepConsistent set Translations again, and the second updateData shows
// that in the box. Unticking Rotations alone repairs nothing but disables the three sense buttons
// and their label.
void MTransformationsZPCOptions::updateControls()
{
    // The controls have to be read first, or keepConsistent would judge the values from before the
    // click.
    updateData(true);
    if (keepConsistent())
        updateData(false);
    for (const TransformationsEnabling& rule : kTransformationsEnabling) {
        const bool on = this->*rule.member != 0;
        for (const char* name : rule.dependants)
            record(name)->setEnabled(on);
    }
}

// The record is read once more after updateControls, so that updateExamples works from the values
// that the controls show once the repair is done.
void MTransformationsZPCOptions::optionsChanged()
{
    updateControls();
    updateData(true);
    updateExamples();
}
