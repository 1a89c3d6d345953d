/*
 * Lays out the sample space panel and keeps its two choices, number of stages and what is asked,
 * in a combination the generator can build. The same control tables feed an OvForm layout in
 * buildOvForm and a Qt widget layout in setupUi, so object names and group names agree in both.
 * The field table links the radio groups to the saved values. When a control changes,
 * optionsChanged reads the form, rules out writing the set for many stages, and refreshes the
 * examples.
 */
#include "questiontypes/probability/MProbabilitySampleSpaceWordProblemsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <array>

namespace samplespacepanel {

using Panel = MProbabilitySampleSpaceWordProblemsZPCOptions;
using Fields = MProbabilitySampleSpaceWordProblemsZPCOptionFields;

const char* const kContext = "MProbabilitySampleSpaceWordProblemsZPCOptions";
const char* const kTitle = "Sample Spaces and The Fundamental Counting Principle";
// Used by both buildOvForm and setupUi; a separate name for each group keeps choosing a stage from
// clearing the complexity.
const char* const kStageGroup = "auto:groupBoxStages#0";
const char* const kComplexityGroup = "auto:groupBoxComplexity#0";

// In the order of their option values.
const std::array<panelframe::Control, Panel::kStageChoices> kStageButtons = {{
    {"oneStage", "One"},
    {"twoStages", "Two"},
    {"manyStages", "Many"},
}};
// optionsChanged indexes this table with RepresentSampleSpace and FindNumberOfOutcomes, so the
// rows must stay in the order of those values.
const std::array<panelframe::Control, Panel::kComplexityChoices> kComplexityButtons = {{
    {"complexityRepresentSampleSpace", "Represent the sample space"},
    {"complexityFindNumberOfOutcomesInSampleSpace", "Find the number of possible outcomes in the sample space"},
}};
// setupUi creates the group boxes without captions; retranslateUi fills them in from here,
// matching by object name.
const std::array<panelframe::Control, 3> kBoxTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBoxStages", "Number of Stages"},
    {"groupBoxComplexity", "Complexity"},
}};

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace samplespacepanel

namespace sspanel = samplespacepanel;

// Each radio field names the first button of its group and stores the index of the chosen one:
// "Many" is the third stage button, so it is saved as 2. The upper limit is the number of choices
// less one.
constexpr optionfields::Table<sspanel::Fields, sspanel::Fields::kFieldCount> sspanel::Fields::kFields = {{
    {&sspanel::Fields::m_nStages, 0, kStageChoices - 1, "oneStage", optionfields::Shown::RadioIndex},
    {&sspanel::Fields::m_nComplexity, 0, kComplexityChoices - 1, "complexityRepresentSampleSpace",
     optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(sspanel::Fields::kFields));

// Hard has to ask for the count, since many stages cannot be paired with writing the set out.
const std::array<sspanel::Fields, 3> MProbabilitySampleSpaceWordProblemsZPCOptions::kPresets = {{
    {OneStage, RepresentSampleSpace},
    {TwoStages, RepresentSampleSpace},
    {ManyStages, FindNumberOfOutcomes},
}};

MProbabilitySampleSpaceWordProblemsZPCOptions::MProbabilitySampleSpaceWordProblemsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MProbabilitySampleSpaceWordProblemsZPCOptions::~MProbabilitySampleSpaceWordProblemsZPCOptions() = default;

// Has to mirror setupUi: a control added to one layout needs its counterpart, under the same name,
// in the other.
void MProbabilitySampleSpaceWordProblemsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::translate;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, sspanel::kContext, sspanel::kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   translate(sspanel::kContext, "Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    OvWidget* stages = addOvChild(row, new OvGroupBox(QStringLiteral("groupBoxStages")),
                                  translate(sspanel::kContext, "Number of Stages"));
    panelframe::addOvRadios(form, stages, sspanel::kStageButtons, sspanel::kStageGroup, sspanel::kContext);
    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBoxComplexity")),
                                      translate(sspanel::kContext, "Complexity"));
    panelframe::addOvRadios(form, complexity, sspanel::kComplexityButtons, sspanel::kComplexityGroup,
                            sspanel::kContext);
    panelframe::buildOvRightPane(frame);
}

void MProbabilitySampleSpaceWordProblemsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, sspanel::kContext, QSize(0, 0));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* row = named(new QHBoxLayout(options), "horizontalLayout");
    row->addWidget(panelframe::addRadioColumn(panel, options, "groupBoxStages", "verticalLayout",
                                              sspanel::kStageButtons, sspanel::kStageGroup));
    row->addStretch();
    frame.left->addWidget(options);
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBoxComplexity", "verticalLayout_2",
                                                     sspanel::kComplexityButtons, sspanel::kComplexityGroup));
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 600));

    // Texts are set by object name, so this comes after the last widget is created and named. The
    // same holds for connectSlotsByName, which matches slots to the names of existing children.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MProbabilitySampleSpaceWordProblemsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, sspanel::kContext, sspanel::kTitle);
    panelframe::setTexts(panel, sspanel::kContext, sspanel::kBoxTexts);
    panelframe::setTexts(panel, sspanel::kContext, sspanel::kStageButtons);
    panelframe::setTexts(panel, sspanel::kContext, sspanel::kComplexityButtons);
}

void MProbabilitySampleSpaceWordProblemsZPCOptions::optionsChanged()
{
    // Brings the controls' state into the fields, so the tests below see the stage just chosen.
    updateData(true);
    // Many stages have no sample space short enough to write out: only the
    // count can be asked.
    OvWidget* represent = record(sspanel::kComplexityButtons[RepresentSampleSpace].name);
    if (m_nStages == ManyStages) {
        // The other button is checked before this one is disabled, so the group is not left with a
        // choice that cannot be used. Going from "Two" with the set asked for to "Many" turns
        // m_nComplexity from 0 to 1.
        if (m_nComplexity == RepresentSampleSpace)
            record(sspanel::kComplexityButtons[FindNumberOfOutcomes].name)->setChecked(true);
        represent->setEnabled(false);
    } else {
        // Only makes the choice available again; a switch to the count made for many stages is
        // kept until the user changes it.
        represent->setEnabled(true);
    }
    // Read a second time because the code above may have checked another button; without it the
    // examples would be drawn with the old m_nComplexity.
    updateData(true);
    updateExamples();
}
