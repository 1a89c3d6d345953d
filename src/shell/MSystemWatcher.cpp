#include "shell/MSystemWatcher.h"

#include <QEvent>
#include <QWidget>

MSystemWatcher::MSystemWatcher(QWidget* watched, QObject* parent)
    : QObject(parent), m_watched(watched)
{
    if (watched) {
        m_devicePixelRatio = watched->devicePixelRatioF();
        watched->installEventFilter(this);
    }
}

bool MSystemWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched) {
        if (event->type() == QEvent::PaletteChange) {
            Q_EMIT paletteChanged();
        } else if (event->type() == QEvent::ScreenChangeInternal) {
            // Qt 6.4 has no event of its own for the ratio: a change of
            // screen is where it can change.
            const qreal ratio = m_watched->devicePixelRatioF();
            if (ratio != m_devicePixelRatio) {
                m_devicePixelRatio = ratio;
                Q_EMIT devicePixelRatioChanged();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
