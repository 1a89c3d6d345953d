#pragma once

#include <QFrame>

// A frame that shows its contents on a light background, as printed paper
// would look. Mode 1 is light whatever the colour scheme; mode 0 only
// outside the dark scheme and follows the scheme otherwise. The frame keeps
// its background through palette changes by itself.
class MLightBackgroundFrame : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kFollowScheme = 0;
    static constexpr int kAlwaysLight = 1;

    MLightBackgroundFrame(QWidget* parent, int mode);

    int mode() const { return m_mode; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyBackground();

    int m_mode = kAlwaysLight;
    bool m_applying = false;
};
