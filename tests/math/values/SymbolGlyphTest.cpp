#include "core/GeometryNotation.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "platform/FontSetup.h"

#include "SymbolModeGuard.h"

#include <QGlyphRun>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every symbol code with the character it must show.
struct SymbolCase
{
    int code;
    char16_t intended;
};

const SymbolCase kSymbolCases[] = {
    {1, 0x2013},  {2, 0x221A},  {3, 0x2264},  {4, 0x2265},  {11, u'+'},   {12, 0x2212}, {13, u'='},
    {14, u'>'},   {15, u'<'},   {16, 0x22C5}, {17, 0x00D7}, {18, 0x00F7}, {47, 0x23D0}, {48, 0x03C0},
    {49, 0x2248}, {50, 0x03B8}, {51, 0x221E}, {52, 0x03B1}, {53, 0x03B2}, {54, 0x03B3}, {55, 0x03B4},
    {56, 0x03B5}, {57, 0x03B6}, {58, 0x03B7}, {59, 0x03B9}, {60, 0x03BA}, {61, 0x03BB}, {62, 0x03BC},
    {63, 0x03BD}, {64, 0x03BE}, {65, 0x03BF}, {66, 0x03C1}, {67, 0x03C3}, {68, 0x03C4}, {69, 0x03C5},
    {70, 0x03C6}, {71, 0x03C7}, {72, 0x03C8}, {73, 0x03C9}, {74, 0x03A3}, {75, 0x2026}, {76, 0x2026},
    {77, 0x2192}, {78, 0x2260}, {79, 0x222B}, {80, 0x0394}, {81, 0x2245},
};

constexpr int kImageSide = 200;
constexpr double kZoom = 4;
const IntPoint kBaseline(100, -500);

QImage render(const std::function<void(MDrawContext&)>& paint)
{
    QImage image(kImageSide, kImageSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    MDrawContext context(&image);
    context.setZoom(0, kZoom);
    paint(context);
    return image;
}

// Unicode text drawn straight in the faces that stand for the font, as a
// reference for what drawText shows.
QImage renderDirect(const QFont& logical, const QString& text)
{
    return render([&](MDrawContext& context) {
        QPainter* painter = context.painter();
        painter->save();
        painter->scale(1, -1);
        qreal x = kBaseline.x;
        for (const FaceRun& run : platformRuns(logical, text)) {
            painter->setFont(run.face);
            painter->drawText(QPointF(x, -kBaseline.y), run.text);
            x += painter->fontMetrics().horizontalAdvance(run.text);
        }
        painter->restore();
    });
}

bool isBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                return false;
        }
    }
    return true;
}

// Whether the faces that show the text (or the fonts Qt falls back on from
// them) have a real glyph for every character.
bool hasGlyphs(const QFont& logical, const QString& text)
{
    for (const FaceRun& faceRun : platformRuns(logical, text)) {
        QTextLayout layout(faceRun.text, faceRun.face);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> glyphRuns = layout.glyphRuns();
        if (glyphRuns.isEmpty())
            return false;
        for (const QGlyphRun& glyphRun : glyphRuns) {
            for (quint32 index : glyphRun.glyphIndexes()) {
                if (index == 0)
                    return false;
            }
        }
    }
    return true;
}

// The words pdftotext reads from a PDF, in reading order.
QStringList pdfWords(const QString& pdftotext, const QString& pdf)
{
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {QStringLiteral("pdftotext did not finish")};
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

class SymbolGlyphTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(SymbolGlyphTest, EverySymbolCodeShowsItsIntendedCharacter)
{
    const SymbolModeGuard mode(GetParam());
    QFont base(QString::fromLatin1(kTimesFamily));
    base.setPixelSize(kDefaultFontPixelSize);
    const QFont font = symbolFont(base, QFont::StyleNormal);
    QFont latin(base);

    for (const SymbolCase& c : kSymbolCases) {
        const QString text = symbolText(c.code);
        const QString intended(QChar(c.intended));
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " text U+" << std::hex << int(text.at(0).unicode()));

        const QImage drawn = render([&](MDrawContext& context) {
            IntPoint position = kBaseline;
            MExtent extent;
            context.drawText(extent, font, text, position, 0);
        });
        EXPECT_FALSE(isBlank(drawn));
        EXPECT_EQ(drawn, renderDirect(font, intended));
        EXPECT_TRUE(hasGlyphs(font, intended));

        // Where the symbol font's encoding uses a Latin letter, the letter
        // itself must not be what shows.
        if (text.at(0).isLetter() && text.at(0).unicode() < 0x80) {
            EXPECT_NE(drawn, renderDirect(latin, text));
        }
    }
}

// Copying or searching a printed PDF gives the characters shown, not the
// codes that reach their glyphs in the symbol face's own encoding.
TEST_P(SymbolGlyphTest, PdfTextOfEverySymbolCodeIsItsIntendedCharacter)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is needed";
    const SymbolModeGuard mode(GetParam());
    QFont base(QString::fromLatin1(kTimesFamily));
    base.setPixelSize(kDefaultFontPixelSize);
    const QFont font = symbolFont(base, QFont::StyleNormal);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("symbols.pdf"));

    // Six a row, far enough apart that each is a word of its own.
    constexpr int kPerRow = 6;
    constexpr int kColumn = 1500;
    constexpr int kRow = 500;
    QStringList intended;
    {
        QPdfWriter writer(pdf);
        MDrawContext context(&writer);
        context.setZoom(0, 1);
        int index = 0;
        for (const SymbolCase& c : kSymbolCases) {
            IntPoint position(1000 + kColumn * (index % kPerRow), -1000 - kRow * (index / kPerRow));
            MExtent extent;
            context.drawText(extent, font, symbolText(c.code), position, 0);
            intended << QString(QChar(c.intended));
            ++index;
        }
    }
    // The symbol face has one glyph for the Greek mu and the micro sign, and
    // a PDF names a glyph by the lower of its codes: mu must still copy as mu.
    EXPECT_EQ(pdfWords(pdftotext, pdf), intended);
}

// The marks drawn as strokes or filled shapes (the radical sign, the
// vector's angle brackets, the angle, triangle and circle signs) copy from a
// PDF as their characters, in reading order, and add nothing to an image.
TEST(DrawnMarkTextTest, MarksDrawnAsShapesCopyFromAPdfAsTheirCharacters)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is needed";
    QFont font(QString::fromLatin1(kTimesFamily));
    font.setPixelSize(kDefaultFontPixelSize);
    constexpr int kRowPitch = 600;
    struct Mark
    {
        const char* name;
        std::function<void(MDrawContext&, IntPoint)> draw;
        QString copied;
    };
    const auto drawList = [](MMathList list) {
        return [list](MDrawContext& context, IntPoint at) mutable {
            MExtent extent;
            list.draw(extent, context, at, 0);
        };
    };
    const Mark marks[] = {
        {"radical",
         [&font](MDrawContext& context, IntPoint at) {
             context.drawRadicalSign(font, at, 200, MExtent(300, 300, 60));
         },
         QStringLiteral("\u221A")},
        {"angle brackets",
         [&font](MDrawContext& context, IntPoint at) {
             const MExtent content = context.measureText(font, QStringLiteral("8"));
             MExtent extent;
             context.drawAngleBracket(extent, content, true, at, font, 0);
             context.drawText(extent, font, QStringLiteral("8"), at, 0);
             context.drawAngleBracket(extent, content, false, at, font, 0);
         },
         QStringLiteral("\u27E88\u27E9")},
        {"angle", drawList(angleNotation(CString("A"), false)), QStringLiteral("\u2220A")},
        {"measure of an angle", drawList(angleNotation(CString("B"), true)), QStringLiteral("m\u2220B")},
        {"triangle", drawList(triangleNotation(CString("ABC"))), QStringLiteral("\u25B3ABC")},
        {"circle", drawList(circleNotation(CString("O"))), QStringLiteral("\u2299O")},
    };

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("marks.pdf"));
    QStringList intended;
    {
        QPdfWriter writer(pdf);
        MDrawContext context(&writer);
        context.setZoom(0, 1);
        int row = 0;
        for (const Mark& mark : marks) {
            mark.draw(context, IntPoint(1000, -1000 - kRowPitch * row++));
            intended << mark.copied;
        }
    }
    EXPECT_EQ(pdfWords(pdftotext, pdf), intended);

    // An image gets nothing of the text laid under the marks.
    EXPECT_TRUE(isBlank(render([&font](MDrawContext& context) {
        context.drawTextForCopying(font, QStringLiteral("\u221A\u2220"), kBaseline);
    })));
}

INSTANTIATE_TEST_SUITE_P(Modes, SymbolGlyphTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Unicode" : "Legacy";
                         });

// The measured width is that of the character shown, not of its code.
TEST(SymbolGlyphWidthTest, LegacySymbolTextMeasuresAsItsUnicodeCharacter)
{
    const SymbolModeGuard legacy(false);
    QFont symbol(QString::fromLatin1(kSymbolFamily));
    symbol.setPixelSize(kDefaultFontPixelSize);
    MDrawContext context;
    context.setZoom(0, 1);
    const int width = context.measureText(symbol, symbolText(SymbolRightArrow)).width();
    EXPECT_EQ(width, QFontMetrics(platformFont(symbol)).horizontalAdvance(QString(QChar(0x2192))));
    EXPECT_GT(width, context.measureText(symbol, QStringLiteral("-")).width());
}

} // namespace
