"""Checks the probability-with-permutations-and-combinations type against
exact arithmetic.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets and for saved options that reach every kind of problem with and
without the exact answer, both answer formats and every seed.

Each prompt is read back with a pattern of its own story, written here from
what the story says and not from the program's tables; the counts come back
from their English words. The probability is worked out again from them
with exact rationals (SymPy's binomial and ff):
- one ordered selection of m out of n (keys, playlists, bears, bulbs,
  horses, crayons, raffles, cue cards, compounds, lotteries): 1 / P(n, m);
- an unordered selection, where every chosen item must be of one group:
  C(group, m) / C(total, m) (1 / C(T, m) when the group is as large as m);
- k (exactly, at least, at most) of one group among J drawn without
  replacement: the hypergeometric sum;
- k successes in n trials: the binomial sum with the chance the story gives
  (one half for coins, babies, true/false guesses, an even number; 60 % for
  the player with a 60 % chance; one in four for four choices, four
  elevators or a front row of four rows; five days in seven for a weekday).

The answer is that probability as a percent rounded half up to three places
(trailing zeros dropped) and "%"; with the exact answer shown it reads
"p = percent" when the three places are exact and "p ~= percent" otherwise,
p being the reduced fraction. The value lies in (0, 1]. Every wrong choice
reads the same way, is consistent with itself, and differs from the answer
in value and in its percent. Every disagreement fails the run.
"""

import re
from decimal import Decimal
from fractions import Fraction

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLS = "MCombinatoricsProbabilityZPCGenerator"
DIRECTIONS = "Find the probability of each event."
DESCRIPTION = "Probability with Combinatorics"

WORDS = {w: i for i, w in enumerate(
    "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
    "seventeen eighteen nineteen twenty".split())}
W = r"([A-Za-z-]+)"
Q = r"(exactly|at least|at most)"
NAME = r"([A-Z][A-Za-z'-]+)"
PRONOUN = r"(?:he|she)"
POSSESSIVE = r"(?:his|her)"


def number(word):
    key = word.lower()
    if key not in WORDS:
        raise Mismatch("%r is not a number in words" % word)
    return WORDS[key]


def C(n, k):
    return Fraction(int(sp.binomial(n, k))) if 0 <= k <= n else Fraction(0)


def P(n, m):
    return Fraction(int(sp.ff(n, m)))


def counted(qualifier, k, most):
    """The success counts the qualifier asks about."""
    if qualifier == "exactly":
        return range(k, k + 1)
    if qualifier == "at least":
        return range(k, most + 1)
    return range(0, k + 1)


def hypergeometric(kind, others, drawn, qualifier, k):
    total = kind + others
    if drawn > total or k > drawn:
        raise Mismatch("drawing %d of %d" % (drawn, total))
    return sum((C(kind, c) * C(others, drawn - c) for c in counted(qualifier, k, kind)), Fraction(0)) \
        / C(total, drawn)


def binomial_trials(n, p, qualifier, k):
    if not 0 < k <= n:
        raise Mismatch("%d successes in %d trials" % (k, n))
    return sum((C(n, i) * p ** i * (1 - p) ** (n - i) for i in counted(qualifier, k, n)), Fraction(0))


def all_of(group, total, picked):
    if picked > total:
        raise Mismatch("picking %d of %d" % (picked, total))
    return C(group, picked) / C(total, picked)


def one_ordered(n, m):
    if m > n:
        raise Mismatch("ordering %d of %d" % (m, n))
    return 1 / P(n, m)


def same(a, b, what):
    if a != b:
        raise Mismatch("%s: %r and %r" % (what, a, b))


def ticket_fits(numbers, n):
    values = [int(v) for v in numbers]
    if len(set(values)) != 3 or not all(1 <= v <= n for v in values):
        raise Mismatch("ticket %r with %d balls" % (values, n))


def percent_chance(digits):
    return Fraction(int(digits), 100)


def crayons(box, he1, remaining, he2, he3):
    same(number(box), number(remaining) + 4, "crayons left after four arcs")
    return one_ordered(number(remaining), 3)


def bulbs_in_order(n, unknown):
    same(number(unknown), number(n) - 3, "unknown colours")
    return one_ordered(number(n), 3)


def fireworks_all(total, blue, red, picked):
    same(number(total), number(blue) + number(red), "fireworks")
    return all_of(number(blue), number(total), number(picked))


def songs_all(total, country, pop, picked):
    same(number(total), number(country) + number(pop), "songs")
    return all_of(number(country), number(total), number(picked))


def bulbs_all(total, yellow, pink, picked):
    same(number(total), number(yellow) + number(pink), "bulbs")
    return all_of(number(yellow), number(total), number(picked))


def numbered(n, last):
    same(number(n), int(last), "the last tag")
    return number(n)


def hyper_total(total, kind, others, drawn, qualifier, k):
    same(number(total), number(kind) + number(others), "population")
    return hypergeometric(number(kind), number(others), number(drawn), qualifier, number(k))


def colours_spinner(colours, landing, n, qualifier, k):
    names = [c.strip() for c in re.split(r",\s*(?:or\s+)?|\s+or\s+", colours) if c.strip()]
    if landing not in names:
        raise Mismatch("%r is not among %r" % (landing, names))
    return binomial_trials(number(n), Fraction(1, len(names)), qualifier, number(k))


# (pattern of the whole prompt, probability of its groups).
STORIES = [
    # One ordered selection.
    (r"A car dealership has %s cars in the lot\. Unfortunately, the keys to the cars have been mixed up\. The manager "
     r"randomly grabs a key and tries to start a car\. A salesman also randomly picks a different key and tries to "
     r"start another car\. What is the probability that both cars start\?" % W,
     lambda n: one_ordered(number(n), 2)),
    (r"There are %s songs on your playlist\. With random shuffle and no repetition, you listen to %s songs\. What is "
     r"the probability that you listened to your favorite song first and your least favorite song second\?" % (W, W),
     lambda n, m: one_ordered(number(n), 2) if number(m) == 2 else None),
    (r"A nature preserve has a population of %s black bears\. They have been tagged #1 through #(\d+), so they can be "
     r"observed over time\. Two of them are randomly selected and captured for evaluation\. One is tested for worms "
     r"and one is tested for ticks\. What is the probability that bear #3 is tested for worms and bear #5 is tested "
     r"for ticks\?" % W,
     lambda n, last: one_ordered(numbered(n, last), 2) if number(n) >= 5 else None),
    (r"A gardener has %s identical-looking tulip bulbs, of which each will produce a different color tulip\. %s of "
     r"the colors are unknown, however one will become white, one will become yellow, and one will become pink\. "
     r"(?:He|She) plants them abitrarily in a row\. When the flowers start to bloom, what is the probability that the "
     r"yellow one is first in the row, the white one is second, and the pink one is at the end of the row\?" % (W, W),
     bulbs_in_order),
    (r"A gambler places a bet on a horse race\. To win, %s must pick the top three finishers in order\. %s horses of "
     r"equal ability are entered in the race\. Assuming the horses finish in a random order, what is the probability "
     r"that the gambler will win %s bet\?" % (PRONOUN, W, POSSESSIVE),
     lambda n: one_ordered(number(n), 3)),
    (r"A child is drawing a rainbow using a box of %s different colored crayons, which include the seven required "
     r"colors\. After drawing the red, orange, yellow, and green arcs in the proper order, (he|she) forgets the last "
     r"three colors\. From the remaining %s crayons, (he|she) chooses three at random to finish drawing the rainbow\. "
     r"What is the probability that (he|she) correctly finishes the ROYGBIV rainbow\?" % (W, W),
     crayons),
    (r"%s and %s each purchase one raffle ticket\. If a total of %s raffle tickets are sold, what is the probability "
     r"that \1 wins the grand prize and \2 wins the second prize\?" % (NAME, NAME, W),
     lambda a, b, n: one_ordered(number(n), 2) if a != b else None),
    (r"A politician is about to give a campaign speech and is holding a stack of %s cue cards, of which the first 3 "
     r"are the most important\. Just before the speech, %s drops all of the cards and picks them up in a random "
     r"order\. What is the probability that cards #1, #2, and #3 are still in order on the top of the stack\?"
     % (W, PRONOUN),
     lambda n: one_ordered(number(n), 3)),
    (r"A chemistry lab requires students to identify chemical compounds by using various tests\. Each student is "
     r"given samples of three different compounds, labeled A, B, and C\. Each student is also given a list of %s "
     r"possible compounds\. If a student does not perform the tests and randomly chooses three from the list, what "
     r"is the probability that %s guesses all three correctly\?" % (W, PRONOUN),
     lambda n: one_ordered(number(n), 3)),
    (r"You've purchased a lottery ticket and your numbers are: (\d+)-(\d+)-(\d+)\. A lottery official randomly "
     r"selects three balls from a set of %s balls that are numbered from #1 to #(\d+)\. To win, your numbers must "
     r"match the selected numbers in order\. What is the probability of winning the lottery\?" % W,
     lambda a, b, c, n, last: ticket_fits((a, b, c), numbered(n, last)) or one_ordered(number(n), 3)),
    # One unordered selection, every pick of one group.
    (r"A mechanic working under a car requires %s different size wrenches from %s toolbox, which contains %s "
     r"different wrenches\. Reaching for %s toolbox, %s grabs %s of them at random\. What is the probability that "
     r"the mechanic has all of the wrenches %s needs\?" % (W, POSSESSIVE, W, POSSESSIVE, PRONOUN, W, PRONOUN),
     lambda needed, total, grabbed: all_of(number(needed), number(total), number(grabbed))
     if number(needed) == number(grabbed) else None),
    (r"A meeting takes place between a diplomat and %s government officials\. However, %s of the officials are "
     r"actually spies\. If the diplomat gives secret information to %s of the attendees at random, what is the "
     r"probability that no secret information was given to the spies\?" % (W, W, W),
     lambda total, spies, given: all_of(number(total) - number(spies), number(total), number(given))),
    (r"A bag contains %s real diamonds and %s fake diamonds\. If %s diamonds are picked from the bag at random, what "
     r"is the probability that all of them are real\?" % (W, W, W),
     lambda real, fake, m: all_of(number(real), number(real) + number(fake), number(m))),
    (r"%s is carrying %s pages of math homework and %s pages of English homework\. A gust of wind blows the pages "
     r"out of %s hands and %s is only able to recover %s random pages\. What is the probability that %s recovers "
     r"all of %s math homework\?" % (NAME, W, W, POSSESSIVE, PRONOUN, W, PRONOUN, POSSESSIVE),
     # Every math page among those recovered.
     lambda _n, math, english, m: C(number(english), number(m) - number(math))
     / C(number(math) + number(english), number(m))),
    (r"A small pond contains %s catfish and %s bluegill\. If %s fish are caught at random, what is the probability "
     r"that all of them are catfish\?" % (W, W, W),
     lambda cat, blue, m: all_of(number(cat), number(cat) + number(blue), number(m))),
    (r"A shipment of %s smartphones contains %s with cracked screens\. If sold in a random order, what is the "
     r"probability that the first %s sold have undamaged screens\?" % (W, W, W),
     lambda total, cracked, first: all_of(number(total) - number(cracked), number(total), number(first))),
    (r"A jar contains %s black buttons and %s brown buttons\. If %s buttons are picked at random, what is the "
     r"probability that all of them are black\?" % (W, W, W),
     lambda black, brown, m: all_of(number(black), number(black) + number(brown), number(m))),
    (r"A class has %s (boys|girls) and %s (boys|girls)\. If the teacher randomly picks %s students, what is the "
     r"probability that %s will pick all (boys|girls)\?" % (W, W, W, PRONOUN),
     lambda a, ka, b, kb, m, wanted: all_of(number(a) if wanted == ka else number(b), number(a) + number(b),
                                            number(m)) if ka != kb else None),
    (r"A technician is launching fireworks near the end of a show\. Of the remaining %s fireworks, %s are blue and %s "
     r"are red\. If %s launches %s of them in a random order, what is the probability that all of them are blue\?"
     % (W, W, W, PRONOUN, W),
     fireworks_all),
    (r"There are %s songs on your playlist\. %s of them are country and %s are pop\. With random shuffle and no "
     r"repetition, you listen to %s songs\. What is the probability that you listened to all country songs\?"
     % (W, W, W, W),
     songs_all),
    (r"A nature preserve has a population of %s black bears\. They have been tagged #1 through #(\d+), so they can be "
     r"observed over time\. Two of them are randomly selected and captured for evaluation\. What is the probability "
     r"that bears #3 and #5 are captured for evaluation\?" % W,
     lambda n, last: 1 / C(numbered(n, last), 2) if number(n) >= 5 else None),
    (r"A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow tulips and %s will become "
     r"pink\. (?:He|She) randomly selects and plants %s of them and then gives the rest away\. When the flowers start "
     r"to bloom, what is the probability that all of them are yellow\?" % (W, W, W, W),
     bulbs_all),
    (r"A gambler places a bet on a horse race\. To win, %s must pick the top three finishers in any order\. %s horses "
     r"of equal ability are entered in the race\. Assuming the horses finish in a random order, what is the "
     r"probability that the gambler will win %s bet\?" % (PRONOUN, W, POSSESSIVE),
     lambda n: 1 / C(number(n), 3)),
    (r"%s and %s each purchase one raffle ticket\. If a total of %s raffle tickets are sold and two winners will be "
     r"selected, what is the probability that both \1 and \2 win\?" % (NAME, NAME, W),
     lambda a, b, n: 1 / C(number(n), 2) if a != b else None),
    # Some of one group among those drawn.
    (r"A meeting takes place between a diplomat and %s government officials\. However, %s of the officials are "
     r"actually spies\. If the diplomat gives secret information to %s of the attendees, what is the probability "
     r"that the diplomat gave secret information to %s %s spies\?" % (W, W, W, Q, W),
     lambda total, spies, drawn, q, k: hypergeometric(number(spies), number(total) - number(spies), number(drawn),
                                                      q, number(k))),
    (r"A bag contains %s real diamonds and %s fake diamonds\. If %s diamonds are picked from the bag at random, what "
     r"is the probability that %s %s of them are real\?" % (W, W, W, Q, W),
     lambda real, fake, drawn, q, k: hypergeometric(number(real), number(fake), number(drawn), q, number(k))),
    (r"%s is carrying %s pages of math homework and %s pages of English homework\. A gust of wind blows the pages "
     r"out of %s hands and %s is only able to recover %s random pages\. What is the probability that %s recovers "
     r"%s %s pages of %s math homework\?" % (NAME, W, W, POSSESSIVE, PRONOUN, W, PRONOUN, Q, W, POSSESSIVE),
     lambda _n, math, english, drawn, q, k: hypergeometric(number(math), number(english), number(drawn), q,
                                                          number(k))),
    (r"A small pond contains %s catfish and %s bluegill\. If %s fish are caught at random, what is the probability "
     r"that %s %s catfish have been caught\?" % (W, W, W, Q, W),
     lambda cat, blue, drawn, q, k: hypergeometric(number(cat), number(blue), number(drawn), q, number(k))),
    (r"A shipment of %s smartphones contains %s with cracked screens\. If sold in a random order, what is the "
     r"probability that %s %s of the first %s sold have cracked screens\?" % (W, W, Q, W, W),
     lambda total, cracked, q, k, drawn: hypergeometric(number(cracked), number(total) - number(cracked),
                                                        number(drawn), q, number(k))),
    (r"A jar contains %s black buttons and %s brown buttons\. If %s buttons are picked at random, what is the "
     r"probability that %s %s of them are black\?" % (W, W, W, Q, W),
     lambda black, brown, drawn, q, k: hypergeometric(number(black), number(brown), number(drawn), q, number(k))),
    (r"A class has %s (boys|girls) and %s (boys|girls)\. If the teacher randomly picks %s students, what is the "
     r"probability that %s will pick %s %s (boys|girls)\?" % (W, W, W, PRONOUN, Q, W),
     lambda a, ka, b, kb, drawn, q, k, wanted: (
         hypergeometric(number(a), number(b), number(drawn), q, number(k)) if wanted == ka
         else hypergeometric(number(b), number(a), number(drawn), q, number(k))) if ka != kb else None),
    (r"A technician is launching fireworks near the end of a show\. Of the remaining %s fireworks, %s are blue and %s "
     r"are red\. If %s launches %s of them in a random order, what is the probability that %s %s of them are blue "
     r"ones\?" % (W, W, W, PRONOUN, W, Q, W),
     hyper_total),
    (r"You are dealt five cards from a standard and shuffled deck of playing cards\. Note that a standard deck has 52 "
     r"cards and four of those are kings\. What is the probability that you'll have %s %s kings in your hand\?"
     % (Q, W),
     lambda q, k: hypergeometric(4, 48, 5, q, number(k))),
    (r"There are %s songs on your playlist\. %s of them are country and %s are pop\. With random shuffle and no "
     r"repetition, you listen to %s songs\. What is the probability that you listened to %s %s country songs\?"
     % (W, W, W, W, Q, W),
     hyper_total),
    (r"A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow tulips and %s will become "
     r"pink\. (?:He|She) randomly selects and plants %s of them and then gives the rest away\. When the flowers start "
     r"to bloom, what is the probability that %s %s of them are yellow\?" % (W, W, W, W, Q, W),
     hyper_total),
    # Repeated trials.
    (r"A six-sided die is rolled %s times\. What is the probability that the die will show an even number %s %s "
     r"times\?" % (W, Q, W),
     lambda n, q, k: binomial_trials(number(n), Fraction(3, 6), q, number(k))),
    (r"One day, %s babies are born at a hospital\. Assuming each baby has an equal chance of being a boy or girl, "
     r"what is the probability that %s %s of the %s babies are girls\?" % (W, Q, W, W),
     lambda n, q, k, n2: binomial_trials(number(n), Fraction(1, 2), q, number(k)) if n == n2 else None),
    (r"A basketball player has an? (\d+)%% chance of making each free throw\. What is the probability that the "
     r"player makes %s %s out of %s free throws\?" % (Q, W, W),
     lambda pct, q, k, n: binomial_trials(number(n), percent_chance(pct), q, number(k))),
    (r"A test consists of %s true/false questions\. A student who forgot to study guesses randomly on every "
     r"question\. What is the probability that the student answers %s %s questions correctly\?" % (W, Q, W),
     lambda n, q, k: binomial_trials(number(n), Fraction(1, 2), q, number(k))),
    (r"A fair coin is flipped %s times\. What is the probability of the coin landing (?:heads|tails) up %s %s "
     r"times\?" % (W, Q, W),
     lambda n, q, k: binomial_trials(number(n), Fraction(1, 2), q, number(k))),
    (r"A fair six-sided die is rolled %s times\. What is the probability that the die will show either a 1 or a 2 "
     r"%s %s times\?" % (W, Q, W),
     lambda n, q, k: binomial_trials(number(n), Fraction(2, 6), q, number(k))),
    (r"A quiz consists of %s multiple choice questions\. Each question has %s choices\. A student who forgot to "
     r"study guesses randomly on every question\. What is the probability that the student answers %s %s "
     r"questions correctly\?" % (W, W, Q, W),
     lambda n, choices, q, k: binomial_trials(number(n), Fraction(1, number(choices)), q, number(k))),
    (r"An archer has an? (\d+)%% chance of hitting the bullseye on a target\. What is the probability that the archer "
     r"will hit the bullseye %s %s out of %s times\?" % (Q, W, W),
     lambda pct, q, k, n: binomial_trials(number(n), percent_chance(pct), q, number(k))),
    (r"A class has %s students\. What is the probability that %s %s of the students were born on a weekday \(Monday "
     r"through Friday\)\?" % (W, Q, W),
     lambda n, q, k: binomial_trials(number(n), Fraction(5, 7), q, number(k))),
    (r"A class has %s students\. What is the probability that %s %s of the students were born on a weekend\?"
     % (W, Q, W),
     lambda n, q, k: binomial_trials(number(n), Fraction(2, 7), q, number(k))),
    (r"A spinner has an equal chance of landing on either ([a-z, ]+)\. You spin %s times\. What is the probability "
     r"that spinner lands on ([a-z]+) %s %s times\?" % (W, Q, W),
     lambda colours, n, landing, q, k: colours_spinner(colours, landing, n, q, k)),
    (r"The desks in a classroom are organized into %s rows of %s columns\. Each day the teacher randomly assigns "
     r"you to a desk\. You may be assigned to the same desk more than once\. Over the course of %s days, what is the "
     r"probability that you are assigned to a desk in the front row %s %s times\?" % (W, W, W, Q, W),
     lambda rows, _columns, n, q, k: binomial_trials(number(n), Fraction(1, number(rows)), q, number(k))),
    (r"A hotel has %s elevators\. One of them is a freight elevator\. When pressing the button, one of the elevators "
     r"randomly services your floor\. If you use the elevators %s times, what is the probability that you use the "
     r"freight elevator %s %s times\?" % (W, W, Q, W),
     lambda lifts, n, q, k: binomial_trials(number(n), Fraction(1, number(lifts)), q, number(k))),
]
PATTERNS = [(re.compile(pattern), probability) for pattern, probability in STORIES]


def problem_probability(text):
    text = re.sub(r"\s+", " ", text).strip()
    found = []
    for pattern, probability in PATTERNS:
        match = pattern.fullmatch(text)
        if match:
            value = probability(*match.groups())
            if value is None:
                raise Mismatch("the numbers do not fit the story")
            found.append(value)
    if len(found) != 1:
        raise Mismatch("%d stories read the prompt %r" % (len(found), text))
    return Fraction(found[0])


def rounded_percent(value):
    """100 value rounded half up to three places."""
    scaled = value * 100 * 1000
    whole = scaled.numerator // scaled.denominator
    if scaled - whole >= Fraction(1, 2):
        whole += 1
    return Decimal(whole) / Decimal(1000), (scaled.denominator == 1)


def shown_decimal(text):
    if not re.fullmatch(r"\d+(\.\d*[1-9])?", text):
        raise Mismatch("the percent %r is not a decimal to at most three places without trailing zeros" % text)
    value = Decimal(text)
    if value != value.quantize(Decimal("0.001")):
        raise Mismatch("the percent %r has more than three places" % text)
    return value


def read_choice(typed, exact_shown):
    """(exact value or None, shown percent) of a choice."""
    match = re.fullmatch(r"\[(.*)\]%", typed)
    if not match:
        raise Mismatch("choice %r is not one item and %%" % typed)
    inside = match.group(1)
    if not exact_shown:
        return None, None, shown_decimal(inside)
    parts = re.fullmatch(r"(.+) (=|~=) (\S+)", inside)
    if not parts:
        raise Mismatch("choice %r shows no exact probability" % typed)
    exact = sp.Rational(sp.sympify(parts.group(1).replace(" ", "")))
    return Fraction(int(exact.p), int(exact.q)), parts.group(2), shown_decimal(parts.group(3))


def check_value(typed, exact_shown, expected=None):
    """The shown choice's value, after checking that its percent (and sign)
    follow from it; with `expected`, that it is that value."""
    exact, sign, percent = read_choice(typed, exact_shown)
    value = exact if exact is not None else expected
    if value is not None:
        wanted, whole = rounded_percent(value)
        if percent != wanted:
            raise Mismatch("percent %s, not %s" % (percent, wanted))
        if sign is not None and (sign == "=") != whole:
            raise Mismatch("%r although the percent is %s exact" % (sign, "" if whole else "not"))
    if expected is not None and exact is not None and exact != expected:
        raise Mismatch("exact %s, not %s" % (exact, expected))
    return exact, percent


def check(question, exact_shown):
    if question["directions"] != DIRECTIONS:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTION:
        raise Mismatch("description %r" % question["description"])
    value = problem_probability(question["prompt"]["typed"])
    if not 0 < value <= 1:
        raise Mismatch("probability %s outside (0, 1]" % value)
    answer = question["answer"]["typed"]
    _, answer_percent = check_value(answer, exact_shown, value)
    choices = [c["typed"] for c in question["choices"]]
    if question["correct"] < 0:
        return
    if len(choices) != 5 or choices[question["correct"]] != answer:
        raise Mismatch("the correct choice is not the answer")
    for index, choice in enumerate(choices):
        if index == question["correct"]:
            continue
        exact, percent = check_value(choice, exact_shown)
        if choice == answer or percent == answer_percent or exact == value:
            raise Mismatch("wrong choice %r reads as the answer" % choice)
        if exact is not None and not 0 < exact <= 1:
            raise Mismatch("wrong choice %r is no probability" % choice)
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")


# Saved options: multiple choice, complexity, exact answer. The presets ask
# for kinds 0, 1 and 3 without the exact answer; these reach every kind with
# and without it.
OPTION_RUNS = ["0,%d,%d" % (kind, exact) for kind in range(8) for exact in (0, 1)]
COUNT = 6
SETTINGS = (
    [Setting(CLS, ("--preset", p), p, False) for p in ("easy", "medium", "hard")]
    + [Setting(CLS, ("--options", o), o, o.endswith(",1")) for o in OPTION_RUNS]
)
# Drawn by `run_all.py PROBE --choose-seeds 0 counting_probability` from the seeds chosen by
# `--choose-seeds 30 counting_probability`.
CI_SEEDS = {
    'MCombinatoricsProbabilityZPCGenerator 0,0,0 --fr': (2,),
    'MCombinatoricsProbabilityZPCGenerator 0,0,0 --mc': (4,),
    'MCombinatoricsProbabilityZPCGenerator 0,0,1 --fr': (8,),
    'MCombinatoricsProbabilityZPCGenerator 0,0,1 --mc': (11,),
    'MCombinatoricsProbabilityZPCGenerator 0,1,0 --fr': (11,),
    'MCombinatoricsProbabilityZPCGenerator 0,1,0 --mc': (11,),
    'MCombinatoricsProbabilityZPCGenerator 0,1,1 --fr': (11,),
    'MCombinatoricsProbabilityZPCGenerator 0,1,1 --mc': (11,),
    'MCombinatoricsProbabilityZPCGenerator 0,2,0 --fr': (2,),
    'MCombinatoricsProbabilityZPCGenerator 0,2,0 --mc': (2,),
    'MCombinatoricsProbabilityZPCGenerator 0,2,1 --fr': (2,),
    'MCombinatoricsProbabilityZPCGenerator 0,2,1 --mc': (2,),
    'MCombinatoricsProbabilityZPCGenerator 0,3,0 --fr': (4,),
    'MCombinatoricsProbabilityZPCGenerator 0,3,0 --mc': (4,),
    'MCombinatoricsProbabilityZPCGenerator 0,3,1 --fr': (4,),
    'MCombinatoricsProbabilityZPCGenerator 0,3,1 --mc': (4,),
    'MCombinatoricsProbabilityZPCGenerator 0,4,0 --fr': (5,),
    'MCombinatoricsProbabilityZPCGenerator 0,4,0 --mc': (12,),
    'MCombinatoricsProbabilityZPCGenerator 0,4,1 --fr': (5,),
    'MCombinatoricsProbabilityZPCGenerator 0,4,1 --mc': (5,),
    'MCombinatoricsProbabilityZPCGenerator 0,5,0 --fr': (9,),
    'MCombinatoricsProbabilityZPCGenerator 0,5,0 --mc': (9,),
    'MCombinatoricsProbabilityZPCGenerator 0,5,1 --fr': (9,),
    'MCombinatoricsProbabilityZPCGenerator 0,5,1 --mc': (9,),
    'MCombinatoricsProbabilityZPCGenerator 0,6,0 --fr': (4,),
    'MCombinatoricsProbabilityZPCGenerator 0,6,0 --mc': (8,),
    'MCombinatoricsProbabilityZPCGenerator 0,6,1 --fr': (4,),
    'MCombinatoricsProbabilityZPCGenerator 0,6,1 --mc': (4,),
    'MCombinatoricsProbabilityZPCGenerator 0,7,0 --fr': (8,),
    'MCombinatoricsProbabilityZPCGenerator 0,7,0 --mc': (29,),
    'MCombinatoricsProbabilityZPCGenerator 0,7,1 --fr': (2,),
    'MCombinatoricsProbabilityZPCGenerator 0,7,1 --mc': (1,),
    'MCombinatoricsProbabilityZPCGenerator easy --fr': (16,),
    'MCombinatoricsProbabilityZPCGenerator easy --mc': (10,),
    'MCombinatoricsProbabilityZPCGenerator hard --fr': (4,),
    'MCombinatoricsProbabilityZPCGenerator hard --mc': (4,),
    'MCombinatoricsProbabilityZPCGenerator medium --fr': (11,),
    'MCombinatoricsProbabilityZPCGenerator medium --mc': (11,),
}
ERRORS = (Mismatch, ValueError, KeyError, ZeroDivisionError, TypeError, IndexError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check, ERRORS)
