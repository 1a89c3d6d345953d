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

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr char kWindows11StyleName[] = "windows11";
// Button colour factors of the tool-button accent in dark and light schemes.
constexpr int kDarkAccentLighter = 150;
constexpr int kLightAccentDarker = 114;

// Compares stretches of an image's rows with a row of key pixels at memory
// speed: one page of questions finds ink on hundreds of images.
class KeyRows
{
public:
    KeyRows(const QImage& image, uint32_t key)
        : m_image(image)
        , m_keyRow(image.width(), key)
    {
    }

    // Whether the `count` pixels of `row` from `column` on all equal the key.
    bool areKey(int row, int column, int count) const
    {
        const auto* pixels = reinterpret_cast<const uint32_t*>(m_image.constScanLine(row)) + column;
        return std::memcmp(pixels, m_keyRow.data(), size_t(count) * sizeof(uint32_t)) == 0;
    }

private:
    const QImage& m_image;
    std::vector<uint32_t> m_keyRow;
};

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
    const KeyRows rows(image, key);

    int firstRow = 0;
    while (firstRow < height && rows.areKey(firstRow, 0, width))
        ++firstRow;
    if (firstRow == height) {
        top = bottom = height;
        left = right = width;
        return;
    }
    int lastRow = height - 1;
    while (rows.areKey(lastRow, 0, width))
        --lastRow;
    top = firstRow;
    bottom = height - 1 - lastRow;

    // Each row of the content moves the side margins in to its own ink, so
    // only the stretch still inside a margin is looked at.
    left = right = width;
    for (int row = firstRow; row <= lastRow && (left > 0 || right > 0); ++row) {
        if (!rows.areKey(row, 0, left)) {
            int column = 0;
            while (rows.areKey(row, column, 1))
                ++column;
            left = column;
        }
        if (!rows.areKey(row, width - right, right)) {
            int column = width - 1;
            while (rows.areKey(row, column, 1))
                --column;
            right = width - 1 - column;
        }
    }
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
