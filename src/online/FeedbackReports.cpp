/*
 * Builds the text and the JSON object of a feedback message purely from the values passed in,
 * keeping no state between calls. Report lines are collected as a QStringList, joinReport turns
 * them into one text, messageWithReport puts that text in front of the user's words, and
 * feedbackRequest wraps the message together with the id made by feedbackMachineId.
 * systemReportLines and joinReport share a convention: a line holding one space ends a block and
 * is dropped when nothing follows it.
 */
#include "online/FeedbackReports.h"

#include "online/VeyraEncoding.h"

#include <QLocale>

namespace feedbackreport {

namespace {

// Not a secret: it only makes the hash this program's own, so that the
// value sent cannot be matched with what another program derives from the
// same system id.
const QByteArray kMachineIdSalt = QByteArrayLiteral("Zerirev Precalculus feedback machine id 1");

} // namespace

QString reportSeparator()
{
    return QLatin1Char('\n') + QString(51, QLatin1Char('-')) + QStringLiteral("\n\n");
}

QString shortestNumber(double value)
{
    // QString::number uses the C locale, so the decimal sign is a point whatever the user's
    // language.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("(%1, %2) and %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString productLine(const QString& fullName, const MVersion& version)
{
    return fullName + QStringLiteral(" (Version ") + version.print(2).toQString() + QLatin1Char(')');
}

QStringList systemReportLines(const QString& product, const QString& operatingSystem,
                              const QList<ScreenFacts>& screens, const QString& printerMakeAndModel)
{
    QStringList lines{product, operatingSystem};
    // The number and the primary mark appear only when they tell screens apart: one screen gives
    // "Screen: 1920 x 1080 (DPR 1 / DPI 96)", while the first of two may give "Screen 1: 1920 x
    // 1080 (DPR 1.25 / DPI 96) Primary".
    const bool several = screens.size() >= 2;
    if (several)
        lines << QStringLiteral("Num screens: %1").arg(screens.size());
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const ScreenFacts& screen = screens[i];
        const QString number = several ? QStringLiteral(" %1").arg(i + 1) : QString();
        const QString primary = several && screen.primary ? QStringLiteral(" Primary") : QString();
        lines << QStringLiteral("Screen%1: %2 x %3 (DPR %4 / DPI %5)%6")
                     .arg(number)
                     .arg(screen.width)
                     .arg(screen.height)
                     .arg(shortestNumber(screen.devicePixelRatio), shortestNumber(screen.logicalDpi), primary);
    }
    lines << QStringLiteral("Default printer: ") + printerMakeAndModel;
    lines << QStringLiteral(" ");
    return lines;
}

bool isRelevantFontFamily(const QString& family)
{
    for (const char* name : {"Arial", "Times New Roman", "Symbol"}) {
        if (family.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString familyLine(const FamilyFacts& facts)
{
    QStringList properties;
    if (facts.isPrivate)
        properties << QStringLiteral("private");
    const auto either = [](bool holds, const char* property) {
        return (holds ? QString() : QStringLiteral("not ")) + QLatin1String(property);
    };
    properties << either(facts.bitmapScalable, "bitmap scalable") << either(facts.fixedPitch, "fixed pitch")
               << either(facts.scalable, "scalable") << either(facts.smoothlyScalable, "smoothly scalable");
    // Both markers are filled in one call, so a family name that itself contains "%2" is left as
    // it is.
    return QStringLiteral("%1 (%2)").arg(facts.family, properties.join(QStringLiteral(", ")));
}

QString joinReport(QStringList lines)
{
    // Only one closing line is removed, and only if it is exactly one space; the empty check must
    // come first because last() needs an element.
    if (!lines.isEmpty() && lines.last() == QLatin1String(" "))
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

QString messageWithReport(const QString& report, const QString& userText)
{
    if (report.isEmpty())
        return userText;
    return report + reportSeparator() + userText;
}

QString feedbackMachineId(const QByteArray& rawMachineId)
{
    // Without this check every computer lacking an id would share the hash of empty input and look
    // like one machine.
    if (rawMachineId.isEmpty())
        return {};
    // The hex text is plain ASCII, so the Latin-1 conversion loses nothing. A change to the salt
    // changes every id, and new feedback then no longer matches earlier feedback from the same
    // computer.
    return QString::fromLatin1(hmacSha256(kMachineIdSalt, rawMachineId).toHex());
}

QJsonObject feedbackRequest(const QString& machineId, const QString& message)
{
    return QJsonObject{{QStringLiteral("action"), QStringLiteral("Feedback")},
                       {QStringLiteral("machineId"), machineId},
                       {QStringLiteral("message"), message}};
}

} // namespace feedbackreport
