/*
 * Runs the sign-in dialog, from building its widgets to turning the client's answer into a message
 * or a close. OK hands the typed address and password to the shared client in globalObject, and
 * the answer comes back through its doneSignIn signal. Success accepts the dialog; a failure shows
 * its reason and turns OK on again for another try. Closing the dialog while the client is busy
 * cancels the sign-in first. MVeyraInterface::runSignInDialog wraps all of this in one blocking
 * call.
 */
#include "online/MVeyraSignInDlg.h"

#include "core/ImageHelpers.h"
#include "core/SystemHelpers.h"
#include "platform/ServiceEndpoints.h"
#include "platform/UrlOpener.h"
#include "shell/MGlobalObject.h"
#include "shell/MSystemWatcher.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Serves both as the translation context and as the dialog's default object name. Translations are
// looked up under this exact text, so changing it would lose them.
const char* const kSignInContext = "MVeyraSignInDlg";
const char* const kErrorStyle = "QLineEdit { color: red; }";

QString signInTr(const char* text)
{
    return QCoreApplication::translate(kSignInContext, text);
}

} // namespace

// Holds plain pointers only. The widgets are children of the dialog, which deletes them, so this
// struct needs no destructor of its own.
struct MVeyraSignInDlg::Ui
{
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* emailEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QLabel* label_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* aboutLabel = nullptr;
    QLabel* signUpLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        // A name given to the dialog beforehand is kept.
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QLatin1String(kSignInContext));
        dialog->resize(333, 144);
        dialog->setMinimumWidth(300);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("label"));
        label->setFocusPolicy(Qt::StrongFocus);
        label->setWordWrap(false);
        verticalLayout->addWidget(label);

        // The object names of the button box and the two links are part of the wiring:
        // connectSlotsByName pairs them with the on_..._... slots. The creation order of the
        // fields also sets the order in which Tab visits them.
        emailEdit = new QLineEdit(dialog);
        emailEdit->setObjectName(QStringLiteral("emailEdit"));
        verticalLayout->addWidget(emailEdit);

        passwordEdit = new QLineEdit(dialog);
        passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
        passwordEdit->setEchoMode(QLineEdit::Password);
        verticalLayout->addWidget(passwordEdit);

        label_2 = new QLabel(dialog);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setFocusPolicy(Qt::StrongFocus);
        // Word wrap makes the layout's height depend on its width, which doneSignIn takes into
        // account when it grows the dialog.
        label_2->setWordWrap(true);
        verticalLayout->addWidget(label_2);

        // Created without a parent; adding it to the vertical layout below hands it over.
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        aboutLabel = new QLabel(dialog);
        aboutLabel->setObjectName(QStringLiteral("aboutLabel"));
        aboutLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        horizontalLayout->addWidget(aboutLabel);
        horizontalLayout->addItem(new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
        signUpLabel = new QLabel(dialog);
        signUpLabel->setObjectName(QStringLiteral("signUpLabel"));
        signUpLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        horizontalLayout->addWidget(signUpLabel);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        horizontalLayout->addWidget(buttonBox);
        verticalLayout->addLayout(horizontalLayout);

        retranslateUi(dialog);
        // OK only starts the sign-in; the answer decides whether the dialog
        // closes.
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        // Must come after the object names are set. It connects on_buttonBox_accepted and the two
        // linkActivated slots; renaming a widget or a slot breaks its connection without a compile
        // error.
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(signInTr("Orvanta Works"));
        label->setText(signInTr("Sign in to Orvanta Works"));
        emailEdit->setPlaceholderText(signInTr("Email address"));
        emailEdit->setAccessibleName(signInTr("Email address"));
        passwordEdit->setPlaceholderText(signInTr("Password"));
        passwordEdit->setAccessibleName(signInTr("Password"));
        // The information line starts empty, so running this again would also wipe a message shown
        // there.
        label_2->setText(QString());
        label_2->setAccessibleName(signInTr("Information"));
        // The link targets are mere markers: the slots ignore them and work out the page
        // themselves.
        aboutLabel->setText(QStringLiteral("<a href=\"2\">%1</a>").arg(signInTr("About")));
        signUpLabel->setText(QStringLiteral("<a href=\"1\">%1</a>").arg(signInTr("Sign up")));
    }
};

MVeyraSignInDlg::MVeyraSignInDlg(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The dialog is the context: a reply that arrives after it closed finds
    // no connection.
    connect(&globalObject.veyra(), &MVeyraInterface::doneSignIn, this, &MVeyraSignInDlg::doneSignIn);
    // textEdited fires for typing but not for setText, so setEmail does not count as an edit.
    connect(ui->emailEdit, &QLineEdit::textEdited, this, &MVeyraSignInDlg::fields_edited);
    connect(ui->passwordEdit, &QLineEdit::textEdited, this, &MVeyraSignInDlg::fields_edited);
    watchColorScheme(this);
    m_watcher = new MSystemWatcher(this, this);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MVeyraSignInDlg::reapplyStyleSheets);
    // The links take keyboard focus, and the event filter lets Space, Return and Enter open them
    // as a click does.
    for (QLabel* link : {ui->aboutLabel, ui->signUpLabel}) {
        link->setFocusPolicy(Qt::StrongFocus);
        link->installEventFilter(this);
    }
    ui->aboutLabel->setAccessibleName(signInTr("About"));
    ui->signUpLabel->setAccessibleName(signInTr("Sign up"));
}

MVeyraSignInDlg::~MVeyraSignInDlg() = default;

void MVeyraSignInDlg::setEmail(const QString& email)
{
    ui->emailEdit->setText(email);
    // An empty address leaves the focus alone, since the address still has to be typed.
    if (!email.isEmpty())
        ui->passwordEdit->setFocus(Qt::OtherFocusReason);
}

// Only the connection and service messages use the failure text. None leaves the switch and gets
// the credentials message at the end, as would a value without a case.
QString MVeyraSignInDlg::refusalMessage(MVeyraInterface::SignInNextStep nextStep, const QString& failure)
{
    switch (nextStep) {
    case MVeyraInterface::ConnectionFailed:
        return signInTr("Orvanta Works could not be reached (%1). Check the internet connection and try again.")
            .arg(failure);
    case MVeyraInterface::ServiceFailed:
        return signInTr("Orvanta Works could not answer the sign-in (%1). Try again later.").arg(failure);
    case MVeyraInterface::SignInOnWeb:
        return signInTr("Sign in once at %1, then try again.").arg(serviceEndpoints().onlineWebHost);
    case MVeyraInterface::UpdateApp:
        return signInTr("Update %1 to keep posting to Orvanta Works.").arg(globalObject.programInfo.m_trFullName);
    case MVeyraInterface::None:
        break;
    }
    return signInTr("Check the email address and password and try again.");
}

QUrl MVeyraSignInDlg::aboutUrl()
{
    const QString host = serviceEndpoints().onlineWebHost;
    // Without a host the result is an empty QUrl rather than a bare scheme. signUpUrl keeps the
    // same rule.
    return host.isEmpty() ? QUrl() : QUrl(QStringLiteral("https://") + host);
}

QUrl MVeyraSignInDlg::signUpUrl()
{
    const QString host = serviceEndpoints().onlineSignUpHost;
    return host.isEmpty() ? QUrl() : QUrl(QStringLiteral("https://%1/signup").arg(host));
}

// Connected by name in setupUi. OK goes off before signIn is called, so that an answer arriving
// during the call can turn it on again. The local copies are scrubbed only after signIn returns;
// doing so earlier would pass on wiped text.
void MVeyraSignInDlg::on_buttonBox_accepted()
{
    // Only OK waits: Cancel stays the way out of a sign-in that takes long.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    QString email = ui->emailEdit->text();
    QString password = ui->passwordEdit->text();
    globalObject.veyra().signIn(email, password);
    scrubString(email);
    scrubString(password);
}

void MVeyraSignInDlg::doneSignIn(bool success, MVeyraInterface::SignInNextStep nextStep)
{
    // Accepting is what makes exec, and so runSignInDialog, report success.
    if (success) {
        accept();
        return;
    }
    const QString message = refusalMessage(nextStep, globalObject.veyra().signInFailure);
    // Red fields say the credentials were refused; a sign-in that never
    // reached the service leaves them as they are.
    const bool refused = nextStep != MVeyraInterface::ConnectionFailed && nextStep != MVeyraInterface::ServiceFailed;
    // None, SignInOnWeb and UpdateApp count as refused and turn both fields red. For the other two
    // steps the sheets are emptied, which also removes the red of an earlier refusal.
    ui->emailEdit->setStyleSheet(refused ? QLatin1String(kErrorStyle) : QString());
    ui->passwordEdit->setStyleSheet(refused ? QLatin1String(kErrorStyle) : QString());
    // With the old password selected, typing replaces it.
    if (refused)
        ui->passwordEdit->selectAll();
    ui->buttonBox->setEnabled(true);
    // Needs its own call: enabling the box does not enable a button that was switched off by
    // itself.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    // An accessible name takes the place of the label's text for a screen reader, so the message
    // has to be part of it.
    ui->label_2->setAccessibleName(signInTr("Information. %1").arg(message));
    ui->label_2->setText(message);
    // A long message needs more lines: the dialog grows to show them, and
    // never shrinks under the user.
    layout()->activate();
    // Measured at the current width, as only the height may change. If the layout needs 170 and
    // the dialog is 144 high, it grows to 170; if it needs 130, it stays at 144.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    if (needed > height())
        resize(width(), needed);
}

void MVeyraSignInDlg::fields_edited()
{
    // A refusal concerns the pair, so editing either field clears the red from both. The message
    // stays.
    ui->emailEdit->setStyleSheet(QString());
    ui->passwordEdit->setStyleSheet(QString());
}

void MVeyraSignInDlg::reapplyStyleSheets()
{
    // Setting the same sheet again makes the red follow the new palette.
    for (QLineEdit* edit : {ui->emailEdit, ui->passwordEdit}) {
        // Read before the reset, so a field without red gets its empty sheet back and stays plain.
        const QString sheet = edit->styleSheet();
        edit->setStyleSheet(QString());
        edit->setStyleSheet(sheet);
    }
}

void MVeyraSignInDlg::on_signUpLabel_linkActivated(const QString&)
{
    openWebPage(signUpUrl(), this);
}

void MVeyraSignInDlg::on_aboutLabel_linkActivated(const QString&)
{
    openWebPage(aboutUrl(), this);
}

bool MVeyraSignInDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast to QKeyEvent below, which is valid only for key events.
    if (event->type() == QEvent::KeyPress && (watched == ui->aboutLabel || watched == ui->signUpLabel)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ui->aboutLabel)
                on_aboutLabel_linkActivated(QString());
            else
                on_signUpLabel_linkActivated(QString());
            // Stops the key here. Passed on, Return could reach the dialog and press its default
            // button, starting a sign-in.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Cancel arrives here too: the button box is connected to QDialog::reject, but that function is
// virtual, so this override runs.
void MVeyraSignInDlg::reject()
{
    if (globalObject.veyra().isSigningIn())
        globalObject.veyra().cancelSignIn();
    QDialog::reject();
}

// Blocks in exec until the dialog closes. The address is the client's own member, filled in only
// when the preference to remember it is on. The dialog lives on the stack, so its connection to
// the client ends with this call.
bool MVeyraInterface::runSignInDialog()
{
    MVeyraSignInDlg dialog(globalObject.mainWindow);
    if (globalObject.preferences.veyraRememberEmail != 0)
        dialog.setEmail(email);
    return dialog.exec() == QDialog::Accepted;
}
