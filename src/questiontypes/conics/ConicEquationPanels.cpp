/*
 * Builds the options panel of a conic equation type from an EquationPanel description, once as an
 * OvForm and once as Qt widgets. Both builds place the same controls in the same order: the given
 * combo, an optional orientation group, two check boxes and the answer-form group. The combo is
 * created empty, and fillGivenCombo adds its entries separately. The Qt build gets its texts at
 * the end from retranslatePanel, which can also be called again later to replace them.
 */
#include "questiontypes/conics/ConicEquationPanels.h"

#include "model/OvForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

namespace conicequationpanels {

namespace {

constexpr const char* kOptionsBox = "groupBox_Options";
constexpr const char* kGivenCombo = "IDC_GIVENCOMBO";
constexpr const char* kNiceNumbers = "IDC_NICENUMBERS";
constexpr const char* kCentre = "IDC_CENTER";

// The name of a control doubles as the key to its text, so options.texts needs an entry for each
// box, label and check box built here, the boxes of the radio groups included.
QString textOf(const EquationOptions& options, const char* name)
{
    return panelframe::translate(options.context, panelframe::textOf(options.texts, name));
}

OvWidget* addOvRadioGroup(OvForm& form, OvWidget* column, const EquationOptions& options, const RadioGroup& radios)
{
    OvWidget* box =
        panelframe::addOvChild(column, new OvGroupBox(QLatin1String(radios.box)), textOf(options, radios.box));
    panelframe::addOvRadios(form, box, radios.buttons, radios.group, options.context);
    return box;
}

} // namespace

void addOvEquationOptions(OvForm& form, OvWidget* left, const EquationOptions& options)
{
    using panelframe::addOvChild;
    OvWidget* box = addOvChild(left, new OvGroupBox(QLatin1String(kOptionsBox)), textOf(options, kOptionsBox));
    OvWidget* column = box->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_Options")));
    OvWidget* row =
        column->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_Given")));
    addOvChild(row, new OvLabel(QLatin1String(options.givenLabel)), textOf(options, options.givenLabel));
    addOvChild(row, new OvComboBox(QLatin1String(kGivenCombo)));
    // Types without an orientation leave this unset, and the check boxes then follow the given row
    // directly.
    if (options.orientation)
        addOvRadioGroup(form, column, options, *options.orientation);
    addOvChild(column, new OvCheckBox(QLatin1String(kNiceNumbers)), textOf(options, kNiceNumbers));
    addOvChild(column, new OvCheckBox(QLatin1String(kCentre)), textOf(options, kCentre));
    addOvRadioGroup(form, column, options, options.answerForm);
}

void addEquationOptions(QWidget* panel, QVBoxLayout* left, const EquationOptions& options)
{
    using panelframe::named;
    auto* box = named(new QGroupBox(panel), kOptionsBox);
    auto* column = named(new QVBoxLayout(box), "verticalLayout_Options");
    auto* row = named(new QHBoxLayout, "horizontalLayout_Given");
    row->addWidget(named(new QLabel(box), options.givenLabel));
    row->addWidget(named(new QComboBox(box), kGivenCombo));
    row->addStretch();
    column->addLayout(row);
    // Adds one titled group to the column. The calls below must keep the order of the OvForm
    // build, or the two panels would differ.
    const auto addRadios = [&](const RadioGroup& radios) {
        column->addWidget(
            panelframe::addRadioColumn(panel, box, radios.box, radios.layout, radios.buttons, radios.group));
    };
    if (options.orientation)
        addRadios(*options.orientation);
    column->addWidget(named(new QCheckBox(box), kNiceNumbers));
    column->addWidget(named(new QCheckBox(box), kCentre));
    addRadios(options.answerForm);
    left->addWidget(box);
}

void buildOvPanel(OvForm& form, const EquationPanel& panel)
{
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, panel.options.context, panel.title);
    addOvEquationOptions(form, frame.left, panel.options);
    panelframe::buildOvRightPane(frame);
}

void setupPanel(QWidget* widget, const EquationPanel& panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(widget, panel.options.context, QSize(1016, panel.height));
    addEquationOptions(widget, frame.left, panel.options);
    // The stretch takes the spare height, so the options box stays at the top of the left pane.
    frame.left->addStretch();
    panelframe::setupRightPane(widget, frame, QSize(450, 375));
    // Texts are set by object name, so this comes after every control has been created; the slot
    // connection by name below depends on the same order.
    retranslatePanel(widget, panel);
    QMetaObject::connectSlotsByName(widget);
}

void retranslatePanel(QWidget* widget, const EquationPanel& panel)
{
    const char* context = panel.options.context;
    panelframe::retranslateFrame(widget, context, panel.title);
    panelframe::setTexts(widget, context, panel.options.texts);
    // The radio buttons keep their texts in their own tables, apart from options.texts, so each
    // group needs its own call.
    if (panel.options.orientation)
        panelframe::setTexts(widget, context, panel.options.orientation->buttons);
    panelframe::setTexts(widget, context, panel.options.answerForm.buttons);
}

// Adds to the combo without clearing it, so it expects an empty one; only then does `given` index
// into `texts`. The entries must be added before the index is set.
void fillGivenCombo(OvWidget* combo, const char* context, std::span<const char* const> texts, int given)
{
    for (const char* text : texts)
        combo->addItem(panelframe::translate(context, text));
    combo->setCurrentIndexSilently(given);
}

// A negative fixedForm leaves the choice to the user: both buttons are enabled and `form` comes
// back unchanged. Otherwise the fixed form wins: with fixedForm 1 and form 0, the general button
// is checked, both are disabled and 1 is returned. The caller should go on with the returned form,
// not the one it passed.
int showAnswerForm(OvWidget* standard, OvWidget* general, int fixedForm, int form)
{
    const bool fixed = fixedForm >= 0;
    if (fixed) {
        form = fixedForm;
        standard->setChecked(form == 0);
        general->setChecked(form == 1);
    }
    standard->setEnabled(!fixed);
    general->setEnabled(!fixed);
    return form;
}

} // namespace conicequationpanels
