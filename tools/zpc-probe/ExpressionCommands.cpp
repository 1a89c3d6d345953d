/*
 * Parses expression text and prints it back as typed, evaluates it, or applies a command given by
 * its code. The commands that print an expression refuse an invalid one with ProbeFailed, while
 * evaluation relies on evaluateWith() to say whether there is a value.
 */
#include "ProbeCommands.h"

#include "core/CString.h"
#include "math/expression/MExpression.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Values are printed to this many significant digits.
constexpr int kEvalDigits = 12;

// NAME=VALUE with a one-letter name and a finite number.
bool parseAssignment(const QString& argument, MExpression::VariableValue& value)
{
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // An index of exactly 1 rules out a missing '=' (-1), an empty name (0) and longer names (2 or
    // more), and guarantees that at(0) exists. "x=2.5" passes and gives x the value 2.5.
    if (equals != 1 || !argument.at(0).isLetter() || argument.at(0).unicode() > 0x7F)
        return false;
    bool ok = false;
    const double number = argument.mid(2).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = {argument.at(0).toLatin1(), number};
    return true;
}

} // namespace

int runTyped(const QStringList& args)
{
    if (args.size() != 1)
        return probeBadArgument(QStringLiteral("typed takes one argument: TEXT"));
    const QByteArray text = args.first().toUtf8();
    MExpression expression(text.constData());
    if (!expression.isValid()) {
        std::printf("invalid\nInvalid expression '%s'\n", text.constData());
        return ProbeFailed;
    }
    CString typed;
    std::printf("%s\n", expression.typedText(typed).c_str());
    return ProbeOk;
}

int runEval(const QStringList& args)
{
    if (args.isEmpty())
        return probeBadArgument(QStringLiteral("eval takes TEXT and NAME=VALUE pairs"));
    std::vector<MExpression::VariableValue> values;
    for (qsizetype i = 1; i < args.size(); ++i) {
        MExpression::VariableValue value{};
        if (!parseAssignment(args.at(i), value))
            return probeBadArgument(QStringLiteral("'%1' is not NAME=VALUE with a one-letter name").arg(args.at(i)));
        values.push_back(value);
    }
    const QByteArray text = args.first().toUtf8();
    const MExpression expression(text.constData());
    double result = 0.0;
    // Having no value is an answer, not a failure: it prints its own line and still returns
    // ProbeOk.
    if (!expression.evaluateWith(&result, values)) {
        std::printf("no value\n");
        return ProbeOk;
    }
    // The g format drops trailing zeros: a half prints as 0.5, a third as 0.333333333333.
    std::printf("%.*g\n", kEvalDigits, result);
    return ProbeOk;
}

int runSimplify(const QStringList& args)
{
    if (args.size() != 2)
        return probeBadArgument(QStringLiteral("simplify takes two arguments: CODE TEXT"));
    bool ok = false;
    const int command = args.at(0).toInt(&ok);
    if (!ok)
        return probeBadArgument(QStringLiteral("'%1' is not a command code").arg(args.at(0)));
    const QByteArray text = args.at(1).toUtf8();
    MExpression expression(text.constData());
    if (!expression.isValid()) {
        std::printf("invalid\nInvalid expression '%s'\n", text.constData());
        return ProbeFailed;
    }
    // Works in place, so the text printed below is that of the changed expression.
    expression.applyCommand(command);
    CString typed;
    std::printf("%s\n", expression.typedText(typed).c_str());
    return ProbeOk;
}
