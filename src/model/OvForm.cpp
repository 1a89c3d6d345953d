#include "model/OvForm.h"

#include <functional>

OvForm::OvForm()
    : OvWidget(Form, QStringLiteral("dialog"))
{
    m_form = this;
}

OvForm::~OvForm()
{
    m_groups.clear();
    setFormOfSubtree(nullptr);
}

void OvForm::addToGroup(OvWidget* record)
{
    if (!record || record->m_groupName.isEmpty())
        return;
    m_groups[record->m_groupName].append(record);
}

QList<OvWidget*> OvForm::group(const QString& groupName) const
{
    return m_groups.value(groupName);
}

QStringList OvForm::bindWidgets(QWidget* root)
{
    m_widget = root;
    QStringList missing;
    for (OvWidget* child : std::as_const(m_children))
        child->bindTree(root, missing);
    return missing;
}

QList<OvWidget*> OvForm::findAllOfKind(OvWidget::Kind kind)
{
    QList<OvWidget*> found;
    const std::function<void(OvWidget*)> visit = [&](OvWidget* record) {
        if (record->m_kind == kind)
            found.append(record);
        for (OvWidget* child : std::as_const(record->m_children))
            visit(child);
    };
    visit(this);
    return found;
}

void forgetFormRecord(OvForm* form, OvWidget* record)
{
    const auto found = form->m_groups.find(record->m_groupName);
    if (found != form->m_groups.end())
        found->removeAll(record);
}
