#pragma once

#include "catalog/MTopicItem.h"

// The catalogue in teaching order: each chapter's heading, its entries
// (indented) and one separator.
inline constexpr int kTableOfContentsChapters = 14;
inline constexpr int kTableOfContentsEntries = 108;
inline constexpr int kTableOfContentsItems = 136;

// Built once by the main window; titles are translated with the context
// "MainWindow".
QList<MTopicItem> buildTableOfContents();
