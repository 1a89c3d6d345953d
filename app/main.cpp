#include "core/RandomHelpers.h"
#include "shell/MGlobalObject.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setApplicationNames();
    globalObject.initialize();
    seedRandomFromTime();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zerirev Precalculus"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
