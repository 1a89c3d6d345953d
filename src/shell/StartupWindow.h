#pragma once

#include <QMainWindow>

class QCloseEvent;

// A bare main window: the title, File > Exit and the close sequence with its
// save question. It stands in while the build has no full main window.
class StartupWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit StartupWindow(QWidget* parent = nullptr);

public Q_SLOTS:
    void applicationStartup();
    void completeStartup();

protected:
    void closeEvent(QCloseEvent* event) override;
};
