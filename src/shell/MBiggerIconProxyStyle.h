#pragma once

#include <QProxyStyle>

// Draws small icons (menu and item icons) at a larger size; every other
// measure is the application style's.
class MBiggerIconProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit MBiggerIconProxyStyle(int smallIconSize);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Follows the application style again whenever the colour scheme
    // switches. Only the first call counts.
    void watchColorScheme(QObject* context);
    QObject* schemeContext() const { return m_schemeContext; }

private:
    int m_smallIconSize;
    bool m_dark = false;
    QObject* m_schemeContext = nullptr;
};
