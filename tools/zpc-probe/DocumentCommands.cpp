/*
 * Creates, describes, re-saves and prints assignment documents from the command line. Each command
 * fills a local MDocument, either with newly generated sets or by loading a file, then reports on
 * it or writes it out. The commands that load share one helper that prints the user messages of a
 * failed load, and those that save an assignment share another. A new document is renumbered once
 * its last set is in and before it is saved.
 */
#include "ProbeCommands.h"

#include "model/DocumentSets.h"
#include "model/MDocument.h"
#include "model/MHeading.h"
#include "math/values/MDrawContext.h"
#include "shell/MGlobalObject.h"
#include "view/PdfFileOutput.h"

#include <QPageSize>

#include <cstdio>
#include <memory>

namespace {

// Questions a set of COUNT may try to make before the probe gives up.
constexpr int kAttemptsPerQuestion = 50;
// Also bounds the work in makeSet(): at most 1000 * 50 = 50000 attempts for one set.
constexpr int kMaxSetQuestions = 1000;

void printField(const char* name, const QString& value)
{
    std::printf("%s=%s\n", name, value.toUtf8().constData());
}

void printField(const char* name, int value)
{
    std::printf("%s=%d\n", name, value);
}

// A set of a registered question type with up to `count` new questions.
std::unique_ptr<MGenerator> makeSet(const QString& className, int count, QString& error)
{
    const CRuntimeClass* record = findRuntimeClass(CString::fromQString(className));
    if (!record) {
        error = QStringLiteral("no registered class %1").arg(className);
        return nullptr;
    }
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set) {
        error = QStringLiteral("%1 is not a question type").arg(className);
        return nullptr;
    }
    // Until the cast has succeeded the object is owned as a CObject, so one of another kind is
    // destroyed on the return above. The release comes before the new owner takes the pointer,
    // which therefore never has two owners at work.
    object.release();
    std::unique_ptr<MGenerator> owned(set);
    owned->pushOptions();
    // An attempt may give no question, so the loop ends on questionCount() or on the budget: a
    // count of 3 allows 150 attempts. A count of 0 makes no attempt and passes the check below as
    // an empty set.
    for (int attempt = 0; attempt < count * kAttemptsPerQuestion && owned->questionCount() < count; ++attempt) {
        std::unique_ptr<MExpQuestion> question = owned->makeQuestion();
        if (question)
            owned->addQuestion(question);
    }
    if (owned->questionCount() < count) {
        error = QStringLiteral("%1 made %2 of %3 questions").arg(className).arg(owned->questionCount()).arg(count);
        return nullptr;
    }
    return owned;
}

QString pageSizeName(int code)
{
    // The document's page size code is used directly as Qt's page size id.
    return QPageSize::name(QPageSize::PageSizeId(code));
}

// Gives one entry per question in set order. An unnumbered question keeps its place as "-", as in
// "1,-,2", so an entry's position is still the question's position in the set.
QString numbersOf(const MGenerator& set)
{
    QStringList numbers;
    for (int i = 0; i < set.questionCount(); ++i) {
        const MExpQuestion* question = set.questionAt(i);
        numbers << (question->isNumbered() ? QString::number(question->number()) : QStringLiteral("-"));
    }
    return numbers.join(QLatin1Char(','));
}

// For each multiple-choice question, the number of choices shown and the
// letters: "4:ABCDE,4:FGHJK"; empty when the set has none.
QString choicesOf(const MGenerator& set)
{
    QStringList questions;
    for (int i = 0; i < set.questionCount(); ++i) {
        const MExpQuestion* question = set.questionAt(i);
        // Questions of other formats leave no placeholder, so an entry's position here need not
        // match its position in numbersOf().
        if (question->answerFormat() != MQuestion::kMultipleChoice)
            continue;
        const MQuestion::Letters letters = question->choiceLetters();
        // The length is passed along with the data, so the letters need no terminating zero.
        questions << QStringLiteral("%1:%2").arg(question->numChoicesShown()).arg(
                         QString::fromLatin1(letters.data(), qsizetype(letters.size())));
    }
    return questions.join(QLatin1Char(','));
}

// Saves as the program saves; a failure says why on standard error.
bool saveForProbe(MDocument& document, const QString& path)
{
    QString error;
    if (document.saveToFile(path, &error))
        return true;
    std::fprintf(stderr, "zpc-probe: could not write '%s': %s\n", path.toUtf8().constData(),
                 error.toUtf8().constData());
    return false;
}

} // namespace

int runDocNew(const QStringList& args)
{
    if (args.isEmpty())
        return probeBadArgument(QStringLiteral("doc-new needs an output file"));
    MDocument document;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] != QLatin1String("--sets"))
            return probeBadArgument(QStringLiteral("unknown option %1").arg(args[i]));
        // Takes every argument up to the next one starting with "--" as a set, so one --sets can
        // be followed by several, as in "--sets A:3 B:2:mc".
        for (++i; i < args.size() && !args[i].startsWith(QLatin1String("--")); ++i) {
            const QStringList parts = args[i].split(QLatin1Char(':'));
            bool counted = false;
            const bool multipleChoice = parts.size() == 3 && parts[2] == QLatin1String("mc");
            // `counted` stays false when there are too few or too many parts or the third is not
            // "mc", since toInt() is then not called. The single test below therefore rejects a
            // wrong shape, a count that is no number and a count out of range.
            const int count = parts.size() == 2 || multipleChoice ? parts[1].toInt(&counted) : 0;
            if (!counted || count < 0 || count > kMaxSetQuestions)
                return probeBadArgument(QStringLiteral("a set is CLASS:COUNT[:mc] with COUNT from 0 to %1, not %2")
                                            .arg(kMaxSetQuestions)
                                            .arg(args[i]));
            QString error;
            std::unique_ptr<MGenerator> set = makeSet(parts[0], count, error);
            if (!set)
                return probeBadArgument(error);
            // A refusal here, like a bad set earlier in the list, ends the command before anything
            // is written, because saving waits until all sets are built.
            if (multipleChoice && !set->setAnswerFormat(MQuestion::kMultipleChoice))
                return probeBadArgument(QStringLiteral("%1 cannot be multiple choice").arg(parts[0]));
            // The program gives a new set the assignment's answers flag, for
            // the set and each of its questions.
            set->setAnswersRevealed(document.answersRevealed());
            document.appendSet(std::move(set));
        }
        // The inner loop stops on the next option or one past the end, and the outer ++i would
        // skip that position. With OUT --sets A:3 --sets B:2 it stops at 3, steps back to 2, and
        // the outer loop resumes at 3, the second --sets.
        --i;
    }
    document.renumber();
    if (!saveForProbe(document, args[0]))
        return ProbeFailed;
    return ProbeOk;
}

namespace {

// Opens `path` into `document`; a file that cannot be opened prints the
// message a user would see.
bool openForProbe(MDocument& document, const QString& path)
{
    QStringList messages;
    // The sink is shared by the class and holds a reference to the local `messages`, so it is
    // reset right after the load and before this function can return. Newlines in the text become
    // a backslash and an n, which keeps the text on one output line.
    MDocument::setMessageSink([&messages](const QString& title, const QString& text) {
        messages << QStringLiteral("title=") + title << QStringLiteral("text=") + QString(text).replace(
                                                            QLatin1Char('\n'), QLatin1String("\\n"));
    });
    const bool read = document.loadFromFile(path);
    MDocument::setMessageSink(nullptr);
    if (!read) {
        // The collected lines are printed only for a failed load; messages from a successful one
        // are dropped.
        for (const QString& line : messages)
            std::printf("%s\n", line.toUtf8().constData());
    }
    return read;
}

} // namespace

int runDocInfo(const QStringList& args)
{
    if (args.size() != 1)
        return probeBadArgument(QStringLiteral("doc-info takes one file"));
    MDocument document;
    if (!openForProbe(document, args[0]))
        return ProbeFailed;

    const MHeading& heading = document.heading();
    printField("subtitle", heading.m_subtitle.toQString());
    printField("title", heading.m_title.toQString());
    printField("nameLine", heading.nameLineText());
    printField("dateLine", heading.dateLineText());
    printField("pageSize", QStringLiteral("%1 %2").arg(document.pageSizeCode()).arg(pageSizeName(document.pageSizeCode())));
    printField("orientation", document.orientation() == MDocument::kLandscape ? QStringLiteral("landscape")
                                                                               : QStringLiteral("portrait"));
    const IntRect& margins = document.margins();
    printField("margins", QStringLiteral("%1,%2,%3,%4").arg(margins.left).arg(margins.top).arg(margins.right).arg(
                              margins.bottom));
    printField("startNumber", document.startNumber());
    printField("columns", document.numColumns());
    // Goes through the int overload, so the flag appears as a number, like the flags of the sets
    // below.
    printField("answersRevealed", document.answersRevealed());
    printField("sets", document.setCount());
    // Sets are counted from 0 in the document but from 1 in the output: setAt(0) is printed as
    // set1.
    for (int i = 0; i < document.setCount(); ++i) {
        const MGenerator& set = *document.setAt(i);
        std::printf("set%d=%s questions=%d numbers=%s readOnly=%s\n", i + 1, set.typeName().c_str(),
                    set.questionCount(), numbersOf(set).toUtf8().constData(), isReadOnlySet(set) ? "yes" : "no");
        std::printf("set%d.answersRevealed=%d\n", i + 1, set.answersRevealed());
        const QString choices = choicesOf(set);
        if (!choices.isEmpty())
            std::printf("set%d.choices=%s\n", i + 1, choices.toUtf8().constData());
    }
    return ProbeOk;
}

// Nothing is changed between load and save, not even the numbering, so the output shows what a
// round trip through the document keeps.
int runDocResave(const QStringList& args)
{
    if (args.size() != 2)
        return probeBadArgument(QStringLiteral("doc-resave takes an assignment file and OUT.ov-zpc"));
    MDocument document;
    if (!openForProbe(document, args[0]))
        return ProbeFailed;
    if (!saveForProbe(document, args[1]))
        return ProbeFailed;
    return ProbeOk;
}

int runDocPdf(const QStringList& args)
{
    if (args.size() != 2)
        return probeBadArgument(QStringLiteral("doc-pdf takes an assignment file and OUT.pdf"));
    MDocument document;
    if (!openForProbe(document, args[0]))
        return ProbeFailed;
    // As the program prints: the questions with their answers hidden, the
    // answers on the sheet behind them.
    document.setAnswersRevealed(false);
    // The page count decides whether pages carry numbers.
    document.measureLength(false, false);
    // Must follow measureLength(), and its result serves twice: as the last page to print and as
    // the number reported at the end.
    const int pages = document.printPageCount(0, true);

    // As the program writes its PDFs: complete, or the old file stays.
    PdfFileOutput pdf(args[1]);
    setUpPrintoutPdf(pdf.writer(), document);
    {
        // The inner block destroys the context, which draws on the writer, before the output is
        // committed below.
        MDrawContext context(&pdf.writer());
        // Without an active painter nothing can be drawn, and this return skips the commit.
        if (!context.painter()->isActive()) {
            std::fprintf(stderr, "zpc-probe: could not write '%s'\n", args[1].toUtf8().constData());
            return ProbeFailed;
        }
        context.setZoom(0, 1.0);
        document.printPages(context, 1, pages, false, true);
    }
    if (!commitProbePdf(pdf))
        return ProbeFailed;
    printField("pages", pages);
    return ProbeOk;
}
