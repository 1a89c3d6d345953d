/*
 * Checks the log file class from line layout, level filter and time stamps to trimming, failure
 * reports and use from several threads, and the handler that routes Qt messages into the
 * application log. The tests share a fixture with a temporary folder and mostly compare the raw
 * bytes of a file with the expected text. The application log belongs to the whole process, so the
 * fixture points it into that folder and restores its name afterwards. Failures of other logs are
 * read back from there, as is the output of the message handler.
 */
#include "core/MLogFile.h"

#include "support/FileSizeLimit.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// These two lines stand at the top of a log that was cut. They come on top of the lines kept, so a
// cut file holds the maximum plus 2.
constexpr const char* cutHeader = "...Beginning has been removed...\n"
                                  "--------------------------------\n";
// "MM/dd/yy hh:mm:ss" and two blanks.
constexpr int timeStampLength = 19;
const QRegularExpression timeStampPattern(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d  "));

// A missing or unreadable file reads as empty, so tests that expect no output need not check
// whether the file exists.
QByteArray readFile(const CString& fileName)
{
    QFile file(fileName.toQString());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertions need a void function, and a failure returns from this helper only, not from the
// calling test.
void writeFile(const CString& fileName, const QByteArray& content)
{
    QFile file(fileName.toQString());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray numberedLines(int first, int last)
{
    QByteArray text;
    for (int i = first; i <= last; ++i)
        text += "line " + QByteArray::number(i) + '\n';
    return text;
}

// Every test gets a fresh folder, and the application log is pointed into it
// for the test's duration.
class MLogFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The old name has to be read before it is replaced, as TearDown puts it back.
        m_savedAppLogName = appLog().fileName();
        appLog().setFileName(path("app.log"));
    }
    // Runs before m_dir is destroyed, so the application log has left the folder by the time it is
    // deleted.
    void TearDown() override { appLog().setFileName(m_savedAppLogName); }

    CString path(const char* name) const { return CString::fromQString(m_dir.filePath(QString::fromUtf8(name))); }

    // A log of its own in the test folder, without time stamps.
    std::unique_ptr<MLogFile> makeLog(const char* name = "test.log", int minimumLevel = MLogFile::Debug)
    {
        return std::make_unique<MLogFile>(path(name), minimumLevel, false);
    }

    // The application log's lines with their time stamps checked and removed.
    QByteArrayList appLogLines() const
    {
        // An empty or missing file splits into one empty piece, which removeLast takes away, so no
        // output gives an empty list.
        QByteArrayList lines = readFile(path("app.log")).split('\n');
        lines.removeLast(); // after the final line feed
        for (QByteArray& line : lines) {
            EXPECT_TRUE(timeStampPattern.match(QString::fromUtf8(line)).hasMatch()) << line.constData();
            line.remove(0, timeStampLength);
        }
        return lines;
    }

    // The name is set again after the file is removed because setting it makes the log count its
    // lines afresh. Otherwise the count would still be that of the deleted file.
    void clearAppLog()
    {
        QFile::remove(path("app.log").toQString());
        appLog().setFileName(path("app.log"));
    }

    QTemporaryDir m_dir;
    CString m_savedAppLogName;
};

struct LineCase
{
    int level;
    const char* prefix;
    const char* message;
    const char* expected;
};

TEST_F(MLogFileTest, WritesTaggedIndentedLines)
{
    // A line is four blanks, the tag, a blank, the prefix and the message, closed by one line
    // feed. Line feeds at either end of the message are dropped, inner ones and blanks stay. A
    // level without a tag, such as 7, also loses the blank after the tag.
    const LineCase cases[] = {
        {MLogFile::Warning, "", "abc\n", "    (W) abc\n"},
        {MLogFile::Warning, "   ", "abc\n", "    (W)    abc\n"},
        {MLogFile::Debug, "", "\n\ndebug\n\n", "    (D) debug\n"},
        {MLogFile::Information, "      ", "info", "    (I)       info\n"},
        {MLogFile::Error, "", "two\nlines", "    (!) two\nlines\n"},
        {7, "", " untagged ", "     untagged \n"},
        {MLogFile::Error, "", "", "    (!) \n"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.expected);
        // Logs append, so the file of the previous case must go for the comparison to see one
        // line.
        QFile::remove(path("test.log").toQString());
        const auto log = makeLog();
        log->prefix() = CString(c.prefix);
        EXPECT_TRUE(log->add(c.level, CString(c.message), true));
        EXPECT_EQ(readFile(log->fileName()), QByteArray(c.expected));
    }
    // Successful writes leave no trace in the application log.
    EXPECT_TRUE(appLogLines().isEmpty());
}

TEST_F(MLogFileTest, AppendsAndFormats)
{
    const auto log = makeLog();
    EXPECT_TRUE(log->addFormatted(MLogFile::Information, "Loading from %s", "file.ov-zpc"));
    // The prefix applies to lines added from now on, and the line already written keeps its place.
    log->prefix() += "   ";
    EXPECT_TRUE(log->addFormatted(MLogFile::Warning, "%d of %d", 3, 4));
    EXPECT_EQ(readFile(log->fileName()), QByteArray("    (I) Loading from file.ov-zpc\n"
                                                    "    (W)    3 of 4\n"));
}

TEST_F(MLogFileTest, SkipsLevelsBelowTheMinimum)
{
    const auto log = makeLog("test.log", MLogFile::Warning);
    // A skipped level returns true, because nothing to write is no failure. The file is not even
    // created.
    EXPECT_TRUE(log->add(MLogFile::Information, CString("hidden"), true));
    EXPECT_TRUE(log->addFormatted(MLogFile::Debug, "hidden %d", 1));
    EXPECT_FALSE(QFile::exists(log->fileName().toQString()));

    // The minimum itself is written, and what lies below it is not.
    EXPECT_TRUE(log->add(MLogFile::Warning, CString("shown"), true));
    EXPECT_TRUE(log->add(MLogFile::Error, CString("shown too"), true));
    EXPECT_EQ(readFile(log->fileName()), QByteArray("    (W) shown\n    (!) shown too\n"));
}

TEST_F(MLogFileTest, TimeStampsPrecedeTheLine)
{
    MLogFile log(path("stamped.log"), MLogFile::Information, true);
    // The date is read on both sides of the write, so a run across midnight still matches one of
    // them.
    const QDate before = QDate::currentDate();
    ASSERT_TRUE(log.add(MLogFile::Information, CString("hello"), true));
    const QDate after = QDate::currentDate();

    const QString line = QString::fromUtf8(readFile(log.fileName()));
    // Of the six blanks before the tag, two end the time stamp and four begin the line.
    const QRegularExpression pattern(
        QStringLiteral("^(\\d\\d/\\d\\d/\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)      \\(I\\) hello\\n$"));
    const QRegularExpressionMatch match = pattern.match(line);
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();
    const QString date = match.captured(1);
    EXPECT_TRUE(date == before.toString(QStringLiteral("MM/dd/yy")) || date == after.toString(QStringLiteral("MM/dd/yy")))
        << date.toStdString();
    EXPECT_LT(match.captured(2).toInt(), 24); // a 24-hour clock
}

TEST_F(MLogFileTest, EmptyFileNameWritesNothing)
{
    // An empty name turns the log off: adding still reports success and no file appears.
    MLogFile log(CString(), MLogFile::Debug, true);
    EXPECT_TRUE(log.add(MLogFile::Error, CString("nowhere"), true));
    EXPECT_TRUE(log.addFormatted(MLogFile::Error, "nowhere %d", 2));
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

struct PrefixCase
{
    const char* prefix;
    const char* text;
    bool found;
    const char* prefixAfter;
    const char* logged;
};

TEST_F(MLogFileTest, RemoveFromPrefix)
{
    // The text is taken off the end of the prefix, once: six blanks less three leave three, and
    // "a" is not found in "ab" because it stands at the front. An empty text is found and changes
    // nothing. On failure the prefix stays, and the log itself gets a warning that carries that
    // prefix.
    const PrefixCase cases[] = {
        {"", "   ", false, "", "    (W) MLogFile::removeFromPrefix: Unable to find '   ' at end of ''\n"},
        {"      ", "   ", true, "   ", ""},
        {"   ", "   ", true, "", ""},
        {"   ", "", true, "   ", ""},
        {"ab", "a", false, "ab", "    (W) abMLogFile::removeFromPrefix: Unable to find 'a' at end of 'ab'\n"},
        {"   ", "      ", false, "   ",
         "    (W)    MLogFile::removeFromPrefix: Unable to find '      ' at end of '   '\n"},
    };
    for (const PrefixCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.prefix << "' less '" << c.text << "'");
        QFile::remove(path("test.log").toQString());
        const auto log = makeLog();
        log->prefix() = CString(c.prefix);
        EXPECT_EQ(log->removeFromPrefix(CString(c.text)), c.found);
        EXPECT_STREQ(log->prefix().c_str(), c.prefixAfter);
        EXPECT_EQ(readFile(log->fileName()), QByteArray(c.logged));
    }
}

TEST_F(MLogFileTest, CutsTheBeginningBeyondTheMaximum)
{
    const auto log = makeLog();
    // Three lines just fill the log. The fourth tips it over, and the newest three stay below the
    // header.
    log->setMaximumLines(3);
    for (const char* message : {"1", "2", "3"})
        ASSERT_TRUE(log->add(MLogFile::Information, CString(message), true));
    EXPECT_EQ(readFile(log->fileName()), QByteArray("    (I) 1\n    (I) 2\n    (I) 3\n"));

    // The header lines count as well: every further line cuts again.
    ASSERT_TRUE(log->add(MLogFile::Information, CString("4"), true));
    EXPECT_EQ(readFile(log->fileName()), cutHeader + QByteArray("    (I) 2\n    (I) 3\n    (I) 4\n"));
    ASSERT_TRUE(log->add(MLogFile::Information, CString("5"), true));
    EXPECT_EQ(readFile(log->fileName()), cutHeader + QByteArray("    (I) 3\n    (I) 4\n    (I) 5\n"));

    // A message with an inner line feed adds two lines.
    ASSERT_TRUE(log->add(MLogFile::Information, CString("6\n7"), true));
    EXPECT_EQ(readFile(log->fileName()), cutHeader + QByteArray("    (I) 5\n    (I) 6\n7\n"));
}

// A disk that fills up while the log is cut leaves the log whole: there is
// room for the newest line, not for the cut log with its header.
TEST_F(MLogFileTest, ACutThatCannotBeWrittenKeepsTheWholeLog)
{
    const auto log = makeLog();
    log->setMaximumLines(3);
    for (const char* message : {"1", "2", "3"})
        ASSERT_TRUE(log->add(MLogFile::Information, CString(message), false));
    // The three lines with the fourth appended, 40 bytes in all, which is what must remain if the
    // cut fails.
    const QByteArray whole = readFile(log->fileName()) + "    (I) 4\n";
    {
        // The limit equals that size, so the new line just fits, while the cut log needs more for
        // its header alone. It applies within this block.
        FileSizeLimit full{rlim_t(whole.size())};
        ASSERT_TRUE(full.isActive());
        // Returns true although the cut fails, since the line itself was recorded.
        EXPECT_TRUE(log->add(MLogFile::Information, CString("4"), false));
    }
    EXPECT_EQ(readFile(log->fileName()), whole);
    // Hidden files are listed too, so a temporary file left over from the failed cut would show
    // up.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("test.log")});

    // With room again the next line cuts it.
    ASSERT_TRUE(log->add(MLogFile::Information, CString("5"), false));
    EXPECT_EQ(readFile(log->fileName()), cutHeader + QByteArray("    (I) 3\n    (I) 4\n    (I) 5\n"));
}

TEST_F(MLogFileTest, CountsAnExistingFileOnceItsNameIsSet)
{
    writeFile(path("first.log"), numberedLines(1, 1));
    writeFile(path("second.log"), numberedLines(1, 3));

    const auto log = makeLog("first.log");
    log->setMaximumLines(3);
    // The file had one line, so this one makes two of three and no cut follows.
    ASSERT_TRUE(log->add(MLogFile::Information, CString("a"), true));
    EXPECT_EQ(readFile(path("first.log")), numberedLines(1, 1) + "    (I) a\n");

    // The second file already holds the maximum: its first line tips it over.
    log->setFileName(path("second.log"));
    ASSERT_TRUE(log->add(MLogFile::Information, CString("b"), true));
    EXPECT_EQ(readFile(path("second.log")), cutHeader + numberedLines(2, 3) + "    (I) b\n");

    // Back to the first file, whose count is taken afresh.
    log->setFileName(path("first.log"));
    ASSERT_TRUE(log->add(MLogFile::Information, CString("c"), true));
    ASSERT_TRUE(log->add(MLogFile::Information, CString("d"), true));
    EXPECT_EQ(readFile(path("first.log")), cutHeader + QByteArray("    (I) a\n    (I) c\n    (I) d\n"));
}

TEST_F(MLogFileTest, CutsAFullSizeLog)
{
    const int maximum = MLogFile::defaultMaximumLines;
    // The file is full before the log first writes to it, so a single line is enough to cut it.
    writeFile(path("test.log"), numberedLines(1, maximum));
    const auto log = makeLog();
    ASSERT_EQ(log->maximumLines(), maximum);

    ASSERT_TRUE(log->add(MLogFile::Information, CString("newest"), true));
    QByteArrayList lines = readFile(log->fileName()).split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray()); // the text ends with a line feed
    ASSERT_EQ(lines.size(), maximum + 2);
    EXPECT_EQ(lines[0] + '\n' + lines[1] + '\n', QByteArray(cutHeader));
    EXPECT_EQ(lines[2], QByteArray("line 2"));
    EXPECT_EQ(lines.last(), QByteArray("    (I) newest"));

    ASSERT_TRUE(log->add(MLogFile::Information, CString("newer still"), true));
    EXPECT_EQ(readFile(log->fileName()),
              cutHeader + numberedLines(3, maximum) + "    (I) newest\n    (I) newer still\n");
}

TEST_F(MLogFileTest, CreatesMissingFolders)
{
    const auto log = makeLog("a/b/c/test.log");
    // The folders a, b and c do not exist yet. Adding the line creates them.
    ASSERT_TRUE(log->add(MLogFile::Warning, CString("deep"), true));
    EXPECT_EQ(readFile(log->fileName()), QByteArray("    (W) deep\n"));
}

TEST_F(MLogFileTest, ReportsFailuresToTheApplicationLog)
{
    // A plain file stands where a folder should be created.
    writeFile(path("blocker"), "x");
    const auto unreachable = makeLog("blocker/sub/test.log");
    // The last argument decides whether a failure is reported to the application log. The result
    // is false either way.
    EXPECT_FALSE(unreachable->add(MLogFile::Information, CString("lost"), false));
    EXPECT_TRUE(appLogLines().isEmpty());
    EXPECT_FALSE(unreachable->add(MLogFile::Information, CString("lost"), true));
    // The report names the folder that could not be created and not the log file.
    const QByteArray folder = path("blocker/sub").c_str();
    EXPECT_EQ(appLogLines(), QByteArrayList{"    (!) Failed to create path: " + folder});

    // The file name is a folder, which cannot be opened for appending.
    clearAppLog();
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.log")));
    const auto unopenable = makeLog("folder.log");
    unopenable->prefix() = CString("  ");
    EXPECT_FALSE(unopenable->add(MLogFile::Information, CString("lost\n"), true));
    const QByteArrayList lines = appLogLines();
    ASSERT_EQ(lines.size(), 1);
    // Between this opening and the ending checked below stands the system's own reason. Its
    // wording varies, so the size check merely demands that there is one.
    const QByteArray opening = "    (!) MLogFile::add: Error opening file (" + QByteArray(path("folder.log").c_str()) + ": ";
    EXPECT_TRUE(lines[0].startsWith(opening)) << lines[0].constData();
    // The report quotes the line as it would have been written, with tag and prefix but without
    // its line feed, so the text is not lost.
    EXPECT_TRUE(lines[0].endsWith(") to record '    (I)   lost'")) << lines[0].constData();
    EXPECT_GT(lines[0].size(), opening.size() + QByteArray(") to record '    (I)   lost'").size());

    // Failed adds give their places back: later ones still get through.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(unopenable->add(MLogFile::Information, CString("lost"), false));
    unopenable->setFileName(path("test.log"));
    EXPECT_TRUE(unopenable->add(MLogFile::Information, CString("kept"), false));
}

TEST_F(MLogFileTest, ReportsAFileThatCannotBeCounted)
{
    const auto log = makeLog("missing.log");
    // The argument says whether to report, so the missing file goes unmentioned here and yields
    // one line in the second call.
    log->enforceMaxFileLength(false);
    EXPECT_TRUE(appLogLines().isEmpty());
    log->enforceMaxFileLength(true);
    const QByteArrayList lines = appLogLines();
    ASSERT_EQ(lines.size(), 1);
    const QByteArray expected = "    (!) MLogFile::enforceMaxFileLength: Error opening file to count number of lines (" +
                                QByteArray(path("missing.log").c_str()) + ": ";
    EXPECT_TRUE(lines[0].startsWith(expected)) << lines[0].constData();
}

TEST_F(MLogFileTest, AnApplicationLogThatCannotWriteDoesNotRecurse)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.log")));
    appLog().setFileName(path("folder.log"));
    // Reporting is on, and the log to report to is the one that just failed. The call has to
    // return false instead of reporting to itself without end.
    EXPECT_FALSE(appLog().add(MLogFile::Error, CString("lost"), true));
    EXPECT_FALSE(appLog().addFormatted(MLogFile::Error, "lost %d", 2));

    // A failure must not block the log for good: with a usable name it writes again.
    appLog().setFileName(path("app.log"));
    EXPECT_TRUE(appLog().add(MLogFile::Error, CString("kept"), true));
    EXPECT_EQ(appLogLines(), QByteArrayList{"    (!) kept"});
}

TEST_F(MLogFileTest, ConcurrentWritersLeaveWholeLines)
{
    constexpr int threadCount = 4;
    constexpr int linesPerThread = 100;
    const auto log = makeLog();
    // Counts the adds that returned true. An add may fail while other threads write, so the file
    // is compared with this count and not with 400.
    std::atomic<int> written = 0;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The log and the counter are captured by reference and have to outlive the threads. The
        // number t is copied because the loop goes on changing it.
        threads.emplace_back(QThread::create([&log, &written, t] {
            for (int i = 0; i < linesPerThread; ++i) {
                CString message;
                message.format("thread %d line %d", t, i);
                if (log->add(MLogFile::Information, message, false))
                    ++written;
            }
        }));
        threads.back()->start();
    }
    // All writers must have ended before the file and the counter are read.
    for (const auto& thread : threads)
        thread->wait();

    QByteArrayList lines = readFile(log->fileName()).split('\n');
    lines.removeLast();
    // Holds as long as the log is not cut, so the 400 lines must stay below its default maximum.
    EXPECT_EQ(lines.size(), written.load());
    // Keeps the comparison above from passing on an empty file.
    EXPECT_GT(written.load(), 0);
    // Two writers mixing their text within a line would break this pattern. The single digit for
    // the thread is enough for fewer than ten.
    const QRegularExpression linePattern(QStringLiteral("^    \\(I\\) thread \\d line \\d+$"));
    for (const QByteArray& line : lines)
        EXPECT_TRUE(linePattern.match(QString::fromUtf8(line)).hasMatch()) << line.constData();
}

TEST_F(MLogFileTest, EachThreadIndentsOnItsOwn)
{
    const auto log = makeLog();
    log->prefix() += "   ";
    CString workerPrefix("unset");
    std::unique_ptr<QThread> worker(QThread::create([&log, &workerPrefix] {
        // The worker has to find an empty prefix, although the main thread has already set three
        // blanks on the same log.
        workerPrefix = log->prefix();
        log->prefix() += "      ";
        log->add(MLogFile::Information, CString("worker"), false);
    }));
    worker->start();
    // Waiting here fixes the order of the two lines and makes workerPrefix readable without a
    // lock.
    worker->wait();
    log->add(MLogFile::Information, CString("main"), false);

    EXPECT_TRUE(workerPrefix.isEmpty());
    EXPECT_EQ(log->prefix(), CString("   "));
    EXPECT_EQ(readFile(log->fileName()), QByteArray("    (I)       worker\n"
                                                 "    (I)    main\n"));
}

struct HandlerCase
{
    QtMsgType type;
    const char* file;
    int line;
    const char* message;
    const char* logged; // nullptr: nothing reaches the application log
};

TEST_F(MLogFileTest, MessageHandlerFormsAndLevels)
{
    const HandlerCase cases[] = {
        {QtWarningMsg, "/build/qtbase/src/widgets/qwidget.cpp", 12, "oops", "    (W) oops    (qwidget.cpp:12)"},
        {QtWarningMsg, nullptr, 0, "plain", "    (W) plain"},
        {QtWarningMsg, nullptr, 7, "numbered", "    (W) numbered    (line 7)"},
        {QtInfoMsg, "src/core/MThing.cpp", 0, "info", "    (I) info    (MThing.cpp)"},
        {QtInfoMsg, "", -1, "empty file", "    (I) empty file"},
        // Debug output is written only when it comes from Qt itself, judged
        // by the file, or by the message when there is no file.
        {QtDebugMsg, "/x/kernel/qobject.cpp", 3, "qt debug", "    (I) qt debug    (qobject.cpp:3)"},
        {QtDebugMsg, "/x/kernel/QFoo.cpp", 3, "qt debug", "    (I) qt debug    (QFoo.cpp:3)"},
        {QtDebugMsg, nullptr, 0, "QWidget::repaint: Recursive repaint", "    (I) QWidget::repaint: Recursive repaint"},
        {QtDebugMsg, nullptr, 0, "qt.widgets: message", "    (I) qt.widgets: message"},
        {QtDebugMsg, "/src/MFoo.cpp", 3, "own debug", nullptr},
        {QtDebugMsg, "/src/MFoo.cpp", 3, "QLooksLikeQt", nullptr},
        {QtDebugMsg, nullptr, 0, "own debug", nullptr},
        {QtCriticalMsg, "app.cpp", 5, "Unhandled exception in event handler: boom",
         "    (!) Unhandled exception in event handler: boom    (app.cpp:5)"},
        // Markers inside the message are not filled.
        {QtWarningMsg, "w.cpp", 1, "100%1 done %2", "    (W) 100%1 done %2    (w.cpp:1)"},
        {QtWarningMsg, nullptr, 0, "\xcf\x80 \xe2\x89\x88 3.14", "    (W) \xcf\x80 \xe2\x89\x88 3.14"},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.message);
        // Starts each case with an empty log, so a message that should be dropped cannot hide
        // behind an earlier line.
        clearAppLog();
        const QMessageLogContext context(c.file, c.line, "function", "default");
        // The text goes in as a QString and is compared as bytes, so characters beyond ASCII must
        // reach the file as UTF-8.
        logMessageHandler(c.type, context, QString::fromUtf8(c.message));
        // No expected text means an empty list, not a list with an empty line.
        const QByteArrayList expected = c.logged ? QByteArrayList{c.logged} : QByteArrayList{};
        EXPECT_EQ(appLogLines(), expected);
    }
}

TEST_F(MLogFileTest, CriticalMessagesDoNotEndTheProgram)
{
    const QMessageLogContext context(nullptr, 0, nullptr, "default");
    logMessageHandler(QtCriticalMsg, context, QStringLiteral("Unhandled (unknown) exception in event handler"));
    // Reaching this call shows that the critical message came back to its caller, unlike a fatal
    // one in Qt, which ends the program.
    logMessageHandler(QtWarningMsg, context, QStringLiteral("still running"));
    EXPECT_EQ(appLogLines(), (QByteArrayList{"    (!) Unhandled (unknown) exception in event handler",
                                             "    (W) still running"}));
}

TEST_F(MLogFileTest, InstalledHandlerRoutesQtMessages)
{
    installLogMessageHandler();
    qWarning("routed %d", 5);
    // Passing nullptr restores Qt's default handler. It comes before the checks, because a failed
    // assertion returns early and would leave the handler installed for later tests.
    qInstallMessageHandler(nullptr);

    const QByteArrayList lines = appLogLines();
    ASSERT_EQ(lines.size(), 1);
    // Whether file and line follow depends on whether the build records them for Qt messages, so
    // the start of the line is all that is compared.
    EXPECT_TRUE(lines[0].startsWith("    (W) routed 5")) << lines[0].constData();
}

} // namespace
