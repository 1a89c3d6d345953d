/*
 * Declares the panel's three saved options and builds the same controls in two forms, an OvForm
 * description and a tree of Qt widgets. Both builders take their radio buttons and box titles from
 * the same constant tables, so the two forms stay in step. Object names link the parts: kFields
 * ties a saved int to its control by name, and the Qt texts are set by name once the widgets
 * exist. A control that is renamed must therefore be changed in the tables and in kFields
 * together.
 */
#include "questiontypes/probability/MCombinatoricsProbabilityZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/probability/CountingProbabilityProblems.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMetaObject>
#include <QVBoxLayout>

#include <array>
#include <cstddef>

namespace combinatoricsprobabilitypanel {

using Panel = MCombinatoricsProbabilityZPCOptions;

// Context under which the panel's texts are translated, and the name handed to the hooks setter.
// If it changes, translations stored under the old context are no longer found.
const char* const kContext = "MCombinatoricsProbabilityZPCOptions";
const char* const kTitle = "Probability with Combinations and Permutations";
const char* const kOptionsBox = "groupBox";
const char* const kComplexityBox = "groupBox_Complexity";
const char* const kComplexityGroup = "complexity";
const char* const kExactBox = "checkBoxExactAnswer";
const char* const kExactText = "Also show exact answer";

// In the order of their option values.
const std::array<panelframe::Control, countingprobability::kComplexityCount> kComplexityButtons = {{
    {"radioButtonPermutations", "Selecting the one correct possibility without replacement"},
    {"radioButton5050", "A 50/50 trial occurring n times"},
    {"radioButton", "A 50/50 trial occurring at least/most n times"},
    {"radioButtonHardercombinations", "Selecting n of a type without replacement"},
    {"radioButton_2", "Selecting at least/most n of a type without replacement"},
    {"radioButtonBinomial", "A non 50/50 trial occurring n times (binomial probability)"},
    {"radioButtonBinomialLeastMost",
     "A non 50/50 trial occurring at least/most n times (sum of binomial probabilities)"},
    {"radioButtonAny", "Any"},
}};
// Looked up by object name, so the Ov form and the Qt form show the same titles.
const std::array<panelframe::Control, 2> kBoxTexts = {{
    {kOptionsBox, "Options"},
    {kComplexityBox, "Find probability of"},
}};

// By preset, easy to hard.
constexpr std::array<int, 3> kPresetComplexity = {countingprobability::OneSelection,
                                                  countingprobability::FairExactly,
                                                  countingprobability::SelectionExactly};

// Translates at the moment of use and gives back the source text when there is no translation, so
// the tables can hold plain strings.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// An object at namespace scope: its constructor hands over the form functions during static
// initialisation, without a call from the panel.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace combinatoricsprobabilitypanel

namespace cppanel = combinatoricsprobabilitypanel;

using optionfields::Shown;
// The row order is the saved order, so moving a row changes how existing records are read. The
// complexity row names the button of value 0, the first entry of kComplexityButtons; with eight
// kinds the highest value is 7.
constexpr optionfields::Table<MCombinatoricsProbabilityZPCOptionValues,
                              MCombinatoricsProbabilityZPCOptionValues::kOptionCount>
    MCombinatoricsProbabilityZPCOptionValues::kFields = {{
        {&MCombinatoricsProbabilityZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&MCombinatoricsProbabilityZPCOptionValues::m_nComplexity, 0, countingprobability::kComplexityCount - 1,
         "radioButtonPermutations", Shown::RadioIndex},
        {&MCombinatoricsProbabilityZPCOptionValues::m_bShowExactAnswer, 0, 1, "checkBoxExactAnswer", Shown::CheckInt},
    }};
static_assert(optionfields::wellFormed(MCombinatoricsProbabilityZPCOptionValues::kFields));

MCombinatoricsProbabilityZPCOptions::MCombinatoricsProbabilityZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

void MCombinatoricsProbabilityZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, cppanel::kContext, cppanel::kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QLatin1String(cppanel::kOptionsBox)),
                                   cppanel::tr(panelframe::textOf(cppanel::kBoxTexts, cppanel::kOptionsBox)));
    addOvChild(options, new OvCheckBox(QLatin1String(cppanel::kExactBox)), cppanel::tr(cppanel::kExactText));
    OvWidget* kinds = addOvChild(frame.left, new OvGroupBox(QLatin1String(cppanel::kComplexityBox)),
                                 cppanel::tr(panelframe::textOf(cppanel::kBoxTexts, cppanel::kComplexityBox)));
    panelframe::addOvRadios(form, kinds, cppanel::kComplexityButtons, cppanel::kComplexityGroup, cppanel::kContext);
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without their own texts; retranslateUi fills those in by object name, so it
// can run only after the boxes and buttons are made.
void MCombinatoricsProbabilityZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, cppanel::kContext, QSize(0, 0));
    auto* options = named(new QGroupBox(panel), cppanel::kOptionsBox);
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_2");
    optionsLayout->addWidget(named(new QCheckBox(options), cppanel::kExactBox));
    frame.left->addWidget(options);
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, cppanel::kComplexityBox, "verticalLayout",
                                                     cppanel::kComplexityButtons, cppanel::kComplexityGroup));
    // Takes up the spare height, so that the boxes stay together at the top of the pane.
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 600));

    retranslateUi(panel);
    // Qt matches slots called on_object_signal to child widgets by object name, so this has to
    // follow the creation of the named widgets.
    QMetaObject::connectSlotsByName(panel);
}

void MCombinatoricsProbabilityZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, cppanel::kContext, cppanel::kTitle);
    panelframe::setTexts(panel, cppanel::kContext, cppanel::kBoxTexts);
    panelframe::setTexts(panel, cppanel::kContext, cppanel::kComplexityButtons);
    panelframe::setText(panel, cppanel::kExactBox, cppanel::tr(cppanel::kExactText));
}

// The level indexes the preset table directly and must be 0, 1 or 2; level 2, for example, selects
// SelectionExactly.
void MCombinatoricsProbabilityZPCOptions::applyPreset(MCombinatoricsProbabilityZPCOptions& panel, int level)
{
    panel.m_nComplexity = cppanel::kPresetComplexity[size_t(level)];
}
