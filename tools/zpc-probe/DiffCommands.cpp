/*
 * Differentiates a typed expression and prints the derivative as typed text. Malformed arguments
 * end in probeBadArgument() before any expression is parsed; after that, an invalid or
 * non-differentiable expression prints its message on standard output and gives ProbeFailed.
 */
#include "ProbeCommands.h"

#include "core/CString.h"
#include "math/expression/MExpression.h"

#include <cstdio>

namespace {

// "0" asks for the expression's only variable, a letter for that variable.
bool parseVariable(const QString& argument, char& variable)
{
    if (argument == QLatin1String("0")) {
        variable = 0;
        return true;
    }
    // The 0x7F limit keeps toLatin1() to plain ASCII letters: 'é' is a letter too, but its code
    // 0xE9 is refused.
    if (argument.size() != 1 || !argument.at(0).isLetter() || argument.at(0).unicode() > 0x7F)
        return false;
    variable = argument.at(0).toLatin1();
    return true;
}

} // namespace

int runDiff(const QStringList& args)
{
    if (args.size() != 2 && args.size() != 3)
        return probeBadArgument(QStringLiteral("diff takes VAR TEXT [MISTAKE]"));
    char variable = 0;
    if (!parseVariable(args.at(0), variable))
        return probeBadArgument(QStringLiteral("'%1' is not a one-letter variable or 0").arg(args.at(0)));
    int mistake = MExpression::DerivativeCorrect;
    if (args.size() == 3) {
        bool ok = false;
        mistake = args.at(2).toInt(&ok);
        if (!ok)
            return probeBadArgument(QStringLiteral("'%1' is not a mistake code").arg(args.at(2)));
    }
    const QByteArray text = args.at(1).toUtf8();
    MExpression expression(text.constData());
    if (!expression.isValid()) {
        std::printf("invalid\nInvalid expression '%s'\n", text.constData());
        return ProbeFailed;
    }
    // A result of 0 means failure. Otherwise `expression` itself now holds the derivative, which
    // the print below reads.
    if (expression.differentiate(variable, mistake) == 0) {
        std::printf("not differentiable\n");
        return ProbeFailed;
    }
    CString typed;
    std::printf("%s\n", expression.typedText(typed).c_str());
    return ProbeOk;
}
