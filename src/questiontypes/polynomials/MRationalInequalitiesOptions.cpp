/*
 * Lays out the option controls of the rational inequalities and ties them to the three saved
 * fields. Two tables of object names and English texts feed both form builders, buildOvForm and
 * setupUi, so a control has the same name in either form. kFields binds the saved fields to those
 * names, so a renamed control must be renamed in its table entry too. When a control changes,
 * optionsChanged pulls the controls into the fields, adjusts the multiplicities box to the
 * complexity, pulls again and asks for new examples.
 */
#include "questiontypes/polynomials/MRationalInequalitiesOptions.h"

#include "catalog/MFormHooks.h"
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

namespace rationalinequalitiespanel {

using Panel = MRationalInequalitiesOptions;
using Fields = MRationalInequalitiesOptionFields;

const char* const kContext = "MRationalInequalitiesOptions";
const char* const kTitle = "Rational Inequalities";
const char* const kComplexityGroup = "auto:groupBox_Complexity#0";
// These two are constexpr because the constexpr table kFields uses them in its initialiser; a
// plain const pointer would not be a constant expression there.
constexpr const char* kFractionsBox = "checkBoxAllowFractions";
constexpr const char* kMultiplicitiesBox = "checkBoxAllowMultiplicities";

// Translates at the moment of the call, so the tables keep the English source texts and a later
// retranslateUi picks up the language then installed.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

struct Box
{
    const char* name;
    const char* text;
};
const std::array<Box, 2> kBoxes = {{
    {kFractionsBox, "Allow zeros at fractions"},
    {kMultiplicitiesBox, "Allow multiplicities > 1"},
}};

struct Radio
{
    const char* name;
    const char* text;
};
// The position of a row is the number saved in m_complexity, so the rows must keep the order of
// the Complexity enum: the fifth row, index 4, is ThreeZerosCombineTerms. A missing row would
// still compile and leave null pointers at the end of the array.
const std::array<Radio, Fields::kComplexityCount> kComplexityRadios = {{
    {"radioButtonTwoZerosFactored", "Two zeros"},
    {"radioButtonTwoZerosCombineTerms", "Two zeros, must combine terms"},
    {"radioButtonThreeZerosFactored", "Three zeros"},
    {"radioButtonThreeZerosMustFactor", "Three zeros, must factor"},
    {"radioButtonThreeZerosMustCombineTerms", "Three zeros, must combine terms"},
    {"radioButtonFourZeros", "Four zeros"},
    {"radioButtonFourZerosMustFactor", "Four zeros, must factor"},
}};

const char* const kOptionsGroup = "groupBox_Options";
const char* const kOptionsText = "Options";
const char* const kComplexityBox = "groupBox_Complexity";
const char* const kComplexityText = "Complexity";

// This object exists for its constructor, which runs during static initialisation and hands over
// the form hooks under the name in kContext.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace rationalinequalitiespanel

namespace ripanel = rationalinequalitiespanel;

// The complexity belongs to a group of buttons, so its entry names just the first of them and
// gives the range 0 to 6 for the index.
constexpr optionfields::Table<MRationalInequalitiesOptionFields, MRationalInequalitiesOptionFields::kFieldCount>
    MRationalInequalitiesOptionFields::kFields = {{
    {&MRationalInequalitiesOptionFields::m_allowFractions, ripanel::kFractionsBox},
    {&MRationalInequalitiesOptionFields::m_allowMultiplicities, ripanel::kMultiplicitiesBox},
    {&MRationalInequalitiesOptionFields::m_complexity, 0, MRationalInequalitiesOptionFields::kComplexityCount - 1,
     "radioButtonTwoZerosFactored", optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MRationalInequalitiesOptionFields::kFields));

// Fractions, multiplicities and the complexity of each preset.
const std::array<MRationalInequalitiesOptionFields, 3> MRationalInequalitiesOptions::kPresets = {{
    {false, false, TwoZeros},
    {false, false, TwoZerosCombineTerms},
    {false, false, ThreeZerosCombineTerms},
}};

MRationalInequalitiesOptions::MRationalInequalitiesOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

void MRationalInequalitiesOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, ripanel::kContext, ripanel::kTitle);
    form.m_objectName = QLatin1String(ripanel::kContext);

    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QLatin1String(ripanel::kOptionsGroup)),
                                   ripanel::tr(ripanel::kOptionsText));
    for (const ripanel::Box& box : ripanel::kBoxes)
        addOvChild(options, new OvCheckBox(QLatin1String(box.name)), ripanel::tr(box.text));
    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QLatin1String(ripanel::kComplexityBox)),
                                      ripanel::tr(ripanel::kComplexityText));
    for (const ripanel::Radio& radio : ripanel::kComplexityRadios)
        addOvRadio(form, complexity, radio.name, ripanel::kComplexityGroup, ripanel::tr(radio.text));
    panelframe::buildOvRightPane(frame);
}

void MRationalInequalitiesOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, ripanel::kContext, QSize(897, 467));

    auto* options = named(new QGroupBox(panel), ripanel::kOptionsGroup);
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    for (const ripanel::Box& box : ripanel::kBoxes)
        optionsLayout->addWidget(named(new QCheckBox(options), box.name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), ripanel::kComplexityBox);
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    for (const ripanel::Radio& radio : ripanel::kComplexityRadios)
        complexityLayout->addWidget(named(new QRadioButton(complexity), radio.name));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 400));

    // The controls have only object names so far; their texts are set here, looked up by those
    // names.
    retranslateUi(panel);
    // Matches slots to child objects by name, so it has to follow the creation of the controls.
    QMetaObject::connectSlotsByName(panel);
}

void MRationalInequalitiesOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, ripanel::kContext, ripanel::kTitle);
    panelframe::setText(panel, ripanel::kOptionsGroup, ripanel::tr(ripanel::kOptionsText));
    panelframe::setText(panel, ripanel::kComplexityBox, ripanel::tr(ripanel::kComplexityText));
    for (const ripanel::Box& box : ripanel::kBoxes)
        panelframe::setText(panel, box.name, ripanel::tr(box.text));
    for (const ripanel::Radio& radio : ripanel::kComplexityRadios)
        panelframe::setText(panel, radio.name, ripanel::tr(radio.text));
}

// Suppose multiplicities are ticked and the user picks "Two zeros": the first pull stores
// complexity 0 with the flag still true, the box is then cleared and disabled, and the second pull
// stores false before the examples are built.
void MRationalInequalitiesOptions::optionsChanged()
{
    updateData(true);
    OvWidget* box = record(ripanel::kMultiplicitiesBox);
    if (allowsMultiplicities(m_complexity)) {
        box->setEnabled(true);
    } else {
        box->setChecked(false);
        box->setEnabled(false);
    }
    updateData(true);
    updateExamples();
}
