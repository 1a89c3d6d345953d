// With its answers shown, a question of any type keeps everything it draws
// inside the block the page gives it, and its red answer keeps clear of the
// block's bottom, where the next question or set begins: a fraction, matrix
// or stacked answer with no leading of its own would otherwise touch it.

#include "catalog/EditionRegistrations.h"
#include "core/CObject.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "model/MQuestion.h"
#include "platform/ThreadRandom.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kQuestionsPerType = 4;
constexpr double kZoom = 2;
constexpr double kPixelsPerTwip = kZoom * 96 / 1440;
constexpr int kMarginPixels = 200;
// Antialiasing may reach a pixel past the edge.
constexpr double kToleranceTwips = 2 / kPixelsPerTwip;

struct Ink
{
    // Twips below the block's top, y growing downwards; -1 where nothing
    // of that kind was drawn.
    double lowestRed = -1;
    double lowestOther = -1;
    double lowest = -1;
    double highest = -1;
};

bool isAnswerRed(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) < 140 && qBlue(pixel) < 140 && qRed(pixel) - qGreen(pixel) > 80;
}

Ink inkOf(MExpQuestion& question, const IntPoint& size)
{
    QImage image(int(2 * size.x * kPixelsPerTwip) + 2 * kMarginPixels,
                 int(size.y * kPixelsPerTwip) + 2 * kMarginPixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        MDrawContext context(&image);
        context.setZoom(0, kZoom);
        IntPoint origin(kMarginPixels, kMarginPixels);
        context.deviceToLogical(origin);
        question.drawQuestion(context, origin, false, true, false);
    }
    Ink ink;
    const QRgb white = QColor(Qt::white).rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const double twips = (y - kMarginPixels) / kPixelsPerTwip;
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == white)
                continue;
            if (ink.highest < -0.5 || twips < ink.highest)
                ink.highest = twips;
            ink.lowest = std::max(ink.lowest, twips);
            if (isAnswerRed(line[x]))
                ink.lowestRed = std::max(ink.lowestRed, twips);
            else
                ink.lowestOther = std::max(ink.lowestOther, twips);
        }
    }
    return ink;
}

std::vector<std::string> registeredTypes()
{
    std::vector<std::string> names;
    for (const MRegistrationRow& row : editionRegistrations()) {
        if (row.kind != MRegistrationKind::Custom && findRuntimeClass(CString(row.className)))
            names.emplace_back(row.className);
    }
    return names;
}

class ShownAnswerClearance : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ShownAnswerClearance, ShownAnswersKeepClearOfWhatFollowsTheBlock)
{
    std::unique_ptr<CObject> object(findRuntimeClass(CString(GetParam().c_str()))->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    ASSERT_NE(set, nullptr);
    set->setAnswerFormat(MQuestion::kFreeResponse);
    threadSrand(20261228);
    const int clearance = fontLineHeightThreeFifths(cachedTimesFont()) / 2;
    int checked = 0;
    for (int attempt = 0; attempt < 3 * kQuestionsPerType && checked < kQuestionsPerType; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (!question)
            continue;
        ++checked;
        SCOPED_TRACE(testing::Message() << "question " << checked << ": " << question->toText().toQString().toStdString());
        question->setAnswersRevealed(1);
        // As the set spaces it, and as "fit to shortest" leaves it: no
        // space after at all. There a figure's arrowheads may reach a pixel
        // past the block, as the figure's own box leaves them; the answer
        // still keeps clear.
        const int ownSpacing = question->spaceAfter();
        for (const int spaceAfter : {ownSpacing, 0}) {
            SCOPED_TRACE(testing::Message() << "space after " << spaceAfter);
            question->setSpaceAfter(spaceAfter);
            MDrawContext measuring;
            measuring.setZoom(0, 1);
            const IntPoint size = question->drawQuestion(measuring, IntPoint(), true, true, false);
            const Ink ink = inkOf(*question, size);
            ASSERT_GE(ink.lowest, 0);
            EXPECT_GE(ink.highest, -kToleranceTwips);
            if (spaceAfter == ownSpacing) {
                EXPECT_LE(ink.lowest, size.y + kToleranceTwips);
            }
            // The answer may reach as low as the prompt's own line; lower,
            // it keeps half of E free above the block's end.
            if (ink.lowestRed > ink.lowestOther + kToleranceTwips) {
                EXPECT_LE(ink.lowestRed, size.y - clearance + kToleranceTwips) << "block height " << size.y;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(RegisteredTypes, ShownAnswerClearance, ::testing::ValuesIn(registeredTypes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
