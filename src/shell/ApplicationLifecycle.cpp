/*
 * Supplies the decisions and side effects around start-up and close. At start-up a snapshot of the
 * preferences goes through chooseStartupCheck, and its answer is what runStartupCheck takes. At
 * close, askToSaveChanges settles whether the assignment may go, and finishAcceptedClose then
 * writes the state kept in globalObject. The two choosing functions work only on their arguments,
 * so they run without a window or a network.
 */
#include "shell/ApplicationLifecycle.h"

#include "online/MVeyraInterface.h"
#include "platform/ServiceEndpoints.h"
#include "shell/MGlobalObject.h"

#include <QMessageBox>

QString startupFileArgument(const QStringList& arguments)
{
    // Entry 0 is the program path, so a list of one entry means no file was named.
    return arguments.size() > 1 ? arguments.at(1) : QString();
}

// The update check is settled first, and a due one returns before the notification settings are
// looked at. Each path logs its reason, so the log explains why a run made no check.
StartupCheck chooseStartupCheck(const StartupCheckState& state, MLogFile& log)
{
    const int level = MLogFile::Information;
    constexpr qint64 kUpdateIntervalDays = 7;
    bool checkUpdates = false;
    // The option outranks the date: when it is off, even a program that never checked skips the
    // update check.
    if (!state.autoCheckForUpdates) {
        log.addFormatted(level, "%s", "Not checking for updates.  Option is off.");
    } else if (!state.lastUpdateCheck.isValid()) {
        log.addFormatted(level, "%s", "Never checked for updates.  Checking now...");
        checkUpdates = true;
    } else {
        // Whole calendar days count, not hours. A last check on the 1st gives 6 on the 7th (not
        // due) and 7 on the 8th (due). A date after today gives a negative number, which is not
        // due either.
        const int days = int(state.lastUpdateCheck.daysTo(state.today));
        if (days >= kUpdateIntervalDays) {
            log.addFormatted(level, "Last checked for updates %i days ago.  Checking...", days);
            checkUpdates = true;
        } else {
            log.addFormatted(level, "Last checked for updates %i days ago.  Not checking.", days);
        }
    }

    if (checkUpdates) {
        log.addFormatted(level, "%s", "Not checking for notifications because we're checking for updates.");
        return StartupCheck::Updates;
    }
    if (!state.showNotifications) {
        log.addFormatted(level, "%s", "Not checking for notifications.  The option is off.");
        return StartupCheck::None;
    }
    // The stored date is the first day a check is allowed, so a date equal to today passes. An
    // invalid date sets no wait at all.
    if (state.nextNotificationCheck.isValid() && state.nextNotificationCheck > state.today) {
        log.addFormatted(level, "%s", "Not checking for notifications.  It hasn't been long enough.");
        return StartupCheck::None;
    }
    log.addFormatted(level, "%s", "Checking for notifications");
    return StartupCheck::Notifications;
}

StartupCheckState currentStartupCheckState()
{
    MPreferences& preferences = globalObject.preferences;
    // Both dates must be loaded before they are copied below, or the snapshot would carry the
    // older values held in memory.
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

void runStartupCheck(StartupCheck check, MLogFile& log)
{
    const ServiceEndpoints& endpoints = serviceEndpoints();
    // An invalid URL is how an unconfigured service shows itself. StartupCheck::None matches
    // neither test and logs nothing.
    if (check == StartupCheck::Updates && !endpoints.urlFor(endpoints.updatePath).isValid())
        log.addFormatted(MLogFile::Information, "%s", "Update check unavailable: no update service is configured");
    if (check == StartupCheck::Notifications && !endpoints.urlFor(endpoints.notificationsPath).isValid())
        log.addFormatted(MLogFile::Information, "%s", "Notifications unavailable: no notifications service is configured");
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
    // Closing the box by Escape or its title bar counts as Cancel, so the assignment is kept
    // unless the user answered Yes or No.
    return SaveAnswer::Cancel;
}

bool askToSaveChanges(bool modified, const std::function<SaveAnswer()>& ask, const std::function<bool()>& save)
{
    // An unmodified assignment calls neither ask nor save, so no question appears.
    if (!modified)
        return true;
    switch (ask()) {
    // A failed save gives false, which stops the caller from discarding work that was not written.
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
    // The pointers are tested rather than fetched through the accessors that create on demand, so
    // closing never builds an object just to save or reset it.
    if (globalObject.document)
        globalObject.document->reset();
    globalObject.log.addFormatted(MLogFile::Information, "%s", "Program ending normally.");
}
