/*
 * Describes one options panel as tables of control names, texts and field pointers, then builds it
 * in two forms from them: a tree of OvWidget records and a set of Qt widgets. Both builders and
 * the text pass walk the same tables, so a renamed or added control reaches them together. The
 * field table ties the saved values to those control names, and the preset list gives three
 * complete settings. When an option changes, control values go into the fields, an empty choice of
 * term counts is repaired, and then the examples are refreshed.
 */
#include "questiontypes/matrices/MPartialFractionsOptions.h"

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

namespace partialfractionspanel {

using Panel = MPartialFractionsOptions;
using Fields = MPartialFractionsOptionFields;

// Serves as translation context, as the key the form hooks are registered under and as the form's
// object name, so it must stay the same string in all of these uses.
const char* const kContext = "MPartialFractionsOptions";
const char* const kTitle = "Partial Fraction Decomposition";
const char* const kOptionsBox = "groupBox_Options";
const char* const kComplexityBox = "groupBox_Complexity";
// These two are constexpr because the constexpr kFields table reads them; a pointer that is merely
// const cannot be used in a constant expression.
constexpr const char* kFactored = "factored";
constexpr const char* kTwoFactors = "twoFactors";

// One never/sometimes/always group: its box, its buttons in level order,
// the form's and the panel's names of its radio group, and its field.
struct LevelGroup
{
    const char* box;
    const char* title;
    // Position is the value: index 0 is Never, 1 is Sometimes, 2 is Always, so reordering the
    // buttons would change what a stored level selects.
    std::array<panelframe::Control, Fields::kLevelCount> buttons;
    const char* formGroup;
    const char* buttonGroup;
    const char* layout;
    int Fields::*field;
};
// Left to right, and in the order their values are exchanged.
const std::array<LevelGroup, 3> kLevelGroups = {{
    {"groupBox", "Proper", {{{"properNever", "Never"}, {"properSometimes", "Sometimes"}, {"properAlways", "Always"}}},
     "auto:groupBox#0", "properGroup", "verticalLayout_2", &Fields::m_nProper},
    {"groupBox_2", "Repeated factors",
     {{{"repeatNever", "Never"}, {"repeatSometimes", "Sometimes"}, {"repeatAlways", "Always"}}}, "auto:groupBox_2#0",
     "repeatGroup", "verticalLayout_3", &Fields::m_nRepeated},
    {"groupBox_3", "Irreducible quadratic factors",
     {{{"irreducibleNever", "Never"}, {"irreducibleSometimes", "Sometimes"}, {"irreducibleAlways", "Always"}}},
     "auto:groupBox_3#0", "irreducibleGroup", "verticalLayout_4", &Fields::m_nIrreducible},
}};

// A check box of the panel with the field it shows.
struct Box
{
    const char* name;
    // Source text, kept untranslated here and passed through tr() when a form is built or
    // retranslated, so a static table never freezes one language.
    const char* text;
    bool Fields::*field;
};
// Kept apart from the count boxes because it belongs in the Options box, while those fill the
// Complexity box.
const Box kFactoredBox{kFactored, "Denominator is factored", &Fields::m_bFactored};
const std::array<Box, 3> kCountBoxes = {{
    {kTwoFactors, "Two factors", &Fields::m_bTwoFactors},
    {"threeFactors", "Three factors", &Fields::m_bThreeFactors},
    {"fourFactors", "Four factors", &Fields::m_bFourFactors},
}};

// The seven fields of each preset.
constexpr Fields preset(bool factored, bool two, bool three, bool four, int proper, int repeated, int irreducible)
{
    // Starts from the set's defaults and overwrites all seven fields; a field added later would
    // keep its default in each preset until it gets a parameter here.
    Fields f;
    f.m_bFactored = factored;
    f.m_bTwoFactors = two;
    f.m_bThreeFactors = three;
    f.m_bFourFactors = four;
    f.m_nProper = proper;
    f.m_nRepeated = repeated;
    f.m_nIrreducible = irreducible;
    return f;
}

QString tr(const char* text)
{
    // Gives back the source text when no translation is installed for it.
    return QCoreApplication::translate(kContext, text);
}

void addOvBox(OvWidget* parent, const Box& box, const Fields& defaults)
{
    OvWidget* record = panelframe::addOvChild(parent, new OvCheckBox(QLatin1String(box.name)), tr(box.text));
    record->m_checked = defaults.*box.field;
}

// A namespace-scope object, so the hooks and the functions that create and free the Qt form are
// handed over under kContext during static initialisation, with no explicit call.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace partialfractionspanel

namespace pfpanel = partialfractionspanel;

// Row order is the saved order, so moving a row would change how existing records are read. A
// check box row needs just its field and control name. A level row adds its allowed range, 0 to
// kLevelCount - 1 = 2, and names the first button of its group; the value counts from there, so
// m_nProper = 2 stands for properAlways.
constexpr optionfields::Table<MPartialFractionsOptionFields, MPartialFractionsOptionFields::kFieldCount>
    MPartialFractionsOptionFields::kFields = {{
        {&MPartialFractionsOptionFields::m_bFactored, pfpanel::kFactored},
        {&MPartialFractionsOptionFields::m_bTwoFactors, pfpanel::kTwoFactors},
        {&MPartialFractionsOptionFields::m_bThreeFactors, "threeFactors"},
        {&MPartialFractionsOptionFields::m_bFourFactors, "fourFactors"},
        {&MPartialFractionsOptionFields::m_nProper, Never, kLevelCount - 1, "properNever",
         optionfields::Shown::RadioIndex},
        {&MPartialFractionsOptionFields::m_nRepeated, Never, kLevelCount - 1, "repeatNever",
         optionfields::Shown::RadioIndex},
        {&MPartialFractionsOptionFields::m_nIrreducible, Never, kLevelCount - 1, "irreducibleNever",
         optionfields::Shown::RadioIndex},
    }};
// Checked at compile time, so a malformed row stops the build instead of surfacing when a set is
// loaded.
static_assert(optionfields::wellFormed(MPartialFractionsOptionFields::kFields));

// Each row turns on at least one term count, as optionsChanged() demands. The first reads:
// factored denominator, two terms, proper always, repeated and irreducible factors never.
const std::array<MPartialFractionsOptionFields, 3> MPartialFractionsOptions::kPresets = {{
    pfpanel::preset(true, true, false, false, Always, Never, Never),
    pfpanel::preset(false, true, true, false, Sometimes, Sometimes, Never),
    pfpanel::preset(false, false, false, true, Never, Sometimes, Sometimes),
}};

MPartialFractionsOptions::MPartialFractionsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Builds the record tree with the same object names as setupUi(), so a box or layout changed in
// one has to be changed in the other as well.
void MPartialFractionsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pfpanel::kContext, pfpanel::kTitle);
    form.m_objectName = QLatin1String(pfpanel::kContext);
    // Default-constructed fields give the check boxes their starting state: two and three factors
    // checked, four factors and the factored denominator unchecked.
    const pfpanel::Fields defaults;

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(pfpanel::kOptionsBox)), pfpanel::tr("Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_5")));
    OvWidget* row = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_2")));
    for (const pfpanel::LevelGroup& group : pfpanel::kLevelGroups) {
        OvWidget* box = addOvChild(row, new OvGroupBox(QLatin1String(group.box)), pfpanel::tr(group.title));
        panelframe::addOvRadios(form, box, group.buttons, group.formGroup, pfpanel::kContext);
    }
    pfpanel::addOvBox(column, pfpanel::kFactoredBox, defaults);

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(pfpanel::kComplexityBox)), pfpanel::tr("Complexity"));
    for (const pfpanel::Box& box : pfpanel::kCountBoxes)
        pfpanel::addOvBox(complexity, box, defaults);
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets without texts of their own; retranslateUi() fills those in at the
// end, finding each widget by its object name.
void MPartialFractionsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pfpanel::kContext, QSize(912, 477));

    auto* options = named(new QGroupBox(panel), pfpanel::kOptionsBox);
    auto* column = named(new QVBoxLayout(options), "verticalLayout_5");
    // Created without a parent; column->addLayout() below takes ownership of it.
    auto* row = named(new QHBoxLayout, "horizontalLayout_2");
    for (const pfpanel::LevelGroup& group : pfpanel::kLevelGroups)
        row->addWidget(panelframe::addRadioColumn(panel, options, group.box, group.layout, group.buttons,
                                                  group.buttonGroup));
    column->addLayout(row);
    column->addWidget(named(new QCheckBox(options), pfpanel::kFactoredBox.name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), pfpanel::kComplexityBox);
    auto* counts = named(new QVBoxLayout(complexity), "verticalLayout_6");
    for (const pfpanel::Box& box : pfpanel::kCountBoxes)
        counts->addWidget(named(new QCheckBox(complexity), box.name));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Both calls look children up by object name, so they have to follow the creation and naming
    // of the widgets.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Only sets texts and creates nothing, so it can run again on a finished panel, for instance after
// a language change.
void MPartialFractionsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pfpanel::kContext, pfpanel::kTitle);
    panelframe::setText(panel, pfpanel::kOptionsBox, pfpanel::tr("Options"));
    panelframe::setText(panel, pfpanel::kComplexityBox, pfpanel::tr("Complexity"));
    for (const pfpanel::LevelGroup& group : pfpanel::kLevelGroups) {
        panelframe::setText(panel, group.box, pfpanel::tr(group.title));
        panelframe::setTexts(panel, pfpanel::kContext, group.buttons);
    }
    panelframe::setText(panel, pfpanel::kFactoredBox.name, pfpanel::tr(pfpanel::kFactoredBox.text));
    for (const pfpanel::Box& box : pfpanel::kCountBoxes)
        panelframe::setText(panel, box.name, pfpanel::tr(box.text));
}

void MPartialFractionsOptions::optionsChanged()
{
    // Brings the controls' state into the fields first; the test below would otherwise judge the
    // previous choice.
    updateData(true);
    // A decomposition has some number of terms.
    if (!m_bTwoFactors && !m_bThreeFactors && !m_bFourFactors) {
        // The exchange has already run, so field and control are both set by hand to keep them in
        // agreement. Unchecking "Three factors" as the last checked count therefore turns "Two
        // factors" on.
        m_bTwoFactors = true;
        record(pfpanel::kTwoFactors)->setChecked(true);
    }
    // Comes last so that the examples are drawn from the repaired options and never from zero term
    // counts.
    updateExamples();
}
