/*
 * Keeps secrets in the desktop keyring or, once a keyring job has failed, as UTF-8 bytes in a map
 * in memory. A keyring call builds its job on the stack, runs it to the end in a nested event loop
 * and then reads its error. A failure sets a flag that sends later calls to memory, and a failed
 * read or write is repeated there at once. One static pointer, swapped by a scope guard, decides
 * which store callers get.
 */
#include "platform/SecretStore.h"

#include "core/MLogFile.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

#include <memory>

SecretStore::~SecretStore() = default;

void wipeBytes(QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    // A buffer shared with another array would be copied here and only the
    // copy wiped; the stores keep their buffers unshared.
    volatile char* data = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        data[i] = 0;
}

MemorySecretStore::~MemorySecretStore()
{
    for (auto it = m_secrets.begin(); it != m_secrets.end(); ++it)
        wipeBytes(it.value());
}

std::optional<QString> MemorySecretStore::readSecret(const QString& key)
{
    const auto it = m_secrets.constFind(key);
    if (it == m_secrets.constEnd())
        return std::nullopt;
    return QString::fromUtf8(it.value());
}

bool MemorySecretStore::writeSecret(const QString& key, const QString& secret)
{
    // A new key gets an empty array here, which the wipe passes over; for a known key the old
    // bytes are overwritten before the assignment lets go of their buffer.
    QByteArray& slot = m_secrets[key];
    wipeBytes(slot);
    slot = secret.toUtf8();
    return true;
}

void MemorySecretStore::removeSecret(const QString& key)
{
    auto it = m_secrets.find(key);
    if (it == m_secrets.end())
        return;
    wipeBytes(it.value());
    m_secrets.erase(it);
}

namespace {

QString keyringService()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Zerirev Precalculus") : name;
}

// Keychain jobs report asynchronously; callers here want an answer now.
void runToEnd(QKeychain::Job& job)
{
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // User input waits until the job ends, but timers and queued calls are still served, so other
    // code can run before this returns.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void KeyringSecretStore::fallBack(const QString& reason)
{
    m_fallenBack = true;
    appLog().addFormatted(MLogFile::Warning, "No desktop keyring (%s); secrets are kept for this run only",
                          reason.toUtf8().constData());
}

std::optional<QString> KeyringSecretStore::readSecret(const QString& key)
{
    // Without an application object the event loop cannot run. The flag stays unset, so a later
    // call can still try the keyring.
    if (m_fallenBack || !QCoreApplication::instance())
        return m_memory.readSecret(key);
    QKeychain::ReadPasswordJob job(keyringService());
    job.setKey(key);
    runToEnd(job);
    // A missing entry is an ordinary answer from a working keyring and causes no fallback.
    if (job.error() == QKeychain::EntryNotFound)
        return std::nullopt;
    if (job.error() != QKeychain::NoError) {
        fallBack(job.errorString());
        return m_memory.readSecret(key);
    }
    return job.textData();
}

bool KeyringSecretStore::writeSecret(const QString& key, const QString& secret)
{
    if (m_fallenBack || !QCoreApplication::instance())
        return m_memory.writeSecret(key, secret);
    QKeychain::WritePasswordJob job(keyringService());
    job.setKey(key);
    job.setTextData(secret);
    runToEnd(job);
    if (job.error() != QKeychain::NoError) {
        fallBack(job.errorString());
        return m_memory.writeSecret(key, secret);
    }
    return true;
}

void KeyringSecretStore::removeSecret(const QString& key)
{
    // Memory may hold a copy even while the keyring is in use, from a write made before the
    // application object existed.
    m_memory.removeSecret(key);
    if (m_fallenBack || !QCoreApplication::instance())
        return;
    QKeychain::DeletePasswordJob job(keyringService());
    job.setKey(key);
    runToEnd(job);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        fallBack(job.errorString());
}

namespace {

SecretStore*& installedStore()
{
    static SecretStore* store = nullptr;
    return store;
}

} // namespace

SecretStore& secretStore()
{
    if (SecretStore* store = installedStore())
        return *store;
    static KeyringSecretStore keyring;
    return keyring;
}

ScopedSecretStore::ScopedSecretStore(SecretStore& store)
    : m_previous(installedStore())
{
    // Guards must end in the reverse order of their creation. A null previous pointer brings back
    // the keyring store.
    installedStore() = &store;
}

ScopedSecretStore::~ScopedSecretStore()
{
    installedStore() = m_previous;
}
