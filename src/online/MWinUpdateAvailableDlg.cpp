/*
 * Builds the notice about a newer version and opens the page that describes it. The caller passes
 * the version through setVersion and reads the answer from the dialog's result, as the buttons
 * only accept or reject. The choice about automatic checks is written to the global preferences
 * when the dialog is destroyed, not when a button is pressed.
 */
#include "online/MWinUpdateAvailableDlg.h"

#include "catalog/ProgramInfo.h"
#include "core/ImageHelpers.h"
#include "model/MPreferences.h"
#include "platform/ServiceEndpoints.h"
#include "platform/UrlOpener.h"
#include "shell/MGlobalObject.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void openUpdateDetailsPage(QWidget* parent)
{
    QUrl page = serviceEndpoints().urlFor(programInfo().m_updatePages[0]);
    // A page of the maker's is never opened unencrypted. Without a web host
    // there is no page, and "https:" alone is no address to offer.
    if (!page.isEmpty())
        page.setScheme(QStringLiteral("https"));
    openWebPage(page, parent);
}

MWinUpdateAvailableDlg::MWinUpdateAvailableDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MWinUpdateAvailableDlg"));
    resize(389, 150);
    setWindowTitle(tr("Update Available"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);

    auto* row = new QHBoxLayout();
    // setVersion later replaces this whole text, not just the number.
    newVersion = new QLabel(tr("Version 2.50 is now available."), this);
    newVersion->setObjectName(QStringLiteral("newVersion"));
    row->addWidget(newVersion);
    details = new QLabel(tr("<a href=\"1\">Details</a>"), this);
    details->setObjectName(QStringLiteral("details"));
    details->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    row->addWidget(details);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Item 2 is the spacer after the two labels. It takes the spare width, which keeps the link
    // right beside the version text.
    row->setStretch(2, 1);
    layout->addLayout(row);

    currentVersion = new QLabel(this);
    currentVersion->setObjectName(QStringLiteral("currentVersion"));
    layout->addWidget(currentVersion);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    stopAutoChecks = new QCheckBox(tr("Stop automatically checking for updates"), this);
    stopAutoChecks->setObjectName(QStringLiteral("stopAutoChecks"));
    layout->addWidget(stopAutoChecks);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);
    // Accepting only closes the dialog; no update is started here.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Connects on_details_linkActivated through the object name "details", so it has to follow the
    // setObjectName calls.
    QMetaObject::connectSlotsByName(this);
    currentVersion->setText(tr("You are using version %1.").arg(runningProgramVersion().print(2).toQString()));
    // Changes the caption only; the button keeps its accept role.
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Update Now"));
    watchColorScheme(this);
}

MWinUpdateAvailableDlg::~MWinUpdateAvailableDlg()
{
    MPreferences& preferences = globalObject.preferences;
    // The box asks to stop, the preference says to check, hence the inversion: ticked stores 0,
    // unticked 1. The box starts unticked, so closing the dialog untouched stores 1. It can still
    // be read here because child widgets are deleted later, by the base class destructor.
    preferences.autoCheckForUpdates = stopAutoChecks->isChecked() ? 0 : 1;
    preferences.save();
}

void MWinUpdateAvailableDlg::setVersion(const QString& version)
{
    newVersion->setText(tr("Version %1 is now available.").arg(version));
}

void MWinUpdateAvailableDlg::on_details_linkActivated(const QString& /*link*/)
{
    openUpdateDetailsPage(this);
}
