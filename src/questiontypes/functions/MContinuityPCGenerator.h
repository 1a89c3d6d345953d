#pragma once

#include "math/display/MMathList.h"
#include "math/display/MPiecewiseFunction.h"
#include "math/expression/MExpression.h"
#include "model/MDeferredChoicesGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/functions/MContinuityPCLocations.h"
#include "questiontypes/functions/MContinuityPCOptions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class MGeometryGraph;

// Continuity: a function with discontinuities at known places (a jump, a
// hole, a vertical asymptote) or a clearly or deceptively continuous one,
// as a formula and optionally on a plane; the question asks whether it is
// continuous at given x-values, where and how it is not, or on which
// intervals it is.
//
// The options live twice: as the set's saved fields and as its live
// options (MQueryOptionsRecord: the panel's fields once it has its panel),
// which the builders read, so that samples follow the controls.
class MContinuityPCGenerator : public MDeferredChoicesGenerator
{
    DECLARE_RUNTIME_CLASS(MContinuityPCGenerator)

public:
    using Values = MContinuityPCOptionValues;

    static constexpr int kTypeCode = 516;
    static constexpr int32_t kOptionsSchema = 2;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kFreeResponseMargin = 1000;
    // A location is an integer in [-n, n]; the builders need n >= 2 to
    // place two different points, and more than a small bound would put
    // them off the plane.
    static constexpr int kSmallestRange = 2;
    static constexpr int kLargestRange = 20;
    // Bounds of the loops that draw until something suits: whole questions
    // per generateQuestion, draws of one function, candidates per wrong
    // choice.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxFunctionDraws = 200;
    static constexpr int kMaxCandidates = 200;

    // The kinds a question is drawn as.
    enum Kind : int {
        KindJump = 0,
        KindRemovable = 1,
        KindEssential = 2,
        KindOscillating = 3,
        KindStep = 4,
        KindPoint = 5,
        KindInfinite = 6,
        KindClearlyContinuous = 7,
        // A removable discontinuity where the function has a value of its own.
        KindRemovableValued = 11,
        KindPointValued = 15,
    };

    MContinuityPCGenerator();
    ~MContinuityPCGenerator() override;

    // Base record, int32 schema 2, then the options: two ints, the range
    // text, twelve ints and last the function-graph flag. Schema 1 records
    // lack that flag and take the blank-graph flag for it.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;
    int takenSpacing() const;

    MContinuityPCOptions* options() { return static_cast<MContinuityPCOptions*>(optionsPanel()); }
    const Values& savedOptions() const { return m_saved; }
    const Values& liveOptions() const { return *m_options; }
    // False, changing nothing, when an int is out of its range. A range
    // text outside [2, 20] is clamped, a text "2" read as "3", and the
    // oscillating flag cleared (no control sets it, and no oscillating
    // function is built).
    bool setOptionValues(const Values& values);
    static bool optionsAreValid(const Values& values);
    // The range text clamped into [kSmallestRange, kLargestRange] (leading
    // digits, as typed; none reads as 0).
    static int rangeOf(const CString& text);
    static CString repairedRange(const CString& text);

    // An integer in [-n, n], n the live options' range, clamped.
    int randomLocation() const;
    void setContinuityTexts(MExpQuestion& question);

    // --- One build (MContinuityPCFunctions.cpp, MContinuityPCAnswers.cpp) ---------

    // The working values of one build.
    struct Problem
    {
        int kind = KindJump;
        bool tricky = false;
        MExpression variable;
        MExpression display;          // the formula, for kinds not drawn piecewise
        MPiecewiseFunction piecewise; // kinds 0, 4, 11, 15
        MExpression h;                // the location H
        MContinuityPCLocations locations;
        int centreX = 0;
        int centreY = 0;

        bool drawnPiecewise() const;
    };

    // The function of a new problem; false when a bounded draw gave up.
    bool buildFunction(Problem& problem) const;
    // The planes of the problem on the question, as the options ask.
    void buildGraph(const Problem& problem, MExpQuestion& question) const;

    // The answer and the points the prompt asks about (complexity 0).
    struct Answer
    {
        MMathList list;
        MContinuityPCLocations stated;
        std::vector<MExpression> asked;
    };
    // False when no sample point could be drawn for a continuous function.
    bool buildAnswer(const Problem& problem, Answer& answer) const;
    MMathList buildPrompt(const Problem& problem, const Answer& answer) const;
    // Fills choices 1 to 4; false when a choice found no acceptable
    // candidate within the bound.
    bool addWrongChoices(const Problem& problem, const Answer& answer, MExpQuestion& question) const;

    // A wrong choice and what it states.
    struct Candidate
    {
        MMathList list;
        MContinuityPCLocations stated;
    };
    Candidate makeCandidate(const Problem& problem, const Answer& answer, int attempt) const;

    // The lines of a classification (one per kind found, in the order
    // jump, removable, infinite, oscillating), or "Continuous"; with
    // `asked`, the points each names are added to it.
    MMathList classificationLines(const MContinuityPCLocations& locations, std::vector<MExpression>* asked) const;
    // The intervals of continuity; `bracketOf` gives the separator after a
    // jump location.
    static MMathList intervals(const MContinuityPCLocations& locations,
                               const std::function<const char*(const MExpression&)>& bracketOf);
    // The intervals' separator after jump location u of the piecewise
    // function: closed on the side whose one-sided limit is the value.
    static const char* jumpSeparator(const Problem& problem, const MExpression& u);

protected:
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    MExpression halved(const MExpression& value) const;

    MQueryOptionsRecord<MContinuityPCOptions> m_options{*this};
    Values m_saved;
};
