// The small dialogs' base: no context-help button, a fixed-size hint, and
// a size fixed through the layout when there is one.

#include "view/MFixedSizeDialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace fixedsizedialogtest {

TEST(FixedSizeDialogTest, FlagsAndLayoutConstraint)
{
    MFixedSizeDialog bare;
    EXPECT_FALSE(bare.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(bare.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_TRUE(bare.windowFlags() & Qt::Dialog);
    // Without a layout there is nothing to constrain.
    bare.setMacFixedSize();
    EXPECT_EQ(bare.layout(), nullptr);

    MFixedSizeDialog laidOut;
    auto* layout = new QVBoxLayout(&laidOut);
    layout->addWidget(new QLabel(QStringLiteral("A line of text"), &laidOut));
    ASSERT_NE(layout->sizeConstraint(), QLayout::SetFixedSize);
    laidOut.setMacFixedSize();
    EXPECT_EQ(layout->sizeConstraint(), QLayout::SetFixedSize);
    laidOut.show();
    EXPECT_EQ(laidOut.minimumSize(), laidOut.maximumSize());
}

} // namespace fixedsizedialogtest
