/*
 * Lays out the options panel for polar coordinate questions and ties its controls to the six
 * option fields. Tables of names and texts describe the radio groups and check boxes, and both
 * form builders, buildOvForm for the OvForm and setupUi for the Qt widgets, walk the same tables,
 * so a control has one name in both. Texts go in through retranslateUi, which finds the widgets by
 * those names. When a control changes, optionsChanged reads the fields, enables what suits the
 * chosen kind, applies the unit rule and then refreshes the examples. Presets write the fields
 * alone and leave the controls to the caller.
 */
#include "questiontypes/polar/MPolarCoordinatesOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/polar/PolarRadioBoxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace polarcoordinatespanel {

using Panel = MPolarCoordinatesOptions;
using Fields = MPolarCoordinatesOptionFields;

// Serves as translation context, as object name of the OvForm and as the name the form hooks are
// set under, so changing it affects all three.
const char* const kContext = "MPolarCoordinatesOptions";
const char* const kTitle = "Polar Coordinates";
const char* const kOptionsBox = "groupBox_Options";
const char* const kComplexityBox = "groupBox_Complexity";

template <size_t N>
using RadioBox = polarradioboxes::RadioBox<N>;
// Button positions are the values of Fields::Units: optionsChanged indexes this array with
// unitsChoice, so value 1 must stay the "radians" button.
const RadioBox<3> kUnits{"unitsGroupBox",
                         "Units",
                         "auto:unitsGroupBox#0",
                         {{{"degrees", "Degrees"}, {"radians", "Radians"}, {"eitherUnits", "Either"}}}};
const RadioBox<3> kAnswers{
    "groupBox",
    "Answers",
    "auto:groupBox#0",
    {{{"answersExact", "Exact"}, {"answersApproximate", "Approximate"}, {"answersBoth", "Both"}}}};
// The array size comes from kComplexityCount, and the positions must follow Fields::Complexity,
// because the kind masks in kEnableRules use the same numbers.
const RadioBox<Fields::kComplexityCount> kComplexity{
    kComplexityBox,
    "Complexity",
    "auto:groupBox_Complexity#0",
    {{
        {"plotThePoint", "Plot the point"},
        {"findAllPolarCoordinates", "Find all polar coordinates for a point"},
        {"convertCoordinatesGivenPolar", "Convert from polar coordinates to rectangular coordinates"},
        {"convertCoordinatesGivenRectangular", "Convert from rectangular coordinates to polar coordinates"},
        {"findDistance", "Find the distance between two polar points"},
    }}};

// The check boxes, in the order they are shown.
struct Box
{
    // Object name of the check box, by which retranslateUi finds it again.
    const char* name;
    // Untranslated source text; tr looks it up each time the form is built or retranslated.
    const char* text;
    bool Fields::*member;
};
// Display order only: the saved order is that of kFields, where provideGraph comes first.
const std::array<Box, 3> kBoxes = {{
    {"allowNegativeDistances", "Allow negative radii", &Fields::allowNegativeDistances},
    {"allowNegativeAngles", "Allow negative angles", &Fields::allowNegativeAngles},
    {"provideGraph", "Provide a blank graph", &Fields::provideGraph},
}};

// Translates at the time of the call, so the tables above can hold plain literals and still follow
// a later change of language.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Which controls a kind of question offers: the answer forms are those of
// a distance; rectangular to polar asks for r > 0 and one turn of angles,
// so neither negative values nor a mix of units.
const std::array<polarradioboxes::KindEnableRow, 6> kEnableRules = {{
    {"answersExact", panelframe::givenMask({Fields::FindDistance})},
    {"answersApproximate", panelframe::givenMask({Fields::FindDistance})},
    {"answersBoth", panelframe::givenMask({Fields::FindDistance})},
    {"eitherUnits", panelframe::givenMask({0, 1, 2, 4})},
    {"allowNegativeDistances", panelframe::givenMask({0, 1, 2, 4})},
    {"allowNegativeAngles", panelframe::givenMask({0, 1, 2, 4})},
}};

// A preset sets the unit and the kind; the boxes and the answer form keep
// their values.
struct Preset
{
    int units;
    int complexity;
};
constexpr Preset kEasy{Fields::EitherUnits, Fields::PlotThePoint};
constexpr Preset kMedium{Fields::EitherUnits, Fields::ConvertCoordinatesGivenPolar};
// Radians rather than EitherUnits, since withRules would turn "Either" into radians for this kind
// anyway.
constexpr Preset kHard{Fields::Radians, Fields::ConvertCoordinatesGivenRectangular};

void applyPreset(Panel& panel, const Preset& preset)
{
    panel.unitsChoice = preset.units;
    panel.complexity = preset.complexity;
}

// A namespace-scope object, so its constructor runs during static initialisation, with no call
// needed from the panel's own code.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace polarcoordinatespanel

namespace pcpanel = polarcoordinatespanel;

// Row order is the order of the saved record, so moving a row changes how existing records read.
// The integer rows carry their lowest and highest value and the name of their first radio button:
// unitsChoice accepts 0 to 2 and complexity 0 to 4, which is what inRange tests.
constexpr optionfields::Table<MPolarCoordinatesOptionFields, MPolarCoordinatesOptionFields::kFieldCount>
    MPolarCoordinatesOptionFields::kFields = {{
    {&MPolarCoordinatesOptionFields::provideGraph, "provideGraph"},
    {&MPolarCoordinatesOptionFields::allowNegativeDistances, "allowNegativeDistances"},
    {&MPolarCoordinatesOptionFields::allowNegativeAngles, "allowNegativeAngles"},
    {&MPolarCoordinatesOptionFields::unitsChoice, 0, kUnitsCount - 1, "degrees", optionfields::Shown::RadioIndex},
    {&MPolarCoordinatesOptionFields::answers, 0, kAnswersCount - 1, "answersExact", optionfields::Shown::RadioIndex},
    {&MPolarCoordinatesOptionFields::complexity, 0, kComplexityCount - 1, "plotThePoint",
     optionfields::Shown::RadioIndex},
}};
// A malformed table stops the build here instead of showing up when a record is read.
static_assert(optionfields::wellFormed(MPolarCoordinatesOptionFields::kFields));

MPolarCoordinatesOptions::MPolarCoordinatesOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Mirrors setupUi: a control added to one builder needs its counterpart in the other, under the
// same name.
void MPolarCoordinatesOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pcpanel::kContext, pcpanel::kTitle);
    form.m_objectName = QLatin1String(pcpanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(pcpanel::kOptionsBox)), pcpanel::tr("Options"));
    // The units, the answers and the column of check boxes stand side by side in this row; the
    // kinds go below it, directly in the left pane.
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    polarradioboxes::addOvRadioBox(form, row, pcpanel::kContext, pcpanel::kUnits);
    polarradioboxes::addOvRadioBox(form, row, pcpanel::kContext, pcpanel::kAnswers);
    OvWidget* column = row->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const pcpanel::Box& box : pcpanel::kBoxes)
        addOvChild(column, new OvCheckBox(QLatin1String(box.name)), pcpanel::tr(box.text));

    polarradioboxes::addOvRadioBox(form, frame.left, pcpanel::kContext, pcpanel::kComplexity);
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets first and gives the check boxes and the options group their texts
// at the end through retranslateUi, so there is one place where those texts are set.
void MPolarCoordinatesOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pcpanel::kContext, QSize(859, 453));

    auto* options = named(new QGroupBox(panel), pcpanel::kOptionsBox);
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_Options");
    row->addWidget(polarradioboxes::radioColumn(options, pcpanel::kUnits));
    row->addWidget(polarradioboxes::radioColumn(options, pcpanel::kAnswers));
    // Created without a parent; addLayout below hands it to the row, which then owns it. The
    // stretches before and after the boxes keep them centred in height beside the radio groups.
    auto* column = named(new QVBoxLayout, "verticalLayout_Boxes");
    column->addStretch();
    for (const pcpanel::Box& box : pcpanel::kBoxes)
        column->addWidget(named(new QCheckBox(options), box.name));
    column->addStretch();
    row->addLayout(column);
    // Takes up spare width, so the three columns stay together at the left.
    row->addStretch();
    frame.left->addWidget(options);

    frame.left->addWidget(polarradioboxes::radioColumn(panel, pcpanel::kComplexity));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    retranslateUi(panel);
    // Must follow the creation and naming of the widgets, because Qt matches slots to child
    // objects by object name.
    QMetaObject::connectSlotsByName(panel);
}

// Holds no widget pointers and looks everything up by name under the panel, so it can run again on
// a form that already exists.
void MPolarCoordinatesOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pcpanel::kContext, pcpanel::kTitle);
    panelframe::setText(panel, pcpanel::kOptionsBox, pcpanel::tr("Options"));
    polarradioboxes::retranslateRadioBox(panel, pcpanel::kContext, pcpanel::kUnits);
    polarradioboxes::retranslateRadioBox(panel, pcpanel::kContext, pcpanel::kAnswers);
    polarradioboxes::retranslateRadioBox(panel, pcpanel::kContext, pcpanel::kComplexity);
    for (const pcpanel::Box& box : pcpanel::kBoxes)
        panelframe::setText(panel, box.name, pcpanel::tr(box.text));
}

// The order matters: the fields are read first, since the enabling, the unit rule and the examples
// all depend on them. With complexity 3 and unitsChoice 2, withRules gives 1, so the "radians"
// button is checked.
void MPolarCoordinatesOptions::optionsChanged()
{
    updateData(true);
    // Passes the kind just read. Kind 3 is absent from the masks of "eitherUnits" and both
    // negative-value boxes, and kind 4 is the one kind that offers the answer forms.
    polarradioboxes::enableForKind(*this, pcpanel::kEnableRules, complexity, kComplexityCount);
    // The unit the rule gives is shown at once and saved with the next
    // change of the controls.
    if (withRules().unitsChoice != unitsChoice)
        record(pcpanel::kUnits.buttons[size_t(withRules().unitsChoice)].name)->setChecked(true);
    updateExamples();
}

// The level indexes the array directly, so callers must pass 0, 1 or 2. The qualified call picks
// the helper that takes a Preset, not this function again.
void MPolarCoordinatesOptions::applyPreset(MPolarCoordinatesOptions& panel, int level)
{
    const std::array presets = {pcpanel::kEasy, pcpanel::kMedium, pcpanel::kHard};
    pcpanel::applyPreset(panel, presets[size_t(level)]);
}
