/*
 * Checks how a host ties option records and element lists to one set of graph settings, using
 * records alone with no real window around them. Records are found by name in a form, bound to the
 * settings, then changed by hand and reported to the host, which returns whether anything took the
 * change. Binding comes before attaching lists, and both come before routing or drawing. Drawing
 * leaves its outcome in the row values, and a separate refresh copies that to the visible labels.
 * Stored preferences go through QSettings, so a sandbox opens each test.
 */
#include "custom/UserGraphWindowHost.h"

#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"
#include "custom/UserGraphOptionsGroup.h"

#include "core/OvWidget.h"
#include "graphs/MGeometryGraph.h"
#include "model/OvForm.h"
#include "support/SettingsSandbox.h"

#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace graphwindowhosttest {

// A window driven through its records alone: the options' records and two
// command lists, as the graph windows describe them.
struct RecordWindow
{
    // Declaration order matters: the host is built from the form and settings, so both must come
    // before it, and it is destroyed before them.
    OvForm form;
    MGraphSettings settings;
    MUserGraphElementListWidget first;
    MUserGraphElementListWidget second;
    UserGraphWindowHost host{form, settings};

    RecordWindow()
    {
        addUserGraphOptionsRecords(&form, "RecordWindow");
        // Each list shares its object name with a container record, which is where its own records
        // are built once it is attached.
        first.setObjectName("first");
        second.setObjectName("second");
        form.addChild(new OvWidget(OvWidget::Container, "first"));
        form.addChild(new OvWidget(OvWidget::Container, "second"));
    }
    OvWidget* record(const char* name) { return form.findWidget(QLatin1String(name)); }
};

// Reads the error from the row's value rather than its label, so it sees a drawing's outcome
// before any refresh.
QString errorOf(MUserGraphElementListWidget& list, int row)
{
    return QString::fromUtf8(list.rowAt(row)->elementValue().errorText().data());
}

TEST(UserGraphWindowHostTest, BindsTheSettingsToTheRecordsByNameWithTheStoredUnit)
{
    SettingsSandbox sandbox;
    // A missing key and the out-of-range 3 both fall back to index 0; only the stored 1 selects
    // index 1.
    const struct
    {
        QVariant stored;
        int shown;
    } cases[] = {{QVariant(), 0}, {1, 1}, {3, 0}};
    for (const auto& c : cases) {
        if (c.stored.isValid())
            QSettings().setValue("Defaults/MarginUnits", c.stored);
        else
            QSettings().remove("Defaults/MarginUnits");
        // The window is built after the key is written or removed, because binding is what picks
        // up the stored unit.
        RecordWindow window;
        window.host.bindSettings(4.0, 3.0);
        const MGraphSettingsControls controls = window.settings.controls();
        EXPECT_EQ(controls.physicalUnits, window.record("physicalUnits"));
        EXPECT_EQ(controls.squareAspectRatio, window.record("squareAspectRatio"));
        EXPECT_EQ(controls.logicalSizePresets, window.record("logicalSizePresets"));
        EXPECT_EQ(window.record("physicalUnits")->currentIndex(), c.shown) << c.stored.toString().toStdString();
        window.settings.updateControls();
        // The reset size is the window's, shown in the stored unit.
        window.host.controlChanged(window.record("resetPhysicalSize"), 1);
        // The expected sizes, 4 * 1440 = 5760 and 3 * 1440 = 4320, are the same whichever unit is
        // shown.
        EXPECT_NEAR(window.settings.physicalWidth(), 4.0 * 1440, 1.0);
        EXPECT_NEAR(window.settings.physicalHeight(), 3.0 * 1440, 1.0);
        // Flipping the index (0 to 1, 1 to 0) makes the saved value differ from the one shown, so
        // a store that did nothing would fail.
        window.record("physicalUnits")->setCurrentIndex(1 - c.shown);
        window.host.storeUnitsChoice();
        EXPECT_EQ(QSettings().value("Defaults/MarginUnits").toInt(), 1 - c.shown);
    }
}

TEST(UserGraphWindowHostTest, RoutesRecordsToTheSettingsFirstThenToEachListInOrder)
{
    SettingsSandbox sandbox;
    RecordWindow window;
    window.host.bindSettings(2.0, 2.0);
    window.host.attachList(&window.first, 0x123456);
    window.host.attachList(&window.second, 0x0000FF);
    // Attaching again with another colour changes nothing: the count stays 2 and the rows keep
    // 0x123456.
    window.host.attachList(&window.first, 0x00FF00);
    ASSERT_EQ(window.host.lists().size(), 2) << "a list is attached once";
    EXPECT_EQ(window.first.rowAt(1)->elementValue().color(), 0x123456);
    EXPECT_EQ(window.second.rowAt(0)->elementValue().color(), 0x0000FF);
    EXPECT_EQ(window.second.newRowColor(), 0x0000FF);
    // Created after binding and attaching, so it counts only the changes made below.
    QSignalSpy settingsChanged(&window.settings, &MGraphSettings::changedByUser);

    OvWidget* xMin = window.record("xMin");
    // The new value travels in the record itself; the 0 passed to the host is not the value.
    xMin->setValue(-3);
    EXPECT_TRUE(window.host.controlChanged(xMin, 0));
    EXPECT_EQ(window.settings.xMin(), -3);
    EXPECT_EQ(settingsChanged.count(), 1);

    // The second list's link: found among the records the host had the
    // list build under its own record.
    OvWidget* secondLink = window.form.findWidget("addQuestionElement#1");
    ASSERT_NE(secondLink, nullptr);
    EXPECT_TRUE(window.host.controlChanged(secondLink, 1));
    EXPECT_EQ(window.second.rowCount(), 3);
    EXPECT_EQ(window.first.rowCount(), 2);
    EXPECT_EQ(window.second.rowAt(2)->elementValue().color(), 0x0000FF);

    OvWidget stranger(OvWidget::LineEdit, "nothing");
    EXPECT_FALSE(window.host.controlChanged(&stranger, 1));
    EXPECT_FALSE(window.host.controlChanged(nullptr, 1));
    // The settings accept this record as a changed control but not as a menu, so the same record
    // is refused here.
    EXPECT_FALSE(window.host.menuItemChosen(xMin, 0));
    EXPECT_TRUE(window.host.menuItemChosen(window.record("logicalSizePresets"), 2));
    EXPECT_EQ(window.settings.xMax(), 180);
    EXPECT_EQ(window.settings.xUnitKind(), 2);
    // One signal from xMin and one from the preset; the added row and the refused calls emit none.
    EXPECT_EQ(settingsChanged.count(), 2);
}

TEST(UserGraphWindowHostTest, DrawsTheListsInOrderOnOnePlaneAndLeavesEachOutcomeInItsRow)
{
    SettingsSandbox sandbox;
    RecordWindow window;
    window.host.bindSettings(2.0, 2.0);
    window.host.attachList(&window.first, 0xAA0000);
    window.host.attachList(&window.second, 0x0000FF);
    window.first.rowAt(0)->textField()->setText("circle(0, 0, -1)");
    window.second.rowAt(0)->textField()->setText("circle(1, 1, 2)");

    // An undrawn plane gives the baseline count, so the check holds whatever elements a plane
    // starts with.
    std::unique_ptr<MGeometryGraph> empty(window.settings.makeGraph());
    std::unique_ptr<MGeometryGraph> both(window.host.drawnPlane(window.host.lists()));
    EXPECT_EQ(both->elementCount(), empty->elementCount() + 1) << "one circle drawn, the bad one not";
    // The failure in the first list does not stop the second list from drawing.
    EXPECT_FALSE(errorOf(window.first, 0).isEmpty());
    EXPECT_TRUE(errorOf(window.second, 0).isEmpty());
    EXPECT_TRUE(window.first.rowAt(0)->warningLabel()->toolTip().isEmpty()) << "shown only when refreshed";
    UserGraphWindowHost::refreshRows(window.host.lists());
    EXPECT_EQ(window.first.rowAt(0)->warningLabel()->toolTip(), errorOf(window.first, 0));

    // A plane of no width: nothing is drawn and no row keeps a warning.
    window.settings.setRanges(0, 0, -8, 8);
    std::unique_ptr<MGeometryGraph> none(window.host.drawnPlane(window.host.lists()));
    EXPECT_EQ(none->elementCount(), 0);
    // The row still holds the bad circle, so the empty error shows that this drawing replaced the
    // earlier outcome.
    EXPECT_TRUE(errorOf(window.first, 0).isEmpty());
}

} // namespace graphwindowhosttest
