#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/counting/MInductionOptions.h"

#include <cstdint>
#include <functional>
#include <vector>

// Proofs by mathematical induction of conjectures about every positive
// integer n: summation formulas, divisibility statements and the
// inequalities a^n >= b·n. The answer key is either the whole proof (anchor
// step, inductive hypothesis, inductive step with its worked chain,
// conclusion) or only the statements P_1, P_k and P_(k+1) that the options
// name. Questions are free response: a proof has no wrong answers.
//
// The worked chains are built node by node and given only the light tidy
// (710), so each line keeps the shape it was written in.
//
// The builders of the three kinds live in InductionSummations.cpp,
// InductionDivisibility.cpp and InductionInequalities.cpp.
class MInductionGenerator
    : public MDeclaredModernGenerator<MInductionGenerator, MInductionOptions, MInductionOptionFields>,
      public MInductionOptionFields
{
    DECLARE_RUNTIME_CLASS(MInductionGenerator)

public:
    using Options = MInductionOptions;
    using Fields = MInductionOptionFields;

    static constexpr int kTypeCode = 540;
    static constexpr int32_t kOptionsSchema = 1;
    // Draws of one family's parameters before the build asks for a restart.
    // The rarest family, the cubic divisibility, accepts one draw in about
    // 120, so this is never reached in practice.
    static constexpr int kMaxParameterDraws = 5000;
    // A summation whose first three terms exceed this is drawn again.
    static constexpr double kMaxLeadingTerm = 1000.0;
    // Between the prompt and the answer's space.
    static constexpr int kAnswerMargin = 50;
    // The blanks that end every prompt.
    static constexpr int kPromptTrailingBlanks = 71;
    // The line gap of a summation's worked chain, in twips.
    static constexpr int kChainLineGap = 42;

    MInductionGenerator();
    ~MInductionGenerator() override;

    // Record: schema 1, the multiple-choice flag, then the fields of the
    // table (non-zero flag bytes are true). A record naming no statement
    // with the proof off, loaded or pulled, is taken as the panel would
    // make it.
    void fieldsTaken(Fields& fields) { fields = fields.withRules(); }
    // Induction sets are free response whatever format the document asks.
    bool setAnswerFormat(int) override { return true; }

    // Whether a family accepts a draw of its parameters. Exposed so that the
    // accepted sets can be counted.
    static bool acceptsPowerFactor(int a, int b);
    static bool acceptsQuadraticDivisible(int a, int b, int c);
    static bool acceptsCubicDivisible(int a, int b, int c);
    static bool acceptsPowerDifference(int a, int b);

    // The members of the question under construction (overwritten by every
    // build, never saved).
    int paramA = 0;
    int paramB = 0;
    int paramC = 0;
    int paramD = 0;
    bool proofMode = true;
    MExpression statement;
    MExpression closedForm;
    MExpression labelPn;
    MExpression labelP1;
    MExpression labelPk;
    MExpression labelPk1;
    MMathList statementLine;
    MMathList anchorLine;
    MMathList hypothesisLine;
    MMathList stepLine;
    MMathList stepWorkLine;
    MMathList conclusionLine;

    // Builds a question of one family with the given parameters (the
    // draws skipped): for the tests of the worked examples.
    void buildLinearSumWith(int a, int b);
    void buildQuadraticSumWith(int a);
    void buildOddSquareSumWith(int a);
    void buildGeometricSumWith(int a, int b, int c);
    void buildPowerFactorWith(int a, int b);
    void buildQuadraticDivisibleWith(int a, int b, int c);
    void buildCubicDivisibleWith(int a, int b, int c);
    void buildPowerDifferenceWith(int a, int b);
    void buildPowerInequalityWith(int a, int b);
    // Arranges the lines of the last build into `answer`.
    void layOutAnswer(MMathList& answer);
    // Whether the last build asked for a restart.
    bool restartRequested() const { return m_restartRequested; }
    const MMathList& builtPrompt() const { return m_prompt; }
    // Empties the prompt as a new build does, and takes the layout and the
    // live kind.
    void startBuild(bool proof);

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    // Always free response, even when a stored record says otherwise: a
    // proof has no choices to offer.
    int builtAnswerFormat() const override;
    void makeWrongChoice(MMathList& out) override;

private:
    // Summation families and their line writer.
    void buildLinearSum();
    void buildQuadraticSum();
    void buildOddSquareSum();
    void buildGeometricSum();
    void writeSummationLines();
    // Stores the stacked work lines of a summation, each given the light
    // tidy.
    void storeSummationWork(const std::vector<MExpression>& lines);
    // Divisibility families and their line writer.
    void buildPowerFactor();
    void buildQuadraticDivisible();
    void buildCubicDivisible();
    void buildPowerDifferenceDivisible();
    // S gives the family's expression with x put for n, built as the
    // family writes it (a substitution would leave 1·1 for the variable).
    using StatementAt = std::function<MExpression(const MExpression&)>;
    void writeDivisibilityLines(const StatementAt& S, const MExpression& divisor, bool tidy, bool factorWording);
    // The proof layout's prompt and chain of a divisibility family.
    void finishDivisibility(const MMathList& conjecture, const std::vector<MExpression>& chain);
    // The one inequality family.
    void buildPowerInequality();

    // The kind of the build in progress, for the directions.
    int m_builtKind = Summation;
};
