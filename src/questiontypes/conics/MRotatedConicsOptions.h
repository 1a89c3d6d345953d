#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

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
class MRotatedConicsOptions : public MQueryOptions, public MRotatedConicsOptionValues,
                              public panelframe::FormPanel<MRotatedConicsOptions>
{
    Q_OBJECT

public:
    using Values = MRotatedConicsOptionValues;

    explicit MRotatedConicsOptions(QWidget* parent = nullptr);
    ~MRotatedConicsOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Saves the controls, brings the parabola back when no conic is left
    // and enables the form buttons by the task.
    void updateControls();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
