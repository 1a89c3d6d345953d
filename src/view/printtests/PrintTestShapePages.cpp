#include "view/printtests/PrintTestShapePages.h"

#include "view/printtests/PrintTestFrame.h"

// The pages' samples come with the figures and planes they draw; until then
// each page carries its title.

namespace PrintTests {

void printGraphPage(MDrawContext& context)
{
    beginPage(context, QStringLiteral("Qt %1 (%2) - MGraph Print Test"));
}

void printLineGraphPage(MDrawContext& context)
{
    beginPage(context, QStringLiteral("Qt %1 (%2) - Line Graph Print Test"));
}

void printShapePage(MDrawContext& context)
{
    beginPage(context, QStringLiteral("Qt %1 (%2) - Shape Print Test"));
}

void printShape2Page(MDrawContext& context)
{
    beginPage(context, QStringLiteral("Qt %1 (%2) - Shape 2 Print Test"));
}

void printGeoGraphsPage(MDrawContext& context)
{
    beginPage(context, QStringLiteral("Qt %1 (%2) - Geo Graphs Print Test"));
}

} // namespace PrintTests
