#pragma once

#include <QLayout>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace layouttest {

// The names a layout holds in order: widgets by object name, a nested
// layout as name[...]; spacers and stretches are left out. A panel built
// from tables is compared with what its tables say, row by row.
inline QString layoutNames(const QLayout& layout)
{
    QStringList names;
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (QWidget* widget = item->widget())
            names << widget->objectName();
        else if (QLayout* inner = item->layout())
            names << inner->objectName() + QLatin1Char('[') + layoutNames(*inner) + QLatin1Char(']');
    }
    return names.join(QLatin1Char(','));
}

} // namespace layouttest
