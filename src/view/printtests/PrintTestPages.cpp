#include "view/printtests/PrintTestPages.h"

#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "view/printtests/PrintTestContentPages.h"
#include "view/printtests/PrintTestShapePages.h"

#include <QFont>

#include <array>

namespace PrintTests {

namespace {

using PageRoutine = void (*)(MDrawContext&);

// Combo indices kFirstTestPage..kLastTestPage in order.
constexpr std::array<PageRoutine, kLastTestPage> kTestPages = {
    &printBaseFontPage,       &printSymbolFontPage,   &printVariableFontPage, &printNumberPage,
    &printTermPage,           &printBasicExpressionPage, &printFunctions1Page, &printFunctions2Page,
    &printFunctions3Page,     &printSubscriptsPage,   &printMatrixPage,       &printSummationPage,
    &printIntegralPage,       &printEvaluationPage,   &printEquationPage,     &printInequalityPage,
    &printFancyTextPage,      &printSimpleObjectsPage, &printGraphPage,       &printLineGraphPage,
    &printShapePage,          &printShape2Page,       &printVerticalListPage, &printGeoGraphsPage,
};

// The sampler's order; PreferQuality comes last so that the shared font is
// left with the strategy it is created with.
constexpr std::array<QFont::StyleStrategy, 12> kSampledStrategies = {
    QFont::PreferDefault,   QFont::PreferBitmap,        QFont::PreferDevice,    QFont::PreferOutline,
    QFont::ForceOutline,    QFont::NoAntialias,         QFont::NoSubpixelAntialias, QFont::PreferAntialias,
    QFont::NoFontMerging,   QFont::PreferNoShaping,     QFont::PreferMatch,     QFont::PreferQuality,
};

constexpr int kStrategyNameX = 6000;
constexpr int kStrategyNameY = -720;

} // namespace

bool printTestPage(MDrawContext& context, int index)
{
    if (index < kFirstTestPage || index > kLastTestPage)
        return false;
    kTestPages[index - kFirstTestPage](context);
    return true;
}

void printAllTestPages(MDrawContext& context)
{
    for (int index = kFirstTestPage; index <= kLastTestPage; ++index) {
        if (index > kFirstTestPage)
            context.newPage();
        printTestPage(context, index);
    }
}

void printStyleStrategySampler(MDrawContext& context)
{
    bool first = true;
    for (const QFont::StyleStrategy strategy : kSampledStrategies) {
        if (!first)
            context.newPage();
        first = false;
        QFont& font = cachedTimesFont();
        font.setStyleStrategy(strategy);
        printTestPage(context, 6);
        // Read back from the font: what it kept, not what was asked for.
        IntPoint at(kStrategyNameX, kStrategyNameY);
        MExtent extent;
        context.drawText(extent, font,
                         QStringLiteral("Font Style Strategy: ") + styleStrategyText(int(font.styleStrategy())), at, 0);
    }
}

bool printEntry(MDrawContext& context, int index)
{
    if (index <= kCurrentView || index >= kEntryCount)
        return false;
    // Twips at zoom 1, black pen, origin at the top left of the printable
    // area.
    context.setZoom(0, 1.0);
    switch (index) {
    case kMathListCheck:
        // No page stands behind this entry: the job stays blank.
        break;
    case kAllTestPages:
        printAllTestPages(context);
        break;
    case kStyleStrategySampler:
        printStyleStrategySampler(context);
        break;
    default:
        printTestPage(context, index);
        break;
    }
    return true;
}

} // namespace PrintTests
