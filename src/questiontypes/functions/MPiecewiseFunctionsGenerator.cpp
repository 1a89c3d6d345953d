/*
 * Builds questions that ask for the graph of a function defined by two or three pieces.
 * buildQuestion draws the domains, then pieces that show well on them, then turns both into
 * conditions, a function and the answer graph. These steps share m_domains, m_pieces, m_conditions
 * and m_function, and each reads what the one before it left, so their order matters. The first
 * build also writes the prompt and prepares wrong graphs that differ only in their ends; a rebuild
 * stops after the answer graph. Drawing is by trial: pieces are sampled against the window and
 * compared at the break points, and a failed search asks for a restart.
 */
#include "questiontypes/functions/MPiecewiseFunctionsGenerator.h"

#include "core/CArchive.h"
#include "core/ExpressionBuilders.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <cmath>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MPiecewiseFunctionsGenerator, CObject, 1)

namespace piecewise {

using Set = MPiecewiseFunctionsGenerator;

// Colours (0x00BBGGRR): graphs in dark blue, the key's curve in red.
constexpr int kGraphColor = 0xAA0000;
constexpr int kKeyColor = 0x0000FF;
// The window, and the sides of the answer graph and of the blank plane.
constexpr int kWindow = 8;
// With 1440 twips to the inch, the answer graph is 1.3 inches wide and the blank plane 2 inches.
constexpr double kAnswerGraphTwips = 1872;
constexpr double kBlankGraphTwips = 2880;
// Text line the graphs sit on.
constexpr int kAlignPixels = 240;
// Wrong graphs with other ends: one per pass.
constexpr int kEndCandidatePasses = 3;
// Of the rebuilt problems, those that draw new domains too.
constexpr int kNewDomainsPercent = 15;
// Two neighbouring values closer than this, and not equal, are a jump too
// small to see on the graph.
constexpr double kSmallestJump = 1.0;
// Values compared at a break point are equal within this.
constexpr double kSameValue = 1e-9;
// A stretch of a piece: sampled every kSampleStep; the piece fails where a
// value leaves ±kWindowValue; a stretch beside an asymptote is sampled from
// kAsymptoteMargin away.
constexpr double kSampleStep = 0.1;
// Stays 1.5 below the window's edge at 8, so an accepted sample never lies at the border.
constexpr double kWindowValue = 6.5;
constexpr double kAsymptoteMargin = 1.25;
constexpr double kStretch = 2.5;
// Twice kStretch: in a longer interval the stretches sampled at its two ends cannot overlap.
constexpr double kShortInterval = 5.0;
// Ends compare as nearly equal with this factor.
constexpr double kNearFactor = 4.0;
// Draws of the two gap widths before both are taken as they come, and the
// width taken then.
constexpr int kMaxGapWidthDraws = 100;

const char* const kDirections = "Sketch the graph of each function.";
const char* const kDescription = "Graphing Piecewise Functions";
const char* const kNamePool = "fffffggghw";

MExpression x()
{
    return MExpression("x");
}

MExpression number(int value)
{
    return MExpression(value);
}

bool coin()
{
    return percentChance(50);
}

bool near(double a, double b)
{
    return nearlyEqual(a, b, kNearFactor);
}

bool valueAt(const MExpression& piece, double at, double& value)
{
    return piece.evaluate(&value, 'x', at) && std::isfinite(value);
}

MSolveRange range(double low, double high, bool lowClosed, bool highClosed)
{
    return MSolveRange(low, high, lowClosed ? 1 : 0, highClosed ? 1 : 0);
}

// x^n + k, k - x^n or (x + (r - a))^n: the variants of the quadratic and
// power kinds.
MExpression powerPiece(int variant, const MExpression& exponent, int anchor)
{
    // The first two variants ignore the anchor and keep their turning or inflection point on the
    // y-axis. The last puts its zero at anchor - r, within 1 of the anchor: with anchor 3 and r =
    // 1 it is (x - 2)^n.
    switch (variant) {
    case 0:
        return (x() ^ exponent) + number(randomIntInRange(-4, 1, false));
    case 1:
        return number(randomIntInRange(-1, 4, false)) - (x() ^ exponent);
    default:
        return (x() + number(randomIntInRange(-1, 1, false) - anchor)) ^ exponent;
    }
}

// The empty plane of the window, `side` twips square.
std::unique_ptr<MGeometryGraph> plane(double side)
{
    return std::make_unique<MGeometryGraph>(-kWindow, kWindow, -kWindow, kWindow, side, side, 1, 1, 1, 1, CString(),
                                            MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
}

MExpression tidied(MExpression piece)
{
    piece.simplify(MExpression::CommandTidy);
    return piece;
}

} // namespace piecewise

namespace pw = piecewise;

MPiecewiseFunctionsGenerator::MPiecewiseFunctionsGenerator()
{
    m_typeCode = kTypeCode;
    // Wrong answers are the answers of rebuilt problems, after the graphs
    // with other ends that each build prepares.
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MPiecewiseFunctionsGenerator::~MPiecewiseFunctionsGenerator() = default;

void MPiecewiseFunctionsGenerator::setDefaultDirections()
{
    setStandardDirections(CString(pw::kDirections));
    setDescription(CString(pw::kDescription));
}

void MPiecewiseFunctionsGenerator::makeWrongChoice(MMathList& out)
{
    // Only a placeholder, since this type takes its wrong answers from rebuilt problems and from
    // the graphs of addEndCandidates.
    out = MMathList(MMathObject("Temporary"));
}

MPiecewiseFunctionsGenerator::DomainShape MPiecewiseFunctionsGenerator::shapeOf(const MSolveRange& domain)
{
    // Infinite ends are recognised by a bound, not by equality with the infinity constants.
    // isEmpty is asked only when both ends are finite.
    const bool fromMinusInfinity = domain.low < -kInfinityBound;
    const bool toPlusInfinity = domain.high > kInfinityBound;
    if (fromMinusInfinity)
        return toPlusInfinity ? WholeLine : LeftRay;
    if (toPlusInfinity)
        return RightRay;
    return domain.isEmpty() ? SinglePoint : Interval;
}

void MPiecewiseFunctionsGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    m_choiceSource = kFromRebuiltAnswers;
    // A rebuild keeps the piece count and the gap setting. Unless it draws new domains it also
    // keeps the break points, with the open and closed ends as the last build left them in
    // m_domains.
    if (!keepParameters) {
        // The third choice is switched off, so the index is 0 or 1 and the count 2 or 3.
        m_nPieceCount = 2 + randomEnabledOf3(o.m_bTwoPieces, o.m_bThreePieces, false);
        m_bHasGap = o.m_bAllowGaps && percentChance(40);
        drawDomains();
    } else if (percentChance(pw::kNewDomainsPercent)) {
        drawDomains();
    }
    // On failure m_pieces may hold a mix of new and earlier pieces, so nothing may be built from
    // it; the answer is still untouched here.
    if (!drawPieces()) {
        m_restartRequested = true;
        return;
    }
    buildConditions();
    buildFunction();
    // Also sets m_answerCurves, which addEndCandidates needs later. The answer takes over the
    // released graph.
    m_answer.appendShape(answerGraph().release());
    if (keepParameters)
        return;

    randomVariable(m_functionName, pw::kNamePool);
    // The prompt must be written before addEndCandidates runs, because that overwrites the
    // conditions and m_function with other ends.
    m_prompt.append(MMathObject(MExpression::makeEvaluation(m_functionName, pw::x())));
    m_prompt.append(MMathObject(" = "));
    m_prompt.appendList(m_function.toMathList());

    m_params[0] = int(m_pieces[0].hashValue());
    m_params[1] = int(m_pieces[1].hashValue());
    m_params[2] = roundToInt(m_domains[0].high);
    if (m_nPieceCount == 3) {
        m_params[3] = int(m_pieces[2].hashValue());
        m_params[4] = roundToInt(m_domains[1].high);
    }

    if (o.m_bProvideBlankGraph)
        addBlankGraph();
    // Comes after everything that reads the question's own ends: the prompt and the blank graph's
    // key.
    addEndCandidates();

    // addBlankGraph sets the work shape, so it has to run before this test. Without a work shape,
    // and for question type 0, the space follows the height of the answer graph plus a margin.
    if (o.m_questionType != 0 || m_question->workShape()) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

std::unique_ptr<MGeometryGraph> MPiecewiseFunctionsGenerator::answerGraph()
{
    std::unique_ptr<MGeometryGraph> curves =
        m_emptyPlanes.copyOf(CString("answer"), [] { return pw::plane(pw::kAnswerGraphTwips); });
    // The curves are drawn without their end dots, so that one set of curves can serve the answer
    // and each graph with other ends.
    m_function.drawOnGraph(*curves, pw::kGraphColor, false, MPiecewiseFunction::CurvesOnly);
    m_answerCurves = std::move(curves);
    return withEndDots(*m_answerCurves, m_function);
}

std::unique_ptr<MGeometryGraph> MPiecewiseFunctionsGenerator::withEndDots(const MGeometryGraph& curves,
                                                                          const MPiecewiseFunction& function)
{
    // Draws on a copy, because the curves passed in are shared with the candidates.
    auto graph = std::make_unique<MGeometryGraph>(curves);
    function.drawOnGraph(*graph, pw::kGraphColor, false, MPiecewiseFunction::EndsOnly);
    graph->alignWithText(pw::kAlignPixels);
    return graph;
}

void MPiecewiseFunctionsGenerator::addBlankGraph()
{
    std::unique_ptr<MGeometryGraph> graph =
        m_emptyPlanes.copyOf(CString("blank"), [] { return pw::plane(pw::kBlankGraphTwips); });
    // Counted before the function is drawn, so that the count marks where the plane's own elements
    // end.
    const int planeElements = graph->elementCount();
    m_function.drawOnGraph(*graph, pw::kKeyColor, false);
    // The plane goes to the student blank; what the drawing added is the key.
    auto answerShape = std::make_unique<MShape>(CString());
    // Each removal moves the later elements down by one, so the same index is taken again and the
    // drawing order is kept. With 20 plane elements and 5 added ones, index 20 is taken five
    // times.
    while (graph->elementCount() > planeElements)
        answerShape->addElement(graph->takeElementAt(planeElements));
    m_question->setWorkShape(std::move(graph));
    m_question->setAnswerShape(std::move(answerShape));
}

void MPiecewiseFunctionsGenerator::addEndCandidates()
{
    m_deferredMode = kByChance;
    for (int pass = 0; pass < pw::kEndCandidatePasses; ++pass) {
        // This also draws flags for infinite ends and for a third domain not in use;
        // buildConditions reads neither.
        for (MSolveRange& domain : m_domains) {
            domain.lowInclusive = pw::coin() ? 1 : 0;
            domain.highInclusive = pw::coin() ? 1 : 0;
        }
        // The coins may close both sides of a shared break point, which would give the function
        // two values there. Both sides may also come out open, and then the point belongs to no
        // piece.
        resolveSharedEndpoints();
        buildConditions();
        if (hasSmallJump())
            continue;
        // Only the ends moved, so the answer's curves stand; the dots are
        // drawn only if chance offers the candidate a slot.
        buildFunction();
        // The function is captured by value because the next pass rebuilds m_function, while the
        // curves are shared and stay alive as long as a candidate holds them.
        addCandidate([curves = m_answerCurves, function = m_function] {
            MMathList candidate;
            candidate.appendShape(withEndDots(*curves, function).release());
            return candidate;
        });
    }
}

// Draws domains whose finite ends are whole numbers from -4 to 4, running from left to right. No
// two domains share a point, except that a piece over the whole line overlaps the lone point of
// the second piece; buildConditions takes that point out again.
void MPiecewiseFunctionsGenerator::drawDomains()
{
    using pw::coin;
    using pw::range;
    const double minusInfinity = kMinusInfinity;
    const double plusInfinity = kPlusInfinity;
    const bool pointDomains = m_options->m_bAllowPointDomains;
    m_domains.fill(MSolveRange());
    if (m_nPieceCount == 2) {
        if (m_bHasGap) {
            if (percentChanceNot(45)) {
                // The stretch between e and e + w belongs to no piece.
                const int w = randomIntInRange(1, 3, false);
                // The upper limit keeps e + w at 4 or less: with w = 3, e goes up to 1 and the
                // second piece starts at 4 at the latest.
                const int e = randomIntInRange(-4, 4 - w, false);
                const bool high = coin();
                m_domains[0] = range(minusInfinity, e, false, high);
                const bool low = coin();
                m_domains[1] = range(e + w, plusInfinity, low, false);
            } else {
                // x = e belongs to no piece.
                const int e = randomIntInRange(-4, 4, false);
                m_domains[0] = range(minusInfinity, e, false, false);
                m_domains[1] = range(e, plusInfinity, false, false);
            }
        } else if (pointDomains && percentChance(25)) {
            const int e = randomIntInRange(-4, 4, false);
            // The first piece counts everywhere but at e, and the second gives the value there.
            // shapeOf reports this domain as WholeLine, and other methods then look for the point
            // in m_domains[1].
            m_domains[0] = range(minusInfinity, plusInfinity, false, false);
            m_domains[1] = range(e, e, true, true);
        } else {
            const int e = randomIntInRange(-4, 4, false);
            // One coin settles both sides, so the break point has exactly one owner: c true gives
            // x ≤ e and x > e, c false gives x < e and x ≥ e.
            const bool c = coin();
            m_domains[0] = range(minusInfinity, e, false, c);
            m_domains[1] = range(e, plusInfinity, !c, false);
        }
        return;
    }

    const auto threeAbutting = [&] {
        const int w = randomIntInRange(4, 6, false);
        // Keeps the right break point at 4 or less: with w = 6, e lies from -4 to -2 and e + w
        // from 2 to 4.
        const int e = randomIntInRange(-4, 4 - w, false);
        const bool c1 = coin();
        const bool c2 = coin();
        m_domains[0] = range(minusInfinity, e, false, c1);
        m_domains[1] = range(e, e + w, !c1, c2);
        m_domains[2] = range(e + w, plusInfinity, !c2, false);
    };
    if (!m_bHasGap) {
        if (pointDomains && percentChance(25)) {
            const int e = randomIntInRange(-4, 4, false);
            // Both neighbours are open at e, so only the middle piece gives a value there.
            m_domains[0] = range(minusInfinity, e, false, false);
            m_domains[1] = range(e, e, true, true);
            m_domains[2] = range(e, plusInfinity, false, false);
        } else {
            threeAbutting();
        }
        return;
    }

    // Mode 0 has abutting pieces, mode 1 a middle interval and mode 2 a middle point with gaps
    // beside them. Without point domains only 0 and 1 can come.
    const int mode = pointDomains ? randomOfThree(22, 45) : (percentChanceNot(33) ? 1 : 0);
    if (mode == 0) {
        // Abutting pieces, with either break point or both left to no piece.
        threeAbutting();
        if (coin()) {
            m_domains[0].highInclusive = 0;
            m_domains[1].lowInclusive = 0;
        }
        if (coin()) {
            m_domains[1].highInclusive = 0;
            m_domains[2].lowInclusive = 0;
        }
        return;
    }
    // Gaps of g1 and g2 on either side of the middle piece, not both empty.
    int g1 = 0;
    int g2 = 0;
    for (int draw = 0; draw < pw::kMaxGapWidthDraws && g1 == 0 && g2 == 0; ++draw) {
        g1 = randomIntInRange(0, 2, false);
        g2 = randomIntInRange(0, 2, false);
    }
    // The loop may run out with both widths still zero; one gap is then forced so that the pieces
    // do not simply abut.
    if (g1 == 0 && g2 == 0)
        g1 = 1;
    if (mode == 1) {
        // The middle piece is at least 4 wide, and the limits keep the last break point at 4 or
        // less. With g1 = g2 = 2, only w = 4 and e = -4 remain: the first piece ends at -4, the
        // middle runs from -2 to 2 and the last starts at 4.
        const int w = randomIntInRange(4, 8 - g1 - g2, false);
        const int e = randomIntInRange(-4, 4 - w - g1 - g2, false);
        const bool high1 = coin();
        m_domains[0] = range(minusInfinity, e, false, high1);
        // Each coin has a statement of its own because C++ leaves the order of evaluating
        // arguments open, and the ends must take the random numbers in a fixed order.
        const bool low2 = coin();
        const bool high2 = coin();
        m_domains[1] = range(e + g1, e + g1 + w, low2, high2);
        const bool low3 = coin();
        m_domains[2] = range(e + g1 + w + g2, plusInfinity, low3, false);
    } else {
        // The middle point lies at e + g1. With g1 = 2, g2 = 1 and e = 1, the pieces end at 1,
        // stand at 3 and start at 4.
        const int e = randomIntInRange(-4, 4 - g1 - g2, false);
        const bool high1 = coin();
        m_domains[0] = range(minusInfinity, e, false, high1);
        m_domains[1] = range(e + g1, e + g1, true, true);
        const bool low3 = coin();
        m_domains[2] = range(e + g1 + g2, plusInfinity, low3, false);
    }
    // One of the gaps may be 0, so two neighbours can meet at a point that both coins closed. The
    // other branches already give a shared end to one piece at most.
    resolveSharedEndpoints();
}

// Fills m_pieces for the current domains, or returns false when the limits on draws run out.
// m_domains must be complete before the call, since the anchor, the sampling and the jump test all
// read it.
bool MPiecewiseFunctionsGenerator::drawPieces()
{
    const Values& o = *m_options;
    const auto drawKind = [&o] {
        // The index drawn is used as the kind in drawPiece, so the flags must stand in the order
        // of the kind codes.
        return randomEnabledOf9(o.m_bUseConstant, o.m_bUseLinear, o.m_bUseQuadratic, o.m_bUseCubicAndHigher,
                                o.m_bUseRational, o.m_bUseRadical, o.m_bUseExponential, o.m_bUseLogarithmic,
                                o.m_bUseAbsoluteValue);
    };
    for (int function = 0; function < kMaxFunctionDraws; ++function) {
        for (int i = 0; i < m_nPieceCount; ++i) {
            bool drawn = false;
            for (int kinds = 0; kinds < kMaxKindsPerPiece && !drawn; ++kinds) {
                const int kind = drawKind();
                for (int attempt = 0; attempt < kTriesPerKind && !drawn; ++attempt) {
                    MExpression piece = drawPiece(kind, m_domains[size_t(i)]);
                    // Equal neighbours would look like one piece. Only the piece to the left is
                    // compared, so the first and third of three may be the same. A rejected piece
                    // uses up one of the tries for its kind.
                    if (i > 0 && m_pieceFacts.equal(piece, m_pieces[size_t(i) - 1]))
                        continue;
                    if (!pieceFitsWindow(piece, m_domains[size_t(i)]))
                        continue;
                    m_pieces[size_t(i)] = std::move(piece);
                    drawn = true;
                }
            }
            // No kind gives a piece that shows on this domain.
            if (!drawn)
                return false;
        }
        // Jumps depend on two pieces together, so this test waits until all are drawn, and a
        // failure draws every piece again.
        if (!hasSmallJump())
            return true;
    }
    return false;
}

MExpression MPiecewiseFunctionsGenerator::drawPiece(int kind, const MSolveRange& domain) const
{
    using pw::number;
    using pw::tidied;
    using pw::x;
    // The anchor is the x near which the graph should show its typical shape: the finite end of a
    // ray or the middle of an interval. For -3 to 1 it is -1. Only some variants use it; the rest
    // rely on pieceFitsWindow to turn down what does not suit the domain.
    double anchorAt = 0.0;
    switch (shapeOf(domain)) {
    case RightRay:
        anchorAt = domain.low;
        break;
    case LeftRay:
    case SinglePoint:
        anchorAt = domain.high;
        break;
    case Interval:
        anchorAt = (domain.low + domain.high) / 2;
        break;
    case WholeLine:
        // The lone point of the other piece.
        anchorAt = m_domains[1].low;
        break;
    }
    const int a = roundToInt(anchorAt);
    // The absolute value has five variants and the others three. The number is drawn for constant
    // and linear pieces too, which do not use it.
    const int variant = randomIntInRange(0, kind == AbsoluteValue ? 4 : 2, false);
    switch (kind) {
    case Constant:
        return number(randomIntInRange(-6, 6, false));
    case Linear: {
        const int m = randomIntInRange(-2, 2, true);
        const int b = randomIntInRange(-4, 4, false);
        MExpression piece = number(m) * x() + number(b);
        piece.simplify(MExpression::CommandSimplify);
        return piece;
    }
    case Quadratic:
        return tidied(pw::powerPiece(variant, number(2), a));
    case CubicAndHigher: {
        // Turns the index 0, 1 or 2 into the exponent 3, 4 or 5.
        const int n = randomOfThree(60, 30) + 3;
        return tidied(pw::powerPiece(variant, number(n), a));
    }
    case Rational:
        switch (variant) {
        case 0:
            return tidied(number(randomIntInRange(-4, 4, true)) / x());
        case 1:
            return tidied(number(1) / x() + number(randomIntInRange(-4, 4, true)));
        default:
            // Puts the asymptote at a - r, at most 1 from the anchor: a = 2 and r = -1 give 1/(x -
            // 3).
            return tidied(number(1) / (x() + number(randomIntInRange(-1, 1, false) - a)));
        }
    case Radical:
        switch (variant) {
        case 0:
            return tidied(MExpression::sqrt(x() + number(randomIntInRange(-4, 4, false))));
        case 1:
            return tidied(number(randomIntInRange(-4, 4, false)) + MExpression::sqrt(x()));
        default:
            // A negative factor gives a graph to the left of zero, which can suit a domain that a
            // root of x alone would miss.
            return tidied(MExpression::sqrt(number(randomIntInRange(-4, 4, true)) * x()));
        }
    case Exponential: {
        const MExpression power = number(randomIntInRange(2, 4, false)) ^ x();
        switch (variant) {
        case 0:
            return tidied(power);
        case 1:
            return tidied(-power);
        default:
            return tidied(power + number(randomIntInRange(-4, 4, true)));
        }
    }
    case Logarithmic: {
        const MExpression ten = number(10);
        switch (variant) {
        case 0:
            return tidied(MExpression::log(ten, x()) + number(randomIntInRange(-4, 4, false)));
        case 1:
            return tidied(number(randomIntInRange(-2, 2, true)) * MExpression::log(ten, x()));
        default:
            return tidied(MExpression::log(ten, x() + number(randomIntInRange(-4, 4, false))));
        }
    }
    // Takes the absolute value, the one kind without a case of its own.
    default:
        switch (variant) {
        case 0:
            return tidied(MExpression::abs(x()) + number(randomIntInRange(-4, 4, false)));
        case 1:
            return tidied(number(randomIntInRange(-2, 2, true)) * MExpression::abs(x()));
        case 2:
            return tidied(MExpression::abs(x() + number(randomIntInRange(-4, 4, false))));
        case 3:
            return tidied(-MExpression::abs(x()));
        default:
            return tidied(MExpression::abs(x()) / number(2));
        }
    }
}

bool MPiecewiseFunctionsGenerator::pieceFitsWindow(const MExpression& piece, const MSolveRange& domain) const
{
    // The shape follows from the ends; a piece over the whole line is
    // sampled about the other piece's point.
    const MPieceFactsCache::Stretch stretch{domain.low, domain.high,
                                            shapeOf(domain) == WholeLine ? m_domains[1].low : 0.0};
    // The key must hold every part of the domains that the test reads. Whether an end is open or
    // closed is left out because the sampling ignores it; a test that came to depend on it would
    // need it in Stretch.
    return m_pieceFacts.fits(piece, stretch, [&] { return pieceFitsWindowUncached(piece, domain); });
}

bool MPiecewiseFunctionsGenerator::pieceFitsWindowUncached(const MExpression& piece, const MSolveRange& domain) const
{
    const double low = domain.low;
    const double high = domain.high;
    // The asymptotes are found once for every stretch sampled.
    const std::vector<double> asymptotes = m_pieceFacts.asymptotesOf(piece, asymptotesOf);
    switch (shapeOf(domain)) {
    case LeftRay:
        // A ray is judged only by the 2.5 units next to its end: x ≤ 3 is sampled from 0.5 to 3.
        return valuesWithinWindow(piece, asymptotes, high - pw::kStretch, high);
    case RightRay:
        return valuesWithinWindow(piece, asymptotes, low, low + pw::kStretch);
    case WholeLine: {
        const double p = m_domains[1].low;
        return valuesWithinWindow(piece, asymptotes, p - pw::kStretch, p + pw::kStretch);
    }
    default:
        // A single point has length 0 and is handled here as well.
        if (high - low <= pw::kShortInterval)
            return valuesWithinWindow(piece, asymptotes, low, high);
        // Both ends must show the piece, while the part between them is not sampled: an interval
        // from 0 to 6 is tested on 0 to 2.5 and on 3.5 to 6.
        return valuesWithinWindow(piece, asymptotes, low, low + pw::kStretch)
            && valuesWithinWindow(piece, asymptotes, high - pw::kStretch, high);
    }
}

std::vector<double> MPiecewiseFunctionsGenerator::asymptotesOf(const MExpression& piece)
{
    MSolutionSet holes;
    MSolutionSet asymptotes;
    piece.discontinuities(holes, asymptotes, nullptr);
    std::vector<double> values;
    // Any other kind of solution set gives an empty list, and the piece is then sampled as if it
    // had no asymptotes.
    if (asymptotes.kind() != MSolutionSet::FiniteList)
        return values;
    for (int i = 0; i < asymptotes.count(); ++i) {
        MExpression at;
        double value = 0.0;
        // An asymptote without a numeric value is left out.
        if (asymptotes.solutionAt(i, at) && at.evaluate(&value))
            values.push_back(value);
    }
    return values;
}

bool MPiecewiseFunctionsGenerator::valuesWithinWindow(const MExpression& piece, double low, double high)
{
    return valuesWithinWindow(piece, asymptotesOf(piece), low, high);
}

bool MPiecewiseFunctionsGenerator::valuesWithinWindow(const MExpression& piece, const std::vector<double>& asymptotes,
                                                      double low, double high)
{
    // A value at an end of the stretch does not show the piece: that end may
    // be an open end of its domain (√(x + 3) where x < -3 has a value only
    // at -3, which the domain leaves out). A single point is its own inside.
    const double insideFrom = low;
    // These keep the ends as given, since low and high may move below. For 1/x where x > 0,
    // sampling starts at 1.25, which differs from the end 0 and so counts as inside.
    const double insideTo = high;
    const bool singlePoint = pw::near(low, high);
    // Only an asymptote at an end moves that end. One further inside is left to the samples around
    // it: 1/(x - 3) from 2 on is -10 at 2.9 and fails. A single point on an asymptote leaves low
    // and high crossed, so nothing is sampled and the piece fails.
    for (const double value : asymptotes) {
        if (pw::near(low, value))
            low += pw::kAsymptoteMargin;
        else if (pw::near(high, value))
            high -= pw::kAsymptoteMargin;
    }
    bool anyDefined = false;
    const MExpression::PointEvaluator valueOf(piece, 'x');
    // Counted steps: a sum of tenths would drift past the last one.
    for (int step = 0;; ++step) {
        const double at = low + step * pw::kSampleStep;
        // The allowance of 0.0001 keeps the last sample when rounding puts it just past the end; a
        // stretch of 2.5 gets 26 samples.
        if (at > high + pw::kSampleStep / 1000)
            break;
        double value = 0.0;
        // A sample without a value is passed over, so a root may cover just a part of the stretch.
        if (!valueOf(at, value) || !std::isfinite(value))
            continue;
        // One value outside is enough to fail: x² from 1 on is sampled up to 3.5 and fails at 2.6,
        // where it is 6.76.
        if (value < -pw::kWindowValue || value > pw::kWindowValue)
            return false;
        const double endTolerance = pw::kSampleStep / 1000;
        if (singlePoint || (std::fabs(at - insideFrom) > endTolerance && std::fabs(at - insideTo) > endTolerance))
            anyDefined = true;
    }
    return anyDefined;
}

bool MPiecewiseFunctionsGenerator::hasSmallJump() const
{
    // Both defined at `at` and apart by less than kSmallestJump; with
    // `equalCounts` an equal value is too close as well.
    const auto tooClose = [this](int first, int second, double at, bool equalCounts) {
        double a = 0.0;
        double b = 0.0;
        // If either piece has no value at the point, there is no jump to judge.
        if (!pw::valueAt(m_pieces[size_t(first)], at, a) || !pw::valueAt(m_pieces[size_t(second)], at, b))
            return false;
        const double apart = std::fabs(a - b);
        return apart < pw::kSmallestJump && (equalCounts || apart > pw::kSameValue);
    };
    // Here an equal value is refused as well: the second piece's lone point would lie on the first
    // piece's curve and could not be told from it.
    if (shapeOf(m_domains[0]) == WholeLine)
        return tooClose(0, 1, m_domains[1].low, true);
    for (int i = 0; i + 1 < m_nPieceCount; ++i) {
        const double at = m_domains[size_t(i)].high;
        // Pieces with a gap between them are not compared.
        if (pw::near(at, m_domains[size_t(i) + 1].low) && tooClose(i, i + 1, at, false))
            return true;
    }
    // The outer pieces meet only when the middle one is a single point, a pair that the loop over
    // neighbours does not reach.
    if (m_nPieceCount == 3 && pw::near(m_domains[0].high, m_domains[2].low)
        && tooClose(0, 2, m_domains[0].high, false))
        return true;
    return false;
}

// Makes sure that a point closed on both sides belongs to one piece only, so the function has a
// single value there. An end closed on one side or on neither stays as it is.
void MPiecewiseFunctionsGenerator::resolveSharedEndpoints()
{
    MSolveRange& first = m_domains[0];
    MSolveRange& middle = m_domains[1];
    const bool middlePoint = shapeOf(middle) == SinglePoint;
    // A point has to include itself whatever the coins gave it, and it wins against both
    // neighbours below.
    if (middlePoint) {
        middle.lowInclusive = 1;
        middle.highInclusive = 1;
    }
    if (pw::near(first.high, middle.low) && first.highInclusive && middle.lowInclusive) {
        if (pw::coin() || middlePoint)
            first.highInclusive = 0;
        else
            middle.lowInclusive = 0;
    }
    if (m_nPieceCount != 3)
        return;
    MSolveRange& last = m_domains[2];
    if (pw::near(middle.high, last.low) && middle.highInclusive && last.lowInclusive) {
        // The coin comes first in the condition, so it is drawn for a middle point as well, though
        // it cannot change the outcome there.
        if (pw::coin() && !middlePoint)
            middle.highInclusive = 0;
        else
            last.lowInclusive = 0;
    }
}

// Writes each domain as the condition shown beside its piece, using the open or closed flags of
// finite ends only. It must run again after any change to the domains and before buildFunction.
void MPiecewiseFunctionsGenerator::buildConditions()
{
    const MExpression variable = pw::x();
    for (int i = 0; i < m_nPieceCount; ++i) {
        const MSolveRange& domain = m_domains[size_t(i)];
        const MExpression low = pw::number(roundToInt(domain.low));
        const MExpression high = pw::number(roundToInt(domain.high));
        MMathList& condition = m_conditions[size_t(i)];
        // The lists are filled again on every pass and rebuild, so old conditions have to go
        // first.
        condition.removeAll();
        switch (shapeOf(domain)) {
        case RightRay:
            condition.append(MMathObject(
                MInequality(variable, domain.lowInclusive ? RelationAtLeast : RelationGreater, low)));
            break;
        case SinglePoint:
            condition.append(MMathObject(MEquation(variable, low)));
            break;
        case Interval:
            // A domain from -2 to 3 that is closed only on the left becomes -2 ≤ x < 3.
            condition.append(MMathObject(MCompoundInequality(low, domain.lowInclusive ? RelationAtMost : RelationLess,
                                                             variable,
                                                             domain.highInclusive ? RelationAtMost : RelationLess,
                                                             high)));
            break;
        case LeftRay:
            condition.append(
                MMathObject(MInequality(variable, domain.highInclusive ? RelationAtMost : RelationLess, high)));
            break;
        case WholeLine:
            // drawDomains makes this shape only with two pieces, so m_domains[1] is the lone
            // point: with the point at 2 the condition reads x ≠ 2.
            condition.append(MMathObject(
                MInequality(variable, RelationNotEqual, pw::number(roundToInt(m_domains[1].low)))));
            break;
        }
    }
}

// Joins m_pieces and m_conditions index by index, so both must already belong to the current
// domains. Clearing first lets each pass of addEndCandidates start from an empty function.
void MPiecewiseFunctionsGenerator::buildFunction()
{
    m_function.clear();
    for (int i = 0; i < m_nPieceCount; ++i)
        m_function.addPiece(m_pieces[size_t(i)], m_conditions[size_t(i)]);
}
