#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class QWidget;

// Hands a downloaded installer over once the user chose to install it.
// The installer is a Windows Installer package; on this platform there is
// nothing that could run it, so the launcher in use tells the user where
// the file was saved and starts nothing.
class InstallerLauncher
{
public:
    virtual ~InstallerLauncher();

    // Whether launch() starts a program; when it does, the main window asks
    // to save the assignment first and closes afterwards.
    virtual bool startsInstaller() const = 0;
    // Hands the installer at the path over; true when a program was started.
    virtual bool launch(const QString& installerPath, QWidget* parent) = 0;
};

// Logs and shows where the update was downloaded, and runs nothing.
class ReportingInstallerLauncher : public InstallerLauncher
{
public:
    bool startsInstaller() const override { return false; }
    bool launch(const QString& installerPath, QWidget* parent) override;

    // "The update was downloaded to %1." with the path.
    static QString reportText(const QString& installerPath);
};

// The launcher in use; a ReportingInstallerLauncher unless a
// ScopedInstallerLauncher replaced it. GUI thread only.
InstallerLauncher& installerLauncher();

// Installs another launcher for its lifetime and puts the previous one back
// when it ends. The launcher must outlive the guard.
class ScopedInstallerLauncher
{
public:
    explicit ScopedInstallerLauncher(InstallerLauncher& launcher);
    ~ScopedInstallerLauncher();

    ScopedInstallerLauncher(const ScopedInstallerLauncher&) = delete;
    ScopedInstallerLauncher& operator=(const ScopedInstallerLauncher&) = delete;

private:
    InstallerLauncher* m_previous;
};

// The file name an installer is saved under, from the last segment of its
// address path (already decoded): letters, digits, ".", "-" and "_" are
// kept, every other character becomes "_", a leading "." becomes "_" (no
// hidden names, no "." or ".."), at most 100 characters; an empty segment
// gives "installer".
QString safeInstallerFileName(const QString& lastSegment);

// Saves downloaded installer bytes in a folder of their own that only the
// user can enter (mode 0700), made new under the system's temporary
// folder, in a file that is created new (never opened through an existing
// file or link). The full path, or empty when nothing could be saved; a
// failed or empty save leaves neither the file nor the folder behind.
QString saveInstallerPrivately(const QByteArray& bytes, const QString& fileName);

// An installer saved as it arrives, in the same kind of private folder and
// new file as saveInstallerPrivately makes. Unless keep() succeeds, the file
// and its folder go with the object.
class PrivateInstallerFile
{
public:
    // The name is made safe (safeInstallerFileName) before use.
    explicit PrivateInstallerFile(const QString& fileName);
    ~PrivateInstallerFile();
    PrivateInstallerFile(const PrivateInstallerFile&) = delete;
    PrivateInstallerFile& operator=(const PrivateInstallerFile&) = delete;

    // Whether the folder and the file were made; writes fail otherwise.
    bool isOpen() const { return m_file.isOpen(); }
    // Appends the bytes; false (and every later write and keep fail) when
    // they could not all be written.
    bool write(const QByteArray& bytes);
    qint64 size() const { return m_size; }
    // Closes the file and keeps it with its folder: the full path, or empty
    // when nothing was written or a write failed (then both are removed).
    QString keep();

private:
    QTemporaryDir m_folder;
    QFile m_file;
    qint64 m_size = 0;
    bool m_failed = false;
};
