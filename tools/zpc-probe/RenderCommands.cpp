#include "ProbeCommands.h"

#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The rendering a person looks at: screen size unless told otherwise.
constexpr double kDefaultZoomPercent = 100;
constexpr double kMaxZoomPercent = 2000;
// Runs of text are looked at larger than single formulas; widths are twips.
constexpr double kMathListZoomPercent = 200;
constexpr double kMaxWrapWidth = 1440000;
constexpr double kMaxCommandCode = 999;

// Prints the extent and writes the drawing into a PNG.
int writeRendering(MPrintable& printable, double zoomPercent, const QString& path)
{
    MExtent extent;
    printable.measure(extent);
    std::printf("%s\n", extent.toString().c_str());

    QImage image;
    if (!renderForProbe(printable, zoomPercent, image, "item"))
        return ProbeFailed;
    if (!saveOnWhite(image, path))
        return ProbeFailed;
    return ProbeOk;
}

// Takes "--NAME VALUE" out of the arguments; false when the value is missing
// or outside (0, max].
bool takeOption(QStringList& args, const char* name, double max, double& value)
{
    const qsizetype at = args.indexOf(QLatin1String(name));
    if (at < 0)
        return true;
    bool ok = false;
    value = at + 1 < args.size() ? args.at(at + 1).toDouble(&ok) : 0;
    args.remove(at, std::min<qsizetype>(2, args.size() - at));
    return ok && std::isfinite(value) && value > 0 && value <= max;
}

// Cuts every limit of the tree down to its variable and target, as a
// damaged stored limit would come back; typed text cannot say this.
void cutLimits(MExpression& node)
{
    constexpr int kKeptLimitChildren = 2;
    if (node.kind() == ExpressionLimit) {
        while (node.childCount() > kKeptLimitChildren)
            node.childArray().deleteAt(node.childCount() - 1);
        node.clearLayoutCache();
    }
    for (int i = 0; i < node.childCount(); ++i)
        cutLimits(*node.child(i));
}

} // namespace

int runRender(const QStringList& args)
{
    QStringList rest = args;
    double zoomPercent = kDefaultZoomPercent;
    if (!takeOption(rest, "--zoom", kMaxZoomPercent, zoomPercent))
        return probeBadArgument(QStringLiteral("--zoom takes a percentage above 0 and at most 2000"));
    // --holder reads the text as a math holder does (brackets, relations,
    // unreadable text highlighted) and draws the holder.
    const bool asHolder = rest.removeAll(QStringLiteral("--holder")) > 0;
    // --augmented draws a matrix as the augmented matrix of a linear system.
    const bool augmented = rest.removeAll(QStringLiteral("--augmented")) > 0;
    // --simplify CODE runs the command first (fraction coefficients become
    // numbers); --incomplete-limits then leaves every limit without its
    // function.
    double simplifyCode = 0;
    if (!takeOption(rest, "--simplify", kMaxCommandCode, simplifyCode))
        return probeBadArgument(QStringLiteral("--simplify takes a command code"));
    const bool incompleteLimits = rest.removeAll(QStringLiteral("--incomplete-limits")) > 0;
    if (rest.size() != 2)
        return probeBadArgument(QStringLiteral("render takes TEXT OUT.png [--zoom PERCENT] [--holder] [--augmented] "
                                               "[--simplify CODE] [--incomplete-limits]"));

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
        if (simplifyCode > 0)
            expression.simplify(int(simplifyCode));
        if (incompleteLimits)
            cutLimits(expression);
        if (augmented) {
            if (!expression.matrix())
                return probeBadArgument(QStringLiteral("--augmented needs a matrix"));
            expression.matrix()->setPrintAsAugmentedMatrix(1);
        }
    }

    return writeRendering(*printable, zoomPercent, rest.at(1));
}

int runMathList(const QStringList& args)
{
    QStringList rest = args;
    double width = 0;
    if (!takeOption(rest, "--width", kMaxWrapWidth, width))
        return probeBadArgument(QStringLiteral("--width takes a width in twips above 0 and at most 1440000"));
    if (rest.size() != 2)
        return probeBadArgument(QStringLiteral("mathlist takes TEXT OUT.png [--width W]"));

    MMathList run;
    run.appendMarkup(CString(rest.first().toUtf8().constData()));
    if (width > 0)
        run.wrapToWidth(int(width), nullptr);
    std::printf("%d item(s), %d line(s)\n", run.itemCount(), run.lineCount());
    return writeRendering(run, kMathListZoomPercent, rest.at(1));
}
