#pragma once

#include "questiontypes/PanelFrame.h"

#include <QSize>

#include <span>

class OvForm;
class QWidget;

// The panel the limits by direct evaluation and at holes show: an Options
// box with the two graph boxes, and a Complexity box of one check box per
// kind of function, in one column or in a grid filled column by column.
namespace limitkindspanel {

struct Layout
{
    const char* context;
    const char* title;
    // The object name of the function-graph box.
    const char* functionBox;
    std::span<const panelframe::Control> kindBoxes;
    // Rows of the grid of kinds; 0 puts them in one column.
    int gridRows;
    QSize size;
    QSize previewMinimum;
};

inline constexpr const char* kBlankGraphBox = "IDC_CHECK_GRAPH";

void buildOvForm(OvForm& form, const Layout& layout);
void setupUi(QWidget* panel, const Layout& layout);
void retranslateUi(QWidget* panel, const Layout& layout);

} // namespace limitkindspanel
