#pragma once

#include "core/CString.h"

// The user's preferences as the rest of the system reads them. For now the
// record holds only the fields the helpers and the expression engine
// consult; it grows with the preferences subsystem.
class MPreferences
{
public:
    // Values of `greatIntStyle`.
    static constexpr int kGreatIntSingleBracket = 1;
    static constexpr int kGreatIntHollowBracket = 2;
    static constexpr int kGreatIntFloor = 3;

    // Values of `combinatoricsStyle`.
    static constexpr int kCombinatoricsSubscript = 0;
    static constexpr int kCombinatoricsFunction = 1;

    // Values of `units`.
    static constexpr int kUnitsEither = 0;
    static constexpr int kUnitsMetric = 1;
    static constexpr int kUnitsImperial = 2;

    // Values of `variablePreference`.
    static constexpr int kVariableOwnLetters = 0;
    static constexpr int kVariablePreferX = 1;

    // Values of `vectorStyle`.
    static constexpr int kVectorBold = 0;
    static constexpr int kVectorArrow = 1;

    // Values of `lineThickness`: "Normal", "Bolder", "Boldest".
    static constexpr double kLineThicknessNormal = 1.0;
    static constexpr double kLineThicknessBolder = 1.4;
    static constexpr double kLineThicknessBoldest = 2.0;

    // "GreatIntStyle": how the greatest integer is written.
    int greatIntStyle = kGreatIntFloor;
    // "CombinatoricsStyle": permutations and combinations as subscripts
    // around P and C, or in function notation.
    int combinatoricsStyle = kCombinatoricsSubscript;
    // "Units": which systems of measurement questions may use.
    int units = kUnitsEither;
    // "VariablePreference": whether questions use x in place of their own
    // letters where they can.
    int variablePreference = kVariableOwnLetters;
    // "VectorStyle": vector variables in bold, or under an arrow.
    int vectorStyle = kVectorBold;
    // "LineThickness": the factor by which lines of diagrams and graphs are
    // made thicker (and grid lines darker).
    double lineThickness = kLineThicknessNormal;
    // "Letters": the answer-choice letters, five, or ten written as five,
    // " - " and five.
    CString letters = "ABCDE";
    // "Scramble": scrambling a question's choices always moves the answer.
    int scramble = 1;
    // "NumChoices": answer choices shown in multiple-choice questions.
    int numChoices = 4;
    // "NoneOfThese": 0 never, 1 sometimes, 2 always.
    int noneOfThese = 0;
};

// The live preferences, owned by the application-wide object.
const MPreferences& currentPreferences();

// The same record, writable, so that tests can set the preferences the code
// under test reads.
MPreferences& livePreferencesForTesting();
