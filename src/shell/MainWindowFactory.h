#pragma once

#include <QMainWindow>

#include <memory>

// Builds the one main window, hidden. main queues its applicationStartup
// slot, which shows it. The full MainWindow is used when the build has it;
// otherwise the StartupWindow stands in.
std::unique_ptr<QMainWindow> createMainWindow();
