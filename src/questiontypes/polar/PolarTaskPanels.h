#pragma once

#include "questiontypes/PanelFrame.h"

#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

class OvForm;
class OvWidget;
class QGroupBox;
class QWidget;

// What the polar conics and polar graphs panels share: a Complexity box of
// the given-kind radios, a line, and the task boxes top down with the last
// two (graph, blank graph) in one row; boxes enabled by rules on the
// fields; and how the panel is finished, translated and changed.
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

// A changed control: the rules a loaded record goes through (the panel's
// applyRules), shown on the controls, then the boxes they enable.
template <class Panel, class Fields, std::size_t N>
void showRules(Panel& panel, const std::array<EnableRow<Fields>, N>& rules)
{
    panel.updateData(true);
    panel.applyRules();
    panel.updateData(false);
    applyEnableRules(panel, rules);
}

// The left pane closed by the Options box and the Complexity box, the
// right pane, the texts (`retranslate`) and the slots connected by name.
void finishPanel(QWidget* panel, const panelframe::Panes& frame, QGroupBox* options, const ComplexityBox& complexity,
                 void (*retranslate)(QWidget* panel));

// The frame's texts and those of each table, translated in `context`.
void retranslatePanel(QWidget* panel, const char* context, const char* title,
                      std::initializer_list<std::span<const panelframe::Control>> tables);

} // namespace polartaskpanels
