/*
 * Tests the hooks that create and free a dialog's Qt form, and the form object that ties the
 * form's controls to the program's own widget records. The create hook builds the controls,
 * records are bound to them by object name, and separate button records are bound to the buttons
 * of the standard box. The dialog owns the widgets while the form object owns only the Qt form, so
 * the tests let the dialog outlive the form object. Counters at namespace scope let a free hook
 * report when it ran.
 */
#include "catalog/MFormHooks.h"
#include "model/OvFormRegistry.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A generated form in the shape uic writes one: named controls and a
// standard button box wired to accept and reject.
template <int buttons>
struct TestLengthDialogUi
{
    QVBoxLayout* layout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* numQuestions = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        // A name the dialog already has is kept; otherwise it gets the one that buildLengthRecords
        // also gives to the form.
        if (dialog->objectName().isEmpty())
            dialog->setObjectName("TestLengthDialog");
        dialog->resize(305, 132);
        // Each widget is created with the dialog as its parent, so the dialog deletes it. The
        // pointers in this struct own nothing, and freeing the struct leaves the controls alive.
        layout = new QVBoxLayout(dialog);
        label = new QLabel(dialog);
        label->setObjectName("label");
        layout->addWidget(label);
        numQuestions = new QLineEdit(dialog);
        numQuestions->setObjectName("numQuestions");
        layout->addWidget(numQuestions);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName("buttonBox");
        // The buttons come in as a plain int template argument, so each set of buttons makes a
        // distinct form type; the cast turns the bits back into flags.
        buttonBox->setStandardButtons(QDialogButtonBox::StandardButtons(buttons));
        layout->addWidget(buttonBox);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QMetaObject::connectSlotsByName(dialog);
    }
};

using OkCancelUi = TestLengthDialogUi<int(QDialogButtonBox::Ok) | int(QDialogButtonBox::Cancel)>;
using AllButtonsUi =
    TestLengthDialogUi<int(QDialogButtonBox::Ok) | int(QDialogButtonBox::Cancel) | int(QDialogButtonBox::RestoreDefaults)>;
using CancelOnlyUi = TestLengthDialogUi<int(QDialogButtonBox::Cancel)>;

// A free hook is a plain function and cannot carry state, so it reports through these variables. A
// test that reads them has to reset them first.
int g_freed = 0;
// Starts as true, the failing answer, so that a hook that never runs cannot pass for one that ran
// after unregistration.
bool g_registeredWhenFreed = true;
QDialog* g_freeingOwner = nullptr;

void countingFree(MQtForm* qtForm)
{
    ++g_freed;
    // The registry is asked before the form is freed, to capture the state at the moment the hook
    // is entered. g_freeingOwner must already be set by then.
    g_registeredWhenFreed = findRegisteredForm(g_freeingOwner) != nullptr;
    freeQtFormObject(qtForm);
}

// Fills the form with records only; no Qt widget is made here. The names must equal the object
// names set in setupUi, since binding goes by name.
void buildLengthRecords(OvForm& form)
{
    form.m_objectName = QStringLiteral("TestLengthDialog");
    OvWidget* column = form.addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    column->addChild(new OvLabel(QStringLiteral("label")));
    column->addChild(new OvLineEdit(QStringLiteral("numQuestions")));
    column->addChild(new OvLabel(QStringLiteral("errorMsg"))); // the test form has no such control
}

// One form to create, and which of the three button records should end up bound to a real button.
struct ButtonCase
{
    const char* name;
    MFormHooks hooks;
    bool okBound;
    bool cancelBound;
    bool restoreBound;
};

} // namespace

TEST(FormHooksTest, CreateHookBindsRecordsByNameAndButtonRecordsToTheBox)
{
    // The last template argument says whether the dialog binds its restore button. A record is
    // bound only if the box has the button as well: the last case asks for restore, but its box
    // holds just Cancel, so both OK and restore stay unbound.
    const ButtonCase cases[] = {
        {"ok and cancel", {&createDialogQtForm<OkCancelUi, QDialog, false>, &freeQtFormObject}, true, true, false},
        {"restore not bound where the dialog does not bind it",
         {&createDialogQtForm<AllButtonsUi, QDialog, false>, &freeQtFormObject}, true, true, false},
        {"restore bound", {&createDialogQtForm<AllButtonsUi, QDialog, true>, &freeQtFormObject}, true, true, true},
        {"a button the box lacks", {&createDialogQtForm<CancelOnlyUi, QDialog, true>, &freeQtFormObject}, false,
         true, false},
    };
    for (const ButtonCase& c : cases) {
        // Declared before the form object and therefore destroyed after it, so the widgets outlive
        // the records bound to them.
        QDialog dialog;
        MFormObject object(&dialog, c.hooks, buildLengthRecords, MFormObject::WithButtonRecords);
        ASSERT_NE(object.qtForm(), nullptr) << c.name;
        EXPECT_EQ(findRegisteredForm(&dialog), &object.form()) << c.name;
        EXPECT_EQ(dialog.objectName(), QStringLiteral("TestLengthDialog"));

        OvWidget* numQuestions = object.form().findWidget(QStringLiteral("numQuestions"));
        ASSERT_NE(numQuestions, nullptr);
        EXPECT_EQ(numQuestions->m_widget, dialog.findChild<QLineEdit*>(QStringLiteral("numQuestions"))) << c.name;
        // A name no control bears stays unbound and answers from its own state.
        OvWidget* errorMsg = object.form().findWidget(QStringLiteral("errorMsg"));
        ASSERT_NE(errorMsg, nullptr);
        EXPECT_TRUE(errorMsg->m_widget.isNull());
        errorMsg->setText(QStringLiteral("Too many"));
        EXPECT_EQ(errorMsg->text(), QStringLiteral("Too many"));

        // The button records are outside the form: binding by name and
        // findWidget never reach them.
        for (int which : {MFormObject::OkButton, MFormObject::CancelButton, MFormObject::RestoreDefaultsButton}) {
            OvWidget* record = object.buttonRecord(MFormObject::ButtonRecord(which));
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->m_kind, OvWidget::PushButton);
            EXPECT_EQ(record->m_form, nullptr);
            EXPECT_EQ(object.form().findWidget(record->m_objectName), nullptr);
        }
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(box, nullptr);
        const struct
        {
            MFormObject::ButtonRecord record;
            QDialogButtonBox::StandardButton button;
            bool bound;
        } bindings[] = {{MFormObject::OkButton, QDialogButtonBox::Ok, c.okBound},
                        {MFormObject::CancelButton, QDialogButtonBox::Cancel, c.cancelBound},
                        {MFormObject::RestoreDefaultsButton, QDialogButtonBox::RestoreDefaults, c.restoreBound}};
        for (const auto& b : bindings) {
            // The record must hold the box's own button, not just some button; where no binding is
            // expected it must hold null.
            QWidget* bound = object.buttonRecord(b.record)->m_widget;
            EXPECT_EQ(bound, b.bound ? box->button(b.button) : nullptr) << c.name << " " << int(b.record);
        }
        // The length dialog turns its OK button off through the record.
        if (c.okBound) {
            // The call goes to the record and the effect is read from the real button, which shows
            // that the record passes its state on.
            object.buttonRecord(MFormObject::OkButton)->setEnabled(false);
            EXPECT_FALSE(box->button(QDialogButtonBox::Ok)->isEnabled()) << c.name;
        }
    }
    EXPECT_EQ(MFormObject::buttonRecordName(MFormObject::OkButton), QStringLiteral("buttonBox_ok"));
    EXPECT_EQ(MFormObject::buttonRecordName(MFormObject::CancelButton), QStringLiteral("buttonBox_cancel"));
    EXPECT_EQ(MFormObject::buttonRecordName(MFormObject::RestoreDefaultsButton), QStringLiteral("buttonBox_restore"));
}

TEST(FormHooksTest, WithoutCreateHookTheHostWorksOnItsRecordsAlone)
{
    g_freed = 0;
    {
        QDialog dialog;
        // The free hook is set although the create hook is null. As no Qt form comes into being,
        // the hook must not run, and the count is still 0 after the block.
        MFormObject object(&dialog, MFormHooks{nullptr, &countingFree}, buildLengthRecords,
                           MFormObject::WithButtonRecords);
        EXPECT_EQ(object.qtForm(), nullptr);
        EXPECT_TRUE(dialog.findChildren<QWidget*>().isEmpty());
        EXPECT_TRUE(object.buttonRecord(MFormObject::OkButton)->m_widget.isNull());
        OvWidget* numQuestions = object.form().findWidget(QStringLiteral("numQuestions"));
        numQuestions->setText(QStringLiteral("12"));
        EXPECT_EQ(numQuestions->text(), QStringLiteral("12"));
        EXPECT_EQ(findRegisteredForm(&dialog), &object.form());
    }
    EXPECT_EQ(g_freed, 0);

    // A panel's form object has no button records.
    QDialog panel;
    // Without the WithButtonRecords argument no button records are made, although this form does
    // have a button box; binding by name still works.
    MFormObject object(&panel, MFormHooks{&createHostQtForm<OkCancelUi, QDialog>, &freeQtFormObject},
                       buildLengthRecords);
    EXPECT_EQ(object.buttonRecord(MFormObject::OkButton), nullptr);
    EXPECT_NE(object.form().findWidget(QStringLiteral("label"))->m_widget, nullptr);
}

TEST(FormHooksTest, DestroyingTheFormObjectFreesTheQtFormButNoWidget)
{
    g_freed = 0;
    g_registeredWhenFreed = true;
    // Held by pointer so that the dialog can outlive the form object and then be destroyed at a
    // chosen point.
    auto dialog = std::make_unique<QDialog>();
    g_freeingOwner = dialog.get();
    // A QPointer turns null when its widget is deleted, so these two show whether the controls are
    // still alive after the form object has gone.
    QPointer<QLineEdit> edit;
    QPointer<QPushButton> ok;
    {
        MFormObject object(dialog.get(), MFormHooks{&createDialogQtForm<OkCancelUi, QDialog, false>, &countingFree},
                           buildLengthRecords, MFormObject::WithButtonRecords);
        auto* ui = dynamic_cast<MQtFormOf<OkCancelUi>*>(object.qtForm());
        ASSERT_NE(ui, nullptr);
        edit = ui->numQuestions;
        ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    }
    EXPECT_EQ(g_freed, 1);
    EXPECT_FALSE(g_registeredWhenFreed) << "the form is unregistered before the Qt form is freed";
    EXPECT_EQ(findRegisteredForm(dialog.get()), nullptr);
    EXPECT_FALSE(edit.isNull());
    EXPECT_FALSE(ok.isNull());
    // Deleting the dialog deletes its child widgets, and only now does the pointer to the line
    // edit turn null.
    dialog.reset();
    EXPECT_TRUE(edit.isNull());
}

TEST(FormHooksTest, SettersFillTheSlotsAndNoteTheOwner)
{
    MFormHooks slots;
    // Other owners may have been noted before this test runs, so the check compares with this
    // snapshot and expects exactly one new name at the end.
    const QStringList before = formHookOwnersSet();
    MFormHooksSetter setter("TestPanelOptions", slots, &createHostQtForm<OkCancelUi, QDialog>, &freeQtFormObject);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(slots.createQtForm, (&createHostQtForm<OkCancelUi, QDialog>));
    EXPECT_EQ(slots.freeQtForm, &freeQtFormObject);
    EXPECT_EQ(formHookOwnersSet(), before + QStringList{"TestPanelOptions"});
    // The assignment-length, printing-options and preferences dialogs have
    // set their pairs.
    const struct
    {
        const MFormHooks* hooks;
        const char* owner;
    } set[] = {{&queryNumQuestionsDlgHooks, "MQueryNumQuestionsDlg"},
               {&printOptionsDlgHooks, "MPrintOptionsDlg"},
               {&preferencesDlgHooks, "MPreferencesDlg"}};
    for (const auto& dialog : set) {
        EXPECT_NE(dialog.hooks->createQtForm, nullptr) << dialog.owner;
        EXPECT_EQ(dialog.hooks->freeQtForm, &freeQtFormObject) << dialog.owner;
        EXPECT_TRUE(formHookOwnersSet().contains(QLatin1String(dialog.owner))) << dialog.owner;
    }
}
