#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MPreferences.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/functions/MPowerFunctionsOptions.h"

#include <memory>
#include <optional>
#include <vector>

class MGeometryGraph;

// Power functions: f(x) = k·x^p with a positive constant of variation k and
// a power p of one of ten exponent kinds (even and odd positive and negative
// integers, and positive and negative fractions with odd or even
// numerators and denominators), asking for some of its properties and a
// sketch of its graph. Odd roots of negative numbers are real, so x^(1/3)
// has every real number in its domain. Wrong answers are the answers of
// power functions of other kinds.
//
// The set's saved fields are its MPowerFunctionsOptionFields; the builders
// read the live options (the panel's fields once the set has its panel),
// never the saved copies, so that samples follow the controls.
class MPowerFunctionsGenerator
    : public MDeclaredSpacedModernGenerator<MPowerFunctionsGenerator, MPowerFunctionsOptions,
                                            MPowerFunctionsOptionFields>,
      public MPowerFunctionsOptionFields
{
    DECLARE_RUNTIME_CLASS(MPowerFunctionsGenerator)

public:
    using Options = MPowerFunctionsOptions;
    using Fields = MPowerFunctionsOptionFields;

    static constexpr int kTypeCode = 5009;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kKindCount = 10;
    // Answer spaces: multiple choice; free response a line for each part
    // asked and two more, beside the blank graph, or the answer graph alone.
    static constexpr int kCompactAnswerSpace = 300;
    static constexpr int kLineSpace = 400;
    static constexpr int kBesideGraphSpace = 800;
    static constexpr int kAnswerGraphSpace = 2800;
    // Draws of a fraction until it is no integer, and of another kind for a
    // wrong answer; past them the build asks for a restart.
    static constexpr int kMaxFractionDraws = 100;
    static constexpr int kMaxOtherKindDraws = 100;
    // Draws of a wrong answer until its property list differs from those of
    // the question's other choices.
    static constexpr int kMaxRepeatedListDraws = 200;

    MPowerFunctionsGenerator();
    ~MPowerFunctionsGenerator() override;

    // A loaded record is repaired as the panel's rules would (keepWorkable),
    // so that a record asking nothing still builds.
    void fieldsLoaded(Fields& fields) { fields.keepWorkable(); }

    // The exponent kind of the last question built from scratch.
    int lastKind() const { return m_nLastKind; }
    // The last build's power (numerator over a positive denominator, in
    // lowest terms, sign included) and constant (kNumerator over
    // kDenominator).
    int powerNumerator() const { return m_nPowerNumerator; }
    int powerDenominator() const { return m_nPowerDenominator; }
    const MExpression& power() const { return m_power; }
    const MExpression& constant() const { return m_constant; }
    const MExpression& function() const { return m_function; }

    // The kind a power belongs to by its parity class: the six answer
    // families are (0, 5), (1, 4), (2, 8), (3, 7), 6 and 9.
    static int familyOf(int kind);
    // The answer text of the live options for a power of the given kind
    // (no wrong-answer substitutions).
    MMathList answerText(int kind) const;

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    // Never asked for: the wrong choices are rebuilt problems.
    void makeWrongChoice(MMathList& out) override;

    // The kind drawn for a wrong answer: any other, never 0 for 5 nor 5 for
    // 0; -1 when the bound ran out.
    int drawOtherKind() const;
    // Whether a question's earlier choice (its answer or a wrong answer)
    // prints this property list; never for an empty one (a sketch alone).
    bool printsLikeAnEarlierChoice(const MMathList& text) const;
    // p and k by the kind; false when a fraction stayed an integer.
    bool drawPowerAndConstant(int kind);
    MMathList buildAnswerText(int kind, bool substitute) const;
    // A plane from -8 to 8 both ways, `side` twips square, with axes x and
    // f(x) when `axes`.
    static std::unique_ptr<MGeometryGraph> makePlane(const char* name, double side, bool axes);
    void addSketchGraphs(const MMathList& text, bool forQuestion);
    // A copy of the empty plane with axes, small (answer graphs) or large
    // (the work graph), made once under the current preferences.
    std::unique_ptr<MGeometryGraph> planeWithAxes(bool small);

    int m_nLastKind = 0;

private:
    MGeometryGraph* m_pGraph = nullptr;
    MGeometryGraph* m_pSmallGraph = nullptr;
    // The property lists the question being built prints so far, as typed
    // text: its answer's, then its wrong answers'. Not saved.
    std::vector<CString> m_printedLists;
    int m_nPowerNumerator = 2;
    int m_nPowerDenominator = 1;
    MExpression m_power;
    MExpression m_constant;
    MExpression m_function;
    // The empty planes with their axes, copied for every graph: a question
    // draws five small ones and a large one, and the axes, grid and numbers
    // cost as much as the curves. They depend only on the preferences they
    // were made under.
    std::unique_ptr<MGeometryGraph> m_smallPlane;
    std::unique_ptr<MGeometryGraph> m_workPlane;
    std::optional<MPreferences> m_planesUnder;
};
