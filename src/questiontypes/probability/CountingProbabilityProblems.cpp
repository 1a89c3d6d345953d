/*
 * Draws random counting and probability word problems together with their exact answers.
 * buildProblem() maps a complexity to a builder, which picks a scenario, draws its numbers, fills
 * the scenario's text, computes the probability by counting and records a signature.
 * makeWrongAnswer() uses the same kinds of formula with freshly drawn numbers and no text.
 * Scenario numbers start at 1, and the text tables, switch cases and argument lists must stay
 * aligned, because fillTemplate() matches arguments by position alone.
 */
#include "questiontypes/probability/CountingProbabilityProblems.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/WordProblemWords.h"

#include <cstring>

namespace countingprobability {

namespace {

// The normal form: a sum of quotients becomes one reduced fraction.
constexpr int kSimplifyCommand = 601;

// Counts in a text are always written in words.
CString words(int n)
{
    return longOrWords(n, 100);
}

// For a count that opens a sentence.
CString capitalWords(int n)
{
    return capitalizeFirst(words(n));
}

// Digits instead of words, for the %li slots that print a number after "#", as in "#1 through
// #12".
CString numeral(int n)
{
    CString text;
    text.format("%d", n);
    return text;
}

// Narrows to int, so a count passed in has to fit one. The largest in this file is C(52, 5) =
// 2598960, from the card deal.
MExpression integer(int64_t n)
{
    return MExpression(int(n));
}

// Divides expressions, not ints: 3 / 5 stays the exact quotient, where int division would give 0.
MExpression fraction(int numerator, int denominator)
{
    return MExpression(numerator) / MExpression(denominator);
}

// The person words of a problem that speaks of someone.
struct Person
{
    CString name1;
    CString name2;
    CString he;
    // The same pronoun with a capital, for a slot at the start of a sentence.
    CString He;
    CString his;
};

// A named person and another name, as the selection problems draw them.
Person namedPeople()
{
    Person p;
    // Fills the name and the two pronouns that go with it; the second name brings no pronouns, so
    // pronouns in a text refer to name1.
    randomFirstName(p.name1, p.he, p.his);
    p.name2 = randomFirstNameOtherThan(p.name1);
    // Derived from the lower-case pronoun so the two agree; anything but "he" gives "She".
    p.He = p.he == CString("he") ? CString("He") : CString("She");
    return p;
}

// The sum of C(u, c) C(f, J - c) for c = from..to over C(K, J): the chance
// of from..to items of the type among J drawn from K = u + f. Terms that
// ask for more other items than there are, or fewer than none, are 0.
MExpression hypergeometricSum(int u, int f, int drawn, int from, int to)
{
    // Two kings in a hand of five: u = 4, f = 48, drawn = 5, from = to = 2 gives C(4, 2) C(48, 3)
    // / C(52, 5) = 6 * 17296 / 2598960, which reduces to 2162/54145.
    MExpression sum(0);
    for (int c = from; c <= to; ++c)
        sum += integer(binomialCoefficient(u, c)) * integer(binomialCoefficient(f, drawn - c));
    // The denominator does not depend on c, so it is divided out once after the loop.
    return sum / integer(binomialCoefficient(u + f, drawn));
}

// The sum of C(n, i) q^i (1 - q)^(n - i) for i = from..to.
MExpression binomialSum(int n, int from, int to, int qNumerator, int qDenominator)
{
    // With n = 5, from = to = 2 and q = 1/3 the single term is 10 * 1/9 * 8/27 = 80/243. The
    // arithmetic stays in expressions, so no rounding enters.
    MExpression sum(0);
    for (int i = from; i <= to; ++i) {
        const MExpression q = fraction(qNumerator, qDenominator);
        const MExpression miss = MExpression(1) - fraction(qNumerator, qDenominator);
        sum += integer(binomialCoefficient(n, i)) * (q ^ MExpression(i)) * (miss ^ MExpression(n - i));
    }
    return sum;
}

// The sum of C(n, i) for i = from..to over 2^n.
MExpression fairSum(int n, int from, int to)
{
    // The binomial sum for q = 1/2, where q^i (1 - q)^(n - i) is 1/2^n whatever i is, so only the
    // coefficients are added. For n = 6 and from = to = 2 this is 15/64.
    MExpression sum(0);
    for (int i = from; i <= to; ++i)
        sum += integer(binomialCoefficient(n, i));
    return sum / (MExpression(2) ^ MExpression(n));
}

// A chain of chances: the first index whose chance succeeds, tried in
// order, else the index after the last chance.
template <size_t N>
size_t chainIndex(const int (&chances)[N])
{
    // N chances choose among N + 1 results, so an array indexed by the result needs N + 1 entries.
    // A later chance applies only if the earlier ones failed: {33, 50} gives 33%, then 50% of the
    // remaining 67%, and the rest, about a third for each.
    for (size_t i = 0; i < N; ++i) {
        if (percentChance(chances[i]))
            return i;
    }
    return N;
}

// Takes its argument by value, so simplifying in place leaves the caller's expression unchanged.
MExpression normalForm(MExpression value)
{
    value.simplify(kSimplifyCommand);
    return value;
}

// --- One ordered selection ----------------------------------------------------

const char* const kPermutationTexts[kPermutationScenarios] = {
    "A car dealership has %s cars in the lot.  Unfortunately, the keys to the cars have been mixed up.  The manager "
    "randomly grabs a key and tries to start a car.  A salesman also randomly picks a different key and tries to "
    "start another car.  What is the probability that both cars start?",
    "There are %s songs on your playlist.  With random shuffle and no repetition, you listen to %s songs.  What is "
    "the probability that you listened to your favorite song first and your least favorite song second?",
    "A nature preserve has a population of %s black bears.  They have been tagged #1 through #%li, so they can be "
    "observed over time.  Two of them are randomly selected and captured for evaluation.  One is tested for worms "
    "and one is tested for ticks.  What is the probability that bear #3 is tested for worms and bear #5 is tested "
    "for ticks?",
    "A gardener has %s identical-looking tulip bulbs, of which each will produce a different color tulip.  %s of "
    "the colors are unknown, however one will become white, one will become yellow, and one will become pink.  %s "
    "plants them abitrarily in a row.  When the flowers start to bloom, what is the probability that the yellow one "
    "is first in the row, the white one is second, and the pink one is at the end of the row?",
    "A gambler places a bet on a horse race.  To win, %s must pick the top three finishers in order.  %s horses of "
    "equal ability are entered in the race.  Assuming the horses finish in a random order, what is the probability "
    "that the gambler will win %s bet?",
    "A child is drawing a rainbow using a box of %s different colored crayons, which include the seven required "
    "colors.  After drawing the red, orange, yellow, and green arcs in the proper order, %s forgets the last three "
    "colors.  From the remaining %s crayons, %s chooses three at random to finish drawing the rainbow.  What is the "
    "probability that %s correctly finishes the ROYGBIV rainbow?",
    "%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets are sold, what is the probability "
    "that %s wins the grand prize and %s wins the second prize?",
    "A politician is about to give a campaign speech and is holding a stack of %s cue cards, of which the first 3 "
    "are the most important.  Just before the speech, %s drops all of the cards and picks them up in a random "
    "order.  What is the probability that cards #1, #2, and #3 are still in order on the top of the stack?",
    "A chemistry lab requires students to identify chemical compounds by using various tests.  Each student is "
    "given samples of three different compounds, labeled A, B, and C.  Each student is also given a list of %s "
    "possible compounds.  If a student does not perform the tests and randomly chooses three from the list, what "
    "is the probability that %s guesses all three correctly?",
    "You've purchased a lottery ticket and your numbers are: %s.  A lottery official randomly selects three balls "
    "from a set of %s balls that are numbered from #1 to #%li.  To win, your numbers must match the selected "
    "numbers in order.  What is the probability of winning the lottery?",
};

// The ticket of the lottery problem: three numbers no larger than the
// number of balls.
CString lotteryTicket(int balls)
{
    // The largest number on a ticket is 6 in kSmall, 9 in kMiddle and 11 in kLarge. The limits 8
    // and 10 keep these within the balls: kSmall needs at least 6 balls, which the caller's range
    // of 6 to 13 provides, kMiddle is used from 9 and kLarge from 11.
    if (balls <= 8) {
        static const char* const kSmall[] = {"1-6-2", "2-4-3", "5-3-1"};
        static constexpr int kSmallChain[] = {33, 50};
        return CString(kSmall[chainIndex(kSmallChain)]);
    }
    static const char* const kMiddle[] = {"4-8-3", "5-1-8", "7-6-1", "8-2-1", "2-9-6"};
    static const char* const kLarge[] = {"11-8-2", "4-10-8", "11-10-2", "1-11-9", "6-8-10"};
    const char* const* tickets = balls <= 10 ? kMiddle : kLarge;
    // About even fifths: 20%, 25% of the remaining 80%, 33% of the remaining 60%, then half each
    // of what is left.
    static constexpr int kChain[] = {20, 25, 33, 50};
    return CString(tickets[chainIndex(kChain)]);
}

// --- One unordered selection --------------------------------------------------

const char* const kCombinationTexts[kCombinationScenarios] = {
    "A mechanic working under a car requires %s different size wrenches from %s toolbox, which contains %s "
    "different wrenches.  Reaching for %s toolbox, %s grabs %s of them at random.  What is the probability that the "
    "mechanic has all of the wrenches %s needs?",
    "A meeting takes place between a diplomat and %s government officials.  However, %s of the officials are "
    "actually spies.  If the diplomat gives secret information to %s of the attendees at random, what is the "
    "probability that no secret information was given to the spies?",
    "A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are picked from the bag at random, what "
    "is the probability that all of them are real?",
    "%s is carrying %s pages of math homework and %s pages of English homework.  A gust of wind blows the pages out "
    "of %s hands and %s is only able to recover %s random pages.  What is the probability that %s recovers all of "
    "%s math homework?",
    "A small pond contains %s catfish and %s bluegill.  If %s fish are caught at random, what is the probability "
    "that all of them are catfish?",
    "A shipment of %s smartphones contains %s with cracked screens.  If sold in a random order, what is the "
    "probability that the first %s sold have undamaged screens?",
    "A jar contains %s black buttons and %s brown buttons.  If %s buttons are picked at random, what is the "
    "probability that all of them are black?",
    "A class has %s boys and %s girls.  If the teacher randomly picks %s students, what is the probability that %s "
    "will pick all boys?",
    "A technician is launching fireworks near the end of a show.  Of the remaining %s fireworks, %s are blue and %s "
    "are red.  If %s launches %s of them in a random order, what is the probability that all of them are blue?",
    "There are %s songs on your playlist.  %s of them are country and %s are pop.  With random shuffle and no "
    "repetition, you listen to %s songs.  What is the probability that you listened to all country songs?",
    "A nature preserve has a population of %s black bears.  They have been tagged #1 through #%li, so they can be "
    "observed over time.  Two of them are randomly selected and captured for evaluation.  What is the probability "
    "that bears #3 and #5 are captured for evaluation?",
    "A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow tulips and %s will become "
    "pink.  %s randomly selects and plants %s of them and then gives the rest away.  When the flowers start to "
    "bloom, what is the probability that all of them are yellow?",
    "A gambler places a bet on a horse race.  To win, %s must pick the top three finishers in any order.  %s horses "
    "of equal ability are entered in the race.  Assuming the horses finish in a random order, what is the "
    "probability that the gambler will win %s bet?",
    "%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets are sold and two winners will be "
    "selected, what is the probability that both %s and %s win?",
};
// The class of scenario 8 may be asked about its girls instead.
const char* const kCombinationGirlsText =
    "A class has %s girls and %s boys.  If the teacher randomly picks %s students, what is the probability that %s "
    "will pick all girls?";

// --- Items of a type ----------------------------------------------------------

const char* const kSelectionTexts[kSelectionScenarios] = {
    "A meeting takes place between a diplomat and %s government officials.  However, %s of the officials are "
    "actually spies.  If the diplomat gives secret information to %s of the attendees, what is the probability "
    "that the diplomat gave secret information to %s %s spies?",
    "A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are picked from the bag at random, what "
    "is the probability that %s %s of them are real?",
    "%s is carrying %s pages of math homework and %s pages of English homework.  A gust of wind blows the pages out "
    "of %s hands and %s is only able to recover %s random pages.  What is the probability that %s recovers %s %s "
    "pages of %s math homework?",
    "A small pond contains %s catfish and %s bluegill.  If %s fish are caught at random, what is the probability "
    "that %s %s catfish have been caught?",
    "A shipment of %s smartphones contains %s with cracked screens.  If sold in a random order, what is the "
    "probability that %s %s of the first %s sold have cracked screens?",
    "A jar contains %s black buttons and %s brown buttons.  If %s buttons are picked at random, what is the "
    "probability that %s %s of them are black?",
    "A class has %s boys and %s girls.  If the teacher randomly picks %s students, what is the probability that %s "
    "will pick %s %s girls?",
    "A technician is launching fireworks near the end of a show.  Of the remaining %s fireworks, %s are blue and %s "
    "are red.  If %s launches %s of them in a random order, what is the probability that %s %s of them are blue "
    "ones?",
    "You are dealt five cards from a standard and shuffled deck of playing cards.  Note that a standard deck has 52 "
    "cards and four of those are kings.  What is the probability that you'll have %s %s kings in your hand?",
    "There are %s songs on your playlist.  %s of them are country and %s are pop.  With random shuffle and no "
    "repetition, you listen to %s songs.  What is the probability that you listened to %s %s country songs?",
    "A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow tulips and %s will become "
    "pink.  %s randomly selects and plants %s of them and then gives the rest away.  When the flowers start to "
    "bloom, what is the probability that %s %s of them are yellow?",
};
// Swaps the roles of girls and boys but keeps the order of the slots: the other type first, then
// the type asked about. One argument list serves both texts.
const char* const kSelectionBoysText =
    "A class has %s girls and %s boys.  If the teacher randomly picks %s students, what is the probability that %s "
    "will pick %s %s boys?";
// The deal of scenario 9.
constexpr int kDeckCards = 52;
constexpr int kDeckKings = 4;
constexpr int kHandCards = 5;
// A scenario number, counted from 1; its text is at index 8 of kSelectionTexts.
constexpr int kDeckScenario = 9;

// --- Trials -------------------------------------------------------------------

const char* const kFairTrialTexts[kFairTrialScenarios] = {
    "A six-sided die is rolled %s times.  What is the probability that the die will show an even number %s %s "
    "times?",
    "One day, %s babies are born at a hospital.  Assuming each baby has an equal chance of being a boy or girl, "
    "what is the probability that %s %s of the %s babies are girls?",
    "A basketball player has a 50%% chance of making each free throw.  What is the probability that the player "
    "makes %s %s out of %s free throws?",
    "A test consists of %s true/false questions.  A student who forgot to study guesses randomly on every "
    "question.  What is the probability that the student answers %s %s questions correctly?",
    "A fair coin is flipped %s times.  What is the probability of the coin landing heads up %s %s times?",
};
// Heads and tails are equally likely, so this text can replace the heads text without touching the
// answer.
const char* const kFairTailsText =
    "A fair coin is flipped %s times.  What is the probability of the coin landing tails up %s %s times?";

// How the arguments of a trial text follow one another.
enum TrialOrder { CountFirst, QualifierFirst, CountFirstAndLast };

// The fraction is the chance of success that the text states in words or percent; nothing checks
// that they agree, so they have to be edited together.
struct OtherTrial
{
    int numerator;
    int denominator;
    // Selects the argument list in buildBinomialProblem(), so it has to match the order of the
    // slots in the text.
    TrialOrder order;
    const char* text;
};

// The rows are picked by scenario number minus 1. "60%%" in a text prints as "60%", and its row
// carries 3/5; the weekday row carries 5/7 for five days out of seven.
const OtherTrial kOtherTrials[kOtherTrialScenarios] = {
    {1, 3, CountFirst,
     "A fair six-sided die is rolled %s times.  What is the probability that the die will show either a 1 or a 2 %s "
     "%s times?"},
    {3, 5, QualifierFirst,
     "A basketball player has a 60%% chance of making each free throw.  What is the probability that the player "
     "makes %s %s out of %s free throws?"},
    {4, 5, QualifierFirst,
     "A basketball player has an 80%% chance of making each free throw.  What is the probability that the player "
     "makes %s %s out of %s free throws?"},
    {1, 4, CountFirst,
     "A quiz consists of %s multiple choice questions.  Each question has four choices.  A student who forgot to "
     "study guesses randomly on every question.  What is the probability that the student answers %s %s questions "
     "correctly?"},
    {3, 10, QualifierFirst,
     "An archer has a 30%% chance of hitting the bullseye on a target.  What is the probability that the archer will "
     "hit the bullseye %s %s out of %s times?"},
    {1, 4, QualifierFirst,
     "An archer has a 25%% chance of hitting the bullseye on a target.  What is the probability that the archer will "
     "hit the bullseye %s %s out of %s times?"},
    {5, 7, CountFirst,
     "A class has %s students.  What is the probability that %s %s of the students were born on a weekday (Monday "
     "through Friday)?"},
    {2, 7, CountFirst,
     "A class has %s students.  What is the probability that %s %s of the students were born on a weekend?"},
    {1, 3, CountFirst,
     "A spinner has an equal chance of landing on either red, blue, or green.  You spin %s times.  What is the "
     "probability that spinner lands on red %s %s times?"},
    {1, 4, CountFirst,
     "A spinner has an equal chance of landing on either red, blue, green, or yellow.  You spin %s times.  What is "
     "the probability that spinner lands on yellow %s %s times?"},
    {1, 4, CountFirst,
     "The desks in a classroom are organized into four rows of four columns.  Each day the teacher randomly assigns "
     "you to a desk.  You may be assigned to the same desk more than once.  Over the course of %s days, what is the "
     "probability that you are assigned to a desk in the front row %s %s times?"},
    {1, 4, CountFirst,
     "A hotel has four elevators.  One of them is a freight elevator.  When pressing the button, one of the "
     "elevators randomly services your floor.  If you use the elevators %s times, what is the probability that you "
     "use the freight elevator %s %s times?"},
    {1, 3, CountFirst,
     "A hotel has three elevators.  One of them is a freight elevator.  When pressing the button, one of the "
     "elevators randomly services your floor.  If you use the elevators %s times, what is the probability that you "
     "use the freight elevator %s %s times?"},
};

// The trials n and successes k of a variant; `lowest` and `highest` bound n,
// and "at most" may reach further (`atMostHighest`).
struct TrialCounts
{
    int n = 0;
    int k = 0;
};

// Keeps k away from the trivial ends. The default case draws k from 2 to n - 2, which needs n of
// at least 4; the callers pass 5 or 6 as the lowest.
TrialCounts drawTrialCounts(int variant, int lowest, int highest, int atMostHighest)
{
    TrialCounts c;
    switch (variant) {
    case AtLeast:
        // Either a low bound, with k = 2 and the terms 2 to n, or a high one, with k = n - 1 and
        // only the last two terms.
        if (percentChance(50)) {
            c.n = randomIntInRange(lowest, highest, false);
            c.k = 2;
        } else {
            c.n = randomIntInRange(lowest, highest, false);
            c.k = c.n - 1;
        }
        break;
    case AtMost:
        c.n = randomIntInRange(lowest, atMostHighest, false);
        // With n = 10, "at most 8" leaves out only 9 and 10 successes, so the sum runs over 0 to
        // 8.
        c.k = c.n - 2;
        break;
    default:
        c.n = randomIntInRange(lowest, highest, false);
        c.k = randomIntInRange(2, c.n - 2, false);
        break;
    }
    return c;
}

// The range of successes a variant sums over.
std::pair<int, int> successRange(int variant, int k, int most)
{
    // The limits are inclusive. `most` is the number of trials, or the number of items of the type
    // for a selection, and matters only here.
    if (variant == AtLeast)
        return {k, most};
    if (variant == AtMost)
        return {0, k};
    return {k, k};
}

// An unknown variant is treated as Exactly. The result is a valid index into the qualifier words.
int clampedVariant(int variant)
{
    return variant >= 0 && variant < kVariantCount ? variant : Exactly;
}

} // namespace

// The words are looked up by the variant's value, so their order has to follow the variants.
const char* qualifier(int variant)
{
    static const char* const kQualifiers[kVariantCount] = {"exactly", "at least", "at most"};
    return kQualifiers[clampedVariant(variant)];
}

// Copies the pattern and puts the next argument at each %s or %li; both take a finished string, so
// the two are treated alike. "%s of 50%%" with "ten" gives "ten of 50%". Slots beyond the last
// argument become empty and surplus arguments are ignored, neither of them reported, so a wrong
// count shows only in the text.
CString fillTemplate(const char* pattern, std::initializer_list<CString> arguments)
{
    CString out;
    auto next = arguments.begin();
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        // Looking one character ahead stays inside the string: after a final '%' comes the
        // terminating zero.
        if (p[1] == '%') {
            out += '%';
            // Skips the second percent sign; the loop's own step then passes the first.
            ++p;
            continue;
        }
        const size_t length = std::strncmp(p, "%li", 3) == 0 ? 3 : std::strncmp(p, "%s", 2) == 0 ? 2 : 0;
        if (length == 0) {
            // A percent sign that starts no known slot is copied as it is, without using up an
            // argument.
            out += *p;
            continue;
        }
        if (next != arguments.end())
            out += *next++;
        // One less than the slot's length, because the loop adds the last step itself.
        p += length - 1;
    }
    return out;
}

// One ordered selection of m out of n wins, so the answer is 1 over the number of ordered
// selections. For n = 5 and m = 2 that is 1/(5 * 4) = 1/20. A case has to set m and n and list its
// arguments in slot order.
Problem buildPermutationProblem()
{
    Problem problem;
    const int t = randomIntInRange(1, kPermutationScenarios, false);
    const bool male = percentChance(50);
    const CString he = male ? "he" : "she";
    const CString He = male ? "He" : "She";
    const CString his = male ? "his" : "her";
    // Scenarios count from 1, the table from 0.
    const char* text = kPermutationTexts[t - 1];
    int n = 0;
    int m = 0;
    switch (t) {
    case 1:
        m = 2;
        n = randomIntInRange(3, 14, false) + 2;
        problem.text = fillTemplate(text, {words(n)});
        break;
    case 2:
        m = 2;
        n = randomIntInRange(3, 14, false) + 2;
        problem.text = fillTemplate(text, {words(n), words(2)});
        break;
    case 3:
        m = 2;
        // The draw starts at 3 and 2 is added, so there are at least five bears and bear #5 of the
        // question exists.
        n = randomIntInRange(3, 14, false) + 2;
        problem.text = fillTemplate(text, {words(n), numeral(n)});
        break;
    case 4: {
        m = 3;
        // The text gives the unknown colours separately, so they are drawn first and the three
        // named ones added. Five unknown make n = 8 and the answer 1/(8 * 7 * 6) = 1/336.
        const int unknown = randomIntInRange(3, 8, false);
        n = unknown + 3;
        problem.text = fillTemplate(text, {words(n), capitalWords(unknown), He});
        break;
    }
    case 5:
        m = 3;
        n = randomIntInRange(3, 10, false) + 3;
        problem.text = fillTemplate(text, {he, capitalWords(n), his});
        break;
    case 6:
        // Four of the box's colours are drawn already; three of the rest
        // finish the rainbow in order.
        m = 3;
        n = randomIntInRange(3, 10, false) + 3;
        // n counts the crayons left after four arcs, while the text opens with the full box. With
        // n = 6 it speaks of ten crayons, then of six, and the answer is 1/120.
        problem.text = fillTemplate(text, {words(n + 4), he, words(n), he, he});
        break;
    case 7: {
        const CString name1 = randomFirstNameOtherThan(CString());
        // Excludes the first name, since the text needs two people it can tell apart.
        const CString name2 = randomFirstNameOtherThan(name1);
        m = 2;
        n = randomIntInRange(3, 14, false) + 2;
        // The names come again at the end as first and second winner; that order is what makes
        // this an ordered selection.
        problem.text = fillTemplate(text, {name1, name2, words(n), name1, name2});
        break;
    }
    case 8:
    // Both texts take a count and then a pronoun, so they share the code.
    case 9:
        m = 3;
        n = randomIntInRange(6, 13, false);
        problem.text = fillTemplate(text, {words(n), he});
        break;
    default: {
        m = 3;
        n = randomIntInRange(6, 13, false);
        // Drawn after n, because the ticket's numbers may not exceed the number of balls.
        const CString ticket = lotteryTicket(n);
        problem.text = fillTemplate(text, {ticket, words(n), numeral(n)});
        break;
    }
    }
    problem.probability = MExpression(1) / integer(permutationCount(n, m));
    // Scenario, kind and the drawn numbers; the last two places have no use here and stay 0.
    problem.signature = {t, Permutation, n, m, 0, 0};
    return problem;
}

// One set of m out of total wins in any order, so the answer is 1 / C(total, m). With a = 4 and b
// = 2 that is 1 / C(6, 4) = 1/15. The starting values fit the scenarios that draw a items and want
// them all to be of the type that has a items; other cases replace total and m.
Problem buildCombinationProblem()
{
    Problem problem;
    const int t = randomIntInRange(1, kCombinationScenarios, false);
    // Drawn for every scenario, also for those whose text mentions no person.
    const Person p = namedPeople();
    int a = randomIntInRange(4, 10, false);
    int b = randomIntInRange(2, 5, false);
    int total = a + b;
    int m = a;
    const char* text = kCombinationTexts[t - 1];
    switch (t) {
    case 1: {
        const int needed = randomIntInRange(2, 5, false);
        const int others = randomIntInRange(4, 10, false);
        total = others + needed;
        // As many wrenches are grabbed as are needed, so exactly one set out of C(total, needed)
        // succeeds.
        m = needed;
        problem.text = fillTemplate(text, {words(needed), p.his, words(total), p.his, p.he, words(needed), p.he});
        break;
    }
    case 2:
        // b officials are spies and a are told the secret, so success means that those told are
        // exactly the a others.
        problem.text = fillTemplate(text, {words(total), words(b), words(a)});
        break;
    case 3:
    case 5:
    case 7:
        problem.text = fillTemplate(text, {words(a), words(b), words(a)});
        break;
    case 4:
        problem.text =
            fillTemplate(text, {p.name1, words(a), words(b), p.his, p.he, words(a), p.he, p.his});
        break;
    case 6: {
        // The first `undamaged` sold are those the cracked ones are not
        // among: 1 / C(T, cracked) = 1 / C(T, undamaged).
        const int cracked = randomIntInRange(2, 5, false);
        const int undamaged = randomIntInRange(4, 10, false);
        total = undamaged + cracked;
        // Two cracked and four undamaged phones give 1 / C(6, 2) = 1/15, the same as 1 / C(6, 4).
        m = cracked;
        problem.text = fillTemplate(text, {words(total), words(cracked), words(undamaged)});
        break;
    }
    case 8:
        // The counts keep their places: the first is the kind the teacher picks, boys or girls, so
        // m and total remain right.
        if (!percentChance(50))
            text = kCombinationGirlsText;
        problem.text = fillTemplate(text, {words(a), words(b), words(a), p.he});
        break;
    case 9:
        problem.text = fillTemplate(text, {words(total), words(a), words(b), p.he, words(a)});
        break;
    case 10:
    case 12:
        // Draws both counts anew from 4 to 7. total and m were computed from the earlier values,
        // so they have to be set again as well.
        a = randomIntInRange(4, 7, false);
        b = randomIntInRange(4, 7, false);
        total = a + b;
        m = a;
        // Same numbers, but the country count opens a sentence in scenario 10, and scenario 12
        // needs a capital pronoun.
        problem.text = t == 10 ? fillTemplate(text, {words(total), capitalWords(a), words(b), words(a)})
                               : fillTemplate(text, {words(total), words(a), words(b), p.He, words(a)});
        break;
    case 11:
        m = 2;
        // At least six bears, so bears #3 and #5 of the text exist.
        total = randomIntInRange(4, 13, false) + 2;
        problem.text = fillTemplate(text, {words(total), numeral(total)});
        break;
    case 13:
        m = 3;
        // The top three may be named in any order here: six horses give 1 / C(6, 3) = 1/20 instead
        // of the 1/120 of the ordered bet.
        total = randomIntInRange(4, 10, false) + 3;
        problem.text = fillTemplate(text, {p.he, capitalWords(total), p.his});
        break;
    default:
        m = 2;
        total = randomIntInRange(8, 12, false) + 2;
        problem.text = fillTemplate(text, {p.name1, p.name2, words(total), p.name1, p.name2});
        break;
    }
    problem.probability = MExpression(1) / integer(binomialCoefficient(total, m));
    problem.signature = {t, Combination, total, m, 0, 0};
    return problem;
}

// k is the count asked about, u the items of the type, f the others, and g the others drawn along
// with k. Example for Exactly: k = 2, u = 4, g = 2, h = 3 give f = 5, four drawn out of nine, and
// C(4, 2) C(5, 2) / C(9, 4) = 60/126 = 10/21.
Problem buildSelectionProblem(int variant)
{
    // First of all, since the switch, the qualifier word, the range and the signature have to use
    // the same variant.
    variant = clampedVariant(variant);
    Problem problem;
    const int t = randomIntInRange(1, kSelectionScenarios, false);
    const Person p = namedPeople();
    int k = 0;
    int u = 0;
    switch (variant) {
    case AtLeast:
        // Either a low k with three to five more items of the type, or u = k + 1, where only the
        // counts k and k + 1 succeed.
        if (percentChance(50)) {
            k = 2;
            u = randomIntInRange(3, 5, false) + 2;
        } else {
            k = randomIntInRange(3, 5, false);
            u = k + 1;
        }
        break;
    case AtMost:
        k = randomIntInRange(3, 5, false);
        // Two more items of the type than asked. At least two others are drawn besides k, so k + 1
        // and k + 2 are possible outcomes and "at most k" is never certain.
        u = k + 2;
        break;
    default:
        k = randomIntInRange(2, 5, false);
        u = k + randomIntInRange(2, 5, false);
        break;
    }
    int g = randomIntInRange(2, 4, false);
    const int h = randomIntInRange(2, 4, false);
    int f = g + h;
    // Since g is no larger than f and k no larger than u, a draw with exactly k of the type
    // exists.
    int drawn = k + g;
    int population = u + f;
    // The deck has fixed sizes, so the drawn numbers are replaced before any of them is put into
    // words below.
    if (t == kDeckScenario) {
        population = kDeckCards;
        u = kDeckKings;
        f = kDeckCards - kDeckKings;
        drawn = kHandCards;
        k = randomIntInRange(2, 3, false);
        g = kHandCards - k;
    }
    const CString q = qualifier(variant);
    const CString K = words(population);
    const CString U = words(u);
    const CString F = words(f);
    const CString J = words(drawn);
    const CString kw = words(k);
    const char* text = kSelectionTexts[t - 1];
    switch (t) {
    case 1:
        problem.text = fillTemplate(text, {K, U, J, q, kw});
        break;
    case 2:
    case 4:
    case 6:
        problem.text = fillTemplate(text, {U, F, J, q, kw});
        break;
    case 3:
        problem.text = fillTemplate(text, {p.name1, U, F, p.his, p.he, J, p.he, q, kw, p.his});
        break;
    case 5:
        // The sold count comes last in this text, after the qualifier and k. u counts the cracked
        // phones, the type asked about.
        problem.text = fillTemplate(text, {K, U, q, kw, J});
        break;
    case 7:
        if (!percentChance(50))
            text = kSelectionBoysText;
        // The other type comes first in both class texts, so f precedes u, unlike in the
        // neighbouring cases.
        problem.text = fillTemplate(text, {F, U, J, p.he, q, kw});
        break;
    case 8:
        problem.text = fillTemplate(text, {K, U, F, p.he, J, q, kw});
        break;
    case 9:
        problem.text = fillTemplate(text, {q, kw});
        break;
    case 10:
        // This count starts a sentence in the playlist text.
        problem.text = fillTemplate(text, {K, capitalizeFirst(U), F, J, q, kw});
        break;
    default:
        problem.text = fillTemplate(text, {K, U, F, p.He, J, q, kw});
        break;
    }
    // "At least" runs up to u even if fewer items are drawn. With u = 7 and four drawn, the terms
    // for 5 to 7 ask for a negative number of others and add 0.
    const auto [from, to] = successRange(variant, k, u);
    problem.probability = normalForm(hypergeometricSum(u, f, drawn, from, to));
    problem.signature = {t, Selection, variant, population, drawn, k + u};
    return problem;
}

Problem buildFairTrialProblem(int variant)
{
    variant = clampedVariant(variant);
    Problem problem;
    const int t = randomIntInRange(1, kFairTrialScenarios, false);
    // Six to twelve trials, and up to fifteen for "at most", where the denominator is at most 2^15
    // = 32768 before reduction.
    const TrialCounts c = drawTrialCounts(variant, 6, 12, 15);
    const CString n = words(c.n);
    const CString q = qualifier(variant);
    const CString k = words(c.k);
    switch (t) {
    case 1:
    case 4:
        problem.text = fillTemplate(kFairTrialTexts[t - 1], {n, q, k});
        break;
    case 2:
        // The hospital text repeats the number of babies at its end, so n is passed twice.
        problem.text = fillTemplate(kFairTrialTexts[t - 1], {n, q, k, n});
        break;
    case 3:
        problem.text = fillTemplate(kFairTrialTexts[t - 1], {q, k, n});
        break;
    default:
        problem.text = fillTemplate(percentChance(50) ? kFairTrialTexts[t - 1] : kFairTailsText, {n, q, k});
        break;
    }
    // "At least five" of six trials gives the range 5 to 6 and (6 + 1)/64 = 7/64.
    const auto [from, to] = successRange(variant, c.k, c.n);
    problem.probability = normalForm(fairSum(c.n, from, to));
    problem.signature = {t, Trials, variant, c.n, c.k, 0};
    return problem;
}

Problem buildBinomialProblem(int variant)
{
    variant = clampedVariant(variant);
    Problem problem;
    const int t = randomIntInRange(1, kOtherTrialScenarios, false);
    const OtherTrial& trial = kOtherTrials[t - 1];
    // Five to seven trials for any variant. At a chance of 3/10 the common denominator reaches
    // 10^7, which still fits an int.
    const TrialCounts c = drawTrialCounts(variant, 5, 7, 7);
    const CString n = words(c.n);
    const CString q = qualifier(variant);
    const CString k = words(c.k);
    // Only two argument lists exist: the qualifier first with the trials last, or the trials
    // first.
    problem.text = trial.order == QualifierFirst ? fillTemplate(trial.text, {q, k, n})
                                                 : fillTemplate(trial.text, {n, q, k});
    const auto [from, to] = successRange(variant, c.k, c.n);
    // At a chance of 1/4, "at least four" of five is 5 * 3/1024 + 1/1024 = 16/1024, reduced to
    // 1/64.
    problem.probability = normalForm(binomialSum(c.n, from, to, trial.numerator, trial.denominator));
    problem.signature = {t, Trials, variant, c.n, c.k, 0};
    return problem;
}

// The complexity fixes the family and whether the count is exact; for the other half the variant
// is drawn between AtLeast and AtMost, which relies on these two being neighbouring values. Any
// complexity without a case of its own leads to one of the single-selection problems, with even
// chances.
Problem buildProblem(int complexity)
{
    switch (complexity) {
    case FairExactly:
        return buildFairTrialProblem(Exactly);
    case FairAtLeastOrMost:
        return buildFairTrialProblem(randomIntInRange(AtLeast, AtMost, false));
    case SelectionExactly:
        return buildSelectionProblem(Exactly);
    case SelectionAtLeastOrMost:
        return buildSelectionProblem(randomIntInRange(AtLeast, AtMost, false));
    case OtherExactly:
        return buildBinomialProblem(Exactly);
    case OtherAtLeastOrMost:
        return buildBinomialProblem(randomIntInRange(AtLeast, AtMost, false));
    default:
        return percentChance(50) ? buildPermutationProblem() : buildCombinationProblem();
    }
}

// The numbers are drawn without reference to a problem, so the result can coincide with the right
// answer; a caller that needs distinct choices has to compare them.
MExpression makeWrongAnswer(int complexity)
{
    MExpression value;
    switch (complexity) {
    case FairExactly:
    case FairAtLeastOrMost: {
        const int n = randomIntInRange(6, 12, false);
        // Staying between 2 and n - 2 keeps the single term for "exactly" away from the smallest
        // coefficients, 1 and n.
        const int i = randomIntInRange(2, n - 2, false);
        if (complexity == FairExactly)
            value = fairSum(n, i, i);
        else
            value = percentChance(50) ? fairSum(n, i, n) : fairSum(n, 0, i);
        break;
    }
    case SelectionExactly:
    case SelectionAtLeastOrMost: {
        // Built like a selection problem: a of the type are wanted and b more exist, c others are
        // drawn and d stay behind. With 2, 3, 2 and 2 that means four drawn from five of the type
        // and four others.
        const int a = randomIntInRange(2, 5, false);
        const int b = randomIntInRange(2, 5, false);
        const int c = randomIntInRange(2, 4, false);
        const int d = randomIntInRange(2, 4, false);
        const int ofType = a + b;
        const int others = c + d;
        const int drawn = a + c;
        if (complexity == SelectionExactly)
            value = hypergeometricSum(ofType, others, drawn, a, a);
        else
            value = percentChance(50) ? hypergeometricSum(ofType, others, drawn, a, ofType)
                                      : hypergeometricSum(ofType, others, drawn, 0, a);
        break;
    }
    case OtherExactly:
    case OtherAtLeastOrMost: {
        const int n = randomIntInRange(5, 8, false);
        const int i = randomIntInRange(2, n - 2, false);
        // Five chances for a chain of four, since chainIndex() can return one index more than the
        // chain has entries. The chain gives the first two about 17% each and the other three
        // about 22% each.
        static constexpr std::pair<int, int> kChances[] = {{1, 3}, {3, 5}, {1, 4}, {3, 10}, {5, 7}};
        static constexpr int kChain[] = {17, 20, 33, 50};
        const auto [num, den] = kChances[chainIndex(kChain)];
        if (complexity == OtherExactly)
            value = binomialSum(n, i, i, num, den);
        else
            value = percentChance(50) ? binomialSum(n, i, n, num, den) : binomialSum(n, 0, i, num, den);
        break;
    }
    default:
        if (percentChance(50)) {
            const bool pairs = percentChance(50);
            // Pairs come from 5 to 12 items and triples from 6 to 17, so the number of items
            // always exceeds the number selected.
            const int m = pairs ? randomIntInRange(3, 10, false) + 2 : randomIntInRange(3, 14, false) + 3;
            value = MExpression(1) / integer(permutationCount(m, pairs ? 2 : 3));
        } else {
            // The same ranges as the starting values in buildCombinationProblem(), so the
            // fractions come from the same set as most of its answers.
            const int a = randomIntInRange(4, 10, false);
            const int b = randomIntInRange(2, 5, false);
            value = MExpression(1) / integer(binomialCoefficient(a + b, a));
        }
        break;
    }
    // Applied once for every branch, so a wrong choice made from a sum is shown as one reduced
    // fraction, like the right answers of those kinds.
    return normalForm(value);
}

} // namespace countingprobability
