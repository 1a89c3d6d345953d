/*
 * Exercises the graph paper window from its controls through to the printed page. Edits, presets
 * and examples are made on the window and read back from its settings, rows and preview. Printing
 * goes through a replaceable target, a PDF writer standing in for the printer, and Poppler's tools
 * read the page back so that copies can be counted as bands of ink. The example memory is static
 * and the size unit lives in the settings, so the fixture resets the first and sandboxes the
 * second before it builds a window. Screenshots are saved only when an environment variable names
 * a folder, and no check depends on them.
 */
#include "custom/MGraphDialog.h"

#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"
#include "core/OvWidget.h"
#include "platform/ThreadRandom.h"
#include "shell/MColorPickerWidget.h"
#include "platform/UrlOpener.h"
#include "shell/LogCapture.h"
#include "shell/ModalAnswerer.h"
#include "support/FileSizeLimit.h"
#include "support/PrintToFile.h"
#include "support/SettingsSandbox.h"
#include "view/MPrintableWidget.h"
#include "view/PdfCompleteness.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>

namespace graphdialogtest {

// --- Poppler, to read back what was printed --------------------------------------------------

QString runPoppler(const QString& tool, const QStringList& arguments)
{
    // A tool that does not start, takes over ten seconds or exits with an error gives an empty
    // string. Callers see that as zero pages or as an image that was never written, so it fails
    // their checks.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool havePoppler()
{
    // Both tools are needed, one for the page facts and one for the picture. Tests that read a
    // printout back skip themselves when either is absent.
    for (const char* tool : {"pdfinfo", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    }
    return true;
}

// Size is in points of 1/72 inch, so Letter paper is 612 x 792 upright and 792 x 612 turned.
struct PdfFacts
{
    int pages = 0;
    QSizeF points;
};

PdfFacts pdfFacts(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"));
    const QString info = runPoppler(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch s = size.match(info);
    // An expression that did not match captures an empty string, which converts to 0. Unreadable
    // output thus gives 0 pages of size 0 x 0 and fails a comparison instead of crashing.
    return {pages.match(info).captured(1).toInt(), QSizeF(s.captured(1).toDouble(), s.captured(2).toDouble())};
}

QImage rasterise(const QString& pdf, int dpi)
{
    // With -singlefile the tool adds just the extension and no page number, so "many.pdf" becomes
    // "many.pdf-page.png". Only the first page is drawn; the page count is checked separately
    // through pdfFacts().
    const QString stem = pdf + QStringLiteral("-page");
    runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
                                            QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// The separate stretches of ink along the page's width (columns) or height
// (rows): copies of a graph stand apart by white bands.
int inkBands(const QImage& page, bool alongWidth)
{
    // `length` runs in the direction in which bands are counted and `across` is the line searched
    // at each step. On an upright Letter page at 50 dpi, counting along the width means 425
    // columns of 550 pixels each.
    const int length = alongWidth ? page.width() : page.height();
    const int across = alongWidth ? page.height() : page.width();
    int bands = 0;
    bool inBand = false;
    for (int i = 0; i < length; ++i) {
        bool ink = false;
        // One inked pixel is enough to mark the whole line, so the search stops at the first.
        for (int k = 0; k < across && !ink; ++k) {
            const QRgb pixel = alongWidth ? page.pixel(i, k) : page.pixel(k, i);
            ink = qGray(pixel) < 245; // the light gridlines count
        }
        // A band is counted where it begins. The lines white, ink, ink, white, ink give 2, a blank
        // page gives 0, and ink that reaches the page's edge needs no closing white line.
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

// --- A PDF writer in place of the printer ----------------------------------------------------

// Letter with half-inch margins: a paint area of 7.5 x 10 inches. The
// confirmation may change the page as a print dialog would.
class PdfTarget : public GraphPrintTarget
{
public:
    PdfTarget(const QString& path, bool accepted, std::function<void(QPdfWriter&)> onConfirm)
        : m_writer(path), m_accepted(accepted), m_onConfirm(std::move(onConfirm))
    {
        m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                           QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
        // At 300 dots per inch the 7.5-inch paint width is 2250 dots, so the window has to convert
        // from the device's own resolution to place its cells.
        m_writer.setResolution(300);
    }
    QPagedPaintDevice* device() override { return &m_writer; }
    bool confirm() override
    {
        // Counted before the answer is known, so a cancelled dialog counts too. The hook also runs
        // in both cases, and its changes to the page are in place when confirm() returns.
        ++confirmations();
        if (m_onConfirm)
            m_onConfirm(m_writer);
        return m_accepted;
    }
    // Static because the printing code owns the target, which a test cannot ask afterwards. The
    // count is never reset, so tests compare it with the value they read beforehand.
    static int& confirmations()
    {
        static int count = 0;
        return count;
    }

private:
    QPdfWriter m_writer;
    bool m_accepted;
    std::function<void(QPdfWriter&)> m_onConfirm;
};

class GraphDialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test prints into a
        // folder that does not exist.
        ASSERT_TRUE(folder.isValid());
        // Both memories are shared by all windows of the process and would carry over from earlier
        // tests.
        MGraphDialog::simpleExamplesShown() = {};
        MGraphDialog::advancedExamplesShown() = {};
        window = std::make_unique<MGraphDialog>();
    }

    MUserGraphElementWidget* row(int i) const { return window->graphElements()->rowAt(i); }
    // Reads the row's element rather than its text field, so it shows what the window took over
    // from the typing.
    QString command(int i) const { return row(i)->elementValue().commandText().toQString(); }
    // Gives null when no child has both this name and this type.
    template <class T>
    T* control(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    // The numbers go into the boxes as they are, so they are inches only while the window's unit
    // is inches, as it is in a new window here.
    void setSizeInches(double width, double height)
    {
        control<QDoubleSpinBox>("physicalWidth")->setValue(width);
        control<QDoubleSpinBox>("physicalHeight")->setValue(height);
    }

    QString printTo(const char* name, bool many, bool accepted = true,
                    std::function<void(QPdfWriter&)> onConfirm = {},
                    std::optional<graphprintlayout::CopyGrid>* grid = nullptr)
    {
        const QString path = folder.filePath(QLatin1String(name));
        // Captured by value because the window keeps the factory after this function has returned.
        // The hook may itself refer to a test's locals, so a later print should go through
        // printTo() again, which replaces the factory.
        window->setPrintTargetFactory(
            [=] { return std::make_unique<PdfTarget>(path, accepted, onConfirm); });
        auto printed = window->printGraphs(many);
        if (grid)
            *grid = printed;
        // The path comes back whether or not anything was printed; `grid` tells the two apart,
        // being empty when printing was refused.
        return path;
    }

    // Declared before the window and therefore destroyed after it. The window stores its size unit
    // when it goes, and that write must still land in the sandbox.
    SettingsSandbox sandbox;
    QTemporaryDir folder;
    std::unique_ptr<MGraphDialog> window;
};

// --- The window ------------------------------------------------------------------------------

TEST_F(GraphDialogFixture, OpensOnAFourInchPlaneWithThreeColouredRows)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Graphing and Graph Paper Utility"));
    EXPECT_EQ(window->objectName(), QStringLiteral("MGraphDialog"));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(control<QDoubleSpinBox>("physicalWidth")->value(), 4.0);
    EXPECT_EQ(control<QDoubleSpinBox>("physicalHeight")->value(), 4.0);
    EXPECT_EQ(control<QSpinBox>("xMin")->value(), -10);
    EXPECT_EQ(control<QSpinBox>("yMax")->value(), 10);
    ASSERT_EQ(window->graphElements()->rowCount(), 3);
    // The lowest byte is red and the highest blue, as the red 0x0505F0 below shows. The first
    // row's 0xAA0000 is therefore a dark blue.
    const int colours[] = {0xAA0000, 0x00AA00, 0xBF197F};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row(i)->elementValue().color(), colours[i]) << i;
    // A row the user adds next is red.
    window->graphElements()->addElementWidget();
    EXPECT_EQ(row(3)->elementValue().color(), 0x0505F0);
    EXPECT_EQ(window->graphPreview()->sizeHintMargin(), 5);
    EXPECT_NE(window->graphPreview()->printable(), nullptr);
    // Hides the fixture's temporary folder inside this test; this one comes from the environment
    // and is usually empty.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty())
        window->grab().save(folder + QStringLiteral("/graph-utility-new.png"));
}

// The window opens on its standard plane shown whole: no scroll bar hides
// its right edge.
TEST_F(GraphDialogFixture, OpensWideEnoughForItsStandardGraph)
{
    window->show();
    // The scroll area has its real size only once the window is shown, so the widths are read
    // after this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* scroll = control<QScrollArea>("scrollArea");
    ASSERT_NE(scroll, nullptr);
    EXPECT_GE(scroll->viewport()->width(), window->graphPreview()->sizeHint().width());
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(window->width(), 800);
    EXPECT_EQ(window->height(), 665);
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty())
        window->grab().save(folder + QStringLiteral("/graph-utility-opened.png"));
}

// Each keystroke redraws, and the redraw leaves the command's outcome in
// its row; the settings' controls redraw too.
TEST_F(GraphDialogFixture, EditsRedrawThePreviewAndShowEachCommandsError)
{
    const QSize before = window->graphPreview()->extentSize();
    // A negative radius makes a command that can be read but not drawn. The error must reach both
    // the element and the tooltip of the row's warning.
    row(0)->textField()->setText(QStringLiteral("circle(0, 0, -1)"));
    EXPECT_FALSE(row(0)->elementValue().errorText().isEmpty());
    EXPECT_FALSE(row(0)->warningLabel()->toolTip().isEmpty());
    row(0)->textField()->setText(QStringLiteral("circle(0, 0, 1)"));
    EXPECT_TRUE(row(0)->elementValue().errorText().isEmpty());
    setSizeInches(2.0, 2.0);
    // Going from 4 to 2 inches must shrink the preview in both directions, which shows that the
    // size boxes redraw it too.
    EXPECT_LT(window->graphPreview()->extentSize().width(), before.width());
    EXPECT_LT(window->graphPreview()->extentSize().height(), before.height());
}

// Driven through its form records, the window hands a change to the
// settings first, then to the rows, and a menu choice to the presets.
TEST_F(GraphDialogFixture, FormRecordsReachTheSettingsAndTheRows)
{
    OvWidget* xMin = window->record("xMin");
    ASSERT_NE(xMin, nullptr);
    // The record gets its value first and the window is told afterwards, the order in which a real
    // change of the control arrives.
    xMin->setValue(-3);
    window->formWidgetChanged(xMin, -3);
    EXPECT_EQ(window->settings().xMin(), -3);

    OvWidget* link = window->record("addQuestionElement");
    ASSERT_NE(link, nullptr);
    const int rows = window->graphElements()->rowCount();
    // A value of 0 must add no row; the same record with 1 adds exactly one.
    window->formWidgetChanged(link, 0);
    EXPECT_EQ(window->graphElements()->rowCount(), rows);
    window->formWidgetChanged(link, 1);
    EXPECT_EQ(window->graphElements()->rowCount(), rows + 1);

    window->formWidgetNotified(window->record("logicalSizePresets"), 4);
    EXPECT_EQ(window->settings().xMax(), 4);
    EXPECT_EQ(window->settings().xUnitKind(), 3);
    // Unit kinds count from 1 and the list's entries from 0, so kind 3 is entry 2.
    EXPECT_EQ(control<QComboBox>("xUnits")->currentIndex(), 2);
    // Neither a record of another window nor no record at all changes anything.
    OvSpinBox stranger{QStringLiteral("xMax")};
    // The stranger has the name of a setting but is another object. The value must stay at 4
    // rather than become 9, so a matching name is not enough.
    window->formWidgetChanged(&stranger, 9);
    window->formWidgetChanged(nullptr, 1);
    EXPECT_EQ(window->settings().xMax(), 4);
}

TEST_F(GraphDialogFixture, EscapeClosesTheWindowAndOtherKeysAreLeftAlone)
{
    // On the heap and not in a smart pointer, because closing it deletes it; a second owner would
    // delete it again.
    auto* shown = new MGraphDialog;
    shown->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<MGraphDialog> alive(shown);
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_F1}) {
        // Key events start out accepted, so finding one not accepted afterwards means that the
        // window passed it on.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(shown, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
        EXPECT_TRUE(shown->isVisible()) << key;
    }
    // Escape in the focused command row reaches the window.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, Qt::Key_Escape);
    // Closing merely schedules the deletion. No event loop runs here to carry it out, so the
    // pending delete is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    // Cleans up if the window did not close; when it did, the pointer is null and this does
    // nothing.
    delete alive.data();
}

TEST_F(GraphDialogFixture, TheSizeUnitIsKeptFromWindowToWindow)
{
    // The old window goes first because it stores its own unit when destroyed, which would
    // overwrite the value set on the next line.
    window.reset();
    QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), 1);
    window = std::make_unique<MGraphDialog>();
    EXPECT_EQ(control<QComboBox>("physicalUnits")->currentIndex(), 1);
    // The same 4 inches shown in centimetres: 4 x 2.54 = 10.16. The settings keep the size in
    // 1440ths of an inch whatever the unit, so 4 x 1440 = 5760.
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>("physicalWidth")->value(), 10.16);
    EXPECT_DOUBLE_EQ(window->settings().physicalWidth(), 5760.0);
    // Changing the unit and destroying the window must write it back; the next window then opens
    // with it. Both directions are tried, so a fixed default cannot pass.
    control<QComboBox>("physicalUnits")->setCurrentIndex(0);
    window.reset();
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/MarginUnits")).toInt(), 0);
    window = std::make_unique<MGraphDialog>();
    EXPECT_EQ(control<QComboBox>("physicalUnits")->currentIndex(), 0);
    control<QComboBox>("physicalUnits")->setCurrentIndex(1);
    window.reset();
    window = std::make_unique<MGraphDialog>();
    EXPECT_EQ(control<QComboBox>("physicalUnits")->currentIndex(), 1);
}

TEST_F(GraphDialogFixture, PrintIconsFollowTheColourScheme)
{
    const auto imageOf = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QIcon light(QStringLiteral(":/res/Toolbar/Print.svg"));
    const QIcon dark(QStringLiteral(":/res/Toolbar/Print Dark.svg"));
    const QIcon manyLight(QStringLiteral(":/res/Toolbar/Print Many.svg"));
    const QIcon manyDark(QStringLiteral(":/res/Toolbar/Print Many Dark.svg"));
    for (const QIcon* icon : {&light, &dark, &manyLight, &manyDark})
        ASSERT_FALSE(imageOf(*icon).isNull());
    // The pictures must differ from one another, or the comparisons below would hold for the wrong
    // icon as well.
    EXPECT_NE(imageOf(light), imageOf(manyLight));
    EXPECT_NE(imageOf(manyLight), imageOf(manyDark));
    // Only 2 selects the dark icons; 1 and 0 both give the light ones. The order goes from dark to
    // light and back, so the icons have to change in both directions.
    for (int scheme : {2, 1, 0, 2}) {
        window->updateForDarkLightMode(scheme);
        EXPECT_EQ(imageOf(window->printOneAction()->icon()), imageOf(scheme == 2 ? dark : light)) << scheme;
        EXPECT_EQ(imageOf(window->printManyAction()->icon()), imageOf(scheme == 2 ? manyDark : manyLight)) << scheme;
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Before Qt 6.5 a dark application palette is how the dark scheme
    // arrives; the window follows it at once and back.
    const QPalette saved = QApplication::palette();
    QPalette darkPalette = saved;
    darkPalette.setColor(QPalette::Window, QColor(32, 32, 32));
    darkPalette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    darkPalette.setColor(QPalette::Base, QColor(45, 45, 45));
    darkPalette.setColor(QPalette::Text, QColor(230, 230, 230));
    darkPalette.setColor(QPalette::Button, QColor(50, 50, 50));
    darkPalette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    // Puts the window into the light state first, so the dark icons seen next can only come from
    // the palette.
    window->updateForDarkLightMode(1);
    QApplication::setPalette(darkPalette);
    QCoreApplication::processEvents();
    EXPECT_EQ(imageOf(window->printOneAction()->icon()), imageOf(dark));
    EXPECT_EQ(imageOf(window->printManyAction()->icon()), imageOf(manyDark));
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty()) {
        window->showAdvancedExample(8);
        window->grab().save(folder + QStringLiteral("/graph-utility-dark.png"));
    }
    // The palette is shared by the whole application; putting it back also tests the way back to
    // the light icons.
    QApplication::setPalette(saved);
    QCoreApplication::processEvents();
    EXPECT_EQ(imageOf(window->printOneAction()->icon()), imageOf(light));
#endif
}

TEST_F(GraphDialogFixture, HelpOpensTheGraphTopic)
{
    struct Recorder : UrlOpener
    {
        bool openUrl(const QUrl& url) override
        {
            opened.append(url);
            return true;
        }
        QList<QUrl> opened;
    } recorder;
    // Comes after the recorder so that it is destroyed first and the opener in use stays valid to
    // the end.
    ScopedUrlOpener scope(recorder);
    window->findChild<QAction*>(QStringLiteral("actionHelp"))->trigger();
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.front().fragment(), QStringLiteral("/features/graph"));
}

// --- Examples --------------------------------------------------------------------------------

// Every built-in example draws: no row is left with an error, and the
// controls show what the example set.
TEST_F(GraphDialogFixture, EveryExampleDrawsWithoutAnError)
{
    for (bool advanced : {false, true}) {
        const int count = advanced ? MGraphDialog::kAdvancedExampleCount : MGraphDialog::kSimpleExampleCount;
        for (int n = 1; n <= count; ++n) {
            advanced ? window->showAdvancedExample(n) : window->showSimpleExample(n);
            EXPECT_FALSE(command(0).isEmpty()) << advanced << " " << n;
            // Goes over all rows, including those the example leaves empty, because an emptied row
            // must not keep an old error either.
            for (int i = 0; i < window->graphElements()->rowCount(); ++i) {
                EXPECT_EQ(row(i)->elementValue().errorText().toQString(), QString())
                    << (advanced ? "advanced " : "simple ") << n << " row " << i << " " << command(i).toStdString();
            }
            const MGraphSettings& s = window->settings();
            EXPECT_EQ(control<QSpinBox>("xMin")->value(), s.xMin()) << n;
            EXPECT_EQ(control<QSpinBox>("yMax")->value(), s.yMax()) << n;
            // Settings are in 1440ths of an inch and the box in inches. The tolerance of half a
            // hundredth allows for a box that shows two decimals.
            EXPECT_NEAR(control<QDoubleSpinBox>("physicalWidth")->value(), s.physicalWidth() / 1440.0, 0.005) << n;
            EXPECT_EQ(control<QComboBox>("xUnits")->currentIndex(), s.xUnitKind() - 1) << n;
        }
    }
}

TEST_F(GraphDialogFixture, AdvancedExampleOneShowsTheBellCurveOnAWideStrip)
{
    window->showAdvancedExample(1);
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>("physicalWidth")->value(), 7.2);
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>("physicalHeight")->value(), 2.4);
    EXPECT_EQ(control<QSpinBox>("xMin")->value(), -3);
    EXPECT_EQ(control<QSpinBox>("yMin")->value(), 0);
    EXPECT_EQ(control<QSpinBox>("yMax")->value(), 2);
    ASSERT_EQ(window->graphElements()->rowCount(), 4);
    EXPECT_EQ(command(0), QStringLiteral("e^-xx"));
    EXPECT_EQ(row(1)->elementValue().color(), 0x0000FF);
    // The preview is as wide as the strip and far less tall.
    const QSize extent = window->graphPreview()->extentSize();
    // The strip is 7.2 x 2.4 inches, three times as wide as it is high. Asking for twice leaves
    // room for margins around the drawing.
    EXPECT_GT(extent.width(), 2 * extent.height());

    // Wider than the window's preview, the strip scrolls rather than being
    // cut at both ends.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* scroll = control<QScrollArea>("scrollArea");
    ASSERT_NE(scroll, nullptr);
    // The scrolled widget must be at least as wide as the drawing; a narrower one would cut it off
    // while the scroll bar found nothing to scroll.
    EXPECT_GE(scroll->widget()->width(), extent.width());
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);

    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    const QImage shot = window->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (!folder.isEmpty())
        shot.save(folder + QStringLiteral("/graph-utility-advanced-1.png"));
}

// Rows beyond the fourth keep their place, emptied and grey; the examples
// of two rows or one leave the rows as many as they were.
TEST_F(GraphDialogFixture, ExamplesEmptyTheRowsTheyDoNotUse)
{
    while (window->graphElements()->rowCount() < 6)
        window->graphElements()->addElementWidget();
    // Six filled rows, so that an empty one afterwards shows the example cleared it.
    for (int i = 0; i < 6; ++i)
        row(i)->textField()->setText(QStringLiteral("x + %1").arg(i));
    window->showAdvancedExample(5);
    ASSERT_EQ(window->graphElements()->rowCount(), 6);
    EXPECT_EQ(command(0), QStringLiteral("sin(2x)/x"));
    EXPECT_EQ(window->settings().xUnitKind(), 3);
    // This example uses one row, so indices 1 to 5 must be empty. Of these just 4 and 5, beyond
    // the fourth row, turn grey, both in the element and in the colour button.
    for (int i = 1; i < 6; ++i)
        EXPECT_TRUE(command(i).isEmpty()) << i;
    for (int i = 4; i < 6; ++i) {
        EXPECT_EQ(row(i)->elementValue().color(), 0x323232) << i;
        EXPECT_EQ(row(i)->colorPicker()->color(), QColor(0x32, 0x32, 0x32)) << i;
    }
    EXPECT_EQ(row(3)->elementValue().color(), 0x0505F0);

    window.reset();
    window = std::make_unique<MGraphDialog>();
    window->showAdvancedExample(4);
    // A new window has three rows and this example leaves it at three. The next one fills a fourth
    // command, so a row has to be added for it.
    EXPECT_EQ(window->graphElements()->rowCount(), 3);
    window->showSimpleExample(6);
    EXPECT_EQ(window->graphElements()->rowCount(), 4);
    EXPECT_EQ(command(3), QStringLiteral("(4, 2)"));
}

TEST(GraphDialogExamplesTest, TheChoiceSkipsTheLastTwoAndNeverOpensWithTheBarredOne)
{
    const struct Case
    {
        const char* what;
        MGraphDialog::RecentExamples recent;
        // A number that may not open a run; 0 bars none, since the numbers start at 1.
        int neverFirst;
        std::vector<int> draws;
        int chosen;
        int drawsTaken;
    } cases[] = {
        {"first draw allowed", {3, 5}, 0, {7}, 7, 1},
        {"both remembered ones drawn again", {3, 5}, 0, {3, 5, 5, 3, 8}, 8, 5},
        {"barred first", {0, 0}, 6, {6, 6, 2}, 2, 3},
        {"barred only at first", {2, 0}, 6, {6}, 6, 1},
        {"nothing shown yet: 0 is no number", {0, 0}, 0, {1}, 1, 1},
    };
    for (const Case& c : cases) {
        // A copy, because the choice updates the memory and the case's original is still needed
        // for comparison.
        MGraphDialog::RecentExamples recent = c.recent;
        size_t next = 0;
        const int chosen = MGraphDialog::chooseExample(recent, 9, c.neverFirst, [&](int low, int high) {
            EXPECT_EQ(low, 1);
            EXPECT_EQ(high, 9);
            // Once the list is used up its last number repeats, so a choice that draws too often
            // does not read past the end; the count of draws taken then shows the difference.
            return c.draws[std::min(next++, c.draws.size() - 1)];
        });
        EXPECT_EQ(chosen, c.chosen) << c.what;
        EXPECT_EQ(int(next), c.drawsTaken) << c.what;
        EXPECT_EQ(recent.newer, c.chosen) << c.what;
        // The memory shifts by one: the chosen number becomes the newer, the former newer becomes
        // the older, and the former older is free to be chosen again.
        EXPECT_EQ(recent.older, c.recent.newer) << c.what;
    }
}

// A draw that only ever gives a remembered number cannot hold the choice
// forever: it ends at the first allowed number.
TEST(GraphDialogExamplesTest, AStuckDrawEndsTheChoice)
{
    MGraphDialog::RecentExamples recent{1, 2};
    int draws = 0;
    const int chosen = MGraphDialog::chooseExample(recent, 11, 0, [&](int, int) {
        ++draws;
        return 1;
    });
    // The draw gives nothing but 1, which is remembered, as is 2. The search for an allowed number
    // from the low end therefore ends at 3.
    EXPECT_EQ(chosen, 3);
    EXPECT_LE(draws, 1000);
    MGraphDialog::RecentExamples start;
    // With nothing remembered, the barred 6 is all that the draw gives, and the first allowed
    // number is 1.
    EXPECT_EQ(MGraphDialog::chooseExample(start, 9, 6, [](int, int) { return 6; }), 1);
}

// Through the menu commands with the real generator: over a long run no
// example repeats either of the two before it, the two commands keep their
// own memories, the memory is shared by every window, and the first
// advanced example of a run is never the barred one.
TEST_F(GraphDialogFixture, TheExampleCommandsNeverRepeatTheirLastTwo)
{
    // Which example the rows show, by the first row's command.
    std::map<QString, int> simpleOf, advancedOf;
    // Shows each example once by number to learn its first command, so that an example drawn at
    // random can be recognised later.
    for (int n = 1; n <= MGraphDialog::kSimpleExampleCount; ++n) {
        window->showSimpleExample(n);
        simpleOf[command(0)] = n;
    }
    for (int n = 1; n <= MGraphDialog::kAdvancedExampleCount; ++n) {
        window->showAdvancedExample(n);
        advancedOf[command(0)] = n;
    }
    // Equal sizes mean that no two examples of a kind share a first command; otherwise the lookup
    // would mistake one for another.
    ASSERT_EQ(simpleOf.size(), size_t(MGraphDialog::kSimpleExampleCount));
    ASSERT_EQ(advancedOf.size(), size_t(MGraphDialog::kAdvancedExampleCount));

    MGraphDialog other;
    QAction* simple[] = {window->findChild<QAction*>(QStringLiteral("actionSimple_example")),
                         other.findChild<QAction*>(QStringLiteral("actionSimple_example"))};
    QAction* advanced[] = {window->findChild<QAction*>(QStringLiteral("actionAdvanced_example")),
                           other.findChild<QAction*>(QStringLiteral("actionAdvanced_example"))};
    const auto shownBy = [&](int windowIndex, const std::map<QString, int>& of) {
        MGraphDialog& w = windowIndex == 0 ? *window : other;
        // Throws for a command that belongs to no known example, so an unexpected first row cannot
        // pass unnoticed.
        return of.at(w.graphElements()->rowAt(0)->elementValue().commandText().toQString());
    };

    std::set<int> simpleSeen, advancedSeen;
    for (uint32_t seed : {1u, 7u, 2026u}) {
        threadSrand(seed);
        // Each seed starts with nothing remembered, so the check on the first advanced example
        // applies to a true beginning.
        MGraphDialog::simpleExamplesShown() = {};
        MGraphDialog::advancedExamplesShown() = {};
        std::vector<int> simpleRun, advancedRun;
        for (int k = 0; k < 30; ++k) {
            // Rounds 0, 3, 6 and so on use the second window, the others the first. With a memory
            // per window, repeats across the change could occur; the runs list the examples in the
            // order shown, whichever window showed them.
            const int w = k % 3 == 0 ? 1 : 0;
            simple[w]->trigger();
            simpleRun.push_back(shownBy(w, simpleOf));
            advanced[w]->trigger();
            advancedRun.push_back(shownBy(w, advancedOf));
        }
        EXPECT_NE(advancedRun.front(), MGraphDialog::kNeverFirstAdvancedExample) << seed;
        for (const std::vector<int>* run : {&simpleRun, &advancedRun}) {
            for (size_t k = 1; k < run->size(); ++k) {
                EXPECT_NE((*run)[k], (*run)[k - 1]) << seed << " at " << k;
                // The second example has just one before it, so the comparison two back starts
                // with the third.
                if (k >= 2) {
                    EXPECT_NE((*run)[k], (*run)[k - 2]) << seed << " at " << k;
                }
            }
        }
        simpleSeen.insert(simpleRun.begin(), simpleRun.end());
        advancedSeen.insert(advancedRun.begin(), advancedRun.end());
    }
    // Every example comes up: the rule only skips, never bars for good.
    EXPECT_EQ(simpleSeen.size(), size_t(MGraphDialog::kSimpleExampleCount));
    // Three seeds of 30 rounds give 90 draws of each kind to reach every example.
    EXPECT_EQ(advancedSeen.size(), size_t(MGraphDialog::kAdvancedExampleCount));
    // Over many fresh runs the barred example never comes first.
    for (uint32_t seed = 100; seed < 120; ++seed) {
        threadSrand(seed);
        // Clearing the memory makes the next trigger a first one again, which is the case in which
        // the bar applies.
        MGraphDialog::advancedExamplesShown() = {};
        advanced[0]->trigger();
        EXPECT_NE(shownBy(0, advancedOf), MGraphDialog::kNeverFirstAdvancedExample) << seed;
    }
}

// --- Printing through the seam ---------------------------------------------------------------

// A two-inch plane prints as the worked case: three columns of four copies
// on 7.5 x 10 inches, one page, portrait.
TEST_F(GraphDialogFixture, AsManyAsPossibleFillsOnePageWithAGridOfCopies)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    setSizeInches(2.0, 2.0);
    std::optional<graphprintlayout::CopyGrid> grid;
    const QString pdf = printTo("many.pdf", true, true, {}, &grid);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->columns, 3);
    EXPECT_EQ(grid->rows, 4);
    // In 1440ths of an inch: the paint width 7.5 x 1440 = 10800 divided by 3 columns is 3600, and
    // the height 10 x 1440 = 14400 divided by 4 rows is 3600 as well.
    EXPECT_EQ(grid->cellWidth, 3600);
    EXPECT_EQ(grid->cellHeight, 3600);
    const PdfFacts facts = pdfFacts(pdf);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_EQ(facts.points, QSizeF(612, 792));
    const QImage page = rasterise(pdf, 50);
    ASSERT_FALSE(page.isNull());
    const QString shots = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!shots.isEmpty())
        rasterise(pdf, 100).save(shots + QStringLiteral("/graph-utility-print-many.png"));
    // Counts the copies in the picture itself, independently of the grid that the window reported.
    EXPECT_EQ(inkBands(page, true), 3);
    EXPECT_EQ(inkBands(page, false), 4);

    const QString one = printTo("one.pdf", false, true, {}, &grid);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->places.size(), 1);
    EXPECT_EQ(pdfFacts(one).pages, 1);
    const QImage single = rasterise(one, 50);
    EXPECT_EQ(inkBands(single, true), 1);
    EXPECT_EQ(inkBands(single, false), 1);
}

TEST_F(GraphDialogFixture, AWideLowGraphTurnsThePageBeforeTheDialog)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    const struct
    {
        double width, height;
        // On a paint area of 7.5 x 10 inches, 9 x 3 is too wide upright but fits when turned. 6.5
        // x 3 fits as it is. 9 x 8.5 is too wide upright and would be too high when turned, with
        // 7.5 inches there, so the page stays upright.
        bool landscape;
    } cases[] = {{9.0, 3.0, true}, {6.5, 3.0, false}, {9.0, 8.5, false}};
    for (const auto& c : cases) {
        setSizeInches(c.width, c.height);
        QPageLayout::Orientation atDialog = QPageLayout::Portrait;
        // The hook reads the orientation while the dialog is being confirmed, so a page turned
        // only afterwards would fail.
        const QString pdf = printTo(c.landscape ? "wide.pdf" : "narrow.pdf", false, true,
                                    [&](QPdfWriter& writer) { atDialog = writer.pageLayout().orientation(); });
        EXPECT_EQ(atDialog == QPageLayout::Landscape, c.landscape) << c.width << " x " << c.height;
        EXPECT_EQ(pdfFacts(pdf).points, c.landscape ? QSizeF(792, 612) : QSizeF(612, 792)) << c.width;
        // Two cases share the name "narrow.pdf"; removing the file ensures that the next reading
        // is of a new printout.
        QFile::remove(pdf);
    }
}

TEST_F(GraphDialogFixture, AGraphLargerThanThePagePrintsOneCopy)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    // 7.4 inches fits the 7.5-inch width, but 12 inches exceeds the 10-inch height. Asking for
    // many copies must still give one rather than none.
    setSizeInches(7.4, 12.0);
    std::optional<graphprintlayout::CopyGrid> grid;
    const QString pdf = printTo("large.pdf", true, true, {}, &grid);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->places.size(), 1);
    EXPECT_EQ(pdfFacts(pdf).pages, 1);
    const QImage page = rasterise(pdf, 30);
    const QString shots = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!shots.isEmpty())
        page.save(shots + QStringLiteral("/graph-utility-print-large.png"));
    EXPECT_EQ(inkBands(page, true), 1);
}

TEST_F(GraphDialogFixture, ACancelledDialogPrintsNothing)
{
    const int before = PdfTarget::confirmations();
    std::optional<graphprintlayout::CopyGrid> grid;
    const QString pdf = printTo("cancelled.pdf", true, false, {}, &grid);
    // One more confirmation proves that the dialog was reached, so the empty result comes from the
    // refusal and not from an earlier exit.
    EXPECT_EQ(PdfTarget::confirmations(), before + 1);
    EXPECT_FALSE(grid.has_value());
    // The writer may create its file or not; either is accepted as long as no content was written.
    EXPECT_TRUE(!QFileInfo::exists(pdf) || QFileInfo(pdf).size() == 0);
}

// A driver that gives a bad rectangle once the page is painted falls back
// on the one read before the dialog; two bad ones on 8 x 10 inches. Each
// says so in the log, and printing goes on.
TEST_F(GraphDialogFixture, BadPaintRectanglesAreReplacedWithAWarning)
{
    const QMarginsF wide(3.0, 3.0, 3.0, 3.0); // leaves 2.5 x 5 inches
    const struct Case
    {
        const char* name;
        bool badBefore;
        bool badAfter;
        const char* warning;
        // Width the cells must share out, in 1440ths of an inch: 7.5 inches is 10800 and the
        // generic 8 inches is 11520.
        int areaWidth;
    } cases[] = {
        {"good.pdf", false, false, nullptr, 10800},
        {"bad-once.pdf", false, true, "Printer returned a bad paint rect.  Using original value.", 10800},
        {"bad-twice.pdf", true, true, "Printer returned two bad paint rects.  Using generic value.", 11520},
    };
    setSizeInches(2.0, 2.0);
    for (const Case& c : cases) {
        // A new capture for each case, so that one case's warning cannot satisfy or spoil the
        // next.
        LogCapture log;
        const QString path = folder.filePath(QLatin1String(c.name));
        window->setPrintTargetFactory([&] {
            auto target = std::make_unique<PdfTarget>(path, true, [&](QPdfWriter& writer) {
                // Runs during the confirmation, so it spoils the rectangle read after the dialog.
                // The change made to the finished target below comes before it is handed over and
                // spoils the earlier reading.
                if (c.badAfter) {
                    EXPECT_TRUE(writer.setPageMargins(wide, QPageLayout::Inch));
                }
            });
            if (c.badBefore) {
                EXPECT_TRUE(static_cast<QPdfWriter*>(target->device())->setPageMargins(wide, QPageLayout::Inch));
            }
            return target;
        });
        const std::optional<graphprintlayout::CopyGrid> grid = window->printGraphs(true);
        ASSERT_TRUE(grid.has_value()) << c.name;
        // The cells share out the area the choice stood on.
        EXPECT_LE(c.areaWidth - grid->cellWidth * grid->columns, grid->columns) << c.name;
        // Whole-number cells can leave a remainder no larger than the column count. The wrong area
        // would show: with three columns, cells cut from 10800 leave 720 of 11520 uncovered.
        EXPECT_GE(c.areaWidth - grid->cellWidth * grid->columns, 0) << c.name;
        const QString text = log.text();
        if (c.warning) {
            EXPECT_TRUE(text.contains(QStringLiteral("MGraphDialog::printGraphs() - ") + QLatin1String(c.warning)))
                << c.name << "\n" << text.toStdString();
        } else {
            EXPECT_FALSE(text.contains(QStringLiteral("bad paint rect"))) << text.toStdString();
        }
        EXPECT_TRUE(QFileInfo(path).size() > 0) << c.name;
    }
}

// The printer and its dialog, printing to a file: the page replaces an
// older printout only when whole. On a disk with room for half of it the
// window says the file could not be written and printed nothing, and the
// older printout stays byte for byte with nothing beside it.
TEST_F(GraphDialogFixture, ThePrinterReplacesAFileOnlyWithAWholePage)
{
    const QString path = folder.filePath(QStringLiteral("graph.pdf"));
    const auto printToFile = [&](QDialog& dialog) {
        // A dialog that could not be set to print to the file is rejected, so the test fails on
        // its result instead of waiting for an answer.
        if (!acceptPrintingToFile(dialog, path))
            dialog.reject();
    };
    {
        // This first printout meets no limit and provides the older file that the second attempt
        // must leave alone. The braces end this answerer before the next one starts.
        ModalAnswerer answerer(QMessageBox::Ok, printToFile);
        EXPECT_TRUE(window->printGraphs(true).has_value());
        EXPECT_TRUE(answerer.boxes().isEmpty());
    }
    const QByteArray old = fileBytes(path);
    ASSERT_TRUE(isCompletePdf(old)) << old.size() << " bytes";

    ModalAnswerer answerer(QMessageBox::Ok, printToFile);
    {
        // Half the older file's size is too little for the same page again. The limit is lifted at
        // the closing brace, before the results are read.
        FileSizeLimit full(rlim_t(old.size() / 2));
        ASSERT_TRUE(full.isActive());
        EXPECT_FALSE(window->printGraphs(true).has_value());
    }
    ASSERT_EQ(answerer.boxes().size(), 1);
    const QString expected = QStringLiteral("Could not write to file %1\n\n%2").arg(path, FileSizeLimit::refusalText());
    EXPECT_EQ(answerer.boxes()[0].text.toStdString(), expected.toStdString());
    // Compared inside EXPECT_TRUE so that a failure does not dump the bytes of both files.
    EXPECT_TRUE(fileBytes(path) == old);
    // Hidden files are listed too, so a partly written temporary file left in the folder would be
    // noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("graph.pdf")});
}

} // namespace graphdialogtest
