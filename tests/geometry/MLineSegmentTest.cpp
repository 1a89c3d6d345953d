/*
 * Checks MLineSegment, a group whose first child is the line itself and whose further children are
 * the arrows, dots, labels and perpendiculars added to it. Geometry queries go to that segment,
 * and the add methods place a new child relative to it and return a pointer to it. The tests also
 * follow the link between group and segment when the child is taken out, when the group is copied
 * and when it is loaded, since length, ends and decorations depend on it.
 */
#include "geometry/MLineSegment.h"

#include "ShapeTestSupport.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The segment AB from (0, 0) to (1000, 0), default width 10.
std::unique_ptr<MLineSegment> segmentAB()
{
    return std::make_unique<MLineSegment>(0, 0, 1000, 0, CString("AB"));
}

} // namespace

// The group's name is built from the segment's by adding \"Group\"; with an unnamed segment it is
// the bare word without a leading blank. Left means left when looking from start to end, so for a
// line along x it is the side of positive y.
TEST(MLineSegment, TheGroupIsNamedAfterItsSegment)
{
    const auto group = segmentAB();
    EXPECT_EQ(group->name(), CString("AB Group"));
    ASSERT_NE(group->segment(), nullptr);
    EXPECT_EQ(group->segment(), group->elementAt(0));
    EXPECT_EQ(group->segment()->name(), CString("AB"));
    EXPECT_NEAR(group->length(), 1000, kTolerance);
    expectPoint(group->midpoint(), 500, 0);
    expectPoint(group->pointAt(0.25), 250, 0);
    EXPECT_TRUE(group->isOnLeft(MPoint(10, 10)));
    EXPECT_NEAR(group->distanceTo(MPoint(10, -30)), 30, kTolerance);

    const MLineSegment unnamed(MPoint(), MPoint(1, 1), CString());
    EXPECT_EQ(unnamed.name(), CString("Group"));
    EXPECT_TRUE(unnamed.segment()->name().isEmpty());
}

TEST(MLineSegment, ArrowsSitAtTheEndsAndCanShortenTheLine)
{
    struct Row
    {
        bool atEnd;
        bool shorten;
        double endX;   // the end the arrow marks, afterwards
        double tipX;
        double towards; // the arrow's direction along x
        const char* name;
    };
    // The tip lies 17.5 beyond the line's end in each row. Unshortened, the end stays at 1000 and
    // the tip reaches 1017.5; shortened, the end moves back by 35.5 to 964.5 and the tip stops at
    // 982, short of the original end. The start rows mirror this.
    const Row rows[] = {
        {true, true, 964.5, 982, 1, "AB Group Point 2 Arrow"},
        {true, false, 1000, 1017.5, 1, "AB Group Point 2 Arrow"},
        {false, true, 35.5, 18, -1, "AB Group Point 1 Arrow"},
        {false, false, 0, -17.5, -1, "AB Group Point 1 Arrow"},
    };
    for (const Row& row : rows) {
        auto group = segmentAB();
        MSimplePolygon* arrow =
            row.atEnd ? group->addEndArrow(1.0, row.shorten) : group->addStartArrow(1.0, row.shorten);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->name(), CString(row.name));
        const MPoint end = row.atEnd ? group->endPoint() : group->startPoint();
        EXPECT_NEAR(end.x, row.endX, kTolerance) << row.name << " shorten " << row.shorten;
        expectPoint(arrow->point(0), row.tipX, 0, "tip");
        // The notch lies behind the tip.
        EXPECT_NEAR(arrow->point(3).x, row.tipX - 64 * row.towards, 1e-6);
    }

    auto both = segmentAB();
    MSimplePolygon* last = both->addArrows(1.0, false);
    EXPECT_EQ(both->elementCount(), 3);
    // Two arrows join the segment, making three children, and the pointer returned is that of the
    // arrow added last.
    EXPECT_EQ(both->elementAt(2), last);
}

TEST(MLineSegment, APerpendicularGetsARightAngleMarkOnItsLongArm)
{
    auto group = segmentAB();
    // The foot is a quarter of the way along, at x = 250. The left arm goes up 300 and the right
    // arm down 100, and the new line runs from the right end to the left one.
    MLineSegment* perpendicular = group->addPerpendicular(300, 100, 0.25, true, CString("P"));
    ASSERT_NE(perpendicular, nullptr);
    expectPoint(perpendicular->startPoint(), 250, -100, "right end");
    expectPoint(perpendicular->endPoint(), 250, 300, "left end");
    EXPECT_EQ(perpendicular->name(), CString("P Group"));

    const auto* mark = dynamic_cast<const MShape*>(group->findElement(CString("P Right Angle Bracket")));
    ASSERT_NE(mark, nullptr);
    // Between the foot's arm towards the far end (1000, 0) and the upper end.
    const auto* stroke = dynamic_cast<const MSimpleLineSegment*>(mark->elementAt(0));
    ASSERT_NE(stroke, nullptr);
    // The mark is 140 on a side: 250 + 140 = 390 along the segment, then 140 up beside the longer
    // arm.
    expectPoint(stroke->point1(), 390, 0, "along the segment");
    expectPoint(stroke->point2(), 390, 140, "corner");

    // Neither arm longer than 210: no mark.
    auto shortArms = segmentAB();
    shortArms->addPerpendicular(200, 100, 0.25, true, CString("Q"));
    // The segment and the perpendicular alone; a mark would have made it three.
    EXPECT_EQ(shortArms->elementCount(), 2);
    EXPECT_EQ(shortArms->findElement(CString("Q Right Angle Bracket")), nullptr);
}

TEST(MLineSegment, SideLabelsStandOffTheLineOnTheChosenSide)
{
    const MLabel templateLabel(CString("c"), MPoint(), MLabel::AlignCentred, CString());
    for (bool left : {true, false}) {
        auto group = segmentAB();
        MLabel* label = group->addSideLabel(templateLabel, left, 0.5, 20, PlaceCentre, CString(), true);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->name(), CString("AB Group Label"));
        EXPECT_EQ(label->alignment(), MLabel::AlignCentreMode);
        // Multiplying by the side folds both cases into one comparison: the label's centre must be
        // farther from the line than its anchor, above it or below.
        const double side = left ? 1 : -1;
        expectPoint(label->anchor(), 500, side * 70, "anchor");
        // The centre lies further out, so the box clears the line.
        EXPECT_GT(side * label->centre().y, 70);
        // The dot came first.
        ASSERT_NE(dynamic_cast<const MPointElement*>(group->elementAt(1)), nullptr);
        // The children stand in the order segment, dot, label.
        EXPECT_EQ(group->elementAt(2), label);
    }
}

TEST(MLineSegment, ALengthLabelShowsTheScaledRoundedLength)
{
    auto group = segmentAB();
    // The measured length is divided by the scale of 100 and rounded to steps of 0.1, so 1000 is
    // shown as 10. Without a unit the label has a single item.
    MLabel* label = group->addLengthLabel(true, 0, 0.1, 100);
    ASSERT_NE(label, nullptr);
    double shown = 0;
    ASSERT_TRUE(label->content().maxNumericValue(shown));
    EXPECT_NEAR(shown, 10, kTolerance);
    EXPECT_EQ(label->content().itemCount(), 1);
    EXPECT_EQ(label->content().itemAt(0)->fontSize(), 9 * 20);

    // A given value is shown as it is, rounded to the step; a zero step keeps it.
    MLabel* given = group->addLengthLabel(false, 7.26, 0, 100);
    ASSERT_TRUE(given->content().maxNumericValue(shown));
    EXPECT_NEAR(shown, 7.26, kTolerance);
}

TEST(MLineSegment, EndLabelsLieBeyondTheEnd)
{
    const MLabel templateLabel(CString("B"), MPoint(), MLabel::AlignCentred, CString());
    auto group = segmentAB();
    MLabel* centred = group->addEndLabel(templateLabel, PlaceCentredOut, CString("end"));
    MLabel* centre = group->addEndLabel(templateLabel, PlaceCentre, CString("end"));
    // Half the diagonal is the farthest a corner lies from the box centre, so a centred label
    // moved out by that much plus 10 clears the end whatever its shape. A box of 300 by 400 would
    // put the anchor at 1000 + 250 + 10 = 1260. Centre mode needs only the 10, as the box itself
    // is pushed outwards from the anchor.
    const double halfDiagonal = 0.5 * std::hypot(templateLabel.extentSize().x, templateLabel.extentSize().y);
    expectPoint(centred->anchor(), 1000 + halfDiagonal + 10, 0);
    expectPoint(centre->anchor(), 1010, 0);
    EXPECT_EQ(centre->alignment(), MLabel::AlignCentreMode);
    EXPECT_GT(centre->centre().x, 1010);
}

TEST(MLineSegment, AStartDotTakesItsWidth)
{
    auto group = segmentAB();
    MPointElement* dot = group->addStartPoint(40);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->name(), CString("AB Group Point 1"));
    EXPECT_EQ(dot->style().width(), 40);
    // A width of 0 selects the default diameter rather than an invisible dot.
    EXPECT_EQ(group->addStartPoint(0)->style().width(), MPointElement::DefaultDiameter);
}

// Methods that need the segment return null, false or zero without one and add nothing, so a
// failed call leaves no half-built child behind.
TEST(MLineSegment, AGroupWithoutASegmentIsHarmless)
{
    MLineSegment empty;
    EXPECT_EQ(empty.name(), CString("Group"));
    EXPECT_EQ(empty.segment(), nullptr);
    EXPECT_EQ(empty.length(), 0);
    EXPECT_EQ(empty.addArrows(1.0, true), nullptr);
    EXPECT_EQ(empty.addPerpendicular(300, 300, 0.5, true, CString()), nullptr);
    EXPECT_EQ(empty.elementCount(), 0);
    MPoint crossing;
    EXPECT_FALSE(empty.intersect(*segmentAB(), &crossing));
    // Labels are still placed, at the origin.
    EXPECT_NE(empty.addEndLabel(MLabel(CString("x"), MPoint(), 68, CString()), PlaceCentre, CString()), nullptr);

    // A segment taken out of its group is no longer the group's.
    auto group = segmentAB();
    // Taking the child hands its ownership to the caller. The group must forget it at once, or its
    // pointer would dangle when the caller destroys the segment.
    std::unique_ptr<MGeometryElement> taken(group->takeElementAt(0));
    EXPECT_EQ(group->segment(), nullptr);
    EXPECT_EQ(group->addEndArrow(1.0, false), nullptr);
}

TEST(MLineSegment, ACopyTakesItsFirstChildAsTheSegment)
{
    auto group = segmentAB();
    group->addEndArrow(1.0, true);
    const MLineSegment copy(*group);
    ASSERT_NE(copy.segment(), nullptr);
    // The copy has to point at its own child; keeping the original's pointer would tie it to the
    // lifetime of the other group.
    EXPECT_NE(copy.segment(), group->segment());
    EXPECT_NEAR(copy.endPoint().x, 964.5, kTolerance);
    EXPECT_EQ(copy.elementCount(), 2);

    // Reordered: another segment first becomes the copy's segment; a first
    // child that is no segment leaves the copy without one.
    auto reordered = segmentAB();
    reordered->insertElementAt(0, new MSimpleLineSegment(5, 5, 6, 6, CString("first")));
    EXPECT_EQ(MLineSegment(*reordered).segment()->name(), CString("first"));
    auto labelled = segmentAB();
    labelled->insertElementAt(0, new MLabel(CString("x"), MPoint(), 68, CString()));
    // The label now stands first, and although a segment follows it, the copy does not search
    // further.
    const MLineSegment noSegment(*labelled);
    EXPECT_EQ(noSegment.segment(), nullptr);
    EXPECT_EQ(noSegment.length(), 0);
}

TEST(MLineSegment, RecordsRoundTripAndNewerOnesAreRefused)
{
    auto group = segmentAB();
    group->addEndArrow(1.0, true);
    const QByteArray bytes = serializedBytes(*group);

    // A mutable copy for the archive to read from, so that bytes stays unchanged for the
    // comparison below.
    QByteArray input = bytes;
    MLineSegment back;
    {
        CArchive ar(&input, CArchive::Load);
        back.serialize(ar);
    }
    ASSERT_NE(back.segment(), nullptr);
    // After loading, the segment is again found as the first child.
    EXPECT_EQ(back.segment(), back.elementAt(0));
    EXPECT_NEAR(back.endPoint().x, 964.5, kTolerance);
    EXPECT_EQ(back.name(), CString("AB Group"));
    EXPECT_EQ(serializedBytes(back), bytes);

    // The schema word is the last of the record.
    QByteArray future = bytes;
    // Patches the low byte of the little-endian word, which is enough while the schema number is
    // small. With the word at the end, the refusal comes after the children were read, so nothing
    // is checked about what the target holds.
    future[future.size() - 4] = char(MLineSegment::kSchema + 1);
    MLineSegment refused;
    CArchive ar(&future, CArchive::Load);
    EXPECT_THROW(refused.serialize(ar), MLoadingFutureVersionException);

    EXPECT_EQ(MLineSegment::classRecord.baseClassName(), CString("MShape"));
}
