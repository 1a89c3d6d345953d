/*
 * Builds the notice panel of a read-only question set, a wrapped text above an OK button, and
 * leaves the rest to the base options panel.
 */
#include "model/MReadOnlyGeneratorDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kReadOnlyPanelWidth = 346;
constexpr int kReadOnlyPanelHeight = 122;

} // namespace

MReadOnlyGeneratorDlg::MReadOnlyGeneratorDlg(QWidget* parent)
    : MQueryOptions(parent)
{
    // A name the base constructor has already given is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MReadOnlyGeneratorDlg"));
    // Only the starting size: the layout may still grow the panel for a longer translation.
    resize(kReadOnlyPanelWidth, kReadOnlyPanelHeight);
    setWindowTitle(tr("Read-Only Question Set"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    // The label and the button box are children of the panel and are deleted with it.
    auto* label = new QLabel(tr("This question set was created in a different program.  The questions in it "
                                "cannot be regenerated in this program."),
                             this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

MReadOnlyGeneratorDlg::~MReadOnlyGeneratorDlg() = default;
