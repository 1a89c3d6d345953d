/*
 * Checks the helpers that assemble a dialog's common parts: the named and sized form with its
 * column, the sunken rule and the button box. The tests build real Qt widgets without showing
 * them, and read back names, layout and results.
 */
#include "view/DialogFormParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DialogFormPartsTest, BeginningAFormNamesSizesAndTitlesTheDialogAndGivesItsColumn)
{
    QDialog dialog;
    QVBoxLayout* column = beginDialogForm(&dialog, "MSomeDlg", QSize(321, 123), QStringLiteral("Some Title"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MSomeDlg"));
    EXPECT_EQ(dialog.size(), QSize(321, 123));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Some Title"));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(dialog.layout(), column);
    EXPECT_EQ(column->objectName(), QStringLiteral("verticalLayout"));

    // The last argument replaces the column's default name, for a form whose layout is called
    // something else.
    QDialog other;
    EXPECT_EQ(beginDialogForm(&other, "MOtherDlg", QSize(10, 10), QString(), "verticalLayout_6")->objectName(),
              QStringLiteral("verticalLayout_6"));
}

TEST(DialogFormPartsTest, SunkenLineIsANamedHorizontalSunkenRule)
{
    QWidget parent;
    QFrame* line = sunkenLine(&parent, "line_2");
    EXPECT_EQ(line->parent(), &parent);
    EXPECT_EQ(line->objectName(), QStringLiteral("line_2"));
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
    EXPECT_EQ(line->frameShadow(), QFrame::Sunken);
}

// Each standard button closes the dialog with the result it stands for.
TEST(DialogFormPartsTest, DialogButtonsAreNamedPlacedAndCloseTheDialog)
{
    // Ok and Cancel are clicked in turn, each on a fresh dialog. Help is only checked for being in
    // the box.
    const struct
    {
        QDialogButtonBox::StandardButton button;
        int result;
    } cases[] = {{QDialogButtonBox::Ok, QDialog::Accepted}, {QDialogButtonBox::Cancel, QDialog::Rejected}};
    for (const auto& c : cases) {
        QDialog dialog;
        auto* column = new QVBoxLayout(&dialog);
        QDialogButtonBox* box =
            addDialogButtons(&dialog, column, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
        EXPECT_EQ(box->objectName(), QStringLiteral("buttonBox"));
        EXPECT_EQ(box->standardButtons(),
                  QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
        // The column was empty before the call, so index 0 shows that the box was put in this
        // layout.
        EXPECT_EQ(column->indexOf(box), 0);
        // Rejected is 0, the value a new dialog already has. Starting from -1 makes sure that the
        // click set the result.
        dialog.setResult(-1);
        box->button(c.button)->click();
        EXPECT_EQ(dialog.result(), c.result) << int(c.button);
    }
}

} // namespace
