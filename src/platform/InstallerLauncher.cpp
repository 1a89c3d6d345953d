/*
 * Chooses the launcher that takes over a downloaded update, and stores the downloaded bytes in a
 * private folder. Callers get the launcher through a global pointer that scoped guards swap and
 * restore; while it is null, a static reporting launcher answers. Saving runs through one file
 * object: construction makes folder and file, writes append, and both outlive the object only
 * after keep() succeeds.
 */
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

// Guards nest through the saved pointer, so they must end in reverse order of creation.
ScopedInstallerLauncher::ScopedInstallerLauncher(InstallerLauncher& launcher) : m_previous(g_currentInstallerLauncher)
{
    g_currentInstallerLauncher = &launcher;
}

ScopedInstallerLauncher::~ScopedInstallerLauncher()
{
    g_currentInstallerLauncher = m_previous;
}

// For example, "../a b.msi" first becomes ".._a_b.msi", then "_._a_b.msi" once the leading dot is
// replaced.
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
    PrivateInstallerFile file(fileName);
    // The result can be ignored: a failed write sets m_failed, and keep() then returns an empty
    // path.
    file.write(bytes);
    return file.keep();
}

// A folder of our own: a name somebody else made in the shared temporary
// folder (a link to the user's files, say) is never written through.
PrivateInstallerFile::PrivateInstallerFile(const QString& fileName)
    : m_folder(QDir::tempPath() + QStringLiteral("/zpc-update-XXXXXX"))
{
    // Returning early leaves m_file closed, which write() and keep() both treat as failure.
    if (!m_folder.isValid())
        return;
    const QString folderPath = m_folder.path();
    if (!QFile::setPermissions(folderPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return;
    m_file.setFileName(folderPath + QLatin1Char('/') + safeInstallerFileName(fileName));
    // NewOnly fails on any existing entry, a dangling link included.
    m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

PrivateInstallerFile::~PrivateInstallerFile()
{
    // Still open means keep() was never called; the file goes here, the folder when m_folder is
    // destroyed afterwards.
    if (m_file.isOpen()) {
        m_file.close();
        m_file.remove();
    }
}

bool PrivateInstallerFile::write(const QByteArray& bytes)
{
    if (m_failed || !m_file.isOpen())
        return false;
    if (m_file.write(bytes) != bytes.size()) {
        m_failed = true;
        return false;
    }
    m_size += bytes.size();
    return true;
}

QString PrivateInstallerFile::keep()
{
    if (!m_file.isOpen())
        return {};
    // QFile buffers writes, so a full disk may show only at this flush; it must precede close(),
    // which returns no result.
    const bool written = !m_failed && m_size > 0 && m_file.flush();
    m_file.close();
    if (!written) {
        m_file.remove();
        return {};
    }
    // Reached only on success; otherwise m_folder still deletes the folder on destruction.
    m_folder.setAutoRemove(false);
    return m_file.fileName();
}
