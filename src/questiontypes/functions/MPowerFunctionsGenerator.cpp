/*
 * Builds questions on power functions f(x) = c x^p, answered by a list of properties, a graph or
 * both. A kind from 0 to 9 fixes the sign and parity of the power; drawPowerAndConstant turns it
 * into numbers, and familyOf maps it to a table row from which buildAnswerText writes the
 * properties. buildQuestion runs once for the question and again, with keepParameters set, for
 * each wrong choice, which is a full answer to another function. The runs share m_nLastKind and
 * m_printedLists, so the question has to be built before its wrong choices.
 */
#include "questiontypes/functions/MPowerFunctionsGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"

#include <QCoreApplication>

#include <algorithm>

#include <array>
#include <numeric>

IMPLEMENT_RUNTIME_CLASS(MPowerFunctionsGenerator, CObject, 1)

namespace powerfunctions {

const char* const kContext = "MPowerFunctionsGenerator";
const char* const kDescription = "Power Functions";

// Colours (0x00BBGGRR): graphs in dark blue with blue marks; the key's
// curve and text in red.
constexpr int kCurveColor = 0xAA0000;
constexpr int kMarkColor = 0xFF0000;
constexpr int kKeyCurveColor = 0x0505F0;
constexpr int kKeyColor = 0x0000FF;
// Half the width of the plane: both axes run from -8 to 8.
constexpr int kWindow = 8;
// A twip is 1/1440 inch, so the work plane is 2 inches square and the small one below 1.3 inches.
constexpr double kBlankGraphTwips = 2880;
constexpr double kSmallGraphTwips = 1872;
constexpr double kSamplingStep = 0.01;
// Label sizes in twentieths of a point, negative: a fixed size.
constexpr int kKeyTextSize = -240;
constexpr int kSmallTextSize = -140;
// Anchors are in twips on their own plane. Both sit at half its height, 1440 of 2880 and 936 of
// 1872, and right of the middle; a change of plane size calls for a new anchor.
const MPoint kKeyTextAnchor(1840, 1440);
const MPoint kSmallTextAnchor(1266, 936);
constexpr int kAlignPixels = 240;

// Phrases of the six properties, in the order of the answer's sections.
constexpr std::array<const char*, 6> kPhrases = {"power and constant of variation",
                                                 "domain and range",
                                                 "intercepts",
                                                 "end behavior",
                                                 "continuity",
                                                 "regions of increase and decrease"};

CString tr(const char* text)
{
    return CString(QCoreApplication::translate(kContext, text));
}

MMathObject text(const char* words)
{
    return MMathObject(tr(words));
}

MExpression x()
{
    return MExpression("x");
}

MExpression infinity()
{
    return MExpression("infinity");
}

// The intervals an answer names.
enum Interval { Whole, Positive, Negative, FromZero, Punctured };

// Appends to a line already begun, so callers write the label first. Open intervals are printed as
// ordered pairs, which look the same: (0, infinity).
void appendInterval(MMathList& line, Interval interval)
{
    const auto pair = [](MExpression a, MExpression b) { return MMathObject(MOrderedPair(a, b)); };
    switch (interval) {
    case Whole:
        line.append(pair(-infinity(), infinity()));
        break;
    case Positive:
        line.append(pair(MExpression(0), infinity()));
        break;
    case Negative:
        line.append(pair(-infinity(), MExpression(0)));
        break;
    case FromZero:
        // An ordered pair has round brackets at both ends, so the half-open [0, infinity) is put
        // together from single pieces.
        line.append(MMathObject("["));
        line.append(MMathObject(MExpression(0)));
        line.append(MMathObject(", "));
        line.append(MMathObject(infinity()));
        line.append(MMathObject(")"));
        break;
    case Punctured:
        line.append(pair(-infinity(), MExpression(0)));
        line.append(MMathObject("\u222A"));
        line.append(pair(MExpression(0), infinity()));
        break;
    }
}

// What the answer says of each family of kinds.
enum Limit { MinusInfinity, Zero, PlusInfinity, NoLimit };
struct Family
{
    // The rows hold only for a positive constant, which drawPowerAndConstant keeps to. A negative
    // one would turn over the range, the limits and the directions of increase.
    Interval domain;
    Interval range;
    bool intercepts;
    Limit atMinusInfinity; // NoLimit: not asked, x < 0 is outside the domain
    Limit atPlusInfinity;
    bool continuous; // else an infinite discontinuity at 0
    // Read only when continuous is true; in the two punctured rows its value has no effect.
    Interval continuousOn;
    // Plain int because -1 is not an Interval; test for it before the cast.
    int increasing; // an Interval, or -1 for none
    int decreasing;
    // Takes precedence over the two fields above, which can name only one interval each.
    bool decreasingOnBothHalves;
};
// Families by familyOf: even-like, odd-like, negative even-like, negative
// odd-like, even root, negative even root.
const std::array<Family, 6> kFamilies = {{
    {Whole, FromZero, true, PlusInfinity, PlusInfinity, true, Whole, Positive, Negative, false},
    {Whole, Whole, true, MinusInfinity, PlusInfinity, true, Whole, Whole, -1, false},
    {Punctured, Positive, false, Zero, Zero, false, Whole, Negative, Positive, false},
    {Punctured, Punctured, false, Zero, Zero, false, Whole, -1, -1, true},
    {FromZero, FromZero, true, NoLimit, PlusInfinity, true, FromZero, Positive, -1, false},
    {Positive, Positive, false, NoLimit, Zero, true, Positive, -1, Positive, false},
}};
// Indexed by kind. Fractions join the integers they behave like: kind 4, odd over odd such as
// x^(1/3), is odd-like and shares family 1 with x^3, while kind 5, even over odd such as x^(2/3),
// shares family 0 with x^2. Kinds 7 to 9 are the negatives of 4 to 6.
constexpr std::array<int, 10> kFamilyOfKind = {0, 1, 2, 3, 1, 0, 4, 3, 2, 5};

// The default serves Zero. NoLimit would also print as 0, so buildAnswerText has to skip it
// beforehand.
MExpression limitValue(Limit limit)
{
    switch (limit) {
    case MinusInfinity:
        return -infinity();
    case PlusInfinity:
        return infinity();
    default:
        return MExpression(0);
    }
}

MMathList line(const char* words)
{
    return MMathList(text(words));
}

void appendInterceptsLine(MMathList& answer, const MExpression& s, const MExpression& t)
{
    // Braces are needed: with parentheses the line would declare a function named items instead of
    // a list.
    MMathList items{MMathObject(x())};
    items.append(text("-intercept: "));
    items.append(MMathObject(s));
    items.append(text("  "));
    items.append(MMathObject(MExpression("y")));
    items.append(text("-intercept: "));
    items.append(MMathObject(t));
    answer.appendLine(items);
}

MMathList discontinuityLine(int at)
{
    MMathList items = line("Infinite discontinuity at ");
    items.append(MMathObject(MEquation(x(), MExpression(at))));
    return items;
}

MExpression fOfX()
{
    return MExpression::makeEvaluation(MExpression("f"), x());
}

// -1 or 1.
int unitDraw()
{
    return randomIntInRange(-1, 1, true);
}

} // namespace powerfunctions

namespace pf = powerfunctions;

MPowerFunctionsGenerator::MPowerFunctionsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MPowerFunctionsGenerator::~MPowerFunctionsGenerator() = default;

// Builds one sentence from the chosen properties. With intercepts, end behavior and continuity
// chosen it reads "intercepts, end behavior, and continuity." With neither a property nor the
// sketch chosen, only the description is set.
void MPowerFunctionsGenerator::setDefaultDirections()
{
    const Values& o = *m_options;
    // Same order as kPhrases, since one index p reads both.
    const std::array<bool, 6> asked = {o.m_bConstants,  o.m_bDomainRange, o.m_bIntercepts,
                                       o.m_bEndBehavior, o.m_bContinuity,  o.m_bIncreaseDecrease};
    // Must equal the number of true entries in asked: the final full stop and the ", and " are
    // placed by counting up to it.
    const int n = o.propertyCount();
    if (n > 0) {
        QString directions = QCoreApplication::translate(pf::kContext, "Consider each power function.  Determine the ");
        int i = 0;
        for (size_t p = 0; p < asked.size(); ++p) {
            if (!asked[p])
                continue;
            directions += QCoreApplication::translate(pf::kContext, pf::kPhrases[p]);
            // i counts the phrases written so far, not the position p. For n = 3 the separators
            // are ", " then ", and " then "."; for n = 1 the first phrase gets the full stop at
            // once.
            directions += i == n - 1   ? QStringLiteral(".")
                          : i == n - 2 ? QStringLiteral(", and ")
                                       : QStringLiteral(", ");
            ++i;
        }
        if (o.m_bSketchGraph)
            directions += QCoreApplication::translate(pf::kContext, "  Then sketch the graph.");
        setStandardDirections(CString(directions));
    } else if (o.m_bSketchGraph) {
        setStandardDirections(pf::tr("Sketch the graph of each power function."));
    }
    setDescription(pf::tr(pf::kDescription));
}

// The choices come from rebuilt answers, made by buildQuestion with keepParameters set, not from
// this text.
void MPowerFunctionsGenerator::makeWrongChoice(MMathList& out)
{
    out = MMathList(MMathObject("Temporary"));
}

// A kind out of range falls back to family 0, so the result can index kFamilies without a check.
int MPowerFunctionsGenerator::familyOf(int kind)
{
    return kind >= 0 && kind < kKindCount ? pf::kFamilyOfKind[size_t(kind)] : 0;
}

// Compares with the question's kind, which wrong choices leave unchanged. Returns -1 when the
// tries run out, and buildQuestion then asks for a restart.
int MPowerFunctionsGenerator::drawOtherKind() const
{
    for (int tries = 0; tries < kMaxOtherKindDraws; ++tries) {
        const int kind = randomIntInRange(0, 9, false);
        // Kinds 0 and 5 are kept apart as well because both read family 0: x^2 and x^(2/3) have
        // the same domain, range, limits and directions. For a question of kind 0, draws of 0 and
        // 5 are rejected and the other eight pass.
        if (kind == m_nLastKind || (kind == 0 && m_nLastKind == 5) || (kind == 5 && m_nLastKind == 0))
            continue;
        return kind;
    }
    return -1;
}

// An empty list never counts as a repeat. Otherwise, with only the sketch asked for, every wrong
// choice would look like the one before.
bool MPowerFunctionsGenerator::printsLikeAnEarlierChoice(const MMathList& text) const
{
    const CString printed = text.typedText();
    return !printed.isEmpty() && std::find(m_printedLists.begin(), m_printedLists.end(), printed) != m_printedLists.end();
}

// Sets m_power, m_constant, m_function and the reduced numerator and denominator for a kind. On
// false the function still belongs to the previous draw, so the caller must not go on with it.
bool MPowerFunctionsGenerator::drawPowerAndConstant(int kind)
{
    // The positive power first.
    int numerator = 0;
    int denominator = 1;
    // Kinds 7, 8 and 9 draw the same fractions as 4, 5 and 6 and are negated near the end.
    const int base = kind >= 7 ? kind - 3 : kind;
    if (base <= 3) {
        const int r = randomIntInRange(1, 4, false);
        // With r from 1 to 4 the even powers are 2, 4, 6, 8 and the odd ones 3, 5, 7, 9. The power
        // 1 does not come up.
        numerator = base % 2 == 0 ? 2 * r : 2 * r + 1;
        m_power = MExpression(numerator);
    } else {
        bool found = false;
        for (int tries = 0; tries < kMaxFractionDraws && !found; ++tries) {
            int top = 0;
            int bottom = 1;
            if (base == 4) {
                top = 2 * randomIntInRange(0, 3, false) + 1;
                bottom = 2 * randomIntInRange(1, 3, false) + 1;
            } else if (base == 5) {
                top = 2 * randomIntInRange(1, 4, false);
                bottom = 2 * randomIntInRange(1, 3, false) + 1;
            } else {
                top = 2 * randomIntInRange(1, 3, false) + 1;
                bottom = 2 * randomIntInRange(1, 4, false);
            }
            MExpression fraction = MExpression(top) / MExpression(bottom);
            fraction.simplify(MExpression::CommandSimplify);
            // Equal or divisible draws are thrown back: 3/3 would be 1 and 6/3 would be 2, which
            // belong to the integer kinds.
            if (fraction.isInteger())
                continue;
            // Reducing keeps the parities that define the kind, because the divisor of a pair with
            // an odd member is odd. So 3/6 becomes 1/2, still odd over even; that is the one way
            // 1/2 comes up, as the top starts at 3.
            const int divisor = std::gcd(top, bottom);
            numerator = top / divisor;
            denominator = bottom / divisor;
            m_power = fraction;
            found = true;
        }
        if (!found)
            return false;
    }

    // The constant, by kind, on the positive power.
    const auto is = [numerator, denominator](int n, int d) { return numerator == n && denominator == d; };
    // Three times in four a whole number from 1 to 9, otherwise 1/2 or 1/3 with equal chance.
    if (kind <= 6) {
        if (percentChance(75))
            m_constant = MExpression(randomIntInRange(1, 9, false));
        else
            m_constant = MExpression(1) / MExpression(percentChance(50) ? 2 : 3);
    } else if (kind == 7) {
        // The tests name the positive fraction, although the power will be negative: for x^(-1/3)
        // numerator is still 1 here, and the constant is drawn from 6 to 9.
        if (is(1, 3) || is(1, 5) || is(1, 7))
            m_constant = MExpression(randomIntInRange(6, 9, false));
        else if (is(3, 5))
            m_constant = MExpression(randomIntInRange(2, 9, false));
        else if (is(3, 7))
            m_constant = MExpression(randomIntInRange(5, 9, false));
        else
            m_constant = MExpression(randomIntInRange(2, 9, false));
    } else if (kind == 8) {
        m_constant = MExpression(randomIntInRange(3, 9, false));
    } else {
        if (is(1, 2))
            m_constant = MExpression(randomIntInRange(5, 9, false));
        else if (is(5, 8))
            m_constant = MExpression(randomIntInRange(1, 9, false));
        else
            m_constant = MExpression(randomIntInRange(4, 9, false));
    }

    // Has to stay after the choice of constant, whose tests expect a positive numerator, and
    // before m_function is formed from m_power. The sign goes to the numerator and the denominator
    // stays positive: kind 8 with 2/3 is stored as -2 and 3.
    if (kind == 2 || kind == 3 || kind >= 7) {
        m_power = -m_power;
        numerator = -numerator;
    }
    m_nPowerNumerator = numerator;
    m_nPowerDenominator = denominator;
    m_function = m_constant * (pf::x() ^ m_power);
    return true;
}

// The true properties, without made-up values. Power and constant come from the last draw, so kind
// has to be the one they were drawn for.
MMathList MPowerFunctionsGenerator::answerText(int kind) const
{
    return buildAnswerText(kind, false);
}

// Writes the chosen sections in the order of kPhrases. With substitute set, used for wrong
// choices, intercepts and continuity may give a made-up value in place of the family's.
MMathList MPowerFunctionsGenerator::buildAnswerText(int kind, bool substitute) const
{
    const Values& o = *m_options;
    const pf::Family& family = pf::kFamilies[size_t(familyOf(kind))];
    const int c = o.complexityCount();
    MMathList answer;
    if (o.m_bConstants) {
        MMathList items = pf::line("Power: ");
        items.append(MMathObject(m_power));
        items.append(pf::text("  Constant: "));
        items.append(MMathObject(m_constant));
        answer.appendLine(items);
    }
    if (o.m_bDomainRange) {
        MMathList domain = pf::line("Domain: ");
        pf::appendInterval(domain, family.domain);
        answer.appendLine(domain);
        MMathList range = pf::line("Range: ");
        pf::appendInterval(range, family.range);
        answer.appendLine(range);
    }
    if (o.m_bIntercepts) {
        // With few parts asked the answers of other kinds are too few to
        // fill the choices: now and then a made-up intercept instead.
        if (substitute && (c == 1 || (c == 2 && o.m_bContinuity)) && percentChance(50)) {
            // Each is -1 or 1, so the line can match neither true answer, which is 0 for both
            // intercepts or none at all.
            const int s = pf::unitDraw();
            const int t = pf::unitDraw();
            pf::appendInterceptsLine(answer, MExpression(s), MExpression(t));
        } else if (family.intercepts) {
            pf::appendInterceptsLine(answer, MExpression(0), MExpression(0));
        } else {
            answer.appendLine(pf::line("No intercepts"));
        }
    }
    if (o.m_bEndBehavior) {
        MMathList items;
        const auto addLimit = [&items](const MExpression& target, pf::Limit value) {
            if (!items.isEmpty())
                items.append(pf::text("  "));
            items.append(MMathObject(
                MEquation(MExpression::makeLimit(pf::x(), target, pf::fOfX(), 0), pf::limitValue(value))));
        };
        // The even-root families are defined only on one side, so they print one limit: for
        // x^(1/2) just the one at plus infinity. No family has NoLimit at plus infinity, so the
        // second call needs no test.
        if (family.atMinusInfinity != pf::NoLimit)
            addLimit(-pf::infinity(), family.atMinusInfinity);
        addLimit(pf::infinity(), family.atPlusInfinity);
        answer.appendLine(items);
    }
    if (o.m_bContinuity) {
        // Drawn apart from the intercepts: when those two are the only parts, a wrong choice may
        // have either value made up, both or neither. The made-up discontinuity is at -1 or 1,
        // while a true one is at 0.
        if (substitute && (c == 1 || (c == 2 && o.m_bIntercepts)) && percentChance(50)) {
            answer.appendLine(pf::discontinuityLine(pf::unitDraw()));
        } else if (family.continuous) {
            MMathList items = pf::line("Continuous on ");
            pf::appendInterval(items, family.continuousOn);
            answer.appendLine(items);
        } else {
            answer.appendLine(pf::discontinuityLine(0));
        }
    }
    if (o.m_bIncreaseDecrease) {
        // The two halves are listed with a comma rather than joined by a union sign: 1/x^3 falls
        // on each half, but not across 0, where it jumps from minus to plus infinity.
        if (family.decreasingOnBothHalves) {
            MMathList items = pf::line("Decreasing: ");
            pf::appendInterval(items, pf::Negative);
            items.append(pf::text(", "));
            pf::appendInterval(items, pf::Positive);
            answer.appendLine(items);
        } else {
            // Even-like families print both lines; odd-like ones and even roots have -1 for one
            // direction and print a single line.
            if (family.increasing >= 0) {
                MMathList items = pf::line("Increasing: ");
                pf::appendInterval(items, pf::Interval(family.increasing));
                answer.appendLine(items);
            }
            if (family.decreasing >= 0) {
                MMathList items = pf::line("Decreasing: ");
                pf::appendInterval(items, pf::Interval(family.decreasing));
                answer.appendLine(items);
            }
        }
    }
    return answer;
}

// Without axes the plane has the same window and scale but no axis names or grid built, as the
// key's graph needs.
std::unique_ptr<MGeometryGraph> MPowerFunctionsGenerator::makePlane(const char* name, double side, bool axes)
{
    auto graph = std::make_unique<MGeometryGraph>(-pf::kWindow, pf::kWindow, -pf::kWindow, pf::kWindow, side, side,
                                                  CString(name));
    if (axes) {
        graph->setXAxisName(CString("x"));
        graph->setYAxisName(CString("f(x)"));
        graph->buildAxes(1, 1, 1, 1, MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
    }
    return graph;
}

// Keeps one empty plane of each size and returns a copy, so a curve drawn by the caller does not
// reach the next graph.
std::unique_ptr<MGeometryGraph> MPowerFunctionsGenerator::planeWithAxes(bool small)
{
    const MPreferences& preferences = currentPreferences();
    // Both planes are dropped when the preferences differ from those they were built under, or on
    // the first call. One record stands for both, so they have to go together.
    if (!m_planesUnder || !(*m_planesUnder == preferences)) {
        m_smallPlane.reset();
        m_workPlane.reset();
        m_planesUnder = preferences;
    }
    std::unique_ptr<MGeometryGraph>& plane = small ? m_smallPlane : m_workPlane;
    if (!plane)
        plane = small ? makePlane("Small Graph", pf::kSmallGraphTwips, true)
                      : makePlane("Work Graph", pf::kBlankGraphTwips, true);
    return std::make_unique<MGeometryGraph>(*plane);
}

// The work plane and key are made for the question alone; the small graph, which is the answer or
// choice itself, is made on each call. An empty text, when only the sketch is asked for, leaves
// the graphs without a label.
void MPowerFunctionsGenerator::addSketchGraphs(const MMathList& text, bool forQuestion)
{
    const Values& o = *m_options;
    if (forQuestion && o.m_bProvideGraph) {
        std::unique_ptr<MGeometryGraph> work = planeWithAxes(false);
        m_question->setWorkShape(std::move(work));
        // Same side as the work plane and the same window, so a point of the curve has the same
        // place on both. It has no axes of its own.
        std::unique_ptr<MGeometryGraph> key = makePlane("Answer Graph", pf::kBlankGraphTwips, false);
        key->graphFunction(m_function, pf::kKeyCurveColor, pf::kKeyColor, 1, 1, 1, 1, pf::kSamplingStep);
        if (!text.isEmpty()) {
            MMathList label = text;
            label.setFontSize(pf::kKeyTextSize);
            key->addElement(std::make_unique<MLabel>(label, pf::kKeyTextAnchor, MVector(0, 0), CString()));
        }
        // Comes after the curve and label are added, so that the recoloring takes in both.
        key->setColorRecursively(pf::kKeyColor, std::nullopt, true);
        // The plain pointer is taken before the move, which leaves key empty. It does not own the
        // graph.
        m_pGraph = key.get();
        m_question->setAnswerShape(std::move(key));
    }
    std::unique_ptr<MGeometryGraph> small = planeWithAxes(true);
    small->graphFunction(m_function, pf::kCurveColor, pf::kMarkColor, 1, 1, 1, 1, pf::kSamplingStep);
    if (!text.isEmpty()) {
        MMathList label = text;
        label.setFontSize(pf::kSmallTextSize);
        small->addElement(std::make_unique<MLabel>(label, pf::kSmallTextAnchor, MVector(0, 0), CString()));
    }
    small->alignWithText(pf::kAlignPixels);
    m_pSmallGraph = small.get();
    // release() gives up ownership, so the answer holds the graph from here on and m_pSmallGraph
    // only points at it.
    m_answer.appendShape(small.release());
}

// With keepParameters false it builds the question, its prompt and its answer space; with true it
// builds only another answer. Both paths overwrite m_function, m_power and m_constant, so after a
// wrong choice those describe that choice.
void MPowerFunctionsGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    m_choiceSource = kFromRebuiltAnswers;
    int kind = 0;
    if (!keepParameters) {
        const bool pi = o.m_bPositiveInteger;
        const bool ni = o.m_bNegativeInteger;
        const bool pr = o.m_bPositiveRational;
        const bool nr = o.m_bNegativeRational;
        // The ten arguments stand for kinds 0 to 9 in order, so each checkbox turns on a group:
        // positive integers 0 and 1, negative integers 2 and 3, positive fractions 4 to 6,
        // negative ones 7 to 9. With none on, kind 0 is used.
        kind = (pi || ni || pr || nr) ? randomEnabledOf10(pi, pi, ni, ni, pr, pr, pr, nr, nr, nr) : 0;
        if (kind < 0 || kind >= kKindCount)
            kind = 0;
        m_nLastKind = kind;
    }
    MMathList text;
    // A wrong answer prints a property list of its own: beside graphs of
    // other curves, a list another choice prints already would offer the
    // answer's properties twice. Options that ask for too few properties to
    // tell five choices apart keep the last draw, and the graphs differ.
    for (int draw = 0;; ++draw) {
        // A repeated list leads to a new kind as well as a new power and constant. The question
        // itself goes through the loop once.
        if (keepParameters) {
            kind = drawOtherKind();
            if (kind < 0) {
                m_restartRequested = true;
                return;
            }
        }
        if (!drawPowerAndConstant(kind)) {
            m_restartRequested = true;
            return;
        }
        text = buildAnswerText(kind, keepParameters);
        if (!keepParameters || draw + 1 >= kMaxRepeatedListDraws || !printsLikeAnEarlierChoice(text))
            break;
    }
    const CString printed = text.typedText();
    // The lists of the last question are cleared before this one's is stored, so the correct
    // answer comes first and wrong choices are compared with it too.
    if (!keepParameters)
        m_printedLists.clear();
    if (!printed.isEmpty())
        m_printedLists.push_back(printed);

    // With a sketch the properties become the graph's label; otherwise the list is the whole
    // answer.
    if (o.m_bSketchGraph)
        addSketchGraphs(text, !keepParameters);
    else
        m_answer = text;
    if (keepParameters)
        return;

    m_prompt.append(MMathObject(MEquation(pf::fOfX(), m_function)));
    // The graph is given only when no sketch is asked for, since it would show the answer. With
    // the sketch on, m_bProvideFunction has no effect here.
    if (!o.m_bSketchGraph && o.m_bProvideFunction) {
        std::unique_ptr<MGeometryGraph> graph = planeWithAxes(false);
        graph->graphFunction(m_function, pf::kCurveColor, pf::kMarkColor, 1, 1, 1, 1, pf::kSamplingStep);
        // Kept before release(), after which graph is null and the prompt line holds the shape.
        m_pGraph = graph.get();
        MMathList graphLine;
        graphLine.appendShape(graph.release());
        m_prompt.appendLine(graphLine);
    }

    // Question type 0 without a sketch gets two lines more than its complexity count: a count of 3
    // gives 5 times kLineSpace. The sketch changes the space only for type 0.
    if (o.m_questionType == 1)
        m_answerSpace = kCompactAnswerSpace;
    else if (o.m_questionType != 0)
        m_answerSpace = kBesideGraphSpace;
    else if (!o.m_bSketchGraph)
        m_answerSpace = kLineSpace * (o.complexityCount() + 2);
    else
        m_answerSpace = o.m_bProvideGraph ? kBesideGraphSpace : kAnswerGraphSpace;

    // Hashes cut to int, not the values themselves: equal functions give equal parameters, but the
    // constant and power cannot be read back. Wrong choices have returned earlier, so these stay
    // the question's own.
    m_params[0] = int(m_constant.hashValue());
    m_params[1] = int(m_power.hashValue());
}
