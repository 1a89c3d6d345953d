#pragma once

#include "graphs/conics/MParabola.h"
#include "graphs/conics/MVertexFormMemo.h"
#include "math/display/MMathList.h"
#include "questiontypes/conics/ConicQuestionSupport.h"
#include "questiontypes/conics/MConicQuestionGenerator.h"
#include "questiontypes/conics/MPropertiesParabolaZPCOptions.h"

#include <array>
#include <memory>
#include <set>

class MExpQuestion;
class MGeometryGraph;

// Properties of parabolas: every question gives a parabola's equation in one
// of six forms (standard, vertex, intercept, transformational, general conic
// or with its terms shuffled over both sides), "y = ..." or in function
// notation, and asks for some of its vertex, focus, axis of symmetry,
// directrix, direction of opening, minimum or maximum value, latus rectum
// and intercepts, for a sketch, or for both. A sketch's answer is a small
// graph of the parabola with the asked properties written beside it (and
// marked on it when wanted); a blank plane can go with the question, with
// the key as a red overlay. Wrong answers come from nearby parabolas and,
// when the direction of opening alone is asked, from the other directions.
class MPropertiesParabolaZPCGenerator
    : public MConicQuestionGenerator<MPropertiesParabolaZPCGenerator, MPropertiesParabolaZPCOptions>,
      public conicquestions::PropertiesSizes
{
    DECLARE_RUNTIME_CLASS(MPropertiesParabolaZPCGenerator)

public:
    static constexpr int kTypeCode = 530;
    static constexpr int32_t kOptionsSchema = 1;
    // The shuffled form that "Any" draws half of the time.
    static constexpr int kShuffledForm = 5;
    // The parabola the wrong choices start from is drawn afresh at every
    // this many attempts, so that one whose near variants keep repeating
    // answers is left behind.
    static constexpr int kRedrawEvery = 20;
    // Wrong choices that keep being refused give the question up after this
    // many tries; the question is then built again a bounded number of
    // times, and a set whose every build gave up reports the failure.
    static constexpr int kMaxChoiceTries = 400;
    static constexpr int kMaxBuilds = 20;
    // A parabola this set has already built a question of is drawn again at
    // most this many times.
    static constexpr int kMaxRepeatRedraws = 50;

    MPropertiesParabolaZPCGenerator();
    ~MPropertiesParabolaZPCGenerator() override;

    // The saved record: the base record, then int32 schema 1 and the seventeen option ints in
    // their order: multiple choice, equation form, orientation, notation,
    // vertex at origin, blank graph, sketch, vertex, focus, axis of
    // symmetry, directrix, min/max, direction, latus rectum, side intercept,
    // hard intercepts, marks. An equation form or orientation out of range
    // is read as the nearest one, a record asking nothing as a sketch; other
    // values out of range are refused.

    // The equation form and orientation brought into range and, for a
    // record otherwise in range that asks nothing, the sketch on.
    static OptionArray repairedOptions(const OptionArray& values);
    static int spacingFor(const OptionValues& options);
    // The asked properties' names as the texts write them, joined.
    static QString propertyList(const OptionValues& options);

    // --- The steps of a question, public for the tests ---

    // The equation of the parabola in a drawn form (0..5).
    static MEquation formEquation(const MParabola& parabola, int form);
    // False when no parabola fitted.
    bool drawRandomParabola(bool keepOrientation, bool vertical);
    MMathList buildPrompt();
    MMathList propertiesText(const MParabola& parabola) const;
    MMathList buildAnswer(const MParabola& parabola) const;
    const MParabola& parabola() const { return m_parabola; }
    int formDrawn() const { return m_formDrawn; }
    int wrongChoiceAttempts() const { return m_wrongChoiceAttempts; }
    void setWrongChoiceAttemptsForTesting(int attempts) { m_wrongChoiceAttempts = attempts; }
    // Built prompt graphs not yet handed to a question (none after a build).
    bool holdsPromptGraphs() const { return m_workGraph || m_answerGraph; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    void drawParabolaOnGraph(MGeometryGraph& graph, const MParabola& parabola, double size) const;
    void updateTexts(MExpQuestion& question);
    void addFixedChoices(MExpQuestion& question, int& next);
    // False when no nearby parabola could be had.
    bool makeWrongChoice(MMathList& choice);

    // Working members, rebuilt for every question and never saved.
    MParabola m_parabola;
    std::unique_ptr<MGeometryGraph> m_workGraph;
    std::unique_ptr<MGeometryGraph> m_answerGraph;
    int m_formDrawn = 0;
    int m_propertyCount = 0;
    // Counts the attempts at wrong choices of every question this set
    // builds, so that the redraw falls at every 20th attempt overall.
    int m_wrongChoiceAttempts = 0;
    // The opening and vertex of the parabolas a sketch question shows: one
    // that would look the same as one already shown is refused before its
    // graph is drawn.
    conicquestions::ShownShapes m_shownParabolas;
    // The signatures of the parabolas this set (or this worker's copy of it)
    // has built questions of: a set takes each parabola once, so a repeat is
    // drawn again before its choices and graphs are made for nothing (the
    // easy options allow only a few dozen parabolas).
    std::set<std::array<int, 3>> m_builtParabolas;
    conicquestions::PlaneCache m_planes{kWindow};
    // The vertex forms built for the draws and the wrong choices: a repeat
    // drawn again, or a neighbour met again, is not built again.
    MVertexFormMemo m_builtForms;
};
