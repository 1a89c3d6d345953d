#pragma once

#include "core/IntGeometry.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MCallbackList.h"
#include "model/MGenerator.h"
#include "model/MHeading.h"
#include "model/MPageCursor.h"
#include "model/MPlacement.h"

#include <QByteArray>
#include <QObject>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CArchive;
class MDrawContext;
class MResumableDeflate;
class MSetRecordCache;
struct MWrittenRun;
class MMFCDocument;
class MPageFilter;

// The open assignment: its question sets in order, the page format and
// margins, the heading, the first question number and the switches that
// apply to the whole assignment. One lives in the application-wide object;
// merging reads files into short-lived ones.
//
// Operations change the document and notify nobody: whoever carries out a
// user action ends it with markChanged(true), the one place where listeners
// are called.
//
// Lengths are twips; page coordinates have their origin at the top-left
// corner of the page with y growing upwards.
class MDocument : public QObject
{
    Q_OBJECT

public:
    using SetList = std::vector<std::unique_ptr<MGenerator>>;

    // Values of loadError().
    enum LoadError { NoLoadError = 0, BadMagic = 1, Unsupported = 2, WrongChecksum = 3 };

    // What a failed open tells the user: title and text of a warning box.
    using MessageSink = std::function<void(const QString& title, const QString& text)>;
    // The notice shown once after reading a document that keeps sets this
    // program cannot regenerate.
    using ReadOnlyNotice = std::function<void()>;

    static constexpr int kPageCodeLetter = 0;
    static constexpr int kPageCodeLegal = 1;
    static constexpr int kPageCodeA4 = 7;
    static constexpr int kPageCodeCustom = 31;
    static constexpr int kPortrait = 0;
    static constexpr int kLandscape = 1;
    // Figure sizes: a narrow printable width gets this one...
    static constexpr int kSmallFigure = 3168;
    // ...up to this width; wider ones get the width less kFigureInset.
    static constexpr int kSmallFigureLimit = 4320;
    static constexpr int kFigureInset = 1152;

    explicit MDocument(QObject* parent = nullptr);
    ~MDocument() override;

    // A new, empty assignment from the preferences. Calls nobody.
    void reset();

    // --- Sets ---------------------------------------------------------------------------

    const SetList& sets() const { return m_sets; }
    int setCount() const { return int(m_sets.size()); }
    MGenerator* setAt(int index) const;
    void appendSet(std::unique_ptr<MGenerator> set);
    // Moves every set of `other` to the end of this document, in order.
    void takeSetsFrom(MDocument& other);
    void deleteAllSets();
    // Takes the set out of the document and frees it; false when it is not
    // one of the document's sets.
    bool deleteSet(MGenerator* set);
    // The set at `from` goes to index `to`, the sets between shift by one.
    // False when either index is outside the list or they are equal.
    bool moveSet(int from, int to);

    // --- Page geometry ------------------------------------------------------------------

    int pageSizeCode() const { return m_pageSizeCode; }
    int orientation() const { return m_orientation; }
    QSizeF physicalPageSize() const { return m_physicalPageSize; }
    const IntRect& margins() const { return m_margins; }
    // The physical size of the page size code (millimetres); a code that
    // names no page size is taken as Letter.
    void applyPageSizeCode();
    void setPageSizeCode(int code);
    void setOrientation(int orientation);
    // True when it stored them.
    bool setMargins(int left, int top, int right, int bottom);
    // Width and height in twips, swapped in landscape.
    IntPoint pageSizeTwips() const;
    IntRect printableRect() const;
    IntPoint printableSize() const;
    // Whether margins are not negative and leave at least an inch of
    // printable width and height on the page.
    bool marginsFitPage(const IntRect& margins) const;
    int fullWidthFigureSize() const;
    int halfWidthFigureSize() const;

    // --- Whole-assignment switches ----------------------------------------------------

    int tightLayout() const { return m_tightLayout; }
    void setTightLayout(int on);
    int answersRevealed() const { return m_answersRevealed; }
    void setAnswersRevealed(bool on);
    int startNumber() const { return m_startNumber; }
    // The range the starting number dialog offers. A file's start number is
    // brought into it on loading, so that renumbering never runs past the
    // largest int.
    static constexpr int kMinStartNumber = 1;
    static constexpr int kMaxStartNumber = 999;
    // Numbers start at 1 at least: anything lower is taken as 1.
    void setStartNumber(int n);
    int numColumns() const { return m_numColumns; }
    // Refuses anything but 1 or 2, and an unchanged value.
    bool setNumColumns(int n);
    const MHeading& heading() const { return m_heading; }
    void setHeading(const MHeading& heading);
    void setHeadingVersion(int version);
    bool isModified() const { return m_modified; }
    int pageCount() const { return m_pageCount; }
    void setPageCount(int pages) { m_pageCount = pages; }
    int loadError() const { return m_loadError; }

    // --- Settings pushed into every set ---------------------------------------------

    void setNumChoicesShown(int n);
    void setSpaceAfter(int twips);
    // Formats 8 and 9 only, and only when the document holds a question.
    void setAnswerFormatAll(int format);

    // --- Queries ------------------------------------------------------------------------

    int questionCount() const;
    int nonEmptySetCount() const;
    bool onlyCustomOrReadOnlySets() const;
    bool allQuestionsHaveFormat(int format) const;
    bool anyCanBeMultipleChoice() const;
    // The space after every question, or -1 when two differ or there is none.
    int commonSpaceAfter() const;
    MGenerator* setOfQuestion(const MQuestion* question) const;
    MExpQuestion* findQuestionByNumber(int n) const;
    // The questions last laid out on the page, in document order.
    std::vector<MExpQuestion*> questionsOnPage(int page) const;

    // --- Pages: drawing, measuring, fitting, hit tests (MDocumentPages.cpp) ------------

    // The page asked of drawPages to lay everything out.
    static constexpr int kLayoutEverything = 9999;
    // Answers of the length question of fitToLength.
    static constexpr int kLengthCancel = 0;
    static constexpr int kLengthKeepShortest = 910;
    static constexpr int kLengthRoundUp = 911;
    // Fonts of page numbers and of the footer (pixel sizes in twips).
    static constexpr int kPageNumberPixelSize = 200;
    static constexpr int kFooterPixelSize = 120;

    // What fitToLength asks when even zero spacing is longer than the
    // target: given the shortest length and the rounded-up page count, one
    // of the kLength answers.
    using LengthQuery = std::function<int(double shortestLength, int roundedUp)>;

    // A cursor at the top of page 1 of this document's page and margins.
    MPageCursor pageCursor() const;
    // What question and set layout read of this document.
    MAssignmentPageFormat pageFormat() const;
    // The open assignment publishes its page format at once and whenever
    // it changes, for question builders on worker threads. Layout passes of
    // any document publish its format for their own duration.
    void setPublishesPageFormat(bool on);

    // Lays the assignment out from its beginning (heading, sets, then the
    // answer key on a fresh page) and draws what falls on `page`;
    // kLayoutEverything lays everything out and draws no set. Without a
    // cursor, a fresh one.
    void drawPages(MDrawContext& context, int page, bool oddAnswersOnly, bool withAnswerKey, MPageCursor* cursor,
                   bool noFooter);
    // As the screen shows a page: with the answer key, without footer.
    void drawScreenPage(MDrawContext& context, int page);
    // Pages first to last drawn as drawPages draws each, in one layout pass.
    // startSheet runs before anything of a page is drawn (a new sheet).
    void drawPageRange(MDrawContext& context, int first, int last, bool oddAnswersOnly, bool withAnswerKey,
                       bool noFooter, const std::function<void(int page)>& startSheet);
    // Prints pages first to last, each on a new sheet of a paged device
    // (the first one too unless noNewPageFirst), with footer and answer key.
    // Other devices print nothing.
    void printPages(MDrawContext& context, int first, int last, bool oddAnswersOnly, bool noNewPageFirst);
    // The length in pages (finished pages plus the used part of the last).
    // Without the answer key it also sets the page count.
    double measureLength(bool withAnswerKey, bool oddAnswersOnly);
    // Pages of a printout. Kind 0: with key; 1: with odd-only key; 2: the
    // questions, then again with their answers shown; 3: the questions
    // alone. Questions count with their answers hidden, as printed, except
    // in the second part of kind 2. Without questions, the question pages
    // are left out.
    int printPageCount(int kind, bool withQuestions);
    void drawMakerFooter(MDrawContext& context);

    // Spreads space after the questions so that the assignment is `pages`
    // long. False, with every space as it was, when that length cannot be
    // reached or the user cancels. Notifies nobody.
    bool fitToLength(double pages, bool interactive);
    // Spreads the free space of a page (keeping 1 - fraction of it, and at
    // least kFillReserve twips, free at the bottom) among its questions.
    void fillPage(int page, double fraction);
    // fillPage(i, 1) for pages 1 to count (the whole length for count <= 0).
    void respaceAllPages(int count);
    std::vector<int> saveSpacing() const;
    void restoreSpacing(const std::vector<int>& spacing);
    static void setLengthQuery(LengthQuery query);
    static constexpr int kFillReserve = 74;

    bool hitTestHeading(int page, const IntPoint& point, IntRect& rect);
    bool hitTestHeading(const MPagePosition& position, IntRect& rect);
    // The set whose drawn directions header holds the point, or null.
    MGenerator* hitTestDirections(int page, const IntPoint& point, IntRect& rect) const;
    MGenerator* hitTestDirections(const MPagePosition& position, IntRect& rect) const;
    MExpQuestion* hitTestQuestion(const MPagePosition& position, IntRect& rect) const;

    // --- Numbering and notification -------------------------------------------------

    void renumber();
    // Sets the modified flag, calls the page-format callbacks when size or
    // orientation changed since the last call, then the change callbacks.
    void markChanged(bool modified);
    MCallbackList& changeCallbacks() { return m_changeCallbacks; }
    MCallbackList& pageFormatCallbacks() { return m_pageFormatCallbacks; }

    // --- File ---------------------------------------------------------------------------

    // The whole file on a storing archive (always true); on a loading one,
    // true when the file was read. A file that cannot be read leaves the
    // document as it was.
    bool serialize(CArchive& ar);
    // The uncompressed body: version, heading, keyed list of sets and
    // settings. `runs`, when given, receives where it copied the forms of
    // sets that did not change since the last write.
    QByteArray writeBody(std::vector<MWrittenRun>* runs = nullptr);
    // The body of an undo snapshot: without the save time, so that equal
    // states give equal bodies.
    QByteArray writeSnapshotBody(std::vector<MWrittenRun>* runs = nullptr);
    // What the last write kept of each set's stored form: the next write
    // copies the forms of the sets that did not change since.
    MSetRecordCache& setRecordCache() { return *m_setRecords; }
    // Forgets what the last write and the last save kept: the next of each
    // writes every set and compresses the whole body.
    void forgetLastWrite();
    QByteArray compressedBody();
    // Appends the sets of a body to the document and takes its heading and
    // settings. False, with the document unchanged, when the body cannot be
    // read; messages go to the sink only when asked for.
    bool readBody(const QByteArray& body, bool showMessages);
    bool loadBody(const QByteArray& storedBody, bool showMessages);
    // What loadLegacy found.
    enum class LegacyRead { NotLegacy, Loaded, Damaged };
    // A file of either older layout. NotLegacy, with the archive where it
    // was, when it holds neither; Damaged, with the document unchanged, for
    // one that lost a record on the way.
    LegacyRead loadLegacy(CArchive& ar);
    // The file image without the save time, compressed at level 9.
    QByteArray serializedCopy();
    bool saveToBytes(QByteArray& out);
    // Through a temporary file that replaces the old one only when every
    // byte was written and flushed, and true only when the file then reads
    // back as written; false leaves the old file and the modified flag. On
    // failure errorText gets the file's error, or stays empty when the
    // document itself could not be written.
    bool saveToFile(const QString& path, QString* errorText = nullptr);
    // A file image read into a fresh assignment that replaces this one only
    // when the whole file was read.
    bool loadFromBytes(const QByteArray& bytes);
    // The compressed body that the last successful loadFromBytes read, which
    // loads back into the state that read left, handed over once; empty
    // after a file of an older layout, which has none.
    QByteArray takeReadBody() { return std::exchange(m_readBody, QByteArray()); }
    // The file read as loadFromBytes reads its bytes. A file that cannot be
    // read at all (missing, too large to be an assignment) reports through
    // the sink as opening does.
    bool loadFromFile(const QString& path);

    // Where messages of failed reads go (a warning box until replaced; the
    // probe and tests install their own). An empty function restores the
    // box.
    static void setMessageSink(MessageSink sink);
    static void setReadOnlyNotice(ReadOnlyNotice notice);

    // Largest file an open reads.
    static constexpr qint64 kMaxFileBytes = qint64(256) * 1024 * 1024;

    // --- Operations on question sets --------------------------------------------------
    // Each changes the document and notifies nobody: the caller renumbers
    // where an operation does not and ends the action with markChanged(true).
    // Sets an operation drops are deleted.

    // Results of an options dialog.
    static constexpr int kDialogCancelled = 0;
    static constexpr int kDialogAccepted = 1;
    static constexpr int kDialogAddAndContinue = 909;

    // Runs in place of a set's options dialog (MGenerator::editOptions) when
    // set: gets the set, the quantity to offer (-1 keeps the set's) and the
    // text of the continue button, and returns the dialog's result.
    using EditOptionsHook = std::function<int(MGenerator& set, int quantity, const CString& buttonText)>;
    static void setEditOptionsHook(EditOptionsHook hook);
    // The set's options panel (MGenerator::editOptions with a continue
    // button), or the hook in its place.
    static int runOptionsPanel(MGenerator& set, int optionsEdited, int quantity, const CString& buttonText);
    // Answers a Yes/No question in place of the box (true: Yes).
    using QuestionHook = std::function<bool(const QString& title, const QString& text)>;
    static void setQuestionHook(QuestionHook hook);
    // Where the operations' message boxes go (a box until replaced).
    static void setOperationMessageSink(MessageSink sink);

    // The set's options dialog, again for a copy of the set each time the
    // user adds and continues; each accepted copy goes right after the set
    // it was copied from. False for a null or read-only set and when the
    // first dialog is cancelled.
    bool editSet(MGenerator* set);
    // Gives `set` the new directions and offers them to the sets right after
    // it that share the old ones. False when the texts are equal.
    bool changeDirections(MGenerator* set, const CString& oldText, const CString& newText, bool dontAsk);
    // Regenerates every set but read-only ones with as many questions as it
    // has; true when one of those sets has questions.
    bool regenerateAll(bool allowRetry);
    // Merges each set into the first earlier one with the same options and
    // directions (custom sets never merge); true when one merged.
    static bool mergeIdenticalSets(SetList& sets);
    bool consolidateQuestionSets();
    // Deals every question of `sets` out again in a random order; a run of
    // questions of one set goes into that set or, once it is used, into a
    // copy of it. Sets left without questions are dropped.
    static bool scrambleQuestionsAcross(SetList& sets);
    bool scrambleAllQuestions();
    // Scrambles across each run of sets with the same directions.
    bool scrambleQuestionsByDirections();
    bool scrambleQuestionsBySet();
    void scrambleChoices();
    // Moves every set behind the last earlier set with the same directions;
    // always renumbers; true when the order changed.
    bool groupByDirections();
    // Gathers sets with the same standard directions behind the first.
    void groupByDefaultDirections();
    // What changes between printed versions: 1 regenerate, 2 scramble
    // choices, 4 scramble within sets, 8 across sets with equal directions,
    // 16 across all sets; then renumbers.
    enum ModifyFlag { ModifyRegenerate = 1, ModifyChoices = 2, ModifyWithinSets = 4, ModifyByDirections = 8,
                      ModifyAcrossSets = 16 };
    void modifyQuestionSets(int flags);
    // The numbered questions and the fewest and most that scaling can give.
    struct ScaleRange
    {
        int total = 0;
        int smallest = 0;
        int largest = 0;
    };
    ScaleRange scaleRange() const;
    // Shares `target` questions out over the sets in proportion to their
    // sizes and regenerates them. False, with a message where the target is
    // out of range, when nothing was tried.
    bool scaleQuestionCount(int target);

public Q_SLOTS:
    bool toggleAnswers();

private:
    // Takes everything but the callbacks from `other`, which is left empty.
    void takeContentFrom(MDocument& other);
    // The file as its layout says, into this (fresh) document.
    bool readFile(CArchive& ar);
    void showReadOnlyNoticeIfNeeded();
    void report(int error, const QString& title, const QString& text, bool show);
    // A file that lost a record while it was read: the "Corrupted File"
    // message; always false.
    bool reportUnreadableRecord(bool showMessages);

    // --- Pages ---
    // The heading, the sets and the answer key on the cursor, until it
    // passes lastPage; the filter decides what is drawn.
    void layOutPages(MDrawContext& context, MPageFilter& filter, int lastPage, bool oddAnswersOnly,
                     bool withAnswerKey, MPageCursor& cursor);
    void drawPageNumber(MDrawContext& context, int page);
    QString answerKeyTitle() const;
    void publishPageFormat() const;
    bool m_publishesPageFormat = false;

    SetList m_sets;
    int m_pageSizeCode = kPageCodeCustom;
    int m_orientation = kPortrait;
    QSizeF m_physicalPageSize;
    IntRect m_margins;
    int m_tightLayout = 0;
    int m_answersRevealed = 1;
    int m_startNumber = 1;
    MHeading m_heading;
    int m_numColumns = 2;
    bool m_modified = false;
    int m_lastNotifiedPageSizeCode = kPageCodeLetter;
    int m_lastNotifiedOrientation = kPortrait;
    int m_pageCount = 1;
    bool m_snapshot = false;
    int m_loadError = NoLoadError;
    QByteArray m_readBody;
    std::unique_ptr<MSetRecordCache> m_setRecords;
    // Saves take up the file's stream where the body stops being the last
    // one saved.
    std::unique_ptr<MResumableDeflate> m_saveDeflate;
    MCallbackList m_changeCallbacks;
    MCallbackList m_pageFormatCallbacks;
};

// The open assignment, owned by the application-wide object.
MDocument& currentDocument();
