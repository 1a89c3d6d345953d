// A user-drawn graph as a custom question shows it: the graph settings'
// plane with the typed commands drawn on it, and each command's outcome.

#include "ProbeCommands.h"

#include "custom/MGraphSettings.h"
#include "custom/UserGraphPlanes.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/MUserGraphElement.h"
#include "math/values/MMathObject.h"

#include <QImage>

#include <cstdio>
#include <iterator>
#include <memory>

namespace usergraphprobe {

// Reads "key=value,key=value" into the settings; false on an unknown key or
// a value that is no number.
bool applySettings(const QString& text, MGraphSettings& settings)
{
    // Everything starts from the current settings, so a key that is not given keeps its value.
    // Sizes are handled in inches here and turned back into twips at the end.
    double width = settings.physicalWidth() / MGraphSettings::kTwipsPerInch;
    double height = settings.physicalHeight() / MGraphSettings::kTwipsPerInch;
    int ranges[4] = {settings.xMin(), settings.xMax(), settings.yMin(), settings.yMax()};
    int kinds[2] = {settings.xUnitKind(), settings.yUnitKind()};
    int options[5] = {settings.labelAxes(), settings.drawGrid(), settings.squareAspectRatio(), settings.labelScale(),
                      settings.noFractionalGridlines()};
    // Empty pairs, as from a trailing comma, are skipped. When a key is repeated, the last value
    // wins.
    for (const QString& pair : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = pair.section(QLatin1Char('='), 1).trimmed();
        // Stays false unless a known key has its value converted, so an unknown key and an
        // unreadable number are both caught by the one test at the end of the loop.
        bool ok = false;
        if (key == QLatin1String("width") || key == QLatin1String("height")) {
            (key == QLatin1String("width") ? width : height) = value.toDouble(&ok);
        } else {
            static const char* const kIntKeys[] = {"xmin", "xmax", "ymin", "ymax", "xunits", "yunits",
                                                   "axes", "grid", "square", "scale", "fractional"};
            // Runs parallel to kIntKeys: the same index must name the same setting in both, so a
            // new key needs an entry at the same place in each array.
            int* const kFields[] = {&ranges[0], &ranges[1], &ranges[2], &ranges[3], &kinds[0], &kinds[1],
                                    &options[0], &options[1], &options[2], &options[3], &options[4]};
            for (size_t i = 0; i < std::size(kIntKeys); ++i) {
                if (key == QLatin1String(kIntKeys[i]))
                    *kFields[i] = value.toInt(&ok);
            }
            // The settings keep the inverse of the check box.
            if (ok && key == QLatin1String("fractional"))
                options[4] = options[4] ? 0 : 1;
        }
        if (!ok)
            return false;
    }
    // The settings are changed only after the whole text has been read; a bad pair returns earlier
    // and leaves them untouched.
    settings.setPhysicalSize(width * MGraphSettings::kTwipsPerInch, height * MGraphSettings::kTwipsPerInch);
    settings.setRanges(ranges[0], ranges[1], ranges[2], ranges[3]);
    settings.setUnitKinds(kinds[0], kinds[1]);
    settings.setAxisOptions(options[0], options[1], options[2], options[3], options[4]);
    return true;
}

} // namespace usergraphprobe

int runUserGraph(const QStringList& args)
{
    static const QString usage = QStringLiteral(
        "usergraph 'COMMAND; COMMAND...' OUT.png [--settings width=IN,height=IN,xmin=N,xmax=N,ymin=N,ymax=N,"
        "xunits=1|2|3,yunits=1|2|3,axes=0|1,grid=0|1,square=0|1,scale=0|1,fractional=0|1]");
    QStringList rest = args;
    MGraphSettings settings;
    // The option and its value are removed together from wherever they stand, which leaves the
    // commands and the output path as the two remaining arguments.
    const qsizetype at = rest.indexOf(QStringLiteral("--settings"));
    if (at >= 0) {
        if (at + 1 >= rest.size() || !usergraphprobe::applySettings(rest.at(at + 1), settings))
            return probeBadArgument(usage);
        rest.remove(at, 2);
    }
    if (rest.size() != 2)
        return probeBadArgument(usage);

    MUserGraphElementList elements;
    // Only parts of zero length are skipped, before trimming: "a;;b" gives two elements, while "a;
    // ;b" gives three, the middle one with empty text. The printed numbers count these elements.
    for (const QString& command : rest.at(0).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        auto* element = new MUserGraphElement;
        element->setCommandText(CString::fromQString(command.trimmed()));
        elements.append(element);
    }
    // Must come before the outcome loop, which reads the error texts of the same elements once the
    // plane has been drawn.
    std::unique_ptr<MGeometryGraph> plane(usergraphplanes::drawnPlane(settings, elements));
    if (!settings.isDrawable())
        std::printf("settings cannot be drawn: the plane stays empty\n");
    for (int i = 0; i < elements.count(); ++i) {
        const MUserGraphElement* element = elements.elementAt(i);
        // One line a command: a message of several lines keeps its breaks
        // as " / ".
        QString outcome = QString::fromUtf8(element->errorText().data());
        outcome.replace(QLatin1Char('\n'), QLatin1String(" / "));
        // An empty error text counts as "ok" only when the settings can be drawn; otherwise the
        // command is listed as "not drawn".
        if (outcome.isEmpty())
            outcome = settings.isDrawable() ? QStringLiteral("ok") : QStringLiteral("not drawn");
        std::printf("%d\t%s\t%s\n", i + 1, element->commandText().data(), outcome.toUtf8().constData());
    }
    // release() gives up the unique_ptr's ownership, so plane is null from here on and the graph
    // is reached through holder.
    MMathObject holder(static_cast<MShape*>(plane.release()));
    QImage image;
    if (!renderForProbe(holder, 100, image, "user graph"))
        return ProbeFailed;
    // The exit status reflects the rendering and the file alone: a command with an error text
    // shows it in its row, and the probe can still return ProbeOk.
    return saveOnWhite(image, rest.at(1)) ? ProbeOk : ProbeFailed;
}
