#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// Passwords and tokens are kept here and nowhere else: never in the settings
// file, never in the log. The desktop keyring holds them where one answers;
// otherwise they live in memory for the run only.
class SecretStore
{
public:
    virtual ~SecretStore();

    // The secret stored under the key, or nothing when there is none.
    virtual std::optional<QString> readSecret(const QString& key) = 0;
    // False when the secret could not be kept.
    virtual bool writeSecret(const QString& key, const QString& secret) = 0;
    virtual void removeSecret(const QString& key) = 0;
};

// Secrets for the run only. A replaced or removed secret has its bytes
// overwritten before the memory is given back.
class MemorySecretStore : public SecretStore
{
public:
    ~MemorySecretStore() override;

    std::optional<QString> readSecret(const QString& key) override;
    bool writeSecret(const QString& key, const QString& secret) override;
    void removeSecret(const QString& key) override;

private:
    QHash<QString, QByteArray> m_secrets;
};

// The desktop keyring through Qt Keychain, under the application's name as
// service. The first time the keyring does not answer, the store falls back
// to memory for the rest of the run (and says so once in the log).
class KeyringSecretStore : public SecretStore
{
public:
    std::optional<QString> readSecret(const QString& key) override;
    bool writeSecret(const QString& key, const QString& secret) override;
    void removeSecret(const QString& key) override;

    bool usesKeyring() const { return !m_fallenBack; }

private:
    void fallBack(const QString& reason);

    bool m_fallenBack = false;
    MemorySecretStore m_memory;
};

// Overwrites every byte of the buffer in place (the compiler may not drop
// the writes); the size stays.
void wipeBytes(QByteArray& bytes);

// The store in use; a KeyringSecretStore unless a ScopedSecretStore replaced
// it. GUI thread only.
SecretStore& secretStore();

// Installs another store for its lifetime and puts the previous one back.
class ScopedSecretStore
{
public:
    explicit ScopedSecretStore(SecretStore& store);
    ~ScopedSecretStore();

    ScopedSecretStore(const ScopedSecretStore&) = delete;
    ScopedSecretStore& operator=(const ScopedSecretStore&) = delete;

private:
    SecretStore* m_previous;
};
