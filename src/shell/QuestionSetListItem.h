#pragma once

#include "model/MGenerator.h"

#include <QListWidgetItem>

// An entry of the window's question-set list keeps the set it shows under
// this role; the document owns the set.
inline constexpr int kQuestionSetRole = Qt::UserRole;

inline MGenerator* setOfItem(const QListWidgetItem* item)
{
    return item ? item->data(kQuestionSetRole).value<MGenerator*>() : nullptr;
}
