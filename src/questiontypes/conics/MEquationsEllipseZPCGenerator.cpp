/*
 * Builds questions that describe an ellipse in one of 25 ways and ask for its equation.
 * buildQuestion checks the options, draws an ellipse into m_ellipse and the kind actually shown
 * into m_givenDrawn, then writes the prompt and the answer from those two members. The draw must
 * come first, since the later steps read what it left behind. Wrong choices are distorted copies
 * of the same ellipse, printed by the same function as the answer. A step that fails yields a null
 * question.
 */
#include "questiontypes/conics/MEquationsEllipseZPCGenerator.h"

#include "core/CArchive.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/conics/ConicQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

IMPLEMENT_RUNTIME_CLASS(MEquationsEllipseZPCGenerator, CObject, 1)

namespace ellipseeq {

using EllipseEqValues = MEquationsEllipseZPCOptionValues;

// Passed to the draw for the graph kind alone; other kinds pass 0 in its place.
constexpr int kGraphRange = 8;
constexpr int kVerticalPercent = 50;
// Passed to the draw whenever a general equation may be printed, as prompt or as answer; otherwise
// 0 is passed.
constexpr int kGeneralFormBound = 400;
constexpr int kKeepAnyPercent = 75;
constexpr int kMajorOrientationPercent = 75;

// The kinds in the set's description (capitals, and the first two shorter
// than the combo box's items).
const char* const kEllipseEqDescriptionTexts[EllipseEqValues::kGivenCount] = {
    "Standard Form",
    "General Conic Form",
    "Any Equation",
    "Vertices / Co-vertices",
    "Vertices / Foci",
    "Foci / Co-vertices",
    "Foci / Endpoints of Major Axis",
    "Foci / Endpoints of Minor Axis",
    "Center / Vertex / Focus",
    "Center / Vertex / Co-vertex",
    "Center / Vertex / c\u00B2",
    "Center / Focus / Co-vertex",
    "Center / Focus / Height or Width",
    "Center / Height / Width",
    "Center / a / b / Height or Width",
    "Center at Origin / Focus / x- or y-intercept",
    "Endpoints of Major and Minor Axes",
    "Orientation / Center / Lengths of Major and Minor Axes",
    "A graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Co-vertices",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
    "Eccentricity / Center / Co-vertex",
};

// The lines a kind's prompt is made of, in their order.
enum class EllipseLine {
    Center,
    Vertices,
    Vertex,
    CoVertices,
    CoVertex,
    Foci,
    Focus,
    // The same points as Vertices under another caption; MinorEnds likewise repeats the
    // co-vertices.
    MajorEnds,
    MinorEnds,
    HeightOrWidth,
    Height,
    Width,
    SemiMajor,
    SemiMinor,
    CSquared,
    Eccentricity,
    Intercept,
    AtOrigin,
    Orientation,
    MajorLength,
    MinorLength,
};

// Turns a kind into the lines of its prompt, in printing order. A new kind needs a case here, and
// one in showsFocalDistance if it prints a focus, c squared or the eccentricity.
std::vector<EllipseLine> ellipseEqLines(int kind)
{
    using L = EllipseLine;
    using V = EllipseEqValues;
    switch (kind) {
    case V::VerticesCoVertices: return {L::Vertices, L::CoVertices};
    case V::VerticesFoci: return {L::Vertices, L::Foci};
    case V::FociCoVertices: return {L::Foci, L::CoVertices};
    case V::FociMajorEnds: return {L::Foci, L::MajorEnds};
    case V::FociMinorEnds: return {L::Foci, L::MinorEnds};
    case V::CentreVertexFocus: return {L::Center, L::Vertex, L::Focus};
    case V::CentreVertexCoVertex: return {L::Center, L::Vertex, L::CoVertex};
    case V::CentreVertexCSquared: return {L::Center, L::Vertex, L::CSquared};
    case V::CentreFocusCoVertex: return {L::Center, L::Focus, L::CoVertex};
    case V::CentreFocusSide: return {L::Center, L::Focus, L::HeightOrWidth};
    case V::CentreHeightWidth: return {L::Center, L::Height, L::Width};
    // The letters a and b alone leave the direction open, and the side settles it. With a = 5 and
    // b = 3, a height of 10 means a vertical ellipse and a height of 6 a horizontal one.
    case V::CentreABSide: return {L::Center, L::SemiMajor, L::SemiMinor, L::HeightOrWidth};
    case V::OriginFocusIntercept: return {L::AtOrigin, L::Focus, L::Intercept};
    case V::AxisEnds: return {L::MajorEnds, L::MinorEnds};
    case V::OrientationLengths: return {L::Orientation, L::Center, L::MajorLength, L::MinorLength};
    case V::EccentricityVertices: return {L::Eccentricity, L::Vertices};
    case V::EccentricityFoci: return {L::Eccentricity, L::Foci};
    case V::EccentricityCoVertices: return {L::Eccentricity, L::CoVertices};
    case V::EccentricityCentreVertex: return {L::Eccentricity, L::Center, L::Vertex};
    case V::EccentricityCentreFocus: return {L::Eccentricity, L::Center, L::Focus};
    case V::EccentricityCentreCoVertex: return {L::Eccentricity, L::Center, L::CoVertex};
    // The three equation kinds and the graph land here; buildGiven has dealt with them before it
    // asks for lines.
    default: return {};
    }
}

MMathList ellipseEqTwoPoints(const char* caption, const MOrderedPair& first, const MOrderedPair& second)
{
    MMathList run = conicquestions::captioned(caption, MMathObject(first));
    run.append(MMathObject(", "));
    run.append(MMathObject(second));
    return run;
}

// One of the two points, the first when the draw comes true.
MMathList ellipseEqOnePoint(const char* caption, const MOrderedPair& first, const MOrderedPair& second)
{
    return conicquestions::captioned(caption, MMathObject(percentChance(50) ? first : second));
}

// Only a length of exactly 1 takes the singular, as for the major axis when a is 1/2; a length of
// 10 reads "10 units long".
MMathList ellipseEqLength(const char* caption, const MExpression& length)
{
    MMathList run = conicquestions::captioned(caption, MMathObject(length));
    run.append(MMathObject(length == MExpression(1) ? " unit long" : " units long"));
    return run;
}

MMathList ellipseEqLetter(const MExpression& letter, const MExpression& value)
{
    return MMathList(MMathObject(MEquation(letter, value)));
}

// c times c, simplified into the square it prints as.
MExpression ellipseEqCSquared()
{
    MExpression square = MExpression("c") * MExpression("c");
    square.simplify(603);
    return square;
}

} // namespace ellipseeq

MEquationsEllipseZPCGenerator::MEquationsEllipseZPCGenerator()
{
    // These directions stand until setTexts replaces them with ones naming the form asked for.
    setStandardDirections(CString("Use the information provided to write the standard form equation of each ellipse."));
    pushOptions();
}

MEquationsEllipseZPCGenerator::~MEquationsEllipseZPCGenerator() = default;

// True for the kinds whose lines in ellipseEqLines include a focus or foci, c squared or the
// eccentricity. drawEllipse uses it to put a further demand on the draw when fractions are to be
// avoided, so the two lists must stay in step.
bool MEquationsEllipseZPCGenerator::showsFocalDistance(int given)
{
    using V = OptionValues;
    switch (given) {
    case V::VerticesFoci:
    case V::FociCoVertices:
    case V::FociMajorEnds:
    case V::FociMinorEnds:
    case V::CentreVertexFocus:
    case V::CentreVertexCSquared:
    case V::CentreFocusCoVertex:
    case V::CentreFocusSide:
    case V::OriginFocusIntercept:
    case V::EccentricityVertices:
    case V::EccentricityFoci:
    case V::EccentricityCoVertices:
    case V::EccentricityCentreVertex:
    case V::EccentricityCentreFocus:
    case V::EccentricityCentreCoVertex:
        return true;
    default:
        return false;
    }
}

// --- The problem ------------------------------------------------------------------------------

bool MEquationsEllipseZPCGenerator::drawEllipse()
{
    using V = OptionValues;
    const OptionValues& o = *m_options;
    // The drawn kind is kept apart from the option because it may change below. The prompt follows
    // the drawn kind, while setTexts goes on naming the chosen one.
    m_givenDrawn = o.given;
    // Sometimes a tidy equation, always in the form not asked for.
    if (m_givenDrawn == V::AnyEquation && !percentChance(ellipseeq::kKeepAnyPercent))
        m_givenDrawn = o.equationForm == 0 ? V::GeneralEquation : V::StandardEquation;
    const bool graph = m_givenDrawn == V::Graph;
    // A request for any equation counts here whichever way the draw above went: it stays as it is,
    // becomes a general equation, or becomes a standard one only when the answer is in general
    // form.
    const bool bounded = m_givenDrawn == V::GeneralEquation || m_givenDrawn == V::AnyEquation || o.equationForm == 1;
    // Two kinds override the user's options. A graph is drawn as if fractions were to be avoided,
    // and the intercept kind is centred at the origin even when that option is off, because its
    // prompt says so.
    m_ellipse = MEllipse::randomEllipse(graph ? ellipseeq::kGraphRange : 0, ellipseeq::kVerticalPercent,
                                        o.centerAtOrigin != 0 || m_givenDrawn == V::OriginFocusIntercept,
                                        graph || o.avoidFractions != 0, bounded ? ellipseeq::kGeneralFormBound : 0,
                                        o.avoidFractions != 0 && showsFocalDistance(m_givenDrawn));
    return m_ellipse.isValid();
}

// Writes the prompt for m_ellipse and must run after drawEllipse. Some lines pick a point, a side
// or a wording at random, so a second call for the same ellipse can give a different prompt.
MMathList MEquationsEllipseZPCGenerator::buildGiven()
{
    using V = OptionValues;
    using L = ellipseeq::EllipseLine;
    MMathList prompt;
    // Relies on the equation kinds being the lowest values of the enum; a new kind placed among
    // them would be printed as an equation.
    if (m_givenDrawn <= V::AnyEquation) {
        prompt.append(MMathObject(conicquestions::givenEquation(m_ellipse, m_givenDrawn)));
        return prompt;
    }
    if (m_givenDrawn == V::Graph) {
        std::unique_ptr<MGeometryGraph> graph = m_ellipse.makeFittedGraph(kGraphPlot);
        // Without a graph the prompt stays empty, which buildQuestion takes as a failure. On
        // success release gives up ownership, so the pointer here no longer deletes the graph.
        if (graph)
            prompt.appendShape(graph.release());
        return prompt;
    }
    const MEllipse& e = m_ellipse;
    MOrderedPair v1, v2, w1, w2, f1, f2;
    // The points are fetched once, before the loop, so that all lines of a prompt speak of the
    // same pairs.
    e.vertices(v1, v2);
    e.coVertices(w1, w2);
    e.foci(f1, f2);
    MVerticalList lines;
    for (const L line : ellipseeq::ellipseEqLines(m_givenDrawn)) {
        switch (line) {
        case L::Center:
            lines.appendLine(conicquestions::captioned("Center: ", MMathObject(e.centre())));
            break;
        case L::Vertices:
            lines.appendLine(ellipseeq::ellipseEqTwoPoints("Vertices: ", v1, v2));
            break;
        case L::Vertex:
            lines.appendLine(ellipseeq::ellipseEqOnePoint("Vertex: ", v1, v2));
            break;
        case L::CoVertices:
            lines.appendLine(ellipseeq::ellipseEqTwoPoints("Co-vertices: ", w1, w2));
            break;
        case L::CoVertex:
            lines.appendLine(ellipseeq::ellipseEqOnePoint("Co-vertex: ", w1, w2));
            break;
        case L::Foci:
            lines.appendLine(ellipseeq::ellipseEqTwoPoints("Foci: ", f1, f2));
            break;
        case L::Focus:
            // Drawn independently of the vertex, so the two may lie on opposite sides of the
            // centre. With centre (0, 0), vertex (5, 0) and focus (-4, 0), a is still 5 and c
            // still 4, which gives b = 3.
            lines.appendLine(ellipseeq::ellipseEqOnePoint("Focus: ", f1, f2));
            break;
        case L::MajorEnds:
            lines.appendLine(ellipseeq::ellipseEqTwoPoints("Endpoints of major axis: ", v1, v2));
            break;
        case L::MinorEnds:
            lines.appendLine(ellipseeq::ellipseEqTwoPoints("Endpoints of minor axis: ", w1, w2));
            break;
        case L::HeightOrWidth:
            // Either side is enough beside a centre and a focus, as the focus gives c and the
            // direction. For c = 4 on a horizontal ellipse, height 6 gives b = 3 and so a = 5,
            // while width 10 gives a = 5 and so b = 3.
            if (percentChance(50))
                lines.appendLine(conicquestions::captioned("Height: ", MMathObject(e.height())));
            else
                lines.appendLine(conicquestions::captioned("Width: ", MMathObject(e.width())));
            break;
        case L::Height:
            lines.appendLine(conicquestions::captioned("Height: ", MMathObject(e.height())));
            break;
        case L::Width:
            lines.appendLine(conicquestions::captioned("Width: ", MMathObject(e.width())));
            break;
        case L::SemiMajor:
            lines.appendLine(ellipseeq::ellipseEqLetter(MExpression("a"), e.majorSemiAxis()));
            break;
        case L::SemiMinor:
            lines.appendLine(ellipseeq::ellipseEqLetter(MExpression("b"), e.minorSemiAxis()));
            break;
        case L::CSquared:
            // Prints c squared itself, so no root is needed: with a = 5 and c squared = 16, b
            // squared is 25 - 16 = 9.
            lines.appendLine(ellipseeq::ellipseEqLetter(ellipseeq::ellipseEqCSquared(), e.focalDistanceSquared()));
            break;
        case L::Eccentricity:
            lines.appendLine(conicquestions::captioned("Eccentricity = ", MMathObject(e.eccentricity())));
            break;
        case L::Intercept: {
            // An x-intercept lies on the major axis of a horizontal ellipse
            // centred at the origin, else on its minor axis; a y-intercept
            // the other way round.
            const bool onX = percentChance(50);
            // True when the chosen axis is the major one. For a = 5 and b = 3 on a horizontal
            // ellipse, an x-intercept comes from the vertices (5, 0) and (-5, 0), and a
            // y-intercept from the co-vertices (0, 3) and (0, -3). This holds only with the centre
            // at the origin, which drawEllipse ensures for this kind.
            const bool vertex = onX == e.isHorizontal();
            lines.appendLine(ellipseeq::ellipseEqOnePoint(onX ? "x-intercept: " : "y-intercept: ", vertex ? v1 : w1,
                                                          vertex ? v2 : w2));
            break;
        }
        case L::AtOrigin:
            lines.appendItemLine(MMathObject("Center at origin"));
            break;
        case L::Orientation: {
            // Either sentence fixes the direction, since the axes are perpendicular. About one
            // prompt in four names the minor axis, and the reader must turn it round.
            const CString text = percentChance(ellipseeq::kMajorOrientationPercent)
                ? CString("Major axis is ") + e.majorAxisOrientation()
                : CString("Minor axis is ") + e.minorAxisOrientation();
            lines.appendItemLine(MMathObject(text));
            break;
        }
        case L::MajorLength:
            lines.appendLine(ellipseeq::ellipseEqLength("Major axis is ", e.majorAxisLength()));
            break;
        case L::MinorLength:
            lines.appendLine(ellipseeq::ellipseEqLength("Minor axis is ", e.minorAxisLength()));
            break;
        }
    }
    prompt.append(MMathObject(lines));
    return prompt;
}

// Serves the answer and the wrong choices alike, so all choices of a question come in the same
// form and the form does not give the answer away.
MMathList MEquationsEllipseZPCGenerator::buildAnswer(const MEllipse& ellipse) const
{
    const MEquation equation = m_options->equationForm == 0 ? ellipse.standardEquation() : ellipse.generalEquation();
    return MMathList(MMathObject(equation));
}

// Fills choice and returns true at the first usable distortion. After kMaxChoiceTries failures it
// returns false and leaves choice as it was.
bool MEquationsEllipseZPCGenerator::makeWrongChoice(MMathList& choice)
{
    for (int attempt = 0; attempt < kMaxChoiceTries; ++attempt) {
        // A fresh copy on each try, so distortions do not pile up and m_ellipse stays as the
        // prompt describes it.
        MEllipse wrong(m_ellipse);
        // A distortion that makes the semi-axes equal gives a circle,
        // whose foci fall on its centre: no ellipse to offer.
        if (!wrong.distort() || !conicquestions::isProperEllipse(wrong))
            continue;
        choice = buildAnswer(wrong);
        return true;
    }
    return false;
}

// --- Questions -------------------------------------------------------------------------------

void MEquationsEllipseZPCGenerator::setTexts(MExpQuestion& question)
{
    // Reads the chosen options, not the drawn kind: a set asking for any equation keeps that
    // description even when one question shows a general equation.
    const OptionValues& o = *m_options;
    const QString form = o.equationForm == 0 ? QStringLiteral("Standard Form") : QStringLiteral("General Conic Form");
    const QString lower = form.toLower();
    question.setQuestionText(
        CString(QStringLiteral("Write the ") + lower + QStringLiteral(" equation of the ellipse described: ")));
    setStandardDirections(CString(QStringLiteral("Use the information provided to write the ") + lower
                                  + QStringLiteral(" equation of each ellipse.")));
    // The kind indexes the text table directly, so it must be in range by now. The text goes
    // through fromUtf8 because one entry holds a superscript two. Vertices with foci give
    // "Ellipse: Finding Standard Form Given Vertices / Foci" before fitting.
    setDescription(CString(setdescriptions::fitted(QStringLiteral("Ellipse: Finding ") + form + QStringLiteral(" Given ")
                                                   + QString::fromUtf8(ellipseeq::kEllipseEqDescriptionTexts[o.given]))));
}

std::unique_ptr<MExpQuestion> MEquationsEllipseZPCGenerator::buildQuestion()
{
    // A kind read from a file indexes the tables only when in range.
    if (!liveOptionsAreValid())
        return nullptr;
    // Fails the question when the draw returns an invalid ellipse, before its points or lengths
    // are asked for.
    if (!drawEllipse())
        return nullptr;
    MMathList prompt = buildGiven();
    if (prompt.itemCount() == 0)
        return nullptr;
    MMathList answer = buildAnswer(m_ellipse);
    // Both callbacks capture this and read m_ellipse or the live options, so neither may change
    // until the question is finished. GivesUp is the policy passed for the case where
    // makeWrongChoice returns false.
    return equationQuestion(
        m_ellipse, m_givenDrawn, 0, prompt, answer, [this](MExpQuestion& question) { setTexts(question); },
        [this](MMathList& choice) { return makeWrongChoice(choice); }, FailedChoice::GivesUp);
}
