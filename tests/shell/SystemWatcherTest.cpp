/*
 * Checks how widgets react when the screen scaling, the palette or the colour scheme changes.
 * Events are sent and palettes set by hand, and signal spies or the resulting widget state show
 * the reaction. Ratio changes are gathered and reported from the event loop, so those tests must
 * call processEvents() before counting, whereas palette changes are counted at once.
 */
#include "shell/MBiggerIconProxyStyle.h"
#include "shell/MDarkableWizard.h"
#include "shell/MSystemWatcher.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A watcher whose widget moves between screens of chosen scaling.
class ScreenMovingWatcher : public MSystemWatcher
{
public:
    using MSystemWatcher::MSystemWatcher;
    // Stands in for the screen's scaling: a test sets it and then sends events to make the watcher
    // look again.
    qreal ratio = 1.0;

protected:
    qreal currentRatio() const override { return ratio; }
};

void sendRatioEvents(QWidget& widget, int count)
{
    for (int i = 0; i < count; ++i) {
        // sendEvent() delivers at once and takes no ownership, so the event can live on the stack.
        QEvent event(QEvent::ScreenChangeInternal);
        QCoreApplication::sendEvent(&widget, &event);
    }
}

// Sets a light or dark application palette for one test.
class ApplicationPaletteScope
{
public:
    ApplicationPaletteScope() : m_saved(QApplication::palette()) {}
    ~ApplicationPaletteScope() { QApplication::setPalette(m_saved); }
    void set(bool dark)
    {
        // Each call starts from the saved palette, so switching back and forth does not pile up
        // changes. Only the Window colour differs, near black or near white.
        QPalette palette = m_saved;
        palette.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(240, 240, 240));
        QApplication::setPalette(palette);
    }

private:
    QPalette m_saved;
};

} // namespace

TEST(MSystemWatcher, OneRatioReportPerBurstAndNoneWithoutChange)
{
    QWidget widget;
    auto* watcher = new ScreenMovingWatcher(&widget, &widget);
    // Starting from the widget's own ratio makes the first burst one without a change, which must
    // give no report.
    watcher->ratio = widget.devicePixelRatioF();
    QSignalSpy spy(watcher, &MSystemWatcher::devicePixelRatioChanged);

    sendRatioEvents(widget, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);

    watcher->ratio = 2.0;
    sendRatioEvents(widget, 3);
    EXPECT_EQ(spy.count(), 0); // reported from the event loop, not at once
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 2.0);

    // The reported ratio is the new reference.
    sendRatioEvents(widget, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
}

TEST(MSystemWatcher, EveryPaletteChangeIsReportedAndOnlyForTheWatchedWidget)
{
    QWidget widget;
    QWidget other;
    MSystemWatcher* watcher = new MSystemWatcher(&widget, &widget);
    // Installed by hand so that the events of the other widget reach the watcher as well. It has
    // to ignore them, which leaves two reports for three palette changes.
    other.installEventFilter(watcher);
    QSignalSpy spy(watcher, &MSystemWatcher::paletteChanged);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::darkGray);
    widget.setPalette(palette);
    palette.setColor(QPalette::Window, Qt::lightGray);
    widget.setPalette(palette);
    other.setPalette(palette);
    EXPECT_EQ(spy.count(), 2);
}

TEST(MDarkableWizard, FollowsTheSchemeAndForceRepeatsTheStyling)
{
    ApplicationPaletteScope scope;
    scope.set(false);
    MDarkableWizard wizard;
    auto* link = new QLabel(QStringLiteral("<a href=\"https://example.org\">help</a>"), &wizard);
    Q_UNUSED(link);
    wizard.initDarkableWizardUI();
    EXPECT_FALSE(wizard.darkApplied());
    EXPECT_EQ(wizard.wizardStyle(), QWizard::AeroStyle);
    EXPECT_TRUE(wizard.styleSheet().isEmpty());

    // Unchanged scheme: nothing is done unless forced.
    wizard.setWizardStyle(QWizard::ClassicStyle);
    // ClassicStyle serves as a marker, as neither the light nor the dark styling uses it: it
    // survives a call that does nothing and is replaced by AeroStyle when forced.
    wizard.setColors();
    EXPECT_EQ(wizard.wizardStyle(), QWizard::ClassicStyle);
    wizard.setColors(true);
    EXPECT_EQ(wizard.wizardStyle(), QWizard::AeroStyle);

    scope.set(true);
    wizard.setColors();
    EXPECT_TRUE(wizard.darkApplied());
    EXPECT_EQ(wizard.wizardStyle(), QWizard::ModernStyle);
    EXPECT_TRUE(wizard.styleSheet().contains(QLatin1String("background: palette(Window);")));

    // Going back to light must also remove the style sheet that the dark styling added.
    scope.set(false);
    wizard.setColors();
    EXPECT_EQ(wizard.wizardStyle(), QWizard::AeroStyle);
    EXPECT_TRUE(wizard.styleSheet().isEmpty());
}

TEST(MBiggerIconProxyStyle, OnlySmallIconsGrowAndOnlyTheFirstWatchCounts)
{
    MBiggerIconProxyStyle style(40);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 40);
    // These metrics must match those of the application's style, so only PM_SmallIconSize takes
    // the 40 given above.
    for (QStyle::PixelMetric metric : {QStyle::PM_LargeIconSize, QStyle::PM_ButtonMargin, QStyle::PM_ToolBarIconSize})
        EXPECT_EQ(style.pixelMetric(metric), QApplication::style()->pixelMetric(metric)) << metric;

    QObject first;
    QObject second;
    style.watchColorScheme(&first);
    // A second call must leave the first object in place as the context.
    style.watchColorScheme(&second);
    EXPECT_EQ(style.schemeContext(), &first);
}
