#include "custom/GraphPrintLayout.h"

#include "core/FileReplacement.h"
#include "shell/MGlobalObject.h"
#include "view/PrinterFileOutput.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace graphprintlayout {

namespace {

constexpr double kTwipsPerInch = 1440.0;

int areaTwips(double inches)
{
    const double twips = std::round(inches * kTwipsPerInch); // half away from zero
    return int(std::clamp(twips, 0.0, double(kMaxAreaTwips)));
}

// How many copies of `graph` twips fit along `area` with the gap between
// them, between 1 and the cap. A graph measured as nothing (or less) counts
// as a point, which must not divide by the gap's negative.
int copiesAlong(int area, int graph)
{
    const int64_t fitting = (int64_t(area) + kCopyGap) / (int64_t(std::max(graph, 0)) + kCopyGap);
    return int(std::clamp<int64_t>(fitting, 1, kMaxCopiesPerSide));
}

} // namespace

bool wantsLandscape(int graphWidth, int graphHeight)
{
    return graphWidth > kLandscapeWidth && graphHeight < kLandscapeWidth;
}

bool isUsable(const QRectF& inches)
{
    return std::isfinite(inches.width()) && std::isfinite(inches.height()) && inches.width() >= kMinUsableInches
           && inches.height() >= kMinUsableInches;
}

PaintArea choosePaintArea(const QRectF& original, const QRectF& printed)
{
    if (isUsable(printed))
        return {areaTwips(printed.width()), areaTwips(printed.height()), AreaSource::Printed};
    if (isUsable(original))
        return {areaTwips(original.width()), areaTwips(original.height()), AreaSource::Original};
    return {areaTwips(kGenericWidthInches), areaTwips(kGenericHeightInches), AreaSource::Generic};
}

const char* warningFor(AreaSource source)
{
    switch (source) {
    case AreaSource::Original:
        return "MGraphDialog::printGraphs() - Printer returned a bad paint rect.  Using original value.";
    case AreaSource::Generic:
        return "MGraphDialog::printGraphs() - Printer returned two bad paint rects.  Using generic value.";
    case AreaSource::Printed:
        break;
    }
    return "";
}

CopyGrid layoutCopies(const PaintArea& area, const GraphExtent& graph, bool asManyAsPossible)
{
    CopyGrid grid;
    const int ascent = graph.ascent();
    if (!asManyAsPossible) {
        // Each halving truncates toward zero, as the integer division does.
        grid.cellWidth = area.width;
        grid.cellHeight = area.height;
        grid.places.append(IntPoint(area.width / 2 - graph.width / 2, graph.height / 2 - area.height / 2 - ascent));
        return grid;
    }
    grid.columns = copiesAlong(area.width, graph.width);
    grid.rows = copiesAlong(area.height, graph.height);
    grid.cellWidth = area.width / grid.columns;
    grid.cellHeight = area.height / grid.rows;
    grid.places.reserve(grid.columns * grid.rows);
    for (int i = 0; i < grid.columns; ++i) {
        for (int j = 0; j < grid.rows; ++j)
            grid.places.append(IntPoint(i * grid.cellWidth + (grid.cellWidth - graph.width) / 2,
                                        -(j * grid.cellHeight) - (grid.cellHeight - graph.height) / 2 - ascent));
    }
    return grid;
}

} // namespace graphprintlayout

namespace {

class PrinterGraphPrintTarget : public GraphPrintTarget
{
public:
    PrinterGraphPrintTarget() : m_printer(QPrinter::HighResolution) {}

    QPagedPaintDevice* device() override { return &m_printer; }

    bool confirm() override
    {
        // No parent: the graphing window may be one of several, and the
        // dialog belongs to this print alone.
        QPrintDialog dialog(&m_printer, nullptr);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        m_output = std::make_unique<PrinterFileOutput>(m_printer);
        if (m_output->isReady())
            return true;
        // A file that cannot be written aside is not printed at all; the
        // user is told why.
        finish();
        return false;
    }

    bool finish() override
    {
        QString error;
        if (!m_output || m_output->commit(&error))
            return true;
        QMessageBox::warning(nullptr, globalObject.programInfo.m_trFullName,
                             fileNotWrittenText(m_output->targetPath(), error));
        return false;
    }

private:
    QPrinter m_printer;
    std::unique_ptr<PrinterFileOutput> m_output;
};

} // namespace

std::unique_ptr<GraphPrintTarget> makePrinterTarget()
{
    return std::make_unique<PrinterGraphPrintTarget>();
}
