#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MPreferences.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/functions/MFunctionInverseZPCOptions.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class MExpQuestion;
class MGeometryGraph;

// Inverse functions: a linear function, an odd power or odd root of a
// shifted and scaled variable, or a first-degree rational function, shown
// with its inverse. A question asks whether two functions shown are
// inverses ("Yes" or "No"), for the inverse, or for the inverse and a graph
// of both functions; the blank plane of a find-and-graph question has the
// two curves in red over it in the answer key. Odd roots of negative
// numbers are real, so every function drawn is one-to-one on the reals
// (the rational ones off their one pole).
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MFunctionInverseZPCGenerator
    : public MDeclaredOptionsGenerator<MFunctionInverseZPCGenerator, MFunctionInverseZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MFunctionInverseZPCGenerator)

public:
    static constexpr int kTypeCode = 591;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kFreeResponseSpacing = 1300;
    static constexpr int kMultipleChoiceSpacing = 200;
    // Bounds of the loops that draw until something suits: whole questions,
    // and pairs drawn for the wrong choices of one question.
    static constexpr int kMaxBuildAttempts = 10;
    static constexpr int kMaxWrongChoiceDraws = 200;

    enum Family {
        Linear = 0,
        PowerOrRadical = 1,
        Rational = 2,
    };

    MFunctionInverseZPCGenerator();
    ~MFunctionInverseZPCGenerator() override;

    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The spacing after each question of the set's own options.
    int takenSpacing() const;
    // A record taken without a family, loaded or pulled, gets linear
    // functions, as the panel would.
    void fieldsTaken(OptionValues& fields) { fields.keepSomeFamily(); }

    // Whether g undoes f and f undoes g: f(g(t)) = t and g(f(t)) = t at
    // sample points of their common domain (an odd root of a negative number
    // is real), at least a few of them defined both ways.
    static bool areInverses(const MExpression& f, const MExpression& g, char variable);
    // Whether two functions of the variable take the same values at sample
    // points (and are undefined at the same ones).
    static bool sameFunction(const MExpression& f, const MExpression& g, char variable);

    // The pair of the current family into first and second, in either order.
    void drawFunctionPair(MExpression& first, MExpression& second);
    // One problem from the live options: prompt, answer and the six
    // signature parameters after the type code.
    void buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& parameters);
    MMathList buildPrompt();
    MMathList buildAnswer();

    // Read-only views of the current problem, for tests.
    int family() const { return m_nFamily; }
    const MExpression& firstFunction() const { return m_firstFunction; }
    const MExpression& secondFunction() const { return m_secondFunction; }
    const MExpression& variable() const { return m_variable; }
    const MExpression& inverseName() const { return m_inverseName; }
    bool areInversesAnswer() const { return m_bAreInverses != 0; }
    char firstLetter() const { return m_chFirstLetter; }
    char secondLetter() const { return m_chSecondLetter; }
    // Sets the problem directly, for tests.
    void setFamilyForTesting(int family) { m_nFamily = family; }
    void setVariableForTesting(const MExpression& variable) { m_variable = variable; }
    // A smaller bound on the draws for wrong choices, for tests.
    void setMaxWrongChoiceDrawsForTesting(int draws) { m_nMaxWrongChoiceDraws = draws; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // The question's instruction text, the set's directions and description.
    void setTexts(MExpQuestion& question);
    bool fillWrongChoices(MExpQuestion& question);
    void addInverseLabel(MGeometryGraph& graph);

    void drawLinearPair(MExpression& function, MExpression& inverse);
    void drawPowerPair(MExpression& function, MExpression& inverse);
    void drawRationalPair(MExpression& function, MExpression& inverse);
    // A plane from -6 to 6 both ways, `twips` square, with axes; the empty
    // planes are made once under the current preferences and copied.
    std::unique_ptr<MGeometryGraph> plane(double twips);


    // Working members, rebuilt by every question and never saved.
    int m_nFamily = Linear;
    MExpression m_firstFunction;
    MExpression m_secondFunction;
    MExpression m_inverseName;
    MExpression m_variable;
    int m_bAreInverses = 0;
    char m_chFirstLetter = 'f';
    char m_chSecondLetter = 'g';
    std::unique_ptr<MGeometryGraph> m_pWorkGraph;
    std::unique_ptr<MGeometryGraph> m_pAnswerShape;
    // The inverses the current question shows, to keep the wrong choices
    // apart from the answer and each other by value: (x - 3)/2 and
    // (1/2)x - 3/2 are one inverse written two ways.
    std::vector<MExpression> m_shownInverses;
    int m_nMaxWrongChoiceDraws = kMaxWrongChoiceDraws;
    std::unique_ptr<MGeometryGraph> m_answerPlane;
    std::unique_ptr<MGeometryGraph> m_workPlane;
    std::optional<MPreferences> m_planesUnder;
};
