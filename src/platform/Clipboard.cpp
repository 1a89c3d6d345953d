#include "platform/Clipboard.h"

#include "core/ImageHelpers.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QThread>
#include <QtEndian>

#include <limits>
#include <memory>

namespace {

constexpr char kClipboardPngMimeType[] = "image/png";

// Header of a version-5 device-independent bitmap; every field is written
// little-endian at its offset.
constexpr int kDibV5HeaderSize = 124;
constexpr quint16 kDibPlanes = 1;
constexpr quint16 kDibBitCount = 32;
constexpr quint32 kDibBitFields = 3;
constexpr quint32 kDibRedMask = 0x00FF0000;
constexpr quint32 kDibGreenMask = 0x0000FF00;
constexpr quint32 kDibBlueMask = 0x000000FF;
constexpr quint32 kDibAlphaMask = 0xFF000000;
constexpr quint32 kDibColorSpaceSrgb = 0x73524742; // "sRGB" read as a little-endian integer
constexpr quint32 kDibIntentImages = 4;

template <typename T>
void putDibField(QByteArray& bytes, int offset, T value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

} // namespace

int clipboardDotsPerMeter(int dpi)
{
    // dpi x 393700787 / 10000000, rounded half away from zero.
    const qint64 scaled = qint64(dpi) * 393700787;
    const qint64 half = scaled >= 0 ? 5000000 : -5000000;
    return int((scaled + half) / 10000000);
}

QByteArray makeDibV5(const QImage& image, int dpi)
{
    if (image.isNull() || !imageSizeAllowed(image.width(), image.height()))
        return {};
    QImage opaque(image.size(), QImage::Format_RGB32);
    if (opaque.isNull())
        return {};
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(QPoint(0, 0), image, image.rect(), Qt::DiffuseAlphaDither);
    }

    const qint64 pixelBytes = opaque.sizeInBytes();
    if (pixelBytes > std::numeric_limits<int>::max() - kDibV5HeaderSize)
        return {};
    QByteArray dib(kDibV5HeaderSize + int(pixelBytes), '\0');
    const qint32 dotsPerMeter = clipboardDotsPerMeter(dpi);
    putDibField<quint32>(dib, 0, kDibV5HeaderSize);
    putDibField<qint32>(dib, 4, opaque.width());
    putDibField<qint32>(dib, 8, -opaque.height()); // negative: top row first
    putDibField<quint16>(dib, 12, kDibPlanes);
    putDibField<quint16>(dib, 14, kDibBitCount);
    putDibField<quint32>(dib, 16, kDibBitFields);
    putDibField<quint32>(dib, 20, quint32(pixelBytes));
    putDibField<qint32>(dib, 24, dotsPerMeter);
    putDibField<qint32>(dib, 28, dotsPerMeter);
    // 32 colours used, 36 important: 0.
    putDibField<quint32>(dib, 40, kDibRedMask);
    putDibField<quint32>(dib, 44, kDibGreenMask);
    putDibField<quint32>(dib, 48, kDibBlueMask);
    putDibField<quint32>(dib, 52, kDibAlphaMask);
    putDibField<quint32>(dib, 56, kDibColorSpaceSrgb);
    // 60 end points, 96 gamma: 0.
    putDibField<quint32>(dib, 108, kDibIntentImages);
    // 112 profile data, 116 profile size, 120 reserved: 0.

    // Format_RGB32 rows are whole 32-bit words, so they follow each other
    // without padding, exactly as the bitmap wants them.
    std::copy_n(reinterpret_cast<const char*>(opaque.constBits()), pixelBytes, dib.data() + kDibV5HeaderSize);
    return dib;
}

bool copyImageToClipboard(const QImage& image, int dpi)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0 || dpi <= 0 || !qGuiApp
        || QThread::currentThread() != qGuiApp->thread())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;

    QImage withResolution(image);
    const int dotsPerMeter = clipboardDotsPerMeter(dpi);
    withResolution.setDotsPerMeterX(dotsPerMeter);
    withResolution.setDotsPerMeterY(dotsPerMeter);

    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !withResolution.save(&buffer, "PNG"))
        return false;

    auto data = std::make_unique<QMimeData>();
    data->setImageData(withResolution);
    data->setData(QString::fromLatin1(kClipboardPngMimeType), png);
    const QMimeData* offered = data.get();
    clipboard->setMimeData(data.release());
    // The clipboard answers with the data it was given only while it holds
    // them; a window system that refused them (no clipboard owner could be
    // made) leaves something else there.
    return clipboard->mimeData() == offered;
}
