/*
 * Checks MLabel from placement through drawing to storage, largely with one eight-letter label
 * that is wider than tall. Placement rests on state that interacts: an anchor, an alignment code,
 * and an optional direction from which the code is chosen afresh; a pivot, when set, steers
 * scaling. The transform tests change these and read them back, the drawing test compares the
 * reported box with painted pixels, and the archive tests inspect or patch raw record bytes
 * located through schemaOffset. Order matters in the setups, since setting an alignment discards
 * the direction.
 */
#include "geometry/MLabel.h"

#include "PrimitiveTestSupport.h"
#include "ShapeTestSupport.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MFancyText.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "support/ArchiveTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A label clearly wider than tall.
MLabel wideLabel(const MPoint& anchor = MPoint(), int alignment = MLabel::AlignCentred)
{
    return MLabel(CString("ABCDEFGH"), anchor, alignment, CString("wide"));
}

using primitives::Extent;
using primitives::extentOf;

// Taken by value because the archive wants a pointer to a mutable array: callers can pass const
// bytes, and the copy outlives the archive that reads from it.
std::unique_ptr<MLabel> loaded(QByteArray bytes)
{
    auto label = std::make_unique<MLabel>();
    CArchive ar(&bytes, CArchive::Load);
    label->serialize(ar);
    return label;
}

// Where the label's own schema word lies in its record: after the element's.
qsizetype schemaOffset(MLabel& label)
{
    // The qualified call bypasses MLabel's own serialize and stores the base part alone, so the
    // size of that output is the offset at which the label's part begins.
    return storeToBytes([&](CArchive& ar) { label.MGeometryElement::serialize(ar); }).size();
}

// Overwrites four bytes in place, so at + 3 must lie inside the array. Going through uint32_t
// keeps the shifts well defined for negative values; 1 becomes the bytes 01 00 00 00.
void putInt(QByteArray& bytes, qsizetype at, int32_t value)
{
    // Archives are little-endian.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((uint32_t(value) >> (8 * i)) & 0xFF);
}

} // namespace

// --- Placement ---------------------------------------------------------------------------------

TEST(MLabelPlacement, TheOriginOfTheTextFollowsTheAlignmentBits)
{
    // width 100, height 60, descent 20: ascent 40, half height 30.
    const MExtent extent(100, 60, 20);
    const MPoint anchor(1000, 500);
    struct Row
    {
        int alignment;
        double x;
        double y;
    };
    // The origin is the left end of the baseline, with y growing upwards. Top alignment lowers it
    // by the ascent, 500 - 40 = 460; bottom alignment raises it by the descent, 500 + 20 = 520.
    // Centred, the baseline at 490 gives a box from 470 to 530, whose middle is 500.
    const Row rows[] = {
        {MLabel::AlignLeft, 1000, 500},                          // baseline through the anchor
        {MLabel::AlignRight, 900, 500},
        {MLabel::AlignHCenter, 950, 500},
        {MLabel::AlignTop | MLabel::AlignLeft, 1000, 460},      // top edge on the anchor
        {MLabel::AlignBottom | MLabel::AlignRight, 900, 520},   // bottom edge on the anchor
        {MLabel::AlignCentred, 950, 490},                        // box centre on the anchor
        {MLabel::AlignVCenter | MLabel::AlignRight, 900, 490},
    };
    for (const Row& row : rows) {
        const MLabel label(CString("x"), anchor, row.alignment, CString());
        const MPoint origin = label.placementOrigin(extent);
        EXPECT_NEAR(origin.x, row.x, kTolerance) << row.alignment;
        EXPECT_NEAR(origin.y, row.y, kTolerance) << row.alignment;
    }
}

// A code is the sum of one horizontal and one vertical bit. The rows give 1 left, 2 right, 4
// horizontal centre, 8 top, 32 bottom and 64 vertical centre, so 65 is 64 + 1 and 34 is 32 + 2.
// The named edge is the one that touches the anchor, hence a direction to the right yields the
// left edge.
TEST(MLabelPlacement, ADirectionChoosesTheCodeThatPutsTheBoxBeyondTheAnchor)
{
    struct Row
    {
        double degrees;
        int alignment;
    };
    const Row rows[] = {
        {0, 65},     // right of the anchor: left edge, vertical centre
        {180, 66},   // left of it
        {-90, 12},   // below: top edge, horizontal centre
        {90, 36},    // above
        {135, 34},   // up-left of a wide box: bottom and right edges
        {45, 33},
        {-45, 9},
        {-135, 10},
    };
    for (const Row& row : rows) {
        // The one-argument MVector takes an angle in degrees, counted counter-clockwise from the x
        // axis. The code is chosen in the constructor already, without a call to setDirection.
        const MLabel label(wideLabel().content(), MPoint(200, 300), MVector(row.degrees), CString());
        EXPECT_EQ(label.alignment(), row.alignment) << row.degrees;
        EXPECT_TRUE(label.hasDirection());
    }
}

// An explicit code and a direction are rival sources for the same setting. If the direction
// survived, a later rotation would choose the code again and overwrite the one set here.
TEST(MLabelPlacement, SetAlignmentDropsTheDirection)
{
    MLabel label = wideLabel();
    label.setDirection(MVector(1, 0));
    ASSERT_TRUE(label.hasDirection());
    label.setAlignment(MLabel::AlignTop);
    EXPECT_FALSE(label.hasDirection());
    EXPECT_EQ(label.alignment(), MLabel::AlignTop);
}

TEST(MLabelPlacement, TheCentreModeSitsAtTheBoxEdgeDistanceAlongTheDirection)
{
    MLabel label = wideLabel(MPoint(1000, 500));
    const IntPoint size = label.extentSize();
    // The rows below tell half the width from half the height, which works only while the two
    // differ.
    ASSERT_GT(size.x, size.y);
    struct Row
    {
        MVector direction;
        double dx;
        double dy;
    };
    const Row rows[] = {
        {MVector(1, 0), size.x / 2.0, 0},
        {MVector(-1, 0), -size.x / 2.0, 0},
        {MVector(0, -1), 0, -size.y / 2.0},
        {MVector(0, 1), 0, size.y / 2.0},
    };
    for (const Row& row : rows) {
        // The mode has to be set before the direction, because setAlignment drops any direction.
        // In this mode setDirection keeps the code instead of choosing one of the edge codes.
        label.setAlignment(MLabel::AlignCentreMode);
        label.setDirection(row.direction);
        EXPECT_EQ(label.alignment(), MLabel::AlignCentreMode);
        EXPECT_NEAR(label.centre().x, 1000 + row.dx, 1e-6);
        EXPECT_NEAR(label.centre().y, 500 + row.dy, 1e-6);
    }
    // The box then lies wholly on the far side of the anchor.
    label.setDirection(MVector(1, 0));
    // Centre mode puts the box centre half a width to the right of the anchor, so the left edge
    // falls at x = 1000; the bound of 999 leaves one unit for rounding to integers.
    const Extent box = extentOf(label);
    EXPECT_GE(box.left, 999);
    EXPECT_LE(box.bottom, 500);
    EXPECT_GE(box.top, 500);
}

// --- Transforms --------------------------------------------------------------------------------

TEST(MLabelTransforms, RotatingMovesTheAnchorAndChoosesTheCodeAgainOnlyWithADirection)
{
    MLabel directed = wideLabel(MPoint(100, 0));
    directed.setDirection(MVector(1, 0));
    ASSERT_EQ(directed.alignment(), 65);
    // Same anchor and same code as the other label, but given as a plain code. Only the missing
    // direction can then account for a different result after the turn.
    MLabel coded = wideLabel(MPoint(100, 0), 65);

    for (MLabel* label : {&directed, &coded})
        label->rotate(MPoint(), 90);

    EXPECT_NEAR(directed.anchor().x, 0, 1e-9);
    EXPECT_NEAR(directed.anchor().y, 100, 1e-9);
    // The quarter turn takes the direction from 0 to 90 degrees, for which the code is 36: bottom
    // edge, horizontally centred. The label without a direction keeps 65 although its anchor moved
    // as well.
    EXPECT_EQ(directed.alignment(), 36);
    EXPECT_NEAR(directed.direction().angle(), 90, 1e-9);
    EXPECT_EQ(coded.alignment(), 65);
    EXPECT_NEAR(coded.anchor().y, 100, 1e-9);
}

// With a pivot only the pivot is scaled, and the anchor keeps its unscaled distance from it: the
// pivot goes from 100 to 200 and the anchor to 200 + 10 = 210. Without one the anchor itself is
// scaled, 110 * 2 = 220.
TEST(MLabelTransforms, ScalingKeepsTheOffsetFromThePivot)
{
    MLabel pinned = wideLabel(MPoint(110, 100));
    pinned.setPivot(MPoint(100, 100));
    MLabel free = wideLabel(MPoint(110, 100));

    pinned.scale(2);
    free.scale(2);

    EXPECT_NEAR(pinned.pivot().x, 200, kTolerance);
    EXPECT_NEAR(pinned.anchor().x, 210, kTolerance);
    EXPECT_NEAR(pinned.anchor().y, 200, kTolerance);
    EXPECT_NEAR(free.anchor().x, 220, kTolerance);
    EXPECT_NEAR(free.anchor().y, 200, kTolerance);
}

TEST(MLabelTransforms, ReflectingMirrorsAnchorPivotAndDirection)
{
    // Mirror in the y axis: a label right of its vertex ends up left of it,
    // and its pivot (the vertex) follows, so a later scale keeps it there.
    MLabel label = wideLabel(MPoint(150, 0));
    label.setPivot(MPoint(100, 0));
    label.setDirection(MVector(1, 0));
    const MSimpleLineSegment mirror(0, 0, 0, 1000, CString());

    label.reflect(mirror);

    EXPECT_NEAR(label.anchor().x, -150, 1e-9);
    EXPECT_NEAR(label.pivot().x, -100, 1e-9);
    EXPECT_NEAR(label.direction().x, -1, 1e-9);
    EXPECT_EQ(label.alignment(), 66);

    // The pivot goes from -100 to -200 and the offset of -50 is kept, giving -250. Had the pivot
    // stayed at 100, the same step would give 200 - 250 = -50 and the label would drift towards
    // the vertex.
    label.scale(2);
    EXPECT_NEAR(label.anchor().x, -250, 1e-9);
}

// The direction is a vector without a position, so a shift must leave it alone; anchor and pivot
// both take the full (5, -5), which keeps the offset between them.
TEST(MLabelTransforms, MovingCarriesEveryPointButNotTheDirection)
{
    MLabel label = wideLabel(MPoint(10, 20));
    label.setPivot(MPoint(1, 2));
    label.setDirection(MVector(0, 1));
    label.moveBy(5, -5);
    EXPECT_NEAR(label.anchor().x, 15, kTolerance);
    EXPECT_NEAR(label.anchor().y, 15, kTolerance);
    EXPECT_NEAR(label.pivot().x, 6, kTolerance);
    EXPECT_NEAR(label.direction().y, 1, kTolerance);
}

// --- Extent and drawing ------------------------------------------------------------------------

TEST(MLabelExtent, AnEmptyLabelHasNoExtentAndDrawsNothing)
{
    // Without content there is no box to report: getExtent signals this by returning false, while
    // extentSize and drawElement return a zero size.
    MLabel label;
    int l = 0, r = 0, b = 0, t = 0;
    EXPECT_FALSE(label.getExtent(IntPoint(), l, r, b, t, false));
    EXPECT_EQ(label.extentSize(), IntPoint());
    MDrawContext context;
    context.setZoom(0, 1);
    EXPECT_EQ(label.drawElement(context, IntPoint(), true), IntPoint());
    EXPECT_TRUE(label.altText(true).isEmpty());
}

// The drawing origin is a pure offset, applied after any rotation. Were it rotated along with the
// text, the 30 and 90 degree cases would move by something other than (1000, -400). The tolerance
// of 1 absorbs integer rounding of the edges.
TEST(MLabelExtent, TheExtentMovesWithTheOriginAtEveryRotation)
{
    for (int rotation : {0, 30, 90}) {
        MLabel label = wideLabel(MPoint(300, 200), MLabel::AlignLeft);
        label.setRotation(rotation);
        const Extent atZero = extentOf(label);
        const Extent moved = extentOf(label, false, IntPoint(1000, -400));
        EXPECT_NEAR(moved.left, atZero.left + 1000, 1) << rotation;
        EXPECT_NEAR(moved.right, atZero.right + 1000, 1) << rotation;
        EXPECT_NEAR(moved.bottom, atZero.bottom - 400, 1) << rotation;
        EXPECT_NEAR(moved.top, atZero.top - 400, 1) << rotation;
    }
}

TEST(MLabelExtent, AQuarterTurnStandsTheBoxUpOnItsAnchor)
{
    MLabel label = wideLabel(MPoint(300, 200), MLabel::AlignLeft);
    const Extent upright = extentOf(label);
    label.setRotation(90);
    const Extent turned = extentOf(label);
    // A quarter turn swaps the sides of the box: its height is now the former width and its width
    // the former height.
    EXPECT_NEAR(turned.top - turned.bottom, upright.right - upright.left, 1);
    EXPECT_NEAR(turned.right - turned.left, upright.top - upright.bottom, 1);
    // Counter-clockwise about the anchor: the text now runs upwards from it.
    EXPECT_NEAR(turned.bottom, 200, 1);
    // Rules out a clockwise turn, after which the text would hang below the anchor instead of
    // rising by about its full width.
    EXPECT_GT(turned.top, 200 + (upright.right - upright.left) / 2);
}

// Ties the computed extent to what is really painted: the label is drawn on a white image, the
// bounds of the non-white pixels are converted to logical units and compared with the box from
// extentOf.
TEST(MLabelDrawing, TheInkLiesInsideTheExtentUprightAndTurned)
{
    for (int rotation : {0, 90}) {
        MLabel label = wideLabel(MPoint(1500, -1500), MLabel::AlignLeft);
        label.setRotation(rotation);
        const Extent box = extentOf(label);

        QImage image(240, 240, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            MDrawContext context(&image);
            context.setZoom(0, 1);
            const IntPoint size = label.drawElement(context, IntPoint(), false);
            EXPECT_GT(size.x, 0);

            // The ink's bounding box in logical units.
            int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
            // The bounds start inverted, minimum at the image size and maximum at -1, so the first
            // inked pixel sets all four. With no ink maxX stays -1, which the assertion after the
            // scan catches before the bounds are used.
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                        minX = std::min(minX, x);
                        maxX = std::max(maxX, x);
                        minY = std::min(minY, y);
                        maxY = std::max(maxY, y);
                    }
                }
            }
            ASSERT_GE(maxX, 0) << "nothing drawn at rotation " << rotation;
            IntPoint topLeft(minX, minY);
            // Adding 1 gives the far edge of the last inked pixel rather than its near corner.
            IntPoint bottomRight(maxX + 1, maxY + 1);
            context.deviceToLogical(topLeft);
            context.deviceToLogical(bottomRight);
            constexpr int kSlack = 30; // two pixels
            EXPECT_GE(topLeft.x, box.left - kSlack) << rotation;
            EXPECT_LE(bottomRight.x, box.right + kSlack) << rotation;
            // Device y grows downwards and logical y upwards, so the smallest pixel row becomes
            // the largest logical y. That is why the top is bounded from above and the bottom from
            // below.
            EXPECT_LE(topLeft.y, box.top + kSlack) << rotation;
            EXPECT_GE(bottomRight.y, box.bottom - kSlack) << rotation;
            // A turned wide label draws tall ink.
            if (rotation == 90)
                EXPECT_GT(maxY - minY, maxX - minX);
            else
                EXPECT_GT(maxX - minX, maxY - minY);
        }
    }
}

// --- Queries -----------------------------------------------------------------------------------

TEST(MLabelQueries, ASegmentTouchesTheLabelOnlyWhereItCrossesAnEdge)
{
    const MLabel label = wideLabel(MPoint(0, 0));
    const Extent box = extentOf(label);
    const int midY = (box.bottom + box.top) / 2;
    struct Row
    {
        const char* what;
        MSimpleLineSegment segment;
        bool touches;
    };
    // Only the outline counts. A segment with one end inside must cross an edge and touches; one
    // that stays 2 units clear of the left and right edges crosses none and does not.
    const Row rows[] = {
        {"crossing", MSimpleLineSegment(box.left - 100, midY, box.right + 100, midY + 1, CString()), true},
        {"into the box", MSimpleLineSegment(0, box.top + 100, 1, midY, CString()), true},
        {"wholly inside", MSimpleLineSegment(box.left + 2, midY, box.right - 2, midY + 1, CString()), false},
        {"outside", MSimpleLineSegment(box.right + 10, box.bottom, box.right + 200, box.top, CString()), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(label.touchesSegment(row.segment, false), row.touches) << row.what;
}

// Equality ignores the alignment, so two labels that are drawn in different places can still be
// equal. An anchor one unit away or another text is enough to make them differ.
TEST(MLabelQueries, EqualLabelsShareAnchorAndContent)
{
    const MLabel a = wideLabel(MPoint(10, 10));
    MLabel b = wideLabel(MPoint(10, 10));
    b.setAlignment(MLabel::AlignTop);
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.equals(wideLabel(MPoint(11, 10))));
    EXPECT_FALSE(a.equals(MLabel(CString("other"), MPoint(10, 10), 68, CString())));
}

// The answer colour is what marks a label as an answer. Its alternative text is then empty unless
// the caller asks for answers, so a reader of the text does not learn the solution early.
TEST(MLabelQueries, AnswerLabelsAreSilentUnlessAnswersAreAsked)
{
    MLabel label(MMathObject(MExpression(MNumber(5.0, 0))), MPoint(), MLabel::AlignCentred, CString());
    label.style().setColor(MElementStyle::AnswerColorRef);
    EXPECT_TRUE(label.altText(false).isEmpty());
    const CString spoken = label.altText(true);
    EXPECT_NE(spoken.find("5"), -1) << spoken.c_str();

    // A description replaces the text derived from the content, but does not lift the silence:
    // without the answer flag the result is still empty.
    label.setDescription(CString("five"));
    EXPECT_EQ(label.altText(true), CString("five"));
    EXPECT_TRUE(label.altText(false).isEmpty());
}

// Nearby anchors one unit apart hash differently, while distant ones count as one place, even with
// different y. The content still enters the hash, as the last check shows with another text at the
// same far anchor.
TEST(MLabelQueries, FarAnchorsShareOnePlaceHash)
{
    const MLabel near1 = wideLabel(MPoint(10, 0));
    const MLabel near2 = wideLabel(MPoint(11, 0));
    const MLabel far1 = wideLabel(MPoint(7000, 0));
    const MLabel far2 = wideLabel(MPoint(9000, 50));
    EXPECT_NE(near1.positionHash(), near2.positionHash());
    EXPECT_EQ(far1.positionHash(), far2.positionHash());
    EXPECT_NE(far1.positionHash(), MLabel(CString("Z"), MPoint(7000, 0), 68, CString()).positionHash());
}

// Formatted text holds its colour in its own payload and an expression holds it on the list item,
// so the two are read back by different routes. Setting only one of them would leave part of a
// mixed label in the old colour.
TEST(MLabelContent, TextColourReachesEveryKindOfItem)
{
    MMathList list(MMathObject(MFancyText(CString("A"), 0, 8, CString("Arial"), 0)));
    list.append(MMathObject(MExpression(MNumber(2.0, 0))));
    MLabel label(list, MPoint(), MLabel::AlignCentred, CString());
    constexpr int kGreen = 0x00FF00;
    label.setTextColor(kGreen);
    EXPECT_EQ(label.content().itemAt(0)->payloadAs<MFancyText>()->color(), kGreen);
    EXPECT_EQ(label.content().itemAt(1)->color(), kGreen);
}

TEST(MLabelContent, ATextLabelIsFormattedText)
{
    // Blanks around the given name are trimmed, so lookups by name need not care about them.
    const MLabel plain(CString("AB"), MPoint(), 1, CString("  name "));
    const MFancyText* fancy = plain.content().itemAt(0)->payloadAs<MFancyText>();
    ASSERT_NE(fancy, nullptr);
    EXPECT_EQ(fancy->family(), CString(MLabel::kTextFamily));
    EXPECT_EQ(fancy->size(), MLabel::kTextPoints);
    EXPECT_EQ(fancy->styleFlags(), 0);
    EXPECT_EQ(plain.name(), CString("name"));

    // This constructor takes a point size and family instead of a place, and falls back to centred
    // alignment and an empty name.
    const MLabel sized(CString("AB"), 14, CString("Times New Roman"));
    const MFancyText* big = sized.content().itemAt(0)->payloadAs<MFancyText>();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->size(), 14);
    EXPECT_EQ(sized.alignment(), MLabel::AlignCentred);
    EXPECT_TRUE(sized.name().isEmpty());
}

TEST(MLabelContent, UnitsFollowTheValueWithABlankUnlessDegrees)
{
    struct Row
    {
        const char* unit;
        const char* shown;
    };
    // A blank is put before a unit only if it needs one: \"cm\" gains one, \" m\" already has its
    // own and is not given a second, and the degree sign, written here as its two UTF-8 bytes,
    // follows the number directly.
    const Row rows[] = {{"cm", " cm"}, {"\xC2\xB0", "\xC2\xB0"}, {" m", " m"}};
    for (const Row& row : rows) {
        MLabel label;
        valueWithUnitMathList(label, 2.5, CString(row.unit), 9, 0x0000FF);
        ASSERT_EQ(label.content().itemCount(), 2) << row.unit;
        EXPECT_EQ(label.content().itemAt(1)->text(), CString(row.shown));
        // Item sizes are kept in twentieths of a point, so 9 points read back as 180.
        EXPECT_EQ(label.content().itemAt(0)->fontSize(), 9 * 20);
        EXPECT_EQ(label.content().itemAt(1)->color(), 0x0000FF);
        EXPECT_EQ(label.alignment(), MLabel::AlignCentred);
    }
    // An empty unit adds no second item, not even a blank one.
    MLabel bare;
    valueWithUnitMathList(bare, 3, CString(), 9, 0);
    EXPECT_EQ(bare.content().itemCount(), 1);
}

TEST(MLabelContent, CopiesAreDeepAndCarryThePlacement)
{
    MLabel label = wideLabel(MPoint(5, 6));
    label.setPivot(MPoint(1, 1));
    label.setRotation(15);
    label.setDirection(MVector(0, 1));
    MLabel copy(label);
    EXPECT_TRUE(copy.equals(label));
    EXPECT_EQ(copy.alignment(), label.alignment());
    EXPECT_TRUE(copy.hasPivot());
    EXPECT_EQ(copy.rotation(), 15);
    // Emptying the copy must not reach the original; shared items would empty both.
    copy.content().removeAll();
    EXPECT_FALSE(label.content().isEmpty());
    // Assigns the label to itself through a reference. It was emptied just above, so it must come
    // out empty and intact.
    const MLabel& alias = copy;
    copy = alias;
    EXPECT_TRUE(copy.content().isEmpty());
}

// --- Archive -----------------------------------------------------------------------------------

TEST(MLabelArchive, RecordsRoundTripWithTheSchemaOfTheirRotation)
{
    for (int rotation : {0, 30}) {
        MLabel label = wideLabel(MPoint(12.5, -7));
        label.setPivot(MPoint(3, 4));
        label.setDirection(MVector(-1, 1));
        label.setRotation(rotation);
        const QByteArray bytes = serializedBytes(label);
        const qsizetype at = schemaOffset(label);
        int32_t schema = 0;
        // Read in the host's byte order, which matches the archive on a little-endian machine.
        std::memcpy(&schema, bytes.constData() + at, sizeof schema);
        EXPECT_EQ(schema, rotation ? MLabel::kSchemaRotated : MLabel::kSchemaUpright);

        auto back = loaded(bytes);
        EXPECT_TRUE(back->equals(label));
        EXPECT_EQ(back->alignment(), label.alignment());
        EXPECT_EQ(back->rotation(), rotation);
        EXPECT_TRUE(back->hasPivot());
        EXPECT_NEAR(back->direction().angle(), 135, 1e-9);
        // Storing the loaded label again must give identical bytes, which also covers fields that
        // equals does not compare.
        EXPECT_EQ(serializedBytes(*back), bytes);
    }
}

TEST(MLabelArchive, AFirstSchemaRecordHasNoPivotAndANewerOneIsRefused)
{
    MLabel label = wideLabel(MPoint(1, 2));
    label.setPivot(MPoint(3, 4));
    QByteArray bytes = serializedBytes(label);
    const qsizetype at = schemaOffset(label);

    // Schema 1 ends after the direction: no pivot flag, no pivot record.
    constexpr qsizetype kPivotPart = 4 + 4 + 16;
    // The pivot part is the tail of an upright record, so cutting its 24 bytes and patching the
    // schema word to 1 yields a well-formed old record. A rotated label would not do here, as it
    // is stored under another schema.
    QByteArray first = bytes.left(bytes.size() - kPivotPart);
    putInt(first, at, 1);
    auto old = loaded(first);
    EXPECT_FALSE(old->hasPivot());
    // Holds although one label has a pivot and the other none: equality looks at anchor and
    // content only.
    EXPECT_TRUE(old->equals(label));

    QByteArray future = bytes;
    putInt(future, at, MLabel::kSchemaRotated + 1);
    MLabel untouched = wideLabel(MPoint(9, 9));
    CArchive ar(&future, CArchive::Load);
    EXPECT_THROW(untouched.serialize(ar), MLoadingFutureVersionException);
    // The record carries the anchor (1, 2). Still finding 9 shows that the schema is checked
    // before the label's own fields are overwritten.
    EXPECT_NEAR(untouched.anchor().x, 9, kTolerance);
}

TEST(MLabelArchive, TheFactoryMakesACentredEmptyLabel)
{
    // createObject hands over a new object as a raw CObject pointer; the unique_ptr owns it and
    // label merely points into it.
    std::unique_ptr<CObject> made(findRuntimeClass("MLabel")->createObject());
    auto* label = dynamic_cast<MLabel*>(made.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->alignment(), MLabel::AlignCentred);
    EXPECT_FALSE(label->hasContent());
    EXPECT_FALSE(label->hasPivot());
    // The runtime record names CObject as the base, although MLabel serializes through
    // MGeometryElement in C++.
    EXPECT_EQ(MLabel::classRecord.baseClassName(), CString("CObject"));
}
