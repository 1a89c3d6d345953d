#pragma once

#include "catalog/ProgramInfo.h"
#include "core/MLogFile.h"
#include "model/MDocument.h"
#include "model/MPreferences.h"
#include "model/MThreadFontCache.h"

#include <QNetworkProxy>
#include <QObject>

#include <atomic>
#include <memory>

class MBiggerIconProxyStyle;
class MVeyraInterface;
class QMainWindow;
class QNetworkAccessManager;
class QSettings;

// The state the whole application shares, built before main runs and
// destroyed after it returns; its members that own Qt objects exist only
// between initialize (or first use) and shutdown, while the application
// object does. The services of the other subsystems join it as they are
// built.
class MGlobalObject : public QObject
{
    Q_OBJECT

public:
    MGlobalObject();
    ~MGlobalObject() override;

    // The start-up set-up, called once by main on the GUI thread after the
    // application object exists: the product record names the application
    // (the settings store is keyed by its names), the preferences are set to
    // their defaults again (now in the language of the run) and loaded, the
    // colour scheme applied, the first assignment made; then the log gets its
    // file and the banner, the network access its manager and proxy, and the
    // log the report of the network support.
    void initialize();
    // Destroys what owns Qt objects (the document) while the application
    // object still exists; main calls it after the event loop. Destroying
    // them in the static destructor, after the application, crashes at exit.
    void shutdown();

    // The colour-scheme choice of the preferences (0 system, 1 light,
    // 2 dark) made the application's scheme. Only the "windows11" style
    // follows a dark choice; every other style stays light.
    static void applyColorScheme(int choice);
    // The scheme the choice gives under the named style (as Qt::ColorScheme:
    // 0 unknown, that is the platform's, 1 light, 2 dark).
    static int colorSchemeFor(const QString& styleName, int choice);
    static int systemColorScheme();
    static bool isDarkMode();
    static bool isWindows11Style();
    static bool isNotWindows11Style() { return !isWindows11Style(); }

    // --- Network proxy (group "Proxy" of the settings store) ---------------

    // Reads "ProxyChoice" and gives the network access the proxy it names,
    // logging what it did.
    void applyProxySettings();
    // The first SOCKS5, else the first HTTP proxy the system names for the
    // maker's web site, else no proxy.
    static QNetworkProxy systemProxy();
    static QNetworkProxy pickSystemProxy(const QList<QNetworkProxy>& candidates);
    // The custom proxy of the settings; its password comes from the secret
    // store. A stored port beyond 16 bits is refused (logged, port 0 and
    // portValid false) and a password scrambled into the settings by an
    // older version is moved to the secret store and removed from the
    // settings on the way.
    static QNetworkProxy loadCustomProxy(bool* portValid = nullptr);
    // Keeps the custom proxy's password in the secret store; an empty one
    // removes it.
    static void storeCustomProxyPassword(const QString& password);
    static QString proxyTypeName(int type);
    // "Host: '…'  /  Port: …  /  Type: …  /  User Name: '…'  /  Password: '…'"
    // with "***" for any password: the password never reaches the log.
    static QString proxyLogLine(const QNetworkProxy& proxy);
    void logProxy(const QNetworkProxy& proxy);
    // The byte scrambling older versions stored under "Proxy/Design", and
    // its inverse; only the inverse is used, to move such a value away.
    static QByteArray scrambleProxyPassword(const QString& password);
    static QString unscrambleProxyPassword(const QByteArray& stored);

    void logStartupBanner();
    void logNetworkSupport();

    // The edition this build carries. Filled from the product table already
    // when the object is built, so that code before start-up (and every
    // test) reads the edition's names and version; start-up fills it again
    // in the language of the run.
    ProgramInfo programInfo;
    // Sent to the online service as the operating system.
    QString platformText = QStringLiteral("Win");

    // One default font per thread that measures text.
    MThreadFontCache fontCache;
    // The live preferences, at their defaults from construction on. Question
    // builders on worker threads read them without a lock; they change only
    // while no generation runs.
    MPreferences preferences;
    // The application log: information and above, time-stamped; it writes
    // nothing until initialize gives it its file.
    MLogFile log;
    // The open assignment: made once an application object exists (by
    // initialize, or by the first caller that needs it) and destroyed by
    // shutdown while the application object still exists.
    std::unique_ptr<MDocument> document;
    MDocument& ensureDocument();
    // The one main window once main has built it; not owned.
    QMainWindow* mainWindow = nullptr;
    // Made by initialize; owned by the application object.
    QNetworkAccessManager* networkManager = nullptr;
    // The one client of the online assignment service: made by initialize
    // (or first use), which restores the sign-in of the last run, and
    // destroyed by shutdown, after the event loop.
    std::unique_ptr<MVeyraInterface> veyraInterface;
    MVeyraInterface& veyra();
    // Menus and buttons with 40-pixel icons (the custom-question editor's)
    // use this style; made by initialize, destroyed by shutdown.
    std::unique_ptr<MBiggerIconProxyStyle> biggerIconStyle;
    // Set while an assignment is prepared for the online service: symbols
    // are then drawn as Unicode in the text font. Workers read it while the
    // GUI thread sets and clears it.
    std::atomic<bool> embeddedFontMode = false;
};

extern MGlobalObject globalObject;

// "debug.log" in the given application-data folder.
CString logFilePathIn(const QString& appLocalDataFolder);

// The key of the custom proxy's password in the secret store.
extern const char* const kProxyPasswordSecret;
