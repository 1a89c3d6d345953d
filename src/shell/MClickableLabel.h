#pragma once

#include <QLabel>

// A label that reports every mouse press on it, whatever the button; the
// press goes no further.
class MClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MClickableLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
