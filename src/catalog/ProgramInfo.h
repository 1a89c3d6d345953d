#pragma once

#include "core/CString.h"
#include "core/MVersion.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>

// The edition this build carries: its number, names, version, document
// extension, the filters of the file dialogs and the paths of its update
// lists and pages. One record lives in the application-wide object; it is
// filled at start-up and only read afterwards (worker threads read it
// without a lock).
class ProgramInfo
{
public:
    static constexpr int kPrecalculusEdition = 6;
    static constexpr int kEditionCount = 7;

    ProgramInfo() = default;

    // The edition and version of this build, the record filled from the
    // product table, and the application's organisation, name and domain
    // (the settings store is keyed by them).
    void applyToApplication();
    // Edition 6, version 3.7.0.0.
    void setBuildEdition();
    // Names, extension, update lists and pages and both dialog filters of
    // an edition; an edition outside 1 to 7 gives "Unknown product".
    void setEdition(int edition);

    // "PC" for this build; empty outside 1 to 7.
    CString editionCode() const;
    QString platformName() const;
    QString buildArchitecture() const;
    QString cpuArchitecture() const;
    // The "AppInfo" object of the online service's requests.
    QJsonObject toJson() const;
    // "<agent> for <full name> (<label> v<version> WIN)".
    QString userAgent(const QString& agentName) const;

    int m_nEdition = 0;
    CString m_strFullName;
    QString m_trFullName;
    CString m_strShortName;
    QString m_trShortName;
    MVersion m_version{0, 0, 0, 1};
    QString m_openFilter;
    QString m_saveFilter;
    QString m_extension;
    std::array<QString, 2> m_updateLists;
    std::array<QString, 2> m_updatePages;
};

// "ARM64" for arm64, "x64" for x86_64 (letter case ignored), else empty.
QString architectureLabel(const QString& architecture);
// Every *.ext pattern of a file-dialog filter, in order.
QStringList extensionsFromFilter(const QString& filter);
// `text` with the UTF-8 C string appended.
QString appendLatin1(const QString& text, const char* utf8);

// The record of the running edition, from the application-wide object.
const ProgramInfo& programInfo();
// The platform text of the application-wide object ("Win"), sent as "OS".
QString applicationPlatformText();
