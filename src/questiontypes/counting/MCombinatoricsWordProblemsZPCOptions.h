#pragma once

#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the combinatorics word problems type as a plain record, in
// saved order.
struct MCombinatoricsWordProblemsZPCOptionValues
{
    static constexpr int kOptionCount = 3;

    enum Complexity : int {
        StateType = 0,
        StateAndSolve = 1,
        Solve = 2,
    };
    enum Scenarios : int {
        PermutationsOnly = 0,
        CombinationsOnly = 1,
        Both = 2,
    };

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MCombinatoricsWordProblemsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int complexity = StateAndSolve;
    int perm_or_comb = Both;
};

// The options panel of the combinatorics word problems type: which
// scenarios are drawn and what the student does with them.
class MCombinatoricsWordProblemsZPCOptions
    : public DeclaredFieldsPanel<MCombinatoricsWordProblemsZPCOptions, MCombinatoricsWordProblemsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MCombinatoricsWordProblemsZPCOptions(QWidget* parent = nullptr);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the answer format.
    static const std::array<MCombinatoricsWordProblemsZPCOptionValues, 3> kPresets;

private:
    static void buildOvForm(OvForm& form);
};
