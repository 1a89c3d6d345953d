#pragma once

#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <utility>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QStyleHints>
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessible>
#endif

// The few Qt calls that arrived after 6.4, with their 6.4 stand-ins. Code
// elsewhere calls these and never tests the Qt version itself.
namespace QtCompat {

// Whether the application shows a dark colour scheme. Before Qt 6.5 there is
// no scheme to ask for, so a window colour darker than mid-grey decides.
inline bool isDarkColorScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    if (scheme != Qt::ColorScheme::Unknown)
        return scheme == Qt::ColorScheme::Dark;
#endif
    constexpr int kMidLightness = 128;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < kMidLightness;
}

namespace detail {

// Calls its handler for each event of one type delivered to one object.
// Owned by the context, so the handler goes with it.
class EventCallback : public QObject
{
public:
    EventCallback(QObject* context, QObject* watched, QEvent::Type type, std::function<void()> handler)
        : QObject(context), m_watched(watched), m_type(type), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application sees every object's events.
        if (watched == m_watched && event->type() == m_type)
            m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    QObject* m_watched;
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace detail

// Calls handler whenever the application's colour scheme changes, for as
// long as context lives. Before Qt 6.5 every application palette change
// counts, since that is how a scheme change shows.
inline void onColorSchemeChanged(QObject* context, std::function<void()> handler)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, context,
                     [handler = std::move(handler)](Qt::ColorScheme) { handler(); });
#else
    if (qGuiApp)
        new detail::EventCallback(context, qGuiApp, QEvent::ApplicationPaletteChange, std::move(handler));
#endif
}

// Sets the accent colour in every colour group; before Qt 6.6 the palette
// has no accent role and the highlight stands for it.
inline void setAccentBrush(QPalette& palette, const QBrush& brush)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    palette.setBrush(QPalette::All, QPalette::Accent, brush);
#else
    palette.setBrush(QPalette::All, QPalette::Highlight, brush);
#endif
}

// Whether the event tells a widget that its device pixel ratio may have
// changed. Before Qt 6.6 there is no event of its own: a change of screen
// is where the ratio can change.
inline bool isDevicePixelRatioChangeEvent(QEvent::Type type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    return type == QEvent::DevicePixelRatioChange || type == QEvent::ScreenChangeInternal;
#else
    return type == QEvent::ScreenChangeInternal;
#endif
}

// Asks assistive technology to read `text` out for `object`. Before Qt 6.8
// there is no announcement event, and nothing is said.
inline void announce(QObject* object, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(object, text);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(object);
    Q_UNUSED(text);
#endif
}

// Sets the application's colour scheme (0 the platform's, 1 light, 2 dark).
// Before Qt 6.8 an application cannot choose; the platform's scheme stays.
inline void setColorScheme(int scheme)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(static_cast<Qt::ColorScheme>(scheme));
#else
    Q_UNUSED(scheme);
#endif
}

} // namespace QtCompat
