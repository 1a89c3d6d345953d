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
}

OvWidget* OvWidget::addChild(OvWidget* child)
{
    if (!child || child->isSelfOrAncestorOf(this))
        return nullptr;
    if (child->m_parent)
        child->m_parent->m_children.removeOne(child);
    m_children.append(child);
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
