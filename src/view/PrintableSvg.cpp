#include "view/PrintableSvg.h"

#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "math/values/MPrintable.h"

#include <QBuffer>
#include <QSvgGenerator>

namespace {

constexpr int kSvgDpi = 96;

int toSvgPixels(int logical)
{
    return mulDivRound(logical, kSvgDpi, MDrawContext::kLogicalUnitsPerInch);
}

QByteArray generateSvg(MPrintable& printable)
{
    MExtent extent;
    printable.measure(extent);
    const QSize size(toSvgPixels(extent.width()), toSvgPixels(extent.height()));

    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kSvgDpi);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));

    MDrawContext context(&generator);
    context.setZoom(0, 1);
    IntPoint position(0, -extent.ascent());
    printable.draw(extent, context, position, 0);
    context.painter()->end();
    return svg;
}

} // namespace

QByteArray printableToSvg(MPrintable& printable)
{
    return generateSvg(printable);
}
