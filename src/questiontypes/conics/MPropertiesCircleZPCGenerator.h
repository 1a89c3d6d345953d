#pragma once

#include "graphs/conics/MConicCircle.h"
#include "math/display/MMathList.h"
#include "questiontypes/conics/ConicQuestionSupport.h"
#include "questiontypes/conics/MConicQuestionGenerator.h"
#include "questiontypes/conics/MPropertiesCircleZPCOptions.h"

#include "model/MPreferences.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class MExpQuestion;
class MGeometryGraph;

// Properties of circles: every question gives a circle's equation (standard
// form, general conic form or a scrambled general equation) and asks for
// its centre, its radius or both, for a sketch, or for both. A sketch's
// answer is a small graph of the circle, with its centre marked and the
// asked properties written beside it; a blank plane can go with the
// question, with the key as a red overlay. Wrong answers come from
// distorted circles and, when only the radius is asked, from the radius
// squared, half of it and random values.
class MPropertiesCircleZPCGenerator
    : public MConicQuestionGenerator<MPropertiesCircleZPCGenerator, MPropertiesCircleZPCOptions>,
      public conicquestions::PropertiesSizes
{
    DECLARE_RUNTIME_CLASS(MPropertiesCircleZPCGenerator)

public:
    static constexpr int kTypeCode = 532;
    static constexpr int32_t kOptionsSchema = 1;
    // A circle that cannot be drawn, or wrong choices that keep being
    // refused, give the question up after this many tries; the question
    // is then built again a bounded number of times.
    static constexpr int kMaxChoiceTries = 400;
    static constexpr int kMaxBuilds = 20;

    MPropertiesCircleZPCGenerator();
    ~MPropertiesCircleZPCGenerator() override;

    // The saved record: the base record, then int32 schema 1 and the eight option ints in their
    // order: multiple choice, given form, centre at origin, blank graph,
    // sketch, centre, radius, centre mark. Values out of range are refused.

    static int spacingFor(const OptionValues& options);

    // --- The steps of a question, public for the tests ---

    // False when no circle met the conditions.
    bool drawCircle();
    // "Center: (h, k)" and "Radius: r" as the options ask, on lines.
    MMathList buildProperties(const MConicCircle& circle) const;
    MMathList buildAnswer(const MConicCircle& circle) const;
    const MConicCircle& circle() const { return m_circle; }
    int formDrawn() const { return m_formDrawn; }
    void setCircleForTesting(const MConicCircle& circle) { m_circle = circle; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    MMathList buildPrompt();
    void drawAnswerGraph(MGeometryGraph& graph, const MConicCircle& circle, double size) const;
    void setTexts(MExpQuestion& question);
    std::unique_ptr<MGeometryGraph> planeWithAxes(double plot) const;
    void addRadiusWrongChoices(MExpQuestion& question, int& next);
    // False when no distorted circle fitted the plane.
    bool makeWrongChoice(MMathList& choice);

    // Working members, rebuilt for every question and never saved.
    MConicCircle m_circle;
    std::unique_ptr<MGeometryGraph> m_workGraph;
    std::unique_ptr<MGeometryGraph> m_answerGraph;
    int m_formDrawn = 0;
    int m_propertyCount = 0;
    // (h, k, r) of the circles the question shows, as numbers: a distorted
    // circle already shown is refused before its graph is drawn.
    conicquestions::ShownShapes m_shownCircles;
    conicquestions::PlaneCache m_planes{kWindow};
};
