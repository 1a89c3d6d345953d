#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/conics/ConicPanel.h"

#include <array>

class OvForm;

// The options of the rotated-conics type as a plain record: the fields its
// panel shows and its builders read (see MQueryOptionsRecord).
struct MRotatedConicsOptionValues
{
    // studentTask: what the student does with the rotated conic.
    enum Task {
        Classify = 0,
        TransformToUV = 1,
        EliminateCrossTerm = 2,
        TransformToXY = 3,
    };
    static constexpr int kTaskCount = 4;
    static constexpr int kOptionCount = 6;

    // The six options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MRotatedConicsOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    // 0 standard form when possible, 1 always general conic form.
    int equationForm = 1;
    int studentTask = Classify;
    int useParabola = 1;
    int useEllipse = 1;
    int useHyperbola = 1;
};

// The options panel of the rotated-conics type: the form the equations are
// written in, the conics drawn, and the task. At least one conic is always
// chosen, and classification, which always shows a general equation,
// leaves the form alone.
class MRotatedConicsOptions : public ConicPanel<MRotatedConicsOptions, MRotatedConicsOptionValues>
{
    Q_OBJECT

public:
    explicit MRotatedConicsOptions(QWidget* parent = nullptr);

    // Saves the controls, brings the parabola back when no conic is left
    // and enables the form buttons by the task.
    void updateControls();

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MRotatedConicsOptions& panel, int level);
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

private:
    static void buildOvForm(OvForm& form);
};
