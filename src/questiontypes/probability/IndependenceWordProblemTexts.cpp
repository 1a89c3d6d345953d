/*
 * Builds word problems about two or more events that either leave each other's chances unchanged
 * or alter them. The wording, the ranges for the random counts and the formulas sit together as
 * strings in four constant tables, and a problem is chosen by a table index and a row number.
 * Building one draws the counts once, then evaluates the fills, the probability and the two
 * signatures from that same draw, so the sentence and its answer agree. Adding a problem therefore
 * means adding a row, with no new code, as long as its strings agree with one another.
 */
#include "questiontypes/probability/IndependenceWordProblemTexts.h"

#include "core/WordProblemWords.h"
#include "questiontypes/probability/WordProblemFormula.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace independencewords {

namespace {

// Two events where the second chance does not depend on the first: coins, dice, or picks that are
// put back. A row gives the text, the counts to draw, the fills for the "%s" places in text order,
// the probability and two signature values. Because the item returns, both factors keep the same
// denominator: r=3 and b=5 give 3/8*5/8 = 15/64 for red then blue. The row with two bags has a
// separate total for each, so r=3, b=5, g=4, y=6 give 5/8*6/10 = 3/8. A row's position is its
// number, so inserting one in the middle renumbers those after it.
const WordTemplate kIndependentTwo[] = {
    {"You flip a coin twice.  The first flip lands heads-up and the second flip lands tails-up.", "", "", "1/4",
     "0", "0"},
    {"You flip a coin twice.  The first flip lands tails-up and the second flip lands heads-up.", "", "", "1/4",
     "0", "0"},
    {"You flip a coin twice.  The first flip lands heads-up and the second flip also lands heads-up.", "", "",
     "1/4", "0", "0"},
    {"You flip a coin twice.  The first flip lands tails-up and the second flip also lands tails-up.", "", "",
     "1/4", "0", "0"},
    {"You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die shows an even "
     "number.",
     "", "", "1/4", "0", "0"},
    {"You flip a coin and then roll a fair six-sided die.  The coin lands tails-up and the die shows an odd "
     "number.",
     "", "", "1/4", "0", "0"},
    {"You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die shows a %s.",
     "f=1..6", "f", "1/12", "0", "0"},
    {"You roll a fair six-sided die twice.  The first roll shows a %s and the second roll shows a %s.",
     "f=1..6 g=1..6", "f,g", "1/36", "0", "0"},
    {"A spinner has an equal chance of landing on each of its %s numbered regions.  You spin twice.  The first "
     "spin lands in region %s and the second spin lands in region %s.",
     "n=4..8 p=1..n q=1..n", "n,p,q", "1/n*1/n", "n", "0"},
    {"A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then return it to the "
     "bag before picking another marble.  The first marble is red and the second marble is blue.",
     "r=3..8 b=3..8", "r,b", "r/(r+b)*b/(r+b)", "r", "b"},
    {"A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then return it to the "
     "bag before picking another marble.  Both the first and second marbles are red.",
     "r=3..8 b=3..8", "r,b", "r/(r+b)*r/(r+b)", "r", "b"},
    {"A bag contains %s red marbles and %s blue marbles.  Another bag contains %s green marbles and %s yellow "
     "marbles.  You randomly pick one marble from each bag.  One marble is blue and one marble is yellow.",
     "r=3..8 b=3..8 g=3..8 y=3..8", "r,b,g,y", "b/(r+b)*y/(g+y)", "r", "b"},
    {"A basket contains %s apples and %s peaches.  You randomly select a piece of fruit and then return it to the "
     "basket.  Then you randomly select another piece of fruit.  Both pieces of fruit are apples.",
     "a=4..8 p=4..8", "a,p", "a/(a+p)*a/(a+p)", "a", "p"},
    {"A basket contains %s apples and %s peaches.  You randomly select a piece of fruit and then return it to the "
     "basket.  Then you randomly select another piece of fruit.  The first piece of fruit is an apple and the "
     "second piece is a peach.",
     "a=4..8 p=4..8", "a,p", "a/(a+p)*p/(a+p)", "a", "p"},
    {"There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket and then "
     "return it to your pocket.  Then you randomly pick another coin.  Both times the coin is a nickel.",
     "n=4..8 d=4..8", "n,d", "n/(n+d)*n/(n+d)", "n", "d"},
    {"There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket and then "
     "return it to your pocket.  Then you randomly pick another coin.  The first coin is a nickel and the second "
     "coin is a dime.",
     "n=4..8 d=4..8", "n,d", "n/(n+d)*d/(n+d)", "n", "d"},
    {"You select a card from a standard shuffled deck of 52 cards.  You return the card, shuffle, and then select "
     "another card.  Both times the card is a diamond.  (Note that 13 of the 52 cards are diamonds.)",
     "", "", "13/52*13/52", "0", "0"},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s "
     "fruit-punch flavored.  You randomly grab a bottle.  Then you return the bottle to the cooler, mix up the "
     "bottles, and randomly select another bottle.  Both times you get a lemon-lime drink.",
     "l=3..5 o=3..5 f=3..5 t=l+o+f", "t,l,o,f", "l/t*l/t", "l", "o"},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s "
     "fruit-punch flavored.  You randomly grab a bottle.  Then you return the bottle to the cooler, mix up the "
     "bottles, and randomly select another bottle.  The first time, you get a lemon-lime drink.  The second "
     "time, you get a fruit-punch.",
     "l=3..5 o=3..5 f=3..5 t=l+o+f", "t,l,o,f", "l/t*f/t", "l", "o"},
};

// Two picks without replacement, so the second factor is taken over a total that is one smaller.
// Its numerator drops by one only when the second pick is of the same sort as the first: with r=3
// and b=4, red then blue is 3/7*4/6 = 2/7, while red twice is 3/7*2/6 = 1/7. The sock rows draw
// halves and double them, so each colour has an even count of 2, 4 or 6 and a matching pair is
// always possible; w=4, n=6, c=2 make t=12 and 2/12*1/11 = 1/66 for black.
const WordTemplate kDependentTwo[] = {
    {"You select two cards from a standard shuffled deck of 52 cards.  Both selected cards are diamonds.  (Note "
     "that 13 of the 52 cards are diamonds.)",
     "", "", "13/52*12/51", "0", "0"},
    {"A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then pick a second "
     "marble without returning the marbles to the bag.  The first marble is red and the second marble is blue.",
     "r=3..8 b=3..8", "r,b", "r/(r+b)*b/(r+b-1)", "r", "b"},
    {"A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then pick a second "
     "marble without returning the marbles to the bag.  Both marbles are red.",
     "r=3..8 b=3..8", "r,b", "r/(r+b)*(r-1)/(r+b-1)", "r", "b"},
    {"There are %s boys and %s girls in a class.  The teacher randomly selects one student to answer a "
     "question.  Later, the teacher randomly selects a different student to answer another question.  The first "
     "student is a boy and the second student is a girl.",
     "m=4..8 g=4..8", "m,g", "m/(m+g)*g/(m+g-1)", "m", "g"},
    {"There are %s shirts in your closet, %s blue and %s green.  You randomly select one to wear on Monday and "
     "then a different one on Tuesday.  You wear blue shirts both days.",
     "u=4..8 v=4..8", "u+v,u,v", "u/(u+v)*(u-1)/(u+v-1)", "u", "v"},
    {"There are %s shirts in your closet, %s blue and %s green.  You randomly select one to wear on Monday and "
     "then a different one on Tuesday.  You wear a blue shirt on Monday and a green shirt on Tuesday.",
     "u=4..8 v=4..8", "u+v,u,v", "u/(u+v)*v/(u+v-1)", "u", "v"},
    {"A basket contains %s apples and %s peaches.  You randomly select one piece of fruit and eat it.  Then you "
     "randomly select another piece of fruit.  The first piece of fruit is an apple and the second piece is a "
     "peach.",
     "a=4..8 p=4..8", "a,p", "a/(a+p)*p/(a+p-1)", "a", "p"},
    {"A basket contains %s apples and %s peaches.  You randomly select one piece of fruit and eat it.  Then you "
     "randomly select another piece of fruit.  Both pieces of fruit are apples.",
     "a=4..8 p=4..8", "a,p", "a/(a+p)*(a-1)/(a+p-1)", "a", "p"},
    {"There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket and place it "
     "on a counter.  Then you randomly pick another coin.  The first coin is a nickel and the second coin is a "
     "dime.",
     "n=4..8 d=4..8", "n,d", "n/(n+d)*d/(n+d-1)", "n", "d"},
    {"There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket and place it "
     "on a counter.  Then you randomly pick another coin.  Both coins are nickels.",
     "n=4..8 d=4..8", "n,d", "n/(n+d)*(n-1)/(n+d-1)", "n", "d"},
    {"A box of chocolates contains %s milk chocolates and %s dark chocolates.  You randomly pick a chocolate and "
     "eat it.  Then you randomly pick another piece.  The first piece is milk chocolate and the second piece is "
     "dark chocolate.",
     "k=4..8 d=4..8", "k,d", "k/(k+d)*d/(k+d-1)", "k", "d"},
    {"A box of chocolates contains %s milk chocolates and %s dark chocolates.  You randomly pick a chocolate and "
     "eat it.  Then you randomly pick another piece.  Both pieces are milk chocolate.",
     "k=4..8 d=4..8", "k,d", "k/(k+d)*(k-1)/(k+d-1)", "k", "d"},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored.  You randomly "
     "grab a bottle and give it to your friend.  Then, you randomly grab a bottle for yourself.  Your friend gets "
     "a lemon-lime and you get an orange.",
     "l=4..8 o=4..8", "l+o,l,o", "l/(l+o)*o/(l+o-1)", "l", "o"},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored.  You randomly "
     "grab a bottle and give it to your friend.  Then, you randomly grab a bottle for yourself.  You and your "
     "friend both get lemon-lime.",
     "l=4..8 o=4..8", "l+o,l,o", "l/(l+o)*(l-1)/(l+o-1)", "l", "o"},
    {"Your sock drawer has %s white socks, %s brown socks, and %s black socks.  You randomly pick two socks and "
     "get a matching pair of black socks.",
     "i=1..3 j=1..3 k=1..3 w=2*i n=2*j c=2*k t=w+n+c", "w,n,c", "c/t*(c-1)/(t-1)", "w", "n"},
    {"Your sock drawer has %s white socks, %s brown socks, and %s black socks.  You randomly pick a sock and put "
     "it on your left foot and then pick another sock and put it on your right foot.  You leave the house with a "
     "white sock on your left foot and a brown sock on your right foot.",
     "i=1..3 j=1..3 k=1..3 w=2*i n=2*j c=2*k t=w+n+c", "w,n,c", "w/t*n/(t-1)", "w", "n"},
};

// Three or more independent events, written as a power when the chance is the same each time and
// as a product otherwise. A count such as "1/2^n" relies on the power binding tighter than the
// division: n=5 gives 1/32. Where a run splits in two, the total is a fill of its own, so h=2 and
// k=3 fill "h+k,h,k" with five, two and three. The spinner row that names region one draws the
// other region from 2..n, which keeps the two regions different; its chance is still (1/n)^s, or
// 1/81 for n=3 and s=4.
const WordTemplate kIndependentMany[] = {
    {"You flip a coin %s times.  The coin lands heads-up every time.", "n=3..8", "n", "1/2^n", "n", "0"},
    {"You flip a coin %s times.  The coin lands heads-up the first %s times and then lands tails-up the "
     "remaining %s times.",
     "h=2..3 k=2..3", "h+k,h,k", "1/2^(h+k)", "h", "k"},
    {"You roll a fair six-sided die %s times.  The die shows an even number every time.", "n=3..8", "n", "1/2^n",
     "n", "0"},
    {"You roll a fair six-sided die %s times.  The die shows an even number the first %s time and an odd number "
     "the remaining %s times.",
     "e=2..3 o=2..3", "e+o,e,o", "1/2^(e+o)", "e", "o"},
    {"A spinner has an equal chance of landing on each of its %s numbered regions.  You spin %s times.  Each "
     "spins lands in region %s.",
     "n=3..4 s=3..5 p=1..n", "n,s,p", "(1/n)^s", "n", "s"},
    {"A spinner has an equal chance of landing on each of its %s numbered regions.  You spin %s times.  The "
     "first spin lands in region one and the remaining spins lands in region %s.",
     "n=3..4 s=3..5 p=2..n", "n,s,p", "(1/n)^s", "n", "s"},
    {"You flip a coin %s times and then roll a fair six-sided die %s times.  The coin lands heads-up every time "
     "and the die shows an even number every time.",
     "c=3..5 d=3..5", "c,d", "(1/2)^(c+d)", "c", "d"},
    {"You flip a coin %s times and then roll a fair six-sided die %s times.  The coin lands tails-up every time "
     "and the die shows an odd number every time.",
     "c=3..5 d=3..5", "c,d", "(1/2)^(c+d)", "c", "d"},
    {"You flip a coin %s times and then roll a fair six-sided die once.  The coin lands heads-up every time and "
     "the die shows a %s.",
     "c=3..5 f=1..6", "c,f", "1/6*(1/2)^c", "c", "f"},
    {"You flip a coin %s times and then roll a fair six-sided die once.  The coin lands tails-up every time and "
     "the die shows a %s.",
     "c=3..5 f=1..6", "c,f", "1/6*(1/2)^c", "c", "f"},
    {"A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  Three times, you randomly pick a "
     "marble, return it to the bag, and then mix the marbles.  The first marble is red, the second marble is "
     "blue, and the third marble is yellow.",
     "r=3..5 b=3..5 y=3..5 t=r+b+y", "r,b,y", "r/t*b/t*y/t", "r", "b"},
    {"A basket contains %s apples and %s peaches.  Three times, you randomly select a piece of fruit, return it "
     "to the basket, and then mix the fruit.  All three times, the fruit is an apple.",
     "a=4..6 p=4..6", "a,p", "a/(a+p)*a/(a+p)*a/(a+p)", "a", "p"},
    {"A basket contains %s apples and %s peaches.  Three times, you randomly select a piece of fruit, return it "
     "to the basket, and then mix the fruit.  The first time, you get an apple.  Then second and third times, you "
     "get peaches.",
     "a=4..6 p=4..6", "a,p", "a/(a+p)*p/(a+p)*p/(a+p)", "a", "p"},
    {"There are %s nickels and %s dimes in your pocket.  Three times, you randomly pick a coin out of your "
     "pocket, return it to your pocket, and then mix-up the change in your pocket.  All three times, the coin is "
     "a nickel.",
     "n=4..8 d=4..8", "n,d", "n/(n+d)*n/(n+d)*n/(n+d)", "n", "d"},
    {"There are %s nickels and %s dimes in your pocket.  Three times, you randomly pick a coin out of your "
     "pocket, return it to your pocket, and then mix-up the change in your pocket.  The first time, the coin is "
     "a nickel.  The second time, it's a dime.  The third time, it's a nickel.",
     "n=4..8 d=4..8", "n,d", "n/(n+d)*d/(n+d)*n/(n+d)", "n", "d"},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s "
     "fruit-punch flavored.  Three times, you randomly grab a bottle, return the bottle to the cooler, and then "
     "mix up the bottles.  All three times you get a lemon-lime drink.",
     "l=3..5 o=3..5 f=3..5 t=l+o+f", "t,l,o,f", "l/t*l/t*l/t", "l", "o"},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s "
     "fruit-punch flavored.  Three times, you randomly grab a bottle, return the bottle to the cooler, and then "
     "mix up the bottles.  The first time, you get a lemon-lime drink.  The second and third times, you get "
     "fruit-punch.",
     "l=3..5 o=3..5 f=3..5 t=l+o+f", "t,l,o,f", "l/t*f/t*f/t", "l", "o"},
};

// Three picks without replacement, so the denominators run t, t-1, t-2. A numerator drops by one
// for each earlier pick of the same sort, even when another sort came between: red, blue, red uses
// r, b, r-1. Three blue shirts use u, u-1, u-2, so u=3, v=4, w=5 give 3/12*2/11*1/10 = 1/220.
// Lower limits of at least 3 keep these factors above zero, and a smaller limit could make the
// described event impossible. Rows with three sorts carry just the first two counts in the
// signatures, so the third count does not show there.
const WordTemplate kDependentMany[] = {
    {"A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick three marbles "
     "without replacement.  The first marble is red, the second marble is blue, and the third marble is yellow.",
     "r=3..5 b=3..5 y=3..5 t=r+b+y", "r,b,y", "r/t*b/(t-1)*y/(t-2)", "r", "b"},
    {"A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick three marbles "
     "without replacement.  The first marble is red, the second marble is blue, and the third marble is red.",
     "r=3..5 b=3..5 y=3..5 t=r+b+y", "r,b,y", "r/t*b/(t-1)*(r-1)/(t-2)", "r", "b"},
    {"There are %s boys and %s girls in a class.  The teacher randomly selects three different students to "
     "answer questions.  The first student is a boy, the second student is a girl, and the third student is also "
     "a girl.",
     "m=4..8 g=4..8 t=m+g", "m,g", "m/t*g/(t-1)*(g-1)/(t-2)", "m", "g"},
    {"There are %s boys and %s girls in a class.  The teacher randomly selects three different students to "
     "answer questions.  The first student is a girl, the second student is a boy, and the third student is a "
     "girl.",
     "m=4..8 g=4..8 t=m+g", "m,g", "g/t*m/(t-1)*(g-1)/(t-2)", "m", "g"},
    {"There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select a different shirt "
     "each day.  You wear a blue shirt on Monday, a green shirt on Tuesday, and a red shirt on Wednesday.",
     "u=3..5 v=3..5 w=3..5 t=u+v+w", "t,u,v,w", "u/t*v/(t-1)*w/(t-2)", "u", "v"},
    {"There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select a different shirt "
     "each day.  You wear a blue shirt on Monday, Tuesday, and Wednesday.",
     "u=3..5 v=3..5 w=3..5 t=u+v+w", "t,u,v,w", "u/t*(u-1)/(t-1)*(u-2)/(t-2)", "u", "v"},
    {"A basket contains %s apples, %s peaches, and %s pears.  You randomly select and eat three pieces of fruit.  "
     "The first piece of fruit is an apple, the second piece is a peach, and the third is a pear.",
     "a=3..5 p=3..5 q=3..5 t=a+p+q", "a,p,q", "a/t*p/(t-1)*q/(t-2)", "a", "p"},
    {"A basket contains %s apples, %s peaches, and %s pears.  You randomly select and eat three pieces of fruit.  "
     "The first piece of fruit is an apple and the next two pieces are peaches.",
     "a=3..5 p=3..5 q=3..5 t=a+p+q", "a,p,q", "a/t*p/(t-1)*(p-1)/(t-2)", "a", "p"},
    {"There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick three coins and place "
     "them on a counter.  The first coin is a nickel, the second is a dime, and the third is a quarter.",
     "n=3..5 d=3..5 q=3..5 t=n+d+q", "n,d,q", "n/t*d/(t-1)*q/(t-2)", "n", "d"},
    {"There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick three coins and place "
     "them on a counter.  The first two coins are a dimes, and the third is a quarter.",
     "n=3..5 d=3..5 q=3..5 t=n+d+q", "n,d,q", "d/t*(d-1)/(t-1)*q/(t-2)", "n", "d"},
    {"A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates.  You randomly "
     "select and eat three chocolates.  The first piece is milk chocolate, the second is dark chocolate, and the "
     "third is white chocolate.",
     "k=3..5 d=3..5 w=3..5 t=k+d+w", "k,d,w", "k/t*d/(t-1)*w/(t-2)", "k", "d"},
    {"A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates.  You randomly "
     "select and eat three chocolates.  The first piece is milk chocolate, the second is white chocolate, and the "
     "third is milk chocolate.",
     "k=3..5 d=3..5 w=3..5 t=k+d+w", "k,d,w", "k/t*w/(t-1)*(k-1)/(t-2)", "k", "d"},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s "
     "fruit-punch flavored.  You randomly grab a bottle for your coach, a bottle for your friend, and a bottle "
     "for yourself.  Your coach gets a lemon-lime, your friend gets an orange, and you get a fruit-punch.",
     "l=3..5 o=3..5 f=3..5 t=l+o+f", "t,l,o,f", "l/t*o/(t-1)*f/(t-2)", "l", "o"},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s "
     "fruit-punch flavored.  You randomly grab a bottle for your coach, a bottle for your friend, and a bottle "
     "for yourself.  Your coach and your friend get orange.  You get a fruit-punch.",
     "l=3..5 o=3..5 f=3..5 t=l+o+f", "t,l,o,f", "o/t*(o-1)/(t-1)*f/(t-2)", "l", "o"},
};

// The position here is the table index that callers pass: 0 independent pairs, 1 dependent pairs,
// 2 longer independent runs, 3 dependent triples. Reordering the entries changes which kind of
// problem an index yields without any compile error. The spans own nothing; they point at the
// arrays above, which live as long as the program. An entry missing at the end would be an empty
// span, for which no row number is valid.
const std::array<std::span<const WordTemplate>, kTableCount> kTables = {
    std::span<const WordTemplate>(kIndependentTwo), std::span<const WordTemplate>(kDependentTwo),
    std::span<const WordTemplate>(kIndependentMany), std::span<const WordTemplate>(kDependentMany)};

// Replaces each "%s" of the text, in order, by the next fill.
CString fillText(std::string_view text, const std::vector<CString>& fills)
{
    std::string out;
    // Index of the next unused fill, and so also the number of places filled up to now; the check
    // after the loop relies on this.
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test comes before the look at the following character, so a '%' at the very
        // end is copied as plain text instead of reading past the view. A '%' followed by anything
        // other than 's' is copied too.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
            // Checked before the fill is read, because indexing a vector past its end is
            // undefined. A row with four places and three fills stops here at the fourth place.
            if (next >= fills.size())
                throw std::invalid_argument("a text with more places than fills");
            // The fill goes straight to the output and is not scanned again, so a "%s" inside a
            // fill would stay as it is and use up no further fill.
            out += fills[next++].c_str();
            // Steps over the 's'; the loop's own increment then moves past it. Without this the
            // letter would be printed after each fill, as in "threes red marbles".
            ++i;
        } else {
            out += text[i];
        }
    }
    // Leftover fills mean the row's text and its fill list disagree, and numbers may already have
    // landed in the wrong places. Both mismatch checks run only when a row is built, so a faulty
    // row shows up when it is first picked and not at startup.
    if (next != fills.size())
        throw std::invalid_argument("a text with fewer places than fills");
    return CString(out.c_str());
}

} // namespace

// Gives a view of one table's rows, whose size is also the highest row number that build accepts
// for that table. The view refers to constant data, so it can be kept without copying.
std::span<const WordTemplate> table(int which)
{
    // An unknown index yields an empty span and no exception, so callers that loop over the rows
    // or check the size need no special case. The test for negatives must precede the cast below,
    // which would turn -1 into a huge index.
    if (which < 0 || which >= kTableCount)
        return {};
    return kTables[size_t(which)];
}

// Builds the problem from row number, counted from 1, of table which, counted from 0. Two calls
// with the same arguments use the same sentence but draw their counts anew, so numbers and
// probability can differ. Throws std::out_of_range when there is no such row, and
// std::invalid_argument when a row's places and fills do not match in number.
Problem build(int which, int number)
{
    const std::span<const WordTemplate> templates = table(which);
    // This one test also covers a bad table index, since table then returns an empty span and any
    // number exceeds its size of 0. Numbers below 1 are ruled out first, so the cast to an
    // unsigned size never sees a negative value.
    if (number < 1 || size_t(number) > templates.size())
        throw std::out_of_range("no such word-problem template");
    const WordTemplate& chosen = templates[size_t(number - 1)];
    // The only draw for this problem. Fills, probability and signatures below are all evaluated
    // from these counts; drawing again for one of them could make the answer belong to other
    // numbers than those in the text.
    const wordformula::Counts counts = wordformula::drawCounts(chosen.counts);

    std::vector<CString> fills;
    // Fills are separated by commas and may be expressions, such as "u+v,u,v" for a total followed
    // by its parts. Their order must follow the places in the text. Rows without places have an
    // empty list, so the loop is skipped and the text passes through unchanged.
    std::string_view list(chosen.fills);
    while (!list.empty()) {
        // For the last item find returns npos, which the minimum turns into the rest of the list,
        // so no trailing comma is needed.
        const size_t comma = std::min(list.find(','), list.size());
        // Every number in the text is spelled out, faces and regions too.
        fills.push_back(intOrWords(wordformula::integerValue(list.substr(0, comma), counts), 100));
        // Drops the item together with its comma. From "t,l" the first pass removes two characters
        // and leaves "l"; there comma is 1 and the minimum limits the removal to 1, which empties
        // the list and ends the loop. Removing more characters than the view holds would be
        // undefined.
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    Problem problem;
    problem.text = fillText(chosen.text, fills);
    // Evaluates the row's formula with the counts already shown in the text. Nothing compares the
    // formula with the sentence, so whoever edits one has to adjust the other by hand.
    problem.probability = wordformula::expressionValue(chosen.probability, counts);
    // The signatures are integer expressions over the same counts, usually two of the drawn
    // numbers. Rows with nothing to record use "0", including those that draw only die faces:
    // their chance is the same for any face, 1/12 for a coin and one face.
    problem.firstSignature = wordformula::integerValue(chosen.firstSignature, counts);
    problem.secondSignature = wordformula::integerValue(chosen.secondSignature, counts);
    return problem;
}

} // namespace independencewords
