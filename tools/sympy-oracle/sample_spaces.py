"""Checks the sample-space word problems against their stories.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets and for saved options that reach every number of stages with both
complexities (many stages with the set asked for loads as the count), both
answer formats and every seed.

Each prompt is read back with the patterns below, written from the stories
and not from the program's tables: the outcomes of each stage are the
alternatives the story names (a coin's two faces, a die's six numbers, the
list after "either", the items a bag holds, the numbers a button can give),
and the counting principle multiplies the stages' sizes (n picks without
putting back from ten tickets: 10 * 9 * ...; n books in a row: n!).

A set answer lists no outcome twice and has as many outcomes as the story
gives. Each outcome names one of the story's alternatives (a word of it, its
initials, or a letter of it as a pair's label). A two-stage answer is the
Cartesian product of its stages' labels, one line per first-stage outcome in
the story's order; two picks without putting back are every ordered pair of
two different objects, like objects told apart by subscripts. A count answer
is the number the story gives. Every wrong choice has the answer's form and
differs from it: another count, or another set of outcomes (as a set, not as
a text). Every disagreement fails the run.
"""

import math
import re

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MProbabilitySampleSpaceWordProblemsZPCGenerator"

WORDS = {w: i for i, w in enumerate(
    "zero one two three four five six seven eight nine ten eleven twelve".split())}
WORDS["a"] = 1
WORDS["an"] = 1
SUBSCRIPTS = str.maketrans("", "", "₁₂₃₄₅₆₇₈₉")
SUBSCRIPT_OF = {1: "₁", 2: "₂", 3: "₃", 4: "₄", 5: "₅"}
W = r"([A-Za-z]+)"


def number(word):
    key = word.lower()
    if key not in WORDS:
        raise Mismatch("%r is not a number in words" % word)
    return WORDS[key]


def alternatives(text):
    """The alternatives of a list such as "either red, blue, or green" or
    "both small and large": each without its article."""
    text = re.sub(r"^(either|both) ", "", text.strip())
    parts = re.split(r",\s*(?:or|and)?\s*|\s+or\s+|\s+and\s+", text)
    out = []
    for part in parts:
        part = re.sub(r"^(a|an|with) ", "", part.strip())
        if part:
            out.append(part)
    if len(out) < 2 or len(set(out)) != len(out):
        raise Mismatch("the alternatives of %r" % text)
    return out


def numbers_between(parity, low, high):
    return [str(k) for k in range(low + 1, high) if k % 2 == (1 if parity == "odd" else 0)]


COIN = ["heads", "tails"]
DIE = [str(k) for k in range(1, 7)]
SINGULAR = {"apples": "apple", "peaches": "peach", "marbles": "marble", "diamonds": "diamond", "dimes": "dime",
            "nickels": "nickel", "girls": "girl", "boys": "boy"}


def collection(text):
    """The objects of "one red marble and two green marbles" or "two apples
    and a peach": (kind, how many) in the story's order."""
    out = []
    for part in re.split(r",\s*(?:and\s+)?|\s+and\s+", text.strip()):
        words = part.split()
        if len(words) < 2:
            raise Mismatch("an object in %r" % text)
        count = number(words[0])
        noun = SINGULAR.get(words[-1], words[-1])
        # A coloured marble or a real diamond is told by its adjective.
        kind = words[1] if len(words) > 2 else noun
        out.append((kind, count))
    return out


def members_of_collection(objects):
    out = []
    for kind, count in objects:
        out += [kind] if count == 1 else [kind + SUBSCRIPT_OF[k] for k in range(1, count + 1)]
    return out


# --- One stage: the story's outcomes -------------------------------------------

def one_stage(text):
    """(outcomes, exact): the outcomes of a one-stage story; exact when the
    answer must name them as written (objects counted, numbers)."""
    if text == "You flip a coin once.":
        return COIN, True
    if text == "You roll a six-sided die.":
        return DIE, True
    m = re.fullmatch(r"When a button is pressed, a computer program outputs a random (odd|even) number greater than "
                     r"(\d+) and less than (\d+)\.  You press the button once\.", text)
    if m:
        return numbers_between(m.group(1), int(m.group(2)), int(m.group(3))), True
    m = re.fullmatch(r"A (?:bag|basket) contains (.+)\.  You randomly pick a (?:marble|diamond|piece of fruit)\.", text)
    if m:
        return members_of_collection(collection(m.group(1))), True
    m = re.fullmatch(r"There (?:is|are) (.+) in your pocket\.  You randomly pick a coin\.", text)
    if m:
        return members_of_collection(collection(m.group(1))), True
    m = re.fullmatch(r"There are (.+) on a trivia team\.  One team member is randomly picked to answer a question\.",
                     text)
    if m:
        return members_of_collection(collection(m.group(1))), True
    m = re.fullmatch(r"The (?:chess club|band) must decide when to meet for a practice\.  The possible (?:times|days) "
                     r"are (.+?)(?: p\.m)?\.", text)
    if m:
        return alternatives(m.group(1)), True
    patterns = [
        r"A spinner can land on either (.+)\.  You spin once\.",
        r"A pizza stand offers (.+) pizza\.",
        r"A hot dog stand offers (.+) hot dogs\.",
        r"A (?:sandwich|bagel) shop has %s types of (?:sandwiches|bagels): (.+)\." % W,
        r"An ice cream stand offers %s flavors: (.+)\." % W,
        r"A coffee shop offers (.+) coffee\.",
        r"A new car is available in (.+)\.",
        r"A [a-z]+ player (?:attempts a shot|takes a penalty kick|attempts a pass in overtime|bats in a game)\.?"
        r"(?:  The (?:at-bat|pass attempt|attempt))? (?:that )?can result in (.+)\.",
        r"A room in a house needs to be painted\.  The room can be painted (.+)\.",
        r"A jewelry store sells rings with (.+) gemstone\.",
    ]
    for pattern in patterns:
        m = re.fullmatch(pattern, text)
        if m:
            outcomes = alternatives(m.groups()[-1])
            if len(m.groups()) == 2 and number(m.group(1)) != len(outcomes):
                raise Mismatch("%s types, %d listed" % (m.group(1), len(outcomes)))
            return outcomes, False
    raise Mismatch("no one-stage story reads %r" % text)


def initials(phrase):
    return "".join(word[0] for word in re.split(r"[\s-]+", phrase) if word)


def names(member, alternative):
    """Whether an outcome of the answer names the story's alternative: the
    same words, a part of them ("home run" of "hitting a home run"), or the
    first word with the initials of the rest ("mint cc")."""
    if member == alternative or (" " + member + " ") in (" " + alternative + " "):
        return True
    first, _, rest = alternative.partition(" ")
    return bool(rest) and member == first + " " + initials(rest)


def set_members(text):
    body = text.replace("\r\n", "").strip()
    if not (body.startswith("{") and body.endswith("}")):
        raise Mismatch("%r is not a set" % text)
    return [m.strip() for m in body[1:-1].split(",")]


def check_one_stage_set(answer, outcomes, exact):
    members = set_members(answer)
    if len(set(members)) != len(members):
        raise Mismatch("an outcome listed twice in %r" % answer)
    if len(members) != len(outcomes):
        raise Mismatch("%d outcomes listed, the story has %d" % (len(members), len(outcomes)))
    left = list(outcomes)
    for member in members:
        found = [a for a in left if (member == a if exact else names(member, a))]
        if not found:
            raise Mismatch("%r is not an outcome of the story (%s)" % (member, outcomes))
        left.remove(found[0])


# --- Two stages -----------------------------------------------------------------

def two_stages(text):
    """("product", first outcomes, second outcomes) or ("picks", objects)."""
    def spinner(colours):
        return alternatives(colours)
    rules = [
        (r"You flip a coin twice\.", lambda: (COIN, COIN)),
        (r"A spinner can land on either (.+)\.  You spin twice\.", lambda c: (spinner(c), spinner(c))),
        (r"A spinner can land on either (.+)\.  You spin and then roll a six-sided die\.", lambda c: (spinner(c), DIE)),
        (r"You flip a coin and then roll a six-sided die\.", lambda: (COIN, DIE)),
        (r"A spinner can land on either (.+)\.  You flip a coin and then spin the spinner\.",
         lambda c: (COIN, spinner(c))),
        (r"A pizza stand offers (.+) pizza\.  Each pizza can either be (.+)\.",
         lambda crusts, sauces: (alternatives(crusts), re.findall(r"\ba (\w+) pizza\b", sauces))),
        (r"A hot dog stand offers (.+) hot dogs\.  Each hot dog can be ordered (.+)\.",
         lambda sizes, toppings: (alternatives(sizes), alternatives(toppings))),
        (r"A (?:sandwich|bagel) shop has %s types of (?:sandwiches|bagels): (.+)\.  Each (?:sandwich|bagel) can be "
         r"ordered with (.+)\." % W,
         lambda count, kinds, extras: (counted(count, alternatives(kinds)), alternatives(extras))),
        (r"An ice cream stand offers single-scoop (.+)\.  %s flavors are available: (.+)\." % W,
         lambda holders, count, flavors: (alternatives(holders), counted(count, alternatives(flavors)))),
        (r"A coffee shop offers (.+) sizes\.  Customers can choose between (.+)\.",
         lambda sizes, roasts: (alternatives(sizes), alternatives(roasts))),
        (r"A new car is available in a (.+) model and a (.+) model\.  It is available in (.+)\.",
         lambda a, b, colours: ([a, b], alternatives(colours))),
        (r"A [a-z]+ player (?:attempts two free throws|bats twice in a game|attempts two passes in overtime|"
         r"takes two penalty kicks in a game)\.  Each (?:attempt|at-bat|pass attempt) results in (.+)\.",
         lambda outcomes: (alternatives(outcomes), alternatives(outcomes))),
        (r"Two rooms in a house need to be painted\.  Each room can be painted (.+)\.",
         lambda colours: (alternatives(colours), alternatives(colours))),
        (r"A jewelry store sells (.+) rings\.  Each ring is fitted with (.+) gemstone\.",
         lambda metals, stones: (alternatives(metals), alternatives(stones))),
        (r"The (?:chess club|band) must decide when to meet for a practice\.  The possible days are (.+)\.  The "
         r"possible times are (.+) p\.m\.",
         lambda days, times: (alternatives(days), alternatives(times))),
        (r"When a button is pressed, a computer program outputs a random (odd|even) number greater than (\d+) and "
         r"less than (\d+)\.  You press the button twice\.",
         lambda parity, low, high: (numbers_between(parity, int(low), int(high)),) * 2),
    ]
    for pattern, stages in rules:
        m = re.fullmatch(pattern, text)
        if m:
            first, second = stages(*m.groups())
            return ("product", first, second)
    picks = [
        r"A bag contains (.+)\.  You randomly pick a marble and keep it to play with\.  Then your friend picks a "
        r"marble from the bag\.",
        r"A basket contains (.+)\.  You randomly pick a piece of fruit to eat\.  Then you pick another piece to eat "
        r"later\.",
        r"A bag contains (.+)\.  You randomly pick a diamond for your friend and then pick another for yourself\.",
        r"There (?:is|are) (.+) in your pocket\.  You randomly pick a coin from your pocket and place it on the "
        r"counter\.  Then you pick a second coin from your pocket\.",
        r"There are (.+) on a trivia team\.  Two questions remain\.  One team member is randomly picked to answer the "
        r"first question and a different member is picked to answer the second question\.",
    ]
    for pattern in picks:
        m = re.fullmatch(pattern, text)
        if m:
            return ("picks", collection(m.group(1)))
    m = re.fullmatch(r"%s chocolates remain in a box of chocolates\.  One has (\w+) filling and the other %s have "
                     r"(\w+) inside\.  You randomly pick a piece for yourself\.  Then you pick a piece for your "
                     r"friend\." % (W, W), text)
    if m:
        objects = [(m.group(2), 1), (m.group(4), number(m.group(3)))]
        if number(m.group(1)) != sum(c for _, c in objects):
            raise Mismatch("the chocolates do not add up")
        return ("picks", objects)
    raise Mismatch("no two-stage story reads %r" % text)


def counted(word, items):
    if number(word) != len(items):
        raise Mismatch("%s named, %d listed" % (word, len(items)))
    return items


PAIR = re.compile(r"\(([^(),]+), ([^(),]+)\)")


def pair_lines(text):
    """The pairs of each line of a written set of pairs."""
    lines = text.split("\r\n")
    body = "".join(lines).strip()
    if not (body.startswith("{") and body.endswith("}")):
        raise Mismatch("%r is not a set" % text)
    rest = PAIR.sub("", body[1:-1])
    if rest.replace(",", "").strip():
        raise Mismatch("%r holds more than pairs" % text)
    return [PAIR.findall(line) for line in lines]


def label_of(label, outcome):
    """A pair's label names an outcome: the number itself, or a letter of
    the outcome's words."""
    if outcome.isdigit():
        return label == outcome
    base = label.translate(SUBSCRIPTS)
    return len(base) == 1 and base.lower() in outcome.lower()


def check_product(answer, first, second):
    lines = pair_lines(answer)
    if len(lines) != len(first):
        raise Mismatch("%d lines for %d first-stage outcomes" % (len(lines), len(first)))
    second_labels = None
    first_labels = []
    for i, line in enumerate(lines):
        if not line or len({a for a, _ in line}) != 1:
            raise Mismatch("line %d is not one first-stage outcome's" % i)
        label = line[0][0]
        if not label_of(label, first[i]):
            raise Mismatch("%r does not name %r" % (label, first[i]))
        first_labels.append(label)
        seconds = [b for _, b in line]
        if second_labels is None:
            second_labels = seconds
        elif seconds != second_labels:
            raise Mismatch("line %d pairs with other second-stage outcomes" % i)
    if len(second_labels) != len(second) or not all(label_of(l, o) for l, o in zip(second_labels, second)):
        raise Mismatch("%s do not name %s" % (second_labels, second))
    # The same outcomes of both stages carry the same labels.
    if first == second and first_labels != second_labels:
        raise Mismatch("one stage's outcomes labelled two ways")
    if len(set(first_labels)) != len(first_labels) or len(set(second_labels)) != len(second_labels):
        raise Mismatch("two outcomes of a stage share a label")
    return len(first) * len(second)


def check_picks(answer, objects):
    lines = pair_lines(answer)
    pairs = [p for line in lines for p in line]
    labels = []
    for first, _ in pairs:
        if first not in labels:
            labels.append(first)
    total = sum(count for _, count in objects)
    if len(labels) != total:
        raise Mismatch("%d objects labelled, the story has %d" % (len(labels), total))
    # Like objects share a letter and are told apart by subscripts 1, 2, ...
    groups = {}
    for label in labels:
        groups.setdefault(label.translate(SUBSCRIPTS), []).append(label)
    if sorted(len(g) for g in groups.values()) != sorted(count for _, count in objects):
        raise Mismatch("labels %s do not group as %s" % (labels, objects))
    for base, group in groups.items():
        if len(group) > 1 and sorted(group) != sorted(base + SUBSCRIPT_OF[k] for k in range(1, len(group) + 1)):
            raise Mismatch("like objects labelled %s" % group)
    want = [(a, b) for a in labels for b in labels if a != b]
    if sorted(pairs) != sorted(want) or len(pairs) != len(want):
        raise Mismatch("the pairs are not every two different objects in order")
    if len(lines) != len(labels) or any({a for a, _ in line} != {labels[i]} for i, line in enumerate(lines)):
        raise Mismatch("not one line per first pick")
    return len(want)


# --- Many stages: the counting principle ------------------------------------------

def many_stages(text):
    """The count the counting principle gives for a many-stage story."""
    def power(base, word):
        return base ** number(word)
    rules = [
        (r"You flip a coin %s times\." % W, lambda n: power(2, n)),
        (r"A spinner can land on either (.+)\.  You spin %s times\." % W,
         lambda c, n: power(len(alternatives(c)), n)),
        (r"A spinner can land on either (.+)\.  You spin %s times and then roll a six-sided die\." % W,
         lambda c, n: power(len(alternatives(c)), n) * 6),
        (r"You flip a coin %s times and then roll a six-sided die\." % W, lambda n: power(2, n) * 6),
        (r"A pizza stand offers (.+) pizza\.  Customers can add any combination of the %s available toppings\." % W,
         lambda crusts, n: len(alternatives(crusts)) * power(2, n)),
        (r"A sandwich shop has %s types of sandwiches: (.+)\.  Each sandwich can be ordered with (.+)\.  Customers "
         r"can add any combination of the %s available toppings\.?" % (W, W),
         lambda k, kinds, breads, n: len(counted(k, alternatives(kinds))) * len(alternatives(breads)) * power(2, n)),
        (r"A new car is available in a \w+ model and a \w+ model\.  It is available in %s different colors\.  "
         r"Customers can choose to add any combination of %s optional features\." % (W, W),
         lambda n, m: 2 * number(n) * power(2, m)),
        (r"A [a-z]+ player (?:attempts %s free throws|bats %s times in a game|attempts %s passes in overtime|"
         r"takes %s penalty kicks in a game)\.  Each (?:attempt|at-bat|pass attempt) results in (.+)\." % (W, W, W, W),
         lambda a, b, c, d, outcomes: power(len(alternatives(outcomes)), next(x for x in (a, b, c, d) if x))),
        (r"%s rooms in a house need to be painted\.  Each room can be painted (.+)\." % W,
         lambda n, colours: power(len(alternatives(colours)), n)),
        (r"A jewelry store sells (.+) rings\.  Each ring is available in %s styles and is fitted with one of %s "
         r"gemstones\." % (W, W),
         lambda metals, n, m: len(alternatives(metals)) * number(n) * number(m)),
        (r"A padlock's combination is %s digits long\." % W, lambda n: power(10, n)),
        (r"The chess club must decide when and where to meet for a practice\.  The possible days are (.+)\.  The "
         r"possible times are (.+) p\.m\.  There are %s classrooms available\." % W,
         lambda days, times, n: len(alternatives(days)) * len(alternatives(times)) * number(n)),
        (r"A math quiz has %s true/false questions\." % W, lambda n: power(2, n)),
        (r"A math quiz has %s multiple choice questions\.  Each question has %s options: (.+)\." % (W, W),
         lambda n, k, options: power(len(counted(k, alternatives(options))), n)),
        (r"When a button is pressed, a computer program outputs a random (odd|even) number greater than (\d+) and "
         r"less than (\d+)\.  You press the button %s times\." % W,
         lambda parity, low, high, n: power(len(numbers_between(parity, int(low), int(high))), n)),
        (r"A bag contains tickets numbered 0 to 9\.  One at a time, you pick %s tickets without returning the "
         r"tickets to the bag\.  To create a password, you write down each number in the order picked\." % W,
         lambda n: math.perm(10, number(n))),
        (r"%s books need to be placed on a shelf\.  You randomly arrange the books on the shelf from left to "
         r"right\." % W, lambda n: math.factorial(number(n))),
    ]
    for pattern, count in rules:
        m = re.fullmatch(pattern, text)
        if m:
            words = [g for g in m.groups() if g and re.fullmatch(r"[A-Za-z]+", g) and g.lower() in WORDS]
            # A number that opens the sentence is capitalised; the others not.
            for g in words:
                if g != g.lower() and not text.startswith(g):
                    raise Mismatch("%r capitalised inside a sentence" % g)
            if text[0].islower():
                raise Mismatch("the text opens in lower case")
            return count(*m.groups())
    raise Mismatch("no many-stage story reads %r" % text)


# --- Questions -------------------------------------------------------------------

DIRECTIONS = {
    False: ("Represent the sample space using set notation.", "Representing Sample Spaces"),
    True: ("Find the number of possible outcomes in the sample space.", "Fundamental Counting Principle"),
}


def read_count(typed):
    m = re.fullmatch(r"\[(\d+)\]", typed)
    if not m:
        raise Mismatch("%r is not a whole number" % typed)
    return int(m.group(1))


def set_meaning(typed):
    """A written set as what it means: its members, a bracketed group (a
    pair, or a wrong answer's longer list) as one tuple."""
    body = typed.replace("\r\n", "").strip()
    if not (body.startswith("{") and body.endswith("}")):
        raise Mismatch("%r is not a set" % typed)
    body = body[1:-1]
    members = [tuple(item.strip() for item in group.split(",")) for group in re.findall(r"\(([^()]*)\)", body)]
    members += [m.strip() for m in re.sub(r"\([^()]*\)", "", body).split(",") if m.strip()]
    return frozenset(members)


def check(question, context):
    stages, counting = context
    text = re.sub(r"\s+", " ", question["prompt"]["typed"].replace("\r\n", " ")).strip()
    # Sentences are two blanks apart; a wrapped line may have taken one.
    text = re.sub(r"\. (?=[A-Z0-9])", ".  ", text)
    if (question["directions"], question["description"]) != DIRECTIONS[counting]:
        raise Mismatch("directions %r, description %r" % (question["directions"], question["description"]))
    answer = question["answer"]["typed"]
    if stages == 0:
        outcomes, exact = one_stage(text)
        count = len(outcomes)
        if not counting:
            check_one_stage_set(answer, outcomes, exact)
    elif stages == 1:
        story = two_stages(text)
        if story[0] == "product":
            count = len(story[1]) * len(story[2])
            if not counting:
                check_product(answer, story[1], story[2])
        else:
            count = sum(c for _, c in story[1]) * (sum(c for _, c in story[1]) - 1)
            if not counting:
                check_picks(answer, story[1])
    else:
        count = many_stages(text)
    if counting and read_count(answer) != count:
        raise Mismatch("the answer says %s, the story gives %d" % (answer, count))

    choices = [c["typed"] for c in question["choices"]]
    if choices:
        if len(choices) != 5:
            raise Mismatch("%d choices" % len(choices))
        if choices[question["correct"]] != answer:
            raise Mismatch("the correct choice is not the answer")
        if len(set(choices)) != len(choices):
            raise Mismatch("two choices alike")
        meaning = None if counting else set_meaning(answer)
        for k, choice in enumerate(choices):
            if k == question["correct"]:
                continue
            if counting:
                wrong = read_count(choice)
                if wrong == count:
                    raise Mismatch("wrong choice %r is the count" % choice)
                # Half the count rounded half up (81 spreads 41), at least 10.
                spread = max(10, (count + 1) // 2) if stages == 2 else 5
                if abs(wrong - count) > spread:
                    raise Mismatch("wrong count %d far from %d" % (wrong, count))
            elif set_meaning(choice) == meaning:
                raise Mismatch("wrong choice %r is the answer's set" % choice)


# Saved options after the preset: multiple choice (the format flag below
# overrides it), the number of stages, the complexity. Many stages with the
# set asked for is a record no panel writes: it asks for the count.
OPTIONS = {"0,0,0": (0, False), "0,0,1": (0, True), "0,1,0": (1, False), "0,1,1": (1, True), "0,2,1": (2, True),
           "0,2,0": (2, True)}
PRESET_CONTEXT = {"easy": (0, False), "medium": (1, False), "hard": (2, True)}
SETTINGS = ([Setting(CLASS, ("--preset", preset), preset, context) for preset, context in PRESET_CONTEXT.items()]
            + [Setting(CLASS, ("--options", values), values, context, 4) for values, context in OPTIONS.items()])
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 sample_spaces` from the seeds chosen by
# `--choose-seeds 30 sample_spaces`.
CI_SEEDS = {
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,0,0 --fr': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,0,0 --mc': (6,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,0,1 --fr': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,0,1 --mc': (7,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,1,0 --fr': (3,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,1,0 --mc': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,1,1 --fr': (4,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,1,1 --mc': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,2,0 --fr': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,2,0 --mc': (4,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,2,1 --fr': (2,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator 0,2,1 --mc': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator easy --fr': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator easy --mc': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator hard --fr': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator hard --mc': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator medium --fr': (1,),
    'MProbabilitySampleSpaceWordProblemsZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, ValueError, KeyError, ZeroDivisionError, TypeError, IndexError, StopIteration)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check, ERRORS)
