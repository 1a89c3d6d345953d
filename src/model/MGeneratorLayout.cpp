// A question set on the pages of an assignment: its directions header, its
// questions placed by the page cursor, the compact blocks of tight layout,
// the answer-key entries and the hit tests on the placements left behind.

#include "model/MGenerator.h"

#include "core/NumericUtilities.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MPageCursor.h"
#include "model/MPageFilter.h"

#include <algorithm>

namespace {

// Headers wrap to 7/8 of the width they stand in.
constexpr int kHeaderWrapNumerator = 35;
constexpr int kHeaderWrapDenominator = 40;

int normalHeaderWidth(const MPageCursor& cursor)
{
    return mulDivRound(cursor.printableWidth(), kHeaderWrapNumerator, kHeaderWrapDenominator);
}

// Half the page less the header gap, since a compact block shares its row.
int compactHeaderWidth(const MPageCursor& cursor)
{
    return mulDivRound(cursor.printableWidth() / 2 - MGenerator::kHeaderGap, kHeaderWrapNumerator,
                       kHeaderWrapDenominator);
}

MExtent measureHeader(MMathList& header, MDrawContext& context)
{
    MExtent extent;
    IntPoint origin;
    return header.draw(extent, context, origin, 1);
}

// A question measured where its drawing would start: numbered, no forced
// grid, as every page shows it.
IntPoint measureQuestion(MExpQuestion& question, MDrawContext& context)
{
    return question.drawQuestion(context, IntPoint(0, 0), true, true, false);
}

struct CompactBlock
{
    MExtent header;
    int headerHeight = 0; // with the gap below the header
    IntPoint size;        // the wider of header and question; both heights
};

} // namespace

void MGenerator::buildHeader(MMathList& header, int width, MDrawContext& context) const
{
    header.setTextWrapped(effectiveDirections(), width, &context);
    header.setFontWeight(kHeaderWeight);
}

IntPoint MGenerator::drawQuestions(MDrawContext& context, MPageCursor& cursor, int skipHeader, MPageFilter& filter,
                                   std::span<MGenerator* const> laterSets)
{
    IntPoint result(0, 0);
    if (m_questionList.empty())
        return result;
    if (useCompactLayout(context, cursor, skipHeader, laterSets))
        return drawCompact(context, cursor, filter);

    if (skipHeader == 0 && hasDirections()) {
        const int width = normalHeaderWidth(cursor);
        MMathList header;
        buildHeader(header, width, context);
        const MExtent extent = measureHeader(header, context);
        const IntPoint headerSize(extent.width(), saturateToInt(int64_t(extent.height()) + kHeaderGap));
        const IntPoint first = measureQuestion(*m_questionList.front(), context);

        // The header never stands alone at the bottom of a page. A cursor
        // already at the top of an empty page keeps its page: a new one
        // would only leave this one blank.
        IntPoint together(headerSize.x, saturateToInt(int64_t(headerSize.y) + first.y));
        const bool atPageTop =
            cursor.rowBottom() == -cursor.margins().top && cursor.nextX() == cursor.margins().left;
        if (!atPageTop && !cursor.fitsOnPage(together, MPageCursor::FullWidth))
            cursor.newPage();

        IntPoint block = headerSize;
        IntPoint p;
        cursor.place(block, p, MPageCursor::FullWidth);
        const int page = cursor.page();
        if (filter.draws(page)) {
            MMathList drawn;
            buildHeader(drawn, width, context);
            IntPoint pen(p.x, saturateToInt(int64_t(p.y) - extent.ascent()));
            MExtent ignored;
            drawn.draw(ignored, context, pen, 0);
            m_headerPlacement = MPlacement{p.x, p.y, headerSize.x, headerSize.y, page};
        }
        result = headerSize;
    }

    for (const auto& question : m_questionList) {
        const IntPoint size = measureQuestion(*question, context);
        IntPoint block = size;
        IntPoint p;
        cursor.place(block, p, MPageCursor::OwnWidth);
        MPlacement& placement = question->placement();
        placement.x = p.x;
        placement.y = p.y;
        placement.page = cursor.page();
        if (filter.draws(cursor.page()))
            question->drawQuestion(context, p, false, true, false);
        result.y = saturateToInt(int64_t(result.y) + size.y);
    }
    return result;
}

bool MGenerator::useCompactLayout(MDrawContext& context, MPageCursor cursor, int skipHeader,
                                  std::span<MGenerator* const> laterSets)
{
    if (skipHeader != 0 || !hasDirections() || assignmentPageFormat().tightLayout != 1)
        return false;
    MGenerator* next = laterSets.empty() ? nullptr : laterSets.front();
    const CString mine = effectiveDirections();
    if (next) {
        const CString theirs = next->effectiveDirections();
        if (theirs.isEmpty() || theirs == mine)
            return false;
    }
    // The next set has directions of its own, so this header stands over
    // this set's questions alone.
    const int underHeader = questionCount();
    if (!cursor.rowIsFull() && compactBlockFits(context, cursor, underHeader))
        return true;
    if (next && underHeader == 1) {
        MPageCursor after;
        placeCompactBlock(context, cursor, after, underHeader);
        return next->compactBlockFits(context, after, next->questionsUnderHeader(laterSets));
    }
    return false;
}

namespace {

CompactBlock measureCompactBlock(const MGenerator& set, MExpQuestion& question, MDrawContext& context,
                                 const MPageCursor& cursor)
{
    CompactBlock block;
    MMathList header;
    set.buildHeader(header, compactHeaderWidth(cursor), context);
    block.header = measureHeader(header, context);
    block.headerHeight = saturateToInt(int64_t(block.header.height()) + MGenerator::kHeaderGap);
    const IntPoint q = measureQuestion(question, context);
    block.size = IntPoint(std::max(block.header.width(), q.x), saturateToInt(int64_t(block.headerHeight) + q.y));
    return block;
}

} // namespace

bool MGenerator::placeCompactBlock(MDrawContext& context, const MPageCursor& cursor, MPageCursor& placed,
                                   int questionsUnderHeader)
{
    // The count under the header may come from later sets that share it;
    // the block itself needs this set's own single question.
    if (questionsUnderHeader != 1 || questionCount() != 1 || !hasDirections())
        return false;
    const CompactBlock block = measureCompactBlock(*this, *m_questionList.front(), context, cursor);
    placed = cursor;
    IntPoint size = block.size;
    IntPoint position;
    placed.place(size, position, MPageCursor::OwnWidth);
    IntPoint trial = block.size;
    return cursor.tryPlace(trial);
}

bool MGenerator::compactBlockFits(MDrawContext& context, const MPageCursor& cursor, int questionsUnderHeader)
{
    MPageCursor scratch;
    return placeCompactBlock(context, cursor, scratch, questionsUnderHeader);
}

IntPoint MGenerator::drawCompact(MDrawContext& context, MPageCursor& cursor, MPageFilter& filter)
{
    if (m_questionList.empty())
        return IntPoint(0, 0);
    MExpQuestion& question = *m_questionList.front();
    const CompactBlock block = measureCompactBlock(*this, question, context, cursor);
    IntPoint size = block.size;
    IntPoint p;
    cursor.place(size, p, MPageCursor::OwnWidth);
    const int page = cursor.page();
    const bool drawn = filter.draws(page);
    if (drawn) {
        MMathList header;
        buildHeader(header, compactHeaderWidth(cursor), context);
        IntPoint pen(p.x, saturateToInt(int64_t(p.y) - block.header.ascent()));
        MExtent ignored;
        header.draw(ignored, context, pen, 0);
        m_headerPlacement = MPlacement{p.x, p.y, block.header.width(), block.headerHeight, page};
    }
    const IntPoint at(p.x, saturateToInt(int64_t(p.y) - block.headerHeight));
    question.placement().x = at.x;
    question.placement().y = at.y;
    question.placement().page = page;
    if (drawn)
        question.drawQuestion(context, at, false, true, false);
    return block.size;
}

void MGenerator::drawAnswers(MDrawContext& context, MPageCursor& cursor, MPageFilter& filter, int oddOnly)
{
    for (const auto& question : m_questionList) {
        if (oddOnly != 0 && question->number() % 2 == 0)
            continue;
        IntPoint block = question->drawAnswer(context, IntPoint(0, 0), true);
        IntPoint p;
        cursor.place(block, p, MPageCursor::OwnWidth);
        if (filter.draws(cursor.page()))
            question->drawAnswer(context, p, false);
    }
}

bool MGenerator::hitTestHeader(int page, const IntPoint& point, IntRect& rect) const
{
    rect = m_headerPlacement.rect();
    return m_headerPlacement.contains(page, point);
}

bool MGenerator::hitTestQuestion(int page, const IntPoint& point, IntRect& rect, MExpQuestion*& question) const
{
    for (const auto& candidate : m_questionList) {
        if (candidate->hitTest(page, point, rect)) {
            question = candidate.get();
            return true;
        }
    }
    return false;
}
