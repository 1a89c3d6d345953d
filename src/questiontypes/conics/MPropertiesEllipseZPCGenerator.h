#pragma once

#include "graphs/conics/MEllipse.h"
#include "math/display/MMathList.h"
#include "questiontypes/conics/ConicQuestionSupport.h"
#include "questiontypes/conics/MConicQuestionGenerator.h"
#include "questiontypes/conics/MPropertiesEllipseZPCOptions.h"

#include <array>
#include <memory>

class MExpQuestion;
class MGeometryGraph;

// Properties of ellipses: every question gives an ellipse's equation
// (standard form, general conic form or a scrambled general equation) and
// asks for some of its centre, vertices, co-vertices, foci, axis lengths,
// latus rectum and eccentricity, for a sketch, or for both. A sketch's
// answer is a small graph of the ellipse, with the asked points marked when
// wanted and the asked properties written beside it; a blank plane can go
// with the question, with the key as a red overlay. Wrong answers come from
// distorted ellipses and, when one length or the eccentricity alone is
// asked, from random values.
class MPropertiesEllipseZPCGenerator
    : public MConicQuestionGenerator<MPropertiesEllipseZPCGenerator, MPropertiesEllipseZPCOptions>,
      public conicquestions::PropertiesSizes
{
    DECLARE_RUNTIME_CLASS(MPropertiesEllipseZPCGenerator)

public:
    static constexpr int kTypeCode = 534;
    static constexpr int32_t kOptionsSchema = 1;
    // An ellipse that cannot be drawn, or wrong choices that keep being
    // refused, give the question up after this many tries; the question
    // is then built again a bounded number of times.
    static constexpr int kMaxChoiceTries = 400;
    static constexpr int kMaxBuilds = 20;

    MPropertiesEllipseZPCGenerator();
    ~MPropertiesEllipseZPCGenerator() override;

    // The saved record: the base record, then int32 schema 1 and the fourteen option ints in
    // their order: multiple choice, given form, centre at origin, blank
    // graph, sketch, marks, vertices, foci, co-vertices, centre, major axis,
    // minor axis, latus rectum, eccentricity. Values out of range are
    // refused.

    static int spacingFor(const OptionValues& options);
    // The asked properties' names as the texts write them.
    static QString propertyNames(const OptionValues& options);

    // --- The steps of a question, public for the tests ---

    // False when no ellipse met the conditions.
    bool drawEllipse();
    MMathList buildProperties(const MEllipse& ellipse) const;
    MMathList buildAnswer(const MEllipse& ellipse) const;
    const MEllipse& ellipse() const { return m_ellipse; }
    int formDrawn() const { return m_formDrawn; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    MMathList buildPrompt();
    void drawAnswerGraph(MGeometryGraph& graph, const MEllipse& ellipse, double size) const;
    void setTexts(MExpQuestion& question);
    void addNumericWrongChoices(MExpQuestion& question, int& count);
    // False when no distorted ellipse fitted the plane.
    bool makeWrongChoice(MMathList& choice);

    // Working members, rebuilt for every question and never saved.
    MEllipse m_ellipse;
    std::unique_ptr<MGeometryGraph> m_workGraph;
    std::unique_ptr<MGeometryGraph> m_answerGraph;
    int m_formDrawn = 0;
    int m_propertyCount = 0;
    // (h, k, sx, sy) of the ellipses the question shows: a distorted
    // ellipse already shown is refused before its graph is drawn.
    conicquestions::ShownShapes m_shownEllipses;
    conicquestions::PlaneCache m_planes{kWindow};
};
