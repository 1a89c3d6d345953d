/*
 * Builds the same options form twice, once as an OvForm tree and once from Qt widgets, and keeps
 * its controls consistent with each other. The shared constants and button tables supply both
 * builds, so a control has the same name in either form. The constructor sets up the OvForm, while
 * setupUi creates the Qt widgets and then has retranslateUi fill in their texts. When options
 * change, optionsChanged reads the controls into the fields, applies withRules, writes the outcome
 * back to the controls and refreshes the examples.
 */
#include "questiontypes/trigidentities/MProductToSumIdentitiesOptions.h"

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
#include <QSpacerItem>
#include <QVBoxLayout>

namespace producttosumpanel {

using Panel = MProductToSumIdentitiesOptions;
using Fields = MProductToSumIdentitiesOptionFields;

// Serves as translation context, as the name given to the form hooks and as the OvForm's object
// name, so a new value has to suit all three uses.
const char* const kContext = "MProductToSumIdentitiesOptions";
const char* const kTitle = "Product-to-Sum and Sum-to-Product Identities";
// Object names tie the forms to the code: retranslateUi and optionsChanged find controls by these
// strings, and kFields repeats some of them, such as "degrees" for the first units button. A
// renamed control needs the same change there.
const char* const kOptionsBox = "groupBox_Options";
const char* const kUnitsBox = "unitsGroupBox";
const char* const kAnglesBox = "anglesGroupBox";
const char* const kComplexityBox = "groupBox_Complexity";
const char* const kPositiveBox = "positiveArgumentsOnly";
// Group keys for the OvForm's radio buttons. The Qt form does without them, because its buttons
// are grouped by the box that is their parent.
const char* const kUnitsGroup = "auto:unitsGroupBox#0";
const char* const kAnglesGroup = "auto:anglesGroupBox#0";
const char* const kComplexityGroup = "auto:groupBox_Complexity#0";

// name is the untranslated object name; text is the English source string that tr() looks up.
struct Button
{
    const char* name;
    const char* text;
};
using Buttons = std::array<Button, Fields::kChoiceCount>;
// Each radio group in index order (the index is the option's value).
const Buttons kUnitButtons = {{{"degrees", "Degrees"}, {"radians", "Radians"}, {"eitherUnits", "Either"}}};
const Buttons kAngleButtons = {
    {{"numeric", "Numeric"}, {"algebraic", "Algebraic"}, {"eitherNumericOrAlgebraic", "Either"}}};
const Buttons kComplexityButtons = {{
    {"productToSum", "Write a product as a sum or difference"},
    {"sumToProduct", "Write a sum or difference as a product"},
    {"exactValue", "Find the exact value of a sum, difference, or product"},
}};

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace producttosumpanel

namespace pspanel = producttosumpanel;

// Every int is a value of its radio group. A record with another is
// damaged: the complexity picks the identities and the directions.
constexpr optionfields::Table<MProductToSumIdentitiesOptionFields, MProductToSumIdentitiesOptionFields::kFieldCount>
    MProductToSumIdentitiesOptionFields::kFields = {{
    {&MProductToSumIdentitiesOptionFields::m_bPositiveArgumentsOnly, "positiveArgumentsOnly"},
    {&MProductToSumIdentitiesOptionFields::m_nUnits, 0, kChoiceCount - 1, "degrees", optionfields::Shown::RadioIndex},
    {&MProductToSumIdentitiesOptionFields::m_nAngles, 0, kChoiceCount - 1, "numeric", optionfields::Shown::RadioIndex},
    {&MProductToSumIdentitiesOptionFields::m_nComplexity, 0, kChoiceCount - 1, "productToSum",
     optionfields::Shown::RadioIndex},
}};
// A badly formed row stops the build here instead of surfacing when a record is read.
static_assert(optionfields::wellFormed(MProductToSumIdentitiesOptionFields::kFields));

// Values stand in field order: positive arguments, units, angles, complexity. The second row pairs
// EitherUnit with SumToProduct, which withRules turns into Degrees, so a preset as stored can
// differ from what the builders work with.
const std::array<MProductToSumIdentitiesOptionFields, 3> MProductToSumIdentitiesOptions::kPresets = {{
    {false, Degrees, Algebraic, ProductToSum},
    {true, EitherUnit, Numeric, SumToProduct},
    {false, Radians, Numeric, ExactValue},
}};

MProductToSumIdentitiesOptions::MProductToSumIdentitiesOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

void MProductToSumIdentitiesOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pspanel::kContext, pspanel::kTitle);
    form.m_objectName = QLatin1String(pspanel::kContext);

    // The literal texts of this form appear again in retranslateUi. They are translation keys, so
    // both copies need the same wording.
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QLatin1String(pspanel::kOptionsBox)), pspanel::tr("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* units = addOvChild(row, new OvGroupBox(QLatin1String(pspanel::kUnitsBox)), pspanel::tr("Units"));
    // Buttons go in by table order because the saved option is the index of the checked button:
    // with Radians added first, a saved 0 would select radians.
    for (const pspanel::Button& button : pspanel::kUnitButtons)
        addOvRadio(form, units, button.name, pspanel::kUnitsGroup, pspanel::tr(button.text));
    OvWidget* angles = addOvChild(row, new OvGroupBox(QLatin1String(pspanel::kAnglesBox)), pspanel::tr("Angles"));
    for (const pspanel::Button& button : pspanel::kAngleButtons)
        addOvRadio(form, angles, button.name, pspanel::kAnglesGroup, pspanel::tr(button.text));
    OvWidget* column = row->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addOvChild(column, new OvCheckBox(QLatin1String(pspanel::kPositiveBox)),
               pspanel::tr("Only positive function arguments in answer"));

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(pspanel::kComplexityBox)), pspanel::tr("Complexity"));
    for (const pspanel::Button& button : pspanel::kComplexityButtons)
        addOvRadio(form, complexity, button.name, pspanel::kComplexityGroup, pspanel::tr(button.text));
    panelframe::buildOvRightPane(frame);
}

namespace producttosumpanel {

// A group box of stacked radio buttons, the first checked.
QGroupBox* radioColumn(QWidget* owner, const char* boxName, const Buttons& buttons)
{
    // Qt makes auto-exclusive radio buttons compete with siblings of the same parent. A box per
    // group therefore keeps the groups independent; on one shared parent, choosing an angle would
    // clear the units.
    auto* box = panelframe::named(new QGroupBox(owner), boxName);
    auto* layout = new QVBoxLayout(box);
    for (const Button& button : buttons)
        layout->addWidget(panelframe::named(new QRadioButton(box), button.name));
    box->findChild<QRadioButton*>(QLatin1String(buttons[0].name))->setChecked(true);
    return box;
}

} // namespace producttosumpanel

void MProductToSumIdentitiesOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pspanel::kContext, QSize(965, 477));

    auto* options = named(new QGroupBox(panel), pspanel::kOptionsBox);
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_Options");
    row->addWidget(pspanel::radioColumn(options, pspanel::kUnitsBox, pspanel::kUnitButtons));
    row->addWidget(pspanel::radioColumn(options, pspanel::kAnglesBox, pspanel::kAngleButtons));
    // This layout has no parent until addLayout hands it to the row, so the check box gets its
    // parent explicitly.
    auto* column = named(new QVBoxLayout, "verticalLayout_Positive");
    column->addWidget(named(new QCheckBox(options), pspanel::kPositiveBox));
    column->addStretch();
    row->addLayout(column);
    row->addStretch();
    frame.left->addWidget(options);

    frame.left->addWidget(pspanel::radioColumn(panel, pspanel::kComplexityBox, pspanel::kComplexityButtons));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Texts are set by object name, so the widgets must already exist and be named. The same holds
    // for connectSlotsByName, which searches the panel's children.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MProductToSumIdentitiesOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pspanel::kContext, pspanel::kTitle);
    panelframe::setText(panel, pspanel::kOptionsBox, pspanel::tr("Options"));
    panelframe::setText(panel, pspanel::kUnitsBox, pspanel::tr("Units"));
    panelframe::setText(panel, pspanel::kAnglesBox, pspanel::tr("Angles"));
    panelframe::setText(panel, pspanel::kComplexityBox, pspanel::tr("Complexity"));
    panelframe::setText(panel, pspanel::kPositiveBox, pspanel::tr("Only positive function arguments in answer"));
    for (const pspanel::Buttons* buttons : {&pspanel::kUnitButtons, &pspanel::kAngleButtons, &pspanel::kComplexityButtons})
        for (const pspanel::Button& button : *buttons)
            panelframe::setText(panel, button.name, pspanel::tr(button.text));
}

void MProductToSumIdentitiesOptions::optionsChanged()
{
    // Pulls the controls into the fields first; the rule below would otherwise work on the
    // previous choice.
    updateData(true);
    const bool exact = m_nComplexity == ExactValue;
    // Replaces just the four option fields of the panel. withRules leaves the complexity as it is,
    // so exact stays valid afterwards.
    static_cast<MProductToSumIdentitiesOptionFields&>(*this) = withRules();
    // Repeats the rule on the controls, so that they show what the fields hold. For example,
    // choosing exact values with Algebraic and positive arguments set gives Numeric and an
    // unchecked box, while the units stay as chosen.
    if (exact) {
        record(pspanel::kAngleButtons[size_t(Numeric)].name)->setChecked(true);
        record(pspanel::kPositiveBox)->setChecked(false);
    } else {
        record(pspanel::kUnitButtons[size_t(Degrees)].name)->setChecked(true);
    }
    // Units and the angle controls are enabled in turn: whatever the rule has fixed is greyed out.
    record(pspanel::kUnitsBox)->setEnabled(exact);
    record(pspanel::kAnglesBox)->setEnabled(!exact);
    record(pspanel::kPositiveBox)->setEnabled(!exact);
    updateExamples();
}
