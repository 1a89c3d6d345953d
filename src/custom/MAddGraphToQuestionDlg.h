#pragma once

#include "custom/MAddGraphDlg.h"
#include "custom/MUserQuestionGraph.h"

class MPrintableWidget;
class MUserGraphElementListWidget;

// "Insert Graph" for a custom question: whether the graph is the question's
// work figure (with a second list of commands making up the answer key's
// overlay) or just part of the question above or below its text, the
// graph's options and both lists of commands, with a preview of the question
// and one of the answer. The dialog works on its own copy: setGraph gives it
// one, graph hands the edited one back, and nothing reaches the caller's
// graph unless the caller takes it.
class MAddGraphToQuestionDlg : public MAddGraphDlg
{
    Q_OBJECT

public:
    static constexpr int kFirstWidth = 823;
    static constexpr int kFirstHeight = 690;
    static constexpr double kStandardInches = 2.0;

    explicit MAddGraphToQuestionDlg(QWidget* parent = nullptr);
    ~MAddGraphToQuestionDlg() override;

    void setGraph(const MUserQuestionGraph& graph);
    // The edited graph: its settings, the three mode values and one element
    // per row of each list, whether or not the placement uses the list.
    MUserQuestionGraph graph();

    MUserGraphElementListWidget* questionElements() const { return m_questionElements; }
    MUserGraphElementListWidget* answerElements() const { return m_answerElements; }
    MPrintableWidget* questionPartPreview() const { return m_questionPreview; }
    MPrintableWidget* answerPartPreview() const { return m_answerPreview; }
    // How many times each preview was drawn.
    int questionRedrawCount() const { return m_questionRedraws; }
    int answerRedrawCount() const { return m_answerRedraws; }

    // A record changed through the form (the flag: a click).
    void formWidgetChanged(OvWidget* record, int flag) override;

public Q_SLOTS:
    void redrawQuestionPreview();
    void redrawAnswerPreview();
    void redrawBothPreviews();
    void updateControls();
    void on_workShape_toggled(bool checked);
    void on_partOfQuestion_toggled(bool checked);
    void on_freeResponseOnly_toggled(bool checked);
    void on_always_toggled(bool checked);
    void on_above_toggled(bool checked);
    void on_below_toggled(bool checked);
    void on_buttonBox_helpRequested();

private:
    bool isChecked(const char* name) const;
    void check(const char* name);
    void updateEnabling();
    // Stores the value and redraws, as a radio button's choice does.
    void choose(int MUserQuestionGraph::*field, int value);

    MUserQuestionGraph m_graph;
    MUserGraphElementListWidget* m_questionElements = nullptr;
    MUserGraphElementListWidget* m_answerElements = nullptr;
    MPrintableWidget* m_questionPreview = nullptr;
    MPrintableWidget* m_answerPreview = nullptr;
    int m_questionRedraws = 0;
    int m_answerRedraws = 0;
};
