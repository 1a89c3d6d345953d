#pragma once

#include <QStringList>

#include <span>

// The entries of a page's choice list, each translated in the page's
// context, in their order.
QStringList translatedPreferenceItems(const char* context, std::span<const char* const> items);
