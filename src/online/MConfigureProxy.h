#pragma once

#include <QDialog>
#include <QNetworkProxy>
#include <QSettings>

#include <memory>

class MSystemWatcher;

// "Proxy Configuration": how the program's requests reach the internet —
// directly, through the proxy the system reports (shown read-only), or
// through a manual SOCKS5 or HTTP proxy. The choice is stored in the
// settings group "Proxy" (the password in the secret store) and applied at
// once to the shared network manager.
class MConfigureProxy : public QDialog
{
    Q_OBJECT

public:
    // The red border of a required field left empty or holding no port.
    static constexpr const char* kErrorStyleSheet = "QLineEdit {border:1px solid red}";

    explicit MConfigureProxy(QWidget* parent = nullptr);
    // With the system proxy given instead of asked of the system.
    MConfigureProxy(const QNetworkProxy& systemProxy, QWidget* parent);
    ~MConfigureProxy() override;

    // A port the manual proxy can use: a decimal number from 1 to 65535.
    static bool isUsablePort(const QString& text, quint16* port = nullptr);

public Q_SLOTS:
    void on_buttonBox_accepted();
    void on_useSystem_toggled(bool checked);
    void on_useCustom_toggled(bool checked);

private:
    struct Form;

    void fill();
    void enableSystemWidgets(bool enabled);
    void enableCustomWidgets(bool enabled);
    void clearErrorBorders();
    void restyleAfterPaletteChange();

    std::unique_ptr<Form> form;
    QNetworkProxy systemProxy;
    QNetworkProxy customProxy;
    QSettings settings;
    MSystemWatcher* watcher = nullptr;
};
