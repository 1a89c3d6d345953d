#include "ProbeCommands.h"

#include "math/values/MPrintable.h"
#include "math/values/MTerm.h"

#include <QImage>
#include <cstdio>

namespace {

// The rendering a person looks at: screen size, with room around the term.
constexpr double kRenderZoomPercent = 100;

// Reads TEXT as a typed term and normalises it, as the expression reader
// does with each of its leaves.
bool parseTerm(const QString& text, MTerm& term)
{
    const QByteArray bytes = text.toUtf8();
    if (!term.parse(bytes.constData()))
        return false;
    term.normalize();
    return true;
}

int notATerm(const QString& text)
{
    return probeBadArgument(QStringLiteral("'%1' is not a typed term").arg(text));
}

} // namespace

int runTerm(const QStringList& args)
{
    if (args.size() != 1)
        return probeBadArgument(QStringLiteral("term takes one argument: TEXT"));
    MTerm term;
    if (!parseTerm(args.first(), term))
        return notATerm(args.first());
    std::printf("%s\n%s\n%s\n", term.typedText().c_str(), term.markup(MarkupLatex).c_str(),
                term.markup(MarkupAsciiMath).c_str());
    return ProbeOk;
}

int runRenderTerm(const QStringList& args)
{
    if (args.size() != 2)
        return probeBadArgument(QStringLiteral("render-term takes two arguments: TEXT OUT.png"));
    MTerm term;
    if (!parseTerm(args.first(), term))
        return notATerm(args.first());

    QImage image;
    if (!renderForProbe(term, kRenderZoomPercent, image, "term"))
        return ProbeFailed;
    return writeProbePng(image, args.at(1)) ? ProbeOk : ProbeFailed;
}
