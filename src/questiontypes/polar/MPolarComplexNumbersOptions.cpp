#include "questiontypes/polar/MPolarComplexNumbersOptions.h"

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

namespace polarcomplexpanel {

using Panel = MPolarComplexNumbersOptions;
using Fields = MPolarComplexNumbersOptionFields;

const char* const kContext = "MPolarComplexNumbersOptions";
const char* const kTitle = "Complex Numbers in Polar Form";
const char* const kOptionsBox = "groupBox_Options";
const char* const kAnswerBox = "ansGroupBox";
const char* const kGraphBox = "provideGraph";

struct Button
{
    const char* name;
    const char* text;
};

// A radio group: its box, the box's title, the form's group name and the
// buttons in index order (the index is the option's value).
template <size_t N>
struct RadioBox
{
    const char* box;
    const char* title;
    const char* group;
    std::array<Button, N> buttons;
};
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
struct EnableRow
{
    const char* control;
    // bit k set: enabled for kind k
    int enabledFor;
};
const std::array<EnableRow, 2> kEnableRules = {{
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
    panel.provideBlankGraph = false;
    panel.givenForm = preset.givenForm;
    panel.answerForm = preset.answerForm;
    panel.unitsChoice = preset.units;
    panel.questionKind = preset.kind;
}

template <size_t N>
void addOvRadioBox(OvForm& form, OvWidget* parent, const RadioBox<N>& radios)
{
    OvWidget* box = panelframe::addOvChild(parent, new OvGroupBox(QLatin1String(radios.box)), tr(radios.title));
    for (const Button& button : radios.buttons)
        panelframe::addOvRadio(form, box, button.name, radios.group, tr(button.text));
}

// A group box of stacked radio buttons, the first checked.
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

} // namespace polarcomplexpanel

namespace pcxpanel = polarcomplexpanel;

MPolarComplexNumbersOptions::MPolarComplexNumbersOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MPolarComplexNumbersOptions::~MPolarComplexNumbersOptions() = default;

void MPolarComplexNumbersOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pcxpanel::kContext, pcxpanel::kTitle);
    form.m_objectName = QLatin1String(pcxpanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(pcxpanel::kOptionsBox)), pcxpanel::tr("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    pcxpanel::addOvRadioBox(form, row, pcxpanel::kGiven);
    pcxpanel::addOvRadioBox(form, row, pcxpanel::kAnswer);
    pcxpanel::addOvRadioBox(form, row, pcxpanel::kUnits);
    addOvChild(options, new OvCheckBox(QLatin1String(pcxpanel::kGraphBox)), pcxpanel::tr(pcxpanel::kGraphText));

    pcxpanel::addOvRadioBox(form, frame.left, pcxpanel::kComplexity);
    panelframe::buildOvRightPane(frame);
}

void MPolarComplexNumbersOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pcxpanel::kContext, QSize(912, 523));

    auto* options = named(new QGroupBox(panel), pcxpanel::kOptionsBox);
    auto* column = named(new QVBoxLayout(options), "verticalLayout_Options");
    auto* row = named(new QHBoxLayout, "horizontalLayout_Options");
    row->addWidget(pcxpanel::radioColumn(options, pcxpanel::kGiven));
    row->addWidget(pcxpanel::radioColumn(options, pcxpanel::kAnswer));
    row->addWidget(pcxpanel::radioColumn(options, pcxpanel::kUnits));
    row->addStretch();
    column->addLayout(row);
    column->addWidget(named(new QCheckBox(options), pcxpanel::kGraphBox));
    frame.left->addWidget(options);

    frame.left->addWidget(pcxpanel::radioColumn(panel, pcxpanel::kComplexity));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MPolarComplexNumbersOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pcxpanel::kContext, pcxpanel::kTitle);
    panelframe::setText(panel, pcxpanel::kOptionsBox, pcxpanel::tr("Options"));
    pcxpanel::retranslateRadioBox(panel, pcxpanel::kGiven);
    pcxpanel::retranslateRadioBox(panel, pcxpanel::kAnswer);
    pcxpanel::retranslateRadioBox(panel, pcxpanel::kUnits);
    pcxpanel::retranslateRadioBox(panel, pcxpanel::kComplexity);
    panelframe::setText(panel, pcxpanel::kGraphBox, pcxpanel::tr(pcxpanel::kGraphText));
}

void MPolarComplexNumbersOptions::exchangeData(MDataExchange& dx)
{
    MStandardQueryOptions::exchangeData(dx);
    exchangeCheckBool(dx, record(pcxpanel::kGraphBox), provideBlankGraph);
    exchangeRadioIndex(dx, record(pcxpanel::kGiven.buttons[0].name), givenForm);
    exchangeRadioIndex(dx, record(pcxpanel::kAnswer.buttons[0].name), answerForm);
    exchangeRadioIndex(dx, record(pcxpanel::kUnits.buttons[0].name), unitsChoice);
    exchangeRadioIndex(dx, record(pcxpanel::kComplexity.buttons[0].name), questionKind);
}

void MPolarComplexNumbersOptions::optionsChanged()
{
    updateData(true);
    const int bit = questionKind >= 0 && questionKind < kKindCount ? 1 << questionKind : 0;
    for (const pcxpanel::EnableRow& rule : pcxpanel::kEnableRules)
        record(rule.control)->setEnabled((rule.enabledFor & bit) != 0);
    // Leaving graphing takes the blank graph away with it.
    if (withRules().provideBlankGraph != provideBlankGraph) {
        provideBlankGraph = false;
        record(pcxpanel::kGraphBox)->setChecked(false);
    }
    updateExamples();
}

void MPolarComplexNumbersOptions::setEasyOptions()
{
    pcxpanel::applyPreset(*this, pcxpanel::kEasy);
}

void MPolarComplexNumbersOptions::setMediumOptions()
{
    pcxpanel::applyPreset(*this, pcxpanel::kMedium);
}

void MPolarComplexNumbersOptions::setHardOptions()
{
    pcxpanel::applyPreset(*this, pcxpanel::kHard);
}
