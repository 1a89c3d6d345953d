/*
 * Lets the user choose between no proxy, the system's proxy and manual settings, and stores and
 * applies that choice on OK. The constructor builds the widgets through Form::setupUi, opens the
 * settings group and calls fill, which loads the stored choice and both sets of fields. From then
 * on the toggled slots keep each group of fields enabled only while its radio button is checked.
 * on_buttonBox_accepted validates the manual fields, writes the settings, passes the password to
 * MGlobalObject separately, applies the result and only then closes the dialog.
 */
#include "online/MConfigureProxy.h"

#include "core/MLogFile.h"
#include "core/SystemHelpers.h"
#include "shell/MGlobalObject.h"
#include "shell/MSystemWatcher.h"
#include "view/DialogFormParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Translations are looked up under this context, so changing the text detaches the dialog from its
// existing translations.
const char* const kConfigureProxyContext = "MConfigureProxy";

QString configureProxyTr(const char* text)
{
    return QCoreApplication::translate(kConfigureProxyContext, text);
}

// These numbers are saved under "ProxyChoice", so renumbering them would change the meaning of
// settings already stored.
constexpr int kProxyDialogNone = 0;
constexpr int kProxyDialogSystem = 1;
constexpr int kProxyDialogCustom = 2;
constexpr int kProxyFieldMinimumWidth = 145;

QLabel* proxyFieldLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(configureProxyTr(text), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The labels are not set as buddies of their fields, so the accessible name is what tells a screen
// reader which field has the focus, and whether it belongs to the system or the manual group.
QLineEdit* proxyField(QWidget* parent, const char* name, const char* accessibleName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(kProxyFieldMinimumWidth);
    edit->setAccessibleName(configureProxyTr(accessibleName));
    return edit;
}

// Port 0 stands for "not set" and gives an empty field; 8080 gives "8080".
QString proxyPortText(quint16 port)
{
    return port == 0 ? QString() : QString::number(port);
}

// The type alone does not decide: a NoProxy value that still carries a host, port, user or
// password is not counted as "none". Nor is a default-constructed QNetworkProxy, whose type is
// DefaultProxy.
bool isNoProxyValue(const QNetworkProxy& proxy)
{
    return proxy.type() == QNetworkProxy::NoProxy && proxy.hostName().isEmpty() && proxy.port() == 0 &&
           proxy.user().isEmpty() && proxy.password().isEmpty();
}

} // namespace

// Plain pointers to the dialog's widgets. The widgets are children of the dialog and are deleted
// by it, so destroying the Form frees none of them.
struct MConfigureProxy::Form
{
    QRadioButton* noProxy = nullptr;
    QRadioButton* useSystem = nullptr;
    // Null after fill has found no system proxy, so check it before use.
    QGridLayout* gridLayout = nullptr;
    QLineEdit* sysHost = nullptr;
    QLineEdit* sysPort = nullptr;
    QLineEdit* sysType = nullptr;
    QFrame* line = nullptr;
    QRadioButton* useCustom = nullptr;
    QLineEdit* usrHost = nullptr;
    QLineEdit* usrUserName = nullptr;
    QLineEdit* usrPort = nullptr;
    QLineEdit* usrPassword = nullptr;
    QComboBox* usrType = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    // Each group's labels and fields, enabled together with its radio button.
    QList<QWidget*> systemWidgets;
    QList<QWidget*> customWidgets;

    void setupUi(QDialog* dialog)
    {
        auto* verticalLayout = beginDialogForm(dialog, kConfigureProxyContext, QSize(491, 348),
                                               configureProxyTr("Proxy Configuration"));

        // The three radio buttons exclude each other because they share the dialog as parent;
        // moving one into another container widget would break that.
        noProxy = new QRadioButton(configureProxyTr("No proxy"), dialog);
        noProxy->setObjectName(QStringLiteral("noProxy"));
        noProxy->setChecked(true);
        verticalLayout->addWidget(noProxy);
        auto* line_2 = sunkenLine(dialog, "line_2");
        verticalLayout->addWidget(line_2);

        useSystem = new QRadioButton(configureProxyTr("Use system proxy"), dialog);
        useSystem->setObjectName(QStringLiteral("useSystem"));
        useSystem->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        verticalLayout->addWidget(useSystem);
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        auto* sysHostLabel = proxyFieldLabel(dialog, "sysHostLabel", "Host Name:");
        sysHost = proxyField(dialog, "sysHost", "System proxy host name");
        auto* sysPortLabel = proxyFieldLabel(dialog, "sysPortLabel", "Port:");
        sysPort = proxyField(dialog, "sysPort", "System proxy port");
        auto* sysTypeLabel = proxyFieldLabel(dialog, "sysTypeLabel", "Type:");
        sysType = proxyField(dialog, "sysType", "System proxy type");
        for (QLineEdit* edit : {sysHost, sysPort, sysType})
            edit->setReadOnly(true);
        gridLayout->addWidget(sysHostLabel, 0, 0);
        gridLayout->addWidget(sysHost, 0, 1);
        gridLayout->addWidget(sysPortLabel, 1, 0);
        gridLayout->addWidget(sysPort, 1, 1);
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
        gridLayout->addWidget(sysTypeLabel, 2, 0);
        gridLayout->addWidget(sysType, 2, 1);
        verticalLayout->addLayout(gridLayout);
        line = sunkenLine(dialog, "line");
        verticalLayout->addWidget(line);

        useCustom = new QRadioButton(configureProxyTr("Use manual settings"), dialog);
        useCustom->setObjectName(QStringLiteral("useCustom"));
        verticalLayout->addWidget(useCustom);
        auto* gridLayout_2 = new QGridLayout();
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setSizeConstraint(QLayout::SetMinimumSize);
        auto* usrHostLabel = proxyFieldLabel(dialog, "usrHostLabel", "Host Name:");
        usrHost = proxyField(dialog, "usrHost", "Manual settings host name");
        auto* usrUserNameLabel = proxyFieldLabel(dialog, "usrUserNameLabel", "User Name:");
        usrUserName = proxyField(dialog, "usrUserName", "Manual settings user name");
        auto* usrPortlabel = proxyFieldLabel(dialog, "usrPortlabel", "Port:");
        usrPort = proxyField(dialog, "usrPort", "Manual settings port");
        // Digits only as the user types; the OK button still checks the
        // range, as text can arrive by other ways than typing.
        const QRegularExpression digits(QStringLiteral("[0-9]{0,5}"));
        // The pattern limits length and characters but not the value: 99999 can be typed and is
        // turned down later by isUsablePort.
        usrPort->setValidator(new QRegularExpressionValidator(digits, usrPort));
        usrPort->setInputMethodHints(Qt::ImhDigitsOnly);
        auto* usrPassLabel = proxyFieldLabel(dialog, "usrPassLabel", "Password:");
        usrPassword = proxyField(dialog, "usrPassword", "Manual settings password");
        usrPassword->setEchoMode(QLineEdit::Password);
        auto* usrTypeLabel = proxyFieldLabel(dialog, "usrTypeLabel", "Type:");
        usrType = new QComboBox(dialog);
        usrType->setObjectName(QStringLiteral("usrType"));
        // The order matters: the index is what gets stored under "Type", and fill selects 0 for
        // SOCKS5 and 1 for anything else. A new type belongs at the end, with fill extended to
        // match.
        usrType->addItem(configureProxyTr("Socks5"));
        usrType->addItem(configureProxyTr("HTTP"));
        usrType->setAccessibleName(configureProxyTr("Manual settings type"));
        gridLayout_2->addWidget(usrHostLabel, 0, 0);
        gridLayout_2->addWidget(usrHost, 0, 1);
        gridLayout_2->addWidget(usrUserNameLabel, 0, 2);
        gridLayout_2->addWidget(usrUserName, 0, 3);
        gridLayout_2->addWidget(usrPortlabel, 1, 0);
        gridLayout_2->addWidget(usrPort, 1, 1);
        gridLayout_2->addWidget(usrPassLabel, 1, 2);
        gridLayout_2->addWidget(usrPassword, 1, 3);
        gridLayout_2->addWidget(usrTypeLabel, 2, 0);
        gridLayout_2->addWidget(usrType, 2, 1);
        verticalLayout->addLayout(gridLayout_2);

        buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        verticalLayout->addWidget(buttonBox);

        // The focus moves through the manual fields row by row, as the grid shows them: host and
        // user name, port and password, then type.
        QWidget::setTabOrder(noProxy, useSystem);
        QWidget::setTabOrder(useSystem, sysHost);
        QWidget::setTabOrder(sysHost, sysPort);
        QWidget::setTabOrder(sysPort, sysType);
        QWidget::setTabOrder(sysType, useCustom);
        QWidget::setTabOrder(useCustom, usrHost);
        QWidget::setTabOrder(usrHost, usrUserName);
        QWidget::setTabOrder(usrUserName, usrPort);
        QWidget::setTabOrder(usrPort, usrPassword);
        QWidget::setTabOrder(usrPassword, usrType);

        // Only Cancel is connected by hand. OK and the two toggled signals are connected by
        // connectSlotsByName, which matches object names with slots such as on_buttonBox_accepted;
        // renaming "buttonBox", "useSystem" or "useCustom" silently cuts the link. The call must
        // come after those widgets exist. OK is not tied to accept() here, so its slot can keep
        // the dialog open.
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QMetaObject::connectSlotsByName(dialog);

        systemWidgets = {sysHostLabel, sysHost, sysPortLabel, sysPort, sysTypeLabel, sysType};
        customWidgets = {usrHostLabel, usrHost,      usrUserNameLabel, usrUserName,  usrPortlabel,
                         usrPort,      usrPassLabel, usrPassword,      usrTypeLabel, usrType};
    }
};

MConfigureProxy::MConfigureProxy(QWidget* parent) : MConfigureProxy(MGlobalObject::systemProxy(), parent) {}

// The order of the steps matters: setupUi creates the widgets that fill writes to, and the group
// must be open before fill reads "ProxyChoice", or the key would be looked up outside "Proxy".
MConfigureProxy::MConfigureProxy(const QNetworkProxy& system, QWidget* parent)
    : QDialog(parent)
    , form(std::make_unique<Form>())
    , systemProxy(system)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    form->setupUi(this);
    settings.beginGroup(QStringLiteral("Proxy"));
    fill();
    // The toggled slots alone are not enough at the start, as a button whose state does not change
    // sends no signal. With a stored choice of 0, "No proxy" is already checked by setupUi, no
    // slot runs, and both groups would stay enabled without these two calls.
    enableSystemWidgets(form->useSystem->isChecked());
    enableCustomWidgets(form->useCustom->isChecked());
    if (!form->useCustom->isChecked())
        clearErrorBorders();
    watcher = new MSystemWatcher(this, this);
    connect(watcher, &MSystemWatcher::paletteChanged, this, &MConfigureProxy::restyleAfterPaletteChange);
}

MConfigureProxy::~MConfigureProxy()
{
    // The password field's text is the only copy the dialog holds.
    QString password = form->usrPassword->text();
    // QString shares its buffer until one side writes to it. The field therefore lets go of the
    // text before the local string is scrubbed; otherwise a write would detach the string and
    // leave the field's characters as they were.
    form->usrPassword->clear();
    scrubString(password);
}

// Surrounding blanks are ignored and leading zeros allowed: " 8080 " gives 8080 and "00080" gives
// 80. "+80", "0", "70000" and an empty text are refused. The port is written only on success, so
// on failure the caller's variable keeps its value.
bool MConfigureProxy::isUsablePort(const QString& text, quint16* port)
{
    // Digits only: toUInt would also take a sign.
    const QString digits = text.trimmed();
    // Five digits are enough for 65535 and keep the value far below the limit of uint, so the
    // conversion cannot overflow.
    if (digits.isEmpty() || digits.size() > 5)
        return false;
    // The comparison with '0' and '9' admits ASCII digits only; QChar::isDigit would also accept
    // the digits of other scripts.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const uint value = digits.toUInt(&ok, 10);
    if (!ok || value < 1 || value > 65535)
        return false;
    if (port)
        *port = quint16(value);
    return true;
}

void MConfigureProxy::fill()
{
    // With nothing stored the system proxy is chosen. A number other than 0 or 1 selects the
    // manual settings, while a value that cannot be read as a number becomes 0 and selects "No
    // proxy".
    const int choice = settings.value(QStringLiteral("ProxyChoice"), kProxyDialogSystem).toInt();
    if (choice == kProxyDialogNone)
        form->noProxy->setChecked(true);
    else if (choice == kProxyDialogSystem)
        form->useSystem->setChecked(true);
    else
        form->useCustom->setChecked(true);

    // With no system proxy the group disappears but its button stays usable. Deleting the layout
    // removes the rows' spacing, not the widgets, which belong to the dialog; so the texts set
    // below and the loops over systemWidgets still work on them. This comes before the maximum
    // height is set, so that the limit is taken from the smaller form.
    if (isNoProxyValue(systemProxy)) {
        form->useSystem->setText(QStringLiteral("Use system proxy (None detected)"));
        for (QWidget* widget : form->systemWidgets)
            widget->hide();
        delete form->gridLayout;
        form->gridLayout = nullptr;
        resize(sizeHint());
    }
    // The dialog may grow in width only.
    setMaximumHeight(sizeHint().height());

    form->sysHost->setText(systemProxy.hostName());
    form->sysPort->setText(proxyPortText(systemProxy.port()));
    // Every type other than SOCKS5 is shown as HTTP.
    form->sysType->setText(systemProxy.type() == QNetworkProxy::Socks5Proxy ? QStringLiteral("Socks5")
                                                                             : QStringLiteral("HTTP"));

    customProxy = MGlobalObject::loadCustomProxy();
    form->usrHost->setText(customProxy.hostName());
    form->usrPort->setText(proxyPortText(customProxy.port()));
    form->usrType->setCurrentIndex(customProxy.type() == QNetworkProxy::Socks5Proxy ? 0 : 1);
    form->usrUserName->setText(customProxy.user());
    form->usrPassword->setText(customProxy.password());
    // The loaded proxy keeps no copy of the password beyond the field's.
    customProxy.setPassword(QString());
}

void MConfigureProxy::enableSystemWidgets(bool enabled)
{
    for (QWidget* widget : form->systemWidgets)
        widget->setEnabled(enabled);
}

void MConfigureProxy::enableCustomWidgets(bool enabled)
{
    for (QWidget* widget : form->customWidgets)
        widget->setEnabled(enabled);
}

void MConfigureProxy::clearErrorBorders()
{
    form->usrHost->setStyleSheet(QString());
    form->usrPort->setStyleSheet(QString());
}

void MConfigureProxy::restyleAfterPaletteChange()
{
    // Setting the sheet again draws a red border in the new palette.
    form->usrHost->setStyleSheet(form->usrHost->styleSheet());
    form->usrPort->setStyleSheet(form->usrPort->styleSheet());
}

void MConfigureProxy::on_useSystem_toggled(bool checked)
{
    enableSystemWidgets(checked);
}

// Leaving the manual settings also drops the red borders of a refused OK, so that disabled fields
// do not look like the cause of an error.
void MConfigureProxy::on_useCustom_toggled(bool checked)
{
    enableCustomWidgets(checked);
    if (!checked)
        clearErrorBorders();
}

// Nothing is written until the choice has passed its checks, so a refused OK leaves the stored
// settings unchanged. Choosing "No proxy" or the system proxy rewrites only "ProxyChoice"; manual
// values stored earlier stay and reappear the next time.
void MConfigureProxy::on_buttonBox_accepted()
{
    if (form->noProxy->isChecked()) {
        settings.setValue(QStringLiteral("ProxyChoice"), kProxyDialogNone);
    } else if (form->useSystem->isChecked()) {
        settings.setValue(QStringLiteral("ProxyChoice"), kProxyDialogSystem);
    } else {
        // A port that is no number, or outside 1 to 65535, is refused like
        // an empty one rather than stored as a port that cannot work.
        const bool hostGiven = !form->usrHost->text().trimmed().isEmpty();
        quint16 port = 0;
        const bool portGiven = isUsablePort(form->usrPort->text(), &port);
        const QString errorSheet = QLatin1String(kErrorStyleSheet);
        // Both sheets are set on each attempt, so a field corrected since the last one loses its
        // border even when the other is still refused.
        form->usrHost->setStyleSheet(hostGiven ? QString() : errorSheet);
        form->usrPort->setStyleSheet(portGiven ? QString() : errorSheet);
        if (!hostGiven || !portGiven)
            return;
        settings.setValue(QStringLiteral("ProxyChoice"), kProxyDialogCustom);
        // The host is trimmed as it was for the check, but the user name and password are kept
        // exactly as typed, since blanks may belong to them.
        settings.setValue(QStringLiteral("HostName"), form->usrHost->text().trimmed());
        settings.setValue(QStringLiteral("Port"), uint(port));
        settings.setValue(QStringLiteral("Type"), form->usrType->currentIndex());
        settings.setValue(QStringLiteral("UserName"), form->usrUserName->text());
        // The password is not written to the settings object. It is held in a named variable
        // rather than passed as a temporary so that it can be scrubbed after the call.
        QString password = form->usrPassword->text();
        MGlobalObject::storeCustomProxyPassword(password);
        scrubString(password);
    }
    // The settings are written out before they are applied, so the new choice is already stored
    // when applyProxySettings runs.
    settings.sync();
    globalObject.applyProxySettings();
    accept();
}
