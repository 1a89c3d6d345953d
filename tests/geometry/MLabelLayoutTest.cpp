/*
 * Checks which labels of a figure are shown or get a cleared background, and how label drawing can
 * be put off. The layout tests build a plane with its two axes, add labels at chosen spots and
 * look up each one's entry by its address. The deferral test opens two nested scopes and checks
 * that a label drawn inside is recorded by the inner one and leaves no mark on the image.
 */
#include "geometry/MLabelLayout.h"

#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MDrawContext.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A figure with the two axes first, as a plane keeps them.
MShape planeFigure()
{
    MShape figure{CString("P")};
    figure.addElement(std::make_unique<MLineSegment>(-2000.0, 0.0, 2000.0, 0.0, CString("P X-Axis")));
    figure.addElement(std::make_unique<MLineSegment>(0.0, -2000.0, 0.0, 2000.0, CString("P Y-Axis")));
    return figure;
}

// The figure owns the new label. The returned pointer serves only to find the label's entry later,
// so the figure must outlive it.
MLabel* addText(MShape& figure, const char* text, double x, double y, const char* name)
{
    return figure.addElement(std::make_unique<MLabel>(CString(text), MPoint(x, y), MLabel::AlignCentred,
                                                      CString(name)));
}

const MPlacedLabel& placed(const std::vector<MPlacedLabel>& placement, const MLabel* label)
{
    for (const MPlacedLabel& entry : placement) {
        if (entry.label == label)
            return entry;
    }
    ADD_FAILURE() << "label not placed";
    // A reference has to be returned even after the failure is noted, and front() needs a
    // non-empty list. The caller's check of the size comes first for that reason.
    return placement.front();
}

TEST(MLabelLayout, AFigureIsAPlaneByItsAxes)
{
    EXPECT_TRUE(isCoordinatePlane(planeFigure()));
    // This figure also has one horizontal and one vertical line, so two lines at right angles are
    // not enough to make a plane.
    MShape plain{CString("Triangle")};
    plain.addElement(std::make_unique<MLineSegment>(0.0, 0.0, 1.0, 0.0, CString("Side")));
    plain.addElement(std::make_unique<MLineSegment>(0.0, 0.0, 0.0, 1.0, CString("Side")));
    EXPECT_FALSE(isCoordinatePlane(plain));
}

TEST(MLabelLayout, OnlyAnAxisNumberGivesWayAndOnlyALabelALineCrossesIsCleared)
{
    MShape figure = planeFigure();
    const MLabel* mark = addText(figure, "(2, 3)", 800, 800, "");
    // This label stands 20 units from the first one, and its name marks it as an axis number, so
    // it is the one hidden. The next label is just as crowded but has no such name and stays.
    const MLabel* number = addText(figure, "3", 820, 800, "P y = 3 Label");
    const MLabel* other = addText(figure, "A", 830, 790, "");
    // At y = 0 the x axis runs through this label, so its background is cleared; the label at
    // (800, 800) touches neither axis.
    const MLabel* onAxis = addText(figure, "B", -900, 0, "");
    const MLabel* apart = addText(figure, "7", -900, 900, "P x = 7 Label");
    const std::vector<MPlacedLabel> placement = placeFigureLabels(figure);
    ASSERT_EQ(placement.size(), 5u);
    EXPECT_TRUE(placed(placement, mark).shown);
    EXPECT_TRUE(placed(placement, other).shown) << "labels of figures keep their places";
    EXPECT_TRUE(placed(placement, number).axisNumber);
    EXPECT_FALSE(placed(placement, number).shown);
    EXPECT_TRUE(placed(placement, apart).shown);
    EXPECT_TRUE(placed(placement, onAxis).clearsBackground);
    EXPECT_FALSE(placed(placement, mark).clearsBackground);
}

TEST(MLabelLayout, AHugePlaneIsDrawnWithoutTheLayout)
{
    MShape figure = planeFigure();
    // All 5000 labels share the origin, where the axes and the added segments also pass. A normal
    // layout would hide or clear some of them, so unchanged entries show that it was skipped.
    for (int i = 0; i < 5000; ++i) {
        CString name;
        name.format("P x = %d Label", i);
        addText(figure, "1", 0, 0, name.data());
        figure.addElement(std::make_unique<MSimpleLineSegment>(-10.0, 0.0, 10.0, 0.0, CString()));
    }
    for (const MPlacedLabel& entry : placeFigureLabels(figure)) {
        EXPECT_TRUE(entry.shown);
        EXPECT_FALSE(entry.clearsBackground);
    }
}

TEST(MLabelDrawDeferral, LabelsDrawnWhileOpenAreRecordedNotDrawn)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    MDrawContext context(&image);
    context.setZoom(0, 1);
    MLabel label(CString("Text"), MPoint(500, -500), MLabel::AlignCentred, CString());
    EXPECT_FALSE(MLabelDrawDeferral::isOpen());
    {
        MLabelDrawDeferral outer;
        {
            MLabelDrawDeferral inner;
            label.drawElement(context, IntPoint(10, 20), false);
            // The inner scope takes the record, which is why the outer one is still empty when it
            // closes. The entry holds the label's address, so the label must live until the entry
            // has been used.
            const auto recorded = inner.close();
            ASSERT_EQ(recorded.size(), 1u);
            EXPECT_EQ(recorded[0].label, &label);
            EXPECT_EQ(recorded[0].position, IntPoint(10, 20));
        }
        EXPECT_TRUE(MLabelDrawDeferral::isOpen()) << "closing the inner one reopens the outer one";
        EXPECT_TRUE(outer.close().empty());
    }
    EXPECT_FALSE(MLabelDrawDeferral::isOpen());
    // The image began fully transparent, so a label that had been painted would leave some pixel
    // with a non-zero alpha.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0);
    }
}

} // namespace
