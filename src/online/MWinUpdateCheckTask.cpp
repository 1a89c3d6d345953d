/*
 * Sends one request for an update list and turns the reply into an outcome. begin starts it,
 * requestFinished reads the version and paths, and both end through finish, which stores the
 * outcome before emitting finished. cancel only marks the task and aborts; the aborted reply then
 * comes back through requestFinished. downloadUrl works from the paths read there, so it needs a
 * finished check.
 */
#include "online/MWinUpdateCheckTask.h"

#include "catalog/ProgramInfo.h"
#include "core/MLogFile.h"
#include "model/MPreferences.h"
#include "online/MNetworkRequestHelper.h"
#include "platform/ServiceEndpoints.h"
#include "shell/MGlobalObject.h"

#include <QDate>
#include <QNetworkReply>

namespace {

constexpr qsizetype kShortestPath = 5;
// The list is four short lines.
constexpr qint64 kMaxUpdateListBytes = qint64(64) << 10;

// A path of 4 characters or fewer counts as missing, as does the empty text a short list leaves.
bool isPresentPath(const QString& path)
{
    return path.size() >= kShortestPath;
}

QUrl withHttpScheme(QUrl url)
{
    // An empty address must stay empty: with a scheme set it would pass the isEmpty test in
    // httpsOnlyUpdateUrl.
    if (!url.isEmpty())
        url.setScheme(QStringLiteral("http"));
    return url;
}

} // namespace

QUrl httpsOnlyUpdateUrl(const QUrl& address)
{
    if (address.isEmpty() || !address.isValid())
        return {};
    MNetworkRequestHelper helper(nullptr);
    helper.url = address;
    helper.upgradeToHttps();
    if (helper.url.scheme() != QLatin1String("https"))
        return {};
    return helper.url;
}

MWinUpdateCheckTask::MWinUpdateCheckTask(QObject* parent)
    : QObject(parent), cpuArchitecture(programInfo().cpuArchitecture())
{
}

MWinUpdateCheckTask::~MWinUpdateCheckTask()
{
    if (reply != nullptr) {
        // Deleting a running reply would still emit finished into this half
        // destroyed task.
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
}

void MWinUpdateCheckTask::begin()
{
    appLog().addFormatted(MLogFile::Information, "%s", "Checking for software updates");
    const ServiceEndpoints& endpoints = serviceEndpoints();
    MNetworkRequestHelper helper(globalObject.networkManager);
    helper.url = httpsOnlyUpdateUrl(withHttpScheme(endpoints.urlFor(programInfo().m_updateLists[0])));
    helper.userAgent = programInfo().userAgent(checkAgentName());
    helper.limits = callReplyLimits(kMaxUpdateListBytes);
    reply = helper.get();
    if (reply == nullptr) {
        finish(Error);
        return;
    }
    connect(reply, &QNetworkReply::finished, this, &MWinUpdateCheckTask::requestFinished);
}

void MWinUpdateCheckTask::cancel()
{
    if (reply == nullptr || reply->isFinished())
        return;
    // Set before the abort, which emits finished at once and so runs requestFinished inside this
    // call.
    cancelled = true;
    reply->abort();
}

void MWinUpdateCheckTask::requestFinished()
{
    if (!MNetworkReplyInfo::isHttpSuccess(reply)) {
        finish(cancelled ? Cancelled : Error);
        return;
    }
    const QStringList lines = MNetworkReplyInfo::readLines(reply);
    const auto line = [&lines](qsizetype index) { return index < lines.size() ? lines[index] : QString(); };
    newVersion = MVersion();
    newVersion.parse(CString(line(0)));
    webPath = line(1);
    downloadPath = line(2);
    arm64Path = line(3);
    // One usable path of these two is enough. The ARM64 path does not count: a list with only that
    // one ends with Error.
    if (newVersion.isNull() || (!isPresentPath(webPath) && !isPresentPath(downloadPath))) {
        finish(Error);
        return;
    }
    // Reached only with a usable list, so a failed or cancelled check leaves the date as it was.
    globalObject.preferences.setLastUpdateCheck(QDate::currentDate());
    if (newVersion > runningProgramVersion()) {
        appLog().addFormatted(MLogFile::Information, "New version available: %s", newVersion.print(2).c_str());
        // Set ahead of finish so that a slot on updateAvailable already reads the right outcome.
        outcome = NewVersionAvailable;
        Q_EMIT updateAvailable();
        finish(NewVersionAvailable);
        return;
    }
    appLog().addFormatted(MLogFile::Information, "%s", "Software up to date");
    finish(UpToDate);
}

void MWinUpdateCheckTask::finish(Outcome result)
{
    outcome = result;
    Q_EMIT finished(result);
}

QUrl MWinUpdateCheckTask::downloadUrl() const
{
    const ServiceEndpoints& endpoints = serviceEndpoints();
    // An ARM64 machine whose list has no ARM64 path falls through to the general installer below.
    if (cpuArchitecture == QLatin1String("ARM64") && isPresentPath(arm64Path))
        return withHttpScheme(endpoints.downloadUrlFor(arm64Path));
    if (!isPresentPath(downloadPath))
        return withHttpScheme(endpoints.urlFor(webPath));
    return withHttpScheme(endpoints.downloadUrlFor(downloadPath));
}
