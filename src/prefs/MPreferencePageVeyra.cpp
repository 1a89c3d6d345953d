/*
 * Shows two sign-in choices as check boxes, which a click stores in the edited preferences as 1 or
 * 0. The form exists as Qt widgets and as records with the same object names, both fed from the
 * same two text constants. The constructor builds the form before it fills it. Changes come back
 * through the click slots, which formWidgetChanged calls as well, and on acceptance the dialog
 * compares both fields with their old values to tell the online client.
 */
#include "prefs/MPreferencePageVeyra.h"

#include "catalog/MFormHooks.h"
#include "model/MPreferences.h"
#include "model/OvForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kVeyraContext = "MPreferencePageVeyra";
// The macro only marks the text for extraction; veyraTr translates it at run time. Its context is
// a literal that must stay equal to kVeyraContext, or the lookup would miss.
const char* const kRememberEmailText = QT_TRANSLATE_NOOP("MPreferencePageVeyra", "Remember last email used to sign in");
const char* const kAutoSignOutText =
    QT_TRANSLATE_NOOP("MPreferencePageVeyra", "Automatically sign out when program closes");

QString veyraTr(const char* text)
{
    return QCoreApplication::translate(kVeyraContext, text);
}

struct Ui_MPreferencePageVeyra
{
    QVBoxLayout* verticalLayout = nullptr;
    QCheckBox* rememberEmail = nullptr;
    QCheckBox* autoSignOut = nullptr;

    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QLatin1String(kVeyraContext));
        page->resize(367, 227);
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        // Only left and right are fixed at 20; top and bottom stay as the style gives them. Style
        // margins of 9 all round become 20, 9, 20, 9.
        const QMargins styleMargins = verticalLayout->contentsMargins();
        verticalLayout->setContentsMargins(20, styleMargins.top(), 20, styleMargins.bottom());
        rememberEmail = new QCheckBox(page);
        rememberEmail->setObjectName(QStringLiteral("rememberEmail"));
        verticalLayout->addWidget(rememberEmail);
        autoSignOut = new QCheckBox(page);
        autoSignOut->setObjectName(QStringLiteral("autoSignOut"));
        verticalLayout->addWidget(autoSignOut);
        verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        retranslateUi(page);
        // Connects by object name, so it comes after the check boxes are named.
        QMetaObject::connectSlotsByName(page);
    }

    void retranslateUi(QWidget* page)
    {
        page->setWindowTitle(veyraTr("Orvanta Works"));
        rememberEmail->setText(veyraTr(kRememberEmailText));
        autoSignOut->setText(veyraTr(kAutoSignOutText));
    }
};

MFormHooks veyraPageHooks;
const MFormHooksSetter kVeyraHooksSetter(kVeyraContext, veyraPageHooks,
                                         &createHostQtForm<Ui_MPreferencePageVeyra, QWidget>, &freeQtFormObject);

const MPreferencePageRegistration kVeyraPageRegistration(MPreferencePageRow::Veyra,
                                                         &makePreferencePage<MPreferencePageVeyra>);

void buildVeyraRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kVeyraContext);
    form.m_title = veyraTr("Orvanta Works");
    form.m_context = QLatin1String(kVeyraContext);
    OvWidget* column = form.addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    column->addChild(new OvCheckBox(QStringLiteral("rememberEmail")))->m_text = veyraTr(kRememberEmailText);
    column->addChild(new OvCheckBox(QStringLiteral("autoSignOut")))->m_text = veyraTr(kAutoSignOutText);
    column->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
}

} // namespace

MPreferencePageVeyra::MPreferencePageVeyra(MPreferences* editedPreferences, QWidget* parent)
    : MPreferencePage(editedPreferences, parent)
{
    createForm(veyraPageHooks, &buildVeyraRecords);
    showPreferences();
}

MPreferencePageVeyra::~MPreferencePageVeyra() = default;

// Any non-zero value shows as checked and is left as stored: a 2 stays 2 until a click or a
// restore replaces it.
void MPreferencePageVeyra::showPreferences()
{
    if (OvWidget* box = record("rememberEmail"))
        box->setChecked(editedPreferences->veyraRememberEmail != 0);
    if (OvWidget* box = record("autoSignOut"))
        box->setChecked(editedPreferences->veyraAutoSignOut != 0);
}

// Copies two fields from a fresh default record, so edits on the other pages survive.
void MPreferencePageVeyra::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    editedPreferences->veyraRememberEmail = defaults.veyraRememberEmail;
    editedPreferences->veyraAutoSignOut = defaults.veyraAutoSignOut;
    showPreferences();
}

void MPreferencePageVeyra::on_rememberEmail_clicked(bool checked)
{
    editedPreferences->veyraRememberEmail = checked ? 1 : 0;
}

void MPreferencePageVeyra::on_autoSignOut_clicked(bool checked)
{
    editedPreferences->veyraAutoSignOut = checked ? 1 : 0;
}

// ownRecord decides first, and a null result ends the call. The state is read from the record it
// returns, not from the reported number, and goes to the slot a click would use.
void MPreferencePageVeyra::formWidgetChanged(OvWidget* changed, int)
{
    OvWidget* own = ownRecord(changed);
    if (!own)
        return;
    if (changed->m_objectName == QLatin1String("rememberEmail"))
        on_rememberEmail_clicked(own->isChecked());
    else if (changed->m_objectName == QLatin1String("autoSignOut"))
        on_autoSignOut_clicked(own->isChecked());
}
