// PDF files written as the program writes its files: whole, or the old file
// stays. The check that tells a whole PDF from a damaged one; the PDF writer
// drawn in memory and committed; a printer aimed at a file, sent to a
// temporary folder and committed. A full disk is a file-size limit here.

#include "support/FileSizeLimit.h"
#include "support/PrintToFile.h"

#include "view/PdfCompleteness.h"
#include "view/PdfFileOutput.h"
#include "view/PrinterFileOutput.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <cctype>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace pdfoutputtest {

constexpr int kPages = 3;
constexpr int kLinesPerPage = 120;

// Pages of numbered lines and crossing strokes: a PDF of some tens of
// kilobytes, more than a file's 16 KB write buffer, with several objects on
// each page. False when the painter could not begin.
bool paintPages(QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = 0; page < kPages; ++page) {
        if (page > 0)
            device.newPage();
        for (int line = 0; line < kLinesPerPage; ++line) {
            painter.drawText(QPointF(100, 100 + line * 80),
                             QStringLiteral("Page %1, line %2: %3").arg(page + 1).arg(line).arg(line * 7919 % 1009));
            painter.drawLine(QLineF(2000, 100 + line * 80, 4000 - line * 13, 9000 - line * 61));
        }
    }
    return painter.end();
}

QByteArray paintedPdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    EXPECT_TRUE(paintPages(writer));
    return bytes;
}

// Where the cross-reference table begins.
qsizetype tableOffset(const QByteArray& pdf)
{
    const qsizetype line = pdf.lastIndexOf("\nxref");
    return line < 0 ? -1 : line + 1;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The file-size limits a full disk stands for, for a file of about `size`
// bytes: no room at all, room for the header, for a third and for half.
std::vector<rlim_t> fullDiskRooms(qsizetype size)
{
    return {0, 64, rlim_t(size / 3), rlim_t(size / 2)};
}

// --- What a whole PDF is ----------------------------------------------------------------------

TEST(PdfCompleteness, AWholePdfPassesWithOrWithoutItsLastLineEnd)
{
    const QByteArray pdf = paintedPdf();
    ASSERT_GT(pdf.size(), 16 * 1024) << "the sample must outgrow a write buffer";
    EXPECT_TRUE(isCompletePdf(pdf));
    ASSERT_TRUE(pdf.endsWith("%%EOF\n"));
    EXPECT_TRUE(isCompletePdf(pdf.chopped(1)));
    EXPECT_TRUE(isCompletePdf(pdf + "\r\n"));
}

// A file cut short anywhere: before the header is complete, in the
// objects, in the table, in the trailer, in the end marker.
TEST(PdfCompleteness, AFileCutShortAnywhereFails)
{
    const QByteArray pdf = paintedPdf();
    const qsizetype table = tableOffset(pdf);
    ASSERT_GT(table, 0);
    std::vector<qsizetype> cuts = {0, 3, 100, 4096, 16384, pdf.size() / 2, table, table + 30};
    // Every byte of the last two hundred: the table, the trailer and the end.
    for (qsizetype cut = pdf.size() - 200; cut < pdf.size() - 1; ++cut)
        cuts.push_back(cut);
    for (const qsizetype cut : cuts)
        EXPECT_FALSE(isCompletePdf(pdf.first(cut))) << "cut at " << cut << " of " << pdf.size();
}

// A block lost in the middle, as a buffer that never reached the disk
// while later writes did: every object after it has moved, or the table or
// trailer has lost part of itself.
TEST(PdfCompleteness, AFileThatLostABlockInTheMiddleFails)
{
    const QByteArray pdf = paintedPdf();
    const qsizetype table = tableOffset(pdf);
    ASSERT_GT(table, 0);
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    struct Gap
    {
        qsizetype at;
        qsizetype length;
    };
    const Gap gaps[] = {{16384, 16384}, {200, 1}, {pdf.size() / 2, 512}, {table - 1, 1}, {table + 25, 20},
                        {trailer + 9, 8}, {table - 4096, 4096}};
    for (const Gap& gap : gaps) {
        QByteArray damaged = pdf;
        damaged.remove(gap.at, gap.length);
        EXPECT_FALSE(isCompletePdf(damaged)) << gap.length << " bytes lost at " << gap.at;
    }
}

TEST(PdfCompleteness, OtherBytesAreNoPdf)
{
    const QByteArray pdf = paintedPdf();
    QByteArray zeroed = pdf;
    // A block of the file that reads back as zeros.
    zeroed.replace(pdf.size() / 2, 4096, QByteArray(4096, '\0'));
    QByteArray offsetChanged = pdf;
    // The table's offset after "startxref" points a few bytes off.
    const qsizetype last = offsetChanged.lastIndexOf("startxref") + 10;
    ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(offsetChanged[last])));
    offsetChanged[last] = offsetChanged[last] == '1' ? '2' : '1';
    const QByteArray samples[] = {QByteArray(), QByteArray("%PDF-1.4\n%%EOF\n"), QByteArray(pdf.size(), '\0'),
                                  zeroed, offsetChanged, "<svg/>" + pdf.sliced(8)};
    for (const QByteArray& sample : samples)
        EXPECT_FALSE(isCompletePdf(sample)) << sample.left(20).toStdString();
}

// --- The PDF writer, drawn in memory ----------------------------------------------------------

class PdfOutputFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        target = folder.filePath(QStringLiteral("Quiz.pdf"));
    }
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
    // Writes with room for `room` bytes in a file: the write fails with the
    // system's reason, and the old file stays byte for byte with nothing
    // beside it.
    void expectOldFileKept(const QByteArray& old, rlim_t room, const std::function<bool(QString&)>& write)
    {
        QString error;
        bool written = true;
        {
            FileSizeLimit full(room);
            ASSERT_TRUE(full.isActive());
            written = write(error);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(error.toStdString(), FileSizeLimit::refusalText().toStdString());
        EXPECT_TRUE(fileBytes(target) == old) << fileBytes(target).size() << " bytes";
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("Quiz.pdf")});
    }

    QTemporaryDir folder;
    QString target;
};

TEST_F(PdfOutputFixture, TheWriterWritesNothingUntilCommittedThenTheWholePdf)
{
    ASSERT_TRUE(writeFile(target, "old"));
    PdfFileOutput pdf(target);
    EXPECT_EQ(pdf.path(), target);
    ASSERT_TRUE(paintPages(pdf.writer()));
    EXPECT_EQ(fileBytes(target), "old") << "painting alone touches no file";
    QString error = QStringLiteral("stale");
    ASSERT_TRUE(pdf.commit(&error));
    EXPECT_TRUE(error.isEmpty());
    const QByteArray written = fileBytes(target);
    EXPECT_TRUE(isCompletePdf(written)) << written.size() << " bytes";
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("Quiz.pdf")});
}

TEST_F(PdfOutputFixture, AFullDiskKeepsTheOldPdfAndSaysWhy)
{
    const QByteArray old = paintedPdf();
    ASSERT_TRUE(writeFile(target, old));
    // The same pages make a PDF of the same size: also one byte short.
    std::vector<rlim_t> rooms = fullDiskRooms(old.size());
    rooms.push_back(rlim_t(old.size() - 1));
    for (const rlim_t room : rooms) {
        SCOPED_TRACE(room);
        PdfFileOutput pdf(target);
        ASSERT_TRUE(paintPages(pdf.writer()));
        expectOldFileKept(old, room, [&](QString& error) { return pdf.commit(&error); });
    }
}

// Nothing painted, or the painter still open: there is no whole PDF to
// write, and the old file stays.
TEST_F(PdfOutputFixture, AnUnfinishedPdfIsNotWritten)
{
    ASSERT_TRUE(writeFile(target, "old"));
    {
        PdfFileOutput nothing(target);
        QString error;
        EXPECT_FALSE(nothing.commit(&error));
        EXPECT_FALSE(error.isEmpty());
    }
    PdfFileOutput open(target);
    QPainter painter(&open.writer());
    painter.drawText(QPointF(100, 100), QStringLiteral("still painting"));
    EXPECT_FALSE(open.commit());
    painter.end();
    EXPECT_EQ(fileBytes(target), "old");
}

// --- A printer aimed at a file ----------------------------------------------------------------

std::unique_ptr<QPrinter> pdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// The printer prints into a temporary folder elsewhere, under the same
// name, and still as a PDF; the committed file is whole; the printer gets
// its own file name back, and the temporary folder goes.
TEST_F(PdfOutputFixture, APrinterPrintsAsideAndItsFileReplacesTheOldOneWhenWhole)
{
    ASSERT_TRUE(writeFile(target, "old"));
    const std::unique_ptr<QPrinter> printer = pdfPrinter(target);
    QString aside;
    {
        PrinterFileOutput output(*printer);
        EXPECT_TRUE(output.writesFile());
        EXPECT_TRUE(output.isReady());
        EXPECT_EQ(output.targetPath(), target);
        aside = printer->outputFileName();
        EXPECT_NE(QFileInfo(aside).absolutePath(), QFileInfo(target).absolutePath());
        EXPECT_EQ(QFileInfo(aside).fileName(), QStringLiteral("Quiz.pdf"));
        EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);

        ASSERT_TRUE(paintPages(*printer));
        EXPECT_EQ(fileBytes(target), "old") << "printing alone touches no file";
        QString error = QStringLiteral("stale");
        ASSERT_TRUE(output.commit(&error)) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
    }
    EXPECT_TRUE(isCompletePdf(fileBytes(target)));
    EXPECT_EQ(printer->outputFileName(), target);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(aside).absolutePath()));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("Quiz.pdf")});
}

// The printer writes its file unchecked: on a full disk it leaves a cut
// file aside, which is refused with the reason the system gave the printer,
// and the old file stays.
TEST_F(PdfOutputFixture, APrinterOnAFullDiskKeepsTheOldFileAndSaysWhy)
{
    {
        const std::unique_ptr<QPrinter> printer = pdfPrinter(target);
        PrinterFileOutput output(*printer);
        ASSERT_TRUE(paintPages(*printer));
        ASSERT_TRUE(output.commit());
    }
    const QByteArray old = fileBytes(target);
    for (const rlim_t room : fullDiskRooms(old.size())) {
        SCOPED_TRACE(room);
        const std::unique_ptr<QPrinter> printer = pdfPrinter(target);
        PrinterFileOutput output(*printer);
        ASSERT_TRUE(output.isReady());
        expectOldFileKept(old, room, [&](QString& error) {
            paintPages(*printer);
            return output.commit(&error);
        });
    }
}

// A printer that prints on paper is left as it is, and there is nothing
// to put in place; a printer whose job never started has written nothing,
// which is a failure that keeps the old file.
TEST_F(PdfOutputFixture, APrinterWithoutAFileIsLeftAloneAndAJobThatNeverRanFails)
{
    QPrinter paper(QPrinter::HighResolution);
    const QPrinter::OutputFormat format = paper.outputFormat();
    {
        PrinterFileOutput output(paper);
        EXPECT_FALSE(output.writesFile());
        EXPECT_TRUE(output.isReady());
        EXPECT_TRUE(paper.outputFileName().isEmpty());
        EXPECT_EQ(paper.outputFormat(), format);
        EXPECT_TRUE(output.commit());
    }

    ASSERT_TRUE(writeFile(target, "old"));
    const std::unique_ptr<QPrinter> printer = pdfPrinter(target);
    PrinterFileOutput output(*printer);
    QString error;
    EXPECT_FALSE(output.commit(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(target), "old");
}

} // namespace pdfoutputtest
