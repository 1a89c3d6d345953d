/*
 * Checks the drawn probabilities of two events A and B, and the lines that present them, over many
 * seeds. Each test builds an event pair through one helper that seeds the generator first, then
 * reads its values as numbers or its lines as typed text. The numeric tests recompute the relation
 * between the events from P(A), P(B) and P(A and B) and compare it with what the object reports.
 * The text tests compare the typed lines with fixed openings and with the exact values, as
 * fractions and as decimals.
 */
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/probability/MEventProbabilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace eventprobabilitiestest {

using Events = MEventProbabilities;

// Evaluates to a double; a failed evaluation is reported here and normally shows as -1 in the
// caller's message.
double eventsNumber(const MExpression& value)
{
    double out = -1.0;
    EXPECT_TRUE(value.evaluate(&out));
    return out;
}

std::string eventsTyped(const MMathList& list)
{
    return list.typedText().c_str();
}

Events eventsDrawn(int relation, uint32_t seed, int decimals = 0, int symbols = 0)
{
    // The seed must be set before the constructor runs, because the probabilities are drawn there.
    threadSrand(seed);
    return Events(relation, decimals, symbols, MExpression("A"), MExpression("B"));
}

// Every relation code (also codes outside the table, read as dependent):
// P(A), P(B) twentieths from 0.2 to 0.8, P(A and B) at least 0.1 below
// both, P(A or B) at most 0.9, P(A|B) printed in at most five characters,
// and P(A and B) as the relation makes it.
TEST(EventProbabilitiesTest, DrawsKeepTheirBoundsAndTheRelation)
{
    struct Case
    {
        int relation;
        bool canBeIndependent;
        bool canBeDependent;
    };
    // Code 0 must always give independent events and code 1 never, while code 3 must give both
    // over the seeds. The codes 7 and -2 lie outside the table. Mutually exclusive events have a
    // test of their own, as their P(A and B) of 0 breaks the lower bound checked here.
    const std::vector<Case> cases = {
        {0, true, false}, {1, false, true}, {3, true, true}, {7, false, true}, {-2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "relation " << c.relation);
        std::set<int> shifts;
        int independent = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            const Events e = eventsDrawn(c.relation, seed);
            // Stops the test when nothing was drawn, since the checks below would then have no
            // values to work on.
            ASSERT_TRUE(e.drawn());
            const double pa = eventsNumber(e.valueA());
            const double pb = eventsNumber(e.valueB());
            const double px = eventsNumber(e.valueAandB());
            for (double p : {pa, pb}) {
                EXPECT_GE(p, 0.2 - 1e-12);
                EXPECT_LE(p, 0.8 + 1e-12);
                EXPECT_NEAR(p * 20, std::round(p * 20), 1e-9);
            }
            EXPECT_LE(px, std::min(pa, pb) - 0.1 + 1e-12);
            // P(A) + P(B) - P(A and B) is P(A or B), recomputed here rather than read from the
            // object.
            EXPECT_LE(pa + pb - px, 0.9 + 1e-12);
            EXPECT_GT(px, 0.0);
            char text[64];
            // %g drops trailing zeros and keeps up to six significant digits, so the length shows
            // whether the value is short enough: 0.625 has five characters and passes, 0.4375 has
            // six and fails.
            std::snprintf(text, sizeof text, "%g", eventsNumber(e.valueAgivenB()));
            EXPECT_LE(std::strlen(text), 5u) << text;
            // Decides independence from the numbers alone, by P(A and B) = P(A)P(B), and then
            // holds the object's own answer to it. The tolerance absorbs the rounding of the
            // doubles.
            if (std::fabs(px - pa * pb) < 1e-12) {
                ++independent;
                EXPECT_TRUE(e.independent());
                EXPECT_NEAR(eventsNumber(e.valueAgivenB()), pa, 1e-12);
                EXPECT_NEAR(eventsNumber(e.valueBgivenA()), pb, 1e-12);
            } else {
                EXPECT_FALSE(e.independent());
                // P(B|A) = P(B) ± d/20 with d from 1 to 3.
                const double shift = (px - pa * pb) / pa * 20;
                EXPECT_NEAR(shift, std::round(shift), 1e-9);
                shifts.insert(int(std::round(shift)));
            }
        }
        // Works in both directions: a relation that may not give a kind of pair must never do so,
        // and one that may must do so at least once in the 300 seeds.
        EXPECT_EQ(independent > 0, c.canBeIndependent);
        EXPECT_EQ(!shifts.empty(), c.canBeDependent);
        for (int shift : shifts) {
            EXPECT_TRUE(shift != 0 && std::abs(shift) <= Events::kMostShift) << shift;
        }
    }
}

// Zeros are compared exactly, with no tolerance. As nothing is shared, P(A or B) is the plain sum,
// so the limit of 0.9 falls on P(A) + P(B).
TEST(EventProbabilitiesTest, MutuallyExclusiveEventsNeverMeet)
{
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const Events e = eventsDrawn(Events::MutuallyExclusive, seed);
        ASSERT_TRUE(e.drawn());
        EXPECT_EQ(eventsNumber(e.valueAandB()), 0.0);
        EXPECT_EQ(eventsNumber(e.valueAgivenB()), 0.0);
        EXPECT_EQ(eventsNumber(e.valueBgivenA()), 0.0);
        EXPECT_LE(eventsNumber(e.valueA()) + eventsNumber(e.valueB()), 0.9 + 1e-12);
        EXPECT_NEAR(eventsNumber(e.valueAorB()), eventsNumber(e.valueA()) + eventsNumber(e.valueB()), 1e-12);
    }
}

// Every value, stored or derived, is one fraction in lowest terms (or a
// whole number): the prompt and the answer show it as it is.
TEST(EventProbabilitiesTest, ValuesAreSingleFractionsInLowestTerms)
{
    for (int relation : {0, 1, 2, 3}) {
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            const Events e = eventsDrawn(relation, seed);
            for (const MExpression& value : {e.valueA(), e.valueB(), e.valueAandB(), e.valueAgivenB(),
                                             e.valueBgivenA(), e.valueAorB(), e.valueNotA(), e.valueNotB()}) {
                const std::string typed = MMathList(MMathObject(value)).typedText().c_str();
                int numerator = 0;
                int denominator = 1;
                // Reads one number for a whole value such as "[0]", which leaves the denominator
                // at 1, and two for a fraction.
                const int read = std::sscanf(typed.c_str(), "[%d / %d]", &numerator, &denominator);
                ASSERT_TRUE(read == 1 || read == 2) << typed;
                EXPECT_GT(denominator, 0) << typed;
                int a = numerator;
                int b = denominator;
                // Euclid's algorithm leaves the greatest common divisor in a. For 7/20 it ends at
                // 1; for 6/20 it ends at 2, and the check fails because the fraction could be
                // reduced.
                while (b != 0) {
                    const int t = a % b;
                    a = b;
                    b = t;
                }
                EXPECT_EQ(std::abs(a), numerator == 0 ? denominator : 1) << typed;
                EXPECT_NEAR(double(numerator) / denominator, eventsNumber(value), 1e-12) << typed;
            }
        }
    }
}

// The lines in words and in symbols, known and asked.
TEST(EventProbabilitiesTest, LinesNameTheEventsInWordsOrSymbols)
{
    struct Case
    {
        // A pointer to one of the statement methods, so a single loop can cover all eight. Its
        // argument is true to ask for the value and false to state it.
        MMathList (Events::*line)(bool) const;
        const char* words;
        const char* symbols;
    };
    // Only the joint, union and complement lines differ between words and symbols; P(A), P(B) and
    // the conditional lines are the same in both.
    const std::vector<Case> cases = {
        {&Events::statementA, "[P]([A]) = ", "[P]([A]) = "},
        {&Events::statementB, "[P]([B]) = ", "[P]([B]) = "},
        {&Events::statementAandB, "[P]([A] and [B]) = ", "[P]([A] \u2229 [B]) = "},
        {&Events::statementAorB, "[P]([A] or [B]) = ", "[P]([A] \u222A [B]) = "},
        {&Events::statementAgivenB, "[P]([A]|[B]) = ", "[P]([A]|[B]) = "},
        {&Events::statementBgivenA, "[P]([B]|[A]) = ", "[P]([B]|[A]) = "},
        {&Events::statementNotA, "[P](not [A]) = ", "[P]([(A) ^ c]) = "},
        {&Events::statementNotB, "[P](not [B]) = ", "[P]([(B) ^ c]) = "},
    };
    for (int symbols : {0, 1}) {
        for (int decimals : {0, 1}) {
            const Events e = eventsDrawn(Events::Independent, 5, decimals, symbols);
            for (const Case& c : cases) {
                const std::string opening = symbols ? c.symbols : c.words;
                const std::string asked = eventsTyped((e.*c.line)(true));
                EXPECT_EQ(asked, opening + "?  ");
                const std::string known = eventsTyped((e.*c.line)(false));
                // Searching backwards from position 0 can match only at the start, so this tests
                // for a prefix. It must hold before the opening is cut off below.
                ASSERT_EQ(known.rfind(opening, 0), 0u) << known;
                ASSERT_GE(known.size(), opening.size() + 2);
                EXPECT_EQ(known.substr(known.size() - 2), "  ");
                // What remains between the opening and the two closing spaces is the value.
                const std::string value = known.substr(opening.size(), known.size() - opening.size() - 2);
                // True for a fraction or a whole number, false for a number with a decimal point,
                // and it must agree with the chosen format. Independent draws have no whole
                // values, so every decimal line needs a point.
                EXPECT_EQ(value.find('/') != std::string::npos || value.find('.') == std::string::npos,
                          decimals == 0)
                    << value;
            }
        }
    }
}

// The complement in symbols is the event raised to c, a superscript, not a
// text "c" after it.
TEST(EventProbabilitiesTest, ComplementSymbolIsASuperscriptOnTheEvent)
{
    const Events e = eventsDrawn(Events::Independent, 9, 0, 1);
    const MMathList line = e.statementNotA(false);
    bool found = false;
    for (int i = 0; i < line.itemCount(); ++i) {
        const MMathObject* item = line.itemAt(i);
        const MExpression* expression = item->expressionPayload();
        // Items that carry no expression give a null pointer, so that is tested first. The item is
        // put into a list of its own to get its typed text.
        if (expression && std::string(MMathList(*item).typedText().c_str()) == "[(A) ^ c]") {
            found = true;
            EXPECT_EQ(expression->kind(), ExpressionPower);
        }
    }
    // Fails when no item matched; otherwise the check inside the loop could be skipped unnoticed.
    EXPECT_TRUE(found);
}

// With decimals every known value is the decimal of its exact value,
// down to the last place (0.35 · 0.65 = 0.2275, not 0.23).
TEST(EventProbabilitiesTest, DecimalsShowTheExactValue)
{
    for (int relation : {0, 1, 2}) {
        for (uint32_t seed = 1; seed <= 80; ++seed) {
            const Events e = eventsDrawn(relation, seed, 1, 0);
            // Pairs each stated line with the exact value it must show.
            const std::vector<std::pair<MMathList, MExpression>> lines = {
                {e.statementAandB(false), e.valueAandB()}, {e.statementAorB(false), e.valueAorB()},
                {e.statementAgivenB(false), e.valueAgivenB()}, {e.statementNotB(false), e.valueNotB()}};
            for (const auto& [line, value] : lines) {
                const std::string typed = eventsTyped(line);
                // Takes the text after the last equals sign, skipping the three characters of " =
                // ".
                const std::string shown = typed.substr(typed.rfind(" = ") + 3, std::string::npos);
                // "[0.2275]" and the two spaces.
                ASSERT_GE(shown.size(), 4u) << typed;
                // Drops the opening bracket and the last three characters: "[0.2275]  " has ten,
                // and the six from position 1 are 0.2275.
                const std::string digits = shown.substr(1, shown.size() - 4);
                ASSERT_EQ(digits.find('/'), std::string::npos) << typed;
                // Ten thousandths are the finest a value has.
                const double exact = eventsNumber(value) * 10000;
                // Compared in ten thousandths, so a value rounded to two places is caught: 0.23
                // gives 2300 where 2275 is expected.
                EXPECT_NEAR(std::stod(digits) * 10000, exact, 1e-6) << typed;
                // Six characters are a zero, the point and four decimals.
                EXPECT_LE(digits.size(), 6u) << typed;
            }
        }
    }
}

} // namespace eventprobabilitiestest
