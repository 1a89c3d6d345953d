#pragma once

#include "math/display/MMathList.h"
#include "model/MQuestion.h"

#include <QRect>
#include <QString>

#include <array>
#include <memory>

class MGraph;
class MLineGraph;
class MMathObject;
class MShape;
class QFont;

// The one concrete question: a prompt, five answer-choice slots with the
// index of the correct one, and the graphs, number line and figures the
// problem needs. A slot never filled holds the single expression 0, which is
// how a question without real choices is recognised.
//
// The question owns everything attached to it.
class MExpQuestion : public MQuestion
{
    DECLARE_RUNTIME_CLASS(MExpQuestion)

public:
    static constexpr int32_t kSchema = 4;
    static constexpr int kSlotCount = 5;
    // A scramble that must move the answer tries this many times; each try
    // leaves it in place with chance 1/shown at most.
    static constexpr int kMaxScramblePasses = 64;
    // Shown at the "None of these" position in place of its choice.
    static constexpr const char* kNoneOfTheseText = "None of these";

    MExpQuestion();
    MExpQuestion(const MExpQuestion& other);
    MExpQuestion& operator=(const MExpQuestion& other);
    ~MExpQuestion() override;

    // The base fields to their defaults, prompt and choices to the
    // expression 0, every attachment deleted, flags and correct index 0.
    // The special answer stays.
    void clearContent();

    // --- Content ------------------------------------------------------------------------

    const MMathList& prompt() const { return m_promptList; }
    void setPrompt(const MMathList& list);

    // Refuses an index outside 0..4 and a list equal to an earlier choice.
    bool setChoice(int index, const MMathList& list, bool makeCorrect);
    // As setChoice, taking the list over when it is stored rather than
    // copying it (a graph of hundreds of leaves); a refused list is left as
    // it was.
    bool setChoice(int index, MMathList&& list, bool makeCorrect);
    // As setChoice, comparing by hash.
    bool setChoiceByHash(int index, const MMathList& list, bool makeCorrect);
    // As setChoice for a list of that one item.
    bool setChoiceObject(int index, const MMathObject& item, bool makeCorrect);
    bool choiceAt(int index, MMathList& out) const;
    // Null outside 0..4.
    const MMathList* choice(int index) const;
    int correctIndex() const { return m_correctIndex; }

    const MGraph* graph() const { return m_graph.get(); }
    const MLineGraph* numberLine() const { return m_numberLine.get(); }
    const MGraph* secondGraph() const { return m_secondGraph.get(); }
    void setGraph(std::unique_ptr<MGraph> graph);
    void setNumberLine(std::unique_ptr<MLineGraph> numberLine);
    void setSecondGraph(std::unique_ptr<MGraph> graph);

    const MShape* workShape() const { return m_workShape.get(); }
    const MShape* answerShape() const { return m_answerShape.get(); }
    const MShape* multipleChoiceShape() const { return m_multipleChoiceShape.get(); }
    void setWorkShape(const MShape& shape);
    void setWorkShape(std::unique_ptr<MShape> shape);
    void setAnswerShape(const MShape& shape);
    void setAnswerShape(std::unique_ptr<MShape> shape);
    void setMultipleChoiceShape(std::unique_ptr<MShape> shape);
    int alwaysShowWorkShape() const { return m_alwaysShowWorkShape; }
    void setAlwaysShowWorkShape(int flag)
    {
        contentChanged();
        m_alwaysShowWorkShape = flag;
    }
    int showAnswerWithWorkShape() const { return m_showAnswerWithWorkShape; }
    void setShowAnswerWithWorkShape(int flag)
    {
        contentChanged();
        m_showAnswerWithWorkShape = flag;
    }

    const MMathList& specialAnswer() const { return m_specialAnswer; }
    void setSpecialAnswer(const MMathList& list);
    // The special answer replaces the correct choice in free-response form.
    bool usesSpecialAnswer() const;

    bool suppressesChoices() const { return m_suppressChoices; }
    void setSuppressChoices(bool on)
    {
        contentChanged();
        m_suppressChoices = on;
    }

    // Typed text for the custom-question editor, or why there is none.
    CString promptTextForEditing() const;
    CString choiceTextForEditing(int index) const;
    bool isPlainTextOnly() const;

    // --- Checks -------------------------------------------------------------------------

    bool lacksChoices() const override;
    bool hasDuplicateChoices(bool skip) const override;
    // Whether two of the first n choices (n = -1: those available) are the
    // same to a student: the same value, whatever its form (MChoiceValue).
    bool hasEqualChoiceValues(int n) const;
    bool containsNodeKind(int code) const override;
    bool hasGraphicElements() const override;
    void resetLayout() override;

    // --- Choice order -------------------------------------------------------------------

    // The base operation, then the correct answer moves to a random shown
    // position; 1 on success, 0 when refused.
    int setNumChoicesShown(int n) override;
    // Shuffles the shown positions. Unless `once`, with the Scramble
    // preference on and the answer among the shown positions, the shuffle
    // repeats until the answer has moved.
    void scrambleChoices(bool once) override;

    // --- Output -------------------------------------------------------------------------

    CString toText() const override;
    // The prompt as one item when the question has no figures; otherwise
    // four renderings (free response and multiple choice, each without and
    // with the answer), drawn from a copy of the question.
    std::unique_ptr<MVeyraQuestionExport> toVeyraQuestion() const override;
    // The four renderings and the list of the features in use: figures,
    // their flags and the special answer (MQuestionRenderings.cpp).
    void showRenderings() override;
    // Lays the question out with its top-left corner at `position`: number
    // label and prompt, the figures under the prompt, the red answer of a
    // revealed free-response question, and the multiple-choice answers in a
    // row, a grid (2 + 2 or 3 + 2) or one a line. Unless measuring, draws
    // it. Returns the size; a layout without forceGrid is cached.
    IntPoint drawQuestion(MDrawContext& context, const IntPoint& position, bool measureOnly, bool showNumber,
                          bool forceGrid) override;
    // The answer-key entry ("3)  B", "3)  " and the answer, or "***" for an
    // unnumbered question) on one baseline hanging from `position`.
    IntPoint drawAnswer(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    // Drops the choices after the correct one that would take the stacked
    // question past the printable height of a page (never below two), and
    // trims the space after a multiple-choice question to what the page
    // leaves. Questions with graphs, number lines or a multiple-choice
    // figure keep everything.
    virtual void fitChoicesToPage();
    // Whether the choices, forced into a 2 + 2 grid, are narrower than
    // `width` twips.
    bool choicesFitInTwoByTwoGrid(int width);
    // The rectangle, in device pixels at zoomPercent and relative to the
    // question's top-left corner, that the question's drawing covers (with
    // its number), reaching down at least to its measured height. Null when
    // the rendering would be over the image cap.
    QRect paintedBounds(double zoomPercent, bool forceGrid);

    // An item of the correct choice is a graph, or a number line.
    bool answerHasGraph() const;
    bool answerHasNumberLine() const;

    void serialize(CArchive& ar) override;

    // Stands for the content as it is now (prompt, choices, correct index,
    // figures, special answer and their flags; not the fields of the base):
    // the same mark for as long as none of them changes, and a mark no
    // other content ever had once one does. A writer that keeps the mark
    // with what it wrote knows the content record is still the one it
    // wrote. Made on the first call after a change.
    using ContentMark = std::shared_ptr<const char>;
    const ContentMark& contentMark() const;

private:
    struct ChoiceBlock;
    using EntryExtents = std::array<MExtent, kSlotCount>;

    // "B)  " for position 1.
    QString choiceLabel(int position) const;
    // Label and content of a shown position side by side; zero for the
    // positions not shown.
    EntryExtents measureChoiceEntries(MDrawContext& context, const QFont& font);
    // Label and content with the baseline's left end at `at`; the star of
    // the correct position, when answers are revealed, just left of it.
    void drawChoiceEntry(MDrawContext& context, const QFont& font, int position, IntPoint at, const MExtent& star);
    bool layoutChoicesInRow(const EntryExtents& entries, const IntPoint& cursor, int64_t width, ChoiceBlock& block,
                            bool force) const;
    // The gap between two rows of choices: the usual one, and half of E
    // where a row is taller than a line of text (fractions, matrices), so
    // that the rows do not touch.
    struct ChoiceRowGaps {
        // The height beyond which a row counts as tall.
        int64_t lineHeight = 0;
        int64_t tallGap = 0;
        int64_t between(const MExtent& above, const MExtent& below) const;
    };
    ChoiceRowGaps choiceRowGaps(MDrawContext& context, const QFont& font) const;
    bool layoutChoicesInGrid(const EntryExtents& entries, const IntPoint& cursor, int64_t width,
                             const ChoiceRowGaps& gaps, ChoiceBlock& block, bool force) const;
    const MMathList& correctList() const;
    // What the red free-response answer shows: the special answer or the
    // correct choice.
    const MMathList& freeResponseAnswer() const;
    bool showsRedAnswer() const;
    void drawGraphUnderPrompt(MDrawContext& context, const IntPoint& topLeft);
    void drawNumberLineUnderPrompt(MDrawContext& context, const IntPoint& topLeft);
    // Size of the work shape together with the answer shape; unless
    // measuring, draws the pair (answers revealed) or the work shape alone
    // where it stands in the pair.
    IntPoint drawWorkShape(MDrawContext& context, const IntPoint& topLeft, bool measureOnly);

    bool storeChoice(int index, const MMathList& list, bool makeCorrect);
    bool storeChoice(int index, MMathList&& list, bool makeCorrect);
    bool isEarlierChoice(int index, const MMathList& list) const;
    void choiceStored(int index, bool makeCorrect);
    void swapSlots(int a, int b);
    void loadContent(CArchive& ar);
    // Every change of the content goes through here: it forgets the mark
    // and the layout.
    void contentChanged();

    MMathList m_promptList;
    std::array<MMathList, kSlotCount> m_choiceLists;
    std::unique_ptr<MGraph> m_graph;
    std::unique_ptr<MLineGraph> m_numberLine;
    std::unique_ptr<MGraph> m_secondGraph;
    std::unique_ptr<MShape> m_workShape;
    int32_t m_alwaysShowWorkShape = 0;
    std::unique_ptr<MShape> m_answerShape;
    std::unique_ptr<MShape> m_multipleChoiceShape;
    MMathList m_specialAnswer;
    int32_t m_showAnswerWithWorkShape = 0;
    int32_t m_correctIndex = 0;
    bool m_suppressChoices = false;
    mutable ContentMark m_contentMark;
};
