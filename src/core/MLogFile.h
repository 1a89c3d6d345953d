#pragma once

#include "core/CString.h"

#include <QMutex>
#include <unordered_map>
#include <QtGlobal>

class QMessageLogContext;
class QString;

// A plain-text diagnostic log. Every line is appended on its own (open,
// write, close), tagged with its level and indented by the current prefix;
// the file is kept to a maximum number of lines by cutting its beginning.
// Any thread may log. At most two add() calls run at once: the second lets
// an add() report its own failure into the application log, and any further
// one arriving meanwhile from another thread is dropped.
class MLogFile
{
public:
    enum Level : int {
        Debug = 0,
        Information = 1,
        Warning = 2,
        Error = 3,
    };

    static constexpr int defaultMaximumLines = 10000;

    // An empty file name makes a log that writes nothing until it is given one.
    MLogFile(const CString& fileName, int minimumLevel, bool timeStamps);
    MLogFile(const MLogFile&) = delete;
    MLogFile& operator=(const MLogFile&) = delete;

    // True when the line was written, or skipped for its level or for an
    // empty file name; false when it was dropped or could not be written.
    // With reportErrors, a failure is recorded in the application log.
    bool add(int level, const CString& message, bool reportErrors);

    // Formats only when the level passes, then adds with error reports on.
    bool addFormatted(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

    // Cuts the file back to its newest maximumLines() lines, below a header,
    // once it has grown beyond them.
    void enforceMaxFileLength(bool reportErrors);

    // Callers append blanks to prefix() when they enter a nested step and
    // take them off again here; false (and a warning) when the prefix does
    // not end with text. Each thread has its own prefix: workers load and
    // store keyed data while the GUI thread logs its own nested steps.
    bool removeFromPrefix(const CString& text);
    CString& prefix();
    CString prefix() const;

    void setFileName(const CString& fileName);
    CString fileName() const;

    void setMaximumLines(int maximumLines);
    int maximumLines() const;

private:
    class WriterSlot;

    // The number of line feeds in the file is counted once and then kept up
    // to date, so that adding a line never needs to read the file.
    static constexpr qint64 unknownLineCount = -1;

    qint64 lineCountOf(const CString& fileName) const;
    void setLineCount(const CString& fileName, qint64 lineCount);
    void addLinesWritten(const CString& fileName, qint64 lineCount);
    void cutBeginning(const CString& fileName, bool reportErrors);

    CString m_fileName;
    // One prefix per thread. Nodes of the map never move, so a thread keeps
    // using its own string without the lock once it has found it.
    mutable QMutex m_prefixLock;
    std::unordered_map<Qt::HANDLE, CString> m_prefixes;
    const int m_minimumLevel;
    int m_maximumLines = defaultMaximumLines;
    const bool m_timeStamps;

    // Guards the writers count, the file name, the maximum and the line count.
    mutable QMutex m_lock;
    int m_writers = 0;
    qint64 m_lineCount = unknownLineCount;
};

// The application log, owned by the application-wide object for the whole run.
MLogFile& appLog();

// Routes Qt's own messages (and qDebug/qWarning output) into the application log.
void installLogMessageHandler();
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
