#pragma once

#include "core/OvWidget.h"

#include <QHash>

// The root record of a form: stands for the dialog or panel itself and holds
// the form's title, its translation context and its radio groups. The tree of
// records below it mirrors the Qt widget form that bindWidgets binds it to.
class OvForm : public OvWidget
{
public:
    OvForm();
    // Clears the group table first, so that no record of the tree, released
    // after it, looks for its group in a form that is going away.
    ~OvForm() override;

    // Appends the record to the radio group of its group name; a record
    // without a group name joins none.
    void addToGroup(OvWidget* record);
    // The records of a group in the order they were added; empty for a name
    // that is not in the table.
    QList<OvWidget*> group(const QString& groupName) const;

    // Binds the root to root and every other record by object name; returns
    // the names that found no widget.
    QStringList bindWidgets(QWidget* root);

    // Every record of the kind, depth-first with the root first.
    QList<OvWidget*> findAllOfKind(OvWidget::Kind kind);

    QString m_title;
    QString m_context; // translation context: the owning class's name
    QHash<QString, QList<OvWidget*>> m_groups; // not owned
};
