#pragma once

#include "math/expression/MExpression.h"

#include <cstdint>
#include <memory>
#include <vector>

class MEquation;
class MFormPartMemo;

// One identity A = B that a proof may use, each side held as a fraction
// (numerator over denominator, the denominator 1 when the side is no
// quotient) in the normal form of command 601, so that its factors can be
// found in the fractions a proof passes through.
//
// A rule can rewrite a fraction N / D in seven directions:
//   1, 2  a factor of D equal to A's (B's) numerator is replaced by the
//         other side;
//   3, 4  a factor A (B) of the whole fraction is replaced by the other side;
//   5, 6  every occurrence of A (B) anywhere is replaced by the other side;
//   7     the denominator of a reciprocal side B = 1/q moves out of the
//         numerator: a factor q of N becomes a factor A of D.
// A side equal to the constant 1 is never put in the place of a 1.
class MIdentityRule
{
public:
    // The lowest and highest direction codes.
    static constexpr int kFirstDirection = 1;
    static constexpr int kLastDirection = 7;

    // The rule a = b.
    MIdentityRule(const MExpression& a, const MExpression& b);

    // The rule with its variable replaced by `argument` (sin(x) = ... with
    // 2x: sin(2x) = ...), both sides in normal form again.
    MIdentityRule withArgument(const MExpression& argument) const;

    // The rule as it is shown: each side in the standard simplification.
    MEquation equation() const;

    // `e` equals side A or side B as a whole.
    bool matchesSide(const MExpression& e) const;
    // The same with e's comparison copy (MExpression::sharedComparisonCopy)
    // given, and the sides' own made once: one expression is asked of
    // every rule.
    bool matchesSide(const MExpression& e, const MExpression::ComparisonCopy& copyOfE) const;
    // The comparison hash of side A (or B) as matchesSide compares it; 0
    // for a side that is a term, which no hash stands for.
    uint32_t sideComparisonHash(bool sideB) const;

    // Whether the rule can rewrite numerator / denominator in the direction.
    bool applies(int direction, const MExpression& numerator, const MExpression& denominator) const;
    // The same with the trigonometric function sets of numerator and
    // denominator (MExpression::trigFunctionsUsed) already known: a search
    // asks every rule in every direction of one fraction.
    // With the sorted comparison hashes of every sub-expression of numerator
    // and denominator as well (subtreeComparisonHashes), a side that occurs
    // in neither is passed over without comparing it with each of them.
    bool applies(int direction, const MExpression& numerator, const MExpression& denominator, int numeratorTrig,
                 int denominatorTrig, const std::vector<uint32_t>* numeratorSubtrees = nullptr,
                 const std::vector<uint32_t>* denominatorSubtrees = nullptr) const;
    // The same with the factor tests answered by `memo`, whose slots were
    // given to the rule (assignFactorSlots) and whose parts numeratorPart
    // and denominatorPart are the numerator and the denominator.
    bool applies(int direction, const MExpression& numerator, const MExpression& denominator, int numeratorTrig,
                 int denominatorTrig, const std::vector<uint32_t>* numeratorSubtrees,
                 const std::vector<uint32_t>* denominatorSubtrees, MFormPartMemo& memo, int numeratorPart,
                 int denominatorPart) const;
    // Registers the four parts of the two sides with the memo.
    void assignFactorSlots(MFormPartMemo& memo);
    // Rewrites both in place, each left in normal form (601). False, with
    // nothing changed, for a direction outside 1 to 7; call it only where
    // applies() said yes.
    bool apply(int direction, MExpression& numerator, MExpression& denominator) const;
    // The same for one of the two: a rewrite changes the numerator and the
    // denominator each on its own, so one numerator (or denominator) met in
    // many forms is rewritten once.
    bool applyToPart(int direction, bool denominator, MExpression& part) const;

    const MExpression& numeratorA() const { return m_numeratorA; }
    const MExpression& denominatorA() const { return m_denominatorA; }
    const MExpression& numeratorB() const { return m_numeratorB; }
    const MExpression& denominatorB() const { return m_denominatorB; }
    bool denominatorAIsOne() const { return m_denominatorAIsOne; }
    bool denominatorBIsOne() const { return m_denominatorBIsOne; }
    bool numeratorAIsOne() const { return m_numeratorAIsOne; }
    bool numeratorBIsOne() const { return m_numeratorBIsOne; }
    bool aIsOne() const { return m_aIsOne; }
    bool bIsOne() const { return m_bIsOne; }
    int trigNumeratorA() const { return m_trigNumeratorA; }
    int trigDenominatorA() const { return m_trigDenominatorA; }
    int trigNumeratorB() const { return m_trigNumeratorB; }
    int trigDenominatorB() const { return m_trigDenominatorB; }

private:
    // One fraction as applies() reads it.
    struct Form
    {
        const MExpression& expression;
        int trig;
        const std::vector<uint32_t>* subtrees;
        int part;
    };
    bool appliesTo(int direction, const Form& numerator, const Form& denominator, MFormPartMemo* memo) const;
    // The factor test of one side part (its slot) against one form part.
    static bool divides(const MExpression& pattern, int patternTrig, int slot, const Form& form, MFormPartMemo* memo);
    // The occurrence test of a side's numerator (its slot) in a form part.
    static bool occurs(const MExpression& pattern, int patternTrig, uint32_t patternHash, int slot, const Form& form,
                       MFormPartMemo* memo);

    // Splits both sides into their parts, brings each into normal form and
    // sets the flags from the results.
    void build(const MExpression& a, const MExpression& b);

    MExpression m_numeratorA;
    MExpression m_denominatorA;
    MExpression m_numeratorB;
    MExpression m_denominatorB;
    // The two sides whole, as matchesSide compares them, and their
    // comparison copies.
    MExpression m_sideA;
    MExpression m_sideB;
    std::shared_ptr<const MExpression> m_sideCopyA;
    std::shared_ptr<const MExpression> m_sideCopyB;
    bool m_denominatorAIsOne = false;
    bool m_denominatorBIsOne = false;
    bool m_numeratorAIsOne = false;
    bool m_numeratorBIsOne = false;
    bool m_aIsOne = false;
    bool m_bIsOne = false;
    // The hashes of the two numerators as operator== compares them.
    uint32_t m_comparisonHashA = 0;
    uint32_t m_comparisonHashB = 0;
    uint8_t m_trigNumeratorA = 0;
    uint8_t m_trigDenominatorA = 0;
    uint8_t m_trigNumeratorB = 0;
    uint8_t m_trigDenominatorB = 0;
    // The memo slots of numerator A, denominator A, numerator B and
    // denominator B; -1 until assigned.
    int m_slotNumeratorA = -1;
    int m_slotDenominatorA = -1;
    int m_slotNumeratorB = -1;
    int m_slotDenominatorB = -1;
};

// The hash of what operator== compares an expression by: its standard
// simplification, or the expression itself when it is simplified already.
// Equal expressions (operator==) that are not constants have equal
// comparison hashes.
uint32_t comparisonHash(const MExpression& expression);
// The sorted comparison hashes of the expression and all its
// sub-expressions, appended to `out`.
void appendSubtreeComparisonHashes(const MExpression& expression, std::vector<uint32_t>& out);

// The direction recorded on the reverse edge of a rewrite made in
// `direction`: 3 and 4 and 5 and 6 undo each other, 7 is undone by 1; the
// reverse of 1 and 2 (and of any other code d) is recorded as -d.
int inverseDirection(int direction);

// Rule indices first to last (inclusive) belong to the category.
struct MRuleCategory
{
    int first = 0;
    int last = -1;
    int category = 0;
};

// Category codes of the rule tables (7002 is not used).
enum MIdentityCategory : int {
    CategoryDoubleAngle = 7001,
    CategoryReciprocalQuotient = 7003,
    CategoryPythagorean = 7004,
    CategoryPowerReducing = 7005,
};
