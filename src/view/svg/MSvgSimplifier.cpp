#include "view/svg/MSvgSimplifier.h"

#include "view/svg/SvgAttributeTable.h"
#include "view/svg/SvgPathData.h"
#include "view/svg/SvgWriter.h"

#include <QDomNamedNodeMap>
#include <QDomNodeList>
#include <QDomText>
#include <QRectF>
#include <cmath>

const QString MSvgSimplifier::kInheritedKey = QStringLiteral("ov-Inherited");

namespace svgdoc {

const QString kG = QStringLiteral("g");
const QString kText = QStringLiteral("text");
const QString kPath = QStringLiteral("path");
const QString kD = QStringLiteral("d");
const QString kFill = QStringLiteral("fill");
const QString kStroke = QStringLiteral("stroke");
const QString kNone = QStringLiteral("none");
const QString kTransform = QStringLiteral("transform");
const QString kXmlSpace = QStringLiteral("xml:space");
const QString kMiterLimit = QStringLiteral("stroke-miterlimit");
const QString kLineJoin = QStringLiteral("stroke-linejoin");
const QString kMiter = QStringLiteral("miter");
const QString kFontFamily = QStringLiteral("font-family");
const QString kSymbolFamily = QStringLiteral("Symbol");
const QString kPreserve = QStringLiteral("preserve");
const QChar kNoBreakSpace(0x00A0);

const QStringList& fontAttributes()
{
    static const QStringList names = {QStringLiteral("font-family"), QStringLiteral("font-size"),
        QStringLiteral("font-style"), QStringLiteral("font-variant"), QStringLiteral("font-weight")};
    return names;
}

const QStringList& strokeDetailAttributes()
{
    static const QStringList names = {QStringLiteral("stroke-dasharray"), QStringLiteral("stroke-dashoffset"),
        QStringLiteral("stroke-linecap"), QStringLiteral("stroke-linejoin"), QStringLiteral("stroke-miterlimit"),
        QStringLiteral("stroke-opacity"), QStringLiteral("stroke-width")};
    return names;
}

QList<QDomElement> elementsNamed(const QDomDocument& document, const QString& name)
{
    QList<QDomElement> result;
    const QDomNodeList list = document.elementsByTagName(name);
    result.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        result.append(list.item(i).toElement());
    return result;
}

QList<QDomElement> childElements(const QDomNode& parent)
{
    QList<QDomElement> result;
    for (QDomElement c = parent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        result.append(c);
    return result;
}

QStringList attributeNames(const QDomElement& element)
{
    QStringList names;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        names.append(attributes.item(i).nodeName());
    return names;
}

bool isSvgWhitespace(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char(' ') || c == kNoBreakSpace;
}

// Whether the element or its nearest ancestor that says so keeps white space
// as written.
bool spacesPreserved(const QDomElement& element)
{
    for (QDomNode n = element; n.isElement(); n = n.parentNode()) {
        const QDomElement e = n.toElement();
        if (e.hasAttribute(kXmlSpace))
            return e.attribute(kXmlSpace) == kPreserve;
    }
    return false;
}

// Visits the element and everything below it, parents first.
template <typename Visit>
void forEachElement(const QDomElement& element, const Visit& visit)
{
    if (element.isNull())
        return;
    visit(element);
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        forEachElement(c, visit);
}

bool hasTransform(const QDomElement& element)
{
    return element.hasAttribute(kTransform) && element.attribute(kTransform) != kNone;
}

bool transformsNotNestedBelow(const QDomElement& element, bool underTransform)
{
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const bool own = hasTransform(c);
        if (own && underTransform)
            return false;
        if (!transformsNotNestedBelow(c, underTransform || own))
            return false;
    }
    return true;
}

double numberOr(const QString& text, double fallback)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

// Whether drawing two sibling paths with the same attributes as one path
// (their data joined) gives the same picture. Opaque strokes without a fill
// always do: the stroke of several subpaths is the union of their strokes.
// A fill (the winding of overlapping subpaths changes it) or translucency
// (overlaps would no longer be painted twice) is safe only when the two
// shapes cannot overlap, which their padded boxes show.
bool joiningPathsKeepsPicture(const QDomElement& first, const QString& firstData, const QString& secondData)
{
    for (const QString& name : attributeNames(first)) {
        // Anything outside the presentation table (a style, a filter, a
        // mask) may depend on the element's shape as a whole.
        if (name != kD && !svgAttributeRow(name))
            return false;
    }
    const QString fill = MSvgSimplifier::effectiveValue(first, kFill);
    const QString stroke = MSvgSimplifier::effectiveValue(first, kStroke);
    // Gradients and patterns may be laid out on the element's box.
    if (fill.startsWith(QLatin1String("url(")) || stroke.startsWith(QLatin1String("url(")))
        return false;
    const bool filled = fill != kNone;
    const bool stroked = stroke != kNone;
    // A dash pattern starts again with every subpath.
    if (stroked && MSvgSimplifier::effectiveValue(first, QStringLiteral("stroke-dasharray")) != kNone)
        return false;
    const bool translucent
        = (filled && numberOr(MSvgSimplifier::effectiveValue(first, QStringLiteral("fill-opacity")), 0) != 1.0)
        || (stroked && numberOr(MSvgSimplifier::effectiveValue(first, QStringLiteral("stroke-opacity")), 0) != 1.0);
    if (!filled && !translucent)
        return true;

    double margin = 0;
    if (stroked) {
        // Widths of non-scaling strokes are in device pixels, not user units.
        if (MSvgSimplifier::effectiveValue(first, QStringLiteral("vector-effect")) != kNone)
            return false;
        const double width = numberOr(MSvgSimplifier::effectiveValue(first, QStringLiteral("stroke-width")), -1);
        const double miterLimit = numberOr(MSvgSimplifier::effectiveValue(first, kMiterLimit), -1);
        if (width < 0 || miterLimit < 0)
            return false;
        // Square caps reach half the width times the square root of 2 past an
        // end; miters at most half the width times the limit.
        margin = width / 2 * std::max(miterLimit, 1.5);
    }
    QRectF a;
    QRectF b;
    if (!pathDataBounds(firstData, a) || !pathDataBounds(secondData, b))
        return false;
    const double pad = margin + 0.5;
    a.adjust(-pad, -pad, pad, pad);
    b.adjust(-pad, -pad, pad, pad);
    return a.right() < b.left() || b.right() < a.left() || a.bottom() < b.top() || b.bottom() < a.top();
}

bool isPathWithData(const QDomElement& element)
{
    return element.tagName() == kPath && element.hasAttribute(kD);
}

} // namespace svgdoc

// --- Shared tests --------------------------------------------------------------

bool isTextElement(const QDomNode& node)
{
    if (!node.isElement())
        return false;
    const QString name = node.toElement().tagName();
    return name == QLatin1String("text") || name == QLatin1String("textarea");
}

bool containsText(const QDomNode& node)
{
    for (QDomElement c = node.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (isTextElement(c) || containsText(c))
            return true;
    }
    return false;
}

bool attributesEqual(const QDomElement& a, const QDomElement& b, const QString& exceptedName)
{
    const QDomNamedNodeMap attributes = a.attributes();
    if (attributes.count() != b.attributes().count())
        return false;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        const QString name = attribute.nodeName();
        if (!exceptedName.isEmpty() && name == exceptedName)
            continue;
        if (!b.hasAttribute(name) || b.attribute(name) != attribute.nodeValue())
            return false;
    }
    return true;
}

// --- Construction and inheritance ---------------------------------------------

MSvgSimplifier::MSvgSimplifier(const QByteArray& svg)
{
    // A failed parse leaves the document empty, which every pass accepts.
    if (!m_document.setContent(svg))
        m_document.clear();
}

QString MSvgSimplifier::inheritedValue(const QDomElement& element, const SvgAttributeDefault& row)
{
    for (QDomNode n = element.parentNode(); n.isElement(); n = n.parentNode()) {
        const QDomElement ancestor = n.toElement();
        if (ancestor.hasAttribute(row.name))
            return ancestor.attribute(row.name);
    }
    return row.defaultValue;
}

QString MSvgSimplifier::inheritedValue(const QDomElement& element, const QString& attribute)
{
    const SvgAttributeDefault* row = svgAttributeRow(attribute);
    if (!row)
        return QString();
    return inheritedValue(element, *row);
}

QString MSvgSimplifier::effectiveValue(const QDomElement& element, const QString& attribute)
{
    if (element.hasAttribute(attribute))
        return element.attribute(attribute);
    return inheritedValue(element, attribute);
}

bool MSvgSimplifier::fillIsNone(const QDomElement& element)
{
    return effectiveValue(element, svgdoc::kFill) == svgdoc::kNone;
}

bool MSvgSimplifier::strokeIsNone(const QDomElement& element)
{
    return effectiveValue(element, svgdoc::kStroke) == svgdoc::kNone;
}

QDomElement MSvgSimplifier::firstRootGroup() const
{
    return rootElement().firstChildElement(svgdoc::kG);
}

// --- Preprocessing ------------------------------------------------------------

void MSvgSimplifier::preprocess()
{
    fixTextSpacing();
    normalizeMiterLimit();
}

void MSvgSimplifier::fixTextSpacing()
{
    for (QDomElement text : svgdoc::elementsNamed(m_document, svgdoc::kText)) {
        if (!text.hasChildNodes()) {
            text.parentNode().removeChild(text);
            continue;
        }
        QDomText value = text.firstChild().toText();
        if (value.isNull())
            continue;
        // Preserved spaces already read back as written, and a no-break space
        // is not always drawn as a space: in the symbol font it is another
        // glyph, elsewhere it may be narrower or wider.
        if (svgdoc::spacesPreserved(text) || effectiveValue(text, svgdoc::kFontFamily) == svgdoc::kSymbolFamily)
            continue;
        QString data = value.data();
        // A leading space would be dropped by a reader that trims.
        if (data.startsWith(QLatin1Char(' ')))
            data[0] = svgdoc::kNoBreakSpace;
        // Two spaces would be read as one; the second becomes a no-break space.
        data.replace(QStringLiteral("  "), QStringLiteral(" ") + svgdoc::kNoBreakSpace);
        value.setData(data);
    }
}

void MSvgSimplifier::normalizeMiterLimit()
{
    QDomElement top = firstRootGroup();
    if (top.isNull())
        return;
    // The limit shapes miter joins only, so a value may move up to the top
    // group only where it is the one value in use and every drawing that
    // would newly inherit it joins its corners some other way.
    QString shared;
    bool safe = true;
    const auto visit = [&](const QDomElement& element, bool limitAbove, const auto& self) -> void {
        const bool own = element.hasAttribute(svgdoc::kMiterLimit);
        if (own) {
            const QString value = element.attribute(svgdoc::kMiterLimit);
            if (!shared.isNull() && value != shared)
                safe = false;
            shared = value;
        }
        const QDomElement firstChild = element.firstChildElement();
        if (!own && !limitAbove && firstChild.isNull() && !strokeIsNone(element)
            && effectiveValue(element, svgdoc::kLineJoin) == svgdoc::kMiter)
            safe = false;
        for (QDomElement c = firstChild; !c.isNull() && safe; c = c.nextSiblingElement())
            self(c, limitAbove || own, self);
    };
    for (QDomElement c = top.firstChildElement(); !c.isNull() && safe; c = c.nextSiblingElement())
        visit(c, false, visit);
    if (!safe || shared.isNull() || (top.hasAttribute(svgdoc::kMiterLimit) && top.attribute(svgdoc::kMiterLimit) != shared))
        return;
    // the one stroke-miterlimit in use -> on the top group only
    top.setAttribute(svgdoc::kMiterLimit, shared);
    for (QDomElement c = top.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        svgdoc::forEachElement(c, [](QDomElement e) { e.removeAttribute(svgdoc::kMiterLimit); });
}

// --- Choice of pipeline -------------------------------------------------------

bool MSvgSimplifier::groupAttributesAreInheritable() const
{
    for (const QDomElement& group : svgdoc::elementsNamed(m_document, svgdoc::kG)) {
        for (const QString& name : svgdoc::attributeNames(group)) {
            const SvgAttributeDefault* row = svgAttributeRow(name);
            if (name != svgdoc::kTransform && !(row && row->inherited))
                return false;
        }
    }
    return true;
}

bool MSvgSimplifier::transformsNotNested() const
{
    const QDomElement root = rootElement();
    if (root.isNull())
        return true;
    for (QDomElement c = root.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (!svgdoc::transformsNotNestedBelow(c, svgdoc::hasTransform(c)))
            return false;
    }
    return true;
}

bool MSvgSimplifier::groupsHoldOnlyElements() const
{
    for (const QDomElement& group : svgdoc::elementsNamed(m_document, svgdoc::kG)) {
        for (QDomNode c = group.firstChild(); !c.isNull(); c = c.nextSibling()) {
            if (!c.isElement())
                return false;
        }
    }
    return true;
}

void MSvgSimplifier::simplify()
{
    if (groupAttributesAreInheritable() && transformsNotNested() && groupsHoldOnlyElements())
        runFlatteningPipeline();
    else
        runGeneralPipeline();
}

void MSvgSimplifier::runCommonSteps()
{
    removeEmptyGroups();
    removeMetadata();
    shortenColors();
    simplifyPaths();
    polylinesToPaths();
    simplifyTransforms();
    removeRedundantXmlSpace();
}

void MSvgSimplifier::runFlatteningPipeline()
{
    runCommonSteps();
    dissolveGroups();
    pruneFlatAttributes();
    mergeAdjacentPaths();
    groupRun(QDomElement(), 0, false);
    regroupChildren();
}

void MSvgSimplifier::runGeneralPipeline()
{
    runCommonSteps();
    removeRedundantAttributes();
    removeFontAttributesWithoutText();
    mergeAdjacentGroups();
    mergeAdjacentPaths();
    hoistCommonAttributes();
    dissolveSingleChildGroups();
}

// --- Clean-up passes ----------------------------------------------------------

void MSvgSimplifier::removeEmptyGroups()
{
    // Document order: a group holding only an empty group is seen first and
    // stays, empty, once its child is gone.
    for (QDomElement group : svgdoc::elementsNamed(m_document, svgdoc::kG)) {
        // <g/> -> nothing
        if (!group.hasChildNodes())
            group.parentNode().removeChild(group);
    }
}

void MSvgSimplifier::removeMetadata()
{
    QDomElement root = rootElement();
    if (root.isNull())
        return;
    // <svg xmlns:xlink><title/><desc/><defs/>... -> <svg>...
    root.removeAttribute(QStringLiteral("xmlns:xlink"));
    for (const char* name : {"title", "desc", "defs"}) {
        const QDomElement first = root.firstChildElement(QLatin1String(name));
        if (!first.isNull())
            root.removeChild(first);
    }
}

void MSvgSimplifier::removeRedundantXmlSpace()
{
    for (QDomElement text : svgdoc::elementsNamed(m_document, svgdoc::kText)) {
        if (!text.hasAttribute(svgdoc::kXmlSpace))
            continue;
        const QString content = text.text();
        bool keep = !content.isEmpty() && svgdoc::isSvgWhitespace(content.front());
        for (int i = 0; !keep && i < content.size(); ++i) {
            // Without preservation line breaks and tabs are not read as the
            // spaces they are drawn as here.
            keep = content[i] == QLatin1Char('\n') || content[i] == QLatin1Char('\r') || content[i] == QLatin1Char('\t')
                || (i > 0 && svgdoc::isSvgWhitespace(content[i]) && svgdoc::isSvgWhitespace(content[i - 1]));
        }
        // <text xml:space="preserve">a b</text> -> <text>a b</text>
        if (!keep)
            text.removeAttribute(svgdoc::kXmlSpace);
    }
}

void MSvgSimplifier::pruneFlatAttributes()
{
    for (QDomElement element : svgdoc::childElements(rootElement())) {
        // font-* on a path -> nothing
        if (!isTextElement(element)) {
            for (const QString& name : svgdoc::fontAttributes())
                element.removeAttribute(name);
        }
        // stroke-* without a stroke -> nothing
        if (strokeIsNone(element)) {
            for (const QString& name : svgdoc::strokeDetailAttributes())
                element.removeAttribute(name);
        }
        // fill-* without a fill -> nothing
        if (fillIsNone(element)) {
            element.removeAttribute(QStringLiteral("fill-rule"));
            element.removeAttribute(QStringLiteral("fill-opacity"));
        }
        // a="default" -> nothing (for inherited rows: what the root passes down)
        for (const QString& name : svgdoc::attributeNames(element)) {
            const SvgAttributeDefault* row = svgAttributeRow(name);
            if (!row)
                continue;
            const QString unchanged = row->inherited ? inheritedValue(element, *row) : row->defaultValue;
            if (element.attribute(name) == unchanged)
                element.removeAttribute(name);
        }
    }
}

void MSvgSimplifier::removeRedundantAttributes()
{
    svgdoc::forEachElement(firstRootGroup(), [](QDomElement element) {
        for (const QString& name : svgdoc::attributeNames(element)) {
            const SvgAttributeDefault* row = svgAttributeRow(name);
            if (!row)
                continue;
            const QString value = element.attribute(name);
            // a="inherited value" -> nothing; a="default" (not inherited) -> nothing
            if (row->inherited ? value == inheritedValue(element, *row) : value == row->defaultValue)
                element.removeAttribute(name);
        }
    });
}

void MSvgSimplifier::removeFontAttributesWithoutText()
{
    for (QDomElement group : svgdoc::elementsNamed(m_document, svgdoc::kG)) {
        // font-* on a group without text -> nothing
        if (!containsText(group)) {
            for (const QString& name : svgdoc::fontAttributes())
                group.removeAttribute(name);
        }
    }
}

// --- Colours ------------------------------------------------------------------

void MSvgSimplifier::shortenColors(QDomElement element)
{
    if (element.isNull())
        element = rootElement();
    svgdoc::forEachElement(element, [](QDomElement e) {
        for (const QString& name : {svgdoc::kStroke, svgdoc::kFill}) {
            if (e.hasAttribute(name))
                e.setAttribute(name, shortenColor(e.attribute(name)));
        }
    });
}

// --- Geometry -----------------------------------------------------------------

void MSvgSimplifier::simplifyPaths()
{
    for (QDomElement path : svgdoc::elementsNamed(m_document, svgdoc::kPath))
        path.setAttribute(svgdoc::kD, simplifyPathData(path.attribute(svgdoc::kD), true));
}

void MSvgSimplifier::polylinesToPaths()
{
    const QString points = QStringLiteral("points");
    for (QDomElement polyline : svgdoc::elementsNamed(m_document, QStringLiteral("polyline"))) {
        const QString data = polylinePointsToPathData(polyline.attribute(points));
        // <polyline points="1,2 3,4"/> -> <path d="M1,2 L3,4"/>, rewritten
        polyline.removeAttribute(points);
        polyline.setAttribute(svgdoc::kD, data);
        polyline.setTagName(svgdoc::kPath);
    }
}

void MSvgSimplifier::simplifyTransforms(QDomElement element)
{
    if (element.isNull())
        element = rootElement();
    svgdoc::forEachElement(element, [](QDomElement e) {
        if (e.hasAttribute(svgdoc::kTransform))
            e.setAttribute(svgdoc::kTransform, simplifyTransform(e.attribute(svgdoc::kTransform)));
    });
}

void MSvgSimplifier::mergeAdjacentPaths(QDomElement element)
{
    if (element.isNull())
        element = rootElement().firstChildElement();
    mergePathsFrom(element);
}

void MSvgSimplifier::mergePathsFrom(QDomElement element)
{
    if (element.isNull())
        return;
    QDomElement previous = element;
    QDomElement next = previous.nextSiblingElement();
    while (!next.isNull()) {
        if (!svgdoc::isPathWithData(next)) {
            previous = next.nextSiblingElement(svgdoc::kPath);
            while (!previous.isNull() && !previous.hasAttribute(svgdoc::kD))
                previous = previous.nextSiblingElement(svgdoc::kPath);
            if (previous.isNull())
                break;
            next = previous.nextSiblingElement();
            continue;
        }
        const QString first = previous.attribute(svgdoc::kD);
        const QString second = next.attribute(svgdoc::kD);
        // A relative moveto would start from the end of the first path.
        if (svgdoc::isPathWithData(previous) && attributesEqual(previous, next, svgdoc::kD)
            && !first.contains(QLatin1Char('z'), Qt::CaseInsensitive)
            && !second.contains(QLatin1Char('z'), Qt::CaseInsensitive) && second.startsWith(QLatin1Char('M'))
            && svgdoc::joiningPathsKeepsPicture(previous, first, second)) {
            // M a ... + M b ... -> M a ...M b ...
            previous.setAttribute(svgdoc::kD, first + second);
            previous.parentNode().removeChild(next);
            next = previous.nextSiblingElement();
        } else {
            previous = next;
            next = previous.nextSiblingElement();
        }
    }
    for (const QDomElement& group : svgdoc::childElements(element.parentNode())) {
        if (group.tagName() == svgdoc::kG)
            mergePathsFrom(group.firstChildElement());
    }
}

// --- Output -------------------------------------------------------------------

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
    root.setAttribute(QStringLiteral("viewBox"),
        QStringLiteral("%1 %2 %3 %4")
            .arg(viewBox.left())
            .arg(viewBox.top())
            .arg(viewBox.width())
            .arg(viewBox.height()));
}

QByteArray MSvgSimplifier::toBytes(int indentation) const
{
    const QByteArray prefix = indentation < 0 ? QByteArray("") : QByteArray("\n");
    const QByteArray unit = indentation <= 0 ? QByteArray("") : QByteArray(indentation, ' ');
    const QByteArray root = writeSvgNode(rootElement(), prefix, unit);
    if (!root.isNull())
        return QByteArray(kSvgXmlDeclaration) + root;
    QByteArray fallback = m_document.toByteArray(indentation);
    // The declaration's standalone part says nothing a reader needs.
    for (const char* standalone : {" standalone='no'", " standalone=\"no\""}) {
        const int at = fallback.indexOf(standalone);
        if (at >= 0 && at < 40)
            fallback.remove(at, int(qstrlen(standalone)));
    }
    return fallback;
}
