// Vector values: components, head and tail, arithmetic, text and markup,
// drawing and records.

#include "PayloadTestSupport.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MExpVector2D.h"
#include "math/display/MExpVector3D.h"
#include "math/display/MMathList.h"
#include "math/display/MVectorVar.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "math/values/MVector.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Parses typed text into an expression, so a test can name a symbolic component such as "3x" as
// easily as a number. Values that are plain integers can go straight to the integer constructor,
// as tuple() does.
MExpression e(const char* text)
{
    return MExpression(text);
}

// Goes through the constructor that also derives the head from the component values, so a vector
// made here starts with a head of its own and its tail at the origin.
MExpVector2D vector2(const char* x, const char* y)
{
    return MExpVector2D(e(x), e(y));
}

MExpVector3D vector3(const char* x, const char* y, const char* z)
{
    return MExpVector3D(e(x), e(y), e(z));
}

// The ends of a 3D vector are tuples of expressions, whereas a 2D vector uses MPoint for them, so
// the two kinds need different expected values below.
MOrderedNTuple tuple(int a, int b, int c)
{
    return MOrderedNTuple(MExpression(a), MExpression(b), MExpression(c));
}

// --- Construction, copies, head and tail -----------------------------------------------------

TEST(MExpVector, ComponentsTextAndHeadOfTheTwoExpressionConstructor)
{
    const MExpVector2D v = vector2("3", "-4");
    EXPECT_EQ(v.dimension(), 2);
    // The components form a matrix with a single column and one row per component. Loading depends
    // on this shape when it decides whether a record fits the vector.
    EXPECT_EQ(v.components().rowCount(), 2);
    EXPECT_EQ(v.components().columnCount(), 1);
    EXPECT_EQ(v.plainText(), "<3, -4>");
    EXPECT_EQ(v.typedText(), "vector(3, -4)");
    EXPECT_EQ(v.head(), MPoint(3, -4));
    EXPECT_EQ(v.tail(), MPoint(0, 0));
    // Components are numbered from 1, so for two components both 0 and 3 are out of range. Such an
    // index gives null, which a caller has to check before dereferencing.
    EXPECT_EQ(v.component(0), nullptr);
    EXPECT_EQ(v.component(3), nullptr);

    // A component without a value puts 0 into the head.
    EXPECT_EQ(vector2("x", "2").head(), MPoint(0, 2));
    EXPECT_EQ(vector3("1", "2", "5").typedText(), "vector(1, 2, 5)");
    EXPECT_EQ(vector3("1", "x", "5").plainText(), "<1, x, 5>");
    EXPECT_EQ(MExpVector3D().typedText(), "vector(0, 0, 0)");
}

TEST(MExpVector, CopiesAndAssignmentKeepHeadAndTail)
{
    MExpVector2D planar = vector2("1", "2");
    // Head and tail are stored apart from the components. Moving the tail to (5, 6) leaves the
    // head at (1, 2); it does not become (6, 8).
    planar.setTail(MPoint(5, 6));
    const MExpVector2D planarCopy(planar);
    EXPECT_EQ(planarCopy.head(), MPoint(1, 2));
    EXPECT_EQ(planarCopy.tail(), MPoint(5, 6));
    // Starts with different values, so the match afterwards can come from nothing but the
    // assignment.
    MExpVector2D planarAssigned = vector2("7", "8");
    planarAssigned = planar;
    EXPECT_TRUE(planarAssigned.equals(planar));
    EXPECT_EQ(planarAssigned.head(), MPoint(1, 2));
    EXPECT_EQ(planarAssigned.tail(), MPoint(5, 6));

    MExpVector3D spatial = vector3("1", "2", "3");
    spatial.setHead(tuple(1, 2, 3));
    spatial.setTail(tuple(4, 5, 6));
    const MExpVector3D spatialCopy(spatial);
    EXPECT_TRUE(spatialCopy.head() == tuple(1, 2, 3));
    EXPECT_TRUE(spatialCopy.tail() == tuple(4, 5, 6));
    MExpVector3D spatialAssigned;
    spatialAssigned = spatial;
    EXPECT_TRUE(spatialAssigned.equals(spatial));
    EXPECT_TRUE(spatialAssigned.tail() == tuple(4, 5, 6));

    // The base part's assignment leaves head and tail alone.
    MExpVector2D target;
    target.setTail(MPoint(9, 9));
    static_cast<MExpVectorBase&>(target).assign(planar);
    // equals() compares components and ignores the ends: the two vectors match here although their
    // tails are (9, 9) and (5, 6).
    EXPECT_TRUE(target.equals(planar));
    EXPECT_EQ(target.tail(), MPoint(9, 9));
}

// --- Arithmetic --------------------------------------------------------------------------------

TEST(MExpVector, AddInPlaceAndScale)
{
    MExpVector2D v = vector2("1", "x");
    // The return value tells whether the addition took place. The result is simplified before it
    // is compared, so that x + 3x is matched as 4x whatever form the sum was built in.
    ASSERT_TRUE(v.addInPlace(vector2("2", "3x")));
    v.applyOperation(MExpression::CommandSimplify);
    EXPECT_TRUE(v.equals(vector2("3", "4x")));

    // Different dimensions: nothing changes.
    EXPECT_FALSE(v.addInPlace(vector3("1", "1", "1")));
    EXPECT_TRUE(v.equals(vector2("3", "4x")));

    MExpVector3D w = vector3("1", "-2", "1/2");
    // scaleBy() changes w itself and returns a reference to it, so the chained simplification also
    // works on w and not on a temporary. The last component goes from 1/2 to 4 * 1/2 = 2.
    w.scaleBy(e("4")).applyOperation(MExpression::CommandSimplify);
    EXPECT_TRUE(w.equals(vector3("4", "-8", "2")));

    MExpVector2D sum = vector2("1", "2").plus(vector2("3", "4"));
    MExpVector2D difference = vector2("1", "2").minus(vector2("3", "5"));
    MExpVector2D product = vector2("1", "2").times(e("3"));
    MExpVector2D scalarMultiple(e("-1"), vector2("1", "2"));
    // The list holds pointers because the four named vectors have to be simplified in place; a
    // list of values would simplify copies.
    for (MExpVector2D* result : {&sum, &difference, &product, &scalarMultiple})
        result->applyOperation(MExpression::CommandSimplify);
    EXPECT_TRUE(sum.equals(vector2("4", "6")));
    EXPECT_TRUE(difference.equals(vector2("-2", "-3")));
    EXPECT_TRUE(product.equals(vector2("3", "6")));
    EXPECT_TRUE(scalarMultiple.equals(vector2("-1", "-2")));
    // The scalar multiple constructor does not derive the head from the components: they are -1
    // and -2, yet the head is the origin. The constructor from two expressions behaves differently
    // and would give (-1, -2).
    EXPECT_EQ(scalarMultiple.head(), MPoint(0, 0));
}

TEST(MExpVector, MagnitudeAndUnitVector)
{
    const MExpVector2D v = vector2("3", "-4");
    const MExpression length = v.magnitude();
    EXPECT_EQ(length.kind(), ExpressionRoot) << "built, not simplified";
    EXPECT_TRUE(simplified(length) == e("5"));
    // Every component counts towards the length: 9 + 16 + 144 = 169, whose root is 13.
    EXPECT_TRUE(simplified(vector3("3", "4", "12").magnitude()) == e("13"));
    EXPECT_TRUE(simplified(vector2("1", "1").magnitude()) == simplified(e("sqrt(2)")));

    MExpVector2D withTail = v;
    withTail.setTail(MPoint(1, 1));
    // Each component is divided by the length 5 and comes back already simplified, so the checks
    // simplify just the expected side. The tail is carried over to the new vector.
    const MExpVector2D unit = withTail.unitVector();
    EXPECT_TRUE(*unit.component(1) == simplified(e("3/5")));
    EXPECT_TRUE(*unit.component(2) == simplified(e("-4/5")));
    EXPECT_EQ(unit.tail(), MPoint(1, 1));

    const MExpVector3D unit3 = vector3("0", "0", "2").unitVector();
    EXPECT_TRUE(unit3.equals(vector3("0", "0", "1")));

    // The flag starts false so that success has to be reported, and it goes into the second call
    // as true so that failure has to be reported as well.
    bool ok = false;
    const MVector numeric = v.toVector(ok);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(numeric.x, 3.0);
    EXPECT_DOUBLE_EQ(numeric.y, -4.0);
    const MVector symbolic = vector2("x", "1").toVector(ok);
    EXPECT_FALSE(ok);
    // One component without a value is enough to void the whole result: y is 0 here although the
    // second component is the number 1.
    EXPECT_EQ(symbolic.x, 0.0);
    EXPECT_EQ(symbolic.y, 0.0);
}

TEST(MExpVector, DirectionAngle)
{
    struct Row
    {
        const char* x;
        const char* y;
        double degrees;
    };
    // The angle is given in degrees and runs on past 180, so (0, -1) yields 270 and not -90. A
    // vector without numeric components yields 0 instead of an empty list.
    const Row rows[] = {{"-1", "0", 180}, {"0", "-1", 270}, {"1", "1", 45}, {"x", "1", 0}};
    for (const Row& row : rows) {
        const MMathList angle = vector2(row.x, row.y).directionAngle();
        ASSERT_EQ(angle.itemCount(), 2) << row.x << ", " << row.y;
        const CString text = angle.plainText();
        // find() returns -1 when there is no match. The degree sign is part of the list's text,
        // while the number is a separate first item that can be evaluated on its own.
        EXPECT_NE(text.find("°"), -1) << text.c_str();
        const MMathObject* number = angle.itemAt(0);
        ASSERT_NE(number, nullptr);
        ASSERT_NE(number->expressionPayload(), nullptr);
        // No row expects -1, so a value that evaluate() failed to write would show up as a
        // mismatch.
        double value = -1.0;
        ASSERT_TRUE(number->expressionPayload()->evaluate(&value)) << text.c_str();
        EXPECT_DOUBLE_EQ(value, row.degrees) << text.c_str();
    }
}

TEST(MExpVector, UnitVectorFormAndCrossProduct)
{
    struct Row
    {
        MExpression form;
        MExpression expected;
    };
    const MExpression i = MExpression::vectorVariable('i');
    const MExpression j = MExpression::vectorVariable('j');
    const MExpression k = MExpression::vectorVariable('k');
    // Zero components are dropped, a coefficient of 1 is not written out, and a vector of zeros
    // becomes the number 0. A negative component stays a negative coefficient in a sum, (-3) * j,
    // and is not turned into a subtraction.
    const Row rows[] = {
        {vector2("1", "0").unitVectorForm(), i},
        {vector2("0", "0").unitVectorForm(), MExpression(0)},
        {vector2("2", "-3").unitVectorForm(), MExpression(2) * i + MExpression(-3) * j},
        {vector3("0", "1", "x").unitVectorForm(), j + e("x") * k},
    };
    for (const Row& row : rows) {
        // Each text gets its own buffer, since both appear in one message and a shared buffer
        // would be overwritten by the second.
        CString got;
        CString expected;
        EXPECT_TRUE(row.form == row.expected)
            << MExpression(row.form).typedText(got).c_str() << " vs "
            << MExpression(row.expected).typedText(expected).c_str();
    }

    const MExpVector3D cross = vector3("1", "0", "0").crossProduct(vector3("0", "1", "0"));
    EXPECT_TRUE(cross.equals(vector3("0", "0", "1"))) << cross.typedText().c_str();
    // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3. A copy is simplified, so a
    // failure message still shows the product as it was built.
    const MExpVector3D general = vector3("1", "2", "3").crossProduct(vector3("4", "5", "6"));
    MExpVector3D generalSimplified = general;
    generalSimplified.applyOperation(MExpression::CommandSimplify);
    EXPECT_TRUE(generalSimplified.equals(vector3("-3", "6", "-3"))) << general.typedText().c_str();
}

// --- Queries -------------------------------------------------------------------------------------

TEST(MExpVector, EqualityHashAndQueries)
{
    const MExpVector2D a = vector2("1", "x");
    EXPECT_TRUE(a.equals(vector2("1", "x")));
    EXPECT_EQ(a.hash(), vector2("1", "x").hash());
    EXPECT_FALSE(a.equals(vector2("x", "1")));
    // Order and dimension both enter the hash. Hashes may collide in general, so these
    // inequalities hold for the chosen pairs and are no promise that unequal vectors differ in
    // hash.
    EXPECT_NE(a.hash(), vector2("x", "1").hash());
    EXPECT_FALSE(vector2("1", "2").equals(vector3("1", "2", "0")));
    EXPECT_NE(vector2("1", "2").hash(), vector3("1", "2", "0").hash());

    // The search goes down into the components: the quotient sits inside the second one, not in
    // the vector itself.
    EXPECT_TRUE(vector2("1", "x/2").containsCode(ExpressionQuotient));
    EXPECT_FALSE(a.containsCode(ExpressionQuotient));
    EXPECT_TRUE(a.isFlat());
    EXPECT_FALSE(vector2("1/2", "1").isFlat());
    EXPECT_TRUE(a.isValid());
    EXPECT_EQ(a.children().size(), 2);
    EXPECT_EQ(vector3("1", "2", "3").children().size(), 3);
    // The largest value is taken by magnitude, so -7 wins over 3 and is reported as 7.
    double largest = 0.0;
    ASSERT_TRUE(vector3("1", "-7", "3").maxNumericValue(largest));
    EXPECT_EQ(largest, 7.0);
}

// --- Markup --------------------------------------------------------------------------------------

TEST(MExpVector, MarkupGoldenRows)
{
    struct Row
    {
        // A pointer to the common base lets 2D and 3D vectors share one table. The vectors are
        // locals declared before the rows and outlive them.
        MExpVectorBase* vector;
        const char* latex;
        const char* ascii;
    };
    MExpVector2D integers = vector2("3", "-4");
    MExpVector2D fraction(MExpression(MExpression(1) / MExpression(2)), e("x"));
    MExpVector3D letters = vector3("x", "y", "2");
    // In LaTeX the brackets are stretched with \left and \right just for the row with a fraction.
    // The space after \langle appears where a letter follows, because without it \langlex would be
    // read as a different command.
    const Row rows[] = {
        {&integers, "\\langle3,-4\\rangle", "(:3,-4:)"},
        {&fraction, "\\left\\langle\\frac12,x\\right\\rangle", "(:1/2,x:)"},
        {&letters, "\\langle x,y,2\\rangle", "(:x,y,2:)"},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(row.vector->supportsMarkup(MarkupLatex));
        EXPECT_EQ(row.vector->markup(MarkupLatex), row.latex) << row.vector->markup(MarkupLatex).c_str();
        EXPECT_EQ(row.vector->markup(MarkupAsciiMath), row.ascii) << row.vector->markup(MarkupAsciiMath).c_str();
    }
}

// --- Drawing -------------------------------------------------------------------------------------

MExtent drawnExtent(MExpVectorBase& vector, int measureOnly, IntPoint& position)
{
    // Each call gets a fresh context that is not tied to an image. The position is the caller's
    // own, so a test can see whether the call advanced it.
    MDrawContext context;
    MExtent extent;
    vector.draw(extent, context, position, measureOnly);
    return extent;
}

TEST(MExpVector, DrawingMatchesMeasuringAndWrapsTheComponents)
{
    MExpVector2D flat = vector2("3", "-4");
    IntPoint measurePosition(0, 0);
    const MExtent measured = drawnExtent(flat, 1, measurePosition);
    EXPECT_EQ(measurePosition.x, 0) << "measuring does not advance";
    IntPoint drawPosition(0, 0);
    const MExtent drawn = drawnExtent(flat, 0, drawPosition);
    // Layout relies on measuring and drawing giving the same extent; if they drifted apart,
    // whatever follows the vector would be placed wrongly.
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(drawPosition.x, drawn.width());

    // The brackets add width to the components and their separator.
    MExpression three(3);
    MDrawContext context;
    IntPoint position(0, 0);
    MExtent component;
    three.drawNode(component, context, position, cachedTimesFont(), false, false, false, 1, false);
    // The bound is loose on purpose of being robust: two digits are compared with a vector that
    // also holds a minus sign, a separator and two brackets.
    EXPECT_GT(measured.width(), 2 * component.width());

    // A fraction makes the whole vector taller.
    MExpVector2D tall(MExpression(MExpression(1) / MExpression(2)), e("x"));
    IntPoint tallPosition(0, 0);
    EXPECT_GT(drawnExtent(tall, 1, tallPosition).height(), measured.height());

    MExpVector3D spatial = vector3("1", "2", "3");
    IntPoint spatialPosition(0, 0);
    EXPECT_GT(drawnExtent(spatial, 1, spatialPosition).width(), measured.width());
}

TEST(MExpVector, RendersToImages)
{
    MExpVector2D flat = vector2("3", "-4");
    MExpVector2D tall(MExpression(MExpression(1) / MExpression(2)), e("x"));
    MExpVector3D spatial = vector3("1", "2", "5");
    struct Row
    {
        MPrintable* object;
        const char* file;
    };
    const Row rows[] = {
        {&flat, "vector-3-minus4.png"}, {&tall, "vector-half-x.png"}, {&spatial, "vector-1-2-5.png"}};
    // Kept in /tmp/v2-png for looking at.
    const QString folder = QStringLiteral("/tmp/v2-png/");
    // The result is not checked here, because a folder that could not be made turns into a failed
    // save in the loop. An existing folder is fine.
    QDir().mkpath(folder);
    for (const Row& row : rows) {
        // Image and margins are created anew for each row, so nothing a call leaves in them
        // reaches the next one.
        QImage image;
        IntRect margins(20, 20, 20, 20);
        ASSERT_TRUE(row.object->renderToImage(image, 200, margins, 4, 4)) << row.file;
        EXPECT_GT(image.width(), 0) << row.file;
        QImage page(image.size(), QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels, so the page has to be filled before the rendered
        // image is painted over it.
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.drawImage(0, 0, image);
        // Painting must be finished before the page is saved, as the painter still holds the image
        // until then.
        painter.end();
        EXPECT_TRUE(page.save(folder + QString::fromLatin1(row.file))) << row.file;
    }
}

// --- Records -------------------------------------------------------------------------------------

TEST(MExpVector, ArrowShapes)
{
    // Two default points stand for ends that were not given. Then (3, 4) is divided by its length
    // 5 and scaled to 1000, which gives (600, 800).
    const struct
    {
        const char* name;
        MExpVector2D vector;
        MPoint tail;
        MPoint head;
        MPoint expectedEnd;
    } rows[] = {
        // From the origin along the vector's direction, length x 1000.
        {"along (3, 4)", vector2("3", "4"), MPoint(), MPoint(), MPoint(600, 800)},
        // Without a direction the arrow has no length.
        {"zero vector", vector2("0", "0"), MPoint(), MPoint(), MPoint()},
        {"not numeric", vector2("x", "y"), MPoint(), MPoint(), MPoint()},
        // Given points win over the components.
        {"tail to head", vector2("3", "4"), MPoint(100, 100), MPoint(-400, 500), MPoint(-400, 500)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The shape is returned as a raw pointer that the caller has to delete, hence the
        // immediate wrapping.
        const std::unique_ptr<MShape> arrow(row.vector.makeArrowShape(1.0, row.tail, row.head, 1.5));
        ASSERT_NE(arrow, nullptr);
        // The cast gives null both when no element has this name and when the element is of
        // another type, so the single assertion covers both cases.
        const auto* line = dynamic_cast<const MSimpleLineSegment*>(arrow->findElement("Vector"));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->point1(), row.tail);
        EXPECT_EQ(line->point2(), row.expectedEnd);
        // The width passed as 1.5 is kept as an integer in tenths: 1.5 * 10 = 15.
        EXPECT_EQ(line->style().width(), 15);
        // The segment and its arrowhead, all blue.
        EXPECT_EQ(arrow->elementCount(), 2);
        EXPECT_TRUE(arrow->containsPolygon());
        // Colour values keep red in the lowest byte, so 0xFF0000 is blue.
        for (const auto& element : arrow->elements())
            EXPECT_EQ(element->style().colorRef(), 0xFF0000);
    }
}

TEST(MExpVector, RecordsRoundTripByteExactlyAndDropHeadAndTail)
{
    MExpVector2D planar = vector2("3", "x/2");
    planar.setTail(MPoint(1, 1));
    const QByteArray bytes = payloadtest::recordOf(planar);
    // The target starts with a head of (7, 7), so the checks below show that loading resets it.
    // The head is not recomputed from the loaded components either, which would give (3, 0).
    auto loaded = payloadtest::loadedInto(bytes, std::make_unique<MExpVector2D>(vector2("7", "7")));
    EXPECT_TRUE(loaded->equals(planar));
    EXPECT_EQ(loaded->head(), MPoint(0, 0));
    EXPECT_EQ(loaded->tail(), MPoint(0, 0));
    EXPECT_BYTES_EQ(payloadtest::recordOf(*loaded), bytes);

    MExpVector3D spatial = vector3("1", "2", "y");
    spatial.setHead(tuple(1, 2, 3));
    const QByteArray spatialBytes = payloadtest::recordOf(spatial);
    auto spatialLoaded = payloadtest::loadedInto(spatialBytes, std::make_unique<MExpVector3D>());
    EXPECT_TRUE(spatialLoaded->equals(spatial));
    // In 3D the reset head is an empty tuple, not a tuple of three zeros.
    EXPECT_EQ(spatialLoaded->head().count(), 0);
    EXPECT_BYTES_EQ(payloadtest::recordOf(*spatialLoaded), spatialBytes);
}

TEST(MExpVector, LoadsByClassName)
{
    struct Row
    {
        const char* name;
        std::unique_ptr<MExpVectorBase> vector;
    };
    Row rows[] = {{"MExpVector2D", std::make_unique<MExpVector2D>(vector2("1", "2"))},
                  {"MExpVector3D", std::make_unique<MExpVector3D>(vector3("1", "2", "3"))}};
    for (Row& row : rows) {
        EXPECT_EQ(row.vector->runtimeClass()->className(), row.name);
        // The runtime class record names CObject as the base, although both classes share
        // MExpVectorBase in C++.
        EXPECT_EQ(row.vector->runtimeClass()->baseClassName(), "CObject");
        EXPECT_EQ(row.vector->runtimeClass()->schema(), 1);
        // The object is written together with its class, which lets readObject() create the right
        // type without being told. The row keeps ownership of the vector.
        QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(row.vector.get()); });
        CArchive ar(&bytes, CArchive::Load);
        std::unique_ptr<CObject> object(ar.readObject());
        auto* loaded = dynamic_cast<MExpVectorBase*>(object.get());
        ASSERT_NE(loaded, nullptr) << row.name;
        EXPECT_EQ(loaded->runtimeClass()->className(), row.name);
        EXPECT_TRUE(loaded->equals(*row.vector)) << row.name;
    }
}

TEST(MExpVector, DamagedRecordsAreRefused)
{
    // A newer schema.
    QByteArray future = storeToBytes([](CArchive& ar) { ar.writeInt(MExpVectorBase::kSchema + 1); });
    {
        // The record ends after its schema number, so the version has to be checked before the
        // matrix is read for this exception to be the one thrown.
        CArchive ar(&future, CArchive::Load);
        MExpVector2D v;
        EXPECT_THROW(v.serialize(ar), MLoadingFutureVersionException);
    }
    // A component matrix of another shape than the vector's.
    MMatrix square("[[1, 2], [3, 4]]");
    // Written by hand in the order a vector reads its record: the schema first, then the component
    // matrix.
    QByteArray wrongShape = storeToBytes([&](CArchive& ar) {
        ar.writeInt(MExpVectorBase::kSchema);
        square.serialize(ar);
    });
    {
        CArchive ar(&wrongShape, CArchive::Load);
        // Non-default components make a partial load visible: the matrix has to be checked before
        // it replaces the old one.
        MExpVector2D v = vector2("5", "6");
        EXPECT_THROW(v.serialize(ar), MArchiveException);
        EXPECT_TRUE(v.equals(vector2("5", "6"))) << "a refused record changes nothing";
    }
    // Three components where two belong.
    MExpVector3D spatial = vector3("1", "2", "3");
    // This is a valid 3D record, so the refusal rests on the number of rows alone.
    QByteArray threeForTwo = payloadtest::recordOf(spatial);
    {
        CArchive ar(&threeForTwo, CArchive::Load);
        MExpVector2D v;
        EXPECT_THROW(v.serialize(ar), MArchiveException);
    }
}

} // namespace
