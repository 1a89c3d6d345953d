#include "shell/ApplicationLifecycle.h"

#include "online/MVeyraInterface.h"
#include "platform/ServiceEndpoints.h"
#include "shell/MGlobalObject.h"

#include <QMessageBox>

QString startupFileArgument(const QStringList& arguments)
{
    return arguments.size() > 1 ? arguments.at(1) : QString();
}

bool updateCheckDue(const StartupCheckState& state, MLogFile& log)
{
    const int level = MLogFile::Information;
    constexpr qint64 kUpdateIntervalDays = 7;
    if (!state.autoCheckForUpdates) {
        log.addFormatted(level, "%s", "Not checking for updates.  Option is off.");
        return false;
    }
    if (!state.lastUpdateCheck.isValid()) {
        log.addFormatted(level, "%s", "Never checked for updates.  Checking now...");
        return true;
    }
    const int days = int(state.lastUpdateCheck.daysTo(state.today));
    if (days >= kUpdateIntervalDays) {
        log.addFormatted(level, "Last checked for updates %i days ago.  Checking...", days);
        return true;
    }
    log.addFormatted(level, "Last checked for updates %i days ago.  Not checking.", days);
    return false;
}

bool notificationsDue(const StartupCheckState& state, MLogFile& log)
{
    const int level = MLogFile::Information;
    if (!state.showNotifications) {
        log.addFormatted(level, "%s", "Not checking for notifications.  The option is off.");
        return false;
    }
    if (state.nextNotificationCheck.isValid() && state.nextNotificationCheck > state.today) {
        log.addFormatted(level, "%s", "Not checking for notifications.  It hasn't been long enough.");
        return false;
    }
    log.addFormatted(level, "%s", "Checking for notifications");
    return true;
}

void logNotificationsWaitForUpdates(MLogFile& log)
{
    log.addFormatted(MLogFile::Information, "%s", "Not checking for notifications because we're checking for updates.");
}

StartupCheck chooseStartupCheck(const StartupCheckState& state, MLogFile& log)
{
    if (updateCheckDue(state, log)) {
        logNotificationsWaitForUpdates(log);
        return StartupCheck::Updates;
    }
    return notificationsDue(state, log) ? StartupCheck::Notifications : StartupCheck::None;
}

StartupCheckState currentStartupCheckState()
{
    MPreferences& preferences = globalObject.preferences;
    preferences.loadLastUpdateCheck();
    preferences.loadNextNotificationCheck();
    StartupCheckState state;
    state.autoCheckForUpdates = preferences.autoCheckForUpdates != 0;
    state.lastUpdateCheck = preferences.lastUpdateCheck;
    state.showNotifications = preferences.showNotifications != 0;
    state.nextNotificationCheck = preferences.nextNotificationCheck;
    state.today = QDate::currentDate();
    return state;
}

bool runStartupCheck(StartupCheck check, MLogFile& log)
{
    const ServiceEndpoints& endpoints = serviceEndpoints();
    if (check == StartupCheck::Updates && !endpoints.urlFor(endpoints.updatePath).isValid()) {
        log.addFormatted(MLogFile::Information, "%s", "Update check unavailable: no update service is configured");
        return false;
    }
    if (check == StartupCheck::Notifications && !endpoints.urlFor(endpoints.notificationsPath).isValid()) {
        log.addFormatted(MLogFile::Information, "%s", "Notifications unavailable: no notifications service is configured");
        return false;
    }
    return check != StartupCheck::None;
}

SaveAnswer askSaveQuestion(QWidget* parent)
{
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        parent, globalObject.programInfo.m_trFullName,
        QStringLiteral("This assignment has been modified.  Do you want to save your changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return SaveAnswer::Save;
    if (answer == QMessageBox::No)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

bool askToSaveChanges(bool modified, const std::function<SaveAnswer()>& ask, const std::function<bool()>& save)
{
    if (!modified)
        return true;
    switch (ask()) {
    case SaveAnswer::Save: return save();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: return false;
    }
    return false;
}

void finishAcceptedClose()
{
    // The online sign-in is kept (or dropped) before the preferences that
    // decide it are written.
    if (globalObject.veyraInterface)
        globalObject.veyraInterface->saveToSettings();
    globalObject.preferences.save();
    if (globalObject.document)
        globalObject.document->reset();
    globalObject.log.addFormatted(MLogFile::Information, "%s", "Program ending normally.");
}
