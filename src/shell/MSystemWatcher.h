#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Reports changes of the watched widget's surroundings that widgets
// otherwise learn of only through their own event handlers: a new palette
// (the colour scheme changed) and a new device pixel ratio (the widget moved
// to another screen).
class MSystemWatcher : public QObject
{
    Q_OBJECT

public:
    MSystemWatcher(QWidget* watched, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void paletteChanged();
    void devicePixelRatioChanged();

private:
    QPointer<QWidget> m_watched;
    qreal m_devicePixelRatio = 0.0;
};
