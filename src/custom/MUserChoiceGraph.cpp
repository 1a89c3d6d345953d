/*
 * Joins a plane's settings, its drawn elements and a below flag into the graph of one answer
 * choice. Saving and loading pass through the settings and then the element list in a fixed order,
 * and buildChoiceGraph gives the same two to the usergraphplanes helpers, which draw the plane and
 * stack it with the choice's text.
 */
#include "custom/MUserChoiceGraph.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "custom/UserGraphPlanes.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"

namespace {
constexpr int kExampleChoiceColor = 0xAA0000;
constexpr int kExampleChoiceRows = 2;
} // namespace

// Replaces the 2 inches that the settings start with: 1872 twips are 1.3 inches.
MUserChoiceGraph::MUserChoiceGraph()
{
    m_settings.setPhysicalSize(kDefaultSize, kDefaultSize);
}

MUserChoiceGraph::MUserChoiceGraph(const MUserChoiceGraph& other)
{
    *this = other;
}

MUserChoiceGraph& MUserChoiceGraph::operator=(const MUserChoiceGraph& other)
{
    if (this == &other)
        return *this;
    m_settings = other.m_settings;
    m_bBelow = other.m_bBelow;
    m_elements = other.m_elements;
    return *this;
}

void MUserChoiceGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kRecordVersion);
        ar.writeInt(m_bBelow);
        m_settings.serialize(ar);
        m_elements.serialize(ar);
        return;
    }
    if (ar.readInt() > kRecordVersion)
        throwFutureVersion();
    // Read into a copy so that a refused inner record leaves this graph whole.
    MUserChoiceGraph loaded;
    loaded.m_bBelow = ar.readInt();
    loaded.m_settings.serialize(ar);
    loaded.m_elements.serialize(ar);
    *this = loaded;
}

MMathList* MUserChoiceGraph::buildChoiceGraph(const MMathList& choice)
{
    return usergraphplanes::stackedWithPlane(choice, usergraphplanes::drawnPlane(m_settings, m_elements),
                                             m_bBelow != 0);
}

// Unit kinds and axis names are not reset, so on a graph already in use they keep their earlier
// values.
void MUserChoiceGraph::setExampleDefaults()
{
    m_settings.setPhysicalSize(kDefaultSize, kDefaultSize);
    m_settings.setRanges(-8, 8, -8, 8);
    m_settings.setAxisOptions(1, 1, 0, 1, 0);
    m_bBelow = 1;
    m_elements.ensureCount(kExampleChoiceRows);
    m_elements.setAllColors(kExampleChoiceColor);
    m_elements.setAllCommandTexts(CString());
    m_elements.setAllThicknesses(1.0);
}
