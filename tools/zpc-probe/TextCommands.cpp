#include "ProbeCommands.h"

#include "core/CString.h"
#include "core/SystemHelpers.h"
#include "core/WordProblemWords.h"

#include <QRegularExpression>
#include <cstdio>

int runCrc16(const QStringList& args)
{
    if (args.size() != 1)
        return probeBadArgument(QStringLiteral("crc16 takes one argument: TEXT"));
    const QByteArray bytes = args.first().toUtf8();
    std::printf("0x%04X\n", unsigned(crc16(bytes.constData(), int(bytes.size()))));
    return ProbeOk;
}

int runWords(const QStringList& args)
{
    if (args.size() != 1)
        return probeBadArgument(QStringLiteral("words takes one argument: NUMBER"));
    // Digits, optionally grouped by commas or spaces, with an optional
    // decimal part: the numerals the word-problem text is made from.
    static const QRegularExpression numeral(QStringLiteral("^(?=.*\\d)[\\d, ]*(\\.\\d+)?$"));
    const QString text = args.first();
    if (!numeral.match(text).hasMatch())
        return probeBadArgument(QStringLiteral("'%1' is not a non-negative decimal number").arg(text));
    std::printf("%s\n", numberToWords(CString(text)).c_str());
    return ProbeOk;
}
