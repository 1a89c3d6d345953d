/*
 * Defines the options of the trigonometric equation questions: their presets, their record fields
 * and the panel that edits them. The panel is described twice, as an Ov form and as Qt widgets,
 * both from the same tables of names and texts, so a control added to one description belongs in
 * the other too. Control names tie the parts together, since texts are set and boxes looked up by
 * them. When a control changes, optionsChanged reads the fields, restores a missing choice and
 * then refreshes the examples.
 */
#include "questiontypes/trigidentities/MTrigEquationsOptions.h"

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

namespace trigequationspanel {

using Panel = MTrigEquationsOptions;
using Fields = MTrigEquationsOptionFields;

// This string is the translation context, the form's object name and the name its hooks are
// registered under, so changing it affects all three.
const char* const kContext = "MTrigEquationsOptions";
const char* const kTitle = "Trig Equations";
const char* const kUnitsGroup = "buttonGroup16";

// The tables below hold untranslated literals, and translation happens at each call, so texts can
// be set again after a change of language.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A check box with its member.
struct Box
{
    // The control's object name, the same string that kFields gives for the option. optionsChanged
    // passes it to record() to find the box.
    const char* name;
    const char* text;
    // The pointer to member lets one table serve both the controls and methodEnabled, without a
    // switch over the kinds.
    bool Fields::*member;
};
// The first entry is also the one optionsChanged falls back on, so reordering would change that
// default.
const std::array<Box, 2> kRatioBoxes = {{
    {"basicRatios", "Sine, cosine, tangent", &Fields::basicRatios},
    {"reciprocalRatios", "Secant, cosecant, cotangent", &Fields::reciprocalRatios},
}};
// The methods in the order of their kinds, 1 to 5.
const std::array<Box, Fields::kMethodCount> kMethodBoxes = {{
    {"squareRoot", "Take square roots", &Fields::squareRoot},
    {"commonFactor", "Factor out a common factor", &Fields::commonFactor},
    {"trinomial", "Factor a trinomial", &Fields::trinomial},
    {"pythagoreanIdentity", "Use a Pythagorean identity", &Fields::pythagoreanIdentity},
    {"squareBothSides", "Square both sides then use a Pythagorean identity", &Fields::squareBothSides},
}};
// The unit is shown by radio index, so this order has to agree with that of the unit choices,
// degrees first.
const std::array<panelframe::Control, 2> kUnitRadios = {{
    {"degrees", "Degrees"},
    {"radians", "Radians"},
}};
// Each name must match the one setupUi gives its group box, as the text is assigned by name.
const std::array<panelframe::Control, 4> kBoxTexts = {{
    {"groupBox_Options", "Options"},
    {"ratiosGroupBox", "Ratios"},
    {"unitsGroupBox", "Units"},
    {"complexityGroupBox", "Complexity"},
}};

// Nothing refers to this object; it exists for its constructor, which registers the form's hooks
// during static initialization.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace trigequationspanel

// The presets set every option but the question type.
const std::array<MTrigEquationsOptionFields, 3> MTrigEquationsOptions::kPresets = {{
    {true, false, true, false, false, false, false, Fields::kDegreesChoice},
    {true, true, false, true, true, false, false, Fields::kRadiansChoice},
    {false, true, false, false, false, false, true, Fields::kRadiansChoice},
}};

namespace teqpanel = trigequationspanel;

// The unit is one of its radio buttons; a record with another is damaged.
constexpr optionfields::Table<MTrigEquationsOptionFields, MTrigEquationsOptionFields::kFieldCount>
    MTrigEquationsOptionFields::kFields = {{
    {&MTrigEquationsOptionFields::basicRatios, "basicRatios"},
    {&MTrigEquationsOptionFields::reciprocalRatios, "reciprocalRatios"},
    {&MTrigEquationsOptionFields::squareRoot, "squareRoot"},
    {&MTrigEquationsOptionFields::commonFactor, "commonFactor"},
    {&MTrigEquationsOptionFields::trinomial, "trinomial"},
    {&MTrigEquationsOptionFields::pythagoreanIdentity, "pythagoreanIdentity"},
    {&MTrigEquationsOptionFields::squareBothSides, "squareBothSides"},
    {&MTrigEquationsOptionFields::unitsChoice, MTrigEquationsOptionFields::kDegreesChoice,
     MTrigEquationsOptionFields::kRadiansChoice, "degrees", optionfields::Shown::RadioIndex},
}};
// Checked at compile time, so a malformed field table stops the build instead of disturbing the
// reading of records.
static_assert(optionfields::wellFormed(MTrigEquationsOptionFields::kFields));

// The range check comes first because kind - 1 is used as an index: kind 3 reads entry 2, the
// trinomial, while kind 0 or 6 is simply not enabled.
bool MTrigEquationsOptionFields::methodEnabled(int kind) const
{
    if (kind < 1 || kind > kMethodCount)
        return false;
    return this->*teqpanel::kMethodBoxes[size_t(kind - 1)].member;
}

// The result runs from 0 to 5. The second preset, with common factor and trinomial, gives 2.
int MTrigEquationsOptionFields::enabledMethodCount() const
{
    int count = 0;
    for (int kind = 1; kind <= kMethodCount; ++kind)
        count += methodEnabled(kind) ? 1 : 0;
    return count;
}

MTrigEquationsOptions::MTrigEquationsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Follows the same nesting as setupUi: ratios and units side by side within the options box, and
// the methods in a box below. Texts are given at creation here, whereas setupUi leaves them to
// retranslateUi.
void MTrigEquationsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, teqpanel::kContext, teqpanel::kTitle);
    form.m_objectName = QLatin1String(teqpanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), teqpanel::tr("Options"));
    OvWidget* optionsRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_2")));
    OvWidget* ratios =
        addOvChild(optionsRow, new OvGroupBox(QStringLiteral("ratiosGroupBox")), teqpanel::tr("Ratios"));
    for (const teqpanel::Box& box : teqpanel::kRatioBoxes)
        addOvChild(ratios, new OvCheckBox(QLatin1String(box.name)), teqpanel::tr(box.text));
    OvWidget* units = addOvChild(optionsRow, new OvGroupBox(QStringLiteral("unitsGroupBox")), teqpanel::tr("Units"));
    panelframe::addOvRadios(form, units, teqpanel::kUnitRadios, teqpanel::kUnitsGroup, teqpanel::kContext);

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("complexityGroupBox")), teqpanel::tr("Complexity"));
    for (const teqpanel::Box& box : teqpanel::kMethodBoxes)
        addOvChild(complexity, new OvCheckBox(QLatin1String(box.name)), teqpanel::tr(box.text));
    panelframe::buildOvRightPane(frame);
}

void MTrigEquationsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, teqpanel::kContext, QSize(897, 429));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsRow = named(new QHBoxLayout(options), "horizontalLayout_2");
    auto* ratios = named(new QGroupBox(options), "ratiosGroupBox");
    auto* ratiosLayout = named(new QVBoxLayout(ratios), "verticalLayout_4");
    // The boxes are created without text but with their names, which retranslateUi needs to find
    // them.
    for (const teqpanel::Box& box : teqpanel::kRatioBoxes)
        ratiosLayout->addWidget(named(new QCheckBox(ratios), box.name));
    optionsRow->addWidget(ratios);
    QGroupBox* units = panelframe::addRadioColumn(panel, options, "unitsGroupBox", "verticalLayout_6",
                                                  teqpanel::kUnitRadios, teqpanel::kUnitsGroup);
    optionsRow->addWidget(units);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "complexityGroupBox");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout");
    for (const teqpanel::Box& box : teqpanel::kMethodBoxes)
        complexityLayout->addWidget(named(new QCheckBox(complexity), box.name));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 0));

    // Runs after all controls exist, since it reaches them by object name.
    retranslateUi(panel);
    // Qt matches slots named on_object_signal with child objects by name, so this too must wait
    // until the widgets are created and named.
    QMetaObject::connectSlotsByName(panel);
}

// Creates nothing and only replaces texts, so it can be run again on a finished panel.
void MTrigEquationsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, teqpanel::kContext, teqpanel::kTitle);
    panelframe::setTexts(panel, teqpanel::kContext, teqpanel::kBoxTexts);
    panelframe::setTexts(panel, teqpanel::kContext, teqpanel::kUnitRadios);
    for (const teqpanel::Box& box : teqpanel::kRatioBoxes)
        panelframe::setText(panel, box.name, teqpanel::tr(box.text));
    for (const teqpanel::Box& box : teqpanel::kMethodBoxes)
        panelframe::setText(panel, box.name, teqpanel::tr(box.text));
}

// Unchecking the last method, for example, leaves a count of 0, and "Take square roots" is checked
// again at once.
void MTrigEquationsOptions::optionsChanged()
{
    // Brings the fields up to date with the controls, because the tests below read the fields.
    updateData(true);
    // The panel takes no empty choice: some ratio and some method always
    // stay checked.
    if (!basicRatios && !reciprocalRatios) {
        // Field and box are both set: the exchange has already run, so changing the box alone
        // could leave the field false for the examples.
        basicRatios = true;
        record(teqpanel::kRatioBoxes.front().name)->setChecked(true);
    }
    if (enabledMethodCount() == 0) {
        squareRoot = true;
        record(teqpanel::kMethodBoxes.front().name)->setChecked(true);
    }
    // Comes last so that the examples are made from the corrected options.
    updateExamples();
}
