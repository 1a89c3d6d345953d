/*
 * Picks one of two createMainWindow bodies at compile time, so callers handle a plain QMainWindow
 * pointer.
 */
#include "shell/MainWindowFactory.h"

#if __has_include("shell/MainWindow.h")
#include "shell/MainWindow.h"

std::unique_ptr<QMainWindow> createMainWindow()
{
    return std::make_unique<MainWindow>();
}
#else
#include "shell/StartupWindow.h"

std::unique_ptr<QMainWindow> createMainWindow()
{
    return std::make_unique<StartupWindow>();
}
#endif
