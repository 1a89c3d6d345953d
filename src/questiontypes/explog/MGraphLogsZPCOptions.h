#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The options of the logarithmic-graphs type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MGraphLogsZPCOptionValues
{
    // base
    enum Base { Common = 0, Natural = 1, CommonOrNatural = 2, AnyBase = 3 };
    static constexpr int kBaseCount = 4;
    // complexity
    enum Complexity { Graph = 0, DomainAndRange = 1, Both = 2 };
    static constexpr int kComplexityCount = 3;
    static constexpr int kOptionCount = 7;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MGraphLogsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int base = AnyBase;
    // 0 "y = ...", 1 "f(x) = ...".
    int notation = 0;
    // Graphing questions get a blank coordinate plane to sketch on.
    int provideGraph = 1;
    // Every function gets a coefficient 2 to 4 on x.
    int useCoefficients = 0;
    // Bases 1/2 to 1/5 join "any base".
    int fractionalBases = 1;
    int complexity = Both;
};

// The options panel of the logarithmic-graphs type: the family of bases,
// the notation, the blank graph, coefficients, fractional bases and what is
// asked. Asking only for the domain and range draws no graph, so the panel
// clears and greys "Provide a blank graph" then; fractional bases come only
// with "Any base", so the panel clears and greys that box for the others.
class MGraphLogsZPCOptions : public DeclaredFieldsPanel<MGraphLogsZPCOptions, MGraphLogsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MGraphLogsZPCOptions(QWidget* parent = nullptr);

    // The holds of the complexity on the blank graph and of the base family
    // on fractional bases.
    void updateControls();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MGraphLogsZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
