#include "view/MScreenAssignment.h"

// The question actions are built on their own. Until then the entry point
// below keeps the view whole and does nothing, so that a double click on a
// question reaches its handler.

void MScreenAssignment::onActionQuestionEdit() {}
