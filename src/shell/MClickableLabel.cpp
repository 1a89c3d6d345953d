/*
 * Emits clicked() on the press itself, without waiting for the release.
 */
#include "shell/MClickableLabel.h"

#include <QMouseEvent>

MClickableLabel::MClickableLabel(QWidget* parent)
    : QLabel(parent)
{
}

void MClickableLabel::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT clicked();
    event->accept();
}
