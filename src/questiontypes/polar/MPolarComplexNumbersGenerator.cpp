/*
 * Builds questions on complex numbers from drawn values: prompt, answer, directions and the
 * material for wrong choices. A fresh build settles the angle unit, the two forms and n, draws the
 * numbers, and then writes the prompt and the answer. A rebuild keeps the unit, forms and n, draws
 * new numbers and writes only a new answer, which serves as a wrong choice. The steps share their
 * values through member fields, so their order in buildQuestion matters. A build that finds no
 * usable numbers sets m_restartRequested and returns. Options are read from the panel's record, so
 * changed fields have to be pushed there first.
 */
#include "questiontypes/polar/MPolarComplexNumbersGenerator.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "geometry/MPointElement.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/MPolarGraph.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/polar/PolarPointDescriptions.h"

#include <algorithm>
#include <cmath>
#include <memory>

IMPLEMENT_RUNTIME_CLASS(MPolarComplexNumbersGenerator, CObject, 1)

namespace polarcomplex {

using Fields = MPolarComplexNumbersOptionFields;

// Draws of a pair of numbers before a build gives up; a pair fails the
// kinds' tests (a real number) about one time in seven.
constexpr int kMaxNumberDraws = 200;
// Draws of numbers for the wrong graphs: about half of all draws lie far
// enough from the others.
constexpr int kMaxGraphDraws = 400;
// Wrong graphs gathered for one question. The list in prepareWrongAnswers also holds the right
// number, so it is full at five entries.
constexpr int kGraphCandidates = 4;
constexpr int kOpaque = 255;
// Roots written in rectangular form are rounded to hundredths.
constexpr double kRootStep = 0.01;
// Font sizes of a list of roots, in twentieths of a point (negative).
constexpr int kRootFont = -220;
// Polar roots are long lines, so four of them go down from 11 point to 10, and five to 9.
constexpr int kFourPolarRootsFont = -200;
constexpr int kFivePolarRootsFont = -180;
// Tolerance for treating two computed values as one. The sort and the decoy test use it as an
// absolute gap; the final comparison in sameValues scales it with the size of the number.
constexpr double kSameValue = 1e-9;

// The name under which the plotted point is looked up in a graph made by MComplexNumber::graph. It
// has to match the name given there: without a match a graph answer goes undescribed and no blank
// grid is attached to the question.
const char* const kPointName = "Complex Point";

// Indexes the table directly with no range check, so a caller must have passed inRange() first.
// The entries stand in the numeric order of the question kinds.
const char* kindDescription(int kind)
{
    static const char* const descriptions[Fields::kKindCount] = {
        "Complex Numbers: Absolute Value", "Complex Numbers: Graphing", "Complex Numbers: Converting Forms",
        "Complex Numbers: Multiplying",    "Complex Numbers: Dividing", "Complex Numbers: Powers",
        "Complex Numbers: Roots",
    };
    return descriptions[kind];
}

// The wording of answers: R rectangular, P polar, M each in the form given.
enum Wording { WordingRectangular, WordingPolar, WordingMixed };

// Resolves "same as given" into a definite form where it can. Same as given with a polar prompt is
// WordingPolar, but with a prompt of either form it stays WordingMixed, since each question may
// differ. The enum's values 0, 1 and 2 also index the text tables in setDefaultDirections, so the
// two orders must agree.
Wording wording(const Fields& o)
{
    if (o.answerForm == Fields::AnswerRectangular
        || (o.answerForm == Fields::AnswerSameAsGiven && o.givenForm == Fields::GivenRectangular))
        return WordingRectangular;
    if (o.answerForm == Fields::AnswerPolar
        || (o.answerForm == Fields::AnswerSameAsGiven && o.givenForm == Fields::GivenPolar))
        return WordingPolar;
    return WordingMixed;
}

// Compares two answers as sets of numbers, whatever order their roots come in. The lists are taken
// by value because both get sorted. Two empty lists do not count as the same, because an empty
// list means the values could not be worked out.
bool sameValues(std::vector<std::complex<double>> a, std::vector<std::complex<double>> b)
{
    if (a.size() != b.size() || a.empty())
        return false;
    // Orders by real part, then by imaginary part. Real parts within the tolerance count as equal,
    // so the roots 1 + 2i and 1 - 2i sort the same way in both lists even when rounding has moved
    // one real part by 1e-15.
    const auto byParts = [](const std::complex<double>& x, const std::complex<double>& y) {
        if (std::abs(x.real() - y.real()) > kSameValue)
            return x.real() < y.real();
        return x.imag() < y.imag() - kSameValue;
    };
    std::sort(a.begin(), a.end(), byParts);
    std::sort(b.begin(), b.end(), byParts);
    // Above size 1 the allowed gap grows with the number, because rounding error does too: a fifth
    // power of size 7776 may differ by about 7.8e-6, a number of size 1 by 1e-9.
    for (size_t k = 0; k < a.size(); ++k)
        if (std::abs(a[k] - b[k]) > kSameValue * std::max(1.0, std::abs(a[k])))
            return false;
    return true;
}

// Where a number's point is drawn, in the grid's own units.
CString pointDescription(const MShape& graph, const MGeometryElement& element, bool polar)
{
    // Both static casts are unchecked. The element must be the point found under kPointName, and
    // `polar` must be the flag the graph was built with.
    const auto& point = static_cast<const MPointElement&>(element);
    if (polar)
        return polarpoints::drawnAt(static_cast<const MPolarGraph&>(graph), point);
    const auto* plane = dynamic_cast<const MGeometryGraph*>(&graph);
    if (!plane)
        return CString("(?, ?)");
    MPoint at = point.position();
    const MPoint units = plane->toGraphPoint(at);
    return "(" + polarpoints::hundredths(units.x) + ", " + polarpoints::hundredths(units.y) + ")";
}

} // namespace polarcomplex

namespace pcx = polarcomplex;

// Pushing here gives the panel's record the same defaults as the fields, which matters because
// buildQuestion reads the record and not the fields.
MPolarComplexNumbersGenerator::MPolarComplexNumbersGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MPolarComplexNumbersGenerator::~MPolarComplexNumbersGenerator() = default;

void MPolarComplexNumbersGenerator::setDefaultDirections()
{
    // The range check comes before anything is indexed by kind. With a record out of range the
    // earlier directions and description stay as they were.
    const Fields o = *m_options;
    if (!o.inRange())
        return;
    CString description(pcx::kindDescription(o.questionKind));
    CString directions;
    const pcx::Wording words = pcx::wording(o);
    switch (o.questionKind) {
    case AbsoluteValue:
        directions = "Find the absolute value.";
        break;
    case Graph: {
        static const char* const texts[] = {
            "Plot each point in the complex plane using rectangular coordinates.",
            "Plot each point in the complex plane using polar coordinates.",
            ("Plot each point in the complex plane.  Use rectangular coordinates when the number is given in "
             "rectangular form and polar coordinates when polar form is used."),
        };
        directions = texts[words];
        break;
    }
    // Only the given form matters here, since a conversion always answers in the other one. When
    // either form may be given, the general description set above is kept.
    case Convert:
        if (o.givenForm == GivenRectangular) {
            description = "Complex Numbers: Rectangular \xE2\x86\x92 Polar";
            directions = "Write each in polar form.";
        } else if (o.givenForm == GivenPolar) {
            description = "Complex Numbers: Polar \xE2\x86\x92 Rectangular";
            directions = "Write each in rectangular form.";
        } else {
            directions = "Convert numbers in rectangular form to polar form and numbers in polar form to "
                         "rectangular form.";
        }
        break;
    // The [n] is literal text in the directions; each prompt states its own value after the
    // number, as in "n = 3".
    case Root: {
        static const char* const texts[] = {
            "Find all [n]th roots.  Write your answers in rectangular form.",
            "Find all [n]th roots.  Write your answers in polar form.",
            ("Find all [n]th roots.  Write your answers in rectangular form when rectangular form is given and in "
             "polar form when polar form is given."),
        };
        directions = texts[words];
        break;
    }
    // Multiply, Divide and Power share these texts.
    default: {
        static const char* const texts[] = {
            "Simplify.  Write your answer in rectangular form.",
            "Simplify.  Write your answer in polar form.",
            ("Simplify.  Write your answer in rectangular form when rectangular form is given and in polar form "
             "when polar form is given."),
        };
        directions = texts[words];
        break;
    }
    }
    setStandardDirections(directions);
    setDescription(description);
}

// Takes whole turns off the exact angle expression, so the result stays exact and only the count
// of turns comes from floating point. A rectangular number, an angle that does not evaluate and an
// angle already within the turn come back unchanged.
MComplexNumber MPolarComplexNumbersGenerator::withAngleInOneTurn(const MComplexNumber& number)
{
    if (!number.isPolar())
        return number;
    double degrees = 0.0;
    const MExpression& angle = number.parts().angle;
    if (!angle.evaluate(&degrees))
        return number;
    // Rounding down, not towards zero, is what brings negative angles up: 750° gives 2 turns and
    // becomes 30°, while -60° gives -1 turn and becomes 300°.
    const int turns = int(std::floor(degrees / kDegreesPerTurn));
    if (turns == 0)
        return number;
    return MComplexNumber(number.parts().modulus, simplified(angle - MExpression(kDegreesPerTurn * turns)),
                          MComplexNumber::Polar);
}

// Writes to `value` only when both parts evaluate, so on failure the caller's variable keeps what
// it held.
bool MPolarComplexNumbersGenerator::valueOf(const MComplexNumber& number, std::complex<double>& value)
{
    double a = 0.0;
    double b = 0.0;
    if (!number.realPart().evaluate(&a) || !number.imaginaryPart().evaluate(&b))
        return false;
    value = {a, b};
    return true;
}

void MPolarComplexNumbersGenerator::drawNumber(MComplexNumber& number, bool polar) const
{
    number.clearRectangular();
    if (polar)
        number.randomPolar(kNumberLimit);
    else
        number.randomRectangular(kNumberLimit);
}

// Draws a polar number wherever a polar form is shown, so that it can be written exactly in both
// forms. After a failure the members still hold the last refused pair, so callers must give up the
// build and not use them.
bool MPolarComplexNumbersGenerator::chooseNumbers(const Fields& o)
{
    for (int draw = 0; draw < pcx::kMaxNumberDraws; ++draw) {
        bool polar = false;
        switch (o.questionKind) {
        case AbsoluteValue:
            polar = promptPolar == 1 || percentChance(25);
            break;
        case Graph:
            polar = promptPolar == 1 || answerPolar == 1;
            break;
        case Convert:
        case Root:
            polar = true;
            break;
        default:
            // Only a question that is rectangular on both sides gets as far as the chance, and
            // then one draw in five still starts from a polar number.
            polar = promptPolar != answerPolar || promptPolar == 1 || percentChance(20);
            break;
        }
        // Both numbers are drawn on each pass, though only Multiply and Divide use the second.
        drawNumber(firstNumber, polar);
        drawNumber(secondNumber, polar);
        switch (o.questionKind) {
        case AbsoluteValue:
        case Power:
        case Root:
            if (!firstNumber.isReal())
                return true;
            break;
        // Both operands must be non-real, so one real factor is enough to have the whole pair
        // drawn again.
        case Multiply:
        case Divide:
            if (!firstNumber.isReal() && !secondNumber.isReal())
                return true;
            break;
        // Graph and Convert accept the first draw, real numbers included.
        default:
            return true;
        }
    }
    return false;
}

// Picks the form by `polarStyle` and not by how the number is stored, so a polar number can be
// written as a + bi. Radians use the number's own trigonometric form; degrees are assembled here
// so that the sign can be placed on the angle alone.
MExpression MPolarComplexNumbersGenerator::written(const MComplexNumber& number, bool polarStyle) const
{
    if (!polarStyle)
        return number.polarForm(MComplexNumber::StyleRectangular, angleUnit);
    if (angleUnit != MPolarGraph::AngleDegrees)
        return number.polarForm(MComplexNumber::StyleTrigonometric, angleUnit);
    // An angle in degrees carries the degree sign; the modulus does not. A
    // root's angle that is no whole number of degrees is written as the
    // decimal it is (37.5°: special angles over 2 .. 5 end within two
    // places), not as a quotient whose parts would both carry the sign.
    MExpression angle = number.angleExpression(angleUnit);
    // The tolerance keeps a whole angle with rounding noise as its expression. The square roots of
    // a number at 90° keep 45 and 225, while those at 45° turn into the decimals 22.5 and 202.5.
    double degrees = 0.0;
    if (angle.evaluate(&degrees) && std::abs(degrees - std::round(degrees)) > 1e-9)
        angle = MExpression(degrees);
    const MExpression theta = MExpression::withDegreeSigns(angle);
    MExpression form = MExpression::multiplyNonOne(
        number.modulus(), MExpression::cos(theta) + MExpression("i") * MExpression::sin(theta));
    // The angle unit is set on the finished expression, so that it covers the cosine and the sine
    // together.
    form.setDisplayCodeTree(angleUnit);
    return form;
}

// Runs only in a fresh build. Besides returning the prompt it may attach shapes to m_question,
// which a rebuild for a wrong choice must leave alone.
MMathList MPolarComplexNumbersGenerator::buildPrompt(const Fields& o)
{
    MMathList prompt;
    const bool polar = promptPolar == 1;
    switch (o.questionKind) {
    case AbsoluteValue:
    case Graph:
    case Convert:
        prompt.appendItemToLine(0, MMathObject(written(firstNumber, polar)));
        break;
    case Multiply:
        prompt.appendItemToLine(0, MMathObject(written(firstNumber, polar) * written(secondNumber, polar)));
        break;
    case Divide:
        prompt.appendItemToLine(0, MMathObject(written(firstNumber, polar) / written(secondNumber, polar)));
        break;
    case Power: {
        // Raising to a power puts a new expression around the base, so for a polar number the unit
        // is set again on the whole.
        MExpression power = written(firstNumber, polar) ^ MExpression(powerIndex);
        if (polar)
            power.setDisplayCodeTree(angleUnit);
        prompt.appendItemToLine(0, MMathObject(power));
        break;
    }
    default:
        prompt.appendItemToLine(0, MMathObject(written(firstNumber, polar)));
        prompt.appendItemToLine(0, MMathObject(",  "));
        prompt.appendItemToLine(0, MMathObject(MEquation(MExpression("n"), MExpression(powerIndex))));
        break;
    }
    if (o.questionKind == Graph && o.provideBlankGraph) {
        // The grid follows the answer's form, not the prompt's. It is made with the point plotted;
        // the point is then taken off to leave a blank grid and is shown in the answer shape
        // instead.
        std::unique_ptr<MShape> grid = firstNumber.graph(answerPolar == 1, kWorkGraphInches, angleUnit);
        MGeometryElement* point = grid->findElement(CString(pcx::kPointName));
        if (point) {
            // The position is read while the point is still on its grid, which is needed to turn
            // it into the grid's units.
            const CString where = pcx::pointDescription(*grid, *point, answerPolar == 1);
            auto answer = std::make_unique<MShape>(grid->removeElement(point), CString());
            static_cast<MPointElement*>(point)->style().setColor(kKeyColour, pcx::kOpaque);
            answer->setDescription("a point at " + where);
            grid->setDescription(answerPolar == 1 ? "a blank polar grid" : "a blank complex plane");
            m_question->setWorkShape(std::move(grid));
            m_question->setAnswerShape(std::move(answer));
            m_question->setAlwaysShowWorkShape(1);
            m_question->setShowAnswerWithWorkShape(1);
        }
    }
    return prompt;
}

// Takes its numbers as arguments, so the same code writes the right answer, the wrong graphs and
// the wrong lists of roots, all in the form and unit held in the members. Kinds that do not need
// z2 or n ignore them.
MMathList MPolarComplexNumbersGenerator::answerFor(const Fields& o, const MComplexNumber& z1,
                                                   const MComplexNumber& z2, int n) const
{
    MMathList answer;
    const bool polar = answerPolar == 1;
    switch (o.questionKind) {
    case AbsoluteValue:
        answer.appendItemToLine(0, MMathObject(z1.modulus()));
        break;
    case Graph: {
        std::unique_ptr<MShape> graph = z1.graph(polar, kAnswerGraphInches, angleUnit);
        if (const MGeometryElement* point = graph->findElement(CString(pcx::kPointName)))
            graph->setDescription((polar ? "a polar graph with a point at " : "a complex plane with a point at ")
                                  + pcx::pointDescription(*graph, *point, polar));
        // The list takes the graph over from here; the description has to be set before that.
        answer.appendShape(graph.release());
        break;
    }
    case Convert:
        answer.appendItemToLine(0, MMathObject(written(z1, polar)));
        break;
    // Angles add in a product and may pass a full turn: 300° and 120° give 420°, written as 60°.
    // Quotients can go below zero and powers can go round more than once, so they are brought back
    // in the same way.
    case Multiply:
        answer.appendItemToLine(0, MMathObject(written(withAngleInOneTurn(z1.multiply(z2)), polar)));
        break;
    case Divide:
        answer.appendItemToLine(0, MMathObject(written(withAngleInOneTurn(z1.divide(z2)), polar)));
        break;
    case Power:
        answer.appendItemToLine(0, MMathObject(written(withAngleInOneTurn(z1.power(n)), polar)));
        break;
    case Root: {
        const std::vector<MComplexNumber> roots = z1.roots(n);
        for (size_t k = 0; k < roots.size(); ++k) {
            // Polar roots stay exact, while rectangular ones are rounded to hundredths. Each root
            // goes on its own line.
            const MExpression root = polar ? written(roots[k], true)
                                           : roots[k].approxRectangularForm(pcx::kRootStep).rectangularForm();
            answer.appendItemToLine(int(k), MMathObject(root));
        }
        int font = pcx::kRootFont;
        if (polar && n == 4)
            font = pcx::kFourPolarRootsFont;
        else if (polar && n == 5)
            font = pcx::kFivePolarRootsFont;
        answer.setFontSize(font);
        break;
    }
    default:
        break;
    }
    return answer;
}

// Gives numbers for comparing answers, apart from how they are written; roots are taken before the
// rounding to hundredths. Graph and Convert stand for the first number itself. An empty list means
// failure, and buildQuestion then asks for a restart.
std::vector<std::complex<double>> MPolarComplexNumbersGenerator::answerValues(const Fields& o) const
{
    std::vector<std::complex<double>> values;
    std::complex<double> value;
    switch (o.questionKind) {
    case AbsoluteValue: {
        double r = 0.0;
        if (firstNumber.modulus().evaluate(&r))
            values.emplace_back(r, 0.0);
        break;
    }
    case Multiply:
        if (valueOf(firstNumber.multiply(secondNumber), value))
            values.push_back(value);
        break;
    case Divide:
        if (valueOf(firstNumber.divide(secondNumber), value))
            values.push_back(value);
        break;
    case Power:
        if (valueOf(firstNumber.power(powerIndex), value))
            values.push_back(value);
        break;
    case Root:
        for (const MComplexNumber& root : firstNumber.roots(powerIndex)) {
            // One root without a value voids the whole list, since a partial list could not be
            // compared with a full one.
            if (!valueOf(root, value))
                return {};
            values.push_back(value);
        }
        break;
    default:
        if (valueOf(firstNumber, value))
            values.push_back(value);
        break;
    }
    return values;
}

bool MPolarComplexNumbersGenerator::prepareWrongAnswers(const Fields& o)
{
    // These are reset for each fresh question, because a polar root question switches the source
    // below and the next question would otherwise inherit it.
    m_choiceSource = kFromRebuiltAnswers;
    m_deferredMode = kInOrder;
    m_deferredPercent = 50;
    switch (o.questionKind) {
    case AbsoluteValue: {
        m_deferredMode = kByChance;
        m_deferredPercent = 75;
        // √|a² − b²|: the Pythagorean sum taken as a difference.
        const MExpression a = firstNumber.realPart();
        const MExpression b = firstNumber.imaginaryPart();
        // For 3 + 4i this is 9 - 16 = -7, turned round below to 7, so the decoy is √7 beside the
        // right answer 5. With equal parts, as in 2 + 2i, the difference is 0 and no decoy is
        // added.
        MExpression difference = simplified((a ^ MExpression(2)) - (b ^ MExpression(2)));
        double d = 0.0;
        if (!difference.evaluate(&d))
            break;
        if (d < 0.0)
            difference = simplified((b ^ MExpression(2)) - (a ^ MExpression(2)));
        const MExpression candidate = simplified(MExpression::sqrt(difference));
        double c = 0.0;
        double r = 0.0;
        // With a = 0 the difference is the answer itself.
        // Written as answers are, on the line of a stack: a rebuilt problem
        // whose absolute value is the decoy's is then refused as an equal
        // choice.
        if (d != 0.0 && candidate.evaluate(&c) && firstNumber.modulus().evaluate(&r)
            && std::abs(c - r) > pcx::kSameValue) {
            MMathList decoy;
            decoy.appendItemToLine(0, MMathObject(candidate));
            addCandidate(decoy);
        }
        break;
    }
    case Graph: {
        // The right number goes in first, so each wrong point is kept clear of it as well as of
        // the other wrong ones.
        std::vector<MComplexNumber> numbers{firstNumber};
        // The same rule as chooseNumbers uses for Graph, so wrong points are drawn from the same
        // kind of numbers as the right one and do not stand out.
        const bool polar = promptPolar == 1 || answerPolar == 1;
        // Stops at four wrong graphs or when the draws run out, so there may be fewer than four.
        for (int draw = 0; draw < pcx::kMaxGraphDraws && int(numbers.size()) <= pcx::kGraphCandidates; ++draw) {
            MComplexNumber number;
            drawNumber(number, polar);
            const bool farEnough = std::all_of(numbers.begin(), numbers.end(), [&](const MComplexNumber& other) {
                return number.distanceTo(other) > kGraphChoiceDistance;
            });
            if (!farEnough)
                continue;
            numbers.push_back(number);
            addCandidate(answerFor(o, number, secondNumber, powerIndex));
        }
        break;
    }
    // Polar lists of roots get their wrong choices from makeWrongChoice; rectangular lists keep to
    // rebuilt problems.
    case Root:
        if (answerPolar == 1)
            m_choiceSource = kFromWrongChoice;
        break;
    default:
        break;
    }
    return true;
}

// Usually keeps the modulus and changes only the angle, so the wrong list has the right size of
// root at wrong angles. For 4 at 60° with n = 2 the roots are 2 at 30° and 210°; a new angle of
// 120° gives 2 at 60° and 240°. This overwrites firstNumber, so the prompt and the answer must
// already have been written.
void MPolarComplexNumbersGenerator::makeWrongChoice(MMathList& out)
{
    const Fields o = *m_options;
    if (percentChance(87)) {
        firstNumber = MComplexNumber(firstNumber.modulus(), MExpression(int(std::lround(randomSpecialAngle(false)))),
                                     MComplexNumber::Polar);
    } else if (!chooseNumbers(o)) {
        // `out` is left untouched here; the restart flag tells the caller that there is no choice
        // to use.
        m_restartRequested = true;
        return;
    }
    out = answerFor(o, firstNumber, secondNumber, powerIndex);
}

// With keepParameters false this makes a new question. With true it makes another problem in the
// same unit, forms and n for its answer alone, leaving m_prompt and m_answerValues as the fresh
// build set them, so a fresh build must come first.
void MPolarComplexNumbersGenerator::buildQuestion(bool keepParameters)
{
    const Fields o = m_options->withRules();
    // A panel member set out of range directly picks no kind, form or unit.
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    if (!keepParameters) {
        angleUnit = o.unitsChoice == Degrees || (o.unitsChoice == EitherUnits && percentChance(50))
                      ? MPolarGraph::AngleDegrees
                      : MPolarGraph::AngleRadians;
        // The prompt's form is settled before the answer's, because "same as given" copies it on
        // the next line.
        promptPolar = o.givenForm == GivenRectangular || (o.givenForm == GivenEither && percentChance(50)) ? 0 : 1;
        answerPolar = o.answerForm == AnswerRectangular ? 0 : o.answerForm == AnswerPolar ? 1 : promptPolar;
        // A conversion always asks for the other form.
        if (o.questionKind == Convert)
            answerPolar = 1 - promptPolar;
        firstNumber.clearRectangular();
        secondNumber.clearRectangular();
        // Drawn for each kind, but only Power and Root use it. A rebuild keeps it, so wrong
        // choices answer the same n as the prompt.
        powerIndex = randomIntInRange(2, 5, false);
    }
    if (!chooseNumbers(o)) {
        m_restartRequested = true;
        return;
    }
    // A rebuilt problem is a wrong answer only when its answer is another
    // number: the answer's value in another form would be right too.
    const std::vector<std::complex<double>> values = answerValues(o);
    if (values.empty()) {
        m_restartRequested = true;
        return;
    }
    if (keepParameters) {
        // If the question is the absolute value of 3 + 4i, a rebuilt 4 + 3i also gives 5 and is
        // refused, since it would put a second right answer among the choices.
        if (pcx::sameValues(values, m_answerValues)) {
            m_restartRequested = true;
            return;
        }
    } else {
        // Stored only in a fresh build, so later rebuilds are compared with the question and not
        // with each other.
        m_answerValues = values;
        m_prompt = buildPrompt(o);
        prepareWrongAnswers(o);
    }
    // In a fresh build this is the right answer, in a rebuild the wrong choice.
    m_answer = answerFor(o, firstNumber, secondNumber, powerIndex);
    // Packs the kind and the prompt's form into one number: kind 3 with a polar prompt gives 310.
    m_params[0] = o.questionKind * 100 + promptPolar * 10;
    m_params[1] = firstNumber.hash();
}

namespace polarcomplex {

// The builders read the options from the panel's record, so the preset
// goes there too: a set that builds before its panel was ever shown builds
// its own kind.
template <int kind, bool blankGraph = false>
void presetKind(MPolarComplexNumbersGenerator& set)
{
    // Both fields are set before the push, because the push is what carries them to the record
    // that the builders read.
    set.questionKind = kind;
    set.provideBlankGraph = blankGraph;
    set.pushOptions();
}

} // namespace polarcomplex

// Graph is the only topic that starts with a blank grid. Its preset stands in extra parentheses
// because the comma between its template arguments would otherwise split it into two macro
// arguments.
IMPLEMENT_PRESET_VARIANT(MPolarComplexNumbersAbsoluteValueGenerator, MPolarComplexNumbersGenerator,
                         pcx::presetKind<MPolarComplexNumbersOptionFields::AbsoluteValue>)
IMPLEMENT_PRESET_VARIANT(MPolarComplexNumbersGraphGenerator, MPolarComplexNumbersGenerator,
                         (pcx::presetKind<MPolarComplexNumbersOptionFields::Graph, true>))
IMPLEMENT_PRESET_VARIANT(MPolarComplexNumbersConvertGenerator, MPolarComplexNumbersGenerator,
                         pcx::presetKind<MPolarComplexNumbersOptionFields::Convert>)
IMPLEMENT_PRESET_VARIANT(MPolarComplexNumbersMultiplyGenerator, MPolarComplexNumbersGenerator,
                         pcx::presetKind<MPolarComplexNumbersOptionFields::Multiply>)
IMPLEMENT_PRESET_VARIANT(MPolarComplexNumbersDivideGenerator, MPolarComplexNumbersGenerator,
                         pcx::presetKind<MPolarComplexNumbersOptionFields::Divide>)
IMPLEMENT_PRESET_VARIANT(MPolarComplexNumbersPowerGenerator, MPolarComplexNumbersGenerator,
                         pcx::presetKind<MPolarComplexNumbersOptionFields::Power>)
IMPLEMENT_PRESET_VARIANT(MPolarComplexNumbersRootGenerator, MPolarComplexNumbersGenerator,
                         pcx::presetKind<MPolarComplexNumbersOptionFields::Root>)
