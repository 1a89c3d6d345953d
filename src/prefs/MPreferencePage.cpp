/*
 * Keeps the table from dialog rows to the functions that make their pages, and gives pages access
 * to their form's records. Registration objects fill the table during static initialisation; the
 * lookup reads it later.
 */
#include "prefs/MPreferencePage.h"

#include "catalog/MFormHooks.h"

#include <array>

namespace {

// Filled by static initialisers, read afterwards.
std::array<MPreferencePageFactory, kPreferencePageCount>& pageFactories()
{
    // Created on first use, so a registration in another source file finds it whatever the
    // initialisation order. Rows start as null.
    static std::array<MPreferencePageFactory, kPreferencePageCount> factories{};
    return factories;
}

} // namespace

MPreferencePage::MPreferencePage(MPreferences* editedPreferences, QWidget* parent)
    : QWidget(parent), editedPreferences(editedPreferences)
{
}

MPreferencePage::~MPreferencePage() = default;

void MPreferencePage::createForm(const MFormHooks& hooks, void (*buildRecords)(OvForm& form))
{
    m_form = std::make_unique<MFormObject>(this, hooks, buildRecords);
}

OvWidget* MPreferencePage::record(const char* name) const
{
    // The form is used unchecked, so createForm must have run first.
    return m_form->form().findWidget(QLatin1String(name));
}

OvWidget* MPreferencePage::ownRecord(const OvWidget* changed) const
{
    return changed ? m_form->form().findWidget(changed->m_objectName) : nullptr;
}

MPreferencePageRegistration::MPreferencePageRegistration(MPreferencePageRow row, MPreferencePageFactory factory)
{
    const int index = int(row);
    // A second registration for a row replaces the first; a row out of range is ignored.
    if (index >= 0 && index < kPreferencePageCount)
        pageFactories()[size_t(index)] = factory;
}

MPreferencePageFactory preferencePageFactory(MPreferencePageRow row)
{
    const int index = int(row);
    if (index < 0 || index >= kPreferencePageCount)
        return nullptr;
    return pageFactories()[size_t(index)];
}
