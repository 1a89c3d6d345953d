// A coordinate plane exported as SVG holds each of its elements once and
// shows the shading as light as the screen does. The document is written
// without clipping, so nothing may be drawn a second time inside the boxes
// cleared behind the plane's numbers.

#include "view/PrintableSvg.h"

#include "graphs/MGeometryGraph.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "math/values/MPrintable.h"
#include "view/svg/SvgAttributeTable.h"

#include <QColor>
#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kShade = 0xAA0000;
constexpr int kShadeAlpha = 50;
// Channels of a rendered pixel within this of the colour looked for.
constexpr int kShadeChannelTolerance = 4;

std::unique_ptr<MGeometryGraph> shadedTestPlane(const char* inequality)
{
    auto plane = std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 5760, 5760, 1, 1, 0, 1, CString(),
                                                  MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
    plane->graphInequality(MInequality(inequality), kShade, kShade, kShade, kShadeAlpha, 1, 1, 1, 0.01);
    return plane;
}

// The plane as the plane probe and a preview hold it, and as a question
// keeps it: a plain copy of the figure in a line of question text.
std::unique_ptr<MPrintable> planeInHolder(const char* inequality)
{
    return std::make_unique<MMathObject>(static_cast<MShape*>(shadedTestPlane(inequality).release()));
}

std::unique_ptr<MPrintable> planeInQuestionText(const char* inequality)
{
    auto text = std::make_unique<MMathList>();
    text->appendMarkup(CString("Graph it."));
    text->appendShape(new MShape(*shadedTestPlane(inequality)));
    return text;
}

struct PlanePathCount
{
    // Path data that more than one element draws.
    std::map<QString, int> repeated;
    int translucent = 0;
    int total = 0;
};

PlanePathCount countPlanePaths(const QByteArray& svg)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(svg));
    PlanePathCount count;
    std::map<QString, int> byData;
    const QDomNodeList paths = document.elementsByTagName(QStringLiteral("path"));
    for (int i = 0; i < paths.count(); ++i) {
        const QDomElement path = paths.item(i).toElement();
        ++byData[path.attribute(QStringLiteral("d"))];
        count.translucent += path.hasAttribute(QStringLiteral("fill-opacity"));
        ++count.total;
    }
    for (const auto& [data, times] : byData) {
        if (times > 1)
            count.repeated.emplace(data.left(40), times);
    }
    return count;
}

QRgb layerOver(QRgb below, int colorRef, int alpha)
{
    const QColor top(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
    const auto mix = [alpha](int a, int b) { return (b * alpha + a * (255 - alpha) + 127) / 255; };
    return qRgb(mix(qRed(below), top.red()), mix(qGreen(below), top.green()), mix(qBlue(below), top.blue()));
}

int pixelsNear(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += std::abs(qRed(pixel) - qRed(colour)) <= kShadeChannelTolerance
                && std::abs(qGreen(pixel) - qGreen(colour)) <= kShadeChannelTolerance
                && std::abs(qBlue(pixel) - qBlue(colour)) <= kShadeChannelTolerance;
        }
    }
    return count;
}

QImage composedOnWhite(const QImage& image)
{
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    return white;
}

QImage svgRenderedOnWhite(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

class PlaneSvgExportTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { initSvgAttributeTable(); }
};

// The shading of y > x^2 reaches the boxes cleared behind the y numbers;
// that of y > x + 12 lies in a corner no number's box reaches. Both planes,
// alone and in question text, come out with every path once: the axes,
// their arrowheads, the curve and the one translucent shading.
TEST_F(PlaneSvgExportTest, EveryElementIsWrittenOnce)
{
    struct Row
    {
        const char* what;
        std::function<std::unique_ptr<MPrintable>()> make;
    };
    const Row rows[] = {
        {"plane, shading beside the numbers", [] { return planeInHolder("y > x^2"); }},
        {"plane, shading away from the numbers", [] { return planeInHolder("y > x + 12"); }},
        {"question figure", [] { return planeInQuestionText("y > x^2"); }},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<MPrintable> printable = row.make();
        const PlanePathCount count = countPlanePaths(printableToSvg(*printable));
        EXPECT_EQ(count.translucent, 1) << row.what << ": the shading";
        EXPECT_GT(count.total, 6) << row.what << ": two axes with two arrowheads each, grid, curve, shading";
        for (const auto& [data, times] : count.repeated)
            ADD_FAILURE() << row.what << ": '" << data.toStdString() << "...' drawn " << times << " times";
    }
}

// The SVG shows the shading as the screen does: one layer of the colour at
// its alpha over white, and nowhere two layers.
TEST_F(PlaneSvgExportTest, ShadingIsAsLightAsOnTheScreen)
{
    const std::unique_ptr<MPrintable> plane = planeInHolder("y > x^2");
    const QRgb oneLayer = layerOver(qRgb(255, 255, 255), kShade, kShadeAlpha);
    const QRgb twoLayers = layerOver(oneLayer, kShade, kShadeAlpha);

    QImage screen;
    IntRect margins(20, 20, 20, 20);
    ASSERT_TRUE(plane->renderToImage(screen, 100, margins, 10, 0));
    screen = composedOnWhite(screen);
    const QImage svg = svgRenderedOnWhite(printableToSvg(*plane));

    // A few pixels of an anti-aliased edge may come out in the darker colour.
    const int onScreen = pixelsNear(screen, oneLayer);
    const int few = onScreen / 100;
    ASSERT_GT(onScreen, 5000) << "the screen shows the shading in one layer";
    ASSERT_LT(pixelsNear(screen, twoLayers), few);
    const int inSvg = pixelsNear(svg, oneLayer);
    EXPECT_GT(inSvg, onScreen * 9 / 10) << "pixels of the shading in one layer: " << inSvg << " of " << onScreen;
    EXPECT_LT(pixelsNear(svg, twoLayers), few) << "the shading in two layers";
}

} // namespace
