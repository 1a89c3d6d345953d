#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigangles/MDegreesAndRadiansOptionsZPC.h"

#include <array>
#include <vector>

class MExpQuestion;

// Converting angle measures: a question shows one angle, a whole number of
// degrees or an exact multiple of pi, and asks for it in the other unit.
// The options choose the direction (one for the set, or drawn for every
// question), negative angles, and angles beyond one turn (up to three).
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MDegreesAndRadiansGeneratorZPC
    : public MDeclaredOptionsGenerator<MDegreesAndRadiansGeneratorZPC, MDegreesAndRadiansOptionsZPC>
{
    DECLARE_RUNTIME_CLASS(MDegreesAndRadiansGeneratorZPC)

public:
    static constexpr int kTypeCode = 551;
    static constexpr int32_t kOptionsSchema = 1;
    // Where the direction of the conversion stands in the saved order.
    static constexpr int kConversionOption = 1;
    static constexpr int kChoiceCount = 5;
    // Every angle is a multiple of this many degrees, at most three turns in
    // size.
    static constexpr int kAngleStep = 5;
    static constexpr int kLargestAngle = 1080;

    // Bounds of the loops that draw until something suits: whole questions,
    // and offers of one wrong choice until the question takes one. A wrong
    // value is found within a few offers for every angle (each has at least
    // four nearby values and their doubles), so ordinary sets never come
    // near them.
    static constexpr int kMaxBuildAttempts = 10;
    static constexpr int kMaxChoiceOffers = 200;

    MDegreesAndRadiansGeneratorZPC();
    ~MDegreesAndRadiansGeneratorZPC() override;

    // The record is the declared one (kFields): the four option ints in
    // their order: multiple choice, conversion, allow negative, allow large.
    // Schema 0 reads alike.
    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The live options (the panel's while it has one).
    const OptionValues& liveOptions() const { return *m_options; }

    // A random angle in whole degrees from the live options: a multiple of 5
    // in 0 to 360, grown by one or two turns when large angles are allowed,
    // negated when negative ones are.
    int randomAngle() const;
    // A new angle and direction into the working members, the prompt and
    // answer lists filled; the first two signature parameters (direction,
    // angle) into `signature`. False when the live options are out of range.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 2>& signature);

    // The working problem, for tests.
    int angle() const { return m_nAngle; }
    bool toDegrees() const { return m_bToDegrees != 0; }
    const MExpression& radians() const { return m_radians; }

    // One wrong value in degrees for the working angle (never checked
    // against the choices already taken).
    int randomWrongDegrees() const;
    // The list that shows `degrees` in the unit of the working answer.
    MMathList answerUnitList(int degrees) const;

    // A smaller bound of offers per wrong choice, for tests: with 0 no wrong
    // choice is ever placed.
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setQuestionTexts(MExpQuestion& question);
    bool fillWrongAnswers(MExpQuestion& question);

    // Working members, rebuilt by every question and never saved.
    int m_nAngle = 0;
    MExpression m_radians;
    int m_bToDegrees = 0;
    int m_maxChoiceOffers = kMaxChoiceOffers;
};
