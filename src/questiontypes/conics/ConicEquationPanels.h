#pragma once

#include "questiontypes/PanelFrame.h"

#include <span>

class OvForm;
class OvWidget;
class QVBoxLayout;
class QWidget;

// The Options box the circle, ellipse and hyperbola equation panels share:
// the "Given:" label and combo box in a row, the orientation radios where
// the type has them, "Avoid fractions and radicals", "Center at origin" and
// the answer-form radios. Texts come from the panel's own table, by object
// name, translated in its context.
namespace conicequationpanels {

// A radio group in its own box: the box's and the column layout's object
// names, the buttons in value order and the button group's name.
struct RadioGroup
{
    const char* box;
    const char* layout;
    std::span<const panelframe::Control> buttons;
    const char* group;
};

struct EquationOptions
{
    const char* context;
    // The panel's texts, by object name.
    std::span<const panelframe::Control> texts;
    // The object name of the "Given:" label.
    const char* givenLabel;
    // Null when the type has no orientation.
    const RadioGroup* orientation;
    RadioGroup answerForm;
};

// A whole equation panel: the frame around its Options box, in the panel's
// context, with its window title and height (every one is 1016 wide).
struct EquationPanel
{
    const char* title;
    int height;
    EquationOptions options;
};

// What a preset sets: the given kind, the orientation (where the type has
// one), the answer form, whole numbers only and centre at origin.
struct EquationPreset
{
    int given;
    int orientation;
    int form;
    int avoid;
    int origin;
};

// The preset on a panel's fields; a type without orientation ignores it.
template <class Values>
void applyPreset(Values& values, const EquationPreset& preset)
{
    values.given = preset.given;
    if constexpr (requires { values.orientation; })
        values.orientation = preset.orientation;
    values.equationForm = preset.form;
    values.avoidFractions = preset.avoid;
    values.centerAtOrigin = preset.origin;
}

// The panel's form records, its Qt widgets (with their texts, the slots
// connected by name) and its texts.
void buildOvPanel(OvForm& form, const EquationPanel& panel);
void setupPanel(QWidget* widget, const EquationPanel& panel);
void retranslatePanel(QWidget* widget, const EquationPanel& panel);

// The box's form records under `left`.
void addOvEquationOptions(OvForm& form, OvWidget* left, const EquationOptions& options);
// The box as Qt widgets of `panel`, added to `left`.
void addEquationOptions(QWidget* panel, QVBoxLayout* left, const EquationOptions& options);

// The combo box's items, translated in `context`, showing `given`.
void fillGivenCombo(OvWidget* combo, const char* context, std::span<const char* const> texts, int given);

// A given equation is asked for in the other form: with `fixedForm` set
// (0 standard, 1 general) the answer-form buttons show it and are disabled,
// else they are enabled. Returns the form to keep (fixedForm, or `form`).
int showAnswerForm(OvWidget* standard, OvWidget* general, int fixedForm, int form);

} // namespace conicequationpanels
