#include "questiontypes/polar/MPolarCoordinatesOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace polarcoordinatespanel {

using Panel = MPolarCoordinatesOptions;
using Fields = MPolarCoordinatesOptionFields;

const char* const kContext = "MPolarCoordinatesOptions";
const char* const kTitle = "Polar Coordinates";
const char* const kOptionsBox = "groupBox_Options";
const char* const kComplexityBox = "groupBox_Complexity";

struct Button
{
    const char* name;
    const char* text;
};
template <size_t N>
using Buttons = std::array<Button, N>;

// A radio group: its box, the box's title, the form's group name and the
// buttons in index order (the index is the option's value).
template <size_t N>
struct RadioBox
{
    const char* box;
    const char* title;
    const char* group;
    Buttons<N> buttons;
};
const RadioBox<3> kUnits{"unitsGroupBox",
                         "Units",
                         "auto:unitsGroupBox#0",
                         {{{"degrees", "Degrees"}, {"radians", "Radians"}, {"eitherUnits", "Either"}}}};
const RadioBox<3> kAnswers{
    "groupBox",
    "Answers",
    "auto:groupBox#0",
    {{{"answersExact", "Exact"}, {"answersApproximate", "Approximate"}, {"answersBoth", "Both"}}}};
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
    const char* name;
    const char* text;
    bool Fields::*member;
};
const std::array<Box, 3> kBoxes = {{
    {"allowNegativeDistances", "Allow negative radii", &Fields::allowNegativeDistances},
    {"allowNegativeAngles", "Allow negative angles", &Fields::allowNegativeAngles},
    {"provideGraph", "Provide a blank graph", &Fields::provideGraph},
}};

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Which controls a kind of question offers: the answer forms are those of
// a distance; rectangular to polar asks for r > 0 and one turn of angles,
// so neither negative values nor a mix of units.
struct EnableRow
{
    const char* control;
    // bit c set: enabled for complexity c
    int enabledFor;
};
const std::array<EnableRow, 6> kEnableRules = {{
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
constexpr Preset kHard{Fields::Radians, Fields::ConvertCoordinatesGivenRectangular};

void applyPreset(Panel& panel, const Preset& preset)
{
    panel.unitsChoice = preset.units;
    panel.complexity = preset.complexity;
}

template <size_t N>
void addOvRadioBox(OvForm& form, OvWidget* parent, const RadioBox<N>& radios)
{
    OvWidget* box = panelframe::addOvChild(parent, new OvGroupBox(QLatin1String(radios.box)), tr(radios.title));
    for (const Button& button : radios.buttons)
        panelframe::addOvRadio(form, box, button.name, radios.group, tr(button.text));
}

// A group box of stacked radio buttons in a button group, the first checked.
template <size_t N>
QGroupBox* radioColumn(QWidget* owner, const RadioBox<N>& radios)
{
    QGroupBox* box = panelframe::named(new QGroupBox(owner), radios.box);
    auto* layout = new QVBoxLayout(box);
    for (const Button& button : radios.buttons)
        layout->addWidget(panelframe::named(new QRadioButton(box), button.name));
    box->findChild<QRadioButton*>(QLatin1String(radios.buttons[0].name))->setChecked(true);
    return box;
}

template <size_t N>
void retranslateRadioBox(QWidget* panel, const RadioBox<N>& radios)
{
    panelframe::setText(panel, radios.box, tr(radios.title));
    for (const Button& button : radios.buttons)
        panelframe::setText(panel, button.name, tr(button.text));
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace polarcoordinatespanel

namespace pcpanel = polarcoordinatespanel;

MPolarCoordinatesOptions::MPolarCoordinatesOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MPolarCoordinatesOptions::~MPolarCoordinatesOptions() = default;

void MPolarCoordinatesOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pcpanel::kContext, pcpanel::kTitle);
    form.m_objectName = QLatin1String(pcpanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(pcpanel::kOptionsBox)), pcpanel::tr("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    pcpanel::addOvRadioBox(form, row, pcpanel::kUnits);
    pcpanel::addOvRadioBox(form, row, pcpanel::kAnswers);
    OvWidget* column = row->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const pcpanel::Box& box : pcpanel::kBoxes)
        addOvChild(column, new OvCheckBox(QLatin1String(box.name)), pcpanel::tr(box.text));

    pcpanel::addOvRadioBox(form, frame.left, pcpanel::kComplexity);
    panelframe::buildOvRightPane(frame);
}

void MPolarCoordinatesOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pcpanel::kContext, QSize(859, 453));

    auto* options = named(new QGroupBox(panel), pcpanel::kOptionsBox);
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_Options");
    row->addWidget(pcpanel::radioColumn(options, pcpanel::kUnits));
    row->addWidget(pcpanel::radioColumn(options, pcpanel::kAnswers));
    auto* column = named(new QVBoxLayout, "verticalLayout_Boxes");
    column->addStretch();
    for (const pcpanel::Box& box : pcpanel::kBoxes)
        column->addWidget(named(new QCheckBox(options), box.name));
    column->addStretch();
    row->addLayout(column);
    row->addStretch();
    frame.left->addWidget(options);

    frame.left->addWidget(pcpanel::radioColumn(panel, pcpanel::kComplexity));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MPolarCoordinatesOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pcpanel::kContext, pcpanel::kTitle);
    panelframe::setText(panel, pcpanel::kOptionsBox, pcpanel::tr("Options"));
    pcpanel::retranslateRadioBox(panel, pcpanel::kUnits);
    pcpanel::retranslateRadioBox(panel, pcpanel::kAnswers);
    pcpanel::retranslateRadioBox(panel, pcpanel::kComplexity);
    for (const pcpanel::Box& box : pcpanel::kBoxes)
        panelframe::setText(panel, box.name, pcpanel::tr(box.text));
}

void MPolarCoordinatesOptions::exchangeData(MDataExchange& dx)
{
    MStandardQueryOptions::exchangeData(dx);
    exchangeCheckBool(dx, record("provideGraph"), provideGraph);
    exchangeCheckBool(dx, record("allowNegativeDistances"), allowNegativeDistances);
    exchangeCheckBool(dx, record("allowNegativeAngles"), allowNegativeAngles);
    exchangeRadioIndex(dx, record(pcpanel::kUnits.buttons[0].name), unitsChoice);
    exchangeRadioIndex(dx, record(pcpanel::kAnswers.buttons[0].name), answers);
    exchangeRadioIndex(dx, record(pcpanel::kComplexity.buttons[0].name), complexity);
}

void MPolarCoordinatesOptions::optionsChanged()
{
    updateData(true);
    const int bit = complexity >= 0 && complexity < kComplexityCount ? 1 << complexity : 0;
    for (const pcpanel::EnableRow& rule : pcpanel::kEnableRules)
        record(rule.control)->setEnabled((rule.enabledFor & bit) != 0);
    // The unit the rule gives is shown at once and saved with the next
    // change of the controls.
    if (withRules().unitsChoice != unitsChoice)
        record(pcpanel::kUnits.buttons[size_t(withRules().unitsChoice)].name)->setChecked(true);
    updateExamples();
}

void MPolarCoordinatesOptions::setEasyOptions()
{
    pcpanel::applyPreset(*this, pcpanel::kEasy);
}

void MPolarCoordinatesOptions::setMediumOptions()
{
    pcpanel::applyPreset(*this, pcpanel::kMedium);
}

void MPolarCoordinatesOptions::setHardOptions()
{
    pcpanel::applyPreset(*this, pcpanel::kHard);
}
