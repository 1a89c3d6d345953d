#include "prefs/MPreferencePageGeneral.h"

#include "catalog/MFormHooks.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "model/MPreferences.h"
#include "platform/SecretStore.h"
#include "shell/MGlobalObject.h"
#include "shell/ModalAnswerer.h"
#include "support/PreferencesTestSupport.h"
#include "support/SettingsSandbox.h"
#include "view/MPrintableWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Every leaf of the figure with its line width and colour, depth first.
void collectLeaves(const MGeometryElement& element, std::vector<const MGeometryElement*>& leaves)
{
    if (const auto* shape = dynamic_cast<const MShape*>(&element)) {
        for (int i = 0; i < shape->elementCount(); ++i)
            collectLeaves(*shape->elementAt(i), leaves);
        return;
    }
    leaves.push_back(&element);
}

std::vector<int> lineWidths(const MGeometryElement& element)
{
    std::vector<const MGeometryElement*> leaves;
    collectLeaves(element, leaves);
    std::vector<int> widths;
    for (const MGeometryElement* leaf : leaves)
        widths.push_back(leaf->style().width());
    return widths;
}

class GeneralPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        livePreferencesForTesting().setDefaults();
        edited.setDefaults();
    }

    void open()
    {
        page = std::make_unique<MPreferencePageGeneral>(&edited);
        boldness = page->findChild<QComboBox*>(QStringLiteral("lineBoldness"));
        merge = page->findChild<QComboBox*>(QStringLiteral("mergeMethodCombo"));
        scheme = page->findChild<QComboBox*>(QStringLiteral("colorSchemeCombo"));
        ASSERT_TRUE(boldness && merge && scheme);
    }

    const MGeometryElement& sample() const
    {
        return *dynamic_cast<const MGeometryElement*>(page->diagramPreview()->printable());
    }

    PreferencesGuard guard;
    MPreferences edited;
    std::unique_ptr<MPreferencePageGeneral> page;
    QComboBox* boldness = nullptr;
    QComboBox* merge = nullptr;
    QComboBox* scheme = nullptr;
};

TEST_F(GeneralPageTest, OpeningThePageChangesNothing)
{
    edited.colorScheme = MPreferences::kColorSchemeDark;
    edited.lineThickness = 1.5;
    edited.mergeMethod = 5;
    edited.pageNum = 0;
    edited.showNotifications = 0;
    const MPreferences shown = edited;
    open();
    EXPECT_EQ(edited, shown) << "not even the colour scheme the combo cannot show";
    EXPECT_EQ(boldness->currentIndex(), 0) << "an odd thickness leaves the first item";
    EXPECT_EQ(merge->currentIndex(), 0);
    EXPECT_FALSE(page->findChild<QCheckBox*>(QStringLiteral("printPageNumbers"))->isChecked());
    EXPECT_FALSE(page->findChild<QCheckBox*>(QStringLiteral("showNotifications"))->isVisibleTo(page.get()));
    if (MGlobalObject::isNotWindows11Style()) {
        EXPECT_EQ(scheme->currentText(), QStringLiteral("Light"));
        EXPECT_FALSE(scheme->isEnabled());
        EXPECT_FALSE(page->findChild<QLabel*>(QStringLiteral("colorSchemeLabel"))->isEnabled());
    }
    EXPECT_EQ(page->diagramPreview()->sizeHintMargin(), 10);

    // The odd values stay until another item is chosen.
    boldness->setCurrentIndex(2);
    EXPECT_EQ(edited.lineThickness, 2.0);
    merge->setCurrentIndex(1);
    EXPECT_EQ(edited.mergeMethod, MPreferences::kMergeAppend);
}

TEST_F(GeneralPageTest, EachControlEditsItsPreference)
{
    open();
    const struct
    {
        const char* box;
        int MPreferences::*field;
    } boxes[] = {
        {"printPageNumbers", &MPreferences::pageNum},
        {"checkForUpdates", &MPreferences::autoCheckForUpdates},
        {"showNotifications", &MPreferences::showNotifications},
    };
    page->show();
    for (const auto& c : boxes) {
        auto* box = page->findChild<QCheckBox*>(QLatin1String(c.box));
        box->setVisible(true);
        const int before = edited.*c.field;
        box->click();
        EXPECT_EQ(edited.*c.field, before ? 0 : 1) << c.box;
        box->click();
        EXPECT_EQ(edited.*c.field, before) << c.box;
    }
    for (int index = 0; index < 3; ++index) {
        boldness->setCurrentIndex(index);
        EXPECT_EQ(edited.lineThickness, MPreferencePageGeneral::kLineThicknessOfItem[index]);
        merge->setCurrentIndex(index);
        EXPECT_EQ(edited.mergeMethod, index);
    }
    page->on_colorSchemeCombo_currentIndexChanged(MPreferences::kColorSchemeDark);
    EXPECT_EQ(edited.colorScheme, MPreferences::kColorSchemeDark);
    page->on_colorSchemeCombo_currentIndexChanged(7);
    EXPECT_EQ(edited.colorScheme, MPreferences::kColorSchemeSystem);
    MGlobalObject::applyColorScheme(livePreferencesForTesting().colorScheme);
    EXPECT_EQ(livePreferencesForTesting().lineThickness, 1.0) << "the live record is untouched";
}

TEST_F(GeneralPageTest, TheSampleShowsTheEditedThicknessWhateverTheLiveOne)
{
    livePreferencesForTesting().lineThickness = 2.0;
    edited.lineThickness = 2.0;
    open();
    const std::vector<int> normal = lineWidths(*MPreferencePageGeneral::lineSample(1.0, false));
    ASSERT_FALSE(normal.empty());
    EXPECT_EQ(lineWidths(sample()), normal) << "the live thickness is drawn as it is";
    boldness->setCurrentIndex(1);
    const std::vector<int> bolder = lineWidths(sample());
    ASSERT_EQ(bolder.size(), normal.size());
    // 1.4 over the live 2.0.
    for (size_t i = 0; i < normal.size(); ++i)
        EXPECT_EQ(bolder[i], int(std::lround(normal[i] * 0.7))) << i;
    boldness->setCurrentIndex(0);
    for (size_t i = 0; i < normal.size(); ++i)
        EXPECT_EQ(lineWidths(sample())[i], int(std::lround(normal[i] * 0.5))) << i;
}

TEST_F(GeneralPageTest, TheDarkSampleIsGreyWithWhiteAxesAndAGreenCurve)
{
    const std::unique_ptr<MGeometryGraph> dark = MPreferencePageGeneral::lineSample(1.0, true);
    const struct
    {
        const char* part;
        int colour;
    } parts[] = {{"X-Axis Group", 0xFFFFFF}, {"Y-Axis Group", 0xFFFFFF}, {"Curve", 0x00AA00}};
    std::vector<const MGeometryElement*> coloured;
    for (const auto& c : parts) {
        const MGeometryElement* part = dark->findElement(CString(c.part), true);
        ASSERT_NE(part, nullptr) << c.part;
        std::vector<const MGeometryElement*> leaves;
        collectLeaves(*part, leaves);
        for (const MGeometryElement* leaf : leaves) {
            EXPECT_EQ(leaf->style().colorRef(), c.colour) << c.part;
            coloured.push_back(leaf);
        }
    }
    std::vector<const MGeometryElement*> leaves;
    collectLeaves(*dark, leaves);
    int grey = 0;
    for (const MGeometryElement* leaf : leaves) {
        if (std::find(coloured.begin(), coloured.end(), leaf) == coloured.end()) {
            EXPECT_EQ(leaf->style().colorRef(), 0x9B9B9B);
            ++grey;
        }
    }
    EXPECT_GT(grey, 0) << "the grid is grey";
    // The light sample keeps the curve's own colour and black axes.
    const std::unique_ptr<MGeometryGraph> light = MPreferencePageGeneral::lineSample(1.0, false);
    std::vector<const MGeometryElement*> curve;
    collectLeaves(*light->findElement(CString("Curve"), true), curve);
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(curve.front()->style().colorRef(), 0x00AA00);
}

TEST_F(GeneralPageTest, RestoreDefaultsResetsOnlyThisPagesPreferences)
{
    edited.pageNum = 0;
    edited.autoCheckForUpdates = 0;
    edited.showNotifications = 0;
    edited.lineThickness = 2.0;
    edited.mergeMethod = MPreferences::kMergeAppend;
    edited.numChoices = 3;
    edited.title = "Homework";
    open();
    page->restoreDefaults();
    EXPECT_EQ(edited.pageNum, 1);
    EXPECT_EQ(edited.autoCheckForUpdates, 1);
    EXPECT_EQ(edited.showNotifications, 1) << "the hidden switch too";
    EXPECT_EQ(edited.lineThickness, 1.0);
    EXPECT_EQ(edited.mergeMethod, MPreferences::kMergeAsk);
    EXPECT_EQ(merge->currentText(), QStringLiteral("Ask me what to do"));
    EXPECT_EQ(boldness->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(edited.numChoices, 3);
    EXPECT_EQ(edited.title, CString("Homework"));
}

TEST_F(GeneralPageTest, TheProxyLinkOpensByClickAndByKey)
{
    int opened = 0;
    MPreferencePageGeneral::setProxyDialogOpener([&](QWidget* parent) {
        EXPECT_EQ(parent, page.get());
        ++opened;
    });
    open();
    auto* link = page->findChild<QLabel*>(QStringLiteral("proxySettings"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->text().contains(QLatin1String("href=\"1\"")));
    EXPECT_EQ(link->focusPolicy(), Qt::StrongFocus);
    int expected = 0;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(link, key);
        EXPECT_EQ(opened, ++expected) << key;
    }
    QTest::keyClick(link, Qt::Key_A);
    EXPECT_EQ(opened, expected);
    Q_EMIT link->linkActivated(QStringLiteral("1"));
    EXPECT_EQ(opened, expected + 1);
    MPreferencePageGeneral::setProxyDialogOpener(nullptr);

    // Without a recorder the link opens the proxy dialog, modally, on the page.
    SettingsSandbox sandbox;
    MemorySecretStore secrets;
    ScopedSecretStore secretsInUse(secrets);
    QWidget* dialogParent = nullptr;
    ModalAnswerer answerer(QMessageBox::Ok, [&](QDialog& dialog) {
        dialogParent = dialog.parentWidget();
        dialog.reject();
    });
    page->on_proxySettings_linkActivated(QString());
    EXPECT_TRUE(answerer.boxes().isEmpty());
    ASSERT_EQ(answerer.dialogTitles(), QStringList{QStringLiteral("Proxy Configuration")});
    EXPECT_EQ(dialogParent, page.get());
}

} // namespace
