#include "shell/MGlobalObject.h"

#include "core/CObject.h"
#include "core/SystemHelpers.h"
#include "online/MVeyraInterface.h"
#include "platform/QtCompat.h"
#include "shell/MBiggerIconProxyStyle.h"
#include "view/svg/SvgAttributeTable.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QSslSocket>
#include <QStandardPaths>
#include <QStyle>
#include <QSysInfo>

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
    return globalObject.ensureDocument();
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
}

MGlobalObject::~MGlobalObject()
{
    // Normally gone already (shutdown); a run that never reached it (a
    // test) still must not leak it.
    document.reset();
    biggerIconStyle.reset();
    veyraInterface.reset();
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

MVeyraInterface& MGlobalObject::veyra()
{
    if (!veyraInterface)
        veyraInterface = std::make_unique<MVeyraInterface>();
    return *veyraInterface;
}

MDocument& MGlobalObject::ensureDocument()
{
    if (!document)
        document = std::make_unique<MDocument>();
    return *document;
}

void MGlobalObject::initialize()
{
    programInfo.applyToApplication();
    preferences.setDefaults();
    preferences.load();
    applyColorScheme(preferences.colorScheme);
    constexpr int kBiggerSmallIconSize = 40;
    biggerIconStyle = std::make_unique<MBiggerIconProxyStyle>(kBiggerSmallIconSize);
    // The first assignment of the run starts from the loaded preferences.
    ensureDocument().reset();
    // Nobody listens yet; the call leaves the assignment unmodified.
    document->markChanged(false);
    // From here on, question builders read the open assignment's page.
    document->setPublishesPageFormat(true);
    // Complete before the first export, whose workers read it without a lock.
    initSvgAttributeTable();

    log.setFileName(logFilePathIn(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
    installLogMessageHandler();
    logStartupBanner();

    networkManager = new QNetworkAccessManager(QCoreApplication::instance());
    applyProxySettings();
    logNetworkSupport();
    // After the preferences, before the main window: the window reads the
    // sign-in state when it is built.
    veyra().restoreFromSettings();

    // Loads the PNG writer now rather than in the middle of the first export.
    QImage warmUp(5, 5, QImage::Format_ARGB32_Premultiplied);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    warmUp.save(&buffer, "PNG");
}

void MGlobalObject::shutdown()
{
    veyraInterface.reset();
    document.reset();
    biggerIconStyle.reset();
    mainWindow = nullptr;
    // The application object deletes the manager.
    networkManager = nullptr;
}

int MGlobalObject::colorSchemeFor(const QString& styleName, int choice)
{
    constexpr int kUnknown = 0, kLight = 1, kDark = 2;
    if (styleName.compare(QLatin1String("windows11"), Qt::CaseInsensitive) != 0
        || choice == MPreferences::kColorSchemeLight)
        return kLight;
    if (choice == MPreferences::kColorSchemeDark)
        return kDark;
    return kUnknown;
}

void MGlobalObject::applyColorScheme(int choice)
{
    const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    const QString styleName = widgets ? QApplication::style()->name() : QString();
    QtCompat::setColorScheme(colorSchemeFor(styleName, choice));
}

int MGlobalObject::systemColorScheme()
{
    return QtCompat::isDarkColorScheme() ? 2 : 1;
}

bool MGlobalObject::isDarkMode()
{
    return systemColorScheme() == 2;
}

bool MGlobalObject::isWindows11Style()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance())
        && QApplication::style()->name().compare(QLatin1String("windows11"), Qt::CaseInsensitive) == 0;
}

void MGlobalObject::logStartupBanner()
{
    const int level = MLogFile::Information;
    log.addFormatted(level, "%s", " ");
    log.addFormatted(level, "%s", " ");
    log.addFormatted(level, "%s", QByteArray(75, '-').constData());
    log.addFormatted(level, "%s - v%s", programInfo.m_strFullName.c_str(), programInfo.m_version.print(2).c_str());
    log.addFormatted(level, "%s", osDescription().toUtf8().constData());
    log.addFormatted(level, "Built with Qt %s (%s)", QT_VERSION_STR, QSysInfo::buildAbi().toUtf8().constData());
    log.addFormatted(level, "Running on Qt %s", qVersion());
    log.addFormatted(level, "Build architecture: %s", QSysInfo::buildCpuArchitecture().toUtf8().constData());
    log.addFormatted(level, "Current CPU architecture: %s", QSysInfo::currentCpuArchitecture().toUtf8().constData());
}

void MGlobalObject::logNetworkSupport()
{
    const int level = MLogFile::Information;
    log.addFormatted(level, "Available network backends: %s",
                     QNetworkInformation::availableBackends().join(QLatin1String(", ")).toUtf8().constData());
    if (!QSslSocket::supportsSsl()) {
        log.addFormatted(MLogFile::Warning, "%s", "SSL is not supported");
        return;
    }
    log.addFormatted(level, "Using SSL library = %s (%08lX)",
                     QSslSocket::sslLibraryVersionString().toUtf8().constData(),
                     static_cast<unsigned long>(QSslSocket::sslLibraryVersionNumber()));
    log.addFormatted(level, "Qt SSL built with = %s (%08lX)",
                     QSslSocket::sslLibraryBuildVersionString().toUtf8().constData(),
                     static_cast<unsigned long>(QSslSocket::sslLibraryBuildVersionNumber()));
    log.addFormatted(level, "SSL available backends: %s",
                     QSslSocket::availableBackends().join(QLatin1String(", ")).toUtf8().constData());
}
