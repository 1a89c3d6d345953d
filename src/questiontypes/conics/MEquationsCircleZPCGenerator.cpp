/*
 * Builds questions that describe a circle in one of several ways and ask for its equation in
 * standard or general form. buildQuestion sets the order: drawProblem fixes the kind of
 * description, the translation and the circle, buildGiven words the prompt, buildAnswer writes the
 * equation, and equationQuestion then calls back for texts and wrong choices. These steps share
 * members: the circle, its points, the shifts, the tangent text and the answer equation. Each step
 * relies on what earlier ones left there, so the order matters. A step that fails gives up the
 * whole build.
 */
#include "questiontypes/conics/MEquationsCircleZPCGenerator.h"

#include "core/CArchive.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/conics/ConicQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <cmath>
#include <cstdlib>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MEquationsCircleZPCGenerator, CObject, 1)

namespace circleeq {

using CircleEqValues = MEquationsCircleZPCOptionValues;

constexpr int kTidyCommand = 603;
// Limits the circle only when the given is a graph; other kinds pass a range of 0.
constexpr int kGraphRange = 8;
constexpr int kGeneralFormBound = 800;
// Chance that an "any equation" given stays as chosen; in the other 25 percent it becomes a
// definite form.
constexpr int kKeepAnyPercent = 75;
constexpr int kLargestShift = 5;
constexpr int kIntegralCentrePercent = 85;
constexpr int kIntegralRadiusPercent = 75;
// Chance that a wrong choice of a translated problem starts from a different circle instead of
// differing by the move alone.
constexpr int kWrongTranslatedCirclePercent = 15;
constexpr int kPerturbedGeneralPercent = 50;

// Indexed by the panel's given value, so entries must stay in the order of those values.
const char* const kCircleEqDescriptionTexts[CircleEqValues::kGivenCount] = {
    "Standard Form",
    "General Conic Form",
    "Any Equation",
    "Translation / Standard Form Equation",
    "Translation / General Conic Form Equation",
    "Translation / Any Equation",
    "Center / Radius",
    "Center / Area",
    "Center / Circumference",
    "Center / Point on Circle",
    "Center / Tangent line",
    "Quadrant of Center / Tangent lines",
    "Endpoints of Diameter",
    "Three Points on Circle",
    "a Graph",
};

bool circleEqIsKind(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// A value that cannot be evaluated comes back as NaN, which buildTangentLines catches with its
// isfinite tests.
double circleEqValue(const MExpression& e)
{
    double v = 0.0;
    return e.evaluate(&v) ? v : std::nan("");
}

// A tangent line as the prompt writes it: an axis by its name.
MMathList circleEqLineText(const MEquation& line)
{
    MMathList run;
    const MExpression zero(0);
    // The line y = 0 is the x-axis and x = 0 the y-axis, so the name printed is that of the other
    // variable.
    if (line.equals(MEquation(MExpression("y"), zero))) {
        run.append(MMathObject("the "));
        run.append(MMathObject(MExpression("x")));
        run.append(MMathObject("-axis"));
    } else if (line.equals(MEquation(MExpression("x"), zero))) {
        run.append(MMathObject("the "));
        run.append(MMathObject(MExpression("y")));
        run.append(MMathObject("-axis"));
    } else {
        run.append(MMathObject(line));
    }
    return run;
}

} // namespace circleeq

MEquationsCircleZPCGenerator::MEquationsCircleZPCGenerator()
{
    // Stands until setTexts replaces it with directions for the chosen answer form.
    setStandardDirections(CString("Use the information provided to write the standard form equation of each circle."));
    pushOptions();
}

MEquationsCircleZPCGenerator::~MEquationsCircleZPCGenerator() = default;

// --- The problem ------------------------------------------------------------------------------

bool MEquationsCircleZPCGenerator::drawProblem()
{
    using V = OptionValues;
    const OptionValues& o = *m_options;
    // The kind drawn can differ from the option. The prompt, the circle and the signature follow
    // the drawn kind, while the set's description follows the option. With a standard form answer,
    // for example, AnyEquation may turn into GeneralEquation.
    m_givenDrawn = o.given;
    // Sometimes a tidy equation, always in the form not asked for.
    if (m_givenDrawn == V::AnyEquation && !percentChance(circleeq::kKeepAnyPercent))
        m_givenDrawn = o.equationForm == 0 ? V::GeneralEquation : V::StandardEquation;
    else if (m_givenDrawn == V::TranslatedAny && !percentChance(circleeq::kKeepAnyPercent))
        m_givenDrawn = o.equationForm == 0 ? V::TranslatedGeneral : V::TranslatedStandard;
    // The shifts outlive a build, so they are cleared first; a leftover one would make buildAnswer
    // move a circle whose prompt mentions no translation.
    m_shiftX = 0;
    m_shiftY = 0;
    if (circleeq::circleEqIsKind(m_givenDrawn, {V::TranslatedStandard, V::TranslatedGeneral, V::TranslatedAny})) {
        m_shiftX = randomIntInRange(-circleeq::kLargestShift, circleeq::kLargestShift, false);
        // The last argument is true only when the x shift came out 0, the case where a y shift of
        // 0 as well would leave nothing to translate.
        m_shiftY = randomIntInRange(-circleeq::kLargestShift, circleeq::kLargestShift, m_shiftX == 0);
    }
    return makeCircle();
}

// Draws m_circle to suit the kind of given, along with the points or tangent text that buildGiven
// prints for it. False gives the build up.
bool MEquationsCircleZPCGenerator::makeCircle()
{
    using V = OptionValues;
    const OptionValues& o = *m_options;
    const int g = m_givenDrawn;
    const int range = g == V::Graph ? circleeq::kGraphRange : 0;
    // Kinds not listed below keep a whole-number centre; the listed ones lose it in 15 percent of
    // draws, unless fractions are to be avoided.
    bool integralCentre = true;
    if (circleeq::circleEqIsKind(g, {V::CentreRadius, V::CentreArea, V::CentreCircumference, V::Diameter,
                                     V::ThreePoints}))
        integralCentre = percentChance(circleeq::kIntegralCentrePercent) || o.avoidFractions;
    // Reaches only the constructor in the default case; the circles drawn through points do not
    // take it.
    const bool integralRadius = o.avoidFractions
        || circleeq::circleEqIsKind(g, {V::CentreTangent, V::QuadrantTangents, V::Graph})
        || percentChance(circleeq::kIntegralRadiusPercent);
    // The bound applies when a general equation may appear, either as the given or as the answer.
    const bool bounded = circleeq::circleEqIsKind(g, {V::GeneralEquation, V::AnyEquation, V::TranslatedGeneral,
                                                      V::TranslatedAny})
        || o.equationForm == 1;
    const int bound = bounded ? circleeq::kGeneralFormBound : 0;
    const bool atOrigin = o.centredAtOrigin();

    switch (g) {
    case V::CentrePoint:
        m_circle = MConicCircle(m_points[0], range, atOrigin, integralCentre, bound, true);
        return m_circle.isValid();
    case V::Diameter:
        m_circle = MConicCircle(m_points[3], m_points[4], range, atOrigin, integralCentre, bound);
        return m_circle.isValid();
    case V::ThreePoints:
        // Accepts only centres whose coordinates are whole or halves, tested by doubling: 2.5
        // gives 5 and passes, 7/3 gives about 4.67 and is drawn again. An invalid circle ends the
        // loop at once.
        for (int draw = 0; draw < kMaxCircleDraws; ++draw) {
            m_circle = MConicCircle(m_points[0], m_points[1], m_points[2], range, atOrigin, integralCentre, bound != 0, 0);
            if (!m_circle.isValid())
                return false;
            const MOrderedPair c = m_circle.centre();
            const double twiceH = 2 * circleeq::circleEqValue(c.x);
            const double twiceK = 2 * circleeq::circleEqValue(c.y);
            if (nearlyEqual(twiceH, double(roundToInt(twiceH)), 4) && nearlyEqual(twiceK, double(roundToInt(twiceK)), 4))
                return true;
        }
        return false;
    default:
        // Only QuadrantTangents can need more than one pass, when the circle drawn has no suitable
        // set of tangent lines; other kinds return on the first valid circle.
        for (int draw = 0; draw < kMaxCircleDraws; ++draw) {
            m_circle = MConicCircle(range, atOrigin, integralCentre, integralRadius, bound, true);
            if (!m_circle.isValid())
                return false;
            if (g != V::QuadrantTangents || buildTangentLines())
                return true;
        }
        return false;
    }
}

// Picks two or three tangent lines that go with the stated position of the centre and words them
// into m_tangentText. False asks makeCircle for another circle.
bool MEquationsCircleZPCGenerator::buildTangentLines()
{
    const MOrderedPair c = m_circle.centre();
    const double h = circleeq::circleEqValue(c.x);
    const double k = circleeq::circleEqValue(c.y);
    const double r = circleeq::circleEqValue(m_circle.radius());
    if (!std::isfinite(h) || !std::isfinite(k) || !std::isfinite(r))
        return false;
    // If both coordinates exceed twice the radius, both directions would need their pair of
    // tangents, making four lines where the wording below handles two or three. A centre at the
    // origin is refused too.
    if ((std::fabs(h) > 2 * r && std::fabs(k) > 2 * r) || (h == 0 && k == 0))
        return false;
    const auto V = [this](bool left) { return m_circle.verticalTangent(left); };
    const auto H = [this](bool upper) { return m_circle.horizontalTangent(upper); };
    std::vector<MEquation> lines;
    if (h == 0) {
        if (percentChance(50)) {
            lines.push_back(V(percentChance(50)));
            lines.push_back(H(percentChance(50)));
        } else {
            // With the centre known to be on the y-axis, the two horizontal tangents settle the
            // rest: y = 5 and y = 1 give k = 3 and r = 2.
            lines.push_back(H(true));
            lines.push_back(H(false));
        }
    } else if (k == 0) {
        if (percentChance(50)) {
            lines.push_back(V(percentChance(50)));
            lines.push_back(H(percentChance(50)));
        } else {
            lines.push_back(V(true));
            lines.push_back(V(false));
        }
    } else {
        // One coin serves both tests below, so when both coordinates are near, exactly one
        // direction gets its pair and the other a single line. That makes three lines in all.
        const bool coin = percentChance(50);
        const bool bothNear = std::fabs(h) <= 2 * r && std::fabs(k) <= 2 * r;
        // Beyond twice the radius a single vertical line would be ambiguous: with r = 1 and h = 3,
        // the line x = 2 also fits a centre at x = 1 on the same side of the axis. With r = 2 and
        // h = 3, the line x = 1 has its other centre at x = -1, which the stated quadrant rules
        // out.
        if (std::fabs(h) > 2 * r || (bothNear && coin)) {
            lines.push_back(V(true));
            lines.push_back(V(false));
        } else {
            // The one between the centre and the y-axis.
            lines.push_back(V(h > 0));
        }
        if (std::fabs(k) > 2 * r || (bothNear && !coin)) {
            lines.push_back(H(true));
            lines.push_back(H(false));
        } else {
            // Likewise the tangent on the x-axis side of the centre: the lower one for a centre
            // above the axis. With k = r this is the x-axis itself and is printed by name.
            lines.push_back(H(k < 0));
        }
    }
    // The order is shuffled so that a line's place in the list does not tell how it was picked.
    if (lines.size() == 2) {
        if (percentChance(50))
            std::swap(lines[0], lines[1]);
    } else {
        // The six values stand for the six orders of three lines, 1 leaving them as they are.
        switch (randomIntInRange(1, 6, false)) {
        case 2:
            std::swap(lines[1], lines[2]);
            break;
        case 3:
            std::swap(lines[0], lines[1]);
            break;
        case 4:
            lines = {lines[1], lines[2], lines[0]};
            break;
        case 5:
            lines = {lines[2], lines[0], lines[1]};
            break;
        case 6:
            std::swap(lines[0], lines[2]);
            break;
        default:
            break;
        }
    }
    // Three lines read "a, b, and c" and two read "a and b"; the comma piece already ends in a
    // space, hence the two spellings of "and".
    const bool three = lines.size() == 3;
    m_tangentText = MMathList(MMathObject("Tangent to "));
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        if (i > 0 && three)
            m_tangentText.append(MMathObject(", "));
        if (last)
            m_tangentText.append(MMathObject(three ? "and " : " and "));
        m_tangentText.appendCopies(circleeq::circleEqLineText(lines[i]));
    }
    return true;
}

// Shifts of -3 and 2 give "Translated 3 left, 2 up"; a zero shift is left out together with the
// comma.
CString MEquationsCircleZPCGenerator::translationText() const
{
    CString text("Translated ");
    if (m_shiftX != 0)
        text += formatToString("%i", std::abs(m_shiftX)) + (m_shiftX < 0 ? " left" : " right");
    if (m_shiftX != 0 && m_shiftY != 0)
        text += ", ";
    if (m_shiftY != 0)
        text += formatToString("%i", std::abs(m_shiftY)) + (m_shiftY < 0 ? " down" : " up");
    return text;
}

// Words the prompt from what drawProblem left in the members. An empty list means that no graph
// could be made, and buildQuestion then gives up.
MMathList MEquationsCircleZPCGenerator::buildGiven()
{
    using V = OptionValues;
    // The remainder lets plain and translated kinds share one switch, which relies on both groups
    // running standard, general, any, and starting at multiples of three.
    const auto equationOf = [this](int kind) {
        switch (kind % 3) {
        case 0:
            return m_circle.standardEquation();
        case 1:
            return m_circle.generalEquation();
        default:
            return m_circle.scrambledGeneralEquation();
        }
    };
    MMathList prompt;
    if (m_givenDrawn <= V::AnyEquation) {
        prompt.append(MMathObject(equationOf(m_givenDrawn)));
        return prompt;
    }
    if (m_givenDrawn == V::Graph) {
        std::unique_ptr<MGeometryGraph> graph = m_circle.makeFittedGraph(kGraphPlot);
        if (graph)
            prompt.appendShape(graph.release());
        return prompt;
    }
    MVerticalList lines;
    const MMathList centre = conicquestions::captioned("Center: ", MMathObject(m_circle.centre()));
    switch (m_givenDrawn) {
    case V::TranslatedStandard:
    case V::TranslatedGeneral:
    case V::TranslatedAny:
        // This is the circle before the move, as m_circle is never translated; buildAnswer applies
        // the shift to a copy.
        lines.appendItemLine(MMathObject(equationOf(m_givenDrawn)));
        lines.appendItemLine(MMathObject(translationText()));
        break;
    case V::CentreRadius:
        lines.appendLine(centre);
        lines.appendLine(conicquestions::captioned("Radius: ", MMathObject(m_circle.radius())));
        break;
    case V::CentreArea:
        lines.appendLine(centre);
        lines.appendLine(conicquestions::captioned("Area: ", MMathObject(m_circle.area())));
        break;
    case V::CentreCircumference:
        lines.appendLine(centre);
        lines.appendLine(conicquestions::captioned("Circumference: ", MMathObject(m_circle.circumference())));
        break;
    case V::CentrePoint:
        lines.appendLine(centre);
        lines.appendLine(conicquestions::captioned("Point on Circle: ", MMathObject(m_points[0])));
        break;
    case V::CentreTangent: {
        lines.appendLine(centre);
        MMathList run{MMathObject("Tangent to ")};
        // One tangent is enough beside the centre, since its distance from the centre is the
        // radius: centre (2, 3) and the line x = 5 give 3.
        const MEquation line = percentChance(50) ? m_circle.verticalTangent(percentChance(50))
                                                 : m_circle.horizontalTangent(percentChance(50));
        run.appendCopies(circleeq::circleEqLineText(line));
        lines.appendLine(run);
        break;
    }
    case V::QuadrantTangents: {
        MMathList run{MMathObject("Center lies ")};
        run.append(MMathObject(m_circle.centreLocationText()));
        lines.appendLine(run);
        // Written when makeCircle accepted this circle, so the two belong together.
        lines.appendLine(m_tangentText);
        break;
    }
    case V::Diameter: {
        MMathList run = conicquestions::captioned("Ends of a diameter: ", MMathObject(m_points[3]));
        run.append(MMathObject(" and "));
        run.append(MMathObject(m_points[4]));
        lines.appendLine(run);
        break;
    }
    case V::ThreePoints: {
        lines.appendItemLine(MMathObject("Three points on the circle: "));
        MMathList run{MMathObject(m_points[0])};
        run.append(MMathObject(", "));
        run.append(MMathObject(m_points[1]));
        run.append(MMathObject(", and "));
        run.append(MMathObject(m_points[2]));
        lines.appendLine(run);
        break;
    }
    default:
        break;
    }
    prompt.append(MMathObject(lines));
    return prompt;
}

// Writes the circle's equation in the form asked for, after the translation if there is one. With
// `correct` false the translation itself may be altered, which can make a wrong choice out of the
// right circle.
MMathList MEquationsCircleZPCGenerator::buildAnswer(const MConicCircle& circle, bool correct)
{
    // Works on a copy because the prompt, the signature and later wrong choices need the circle
    // where it was drawn.
    MConicCircle moved(circle);
    if (m_shiftX != 0 || m_shiftY != 0) {
        int dx = m_shiftX;
        int dy = m_shiftY;
        if (!correct) {
            // A wrong answer may move the circle the wrong way.
            if (percentChance(50))
                dx = -dx;
            if (percentChance(50))
                dy = -dy;
            // The swap follows the sign changes: (3, -2) can become (-3, -2) and then (-2, -3).
            // All three rolls can also miss, a 17.5 percent chance, leaving the true translation.
            if (percentChance(30))
                std::swap(dx, dy);
        }
        moved.translate(MExpression(dx), MExpression(dy));
    }
    const MEquation equation = m_options->equationForm == 0 ? moved.standardEquation() : moved.generalEquation();
    // Kept for makeWrongChoice, which alters this equation's numbers; wrong answers must not
    // overwrite it.
    if (correct)
        m_answerEquation = equation;
    return MMathList(MMathObject(equation));
}

// Makes a wrong choice in one of three ways: a changed general equation, a distorted circle, or
// the right circle moved wrongly. Needs buildAnswer to have run for the correct answer first.
bool MEquationsCircleZPCGenerator::makeWrongChoice(MMathList& choice)
{
    using V = OptionValues;
    for (int attempt = 0; attempt < kMaxChoiceTries; ++attempt) {
        // A fresh copy for each attempt keeps distortions from piling up.
        MConicCircle wrong(m_circle);
        const bool translated = circleeq::circleEqIsKind(m_givenDrawn, {V::TranslatedStandard, V::TranslatedGeneral,
                                                                        V::TranslatedAny});
        // Without a translation the circle or its equation has to change, as nothing else would
        // set the choice apart from the answer.
        if (!translated || percentChance(circleeq::kWrongTranslatedCirclePercent)) {
            // Changes the numbers of the answer's left side directly and keeps its right side. The
            // answer equation already includes the translation, so buildAnswer is not called, and
            // the result need not describe a circle.
            if (m_options->equationForm == 1 && percentChance(circleeq::kPerturbedGeneralPercent)) {
                MExpression left(m_answerEquation.left);
                left.randomlyNegate(10);
                left.perturbNumbers(4, 30, false, false);
                left.simplify(circleeq::kTidyCommand);
                left.splitCoefficientFractions(false);
                choice = MMathList(MMathObject(MEquation(left, m_answerEquation.right)));
                return true;
            }
            wrong.distort();
        }
        // A distortion can leave no valid circle, which costs an attempt.
        if (wrong.isValid()) {
            choice = buildAnswer(wrong, false);
            return true;
        }
    }
    return false;
}

// --- Questions -------------------------------------------------------------------------------

void MEquationsCircleZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    const QString form = o.equationForm == 0 ? QStringLiteral("Standard Form") : QStringLiteral("General Conic Form");
    const QString lower = form.toLower();
    question.setQuestionText(CString(QStringLiteral("Write the ") + lower + QStringLiteral(" equation of the circle described: ")));
    setStandardDirections(
        CString(QStringLiteral("Use the information provided to write the ") + lower + QStringLiteral(" equation of each circle.")));
    // Uses the option, not the kind drawn, so the set's description stays the same from one
    // question to the next. CentreRadius with a standard form answer gives "Circles: Finding
    // Standard Form Given Center / Radius" before fitting.
    setDescription(CString(setdescriptions::fitted(QStringLiteral("Circles: Finding ") + form + QStringLiteral(" Given ")
                                                   + QString::fromLatin1(circleeq::kCircleEqDescriptionTexts[o.given]))));
}

std::unique_ptr<MExpQuestion> MEquationsCircleZPCGenerator::buildQuestion()
{
    // Comes first because the given option indexes the description table in setTexts.
    if (!liveOptionsAreValid())
        return nullptr;
    if (!drawProblem())
        return nullptr;
    MMathList prompt = buildGiven();
    if (prompt.itemCount() == 0)
        return nullptr;
    // Must precede equationQuestion, whose wrong choices start from the equation stored here.
    MMathList answer = buildAnswer(m_circle, true);
    // The shifts are packed into one signature number: (2, -3) gives 197. As the y shift stays
    // within -5..5, different pairs give different numbers. A failed wrong choice gives up this
    // build, and generateQuestion may start another.
    return equationQuestion(
        m_circle, m_givenDrawn, 100 * m_shiftX + m_shiftY, prompt, answer,
        [this](MExpQuestion& question) { setTexts(question); }, [this](MMathList& choice) { return makeWrongChoice(choice); }, FailedChoice::GivesUp);
}
