/*
 * Ties a form's records to the Qt widgets built for them, through create and free hooks that each
 * class sets during static initialisation. Constructing a form object fills the records, registers
 * them under the owner and only then calls the create hook, which may bind records to widgets;
 * destruction starts by unregistering.
 */
#include "catalog/MFormHooks.h"

#include "model/OvFormRegistry.h"

#include <QDialogButtonBox>
#include <QPushButton>

// These slots start as constant null pointers, set before any dynamic initialiser runs, so a
// setter in another source file can fill them without being overwritten later.
MFormHooks printOptionsDlgHooks;
MFormHooks queryNumQuestionsDlgHooks;
MFormHooks preferencesDlgHooks;

namespace {

// Filled by static initialisers, read afterwards.
QStringList& formHookOwnerList()
{
    // Created on the first call, so the list exists whichever source file's initialiser runs
    // first.
    static QStringList owners;
    return owners;
}

// Indexed by ButtonRecord, as are the suffixes below: the order must follow the enum's values 0,
// 1, 2.
constexpr std::array<QDialogButtonBox::StandardButton, 3> kButtonOfRecord = {
    QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::RestoreDefaults};
constexpr std::array<const char*, 3> kButtonRecordSuffix = {"_ok", "_cancel", "_restore"};

} // namespace

MFormHooksSetter::MFormHooksSetter(const char* ownerClassName, MFormHooks& slots, MFormHooks::CreateQtForm create,
                                   MFormHooks::FreeQtForm free)
{
    slots.createQtForm = create;
    slots.freeQtForm = free;
    formHookOwnerList() << QLatin1String(ownerClassName);
}

QStringList formHookOwnersSet()
{
    return formHookOwnerList();
}

void freeQtFormObject(MQtForm* qtForm)
{
    delete qtForm;
}

MFormObject::MFormObject(QWidget* owner, const MFormHooks& hooks, const RecordBuilder& buildRecords,
                         ButtonRecords buttons)
    : m_hooks(hooks)
{
    if (buildRecords)
        buildRecords(m_form);
    m_owner = owner;
    registerForm(owner, &m_form);
    if (buttons == WithButtonRecords) {
        m_buttons = std::make_unique<std::array<std::unique_ptr<OvWidget>, 3>>();
        for (int which : {OkButton, CancelButton, RestoreDefaultsButton})
            (*m_buttons)[size_t(which)] = std::make_unique<OvPushButton>(buttonRecordName(ButtonRecord(which)));
    }
    // Comes last because the hook receives this object and may use its form and button records.
    // While it runs, qtForm() still returns null.
    if (m_hooks.createQtForm)
        m_qtForm = m_hooks.createQtForm(owner, this);
}

MFormObject::~MFormObject()
{
    // Done while the records still exist, so the registry never holds a form that is being torn
    // down.
    unregisterForm(m_owner);
    if (m_buttons) {
        for (int which : {RestoreDefaultsButton, CancelButton, OkButton})
            (*m_buttons)[size_t(which)].reset();
        m_buttons.reset();
    }
    if (m_qtForm && m_hooks.freeQtForm)
        m_hooks.freeQtForm(m_qtForm);
    else
        delete m_qtForm;
    m_qtForm = nullptr;
}

OvWidget* MFormObject::buttonRecord(ButtonRecord which) const
{
    return m_buttons ? (*m_buttons)[size_t(which)].get() : nullptr;
}

void MFormObject::bindButtonRecords(QDialogButtonBox* box, bool restoreDefaults)
{
    if (!box || !m_buttons)
        return;
    for (int which : {OkButton, CancelButton, RestoreDefaultsButton}) {
        if (which == RestoreDefaultsButton && !restoreDefaults)
            continue;
        // The box returns null for a standard button it doesn't have.
        if (QPushButton* button = box->button(kButtonOfRecord[size_t(which)]))
            (*m_buttons)[size_t(which)]->m_widget = button;
    }
}

QString MFormObject::buttonRecordName(ButtonRecord which)
{
    return QStringLiteral("buttonBox") + QLatin1String(kButtonRecordSuffix[size_t(which)]);
}
