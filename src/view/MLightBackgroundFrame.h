#pragma once

#include <QFrame>

class MSystemWatcher;

// A frame that shows its contents on a light background, as printed paper
// would look, so that mathematics drawn in black stays readable. Mode 1 is
// light whatever the colour scheme (white, or grey 240 in the dark scheme
// to spare the eyes); mode 0 is white outside the dark scheme and takes the
// scheme's own background in it. The frame follows palette changes itself.
class MLightBackgroundFrame : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kFollowScheme = 0;
    static constexpr int kAlwaysLight = 1;
    static constexpr int kDarkSchemeGrey = 240;

    MLightBackgroundFrame(QWidget* parent, int lightMode);

    int lightMode() const { return m_lightMode; }
    // The palette role that carries the background.
    int paletteRole() const { return m_paletteRole; }
    void setLightMode(int mode);

public Q_SLOTS:
    // Applies the background for the scheme now; unless forced, only when
    // the outcome differs from the last one applied.
    void updateForLightDarkMode(bool force);
    void updateForLightDarkMode();

private:
    int m_paletteRole = QPalette::Window;
    int m_lightMode = kAlwaysLight;
    bool m_lastDark = false;
    bool m_lastLight = false;
    MSystemWatcher* m_watcher = nullptr;
};
