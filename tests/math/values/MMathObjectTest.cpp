#include "math/values/MMathObject.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/TextUtilities.h"
#include "math/values/MDrawContext.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray stored(const MMathObject& holder)
{
    MMathObject copy(holder);
    return storeToBytes([&](CArchive& ar) { copy.serialize(ar); });
}

// Loads into `holder` and reports whether the whole input was used.
bool load(const QByteArray& bytes, MMathObject& holder)
{
    QByteArray buffer = bytes;
    CArchive ar(&buffer, CArchive::Load);
    holder.serialize(ar);
    return ar.bytesLeft() == 0;
}

MMathObject styled(const char* text, int size, int colour, int weight, int italic, int underline)
{
    MMathObject holder(text);
    holder.setFontSize(size);
    holder.setColor(colour);
    holder.setFontWeight(weight);
    holder.setItalic(italic);
    holder.setUnderline(underline);
    return holder;
}

void expectDefaultStyle(const MMathObject& holder)
{
    EXPECT_EQ(holder.fontSize(), 0);
    EXPECT_EQ(holder.color(), 0);
    EXPECT_EQ(holder.fontWeight(), MMathObject::kNormalWeight);
    EXPECT_EQ(holder.italic(), 0);
    EXPECT_EQ(holder.underline(), 0);
}

TEST(MathObjectTest, EmptyHolder)
{
    const MMathObject empty;
    EXPECT_EQ(empty.kind(), MathEmpty);
    EXPECT_EQ(empty.payload(), nullptr);
    expectDefaultStyle(empty);
    EXPECT_EQ(empty.text(), "ILLEGAL MMATHOBJECT (55.3)");
    EXPECT_EQ(empty.typedText(), "Internal error 76.");
    EXPECT_EQ(empty.pictureText(0), "");
    EXPECT_EQ(empty.hash(), 99);
    EXPECT_FALSE(empty.supportsMarkup(MarkupLatex));
    EXPECT_EQ(empty.delimitedMarkup(MarkupLatex), "Internal error 76.");
    EXPECT_FALSE(empty.isTextual());
    EXPECT_FALSE(empty == MMathObject());
    EXPECT_TRUE(empty != empty);
}

TEST(MathObjectTest, TextHolder)
{
    const MMathObject holder("a[b]");
    EXPECT_EQ(holder.kind(), MathText);
    ASSERT_NE(holder.textPayload(), nullptr);
    EXPECT_EQ(holder.payload(), holder.textPayload());
    EXPECT_EQ(holder.text(), "a[b]");
    EXPECT_EQ(holder.typedText(), "a\\[b]");
    EXPECT_EQ(holder.hash(), CString("a[b]").simpleHash());
    EXPECT_TRUE(holder.isTextual());
    EXPECT_FALSE(holder.containsMath());
    EXPECT_FALSE(holder.containsCode('a'));
    EXPECT_TRUE(holder.children().isEmpty());

    EXPECT_TRUE(holder == MMathObject(CString("a[b]")));
    EXPECT_FALSE(holder == MMathObject("A[b]"));
    EXPECT_FALSE(holder == MMathObject());
    // Style does not enter the comparison.
    EXPECT_TRUE(holder == styled("a[b]", 300, 255, 700, 1, 1));
}

TEST(MathObjectTest, CopiesAreDeepAndClearRestoresDefaults)
{
    MMathObject original = styled("x", 300, 255, 700, 1, 0);
    MMathObject copy(original);
    EXPECT_NE(copy.textPayload(), original.textPayload());
    EXPECT_EQ(copy.fontSize(), 300);
    EXPECT_EQ(copy.fontWeight(), 700);

    MMathObject assigned;
    assigned = original;
    assigned = assigned;
    EXPECT_EQ(assigned.text(), "x");
    EXPECT_EQ(assigned.italic(), 1);

    original.clear();
    EXPECT_EQ(original.kind(), MathEmpty);
    EXPECT_EQ(original.payload(), nullptr);
    expectDefaultStyle(original);
    EXPECT_EQ(copy.text(), "x");

    MMathObject sized;
    sized.setFontSize(-300);
    EXPECT_EQ(sized.fontSize(), 300);

    std::unique_ptr<MMathObject> cloned(cloneAs(&copy));
    ASSERT_TRUE(cloned);
    EXPECT_TRUE(*cloned == copy);
    EXPECT_EQ(cloned->fontSize(), 300);
}

TEST(MathObjectTest, ClassRecord)
{
    const CRuntimeClass* record = findRuntimeClass("MMathObject");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), "CObject");
    EXPECT_EQ(record->schema(), 1);
    std::unique_ptr<CObject> made(record->createObject());
    auto* holder = dynamic_cast<MMathObject*>(made.get());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->kind(), MathEmpty);
    EXPECT_EQ(holder->runtimeClass(), &MMathObject::classRecord);
}

TEST(MathObjectTest, DelimitedMarkupOfText)
{
    const struct
    {
        MMathObject holder;
        int format;
        CString expected;
    } cases[] = {
        {MMathObject("a<b & c"), MarkupLatex, "a&lt;b &amp; c"},
        {styled("t", 240, 0, 400, 0, 0), MarkupAsciiMath, "t"},
        {styled("t", -240, 0, 400, 0, 0), MarkupLatex, "t"},
        {styled("t", -300, 0, 400, 0, 0), MarkupLatex, "<span style=\"font-size:15pt\">t</span>"},
        {styled("t", 250, 0, 400, 0, 0), MarkupLatex, "<span style=\"font-size:12.5pt\">t</span>"},
        {styled("t", 0, 0x00FF00, 400, 0, 0), MarkupLatex,
         "<span style=\"color:" + colorToCssText(0x00FF00) + "\">t</span>"},
        // Plain text is no mathematics: bold holds in AsciiMath too.
        {styled("t", 0, 0, 700, 0, 0), MarkupAsciiMath, "<span style=\"font-weight:bold\">t</span>"},
        {styled("t", 0, 0, 400, 1, 1), MarkupShorter,
         "<span style=\"font-style:italic;text-decoration:underline\">t</span>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.holder.delimitedMarkup(c.format), c.expected);
        EXPECT_TRUE(c.holder.supportsMarkup(c.format));
        EXPECT_EQ(c.holder.markup(c.format), "");
    }
}

// --- Archive ----------------------------------------------------------------------

TEST(MathObjectArchiveTest, GoldenRecord)
{
    const QByteArray expected = bytesOf({
        0x03, 0x00, 0x00, 0x00, 0xFC, 0x01, 0x00, 0x00, // schema 3, kind 508
        0x02, 'h', 'i',                                 // the text
        0x2C, 0x01, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, // size 300, colour 255
        0xBC, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, // weight 700, italic
        0x00, 0x00, 0x00, 0x00,                         // underline
    });
    EXPECT_BYTES_EQ(stored(styled("hi", 300, 255, 700, 1, 0)), expected);
    EXPECT_BYTES_EQ(stored(MMathObject()),
                    bytesOf({3, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x90, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MathObjectArchiveTest, RoundTrips)
{
    const MMathObject cases[] = {MMathObject(), MMathObject(""), styled("x_n", 250, 0x123456, 401, 0, 1)};
    for (const MMathObject& original : cases) {
        MMathObject copy("previous");
        ASSERT_TRUE(load(stored(original), copy));
        EXPECT_EQ(copy.kind(), original.kind());
        EXPECT_EQ(copy.text(), original.text());
        EXPECT_BYTES_EQ(stored(copy), stored(original));
    }
}

TEST(MathObjectArchiveTest, OlderSchemasCarryLessStyle)
{
    MMathObject schema1 = styled("old", 300, 255, 700, 1, 1);
    ASSERT_TRUE(load(bytesOf({1, 0, 0, 0, 0xFC, 1, 0, 0, 1, 'a'}), schema1));
    EXPECT_EQ(schema1.text(), "a");
    expectDefaultStyle(schema1);

    MMathObject schema2 = styled("old", 300, 255, 700, 1, 1);
    ASSERT_TRUE(load(bytesOf({2, 0, 0, 0, 0xFC, 1, 0, 0, 1, 'a', 0x2C, 1, 0, 0, 0xFF, 0, 0, 0}), schema2));
    EXPECT_EQ(schema2.fontSize(), 300);
    EXPECT_EQ(schema2.color(), 255);
    EXPECT_EQ(schema2.fontWeight(), MMathObject::kNormalWeight);
    EXPECT_EQ(schema2.italic(), 0);
    EXPECT_EQ(schema2.underline(), 0);
}

TEST(MathObjectArchiveTest, UnknownKindsKeepTheirCode)
{
    const QByteArray bytes = bytesOf({3, 0, 0, 0, 0x0F, 0x27, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x90, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 0});
    MMathObject holder;
    ASSERT_TRUE(load(bytes, holder));
    EXPECT_EQ(holder.kind(), 9999);
    EXPECT_EQ(holder.payload(), nullptr);
    EXPECT_EQ(holder.text(), "ILLEGAL MMATHOBJECT (55.3)");
    EXPECT_EQ(holder.hash(), 99);
    EXPECT_FALSE(holder == holder);
    EXPECT_BYTES_EQ(stored(holder), bytes);
}

TEST(MathObjectArchiveTest, RefusesNewerSchemasAndItemsItCannotRead)
{
    const int unreadableKinds[] = {MathEquation, MathInequality, MathSolutionSet, MathGraph,
                                   MathLineGraph, MathCompoundInequality, MathOrderedPair, MathVerticalList,
                                   MathFancyText, MathShape, MathOrderedNTuple, MathApproximation};
    for (int kind : unreadableKinds) {
        QByteArray bytes = stored(MMathObject());
        bytes[4] = char(kind & 0xFF);
        bytes[5] = char(kind >> 8);
        MMathObject holder = styled("kept", 300, 0, 400, 0, 0);
        EXPECT_THROW(load(bytes, holder), MLoadingFutureVersionException) << kind;
        EXPECT_EQ(holder.text(), "kept");
        EXPECT_EQ(holder.fontSize(), 300);
    }

    MMathObject holder("kept");
    EXPECT_THROW(load(bytesOf({4, 0, 0, 0, 0xFC, 1, 0, 0, 1, 'a'}), holder), MLoadingFutureVersionException);
    EXPECT_EQ(holder.text(), "kept");

    EXPECT_THROW(load(bytesOf({3, 0, 0, 0, 0xFC, 1, 0, 0, 5, 'a'}), holder), MArchiveEndOfData);
}

// --- Drawing ----------------------------------------------------------------------

MExtent measured(MMathObject& holder)
{
    MExtent extent;
    return holder.measure(extent, nullptr);
}

TEST(MathObjectDrawTest, MeasuresWhatItDraws)
{
    MMathObject cases[] = {MMathObject("Text"), styled("Text", -300, 0, 700, 1, 1), MMathObject()};
    for (MMathObject& holder : cases) {
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        MDrawContext context(&image);
        context.setZoom(0, 1);
        IntPoint position(100, -1000);
        MExtent drawn;
        holder.draw(drawn, context, position, 0);
        EXPECT_EQ(drawn, measured(holder)) << holder.text().c_str();
        EXPECT_EQ(position.x, 100 + drawn.width());
        EXPECT_EQ(position.y, -1000);
    }
    EXPECT_EQ(measured(cases[2]), MExtent());

    MMathObject plain("Text");
    MMathObject large = styled("Text", -480, 0, 400, 0, 0);
    MMathObject bold = styled("Text", 240, 0, 700, 0, 0);
    EXPECT_GT(measured(large).height(), measured(plain).height());
    EXPECT_GT(measured(large).width(), measured(plain).width());
    EXPECT_EQ(measured(bold).height(), measured(plain).height());
    EXPECT_NE(measured(bold).width(), measured(plain).width());

    MDrawContext context;
    context.setZoom(0, 1);
    MExtent inContext;
    EXPECT_EQ(plain.measure(inContext, &context), measured(plain));
}

// The share of drawn pixels whose colour is mostly `channel` (0 red, 1 green, 2 blue).
double shareOfChannel(const QImage& image, int channel)
{
    int drawn = 0;
    int matching = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++drawn;
            const int values[] = {c.red(), c.green(), c.blue()};
            matching += values[channel] > 100 && values[(channel + 1) % 3] < 100 && values[(channel + 2) % 3] < 100;
        }
    }
    return drawn == 0 ? 0.0 : double(matching) / drawn;
}

QImage rendered(MMathObject& holder, int penColour)
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    MDrawContext context(&image);
    context.setZoom(penColour, 1);
    IntPoint position(100, -1000);
    MExtent extent;
    holder.draw(extent, context, position, 0);
    return image;
}

TEST(MathObjectDrawTest, OwnColourUnlessTheCallerChoseOne)
{
    MMathObject red = styled("MMM", 480, 0x0000FF, 700, 0, 0);
    EXPECT_GT(shareOfChannel(rendered(red, 0), 0), 0.5);
    // A caller's blue pen wins over the holder's red.
    EXPECT_GT(shareOfChannel(rendered(red, 0xFF0000), 2), 0.5);
    EXPECT_EQ(shareOfChannel(rendered(red, 0xFF0000), 0), 0.0);
}

} // namespace
