/*
 * Checks the built-in table of clip art from its records to the pixels they produce. The names and
 * boxes are compared first, then the lookup by name, which must lead back into the same table.
 * Finally each drawing's bytes are taken by pointer and length, searched as text, loaded by Qt's
 * SVG renderer and painted onto a small image.
 */
#include "core/ClipArt.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The comparison goes element by element, so a new picture must be entered here at the same place
// as in the table.
const std::vector<std::string> kExpectedNames = {
    "alligator", "apple", "banana", "bee", "bird", "butterfly", "carrot", "cat", "cheese", "chicken",
    "corn", "cow", "crab", "deer", "dog", "dragonfly", "duck", "egg", "elephant", "fish",
    "flamingo", "frog", "grasshopper", "hamburger", "horse", "hot-dog", "hummingbird", "kangaroo",
    "leaf", "milk-bottle", "mosquito", "octopus", "orange", "owl", "penguin", "pig", "pineapple",
    "pizza", "rabbit", "sandwich", "seahorse", "sheep", "spider", "starfish", "taco", "turtle",
    "watermelon", "whale",
};

// The drawing's bytes, delimited by the record's length alone.
QByteArray svgOf(const ClipArtEntry& entry)
{
    // fromRawData does not copy, so the record's bytes must outlive the returned array.
    return QByteArray::fromRawData(entry.svg, qsizetype(entry.length));
}

TEST(ClipArtTest, TableHoldsTheNamedPicturesInOrder)
{
    const auto table = clipArtTable();
    std::vector<std::string> names;
    for (const ClipArtEntry& entry : table) {
        names.emplace_back(entry.name);
        EXPECT_EQ(entry.x, 0.0) << entry.name;
        EXPECT_EQ(entry.y, 0.0) << entry.name;
        EXPECT_EQ(entry.width, 100.0) << entry.name;
        EXPECT_EQ(entry.height, 100.0) << entry.name;
    }
    EXPECT_EQ(names, kExpectedNames);
}

TEST(ClipArtTest, FindClipArtComparesNamesExactly)
{
    const auto table = clipArtTable();
    // Calling front() or back() on an empty table would be undefined, so the test stops here in
    // that case.
    ASSERT_FALSE(table.empty());
    // Addresses are compared, so the lookup must return the table's own record and not a copy.
    EXPECT_EQ(findClipArt("whale"), &table.back());
    EXPECT_EQ(findClipArt("alligator"), &table.front());
    // Counting from zero, "hot-dog" is entry 25; a picture added before it shifts this index.
    EXPECT_EQ(findClipArt("hot-dog"), &table[25]);
    for (const char* missing : {"Whale", "", "whal", "whales", "hot dog"})
        EXPECT_EQ(findClipArt(missing), nullptr) << missing;
    EXPECT_EQ(findClipArt(nullptr), nullptr);
}

TEST(ClipArtTest, EachDrawingIsABlackSvgOnTheHundredBox)
{
    // Matches six-digit hex colours only. Colours written in another way are left to the pixel
    // check below.
    static const QRegularExpression colour(QStringLiteral("#[0-9A-Fa-f]{6}"));
    for (const ClipArtEntry& entry : clipArtTable()) {
        SCOPED_TRACE(entry.name);
        const QByteArray svg = svgOf(entry);
        ASSERT_GT(svg.size(), 0);
        // The length alone ends the text: it spans exactly one document.
        EXPECT_TRUE(svg.startsWith("<svg"));
        EXPECT_TRUE(svg.endsWith("</svg>"));
        // A second opening tag would mean that the length runs on into another drawing.
        EXPECT_EQ(svg.count("<svg"), 1);
        EXPECT_FALSE(svg.contains('\0'));

        const QString text = QString::fromUtf8(svg);
        EXPECT_TRUE(text.contains(QLatin1String("viewBox=\"0 0 100 100\"")));
        for (const QRegularExpressionMatch& match : colour.globalMatch(text))
            EXPECT_EQ(match.captured(), QLatin1String("#000000"));

        QSvgRenderer renderer(svg);
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBoxF(), QRectF(entry.x, entry.y, entry.width, entry.height));

        // Something is drawn, in black.
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it must be cleared before ink can be
        // counted.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // Painting has to be finished before the pixels are read.
        painter.end();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Smoothed edges are partly transparent, so colour is judged only on fully opaque
                // pixels.
                if (qAlpha(pixel) == 255) {
                    ++inked;
                    EXPECT_EQ(pixel & 0xFFFFFF, 0u) << x << "," << y;
                }
            }
        }
        // More than 300 of the 10,000 pixels must be solid, which rules out a drawing that loads
        // but shows almost nothing.
        EXPECT_GT(inked, 300);
    }
}

} // namespace
