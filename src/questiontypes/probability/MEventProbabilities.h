#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"

// Two events A and B with drawn probabilities and the lines of a prompt
// that state them. P(A) and P(B) are multiples of 1/20 from 1/5 to 4/5;
// P(A and B) follows from how the events are related. Every value is an
// exact rational; it becomes a decimal only when a line shows it with
// decimals chosen.
//
// A plain class: a generator makes one for each problem it draws.
class MEventProbabilities
{
public:
    // How the two events are related.
    enum Relation : int {
        Independent = 0,
        Dependent = 1,
        MutuallyExclusive = 2,
        IndependentOrDependent = 3,
    };
    // What a prompt line states.
    enum LineKind : int {
        SingleEvent = 0,
        Intersection = 1,
        Conditional = 2,
        Complement = 3,
        Union = 4,
    };
    // Draws of (P(A), P(B), P(A and B)) until one suits; every relation
    // finds one within a few dozen draws, so running out means the random
    // source is broken, not that the options ask too much.
    static constexpr int kMaxDraws = 10000;
    // P(A) and P(B) are k/20 with k in this range.
    static constexpr int kLeastTwentieths = 4;
    static constexpr int kMostTwentieths = 16;
    // A dependent P(B|A) differs from P(B) by d/20, d in 1..3.
    static constexpr int kMostShift = 3;
    // P(A|B) is printed with "%g" in at most this many characters.
    static constexpr int kMostConditionalChars = 5;

    // Draws the probabilities for the relation (any code other than 0, 2
    // and 3 is read as dependent); the flags choose decimals over fractions
    // and set symbols over the words and, or, not.
    MEventProbabilities(int relation, int decimals, int symbols, MExpression nameA, MExpression nameB);

    // Whether a suitable draw was found; a false object holds no values.
    bool drawn() const { return m_drawn; }
    // Whether P(A and B) = P(A)·P(B) was drawn (relation 0 or 3 taken as 0).
    bool independent() const { return m_independent; }

    MExpression valueA() const { return pA; }
    MExpression valueB() const { return pB; }
    MExpression valueAandB() const { return pAandB; }
    MExpression valueAgivenB() const;
    MExpression valueBgivenA() const;
    MExpression valueAorB() const;
    MExpression valueNotA() const;
    MExpression valueNotB() const;

    // One line "P(…) = value" followed by two spaces; a value equal to the
    // asked marker is shown as "?". Known values follow the decimals flag.
    MMathList statement(int kind, int symbols, MExpression value, MExpression first, MExpression second) const;

    MMathList statementA(bool asked) const;
    MMathList statementB(bool asked) const;
    MMathList statementAandB(bool asked) const;
    MMathList statementAgivenB(bool asked) const;
    MMathList statementBgivenA(bool asked) const;
    MMathList statementNotA(bool asked) const;
    MMathList statementNotB(bool asked) const;
    MMathList statementAorB(bool asked) const;

    // The value an asked line is built with.
    static MExpression askedMarker();
    // A value as a question shows it: the exact value, or with decimals
    // its decimal number.
    static MExpression shownValue(const MExpression& value, bool decimals);

private:
    bool draw(int relation);
    MMathList line(int kind, const MExpression& value, const MExpression& first, const MExpression& second,
                   bool asked) const;

    MExpression pA;
    MExpression pB;
    MExpression pAandB;
    MExpression eventA;
    MExpression eventB;
    int useDecimals = 0;
    int useSymbols = 0;
    bool m_drawn = false;
    bool m_independent = false;
};
