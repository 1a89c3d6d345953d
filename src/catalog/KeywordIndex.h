#pragma once

#include "catalog/MKeywordIndexEntry.h"
#include "catalog/MTopicItem.h"

#include <memory>
#include <vector>

inline constexpr int kKeywordCount = 81;
inline constexpr int kKeywordSubLabelCount = 244;
inline constexpr int kKeywordItemCount = 325;

// The keywords in build order (close to, but not, the shown order), labels
// translated with the context "MainWindow".
std::vector<std::unique_ptr<MKeywordIndexEntry>> buildKeywordIndex();

// Stable, by QString::localeAwareCompare of the translated labels, so the
// shown order follows the language of the labels.
void sortKeywordEntries(std::vector<std::unique_ptr<MKeywordIndexEntry>>& entries);

// The index as the topic list shows it: every keyword in sorted order, not
// indented, followed by its sorted sub-labels indented. No separators.
QList<MTopicItem> buildKeywordList();
