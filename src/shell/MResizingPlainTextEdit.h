#pragma once

#include <QPlainTextEdit>

// A plain-text field that grows and shrinks with its text between a minimum
// and a maximum number of lines; beyond the maximum it scrolls.
class MResizingPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int kDefaultMinimumLines = 1;
    static constexpr int kDefaultMaximumLines = 4;

    explicit MResizingPlainTextEdit(QWidget* parent = nullptr);

    void setMinimumLines(int lines);
    void setMaximumLines(int lines);
    int minimumLines() const { return m_minimumLines; }
    int maximumLines() const { return m_maximumLines; }
    // The number of lines the height was last computed for.
    int shownLines() const { return m_shownLines; }

    QSize sizeHint() const override;
    // As tall as the hint: the scroll area's own minimum (room for its
    // scroll bars' arrows) would keep the field several lines high.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void docSizeChanged();

private:
    int m_lineSpacing = 0;
    int m_frameExtra = 0;
    int m_minimumLines = kDefaultMinimumLines;
    int m_maximumLines = kDefaultMaximumLines;
    int m_shownLines = 0;
    int m_hintHeight = -1;
};
