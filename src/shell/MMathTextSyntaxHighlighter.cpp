/*
 * Scans each text block for square brackets and formats the outermost runs, passing the open depth
 * to the next block through Qt's block state.
 */
#include "shell/MMathTextSyntaxHighlighter.h"

#include "shell/MGlobalObject.h"

MMathTextSyntaxHighlighter::MMathTextSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_mathFormat.setFontWeight(QFont::Bold);
    m_mathFormat.setForeground(QColor::fromRgb(MGlobalObject::isDarkMode() ? kDarkModeColor : kLightModeColor));
}

void MMathTextSyntaxHighlighter::highlightBlock(const QString& text)
{
    // The block state is the bracket depth still open at the block's end.
    int depth = std::max(previousBlockState(), 0);
    // Column 0 is right for a run carried over from the block before. In "x[a[b]]" the run starts
    // at 1 and closes at 6 when the depth is 1, so six characters are formatted.
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('[') && (i == 0 || text.at(i - 1) != QLatin1Char('\\'))) {
            if (depth == 0)
                start = i;
            ++depth;
        } else if (c == QLatin1Char(']')) {
            if (depth == 1) {
                setFormat(start, i - start + 1, m_mathFormat);
                depth = 0;
            } else {
                depth = std::max(depth - 1, 0);
            }
        }
    }
    if (depth > 0)
        setFormat(start, text.size() - start, m_mathFormat);
    setCurrentBlockState(depth);
}
