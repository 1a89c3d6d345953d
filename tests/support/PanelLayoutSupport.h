#pragma once

#include "model/MGenerator.h"

#include <QLayout>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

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

// A new set of the type into `set`, and its options panel: for tables of
// panels of several types.
template <class Generator>
QWidget* makeSetPanel(std::unique_ptr<MGenerator>& set)
{
    auto made = std::make_unique<Generator>();
    QWidget* panel = made->options();
    set = std::move(made);
    return panel;
}

} // namespace layouttest
