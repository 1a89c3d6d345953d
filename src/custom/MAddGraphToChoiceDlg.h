#pragma once

#include "custom/MAddGraphDlg.h"
#include "custom/MUserChoiceGraph.h"

class MPrintableWidget;
class MUserGraphElementListWidget;

// "Insert Graph" for one answer choice of a custom question: the graph's
// placement above or below the choice's text, its options and its
// commands, with a preview of the choice as it will look. The dialog works
// on its own copy: setGraph gives it one, graph hands the edited one back,
// and nothing reaches the caller's graph unless the caller takes it.
class MAddGraphToChoiceDlg : public MAddGraphDlg
{
    Q_OBJECT

public:
    static constexpr int kFirstWidth = 915;
    static constexpr int kFirstHeight = 341;
    static constexpr double kStandardInches = 1.3;

    explicit MAddGraphToChoiceDlg(QWidget* parent = nullptr);
    ~MAddGraphToChoiceDlg() override;

    void setGraph(const MUserChoiceGraph& graph);
    // The edited graph: its settings, placement and one element per row.
    MUserChoiceGraph graph();

    MUserGraphElementListWidget* graphElements() const { return m_graphElements; }
    MPrintableWidget* preview() const { return m_preview; }
    // How many times the preview was drawn: each edit draws it once.
    int redrawCount() const { return m_redraws; }

    // A record changed through the form (the flag: a click).
    void formWidgetChanged(OvWidget* record, int flag) override;

public Q_SLOTS:
    void redrawPreview();
    void updateControls();
    void on_above_clicked(bool checked);
    void on_below_clicked(bool checked);
    void on_buttonBox_helpRequested();

private:
    void showPlacement();

    MUserChoiceGraph m_graph;
    MUserGraphElementListWidget* m_graphElements = nullptr;
    MPrintableWidget* m_preview = nullptr;
    int m_redraws = 0;
};
