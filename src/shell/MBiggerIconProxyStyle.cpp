/*
 * Overrides a single style measure and passes the rest to the wrapped style. Once watchColorScheme
 * has been called, a real switch between light and dark also renews the wrapped style.
 */
#include "shell/MBiggerIconProxyStyle.h"

#include "platform/QtCompat.h"

MBiggerIconProxyStyle::MBiggerIconProxyStyle(int smallIconSize)
    : QProxyStyle(static_cast<QStyle*>(nullptr)), m_smallIconSize(smallIconSize)
{
}

int MBiggerIconProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return m_smallIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void MBiggerIconProxyStyle::watchColorScheme(QObject* context)
{
    // A null context does not use up the one call that counts.
    if (m_schemeContext || !context)
        return;
    m_schemeContext = context;
    m_dark = QtCompat::isDarkColorScheme();
    QtCompat::onColorSchemeChanged(this, [this] {
        const bool dark = QtCompat::isDarkColorScheme();
        // A notification that leaves the darkness unchanged is dropped, so the base style is
        // replaced once for each switch.
        if (dark == m_dark)
            return;
        m_dark = dark;
        // Wraps the application's style of this moment.
        setBaseStyle(nullptr);
    });
}
