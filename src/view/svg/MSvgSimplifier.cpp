#include "view/svg/MSvgSimplifier.h"

#include "view/svg/SvgAttributeTable.h"

const QString MSvgSimplifier::kInheritedKey = QStringLiteral("ov-Inherited");

MSvgSimplifier::MSvgSimplifier(const QByteArray& svg)
{
    // A failed parse leaves the document empty, which every pass accepts.
    if (!m_document.setContent(svg))
        m_document.clear();
}

void MSvgSimplifier::preprocess()
{
}

void MSvgSimplifier::simplify()
{
}

void MSvgSimplifier::setSize(const QSize& size)
{
    QDomElement root = rootElement();
    if (root.isNull())
        return;
    root.setAttribute(QStringLiteral("width"), QString::number(size.width()));
    root.setAttribute(QStringLiteral("height"), QString::number(size.height()));
}

void MSvgSimplifier::setViewBox(const QRect& viewBox)
{
    QDomElement root = rootElement();
    if (root.isNull())
        return;
    root.setAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                     .arg(viewBox.left())
                                                     .arg(viewBox.top())
                                                     .arg(viewBox.width())
                                                     .arg(viewBox.height()));
}

QByteArray MSvgSimplifier::toBytes(int indentation) const
{
    return m_document.toByteArray(indentation);
}

QDomElement MSvgSimplifier::firstRootGroup() const
{
    return rootElement().firstChildElement(QStringLiteral("g"));
}
