#pragma once

#include <QApplication>

#include <functional>

// The application object. An exception that leaves an event handler is
// reported in the log and the program goes on: one failed command must not
// take the teacher's unsaved assignment with it.
class OrvantaApplication : public QApplication
{
public:
    OrvantaApplication(int& argc, char** argv);
    ~OrvantaApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one event delivery. An exception that leaves it becomes a critical
// message (which the log's message handler writes at error level) and the
// delivery counts as not handled.
bool deliverGuarded(const std::function<bool()>& deliver);
