/*
 * Event delivery runs inside a guard that catches whatever a handler throws, so notify returns
 * false for that event and the event loop carries on.
 */
#include "shell/OrvantaApplication.h"

#include <QMessageLogger>

#include <exception>

OrvantaApplication::OrvantaApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

OrvantaApplication::~OrvantaApplication() = default;

bool OrvantaApplication::notify(QObject* receiver, QEvent* event)
{
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

bool deliverGuarded(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const std::exception& e) {
        QMessageLogger().critical("Unhandled exception in event handler: %s", e.what());
    } catch (...) {
        // Thrown values not derived from std::exception have no what() to print.
        QMessageLogger().critical("Unhandled (unknown) exception in event handler");
    }
    return false;
}
