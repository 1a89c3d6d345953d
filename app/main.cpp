#include "core/RandomHelpers.h"
#include "shell/MGlobalObject.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    globalObject.initialize();
    seedRandomFromTime();

    QMainWindow window;
    window.setWindowTitle(globalObject.programInfo.m_trFullName);
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
