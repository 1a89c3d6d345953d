/*
 * Builds questions about angles in standard position in four kinds: naming the quadrant, finding a
 * measure, sketching, and finding the reference angle. generateQuestion repeats buildQuestion
 * until an attempt succeeds or the attempts run out; an attempt draws the unit, then the angle,
 * then makes the prompt, the answer and the choices. These steps pass their results through
 * members such as m_bRadians, m_dAngle and the two angle bounds, so their order can't be changed
 * freely. Except for quadrants, wrong choices are other angles sent through the same
 * angleAnswerList as the true one, which gives them the same form.
 */
#include "questiontypes/trigangles/MTrigAnglesGeneratorZPC.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "geometry/MVertexAngle.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "questiontypes/trigangles/StandardAngleFigure.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MTrigAnglesGeneratorZPC, CObject, 1)

namespace {

using TrigAnglesValues = MTrigAnglesOptionValues;

constexpr int kTrigAnglesEitherDegreesPercent = 50;
// A measure or a sketch may land on an axis with this chance per question.
constexpr int kTrigAnglesQuadrantalPercent = 20;
// With the other half, a reference angle in radians read from a diagram
// keeps clear of the common ones (10, 15, 20, 30, 45, 60), which a student
// would know by sight.
constexpr int kTrigAnglesSpecialReferencePercent = 50;
constexpr std::array<int, 6> kTrigAnglesCommonReferences = {10, 15, 20, 30, 45, 60};
// A drawn angle smaller than this is hard to read.
constexpr double kTrigAnglesSmallestDrawn = 20.0;
// Angle bounds in degrees: one turn, two, or three for a measure.
constexpr int kTrigAnglesOneTurn = 360;
constexpr int kTrigAnglesTwoTurns = 720;
constexpr int kTrigAnglesThreeTurns = 1080;

// The answer figure of a sketch, as a choice.
constexpr double kTrigAnglesChoiceScale = 0.48;
// The key's overlay of a sketch.
constexpr int kTrigAnglesKeyColour = 0x0505F0;

// The extra arc of a measure figure.
constexpr double kTrigAnglesExtraArcRadius = 700.0;
constexpr int kTrigAnglesExtraArcColour = 0x00AA00;
constexpr int kTrigAnglesExtraLabelSize = 150;
constexpr double kTrigAnglesExtraLabelDistance = 20.0;
constexpr double kTrigAnglesWideArc = 155.0;
constexpr double kTrigAnglesWideArcTurn = 20.0;
const char* const kTrigAnglesExtraArcName = "Extra Arc";

struct TrigAnglesKindTexts
{
    const char* leadIn;
    const char* directions;
    const char* description;
};
// Indexed by m_nComplexity, so the rows have to stay in the order of the kind values.
constexpr std::array<TrigAnglesKindTexts, TrigAnglesValues::kKindCount> kTrigAnglesKindTexts = {{
    {"In which quadrant does this angle lie? ", "State the quadrant in which the terminal side of each angle lies.",
     "Angles & Quadrants"},
    {"Find the measure: ", "Find the measure of each angle.", "Finding Angle Measures"},
    {"Sketch: ", "Draw an angle with the given measure in standard position.", "Drawing Angles"},
    {"State the reference angle: ", "Find the reference angle.", "Finding Reference Angles"},
}};
constexpr std::array<const char*, 4> kTrigAnglesQuadrantNames = {"I", "II", "III", "IV"};

bool trigAnglesIsZero(double degrees)
{
    return nearlyEqual(degrees, 0.0, 4);
}

// An angle in degrees as it is written: a whole number of degrees, or the
// exact multiple of pi.
MExpression trigAnglesExpression(double degrees, bool radians)
{
    return radians ? degreesToRadiansExpression(degrees) : MExpression(degrees);
}

} // namespace

// Gives another angle with the same number of whole turns and the same sign. For 210 the reference
// angle is 30 and the candidates are 30, 120, 210 and 300, of which 210 is refused; for -400 they
// are -400, -490, -580 and -670. The result need not share the reference angle: 120 has 60. It is
// empty if every draw gives the angle itself.
std::optional<double> quarterTurnVariant(double degrees)
{
    const double turns = std::trunc(std::abs(degrees) / kFullTurn);
    const double reference = referenceAngle(degrees);
    for (int draw = 0; draw < MTrigAnglesGeneratorZPC::kMaxVariantDraws; ++draw) {
        double candidate = kQuarterTurn * randomIntInRange(0, 3, false) + reference + kFullTurn * turns;
        if (degrees < 0)
            candidate = -candidate;
        if (!nearlyEqual(candidate, degrees, 4))
            return candidate;
    }
    return std::nullopt;
}

MTrigAnglesGeneratorZPC::MTrigAnglesGeneratorZPC()
{
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("Angles in Trigonometry"));
    pushOptions();
}

MTrigAnglesGeneratorZPC::~MTrigAnglesGeneratorZPC() = default;

// --- Problems --------------------------------------------------------------------------------

void MTrigAnglesGeneratorZPC::drawUnits()
{
    // Settled once per attempt and stored, so that the angle's grid, the prompt and the choices
    // use one unit. A value other than Radians or EitherUnit counts as degrees.
    switch (m_options->m_nUnits) {
    case OptionValues::Radians:
        m_bRadians = 1;
        break;
    case OptionValues::EitherUnit:
        m_bRadians = percentChance(kTrigAnglesEitherDegreesPercent) ? 0 : 1;
        break;
    default:
        m_bRadians = 0;
        break;
    }
}

// Draws whole degrees, snaps them to a grid and throws away what doesn't suit, up to
// m_maxAngleDraws times. m_dAngle and m_expAngle change only on success; on false buildQuestion
// gives up the attempt.
bool MTrigAnglesGeneratorZPC::drawAngle()
{
    const OptionValues& o = *m_options;
    const int kind = o.m_nComplexity;
    if (kind < 0 || kind >= OptionValues::kKindCount)
        return false;
    // Drawn once before the loop: inside it, each new draw would get a fresh chance, and axis
    // angles would turn up more often. True merely permits such an angle and doesn't force one.
    const bool quadrantalAllowed = (kind == OptionValues::Measure || kind == OptionValues::Sketch)
                                   && percentChance(kTrigAnglesQuadrantalPercent);
    const bool specialReferenceAllowed = percentChance(kTrigAnglesSpecialReferencePercent);
    const bool diagram = o.m_nGiven == OptionValues::Diagram;
    if (o.m_bBigAngles) {
        m_nMaxAngle = kind == OptionValues::Measure ? kTrigAnglesThreeTurns : kTrigAnglesTwoTurns;
    } else {
        m_nMaxAngle = kTrigAnglesOneTurn;
    }
    // The bounds are members because wrongAngle holds its measure and sketch variants to the same
    // range.
    m_nMinAngle = -m_nMaxAngle;

    for (int draw = 0; draw < m_maxAngleDraws; ++draw) {
        double a = randomIntInRange(m_nMinAngle, m_nMaxAngle, false);
        if (m_bRadians) {
            // The chances are nested: 45 comes up in 20% of draws, 30 in 24% (30% of the remaining
            // 80), 15 in 22.4% and 10 in 33.6%. The bounds are multiples of each step, so rounding
            // can't leave the range.
            const double step = percentChance(20)   ? 45.0
                                : percentChance(30) ? 30.0
                                : percentChance(40) ? 15.0
                                                    : 10.0;
            a = roundToMultiple(a, step);
        } else if (kind == OptionValues::Quadrant) {
            if (percentChance(30))
                a = roundToMultiple(a, 10.0);
            else if (percentChance(50))
                a = roundToMultiple(a, 5.0);
        } else {
            a = percentChance(40) ? roundToMultiple(a, 10.0) : roundToMultiple(a, 5.0);
        }
        // A whole number of quarter turns lies on an axis, as -270 / 90 = -3 does. Such an angle
        // has no quadrant, and quadrantalAllowed is false throughout for the quadrant and
        // reference kinds.
        if (isNearInteger(a / kQuarterTurn, 400) && !quadrantalAllowed)
            continue;
        if (diagram && std::abs(a) < kTrigAnglesSmallestDrawn)
            continue;
        // In this case 150 is refused because its reference angle is 30, while 130, with 50, may
        // stay.
        if (m_bRadians && kind == OptionValues::ReferenceAngle && diagram && !specialReferenceAllowed) {
            const int r = roundToInt(referenceAngle(a));
            if (std::find(kTrigAnglesCommonReferences.begin(), kTrigAnglesCommonReferences.end(), r)
                != kTrigAnglesCommonReferences.end())
                continue;
        }
        // Snapping can bring a small draw to 0, such as 2 on a grid of 5, and the axis test above
        // lets 0 through when axis angles are allowed.
        if (trigAnglesIsZero(a))
            continue;
        // A reference angle asked of an angle that is its own (or its
        // negative) would give the answer away.
        if (kind == OptionValues::ReferenceAngle && std::abs(a) <= kQuarterTurn)
            continue;
        m_dAngle = a;
        m_expAngle = trigAnglesExpression(a, m_bRadians != 0);
        return true;
    }
    return false;
}

// Returns the prompt and, for a sketch, also leaves two figures in m_pWorkShape and
// m_pAnswerShape, which buildQuestion moves into the question. So it has to run after drawAngle
// and before those moves.
MMathList MTrigAnglesGeneratorZPC::anglePromptList()
{
    using namespace standardangle;
    const OptionValues& o = *m_options;
    const int kind = o.m_nComplexity;
    m_pWorkShape.reset();
    m_pAnswerShape.reset();
    // m_nGiven matters here for the reference kind alone: a measure is always asked from a figure,
    // a quadrant or a sketch always from a written angle.
    const bool text = kind == OptionValues::Quadrant || kind == OptionValues::Sketch
                      || (kind == OptionValues::ReferenceAngle && o.m_nGiven == OptionValues::Text);
    if (text) {
        if (kind == OptionValues::Sketch) {
            // The plane alone to draw on, described as the plane it is.
            m_pWorkShape = makeStandardAngleFigure(0, 10, 1, 0, 0, 1);
            // The figure comes with both sides, built from a fixed angle of 10 and not from the
            // question's; removing them leaves the plane for the student to draw on.
            m_pWorkShape->deleteElementNamed(CString(kInitialSideGroupName), true);
            m_pWorkShape->deleteElementNamed(CString(kTerminalSideGroupName), true);
            if (const MGeometryElement* plane = m_pWorkShape->findElement(CString(kGraphName), true))
                m_pWorkShape->setDescription(plane->description());
            // The key: the sides in red with the arc, to lay over the plane.
            m_pAnswerShape = makeStandardAngleFigure(0, m_dAngle, 0, 1, 0, 1);
            for (const char* name : {kInitialSideGroupName, kTerminalSideGroupName}) {
                if (auto* side = dynamic_cast<MShape*>(m_pAnswerShape->findElement(CString(name), true)))
                    side->setColorRecursively(kTrigAnglesKeyColour, std::nullopt, true);
            }
        }
        return expressionToMathList(m_expAngle, m_bRadians == 0);
    }
    std::unique_ptr<MShape> figure =
        makeStandardAngleFigure(0, m_dAngle, 1, 1, kind == OptionValues::ReferenceAngle ? 1 : 0, m_bRadians == 0);
    if (kind == OptionValues::Measure)
        addExtraArc(*figure);
    MMathList prompt;
    prompt.append(MMathObject(*figure));
    return prompt;
}

// Turns an angle into an answer of the current kind. It serves the true angle and the values from
// wrongAngle alike, and takes the unit of measures and reference angles from m_bRadians.
MMathList MTrigAnglesGeneratorZPC::angleAnswerList(double degrees) const
{
    switch (m_options->m_nComplexity) {
    case OptionValues::Quadrant: {
        const int quadrant = quadrantOfAngle(degrees);
        MMathList list;
        // The clamp keeps the index within the four names whatever quadrantOfAngle returns;
        // quadrant 3 reads index 2, "III".
        list.assignText(CString(kTrigAnglesQuadrantNames[size_t(std::clamp(quadrant, 1, 4) - 1)]));
        return list;
    }
    case OptionValues::Measure:
        return expressionToMathList(trigAnglesExpression(degrees, m_bRadians != 0), m_bRadians == 0);
    case OptionValues::Sketch: {
        std::unique_ptr<MShape> figure = makeStandardAngleFigure(0, degrees, 1, 1, 0, 1);
        figure->scale(kTrigAnglesChoiceScale);
        MMathList list;
        list.append(MMathObject(*figure));
        return list;
    }
    default: {
        const double r = referenceAngle(degrees);
        if (m_bRadians)
            return expressionToMathList(degreesToRadiansExpression(r), false);
        return numberToMathList(r, true, 12);
    }
    }
}

// Proposes another angle for a wrong choice, or nothing. The proposal isn't final: makeWrongAnswer
// drops zero, and fillChoices asks again whenever setChoice turns a choice down. Quadrant
// questions get nothing here, as fillChoices takes their choices from the numerals.
std::optional<double> MTrigAnglesGeneratorZPC::wrongAngle() const
{
    const double a = m_dAngle;
    switch (m_options->m_nComplexity) {
    case OptionValues::Measure:
        for (int draw = 0; draw < kMaxVariantDraws; ++draw) {
            std::optional<double> x;
            // Nested chances again: about 33% quarter-turn variants, 33.5% shifts of up to 20
            // degrees, 11% shifts by quarter turns, 11% a full turn less the angle, 9% shifts of
            // up to 180 degrees, and 2% the opposite sign.
            if (percentChance(33))
                x = quarterTurnVariant(a);
            else if (percentChance(50))
                x = a + 5 * randomIntInRange(-4, 4, true);
            else if (percentChance(33))
                x = a + 90 * randomIntInRange(-4, 4, true);
            else if (percentChance(50))
                x = kFullTurn - a;
            else if (percentChance(80))
                x = a + 5 * randomIntInRange(-36, 36, true);
            else
                x = -a;
            // A proposal outside the drawn range is drawn again: with bounds of one turn, 200 +
            // 270 = 470 is too large.
            if (x && *x >= m_nMinAngle && *x <= m_nMaxAngle)
                return x;
        }
        return std::nullopt;
    case OptionValues::Sketch: {
        std::optional<double> x;
        if (percentChance(50)) {
            x = quarterTurnVariant(a);
        } else {
            x = percentChance(50) ? quarterTurnVariant(a) : std::optional<double>(a);
            if (x)
                x = -*x;
        }
        // A full turn's variants lie beyond it: a set without big angles
        // shows none of them.
        if (x && (*x < m_nMinAngle || *x > m_nMaxAngle))
            return std::nullopt;
        return x;
    }
    case OptionValues::ReferenceAngle:
        // Both forms give reference angles between 0 and 90 already, so angleAnswerList leaves
        // their size as it is. The second is the complement, 60 where the answer is 30.
        if (percentChance(80))
            return 5.0 * randomIntInRange(1, 17, false);
        return kQuarterTurn - referenceAngle(a);
    default:
        return std::nullopt;
    }
}

std::optional<MMathList> MTrigAnglesGeneratorZPC::makeWrongAnswer() const
{
    for (int draw = 0; draw < kMaxVariantDraws; ++draw) {
        const std::optional<double> x = wrongAngle();
        // A shift can end at 0, as 90 - 90 does, and drawAngle never asks for 0 either.
        if (x && *x != 0.0)
            return angleAnswerList(*x);
    }
    return std::nullopt;
}

// Adds a second, labelled arc between the terminal side and an axis, from which the asked measure
// can be worked out. For 210 the reference angle is 30, so the arc may run back to 180 labelled
// 30, or on to 270 labelled 60.
void MTrigAnglesGeneratorZPC::addExtraArc(MShape& figure) const
{
    const MVector v(m_dAngle);
    const double r = referenceAngle(m_dAngle);
    if (nearlyEqual(r, kQuarterTurn, 4) || nearlyEqual(r, 0.0, 4))
        return;
    const double n = normalizeDegrees(m_dAngle);
    const double s = n < kQuarterTurn || (n > kHalfTurn && n < kThreeQuarterTurn) ? 1.0 : -1.0;
    // For 40 or -40 an arc to the x-axis would carry the answer's own size as its label, so these
    // take the other branch.
    const bool angleIsItsReference = m_dAngle == r || m_dAngle == -r;

    double d = 0.0;
    MVector second;
    if (!angleIsItsReference && (r > 70.0 || (r > 20.0 && r < 70.0 && percentChance(50)))) {
        // From the terminal side to the nearer half of the x-axis.
        d = r;
        second = v.rotated(-s * r);
    } else {
        // To the nearer half of the y-axis, or a quarter turn beyond it.
        d = kQuarterTurn - r;
        // For 75 the gap to the y-axis is just 15, so the arc runs on to 180 and reads 105.
        if (percentChance(20) || (d < 20.0 && (nearlyEqual(m_dAngle, r, 4) || nearlyEqual(m_dAngle, -r, 4))))
            d += kQuarterTurn;
        second = v.rotated(s * d);
    }

    const MVertexAngle mark(MPoint(v.x, v.y), MPoint(0.0, 0.0), MPoint(second.x, second.y), 0);
    figure.addAngleMarksFor(1, mark, kTrigAnglesExtraArcRadius, 1.0, CString(kTrigAnglesExtraArcName), 0);
    if (MGeometryElement* arc = figure.findElement(CString(kTrigAnglesExtraArcName), true))
        arc->style().setColor(kTrigAnglesExtraArcColour, 255);

    MMathList content;
    if (m_bRadians)
        content.append(MMathObject(degreesToRadiansExpression(d)));
    else
        content = numberToMathList(d, true, 12);
    content.setColor(kTrigAnglesExtraArcColour);
    content.setFontSize(kTrigAnglesExtraLabelSize);

    MVector w = mark.bisector();
    // On a wide arc, such as the 170 degrees possible for an angle of 10, the label moves 20
    // degrees off the bisector.
    if (d > kTrigAnglesWideArc)
        w = w.rotated(kTrigAnglesWideArcTurn);
    const MVector anchor = w * kTrigAnglesExtraArcRadius;
    const MLabel label(content, MPoint(0.0, 0.0), standardangle::kLabelAlignment, CString());
    figure.addLabelNear(label, MPoint(anchor.x, anchor.y), w, kTrigAnglesExtraLabelDistance, PlaceCentre, CString());
}

// Indexes the table without a check, so the kind must have passed drawAngle. The lead-in goes to
// the question, but directions and description are set on the generator itself and so follow the
// latest attempt.
void MTrigAnglesGeneratorZPC::setQuestionTexts(MExpQuestion& question)
{
    const TrigAnglesKindTexts& texts = kTrigAnglesKindTexts[size_t(m_options->m_nComplexity)];
    question.setNumberSuffix(CString(texts.leadIn));
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MTrigAnglesGeneratorZPC::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MTrigAnglesGeneratorZPC::buildQuestion()
{
    const OptionValues& o = *m_options;
    // A record is checked when it is read; live options that were set
    // otherwise out of range ask nothing.
    {
        OptionValues copy = o;
        if (!optionsAreValid(sequencegenerators::readOptions(copy.optionMembers())))
            return nullptr;
    }
    drawUnits();
    if (!drawAngle())
        return nullptr;
    const MMathList prompt = anglePromptList();
    const MMathList answer = angleAnswerList(m_dAngle);

    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    // The angle goes in as tenths of a degree, 1500 for 150, next to the unit.
    question->setSignature(kTypeCode, m_bRadians, roundToInt(m_dAngle * 10), 0, 0, 0, 0);
    setQuestionTexts(*question);
    question->setPrompt(prompt);
    // The true answer takes place 0 and fillChoices fills from 1 on, so scrambling has to wait
    // until both are done.
    question->setChoice(0, answer, true);
    if (m_pWorkShape)
        question->setWorkShape(std::move(m_pWorkShape));
    if (m_pAnswerShape)
        question->setAnswerShape(std::move(m_pAnswerShape));
    if (!fillChoices(*question))
        return nullptr;
    question->scrambleChoices(true);
    question->setSpaceAfter(spaceTrailing());
    return question;
}

bool MTrigAnglesGeneratorZPC::fillChoices(MExpQuestion& question)
{
    if (m_options->m_nComplexity == OptionValues::Quadrant) {
        // The three other numerals, in order; the answer's is refused.
        int accepted = 0;
        for (const char* numeral : kTrigAnglesQuadrantNames) {
            if (question.setChoiceObject(1 + accepted, MMathObject(CString(numeral)), false))
                ++accepted;
        }
        question.setNumChoicesAvailable(kQuadrantChoiceCount);
        question.setNumChoicesShown(std::min(question.numChoicesShown(), kQuadrantChoiceCount));
        return accepted == kQuadrantChoiceCount - 1;
    }
    // Each place gets up to m_maxChoiceOffers proposals, as a choice may be turned down. One place
    // left empty fails the whole attempt.
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            const std::optional<MMathList> wrong = makeWrongAnswer();
            placed = wrong && question.setChoice(index, *wrong, false);
        }
        if (!placed)
            return false;
    }
    return true;
}
