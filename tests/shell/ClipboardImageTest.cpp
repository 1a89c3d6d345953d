/*
 * Checks how an image is turned into clipboard data: makeDibV5 builds the bitmap bytes,
 * clipboardDotsPerMeter converts the resolution, and copyImageToClipboard puts an image and a PNG
 * on the clipboard. The bitmap is flattened onto white while the PNG keeps its transparency, so
 * the two are tested apart. One small sample image with opaque, clear and half-clear pixels serves
 * most tests.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray dibHexBytes(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// A 3 x 2 image: opaque red, opaque blue, transparent; then transparent,
// transparent, half-transparent black.
QImage dibSampleImage()
{
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 255, 255));
    // setPixel stores the raw value, so a translucent colour has to be premultiplied first to suit
    // the format; opaque colours are the same either way.
    image.setPixel(2, 1, qPremultiply(qRgba(0, 0, 0, 128)));
    return image;
}

} // namespace

TEST(ClipboardImageTest, BitmapHeaderMatchesTheVersionFiveLayoutByteForByte)
{
    const QByteArray dib = makeDibV5(dibSampleImage(), 96);
    // A 124-byte header and 6 pixels of 4 bytes make 148 bytes. The size is asserted because the
    // loop below indexes into the array.
    ASSERT_EQ(dib.size(), 124 + 3 * 2 * 4);
    const QByteArray expected = dibHexBytes(
        "7c000000"                  // header size 124
        "03000000"                  // width 3
        "feffffff"                  // height -2: rows top-down
        "0100" "2000"               // 1 plane, 32 bits
        "03000000"                  // bit fields
        "18000000"                  // 24 bytes of pixels
        "c40e0000" "c40e0000"       // 3780 dots per metre, both ways
        "00000000" "00000000"       // colours used, important
        "0000ff00" "00ff0000" "ff000000" "000000ff" // red, green, blue, alpha masks
        "42475273"                  // sRGB
        "000000000000000000000000000000000000000000000000000000000000000000000000" // end points
        "000000000000000000000000"  // gamma
        "04000000"                  // image intent
        "00000000" "00000000" "00000000"); // profile data, size, reserved
    ASSERT_EQ(expected.size(), 124);
    for (int i = 0; i < 124; ++i)
        ASSERT_EQ(quint8(dib.at(i)), quint8(expected.at(i))) << "first difference at byte " << i;
}

TEST(ClipboardImageTest, BitmapPixelsAreOpaqueWithTransparencyOnWhite)
{
    const QByteArray dib = makeDibV5(dibSampleImage(), 384);
    ASSERT_EQ(dib.size(), 124 + 24);
    const QByteArray pixels = dib.mid(124);
    // Blue, green, red, 255 per pixel, top row first.
    EXPECT_EQ(pixels.left(12), dibHexBytes("0000ffff ff0000ff ffffffff"));
    // The second row starts at byte 12: two clear pixels, then the half-clear one at bytes 20 to
    // 23.
    EXPECT_EQ(pixels.mid(12, 8), dibHexBytes("ffffffff ffffffff"));
    // Black at alpha 128 over white leaves 255 - 128 = 127 in each colour channel; the tolerance
    // of 2 allows for rounding.
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(quint8(pixels.at(20 + channel)), 127, 2) << "half-transparent black on white is mid-grey";
    EXPECT_EQ(quint8(pixels.at(23)), 255);

    // A fully transparent image gives a white bitmap.
    QImage clear(4, 4, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    const QByteArray white = makeDibV5(clear, 96).mid(124);
    EXPECT_EQ(white, QByteArray(4 * 4 * 4, char(0xFF)));

    EXPECT_TRUE(makeDibV5(QImage(), 96).isEmpty());
}

TEST(ClipboardImageTest, DotsPerMeterRoundToNearest)
{
    // An inch is 0.0254 m, so 96 dpi is 3779.5 dots per metre and becomes 3780, while 384 dpi is
    // 15118.1 and becomes 15118.
    const std::pair<int, int> rows[] = {{96, 3780}, {384, 15118}, {72, 2835}, {192, 7559}, {1, 39}, {0, 0}};
    for (const auto& [dpi, dotsPerMeter] : rows) {
        EXPECT_EQ(clipboardDotsPerMeter(dpi), dotsPerMeter) << dpi << " dpi";
        const QByteArray dib = makeDibV5(dibSampleImage(), dpi);
        // The two resolution fields sit at bytes 24 and 28 of the header, after the size, width,
        // height, planes, depth, compression and image size.
        EXPECT_EQ(qFromLittleEndian<qint32>(dib.constData() + 24), dotsPerMeter);
        EXPECT_EQ(qFromLittleEndian<qint32>(dib.constData() + 28), dotsPerMeter);
    }
}

TEST(ClipboardImageTest, ClipboardGetsImageAndPngWithResolutionAndTransparency)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(copyImageToClipboard(dibSampleImage(), 384));
    const QMimeData* data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/png")));
    const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
    ASSERT_EQ(png.size(), QSize(3, 2));
    EXPECT_EQ(png.dotsPerMeterX(), 15118);
    EXPECT_EQ(png.dotsPerMeterY(), 15118);
    EXPECT_EQ(qAlpha(png.pixel(2, 0)), 0) << "the PNG keeps its transparency";
    EXPECT_EQ(png.pixel(0, 0), qRgba(255, 0, 0, 255));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.dotsPerMeterX(), 15118);
}

TEST(ClipboardImageTest, NothingToCopyLeavesTheClipboardAlone)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Known text goes in first, so a refused copy that still cleared or replaced the contents
    // would show.
    clipboard->setText(QStringLiteral("kept"));
    // A question that paints nothing comes as a null image once its empty
    // margins are trimmed.
    const QImage nothing[] = {QImage(), QImage(0, 5, QImage::Format_ARGB32_Premultiplied)};
    for (const QImage& image : nothing) {
        EXPECT_FALSE(copyImageToClipboard(image, 384));
        EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
        EXPECT_FALSE(clipboard->mimeData()->hasImage());
    }
    // A resolution of 0 is refused here even for a good image, although makeDibV5 accepts it and
    // writes 0 in both fields.
    EXPECT_FALSE(copyImageToClipboard(dibSampleImage(), 0));
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
}
