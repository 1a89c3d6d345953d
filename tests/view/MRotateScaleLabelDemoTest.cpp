/*
 * Drives the rotate-and-scale demo through its two sliders and checks the two rhombus copies that
 * its preview shows. The fixture looks up the sliders and the preview by object name, and the
 * tests reach the figures through the preview's printable, down to vertices, letters and angle
 * arcs. A drag rebuilds the figures, so the tests fetch both copies again afterwards instead of
 * keeping pointers across it. The right copy is the measure for the left one: the outlines must
 * agree, while letters and arcs differ by the scale factor.
 */
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MSimpleArc.h"
#include "math/display/MFancyText.h"
#include "math/values/MMathObject.h"
#include "math/values/MVector.h"
#include "view/MPrintableWidget.h"
#include "view/MPrintableWidgetGroup.h"
#include "view/MRotateScaleLabelDemo.h"

#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class RotateScaleLabelDemoTest : public ::testing::Test
{
protected:
    // A name that is not found gives a null pointer. It is only stored here, because the ASSERT
    // macros return from the function and cannot be used in a constructor.
    RotateScaleLabelDemoTest()
    {
        m_scale = m_demo.findChild<QSlider*>(QStringLiteral("scaleSlider"));
        m_rotation = m_demo.findChild<QSlider*>(QStringLiteral("rotationSlider"));
        auto* group = m_demo.findChild<MPrintableWidgetGroup*>(QStringLiteral("widgetGroup"));
        m_preview = group ? group->printableWidget() : nullptr;
    }

    // A fatal failure here keeps the test body from running, so the tests use the three pointers
    // without checking them again.
    void SetUp() override
    {
        ASSERT_NE(m_scale, nullptr);
        ASSERT_NE(m_rotation, nullptr);
        ASSERT_NE(m_preview, nullptr);
    }

    // As the user's drag does: the slider is held down while it moves.
    static void drag(QSlider* slider, int value)
    {
        // QSlider emits sliderMoved only while the slider is held down, and not when the position
        // stays the same. Dragging to the value it already has therefore triggers nothing.
        slider->setSliderDown(true);
        slider->setSliderPosition(value);
        slider->setSliderDown(false);
    }

    // Read from the preview on each call, so the result is current after a rebuild. Null when the
    // printable is not a shape.
    const MShape* figures() const { return dynamic_cast<const MShape*>(m_preview->printable()); }

    // Index 0 is the left copy A and 1 the right copy B. Null when there are no figures or the
    // element is not a rhombus.
    const MRhombus* copy(int i) const
    {
        const MShape* shape = figures();
        return shape ? dynamic_cast<const MRhombus*>(shape->elementAt(i)) : nullptr;
    }

    // Keeps the order of the children, on which the tests rely: label i belongs to vertex i + 1.
    // The pointers are borrowed from the rhombus.
    static std::vector<const MLabel*> labelsOf(const MRhombus& rhombus)
    {
        std::vector<const MLabel*> labels;
        for (const auto& child : rhombus.elements()) {
            if (const auto* label = dynamic_cast<const MLabel*>(child.get()))
                labels.push_back(label);
        }
        return labels;
    }

    // Both copies have the same outline, one a translation of the other.
    static void expectSameOutline(const MRhombus& a, const MRhombus& b)
    {
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_EQ(a.vertexCount(), 4);
        ASSERT_EQ(b.vertexCount(), 4);
        // Vertices count from 1. The shift of the first one must fit the other three, which a
        // difference in size or rotation would prevent.
        const MVector shift(a.vertex(1), b.vertex(1));
        for (int i = 2; i <= 4; ++i) {
            const MVector other(a.vertex(i), b.vertex(i));
            EXPECT_NEAR(other.x, shift.x, 1e-6) << i;
            EXPECT_NEAR(other.y, shift.y, 1e-6) << i;
        }
    }

    MRotateScaleLabelDemo m_demo{nullptr};
    QSlider* m_scale = nullptr;
    QSlider* m_rotation = nullptr;
    MPrintableWidget* m_preview = nullptr;
};

TEST_F(RotateScaleLabelDemoTest, StartsWithTwoAlikeCopiesOfARhombusWithinItsBounds)
{
    EXPECT_EQ(m_scale->value(), 100);
    EXPECT_EQ(m_rotation->value(), 0);
    EXPECT_TRUE(m_preview->isUserDragEnabled());
    EXPECT_TRUE(m_preview->isUserDragZoom());
    EXPECT_TRUE(m_preview->isUserBoundingBox());
    ASSERT_NE(figures(), nullptr);
    ASSERT_EQ(figures()->elementCount(), 2);
    const MRhombus* a = copy(0);
    const MRhombus* b = copy(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Widened by 1e-9, so that a value right on a limit, such as a side of 800, does not fail
    // through rounding.
    EXPECT_TRUE(a->anglesAndSidesWithin(30 - 1e-9, 120 + 1e-9, 800 - 1e-9, 2000 + 1e-9));
    expectSameOutline(*a, *b);
    // B stands right of A.
    EXPECT_GT(b->boundingRect(IntPoint()).left, a->boundingRect(IntPoint()).right);

    const auto lettersA = labelsOf(*a);
    const auto lettersB = labelsOf(*b);
    ASSERT_EQ(lettersA.size(), 4u);
    ASSERT_EQ(lettersB.size(), 4u);
    const MVector shift(a->vertex(1), b->vertex(1));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lettersA[i]->altText(true), lettersB[i]->altText(true));
        EXPECT_NEAR(lettersB[i]->anchor().x - lettersA[i]->anchor().x, shift.x, 1e-6);
        EXPECT_NEAR(lettersB[i]->anchor().y - lettersA[i]->anchor().y, shift.y, 1e-6);
    }
    // Four different letters.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NE(lettersA[i]->altText(true), lettersA[i - 1]->altText(true));
}

TEST_F(RotateScaleLabelDemoTest, DraggingEitherSliderRebuildsBothCopiesAlike)
{
    // The starting figure is the reference for all steps. Scale and turn are absolute and do not
    // add up from one step to the next.
    const double side = copy(0)->side(1)->length();
    const double direction = MVector(copy(0)->vertex(1), copy(0)->vertex(2)).angle();
    struct Step
    {
        QSlider* slider;
        int value;
        double scale;
        double turn;
    };
    // Each row moves one slider and expects the other's setting to last: after the rotation to 90,
    // the scale of 250 must give 2.5 times the side, still turned by 90.
    const Step steps[] = {{m_rotation, 90, 1.0, 90}, {m_scale, 250, 2.5, 90}, {m_rotation, -45, 2.5, -45},
                          {m_scale, 100, 1.0, -45}, {m_rotation, 0, 1.0, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        drag(s.slider, s.value);
        const MRhombus* a = copy(0);
        const MRhombus* b = copy(1);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        expectSameOutline(*a, *b);
        EXPECT_NEAR(a->side(1)->length(), side * s.scale, 1e-6);
        const double turned = MVector(a->vertex(1), a->vertex(2)).angle() - direction;
        // The remainder removes full turns. A direction of 350 turned by 90 reads as 80: 80 - 350
        // - 90 is -360, which becomes 0.
        EXPECT_NEAR(std::remainder(turned - s.turn, 360.0), 0.0, 1e-6);
    }
}

TEST_F(RotateScaleLabelDemoTest, LettersOfTheRightCopyArePlacedAfreshOutsideItsVertices)
{
    drag(m_scale, 300);
    drag(m_rotation, 120);
    const MRhombus* a = copy(0);
    const MRhombus* b = copy(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const auto lettersA = labelsOf(*a);
    const auto lettersB = labelsOf(*b);
    ASSERT_EQ(lettersA.size(), 4u);
    ASSERT_EQ(lettersB.size(), 4u);
    // A's letters were placed at size 1 and scaled with the figure: three
    // times as far from their vertices as B's, placed after the scaling.
    for (size_t i = 0; i < 4; ++i) {
        const int vertex = int(i) + 1;
        const double fromA = MVector(a->vertex(vertex), lettersA[i]->anchor()).length();
        const double fromB = MVector(b->vertex(vertex), lettersB[i]->anchor()).length();
        // Without this, letters lying right on their vertices would pass the next check as 0 = 3 *
        // 0.
        EXPECT_GT(fromB, 0.0);
        EXPECT_NEAR(fromA, 3 * fromB, 1e-6 * fromA + 1e-6);
    }
}

TEST_F(RotateScaleLabelDemoTest, OnlyADragRebuildsAndItReadsBothSliders)
{
    const MRhombus* before = copy(0);
    // Kept as a number, since the figure it is measured on is replaced by the drag below.
    const double side = before->side(1)->length();
    // A value set without dragging leaves the figures as they were.
    m_scale->setValue(200);
    // The same pointer shows that no rebuild took place, not merely that the new figure looks
    // equal.
    EXPECT_EQ(copy(0), before);
    EXPECT_NEAR(copy(0)->side(1)->length(), side, 1e-6);
    // The next drag of the other slider takes the scale along.
    drag(m_rotation, 30);
    EXPECT_NE(copy(0), nullptr);
    // Only the rotation slider was dragged, so the factor 2 can come from nowhere but the scale
    // slider's value of 200.
    EXPECT_NEAR(copy(0)->side(1)->length(), 2 * side, 1e-6);
}

TEST_F(RotateScaleLabelDemoTest, EachCopyMarksEveryAngleOnceAndLettersEveryVertex)
{
    drag(m_scale, 300);
    const MRhombus* a = copy(0);
    const MRhombus* b = copy(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Row 0 takes A's radii and row 1 B's, in vertex order, for the comparison after the loop.
    std::vector<double> radii[2];
    int which = 0;
    for (const MRhombus* rhombus : {a, b}) {
        SCOPED_TRACE(which);
        std::vector<const MSimpleArc*> arcs;
        for (const auto& child : rhombus->elements()) {
            if (const auto* arc = dynamic_cast<const MSimpleArc*>(child.get()))
                arcs.push_back(arc);
        }
        // One arc at every vertex, in vertex order.
        ASSERT_EQ(arcs.size(), 4u);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(arcs[i - 1]->centre().x, rhombus->vertex(i).x, 1e-6) << i;
            EXPECT_NEAR(arcs[i - 1]->centre().y, rhombus->vertex(i).y, 1e-6) << i;
            radii[which].push_back(arcs[i - 1]->radius());
        }
        const auto letters = labelsOf(*rhombus);
        ASSERT_EQ(letters.size(), 4u);
        for (int i = 1; i <= 4; ++i) {
            const MLabel& label = *letters[i - 1];
            // Just the end of the name is compared, so a prefix may differ. The number ties the
            // label's place among the children to its vertex.
            EXPECT_TRUE(label.name().endsWith(CString::fromQString(QStringLiteral("Point %1 Label").arg(i))))
                << label.name().c_str();
            ASSERT_EQ(label.content().itemCount(), 1);
            const MMathObject* item = label.content().itemAt(0);
            // Must come before the cast below, which does not check the payload's type itself.
            ASSERT_EQ(item->kind(), MathFancyText);
            const auto* letter = static_cast<const MFancyText*>(item->payload());
            EXPECT_EQ(letter->text().length(), 1);
            EXPECT_EQ(letter->styleFlags(), int(MFancyText::StyleItalic));
            EXPECT_EQ(letter->size(), 9);
            EXPECT_EQ(letter->family(), CString("Times New Roman"));
        }
        ++which;
    }
    // A's marks were drawn at size 1 and scaled with it; B's after scaling.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(radii[0][i], 3 * radii[1][i], 1e-6 * radii[0][i]) << i;
}

} // namespace
