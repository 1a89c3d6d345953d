#pragma once

// The user's preferences as the rest of the system reads them. For now the
// record holds only the fields the random helpers consult; it grows with the
// preferences subsystem.
class MPreferences
{
public:
    // Values of `units`.
    static constexpr int kUnitsEither = 0;
    static constexpr int kUnitsMetric = 1;
    static constexpr int kUnitsImperial = 2;

    // Values of `variablePreference`.
    static constexpr int kVariableOwnLetters = 0;
    static constexpr int kVariablePreferX = 1;

    // "Units": which systems of measurement questions may use.
    int units = kUnitsEither;
    // "VariablePreference": whether questions use x in place of their own
    // letters where they can.
    int variablePreference = kVariableOwnLetters;
};

// The live preferences, owned by the application-wide object.
const MPreferences& currentPreferences();

// The same record, writable, so that tests can set the preferences the code
// under test reads.
MPreferences& livePreferencesForTesting();
