#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the points-in-three-dimensions type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord), in
// their saved order.
struct MPointsIn3DOptionValues
{
    // What each question asks (the "Complexity" group).
    enum Kind { Describe = 0, Name = 1, Plot = 2 };
    static constexpr int kKindCount = 3;
    // The guide lines drawn with a plotted point; M3DGraph::plotPoint takes
    // the style plus one.
    enum GuideStyle { BaseAndAltitude = 0, ThreeArrows = 1, Box = 2 };
    static constexpr int kGuideStyleCount = 3;
    static constexpr int kOptionCount = 4;

    // The four options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MPointsIn3DOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int m_nMultipleChoice = 0;
    int m_nGuideStyle = ThreeArrows;
    int m_nComplexity = Name;
    // 1: a plot question prints empty axes below its triple.
    int m_nProvideGraph = 1;
};

namespace pointsin3d {

// Which of the panel's own controls a set of options leaves enabled, and
// the "Provide a graph" value it leaves: the guide styles go with a graph
// (no describe question has one); the printed axes can be chosen only for a
// plot question in free response, and a multiple-choice set never keeps
// them.
struct PanelRuleOutcome
{
    bool stylesEnabled = true;
    bool provideGraphEnabled = true;
    int provideGraph = 1;
};
PanelRuleOutcome panelRules(int multipleChoice, int complexity, int provideGraph);

} // namespace pointsin3d

// The options panel of the points-in-three-dimensions type: the guide style
// of plotted points, printed axes for plot questions, and the kind of
// question. The members are the set's live options while it has the panel.
class MPointsIn3DOptions : public DeclaredFieldsPanel<MPointsIn3DOptions, MPointsIn3DOptionValues>
{
    Q_OBJECT

public:
    explicit MPointsIn3DOptions(QWidget* parent = nullptr);

    // Reads the controls, applies the panel's rules to the controls and the
    // fields, and reads the controls again.
    void applyRules();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Preset 0 easy to 2 hard: the kind and, unless it leaves it, the guide
    // style; the answer format and the printed axes stay as they are.
    static void applyPreset(MPointsIn3DOptions& panel, int level);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
