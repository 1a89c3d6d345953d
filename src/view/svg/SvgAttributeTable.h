#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One presentation attribute the simplifier understands: its initial value
// and whether elements take it from their ancestors.
struct SvgAttributeDefault
{
    QString name;
    QString defaultValue;
    bool inherited = false;
};

// Builds the table; the global set-up calls it once before any export. Safe
// to call again and from any thread.
void initSvgAttributeTable();
// Name -> row. Exact, case-sensitive names; read-only once built.
const QHash<QString, SvgAttributeDefault>& svgAttributeTable();
// The rows in their fixed order.
const QList<SvgAttributeDefault>& svgAttributeRows();
// The row of a name, or null for an attribute outside the table.
const SvgAttributeDefault* svgAttributeRow(const QString& name);
