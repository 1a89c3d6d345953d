#pragma once

#include "model/MGenerator.h"

// The live options of a set whose options panel is of class Panel: what its
// builders read. Panel derives from Panel::Values, a plain record of the
// option fields.
//
// While the set has its panel, the live options are the panel's own fields,
// so that the samples follow the controls. A set without one (a worker's
// copy, a set read from a file, one whose panel was never shown) keeps the
// same fields in this record instead, and never needs a widget to build.
// The panel starts from the record when it is made, and the record is not
// read again after that: there is one live copy at any time.
template <class Panel>
class MQueryOptionsRecord
{
public:
    using Values = typename Panel::Values;

    explicit MQueryOptionsRecord(const MGenerator& set) : m_set(set) {}
    MQueryOptionsRecord(const MQueryOptionsRecord&) = delete;
    MQueryOptionsRecord& operator=(const MQueryOptionsRecord&) = delete;

    Values& live()
    {
        if (Panel* shown = panel())
            return *shown;
        return m_record;
    }
    const Values& live() const
    {
        if (const Panel* shown = panel())
            return *shown;
        return m_record;
    }
    Values* operator->() { return &live(); }
    const Values* operator->() const { return &live(); }
    Values& operator*() { return live(); }
    const Values& operator*() const { return live(); }

    // The set's panel if it has one. The set made it through makePanel, so
    // it is of this class.
    Panel* panel() const { return static_cast<Panel*>(m_set.existingOptionsPanel()); }

    // A new panel holding the live options: for the set's createOptionsPanel.
    Panel* makePanel() const
    {
        auto* made = new Panel(nullptr);
        static_cast<Values&>(*made) = m_record;
        return made;
    }

private:
    const MGenerator& m_set;
    Values m_record;
};
