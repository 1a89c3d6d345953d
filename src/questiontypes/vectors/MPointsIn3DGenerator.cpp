/*
 * Draws a random point, turns it into a prompt, a right answer and shuffled wrong answers, and
 * hands back the finished question. generateQuestion repeats buildQuestion until one build
 * succeeds; each build starts with drawPoint, which leaves the point in m_nX, m_nY and m_nZ for
 * the prompt, the signature and the wrong candidates. Right and wrong answers both go through
 * makeAnswer, so they share one format. Figures for printed axes wait in m_pWorkShape and
 * m_pAnswerShape between makePrompt and buildQuestion, so the draw must come first.
 */
#include "questiontypes/vectors/MPointsIn3DGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "graphs/M3DGraph.h"
#include "math/display/MOrderedNTuple.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MPointsIn3DGenerator, CObject, 1)

namespace pointsin3dgen {

using PointsValues = MPointsIn3DOptionValues;

// Largest value of each option in saved order; all start at 0.

// The label, the directions and the description of each kind.
struct PointsKindTexts
{
    const char* label;
    const char* directions;
    const char* description;
};
// Indexed directly by m_nComplexity, so the rows must stay in the order of the option values
// Describe, Name, Plot.
constexpr std::array<PointsKindTexts, PointsValues::kKindCount> kPointsKindTexts = {{
    {"Describe the location: ", "Describe the location of each point in relation to the origin.",
     "Describing the Location of Points in 3D"},
    {"Name the point: ", "Write the coordinates of each point.", "Naming Points in 3D"},
    {"Plot: ", "Plot each point.", "Plotting Points in 3D"},
}};

// The words of a step along each axis, for a negative and a positive
// coordinate.
struct PointsStepWords
{
    const char* negative;
    const char* positive;
};
// One row per axis in the order x, y, z; locationText picks the row by the coordinate's position.
constexpr std::array<PointsStepWords, 3> kPointsStepWords = {{
    {"back", "forward"},
    {"left", "right"},
    {"down", "up"},
}};

// The reorderings of a wrong answer's triple, by the drawn order 1 to 6:
// which coordinate of the point goes first, second and third.
constexpr std::array<std::array<int, 3>, 6> kPointsOrders = {{
    {0, 1, 2},
    {0, 2, 1},
    {1, 0, 2},
    {1, 2, 0},
    {2, 0, 1},
    {2, 1, 0},
}};

// Every figure here gets its axes from this function, so they share one coordinate range and
// differ only in size.
std::unique_ptr<M3DGraph> pointsAxes(double size)
{
    return std::make_unique<M3DGraph>(size, MPointsIn3DGenerator::kLargestCoordinate, true, CString());
}

MMathList pointsTriple(int x, int y, int z)
{
    return MMathList(MMathObject(MOrderedNTuple(MExpression(x), MExpression(y), MExpression(z))));
}

// The graph's ownership leaves the unique_ptr at release, so the list has to take it over from
// there.
MMathList pointsFigure(std::unique_ptr<M3DGraph> graph)
{
    MMathList list;
    list.appendShape(graph.release());
    return list;
}

} // namespace pointsin3dgen

namespace pointsin3d {

// The sign picks the word and the number is printed without it: (3, -2, 0) gives "3 forward", then
// ", 2 left", and nothing for z. The origin gives an empty text.
CString locationText(int x, int y, int z)
{
    CString text;
    const std::array<int, 3> steps = {x, y, z};
    for (size_t axis = 0; axis < steps.size(); ++axis) {
        const int step = steps[axis];
        if (step == 0)
            continue;
        CString part;
        const pointsin3dgen::PointsStepWords& words = pointsin3dgen::kPointsStepWords[axis];
        part.format("%i %s", std::abs(step), step < 0 ? words.negative : words.positive);
        if (!text.isEmpty())
            text += ", ";
        text += part;
    }
    return text;
}

bool isDrawable(const M3DGraph& axes, int x, int y, int z)
{
    // Two zeros put the point on an axis and three at the origin: (0, 0, 3) is refused here, while
    // (0, 2, 3) goes on to the width test.
    const int zeros = int(x == 0) + int(y == 0) + int(z == 0);
    if (zeros >= 2)
        return false;
    // The unit along y is the width the point must keep from the z axis; a
    // tiny tolerance lets a point exactly one unit away through.
    const double unit = axes.yUnit().x;
    // The absolute value applies the same distance to the left and to the right of the z axis.
    // Both widths come from the same axes, so the test holds at whatever size they were made.
    return std::abs(axes.projectPoint(x, y, z).x) >= unit - 1e-6;
}

// Signs are flipped by the original axis before the triple is reordered. With point (1, 2, 3),
// only the first flag set and order 4, the signed point is (-1, 2, 3), the picks are {1, 2, 0} and
// the result is (2, 3, -1).
std::array<int, 3> rearranged(const std::array<int, 3>& point, const std::array<bool, 3>& flipped, int order)
{
    std::array<int, 3> signedPoint{};
    for (size_t i = 0; i < 3; ++i)
        signedPoint[i] = flipped[i] ? -point[i] : point[i];
    // Orders count from 1 and rows from 0; an order outside 1 to 6 falls back to row 0, which
    // keeps the triple as it is.
    const int row = (order >= 1 && order <= 6) ? order - 1 : 0;
    const std::array<int, 3>& picks = pointsin3dgen::kPointsOrders[size_t(row)];
    return {signedPoint[size_t(picks[0])], signedPoint[size_t(picks[1])], signedPoint[size_t(picks[2])]};
}

} // namespace pointsin3d

MPointsIn3DGenerator::MPointsIn3DGenerator()
{
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("Points in Three Dimensions"));
    // A new set draws boxes; a panel made on its own starts from arrows.
    m_fields.m_nGuideStyle = OptionValues::Box;
    // Comes after the guide style is set, so that what is pushed already holds Box.
    pushOptions();
}

MPointsIn3DGenerator::~MPointsIn3DGenerator() = default;

// Tests m_fields only after the base class has pulled them, so the spacing follows the new choice.
// When that pull fails, the spacing is left alone.
bool MPointsIn3DGenerator::pullOptions()
{
    if (!MDeclaredOptionsGenerator::pullOptions())
        return false;
    // The questions are built on copies of the set, whose spacing stays
    // with them: the set takes the room to sketch axes with the options.
    if (m_fields.m_nComplexity == OptionValues::Plot && !m_fields.m_nProvideGraph)
        setSpaceAfter(kSketchSpacing);
    return true;
}

bool MPointsIn3DGenerator::liveOptionsAreValid() const
{
    // Works on a copy because this method is const and optionMembers is called on a modifiable
    // object.
    OptionValues copy = *m_options;
    return optionsAreValid(sequencegenerators::readOptions(copy.optionMembers()));
}

// --- The problem ------------------------------------------------------------------------------

bool MPointsIn3DGenerator::drawPoint(MMathList& prompt, MMathList& answer)
{
    // Figures of an earlier draw go first, so a draw that fails leaves none behind for a later
    // question to take.
    m_pWorkShape.reset();
    m_pAnswerShape.reset();
    if (!liveOptionsAreValid())
        return false;
    // Only the projection of the question's axes is used.
    const std::unique_ptr<M3DGraph> axes = pointsin3dgen::pointsAxes(kGraphSize);
    bool drawn = false;
    for (int draw = 0; draw < kMaxPointDraws && !drawn; ++draw) {
        m_nX = randomIntInRange(-kLargestCoordinate, kLargestCoordinate, false);
        m_nY = randomIntInRange(-kLargestCoordinate, kLargestCoordinate, false);
        m_nZ = randomIntInRange(-kLargestCoordinate, kLargestCoordinate, false);
        // Each pass overwrites the members, so after a failed draw they hold the last refused
        // point; they are meant for use only when this method returns true.
        drawn = pointsin3d::isDrawable(*axes, m_nX, m_nY, m_nZ);
    }
    if (!drawn)
        return false;
    // The point is settled by now: makePrompt reads it from the members, and for printed axes also
    // fills the two figures that buildQuestion takes.
    prompt = makePrompt();
    answer = makeAnswer(m_nX, m_nY, m_nZ);
    return true;
}

MMathList MPointsIn3DGenerator::makePrompt()
{
    const OptionValues& o = *m_options;
    // The option counts styles from 0 and plotPoint is given them from 1, so the first style is
    // passed as 1. makeAnswer does the same.
    const int guide = o.m_nGuideStyle + 1;
    if (o.m_nComplexity == OptionValues::Name) {
        std::unique_ptr<M3DGraph> graph = pointsin3dgen::pointsAxes(kGraphSize);
        graph->plotPoint(m_nX, m_nY, m_nZ, guide, kBlack);
        return pointsin3dgen::pointsFigure(std::move(graph));
    }
    if (o.m_nComplexity == OptionValues::Plot && o.m_nProvideGraph) {
        auto empty = pointsin3dgen::pointsAxes(kGraphSize);
        // The key is a copy of the empty axes taken before the point is plotted, so the two
        // figures match except for the red point.
        auto key = std::make_unique<M3DGraph>(*empty);
        key->plotPoint(m_nX, m_nY, m_nZ, guide, kRed);
        m_pWorkShape = std::move(empty);
        m_pAnswerShape = std::move(key);
    }
    return pointsin3dgen::pointsTriple(m_nX, m_nY, m_nZ);
}

// Takes the point as arguments rather than from the members, so that a wrong candidate is drawn or
// worded exactly as the right answer is.
MMathList MPointsIn3DGenerator::makeAnswer(int x, int y, int z) const
{
    const OptionValues& o = *m_options;
    switch (o.m_nComplexity) {
    case OptionValues::Describe:
        return MMathList(MMathObject(pointsin3d::locationText(x, y, z)));
    case OptionValues::Name:
        return pointsin3dgen::pointsTriple(x, y, z);
    default: {
        std::unique_ptr<M3DGraph> graph = pointsin3dgen::pointsAxes(kChoiceGraphSize);
        graph->plotPoint(x, y, z, o.m_nGuideStyle + 1, kBlack);
        return pointsin3dgen::pointsFigure(std::move(graph));
    }
    }
}

// The result can equal the right answer: with no flip and order 1 the point comes back unchanged,
// which for three different nonzero sizes happens once in 48 draws. The caller therefore offers
// candidates in a loop. Even (2, 2, 2), where reordering changes nothing, has eight sign patterns,
// enough for the wrong choices. Sizes are only moved about, so they stay within
// kLargestCoordinate.
MMathList MPointsIn3DGenerator::makeWrongCandidate() const
{
    std::array<bool, 3> flipped{};
    for (bool& flip : flipped)
        flip = percentChance(50);
    const int order = randomIntInRange(1, 6, false);
    const std::array<int, 3> p = pointsin3d::rearranged({m_nX, m_nY, m_nZ}, flipped, order);
    return makeAnswer(p[0], p[1], p[2]);
}

// --- Questions -------------------------------------------------------------------------------

void MPointsIn3DGenerator::setTexts(MExpQuestion& question)
{
    // The index relies on the range check drawPoint has made earlier in the same build. Directions
    // and description are set on the generator itself, only the label on the question.
    const pointsin3dgen::PointsKindTexts& texts = pointsin3dgen::kPointsKindTexts[size_t(m_options->m_nComplexity)];
    question.setQuestionText(CString(texts.label));
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

std::unique_ptr<MExpQuestion> MPointsIn3DGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MPointsIn3DGenerator::buildQuestion()
{
    MMathList prompt;
    MMathList answer;
    if (!drawPoint(prompt, answer))
        return nullptr;
    const OptionValues& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_nMultipleChoice != 0,
                                                                              answersRevealed());
    // The signature carries the kind and the point; the guide style and the answer format are not
    // part of it.
    question->setSignature(kTypeCode, o.m_nComplexity, m_nX, m_nY, m_nZ, 0, 0);
    setTexts(*question);
    // Moving the figures out leaves both members empty; the resets below also cover a build that
    // did not hand them over.
    if (o.m_nComplexity == OptionValues::Plot && o.m_nProvideGraph && m_pWorkShape && m_pAnswerShape) {
        question->setWorkShape(std::move(m_pWorkShape));
        question->setAnswerShape(std::move(m_pAnswerShape));
    }
    m_pWorkShape.reset();
    m_pAnswerShape.reset();
    question->setPrompt(prompt);
    // The right answer goes in as choice 0 before the wrong ones, and its place is only hidden by
    // the scramble at the end.
    if (!question->setChoice(0, answer, true))
        return nullptr;
    // The wrong choices are filled in for free response as well. If one place stays empty after
    // kMaxChoiceOffers candidates, the whole build is dropped and generateQuestion starts over
    // with a new point.
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int offer = 0; offer < kMaxChoiceOffers && !placed; ++offer)
            placed = question->setChoice(index, makeWrongCandidate(), false);
        if (!placed)
            return nullptr;
    }
    if (o.m_nComplexity == OptionValues::Plot && !o.m_nProvideGraph) {
        // The question gets the sketching room in either case; the generator's own spacing changes
        // only when panelHoldsSetOptions agrees.
        if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
            setSpaceAfter(kSketchSpacing);
        question->setSpaceAfter(kSketchSpacing);
    }
    question->scrambleChoices(true);
    return question;
}
