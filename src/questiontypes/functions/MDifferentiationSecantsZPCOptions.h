#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/calculus/RateOfChangeOptionsPanel.h"

#include <array>

// The options of the average-rates type as a plain record: the fields its
// panel shows and its builders read (see MQueryOptionsRecord), in the
// order of the panel's members.
struct MDifferentiationSecantsZPCOptionValues
{
    // How the function is named in the prompt (m_nNotation).
    enum Notation : int {
        NotationY = 0,      // y = ...
        NotationF = 1,      // f(x) = ...
        NotationEither = 2, // either, drawn per question
    };
    // What is asked (m_nComplexity).
    enum Complexity : int {
        AverageRate = 0, // the average rate of change over an interval
        SecantLine = 1,  // the secant line through two points of the curve
    };
    static constexpr int kIntCount = 8;

    // The eight ints in their saved order, with their ranges and controls
    // (rateofchangepanel::fieldsOf): the complexity is saved before the
    // function-graph flag.
    static const optionfields::Table<MDifferentiationSecantsZPCOptionValues, kIntCount> kFields;
    std::array<int*, kIntCount> savedMembers() { return optionfields::members(*this, kFields); }
    std::array<const int*, kIntCount> savedMembers() const;
    bool operator==(const MDifferentiationSecantsZPCOptionValues& other) const;

    // A question needs a kind of function: with neither kind on, the
    // quadratics are switched on, as the panel does when the last box is
    // unchecked. True when something changed.
    bool keepOneFunctionKind();

    int m_bMultipleChoice = 0;
    int m_nNotation = NotationF;
    int m_nReserved = 0;
    int m_bIncludeQuadratic = 1;
    int m_bIncludeRational = 0;
    int m_bProvideGraph = 0;
    int m_bProvideFunction = 0;
    int m_nComplexity = AverageRate;
};

// The options panel of the average-rates type: the notation of the
// function, the kinds of function (quadratics, reciprocals of linear
// terms), the plane given with each question and what is asked.
class MDifferentiationSecantsZPCOptions
    : public RateOfChangeOptionsPanel<MDifferentiationSecantsZPCOptions, MDifferentiationSecantsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MDifferentiationSecantsZPCOptions(QWidget* parent = nullptr);
    ~MDifferentiationSecantsZPCOptions() override;

    static const rateofchangepanel::Layout& layout() { return rateofchangepanel::kAverageRateLayout; }
};
