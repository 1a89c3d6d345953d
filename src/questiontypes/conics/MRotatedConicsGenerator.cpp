/*
 * Builds one question on rotated conics: it draws a conic in standard position, picks an angle of
 * 30, 45 or 60 degrees, and writes a prompt, a right answer and wrong answers for the task chosen
 * in the options. The conic itself is never turned; each step that needs a rotated equation turns
 * a copy. The prompt step stores the angle in the generator and the answer steps read it back, so
 * the prompt has to be built first. Wrong answers run a changed or different conic through the
 * same answer code, which gives them the same layout as the right one. A step that fails makes the
 * whole build return null.
 */
#include "questiontypes/conics/MRotatedConicsGenerator.h"

#include "core/CArchive.h"
#include "core/RandomHelpers.h"
#include "graphs/conics/MConicCircle.h"
#include "graphs/conics/MEllipse.h"
#include "graphs/conics/MHyperbola.h"
#include "graphs/conics/MParabola.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MRotatedConicsGenerator, CObject, 1)

namespace rotatedconics {

using RotatedValues = MRotatedConicsOptionValues;

// Position of the task in the saved option array, after multiple choice (0) and equation form (1).
// It must move if the saved order changes.
constexpr int kTaskIndex = 2;

// Conics in standard position, drawn for the plane from -8 to 8.
constexpr int kConicRange = 8;
constexpr int kVerticalPercent = 50;
constexpr int kLargestCoefficient = 600;
constexpr int kThirtyPercent = 33;
constexpr int kOtherClassPercent = 25;
constexpr int kPerturbPercent = 50;

// The texts have to match what typeName() gives for a conic, because fillClassifyChoices counts on
// the right one being refused as a repeat.
const char* const kClassNames[MRotatedConicsGenerator::kClassifyChoiceCount] = {"Parabola", "Circle", "Ellipse",
                                                                               "Hyperbola"};

// Indexed by the task number, so the order here must follow the task values.
const char* const kRotatedDirections[RotatedValues::kTaskCount] = {
    "Classify each conic section.",
    "Transform each equation from the [xy]-plane to the rotated [uv]-plane.  The [uv]-plane's angle of rotation "
    "is provided.",
    "Eliminate the cross-product term by determining an angle of rotation between [0]\u00B0 and [90]\u00B0 and "
    "transforming the equation from the [xy]-plane to the rotated [uv]-plane.",
    "Transform each equation from the rotated [uv]-plane to the [xy]-plane.  The [uv]-plane's angle of rotation "
    "is provided.",
};
// Starts with two spaces because it is appended directly to a finished sentence.
const char* const kStandardFormSentence = "  Write the equation in standard form.";
const char* const kRotatedDescription = "Rotations of Conic Sections";

// θ = the angle°.
MEquation rotatedAngleEquation(double degrees)
{
    // The cast drops any fraction; the angles buildPrompt draws are whole, so 45.0 is written as
    // 45 times the degree sign.
    MExpression angle = MExpression(int(degrees)) * MExpression(MTerm(SymbolCodeDegrees, 1, 1));
    angle.simplify(600);
    return MEquation(MExpression(MTerm(SymbolCodeTheta, 1, 1)), angle);
}

// The equation, then ",  " and the angle.
MMathList rotatedWithAngle(const MEquation& equation, double degrees)
{
    MMathList run{MMathObject(equation)};
    run.append(MMathObject(",  "));
    run.append(MMathObject(rotatedAngleEquation(degrees)));
    return run;
}

// The one line as a stacked list, the shape of every answer.
MMathList rotatedStacked(const MMathList& line)
{
    MVerticalList stacked;
    stacked.appendLine(line);
    return MMathList(MMathObject(stacked));
}

} // namespace rotatedconics

MRotatedConicsGenerator::MRotatedConicsGenerator()
{
    // Placeholder texts: updateTexts replaces both while a question is built.
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
}

MRotatedConicsGenerator::~MRotatedConicsGenerator() = default;

std::array<int, MRotatedConicsGenerator::kOptionCount>
MRotatedConicsGenerator::repairedOptions(const std::array<int, kOptionCount>& values)
{
    // A task outside the four would give empty answers and no wrong choice
    // that differs from them: a file's value is read as the nearest task.
    std::array<int, kOptionCount> repaired = values;
    // With tasks 0 to 3, a saved 7 becomes 3 and a saved -2 becomes 0. The other values pass
    // through unchanged.
    repaired[rotatedconics::kTaskIndex] =
        std::clamp(repaired[rotatedconics::kTaskIndex], 0, int(OptionValues::kTaskCount) - 1);
    return repaired;
}

// --- Conics ------------------------------------------------------------------------------------

std::unique_ptr<MConicSection> MRotatedConicsGenerator::copyOf(const MConicSection& conic)
{
    // The circle is tested before the ellipse, so a circle keeps its own class even if it also
    // counts as an ellipse.
    if (const auto* parabola = dynamic_cast<const MParabola*>(&conic))
        return std::make_unique<MParabola>(*parabola);
    if (const auto* circle = dynamic_cast<const MConicCircle*>(&conic))
        return std::make_unique<MConicCircle>(*circle);
    if (const auto* ellipse = dynamic_cast<const MEllipse*>(&conic))
        return std::make_unique<MEllipse>(*ellipse);
    if (const auto* hyperbola = dynamic_cast<const MHyperbola*>(&conic))
        return std::make_unique<MHyperbola>(*hyperbola);
    // buildPrompt and buildAnswer use the turned copy without testing it, so a new conic class
    // needs a branch here before it can be drawn.
    return nullptr;
}

std::unique_ptr<MConicSection> MRotatedConicsGenerator::rotatedBy(const MConicSection& conic, double degrees)
{
    std::unique_ptr<MConicSection> turned = copyOf(conic);
    if (turned)
        turned->rotateAxes(degrees);
    return turned;
}

std::unique_ptr<MConicSection> MRotatedConicsGenerator::drawRandomConic() const
{
    using namespace rotatedconics;
    const OptionValues& o = *m_options;
    std::unique_ptr<MConicSection> conic;
    // The circle's place is fixed at 0, so a circle is never drawn directly. Cases 2 and 3 are the
    // argument positions of the ellipse and the hyperbola; the default takes the parabola at 0 and
    // the result when no kind is enabled.
    switch (randomEnabledOf4(o.useParabola, 0, o.useEllipse, o.useHyperbola)) {
    case 2:
        conic = std::make_unique<MEllipse>(kConicRange, kVerticalPercent, true, false, kLargestCoefficient, false);
        break;
    case 3:
        conic = std::make_unique<MHyperbola>(kConicRange, kVerticalPercent, true, false, kLargestCoefficient, false);
        break;
    default:
        conic = std::make_unique<MParabola>(kConicRange, kVerticalPercent, true, false, true, false);
        break;
    }
    if (!conic->isValid())
        return nullptr;
    return conic;
}

MEquation MRotatedConicsGenerator::writtenEquation(const MConicSection& conic, bool useUV) const
{
    // Form 0 is the standard form; any other value gives the general form, which can write u and v
    // by itself.
    if (m_options->equationForm != 0)
        return conic.generalFormEquation(useUV);
    MEquation equation = conic.standardEquation();
    if (useUV) {
        equation.substitute('x', MExpression("u"), false);
        equation.substitute('y', MExpression("v"), false);
        // The light tidy joins each letter to its power again, which the
        // substitution left as a bracketed base.
        equation.applyOperation(710);
    }
    return equation;
}

// --- The question's parts ------------------------------------------------------------------------

MMathList MRotatedConicsGenerator::buildPrompt(const MConicSection& conic)
{
    using namespace rotatedconics;
    using V = OptionValues;
    // The angle is kept in the member because buildAnswer and each wrong choice must work at the
    // same one.
    if (percentChance(kThirtyPercent))
        m_rotationAngle = 30.0;
    else
        m_rotationAngle = percentChance(50) ? 45.0 : 60.0;
    const int task = m_options->studentTask;
    MEquation equation;
    // The student sees the turned conic in u and v; the answer is then the class or the equation
    // of the unturned conic.
    if (task == V::Classify || task == V::TransformToXY) {
        const std::unique_ptr<MConicSection> turned = rotatedBy(conic, m_rotationAngle);
        equation = turned->generalFormEquation(true);
    } else if (task == V::EliminateCrossTerm) {
        // Turned by the negative angle, so that turning the axes by the positive one brings the
        // conic back to standard position. At 30° the prompt shows the conic turned by -30°, and
        // the answer is the unturned equation in u and v with θ = 30°.
        const std::unique_ptr<MConicSection> turned = rotatedBy(conic, -m_rotationAngle);
        equation = turned->generalFormEquation(false);
    } else {
        equation = writtenEquation(conic, false);
    }
    // The angle is printed only where the directions promise it; in the cross-term task finding it
    // is part of the answer.
    if (task == V::TransformToUV || task == V::TransformToXY)
        return rotatedWithAngle(equation, m_rotationAngle);
    return MMathList(MMathObject(equation));
}

MMathList MRotatedConicsGenerator::buildAnswer(const MConicSection& conic) const
{
    using namespace rotatedconics;
    using V = OptionValues;
    switch (m_options->studentTask) {
    case V::Classify:
        return rotatedStacked(MMathList(MMathObject(conic.typeName())));
    case V::TransformToUV: {
        // The directions of this task never ask for standard form.
        const std::unique_ptr<MConicSection> turned = rotatedBy(conic, m_rotationAngle);
        return rotatedStacked(MMathList(MMathObject(turned->generalFormEquation(true))));
    }
    case V::EliminateCrossTerm:
        return rotatedStacked(rotatedWithAngle(writtenEquation(conic, true), m_rotationAngle));
    case V::TransformToXY:
        return rotatedStacked(MMathList(MMathObject(writtenEquation(conic, false))));
    default:
        // An empty list tells the callers to give up: buildQuestion returns null and
        // buildWrongChoice returns false.
        return MMathList();
    }
}

bool MRotatedConicsGenerator::buildWrongChoice(const MConicSection& conic, MMathList& choice) const
{
    using namespace rotatedconics;
    std::unique_ptr<MConicSection> candidate;
    const auto* hyperbola = dynamic_cast<const MHyperbola*>(&conic);
    const auto* ellipse = hyperbola ? nullptr : dynamic_cast<const MEllipse*>(&conic);
    // An ellipse or hyperbola changes class 25 percent of the time; the other 75 percent splits
    // evenly between a perturbed copy and a fresh draw, 37.5 percent each. A parabola skips the
    // class change and splits 50/50.
    if (hyperbola && percentChance(kOtherClassPercent)) {
        // The ellipse of the hyperbola's semi-axes, a circle when they agree.
        const MExpression sx = hyperbola->xSemiAxis();
        const MExpression sy = hyperbola->ySemiAxis();
        // The circle is built from the squared semi-axis: semi-axes 3 and 3 pass 9.
        if (sx == sy)
            candidate = std::make_unique<MConicCircle>(hyperbola->centre(), sy * sy);
        else
            candidate = std::make_unique<MEllipse>(hyperbola->centre(), sx, sy);
    } else if (ellipse && percentChance(kOtherClassPercent)) {
        // An ellipse gives no opening direction, so the hyperbola made from it draws one at
        // random.
        const int horizontal = percentChance(50) ? 1 : 0;
        candidate = std::make_unique<MHyperbola>(ellipse->centre(), ellipse->xSemiAxis(), ellipse->ySemiAxis(),
                                                 horizontal);
    } else if (percentChance(kPerturbPercent)) {
        // Only the copy is perturbed; the question's own conic is still needed for later tries.
        candidate = copyOf(conic);
        if (auto* parabola = dynamic_cast<MParabola*>(candidate.get()))
            parabola->perturb(true);
        else if (auto* wrongHyperbola = dynamic_cast<MHyperbola*>(candidate.get()))
            wrongHyperbola->perturb(true);
        else if (auto* wrongEllipse = dynamic_cast<MEllipse*>(candidate.get()))
            wrongEllipse->perturb();
    } else {
        candidate = drawRandomConic();
    }
    if (!candidate || !candidate->isValid())
        return false;
    // Uses the stored angle, so in the cross-term task the wrong choices show the same θ as the
    // right answer and differ in the equation.
    choice = buildAnswer(*candidate);
    return choice.itemCount() > 0;
}

// --- Questions ---------------------------------------------------------------------------------

void MRotatedConicsGenerator::updateTexts(MExpQuestion& question)
{
    using namespace rotatedconics;
    const OptionValues& o = *m_options;
    CString directions(kRotatedDirections[std::clamp(o.studentTask, 0, int(OptionValues::kTaskCount) - 1)]);
    // Only these two tasks write their answer through writtenEquation, so only they can ask for
    // standard form.
    if ((o.studentTask == OptionValues::EliminateCrossTerm || o.studentTask == OptionValues::TransformToXY)
        && o.equationForm == 0)
        directions += kStandardFormSentence;
    question.setQuestionText(directions);
    setStandardDirections(directions);
    setDescription(CString(kRotatedDescription));
}

bool MRotatedConicsGenerator::fillClassifyChoices(MExpQuestion& question) const
{
    // Slot 0 already holds the right name, so wrong names start at 1.
    int next = 1;
    for (const char* name : rotatedconics::kClassNames) {
        if (next >= kClassifyChoiceCount)
            break;
        // A refused name leaves the slot free for the next one. For an ellipse, Parabola takes 1,
        // Circle 2, Ellipse is refused and Hyperbola takes 3, which ends with next at 4.
        if (question.setChoice(next, rotatedconics::rotatedStacked(MMathList(MMathObject(CString(name)))), false))
            ++next;
    }
    if (next != kClassifyChoiceCount)
        return false;
    question.setNumChoicesAvailable(kClassifyChoiceCount);
    // There are only four classes, so a preference for five choices still shows four.
    question.setNumChoicesShown(std::min(currentPreferences().numChoices, int(kClassifyChoiceCount)));
    return true;
}

bool MRotatedConicsGenerator::fillWrongChoices(MExpQuestion& question, const MConicSection& conic) const
{
    int next = 1;
    // The limit of 300 tries is shared by slots 1 to 4, and both a failed build and a refused
    // choice use one up.
    for (int tries = 0; next < kChoiceCount; ++tries) {
        if (tries >= kMaxChoiceTries)
            return false;
        MMathList choice;
        if (buildWrongChoice(conic, choice) && question.setChoice(next, choice, false))
            ++next;
    }
    return true;
}

std::unique_ptr<MExpQuestion> MRotatedConicsGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    // The live options index the tables only when in range.
    if (!liveOptionsAreValid())
        return nullptr;
    const std::unique_ptr<MConicSection> conic = drawRandomConic();
    if (!conic)
        return nullptr;
    // Must come before buildAnswer, since it draws the angle the answer is worked out with.
    MMathList prompt = buildPrompt(*conic);
    MMathList answer = buildAnswer(*conic);
    if (answer.itemCount() == 0)
        return nullptr;
    int h1 = 0;
    int h2 = 0;
    int h3 = 0;
    conic->hashCoefficients(h1, h2, h3);

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.multipleChoice, answersRevealed());
    question->setSignature(kTypeCode, h1, h2, h3, 0, 0, 0);
    updateTexts(*question);
    question->setPrompt(prompt);
    // The right answer goes in before the wrong ones, so that each of them is set against it.
    if (!question->setChoice(0, answer, true))
        return nullptr;
    const bool filled = o.studentTask == OptionValues::Classify ? fillClassifyChoices(*question)
                                                                : fillWrongChoices(*question, *conic);
    if (!filled)
        return nullptr;
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kSpacing);
    question->setSpaceAfter(kSpacing);
    // Comes last, because the filling steps rely on the right answer being in slot 0.
    question->scrambleChoices(true);
    return question;
}
