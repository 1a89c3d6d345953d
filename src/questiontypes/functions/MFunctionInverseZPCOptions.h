#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the inverse-functions type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MFunctionInverseZPCOptionValues
{
    // What a question asks (m_nProblemType).
    enum ProblemType {
        StateIfInverses = 0,
        FindInverse = 1,
        FindAndGraph = 2,
    };
    static constexpr int kProblemTypeCount = 3;
    static constexpr int kOptionCount = 7;
    static constexpr int kFamilyCount = 3;

    // The seven options in their saved order, defined beside the panel's
    // controls.
    static const optionfields::Table<MFunctionInverseZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    // The family flags (linear, powers and radicals, rational), in the order
    // of the family codes.
    std::array<int*, kFamilyCount> familyMembers();
    // With no family left to draw from, linear functions are drawn again;
    // true when the flags were changed. The panel and loading both apply it.
    bool keepSomeFamily();

    int m_bMultipleChoice = 0;
    int m_nProblemType = FindInverse;
    int m_bLinear = 1;
    int m_bHigher = 1;
    int m_bRational = 1;
    int m_bProvideGraph = 1;
    int m_bAlwaysX = 0;
};

// The options panel of the inverse-functions type: the families of
// functions drawn, the blank plane of a find-and-graph question, the
// variable, and the kind of problem. The seven members are the set's live
// options while it has the panel; the generator's builders read them on
// every build.
class MFunctionInverseZPCOptions
    : public DeclaredFieldsPanel<MFunctionInverseZPCOptions, MFunctionInverseZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MFunctionInverseZPCOptions(QWidget* parent = nullptr);

    // "Provide a graph" is offered only for find-and-graph problems; some
    // family is always drawn.
    void applyOptionRules();

    // The object names of the family boxes, in the order of the family
    // codes, and of the problem-type buttons, in the order of the types.
    static const std::array<const char*, kFamilyCount>& familyControlNames();
    static const std::array<const char*, kProblemTypeCount>& problemTypeControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the preset of a level (0 easy, 1 medium, 2 hard); every preset keeps
    // the blank graph choice.
    static void applyPreset(MFunctionInverseZPCOptions& panel, int level);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
