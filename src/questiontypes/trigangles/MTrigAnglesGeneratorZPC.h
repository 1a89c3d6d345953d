#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigangles/MTrigAnglesOptionsZPC.h"

#include <array>
#include <memory>
#include <optional>

class MExpQuestion;
class MShape;

// Angles in standard position: a question draws one angle, in degrees or as
// an exact multiple of pi, and asks for the quadrant of its terminal side,
// its measure read from a figure, a sketch of it, or its reference angle.
// Angles may go beyond one turn either way; a measure is then read from a
// spiral arc.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MTrigAnglesGeneratorZPC
    : public MDeclaredOptionsGenerator<MTrigAnglesGeneratorZPC, MTrigAnglesOptionsZPC>
{
    DECLARE_RUNTIME_CLASS(MTrigAnglesGeneratorZPC)

public:
    static constexpr int kTypeCode = 550;
    static constexpr int32_t kOptionsSchema = 1;
    // Where the question kind stands in the saved order.
    static constexpr int kKindOption = 3;
    static constexpr int kChoiceCount = 5;
    // The quadrant questions offer the four numerals only.
    static constexpr int kQuadrantChoiceCount = 4;

    // Bounds of the loops that draw until something suits: whole questions,
    // angle draws within one question, and offers of one wrong choice until
    // the question takes one. The hardest draw (a reference angle in
    // radians read from a diagram) takes about one draw in eight, and every
    // wrong-answer draw offers at least a handful of distinct values, so
    // ordinary sets never come near them; exhausting one fails only that
    // question.
    static constexpr int kMaxBuildAttempts = 10;
    static constexpr int kMaxAngleDraws = 2000;
    static constexpr int kMaxChoiceOffers = 200;
    static constexpr int kMaxVariantDraws = 100;

    MTrigAnglesGeneratorZPC();
    ~MTrigAnglesGeneratorZPC() override;

    // The record is the declared one (kFields): the five option ints in
    // their order: multiple choice, units, given, question kind, big angles.
    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The live options (the panel's while it has one).
    const OptionValues& liveOptions() const { return *m_options; }

    // The unit of the next question from the live options (drawn for
    // "either"), into the working members.
    void drawUnits();
    // A new angle from the live options into the working members; false
    // when no draw suited within the budget or the options are out of range.
    bool drawAngle();
    // The prompt of the working angle; a sketch also makes the work shape
    // and the key's overlay.
    MMathList anglePromptList();
    // The answer form of the working kind for the angle `degrees`.
    MMathList angleAnswerList(double degrees) const;
    // One wrong answer; none when its draw found nothing within the budget.
    std::optional<MMathList> makeWrongAnswer() const;
    // The green arc of a measure figure with its own measure, which a
    // student adds to or takes from to find the angle.
    void addExtraArc(MShape& figure) const;

    // The working problem, for tests.
    double angle() const { return m_dAngle; }
    int minAngle() const { return m_nMinAngle; }
    int maxAngle() const { return m_nMaxAngle; }
    bool radians() const { return m_bRadians != 0; }
    const MExpression& angleExpression() const { return m_expAngle; }
    const MShape* workShape() const { return m_pWorkShape.get(); }
    const MShape* answerShape() const { return m_pAnswerShape.get(); }

    // Smaller budgets, for tests: with 0 angle draws no question is built,
    // with 0 offers no wrong choice is placed.
    void setMaxAngleDrawsForTesting(int draws) { m_maxAngleDraws = draws; }
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setQuestionTexts(MExpQuestion& question);
    bool fillChoices(MExpQuestion& question);
    std::optional<double> wrongAngle() const;

    // Working members, rebuilt by every question and never saved.
    double m_dAngle = 0.0;
    int m_nMaxAngle = 360;
    int m_nMinAngle = -360;
    MExpression m_expAngle;
    int m_bRadians = 0;
    std::unique_ptr<MShape> m_pWorkShape;
    std::unique_ptr<MShape> m_pAnswerShape;
    int m_maxAngleDraws = kMaxAngleDraws;
    int m_maxChoiceOffers = kMaxChoiceOffers;

};

// Another angle with the same reference angle and as many whole turns, in
// another quadrant and with the sign of `degrees`: for 30, 120, 210 or 300;
// for -390, -480, -570 or -660. None when the draws kept giving `degrees`.
std::optional<double> quarterTurnVariant(double degrees);
