#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the law of sines as a plain record: the fields the panel
// shows and the builders read (see MQueryOptionsRecord), with the set's
// defaults.
struct MLawOfSinesOptionValues
{
    // How the data are shown (m_nFormat).
    enum Format {
        Diagram = 0,
        Text = 1,
    };
    // What is asked (m_nProblemType).
    enum ProblemType {
        NumberOfTriangles = 0,
        MissingSide = 1,
        MissingAngle = 2,
        AllMissing = 3,
    };
    static constexpr int kProblemTypeCount = 4;
    static constexpr int kOptionCount = 9;

    // The nine options in their saved order: multiple choice, size of
    // numbers, format, problem type, units, extra information, simple name,
    // special cases, mostly integers; defined beside the panel's controls.
    static const optionfields::Table<MLawOfSinesOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int, kOptionCount> optionArray() const { return optionfields::read(*this, kFields); }

    // The panel's rules: counting triangles needs the special cases, and
    // the special cases (which draw data without a triangle, never drawn in
    // a figure) need the text format and leave out extra information. True
    // when it changed anything.
    bool keepConsistent();

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    // Slider position, 0..10 (questiontypes/trigangles/TriangleSideLengths.h).
    int m_nSizeOfNumbers = 4;
    int m_nFormat = Diagram;
    int m_nProblemType = MissingAngle;
    int m_bIncludeUnits = 1;
    int m_bExtraInfo = 0;
    int m_bSimpleName = 1;
    int m_bSpecialCases = 0;
    int m_bMostlyIntegers = 1;
};

// The options panel of the law of sines: the size of the numbers, a figure
// or text, special cases, units, naming, extra information, whole numbers
// and what is asked. Its fields are the set's live options while the set
// has it.
class MLawOfSinesOptionsZPC : public DeclaredFieldsPanel<MLawOfSinesOptionsZPC, MLawOfSinesOptionValues>
{
    Q_OBJECT

public:
    explicit MLawOfSinesOptionsZPC(QWidget* parent = nullptr);
    // The label shows the longest side of the slider's position; counting
    // triangles locks the special cases on, and the special cases lock the
    // text format and leave out extra information.
    void updateControls();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MLawOfSinesOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
