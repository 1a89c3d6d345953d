// The printable viewer: its controls and the preview follow each other in
// both directions, its icons follow the colour scheme, and its print button
// prints what the combo selects only once the print dialog is accepted.

#include "view/MPrintableWidgetGroup.h"

#include "math/values/MNumber.h"
#include "shell/MGlobalObject.h"
#include "shell/ModalAnswerer.h"
#include "support/FileSizeLimit.h"
#include "support/PrintToFile.h"
#include "view/MPrintableWidget.h"
#include "view/printtests/PrintTestPages.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace printableviewertest {

template <typename T>
T* child(const MPrintableWidgetGroup& viewer, const char* name)
{
    return viewer.findChild<T*>(QLatin1String(name));
}

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Answers the print dialog as a user who picks printing to a PDF file and
// types its name; `accept` false presses Cancel after doing the same.
std::function<void(QDialog&)> printToFile(const QString& path, bool accept, bool* seen)
{
    return [path, accept, seen](QDialog& dialog) {
        *seen = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
        if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1);
        if (auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            fileName->setText(path);
        if (accept) {
            dialog.accept();
        } else {
            // Aimed at the file on the printer itself too, so that a job
            // started despite the Cancel would land there.
            if (auto* printDialog = qobject_cast<QPrintDialog*>(&dialog)) {
                printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                printDialog->printer()->setOutputFileName(path);
            }
            dialog.reject();
        }
    };
}

TEST(MPrintableWidgetGroup, FormHoldsThePreviewAndTheTestPageEntries)
{
    MPrintableWidgetGroup viewer;
    EXPECT_EQ(viewer.objectName(), QStringLiteral("MPrintableWidgetGroup"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("MPrintable Viewer"));
    EXPECT_EQ(viewer.printableWidget(), child<MPrintableWidget>(viewer, "printableWidget"));
    EXPECT_EQ(viewer.printableWidget()->parentWidget(), &viewer);

    // The printing code knows the entries by index: the texts must sit at
    // the indices it uses.
    auto* combo = child<QComboBox>(viewer, "printTestCombo");
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), PrintTests::kEntryCount);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Current view"));
    const std::pair<int, const char*> anchors[] = {
        {PrintTests::kFirstTestPage, "Base font sampler"},
        {6, "MExpression basic size check"},
        {PrintTests::kLastTestPage, "Geo Graphs check"},
        {PrintTests::kMathListCheck, "MMathList size check"},
        {PrintTests::kAllTestPages, "All tests above"},
        {PrintTests::kStyleStrategySampler, "StyleStrategy sampler"},
    };
    for (const auto& [index, text] : anchors)
        EXPECT_EQ(combo->itemText(index), QLatin1String(text)) << index;

    auto* zoom = child<QSpinBox>(viewer, "zoom");
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->minimum(), 25);
    EXPECT_EQ(zoom->maximum(), 1000);
    EXPECT_EQ(zoom->singleStep(), 25);
}

TEST(MPrintableWidgetGroup, ControlsAndPreviewFollowEachOtherBothWays)
{
    MPrintableWidgetGroup viewer;
    MPrintableWidget* preview = viewer.printableWidget();
    auto* zoom = child<QSpinBox>(viewer, "zoom");
    auto* boundingBox = child<QCheckBox>(viewer, "boundingBox");
    auto* grid = child<QCheckBox>(viewer, "grid");
    ASSERT_TRUE(zoom && boundingBox && grid);

    // The controls start from the preview's state.
    EXPECT_EQ(zoom->value(), preview->zoom());
    EXPECT_EQ(boundingBox->isChecked(), preview->isBoundingBoxShown());
    EXPECT_EQ(grid->isChecked(), preview->isGridShown());

    // From the controls to the preview.
    zoom->setValue(250);
    EXPECT_EQ(preview->zoom(), 250);
    boundingBox->setChecked(true);
    EXPECT_TRUE(preview->isBoundingBoxShown());
    grid->setChecked(true);
    EXPECT_TRUE(preview->isGridShown());

    // From the preview to the controls.
    preview->setZoom(75);
    EXPECT_EQ(zoom->value(), 75);
    preview->setDrawBoundingBox(false);
    EXPECT_FALSE(boundingBox->isChecked());
    preview->setDrawGrid(false);
    EXPECT_FALSE(grid->isChecked());

    // A change made in the preview by the user shows in the controls.
    preview->enableUserBoundingBox();
    viewer.resize(841, 433);
    QTest::mouseClick(preview, Qt::RightButton, {}, preview->rect().center());
    EXPECT_TRUE(boundingBox->isChecked());
    EXPECT_TRUE(preview->isBoundingBoxShown());
}

TEST(MPrintableWidgetGroup, SizeLabelShowsThePreviewsExtent)
{
    MPrintableWidgetGroup viewer;
    auto* size = child<QLabel>(viewer, "size");
    ASSERT_NE(size, nullptr);
    viewer.printableWidget()->setNumber(MNumber(12345));
    const QString narrow = size->text();
    EXPECT_FALSE(narrow.isEmpty());
    viewer.printableWidget()->setNumber(MNumber(123456789));
    EXPECT_NE(size->text(), narrow);
}

TEST(MPrintableWidgetGroup, IconsFollowTheColourScheme)
{
    MPrintableWidgetGroup viewer;
    const std::pair<const char*, const char*> buttons[] = {
        {"printButton", "Print"}, {"copyToClipboard", "Copy"}, {"saveSVG", "Save SVG"}};
    // Light (1), unknown (0) and a value no scheme has show the normal
    // icons; only dark (2) shows the dark ones.
    const std::pair<int, bool> schemes[] = {{2, true}, {1, false}, {2, true}, {0, false}, {7, false}};
    for (const auto& [scheme, dark] : schemes) {
        viewer.applyColorScheme(scheme);
        for (const auto& [name, icon] : buttons) {
            auto* button = child<QToolButton>(viewer, name);
            ASSERT_NE(button, nullptr) << name;
            const QString path = QStringLiteral(":/res/Toolbar/%1%2.svg")
                                     .arg(QLatin1String(icon), dark ? QStringLiteral(" Dark") : QString());
            ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
            EXPECT_EQ(iconImage(button->icon()), iconImage(QIcon(path)))
                << name << " in scheme " << scheme;
        }
    }
    // The two variants differ, or the comparison above proves nothing.
    EXPECT_NE(iconImage(QIcon(QStringLiteral(":/res/Toolbar/Copy.svg"))),
              iconImage(QIcon(QStringLiteral(":/res/Toolbar/Copy Dark.svg"))));
}

TEST(MPrintableWidgetGroup, IconsSwapWhenTheApplicationTurnsDark)
{
    MPrintableWidgetGroup viewer;
    auto* print = child<QToolButton>(viewer, "printButton");
    ASSERT_NE(print, nullptr);
    const QImage normal = iconImage(QIcon(QStringLiteral(":/res/Toolbar/Print.svg")));
    const QImage dark = iconImage(QIcon(QStringLiteral(":/res/Toolbar/Print Dark.svg")));
    const QPalette original = QApplication::palette();
    const bool startedDark = MGlobalObject::isDarkMode();

    QPalette night = original;
    night.setColor(QPalette::Window, QColor(30, 30, 30));
    night.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QPalette day = original;
    day.setColor(QPalette::Window, QColor(240, 240, 240));
    day.setColor(QPalette::WindowText, QColor(0, 0, 0));
    for (const auto& [palette, isDark] : {std::pair{night, true}, std::pair{day, false}, std::pair{night, true}}) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
        ASSERT_EQ(MGlobalObject::isDarkMode(), isDark);
        EXPECT_EQ(iconImage(print->icon()), isDark ? dark : normal) << "dark " << isDark;
    }
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    EXPECT_EQ(MGlobalObject::isDarkMode(), startedDark);
    EXPECT_EQ(iconImage(print->icon()), startedDark ? dark : normal);
}

TEST(MPrintableWidgetGroup, CancellingThePrintDialogPrintsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cancelled.pdf"));
    MPrintableWidgetGroup viewer;
    auto* combo = child<QComboBox>(viewer, "printTestCombo");
    combo->setCurrentIndex(PrintTests::kAllTestPages);
    viewer.printableWidget()->setZoom(150);

    bool sawPrintDialog = false;
    {
        ModalAnswerer answerer(QMessageBox::Ok, printToFile(path, false, &sawPrintDialog));
        viewer.on_printButton_clicked();
    }
    EXPECT_TRUE(sawPrintDialog);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(combo->currentIndex(), PrintTests::kAllTestPages);
    EXPECT_EQ(child<QSpinBox>(viewer, "zoom")->value(), 150);
}

// Printed to a file over an older printout, on a disk with room for half
// of the new one: the viewer says the file could not be written, and the
// older printout stays byte for byte with nothing beside it.
TEST(MPrintableWidgetGroup, PrintingToAFileOnAFullDiskKeepsTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    MPrintableWidgetGroup viewer;
    child<QComboBox>(viewer, "printTestCombo")->setCurrentIndex(PrintTests::kAllTestPages);
    bool sawPrintDialog = false;
    {
        ModalAnswerer answerer(QMessageBox::Ok, printToFile(path, true, &sawPrintDialog));
        viewer.on_printButton_clicked();
        EXPECT_TRUE(answerer.boxes().isEmpty());
    }
    const QByteArray old = fileBytes(path);
    ASSERT_EQ(pdfPageCount(path), 24);

    ModalAnswerer answerer(QMessageBox::Ok, printToFile(path, true, &sawPrintDialog));
    {
        FileSizeLimit full(rlim_t(old.size() / 2));
        ASSERT_TRUE(full.isActive());
        viewer.on_printButton_clicked();
    }
    ASSERT_EQ(answerer.boxes().size(), 1);
    EXPECT_TRUE(answerer.boxes()[0].text.startsWith(QStringLiteral("Could not write to file %1\n\n").arg(path)))
        << answerer.boxes()[0].text.toStdString();
    EXPECT_TRUE(fileBytes(path) == old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("printed.pdf")});
}

struct PrintCase
{
    int index;
    int pages;
    // A text every page of the job shows, or none for a blank job.
    const char* text;
};

class PrintButton : public ::testing::TestWithParam<PrintCase>
{
};

TEST_P(PrintButton, AcceptedDialogPrintsTheSelectedEntry)
{
    const PrintCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    MPrintableWidgetGroup viewer;
    child<QComboBox>(viewer, "printTestCombo")->setCurrentIndex(c.index);

    bool sawPrintDialog = false;
    {
        ModalAnswerer answerer(QMessageBox::Ok, printToFile(path, true, &sawPrintDialog));
        // The button, not the slot: the slot is reached by its name.
        QTest::mouseClick(child<QToolButton>(viewer, "printButton"), Qt::LeftButton);
    }
    ASSERT_TRUE(sawPrintDialog);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(pdfPageCount(path), c.pages);
    const QString text = pdfText(path);
    if (c.text) {
        EXPECT_EQ(int(text.count(QLatin1String(c.text))), c.pages) << text.toStdString();
    } else {
        EXPECT_TRUE(text.trimmed().isEmpty()) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PrintButton,
    ::testing::Values(
        // A preview never given a printable shows its own empty math list.
        PrintCase{PrintTests::kCurrentView, 1, nullptr},
        PrintCase{1, 1, "Base Font (Times New Roman) Print Test"},
        PrintCase{PrintTests::kMathListCheck, 1, nullptr},
        PrintCase{PrintTests::kAllTestPages, 24, "Print Test"},
        PrintCase{PrintTests::kStyleStrategySampler, 12, "Font Style Strategy: "}));

TEST(MPrintableWidgetGroup, CurrentViewPrintsThePreviewsPrintable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("number.pdf"));
    MPrintableWidgetGroup viewer;
    viewer.printableWidget()->setNumber(MNumber(4711));
    bool sawPrintDialog = false;
    {
        ModalAnswerer answerer(QMessageBox::Ok, printToFile(path, true, &sawPrintDialog));
        viewer.on_printButton_clicked();
    }
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(pdfPageCount(path), 1);
    EXPECT_EQ(pdfText(path).trimmed(), QStringLiteral("4711"));
}

} // namespace printableviewertest
