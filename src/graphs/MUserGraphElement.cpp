/*
 * Stores a user's graph commands and runs them on a plane. The list owns its elements and writes a
 * version and a count, after which each element writes its own versioned record. Reading follows
 * exactly the order of writing, so a changed field has to change in both branches. Drawing hands
 * each element to MGraphCommands in list order.
 */
#include "graphs/MUserGraphElement.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/StoredNumbers.h"
#include "graphs/MGraphCommands.h"

void MUserGraphElement::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kRecordVersion);
        ar.writeString(m_commandText);
        ar.writeInt(m_color);
        ar.writeDouble(m_thickness);
        ar.writeString(m_description);
        return;
    }
    if (ar.readInt() > kRecordVersion)
        throwFutureVersion();
    ar.readString(m_commandText);
    m_color = ar.readInt();
    m_thickness = readBoundedDouble(ar);
    ar.readString(m_description);
    // The outcome of an earlier run belongs to the old command, and the old shape pointer must not
    // outlive the load.
    m_errorText = CString();
    m_drawnShape = nullptr;
}

MUserGraphElementList::MUserGraphElementList(const MUserGraphElementList& other)
{
    *this = other;
}

MUserGraphElementList& MUserGraphElementList::operator=(const MUserGraphElementList& other)
{
    // Without this check, clearing the list would also empty the source.
    if (this == &other)
        return *this;
    m_elements.clear();
    for (const auto& element : other.m_elements)
        m_elements.push_back(std::make_unique<MUserGraphElement>(*element));
    return *this;
}

void MUserGraphElementList::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kRecordVersion);
        ar.writeInt(int32_t(m_elements.size()));
        for (const auto& element : m_elements)
            element->serialize(ar);
        return;
    }
    // The version is checked before the list is cleared, so a record from a newer version leaves
    // the present elements in place.
    if (ar.readInt() > kRecordVersion)
        throwFutureVersion();
    m_elements.clear();
    // A damaged count cannot make the list grow beyond the records that are
    // there: each read raises at the end of the data.
    const int32_t count = ar.readInt();
    // A negative count runs no pass and leaves the list empty.
    for (int32_t i = 0; i < count; ++i) {
        auto element = std::make_unique<MUserGraphElement>();
        element->serialize(ar);
        m_elements.push_back(std::move(element));
    }
}

void MUserGraphElementList::append(MUserGraphElement* element)
{
    // A null element is ignored, so elements in the list can be used without a check.
    if (element)
        m_elements.emplace_back(element);
}

std::vector<MUserGraphElement*> MUserGraphElementList::detachAll()
{
    std::vector<MUserGraphElement*> detached;
    // Room is reserved first so that adding a released pointer cannot fail and leak its element.
    detached.reserve(m_elements.size());
    for (auto& element : m_elements)
        detached.push_back(element.release());
    m_elements.clear();
    return detached;
}

MUserGraphElement* MUserGraphElementList::elementAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_elements[size_t(index)].get();
}

// Never shortens the list: an n at or below the present count changes nothing.
void MUserGraphElementList::ensureCount(int n)
{
    while (count() < n)
        m_elements.push_back(std::make_unique<MUserGraphElement>());
}

void MUserGraphElementList::setAllColors(int color)
{
    for (auto& element : m_elements)
        element->setColor(color);
}

void MUserGraphElementList::setAllCommandTexts(const CString& text)
{
    for (auto& element : m_elements)
        element->setCommandText(text);
}

void MUserGraphElementList::setAllThicknesses(double thickness)
{
    for (auto& element : m_elements)
        element->setThickness(thickness);
}

int MUserGraphElementList::drawAll(MGeometryGraph& plane)
{
    CString error;
    int drawn = 0;
    // A command that draws no shape does not stop the ones after it.
    for (auto& element : m_elements) {
        if (MGraphCommands::drawUserGraphElement(plane, *element, error))
            ++drawn;
    }
    return drawn;
}
