/*
 * Holds the option fields of the harder trigonometric equations and the panel that edits them. Two
 * forms are described, one of Ov widgets and one of Qt widgets, and both take their family boxes
 * and unit radios from the same arrays. Those control names also appear in kFields, which ties
 * each field to its control, so a renamed control must change in both places. An edit arrives in
 * optionsChanged, which reads the controls into the fields, restores a family if none is left and
 * then refreshes the examples.
 */
#include "questiontypes/trigidentities/MMoreTrigEquationsOptions.h"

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

namespace moretrigequationspanel {

using Panel = MMoreTrigEquationsOptions;
using Fields = MMoreTrigEquationsOptionFields;

// Used as the translation context, the name the form hooks are registered under and the object
// name of the form, so changing it affects all three.
const char* const kContext = "MMoreTrigEquationsOptions";
const char* const kTitle = "More Trig Equations";
const char* const kUnitsGroup = "buttonGroup16";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A check box with its member.
struct Box
{
    // The object name of the check box, which has to match the name given for the same member in
    // kFields.
    const char* name;
    const char* text;
    bool Fields::*member;
};
// The families in the order of their numbers, 1 to 4.
const std::array<Box, Fields::kFamilyCount> kFamilyBoxes = {{
    {"doubleAngle", "Use a double-angle identity", &Fields::useDoubleAngle},
    {"halfAngle", "Use a half-angle identity", &Fields::useHalfAngle},
    {"sumToProduct", "Use a sum-to-product identity", &Fields::useSumToProduct},
    {"sumToProductHarder", "Use a sum-to-product identity and then factor", &Fields::useSumToProductThenFactor},
}};
// The unit is shown as a radio index counted from "degrees" in kFields, so the order here matters
// as well as the names.
const std::array<panelframe::Control, 2> kUnitRadios = {{
    {"degrees", "Degrees"},
    {"radians", "Radians"},
}};
// These titles reach the Qt form through retranslateUi; buildOvForm writes the same names and
// titles itself, so a change belongs in both.
const std::array<panelframe::Control, 3> kBoxTexts = {{
    {"groupBox_Options", "Options"},
    {"unitsGroupBox", "Units"},
    {"complexityGroupBox", "Complexity"},
}};

// Exists for its constructor, which registers both ways of making the form during static
// initialization.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace moretrigequationspanel

// The presets set every option but the question type.
const std::array<MMoreTrigEquationsOptionFields, 3> MMoreTrigEquationsOptions::kPresets = {{
    {true, false, false, false, Fields::kDegreesChoice},
    {true, true, true, false, Fields::kRadiansChoice},
    {false, true, false, true, Fields::kRadiansChoice},
}};

namespace mteqpanel = moretrigequationspanel;

// The unit is one of its radio buttons; a record with another is damaged.
constexpr optionfields::Table<MMoreTrigEquationsOptionFields, MMoreTrigEquationsOptionFields::kFieldCount>
    MMoreTrigEquationsOptionFields::kFields = {{
    {&MMoreTrigEquationsOptionFields::useDoubleAngle, "doubleAngle"},
    {&MMoreTrigEquationsOptionFields::useHalfAngle, "halfAngle"},
    {&MMoreTrigEquationsOptionFields::useSumToProduct, "sumToProduct"},
    {&MMoreTrigEquationsOptionFields::useSumToProductThenFactor, "sumToProductHarder"},
    {&MMoreTrigEquationsOptionFields::units, MMoreTrigEquationsOptionFields::kDegreesChoice,
     MMoreTrigEquationsOptionFields::kRadiansChoice, "degrees", optionfields::Shown::RadioIndex},
}};
// Stops the build if the table breaks the rules of wellFormed, rather than letting a bad entry
// show up at run time.
static_assert(optionfields::wellFormed(MMoreTrigEquationsOptionFields::kFields));

// Families count from 1, so 2 reads entry 1 of kFamilyBoxes, useHalfAngle; 0 or 5 gives false
// instead of reading outside the array.
bool MMoreTrigEquationsOptionFields::familyEnabled(int family) const
{
    if (family < 1 || family > kFamilyCount)
        return false;
    return this->*mteqpanel::kFamilyBoxes[size_t(family - 1)].member;
}

int MMoreTrigEquationsOptionFields::enabledFamilyCount() const
{
    int count = 0;
    for (int family = 1; family <= kFamilyCount; ++family)
        count += familyEnabled(family) ? 1 : 0;
    return count;
}

// Changes the field only, and only when no family is on. A caller with a visible panel must set
// the check box too, as optionsChanged does.
void MMoreTrigEquationsOptionFields::enableSomeFamily()
{
    if (enabledFamilyCount() == 0)
        useDoubleAngle = true;
}

MMoreTrigEquationsOptions::MMoreTrigEquationsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

void MMoreTrigEquationsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, mteqpanel::kContext, mteqpanel::kTitle);
    form.m_objectName = QLatin1String(mteqpanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), mteqpanel::tr("Options"));
    OvWidget* units = addOvChild(options, new OvGroupBox(QStringLiteral("unitsGroupBox")), mteqpanel::tr("Units"));
    panelframe::addOvRadios(form, units, mteqpanel::kUnitRadios, mteqpanel::kUnitsGroup, mteqpanel::kContext);

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("complexityGroupBox")), mteqpanel::tr("Complexity"));
    for (const mteqpanel::Box& box : mteqpanel::kFamilyBoxes)
        addOvChild(complexity, new OvCheckBox(QLatin1String(box.name)), mteqpanel::tr(box.text));
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without captions; retranslateUi fills them in near the end, once all the
// names it looks up exist.
void MMoreTrigEquationsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, mteqpanel::kContext, QSize(897, 429));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QHBoxLayout(options), "horizontalLayout_2");
    QGroupBox* units = panelframe::addRadioColumn(panel, options, "unitsGroupBox", "verticalLayout_6",
                                                  mteqpanel::kUnitRadios, mteqpanel::kUnitsGroup);
    optionsLayout->addWidget(units);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "complexityGroupBox");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout");
    for (const mteqpanel::Box& box : mteqpanel::kFamilyBoxes)
        complexityLayout->addWidget(named(new QCheckBox(complexity), box.name));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 0));

    retranslateUi(panel);
    // Qt matches slots to child widgets by object name, so this has to follow the creation and
    // naming of the controls.
    QMetaObject::connectSlotsByName(panel);
}

// Writes texts onto widgets that already exist, so it can run again after a change of language
// without rebuilding the form.
void MMoreTrigEquationsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, mteqpanel::kContext, mteqpanel::kTitle);
    panelframe::setTexts(panel, mteqpanel::kContext, mteqpanel::kBoxTexts);
    panelframe::setTexts(panel, mteqpanel::kContext, mteqpanel::kUnitRadios);
    for (const mteqpanel::Box& box : mteqpanel::kFamilyBoxes)
        panelframe::setText(panel, box.name, mteqpanel::tr(box.text));
}

void MMoreTrigEquationsOptions::optionsChanged()
{
    // Controls into fields first: the count below must see the new state of the boxes.
    updateData(true);
    // The panel takes no empty choice: some family always stays checked.
    if (enabledFamilyCount() == 0) {
        enableSomeFamily();
        // The front entry must remain the double-angle box, since that is the field
        // enableSomeFamily sets; otherwise field and check box would disagree.
        record(mteqpanel::kFamilyBoxes.front().name)->setChecked(true);
    }
    // Comes last so that the examples are made from the corrected choice.
    updateExamples();
}
