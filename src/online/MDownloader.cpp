/*
 * Accompanies one running network reply with a small dialog and turns its outcome into a dialog
 * result. The constructor connects the reply's signals to the slots; exec first waits in a local
 * event loop for the show delay and opens the modal loop only if the reply is still running.
 * Progress signals meet in showProgress, while replyFinished sets the final texts, closes the
 * dialog if closeWhenFinished is set, and ends the early wait. The flag finished and the pointer
 * waitLoop are how exec and the slots know of each other's state.
 */
#include "online/MDownloader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <limits>

namespace {

// Must stay equal to the context written out in the QT_TRANSLATE_NOOP calls below, or the texts
// marked there are not found when showProgress translates them.
const char* const kDownloaderContext = "MDownloader";

QString downloaderTr(const char* text)
{
    return QCoreApplication::translate(kDownloaderContext, text);
}

} // namespace

struct MDownloader::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* status = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* details = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okButton = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QLatin1String(kDownloaderContext));
        dialog->resize(330, 143);
        dialog->setMinimumSize(330, 140);
        dialog->setWindowTitle(downloaderTr("Downloading..."));
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        status = new QLabel(downloaderTr("Connecting..."), dialog);
        status->setObjectName(QStringLiteral("status"));
        status->setAlignment(Qt::AlignCenter);
        verticalLayout->addWidget(status);
        progressBar = new QProgressBar(dialog);
        progressBar->setObjectName(QStringLiteral("progressBar"));
        // This value and the details text below are sample content that the constructor replaces
        // directly after setupUi.
        progressBar->setValue(24);
        progressBar->setTextVisible(false);
        verticalLayout->addWidget(progressBar);
        details = new QLabel(QStringLiteral("75 KB / 19.9 MB at 1.2 MB/s"), dialog);
        details->setObjectName(QStringLiteral("details"));
        details->setAlignment(Qt::AlignCenter);
        // Certificate problems are long sentences, one to a line.
        details->setWordWrap(true);
        verticalLayout->addWidget(details);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        cancelButton = new QPushButton(downloaderTr("Cancel"), dialog);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        // Push buttons in a dialog are auto-default unless told otherwise, so without this the
        // Enter key could press Cancel.
        cancelButton->setAutoDefault(false);
        horizontalLayout->addWidget(cancelButton);
        okButton = new QPushButton(downloaderTr("OK"), dialog);
        okButton->setObjectName(QStringLiteral("okButton"));
        okButton->setAutoDefault(false);
        horizontalLayout->addWidget(okButton);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout);
        QMetaObject::connectSlotsByName(dialog);
    }
};

// The reply is kept as a plain pointer, so the caller must keep it alive for as long as the dialog
// may use it.
MDownloader::MDownloader(QNetworkReply* watched, QWidget* parent)
    : MFixedSizeDialog(parent)
    , form(std::make_unique<Form>())
    , reply(watched)
    , monitor(watched, nullptr, false)
{
    form->setupUi(this);
    form->okButton->hide();
    // A range of 0 to 0 makes the bar a busy indicator until a progress signal brings a known
    // total.
    form->progressBar->setRange(0, 0);
    form->status->setText(downloaderTr("Connecting..."));
    form->details->clear();

    showTimer.setSingleShot(true);
    connect(&showTimer, &QTimer::timeout, this, &MDownloader::showDelayElapsed);

    if (reply == nullptr)
        return;
    // Nobody answers a request for credentials: the reply then fails.
    if (QNetworkAccessManager* manager = reply->manager())
        connect(manager, &QNetworkAccessManager::authenticationRequired, this, &MDownloader::authenticate);
    connect(reply, &QNetworkReply::uploadProgress, this, &MDownloader::replyUploadProgress);
    connect(reply, &QNetworkReply::downloadProgress, this, &MDownloader::replyDownloadProgress);
    connect(reply, &QNetworkReply::errorOccurred, this, &MDownloader::replyError);
    connect(reply, &QNetworkReply::sslErrors, this, &MDownloader::replySslErrors);
    connect(reply, &QNetworkReply::finished, this, &MDownloader::replyFinished);
}

MDownloader::~MDownloader() = default;

// A delay of 0 goes straight to the modal loop, a negative one waits until the reply finishes, and
// a positive one waits for whichever comes first. With a delay of 500, a reply that finishes after
// 200 ms ends the wait through replyFinished, and the modal loop is never opened.
int MDownloader::exec()
{
    // A reply that finished before anyone listened sends no signal again.
    if (!finished && reply != nullptr && reply->isFinished())
        replyFinished();
    // With nothing to wait for and no delay that ends, there is no end.
    if (!finished && reply == nullptr && showDelay < 0)
        return QDialog::Rejected;

    if (!finished && showDelay != 0) {
        QEventLoop wait;
        // The slots reach the loop through this pointer. The loop lives on the stack, so the
        // pointer is reset before the block ends; a later signal would otherwise call quit on a
        // destroyed object.
        waitLoop = &wait;
        if (showDelay > 0)
            startShowTimer(showDelay);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
        waitLoop = nullptr;
        showTimer.stop();
    }
    if (finished)
        return result();
    return QDialog::exec();
}

void MDownloader::startShowTimer(int milliseconds)
{
    showTimer.start(milliseconds);
}

void MDownloader::showDelayElapsed()
{
    if (waitLoop)
        waitLoop->quit();
}

void MDownloader::authenticate(QNetworkReply*, QAuthenticator*) {}

void MDownloader::replyEncrypted() {}

void MDownloader::replyMetaDataChanged() {}

void MDownloader::replyReadyRead() {}

void MDownloader::replyReadChannelFinished() {}

void MDownloader::replyUploadProgress(qint64 sent, qint64 total)
{
    // The macro only marks the text for translation and passes it on unchanged; showProgress
    // translates it.
    showProgress(sent, total, QT_TRANSLATE_NOOP("MDownloader", "Sending request..."));
}

void MDownloader::replyDownloadProgress(qint64 received, qint64 total)
{
    showProgress(received, total, QT_TRANSLATE_NOOP("MDownloader", "Downloading..."));
}

// Qt reports a total of -1 when the size is unknown; such a total, or 0, gives only the amount
// done and a busy bar. The percentage is cut, not rounded: 1999 of 2000 bytes shows 99%.
void MDownloader::showProgress(qint64 done, qint64 total, const char* status)
{
    QString text;
    if (total > 0) {
        text = downloaderTr("%1 / %2 (%3%)")
                   .arg(MNetworkReplyInfo::formatByteSize(done), MNetworkReplyInfo::formatByteSize(total))
                   .arg(done * 100 / total);
    } else {
        text = downloaderTr("%1").arg(MNetworkReplyInfo::formatByteSize(done));
    }
    const QString speed = monitor.currentSpeedText();
    if (!speed.isEmpty())
        text += downloaderTr(" at ") + speed;

    form->progressBar->setMinimum(0);
    if (total > 0) {
        // The bar counts in int: sizes past its range are shown in units
        // large enough to fit.
        qint64 unit = 1;
        // For a total of 5368709120 bytes one step is enough: the unit becomes 1024 and the
        // maximum 5242880. The value is divided by the same unit, so the proportion holds.
        while (total / unit > std::numeric_limits<int>::max())
            unit *= 1024;
        form->progressBar->setMaximum(int(total / unit));
        form->progressBar->setValue(int(qBound<qint64>(0, done, total) / unit));
    } else {
        form->progressBar->setMaximum(0);
    }
    form->status->setText(downloaderTr(status));
    setDetails(text);
}

// A passing state: the finished signal follows an error, and replyFinished then replaces these
// details with its own text.
void MDownloader::replyError(QNetworkReply::NetworkError)
{
    form->status->setText(downloaderTr("Error"));
    setDetails(reply ? reply->errorString() : QString());
}

void MDownloader::replySslErrors(const QList<QSslError>& errors)
{
    // Listed, never ignored: the reply then fails.
    QStringList lines;
    for (const QSslError& error : errors)
        lines << error.errorString();
    // Kept in a member because the error and finished slots overwrite the details; replyFinished
    // adds the lines again.
    sslErrorLines = lines.join(QLatin1Char('\n'));
    setDetails(sslErrorLines);
    form->status->setText(downloaderTr("SSL Error"));
}

void MDownloader::replyFinished()
{
    // Reached both from the reply's signal and directly from exec, so only the first call may act.
    if (finished)
        return;
    finished = true;
    form->cancelButton->hide();
    form->okButton->show();
    if (reply && reply->error() != QNetworkReply::NoError) {
        form->status->setText(downloaderTr("Error"));
        QString text = ReplyLimiter::failureText(reply);
        // The certificate problems stay in view below the error's name.
        if (!sslErrorLines.isEmpty())
            text += QLatin1Char('\n') + sslErrorLines;
        setDetails(text);
    } else {
        form->status->setText(downloaderTr("Done"));
        setDetails(QString());
    }
    // done comes before quit, so that the result is already stored when exec wakes up and returns
    // result().
    if (closeWhenFinished)
        done(finalResult());
    if (waitLoop)
        waitLoop->quit();
}

void MDownloader::setDetails(const QString& text)
{
    form->details->setText(text);
    // The dialog keeps its width and grows in height until every line of
    // the details is in view.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

// A missing reply counts as accepted, as there is no error to report.
int MDownloader::finalResult() const
{
    return reply && reply->error() != QNetworkReply::NoError ? QDialog::Rejected : QDialog::Accepted;
}

// The dialog is not closed here: abort makes the reply finish with an error, and replyFinished
// then closes it as rejected when closeWhenFinished is set.
void MDownloader::on_cancelButton_clicked()
{
    if (reply)
        reply->abort();
}

// The button is hidden until the reply has finished, and serves the case where the dialog does not
// close by itself.
void MDownloader::on_okButton_clicked()
{
    done(finalResult());
}
