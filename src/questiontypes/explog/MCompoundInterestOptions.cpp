/*
 * Builds the options panel of the compound-interest problems twice over, once as an OvForm tree
 * and once as Qt widgets, from one set of constants. Object names tie the parts together: the
 * button arrays name the radio buttons, the field table names a control for each saved option, and
 * the texts are set by looking widgets up by name. A form hook registered at static initialization
 * hands out the functions that create and free the Qt form. Presets write straight into the
 * panel's live option fields.
 */
#include "questiontypes/explog/MCompoundInterestOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <array>

namespace compoundinterestpanel {

using Panel = MCompoundInterestOptions;

const char* const kContext = "MCompoundInterestOptions";
const char* const kTitle = "Compound Interest";
const char* const kCompoundingGroup = "auto:groupBox#0";
const char* const kKindGroup = "auto:groupBox_Complexity#0";
const char* const kNonIntegerBox = "checkBoxNonInteger";

// One radio button: its object name and its untranslated English text. Both form builders and
// retranslateUi read the same entries, so a renamed button stays consistent among them, but the
// field table repeats the first name of each group and must be changed with it.
struct Button
{
    const char* name;
    const char* text;
};
// By compounding mode and by kind: the radio buttons in index order.
const std::array<Button, Panel::kCompoundingCount> kCompoundingButtons = {{
    {"radioButtonCompoundKTimes", "k times per year"},
    {"radioButtonCompoundContinuous", "Continuously"},
}};
// The position in this array is the value stored in m_questionKind, so the order must match the
// Kind enum: the third entry is index 2, InterestRate. Reordering the entries would change what
// saved options mean.
const std::array<Button, Panel::kKindCount> kKindButtons = {{
    {"radioButtonDetermineFinalBalance", "Find the final balance"},
    {"radioButtonDetermineAmountOfTime", "Find the amount of time"},
    {"radioButtonDetermineInterestRate", "Find the interest rate"},
    {"radioButtonDetermineInitialBalance", "Find the initial balance"},
}};

// The check box stands beside the compounding group between these spacers.
constexpr QSize kSpacerAbove(20, 5);
constexpr QSize kSpacerBelow(20, 28);

// The lookup happens at each call, under the panel's context. The constants therefore hold plain
// English text, and a text follows the translator installed when the form is built or
// retranslated.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// What a preset sets; -1 leaves an option as it is.
struct Preset
{
    int compoundingMode;
    int questionKind;
};
// Easy, medium and hard.
constexpr std::array<Preset, 3> kPresets = {{
    {Panel::KTimesPerYear, -1},
    {Panel::Continuously, -1},
    {Panel::Continuously, Panel::AmountOfTime},
}};

// Copies the preset's options that are not negative. Level 0 sets KTimesPerYear and leaves the
// kind alone; level 2 sets both Continuously and AmountOfTime. Just the fields are written here,
// not the controls.
void applyPreset(Panel& panel, const Preset& preset)
{
    if (preset.compoundingMode >= 0)
        panel.m_compoundingMode = preset.compoundingMode;
    if (preset.questionKind >= 0)
        panel.m_questionKind = preset.questionKind;
}

// A namespace-scope object whose constructor does the registering, so nothing in this file refers
// to it again. The create and free functions are passed as a pair.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace compoundinterestpanel

namespace cipanel = compoundinterestpanel;

using optionfields::Shown;
// The rows stand in saved order, each with its lowest and highest value; the kind, for example,
// runs from 0 to 4 - 1 = 3. A RadioIndex row names the first button of its group, a CheckInt row
// its check box. A new option needs a row here and a larger kFieldCount.
constexpr optionfields::Table<MCompoundInterestOptionFields, MCompoundInterestOptionFields::kFieldCount>
    MCompoundInterestOptionFields::kFields = {{
        {&MCompoundInterestOptionFields::m_compoundingMode, 0, kCompoundingCount - 1, "radioButtonCompoundKTimes",
         Shown::RadioIndex},
        {&MCompoundInterestOptionFields::m_questionKind, 0, kKindCount - 1, "radioButtonDetermineFinalBalance",
         Shown::RadioIndex},
        {&MCompoundInterestOptionFields::m_nonIntegerRates, 0, 1, "checkBoxNonInteger", Shown::CheckInt},
    }};
// Checked at compile time, so a badly formed table stops the build rather than damaging saved
// options.
static_assert(optionfields::wellFormed(MCompoundInterestOptionFields::kFields));

MCompoundInterestOptions::MCompoundInterestOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The level indexes kPresets directly, so callers must pass 0, 1 or 2.
void MCompoundInterestOptions::applyPreset(MCompoundInterestOptions& panel, int level)
{
    cipanel::applyPreset(panel, cipanel::kPresets[size_t(level)]);
}

// Mirrors the widget tree of setupUi with the same object names for the group boxes, radio buttons
// and check box. A control added to one builder has to be added to the other. Texts are set while
// building, unlike in setupUi.
void MCompoundInterestOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, cipanel::kContext, cipanel::kTitle);
    form.m_objectName = QLatin1String(cipanel::kContext);
    // Makes a new spacer at each call, since the column needs two of different heights.
    const auto fixedSpacer = [](QSize size) {
        auto* spacer = new OvWidget(OvWidget::FixedSpacer, QString());
        spacer->m_spacerWidth = size.width();
        spacer->m_spacerHeight = size.height();
        return spacer;
    };

    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), cipanel::tr("Options"));
    OvWidget* optionsRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* compounding =
        addOvChild(optionsRow, new OvGroupBox(QStringLiteral("groupBox")), cipanel::tr("Interest compounded"));
    for (const cipanel::Button& button : cipanel::kCompoundingButtons)
        addOvRadio(form, compounding, button.name, cipanel::kCompoundingGroup, cipanel::tr(button.text));
    OvWidget* column = optionsRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    column->addChild(fixedSpacer(cipanel::kSpacerAbove));
    addOvChild(column, new OvCheckBox(QLatin1String(cipanel::kNonIntegerBox)),
               cipanel::tr("Use non-integer interest rates"));
    column->addChild(fixedSpacer(cipanel::kSpacerBelow));

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), cipanel::tr("Complexity"));
    for (const cipanel::Button& button : cipanel::kKindButtons)
        addOvRadio(form, complexity, button.name, cipanel::kKindGroup, cipanel::tr(button.text));
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without texts and gives each an object name, because retranslateUi finds
// them by that name afterwards.
void MCompoundInterestOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, cipanel::kContext, QSize(1016, 406));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsRow = named(new QHBoxLayout(options), "horizontalLayout_Options");
    auto* compounding = named(new QGroupBox(options), "groupBox");
    auto* compoundingLayout = named(new QVBoxLayout(compounding), "verticalLayout_Compounding");
    for (const cipanel::Button& button : cipanel::kCompoundingButtons)
        compoundingLayout->addWidget(named(new QRadioButton(compounding), button.name));
    optionsRow->addWidget(compounding);
    // Created without a parent; optionsRow->addLayout below takes ownership of it.
    auto* column = named(new QVBoxLayout, "verticalLayout_NonInteger");
    // The Fixed vertical policy holds the gaps at 5 above and 28 below, so the check box keeps its
    // place beside the compounding buttons.
    column->addItem(new QSpacerItem(cipanel::kSpacerAbove.width(), cipanel::kSpacerAbove.height(),
                                    QSizePolicy::Minimum, QSizePolicy::Fixed));
    column->addWidget(named(new QCheckBox(options), cipanel::kNonIntegerBox));
    column->addItem(new QSpacerItem(cipanel::kSpacerBelow.width(), cipanel::kSpacerBelow.height(),
                                    QSizePolicy::Minimum, QSizePolicy::Fixed));
    optionsRow->addLayout(column);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    QRadioButton* first = nullptr;
    for (const cipanel::Button& button : cipanel::kKindButtons) {
        auto* radio = named(new QRadioButton(complexity), button.name);
        complexityLayout->addWidget(radio);
        if (!first)
            first = radio;
    }
    // kKindButtons is not empty, so first is set by now. It is the FinalBalance button, which
    // agrees with the default of m_questionKind.
    first->setChecked(true);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Both calls search the panel's children by object name, so they must come after the last
    // widget is created.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MCompoundInterestOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, cipanel::kContext, cipanel::kTitle);
    panelframe::setText(panel, "groupBox_Options", cipanel::tr("Options"));
    panelframe::setText(panel, "groupBox", cipanel::tr("Interest compounded"));
    panelframe::setText(panel, cipanel::kNonIntegerBox, cipanel::tr("Use non-integer interest rates"));
    panelframe::setText(panel, "groupBox_Complexity", cipanel::tr("Complexity"));
    for (const cipanel::Button& button : cipanel::kCompoundingButtons)
        panelframe::setText(panel, button.name, cipanel::tr(button.text));
    for (const cipanel::Button& button : cipanel::kKindButtons)
        panelframe::setText(panel, button.name, cipanel::tr(button.text));
}
