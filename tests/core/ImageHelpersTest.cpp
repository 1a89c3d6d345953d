/*
 * Checks image and colour helpers on small images, widgets and lists built inside each test. The
 * margin tests set single pixels on a uniform image and count the rows and columns around them
 * that hold nothing but the key colour. The palette tests derive their expected colours from the
 * application palette, so they need a QApplication. One test replaces that palette, which the
 * whole process shares, and puts it back at its end.
 */
#include "core/ImageHelpers.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "platform/QtCompat.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Margins
{
    int top;
    int bottom;
    int left;
    int right;
    bool operator==(const Margins&) const = default;
};

// Lives in the namespace of Margins so that GoogleTest finds it and prints a failed comparison by
// name.
std::ostream& operator<<(std::ostream& out, const Margins& m)
{
    return out << "top " << m.top << " bottom " << m.bottom << " left " << m.left << " right " << m.right;
}

// The margins start at -1, which no expected value uses, so one left unwritten would fail the
// comparison. The default key 0 is the fully transparent pixel.
Margins marginsOf(const QImage& image, uint32_t key = 0)
{
    Margins m{-1, -1, -1, -1};
    imageContentMargins(image, m.top, m.bottom, m.left, m.right, key);
    return m;
}

QImage transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without the fill the margins would depend on
    // leftover memory.
    image.fill(Qt::transparent);
    return image;
}

TEST(ImageContentMarginsTest, EmptyImageCountsEverything)
{
    // With no content each side counts the whole image, so top and bottom are both 30 and do not
    // add up to the height.
    EXPECT_EQ(marginsOf(transparent(40, 30)), (Margins{30, 30, 40, 40}));
}

TEST(ImageContentMarginsTest, CountsKeyRowsAndColumnsAroundTheContent)
{
    struct Case
    {
        QList<QPoint> ink;
        Margins expected;
    };
    // For ink at (5, 7) in 40 by 30 there are 7 rows above, 30 - 1 - 7 = 22 below, 5 columns to
    // the left and 40 - 1 - 5 = 34 to the right. With two points the outermost one counts on each
    // side.
    const Case cases[] = {
        {{QPoint(5, 7)}, {7, 22, 5, 34}},
        {{QPoint(0, 0)}, {0, 29, 0, 39}},
        {{QPoint(39, 29)}, {29, 0, 39, 0}},
        {{QPoint(3, 2), QPoint(30, 20)}, {2, 9, 3, 9}},
    };
    for (const Case& c : cases) {
        QImage image = transparent(40, 30);
        for (const QPoint& p : c.ink)
            image.setPixel(p, qRgba(0, 0, 0, 255));
        EXPECT_EQ(marginsOf(image), c.expected) << c.ink.first().x() << "," << c.ink.first().y();
    }
}

// Columns count only within the rows that hold content.
TEST(ImageContentMarginsTest, ComparesWholePixelsWithTheKey)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 255));
    // One step in blue is enough to make a pixel content, as there is no colour tolerance. Against
    // key 0 below, each opaque pixel is content and no margin is left.
    image.setPixel(4, 6, qRgba(255, 255, 254, 255));
    EXPECT_EQ(marginsOf(image, qRgba(255, 255, 255, 255)), (Margins{6, 3, 4, 5}));
    EXPECT_EQ(marginsOf(image, 0), (Margins{0, 0, 0, 0}));
}

TEST(ImageContentMarginsTest, NullImageHasNoMargins)
{
    EXPECT_EQ(marginsOf(QImage()), (Margins{0, 0, 0, 0}));
}

TEST(ImageSizeAllowedTest, RefusesEmptyAndOversizedImages)
{
    struct Case
    {
        qint64 width;
        qint64 height;
        bool allowed;
    };
    // Both the side and the pixel count are limited. The sizes are 64-bit because 2^31 by 2^31 is
    // 2^62, which still fits, while 32-bit arithmetic would wrap round to a small number.
    const Case cases[] = {
        {1, 1, true},
        {1920, 1080, true},
        {8192, 8192, true},                    // exactly the pixel cap
        {8192, 8193, false},                   // one row over it
        {kMaxImageSide, 64, true},             // the widest image
        {kMaxImageSide + 1, 1, false},         // one column wider
        {1, kMaxImageSide + 1, false},
        {1600000, 93, false},                  // a 100 000-character line at 200 %
        {qint64(1) << 31, qint64(1) << 31, false},
        {0, 10, false},
        {10, 0, false},
        {-5, 10, false},
    };
    // Ties the "exactly the pixel cap" row to the constant: if the cap changes, the build stops
    // here instead of leaving a stale table.
    static_assert(qint64(8192) * 8192 == kMaxImagePixels);
    for (const Case& c : cases)
        EXPECT_EQ(imageSizeAllowed(c.width, c.height), c.allowed) << c.width << " x " << c.height;
}

TEST(RectToStringTest, TopComesBeforeLeft)
{
    // QRect takes left before top, the text gives top before left: left 10 and top 20 read as (20,
    // 10).
    EXPECT_EQ(rectToString(QRect(10, 20, 300, 200)), QStringLiteral("(20, 10) and 300 x 200"));
    EXPECT_EQ(rectToString(QRect(-5, 0, 0, 7)), QStringLiteral("(0, -5) and 0 x 7"));
}

TEST(ToolButtonPaletteTest, AccentFollowsTheButtonColourOfTheScheme)
{
    QWidget panel;
    auto* button = new QToolButton(&panel);
    refreshToolButtonPalette(&panel);
    const QColor base = QApplication::palette("QPushButton").color(QPalette::Button);
    // A window colour of lightness below 128 counts as dark. The accent then has to be lighter
    // than the button, otherwise darker, to stand out from it.
    const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    const QColor accent = dark ? base.lighter(150) : base.darker(114);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    const QPalette::ColorRole role = QPalette::Accent;
#else
    const QPalette::ColorRole role = QPalette::Highlight;
#endif
    // All three groups are checked, since a palette stores its colours per group and a disabled
    // button or an inactive window would otherwise show another accent.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(button->palette().color(group, role), accent);
}

TEST(ToolButtonPaletteTest, WidgetWithoutToolButtonsIsLeftAlone)
{
    QWidget panel;
    QWidget* child = new QWidget(&panel);
    const QPalette before = child->palette();
    refreshToolButtonPalette(&panel);
    EXPECT_EQ(child->palette(), before);
}

// The watch goes with the widget: a later scheme change must not reach it.
TEST(ColorSchemeWatchTest, PaletteChangeAfterTheWidgetIsGoneIsHarmless)
{
    const QPalette original = QApplication::palette();
    auto panel = std::make_unique<QWidget>();
    auto* link = new QLabel(QStringLiteral("<a href=\"x\">help</a>"), panel.get());
    watchColorScheme(panel.get());
    QPalette dark(original);
    dark.setColor(QPalette::Window, Qt::black);
    QApplication::setPalette(dark);
    EXPECT_TRUE(QtCompat::isDarkColorScheme());
    EXPECT_EQ(link->text(), QStringLiteral("<a href=\"x\">help</a>"));
    // The widget has to go before the palette changes back, because that second change is the one
    // that would reach a watch outliving its widget. It also restores the palette for later tests.
    panel.reset();
    QApplication::setPalette(original);
    EXPECT_EQ(QtCompat::isDarkColorScheme(), original.color(QPalette::Window).lightness() < 128);
}

} // namespace

TEST(ColorShapesInListTest, RecolorsFiguresOnlyAndKeepsTheirAlpha)
{
    auto figure = std::make_unique<MShape>();
    auto* line = figure->addElement(new MSimpleLineSegment(0, 0, 100, 0, CString()));
    line->style().setColor(0x0000FF, 90);
    MMathList list;
    list.append(MMathObject("text"));
    // The list takes over the shape, hence the release. Later checks rely on the order of the
    // appends: text at 0, figure at 1, styled text at 2.
    list.appendShape(figure.release());
    list.append(MMathObject(MFancyText(CString("styled"), 0, 12, CString("Times New Roman"), 0x00FF00)));

    colorShapesInList(list, qRgb(0x12, 0x34, 0x56));

    const auto* shape = static_cast<const MShape*>(list.itemAt(1)->payload());
    const MGeometryElement* recolored = shape->elementAt(0);
    // Red goes to the low byte of the figure colour.
    EXPECT_EQ(recolored->style().colorRef(), 0x563412);
    EXPECT_EQ(recolored->style().alpha(), 90);
    // Plain and styled text keep their colours of 0 and 0x00FF00, as the recolouring is meant for
    // figures alone.
    EXPECT_EQ(list.itemAt(0)->color(), 0);
    EXPECT_EQ(static_cast<const MFancyText*>(list.itemAt(2)->payload())->color(), 0x00FF00);
}
