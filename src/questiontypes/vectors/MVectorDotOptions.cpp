/*
 * Builds the options panel of the dot-product type and keeps its controls consistent with each
 * other. The panel is described twice from the same tables of names and texts, once as an Ov form
 * and once as Qt widgets, so both carry the same controls. The field table ties the saved options
 * to those controls by name. On a change, optionsChanged reads the controls into the fields,
 * corrects combinations that cannot be asked, reads them again and refreshes the examples.
 */
#include "questiontypes/vectors/MVectorDotOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <array>

namespace vectordotpanel {

using Panel = MVectorDotOptions;
using Fields = MVectorDotOptionFields;

// Serves as the translation context, the form's object name and the name given to the form hooks,
// so these change together.
const char* const kContext = "MVectorDotOptions";
const char* const kTitle = "Dot Products";
const char* const kFormBox = "groupBox_Options";
const char* const kKindBox = "groupBox_Complexity";
const char* const kFormGroup = "auto:groupBox_Options#0";
const char* const kKindGroup = "auto:groupBox_Complexity#0";
// The spelling is a key: both forms name the check box with it, record() looks it up, and the
// field table repeats it as a literal. A change has to be made in all of them.
const char* const kWriteSum = "writeOrthagonalSum";
const char* const kWriteSumText = "Write u as the sum of two orthogonal vectors";

// The buttons of each group in index order: the index is the option's value.
const std::array<panelframe::Control, Fields::kFormCount> kFormButtons = {{
    {"componentForm", "Component form"},
    {"linearComboForm", "Linear combination form"},
    {"asGraph", "Graph"},
}};
// optionsChanged also indexes this table by kind to find the buttons to disable, so a row out of
// order would disable the wrong one.
const std::array<panelframe::Control, Fields::kKindCount> kKindButtons = {{
    {"dotProduct", "Find the dot product of two vectors"},
    {"isOrthagonal", "State if two vectors are parallel, orthogonal, neither"},
    {"angleBetween", "Find the angle between two vectors"},
    {"vectorProjection", "Find the vector projection of u onto v"},
}};
const std::array<panelframe::Control, 2> kBoxTexts = {{
    {kFormBox, "Vector Given In"},
    {kKindBox, "Complexity"},
}};

// The kinds a graph cannot show, and the one the panel takes instead.
constexpr std::array<int, 2> kKindsNotDrawn = {Fields::IsOrthagonal, Fields::VectorProjection};

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Constructed during static initialization, so nothing in this code has to call it.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace vectordotpanel

namespace vdotpanel = vectordotpanel;

// The radio rows give the member, its lowest and highest value, and the first button of its group;
// the value is the button's index, so "asGraph" stands for 2. Being constexpr, the table can be
// checked by the assertion below at compile time.
constexpr optionfields::Table<MVectorDotOptionFields, MVectorDotOptionFields::kFieldCount>
    MVectorDotOptionFields::kFields = {{
    {&MVectorDotOptionFields::m_bWriteOrthogonalSum, "writeOrthagonalSum"},
    {&MVectorDotOptionFields::m_nVectorForm, 0, kFormCount - 1, "componentForm", optionfields::Shown::RadioIndex},
    {&MVectorDotOptionFields::m_nProblemKind, 0, kKindCount - 1, "dotProduct", optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MVectorDotOptionFields::kFields));

// Each row follows the order of the fields: orthogonal sum, vector form, problem kind. The graph
// preset asks for the angle, one of the kinds a graph can show.
const std::array<MVectorDotOptionFields, 3> MVectorDotOptions::kPresets = {{
    {false, Fields::ComponentForm, Fields::DotProduct},
    {false, Fields::AsGraph, Fields::AngleBetween},
    {false, Fields::ComponentForm, Fields::VectorProjection},
}};

MVectorDotOptions::MVectorDotOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    // The form must exist before record() can find the check box. It starts disabled, and
    // optionsChanged enables it once the projection is chosen.
    record(vdotpanel::kWriteSum)->setEnabled(false);
    setupStandardWidgets();
}

void MVectorDotOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, vdotpanel::kContext, vdotpanel::kTitle);
    form.m_objectName = QLatin1String(vdotpanel::kContext);

    OvWidget* forms = addOvChild(frame.left, new OvGroupBox(QLatin1String(vdotpanel::kFormBox)),
                                 vdotpanel::tr(panelframe::textOf(vdotpanel::kBoxTexts, vdotpanel::kFormBox)));
    panelframe::addOvRadios(form, forms, vdotpanel::kFormButtons, vdotpanel::kFormGroup, vdotpanel::kContext);
    OvWidget* kinds = addOvChild(frame.left, new OvGroupBox(QLatin1String(vdotpanel::kKindBox)),
                                 vdotpanel::tr(panelframe::textOf(vdotpanel::kBoxTexts, vdotpanel::kKindBox)));
    panelframe::addOvRadios(form, kinds, vdotpanel::kKindButtons, vdotpanel::kKindGroup, vdotpanel::kContext);
    // The check box sits in the box of the kinds but outside their radio group, so ticking it does
    // not change the kind.
    addOvChild(kinds, new OvCheckBox(QLatin1String(vdotpanel::kWriteSum)), vdotpanel::tr(vdotpanel::kWriteSumText));
    panelframe::buildOvRightPane(frame);
}

void MVectorDotOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, vdotpanel::kContext, QSize(980, 483));
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, vdotpanel::kFormBox, "verticalLayout_5",
                                                     vdotpanel::kFormButtons, vdotpanel::kFormGroup));
    QGroupBox* kinds = panelframe::addRadioColumn(panel, panel, vdotpanel::kKindBox, "verticalLayout",
                                                  vdotpanel::kKindButtons, vdotpanel::kKindGroup);
    kinds->layout()->addWidget(named(new QCheckBox(kinds), vdotpanel::kWriteSum));
    frame.left->addWidget(kinds);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Texts are set by object name, so this comes after all the widgets have been created and
    // named. The same goes for connectSlotsByName, which matches slots to the names of existing
    // children.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MVectorDotOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, vdotpanel::kContext, vdotpanel::kTitle);
    panelframe::setTexts(panel, vdotpanel::kContext, vdotpanel::kBoxTexts);
    panelframe::setTexts(panel, vdotpanel::kContext, vdotpanel::kFormButtons);
    panelframe::setTexts(panel, vdotpanel::kContext, vdotpanel::kKindButtons);
    panelframe::setText(panel, vdotpanel::kWriteSum, vdotpanel::tr(vdotpanel::kWriteSumText));
}

void MVectorDotOptions::optionsChanged()
{
    // Brings the fields up to date with the controls first, because withRules below works on the
    // fields.
    updateData(true);
    const bool projection = record("vectorProjection")->isChecked();
    OvWidget* writeSum = record(vdotpanel::kWriteSum);
    writeSum->setEnabled(projection);
    if (!projection)
        writeSum->setChecked(false);
    const bool graph = record("asGraph")->isChecked();
    if (graph) {
        // The rules change the kind only when it does not go with the chosen form. A graph with
        // the projection chosen moves to the angle, while a graph with the dot product keeps its
        // kind.
        if (withRules().m_nProblemKind != m_nProblemKind)
            record("angleBetween")->setChecked(true);
        // The projection flag was read before the kind could change, so the box may have just been
        // enabled above. The graph case therefore has to clear and disable it again.
        writeSum->setChecked(false);
        writeSum->setEnabled(false);
    }
    // Runs for both outcomes, so leaving the graph form makes these kinds available again.
    for (int kind : vdotpanel::kKindsNotDrawn)
        record(vdotpanel::kKindButtons[size_t(kind)].name)->setEnabled(!graph);
    // The controls may have been changed since the first reading, and the examples must be made
    // from the corrected fields.
    updateData(true);
    updateExamples();
}
