#pragma once

#include <QWidget>

#include <memory>

class MPrintableWidget;
struct MPrintableWidgetGroupUi;

// "MPrintable Viewer": a developer window that shows one printable in a
// preview with controls for its zoom, bounding box and grid, and prints
// either the preview's printable or fixed test pages that hold measured
// boxes against the ink. The application itself never opens it; the
// rotate-and-scale demo embeds it. The preview keeps the state (printable,
// zoom, box, grid); the controls only mirror it.
class MPrintableWidgetGroup : public QWidget
{
    Q_OBJECT

public:
    explicit MPrintableWidgetGroup(QWidget* parent = nullptr);
    ~MPrintableWidgetGroup() override;

    // The preview; the viewer keeps ownership. Hand it a printable through
    // its own setters.
    MPrintableWidget* printableWidget() const;

public Q_SLOTS:
    // Prints what the test-page combo selects after the print dialog is
    // accepted; a cancelled dialog prints nothing.
    void on_printButton_clicked();
    // Qt::ColorScheme as an int (Qt 6.4 has no such type): 2 is dark, and
    // any other value shows the normal icons.
    void applyColorScheme(int colorScheme);

private:
    std::unique_ptr<MPrintableWidgetGroupUi> m_ui;
};
