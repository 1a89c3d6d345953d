#include "model/OvFormRegistry.h"

#include <QHash>

namespace {

QHash<QObject*, OvForm*>& formRegistry()
{
    static QHash<QObject*, OvForm*> registry;
    return registry;
}

} // namespace

void registerForm(QObject* owner, OvForm* form)
{
    if (owner)
        formRegistry().insert(owner, form);
}

void unregisterForm(QObject* owner)
{
    formRegistry().remove(owner);
}

OvForm* findRegisteredForm(QObject* owner)
{
    return formRegistry().value(owner, nullptr);
}
