#include "view/MLightBackgroundFrame.h"

#include "platform/QtCompat.h"
#include "shell/MGlobalObject.h"
#include "shell/MSystemWatcher.h"

#include <QApplication>

MLightBackgroundFrame::MLightBackgroundFrame(QWidget* parent, int lightMode)
    : QFrame(parent), m_lightMode(lightMode)
{
    m_watcher = new MSystemWatcher(this, this);
    // That style paints frames with the base colour, not the window's.
    if (MGlobalObject::isWindows11Style())
        m_paletteRole = QPalette::Base;
    setAutoFillBackground(true);
    updateForLightDarkMode(true);
    // Applying a palette raises a palette change of its own; the state kept
    // from the last application makes that one do nothing.
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, [this] { updateForLightDarkMode(false); });
    // A frame whose own background role is set sees no palette change when
    // only the scheme's background changes: the scheme is followed too.
    QtCompat::onColorSchemeChanged(this, [this] { updateForLightDarkMode(false); });
}

void MLightBackgroundFrame::setLightMode(int mode)
{
    if (mode == m_lightMode)
        return;
    m_lightMode = mode;
    updateForLightDarkMode(false);
}

void MLightBackgroundFrame::updateForLightDarkMode()
{
    updateForLightDarkMode(false);
}

void MLightBackgroundFrame::updateForLightDarkMode(bool force)
{
    const bool dark = MGlobalObject::isDarkMode();
    const bool light = m_lightMode == kAlwaysLight || (m_lightMode == kFollowScheme && !dark);
    if (!force && light == m_lastLight && dark == m_lastDark)
        return;
    m_lastLight = light;
    m_lastDark = dark;

    if (dark && !light) {
        setPalette(QApplication::palette(this));
        return;
    }
    const int grey = dark ? kDarkSchemeGrey : 255;
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::ColorRole(m_paletteRole), QColor(grey, grey, grey));
    setPalette(palette);
}
