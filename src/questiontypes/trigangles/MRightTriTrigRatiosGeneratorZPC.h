#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigangles/MRightTriTrigRatiosOptionsZPC.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;
class MTriangle;

// The value of one of the six ratios of an acute angle θ of a right
// triangle: from an angle measure (a decimal to four places), or exactly
// from a labelled figure, from the sides of triangle ABC in words (the right
// angle at C, θ at A), or from the value of another ratio of θ.
//
// The sides: leg a opposite θ, leg b adjacent to it, hypotenuse c; every
// side is an exact whole number or radical whose numbers are at most 25.
class MRightTriTrigRatiosGeneratorZPC
    : public MDeclaredOptionsGenerator<MRightTriTrigRatiosGeneratorZPC, MRightTriTrigRatiosOptionsZPC>
{
    DECLARE_RUNTIME_CLASS(MRightTriTrigRatiosGeneratorZPC)

public:
    static constexpr int kTypeCode = 552;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kLargestNumber = 25;

    // Bounds of the loops that draw until something suits: the draws of
    // one triangle, the offers of the wrong choices of a question, and whole
    // questions. Ordinary sets stay far inside them.
    static constexpr int kMaxTriangleDraws = 20000;
    static constexpr int kMaxChoiceOffers = 2000;
    static constexpr int kMaxFunctionDraws = 1000;
    static constexpr int kMaxBuildAttempts = 3;

    MRightTriTrigRatiosGeneratorZPC();
    ~MRightTriTrigRatiosGeneratorZPC() override;

    // The record is the declared one (kFields): the ten option ints in
    // their saved order.

    // Null when a bounded draw gave up or the options leave too few ratios.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    const OptionValues& liveOptions() const { return *m_options; }
    OptionValues& liveOptions() { return *m_options; }

    // --- One problem (for the question and the tests) -----------------------

    // Draws one problem of the live options: its prompt, its answer and the
    // six signature ints. False when the options are out of range, leave
    // too few ratios, or a bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature);
    // Exact sides of a right triangle; false when its draws ran out.
    bool pickTriangle();
    MMathList buildPrompt();
    std::unique_ptr<MTriangle> buildDiagram() const;
    // False when its draws ran out.
    bool makeWrongAnswer(MMathList& wrong);
    // The figure in words, for a reader that cannot see it.
    CString diagramDescription() const;

    const MExpression& sideA() const { return m_sideA; }
    const MExpression& sideB() const { return m_sideB; }
    const MExpression& sideC() const { return m_sideC; }
    const MExpression& answerRatio() const { return m_answerRatio; }
    int askedFunction() const { return m_nAskedFunction; }
    int givenFunction() const { return m_nGivenFunction; }
    int omittedSide() const { return m_nOmittedSide; }
    bool radians() const { return m_bRadians != 0; }

    // Smaller budgets, for tests.
    void setTriangleDrawsForTesting(int draws) { m_triangleDraws = draws; }
    void setChoiceOffersForTesting(int offers) { m_choiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setTexts(MExpQuestion& question);
    MMathList decimalValue(int function, bool& ok) const;
    MMathList sideEquations();
    bool sideShown(int side) const;

    // Problem state, rebuilt for every question and never saved.
    MExpression m_angle;
    int m_bRadians = 0;
    int m_nAngleDegrees = 0;
    int m_nAskedFunction = 0;
    int m_nGivenFunction = 0;
    MExpression m_answerRatio;
    MExpression m_sideA;
    MExpression m_sideB;
    MExpression m_sideC;
    // 0 none, 1 b, 2 a, 3 c.
    int m_nOmittedSide = 0;

    int m_triangleDraws = kMaxTriangleDraws;
    int m_choiceOffers = kMaxChoiceOffers;
};
