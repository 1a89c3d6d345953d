#pragma once

// What the tests of an options panel ask of it: a set of the type with its
// panel, the panel's buttons by name, their states in one string, and the
// object names of the panel's form records.

#include "model/OvForm.h"

#include <QAbstractButton>
#include <QLatin1String>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace paneltest {

// The object names of the records below `record`, in their order, layout
// items left out.
inline void collectRecordNames(const OvWidget& record, QStringList& names)
{
    for (const OvWidget* child : record.m_children) {
        if (!child->isLayoutItem())
            names << child->m_objectName;
        collectRecordNames(*child, names);
    }
}

// '1' checked, '0' unchecked, '-' disabled and unchecked, 'X' disabled and
// checked.
inline char stateOf(const QAbstractButton& button)
{
    if (!button.isEnabled())
        return button.isChecked() ? 'X' : '-';
    return button.isChecked() ? '1' : '0';
}

// A set of the type `Set`, whose panel is made on first use.
template <class Set>
class PanelFixture : public ::testing::Test
{
protected:
    auto& panel() { return *m_set.options(); }

    // A button of the panel; one that is missing fails the test.
    QAbstractButton* button(const char* name)
    {
        auto* found = panel().template findChild<QAbstractButton*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::string states(std::initializer_list<const char*> names)
    {
        std::string out;
        for (const char* name : names)
            out += stateOf(*button(name));
        return out;
    }
    // Checks or clears a button as the user would: the panel's rules run.
    void choose(const char* name, bool checked = true)
    {
        button(name)->setChecked(checked);
        panel().optionsChanged();
    }
    void click(const char* name) { button(name)->click(); }

    Set m_set;
};

} // namespace paneltest
