/*
 * Solves a typed equation, optionally within a range whose two ends are included, and prints the
 * solution set as plain text.
 */
#include "ProbeCommands.h"

#include "core/CString.h"
#include "math/display/MEquation.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MIntPolynomial.h"

#include <cmath>
#include <cstdio>

namespace {

bool parseBound(const QString& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

int runSolve(const QStringList& args)
{
    if (args.size() != 1 && args.size() != 3)
        return probeBadArgument(QStringLiteral("solve takes TEXT [LO HI]"));
    MSolveRange range;
    const bool ranged = args.size() == 3;
    if (ranged) {
        if (!parseBound(args.at(1), range.low) || !parseBound(args.at(2), range.high))
            return probeBadArgument(QStringLiteral("solve: LO and HI must be finite numbers"));
        range.lowInclusive = 1;
        range.highInclusive = 1;
    }
    const QByteArray text = args.first().toUtf8();
    const MEquation equation(text.constData());
    MSolutionSet solutions;
    // Without LO and HI the solver gets a null range, not the default-constructed one. An unsolved
    // equation is reported on standard output, but the exit status is ProbeFailed.
    if (!equation.solve(solutions, ranged ? &range : nullptr, true)) {
        std::printf("not solved\n");
        return ProbeFailed;
    }
    std::printf("%s\n", solutions.plainText().c_str());
    return ProbeOk;
}
