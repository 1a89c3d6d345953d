/*
 * Keeps the option fields of the projectile-motion question and shows them on a panel. The tables
 * of control names and captions feed two builders, one for an OvForm tree and one for Qt widgets,
 * so both carry the same names. The field table ties each field to its control by such a name, and
 * updateData(true) reads the controls into the fields. After a change, optionsChanged first brings
 * the boxes into a permitted combination, then reads them again and refreshes the examples.
 * Presets go the other way: they write the fields directly.
 */
#include "questiontypes/polar/MParametricWordProblemsOptions.h"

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
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

// --- The plain fields -----------------------------------------------------------------------

const std::array<MParametricWordProblemsOptionFields::Flag, MParametricWordProblemsOptionFields::kSubQuestionCount>&
MParametricWordProblemsOptionFields::subQuestionFlags()
{
    using F = MParametricWordProblemsOptionFields;
    // The order is shared by position with kSubQuestionBoxes and with the subQuestions array of
    // each preset. Moving an entry here alone would make a preset switch on the wrong
    // sub-question.
    static const std::array<Flag, kSubQuestionCount> flags = {&F::askParametricEquations, &F::askTimeInAir,
                                                              &F::askDistance,            &F::askTimeToMaxHeight,
                                                              &F::askMaxHeight,           &F::askSketch};
    return flags;
}

// Reads each flag through its member pointer, so a flag added to the list is counted without a
// change here. The result runs from 0 to kSubQuestionCount; the medium preset gives 5.
int MParametricWordProblemsOptionFields::askedCount() const
{
    const auto& flags = subQuestionFlags();
    return int(std::count_if(flags.begin(), flags.end(), [this](Flag f) { return this->*f; }));
}

// Returns true only when it had to change something, so a caller can tell a repaired set of
// options from one that was left alone.
bool MParametricWordProblemsOptionFields::keepSomeSubQuestion()
{
    if (askedCount() > 0)
        return false;
    askParametricEquations = true;
    return true;
}

// A sketch decides the spacing by itself, whatever else is asked: 500 when the blank graph is
// provided, 3000 when it is not. Otherwise the space grows with the number of sub-questions.
int MParametricWordProblemsOptionFields::freeResponseSpacing() const
{
    if (askSketch)
        return provideBlankGraph ? 500 : 3000;
    // One sub-question gives 500 * 1 + 300 = 800 and five give 2800. The lower bound of 1 gives
    // options that ask nothing the same 800.
    return 500 * std::max(askedCount(), 1) + 300;
}

// --- The panel --------------------------------------------------------------------------------

namespace projectilepanel {

using Panel = MParametricWordProblemsOptions;
using Fields = MParametricWordProblemsOptionFields;
using Flag = Fields::Flag;
using panelframe::Control;

// Serves as translation context, as object name of the form and as the name the form hooks are set
// under, so changing it affects all three.
const char* const kContext = "MParametricWordProblemsOptions";
const char* const kTitle = "Projectile Motion";
const char* const kAngleGroup = "auto:groupBox_2#0";
const char* const kHeightGroup = "auto:groupBox#0";

// The tables hold untranslated literals; translating at the call gives the text in the language
// installed at that moment.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The position of a button is the mode it stands for: 0 for the three common angles, 1 for harder
// ones, 2 for either. Reordering the buttons would change the meaning of stored modes.
constexpr std::array<Control, 3> kAngleButtons = {{
    {"radioButtonAngleEasy", "30, 45, or 60\u00B0"},
    {"radioButtonAngleHard", "Harder angles"},
    {"radioButtonAngleEither", "Either"},
}};
// Position is the mode here too, so the hard preset's initialHeightMode of 1 selects "Non-zero".
constexpr std::array<Control, 3> kHeightButtons = {{
    {"radioButtonInitialHeightZero", "Zero"},
    {"radioButtonInitialHeightNonZero", "Non-zero"},
    {"radioButtonInitialHeightEither", "Either"},
}};
// The Graphing boxes in the order they are shown.
constexpr std::array<Control, 3> kGraphingBoxes = {{
    {"provideGraph", "Provide a blank graph"},
    {"checkBoxIndicateT", "Show parameter values"},
    {"checkBoxIndicateD", "Indicate direction"},
}};
// The Complexity boxes in the order of the sub-question flags.
constexpr std::array<Control, Fields::kSubQuestionCount> kSubQuestionBoxes = {{
    {"checkBoxFindParametricEquations", "Find the parametric equations"},
    {"checkBoxDetermineTimeInAir", "Determine time in air"},
    {"checkBoxDetermineDistanceTraveled", "Determine distance traveled"},
    {"checkBoxDetermineTimeUntilMaxHeight", "Determine time at maximum height"},
    {"checkBoxDetermineMaxHeight", "Determine maximum height"},
    {"checkBoxSketchCurve", "Sketch the curve"},
}};
// Captions of the group boxes, found by name through formText and applied as a whole by
// retranslateUi.
constexpr std::array<Control, 5> kTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_2", "Launch angles"},
    {"groupBox", "Initial height"},
    {"groupBox_4", "Graphing"},
    {"groupBox_Complexity", "Complexity"},
}};

QString formText(const char* name)
{
    return tr(panelframe::textOf(kTexts, name));
}

// Every option a preset sets: all of them but the question type.
struct Preset
{
    // Matched by index with subQuestionFlags(), so the sixth value is the sketch.
    std::array<bool, Fields::kSubQuestionCount> subQuestions;
    int launchAngleMode;
    int initialHeightMode;
    bool provideBlankGraph;
    bool indicateDirection;
    bool showParameterValues;
};
// With the sketch off, the three graphing values stay false here and in the medium preset, which
// is the state optionsChanged enforces.
constexpr Preset kEasy{{true, false, false, false, false, false}, 0, 0, false, false, false};
constexpr Preset kMedium{{true, true, true, true, true, false}, 0, 0, false, false, false};
// The only preset with a sketch, and so the only one that turns on graphing options. Its provided
// blank graph makes freeResponseSpacing return 500 despite the six sub-questions.
constexpr Preset kHard{{true, true, true, true, true, true}, 0, 1, true, false, true};

// Overwrites every field of the preset and leaves nothing of the earlier choice. It changes fields
// only and touches no control.
void applyPreset(Fields& fields, const Preset& preset)
{
    for (size_t i = 0; i < preset.subQuestions.size(); ++i)
        fields.*Fields::subQuestionFlags()[i] = preset.subQuestions[i];
    fields.launchAngleMode = preset.launchAngleMode;
    fields.initialHeightMode = preset.initialHeightMode;
    fields.provideBlankGraph = preset.provideBlankGraph;
    fields.indicateDirection = preset.indicateDirection;
    fields.showParameterValues = preset.showParameterValues;
}

// Constructing this object during program start-up sets the panel's form hooks, along with the
// functions that create and free its Qt form; nothing else in the file has to call it.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace projectilepanel

namespace ppanel = projectilepanel;

// Each entry joins a field to the name of its control, which must be spelled as in the control
// tables above. A mode names only the first button of its group, the one for value 0. Direction
// stands before parameter values, as in the saved record the header describes, although the panel
// shows them the other way round.
constexpr optionfields::Table<MParametricWordProblemsOptionFields, MParametricWordProblemsOptionFields::kFieldCount>
    MParametricWordProblemsOptionFields::kFields = {{
    optionfields::exactFlag(&MParametricWordProblemsOptionFields::askParametricEquations, "checkBoxFindParametricEquations"),
    optionfields::exactFlag(&MParametricWordProblemsOptionFields::askTimeInAir, "checkBoxDetermineTimeInAir"),
    optionfields::exactFlag(&MParametricWordProblemsOptionFields::askDistance, "checkBoxDetermineDistanceTraveled"),
    optionfields::exactFlag(&MParametricWordProblemsOptionFields::askTimeToMaxHeight, "checkBoxDetermineTimeUntilMaxHeight"),
    optionfields::exactFlag(&MParametricWordProblemsOptionFields::askMaxHeight, "checkBoxDetermineMaxHeight"),
    optionfields::exactFlag(&MParametricWordProblemsOptionFields::askSketch, "checkBoxSketchCurve"),
    {&MParametricWordProblemsOptionFields::launchAngleMode, 0, kModeCount - 1, "radioButtonAngleEasy",
     optionfields::Shown::RadioIndex},
    {&MParametricWordProblemsOptionFields::initialHeightMode, 0, kModeCount - 1, "radioButtonInitialHeightZero",
     optionfields::Shown::RadioIndex},
    optionfields::exactFlag(&MParametricWordProblemsOptionFields::provideBlankGraph, "provideGraph"),
    optionfields::exactFlag(&MParametricWordProblemsOptionFields::indicateDirection, "checkBoxIndicateD"),
    optionfields::exactFlag(&MParametricWordProblemsOptionFields::showParameterValues, "checkBoxIndicateT"),
}};
// Checks the table while compiling. It is given only the table, so it can't tell whether a control
// of each name is really built.
static_assert(optionfields::wellFormed(MParametricWordProblemsOptionFields::kFields));

MParametricWordProblemsOptions::MParametricWordProblemsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Fills the left pane from top to bottom: the Options group with three groups side by side, then
// Complexity, then a spacer. Captions are set while building, unlike in setupUi, which leaves them
// to retranslateUi.
void MParametricWordProblemsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, ppanel::kContext, ppanel::kTitle);
    form.m_objectName = QLatin1String(ppanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), ppanel::formText("groupBox_Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* angles = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_2")), ppanel::formText("groupBox_2"));
    panelframe::addOvRadios(form, angles, ppanel::kAngleButtons, ppanel::kAngleGroup, ppanel::kContext);
    OvWidget* heights = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox")), ppanel::formText("groupBox"));
    panelframe::addOvRadios(form, heights, ppanel::kHeightButtons, ppanel::kHeightGroup, ppanel::kContext);
    OvWidget* graphing = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_4")), ppanel::formText("groupBox_4"));
    for (const panelframe::Control& box : ppanel::kGraphingBoxes)
        addOvChild(graphing, new OvCheckBox(QLatin1String(box.name)), ppanel::tr(box.text));

    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      ppanel::formText("groupBox_Complexity"));
    for (const panelframe::Control& box : ppanel::kSubQuestionBoxes)
        addOvChild(complexity, new OvCheckBox(QLatin1String(box.name)), ppanel::tr(box.text));
    // Takes up the spare height, so the groups stay together at the top of the pane.
    frame.left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

// Builds the same arrangement from Qt widgets. The object names matter as much as the layout,
// since texts and slots are attached by name afterwards.
void MParametricWordProblemsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, ppanel::kContext, QSize(978, 529));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_Options");
    row->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_2", "verticalLayout_Angles",
                                              ppanel::kAngleButtons, ppanel::kAngleGroup));
    row->addWidget(panelframe::addRadioColumn(panel, options, "groupBox", "verticalLayout_Height",
                                              ppanel::kHeightButtons, ppanel::kHeightGroup));
    auto* graphing = named(new QGroupBox(options), "groupBox_4");
    auto* graphingLayout = named(new QVBoxLayout(graphing), "verticalLayout_Graphing");
    for (const panelframe::Control& box : ppanel::kGraphingBoxes)
        graphingLayout->addWidget(named(new QCheckBox(graphing), box.name));
    row->addWidget(graphing);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    for (const panelframe::Control& box : ppanel::kSubQuestionBoxes)
        complexityLayout->addWidget(named(new QCheckBox(complexity), box.name));
    frame.left->addWidget(complexity);
    frame.left->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Both calls look up children by object name, so they come after every widget has been created
    // and named.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Only sets texts on existing widgets and creates none, so it can run again after a change of
// language.
void MParametricWordProblemsOptions::retranslateUi(QWidget* panel)
{
    using panelframe::Control;
    panelframe::retranslateFrame(panel, ppanel::kContext, ppanel::kTitle);
    // The tables have different lengths and are therefore different array types; spans give them
    // one type so that a single loop can go through them.
    for (std::span<const Control> controls :
         {std::span<const Control>(ppanel::kTexts), std::span<const Control>(ppanel::kAngleButtons),
          std::span<const Control>(ppanel::kHeightButtons), std::span<const Control>(ppanel::kGraphingBoxes),
          std::span<const Control>(ppanel::kSubQuestionBoxes)})
        panelframe::setTexts(panel, ppanel::kContext, controls);
}

// Works in rounds: read the controls, correct them, read them again. The corrections are made on
// the controls and not on the fields, because the next read would overwrite a field that disagreed
// with its box.
void MParametricWordProblemsOptions::optionsChanged()
{
    updateData(true);
    // A question always asks something: with nothing asked there is no
    // answer to tell from a wrong one.
    if (askedCount() == 0) {
        // Ticks the same sub-question that keepSomeSubQuestion falls back to. The second read is
        // needed before askSketch and the other fields are used below.
        record(ppanel::kSubQuestionBoxes.front().name)->setChecked(true);
        updateData(true);
    }
    OvWidget* blank = record("provideGraph");
    OvWidget* values = record("checkBoxIndicateT");
    OvWidget* direction = record("checkBoxIndicateD");
    if (askSketch) {
        blank->setEnabled(true);
        values->setEnabled(true);
        // The arrows come with the labelled dots.
        direction->setEnabled(showParameterValues);
        // Example: with values and direction both ticked, unticking the values also clears and
        // disables direction.
        if (!showParameterValues)
            direction->setChecked(false);
    } else {
        // Clearing as well as disabling means the choices are not remembered: when the sketch is
        // ticked again, the blank graph and values boxes return enabled but unticked, and
        // direction stays disabled until values are shown.
        for (OvWidget* box : {blank, direction, values}) {
            box->setEnabled(false);
            box->setChecked(false);
        }
    }
    // Brings boxes cleared above into the fields before the examples are refreshed.
    updateData(true);
    updateExamples();
}

// The level indexes the array directly, so it must be 0 for easy, 1 for medium or 2 for hard. The
// panel is passed on as its own option fields.
void MParametricWordProblemsOptions::applyPreset(MParametricWordProblemsOptions& panel, int level)
{
    const std::array presets = {ppanel::kEasy, ppanel::kMedium, ppanel::kHard};
    ppanel::applyPreset(panel, presets[size_t(level)]);
}
