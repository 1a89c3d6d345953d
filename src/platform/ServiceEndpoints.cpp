#include "platform/ServiceEndpoints.h"

QUrl ServiceEndpoints::urlFor(const QString& path) const
{
    if (!isAvailable() || path.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    if (port >= 0)
        url.setPort(port);
    url.setPath(path);
    return url;
}

ServiceEndpoints& serviceEndpoints()
{
    static ServiceEndpoints endpoints;
    return endpoints;
}
