/*
 * Checks the exchange steps that carry values between members and dialog controls, in the
 * direction a small context object selects. Plain radio buttons come first: how an index within a
 * run or button group is read and set. The same steps then run on form records, both unbound,
 * where the record itself holds the state, and bound to real widgets. The last part drives a whole
 * dialog, where one override serves loading and saving and the way the dialog is closed decides
 * whether a save happens. Many tests overwrite the member between load and save, so a right value
 * can only have come from the control.
 */
#include "model/MDataExchange.h"
#include "model/MMFCDialog.h"
#include "model/OvForm.h"

#include "core/CString.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <memory>

namespace {

// False is the direction from member to control, as used to fill a dialog.
MDataExchange loading()
{
    return MDataExchange{false};
}

// True is the direction from control to member.
MDataExchange saving()
{
    return MDataExchange{true};
}

// Radio buttons as plain children of one parent, in the order given; a label
// between them splits the runs.
class RadioRunFixture : public testing::Test
{
protected:
    // The button becomes the next child of `parent`, so the order of calls is the order of the
    // run. Auto-exclusion is off because Qt would otherwise uncheck the siblings, and states with
    // two or three checked buttons could not be set up.
    QRadioButton* radio()
    {
        auto* made = new QRadioButton(&parent);
        made->setAutoExclusive(false);
        return made;
    }

    // Sets the state of all the buttons, not just the listed ones, so nothing stays checked from
    // the case before.
    void check(const QList<QRadioButton*>& buttons, const QList<int>& checked)
    {
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setChecked(checked.contains(i));
    }

    QWidget parent;
};

TEST_F(RadioRunFixture, GroupIndexOfARunIsTheSameFromEveryMember)
{
    const QList<QRadioButton*> run{radio(), radio(), radio()};
    struct Case {
        QList<int> checked;
        int expected;
    };
    // One checked button gives its position in the run. None gives -2 and more than one gives -1,
    // so a caller can tell the two failures apart.
    const Case cases[] = {{{1}, 1}, {{0}, 0}, {{2}, 2}, {{}, -2}, {{0, 2}, -1}, {{0, 1, 2}, -1}};
    for (const Case& c : cases) {
        check(run, c.checked);
        for (QRadioButton* member : run) {
            SCOPED_TRACE(testing::Message() << "checked " << c.checked.size() << " expected " << c.expected);
            EXPECT_EQ(radioGroupIndex(member), c.expected);
        }
    }
}

TEST_F(RadioRunFixture, AnotherChildSplitsTheRunsAndCheckingStaysInOne)
{
    const QList<QRadioButton*> first{radio(), radio()};
    // The label needs no variable: as a child of `parent` it sits between the two runs and is
    // deleted with it.
    new QLabel(&parent);
    const QList<QRadioButton*> second{radio(), radio(), radio()};
    first[1]->setChecked(true);

    // The button passed in only names the run; the index picks the target. Passing second[2] with
    // 0 therefore checks second[0], counted from the label and not from the parent's first child.
    EXPECT_TRUE(checkRadioAt(second[2], 0));
    EXPECT_TRUE(second[0]->isChecked());
    EXPECT_EQ(radioGroupIndex(second[1]), 0);
    EXPECT_EQ(radioGroupIndex(first[0]), 1);

    EXPECT_TRUE(checkRadioAt(first[0], 0));
    EXPECT_EQ(radioGroupIndex(second[2]), 0); // untouched by the other run

    // The run has three buttons, so 3 is the first index past its end. An index outside is
    // reported by the return value.
    for (int index : {-1, 3, 100}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(checkRadioAt(second[0], index));
    }
    EXPECT_TRUE(checkRadioAt(second[0], 2));
    EXPECT_TRUE(second[2]->isChecked());
}

TEST_F(RadioRunFixture, ButtonGroupDecidesOverTheRun)
{
    const QList<QRadioButton*> run{radio(), radio(), radio()};
    QButtonGroup group;
    // Added in an order unlike the children's: the group's order counts.
    group.addButton(run[2]);
    group.addButton(run[0]);
    // With an exclusive group, checking run[2] below would uncheck run[0]. The last expectation
    // needs both checked, since -1 stands for several checked buttons in a run.
    group.setExclusive(false);

    // A group with nothing checked reads as -3, where a run reads as -2. Saving in that state
    // leaves the member at 5 instead of storing the negative number.
    EXPECT_EQ(radioGroupIndex(run[0]), -3);
    int member = 5;
    MDataExchange dx = saving();
    exchangeRadioGroupIndex(dx, run[0], member);
    EXPECT_EQ(member, 5);

    run[0]->setChecked(true);
    // run[0] is the first child but joined the group second, so its index is 1.
    EXPECT_EQ(radioGroupIndex(run[2]), 1);
    exchangeRadioGroupIndex(dx, run[2], member);
    EXPECT_EQ(member, 1);

    // Index 2 would exist in the run of three, but the group has only two buttons.
    EXPECT_FALSE(checkRadioAt(run[0], 2));
    // Index 0 is run[2], the first button added to the group.
    EXPECT_TRUE(checkRadioAt(run[0], 0));
    EXPECT_TRUE(run[2]->isChecked());
    // The button outside the group still forms a run of its own siblings.
    EXPECT_EQ(radioGroupIndex(run[1]), -1);
}

TEST(MDataExchangeWidgetTest, LineEditIntAndSilentSetters)
{
    QLineEdit edit;
    int changes = 0;
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { ++changes; });

    struct Case {
        const char* text;
        int saved;
    };
    // Spaces around a number are accepted. Trailing letters, empty text, a fraction and a number
    // too large for an int all save as 0.
    const Case cases[] = {{"12", 12}, {" 7 ", 7}, {"-3", -3}, {"12abc", 0}, {"", 0}, {"2.5", 0}, {"99999999999", 0}};
    MDataExchange save = saving();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        edit.setText(QString::fromUtf8(c.text));
        // Starting at 41 shows that the 0 of unreadable text is really stored, and not a member
        // left untouched.
        int member = 41;
        exchangeLineEditInt(save, &edit, member);
        EXPECT_EQ(member, c.saved);
    }

    MDataExchange load = loading();
    int member = 0;
    exchangeLineEditInt(load, &edit, member);
    // Zero is shown as a digit, not as an empty field.
    EXPECT_EQ(edit.text(), QStringLiteral("0"));

    // The setText and load calls above have already raised the counter, so only the difference
    // from here on matters.
    const int before = changes;
    setLineEditTextSilently(&edit, CString("größer"));
    EXPECT_EQ(edit.text(), QStringLiteral("größer"));
    EXPECT_EQ(changes, before);
    // Signals must be unblocked again afterwards, or later typing would go unnoticed by the edit's
    // receivers.
    EXPECT_FALSE(edit.signalsBlocked());

    QComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    int comboChanges = 0;
    // Connected after the items went in, because adding the first item to an empty combo box
    // already moves its index from -1 to 0. Setting 1 is then a real change that would have been
    // counted.
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++comboChanges; });
    setComboIndexSilently(&combo, 1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(comboChanges, 0);
    EXPECT_FALSE(combo.signalsBlocked());
}

// The exchange steps on records, bound and unbound: each row loads a member
// into a control and saves the control back.
class RecordExchangeFixture : public testing::Test
{
protected:
    // Each widget's object name repeats the name of its record. The records are left unbound here;
    // a test that wants them tied to the widgets calls bind() itself.
    void SetUp() override
    {
        panel = std::make_unique<QWidget>();
        auto* checkBox = new QCheckBox(panel.get());
        checkBox->setObjectName(QStringLiteral("showWork"));
        auto* combo = new QComboBox(panel.get());
        combo->setObjectName(QStringLiteral("style"));
        auto* slider = new QSlider(panel.get());
        slider->setObjectName(QStringLiteral("zoom"));
        auto* edit = new QLineEdit(panel.get());
        edit->setObjectName(QStringLiteral("quantity"));

        check = form.addChild(new OvCheckBox(QStringLiteral("showWork")));
        style = form.addChild(new OvComboBox(QStringLiteral("style")));
        zoom = form.addChild(new OvSlider(QStringLiteral("zoom")));
        quantity = form.addChild(new OvLineEdit(QStringLiteral("quantity")));
    }

    // Items go in through the record once it is bound, as a panel's builder
    // fills its combo boxes.
    void fillStyle()
    {
        // Clearing first lets a test fill the same record twice without doubling the items.
        style->clear();
        for (const char* item : {"Fractions", "Decimals", "Mixed"})
            style->addItem(QString::fromUtf8(item));
    }

    void bind() { form.bindWidgets(panel.get()); }

    // Declared before `panel`, so the widgets are destroyed before the records that may be bound
    // to them.
    OvForm form;
    std::unique_ptr<QWidget> panel;
    OvWidget* check = nullptr;
    OvWidget* style = nullptr;
    OvWidget* zoom = nullptr;
    OvWidget* quantity = nullptr;
};

TEST_F(RecordExchangeFixture, StepsCarryMembersBothWaysBoundOrNot)
{
    // Unbound comes first because the same records are bound in the second pass and are not
    // unbound again.
    for (bool bound : {false, true}) {
        SCOPED_TRACE(bound ? "bound" : "unbound");
        if (bound)
            bind();
        fillStyle();
        MDataExchange load = loading();
        MDataExchange save = saving();

        // Any nonzero int checks the box, but saving gives 1: the 5 is not kept.
        int checkInt = 5;
        exchangeCheckInt(load, check, checkInt);
        EXPECT_TRUE(check->isChecked());
        exchangeCheckInt(save, check, checkInt);
        EXPECT_EQ(checkInt, 1);
        checkInt = 0;
        exchangeCheckInt(load, check, checkInt);
        checkInt = 9;
        exchangeCheckInt(save, check, checkInt);
        EXPECT_EQ(checkInt, 0);

        bool checkBool = true;
        exchangeCheckBool(load, check, checkBool);
        checkBool = false;
        exchangeCheckBool(save, check, checkBool);
        EXPECT_TRUE(checkBool);

        int index = 2;
        exchangeComboIndex(load, style, index);
        EXPECT_EQ(style->currentText(), QStringLiteral("Mixed"));
        index = -7;
        exchangeComboIndex(save, style, index);
        EXPECT_EQ(index, 2);

        // Loading by text selects the matching item: "Decimals" is the second, so the index
        // becomes 1.
        CString text("Decimals");
        exchangeComboText(load, style, text);
        EXPECT_EQ(style->currentIndex(), 1);
        text = CString("x");
        exchangeComboText(save, style, text);
        EXPECT_EQ(text, CString("Decimals"));
        text = CString("decimals"); // items match case-sensitively
        exchangeComboText(load, style, text);
        EXPECT_EQ(style->currentIndex(), -1);

        zoom->setRange(0, 50);
        int sliderValue = 30;
        exchangeSliderValue(load, zoom, sliderValue);
        sliderValue = 0;
        exchangeSliderValue(save, zoom, sliderValue);
        EXPECT_EQ(sliderValue, 30);

        int number = 0;
        exchangeTextInt(load, quantity, number);
        EXPECT_EQ(quantity->text(), QStringLiteral("0"));
        number = -25;
        exchangeTextInt(load, quantity, number);
        number = 0;
        exchangeTextInt(save, quantity, number);
        EXPECT_EQ(number, -25);
        // The member holds -25 here, so the 0 that follows was written by the save.
        quantity->setText(QStringLiteral("12abc"));
        exchangeTextInt(save, quantity, number);
        EXPECT_EQ(number, 0);

        // The accented letters check that the text survives the conversion between CString and
        // QString both ways.
        CString directions("Écris la réponse.");
        exchangeTextString(load, quantity, directions);
        EXPECT_EQ(quantity->text(), QStringLiteral("Écris la réponse."));
        directions = CString();
        exchangeTextString(save, quantity, directions);
        EXPECT_EQ(directions, CString("Écris la réponse."));
    }
}

TEST_F(RecordExchangeFixture, OnlyTheComboAndTextStringStepsLoadSilently)
{
    bind();
    fillStyle();
    int comboSignals = 0;
    int textSignals = 0;
    int checkSignals = 0;
    // The connections go to the widgets behind the records, hence bind() first. They are made
    // after fillStyle(), whose additions may themselves change the index.
    QObject::connect(qobject_cast<QComboBox*>(style->m_widget.data()), &QComboBox::currentIndexChanged,
                     [&] { ++comboSignals; });
    QObject::connect(qobject_cast<QLineEdit*>(quantity->m_widget.data()), &QLineEdit::textChanged,
                     [&] { ++textSignals; });
    QObject::connect(qobject_cast<QCheckBox*>(check->m_widget.data()), &QCheckBox::toggled,
                     [&] { ++checkSignals; });
    MDataExchange load = loading();

    // The two combo loads move the selection to 2 and then back to 0, so each is a real change
    // that would have signalled if it were not silent.
    int index = 2;
    exchangeComboIndex(load, style, index);
    CString text("Fractions");
    exchangeComboText(load, style, text);
    CString words("Simplify.");
    exchangeTextString(load, quantity, words);
    EXPECT_EQ(comboSignals, 0);
    EXPECT_EQ(textSignals, 0);
    EXPECT_FALSE(style->m_widget->signalsBlocked());
    EXPECT_FALSE(quantity->m_widget->signalsBlocked());

    // The new text "8" differs from "Simplify.", so this load raises exactly one textChanged.
    int number = 8;
    exchangeTextInt(load, quantity, number);
    EXPECT_EQ(textSignals, 1);
    // The box starts unchecked; `toggled` comes only when the state changes, so the flag must be 1
    // for the signal to show.
    int flag = 1;
    exchangeCheckInt(load, check, flag);
    EXPECT_EQ(checkSignals, 1);
}

TEST_F(RecordExchangeFixture, NullRecordsLeaveMembersAlone)
{
    MDataExchange save = saving();
    // One variable serves all the int steps, and 17 is unlike the 0 or negative values that a
    // failed read could leave behind.
    int number = 17;
    bool flag = true;
    CString text("kept");
    exchangeCheckInt(save, nullptr, number);
    exchangeCheckBool(save, nullptr, flag);
    exchangeComboIndex(save, nullptr, number);
    exchangeComboText(save, nullptr, text);
    exchangeRadioIndex(save, nullptr, number);
    exchangeSliderValue(save, nullptr, number);
    exchangeTextInt(save, nullptr, number);
    exchangeTextString(save, nullptr, text);
    // These last two steps take a plain widget instead of a record.
    exchangeLineEditInt(save, nullptr, number);
    exchangeRadioGroupIndex(save, nullptr, number);
    EXPECT_EQ(number, 17);
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, CString("kept"));
}

TEST(MDataExchangeRadioRecordTest, UnboundGroupUsesTheFormsGroupTable)
{
    OvForm form;
    QList<OvWidget*> members;
    for (const char* name : {"free", "choice", "mixed"}) {
        OvWidget* record = form.addChild(new OvRadioButton(QString::fromUtf8(name)));
        record->m_groupName = QStringLiteral("buttonGroup");
        // The order of these calls gives the indexes: "free" is 0, "choice" 1 and "mixed" 2.
        form.addToGroup(record);
        members.append(record);
    }
    // Names a group but is not added to the table, so no index can be found for it.
    OvWidget* stray = form.addChild(new OvRadioButton(QStringLiteral("stray")));
    stray->m_groupName = QStringLiteral("notInTheTable");

    MDataExchange load = loading();
    MDataExchange save = saving();
    int member = 2;
    exchangeRadioIndex(load, members[0], member);
    EXPECT_TRUE(members[2]->isChecked());
    // Any member can stand for the group. Choosing 1 through members[2] also unchecks members[2],
    // so the records exclude one another without widgets.
    member = 1;
    exchangeRadioIndex(load, members[2], member);
    EXPECT_FALSE(members[2]->isChecked());

    int saved = -9;
    exchangeRadioIndex(save, members[0], saved);
    EXPECT_EQ(saved, 1);

    // An index outside 0 to 2 leaves the current choice in place instead of clearing it.
    for (int outside : {-1, 3}) {
        SCOPED_TRACE(outside);
        int index = outside;
        exchangeRadioIndex(load, members[0], index);
        EXPECT_TRUE(members[1]->isChecked());
    }

    // With nothing checked there is no index to save, so the member keeps its 6. The checked stray
    // below ends the same way.
    members[1]->setChecked(false);
    saved = 6;
    exchangeRadioIndex(save, members[0], saved);
    EXPECT_EQ(saved, 6);
    stray->setChecked(true);
    exchangeRadioIndex(save, stray, saved);
    EXPECT_EQ(saved, 6);
}

TEST(MDataExchangeRadioRecordTest, BoundRecordUsesItsWidgetsRun)
{
    QWidget panel;
    OvForm form;
    QList<OvWidget*> records;
    for (const char* name : {"free", "choice"}) {
        // These buttons keep Qt's default auto-exclusion. The records get no group name, so the
        // index must come from the run the sibling widgets form.
        auto* button = new QRadioButton(&panel);
        button->setObjectName(QString::fromUtf8(name));
        records.append(form.addChild(new OvRadioButton(QString::fromUtf8(name))));
    }
    form.bindWidgets(&panel);

    MDataExchange load = loading();
    MDataExchange save = saving();
    int member = 1;
    exchangeRadioIndex(load, records[0], member);
    EXPECT_TRUE(records[1]->isChecked());
    EXPECT_FALSE(records[0]->isChecked());
    int saved = 0;
    exchangeRadioIndex(save, records[0], saved);
    EXPECT_EQ(saved, 1);

    // Only indexes 0 and 1 exist here, so the earlier choice stays.
    member = 4;
    exchangeRadioIndex(load, records[0], member);
    EXPECT_TRUE(records[1]->isChecked());
}

// A dialog with one member shown in a line edit and one in a check box.
class ExchangeProbeDialog : public MMFCDialog
{
public:
    ExchangeProbeDialog()
    {
        quantityEdit = new QLineEdit(this);
        checkBox = new QCheckBox(this);
        checkBox->setObjectName(QStringLiteral("showWork"));
        checkRecord = form.addChild(new OvCheckBox(QStringLiteral("showWork")));
        // The dialog itself is the panel to bind, since its controls are its own children. This
        // has to follow the creation of both the check box and its record.
        form.bindWidgets(this);
    }

    // Runs for loading and saving alike, with `dx` telling the direction, so the counter counts
    // both. One step works on a widget directly, the other through a record.
    void exchangeData(MDataExchange& dx) override
    {
        ++exchanges;
        exchangeLineEditInt(dx, quantityEdit, quantity);
        exchangeCheckInt(dx, checkRecord, showWork);
    }

    OvForm form;
    QLineEdit* quantityEdit = nullptr;
    QCheckBox* checkBox = nullptr;
    OvWidget* checkRecord = nullptr;
    int quantity = 10;
    int showWork = 0;
    int exchanges = 0;
};

TEST(MMFCDialogTest, AcceptingSavesAndOtherResultsDoNot)
{
    ExchangeProbeDialog dialog;
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

    dialog.updateData(false);
    EXPECT_EQ(dialog.quantityEdit->text(), QStringLiteral("10"));
    EXPECT_FALSE(dialog.checkBox->isChecked());

    struct Case {
        const char* how;
        std::function<void(QDialog&)> finish;
        bool saves;
    };
    // In Qt accept() and reject() end in done(), so the cases cover both ways in. 909 stands for a
    // custom result code, which must not save even though it is not a rejection.
    const Case cases[] = {
        {"accept", [](QDialog& d) { d.accept(); }, true},
        {"done(Accepted)", [](QDialog& d) { d.done(QDialog::Accepted); }, true},
        {"reject", [](QDialog& d) { d.reject(); }, false},
        {"done(909)", [](QDialog& d) { d.done(909); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // One dialog serves all cases, so members and controls are reset first; otherwise the 25
        // saved by one case would hide a missing save in the next.
        dialog.quantity = 10;
        dialog.showWork = 0;
        dialog.updateData(false);
        dialog.quantityEdit->setText(QStringLiteral("25"));
        dialog.checkBox->setChecked(true);
        // Taken after updateData(false), which is an exchange too, so that only the closing is
        // counted.
        const int before = dialog.exchanges;

        c.finish(dialog);

        // Exactly one exchange on acceptance: a save made both in accept() and in done() would
        // count 2.
        EXPECT_EQ(dialog.exchanges - before, c.saves ? 1 : 0);
        EXPECT_EQ(dialog.quantity, c.saves ? 25 : 10);
        EXPECT_EQ(dialog.showWork, c.saves ? 1 : 0);
    }
}

} // namespace
