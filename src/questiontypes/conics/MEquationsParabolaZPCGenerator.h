#pragma once

#include "graphs/conics/MParabola.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "questiontypes/conics/MConicQuestionGenerator.h"
#include "questiontypes/conics/MEquationsParabolaZPCOptions.h"

#include <array>
#include <memory>
#include <vector>

class MExpQuestion;

// Equations of parabolas: every question describes a parabola by one kind
// of given information (an equation in another form; the vertex with the
// focus, the directrix, an intercept or a point; focus and directrix;
// three points; a graph; a set of its elements) and asks for its equation
// in standard, vertex, intercept, transformational or general conic form.
// Wrong answers are the correct equation with changed numbers or the
// equation of a distorted parabola.
class MEquationsParabolaZPCGenerator
    : public MConicQuestionGenerator<MEquationsParabolaZPCGenerator, MEquationsParabolaZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MEquationsParabolaZPCGenerator)

public:
    static constexpr int kTypeCode = 531;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kSpacing = 700;
    static constexpr double kGraphPlot = 2880.0;
    // Redraws of the parabola, wrong choices that keep being refused, and
    // whole builds: each bounded, a build that gives up failing the
    // question.
    static constexpr int kMaxParabolaDraws = 200;
    static constexpr int kMaxChoiceTries = 400;
    static constexpr int kMaxBuilds = 20;

    MEquationsParabolaZPCGenerator();
    ~MEquationsParabolaZPCGenerator() override;

    // The saved record: the base record, then int32 schema 1 and the five option ints in their
    // order: multiple choice, given kind, orientation, notation, answer
    // form. Values out of range are refused.

    // The equation of the parabola in one of the five forms.
    static MEquation formEquation(const MParabola& parabola, int form);
    // The equation as one item; with function notation f(v) = its right
    // side, v the first variable there (x when it has none).
    static MMathList equationAsMathList(const MEquation& equation, bool functionNotation);
    // Whether two equations describe the same curve (their coefficients
    // are proportional); false when either is not of degree two at most.
    static bool sameCurve(const MEquation& one, const MEquation& other);

    // --- The steps of a question, public for the tests ---

    // The kind actually given, drawn for "Any Equation".
    int drawGivenKind() const;
    // Draws the parabola for the kind in givenDrawn(); false when no
    // acceptable parabola came.
    bool makeParabola();
    MMathList buildGiven() const;
    // The parabola's equation in the asked form; with `store` the equation
    // (before function notation) becomes the source of perturbed choices.
    MMathList buildAnswer(MParabola parabola, bool store);
    // False when no wrong choice came.
    bool makeWrongChoice(MMathList& choice);
    const MParabola& parabola() const { return m_parabola; }
    const MEquation& answerEquation() const { return m_answerEquation; }
    int givenDrawn() const { return m_givenDrawn; }
    void setParabolaForTesting(const MParabola& parabola, int givenDrawn)
    {
        m_parabola = parabola;
        m_givenDrawn = givenDrawn;
    }

private:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    bool usesFunctionNotation() const;
    // False, keeping nothing, when the question already shows the curve;
    // else the curve is kept as shown.
    bool offerCurve(const MConicSection& conic);
    void setTexts(MExpQuestion& question);

    // Working members, rebuilt for every question and never saved.
    MParabola m_parabola;
    int m_givenDrawn = 0;
    MEquation m_answerEquation;
    // The coefficients of the curves the question shows so far.
    std::vector<std::array<double, 6>> m_shownCurves;
};
