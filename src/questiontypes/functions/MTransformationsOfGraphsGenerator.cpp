/*
 * Builds the question, answer and wrong choices for g(x) = A·f(B·(x + C)) + D from parameters held
 * in shared working members. buildQuestion draws the parent and the parameters, computes g, and
 * only then lets buildPrompt and buildAnswer turn them into text or graphs for the current form.
 * makeWrongChoice later overwrites the same members with near misses and calls buildAnswer again,
 * so the prompt and the right answer have to exist before it runs. Hashes of g keep the wrong
 * choices apart from the answer, from the parent and from each other.
 */
#include "questiontypes/functions/MTransformationsOfGraphsGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MSimplePolyLine.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MTransformationsOfGraphsGenerator, CObject, 1)

namespace transformsquestion {

using Generator = MTransformationsOfGraphsGenerator;
using Values = MTransformationsOfGraphsOptionValues;

constexpr double kEqualityFactor = 4.0;
constexpr double kCurvePrecision = 0.01;
constexpr int kTwipsPerInch = 1440;
// Ten points for the lines of a description, twelve where they are the
// prompt; in twentieths of a point.
constexpr int kDescriptionFontSize = 200;
constexpr int kPromptDescriptionFontSize = 240;
constexpr int kLighterFactor = 150;

struct FormTexts
{
    const char* directions;
    const char* description;
};
// Indexed directly by m_nComplexity, so the rows must keep the order of the form values. The words
// solid and dashed in the first two rows depend on buildPrompt, which draws g dashed over a solid
// f for those forms.
const std::array<FormTexts, Values::kFormCount> kFormTexts = {{
    {"Describe the transformations necessary to transform the graph of [eval(f, x)] (solid line) into that of "
     "[eval(g, x)] (dashed line).",
     "Transformations of Graphs - Describe Given Graphs"},
    {"Write [eval(g, x)] (dashed line) in terms of [eval(f, x)] (solid line).",
     "Transformations of Graphs - Write g in Terms of f"},
    {"Describe the transformations necessary to transform the graph of [eval(f, x)] into that of [eval(g, x)].",
     "Transformations of Graphs - Describe Given Equations"},
    {"Sketch the graph of each function.", "Transformations of Graphs - Graphing"},
    {"Identify the parent function [eval(f, x)] and write an equation for the function given.",
     "Transformations of Graphs - Equation from Graph"},
    {"Transform the given function [eval(f, x)] as described and write the resulting function as an equation.",
     "Transformations of Graphs - Equation from Description"},
}};

// The parameters reach this test as evaluated doubles, hence a comparison with a tolerance rather
// than ==.
bool isOne(double value)
{
    return nearlyEqual(value, 1.0, kEqualityFactor);
}

bool isZero(double value)
{
    return nearlyEqual(value, 0.0, kEqualityFactor);
}

// 0x00BBGGRR and back.
int lighter(int color)
{
    // The low byte is red, the reverse of the usual RRGGBB order. The factor is a percentage:
    // kGreen has a green byte of 170, which becomes 255 at 150 percent. Pure blue is already at
    // full brightness, so QColor makes it paler instead.
    const QColor lighter = QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF).lighter(kLighterFactor);
    return lighter.red() | (lighter.green() << 8) | (lighter.blue() << 16);
}

// Takes its argument by value, so the caller's expression keeps its unsimplified form.
MExpression simplifiedCopy(MExpression e)
{
    e.simplify(MExpression::CommandSimplify);
    return e;
}

// "f(x) = f" for a letter and its right side.
MMathList equationLine(const char* letter, const MExpression& rightSide)
{
    return MMathList(MMathObject(MEquation(MExpression::makeEvaluation(MExpression(letter), MExpression("x")), rightSide)));
}

// A text with a value after it on one line.
MMathList textAndValue(const char* text, const MExpression& value)
{
    MMathList line{MMathObject(text)};
    line.appendToLastLine(MMathList(MMathObject(simplifiedCopy(value))));
    return line;
}

// The sign of value picks the text and the amount is printed without its sign. A C of -2 gives
// "translate right 2 units", a D of -1 gives "translate down 1 unit".
void appendTranslation(MMathList& lines, const char* negativeText, const char* positiveText, double value,
                       const MExpression& shift)
{
    // Simplified before the comparison with 1 below, so that a shift of -1 also gets the singular
    // "unit".
    const MExpression size = simplifiedCopy(MExpression::abs(shift));
    MMathList line = textAndValue(value < 0 ? negativeText : positiveText, size);
    line.appendToLastLine(MMathList(MMathObject(size == MExpression(1) ? " unit" : " units")));
    lines.appendLine(line);
}

} // namespace transformsquestion

namespace tquestion = transformsquestion;

MTransformationsOfGraphsGenerator::MTransformationsOfGraphsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromWrongChoice;
    pushOptions();
}

MTransformationsOfGraphsGenerator::~MTransformationsOfGraphsGenerator() = default;

// The range check comes first, so refused options are neither repaired nor taken. The repair comes
// before the base class call, which then works on options with some kind switched on.
bool MTransformationsOfGraphsGenerator::pullOptions()
{
    // The panel's controls give no other level or form; values set on the
    // panel's members directly are refused as a damaged record is.
    if (!m_options->inRange())
        return false;
    m_options->repairKinds();
    return MDeclaredSpacedModernGenerator::pullOptions();
}

// A is a/aDenominator and B is b/bDenominator; for example b = 1 with bDenominator = 2 gives B =
// 1/2. The parent must be one of the Parent values, because planeWithParent uses it as an index.
// The transformation count, the working kinds and the hashes are left as they were.
void MTransformationsOfGraphsGenerator::setProblem(int parent, int a, int b, int c, int d, int bDenominator,
                                                    int aDenominator)
{
    m_nParent = parent;
    m_expParent = parentFunction(parent);
    m_expVertical = aDenominator == 1 ? MExpression(a) : MExpression(a) / MExpression(aDenominator);
    m_expHorizontal = bDenominator == 1 ? MExpression(b) : MExpression(b) / MExpression(bDenominator);
    m_expShiftX = MExpression(c);
    m_expShiftY = MExpression(d);
    for (MExpression* e : {&m_expVertical, &m_expHorizontal, &m_expShiftX, &m_expShiftY})
        e->simplify(MExpression::CommandSimplify);
    storeValues();
    computeTransformed();
}

void MTransformationsOfGraphsGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    // The panel never gives another form; a record that does would build
    // an empty question, so it builds none.
    if (o.m_nComplexity < 0 || o.m_nComplexity >= Values::kFormCount) {
        m_restartRequested = true;
        return;
    }
    // Working copies, because makeWrongChoice may switch the remaining kinds on. Copying them
    // again here confines that widening to one question.
    m_bWorkTranslations = o.m_bUseTranslations;
    m_bWorkDilations = o.m_bUseDilations;
    m_bWorkReflections = o.m_bUseReflections;
    // Live options with every kind off (set on the record directly) draw
    // translations, as a repaired record would.
    if (!m_bWorkTranslations && !m_bWorkDilations && !m_bWorkReflections)
        m_bWorkTranslations = true;

    // The order matters: the count's maximum depends on the parent and the working kinds, the draw
    // uses parent and count, and g is computed from the drawn parameters.
    chooseParent();
    chooseTransformationCount();
    chooseTransformations();
    computeTransformed();
    // Taken while m_expTransformed is still the answer's function; makeWrongChoice replaces it.
    // The list is emptied so that wrong answers of an earlier question do not block new ones.
    m_nAnswerHash = m_expTransformed.sampleHash();
    m_wrongHashes.clear();

    MMathList prompt = buildPrompt();
    m_prompt.moveAssign(prompt);
    MMathList answer = buildAnswer();
    m_answer.moveAssign(answer);
    m_params[0] = o.m_nComplexity;
    m_params[1] = int(m_expTransformed.hashValue());

    if (o.m_nComplexity == Values::EquationSketchGraph && o.m_bProvideGraph) {
        std::unique_ptr<MGeometryGraph> graph = makeGraph(kBlankGraphInches);
        // The number of elements before the curve is drawn marks where the plane ends. What
        // graphTransformed adds after it is moved to the answer shape, leaving the student a blank
        // plane while the curve keeps that plane's scale. The index stays the same in the loop
        // because each removal brings the next element down to it.
        const int planeElements = graph->elementCount();
        graphTransformed(*graph, kRed, false);
        auto answerShape = std::make_unique<MShape>(CString());
        while (graph->elementCount() > planeElements)
            answerShape->addElement(graph->takeElementAt(planeElements));
        m_question->setWorkShape(std::move(graph));
        m_question->setAnswerShape(std::move(answerShape));
    }
    if (keepParameters)
        return;
    // A fixed space is enough when the question type is not 0 or a work shape already provides
    // room; otherwise the space follows the measured height of the answer.
    if (o.m_questionType != 0 || (m_question && m_question->workShape())) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

// Each attempt starts from the parameters the previous one left, so near misses can drift further
// from the answer. The parent is never redrawn. On success the members describe the wrong choice,
// not the answer.
void MTransformationsOfGraphsGenerator::makeWrongChoice(MMathList& out)
{
    bool allKinds = m_bWorkTranslations && m_bWorkDilations && m_bWorkReflections;
    for (int attempt = 1; attempt <= kMaxWrongAttempts; ++attempt) {
        // With some kinds off, few different functions may exist. From attempt 21 on, or once the
        // question has used enough tries, the other kinds are switched on and a fresh set is
        // drawn. They stay on for the question's later wrong choices.
        if (!allKinds && (wrongChoiceTries() >= kTriesBeforeAllKinds || attempt > kAttemptsBeforeAllKinds)) {
            m_bWorkTranslations = true;
            m_bWorkDilations = true;
            m_bWorkReflections = true;
            allKinds = true;
            chooseTransformations();
        } else if (percentChance(90)) {
            alterTransformations();
        } else {
            chooseTransformations();
        }
        // The two calls above change only the parameters; without this step the hash would belong
        // to the previous attempt's g.
        computeTransformed();
        // Neither the answer's function, nor the parent's, nor an earlier
        // wrong answer's, in other words: ⌊x − 1⌋ − 3 is ⌊x − 3⌋ − 1, and
        // ⌊x − 1⌋ + 1 is ⌊x⌋.
        const int hash = m_expTransformed.sampleHash();
        if (hash == m_nAnswerHash || hash == m_expParent.sampleHash()
            || std::find(m_wrongHashes.begin(), m_wrongHashes.end(), hash) != m_wrongHashes.end())
            continue;
        // With A = B = 1 and C = D = 0, describeTransformations would return no lines, which would
        // leave an empty choice.
        if (m_expVertical == MExpression(1) && m_expHorizontal == MExpression(1) && m_expShiftX == MExpression(0) &&
            m_expShiftY == MExpression(0))
            continue;
        // Only accepted choices are recorded; a rejected attempt leaves no trace in the list.
        m_wrongHashes.push_back(hash);
        out = buildAnswer();
        return;
    }
    // Nothing near enough differs from the answer: the question is built
    // afresh rather than offered with a choice missing.
    m_restartRequested = true;
}

// The lines give an order that really turns f into g: factors and reflections first, translations
// last. For 2·f(3·(x - 1)) + 4 that is compress horizontally by 3, expand vertically by 2, right
// 1, up 4. Moving right before compressing would shift the result by only 1/3.
MMathList MTransformationsOfGraphsGenerator::describeTransformations() const
{
    using tquestion::textAndValue;
    MMathList lines;
    const double a = m_dVertical;
    const double b = m_dHorizontal;
    // A horizontal factor works inversely: B = 3 compresses by 3, while B = 1/2 is printed as an
    // expansion by 1/(1/2) = 2. The sign is left to the reflection line.
    if (!tquestion::isOne(std::fabs(b))) {
        const MExpression size = MExpression::abs(m_expHorizontal);
        lines.appendLine(std::fabs(b) > 1 ? textAndValue("compress horizontally by a factor of ", size)
                                          : textAndValue("expand horizontally by a factor of ", MExpression(1) / size));
    }
    if (b < 0)
        lines.appendLine(MMathList(MMathObject("reflect across the y-axis")));
    if (!tquestion::isOne(std::fabs(a))) {
        const MExpression size = MExpression::abs(m_expVertical);
        lines.appendLine(std::fabs(a) > 1 ? textAndValue("expand vertically by a factor of ", size)
                                          : textAndValue("compress vertically by a factor of ", MExpression(1) / size));
    }
    if (a < 0)
        lines.appendLine(MMathList(MMathObject("reflect across the x-axis")));
    // C is added to x, so a negative C moves the graph right. D is added to the result, so a
    // negative D moves it down.
    if (!tquestion::isZero(m_dShiftX))
        tquestion::appendTranslation(lines, "translate right ", "translate left ", m_dShiftX, m_expShiftX);
    if (!tquestion::isZero(m_dShiftY))
        tquestion::appendTranslation(lines, "translate down ", "translate up ", m_dShiftY, m_expShiftY);
    lines.setFontSize(tquestion::kDescriptionFontSize);
    return lines;
}

// Keeps f as a letter instead of inserting the parent. Factors of 1 and shifts of 0 drop out: A =
// 2, B = 1, C = -3, D = 0 gives g(x) = 2f(x - 3).
MMathList MTransformationsOfGraphsGenerator::writeInTermsOfF() const
{
    const MExpression inner =
        MExpression::multiplyNonOne(m_expHorizontal, MExpression::addNonZero(MExpression("x"), m_expShiftX));
    MExpression right = MExpression::addNonZero(
        MExpression::multiplyNonOne(m_expVertical, MExpression::makeEvaluation(MExpression("f"), inner)), m_expShiftY);
    right.simplify(MExpression::CommandNormalizeTerms);
    return tquestion::equationLine("g", right);
}

// The plane is square with equal ranges on both axes, so shapes are not distorted. The smaller
// range of the greatest integer function gives wider steps: at 1.9 inches, 2736 twips are 228 per
// unit for 12 units, against 171 for 16.
std::unique_ptr<MGeometryGraph> MTransformationsOfGraphsGenerator::makeGraph(double inches) const
{
    const int extent = m_nParent == GreatestInteger ? 6 : 8;
    const double side = roundToInt(inches * tquestion::kTwipsPerInch);
    return std::make_unique<MGeometryGraph>(-extent, extent, -extent, extent, side, side, 1, 1, 1, 1, CString(),
                                            MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
}

std::unique_ptr<MGeometryGraph> MTransformationsOfGraphsGenerator::planeWithParent() const
{
    const MPreferences& preferences = currentPreferences();
    // On the first call m_planesUnder is empty, so this branch also records the preferences
    // initially.
    if (!m_planesUnder || !(*m_planesUnder == preferences)) {
        for (std::unique_ptr<MGeometryGraph>& plane : m_parentPlanes)
            plane.reset();
        m_planesUnder = preferences;
    }
    std::unique_ptr<MGeometryGraph>& kept = m_parentPlanes[size_t(m_nParent)];
    if (!kept) {
        kept = makeGraph(kPromptGraphInches);
        kept->graphFunction(m_expParent, kBlue, tquestion::lighter(kBlue), 1, 1, 1, 1, tquestion::kCurvePrecision);
    }
    // A copy, because the caller draws g on it; the kept plane must go on showing f alone.
    return std::make_unique<MGeometryGraph>(*kept);
}

// Descends into nested shapes. The pointers collected still belong to the shape and are valid only
// while it keeps those elements.
void MTransformationsOfGraphsGenerator::collectPolyLines(MShape& shape, std::vector<MSimplePolyLine*>& out)
{
    for (int n = 0; n < shape.elementCount(); ++n) {
        MGeometryElement* element = shape.elementAt(n);
        if (auto* line = dynamic_cast<MSimplePolyLine*>(element))
            out.push_back(line);
        else if (auto* child = dynamic_cast<MShape*>(element))
            collectPolyLines(*child, out);
    }
}

MShape* MTransformationsOfGraphsGenerator::graphTransformed(MGeometryGraph& graph, int color, bool dashed) const
{
    MShape* curve = graph.graphFunction(m_expTransformed, color, tquestion::lighter(color), 1, 1, 1, 1,
                                        tquestion::kCurvePrecision);
    // The curve may be null and may consist of several lines at different depths, so the pen style
    // is set on each line found.
    if (curve && dashed) {
        std::vector<MSimplePolyLine*> lines;
        collectPolyLines(*curve, lines);
        for (MSimplePolyLine* line : lines)
            line->style().setPenStyle(MElementStyle::DashDash);
    }
    return curve;
}

MMathList MTransformationsOfGraphsGenerator::buildPrompt() const
{
    MMathList prompt;
    switch (form()) {
    case Values::TwoGraphsDescribe:
    case Values::TwoGraphsWriteEquation: {
        std::unique_ptr<MGeometryGraph> graph = planeWithParent();
        graphTransformed(*graph, kGreen, true);
        // release gives up ownership here, so the list is the one left to hold the graph.
        prompt.appendShape(graph.release());
        break;
    }
    case Values::TwoEquationsDescribe:
        prompt.appendLine(tquestion::equationLine("f", m_expParent));
        prompt.appendLine(tquestion::equationLine("g", m_expTransformed));
        break;
    case Values::EquationSketchGraph:
        prompt.appendLine(tquestion::equationLine("g", m_expTransformed));
        break;
    case Values::GraphWriteEquation: {
        std::unique_ptr<MGeometryGraph> graph = makeGraph(kPromptGraphInches);
        graphTransformed(*graph, kBlue, false);
        prompt.appendShape(graph.release());
        break;
    }
    case Values::DescriptionWriteEquation: {
        prompt.appendLine(tquestion::equationLine("f", m_expParent));
        MMathList description = describeTransformations();
        // Replaces the smaller size that describeTransformations sets for answers.
        description.setFontSize(tquestion::kPromptDescriptionFontSize);
        for (int line = 0; line < description.lineCount(); ++line)
            prompt.appendLine(*description.lineAt(line));
        break;
    }
    default:
        break;
    }
    return prompt;
}

// Reads the current working parameters, so the same code produces the right answer and, after
// makeWrongChoice has changed them, choices of the same layout.
MMathList MTransformationsOfGraphsGenerator::buildAnswer() const
{
    switch (form()) {
    case Values::TwoGraphsDescribe:
    case Values::TwoEquationsDescribe:
        return describeTransformations();
    case Values::TwoGraphsWriteEquation:
        return writeInTermsOfF();
    case Values::EquationSketchGraph: {
        std::unique_ptr<MGeometryGraph> graph = makeGraph(kAnswerGraphInches);
        graphTransformed(*graph, kBlue, false);
        MMathList answer;
        answer.appendShape(graph.release());
        return answer;
    }
    case Values::GraphWriteEquation: {
        // The parent line is the same in every choice of a question, so the choices differ only in
        // g.
        MMathList answer(MMathObject("Parent: "));
        answer.appendToLastLine(tquestion::equationLine("f", m_expParent));
        answer.appendLine(tquestion::equationLine("g", m_expTransformed));
        return answer;
    }
    case Values::DescriptionWriteEquation:
        return tquestion::equationLine("g", m_expTransformed);
    default:
        return MMathList();
    }
}

void MTransformationsOfGraphsGenerator::setDefaultDirections()
{
    const int f = m_options->m_nComplexity;
    // The form is used as an array index below; for a value outside the table the directions and
    // description stay unchanged.
    if (f < 0 || f >= Values::kFormCount)
        return;
    setStandardDirections(CString(tquestion::kFormTexts[size_t(f)].directions));
    setDescription(CString(tquestion::kFormTexts[size_t(f)].description));
}
