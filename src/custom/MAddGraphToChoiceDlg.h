#pragma once

#include "custom/MUserChoiceGraph.h"
#include "model/OvFormHost.h"

#include <QDialog>

#include <memory>

class MFormObject;
class MPrintableWidget;
class MUserGraphElementListWidget;
class OvWidget;
class UserGraphWindowHost;

// "Insert Graph" for one answer choice of a custom question: the graph's
// placement above or below the choice's text, its options and its
// commands, with a preview of the choice as it will look. The dialog works
// on its own copy: setGraph gives it one, graph hands the edited one back,
// and nothing reaches the caller's graph unless the caller takes it.
class MAddGraphToChoiceDlg : public QDialog, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    static constexpr int kFirstWidth = 915;
    static constexpr int kFirstHeight = 341;
    static constexpr double kStandardInches = 1.3;

    explicit MAddGraphToChoiceDlg(QWidget* parent = nullptr);
    ~MAddGraphToChoiceDlg() override;

    void setGraph(const MUserChoiceGraph& graph);
    // The edited graph: its settings, placement and one element per row.
    MUserChoiceGraph graph();

    MFormObject& formObject() const { return *m_formObject; }
    OvWidget* record(const char* name) const;
    MUserGraphElementListWidget* graphElements() const { return m_graphElements; }
    MPrintableWidget* preview() const { return m_preview; }
    // How many times the preview was drawn: each edit draws it once.
    int redrawCount() const { return m_redraws; }

    // A record changed through the form (the flag: a click).
    void formWidgetChanged(OvWidget* record, int flag) override;
    // A menu entry chosen through the form.
    void formWidgetNotified(OvWidget* record, int index) override;

public Q_SLOTS:
    void redrawPreview();
    void updateControls();
    void on_above_clicked(bool checked);
    void on_below_clicked(bool checked);
    void on_buttonBox_helpRequested();

private:
    void showPlacement();

    std::unique_ptr<MFormObject> m_formObject;
    MUserChoiceGraph m_graph;
    std::unique_ptr<UserGraphWindowHost> m_host;
    MUserGraphElementListWidget* m_graphElements = nullptr;
    MPrintableWidget* m_preview = nullptr;
    int m_redraws = 0;
};
