/*
 * Builds law-of-sines questions: counting the possible triangles, finding a side or an angle, or
 * solving the whole triangle. generateQuestion retries buildQuestion, which has buildProblem draw
 * a triangle, pick the given parts and produce prompt, figure and answer, and then adds the wrong
 * choices. The steps share m_side and m_angle, indexed by part and then by solution, 0 or 1. Wrong
 * choices come from altering these arrays and wording them through answerList again, so the right
 * answer must be taken first. A step that fails returns false or null, and the attempt is dropped.
 */
#include "questiontypes/trigangles/MLawOfSinesGeneratorZPC.h"

#include "core/CArchive.h"
#include "core/GeometryNotation.h"
#include "core/MException.h"
#include "core/NearbyValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "geometry/MTriangle.h"
#include "math/display/MEquation.h"
#include "math/display/MFancyText.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MLawOfSinesGeneratorZPC, CObject, 1)

namespace {

using LawOfSinesValues = MLawOfSinesOptionValues;

// The first description below is exactly 55 characters long and uses up the limit. setTexts passes
// each description through setdescriptions::fitted with this number.
constexpr int kLawOfSinesMaxDescriptionBytes = 55;
constexpr int kLawOfSinesTypeZeroChoices = 3;
constexpr double kLawOfSinesStraightAngle = 180.0;
// The figure: its first width, then the box it must fit.
constexpr double kLawOfSinesFigureWidth = 4000.0;
constexpr double kLawOfSinesFigureArea = 1500000.0;
constexpr double kLawOfSinesFigureSide = 1728.0;
constexpr int kLawOfSinesLetterPoints = 9;
constexpr double kLawOfSinesLetterDistance = 30.0;
constexpr int kLawOfSinesLabelAlignment = MLabel::AlignCentred;
constexpr double kLawOfSinesAngleLabelDistance = 40.0;
constexpr int kLawOfSinesSideLabelMode = PlaceCentre;
// Three figures in ten are mirrored, half of them top to bottom and half left to right, so each
// direction comes up about 15 percent of the time.
constexpr int kLawOfSinesMirrorPercent = 30;
constexpr int kLawOfSinesAnswerColour = 255;
// Wrong choices: "Not a triangle" among them one time in five; tenths
// instead of whole numbers in one in eleven of whole-number questions.
constexpr int kLawOfSinesNotATrianglePercent = 20;
constexpr int kLawOfSinesTenthsPercent = 9;
constexpr int kLawOfSinesPerturbPercent = 20;

struct LawOfSinesTexts
{
    const char* label;
    const char* directions;
    const char* description;
};

// setTexts indexes this table by problem type, so the rows must keep the order of the types:
// counting, side, angle, all parts.
constexpr std::array<LawOfSinesTexts, LawOfSinesValues::kProblemTypeCount> kLawOfSinesTexts = {{
    {"State the number of possible triangles: ",
     "State the number of possible triangles that can be formed using the given measurements.",
     "Law of Sines - Determining Number of Possible Triangles"},
    {"Find the side indicated: ", "Find each measurement indicated.  Round your answers to the nearest tenth.",
     "Law of Sines - Finding a Missing Side"},
    {"Find the angle indicated: ", "Find each measurement indicated.  Round your answers to the nearest tenth.",
     "Law of Sines - Finding a Missing Angle"},
    {"Solve the triangle: ", "Solve each triangle.  Round your answers to the nearest tenth.",
     "Law of Sines - Finding All Missing Parts"},
}};

constexpr std::array<const char*, 3> kLawOfSinesCountTexts = {"None", "One triangle", "Two triangles"};
const char* const kLawOfSinesNotATriangle = "Not a triangle";

MMathObject lawOfSinesText(const CString& text)
{
    return MMathObject(text);
}

MFancyText lawOfSinesStyled(const CString& text)
{
    return MFancyText(text, MFancyText::StyleItalic, MFancyText::kDefaultSize, CString("Times New Roman"),
                      MFancyText::kBlack);
}

// What a choice says, whatever the order of its two solutions: "5 or 7"
// and "7 or 5" are one answer to a student.
QString lawOfSinesChoiceMeaning(const MMathList& choice)
{
    QString text = choice.typedText().toQString();
    QStringList pieces = text.contains(QLatin1String(" or ")) ? text.split(QStringLiteral(" or "))
                                                               : text.split(QStringLiteral("\r\n"));
    // The second line of a solved triangle starts with a four-character prefix added by
    // answerList. It has to go, or the same solution would differ by the line it stands on.
    for (QString& piece : pieces) {
        if (piece.startsWith(QLatin1String("Or  ")))
            piece.remove(0, 4);
    }
    // Sorting gives both orders one spelling: "7 or 5" splits into 7 and 5 and becomes "5|7", as
    // does "5 or 7". The order is by text, not by number, which is enough for comparing.
    pieces.sort();
    return pieces.join(QLatin1Char('|'));
}

} // namespace

MLawOfSinesGeneratorZPC::MLawOfSinesGeneratorZPC()
{
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
}

MLawOfSinesGeneratorZPC::~MLawOfSinesGeneratorZPC() = default;

void MLawOfSinesGeneratorZPC::fieldsLoaded(OptionValues& fields)
{
    // Data without a triangle are never drawn in a figure, and counting
    // triangles needs them: a record the panel would not have written
    // follows the panel's rules.
    m_repairedOnLoad = fields.keepConsistent();
    if (m_repairedOnLoad)
        qWarning("Law of sines: a set's special cases now show their data as text");
}

int MLawOfSinesGeneratorZPC::takenSpacing() const
{
    // Text questions take more room, and give the set their spacing, which
    // stays for the questions made after them.
    return m_fields.m_nFormat == OptionValues::Text ? kTextSpacing : spaceTrailing();
}

// --- One problem -----------------------------------------------------------------------------

bool MLawOfSinesGeneratorZPC::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature)
{
    const OptionValues& o = *m_options;
    if (!optionsAreValid(o.optionArray()))
        return false;
    MShape testFigure{CString()};
    m_pWorkShape.reset();
    m_pAnswerShape.reset();
    m_nNumTriangles = -1;
    m_nUnknown = -1;
    m_strUnit = CString();
    for (int i = 0; i < 3; ++i) {
        m_angle[i][0] = 0.0;
        m_side[i][0] = 0.0;
    }
    m_bAngleGiven = {0, 0, 0};
    m_bSideGiven = {0, 0, 0};
    m_bAnyValues = o.m_bMostlyIntegers ? 0 : (percentChance(50) ? 1 : 0);
    if (o.m_bIncludeUnits)
        m_strUnit = randomLengthUnit();
    if (o.m_bSimpleName) {
        qstrcpy(m_szVertexLetters, "ABC");
        // Side i runs from vertex i to vertex i + 1, so with vertices A, B, C side 0 is AB, lies
        // opposite C and gets the letter c; sides 1 and 2 get a and b. Both strings go into one
        // rotation call because this pairing must survive it.
        qstrcpy(m_szSideLetters, "cab");
        randomlyRotateTriples(m_szVertexLetters, m_szSideLetters);
    } else {
        randomTriangleLetters(m_szSideLetters, m_szVertexLetters);
    }
    // One triangle is the rule. With special cases a counting problem takes 0, 1 or 2, while the
    // other types leave the rule in 40 percent of problems, 20 percent each for 0 and 2. The
    // number is fixed before the rounds begin, so a rejected round is redrawn for the same case.
    m_nNumTriangles = 1;
    if (o.m_bSpecialCases) {
        if (o.m_nProblemType == OptionValues::NumberOfTriangles)
            m_nNumTriangles = randomIntInRange(0, 2, false);
        else if (percentChance(40))
            m_nNumTriangles = percentChance(50) ? 0 : 2;
    }

    std::array<int, 4> given{};
    bool suits = false;
    m_lastRejectedRounds = 0;
    m_lastOverlapRounds = 0;
    // Each round draws a new triangle and builds its prompt, and the loop ends at the first one
    // that suits. A failed draw leaves the method at once, while a rejected round only costs one
    // of m_problemRounds.
    for (int round = 0; round < m_problemRounds && !suits; ++round) {
        m_bRedraw = 0;
        bool drawn = false;
        switch (m_nNumTriangles) {
        case 0:
            drawn = drawNoTriangle();
            break;
        case 1:
            drawn = drawOneTriangle();
            break;
        default:
            drawn = drawTwoTriangles();
            break;
        }
        if (!drawn)
            return false;
        chooseGivens(given);
        prompt = promptList();
        bool overlap = false;
        // Given labels and answer labels lie in two shapes, so copies of both go into one figure
        // to catch an answer that falls on a given value. Text questions have no shapes and skip
        // the test.
        if (m_pWorkShape && m_pAnswerShape) {
            testFigure.deleteAllElements();
            testFigure.addTriangleCopy(*m_pWorkShape);
            testFigure.addShapeCopy(*m_pAnswerShape);
            overlap = testFigure.labelsOverlap(0, false);
            m_lastOverlapRounds += overlap;
        }
        // In diagram format both shapes are required, since buildFigure leaves them empty when it
        // fails and the prompt alone does not show that.
        suits = !m_bRedraw && isAcceptable() && !overlap
                && (o.m_nFormat != OptionValues::Diagram || (m_pWorkShape && m_pAnswerShape));
        if (!suits)
            ++m_lastRejectedRounds;
    }
    if (!suits)
        return false;
    // Taken while m_side, m_angle and m_nNumTriangles still hold the true solution; drawDecoy and
    // wrongChoiceList overwrite them later.
    answer = answerList();
    signature = {given[0], given[1], given[2], given[3], o.m_nProblemType, 0};
    return true;
}

// --- Prompt and figure -------------------------------------------------------------------------

CString MLawOfSinesGeneratorZPC::sideText(double x) const
{
    CString text = formatDouble(x, false);
    if (m_options->m_bIncludeUnits)
        text = text + CString(" ") + m_strUnit;
    return text;
}

MMathList MLawOfSinesGeneratorZPC::angleForm(int vertex, double value) const
{
    return charEqualsValueMathList(m_szVertexLetters[vertex], value, true, true);
}

void MLawOfSinesGeneratorZPC::appendSideEquation(MMathList& list, int side, double value) const
{
    const char letter[2] = {m_szSideLetters[side], '\0'};
    list.append(MMathObject(MEquation(MExpression(letter), MExpression(value))));
    if (m_options->m_bIncludeUnits)
        list.append(lawOfSinesText(CString(" ") + m_strUnit));
}

MMathList MLawOfSinesGeneratorZPC::promptList()
{
    const OptionValues& o = *m_options;
    if (o.m_nFormat == OptionValues::Text)
        return textPrompt();
    MMathList prompt;
    // An empty prompt is also normal for the counting and solve-all types, so a failed figure is
    // recognised by its missing shapes.
    if (!buildFigure())
        return prompt;
    if (o.m_nProblemType == OptionValues::MissingSide && m_nUnknown >= 0) {
        // Names the unknown side by its end points. With vertices ABC and unknown 2 the ends are C
        // and A, the second index wrapping round, and the swap turns them into AC.
        char ends[3] = {m_szVertexLetters[m_nUnknown], m_szVertexLetters[(m_nUnknown + 1) % 3], '\0'};
        if (ends[0] > ends[1])
            std::swap(ends[0], ends[1]);
        prompt.append(lawOfSinesText(CString("Find ")));
        prompt.append(lawOfSinesText(CString(ends)));
    } else if (o.m_nProblemType == OptionValues::MissingAngle && m_nUnknown >= 0) {
        const char letter[2] = {m_szVertexLetters[m_nUnknown], '\0'};
        prompt.append(lawOfSinesText(CString("Find ")));
        prompt.appendList(angleNotation(CString(letter), true));
    }
    return prompt;
}

MMathList MLawOfSinesGeneratorZPC::textPrompt() const
{
    const OptionValues& o = *m_options;
    MMathList line;
    if (!o.m_bSimpleName) {
        line.append(lawOfSinesText(CString("In ")));
        line.appendList(triangleNotation(CString(m_szVertexLetters)));
        line.append(lawOfSinesText(CString(", ")));
    }
    // The counter runs on through both loops, so a comma also separates the last angle from the
    // first side.
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
        if (!m_bAngleGiven[size_t(i)])
            continue;
        if (shown++ > 0)
            line.append(lawOfSinesText(CString(", ")));
        line.appendList(angleForm(i, m_angle[i][0]));
    }
    for (int i = 0; i < 3; ++i) {
        if (!m_bSideGiven[size_t(i)])
            continue;
        if (shown++ > 0)
            line.append(lawOfSinesText(CString(", ")));
        appendSideEquation(line, i, m_side[i][0]);
    }
    if ((o.m_nProblemType != OptionValues::MissingSide && o.m_nProblemType != OptionValues::MissingAngle)
        || m_nUnknown < 0)
        return line;
    MMathList second(lawOfSinesText(CString("Find ")));
    const char letter[2] = {o.m_nProblemType == OptionValues::MissingSide ? m_szSideLetters[m_nUnknown]
                                                                          : m_szVertexLetters[m_nUnknown],
                            '\0'};
    if (o.m_nProblemType == OptionValues::MissingSide)
        second.append(MMathObject(lawOfSinesStyled(CString(letter))));
    else
        second.appendList(angleNotation(CString(letter), true));
    MVerticalList lines;
    lines.appendLine(line);
    lines.appendLine(second);
    return MMathList(MMathObject(lines));
}

MLabel MLawOfSinesGeneratorZPC::angleLabel(int vertex) const
{
    return MLabel(formatDouble(m_angle[vertex][0], true), MPoint(0, 0), kLawOfSinesLabelAlignment, CString());
}

MLabel MLawOfSinesGeneratorZPC::sideLabel(int side) const
{
    return MLabel(sideText(m_side[side][0]), MPoint(0, 0), kLawOfSinesLabelAlignment, CString());
}

bool MLawOfSinesGeneratorZPC::buildFigure()
{
    const OptionValues& o = *m_options;
    m_pWorkShape.reset();
    m_pAnswerShape.reset();
    // Vertex 0 at the origin, vertex 2 along the x axis at the length of
    // side 2, vertex 1 above: side i runs from vertex i to vertex i + 1.
    auto work = std::make_unique<MTriangle>(MTriangle::ThreeSides{}, m_side[2][0], m_side[0][0], m_side[1][0],
                                            CString("Work Shape"));
    // Size and tilt are settled before the letters and labels go on, so their fixed distances
    // apply to the finished figure.
    work->scaleToWidth(kLawOfSinesFigureWidth);
    work->levelSide(randomIntInRange(1, 3, false));
    work->shrinkToFit(kLawOfSinesFigureArea, kLawOfSinesFigureSide, kLawOfSinesFigureSide);
    work->labelVertices(CString(m_szVertexLetters), CString(), kLawOfSinesLetterPoints, kLawOfSinesLetterDistance);
    auto addAngle = [&work, this](int i) {
        return work->addAngleLabel(i + 1, angleLabel(i), false, kLawOfSinesAngleLabelDistance, PlaceInkFitted, false);
    };
    auto addSide = [&work, this](int i) { return work->addSideLabel(i + 1, sideLabel(i), 0.0, kLawOfSinesSideLabelMode, false); };
    // The given parts stay on the work shape. A label that cannot be placed fails the whole
    // figure, and since work and answer are still local, both members stay empty.
    for (int i = 0; i < 3; ++i) {
        if (m_bAngleGiven[size_t(i)] && !addAngle(i))
            return false;
        if (m_bSideGiven[size_t(i)] && !addSide(i))
            return false;
    }
    auto answer = std::make_unique<MShape>(CString());
    // The asked parts are placed on the figure, then moved to the overlay
    // where they keep their places.
    auto moveToAnswer = [&work, &answer](MLabel* label) {
        if (!label)
            return false;
        MGeometryElement* taken = work->removeElement(label);
        return taken && answer->addElement(taken);
    };
    switch (o.m_nProblemType) {
    case OptionValues::MissingSide:
        if (m_nUnknown >= 0 && !moveToAnswer(addSide(m_nUnknown)))
            return false;
        break;
    case OptionValues::MissingAngle:
        if (m_nUnknown >= 0 && !moveToAnswer(addAngle(m_nUnknown)))
            return false;
        break;
    case OptionValues::AllMissing:
        for (int i = 0; i < 3; ++i) {
            if (!m_bAngleGiven[size_t(i)] && !moveToAnswer(addAngle(i)))
                return false;
            if (!m_bSideGiven[size_t(i)] && !moveToAnswer(addSide(i)))
                return false;
        }
        break;
    default:
        break;
    }
    // Both shapes are mirrored the same way, otherwise the answer labels would no longer lie
    // beside the parts they belong to.
    if (percentChance(kLawOfSinesMirrorPercent)) {
        if (percentChance(50)) {
            work->mirrorTopBottom();
            answer->mirrorTopBottom();
        } else {
            work->mirrorLeftRight();
            answer->mirrorLeftRight();
        }
    }
    answer->setColorRecursively(kLawOfSinesAnswerColour, std::nullopt, true);
    m_pWorkShape = std::move(work);
    m_pAnswerShape = std::move(answer);
    return true;
}

// --- Answers and wrong choices ----------------------------------------------------------------

MMathList MLawOfSinesGeneratorZPC::solutionList(int k) const
{
    MMathList list;
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
        if (m_bAngleGiven[size_t(i)])
            continue;
        if (shown++ > 0)
            list.append(lawOfSinesText(CString(", ")));
        list.appendList(angleForm(i, m_angle[i][k]));
    }
    for (int i = 0; i < 3; ++i) {
        if (m_bSideGiven[size_t(i)])
            continue;
        if (shown++ > 0)
            list.append(lawOfSinesText(CString(", ")));
        appendSideEquation(list, i, m_side[i][k]);
    }
    return list;
}

// Works from the current contents of the arrays, so the true answer and the altered values of a
// wrong choice are worded alike.
MMathList MLawOfSinesGeneratorZPC::answerList() const
{
    const OptionValues& o = *m_options;
    const int u = m_nUnknown;
    // Comes before the test for no triangle, because a counting problem with none is answered
    // "None" and not "Not a triangle".
    if (o.m_nProblemType == OptionValues::NumberOfTriangles)
        return MMathList(lawOfSinesText(CString(kLawOfSinesCountTexts[size_t(std::clamp(m_nNumTriangles, 0, 2))])));
    if (m_nNumTriangles == 0)
        return MMathList(lawOfSinesText(CString(kLawOfSinesNotATriangle)));
    const bool two = m_nNumTriangles == 2;
    if (o.m_nProblemType == OptionValues::MissingSide && u >= 0) {
        CString text = sideText(m_side[u][0]);
        if (two)
            text = text + CString(" or ") + sideText(m_side[u][1]);
        return MMathList(lawOfSinesText(text));
    }
    if (o.m_nProblemType == OptionValues::MissingAngle && u >= 0) {
        CString text = formatDouble(m_angle[u][0], true);
        if (two)
            text = text + CString(" or ") + formatDouble(m_angle[u][1], true);
        return MMathList(lawOfSinesText(text));
    }
    if (!two)
        return solutionList(0);
    // Two complete solutions take two lines. The prefix of the second is the one
    // lawOfSinesChoiceMeaning strips, so the two places must change together.
    MVerticalList lines;
    lines.appendLine(solutionList(0));
    MMathList second(MMathObject(lawOfSinesStyled(CString("Or  "))));
    second.appendList(solutionList(1));
    lines.appendLine(second);
    return MMathList(MMathObject(lines));
}

// Undoes earlier alterations, so each try starts from the saved values and changes do not pile up.
// buildQuestion has to fill the saved arrays first.
void MLawOfSinesGeneratorZPC::restoreSolution()
{
    m_side = m_savedSide;
    m_angle = m_savedAngle;
}

// Makes altered angles add up to 180 again by recomputing one that was not given. With no angle
// given, nothing changes.
void MLawOfSinesGeneratorZPC::repairAngles()
{
    const bool g0 = m_bAngleGiven[0] != 0;
    const bool g1 = m_bAngleGiven[1] != 0;
    const bool g2 = m_bAngleGiven[2] != 0;
    auto& t = m_angle;
    const double s = kLawOfSinesStraightAngle;
    // Two given angles fix the third: 50 and 60 leave 180 - 50 - 60 = 70. Only solution 0 is set
    // in these cases.
    if (g0) {
        if (g1)
            t[2][0] = s - t[0][0] - t[1][0];
        if (g2)
            t[1][0] = s - t[0][0] - t[2][0];
    }
    if (g1 && g2)
        t[0][0] = s - t[1][0] - t[2][0];
    const int givenCount = int(g0) + int(g1) + int(g2);
    if (givenCount != 1)
        return;
    // The angle after the given one takes what the other two leave, in
    // both triangles.
    const int next = g0 ? 1 : g1 ? 2 : 0;
    // With only angle 1 given, next is 2 and the other two indices wrap round to 0 and 1: angles
    // of 35 and 40 there make angle 2 equal to 105.
    for (int k = 0; k < 2; ++k)
        t[next][k] = s - t[(next + 1) % 3][k] - t[(next + 2) % 3][k];
}

// Alters the shared arrays and words the result as a choice. The wide form adds an extra shift to
// a single unknown, which brings new values into reach once many offers have been made. False
// means that no usable values came up within kMaxPerturbations tries.
bool MLawOfSinesGeneratorZPC::wrongChoiceList(bool wide, MMathList& choice)
{
    const OptionValues& o = *m_options;
    const int u = m_nUnknown;
    const bool two = m_nNumTriangles == 2;
    double unit = 1.0;
    if (m_bAnyValues || percentChance(kLawOfSinesTenthsPercent))
        unit = 0.1;
    // This text may come up more than once, or may be the right answer itself; the comparison of
    // meanings in buildQuestion lets it in only once.
    if (o.m_bSpecialCases && m_nNumTriangles > 0 && percentChance(kLawOfSinesNotATrianglePercent)) {
        choice = MMathList(lawOfSinesText(CString(kLawOfSinesNotATriangle)));
        return true;
    }
    auto& side = m_side;
    auto& angle = m_angle;
    bool done = false;
    if (o.m_nProblemType == OptionValues::MissingSide && u >= 0) {
        for (int tries = 0; tries < kMaxPerturbations && !done; ++tries) {
            restoreSolution();
            if (wide) {
                const int k = randomIntInRange(1, 4, false);
                side[u][0] += k;
                if (two)
                    side[u][1] += k;
            }
            side[u][0] = randomNearbyValueSpread(side[u][0], 0.9, unit, 0.1, 0, 9999999999.0, 0, 4);
            if (two) {
                const double v = side[u][1];
                // The lower bound is 1, or the value itself when that is smaller: 7.5 gives 1 and
                // 0.6 gives 0.6, so a small side does not start below its own bound.
                const double lo = std::min(v, 1.0);
                side[u][1] = randomNearbyValueSpread(v, 0.9, unit, 0.1, lo, 99999, lo, 4);
            }
            // Rejects values that are not positive, and a pair whose two values agree, which would
            // read like "5 or 5".
            done = !nearlyEqual(side[u][0], side[u][1]) && side[u][0] > 0 && (!two || side[u][1] > 0);
        }
    } else if (o.m_nProblemType == OptionValues::MissingAngle && u >= 0) {
        // The sum is kept so that the second angle can follow the first: 40 and 140 add up to 180,
        // and moving the first to 43 makes the second 137. A wide step then shifts only the first,
        // and the pair no longer has that sum.
        const double sum = angle[u][0] + angle[u][1];
        for (int tries = 0; tries < kMaxPerturbations && !done; ++tries) {
            restoreSolution();
            const double v = angle[u][0];
            const double lo = std::min(v, 1.0);
            angle[u][0] = randomNearbyValueSpread(v, 1, unit, 0.1, lo, 99999, lo, 4);
            angle[u][1] = sum - angle[u][0];
            if (wide)
                angle[u][0] += randomIntInRange(1, 5, false) * unit;
            done = !nearlyEqual(angle[u][0], angle[u][1]) && angle[u][0] > 0 && (!two || angle[u][1] > 0);
        }
    } else if (o.m_nProblemType == OptionValues::AllMissing) {
        for (int tries = 0; tries < kMaxPerturbations && !done; ++tries) {
            restoreSolution();
            // Each missing part is changed with a chance of one in five, so a pass may change
            // none. If that leaves the right answer as it was, buildQuestion turns the choice down
            // as a duplicate.
            for (int i = 0; i < 3; ++i) {
                if (!m_bAngleGiven[size_t(i)] && percentChance(kLawOfSinesPerturbPercent)) {
                    const double v = angle[i][0];
                    const double lo = std::min(v, 1.0);
                    angle[i][0] = randomNearbyValueSpread(v, 1, unit, 0.1, lo, 99999, lo, 4);
                    if (two)
                        angle[i][1] = kLawOfSinesStraightAngle - angle[i][0];
                }
                if (!m_bSideGiven[size_t(i)] && percentChance(kLawOfSinesPerturbPercent)) {
                    const double v = side[i][0];
                    const double lo = std::min(v, 1.0);
                    side[i][0] = randomNearbyValueSpread(v, 0.9, unit, 0.1, lo, 99999, lo, 4);
                    if (two)
                        side[i][1] = randomNearbyValue(side[i][1], unit, 0.1, 1, 99999, false, 1, 4);
                }
                // Runs after each part, since a later change can upset the sum again. It also
                // overrides a new value drawn for the angle it recomputes.
                repairAngles();
            }
            // A recomputed angle can drop to zero or below: with 150 given and another angle
            // raised to 31, the third would be -1. The second solution is checked only when there
            // is one.
            done = true;
            const int triangles = two ? 2 : 1;
            for (int k = 0; k < triangles; ++k) {
                for (int i = 0; i < 3; ++i)
                    done = done && angle[i][k] > 0 && side[i][k] > 0;
            }
        }
    }
    if (!done)
        return false;
    // Sums of tenths can pick up a trace of binary error; shown with %g they
    // must read as the tenths they are.
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 2; ++k) {
            angle[i][k] = roundToFraction(angle[i][k], 10);
            side[i][k] = roundToFraction(side[i][k], 10);
        }
    }
    choice = answerList();
    return true;
}

// --- Questions -------------------------------------------------------------------------------

void MLawOfSinesGeneratorZPC::setTexts(MExpQuestion& question)
{
    // Clamping keeps the index inside the table. The label belongs to the question, but directions
    // and description are set on the generator, so the latest question decides them.
    const int type = std::clamp(m_options->m_nProblemType, 0, LawOfSinesValues::kProblemTypeCount - 1);
    const LawOfSinesTexts& texts = kLawOfSinesTexts[size_t(type)];
    question.setQuestionText(CString(texts.label));
    setStandardDirections(CString(texts.directions));
    setDescription(CString::fromQString(
        setdescriptions::fitted(QString::fromLatin1(texts.description), kLawOfSinesMaxDescriptionBytes)));
}

// Serves problems without a triangle: the right answer is then "Not a triangle", yet the wrong
// choices need numbers to vary. It replaces m_nNumTriangles and values in the arrays, so it may
// run only after the prompt and the answer have been taken.
bool MLawOfSinesGeneratorZPC::drawDecoy()
{
    const OptionValues& o = *m_options;
    if (o.m_nProblemType == OptionValues::MissingAngle) {
        const double A = m_angle[0][0];
        // Close to a right angle the span between A and 180 - A gets narrow, for example 85 to 95,
        // so one triangle is drawn instead.
        if (std::fabs(90.0 - A) < 10.0) {
            m_nNumTriangles = 1;
            return drawOneTriangle();
        }
        // The bounds run from low to high on either side of 90: A = 40 draws from 40 to 140, A =
        // 120 from 60 to 120. A draw of 70 gives the pair 70 and 110.
        const int h = A < 90.0 ? randomIntInRange(roundToInt(A), roundToInt(180.0 - A), false)
                               : randomIntInRange(roundToInt(180.0 - A), roundToInt(A), false);
        m_angle[m_nUnknown][0] = h;
        m_angle[m_nUnknown][1] = 180.0 - h;
        m_nNumTriangles = percentChance(60) ? 1 : 2;
        return true;
    }
    if (percentChance(60)) {
        m_nNumTriangles = 1;
        return drawOneTriangle();
    }
    m_nNumTriangles = 2;
    return drawTwoTriangles();
}

std::unique_ptr<MExpQuestion> MLawOfSinesGeneratorZPC::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MLawOfSinesGeneratorZPC::buildQuestion()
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
    if (o.m_nFormat == OptionValues::Diagram) {
        if (!m_pWorkShape || !m_pAnswerShape)
            return nullptr;
        // The shapes move into the question, so the generator holds neither of them afterwards.
        question->setWorkShape(std::unique_ptr<MShape>(m_pWorkShape.release()));
        question->setAnswerShape(std::move(m_pAnswerShape));
        question->setAlwaysShowWorkShape(1);
    }
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);

    if (o.m_nProblemType == OptionValues::NumberOfTriangles) {
        // All three texts are offered, and the one equal to the answer is refused. With "One
        // triangle" as the answer, "None" takes place 1 and "Two triangles" place 2, so index ends
        // at 3; another count drops the question.
        int index = 1;
        for (const char* text : kLawOfSinesCountTexts) {
            if (question->setChoiceObject(index, lawOfSinesText(CString(text)), false))
                ++index;
        }
        if (index != kLawOfSinesTypeZeroChoices)
            return nullptr;
        question->setNumChoicesAvailable(kLawOfSinesTypeZeroChoices);
        question->setNumChoicesShown(std::min(currentPreferences().numChoices, kLawOfSinesTypeZeroChoices));
    } else {
        if (m_nNumTriangles == 0 && !drawDecoy())
            return nullptr;
        // Saved after the decoy is drawn, so the wrong choices vary the decoy's values when there
        // is no triangle.
        m_savedSide = m_side;
        m_savedAngle = m_angle;
        int offers = 0;
        QStringList meanings{lawOfSinesChoiceMeaning(answer)};
        for (int index = 1; index < kChoiceCount; ++index) {
            bool placed = false;
            while (!placed) {
                // The count covers all places together, so one place that is hard to fill can use
                // up the allowance of the whole question.
                if (++offers > m_choiceOffers)
                    return nullptr;
                MMathList choice;
                if (!wrongChoiceList(offers > kWideChoiceOffers, choice))
                    return nullptr;
                const QString meaning = lawOfSinesChoiceMeaning(choice);
                // The meaning is compared first, so a pair in the other order never reaches
                // setChoice. If either test refuses, the loop makes another offer for the same
                // place.
                placed = !meanings.contains(meaning) && question->setChoice(index, choice, false);
                if (placed)
                    meanings.append(meaning);
            }
        }
    }

    if (o.m_nFormat == OptionValues::Text) {
        // The set takes the wider spacing only when the panel holds this set's options; the
        // question gets it in either case.
        if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
            setSpaceAfter(kTextSpacing);
        question->setSpaceAfter(kTextSpacing);
    }
    // Until here the right answer stands at place 0, so the mixing has to follow the last
    // setChoice.
    question->scrambleChoices(true);
    return question;
}
