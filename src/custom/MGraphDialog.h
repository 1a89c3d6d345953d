#pragma once

#include "custom/GraphPrintLayout.h"
#include "custom/MGraphSettings.h"
#include "model/OvFormHost.h"

#include <QIcon>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class MFormObject;
class MGeometryGraph;
class MMathList;
class MPrintableWidget;
class MUserGraphElementListWidget;
class QAction;
class QKeyEvent;
class UserGraphWindowHost;

// "Graphing and Graph Paper Utility": a window of its own in which a
// coordinate plane is drawn from graph commands and printed, once in the
// middle of a page or as many times as fit (graph paper). Nothing of it is
// kept but the unit of the size fields.
class MGraphDialog : public QMainWindow, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    static constexpr int kSimpleExampleCount = 11;
    static constexpr int kAdvancedExampleCount = 9;
    // The advanced example that needs another to have been seen first.
    static constexpr int kNeverFirstAdvancedExample = 6;

    // The numbers of the last two examples an example command showed, for
    // the whole run and for every graphing window.
    struct RecentExamples
    {
        int newer = 0;
        int older = 0;
    };
    // Draws with `draw` (over 1 to count) until the number is neither
    // remembered one, nor `neverFirst` while nothing has been shown; then
    // remembers it. A draw that keeps failing ends at the first allowed
    // number, so the choice always ends.
    static int chooseExample(RecentExamples& recent, int count, int neverFirst,
                             const std::function<int(int, int)>& draw);
    static RecentExamples& simpleExamplesShown();
    static RecentExamples& advancedExamplesShown();

    using PrintTargetFactory = std::function<std::unique_ptr<GraphPrintTarget>()>;

    explicit MGraphDialog(QWidget* parent = nullptr);
    ~MGraphDialog() override;

    void formWidgetChanged(OvWidget* record, int value) override;
    // A choice from a record's menu (the presets button).
    void formWidgetNotified(OvWidget* record, int value) override;

    MGraphSettings& settings() { return m_settings; }
    MUserGraphElementListWidget* graphElements() const { return m_graphElements; }
    MPrintableWidget* graphPreview() const { return m_graphPreview; }
    QAction* printOneAction() const { return m_printOne; }
    QAction* printManyAction() const { return m_printMany; }
    OvWidget* record(const char* name) const;

    // Where printGraphs prints; the printer and its dialog unless replaced.
    void setPrintTargetFactory(PrintTargetFactory factory);
    // The grid that was printed; nothing when the user cancelled, the
    // device could not be painted on or its file could not be written.
    std::optional<graphprintlayout::CopyGrid> printGraphs(bool asManyAsPossible);

    // The example commands' first step: the standard plane and empty rows.
    void resetForExample();
    void showSimpleExample(int example);
    void showAdvancedExample(int example);

public Q_SLOTS:
    void redrawPreview();
    void on_actionPrint_one_graph_triggered();
    void on_actionPrint_as_many_as_possible_triggered();
    void on_actionSimple_example_triggered();
    void on_actionAdvanced_example_triggered();
    void on_actionHelp_triggered();
    void updateForDarkLightMode(int scheme);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The plane of the settings with every row's command drawn on it.
    MGeometryGraph* buildGraph();
    void showGraph();
    void ensureRows(int count);
    void finishExample();

    std::unique_ptr<MFormObject> m_form;
    MGraphSettings m_settings;
    // Binds the settings and the rows to the form; after both.
    std::unique_ptr<UserGraphWindowHost> m_host;
    MUserGraphElementListWidget* m_graphElements = nullptr;
    MPrintableWidget* m_graphPreview = nullptr;
    QAction* m_printOne = nullptr;
    QAction* m_printMany = nullptr;
    QIcon m_printIcon;
    QIcon m_printDarkIcon;
    QIcon m_printManyIcon;
    QIcon m_printManyDarkIcon;
    PrintTargetFactory m_printTargetFactory;
};
