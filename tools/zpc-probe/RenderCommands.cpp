#include "ProbeCommands.h"

#include "core/IntGeometry.h"
#include "math/expression/MExpression.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

// The rendering a person looks at: screen size unless told otherwise, with
// room around the drawing.
constexpr double kDefaultZoomPercent = 100;
constexpr double kMaxZoomPercent = 2000;
constexpr int kRenderMinMargin = 18;
constexpr int kRenderPad = 10;

// The rendering is transparent; people look at it on white.
QImage onWhite(const QImage& image)
{
    QImage result(image.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, image);
    return result;
}

} // namespace

int runRender(const QStringList& args)
{
    QStringList rest = args;
    double zoomPercent = kDefaultZoomPercent;
    const qsizetype zoomAt = rest.indexOf(QStringLiteral("--zoom"));
    if (zoomAt >= 0) {
        bool ok = false;
        zoomPercent = zoomAt + 1 < rest.size() ? rest.at(zoomAt + 1).toDouble(&ok) : 0;
        if (!ok || !std::isfinite(zoomPercent) || zoomPercent <= 0 || zoomPercent > kMaxZoomPercent)
            return probeBadArgument(QStringLiteral("--zoom takes a percentage above 0 and at most 2000"));
        rest.remove(zoomAt, 2);
    }
    // --holder reads the text as a math holder does (brackets, relations,
    // unreadable text highlighted) and draws the holder.
    const bool asHolder = rest.removeAll(QStringLiteral("--holder")) > 0;
    if (rest.size() != 2)
        return probeBadArgument(QStringLiteral("render takes TEXT OUT.png [--zoom PERCENT] [--holder]"));

    const QByteArray text = rest.first().toUtf8();
    MExpression expression;
    MMathObject holder;
    MPrintable* printable = &expression;
    if (asHolder) {
        holder.setFromText(CString(text.constData()));
        std::printf("kind %d\n", holder.kind());
        printable = &holder;
    } else {
        expression = MExpression(text.constData());
        if (!expression.isValid())
            std::fprintf(stderr, "zpc-probe: '%s' is not a valid expression; drawing it anyway\n", text.constData());
    }

    MExtent extent;
    printable->measure(extent);
    std::printf("%s\n", extent.toString().c_str());

    QImage image;
    IntRect margins(kRenderMinMargin, kRenderMinMargin, kRenderMinMargin, kRenderMinMargin);
    if (!printable->renderToImage(image, zoomPercent, margins, kRenderMinMargin, kRenderPad) && image.isNull()) {
        std::fprintf(stderr, "zpc-probe: the item could not be rendered\n");
        return ProbeFailed;
    }
    if (!onWhite(image).save(rest.at(1), "PNG")) {
        std::fprintf(stderr, "zpc-probe: could not write '%s'\n", rest.at(1).toUtf8().constData());
        return ProbeFailed;
    }
    return ProbeOk;
}
