/*
 * Passes web addresses to a replaceable opener and shows the user the address when opening fails.
 * The current opener is a static pointer that starts at the desktop opener and is swapped by a
 * scope guard. The check for http and https sits in the desktop opener, so a replacement receives
 * other kinds of address too.
 */
#include "platform/UrlOpener.h"

#include "core/MLogFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

UrlOpener*& currentOpener()
{
    static DesktopUrlOpener desktopOpener;
    static UrlOpener* current = &desktopOpener;
    return current;
}

} // namespace

UrlOpener::~UrlOpener() = default;

bool UrlOpener::isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

bool DesktopUrlOpener::openUrl(const QUrl& url)
{
    return isWebUrl(url) && QDesktopServices::openUrl(url);
}

UrlOpener& urlOpener()
{
    return *currentOpener();
}

void openWebPage(const QUrl& url, QWidget* parent)
{
    if (url.isEmpty() || urlOpener().openUrl(url))
        return;
    // The display form leaves out a password in the URL, so neither the log nor the message shows
    // it.
    const QString address = url.toDisplayString();
    appLog().addFormatted(MLogFile::Warning, "Could not open the web page '%s'", address.toUtf8().constData());
    // The address on a line of its own: a triple click selects it alone.
    const QString text = QCoreApplication::translate("UrlOpener", "Could not open the web page in a browser:\n\n%1\n\n"
                                                                  "You can copy the address into a browser yourself.")
                             .arg(address);
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    // An address is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

ScopedUrlOpener::ScopedUrlOpener(UrlOpener& opener)
    : m_previous(currentOpener())
{
    currentOpener() = &opener;
}

ScopedUrlOpener::~ScopedUrlOpener()
{
    // Nested guards must end in reverse order, or a replaced opener becomes current again.
    currentOpener() = m_previous;
}
