#pragma once

#include <QColor>
#include <QWidget>

// A circular colour swatch; clicking the circle (or Space, Return, Enter or
// Select with the focus on it) opens the colour dialog.
class MColorPickerWidget : public QWidget
{
    Q_OBJECT
    // Form records reach the colour through this property.
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    static constexpr int kSide = 20;
    // The swatch lies this far inside the contents rectangle.
    static constexpr int kSwatchInset = 2;

    explicit MColorPickerWidget(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // Repaints; emits nothing.
    void setColor(const QColor& color);

    // The swatch's rectangle; the swatch is the circle of its width.
    QRect swatchRect() const;
    bool isOnSwatch(const QPoint& point) const;

Q_SIGNALS:
    // Only when the user picked a colour in the dialog.
    void changedByUser(const QColor& color);

public Q_SLOTS:
    void click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The modal colour dialog, started with `initial`; false when cancelled.
    // Tests answer it instead.
    virtual bool askColor(const QColor& initial, QColor& picked);

private:
    QColor m_color = Qt::white;
    bool m_hovered = false;
    bool m_pointerOverSwatch = false;
    bool m_darkMode = false;
};
