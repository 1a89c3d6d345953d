/*
 * Checks the clip-art picture element from the geometry code: its id range, placement, alt text,
 * transforms, hash, stored record and drawing. A new picture fills a 100 by 100 box whose corner
 * is the origin, and most expected numbers follow from that box. Transforms are expected to
 * collect in one matrix while anchor and scale keep their starting values, so bounds, hash and
 * record are compared against that matrix. The two record helpers work as a pair: one patches a
 * stored record, the other loads it and lets a load exception reach the test.
 */
#include "geometry/MSvgElement.h"

#include "GeometryTestImages.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimpleLineSegment.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The result is an IntRect in the order left, top, right, bottom with y pointing up, so a new
// picture gives (0, 100, 100, 0).
IntRect boundsOf(const MSvgElement& picture)
{
    return picture.boundingRect(IntPoint());
}

// The record of `picture` with the int32 at `offset` after the element's
// own record replaced (0: schema, 4: picture id).
QByteArray withWordAfterBase(const MSvgElement& picture, int offset, int32_t value)
{
    QByteArray bytes = picture.toByteArray();
    // Storing just the base part gives its length, which moves with the element's name, so offsets
    // are counted from here and not from a fixed number. The cast is needed because serialize is
    // non-const: the same method also loads.
    const qsizetype base = storeToBytes([&](CArchive& ar) {
        const_cast<MSvgElement&>(picture).MGeometryElement::serialize(ar);
    }).size();
    const QByteArray word = storeToBytes([&](CArchive& ar) { ar.writeInt(value); });
    // The replaced span is as long as the new word, so the fields behind it keep their offsets and
    // still load normally.
    bytes.replace(base + offset, word.size(), word);
    return bytes;
}

// Takes the bytes by value because the archive works on a pointer to a modifiable array. If
// serialize throws, the unique_ptr frees the half-loaded element.
std::unique_ptr<MSvgElement> load(QByteArray bytes)
{
    auto picture = std::make_unique<MSvgElement>();
    CArchive ar(&bytes, CArchive::Load);
    picture->serialize(ar);
    return picture;
}

} // namespace

TEST(MSvgElementTest, EveryPictureIdNamesAClipArtEntry)
{
    MSvgElement picture;
    for (int id = MSvgElement::FirstPicture; id <= MSvgElement::LastPicture; ++id) {
        EXPECT_TRUE(picture.setPicture(id)) << id << " " << picture.pictureName(id).c_str();
        EXPECT_EQ(picture.pictureId(), id);
        EXPECT_EQ(picture.pictureRect(), QRectF(0, 0, 100, 100));
    }
    EXPECT_EQ(MSvgElement::pictureName(1), "leaf");
    EXPECT_EQ(MSvgElement::pictureName(27), "hot-dog");
    EXPECT_EQ(MSvgElement::pictureName(48), "whale");
    // These are the ids just outside the range plus a negative one. The loop above leaves the last
    // picture selected, so the pass with 0 shows that a refused id also clears the current picture
    // instead of keeping it.
    for (int id : {0, 49, -1}) {
        EXPECT_EQ(MSvgElement::pictureName(id), "") << id;
        EXPECT_FALSE(picture.setPicture(id)) << id;
        EXPECT_EQ(picture.pictureId(), MSvgElement::NoPicture);
    }
}

TEST(MSvgElementTest, NewPictureIsTheBirdCentredOnItsBox)
{
    const MSvgElement picture;
    EXPECT_EQ(picture.pictureId(), 3);
    EXPECT_EQ(picture.pictureScale(), 1.0);
    EXPECT_EQ(picture.anchor(), MPoint(50, 50));
    EXPECT_TRUE(picture.transform().isIdentity());
    EXPECT_EQ(boundsOf(picture), IntRect(0, 100, 100, 0));
    // The picture's y axis points down: its top edge (y 0) lands at the top.
    EXPECT_EQ(picture.placement().map(QPointF(0, 0)), QPointF(0, 100));

    std::unique_ptr<CObject> created(MSvgElement::classRecord.createObject());
    EXPECT_EQ(created->runtimeClass()->baseClassName(), "CObject");
}

TEST(MSvgElementTest, AltTextNamesThePicture)
{
    MSvgElement picture;
    // Entry 27 is named "hot-dog", so the expected text also shows that the hyphen becomes a
    // space.
    picture.setPicture(27);
    EXPECT_EQ(picture.altText(false), "a picture of a hot dog");
    picture.setPicture(30);
    EXPECT_EQ(picture.altText(false), "a picture of a milk bottle");
    // A description replaces the whole generated sentence, including "a picture of".
    picture.setDescription("a snack");
    EXPECT_EQ(picture.altText(false), "a snack");
    // In the answer colour the text is held back unless the caller passes true.
    picture.style().setColor(MElementStyle::AnswerColorRef);
    EXPECT_EQ(picture.altText(false), "");
    EXPECT_EQ(picture.altText(true), "a snack");

    MSvgElement none;
    none.setPicture(0);
    EXPECT_EQ(none.altText(true), "");
}

TEST(MSvgElementTest, TransformsGatherAfterThePlacement)
{
    // Reflecting in the line x = 5 itself would take the moved box 10..110 to -100..0. The
    // expected -110..-10 comes from negating x alone.
    const MSimpleLineSegment mirror(5, 0, 5, 1, "");
    const struct {
        const char* what;
        std::function<void(MGeometryElement&)> apply;
        IntRect expected; // left, top, right, bottom
    } cases[] = {
        {"scale about the origin", [](MGeometryElement& e) { e.scale(2.0); }, IntRect(0, 200, 200, 0)},
        {"move", [](MGeometryElement& e) { e.moveBy(10, -20); }, IntRect(10, 80, 110, -20)},
        {"rotate about the origin", [](MGeometryElement& e) { e.rotate(MPoint(0, 0), 90); }, IntRect(-100, 100, 0, 0)},
        {"rotate about the centre", [](MGeometryElement& e) { e.rotate(MPoint(50, 50), 90); }, IntRect(0, 100, 100, 0)},
        {"rotate about a far point", [](MGeometryElement& e) { e.rotate(MPoint(100, 0), 180); }, IntRect(100, 0, 200, -100)},
        // Only the mirror's direction counts: this is the reflection in the y axis.
        {"move then reflect", [&](MGeometryElement& e) { e.moveBy(10, 0); e.reflect(mirror); }, IntRect(-110, 100, -10, 0)},
        {"mirror top to bottom", [](MGeometryElement& e) { e.mirrorTopBottom(); }, IntRect(0, 0, 100, -100)},
        {"linear map", [](MGeometryElement& e) { e.applyLinearMap(MVector(2, 0), MVector(0, 3)); }, IntRect(0, 300, 200, 0)},
    };
    // Each case starts from a new picture, so the expected box is the effect of that case alone.
    // For the far point, a half turn about (100, 0) maps (x, y) to (200 - x, -y), which takes
    // 0..100 to 100..200 across and to -100..0 in height.
    for (const auto& c : cases) {
        MSvgElement picture;
        c.apply(picture);
        EXPECT_EQ(boundsOf(picture), c.expected) << c.what;
        EXPECT_EQ(picture.anchor(), MPoint(50, 50)) << c.what;
        EXPECT_EQ(picture.pictureScale(), 1.0) << c.what;
    }

    // The contrast to the picture: the point goes to (10, 0), and the line x = 5 brings it back to
    // (0, 0).
    MPointElement point(0, 0, "");
    point.moveBy(10, 0);
    point.reflect(mirror);
    EXPECT_EQ(point.position(), MPoint(0, 0)) << "a point uses the mirror's position";
}

TEST(MSvgElementTest, ShearAndProjectionMapEveryPointLikeThePrimitives)
{
    MSvgElement sheared;
    // The two vectors are the images of the unit x and y steps, so (3, 4) maps to 3 * (1, 0.5) + 4
    // * (-2, 1) = (-5, 5.5).
    sheared.applyLinearMap(MVector(1, 0.5), MVector(-2, 1));
    EXPECT_EQ(sheared.transform().map(QPointF(3, 4)), QPointF(3 - 8, 1.5 + 4));

    MSvgElement projected;
    projected.projectFrom3D(300, 25, 40);
    // The three points do not lie on one line, so together they pin down an affine map.
    for (const QPointF p : {QPointF(0, 0), QPointF(100, 0), QPointF(-70, 180)}) {
        const QPointF mapped = projected.transform().map(p);
        const MPoint expected = project3DPoint(MPoint(p.x(), p.y()), 300, 25, 40);
        EXPECT_NEAR(mapped.x(), expected.x, 1e-6);
        EXPECT_NEAR(mapped.y(), expected.y, 1e-6);
    }
}

TEST(MSvgElementTest, HashFollowsPictureAndMatrix)
{
    MSvgElement picture;
    const int fresh = picture.positionHash();
    EXPECT_EQ(fresh, MSvgElement().positionHash());

    picture.moveBy(10, 0);
    EXPECT_NE(picture.positionHash(), fresh);
    // Moving back restores the matrix, so the hash must depend on the current state and not on the
    // number of moves made.
    picture.moveBy(-10, 0);
    EXPECT_EQ(picture.positionHash(), fresh);

    MSvgElement other;
    other.setPicture(4);
    EXPECT_NE(other.positionHash(), fresh);
}

TEST(MSvgElementTest, CopiesAndRecordsKeepEverything)
{
    MSvgElement picture;
    picture.setPicture(21);
    picture.setName("Fish");
    picture.rotate(MPoint(30, 40), 33);
    picture.scale(1.5);
    picture.setDescription("a fish");

    const MSvgElement copy(picture);
    EXPECT_EQ(copy.pictureId(), 21);
    EXPECT_EQ(copy.transform(), picture.transform());
    EXPECT_EQ(copy.positionHash(), picture.positionHash());
    EXPECT_EQ(copy.altText(false), "a fish");
    EXPECT_BYTES_EQ(copy.toByteArray(), picture.toByteArray());

    const QByteArray bytes = picture.toByteArray();
    // Spells out the record by hand: base record, schema 1, picture id, scale, anchor, matrix. The
    // scale is 1.0 despite the call to scale(1.5), because that factor sits in the matrix.
    const QByteArray expected = storeToBytes([&](CArchive& ar) {
        picture.MGeometryElement::serialize(ar);
        ar.writeInt(1);
        ar.writeInt(21);
        ar.writeDouble(1.0);
        MPoint anchor(50, 50);
        anchor.serialize(ar);
        ar.writeTransform(picture.transform());
    });
    EXPECT_BYTES_EQ(bytes, expected);

    const auto loaded = load(bytes);
    EXPECT_EQ(loaded->pictureId(), 21);
    EXPECT_EQ(loaded->name(), "Fish");
    // The description is not part of the record, so it survives a copy but not a store and load.
    EXPECT_EQ(loaded->description(), "");
    EXPECT_EQ(loaded->positionHash(), picture.positionHash());
    EXPECT_EQ(boundsOf(*loaded), boundsOf(picture));
    EXPECT_BYTES_EQ(loaded->toByteArray(), bytes);
}

TEST(MSvgElementTest, LoadingRefusesNewerSchemasAndUnknownPictures)
{
    const MSvgElement picture;
    EXPECT_THROW(load(withWordAfterBase(picture, 0, 2)), MLoadingFutureVersionException);
    EXPECT_THROW(load(withWordAfterBase(picture, 4, 49)), MLoadingFutureVersionException);
    EXPECT_THROW(load(withWordAfterBase(picture, 4, -1)), MLoadingFutureVersionException);
    // The matrix ends the record, so the cut makes the load run out of data there.
    EXPECT_THROW(load(picture.toByteArray().chopped(8)), MArchiveException);

    // Id 0 is accepted on load, unlike 49 and -1, and the box stays the same because it does not
    // depend on which picture is chosen.
    const auto empty = load(withWordAfterBase(picture, 4, 0));
    EXPECT_EQ(empty->pictureId(), MSvgElement::NoPicture);
    EXPECT_EQ(boundsOf(*empty), boundsOf(picture));
}

TEST(MSvgElementTest, DrawsInsideItsExtentAndNothingWithoutAPicture)
{
    GeometryTestCanvas canvas;
    MSvgElement picture;
    picture.scale(15.0); // 100 pixels across
    const IntPoint position(750, -2250);
    const QRect ink = canvas.paint([&](MDrawContext& context) {
        EXPECT_EQ(picture.drawElement(context, position, false), IntPoint(1500, 1500));
    });
    ASSERT_FALSE(ink.isNull());
    const QRect box = GeometryTestCanvas::toPixels(picture.boundingRect(position));
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << "ink outside the extent";
    // Being inside the box would also hold for a single dot, so the ink must span more than half
    // the width too.
    EXPECT_GT(ink.width(), box.width() / 2);

    MSvgElement none;
    // Same scale and position as the picture that did leave ink, so a blank canvas here is due to
    // the missing picture.
    none.setPicture(0);
    none.scale(15.0);
    const QRect nothing = canvas.paint([&](MDrawContext& context) { none.drawElement(context, position, false); });
    EXPECT_TRUE(nothing.isNull());
}
