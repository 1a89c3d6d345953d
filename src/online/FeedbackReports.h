#pragma once

#include "core/MVersion.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// The pieces of a feedback message that do not depend on the dialog: the
// lines of the reports built from facts the caller gathers (so that screens,
// printers and fonts of any machine can be checked), the message with its
// report in front, the request object and the machine id it carries.
namespace feedbackreport {

// The agent name of the feedback request's user agent.
inline constexpr const char* kFeedbackAgentName = "Orvanta Software LLC Customer Feedback Agent";
// The line between the reports and the user's own text: a line feed, 51
// hyphens, two line feeds.
QString reportSeparator();

// One screen as the system report describes it.
struct ScreenFacts
{
    int width = 0;
    int height = 0;
    double devicePixelRatio = 1.0;
    double logicalDpi = 96.0;
    bool primary = false;
};

// The shortest text that reads back as the number (1.25, 96).
QString shortestNumber(double value);
// "(x, y) and w x h".
QString rectText(const QRect& rect);

// "<full name> (Version <at least two parts>)".
QString productLine(const QString& fullName, const MVersion& version);
// The product, the operating system, a screen count when there are two or
// more screens, one line per screen, the default printer and a closing
// single blank.
QStringList systemReportLines(const QString& product, const QString& operatingSystem,
                              const QList<ScreenFacts>& screens, const QString& printerMakeAndModel);

// Whether the family is one of those the program draws with (a name
// holding "Arial", "Times New Roman" or "Symbol", letter case aside).
bool isRelevantFontFamily(const QString& family);
struct FamilyFacts
{
    QString family;
    bool isPrivate = false;
    bool bitmapScalable = false;
    bool fixedPitch = false;
    bool scalable = false;
    bool smoothlyScalable = false;
};
// "<family> (private, bitmap scalable, not fixed pitch, ...)".
QString familyLine(const FamilyFacts& facts);

// The report's lines joined with line feeds, without the closing single
// blank; no lines give an empty text.
QString joinReport(QStringList lines);
// The message as sent: the report, the separator and the user's text; the
// user's text alone when there is no report.
QString messageWithReport(const QString& report, const QString& userText);

// The machine id the request carries: never the system's raw id, which
// other programs read too, but a keyed hash of it under this program's own
// salt, so that feedback from one computer can be told apart without the
// maker learning an id that links it to anything else. Empty when the
// system has no id.
QString feedbackMachineId(const QByteArray& rawMachineId);
// "action" = "Feedback", "machineId", "message".
QJsonObject feedbackRequest(const QString& machineId, const QString& message);

} // namespace feedbackreport
