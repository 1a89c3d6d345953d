/*
 * Draws one fixed sample question as a PNG, so that the layout of its choices can be looked at in
 * a chosen mode. The mode acts in three places: the page format published first, the grid flag
 * passed to both measuring and drawing, and the answer format. The painted bounds are measured
 * before anything is drawn, and they set both the image size and the drawing origin.
 */
#include "ProbeCommands.h"

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MMathObject.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MExpQuestion.h"

#include <QImage>

#include <cstdio>

namespace {

constexpr double kQuestionZoomPercent = 200;
constexpr int kQuestionPad = 12;

// One multiple-choice question whose four choices take about 1.2 inches
// each: one row on a one-column page, one a line in a narrow column, and
// two by two when the grid is forced.
std::unique_ptr<MExpQuestion> sampleQuestion(bool revealed)
{
    auto question = std::make_unique<MExpQuestion>();
    MMathList prompt;
    prompt.appendMarkup("Simplify [(x^2+x-6)/(x-2)].");
    question->setPrompt(prompt);
    const char* choices[] = {"x^2 + 13x - 10", "sqrt(x^2 + 13x)", "x + 3 + 2pi", "(x - 13)/(x + 12)"};
    for (int i = 0; i < 4; ++i)
        question->setChoice(i, MMathList(MMathObject(MExpression(choices[i]))), i == 2);
    question->setNumChoicesAvailable(4);
    question->setAnswerFormat(MQuestion::kMultipleChoice);
    question->setNumber(7);
    question->setAnswersRevealed(revealed ? 1 : 0);
    return question;
}

} // namespace

int runQuestionPng(const QStringList& args)
{
    QStringList rest = args;
    // The flag is taken out wherever it stands, so the count below sees just MODE and OUT.png.
    const bool revealed = rest.removeAll(QStringLiteral("--revealed")) > 0;
    if (rest.size() != 2)
        return probeBadArgument(QStringLiteral("question-png takes MODE (row, grid, stacked or free) and OUT.png"));
    const QString mode = rest.at(0);
    MAssignmentPageFormat page = defaultAssignmentPageFormat();
    bool forceGrid = false;
    if (mode == QLatin1String("row"))
        page.numColumns = 1;
    else if (mode == QLatin1String("grid"))
        forceGrid = true;
    else if (mode != QLatin1String("stacked") && mode != QLatin1String("free"))
        return probeBadArgument(QStringLiteral("unknown mode '%1'").arg(mode));
    // Published before the question is built and measured. Modes other than "row" publish the
    // default format unchanged.
    publishAssignmentPageFormat(page);

    std::unique_ptr<MExpQuestion> question = sampleQuestion(revealed);
    // Replaces the multiple-choice format set by sampleQuestion; it has to happen before
    // paintedBounds, or the image would be sized for the other layout.
    if (mode == QLatin1String("free"))
        question->setAnswerFormat(MQuestion::kFreeResponse);
    const QRect bounds = question->paintedBounds(kQuestionZoomPercent, forceGrid);
    if (bounds.isNull() || bounds.isEmpty()) {
        std::fprintf(stderr, "zpc-probe: the question painted nothing\n");
        return ProbeFailed;
    }
    QImage image(bounds.width() + 2 * kQuestionPad, bounds.height() + 2 * kQuestionPad, QImage::Format_RGB32);
    image.fill(Qt::white);
    IntPoint size;
    {
        MDrawContext context(&image);
        context.setZoom(0, kQuestionZoomPercent / 100);
        // Shifts the origin so that the painted area, not the question's own origin, starts at the
        // padding. With bounds.x() = -3 the origin is at pixel 15, and the leftmost ink falls on
        // 15 - 3 = 12.
        IntPoint origin(kQuestionPad - bounds.x(), kQuestionPad - bounds.y());
        context.deviceToLogical(origin);
        size = question->drawQuestion(context, origin, false, true, forceGrid);
    }
    std::printf("size %d x %d twips; painted %d x %d pixels at %g%%\n", size.x, size.y, bounds.width(),
                bounds.height(), kQuestionZoomPercent);
    return writeProbePng(image, rest.at(1)) ? ProbeOk : ProbeFailed;
}
