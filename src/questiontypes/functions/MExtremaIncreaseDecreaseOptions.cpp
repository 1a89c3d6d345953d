/*
 * Describes the extrema panel once, in static rows of control names and texts, and builds it from
 * them in two ways: as an OvForm tree and as Qt widgets. kFields binds each saved int to a control
 * by name, so the names in the rows and in that table have to agree. On the Qt side setupUi
 * creates and names the widgets, and retranslateUi then finds them by name to give them their
 * texts. Presets write the record's members directly.
 */
#include "questiontypes/functions/MExtremaIncreaseDecreaseOptions.h"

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
#include <QSpacerItem>
#include <QVBoxLayout>

namespace extremapanel {

using Panel = MExtremaIncreaseDecreaseOptions;
using Values = MExtremaIncreaseDecreaseOptionValues;

// Serves both as the translation context and as the name the form hooks are registered under.
const char* const kContext = "MExtremaIncreaseDecreaseOptions";
const char* const kTitle = "Extrema, Intervals of Increase and Decrease";

// The rows hold untranslated literals and are translated only here, at each call, so a form gets
// the language installed when its texts are set.
QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

using panelframe::named;

// The name becomes the object name in both forms; the text is the translation key.
struct RadioRow
{
    const char* name;
    const char* text;
};

const char* const kNotationGroup = "buttonGroup1";
// The rows stand in the order of the Notation enum, because the option is the index of the checked
// radio: the second row is NotationF, 1. The given and find rows below follow their enums in the
// same way, so a row can't be moved without changing what saved values mean.
const std::array<RadioRow, 3> kNotationRadios = {{
    {"IDC_FORMATY", "y ="},
    {"IDC_FORMATFX", "f(x) ="},
    {"IDC_FORMATBOTH", "Either"},
}};
const char* const kGivenGroup = "buttonGroup_2";
const std::array<RadioRow, 3> kGivenRadios = {{
    {"radioButtonGivenGraph", "Given graph"},
    {"radioButtonGivenEquation", "Given equation"},
    {"radioButtonGivenBoth", "Given graph and equation"},
}};
const char* const kFindGroup = "buttonGroup";
const std::array<RadioRow, 3> kFindRadios = {{
    {"radioButtonFindExtrema", "Approximate extrema"},
    {"radioButtonFindIntervals", "Approximate intervals of increase and decrease"},
    {"radioButtonFindBoth", "Approximate extrema and intervals of increase and decrease"},
}};

struct BoxRow
{
    const char* name;
    const char* text;
};
// Each box is an option of its own and is bound by its name, so the order here decides only the
// layout.
const std::array<BoxRow, 2> kBoxes = {{
    {"checkBoxAllHaveExtrema", "All problems have extrema"},
    {"checkBoxDifferentiateExtrema", "Differentiate between relative and absolute extrema"},
}};

// What a preset writes; the notation and the answer format stay.
struct Preset
{
    int allHaveExtrema;
    int differentiateExtrema;
    int given;
    int find;
};
// Easy, medium and hard.
constexpr std::array<Preset, 3> kPresets = {{
    {1, 0, Values::GivenGraph, Values::FindExtrema},
    {1, 0, Values::GivenGraph, Values::FindIntervals},
    {1, 0, Values::GivenGraph, Values::FindBoth},
}};

// The three presets differ only in what is asked, but all four members are written, so a preset
// also resets the boxes and the given choice. Only members change here; no control is touched.
void applyPreset(Values& panel, const Preset& preset)
{
    panel.m_bAllHaveExtrema = preset.allHaveExtrema;
    panel.m_bDifferentiateExtrema = preset.differentiateExtrema;
    panel.m_nGiven = preset.given;
    panel.m_nFind = preset.find;
}

} // namespace extremapanel

namespace xp = extremapanel;

// Each row holds a member, its lowest and highest value, a control name and the way it is shown.
// For a radio group the name is that of its first button. The generator's askIntervalsOnly reaches
// m_nFind by its index, 5, and so depends on this order.
constexpr optionfields::Table<MExtremaIncreaseDecreaseOptionValues, MExtremaIncreaseDecreaseOptionValues::kOptionCount> MExtremaIncreaseDecreaseOptionValues::kFields = {{
    {&MExtremaIncreaseDecreaseOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MExtremaIncreaseDecreaseOptionValues::m_nNotation, MExtremaIncreaseDecreaseOptionValues::NotationY, MExtremaIncreaseDecreaseOptionValues::NotationEither, "IDC_FORMATY", optionfields::Shown::RadioIndex},
    {&MExtremaIncreaseDecreaseOptionValues::m_bAllHaveExtrema, 0, 1, "checkBoxAllHaveExtrema", optionfields::Shown::CheckInt},
    {&MExtremaIncreaseDecreaseOptionValues::m_bDifferentiateExtrema, 0, 1, "checkBoxDifferentiateExtrema", optionfields::Shown::CheckInt},
    {&MExtremaIncreaseDecreaseOptionValues::m_nGiven, MExtremaIncreaseDecreaseOptionValues::GivenGraph, MExtremaIncreaseDecreaseOptionValues::GivenBoth, "radioButtonGivenGraph", optionfields::Shown::RadioIndex},
    {&MExtremaIncreaseDecreaseOptionValues::m_nFind, MExtremaIncreaseDecreaseOptionValues::FindExtrema, MExtremaIncreaseDecreaseOptionValues::FindBoth, "radioButtonFindExtrema", optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MExtremaIncreaseDecreaseOptionValues::kFields));

MExtremaIncreaseDecreaseOptions::MExtremaIncreaseDecreaseOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The level indexes kPresets directly, so it has to be 0, 1 or 2. The xp:: prefix is needed:
// without it the name would find this member function.
void MExtremaIncreaseDecreaseOptions::applyPreset(MExtremaIncreaseDecreaseOptions& panel, int level)
{
    xp::applyPreset(panel, xp::kPresets[size_t(level)]);
}

// The counterpart of setupUi. A change to the rows reaches both forms, but a control written out
// by hand, such as the line or a group box, has to be changed in both. Texts are translated while
// the tree is built, with no separate step.
void MExtremaIncreaseDecreaseOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, xp::kContext, xp::kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), xp::tr_("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    row->m_spacing = 12;
    addOvChild(row, new OvLabel(QStringLiteral("label_1")), xp::tr_("Notation:"));
    for (const xp::RadioRow& radio : xp::kNotationRadios) {
        OvWidget* button = addOvRadio(form, row, radio.name, xp::kNotationGroup, xp::tr_(radio.text));
        // The string_view makes this a comparison of characters; two bare char pointers would be
        // compared by address. Only the first radio starts checked, in line with the default
        // NotationY.
        button->m_checked = std::string_view(radio.name) == "IDC_FORMATY";
    }
    row->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    for (const xp::BoxRow& box : xp::kBoxes)
        addOvChild(options, new OvCheckBox(QLatin1String(box.name)), xp::tr_(box.text));

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), xp::tr_("Complexity"));
    // The given and the find radios share one box, and the group name passed with each keeps the
    // two choices apart.
    for (const xp::RadioRow& radio : xp::kGivenRadios)
        addOvRadio(form, complexity, radio.name, xp::kGivenGroup, xp::tr_(radio.text));
    complexity->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line")));
    for (const xp::RadioRow& radio : xp::kFindRadios)
        addOvRadio(form, complexity, radio.name, xp::kFindGroup, xp::tr_(radio.text));
    panelframe::buildOvRightPane(frame);
}

// Widgets get their names as they are made, because retranslateUi and connectSlotsByName both look
// them up by object name. Both calls therefore come last, when the whole tree exists.
void MExtremaIncreaseDecreaseOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, xp::kContext, QSize(897, 617));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Made without a parent: optionsLayout takes ownership of the row when it is added below.
    auto* row = named(new QHBoxLayout, "horizontalLayout_4");
    row->setSpacing(12);
    row->addWidget(named(new QLabel(options), "label_1"));
    auto* notation = named(new QButtonGroup(panel), xp::kNotationGroup);
    for (const xp::RadioRow& radio : xp::kNotationRadios) {
        auto* button = named(new QRadioButton(options), radio.name);
        notation->addButton(button);
        row->addWidget(button);
    }
    // Gives the notation a starting choice of "y ="; the given and find radios are left unchecked
    // here.
    notation->buttons().first()->setChecked(true);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(row);
    for (const xp::BoxRow& box : xp::kBoxes)
        optionsLayout->addWidget(named(new QCheckBox(options), box.name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    // All six radios have the same parent, and Qt would treat them as one exclusive set. A button
    // group for each three lets one given choice and one find choice be checked together.
    auto radios = [&](const char* groupName, const std::array<xp::RadioRow, 3>& rows) {
        auto* group = named(new QButtonGroup(panel), groupName);
        for (const xp::RadioRow& radio : rows) {
            auto* button = named(new QRadioButton(complexity), radio.name);
            group->addButton(button);
            complexityLayout->addWidget(button);
        }
    };
    radios(xp::kGivenGroup, xp::kGivenRadios);
    auto* line = named(new QFrame(complexity), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    complexityLayout->addWidget(line);
    radios(xp::kFindGroup, xp::kFindRadios);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 550));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Holds no widget pointers and sets nothing but texts, so it can be run again on a finished panel
// when the language changes.
void MExtremaIncreaseDecreaseOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, xp::kContext, xp::kTitle);
    panelframe::setText(panel, "groupBox_Options", xp::tr_("Options"));
    panelframe::setText(panel, "label_1", xp::tr_("Notation:"));
    for (const xp::BoxRow& box : xp::kBoxes)
        panelframe::setText(panel, box.name, xp::tr_(box.text));
    panelframe::setText(panel, "groupBox_Complexity", xp::tr_("Complexity"));
    // The braced list works because the three tables have the same type; a fourth row in just one
    // of them would stop this loop from compiling.
    for (const auto* rows : {&xp::kNotationRadios, &xp::kGivenRadios, &xp::kFindRadios}) {
        for (const xp::RadioRow& radio : *rows)
            panelframe::setText(panel, radio.name, xp::tr_(radio.text));
    }
}
