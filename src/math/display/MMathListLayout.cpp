#include "math/display/MMathList.h"

#include "core/ImageHelpers.h"
#include "math/display/MFancyText.h"
#include "math/display/MVerticalList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MMathObject.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// The room left around a run rendered to find its ink, on every side.
constexpr int kInkMargin = 50;
constexpr uint32_t kInkBackground = 0xFFFFFFFFu;
// Ink is found at one pixel per logical unit while the image stays within
// this many pixels, which holds a label of a few letters at any normal size.
// A larger run is rendered coarser, so that finding the ink of any one run
// costs about the same: question text can hold hundreds of labelled marks,
// and filling, drawing and scanning an image of a page-wide label took
// milliseconds each.
constexpr qint64 kInkPixelBudget = qint64(256) * 1024;

bool isTextItem(const MMathObject& item)
{
    return item.kind() == MathText || item.kind() == MathFancyText;
}

// The text of a plain or styled text item.
CString itemText(const MMathObject& item)
{
    if (const CString* text = item.textPayload())
        return *text;
    if (const MFancyText* fancy = item.payloadAs<MFancyText>())
        return fancy->text();
    return CString();
}

bool isLineFeedItem(const MMathObject& item)
{
    const CString* text = item.textPayload();
    return text && text->length() == 1 && text->charAt(0) == kLineFeed;
}

// A new text item holding part of `model`'s text in `model`'s style: a
// bold or coloured run stays bold or coloured on every line.
std::unique_ptr<MMathObject> textPiece(const MMathObject& model, const CString& text)
{
    std::unique_ptr<MMathObject> piece;
    if (const MFancyText* fancy = model.payloadAs<MFancyText>())
        piece = std::make_unique<MMathObject>(
            MFancyText(text, fancy->styleFlags(), fancy->size(), fancy->family(), fancy->color()));
    else
        piece = std::make_unique<MMathObject>(text);
    piece->setFontSize(model.fontSize());
    piece->setColor(model.color());
    piece->setFontWeight(model.fontWeight());
    piece->setItalic(model.italic());
    piece->setUnderline(model.underline());
    return piece;
}

std::unique_ptr<MMathObject> lineFeedItem()
{
    return std::make_unique<MMathObject>(CString(kLineFeedText));
}

using Items = std::vector<std::unique_ptr<MMathObject>>;

// Text items cut at their line feeds: the stretches between them, each line
// feed a "\n" item of its own. Other items pass through whole.
Items splitAtLineFeeds(Items items)
{
    Items pieces;
    pieces.reserve(items.size());
    for (auto& item : items) {
        if (!isTextItem(*item) || isLineFeedItem(*item)) {
            pieces.push_back(std::move(item));
            continue;
        }
        const CString text = itemText(*item);
        if (text.findChar(kLineFeed) < 0) {
            pieces.push_back(std::move(item));
            continue;
        }
        int start = 0;
        // Each pass moves past one line feed or to the end of the text.
        while (start <= text.length()) {
            const int feed = text.findChar(kLineFeed, start);
            const int end = feed < 0 ? text.length() : feed;
            if (end > start)
                pieces.push_back(textPiece(*item, text.mid(start, end - start)));
            if (feed < 0)
                break;
            pieces.push_back(lineFeedItem());
            start = feed + 1;
        }
    }
    return pieces;
}

// Fills lines one after the other from a list of items. Text is cut after
// a blank; the part of a text item not yet placed is kept as an offset into
// its text, and candidate breaks are measured from the widths of single
// words, so breaking a run costs time in proportion to its length.
class LineFiller
{
public:
    LineFiller(Items items, int width, MDrawContext& context)
        : m_items(std::move(items)), m_width(width), m_context(context)
    {
    }

    bool atEnd() const { return m_next >= m_items.size(); }

    // The next line's items; the line ends at a line feed, at a cut, at an
    // item that does not fit, when the width is used up, or at the end.
    void fillLine(Items& line)
    {
        m_remaining = m_width;
        m_first = true;
        bool ended = false;
        while (!ended && !atEnd()) {
            MMathObject& item = *m_items[m_next];
            if (isLineFeedItem(item)) {
                ++m_next;
                m_textStart = 0;
                break;
            }
            ended = isTextItem(item) ? offerText(item, line) : offerItem(item, line);
            if (m_remaining <= 0)
                ended = true;
        }
        // A line feed right where the width broke the line is that break:
        // it does not open an empty line as well.
        if (ended && m_textStart == 0 && !atEnd() && isLineFeedItem(*m_items[m_next]))
            ++m_next;
    }

private:
    int measure(const MMathObject& model, const CString& text)
    {
        MExtent extent;
        return textPiece(model, text)->measure(extent, &m_context).width();
    }

    void placeWhole(Items& line, int width)
    {
        line.push_back(std::move(m_items[m_next]));
        ++m_next;
        m_textStart = 0;
        m_remaining -= width;
        m_first = false;
    }

    // A mathematical item goes whole onto the line when it fits or when it
    // is first (an over-wide formula gets a line of its own); otherwise it
    // waits. Returns whether the line has ended.
    bool offerItem(MMathObject& item, Items& line)
    {
        MExtent extent;
        const int width = item.measure(extent, &m_context).width();
        const bool fits = width <= m_remaining;
        if (fits || m_first)
            placeWhole(line, width);
        return !fits;
    }

    // Places the text from `m_textStart` whole, or up to its last blank whose
    // beginning fits (the blank itself is dropped). A first item whose
    // first word does not fit places that word anyway. Returns whether the
    // line has ended.
    bool offerText(MMathObject& item, Items& line)
    {
        // The text is fetched once per item, not once per line it spans.
        if (m_textItem != m_next) {
            m_text = itemText(item);
            m_textItem = m_next;
        }
        const CString& text = m_text;
        const int length = text.length();
        const int start = m_textStart;

        // Blanks at which the text could be cut, nearest last, whose
        // beginnings fit by the sum of their words' widths.
        std::vector<int> cuts;
        int sum = 0;
        bool wholeFits = false;
        // Each pass moves to a later blank or to the end of the text.
        bool firstWord = true;
        for (int from = start;;) {
            const int blank = text.findChar(kBlank, firstWord ? start : from + 1);
            firstWord = false;
            const int end = blank < 0 ? length : blank;
            sum += measure(item, text.mid(from, end - from));
            if (sum > m_remaining)
                break;
            if (blank < 0) {
                wholeFits = true;
                break;
            }
            cuts.push_back(blank);
            from = blank;
        }

        // The sum of the words may differ from the whole by kerning: the
        // piece chosen is measured whole.
        if (wholeFits) {
            const int width = measure(item, text.mid(start));
            if (width <= m_remaining) {
                placeRest(item, line, text, start, width);
                return false;
            }
        }
        while (!cuts.empty() && measure(item, text.mid(start, cuts.back() - start)) > m_remaining)
            cuts.pop_back();
        // A first item must put something on its line.
        if (m_first) {
            while (!cuts.empty() && cuts.back() == start)
                cuts.pop_back();
        }

        if (!cuts.empty()) {
            placePiece(item, line, text, start, cuts.back());
            return true;
        }
        if (!m_first)
            return true;
        // Not even the first word fits: it goes onto the line anyway.
        const int wordEnd = text.findChar(kBlank, start + 1);
        if (wordEnd < 0)
            placeRest(item, line, text, start, measure(item, text.mid(start)));
        else
            placePiece(item, line, text, start, wordEnd);
        return true;
    }

    void placeRest(MMathObject& item, Items& line, const CString& text, int start, int width)
    {
        if (start == 0) {
            placeWhole(line, width);
            return;
        }
        line.push_back(textPiece(item, text.mid(start)));
        ++m_next;
        m_textStart = 0;
        m_remaining -= width;
        m_first = false;
    }

    // The text from `start` up to the blank at `cut` goes onto the line; the
    // rest, after the blank, waits for the next line.
    void placePiece(MMathObject& item, Items& line, const CString& text, int start, int cut)
    {
        if (cut > start) {
            line.push_back(textPiece(item, text.mid(start, cut - start)));
            m_first = false;
        }
        m_textStart = cut + 1;
        if (m_textStart >= text.length()) {
            ++m_next;
            m_textStart = 0;
        }
    }

    Items m_items;
    const int m_width;
    MDrawContext& m_context;
    size_t m_next = 0;
    int m_textStart = 0;
    // The text of item m_textItem, while it is being placed.
    CString m_text;
    size_t m_textItem = SIZE_MAX;
    int m_remaining = 0;
    bool m_first = true;
};

// What rendering a run shows of its ink.
struct InkMargins
{
    MExtent extent;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

// The logical units along each side of one pixel of the image that finds
// the ink of a run of `pixels` logical units.
int inkStep(qint64 pixels)
{
    int step = 1;
    while (pixels > kInkPixelBudget * step * step)
        ++step;
    return step;
}

// Renders the run in black on white with its baseline origin kInkMargin
// units in from the left and kInkMargin units below the top of its ascent,
// and finds the blank logical units at each edge. Each pixel covers a square
// of inkStep() units, so a coarse image widens the ink it finds by up to two
// steps on each side and never clips it. Nothing when the run is too large
// to render at all.
std::optional<InkMargins> renderInk(MMathList& run, double zoom)
{
    InkMargins ink;
    run.measure(ink.extent);
    const qint64 width = qint64(ink.extent.width()) + 2 * kInkMargin;
    const qint64 height = qint64(ink.extent.height()) + 2 * kInkMargin;
    if (!imageSizeAllowed(width, height))
        return std::nullopt;
    const int step = inkStep(width * height);
    const int columns = int((width + step - 1) / step);
    const int rows = int((height + step - 1) / step);
    QImage image(columns, rows, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::white);
    {
        MDrawContext context(&image);
        context.setZoom(0, zoom);
        context.painter()->setWindow(0, 0, columns * step, -rows * step);
        context.painter()->setViewport(0, 0, columns, rows);
        IntPoint origin(kInkMargin, -(kInkMargin + ink.extent.ascent()));
        MExtent drawn;
        run.draw(drawn, context, origin, 0);
    }
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    imageContentMargins(image, top, bottom, left, right, kInkBackground);
    if (step > 1 && top < rows) {
        // Glyphs drawn that small are hinted to the pixel grid, which can
        // pull an edge in by part of a pixel: one more pixel on every side
        // keeps a coarse image from clipping the ink.
        top = std::max(top - 1, 0);
        bottom = std::max(bottom - 1, 0);
        left = std::max(left - 1, 0);
        right = std::max(right - 1, 0);
    }
    // Ink lies in the pixel rows [top, rows - bottom) and columns
    // [left, columns - right); the image may reach past the run by less
    // than a step on the bottom and right.
    ink.top = int(std::min(qint64(top) * step, height));
    ink.left = int(std::min(qint64(left) * step, width));
    ink.bottom = int(height - std::min(qint64(rows - bottom) * step, height));
    ink.right = int(width - std::min(qint64(columns - right) * step, width));
    return ink;
}

} // namespace

// --- Measuring and drawing ---------------------------------------------------------------

MExtent& MMathList::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    if (measureOnly && m_layoutValid) {
        extent = m_cachedExtent;
        return extent;
    }
    MExtent total;
    for (const auto& item : m_items) {
        MExtent piece;
        total += item->draw(piece, context, position, measureOnly);
    }
    if (!m_layoutValid) {
        m_cachedExtent = total;
        m_layoutValid = true;
    }
    extent = m_cachedExtent;
    return extent;
}

// --- Wrapping ------------------------------------------------------------------------------

void MMathList::wrapToWidth(int width, MDrawContext* context)
{
    std::optional<MDrawContext> measuring;
    if (!context) {
        measuring.emplace();
        measuring->setZoom(0, 1);
        context = &*measuring;
    }

    LineFiller filler(splitAtLineFeeds(std::move(m_items)), width, *context);
    m_items.clear();
    m_layoutValid = false;

    std::vector<Items> lines;
    // Every line takes at least one item or part of one, so the loop ends
    // when the items do.
    while (!filler.atEnd()) {
        Items line;
        filler.fillLine(line);
        lines.push_back(std::move(line));
    }

    if (lines.size() <= 1) {
        if (!lines.empty())
            m_items = std::move(lines.front());
        return;
    }

    auto list = std::make_unique<MVerticalList>();
    for (Items& items : lines) {
        auto run = std::make_unique<MMathList>();
        if (items.empty())
            items.push_back(std::make_unique<MMathObject>(CString(kEmptyLineText)));
        run->m_items = std::move(items);
        list->appendOwnedLine(std::move(run));
    }
    m_items.push_back(std::make_unique<MMathObject>(list.release()));
}

void MMathList::setTextWrapped(const CString& text, int width, MDrawContext* context)
{
    constexpr int kDeep = 1;
    removeAll();
    appendMarkup(text);
    wrapToWidth(width, context);
    invalidateLayout(kDeep);
}

// --- Ink -------------------------------------------------------------------------------------

MExtent MMathList::measureInk()
{
    constexpr double kInkZoom = 1.0;
    const std::optional<InkMargins> ink = renderInk(*this, kInkZoom);
    if (!ink) {
        MExtent extent;
        return measure(extent);
    }
    MExtent result = ink->extent;
    result.grow(kInkMargin - ink->right, 2 * kInkMargin - ink->top - ink->bottom, kInkMargin - ink->bottom);
    return result;
}

IntRect MMathList::measureTrimmed(double zoom)
{
    const std::optional<InkMargins> ink = renderInk(*this, zoom);
    if (!ink) {
        MExtent extent;
        measure(extent);
        return IntRect(0, extent.ascent(), extent.width(), -extent.descent());
    }
    const MExtent& extent = ink->extent;
    return IntRect(ink->left - kInkMargin, extent.ascent() + kInkMargin - ink->top,
                   extent.width() + kInkMargin - ink->right, ink->bottom - extent.descent() - kInkMargin);
}
