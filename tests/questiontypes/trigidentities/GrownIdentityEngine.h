#pragma once

#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

// Loads one of the engine's rule sets (the multiple-angle rules or the
// fundamental ones) and grows its pool once: where the tests that walk a
// pool start.
inline void loadRulesAndGrow(MTrigIdentityEngine& engine, bool multipleAngle)
{
    if (multipleAngle)
        engine.loadMultipleAngleRules();
    else
        engine.loadFundamentalRules();
    engine.grow(MTrigIdentityEngine::kPoolGrowth);
}
