/*
 * Lays out the options panel for the inverse trigonometric questions and keeps its controls
 * consistent with one another. The tables of names and texts at the top feed two builders,
 * buildOvForm for an OvForm and setupUi for Qt widgets, so both show the same controls under the
 * same names. kFields ties each option to its control by that name, and retranslateUi and
 * optionsChanged find controls by it too, so a renamed control has to change everywhere at once.
 * After a change, optionsChanged reads the controls, enables or resets those that depend on the
 * complexity, and refreshes the examples.
 */
#include "questiontypes/trigidentities/MInverseTrigFunctionsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace inversetrigpanel {

using Panel = MInverseTrigFunctionsOptions;
using Fields = MInverseTrigFunctionsOptionFields;

// Serves as translation context, as the name the form hooks are registered under and as the form's
// object name, so changing it affects all three.
const char* const kContext = "MInverseTrigFunctionsOptions";
const char* const kTitle = "Inverse Trig Functions";
// One group has to span all the complexity radios, because buildOvForm puts some of them directly
// in the box and others in a line of their own.
const char* const kComplexityGroup = "buttonGroupComplexity";
// The three order radios are exclusive through their box alone.
const char* const kOrderGroup = "auto:functionOrderGroupBox#0";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The entry for InverseInside has to stay first: optionsChanged checks front() when it sets that
// order, and kFields names the same radio as the start of the choice.
const std::array<panelframe::Control, 3> kOrderRadios = {{
    {"inverseInside", "Inverse function on inside"},
    {"inverseOutside", "Inverse function on outside"},
    {"eitherSide", "Either"},
}};

// The check boxes of the Options box, with their members.
struct Box
{
    const char* name;
    const char* text;
    bool Fields::*member;
};
const std::array<Box, 3> kOptionBoxes = {{
    {"includeInverseReciprocalFx", "Also use sec\u207B\u00B9(x), csc\u207B\u00B9(x), cot\u207B\u00B9(x)",
     &Fields::includeInverseReciprocalFx},
    {"provideBlankGraph", "Provide a blank graph", &Fields::provideBlankGraph},
    {"avoidComposingInverses", "Avoid composing a function with its inverse", &Fields::avoidComposingInverses},
}};

// The Complexity box: each radio, and the check box beside it (if any).
struct ComplexityRow
{
    const char* radio;
    const char* text;
    // Null for a row without a check box; both builders and retranslateUi test it before use.
    const char* box;
    bool Fields::*member;
};
const char* const kDomainRangeText = "Also state the domain and range";
// The rows stand in the order of the complexity values, as the field is shown by radio index. The
// array's size comes from kComplexityCount, so a kind added there without a row here would leave a
// null radio name.
const std::array<ComplexityRow, Fields::kComplexityCount> kComplexityRows = {{
    {"evalSimple", "Evaluate an inverse trig function", nullptr, nullptr},
    {"graphInverse", "Graph an inverse trig function", "stateDomainRangeSimple", &Fields::stateDomainRangeSimple},
    {"evalComposition", "Evaluate a composition of functions", nullptr, nullptr},
    {"graphComposition", "Graph a composition of functions", "stateDomainRangeComposition",
     &Fields::stateDomainRangeComposition},
    {"rewriteComposition", "Write a composition of functions as an algebraic expression", nullptr, nullptr},
}};

// Titles for the Qt panel, looked up by object name. buildOvForm spells out the same titles
// itself, so a changed title has to be changed there too.
const std::array<panelframe::Control, 3> kBoxTexts = {{
    {"groupBox_Options", "Options"},
    {"functionOrderGroupBox", "Function Order"},
    {"groupBox_Complexity", "Complexity"},
}};

// Constructing this object during static initialisation is what registers the panel; no other code
// here refers to it.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace inversetrigpanel

namespace itpanel = inversetrigpanel;

// The flags are written as 0 or 1 and both choices are one of their radio
// buttons: a record with another byte or value is damaged.
constexpr optionfields::Table<MInverseTrigFunctionsOptionFields, MInverseTrigFunctionsOptionFields::kFieldCount>
    MInverseTrigFunctionsOptionFields::kFields = {{
    optionfields::exactFlag(&MInverseTrigFunctionsOptionFields::includeInverseReciprocalFx,
                            "includeInverseReciprocalFx"),
    optionfields::exactFlag(&MInverseTrigFunctionsOptionFields::provideBlankGraph, "provideBlankGraph"),
    optionfields::exactFlag(&MInverseTrigFunctionsOptionFields::stateDomainRangeSimple, "stateDomainRangeSimple"),
    optionfields::exactFlag(&MInverseTrigFunctionsOptionFields::stateDomainRangeComposition,
                            "stateDomainRangeComposition"),
    {&MInverseTrigFunctionsOptionFields::functionOrder, 0, kFunctionOrderCount - 1, "inverseInside",
     optionfields::Shown::RadioIndex},
    {&MInverseTrigFunctionsOptionFields::complexity, 0, kComplexityCount - 1, "evalSimple",
     optionfields::Shown::RadioIndex},
    optionfields::exactFlag(&MInverseTrigFunctionsOptionFields::avoidComposingInverses, "avoidComposingInverses"),
}};
// The table's order is also the record's layout: four flags, the two choices, then the last flag.
// Moving an entry would make stored records read into the wrong options. A malformed table stops
// the build here.
static_assert(optionfields::wellFormed(MInverseTrigFunctionsOptionFields::kFields));

// The initialisers go by position, so reordering the members of the fields struct would silently
// change the presets. The rewrite preset uses InverseInside, the one order optionsChanged allows
// for that kind.
const std::array<MInverseTrigFunctionsOptionFields, 3> MInverseTrigFunctionsOptions::kPresets = {{
    {false, true, false, false, EitherSide, EvalSimple, false},
    {false, true, false, false, EitherSide, EvalComposition, true},
    {true, false, false, false, InverseInside, RewriteComposition, true},
}};

MInverseTrigFunctionsOptions::MInverseTrigFunctionsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

void MInverseTrigFunctionsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, itpanel::kContext, itpanel::kTitle);
    form.m_objectName = QLatin1String(itpanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), itpanel::tr("Options"));
    OvWidget* optionsRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* order =
        addOvChild(optionsRow, new OvGroupBox(QStringLiteral("functionOrderGroupBox")), itpanel::tr("Function Order"));
    for (const panelframe::Control& radio : itpanel::kOrderRadios)
        addOvRadio(form, order, radio.name, itpanel::kOrderGroup, itpanel::tr(radio.text));
    OvWidget* column = optionsRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const itpanel::Box& box : itpanel::kOptionBoxes)
        addOvChild(column, new OvCheckBox(QLatin1String(box.name)), itpanel::tr(box.text));

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), itpanel::tr("Complexity"));
    for (const itpanel::ComplexityRow& row : itpanel::kComplexityRows) {
        // A row without a check box puts its radio straight into the box; the others need a
        // horizontal line to hold radio and check box side by side.
        if (!row.box) {
            addOvRadio(form, complexity, row.radio, itpanel::kComplexityGroup, itpanel::tr(row.text));
            continue;
        }
        OvWidget* line = complexity->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
        addOvRadio(form, line, row.radio, itpanel::kComplexityGroup, itpanel::tr(row.text));
        addOvChild(line, new OvCheckBox(QLatin1String(row.box)), itpanel::tr(itpanel::kDomainRangeText));
    }
    panelframe::buildOvRightPane(frame);
}

void MInverseTrigFunctionsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, itpanel::kContext, QSize(918, 462));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsRow = named(new QHBoxLayout(options), "horizontalLayout_Options");
    auto* order = named(new QGroupBox(options), "functionOrderGroupBox");
    auto* orderLayout = named(new QVBoxLayout(order), "verticalLayout_FunctionOrder");
    for (const panelframe::Control& radio : itpanel::kOrderRadios)
        orderLayout->addWidget(named(new QRadioButton(order), radio.name));
    optionsRow->addWidget(order);
    // Created without a parent; addLayout below hands it to optionsRow, which then owns it.
    auto* column = named(new QVBoxLayout, "verticalLayout_OptionBoxes");
    for (const itpanel::Box& box : itpanel::kOptionBoxes)
        column->addWidget(named(new QCheckBox(options), box.name));
    column->addStretch();
    optionsRow->addLayout(column);
    optionsRow->addStretch();
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    // A QButtonGroup is exclusive by default, so checking one complexity radio clears the others.
    auto* group = named(new QButtonGroup(panel), itpanel::kComplexityGroup);
    for (const itpanel::ComplexityRow& row : itpanel::kComplexityRows) {
        auto* line = new QHBoxLayout;
        auto* button = named(new QRadioButton(complexity), row.radio);
        group->addButton(button);
        line->addWidget(button);
        if (row.box)
            line->addWidget(named(new QCheckBox(complexity), row.box));
        line->addStretch();
        complexityLayout->addLayout(line);
    }
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // The widgets have names but no texts until this call. Both this and connectSlotsByName find
    // widgets by object name, so they have to come after everything is created and named.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MInverseTrigFunctionsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, itpanel::kContext, itpanel::kTitle);
    panelframe::setTexts(panel, itpanel::kContext, itpanel::kBoxTexts);
    panelframe::setTexts(panel, itpanel::kContext, itpanel::kOrderRadios);
    for (const itpanel::Box& box : itpanel::kOptionBoxes)
        panelframe::setText(panel, box.name, itpanel::tr(box.text));
    for (const itpanel::ComplexityRow& row : itpanel::kComplexityRows) {
        panelframe::setText(panel, row.radio, itpanel::tr(row.text));
        if (row.box)
            panelframe::setText(panel, row.box, itpanel::tr(itpanel::kDomainRangeText));
    }
}

void MInverseTrigFunctionsOptions::optionsChanged()
{
    // Has to come first: the tests below use complexity as the controls now show it.
    updateData(true);
    // Disabling leaves the two domain and range flags as they were, so a tick is still there when
    // its graph kind is chosen again. setDefaultDirections reads each flag only for its own kind.
    record("stateDomainRangeSimple")->setEnabled(complexity == GraphInverse);
    record("stateDomainRangeComposition")->setEnabled(complexity == GraphComposition);
    // Only the graph questions have a plane to give.
    const bool graph = complexity == GraphInverse || complexity == GraphComposition;
    record("provideBlankGraph")->setEnabled(graph);
    if (!graph) {
        // Field and check box are cleared together, since the question builders read the field.
        // Going back to a graph kind enables the box but doesn't restore the tick.
        provideBlankGraph = false;
        record("provideBlankGraph")->setChecked(false);
    }
    record("functionOrderGroupBox")->setEnabled(complexity == EvalComposition || complexity == GraphComposition);
    // The rewrite always puts the inverse function inside.
    if (complexity == RewriteComposition) {
        // The order box is disabled for this kind, so the choice has to be set here. It stays at
        // InverseInside when another kind is picked afterwards.
        functionOrder = InverseInside;
        record(itpanel::kOrderRadios.front().name)->setChecked(true);
    }
    // Relies on the numbering of the kinds: the three compositions come from EvalComposition
    // upwards, the two single-function kinds below it.
    record("avoidComposingInverses")->setEnabled(complexity >= EvalComposition);
    // Comes last so that the examples are made from the corrected fields.
    updateExamples();
}
