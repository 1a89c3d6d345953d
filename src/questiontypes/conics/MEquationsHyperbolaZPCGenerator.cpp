/*
 * Builds one question that describes a hyperbola and asks for its equation in standard or general
 * conic form. buildQuestion runs the steps in a fixed order: drawHyperbola sets m_hyperbola and
 * m_givenDrawn, buildGiven turns them into the prompt, and buildAnswer writes the equation. Wrong
 * choices come from perturbed copies that pass through the same buildAnswer, so they share the
 * form of the right answer. A step that fails gives a null question.
 */
#include "questiontypes/conics/MEquationsHyperbolaZPCGenerator.h"

#include "core/CArchive.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <initializer_list>

IMPLEMENT_RUNTIME_CLASS(MEquationsHyperbolaZPCGenerator, CObject, 1)

namespace hyperbolaeq {

using HyperbolaEqValues = MEquationsHyperbolaZPCOptionValues;

// Percentage of "Any Equation" questions that keep the scrambled equation; the remaining 25 get a
// tidy one.
constexpr int kKeepAnyPercent = 75;
// Chance of opening up and down for each orientation option.
constexpr std::array<int, HyperbolaEqValues::kOrientationCount> kVerticalPercent = {100, 0, 50};
// The asymptotes and the central rectangle on the graph, dark grey.
constexpr int kGraphGuideColor = 0x323232;

// The names the set's description gives the kinds.
const char* const kHyperbolaEqDescriptionTexts[HyperbolaEqValues::kGivenCount] = {
    "Standard Form",
    "General Conic Form",
    "Any Equation",
    "Vertices / Length of Conjugate Axis",
    "Vertices / Endpoints of Conjugate Axis",
    "Vertices / Foci",
    "Vertices / Perimeter of Central Rectangle",
    "Vertices / Distance from Center to Focus",
    "Vertices / Asymptotes",
    "Foci / Asymptotes",
    "Foci / Length of Conjugate Axis",
    "Foci / Endpoints of Conjugate Axis",
    "Foci / Difference in Distance to the Foci",
    "Center / Orientation / Length of each axis",
    "Center / Orientation / Dimensions of Central Rectangle",
    "The graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
};

bool hyperbolaEqIsKind(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// The kinds whose prompt shows the foci, the focal distance or the
// eccentricity: with whole numbers asked, their focal distance is whole too.
bool hyperbolaEqShowsFocalDistance(int kind)
{
    using V = HyperbolaEqValues;
    // Vertices with asymptotes, the centre with axis lengths or rectangle, and the graph are left
    // out because their prompts don't print the focal distance. Whole axes alone are not enough
    // for the kinds listed: half-axes 3 and 4 give a focal distance of 5, but 2 and 3 give the
    // square root of 13. A new kind that shows a focus or the eccentricity belongs here too.
    return hyperbolaEqIsKind(kind, {V::VerticesFoci, V::VerticesFocalDistance, V::FociAsymptotes,
                                    V::FociConjugateLength, V::FociConjugateEnds, V::FociDistanceDifference,
                                    V::EccentricityVertices, V::EccentricityFoci, V::EccentricityCentreVertex,
                                    V::EccentricityCentreFocus});
}

// A caption followed by math items, as one line of the prompt.
MMathList hyperbolaEqLine(const CString& caption, std::initializer_list<MMathObject> items)
{
    MMathList line{MMathObject(caption)};
    for (const MMathObject& item : items)
        line.append(item);
    return line;
}

MMathObject hyperbolaEqStacked(const MMathObject& first, const MMathObject& second)
{
    // Two lines wrapped as one math object, so that a pair can stand as a single item after a
    // caption.
    MVerticalList stack;
    stack.appendItemLine(first);
    stack.appendItemLine(second);
    return MMathObject(stack);
}

MMathList hyperbolaEqPairLine(const CString& caption, const MOrderedPair& first, const MOrderedPair& second)
{
    return hyperbolaEqLine(caption, {MMathObject(first), MMathObject(", "), MMathObject(second)});
}

} // namespace hyperbolaeq

MEquationsHyperbolaZPCGenerator::MEquationsHyperbolaZPCGenerator()
{
    // Every question writes the real texts for its options.
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
}

MEquationsHyperbolaZPCGenerator::~MEquationsHyperbolaZPCGenerator() = default;

// --- The problem ------------------------------------------------------------------------------

bool MEquationsHyperbolaZPCGenerator::drawHyperbola()
{
    using V = OptionValues;
    const OptionValues& o = *m_options;
    const int form = o.answerForm();
    // The drawn kind is kept apart from the option, because "Any Equation" may be swapped below
    // while the user's choice must stay as it is for the next question.
    m_givenDrawn = o.given;
    // Mostly a scrambled equation; otherwise a tidy one in the form not asked for.
    if (m_givenDrawn == V::AnyEquation && !percentChance(hyperbolaeq::kKeepAnyPercent))
        m_givenDrawn = form == 0 ? V::GeneralEquation : V::StandardEquation;

    const int g = m_givenDrawn;
    const bool graph = g == V::Graph;
    // A general form can appear in the prompt (the first two tests) or in the answer (the third),
    // and in each case its coefficients are held to kGeneralFormBound. Vertices and foci with a
    // standard-form answer pass 0 instead, since no general form is written.
    const bool bounded = g == V::GeneralEquation || g == V::AnyEquation || form == 1;
    // A graph is given a range and whole numbers even when the user hasn't asked to avoid
    // fractions. The whole focal distance, by contrast, depends on that option as well as on the
    // kind.
    return m_hyperbola.setRandom(graph ? kGraphRange : 0, hyperbolaeq::kVerticalPercent[o.orientation],
                                 o.centerAtOrigin != 0, o.avoidFractions != 0 || graph,
                                 bounded ? kGeneralFormBound : 0,
                                 o.avoidFractions != 0 && hyperbolaeq::hyperbolaEqShowsFocalDistance(g));
}

MMathList MEquationsHyperbolaZPCGenerator::buildGraph() const
{
    MMathList prompt;
    // Without a graph the prompt stays empty, which buildQuestion takes as a failed build.
    std::unique_ptr<MGeometryGraph> graph = m_hyperbola.makeFittedGraph(kGraphPlot);
    if (!graph)
        return prompt;
    m_hyperbola.drawCentralBox(*graph, hyperbolaeq::kGraphGuideColor);
    m_hyperbola.drawAsymptotes(*graph, hyperbolaeq::kGraphGuideColor);
    // release gives up the pointer's ownership to the prompt, so the guides have to be drawn
    // before this call.
    prompt.appendShape(graph.release());
    return prompt;
}

MMathList MEquationsHyperbolaZPCGenerator::buildGiven()
{
    using V = OptionValues;
    using hyperbolaeq::hyperbolaEqLine;
    using hyperbolaeq::hyperbolaEqPairLine;
    MMathList prompt;
    // The first switch deals with kinds whose whole prompt is one equation or a graph and returns
    // at once. The rest fall through to the captioned lines below.
    switch (m_givenDrawn) {
    case V::StandardEquation:
        prompt.append(MMathObject(m_hyperbola.standardEquation()));
        return prompt;
    case V::GeneralEquation:
        prompt.append(MMathObject(m_hyperbola.generalEquation()));
        return prompt;
    case V::AnyEquation:
        prompt.append(MMathObject(m_hyperbola.scrambledGeneralEquation()));
        return prompt;
    case V::Graph:
        return buildGraph();
    default:
        break;
    }

    // Filled through reference parameters by the next three calls. The lines and lambdas below
    // read them, so these calls must stay ahead of them.
    MOrderedPair vertex1, vertex2, focus1, focus2, end1, end2;
    m_hyperbola.vertices(vertex1, vertex2);
    m_hyperbola.foci(focus1, focus2);
    m_hyperbola.coVertices(end1, end2);
    const MMathList vertices = hyperbolaEqPairLine("Vertices: ", vertex1, vertex2);
    const MMathList foci = hyperbolaEqPairLine("Foci: ", focus1, focus2);
    const MMathList centre = hyperbolaEqLine("Center at ", {MMathObject(m_hyperbola.centre())});
    const MMathList eccentricity = hyperbolaEqLine("Eccentricity = ", {MMathObject(m_hyperbola.eccentricity())});
    // The conjugate axis and asymptote lines are lambdas, so their values are worked out only in
    // the cases that show them.
    const auto conjugateLength = [&] {
        return hyperbolaEqLine("Conjugate Axis is ",
                               {MMathObject(m_hyperbola.conjugateAxisLength()), MMathObject(" units long")});
    };
    const auto conjugateEnds = [&] {
        return hyperbolaEqLine("Endpoints of Conjugate Axis: ",
                               {hyperbolaeq::hyperbolaEqStacked(MMathObject(end1), MMathObject(end2))});
    };
    const auto asymptotes = [&] {
        MEquation first, second;
        m_hyperbola.asymptoteEquations(first, second);
        return hyperbolaEqLine("Asymptotes: ",
                               {hyperbolaeq::hyperbolaEqStacked(MMathObject(first), MMathObject(second))});
    };
    const CString orientationWord = m_hyperbola.transverseAxisOrientation();

    MVerticalList lines;
    switch (m_givenDrawn) {
    case V::VerticesConjugateLength:
        lines.appendLine(vertices);
        lines.appendLine(conjugateLength());
        break;
    case V::VerticesConjugateEnds:
        lines.appendLine(vertices);
        lines.appendLine(conjugateEnds());
        break;
    case V::VerticesFoci:
        lines.appendLine(vertices);
        lines.appendLine(foci);
        break;
    // The vertices give the transverse axis and the perimeter then gives the other one. With
    // vertices 6 apart and a perimeter of 28, the conjugate axis is 28 / 2 - 6 = 8.
    case V::VerticesPerimeter:
        lines.appendLine(vertices);
        lines.appendLine(hyperbolaEqLine("Perimeter of Central Rectangle = ",
                                         {MMathObject(m_hyperbola.centralBoxPerimeter())}));
        break;
    case V::VerticesFocalDistance:
        lines.appendLine(vertices);
        lines.appendLine(
            hyperbolaEqLine("Distance from Center to Focus = ", {MMathObject(m_hyperbola.focalDistance())}));
        break;
    case V::VerticesAsymptotes:
        lines.appendLine(vertices);
        lines.appendLine(asymptotes());
        break;
    // The asymptote slopes fix the ratio of the half-axes and the foci fix the sum of their
    // squares. For a hyperbola opening left and right with focal distance 5 and slopes of 4/3
    // either way, the half-axes are 3 and 4.
    case V::FociAsymptotes:
        lines.appendLine(foci);
        lines.appendLine(asymptotes());
        break;
    case V::FociConjugateLength:
        lines.appendLine(foci);
        lines.appendLine(conjugateLength());
        break;
    case V::FociConjugateEnds:
        lines.appendLine(foci);
        lines.appendLine(conjugateEnds());
        break;
    case V::FociDistanceDifference: {
        lines.appendLine(foci);
        // The distances from a point on a hyperbola to its two foci differ by the length of the
        // transverse axis, so that length is the number to print. A length of 1 takes the singular
        // "unit closer"; 6 takes "units closer".
        const MExpression difference = m_hyperbola.transverseAxisLength();
        lines.appendLine(hyperbolaEqLine("Points on the hyperbola are ",
                                         {MMathObject(difference), MMathObject(MConicSection::isOne(difference)
                                                                                   ? " unit closer"
                                                                                   : " units closer")}));
        lines.appendItemLine(MMathObject("to one focus than the other"));
        break;
    }
    case V::CentreAxisLengths: {
        lines.appendLine(centre);
        lines.appendLine(
            hyperbolaEqLine("Transverse axis is " + orientationWord + " and ",
                            {MMathObject(m_hyperbola.transverseAxisLength()), MMathObject(" units long")}));
        lines.appendLine(hyperbolaEqLine("Conjugate axis is ", {MMathObject(m_hyperbola.conjugateAxisLength()),
                                                                MMathObject(" units long")}));
        break;
    }
    case V::CentreRectangle: {
        lines.appendLine(centre);
        // The orientation is needed because the rectangle alone is ambiguous: 8 wide and 6 tall
        // fits a hyperbola opening either way. The sentence is split here and goes on in the next
        // line, which starts with "is".
        lines.appendItemLine(MMathObject("Transverse axis is " + orientationWord + "; central rectangle"));
        lines.appendLine(hyperbolaEqLine("is ", {MMathObject(m_hyperbola.width()), MMathObject(" units wide and "),
                                                 MMathObject(m_hyperbola.height()), MMathObject(" units tall")}));
        break;
    }
    // The eccentricity is focal distance over half the transverse axis. Vertices 6 apart with
    // eccentricity 5/3 give a focal distance of 5, and so a conjugate half-axis of 4.
    case V::EccentricityVertices:
        lines.appendLine(vertices);
        lines.appendLine(eccentricity);
        break;
    case V::EccentricityFoci:
        lines.appendLine(foci);
        lines.appendLine(eccentricity);
        break;
    case V::EccentricityCentreVertex:
        lines.appendLine(centre);
        // One vertex is enough, since the centre gives the other by symmetry. The random pick
        // means that two calls for the same hyperbola can return different prompts.
        lines.appendLine(hyperbolaEqLine("Vertex at ", {MMathObject(percentChance(50) ? vertex1 : vertex2)}));
        lines.appendLine(eccentricity);
        break;
    case V::EccentricityCentreFocus:
        lines.appendLine(centre);
        lines.appendLine(hyperbolaEqLine("Focus at ", {MMathObject(percentChance(50) ? focus1 : focus2)}));
        lines.appendLine(eccentricity);
        break;
    default:
        // A kind with no case above ends with an empty prompt, and so with no question. A new kind
        // needs a case here as well as its texts.
        return prompt;
    }
    // The stacked lines go in as one object, which makes the prompt non-empty for the check in
    // buildQuestion.
    prompt.append(MMathObject(lines));
    return prompt;
}

MMathList MEquationsHyperbolaZPCGenerator::buildAnswer(const MHyperbola& hyperbola) const
{
    const MEquation equation =
        m_options->answerForm() == 0 ? hyperbola.standardEquation() : hyperbola.generalEquation();
    return MMathList(MMathObject(equation));
}

bool MEquationsHyperbolaZPCGenerator::makeWrongChoice(MMathList& choice)
{
    // The change is made to a copy, because m_hyperbola must go on describing the right answer. On
    // failure choice is left untouched.
    MHyperbola wrong(m_hyperbola);
    if (!wrong.perturb(true) || !wrong.isValid())
        return false;
    choice = buildAnswer(wrong);
    return true;
}

// --- Questions -------------------------------------------------------------------------------

void MEquationsHyperbolaZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    const QString form =
        o.answerForm() == 0 ? QStringLiteral("Standard Form") : QStringLiteral("General Conic Form");
    const QString lower = form.toLower();
    // Names the kind chosen in the options, not the one drawn: a set for "Any Equation" keeps that
    // name even when this question shows a tidy equation.
    const QString given = QString::fromLatin1(hyperbolaeq::kHyperbolaEqDescriptionTexts[o.given]);
    setDescription(CString(
        setdescriptions::fitted(QStringLiteral("Hyperbolas: Finding ") + form + QStringLiteral(" Given ") + given)));
    question.setQuestionText(
        CString(QStringLiteral("Write the ") + lower + QStringLiteral(" equation of the hyperbola described: ")));
    setStandardDirections(CString(QStringLiteral("Use the information provided to write the ") + lower
                                  + QStringLiteral(" equation of each hyperbola.")));
}

std::unique_ptr<MExpQuestion> MEquationsHyperbolaZPCGenerator::buildQuestion()
{
    // The live options select rows of the tables above: out of range,
    // nothing is built.
    if (!liveOptionsAreValid())
        return nullptr;
    // Must come before the prompt and the answer, which both read the hyperbola and the kind set
    // here.
    if (!drawHyperbola())
        return nullptr;
    MMathList prompt = buildGiven();
    if (prompt.itemCount() == 0)
        return nullptr;
    MMathList answer = buildAnswer(m_hyperbola);
    // Both lambdas capture this and work on the current members, so they fit only the hyperbola
    // just drawn. CountsAsTry is passed for a makeWrongChoice that returns false.
    return equationQuestion(
        m_hyperbola, m_givenDrawn, 0, prompt, answer, [this](MExpQuestion& question) { setTexts(question); },
        [this](MMathList& choice) { return makeWrongChoice(choice); }, FailedChoice::CountsAsTry);
}
