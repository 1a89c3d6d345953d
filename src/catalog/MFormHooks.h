#pragma once

#include "model/OvForm.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class MFormObject;
class QDialogButtonBox;
class QWidget;

// The generated Qt widget form of a panel, page or dialog. It points at the
// widgets, layouts and spacers its setup made and owns none of them: they
// belong to the host's widget tree and go with it.
class MQtForm
{
public:
    virtual ~MQtForm() = default;
};

// A generated form class (with its setupUi and widget pointers) as a Qt form
// object.
template <class Ui>
class MQtFormOf : public MQtForm, public Ui
{
};

// The two static hook slots of a class whose Qt form is built on top of its
// form records. Both stay null until the class's source file sets them; a
// host without a create hook works on its records alone.
struct MFormHooks
{
    using CreateQtForm = MQtForm* (*)(QWidget* host, MFormObject* form);
    using FreeQtForm = void (*)(MQtForm* qtForm);

    CreateQtForm createQtForm = nullptr;
    FreeQtForm freeQtForm = nullptr;
};

// Run as a static initialiser of a class's source file: sets the class's
// slots and notes the class among those whose hooks are set.
class MFormHooksSetter
{
public:
    MFormHooksSetter(const char* ownerClassName, MFormHooks& slots, MFormHooks::CreateQtForm create,
                     MFormHooks::FreeQtForm free);
};

// The classes whose hooks were set, in the order their initialisers ran.
QStringList formHookOwnersSet();

// The free hook of every class: deletes the Qt form object and nothing else.
void freeQtFormObject(MQtForm* qtForm);

// The form object of a panel, page or dialog: its records under an OvForm,
// the owner under which the form is registered, the Qt form the create hook
// returned and, for a dialog, three push-button records for the standard
// buttons of its button box, which carry no object names and so cannot be
// bound by name. The button records are not children of the form: binding
// by name and findWidget never reach them.
class MFormObject
{
public:
    enum ButtonRecord { OkButton = 0, CancelButton = 1, RestoreDefaultsButton = 2 };
    enum ButtonRecords { WithoutButtonRecords, WithButtonRecords };
    using RecordBuilder = std::function<void(OvForm& form)>;

    // In this order: builds the records into the form, registers the form
    // under the owner, makes the button records when asked, and calls the
    // create hook when it is set, keeping its result.
    MFormObject(QWidget* owner, const MFormHooks& hooks, const RecordBuilder& buildRecords,
                ButtonRecords buttons = WithoutButtonRecords);
    // In this order: unregisters the form; destroys the Restore Defaults,
    // Cancel and OK records; frees the Qt form through the free hook (a Qt
    // form made without one is deleted all the same, not leaked); then the
    // form and its records go. The widgets stay with the owner.
    ~MFormObject();

    MFormObject(const MFormObject&) = delete;
    MFormObject& operator=(const MFormObject&) = delete;

    OvForm& form() { return m_form; }
    QWidget* owner() const { return m_owner; }
    MQtForm* qtForm() const { return m_qtForm; }
    // Null for a form object without button records.
    OvWidget* buttonRecord(ButtonRecord which) const;

    // Binds the OK and Cancel records, and the Restore Defaults record when
    // asked, to the box's standard buttons; a button the box lacks leaves
    // its record unbound.
    void bindButtonRecords(QDialogButtonBox* box, bool restoreDefaults);

    // "buttonBox_ok", "buttonBox_cancel", "buttonBox_restore".
    static QString buttonRecordName(ButtonRecord which);

private:
    // The slots are set before main and never change: a copy reads the same.
    const MFormHooks m_hooks;
    std::unique_ptr<std::array<std::unique_ptr<OvWidget>, 3>> m_buttons;
    OvForm m_form;
    QWidget* m_owner = nullptr;
    MQtForm* m_qtForm = nullptr;
};

// Create hook of an options panel or a page: builds the generated form on
// the host and binds the records to it by object name (names that find no
// widget are ignored).
template <class Ui, class Host>
MQtForm* createHostQtForm(QWidget* host, MFormObject* form)
{
    auto* qtForm = new MQtFormOf<Ui>;
    qtForm->setupUi(static_cast<Host*>(host));
    form->form().bindWidgets(host);
    return qtForm;
}

// Create hook of a dialog with a standard button box "buttonBox": as for a
// panel, then the button records are bound to the box's buttons (Restore
// Defaults only where the dialog has that button).
template <class Ui, class Dialog, bool bindsRestoreDefaults>
MQtForm* createDialogQtForm(QWidget* dialog, MFormObject* form)
{
    auto* qtForm = new MQtFormOf<Ui>;
    qtForm->setupUi(static_cast<Dialog*>(dialog));
    form->form().bindWidgets(dialog);
    form->bindButtonRecords(qtForm->buttonBox, bindsRestoreDefaults);
    return qtForm;
}

// The hook slots of the three dialogs outside the catalogue that build
// their controls on form records; each dialog's source file sets its pair
// with createDialogQtForm (Restore Defaults bound in the preferences only)
// and freeQtFormObject.
extern MFormHooks printOptionsDlgHooks;
extern MFormHooks queryNumQuestionsDlgHooks;
extern MFormHooks preferencesDlgHooks;
