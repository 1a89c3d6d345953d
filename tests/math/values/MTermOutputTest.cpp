/*
 * Checks the three ways a term or variable list leaves the program: typed text, LaTeX or AsciiMath
 * markup, and drawing. The text and markup tests are tables of values with the exact strings
 * expected. The drawing tests compare measured with drawn extents, and paint into a device that
 * records text runs and paths, so that fonts, positions and order can be read back without looking
 * at pixels. Measured sizes may come from a cache inside the term, which matters whenever a test
 * draws or changes a term it has already measured.
 */
#include "math/values/MTerm.h"

#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariableList.h"
#include "support/MathTestSupport.h"
#include "support/VariableFactors.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Symbol codes are cast to char because a factor names its symbol by a single character, just like
// a letter.
constexpr char kTheta = char(SymbolCodeTheta);
constexpr char kDegrees = char(SymbolCodeDegrees);
// What the symbol face shows for a minus sign.
constexpr QChar kMinusSign(0x2212);

// Enters the factors one by one behind the coefficient and normalises at the end, so the tests see
// a term in its normal form.
MTerm term(const MNumber& coefficient, std::initializer_list<Factor> factors = {})
{
    MTerm result(coefficient);
    for (const Factor& factor : factors)
        result.setEntryExponent(entry(factor));
    result.setState(0);
    result.normalize();
    return result;
}

// --- Typed text -----------------------------------------------------------------------

TEST(VariableOutputTest, TypedTextOfProducts)
{
    // Plain letters repeat and run together, as in "xxy", but a named or subscripted symbol needs
    // "*" around it or its name would merge with its neighbours. Factors with a zero or negative
    // exponent are left out of the typed text.
    const struct
    {
        MVariableList variables;
        std::string text;
    } cases[] = {
        {list({{'x'}, {kPi}, {'y'}}), "x*PI*y"},
        {list({{kPi}, {kTheta}}), "PI*THETA"},
        {list({{kPi, 1, "1"}, {'x'}}), "PI_\"1\"*x"},
        {list({{'x', 0}}), ""},
        {list({{'x', -1}}), ""},
        {list({{'x', 2}, {'y'}}), "xxy"},
        {list({{kPi}, {'r', 2}}), "PI*rr"},
        {list({{kTheta, 3}}), "THETA*THETA*THETA"},
        {list({{'x', 2, "1"}, {'y'}}), "x_\"1\"*x_\"1\"*y"},
        {list({{'a', 1, "n"}}), "a_\"n\""},
        {list({{'x'}, {'y', -2}, {'z'}}), "xz"},
        {list({{'x', 1000}}), std::string(1000, 'x')},
        // Past a thousand factors powers are written with "^".
        {list({{'x', 1001}}), "x^1001"},
        {list({{'x', 999}, {kPi, 2}}), "x^999*PI^2"},
    };
    // The limit counts the whole product: x^999 with PI^2 is 1001 factors, so both powers change
    // to "^" although neither exceeds a thousand alone.
    for (const auto& c : cases)
        EXPECT_EQ(c.variables.typedText(), c.text.c_str());
}

TEST(VariableOutputTest, TypedTextOfTerms)
{
    // A coefficient of 1 or -1 in front of a letter shows only its sign, but stands as a number
    // when the term has nothing else. The second argument of MNumber(2, 1) adds the factor i.
    const struct
    {
        MTerm value;
        const char* text;
    } cases[] = {
        {MTerm(1), "1"},
        {MTerm(-1), "-1"},
        {term(MNumber(-1), {{'x'}}), "-x"},
        {term(MNumber(2.5), {{'x'}}), "2.5x"},
        {term(MNumber(-1), {{'x', 2}, {'y'}}), "-xxy"},
        {term(fraction(3, 4), {{kPi}, {'r', 2}}), "3/4PI*rr"},
        {MTerm(MNumber(2, 1)), "2i"},
        {term(MNumber(1, 1), {{'x'}}), "ix"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.typedText(), c.text);
}

TEST(VariableOutputTest, EntryTexts)
{
    // Unlike typed text, text() writes powers with "^" and the subscript without quotes.
    EXPECT_EQ(entry({'x', 3, "2"}).text(), "x_2^3");
    EXPECT_EQ(entry({kTheta}).text(), "THETA");
    EXPECT_EQ(entry({char(SymbolCodeBox), 2}).text(), "\x1F^2");
    EXPECT_EQ(entry({'x', 1, "max"}).subscriptTypedText(), "_\"max\"");
    EXPECT_EQ(entry({'x'}).subscriptTypedText(), "");

    EXPECT_EQ(entry({'x'}).glyphText(), QStringLiteral("x"));
    EXPECT_EQ(entry({char(SymbolCodeBlank)}).glyphText(), QStringLiteral("__"));
    EXPECT_EQ(entry({kDegrees}).glyphText(), QString(QChar(0x00B0)));
    // The box has no character of its own, since it is drawn as an outline, so its glyph text is a
    // question mark.
    EXPECT_EQ(entry({char(SymbolCodeBox)}).glyphText(), QStringLiteral("?"));
    EXPECT_EQ(entry({kPi}).glyphText(), symbolText(SymbolPi));
    EXPECT_EQ(entry({char(SymbolCodeOmega)}).glyphText(), symbolText(SymbolOmega));
    EXPECT_EQ(entry({char(SymbolCodeCapitalDelta)}).glyphText(), symbolText(SymbolCapitalDelta));
}

// --- Markup ------------------------------------------------------------------------

TEST(VariableOutputTest, EntryMarkup)
{
    // LaTeX puts braces around an exponent of more than one character, so x^9 but x^{10}. An
    // exponent of 1 is not written, while 0 is. A subscript is refused when it would end the text
    // group early: a parenthesis breaks AsciiMath's text(...), a brace breaks LaTeX's \text{...},
    // and an empty one is refused by both.
    const struct
    {
        Factor factor;
        const char* latex;
        const char* asciiMath;
        // markup() still returns a string for a refused subscript, with ERROR in its place, so
        // only supportsMarkup() tells a caller whether the text can be used.
        bool latexSupported;
        bool asciiMathSupported;
    } cases[] = {
        {{'x', 10}, "x^{10}", "x^10", true, true},
        {{kTheta, 2}, "\\theta^2", "theta^2", true, true},
        {{'x', -2}, "x^{-2}", "x^-2", true, true},
        {{'x', 12}, "x^{12}", "x^12", true, true},
        {{'x', 9}, "x^9", "x^9", true, true},
        {{'x', 1}, "x", "x", true, true},
        {{'x', 0}, "x^{0}", "x^0", true, true},
        {{char(SymbolCodeInfinity)}, "\\infty", "oo", true, true},
        {{char(SymbolCodeOmicron)}, "o", "o", true, true},
        {{char(SymbolCodeBlank)}, "\\text{__}", "text(__)", true, true},
        {{kDegrees}, "\xC2\xB0", "\xC2\xB0", true, true},
        {{char(SymbolCodeRaisedEllipsis)}, "\\cdots", "cdots", true, true},
        {{char(SymbolCodeBox)}, "\\square", "square", true, true},
        {{'T', 1, "max"}, "T_\\text{max}", "T_text(max)", true, true},
        {{'a', 2, "k"}, "a_\\text k^2", "a_text(k)^2", true, true},
        {{'a', 1, "(k)"}, "a_\\text{(k)}", "aERROR", true, false},
        {{'a', 1, "{k}"}, "aERROR", "a_text({k})", false, true},
        {{'a', 1, ""}, "aERROR", "aERROR", false, false},
    };
    for (const auto& c : cases) {
        const MVariablePower power = entry(c.factor);
        EXPECT_EQ(power.markup(MarkupLatex), c.latex);
        EXPECT_EQ(power.markup(MarkupAsciiMath), c.asciiMath);
        EXPECT_EQ(power.supportsMarkup(MarkupLatex), c.latexSupported) << c.latex;
        EXPECT_EQ(power.supportsMarkup(MarkupAsciiMath), c.asciiMathSupported) << c.asciiMath;
    }

    EXPECT_TRUE(list({{'a', 1, "(k)"}}).supportsMarkup(MarkupLatex));
    EXPECT_FALSE(list({{'a', 1, "(k)"}}).supportsMarkup(MarkupAsciiMath));
    // One unsupported entry is enough to refuse the whole list; x alone would pass.
    EXPECT_FALSE(list({{'x'}, {'a', 1, "{k}"}}).supportsMarkup(MarkupLatex));
    EXPECT_TRUE(list({{'x'}, {'y', 3}}).supportsMarkup(MarkupAsciiMath));
}

TEST(VariableOutputTest, ProductMarkup)
{
    // AsciiMath reads some letter runs as names, so a product must be broken up: x times i becomes
    // "x i" or it would be the Greek letter, and s, i, n become "si n", which avoids both "sin"
    // and "in". LaTeX needs a space only where a command is followed by a letter, as in "\\pi r".
    const struct
    {
        MVariableList variables;
        const char* latex;
        const char* asciiMath;
    } cases[] = {
        {list({{'d'}, {'x'}}), "dx", "dx"},
        {list({{'d', 2}, {'x'}}), "d^2x", "d^2x"},
        {list({{'x'}, {'i'}}), "xi", "x i"},
        {list({{'d'}, {'t'}}), "dt", "dt"},
        {list({{kPi}, {'r', 2}}), "\\pi r^2", "pir^2"},
        {list({{'s'}, {'i'}, {'n'}}), "sin", "si n"},
        {list({{kTheta}, {kPi}}), "\\theta\\pi", "thetapi"},
        {MVariableList(), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.variables.variablesMarkup(MarkupLatex), c.latex);
        EXPECT_EQ(c.variables.variablesMarkup(MarkupAsciiMath), c.asciiMath);
    }
}

TEST(VariableOutputTest, TermMarkup)
{
    const struct
    {
        MTerm value;
        // Drops the minus sign, so -3x comes out as 3x.
        int hideSign;
        // Drops a coefficient of 1 where it would otherwise be written: 1 becomes an empty text,
        // -1 becomes "-", and 1 degree keeps just the degree sign. In front of x the 1 is left out
        // in either case.
        int hideOne;
        const char* latex;
        const char* asciiMath;
    } cases[] = {
        {term(MNumber(3), {{'x', 2}, {'y'}}), 0, 0, "3x^2y", "3x^2y"},
        {term(MNumber(30), {{kDegrees}}), 0, 0, "30\xC2\xB0", "30\xC2\xB0"},
        {term(MNumber(-1), {{'x'}}), 0, 0, "-x", "-x"},
        {MTerm(1), 0, 0, "1", "1"},
        {term(MNumber(-1), {{kDegrees}}), 0, 0, "-1\xC2\xB0", "-1\xC2\xB0"},
        {term(MNumber(1, 1), {{'x'}}), 0, 0, "ix", "ix"},
        {MTerm(MNumber(-1, 1)), 0, 0, "-i", "-i"},
        {term(fraction(2, 3), {{'x'}}), 0, 0, "\\frac23x", "2/3x"},
        {term(MNumber(2), {{kPi}}), 0, 0, "2\\pi", "2pi"},
        {term(MNumber(-3), {{'x'}}), 1, 0, "3x", "3x"},
        {MTerm(1), 0, 1, "", ""},
        {MTerm(-1), 0, 1, "-", "-"},
        {term(MNumber(1), {{kDegrees}}), 0, 1, "\xC2\xB0", "\xC2\xB0"},
        {term(MNumber(2), {{'x'}, {'i', -1}}), 0, 0, "2xi^{-1}", "2x i^-1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.markupText(MarkupLatex, c.hideSign, c.hideOne), c.latex) << c.value.typedText().c_str();
        EXPECT_EQ(c.value.markupText(MarkupAsciiMath, c.hideSign, c.hideOne), c.asciiMath)
            << c.value.typedText().c_str();
        // markup() takes no flags, so it can be compared only where both are off.
        if (!c.hideSign && !c.hideOne) {
            EXPECT_EQ(c.value.markup(MarkupLatex), c.latex);
        }
        EXPECT_TRUE(c.value.supportsMarkup(MarkupAsciiMath));
    }
    EXPECT_FALSE(term(MNumber(2), {{'a', 1, "(k)"}}).supportsMarkup(MarkupAsciiMath));
}

// --- Drawing ------------------------------------------------------------------------

// A paint device that records the text and shapes drawn on it.
class RecordingEngine : public QPaintEngine
{
public:
    struct Text
    {
        QString text;
        QFont font;
        QPointF point;
    };

    // With all features claimed, the painter hands text and paths over as they are and does not
    // break them down to emulate what an engine lacks.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Must return true, or the painter would not become active and nothing would be recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // State changes are ignored, the transform included. Recorded points are therefore in the
    // painter's own logical coordinates, and the tests can compare them with font measures
    // directly.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Keeps copies, as the text item is valid only during the call.
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        texts.push_back({item.text(), item.font(), point});
    }
    void drawPath(const QPainterPath& path) override { paths.push_back(path); }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Text> texts;
    std::vector<QPainterPath> paths;
};

class RecordingDevice : public QPaintDevice
{
public:
    // Const in the base class although it returns a pointer that can be written through, which is
    // why the engine member is mutable.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingEngine& engine() { return m_engine; }

protected:
    // The numbers must agree with each other, because the font and zoom arithmetic relies on the
    // resolution: 1000 pixels at 96 dpi are about 265 mm. The device pixel ratio is 1, which keeps
    // high-density scaling out of the results.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 265;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7FFFFFFF;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable RecordingEngine m_engine;
};

// Takes the term by value, so a layout cached by this measurement stays in the copy and the
// caller's term is unchanged. The extent is returned by value because it is a local.
MExtent measure(MTerm value)
{
    MExtent extent;
    return value.measure(extent);
}

MExtent measure(MVariableList variables)
{
    MExtent extent;
    return variables.measure(extent);
}

// Draws into the recorder at the baseline origin and returns what it drew.
RecordingEngine& drawRecorded(RecordingDevice& device, MPrintable& printable, MExtent& extent)
{
    // The context ends with this function, but the returned recorder belongs to the device and
    // must not be used after it. Repeated calls on one device add to the same recording.
    MDrawContext context(&device);
    context.setZoom(0, 1);
    IntPoint position(0, 0);
    printable.draw(extent, context, position, 0);
    return device.engine();
}

// Returns the first match, or null. The pointer goes into the engine's vector, so further drawing
// may invalidate it.
const RecordingEngine::Text* findText(const RecordingEngine& engine, const QString& text)
{
    for (const RecordingEngine::Text& item : engine.texts) {
        if (item.text == text)
            return &item;
    }
    return nullptr;
}

class TermDrawTest : public ::testing::Test
{
protected:
    QFont font = cachedTimesFont();
    // Derived from the same base face as `font`, so the sizes checked for exponents follow the
    // normal text size.
    QFont scriptFace = scriptFont(symbolFont(cachedTimesFont(), QFont::StyleNormal));
};

TEST_F(TermDrawTest, MeasuresWhatItDraws)
{
    // The cases cover the parts that can add width: signs, decimals, fractions, exponents,
    // subscripts, the box outline, blanks and a term without variables.
    MTerm cases[] = {
        term(MNumber(3), {{'x', 2}, {'y'}}),
        term(MNumber(-2), {{kTheta}}),
        term(MNumber(-2.5), {{kPi}}),
        term(fraction(2, 3), {{'x', -2}}),
        term(MNumber(4), {{char(SymbolCodeBox)}}),
        term(MNumber(1), {{char(SymbolCodeRaisedEllipsis)}, {'n', 3}}),
        term(MNumber(30), {{kDegrees}}),
        term(MNumber(-1), {{'T', 1, "max"}, {'y', 2, "gap"}}),
        term(MNumber(1, 1), {{char(SymbolCodeBlank)}}),
        MTerm(7),
    };
    for (MTerm& value : cases) {
        const MExtent measured = measure(value);
        QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        MDrawContext context(&image);
        context.setZoom(0, 1);
        // The y axis points up, so -2000 puts the baseline below the top edge of the image.
        IntPoint position(200, -2000);
        MTerm fresh = value;
        // Clearing the layout makes the drawing pass work out its own extent, so the comparison
        // below is between two separate calculations.
        fresh.invalidateLayout();
        MExtent drawn;
        fresh.draw(drawn, context, position, 0);
        EXPECT_EQ(drawn, measured) << value.typedText().c_str();
        // Drawing moves the position on by exactly the reported width and leaves it on the same
        // baseline; otherwise whatever is drawn next would be shifted.
        EXPECT_EQ(position.x, 200 + drawn.width()) << value.typedText().c_str();
        EXPECT_EQ(position.y, -2000);
        EXPECT_GT(drawn.width(), 0);
    }
    EXPECT_EQ(measure(MVariableList()), MExtent());
}

TEST_F(TermDrawTest, ExponentsAreScriptTextRaised)
{
    RecordingDevice device;
    MTerm value = term(MNumber(1), {{'x', -2}});
    MExtent extent;
    const RecordingEngine& engine = drawRecorded(device, value, extent);
    // Sign and digit are one text run here, recorded with the Unicode minus and not the hyphen.
    const RecordingEngine::Text* exponent = findText(engine, QString(kMinusSign) + u'2');
    ASSERT_NE(exponent, nullptr);
    EXPECT_EQ(exponent->font.pixelSize(), scriptFace.pixelSize());
    // The text primitive draws at (x, -y) under a flip: the exponent's baseline is raised.
    EXPECT_EQ(-exponent->point.y(), scriptShift(font));

    // Only the exponent text differs between x^-2 and x^2.
    MDrawContext context;
    context.setZoom(0, 1);
    // Subtracting the two widths cancels the letter, the gap and the spacing, which leaves the
    // width of "-2" less that of "2".
    EXPECT_EQ(measure(list({{'x', -2}})).width() - measure(list({{'x', 2}})).width(),
              context.measureText(scriptFace, QStringLiteral("-2")).width()
                  - context.measureText(scriptFace, QStringLiteral("2")).width());
}

TEST_F(TermDrawTest, ThetaAndPhiAreItalicOtherSymbolsUpright)
{
    // The recorder sees the characters the face shows, in Unicode.
    const struct
    {
        char symbol;
        // The character recorded, which differs from the symbol code in the factor.
        char16_t shown;
        bool italic;
    } cases[] = {{kTheta, 0x03B8, true},
                 {char(SymbolCodePhi), 0x03C6, true},
                 {kPi, 0x03C0, false},
                 {char(SymbolCodeAlpha), 0x03B1, false},
                 {'x', u'x', true}};
    for (const auto& c : cases) {
        // A new device for each case keeps an earlier glyph from being found again.
        RecordingDevice device;
        MTerm value = term(MNumber(2), {{c.symbol}});
        MExtent extent;
        const RecordingEngine& engine = drawRecorded(device, value, extent);
        const RecordingEngine::Text* glyph = findText(engine, QString(QChar(c.shown)));
        ASSERT_NE(glyph, nullptr) << int(c.symbol);
        EXPECT_EQ(glyph->font.italic(), c.italic) << int(c.symbol);
        EXPECT_NE(findText(engine, QStringLiteral("2")), nullptr);
    }
}

TEST_F(TermDrawTest, ExponentColumnAfterASubscript)
{
    // After y, which has no subscript, the exponent adds its gap and its width once.
    MDrawContext context;
    context.setZoom(0, 1);
    // The gap before an exponent is a third of a space in the script face, rounded down.
    const int gap = context.spaceWidth(scriptFace) / 3;
    const int two = context.measureText(scriptFace, QStringLiteral("2")).width();
    // Both lists start with the same subscripted x, so the difference is what the exponent on y
    // adds. An exponent that wrongly reserved room for the subscript before it would make it
    // larger.
    EXPECT_EQ(measure(list({{'x', 1, "1"}, {'y', 2}})).width() - measure(list({{'x', 1, "1"}, {'y'}})).width(),
              gap + two);

    // A subscript wider than the exponent sets the column's width.
    const MExtent wide = measure(list({{'x', 2, "wide"}}));
    const MExtent narrow = measure(list({{'x', 2}}));
    // The subscript widens the column and deepens the descent, but the exponent alone decides the
    // top, so the ascent is unchanged.
    EXPECT_GT(wide.width(), narrow.width());
    EXPECT_GT(wide.descent(), narrow.descent());
    EXPECT_EQ(wide.ascent(), narrow.ascent());
}

TEST_F(TermDrawTest, SubscriptsHangBelowTheBaseline)
{
    RecordingDevice device;
    MVariableList variables = list({{'T', 1, "max"}});
    MExtent extent;
    const RecordingEngine& engine = drawRecorded(device, variables, extent);
    const RecordingEngine::Text* subscript = findText(engine, QStringLiteral("max"));
    ASSERT_NE(subscript, nullptr);
    // The subscript's size equals the exponent raise of the main font, a different measure from
    // the script size used for exponents.
    EXPECT_EQ(subscript->font.pixelSize(), exponentRaise(font));
    // Negated as for exponents, since the recorded y runs downwards; a negative result lies below
    // the baseline.
    EXPECT_LT(-subscript->point.y(), 0);
    // Drawing leaves the chosen size in the subscript object itself, where it can be read
    // afterwards.
    EXPECT_EQ(variables.entries().front().subscript()->fontSize(), exponentRaise(font));
    EXPECT_GT(extent.descent(), measure(list({{'T'}})).descent());
}

TEST_F(TermDrawTest, BoxIsAnOutline)
{
    RecordingDevice device;
    MVariableList variables = list({{char(SymbolCodeBox)}});
    MExtent extent;
    const RecordingEngine& engine = drawRecorded(device, variables, extent);
    ASSERT_EQ(engine.paths.size(), 1u);
    EXPECT_TRUE(engine.texts.empty());
    // All box measures are integer fractions of the font size. For s = 240 the outline is 168 x
    // 220 with a gap of 15 on both sides, so its extent is 198 wide before the letter spacing is
    // added.
    const int s = fontPixelSize(font);
    const QRectF bounds = engine.paths.front().boundingRect();
    EXPECT_NEAR(bounds.width(), 14 * s / 20, 1.0);
    EXPECT_NEAR(bounds.height(), 11 * s / 12, 1.0);
    MDrawContext context;
    context.setZoom(0, 1);
    // The spacing comes from the italic face, even though the box has no glyph in it.
    const int space = context.spaceWidth(italicFont(font));
    EXPECT_EQ(extent.width(), 14 * s / 20 + 2 * (s / 16) + leadingLetterSpace(space, SymbolCodeBox)
                                  + trailingLetterSpace(space, SymbolCodeBox));
}

TEST_F(TermDrawTest, CoefficientsBeforeVariables)
{
    // Not const, because drawing needs terms it can modify.
    struct
    {
        MTerm value;
        std::vector<QString> texts;
    } cases[] = {
        {term(MNumber(-1), {{'x'}}), {QString(kMinusSign), QStringLiteral("x")}},
        {term(MNumber(1), {{'x'}}), {QStringLiteral("x")}},
        {term(MNumber(1), {{kDegrees}}), {QStringLiteral("1"), QString(QChar(0x00B0))}},
        {term(MNumber(-1), {{kDegrees}}), {QString(kMinusSign), QStringLiteral("1"), QString(QChar(0x00B0))}},
        {MTerm(-1), {QString(kMinusSign), QStringLiteral("1")}},
    };
    for (auto& c : cases) {
        RecordingDevice device;
        MExtent extent;
        const RecordingEngine& engine = drawRecorded(device, c.value, extent);
        // Comparing the complete list in order also catches a superfluous 1 or a sign drawn after
        // its number. The sign of a coefficient is a run of its own, and before a degree sign the
        // 1 is drawn.
        std::vector<QString> drawn;
        for (const RecordingEngine::Text& item : engine.texts)
            drawn.push_back(item.text);
        EXPECT_EQ(drawn, c.texts) << c.value.typedText().c_str();
    }
}

TEST_F(TermDrawTest, TheCachedExtentServesMeasuring)
{
    MTerm value = term(MNumber(3), {{'x'}});
    // This helper measures a copy, so the call to value.measure() below is the one that fills the
    // term's own cache.
    const MExtent first = measure(value);
    MExtent again;
    EXPECT_EQ(value.measure(again), first);
    EXPECT_TRUE(value.layoutCached());

    // Negating keeps the cache, so measuring does not see the new sign ...
    value.negate();
    // Whoever changes a term after measuring it must therefore call invalidateLayout(), or the old
    // width is reported.
    EXPECT_EQ(value.measure(again), first);
    // ... until the layout is invalidated.
    value.invalidateLayout();
    // Measured afresh, the term is wider by its minus sign.
    EXPECT_GT(value.measure(again).width(), first.width());
}

} // namespace
