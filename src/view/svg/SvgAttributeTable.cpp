/*
 * Keeps one constant table of SVG attributes with their initial values and whether they inherit,
 * and serves it in two forms: a list for walking the rows in order and a hash for finding one by
 * name. Each accessor goes through the same function, which builds both forms on the first call,
 * so no caller depends on the set-up having run.
 */
#include "view/svg/SvgAttributeTable.h"

namespace svgattributetable {

// The placeholder no real font family equals, so a family is never dropped
// as if it were the default.
const QString kDependsOnRenderer = QStringLiteral("<Depends>");

struct Tables
{
    // Keeps the order written below, which a QHash does not promise.
    QList<SvgAttributeDefault> rows;
    QHash<QString, SvgAttributeDefault> byName;
};

const Tables& tables()
{
    // Built on first use under the language's guarantee for local statics,
    // so an export that starts before the set-up still sees a whole table.
    static const Tables built = [] {
        Tables t;
        // The last field is the inherited flag. Code that shares or hoists attributes through
        // groups passes over the rows marked false, so changing a flag changes what may move
        // between a group and its children.
        t.rows = {
            {QStringLiteral("fill"), QStringLiteral("#000"), true},
            {QStringLiteral("fill-opacity"), QStringLiteral("1"), true},
            {QStringLiteral("fill-rule"), QStringLiteral("nonzero"), true},
            {QStringLiteral("font-family"), kDependsOnRenderer, true},
            {QStringLiteral("font-size"), QStringLiteral("medium"), true},
            {QStringLiteral("font-style"), QStringLiteral("normal"), true},
            {QStringLiteral("font-variant"), QStringLiteral("normal"), true},
            {QStringLiteral("font-weight"), QStringLiteral("400"), true},
            {QStringLiteral("stroke"), QStringLiteral("none"), true},
            {QStringLiteral("stroke-dasharray"), QStringLiteral("none"), true},
            {QStringLiteral("stroke-dashoffset"), QStringLiteral("0"), true},
            {QStringLiteral("stroke-linecap"), QStringLiteral("butt"), true},
            {QStringLiteral("stroke-linejoin"), QStringLiteral("miter"), true},
            {QStringLiteral("stroke-miterlimit"), QStringLiteral("4"), true},
            {QStringLiteral("stroke-opacity"), QStringLiteral("1"), true},
            {QStringLiteral("stroke-width"), QStringLiteral("1"), true},
            {QStringLiteral("transform"), QStringLiteral("none"), false},
            {QStringLiteral("vector-effect"), QStringLiteral("none"), false},
            {QStringLiteral("xml:space"), QStringLiteral("default"), false},
        };
        // The hash holds copies of the rows, filled from the list so that the two cannot disagree.
        for (const SvgAttributeDefault& row : t.rows)
            t.byName.insert(row.name, row);
        return t;
    }();
    return built;
}

} // namespace svgattributetable


// Calling for the side effect alone moves the cost of building to the set-up; later calls find the
// table ready.
void initSvgAttributeTable()
{
    svgattributetable::tables();
}

const QHash<QString, SvgAttributeDefault>& svgAttributeTable()
{
    return svgattributetable::tables().byName;
}

const QList<SvgAttributeDefault>& svgAttributeRows()
{
    return svgattributetable::tables().rows;
}

// The pointer leads into the static hash, which is not changed after it is built, so callers may
// keep it and must not delete it.
const SvgAttributeDefault* svgAttributeRow(const QString& name)
{
    const auto& byName = svgattributetable::tables().byName;
    const auto it = byName.constFind(name);
    return it == byName.constEnd() ? nullptr : &it.value();
}
