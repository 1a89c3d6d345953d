#pragma once

#include "graphs/conics/MEllipse.h"
#include "math/display/MMathList.h"
#include "questiontypes/conics/MConicQuestionGenerator.h"
#include "questiontypes/conics/MEquationsEllipseZPCOptions.h"

#include <array>
#include <memory>

class MExpQuestion;

// Equations of ellipses: every question describes an ellipse by one kind of
// given information (an equation in another form; vertices, co-vertices,
// foci, the centre, axis lengths, c squared, the eccentricity, an
// intercept; a graph) and asks for its equation in standard or general
// conic form. Wrong answers are equations of distorted ellipses.
class MEquationsEllipseZPCGenerator
    : public MConicQuestionGenerator<MEquationsEllipseZPCGenerator, MEquationsEllipseZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MEquationsEllipseZPCGenerator)

public:
    static constexpr int kTypeCode = 535;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kSpacing = 1300;
    static constexpr double kGraphPlot = 2880.0;
    // Wrong choices that keep being refused, and whole builds: each
    // bounded, a build that gives up failing the question.
    static constexpr int kMaxChoiceTries = 400;
    static constexpr int kMaxBuilds = 20;

    MEquationsEllipseZPCGenerator();
    ~MEquationsEllipseZPCGenerator() override;

    // The saved record: the base record, then int32 schema 1 and the five option ints in their
    // order: multiple choice, given kind, answer form, whole numbers only,
    // centre at origin. Values out of range are refused.

    // Whether the kind shows a focal distance (foci, c squared, a focus, the
    // eccentricity), which "Avoid fractions and radicals" keeps whole.
    static bool showsFocalDistance(int given);

    // --- The steps of a question, public for the tests ---

    // Draws the kind actually used and the ellipse; false when no ellipse
    // met the conditions.
    bool drawEllipse();
    MMathList buildGiven();
    MMathList buildAnswer(const MEllipse& ellipse) const;
    const MEllipse& ellipse() const { return m_ellipse; }
    int givenDrawn() const { return m_givenDrawn; }
    void setEllipseForTesting(const MEllipse& ellipse, int givenDrawn)
    {
        m_ellipse = ellipse;
        m_givenDrawn = givenDrawn;
    }

private:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    // False when no distorted ellipse came.
    bool makeWrongChoice(MMathList& choice);
    void setTexts(MExpQuestion& question);

    // Working members, rebuilt for every question and never saved.
    MEllipse m_ellipse;
    int m_givenDrawn = 0;
};
