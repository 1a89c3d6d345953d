// A page of twelve graph questions (target: under 50 ms on 2 cores), in the
// two ways a question carries a graph: a coordinate plane with a curve in
// its prompt, or a question graph with a curve drawn under the prompt; one
// of the twelve shades an inequality. Timed: drawing the page onto an image
// as the screen shows it, and the on-screen page's own rendering. The
// graphs are built once, as a generated assignment has them; what is timed
// is the painting.

#include "BenchSupport.h"

#include "graphs/MGeometryGraph.h"
#include "graphs/MGraph.h"
#include "graphs/MGraphFunction.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MMathObject.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "types/AddIntegersTestGenerator.h"
#include "view/MScreenAssignment.h"
#include "view/MScreenPage.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kGraphQuestions = 12;
// Small enough that the twelve planes fit on one Letter page in two columns.
constexpr double kPlaneTwips = 1400;
constexpr int kCurveColor = 0xD20000;
constexpr int kMarkColor = 0x0000C8;
constexpr int kShadeColor = 0x00AA00;

struct Curve {
    const char* text;
    // Trigonometric curves are read in radians only on a radian axis.
    int xUnitKind;
};
// Curves of the kinds questions graph: lines, polynomials, a root, a
// reciprocal with its asymptote, a hole, trigonometric and exponential
// curves.
constexpr Curve kCurves[kGraphQuestions - 1] = {
    {"2x - 3", MGeometryGraph::UnitPlain},
    {"x^2 - 4", MGeometryGraph::UnitPlain},
    {"(x - 1)^3 / 4", MGeometryGraph::UnitPlain},
    {"sqrt(x + 5)", MGeometryGraph::UnitPlain},
    {"1/(x - 2)", MGeometryGraph::UnitPlain},
    {"3sin(x)", MGeometryGraph::UnitRadians},
    {"2^x - 3", MGeometryGraph::UnitPlain},
    {"abs(x) - 2", MGeometryGraph::UnitPlain},
    {"-(x + 1)^2 + 6", MGeometryGraph::UnitPlain},
    {"(x^2 - 1)/(x - 1)", MGeometryGraph::UnitPlain},
    {"4cos(x/2)", MGeometryGraph::UnitRadians},
};
constexpr const char* kShadedInequality = "y <= -x/2 + 3";
constexpr const char* kShadedBoundary = "-x/2 + 3";
// The inequality code of "<=".
constexpr int32_t kRelationAtMost = 60;
constexpr double kQuestionGraphInches = 0.8;

std::unique_ptr<MGeometryGraph> planeWithCurve(int index)
{
    const bool shaded = index >= kGraphQuestions - 1;
    const int xUnitKind = shaded ? int(MGeometryGraph::UnitPlain) : kCurves[index].xUnitKind;
    auto plane = std::make_unique<MGeometryGraph>(-6, 6, -6, 6, kPlaneTwips, kPlaneTwips, 0, 1, 1, 1, CString(),
                                                  xUnitKind, MGeometryGraph::UnitPlain, 0);
    if (!shaded)
        plane->graphFunction(MExpression(kCurves[index].text), kCurveColor, kMarkColor, 1, 1, 1, 1, 0.01);
    else
        plane->graphInequality(MInequality(kShadedInequality), kCurveColor, kMarkColor, kShadeColor, 50, 1, 1, 1,
                               0.01);
    return plane;
}

// The same curve as the question graph a free-response question draws
// under its prompt.
std::unique_ptr<MGraph> questionGraph(int index)
{
    auto graph = std::make_unique<MGraph>(-6, 6, -6, 6, kQuestionGraphInches, kQuestionGraphInches);
    const bool shaded = index >= kGraphQuestions - 1;
    MExpression curve(shaded ? kShadedBoundary : kCurves[index].text);
    // The question graph has no radian axis: the curve carries its unit.
    if (!shaded && kCurves[index].xUnitKind == MGeometryGraph::UnitRadians)
        curve.setDisplayCodeTree(AngleRadians);
    graph->addFunctionCopy(MGraphFunction(curve, kCurveColor,
                                          MGraphFeature::kDefaultPenWidth, MGraphFeature::kSolidStyle,
                                          shaded ? kRelationAtMost : kGraphRelationNone));
    return graph;
}

enum class Carrier { PromptPlane, QuestionGraph };

// One set of twelve questions of the test type whose prompts are replaced
// by "Graph:" and a plane, or that carry a question graph.
std::unique_ptr<MDocument> graphPageDocument(Carrier carrier)
{
    threadSrand(33);
    auto document = std::make_unique<MDocument>();
    document->setPageSizeCode(MDocument::kPageCodeLetter);
    auto set = std::make_unique<AddIntegersTestGenerator>();
    set->maxOperand = 99;
    set->setStartNumber(1);
    set->pushOptions();
    for (int attempt = 0; attempt < 500 && set->questionCount() < kGraphQuestions; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (!question)
            continue;
        MMathList prompt(MMathObject("Graph:"));
        if (carrier == Carrier::PromptPlane)
            prompt.appendShape(planeWithCurve(set->questionCount()).release());
        else
            question->setGraph(questionGraph(set->questionCount()));
        question->setPrompt(prompt);
        set->addQuestion(question);
    }
    document->appendSet(std::move(set));
    document->setSpaceAfter(0);
    document->renumber();
    document->markChanged(false);
    return document;
}

// The questions the layout put on page 1: the bench reports it, so that a
// change of layout that spreads the twelve over two pages is seen.
int questionsOnFirstPage(MDocument& document)
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    MDrawContext context(&image);
    context.setZoom(0, 1.0);
    document.drawScreenPage(context, 1);
    return int(document.questionsOnPage(1).size());
}

void BM_DrawGraphQuestionPage(benchmark::State& state)
{
    ensureApplication();
    useTwoPoolWorkers();
    std::unique_ptr<MDocument> document = graphPageDocument(Carrier(state.range(0)));
    const int onPage = questionsOnFirstPage(*document);
    // Letter at 96 dots per inch, zoom 100.
    QImage image(816, 1056, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        MDrawContext context(&image);
        context.setZoom(0, 1.0);
        document->drawScreenPage(context, 1);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["questions on page"] = onPage;
}
BENCHMARK(BM_DrawGraphQuestionPage)
    ->ArgName("questionGraph")
    ->Arg(int(Carrier::PromptPlane))
    ->Arg(int(Carrier::QuestionGraph))
    ->Unit(benchmark::kMillisecond);

void BM_RenderGraphQuestionScreenPage(benchmark::State& state)
{
    ensureApplication();
    useTwoPoolWorkers();
    std::unique_ptr<MDocument> document = graphPageDocument(Carrier(state.range(0)));
    MScreenAssignment view;
    view.setDocument(document.get());
    MScreenPage* page = view.pageWidget(1);
    for (auto _ : state) {
        page->renderPage();
        benchmark::DoNotOptimize(page->pageImage().cacheKey());
    }
    state.counters["questions on page"] = int(document->questionsOnPage(1).size());
}
BENCHMARK(BM_RenderGraphQuestionScreenPage)
    ->ArgName("questionGraph")
    ->Arg(int(Carrier::PromptPlane))
    ->Arg(int(Carrier::QuestionGraph))
    ->Unit(benchmark::kMillisecond);

} // namespace
