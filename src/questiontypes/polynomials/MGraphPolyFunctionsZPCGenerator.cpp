/*
 * Builds one question about a random polynomial: its prompt, its answer and the wrong choices
 * beside it. A fresh call of buildQuestion draws the polynomial, writes the prompt and the answer,
 * then offers candidates; a call with keepParameters turns the question just built into a wrong
 * one, so it has to follow a fresh call, whose m_polynomial, part counts and m_answerMeaning it
 * reuses. buildTextAnswer leaves a compact text of what it wrote in m_textMeaning, and comparing
 * that with m_answerMeaning shows when a choice only repeats the answer. A build that cannot
 * finish sets m_restartRequested and returns.
 */
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "geometry/MLabel.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MGraphPolyFunctionsZPCGenerator, CObject, 1)

namespace polygraphs {

const char* const kContext = "MGraphPolyFunctionsZPCGenerator";
constexpr int kCurveColor = 0xAA0000;
constexpr int kMarkColor = 0xFF0000;
constexpr int kAnswerCurveColor = 0x0000FF;
constexpr double kMinStep = 0.01;
constexpr int kAlignPixels = 240;
// The written answer beside a plane: 7 points, this far right of its edge.
constexpr int kLabelFontSize = -140;
constexpr int kLabelGap = 204;
// Where the end behaviour is read off.
constexpr double kFarLeft = -20.0;
constexpr double kFarRight = 20.0;
// Counts from 1 to 6 offered to a turns-only question: far more than its
// four wrong slots need (the chance that 40 draws miss a count is tiny).
constexpr int kTurnCandidates = 40;

// A text without a translation comes back as it was passed in, so the English source strings serve
// as the fallback.
CString tr(const char* text)
{
    return CString(QCoreApplication::translate(kContext, text));
}

MMathObject text(const char* value)
{
    return MMathObject(tr(value));
}

MExpression evaluation()
{
    return MExpression::makeEvaluation(MExpression("f"), MExpression("x"));
}

// sign is 1 or -1 and becomes the sign of the term.
MExpression infinity(int sign)
{
    return MExpression(MTerm(SymbolCodeInfinity, 1, sign));
}

// The directions' phrases in the order A (turns) to E (graph); empty when
// the part is not asked.
std::array<std::string, 5> phrases(const MGraphPolyFunctionsZPCOptionFields& o)
{
    // The slot numbers matter: directionsText treats slots 3 and 4, the end behavior and the
    // graph, differently from the three before them.
    std::array<std::string, 5> list;
    if (o.m_bStateTurns)
        list[0] = "state the maximum number of turns the graph could make";
    if (o.m_bFindZeros)
        list[1] = "determine the real zeros and state the multiplicity of any repeated zeros";
    // Both intercept parts share slot 2, so asking for both gives one phrase here although
    // textPartCount counts two parts.
    if (o.m_bStateCrosses && o.m_bStateBounces)
        list[2] = "list the x-intercepts where the graph crosses the x-axis and those where it does not cross "
                  "the x-axis";
    else if (o.m_bStateCrosses)
        list[2] = "list the x-intercepts where the graph crosses the x-axis";
    else if (o.m_bStateBounces)
        list[2] = "list the x-intercepts where the graph does not cross the x-axis";
    if (o.m_bDescribeEndBehavior)
        list[3] = "describe the end behavior";
    if (o.m_bSketchGraph)
        list[4] = "sketch the graph";
    return list;
}

// A zero as a number, rounded so that equal values written alike or not
// compare equal.
long long zeroKey(const MExpression& zero)
{
    // Scaling by a million and rounding makes 1/2 and 0.5 both give 500000, however the solver
    // wrote them.
    double value = 0.0;
    if (!zero.evaluate(&value))
        return std::numeric_limits<long long>::min();
    return std::llround(value * 1e6);
}

// What a row of values means: the set of its values, in increasing order.
std::string valuesMeaning(std::vector<long long> values)
{
    // Sorting has to come first because unique removes only neighbouring repeats. The values 3, 1,
    // 3 give "1,3,;" and an empty row gives ";". The closing semicolon keeps one row's values from
    // running into the next row's.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::string out;
    for (long long v : values)
        out += std::to_string(v) + ",";
    return out + ";";
}

std::string capitalised(std::string s)
{
    // Changes only a first letter from a to z; an empty string or another first character comes
    // back as it was.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = char(s[0] - 'a' + 'A');
    return s;
}

} // namespace polygraphs

namespace pg = polygraphs;

// The two "NOT SET" texts stand until setDefaultDirections replaces them with texts composed from
// the options.
MGraphPolyFunctionsZPCGenerator::MGraphPolyFunctionsZPCGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
}

MGraphPolyFunctionsZPCGenerator::~MGraphPolyFunctionsZPCGenerator() = default;

// Starts from one of two titles and adds a fragment for each written part asked, in a fixed order:
// the graph with the turns gives "Graphing Polynomials, # Turns".
CString MGraphPolyFunctionsZPCGenerator::descriptionText() const
{
    const Values& o = *m_options;
    QString text = QCoreApplication::translate(pg::kContext, o.m_bSketchGraph ? "Graphing Polynomials"
                                                                              : "Graphs of Polynomials");
    const std::array<std::pair<bool, const char*>, 5> parts = {{
        {o.m_bStateTurns, ", # Turns"},
        {o.m_bFindZeros, ", Real Zeros"},
        {o.m_bStateCrosses, ", X-int. Crosses"},
        {o.m_bStateBounces, ", X-int. No Crosses"},
        {o.m_bDescribeEndBehavior, ", End Behavior"},
    }};
    for (const auto& [asked, part] : parts) {
        if (asked)
            text += QCoreApplication::translate(pg::kContext, part);
    }
    return CString(text);
}

// Collects the phrases that are not empty and picks a sentence form by how many there are and
// which. The indexes in asked rise, so the test for the pair of end behavior and graph needs to
// look at one order only.
CString MGraphPolyFunctionsZPCGenerator::directionsText() const
{
    const std::array<std::string, 5> all = pg::phrases(*m_options);
    std::vector<size_t> asked;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!all[i].empty())
            asked.push_back(i);
    }
    constexpr size_t kEnds = 3;
    constexpr size_t kGraph = 4;
    std::string text;
    if (asked.size() == 1 && asked[0] < kEnds) {
        text = "For each function, " + all[asked[0]] + ".";
    } else if (asked.size() == 1) {
        // The phrases for the end behavior and the graph run straight on into "of each function",
        // as in "Sketch the graph of each function." The other phrases do not, and take the form
        // that opens with "For each function".
        text = pg::capitalised(all[asked[0]] + " of each function.");
    } else if (asked.size() == 2 && asked[0] == kEnds && asked[1] == kGraph) {
        text = pg::capitalised(all[kEnds] + " and " + all[kGraph] + " of each function.");
    } else if (asked.size() == 2) {
        text = "For each function, " + all[asked[0]] + " and " + all[asked[1]] + ".";
    } else {
        // Three or more phrases become a numbered list. The number counts the phrases asked, not
        // their slots, so turns, zeros and graph are numbered (1), (2) and (3), with "and" before
        // the last.
        text = "For each function: ";
        for (size_t n = 0; n < asked.size(); ++n) {
            if (n > 0)
                text += ", ";
            if (n + 1 == asked.size())
                text += "and ";
            text += "(" + std::to_string(n + 1) + ") " + all[asked[n]];
        }
        text += ".";
    }
    // The finished sentence is the lookup key, so a translation applies only when it exists for
    // this exact combination of parts; otherwise the English sentence is shown.
    return CString(QCoreApplication::translate(pg::kContext, text.c_str()));
}

void MGraphPolyFunctionsZPCGenerator::setDefaultDirections()
{
    setStandardDirections(directionsText());
    // The composed text can run past what a set description holds.
    setDescription(CString::fromQString(setdescriptions::fitted(descriptionText().toQString())));
}

void MGraphPolyFunctionsZPCGenerator::makeWrongChoice(MMathList& out)
{
    out = MMathList(MMathObject("Temporary"));
}

// With keepParameters the prompt and m_params stay as the fresh build left them, even when
// m_polynomial is replaced. Without it everything is drawn anew. Either way an early return with
// m_restartRequested set leaves the answer unfinished or unusable.
void MGraphPolyFunctionsZPCGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    m_choiceSource = kFromRebuiltAnswers;
    if (keepParameters) {
        // A wrong choice: another polynomial of the degree, or the answer of
        // this one altered.
        if (percentChance(40)) {
            const int degree = m_polynomial.degree();
            for (int draw = 0; draw < kMaxOtherPolynomialDraws; ++draw) {
                MExpression other;
                // The sign is drawn afresh, so the other polynomial can open the opposite way. The
                // loop goes round again only when the draw equals the current polynomial.
                if (!randomPolynomial(degree, percentChance(50), other)) {
                    m_restartRequested = true;
                    return;
                }
                if (!(other == m_polynomial)) {
                    // From here m_polynomial is the wrong choice's polynomial, and a further call
                    // on this object starts from it. Only m_answerMeaning still describes the
                    // question's own answer.
                    m_polynomial = std::move(other);
                    m_answer = buildAnswer(m_polynomial, false);
                    // Different polynomials can have the same written answer: x^2 - 4 and -(x^2 -
                    // 4) share their zeros and their number of turns. A graph tells them apart, so
                    // the test is for written answers alone.
                    if (!o.m_bSketchGraph && m_textMeaning == m_answerMeaning)
                        m_restartRequested = true;
                    return;
                }
            }
            m_restartRequested = true;
            return;
        }
        if (o.m_bSketchGraph) {
            // The altered answer of a graph is the same graph, which the
            // question would refuse: build again without drawing it.
            m_restartRequested = true;
            return;
        }
        m_answer = buildAnswer(m_polynomial, true);
        // An altered written answer can say what the answer says in other
        // words (the zeros in another order, one listed twice): build again.
        if (!o.m_bSketchGraph && m_textMeaning == m_answerMeaning)
            m_restartRequested = true;
        return;
    }

    // Both counts must be set before the prompt and the answer are built: plotOnGraph,
    // buildTextAnswer and limitLine read them to decide on the label, the captions and the indent.
    m_nTextPartCount = o.textPartCount();
    m_nPartCount = m_nTextPartCount + (o.m_bSketchGraph ? 1 : 0);
    // A loaded record was repaired and the panel keeps a degree checked;
    // options set past both still end here.
    int degree = 0;
    // Draws a degree and keeps it if its box is checked. With one of the four degrees checked,
    // even draws miss three times in four, so 200 misses in a row are next to impossible.
    for (int draw = 0; draw < kMaxDegreeDraws && degree == 0; ++draw) {
        const int d = randomIntInRange(kMinDegree, kMaxDegree, false);
        if (o.degreeAllowed(d))
            degree = d;
    }
    if (degree == 0 || m_nPartCount == 0) {
        m_restartRequested = true;
        return;
    }
    const bool negate = percentChance(40);
    if (!randomPolynomial(degree, negate, m_polynomial)) {
        m_restartRequested = true;
        return;
    }

    m_prompt = buildPrompt();
    m_answer = buildAnswer(m_polynomial, false);
    // Copied before any altered answer is built, because each call of buildTextAnswer overwrites
    // m_textMeaning.
    m_answerMeaning = m_textMeaning;
    m_params[0] = int(m_polynomial.hashValue());
    m_params[1] = m_polynomial.degree();
    m_params[2] = o.partBits();

    m_deferredMode = kInOrder;
    m_choiceCount = 5;
    addSingleTopicChoices();
    // Altered written answers; a graph's would be the answer's own plane
    // again (its label is never altered), so none is drawn.
    for (int i = 0; !o.m_bSketchGraph && i < 3; ++i) {
        MMathList candidate = buildAnswer(m_polynomial, true);
        // Each change in an altered answer has its own chance, so none may have happened. Such a
        // copy of the answer is dropped, and fewer than three candidates may be added.
        if (m_textMeaning != m_answerMeaning)
            addCandidate(candidate);
    }

    // The order of the tests matters: a multiple-choice question gets the compact space whatever
    // it asks. Three written parts without a graph get 3 * 700 = 2100; a graph without a blank
    // plane gets kGraphSpace or 400 per written part, whichever is larger.
    if (o.m_questionType != 0)
        m_answerSpace = kCompactAnswerSpace;
    else if (o.m_bSketchGraph && o.m_bProvideBlankGraph)
        m_answerSpace = kBlankPlaneSpace;
    else if (!o.m_bSketchGraph)
        m_answerSpace = kSpacePerTextPart * m_nTextPartCount;
    else
        m_answerSpace = std::max(kGraphSpace, 400 * m_nTextPartCount);
}

void MGraphPolyFunctionsZPCGenerator::drawCurve(MGeometryGraph& plane, const MExpression& p) const
{
    plane.graphFunction(p, pg::kCurveColor, pg::kMarkColor, 1, 0, 0, 0, pg::kMinStep);
}

MMathList MGraphPolyFunctionsZPCGenerator::buildPrompt()
{
    const Values& o = *m_options;
    MMathList prompt(MMathObject(MEquation(pg::evaluation(), m_polynomial)));
    if (o.m_bSketchGraph && o.m_bProvideBlankGraph) {
        std::unique_ptr<MGeometryGraph> work = makePlane(kWorkPlaneTwips);
        std::unique_ptr<MGeometryGraph> answer = makePlane(kWorkPlaneTwips);
        // Counted before the curve and label are added, so that the loop below removes just the
        // plane's own elements. It deletes index 0 each time because the rest move down, and it
        // relies on plotOnGraph adding its elements behind those already there.
        const int planeElements = answer->elementCount();
        plotOnGraph(*answer, m_polynomial, kWorkPlaneTwips);
        answer->setColorRecursively(pg::kAnswerCurveColor, std::nullopt, true);
        // The axes, grid and numbers go: the student's blank plane shows
        // them under the red curve and its label.
        for (int i = 0; i < planeElements; ++i)
            answer->deleteElementAt(0);
        // The question takes over both planes, so neither pointer may be used after this.
        m_question->setWorkShape(std::move(work));
        m_question->setAnswerShape(std::move(answer));
    }
    if (o.m_bGivenSketch) {
        std::unique_ptr<MGeometryGraph> given = makePlane(kGivenPlaneTwips);
        // Draws the curve directly, because plotOnGraph would leave the curve out when no graph is
        // asked and would print the written answers beside the plane.
        drawCurve(*given, m_polynomial);
        MMathList line;
        line.appendShape(given.release());
        prompt.appendLine(line);
    }
    return prompt;
}

// perturb has an effect only when no graph is asked. With a graph the answer is a plane holding
// the curve of p and, if written parts are asked too, their unaltered answers as a label.
MMathList MGraphPolyFunctionsZPCGenerator::buildAnswer(const MExpression& p, bool perturb)
{
    if (!m_options->m_bSketchGraph)
        return buildTextAnswer(p, perturb);
    std::unique_ptr<MGeometryGraph> plane = answerPlane();
    plotOnGraph(*plane, p, kAnswerPlaneTwips);
    plane->alignWithText(pg::kAlignPixels);
    MMathList answer;
    answer.appendShape(plane.release());
    return answer;
}

void MGraphPolyFunctionsZPCGenerator::plotOnGraph(MGeometryGraph& plane, const MExpression& p, int size)
{
    if (m_options->m_bSketchGraph)
        drawCurve(plane, p);
    if (m_nTextPartCount > 0) {
        // This call also overwrites m_textMeaning and, when zeros are asked, m_zeros.
        MMathList written = buildTextAnswer(p, false);
        written.setFontSize(pg::kLabelFontSize);
        // size must be the size the plane was made with. A plane of size 4000 reaches 2000 from
        // its centre, so the label goes to (2204, 2000), beside the top right corner.
        auto label = std::make_unique<MLabel>(written, MPoint(size / 2 + pg::kLabelGap, size / 2), MVector(0.0, 0.0),
                                              CString());
        label->setAlignment(0);
        plane.addElement(std::move(label));
    }
}

// Writes the asked parts in a fixed order and records the same facts in m_textMeaning. For x(x -
// 2)^2 with turns, zeros and both intercept parts asked, the record is
// "t2;z1,16000002,;c0,;b2000000,;". With perturb each part is altered by its own chance, so the
// result can still be right and the caller has to compare meanings.
MMathList MGraphPolyFunctionsZPCGenerator::buildTextAnswer(const MExpression& p, bool perturb)
{
    const Values& o = *m_options;
    // The graph counts as a part here, so a single written part beside a graph is captioned too,
    // while a part asked alone is not.
    const bool labelled = m_nPartCount > 1;
    m_textMeaning.clear();
    MVerticalList rows;
    MMathList row;
    const auto endRow = [&rows, &row]() {
        rows.appendLine(row);
        row = MMathList();
    };
    if (o.m_bStateTurns) {
        // A polynomial of degree n turns at most n - 1 times. Degree 4 gives 3, and the altered
        // degrees 3 and 5 give 2 and 4.
        int t = p.degree();
        if (perturb && !percentChance(50))
            t += randomIntInRange(-1, 1, true);
        QString turns = QString::number(t - 1);
        if (labelled)
            turns.prepend(QCoreApplication::translate(pg::kContext, "Max # turns: "));
        row.append(MMathObject(CString(turns)));
        endRow();
        m_textMeaning += "t" + std::to_string(t - 1) + ";";
    }
    if (o.asksZeros()) {
        m_zeros = MSolutionSet();
        m_zeros.setCountMultiplicity(true);
        p.solveForZero(m_zeros, nullptr);
        m_zeros.removeNonReal();
        // The zeros are altered before any row is written, so the zeros row and both intercept
        // rows agree on the same altered values.
        if (perturb && percentChance(50))
            m_zeros.transformEach(600, 2, 40, 0);
        // The solver lists zeros factor by factor; a reader looks for them
        // from left to right.
        m_zeros.sort();
        if (o.m_bFindZeros) {
            std::vector<long long> pairs;
            for (int i = 0; i < m_zeros.count(); ++i) {
                MExpression zero;
                const int multiplicity = m_zeros.solutionAndMultiplicityAt(i, zero);
                // Multiplying by 8 leaves room for the multiplicity, which stays below 8 for these
                // degrees. The zero 0.5 with multiplicity 2 gives 500000 * 8 + 2 = 4000002, so the
                // same zero with another multiplicity counts as a different answer.
                pairs.push_back(pg::zeroKey(zero) * 8 + multiplicity);
            }
            m_textMeaning += "z" + pg::valuesMeaning(pairs);
            if (labelled)
                row.append(pg::text("Real zeros: "));
            if (m_zeros.count() == 0)
                row.append(pg::text("None"));
            else
                row.append(MMathObject(m_zeros));
            endRow();
        }
        // Drawn once for both intercept rows: when set, each of them lists every zero whatever its
        // multiplicity.
        const bool allZeros = perturb && percentChance(50);
        // The curve changes sign at a zero of odd multiplicity and so crosses the axis there; at
        // an even one it only touches. (x - 1)^3 (x + 2)^2 crosses at 1 and does not cross at -2.
        // A row that finds no match says "None".
        const auto intercepts = [&](const char* caption, int parity) {
            if (labelled)
                row.append(pg::text(caption));
            bool any = false;
            std::vector<long long> listed;
            for (int i = 0; i < m_zeros.count(); ++i) {
                MExpression zero;
                const int multiplicity = m_zeros.solutionAndMultiplicityAt(i, zero);
                if (!allZeros && multiplicity % 2 != parity)
                    continue;
                if (any)
                    row.append(MMathObject(", "));
                row.append(MMathObject(zero));
                listed.push_back(pg::zeroKey(zero));
                any = true;
            }
            m_textMeaning += (parity ? "c" : "b") + pg::valuesMeaning(listed);
            if (!any)
                row.append(pg::text("None"));
            endRow();
        };
        if (o.m_bStateCrosses)
            intercepts("x-int, crosses: ", 1);
        if (o.m_bStateBounces)
            intercepts("x-int, doesn't cross: ", 0);
    }
    if (o.m_bDescribeEndBehavior) {
        double left = 0.0;
        double right = 0.0;
        // The sign of the value far out stands for the infinite limit, which holds as long as all
        // real zeros lie between the two sample points. -x^3 gives 8000 at -20 and -8000 at 20,
        // recorded as "e+-".
        m_polynomial.evaluate(&left, 'x', pg::kFarLeft);
        m_polynomial.evaluate(&right, 'x', pg::kFarRight);
        if (perturb) {
            // The two ends flip independently, so in one case out of four neither does.
            if (percentChance(50))
                left = -left;
            if (percentChance(50))
                right = -right;
        }
        // The caption gets a row of its own, and the two limits follow under it.
        if (labelled) {
            row.append(pg::text("End behavior: "));
            endRow();
        }
        m_textMeaning += std::string("e") + (left < 0 ? "-" : "+") + (right < 0 ? "-" : "+");
        row = limitLine(false, pg::infinity(left < 0 ? -1 : 1));
        endRow();
        row = limitLine(true, pg::infinity(right < 0 ? -1 : 1));
        endRow();
    }
    return MMathList(MMathObject(rows));
}

// right chooses whether x goes to infinity or to minus infinity. value need not be infinite:
// addSingleTopicChoices passes small integers for wrong choices.
MMathList MGraphPolyFunctionsZPCGenerator::limitLine(bool right, const MExpression& value) const
{
    MMathList line;
    // The indent sets the limits under the "End behavior" caption, which buildTextAnswer writes
    // under the same condition.
    if (m_nPartCount > 1)
        line.append(MMathObject("   "));
    const MExpression limit =
        MExpression::makeLimit(MExpression("x"), pg::infinity(right ? 1 : -1), pg::evaluation(), 0);
    line.append(MMathObject(MEquation(limit, value)));
    return line;
}

void MGraphPolyFunctionsZPCGenerator::addSingleTopicChoices()
{
    const Values& o = *m_options;
    // The equality covers two cases at once: neither of the two parts asked, and both asked. Past
    // this line exactly one of them is.
    if (o.m_bSketchGraph || o.asksZeros() || o.m_bStateTurns == o.m_bDescribeEndBehavior)
        return;
    if (o.m_bStateTurns) {
        // Other counts from 1 to 6; repeats and the answer are refused when
        // the slots are filled, so enough draws are offered to fill them.
        for (int i = 0; i < pg::kTurnCandidates; ++i) {
            // Has the form buildTextAnswer gives a part asked alone, a vertical list without a
            // caption, so that a candidate that equals the answer also looks like it.
            MVerticalList rows;
            rows.appendLine(MMathList(MMathObject(CString(QString::number(randomIntInRange(1, 6, false))))));
            addCandidate(MMathList(MMathObject(rows)));
        }
        return;
    }
    const auto endRow = [this](const MExpression& left, const MExpression& right) {
        MVerticalList rows;
        rows.appendLine(limitLine(false, left));
        rows.appendLine(limitLine(true, right));
        return MMathList(MMathObject(rows));
    };
    // These four pairs are all the sign combinations, so one of them is the answer itself and
    // three are left as wrong choices.
    for (const auto& [l, r] : std::array<std::pair<int, int>, 4>{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}})
        addCandidate(endRow(pg::infinity(l), pg::infinity(r)));
    // Supplies a fourth wrong choice. Each branch below puts an integer from -1 to 1 in place of
    // at least one limit, which no polynomial of these degrees can have, so it never equals the
    // answer.
    MExpression left = pg::infinity(percentChance(50) ? 1 : -1);
    MExpression right = pg::infinity(percentChance(50) ? 1 : -1);
    // Only the left limit is finite in 40% of cases, only the right in 0.6 * 0.66, about 40%, and
    // both in the remaining 20% or so.
    if (percentChance(40)) {
        left = MExpression(randomIntInRange(-1, 1, false));
    } else if (percentChance(66)) {
        right = MExpression(randomIntInRange(-1, 1, false));
    } else {
        left = MExpression(randomIntInRange(-1, 1, false));
        right = MExpression(randomIntInRange(-1, 1, false));
    }
    addCandidate(endRow(left, right));
}
