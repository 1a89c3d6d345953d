/*
 * Builds the dialog that offers to stop or to keep trying, and turns the clicked button into the
 * dialog's result. The constructor lays out a label and a button box, setNumGenerated writes the
 * count into the label, and buttonClicked alone ends the dialog for both buttons.
 */
#include "model/MRegenerateFailedDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

MRegenerateFailedDlg::MRegenerateFailedDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    setObjectName("MRegenerateFailedDlg");
    resize(409, 113);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWindowTitle(tr("Possibilities Exhausted"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(20);

    m_label = new QLabel(this);
    m_label->setObjectName("label");
    m_label->setFocusPolicy(Qt::NoFocus);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    // This text stands only until setNumGenerated replaces it with the real count.
    m_label->setText(tr("Only 2 questions could be generated.\n\nThis must be near the theoretical maximum number of "
                        "questions.  Try relaxing the question parameters."));
    layout->addWidget(m_label);

    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName("buttonBox");
    m_buttonBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_buttonBox->setOrientation(Qt::Horizontal);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Retry | QDialogButtonBox::Ok);
    layout->addWidget(m_buttonBox);
    // The window hint does not fix the size everywhere; the layout does.
    setMacFixedSize();

    QPushButton* retryButton = m_buttonBox->button(QDialogButtonBox::Retry);
    retryButton->setText(tr("Keep trying..."));
    // The new text must be set before sizeHint is read, since the hint measures it. The extra
    // width is four margins, 24 pixels for a margin of 6.
    const int margin = retryButton->style() ? retryButton->style()->pixelMetric(QStyle::PM_ButtonMargin) : 6;
    QSize size = retryButton->sizeHint();
    size.setWidth(size.width() + 4 * margin);
    retryButton->setMinimumSize(size);
    // Enter ends the run with what was made, as OK does.
    m_buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);

    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &MRegenerateFailedDlg::reject);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &MRegenerateFailedDlg::accept);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &MRegenerateFailedDlg::buttonClicked);
}

void MRegenerateFailedDlg::setNumGenerated(int num)
{
    // The number goes in as the plural argument, so a translation can choose the right form for
    // it.
    const QString count = tr("Only %n unique question(s) could be generated.", "", num);
    const QString explanation = tr("This must be near the theoretical maximum for the selected options.  To generate "
                                   "more questions, relax the options or keep trying.");
    m_label->setText(count + "\n\n" + explanation);
    // The accessible name carries the title and both sentences, so a screen reader can announce
    // the whole message at once.
    setAccessibleName("Possibilities exhausted. " + count + " " + explanation);
}

void MRegenerateFailedDlg::buttonClicked(QAbstractButton* button)
{
    switch (m_buttonBox->standardButton(button)) {
    case QDialogButtonBox::Retry:
        done(kKeepTrying);
        break;
    case QDialogButtonBox::Ok:
        done(1);
        break;
    default:
        break;
    }
}

// Retry and OK both have the accept role, so the box emits accepted after clicked for either.
// QDialog's own accept would then finish the dialog again with 1 and overwrite kKeepTrying.
void MRegenerateFailedDlg::accept()
{
}
