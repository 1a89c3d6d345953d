/*
 * Edits a set's options through its panel: push, preset, then pull.
 */
#include "SequenceBenchSupport.h"

#include "model/MGenerator.h"
#include "model/MQueryOptions.h"

namespace sequencebench {

bool applyPreset(MGenerator& set, int preset)
{
    MQueryOptions* panel = set.optionsPanel();
    if (!panel)
        return false;
    set.pushOptions();
    if (preset == 0)
        panel->setEasyOptions();
    else if (preset == 1)
        panel->setMediumOptions();
    else
        panel->setHardOptions();
    // The preset setters act on the panel, so the set needs this pull to take them.
    set.pullOptions();
    return true;
}

} // namespace sequencebench
