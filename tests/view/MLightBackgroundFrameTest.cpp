// The light frame keeps mathematics on a light surface: white in the light
// scheme, grey 240 in the dark one when it is always light, and the dark
// scheme's own background when it follows the scheme. It follows scheme
// changes by itself.

#include "view/MLightBackgroundFrame.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace lightframetest {

const QColor kDarkWindow(30, 30, 30);

// A dark or light application palette for one test.
class SchemeScope
{
public:
    SchemeScope() : m_saved(QApplication::palette()) {}
    ~SchemeScope() { QApplication::setPalette(m_saved); }
    void set(bool dark)
    {
        QPalette palette = m_saved;
        palette.setColor(QPalette::Window, dark ? kDarkWindow : QColor(236, 236, 236));
        QApplication::setPalette(palette);
    }

private:
    QPalette m_saved;
};

QColor background(const MLightBackgroundFrame& frame)
{
    return frame.palette().color(QPalette::Active, QPalette::ColorRole(frame.paletteRole()));
}

TEST(LightBackgroundFrameTest, BackgroundFollowsModeAndScheme)
{
    SchemeScope scheme;
    const QColor white(255, 255, 255);
    const QColor grey(240, 240, 240);
    MLightBackgroundFrame always(nullptr, MLightBackgroundFrame::kAlwaysLight);
    MLightBackgroundFrame follows(nullptr, MLightBackgroundFrame::kFollowScheme);
    EXPECT_TRUE(always.autoFillBackground());
    struct Step
    {
        bool dark;
        QColor always;
        QColor follows;
    };
    // Built before any change, then switched back and forth.
    const Step steps[] = {{false, white, white}, {true, grey, kDarkWindow}, {false, white, white}, {true, grey, kDarkWindow}};
    for (const Step& step : steps) {
        scheme.set(step.dark);
        EXPECT_EQ(background(always), step.always) << step.dark;
        EXPECT_EQ(background(follows), step.follows) << step.dark;
        // Every colour group carries it, so an inactive window looks the same.
        EXPECT_EQ(always.palette().color(QPalette::Inactive, QPalette::ColorRole(always.paletteRole())), step.always);
    }
    // Changing the mode in the dark scheme applies it at once.
    follows.setLightMode(MLightBackgroundFrame::kAlwaysLight);
    EXPECT_EQ(background(follows), grey);
    follows.setLightMode(MLightBackgroundFrame::kFollowScheme);
    EXPECT_EQ(background(follows), kDarkWindow);
}

} // namespace lightframetest
