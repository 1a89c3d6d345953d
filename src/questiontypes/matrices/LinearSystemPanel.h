#pragma once

#include "questiontypes/PanelFrame.h"

#include <span>

class OvForm;
class OvWidget;
class QVBoxLayout;
class QWidget;

// The controls the panels of the linear-system types share: an options box
// with the size slider and the bound it stands for, the amount of zeros and
// ones, and the panel's check boxes; then a complexity box with systems of
// two or three equations, to which a panel may add its own controls. Object
// names, layout names and texts are the ones these panels have always had.
namespace linearsystempanel {

struct Layout
{
    // The panel's translation context.
    const char* context;
    // The zeros-and-ones buttons in their value order, and which is checked
    // when the panel opens.
    std::span<const panelframe::Control> levels;
    int checkedLevel;
    // The check boxes under the levels, in the order they stand.
    std::span<const panelframe::Control> checks;
};

// The two boxes as form records in the left pane; returns the complexity
// box.
OvWidget* buildOvBoxes(OvForm& form, const panelframe::OvPanes& frame, const Layout& layout);

// The same boxes as Qt widgets, added to the left pane; returns the
// complexity box's layout.
QVBoxLayout* setupBoxes(QWidget* panel, const panelframe::Panes& frame, const Layout& layout);

// The boxes' texts.
void retranslateBoxes(QWidget* panel, const Layout& layout);

} // namespace linearsystempanel
