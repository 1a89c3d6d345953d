#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "model/MExpQuestion.h"
#include "model/MPlacement.h"

#include <QByteArray>

#include <memory>
#include <span>
#include <vector>

class MDrawContext;
class MMathList;
class MPageCursor;
class MPageFilter;
class MQueryOptions;
class MReadOnlyGenerator;
class MVeyraQuestionSetExport;

// A question set and, at once, the base of every question type: the
// questions of one set in order, the set's directions and description, its
// first question number and spacing, and the knowledge of how to make one
// more question of its type (generateQuestion, which each type implements
// with its options).
//
// The set owns its questions. Sets are saved through the archive, created by
// class name, and copied for worker threads by writing their record once and
// reading it into each copy.
class MGenerator : public CObject
{
public:
    using QuestionList = std::vector<std::unique_ptr<MExpQuestion>>;

    static constexpr int32_t kSchema = 3;
    static constexpr int kDefaultSpacing = 480;
    // A regeneration offers this many new questions before keeping the old.
    static constexpr int kRegenerateAttempts = 5;
    // A question with two equal choices is built again this many times.
    static constexpr int kDuplicateChoiceRebuilds = 5;

    MGenerator();
    ~MGenerator() override;
    MGenerator(const MGenerator&) = delete;
    MGenerator& operator=(const MGenerator&) = delete;

    // --- Virtual operations -------------------------------------------------------------

    // The generator record: schema 3 on storing, schemas 1 to 3 on loading.
    // Question types call it first and then write their options.
    void serialize(CArchive& ar) override;
    // True stops the options panel from making sample questions.
    virtual bool hidesExamples() const;
    // 8 or 9 for every question that can take it; other formats are refused.
    virtual bool setAnswerFormat(int format);
    // 10 for an empty set, the common format of 8 or 9, else 11.
    virtual int answerFormat() const;
    // Shows the options panel and, when it is accepted with a positive
    // quantity, generates the set anew under a progress dialog: the panel's
    // result (1 OK, 909 "Add && Continue"), or 0 when nothing was generated
    // (no panel, Cancel, no quantity); then the set's options and texts are
    // as before.
    virtual int editOptions(int optionsEdited, int showContinueButton, int quantity, CString buttonText);
    virtual void resetLayout();
    // One new question of the type, or null when the builder gives up.
    virtual std::unique_ptr<MExpQuestion> generateQuestion() = 0;
    // Copies the type's option fields into its options panel and back.
    virtual bool pushOptions() = 0;
    virtual bool pullOptions() = 0;
    // The bytes of the type's own part of the record: equal options give
    // equal bytes whatever the questions, directions and spacing.
    virtual QByteArray settingsFingerprint();
    virtual CString description() const;
    // The edition a read-only set came from; empty for a live set.
    virtual CString sourceEditionCode() const;
    // The class name; a read-only set names the class it was made by.
    virtual CString typeName() const;

    // Types whose choices may have equal values.
    bool skipsChoiceCheck() const;
    // Custom-question sets: their choices are the user's.
    bool isCustomQuestionSet() const;

    // --- Question list ----------------------------------------------------------------

    int questionCount() const { return int(m_questionList.size()); }
    MExpQuestion* questionAt(int index) const;
    MExpQuestion* findQuestionByNumber(int number) const;
    bool containsQuestion(const MQuestion* question) const { return indexOf(question) >= 0; }
    int numberedCount() const;

    // One new question: built, its description title-cased, rebuilt while
    // its choices repeat a value (at most five times), and given its "None
    // of these" position by the preference. Null when the builder gives up.
    std::unique_ptr<MExpQuestion> makeQuestion();
    // What the set's last makeQuestion took here, in milliseconds (its
    // panel's samples, or the builds of its last run); negative while the
    // set has made none. Neither saved nor copied: it tells a run whether
    // the set is slow before the run builds anything.
    double questionCostMs() const { return m_questionCostMs; }
    void setQuestionCostMs(double ms) { m_questionCostMs = ms; }
    // Takes the question (leaving `question` null) unless its choices repeat
    // a value or its signature is already in the set.
    bool addQuestion(std::unique_ptr<MExpQuestion>& question);
    bool isDuplicate(const MQuestion& question) const;
    // The question now in the old one's place: a new one that takes over its
    // number, flags, format, spacing, placement and letters, or the old one
    // when five attempts give nothing acceptable (or it is not in the set).
    MExpQuestion* regenerateQuestion(MExpQuestion* old);
    // Takes `replacement` (leaving it null) into the old one's place.
    bool replaceQuestion(MExpQuestion* old, std::unique_ptr<MExpQuestion>& replacement);
    bool deleteQuestion(MExpQuestion* question);
    bool removeLastQuestion();
    // Appends every question to `target` and leaves the set empty.
    void takeQuestions(QuestionList& target);
    // Appends the questions as they are (no checks, numbers kept) and leaves
    // `questions` empty: the inverse of takeQuestions.
    void adoptQuestions(QuestionList& questions);
    bool swapQuestions(MExpQuestion* a, MExpQuestion* b);
    // Moves `moving` to `target`'s place; the questions between shift by one.
    // No renumbering.
    bool moveQuestion(MExpQuestion* moving, MExpQuestion* target);

    // --- Numbering and order ----------------------------------------------------------

    int startNum() const { return m_startNum; }
    // Numbers the numbered questions from startNum and gives odd and even
    // numbers the two halves of the Letters preference.
    void renumber();
    bool setStartNumber(int n);
    // Puts the questions into a random order; true when it changed.
    bool scrambleQuestions();
    void scrambleChoices();

    // --- Settings applied to all questions ------------------------------------------

    int answersRevealed() const { return m_answersRevealed; }
    void setAnswersRevealed(int flag);
    int spaceTrailing() const { return m_spaceTrailing; }
    void setSpaceAfter(int twips);
    void adjustSpaceAfter(int delta);
    void setNumChoicesShown(int n);
    // After a regeneration: answers flag of the set, spacing and format of
    // the previous question at the same position (the set's spacing beyond
    // the previous list or without one).
    void restoreQuestionLayout(const QuestionList* previous);

    bool allLackChoices() const;
    bool anyLacksChoices() const;
    bool allQuestionsHaveFormat(int format) const;
    bool anyCanBeMultipleChoice() const;

    // --- Directions -------------------------------------------------------------------

    const CString& directions() const { return m_directions; }
    const CString& customDirections() const { return m_customDirections; }
    bool usesCustomDirections() const { return m_useCustomDirections != 0; }
    CString effectiveDirections() const;
    bool hasDirections() const { return !effectiveDirections().isEmpty(); }
    // The standard text switches custom directions off; any other text
    // becomes the custom directions.
    void setDirections(const CString& text);
    // This set's questions and those of the sets right after it in
    // `documentSets` that share its directions.
    int questionsUnderHeader(std::span<MGenerator* const> documentSets) const;
    const MPlacement& headerPlacement() const { return m_headerPlacement; }
    MPlacement& headerPlacement() { return m_headerPlacement; }

    // --- Copies and keys --------------------------------------------------------------

    // n copies without questions, read from one record of this set.
    std::vector<std::unique_ptr<MGenerator>> makeClones(int n);
    // The record without questions and with start number 0: sets with equal
    // keys are merged.
    QByteArray mergeKey();

    // The set as it is stored in a document: copies of its questions with
    // what is needed to rebuild the set (its class, options record and
    // fingerprint, description and edition). A read-only set passes on the
    // origin it carries. Owned by the caller.
    std::unique_ptr<MReadOnlyGenerator> toReadOnlyCopy();
    // The same copy without its questions, for a writer that lends it this
    // set's own questions while it is written rather than copying them.
    std::unique_ptr<MReadOnlyGenerator> toReadOnlyCopyWithoutQuestions();
    // The set without its questions as the stored form keeps it: int32 1,
    // then the set as a class-tagged object. With the questions' records it
    // decides every byte of the stored form.
    QByteArray recordWithoutQuestions();
    // The record of the set for the online assignment service, without
    // questions. Owned by the caller.
    std::unique_ptr<MVeyraQuestionSetExport> toVeyraQuestionSet();

    // --- Page layout (MGeneratorLayout.cpp) ------------------------------------------

    // Below a directions header, and the header's weight (bold).
    static constexpr int kHeaderGap = 200;
    static constexpr int kHeaderWeight = 700;

    // Lays the set out on the cursor: its directions header across the page
    // (unless skipHeader, or the set has none) kept on one page with the
    // first question, then the questions side by side as their widths allow.
    // `laterSets` are the sets after this one in the document. Everything is
    // placed; only what lands on a page the filter takes is drawn. Returns
    // the header's width and the height of header and questions.
    IntPoint drawQuestions(MDrawContext& context, MPageCursor& cursor, int skipHeader, MPageFilter& filter,
                           std::span<MGenerator* const> laterSets);
    // The answer-key entries, odd-numbered questions only with oddOnly.
    // Entries keep no placement.
    void drawAnswers(MDrawContext& context, MPageCursor& cursor, MPageFilter& filter, int oddOnly);
    // With tight layout, whether the set stands as one compact block (its
    // single question under a half-width header) that can share a row.
    bool useCompactLayout(MDrawContext& context, MPageCursor cursor, int skipHeader,
                          std::span<MGenerator* const> laterSets);
    IntPoint drawCompact(MDrawContext& context, MPageCursor& cursor, MPageFilter& filter);
    // Whether the set's compact block would stay in the cursor's row; false
    // unless exactly one question stands under the set's header
    // (`questionsUnderHeader`) and the set has directions.
    bool compactBlockFits(MDrawContext& context, const MPageCursor& cursor, int questionsUnderHeader);
    // The same, and `placed` receives the cursor after the block.
    bool placeCompactBlock(MDrawContext& context, const MPageCursor& cursor, MPageCursor& placed,
                           int questionsUnderHeader);
    // Where the header was last drawn holds the point on that page.
    bool hitTestHeader(int page, const IntPoint& point, IntRect& rect) const;
    // The first question whose placement holds the point on that page.
    bool hitTestQuestion(int page, const IntPoint& point, IntRect& rect, MExpQuestion*& question) const;
    // The header as drawn: the directions wrapped to `width`, in bold.
    void buildHeader(MMathList& header, int width, MDrawContext& context) const;

    // The options panel of the type, made on the first call (createOptionsPanel)
    // and linked both ways. Widgets are made only on the GUI thread of a
    // widgets application: elsewhere, and for a type without a panel, null.
    // A set that is only built from, saved or copied for a worker never asks
    // for it, so it never makes one. The set does not own the panel, but
    // hands it to the event loop for deletion when it goes.
    MQueryOptions* optionsPanel();
    // The panel if one was made; never makes one.
    MQueryOptions* existingOptionsPanel() const { return m_optionsPanel; }
    void setOptionsPanel(MQueryOptions* panel) { m_optionsPanel = panel; }
    // Whether the calling thread may make widgets: the GUI thread of a
    // widgets application.
    static bool widgetsAllowedHere();

protected:
    // A new panel for this set, showing its live options; null for a type
    // without one. Called by optionsPanel only, where widgets are allowed.
    virtual MQueryOptions* createOptionsPanel();
    void setStandardDirections(const CString& text) { m_directions = text; }
    void setDescription(const CString& text) { m_description = text; }

private:
    // Takes the questions out of a set for as long as it lives and puts them
    // back however the scope ends, so that a record written meanwhile holds none.
    class QuestionsSetAside
    {
    public:
        explicit QuestionsSetAside(MGenerator& set) : m_set(set), m_questions(std::move(set.m_questionList))
        {
            set.m_questionList.clear();
        }
        ~QuestionsSetAside() { m_set.m_questionList = std::move(m_questions); }
        QuestionsSetAside(const QuestionsSetAside&) = delete;
        QuestionsSetAside& operator=(const QuestionsSetAside&) = delete;

    private:
        MGenerator& m_set;
        QuestionList m_questions;
    };


    int indexOf(const MQuestion* question) const;
    bool refusesChoicesOf(const MExpQuestion& question) const;
    void loadOlderSchema(CArchive& ar, int32_t schema);
    void adoptLoadedList(CObject* object);

    QuestionList m_questionList;
    int32_t m_startNum = 0;
    CString m_directions;
    CString m_description;
    CString m_customDirections;
    int32_t m_useCustomDirections = 0;
    int32_t m_answersRevealed = 0;
    int32_t m_spaceTrailing = kDefaultSpacing;
    MPlacement m_headerPlacement;
    MQueryOptions* m_optionsPanel = nullptr;
    double m_questionCostMs = -1;
};
