/*
 * Starts the program, runs its event loop and takes it down in a fixed order. The application
 * object is made first, and the nested blocks end the window before globalObject.shutdown() and
 * the application after it.
 */
#include "core/RandomHelpers.h"
#include "platform/FileSizeSignal.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowFactory.h"
#include "shell/OrvantaApplication.h"

#include <QTimer>
#include <QTranslator>

int main(int argc, char** argv)
{
    ignoreFileSizeSignal();
    int result = 0;
    {
        OrvantaApplication app(argc, argv);

        auto* translator = new QTranslator(&app);
        if (!translator->load(QStringLiteral("common_en"), QStringLiteral(":/Lang/"))
            || !QCoreApplication::installTranslator(translator))
            delete translator;

        globalObject.initialize();
        seedRandomFromTime();

        {
            std::unique_ptr<QMainWindow> window = createMainWindow();
            globalObject.mainWindow = window.get();
            // The window's constructor queued the restoring of its settings;
            // showing it comes after.
            QMainWindow* shown = window.get();
            // The zero timer fires only once exec() runs the event loop. With the window as
            // context, the call is dropped if the window is gone; show() is the fallback when
            // applicationStartup cannot be invoked.
            QTimer::singleShot(0, shown, [shown] {
                if (!QMetaObject::invokeMethod(shown, "applicationStartup", Qt::DirectConnection))
                    shown->show();
            });
            result = app.exec();
        }
        // What owns Qt objects goes while the application object exists.
        globalObject.shutdown();
    }
    return result;
}
