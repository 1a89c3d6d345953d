/*
 * Generates random trigonometric limits, one for a seed or a run of consecutive seeds, and prints
 * a tab-separated row with the seed, function, point and limit. The generator draws from the
 * thread's random sequence, which is reseeded before every row.
 */
#include "ProbeCommands.h"

#include "catalog/RationalForms.h"
#include "catalog/TrigLimitBuilder.h"
#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "platform/ThreadRandom.h"

#include <cstdio>

namespace {

// The typed text of a limit: "inf", "-inf", "none" for a limit that does
// not exist, or the value's typed text.
CString limitText(MExpression limit)
{
    // The special cases come first; what passes all three tests is printed as an ordinary value.
    if (isNonexistentLimit(limit))
        return CString("none");
    MExpression infinity = infinityExpression();
    if (limit == infinity)
        return CString("inf");
    if (limit == -infinity)
        return CString("-inf");
    CString typed;
    limit.typedText(typed);
    return typed;
}

} // namespace

int runTrigLimit(const QStringList& args)
{
    if (args.size() != 3 && args.size() != 5)
        return probeBadArgument(QStringLiteral("trig-limit takes SEED KIND SIDE [--count N]"));
    // toInt overwrites its flag on every call, so the results are gathered in ok and judged once
    // below.
    bool ok = true;
    bool each = false;
    const int seed = args.at(0).toInt(&each);
    ok = ok && each;
    const int kind = args.at(1).toInt(&each);
    ok = ok && each && kind >= TrigLimitAnyDefined && kind <= TrigLimitAtAsymptote;
    const int side = args.at(2).toInt(&each);
    ok = ok && each;
    int count = 1;
    if (args.size() == 5) {
        count = args.at(4).toInt(&each);
        ok = ok && each && args.at(3) == QLatin1String("--count") && count > 0 && count <= 100000;
    }
    if (!ok)
        return probeBadArgument(QStringLiteral("trig-limit takes SEED KIND (0..2) SIDE [--count N (1..100000)]"));

    const MExpression x("x");
    int status = ProbeOk;
    for (int i = 0; i < count; ++i) {
        // Reseeding inside the loop ties a row to its own seed and not to the rows before it: seed
        // 10 with --count 5 covers seeds 10 to 14, and row 12 starts from the same random state as
        // a run with seed 12 alone.
        threadSrand(uint32_t(seed + i));
        MExpression function;
        MExpression limit;
        MExpression point("7");
        if (!randomTrigFunctionLimit(kind, x, function, limit, point, side)) {
            // A failed seed gets its own row and the run goes on, but the exit status stays
            // ProbeFailed even if later seeds succeed.
            std::printf("%d\tfailed\n", seed + i);
            status = ProbeFailed;
            continue;
        }
        CString functionText;
        CString pointText;
        function.typedText(functionText);
        point.typedText(pointText);
        std::printf("%d\t%s\t%s\t%s\n", seed + i, functionText.c_str(), pointText.c_str(), limitText(limit).c_str());
    }
    return status;
}
