/*
 * Describes one options panel twice, as OvForm records and as Qt widgets, from shared tables of
 * object names and labels. The names tie the parts together: kFields pairs each option with its
 * control's name, and optionsChanged() finds records by the same names. A control added or renamed
 * therefore has to agree in the tables, in both builders and in kFields. When a control changes,
 * values go from the controls into the fields, empty selections are repaired in both places, and
 * the samples are rebuilt last.
 */
#include "questiontypes/functions/MTransformationsOfGraphsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace transformspanel {

using Panel = MTransformationsOfGraphsOptions;

// Serves as the translation context, the key given to the form hooks and the object name of the
// OvForm, so changing it affects all three.
const char* const kContext = "MTransformationsOfGraphsOptions";
const char* const kTitle = "Transformations of Graphs";
// The one group name given to all six form radios in the OvForm, which makes them a single choice
// there. The Qt panel doesn't use it.
const char* const kFormGroup = "auto:groupBox_Complexity#0";

// Indexed by the Form value, so the order must follow the enum: entry 2 is the button of
// TwoEquationsDescribe. It is constexpr because the constexpr kFields table reads entry 0.
constexpr std::array<const char*, Panel::kFormCount> kFormButtons = {
    "givenTwoGraphsDescribe", "givenTwoGraphsWriteEquations", "givenTwoEquationsDescribe",
    "givenEquationSketchGraph", "givenGraphWriteEquation",     "givenDescriptionWriteEquation"};
// Runs parallel to kFormButtons: text n labels button n, so both arrays have to be reordered
// together.
const std::array<const char*, Panel::kFormCount> kFormTexts = {
    "Given a graph of two functions, describe how they are related",
    "Given a graph of two functions, write g(x) in terms of f(x)",
    "Given two equations, describe how their graphs are related",
    "Given an equation, sketch the graph",
    "Given a graph, identify the parent function and write an equation",
    "Given a parent function and a description, write an equation"};

// Sets the parent order for kParentTexts and kParentMembers, which are matched to it by index.
// kFields also picks its names by position, so moving a name here without its partners would tie a
// box to another parent's field or label.
constexpr std::array<const char*, 6> kParentBoxes = {"fxSquared",    "fxCubed",         "fxReciprocal",
                                                 "fxSquareRoot", "fxAbsoluteValue", "fxGreatestInteger"};
// QCoreApplication::translate() takes its source text as UTF-8, so the two superscripts rely on
// string literals being encoded that way.
const std::array<const char*, 6> kParentTexts = {"x\u00B2", "x\u00B3", "1/x", "Square root", "|x|", "int(x)"};
// Member pointers let optionsChanged() test the six flags in a loop. A new parent flag must be
// added here too, or a panel with only that box checked would count as having no parent.
const std::array<bool Panel::*, 6> kParentMembers = {&Panel::m_bFxSquared,      &Panel::m_bFxCubed,
                                                     &Panel::m_bFxReciprocal,   &Panel::m_bFxSquareRoot,
                                                     &Panel::m_bFxAbsoluteValue, &Panel::m_bFxGreatestInteger};

// One check box: the object name that both builders, kFields and record lookups share, and the
// untranslated label.
struct Box
{
    const char* name;
    const char* text;
};
// The three kinds, then the blank graph.
constexpr std::array<Box, 4> kOtherBoxes = {{
    {"useTranslations", "Translations"},
    {"useDilations", "Dilations"},
    {"useReflections", "Reflections"},
    {"provideGraph", "Provide a blank graph"},
}};

// Indexed by m_nNumTransformations, from 0 for "One" to 3 for "Max".
const std::array<const char*, Panel::kLevelCount> kLevelNames = {"One", "Few", "Many", "Max"};

// Translates at each call instead of storing the result, so running retranslateUi() again picks up
// the translator installed at that moment.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A namespace-scope object whose constructor runs during static initialisation, so the hooks are
// handed over without an explicit call.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace transformspanel

namespace tpanel = transformspanel;

// The row order is the saved order, so moving a row changes the layout of saved options. The two
// integer rows carry their inclusive limits, 0 to 3 for the level and 0 to 5 for the form, the
// same bounds that inRange() tests. The form is one integer shown by six buttons, and its row
// names just the first of them.
constexpr optionfields::Table<MTransformationsOfGraphsOptionFields, MTransformationsOfGraphsOptionFields::kFieldCount> MTransformationsOfGraphsOptionFields::kFields = {{
    {&MTransformationsOfGraphsOptionFields::m_bFxSquared, tpanel::kParentBoxes[0]},
    {&MTransformationsOfGraphsOptionFields::m_bFxCubed, tpanel::kParentBoxes[1]},
    {&MTransformationsOfGraphsOptionFields::m_bFxReciprocal, tpanel::kParentBoxes[2]},
    {&MTransformationsOfGraphsOptionFields::m_bFxSquareRoot, tpanel::kParentBoxes[3]},
    {&MTransformationsOfGraphsOptionFields::m_bFxAbsoluteValue, tpanel::kParentBoxes[4]},
    {&MTransformationsOfGraphsOptionFields::m_bFxGreatestInteger, tpanel::kParentBoxes[5]},
    {&MTransformationsOfGraphsOptionFields::m_bUseTranslations, tpanel::kOtherBoxes[0].name},
    {&MTransformationsOfGraphsOptionFields::m_bUseDilations, tpanel::kOtherBoxes[1].name},
    {&MTransformationsOfGraphsOptionFields::m_bUseReflections, tpanel::kOtherBoxes[2].name},
    {&MTransformationsOfGraphsOptionFields::m_bProvideGraph, tpanel::kOtherBoxes[3].name},
    {&MTransformationsOfGraphsOptionFields::m_nNumTransformations, 0, MTransformationsOfGraphsOptionFields::kLevelCount - 1, "numTransformations", optionfields::Shown::Slider},
    {&MTransformationsOfGraphsOptionFields::m_nComplexity, 0, MTransformationsOfGraphsOptionFields::kFormCount - 1, tpanel::kFormButtons[0], optionfields::Shown::RadioIndex},
}};
// Checks the table at compile time, so an edit that breaks its rules stops the build instead of
// surfacing when options are saved or loaded.
static_assert(optionfields::wellFormed(MTransformationsOfGraphsOptionFields::kFields));

// Hands the static record builder to makeForm() before the standard widgets are set up.
MTransformationsOfGraphsOptions::MTransformationsOfGraphsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Every option but the quantity and the answer format.
const std::array<MTransformationsOfGraphsOptionFields, 3> MTransformationsOfGraphsOptions::kPresets = {{
    {.m_bFxSquared = false, .m_bFxCubed = false, .m_bFxReciprocal = false, .m_bFxSquareRoot = true,
     .m_bFxAbsoluteValue = false, .m_bFxGreatestInteger = false, .m_bUseTranslations = true, .m_bUseDilations = true,
     .m_bUseReflections = true, .m_bProvideGraph = false, .m_nNumTransformations = 0,
     .m_nComplexity = TwoGraphsDescribe},
    {.m_bFxSquared = true, .m_bFxCubed = true, .m_bFxReciprocal = true, .m_bFxSquareRoot = true,
     .m_bFxAbsoluteValue = true, .m_bFxGreatestInteger = false, .m_bUseTranslations = true, .m_bUseDilations = true,
     .m_bUseReflections = true, .m_bProvideGraph = false, .m_nNumTransformations = 1,
     .m_nComplexity = TwoEquationsDescribe},
    {.m_bFxSquared = true, .m_bFxCubed = true, .m_bFxReciprocal = true, .m_bFxSquareRoot = true,
     .m_bFxAbsoluteValue = true, .m_bFxGreatestInteger = true, .m_bUseTranslations = true, .m_bUseDilations = true,
     .m_bUseReflections = true, .m_bProvideGraph = false, .m_nNumTransformations = 3,
     .m_nComplexity = DescriptionWriteEquation},
}};

// The reference is to a constant of static storage duration, so callers may keep it. Index it with
// a Form value.
const std::array<const char*, MTransformationsOfGraphsOptions::kFormCount>&
MTransformationsOfGraphsOptions::formButtonNames()
{
    return tpanel::kFormButtons;
}

// Also a lasting reference, in the order that parentFlags() uses, so index n means the same parent
// in both.
const std::array<const char*, 6>& MTransformationsOfGraphsOptions::parentBoxNames()
{
    return tpanel::kParentBoxes;
}

QString MTransformationsOfGraphsOptions::numTransformationsText(int level)
{
    // The range test has to come before the cast: as a size_t, -1 would become a huge index. Level
    // 3 gives "Max", while 4 gives a null string.
    if (level < 0 || level >= kLevelCount)
        return QString();
    return tpanel::tr(tpanel::kLevelNames[size_t(level)]);
}

// Builds the record tree in the same nesting and under the same control names as setupUi(). Unlike
// there, labels are set as each record is added.
void MTransformationsOfGraphsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, tpanel::kContext, tpanel::kTitle);
    form.m_objectName = QLatin1String(tpanel::kContext);
    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), tpanel::tr("Options"));
    OvWidget* firstRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(firstRow, new OvLabel(QStringLiteral("label")), tpanel::tr("Simultaneous transformations:"));
    addOvChild(firstRow, new OvLabel(QStringLiteral("numTransformationsDescription")), tpanel::tr("Some"));
    OvWidget* slider = addOvChild(firstRow, new OvSlider(QStringLiteral("numTransformations")));
    // The limits 0 to 3 match the QSlider range in setupUi() and the level's row in kFields; a new
    // level must reach all of them through kLevelCount.
    slider->m_minimum = 0;
    slider->m_maximum = kLevelCount - 1;
    slider->m_value = 0;

    OvWidget* secondRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* parents =
        addOvChild(secondRow, new OvGroupBox(QStringLiteral("parentFunctionsGroupBox")), tpanel::tr("Parent functions"));
    for (size_t n = 0; n < tpanel::kParentBoxes.size(); ++n)
        addOvChild(parents, new OvCheckBox(QLatin1String(tpanel::kParentBoxes[n])), tpanel::tr(tpanel::kParentTexts[n]));
    OvWidget* column = secondRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* kinds =
        addOvChild(column, new OvGroupBox(QStringLiteral("transformationsGroupBox")), tpanel::tr("Transformations"));
    // Entries 0 to 2 are the kinds and go inside the group box. Entry 3, the blank graph, is added
    // below it, so the order of kOtherBoxes decides which box lands where.
    for (size_t n = 0; n < 3; ++n)
        addOvChild(kinds, new OvCheckBox(QLatin1String(tpanel::kOtherBoxes[n].name)),
                   tpanel::tr(tpanel::kOtherBoxes[n].text));
    addOvChild(column, new OvCheckBox(QLatin1String(tpanel::kOtherBoxes[3].name)),
               tpanel::tr(tpanel::kOtherBoxes[3].text));
    column->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    secondRow->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));

    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tpanel::tr("Complexity"));
    // The loop index is the Form value, so the buttons must be added in enum order.
    for (int f = 0; f < kFormCount; ++f)
        addOvRadio(form, complexity, tpanel::kFormButtons[size_t(f)], tpanel::kFormGroup,
                   tpanel::tr(tpanel::kFormTexts[size_t(f)]));
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets first and leaves their texts empty; retranslateUi() fills them in
// at the end, so labels are set in one place.
void MTransformationsOfGraphsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, tpanel::kContext, QSize(912, 573));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_5");
    // Created without a parent; addLayout() below gives it to optionsLayout, which then owns it.
    auto* firstRow = named(new QHBoxLayout, "horizontalLayout");
    firstRow->addWidget(named(new QLabel(options), "label"));
    auto* levelName = named(new QLabel(options), "numTransformationsDescription");
    // Level names narrower than 45 pixels all take the same room, so the slider stays put as the
    // name changes.
    levelName->setMinimumWidth(45);
    firstRow->addWidget(levelName);
    auto* slider = named(new QSlider(Qt::Horizontal, options), "numTransformations");
    slider->setRange(0, kLevelCount - 1);
    // A page step moves two levels and stops at the end of the range: from 0 to 2, then to 3, not
    // 4.
    slider->setPageStep(2);
    firstRow->addWidget(slider);
    optionsLayout->addLayout(firstRow);

    auto* secondRow = named(new QHBoxLayout, "horizontalLayout_2");
    auto* parents = named(new QGroupBox(options), "parentFunctionsGroupBox");
    auto* parentsLayout = named(new QVBoxLayout(parents), "verticalLayout_3");
    for (const char* name : tpanel::kParentBoxes)
        parentsLayout->addWidget(named(new QCheckBox(parents), name));
    secondRow->addWidget(parents);
    auto* column = named(new QVBoxLayout, "verticalLayout_2");
    auto* kinds = named(new QGroupBox(options), "transformationsGroupBox");
    auto* kindsLayout = named(new QVBoxLayout(kinds), "verticalLayout");
    for (size_t n = 0; n < 3; ++n)
        kindsLayout->addWidget(named(new QCheckBox(kinds), tpanel::kOtherBoxes[n].name));
    column->addWidget(kinds);
    column->addWidget(named(new QCheckBox(options), tpanel::kOtherBoxes[3].name));
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    secondRow->addLayout(column);
    // Takes the spare width, so the two columns keep to the left.
    secondRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(secondRow);
    left->addWidget(options);

    // The form buttons are exclusive as children of one group box.
    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_4");
    for (int f = 0; f < kFormCount; ++f) {
        auto* button = named(new QRadioButton(complexity), tpanel::kFormButtons[size_t(f)]);
        complexityLayout->addWidget(button);
        // Checks button 2, matching the default of m_nComplexity.
        if (f == TwoEquationsDescribe)
            button->setChecked(true);
    }
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Finds widgets by object name, so it has to follow the creation of all of them.
    retranslateUi(panel);
    // Connects just the children that exist and are named by now; a widget created after this call
    // would get no automatic connection.
    QMetaObject::connectSlotsByName(panel);
}

void MTransformationsOfGraphsOptions::retranslateUi(QWidget* panel)
{
    using panelframe::setText;
    panelframe::retranslateFrame(panel, tpanel::kContext, tpanel::kTitle);
    setText(panel, "groupBox_Options", tpanel::tr("Options"));
    setText(panel, "label", tpanel::tr("Simultaneous transformations:"));
    // A neutral text that is none of the level names; optionsChanged() replaces it with the name
    // of the current level.
    setText(panel, "numTransformationsDescription", tpanel::tr("Some"));
    setText(panel, "parentFunctionsGroupBox", tpanel::tr("Parent functions"));
    for (size_t n = 0; n < tpanel::kParentBoxes.size(); ++n)
        setText(panel, tpanel::kParentBoxes[n], tpanel::tr(tpanel::kParentTexts[n]));
    setText(panel, "transformationsGroupBox", tpanel::tr("Transformations"));
    for (const tpanel::Box& box : tpanel::kOtherBoxes)
        setText(panel, box.name, tpanel::tr(box.text));
    setText(panel, "groupBox_Complexity", tpanel::tr("Complexity"));
    for (int f = 0; f < kFormCount; ++f)
        setText(panel, tpanel::kFormButtons[size_t(f)], tpanel::tr(tpanel::kFormTexts[size_t(f)]));
}

// Reads the controls once, then repairs fields and records side by side, so no second read is
// needed before the samples are made.
void MTransformationsOfGraphsOptions::optionsChanged()
{
    updateData(true);
    record("numTransformationsDescription")->setText(numTransformationsText(m_nNumTransformations));
    bool anyParent = false;
    for (bool tpanel::Panel::*member : tpanel::kParentMembers)
        anyParent = anyParent || this->*member;
    // Unchecking the last parent turns x squared on. The field is set for the samples made below,
    // the record so that the next read of the controls doesn't clear the flag again.
    if (!anyParent) {
        m_bFxSquared = true;
        record("fxSquared")->setChecked(true);
    }
    // repairKinds() has already set the field when it returns true; the check box still has to
    // follow.
    if (repairKinds())
        record("useTranslations")->setChecked(true);
    // Comes last so that the samples use the repaired fields.
    updateExamples();
}
