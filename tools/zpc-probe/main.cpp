// zpc-probe: a command-line probe over the library, for checking a behaviour
// from the shell. One result per line on standard output; a bad argument is
// reported on standard error with exit status 2.

#include "ProbeCommands.h"

#include "platform/FileSizeSignal.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    ignoreFileSizeSignal();
    // Drawing needs a GUI application; a shell has no display to give it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: zpc-probe COMMAND [ARGUMENTS]\n%s", probeUsage().toUtf8().constData());
        return ProbeBadArgument;
    }
    const QString command = args.takeFirst();
    const ProbeCommand* entry = findProbeCommand(command);
    if (!entry) {
        std::fprintf(stderr, "zpc-probe: unknown command '%s'\n%s", command.toUtf8().constData(),
                     probeUsage().toUtf8().constData());
        return ProbeBadArgument;
    }
    return entry->run(args);
}
