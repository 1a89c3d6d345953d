/*
 * Builds the options panel of the independence word problems and describes its saved fields. The
 * same button lists feed two builders, buildOvForm for the OvForm tree and setupUi for the Qt
 * widgets, so object names and button order agree in both. retranslateUi supplies the captions
 * from the same lists, and the field table ties each saved number to the first button of its
 * group. A button renamed or moved in a list therefore affects both forms, the table and the
 * meaning of saved values.
 */
#include "questiontypes/probability/MProbabilityIndependenceWordProblemsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/probability/ProbabilityWordAnswers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <array>

namespace independencewordspanel {

using Panel = MProbabilityIndependenceWordProblemsZPCOptions;
using Fields = MProbabilityIndependenceWordProblemsZPCOptionFields;

// The class name serves as translation context and as the name the form hooks are set under, so
// both uses change together if it does.
const char* const kContext = "MProbabilityIndependenceWordProblemsZPCOptions";
const char* const kTitle = "Probability of Independent and Dependent Events, Word Problems";

// In the order of their option values.
const std::array<panelframe::Control, Panel::kChoiceCount> kEventButtons = {{
    {"eventIndependent", "Independent"},
    {"eventDependent", "Dependent"},
    {"eventEither", "Either"},
}};
// The position is the saved value: 0 is two events, 1 more than two, 2 either. A button inserted
// in the middle would change what existing saved options mean.
const std::array<panelframe::Control, Panel::kChoiceCount> kNumberButtons = {{
    {"twoSimpleEvents", "Two"},
    {"moreThatTwoSimpleEvents", "More than two"},
    {"eitherSimpleEvents", "Either"},
}};
// The positions follow probabilitywords::Asked, whose count also sizes the array and bounds
// m_nComplexity in the field table.
const std::array<panelframe::Control, probabilitywords::kAskedCount> kComplexityButtons = {{
    {"determineIndependent", "Determine if events are independent or dependent"},
    {"findJointProbability", "Find the probability of the compound event"},
    {"bothDetermineAndFindProbability", "Both"},
}};
// setupUi creates the boxes by name only, so their titles come from here through retranslateUi.
// buildOvForm writes the same titles out itself; a changed title has to be changed in both places.
const std::array<panelframe::Control, 4> kBoxTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox", "Events"},
    {"groupBox_2", "Number of Events"},
    {"groupBox_Complexity", "Complexity"},
}};

// A namespace-scope object, constructed during static initialization, so nothing in this file has
// to call it. It relies on kContext, a plain constant pointer that is already set by then.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace independencewordspanel

namespace iwpanel = independencewordspanel;

// Each row gives the member, its lowest and highest value and the first radio button of its group.
// With three choices the range is 0 to 2, so m_nEvents = 2 belongs to the third button,
// eventEither. The rows stand in saved order, and moving one changes the layout of saved records.
constexpr optionfields::Table<iwpanel::Fields, iwpanel::Fields::kFieldCount> iwpanel::Fields::kFields = {{
    {&iwpanel::Fields::m_nEvents, 0, kChoiceCount - 1, "eventIndependent", optionfields::Shown::RadioIndex},
    {&iwpanel::Fields::m_nNumSimpleEvents, 0, kChoiceCount - 1, "twoSimpleEvents", optionfields::Shown::RadioIndex},
    {&iwpanel::Fields::m_nComplexity, 0, probabilitywords::kAskedCount - 1, "determineIndependent",
     optionfields::Shown::RadioIndex},
}};
// The table is constexpr so that this check runs while compiling: a malformed row stops the build
// instead of showing up when options are loaded.
static_assert(optionfields::wellFormed(iwpanel::Fields::kFields));

// The values follow the declaration order of the fields: events, number of events, complexity.
// Medium adds the probability to the decision, and hard differs from medium only in using more
// than two events.
const std::array<iwpanel::Fields, 3> MProbabilityIndependenceWordProblemsZPCOptions::kPresets = {{
    {EitherKind, TwoEvents, probabilitywords::DecideKind},
    {EitherKind, TwoEvents, probabilitywords::DecideAndFind},
    {EitherKind, MoreThanTwo, probabilitywords::DecideAndFind},
}};

MProbabilityIndependenceWordProblemsZPCOptions::MProbabilityIndependenceWordProblemsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // buildOvForm is static, so it works on the form it is handed and can't touch members of the
    // panel under construction.
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MProbabilityIndependenceWordProblemsZPCOptions::~MProbabilityIndependenceWordProblemsZPCOptions() = default;

// Must give the same groups, object names and nesting as setupUi; the two are separate
// descriptions of one form.
void MProbabilityIndependenceWordProblemsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::translate;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, iwpanel::kContext, iwpanel::kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   translate(iwpanel::kContext, "Options"));
    // The events and number boxes share this row inside the options box, while the complexity box
    // goes straight into the left pane below it.
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_2")));
    OvWidget* events =
        addOvChild(row, new OvGroupBox(QStringLiteral("groupBox")), translate(iwpanel::kContext, "Events"));
    panelframe::addOvRadios(form, events, iwpanel::kEventButtons, "buttonGroupEvents", iwpanel::kContext);
    OvWidget* number = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_2")),
                                  translate(iwpanel::kContext, "Number of Events"));
    panelframe::addOvRadios(form, number, iwpanel::kNumberButtons, "buttonGroupNumSimpleEvents", iwpanel::kContext);
    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      translate(iwpanel::kContext, "Complexity"));
    panelframe::addOvRadios(form, complexity, iwpanel::kComplexityButtons, "buttonGroupComplexity",
                            iwpanel::kContext);
    panelframe::buildOvRightPane(frame);
}

void MProbabilityIndependenceWordProblemsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, iwpanel::kContext, QSize(0, 0));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_3");
    // Created without a parent, since options already has its vertical layout; addLayout below
    // hands the row over to that layout.
    auto* row = named(new QHBoxLayout, "horizontalLayout_2");
    row->addWidget(panelframe::addRadioColumn(panel, options, "groupBox", "verticalLayout", iwpanel::kEventButtons,
                                              "buttonGroupEvents"));
    row->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_2", "verticalLayout_2",
                                              iwpanel::kNumberButtons, "buttonGroupNumSimpleEvents"));
    // The stretch takes the spare width, so the two boxes stay together at the left.
    row->addStretch();
    optionsLayout->addLayout(row);
    frame.left->addWidget(options);
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Complexity", "verticalLayout_4",
                                                     iwpanel::kComplexityButtons, "buttonGroupComplexity"));
    // Added after the last box, so that spare height gathers below the boxes instead of spreading
    // them apart.
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 600));

    // Comes after all the controls have been created, because the texts are set on existing
    // controls by object name.
    retranslateUi(panel);
    // Qt matches slots to child objects by name here, so a control created or named after this
    // call would not be connected.
    QMetaObject::connectSlotsByName(panel);
}

// Needs the controls of setupUi. It sets captions only and leaves the chosen options alone, so it
// can be run again for another language.
void MProbabilityIndependenceWordProblemsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, iwpanel::kContext, iwpanel::kTitle);
    panelframe::setTexts(panel, iwpanel::kContext, iwpanel::kBoxTexts);
    panelframe::setTexts(panel, iwpanel::kContext, iwpanel::kEventButtons);
    panelframe::setTexts(panel, iwpanel::kContext, iwpanel::kNumberButtons);
    panelframe::setTexts(panel, iwpanel::kContext, iwpanel::kComplexityButtons);
}
