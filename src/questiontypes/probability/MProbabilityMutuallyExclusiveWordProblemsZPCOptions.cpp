/*
 * Builds the options panel of the mutually exclusive word problems, once as an OvForm tree in
 * buildOvForm and once as Qt widgets in setupUi. Both draw on the same button lists, and
 * retranslateUi sets the captions by object name afterwards. The field table connects the two
 * saved numbers with their radio groups, and the presets fill those fields for the three
 * difficulty levels. Object names and button order are thus shared by the forms, the captions and
 * the saved values.
 */
#include "questiontypes/probability/MProbabilityMutuallyExclusiveWordProblemsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/probability/ProbabilityWordAnswers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <array>

namespace exclusivewordspanel {

using Panel = MProbabilityMutuallyExclusiveWordProblemsZPCOptions;
using Fields = MProbabilityMutuallyExclusiveWordProblemsZPCOptionFields;

// Used for translating the captions and for setting the form hooks, so it has to remain the same
// in both.
const char* const kContext = "MProbabilityMutuallyExclusiveWordProblemsZPCOptions";
// Used by both forms: buildOvForm passes it to the frame directly, setupUi through retranslateUi.
const char* const kTitle = "Probability of Mutually Exclusive Events, Word Problems";

// In the order of their option values.
const std::array<panelframe::Control, Panel::kEventChoices> kEventButtons = {{
    {"eventIndependent", "Mutually exclusive"},
    {"eventDependent", "Not mutually exclusive"},
    {"eventEither", "Either"},
}};
// The positions are the values of probabilitywords::Asked, which the generator uses to choose
// directions and answer. The buttons can't be reordered without changing what saved options mean.
const std::array<panelframe::Control, probabilitywords::kAskedCount> kComplexityButtons = {{
    {"determineIndependent", "Determine if events are mutually exclusive"},
    {"findJointProbability", "Find the probability of the compound event"},
    {"bothDetermineAndFindProbability", "Both"},
}};
// Titles for the boxes that setupUi creates by name alone. buildOvForm has its own copies of these
// strings, which must be kept in step.
const std::array<panelframe::Control, 3> kBoxTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox", "Events"},
    {"groupBox_Complexity", "Complexity"},
}};

// Takes effect through static initialization, before any panel is constructed by running code.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace exclusivewordspanel

namespace ewpanel = exclusivewordspanel;

// Rows are in saved order, events before complexity. Both ranges are 0 to 2, and the named button
// is the one for value 0. The name eventIndependent belongs to the button captioned Mutually
// exclusive; names here must match the button lists, not the captions.
constexpr optionfields::Table<ewpanel::Fields, ewpanel::Fields::kFieldCount> ewpanel::Fields::kFields = {{
    {&ewpanel::Fields::m_nEvents, 0, kEventChoices - 1, "eventIndependent", optionfields::Shown::RadioIndex},
    {&ewpanel::Fields::m_nComplexity, 0, probabilitywords::kAskedCount - 1, "determineIndependent",
     optionfields::Shown::RadioIndex},
}};
// Possible only because the table is constexpr; an error in a row then breaks the build rather
// than a loaded record.
static_assert(optionfields::wellFormed(ewpanel::Fields::kFields));

// Each row gives events, then complexity. The events stay at either kind, so the levels differ
// only in what is asked: the kind, the probability, or both.
const std::array<ewpanel::Fields, 3> MProbabilityMutuallyExclusiveWordProblemsZPCOptions::kPresets = {{
    {EitherKind, probabilitywords::DecideKind},
    {EitherKind, probabilitywords::FindProbability},
    {EitherKind, probabilitywords::DecideAndFind},
}};

MProbabilityMutuallyExclusiveWordProblemsZPCOptions::MProbabilityMutuallyExclusiveWordProblemsZPCOptions(
    QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The builder is a static function and gets all it needs through the form argument.
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MProbabilityMutuallyExclusiveWordProblemsZPCOptions::~MProbabilityMutuallyExclusiveWordProblemsZPCOptions() = default;

// Mirrors setupUi group by group; a control added to one has to be added to the other under the
// same name.
void MProbabilityMutuallyExclusiveWordProblemsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::translate;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, ewpanel::kContext, ewpanel::kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   translate(ewpanel::kContext, "Options"));
    // The row is kept although it holds a single box, so that the nesting matches the layout in
    // setupUi.
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    OvWidget* events =
        addOvChild(row, new OvGroupBox(QStringLiteral("groupBox")), translate(ewpanel::kContext, "Events"));
    panelframe::addOvRadios(form, events, ewpanel::kEventButtons, "buttonGroupEvents", ewpanel::kContext);
    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      translate(ewpanel::kContext, "Complexity"));
    panelframe::addOvRadios(form, complexity, ewpanel::kComplexityButtons, "buttonGroupComplexity",
                            ewpanel::kContext);
    panelframe::buildOvRightPane(frame);
}

void MProbabilityMutuallyExclusiveWordProblemsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, ewpanel::kContext, QSize(0, 0));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    // Passing options to the constructor makes this the layout of the box itself, so no outer
    // vertical layout is needed for the single row.
    auto* row = named(new QHBoxLayout(options), "horizontalLayout");
    row->addWidget(panelframe::addRadioColumn(panel, options, "groupBox", "verticalLayout", ewpanel::kEventButtons,
                                              "buttonGroupEvents"));
    // Keeps the events box at its natural width on the left instead of letting it fill the row.
    row->addStretch();
    frame.left->addWidget(options);
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Complexity", "verticalLayout_2",
                                                     ewpanel::kComplexityButtons, "buttonGroupComplexity"));
    // Takes up the remaining height, so the two boxes stay at the top of the left pane.
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 600));

    // The controls have to exist and carry their names before the captions can be set.
    retranslateUi(panel);
    // Qt looks up children by object name at this moment, so it stays after the last control is
    // created.
    QMetaObject::connectSlotsByName(panel);
}

// Changes captions only, so it can be called again on a finished panel without disturbing the
// selected buttons.
void MProbabilityMutuallyExclusiveWordProblemsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, ewpanel::kContext, ewpanel::kTitle);
    panelframe::setTexts(panel, ewpanel::kContext, ewpanel::kBoxTexts);
    panelframe::setTexts(panel, ewpanel::kContext, ewpanel::kEventButtons);
    panelframe::setTexts(panel, ewpanel::kContext, ewpanel::kComplexityButtons);
}
