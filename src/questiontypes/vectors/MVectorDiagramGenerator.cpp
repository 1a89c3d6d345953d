/*
 * Builds vector diagram problems: one vector to split into components, or two or three vectors,
 * possibly scaled, to add up. A build picks names, then makes the prompt before the answer,
 * because the prompt step leaves the vectors and their direction angles in members that the answer
 * step sums, draws and rounds. A problem that turns out unusable raises m_restartRequested, but
 * the build still runs on through the answer. Further builds with keepNames supply the wrong
 * choices, and m_shown remembers what has been shown so that a lookalike is turned down.
 */
#include "questiontypes/vectors/MVectorDiagramGenerator.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/ExpressionBuilders.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "geometry/MShape.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"

#include <QCoreApplication>

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MVectorDiagramGenerator, CObject, 1)

namespace vectordiagram {

using Fields = MVectorDiagramOptionFields;
namespace vdfigures = vectordiagramfigures;

// Looks up the translations of the texts below; with a changed string the existing translations
// would no longer be found.
const char* const kContext = "MVectorDiagramGenerator";
// Three name triples: a, b, c or m, n, p or t, u, v.
const char* const kNamePool = "abcmnptuv";

// Kind 0: magnitudes, and the angles of each quarter, clear of the axes
// (the third quarter stops short of the steep angles).
constexpr int kMinMagnitude = 10;
constexpr int kMaxMagnitude = 50;
// Whole degrees; row q - 1 of the table belongs to quarter q, so q = 3 gives 185 to 235. The
// ranges stay at least 5 degrees off the axes: the smallest component is 10 times the sine of 5
// degrees, about 0.87, which never rounds to zero.
struct AngleRange
{
    int low;
    int high;
};
constexpr AngleRange kQuarterAngles[4] = {{10, 85}, {95, 175}, {185, 235}, {275, 350}};

// Given vectors: integer components up to 20, or the legs of a right
// triangle.
constexpr int kIntegerComponentsPercent = 45;
constexpr int kIntegerNumbers = 3;
constexpr int kFractionNumbers = 505;
constexpr int kMaxComponent = 20;
constexpr int kTriplePercent = 95;
// Kind 3: the scalars.
constexpr int kMaxScalar = 9;
constexpr int kIntegerScalarPercent = 90;
// Values to hundredths.
constexpr int kHundredths = 100;

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A null expression and one that cannot be evaluated both read as 0, so a failure shows up later
// as a zero component and not as an error.
double valueOf(const MExpression* e)
{
    double value = 0.0;
    return e && e->evaluate(&value) ? value : 0.0;
}

MVector numeric(const MExpVector2D& v)
{
    return MVector(valueOf(v.component(1)), valueOf(v.component(2)));
}

// Folded into one turn, so that -90 becomes 270, the form nearlyOpposite() expects.
double directionOf(const MExpVector2D& v)
{
    return normalizeDegrees(numeric(v).angle());
}

MExpression vectorName(const MExpression& letter)
{
    CString text;
    letter.toText(text);
    return MExpression::vectorVariable(text);
}

// Without a diagram the texts ask for the values and do not test m_bFindMagnitude, so the fields
// should have been through withRules() first, as setDefaultDirections() does.
Texts questionTexts(const Fields& o)
{
    // The two leading spaces are part of the translated text, because this sentence is appended
    // directly to another one.
    const QString values = tr("  Then state the magnitude and direction angle of the resultant.");
    const QString method = o.m_nMethod == Fields::ParallelogramMethod ? tr("parallelogram method.") : tr("triangle method.");
    Texts t;
    switch (o.m_nKind) {
    case Fields::Components:
        t.directions = o.m_bDrawDiagram
            ? tr("Draw a diagram to illustrate the horizontal and vertical components of the vector.")
                  + (o.m_bFindMagnitude ? tr("  Then find the magnitude of each component.") : QString())
            : tr("Find the magnitude of the horizontal and vertical components of the vector.");
        t.description = tr("Vector Components Diagram");
        t.label = tr("Resolve the vector to rectangular components: ");
        break;
    case Fields::ThreeVectors:
        t.directions = o.m_bDrawDiagram
            ? tr("Draw a vector diagram to find the resultant of each set of vectors.")
                  + (o.m_bFindMagnitude ? values : QString())
            : tr("Find the magnitude and direction angle of the resultant of each set of vectors.");
        t.description = tr("Resultant of Three Vectors Diagram");
        t.label = tr("Find the resultant of three vectors: ");
        break;
    case Fields::LinearCombination:
        if (o.m_bDrawDiagram) {
            t.directions = tr("Use the given vectors to draw a vector diagram for each expression using the ") + method
                         + (o.m_bFindMagnitude ? values : QString());
            t.description = tr("Vector Expression Diagram");
            t.label = tr("Draw a diagram for each vector expression: ");
        } else {
            // Texts of this kind of its own, so that a question never shows
            // the label of the kind built before it.
            t.directions = tr("Find the magnitude and direction angle of the resultant of each expression.");
            t.description = tr("Vector Expression Diagram");
            t.label = tr("Find the resultant of the vector expression: ");
        }
        break;
    // Two vectors, and any kind without a case of its own, so the texts are never left empty.
    default:
        t.directions = o.m_bDrawDiagram
            ? tr("Draw a vector diagram to find the resultant of each pair of vectors using the ") + method
                  + (o.m_bFindMagnitude ? values : QString())
            : tr("Find the magnitude and direction angle of the resultant of each pair of vectors.");
        t.description = tr("Resultant of Two Vectors Diagram");
        t.label = tr("Find the resultant of the two vectors: ");
        break;
    }
    return t;
}

} // namespace vectordiagram

namespace vdiag = vectordiagram;

// The bounds lie evenly around 180, so a difference taken the long way round gives the same
// verdict: 10 and 175 are 165 apart and count, while 350 and 10 differ by 340, really 20, and do
// not. Exactly 160 or 200 does not count.
bool MVectorDiagramGenerator::nearlyOpposite(double angle1, double angle2)
{
    const double apart = std::fabs(angle1 - angle2);
    return apart > kOppositeLow && apart < kOppositeHigh;
}

MVectorDiagramGenerator::MVectorDiagramGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    // The builders read the live options, so the set's defaults have to reach them before a first
    // build.
    pushOptions();
}

MVectorDiagramGenerator::~MVectorDiagramGenerator() = default;

// The spacing depends on the answer format, so it is taken after the base class has done its part,
// and a failed pull leaves it untouched.
bool MVectorDiagramGenerator::pullOptions()
{
    if (!MDeclaredModernGenerator::pullOptions())
        return false;
    takeSpacing();
    return true;
}

bool MVectorDiagramGenerator::setAnswerFormat(int format)
{
    if (!MModernGenerator::setAnswerFormat(format))
        return false;
    takeSpacing();
    return true;
}

void MVectorDiagramGenerator::takeSpacing()
{
    if (!m_multipleChoice)
        setSpaceAfter(kFreeResponseSpace);
}

// The cast picks the set's own copy of the fields, which is compared with the live ones as a
// whole. The answer format is kept outside those fields and is compared separately, as zero or
// nonzero on both sides.
bool MVectorDiagramGenerator::panelHoldsSetOptions() const
{
    const Fields& live = *m_options;
    return live == static_cast<const Fields&>(*this) && (m_options->m_questionType != 0) == (m_multipleChoice != 0);
}

// Gives the sizes of the components only; buildPrompt() and signedGivenVector() put the signs on
// afterwards. The hypotenuse is needed for the call and then dropped.
void MVectorDiagramGenerator::randomGivenVector(MExpVector2D& out) const
{
    MExpression x;
    MExpression y;
    if (percentChance(vdiag::kIntegerComponentsPercent)) {
        randomNumberExpression(y, 1, vdiag::kMaxComponent, vdiag::kIntegerNumbers, true, 0, 0, 0);
        randomNumberExpression(x, 1, vdiag::kMaxComponent, vdiag::kIntegerNumbers, true, 0, 0, 0);
    } else {
        MExpression hypotenuse;
        randomRightTriangleSides(x, y, hypotenuse, vdiag::kMaxComponent, vdiag::kTriplePercent);
    }
    out = MExpVector2D(x, y);
}

// Expects out without signs and with sx and sy as the signs of the first vector. For (5, 12) after
// a first vector with signs (1, 1) the three cases give (5, -12), (-5, 12) and (-5, -12). With
// signs (-1, 1) they give (5, -12), (5, 12) and (5, -12).
void MVectorDiagramGenerator::signedGivenVector(MExpVector2D& out, int sx, int sy) const
{
    const MExpression x = *out.component(1);
    const MExpression y = *out.component(2);
    // A first vector with a negative component never gets a further vector
    // negative in that component as well: the second differs in at least
    // one sign.
    switch (randomIntInRange(1, 3, false)) {
    case 1: out = MExpVector2D(x, MExpression(-sy) * y); break;
    case 2: out = MExpVector2D(MExpression(-sx) * x, y); break;
    default: out = MExpVector2D(MExpression(-sx) * x, MExpression(-sy) * y); break;
    }
    // Folds the factor of 1 or -1 into the component before the vector is shown or measured.
    out.applyOperation(MExpression::CommandSimplify);
}

// Fills the working vectors and their angles besides returning the text, so it has to run before
// buildAnswer(). The components kind returns early and sets only the first vector and its angle.
MMathList MVectorDiagramGenerator::buildPrompt(const Fields& o, bool keepNames)
{
    MMathList line;
    MMathList prompt;
    if (o.m_nKind == Components) {
        const int m = randomIntInRange(vdiag::kMinMagnitude, vdiag::kMaxMagnitude, false);
        const int q = randomIntInRange(1, 4, false);
        const vdiag::AngleRange range = vdiag::kQuarterAngles[q - 1];
        const int theta = randomIntInRange(range.low, range.high, false);
        // The components stay exact products with a cosine and a sine; they become decimals only
        // when the answer is rounded or the figure is drawn.
        m_vector1 = MExpVector2D(MExpression(m) * MExpression::trigFunction(TrigCosine, MExpression(theta)),
                                 MExpression(m) * MExpression::trigFunction(TrigSine, MExpression(theta)));
        m_dAngle1 = theta;
        line.append(MMathObject(MEquation(MExpression::norm(m_name1), MExpression(m))));
        line.append(MMathObject(", "));
        line.appendList(m_vector1.directionAngle());
        line.append(MMathObject("   "));
        prompt.appendLine(line);
        return prompt;
    }

    randomGivenVector(m_vector1);
    randomGivenVector(m_vector2);
    // One of four sign pairs for the first vector: 1 is (+, +), 2 is (-, +), 3 is (+, -) and 4 is
    // (-, -). The same pair then steers the signs of the further vectors.
    const int t = randomIntInRange(1, 4, false);
    const int sx = (t == 2 || t == 4) ? -1 : 1;
    const int sy = t >= 3 ? -1 : 1;
    m_vector1 = MExpVector2D(MExpression(sx) * *m_vector1.component(1), MExpression(sy) * *m_vector1.component(2));
    signedGivenVector(m_vector2, sx, sy);
    m_vector1.applyOperation(MExpression::CommandSimplify);
    m_dAngle1 = vdiag::directionOf(m_vector1);
    m_dAngle2 = vdiag::directionOf(m_vector2);
    // The flag does not stop this build; the remaining steps still run with the vectors as they
    // are.
    if (nearlyOpposite(m_dAngle1, m_dAngle2))
        m_restartRequested = true;
    // The line is put together before any scaling, so a linear combination shows its vectors as
    // given.
    line.append(MMathObject(MEquation(m_name1, MExpression(m_vector1))));
    line.append(MMathObject(" "));
    line.append(MMathObject(MEquation(m_name2, MExpression(m_vector2))));

    if (o.m_nKind == ThreeVectors) {
        randomGivenVector(m_vector3);
        signedGivenVector(m_vector3, sx, sy);
        line.append(MMathObject(" "));
        line.append(MMathObject(MEquation(m_name3, MExpression(m_vector3))));
        m_dAngle3 = vdiag::directionOf(m_vector3);
    }
    prompt.appendLine(line);

    if (o.m_nKind == LinearCombination) {
        int value1 = 0;
        int value2 = 0;
        MExpression k1;
        MExpression k2;
        randomNumberExpressionWithValue(k1, -vdiag::kMaxScalar, vdiag::kMaxScalar,
                                        percentChance(vdiag::kIntegerScalarPercent) ? vdiag::kIntegerNumbers
                                                                                 : vdiag::kFractionNumbers,
                                        value1, true, 0, 0, 0);
        // Scales the vector in place: from here on m_vector1 is the scaled vector, which lets
        // buildAnswer() treat a combination as a plain sum.
        m_vector1.scaleBy(k1);
        randomNumberExpressionWithValue(k2, -vdiag::kMaxScalar, vdiag::kMaxScalar,
                                        percentChance(vdiag::kIntegerScalarPercent) ? vdiag::kIntegerNumbers
                                                                                 : vdiag::kFractionNumbers,
                                        value2, true, 0, 0, 0);
        m_vector2.scaleBy(k2);
        // Names that are kept already carry the scalars of the question; multiplying again would
        // stack a second factor on them.
        if (!keepNames) {
            m_name1 = k1 * m_name1;
            m_name2 = k2 * m_name2;
        }
        MMathList expression;
        expression.append(MMathObject(m_name1 + m_name2));
        prompt.appendLine(expression);
        // A negative scalar turns the vector round, so the stored angle must follow: 30 becomes
        // 210, and 300 becomes 480 and then 120.
        if (value1 < 0)
            m_dAngle1 = normalizeDegrees(m_dAngle1 + 180.0);
        if (value2 < 0)
            m_dAngle2 = normalizeDegrees(m_dAngle2 + 180.0);
        // Scalars of opposite signs turn two given vectors of nearly one
        // direction into nearly opposite ones, which the rule above keeps
        // out for the given vectors themselves.
        if (nearlyOpposite(m_dAngle1, m_dAngle2))
            m_restartRequested = true;
    }
    return prompt;
}

// The figures work on plain numbers, so the exact vectors are evaluated here. For the kinds that
// add vectors, m_resultant must already be computed.
vectordiagramfigures::Input MVectorDiagramGenerator::figureInput() const
{
    vectordiagramfigures::Input in;
    in.vector1 = vdiag::numeric(m_vector1);
    in.vector2 = vdiag::numeric(m_vector2);
    in.vector3 = vdiag::numeric(m_vector3);
    in.resultant = vdiag::numeric(m_resultant);
    in.name1 = m_name1;
    in.name2 = m_name2;
    in.name3 = m_name3;
    in.angle1 = m_dAngle1;
    in.angle2 = m_dAngle2;
    in.angle3 = m_dAngle3;
    return in;
}

// Computes the resultant first, because both the figure and the values need it. Also leaves the
// key points and the values text of this build in members for looksLikeShown().
MMathList MVectorDiagramGenerator::buildAnswer(const Fields& o)
{
    if (o.m_nKind != Components) {
        m_resultant = m_vector1.plus(m_vector2);
        if (o.m_nKind == ThreeVectors)
            m_resultant.add(m_vector3);
        // Three vectors can cancel: a resultant without a direction to
        // state or to draw.
        if (vdiag::numeric(m_resultant).length() < kMinResultant)
            m_restartRequested = true;
    }

    MMathList answer;
    // Without a diagram the list stays empty, so points of an earlier build must not linger in it.
    m_builtKeyPoints.clear();
    if (o.m_bDrawDiagram) {
        namespace vdfigures = vectordiagramfigures;
        vdfigures::Figure figure;
        // In the components kind the second and third names go to the two component arrows. The
        // method matters only for two vectors and for linear combinations, which share the last
        // two branches.
        if (o.m_nKind == Components)
            figure = vdfigures::componentsFigure(figureInput(), m_name2, m_name3);
        else if (o.m_nKind == ThreeVectors)
            figure = vdfigures::threeVectorFigure(figureInput());
        else if (o.m_nMethod == ParallelogramMethod)
            figure = vdfigures::parallelogramFigure(figureInput());
        else
            figure = vdfigures::triangleFigure(figureInput());
        if (figure.rejected)
            m_restartRequested = true;
        m_builtKeyPoints = figure.keyPoints;
        MMathList line;
        // The figure gives up ownership of the shape here, so it must not be used through the
        // figure afterwards.
        line.appendShape(figure.shape.release());
        answer.appendLine(line);
    }

    m_builtValues.clear();
    if (o.m_bFindMagnitude) {
        if (o.m_nKind == Components) {
            // Magnitude 20 at 120 degrees gives -10 and 17.32, sign included. Both lines are
            // joined into m_builtValues with a bar after each, so two choices match only if both
            // components do.
            for (int c = 1; c <= 2; ++c) {
                MMathList line;
                line.append(MMathObject(c == 1 ? "Horizontal: " : "Vertical: "));
                line.append(MMathObject(MExpression(roundToFraction(vdiag::valueOf(m_vector1.component(c)), vdiag::kHundredths))));
                answer.appendLine(line);
                m_builtValues += line.typedText().toQString() + QLatin1Char('|');
            }
        } else {
            const MExpression magnitude = m_resultant.magnitude();
            MMathList line;
            line.append(MMathObject(MExpression(roundToFraction(vdiag::valueOf(&magnitude), vdiag::kHundredths))));
            line.append(MMathObject(";  "));
            line.appendList(m_resultant.directionAngle());
            answer.appendLine(line);
            m_builtValues = line.typedText().toQString();
        }
    }
    return answer;
}

// Records the build as a side effect when it returns false, so call it once per finished choice: a
// second call with the same content would find its own record.
bool MVectorDiagramGenerator::looksLikeShown(const QString& values, const std::vector<MPoint>& keyPoints)
{
    for (const Shown& shown : m_shown) {
        // The values are what a reader compares first; a diagram alone by
        // its arrows.
        if (!values.isEmpty()) {
            if (values == shown.values)
                return true;
            // Differing values settle the comparison, however close the two figures are.
            continue;
        }
        // Figures with unequal numbers of points are never alike, which also keeps the loop within
        // both lists. One point far enough off tells two figures apart: a shift of (50, 60) is
        // about 78 and still alike, (60, 60) is about 85 and is not.
        bool alike = keyPoints.size() == shown.keyPoints.size();
        for (size_t i = 0; alike && i < keyPoints.size(); ++i)
            alike = std::hypot(keyPoints[i].x - shown.keyPoints[i].x, keyPoints[i].y - shown.keyPoints[i].y)
                 < kAlikeFigureDistance;
        if (alike)
            return true;
    }
    m_shown.push_back({values, keyPoints});
    return false;
}

// With keepNames false this makes the question itself; with true it makes another problem under
// the same names, whose answer serves as a wrong choice.
void MVectorDiagramGenerator::buildQuestion(bool keepNames)
{
    // One copy serves the whole build, so prompt, figure and values agree on the kind and on what
    // is asked.
    const Fields o = m_options->withRules();
    if (!keepNames) {
        MExpression a;
        MExpression b;
        MExpression c;
        randomVariableTriple(a, b, c, vdiag::kNamePool);
        m_name1 = vdiag::vectorName(a);
        m_name2 = vdiag::vectorName(b);
        m_name3 = vdiag::vectorName(c);
    }
    MMathList prompt = buildPrompt(o, keepNames);
    m_prompt.moveAssign(prompt);
    MMathList answer = buildAnswer(o);
    m_answer.moveAssign(answer);

    // The question gets its room in any case; the set's own spacing follows only if the live
    // options are the set's.
    if (m_options->m_questionType == 0) {
        m_answerSpace = kFreeResponseSpace;
        if (panelHoldsSetOptions())
            setSpaceAfter(kFreeResponseSpace);
    }
    m_params = {int(m_vector1.hash()), int(m_vector2.hash()), o.m_nKind, 0, 0, 0};

    // A rejected build must not enter m_shown, or it would block later choices that nobody has
    // seen an equal of.
    if (m_restartRequested)
        return;
    // A new question starts the record afresh with its own answer, against which the choices are
    // then compared.
    if (!keepNames) {
        m_shown.clear();
        m_shown.push_back({m_builtValues, m_builtKeyPoints});
    } else if (looksLikeShown(m_builtValues, m_builtKeyPoints)) {
        // A wrong choice a reader could not tell from the answer or from an
        // earlier choice: another problem.
        m_restartRequested = true;
    }
}

// Reads the live options through the same rules as a build, so the texts match what is asked.
void MVectorDiagramGenerator::setDefaultDirections()
{
    const vdiag::Texts texts = vdiag::questionTexts(m_options->withRules());
    setStandardDirections(CString::fromQString(texts.directions));
    setDescription(CString::fromQString(setdescriptions::fitted(texts.description)));
    // The directions and description belong to the set and can be set while there is no question
    // yet.
    if (m_question)
        m_question->setQuestionText(CString::fromQString(texts.label));
}
