/*
 * Filters the watched widget's events, passing palette changes on at once and collecting ratio
 * changes in a zero-interval timer.
 */
#include "shell/MSystemWatcher.h"

#include "platform/QtCompat.h"

#include <QEvent>
#include <QWidget>

MSystemWatcher::MSystemWatcher(QWidget* watched, QObject* parent)
    : QObject(parent), m_watched(watched)
{
    if (watched) {
        watched->installEventFilter(this);
        m_lastRatio = watched->devicePixelRatioF();
    }
    m_ratioTimer.setSingleShot(true);
    m_ratioTimer.setInterval(0);
    connect(&m_ratioTimer, &QTimer::timeout, this, &MSystemWatcher::reportRatio);
}

qreal MSystemWatcher::currentRatio() const
{
    return m_watched ? m_watched->devicePixelRatioF() : m_lastRatio;
}

bool MSystemWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (m_watched && watched == m_watched) {
        if (QtCompat::isDevicePixelRatioChangeEvent(event->type())) {
            // A burst of events restarts the timer: one report for all.
            if (!qFuzzyCompare(currentRatio(), m_lastRatio))
                m_ratioTimer.start();
        } else if (event->type() == QEvent::PaletteChange) {
            Q_EMIT paletteChanged();
        }
    }
    // The filter only observes; the base class returns false, so the widget still gets the event.
    return QObject::eventFilter(watched, event);
}

void MSystemWatcher::reportRatio()
{
    // Updated here and not in the filter, so that events of one burst are compared with the ratio
    // last reported.
    m_lastRatio = currentRatio();
    Q_EMIT devicePixelRatioChanged(m_lastRatio);
}
