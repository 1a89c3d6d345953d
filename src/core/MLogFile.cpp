/*
 * Appends tagged, indented lines to a text log and keeps the file near a maximum length. add()
 * takes a writer slot, builds the line, appends it, updates the cached line count and calls
 * enforceMaxFileLength(), which passes on to cutBeginning() when the count is too high. m_lock is
 * held just for short reads and updates of members, not during file work, so the count helpers
 * first check that the name they were given is still the current one. Qt messages enter through
 * logMessageHandler() and are added to the application log.
 */
#include "core/MLogFile.h"

#include "core/FileReplacement.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstdarg>
#include <optional>

namespace {

constexpr int maxWriters = 2;
constexpr const char* lineIndent = "    ";
// Indexed by MLogFile::Level, so the order has to follow the enum: Warning, 2, picks "(W) ". A
// level outside the table gets no tag.
constexpr const char* levelTags[] = {"(D) ", "(I) ", "(W) ", "(!) "};
constexpr const char* timeStampFormat = "MM/dd/yy hh:mm:ss  ";
constexpr char lineFeed = '\n';

constexpr const char* cutHeader = "...Beginning has been removed...\n"
                                  "--------------------------------\n";
// Has to equal the number of line feeds in cutHeader: cutBeginning() adds it to the kept lines
// instead of counting the new file.
constexpr qint64 cutHeaderLines = 2;

// Qt messages are formatted one at a time; one that cannot get its turn
// within this time is dropped rather than blocking the thread that sent it.
constexpr int handlerLockTimeoutMs = 20;

const char* levelTag(int level)
{
    return level >= 0 && level < int(std::size(levelTags)) ? levelTags[level] : "";
}

qint64 countLineFeeds(const char* data, qint64 size)
{
    return std::count(data, data + size, lineFeed);
}

// Failures of a log are recorded in the application log without reports of
// their own, so that a log that cannot write never recurses.
void reportToAppLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void reportToAppLog(const char* format, ...)
{
    CString message;
    va_list arguments;
    va_start(arguments, format);
    message.formatV(format, arguments);
    va_end(arguments);
    // Calls add() directly, because addFormatted() turns error reports on.
    appLog().add(MLogFile::Error, message, false);
}

CString errorText(const QFileDevice& file)
{
    return CString::fromQString(file.errorString());
}

} // namespace

// One of the limited places for add() calls in progress; holds it for its
// lifetime when one was free.
class MLogFile::WriterSlot
{
public:
    // Does not wait for a place: m_taken stays false when both are in use. The lock ends with the
    // constructor, since add() goes on to call methods that take m_lock again.
    explicit WriterSlot(MLogFile& log) : m_log(log)
    {
        QMutexLocker locker(&m_log.m_lock);
        if (m_log.m_writers < maxWriters) {
            ++m_log.m_writers;
            m_taken = true;
        }
    }
    ~WriterSlot()
    {
        // A refused call gives nothing back, so m_writers stays equal to the places in use.
        if (m_taken) {
            QMutexLocker locker(&m_log.m_lock);
            --m_log.m_writers;
        }
    }
    WriterSlot(const WriterSlot&) = delete;
    WriterSlot& operator=(const WriterSlot&) = delete;

    bool taken() const { return m_taken; }

private:
    MLogFile& m_log;
    bool m_taken = false;
};

MLogFile::MLogFile(const CString& fileName, int minimumLevel, bool timeStamps)
    : m_fileName(fileName), m_minimumLevel(minimumLevel), m_timeStamps(timeStamps)
{
}

void MLogFile::setFileName(const CString& fileName)
{
    QMutexLocker locker(&m_lock);
    m_fileName = fileName;
    // The old count belongs to the old file; the new one is counted after the next line is added.
    m_lineCount = unknownLineCount;
}

CString MLogFile::fileName() const
{
    QMutexLocker locker(&m_lock);
    return m_fileName;
}

void MLogFile::setMaximumLines(int maximumLines)
{
    QMutexLocker locker(&m_lock);
    // A negative maximum becomes 0. The file is not cut here but at the next
    // enforceMaxFileLength().
    m_maximumLines = std::max(maximumLines, 0);
}

int MLogFile::maximumLines() const
{
    QMutexLocker locker(&m_lock);
    return m_maximumLines;
}

qint64 MLogFile::lineCountOf(const CString& fileName) const
{
    QMutexLocker locker(&m_lock);
    // A caller holding a name that has since been replaced gets "unknown" rather than another
    // file's count.
    return m_fileName == fileName ? m_lineCount : unknownLineCount;
}

void MLogFile::setLineCount(const CString& fileName, qint64 lineCount)
{
    QMutexLocker locker(&m_lock);
    if (m_fileName == fileName)
        m_lineCount = lineCount;
}

void MLogFile::addLinesWritten(const CString& fileName, qint64 lineCount)
{
    QMutexLocker locker(&m_lock);
    // An unknown count must stay unknown: adding one line to -1 would give 0, which looks like a
    // real count.
    if (m_fileName == fileName && m_lineCount != unknownLineCount)
        m_lineCount += lineCount;
}

bool MLogFile::add(int level, const CString& message, bool reportErrors)
{
    if (level < m_minimumLevel)
        return true;

    // Held until add() returns, so it also covers the cut and any failure report. When this is the
    // application log itself, that report takes the second place.
    const WriterSlot slot(*this);
    if (!slot.taken())
        return false;

    CString text = message;
    text.trimChar(lineFeed);
    // With a prefix of two blanks, the warning "disk full" becomes "    (W)   disk full".
    CString line = CString(lineIndent) + levelTag(level) + prefix() + text;

    // This one copy of the name serves the open and the count updates, even if setFileName() runs
    // meanwhile.
    const CString name = fileName();
    if (name.isEmpty())
        return true;

    const QString path = name.toQString();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        if (reportErrors)
            reportToAppLog("Failed to create path: %s", CString::fromQString(folder).c_str());
        return false;
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (reportErrors)
            reportToAppLog("%s: Error opening file (%s: %s) to record '%s'", "MLogFile::add", name.c_str(),
                           errorText(file).c_str(), line.c_str());
        return false;
    }

    if (m_timeStamps)
        line = CString::fromQString(QDateTime::currentDateTime().toString(QLatin1String(timeStampFormat))) + line;
    line += lineFeed;
    // write() may only fill the file's buffer; flush() brings out errors such as a full disk
    // before the line is counted.
    const bool written = file.write(line.c_str(), line.length()) == line.length() && file.flush();
    file.close();
    if (!written) {
        // Part of the line may have reached the file: count again when needed.
        setLineCount(name, unknownLineCount);
        return false;
    }

    // A message can hold line feeds of its own, so they are counted rather than taken as one. If
    // the count is still unknown this does nothing, and enforceMaxFileLength() counts the file
    // with the new line in it.
    addLinesWritten(name, countLineFeeds(line.c_str(), line.length()));
    enforceMaxFileLength(reportErrors);
    return true;
}

bool MLogFile::addFormatted(int level, const char* format, ...)
{
    if (level < m_minimumLevel)
        return true;

    CString message;
    va_list arguments;
    va_start(arguments, format);
    message.formatV(format, arguments);
    va_end(arguments);
    return add(level, message, true);
}

void MLogFile::enforceMaxFileLength(bool reportErrors)
{
    const CString name = fileName();
    if (name.isEmpty())
        return;

    // Unknown for a new file name or after a failed write; the whole file is then read once to
    // count it.
    qint64 lineCount = lineCountOf(name);
    if (lineCount == unknownLineCount) {
        QFile file(name.toQString());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (reportErrors)
                reportToAppLog("%s: Error opening file to count number of lines (%s: %s)",
                               "MLogFile::enforceMaxFileLength", name.c_str(), errorText(file).c_str());
            return;
        }
        const QByteArray content = file.readAll();
        lineCount = countLineFeeds(content.constData(), content.size());
        setLineCount(name, lineCount);
    }

    if (lineCount > maximumLines())
        cutBeginning(name, reportErrors);
}

// Keeps the newest maximumLines() lines below a header. The header lines
// count too, so a log at its limit is cut again by every further line.
void MLogFile::cutBeginning(const CString& name, bool reportErrors)
{
    const QString path = name.toQString();
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (reportErrors)
            reportToAppLog("%s: Error opening file to count number of lines (%s: %s)",
                           "MLogFile::enforceMaxFileLength", name.c_str(), errorText(source).c_str());
        return;
    }
    const QByteArray content = source.readAll();
    source.close();

    // Counted afresh from the content just read, which may differ from the cached count if another
    // writer was at work. If the file turns out short enough, the count is corrected and nothing
    // is cut.
    const qint64 lineCount = countLineFeeds(content.constData(), content.size());
    const int maximum = maximumLines();
    if (lineCount <= maximum) {
        setLineCount(name, lineCount);
        return;
    }

    // Skip the oldest lines: everything up to and including the
    // (lineCount - maximum)-th line feed.
    qint64 start = 0;
    for (qint64 skipped = 0; skipped < lineCount - maximum; ++skipped)
        start = content.indexOf(lineFeed, start) + 1;

    // Written beside the old file and renamed over it, so that a failure
    // half-way never leaves a truncated log (in place only when the folder
    // allows no new files).
    FileReplacementOptions options;
    options.readBack = false;
    options.directWriteFallback = true;
    QString error;
    if (!replaceFileContents(path, {QByteArrayView(cutHeader), QByteArrayView(content).sliced(start)}, options,
                             &error)) {
        if (reportErrors)
            reportToAppLog("%s: Error opening file to rewrite with fewer lines (%s: %s)",
                           "MLogFile::enforceMaxFileLength", name.c_str(), CString::fromQString(error).c_str());
        // The file still has its old length, so the next line added tries the cut again.
        setLineCount(name, lineCount);
        return;
    }
    // With a maximum of 10000 the count becomes 10002. The next line makes it 10003, and the cut
    // then skips three lines: the two of the header and the oldest entry.
    setLineCount(name, cutHeaderLines + maximum);
}

CString& MLogFile::prefix()
{
    const QMutexLocker locker(&m_prefixLock);
    // Creates an empty prefix on a thread's first call. The reference is used after the lock is
    // gone, so it must stay with the calling thread.
    return m_prefixes[QThread::currentThreadId()];
}

CString MLogFile::prefix() const
{
    const QMutexLocker locker(&m_prefixLock);
    // Looks up without inserting, as the map cannot change here.
    const auto found = m_prefixes.find(QThread::currentThreadId());
    return found == m_prefixes.end() ? CString() : found->second;
}

bool MLogFile::removeFromPrefix(const CString& text)
{
    // Nothing to remove counts as success.
    if (text.isEmpty())
        return true;
    CString& current = prefix();
    if (current.endsWith(text.c_str())) {
        current.deleteChars(current.length() - text.length(), text.length());
        return true;
    }
    // The prefix is left as it was when text is not at its end; the warning itself is written with
    // that prefix.
    const CString unchanged = current;
    addFormatted(Warning, "%s: Unable to find '%s' at end of '%s'", "MLogFile::removeFromPrefix", text.c_str(),
                 unchanged.c_str());
    return false;
}

void installLogMessageHandler()
{
    qInstallMessageHandler(logMessageHandler);
}

namespace {

// Debug messages from Qt itself are raised to Information, while the program's own stay at Debug.
// A type outside the enum gives no level, and the message is not logged.
std::optional<int> levelOfQtMessage(QtMsgType type, bool fromQt)
{
    switch (type) {
    case QtDebugMsg:
        return fromQt ? MLogFile::Information : MLogFile::Debug;
    case QtInfoMsg:
        return MLogFile::Information;
    case QtWarningMsg:
        return MLogFile::Warning;
    // A critical message (such as an exception escaping an event handler)
    // is recorded and the program goes on; only a fatal one ends it, which
    // Qt does once the handler returns.
    case QtCriticalMsg:
    case QtFatalMsg:
        return MLogFile::Error;
    }
    return std::nullopt;
}

bool startsWithQ(const QString& text)
{
    return text.startsWith(QLatin1Char('Q')) || text.startsWith(QLatin1Char('q'));
}

} // namespace

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static QMutex handlerLock;
    if (!handlerLock.tryLock(handlerLockTimeoutMs))
        return;

    const QString file = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    const int line = context.line;
    QString text;
    if (file.isEmpty())
        text = line > 0 ? QStringLiteral("%1    (line %2)").arg(message, QString::number(line)) : message;
    else if (line > 0)
        text = QStringLiteral("%1    (%2:%3)").arg(message, file, QString::number(line));
    else
        text = QStringLiteral("%1    (%2)").arg(message, file);
    // Judged by the first letter: of the source file if known, as in qwidget.cpp, otherwise of the
    // message, as in "QPainter::begin". A program file or message starting with q is therefore
    // taken for Qt's.
    const bool fromQt = file.isEmpty() ? startsWithQ(message) : startsWithQ(file);
    const CString entry = CString::fromQString(text);

    // Released before add(), whose file work may make Qt send a message on this same thread; with
    // the lock held, that one would wait out the timeout and be dropped.
    handlerLock.unlock();

    if (const std::optional<int> level = levelOfQtMessage(type, fromQt))
        appLog().add(*level, entry, false);
}
