// The document on its pages: length, page numbers and the answer-key
// title, one layout pass for a run of pages, fitting to a length and
// filling pages, and the page format the document publishes.

#include "model/PageLayoutTestSupport.h"

#include "core/ImageHelpers.h"
#include "math/values/MFonts.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MPreferences.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

namespace documentpagestest {

using namespace pagetest;

// Free space between the lowest question of a page and the printable
// bottom, read from the placements of the last layout.
int freeAtFoot(const MDocument& document, int page)
{
    int low = 0;
    for (const MExpQuestion* question : document.questionsOnPage(page))
        low = std::min(low, question->placement().y - question->placement().height);
    return low - document.printableRect().bottom;
}

// Every question's space after, and every set's.
std::vector<int> allSpacing(const MDocument& document)
{
    std::vector<int> spacing = document.saveSpacing();
    for (const auto& set : document.sets())
        spacing.push_back(set->spaceTrailing());
    return spacing;
}

TEST(DocumentPagesTest, MeasureLengthCountsPagesAndTheAnswerKey)
{
    for (int questions : {1, 40, 90}) {
        auto document = documentOfSets({questions});
        const double length = document->measureLength(false, false);
        const int pages = int(std::ceil(length));
        EXPECT_EQ(document->pageCount(), pages) << questions;
        // The last question sits on the last page counted.
        const MGenerator& set = *document->setAt(0);
        EXPECT_EQ(set.questionAt(set.questionCount() - 1)->placement().page, pages) << questions;
        // The key starts on a page of its own; measuring it leaves the page
        // count alone.
        const double withKey = document->measureLength(true, false);
        EXPECT_GT(withKey, pages) << questions;
        EXPECT_LE(withKey, pages + 1) << questions;
        EXPECT_EQ(document->pageCount(), pages) << questions;
        EXPECT_EQ(document->printPageCount(2, true), 2 * pages) << questions;
        EXPECT_EQ(document->printPageCount(0, false), 1) << questions;
    }
}

TEST(DocumentPagesTest, PageNumbersOnlyWhenLongerThanAPage)
{
    PreferencesGuard guard;
    livePreferencesForTesting().pageNum = 1;
    struct Case
    {
        int questions;
        bool numbered;
    };
    for (const Case c : {Case{5, false}, Case{90, true}}) {
        auto document = documentOfSets({c.questions});
        document->measureLength(false, false);
        RecordedPage page;
        document->drawPages(*page.context, 2, false, true, nullptr, true);
        bool found = false;
        for (const auto& text : page.texts()) {
            if (text.text != QStringLiteral("-2-"))
                continue;
            found = true;
            // Centred on the printable width, just above its foot.
            const IntRect printable = document->printableRect();
            const MExtent extent = page.context->measureText(
                scaledFont(cachedTimesFont(), MDocument::kPageNumberPixelSize, fontPixelSize(cachedTimesFont())),
                text.text);
            EXPECT_NEAR(text.at.x(), (printable.left + printable.right - extent.width()) / 2, 1.0);
            EXPECT_NEAR(text.at.y(), printable.bottom + extent.descent(), 1.0);
        }
        EXPECT_EQ(found, c.numbered) << c.questions;
    }
}

TEST(DocumentPagesTest, AnswerKeyTitle)
{
    struct Case
    {
        const char* title;
        bool includeVersion;
        int version;
        const char* expected;
    };
    const Case cases[] = {{"  Quiz\t", true, 3, "Answers to Quiz (ID: 3)"},
                          {"  Quiz\t", false, 3, "Answers to Quiz"},
                          {"Unit 4 Review", true, 12, "Answers to Unit 4 Review (ID: 12)"}};
    for (const Case& c : cases) {
        auto document = documentOfSets({3});
        MHeading heading = document->heading();
        heading.m_title = c.title;
        heading.m_includeVersion = c.includeVersion;
        heading.m_version = c.version;
        document->setHeading(heading);
        RecordedPage page;
        // The key is the second page of a short assignment.
        document->drawPages(*page.context, 2, false, true, nullptr, true);
        EXPECT_TRUE(drewText(page.texts(), QString::fromUtf8(c.expected))) << c.expected;
        EXPECT_EQ(drawnNumbers(page.texts()), (std::vector<int>{1, 2, 3})) << c.expected;
    }
}

// An assignment without questions is its heading alone, and the answer key
// after it is its title alone, on a page of its own: the screen, which
// always shows the key, shows two pages.
TEST(DocumentPagesTest, AnEmptyAssignmentHasItsHeadingPageAndTheKeysTitlePage)
{
    auto document = documentOfSets({});
    MHeading heading = document->heading();
    heading.m_title = "Assignment";
    heading.m_includeVersion = true;
    heading.m_version = 1;
    document->setHeading(heading);
    EXPECT_EQ(int(std::ceil(document->measureLength(false, false))), 1);
    EXPECT_EQ(int(std::ceil(document->measureLength(true, false))), 2);
    for (int pageNumber : {1, 2}) {
        RecordedPage page;
        document->drawScreenPage(*page.context, pageNumber);
        EXPECT_EQ(drewText(page.texts(), QStringLiteral("Answers to Assignment (ID: 1)")), pageNumber == 2)
            << pageNumber;
        EXPECT_TRUE(drawnNumbers(page.texts()).empty()) << pageNumber;
    }
}

// Drawing a run of pages in one pass gives each page exactly what drawing
// that page alone gives.
TEST(DocumentPagesTest, PageRangeDrawsWhatEachPageDrawsAlone)
{
    PreferencesGuard guard;
    livePreferencesForTesting().pageNum = 1;
    auto document = documentOfSets({30, 1, 45, 20}, true);
    document->setAt(1)->setDirections("Find the sum of the two numbers.");
    document->measureLength(false, false);
    const int pages = document->printPageCount(0, true);
    ASSERT_GE(pages, 4);

    RecordedPage run;
    std::vector<size_t> starts;
    document->drawPageRange(*run.context, 1, pages + 1, false, true, true,
                            [&](int page) { starts.push_back(run.texts().size()), (void)page; });
    ASSERT_EQ(starts.size(), size_t(pages + 1));
    starts.push_back(run.texts().size());

    for (int p = 1; p <= pages + 1; ++p) {
        RecordedPage alone;
        document->drawPages(*alone.context, p, false, true, nullptr, true);
        const auto& expected = alone.texts();
        const size_t begin = starts[size_t(p - 1)];
        ASSERT_EQ(starts[size_t(p)] - begin, expected.size()) << "page " << p;
        for (size_t i = 0; i < expected.size(); ++i) {
            const auto& got = run.texts()[begin + i];
            EXPECT_EQ(got.text, expected[i].text) << "page " << p << " item " << i;
            EXPECT_EQ(got.at, expected[i].at) << "page " << p << " item " << i;
        }
    }
}

// The ink of a question drawn alone where the page placed it, in page
// twips (y up): left, top, right, bottom. Empty when nothing was drawn.
QRectF inkOnPage(MDocument& document, MExpQuestion& question)
{
    constexpr double kZoom = 1.5;
    const double pixelsPerTwip = kZoom * 96 / 1440;
    const IntPoint sheet = document.pageSizeTwips();
    QImage image(int(sheet.x * pixelsPerTwip) + 1, int(sheet.y * pixelsPerTwip) + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        MDrawContext context(&image);
        context.setZoom(0, kZoom);
        const MAssignmentPageFormatScope format(document.pageFormat());
        question.drawQuestion(context, IntPoint(question.placement().x, question.placement().y), false, true, false);
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    imageContentMargins(image, top, bottom, left, right, QColor(Qt::white).rgba());
    if (left >= image.width())
        return QRectF();
    return QRectF(QPointF(left / pixelsPerTwip, -top / pixelsPerTwip),
                  QPointF((image.width() - right) / pixelsPerTwip, -(image.height() - bottom) / pixelsPerTwip));
}

// Long answers shown in two columns after "fit to shortest" (no space after
// any question): each question's ink stays inside the block the page gave
// it, the blocks keep clear of each other, the screen lays the page out as
// the printout does, and the printout counts the copy with answers in
// context as long as it is drawn.
TEST(DocumentPagesTest, ShownAnswersStayInsideTheBlocksThePageGivesThem)
{
    auto document = documentOfSets({100});
    ASSERT_EQ(document->numColumns(), 2);
    MGenerator& set = *document->setAt(0);
    for (int i = 0; i < set.questionCount(); ++i)
        ASSERT_TRUE(set.questionAt(i)->setChoice(0, expressionList("x^4 + 13x^3 - 10x^2 + 7x - 100"), true));
    document->setSpaceAfter(0);
    const int hiddenPages = int(std::ceil(document->measureLength(false, false)));
    document->setAnswersRevealed(true);
    const int shownPages = int(std::ceil(document->measureLength(false, false)));
    ASSERT_GT(shownPages, hiddenPages);

    std::vector<MPlacement> printed;
    for (int i = 0; i < set.questionCount(); ++i)
        printed.push_back(set.questionAt(i)->placement());
    QImage screen(1300, 1700, QImage::Format_RGB32);
    {
        MDrawContext context(&screen);
        context.setZoom(0, 1.5);
        document->drawScreenPage(context, 1);
    }
    const double tolerance = 2 / (1.5 * 96 / 1440);
    int onFirstPage = 0;
    for (int i = 0; i < set.questionCount(); ++i) {
        MExpQuestion& question = *set.questionAt(i);
        const MPlacement& placed = question.placement();
        EXPECT_EQ(placed, printed[size_t(i)]) << "question " << i + 1;
        if (placed.page != 1)
            continue;
        ++onFirstPage;
        const QRectF ink = inkOnPage(*document, question);
        ASSERT_FALSE(ink.isNull()) << "question " << i + 1;
        EXPECT_GE(ink.left(), placed.x - tolerance) << "question " << i + 1;
        EXPECT_LE(ink.right(), placed.x + placed.width + tolerance) << "question " << i + 1;
        EXPECT_LE(ink.top(), placed.y + tolerance) << "question " << i + 1;
        EXPECT_GE(ink.bottom(), placed.y - placed.height - tolerance) << "question " << i + 1;
        for (int j = 0; j < i; ++j) {
            const MPlacement& other = set.questionAt(j)->placement();
            if (other.page != 1)
                continue;
            const bool apart = other.x + other.width <= placed.x || placed.x + placed.width <= other.x
                               || other.y - other.height >= placed.y || placed.y - placed.height >= other.y;
            EXPECT_TRUE(apart) << "questions " << j + 1 << " and " << i + 1;
        }
    }
    EXPECT_GT(onFirstPage, 10);

    // The assignment prints with its answers hidden, then again with them;
    // counting leaves every flag as it was, one that disagrees too.
    set.questionAt(set.questionCount() - 1)->setAnswersRevealed(0);
    EXPECT_EQ(document->printPageCount(3, true), hiddenPages);
    EXPECT_EQ(document->printPageCount(2, true), hiddenPages + shownPages);
    EXPECT_EQ(document->printPageCount(2, false), shownPages);
    EXPECT_EQ(document->answersRevealed(), 1);
    EXPECT_EQ(set.answersRevealed(), 1);
    EXPECT_EQ(set.questionAt(0)->answersRevealed(), 1);
    EXPECT_EQ(set.questionAt(set.questionCount() - 1)->answersRevealed(), 0);
    EXPECT_EQ(document->pageCount(), shownPages);
}

TEST(DocumentPagesTest, FitToLengthStretchesAndFillsPages)
{
    auto document = documentOfSets({100});
    document->setSpaceAfter(0);
    const double shortest = document->measureLength(false, false);
    ASSERT_GT(shortest, 1.0);
    ASSERT_LT(shortest, 2.0);

    EXPECT_TRUE(document->fitToLength(2.5, false));
    const double length = document->measureLength(false, false);
    EXPECT_GT(length, 2.0);
    EXPECT_LE(length, 2.5 + 0.02);
    for (int page : {1, 2}) {
        EXPECT_GE(freeAtFoot(*document, page), MDocument::kFillReserve) << page;
        EXPECT_LT(freeAtFoot(*document, page), MDocument::kFillReserve + 300) << page;
    }
    EXPECT_FALSE(document->isModified());
}

// A target that cannot be reached, or a cancelled question, leaves every
// space as it was and reports failure; keeping the shortest length is a
// success at zero spacing.
TEST(DocumentPagesTest, FitToLengthThatCannotReachItsTarget)
{
    struct Case
    {
        const char* name;
        int questions;
        double target;
        bool interactive;
        int answer;
        bool result;
        bool zeroSpacing;
    };
    const Case cases[] = {
        {"too long, not asking", 200, 1.0, false, 0, false, false},
        {"too long, cancelled", 200, 1.0, true, MDocument::kLengthCancel, false, false},
        {"too long, kept shortest", 200, 1.0, true, MDocument::kLengthKeepShortest, true, true},
        {"too short to stretch", 1, 5.0, false, 0, false, false},
    };
    for (const Case& c : cases) {
        auto document = documentOfSets({c.questions});
        document->setAt(0)->questionAt(0)->setSpaceAfter(333);
        const std::vector<int> before = allSpacing(*document);
        int asked = 0;
        MDocument::setLengthQuery([&](double, int) {
            ++asked;
            return c.answer;
        });
        int changes = 0;
        document->changeCallbacks().add([&changes] { ++changes; });

        EXPECT_EQ(document->fitToLength(c.target, c.interactive), c.result) << c.name;
        MDocument::setLengthQuery(nullptr);
        EXPECT_EQ(asked, c.interactive ? 1 : 0) << c.name;
        if (c.zeroSpacing)
            EXPECT_EQ(document->commonSpaceAfter(), 0) << c.name;
        else
            EXPECT_EQ(allSpacing(*document), before) << c.name;
        EXPECT_EQ(changes, 0) << c.name;
        EXPECT_FALSE(document->isModified()) << c.name;
    }
}

TEST(DocumentPagesTest, FitToLengthRoundsUpWhenAsked)
{
    auto document = documentOfSets({200});
    document->setSpaceAfter(0);
    const double shortest = document->measureLength(false, false);
    ASSERT_GT(shortest, 1.0);
    int offered = 0;
    MDocument::setLengthQuery([&](double, int roundedUp) {
        offered = roundedUp;
        return MDocument::kLengthRoundUp;
    });
    EXPECT_TRUE(document->fitToLength(1.0, true));
    MDocument::setLengthQuery(nullptr);
    const int expected = int(std::ceil(shortest)) + (std::ceil(shortest) - shortest < 0.1 ? 1 : 0);
    EXPECT_EQ(offered, expected);
    const double length = document->measureLength(false, false);
    EXPECT_GT(length, expected - 1);
    EXPECT_LE(length, expected + 0.02);
}

TEST(DocumentPagesTest, FillPageKeepsItsReserve)
{
    struct Case
    {
        double fraction;
        int reserve;
    };
    const int printable = documentOfSets({1})->printableSize().y;
    const Case cases[] = {{1.0, MDocument::kFillReserve}, {0.5, int(std::lround(printable * 0.5))}};
    for (const Case& c : cases) {
        auto document = documentOfSets({20});
        document->setSpaceAfter(0);
        document->measureLength(false, false);
        ASSERT_GT(freeAtFoot(*document, 1), c.reserve + 1000);
        document->fillPage(1, c.fraction);
        const int free = freeAtFoot(*document, 1);
        EXPECT_GE(free, c.reserve) << c.fraction;
        EXPECT_LT(free, c.reserve + 200) << c.fraction;
        EXPECT_GT(document->setAt(0)->questionAt(0)->spaceAfter(), 0) << c.fraction;
    }
    // A page without questions changes nothing.
    auto document = documentOfSets({5});
    document->measureLength(false, false);
    const std::vector<int> before = allSpacing(*document);
    document->fillPage(3, 1.0);
    EXPECT_EQ(allSpacing(*document), before);
}

TEST(DocumentPagesTest, OpenAssignmentPublishesItsPageFormat)
{
    MDocument document;
    document.setPublishesPageFormat(true);
    struct Case
    {
        const char* name;
        std::function<void(MDocument&)> change;
    };
    const Case cases[] = {
        {"columns", [](MDocument& d) { d.setNumColumns(1); }},
        {"margins", [](MDocument& d) { d.setMargins(720, 1440, 720, 2000); }},
        {"paper", [](MDocument& d) { d.setPageSizeCode(MDocument::kPageCodeLegal); }},
        {"orientation", [](MDocument& d) { d.setOrientation(MDocument::kLandscape); }},
        {"tight layout", [](MDocument& d) { d.setTightLayout(1); }},
    };
    MAssignmentPageFormat previous = assignmentPageFormat();
    for (const Case& c : cases) {
        c.change(document);
        EXPECT_NE(document.pageFormat(), previous) << c.name;
        EXPECT_EQ(assignmentPageFormat(), document.pageFormat()) << c.name;
        previous = document.pageFormat();
    }
    // Laying out another document publishes its format for that pass only.
    auto other = documentOfSets({3});
    other->measureLength(false, false);
    EXPECT_EQ(assignmentPageFormat(), document.pageFormat());
    clearAssignmentPageFormat();
}

} // namespace documentpagestest
