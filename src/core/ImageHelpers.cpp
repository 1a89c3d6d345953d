#include "core/ImageHelpers.h"

#include "geometry/MShape.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "platform/QtCompat.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

constexpr char kWindows11StyleName[] = "windows11";
// Button colour factors of the tool-button accent in dark and light schemes.
constexpr int kDarkAccentLighter = 150;
constexpr int kLightAccentDarker = 114;

bool rowIsKey(const QImage& image, int row, uint32_t key)
{
    const auto* pixels = reinterpret_cast<const uint32_t*>(image.constScanLine(row));
    return std::all_of(pixels, pixels + image.width(), [key](uint32_t p) { return p == key; });
}

bool columnIsKey(const QImage& image, int column, int firstRow, int lastRow, uint32_t key)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        if (reinterpret_cast<const uint32_t*>(image.constScanLine(row))[column] != key)
            return false;
    }
    return true;
}

bool isWindows11Style()
{
    const QStyle* style = QApplication::style();
    return style && style->name() == QLatin1String(kWindows11StyleName);
}

// Asks links to repaint in the new scheme's colours: a label picks its link
// colour when its text is set.
void refreshLinks(QWidget* widget)
{
    for (QLabel* label : widget->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.contains(QLatin1String("<a"), Qt::CaseInsensitive)) {
            label->clear();
            label->setText(text);
        }
    }
}

// Calls its handler when the watched widget's palette changes; owned by the
// widget.
class PaletteWatcher : public QObject
{
public:
    PaletteWatcher(QWidget* widget, std::function<void()> handler) : QObject(widget), m_handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

bool imageSizeAllowed(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide
           && width * height <= kMaxImagePixels;
}

void imageContentMargins(const QImage& source, int& top, int& bottom, int& left, int& right, uint32_t key)
{
    const QImage image = source.depth() == 32 ? source : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();

    int firstRow = 0;
    while (firstRow < height && rowIsKey(image, firstRow, key))
        ++firstRow;
    if (firstRow == height) {
        top = bottom = height;
        left = right = width;
        return;
    }
    int lastRow = height - 1;
    while (rowIsKey(image, lastRow, key))
        --lastRow;
    top = firstRow;
    bottom = height - 1 - lastRow;

    left = 0;
    while (left < width && columnIsKey(image, left, firstRow, lastRow, key))
        ++left;
    right = 0;
    while (right < width && columnIsKey(image, width - 1 - right, firstRow, lastRow, key))
        ++right;
}

void watchColorScheme(QWidget* widget)
{
    if (!widget)
        return;
    QtCompat::onColorSchemeChanged(widget, [widget] { refreshLinks(widget); });
    if (isWindows11Style()) {
        refreshToolButtonPalette(widget);
        new PaletteWatcher(widget, [widget] { refreshToolButtonPalette(widget); });
    }
}

void refreshToolButtonPalette(QWidget* widget)
{
    if (!widget)
        return;
    const QList<QToolButton*> buttons = widget->findChildren<QToolButton*>();
    if (buttons.isEmpty())
        return;
    QPalette palette = QApplication::palette("QPushButton");
    const QColor base = palette.color(QPalette::Button);
    const QColor accent = QtCompat::isDarkColorScheme() ? base.lighter(kDarkAccentLighter)
                                                        : base.darker(kLightAccentDarker);
    QtCompat::setAccentBrush(palette, QBrush(accent));
    for (QToolButton* button : buttons)
        button->setPalette(palette);
}

void colorShapesInList(MMathList& list, QRgb colour)
{
    // Figures take colours as 0x00BBGGRR, red in the low byte.
    const int colorRef = qRed(colour) | (qGreen(colour) << 8) | (qBlue(colour) << 16);
    constexpr bool kKeepAlpha = true;
    for (int index = 0; index < list.itemCount(); ++index) {
        MMathObject* item = list.itemAt(index);
        if (item->kind() != MathShape)
            continue;
        if (auto* shape = static_cast<MShape*>(item->payload()))
            shape->setColorRecursively(colorRef, std::nullopt, kKeepAlpha);
    }
}

QString rectToString(const QRect& rect)
{
    return QStringLiteral("(%1, %2) and %3 x %4").arg(rect.top()).arg(rect.left()).arg(rect.width()).arg(rect.height());
}
