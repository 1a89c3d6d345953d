/*
 * Writes a DOM tree as compact SVG text and shortens colour names. writeSvgNode chooses by node
 * kind and writeElement calls it back for each child, so the two recurse down the tree while the
 * line prefix grows by one indent unit per level. A null byte array means failure and is passed up
 * through the enclosing elements, so one unknown node discards the whole result. An empty,
 * non-null array only means there is nothing to write.
 */
#include "view/svg/SvgWriter.h"

#include "core/MLogFile.h"

#include <QDomNamedNodeMap>
#include <QDomNode>
#include <algorithm>

QString shortenColor(const QString& color)
{
    // Matching is done on an upper-case copy so that the input's case does not matter; a colour
    // that fits no rule is returned with its own case.
    const QString upper = color.toUpper();
    // black -> #000
    if (upper == QLatin1String("BLACK"))
        return QStringLiteral("#000");
    // #ff0000 -> red
    if (upper == QLatin1String("#FF0000") || upper == QLatin1String("#F00"))
        return QStringLiteral("red");
    // #aabbcc -> #ABC
    if (upper.size() == 7 && upper.at(0) == QLatin1Char('#') && upper.at(1) == upper.at(2) && upper.at(3) == upper.at(4)
        && upper.at(5) == upper.at(6))
        return QStringLiteral("#%1%2%3").arg(upper.at(1)).arg(upper.at(3)).arg(upper.at(5));
    return color;
}

namespace svgwriter {

QByteArray escapedText(const QString& text)
{
    QString escaped = text;
    // The ampersand has to go first. Done later, it would turn the "&" of a fresh "&lt;" into
    // "&amp;lt;".
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    // The one place a bare ">" is not allowed in text content.
    escaped.replace(QLatin1String("]]>"), QLatin1String("]]&gt;"));
    return escaped.toUtf8();
}

QByteArray escapedAttribute(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    // Only the double quote needs a reference, because writeElement delimits values with double
    // quotes.
    escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // A reader turns these into spaces unless they are written as references.
    escaped.replace(QLatin1Char('\t'), QLatin1String("&#9;"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    return escaped.toUtf8();
}

QByteArray writeElement(const QDomElement& element, const QByteArray& prefix, const QByteArray& unit)
{
    const QByteArray tag = element.tagName().toUtf8();
    QByteArray out = prefix + '<' + tag;
    const QDomNamedNodeMap attributes = element.attributes();
    QList<QDomAttr> sorted;
    sorted.reserve(attributes.count());
    for (int i = 0; i < attributes.count(); ++i)
        sorted.append(attributes.item(i).toAttr());
    // The attribute map has no dependable order, so sorting by name is what makes equal elements
    // give equal bytes.
    std::sort(sorted.begin(), sorted.end(), [](const QDomAttr& a, const QDomAttr& b) { return a.name() < b.name(); });
    for (const QDomAttr& attribute : sorted)
        out += ' ' + attribute.name().toUtf8() + "=\"" + escapedAttribute(attribute.value()) + '"';
    if (!element.hasChildNodes())
        return out + "/>";
    out += '>';
    // With prefix "\n" and unit "\t", children start with "\n\t" and theirs with "\n\t\t".
    const QByteArray childPrefix = prefix + unit;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QByteArray written = writeSvgNode(child, childPrefix, unit);
        // Test for null, not for empty: a comment child returns an empty array and must not stop
        // the element.
        if (written.isNull())
            return QByteArray();
        out += written;
    }
    // Whitespace inside a text element would be drawn.
    if (element.tagName() != QLatin1String("text"))
        out += prefix;
    return out + "</" + tag + '>';
}

} // namespace svgwriter

QByteArray writeSvgNode(const QDomNode& node, const QByteArray& linePrefix, const QByteArray& indentUnit)
{
    switch (node.nodeType()) {
    case QDomNode::ElementNode:
        return svgwriter::writeElement(node.toElement(), linePrefix, indentUnit);
    case QDomNode::TextNode: {
        QByteArray text = svgwriter::escapedText(node.nodeValue());
        // Not null even when empty: an empty text is not a failure.
        return text.isNull() ? QByteArray("") : text;
    }
    case QDomNode::CommentNode:
        return QByteArray("");
    default:
        appLog().addFormatted(MLogFile::Warning, "Unexpected SVG node type: %i, nodeName='%s', nodeValue='%s'",
            int(node.nodeType()), node.nodeName().toLocal8Bit().constData(),
            node.nodeValue().toLocal8Bit().constData());
        return QByteArray();
    }
}
