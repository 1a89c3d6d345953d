#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the transformations of figures as a plain record: the
// fields the panel shows and the builders read (see MQueryOptionsRecord),
// with the set's defaults.
struct MTransformationsZPCOptionValues
{
    // How the figure is given (m_nGiven).
    enum Given {
        GivenGraph = 0,
        GivenPoints = 1,
        GivenMatrix = 2,
    };
    static constexpr int kGivenCount = 3;
    // What is asked (m_nComplexity).
    enum Complexity {
        WriteRule = 0,
        GraphImage = 1,
        FindCoordinates = 2,
    };
    static constexpr int kComplexityCount = 3;
    // The sense of a rotation (m_nRotationDirection).
    enum Direction {
        Counterclockwise = 0,
        Clockwise = 1,
        EitherDirection = 2,
    };
    static constexpr int kDirectionCount = 3;
    static constexpr int kOptionCount = 11;

    // The eleven options in their saved order: multiple choice, given,
    // rotation direction, complexity, the four transformations and the
    // three reflection lines; defined beside the panel's controls.
    static const optionfields::Table<MTransformationsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int, kOptionCount> optionArray() const { return optionfields::read(*this, kFields); }
    // The panel's rules: some transformation and some reflection line are
    // always allowed (Translations and the axes step in), so that the draws
    // of a kind and of a line always find one. True when it changed
    // anything.
    bool keepConsistent();
    bool kindAllowed(int kind) const;

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    int m_nGiven = GivenGraph;
    int m_nRotationDirection = EitherDirection;
    int m_nComplexity = GraphImage;
    int m_bTranslations = 1;
    int m_bReflections = 1;
    int m_bRotations = 1;
    int m_bDilations = 1;
    int m_bReflectAxes = 1;
    int m_bReflectYX = 1;
    int m_bReflectYNegX = 1;
};

// The options panel of the transformations of figures: which
// transformations (with the reflection lines and the sense of rotations),
// what is asked and how the figure is given. Its fields are the set's live
// options while the set has it.
class MTransformationsZPCOptions
    : public DeclaredFieldsPanel<MTransformationsZPCOptions, MTransformationsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MTransformationsZPCOptions(QWidget* parent = nullptr);
    // Keeps a transformation and a reflection line checked, and enables the
    // sense buttons with Rotations and the line boxes with Reflections
    // (disabled controls keep their values).
    void updateControls();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MTransformationsZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
