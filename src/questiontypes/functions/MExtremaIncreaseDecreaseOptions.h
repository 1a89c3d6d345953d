#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the extrema type as a plain record: the fields its panel
// shows and its builders read (see MQueryOptionsRecord), in their saved
// order.
struct MExtremaIncreaseDecreaseOptionValues
{
    // How the equation is written (m_nNotation).
    enum Notation : int {
        NotationY = 0,      // y = ...
        NotationF = 1,      // f(x) = ...
        NotationEither = 2, // either, drawn per question
    };
    // What a question shows (m_nGiven).
    enum Given : int {
        GivenGraph = 0,
        GivenEquation = 1,
        GivenBoth = 2,
    };
    // What a question asks (m_nFind).
    enum Find : int {
        FindExtrema = 0,
        FindIntervals = 1,
        FindBoth = 2,
    };
    static constexpr int kOptionCount = 6;

    // The six options in their saved order, defined beside the panel's
    // controls.
    static const optionfields::Table<MExtremaIncreaseDecreaseOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int, kOptionCount> values() const { return optionfields::read(*this, kFields); }

    int m_bMultipleChoice = 0;
    int m_nNotation = NotationY;
    int m_bAllHaveExtrema = 1;
    int m_bDifferentiateExtrema = 0;
    int m_nGiven = GivenGraph;
    int m_nFind = FindExtrema;
};

// The options panel of the extrema type and of its intervals variant: the
// notation, whether every function has extrema, whether absolute extrema
// are told apart from relative ones, and what each question shows and asks.
// No control depends on another.
class MExtremaIncreaseDecreaseOptions
    : public DeclaredFieldsPanel<MExtremaIncreaseDecreaseOptions, MExtremaIncreaseDecreaseOptionValues>
{
    Q_OBJECT

public:
    explicit MExtremaIncreaseDecreaseOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the preset of a level (0 easy, 1 medium, 2 hard); every preset keeps
    // the notation.
    static void applyPreset(MExtremaIncreaseDecreaseOptions& panel, int level);

private:
    static void buildOvForm(OvForm& form);
};
