/*
 * Holds the parametric equations options: how the fields map to controls, the panel that edits
 * them, and the presets. Constant tables of object names and English texts feed two parallel
 * trees: buildOvForm builds the record form, setupUi the Qt widgets. A control has the same object
 * name in both, and that name is the key by which the field table, the curve rules and
 * retranslateUi refer to it, so a rename must be made in all of them. When an option changes,
 * optionsChanged reads the controls into the fields, adjusts the boxes to the chosen task, and
 * reads again before any step that depends on the adjustment. Presets write the fields alone.
 */
#include "questiontypes/polar/MParametricEquationsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

// --- The plain fields -----------------------------------------------------------------------

const std::array<MParametricEquationsOptionFields::Flag, 6>& MParametricEquationsOptionFields::familyFlags()
{
    using F = MParametricEquationsOptionFields;
    // The order is relied on by position: Preset::families is matched to it index by index, so
    // reordering one without the other would switch on the wrong curves. Being a function-local
    // static, the array is built on the first call and the returned reference stays valid.
    static const std::array<Flag, 6> flags = {&F::useParabolas, &F::useParabolasOverIntervals,
                                              &F::useParabolasRestricted, &F::useCircles,
                                              &F::useEllipses, &F::useHyperbolas};
    return flags;
}

// The blank graph matters only for a sketch task: with complexity 1 the result is 1000 whether or
// not provideBlankGraph is set, while with complexity 0 it is 500 with the graph and 3000 without.
int MParametricEquationsOptionFields::spacing() const
{
    if (!isSketchTask(complexity))
        return 1000;
    return provideBlankGraph ? 500 : 3000;
}

// --- The panel --------------------------------------------------------------------------------

namespace parametricequationspanel {

using Panel = MParametricEquationsOptions;
using Fields = MParametricEquationsOptionFields;
using Flag = Fields::Flag;

// Serves both as the translation context and as the object name of the record form.
const char* const kContext = "MParametricEquationsOptions";
const char* const kTitle = "Parametric Equations";
const char* const kComplexityGroup = "buttonGroup";
// This name and the next reach only the record form, through addOvRadio; setupUi leaves the
// matching button groups unnamed.
const char* const kShiftGroup = "auto:groupBox_2#0";
const char* const kParameterGroup = "auto:groupBox_3#0";

// The tables keep untranslated text and translation happens at each call, so retranslateUi can run
// again after a language change and pick up the new strings.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// One check box: its object name, its English text and the field it stands for.
struct Box
{
    const char* name;
    const char* text;
    Flag member;
};
// The Curves boxes in field order: the parabolas' column, then the conics'.
const std::array<Box, 6> kCurveBoxes = {{
    {"typeNoTrig", "Parabolas", &Fields::useParabolas},
    {"typeParabolasIntervals", "Parabolas over intervals", &Fields::useParabolasOverIntervals},
    {"typeParabolasRestricted", "Parabolas with restricted domains", &Fields::useParabolasRestricted},
    {"typeCircles", "Circles", &Fields::useCircles},
    {"typeSinCos", "Ellipses", &Fields::useEllipses},
    {"typeSecTan", "Hyperbolas", &Fields::useHyperbolas},
}};
// The Graphing boxes in the order they are shown and exchanged.
const std::array<Box, 3> kGraphingBoxes = {{
    {"provideGraph", "Provide a blank graph", &Fields::provideBlankGraph},
    {"checkBoxIndicateT", "Show parameter values", &Fields::showParameterValues},
    {"checkBoxIndicateD", "Indicate direction", &Fields::indicateDirection},
}};

struct Radio
{
    const char* name;
    const char* text;
};
// A group box holding one three-way choice. A radio button's place in `radios` is the value saved
// for the mode, so the order is fixed: No, Yes, Either are 0, 1, 2, and so are Easy, Harder,
// Either.
struct RadioBox
{
    const char* box;
    const char* title;
    const char* group;
    int Fields::*member;
    std::array<Radio, 3> radios;
};
const std::array<RadioBox, 2> kModeBoxes = {{
    {"groupBox_2",
     "Shifted Curves",
     kShiftGroup,
     &Fields::shiftMode,
     {{{"radioButtonShiftNo", "No"}, {"radioButtonShiftYes", "Yes"}, {"radioButtonShiftSometimes", "Either"}}}},
    {"groupBox_3",
     "Parameters",
     kParameterGroup,
     &Fields::parameterMode,
     {{{"radioButtonParameterEasy", "Easy"},
       {"radioButtonParameterHarder", "Harder"},
       {"radioButtonParameterEither", "Either"}}}},
}};

// The Complexity box: three labels, each over its indented radio buttons.
struct Given
{
    // Object name of the label above the buttons; `first` and `count` select a run of
    // kComplexityRadios.
    const char* label;
    const char* text;
    int first;
    int count;
};
// The runs must cover kComplexityRadios without gap or overlap, or a task would lose its button or
// get two: 0 to 2, then 3 and 4, then 5.
const std::array<Given, 3> kGivens = {{
    {"label", "Given a pair of parametric equations:", 0, 3},
    {"label_2", "Given a rectangular equation and a parameter:", 3, 2},
    {"label_3", "Given a graph:", 5, 1},
}};
// Listed in the order of the Complexity enum, because the field table exchanges this choice as a
// radio index: the fourth button, index 3, is WriteParametric.
const std::array<Radio, Fields::kComplexityCount> kComplexityRadios = {{
    {"givenParametricSketchCurve", "Sketch the curve"},
    {"givenParametricWriteRectangular", "Write in rectangular form"},
    {"givenParametricWriteAndSketch", "Write in rectangular form and sketch the curve"},
    {"givenRectangularWriteParametric", "Write as a pair of parametric equations"},
    {"givenRectangularWriteAndSketch", "Write as a pair of parametric equations and sketch the curve"},
    {"givenGraphWriteParametric", "Write a pair of parametric equations"},
}};
constexpr int kIndent = 20;

struct Text
{
    const char* name;
    const char* text;
};
const std::array<Text, 4> kTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox", "Curves"},
    {"groupBox_4", "Graphing"},
    {"groupBox_Complexity", "Complexity"},
}};

// Looks up one of the fixed captions by object name. A name that is not in kTexts gives a null
// string, so a new caption needs its row there first.
QString text(const char* name)
{
    for (const Text& t : kTexts) {
        if (qstrcmp(t.name, name) == 0)
            return tr(t.text);
    }
    return QString();
}

// Every option a preset sets: all of them but the question type.
struct Preset
{
    // In familyFlags order: parabolas, over intervals, restricted, circles, ellipses, hyperbolas.
    std::array<bool, 6> families;
    int complexity;
    int shiftMode;
    int parameterMode;
    bool provideBlankGraph;
    bool indicateDirection;
    bool showParameterValues;
};
// Aggregate values follow the order of Preset's members, so the last three are blank graph,
// direction, parameter values; the Graphing boxes are shown in a different order.
constexpr Preset kEasy{{true, false, false, false, false, false}, Fields::SketchCurve, 0, 0, true, true, true};
constexpr Preset kMedium{{true, false, false, true, true, true}, Fields::WriteRectangular, 0, 1, false, false, false};
constexpr Preset kHard{{true, false, false, true, true, true}, Fields::WriteRectangular, 1, 1, true, true, true};

void applyPreset(Fields& fields, const Preset& preset)
{
    for (size_t i = 0; i < preset.families.size(); ++i)
        fields.*Fields::familyFlags()[i] = preset.families[i];
    // Plain assignments: none of the rules in optionsChanged is applied here, so a preset has to
    // be consistent in itself, with at least one family on and no family its task removes.
    fields.complexity = preset.complexity;
    fields.shiftMode = preset.shiftMode;
    fields.parameterMode = preset.parameterMode;
    fields.provideBlankGraph = preset.provideBlankGraph;
    fields.indicateDirection = preset.indicateDirection;
    fields.showParameterValues = preset.showParameterValues;
}

// Which curve boxes a task offers: the rectangular equation given with a
// parameter is a parabola's; a graph shows no restriction of t.
struct CurveRuleRow
{
    const char* box;
    // bit c set: removed (disabled and unchecked) for complexity c
    int removedFor;
};
// Parabolas has no row, so no task removes it, and optionsChanged can fall back on it. As an
// example, the mask for complexities 3 and 4 is 8 + 16 = 24; with task 4 the bit is 16, which is
// in the mask, so the three conics are removed.
const std::array<CurveRuleRow, 5> kCurveRules = {{
    {"typeParabolasIntervals", panelframe::givenMask({5})},
    {"typeParabolasRestricted", panelframe::givenMask({5})},
    {"typeCircles", panelframe::givenMask({3, 4})},
    {"typeSinCos", panelframe::givenMask({3, 4})},
    {"typeSecTan", panelframe::givenMask({3, 4})},
}};

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace parametricequationspanel

namespace pepanel = parametricequationspanel;

// Ties each saved field to its range and its control. The order is the saved order, so moving a
// row changes the layout of the stored record. A choice is tied to the first radio button of its
// group and holds an index, from 0 to 5 for complexity and 0 to 2 for the two modes.
constexpr optionfields::Table<MParametricEquationsOptionFields, MParametricEquationsOptionFields::kFieldCount>
    MParametricEquationsOptionFields::kFields = {{
    optionfields::exactFlag(&MParametricEquationsOptionFields::useParabolas, "typeNoTrig"),
    optionfields::exactFlag(&MParametricEquationsOptionFields::useParabolasOverIntervals, "typeParabolasIntervals"),
    optionfields::exactFlag(&MParametricEquationsOptionFields::useParabolasRestricted, "typeParabolasRestricted"),
    optionfields::exactFlag(&MParametricEquationsOptionFields::useCircles, "typeCircles"),
    optionfields::exactFlag(&MParametricEquationsOptionFields::useEllipses, "typeSinCos"),
    optionfields::exactFlag(&MParametricEquationsOptionFields::useHyperbolas, "typeSecTan"),
    {&MParametricEquationsOptionFields::complexity, 0, kComplexityCount - 1, "givenParametricSketchCurve",
     optionfields::Shown::RadioIndex},
    {&MParametricEquationsOptionFields::shiftMode, 0, kModeCount - 1, "radioButtonShiftNo",
     optionfields::Shown::RadioIndex},
    {&MParametricEquationsOptionFields::parameterMode, 0, kModeCount - 1, "radioButtonParameterEasy",
     optionfields::Shown::RadioIndex},
    optionfields::exactFlag(&MParametricEquationsOptionFields::provideBlankGraph, "provideGraph"),
    optionfields::exactFlag(&MParametricEquationsOptionFields::indicateDirection, "checkBoxIndicateD"),
    optionfields::exactFlag(&MParametricEquationsOptionFields::showParameterValues, "checkBoxIndicateT"),
}};
// Possible because the table is constexpr: a malformed table stops the build instead of failing at
// run time.
static_assert(optionfields::wellFormed(MParametricEquationsOptionFields::kFields));

MParametricEquationsOptions::MParametricEquationsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Builds the record form that optionsChanged works on. It must mirror setupUi: same object names,
// same nesting, same order of radio buttons.
void MParametricEquationsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pepanel::kContext, pepanel::kTitle);
    form.m_objectName = QLatin1String(pepanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), pepanel::text("groupBox_Options"));
    OvWidget* curves = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox")), pepanel::text("groupBox"));
    OvWidget* grid = curves->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    for (size_t i = 0; i < pepanel::kCurveBoxes.size(); ++i) {
        const pepanel::Box& b = pepanel::kCurveBoxes[i];
        OvWidget* box = addOvChild(grid, new OvCheckBox(QLatin1String(b.name)), pepanel::tr(b.text));
        // Fills column by column, three boxes to a column: Ellipses, index 4, lands in row 1,
        // column 1, beside Parabolas over intervals. setupUi uses the same arithmetic.
        box->m_gridRow = int(i % 3);
        box->m_gridColumn = int(i / 3);
    }
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    for (const pepanel::RadioBox& modes : pepanel::kModeBoxes) {
        OvWidget* box = addOvChild(row, new OvGroupBox(QLatin1String(modes.box)), pepanel::tr(modes.title));
        for (const pepanel::Radio& radio : modes.radios)
            addOvRadio(form, box, radio.name, modes.group, pepanel::tr(radio.text));
    }
    OvWidget* graphing = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_4")), pepanel::text("groupBox_4"));
    for (const pepanel::Box& b : pepanel::kGraphingBoxes)
        addOvChild(graphing, new OvCheckBox(QLatin1String(b.name)), pepanel::tr(b.text));

    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      pepanel::text("groupBox_Complexity"));
    for (const pepanel::Given& given : pepanel::kGivens) {
        addOvChild(complexity, new OvLabel(QLatin1String(given.label)), pepanel::tr(given.text));
        for (int i = given.first; i < given.first + given.count; ++i) {
            const pepanel::Radio& radio = pepanel::kComplexityRadios[size_t(i)];
            // All six tasks join one group although they stand under three labels, so choosing one
            // clears the others.
            addOvRadio(form, complexity, radio.name, pepanel::kComplexityGroup, pepanel::tr(radio.text));
        }
    }
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without any text; retranslateUi fills the texts in at the end.
void MParametricEquationsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pepanel::kContext, QSize(978, 651));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    auto* curves = named(new QGroupBox(options), "groupBox");
    auto* grid = named(new QGridLayout(curves), "gridLayout_Curves");
    for (size_t i = 0; i < pepanel::kCurveBoxes.size(); ++i)
        grid->addWidget(named(new QCheckBox(curves), pepanel::kCurveBoxes[i].name), int(i % 3), int(i / 3));
    optionsLayout->addWidget(curves);

    // Created without a parent; addLayout below hands it to the options layout.
    auto* row = named(new QHBoxLayout, "horizontalLayout_Options");
    for (const pepanel::RadioBox& modes : pepanel::kModeBoxes) {
        auto* box = named(new QGroupBox(options), modes.box);
        auto* layout = new QVBoxLayout(box);
        // Each mode box has its own group, so the shift choice and the parameter choice do not
        // clear each other. Buttons are added in table order, which is the order of the saved
        // values.
        auto* group = new QButtonGroup(box);
        for (const pepanel::Radio& radio : modes.radios) {
            auto* button = named(new QRadioButton(box), radio.name);
            group->addButton(button);
            layout->addWidget(button);
        }
        row->addWidget(box);
    }
    auto* graphing = named(new QGroupBox(options), "groupBox_4");
    auto* graphingLayout = new QVBoxLayout(graphing);
    for (const pepanel::Box& b : pepanel::kGraphingBoxes)
        graphingLayout->addWidget(named(new QCheckBox(graphing), b.name));
    row->addWidget(graphing);
    optionsLayout->addLayout(row);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    // Parented to the panel and shared by the three runs of buttons below, which makes the six
    // tasks a single exclusive choice.
    auto* group = named(new QButtonGroup(panel), pepanel::kComplexityGroup);
    for (const pepanel::Given& given : pepanel::kGivens) {
        complexityLayout->addWidget(named(new QLabel(complexity), given.label));
        auto* indented = new QVBoxLayout;
        indented->setContentsMargins(pepanel::kIndent, 0, 0, 0);
        for (int i = given.first; i < given.first + given.count; ++i) {
            auto* button = named(new QRadioButton(complexity), pepanel::kComplexityRadios[size_t(i)].name);
            group->addButton(button);
            indented->addWidget(button);
        }
        complexityLayout->addLayout(indented);
    }
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Both calls go by object name, so they come after the whole tree has been built and named.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Sets texts only, never a state, so it can be repeated on a panel in use. A table added to the
// form needs its own loop here, or its controls stay blank.
void MParametricEquationsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pepanel::kContext, pepanel::kTitle);
    for (const pepanel::Text& t : pepanel::kTexts)
        panelframe::setText(panel, t.name, pepanel::tr(t.text));
    for (const pepanel::Box& box : pepanel::kCurveBoxes)
        panelframe::setText(panel, box.name, pepanel::tr(box.text));
    for (const pepanel::Box& box : pepanel::kGraphingBoxes)
        panelframe::setText(panel, box.name, pepanel::tr(box.text));
    for (const pepanel::RadioBox& modes : pepanel::kModeBoxes) {
        panelframe::setText(panel, modes.box, pepanel::tr(modes.title));
        for (const pepanel::Radio& radio : modes.radios)
            panelframe::setText(panel, radio.name, pepanel::tr(radio.text));
    }
    for (const pepanel::Given& given : pepanel::kGivens)
        panelframe::setText(panel, given.label, pepanel::tr(given.text));
    for (const pepanel::Radio& radio : pepanel::kComplexityRadios)
        panelframe::setText(panel, radio.name, pepanel::tr(radio.text));
}

// Works in stages, each reading the controls back before the next looks at the fields: graphing
// aids, curve boxes, the fallback family, then the samples. Skipping a read would let the next
// stage decide on old values.
void MParametricEquationsOptions::optionsChanged()
{
    updateData(true);
    // The graphing aids serve a sketch only; away from one they keep their
    // values for the next sketch task. Arrows come with the labelled dots.
    const bool sketch = isSketchTask(complexity);
    record("provideGraph")->setEnabled(sketch);
    record("checkBoxIndicateT")->setEnabled(sketch);
    OvWidget* direction = record("checkBoxIndicateD");
    if (!sketch) {
        // Disabled but not cleared, unlike the branch for a sketch without parameter values, where
        // the check mark is removed too.
        direction->setEnabled(false);
    } else if (showParameterValues) {
        direction->setEnabled(true);
    } else {
        direction->setEnabled(false);
        direction->setChecked(false);
    }
    updateData(true);

    // An index outside the six tasks gives 0, which matches no rule and enables all the listed
    // boxes; it also avoids a shift by a negative or oversized count, which is undefined.
    const int bit = complexity >= 0 && complexity < kComplexityCount ? 1 << complexity : 0;
    for (const pepanel::CurveRuleRow& rule : pepanel::kCurveRules) {
        OvWidget* box = record(rule.box);
        if (rule.removedFor & bit) {
            box->setEnabled(false);
            // The check mark is lost for good: going from task 1 to task 3 unchecks Circles, and
            // going back only enables the box again, leaving it unchecked.
            box->setChecked(false);
        } else {
            box->setEnabled(true);
        }
    }
    // The fallback below tests the fields, so they must first take in the boxes just unchecked.
    updateData(true);

    const std::array<Flag, 6>& families = familyFlags();
    // Reached, for instance, when Circles is the only curve checked and the task changes to 3: the
    // rule unchecks it, no family is left, and Parabolas is checked instead.
    if (std::none_of(families.begin(), families.end(), [this](Flag f) { return this->*f; }))
        record(pepanel::kCurveBoxes.front().name)->setChecked(true);
    // Brings the fallback into the fields before the new samples are made.
    updateData(true);
    updateExamples();
}

// `level` indexes the array directly and is not checked: the caller must pass 0, 1 or 2. The inner
// call is qualified because this member hides the namespace function of the same name.
void MParametricEquationsOptions::applyPreset(MParametricEquationsOptions& panel, int level)
{
    const std::array presets = {pepanel::kEasy, pepanel::kMedium, pepanel::kHard};
    pepanel::applyPreset(panel, presets[size_t(level)]);
}
