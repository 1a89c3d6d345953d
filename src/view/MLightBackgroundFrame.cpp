#include "view/MLightBackgroundFrame.h"

#include "platform/QtCompat.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>

MLightBackgroundFrame::MLightBackgroundFrame(QWidget* parent, int mode)
    : QFrame(parent), m_mode(mode)
{
    setAutoFillBackground(true);
    applyBackground();
}

void MLightBackgroundFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_applying)
        applyBackground();
}

void MLightBackgroundFrame::applyBackground()
{
    // Setting the palette raises a palette change of its own.
    m_applying = true;
    if (m_mode == kAlwaysLight || !QtCompat::isDarkColorScheme())
        setPalette(QApplication::style()->standardPalette());
    else
        setPalette(QPalette());
    m_applying = false;
}
