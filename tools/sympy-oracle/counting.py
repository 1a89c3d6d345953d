"""Checks the questions of the permutations and combinations types against
SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets and for saved options that reach every kind and size index the
presets do not, both answer formats and every seed.

A listing question names n items and, unless a permutation takes all of
them, ", taken <r in words> at a time". Its answer holds every r-arrangement
(permutations) or r-selection (combinations) of the items exactly once and
nothing else, as many lines as ff(n, r) or binomial(n, r): the arrangements
in one column for each first item, the selections in columns of n - 1 lines,
both in lexicographic order of the items' positions. A counting question's
answer equals its expression evaluated with SymPy's ff (P) or binomial (C),
and is an integer. A word question's answer is n! over the factorials of its
letters' counts. Every number is written with a comma every three digits.
Every wrong choice differs from the answer (a wrong listing never holds
exactly the right lines); no two choices are alike. Every disagreement
fails the run.
"""

import itertools
import re
from collections import Counter

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

PERMUTATIONS = "MPermutationsZPCGenerator"
COMBINATIONS = "MCombinationsZPCGenerator"
SEPARATOR = "    "
NUMBER_WORDS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}
LISTING_DIRECTIONS = {PERMUTATIONS: "List all possible permutations.",
                      COMBINATIONS: "List all possible combinations."}
COUNTING_DIRECTIONS = "Evaluate each expression."
WORD_DIRECTIONS = "Find the number of unique permutations of the letters in each word."


def grouped(value):
    return "{:,}".format(value)


def number_of(typed):
    """A number as the program writes it: digits grouped by commas."""
    if not re.fullmatch(r"-?\d{1,3}(,\d{3})*", typed):
        raise Mismatch("not a grouped whole number: %r" % typed)
    return int(typed.replace(",", ""))


def columns_of(typed):
    return [column.split("\r\n") for column in typed.split(SEPARATOR)]


def listing_prompt(typed, cls):
    """The items and r of a listing prompt."""
    names, taken, rest = typed.partition(", taken ")
    items = names.split(", ")
    if len(set(items)) != len(items) or any(len(item) != 1 for item in items):
        raise Mismatch("items %r" % items)
    n = len(items)
    if taken:
        words = re.fullmatch(r"(\w+) at a time", rest)
        if not words or words.group(1) not in NUMBER_WORDS:
            raise Mismatch("suffix %r" % rest)
        r = NUMBER_WORDS[words.group(1)]
        if cls == PERMUTATIONS and r == n:
            raise Mismatch("all items taken at a time with a suffix")
    else:
        if cls == COMBINATIONS:
            raise Mismatch("a combination prompt without its suffix")
        r = n
    if not 2 <= r <= n <= 6:
        raise Mismatch("(n, r) = (%d, %d)" % (n, r))
    return items, r


def expected_columns(items, r, cls):
    n = len(items)
    if cls == PERMUTATIONS:
        lines = ["".join(p) for p in itertools.permutations(items, r)]
        if len(lines) != sp.ff(n, r):
            raise Mismatch("enumeration")
        height = len(lines) // n
        return [lines[j * height:(j + 1) * height] for j in range(n)]
    lines = ["".join(c) for c in itertools.combinations(items, r)]
    if len(lines) != sp.binomial(n, r):
        raise Mismatch("enumeration")
    height = max(n - 1, 1)
    return [lines[i:i + height] for i in range(0, len(lines), height)]


def check_listing(question, cls):
    items, r = listing_prompt(question["prompt"]["typed"], cls)
    n = len(items)
    answer = columns_of(question["answer"]["typed"])
    lines = [line for column in answer for line in column]
    wanted = sp.ff(n, r) if cls == PERMUTATIONS else sp.binomial(n, r)
    if len(lines) != wanted or len(set(lines)) != len(lines):
        raise Mismatch("%d lines (%d distinct) for %s" % (len(lines), len(set(lines)), wanted))
    for line in lines:
        if len(line) != r or len(set(line)) != r or any(c not in items for c in line):
            raise Mismatch("line %r" % line)
        if cls == COMBINATIONS and sorted(line, key=items.index) != list(line):
            raise Mismatch("selection %r out of order" % line)
    right = {line if cls == PERMUTATIONS else frozenset(line) for line in lines}
    expected = expected_columns(items, r, cls)
    if answer != expected:
        raise Mismatch("columns %r, expected %r" % (answer, expected))
    choices = question["choices"]
    if choices and not 2 <= len(choices) <= 3:
        raise Mismatch("%d choices" % len(choices))
    for i, choice in enumerate(choices):
        if i == question["correct"]:
            continue
        their = [line for column in columns_of(choice["typed"]) for line in column]
        held = {line if cls == PERMUTATIONS else frozenset(line) for line in their}
        if sorted(their) == sorted(lines) or (held == right and len(their) == len(held)):
            raise Mismatch("choice %d lists the answer's lines" % i)


def counting_value(typed):
    if not (typed.startswith("[") and typed.endswith("]")):
        raise Mismatch("not one expression: %r" % typed)
    text = typed[1:-1].replace("perm(", "ff(").replace("comb(", "binomial(")
    if "ff(" not in text and "binomial(" not in text:
        raise Mismatch("no count in %r" % typed)
    value = sp.sympify(text, locals={"ff": sp.ff, "binomial": sp.binomial})
    if not value.is_integer:
        raise Mismatch("%r is %s, not a whole number" % (typed, value))
    return int(value)


def word_value(typed):
    if not re.fullmatch(r"[A-Z]{3,12}", typed):
        raise Mismatch("word %r" % typed)
    value = sp.factorial(len(typed))
    for count in Counter(typed).values():
        value /= sp.factorial(count)
    return int(value)


def check_number(question, value):
    answer = question["answer"]["typed"]
    if answer != grouped(value) or number_of(answer) != value:
        raise Mismatch("answer %r, expected %s" % (answer, grouped(value)))
    choices = question["choices"]
    if choices and len(choices) != 5:
        raise Mismatch("%d choices" % len(choices))
    for i, choice in enumerate(choices):
        if i != question["correct"] and number_of(choice["typed"]) == value:
            raise Mismatch("choice %d equals the answer" % i)


def check_question(question, cls):
    directions = question["directions"]
    choices = [c["typed"] for c in question["choices"]]
    if choices:
        if choices[question["correct"]] != question["answer"]["typed"]:
            raise Mismatch("the correct choice is not the answer")
        if len(set(choices)) != len(choices):
            raise Mismatch("repeated choices")
    if directions == LISTING_DIRECTIONS[cls]:
        check_listing(question, cls)
    elif directions == COUNTING_DIRECTIONS:
        check_number(question, counting_value(question["prompt"]["typed"]))
        if ("perm(" in question["prompt"]["typed"]) != (cls == PERMUTATIONS):
            raise Mismatch("the other count")
    elif cls == PERMUTATIONS and directions == WORD_DIRECTIONS:
        check_number(question, word_value(question["prompt"]["typed"]))
    else:
        raise Mismatch("directions %r" % directions)


# Saved options: multiple choice, size index, kind, expressions (and, for
# permutations, the letters-repeat mode). The presets reach a few; these
# reach every kind and size index.
PERMUTATION_RUNS = (
    ["0,%d,0,0,1" % i for i in range(4)]
    + ["0,%d,1,%d,1" % (i, e) for i in range(10) for e in (0, 1)]
    + ["0,%d,2,0,%d" % (i, m) for i in range(10) for m in range(3)]
)
COMBINATION_RUNS = ["0,%d,0,0" % i for i in range(4)] + ["0,%d,1,%d" % (i, e) for i in range(10) for e in (0, 1)]
# Listings of one size have few distinct questions (three for (4, 2) and
# (6, 2)); a set asks for fewer than any setting holds.
COUNT = 3
SETTINGS = (
    [Setting(cls, ("--preset", p), p, cls) for cls in (PERMUTATIONS, COMBINATIONS) for p in ("easy", "medium", "hard")]
    + [Setting(PERMUTATIONS, ("--options", o), o, PERMUTATIONS, 10) for o in PERMUTATION_RUNS]
    + [Setting(COMBINATIONS, ("--options", o), o, COMBINATIONS, 10) for o in COMBINATION_RUNS]
)
# Chosen by `run_all.py PROBE --choose-seeds 30 counting`.
CI_SEEDS = {
    'MCombinationsZPCGenerator 0,0,0,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,0,0,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,0,1,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,0,1,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,0,1,1 --fr': (1,),
    'MCombinationsZPCGenerator 0,0,1,1 --mc': (1,),
    'MCombinationsZPCGenerator 0,1,0,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,1,0,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,1,1,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,1,1,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,1,1,1 --fr': (1,),
    'MCombinationsZPCGenerator 0,1,1,1 --mc': (1,),
    'MCombinationsZPCGenerator 0,2,0,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,2,0,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,2,1,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,2,1,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,2,1,1 --fr': (1,),
    'MCombinationsZPCGenerator 0,2,1,1 --mc': (1,),
    'MCombinationsZPCGenerator 0,3,0,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,3,0,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,3,1,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,3,1,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,3,1,1 --fr': (1,),
    'MCombinationsZPCGenerator 0,3,1,1 --mc': (1,),
    'MCombinationsZPCGenerator 0,4,1,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,4,1,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,4,1,1 --fr': (1,),
    'MCombinationsZPCGenerator 0,4,1,1 --mc': (1,),
    'MCombinationsZPCGenerator 0,5,1,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,5,1,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,5,1,1 --fr': (1,),
    'MCombinationsZPCGenerator 0,5,1,1 --mc': (1,),
    'MCombinationsZPCGenerator 0,6,1,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,6,1,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,6,1,1 --fr': (1,),
    'MCombinationsZPCGenerator 0,6,1,1 --mc': (1,),
    'MCombinationsZPCGenerator 0,7,1,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,7,1,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,7,1,1 --fr': (1,),
    'MCombinationsZPCGenerator 0,7,1,1 --mc': (1,),
    'MCombinationsZPCGenerator 0,8,1,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,8,1,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,8,1,1 --fr': (1,),
    'MCombinationsZPCGenerator 0,8,1,1 --mc': (1,),
    'MCombinationsZPCGenerator 0,9,1,0 --fr': (1,),
    'MCombinationsZPCGenerator 0,9,1,0 --mc': (1,),
    'MCombinationsZPCGenerator 0,9,1,1 --fr': (1,),
    'MCombinationsZPCGenerator 0,9,1,1 --mc': (1,),
    'MCombinationsZPCGenerator easy --fr': (1,),
    'MCombinationsZPCGenerator easy --mc': (1,),
    'MCombinationsZPCGenerator hard --fr': (1,),
    'MCombinationsZPCGenerator hard --mc': (1,),
    'MCombinationsZPCGenerator medium --fr': (1,),
    'MCombinationsZPCGenerator medium --mc': (1,),
    'MPermutationsZPCGenerator 0,0,0,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,0,0,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,0,1,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,0,1,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,0,1,1,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,0,1,1,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,0,2,0,0 --fr': (1,),
    'MPermutationsZPCGenerator 0,0,2,0,0 --mc': (1,),
    'MPermutationsZPCGenerator 0,0,2,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,0,2,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,0,2,0,2 --fr': (1,),
    'MPermutationsZPCGenerator 0,0,2,0,2 --mc': (1,),
    'MPermutationsZPCGenerator 0,1,0,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,1,0,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,1,1,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,1,1,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,1,1,1,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,1,1,1,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,1,2,0,0 --fr': (1,),
    'MPermutationsZPCGenerator 0,1,2,0,0 --mc': (1,),
    'MPermutationsZPCGenerator 0,1,2,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,1,2,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,1,2,0,2 --fr': (1,),
    'MPermutationsZPCGenerator 0,1,2,0,2 --mc': (1,),
    'MPermutationsZPCGenerator 0,2,0,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,2,0,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,2,1,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,2,1,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,2,1,1,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,2,1,1,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,2,2,0,0 --fr': (1,),
    'MPermutationsZPCGenerator 0,2,2,0,0 --mc': (1,),
    'MPermutationsZPCGenerator 0,2,2,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,2,2,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,2,2,0,2 --fr': (1,),
    'MPermutationsZPCGenerator 0,2,2,0,2 --mc': (1,),
    'MPermutationsZPCGenerator 0,3,0,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,3,0,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,3,1,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,3,1,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,3,1,1,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,3,1,1,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,3,2,0,0 --fr': (1,),
    'MPermutationsZPCGenerator 0,3,2,0,0 --mc': (1,),
    'MPermutationsZPCGenerator 0,3,2,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,3,2,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,3,2,0,2 --fr': (1,),
    'MPermutationsZPCGenerator 0,3,2,0,2 --mc': (1,),
    'MPermutationsZPCGenerator 0,4,1,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,4,1,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,4,1,1,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,4,1,1,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,4,2,0,0 --fr': (1,),
    'MPermutationsZPCGenerator 0,4,2,0,0 --mc': (1,),
    'MPermutationsZPCGenerator 0,4,2,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,4,2,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,4,2,0,2 --fr': (1,),
    'MPermutationsZPCGenerator 0,4,2,0,2 --mc': (1,),
    'MPermutationsZPCGenerator 0,5,1,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,5,1,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,5,1,1,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,5,1,1,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,5,2,0,0 --fr': (1,),
    'MPermutationsZPCGenerator 0,5,2,0,0 --mc': (1,),
    'MPermutationsZPCGenerator 0,5,2,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,5,2,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,5,2,0,2 --fr': (1,),
    'MPermutationsZPCGenerator 0,5,2,0,2 --mc': (1,),
    'MPermutationsZPCGenerator 0,6,1,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,6,1,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,6,1,1,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,6,1,1,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,6,2,0,0 --fr': (1,),
    'MPermutationsZPCGenerator 0,6,2,0,0 --mc': (1,),
    'MPermutationsZPCGenerator 0,6,2,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,6,2,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,6,2,0,2 --fr': (1,),
    'MPermutationsZPCGenerator 0,6,2,0,2 --mc': (1,),
    'MPermutationsZPCGenerator 0,7,1,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,7,1,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,7,1,1,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,7,1,1,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,7,2,0,0 --fr': (1,),
    'MPermutationsZPCGenerator 0,7,2,0,0 --mc': (1,),
    'MPermutationsZPCGenerator 0,7,2,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,7,2,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,7,2,0,2 --fr': (1,),
    'MPermutationsZPCGenerator 0,7,2,0,2 --mc': (1,),
    'MPermutationsZPCGenerator 0,8,1,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,8,1,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,8,1,1,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,8,1,1,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,8,2,0,0 --fr': (1,),
    'MPermutationsZPCGenerator 0,8,2,0,0 --mc': (1,),
    'MPermutationsZPCGenerator 0,8,2,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,8,2,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,8,2,0,2 --fr': (1,),
    'MPermutationsZPCGenerator 0,8,2,0,2 --mc': (1,),
    'MPermutationsZPCGenerator 0,9,1,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,9,1,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,9,1,1,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,9,1,1,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,9,2,0,0 --fr': (1,),
    'MPermutationsZPCGenerator 0,9,2,0,0 --mc': (1,),
    'MPermutationsZPCGenerator 0,9,2,0,1 --fr': (1,),
    'MPermutationsZPCGenerator 0,9,2,0,1 --mc': (1,),
    'MPermutationsZPCGenerator 0,9,2,0,2 --fr': (1,),
    'MPermutationsZPCGenerator 0,9,2,0,2 --mc': (1,),
    'MPermutationsZPCGenerator easy --fr': (1,),
    'MPermutationsZPCGenerator easy --mc': (1,),
    'MPermutationsZPCGenerator hard --fr': (1,),
    'MPermutationsZPCGenerator hard --mc': (1,),
    'MPermutationsZPCGenerator medium --fr': (1,),
    'MPermutationsZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
