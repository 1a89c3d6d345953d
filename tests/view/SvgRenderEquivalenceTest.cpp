// The simplified document draws what the generator's document draws: both
// rendered with Qt's SVG renderer must agree pixel for pixel, apart from
// anti-aliasing at edges.

#include "view/svg/MSvgSimplifier.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <functional>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

namespace svgrenderequivalencetest {

constexpr int kWidth = 240;
constexpr int kHeight = 160;
// Rendered at twice the size so that a one-pixel edge difference stays small.
constexpr int kScale = 2;
// Rewritten numbers move anti-aliased edges by a few levels of a channel;
// a pixel differing by more belongs to a different drawing (a longer miter,
// another glyph, a shifted word), and none may.
constexpr int kChannelTolerance = 24;

// Records a drawing as the SVG text that Qt's generator writes for it. The size and the view box
// are equal, so painter coordinates are SVG units one to one.
QByteArray generated(const std::function<void(QPainter&)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(96);
    generator.setSize(QSize(kWidth, kHeight));
    generator.setViewBox(QRect(0, 0, kWidth, kHeight));
    QPainter painter(&generator);
    draw(painter);
    // The generator writes the document out when painting ends, so the buffer must not be read
    // before this call.
    painter.end();
    return buffer.data();
}

// Runs preprocess and then simplify on an instance of its own, so calls share no simplifier
// object; the test with several threads counts on that.
QByteArray simplified(const QByteArray& raw)
{
    MSvgSimplifier simplifier(raw);
    simplifier.preprocess();
    simplifier.simplify();
    return simplifier.toBytes(-1);
}

QImage rendered(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid()) << svg.left(400).constData();
    QImage image(kWidth * kScale, kHeight * kScale, QImage::Format_ARGB32_Premultiplied);
    // On opaque white, translucent paint shows up as a change of colour, so comparing red, green
    // and blue is enough and alpha can be left out.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

// Pixels whose colour differs beyond anti-aliasing.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    // Both images must have the same size, as those from rendered do. Pixels are compared in
    // place, without a look at their neighbours, so a shifted shape counts along its edges.
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The largest channel difference decides: (200, 0, 0) and (170, 0, 0) differ by 30 and
            // count, while a difference of 24 does not.
            const int d = std::max({std::abs(qRed(lineA[x]) - qRed(lineB[x])),
                                    std::abs(qGreen(lineA[x]) - qGreen(lineB[x])),
                                    std::abs(qBlue(lineA[x]) - qBlue(lineB[x]))});
            if (d > kChannelTolerance)
                ++count;
        }
    }
    return count;
}

int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += line[x] != qRgb(255, 255, 255) ? 1 : 0;
    }
    return count;
}

void expectSamePicture(const char* name, const QByteArray& raw)
{
    const QByteArray simple = simplified(raw);
    const QImage before = rendered(raw);
    const QImage after = rendered(simple);
    // A blank picture would agree with anything.
    EXPECT_GT(inkPixels(before), 500) << name;
    const int differing = differingPixels(before, after);
    EXPECT_EQ(differing, 0) << name << "\n" << simple.constData();
    EXPECT_LT(simple.size(), raw.size()) << name;
    if (differing > 0) {
        before.save(QStringLiteral("/tmp/svg-%1-raw.png").arg(QLatin1String(name)));
        after.save(QStringLiteral("/tmp/svg-%1-simplified.png").arg(QLatin1String(name)));
    }
}

// Leaves cap and join at QPen's defaults, square and bevel; the arrowheads below need miter joins
// and build their own pen.
QPen pen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(color, width, style);
    return p;
}

TEST(SvgRenderEquivalenceTest, GeneratedDrawingsLookTheSame)
{
    const std::pair<const char*, std::function<void(QPainter&)>> drawings[] = {
        {"graph",
         [](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(pen(QColor(200, 200, 200), 0.5));
             for (int x = 10; x < kWidth; x += 20)
                 p.drawLine(QPointF(x, 5), QPointF(x, kHeight - 5));
             for (int y = 10; y < kHeight; y += 20)
                 p.drawLine(QPointF(5, y), QPointF(kWidth - 5, y));
             p.setPen(pen(Qt::black, 1.5));
             p.drawLine(QPointF(5, 80), QPointF(235, 80));
             p.drawLine(QPointF(120, 5), QPointF(120, 155));
             QPolygonF curve;
             for (int i = 0; i <= 60; ++i) {
                 const double x = 10 + i * 3.7;
                 // A damped sine centred on x = 120. It swings by at most 60 around y = 80, so the
                 // curve stays between 20 and 140, inside the picture.
                 curve << QPointF(x, 80 - 60 * std::sin((x - 120) / 25.0) * std::exp(-std::abs(x - 120) / 90.0));
             }
             p.setPen(pen(QColor(0, 0, 200), 2));
             p.drawPolyline(curve);
             // Dash lengths are multiples of the pen width, so this width also shapes the dash
             // pattern in the document.
             p.setPen(pen(QColor(200, 0, 0), 1.25, Qt::DashLine));
             p.drawLine(QPointF(20, 140), QPointF(220, 20));
             p.setPen(pen(Qt::black, 1));
             p.setBrush(Qt::black);
             for (int i = 0; i < 5; ++i)
                 p.drawEllipse(QPointF(40 + 40 * i, 80 - 10 * i), 2.5, 2.5);
         }},
        {"shapes",
         [](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(pen(Qt::black, 1));
             // The colour deepens where the two half-transparent triangles overlap. Drawn as one
             // path, they would paint the overlap differently, so they must stay separate.
             p.setBrush(QColor(255, 0, 0, 128));
             p.drawPolygon(QPolygonF({QPointF(10, 10), QPointF(110, 20), QPointF(60, 120)}));
             p.drawPolygon(QPolygonF({QPointF(40, 40), QPointF(150, 50), QPointF(90, 150)}));
             p.setBrush(QColor(0, 128, 0));
             // Two overlapping shapes under the even-odd rule: joined into one path, their overlap
             // would turn into a hole.
             p.drawPolygon(QPolygonF({QPointF(130, 10), QPointF(230, 10), QPointF(180, 90)}), Qt::OddEvenFill);
             p.drawPolygon(QPolygonF({QPointF(150, 30), QPointF(210, 30), QPointF(180, 150)}), Qt::OddEvenFill);
             p.setBrush(Qt::NoBrush);
             QPainterPath path;
             path.moveTo(20, 150);
             path.cubicTo(60, 100, 100, 200, 140, 130);
             path.lineTo(230, 150);
             p.setPen(pen(QColor(0, 0, 0, 140), 3));
             p.drawPath(path);
             p.drawRect(QRectF(160, 100, 50, 30));
         }},
        {"text and transforms",
         [](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing);
             QFont font(QStringLiteral("Liberation Serif"));
             font.setPixelSize(18);
             p.setFont(font);
             p.setPen(Qt::black);
             // SVG collapses runs of spaces by default, so if the double space were lost, the text
             // after it would move left.
             p.drawText(QPointF(10, 30), QStringLiteral("y = 2x  + 1"));
             p.save();
             p.translate(120, 90);
             p.rotate(-30);
             p.drawText(QPointF(0, 0), QStringLiteral(" rotated"));
             p.setPen(pen(Qt::blue, 2));
             p.drawLine(QPointF(0, 10), QPointF(80, 10));
             p.restore();
             p.save();
             // Under this scale the 0.75 pen draws 1.5 wide and the point (60, 75) lands at (120,
             // 150). If the scale is folded into the coordinates, the pen width must follow.
             p.scale(2, 2);
             p.setPen(pen(QColor(0, 100, 0), 0.75));
             p.drawLine(QPointF(5, 60), QPointF(60, 75));
             p.drawLine(QPointF(5, 70), QPointF(60, 62));
             QPen cosmetic(Qt::red, 1);
             // A cosmetic pen keeps its width whatever the scale, so this line stays 1 wide beside
             // lines whose width doubles.
             cosmetic.setCosmetic(true);
             p.setPen(cosmetic);
             p.drawPolyline(QPolygonF({QPointF(70, 10), QPointF(90, 30), QPointF(110, 15)}));
             p.restore();
             p.setPen(Qt::black);
             p.drawText(QPointF(130, 150), QStringLiteral("a  b   c"));
         }},
        {"symbol text and spaced relations",
         [](QPainter& p) {
             // Relations are set in the symbol font with a space on each
             // side, some text with runs of spaces.
             QFont symbol(QStringLiteral("Symbol"));
             symbol.setPixelSize(20);
             QFont serif(QStringLiteral("Liberation Serif"));
             serif.setPixelSize(20);
             p.setPen(Qt::black);
             p.setFont(symbol);
             p.drawText(QPointF(10, 30), QStringLiteral(" = "));
             p.drawText(QPointF(10, 60), QStringLiteral("6 = 0"));
             p.drawText(QPointF(10, 90), QStringLiteral("x  +  1"));
             // U+2264 is the less-than-or-equal sign, three bytes in UTF-8; the spaces around it
             // must survive as they do around the ASCII relations.
             p.drawText(QPointF(10, 120), QStringLiteral(" \u2264 "));
             p.setFont(serif);
             p.drawText(QPointF(100, 30), QStringLiteral(" Solve for x,  then"));
             p.drawText(QPointF(100, 60), QStringLiteral("find  f(2)   and  g(3)."));
             p.drawText(QPointF(100, 90), QStringLiteral("  twice"));
         }},
        {"miter-joined arrowheads",
         [](QPainter& p) {
             // Axes end in sharp filled arrowheads whose pen joins by miter
             // with the painter's default limit.
             p.setRenderHint(QPainter::Antialiasing);
             QPen axis(Qt::black, 1.5);
             p.setPen(axis);
             p.drawLine(QPointF(10, 80), QPointF(210, 80));
             p.drawLine(QPointF(120, 150), QPointF(120, 20));
             // The arrowheads are sharp: 7 across for 25 along gives a half angle of about 16
             // degrees and a miter about 3.7 pen widths long. At that length a changed miter limit
             // can decide whether the tip is pointed or cut off.
             QPen head(Qt::black, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
             p.setPen(head);
             p.setBrush(Qt::black);
             p.drawPolygon(QPolygonF({QPointF(230, 80), QPointF(205, 73), QPointF(210, 80), QPointF(205, 87)}));
             p.drawPolygon(QPolygonF({QPointF(120, 5), QPointF(113, 30), QPointF(120, 25), QPointF(127, 30)}));
             p.setBrush(Qt::NoBrush);
             // An open line, so it has one join, at the peak, and square caps at both ends.
             p.drawPolyline(QPolygonF({QPointF(20, 150), QPointF(60, 100), QPointF(100, 150)}));
         }},
    };
    // The checks inside are non-fatal, so a mismatch in one drawing still lets the others run.
    for (const auto& [name, draw] : drawings)
        expectSamePicture(name, generated(draw));
}

// In the first path the corner (30, 20) lands at (40 + 2 * 30, 20 + 2 * 20) = (100, 60), and its
// stroke of 2 draws 4 wide, so dissolving the group has to carry the scale into the width as well.
// The two red paths overlap under the even-odd rule; joined into one, they would show a hole
// there.
TEST(SvgRenderEquivalenceTest, NestedGroupsOfTheGeneralPipelineLookTheSame)
{
    // An identifier on the top group keeps the groups; single-child groups
    // with their own transforms are dissolved into their children.
    const QByteArray raw =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"160\" viewBox=\"0 0 240 160\">"
        "<g id=\"top\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2\">"
        "<g transform=\"translate(40,20)\"><path transform=\"scale(2)\" d=\"M0,0 L30,0 L30,20\"/></g>"
        "<g transform=\"translate(120,80)\"><g transform=\"rotate(30)\"><polyline points=\"0,0 60,0 60,30 \"/></g></g>"
        "<g fill=\"#0000ff\" fill-opacity=\"0.5\"><path d=\"M20,100 L100,100 L60,150 L20,100\"/>"
        "<path d=\"M50,100 L130,100 L90,150 L50,100\"/></g>"
        "<g fill=\"#ff0000\" fill-rule=\"evenodd\" stroke=\"none\"><path d=\"M150,100 L230,100 L190,150\"/>"
        "<path d=\"M170,90 L210,90 L190,140\"/></g>"
        "</g></svg>";
    expectSamePicture("general", raw);
}

TEST(SvgRenderEquivalenceTest, SimplifiersOnSeveralThreadsAgree)
{
    // Exports simplify on worker threads, several at once.
    const QByteArray raw = generated([](QPainter& p) {
        p.setPen(pen(Qt::black, 1.5));
        for (int i = 0; i < 40; ++i)
            p.drawLine(QPointF(i * 5, 10), QPointF(i * 5 + 3, 150 - i));
        p.setBrush(QColor(0, 0, 255, 100));
        p.drawPolygon(QPolygonF({QPointF(10, 10), QPointF(200, 40), QPointF(60, 140)}));
        p.drawText(QPointF(20, 120), QStringLiteral("x  = 3"));
    });
    const QByteArray expected = simplified(raw);
    constexpr int kThreads = 4;
    constexpr int kRounds = 25;
    // Each thread fills its own run of 25 elements, so no lock is needed: thread 2 in round 3
    // writes element 2 * 25 + 3 = 53.
    std::vector<QByteArray> results(kThreads * kRounds);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while earlier threads run; raw and
        // results are captured by reference and outlive the threads.
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r)
                results[t * kRounds + r] = simplified(raw);
        });
    }
    // Joining has to come before the results are read, and destroying a std::thread that is still
    // joinable would end the program.
    for (std::thread& thread : threads)
        thread.join();
    for (const QByteArray& result : results)
        ASSERT_EQ(result, expected);
}

} // namespace svgrenderequivalencetest
