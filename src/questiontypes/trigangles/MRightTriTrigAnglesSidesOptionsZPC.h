#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of right-triangle angles and sides as a plain record: the
// fields the panel shows and the builders read (see MQueryOptionsRecord),
// with the set's defaults.
struct MRightTriTrigAnglesSidesOptionValues
{
    // How the givens are shown (m_nFormat).
    enum Format {
        Diagram = 0,
        Text = 1,
    };
    // What is asked (m_nComplexity).
    enum Complexity {
        FindAngle = 0,
        FindSide = 1,
        SolveTriangle = 2,
    };
    static constexpr int kComplexityCount = 3;
    // Positions of the size slider.
    static constexpr int kRangeCount = 10;
    static constexpr int kOptionCount = 5;

    // The five options in their saved order: multiple choice, size of
    // numbers, format, complexity, units; defined beside the panel's
    // controls.
    static const optionfields::Table<MRightTriTrigAnglesSidesOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int, kOptionCount> optionArray() const { return optionfields::read(*this, kFields); }
    // The largest side of a slider position: 10, 12, 14, 16, 18, 20, 25,
    // 30, 50 or 100; 13 for a position off the slider.
    static int maxSideLength(int numRange);

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    int m_nNumRange = 3;
    int m_nFormat = Diagram;
    int m_nComplexity = FindAngle;
    int m_bUnits = 0;
};

// The options panel of right-triangle angles and sides: the size of the
// numbers, a diagram or text, units, and what is asked. Its fields are the
// set's live options while the set has it.
class MRightTriTrigAnglesSidesOptionsZPC
    : public DeclaredFieldsPanel<MRightTriTrigAnglesSidesOptionsZPC, MRightTriTrigAnglesSidesOptionValues>
{
    Q_OBJECT

public:
    explicit MRightTriTrigAnglesSidesOptionsZPC(QWidget* parent = nullptr);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MRightTriTrigAnglesSidesOptionValues, 3> kPresets;

public Q_SLOTS:
    // The range label shows the largest side of the slider's position;
    // then the samples are made again.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
