/*
 * Holds the tables of sample-space word problems with one, two and many stages, and turns their
 * entries into texts, answer lists and counts. One-stage and pick-two rows carry their answers
 * ready written, while product rows carry two label lists from which buildOutcomePairs writes the
 * set. Many-stage rows are templates: drawManyStage draws their numbers, lets manyStageCount work
 * out the answer and fills the text from the same draw. Two counters go the other way and read the
 * number of outcomes back from a finished answer list.
 */
#include "questiontypes/probability/SampleSpaceWordProblems.h"

#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/WordProblemWords.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "questiontypes/probability/WordProblemFormula.h"

#include <string>
#include <vector>

namespace samplespacewords {

// The texts are shown as they stand: two blanks between sentences, and
// subscript digits that tell like objects apart.
const std::array<OneStageProblem, kOneStageCount> kOneStageProblems = {{
    {"You flip a coin once.", nullptr, "{heads, tails}",
     {"{coin, heads, tails}", "{heads, heads}", "{tails, tails}", "{heads}", "{tails}"}},
    {"A spinner can land on either red or blue.  You spin once.", nullptr, "{red, blue}",
     {"{spinner, red}", "{red}", "{blue, blue}", "{spinner, red, blue}", "{blue}"}},
    {"A spinner can land on either red, blue, or green.  You spin once.", nullptr, "{red, blue, green}",
     {"{red, blue}", "{blue, green}", "{blue}", "{spinner, red, blue, green}", "{spinner, red}"}},
    {"A spinner can land on either red, blue, green, or yellow.  You spin once.", nullptr, "{red, blue, green, yellow}",
     {"{red}", "{red, blue, yellow}", "{blue, green, yellow}", "{spinner, red, blue, green, yellow}",
      "{spinner, yellow}"}},
    {"A pizza stand offers hand-tossed, pan, and thin-crust pizza.", nullptr, "{hand-tossed, pan, thin-crust}",
     {"{pizza, hand-tossed, pan, thin-crust}", "{hand-tossed, tomato, cheese}", "{pan, thin-crust, cheese}",
      "{thin-crust, thick-crust}", "{pizza, hand-tossed}"}},
    {"A hot dog stand offers both small and large hot dogs.", nullptr, "{small, large}",
     {"{size, small, medium, large}", "{size, small, large}", "{small, medium}", "{small, medium, large, extra large}",
      "{small, large, extra large}"}},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.", nullptr, "{ham, turkey, chicken}",
     {"{sandwich, ham, turkey, chicken}", "{sandwich, ham, turkey}", "{chicken, ham, turkey, meatball}",
      "{turkey, chicken}", "{ham}"}},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.", nullptr,
     "{ham, turkey, chicken, PB&J}",
     {"{sandwich, ham, turkey, chicken, PB&J}", "{ham, turkey, PB&J}", "{sandwich, ham}",
      "{ham, turkey, chicken, PB&J, white bread}", "{turkey, chicken, PB&J}"}},
    {"A bagel shop has two types of bagels: plain and onion.", nullptr, "{plain, onion}",
     {"{bagel, plain, onion}", "{bagel, onion}", "{plain}", "{onion}", "{plain, onion, raisin}"}},
    {"A bagel shop has three types of bagels: plain, onion, and raisin.", nullptr, "{plain, onion, raisin}",
     {"{bagel, plain}", "{bagel, onion}", "{bagel, plain, onion, raisin}", "{plain, onion, raisin, everything}",
      "{plain, raisin}"}},
    {"An ice cream stand offers three flavors: strawberry, chocolate, and vanilla.", nullptr,
     "{strawberry, chocolate, vanilla}",
     {"{strawberry, chocolate, mint}", "{strawberry}", "{ice cream, chocolate}",
      "{ice cream, strawberry, chocolate, vanilla}", "{vanilla}"}},
    {"An ice cream stand offers four flavors: strawberry, chocolate, vanilla, and mint chocolate chip.", nullptr,
     "{strawberry, chocolate, vanilla, mint cc}",
     {"{ice cream, strawberry, chocolate, vanilla, mint cc}", "{ice cream, strawberry}", "{bowl, cone}",
      "{strawberry, vanilla, mint cc}", "{vanilla}"}},
    {"A coffee shop offers French roast and Italian roast coffee.", nullptr, "{French roast, Italian roast}",
     {"{coffee, French roast, Italian roast}", "{coffee, French roast}", "{French roast}", "{Italian roast}",
      "{French roast, Italian roast, American roast}"}},
    {"A coffee shop offers French roast, Italian roast, and American roast coffee.", nullptr,
     "{French roast, Italian roast, American roast}",
     {"{coffee, French roast, Italian roast, American roast}", "{coffee, American roast}", "{French roast}",
      "{Italian roast}", "{Italian roast, American roast}"}},
    {"A new car is available in red, white, and green.", nullptr, "{red, white, green}",
     {"{car, red, white, green}", "{car, white}", "{red}", "{car white}", "{car, color, red, white, green}"}},
    {"A new car is available in red, white, green, and black.", nullptr, "{red, white, green, black}",
     {"{car, red, white, green, black}", "{car, color, red}", "{color, red, white, green, black}", "{red}",
      "{color, red}"}},
    {"A basketball player attempts a shot that can result in a score or a miss.", nullptr, "{score, miss}",
     {"{score}", "{miss}", "{shoot, score}", "{shoot, miss}", "{shoot, score, miss}"}},
    {"A softball player bats in a game.  The at-bat can result in an out, getting on base, or hitting a home run.",
     nullptr, "{out, on base, home run}",
     {"{at-bat, out, on base, home run}", "{at-bat, out}", "{out, on base}", "{on base, home run}", "{home run}"}},
    {"A football player attempts a pass in overtime.  The pass attempt can result in a completion, an incompletion, "
     "or a turnover.",
     nullptr, "{completion, incompletion, turnover}",
     {"{attempt, completion}", "{attempt, completion, incompletion, turnover}", "{completion, incompletion}",
      "{incompletion}", "{turnover}"}},
    {"A soccer player takes a penalty kick.  The attempt can result in a goal or a miss.", nullptr, "{goal, miss}",
     {"{goal}", "{miss}", "{kick, goal}", "{kick, miss}", "{kick, goal, miss}"}},
    {"A room in a house needs to be painted.  The room can be painted either white or yellow.", nullptr,
     "{white, yellow}",
     {"{paint, white, yellow}", "{paint, house, white, yellow}", "{paint, color, white, yellow}", "{white}",
      "{yellow}"}},
    {"A room in a house needs to be painted.  The room can be painted white, yellow, or pink.", nullptr,
     "{white, yellow, pink}",
     {"{paint, white, yellow, pink}", "{paint, house, color, white, yellow, pink}",
      "{paint, color, white, yellow, pink}", "{white}", "{pink}"}},
    {"A jewelry store sells rings with either a ruby, sapphire, or emerald gemstone.", nullptr,
     "{ruby, sapphire, emerald}",
     {"{gemstone, ruby, sapphire, emerald}", "{ruby, sapphire, emerald, diamond}", "{ruby}", "{sapphire}",
      "{gemstone, ruby}"}},
    {"A jewelry store sells rings with either a ruby, sapphire, emerald, or diamond gemstone.", nullptr,
     "{ruby, sapphire, emerald, diamond}",
     {"{gemstone, ruby, sapphire, emerald, diamond}", "{ruby, sapphire, emerald}", "{gemstone, ruby}", "{ruby}",
      "{diamond}"}},
    {"The chess club must decide when to meet for a practice.  The possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible times are 3, 4, or 5 p.m.", "{3, 4, 5}",
     {"{time, 3, 4, 5}", "{time, 3}", "{3, 4, 5, 6}", "{4, 5, 6}", "{3}"}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.",
     "{Tuesday, Wednesday}",
     {"{date, Tuesday, Wednesday}", "{date, Tuesday}", "{Tuesday, Wednesday, Thursday}", "{date, Wednesday}",
      "{Tuesday, Thursday}"}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.",
     "{Tuesday, Wednesday, Thursday}",
     {"{date, Tuesday, Wednesday, Thursday}", "{date, Tuesday}", "{Wednesday}", "{Tuesday, Thursday}", "{Friday}"}},
    {"You roll a six-sided die.", nullptr, "{1, 2, 3, 4, 5, 6}",
     {"{six-sided die, 1, 2, 3, 4, 5, 6}", "{six-sided die, 6}", "{1, 2, 3}", "{1, 3, 5}", "{2, 4, 6}"}},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than 11.  You "
     "press the button once.",
     nullptr, "{3, 5, 7, 9}",
     {"{1, 3, 5, 7, 9, 11}", "{press, 1, 11}", "{computer, 3, 5, 7, 9}", "{2, 3, 4, 5, 6, 7, 8, 9, 10}",
      "{computer, program, press, 5}"}},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than 13.  You "
     "press the button once.",
     nullptr, "{3, 5, 7, 9, 11}",
     {"{press, 3, 5, 7, 9, 11}", "{odd,, 3, 5, 7, 9, 11}", "{program, 3, 5}", "{4, 6, 8, 10}", "{1, 11}"}},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than 10.  "
     "You press the button once.",
     nullptr, "{2, 4, 6, 8}",
     {"{press, 2, 4}", "{even, 2, 4, 6, 8}", "{even, odd}", "{3, 5, 7}", "{program, 2, 8}"}},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than 12.  "
     "You press the button once.",
     nullptr, "{2, 4, 6, 8, 10}",
     {"{even, 2, 4, 6, 8, 10}", "{even, odd}", "{2, 10}", "{1, 11}", "{2, 4, 6, 8}"}},
    {"A basket contains one apple, one peach, and one orange.  You randomly pick a piece of fruit.", nullptr,
     "{apple, peach, orange}",
     {"{apple, peach}", "{peach, orange}", "{fruit, apple, peach, orange}", "{fruit, apple}", "{fruit, peach}"}},
    {"A basket contains two apples and three peaches.  You randomly pick a piece of fruit.", nullptr,
     "{apple₁, apple₂, peach₁, peach₂, peach₃}",
     {"{apple₁, apple₂, peach}", "{fruit, apple₁, apple₂, peach₁, peach₂, peach₃}", "{fruit, apple}",
      "{apple₁, apple₂, apple₃, peach₁, peach₂}", "{apple₁, apple₂, peach₁, peach₂}"}},
    {"A bag contains one red marble, one green marble, and one blue marble.  You randomly pick a marble.", nullptr,
     "{red, green, blue}",
     {"{red}", "{marble, red}", "{marble, red, green, blue}", "{red, green}", "{blue}"}},
    {"A bag contains two red marbles and three blue marbles.  You randomly pick a marble.", nullptr,
     "{red₁, red₂, blue₁, blue₂, blue₃}",
     {"{red}", "{marble, red}", "{marble, red₁, red₂, blue₁, blue₂, blue₃}", "{red₁, red₂, red₃, blue₁, blue₂}",
      "{blue}"}},
    {"A bag contains three real diamonds and two fake diamonds.  You randomly pick a diamond.", nullptr,
     "{real₁, real₂, real₃, fake₁, fake₂}",
     {"{real}", "{diamond, real}", "{diamond, real₁, real₂, real₃, fake₁, fake₂}",
      "{real₁, real₂, fake₁, fake₂, fake₃}", "{fake}"}},
    {"There is one quarter, one dime, and one nickel in your pocket.  You randomly pick a coin.", nullptr,
     "{quarter, dime, nickel}",
     {"{quarter}", "{coin, quarter, dime, nickel}", "{quarter, dime}", "{coin, dime}",
      "{quarter, dime, nickel, penny}"}},
    {"There are two dimes and a nickel in your pocket.  You randomly pick a coin.", nullptr, "{dime₁, dime₂, nickel}",
     {"{dime}", "{coin, dime₁, dime₂, nickel}", "{coin, nickel}", "{nickel}", "{dime, nickel₁, nickel₂}"}},
    {"There are two girls and a boy on a trivia team.  One team member is randomly picked to answer a question.",
     nullptr, "{girl₁, girl₂, boy}",
     {"{girl}", "{boy}", "{question}", "{question, girl}", "{girl, boy₁, boy₂}"}},
}};

// Each row ends in the labels of the first and of the second stage, split at commas without
// trimming, so a label can hold no comma and a blank would become part of it. The answer is not
// stored; buildOutcomePairs derives it as variant 0. The lists follow the order of the stages, not
// of the text: a spinner row that flips the coin first has "H,T" before "R,B". Letters within one
// list differ, which is why Thursday is R beside Tuesday's T.
const std::array<ProductProblem, kProductProblemCount> kProductProblems = {{
    {"You flip a coin twice.", nullptr, "H,T", "H,T"},
    {"A spinner can land on either red or blue.  You spin twice.", nullptr, "R,B", "R,B"},
    {"A spinner can land on either red, blue, or green.  You spin twice.", nullptr, "R,B,G", "R,B,G"},
    {"A spinner can land on either red or blue.  You spin and then roll a six-sided die.", nullptr, "R,B",
     "1,2,3,4,5,6"},
    {"You flip a coin and then roll a six-sided die.", nullptr, "H,T", "1,2,3,4,5,6"},
    {"A spinner can land on either red or blue.  You flip a coin and then spin the spinner.", nullptr, "H,T", "R,B"},
    {"A spinner can land on either red, blue, or green.  You flip a coin and then spin the spinner.", nullptr, "H,T",
     "R,B,G"},
    {"A spinner can land on either red, blue, green, or yellow.  You flip a coin and then spin the spinner.", nullptr,
     "H,T", "R,B,G,Y"},
    {"A spinner can land on either red, blue, green, yellow, or purple.  You flip a coin and then spin the spinner.",
     nullptr, "H,T", "R,B,G,Y,P"},
    {"A spinner can land on either red, blue, green, yellow, purple, or orange.  You flip a coin and then spin the "
     "spinner.",
     nullptr, "H,T", "R,B,G,Y,P,O"},
    {"A pizza stand offers both hand-tossed and pan pizza.  Each pizza can either be a white pizza with no sauce or "
     "a red pizza with sauce.",
     nullptr, "H,P", "W,R"},
    {"A pizza stand offers hand-tossed, pan, and thin-crust pizza.  Each pizza can either be a white pizza with no "
     "sauce or a red pizza with sauce.",
     nullptr, "H,P,T", "W,R"},
    {"A hot dog stand offers both small and large hot dogs.  Each hot dog can be ordered plain or with ketchup.",
     nullptr, "S,L", "P,K"},
    {"A hot dog stand offers both small and large hot dogs.  Each hot dog can be ordered plain or with mustard.",
     nullptr, "S,L", "P,M"},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered with "
     "white bread or multi-grain bread.",
     nullptr, "H,T,C", "W,M"},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.  Each sandwich can be ordered "
     "with white bread or multi-grain bread.",
     nullptr, "H,T,C,P", "W,M"},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered with "
     "white bread, multi-grain bread, or rye bread.",
     nullptr, "H,T,C", "W,M,R"},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.  Each sandwich can be ordered "
     "with white bread, multi-grain bread, or rye bread.",
     nullptr, "H,T,C,P", "W,M,R"},
    {"A bagel shop has two types of bagels: plain and onion.  Each bagel can be ordered with no spread, with butter, "
     "or with cream cheese.",
     nullptr, "P,O", "N,B,C"},
    {"A bagel shop has three types of bagels: plain, onion, and raisin.  Each bagel can be ordered with no spread, "
     "with butter, or with cream cheese.",
     nullptr, "P,O,R", "N,B,C"},
    {"An ice cream stand offers single-scoop waffle-cones or bowls.  Three flavors are available: strawberry, "
     "chocolate, and vanilla.",
     nullptr, "W,B", "S,C,V"},
    {"An ice cream stand offers single-scoop waffle-cones or bowls.  Four flavors are available: strawberry, "
     "chocolate, vanilla, and mint chocolate chip.",
     nullptr, "W,B", "S,C,V,M"},
    {"A coffee shop offers small, medium, and large sizes.  Customers can choose between French roast and Italian "
     "roast.",
     nullptr, "S,M,L", "F,I"},
    {"A coffee shop offers small, medium, and large sizes.  Customers can choose between French roast, Italian "
     "roast, and American roast.",
     nullptr, "S,M,L", "F,I,A"},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, and green.",
     nullptr, "S,H", "R,W,G"},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, green, and "
     "black.",
     nullptr, "S,H", "R,W,G,B"},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, green, black, "
     "and yellow.",
     nullptr, "S,H", "R,W,G,B,Y"},
    {"A basketball player attempts two free throws.  Each attempt results in a score or a miss.", nullptr, "S,M",
     "S,M"},
    {"A softball player bats twice in a game.  Each at-bat results in an out, getting on base, or hitting a home run.",
     nullptr, "O,B,H", "O,B,H"},
    {"A football player attempts two passes in overtime.  Each pass attempt results in a completion, an "
     "incompletion, or a turnover.",
     nullptr, "C,I,T", "C,I,T"},
    {"A soccer player takes two penalty kicks in a game.  Each attempt results in a goal or a miss.", nullptr, "G,M",
     "G,M"},
    {"Two rooms in a house need to be painted.  Each room can be painted either white or yellow.", nullptr, "W,Y",
     "W,Y"},
    {"Two rooms in a house need to be painted.  Each room can be painted white, yellow, or pink.", nullptr, "W,Y,P",
     "W,Y,P"},
    {"A jewelry store sells gold and platinum rings.  Each ring is fitted with a ruby, sapphire, or emerald gemstone.",
     nullptr, "G,P", "R,S,E"},
    {"A jewelry store sells gold and platinum rings.  Each ring is fitted with a ruby, sapphire, emerald, or diamond "
     "gemstone.",
     nullptr, "G,P", "R,S,E,D"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.  The possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.  The "
     "possible times are 3, 4, or 5 p.m.",
     "T,W,R", "3,4,5"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.  The "
     "possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.  The possible "
     "times are 3, 4, or 5 p.m.",
     "T,W", "3,4,5"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.  The possible times are 3 or 4 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.  The "
     "possible times are 3 or 4 p.m.",
     "T,W,R", "3,4"},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than 9.  You "
     "press the button twice.",
     nullptr, "3,5,7", "3,5,7"},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than 8.  You "
     "press the button twice.",
     nullptr, "2,4,6", "2,4,6"},
}};

// Picks without return leave out the pairs of an object with itself, so these answers are written
// out instead of built as a product: three objects give 3 * 2 = 6 pairs, where crossing the labels
// with themselves would give 9. The three parts group the pairs by the first pick. Their braces,
// closing ", " and leading blank match what appendProduct puts on its lines, so a changed layout
// there needs the same change here. The last field lists the objects, comma-separated.
const std::array<PickTwoProblem, kPickTwoProblemCount> kPickTwoProblems = {{
    {"A bag contains one red marble, one green marble, and one blue marble.  You randomly pick a marble and keep it "
     "to play with.  Then your friend picks a marble from the bag.",
     {"{(R, G), (R, B), ", " (G, R), (G, B), ", " (B, R), (B, G)}"},
     "R,G,B"},
    {"A bag contains one red marble and two green marbles.  You randomly pick a marble and keep it to play with.  "
     "Then your friend picks a marble from the bag.",
     {"{(R, G₁), (R, G₂), ", " (G₁, R), (G₁, G₂), ", " (G₂, R), (G₂, G₁)}"},
     "R,G₁,G₂"},
    {"A basket contains one apple, one peach, and one orange.  You randomly pick a piece of fruit to eat.  Then you "
     "pick another piece to eat later.",
     {"{(A, P), (A, O), ", " (P, A), (P, O), ", " (O, A), (O, P)}"},
     "A,P,O"},
    {"A basket contains two apples and a peach.  You randomly pick a piece of fruit to eat.  Then you pick another "
     "piece to eat later.",
     {"{(A₁, A₂), (A₁, P), ", " (A₂, A₁), (A₂, P), ", " (P, A₁), (P, A₂)}"},
     "A₁,A₂,P"},
    {"A bag contains two real diamonds and a fake diamond.  You randomly pick a diamond for your friend and then "
     "pick another for yourself.",
     {"{(R₁, R₂), (R₁, F), ", " (R₂, R₁), (R₂, F), ", " (F, R₁), (F, R₂)}"},
     "R₁,R₂,F"},
    {"There is one quarter, one dime, and one nickel in your pocket.  You randomly pick a coin from your pocket and "
     "place it on the counter.  Then you pick a second coin from your pocket.",
     {"{(Q, D), (Q, N), ", " (D, Q), (D, N), ", " (N, Q), (N, D)}"},
     "Q,D,N"},
    {"There are two dimes and a nickel in your pocket.  You randomly pick a coin from your pocket and place it on "
     "the counter.  Then you pick a second coin from your pocket.",
     {"{(D₁, D₂), (D₁, N), ", " (D₂, D₁), (D₂, N), ", " (N, D₁), (N, D₂)}"},
     "D₁,D₂,N"},
    {"There are two boys and a girl on a trivia team.  Two questions remain.  One team member is randomly picked to "
     "answer the first question and a different member is picked to answer the second question.",
     {"{(B₁, B₂), (B₁, G), ", " (B₂, B₁), (B₂, G), ", " (G, B₁), (G, B₂)}"},
     "B₁,B₂,G"},
    {"There are two girls and a boy on a trivia team.  Two questions remain.  One team member is randomly picked to "
     "answer the first question and a different member is picked to answer the second question.",
     {"{(G₁, G₂), (G₁, B), ", " (G₂, G₁), (G₂, B), ", " (B, G₁), (B, G₂)}"},
     "G₁,G₂,B"},
    {"Three chocolates remain in a box of chocolates.  One has cherry filling and the other two have nuts inside.  "
     "You randomly pick a piece for yourself.  Then you pick a piece for your friend.",
     {"{(C, P₁), (C, P₂), ", " (P₁, C), (P₁, P₂), ", " (P₂, C), (P₂, P₁)}"},
     "C,P₁,P₂"},
}};


// A row holds the text, the names that fill its placeholders in text order, the draws, the rule,
// its formula and whether a leading number gets a capital. Every row draws n, because
// drawManyStage looks it up unconditionally. Formulas multiply independent choices: three
// sandwiches, two breads and any subset of n toppings give "2^n*6". A wider range must keep the
// count within int; the largest now is 10^6 for the six-digit padlock.
const std::array<ManyStageProblem, kManyStageCount> kManyStageProblems = {{
    {"You flip a coin %s times.", "n", "n=7..12", CountRule::Formula, "2^n", false},
    {"A spinner can land on either red or blue.  You spin %s times.", "n", "n=7..12", CountRule::Formula, "2^n", false},
    {"A spinner can land on either red, blue, or green.  You spin %s times.", "n", "n=4..7", CountRule::Formula, "3^n",
     false},
    {"A spinner can land on either red or blue.  You spin %s times and then roll a six-sided die.", "n", "n=4..8",
     CountRule::Formula, "2^n*6", false},
    {"You flip a coin %s times and then roll a six-sided die.", "n", "n=4..8", CountRule::Formula, "2^n*6", false},
    {"A pizza stand offers both hand-tossed and pan pizza.  Customers can add any combination of the %s available "
     "toppings.",
     "n", "n=5..10", CountRule::Formula, "2^n*2", false},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered with "
     "white bread or multi-grain bread.  Customers can add any combination of the %s available toppings",
     "n", "n=4..8", CountRule::Formula, "2^n*6", false},
    {"A new car is available in a sedan model and a hatchback model.  It is available in %s different colors.  "
     "Customers can choose to add any combination of %s optional features.",
     "n m", "n=5..8 m=4..6", CountRule::Formula, "n*2^m*2", false},
    {"A basketball player attempts %s free throws.  Each attempt results in a score or a miss.", "n", "n=5..10",
     CountRule::Formula, "2^n", false},
    {"A softball player bats %s times in a game.  Each at-bat results in an out, getting on base, or hitting a home "
     "run.",
     "n", "n=4..6", CountRule::Formula, "3^n", false},
    {"A football player attempts %s passes in overtime.  Each pass attempt results in a completion, an incompletion, "
     "or a turnover.",
     "n", "n=4..6", CountRule::Formula, "3^n", false},
    {"A soccer player takes %s penalty kicks in a game.  Each attempt results in a goal or a miss.", "n", "n=5..10",
     CountRule::Formula, "2^n", false},
    {"%s rooms in a house need to be painted.  Each room can be painted white or yellow.", "n", "n=5..10",
     CountRule::Formula, "2^n", true},
    {"%s rooms in a house need to be painted.  Each room can be painted white, yellow, or pink.", "n", "n=4..6",
     CountRule::Formula, "3^n", true},
    {"A jewelry store sells gold and platinum rings.  Each ring is available in %s styles and is fitted with one of %s "
     "gemstones.",
     "n m", "n=5..10 m=5..10", CountRule::Formula, "n*m*2", false},
    {"A padlock's combination is %s digits long.", "n", "n=4..6", CountRule::Formula, "10^n", false},
    {"The chess club must decide when and where to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.  The possible times are 3, 4, or 5 p.m.  There are %s classrooms available.",
     "n", "n=5..10", CountRule::Formula, "9*n", false},
    {"The chess club must decide when and where to meet for a practice.  The possible days are Monday, Tuesday, "
     "Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.  There are %s classrooms available.",
     "n", "n=5..10", CountRule::Formula, "12*n", false},
    {"A math quiz has %s true/false questions.", "n", "n=5..10", CountRule::Formula, "2^n", false},
    {"A math quiz has %s multiple choice questions.  Each question has four options: A, B, C, and D.", "n", "n=4..7",
     CountRule::Formula, "4^n", false},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than %i.  You "
     "press the button %s times.",
     "m n", "n=4..6 k=4..6 m=2*k", CountRule::Formula, "(m/2-1)^n", false},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than %i.  You "
     "press the button %s times.",
     "m n", "n=4..6 k=4..6 m=2*k+1", CountRule::Formula, "((m-1)/2-1)^n", false},
    {"A bag contains tickets numbered 0 to 9.  One at a time, you pick %s tickets without returning the tickets to the "
     "bag.  To create a password, you write down each number in the order picked.",
     "n", "n=4..5", CountRule::OrderedPicksFromTen, "", false},
    {"%s books need to be placed on a shelf.  You randomly arrange the books on the shelf from left to right.", "n",
     "n=5..7", CountRule::Factorial, "", true},
}};

namespace {

// Cuts a label list at its commas and keeps empty pieces, so the result has at least one element
// even for empty input. buildOutcomePairs relies on this when it takes element 0 of a list without
// a check. A comma at the end yields a last empty label.
std::vector<CString> splitLabels(const CString& labels)
{
    std::vector<CString> out;
    const std::string text(labels.c_str());
    size_t start = 0;
    for (;;) {
        // For "R,B,G" the commas are found at 1 and 3, which gives "R" and "B". The search from 4
        // then finds none, and the rest, "G", becomes the last label. A start equal to the text's
        // length is still valid for find and substr, and gives the empty label after a closing
        // comma.
        const size_t comma = text.find(',', start);
        out.emplace_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start).c_str());
        if (comma == std::string::npos)
            return out;
        start = comma + 1;
    }
}

void appendText(MMathList& out, int line, const char* text)
{
    out.appendItemToLine(line, MMathObject(text));
}

// Writes "(first, second)" with exactly one opening parenthesis, the mark by which
// countListedPairs counts. The comma inside the pair is why a set of pairs can't be counted by its
// commas.
void appendPair(MMathList& out, int line, const CString& first, const CString& second)
{
    appendText(out, line, "(");
    out.appendItemToLine(line, MMathObject(first));
    appendText(out, line, ", ");
    out.appendItemToLine(line, MMathObject(second));
    appendText(out, line, ")");
}

void appendProduct(MMathList& out, const std::vector<CString>& a, const std::vector<CString>& b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        const int line = int(i);
        // The opening brace stands on the first line alone; the other lines start with a blank in
        // its place.
        appendText(out, line, i == 0 ? "{" : " ");
        for (size_t j = 0; j < b.size(); ++j) {
            appendPair(out, line, a[i], b[j]);
            if (i + 1 < a.size() || j + 1 < b.size())
                appendText(out, line, ", ");
        }
    }
    appendText(out, int(a.size()) - 1, "}");
}

// Pairs on one line after "{", ", " between them (widened: and a blank).
template <class PairAt>
void appendPairRow(MMathList& out, size_t count, bool widened, PairAt pairAt)
{
    appendText(out, 0, "{");
    for (size_t k = 0; k < count; ++k) {
        if (k > 0) {
            appendText(out, 0, ", ");
            if (widened)
                appendText(out, 0, " ");
        }
        // The callbacks return a pair of label copies, so the two names don't refer into the label
        // vectors. pairAt is asked once for each index, in rising order from 0 to count - 1, and
        // must accept that whole range.
        const auto [first, second] = pairAt(k);
        appendPair(out, 0, first, second);
    }
    appendText(out, 0, "}");
}

// Counts a mark in the plain text of all lines, and adds one per line when the mark is a comma.
// The result rests on the written form alone: a label that contained the mark would be counted
// too, and a changed separator or bracket in the builders above changes what is found here.
int countInLines(const MMathList& answer, char mark)
{
    // A list that is not yet a vertical one is its own single line.
    MMathList copy = answer;
    int total = 0;
    for (int line = 0; line < copy.lineCount(); ++line) {
        // The text is kept in a local so that the character pointer stays valid through the loop.
        // The comparison goes byte by byte, which suits the ASCII marks passed in: in UTF-8 no
        // byte of a subscript digit equals a comma or a parenthesis.
        const CString text = copy.lineAt(line)->plainText();
        for (const char* c = text.c_str(); *c; ++c)
            total += *c == mark ? 1 : 0;
        // Commas separate the outcomes, so a line has one outcome more than it has commas: "{red,
        // blue, green}" has two commas and counts as 3. This holds for lines that don't end in a
        // comma, and a line without any comma, even an empty one, counts as one outcome.
        if (mark == ',')
            ++total;
    }
    return total;
}

} // namespace

// Writes a set made from the two label lists into `out`. Variant 0 is the full product, the sample
// space of a product problem; the others put the same labels together in other ways. For "H,T" and
// "1,2,3,4,5,6" variant 0 has 12 pairs, 1 has 6, 2 has 2, 3 has 4, 4 has 36 and 5 has 2, while 6
// and 7 hold a single tuple each. When both lists are equal, as for two coin flips, variants 0, 3
// and 4 give the same set.
void buildOutcomePairs(CString firstLabels, CString secondLabels, MMathList& out, int variant)
{
    // The helpers append to what is already there, so the list is emptied first. Whatever the
    // caller had in `out` is lost, for every variant.
    out.removeAll();
    const std::vector<CString> a = splitLabels(firstLabels);
    const std::vector<CString> b = splitLabels(secondLabels);
    switch (variant) {
    case 0:
        appendProduct(out, a, b);
        return;
    // The first label of `a` stays fixed while the second stage runs: "H,T" with "R,B,G" gives
    // {(H, R), (H, B), (H, G)}.
    case 1:
        appendPairRow(out, b.size(), false, [&](size_t j) { return std::pair{a[0], b[j]}; });
        return;
    // The reverse of variant 1: the first stage runs and the second keeps its first label, so
    // "H,T" with "R,B,G" gives (H, R) and (T, R). The separators are widened here and in variant
    // 5, but not in variant 1.
    case 2:
        appendPairRow(out, a.size(), true, [&](size_t i) { return std::pair{a[i], b[0]}; });
        return;
    // Crosses the first list with itself and ignores the second; variant 4 does the same with the
    // second list. Both keep the layout of one line per first label.
    case 3:
        appendProduct(out, a, a);
        return;
    case 4:
        appendProduct(out, b, b);
        return;
    case 5:
        // Pairs the labels by position, and the shorter list sets the length so that neither index
        // runs past its end. "H,T" with "1,2,3,4,5,6" gives (H, 1) and (T, 2), and the labels 3 to
        // 6 go unused.
        appendPairRow(out, std::min(a.size(), b.size()), true, [&](size_t k) { return std::pair{a[k], b[k]}; });
        return;
    case 6:
        appendText(out, 0, "{(");
        // Each label of `a`, the last one too, is followed by a separator, because the labels of
        // `b` come next in the same parentheses and there is at least one. "H,T" with "R,B" gives
        // {(H, T, R, B)}, one tuple and not a set of pairs.
        for (const CString& label : a) {
            out.appendItemToLine(0, MMathObject(label));
            appendText(out, 0, ", ");
        }
        for (size_t j = 0; j < b.size(); ++j) {
            if (j > 0)
                appendText(out, 0, ", ");
            out.appendItemToLine(0, MMathObject(b[j]));
        }
        appendText(out, 0, ")}");
        return;
    // As variant 6 but with the second list alone: "H,T" with "R,B" gives {(R, B)}. The loop
    // writes the separator before each label except the first, so none is left hanging before the
    // closing parenthesis.
    case 7:
        appendText(out, 0, "{(");
        for (size_t j = 0; j < b.size(); ++j) {
            if (j > 0)
                appendText(out, 0, ", ");
            out.appendItemToLine(0, MMathObject(b[j]));
        }
        appendText(out, 0, ")}");
        return;
    // Any other number, negative ones included, gives one random number in parentheses. The labels
    // play no part, and two calls with the same arguments can differ, so a caller that needs the
    // same list again must keep it instead of building it anew.
    default:
        appendText(out, 0, "{(");
        out.appendItemToLine(0, MMathObject(MExpression(randomIntInRange(1, 20, false))));
        appendText(out, 0, ")}");
        return;
    }
}

// Meant for sets of single labels, such as the one-stage answers: "{heads, tails}" gives 2. In a
// set of pairs the commas inside the parentheses would count as well, so {(H, T)} would give 2 for
// its one pair; such sets go to countListedPairs.
int countListedOutcomes(const MMathList& answer)
{
    return countInLines(answer, ',');
}

// Each pair opens one parenthesis, so the total depends neither on the separators nor on how the
// pairs are spread over lines. The two lines of a coin flipped twice hold two pairs each and give
// 4. A longer tuple, as in variants 6 and 7 of buildOutcomePairs, counts as one.
int countListedPairs(const MMathList& answer)
{
    return countInLines(answer, '(');
}

// Gives the number of outcomes from the rule of the row and the drawn numbers, with no draw of its
// own, so the same n and m give the same rule the same input each time. Only the formula rule uses
// `m` and the row's formula text; the other two work from n, and their rows leave the formula
// empty.
int manyStageCount(const ManyStageProblem& problem, int n, int m)
{
    switch (problem.rule) {
    // The orders of n different things: 5 books give 1 * 2 * 3 * 4 * 5 = 120. An n of 0 or 1 skips
    // the loop and gives 1. The table stops at 7, which gives 5040; a 32-bit int holds the result
    // up to n = 12, and 13 would overflow.
    case CountRule::Factorial: {
        int product = 1;
        for (int k = 2; k <= n; ++k)
            product *= k;
        return product;
    }
    // Ordered picks from ten tickets without return: each pick leaves one choice fewer, so n = 4
    // gives 10 * 9 * 8 * 7 = 5040 and n = 5 gives 30240. For n above 10 the factor 0 enters and
    // the product stays 0, which fits, since ten tickets allow no eleventh pick.
    case CountRule::OrderedPicksFromTen: {
        int product = 1;
        for (int k = 0; k < n; ++k)
            product *= 10 - k;
        return product;
    }
    // Leaves the switch for the evaluation below it. A rule added to CountRule without a case of
    // its own would end up there as well and be treated as a formula.
    case CountRule::Formula:
        break;
    }
    // A formula can use n and m but no helper name from the draws, because only these two are
    // handed on. That is why the button rows count from m and not from k: with m = 8 and n = 4,
    // "(m/2-1)^n" is 3^4 = 81, for the even numbers 2, 4 and 6 in four presses.
    return wordformula::integerValue(problem.count, wordformula::Counts{{"n", n}, {"m", m}});
}

// Makes one concrete question from a row: the drawn n and m, the count and the finished text. The
// result keeps n and m because together with the row they are all that manyStageCount needs to
// work out the count again.
DrawnCount drawManyStage(const ManyStageProblem& problem)
{
    // One draw serves both the count and the text. Drawing a second time for either would let the
    // question and its answer disagree.
    const wordformula::Counts counts = wordformula::drawCounts(problem.draws);
    DrawnCount drawn;
    drawn.n = counts.at("n");
    const auto m = counts.find("m");
    // Rows that draw no m get 0 here. Their formulas don't name m, so the value has no effect on
    // the count; a new formula with m needs an m among its draws.
    drawn.m = m != counts.end() ? m->second : 0;
    drawn.count = manyStageCount(problem, drawn.n, drawn.m);

    // Each placeholder in turn: %s the next drawn number in words, %i in
    // digits.
    std::string fills(problem.fills);
    std::string out;
    for (const char* c = problem.text; *c; ++c) {
        // Copies any character that doesn't start a placeholder, including a percent sign followed
        // by something else. Looking one character ahead stays within the text, since after the
        // last character c[1] is the terminating zero.
        if (c[0] != '%' || (c[1] != 's' && c[1] != 'i')) {
            out += *c;
            continue;
        }
        // Takes the next name off the front of the list. "n m" yields "n" and leaves "m"; without
        // a further blank the whole rest is the name and the list becomes empty. A text with more
        // placeholders than names would then look up an empty name, so each placeholder needs its
        // name in the row, in the order of the text. Names left over are ignored.
        const size_t blank = fills.find(' ');
        const std::string name = fills.substr(0, blank);
        fills = blank == std::string::npos ? std::string() : fills.substr(blank + 1);
        // The lookup goes by name, so the order in the text is free: the button rows list "m n"
        // because the limit m appears before the number of presses.
        const int value = counts.at(name);
        if (c[1] == 'i') {
            out += std::to_string(value);
        } else {
            CString words = intOrWords(value, 100);
            // Only a placeholder that is the very first thing in the text gets a capital, and only
            // in rows that ask for it: "%s rooms in a house" with 5 begins "Five rooms". A later
            // placeholder in such a text would stay in lower case.
            if (problem.capitalized && c == problem.text)
                words = capitalizeFirst(words);
            out += words.c_str();
        }
        // Steps from the percent sign to its letter, and the loop's own step then goes past the
        // letter. Without this the letter would be copied as text, and "%s times" with 7 would
        // read "sevens times".
        ++c;
    }
    drawn.text = CString(out.c_str());
    return drawn;
}

} // namespace samplespacewords
