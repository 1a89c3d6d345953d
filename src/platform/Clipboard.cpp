#include "platform/Clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QThread>

#include <memory>

namespace {

constexpr double kInchesPerMeter = 1 / 0.0254;
constexpr char kPngMimeType[] = "image/png";

} // namespace

bool copyImageToClipboard(const QImage& image, int dpi)
{
    if (image.isNull() || dpi <= 0 || !qGuiApp || QThread::currentThread() != qGuiApp->thread())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;

    QImage withResolution(image);
    const int dotsPerMeter = qRound(dpi * kInchesPerMeter);
    withResolution.setDotsPerMeterX(dotsPerMeter);
    withResolution.setDotsPerMeterY(dotsPerMeter);

    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !withResolution.save(&buffer, "PNG"))
        return false;

    auto data = std::make_unique<QMimeData>();
    data->setImageData(withResolution);
    data->setData(QString::fromLatin1(kPngMimeType), png);
    clipboard->setMimeData(data.release());
    return true;
}
