#include "core/OvWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeindex>

namespace {

// Counts its own destructions by object name, so that a test sees every
// record of a tree released exactly once.
class TrackedRecord : public OvWidget
{
public:
    using Tally = std::map<QString, int>;

    TrackedRecord(Kind kind, const QString& objectName, Tally& released)
        : OvWidget(kind, objectName)
        , m_released(released)
    {
    }
    ~TrackedRecord() override { ++m_released[m_objectName]; }

private:
    Tally& m_released;
};

// At this level a form is only carried from record to record, never used, so
// any distinct address serves as one.
OvForm* formToken(int& storage)
{
    return reinterpret_cast<OvForm*>(&storage);
}

// A string with its own shared data: it is detached again only once every
// copy handed out has been released.
QString sharedPayload()
{
    return QStringLiteral("payload %1").arg(42);
}

TEST(OvWidgetTest, NewRecordHasTheDefaultState)
{
    const OvWidget record(OvWidget::CheckBox, QStringLiteral("moreExamples"));

    EXPECT_EQ(record.m_kind, OvWidget::CheckBox);
    EXPECT_EQ(record.m_objectName, QStringLiteral("moreExamples"));
    EXPECT_EQ(record.m_widget, nullptr);
    EXPECT_EQ(record.m_parent, nullptr);
    EXPECT_EQ(record.m_form, nullptr);
    EXPECT_TRUE(record.m_children.isEmpty());

    EXPECT_TRUE(record.m_enabled);
    EXPECT_TRUE(record.m_visible);
    EXPECT_FALSE(record.m_checked);
    EXPECT_TRUE(record.m_text.isEmpty());
    EXPECT_TRUE(record.m_items.isEmpty());
    EXPECT_EQ(record.m_currentIndex, -1);

    EXPECT_FALSE(record.m_date.isValid());
    EXPECT_FALSE(record.m_color.isValid());
    EXPECT_TRUE(record.m_iconPath.isEmpty());
    EXPECT_TRUE(record.m_icon.isNull());
    EXPECT_FALSE(record.m_hasIcon);
    EXPECT_EQ(record.m_iconSize, QSize(16, 16));
    EXPECT_TRUE(record.m_placeholderText.isEmpty());
    EXPECT_TRUE(record.m_toolTip.isEmpty());
    EXPECT_TRUE(record.m_accessibleName.isEmpty());
    EXPECT_TRUE(record.m_groupName.isEmpty());
    EXPECT_FALSE(record.m_groupFlag);
    EXPECT_EQ(record.m_intBottom, 0);
    EXPECT_EQ(record.m_intTop, 0);
    EXPECT_FALSE(record.m_hasIntRange);
    EXPECT_TRUE(record.m_menuEntries.isEmpty());

    EXPECT_EQ(record.m_gridRow, -1);
    EXPECT_EQ(record.m_gridColumn, -1);
    EXPECT_EQ(record.m_rowSpan, 1);
    EXPECT_EQ(record.m_columnSpan, 1);
    EXPECT_EQ(record.m_spacing, -1);
    EXPECT_EQ(record.m_spacerWidth, 0);
    EXPECT_EQ(record.m_spacerHeight, 0);
}

TEST(OvWidgetTest, NewSliderReportsItsRangeBeforeItIsBound)
{
    const OvSlider slider(QStringLiteral("zoom"));

    EXPECT_EQ(slider.m_kind, OvWidget::Slider);
    EXPECT_EQ(slider.m_value, 0.0);
    EXPECT_EQ(slider.m_minimum, 0.0);
    EXPECT_EQ(slider.m_maximum, 99.0);
    EXPECT_EQ(slider.m_singleStep, 1.0);
    EXPECT_EQ(slider.m_decimals, 2);
}

TEST(OvWidgetTest, EachRecordClassTagsItsOwnKind)
{
    struct Case {
        std::function<OvWidget*()> make;
        OvWidget::Kind kind;
    };
    const QString name = QStringLiteral("control");
    const Case cases[] = {
        {[&] { return new OvGroupBox(name); }, OvWidget::GroupBox},
        {[&] { return new OvLabel(name); }, OvWidget::Label},
        {[&] { return new OvCheckBox(name); }, OvWidget::CheckBox},
        {[&] { return new OvRadioButton(name); }, OvWidget::RadioButton},
        {[&] { return new OvPushButton(name); }, OvWidget::PushButton},
        {[&] { return new OvToolButton(name); }, OvWidget::ToolButton},
        {[&] { return new OvComboBox(name); }, OvWidget::ComboBox},
        {[&] { return new OvSlider(name); }, OvWidget::Slider},
        {[&] { return new OvSpinBox(name); }, OvWidget::SpinBox},
        {[&] { return new OvDoubleSpinBox(name); }, OvWidget::DoubleSpinBox},
        {[&] { return new OvLineEdit(name); }, OvWidget::LineEdit},
        {[&] { return new OvPlainTextEdit(name); }, OvWidget::PlainTextEdit},
        {[&] { return new OvListWidget(name); }, OvWidget::ListWidget},
        {[&] { return new OvStackedWidget(name); }, OvWidget::StackedWidget},
        {[&] { return new OvDateEdit(name); }, OvWidget::DateEdit},
    };

    std::set<std::type_index> classes{typeid(OvWidget)};
    for (const Case& testCase : cases) {
        const std::unique_ptr<OvWidget> record(testCase.make());
        SCOPED_TRACE(testCase.kind);
        EXPECT_EQ(record->m_kind, testCase.kind);
        EXPECT_EQ(record->m_objectName, name);
        EXPECT_TRUE(classes.insert(typeid(*record)).second) << "class shared with another kind";
    }
}

TEST(OvWidgetTest, OnlyKindsFromHorizontalLayoutToFixedSpacerAreLayoutItems)
{
    constexpr int unusedKind = 14;
    constexpr int firstLayoutKind = 22;
    for (int kind = OvWidget::Container; kind <= OvWidget::FixedSpacer; ++kind) {
        if (kind == unusedKind)
            continue;
        SCOPED_TRACE(kind);
        const bool layoutItem = kind >= firstLayoutKind;
        EXPECT_EQ(OvWidget::isLayoutItem(OvWidget::Kind(kind)), layoutItem);
        EXPECT_EQ(OvWidget(OvWidget::Kind(kind), QString()).isLayoutItem(), layoutItem);
    }
}

class OvWidgetTreeTest : public testing::Test
{
protected:
    TrackedRecord* record(OvWidget::Kind kind, const QString& name)
    {
        ++created;
        return new TrackedRecord(kind, name, released);
    }

    void expectEachReleasedOnce()
    {
        EXPECT_EQ(int(released.size()), created);
        for (const auto& [name, count] : released)
            EXPECT_EQ(count, 1) << name.toStdString();
    }

    TrackedRecord::Tally released;
    int created = 0;
};

TEST_F(OvWidgetTreeTest, DestroyingTheRootReleasesEveryDescendantOnce)
{
    auto* root = record(OvWidget::Form, QStringLiteral("dialog"));
    OvWidget* outer = root->addChild(record(OvWidget::GroupBox, QStringLiteral("outerBox")));
    OvWidget* layout = outer->addChild(record(OvWidget::VerticalLayout, QStringLiteral("layout 1")));
    OvWidget* inner = layout->addChild(record(OvWidget::GroupBox, QStringLiteral("innerBox")));
    inner->addChild(record(OvWidget::CheckBox, QStringLiteral("first")));
    inner->addChild(record(OvWidget::CheckBox, QStringLiteral("second")));
    OvWidget* innermost = inner->addChild(record(OvWidget::GroupBox, QStringLiteral("innermostBox")));
    innermost->addChild(record(OvWidget::Label, QStringLiteral("label")));
    layout->addChild(record(OvWidget::FixedSpacer, QStringLiteral("spacer 1")));
    root->addChild(record(OvWidget::PushButton, QStringLiteral("ok")));

    delete root;

    expectEachReleasedOnce();
}

TEST_F(OvWidgetTreeTest, AddChildAppendsInOrderAndLinksBothWays)
{
    std::unique_ptr<OvWidget> root(record(OvWidget::Form, QStringLiteral("dialog")));
    OvWidget* const first = record(OvWidget::Label, QStringLiteral("first"));
    OvWidget* const second = record(OvWidget::Label, QStringLiteral("second"));

    EXPECT_EQ(root->addChild(first), first);
    EXPECT_EQ(root->addChild(second), second);

    EXPECT_EQ(root->m_children, (QList<OvWidget*>{first, second}));
    EXPECT_EQ(first->m_parent, root.get());
    EXPECT_EQ(second->m_parent, root.get());
}

TEST_F(OvWidgetTreeTest, AttachedSubtreeJoinsTheForm)
{
    int formStorage = 0;
    OvForm* const form = formToken(formStorage);
    std::unique_ptr<OvWidget> root(record(OvWidget::Form, QStringLiteral("dialog")));
    root->m_form = form;

    // Built apart, as a group box with its contents, and attached last.
    OvWidget* box = record(OvWidget::GroupBox, QStringLiteral("box"));
    OvWidget* layout = box->addChild(record(OvWidget::GridLayout, QString()));
    OvWidget* radio = layout->addChild(record(OvWidget::RadioButton, QStringLiteral("radio")));
    EXPECT_EQ(radio->m_form, nullptr);

    root->addChild(box);

    for (const OvWidget* member : {box, layout, radio})
        EXPECT_EQ(member->m_form, form) << member->m_objectName.toStdString();
}

TEST_F(OvWidgetTreeTest, MovingAChildLeavesItsOldParent)
{
    std::unique_ptr<OvWidget> root(record(OvWidget::Form, QStringLiteral("dialog")));
    OvWidget* left = root->addChild(record(OvWidget::GroupBox, QStringLiteral("left")));
    OvWidget* right = root->addChild(record(OvWidget::GroupBox, QStringLiteral("right")));
    OvWidget* moved = left->addChild(record(OvWidget::CheckBox, QStringLiteral("moved")));

    right->addChild(moved);

    EXPECT_TRUE(left->m_children.isEmpty());
    EXPECT_EQ(right->m_children, QList<OvWidget*>{moved});
    EXPECT_EQ(moved->m_parent, right);

    root.reset();
    expectEachReleasedOnce();
}

TEST_F(OvWidgetTreeTest, RefusesChildrenThatWouldMakeTheTreeOwnItself)
{
    std::unique_ptr<OvWidget> root(record(OvWidget::Form, QStringLiteral("dialog")));
    OvWidget* box = root->addChild(record(OvWidget::GroupBox, QStringLiteral("box")));
    OvWidget* leaf = box->addChild(record(OvWidget::CheckBox, QStringLiteral("leaf")));

    EXPECT_EQ(box->addChild(nullptr), nullptr);
    EXPECT_EQ(box->addChild(box), nullptr);
    EXPECT_EQ(leaf->addChild(root.get()), nullptr);
    EXPECT_EQ(leaf->addChild(box), nullptr);

    EXPECT_EQ(root->m_parent, nullptr);
    EXPECT_EQ(box->m_parent, root.get());
    EXPECT_EQ(root->m_children, QList<OvWidget*>{box});
    EXPECT_EQ(box->m_children, QList<OvWidget*>{leaf});
    EXPECT_TRUE(leaf->m_children.isEmpty());

    root.reset();
    expectEachReleasedOnce();
}

TEST_F(OvWidgetTreeTest, DeletingAChildDirectlyLeavesItsParent)
{
    std::unique_ptr<OvWidget> root(record(OvWidget::Form, QStringLiteral("dialog")));
    OvWidget* kept = root->addChild(record(OvWidget::Label, QStringLiteral("kept")));
    OvWidget* removed = root->addChild(record(OvWidget::GroupBox, QStringLiteral("removed")));
    removed->addChild(record(OvWidget::CheckBox, QStringLiteral("inside")));

    delete removed;

    EXPECT_EQ(root->m_children, QList<OvWidget*>{kept});
    EXPECT_EQ(released[QStringLiteral("inside")], 1);
    root.reset();
    expectEachReleasedOnce();
}

TEST(OvMenuEntryTest, ReleasingARecordReleasesEveryLevelOfItsMenus)
{
    const QString payload = sharedPayload();
    auto entry = [&](QList<OvMenuEntry> subEntries = {}) {
        OvMenuEntry made;
        made.text = payload;
        made.iconName = payload;
        made.subEntries = std::move(subEntries);
        return made;
    };
    {
        OvToolButton button(QStringLiteral("insertMath"));
        button.m_menuEntries = {entry({entry({entry(), entry()}), entry()}), entry()};
        ASSERT_EQ(button.m_menuEntries[0].subEntries[0].subEntries.size(), 2);
        ASSERT_FALSE(payload.isDetached());
    }
    EXPECT_TRUE(payload.isDetached());
}

} // namespace
