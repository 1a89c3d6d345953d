/*
 * Makes word problems about "this or that" for two events, each with its text, exact probability,
 * kind code and the numbers drawn. buildExclusive picks among situations where the events can't
 * happen together, buildOverlapping among those where they can. Either draws a kind, hands over to
 * a helper or fills a template itself, and returns a finished Problem by value. The templates take
 * their counts through %s, so the order of the arguments must follow the sentence, and the tables
 * are indexed by kind or by chain branch, so the order of their rows is part of the logic.
 */
#include "questiontypes/probability/ExclusiveWordProblems.h"

#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/WordProblemWords.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace exclusivewords {

namespace {

// Counts are always written in words.
CString words(int n)
{
    return intOrWords(n, 100);
}

// Both ints become expressions before the division; dividing them as ints would turn 2 of 7 into
// 0.
MExpression fraction(int numerator, int denominator)
{
    return MExpression(numerator) / MExpression(denominator);
}

// Two different values of 1..n in increasing order. The redraw of the
// second ends at once in practice; the bound only keeps a broken generator
// from spinning.
std::pair<int, int> twoDifferent(int n)
{
    // Needs n of at least 2, since 1..1 holds no second value. The callers pass 6, 4 to 8 or 12 to
    // 15.
    const int a = randomIntInRange(1, n, false);
    int b = randomIntInRange(1, n, false);
    for (int tries = 0; b == a && tries < 1000; ++tries)
        b = randomIntInRange(1, n, false);
    // The fallback takes the next value and wraps at the end: with n = 6, a = 2 gives 3 and a = 6
    // gives 1. It can't equal a when n is 2 or more.
    if (b == a)
        b = a % n + 1;
    return {std::min(a, b), std::max(a, b)};
}

// The exclusive problems of three kinds of things in one container, of
// which the student wants the first or the second (kittens: first or third).
struct ThreeGroups
{
    int kind;
    // Holds three %s for the groups, or four when totalFirst is set. The flag and the template
    // must change together, as format can't check the count.
    const char* text;
    // The counts of the groups, drawn in order.
    std::array<int, 3> low;
    // Inclusive upper bounds; a bound equal to its lower one fixes that count.
    std::array<int, 3> high;
    // The text names the total before the groups.
    bool totalFirst;
    // The groups the event takes.
    int firstWanted;
    // Like firstWanted, an index 0..2 into the drawn counts. The two must differ, or one group
    // would be counted twice.
    int secondWanted;
};

// Row order is fixed: buildExclusive finds a row at index kind - 5, so the row of kind 5 stays
// first and the codes rise by one. A new row also needs a wider draw there.
const ThreeGroups kThreeGroups[] = {
    {5,
     "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick a marble.  The "
     "marble is red or blue.",
     {3, 3, 3}, {5, 5, 5}, false, 0, 1},
    {6,
     "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select one to wear.  It is "
     "blue or green.",
     {3, 3, 3}, {5, 5, 5}, true, 0, 1},
    {7,
     "A basket contains %s apples, %s peaches, and %s pears.  You randomly select a piece of fruit.  It is an "
     "apple or a peach.",
     {3, 3, 3}, {5, 5, 5}, false, 0, 1},
    {8,
     "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick a coin.  It is a nickel "
     "or a dime.",
     {3, 3, 3}, {5, 5, 5}, false, 0, 1},
    {9,
     "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates.  You randomly "
     "select a chocolate.  It is a milk chocolate or a dark chocolate.",
     {3, 3, 3}, {5, 5, 5}, false, 0, 1},
    {10,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s "
     "fruit-punch flavored.  You randomly grab a bottle.  It is a lemon-lime or an orange.",
     {3, 3, 3}, {5, 5, 5}, true, 0, 1},
    // Black kittens are always two.
    {11,
     "A litter of kittens consists of %s gray kittens, %s black kittens, and %s mixed-color kittens.  You "
     "randomly pick one kitten.  The kitten is gray or mixed-color.",
     {2, 2, 2}, {3, 2, 3}, false, 0, 2},
};

const char* const kDieText = "You roll a fair six-sided die.  The die shows a %s or a %s";
const char* const kSpinnerText = "A spinner has an equal chance of landing on each of its %s numbered regions.  "
                                 "After spinning, it lands in region %s or %s.";
// The size of the jar appears twice, as the number of balls and as the highest number, so it is
// passed twice.
const char* const kJarText = "A jar contains %s balls, numbered from one to %s.  You randomly pick a ball.  It is "
                             "numbered %s or %s.";
const char* const kMagazineText = "A magazine contains %s pages.  You open to a random page.  The page number is "
                                  "%s or %s.";

// --- Overlapping events ---------------------------------------------------

const char* const kOverlapDieText =
    "You roll a fair six-sided die.  The die shows an %s number or a number %s than %s.";

struct NumberedObjects
{
    // The code of the odd/even form; the threshold form of the same variant adds 50, so the bag of
    // tennis balls yields 101 or 151.
    int kind;
    const char* container;
    // Two colour pairs; the second is used with 50 % where it differs.
    const char* firstColour[2];
    // Goes with firstColour by index. Whether a second pair exists is judged from firstColour
    // alone, so a variant differing just here would never show its second pair.
    const char* secondColour[2];
    // Singular, and made plural by adding an "s", so the word must allow that.
    const char* object;
};
// In the order of the variant chain 12, else 25, else 33, else 50, else.
const NumberedObjects kNumberedObjects[] = {
    {101, "bag", {"yellow", "yellow"}, {"green", "green"}, "tennis ball"},
    {102, "jar", {"blue", "orange"}, {"red", "green"}, "marble"},
    {103, "bag", {"yellow", "white"}, {"purple", "red"}, "jersey"},
    {104, "bag", {"yellow", "yellow"}, {"green", "green"}, "ticket"},
    {2, "box", {"red", "red"}, {"black", "black"}, "playing card"},
};
// Takes twelve arguments: four for each colour group (container, count, plural, highest number),
// then the object, the named colour, the direction and the threshold.
const char* const kThresholdText = "A %s contains %s %s numbered one to %s.  The %s also contains %s %s numbered one "
                                   "to %s.  You randomly pick a %s.  It is %s or has a number %s than %s.";
// The first nine arguments are those of the threshold text; the named colour and the parity word
// follow.
const char* const kParityText = "A %s contains %s %s numbered one to %s.  The %s also contains %s %s numbered one to "
                                "%s.  You randomly pick a %s.  It is %s or has an %s number.";
// Threshold forms get the variant's kind code plus this.
constexpr int kThresholdKindOffset = 50;

struct SharedProperty
{
    // Ends in its own spacing because the ending is appended directly. It takes the two group
    // sizes and then how many of each have the property, with the total in front when totalFirst
    // is set.
    const char* opening;
    // The opening names the total before the two groups.
    bool totalFirst;
    // Endings in chain order: favourable counts T - y, T - x, a + y, b + x.
    const char* endings[4];
};
// Kind codes 3 to 7.
const SharedProperty kSharedProperties[] = {
    {"A basket contains %s apples and %s peaches.  %s of the apples and %s of the peaches are rotten.  You randomly "
     "pick a piece of fruit.  ",
     false,
     {"It is fresh or it is an apple.", "It is fresh or it is a peach.", "It is rotten or it is an apple.",
      "It is rotten or it is a peach."}},
    {"A cooler contains %s sports drinks: %s lemon-lime and %s orange.  %s of the lemon-lime and %s of the orange "
     "drinks are cold.  The others are still warm.  You randomly grab a bottle.  ",
     true,
     {"It is lemon-lime flavored or warm.", "It is orange flavored or warm.", "It is lemon-lime flavored or cold.",
      "It is orange flavored or cold."}},
    {"A box of chocolates contains %s milk chocolates and %s dark chocolates.  %s of the milk chocolates and %s of "
     "the dark chocolates have peanuts inside.  You randomly select and eat a chocolate.  ",
     false,
     {"It is a milk chocolate or has no peanuts inside.", "It is a dark chocolate or has no peanuts inside.",
      "It is a milk chocolate or has peanuts inside.", "It is a dark chocolate or has peanuts inside."}},
    {"There are %s shirts in your closet, %s blue and %s green.  %s of the blue shirts and %s of the green shirts "
     "fit well.  The others are too big.  You randomly select a shirt to wear.  ",
     true,
     {"It is blue or is too big.", "It is green or is too big.", "It is blue or fits well.",
      "It is green or fits well."}},
    // One space only after "US currency.", as the text has always had.
    {"There are %s nickels and %s dimes in your pocket.  %s of the nickels and %s of the dimes are Canadian.  The "
     "others are US currency. You randomly select a coin from your pocket.  ",
     false,
     {"It is a nickel or is US currency.", "It is a dime or is US currency.",
      "It is a nickel or is Canadian currency.", "It is a dime or is Canadian currency."}},
};
// Kind minus this is the row in kSharedProperties, whose five rows serve kinds 3 to 7.
constexpr int kFirstSharedPropertyKind = 3;

const char* const kKittenText = "A litter of kittens consists of %s %s, %s %s, %s %s, and %s %s.  You randomly pick "
                                "one kitten.  ";
// The order matches the favourable counts in kittens().
const char* const kKittenEndings[4] = {"The kitten is gray or male.", "The kitten is black or male.",
                                       "The kitten is gray or female.", "The kitten is black or female."};
// Plural first, singular second, in the order of groupCounts in kittens().
const char* const kKittenGroups[4][2] = {{"gray females", "gray female"},
                                         {"gray males", "gray male"},
                                         {"black females", "black female"},
                                         {"black males", "black male"}};
// Both the kind stored in the problem and the draw that selects kittens in buildOverlapping.
constexpr int kKittenKind = 8;
constexpr int kNumberedObjectsKind = 2;

// The branch of a chain 25, else 33, else 50, else: 0 to 3.
int chainOfFour()
{
    // The chain comes out nearly even: 25 %, then 33 % of the other 75 % or 24.75 %, then about
    // 25.1 % for each of the last two.
    if (percentChance(25))
        return 0;
    if (percentChance(33))
        return 1;
    if (percentChance(50))
        return 2;
    return 3;
}

// Returns a row of kNumberedObjects. Tennis balls get 12 %, the next rows 22 % and about 21.8 %,
// and the last two about 22.1 % each.
int numberedVariant()
{
    if (percentChance(12))
        return 0;
    if (percentChance(25))
        return 1;
    if (percentChance(33))
        return 2;
    if (percentChance(50))
        return 3;
    return 4;
}

Problem threeGroups(const ThreeGroups& groups)
{
    std::array<int, 3> counts = {};
    for (size_t i = 0; i < counts.size(); ++i)
        counts[i] = randomIntInRange(groups.low[i], groups.high[i], false);
    // The total includes the group the event leaves out, since that group can be picked too.
    const int total = counts[0] + counts[1] + counts[2];
    Problem problem;
    problem.kind = groups.kind;
    if (groups.totalFirst)
        problem.text.format(groups.text, words(total).c_str(), words(counts[0]).c_str(), words(counts[1]).c_str(),
                            words(counts[2]).c_str());
    else
        problem.text.format(groups.text, words(counts[0]).c_str(), words(counts[1]).c_str(),
                            words(counts[2]).c_str());
    // The groups share no member, so their chances simply add up: counts 3, 4 and 5 with the first
    // two wanted give 3/12 + 4/12 = 7/12.
    problem.probability = fraction(counts[size_t(groups.firstWanted)], total)
                          + fraction(counts[size_t(groups.secondWanted)], total);
    problem.numbers = {counts[0], counts[1], counts[2], 0};
    return problem;
}

Problem overlappingDie()
{
    Problem problem;
    const bool odd = percentChance(50);
    problem.kind = odd ? 201 : 202;
    const bool greater = percentChance(50);
    // Either range leaves at least two neighbouring faces beyond the threshold, such as 5 and 6
    // for "greater than 4". One of them has the chosen parity and the other hasn't, so the events
    // do overlap and the threshold adds a face.
    const int threshold = greater ? randomIntInRange(1, 4, false) : randomIntInRange(3, 6, false);
    // Bit face - 1 is set for each face that satisfies either condition, so a face meeting both
    // still counts once. Odd or greater than 4 takes faces 1, 3, 5 and 6: the mask is 1 + 4 + 16 +
    // 32 = 53, and four bits give 4/6.
    int mask = 0;
    for (int face = 1; face <= 6; ++face) {
        const bool parity = (face % 2 == 1) == odd;
        const bool beyond = greater ? face > threshold : face < threshold;
        if (parity || beyond)
            mask |= 1 << (face - 1);
    }
    problem.text.format(kOverlapDieText, odd ? "odd" : "even", greater ? "greater" : "less",
                        words(threshold).c_str());
    problem.probability = fraction(std::popcount(unsigned(mask)), 6);
    problem.numbers = {threshold, mask, 0, 0};
    return problem;
}

Problem numberedObjects()
{
    const NumberedObjects& variant = kNumberedObjects[size_t(numberedVariant())];
    // Only the jar and the jerseys have a second pair of colours.
    const bool twoPairs = std::string_view(variant.firstColour[0]) != variant.firstColour[1];
    // The 50 % draw happens just for variants with two pairs; the rest use pair 0 without it.
    const size_t pair = twoPairs && !percentChance(50) ? 1 : 0;
    const CString first(variant.firstColour[pair]);
    const CString second(variant.secondColour[pair]);
    const int c1 = randomIntInRange(3, 6, false);
    const int c2 = randomIntInRange(3, 6, false);
    const int total = c1 + c2;
    const CString firstPlural = first + " " + variant.object + "s";
    const CString secondPlural = second + " " + variant.object + "s";

    Problem problem;
    int favourable = 0;
    if (percentChance(50)) {
        problem.kind = variant.kind + kThresholdKindOffset;
        // Branches 0 and 1 name the second colour, 2 and 3 the first; even branches ask "greater",
        // odd ones "less".
        const int branch = chainOfFour();
        const bool namesSecond = branch < 2;
        const bool greater = branch % 2 == 0;
        int k = 0;
        // "Greater" keeps k below the smaller group, so both colours have a number above it.
        // "Less" needs k below the size of the unnamed group alone. Starting at 2 leaves number 1
        // below k, and as groups have at least 3 members, neither range is empty.
        if (greater)
            k = randomIntInRange(2, std::min(c1, c2) - 1, false);
        else
            k = randomIntInRange(2, (namesSecond ? c1 : c2) - 1, false);
        // The event takes the whole named colour plus the matching numbers of the other one. For
        // "greater" that is named + (other - k), which is total - k whichever colour is named. For
        // "less" it adds k - 1: with c1 = 4, c2 = 5, k = 3 and the second colour named, "greater"
        // gives 9 - 3 = 6 and "less" gives 5 + 2 = 7.
        if (greater)
            favourable = total - k;
        else
            favourable = namesSecond ? c2 + k - 1 : c1 + k - 1;
        problem.text.format(kThresholdText, variant.container, words(c1).c_str(), firstPlural.c_str(),
                            words(c1).c_str(), variant.container, words(c2).c_str(), secondPlural.c_str(),
                            words(c2).c_str(), variant.object, (namesSecond ? second : first).c_str(),
                            greater ? "greater" : "less", words(k).c_str());
        problem.numbers = {c1, c2, k, 0};
    } else {
        problem.kind = variant.kind;
        const int branch = chainOfFour();
        const bool namesSecond = branch < 2;
        const bool odd = branch % 2 == 0;
        const int named = namesSecond ? c2 : c1;
        const int other = namesSecond ? c1 : c2;
        // Numbers in the named colour are already counted, so parity matters just in the other
        // group. Of five numbers three are odd, (5 + 1) / 2, and two are even, 5 / 2 rounded down.
        favourable = named + (odd ? (other + 1) / 2 : other / 2);
        problem.text.format(kParityText, variant.container, words(c1).c_str(), firstPlural.c_str(),
                            words(c1).c_str(), variant.container, words(c2).c_str(), secondPlural.c_str(),
                            words(c2).c_str(), variant.object, (namesSecond ? second : first).c_str(),
                            odd ? "odd" : "even");
        problem.numbers = {c1, c2, 0, 0};
    }
    problem.probability = fraction(favourable, total);
    return problem;
}

// Expects a kind from 3 to 7; anything else would index outside the table.
Problem sharedProperty(int kind)
{
    const SharedProperty& family = kSharedProperties[size_t(kind - kFirstSharedPropertyKind)];
    const int a = randomIntInRange(4, 7, false);
    const int b = randomIntInRange(4, 7, false);
    // x and y stay between 1 and one less than their group, so each group has members both with
    // and without the property and no ending describes an empty case.
    const int x = randomIntInRange(1, a - 1, false);
    const int y = randomIntInRange(1, b - 1, false);
    const int total = a + b;
    // x starts a sentence.
    const CString xWords = capitalizeFirst(words(x));
    Problem problem;
    problem.kind = kind;
    if (family.totalFirst)
        problem.text.format(family.opening, words(total).c_str(), words(a).c_str(), words(b).c_str(),
                            xWords.c_str(), words(y).c_str());
    else
        problem.text.format(family.opening, words(a).c_str(), words(b).c_str(), xWords.c_str(), words(y).c_str());
    const int ending = chainOfFour();
    // In the order of the endings. The first two ask for the lack of the property or a group,
    // which misses just the other group's members that have it; the last two add those members to
    // the named group. With a = 5 apples, b = 4 peaches, x = 2 and y = 1 rotten, "fresh or an
    // apple" gives 9 - 1 = 8 and "rotten or an apple" gives 5 + 1 = 6.
    const int favourable[4] = {total - y, total - x, a + y, b + x};
    problem.text += family.endings[ending];
    problem.probability = fraction(favourable[ending], total);
    problem.numbers = {a, b, x, y};
    return problem;
}

Problem kittens()
{
    const int gray = randomIntInRange(3, 4, false);
    const int black = randomIntInRange(3, 4, false);
    // At least one female and one male of each colour, so none of the four groups in the text is
    // empty.
    const int grayFemales = randomIntInRange(1, gray - 1, false);
    const int blackFemales = randomIntInRange(1, black - 1, false);
    const int total = gray + black;
    const int groupCounts[4] = {grayFemales, gray - grayFemales, blackFemales, black - blackFemales};
    // Picks the singular for a count of exactly one, as in "one gray female".
    const auto group = [&](int i) { return kKittenGroups[i][groupCounts[i] == 1 ? 1 : 0]; };
    Problem problem;
    problem.kind = kKittenKind;
    problem.text.format(kKittenText, words(groupCounts[0]).c_str(), group(0), words(groupCounts[1]).c_str(),
                        group(1), words(groupCounts[2]).c_str(), group(2), words(groupCounts[3]).c_str(), group(3));
    const int ending = chainOfFour();
    // Each count takes one colour or sex whole and adds what the other condition brings. With 4
    // gray kittens, 1 of them female, and 3 black ones, 2 of them female, the counts are 5, 6, 6
    // and 4 out of 7.
    const int favourable[4] = {gray + black - blackFemales, total - grayFemales, gray + blackFemales,
                               black + grayFemales};
    problem.text += kKittenEndings[ending];
    problem.probability = fraction(favourable[ending], total);
    problem.numbers = {gray, black, grayFemales, blackFemales};
    return problem;
}

} // namespace

// Each of the eleven kinds is drawn directly by its code; 1 to 4 are built here, and 5 to 11 come
// from the table of three groups.
Problem buildExclusive()
{
    const int kind = randomIntInRange(1, 11, false);
    Problem problem;
    problem.kind = kind;
    switch (kind) {
    case 1: {
        const auto [a, b] = twoDifferent(6);
        problem.text.format(kDieText, words(a).c_str(), words(b).c_str());
        // Two different faces of six are always 2/6, whichever pair was drawn.
        problem.probability = fraction(1, 3);
        problem.numbers = {6, a, b, 0};
        return problem;
    }
    case 2:
    case 3:
    case 4: {
        // Magazines get 12 to 15 pages, spinners and jars 4 to 8 numbers. Both ranges give
        // twoDifferent the two values it needs.
        const int n = kind == 4 ? randomIntInRange(12, 15, false) : randomIntInRange(4, 8, false);
        const auto [a, b] = twoDifferent(n);
        if (kind == 2)
            problem.text.format(kSpinnerText, words(n).c_str(), words(a).c_str(), words(b).c_str());
        else if (kind == 3)
            problem.text.format(kJarText, words(n).c_str(), words(n).c_str(), words(a).c_str(), words(b).c_str());
        else
            problem.text.format(kMagazineText, words(n).c_str(), words(a).c_str(), words(b).c_str());
        problem.probability = fraction(2, n);
        problem.numbers = {n, a, b, 0};
        return problem;
    }
    default:
        // Kinds 5 to 11 map to rows 0 to 6.
        return threeGroups(kThreeGroups[size_t(kind - 5)]);
    }
}

Problem buildOverlapping()
{
    const int r = randomIntInRange(1, 8, false);
    Problem problem;
    // Numbered objects come up through the 25 % draw or through r = 2, about 34 % altogether; each
    // other value of r keeps 75 % of 1/8, about 9.4 %. Since 1, 2 and 8 are taken by the earlier
    // branches, sharedProperty gets just 3 to 7.
    if (percentChance(25) || r == kNumberedObjectsKind)
        problem = numberedObjects();
    else if (r == 1)
        problem = overlappingDie();
    else if (r == kKittenKind)
        problem = kittens();
    else
        problem = sharedProperty(r);
    // Set here once for every branch, as the helpers don't touch the flag. It has to come after
    // the assignments above, which replace the whole Problem.
    problem.overlapping = true;
    return problem;
}

} // namespace exclusivewords
