/*
 * Builds documents from sets of a given size, changes them through their setters and reads the
 * result back from the document, its sets and their questions. Two of the tests also write the
 * live preferences, from which reset() and the half-width figure size take values, and hold a
 * PreferencesGuard while they do so. Lengths are in twips, 1440 to the inch, and page y grows
 * upwards, so the edges of a printable rectangle have negative y. After a new start number the
 * tests call renumber() before they read question numbers.
 */
#include "model/DocumentTestSupport.h"
#include "model/MAssignmentPageFormat.h"
#include "support/PreferencesTestSupport.h"

#include <QPageSize>

#include <gtest/gtest.h>

namespace {

// A document with sets holding the given numbers of questions.
std::unique_ptr<MDocument> documentOf(std::initializer_list<int> counts)
{
    auto document = std::make_unique<MDocument>();
    // A count of 0 still appends a set, so documentOf({2, 0, 4}) has three sets and setAt(1) is an
    // empty one.
    for (int count : counts)
        document->appendSet(testSetOf(count));
    return document;
}

} // namespace

TEST(MDocumentTest, ResetTakesThePreferences)
{
    PreferencesGuard guard;
    MPreferences& preferences = livePreferencesForTesting();
    preferences.defaultPageSize = MPreferences::kPaperLegal;
    preferences.defaultPageOrientation = MPreferences::kLandscape;
    // Four different values, so that two sides exchanged on the way into the document would show.
    preferences.margins = IntRect(100, 200, 300, 400);
    preferences.tightLayout = 1;
    preferences.title = "Weekly Quiz";
    preferences.nameLine = 0;

    MDocument document;
    // The set and the start number 7 give reset() something to clear; without them the expected 0
    // sets and start number 1 could be just what a new document holds.
    document.appendSet(testSetOf(2));
    document.setStartNumber(7);
    document.reset();
    EXPECT_EQ(document.setCount(), 0);
    EXPECT_EQ(document.pageSizeCode(), MDocument::kPageCodeLegal);
    EXPECT_EQ(document.orientation(), MDocument::kLandscape);
    EXPECT_EQ(document.margins(), IntRect(100, 200, 300, 400));
    EXPECT_EQ(document.tightLayout(), 1);
    EXPECT_EQ(document.startNumber(), 1);
    EXPECT_EQ(document.answersRevealed(), 1);
    EXPECT_EQ(document.numColumns(), 2);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.heading() == preferences.defaultHeading());
    // The comparison above would also hold if both headings ignored the preferences, so two fields
    // are tied to the values written at the top.
    EXPECT_EQ(document.heading().m_title, CString("Weekly Quiz"));
    EXPECT_FALSE(document.heading().m_includeName);
    EXPECT_EQ(document.heading().m_version, 1);
}

TEST(MDocumentTest, NumbersRunOnAcrossSetsFromAStartOfAtLeastOne)
{
    // From 3 the first set takes 3 and 4. The empty set starts at 5 but uses no number, so the
    // third set starts at 5 too and runs to 8.
    std::unique_ptr<MDocument> document = documentOf({2, 0, 4});
    document->setStartNumber(3);
    document->renumber();
    EXPECT_EQ(document->setAt(0)->startNum(), 3);
    EXPECT_EQ(document->setAt(1)->startNum(), 5);
    EXPECT_EQ(document->setAt(2)->startNum(), 5);
    EXPECT_EQ(questionNumbers(*document), (std::vector<int>{3, 4, 5, 6, 7, 8}));

    for (int low : {0, -4}) {
        document->setStartNumber(low);
        // The setter itself raises a low start to 1; the getter shows it before renumber() has
        // run.
        EXPECT_EQ(document->startNumber(), 1);
        document->renumber();
        EXPECT_EQ(questionNumbers(*document), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }
}

TEST(MDocumentTest, PageGeometry)
{
    struct Case
    {
        int code;
        int orientation;
        IntPoint twips;
    };
    // Qt gives A2 as 420 by 594 mm, so the expected size is 420 * 1440 / 25.4 = 23811 by 33676
    // twips, rounded and not cut off.
    const QSizeF a2 = QPageSize::size(QPageSize::A2, QPageSize::Millimeter);
    const Case cases[] = {
        {MDocument::kPageCodeA4, MDocument::kPortrait, {11906, 16838}},
        {MDocument::kPageCodeA4, MDocument::kLandscape, {16838, 11906}},
        {MDocument::kPageCodeLetter, MDocument::kPortrait, {12240, 15840}},
        {MDocument::kPageCodeLegal, MDocument::kPortrait, {12240, 20160}},
        {int(QPageSize::A2), MDocument::kPortrait,
         {int(std::lround(a2.width() * 1440 / 25.4)), int(std::lround(a2.height() * 1440 / 25.4))}},
        // No such size: Letter.
        {999, MDocument::kPortrait, {12240, 15840}},
        {int(QPageSize::Custom), MDocument::kPortrait, {12240, 15840}},
        {-3, MDocument::kLandscape, {15840, 12240}},
    };
    for (const Case& c : cases) {
        MDocument document;
        // Puts a different code in first, so that the next call has a change to make; a case whose
        // own code is 0 would start from 7.
        document.setPageSizeCode(c.code == 0 ? 7 : 0);
        document.setPageSizeCode(c.code);
        document.setOrientation(c.orientation);
        EXPECT_EQ(document.pageSizeTwips(), c.twips) << c.code;
    }

    MDocument document;
    document.setPageSizeCode(MDocument::kPageCodeLetter);
    document.setOrientation(MDocument::kPortrait);
    // The result tells whether the margins changed: true for new values, false when the same four
    // come again.
    EXPECT_TRUE(document.setMargins(1440, 720, 1000, 500));
    EXPECT_FALSE(document.setMargins(1440, 720, 1000, 500));
    // The margins go in as left, top, right, bottom. The top edge is at -720 and the bottom edge
    // at 500 - 15840 = -15340, which leaves 9800 by 14620 to print on.
    EXPECT_EQ(document.printableRect(), IntRect(1440, -720, 12240 - 1000, 500 - 15840));
    EXPECT_EQ(document.printableSize(), IntPoint(12240 - 2440, 15840 - 1220));
}

TEST(MDocumentTest, FigureSizesFollowThePrintableWidth)
{
    struct Case
    {
        int printableWidth;
        int full;
        int half;
    };
    // A figure is the width less 1152, or half the width, cut to a whole number, less 1152. The
    // half-width figure never falls below 3168, which is 4320 - 1152: 8642 gives 4321 - 1152 =
    // 3169, while 4321 would give 1008 and is raised to 3168.
    const Case cases[] = {
        {8641, 8641 - 1152, 3168},
        {8642, 8642 - 1152, 3169},
        {4320, 3168, 3168},
        {4321, 4321 - 1152, 3168},
    };
    for (const Case& c : cases) {
        MDocument document;
        document.setPageSizeCode(MDocument::kPageCodeLetter);
        document.setOrientation(MDocument::kPortrait);
        // With only a right margin, the printable width is exactly the width of the case.
        document.setMargins(0, 0, 12240 - c.printableWidth, 0);
        EXPECT_EQ(document.fullWidthFigureSize(), c.full) << c.printableWidth;
        EXPECT_EQ(document.halfWidthFigureSize(), c.half) << c.printableWidth;
    }
}

// Builders on worker threads read the half-width figure of the open
// assignment as published; before any is published, that of a new
// assignment made from the preferences.
TEST(MDocumentTest, PublishesItsHalfWidthFigureSize)
{
    PreferencesGuard guard;
    // A format left published by an earlier test would hide the preferences that the first two
    // expectations read.
    clearAssignmentPageFormat();
    livePreferencesForTesting().defaultPageSize = MPreferences::kPaperLetter;
    livePreferencesForTesting().defaultPageOrientation = MPreferences::kPortrait;
    livePreferencesForTesting().margins = IntRect(720, 720, 720, 720);
    // (12240 - 1440) / 2 = 5400, less the inset.
    EXPECT_EQ(assignmentHalfWidthFigureSize(), 5400 - 1152);
    // Nothing is published yet, so a changed preference counts at the very next call: 7200 - 1152
    // = 6048.
    livePreferencesForTesting().defaultPageOrientation = MPreferences::kLandscape;
    EXPECT_EQ(assignmentHalfWidthFigureSize(), (15840 - 1440) / 2 - 1152);
    {
        MDocument document;
        // Switched on before the format is set, so the calls below are seen by
        // assignmentHalfWidthFigureSize() without a further step.
        document.setPublishesPageFormat(true);
        document.setPageSizeCode(MDocument::kPageCodeLetter);
        document.setOrientation(MDocument::kPortrait);
        document.setMargins(0, 0, 12240 - 8642, 0);
        EXPECT_EQ(assignmentHalfWidthFigureSize(), 3169);
        // Half of 6000 less the inset would be 1848, so the least size of 3168 is published
        // instead.
        document.setMargins(0, 0, 12240 - 6000, 0);
        EXPECT_EQ(assignmentHalfWidthFigureSize(), 3168);
    }
    clearAssignmentPageFormat();
    EXPECT_EQ(assignmentHalfWidthFigureSize(), (15840 - 1440) / 2 - 1152);
}

TEST(MDocumentTest, SettingsPushedIntoEverySet)
{
    // A set without questions has nothing to take the format and goes on reporting it as unset.
    MDocument empty;
    empty.appendSet(std::make_unique<AddIntegersTestGenerator>());
    empty.setAnswerFormatAll(MQuestion::kFreeResponse);
    EXPECT_EQ(empty.setAt(0)->answerFormat(), MQuestion::kFormatUnset);

    std::unique_ptr<MDocument> document = documentOf({2, 3});
    // A value that is neither of the two formats leaves the questions as free response.
    document->setAnswerFormatAll(7);
    EXPECT_TRUE(document->allQuestionsHaveFormat(MQuestion::kFreeResponse));
    document->setAnswerFormatAll(MQuestion::kMultipleChoice);
    EXPECT_TRUE(document->allQuestionsHaveFormat(MQuestion::kMultipleChoice));
    EXPECT_FALSE(document->allQuestionsHaveFormat(MQuestion::kFreeResponse));

    document->setAnswersRevealed(false);
    EXPECT_EQ(document->setAt(1)->questionAt(2)->answersRevealed(), 0);
    EXPECT_TRUE(document->toggleAnswers());
    EXPECT_EQ(document->answersRevealed(), 1);
    EXPECT_EQ(document->setAt(0)->questionAt(0)->answersRevealed(), 1);

    EXPECT_EQ(document->commonSpaceAfter(), 480);
    document->setSpaceAfter(720);
    EXPECT_EQ(document->commonSpaceAfter(), 720);
    // One question of five that differs is enough for -1, the answer for no common space; a
    // document without questions gives -1 as well.
    document->setAt(1)->questionAt(1)->adjustSpaceAfter(10);
    EXPECT_EQ(document->commonSpaceAfter(), -1);
    EXPECT_EQ(MDocument().commonSpaceAfter(), -1);

    // False covers both a refused count, 3, and the count already in use, 2; only a real change
    // gives true.
    EXPECT_FALSE(document->setNumColumns(3));
    EXPECT_FALSE(document->setNumColumns(2));
    EXPECT_EQ(document->numColumns(), 2);
    EXPECT_TRUE(document->setNumColumns(1));
    EXPECT_EQ(document->numColumns(), 1);
}

TEST(MDocumentTest, Queries)
{
    std::unique_ptr<MDocument> document = documentOf({2, 0, 3});
    document->renumber();
    EXPECT_EQ(document->questionCount(), 5);
    EXPECT_EQ(document->nonEmptySetCount(), 2);
    EXPECT_FALSE(document->onlyCustomOrReadOnlySets());
    EXPECT_TRUE(MDocument().onlyCustomOrReadOnlySets());

    // Numbers run 1 and 2 in the first set and 3 to 5 in the third, so number 4 is the third set's
    // second question and 6 is past the end.
    MExpQuestion* fourth = document->findQuestionByNumber(4);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(document->setOfQuestion(fourth), document->setAt(2));
    EXPECT_EQ(document->findQuestionByNumber(6), nullptr);
    MExpQuestion stranger;
    EXPECT_EQ(document->setOfQuestion(&stranger), nullptr);

    // Pages are written by hand here, without a layout; the result lists the questions in document
    // order across sets.
    document->setAt(0)->questionAt(1)->placement().page = 2;
    fourth->placement().page = 2;
    EXPECT_EQ(document->questionsOnPage(2), (std::vector<MExpQuestion*>{document->setAt(0)->questionAt(1), fourth}));
    EXPECT_TRUE(document->questionsOnPage(3).empty());
}

TEST(MDocumentTest, MarkChangedCallsPageFormatListenersOnlyAfterAFormatChange)
{
    MDocument document;
    int changes = 0;
    int formats = 0;
    document.changeCallbacks().add([&] { ++changes; });
    document.pageFormatCallbacks().add([&] { ++formats; });
    // Takes up whatever format change is pending from construction. The steps below count calls
    // from here on, so it does not matter whether this one reached the format listeners.
    document.markChanged(true);
    EXPECT_TRUE(document.isModified());

    struct Step
    {
        std::function<void()> change;
        int formatCalls;
    };
    const Step steps[] = {
        {[&] { document.setMargins(1, 2, 3, 4); }, 0},
        {[&] { document.setPageSizeCode(document.pageSizeCode() == 7 ? 1 : 7); }, 1},
        {[&] {}, 0},
        {[&] { document.setOrientation(1 - document.orientation()); }, 1},
        {[&] {
             // Two flips end where they began. No format call follows, because what counts is the
             // format at markChanged() and not that a setter ran.
             document.setOrientation(1 - document.orientation());
             document.setOrientation(1 - document.orientation());
         },
         0},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const int changesBefore = changes;
        const int formatsBefore = formats;
        steps[i].change();
        // The flag alternates, true for steps 0, 2 and 4, to show that it sets only the modified
        // state: the listeners are called for false just as for true.
        document.markChanged(i % 2 == 0);
        EXPECT_EQ(document.isModified(), i % 2 == 0);
        EXPECT_EQ(changes - changesBefore, 1) << i;
        EXPECT_EQ(formats - formatsBefore, steps[i].formatCalls) << i;
    }
}
