#pragma once

#include "graphs/MLineMemo.h"
#include "graphs/conics/MHyperbola.h"
#include "math/display/MMathList.h"
#include "questiontypes/conics/ConicQuestionSupport.h"
#include "questiontypes/conics/MConicQuestionGenerator.h"
#include "questiontypes/conics/MPropertiesHyperbolasZPCOptions.h"

#include <array>
#include <memory>

class MExpQuestion;
class MGeometryGraph;

// Properties of hyperbolas: every question gives a hyperbola's equation
// (standard form, general conic form or with its terms shuffled) and asks
// for some of its vertices, foci, asymptotes, direction of opening, axis
// lengths, latus rectum and eccentricity, for a sketch, or for both. A
// sketch's answer is a small graph of the hyperbola, with its central
// rectangle and asymptotes when wanted, the asked points marked when wanted
// and the asked properties written beside it; a blank plane can go with the
// question, with the key as a red overlay. Wrong answers come from nearby
// hyperbolas and, when the direction or one axis length alone is asked,
// from fixed or random values.
class MPropertiesHyperbolasZPCGenerator
    : public MConicQuestionGenerator<MPropertiesHyperbolasZPCGenerator, MPropertiesHyperbolasZPCOptions>,
      public conicquestions::PropertiesSizes
{
    DECLARE_RUNTIME_CLASS(MPropertiesHyperbolasZPCGenerator)

public:
    static constexpr int kTypeCode = 536;
    static constexpr int32_t kOptionsSchema = 1;
    // The hyperbola the wrong choices start from is drawn afresh after
    // this many attempts, so that one that has no distinct neighbours
    // left does not hold the search.
    static constexpr int kRedrawEvery = 20;
    // A hyperbola that cannot be drawn, or wrong choices that keep being
    // refused, give the question up after this many tries; the question
    // is then built again a bounded number of times, and a set that still
    // has none fails through the controller.
    static constexpr int kMaxChoiceTries = 400;
    // Nearby hyperbolas tried for one wrong choice, and perturbations tried
    // for one that fits the plane.
    static constexpr int kMaxShapeTries = 100;
    static constexpr int kMaxFitTries = 50;
    static constexpr int kMaxBuilds = 20;

    MPropertiesHyperbolasZPCGenerator();
    ~MPropertiesHyperbolasZPCGenerator() override;

    // The saved record: the base record, then int32 schema 1 and the sixteen option ints in their
    // order: multiple choice, given form, orientation, centre at origin,
    // blank graph, sketch, central rectangle, vertices, foci, asymptotes,
    // direction, conjugate axis, transverse axis, latus rectum,
    // eccentricity, marks. See repairedOptions for what loading repairs;
    // other values out of range are refused.

    // What a stored record the panel could not have made is read as: a
    // given form or an orientation outside the panel's choices is brought
    // to the nearest one, and a record asking nothing sketches, as the
    // panel would have it.
    static OptionArray repairedOptions(OptionArray values);
    static int spacingFor(const OptionValues& options);
    // The asked properties' names as the texts write them.
    static QString propertyNames(const OptionValues& options);

    // --- The steps of a question, public for the tests ---

    // False when no hyperbola met the conditions.
    bool drawRandomHyperbola();
    MMathList propertiesText(const MHyperbola& hyperbola) const;
    // Empty when the hyperbola cannot be drawn on the plane.
    MMathList buildAnswer(const MHyperbola& hyperbola) const;
    const MHyperbola& hyperbola() const { return m_hyperbola; }
    int formDrawn() const { return m_formDrawn; }
    int wrongChoiceAttempts() const { return m_wrongChoiceAttempts; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    MMathList buildPrompt();
    bool drawHyperbolaOnGraph(MGeometryGraph& graph, const MHyperbola& hyperbola, double size) const;
    void updateTexts(MExpQuestion& question);
    void addFixedChoices(MExpQuestion& question, int& next);
    // False when no nearby hyperbola fitted the plane.
    bool makeWrongChoice(MMathList& choice);

    // Working members, rebuilt for every question and never saved.
    MHyperbola m_hyperbola;
    std::unique_ptr<MGeometryGraph> m_workGraph;
    std::unique_ptr<MGeometryGraph> m_answerGraph;
    int m_formDrawn = 0;
    int m_propertyCount = 0;
    int m_wrongChoiceAttempts = 0;
    // (h, k, sx, sy, opening) of the hyperbolas a sketch question shows: a
    // nearby hyperbola already shown is refused before its graph is drawn.
    conicquestions::ShownShapes m_shownHyperbolas;
    conicquestions::PlaneCache m_planes{kWindow};
    // The asymptotes solved for earlier graphs: a flipped neighbour, and
    // the question's own hyperbola on its two planes, draw the same lines.
    mutable MLineMemo m_asymptoteLines;
};
