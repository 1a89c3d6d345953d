// The assignment on its pages: every drawing lays the whole document out
// from its beginning with a page cursor and paints what falls on the pages
// asked for; measuring is the same pass painting nothing. On top of it:
// fitting the assignment to a length, filling pages, the footer of printed
// pages and the hit tests of the on-screen view.

#include "model/MDocument.h"

#include "catalog/ProgramInfo.h"
#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "model/MPageFilter.h"
#include "model/MPreferences.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Stretching stops when a question has gained the printable height less
// this much.
constexpr int kStretchHeadroom = 298;
constexpr int kStretchStep = 50;
constexpr int kShrinkStep = 5;
// A target within this much of a whole page count is that page count.
constexpr double kWholePageSlack = 0.0005;
// A shortest length this close below a whole page count rounds up past it.
constexpr double kRoundUpSlack = 0.1;
// The footer's colours: near-white on paper and screen, the notice black
// in a PDF file; the letters between its characters white.
const QColor kFooterInk(254, 254, 254);
const QColor kFooterPdfInk(0, 0, 0);
const QColor kFooterFiller(255, 255, 255);
// The credit line stands this many notice heights above the notice.
constexpr double kCreditLift = 1.5;

MDocument::LengthQuery& lengthQuery()
{
    static MDocument::LengthQuery query;
    return query;
}

// The wait cursor while fitting measures again and again; only where a
// GUI application runs.
class WaitCursor
{
public:
    WaitCursor() { set(); }
    ~WaitCursor() { clear(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void set()
    {
        if (!m_on && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_on = true;
        }
    }
    void clear()
    {
        if (m_on) {
            QGuiApplication::restoreOverrideCursor();
            m_on = false;
        }
    }

private:
    bool m_on = false;
};

QString trimmedOfBlanks(const QString& text)
{
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

int marginTwips(double inches)
{
    return roundToInt(inches * MDrawContext::kLogicalUnitsPerInch);
}

// The lowest bottom edge (most negative y) of the questions' placements,
// 0 for none.
int lowestBottom(const std::vector<MExpQuestion*>& questions)
{
    int64_t low = 0;
    for (const MExpQuestion* question : questions)
        low = std::min<int64_t>(low, int64_t(question->placement().y) - question->placement().height);
    return saturateToInt(low);
}

} // namespace

// --- Page format ----------------------------------------------------------------------------

MPageCursor MDocument::pageCursor() const
{
    MPageCursor cursor;
    cursor.reset(pageSizeTwips(), m_margins);
    return cursor;
}

MAssignmentPageFormat MDocument::pageFormat() const
{
    MAssignmentPageFormat format;
    format.numColumns = m_numColumns;
    format.printableHeight = printableSize().y;
    format.tightLayout = m_tightLayout;
    return format;
}

void MDocument::setPublishesPageFormat(bool on)
{
    m_publishesPageFormat = on;
    publishPageFormat();
}

void MDocument::publishPageFormat() const
{
    if (m_publishesPageFormat) {
        publishAssignmentPageFormat(pageFormat());
        publishAssignmentHalfWidthFigureSize(halfWidthFigureSize());
        publishAssignmentFullWidthFigureSize(fullWidthFigureSize());
    }
}

// --- Drawing --------------------------------------------------------------------------------

void MDocument::layOutPages(MDrawContext& context, MPageFilter& filter, int lastPage, bool oddAnswersOnly,
                            bool withAnswerKey, MPageCursor& cursor)
{
    const IntRect printable = printableRect();

    MExtent heading;
    m_heading.drawInRect(heading, context, printable, !filter.draws(1));
    IntPoint headingSize = heading.toSize();
    IntPoint position;
    cursor.place(headingSize, position, MPageCursor::FullWidth);

    std::vector<MGenerator*> sets;
    sets.reserve(m_sets.size());
    for (const auto& set : m_sets)
        sets.push_back(set.get());
    const std::span<MGenerator* const> all(sets);

    CString lastDirections;
    for (size_t i = 0; i < sets.size() && cursor.page() <= lastPage; ++i) {
        MGenerator* set = sets[i];
        const CString directions = set->effectiveDirections();
        set->drawQuestions(context, cursor, directions == lastDirections ? 1 : 0, filter, all.subspan(i + 1));
        if (set->questionCount() > 0)
            lastDirections = directions;
    }

    if (!withAnswerKey || cursor.page() > lastPage)
        return;
    cursor.newPage();
    const QFont font = largeTimesFont();
    const QString title = answerKeyTitle();
    const MExtent extent = context.measureText(font, title);
    IntPoint titleSize = extent.toSize();
    cursor.place(titleSize, position, MPageCursor::FullWidth);
    if (filter.draws(cursor.page())) {
        const int64_t width = int64_t(printable.right) - printable.left;
        IntPoint pen(saturateToInt(printable.left + (width - extent.width()) / 2),
                     saturateToInt(int64_t(position.y) - extent.ascent()));
        MExtent drawn;
        context.drawText(drawn, font, title, pen, 0);
    }
    IntPoint gap(0, extent.height() / 2);
    cursor.place(gap, position, MPageCursor::FullWidth);
    for (MGenerator* set : sets) {
        if (cursor.page() > lastPage)
            break;
        set->drawAnswers(context, cursor, filter, oddAnswersOnly ? 1 : 0);
    }
}

QString MDocument::answerKeyTitle() const
{
    const QString title = trimmedOfBlanks(m_heading.m_title.toQString());
    if (m_heading.m_includeVersion)
        return QCoreApplication::translate("MDocument", "Answers to %1 (ID: %2)").arg(title).arg(m_heading.m_version);
    return QCoreApplication::translate("MDocument", "Answers to %1").arg(title);
}

void MDocument::drawPageNumber(MDrawContext& context, int page)
{
    if (currentPreferences().pageNum == 0 || m_pageCount <= 1)
        return;
    const QFont& base = cachedTimesFont();
    const QFont font = scaledFont(base, kPageNumberPixelSize, fontPixelSize(base));
    const QString text = QStringLiteral("-%1-").arg(page);
    const MExtent extent = context.measureText(font, text);
    const IntRect printable = printableRect();
    const int64_t width = int64_t(printable.right) - printable.left;
    IntPoint pen(saturateToInt(printable.left + (width - extent.width()) / 2),
                 saturateToInt(int64_t(printable.bottom) + extent.descent()));
    MExtent drawn;
    context.drawText(drawn, font, text, pen, 0);
}

void MDocument::drawPages(MDrawContext& context, int page, bool oddAnswersOnly, bool withAnswerKey,
                          MPageCursor* cursor, bool noFooter)
{
    const MAssignmentPageFormatScope format(pageFormat());
    MPageCursor fresh = pageCursor();
    MPageCursor& used = cursor ? *cursor : fresh;
    if (!noFooter)
        drawMakerFooter(context);
    // Nothing of the page that stands for "everything" is ever shown.
    if (page != kLayoutEverything)
        drawPageNumber(context, page);
    // Pages count from 1; a filter of 0 would take every page.
    MPageFilter filter(page > 0 ? page : -1);
    layOutPages(context, filter, page, oddAnswersOnly, withAnswerKey, used);
}

void MDocument::drawScreenPage(MDrawContext& context, int page)
{
    MPageCursor cursor = pageCursor();
    drawPages(context, page, false, true, &cursor, true);
}

void MDocument::drawPageRange(MDrawContext& context, int first, int last, bool oddAnswersOnly, bool withAnswerKey,
                              bool noFooter, const std::function<void(int page)>& startSheet)
{
    if (first < 1 || last < first)
        return;
    const MAssignmentPageFormatScope format(pageFormat());
    MPageCursor cursor = pageCursor();
    // Blocks arrive in page order, so each page is started once, when the
    // first thing on it (or a later page) is reached.
    MPageFilter filter(first, last, [&](int page) {
        if (startSheet)
            startSheet(page);
        if (!noFooter)
            drawMakerFooter(context);
        drawPageNumber(context, page);
    });
    layOutPages(context, filter, last, oddAnswersOnly, withAnswerKey, cursor);
    // Pages past the end still get their sheet, footer and number.
    filter.finish();
}

void MDocument::printPages(MDrawContext& context, int first, int last, bool oddAnswersOnly, bool noNewPageFirst)
{
    QPaintDevice* device = context.painter()->device();
    if (device && !dynamic_cast<QPagedPaintDevice*>(device))
        return;
    drawPageRange(context, first, last, oddAnswersOnly, true, false, [&](int page) {
        if (page != first || !noNewPageFirst)
            context.newPage();
    });
}

void MDocument::drawMakerFooter(MDrawContext& context)
{
    const QFont& base = cachedTimesFont();
    const QFont font = scaledFont(base, kFooterPixelSize, fontPixelSize(base));
    const QColor ink = context.isPdfTarget() ? kFooterPdfInk : kFooterInk;

    IntRect margins = m_margins;
    if (auto* printer = dynamic_cast<QPrinter*>(context.painter()->device())) {
        const QMarginsF inches = printer->pageLayout().margins(QPageLayout::Inch);
        margins = IntRect(marginTwips(inches.left()), marginTwips(inches.top()), marginTwips(inches.right()),
                          marginTwips(inches.bottom()));
    }
    const IntPoint page = pageSizeTwips();
    const IntRect rect(margins.left, -std::abs(margins.top), page.x - margins.right,
                       saturateToInt(int64_t(std::abs(margins.bottom)) - page.y));

    const QString notice =
        QCoreApplication::translate("MDocument", "Created with %1. Copyright \u00A9 %2 Orvanta Software.")
            .arg(programInfo().m_trFullName)
            .arg(QDate::currentDate().year());
    const MExtent noticeExtent = context.measureText(font, notice);
    // The notice hangs in the bottom margin, just below the printable area:
    // on the bottom edge it would overprint the page number, which stands
    // there.
    const int noticeBaseline = saturateToInt(int64_t(rect.bottom) - noticeExtent.ascent());
    IntPoint start(rect.left, noticeBaseline);
    drawTextWithDecoys(context, font, notice, start, ink, kFooterFiller);

    const QString credit = QCoreApplication::translate("MDocument", "Orvanta Software");
    const MExtent creditExtent = context.measureText(font, credit);
    MDrawStateGuard guard(context);
    QPen pen = context.painter()->pen();
    pen.setColor(kFooterInk);
    context.painter()->setPen(pen);
    IntPoint at(saturateToInt(int64_t(rect.right) - creditExtent.width()),
                saturateToInt(noticeBaseline + std::llround(kCreditLift * noticeExtent.height())));
    MExtent drawn;
    context.drawText(drawn, font, credit, at, 0);
}

// --- Measuring ------------------------------------------------------------------------------

double MDocument::measureLength(bool withAnswerKey, bool oddAnswersOnly)
{
    MDrawContext context;
    context.setZoom(0, 1.0);
    MPageCursor cursor = pageCursor();
    // The footer takes no room on the page: measuring leaves it out.
    drawPages(context, kLayoutEverything, oddAnswersOnly, withAnswerKey, &cursor, true);
    const double length = cursor.pagesUsed();
    if (!withAnswerKey)
        m_pageCount = saturateToInt(std::ceil(length));
    return length;
}

int MDocument::printPageCount(int kind, bool withQuestions)
{
    // A printout draws the assignment and its answer sheet with the answers
    // hidden, and the copy with answers in context with them shown; a shown
    // answer may take room, so each part is counted as it is drawn.
    // Every flag goes back as it was, also where a set's or a question's
    // disagrees with the document's.
    const int revealed = m_answersRevealed;
    std::vector<int> flags;
    for (const auto& set : m_sets) {
        flags.push_back(set->answersRevealed());
        for (int i = 0; i < set->questionCount(); ++i)
            flags.push_back(set->questionAt(i)->answersRevealed());
    }
    const auto pages = [&](bool key, bool odd, bool shown) {
        setAnswersRevealed(shown);
        return saturateToInt(std::ceil(measureLength(key, odd)));
    };
    int count = 0;
    switch (kind) {
    case 0:
        count = pages(true, false, false);
        break;
    case 1:
        count = pages(true, true, false);
        break;
    case 2:
        count = saturateToInt(int64_t(pages(false, false, false)) + pages(false, false, true));
        break;
    case 3:
        count = pages(false, false, false);
        break;
    default:
        return 0;
    }
    if (!withQuestions)
        count -= pages(false, false, false);
    m_answersRevealed = revealed;
    size_t next = 0;
    for (const auto& set : m_sets) {
        set->setAnswersRevealed(flags[next++]);
        for (int i = 0; i < set->questionCount(); ++i)
            set->questionAt(i)->setAnswersRevealed(flags[next++]);
    }
    // The page count is the document's as it stands.
    measureLength(false, false);
    return count;
}

// --- Spacing and fitting --------------------------------------------------------------------

std::vector<int> MDocument::saveSpacing() const
{
    std::vector<int> spacing;
    for (const auto& set : m_sets) {
        for (int i = 0; i < set->questionCount(); ++i)
            spacing.push_back(set->questionAt(i)->spaceAfter());
    }
    return spacing;
}

void MDocument::restoreSpacing(const std::vector<int>& spacing)
{
    size_t next = 0;
    for (const auto& set : m_sets) {
        for (int i = 0; i < set->questionCount() && next < spacing.size(); ++i)
            set->questionAt(i)->setSpaceAfter(spacing[next++]);
    }
}

void MDocument::setLengthQuery(LengthQuery query)
{
    lengthQuery() = std::move(query);
}

bool MDocument::fitToLength(double pages, bool interactive)
{
    WaitCursor wait;
    const std::vector<int> savedQuestions = saveSpacing();
    std::vector<int> savedSets;
    for (const auto& set : m_sets)
        savedSets.push_back(set->spaceTrailing());
    // Every space as it was: the sets' own, then their questions'.
    const auto restore = [&] {
        for (size_t i = 0; i < m_sets.size(); ++i)
            m_sets[i]->setSpaceAfter(savedSets[i]);
        restoreSpacing(savedQuestions);
        measureLength(false, false);
    };

    setSpaceAfter(0);
    double length = measureLength(false, false);
    double target = pages;
    if (length > target) {
        if (!interactive) {
            restore();
            return false;
        }
        int roundedUp = saturateToInt(std::ceil(length));
        if (std::abs(length - roundedUp) < kRoundUpSlack)
            ++roundedUp;
        wait.clear();
        const int answer = lengthQuery() ? lengthQuery()(length, roundedUp) : kLengthCancel;
        wait.set();
        if (answer == kLengthKeepShortest)
            return true;
        if (answer != kLengthRoundUp) {
            restore();
            return false;
        }
        target = roundedUp;
    }

    const int limit = printableSize().y - kStretchHeadroom;
    int added = 0;
    while (target > length && added < limit) {
        for (const auto& set : m_sets)
            set->adjustSpaceAfter(kStretchStep);
        added += kStretchStep;
        length = measureLength(false, false);
    }
    if (target > length) {
        // Even the most space a question may take leaves it short.
        restore();
        return false;
    }
    // Every space is at most `added`, and at zero the length was within the
    // target, so this ends by then.
    for (int shrunk = 0; length > target && shrunk <= added; shrunk += kShrinkStep) {
        for (const auto& set : m_sets)
            set->adjustSpaceAfter(-kShrinkStep);
        length = measureLength(false, false);
    }

    int whole = int(target + kWholePageSlack);
    if (whole <= 0)
        whole = saturateToInt(std::ceil(measureLength(false, false)));
    for (int page = 1; page <= whole; ++page)
        fillPage(page, 1.0);
    if (!nearlyEqual(target, double(whole), kStandardToleranceFactor))
        fillPage(whole + 1, target - whole);
    return true;
}

void MDocument::fillPage(int page, double fraction)
{
    const std::vector<MExpQuestion*> questions = questionsOnPage(page);
    const int64_t count = int64_t(questions.size());
    if (count == 0)
        return;
    const int height = printableSize().y;
    const int reserve = std::max(kFillReserve, roundToInt(height * (1.0 - fraction)));
    const int64_t bottom = printableRect().bottom;

    const int64_t free1 = int64_t(lowestBottom(questions)) - bottom - reserve;
    const int64_t step = free1 / count;
    if (step == 0)
        return;
    for (MExpQuestion* question : questions)
        question->adjustSpaceAfter(saturateToInt(step));
    measureLength(false, false);

    const int64_t free2 = int64_t(lowestBottom(questions)) - bottom - reserve;
    // How many of the added spaces stack up on the page.
    const int64_t stacked = (free1 - free2) / step;
    if (stacked == 0)
        return;
    for (MExpQuestion* question : questions)
        question->adjustSpaceAfter(saturateToInt(free2 / stacked));
    measureLength(false, false);
}

void MDocument::respaceAllPages(int count)
{
    if (count <= 0)
        count = saturateToInt(std::ceil(measureLength(false, false)));
    for (int page = 1; page <= count; ++page)
        fillPage(page, 1.0);
}

// --- Hit tests ------------------------------------------------------------------------------

bool MDocument::hitTestHeading(int page, const IntPoint& point, IntRect& rect)
{
    if (page != 1)
        return false;
    MDrawContext context;
    context.setZoom(0, 1.0);
    MExtent extent;
    m_heading.drawInRect(extent, context, printableRect(), true);
    MPageCursor cursor = pageCursor();
    IntPoint size = extent.toSize();
    IntPoint position;
    cursor.place(size, position, MPageCursor::FullWidth);
    const MPlacement placed{position.x, position.y, size.x, size.y, page};
    rect = placed.rect();
    return placed.contains(page, point);
}

bool MDocument::hitTestHeading(const MPagePosition& position, IntRect& rect)
{
    return hitTestHeading(position.page, position.point, rect);
}

MGenerator* MDocument::hitTestDirections(int page, const IntPoint& point, IntRect& rect) const
{
    CString lastDirections;
    for (const auto& set : m_sets) {
        const CString directions = set->effectiveDirections();
        // Only sets whose header is drawn: their own directions, not those
        // of the set before.
        if (!directions.isEmpty() && directions != lastDirections && set->hitTestHeader(page, point, rect))
            return set.get();
        if (set->questionCount() > 0)
            lastDirections = directions;
    }
    return nullptr;
}

MGenerator* MDocument::hitTestDirections(const MPagePosition& position, IntRect& rect) const
{
    return hitTestDirections(position.page, position.point, rect);
}

MExpQuestion* MDocument::hitTestQuestion(const MPagePosition& position, IntRect& rect) const
{
    for (const auto& set : m_sets) {
        MExpQuestion* question = nullptr;
        if (set->hitTestQuestion(position.page, position.point, rect, question))
            return question;
    }
    return nullptr;
}
