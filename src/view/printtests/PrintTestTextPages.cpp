/*
 * Draws three test pages of text samples, one each for the base font, the symbol font and the
 * italic variable font. Each function begins its page first, since that call yields the position
 * the samples need, then passes its strings in list order to the shared line printer. All three
 * fonts start from the same cached Times font, so a change to it reaches every page.
 */
#include "view/printtests/PrintTestContentPages.h"

#include "math/values/MFonts.h"
#include "view/printtests/PrintTestFrame.h"

#include <QStringList>

namespace PrintTests {

void printBaseFontPage(MDrawContext& context)
{
    // The %1 and %2 markers are still unfilled here; the title goes to beginPage as a pattern.
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Base Font (Times New Roman) Print Test"));
    // The lone brackets and the single blank show the boxes of glyphs that
    // have little or no ink of their own.
    const QStringList lines = {QStringLiteral("abcdefg"),    QStringLiteral("hijklmn"),
                               QStringLiteral("opqrstu"),    QStringLiteral("vwxyz"),
                               QStringLiteral("ABCQWXYZ"),   QStringLiteral("0123456789"),
                               QStringLiteral("("),          QStringLiteral(")"),
                               QStringLiteral(" ")};
    for (const QString& line : lines)
        printTextSampleLine(context, cachedTimesFont(), line, position);
}

void printSymbolFontPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Symbol Font Print Test"));
    // Puts a blank only between symbols, so two codes give symbol, blank, symbol with none at the
    // end.
    const auto joined = [](std::initializer_list<int> codes) {
        QStringList symbols;
        for (int code : codes)
            symbols << symbolText(code);
        return symbols.join(QLatin1Char(' '));
    };
    // The first three samples are ordinary characters that skip symbolText, yet the loop below
    // draws them in the symbol font too.
    const QStringList lines = {
        QStringLiteral("0123456789"),
        QStringLiteral("-5"),
        QStringLiteral("80 = 6 + 75 - 1.8"),
        symbolText(SymbolAlpha),
        symbolText(SymbolCapitalDelta),
        joined({SymbolLessThan, SymbolLessOrEqual, SymbolEquals, SymbolGreaterOrEqual, SymbolGreaterThan}),
        joined({SymbolNotEqual, SymbolAlmostEqual}),
        joined({SymbolCapitalSigma, SymbolEllipsis}),
        symbolText(SymbolIntegral),
    };
    for (const QString& line : lines)
        printTextSampleLine(context, symbolFont(cachedTimesFont(), 0), line, position);
}

void printVariableFontPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Variable Font Print Test"));
    // The letters f and x stand alone and again inside "fix", which shows them both isolated and
    // beside neighbours.
    const QStringList lines = {QStringLiteral("f"), QStringLiteral("x"),   QStringLiteral("y"),
                               QStringLiteral("a"), QStringLiteral("xyz"), QStringLiteral("fix")};
    for (const QString& line : lines)
        printTextSampleLine(context, italicFont(cachedTimesFont()), line, position);
}

} // namespace PrintTests
