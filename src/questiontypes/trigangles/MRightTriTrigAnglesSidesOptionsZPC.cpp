/*
 * Describes one options form as tables of object names and texts and builds it twice from them: as
 * an OvForm tree in buildOvForm and as Qt widgets in setupUi. The names tie everything together,
 * since kFields, the text setters and the record lookups find controls by them, so a name has to
 * agree wherever it occurs. The constructor builds the form before it looks anything up in it.
 * From then on optionsChanged keeps the range label in step with the slider position.
 */
#include "questiontypes/trigangles/MRightTriTrigAnglesSidesOptionsZPC.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/trigangles/TriangleSizeRow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using RightTriPanel = MRightTriTrigAnglesSidesOptionsZPC;
using RightTriValues = MRightTriTrigAnglesSidesOptionValues;

// Indexed by slider position. A new position needs both a larger kRangeCount and a number here:
// std::array fills missing entries with 0 and reports no error, which would make the largest side
// 0.
constexpr std::array<int, RightTriValues::kRangeCount> kRightTriLargestSides = {10, 12, 14, 16, 18,
                                                                                20, 25, 30, 50, 100};
constexpr int kRightTriOffRangeLargestSide = 13;

const char* const kRightTriContext = "MRightTriTrigAnglesSidesOptionsZPC";
const char* const kRightTriTitle = "Right Triangle Trig: Finding Angles and Sides";

// Qt finds a translation by context and source text together, so changing either one detaches the
// existing translations. The English text comes back when there is none.
QString rightTriTr(const char* text)
{
    return QCoreApplication::translate(kRightTriContext, text);
}

// Constructed during static initialisation, with no call from the code below. The context string
// it takes is a constant and so is already set by then.
const MFormHooksSetter kRightTriHooksSetter(kRightTriContext, panelframe::formHooks<RightTriPanel>(),
                                            &panelframe::createQtForm<RightTriPanel>, &freeQtFormObject);

constexpr trianglesizerow::SizeRow kRightTriSizeRow{"label_14", "horizontalLayout_Size", 0,
                                                    trianglesizerow::kDescribedSliderMaximum};
constexpr int kRightTriOptionsSpacing = 12;

// Holds the untranslated source text. Translation happens at the point of use, which lets
// retranslateUi run again after a change of language.
struct RightTriControl
{
    const char* name;
    const char* text;
};

// The order follows the Format values, Diagram 0 and Text 1, and the first name is the one kFields
// gives for m_nFormat. Reordering the rows would change which button stands for which value.
constexpr std::array<RightTriControl, 2> kRightTriFormatButtons = {{
    {"IDC_DIAGRAM", "Diagram"},
    {"IDC_TEXT", "Text"},
}};
// The question kinds in the order of their values.
constexpr std::array<RightTriControl, RightTriValues::kComplexityCount> kRightTriComplexityButtons = {{
    {"IDC_ANGLE", "Find a missing angle"},
    {"IDC_SIDE", "Find a missing side"},
    {"IDC_SOLVE", "Solve the triangle"},
}};

const char* const kRightTriFormatGroupName = "buttonGroup44";
const char* const kRightTriComplexityGroupName = "buttonGroup45";

// Fixed texts of the form: object name and text.
constexpr std::array<RightTriControl, 5> kRightTriPanelTexts = {{
    {"groupBox_Options", "Options"},
    {"label_14", "Size of numbers:"},
    {"groupBox_Format", "Format"},
    {"IDC_UNITS", "Include units of measurement"},
    {"groupBox_Complexity", "Complexity"},
}};

// Compares the characters with qstrcmp, since equal string literals need not share an address.
const char* rightTriTextOf(const char* name)
{
    for (const RightTriControl& control : kRightTriPanelTexts) {
        if (qstrcmp(control.name, name) == 0)
            return control.text;
    }
    return "";
}

} // namespace

// Every value inside its range: the size indexes the table of largest
// sides and the complexity picks the builders, so a record out of range is
// refused whole.
constexpr optionfields::Table<MRightTriTrigAnglesSidesOptionValues, RightTriValues::kOptionCount>
    MRightTriTrigAnglesSidesOptionValues::kFields = {{
    {&RightTriValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&RightTriValues::m_nNumRange, 0, RightTriValues::kRangeCount - 1, "numRange", optionfields::Shown::Slider},
    {&RightTriValues::m_nFormat, 0, 1, "IDC_DIAGRAM", optionfields::Shown::RadioIndex},
    {&RightTriValues::m_nComplexity, 0, RightTriValues::kComplexityCount - 1, "IDC_ANGLE",
     optionfields::Shown::RadioIndex},
    {&RightTriValues::m_bUnits, 0, 1, "IDC_UNITS", optionfields::Shown::CheckInt},
}};
// kFields is constexpr, so a table that fails this check stops the build instead of failing at run
// time.
static_assert(optionfields::wellFormed(MRightTriTrigAnglesSidesOptionValues::kFields));

// Positions 2 and 3 stand for largest sides of 14 and 16. The designated initialisers have to keep
// the order in which the members are declared; m_bMultipleChoice is left out and takes its default
// of 0.
const std::array<MRightTriTrigAnglesSidesOptionValues, 3> MRightTriTrigAnglesSidesOptionsZPC::kPresets = {{
    {.m_nNumRange = 2, .m_nFormat = Diagram, .m_nComplexity = FindAngle, .m_bUnits = 0},
    {.m_nNumRange = 3, .m_nFormat = Diagram, .m_nComplexity = SolveTriangle, .m_bUnits = 1},
    {.m_nNumRange = 3, .m_nFormat = Text, .m_nComplexity = SolveTriangle, .m_bUnits = 1},
}};

int MRightTriTrigAnglesSidesOptionValues::maxSideLength(int numRange)
{
    // Both ends are tested before the cast, because a negative position would turn into a huge
    // size_t index. Position 4 gives 18, while -1 and 10 both give 13.
    if (numRange < 0 || numRange >= kRangeCount)
        return kRightTriOffRangeLargestSide;
    return kRightTriLargestSides[size_t(numRange)];
}

MRightTriTrigAnglesSidesOptionsZPC::MRightTriTrigAnglesSidesOptionsZPC(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The form has to exist before the slider can be looked up by name and given its range of 0 to
    // 9.
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, kRangeCount - 1);
    setupStandardWidgets();
}

// Has to create the same object names and button groups as setupUi, because the option fields
// refer to controls by name whichever form is in use.
void MRightTriTrigAnglesSidesOptionsZPC::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kRightTriContext, kRightTriTitle);
    OvWidget* left = frame.left;
    OvWidget* options = trianglesizerow::addOvOptions(left, kRightTriSizeRow,
                                                      rightTriTr(rightTriTextOf("groupBox_Options")),
                                                      rightTriTr(rightTriTextOf("label_14")),
                                                      rightTriTr(trianglesizerow::kRangePlaceholder));

    OvWidget* secondRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* format = addOvChild(secondRow, new OvGroupBox(QStringLiteral("groupBox_Format")),
                                  rightTriTr(rightTriTextOf("groupBox_Format")));
    for (std::size_t i = 0; i < kRightTriFormatButtons.size(); ++i) {
        OvWidget* button = addOvRadio(form, format, kRightTriFormatButtons[i].name, kRightTriFormatGroupName,
                                      rightTriTr(kRightTriFormatButtons[i].text));
        // The first button starts checked, which agrees with the record's defaults, Diagram and
        // FindAngle, both 0.
        button->m_checked = i == 0;
    }
    addOvChild(secondRow, new OvCheckBox(QStringLiteral("IDC_UNITS")), rightTriTr(rightTriTextOf("IDC_UNITS")));

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      rightTriTr(rightTriTextOf("groupBox_Complexity")));
    for (std::size_t i = 0; i < kRightTriComplexityButtons.size(); ++i) {
        OvWidget* button = addOvRadio(form, complexity, kRightTriComplexityButtons[i].name,
                                      kRightTriComplexityGroupName, rightTriTr(kRightTriComplexityButtons[i].text));
        button->m_checked = i == 0;
    }
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

void MRightTriTrigAnglesSidesOptionsZPC::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kRightTriContext, QSize(897, 517));
    QVBoxLayout* left = frame.left;

    const trianglesizerow::QtOptions optionsBox =
        trianglesizerow::addOptions(panel, kRightTriSizeRow, kRightTriOptionsSpacing);
    QGroupBox* options = optionsBox.box;
    QVBoxLayout* optionsLayout = optionsBox.column;

    auto* secondRow = named(new QHBoxLayout, "horizontalLayout_FormatAndUnits");
    auto* format = named(new QGroupBox(options), "groupBox_Format");
    auto* formatLayout = named(new QVBoxLayout(format), "verticalLayout_Format");
    // The button group makes its buttons exclusive, so format and complexity each need their own.
    // It is a child of the panel, which deletes it.
    auto* formatGroup = named(new QButtonGroup(panel), kRightTriFormatGroupName);
    for (const RightTriControl& b : kRightTriFormatButtons) {
        auto* button = named(new QRadioButton(format), b.name);
        formatGroup->addButton(button);
        formatLayout->addWidget(button);
    }
    // buttons() lists them in the order they were added, so this is the first row of the table.
    // The table must not be empty, as first() needs an element.
    formatGroup->buttons().first()->setChecked(true);
    secondRow->addWidget(format);
    secondRow->addWidget(named(new QCheckBox(options), "IDC_UNITS"));
    optionsLayout->addLayout(secondRow);
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* complexityGroup = named(new QButtonGroup(panel), kRightTriComplexityGroupName);
    for (const RightTriControl& b : kRightTriComplexityButtons) {
        auto* button = named(new QRadioButton(complexity), b.name);
        complexityGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    complexityGroup->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 450));

    // Both calls find widgets by object name, so they come after the last widget has been created
    // and named. Run earlier, they would miss the controls added later.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MRightTriTrigAnglesSidesOptionsZPC::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kRightTriContext, kRightTriTitle);
    for (const RightTriControl& control : kRightTriPanelTexts)
        panelframe::setText(panel, control.name, rightTriTr(control.text));
    // The placeholder stands until optionsChanged writes the number for the slider's position.
    panelframe::setText(panel, "rangeLabel", rightTriTr(trianglesizerow::kRangePlaceholder));
    for (const RightTriControl& b : kRightTriFormatButtons)
        panelframe::setText(panel, b.name, rightTriTr(b.text));
    for (const RightTriControl& b : kRightTriComplexityButtons)
        panelframe::setText(panel, b.name, rightTriTr(b.text));
}

void MRightTriTrigAnglesSidesOptionsZPC::optionsChanged()
{
    updateData(true);
    // Reads m_nNumRange after updateData has run. Position 3 shows "16".
    record("rangeLabel")->setText(QString::asprintf("%i", maxSideLength(m_nNumRange)));
    updateData(true);
    updateExamples();
}
