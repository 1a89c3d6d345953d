/*
 * Drives the length question without running it modally: setShortestLength() fills the label and
 * the Yes and No texts, and a button click or a close then leaves its code in result().
 */
#include "shell/MQueryLengthDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(MQueryLengthDlgTest, TextsStateTheShortestLengthAndTheRoundedUpPages)
{
    struct Row
    {
        double shortest;
        int pages;
        const char* shortestText;
        const char* yesText;
    };
    // The dialog prints the page count it is given and works none out: 1.004 shows as "1.00"
    // beside 2 pages, and 3.0 comes with 4.
    const Row rows[] = {
        {2.5, 3, "2.50", "3 page(s)"},
        {2.95, 4, "2.95", "4 page(s)"},
        {3.0, 4, "3.00", "4 page(s)"},
        {1.004, 2, "1.00", "2 page(s)"},
    };
    for (const Row& row : rows) {
        MQueryLengthDlg dialog;
        dialog.setShortestLength(row.shortest, row.pages);
        const QString text = dialog.label()->text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("The shortest the assignment can be is %1 pages.\n")
                                        .arg(QLatin1String(row.shortestText))))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("round up to %1 page(s)?").arg(row.pages))) << text.toStdString();
        EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Yes)->text(), QLatin1String(row.yesText));
        EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::No)->text(),
                  QStringLiteral("%1 pages").arg(QLatin1String(row.shortestText)));
    }
}

TEST(MQueryLengthDlgTest, EachButtonEndsTheDialogWithItsCode)
{
    const std::pair<QDialogButtonBox::StandardButton, int> rows[] = {
        {QDialogButtonBox::Yes, MQueryLengthDlg::kRoundUp},
        {QDialogButtonBox::No, MQueryLengthDlg::kKeepShortest},
        {QDialogButtonBox::Cancel, MQueryLengthDlg::kCancelled},
    };
    for (const auto& [button, code] : rows) {
        MQueryLengthDlg dialog;
        dialog.setShortestLength(2.5, 3);
        // Overwrites the 0 that a QDialog starts with, which a button whose code is 0 would match
        // without doing anything.
        dialog.setResult(-1);
        dialog.buttonBox()->button(button)->click();
        EXPECT_EQ(dialog.result(), code);
    }
    // Closing the window counts as Cancel.
    MQueryLengthDlg dialog;
    dialog.setResult(-1);
    // QDialog turns a close into a rejection only while it is visible, so it has to be shown
    // first.
    dialog.show();
    dialog.close();
    EXPECT_EQ(dialog.result(), MQueryLengthDlg::kCancelled);
}
