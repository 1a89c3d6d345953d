#pragma once

#include "core/CString.h"
#include "model/MMFCDialog.h"


#include <array>
#include <memory>

class MExpQuestion;
class MGenerator;
class MPreviewWidget;
class MSystemWatcher;
class OvWidget;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The base of every question type's options panel: a modal dialog with the
// number of questions, OK, "Add && Continue" and Cancel, the presets, the
// type's own options, the set's directions and up to four sample questions
// made with the options as they stand.
//
// The member fields of a derived panel are the live options of its set: the
// question builders read them through the panel, for the samples and for the
// real questions alike. The standard controls are found by object name, so
// every panel's form uses the same names for them.
class MQueryOptions : public MMFCDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxExamples = 4;
    static constexpr int kAddContinueResult = 909;
    // A refresh starts no further sample once this much time has gone by, so
    // a slow builder holds the window for one build at most beyond it.
    static constexpr int kSampleBudgetMs = 2000;

    explicit MQueryOptions(QWidget* parent = nullptr);
    ~MQueryOptions() override;

    MGenerator* generator() const { return m_generator; }
    void setGenerator(MGenerator* generator) { m_generator = generator; }

    // Called last by every derived constructor.
    void setupStandardWidgets();
    void retranslateStandardWidgets();
    // At most four; it shapes the preview only before setupStandardWidgets.
    void setExampleCount(unsigned n);
    int exampleCount() const { return m_exampleCount; }
    // Into the "directions" field, or the form's record of that name.
    void setDirectionsText(const QString& text);

    MExpQuestion* example(int index) const;
    MPreviewWidget* preview() const { return m_preview; }
    QScrollArea* optionsScrollArea() const { return m_scrollArea; }

    virtual void fitToScreen();
    virtual void refresh();
    virtual void setEasyOptions() {}
    virtual void setMediumOptions() {}
    virtual void setHardOptions() {}

    // Moves the left pane's option groups into a scroll area; false when
    // the panel is not laid out as the standard two panes or has one.
    bool makeOptionsScrollable();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Automatic refresh of other owners' controls.
    static void connectTextEdits(QObject* owner);
    static void disconnectComboBoxes(QObject* owner);
    static void disconnectTextEdits(QObject* owner);

    int m_showAddContinue = 0;
    CString m_addContinueText;
    int m_quantity = 0;
    CString m_customDirections;
    int m_directionsModified = 0;

public Q_SLOTS:
    void updateExamples();
    void addAndContinue();
    void onQuantityChanged();
    void onDirectionsChanged(const QString& text);
    virtual void optionsChanged();
    void onSliderAction(int action);
    void debugSignals();
    virtual void onEasyClicked();
    virtual void onMediumClicked();
    virtual void onHardClicked();
    void recolorModifiedDirections();

protected:
    void showEvent(QShowEvent* event) override;

    std::array<std::unique_ptr<MExpQuestion>, kMaxExamples> m_examples;
    int m_exampleCount = kMaxExamples;
    MSystemWatcher* m_watcher = nullptr;
    MGenerator* m_generator = nullptr;
    QLineEdit* m_quantityEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_addContinueButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_moreExamplesLabel = nullptr;
    QLineEdit* m_directionsEdit = nullptr;
    MPreviewWidget* m_preview = nullptr;
    bool m_fitted = false;
    QScrollArea* m_scrollArea = nullptr;

private:
    void applyDirectionsStyle();
    void repaintPreview();
    void showDirectionsOfSet();

    // A refresh asked for while samples are being made (a queued slider
    // step runs among the pending events) runs once after it.
    bool m_updatingExamples = false;
    bool m_updatePending = false;
};

// The record of the name in the form registered for owner; null without a
// form.
OvWidget* findFormWidget(QObject* owner, const QString& name);
// Whether an item of the layout, or of a layout nested in it, is the widget
// or one of its ancestors.
bool layoutContainsWidget(QLayout* layout, QWidget* widget);
