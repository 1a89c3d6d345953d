/*
 * Builds the option form of the logarithm question type in two shapes: a tree of OvWidget records
 * and a set of real Qt widgets. Both are filled from the same button tables and group names, so
 * object names, button order and wording agree between them. The order of a table is also the
 * order of the option values, which the field table relies on for its radio groups. The
 * constructor lays out the record form, while setupUi builds the Qt one and leaves its texts to
 * retranslateUi.
 */
#include "questiontypes/explog/MLogPropertiesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using LogPropertiesPanel = MLogPropertiesZPCOptions;

const char* const kLogPropertiesContext = "MLogPropertiesZPCOptions";
const char* const kLogPropertiesTitle = "Properties of Logarithms";

// Looks the text up at every call, so the result follows the translators installed at that moment.
// Without a matching translation Qt returns the source text itself.
QString logPropertiesTr(const char* text)
{
    return QCoreApplication::translate(kLogPropertiesContext, text);
}

// A namespace-scope object, so its constructor runs during static initialization and no call has
// to be made for it. The context string is the key shared with the translations.
const MFormHooksSetter kLogPropertiesHooksSetter(kLogPropertiesContext, panelframe::formHooks<LogPropertiesPanel>(),
                                                 &panelframe::createQtForm<LogPropertiesPanel>, &freeQtFormObject);

// One radio button as both forms need it: its object name, its untranslated text and its grid
// cell. The cell is read only for the base buttons; the other two groups are stacked in a column
// in table order.
struct LogPropertiesButton
{
    const char* name;
    const char* text;
    int row, column;
};

// The base buttons in the order of their values, which is the order they
// join their group; the grid shows "10" and "10 or e" in its first row.
constexpr std::array<LogPropertiesButton, LogPropertiesPanel::kBaseCount> kLogPropertiesBaseButtons = {{
    {"IDC_0_BASE10", "10", 0, 0},
    {"IDC_1_BASEE2", "e", 1, 0},
    {"IDC_2_BASE10ORE", "10 or e", 0, 1},
    {"IDC_3_ANY", "Any base", 1, 1},
}};
// The position in the table is the option value, so a new entry has to match the ValueType enum:
// "Either" is third and therefore EitherValues, 2.
constexpr std::array<LogPropertiesButton, LogPropertiesPanel::kValueTypeCount> kLogPropertiesTypeButtons = {{
    {"IDC_NUMERIC", "Numeric", 0, 0},
    {"IDC_ALGEBRAIC", "Algebraic", 1, 0},
    {"IDC_EITHER", "Either", 2, 0},
}};
// Ordered as the Mode enum: index 0 expands, index 1 condenses.
constexpr std::array<LogPropertiesButton, LogPropertiesPanel::kModeCount> kLogPropertiesModeButtons = {{
    {"IDC_EXPAND", "Expand an expression", 0, 0},
    {"IDC_CONDENSE", "Condense an expression", 1, 0},
}};
const char* const kBaseGroupName = "buttonGroup12";
const char* const kTypeGroupName = "buttonGroup13";
const char* const kModeGroupName = "buttonGroup14";
// Levels count from 0, so four levels give a highest slider position of 3.
constexpr int kLevelMaximum = LogPropertiesPanel::kLevelCount - 1;

// Fixed texts of the form: object name and text.
constexpr std::array<std::pair<const char*, const char*>, 6> kLogPropertiesTexts = {{
    {"groupBox_Options", "Options"},
    {"label_1", "Simple"},
    {"label_2", "Complicated"},
    {"groupBox_Base", "Base"},
    {"groupBox_Type", "Type"},
    {"groupBox_Complexity", "Complexity"},
}};

// Searches the fixed texts by content, not by pointer, and returns the untranslated text. A name
// that is not in the table gives an empty string, never null.
const char* logPropertiesTextOf(const char* name)
{
    for (const auto& [objectName, text] : kLogPropertiesTexts) {
        if (qstrcmp(objectName, name) == 0)
            return text;
    }
    return "";
}

// Takes the names out of a button table at compile time, keeping the order, so index 2 of the base
// names is "IDC_2_BASE10ORE", the button for BaseTenOrE.
template <std::size_t N>
constexpr std::array<const char*, N> buttonNames(const std::array<LogPropertiesButton, N>& buttons)
{
    std::array<const char*, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = buttons[i].name;
    return out;
}
constexpr std::array<const char*, LogPropertiesPanel::kBaseCount> kLogPropertiesBaseNames =
    buttonNames(kLogPropertiesBaseButtons);
constexpr std::array<const char*, LogPropertiesPanel::kValueTypeCount> kLogPropertiesTypeNames =
    buttonNames(kLogPropertiesTypeButtons);
constexpr std::array<const char*, LogPropertiesPanel::kModeCount> kLogPropertiesModeNames =
    buttonNames(kLogPropertiesModeButtons);

// Adds the buttons of one group to the record form. With grid false the row and column of each
// widget are left untouched, as the parent is then a vertical layout.
template <std::size_t N>
void addLogPropertiesOvRadios(OvForm& form, OvWidget* parent, const std::array<LogPropertiesButton, N>& buttons,
                              const char* group, bool grid)
{
    for (std::size_t i = 0; i < N; ++i) {
        const LogPropertiesButton& b = buttons[i];
        OvWidget* button = panelframe::addOvRadio(form, parent, b.name, group, logPropertiesTr(b.text));
        if (grid) {
            button->m_gridRow = b.row;
            button->m_gridColumn = b.column;
        }
        // Only the first button starts checked, which corresponds to value 0. This is the bare
        // form's state, not the option default: m_nBase, for example, defaults to AnyBase, 3.
        button->m_checked = i == 0;
    }
}

// A group box of radio buttons stacked in a column, the first checked.
template <std::size_t N>
QGroupBox* addLogPropertiesColumn(QWidget* panel, QWidget* parent, const char* boxName, const char* layoutName,
                                  const std::array<LogPropertiesButton, N>& buttons, const char* groupName)
{
    using panelframe::named;
    auto* box = named(new QGroupBox(parent), boxName);
    auto* layout = named(new QVBoxLayout(box), layoutName);
    // The group belongs to the panel rather than to the box, while the buttons are children of the
    // box.
    auto* group = named(new QButtonGroup(panel), groupName);
    for (const LogPropertiesButton& b : buttons) {
        auto* button = named(new QRadioButton(box), b.name);
        // No id is passed, so Qt assigns negative ones. The place of a button in its group, not
        // its id, is what matches the option value.
        group->addButton(button);
        layout->addWidget(button);
    }
    group->buttons().first()->setChecked(true);
    return box;
}

template <std::size_t N>
void retranslateLogPropertiesButtons(QWidget* panel, const std::array<LogPropertiesButton, N>& buttons)
{
    for (const LogPropertiesButton& b : buttons)
        panelframe::setText(panel, b.name, logPropertiesTr(b.text));
}

} // namespace

using optionfields::Shown;
// Each row ties a member to its inclusive range and its control. For a RadioIndex row the control
// is the first button of the group and the value is the index within it: with m_nBase at 2, the
// button is "10 or e".
constexpr optionfields::Table<MLogPropertiesZPCOptionValues, MLogPropertiesZPCOptionValues::kOptionCount>
    MLogPropertiesZPCOptionValues::kFields = {{
    {&MLogPropertiesZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MLogPropertiesZPCOptionValues::m_nNumParts, 0, kLevelCount - 1, "IDC_NUMPARTS", Shown::Slider},
    {&MLogPropertiesZPCOptionValues::m_nBase, 0, kBaseCount - 1, "IDC_0_BASE10", Shown::RadioIndex},
    {&MLogPropertiesZPCOptionValues::m_nValueType, 0, kValueTypeCount - 1, "IDC_NUMERIC", Shown::RadioIndex},
    {&MLogPropertiesZPCOptionValues::m_nMode, 0, kModeCount - 1, "IDC_EXPAND", Shown::RadioIndex},
}};
// Checks the table during compilation, so a row that breaks its rules stops the build.
static_assert(optionfields::wellFormed(MLogPropertiesZPCOptionValues::kFields));

MLogPropertiesZPCOptions::MLogPropertiesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The form has to exist before the next line can fetch the slider's record by name.
    makeForm(this, &buildOvForm);
    record("IDC_NUMPARTS")->setRange(0, kLevelMaximum);
    setupStandardWidgets();
}

// The rows name no m_bMultipleChoice, so that member holds its default 0 in all three. Designated
// initializers must follow the declaration order of the members.
const std::array<MLogPropertiesZPCOptionValues, 3> MLogPropertiesZPCOptions::kPresets = {{
    {.m_nNumParts = 0, .m_nBase = BaseTen, .m_nValueType = AlgebraicValues, .m_nMode = Expand},
    {.m_nNumParts = 2, .m_nBase = AnyBase, .m_nValueType = AlgebraicValues, .m_nMode = Expand},
    {.m_nNumParts = 3, .m_nBase = AnyBase, .m_nValueType = EitherValues, .m_nMode = Condense},
}};

const std::array<const char*, MLogPropertiesZPCOptions::kBaseCount>& MLogPropertiesZPCOptions::baseControlNames()
{
    return kLogPropertiesBaseNames;
}

const std::array<const char*, MLogPropertiesZPCOptions::kValueTypeCount>&
MLogPropertiesZPCOptions::valueTypeControlNames()
{
    return kLogPropertiesTypeNames;
}

const std::array<const char*, MLogPropertiesZPCOptions::kModeCount>& MLogPropertiesZPCOptions::modeControlNames()
{
    return kLogPropertiesModeNames;
}

// The order of the addOvChild and addChild calls is the order on the form. Object names here have
// to stay equal to those in setupUi.
void MLogPropertiesZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kLogPropertiesContext, kLogPropertiesTitle);
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   logPropertiesTr(logPropertiesTextOf("groupBox_Options")));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* levelRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(levelRow, new OvLabel(QStringLiteral("label_1")), logPropertiesTr(logPropertiesTextOf("label_1")));
    OvWidget* slider = addOvChild(levelRow, new OvSlider(QStringLiteral("IDC_NUMPARTS")));
    slider->m_minimum = 0;
    slider->m_maximum = kLevelMaximum;
    slider->m_value = 0;
    addOvChild(levelRow, new OvLabel(QStringLiteral("label_2")), logPropertiesTr(logPropertiesTextOf("label_2")));

    OvWidget* secondRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    secondRow->m_spacing = 12;
    OvWidget* bases = addOvChild(secondRow, new OvGroupBox(QStringLiteral("groupBox_Base")),
                                 logPropertiesTr(logPropertiesTextOf("groupBox_Base")));
    OvWidget* grid = bases->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    // The grid flag puts "10 or e" in row 0, column 1, although it is third in the group.
    addLogPropertiesOvRadios(form, grid, kLogPropertiesBaseButtons, kBaseGroupName, true);
    OvWidget* types = addOvChild(secondRow, new OvGroupBox(QStringLiteral("groupBox_Type")),
                                 logPropertiesTr(logPropertiesTextOf("groupBox_Type")));
    OvWidget* typeColumn = types->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addLogPropertiesOvRadios(form, typeColumn, kLogPropertiesTypeButtons, kTypeGroupName, false);

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      logPropertiesTr(logPropertiesTextOf("groupBox_Complexity")));
    OvWidget* modeColumn = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addLogPropertiesOvRadios(form, modeColumn, kLogPropertiesModeButtons, kModeGroupName, false);
    // Takes up the spare height, keeping the boxes above it together at the top.
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

void MLogPropertiesZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kLogPropertiesContext, QSize(897, 467));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Created without a parent; optionsLayout takes ownership when addLayout is called below.
    auto* levelRow = named(new QHBoxLayout, "horizontalLayout_Level");
    levelRow->addWidget(named(new QLabel(options), "label_1"));
    auto* slider = named(new QSlider(Qt::Horizontal, options), "IDC_NUMPARTS");
    slider->setRange(0, kLevelMaximum);
    // Qt's default page step of 10 would cross the whole range 0 to 3 in one jump; a step of 1
    // moves one level at a time.
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    levelRow->addWidget(slider);
    levelRow->addWidget(named(new QLabel(options), "label_2"));
    optionsLayout->addLayout(levelRow);

    auto* secondRow = named(new QHBoxLayout, "horizontalLayout_BaseAndType");
    secondRow->setSpacing(12);
    auto* bases = named(new QGroupBox(options), "groupBox_Base");
    auto* basesLayout = named(new QGridLayout(bases), "gridLayout_Base");
    auto* baseGroup = named(new QButtonGroup(panel), kBaseGroupName);
    // The group's order gives the option values; the grid places them.
    for (const LogPropertiesButton& b : kLogPropertiesBaseButtons) {
        auto* button = named(new QRadioButton(bases), b.name);
        baseGroup->addButton(button);
        basesLayout->addWidget(button, b.row, b.column);
    }
    baseGroup->buttons().first()->setChecked(true);
    secondRow->addWidget(bases);
    secondRow->addWidget(addLogPropertiesColumn(panel, options, "groupBox_Type", "verticalLayout_Type",
                                                kLogPropertiesTypeButtons, kTypeGroupName));
    optionsLayout->addLayout(secondRow);
    left->addWidget(options);

    left->addWidget(addLogPropertiesColumn(panel, panel, "groupBox_Complexity", "verticalLayout_Complexity",
                                           kLogPropertiesModeButtons, kModeGroupName));
    left->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    panelframe::setupRightPane(panel, frame, QSize(450, 400));

    // Finds the widgets by object name, so it has to follow the creation of all of them.
    retranslateUi(panel);
    // Matches slots to child widgets by object name, which is why it runs after every widget has
    // been named and parented.
    QMetaObject::connectSlotsByName(panel);
}

// Sets every text again from its source string and leaves checked buttons and the slider position
// alone, so it can be repeated on a form in use.
void MLogPropertiesZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kLogPropertiesContext, kLogPropertiesTitle);
    for (const auto& [name, text] : kLogPropertiesTexts)
        panelframe::setText(panel, name, logPropertiesTr(text));
    retranslateLogPropertiesButtons(panel, kLogPropertiesBaseButtons);
    retranslateLogPropertiesButtons(panel, kLogPropertiesTypeButtons);
    retranslateLogPropertiesButtons(panel, kLogPropertiesModeButtons);
}
