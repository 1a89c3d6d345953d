// zpc-probe piecewise: a function read from its typed notation, evaluated and
// approached from either side, for checks from outside the program.

#include "ProbeCommands.h"

#include "core/CString.h"
#include "math/display/MPiecewiseFunction.h"
#include "math/expression/MExpression.h"

#include <cstdio>

namespace {

// Parses a piecewise function from text, prints its piece count and written forms, then answers
// the questions in the remaining arguments one after the other. Points pass through readPoint, and
// values and limits come back through printValue, which writes the exact form beside a decimal.
// Lines are printed as the arguments are read, so a bad later argument ends the run after earlier
// answers are already out.
constexpr int kValueDigits = 12;

// A point typed as mathematics ("1/2", "-3"), simplified; false when it is no
// number.
bool readPoint(const QString& argument, MExpression& point)
{
    const QByteArray text = argument.toUtf8();
    point = MExpression(text.constData());
    // Simplified first, then evaluated purely as a test: the number is dropped and the caller
    // keeps the expression, so "1/3" is not rounded before it is used.
    point.simplify(MExpression::CommandSimplify);
    double value = 0.0;
    return point.isValid() && point.evaluate(&value);
}

// "TYPED<TAB>NUMBER" of a value, or "none" when it has no number.
void printValue(const MExpression& value)
{
    MExpression copy(value);
    double number = 0.0;
    if (!copy.isValid() || !copy.evaluate(&number)) {
        std::printf("none\n");
        return;
    }
    CString typed;
    // The precision comes from kValueDigits, so a third prints as 0.333333333333.
    std::printf("%s\t%.*g\n", copy.typedText(typed).c_str(), kValueDigits, number);
}

} // namespace

int runPiecewise(const QStringList& args)
{
    if (args.isEmpty())
        return probeBadArgument(QStringLiteral("piecewise takes TEXT and then --at X, --limit X SIDE, --continuous X"));
    const QByteArray text = args.first().toUtf8();
    MPiecewiseFunction function;
    if (!function.parse(CString(text.constData()))) {
        std::printf("no piecewise function\n");
        return ProbeFailed;
    }
    const MExpression variable("x");
    std::printf("pieces\t%d\ntyped\t%s\n", function.pieceCount(), function.typedText().c_str());
    std::printf("latex\t%s\nasciimath\t%s\n", function.markup(MarkupLatex).c_str(),
                function.markup(MarkupAsciiMath).c_str());

    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& option = args.at(i);
        MExpression point;
        // Every option starts with a point, so it is read before the option's name is checked; an
        // unknown option without a number gets this message instead.
        if (i + 1 >= args.size() || !readPoint(args.at(i + 1), point))
            return probeBadArgument(QStringLiteral("'%1' needs a number after it").arg(option));
        const QByteArray pointText = args.at(i + 1).toUtf8();
        if (option == QLatin1String("--at")) {
            // The label has no line end; printValue or the "none" below finishes the line. The
            // point is echoed as typed, so "2/4" stays "2/4".
            std::printf("at\t%s\t", pointText.constData());
            MExpression value;
            if (function.evaluateAt(point, variable, value))
                printValue(value);
            else
                std::printf("none\n");
            i += 1;
        } else if (option == QLatin1String("--limit")) {
            if (i + 2 >= args.size())
                return probeBadArgument(QStringLiteral("--limit takes X and left, right or both"));
            const QString sideName = args.at(i + 2);
            // 2 stands for an unknown name, so none of the three side constants may have that
            // value.
            const int side = sideName == QLatin1String("left") ? MPiecewiseFunction::FromLeft
                : sideName == QLatin1String("right")            ? MPiecewiseFunction::FromRight
                : sideName == QLatin1String("both")             ? MPiecewiseFunction::BothSides
                                                                : 2;
            if (side == 2)
                return probeBadArgument(QStringLiteral("'%1' is not left, right or both").arg(sideName));
            std::printf("limit\t%s\t%s\t", pointText.constData(), sideName.toUtf8().constData());
            printValue(function.limitAt(point, variable, side));
            // Skips the point and the side; the loop's own step passes the option. With --limit at
            // 1, the next option is read at 4.
            i += 2;
        } else if (option == QLatin1String("--continuous")) {
            std::printf("continuous\t%s\t%d\n", pointText.constData(), function.isContinuousAt(point, variable) ? 1 : 0);
            i += 1;
        } else {
            return probeBadArgument(QStringLiteral("unknown option '%1'").arg(option));
        }
    }
    return ProbeOk;
}
