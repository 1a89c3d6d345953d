/*
 * Defines the induction options panel: its saved fields, its two forms and the rule that links its
 * check boxes. The record tree and the Qt form are built from the same name and text tables, and
 * the field table uses those names to connect members with controls. After a change,
 * optionsChanged compares the controls with the members, which still hold the previous state,
 * corrects the boxes, and only then saves them and refreshes the samples.
 */
#include "questiontypes/counting/MInductionOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMetaObject>
#include <QVBoxLayout>

#include <array>

namespace inductionpanel {

using Panel = MInductionOptions;
using Fields = MInductionOptionFields;

const char* const kContext = "MInductionOptions";
const char* const kTitle = "Mathematical Induction";
const char* const kKindBox = "groupBox_Options";
const char* const kComplexityBox = "groupBox_Complexity";
// Both builders pass this same name, so the kind buttons form the same group in either form.
const char* const kKindGroup = "auto:groupBox_Options#0";
const char* const kTypeGroup = "typeGroup";

// These four are constexpr, unlike the names above, because the constexpr field table reads them;
// a pointer that is merely const can't be used in a constant expression.
constexpr const char* kAnchor = "baseCase";
constexpr const char* kHypothesis = "indHypothesis";
constexpr const char* kStep = "indFirstStep";
constexpr const char* kProof = "proof";

// The kind buttons in index order: the index is statementKind.
const std::array<panelframe::Control, Fields::kKindCount> kKindButtons = {{
    {"summation", "Summation"},
    {"divisibility", "Divisibility"},
    {"inequality", "Inequality"},
}};
// The complexity boxes, top to bottom.
const std::array<panelframe::Control, 4> kComplexityBoxes = {{
    {kAnchor, "Write the anchor step"},
    {kHypothesis, "Write the inductive hypothesis"},
    {kStep, "Write the inductive step"},
    {kProof, "Write the proof"},
}};
// The titles of both boxes, looked up by name when the records are built and applied as a whole by
// retranslateUi.
const std::array<panelframe::Control, 2> kBoxTexts = {{
    {kKindBox, "Options"},
    {kComplexityBox, "Complexity"},
}};

// The statement boxes with the members that held their state at the last
// exchange.
struct StatementBox
{
    const char* name;
    // A pointer to member lets optionsChanged read the saved flag of each box in a loop.
    bool Fields::*member;
};
// The proof box is left out on purpose: optionsChanged treats it as the side opposed to these
// three.
const std::array<StatementBox, 3> kStatementBoxes = {{
    {kAnchor, &Fields::writeAnchor},
    {kHypothesis, &Fields::writeHypothesis},
    {kStep, &Fields::writeStep},
}};

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Registers both builders under the panel's name during static initialization; the object itself
// isn't used again.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace inductionpanel

namespace indpanel = inductionpanel;

// A flag row names its own check box, while the kind row names the first button of its group and
// stores the position, so "Divisibility" is 1. The upper limit follows kKindCount, so a new kind
// also needs a button in kKindButtons. Row order is the saved order.
constexpr optionfields::Table<MInductionOptionFields, MInductionOptionFields::kFieldCount>
    MInductionOptionFields::kFields = {{
        {&MInductionOptionFields::writeAnchor, indpanel::kAnchor},
        {&MInductionOptionFields::writeHypothesis, indpanel::kHypothesis},
        {&MInductionOptionFields::writeStep, indpanel::kStep},
        {&MInductionOptionFields::writeProof, indpanel::kProof},
        {&MInductionOptionFields::statementKind, 0, kKindCount - 1, "summation", optionfields::Shown::RadioIndex},
    }};
static_assert(optionfields::wellFormed(MInductionOptionFields::kFields));

MInductionOptions::MInductionOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The form must exist before a record can be looked up by name and hidden, as the last
    // statement does.
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
    // Proofs have no wrong answers to offer.
    record(indpanel::kTypeGroup)->setVisible(false);
}

void MInductionOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, indpanel::kContext, indpanel::kTitle);
    form.m_objectName = QLatin1String(indpanel::kContext);

    OvWidget* kinds = addOvChild(frame.left, new OvGroupBox(QLatin1String(indpanel::kKindBox)),
                                 indpanel::tr(panelframe::textOf(indpanel::kBoxTexts, indpanel::kKindBox)));
    panelframe::addOvRadios(form, kinds, indpanel::kKindButtons, indpanel::kKindGroup, indpanel::kContext);
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(indpanel::kComplexityBox)),
                   indpanel::tr(panelframe::textOf(indpanel::kBoxTexts, indpanel::kComplexityBox)));
    // Each box record gets the name used in the field table; a name that differs would break the
    // link to its flag.
    for (const panelframe::Control& box : indpanel::kComplexityBoxes)
        addOvChild(complexity, new OvCheckBox(QLatin1String(box.name)), indpanel::tr(box.text));
    panelframe::buildOvRightPane(frame);
}

void MInductionOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, indpanel::kContext, QSize(947, 492));
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, indpanel::kKindBox, "verticalLayout",
                                                     indpanel::kKindButtons, indpanel::kKindGroup));
    auto* complexity = named(new QGroupBox(panel), indpanel::kComplexityBox);
    auto* column = named(new QVBoxLayout(complexity), "verticalLayout_2");
    for (const panelframe::Control& box : indpanel::kComplexityBoxes)
        column->addWidget(named(new QCheckBox(complexity), box.name));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(500, 425));

    // Boxes and buttons are created without text, and this finds them by name, so it comes after
    // the last of them.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MInductionOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, indpanel::kContext, indpanel::kTitle);
    panelframe::setTexts(panel, indpanel::kContext, indpanel::kBoxTexts);
    panelframe::setTexts(panel, indpanel::kContext, indpanel::kKindButtons);
    panelframe::setTexts(panel, indpanel::kContext, indpanel::kComplexityBoxes);
}

// Settles the conflict between proof and statements first, then the empty case, then saves. The
// order matters, because settling the conflict changes the boxes that the later steps read.
void MInductionOptions::optionsChanged()
{
    // The members still hold the boxes as the last exchange saved them, so
    // comparing tells which side was just checked.
    OvWidget* proof = record(indpanel::kProof);
    // One flag describes the boxes as they are now, the other the saved members; a side that is
    // checked now but was not saved is the new choice.
    bool statementChecked = false;
    bool statementWasSet = false;
    for (const indpanel::StatementBox& box : indpanel::kStatementBoxes) {
        statementChecked = statementChecked || record(box.name)->isChecked();
        statementWasSet = statementWasSet || this->*box.member;
    }
    // The proof was saved and a statement is now checked, so the statement is the newer choice and
    // the proof gives way. With writeProof true, checking the anchor ends with only the anchor
    // checked.
    if (writeProof && statementChecked) {
        proof->setChecked(false);
    } else if (statementWasSet && proof->isChecked()) {
        // The reverse case: with the hypothesis saved and the proof now checked, all three
        // statement boxes are cleared. Being the else branch, it can't run together with the first
        // and empty both sides.
        for (const indpanel::StatementBox& box : indpanel::kStatementBoxes)
            record(box.name)->setChecked(false);
    }
    // Read again from the boxes, since the step above may have cleared some.
    bool anyChecked = proof->isChecked();
    for (const indpanel::StatementBox& box : indpanel::kStatementBoxes)
        anyChecked = anyChecked || record(box.name)->isChecked();
    if (!anyChecked) {
        // Reached when the last checked box is cleared, whether proof or statement. The anchor is
        // the same fallback that withRules applies to a loaded record.
        record(indpanel::kAnchor)->setChecked(true);
        writeAnchor = true;
    }
    // Saves the boxes into the members, which erases the previous state, so it must follow the
    // comparison. It also has to precede the refresh, so that the samples use the new choice.
    updateData(true);
    updateExamples();
}
