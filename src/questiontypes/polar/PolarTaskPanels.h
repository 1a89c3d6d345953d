#pragma once

#include "model/MDataExchange.h"
#include "questiontypes/PanelFrame.h"

#include <QString>

#include <array>
#include <cstddef>
#include <span>

class OvForm;
class OvWidget;
class QGroupBox;
class QWidget;

// What the polar conics and polar graphs panels share: a Complexity box of
// the given-kind radios, a line, and the task boxes top down with the last
// two (graph, blank graph) in one row; boxes enabled by rules on the
// fields; and check boxes exchanged in the saved order of their flags.
namespace polartaskpanels {

struct ComplexityBox
{
    // The given-kind radio buttons, in value order, and their group.
    std::span<const panelframe::Control> radios;
    const char* group;
    // The task check boxes, top down.
    std::span<const panelframe::Control> tasks;
    // The object name of the Qt layout of the last row.
    const char* lastRowLayout;
};

// The box's form records under `left`, titled `title`.
void addOvComplexityBox(OvForm& form, OvWidget* left, const char* context, const QString& title,
                        const ComplexityBox& box);
// The box as Qt widgets of `panel`, the radios in a new button group of it.
QGroupBox* complexityBox(QWidget* panel, const ComplexityBox& box);

// The text of the named control in the table, translated in `context`.
QString tableText(const char* context, std::span<const panelframe::Control> texts, const char* name);

// A box is enabled while `enabled` holds for the fields.
template <class Fields>
struct EnableRow
{
    const char* box;
    bool (*enabled)(const Fields& fields);
};
template <class Panel, class Fields, std::size_t N>
void applyEnableRules(Panel& panel, const std::array<EnableRow<Fields>, N>& rules)
{
    for (const EnableRow<Fields>& rule : rules)
        panel.record(rule.box)->setEnabled(rule.enabled(panel));
}

// The boxes of `names` exchanged with the flags of the same index.
template <class Panel, std::size_t N, class Flags>
void exchangeSavedBoxes(Panel& panel, MDataExchange& dx, const std::array<const char*, N>& names, const Flags& flags)
{
    static_assert(std::tuple_size_v<Flags> == N, "a saved box for every saved flag");
    for (std::size_t i = 0; i < N; ++i)
        exchangeCheckBool(dx, panel.record(names[i]), panel.*flags[i]);
}

} // namespace polartaskpanels
