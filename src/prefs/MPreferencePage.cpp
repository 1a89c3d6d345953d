#include "prefs/MPreferencePage.h"

#include <array>

namespace {

// Filled by static initialisers, read afterwards.
std::array<MPreferencePageFactory, kPreferencePageCount>& pageFactories()
{
    static std::array<MPreferencePageFactory, kPreferencePageCount> factories{};
    return factories;
}

} // namespace

MPreferencePage::MPreferencePage(MPreferences* editedPreferences, QWidget* parent)
    : QWidget(parent), editedPreferences(editedPreferences)
{
}

MPreferencePageRegistration::MPreferencePageRegistration(MPreferencePageRow row, MPreferencePageFactory factory)
{
    const int index = int(row);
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
