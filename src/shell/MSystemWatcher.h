#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Reports changes of the watched widget's surroundings that widgets
// otherwise learn of only through their own event handlers: a new palette
// (the colour scheme changed) and a new device pixel ratio (the widget moved
// to a screen with other scaling).
class MSystemWatcher : public QObject
{
    Q_OBJECT

public:
    // The parent is usually the watched widget, so that the watcher dies
    // with it.
    MSystemWatcher(QWidget* watched, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // Once per pass of the event loop however many ratio events came.
    void devicePixelRatioChanged(double ratio);
    // For every palette change of the watched widget.
    void paletteChanged();

protected:
    // The watched widget's ratio now; tests give other screens' ratios.
    virtual qreal currentRatio() const;

private:
    void reportRatio();

    QPointer<QWidget> m_watched;
    QTimer m_ratioTimer;
    qreal m_lastRatio = 1.0;
};
