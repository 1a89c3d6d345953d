#pragma once

#include "questiontypes/PanelFrame.h"

#include <array>
#include <cstddef>
#include <span>

class OvForm;
class OvWidget;
class QGroupBox;
class QWidget;

// The radio groups of the polar panels as tables: each group is a box of
// stacked radio buttons whose order gives the option's value. One table
// gives the form records, the Qt widgets and the translated texts, in the
// panel's own translation context.
namespace polarradioboxes {

// A radio group: its box, the box's title, the form's group name and the
// buttons in index order (the index is the option's value).
template <std::size_t N>
struct RadioBox
{
    const char* box;
    const char* title;
    const char* group;
    std::array<panelframe::Control, N> buttons;
};

// The group's form records under `parent`: its box and its buttons.
void addOvRadioBox(OvForm& form, OvWidget* parent, const char* context, const char* box, const char* title,
                   const char* group, std::span<const panelframe::Control> buttons);
template <std::size_t N>
void addOvRadioBox(OvForm& form, OvWidget* parent, const char* context, const RadioBox<N>& radios)
{
    addOvRadioBox(form, parent, context, radios.box, radios.title, radios.group, radios.buttons);
}

// The group as a Qt group box of `owner` holding its buttons in a column,
// the first checked.
QGroupBox* radioColumn(QWidget* owner, const char* box, std::span<const panelframe::Control> buttons);
template <std::size_t N>
QGroupBox* radioColumn(QWidget* owner, const RadioBox<N>& radios)
{
    return radioColumn(owner, radios.box, radios.buttons);
}

// The box's title and the buttons' texts, translated in `context`.
void retranslateRadioBox(QWidget* panel, const char* context, const char* box, const char* title,
                         std::span<const panelframe::Control> buttons);
template <std::size_t N>
void retranslateRadioBox(QWidget* panel, const char* context, const RadioBox<N>& radios)
{
    retranslateRadioBox(panel, context, radios.box, radios.title, radios.buttons);
}

// Which controls a panel's kind of question offers: a control is enabled
// for kind k when bit k of enabledFor is set.
struct KindEnableRow
{
    const char* control;
    int enabledFor;
};
// The rows' controls enabled or disabled for `kind`; a kind outside
// 0..kindCount-1 disables them all.
template <class Panel>
void enableForKind(Panel& panel, std::span<const KindEnableRow> rules, int kind, int kindCount)
{
    const int bit = kind >= 0 && kind < kindCount ? 1 << kind : 0;
    for (const KindEnableRow& rule : rules)
        panel.record(rule.control)->setEnabled((rule.enabledFor & bit) != 0);
}

} // namespace polarradioboxes
