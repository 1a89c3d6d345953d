/*
 * Builds one notice dialog in two forms, as Qt widgets in setupUi and as records in
 * buildHeadingDlgRecords, with the same object names and texts. The widget builder is registered
 * in the hooks during static initialisation, and the constructor passes those hooks and the record
 * builder to one MFormObject. From then on the class works through the records: it sets the check
 * box once and reads it back when the dialog is accepted, to update the global preferences.
 */
#include "view/MJustAHeadingDlg.h"

#include "catalog/MFormHooks.h"
#include "shell/MGlobalObject.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// One name serves as translation context, hook name and form object name. The QT_TRANSLATE_NOOP
// literals below repeat it because the extraction tool needs a literal, so they must change
// together.
const char* const kHeadingDlgContext = "MJustAHeadingDlg";
constexpr int kHeadingDlgSpacing = 8;

QString trNotice(const char* text)
{
    return QCoreApplication::translate(kHeadingDlgContext, text);
}

const char* const kHeadingDlgLabelText = QT_TRANSLATE_NOOP("MJustAHeadingDlg",
                                                 "What you selected is just a heading.  Please select a topic below "
                                                 "this heading to generate questions.");
const char* const kHeadingDlgDontShowText = QT_TRANSLATE_NOOP("MJustAHeadingDlg", "Don't show this again");

struct Ui_MJustAHeadingDlg
{
    QLabel* label = nullptr;
    QCheckBox* dontShowAgain = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->resize(400, 118);
        dialog->setWindowTitle(trNotice("Not a Topic"));
        auto* layout = new QVBoxLayout(dialog);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setSpacing(kHeadingDlgSpacing);

        label = new QLabel(trNotice(kHeadingDlgLabelText), dialog);
        label->setObjectName(QStringLiteral("label"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        layout->addWidget(label);
        // The label wraps, so its text alone would let the layout get narrow; this fixed spacer
        // keeps the content at least 380 pixels wide.
        layout->addItem(new QSpacerItem(380, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));

        dontShowAgain = new QCheckBox(trNotice(kHeadingDlgDontShowText), dialog);
        dontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
        layout->addWidget(dontShowAgain);

        buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        layout->addWidget(buttonBox);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    }
};

// The hooks are constructed on the first call, so they exist when the setter below asks for them
// during static initialisation.
MFormHooks& headingDlgHooks()
{
    static MFormHooks hooks;
    return hooks;
}

const MFormHooksSetter kHeadingDlgHooksSetter(kHeadingDlgContext, headingDlgHooks(), &createDialogQtForm<Ui_MJustAHeadingDlg, QDialog, false>,
                                    &freeQtFormObject);

void buildHeadingDlgRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kHeadingDlgContext);
    form.m_title = trNotice("Not a Topic");
    form.m_context = QLatin1String(kHeadingDlgContext);
    OvWidget* layout = form.addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    layout->m_spacing = kHeadingDlgSpacing;
    layout->addChild(new OvLabel(QStringLiteral("label")))->m_text = trNotice(kHeadingDlgLabelText);
    OvWidget* dontShow = layout->addChild(new OvCheckBox(QStringLiteral("dontShowAgain")));
    dontShow->m_text = trNotice(kHeadingDlgDontShowText);
    // The box starts ticked, so pressing OK without touching it turns the notice off.
    dontShow->m_checked = true;
}

} // namespace

MJustAHeadingDlg::MJustAHeadingDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    m_form = std::make_unique<MFormObject>(this, headingDlgHooks(), &buildHeadingDlgRecords, MFormObject::WithButtonRecords);
    OvWidget* dontShow = m_form->form().findWidget(QStringLiteral("dontShowAgain"));
    // setupUi leaves the check box at Qt's unticked default, so the recorded state is passed on
    // through the setter.
    dontShow->setChecked(dontShow->m_checked);
    connect(this, &QDialog::accepted, this, &MJustAHeadingDlg::dialogAccepted);
    resize(sizeHint());
}

// Defined here because the header only declares MFormObject, and unique_ptr needs the complete
// type to delete it.
MJustAHeadingDlg::~MJustAHeadingDlg() = default;

void MJustAHeadingDlg::dialogAccepted()
{
    // The preference is the inverse of the box: ticked gives 0, unticked 1. With 1 stored and the
    // box ticked, 0 is saved; with 0 stored, nothing is written.
    const int warn = m_form->form().findWidget(QStringLiteral("dontShowAgain"))->isChecked() ? 0 : 1;
    MPreferences& preferences = globalObject.preferences;
    if (warn == preferences.warnOnHeadingClick)
        return;
    preferences.warnOnHeadingClick = warn;
    preferences.save();
}
