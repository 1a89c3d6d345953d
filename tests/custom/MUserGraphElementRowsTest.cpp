/*
 * Drives rows of graph commands, and the list widget that holds them, through their Qt controls
 * and checks what ends up in the stored elements. An edit enters through a control or a form
 * record, lands in the row's own element and is announced by changedByUser; the list hands out
 * pointers to those same elements. Drawing the list writes error texts into the elements, and
 * updateControls then turns them into warnings. The later tests hang OvWidget records under a host
 * record and pass each change to handleControlChange.
 */
#include "custom/MGraphSettings.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"

#include "graphs/MGeometryGraph.h"
#include "core/OvWidget.h"
#include "shell/MColorPickerWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace graphrowstest {

QString commandOf(const MUserGraphElement& element)
{
    return QString::fromUtf8(element.commandText().data());
}

MUserGraphElement elementWith(const char* command, int color, double thickness)
{
    MUserGraphElement element;
    element.setCommandText(CString(command));
    element.setColor(color);
    element.setThickness(thickness);
    return element;
}

// What a host does after each edit: draw every command on a fresh plane and
// let the rows show the outcome.
void redraw(MUserGraphElementListWidget& list)
{
    // The plane lives for this call only; what the tests read afterwards are the error texts and
    // labels it left behind.
    std::unique_ptr<MGeometryGraph> plane(MGraphSettings().makeGraph());
    list.drawAll(*plane);
    // Has to follow drawAll, because the labels show the error texts that the drawing has just set
    // or cleared.
    list.updateControls();
}

TEST(MUserGraphElementRowsTest, ANewListShowsTwoEmptyNormalRowsInTheHostsColour)
{
    MUserGraphElementListWidget list;
    // This colour is for rows added later, while setAllColors recolours the two rows that already
    // exist.
    list.setNewRowColor(0x0000FF);
    list.setAllColors(0x0000FF);
    // The spy starts after the colours are set, so the zero counted further down speaks only of
    // adding a row.
    QSignalSpy changed(&list, &MUserGraphElementListWidget::changedByUser);
    ASSERT_EQ(list.rowCount(), 2);
    ASSERT_EQ(list.elementList().count(), 2);
    for (int i = 0; i < 2; ++i) {
        MUserGraphElementWidget* row = list.rowAt(i);
        EXPECT_EQ(list.elementList().elementAt(i), row->element()) << "the list points at the row's element";
        EXPECT_TRUE(commandOf(row->elementValue()).isEmpty());
        EXPECT_EQ(row->elementValue().color(), 0x0000FF);
        // Stored colours keep red in the low byte: 0x0000FF has 0xFF there, which the picker shows
        // as QColor(255, 0, 0).
        EXPECT_EQ(row->colorPicker()->color(), QColor(255, 0, 0));
        EXPECT_EQ(row->thicknessCombo()->currentIndex(), 1);
        EXPECT_TRUE(row->warningLabel()->pixmap().isNull());
        EXPECT_GE(row->warningLabel()->minimumWidth(), MUserGraphElementWidget::kWarningSide);
    }
    EXPECT_EQ(list.rowAt(0)->objectName(), "questionElement_1");
    EXPECT_EQ(list.rowAt(1)->objectName(), "questionElement_2");

    list.setNewRowColor(0x00AA00);
    list.addElementWidget();
    EXPECT_EQ(changed.count(), 0) << "adding a row is no edit";
    ASSERT_EQ(list.rowCount(), 3);
    // Only the two initial rows get numbered names. A row added later carries the class name, by
    // which the link record test finds it.
    EXPECT_EQ(list.rowAt(2)->objectName(), "MUserGraphElementWidget");
    EXPECT_EQ(list.rowAt(2)->elementValue().color(), 0x00AA00);
    EXPECT_EQ(list.elementList().elementAt(2), list.rowAt(2)->element());
    // QLineEdit::setText emits textChanged but not textEdited, so the one change counted here
    // shows that text set by code is an edit too.
    list.rowAt(2)->textField()->setText("y = x");
    EXPECT_EQ(changed.count(), 1);
}

TEST(MUserGraphElementRowsTest, EachKeystrokeStoresTheTextTypedSoFar)
{
    MUserGraphElementWidget row;
    QStringList seen;
    // The lambda reads the element while the signal is being delivered, so it also shows that the
    // text is stored before changedByUser goes out.
    QObject::connect(&row, &MUserGraphElementWidget::changedByUser,
                     [&] { seen.append(commandOf(row.elementValue())); });
    QTest::keyClicks(row.textField(), "x^2");
    EXPECT_EQ(seen, (QStringList{"x", "x^", "x^2"}));
    row.textField()->setText(QString::fromUtf8("  y \u2264 2 "));
    EXPECT_EQ(commandOf(row.elementValue()), QString::fromUtf8("  y \u2264 2 ")) << "kept as typed, in UTF-8";
}

TEST(MUserGraphElementRowsTest, ThicknessShowsTheNearestItemAndKeepsOddValues)
{
    struct Case
    {
        double stored;
        int shown;
    };
    // 1.2 is 0.2 away from 1.0 and 0.3 away from 1.5, so item 1 is shown. Distance does not decide
    // for 0.0 and -3.0: both are nearer to 0.65 than to 1.0, yet they show the normal item 1.
    for (const Case c : {Case{0.65, 0}, Case{1.0, 1}, Case{1.5, 2}, Case{1.2, 1}, Case{0.0, 1}, Case{-3.0, 1}}) {
        SCOPED_TRACE(c.stored);
        MUserGraphElementWidget row;
        QSignalSpy changed(&row, &MUserGraphElementWidget::changedByUser);
        row.setElement(elementWith("y = x", 0x123456, c.stored));
        EXPECT_EQ(row.thicknessCombo()->currentIndex(), c.shown);
        // Showing the nearest item must not write that item's value back: 1.2 stays 1.2 although
        // the combo stands on 1.0.
        EXPECT_EQ(row.elementValue().thickness(), c.stored);
        EXPECT_EQ(changed.count(), 0);
    }
    MUserGraphElementWidget row;
    QSignalSpy changed(&row, &MUserGraphElementWidget::changedByUser);
    struct Pick
    {
        int index;
        double stored;
    };
    // A fresh row stands on item 1 and setCurrentIndex emits nothing for an unchanged index.
    // Picking 1 first would therefore give two changes instead of three.
    for (const Pick p : {Pick{0, 0.65}, Pick{2, 1.5}, Pick{1, 1.0}}) {
        row.thicknessCombo()->setCurrentIndex(p.index);
        EXPECT_EQ(row.elementValue().thickness(), p.stored);
    }
    EXPECT_EQ(changed.count(), 3);
}

TEST(MUserGraphElementRowsTest, ColoursAreStoredWithoutTheirAlphaAndShownOpaque)
{
    struct Case
    {
        QColor picked;
        int stored;
    };
    // The bytes run blue, green, red from high to low, so QColor(0x12, 0x34, 0x56) becomes
    // 0x563412. The alphas 100, 0 and 255 leave no trace in the stored number.
    for (const Case& c : {Case{QColor(255, 0, 0, 100), 0x0000FF}, Case{QColor(0x12, 0x34, 0x56, 0), 0x563412},
                          Case{QColor(0, 0, 0xAA, 255), 0xAA0000}}) {
        MUserGraphElementWidget row;
        QSignalSpy changed(&row, &MUserGraphElementWidget::changedByUser);
        row.colorChanged(c.picked);
        EXPECT_EQ(row.elementValue().color(), c.stored);
        EXPECT_EQ(row.colorPicker()->color().alpha(), 255);
        // QColor::rgb() reports full alpha whatever the colour's own alpha is, so this compares
        // the three channels alone.
        EXPECT_EQ(row.colorPicker()->color().rgb(), c.picked.rgb());
        EXPECT_EQ(changed.count(), 1);
        // Stores and shows the colour just as colorChanged does, with 1, 2, 3 becoming 0x030201,
        // but sends no signal: the count stays at 1.
        row.setColorSilently(QColor(1, 2, 3, 7));
        EXPECT_EQ(row.elementValue().color(), 0x030201);
        EXPECT_EQ(row.colorPicker()->color().alpha(), 255);
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(MUserGraphElementRowsTest, LoadingGrowsTheRowsAndKeepsRowsBeyondTheStoredCount)
{
    MUserGraphElementList five;
    const char* commands[] = {"circle(0, 0, 3)", "y = 2x", "line(0, 0, 1, 1)", "x = 3", "y < x^2"};
    // Colours run from 0x10 to 0x50, so elements that were swapped or shared would show. Only the
    // third has thickness 1.5, which is combo item 2.
    for (int i = 0; i < 5; ++i)
        five.append(new MUserGraphElement(elementWith(commands[i], 0x10 * (i + 1), i == 2 ? 1.5 : 0.65)));
    MUserGraphElementListWidget list;
    QSignalSpy changed(&list, &MUserGraphElementListWidget::changedByUser);
    list.loadElements(five);
    ASSERT_EQ(list.rowCount(), 5);
    ASSERT_EQ(list.elementList().count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.rowAt(i)->textField()->text(), commands[i]);
        EXPECT_EQ(list.elementList().elementAt(i)->color(), 0x10 * (i + 1));
        EXPECT_NE(list.elementList().elementAt(i), five.elementAt(i)) << "rows hold copies";
    }
    EXPECT_EQ(list.rowAt(2)->thicknessCombo()->currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);

    MUserGraphElementList one;
    one.append(new MUserGraphElement(elementWith("y = 1", 0, 1.0)));
    // A shorter list overwrites only as many rows as it has elements: row 0 changes, and row 1
    // still holds "y = 2x" from the load before.
    list.loadElements(one);
    EXPECT_EQ(list.rowCount(), 5);
    EXPECT_EQ(commandOf(*list.elementList().elementAt(0)), "y = 1");
    EXPECT_EQ(commandOf(*list.elementList().elementAt(1)), "y = 2x");

    list.loadElements(MUserGraphElementList());
    EXPECT_EQ(commandOf(*list.elementList().elementAt(0)), "y = 1");
    // Source and target are the same elements here, so loading must cope with an element that is
    // copied onto itself.
    list.loadElements(list.elementList());
    EXPECT_EQ(list.rowCount(), 5);
    EXPECT_EQ(commandOf(*list.elementList().elementAt(4)), "y < x^2");
}

TEST(MUserGraphElementRowsTest, KeysOnTheLinkAddARowAndOtherKeysDoNot)
{
    MUserGraphElementListWidget list;
    list.show();
    struct Case
    {
        int key;
        bool adds;
    };
    int rows = list.rowCount();
    for (const Case c : {Case{Qt::Key_Space, true}, Case{Qt::Key_Return, true}, Case{Qt::Key_Enter, true},
                         Case{Qt::Key_A, false}, Case{Qt::Key_Tab, false}}) {
        // sendEvent hands the key straight to the link, so the test needs neither keyboard focus
        // nor an active window.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(list.addLink(), &press);
        // Carries the expected count from key to key: 2 grows to 3, 4 and 5 with the first three
        // keys and stays at 5 for A and Tab.
        rows += c.adds ? 1 : 0;
        EXPECT_EQ(list.rowCount(), rows) << c.key;
    }
    Q_EMIT list.addLink()->linkActivated("1");
    EXPECT_EQ(list.rowCount(), rows + 1);
    // `rows` was not raised after the link was activated, so it is now the index of the newest
    // row.
    EXPECT_EQ(list.rowAt(rows)->focusProxy(), list.rowAt(rows)->textField());
    EXPECT_EQ(list.elementList().count(), list.rowCount());
}

TEST(MUserGraphElementRowsTest, TheWarningFollowsTheGraphsErrorTextAfterEachRedraw)
{
    MUserGraphElementListWidget list;
    // The negative radius gives only this row an error; the second row draws well and shows that a
    // warning does not spread.
    list.rowAt(0)->textField()->setText("circle(0, 0, -2)");
    list.rowAt(1)->textField()->setText("y = x");
    redraw(list);
    const MUserGraphElementWidget* bad = list.rowAt(0);
    const QString error = QString::fromUtf8(bad->elementValue().errorText().data());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(bad->warningLabel()->toolTip(), error);
    EXPECT_FALSE(bad->warningLabel()->pixmap().isNull());
    EXPECT_TRUE(list.rowAt(1)->warningLabel()->pixmap().isNull());
    EXPECT_TRUE(list.rowAt(1)->warningLabel()->toolTip().isEmpty());
    EXPECT_EQ(commandOf(bad->elementValue()), "circle(0, 0, -2)") << "the command stays as typed";

    // The next drawing has to clear the old error text as well as set new ones, or the warning
    // would outlast the mistake.
    list.rowAt(0)->textField()->setText("circle(0, 0, 2)");
    redraw(list);
    EXPECT_TRUE(bad->warningLabel()->toolTip().isEmpty());
    EXPECT_TRUE(bad->warningLabel()->pixmap().isNull());
}

TEST(MUserGraphElementRowsTest, TheDarkSchemeSwapsTheThicknessIcons)
{
    MUserGraphElementWidget row;
    // At 50 by 10 pixels and a device pixel ratio of 1.0, point (25, 4) lies in the middle of the
    // icon, inside the bar for all three thicknesses. The mask drops the alpha byte.
    const auto barColour = [&row](int item) {
        const QImage image = row.thicknessCombo()->itemIcon(item).pixmap(QSize(50, 10), 1.0).toImage();
        return image.pixelColor(25, 4).rgb() & 0xFFFFFF;
    };
    row.updateColors(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(barColour(i), 0xEBEBEBu) << i;
    row.updateColors(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(barColour(i), 0x036AB4u) << i;
}

TEST(MUserGraphElementRowsTest, CopiesOfTheRowsListAreIndependentAndNothingIsDeletedTwice)
{
    // Held by pointer so that the widget can be destroyed in mid-test while the copies live on.
    auto list = std::make_unique<MUserGraphElementListWidget>();
    list->rowAt(0)->textField()->setText("y = x");
    list->addElementWidget();
    list->rowAt(2)->textField()->setText("circle(1, 1, 1)");

    MUserGraphElementList copy(list->elementList());
    ASSERT_EQ(copy.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(copy.elementAt(i), list->elementList().elementAt(i));
    copy.elementAt(0)->setCommandText("changed");
    EXPECT_EQ(list->rowAt(0)->textField()->text(), "y = x");

    MUserGraphElementList assigned;
    // Gives the target an element of its own, so the assignment has to replace content and not
    // just fill an empty list.
    assigned.append(new MUserGraphElement());
    assigned = list->elementList();
    const MUserGraphElementList& itself = assigned;
    // An assignment that freed its own elements before copying would lose all three here.
    assigned = itself;
    ASSERT_EQ(assigned.count(), 3);
    EXPECT_EQ(commandOf(*assigned.elementAt(2)), "circle(1, 1, 1)");
    { const MUserGraphElementList dropped(list->elementList()); }
    EXPECT_EQ(commandOf(*list->elementList().elementAt(2)), "circle(1, 1, 1)") << "a dropped copy takes nothing";

    // A row deleted on its own leaves the list pointing only at live rows.
    delete list->rowAt(1);
    // The former third row has moved down to index 1, so an index taken before the deletion no
    // longer fits.
    ASSERT_EQ(list->rowCount(), 2);
    ASSERT_EQ(list->elementList().count(), 2);
    EXPECT_EQ(commandOf(*list->elementList().elementAt(1)), "circle(1, 1, 1)");

    list.reset();
    EXPECT_EQ(commandOf(*assigned.elementAt(0)), "y = x") << "copies outlive the rows";
    EXPECT_EQ(commandOf(*copy.elementAt(0)), "changed");
}

} // namespace graphrowstest

namespace graphrowstest {

// A host driven through its form: the list's and rows' records hang under
// the host's record of the list.
struct FormHostedList
{
    // Members are destroyed in reverse order: the spy goes before the list it watches, and the
    // host record goes last.
    OvWidget hostRecord{OvWidget::Container, "questionElements"};
    MUserGraphElementListWidget list;
    QSignalSpy changed{&list, &MUserGraphElementListWidget::changedByUser};

    FormHostedList() { list.buildFormRecords(&hostRecord); }
    // `n` counts from 0 among records of one name, in row order: record("text", 1) is the second
    // row's field.
    OvWidget* record(const char* name, int n = 0) { return hostRecord.findNthByName(name, n); }
};

TEST(MUserGraphElementRowsTest, FormRecordsReachEachRowsControls)
{
    FormHostedList host;
    OvWidget* secondText = host.record("text", 1);
    ASSERT_NE(secondText, nullptr);
    ASSERT_EQ(secondText->m_widget, host.list.rowAt(1)->textField());
    // With its signals blocked the field cannot tell the row about the text, so only
    // handleControlChange can bring it into the element.
    host.list.rowAt(1)->textField()->blockSignals(true);
    host.list.rowAt(1)->textField()->setText("y = -x");
    host.list.rowAt(1)->textField()->blockSignals(false);
    EXPECT_TRUE(host.list.handleControlChange(secondText, false));
    EXPECT_EQ(commandOf(host.list.rowAt(1)->elementValue()), "y = -x");
    EXPECT_TRUE(commandOf(host.list.rowAt(0)->elementValue()).isEmpty());

    OvWidget* firstColour = host.record("color");
    firstColour->setColor(QColor(0x10, 0x20, 0x30, 40));
    EXPECT_TRUE(host.list.handleControlChange(firstColour, false));
    EXPECT_EQ(host.list.rowAt(0)->elementValue().color(), 0x302010);
    EXPECT_EQ(host.list.rowAt(0)->colorPicker()->color(), QColor(0x10, 0x20, 0x30)) << "shown opaque";

    OvWidget* firstThickness = host.record("thicknessCombo");
    host.list.rowAt(0)->thicknessCombo()->blockSignals(true);
    host.list.rowAt(0)->thicknessCombo()->setCurrentIndex(2);
    host.list.rowAt(0)->thicknessCombo()->blockSignals(false);
    EXPECT_TRUE(host.list.handleControlChange(firstThickness, false));
    EXPECT_EQ(host.list.rowAt(0)->elementValue().thickness(), 1.5);
    EXPECT_EQ(host.changed.count(), 3);

    EXPECT_FALSE(host.list.handleControlChange(host.record("warningLabel"), true));
    // Has the name of a row's field but hangs outside the host's tree: the name alone does not
    // make a record the list's own.
    OvWidget stranger(OvWidget::LineEdit, "text");
    EXPECT_FALSE(host.list.handleControlChange(&stranger, true));
    EXPECT_EQ(host.changed.count(), 3);
}

TEST(MUserGraphElementRowsTest, TheLinkRecordAddsARowOnlyWhenFlaggedAndTheNewRowGetsRecords)
{
    FormHostedList host;
    OvWidget* link = host.record("addQuestionElement");
    ASSERT_NE(link, nullptr);
    // The result says that the record belongs to the list, not that something happened: without
    // the flag it is true and no row is added.
    EXPECT_TRUE(host.list.handleControlChange(link, false));
    EXPECT_EQ(host.list.rowCount(), 2);
    EXPECT_TRUE(host.list.handleControlChange(link, true));
    ASSERT_EQ(host.list.rowCount(), 3);
    EXPECT_EQ(host.changed.count(), 0);
    OvWidget* added = host.record("MUserGraphElementWidget");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_widget, host.list.rowAt(2));
    // The rows share one parent record: the initial two at 0 and 1, the new one at 2, then the
    // link and the spacer, hence at least five children.
    OvWidget* layout = added->m_parent;
    ASSERT_GE(layout->m_children.size(), 5);
    EXPECT_EQ(layout->m_children[2], added) << "after the last row, before the link and the spacer";
    OvWidget* thirdText = host.record("text", 2);
    ASSERT_NE(thirdText, nullptr);
    EXPECT_EQ(thirdText->m_widget, host.list.rowAt(2)->textField());

    // Puts the error straight into the element without drawing, so the tooltip can only have come
    // through updateControls.
    host.list.rowAt(0)->element()->setErrorText("Radius must be positive");
    host.list.updateControls();
    EXPECT_EQ(host.record("warningLabel")->m_toolTip, "Radius must be positive");
}

} // namespace graphrowstest
