#include "prefs/PreferencePageSupport.h"

#include <QCoreApplication>

QStringList translatedPreferenceItems(const char* context, std::span<const char* const> items)
{
    QStringList list;
    for (const char* item : items)
        list << QCoreApplication::translate(context, item);
    return list;
}
