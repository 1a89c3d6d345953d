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

MVersion runningProgramVersion()
{
    return globalObject.programInfo.m_version;
}

MDocument& currentDocument()
{
    return *globalObject.document;
}

const ProgramInfo& programInfo()
{
    return globalObject.programInfo;
}

QString applicationPlatformText()
{
    return globalObject.platformText;
}

MGlobalObject::MGlobalObject()
    : log(CString(), MLogFile::Information, true)
{
    // Code that runs before initialize (and every test) reads usable
    // records.
    programInfo.setBuildEdition();
    programInfo.setEdition(programInfo.m_nEdition);
    preferences.setDefaults();
    document = std::make_unique<MDocument>();
}

MGlobalObject::~MGlobalObject()
{
    document.reset();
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
    programInfo.applyToApplication();
    log.setFileName(logFilePathIn(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
    installLogMessageHandler();
    preferences.setDefaults();
    preferences.load();
    // The first assignment of the run starts from the loaded preferences.
    document->reset();
    // From here on, question builders read the open assignment's page.
    document->setPublishesPageFormat(true);
}
