#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>

struct SvgAttributeDefault;

// An element named "text" or "textarea".
bool isTextElement(const QDomNode& node);
// Whether any descendant element, at any depth, is a text element.
bool containsText(const QDomNode& node);
// The same attributes with equal values, apart from the excepted name (none
// when it is empty).
bool attributesEqual(const QDomElement& a, const QDomElement& b, const QString& exceptedName);

// Rewrites the document Qt's SVG generator writes for one printable into an
// equivalent, much shorter one: it drops what the generator adds for itself,
// attributes that change nothing because of inheritance or defaults, shortens
// colours, transforms and path data, and rebuilds the groups so that shared
// attributes are written once. One object serves one document on one thread;
// several may run at once (the attribute table is only read).
class MSvgSimplifier
{
public:
    // Attribute name -> value -> number of elements of a run.
    using AttributeStatistics = QMap<QString, QMap<QString, int>>;

    // The value key of an element that carries nothing of its own for an
    // attribute (or exactly what it would inherit). Never written out.
    static const QString kInheritedKey;

    // A document that does not parse leaves the simplifier empty; every pass
    // then finds nothing to do.
    explicit MSvgSimplifier(const QByteArray& svg);

    // Text spacing and miter limits, before simplify().
    void preprocess();
    // Runs the flattening pipeline when the groups allow it, else the
    // general one.
    void simplify();

    void setSize(const QSize& size);
    void setViewBox(const QRect& viewBox);
    // Below 0: one line; 0: a line per element; n > 0: n spaces per level.
    QByteArray toBytes(int indentation) const;

    QDomDocument& document() { return m_document; }
    const QDomDocument& document() const { return m_document; }

    // --- Inheritance --------------------------------------------------------
    // What the nearest ancestor carrying the attribute says, else the default.
    static QString inheritedValue(const QDomElement& element, const SvgAttributeDefault& row);
    static QString inheritedValue(const QDomElement& element, const QString& attribute);
    static QString effectiveValue(const QDomElement& element, const QString& attribute);
    static bool fillIsNone(const QDomElement& element);
    static bool strokeIsNone(const QDomElement& element);

    // --- Preprocessing and clean-up ------------------------------------------
    void fixTextSpacing();
    void normalizeMiterLimit();
    bool groupAttributesAreInheritable() const;
    bool transformsNotNested() const;
    bool groupsHoldOnlyElements() const;
    void removeEmptyGroups();
    void removeMetadata();
    void removeRedundantXmlSpace();
    void pruneFlatAttributes();
    void removeRedundantAttributes();
    void removeFontAttributesWithoutText();

    // --- Geometry -----------------------------------------------------------
    void simplifyPaths();
    void polylinesToPaths();
    // A null element means the root element.
    void simplifyTransforms(QDomElement element = QDomElement());
    // A null element means the root's first child element.
    void mergeAdjacentPaths(QDomElement element = QDomElement());

    // --- Colours ------------------------------------------------------------
    // A null element means the root element.
    void shortenColors(QDomElement element = QDomElement());

    // --- Groups -------------------------------------------------------------
    // A null element means the root element.
    void dissolveGroups(QDomElement element = QDomElement());
    AttributeStatistics attributeStatistics(const QDomElement& first, int count) const;
    int groupRun(QDomElement first, int count, bool dryRun);
    void regroupChildren(QDomElement element = QDomElement());
    // A null element means the root's first "g" child.
    void mergeAdjacentGroups(QDomElement element = QDomElement());
    void hoistCommonAttributes(QDomElement element = QDomElement());
    void dissolveSingleChildGroups();

private:
    void runFlatteningPipeline();
    void runGeneralPipeline();
    void runCommonSteps();
    void mergePathsFrom(QDomElement element);
    void mergeEqualNeighbourGroups(QDomElement first);
    void mergeGroupsInside(const QDomElement& element);
    QDomElement rootElement() const { return m_document.documentElement(); }
    QDomElement firstRootGroup() const;

    QDomDocument m_document;
};
