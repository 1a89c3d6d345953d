// Printing the presentation window: the panes exactly as they stand on the
// screen, scaled together onto one page with thin rules between them. The
// printout is a picture of the screen, not a new layout of the questions.

#include "view/MPresentationView.h"

#include "core/FileReplacement.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "model/MDocument.h"
#include "shell/MGlobalObject.h"
#include "view/MPresentationViewWidget.h"
#include "view/PrinterFileOutput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QMessageBox>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Page margins of the printout, in inches: a little more on the left for
// binding or punching.
constexpr double kPrintMarginLeft = 0.675;
constexpr double kPrintMarginTop = 0.4;
constexpr double kPrintMarginRight = 0.5;
constexpr double kPrintMarginBottom = 0.3;
// Beyond this a printer only spends time and memory on a screen picture.
constexpr int kHighestUsefulDpi = 1200;
constexpr int kPrintDpi = 600;
constexpr double kFooterPoints = 6.0;
// The author line is there to be found in the file, not to be seen.
const QColor kAuthorInk(254, 254, 254);
const QColor kNoticeInk(0, 0, 0);
const QColor kDecoyInk(255, 255, 255);

QPageSize printPageSize(const MDocument& document)
{
    QPageSize size(QPageSize::PageSizeId(document.pageSizeCode()));
    if (!size.isValid() && !document.physicalPageSize().isEmpty())
        size = QPageSize(document.physicalPageSize(), QPageSize::Millimeter);
    return size.isValid() ? size : QPageSize(QPageSize::Letter);
}

} // namespace

void MPresentationView::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(printPageSize(globalObject.ensureDocument()));
    printer.setPageOrientation(m_defaultPrintOrientation == kLandscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(kPrintMarginLeft, kPrintMarginTop, kPrintMarginRight, kPrintMarginBottom),
                           QPageLayout::Inch);

    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The orientation chosen now is the default of the next print, kept at
    // once in case the window is not closed normally.
    const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
    if (chosen == QPageLayout::Landscape && m_defaultPrintOrientation == kPortrait) {
        m_defaultPrintOrientation = kLandscape;
        writeSettings();
    } else if (chosen == QPageLayout::Portrait && m_defaultPrintOrientation == kLandscape) {
        m_defaultPrintOrientation = kPortrait;
        writeSettings();
    }
    if (printer.resolution() >= kHighestUsefulDpi)
        printer.setResolution(kPrintDpi);
    // Printed to a file, the page is written aside and replaces the old
    // file only when complete.
    PrinterFileOutput output(printer);
    if (output.isReady())
        printPanes(&printer);
    QString error;
    if (!output.commit(&error))
        QMessageBox::warning(this, globalObject.programInfo.m_trFullName,
                             fileNotWrittenText(output.targetPath(), error));
}

void MPresentationView::printPanes(QPaintDevice* device)
{
    auto* paged = dynamic_cast<QPagedPaintDevice*>(device);
    if (!paged)
        return;
    const QRect paintRect = paged->pageLayout().paintRectPixels(device->logicalDpiX());
    const double W = paintRect.width();
    const double H = paintRect.height();

    MPresentationViewWidget* tl = pane(0);
    MPresentationViewWidget* tr = pane(1);
    MPresentationViewWidget* bl = pane(2);
    MPresentationViewWidget* br = pane(3);
    const double wTL = tl->width();
    const double hTL = tl->height();
    double cw = wTL;
    double ch = hTL;
    switch (m_problemSetup) {
    case kOneQuestion:
        break;
    case kTwoLeftRight:
        cw += tr->width();
        break;
    case kTwoTopBottom:
        ch += bl->height();
        break;
    default:
        cw += tr->width();
        ch += bl->height();
        break;
    }

    MDrawContext context(device);
    QPainter* painter = context.painter();
    const bool dark = MGlobalObject::isDarkMode();
    if (dark)
        setFramesBackground(Qt::white);

    // A pane that was never laid out has no size to scale from.
    if (cw > 0 && ch > 0) {
        const double gap = kPrintGap;
        const double half = kPrintGap / 2.0;
        const QPen rulePen;
        const auto place = [&](double sx, double sy) {
            context.resetTransform();
            painter->scale(sx, sy);
        };
        const auto drawPane = [&](QWidget* widget, double scale, double x, double y) {
            place(scale, scale);
            painter->translate(x, y);
            widget->render(painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        };
        const auto drawRule = [&](double sx, double sy, QLineF line) {
            place(sx, sy);
            painter->setPen(rulePen);
            painter->drawLine(line);
        };
        const double sw = W / cw;
        const double sh = H / ch;
        switch (m_problemSetup) {
        case kOneQuestion:
            drawPane(tl, std::min(sh, sw), 0, 0);
            break;
        case kTwoLeftRight: {
            const double s = std::min(H / ch, W / (cw + gap));
            drawPane(tl, s, 0, 0);
            drawPane(tr, s, wTL + gap, 0);
            // The rules reach the edges of the printable area whatever the
            // panes' proportions.
            drawRule(s, H / ch, QLineF(wTL + half, 0, wTL + half, ch));
            break;
        }
        case kTwoTopBottom: {
            const double t = std::min(H / (ch + gap), sw);
            drawPane(tl, t, 0, 0);
            drawPane(bl, t, 0, hTL + gap);
            drawRule(sw, t, QLineF(0, hTL + half, cw, hTL + half));
            break;
        }
        default: {
            const double m = std::min(H / (ch + gap), W / (cw + gap));
            drawPane(tl, m, 0, 0);
            drawPane(tr, m, wTL + gap, 0);
            drawPane(bl, m, 0, hTL + gap);
            const bool four = m_problemSetup != kThreeQuestions;
            if (four)
                drawPane(br, m, wTL + gap, hTL + gap);
            drawRule(m, H / (ch + gap), QLineF(wTL + half, 0, wTL + half, ch + gap));
            // With three panes the right column holds one pane: the
            // horizontal rule stops at the vertical one.
            if (four)
                drawRule(W / (cw + gap), m, QLineF(0, hTL + half, cw + gap, hTL + half));
            else
                drawRule(m, m, QLineF(0, hTL + half, wTL + half, hTL + half));
            break;
        }
        }
    }

    if (dark)
        updateForDarkLightMode();

    if (context.isPdfTarget()) {
        // Device pixels from the paint rectangle's top-left corner, with y
        // up as the text primitive expects.
        context.resetTransform();
        const int width = int(W);
        const int height = int(H);
        painter->setWindow(0, 0, width, -height);
        painter->setViewport(0, 0, width, height);
        QFont font = cachedTimesFont();
        font.setPixelSize(std::max(1, int(std::lround(kFooterPoints * device->logicalDpiY() / 72.0))));

        const QString notice = QCoreApplication::translate("MPresentationView",
                                                           "Made with %1. Copyright \u00A9 %2 Orvanta Software LLC.")
                                   .arg(globalObject.programInfo.m_trFullName)
                                   .arg(QDate::currentDate().year());
        // The footer hangs in the bottom margin, just below the printable
        // area: on its bottom edge the white decoys would cut into the rules
        // and the panes' lowest lines.
        const int baseline = -(height + context.measureText(font, notice).ascent());
        IntPoint start(0, baseline);
        drawTextWithDecoys(context, font, notice, start, kNoticeInk, kDecoyInk);

        const QString author = QCoreApplication::translate("MPresentationView", "Worksheet by Orvanta Software LLC");
        const int authorWidth = context.measureText(font, author).width();
        IntPoint at(width - authorWidth, baseline);
        MExtent extent;
        painter->setPen(kAuthorInk);
        context.drawText(extent, font, author, at, 0);
    }
}
