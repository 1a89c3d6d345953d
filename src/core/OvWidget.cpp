#include "core/OvWidget.h"

#include <utility>

OvWidget::OvWidget(Kind kind, const QString& objectName)
    : m_kind(kind)
    , m_objectName(objectName)
{
}

OvWidget::~OvWidget()
{
    // The list is taken first so that a child's own detaching finds nothing
    // to remove while this loop walks it.
    const QList<OvWidget*> children = std::exchange(m_children, {});
    for (OvWidget* child : children) {
        child->m_parent = nullptr;
        delete child;
    }
    if (m_parent)
        m_parent->m_children.removeOne(this);
    // Only a record with a group name can stand in a radio group.
    if (m_form && !m_groupName.isEmpty())
        forgetFormRecord(m_form, this);
}

OvWidget* OvWidget::addChild(OvWidget* child)
{
    return insertChild(int(m_children.size()), child);
}

OvWidget* OvWidget::insertChild(int index, OvWidget* child)
{
    if (!child || child->isSelfOrAncestorOf(this))
        return nullptr;
    if (child->m_parent)
        child->m_parent->m_children.removeOne(child);
    m_children.insert(qBound(0, index, int(m_children.size())), child);
    child->m_parent = this;
    // A subtree built before it was attached must not keep pointing at no
    // form (or another form): its radio groups are looked up through it.
    child->setFormOfSubtree(m_form);
    return child;
}

bool OvWidget::isSelfOrAncestorOf(const OvWidget* record) const
{
    for (const OvWidget* ancestor = record; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == this)
            return true;
    }
    return false;
}

void OvWidget::setFormOfSubtree(OvForm* form)
{
    m_form = form;
    for (OvWidget* child : std::as_const(m_children))
        child->setFormOfSubtree(form);
}

OvWidget* OvWidget::findByName(const QString& name)
{
    int n = 0;
    return findNthByName(name, n);
}

OvWidget* OvWidget::findNthByName(const QString& name, int& n)
{
    if (!isLayoutItem() && m_objectName == name) {
        if (n == 0)
            return this;
        --n;
    }
    for (OvWidget* child : std::as_const(m_children)) {
        if (OvWidget* found = child->findNthByName(name, n))
            return found;
    }
    return nullptr;
}

OvWidget* OvWidget::findWidget(const QString& name)
{
    if (OvWidget* found = findByName(name))
        return found;
    const qsizetype hash = name.indexOf(QLatin1Char('#'));
    if (hash <= 0)
        return nullptr;
    bool isNumber = false;
    int n = name.mid(hash + 1).toInt(&isNumber, 10);
    if (!isNumber || n < 0)
        return nullptr;
    return findNthByName(name.left(hash), n);
}
