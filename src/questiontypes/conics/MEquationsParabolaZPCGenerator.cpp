/*
 * Draws a parabola, describes it by one kind of given information and asks for its equation in a
 * chosen form. buildQuestion drives the steps: drawGivenKind fixes the kind, makeParabola draws a
 * curve that suits it, buildGiven writes the prompt and buildAnswer the correct equation. The
 * steps hand results on through members (m_givenDrawn, m_parabola, m_answerEquation), so their
 * order matters. makeWrongChoice then works from the stored equation or from a distorted copy of
 * the parabola, and m_shownCurves keeps two choices from describing one curve. A step that fails
 * makes buildQuestion return null.
 */
#include "questiontypes/conics/MEquationsParabolaZPCGenerator.h"

#include "core/CArchive.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MInequality.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MEquationsParabolaZPCGenerator, CObject, 1)

namespace parabolaeq {

using ParabolaEqValues = MEquationsParabolaZPCOptionValues;

constexpr int kGraphRange = 8;
// The drawn kind of "Any Equation" that stands for the shuffled general
// equation.
constexpr int kShuffledGeneral = ParabolaEqValues::AnyEquation;
// "Any Equation" draws again while it hits the asked form; after this many
// hits it takes the shuffled general equation, which is never a form.
constexpr int kMaxAnyDraws = 64;
// Chance that a wrong choice is first sought by changing numbers in the correct equation. When
// that yields nothing, makeWrongChoice goes on to distorted parabolas, so the share of changed
// equations can be lower than this.
constexpr int kPerturbPercent = 25;
constexpr int kPerturbAttempts = 10;
constexpr int kNegatePercent = 10;
constexpr int kPerturbShift = 4;
constexpr int kPerturbChance = 30;
// Chance that a distorted parabola is asked to turn: high when the options allow either
// orientation, low when they fix one, so that a fixed orientation still meets a turned choice now
// and then.
constexpr int kTurnPercentEither = 80;
constexpr int kTurnPercentFixed = 10;

// The forms' names, in the set's texts and on the panel's buttons.
const char* const kParabolaFormTexts[ParabolaEqValues::kFormCount] = {
    "Standard Form", "Vertex Form", "Intercept Form", "Transformational Form", "General Conic Form",
};

// The kinds in the set's description.
const char* const kParabolaEqDescriptionTexts[ParabolaEqValues::kGivenCount] = {
    "Standard Form",
    "Vertex Form",
    "Intercept Form",
    "Transformational Form",
    "General Conic Form",
    "Any Equation",
    "Vertex at Origin / Focus",
    "Vertex at Origin / Directrix",
    "Vertex / Focus",
    "Vertex / Directrix",
    "Vertex / Intercept",
    "Vertex / Point / Orientation",
    "Focus / Directrix",
    "Any Three Points / Orientation",
    "a Graph",
    "Vertex at Origin / Dir. of Opening / Dist. Vertex-Focus",
    "Vertex / Axis of Sym. / Latus Rectum / Sign of a",
};

// Starts a list with one text item, ready for further items to be appended on the same line.
MMathList parabolaEqText(const char* text)
{
    return MMathList(MMathObject(text));
}

// The six coefficients in stored order, as numbers.
std::array<double, 6> parabolaEqNumbers(const MConicSection& conic)
{
    // The comparison below works place by place, so the order here has no effect on its result as
    // long as both lists come from this function.
    return {MConicSection::valueOf(conic.A()), MConicSection::valueOf(conic.D()), MConicSection::valueOf(conic.C()),
            MConicSection::valueOf(conic.E()), MConicSection::valueOf(conic.F()), MConicSection::valueOf(conic.B())};
}

// Whether two coefficient lists are multiples of each other: zero in the
// same places and every 2 by 2 cross product 0.
bool parabolaEqProportional(const std::array<double, 6>& p, const std::array<double, 6>& q)
{
    // Cross products grow with the square of the coefficients, so the tolerance is taken from the
    // largest magnitude in either list. With a largest coefficient of 100 it is 1e-9 * 10000,
    // about 1e-5; the added 1e-12 keeps it above zero for tiny coefficients.
    double scale = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        // A NaN would slip through the comparisons below, as any "greater than" test with it is
        // false, and the lists would pass as proportional. Such lists count as different instead.
        if (!std::isfinite(p[i]) || !std::isfinite(q[i]))
            return false;
        scale = std::max({scale, std::fabs(p[i]), std::fabs(q[i])});
    }
    const double tolerance = 1e-9 * scale * scale + 1e-12;
    for (size_t i = 0; i < p.size(); ++i) {
        // The zero test is exact and is needed beside the cross products: a list of zeros has
        // cross product 0 with any other list, and would otherwise match every curve.
        if ((p[i] == 0.0) != (q[i] == 0.0))
            return false;
        // For y = x^2 held as (1, 0, 0, -1, 0, 0) and its double (2, 0, 0, -2, 0, 0), the pair of
        // places 0 and 3 gives 1 * -2 - (-1 * 2) = 0, and so do the other pairs, so the two are
        // one curve.
        for (size_t j = i + 1; j < p.size(); ++j) {
            if (std::fabs(p[i] * q[j] - p[j] * q[i]) > tolerance)
                return false;
        }
    }
    return true;
}

// Whether a factor is of degree one at most: a sum is when reading it as
// a conic finds no square.
bool parabolaEqLinearFactor(const MExpression& factor)
{
    // A single term passes without a look at its degree, which is how a monomial factor is let
    // through. Products, powers and quotients fail here; parabolaEqFactored takes the first two
    // apart before asking.
    if (factor.kind() != ExpressionSum)
        return factor.kind() == ExpressionTerm;
    // The sum is read as the equation 0 = factor. Both square coefficients must vanish: x - 3
    // passes, x^2 - 2 does not, and a sum that cannot be read as a conic fails as well.
    MParabola reader;
    return reader.setFromEquation(MEquation(MExpression(0), factor)) && MConicSection::isZero(reader.A())
        && MConicSection::isZero(reader.C());
}

// Whether the side is written as a product of linear factors (a constant
// factor, a monomial or a squared factor among them), as the intercept
// form is; the factoring step leaves a polynomial without rational zeros
// expanded.
bool parabolaEqFactored(const MExpression& side)
{
    // 2(x - 1)(x - 3) passes because the constant and both sums are linear. x^2 - 2 left expanded
    // is a sum at the top level and falls to the default. A quotient is judged by its numerator
    // alone, and a power by its base, without regard to the exponent.
    switch (side.kind()) {
    case ExpressionTerm: return true;
    case ExpressionQuotient: return parabolaEqFactored(*side.child(0));
    case ExpressionPower: return parabolaEqLinearFactor(*side.child(0));
    case ExpressionProduct:
        for (int i = 0; i < side.childCount(); ++i) {
            const MExpression& factor = *side.child(i);
            // Nested products and powers are opened up by recursion, so x(x - 2)^2 is judged
            // factor by factor instead of failing as a non-linear factor.
            if (factor.kind() == ExpressionProduct || factor.kind() == ExpressionPower) {
                if (!parabolaEqFactored(factor))
                    return false;
            } else if (!parabolaEqLinearFactor(factor)) {
                return false;
            }
        }
        return true;
    default: return false;
    }
}

} // namespace parabolaeq

MEquationsParabolaZPCGenerator::MEquationsParabolaZPCGenerator()
{
    // Placeholders until a question is built; setTexts replaces both with texts made from the
    // options.
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
}

MEquationsParabolaZPCGenerator::~MEquationsParabolaZPCGenerator() = default;

// --- Equations ---------------------------------------------------------------------------------

MEquation MEquationsParabolaZPCGenerator::formEquation(const MParabola& parabola, int form)
{
    using V = OptionValues;
    // The general conic form is reached through the default, so a number outside the named forms
    // gives that equation too.
    switch (form) {
    case V::Standard: return parabola.standardFormEquation();
    case V::Vertex: return parabola.vertexFormEquation();
    case V::Intercept: return parabola.interceptFormEquation();
    case V::Transformational: return parabola.transformationalFormEquation();
    default: return parabola.generalEquation();
    }
}

MMathList MEquationsParabolaZPCGenerator::equationAsMathList(const MEquation& equation, bool functionNotation)
{
    if (!functionNotation)
        return MMathList(MMathObject(equation));
    // The left side is replaced outright, so the equation must already be solved for one variable.
    // The argument comes from the right side: y = x^2 + 1 becomes f(x) = x^2 + 1, and x = y^2
    // becomes f(y) = y^2.
    int count = 0;
    std::array<char, 8> names{};
    equation.right.variables(count, names, false, false);
    const char variable[2] = {count > 0 ? names[0] : 'x', '\0'};
    const MExpression left = MExpression::makeEvaluation(MExpression("f"), MExpression(variable));
    return MMathList(MMathObject(MEquation(left, equation.right)));
}

bool MEquationsParabolaZPCGenerator::sameCurve(const MEquation& one, const MEquation& other)
{
    // Both equations are reduced to conic coefficients and compared up to a common factor, so y =
    // x^2 and 2y = 2x^2 count as the same curve however they are written.
    MParabola first;
    MParabola second;
    if (!first.setFromEquation(one) || !second.setFromEquation(other))
        return false;
    return parabolaeq::parabolaEqProportional(parabolaeq::parabolaEqNumbers(first),
                                              parabolaeq::parabolaEqNumbers(second));
}

bool MEquationsParabolaZPCGenerator::offerCurve(const MConicSection& conic)
{
    // A curve that is accepted is recorded at once. Callers therefore make this their last test: a
    // curve recorded and then dropped for another reason would block later choices that describe
    // it.
    const std::array<double, 6> numbers = parabolaeq::parabolaEqNumbers(conic);
    for (const std::array<double, 6>& shown : m_shownCurves) {
        if (parabolaeq::parabolaEqProportional(numbers, shown))
            return false;
    }
    m_shownCurves.push_back(numbers);
    return true;
}

bool MEquationsParabolaZPCGenerator::usesFunctionNotation() const
{
    // Relies on standard, vertex and intercept being the first three forms. For the other two a
    // stored notation of 1 is ignored.
    const OptionValues& o = *m_options;
    return o.equationForm <= OptionValues::Intercept && o.notation == 1;
}

// --- The problem ------------------------------------------------------------------------------

int MEquationsParabolaZPCGenerator::drawGivenKind() const
{
    const OptionValues& o = *m_options;
    if (o.given != OptionValues::AnyEquation)
        return o.given;
    // Draws from 0 to 4 stand for the five equation forms and 5 for the shuffled general equation.
    // With vertex form asked for, a draw of 1 is thrown away and drawn again, while 5 is accepted
    // whatever the asked form is.
    for (int draw = 0; draw < parabolaeq::kMaxAnyDraws; ++draw) {
        const int d = randomIntInRange(0, parabolaeq::kShuffledGeneral, false);
        if (d == parabolaeq::kShuffledGeneral || d != o.equationForm)
            return d;
    }
    return parabolaeq::kShuffledGeneral;
}

bool MEquationsParabolaZPCGenerator::makeParabola()
{
    using V = OptionValues;
    const OptionValues& o = *m_options;
    const bool graph = m_givenDrawn == V::Graph;
    // Chance in percent of a parabola that opens up or down: 100 for orientation 0, 0 for
    // orientation 1, and 50 when either is allowed.
    const int verticalPercent = o.orientation == 0 ? 100 : (o.orientation == 1 ? 0 : 50);
    // These three kinds announce "Vertex at origin" in the prompt, so the curve has to be drawn
    // there for the text to be true.
    const bool atOrigin =
        m_givenDrawn == V::OriginFocus || m_givenDrawn == V::OriginDirectrix || m_givenDrawn == V::OriginDirectionDistance;
    // The intercept form can be written in factors when the curve has rational roots, so the draw
    // starts from roots whenever that form is shown or asked for.
    const bool fromRoots = m_givenDrawn == V::InterceptEquation || o.equationForm == V::Intercept;
    for (int draw = 0; draw < kMaxParabolaDraws; ++draw) {
        m_parabola = MParabola(graph ? parabolaeq::kGraphRange : 0, verticalPercent, atOrigin, fromRoots, !fromRoots,
                               graph);
        if (!m_parabola.isValid())
            continue;
        // The intercept shown must not be the vertex itself.
        if (m_givenDrawn == V::VertexIntercept) {
            // With the vertex on the axis the intercept adds nothing: y = x^2 + 3 and y = 5x^2 + 3
            // share the vertex (0, 3) and the y-intercept 3, so the question would have no single
            // answer. Parabolas that open sideways have the same trouble when the vertex has y =
            // 0.
            const MOrderedPair vertex = m_parabola.vertex();
            if (m_parabola.opensVertically() && MConicSection::isZero(vertex.x))
                continue;
            if (m_parabola.opensHorizontally() && MConicSection::isZero(vertex.y))
                continue;
        }
        return true;
    }
    // The member still holds the last rejected draw at this point, so it must not be used after
    // false.
    return false;
}

MMathList MEquationsParabolaZPCGenerator::buildGiven() const
{
    using V = OptionValues;
    const OptionValues& o = *m_options;
    const MParabola& p = m_parabola;
    MMathList prompt;
    // The five equation kinds carry the same numbers as the five answer forms, which is why the
    // kind can be passed on as a form. Function notation applies to the first three, just as it
    // does for the answer.
    if (m_givenDrawn < V::AnyEquation) {
        const bool notation = m_givenDrawn <= V::InterceptEquation && o.notation == 1;
        return equationAsMathList(formEquation(p, m_givenDrawn), notation);
    }
    const bool vertical = p.opensVertically();
    switch (m_givenDrawn) {
    case parabolaeq::kShuffledGeneral:
        prompt.append(MMathObject(p.scrambledGeneralEquation()));
        break;
    case V::OriginFocus:
        prompt.append(MMathObject("Vertex at origin, Focus: "));
        prompt.append(MMathObject(p.focus()));
        break;
    case V::OriginDirectrix:
        prompt.append(MMathObject("Vertex at origin, Directrix: "));
        prompt.append(MMathObject(p.directrix()));
        break;
    case V::VertexFocus:
        prompt.append(MMathObject("Vertex: "));
        prompt.append(MMathObject(p.vertex()));
        prompt.append(MMathObject(", Focus: "));
        prompt.append(MMathObject(p.focus()));
        break;
    case V::VertexDirectrix:
        prompt.append(MMathObject("Vertex: "));
        prompt.append(MMathObject(p.vertex()));
        prompt.append(MMathObject(", Directrix: "));
        prompt.append(MMathObject(p.directrix()));
        break;
    case V::VertexIntercept:
        prompt.append(MMathObject("Vertex: "));
        prompt.append(MMathObject(p.vertex()));
        // The axis is chosen so that there is exactly one crossing: a parabola opening up or down
        // meets the y-axis once, one opening sideways meets the x-axis once.
        prompt.append(MMathObject(vertical ? ", y-intercept: " : ", x-intercept: "));
        prompt.append(MMathObject(p.interceptValue()));
        break;
    case V::VertexPointOrientation:
        prompt.append(MMathObject(vertical ? "Opens up or down, " : "Opens left or right, "));
        prompt.append(MMathObject("Vertex: "));
        prompt.append(MMathObject(p.vertex()));
        prompt.append(MMathObject(", Passes through: "));
        prompt.append(MMathObject(p.pointOnParabola(MParabola::kRandomOffset, false)));
        break;
    case V::FocusDirectrix:
        prompt.append(MMathObject("Focus: "));
        prompt.append(MMathObject(p.focus()));
        prompt.append(MMathObject(", Directrix: "));
        prompt.append(MMathObject(p.directrix()));
        break;
    case V::ThreePoints: {
        MOrderedPair p1, p2, p3;
        p.threePoints(p1, p2, p3);
        MMathList through = parabolaeq::parabolaEqText("through ");
        through.append(MMathObject(p1));
        through.append(MMathObject(", "));
        through.append(MMathObject(p2));
        through.append(MMathObject(", and "));
        through.append(MMathObject(p3));
        MVerticalList lines;
        lines.appendLine(
            parabolaeq::parabolaEqText(vertical ? "Opens up or down, and passes" : "Opens left or right, and passes"));
        lines.appendLine(through);
        prompt.append(MMathObject(lines));
        break;
    }
    case V::Graph: {
        // When no graph can be made the prompt stays empty, and buildQuestion takes an empty
        // prompt as a failed build. Otherwise release gives up ownership to the prompt.
        std::unique_ptr<MGeometryGraph> graph = p.makeFittedGraph(kGraphPlot);
        if (graph)
            prompt.appendShape(graph.release());
        break;
    }
    case V::OriginDirectionDistance: {
        CString direction = p.openingDirectionText();
        direction.makeLower();
        // The distance is shown without its sign, and it is simplified before the comparison with
        // 1 that picks the wording: -1 becomes 1 and reads "1 unit", -3 reads "3 units".
        MExpression distance = MExpression::abs(p.focalDistance());
        distance.simplify(MExpression::CommandSimplify);
        MMathList second{MMathObject(distance)};
        second.append(MMathObject(distance == MExpression(1) ? " unit between the vertex and focus"
                                                             : " units between the vertex and focus"));
        MVerticalList lines;
        lines.appendLine(MMathList(MMathObject(CString("Vertex at origin, opens ") + direction + CString(", "))));
        lines.appendLine(second);
        prompt.append(MMathObject(lines));
        break;
    }
    case V::VertexAxisLatusSign: {
        MMathList first = parabolaeq::parabolaEqText("Vertex: ");
        first.append(MMathObject(p.vertex()));
        first.append(MMathObject(", axis of symmetry: "));
        first.append(MMathObject(p.axisOfSymmetry()));
        first.append(MMathObject(","));
        MMathList second = parabolaeq::parabolaEqText("length of latus rectum = ");
        second.append(MMathObject(p.latusRectumLength()));
        second.append(MMathObject(", "));
        // Vertex, axis and latus rectum length fit two parabolas that open opposite ways; the sign
        // settles which one is meant, positive for up or right.
        second.append(MMathObject(MInequality(p.opensUp() || p.opensRight() ? "a > 0" : "a < 0")));
        MVerticalList lines;
        lines.appendLine(first);
        lines.appendLine(second);
        prompt.append(MMathObject(lines));
        break;
    }
    default:
        break;
    }
    return prompt;
}

MMathList MEquationsParabolaZPCGenerator::buildAnswer(MParabola parabola, bool store)
{
    // Wrong choices come through here with store false. Storing them would replace the correct
    // equation that makeWrongChoice copies for its changed versions.
    const MEquation equation = formEquation(parabola, m_options->equationForm);
    if (store)
        m_answerEquation = equation;
    return equationAsMathList(equation, usesFunctionNotation());
}

bool MEquationsParabolaZPCGenerator::makeWrongChoice(MMathList& choice)
{
    using V = OptionValues;
    const OptionValues& o = *m_options;
    // First way: change numbers in the correct equation. It keeps the layout of the answer, as the
    // result is shown without being rebuilt from the curve. If no attempt is accepted, control
    // falls through to the distorted parabolas.
    if (percentChance(parabolaeq::kPerturbPercent)) {
        const bool general = o.equationForm == V::GeneralConic;
        for (int attempt = 0; attempt < parabolaeq::kPerturbAttempts; ++attempt) {
            // Each attempt starts from a fresh copy, so changes do not pile up. The side to alter
            // is the left one for the general conic form and the right one for the others, which
            // leaves the opposite side as the form demands.
            MEquation changed = m_answerEquation;
            MExpression& side = general ? changed.left : changed.right;
            side.randomlyNegate(parabolaeq::kNegatePercent);
            side.perturbNumbers(parabolaeq::kPerturbShift, parabolaeq::kPerturbChance, true, false);
            int count = 0;
            std::array<char, 8> names{};
            side.variables(count, names, false, false);
            // A side that has lost its variables cannot serve as a choice, and the last attempt is
            // never offered.
            if (count == 0 || attempt == parabolaeq::kPerturbAttempts - 1)
                continue;
            // A changed equation that is no parabola, or a curve the
            // question already shows written otherwise, is no wrong answer
            // to offer.
            MParabola reader;
            if (reader.setFromEquation(changed) && reader.isValid() && offerCurve(reader)) {
                choice = equationAsMathList(changed, usesFunctionNotation());
                return true;
            }
        }
    }
    // Decided once per choice, before the loop, so all the tries for this choice agree on whether
    // to turn the curve.
    const bool turn =
        percentChance(o.orientation == 2 ? parabolaeq::kTurnPercentEither : parabolaeq::kTurnPercentFixed);
    for (int attempt = 0; attempt < kMaxChoiceTries; ++attempt) {
        // A copy is distorted, since m_parabola must stay the correct curve for the choices that
        // follow.
        MParabola wrong(m_parabola);
        wrong.distort(turn);
        if (!wrong.isValid())
            continue;
        // The intercept form factors over the rationals only: a distorted
        // parabola it cannot factor would be written expanded, the one
        // choice not in the asked form.
        if (o.equationForm == V::Intercept && !parabolaeq::parabolaEqFactored(wrong.interceptFormEquation().right))
            continue;
        // Comes after the validity and form tests so that refused parabolas are not remembered as
        // shown.
        if (!offerCurve(wrong))
            continue;
        choice = buildAnswer(wrong, false);
        return true;
    }
    return false;
}

// --- Questions -------------------------------------------------------------------------------

void MEquationsParabolaZPCGenerator::setTexts(MExpQuestion& question)
{
    // The option values index the text tables directly; buildQuestion has checked their ranges by
    // then. The description uses the chosen kind, not the drawn one, so a set of "Any Equation"
    // keeps one description: "Parabolas: Finding Vertex Form Given Any Equation".
    const OptionValues& o = *m_options;
    const QString form = QString::fromUtf8(parabolaeq::kParabolaFormTexts[o.equationForm]);
    const QString lower = form.toLower();
    setDescription(CString(setdescriptions::fitted(QStringLiteral("Parabolas: Finding ") + form
                                                   + QStringLiteral(" Given ")
                                                   + QString::fromUtf8(parabolaeq::kParabolaEqDescriptionTexts[o.given]))));
    question.setQuestionText(
        CString(QStringLiteral("Write the ") + lower + QStringLiteral(" equation of the parabola described: ")));
    setStandardDirections(CString(QStringLiteral("Use the information provided to write the ") + lower
                                  + QStringLiteral(" equation of each parabola.")));
}

std::unique_ptr<MExpQuestion> MEquationsParabolaZPCGenerator::buildQuestion()
{
    // Kinds and forms read from a file index the tables only when in
    // range.
    if (!liveOptionsAreValid())
        return nullptr;
    // Must come first: makeParabola picks its constraints by the drawn kind and buildGiven its
    // wording.
    m_givenDrawn = drawGivenKind();
    if (!makeParabola())
        return nullptr;
    MMathList prompt = buildGiven();
    if (prompt.itemCount() == 0)
        return nullptr;
    // Storing the equation here gives makeWrongChoice its starting point, so this has to run
    // before choices are made.
    MMathList answer = buildAnswer(m_parabola, true);
    // Curves left from an earlier build are dropped, then the correct one is entered first, so
    // that no wrong choice can be the right answer in another guise.
    m_shownCurves.clear();
    offerCurve(m_parabola);
    // A given equation can coincide with the asked form (a double root
    // makes the vertex form an intercept form too, and a = 1 with k = 0 the
    // transformational form a vertex form); such a prompt would show the
    // answer, so another parabola is drawn.
    if (prompt.typedText() == answer.typedText())
        return nullptr;
    // The callbacks capture this generator and read its members, so the state set above has to
    // stay unchanged while the choices are being made.
    return equationQuestion(
        m_parabola, m_givenDrawn, 0, prompt, answer, [this](MExpQuestion& question) { setTexts(question); },
        [this](MMathList& choice) { return makeWrongChoice(choice); }, FailedChoice::GivesUp);
}
