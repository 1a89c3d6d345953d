// The simplifier's group structure: dissolving groups, regrouping siblings
// by the attribute values they share, and the milder merging and hoisting of
// the general pipeline.

#include "view/svg/MSvgSimplifier.h"

#include "view/svg/SvgAttributeTable.h"

#include <QDomNamedNodeMap>
#include <QDomNodeList>

namespace svggroups {

const QString kGroup = QStringLiteral("g");
const QString kTransformName = QStringLiteral("transform");
// Also the statistics key for elements that have no transform, so a missing transform and an
// explicit "none" are counted together.
const QString kNoneValue = QStringLiteral("none");
// Start and end tag of an empty group.
constexpr int kGroupCost = 7;
// A space, the name "transform", "=" and two quotes.
constexpr int kTransformOverhead = 13;
// A space, "=" and two quotes around a value.
constexpr int kAttributeOverhead = 4;
// Passes of regrouping stop when nothing is saved; this only guards against
// an estimate that keeps finding savings.
constexpr int kMaximumRegroupPasses = 64;

// Which inherited attributes matter to an element, tested before anything
// on it changes. A group passes every attribute on to its contents, so all
// of them apply to a group.
struct Applicability
{
    bool noStroke = false;
    bool noFill = false;
    bool usesFonts = false;

    // A group's contents may set their own stroke or fill, so a none on the group rules nothing
    // out: both flags stay false for it, and fonts count.
    explicit Applicability(const QDomElement& element)
    {
        const bool group = element.tagName() == kGroup;
        noStroke = !group && MSvgSimplifier::strokeIsNone(element);
        noFill = !group && MSvgSimplifier::fillIsNone(element);
        usesFonts = group || isTextElement(element);
    }

    // The prefixes end in a hyphen, so "stroke" and "fill" themselves still pass. With a fill of
    // none, "fill-rule" is skipped but "fill" is not, since it is the attribute that states the
    // none.
    bool applies(const QString& attribute) const
    {
        if (noStroke && attribute.startsWith(QLatin1String("stroke-")))
            return false;
        if (!usesFonts && attribute.startsWith(QLatin1String("font-")))
            return false;
        if (noFill && attribute.startsWith(QLatin1String("fill-")))
            return false;
        return true;
    }
};

// A count of zero or less takes everything up to the last sibling. The list is complete before the
// caller touches the tree, so groupRun can move each element into a new group without losing its
// way to the next sibling.
QList<QDomElement> runElements(const QDomElement& first, int count)
{
    QList<QDomElement> run;
    for (QDomElement e = first; !e.isNull() && (count <= 0 || run.size() < count); e = e.nextSiblingElement())
        run.append(e);
    return run;
}

// Counts elements only; text and comment nodes, which childNodes().count() includes, are left out.
int childElementCount(const QDomNode& parent)
{
    int count = 0;
    for (QDomElement c = parent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        ++count;
    return count;
}

// Characters the attribute takes when written: fill="#f00" is 4 + 4 + 4 = 12, leading space
// included.
int attributeCost(const QString& name, const QString& value)
{
    return int(name.size() + value.size()) + kAttributeOverhead;
}

// A group whose attributes, and those of every group inside it, are only
// inherited presentation attributes and transforms can hand them down to
// its children without changing the picture. Anything else (a clip, a style,
// an opacity) acts on the group as a whole.
bool canHandDownAttributes(const QDomElement& group)
{
    const QDomNamedNodeMap attributes = group.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        const SvgAttributeDefault* row = svgAttributeRow(name);
        // The table marks transform as not inherited, so it is named here. A name outside the
        // table, or a row that does not inherit such as vector-effect, refuses the group.
        if (name != kTransformName && !(row && row->inherited))
            return false;
    }
    // dissolveGroups also removes groups nested directly in groups, so one unsuitable inner group
    // has to hold back the outer one.
    for (QDomElement c = group.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (c.tagName() == kGroup && !canHandDownAttributes(c))
            return false;
    }
    return true;
}

} // namespace svggroups

// Works from the inside out: nested groups go first, then the group hands its attributes to its
// children, moves them into its parent and is removed. A null element means the root. An element
// that is not a group stays and only loses the groups directly beneath it.
void MSvgSimplifier::dissolveGroups(QDomElement element)
{
    if (element.isNull())
        element = rootElement();
    if (element.isNull())
        return;
    // Each call takes the given group out of element, so the search restarts at the first child
    // until no group is left. Because inner groups hand down first, the value nearest to a child
    // wins over one from further out.
    for (QDomElement inner = element.firstChildElement(svggroups::kGroup); !inner.isNull();
         inner = element.firstChildElement(svggroups::kGroup))
        dissolveGroups(inner);
    if (element.tagName() != svggroups::kGroup)
        return;
    const QDomNamedNodeMap attributes = element.attributes();
    const bool groupTransform = element.hasAttribute(svggroups::kTransformName)
        && element.attribute(svggroups::kTransformName) != svggroups::kNoneValue;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        for (int i = 0; i < attributes.count(); ++i) {
            const QString name = attributes.item(i).nodeName();
            const QString value = attributes.item(i).nodeValue();
            // Transforms accumulate, so the child's own value does not simply win here as it does
            // for other attributes. The group's transform is the outer one and goes first:
            // translate(5) around scale(2) gives "translate(5) scale(2)", while the reverse order
            // would scale the offset too. A child value of "none" is replaced, as it cannot stand
            // in a list of transforms.
            if (name == svggroups::kTransformName && groupTransform && child.hasAttribute(name)
                && child.attribute(name) != svggroups::kNoneValue) {
                // <g transform="A"><e transform="B"/></g> -> <e transform="A B"/>
                child.setAttribute(name, value + QLatin1Char(' ') + child.attribute(name));
            } else if (!child.hasAttribute(name) || (name == svggroups::kTransformName && groupTransform)) {
                // <g a><e/></g> -> <e a/>
                child.setAttribute(name, value);
            }
        }
    }
    // insertBefore moves the node, so firstChild() is a new one each round, and the children, text
    // included, keep their order at the group's old place.
    QDomNode parent = element.parentNode();
    while (element.hasChildNodes())
        parent.insertBefore(element.firstChild(), element);
    parent.removeChild(element);
}

// Counts how many elements of the run use each value, as name -> value -> count. Elements that
// spell out the inherited value are counted under kInheritedKey with those that leave the
// attribute out.
MSvgSimplifier::AttributeStatistics MSvgSimplifier::attributeStatistics(const QDomElement& first, int count) const
{
    AttributeStatistics statistics;
    // operator[] creates an empty entry, so transform and every inherited row have a key even when
    // no element counts towards them.
    statistics[svggroups::kTransformName];
    for (const SvgAttributeDefault& row : svgAttributeRows()) {
        if (row.inherited)
            statistics[row.name];
    }
    for (const QDomElement& element : svggroups::runElements(first, count)) {
        const svggroups::Applicability applicability(element);
        statistics[svggroups::kTransformName][element.hasAttribute(svggroups::kTransformName)
                ? element.attribute(svggroups::kTransformName)
                : svggroups::kNoneValue]++;
        // An attribute without effect on an element is not counted: it adds nothing to a saving
        // and costs nothing when the group sets it.
        for (const SvgAttributeDefault& row : svgAttributeRows()) {
            if (!row.inherited || !applicability.applies(row.name))
                continue;
            const bool inherits
                = !element.hasAttribute(row.name) || element.attribute(row.name) == inheritedValue(element, row);
            statistics[row.name][inherits ? kInheritedKey : element.attribute(row.name)]++;
        }
    }
    return statistics;
}

// Estimates the characters saved by wrapping a run of siblings in one group and, unless dryRun is
// set, builds that group. A result of zero means the tree was left as it is.
int MSvgSimplifier::groupRun(QDomElement first, int count, bool dryRun)
{
    if (first.isNull())
        first = rootElement().firstChildElement();
    if (first.isNull())
        return 0;
    if (svggroups::childElementCount(first.parentNode()) == 1)
        return 0;

    const AttributeStatistics statistics = attributeStatistics(first, count);
    QMap<QString, QString> chosen;
    QMap<QString, QString> previous;
    int total = 0;
    for (auto attribute = statistics.cbegin(); attribute != statistics.cend(); ++attribute) {
        const QString& name = attribute.key();
        const QMap<QString, int>& values = attribute.value();
        int best = 0;
        if (name == svggroups::kTransformName) {
            // One transform shared by the whole run moves onto the group.
            if (values.size() == 1 && values.firstKey() != svggroups::kNoneValue) {
                // Three elements with translate(5,5), 14 characters, save (14 + 13) * 2 = 54. A
                // single element without a transform adds the "none" key, which makes two values
                // and rules the transform out.
                best = (int(values.firstKey().size()) + svggroups::kTransformOverhead) * (values.first() - 1);
                chosen[name] = values.firstKey();
            }
        } else {
            const int inheriting = values.value(kInheritedKey, 0);
            // With fill="#f00" on three elements and a fourth inheriting "#000", the saving is (3
            // - 1) * 12 - 12 * 1 = 12, which leaves 5 once the group's tags are paid for.
            for (auto value = values.cbegin(); value != values.cend(); ++value) {
                if (value.key() == kInheritedKey || value.value() <= 1)
                    continue;
                if (!previous.contains(name))
                    previous[name] = inheritedValue(first, name);
                // The copies written once, less the elements that must now
                // say explicitly what they used to inherit.
                const int saving = (value.value() - 1) * svggroups::attributeCost(name, value.key())
                    - svggroups::attributeCost(name, previous[name]) * inheriting;
                // best starts at zero, so a value that costs as much as it saves is not chosen. On
                // a tie the first value in key order stays.
                if (saving > best) {
                    best = saving;
                    chosen[name] = value.key();
                }
            }
        }
        total += best;
    }
    // The tags are paid for once, however many attributes the group carries.
    const int saving = std::max(0, total - svggroups::kGroupCost);
    if (dryRun || saving <= 0)
        return saving;

    // <e a="v"/><e a="v"/> -> <g a="v"><e/><e/></g>
    QDomElement group = m_document.createElement(svggroups::kGroup);
    // The group takes the place of the run's first element, so the run keeps its position in the
    // drawing order.
    first.parentNode().insertBefore(group, first);
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        group.setAttribute(it.key(), it.value());
    for (QDomElement element : svggroups::runElements(first, count)) {
        const svggroups::Applicability applicability(element);
        for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
            if (!applicability.applies(it.key()))
                continue;
            // An element that relied on the old inherited value must now write it out, or it would
            // take the group's. One with a different value of its own matches neither branch and
            // keeps it. A transform is chosen only when every element has it, so it needs no entry
            // in previous.
            if (!element.hasAttribute(it.key()))
                element.setAttribute(it.key(), previous.value(it.key()));
            else if (element.attribute(it.key()) == it.value())
                element.removeAttribute(it.key());
        }
        group.appendChild(element);
    }
    return saving;
}

// A greedy search: from each child it tries longer and longer runs as dry runs, builds the best
// one and steps past the new group.
void MSvgSimplifier::regroupChildren(QDomElement element)
{
    if (element.isNull()) {
        element = rootElement();
        if (element.isNull())
            return;
        if (element.childNodes().count() == 1 && element.firstChild().nodeName() == svggroups::kGroup)
            element = element.firstChild().toElement();
    }
    if (element.childNodes().count() < 2)
        return;
    // A group made in one pass can itself join its neighbours in the next, so passes repeat until
    // one saves nothing.
    for (int pass = 0; pass < svggroups::kMaximumRegroupPasses; ++pass) {
        int passSaving = 0;
        int count = svggroups::childElementCount(element);
        for (int i = 0; i < count - 1; ++i) {
            QDomElement start = element.firstChildElement();
            for (int skip = 0; skip < i; ++skip)
                start = start.nextSiblingElement();
            int best = 0;
            int bestLength = 0;
            // The run grows only while its saving strictly grows.
            for (int length = 2; i + length <= count; ++length) {
                // If the first two elements save nothing, longer runs from this start are not
                // tried. Two fills of "#f00" save 12 - 7 = 5 and three save 24 - 7 = 17, so that
                // run goes on growing.
                const int saving = groupRun(start, length, true);
                if (saving <= best)
                    break;
                best = saving;
                bestLength = length;
            }
            if (best <= 0)
                continue;
            groupRun(start, bestLength, false);
            // The run is now a single child: five children with a run of three leave 5 - 2 = 3.
            count -= bestLength - 1;
            passSaving += best;
            // A large group can hold smaller ones sharing more.
            if (bestLength > 2) {
                // The new group stands at index i, while start now lies inside it.
                QDomElement made = element.firstChildElement();
                for (int skip = 0; skip < i; ++skip)
                    made = made.nextSiblingElement();
                regroupChildren(made);
            }
        }
        if (passSaving == 0)
            break;
    }
}

void MSvgSimplifier::mergeAdjacentGroups(QDomElement element)
{
    if (element.isNull())
        element = firstRootGroup();
    if (element.isNull())
        return;
    // Neighbours go first, as they can bring more children into element, whose groups the walk
    // inside then compares. Siblings before element are not visited.
    mergeEqualNeighbourGroups(element);
    mergeGroupsInside(element);
}

void MSvgSimplifier::mergeEqualNeighbourGroups(QDomElement first)
{
    QDomElement current = first;
    QDomElement next = current.nextSiblingElement();
    // After a merge current stays where it is, so three equal groups in a row end up as one.
    while (!next.isNull()) {
        if (current.tagName() == svggroups::kGroup && next.tagName() == svggroups::kGroup
            && attributesEqual(current, next, QString())) {
            // <g a>x</g><g a>y</g> -> <g a>x y</g>
            while (next.hasChildNodes())
                current.appendChild(next.firstChild());
            next.parentNode().removeChild(next);
            next = current.nextSiblingElement();
        } else {
            current = next;
            next = current.nextSiblingElement();
        }
    }
}

void MSvgSimplifier::mergeGroupsInside(const QDomElement& element)
{
    // One walk from the first child merges every pair of equal neighbours;
    // walks from the later children would find nothing more.
    const QDomElement first = element.firstChildElement();
    if (first.isNull())
        return;
    mergeEqualNeighbourGroups(first);
    // The children are read after the merge, so groups it removed are not entered.
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        mergeGroupsInside(c);
}

void MSvgSimplifier::hoistCommonAttributes(QDomElement element)
{
    if (element.isNull())
        element = firstRootGroup();
    if (element.isNull())
        return;
    // Inner groups go first, so an attribute they gain from their children can rise another level
    // here.
    for (QDomElement c = element.firstChildElement(svggroups::kGroup); !c.isNull();
         c = c.nextSiblingElement(svggroups::kGroup))
        hoistCommonAttributes(c);
    if (element.childNodes().count() <= 1)
        return;
    QMap<QString, QString> common;
    const QDomElement firstChild = element.firstChild().toElement();
    // Only what the first node carries can be common to all. If that node is not an element, there
    // are no candidates and nothing moves.
    const QDomNamedNodeMap attributes = firstChild.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const SvgAttributeDefault* row = svgAttributeRow(attributes.item(i).nodeName());
        if (row && row->inherited)
            common.insert(row->name, attributes.item(i).nodeValue());
    }
    for (QDomNode c = element.firstChild().nextSibling(); !c.isNull() && !common.isEmpty(); c = c.nextSibling()) {
        const QDomElement child = c.toElement();
        // A text or comment node counts as a child without the attribute and so empties the list.
        for (auto it = common.begin(); it != common.end();) {
            if (child.isNull() || !child.hasAttribute(it.key()) || child.attribute(it.key()) != it.value())
                it = common.erase(it);
            else
                ++it;
        }
    }
    // a on every child -> a on the group
    for (auto it = common.cbegin(); it != common.cend(); ++it) {
        // Overwriting a value the group already had is harmless to the children, since each of
        // them was overriding it.
        element.setAttribute(it.key(), it.value());
        for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            c.removeAttribute(it.key());
    }
}

void MSvgSimplifier::dissolveSingleChildGroups()
{
    // The node list follows the document: a dissolved group drops out and the next one slides into
    // index i, so i advances only past a group that stays.
    const QDomNodeList groups = m_document.elementsByTagName(svggroups::kGroup);
    int i = 0;
    while (i < groups.count()) {
        QDomElement group = groups.item(i).toElement();
        // <g a><e/></g> -> <e a/>
        if (group.childNodes().count() == 1 && svggroups::canHandDownAttributes(group))
            dissolveGroups(group);
        else
            ++i;
    }
}
