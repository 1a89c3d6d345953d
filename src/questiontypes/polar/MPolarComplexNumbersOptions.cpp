/*
 * Builds the options panel twice from one set of tables, as an OvForm description and as Qt
 * widgets, so names, texts and button order are shared by both. The same object names recur in the
 * field table, which ties the saved members to their controls. When a control changes, the values
 * are pulled into the members, boxes the chosen kind does not use are disabled, a blank graph
 * outside graphing is dropped, and the examples are refreshed. Presets write only the members.
 */
#include "questiontypes/polar/MPolarComplexNumbersOptions.h"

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

namespace polarcomplexpanel {

using Panel = MPolarComplexNumbersOptions;
using Fields = MPolarComplexNumbersOptionFields;

const char* const kContext = "MPolarComplexNumbersOptions";
const char* const kTitle = "Complex Numbers in Polar Form";
const char* const kOptionsBox = "groupBox_Options";
const char* const kAnswerBox = "ansGroupBox";
const char* const kGraphBox = "provideGraph";

template <size_t N>
using RadioBox = polarradioboxes::RadioBox<N>;
// A button's position is the value saved in givenForm: givenPolar sits at index 1, which is
// GivenPolar. The first button's name is also the control name in the kFields row, so a rename has
// to be made in both places.
const RadioBox<3> kGiven{"givenGroupBox",
                         "Given",
                         "auto:givenGroupBox#0",
                         {{{"givenRectangular", "Rectangular form"},
                           {"givenPolar", "Polar form"},
                           {"givenEither", "Either"}}}};
const RadioBox<3> kAnswer{kAnswerBox,
                          "Answer in",
                          "auto:ansGroupBox#0",
                          {{{"ansRectangular", "Rectangular form"},
                            {"ansPolar", "Polar form"},
                            {"ansSame", "Same as given"}}}};
const RadioBox<3> kUnits{"unitsGroupBox",
                         "Units",
                         "auto:unitsGroupBox#0",
                         {{{"degrees", "Degrees"}, {"radians", "Radians"}, {"eitherUnits", "Either"}}}};
// The array length comes from kKindCount and the position is the saved questionKind, so findPower
// at index 5 is Power. A new kind needs a row here, an enumerator and a higher count together;
// placing it anywhere but last would change what saved numbers mean.
const RadioBox<Fields::kKindCount> kComplexity{
    "groupBox_Complexity",
    "Complexity",
    "auto:groupBox_Complexity#0",
    {{
        {"findAbsoluteValue", "Find the absolute value"},
        {"findGraph", "Graph the number"},
        {"findOtherForm", "Convert polar to rectangular form and rectangular to polar form"},
        {"findProduct", "Find the product of two numbers"},
        {"findQuotient", "Find the quotient of two numbers"},
        {"findPower", "Find the power of a number"},
        {"findRoots", "Find the roots of a number"},
    }}};
const char* const kGraphText = "Provide a blank graph";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Which controls a kind offers: an absolute value is a number, and a
// conversion's answer is always in the other form, so neither reads
// "Answer in"; only a graphing exercise has a graph to leave blank.
const std::array<polarradioboxes::KindEnableRow, 2> kEnableRules = {{
    {kAnswerBox, panelframe::givenMask({Fields::Graph, Fields::Multiply, Fields::Divide, Fields::Power, Fields::Root})},
    {kGraphBox, panelframe::givenMask({Fields::Graph})},
}};

struct Preset
{
    int givenForm;
    int answerForm;
    int units;
    int kind;
};
constexpr Preset kEasy{Fields::GivenPolar, Fields::AnswerPolar, Fields::Degrees, Fields::AbsoluteValue};
constexpr Preset kMedium{Fields::GivenEither, Fields::AnswerSameAsGiven, Fields::EitherUnits, Fields::Convert};
constexpr Preset kHard{Fields::GivenRectangular, Fields::AnswerRectangular, Fields::EitherUnits, Fields::Root};

void applyPreset(Panel& panel, const Preset& preset)
{
    // None of the three presets asks for graphing (their kinds are AbsoluteValue, Convert and
    // Root), so a blank graph left on from earlier would contradict withRules().
    panel.provideBlankGraph = false;
    panel.givenForm = preset.givenForm;
    panel.answerForm = preset.answerForm;
    panel.unitsChoice = preset.units;
    panel.questionKind = preset.kind;
}

// The constructor of this namespace-scope object hands over the form hooks during static
// initialisation. Nothing else here refers to it, yet removing it would drop the registration.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace polarcomplexpanel

namespace pcxpanel = polarcomplexpanel;

// Row order is the saved order, and both limits are inclusive: kFormCount - 1 is 2, so a givenForm
// of 2 is in range and 3 is not. A radio row names the first button of its group. The definition
// is constexpr so that the assertion below can read it.
constexpr optionfields::Table<MPolarComplexNumbersOptionFields, MPolarComplexNumbersOptionFields::kFieldCount>
    MPolarComplexNumbersOptionFields::kFields = {{
    {&MPolarComplexNumbersOptionFields::provideBlankGraph, "provideGraph"},
    {&MPolarComplexNumbersOptionFields::givenForm, 0, kFormCount - 1, "givenRectangular",
     optionfields::Shown::RadioIndex},
    {&MPolarComplexNumbersOptionFields::answerForm, 0, kFormCount - 1, "ansRectangular",
     optionfields::Shown::RadioIndex},
    {&MPolarComplexNumbersOptionFields::unitsChoice, 0, kUnitsCount - 1, "degrees", optionfields::Shown::RadioIndex},
    {&MPolarComplexNumbersOptionFields::questionKind, 0, kKindCount - 1, "findAbsoluteValue",
     optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MPolarComplexNumbersOptionFields::kFields));

MPolarComplexNumbersOptions::MPolarComplexNumbersOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Has to list the same boxes in the same nesting as setupUi, because the two builders share tables
// but not layout code.
void MPolarComplexNumbersOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pcxpanel::kContext, pcxpanel::kTitle);
    form.m_objectName = QLatin1String(pcxpanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(pcxpanel::kOptionsBox)), pcxpanel::tr("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    polarradioboxes::addOvRadioBox(form, row, pcxpanel::kContext, pcxpanel::kGiven);
    polarradioboxes::addOvRadioBox(form, row, pcxpanel::kContext, pcxpanel::kAnswer);
    polarradioboxes::addOvRadioBox(form, row, pcxpanel::kContext, pcxpanel::kUnits);
    addOvChild(options, new OvCheckBox(QLatin1String(pcxpanel::kGraphBox)), pcxpanel::tr(pcxpanel::kGraphText));

    polarradioboxes::addOvRadioBox(form, frame.left, pcxpanel::kContext, pcxpanel::kComplexity);
    panelframe::buildOvRightPane(frame);
}

void MPolarComplexNumbersOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pcxpanel::kContext, QSize(912, 523));

    auto* options = named(new QGroupBox(panel), pcxpanel::kOptionsBox);
    auto* column = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Made without a parent; addLayout below hands it to column, which then owns it.
    auto* row = named(new QHBoxLayout, "horizontalLayout_Options");
    row->addWidget(polarradioboxes::radioColumn(options, pcxpanel::kGiven));
    row->addWidget(polarradioboxes::radioColumn(options, pcxpanel::kAnswer));
    row->addWidget(polarradioboxes::radioColumn(options, pcxpanel::kUnits));
    row->addStretch();
    column->addLayout(row);
    column->addWidget(named(new QCheckBox(options), pcxpanel::kGraphBox));
    frame.left->addWidget(options);

    frame.left->addWidget(polarradioboxes::radioColumn(panel, pcxpanel::kComplexity));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Addresses the controls by object name, so it runs once they have all been created and named.
    // The connection by name that follows depends on the names in the same way.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MPolarComplexNumbersOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pcxpanel::kContext, pcxpanel::kTitle);
    panelframe::setText(panel, pcxpanel::kOptionsBox, pcxpanel::tr("Options"));
    polarradioboxes::retranslateRadioBox(panel, pcxpanel::kContext, pcxpanel::kGiven);
    polarradioboxes::retranslateRadioBox(panel, pcxpanel::kContext, pcxpanel::kAnswer);
    polarradioboxes::retranslateRadioBox(panel, pcxpanel::kContext, pcxpanel::kUnits);
    polarradioboxes::retranslateRadioBox(panel, pcxpanel::kContext, pcxpanel::kComplexity);
    panelframe::setText(panel, pcxpanel::kGraphBox, pcxpanel::tr(pcxpanel::kGraphText));
}

void MPolarComplexNumbersOptions::optionsChanged()
{
    // Pull first: the lines below read questionKind and provideBlankGraph from the members, which
    // would otherwise still hold the values from before the change.
    updateData(true);
    // Graph (1) is listed in both rows of the rules, Multiply (3) only in the one for "Answer in",
    // and AbsoluteValue (0) in neither.
    polarradioboxes::enableForKind(*this, pcxpanel::kEnableRules, questionKind, kKindCount);
    // Leaving graphing takes the blank graph away with it.
    if (withRules().provideBlankGraph != provideBlankGraph) {
        // The member and its check box change together, or the next pull would bring the old tick
        // back.
        provideBlankGraph = false;
        record(pcxpanel::kGraphBox)->setChecked(false);
    }
    updateExamples();
}

void MPolarComplexNumbersOptions::applyPreset(MPolarComplexNumbersOptions& panel, int level)
{
    // The array order is the meaning of level, which is used as an index and must be 0, 1 or 2.
    const std::array presets = {pcxpanel::kEasy, pcxpanel::kMedium, pcxpanel::kHard};
    // The qualified name is needed: inside this method a plain applyPreset would find the class's
    // own function, which hides the one in the namespace.
    pcxpanel::applyPreset(panel, presets[size_t(level)]);
}
