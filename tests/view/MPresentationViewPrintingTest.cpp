// Printing the presentation window: the print command's printer set-up and
// the orientation it remembers, and the page printPanes draws (one page,
// the rules between the panes, the footer of PDF output), read back with
// poppler's tools.

#include "model/DocumentTestSupport.h"
#include "shell/ModalAnswerer.h"
#include "support/FileSizeLimit.h"
#include "support/PrintToFile.h"
#include "support/SettingsSandbox.h"

#include "model/MDocument.h"
#include "shell/MGlobalObject.h"
#include "view/MPresentationView.h"
#include "view/MPresentationViewWidget.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace presentationprinttest {

// What a poppler tool prints for a file; empty when it failed.
QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool havePoppler()
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    }
    return true;
}

int pageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(runTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QSizeF pageSizePoints(const QString& pdf)
{
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"));
    const QRegularExpressionMatch match = size.match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

// The page at 72 dots per inch without smoothing: one pixel per point,
// lines in solid pixels.
QImage rasterise(const QString& pdf, const QString& folder)
{
    const QString stem = folder + QStringLiteral("/page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-aa"),
                                               QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                               QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    process.waitForFinished(30000);
    return QImage(stem + QStringLiteral(".png"));
}

bool isInk(QRgb pixel)
{
    return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

// The longest stretch of ink along any row (horizontal) or column. A thin
// line rasterised without smoothing may lose a pixel here and there, or
// step between two neighbouring rows: a band of two rows is read as one,
// and gaps of a few pixels do not end a stretch.
int longestRun(const QImage& image, bool horizontal, int* where = nullptr)
{
    constexpr int kBridgedGap = 3;
    int best = 0;
    const int lines = horizontal ? image.height() : image.width();
    const int length = horizontal ? image.width() : image.height();
    for (int line = 0; line < lines; ++line) {
        int start = -1;
        int last = -1;
        for (int i = 0; i < length; ++i) {
            const auto inkAt = [&](int across) {
                if (across >= lines)
                    return false;
                return isInk(horizontal ? image.pixel(i, across) : image.pixel(across, i));
            };
            if (!inkAt(line) && !inkAt(line + 1))
                continue;
            if (start < 0 || i - last > kBridgedGap + 1)
                start = i;
            last = i;
            if (last - start + 1 > best) {
                best = last - start + 1;
                if (where)
                    *where = line;
            }
        }
    }
    return best;
}

// The longest run of the panes' blue working lines along a row: its length
// and where it starts.
std::pair<int, int> longestBlueRun(const QImage& image)
{
    std::pair<int, int> best{0, -1};
    for (int y = 0; y < image.height(); ++y) {
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const QRgb pixel = x < image.width() ? image.pixel(x, y) : qRgb(255, 255, 255);
            const bool blue = qBlue(pixel) > 200 && qRed(pixel) < 120 && qGreen(pixel) < 120;
            if (blue && start < 0)
                start = x;
            if (!blue && start >= 0) {
                if (x - start > best.first)
                    best = {x - start, start};
                start = -1;
            }
        }
    }
    return best;
}

class PrintFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(folder.isValid());
        document().reset();
        for (int size : {4, 4})
            document().appendSet(testSetOf(size, 99));
        document().renumber();
        document().markChanged(false);
        // Ruled lines would run beside the rules under test.
        QSettings().setValue(QStringLiteral("Isolate/DrawLines"), 0);
    }
    void TearDown() override
    {
        view.reset();
        document().reset();
    }

    static MDocument& document() { return globalObject.ensureDocument(); }

    void openShown(int layout, bool lines = false)
    {
        QSettings().setValue(QStringLiteral("Isolate/N-up"), layout);
        QSettings().setValue(QStringLiteral("Isolate/DrawLines"), lines ? 1 : 0);
        view = std::make_unique<MPresentationView>(nullptr, 1);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // Letter in landscape with half-inch margins: a paint rectangle of
    // 720 x 540 points.
    QString printToWriter(const QString& name)
    {
        const QString path = folder.filePath(name);
        {
            QPdfWriter writer(path);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                             QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
            writer.setResolution(600);
            view->printPanes(&writer);
        }
        return path;
    }

    SettingsSandbox sandbox;
    QTemporaryDir folder;
    std::unique_ptr<MPresentationView> view;
};

TEST_F(PrintFixture, PdfOutputIsOnePageWithTheFooter)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    openShown(MPresentationView::kFourQuestions);
    const QString pdf = printToWriter(QStringLiteral("panes.pdf"));
    EXPECT_EQ(pageCount(pdf), 1);
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Worksheet by Orvanta Software LLC"))) << text.toStdString();
    // Copied out, the notice carries a decoy letter between every two of
    // its characters.
    EXPECT_FALSE(text.contains(QStringLiteral("Orvanta Software LLC."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("O.r.v.a.n.t.a. .S.o.f.t.w.a.r.e. .L.L.C.\\."))))
        << text.toStdString();
    // The panes' questions are there as text, numbered.
    for (const char* number : {"1)", "2)", "3)", "4)"})
        EXPECT_TRUE(text.contains(QLatin1String(number))) << number << "\n" << text.toStdString();
}

TEST_F(PrintFixture, NothingIsDrawnOnADeviceWithoutPages)
{
    openShown(MPresentationView::kOneQuestion);
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QImage before = image.copy();
    view->printPanes(&image);
    EXPECT_EQ(image, before);
}

// Rules run along the gaps: a vertical one over the whole printable height
// between columns, a horizontal one between rows, across the whole width
// with four panes and only across the left column with three.
TEST_F(PrintFixture, RulesSeparateThePanes)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    constexpr int kWidth = 720;
    constexpr int kHeight = 540;
    constexpr int kMargin = 36;
    struct Case
    {
        int layout;
        bool vertical;
        bool horizontal;
        bool horizontalFullWidth;
    };
    const Case cases[] = {
        {MPresentationView::kOneQuestion, false, false, false},
        {MPresentationView::kTwoLeftRight, true, false, false},
        {MPresentationView::kTwoTopBottom, false, true, true},
        {MPresentationView::kThreeQuestions, true, true, false},
        {MPresentationView::kFourQuestions, true, true, true},
    };
    for (const Case& c : cases) {
        view.reset();
        openShown(c.layout);
        const QString pdf = printToWriter(QStringLiteral("rules%1.pdf").arg(c.layout));
        const QImage page = rasterise(pdf, folder.path());
        ASSERT_EQ(page.size(), QSize(kWidth + 2 * kMargin, kHeight + 2 * kMargin)) << c.layout;

        // The rules are measured within the printable area, above the
        // footer.
        const QImage area = page.copy(0, 0, page.width(), kMargin + kHeight);
        int column = -1;
        const int vertical = longestRun(area, false, &column);
        if (c.vertical) {
            EXPECT_NEAR(vertical, kHeight, 2) << c.layout;
            // In the middle of the gap after the first pane.
            auto* tl = view->findChild<MPresentationViewWidget*>(QStringLiteral("questionWidgetTL"));
            EXPECT_GT(column, kMargin + kWidth / 4) << c.layout;
            EXPECT_LT(column, kMargin + kWidth * 3 / 4) << c.layout << " " << tl->width();
        } else {
            EXPECT_LT(vertical, kHeight / 3) << c.layout;
        }

        // The footer's notice stands in the bottom margin, clear of the
        // rules and the panes.
        int footerInk = 0;
        for (int y = kMargin + kHeight; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                footerInk += isInk(page.pixel(x, y));
        EXPECT_GT(footerInk, 50) << c.layout;

        int row = -1;
        const int horizontal = longestRun(area, true, &row);
        if (!c.horizontal) {
            EXPECT_LT(horizontal, kWidth / 3) << c.layout;
        } else if (c.horizontalFullWidth) {
            EXPECT_NEAR(horizontal, kWidth, 2) << c.layout;
        } else {
            // It stops where it meets the vertical rule.
            EXPECT_NEAR(horizontal, column - kMargin + 1, 2) << c.layout;
        }
    }
}

TEST_F(PrintFixture, PrintCommandSetsUpThePrinterAndRemembersTheOrientation)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    document().setPageSizeCode(MDocument::kPageCodeA4);
    openShown(MPresentationView::kTwoLeftRight);
    struct Case
    {
        const char* name;
        bool accept;
        QPageLayout::Orientation choose;
        QPageLayout::Orientation offered;
        int remembered;
    };
    const Case cases[] = {
        {"portrait chosen", true, QPageLayout::Portrait, QPageLayout::Landscape, 1},
        {"cancelled", false, QPageLayout::Landscape, QPageLayout::Portrait, 1},
        {"landscape chosen", true, QPageLayout::Landscape, QPageLayout::Portrait, 0},
    };
    int printed = 0;
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("print%1.pdf").arg(printed));
        QPageLayout offered;
        ModalAnswerer answerer(QMessageBox::Ok, [&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            ASSERT_NE(print, nullptr);
            EXPECT_FALSE(print->testOption(QAbstractPrintDialog::PrintPageRange)) << c.name;
            QPrinter* printer = print->printer();
            offered = printer->pageLayout();
            if (!c.accept) {
                print->reject();
                return;
            }
            printer->setOutputFileName(path);
            printer->setPageOrientation(c.choose);
            // Accepting through done() keeps the printer as set here, as
            // the user's choices in the dialog would.
            print->done(QDialog::Accepted);
        });
        view->on_actionPrint_triggered();

        EXPECT_EQ(offered.orientation(), c.offered) << c.name;
        EXPECT_EQ(offered.pageSize().id(), QPageSize::A4) << c.name;
        const QMarginsF margins = offered.margins(QPageLayout::Inch);
        EXPECT_NEAR(margins.left(), 0.675, 0.01) << c.name;
        EXPECT_NEAR(margins.top(), 0.4, 0.01) << c.name;
        EXPECT_NEAR(margins.right(), 0.5, 0.01) << c.name;
        EXPECT_NEAR(margins.bottom(), 0.3, 0.01) << c.name;

        EXPECT_EQ(view->defaultPrintOrientation(), c.remembered) << c.name;
        // Stored at once, before the window closes.
        EXPECT_EQ(QSettings().value(QStringLiteral("Isolate/DefaultPrintOrientation"), -1).toInt(), c.remembered)
            << c.name;
        EXPECT_EQ(QFileInfo::exists(path), c.accept) << c.name;
        if (c.accept) {
            ++printed;
            EXPECT_EQ(pageCount(path), 1) << c.name;
            const QSizeF points = pageSizePoints(path);
            EXPECT_EQ(points.width() < points.height(), c.choose == QPageLayout::Portrait) << c.name;
        }
    }
}

// Printed to a file over an older printout, on a disk with room for half
// of the new one: the window says the file could not be written, and the
// older printout stays byte for byte with nothing beside it.
TEST_F(PrintFixture, PrintingToAFileOnAFullDiskKeepsTheOldFileAndSaysSo)
{
    openShown(MPresentationView::kFourQuestions);
    const QString path = folder.filePath(QStringLiteral("panes.pdf"));
    const auto printToFile = [&](QDialog& dialog) {
        if (!acceptPrintingToFile(dialog, path))
            dialog.reject();
    };
    {
        ModalAnswerer answerer(QMessageBox::Ok, printToFile);
        view->on_actionPrint_triggered();
        EXPECT_TRUE(answerer.boxes().isEmpty());
    }
    const QByteArray old = fileBytes(path);
    ASSERT_GT(old.size(), 1000);

    ModalAnswerer answerer(QMessageBox::Ok, printToFile);
    {
        FileSizeLimit full(rlim_t(old.size() / 2));
        ASSERT_TRUE(full.isActive());
        view->on_actionPrint_triggered();
    }
    ASSERT_EQ(answerer.boxes().size(), 1);
    EXPECT_TRUE(answerer.boxes()[0].text.startsWith(QStringLiteral("Could not write to file %1\n\n").arg(path)))
        << answerer.boxes()[0].text.toStdString();
    EXPECT_TRUE(fileBytes(path) == old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("panes.pdf")});
}

// One pane keeps its proportions: it fills the page's width or its height,
// whichever it reaches first, from the top-left corner of the printable
// area, not centred. Its working lines run across the whole pane.
TEST_F(PrintFixture, OnePaneFillsThePageFromItsTopLeftCorner)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    constexpr int kWidth = 720;
    constexpr int kHeight = 540;
    constexpr int kMargin = 36;
    const QSize windows[] = {QSize(1500, 520), QSize(640, 1000)};
    for (const QSize& size : windows) {
        view.reset();
        openShown(MPresentationView::kOneQuestion, true);
        view->setWindowState(Qt::WindowNoState);
        view->resize(size);
        QApplication::processEvents();
        auto* tl = view->findChild<MPresentationViewWidget*>(QStringLiteral("questionWidgetTL"));
        const double scale = std::min(double(kWidth) / tl->width(), double(kHeight) / tl->height());
        const bool wide = double(tl->width()) / tl->height() > double(kWidth) / kHeight;

        const QString pdf = printToWriter(QStringLiteral("one%1.pdf").arg(size.width()));
        const QImage page = rasterise(pdf, folder.path());
        const auto [length, start] = longestBlueRun(page);
        EXPECT_NEAR(length, tl->width() * scale, 3) << size.width() << "x" << size.height();
        EXPECT_NEAR(start, kMargin, 2) << size.width() << "x" << size.height();
        if (wide)
            EXPECT_NEAR(length, kWidth, 3) << "a wide pane fills the width";
        else
            EXPECT_LT(length, kWidth - 20) << "a tall pane fills the height and stays on the left";
    }
}

// In the dark scheme the frames are grey on screen; the printout's panes
// are white, and the screen gets its grey back.
TEST_F(PrintFixture, DarkSchemePrintsOnWhite)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QApplication::setPalette(dark);
    ASSERT_TRUE(MGlobalObject::isDarkMode());

    openShown(MPresentationView::kOneQuestion);
    auto* frame = view->findChild<QFrame*>(QStringLiteral("frameTL"));
    const QColor grey(240, 240, 240);
    EXPECT_EQ(frame->palette().color(QPalette::Window), grey);
    const QString pdf = printToWriter(QStringLiteral("dark.pdf"));
    EXPECT_EQ(frame->palette().color(QPalette::Window), grey);
    QApplication::setPalette(saved);
    QApplication::processEvents();
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(255, 255, 255)) << "back to the light scheme";

    const QImage page = rasterise(pdf, folder.path());
    // Low in the pane, below the question: background only.
    const QRgb background = page.pixel(36 + 360, 36 + 500);
    EXPECT_EQ(QColor(background), QColor(255, 255, 255));
}

} // namespace presentationprinttest
