/*
 * Builds velocity questions from a randomly drawn position polynomial. One draw yields the
 * position, its two derivatives and their zeros; the prompt, the answer, the planes and the
 * signature all come from it, and further draws of the same degree supply the wrong choices. The
 * builders read the live options, not the saved ones. Every search is bounded, and when one runs
 * out buildQuestion returns null, upon which the base class tries a whole new question, up to its
 * own limit.
 */
#include "questiontypes/calculus/MDiffAppMotionLineZPCGenerator.h"

#include "catalog/CriticalPoints.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/CalculusPlanes.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

IMPLEMENT_RUNTIME_CLASS(MDiffAppMotionLineZPCGenerator, CObject, 1)

namespace motiongen {

using Values = MDiffAppMotionLineZPCOptionValues;

const char* const kDescription = "Motion Along a Line";
const char* const kOpening = "A particle moves along a horizontal line.";
const char* const kPosition = "  Its position function is [eval(s,t)] for [t>=0].  For each problem, find ";
const char* const kFunctionAsked = "the velocity function [eval(v,t)].";
const char* const kValueAsked = "the velocity at the given value for [t].";
const char* const kGivenGraph = "  The graph of [eval(s,t)] is provided.  Use the blank graph to sketch [eval(v,t)].";
const char* const kBlankGraphs = "  You may use the blank graphs to sketch [eval(s,t)] and [eval(v,t)].";

// Right end of both planes and the cut-off for the times that set their heights. The root b is at
// most 15, so it falls inside.
constexpr int kLastTime = 16;
// The plane of v stands this far right of the plane of s.
constexpr double kSecondPlaneOffset = 3400.0;

MExpression motionTime()
{
    return MExpression("t");
}

MExpression derivativeOf(const MExpression& f)
{
    MExpression d = f;
    d.differentiate('t', 0);
    d.simplify(MExpression::CommandDivideOut);
    return d;
}

// Wraps a line as a one-line vertical list. The prompt, the answer and the wrong choices all pass
// through here and so share one layout.
MMathList motionLine(const MMathList& line)
{
    MVerticalList lines;
    lines.appendLine(line);
    return MMathList(MMathObject(lines));
}

std::optional<double> motionValue(const MExpression& f, const MExpression& at)
{
    MExpression value;
    f.substituteSoleVariable(value, at);
    value.simplify(MExpression::CommandSimplify);
    return limitquestions::valueOf(value);
}

// |f(at)| truncated toward zero, kept within a million so that the
// conversion is defined; 0 where f has no value.
int truncatedMagnitude(const MExpression& f, const MExpression& at)
{
    const std::optional<double> value = motionValue(f, at);
    if (!value)
        return 0;
    return int(std::min(std::trunc(std::fabs(*value)), 1e6));
}

// t(t - a)(t - b) rests where 3t² - 2(a + b)t + ab = 0, at rational
// times exactly when a² - ab + b² is a perfect square.
bool cubicRestsAreRational(int a, int b)
{
    // A quarter of the discriminant. For a = 8, b = 15 it is 64 - 120 + 225 = 169 = 13², with
    // rests at 12 and 10/3; for a = 8, b = 9 it is 73, no square. The values stay in the hundreds,
    // so rounding the double root is exact.
    const long long d = 1LL * a * a - 1LL * a * b + 1LL * b * b;
    const long long root = std::llround(std::sqrt(double(d)));
    return root * root == d;
}

bool anyRoot(const MSolutionSet& times)
{
    MExpression time;
    for (int i = 0; i < times.count(); ++i) {
        if (times.solutionAt(i, time) && time.containsRoot())
            return true;
    }
    return false;
}

} // namespace motiongen

MDiffAppMotionLineZPCGenerator::MDiffAppMotionLineZPCGenerator()
{
    // Copies the saved fields into the live options, so that the two start out equal before any
    // panel exists.
    pushOptions();
}

MDiffAppMotionLineZPCGenerator::~MDiffAppMotionLineZPCGenerator() = default;

int MDiffAppMotionLineZPCGenerator::drawDegree() const
{
    const Values& o = *m_options;
    return randomEnabledOf3(o.m_bQuadratic, o.m_bCubic, o.m_bQuartic);
}

// Writes to the output only on success. Quadratics (t - a)(t - b) rest at (a + b)/2 and quartics
// t³(t - b) at 0 and 3b/4, rational by construction, so only cubics need the integer test below.
bool MDiffAppMotionLineZPCGenerator::drawMotion(int degree, Motion& motion)
{
    using namespace motiongen;
    const MExpression t = motionTime();
    for (int draw = 0; draw < kMaxPositionDraws; ++draw) {
        int a = 0;
        int b = 0;
        if (degree == 2) {
            b = randomIntInRange(8, 15, false);
        } else {
            a = randomIntInRange(-8, 15, false);
            b = randomIntInRange(8, 15, false);
        }
        const bool negated = percentChance(50);
        // Most cubic draws rest at irrational times; they are told on
        // integers, before any expression is built.
        if (degree == 1 && !cubicRestsAreRational(a, b))
            continue;
        const MExpression ea(a);
        const MExpression eb(b);
        MExpression s = degree == 2 ? t * t * t * (t - eb) : (t - ea) * (t - eb);
        if (degree == 1)
            s = t * s;
        if (negated)
            s = MExpression(-1) * s;
        s.simplify(MExpression::CommandDivideOut);
        Motion drawn;
        drawn.position = s;
        drawn.velocity = derivativeOf(s);
        drawn.acceleration = derivativeOf(drawn.velocity);
        // The last argument differs on purpose: a rest counts even where v only touches zero, as
        // at t = 0 for t³(t - 8), whose v is 4t³ - 24t², while a turning time needs a change of
        // sign.
        collectSignChangePoints(s, drawn.velocity, drawn.restTimes, false);
        collectSignChangePoints(s, drawn.acceleration, drawn.turningTimes, true);
        // A rest time with a square root has no place on a whole-number
        // sketch: the position is drawn again.
        if (anyRoot(drawn.restTimes))
            continue;
        motion = drawn;
        return true;
    }
    return false;
}

MSolutionSet MDiffAppMotionLineZPCGenerator::timesOnThePlane(const MSolutionSet& times)
{
    using namespace motiongen;
    MSolutionSet kept;
    MExpression time;
    for (int i = 0; i < times.count(); ++i) {
        if (!times.solutionAt(i, time))
            continue;
        const std::optional<double> value = limitquestions::valueOf(time);
        // Both ends are left out; graphYLimit reads the value at 0 by itself.
        if (value && *value > 0.0 && *value < kLastTime)
            kept.addSolution(time, 1);
    }
    return kept;
}

int MDiffAppMotionLineZPCGenerator::graphYLimit(const MExpression& f, const MSolutionSet& points)
{
    using namespace motiongen;
    // Starting from 1 keeps the range from -limit to limit from being empty when f is 0 at the
    // points read.
    int limit = std::max(1, truncatedMagnitude(f, MExpression(0)));
    if (points.count() > 0) {
        MExpression point;
        for (int i = 0; i < points.count(); ++i) {
            if (points.solutionAt(i, point))
                limit = std::max(limit, truncatedMagnitude(f, point));
        }
        // For s = (t - 2)(t - 10), |s(0)| = 20 and |s(6)| = 16 at the rest, so the half height is
        // 4·20 = 80. Its velocity 2t - 12 has no turning time and takes the line below: the larger
        // of 12 and |v(16)| = 20, doubled to 40.
        return 4 * limit;
    }
    return 2 * std::max(limit, truncatedMagnitude(f, MExpression(kLastTime)));
}

// Serves the right answer and the rivals alike, so that they differ in value and not in form. For
// velocity 2t - 12 and d = 3 it gives v(3) = -6; in the function form d is not used.
MMathList MDiffAppMotionLineZPCGenerator::velocityAnswer(const MExpression& velocity, int complexity, int d)
{
    using namespace motiongen;
    const MExpression t = motionTime();
    if (complexity == Values::VelocityAtTime) {
        MExpression value;
        velocity.substituteSoleVariable(value, MExpression(d));
        value.simplify(MExpression::CommandSimplify);
        const MExpression named = MExpression::makeEvaluation(MExpression("v"), MExpression(d));
        return motionLine(MMathList(MMathObject(MEquation(named, value))));
    }
    const MExpression named = MExpression::makeEvaluation(MExpression("v"), t);
    return motionLine(MMathList(MMathObject(MEquation(named, velocity))));
}

void MDiffAppMotionLineZPCGenerator::buildGraphs(const Motion& motion, MExpQuestion& question) const
{
    using namespace motiongen;
    using namespace calculusplanes;
    const Values& o = *m_options;
    if (!o.m_bBlankGraphs)
        return;
    // Each plane takes its height from the extremes of its own curve: s from the rest times, v
    // from the zeros of v'. The final 0 in the windows turns equal scaling off, since the heights
    // vary freely against a width of 16.
    const int n = graphYLimit(motion.position, timesOnThePlane(motion.restTimes));
    const int m = graphYLimit(motion.velocity, timesOnThePlane(motion.turningTimes));
    const PlaneWindow positionWindow{0, kLastTime, -n, n, 0};
    const PlaneWindow velocityWindow{0, kLastTime, -m, m, 0};
    // Polynomials have no asymptotes to mark.
    auto curveOf = [](Curve curve) {
        curve.markVerticalAsymptotes = 0;
        curve.markHorizontalAsymptote = 0;
        return curve;
    };

    auto work = std::make_unique<MGeometryGraph>(CString(""));
    auto key = std::make_unique<MGeometryGraph>(CString(""));
    std::vector<Curve> shown;
    // The curve of s appears once: on the student's plane when it is given, otherwise on the key's
    // plane. The velocity curve goes to the key alone.
    if (o.m_bGraphOfFunction)
        shown.push_back(curveOf(questionCurve(motion.position)));
    else
        key->addElement(keyPlane(positionWindow, {curveOf(answerCurve(motion.position))}));
    work->addElement(axesPlane(positionWindow, CString("t"), CString("s(t)"), shown));

    std::unique_ptr<MGeometryGraph> velocityPlane = axesPlane(velocityWindow, CString("t"), CString("v(t)"), {});
    velocityPlane->moveBy(kSecondPlaneOffset, 0.0);
    work->addElement(std::move(velocityPlane));
    std::unique_ptr<MGeometryGraph> velocityKey = keyPlane(velocityWindow, {curveOf(answerCurve(motion.velocity))});
    // Must be the same shift as the student's velocity plane gets, or the key's curve would not
    // lie over its axes.
    velocityKey->moveBy(kSecondPlaneOffset, 0.0);
    key->addElement(std::move(velocityKey));

    question.setWorkShape(std::move(work));
    question.setAnswerShape(std::move(key));
    question.setAlwaysShowWorkShape(1);
    question.setShowAnswerWithWorkShape(1);
}

void MDiffAppMotionLineZPCGenerator::setTexts(MExpQuestion& question)
{
    using namespace motiongen;
    const Values& o = *m_options;
    // The pieces carry their own spacing: kPosition ends in a blank so that the thing asked for
    // can follow directly, and the graph sentences begin with two.
    QString directions = QLatin1String(kOpening);
    directions += QLatin1String(kPosition);
    directions += QLatin1String(o.m_nComplexity == Values::VelocityAtTime ? kValueAsked : kFunctionAsked);
    if (o.m_bBlankGraphs)
        directions += QLatin1String(o.m_bGraphOfFunction ? kGivenGraph : kBlankGraphs);
    const CString text = CString::fromQString(directions);
    setStandardDirections(text);
    setDescription(CString(kDescription));
    limitquestions::setQuestionDirections(question, text);
}

// Needs the right answer in slot 0 already, so that a rival equal to it can be refused. A refusal
// uses up an attempt but keeps the slot.
bool MDiffAppMotionLineZPCGenerator::addWrongChoices(int degree, int d, std::optional<double> answerValue,
                                                     MExpQuestion& question) const
{
    using namespace motiongen;
    const Values& o = *m_options;
    int index = 1;
    for (int attempt = 1; attempt <= kMaxChoiceAttempts && index <= 4; ++attempt) {
        Motion rival;
        if (!drawMotion(degree, rival))
            return false;
        MMathList choice = velocityAnswer(rival.velocity, o.m_nComplexity, d);
        // Only attempts 81 to 98 take this branch. When the function is asked for, answerValue is
        // empty and no integer is skipped.
        if (attempt >= kFirstIntegerAttempt && attempt <= kLastIntegerAttempt) {
            // A plain integer equal to the velocity asked for would be the
            // answer under another name.
            const int n = randomIntInRange(-10, 10, false);
            if (answerValue && *answerValue == double(n))
                continue;
            choice = motionLine(MMathList(MMathObject(MExpression(n))));
        }
        if (question.setChoice(index, choice, false))
            ++index;
    }
    return index > 4;
}

std::unique_ptr<MExpQuestion> MDiffAppMotionLineZPCGenerator::buildQuestion()
{
    using namespace motiongen;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_nQuestionType, answersRevealed());
    const MExpression t = motionTime();
    const int degree = drawDegree();
    Motion motion;
    if (!drawMotion(degree, motion))
        return nullptr;
    const int d = randomIntInRange(2, 8, false);

    MMathList line(MMathObject(MEquation(MExpression::makeEvaluation(MExpression("s"), t), motion.position)));
    if (o.m_nComplexity == Values::VelocityAtTime) {
        line.append(MMathObject(CString(";  at ")));
        line.append(MMathObject(t));
        line.append(MMathObject(CString(" = ")));
        line.append(MMathObject(MExpression(d)));
    }
    buildGraphs(motion, *question);
    const MMathList answer = velocityAnswer(motion.velocity, o.m_nComplexity, d);

    const MExpression given(d);
    // The time enters the signature only when the question shows it; otherwise 0 stands there, so
    // an unused d cannot make two equal questions look different.
    question->setSignature(kTypeCode, int(motion.position.hashValue()), motionSignature(motion.position),
                           o.m_nComplexity == Values::VelocityAtTime ? int(given.hashValue()) : 0, 0, 0, 0);
    setTexts(*question);
    question->setPrompt(motionLine(line));
    question->setChoiceByHash(0, answer, true);

    int spacing = kMultipleChoiceSpacing;
    // Free response leaves room for the answer's own height plus the margin; multiple choice keeps
    // the fixed 400. A copy is measured because the answer is const.
    if (!o.m_nQuestionType) {
        MExtent extent;
        MMathList measured = answer;
        measured.measure(extent);
        spacing = extent.height() + kFreeResponseMargin;
    }
    std::optional<double> answerValue;
    if (o.m_nComplexity == Values::VelocityAtTime)
        answerValue = motionValue(motion.velocity, given);
    if (!addWrongChoices(degree, d, answerValue, *question))
        return nullptr;
    question->setSpaceAfter(spacing);
    // Comes last because the choices are filled by slot number, the right one in 0 and the wrong
    // ones in 1 to 4.
    question->scrambleChoices(true);
    return question;
}
