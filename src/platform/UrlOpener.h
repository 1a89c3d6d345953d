#pragma once

#include <QUrl>

class QWidget;

// Every web page the program shows (the online help, update pages, links of
// notifications) is opened through the current UrlOpener, so that tests can
// record what would have been opened instead of starting a browser.
class UrlOpener
{
public:
    virtual ~UrlOpener();

    // Asks the desktop to show the page; false when it could not.
    virtual bool openUrl(const QUrl& url) = 0;

    // Whether the address is a valid http or https one: the only kinds the
    // program hands to a browser.
    static bool isWebUrl(const QUrl& url);
};

// Hands web addresses to the desktop's browser (QDesktopServices) and
// refuses every other kind of address.
class DesktopUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl& url) override;
};

// The opener in use; a DesktopUrlOpener unless a ScopedUrlOpener replaced it.
// Used on the GUI thread only.
UrlOpener& urlOpener();

// Opens the page through the current opener. When it cannot be opened (no
// browser on the desktop, say), logs so and tells the user in a message
// over the parent, with the address as text that can be selected and
// copied into a browser by hand. An empty address names no page: nothing
// is opened or said.
void openWebPage(const QUrl& url, QWidget* parent);

// Installs another opener for its lifetime and puts the previous one back
// when it ends. The opener must outlive the guard.
class ScopedUrlOpener
{
public:
    explicit ScopedUrlOpener(UrlOpener& opener);
    ~ScopedUrlOpener();

    ScopedUrlOpener(const ScopedUrlOpener&) = delete;
    ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

private:
    UrlOpener* m_previous;
};
