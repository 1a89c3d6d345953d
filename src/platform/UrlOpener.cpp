#include "platform/UrlOpener.h"

#include <QDesktopServices>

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

ScopedUrlOpener::ScopedUrlOpener(UrlOpener& opener)
    : m_previous(currentOpener())
{
    currentOpener() = &opener;
}

ScopedUrlOpener::~ScopedUrlOpener()
{
    currentOpener() = m_previous;
}
