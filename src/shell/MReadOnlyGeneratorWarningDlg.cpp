/*
 * Shows the notice about questions that cannot be regenerated and records whether to show it
 * again. Form builds the widgets; OK runs QDialog::accept, whose accepted signal reaches the slot
 * that updates and saves the shared preferences.
 */
#include "shell/MReadOnlyGeneratorWarningDlg.h"

#include "shell/MGlobalObject.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Holds plain pointers to widgets that are children of the dialog, so Qt's parent ownership
// deletes them, not this struct.
struct MReadOnlyGeneratorWarningDlg::Form
{
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QCheckBox* dontShowAgain = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        // The name is what connects the accepted slot by name.
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("MReadOnlyGeneratorWarningDlg"));
        dialog->resize(434, 229);
        dialog->setWindowTitle(MReadOnlyGeneratorWarningDlg::tr("Read-Only Questions"));
        auto* layout = new QVBoxLayout(dialog);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        // Both texts need the same wrapping and alignment. The dialog is the parent from the
        // start, so a label is owned even before the layout takes it.
        auto wrapped = [dialog](const char* objectName, const QString& text) {
            auto* label = new QLabel(text, dialog);
            label->setObjectName(QLatin1String(objectName));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            return label;
        };
        label = wrapped("label", MReadOnlyGeneratorWarningDlg::tr(
                                     "Some questions in this assignment are from a different program, or a newer "
                                     "version of this program.  You will be able to move, delete, and toggle them "
                                     "between free response and multiple choice, but you will not be able to "
                                     "regenerate them."));
        label_2 = wrapped("label_2", MReadOnlyGeneratorWarningDlg::tr(
                                         "This is indicated by text like [Alg1] in front of the question set's "
                                         "description."));
        dontShowAgain = new QCheckBox(MReadOnlyGeneratorWarningDlg::tr("Don't show this again"), dialog);
        dontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
        // Ticked from the start: pressing OK without touching the box turns the notice off.
        dontShowAgain->setChecked(true);
        buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));

        layout->addWidget(label);
        layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
        layout->addWidget(label_2);
        layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
        layout->addWidget(dontShowAgain);
        layout->addWidget(buttonBox);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        // Rejecting the dialog does not emit accepted, so the preference then stays as it was,
        // whatever the box shows.
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    }
};

MReadOnlyGeneratorWarningDlg::MReadOnlyGeneratorWarningDlg(QWidget* parent)
    : MFixedSizeDialog(parent), ui(std::make_unique<Form>())
{
    ui->setupUi(this);
    // Has to follow setupUi, which gives the dialog its object name. Qt matches the dialog itself
    // as well as its children, and so ties its accepted signal to
    // on_MReadOnlyGeneratorWarningDlg_accepted.
    QMetaObject::connectSlotsByName(this);
}

// Defined here because the unique_ptr can delete Form only where Form is a complete type.
MReadOnlyGeneratorWarningDlg::~MReadOnlyGeneratorWarningDlg() = default;

QCheckBox* MReadOnlyGeneratorWarningDlg::dontShowAgain() const
{
    return ui->dontShowAgain;
}

void MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted()
{
    // The box says "don't show" while the preference says "show", hence the reversal: ticked gives
    // 0, clear gives 1. With the preference at 1, a ticked box stores 0 and saves; a clear one
    // writes nothing.
    const int show = ui->dontShowAgain->isChecked() ? 0 : 1;
    MPreferences& preferences = globalObject.preferences;
    if (show == preferences.showReadOnlyNotice)
        return;
    preferences.showReadOnlyNotice = show;
    preferences.save();
}
