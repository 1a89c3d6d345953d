/*
 * Operates the proxy dialog through its widgets and checks what it leaves behind in the settings,
 * the secret store, the network manager and the log. A test writes values under the Proxy group,
 * calls open() to build a dialog from them, changes fields by object name and presses OK or
 * Cancel. The fixture replaces the outside world with a settings sandbox, an in-memory secret
 * store and its own network manager, which the dialog reaches through globalObject. Settings have
 * to be written before open(), because a dialog that already exists is not loaded again.
 */
#include "online/MConfigureProxy.h"

#include "platform/SecretStore.h"
#include "shell/LogCapture.h"
#include "shell/MGlobalObject.h"
#include "support/SettingsSandbox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace configureproxytest {

// A field in error carries exactly this style sheet and a good one carries none, so the tests
// compare the whole string.
const QString kRed = QLatin1String(MConfigureProxy::kErrorStyleSheet);

const QNetworkProxy kSystemHttp(QNetworkProxy::HttpProxy, QStringLiteral("sys.proxy.lan"), 3128);

class ConfigureProxyTest : public ::testing::Test
{
protected:
    ConfigureProxyTest() : m_secretsInUse(m_secrets)
    {
        // A marker that no test enters in the dialog: as long as the manager still has this host
        // name, the dialog has applied nothing.
        m_manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("untouched"), 1));
        globalObject.networkManager = &m_manager;
    }
    // Runs before the members are destroyed, so the global pointer never refers to a dead manager.
    ~ConfigureProxyTest() override { globalObject.networkManager = nullptr; }

    void store(const char* key, const QVariant& value)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Proxy/") + QLatin1String(key), value);
    }
    QVariant stored(const char* key) const
    {
        QSettings settings;
        return settings.value(QStringLiteral("Proxy/") + QLatin1String(key));
    }
    QString settingsFileText() const
    {
        // QSettings delays its writes, so they are flushed before the file is read. Objects for
        // the same store share their data within a process, which lets a temporary flush what
        // another one wrote. A file that cannot be opened gives a null string, so two reads
        // without a file compare equal.
        QSettings().sync();
        QFile file(m_sandbox.storeFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    MConfigureProxy& open(const QNetworkProxy& system = kSystemHttp)
    {
        // The new dialog is built before the old one is deleted. Widget pointers taken from an
        // earlier dialog are invalid after this call.
        m_dialog = std::make_unique<MConfigureProxy>(system, nullptr);
        return *m_dialog;
    }
    template <typename T>
    T* child(const char* name) const
    {
        // The lookup goes by exact object name, so renaming a widget in the form breaks the tests
        // here. A miss is reported with the name, and null goes back to the caller.
        T* widget = m_dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    QRadioButton* radio(const char* name) const { return child<QRadioButton>(name); }
    void pressOk() const
    {
        // click() runs the connected slots before it returns, so the outcome can be checked on the
        // next line without showing the dialog or running its event loop.
        child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    }
    void chooseManual(const QString& host, const QString& port)
    {
        radio("useCustom")->setChecked(true);
        // setText does not pass through a validator, so the tests can place text such as "abc" in
        // the port field that a user could not type.
        edit("usrHost")->setText(host);
        edit("usrPort")->setText(port);
    }

    // The sandbox is built first and destroyed last, so it surrounds the other members' use of
    // QSettings. m_secretsInUse is constructed from m_secrets and must follow it. The dialog comes
    // last, so it is gone before the manager and the stores it works with.
    SettingsSandbox m_sandbox;
    MemorySecretStore m_secrets;
    ScopedSecretStore m_secretsInUse;
    LogCapture m_log;
    QNetworkAccessManager m_manager;
    std::unique_ptr<MConfigureProxy> m_dialog;
};

const char* const kSystemWidgets[] = {"sysHostLabel", "sysHost", "sysPortLabel", "sysPort", "sysTypeLabel", "sysType"};
// The spelling must match the form exactly, including the small l in usrPortlabel.
const char* const kCustomWidgets[] = {"usrHostLabel", "usrHost",     "usrUserNameLabel", "usrUserName",
                                      "usrPortlabel", "usrPort",     "usrPassLabel",     "usrPassword",
                                      "usrTypeLabel", "usrType"};

} // namespace configureproxytest

using namespace configureproxytest;

TEST_F(ConfigureProxyTest, TheStoredChoiceIsChecked)
{
    struct Case
    {
        // Empty means that no choice is stored at all, as on a first start.
        std::optional<int> choice;
        const char* checked;
    };
    // With nothing stored the system proxy is chosen. The out-of-range values 7 and -1 select the
    // manual proxy just as 2 does.
    const Case cases[] = {{std::nullopt, "useSystem"}, {0, "noProxy"}, {1, "useSystem"}, {2, "useCustom"},
                          {7, "useCustom"},           {-1, "useCustom"}};
    for (const Case& c : cases) {
        // Clears what the previous round stored, so the cases do not depend on their order.
        QSettings().remove(QStringLiteral("Proxy"));
        if (c.choice)
            store("ProxyChoice", *c.choice);
        open();
        EXPECT_TRUE(radio(c.checked)->isChecked()) << c.checked;
        // Each group of widgets follows its own radio button. With choice 0 both flags are false,
        // so all sixteen widgets must be disabled.
        const bool system = radio("useSystem")->isChecked();
        const bool custom = radio("useCustom")->isChecked();
        for (const char* name : kSystemWidgets) {
            EXPECT_EQ(child<QWidget>(name)->isEnabled(), system) << name;
        }
        for (const char* name : kCustomWidgets) {
            EXPECT_EQ(child<QWidget>(name)->isEnabled(), custom) << name;
        }
    }
}

TEST_F(ConfigureProxyTest, TheSystemProxyIsShownOrReportedMissing)
{
    struct Case
    {
        QNetworkProxy proxy;
        const char* host;
        const char* port;
        const char* type;
    };
    // The last case shows two rules at once: a caching proxy is also listed as HTTP, and port 0
    // gives an empty field instead of "0".
    const Case cases[] = {
        {kSystemHttp, "sys.proxy.lan", "3128", "HTTP"},
        {QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("socks.lan"), 1080), "socks.lan", "1080", "Socks5"},
        {QNetworkProxy(QNetworkProxy::HttpCachingProxy, QStringLiteral("cache.lan"), 0), "cache.lan", "", "HTTP"},
    };
    for (const Case& c : cases) {
        open(c.proxy);
        EXPECT_EQ(edit("sysHost")->text(), QLatin1String(c.host));
        EXPECT_EQ(edit("sysPort")->text(), QLatin1String(c.port));
        EXPECT_EQ(edit("sysType")->text(), QLatin1String(c.type));
        EXPECT_EQ(radio("useSystem")->text(), QStringLiteral("Use system proxy"));
        for (const char* name : {"sysHost", "sysPort", "sysType"}) {
            EXPECT_TRUE(edit(name)->isReadOnly()) << name;
        }
        // isHidden tells whether the widget was hidden explicitly. isVisible would be false for
        // each widget here, because the dialog itself is not shown.
        EXPECT_FALSE(edit("sysHost")->isHidden());
    }

    // A system proxy of type NoProxy means that none was detected. The choice remains, with a
    // different text, but its details disappear.
    open(QNetworkProxy(QNetworkProxy::NoProxy));
    EXPECT_EQ(radio("useSystem")->text(), QStringLiteral("Use system proxy (None detected)"));
    for (const char* name : kSystemWidgets) {
        EXPECT_TRUE(child<QWidget>(name)->isHidden()) << name;
    }
    // The grid that held the details must be gone too, and the height is capped at the size hint,
    // so no empty space is left where they were.
    EXPECT_EQ(m_dialog->findChild<QLayout*>(QStringLiteral("gridLayout")), nullptr);
    EXPECT_EQ(m_dialog->maximumHeight(), m_dialog->sizeHint().height());
    // The system choice is still allowed, and stores 1.
    radio("useSystem")->setChecked(true);
    pressOk();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored("ProxyChoice").toInt(), 1);
}

TEST_F(ConfigureProxyTest, TheManualProxyLoadsFromTheSettingsAndTheSecretStore)
{
    struct Case
    {
        int storedType;
        int index;
    };
    // Only a stored 0 selects the first entry, Socks5. The other values, 1 as well as the unknown
    // 5 and -2, fall to index 1, HTTP.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{5, 1}, Case{-2, 1}}) {
        store("ProxyChoice", 2);
        store("HostName", QStringLiteral("manual.lan"));
        store("Port", 8080);
        store("Type", c.storedType);
        store("UserName", QStringLiteral("ann"));
        // The password comes from the secret store and not from the settings; the non-ASCII letter
        // shows that it survives the way into the field.
        m_secrets.writeSecret(QLatin1String(kProxyPasswordSecret), QStringLiteral("p\u00e4ss"));
        open();
        EXPECT_EQ(edit("usrHost")->text(), QStringLiteral("manual.lan"));
        EXPECT_EQ(edit("usrPort")->text(), QStringLiteral("8080"));
        EXPECT_EQ(child<QComboBox>("usrType")->currentIndex(), c.index) << c.storedType;
        EXPECT_EQ(edit("usrUserName")->text(), QStringLiteral("ann"));
        EXPECT_EQ(edit("usrPassword")->text(), QStringLiteral("p\u00e4ss"));
        // text() returns the real password in this mode too; only the display is masked.
        EXPECT_EQ(edit("usrPassword")->echoMode(), QLineEdit::Password);
    }
    // No port stored: the field is empty, not "0".
    QSettings().remove(QStringLiteral("Proxy/Port"));
    open();
    EXPECT_TRUE(edit("usrPort")->text().isEmpty());
}

TEST_F(ConfigureProxyTest, RequiredFieldsAndPortsGetTheRedBorder)
{
    struct Case
    {
        const char* host;
        const char* port;
        bool hostRed;
        bool portRed;
    };
    // A host of blanks counts as empty. The port must be plain digits from 1 to 65535: 65536 is
    // one too high, leading zeros do not rescue 0065536, and "+80" or "0x50" are refused although
    // a lenient number parser would accept them.
    const Case cases[] = {
        {"proxy.lan", "", false, true},       {"", "8080", true, false},        {"", "", true, true},
        {"  ", "8080", true, false},          {"proxy.lan", "0", false, true},  {"proxy.lan", "65536", false, true},
        {"proxy.lan", "99999", false, true},  {"proxy.lan", "abc", false, true}, {"proxy.lan", "80a", false, true},
        {"proxy.lan", "-1", false, true},     {"proxy.lan", "+80", false, true}, {"proxy.lan", "0x50", false, true},
        {"proxy.lan", "0065536", false, true}, {"proxy.lan", "\xd9\xa8\xd9\xa0", false, true},
    };
    for (const Case& c : cases) {
        QSettings().remove(QStringLiteral("Proxy"));
        // Starts from the system choice, so that a wrongly stored manual choice would show up as a
        // changed file.
        store("ProxyChoice", 1);
        const QString before = settingsFileText();
        open();
        chooseManual(QString::fromUtf8(c.host), QString::fromUtf8(c.port));
        pressOk();
        const std::string name = std::string(c.host) + " / " + c.port;
        EXPECT_EQ(edit("usrHost")->styleSheet(), c.hostRed ? kRed : QString()) << name;
        EXPECT_EQ(edit("usrPort")->styleSheet(), c.portRed ? kRed : QString()) << name;
        // Nothing stored, nothing applied, the dialog stays open.
        EXPECT_EQ(settingsFileText(), before) << name;
        // Rejected is also the result of a dialog that has not been closed yet, so this shows that
        // OK did not accept it.
        EXPECT_EQ(m_dialog->result(), QDialog::Rejected) << name;
        EXPECT_EQ(m_manager.proxy().hostName(), QStringLiteral("untouched")) << name;
    }
}

TEST_F(ConfigureProxyTest, AFilledManualProxyIsStoredAppliedAndLoggedWithoutItsPassword)
{
    // The accented letters exist in Latin-1 but the euro sign does not, so a plain Latin-1
    // conversion would lose part of this password.
    const QString password = QStringLiteral("s\u00e9cr\u00e8t\u20ac!");
    struct Case
    {
        const char* port;
        quint16 value;
        int type;
        QNetworkProxy::ProxyType applied;
    };
    const Case cases[] = {{"1", 1, 0, QNetworkProxy::Socks5Proxy},
                          {"65535", 65535, 1, QNetworkProxy::HttpProxy},
                          {"3128", 3128, 1, QNetworkProxy::HttpProxy}};
    for (const Case& c : cases) {
        // A capture for each round, so that lines logged in an earlier round cannot satisfy the
        // checks below.
        LogCapture log;
        open();
        // The first OK fails on purpose because of the empty port. The second one must then both
        // remove the red border and accept the corrected value.
        chooseManual(QStringLiteral("proxy.lan"), QString());
        pressOk();
        ASSERT_EQ(edit("usrPort")->styleSheet(), kRed);
        edit("usrPort")->setText(QLatin1String(c.port));
        child<QComboBox>("usrType")->setCurrentIndex(c.type);
        edit("usrUserName")->setText(QStringLiteral("ann"));
        edit("usrPassword")->setText(password);
        pressOk();

        EXPECT_EQ(edit("usrPort")->styleSheet(), QString());
        EXPECT_EQ(m_dialog->result(), QDialog::Accepted) << c.port;
        EXPECT_EQ(stored("ProxyChoice").toInt(), 2);
        EXPECT_EQ(stored("HostName").toString(), QStringLiteral("proxy.lan"));
        EXPECT_EQ(stored("Port").toUInt(), c.value);
        EXPECT_EQ(stored("Type").toInt(), c.type);
        EXPECT_EQ(stored("UserName").toString(), QStringLiteral("ann"));
        // The password is in the secret store only.
        EXPECT_FALSE(stored("Design").isValid());
        EXPECT_EQ(m_secrets.readSecret(QLatin1String(kProxyPasswordSecret)), std::optional<QString>(password));
        QSettings settings;
        settings.beginGroup(QStringLiteral("Proxy"));
        // Comparing the complete key list means that a password stored under any other name in
        // this group would fail the test.
        EXPECT_EQ(settings.allKeys(), (QStringList{QStringLiteral("HostName"), QStringLiteral("Port"),
                                                   QStringLiteral("ProxyChoice"), QStringLiteral("Type"),
                                                   QStringLiteral("UserName")}));

        const QNetworkProxy applied = m_manager.proxy();
        EXPECT_EQ(applied.type(), c.applied);
        EXPECT_EQ(applied.hostName(), QStringLiteral("proxy.lan"));
        EXPECT_EQ(applied.port(), c.value);
        EXPECT_EQ(applied.user(), QStringLiteral("ann"));
        // An HTTP proxy gets the UTF-8 bytes, as the exchange test shows.
        if (c.applied == QNetworkProxy::Socks5Proxy) {
            EXPECT_EQ(applied.password(), password);
        } else {
            // Each UTF-8 byte becomes one character of the applied password. The letter é, for
            // example, turns into the two characters C3 and A9, so these 8 characters become 12,
            // and toLatin1 gives the UTF-8 bytes back.
            EXPECT_EQ(applied.password().toLatin1(), password.toUtf8());
        }

        EXPECT_TRUE(log.text().contains(QLatin1String("Using a custom proxy")));
        // The log line must still mention the password, but masked; the next check makes sure that
        // the real one appears nowhere.
        EXPECT_TRUE(log.text().contains(QLatin1String("Password: '***'")));
        EXPECT_FALSE(log.text().contains(password)) << log.text().toStdString();
    }
}

TEST_F(ConfigureProxyTest, TheOtherChoicesKeepTheManualValuesAndApply)
{
    store("ProxyChoice", 2);
    store("HostName", QStringLiteral("manual.lan"));
    store("Port", 8080);
    struct Case
    {
        const char* radio;
        int choice;
    };
    for (const Case& c : {Case{"noProxy", 0}, Case{"useSystem", 1}}) {
        open();
        // An empty manual field does not matter when it is not chosen.
        edit("usrPort")->clear();
        radio(c.radio)->setChecked(true);
        pressOk();
        EXPECT_EQ(m_dialog->result(), QDialog::Accepted) << c.radio;
        EXPECT_EQ(stored("ProxyChoice").toInt(), c.choice);
        EXPECT_EQ(stored("HostName").toString(), QStringLiteral("manual.lan"));
        EXPECT_EQ(stored("Port").toInt(), 8080);
        EXPECT_NE(m_manager.proxy().hostName(), QStringLiteral("untouched")) << c.radio;
        // Puts the marker back, or the second round would pass on the proxy applied by the first.
        m_manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("untouched"), 1));
    }
    // The port field was cleared before each OK, yet 8080 is shown again: accepting another choice
    // leaves the stored manual values alone.
    open();
    EXPECT_EQ(edit("usrHost")->text(), QStringLiteral("manual.lan"));
    EXPECT_EQ(edit("usrPort")->text(), QStringLiteral("8080"));
}

TEST_F(ConfigureProxyTest, LeavingTheManualChoiceClearsTheBordersAtOnce)
{
    for (const char* other : {"noProxy", "useSystem"}) {
        open();
        chooseManual(QString(), QString());
        // The refused OK leaves the dialog open with both borders red, which is the state the
        // radio button must clean up without another OK.
        pressOk();
        ASSERT_EQ(edit("usrHost")->styleSheet(), kRed);
        ASSERT_EQ(edit("usrPort")->styleSheet(), kRed);
        radio(other)->setChecked(true);
        EXPECT_EQ(edit("usrHost")->styleSheet(), QString()) << other;
        EXPECT_EQ(edit("usrPort")->styleSheet(), QString()) << other;
        EXPECT_FALSE(edit("usrHost")->isEnabled());
    }
}

TEST_F(ConfigureProxyTest, CancelStoresAndAppliesNothing)
{
    store("ProxyChoice", 1);
    store("HostName", QStringLiteral("manual.lan"));
    m_secrets.writeSecret(QLatin1String(kProxyPasswordSecret), QStringLiteral("old"));
    const QString before = settingsFileText();
    open();
    chooseManual(QStringLiteral("new.lan"), QStringLiteral("9090"));
    // The password is kept apart from the settings, so the file comparison would not notice if it
    // were overwritten; the secret store is checked separately.
    edit("usrPassword")->setText(QStringLiteral("new"));
    child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    EXPECT_EQ(settingsFileText(), before);
    EXPECT_EQ(m_secrets.readSecret(QLatin1String(kProxyPasswordSecret)), std::optional<QString>(QStringLiteral("old")));
    EXPECT_EQ(m_manager.proxy().hostName(), QStringLiteral("untouched"));
}

TEST_F(ConfigureProxyTest, ThePortFieldTakesDigitsOnlyAsTheUserTypes)
{
    open();
    // The field has to be enabled first, as a disabled one takes no key presses.
    radio("useCustom")->setChecked(true);
    QLineEdit* port = edit("usrPort");
    // From these keys a, the dash, the blank and x are dropped, which leaves 8, 0, 8, 0 and 1.
    // That makes five digits, so the 2 typed afterwards is refused.
    QTest::keyClicks(port, QStringLiteral("8a0-8 0x1"));
    EXPECT_EQ(port->text(), QStringLiteral("80801"));
    QTest::keyClicks(port, QStringLiteral("2"));
    EXPECT_EQ(port->text(), QStringLiteral("80801"));
    // The typing filter looks at digits and length only: 80801 can be entered but is above 65535,
    // so it is refused as a port.
    EXPECT_FALSE(MConfigureProxy::isUsablePort(port->text()));
}

TEST_F(ConfigureProxyTest, TheFormHasItsTitleTabOrderAndNames)
{
    open();
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Proxy Configuration"));
    EXPECT_EQ(m_dialog->objectName(), QStringLiteral("MConfigureProxy"));
    EXPECT_FALSE(m_dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    const char* const order[] = {"noProxy", "useSystem",   "sysHost", "sysPort",     "sysType", "useCustom",
                                 "usrHost", "usrUserName", "usrPort", "usrPassword", "usrType"};
    // Eleven names make ten neighbouring pairs; the last one is only ever a target.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* next = child<QWidget>(order[i])->nextInFocusChain();
        // The focus chain also holds widgets that Tab does not stop at, such as labels, so these
        // are stepped over until the next real stop.
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, child<QWidget>(order[i + 1])) << order[i];
    }
    const QComboBox* type = child<QComboBox>("usrType");
    ASSERT_EQ(type->count(), 2);
    // The index is also the number stored as Type, so swapping the entries would change the
    // meaning of settings already saved.
    EXPECT_EQ(type->itemText(0), QStringLiteral("Socks5"));
    EXPECT_EQ(type->itemText(1), QStringLiteral("HTTP"));
    EXPECT_EQ(edit("usrPort")->accessibleName(), QStringLiteral("Manual settings port"));
}

// Kept for a look by eye when a folder is named: the dialog with a system
// proxy, without one, and with red borders in a light and a dark palette.
TEST_F(ConfigureProxyTest, PicturesForALook)
{
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // Without a folder that exists or can be created, the test is skipped and not failed.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        GTEST_SKIP() << "ZPC_TEST_PNG_DIR names no folder";
    store("ProxyChoice", 1);
    open().grab().save(folder + QStringLiteral("/proxy-system.png"));
    open(QNetworkProxy(QNetworkProxy::NoProxy)).grab().save(folder + QStringLiteral("/proxy-none-detected.png"));
    for (const bool dark : {false, true}) {
        open();
        if (dark) {
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
            palette.setColor(QPalette::WindowText, Qt::white);
            palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
            palette.setColor(QPalette::Text, Qt::white);
            palette.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
            palette.setColor(QPalette::ButtonText, Qt::white);
            // Setting a role without a group covers the disabled state too, so the grey for
            // disabled widgets has to be set after the white.
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
            m_dialog->setPalette(palette);
        }
        chooseManual(QStringLiteral("proxy.lan"), QStringLiteral("abc"));
        edit("usrUserName")->setText(QStringLiteral("ann"));
        edit("usrPassword")->setText(QStringLiteral("secret"));
        // "abc" is not a port, so OK is refused and the dialog stays open with the red border that
        // the picture should show.
        pressOk();
        const QString name = dark ? QStringLiteral("/proxy-red-dark.png") : QStringLiteral("/proxy-red.png");
        m_dialog->grab().save(folder + name);
    }
}
