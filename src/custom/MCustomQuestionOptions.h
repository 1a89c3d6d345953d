#pragma once

#include "custom/MCustomQuestionData.h"
#include "model/MQueryOptions.h"

#include <array>

class MathInsertMenus;
class MResizingPlainTextEdit;
class QComboBox;
class QPushButton;
class QRadioButton;
class QToolButton;

// The editor of a custom question: the question text, the correct answer
// and four wrong choices in typed text, free response or multiple choice,
// the page wrap of the question text, a graph for the question, the answer
// and each wrong choice, and a live preview of the one question. An
// Example button fills in one of ten ready questions.
//
// The same editor edits, in place, a plain-text question of another type
// (the edit-existing-question mode): only the texts and the answer format
// are offered then.
class MCustomQuestionOptions : public MQueryOptions, public MCustomQuestionData
{
    Q_OBJECT

public:
    using Values = MCustomQuestionData;

    static constexpr int kExampleCount = 10;
    static constexpr int kQuestionMinimumLines = 5;
    static constexpr int kQuestionMaximumLines = 8;
    // With toolbar icons of this size or more the graph buttons grow.
    static constexpr int kLargeToolbarIcon = 32;
    static constexpr int kSmallGraphIcon = 16;
    static constexpr int kLargeGraphIcon = 24;
    static constexpr int kInitialWidth = 800;
    static constexpr int kInitialHeight = 700;

    explicit MCustomQuestionOptions(QWidget* parent = nullptr);
    ~MCustomQuestionOptions() override;

    // Radio group, wrap, the six texts, then the six graph buttons.
    void exchangeData(MDataExchange& dx) override;
    // One question; the focus in the question text; the controls the mode
    // offers; then the preview.
    void refresh() override;

    int m_bEditExistingQuestion = 0;
    void setEditExistingQuestion(bool on) { m_bEditExistingQuestion = on ? 1 : 0; }

    // Example k (1 to 10) written into the content: the texts, and for
    // example 10 its work-figure graph. Graph flags, answer format and page
    // wrap are left to the caller.
    static void writeExample(int k, MCustomQuestionData& content);
    // A pick of 1 to 10 that is neither of the last two picks of the
    // program run, remembered as the last.
    static int pickExample();
    // The last two picks (the latest first); 0 while there is none.
    static std::array<int, 2> lastExamplePicks();
    static void forgetExamplePicksForTesting();

public Q_SLOTS:
    // Each opens its graph's dialog on a copy, kept when accepted.
    void on_configGraph_clicked();
    void on_answerConfigGraph_clicked();
    void on_choiceAConfigGraph_clicked();
    void on_choiceBConfigGraph_clicked();
    void on_choiceCConfigGraph_clicked();
    void on_choiceDConfigGraph_clicked();
    void on_example_clicked();
    void on_help_clicked();
    // The graph buttons' icons of the colour scheme shown.
    void refreshGraphIcons();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();

    QRadioButton* m_freeResponse = nullptr;
    QComboBox* m_wrapping = nullptr;
    MResizingPlainTextEdit* m_questionText = nullptr;
    MResizingPlainTextEdit* m_answerText = nullptr;
    std::array<MResizingPlainTextEdit*, kWrongChoiceCount> m_choiceTexts{};
    // Question, answer, then the four wrong choices.
    std::array<QToolButton*, 1 + kStoredChoiceCount> m_hasGraphButtons{};
    std::array<QToolButton*, 1 + kStoredChoiceCount> m_configButtons{};
    QPushButton* m_exampleButton = nullptr;
    // The Symbol and Math menus, and the field they insert into.
    MathInsertMenus* m_insertMenus = nullptr;
    bool m_bShownOnce = false;
};
