/*
 * Builds the options panel for general sequences twice over, as an OvForm and as a Qt widget form,
 * from the same tables of button names and texts. Which kinds of question can be picked depends on
 * what the prompt gives, and one rule table decides both the enabled buttons and the fallback
 * selection. A change of option passes through optionsChanged, which reads the controls, settles
 * the kind, reads them again and then refreshes the examples. Object names tie the parts together:
 * the builders assign them, and the text and enabling code look the controls up by them.
 */
#include "questiontypes/sequences/MGeneralSequencesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace generalsequencespanel {

using Panel = MGeneralSequencesZPCOptions;
using panelframe::givenMask;

// Each kind: the prompts that offer it, and where a selection goes when
// the prompt chosen no longer offers it.
struct KindRule
{
    int offeredForms; // bit g set: offered when m_nGiven is g
    int replacement;
};
// Rows are indexed by the value of m_nKind, so their order must follow the Kind enum. Each
// replacement must itself be offered by every prompt that its row leaves out, because
// updateControlStates moves a selection only once. FirstFourTerms is missing only for prompt 0,
// where NextThreeTerms is offered; the other restricted rows fall back to TenthTerm, which all
// three prompts offer.
constexpr std::array<KindRule, Panel::kKindCount> kKindRules = {{
    {givenMask({0, 1, 2}), Panel::SequenceType},
    {givenMask({1, 2}), Panel::NextThreeTerms},
    {givenMask({0}), Panel::TenthTerm},
    {givenMask({0, 1, 2}), Panel::TenthTerm},
    {givenMask({0}), Panel::TenthTerm},
    {givenMask({0}), Panel::TenthTerm},
    {givenMask({0, 1, 2}), Panel::Convergence},
}};

// A preset sets what is given and the kind; the answer format and the
// recursion's form keep their values.
struct GeneralPreset
{
    int given;
    int kind;
};
// Easy, medium and hard.
constexpr std::array<GeneralPreset, 3> kGeneralPresets = {{
    {Panel::FirstFiveTerms, Panel::NextThreeTerms},
    {Panel::ExplicitFormula, Panel::FirstFourTerms},
    {Panel::FirstFiveTerms, Panel::WriteRecursive},
}};

const char* const kContext = "MGeneralSequencesZPCOptions";
const char* const kTitle = "General Sequences";

const std::array<const char*, Panel::kGivenCount> kGivenButtons = {"IDC_FIRST", "IDC_GIVENEXPLICIT",
                                                                   "IDC_GIVENRECURSIVE"};
const std::array<const char*, Panel::kGivenCount> kGivenTexts = {"The first five terms", "The explicit formula",
                                                                 "The recursive formula"};
const std::array<const char*, 2> kFormButtons = {"IDC_FORMULAN", "IDC_FORMULAn1"};
const std::array<const char*, 2> kFormTexts = {"Written for nth term", "Written for (n+1) term"};
const std::array<const char*, Panel::kKindCount> kKindTexts = {
    "State if the sequence is arithmetic, geometric, or neither.",
    "Find the first four terms",
    "Find the next three terms",
    "Find the 10th term",
    "Write the explicit formula",
    "Write the recursive formula",
    "Determine if the sequence converges or diverges"};

QString trGeneral(const char* text)
{
    // The tables hold the untranslated text and the lookup happens on each call, so running
    // retranslateUi again picks up the language in force at that time.
    return QCoreApplication::translate(kContext, text);
}

// Being an object at namespace scope, this is constructed during static initialization, with no
// call from the panel's own code.
const MFormHooksSetter kGeneralHooksSetter(kContext, panelframe::formHooks<Panel>(),
                                           &panelframe::createQtForm<Panel>, &freeQtFormObject);

} // namespace generalsequencespanel

namespace gsqp = generalsequencespanel;

MGeneralSequencesZPCOptions::MGeneralSequencesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

void MGeneralSequencesZPCOptions::applyPreset(MGeneralSequencesZPCOptions& panel, int level)
{
    // The level is used directly as an index and must be 0, 1 or 2. Only the members change here;
    // the controls are not written.
    const gsqp::GeneralPreset& preset = gsqp::kGeneralPresets[size_t(level)];
    panel.m_nGiven = preset.given;
    panel.m_nKind = preset.kind;
}

bool MGeneralSequencesZPCOptions::kindOffered(int given, int kind)
{
    // The range check comes first because both numbers are used unchecked below: kind as an index
    // and given as a shift count, where a negative shift is undefined.
    if (given < 0 || given >= kGivenCount || kind < 0 || kind >= kKindCount)
        return false;
    // For FirstFourTerms the mask has bits 1 and 2 set, which is 6. Prompt 0 gives 6 & 1 = 0, so
    // the kind is not offered; prompt 2 gives 6 & 4 = 4, so it is.
    return (gsqp::kKindRules[size_t(kind)].offeredForms & (1 << given)) != 0;
}

// Row order is the saved order. Each row names the first button of its group, and the value is the
// position of the checked button, so reordering a button array would change the meaning of values
// already saved.
constexpr optionfields::Table<MGeneralSequencesZPCOptionValues, MGeneralSequencesZPCOptionValues::kOptionCount>
    MGeneralSequencesZPCOptionValues::kFields = {{
    {&MGeneralSequencesZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MGeneralSequencesZPCOptionValues::m_nGiven, 0, kGivenCount - 1, "IDC_FIRST", optionfields::Shown::RadioIndex},
    {&MGeneralSequencesZPCOptionValues::m_nRecursiveForm, 0, 1, "IDC_FORMULAN", optionfields::Shown::RadioIndex},
    {&MGeneralSequencesZPCOptionValues::m_nKind, 0, kKindCount - 1, "IDC_DETERMINE", optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MGeneralSequencesZPCOptionValues::kFields));

const std::array<const char*, MGeneralSequencesZPCOptions::kKindCount>& MGeneralSequencesZPCOptions::kindControlNames()
{
    // The local static lives until the program ends, so returning a reference to it is valid. Both
    // form builders, the texts and the enabling loop use this one list, which keeps a kind's
    // number and its button in step.
    static const std::array<const char*, kKindCount> names = {
        "IDC_DETERMINE", "IDC_FIRSTFOUR", "IDC_NEXT3", "IDC_TERM10", "IDC_EXPLICIT", "IDC_RECURSIVE",
        "radioButtonConvergentDivergent"};
    return names;
}

void MGeneralSequencesZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, gsqp::kContext, gsqp::kTitle);
    OvWidget* left = frame.left;
    OvWidget* options =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), gsqp::trGeneral("Options"));
    OvWidget* given = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Given")), gsqp::trGeneral("Given"));
    for (size_t i = 0; i < gsqp::kGivenButtons.size(); ++i) {
        OvWidget* button =
            addOvRadio(form, given, gsqp::kGivenButtons[i], "buttonGroup74", gsqp::trGeneral(gsqp::kGivenTexts[i]));
        button->m_checked = i == 0;
    }
    OvWidget* recursive = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Recursive_formula")),
                                     gsqp::trGeneral("Recursive formula"));
    for (size_t i = 0; i < gsqp::kFormButtons.size(); ++i) {
        OvWidget* button =
            addOvRadio(form, recursive, gsqp::kFormButtons[i], "buttonGroup75", gsqp::trGeneral(gsqp::kFormTexts[i]));
        button->m_checked = i == 0;
    }
    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), gsqp::trGeneral("Complexity"));
    for (size_t kind = 0; kind < size_t(kKindCount); ++kind) {
        OvWidget* button = addOvRadio(form, complexity, kindControlNames()[kind], "buttonGroup76",
                                      gsqp::trGeneral(gsqp::kKindTexts[kind]));
        button->m_checked = kind == 0;
    }
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without texts, names them, and leaves the wording to retranslateUi. The
// group names match those in buildOvForm.
void MGeneralSequencesZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, gsqp::kContext, QSize(897, 517));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QHBoxLayout(options), "horizontalLayout_Options");
    auto* given = named(new QGroupBox(options), "groupBox_Given");
    panelframe::addRadioButtons(panel, given, named(new QVBoxLayout(given), "verticalLayout_Given"), "buttonGroup74",
                                gsqp::kGivenButtons);
    optionsLayout->addWidget(given);
    // Created without a parent; addLayout below hands it to optionsLayout, which then owns it.
    auto* recursiveColumn = named(new QVBoxLayout, "verticalLayout_Recursive");
    auto* recursive = named(new QGroupBox(options), "groupBox_Recursive_formula");
    panelframe::addRadioButtons(panel, recursive, named(new QVBoxLayout(recursive), "verticalLayout_RecursiveForm"),
                                "buttonGroup75", gsqp::kFormButtons);
    recursiveColumn->addWidget(recursive);
    // The expanding spacer takes up the spare height, so the recursion box stays at the top of its
    // column beside the taller box of prompts.
    recursiveColumn->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Expanding));
    optionsLayout->addLayout(recursiveColumn);
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    panelframe::addRadioButtons(panel, complexity, named(new QVBoxLayout(complexity), "verticalLayout_Complexity"),
                                "buttonGroup76", kindControlNames());
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 450));

    // Both calls find widgets by object name, so they have to come after everything has been
    // created and named.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MGeneralSequencesZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, gsqp::kContext, gsqp::kTitle);
    panelframe::setText(panel, "groupBox_Options", gsqp::trGeneral("Options"));
    panelframe::setText(panel, "groupBox_Given", gsqp::trGeneral("Given"));
    panelframe::setText(panel, "groupBox_Recursive_formula", gsqp::trGeneral("Recursive formula"));
    panelframe::setText(panel, "groupBox_Complexity", gsqp::trGeneral("Complexity"));
    for (size_t i = 0; i < gsqp::kGivenButtons.size(); ++i)
        panelframe::setText(panel, gsqp::kGivenButtons[i], gsqp::trGeneral(gsqp::kGivenTexts[i]));
    for (size_t i = 0; i < gsqp::kFormButtons.size(); ++i)
        panelframe::setText(panel, gsqp::kFormButtons[i], gsqp::trGeneral(gsqp::kFormTexts[i]));
    for (size_t kind = 0; kind < size_t(kKindCount); ++kind)
        panelframe::setText(panel, kindControlNames()[kind], gsqp::trGeneral(gsqp::kKindTexts[kind]));
}

// Works in three steps: read the controls, move a kind that the prompt rules out, then enable or
// disable the kind buttons.
void MGeneralSequencesZPCOptions::updateControlStates()
{
    updateData(true);
    // With no valid prompt there is no rule to apply, so the kind and the enabled states stay as
    // they are.
    if (m_nGiven < 0 || m_nGiven >= kGivenCount)
        return;
    // kindOffered is also false for a kind out of range, so the range is tested again before it
    // indexes the table. If the first four terms are selected and the prompt changes to the first
    // five terms, the kind goes from 1 to 2.
    if (!kindOffered(m_nGiven, m_nKind) && m_nKind >= 0 && m_nKind < kKindCount) {
        m_nKind = gsqp::kKindRules[size_t(m_nKind)].replacement;
        // The moved kind is written back to the controls, so the checked button is one that the
        // loop below leaves enabled.
        updateData(false);
    }
    for (int kind = 0; kind < kKindCount; ++kind)
        record(kindControlNames()[size_t(kind)])->setEnabled(kindOffered(m_nGiven, kind));
}

void MGeneralSequencesZPCOptions::optionsChanged()
{
    updateControlStates();
    // Read again once the kind has settled, so that updateExamples runs with members that match
    // the controls.
    updateData(true);
    updateExamples();
}
