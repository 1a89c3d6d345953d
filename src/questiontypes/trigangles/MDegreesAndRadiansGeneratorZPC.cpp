/*
 * Makes questions that convert an angle from degrees to radians or back. Each build draws an angle
 * in whole degrees and keeps it, its radian form and the direction in members; the texts, the
 * answer's unit and the wrong choices all read these, so buildProblem must run before the rest.
 * Wrong choices are also drawn in degrees and put into the answer's unit only for display. A build
 * that fails returns null, and generateQuestion starts over with a new angle until its attempts
 * run out.
 */
#include "questiontypes/trigangles/MDegreesAndRadiansGeneratorZPC.h"

#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/MException.h"
#include "core/NearbyValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MDegreesAndRadiansGeneratorZPC, CObject, 1)

namespace {

using DegreesRadiansValues = MDegreesAndRadiansOptionValues;

// The angle: a special angle (30, 45, 60) with this chance, else a
// reference value of one of three grids, placed in one of the four
// quadrants.
constexpr int kDegreesRadiansSpecialAnglePercent = 35;
constexpr std::array<int, 3> kDegreesRadiansSpecialAngles = {30, 45, 60};
constexpr int kDegreesRadiansHalfTurn = 180;
constexpr int kDegreesRadiansFullTurn = 360;
// Large angles: this chance of growing, then one turn with this chance,
// else two.
constexpr int kDegreesRadiansLargeAnglePercent = 30;
// Together with the chance above, and when large angles are allowed, 22.5% of the angles gain one
// turn (30% of 75%), 7.5% gain two and 70% stay within one turn.
constexpr int kDegreesRadiansOneTurnPercent = 75;
constexpr int kDegreesRadiansNegativeAnglePercent = 40;
constexpr int kDegreesRadiansEitherToRadiansPercent = 50;

// Wrong values: twice the angle with this chance, else a nearby multiple of
// 5 within a fifth of the angle (widened to four steps), kept inside
// (-980, 980), doubled with the second chance.
constexpr int kDegreesRadiansDoubledAnglePercent = 20;
constexpr double kDegreesRadiansNearbyBand = 0.2;
constexpr double kDegreesRadiansNearbyBound = 980.0;
constexpr int kDegreesRadiansNearbyMinSteps = 4;
constexpr int kDegreesRadiansDoubledNearbyPercent = 10;

struct DegreesRadiansSetTexts
{
    const char* directions;
    const char* description;
};
// Indexed by m_nConversion, so the rows must keep the order of the conversion values. These texts
// describe the whole set, while the lead-ins below follow the direction of the single question.
constexpr std::array<DegreesRadiansSetTexts, DegreesRadiansValues::kConversionCount> kDegreesRadiansSetTexts = {{
    {"Convert each degree measure into radians.", "Converting Degrees to Radians"},
    {"Convert each radian measure into degrees.", "Converting Radians to Degrees"},
    {"Convert each degree measure into radians and each radian measure into degrees.",
     "Converting Between Degrees and Radians"},
}};
const char* const kDegreesRadiansToRadiansLeadIn = "Convert to radians: ";
const char* const kDegreesRadiansToDegreesLeadIn = "Convert to degrees: ";

MMathList degreesRadiansDegreesList(int degrees)
{
    return MMathList(MMathObject(formatIntDegrees(degrees, true)));
}

// Takes whole degrees like its counterpart above, so a wrong choice in radians is written by the
// same conversion as the right answer.
MMathList degreesRadiansRadiansList(int degrees)
{
    return MMathList(MMathObject(degreesToRadiansExpression(degrees)));
}

} // namespace

MDegreesAndRadiansGeneratorZPC::MDegreesAndRadiansGeneratorZPC()
{
    // Stands only until a question is built: setQuestionTexts then replaces both the directions
    // and the description.
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("Converting Degrees and Radians"));
    pushOptions();
}

MDegreesAndRadiansGeneratorZPC::~MDegreesAndRadiansGeneratorZPC() = default;

// --- Problems --------------------------------------------------------------------------------

int MDegreesAndRadiansGeneratorZPC::randomAngle() const
{
    // Draws in a fixed order: the reference value, its quadrant, extra turns, then the sign. The
    // result is a multiple of 5 between -1080 and 1080.
    const OptionValues& o = *m_options;
    int reference = 0;
    if (percentChance(kDegreesRadiansSpecialAnglePercent)) {
        reference = kDegreesRadiansSpecialAngles[size_t(randomIntInRange(1, 3, false) - 1)];
    } else {
        // The three grids are 0 to 90 by fives, 10 to 90 by tens and 15 to 75 by fifteens. They
        // overlap, so a value such as 30 turns up more often than 5 does.
        switch (randomIntInRange(1, 3, false)) {
        case 1:
            reference = 5 * randomIntInRange(0, 18, false);
            break;
        case 2:
            reference = 10 * randomIntInRange(1, 9, false);
            break;
        default:
            reference = 15 * randomIntInRange(1, 5, false);
            break;
        }
    }
    int angle = reference;
    // A reference of 30 becomes 30, 150, 210 or 330. At the ends of the range quadrants coincide:
    // 90 gives 90 or 270, and 0 gives 0, 180 or 360.
    switch (randomIntInRange(1, 4, false)) {
    case 2:
        angle = kDegreesRadiansHalfTurn - reference;
        break;
    case 3:
        angle = kDegreesRadiansHalfTurn + reference;
        break;
    case 4:
        angle = kDegreesRadiansFullTurn - reference;
        break;
    default:
        break;
    }
    // Turns are added before the sign is chosen, so they lengthen the angle in either direction:
    // 330 with two turns is 1050, and negated it is -1050. Adding them after the sign would turn
    // -330 into 390 instead.
    if (o.m_bAllowLarge && percentChance(kDegreesRadiansLargeAnglePercent))
        angle += percentChance(kDegreesRadiansOneTurnPercent) ? kDegreesRadiansFullTurn : 2 * kDegreesRadiansFullTurn;
    if (o.m_bAllowNegative && percentChance(kDegreesRadiansNegativeAnglePercent))
        angle = -angle;
    return angle;
}

bool MDegreesAndRadiansGeneratorZPC::buildProblem(MMathList& prompt, MMathList& answer,
                                                  std::array<int, 2>& signature)
{
    const OptionValues& o = *m_options;
    // A record is checked when it is read; live options that were set
    // otherwise out of range choose no direction.
    if (o.m_nConversion < 0 || o.m_nConversion >= OptionValues::kConversionCount)
        return false;
    // The members set from here on describe the current problem and are read by setQuestionTexts,
    // answerUnitList and randomWrongDegrees. The check above returns before any of them changes.
    m_nAngle = randomAngle();
    m_radians = degreesToRadiansExpression(m_nAngle);
    switch (o.m_nConversion) {
    case OptionValues::DegreesToRadians:
        m_bToDegrees = 0;
        break;
    case OptionValues::RadiansToDegrees:
        m_bToDegrees = 1;
        break;
    default:
        // The chance is that of going to radians, so a hit gives 0.
        m_bToDegrees = percentChance(kDegreesRadiansEitherToRadiansPercent) ? 0 : 1;
        break;
    }
    if (m_bToDegrees) {
        prompt = MMathList(MMathObject(m_radians));
        answer = degreesRadiansDegreesList(m_nAngle);
    } else {
        prompt = degreesRadiansDegreesList(m_nAngle);
        answer = MMathList(MMathObject(m_radians));
    }
    // The direction is part of the signature, so 90 degrees to radians and the same angle back to
    // degrees count as different questions.
    signature = {m_bToDegrees, m_nAngle};
    return true;
}

// Yields twice the angle in 20% of the calls, a nearby value in 72% and a doubled nearby value in
// 8%. The result may repeat the angle itself, as doubling 0 does, so the caller has to compare it.
// The bound applies before the last doubling, which can therefore exceed it.
int MDegreesAndRadiansGeneratorZPC::randomWrongDegrees() const
{
    if (percentChance(kDegreesRadiansDoubledAnglePercent))
        return 2 * m_nAngle;
    const double nearby =
        randomNearbyValue(m_nAngle, kAngleStep, kDegreesRadiansNearbyBand, -kDegreesRadiansNearbyBound,
                          kDegreesRadiansNearbyBound, false, -kDegreesRadiansNearbyBound, kDegreesRadiansNearbyMinSteps);
    int wrong = roundToInt(nearby);
    if (percentChance(kDegreesRadiansDoubledNearbyPercent))
        wrong *= 2;
    return wrong;
}

// Uses the direction of the current problem, so every choice shows the same unit as the answer.
MMathList MDegreesAndRadiansGeneratorZPC::answerUnitList(int degrees) const
{
    return m_bToDegrees ? degreesRadiansDegreesList(degrees) : degreesRadiansRadiansList(degrees);
}

void MDegreesAndRadiansGeneratorZPC::setQuestionTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    // Set before the range check, so the question has its lead-in even when the option matches no
    // row of the table; the set's own texts then stay as they were.
    question.setNumberSuffix(CString(m_bToDegrees ? kDegreesRadiansToDegreesLeadIn : kDegreesRadiansToRadiansLeadIn));
    if (o.m_nConversion < 0 || o.m_nConversion >= OptionValues::kConversionCount)
        return;
    const DegreesRadiansSetTexts& texts = kDegreesRadiansSetTexts[size_t(o.m_nConversion)];
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MDegreesAndRadiansGeneratorZPC::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MDegreesAndRadiansGeneratorZPC::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 2> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    // Carries the direction and the angle from buildProblem; the remaining parameters are unused
    // by this type and stay 0.
    question->setSignature(kTypeCode, signature[0], signature[1], 0, 0, 0, 0);
    setQuestionTexts(*question);
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    // Runs for free response too, so a question in that format also fails its build when the wrong
    // choices cannot be filled.
    if (!fillWrongAnswers(*question))
        return nullptr;
    // Must come after the wrong choices are placed, because until then index 0 is the right answer
    // and the others are filled by index.
    question->scrambleChoices(true);
    question->setSpaceAfter(spaceTrailing());
    return question;
}

bool MDegreesAndRadiansGeneratorZPC::fillWrongAnswers(MExpQuestion& question)
{
    // The values in degrees that the question holds: a wrong choice is
    // another angle, whichever unit shows it.
    std::vector<int> taken = {m_nAngle};
    // Index 0 already holds the right answer. Each further index has its own budget of
    // m_maxChoiceOffers draws, and a repeated value uses up one of them.
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            const int wrong = randomWrongDegrees();
            // Compares degrees and not displayed text. With an angle of 45, a drawn 90 is accepted
            // once; a second 90 is skipped, whether it would be shown in degrees or in radians.
            if (std::find(taken.begin(), taken.end(), wrong) != taken.end())
                continue;
            // The question may refuse a choice, so a value is recorded as taken only once it is
            // placed.
            placed = question.setChoice(index, answerUnitList(wrong), false);
            if (placed)
                taken.push_back(wrong);
        }
        // One index left empty gives up the whole question, and the next attempt begins with a
        // fresh angle.
        if (!placed)
            return false;
    }
    return true;
}
