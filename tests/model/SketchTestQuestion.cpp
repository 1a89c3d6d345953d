/*
 * Copies a question by writing it to a byte record and reading that back into a sketch, then draws
 * the sketch in two passes. Drawing first measures the label, prompt and answers, because
 * baselines depend on the tallest item in a line, and paints only when the caller wants more than
 * a size. Y points up, so each step down the page is a subtraction, and the position passed in is
 * the top left corner.
 */
#include "model/SketchTestQuestion.h"

#include "core/CArchive.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"

#include <QColor>

#include <algorithm>

std::unique_ptr<SketchTestQuestion> SketchTestQuestion::copyOf(MExpQuestion& question)
{
    // The record must outlive both archives, which work on it through its address. The inner scope
    // closes and destroys the storing archive before the loading one is built, so the reader sees
    // a complete record.
    QByteArray record;
    {
        CArchive store(&record, CArchive::Store);
        question.serialize(store);
        store.close();
    }
    auto sketch = std::make_unique<SketchTestQuestion>();
    CArchive load(&record, CArchive::Load);
    sketch->serialize(load);
    return sketch;
}

IntPoint SketchTestQuestion::drawQuestion(MDrawContext& context, const IntPoint& position, bool measureOnly,
                                          bool showNumber, bool)
{
    const QFont& font = cachedTimesFont();
    const int measure = measureOnly ? 1 : 0;
    const QString label = showNumber ? QStringLiteral("%1.").arg(number()) : QString();
    MExtent labelExtent = context.measureText(font, label);
    const int indent = showNumber ? labelExtent.width() + kNumberGap : 0;

    MMathList prompt = this->prompt();
    MExtent promptExtent;
    IntPoint at = position;
    prompt.draw(promptExtent, context, at, 1);
    const int ascent = std::max(labelExtent.ascent(), promptExtent.ascent());
    const int descent = std::max(labelExtent.descent(), promptExtent.descent());
    // The label and prompt share one baseline, set by the taller ascent. With position.y 0 and
    // ascents of 200 and 180, it is -200.
    const int baseline = position.y - ascent;
    if (!measureOnly) {
        IntPoint labelAt(position.x, baseline);
        context.drawText(labelExtent, font, label, labelAt, 0);
        IntPoint promptAt(position.x + indent, baseline);
        prompt.draw(promptExtent, context, promptAt, 0);
    }
    int width = indent + promptExtent.width();
    int height = ascent + descent;
    if (answersRevealed() == 0)
        return IntPoint(width, height);

    // The answer line: the correct choice alone, or every shown choice.
    const bool allChoices = answerFormat() == kMultipleChoice;
    const int first = allChoices ? 0 : correctIndex();
    const int last = allChoices ? numChoicesShown() - 1 : correctIndex();
    int x = position.x + indent;
    int lineAscent = 0;
    int lineDescent = 0;
    std::vector<std::pair<MMathList, MExtent>> items;
    for (int i = first; i <= last; ++i) {
        const MMathList* choice = this->choice(i);
        if (!choice)
            continue;
        MMathList copy = *choice;
        MExtent extent;
        IntPoint probe = position;
        copy.draw(extent, context, probe, 1);
        lineAscent = std::max(lineAscent, extent.ascent());
        lineDescent = std::max(lineDescent, extent.descent());
        items.emplace_back(std::move(copy), extent);
    }
    // With baseline -200, descent 50 and lineAscent 180, this gives -200 - 50 - 120 - 180 = -550.
    const int answerBaseline = baseline - descent - kLineGap - lineAscent;
    for (size_t i = 0; i < items.size(); ++i) {
        const bool correct = !allChoices || int(i) + first == correctIndex();
        if (!measureOnly) {
            MPenGuard pen(context.painter());
            if (correct)
                context.painter()->setPen(QColor(Qt::red));
            IntPoint itemAt(x, answerBaseline);
            items[i].first.draw(items[i].second, context, itemAt, 0);
        }
        // The gap also follows the last item, so it counts in the width. An indent of 400 and
        // choices 300 and 500 wide give 400 + 780 + 980 = 2160.
        x += items[i].second.width() + kNumberGap * 2;
    }
    width = std::max(width, x - position.x);
    height += kLineGap + lineAscent + lineDescent;
    return IntPoint(width, height);
}
