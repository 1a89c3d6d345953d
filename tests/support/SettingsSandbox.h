#pragma once

#include "shell/MGlobalObject.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// Points the user's settings store at an empty temporary folder under the
// edition's names, so that a test never reads or writes the real settings;
// everything is put back when it goes.
class SettingsSandbox
{
public:
    SettingsSandbox()
        : m_organization(QCoreApplication::organizationName())
        , m_domain(QCoreApplication::organizationDomain())
        , m_application(QCoreApplication::applicationName())
    {
        globalObject.programInfo.applyToApplication();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }
    ~SettingsSandbox()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        QCoreApplication::setOrganizationName(m_organization);
        QCoreApplication::setOrganizationDomain(m_domain);
        QCoreApplication::setApplicationName(m_application);
    }
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString folder() const { return m_dir.path(); }
    // Where the edition's settings file must be.
    QString storeFile() const { return m_dir.path() + QStringLiteral("/Orvanta Software/Zerirev Precalculus.conf"); }

private:
    QTemporaryDir m_dir;
    QString m_organization;
    QString m_domain;
    QString m_application;
};
