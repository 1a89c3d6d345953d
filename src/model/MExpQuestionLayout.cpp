// Measuring and drawing of a question: the number label and prompt, the
// figures under the prompt, the red answer, the arrangement of the answer
// choices, the answer-key entry and the fitting of choices to a page.

#include "model/MExpQuestion.h"

#include "core/ImageHelpers.h"
#include "core/NumericUtilities.h"
#include "geometry/MShape.h"
#include "graphs/MGraph.h"
#include "graphs/MLineGraph.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "model/MAssignmentPageFormat.h"

#include <QImage>

#include <algorithm>

namespace {

// Layout lengths of a question, in twips; measuring and drawing share them.
// A question is at least a column wide: a page's full width with one
// column, a narrow column's otherwise.
constexpr int kMinWidthOneColumn = 10080;
constexpr int kMinWidthColumns = 4320;
// Kept free right of the content.
constexpr int kRightRoom = 576;
// Indents under the prompt: graphs and number lines, figures, choices.
constexpr int kGraphIndent = 200;
constexpr int kShapeIndent = 100;
constexpr int kChoiceIndent = 200;
// Gaps above a graph or figure, and above a number line.
constexpr int kGapAboveFigure = 140;
constexpr int kGapAboveNumberLine = 240;
// Between choices side by side, and between rows or lines of choices.
constexpr int kChoiceColumnGap = 720;
constexpr int kChoiceRowGap = 20;
// Red 255, green 10, blue 10 as 0x00BBGGRR: the star and the free-response
// answer.
constexpr int kAnswerColour = 0x0A0AFF;
constexpr const char* kStarText = "*";
// Answer-key entries: room after the entry, and the least width.
constexpr int kAnswerEntryRoom = 360;
constexpr int kAnswerEntryMinWidth = 2592;
constexpr const char* kUnnumberedEntryText = "***";
// Fitting choices to a page: room under the prompt, and the label every
// choice is counted with.
constexpr int kPromptRoom = 85;
constexpr const char* kCountedLabelText = "A)";
// Wider than any grid of choices.
constexpr int kUnboundedChoiceWidth = 50000;

QString questionNumberLabel(int number)
{
    return QString::asprintf("%i)  ", number);
}

void useAnswerPen(MDrawContext& context)
{
    QPen pen = context.painter()->pen();
    pen.setColor(colorFromColorRef(kAnswerColour));
    context.painter()->setPen(pen);
}

// The first item of the run that holds a T, or null.
template <class T>
const T* firstItemOf(const MMathList& list)
{
    for (int i = 0; i < list.itemCount(); ++i) {
        if (const T* payload = list.itemAt(i)->payloadAs<T>())
            return payload;
    }
    return nullptr;
}

MExtent measuredExtent(MPrintable& printable, MDrawContext& context)
{
    MExtent extent;
    IntPoint origin;
    return printable.draw(extent, context, origin, 1);
}

// The work shape with the answer shape over it, as one figure.
MShape pairedShapes(const MShape& work, const MShape* answer)
{
    MShape pair;
    pair.addShapeCopy(work);
    if (answer)
        pair.addShapeCopy(*answer);
    return pair;
}

// Places the entries in up to three rows (the first `first`, the next
// `second`, then the rest) in columns as wide as their widest entry.
// Unless forced, fails when the block is wider than `width`.
// `gap` gives the room between two rows from their extents.
template <class Gap>
bool placeChoiceRows(int first, int second, const std::array<MExtent, 5>& entries, const IntPoint& cursor,
                     int64_t width, const Gap& gap, bool force, std::array<IntPoint, 5>& positions, IntPoint& size)
{
    constexpr int kRows = 3;
    const int starts[kRows + 1] = {0, first, first + second, int(entries.size())};
    std::array<int64_t, 5> columns{};
    std::array<MExtent, kRows> rows;
    for (int r = 0; r < kRows; ++r) {
        for (int i = starts[r]; i < starts[r + 1]; ++i) {
            rows[size_t(r)] += entries[size_t(i)];
            int64_t& column = columns[size_t(i - starts[r])];
            column = std::max<int64_t>(column, entries[size_t(i)].width());
        }
    }
    int64_t total = columns[0];
    for (size_t j = 1; j < columns.size(); ++j) {
        if (columns[j] > 0)
            total += columns[j] + kChoiceColumnGap;
    }
    if (!force && total > width)
        return false;

    int64_t height = rows[0].height();
    int64_t baseline = int64_t(cursor.y) - rows[0].ascent();
    for (int r = 0; r < kRows; ++r) {
        if (r > 0) {
            const int64_t between = gap(rows[size_t(r - 1)], rows[size_t(r)]);
            if (rows[size_t(r)].height() > 0)
                height += rows[size_t(r)].height() + between;
            baseline -= int64_t(rows[size_t(r - 1)].descent()) + between + rows[size_t(r)].ascent();
        }
        int64_t x = cursor.x;
        for (int i = starts[r]; i < starts[r + 1]; ++i) {
            positions[size_t(i)] = IntPoint(saturateToInt(x), saturateToInt(baseline));
            x += columns[size_t(i - starts[r])] + kChoiceColumnGap;
        }
    }
    size = IntPoint(saturateToInt(total), saturateToInt(height));
    return true;
}

// Where the red free-response answer goes: beside the prompt on its line,
// or below it. Beside only when the space after cannot hold it (the spacing
// left for answers comes first), nothing stands under the prompt (it would
// run into that), and it ends inside the least width of the question, which
// is the question's column on the page: beyond it the answer would run
// into the next column.
struct RedAnswerPlace
{
    bool shown = false;
    bool beside = false;
    MExtent extent;
    // The gap before the answer, then the answer, as it stands beside.
    MExtent gapAndExtent;
};

RedAnswerPlace placeRedAnswer(const MExtent& extent, const MExtent& head, int gap, int spaceAfter, bool figures,
                              int minWidth)
{
    RedAnswerPlace place;
    place.shown = true;
    place.extent = extent;
    place.gapAndExtent = MExtent(gap, 0, 0) + extent;
    const int64_t besideRight = int64_t(head.width()) + place.gapAndExtent.width();
    place.beside = spaceAfter <= extent.height() && !figures && besideRight <= int64_t(minWidth) - kRightRoom;
    return place;
}

} // namespace

struct MExpQuestion::ChoiceBlock
{
    // The left end of each entry's baseline.
    std::array<IntPoint, kSlotCount> positions{};
    IntPoint size;
};

// --- Choices --------------------------------------------------------------------------------

QString MExpQuestion::choiceLabel(int position) const
{
    return QString::asprintf("%c)  ", letterAt(position));
}

MExpQuestion::EntryExtents MExpQuestion::measureChoiceEntries(MDrawContext& context, const QFont& font)
{
    EntryExtents entries{};
    const int shown = std::clamp(numChoicesShown(), 0, kSlotCount);
    for (int i = 0; i < shown; ++i) {
        const MExtent content = i == choiceIsNoneOfThese() ? context.measureText(font, kNoneOfTheseText)
                                                           : measuredExtent(m_choiceLists[size_t(i)], context);
        entries[size_t(i)] = context.measureText(font, choiceLabel(i)) + content;
    }
    return entries;
}

void MExpQuestion::drawChoiceEntry(MDrawContext& context, const QFont& font, int position, IntPoint at,
                                   const MExtent& star)
{
    MExtent drawn;
    if (answersRevealed() && position == m_correctIndex) {
        MPenGuard guard(context.painter());
        useAnswerPen(context);
        IntPoint starAt(saturateToInt(int64_t(at.x) - star.width()), at.y);
        context.drawText(drawn, font, kStarText, starAt, 0);
    }
    context.drawText(drawn, font, choiceLabel(position), at, 0);
    if (position == choiceIsNoneOfThese())
        context.drawText(drawn, font, kNoneOfTheseText, at, 0);
    else
        m_choiceLists[size_t(position)].draw(drawn, context, at, 0);
}

bool MExpQuestion::layoutChoicesInRow(const EntryExtents& entries, const IntPoint& cursor, int64_t width,
                                      ChoiceBlock& block, bool force) const
{
    const int shown = std::clamp(numChoicesShown(), 0, kSlotCount);
    MExtent row;
    for (int i = 0; i < shown; ++i) {
        if (i > 0)
            row.grow(kChoiceColumnGap, 0, 0);
        row += entries[size_t(i)];
    }
    if (!force && row.width() > width)
        return false;
    block.size = row.toSize();
    const int baseline = saturateToInt(int64_t(cursor.y) - row.ascent());
    int64_t x = cursor.x;
    for (int i = 0; i < shown; ++i) {
        block.positions[size_t(i)] = IntPoint(saturateToInt(x), baseline);
        x += int64_t(entries[size_t(i)].width()) + kChoiceColumnGap;
    }
    return true;
}

int64_t MExpQuestion::ChoiceRowGaps::between(const MExtent& above, const MExtent& below) const
{
    const bool tall = above.height() > lineHeight || below.height() > lineHeight;
    return tall ? std::max<int64_t>(kChoiceRowGap, tallGap) : kChoiceRowGap;
}

MExpQuestion::ChoiceRowGaps MExpQuestion::choiceRowGaps(MDrawContext& context, const QFont& font) const
{
    ChoiceRowGaps gaps;
    // Taller than a line of text by more than E: exponents stay within it,
    // built-up fractions and matrices go beyond.
    const int threeFifths = fontLineHeightThreeFifths(font);
    gaps.lineHeight = int64_t(context.measureText(font, choiceLabel(0)).height()) + threeFifths;
    gaps.tallGap = threeFifths / 2;
    return gaps;
}

bool MExpQuestion::layoutChoicesInGrid(const EntryExtents& entries, const IntPoint& cursor, int64_t width,
                                       const ChoiceRowGaps& gaps, ChoiceBlock& block, bool force) const
{
    const auto gap = [&](const MExtent& above, const MExtent& below) { return gaps.between(above, below); };
    ChoiceBlock twoTwo;
    const bool twoTwoFits = placeChoiceRows(2, 2, entries, cursor, width, gap, force, twoTwo.positions, twoTwo.size);
    if (force || numChoicesShown() == 4) {
        if (twoTwoFits)
            block = twoTwo;
        return twoTwoFits;
    }
    // Of the arrangements that fit, the lower; 2 + 2 on a tie.
    ChoiceBlock threeTwo;
    const bool threeTwoFits =
        placeChoiceRows(3, 2, entries, cursor, width, gap, false, threeTwo.positions, threeTwo.size);
    if (twoTwoFits && !(threeTwoFits && threeTwo.size.y < twoTwo.size.y)) {
        block = twoTwo;
        return true;
    }
    if (threeTwoFits) {
        block = threeTwo;
        return true;
    }
    return false;
}

bool MExpQuestion::choicesFitInTwoByTwoGrid(int width)
{
    MDrawContext context;
    context.setZoom(0, 1);
    const QFont& font = cachedTimesFont();
    const EntryExtents entries = measureChoiceEntries(context, font);
    ChoiceBlock block;
    layoutChoicesInGrid(entries, IntPoint(), kUnboundedChoiceWidth, choiceRowGaps(context, font), block, true);
    return block.size.x < width;
}

// --- Answers and figures --------------------------------------------------------------------

const MMathList& MExpQuestion::correctList() const
{
    return m_choiceLists[size_t(std::clamp(m_correctIndex, 0, kSlotCount - 1))];
}

const MMathList& MExpQuestion::freeResponseAnswer() const
{
    return usesSpecialAnswer() ? m_specialAnswer : correctList();
}

bool MExpQuestion::answerHasGraph() const
{
    return firstItemOf<MGraph>(correctList()) != nullptr;
}

bool MExpQuestion::answerHasNumberLine() const
{
    return firstItemOf<MLineGraph>(correctList()) != nullptr;
}

bool MExpQuestion::showsRedAnswer() const
{
    // Where the answer shows in a figure, the figure is the answer.
    return answerFormat() == kFreeResponse && answersRevealed() && isNumbered()
           && !(m_graph && answerHasGraph()) && !(m_numberLine && answerHasNumberLine())
           && !(m_workShape && m_answerShape && m_showAnswerWithWorkShape == 0);
}

void MExpQuestion::drawGraphUnderPrompt(MDrawContext& context, const IntPoint& topLeft)
{
    const MGraph* features = nullptr;
    if (answersRevealed()) {
        features = firstItemOf<MGraph>(correctList());
        if (!features)
            features = m_secondGraph.get();
    }
    if (!features) {
        m_graph->drawGraph(context, topLeft, 0);
        return;
    }
    MGraph shown(*m_graph);
    shown.copyFrom(*features);
    shown.useAnswerColours();
    shown.drawGraph(context, topLeft, 0);
}

void MExpQuestion::drawNumberLineUnderPrompt(MDrawContext& context, const IntPoint& topLeft)
{
    IntPoint at = topLeft;
    const MLineGraph* marks = answersRevealed() ? firstItemOf<MLineGraph>(correctList()) : nullptr;
    if (!marks) {
        m_numberLine->drawNumberLine(context, at, 0);
        return;
    }
    MLineGraph shown(*m_numberLine);
    shown.copyMarksFrom(*marks);
    shown.setColorMode(MLineGraph::kAnswerMarksOnly);
    shown.drawNumberLine(context, at, 0);
}

IntPoint MExpQuestion::drawWorkShape(MDrawContext& context, const IntPoint& topLeft, bool measureOnly)
{
    MShape pair = pairedShapes(*m_workShape, m_answerShape.get());
    const IntPoint size = pair.extentSize();
    if (measureOnly)
        return size;
    if (answersRevealed()) {
        pair.drawAtTopLeft(context, topLeft, false);
        return size;
    }
    // The work shape alone stands where it stands in the pair, so that
    // revealing the answer does not move it.
    int64_t dx = 0;
    int64_t dy = 0;
    int workLeft = 0, workRight = 0, workBottom = 0, workTop = 0;
    int answerLeft = 0, answerRight = 0, answerBottom = 0, answerTop = 0;
    if (m_answerShape && m_workShape->getExtent(IntPoint(), workLeft, workRight, workBottom, workTop, false)
        && m_answerShape->getExtent(IntPoint(), answerLeft, answerRight, answerBottom, answerTop, false)) {
        if (answerLeft < workLeft)
            dx = int64_t(workLeft) - answerLeft;
        if (answerTop > workTop)
            dy = int64_t(answerTop) - workTop;
    }
    m_workShape->drawAtTopLeft(context, IntPoint(saturateToInt(topLeft.x + dx), saturateToInt(topLeft.y - dy)),
                               false);
    return size;
}

// --- Question and answer-key entry ----------------------------------------------------------

IntPoint MExpQuestion::drawQuestion(MDrawContext& context, const IntPoint& position, bool measureOnly,
                                    bool showNumber, bool forceGrid)
{
    if (isLayoutValid() && measureOnly && !forceGrid)
        return IntPoint(placement().width, placement().height);

    const QFont& font = cachedTimesFont();
    const int64_t px = position.x;
    const int64_t py = position.y;
    // The cursor's y and the right edge of what was laid out; wide, since
    // sizes from a file may be anything.
    int64_t cy = py;
    int64_t right = px;
    const MExtent star = context.measureText(font, kStarText);
    const int threeFifths = fontLineHeightThreeFifths(font);
    const int minWidth = assignmentPageFormat().numColumns == 1 ? kMinWidthOneColumn : kMinWidthColumns;
    const auto at = [](int64_t x, int64_t y) { return IntPoint(saturateToInt(x), saturateToInt(y)); };

    QString label;
    if (showNumber && isNumbered())
        label = questionNumberLabel(number());
    if (appendsNumberSuffix())
        label += numberSuffix().toQString();
    const MExtent head = context.measureText(font, label) + measuredExtent(m_promptList, context);

    // The red answer is measured as it is drawn, so that the block holds
    // it and nothing of it reaches the next question.
    RedAnswerPlace answer;
    if (showsRedAnswer()) {
        MMathList shown(freeResponseAnswer());
        shown.markAsAnswer();
        answer = placeRedAnswer(measuredExtent(shown, context), head, threeFifths, spaceAfter(),
                                m_graph || m_numberLine || m_workShape, minWidth);
    }
    // The prompt's line; an answer beside the prompt shares it, and a
    // taller answer makes the line taller.
    MExtent line = head;
    if (answer.beside)
        line += answer.gapAndExtent;

    cy -= line.ascent();
    if (!measureOnly) {
        IntPoint pen = at(px, cy);
        MExtent drawn;
        context.drawText(drawn, font, label, pen, 0);
        m_promptList.draw(drawn, context, pen, 0);
    }
    right = std::max<int64_t>(right, px + line.width());

    if (answerFormat() == kFreeResponse && m_graph) {
        const IntPoint size = m_graph->boxSize();
        if (!measureOnly)
            drawGraphUnderPrompt(context, at(px + kGraphIndent, cy - head.descent() - kGapAboveFigure));
        cy -= int64_t(size.y) + kGapAboveFigure;
        right = std::max<int64_t>(right, px + size.x);
    }

    if (answerFormat() == kFreeResponse && m_numberLine) {
        IntPoint origin;
        const MExtent numberLine = m_numberLine->drawNumberLine(context, origin, 1);
        if (!measureOnly)
            drawNumberLineUnderPrompt(context, at(px + kGraphIndent, cy - head.descent() - kGapAboveNumberLine));
        cy -= int64_t(numberLine.height()) + kGapAboveNumberLine;
        right = std::max<int64_t>(right, px + numberLine.width());
    }

    if (m_workShape
        && (answerFormat() == kFreeResponse || (m_alwaysShowWorkShape == 1 && !m_multipleChoiceShape))) {
        const IntPoint size =
            drawWorkShape(context, at(px + kShapeIndent, cy - head.descent() - kGapAboveFigure), measureOnly);
        cy -= int64_t(size.y) + kGapAboveFigure;
        right = std::max<int64_t>(right, px + size.x);
    }

    if (m_multipleChoiceShape && answerFormat() == kMultipleChoice) {
        const IntPoint size = m_multipleChoiceShape->extentSize();
        if (!measureOnly) {
            m_multipleChoiceShape->drawAtTopLeft(context, at(px + kShapeIndent, cy - head.descent() - kGapAboveFigure),
                                                 false);
        }
        cy -= int64_t(size.y) + kGapAboveFigure;
        right = std::max<int64_t>(right, px + size.x);
    }

    // The space under the prompt and its figures: the question's space
    // after, or, for an answer below the prompt that is taller, the answer.
    // A shown answer keeps half of E clear below it: fractions, radicals and
    // matrices have no leading of their own and would butt what follows.
    int64_t room = spaceAfter();
    if (answer.shown) {
        const int64_t clearance = threeFifths / 2;
        IntPoint where;
        if (answer.beside) {
            where = at(px + head.width() + threeFifths, cy);
            if (answer.extent.descent() > head.descent())
                room = std::max(room, clearance);
        } else {
            room = std::max<int64_t>(room, answer.extent.height());
            // Below the prompt in the space left for the answer, a third of
            // what is left over above it, at most E.
            const int64_t drop = std::min<int64_t>((room - answer.extent.height()) / 3, threeFifths);
            where = at(px + 3 * int64_t(threeFifths), cy - drop - head.descent() - answer.extent.ascent());
            right = std::max<int64_t>(right, int64_t(where.x) + answer.extent.width());
            room = std::max(room, drop + answer.extent.height() + clearance);
        }
        if (!measureOnly) {
            MMathList shown(freeResponseAnswer());
            shown.markAsAnswer();
            MPenGuard guard(context.painter());
            useAnswerPen(context);
            MExtent drawn;
            shown.draw(drawn, context, where, 0);
        }
    }

    cy -= line.descent();

    if (answerFormat() == kMultipleChoice && !m_suppressChoices) {
        cy -= threeFifths / 2;
        const int64_t available = std::max<int64_t>(right - px, minWidth - kRightRoom);
        const IntPoint cursor = at(px + kChoiceIndent, cy);
        const EntryExtents entries = measureChoiceEntries(context, font);
        const int shown = std::clamp(numChoicesShown(), 0, kSlotCount);
        const ChoiceRowGaps gaps = choiceRowGaps(context, font);
        ChoiceBlock block;
        bool placed = !forceGrid && layoutChoicesInRow(entries, cursor, available, block, false);
        if (!placed)
            placed = layoutChoicesInGrid(entries, cursor, available, gaps, block, forceGrid);
        if (placed) {
            cy -= block.size.y;
            if (forceGrid)
                right = std::max<int64_t>(right, int64_t(cursor.x) + block.size.x);
            if (!measureOnly) {
                for (int i = 0; i < shown; ++i)
                    drawChoiceEntry(context, font, i, block.positions[size_t(i)], star);
            }
        } else {
            // One a line.
            for (int i = 0; i < shown; ++i) {
                const MExtent& entry = entries[size_t(i)];
                cy -= entry.ascent();
                if (!measureOnly)
                    drawChoiceEntry(context, font, i, at(px + kChoiceIndent, cy), star);
                const bool last = i + 1 == shown;
                cy -= int64_t(entry.descent()) + (last ? kChoiceRowGap : gaps.between(entry, entries[size_t(i + 1)]));
                right = std::max<int64_t>(right, px + kChoiceIndent + entry.width());
            }
        }
    }

    cy -= room;

    const IntPoint size = at(std::max<int64_t>(right - px + kRightRoom, minWidth), py - cy);
    // A forced grid is a one-off (the presentation view): the printed
    // layout keeps its cache.
    if (forceGrid)
        return size;
    if (!isLayoutValid()) {
        placement().width = size.x;
        placement().height = size.y;
        markLayoutValid();
    }
    return IntPoint(placement().width, placement().height);
}

IntPoint MExpQuestion::drawAnswer(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    const QFont& font = cachedTimesFont();
    QString text;
    MMathList* answer = nullptr;
    if (!isNumbered()) {
        text = kUnnumberedEntryText;
    } else if (answerFormat() == kMultipleChoice) {
        text = QString::asprintf("%i)  %c", number(), letterAt(m_correctIndex));
    } else if (answerFormat() == kFreeResponse) {
        text = questionNumberLabel(number());
        answer = !m_specialAnswer.isEmpty() && m_multipleChoiceShape
                     ? &m_specialAnswer
                     : &m_choiceLists[size_t(std::clamp(m_correctIndex, 0, kSlotCount - 1))];
    } else {
        return IntPoint(kAnswerEntryMinWidth, 0);
    }

    const MExtent label = context.measureText(font, text);
    MExtent entry = label;
    if (answer)
        entry += measuredExtent(*answer, context);
    if (!measureOnly) {
        IntPoint pen(position.x, saturateToInt(int64_t(position.y) - entry.ascent()));
        MExtent drawn;
        context.drawText(drawn, font, text, pen, 0);
        if (answer)
            answer->draw(drawn, context, pen, 0);
    }
    // An entry taller than its label's line (a fraction, a matrix, a graph)
    // keeps half of E below it, clear of the row under it.
    const int64_t clearance = entry.height() > label.height() ? fontLineHeightThreeFifths(font) / 2 : 0;
    return IntPoint(std::max(saturateToInt(int64_t(entry.width()) + kAnswerEntryRoom), kAnswerEntryMinWidth),
                    saturateToInt(entry.height() + clearance));
}

// --- Fitting to a page ----------------------------------------------------------------------

void MExpQuestion::fitChoicesToPage()
{
    if (m_graph || m_numberLine || m_secondGraph || m_multipleChoiceShape)
        return;
    // Runs while the question is built, possibly on a worker thread: its own
    // measuring context and the thread's own font.
    MDrawContext context;
    context.setZoom(0, 1);
    const QFont& font = cachedTimesFont();
    const int64_t pageHeight = assignmentPageFormat().printableHeight;

    int64_t used = int64_t(measuredExtent(m_promptList, context).height()) + kPromptRoom;
    if (m_workShape && m_alwaysShowWorkShape == 1)
        used += int64_t(pairedShapes(*m_workShape, m_answerShape.get()).extentSize().y) + kGapAboveFigure;

    const MExtent label = context.measureText(font, kCountedLabelText);
    for (int i = 0; i < numChoicesAvailable(); ++i) {
        const MExtent content = i == choiceIsNoneOfThese() ? context.measureText(font, kNoneOfTheseText)
                                                           : measuredExtent(m_choiceLists[size_t(i)], context);
        used += (label + content).height();
        if (i > 0)
            used += kChoiceRowGap;
        // Never the correct choice, never fewer than two.
        if (i > 1 && i > m_correctIndex && used >= pageHeight) {
            setNumChoicesAvailable(i);
            if (i < numChoicesShown())
                setNumChoicesShown(i);
            invalidateLayout();
            break;
        }
    }

    if (answerFormat() == kMultipleChoice && used <= pageHeight && spaceAfter() > pageHeight - used)
        setSpaceAfter(int(pageHeight - used));
}

// --- Rendered extent ------------------------------------------------------------------------

QRect MExpQuestion::paintedBounds(double zoomPercent, bool forceGrid)
{
    const double zoom = zoomPercent / 100;
    const int margin = int(zoomPercent * 50 / 100);
    IntPoint question;
    IntPoint room;
    {
        MDrawContext measuring;
        measuring.setZoom(0, zoom);
        question = drawQuestion(measuring, IntPoint(), true, true, forceGrid);
        const IntPoint entry = drawAnswer(measuring, IntPoint(), true);
        // The image holds the question and its answer-key entry side by
        // side, more than the block needs: ink that overhangs the block
        // (a slanted last letter) is still found.
        room = IntPoint(saturateToInt(int64_t(question.x) + entry.x), saturateToInt(int64_t(question.y) + entry.y));
        measuring.logicalToDeviceSize(room);
        measuring.logicalToDeviceSize(question);
    }
    const qint64 width = qint64(room.x) + 2 * qint64(margin);
    const qint64 height = qint64(room.y) + 2 * qint64(margin);
    if (!imageSizeAllowed(width, height))
        return QRect();

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        MDrawContext context(&image);
        context.setZoom(0, zoom);
        IntPoint origin(margin, margin);
        context.deviceToLogical(origin);
        drawQuestion(context, origin, false, true, forceGrid);
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    imageContentMargins(image, top, bottom, left, right, QColor(Qt::white).rgba());
    QRect bounds(0, 0, 0, 0);
    if (left < image.width())
        bounds = QRect(left - margin, top - margin, image.width() - left - right, image.height() - top - bottom);
    if (bounds.y() + bounds.height() < question.y)
        bounds.setHeight(question.y - bounds.y());
    return bounds;
}
