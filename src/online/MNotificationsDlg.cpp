#include "online/MNotificationsDlg.h"

#include "online/MNotification.h"
#include "platform/UrlOpener.h"
#include "shell/MClickableLabel.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kNotificationsDlgContext = "MNotificationsDlg";

} // namespace

struct MNotificationsDlg::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    MClickableLabel* imageLabel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QLatin1String(kNotificationsDlgContext));
        dialog->resize(182, 127);
        dialog->setWindowTitle(QCoreApplication::translate(kNotificationsDlgContext, "Orvanta Software Notification"));
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        imageLabel = new MClickableLabel(dialog);
        imageLabel->setObjectName(QStringLiteral("imageLabel"));
        imageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        verticalLayout->addWidget(imageLabel, 0);
        verticalLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        horizontalLayout->addWidget(buttonBox);
        horizontalLayout->addItem(new QSpacerItem(8, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout);
        verticalLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    }
};

MNotificationsDlg::MNotificationsDlg(const QPixmap& image, const QUrl& clickUrl, QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(std::make_unique<Form>())
    , m_clickUrl(clickUrl)
{
    m_form->setupUi(this);
    // The pixmap keeps its device pixel ratio, so a double-size picture is
    // drawn at half its pixel size and sharp on a double-density screen.
    m_form->imageLabel->setPixmap(image);
    // Only an address of the maker's is ever opened, so only then does the
    // picture look like a link.
    if (isMakerWebUrl(m_clickUrl))
        m_form->imageLabel->setCursor(Qt::PointingHandCursor);
    connect(m_form->imageLabel, &MClickableLabel::clicked, this, &MNotificationsDlg::imageLabel_clicked);
    setMacFixedSize();
}

MNotificationsDlg::~MNotificationsDlg() = default;

MClickableLabel* MNotificationsDlg::imageLabel() const
{
    return m_form->imageLabel;
}

QDialogButtonBox* MNotificationsDlg::buttonBox() const
{
    return m_form->buttonBox;
}

void MNotificationsDlg::imageLabel_clicked()
{
    // The address comes from the feed: only an https one on the maker's
    // hosts goes to the browser.
    if (isMakerWebUrl(m_clickUrl))
        openWebPage(m_clickUrl, this);
}
