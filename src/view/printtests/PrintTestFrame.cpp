/*
 * Lays out a test page from the top down: y falls as the page goes on, so each step down is a
 * subtraction. A page starts with beginPage and hands the position it returns to one sample
 * routine after another, each of which moves it on. A sample is drawn twice, first with a last
 * argument of 1 to measure it and then with 0 to paint it over its box.
 */
#include "view/printtests/PrintTestFrame.h"

#include "catalog/ProgramInfo.h"
#include "math/values/MDrawContext.h"
#include "math/values/MExtent.h"
#include "math/values/MFonts.h"
#include "math/values/MPrintable.h"

namespace PrintTests {

namespace {

// The toolkit version the page titles name; the pages compare measurements
// against values taken with it.
constexpr const char* kTitleToolkitVersion = "6.11.3";

constexpr int kTitleY = -720;
constexpr int kFirstSampleDrop = 900;
constexpr int kSampleX = 3500;
constexpr int kNumbersX = 360;
constexpr int kTextLineStep = 700;
constexpr int kPrintableGap = 360;

void drawSummary(MDrawContext& context, const MExtent& extent, IntPoint at)
{
    MExtent ignored;
    context.drawText(ignored, cachedTimesFont(), extentSummary(extent), at, 0);
}

} // namespace

QString extentSummary(const MExtent& extent)
{
    return QString::asprintf("W:%4i  H:%3i  D:%3i", int(extent.width()), int(extent.height()),
                             int(extent.descent()));
}

QString pageTitle(const QString& titlePattern)
{
    // Both values go in with one call, so a percent sign in the first could not be taken for the
    // second marker.
    return titlePattern.arg(QLatin1String(kTitleToolkitVersion), ProgramInfo().platformName());
}

IntPoint beginPage(MDrawContext& context, const QString& titlePattern)
{
    IntPoint position(0, kTitleY);
    MExtent extent;
    context.drawText(extent, cachedTimesFont(), pageTitle(titlePattern), position, 0);
    return IntPoint(0, position.y - kFirstSampleDrop);
}

void printTextSampleLine(MDrawContext& context, const QFont& font, const QString& text, IntPoint& position)
{
    const IntPoint line = position;
    IntPoint at(kSampleX, line.y);
    MExtent extent;
    // Measuring gets its own copy of the point, so `at` still holds the sample's start for the box
    // and the painting.
    IntPoint measureAt = at;
    context.drawText(extent, font, text, measureAt, 1);
    context.drawBoundingBox(at, extent, kSampleBoxColour);
    MExtent drawn;
    context.drawText(drawn, font, text, at, 0);
    drawSummary(context, extent, IntPoint(kNumbersX, line.y));
    position = IntPoint(line.x, line.y - kTextLineStep);
}

void printPrintableSampleLine(MDrawContext& context, MPrintable& printable, IntPoint& position)
{
    const IntPoint line = position;
    MExtent extent;
    IntPoint measureAt = line;
    printable.draw(extent, context, measureAt, 1);
    const int ascent = extent.height() - extent.descent();
    // The current line is the sample's top, but drawing starts at the baseline. With y -1620,
    // height 500 and descent 150, the ascent is 350, the baseline -1970 and the next top -1620 -
    // (500 + 360) = -2480.
    IntPoint baseline(kSampleX, line.y - ascent);
    context.drawBoundingBox(baseline, extent, kSampleBoxColour);
    MExtent drawn;
    IntPoint drawAt = baseline;
    printable.draw(drawn, context, drawAt, 0);
    drawSummary(context, extent, IntPoint(kNumbersX, line.y - ascent));
    position = IntPoint(line.x, line.y - (extent.height() + kPrintableGap));
}

} // namespace PrintTests
