#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class MLogFile;
class QWidget;

// The steps of start-up and close that do not depend on how the main window
// is built; the main window calls them from its own slots.

// The assignment named on the command line (the entry after the program
// path; later ones are ignored), or "" when there is none.
QString startupFileArgument(const QStringList& arguments);

// What the start-up may check on the network: at most one of the two, and
// the update check wins.
enum class StartupCheck {
    None,
    Updates,
    Notifications,
};

struct StartupCheckState
{
    bool autoCheckForUpdates = false;
    QDate lastUpdateCheck;
    bool showNotifications = false;
    QDate nextNotificationCheck;
    QDate today;
};

// Decides the check and logs why.
StartupCheck chooseStartupCheck(const StartupCheckState& state, MLogFile& log);
// The two halves of that decision, each logging its own reasons: whether
// the update check is due, and whether the notifications are (asked only
// when no update check started).
bool updateCheckDue(const StartupCheckState& state, MLogFile& log);
bool notificationsDue(const StartupCheckState& state, MLogFile& log);
// The line that says the notifications wait for the update check.
void logNotificationsWaitForUpdates(MLogFile& log);

// The live preferences' state, with both dates read again from the store.
StartupCheckState currentStartupCheckState();

// Whether the chosen check can start. The maker's services are reached only
// through the service endpoints; with none configured the check ends at
// once as unavailable, without network traffic, and says so in the log.
// None gives false.
bool runStartupCheck(StartupCheck check, MLogFile& log);

enum class SaveAnswer {
    Save,
    Discard,
    Cancel,
};

// Asks the user (a warning box: Yes, No, Cancel) whether to save changes.
SaveAnswer askSaveQuestion(QWidget* parent);

// True when the caller may discard the assignment: it was not modified,
// the user said No, or save() succeeded. ask is the question to the user.
bool askToSaveChanges(bool modified, const std::function<SaveAnswer()>& ask, const std::function<bool()>& save);

// The end of an accepted close: the preferences are saved, the assignment
// returns to the defaults without telling its listeners, and the log gets
// its closing line. The main window first saves its own settings and clears
// the view's selection (which points into the assignment).
void finishAcceptedClose();
