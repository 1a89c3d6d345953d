#include "shell/MGlobalObject.h"

#include "core/CObject.h"

#include <QCoreApplication>
#include <QStandardPaths>

MGlobalObject globalObject;

MLogFile& appLog()
{
    return globalObject.log;
}

MThreadFontCache& threadFontCache()
{
    return globalObject.fontCache;
}

const MPreferences& currentPreferences()
{
    return globalObject.preferences;
}

MPreferences& livePreferencesForTesting()
{
    return globalObject.preferences;
}

bool unicodeSymbolMode()
{
    return globalObject.embeddedFontMode.load();
}

void setUnicodeSymbolMode(bool on)
{
    globalObject.embeddedFontMode.store(on);
}

void setApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanta Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Zerirev Precalculus"));
}

MVersion runningProgramVersion()
{
    return globalObject.programVersion;
}

MGlobalObject::MGlobalObject()
    : log(CString(), MLogFile::Information, true)
{
    // Code that runs before initialize (and every test) reads a usable
    // record.
    preferences.setDefaults();
}

MGlobalObject::~MGlobalObject()
{
    // The class records themselves are statics; only the name map goes, so
    // that lookups made during the rest of shutdown find nothing.
    releaseRuntimeClassRegistry();
}

CString logFilePathIn(const QString& appLocalDataFolder)
{
    QString path = appLocalDataFolder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return CString::fromQString(path + QStringLiteral("debug.log"));
}

void MGlobalObject::initialize()
{
    log.setFileName(logFilePathIn(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
    installLogMessageHandler();
    preferences.setDefaults();
    preferences.load();
}
