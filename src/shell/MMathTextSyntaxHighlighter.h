#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Shows the bracketed typed mathematics of question text in a bold colour:
// each outermost bracket pair, brackets included, is one run. An open
// bracket carries over into the following lines until it closes; "\[" opens
// nothing.
class MMathTextSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    static constexpr QRgb kLightModeColor = 0xFF0069B4; // RGB (0, 105, 180)
    static constexpr QRgb kDarkModeColor = 0xFF00ACEC;  // RGB (0, 172, 236)

    // The colour follows the colour scheme at construction.
    explicit MMathTextSyntaxHighlighter(QTextDocument* document);

    const QTextCharFormat& mathFormat() const { return m_mathFormat; }

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_mathFormat;
};
