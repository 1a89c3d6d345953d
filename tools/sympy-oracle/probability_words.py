"""Checks the two probability word-problem types against exact arithmetic.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets and for saved options that reach every kind of events, number of
events and complexity, both answer formats and every seed.

Each prompt is read back with a pattern of its own scenario, written here
from the scenario's story and not from the program's tables: the counts come
back from their English words (a numeral in a prompt is a fault, except the
deck's 52 cards and 13 diamonds), and the probability is worked out again
from them with SymPy's exact rationals, by the product rule for picks one
after another (with or without putting back) and by counting favourable
outcomes for one pick. The kind of events follows from the story too:
independent picks put back or come from separate sources; dependent ones do
not; two events of one pick are mutually exclusive exactly when no outcome
has both, which the check finds by listing the outcomes.

The answer is the kind's word, the probability, or both joined by ";   ".
The probability reads as the reduced fraction, "=" and its decimal when
three places hold it exactly, else "~=" and the value rounded to three places
(trailing zeros dropped); a certain event reads 1 alone. The directions and
the description follow the complexity. Every wrong choice has the answer's
form and differs from it. Every disagreement fails the run.
"""

import re
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

INDEPENDENCE = "MProbabilityIndependenceWordProblemsZPCGenerator"
EXCLUSIVE = "MProbabilityMutuallyExclusiveWordProblemsZPCGenerator"

WORDS = {w: i for i, w in enumerate(
    "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
    "seventeen eighteen nineteen twenty".split())}
for _i, _w in enumerate("one two three four five six seven eight nine".split(), 1):
    WORDS["twenty-" + _w] = 20 + _i
W = r"([A-Za-z-]+)"
R = sp.Rational


def number(word):
    key = word.lower()
    if key not in WORDS:
        raise Mismatch("%r is not a number in words" % word)
    return WORDS[key]


# --- Independent and dependent events ---------------------------------------

# Each story: (pattern with W for every number, dependent?, probability of
# the numbers in the order they are written). Picks without putting back
# take one from the total (and from the picked kind) each time.
INDEPENDENCE_STORIES = [
    ("You flip a coin twice. The first flip lands (heads|tails)-up and the second flip (?:also )?lands (heads|tails)-up\\.",
     False, lambda _a, _b: R(1, 4)),
    ("You flip a coin and then roll a fair six-sided die. The coin lands (heads|tails)-up and the die shows an (even|odd) number\\.",
     False, lambda _a, _b: R(1, 2) * R(3, 6)),
    ("You flip a coin and then roll a fair six-sided die. The coin lands heads-up and the die shows a %s\\." % W,
     False, lambda f: R(1, 2) * R(1, 6) if 1 <= number(f) <= 6 else None),
    ("You roll a fair six-sided die twice. The first roll shows a %s and the second roll shows a %s\\." % (W, W),
     False, lambda f, g: R(1, 36) if all(1 <= number(v) <= 6 for v in (f, g)) else None),
    ("A spinner has an equal chance of landing on each of its %s numbered regions. You spin twice. The first spin "
     "lands in region %s and the second spin lands in region %s\\." % (W, W, W),
     False, lambda n, p, q: R(1, number(n)) ** 2 if max(number(p), number(q)) <= number(n) else None),
    ("A bag contains %s red marbles and %s blue marbles. You randomly pick a marble and then return it to the bag "
     "before picking another marble. The first marble is red and the second marble is blue\\." % (W, W),
     False, lambda r, b: R(number(r), number(r) + number(b)) * R(number(b), number(r) + number(b))),
    ("A bag contains %s red marbles and %s blue marbles. You randomly pick a marble and then return it to the bag "
     "before picking another marble. Both the first and second marbles are red\\." % (W, W),
     False, lambda r, b: R(number(r), number(r) + number(b)) ** 2),
    ("A bag contains %s red marbles and %s blue marbles. Another bag contains %s green marbles and %s yellow "
     "marbles. You randomly pick one marble from each bag. One marble is blue and one marble is yellow\\." % (W, W, W, W),
     False, lambda r, b, g, y: R(number(b), number(r) + number(b)) * R(number(y), number(g) + number(y))),
    ("A basket contains %s apples and %s peaches. You randomly select a piece of fruit and then return it to the "
     "basket. Then you randomly select another piece of fruit. Both pieces of fruit are apples\\." % (W, W),
     False, lambda a, p: R(number(a), number(a) + number(p)) ** 2),
    ("A basket contains %s apples and %s peaches. You randomly select a piece of fruit and then return it to the "
     "basket. Then you randomly select another piece of fruit. The first piece of fruit is an apple and the second "
     "piece is a peach\\." % (W, W),
     False, lambda a, p: R(number(a) * number(p), (number(a) + number(p)) ** 2)),
    ("There are %s nickels and %s dimes in your pocket. You randomly pick a coin out of your pocket and then return "
     "it to your pocket. Then you randomly pick another coin. Both times the coin is a nickel\\." % (W, W),
     False, lambda n, d: R(number(n), number(n) + number(d)) ** 2),
    ("There are %s nickels and %s dimes in your pocket. You randomly pick a coin out of your pocket and then return "
     "it to your pocket. Then you randomly pick another coin. The first coin is a nickel and the second coin is a "
     "dime\\." % (W, W),
     False, lambda n, d: R(number(n) * number(d), (number(n) + number(d)) ** 2)),
    ("You select a card from a standard shuffled deck of 52 cards. You return the card, shuffle, and then select "
     "another card. Both times the card is a diamond. \\(Note that 13 of the 52 cards are diamonds\\.\\)",
     False, lambda: R(1, 4) ** 2),
    ("A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch "
     "flavored. You randomly grab a bottle. Then you return the bottle to the cooler, mix up the bottles, and "
     "randomly select another bottle. Both times you get a lemon-lime drink\\." % (W, W, W, W),
     False, lambda t, l, o, f: R(number(l), total(t, l, o, f)) ** 2),
    ("A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch "
     "flavored. You randomly grab a bottle. Then you return the bottle to the cooler, mix up the bottles, and "
     "randomly select another bottle. The first time, you get a lemon-lime drink. The second time, you get a "
     "fruit-punch\\." % (W, W, W, W),
     False, lambda t, l, o, f: R(number(l) * number(f), total(t, l, o, f) ** 2)),
    # Dependent, two events.
    ("You select two cards from a standard shuffled deck of 52 cards. Both selected cards are diamonds. \\(Note that "
     "13 of the 52 cards are diamonds\\.\\)",
     True, lambda: R(13, 52) * R(12, 51)),
    ("A bag contains %s red marbles and %s blue marbles. You randomly pick a marble and then pick a second marble "
     "without returning the marbles to the bag. The first marble is red and the second marble is blue\\." % (W, W),
     True, lambda r, b: without([number(r), number(b)], [0, 1])),
    ("A bag contains %s red marbles and %s blue marbles. You randomly pick a marble and then pick a second marble "
     "without returning the marbles to the bag. Both marbles are red\\." % (W, W),
     True, lambda r, b: without([number(r), number(b)], [0, 0])),
    ("There are %s boys and %s girls in a class. The teacher randomly selects one student to answer a question. "
     "Later, the teacher randomly selects a different student to answer another question. The first student is a "
     "boy and the second student is a girl\\." % (W, W),
     True, lambda m, g: without([number(m), number(g)], [0, 1])),
    ("There are %s shirts in your closet, %s blue and %s green. You randomly select one to wear on Monday and then a "
     "different one on Tuesday. You wear blue shirts both days\\." % (W, W, W),
     True, lambda t, u, v: without([number(u), number(v)], [0, 0], t)),
    ("There are %s shirts in your closet, %s blue and %s green. You randomly select one to wear on Monday and then a "
     "different one on Tuesday. You wear a blue shirt on Monday and a green shirt on Tuesday\\." % (W, W, W),
     True, lambda t, u, v: without([number(u), number(v)], [0, 1], t)),
    ("A basket contains %s apples and %s peaches. You randomly select one piece of fruit and eat it. Then you "
     "randomly select another piece of fruit. The first piece of fruit is an apple and the second piece is a "
     "peach\\." % (W, W),
     True, lambda a, p: without([number(a), number(p)], [0, 1])),
    ("A basket contains %s apples and %s peaches. You randomly select one piece of fruit and eat it. Then you "
     "randomly select another piece of fruit. Both pieces of fruit are apples\\." % (W, W),
     True, lambda a, p: without([number(a), number(p)], [0, 0])),
    ("There are %s nickels and %s dimes in your pocket. You randomly pick a coin out of your pocket and place it on "
     "a counter. Then you randomly pick another coin. The first coin is a nickel and the second coin is a dime\\."
     % (W, W),
     True, lambda n, d: without([number(n), number(d)], [0, 1])),
    ("There are %s nickels and %s dimes in your pocket. You randomly pick a coin out of your pocket and place it on "
     "a counter. Then you randomly pick another coin. Both coins are nickels\\." % (W, W),
     True, lambda n, d: without([number(n), number(d)], [0, 0])),
    ("A box of chocolates contains %s milk chocolates and %s dark chocolates. You randomly pick a chocolate and eat "
     "it. Then you randomly pick another piece. The first piece is milk chocolate and the second piece is dark "
     "chocolate\\." % (W, W),
     True, lambda k, d: without([number(k), number(d)], [0, 1])),
    ("A box of chocolates contains %s milk chocolates and %s dark chocolates. You randomly pick a chocolate and eat "
     "it. Then you randomly pick another piece. Both pieces are milk chocolate\\." % (W, W),
     True, lambda k, d: without([number(k), number(d)], [0, 0])),
    ("A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored. You randomly grab "
     "a bottle and give it to your friend. Then, you randomly grab a bottle for yourself. Your friend gets a "
     "lemon-lime and you get an orange\\." % (W, W, W),
     True, lambda t, l, o: without([number(l), number(o)], [0, 1], t)),
    ("A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored. You randomly grab "
     "a bottle and give it to your friend. Then, you randomly grab a bottle for yourself. You and your friend both "
     "get lemon-lime\\." % (W, W, W),
     True, lambda t, l, o: without([number(l), number(o)], [0, 0], t)),
    ("Your sock drawer has %s white socks, %s brown socks, and %s black socks. You randomly pick two socks and get "
     "a matching pair of black socks\\." % (W, W, W),
     True, lambda w, n, c: socks(w, n, c, [2, 2])),
    ("Your sock drawer has %s white socks, %s brown socks, and %s black socks. You randomly pick a sock and put it on "
     "your left foot and then pick another sock and put it on your right foot. You leave the house with a white "
     "sock on your left foot and a brown sock on your right foot\\." % (W, W, W),
     True, lambda w, n, c: socks(w, n, c, [0, 1])),
    # Independent, more than two events.
    ("You flip a coin %s times. The coin lands heads-up every time\\." % W,
     False, lambda n: R(1, 2) ** number(n)),
    ("You flip a coin %s times. The coin lands heads-up the first %s times and then lands tails-up the remaining %s "
     "times\\." % (W, W, W),
     False, lambda n, h, k: R(1, 2) ** number(n) if number(h) + number(k) == number(n) else None),
    ("You roll a fair six-sided die %s times. The die shows an even number every time\\." % W,
     False, lambda n: R(1, 2) ** number(n)),
    ("You roll a fair six-sided die %s times. The die shows an even number the first %s time and an odd number the "
     "remaining %s times\\." % (W, W, W),
     False, lambda n, e, o: R(1, 2) ** number(n) if number(e) + number(o) == number(n) else None),
    ("A spinner has an equal chance of landing on each of its %s numbered regions. You spin %s times. Each spins "
     "lands in region %s\\." % (W, W, W),
     False, lambda n, s, p: R(1, number(n)) ** number(s) if 1 <= number(p) <= number(n) else None),
    ("A spinner has an equal chance of landing on each of its %s numbered regions. You spin %s times. The first spin "
     "lands in region one and the remaining spins lands in region %s\\." % (W, W, W),
     False, lambda n, s, p: R(1, number(n)) ** number(s) if 2 <= number(p) <= number(n) else None),
    ("You flip a coin %s times and then roll a fair six-sided die %s times. The coin lands (heads|tails)-up every time "
     "and the die shows an (even|odd) number every time\\." % (W, W),
     False, lambda c, d, _side, _parity: R(1, 2) ** (number(c) + number(d))),
    ("You flip a coin %s times and then roll a fair six-sided die once. The coin lands (heads|tails)-up every time "
     "and the die shows a %s\\." % (W, W),
     False, lambda c, _side, f: R(1, 2) ** number(c) * R(1, 6) if 1 <= number(f) <= 6 else None),
    ("A bag contains %s red marbles, %s blue marbles, and %s yellow marbles. Three times, you randomly pick a marble, "
     "return it to the bag, and then mix the marbles. The first marble is red, the second marble is blue, and the "
     "third marble is yellow\\." % (W, W, W),
     False, lambda r, b, y: with_back([number(r), number(b), number(y)], [0, 1, 2])),
    ("A basket contains %s apples and %s peaches. Three times, you randomly select a piece of fruit, return it to "
     "the basket, and then mix the fruit. All three times, the fruit is an apple\\." % (W, W),
     False, lambda a, p: with_back([number(a), number(p)], [0, 0, 0])),
    ("A basket contains %s apples and %s peaches. Three times, you randomly select a piece of fruit, return it to "
     "the basket, and then mix the fruit. The first time, you get an apple. Then second and third times, you get "
     "peaches\\." % (W, W),
     False, lambda a, p: with_back([number(a), number(p)], [0, 1, 1])),
    ("There are %s nickels and %s dimes in your pocket. Three times, you randomly pick a coin out of your pocket, "
     "return it to your pocket, and then mix-up the change in your pocket. All three times, the coin is a "
     "nickel\\." % (W, W),
     False, lambda n, d: with_back([number(n), number(d)], [0, 0, 0])),
    ("There are %s nickels and %s dimes in your pocket. Three times, you randomly pick a coin out of your pocket, "
     "return it to your pocket, and then mix-up the change in your pocket. The first time, the coin is a nickel. "
     "The second time, it's a dime. The third time, it's a nickel\\." % (W, W),
     False, lambda n, d: with_back([number(n), number(d)], [0, 1, 0])),
    ("A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch "
     "flavored. Three times, you randomly grab a bottle, return the bottle to the cooler, and then mix up the "
     "bottles. All three times you get a lemon-lime drink\\." % (W, W, W, W),
     False, lambda t, l, o, f: with_back(kinds(t, l, o, f), [0, 0, 0])),
    ("A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch "
     "flavored. Three times, you randomly grab a bottle, return the bottle to the cooler, and then mix up the "
     "bottles. The first time, you get a lemon-lime drink. The second and third times, you get fruit-punch\\."
     % (W, W, W, W),
     False, lambda t, l, o, f: with_back(kinds(t, l, o, f), [0, 2, 2])),
    # Dependent, more than two events.
    ("A bag contains %s red marbles, %s blue marbles, and %s yellow marbles. You randomly pick three marbles without "
     "replacement. The first marble is red, the second marble is blue, and the third marble is (yellow|red)\\."
     % (W, W, W),
     True, lambda r, b, y, last: without([number(r), number(b), number(y)], [0, 1, 2 if last == "yellow" else 0])),
    ("There are %s boys and %s girls in a class. The teacher randomly selects three different students to answer "
     "questions. The first student is a (boy|girl), the second student is a (boy|girl), and the third student is "
     "(?:also )?a (boy|girl)\\." % (W, W),
     True, lambda m, g, *who: without([number(m), number(g)], [0 if w == "boy" else 1 for w in who])),
    ("There are %s shirts in your closet, %s blue, %s green, and %s red. You randomly select a different shirt each "
     "day. You wear a blue shirt on Monday, a green shirt on Tuesday, and a red shirt on Wednesday\\." % (W, W, W, W),
     True, lambda t, u, v, w: without(kinds(t, u, v, w), [0, 1, 2])),
    ("There are %s shirts in your closet, %s blue, %s green, and %s red. You randomly select a different shirt each "
     "day. You wear a blue shirt on Monday, Tuesday, and Wednesday\\." % (W, W, W, W),
     True, lambda t, u, v, w: without(kinds(t, u, v, w), [0, 0, 0])),
    ("A basket contains %s apples, %s peaches, and %s pears. You randomly select and eat three pieces of fruit. The "
     "first piece of fruit is an apple, the second piece is a peach, and the third is a pear\\." % (W, W, W),
     True, lambda a, p, q: without([number(a), number(p), number(q)], [0, 1, 2])),
    ("A basket contains %s apples, %s peaches, and %s pears. You randomly select and eat three pieces of fruit. The "
     "first piece of fruit is an apple and the next two pieces are peaches\\." % (W, W, W),
     True, lambda a, p, q: without([number(a), number(p), number(q)], [0, 1, 1])),
    ("There are %s nickels, %s dimes, and %s quarters in your pocket. You randomly pick three coins and place them on "
     "a counter. The first coin is a nickel, the second is a dime, and the third is a quarter\\." % (W, W, W),
     True, lambda n, d, q: without([number(n), number(d), number(q)], [0, 1, 2])),
    ("There are %s nickels, %s dimes, and %s quarters in your pocket. You randomly pick three coins and place them on "
     "a counter. The first two coins are a dimes, and the third is a quarter\\." % (W, W, W),
     True, lambda n, d, q: without([number(n), number(d), number(q)], [1, 1, 2])),
    ("A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates. You randomly "
     "select and eat three chocolates. The first piece is milk chocolate, the second is (dark|white) chocolate, and "
     "the third is (white|milk) chocolate\\." % (W, W, W),
     True, lambda k, d, w, second, third: without([number(k), number(d), number(w)],
                                                  [0, 1 if second == "dark" else 2, 2 if third == "white" else 0])),
    ("A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch "
     "flavored. You randomly grab a bottle for your coach, a bottle for your friend, and a bottle for yourself. Your "
     "coach gets a lemon-lime, your friend gets an orange, and you get a fruit-punch\\." % (W, W, W, W),
     True, lambda t, l, o, f: without(kinds(t, l, o, f), [0, 1, 2])),
    ("A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch "
     "flavored. You randomly grab a bottle for your coach, a bottle for your friend, and a bottle for yourself. Your "
     "coach and your friend get orange. You get a fruit-punch\\." % (W, W, W, W),
     True, lambda t, l, o, f: without(kinds(t, l, o, f), [1, 1, 2])),
]
INDEPENDENCE_PATTERNS = [(re.compile("^" + text + "$"), dependent, probability)
                         for text, dependent, probability in INDEPENDENCE_STORIES]


def total(t, *groups):
    """The stated total, which must be the sum of its groups."""
    counts = [number(g) for g in groups]
    if number(t) != sum(counts):
        raise Mismatch("a total of %d for groups %s" % (number(t), counts))
    return number(t)


def kinds(t, *groups):
    total(t, *groups)
    return [number(g) for g in groups]


def with_back(counts, picks):
    whole = sum(counts)
    return sp.Mul(*[R(counts[k], whole) for k in picks])


def without(counts, picks, stated_total=None):
    if stated_total is not None and number(stated_total) != sum(counts):
        raise Mismatch("a total of %d for groups %s" % (number(stated_total), counts))
    left = list(counts)
    p = sp.Integer(1)
    for k in picks:
        p *= R(left[k], sum(left))
        left[k] -= 1
    return p


def socks(w, n, c, picks):
    counts = [number(w), number(n), number(c)]
    if any(v not in (2, 4, 6) for v in counts):
        raise Mismatch("sock counts %s are not pairs of 2, 4 or 6" % counts)
    return without(counts, picks)


def independence_problem(text):
    found = [(dependent, probability, m) for pattern, dependent, probability in INDEPENDENCE_PATTERNS
             for m in [pattern.match(text)] if m]
    if len(found) != 1:
        raise Mismatch("the prompt reads as %d stories: %r" % (len(found), text))
    dependent, probability, m = found[0]
    p = probability(*m.groups())
    if p is None:
        raise Mismatch("a face or region out of range: %r" % text)
    if not 0 < p < 1:
        raise Mismatch("probability %s" % p)
    return ("Dependent" if dependent else "Independent"), p


# --- Mutually exclusive events --------------------------------------------------

def outcomes_probability(outcomes, first, second):
    """P(first or second) over equally likely outcomes, and whether the two
    events share an outcome."""
    union = [o for o in outcomes if first(o) or second(o)]
    both = [o for o in outcomes if first(o) and second(o)]
    return R(len(union), len(outcomes)), bool(both)


def groups_outcomes(counts):
    """One outcome per object: (group index, number within its group 1..)."""
    return [(g, k) for g, count in enumerate(counts) for k in range(1, count + 1)]


THREE_GROUPS = [
    ("A bag contains %s red marbles, %s blue marbles, and %s yellow marbles. You randomly pick a marble. The marble "
     "is red or blue\\." % (W, W, W), False, (0, 1)),
    ("There are %s shirts in your closet, %s blue, %s green, and %s red. You randomly select one to wear. It is blue "
     "or green\\." % (W, W, W, W), True, (0, 1)),
    ("A basket contains %s apples, %s peaches, and %s pears. You randomly select a piece of fruit. It is an apple or "
     "a peach\\." % (W, W, W), False, (0, 1)),
    ("There are %s nickels, %s dimes, and %s quarters in your pocket. You randomly pick a coin. It is a nickel or a "
     "dime\\." % (W, W, W), False, (0, 1)),
    ("A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates. You randomly "
     "select a chocolate. It is a milk chocolate or a dark chocolate\\." % (W, W, W), False, (0, 1)),
    ("A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch "
     "flavored. You randomly grab a bottle. It is a lemon-lime or an orange\\." % (W, W, W, W), True, (0, 1)),
    ("A litter of kittens consists of %s gray kittens, %s black kittens, and %s mixed-color kittens. You randomly "
     "pick one kitten. The kitten is gray or mixed-color\\." % (W, W, W), False, (0, 2)),
]

PROPERTY_GROUPS = [
    # opening, total first, the two group words, the property's word (held
    # by the first x and y), and each ending: (group index or None, property
    # held or not, or None).
    ("A basket contains %s apples and %s peaches. %s of the apples and %s of the peaches are rotten. You randomly "
     "pick a piece of fruit. " % (W, W, W, W), False,
     {"It is fresh or it is an apple.": (0, False), "It is fresh or it is a peach.": (1, False),
      "It is rotten or it is an apple.": (0, True), "It is rotten or it is a peach.": (1, True)}),
    ("A cooler contains %s sports drinks: %s lemon-lime and %s orange. %s of the lemon-lime and %s of the orange "
     "drinks are cold. The others are still warm. You randomly grab a bottle. " % (W, W, W, W, W), True,
     {"It is lemon-lime flavored or warm.": (0, False), "It is orange flavored or warm.": (1, False),
      "It is lemon-lime flavored or cold.": (0, True), "It is orange flavored or cold.": (1, True)}),
    ("A box of chocolates contains %s milk chocolates and %s dark chocolates. %s of the milk chocolates and %s of the "
     "dark chocolates have peanuts inside. You randomly select and eat a chocolate. " % (W, W, W, W), False,
     {"It is a milk chocolate or has no peanuts inside.": (0, False),
      "It is a dark chocolate or has no peanuts inside.": (1, False),
      "It is a milk chocolate or has peanuts inside.": (0, True),
      "It is a dark chocolate or has peanuts inside.": (1, True)}),
    ("There are %s shirts in your closet, %s blue and %s green. %s of the blue shirts and %s of the green shirts fit "
     "well. The others are too big. You randomly select a shirt to wear. " % (W, W, W, W, W), True,
     {"It is blue or is too big.": (0, False), "It is green or is too big.": (1, False),
      "It is blue or fits well.": (0, True), "It is green or fits well.": (1, True)}),
    ("There are %s nickels and %s dimes in your pocket. %s of the nickels and %s of the dimes are Canadian. The "
     "others are US currency. You randomly select a coin from your pocket. " % (W, W, W, W), False,
     {"It is a nickel or is US currency.": (0, False), "It is a dime or is US currency.": (1, False),
      "It is a nickel or is Canadian currency.": (0, True), "It is a dime or is Canadian currency.": (1, True)}),
]

NUMBERED = ("A (bag|jar|box) contains %s ([a-z]+) ([a-z ]+)s numbered one to %s. The (bag|jar|box) also contains %s "
            "([a-z]+) ([a-z ]+)s numbered one to %s. You randomly pick a ([a-z ]+). It is ([a-z]+) or has "
            % (W, W, W, W))
NUMBERED_THRESHOLD = re.compile("^" + NUMBERED + "a number (greater|less) than %s\\.$" % W)
NUMBERED_PARITY = re.compile("^" + NUMBERED + "an (odd|even) number\\.$")
CONTAINERS = {("bag", "tennis ball"): {("yellow", "green")},
              ("jar", "marble"): {("blue", "red"), ("orange", "green")},
              ("bag", "jersey"): {("yellow", "purple"), ("white", "red")},
              ("bag", "ticket"): {("yellow", "green")},
              ("box", "playing card"): {("red", "black")}}


def exclusive_problem(text):
    """The word ("Mutually exclusive" or not) and P(one or the other)."""
    die = re.match(r"^You roll a fair six-sided die\. The die shows a %s or a %s$" % (W, W), text)
    if die:
        a, b = number(die.group(1)), number(die.group(2))
        if not 1 <= a < b <= 6:
            raise Mismatch("faces %d and %d" % (a, b))
        return outcomes_probability(range(1, 7), lambda f: f == a, lambda f: f == b)
    die = re.match(r"^You roll a fair six-sided die\. The die shows an (odd|even) number or a number (greater|less) "
                   r"than %s\.$" % W, text)
    if die:
        odd, greater, t = die.group(1) == "odd", die.group(2) == "greater", number(die.group(3))
        return outcomes_probability(range(1, 7), lambda f: (f % 2 == 1) == odd,
                                    lambda f: f > t if greater else f < t)
    for pattern, n_index, kind in (
            (r"^A spinner has an equal chance of landing on each of its %s numbered regions\. After spinning, it lands "
             r"in region %s or %s\.$" % (W, W, W), (0,), "spinner"),
            (r"^A jar contains %s balls, numbered from one to %s\. You randomly pick a ball\. It is numbered %s or "
             r"%s\.$" % (W, W, W, W), (0, 1), "jar"),
            (r"^A magazine contains %s pages\. You open to a random page\. The page number is %s or %s\.$" % (W, W, W),
             (0,), "magazine")):
        m = re.match(pattern, text)
        if m:
            values = [number(g) for g in m.groups()]
            n = values[0]
            if any(values[i] != n for i in n_index):
                raise Mismatch("the %s names %s" % (kind, values))
            a, b = values[-2], values[-1]
            if not 1 <= a < b <= n:
                raise Mismatch("%s %d and %d of %d" % (kind, a, b, n))
            return outcomes_probability(range(1, n + 1), lambda k: k == a, lambda k: k == b)
    for pattern, total_first, wanted in THREE_GROUPS:
        m = re.match("^" + pattern + "$", text)
        if m:
            counts = [number(g) for g in m.groups()]
            if total_first:
                counts = kinds(*m.groups())
            outcomes = groups_outcomes(counts)
            return outcomes_probability(outcomes, lambda o: o[0] == wanted[0], lambda o: o[0] == wanted[1])
    for pattern, total_first, endings in PROPERTY_GROUPS:
        m = re.match("^" + pattern + "(.*)$", text)
        if m:
            words = list(m.groups()[:-1])
            if total_first:
                t, words = words[0], words[1:]
                total(t, words[0], words[1])
            if not words[2][0].isupper():
                raise Mismatch("a sentence starts with %r" % words[2])
            a, b, x, y = (number(w) for w in words)
            if not (1 <= x < a and 1 <= y < b):
                raise Mismatch("%d of %d and %d of %d hold the property" % (x, a, y, b))
            ending = m.groups()[-1]
            if ending not in endings:
                raise Mismatch("ending %r" % ending)
            group, held = endings[ending]
            # Objects: (group, has the property); the first x and y have it.
            outcomes = [(0, k <= x) for k in range(1, a + 1)] + [(1, k <= y) for k in range(1, b + 1)]
            return outcomes_probability(outcomes, lambda o: o[0] == group, lambda o: o[1] == held)
    m = re.match(r"^A litter of kittens consists of %s (gray females?), %s (gray males?), %s (black females?), and %s "
                 r"(black males?)\. You randomly pick one kitten\. The kitten is (gray|black) or (male|female)\.$"
                 % (W, W, W, W), text)
    if m:
        g = m.groups()
        counts = [number(g[i]) for i in (0, 2, 4, 6)]
        for count, name in zip(counts, (g[1], g[3], g[5], g[7])):
            if (count == 1) != (not name.endswith("s")):
                raise Mismatch("%d %s" % (count, name))
        outcomes = [(colour, sex) for (colour, sex), count in zip(
            [("gray", "female"), ("gray", "male"), ("black", "female"), ("black", "male")], counts)
            for _ in range(count)]
        return outcomes_probability(outcomes, lambda o: o[0] == g[8], lambda o: o[1] == g[9])
    for pattern in (NUMBERED_THRESHOLD, NUMBERED_PARITY):
        m = pattern.match(text)
        if m:
            container, c1, colour1, object1, c1again, container2, c2, colour2, object2, c2again, picked, named = \
                m.groups()[:12]
            c1, c2 = number(c1), number(c2)
            if (container2 != container or object1 != object2 or object2 != picked or number(c1again) != c1
                    or number(c2again) != c2):
                raise Mismatch("the two groups disagree: %r" % text)
            if (colour1, colour2) not in CONTAINERS.get((container, picked), set()):
                raise Mismatch("a %s of %s %s and %s" % (container, colour1, picked, colour2))
            if named not in (colour1, colour2):
                raise Mismatch("named colour %r" % named)
            outcomes = [(colour1, k) for k in range(1, c1 + 1)] + [(colour2, k) for k in range(1, c2 + 1)]
            if pattern is NUMBERED_THRESHOLD:
                greater, k = m.group(13) == "greater", number(m.group(14))
                if not 2 <= k:
                    raise Mismatch("threshold %d" % k)
                second = (lambda o: o[1] > k) if greater else (lambda o: o[1] < k)
            else:
                odd = m.group(13) == "odd"
                second = lambda o: (o[1] % 2 == 1) == odd
            return outcomes_probability(outcomes, lambda o: o[0] == named, second)
    raise Mismatch("no story reads %r" % text)


# --- Answers ------------------------------------------------------------------------

VALUE = re.compile(r"^\[(?:(1)|(\d+) / (\d+) (=|~=) (0\.\d{1,3}))\]$")


def value_of(typed):
    """The exact probability a value text states, after checking that its
    decimal agrees with it."""
    m = VALUE.match(typed)
    if not m:
        raise Mismatch("%r is not a probability display" % typed)
    if m.group(1):
        return sp.Integer(1)
    p = R(int(m.group(2)), int(m.group(3)))
    if p.p != int(m.group(2)) or p.q != int(m.group(3)):
        raise Mismatch("%r is not reduced" % typed)
    exact = Fraction(p.p, p.q) * 1000
    decimal = Decimal(m.group(5))
    if exact.denominator == 1:
        if m.group(4) != "=" or decimal != Decimal(exact.numerator) / 1000:
            raise Mismatch("%r: %s is exact at three places" % (typed, p))
    else:
        rounded = (Decimal(p.p) / Decimal(p.q)).quantize(Decimal("0.001"), rounding=ROUND_HALF_UP)
        if m.group(4) != "~=" or decimal != rounded:
            raise Mismatch("%r: %s rounds to %s" % (typed, p, rounded))
    return p


SEPARATOR = ";   "


def read_answer(typed, words, complexity):
    """(word or None, probability or None) of an answer of the complexity."""
    if complexity == 0:
        if typed not in words:
            raise Mismatch("answer %r is not one of %s" % (typed, words))
        return typed, None
    if complexity == 1:
        return None, value_of(typed)
    word, separator, value = typed.partition(SEPARATOR)
    if not separator or word not in words:
        raise Mismatch("answer %r is not a word, %r and a value" % (typed, SEPARATOR))
    return word, value_of(value)


TEXTS = {
    INDEPENDENCE: ("Determine whether the scenario involves independent or dependent events.",
                   "Determining Independence, Word Problems", "Probability and Independence, Word Problems"),
    EXCLUSIVE: ("Determine if the scenario involves mutually exclusive events.",
                "Determining Mutual Exclusivity, Word Problems", "Probability and Mutual Exclusivity, Word Problems"),
}
WORDS_OF = {INDEPENDENCE: ("Independent", "Dependent"), EXCLUSIVE: ("Mutually exclusive", "Not mutually exclusive")}


def complexity_of(question, cls):
    decide, decide_description, find_description = TEXTS[cls]
    directions = question["directions"]
    if directions == decide and question["description"] == decide_description:
        return 0
    if directions == "Find the probability." and question["description"] == find_description:
        return 1
    if directions == decide + "  Then find the probability." and question["description"] == find_description:
        return 2
    raise Mismatch("directions %r with description %r" % (directions, question["description"]))


def check(question, cls):
    text = re.sub(r"\s+", " ", question["prompt"]["typed"]).strip()
    if re.search(r"\d", text.replace("52", "").replace("13", "")):
        raise Mismatch("a numeral in %r" % text)
    if cls == INDEPENDENCE:
        word, p = independence_problem(text)
    else:
        p, overlapping = exclusive_problem(text)
        word = "Not mutually exclusive" if overlapping else "Mutually exclusive"
        if not 0 < p <= 1:
            raise Mismatch("probability %s" % p)
    complexity = complexity_of(question, cls)
    words = WORDS_OF[cls]
    stated_word, stated_p = read_answer(question["answer"]["typed"], words, complexity)
    if stated_word is not None and stated_word != word:
        raise Mismatch("the answer says %r, the story %r" % (stated_word, word))
    if stated_p is not None and stated_p != p:
        raise Mismatch("the answer says %s, the story gives %s" % (stated_p, p))
    choices = [c["typed"] for c in question["choices"]]
    if choices:
        if len(choices) != (2 if complexity == 0 else 5):
            raise Mismatch("%d choices" % len(choices))
        if choices[question["correct"]] != question["answer"]["typed"]:
            raise Mismatch("the correct choice is not the answer")
        for k, choice in enumerate(choices):
            if k == question["correct"]:
                continue
            wrong = read_answer(choice, words, complexity)
            if wrong == (stated_word, stated_p):
                raise Mismatch("wrong choice %r equals the answer" % choice)
        if len(set(choices)) != len(choices):
            raise Mismatch("two choices alike")


# Saved options after the preset: multiple choice (the format flag below
# overrides it), then the type's own choices.
INDEPENDENCE_OPTIONS = tuple("0,%d,%d,%d" % (events, number_, complexity)
                             for events in range(3) for number_ in range(3) for complexity in range(3))
EXCLUSIVE_OPTIONS = tuple("0,%d,%d" % (events, complexity) for events in range(3) for complexity in range(3))
SETTINGS = ([Setting(cls, ("--preset", preset), preset, cls) for cls in (INDEPENDENCE, EXCLUSIVE)
             for preset in ("easy", "medium", "hard")]
            + [Setting(INDEPENDENCE, ("--options", values), values, INDEPENDENCE, 4) for values in INDEPENDENCE_OPTIONS]
            + [Setting(EXCLUSIVE, ("--options", values), values, EXCLUSIVE, 4) for values in EXCLUSIVE_OPTIONS])
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 probability_words` from the seeds chosen by
# `--choose-seeds 30 probability_words`.
CI_SEEDS = {
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,0,0 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,0,0 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,0,1 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,0,1 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,0,2 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,0,2 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,1,0 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,1,0 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,1,1 --fr': (4,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,1,1 --mc': (4,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,1,2 --fr': (4,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,1,2 --mc': (4,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,2,0 --fr': (4,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,2,0 --mc': (2,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,2,1 --fr': (5,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,2,1 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,2,2 --fr': (4,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,0,2,2 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,0,0 --fr': (4,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,0,0 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,0,1 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,0,1 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,0,2 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,0,2 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,1,0 --fr': (3,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,1,0 --mc': (3,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,1,1 --fr': (3,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,1,1 --mc': (3,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,1,2 --fr': (3,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,1,2 --mc': (3,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,2,0 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,2,0 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,2,1 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,2,1 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,2,2 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,1,2,2 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,0,0 --fr': (6,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,0,0 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,0,1 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,0,1 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,0,2 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,0,2 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,1,0 --fr': (3,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,1,0 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,1,1 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,1,1 --mc': (2,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,1,2 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,1,2 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,2,0 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,2,0 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,2,1 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,2,1 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,2,2 --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator 0,2,2,2 --mc': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator easy --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator easy --mc': (14,),
    'MProbabilityIndependenceWordProblemsZPCGenerator hard --fr': (2,),
    'MProbabilityIndependenceWordProblemsZPCGenerator hard --mc': (2,),
    'MProbabilityIndependenceWordProblemsZPCGenerator medium --fr': (1,),
    'MProbabilityIndependenceWordProblemsZPCGenerator medium --mc': (1,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,0,1 --mc': (6,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,0,2 --fr': (2,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,0,2 --mc': (6,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,1,0 --fr': (3,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,1,0 --mc': (3,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,1,1 --fr': (3,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,1,1 --mc': (3,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,1,2 --fr': (4,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,1,2 --mc': (3,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,2,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,2,0 --mc': (4,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,2,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,2,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,2,2 --fr': (5,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator 0,2,2 --mc': (1,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator easy --fr': (1,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator easy --mc': (1,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator hard --fr': (14,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator hard --mc': (9,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator medium --fr': (5,),
    'MProbabilityMutuallyExclusiveWordProblemsZPCGenerator medium --mc': (28,),
}
ERRORS = (Mismatch, ValueError, KeyError, ZeroDivisionError, TypeError, IndexError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check, ERRORS)
