/*
 * Tests form records that have no widgets behind them, then the registry that finds a form by its
 * owner and the interface through which a host hears of changes. The records make a tree under an
 * OvForm: addChild and insertChild place a record and hand it back, so the tests keep plain
 * pointers to compare with what lookups return. Radio buttons also join a named group in the form,
 * which is what lets checking one clear the others. The moc include at the end is needed because a
 * class with Q_OBJECT is defined here.
 */
#include "model/OvForm.h"
#include "model/OvFormHost.h"
#include "model/OvFormRegistry.h"

#include <gtest/gtest.h>

#include <QObject>

#include <map>
#include <memory>

namespace {

// A record tree as a form builder makes it, with names repeated on purpose:
// three "directions" labels (one inside a group box) and a layout item named
// like the line edit it holds.
class OvFormLookupTest : public testing::Test
{
protected:
    // The box and its contents hang under the layout, which is added to the form first. Depth
    // first, the label inside the box is therefore occurrence 0 and the two directly under the
    // form are 1 and 2.
    void SetUp() override
    {
        OvWidget* layout = form.addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("quantity")));
        OvWidget* box = layout->addChild(new OvGroupBox(QStringLiteral("box")));
        // The key "quantity" stands for the line edit; the layout item of the same name is kept
        // under "layout".
        named["quantity"] = box->addChild(new OvLineEdit(QStringLiteral("quantity")));
        named["directions#0"] = box->addChild(new OvLabel(QStringLiteral("directions")));
        named["directions#1"] = form.addChild(new OvLabel(QStringLiteral("directions")));
        named["directions#2"] = form.addChild(new OvLabel(QStringLiteral("directions")));
        named["box"] = box;
        named["dialog"] = &form;
        named["layout"] = layout;
    }

    OvForm form;
    std::map<std::string, OvWidget*> named;
};

TEST_F(OvFormLookupTest, FindWidgetResolvesNamesAndOccurrenceNumbers)
{
    struct Case {
        const char* query;
        const char* expected; // key of named, or nullptr for no record
    };
    // Without a suffix the first occurrence is meant, and numbers count from 0, so with three
    // labels #3 is the first to find nothing. A negative, non-numeric or empty number finds
    // nothing either, nor does an empty name, and case matters.
    const Case cases[] = {
        {"directions", "directions#0"},
        {"directions#0", "directions#0"},
        {"directions#1", "directions#1"},
        {"directions#2", "directions#2"},
        {"directions#3", nullptr},
        {"directions#5", nullptr},
        {"directions#-1", nullptr},
        {"directions#x", nullptr},
        {"directions#", nullptr},
        {"#1", nullptr},
        // The layout item bearing the name is passed over, its child is not.
        {"quantity", "quantity"},
        {"quantity#0", "quantity"},
        {"quantity#1", nullptr},
        {"dialog", "dialog"},
        {"box", "box"},
        {"Directions", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // at() throws for an unknown key, so a mistyped expectation cannot pass as "no record".
        OvWidget* expected = c.expected ? named.at(c.expected) : nullptr;
        EXPECT_EQ(form.findWidget(QString::fromUtf8(c.query)), expected);
    }
}

TEST_F(OvFormLookupTest, FindNthByNameCountsDownPastTheMatches)
{
    // n is passed by reference. The first match lowers it from 1 to 0, and the second, met with n
    // at 0, is returned without lowering it further.
    int n = 1;
    EXPECT_EQ(form.findNthByName(QStringLiteral("directions"), n), named.at("directions#1"));
    EXPECT_EQ(n, 0);

    n = 7;
    EXPECT_EQ(form.findNthByName(QStringLiteral("directions"), n), nullptr);
    EXPECT_EQ(n, 4); // one decrement for each of the three matches
}

TEST_F(OvFormLookupTest, FindAllOfKindWalksDepthFirstWithTheRootFirst)
{
    // The order is that of the occurrence numbers: the nested label comes before the two that
    // follow the layout.
    EXPECT_EQ(form.findAllOfKind(OvWidget::Label),
              (QList<OvWidget*>{named.at("directions#0"), named.at("directions#1"), named.at("directions#2")}));
    EXPECT_EQ(form.findAllOfKind(OvWidget::Form), QList<OvWidget*>{&form});
    // Layout items are records of the tree like any other.
    EXPECT_EQ(form.findAllOfKind(OvWidget::VerticalLayout), QList<OvWidget*>{named.at("layout")});
    EXPECT_TRUE(form.findAllOfKind(OvWidget::Slider).isEmpty());
}

TEST(OvFormTest, NewFormIsItsOwnRootNamedDialog)
{
    OvForm form;
    EXPECT_EQ(form.m_kind, OvWidget::Form);
    EXPECT_EQ(form.m_objectName, QStringLiteral("dialog"));
    // The root points to itself, and a record added below receives the same pointer, so the form
    // can be reached from either.
    EXPECT_EQ(form.m_form, &form);
    EXPECT_TRUE(form.m_title.isEmpty());
    EXPECT_TRUE(form.m_context.isEmpty());
    EXPECT_TRUE(form.m_groups.isEmpty());

    OvWidget* child = form.addChild(new OvCheckBox(QStringLiteral("moreExamples")));
    EXPECT_EQ(child->m_form, &form);
}

TEST(OvFormTest, InsertChildClampsTheIndex)
{
    struct Case {
        int index;
        int expectedPosition;
    };
    // With two children the valid positions are 0 to 2. An index below that range goes to the
    // front, as -5 does, and one above it to the end, as 99 does.
    const Case cases[] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {99, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        OvForm form;
        form.addChild(new OvLabel(QStringLiteral("a")));
        form.addChild(new OvLabel(QStringLiteral("b")));
        OvWidget* inserted = form.insertChild(c.index, new OvLabel(QStringLiteral("new")));
        ASSERT_NE(inserted, nullptr);
        EXPECT_EQ(form.m_children.indexOf(inserted), c.expectedPosition);
        EXPECT_EQ(form.m_children.size(), 3);
        EXPECT_EQ(inserted->m_parent, &form);
        EXPECT_EQ(inserted->m_form, &form);
    }
}

class OvFormRadioGroupTest : public testing::Test
{
protected:
    OvWidget* radio(const QString& name, const QString& group)
    {
        OvWidget* record = form.addChild(new OvRadioButton(name));
        // The group name must be set before addToGroup, which is given only the record and reads
        // the name from it.
        record->m_groupName = group;
        form.addToGroup(record);
        return record;
    }

    QList<bool> checkedStates(const QList<OvWidget*>& records)
    {
        QList<bool> states;
        for (const OvWidget* record : records)
            states.append(record->isChecked());
        return states;
    }

    OvForm form;
};

TEST_F(OvFormRadioGroupTest, CheckingOneUnboundRadioClearsTheOthersOfItsGroupOnly)
{
    const QString group = QStringLiteral("buttonGroup");
    const QList<OvWidget*> members{radio(QStringLiteral("a"), group), radio(QStringLiteral("b"), group),
                                   radio(QStringLiteral("c"), group)};
    OvWidget* other = radio(QStringLiteral("elsewhere"), QStringLiteral("buttonGroup_2"));
    other->setChecked(true);
    // The group lists its members in the order they joined.
    ASSERT_EQ(form.group(group), members);

    // Each later round starts with the previous radio button still checked, so it has one to
    // clear; the checked button of the other group must survive them all.
    for (int chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(chosen);
        members[chosen]->setChecked(true);
        QList<bool> expected{false, false, false};
        expected[chosen] = true;
        EXPECT_EQ(checkedStates(members), expected);
        EXPECT_TRUE(other->isChecked());
    }

    // Unchecking touches no other member.
    members[2]->setChecked(false);
    EXPECT_EQ(checkedStates(members), (QList<bool>{false, false, false}));
}

TEST_F(OvFormRadioGroupTest, OnlyRadioButtonsAreKeptExclusive)
{
    const QString group = QStringLiteral("buttonGroup");
    OvWidget* first = radio(QStringLiteral("a"), group);
    OvWidget* box = form.addChild(new OvCheckBox(QStringLiteral("box")));
    box->m_groupName = group;
    form.addToGroup(box);

    first->setChecked(true);
    // The check box shares the group name, but checking it must not clear the radio button.
    box->setChecked(true);

    EXPECT_TRUE(first->isChecked());
    EXPECT_TRUE(box->isChecked());
}

TEST_F(OvFormRadioGroupTest, RecordsWithoutAGroupNameJoinNoGroup)
{
    OvWidget* loose = radio(QStringLiteral("loose"), QString());
    // A null record is accepted and changes nothing.
    form.addToGroup(nullptr);

    // An empty name must not become a group of its own, or unrelated radio buttons would clear one
    // another.
    EXPECT_TRUE(form.m_groups.isEmpty());
    EXPECT_TRUE(form.group(QString()).isEmpty());
    loose->setChecked(true);
    EXPECT_TRUE(loose->isChecked());
}

TEST_F(OvFormRadioGroupTest, ARecordDestroyedAloneLeavesItsGroup)
{
    const QString group = QStringLiteral("buttonGroup");
    OvWidget* kept = radio(QStringLiteral("a"), group);
    OvWidget* removed = radio(QStringLiteral("b"), group);
    OvWidget* last = radio(QStringLiteral("c"), group);

    // Deleted while both the tree and the group still refer to it, so its destructor has to take
    // it out of the group.
    delete removed;

    EXPECT_EQ(form.group(group), (QList<OvWidget*>{kept, last}));
    // Checking a survivor must not reach the freed record.
    last->setChecked(true);
    kept->setChecked(true);
    EXPECT_FALSE(last->isChecked());
}

TEST(OvFormRegistryTest, RegistersReplacesAndForgetsOwners)
{
    QObject owner;
    QObject otherOwner;
    OvForm first;
    OvForm second;

    EXPECT_EQ(findRegisteredForm(&owner), nullptr);
    registerForm(&owner, &first);
    registerForm(&otherOwner, &second);
    EXPECT_EQ(findRegisteredForm(&owner), &first);
    EXPECT_EQ(findRegisteredForm(&otherOwner), &second);

    // Registering the same owner again replaces its form instead of adding a second entry.
    registerForm(&owner, &second);
    EXPECT_EQ(findRegisteredForm(&owner), &second);

    // A null owner is ignored, so looking it up still finds nothing.
    registerForm(nullptr, &first);
    EXPECT_EQ(findRegisteredForm(nullptr), nullptr);

    // Entries go by owner, not by form: both owners now share one form, and removing the first
    // leaves the second in place. Both are removed in the end because the registry would otherwise
    // keep pointers to these locals.
    unregisterForm(&owner);
    EXPECT_EQ(findRegisteredForm(&owner), nullptr);
    EXPECT_EQ(findRegisteredForm(&otherOwner), &second);
    unregisterForm(&otherOwner);
    EXPECT_EQ(findRegisteredForm(&otherOwner), nullptr);
}

// Records the last change it was told of. Q_INTERFACES is what lets qobject_cast find the
// interface from a plain QObject pointer; inheriting from it alone would not do. Only one of the
// two notifications is overridden, leaving the other at its default.
class FormHostProbe : public QObject, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    void formWidgetChanged(OvWidget* record, int value) override
    {
        changedName = record->m_objectName;
        changedValue = value;
    }

    QString changedName;
    int changedValue = 0;
};

TEST(OvFormHostTest, HostIsReachedThroughQtsCastByInterface)
{
    FormHostProbe host;
    QObject plain;
    QObject* asObject = &host;

    OvFormHost* reached = qobject_cast<OvFormHost*>(asObject);
    // The interface is a second base class and may lie at another address than the QObject, so the
    // comparison goes through static_cast.
    ASSERT_EQ(reached, static_cast<OvFormHost*>(&host));
    EXPECT_EQ(qobject_cast<OvFormHost*>(&plain), nullptr);

    OvCheckBox record(QStringLiteral("moreExamples"));
    reached->formWidgetChanged(&record, 1);
    reached->formWidgetNotified(&record, 2); // passes nothing on by default
    EXPECT_EQ(host.changedName, QStringLiteral("moreExamples"));
    EXPECT_EQ(host.changedValue, 1);
}

} // namespace

#include "OvFormTest.moc"
