/*
 * Builds questions on the six trigonometric ratios in four kinds: the decimal value at a given
 * angle, or an exact ratio from a drawn triangle, from listed sides or from another ratio.
 * generateQuestion runs buildQuestion, which has buildProblem draw the functions, the triangle and
 * the omitted side into members and then make the prompt and the answer from them. The order
 * matters, because the prompt, figure and answer code reads those members and takes no copies as
 * arguments. Wrong choices come from the same members, so they have to hold the problem's values
 * until the last choice is placed. A bounded draw that runs out is reported upwards as false or
 * null.
 */
#include "questiontypes/trigangles/MRightTriTrigRatiosGeneratorZPC.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "geometry/MTriangle.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QByteArray>

#include <cmath>
#include <cstdio>

IMPLEMENT_RUNTIME_CLASS(MRightTriTrigRatiosGeneratorZPC, CObject, 1)

namespace {

using RatiosValues = MRightTriTrigRatiosOptionValues;

constexpr int kRatiosThetaSymbol = 2;
// Labels in twentieths of a point.
constexpr int kRatiosLabelSize = 160;
constexpr int kRatiosLabelAlignment = MLabel::AlignCentred;
constexpr double kRatiosFigureWidth = 1800.0;
constexpr double kRatiosFigureArea = 1000000.0;
constexpr double kRatiosFigureHeight = 1400.0;
constexpr double kRatiosBracketSize = 1.0;
constexpr int kRatiosRed = 255;
constexpr int kRatiosRightVertex = 3;
// The sides of the figure: c from vertex 1 to the apex, a from the apex to
// the right angle, b from the right angle back to θ.
constexpr int kRatiosHypotenuseSide = 1;
constexpr int kRatiosOppositeSide = 2;
constexpr int kRatiosAdjacentSide = 3;
// The diagram's acute angles stay in this range, so no side is a sliver.
constexpr double kRatiosSmallestAngle = 15.0;
// The two limits add up to 90, so when θ lies in the range the other acute angle does too.
constexpr double kRatiosLargestAngle = 75.0;

// The lead-in goes to the question itself, the directions and the description to the generator;
// setTexts hands them out.
struct RatiosTexts
{
    const char* leadIn;
    const char* directions;
    const char* description;
};

// Indexed by m_nComplexity, so the rows have to stay in the order of the complexity values.
constexpr std::array<RatiosTexts, RatiosValues::kComplexityCount> kRatiosTexts = {{
    {"Evaluate. Round to four decimals places: ",
     "Find the value of each.  Round your answers to the nearest ten-thousandth.",
     "Right Triangle Trig - Finding Ratios Given Angle Measures"},
    {"Find the ratio indicated: ", "Find the value of the trig function indicated.",
     "Right Triangle Trig - Finding Ratios Given Diagrams"},
    {"Find the ratio indicated.  In triangle ABC, angle C is a right angle: ",
     "In each triangle ABC, angle C is a right angle.  Find the value of the trig function indicated.",
     "Right Triangle Trig - Finding Ratios Given Triangle Measurements"},
    {"Find the ratio indicated: ", "Find the value of the trig function indicated.",
     "Right Triangle Trig - Finding Ratios Given Other Ratios"},
}};

MExpression ratiosTheta()
{
    return MExpression(MTerm(kRatiosThetaSymbol, 1, 1));
}

MExpression ratiosSimplified(MExpression e)
{
    e.simplify(MExpression::CommandSimplify);
    return e;
}

// Simplifying makes equal ratios look alike: with legs 6 and 8 and hypotenuse 10, a over c is 3/5
// and not 6/10.
MExpression ratiosOf(int function, const MExpression& a, const MExpression& b, const MExpression& c)
{
    MExpression out;
    trigRatioFromSides(out, function, a, b, c);
    return ratiosSimplified(out);
}

CString ratiosTyped(const MExpression& e)
{
    CString out;
    MExpression copy(e);
    return copy.typedText(out);
}

// The size of 160 twentieths is 8 points. The position is left at the origin here, since the
// triangle places the label when it is added.
MLabel ratiosLabel(const MExpression& e)
{
    MMathObject item(e);
    item.setFontSize(-kRatiosLabelSize);
    return MLabel(item, MPoint(0, 0), kRatiosLabelAlignment, CString());
}

MMathObject ratiosText(const CString& text)
{
    return MMathObject(text);
}

} // namespace

MRightTriTrigRatiosGeneratorZPC::MRightTriTrigRatiosGeneratorZPC()
{
    // These two texts stand until setTexts replaces them while a question is being built.
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
}

MRightTriTrigRatiosGeneratorZPC::~MRightTriTrigRatiosGeneratorZPC() = default;

// --- The triangle --------------------------------------------------------------------------

bool MRightTriTrigRatiosGeneratorZPC::pickTriangle()
{
    // Both are decided once, before the loop, and the draws then repeat until one suits. Deciding
    // them anew for each draw would favour whichever kind of triangle passes the tests more often
    // and so shift the intended shares.
    const bool wantRadical = percentChance(40);
    const bool twoLegs = percentChance(50);
    const bool diagram = m_options->m_nComplexity == OptionValues::Diagram;
    for (int draw = 0; draw < m_triangleDraws; ++draw) {
        int p = 0;
        double q = 0.0;
        if (twoLegs) {
            p = randomIntInRange(2, kLargestNumber, false);
            const int legB = randomIntInRange(2, kLargestNumber, false);
            q = legB;
            m_sideA = MExpression(p);
            m_sideB = MExpression(legB);
            MExpression sum = m_sideA;
            sum *= m_sideA;
            MExpression bb = m_sideB;
            bb *= m_sideB;
            sum += bb;
            // The hypotenuse is kept exact. Legs 6 and 8 give the root of 100, which simplifies to
            // 10, while legs 2 and 4 give the root of 20, or 2√5, and count as a radical triangle.
            m_sideC = MExpression::root(MExpression(2), sum);
        } else {
            p = randomIntInRange(2, kLargestNumber, false);
            const int h = randomIntInRange(2, kLargestNumber, false);
            // A leg has to be shorter than the hypotenuse, or the difference of squares below
            // would be zero or negative. A rejected pair still uses up one of the draws.
            if (p >= h)
                continue;
            q = std::sqrt(double(h) * h - double(p) * p);
            if (q < 2.0 || !(p + q > h && p + h > q && q + h > p))
                continue;
            // The other leg follows from the difference of squares: 2 and hypotenuse 4 give the
            // root of 12, or 2√3. In this branch only the computed leg can hold a root, so the
            // coin toss at the end exchanges the legs and lets the root stand opposite θ as well
            // as beside it.
            m_sideA = MExpression(p);
            m_sideC = MExpression(h);
            MExpression cc = m_sideC;
            cc *= m_sideC;
            MExpression aa = m_sideA;
            aa *= m_sideA;
            cc -= aa;
            m_sideB = MExpression::root(MExpression(2), cc);
            if (percentChance(50))
                std::swap(m_sideA, m_sideB);
        }
        std::array<MExpression*, 3> sides = {&m_sideA, &m_sideB, &m_sideC};
        double largest = 0.0;
        bool anyRoot = false;
        // The tests below need simplified sides. Unsimplified, the root of 100 would still count
        // as a root, and the root of 18 would be measured by its 18 although 3√2 is what the
        // reader sees.
        for (MExpression* s : sides) {
            s->simplify(MExpression::CommandSimplify);
            double n = 0.0;
            if (s->largestNumber(n))
                largest = std::max(largest, std::fabs(n));
            anyRoot = anyRoot || s->containsRoot();
        }
        // Uses p and q as drawn, even when the legs have been exchanged. The result is then the
        // other acute angle, which passes the same limits: 3 and 4 give about 36.9 degrees,
        // exchanged 53.1. Legs 2 and 10 give about 11.3 and are refused for a diagram.
        const double theta = radiansToDegrees(std::atan(p / q));
        if (diagram && (theta < kRatiosSmallestAngle || theta > kRatiosLargestAngle))
            continue;
        if (wantRadical != anyRoot)
            continue;
        if (largest > kLargestNumber)
            continue;
        return true;
    }
    // The sides now hold whatever the last draw left in them, so a caller that still needs the
    // earlier triangle has to save it first.
    return false;
}

// --- Prompt and figure -------------------------------------------------------------------------

bool MRightTriTrigRatiosGeneratorZPC::sideShown(int side) const
{
    // Sides 0 a, 1 b, 2 c; the omitted codes are 1 b, 2 a, 3 c.
    static constexpr std::array<int, 3> kOmittedCode = {2, 1, 3};
    // Code 0 matches no entry, so all three sides are shown.
    return m_nOmittedSide != kOmittedCode[size_t(side)];
}

MMathList MRightTriTrigRatiosGeneratorZPC::sideEquations()
{
    const std::array<const char*, 3> names = {"a", "b", "c"};
    const std::array<const MExpression*, 3> values = {&m_sideA, &m_sideB, &m_sideC};
    std::vector<MMathList> shown;
    for (int i = 0; i < 3; ++i) {
        if (sideShown(i))
            shown.push_back(MMathList(MMathObject(MEquation(MExpression(names[size_t(i)]), *values[size_t(i)]))));
    }
    // Omitting b shows a and c, a shows b and c, c shows b and a.
    if (m_nOmittedSide == 3)
        std::swap(shown[0], shown[1]);
    // Holds indexes into shown, which are mixed so that the sides do not appear in a fixed order.
    // Three equations take one of the six permutations, two are exchanged by a coin toss.
    std::vector<int> order(shown.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    if (shown.size() == 3) {
        static constexpr std::array<std::array<int, 3>, 6> kOrders = {
            {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
        const auto& pick = kOrders[size_t(randomIntInRange(0, 5, false))];
        order.assign(pick.begin(), pick.end());
    } else if (percentChance(50)) {
        std::swap(order[0], order[1]);
    }
    MMathList joined;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0)
            joined.append(ratiosText(CString(",  ")));
        joined.appendList(shown[size_t(order[i])]);
    }
    return joined;
}

MMathList MRightTriTrigRatiosGeneratorZPC::buildPrompt()
{
    // Needs the functions, the angle or sides and the omitted side to be set already. The order of
    // the equations and the turn of the figure are drawn in here, so a second call for the same
    // problem can give a different prompt.
    const OptionValues& o = *m_options;
    const CString fn = trigFunctionName(m_nAskedFunction) + CString(" ");
    MMathList prompt;
    switch (o.m_nComplexity) {
    case OptionValues::AngleMeasure:
        prompt.append(ratiosText(fn));
        prompt.append(MMathObject(m_angle));
        if (!m_bRadians)
            prompt.append(ratiosText(CString("°")));
        break;
    case OptionValues::Diagram: {
        prompt.append(ratiosText(fn));
        prompt.append(MMathObject(ratiosTheta()));
        std::unique_ptr<MTriangle> triangle = buildDiagram();
        // The triangle is destroyed at the end of this case, so the prompt gets a shape of its
        // own. The description applies the same sideShown test as the figure, which keeps the
        // words from giving away the omitted side.
        auto* figure = new MShape(*triangle);
        figure->setDescription(diagramDescription());
        prompt.append(MMathObject(figure));
        break;
    }
    case OptionValues::Measurements:
        prompt.append(ratiosText(CString("Find ")));
        prompt.append(ratiosText(fn));
        prompt.append(MMathObject(MExpression("A")));
        prompt.append(ratiosText(CString(" if ")));
        prompt.appendList(sideEquations());
        break;
    default:
        prompt.append(ratiosText(CString("Find ") + fn));
        prompt.append(MMathObject(ratiosTheta()));
        prompt.append(ratiosText(CString(" if ")));
        prompt.append(ratiosText(trigFunctionName(m_nGivenFunction) + CString(" ")));
        // The left side is only θ because the function's name has just been added as text;
        // together they read like "cos θ = 4/5".
        prompt.append(MMathObject(
            MEquation(ratiosTheta(), ratiosOf(m_nGivenFunction, m_sideA, m_sideB, m_sideC))));
        break;
    }
    return prompt;
}

std::unique_ptr<MTriangle> MRightTriTrigRatiosGeneratorZPC::buildDiagram() const
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    // The triangle is built from plain numbers, but the labels below use the exact expressions: a
    // side of 2√5 is drawn about 4.47 long and still labelled with its root.
    m_sideA.evaluate(&a);
    m_sideB.evaluate(&b);
    m_sideC.evaluate(&c);
    // The base (side 3) is the leg b from θ at the origin to the right angle,
    // side 1 the hypotenuse up to the apex, side 2 the leg a down from it.
    auto triangle = std::make_unique<MTriangle>(MTriangle::ThreeSides{}, b, c, a, CString("Work Shape"));
    triangle->scaleToWidth(kRatiosFigureWidth);
    triangle->shrinkToFit(kRatiosFigureArea, kRatiosFigureHeight, kRatiosFigureWidth);
    triangle->addRightAngleBracket(kRatiosRightVertex, kRatiosBracketSize, kRatiosRed);
    triangle->addFirstAngleLabel(ratiosLabel(ratiosTheta()), true, 0.0, PlaceBoxFitted, false);
    // Two numberings meet here: sideShown counts a, b, c as 0, 1, 2, while the triangle counts c,
    // a, b as 1, 2, 3. The constants carry the second one.
    if (sideShown(2))
        triangle->addSideLabel(kRatiosHypotenuseSide, ratiosLabel(m_sideC), 0.0, PlaceCentre, false);
    if (sideShown(0))
        triangle->addSideLabel(kRatiosOppositeSide, ratiosLabel(m_sideA), 0.0, PlaceCentre, false);
    if (sideShown(1))
        triangle->addSideLabel(kRatiosAdjacentSide, ratiosLabel(m_sideB), 0.0, PlaceCentre, false);
    // Varies the position of the figure from question to question. The labels are attached
    // beforehand, while the side numbers still follow the layout described above.
    triangle->levelSide(randomIntInRange(1, 3, false));
    if (percentChance(50))
        triangle->mirrorTopBottom();
    if (percentChance(50))
        triangle->mirrorLeftRight();
    return triangle;
}

CString MRightTriTrigRatiosGeneratorZPC::diagramDescription() const
{
    CString text("A right triangle with its right angle marked and the acute angle θ marked");
    const std::array<const char*, 3> names = {"the leg opposite θ", "the leg adjacent to θ", "the hypotenuse"};
    const std::array<const MExpression*, 3> values = {&m_sideA, &m_sideB, &m_sideC};
    // With b omitted and sides 3, 4, 5 the text goes on "; the leg opposite θ marked 3; the
    // hypotenuse marked 5".
    for (int i = 0; i < 3; ++i) {
        if (sideShown(i))
            text = text + CString("; ") + CString(names[size_t(i)]) + CString(" marked ")
                   + ratiosTyped(*values[size_t(i)]);
    }
    return text;
}

// --- Answers and wrong choices ----------------------------------------------------------------

MMathList MRightTriTrigRatiosGeneratorZPC::decimalValue(int function, bool& ok) const
{
    double value = 0.0;
    // Text is produced even when ok comes back false, so callers have to test ok before they use
    // the result. The fixed four places keep trailing zeros: a value of one half reads "0.5000".
    ok = trigFunctionValueOfExpression(function, value, m_angle, !m_bRadians);
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", roundToFraction(value, 10000));
    return MMathList(ratiosText(CString(text)));
}

bool MRightTriTrigRatiosGeneratorZPC::makeWrongAnswer(MMathList& wrong)
{
    const OptionValues& o = *m_options;
    if (o.m_nComplexity == OptionValues::AngleMeasure) {
        // Usually takes another function at the same angle, the likeliest mistake. That alone may
        // not yield enough different values: at 45 degrees sine and cosine are both 0.7071,
        // tangent and cotangent both 1.0000, secant and cosecant both 1.4142. The remaining tenth
        // of the offers therefore uses another angle.
        if (percentChance(90)) {
            for (int draw = 0; draw < kMaxFunctionDraws; ++draw) {
                bool ok = false;
                MMathList value = decimalValue(randomIntInRange(0, 5, false), ok);
                if (ok) {
                    wrong = value;
                    return true;
                }
            }
            return false;
        }
        for (int draw = 0; draw < kMaxFunctionDraws; ++draw) {
            // Whole degrees strictly between 0 and 90, where all six functions are finite. The
            // angle is in degrees even when the question is in radians, as only the decimal value
            // is shown.
            const int angle = randomIntInRange(1, 89, false);
            const int f = randomIntInRange(0, 5, false);
            double value = 0.0;
            if (trigFunctionValue(f, value, angle, true)) {
                char text[64];
                std::snprintf(text, sizeof text, "%.4f", roundToFraction(value, 10000));
                wrong = MMathList(ratiosText(CString(text)));
                return true;
            }
        }
        return false;
    }
    if (percentChance(80)) {
        // The function is drawn from all six, including the asked one, so the result can be the
        // right answer itself. The caller goes on offering until setChoice accepts one.
        wrong = MMathList(MMathObject(ratiosOf(randomIntInRange(0, 5, false), m_sideA, m_sideB, m_sideC)));
        return true;
    }
    // pickTriangle overwrites the sides, even when it fails. They are put back on both paths,
    // because later offers still take their ratios from the triangle in the prompt.
    const MExpression savedA = m_sideA;
    const MExpression savedB = m_sideB;
    const MExpression savedC = m_sideC;
    const bool picked = pickTriangle();
    if (picked)
        wrong = MMathList(MMathObject(ratiosOf(randomIntInRange(0, 5, false), m_sideA, m_sideB, m_sideC)));
    m_sideA = savedA;
    m_sideB = savedB;
    m_sideC = savedC;
    return picked;
}

// --- Questions -------------------------------------------------------------------------------

bool MRightTriTrigRatiosGeneratorZPC::buildProblem(MMathList& prompt, MMathList& answer,
                                                   std::array<int, 6>& signature)
{
    const OptionValues& o = *m_options;
    // A record out of range never loads, but one that leaves too few
    // ratios can (the panel corrects it only once it is shown).
    if (!optionsAreValid(o.optionArray()) || o.enabledFunctions() < o.requiredFunctions())
        return false;
    // Slots that a kind of question does not fill stay 0.
    signature = {0, 0, 0, 0, 0, 0};
    if (o.m_nComplexity == OptionValues::AngleMeasure) {
        // Units 1 means radians, 2 tosses a coin for each question, and any other value means
        // degrees.
        m_bRadians = o.m_nUnits == 1 || (o.m_nUnits == 2 && !percentChance(50)) ? 1 : 0;
        // Four in ten angles are any whole degree from 2 to 88. The rest are shared equally
        // between multiples of 5 from 5 to 85 and multiples of 10 from 10 to 80, so round angles
        // come up more often. 0 and 90, where some of the functions have no value, are never
        // drawn.
        int degrees = 0;
        if (percentChance(40))
            degrees = randomIntInRange(2, 88, false);
        else if (percentChance(50))
            degrees = 5 * randomIntInRange(1, 17, false);
        else
            degrees = 10 * randomIntInRange(1, 8, false);
        m_nAngleDegrees = degrees;
        m_angle = m_bRadians ? degreesToRadiansExpression(degrees) : MExpression(degrees);
        signature[4] = m_bRadians;
        // The angle is recorded in tenths of a degree, also for radians: 45 degrees gives 450.
        // Slot 4 tells the two units apart.
        signature[5] = roundToInt(degrees * 10.0);
    }
    std::array<int, OptionValues::kFunctionCount> candidates{};
    int count = 0;
    const auto flags = o.functionFlags();
    for (int f = 0; f < OptionValues::kFunctionCount; ++f) {
        if (flags[size_t(f)])
            candidates[size_t(count++)] = f;
    }
    // After the shuffle the first two entries are a random pair of different enabled functions.
    // With a single one enabled, the given function is the same as the asked one.
    shuffleInts(candidates.data(), count);
    m_nAskedFunction = candidates[0];
    m_nGivenFunction = count > 1 ? candidates[1] : candidates[0];
    if (!pickTriangle())
        return false;
    // Has to be set before buildPrompt, which decides through sideShown what to reveal. 0 omits
    // nothing.
    m_nOmittedSide = o.m_nGiven == 1 ? 0 : randomIntInRange(1, 3, false);
    prompt = buildPrompt();
    if (o.m_nComplexity == OptionValues::AngleMeasure) {
        bool ok = false;
        answer = decimalValue(m_nAskedFunction, ok);
        if (!ok)
            return false;
    } else {
        m_answerRatio = ratiosOf(m_nAskedFunction, m_sideA, m_sideB, m_sideC);
        answer = MMathList(MMathObject(m_answerRatio));
    }
    signature[0] = m_nAskedFunction;
    if (o.m_nComplexity == OptionValues::Diagram || o.m_nComplexity == OptionValues::Measurements) {
        signature[1] = m_nOmittedSide;
        const std::array<const MExpression*, 3> sides = {&m_sideA, &m_sideB, &m_sideC};
        // Slots 2 and 3 take the first two shown sides in the order a, b, c. With a omitted they
        // hold b and c, and slot 4 is 0; with nothing omitted they hold a and b, and c goes to
        // slot 4.
        std::size_t next = 2;
        for (int i = 0; i < 3 && next < 4; ++i) {
            if (sideShown(i))
                signature[next++] = int(sides[size_t(i)]->hashValue());
        }
        signature[4] = m_nOmittedSide == 0 ? int(m_sideC.hashValue()) : 0;
    } else if (o.m_nComplexity == OptionValues::OtherRatio) {
        signature[1] = m_nGivenFunction;
        signature[2] = int(m_answerRatio.hashValue());
    }
    return true;
}

void MRightTriTrigRatiosGeneratorZPC::setTexts(MExpQuestion& question)
{
    // The clamp keeps the index inside the table whatever the option holds.
    const RatiosTexts& texts = kRatiosTexts[size_t(std::clamp(m_options->m_nComplexity, 0, 3))];
    question.setQuestionText(CString(texts.leadIn));
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

std::unique_ptr<MExpQuestion> MRightTriTrigRatiosGeneratorZPC::generateQuestion()
{
    // Each run of buildQuestion draws a completely new problem, so a null from one run does not
    // stop the next from succeeding.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MRightTriTrigRatiosGeneratorZPC::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 6> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    question->setSignature(kTypeCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    setTexts(*question);
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    // Counts the offers for all wrong choices together, not for each one, so a choice that is hard
    // to fill uses up what is left for the others. When the count runs out, the unfinished
    // question is dropped.
    int offers = 0;
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        while (!placed) {
            if (++offers > m_choiceOffers)
                return nullptr;
            MMathList wrong;
            // A failed draw leaves wrong without an answer, and the short circuit keeps it from
            // reaching setChoice.
            placed = makeWrongAnswer(wrong) && question->setChoice(index, wrong, false);
        }
    }
    // The right answer was stored as choice 0, so the choices are mixed once the last one is in
    // place.
    question->scrambleChoices(true);
    return question;
}
