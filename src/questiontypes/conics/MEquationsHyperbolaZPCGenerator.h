#pragma once

#include "graphs/conics/MHyperbola.h"
#include "math/display/MMathList.h"
#include "questiontypes/conics/MConicQuestionGenerator.h"
#include "questiontypes/conics/MEquationsHyperbolaZPCOptions.h"

#include <array>
#include <memory>

class MExpQuestion;

// Equations of hyperbolas: every question describes a hyperbola by one kind
// of given information (its equation in the other form; the vertices or the
// foci with the conjugate axis, the asymptotes, the foci, the focal distance
// or the central rectangle's perimeter; the centre with the axis lengths or
// the rectangle; the eccentricity; a graph) and asks for its equation in
// standard or general conic form. Wrong answers are equations of perturbed
// copies of the hyperbola.
class MEquationsHyperbolaZPCGenerator
    : public MConicQuestionGenerator<MEquationsHyperbolaZPCGenerator, MEquationsHyperbolaZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MEquationsHyperbolaZPCGenerator)

public:
    static constexpr int kTypeCode = 537;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kSpacing = 1300;
    static constexpr double kGraphPlot = 2880.0;
    // The window the graph kind's hyperbola is drawn to fit: its central
    // rectangle lies within -5..5.
    static constexpr int kGraphRange = 8;
    // Largest general-form coefficient where a general form is shown or asked.
    static constexpr int kGeneralFormBound = 400;
    // Wrong choices that keep being refused, and whole builds: each bounded,
    // a build that gives up failing the question.
    static constexpr int kMaxChoiceTries = 200;
    static constexpr int kMaxBuilds = 20;

    MEquationsHyperbolaZPCGenerator();
    ~MEquationsHyperbolaZPCGenerator() override;

    // The saved record: the base record, then int32 schema 1 and the six option ints in their
    // order: multiple choice, given kind, orientation, answer form, whole
    // numbers only, centre at origin. Values out of range are refused.

    // --- The steps of a question, public for the tests ---

    // The kind actually used and the random hyperbola; false when no
    // hyperbola met the coefficient bound.
    bool drawHyperbola();
    // The prompt of the kind drawn; empty when it could not be drawn.
    MMathList buildGiven();
    // The equation of `hyperbola` in the form asked for.
    MMathList buildAnswer(const MHyperbola& hyperbola) const;
    const MHyperbola& hyperbola() const { return m_hyperbola; }
    int givenDrawn() const { return m_givenDrawn; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    // False when no changed copy came.
    bool makeWrongChoice(MMathList& choice);
    void setTexts(MExpQuestion& question);
    MMathList buildGraph() const;

    // Working members, rebuilt for every question and never saved.
    MHyperbola m_hyperbola;
    int m_givenDrawn = 0;
};
