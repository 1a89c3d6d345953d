/*
 * Writes typed mathematics or question text as an SVG file and prints the view box computed from
 * the drawing's ink bounds. Both kinds of input end up behind one MPrintable pointer, so measuring
 * and writing are the same for either.
 */
#include "ProbeCommands.h"

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "view/PrintableSvg.h"
#include "view/PrintableSvgFile.h"
#include "view/svg/SvgAttributeTable.h"

#include <cstdio>

int runSvg(const QStringList& args)
{
    QStringList rest = args;
    // --text reads TEXT as question text (plain text with bracketed
    // mathematics) instead of typed mathematics.
    const bool questionText = rest.removeAll(QStringLiteral("--text")) > 0;
    if (rest.size() != 2)
        return probeBadArgument(QStringLiteral("svg takes TEXT OUT.svg [--text]"));

    // The probe skips the application's global set-up, which builds it.
    initSvgAttributeTable();
    const QByteArray text = rest.first().toUtf8();
    MExpression expression;
    // Both candidates live at function scope because printable points to one of them until the
    // file is written.
    MMathList run;
    MPrintable* printable = &run;
    if (questionText) {
        run.appendMarkup(CString(text.constData()));
    } else {
        expression = MExpression(text.constData());
        if (!expression.isValid())
            std::fprintf(stderr, "zpc-probe: '%s' is not a valid expression; drawing it anyway\n", text.constData());
        printable = &expression;
    }

    IntRect margins(kSvgFirstInkMargin, kSvgFirstInkMargin, kSvgFirstInkMargin, kSvgFirstInkMargin);
    const QRect view = svgViewRect(printableInkBounds(*printable, margins));
    // Printed before the file is written, so the view box appears even when writing fails.
    std::printf("viewBox %d %d %d %d\n", view.left(), view.top(), view.width(), view.height());
    if (!writePrintableSvg(*printable, rest.at(1))) {
        std::fprintf(stderr, "zpc-probe: could not write '%s'\n", rest.at(1).toUtf8().constData());
        return ProbeFailed;
    }
    return ProbeOk;
}
