#pragma once

#include "questiontypes/PanelFrame.h"

#include <span>

class OvForm;
class QWidget;

// The panel both discontinuity limit types show: an Options box with a
// Functions box of check boxes beside the two graph boxes, and a
// Complexity box with the sides column, a separator line and a second
// radio column (jumps or kinks; asymptotes or distractors).
namespace discontinuitylimitpanel {

struct Layout
{
    const char* context;
    const char* title;
    std::span<const panelframe::Control> functionBoxes;
    std::span<const panelframe::Control> sideRadios;
    const char* sideGroup;
    std::span<const panelframe::Control> secondRadios;
    const char* secondGroup;
    // The spacers above and below the graph boxes.
    int spacerAbove;
    int spacerBelow;
};

// The two graph boxes, the same in both types.
extern const panelframe::Control kGraphBoxes[2];

void buildOvForm(OvForm& form, const Layout& layout);
void setupUi(QWidget* panel, const Layout& layout);
void retranslateUi(QWidget* panel, const Layout& layout);

} // namespace discontinuitylimitpanel
