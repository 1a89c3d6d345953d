#pragma once

#include "catalog/CriticalPoints.h"
#include "catalog/PresetVariants.h"
#include "graphs/MEmptyPlaneCache.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "model/MDeferredChoicesGenerator.h"
#include "model/MPreferences.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/functions/MExtremaIncreaseDecreaseOptions.h"
#include "math/expression/MTreeImageMemo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class MGeometryGraph;

// Extrema and intervals of increase and decrease: a random function
// (quadratic, cubic, quartic, rational, or when only extrema are asked a
// function of fractional powers) shown by its graph, its equation or both;
// the question asks for its relative (and, when chosen, absolute) extrema,
// for the open intervals where it increases and decreases, or for both,
// approximated to tenths. Wrong choices are the answers of other functions
// drawn with the same options.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MExtremaIncreaseDecreaseGenerator
    : public MDeclaredOptionsGenerator<MExtremaIncreaseDecreaseGenerator, MExtremaIncreaseDecreaseOptions,
                                       MDeferredChoicesGenerator>
{
    DECLARE_RUNTIME_CLASS(MExtremaIncreaseDecreaseGenerator)

public:
    using Values = MExtremaIncreaseDecreaseOptionValues;

    static constexpr int kTypeCode = 599;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kFreeResponseMargin = 1000;
    // A line of the answer measures 280 to 300 twips: free response takes
    // the answer's height in lines of this size, and the margin.
    static constexpr int kAnswerLineTwips = 320;
    static constexpr int kPlaneTwips = 2880;
    static constexpr int kWindow = 8;
    static constexpr int kChoiceCount = 5;
    static constexpr int kMaxDescriptionBytes = 55;
    // Wrong-choice attempts (over all four choices) that answer with a
    // plain integer instead of another function's answer, and the last
    // attempt before the build gives up.
    static constexpr int kFirstIntegerAttempt = 81;
    static constexpr int kLastIntegerAttempt = 98;
    static constexpr int kMaxChoiceAttempts = 140;
    // Draws of a function until its analysis succeeds (and, when every
    // problem must have extrema, finds one), and whole builds per
    // generateQuestion.
    static constexpr int kMaxFunctionDraws = 40;
    static constexpr int kMaxBuildAttempts = 20;
    // A draw inside a family repeated until it suits (a location other
    // than 0).
    static constexpr int kMaxLocationDraws = 100;

    MExtremaIncreaseDecreaseGenerator();
    ~MExtremaIncreaseDecreaseGenerator() override;

    // The declared options, then multiple choice taken gives the set its
    // spacing at once; free response leaves it alone.
    bool setAnswerFormat(int format) override;
    bool pullOptions() override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    const Values& liveOptions() const { return *m_options; }
    Values& liveOptions() { return *m_options; }

    // --- One build (MExtremaIncreaseDecreaseQuestions.cpp) ---------------------------

    // Families of randomFunction, by the index of the family draw.
    enum Family : int {
        FamilyQuadratic = 0,
        FamilyCubic = 1,
        FamilyQuartic = 2,
        FamilyRational = 4,
        FamilyRootOfLinear = 5,
        FamilyFractionalPowers = 10,
    };

    // What the analysis of one function finds: its critical points and the
    // points and intervals the answer lists, each list of ordered pairs in
    // ascending order of x.
    struct Analysis
    {
        MExpression function; // simplified (603)
        MSolutionSet critical;
        MMathList minima;   // every local minimum
        MMathList maxima;
        MMathList relativeMinima; // local minima that are not absolute
        MMathList relativeMaxima;
        MMathList absoluteMinima;
        MMathList absoluteMaxima;
        MMathList increasing;
        MMathList decreasing;
    };

    // A root of a linear function as its family draws it:
    // ±(k·x + k·j)^(2/3), a cusp, or ±(k·x + k·j)^(1/3); its one critical
    // number is -j.
    struct RootOfLinear
    {
        int k = 1;
        int j = 1;
        bool cusp = true;
        bool negated = false;
    };
    static MExpression rootOfLinear(const RootOfLinear& root);
    // A random function of the live options' families, as built (not yet
    // simplified); false when a bounded draw gave up. `family` tells which
    // family was drawn and `root`, for a root of a linear function, its
    // shape.
    bool randomFunction(MExpression& out, int* family = nullptr, RootOfLinear* root = nullptr) const;
    // What an analysis works out: the answer of a question that asks for
    // the intervals alone needs no extrema, one that does not tell absolute
    // extrema apart needs no far samples.
    struct Parts
    {
        bool extrema = true;
        bool absolute = true;
        bool intervals = true;
    };
    // The parts the live options' answers show.
    Parts partsAsked() const;
    // The analysis of f (simplified here); false when its critical numbers
    // cannot be listed, so that nothing true could be said of it. A part
    // not asked leaves its lists empty.
    static bool analyse(const MExpression& f, Analysis& out, Parts parts);
    static bool analyse(const MExpression& f, Analysis& out) { return analyse(f, out, Parts{true, true, true}); }
    // A derivative as differentiated, simplified, and its critical numbers
    // (found false when they cannot be listed): functions that differ by a
    // constant share it.
    struct Slope
    {
        bool found = false;
        MExpression derivative;
        CriticalNumbers numbers;
    };
    // The analyses a set has made (none for a failed one), by function and
    // parts, and the slopes, by derivative: the answers of wrong choices are
    // those of functions met before or differing from one by a constant.
    struct Memos
    {
        MTreeImageMemo<std::optional<Analysis>> analyses;
        MTreeImageMemo<Slope> slopes;
    };
    // analyse, recalling from and keeping in the memos.
    static bool analyse(const MExpression& f, Analysis& out, Parts parts, Memos& memos);
    // What analyse finds for the root of a linear function, read off its
    // shape: a cusp is the one extremum, at height 0, and the function is
    // monotonic on either side of -j. The exact analysis finds the same for
    // every one the family draws, at ten times a polynomial's cost.
    static bool analyseRootOfLinear(const RootOfLinear& root, Analysis& out, Parts parts);
    // The answer's vertical list by the live options.
    MMathList buildAnswer(const Analysis& analysis) const;
    // A pair with every finite coordinate rounded to the nearest tenth.
    static MMathObject approximatedPair(const MMathObject& pair);
    // The directions, description and the question's own directions text.
    void updateTexts(MExpQuestion& question);
    static const char* directionsFor(int find, bool differentiate, bool equationOnly);
    static const char* descriptionFor(int find);

    // The plane of a question: -8..8 both ways, f drawn with its marks.
    static std::unique_ptr<MGeometryGraph> buildPlane(const MExpression& f, bool fNotation);
    // The same on a copy of the empty plane, made once per set, notation
    // and preferences: its axes, grid and numbers cost as much as the curve.
    std::unique_ptr<MGeometryGraph> planeFor(const MExpression& f, bool fNotation);
    // The function the last question was built on, simplified.
    const MExpression& lastFunction() const { return m_lastFunction; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // A function of the live options whose analysis succeeds (and finds an
    // extremum when every problem must have one); false when the draws ran
    // out.
    bool drawAnalysedFunction(MExpression& shown, Analysis& analysis) const;
    // A random function and its analysis, as drawAnalysedFunction and the
    // wrong choices take them; false when the draw or the analysis fails.
    bool drawAndAnalyse(MExpression& out, Analysis& analysis, Parts parts) const;
    bool addWrongChoices(MExpQuestion& question) const;

    MExpression m_lastFunction;
    // Kept for the life of the set (a copy starts empty): an analysis reads
    // nothing but the function and the parts.
    mutable Memos m_memos;
    // The empty planes of planeFor, by notation ("y", "f(x)").
    MEmptyPlaneCache m_emptyPlanes;
};

// The catalogue's intervals topic: the extrema type asking only for the
// intervals of increase and decrease, saved under its own name.
DECLARE_PRESET_VARIANT(MFunctionsIncreaseDecreaseGenerator, MExtremaIncreaseDecreaseGenerator)
