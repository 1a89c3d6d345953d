/*
 * Builds the feedback dialog, gathers an optional report about the system and fonts, and sends it
 * with the user's text as a signed request. Form creates the widgets and the report methods return
 * lists of lines that reportText joins, both for the preview and again when sending. A click on
 * Send leads through the address question to send, which blocks in a progress dialog and then
 * checks the reply in stages. The dialog closes as accepted only when every stage passes;
 * otherwise it stays open with the text intact and shows an error line.
 */
#include "online/MFeedbackDlg.h"

#include "catalog/ProgramInfo.h"
#include "core/MLogFile.h"
#include "core/CStringArray.h"
#include "core/SystemHelpers.h"
#include "core/TextUtilities.h"
#include "math/display/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "online/FeedbackReports.h"
#include "online/MDownloader.h"
#include "online/MNetworkRequestHelper.h"
#include "online/SignedRequest.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPixmap>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QSysInfo>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace feedbackreport;

namespace {

// Serves both as the translation context and as the dialog's object name, so changing it also
// detaches existing translations from their texts.
const char* const kFeedbackContext = "MFeedbackDlg";

// Looks the text up at run time under the one context above; where no translation is installed, Qt
// gives back the source text itself.
QString feedbackTr(const char* text)
{
    return QCoreApplication::translate(kFeedbackContext, text);
}

// The fixed vertical policy keeps these labels at the height of their text, so spare height in the
// dialog goes to the text boxes.
QLabel* makeIntroLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(feedbackTr(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return label;
}

// The reason is passed as an argument and not as the format, so a percent sign inside it is logged
// as it stands.
void logFeedbackFailure(const char* reason)
{
    appLog().addFormatted(MLogFile::Warning, "Feedback not sent: %s", reason);
}

// The extent text of measuring the item at (0, 0) without drawing it.
template <typename Item>
QString measuredExtent(Item item, MDrawContext& context)
{
    // The extent is filled by the draw call and read only afterwards; the item is the function's
    // own copy, so callers can pass temporaries.
    MExtent extent;
    IntPoint position(0, 0);
    item.draw(extent, context, position, 1);
    return extent.toString().toQString();
}

} // namespace

// Plain pointers to the widgets the dialog's code needs later. Qt's parent-child tree owns the
// widgets, so destroying a Form deletes none of them.
struct MFeedbackDlg::Form
{
    QLabel* label = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QTextEdit* message = nullptr;
    QCheckBox* includeFontInfo = nullptr;
    QCheckBox* includeSysInfo = nullptr;
    QTextEdit* extraInfo = nullptr;
    // Hidden until a send fails.
    QLabel* sendError = nullptr;
    QPushButton* sendButton = nullptr;

    // The object names set here matter to behaviour: connectSlotsByName pairs them with slots
    // called on_<name>_<signal>. Renaming "message" or "sendButton" without renaming its slot
    // would silently cut the connection.
    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QLatin1String(kFeedbackContext));
        dialog->resize(423, 494);
        dialog->setWindowTitle(feedbackTr("Send Feedback"));

        auto* horizontalLayout_2 = new QHBoxLayout(dialog);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        // Starts from the style's own margins, so that only the bottom one is replaced.
        QMargins margins = horizontalLayout_2->contentsMargins();
        margins.setBottom(6);
        horizontalLayout_2->setContentsMargins(margins);

        auto* verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(24);

        auto* verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(18);
        label = makeIntroLabel(dialog, "label", "Send comments, suggestions, and problems using the space below.");
        auto* label_2 =
            makeIntroLabel(dialog, "label_2", "If you would like a reply, please include your e-mail address.");
        auto* label_3 = makeIntroLabel(dialog, "label_3",
                                       "When reporting a problem please provide as much detail as possible so that the "
                                       "problem can be recreated.  If possible, recreate the error yourself.");
        verticalLayout->addWidget(label);
        verticalLayout->addWidget(label_2);
        verticalLayout->addWidget(label_3);
        verticalLayout_3->addLayout(verticalLayout);

        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        message = new QTextEdit(dialog);
        message->setObjectName(QStringLiteral("message"));
        message->setMinimumWidth(410);
        message->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        // Pasted text loses its formatting, which matches the plain text that is read back when
        // sending.
        message->setAcceptRichText(false);
        message->setPlaceholderText(feedbackTr("Love your software guys!  Keep up the great work."));
        // The stretch of 1 gives the message box first claim on extra height over the check boxes
        // and the report below it.
        verticalLayout_2->addWidget(message, 1);
        verticalLayout_2->addSpacerItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Fixed));
        includeFontInfo = new QCheckBox(feedbackTr("Include font information"), dialog);
        includeFontInfo->setObjectName(QStringLiteral("includeFontInfo"));
        verticalLayout_2->addWidget(includeFontInfo);
        includeSysInfo = new QCheckBox(feedbackTr("Include the following basic system information"), dialog);
        includeSysInfo->setObjectName(QStringLiteral("includeSysInfo"));
        // Ticked before the constructor asks for the report, so the first preview holds the system
        // part; the font part starts unticked and is left out.
        includeSysInfo->setChecked(true);
        verticalLayout_2->addWidget(includeSysInfo);
        extraInfo = new QTextEdit(dialog);
        extraInfo->setObjectName(QStringLiteral("extraInfo"));
        extraInfo->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        // Without wrapping, each report line takes one row whatever the width, so the document
        // height measured in the constructor depends on the lines and the font alone.
        extraInfo->setLineWrapMode(QTextEdit::NoWrap);
        extraInfo->setReadOnly(true);
        verticalLayout_2->addWidget(extraInfo);
        verticalLayout_3->addLayout(verticalLayout_2);

        sendError = new QLabel(dialog);
        sendError->setObjectName(QStringLiteral("sendError"));
        sendError->setWordWrap(true);
        sendError->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // A hidden widget takes no room in a layout, so the line leaves no gap until showSendError
        // shows it.
        sendError->hide();
        verticalLayout_3->addWidget(sendError);

        auto* horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        // This expanding spacer and its twin after Cancel share the spare width equally, which
        // centres the two buttons; the fixed spacer between them keeps them 10 pixels apart.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        sendButton = new QPushButton(feedbackTr("Send"), dialog);
        sendButton->setObjectName(QStringLiteral("sendButton"));
        horizontalLayout->addWidget(sendButton);
        horizontalLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        auto* cancelButton = new QPushButton(feedbackTr("Cancel"), dialog);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        horizontalLayout->addWidget(cancelButton);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_3->addLayout(horizontalLayout);

        horizontalLayout_2->addLayout(verticalLayout_3);

        QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
        // Has to come last: it searches the children that exist at this moment, so a widget
        // created after it would get no automatic connection. Cancel has no slot named after it
        // here and is connected by hand above.
        QMetaObject::connectSlotsByName(dialog);
    }
};

MFeedbackDlg::MFeedbackDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , form(std::make_unique<Form>())
{
    // The widgets must exist before the next line, because reportText reads the check boxes to
    // decide which parts to include.
    form->setupUi(this);
    form->extraInfo->setPlainText(reportText());
    // The whole report shows without scrolling.
    const int documentHeight = qCeil(form->extraInfo->document()->size().height());
    // The width of an "i" is added to the rounded-up document height as slack for the frame around
    // the text.
    form->extraInfo->setMinimumHeight(documentHeight +
                                      QFontMetrics(form->extraInfo->font()).horizontalAdvance(QLatin1Char('i')));
    // A style may answer zero or a negative number when it has no single spacing value; 6 is used
    // then. A style answering 9 gets 9, one answering -1 gets 6.
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    form->verticalLayout_2->setSpacing(spacing > 0 ? spacing : 6);
    colourErrorLine();
    // No text has changed yet, so the signal has not fired; this direct call is what disables Send
    // while the message is empty.
    on_message_textChanged();
}

// Defined here, where Form is a complete type, because the unique_ptr needs that to delete it.
MFeedbackDlg::~MFeedbackDlg() = default;

void MFeedbackDlg::on_message_textChanged()
{
    // Counts UTF-16 units, spaces and line breaks included, without trimming: "Hello" has 5 and
    // leaves Send disabled, "Hello!" has 6 and enables it.
    form->sendButton->setEnabled(form->message->toPlainText().size() > 5);
}

// Runs the whole sending sequence on the GUI thread. Each early return leaves the dialog open with
// the message untouched, so the user can edit it and try again.
void MFeedbackDlg::on_sendButton_clicked()
{
    const QString userText = form->message->toPlainText();
    CStringArray addresses;
    // Only the typed text is searched, before the report is added, so an address-like string in
    // the report can't pass for the user's own.
    extractEmailAddresses(CString::fromQString(userText), addresses);
    if (addresses.isEmpty()) {
        const auto answer = QMessageBox::question(
            this, feedbackTr("No Email Address"),
            feedbackTr("You did not include an email address.  We will have no way to reply to your "
                       "feedback.\n\nSend the message anyway?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
        // No, Cancel and closing the box all mean the same here: nothing is sent and the feedback
        // dialog stays open.
        if (answer != QMessageBox::Yes)
            return;
    }
    // With both boxes unticked the typed text goes out alone. Otherwise the report is built afresh
    // from the boxes as they stand now, not copied from the preview.
    QString message = userText;
    if (form->includeSysInfo->isChecked() || form->includeFontInfo->isChecked())
        message = messageWithReport(reportText(), userText);

    // An error line left by an earlier failed attempt is hidden before the dialog closes as
    // accepted.
    if (send(message)) {
        form->sendError->hide();
        accept();
        return;
    }
    showSendError();
}

// Returns true only after the transfer ended without error, the reply could be read as a signed
// answer, and that answer passed its check against the request. The stages run in this order
// because each relies on the one before, and every failure logs its own reason.
bool MFeedbackDlg::send(const QString& message)
{
    // Kept until the end of the method, since verifySignedReply needs the request as well as the
    // answer.
    QJsonObject request = feedbackRequest(machineIdText(), message);
    appLog().addFormatted(MLogFile::Information, "%s", "Sending feedback");
    const QString agent = programInfo().userAgent(QLatin1String(kFeedbackAgentName));
    // Declared before the progress dialog, so that the dialog, which
    // watches the reply, goes first.
    std::unique_ptr<QNetworkReply> reply(postSignedJsonRequest(request, agent, false));
    // A null reply means no request was started, so this must be tested before the progress dialog
    // is given the pointer.
    if (!reply) {
        logFeedbackFailure("no address of the feedback service");
        return false;
    }
    {
        // exec blocks in its own event loop, which lets the transfer proceed while the dialog
        // waits. The inner scope destroys the progress dialog before the reply is examined.
        MDownloader progress(reply.get(), this);
        progress.closeWhenFinished = true;
        progress.showDelay = 2000;
        progress.exec();
    }
    // The progress dialog can return while the transfer is still running. Aborting ends it and
    // sets a cancellation error on the reply, so the next test treats this case as a failure like
    // any other.
    if (!reply->isFinished())
        reply->abort();
    if (reply->error() != QNetworkReply::NoError) {
        // The bytes need a named variable because logFeedbackFailure takes a bare pointer into
        // them.
        const QByteArray name = ReplyLimiter::failureText(reply.get()).toLatin1();
        logFeedbackFailure(name.constData());
        return false;
    }
    // Read once and kept, so the check below works on the same parsed object.
    const std::optional<QJsonObject> answer = readSignedReply(reply.get(), false);
    if (!answer) {
        logFeedbackFailure("the reply was not a signed answer");
        return false;
    }
    // The check logs its own reason.
    if (!verifySignedReply(*answer, request)) {
        logFeedbackFailure("the reply failed its check");
        return false;
    }
    appLog().addFormatted(MLogFile::Information, "%s", "Feedback sent");
    return true;
}

void MFeedbackDlg::showSendError()
{
    // Gives the same general text for every cause; the particular reason goes only to the log,
    // written by send.
    form->sendError->setText(feedbackTr("Your feedback could not be sent. Your message is still here: "
                                        "please check the connection and try again."));
    form->sendError->show();
}

void MFeedbackDlg::colourErrorLine()
{
    // A red that reads on the window's own background, light or dark.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    // Starting from the label's present palette changes the text colour alone and keeps its other
    // roles.
    QPalette linePalette = form->sendError->palette();
    linePalette.setColor(QPalette::WindowText, dark ? QColor(0xff, 0x7b, 0x72) : QColor(0xb0, 0x00, 0x20));
    form->sendError->setPalette(linePalette);
}

// Picks the red again when the palette changes while the dialog is open, for example on a switch
// between light and dark themes. Setting the label's palette notifies the label, not this dialog,
// so it does not call back into here.
void MFeedbackDlg::changeEvent(QEvent* event)
{
    MFixedSizeDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourErrorLine();
}

// The system's raw identifier goes through feedbackMachineId first; send puts only that result in
// the request. Qt returns an empty identifier where the system offers none.
QString MFeedbackDlg::machineIdText()
{
    return feedbackMachineId(QSysInfo::machineUniqueId());
}

// The system part precedes the font part whichever box was ticked first. With neither ticked,
// joinReport receives an empty list.
QString MFeedbackDlg::reportText() const
{
    QStringList lines;
    if (form->includeSysInfo->isChecked())
        lines << systemReport();
    if (form->includeFontInfo->isChecked())
        lines << fontReport();
    return joinReport(lines);
}

QStringList MFeedbackDlg::systemReport() const
{
    const ProgramInfo& info = programInfo();
    QList<ScreenFacts> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Qt gives this geometry in device-independent pixels, so the ratio is recorded beside it:
        // 1280 by 720 at a ratio of 1.5 stands for 1920 by 1080 physical pixels.
        const QRect geometry = screen->geometry();
        screens.append({geometry.width(), geometry.height(), screen->devicePixelRatio(), screen->logicalDotsPerInch(),
                        screen == primary});
    }
    // Without a default printer, Qt hands back a null printer info, whose make and model is an
    // empty string.
    return systemReportLines(productLine(info.m_trFullName, info.m_version), osDescription(), screens,
                             QPrinterInfo::defaultPrinter().makeAndModel());
}

// The parts follow one another without separators added here, because each called method ends its
// own part with a line holding a single space.
QStringList MFeedbackDlg::fontReport() const
{
    QStringList lines = deviceReport();
    lines << relevantFontsReport();
    for (const char* family : {"Times New Roman", "Symbol", "Symbol [Monotype]", "Arial"})
        lines << fontInfoReport(QLatin1String(family));
    return lines;
}

QStringList MFeedbackDlg::deviceReport() const
{
    // The ratio belongs to the screen this dialog is on, so the same machine can report different
    // values on different monitors.
    const double ratio = devicePixelRatioF();
    const QString ratioText = shortestNumber(ratio);
    // A static value of QPaintDevice, the same for every device, which is why one string serves
    // both the widget and the pixmap section.
    const QString scale = shortestNumber(QPaintDevice::devicePixelRatioFScale());
    // Serves only as a surface to query and measure on; it is never shown, so its contents are
    // left unset. It must be declared before the draw context, so that the context and its painter
    // are destroyed first.
    QPixmap pixmap(100, 100);
    const QString pixmapRatio = shortestNumber(pixmap.devicePixelRatioF());
    QStringList lines{
        QStringLiteral("Widget Properties"),
        QStringLiteral("-----------------"),
        QStringLiteral("Device pixel ratio: %1 (%2)").arg(ratioText, ratioText),
        QStringLiteral("Device pixel ratio scale: %1").arg(scale),
        QStringLiteral(" "),
        QStringLiteral("Device Properties (pixmap)"),
        QStringLiteral("--------------------------"),
        QStringLiteral("Logical DPI: %1 x %2").arg(pixmap.logicalDpiX()).arg(pixmap.logicalDpiY()),
        QStringLiteral("Physical DPI: %1 x %2").arg(pixmap.physicalDpiX()).arg(pixmap.physicalDpiY()),
        QStringLiteral("Color count: %1").arg(pixmap.colorCount()),
        QStringLiteral("Bit depth: %1").arg(pixmap.depth()),
        QStringLiteral("Device pixel ratio: %1 (%2)").arg(pixmapRatio, pixmapRatio),
        QStringLiteral("Device pixel ratio scale: %1").arg(scale),
        QStringLiteral("Size (pixels): %1 x %2").arg(pixmap.width()).arg(pixmap.height()),
        QStringLiteral("Size (mm): %1 x %2").arg(pixmap.widthMM()).arg(pixmap.heightMM()),
        QStringLiteral(" "),
    };
    MDrawContext context(&pixmap);
    lines << QStringLiteral("Painter Properties") << QStringLiteral("------------------")
          << QStringLiteral("Window: %1").arg(rectText(context.painter()->window()))
          << QStringLiteral("Viewport: %1").arg(rectText(context.painter()->viewport())) << QStringLiteral(" ");
    // Set after the window and viewport are read and before the samples are measured, so the
    // extents below are taken at the dialog's pixel ratio.
    context.setZoom(0, ratio);
    lines << QStringLiteral("Standard Objects") << QStringLiteral("----------------")
          << QStringLiteral("MExpression('x'): %1").arg(measuredExtent(MExpression("x"), context))
          << QStringLiteral("MExpression('x+1'): %1").arg(measuredExtent(MExpression("x+1"), context))
          << QStringLiteral("MExpression('x/2'): %1").arg(measuredExtent(MExpression("x/2"), context))
          << QStringLiteral("MEquation('xx+2x+1 = 9'): %1").arg(measuredExtent(MEquation("xx+2x+1 = 9"), context))
          << QStringLiteral(" ");
    return lines;
}

QStringList MFeedbackDlg::relevantFontsReport() const
{
    QStringList lines{
        QStringLiteral("Relevant Fonts"),
        QStringLiteral("--------------"),
        QStringLiteral("Smallest Readable Font: %1")
            .arg(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont).family()),
        QStringLiteral("Title Font: %1").arg(QFontDatabase::systemFont(QFontDatabase::TitleFont).family()),
        QStringLiteral("General Font: %1").arg(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()),
    };
    // Walks every installed family but lists only those that isRelevantFontFamily accepts, which
    // keeps the report short on machines with many fonts.
    for (const QString& family : QFontDatabase::families()) {
        if (!isRelevantFontFamily(family))
            continue;
        // The values are matched by position, and five of them are booleans in a row: swapping two
        // would still compile but mislabel the font.
        lines << familyLine({family, QFontDatabase::isPrivateFamily(family), QFontDatabase::isBitmapScalable(family),
                             QFontDatabase::isFixedPitch(family), QFontDatabase::isScalable(family),
                             QFontDatabase::isSmoothlyScalable(family)});
    }
    lines << QStringLiteral(" ");
    return lines;
}

// Sets what was asked for against what the system supplied. A QFont is only a request, so for a
// family that is not installed fontInfo.family names the substitute and exactMatch shows false.
QStringList MFeedbackDlg::fontInfoReport(const QString& family) const
{
    QFont font(family);
    // A size in pixels does not depend on the screen's DPI, so measurements from different
    // machines can be compared.
    font.setPixelSize(240);
    font.setStyleStrategy(QFont::PreferQuality);
    // QFontInfo describes the font as it was at this point, so the size and strategy have to be
    // set before it is built.
    const QFontInfo info(font);
    QStringList lines{
        QStringLiteral("Info For Font '%1'").arg(family),
        QStringLiteral("--------------------"),
        QStringLiteral("fontInfo.exactMatch: %1")
            .arg(info.exactMatch() ? QStringLiteral("true") : QStringLiteral("false")),
        QStringLiteral("fontInfo.pointSize: %1 (%2)").arg(info.pointSize()).arg(shortestNumber(info.pointSizeF())),
        QStringLiteral("fontInfo.pixelSize: %1").arg(info.pixelSize()),
        QStringLiteral("fontInfo.family: '%1'").arg(info.family()),
        QStringLiteral("fontInfo.styleName: '%1'").arg(info.styleName()),
        QStringLiteral("font.defaultFamily: '%1'").arg(font.defaultFamily()),
        QStringLiteral("font.key: '%1'").arg(font.key()),
        QStringLiteral(" "),
    };
    QPixmap pixmap(100, 100);
    MDrawContext context(&pixmap);
    context.setZoom(0, devicePixelRatioF());
    for (const char* text : {" ", "x", "Quotient", "angle", "Angle"}) {
        // A fresh extent and position for each text, so that one measurement can't carry over into
        // the next.
        MExtent extent;
        IntPoint position(0, 0);
        context.drawText(extent, font, QLatin1String(text), position, 1);
        // Both strings are filled in by a single arg call, so a percent sign in the first would
        // not be taken as a place marker for the second.
        lines << QStringLiteral("Size of '%1': %2").arg(QLatin1String(text), extent.toString().toQString());
    }
    lines << QStringLiteral(" ");
    return lines;
}
