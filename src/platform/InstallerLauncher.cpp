#include "platform/InstallerLauncher.h"

#include "core/MLogFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

InstallerLauncher* g_currentInstallerLauncher = nullptr;

} // namespace

InstallerLauncher::~InstallerLauncher() = default;

QString ReportingInstallerLauncher::reportText(const QString& installerPath)
{
    return QCoreApplication::translate("InstallerLauncher", "The update was downloaded to %1.")
        .arg(QDir::toNativeSeparators(installerPath));
}

bool ReportingInstallerLauncher::launch(const QString& installerPath, QWidget* parent)
{
    appLog().addFormatted(MLogFile::Information, "Update downloaded to '%s'; no installer is started on this platform",
                          installerPath.toLocal8Bit().constData());
    QMessageBox::information(parent, QCoreApplication::translate("InstallerLauncher", "Software Update"),
                             reportText(installerPath));
    return false;
}

InstallerLauncher& installerLauncher()
{
    static ReportingInstallerLauncher reporting;
    return g_currentInstallerLauncher != nullptr ? *g_currentInstallerLauncher : reporting;
}

ScopedInstallerLauncher::ScopedInstallerLauncher(InstallerLauncher& launcher) : m_previous(g_currentInstallerLauncher)
{
    g_currentInstallerLauncher = &launcher;
}

ScopedInstallerLauncher::~ScopedInstallerLauncher()
{
    g_currentInstallerLauncher = m_previous;
}

QString safeInstallerFileName(const QString& lastSegment)
{
    constexpr qsizetype kMaximumLength = 100;
    QString name;
    name.reserve(qMin(lastSegment.size(), kMaximumLength));
    for (const QChar c : lastSegment) {
        if (name.size() == kMaximumLength)
            break;
        const char16_t u = c.unicode();
        const bool kept = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'.'
                       || u == u'-' || u == u'_';
        name.append(kept ? c : QLatin1Char('_'));
    }
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("installer");
    return name;
}

QString saveInstallerPrivately(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.isEmpty())
        return {};
    // A folder of our own: a name somebody else made in the shared
    // temporary folder (a link to the user's files, say) is never written
    // through.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/zpc-update-XXXXXX"));
    if (!folder.isValid())
        return {};
    const QString folderPath = folder.path();
    if (!QFile::setPermissions(folderPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    const QString path = folderPath + QLatin1Char('/') + safeInstallerFileName(fileName);
    QFile file(path);
    // NewOnly fails on any existing entry, a dangling link included.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {};
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        file.remove();
        return {};
    }
    folder.setAutoRemove(false);
    return path;
}
