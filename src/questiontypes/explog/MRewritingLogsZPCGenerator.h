#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/explog/ExpLogQuestionGenerator.h"
#include "questiontypes/explog/MRewritingLogsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;

// Rewriting logarithmic and exponential equations: every question is built
// from a base b, an exponent y and a value v and shows log_b(v) = y, to be
// written as b^y = v, or b^y = v, to be written as log_b(v) = y. The parts
// are numbers with b^y = v exactly, or random numbers of which one to three
// are letters. The wrong choices put the same parts into other places of the
// answer's equation; where too few of those differ, the value part is
// changed.
class MRewritingLogsZPCGenerator
    : public ExpLogQuestionGenerator<MRewritingLogsZPCGenerator, MRewritingLogsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MRewritingLogsZPCGenerator)
    friend class ExpLogQuestionGenerator<MRewritingLogsZPCGenerator, MRewritingLogsZPCOptions>;

public:
    static constexpr int kTypeCode = 594;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 100;
    static constexpr int kChoiceCount = 5;
    // The orderings of the parts (base, exponent, value) = (p, q, r) that
    // the wrong choices use: 2 is (p, r, q), 3 (q, p, r), 4 (q, r, p),
    // 5 (r, p, q), 6 (r, q, p).
    static constexpr int kFirstOrdering = 2;
    static constexpr int kLastOrdering = 6;
    // An algebraic draw with one letter and a fraction whose two larger
    // numbers give a power L2^L3 or L3^L2 of at least this is drawn again.
    static constexpr int64_t kLargestPowerBound = 429496729;

    // Bounds of the loops that draw until something suits: algebraic draws
    // (a few in a hundred are refused), whole questions, and offers of one
    // wrong choice.
    static constexpr int kMaxAlgebraicDraws = 1000;
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxChoiceOffers = 500;

    MRewritingLogsZPCGenerator();
    ~MRewritingLogsZPCGenerator() override;

    // Whether the larger of a^b and b^a reaches `bound`; a power too large
    // for 64 bits reaches it.
    static bool eitherPowerReaches(double a, double b, int64_t bound);
    // Whether an algebraic draw is drawn again: one letter, a quotient among
    // the parts, and numbers whose powers are too large.
    static bool algebraicDrawRefused(const MExpression& base, const MExpression& exponent, const MExpression& value);

    // The three parts drawn into the working members, the prompt and answer
    // filled; false when a bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& hashes);
    // log_X(Z) = Y for the logarithmic target form, else X^Y = Z.
    MMathList equationList(const MExpression& x, const MExpression& y, const MExpression& z) const;
    // The working parts in an ordering kFirstOrdering .. kLastOrdering.
    MMathList orderedList(int ordering, const MExpression& p, const MExpression& q, const MExpression& r) const;
    // The orderings as wrong choices from index `count` on, while fewer than
    // five choices are set.
    void addPermutedChoices(int& count, MExpQuestion& question);
    // One further wrong choice, in which the value part may be changed.
    MMathList randomWrongChoice();
    void setTexts(MExpQuestion& question);

    // The working parts, for tests.
    const MExpression& base() const { return m_base; }
    const MExpression& exponent() const { return m_exponent; }
    const MExpression& value() const { return m_value; }
    // The working parts set directly, for tests.
    void setPartsForTesting(const MExpression& base, const MExpression& exponent, const MExpression& value);
    // A smaller bound of offers per wrong choice, for tests: with 0 no
    // further wrong choice is ever placed.
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();

    // Working members, rebuilt for every question and never saved.
    MExpression m_base;
    MExpression m_exponent;
    MExpression m_value;
    int m_maxChoiceOffers = kMaxChoiceOffers;
};
