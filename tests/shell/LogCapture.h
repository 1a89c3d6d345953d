#pragma once

#include "shell/MGlobalObject.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Points the application log at a temporary file for one test and back.
class LogCapture
{
public:
    LogCapture() : m_saved(globalObject.log.fileName())
    {
        globalObject.log.setFileName(CString::fromQString(m_dir.filePath(QStringLiteral("test.log"))));
    }
    ~LogCapture() { globalObject.log.setFileName(m_saved); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QString text() const
    {
        QFile file(m_dir.filePath(QStringLiteral("test.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The lines without their time stamp: "(I) text".
    QStringList lines() const
    {
        QStringList result;
        for (const QString& line : text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const qsizetype tag = line.indexOf(QLatin1Char('('));
            result << (tag < 0 ? line : line.mid(tag)).trimmed();
        }
        return result;
    }

private:
    QTemporaryDir m_dir;
    CString m_saved;
};
