#pragma once

#include "graphs/conics/MConicCircle.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MOrderedPair.h"
#include "questiontypes/conics/MConicQuestionGenerator.h"
#include "questiontypes/conics/MEquationsCircleZPCOptions.h"

#include <array>
#include <memory>

class MExpQuestion;

// Equations of circles: every question describes a circle by one kind of
// given information (an equation in another form, perhaps translated; the
// centre with the radius, area, circumference, a point or a tangent line;
// the quadrant of the centre with tangent lines; the ends of a diameter;
// three points; a graph) and asks for its equation in standard or general
// conic form. Wrong answers are equations of distorted circles, of a
// mangled translation, or a perturbed general equation.
class MEquationsCircleZPCGenerator
    : public MConicQuestionGenerator<MEquationsCircleZPCGenerator, MEquationsCircleZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MEquationsCircleZPCGenerator)

public:
    static constexpr int kTypeCode = 533;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kSpacing = 1300;
    static constexpr double kGraphPlot = 2880.0;
    // Draws of a circle that must pass a further test (tangent lines, a
    // centre of halves), wrong choices that keep being refused, and whole
    // builds: each bounded, a build that gives up failing the question.
    static constexpr int kMaxCircleDraws = 400;
    static constexpr int kMaxChoiceTries = 400;
    static constexpr int kMaxBuilds = 20;

    MEquationsCircleZPCGenerator();
    ~MEquationsCircleZPCGenerator() override;

    // The saved record: the base record, then int32 schema 1 and the five option ints in their
    // order: multiple choice, given kind, answer form, whole numbers only,
    // centre at origin. Values out of range are refused.

    // --- The steps of a question, public for the tests ---

    // Draws the kind, the translation and the circle; false when no circle
    // met the kind's conditions.
    bool drawProblem();
    // "Tangent to ..." for the kind with tangent lines; false for a circle
    // whose lines cannot be told from its quadrant.
    bool buildTangentLines();
    MMathList buildGiven();
    MMathList buildAnswer(const MConicCircle& circle, bool correct);
    const MConicCircle& circle() const { return m_circle; }
    int givenDrawn() const { return m_givenDrawn; }
    int shiftX() const { return m_shiftX; }
    int shiftY() const { return m_shiftY; }
    const MMathList& tangentText() const { return m_tangentText; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    bool makeCircle();
    CString translationText() const;
    // False when no valid wrong circle came.
    bool makeWrongChoice(MMathList& choice);
    void setTexts(MExpQuestion& question);

    // Working members, rebuilt for every question and never saved.
    MConicCircle m_circle;
    int m_givenDrawn = 0;
    MEquation m_answerEquation;
    std::array<MOrderedPair, 5> m_points;
    int m_shiftX = 0;
    int m_shiftY = 0;
    MMathList m_tangentText;
};
