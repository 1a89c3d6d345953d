// Vector variables: reading names, comparison, markup in both vector
// styles, the archive record and drawing.

#include "math/display/MVectorVar.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MElementStyle.h"
#include "geometry/PrimitiveTestSupport.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "model/MPreferences.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

// The style lives in the preferences shared by the whole process, not in a vector, so a change
// applies to vectors that already exist. Each test that calls this declares a PreferencesGuard
// first; a new test should do the same.
void setVectorStyle(int style)
{
    livePreferencesForTesting().vectorStyle = style;
}

// A refused text is reported as a failure, but the function still returns, because a fatal
// assertion cannot be used in a function that returns a value. The test then goes on with a
// default variable.
MVectorVar vectorFrom(const char* text)
{
    MVectorVar vector;
    EXPECT_TRUE(vector.setFromText(text)) << text;
    return vector;
}

// The subscript is handed over as a raw pointer from new, and the tests never delete it. Passing
// nullptr instead, as other tests do, means the variable has no subscript.
MVectorVar subscripted(char letter, const char* subscript)
{
    return MVectorVar(letter, new MMathObject(MExpression(subscript)));
}

// Goes through writeObject, the form that readOwnedObject loads in the round-trip test, whereas
// RecordLayout calls serialize directly. Comparing two of these records shows whether any stored
// part of a vector has changed.
QByteArray objectRecordOf(const MVectorVar& vector)
{
    return storeToBytes([&](CArchive& ar) { ar.writeObject(&vector); });
}

// The context has no paint device, and the last argument of draw is 1, which asks for measuring
// only; the tests that paint pass 0. Measuring has to leave the position alone, while painting
// advances it by the width.
MExtent measuredVector(MVectorVar& vector)
{
    MDrawContext context;
    IntPoint position(0, 0);
    MExtent extent;
    vector.draw(extent, context, position, 1);
    EXPECT_EQ(position, IntPoint(0, 0)) << "measuring moves nothing";
    return extent;
}

// The rendering on a white ground, kept for looking at.
QImage renderedOnWhite(MVectorVar& vector, const QString& file)
{
    // This image is what the function returns, not the white page below. inkedRows looks at alpha,
    // and on the opaque page every row would count as inked.
    QImage image;
    IntRect margins(20, 20, 20, 20);
    EXPECT_TRUE(vector.renderToImage(image, 400, margins, 4, 4)) << file.toStdString();
    QImage page(image.size(), QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(0, 0, image);
    painter.end();
    // The results of creating the directory and saving the file are not checked, so a failure to
    // write them does not fail the test. The returned image does not depend on either.
    QDir().mkpath(QStringLiteral("/tmp/v1-png"));
    page.save(QStringLiteral("/tmp/v1-png/") + file);
    return image;
}

// Rows of pixels holding any ink.
int inkedRows(const QImage& image)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // One pixel with any alpha settles the row, and the break moves on to the next one. A
            // wide stroke therefore counts once per row, so the result measures height and not the
            // amount of ink.
            if (qAlpha(image.pixel(x, y)) > 0) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

// --- Reading a text ----------------------------------------------------------------------------

TEST(MVectorVarReading, TextsBecomeSymbolOrName)
{
    struct Row
    {
        const char* text;
        const char* plain; // plain text afterwards
        bool named;
        bool subscript;
    };
    // The rows cover three outcomes. One letter becomes the symbol, a letter with an underscore
    // and digits becomes a symbol with a subscript, and two or more letters become a name. So v_1
    // has a subscript and no name, while vel has a name and no subscript.
    const Row rows[] = {
        {"v", "v", false, false},
        {"i", "i", false, false},
        {"K", "K", false, false},
        {"v_1", "v_1", false, true},
        {"u_12", "u_12", false, true},
        {"AB", "AB", true, false},
        {"PQR", "PQR", true, false},
        {"vel", "vel", true, false},
    };
    for (const Row& row : rows) {
        MVectorVar vector;
        ASSERT_TRUE(vector.setFromText(row.text)) << row.text;
        EXPECT_EQ(vector.plainText(), CString(row.plain)) << row.text;
        EXPECT_EQ(!vector.name().isEmpty(), row.named) << row.text;
        EXPECT_EQ(vector.hasSubscript(), row.subscript) << row.text;
        EXPECT_TRUE(vector.isValid()) << row.text;
    }
}

TEST(MVectorVarReading, RefusedTextsChangeNothing)
{
    // The refused texts are the empty one and those that begin with a digit, an underscore or a
    // minus sign. The text 2v shows that a letter later on does not rescue a bad start.
    for (const char* text : {"2v", "", "3", "_a", "-v", "2"}) {
        // Starting from a named vector makes a half-finished read visible. If a refused text had
        // already cleared the name or replaced the symbol, the record taken afterwards would
        // differ from the one taken before.
        MVectorVar vector = vectorFrom("AB");
        const QByteArray before = objectRecordOf(vector);
        EXPECT_FALSE(vector.setFromText(text)) << text;
        EXPECT_EQ(objectRecordOf(vector), before) << text;
    }
}

TEST(MVectorVarReading, SingleLetterAfterNameClearsName)
{
    MVectorVar vector = vectorFrom("AB");
    // The same object is read twice, so this call has to empty the name as well as set the symbol.
    // A name left over from AB would keep the vector from matching one built directly from x.
    ASSERT_TRUE(vector.setFromText("x"));
    EXPECT_TRUE(vector.name().isEmpty());
    EXPECT_EQ(vector.symbol().symbol(), 'x');
    EXPECT_EQ(vector, MVectorVar(CString("x")));
}

TEST(MVectorVarReading, DefaultAndBuiltVariables)
{
    const MVectorVar fallback;
    EXPECT_EQ(fallback.symbol().symbol(), MVectorVar::kDefaultSymbol);
    EXPECT_EQ(fallback.symbol().exponent(), 1);
    EXPECT_TRUE(fallback.isValid());

    // A null subscript must give the same variable as reading the bare letter, and a subscript
    // object holding 1 must give the same as reading v_1. Both ways of building have to agree,
    // because later tests mix them freely.
    const MVectorVar unitJ('j', nullptr);
    EXPECT_EQ(unitJ, vectorFrom("j"));
    EXPECT_EQ(subscripted('v', "1"), vectorFrom("v_1"));
}

TEST(MVectorVarReading, TypedTextReadsBack)
{
    for (const char* text : {"v", "i", "v_1", "w_12", "AB", "PQR"}) {
        const MVectorVar vector = vectorFrom(text);
        const CString typed = vector.typedText();
        ASSERT_TRUE(typed.startsWith("vector(") && typed.endsWith(")")) << typed.c_str();
        MVectorVar reread;
        // The prefix takes 7 characters and the closing bracket 1, so the inner text starts at 7
        // and is 8 shorter than the whole. For vector(v), 9 characters long, this takes 1
        // character from position 7, which is v.
        ASSERT_TRUE(reread.setFromText(typed.mid(7, typed.length() - 8))) << typed.c_str();
        EXPECT_EQ(reread, vector) << typed.c_str();
    }
}

TEST(MVectorVarReading, TypedTextReadsBackThroughExpressions)
{
    for (const char* text : {"v", "u_2", "AB", "PQR"}) {
        const MVectorVar vector = vectorFrom(text);
        // Here the whole typed text, with its vector( ) wrapper, goes through the expression
        // parser, while the test above strips the wrapper first. The kind is checked before the
        // pointer is used, so a text parsed as something else stops the test there.
        MExpression node(vector);
        ASSERT_EQ(node.kind(), ExpressionVectorVar) << text;
        CString typed;
        node.typedText(typed);
        const MExpression reread(typed.c_str());
        ASSERT_EQ(reread.kind(), ExpressionVectorVar) << typed.c_str();
        ASSERT_NE(reread.vectorVar(), nullptr);
        EXPECT_EQ(*reread.vectorVar(), vector) << typed.c_str();
        EXPECT_EQ(reread, node) << typed.c_str();
    }
}

// --- Comparison --------------------------------------------------------------------------------

TEST(MVectorVarComparison, EqualityAndHash)
{
    struct Row
    {
        MVectorVar a;
        MVectorVar b;
        bool equal;
    };
    // This vector reads v first and AB afterwards. Its row against a fresh AB shows that whatever
    // was read before the name has no influence on equality.
    MVectorVar namedOverV = vectorFrom("v");
    ASSERT_TRUE(namedOverV.setFromText("AB"));
    const Row rows[] = {
        {vectorFrom("v"), vectorFrom("v"), true},
        {vectorFrom("v"), vectorFrom("w"), false},
        {vectorFrom("v"), vectorFrom("V"), false},
        {vectorFrom("v"), vectorFrom("v_1"), false},
        {vectorFrom("v_1"), vectorFrom("v_2"), false},
        {vectorFrom("v_1"), subscripted('v', "1"), true},
        {vectorFrom("AB"), namedOverV, true},
        {vectorFrom("AB"), vectorFrom("BA"), false},
        {vectorFrom("AB"), vectorFrom("A"), false},
        {MVectorVar(), MVectorVar(), true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.a == row.b, row.equal) << row.a.plainText().c_str() << " / " << row.b.plainText().c_str();
        EXPECT_EQ(row.b == row.a, row.equal) << "symmetric";
        // Hashes are compared only for equal pairs, because unequal values may share a hash in
        // general. The two checks after the loop name particular pairs, differing in symbol or in
        // subscript, that are expected to hash apart.
        if (row.equal) {
            EXPECT_EQ(row.a.hash(), row.b.hash()) << row.a.plainText().c_str();
        }
    }
    EXPECT_NE(vectorFrom("v").hash(), vectorFrom("w").hash());
    EXPECT_NE(vectorFrom("v_1").hash(), vectorFrom("v_2").hash());
}

TEST(MVectorVarComparison, CopyAndAssignAreDeep)
{
    // The source carries a subscript, which is an object behind a pointer, and is changed only
    // after both copies exist. If a copy shared that object or followed the source, it would no
    // longer equal v_1.
    MVectorVar source = vectorFrom("v_1");
    MVectorVar copy(source);
    MVectorVar assigned;
    assigned = source;
    ASSERT_TRUE(source.setFromText("PQ"));
    EXPECT_EQ(copy, vectorFrom("v_1"));
    EXPECT_EQ(assigned, vectorFrom("v_1"));
    // Through a reference, so that the compiler lets the self-assignment be.
    const auto& self = assigned;
    // Assigning a variable to itself must keep the subscript. An assignment that released its own
    // subscript before copying from the source would lose it here, since both are the same object.
    assigned = self;
    EXPECT_EQ(assigned, vectorFrom("v_1"));
}

TEST(MVectorVarComparison, CodesAndNumericValue)
{
    const MVectorVar vector = subscripted('v', "3");
    EXPECT_TRUE(vector.containsCode('v'));
    EXPECT_FALSE(vector.containsCode('w'));
    // The value starts at -1 so that the result must really have been written. The subscript 3
    // gives 3.0, and a variable without a subscript still succeeds and overwrites that 3.0 with 0.
    double value = -1;
    ASSERT_TRUE(vector.numericValue(value));
    EXPECT_DOUBLE_EQ(value, 3.0);
    ASSERT_TRUE(vectorFrom("u").numericValue(value));
    EXPECT_DOUBLE_EQ(value, 0.0);
}

// --- Markup ------------------------------------------------------------------------------------

TEST(MVectorVarMarkup, GoldenRowsInBothStyles)
{
    PreferencesGuard guard;
    struct Row
    {
        int style;
        MVectorVar vector;
        int format;
        const char* expected;
    };
    const int bold = MPreferences::kVectorBold;
    const int arrow = MPreferences::kVectorArrow;
    // The style matters only for symbols. Names take an arrow in both styles, and in LaTeX the
    // length picks the command: AB gets the short one and ABC the stretched one. A lone theta
    // needs a different bold command from the one used for a letter.
    const Row rows[] = {
        {bold, vectorFrom("v"), MarkupLatex, "{\\bf v}"},
        {bold, MVectorVar(SymbolCodeTheta, nullptr), MarkupLatex, "\\boldsymbol{\\theta}"},
        {bold, vectorFrom("v_1"), MarkupLatex, "{\\bf v_1}"},
        {bold, vectorFrom("AB"), MarkupLatex, "\\vec{AB}"},
        {bold, vectorFrom("ABC"), MarkupLatex, "\\overrightarrow{ABC}"},
        {arrow, vectorFrom("v"), MarkupLatex, "\\vec v"},
        {arrow, MVectorVar(SymbolCodeTheta, nullptr), MarkupLatex, "\\vec{\\theta}"},
        {arrow, vectorFrom("v_1"), MarkupLatex, "\\vec{v_1}"},
        {arrow, vectorFrom("AB"), MarkupLatex, "\\vec{AB}"},
        {arrow, vectorFrom("ABC"), MarkupLatex, "\\overrightarrow{ABC}"},
        {bold, vectorFrom("v"), MarkupAsciiMath, "bbv"},
        // "bbb" would be the blackboard-bold command.
        {bold, vectorFrom("b"), MarkupAsciiMath, "bb b"},
        {bold, vectorFrom("v_1"), MarkupAsciiMath, "bb(v_1)"},
        {arrow, vectorFrom("v"), MarkupAsciiMath, "vecv"},
        {arrow, vectorFrom("v_1"), MarkupAsciiMath, "vec(v_1)"},
        {bold, vectorFrom("PQ"), MarkupAsciiMath, "vec(PQ)"},
    };
    for (const Row& row : rows) {
        // The vectors in the table were built before any style was set, so the expected texts hold
        // only if markup reads the preference at the moment it is called.
        setVectorStyle(row.style);
        EXPECT_TRUE(row.vector.supportsMarkup(row.format)) << row.expected;
        EXPECT_EQ(row.vector.markup(row.format), CString(row.expected))
            << "style " << row.style << " format " << row.format << ": "
            << row.vector.markup(row.format).c_str();
    }
}

TEST(MVectorVarMarkup, NamesCannotBreakOutOfTheirGroup)
{
    PreferencesGuard guard;
    for (int style : {MPreferences::kVectorBold, MPreferences::kVectorArrow}) {
        setVectorStyle(style);
        // Each name has at least three characters, so it takes the stretched arrow in both styles,
        // as the last check in the loop expects. The characters in them would end a group, start a
        // command, switch math mode, separate columns or start a comment in LaTeX.
        for (const char* name : {"A}B", "A\\B", "A$B", "A&B%"}) {
            const CString latex = vectorFrom(name).markup(MarkupLatex);
            int depth = 0;
            for (int k = 0; k < latex.length(); ++k) {
                const char c = latex.charAt(k);
                // A brace after a backslash is printed text and does not open or close a group, so
                // it is left out of the count. The test on k keeps the first character from
                // looking at a position before the start.
                const bool escaped = k > 0 && latex.charAt(k - 1) == '\\';
                if (c == '{' && !escaped)
                    ++depth;
                if (c == '}' && !escaped) {
                    // The decrement yields the old depth, so a closing brace met at depth 0 fails
                    // at once. With one group open the check sees 1, passes, and leaves 0, which
                    // is the depth required at the end.
                    ASSERT_GT(depth--, 0) << latex.c_str();
                }
            }
            EXPECT_EQ(depth, 0) << latex.c_str();
            EXPECT_TRUE(latex.startsWith("\\overrightarrow{")) << latex.c_str();
            // A negative position means the name had no dollar sign, and the check then passes
            // without looking at any character. Otherwise the character just before the sign must
            // be a backslash.
            const int dollar = latex.find("$");
            EXPECT_TRUE(dollar < 0 || latex.charAt(dollar - 1) == '\\') << latex.c_str();
        }
    }
}

// --- Archive -----------------------------------------------------------------------------------

TEST(MVectorVarArchive, RecordLayout)
{
    const MVectorVar vector = vectorFrom("AB");
    // serialize both stores and loads, so it is not const, and the cast is needed to call it on a
    // const vector. This archive stores, so the vector is only read.
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { const_cast<MVectorVar&>(vector).serialize(ar); });
    // The record opens with schema 1 as a four-byte integer, lowest byte first, followed by the
    // symbol and the name. The number is spelled out here, so raising the schema makes this test
    // fail until the expected layout is looked at again. The symbol writes itself, so its own
    // layout is not fixed here.
    QByteArray expected = bytesOf({1, 0, 0, 0});
    expected += storeToBytes([&](CArchive& ar) {
        ar << vector.symbol();
        ar.writeString("AB");
    });
    EXPECT_BYTES_EQ(bytes, expected);
}

TEST(MVectorVarArchive, RoundTripIsByteExact)
{
    const MVectorVar vectors[] = {MVectorVar(), vectorFrom("v"), vectorFrom("v_1"), vectorFrom("AB"),
                                  MVectorVar(SymbolCodeTheta, nullptr)};
    for (const MVectorVar& vector : vectors) {
        QByteArray bytes = objectRecordOf(vector);
        // The archive is given the address of the bytes, so they have to outlive it. That is why
        // the record is kept in a named variable and not passed as a temporary.
        CArchive ar(&bytes, CArchive::Load);
        std::unique_ptr<MVectorVar> loaded(readOwnedObject<MVectorVar>(ar));
        ASSERT_TRUE(loaded) << vector.plainText().c_str();
        EXPECT_EQ(*loaded, vector);
        EXPECT_EQ(loaded->name(), vector.name());
        // Storing the loaded vector again and comparing bytes also covers stored parts that
        // equality might pass over.
        EXPECT_BYTES_EQ(objectRecordOf(*loaded), objectRecordOf(vector));
    }
}

TEST(MVectorVarArchive, NewerSchemaIsRefused)
{
    // Apart from its schema number, the record holds the usual symbol and name. The exception can
    // therefore only be caused by the number being one higher than the class knows.
    QByteArray bytes = storeToBytes([](CArchive& ar) {
        ar.writeInt(MVectorVar::kSchema + 1);
        ar << MVariablePower('v', 1);
        ar.writeString("AB");
    });
    CArchive ar(&bytes, CArchive::Load);
    MVectorVar vector;
    EXPECT_THROW(vector.serialize(ar), MLoadingFutureVersionException);
}

TEST(MVectorVarArchive, ClassRecordMakesDefault)
{
    // The vector asked for its class record is a temporary that is gone after this statement. The
    // record is used further down, so it must belong to the class and not to the object.
    const CRuntimeClass* record = MVectorVar().runtimeClass();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->className(), CString("MVectorVar"));
    EXPECT_EQ(record->baseClassName(), CString("CObject"));
    EXPECT_EQ(record->schema(), 1);
    std::unique_ptr<CObject> made(record->createObject());
    // The cast pointer only looks at the object, which made keeps and deletes. A null result would
    // mean that the record created an object of another class.
    auto* vector = dynamic_cast<MVectorVar*>(made.get());
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(*vector, MVectorVar());
}

// --- Drawing -----------------------------------------------------------------------------------

TEST(MVectorVarDrawing, DrawingAdvancesByMeasuredWidth)
{
    PreferencesGuard guard;
    for (int style : {MPreferences::kVectorBold, MPreferences::kVectorArrow}) {
        setVectorStyle(style);
        for (const char* text : {"v", "j", "f", "v_1", "AB"}) {
            MVectorVar vector = vectorFrom(text);
            // The extent is measured in a context without a zoom or a device, then compared with
            // one drawn on an image. Both have to match exactly, as callers lay things out from
            // the measured size before drawing.
            const MExtent extent = measuredVector(vector);
            EXPECT_GT(extent.width(), 0) << text;
            EXPECT_GT(extent.ascent(), 0) << text;

            QImage page(800, 800, QImage::Format_ARGB32);
            page.fill(Qt::transparent);
            MDrawContext context(&page);
            context.setZoom(0, 1.0);
            // Logical y grows upwards, so a point on the page has a negative y. After drawing, x
            // must have moved by the full width: a width of 130 would end at 330.
            IntPoint position(200, -600);
            MExtent drawn;
            vector.draw(drawn, context, position, 0);
            EXPECT_EQ(drawn, extent) << text << " style " << style;
            EXPECT_EQ(position.x, 200 + extent.width()) << text << " style " << style;
        }
    }
}

TEST(MVectorVarDrawing, ExtentsFollowTheStyle)
{
    PreferencesGuard guard;
    MVectorVar plain = vectorFrom("v");
    MVectorVar indexed = vectorFrom("v_1");
    MVectorVar named = vectorFrom("AB");

    setVectorStyle(MPreferences::kVectorBold);
    // The same three vectors serve both styles, so whether one is flat depends on the current
    // preference and not on how it was built. In arrow style neither the single letter nor the
    // name is flat.
    EXPECT_TRUE(plain.isFlat());
    const MExtent boldPlain = measuredVector(plain);
    const MExtent boldIndexed = measuredVector(indexed);
    EXPECT_GT(boldIndexed.width(), boldPlain.width());
    EXPECT_GT(boldIndexed.descent(), boldPlain.descent());
    // Kept for the comparison with the arrow image further down. The other renderings in this test
    // are only saved to be looked at, though each still checks that rendering succeeds.
    const QImage boldImage = renderedOnWhite(plain, "bold-v.png");
    renderedOnWhite(indexed, "bold-v1.png");
    renderedOnWhite(named, "bold-style-AB.png");
    MVectorVar theta(SymbolCodeTheta, nullptr);
    renderedOnWhite(theta, "bold-theta.png");

    setVectorStyle(MPreferences::kVectorArrow);
    EXPECT_FALSE(plain.isFlat());
    EXPECT_FALSE(named.isFlat());
    const QImage arrowImage = renderedOnWhite(plain, "arrow-v.png");
    renderedOnWhite(indexed, "arrow-v1.png");
    renderedOnWhite(named, "arrow-AB.png");
    renderedOnWhite(theta, "arrow-theta.png");
    // The arrow adds ink above the letter.
    EXPECT_GT(inkedRows(arrowImage), inkedRows(boldImage) + 2);
    EXPECT_GT(measuredVector(named).width(), measuredVector(plain).width());
}

TEST(MVectorVarDrawing, ArrowInkStaysInsideTheExtent)
{
    PreferencesGuard guard;
    setVectorStyle(MPreferences::kVectorArrow);
    // Enlarging the drawing spreads a small overshoot over several device pixels, so that it
    // stands out from the single pixel allowed for antialiasing.
    constexpr double kZoom = 4.0;
    for (const char* text : {"v", "AB", "PQR", "f"}) {
        MVectorVar vector = vectorFrom(text);
        QImage page(800, 800, QImage::Format_ARGB32);
        page.fill(Qt::transparent);
        MDrawContext context(&page);
        context.setZoom(0, kZoom);
        IntPoint position(100, -600);
        const IntPoint start = position;
        MExtent extent;
        vector.draw(extent, context, position, 0);
        // The upper edge of the extent is the baseline plus the ascent, taken from the saved start
        // because draw has moved position. logicalToDevice converts the point in place, and device
        // rows count downwards, so ink inside the extent has a row number no smaller than this
        // one.
        IntPoint top(start.x, start.y + extent.ascent());
        context.logicalToDevice(top);
        // Scans from the top and stops at the first row with ink. An empty page gives the page
        // height, which the assertion below rejects; otherwise a vector that drew nothing would
        // pass the test.
        const int firstRow = [&] {
            for (int y = 0; y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    if (qAlpha(page.pixel(x, y)) > 0)
                        return y;
                }
            }
            return page.height();
        }();
        ASSERT_LT(firstRow, page.height()) << text;
        // One device pixel of antialiasing is allowed.
        EXPECT_GE(firstRow, top.y - 1) << text;
    }
}

// The arrow is a figure segment: a line that stops short of a six-point
// arrowhead, in the pen colour of the context, a space above the letters.
TEST(MVectorVarDrawing, ArrowIsAFigureSegmentInThePenColour)
{
    using primitives::PaintOperation;
    PreferencesGuard guard;
    setVectorStyle(MPreferences::kVectorArrow);
    const QColor penColour(10, 20, 230);
    // The carried segment's default width; the tip stands 1.75 widths past
    // the shortened line.
    constexpr double kTipBeyondLine = 1.75 * MElementStyle::DefaultWidth;
    // Filled in the order of the texts, so index 0 belongs to the small v and index 2 to W. The
    // comparison at the end relies on that order.
    std::vector<double> arrowHeights;
    for (const char* text : {"v", "AB", "W"}) {
        SCOPED_TRACE(text);
        MVectorVar vector = vectorFrom(text);
        primitives::RecordingPaintDevice device;
        MDrawContext context(&device);
        context.setZoom(0, 1.0);
        // The colour is set on the painter before drawing. The arrow must take it for both of its
        // parts: the pen of the line and the brush that fills the head.
        context.painter()->setPen(penColour);
        const IntPoint start(1000, -3000);
        IntPoint position = start;
        MExtent extent;
        vector.draw(extent, context, position, 0);
        const int space = context.spaceWidth(italicFont(cachedTimesFont()));

        std::vector<QPolygonF> heads;
        std::vector<QLineF> lines;
        for (const PaintOperation& op : device.operations()) {
            // The device records paths in device coordinates. Mapping them back through the
            // inverse transform gives logical units, which can be compared with the start, the
            // extent and the width of a space.
            const QPainterPath logical = op.transform.inverted().map(op.devicePath);
            if (op.kind == PaintOperation::Polygon) {
                EXPECT_EQ(op.brush.color(), penColour);
                EXPECT_NE(op.brush.style(), Qt::NoBrush);
                heads.push_back(logical.toFillPolygon());
            } else if (op.kind == PaintOperation::Line) {
                EXPECT_EQ(op.pen.color(), penColour);
                lines.emplace_back(logical.elementAt(0), logical.elementAt(1));
            }
        }
        ASSERT_EQ(heads.size(), 1u);
        ASSERT_EQ(lines.size(), 1u);
        // toFillPolygon closes the ring by repeating the first point.
        EXPECT_EQ(heads.front().size(), 7);
        const QLineF line = lines.front();
        EXPECT_EQ(line.y1(), line.y2());
        // A space above the ink: higher over capitals than over a small v.
        EXPECT_GT(line.y1() - start.y, space);
        EXPECT_LE(line.y1(), start.y + extent.ascent());
        arrowHeights.push_back(line.y1() - start.y);
        EXPECT_GT(line.length(), space);
        // The tip lies on the line, past its shortened end.
        const QRectF head = heads.front().boundingRect();
        // The line ends before the tip so that its blunt end does not show through the point. The
        // tolerance of one unit leaves room for rounding to whole coordinates.
        EXPECT_NEAR(head.right(), line.x2() + kTipBeyondLine, 1.0);
        EXPECT_NEAR(head.center().y(), line.y1(), 1.0);
        EXPECT_LT(head.top(), start.y + extent.ascent() + 1) << "the arrowhead stays inside the extent";
        // draw has advanced position by the width of the extent, so this keeps the tip from
        // reaching into whatever is drawn next.
        EXPECT_LE(head.right(), position.x);
    }
    ASSERT_EQ(arrowHeights.size(), 3u);
    EXPECT_LT(arrowHeights[0], arrowHeights[2]) << "over v lower than over W";
}
