#pragma once

#include "core/CString.h"

#include <memory>
#include <vector>

class CArchive;
class MGeometryGraph;
class MShape;

// One graph command of a user's graph with its colour (0x00BBGGRR), line
// thickness factor and description, and the outcome of its last run. The
// outcome is never saved: loading clears it, and the drawn shape belongs to
// the plane it was drawn on, so it is valid only while that plane lives.
class MUserGraphElement
{
public:
    static constexpr int32_t kRecordVersion = 1;
    // Dark blue.
    static constexpr int kDefaultColor = 0xAA0000;

    MUserGraphElement() = default;
    // Copies share the drawn shape pointer.
    MUserGraphElement(const MUserGraphElement& other) = default;
    MUserGraphElement& operator=(const MUserGraphElement& other) = default;
    virtual ~MUserGraphElement() = default;

    // int32 version (1); command text; int32 colour; double thickness;
    // description. A newer version raises the future-version load error.
    virtual void serialize(CArchive& ar);

    const CString& commandText() const { return m_commandText; }
    void setCommandText(const CString& text) { m_commandText = text; }
    int color() const { return m_color; }
    void setColor(int color) { m_color = color; }
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { m_thickness = thickness; }
    const CString& description() const { return m_description; }
    void setDescription(const CString& description) { m_description = description; }
    const CString& errorText() const { return m_errorText; }
    void setErrorText(const CString& text) { m_errorText = text; }
    MShape* drawnShape() const { return m_drawnShape; }
    void setDrawnShape(MShape* shape) { m_drawnShape = shape; }

private:
    CString m_commandText;
    int m_color = kDefaultColor;
    double m_thickness = 1.0;
    CString m_description;
    CString m_errorText;
    MShape* m_drawnShape = nullptr;
};

// The owning, ordered list of a user graph's commands, saved with the
// question and drawn onto a plane in command order.
class MUserGraphElementList
{
public:
    static constexpr int32_t kRecordVersion = 1;

    MUserGraphElementList() = default;
    MUserGraphElementList(const MUserGraphElementList& other);
    MUserGraphElementList& operator=(const MUserGraphElementList& other);
    virtual ~MUserGraphElementList() = default;

    // int32 version (1); int32 count; the element records one after the
    // other. Loading replaces the elements.
    virtual void serialize(CArchive& ar);

    int count() const { return int(m_elements.size()); }
    // The list takes the element over.
    void append(MUserGraphElement* element);
    // Empties the list without deleting the elements; the caller owns them.
    std::vector<MUserGraphElement*> detachAll();
    // Null when out of range.
    MUserGraphElement* elementAt(int index) const;
    // Appends default elements until there are at least n.
    void ensureCount(int n);
    void setAllColors(int color);
    void setAllCommandTexts(const CString& text);
    void setAllThicknesses(double thickness);
    // Runs every command in order; returns how many drew a shape (function
    // and piecewise commands draw without one and are not counted).
    int drawAll(MGeometryGraph& plane);

private:
    std::vector<std::unique_ptr<MUserGraphElement>> m_elements;
};
