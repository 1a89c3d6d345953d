#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigangles/MTrigRatiosAnyOptionsZPC.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

class MExpQuestion;
class MShape;

// Trigonometric ratios of any angle. A question asks for one of the six
// functions, chosen from those the options allow, in one of four forms:
// the exact value at a special angle, the value rounded to four places, the
// value from a point on the terminal side, or, given one ratio and the sign
// of sine or cosine, the five others. The angle or point is drawn in
// standard position or written; angles may be negative and go beyond one
// turn unless the options keep them small or positive.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MTrigRatiosAnyGeneratorZPC
    : public MDeclaredOptionsGenerator<MTrigRatiosAnyGeneratorZPC, MTrigRatiosAnyOptionsZPC>
{
    DECLARE_RUNTIME_CLASS(MTrigRatiosAnyGeneratorZPC)

public:
    static constexpr int kTypeCode = 554;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kFunctionCount = OptionValues::kFunctionCount;
    // Where the question kind stands in the saved order.
    static constexpr int kKindOption = 9;
    static constexpr int kChoiceCount = 5;
    // Given one ratio, the questions take this much room after them, and
    // give the set that spacing for the questions made after them.
    static constexpr int kOneRatioSpacing = 1300;

    // Bounds of the loops that draw until something suits: whole questions;
    // problems within one question (a point whose label overlaps another in
    // its figure, a triangle with a ratio of large numbers); draws within
    // one problem (an angle readable in a figure, a point whose distance
    // from the origin stays simple); and offers of one wrong choice until
    // the question takes one. The least likely draw suits about one time in
    // four, and the fewest distinct wrong answers a question can have
    // (a point with x = y, three values of its own) are completed by a new
    // point one offer in twenty, so ordinary sets never come near them;
    // exhausting one fails only that question.
    static constexpr int kMaxBuildAttempts = 10;
    static constexpr int kMaxProblemDraws = 200;
    static constexpr int kMaxValueDraws = 1000;
    static constexpr int kMaxChoiceOffers = 400;

    MTrigRatiosAnyGeneratorZPC();
    ~MTrigRatiosAnyGeneratorZPC() override;

    // The record is the declared one (kFields): the twelve option ints in
    // their saved order: multiple choice, sine, cosine, tangent, cosecant,
    // secant, cotangent, units, given, question kind, small angles only,
    // positive angles only.
    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The live options (the panel's while it has one).
    const OptionValues& liveOptions() const { return *m_options; }

    // The ranges, then a rule across the fields: a record that allows no
    // function to ask is refused, on load as when pulled.
    static bool optionsAreValid(const OptionInts& values);
    // The spacing the set takes with its options: that of the one-ratio
    // questions for that kind, else the set's own.
    int takenSpacing() const;

    // The six ints of a question's signature after its type code.
    using Record = std::array<int, 6>;

    // One problem from the live options: the unit, the function, and then
    // problems drawn until one suits (its prompt asks for no redraw); the
    // prompt, the answer and the signature record. False when no problem
    // suited within the budget.
    bool buildProblem(MMathList& prompt, MMathList& answer, Record& record);
    // A new problem of the live kind into the working members and the
    // record's first three ints; false when no draw suited within the
    // budget.
    bool drawProblem(Record& record);
    // The prompt of the working problem; a figure whose labels overlap asks
    // for a redraw (redrawAsked).
    MMathList ratioPromptList();
    // The answer form of the live kind: function f at the angle in degrees
    // (exact or rounded), at the point (x, y), or the five ratios of the
    // working one-ratio problem. None when the value cannot be formed.
    std::optional<MMathList> ratioAnswerList(int f, double degrees, const MExpression& x,
                                             const MExpression& y) const;
    // One wrong answer (the point and the one-ratio problem may change for
    // this and later wrong answers); none when its draw found nothing.
    std::optional<MMathList> makeWrongAnswer();
    // What an answer list means, for telling choices apart by value: each
    // shown value to nine places (or "undefined"), in order.
    static QString answerMeaning(const MMathList& answer);

    // The working problem, for tests.
    double angle() const { return m_dAngle; }
    bool radians() const { return m_bRadians != 0; }
    int function() const { return m_nFunction; }
    bool redrawAsked() const { return m_bRedraw != 0; }
    const MExpression& pointX() const { return m_expX; }
    const MExpression& pointY() const { return m_expY; }
    int quadrant() const { return m_nQuadrant; }
    bool cosineSignGiven() const { return m_bCosineSignGiven != 0; }
    const std::array<MExpression, kFunctionCount>& ratios() const { return m_expRatios; }
    const MExpression& sideX() const { return m_expSideX; }
    const MExpression& sideY() const { return m_expSideY; }
    const MExpression& sideR() const { return m_expSideR; }

    // A problem set by hand, for tests: the function, the unit, and the
    // angle (kinds 0 and 1) or the point (kind 2); the angle of a point
    // follows from it as a draw would give it.
    void setAngleProblemForTesting(int function, double degrees, bool radians);
    void setPointProblemForTesting(int function, int x, int y, bool radians);
    // A one-ratio problem from its sides' magnitudes and its quadrant.
    void setOneRatioProblemForTesting(int function, const MExpression& opposite, const MExpression& adjacent,
                                      const MExpression& hypotenuse, int quadrant);

    // Smaller budgets, for tests: with 0 value draws no problem is drawn,
    // with 0 offers no wrong choice is placed.
    void setMaxValueDrawsForTesting(int draws) { m_maxValueDraws = draws; }
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setQuestionTexts(MExpQuestion& question);
    bool fillChoices(MExpQuestion& question, const MMathList& answer);
    void drawUnits();
    bool drawFunction();

    // Kinds 0 and 1: a special or a whole angle.
    bool drawAngle(Record& record);
    MMathList anglePromptList() const;
    std::optional<MMathList> angleAnswerList(int f, double degrees) const;
    std::optional<MMathList> wrongAngleAnswer() const;

    // Kind 2: a point on the terminal side.
    bool drawPoint(Record& record);
    void setPointAngle();
    MMathList pointPromptList();
    std::unique_ptr<MShape> pointFigure() const;
    std::optional<MMathList> pointAnswerList(int f, const MExpression& x, const MExpression& y) const;
    std::optional<MMathList> wrongPointAnswer();

    // Kind 3: one ratio and the sign of sine or cosine.
    bool drawOneRatio(Record& record);
    void computeRatios();
    MMathList oneRatioPromptList();
    MMathList oneRatioAnswerList() const;
    std::optional<MMathList> wrongOneRatioAnswer();
    void changeOneSide();

    // Working members, rebuilt by every question and never saved.
    double m_dAngle = 0.0;
    int m_bRadians = 0;
    MExpression m_expX;
    MExpression m_expY;
    int m_nFunction = 0;
    int m_bRedraw = 0;
    std::array<MExpression, kFunctionCount> m_expRatios;
    int m_nQuadrant = 1;
    int m_bCosineSignGiven = 0;
    MExpression m_expSideX;
    MExpression m_expSideY;
    MExpression m_expSideR;
    int m_maxValueDraws = kMaxValueDraws;
    int m_maxChoiceOffers = kMaxChoiceOffers;

};

// The quarter turn that places the label of a point on the terminal side at
// `degrees` away from the nearer axis: +90 or -90.
double pointLabelTurn(double degrees);
