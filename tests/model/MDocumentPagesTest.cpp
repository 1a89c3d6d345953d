// The document on its pages: length, page numbers and the answer-key
// title, one layout pass for a run of pages, fitting to a length and
// filling pages, and the page format the document publishes.

#include "model/PageLayoutTestSupport.h"

#include "math/values/MFonts.h"
#include "model/MPreferences.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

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
