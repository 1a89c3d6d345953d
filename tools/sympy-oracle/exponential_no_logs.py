"""Checks the questions of exponential equations without logarithms against
SymPy.

`PROBE generate MExponentialEquationsNoLogsZPCGenerator ...` prints one
question a line as JSON, for the three presets, for saved options that
reach what no preset does (bases always changed without negative
exponents, where bases 8 and 9 have one size of power only; exponents
always combined; special cases off), both answer formats and every seed.
Each question is worked out again from its prompt alone:

- the prompt is one equation in one letter, both sides products or
  quotients of powers of numbers and plain numbers, and every number in it
  is a whole power of one common base from 2 to 10;
- the answer is SymPy's real solution set of the shown equation: one
  number, "{ All real numbers. }" exactly for an identity or
  "No solution." exactly for a contradiction, and the two special sets
  only when special cases are asked;
- without negative exponents no number of the prompt is a fraction (a
  quotient of two powers is still a quotient); the easy preset shows one
  power on the left;
- every wrong choice is another set than the answer and than each other.

Every disagreement fails the run.
"""

import re
from fractions import Fraction

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MExponentialEquationsNoLogsZPCGenerator"
ALL_REALS = "{ All real numbers. }"
NO_SOLUTION = "No solution."
LEAD_IN = "Solve: "
DIRECTIONS = "Solve each equation."
DESCRIPTION = "Exponential Equations Not Requiring Logs"
DESCRIPTION_LIMIT = 55
LETTERS = {letter: sp.Symbol(letter) for letter in "abcdefghijklmnopqrstuvwxyz"}
# x^-3v and x^-r: a signed exponent written without brackets.
SIGNED_EXPONENT = re.compile(r"\^(-[0-9]*[a-z]?)")
FRACTION = re.compile(r"(?<![\d)])1/\d")
SAMPLE_POINTS = (sp.Rational(-7, 5), sp.Rational(1, 3), sp.Integer(2))
SINGLE = re.compile(r"^\{\[ (-?\d+)(?: / (\d+))? \]\}$")


def expected_description(change_bases, combine):
    text = DESCRIPTION
    if change_bases:
        text += ", Base Change"
    if combine:
        text += ", Combine Exponents"
    while len(text.encode()) > DESCRIPTION_LIMIT:
        text = text[:text.rfind(" ")].rstrip(",")
    return text


def parse_side(text):
    text = SIGNED_EXPONENT.sub(lambda m: "^(%s)" % m.group(1), text)
    return parse_expr(text.replace("^", "**"), local_dict=LETTERS, transformations=TRANSFORMS, evaluate=False)


def numbers_of(expression):
    """The numbers the shown side is built of: the bases of its powers and
    its plain factors (a power's exponent is not one of them)."""
    if expression.is_Number:
        return [sp.Rational(expression)]
    if expression.is_Pow:
        base, exponent = expression.args
        if exponent.free_symbols:
            return numbers_of(base)
        # A number such as 1/4 reads as 4^-1; 2^3 is a number too.
        return [sp.Rational(expression.doit())] if base.is_Number else numbers_of(base)
    if expression.is_Mul or expression.is_Add:
        found = []
        for arg in expression.args:
            found += numbers_of(arg)
        return found
    if expression.is_Symbol:
        return []
    raise Mismatch("unexpected part %s of a side" % expression)


def whole_power_of(value, base):
    """k with value == base^k, or None."""
    if value <= 0:
        return None
    if value == 1:
        return 0
    k = 0
    numerator, denominator = value.p, value.q
    if denominator != 1 and numerator != 1:
        return None
    magnitude = denominator if numerator == 1 else numerator
    while magnitude % base == 0:
        magnitude //= base
        k += 1
    if magnitude != 1:
        return None
    return -k if numerator == 1 else k


def exponent_in_base(expression, base):
    """E with expression == base^E, for a side built of powers of numbers
    that are whole powers of base."""
    if expression.is_Number:
        return sp.Integer(whole_power_of(sp.Rational(expression), base))
    if expression.is_Pow:
        inner, exponent = expression.args
        return exponent_in_base(inner, base) * exponent
    if expression.is_Mul:
        return sp.Add(*[exponent_in_base(arg, base) for arg in expression.args])
    raise Mismatch("%s is no power of %d" % (expression, base))


def check_common_base(numbers):
    for base in range(2, 11):
        if all(whole_power_of(n, base) is not None for n in numbers):
            return base
    raise Mismatch("no common base of %s" % ", ".join(map(str, numbers)))


def solution_set(text):
    """An answer or a choice as a SymPy set."""
    if text == ALL_REALS:
        return sp.S.Reals
    if text == NO_SOLUTION:
        return sp.S.EmptySet
    match = SINGLE.match(text)
    if not match:
        raise Mismatch("not a solution set: %r" % text)
    numerator, denominator = match.groups()
    return sp.FiniteSet(sp.Rational(int(numerator), int(denominator or 1)))


def same_set(answer, expected, left, right, letter):
    """Whether the answer is SymPy's set. SymPy leaves a single solution
    written with logarithms (log(7)/(2*log(49)) + 1/2): it must equal the
    answer's number to many digits, and that number must satisfy the
    equation exactly."""
    if expected in (sp.S.Reals, sp.S.EmptySet) or answer in (sp.S.Reals, sp.S.EmptySet):
        return answer == expected
    (value,) = answer
    (solution,) = expected
    if abs(sp.N(solution - value, 40)) > sp.Rational(1, 10**30):
        return False
    return sp.simplify(left.subs(letter, value) - right.subs(letter, value)) == 0


def check_special_sides(expected, left, right, letter, shown):
    """An identity's sides agree at every point, a contradiction's differ
    everywhere by one constant factor: both at a few points, to 40 digits."""
    if expected not in (sp.S.Reals, sp.S.EmptySet):
        return
    ratios = [sp.N(left.subs(letter, point) / right.subs(letter, point), 40) for point in SAMPLE_POINTS]
    if expected == sp.S.Reals and any(abs(r - 1) > sp.Rational(1, 10**30) for r in ratios):
        raise Mismatch("%r is no identity" % shown)
    if expected == sp.S.EmptySet and (any(abs(r - ratios[0]) > sp.Rational(1, 10**30) * abs(ratios[0]) for r in ratios)
                                      or abs(ratios[0] - 1) < sp.Rational(1, 10**30)):
        raise Mismatch("%r is no contradiction" % shown)


def check_question(question, context):
    if question["leadIn"] != LEAD_IN:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != DIRECTIONS:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != expected_description(context["change"], context["combine"]):
        raise Mismatch("description %r" % question["description"])

    shown = question["prompt"]["asciimath"]
    if shown.count("=") != 1:
        raise Mismatch("prompt is no equation: %r" % shown)
    left_text, right_text = shown.split("=")
    left = parse_side(left_text)
    right = parse_side(right_text)
    letters = (left.free_symbols | right.free_symbols)
    if len(letters) != 1 or not left.free_symbols:
        raise Mismatch("not one letter, on the left: %r" % shown)
    (letter,) = letters
    numbers = numbers_of(left) + numbers_of(right)
    base = check_common_base(numbers)
    # A number shown as a fraction is 1/b^k (a quotient of two powers is
    # no such number).
    if not context["negative"] and FRACTION.search(shown):
        raise Mismatch("a fraction without negative exponents: %r" % shown)
    if context["easy"] and (not left.is_Pow or not left.args[0].is_Integer):
        raise Mismatch("an easy left side that is not one power of the base: %r" % shown)

    # The equation of the exponents in the common base has the same real
    # solutions (every side is positive). SymPy also solves the shown
    # equation itself where it can: where it gives a plain set the two must
    # agree (it leaves some products of powers as a condition set, a union
    # of complex roots, or gives up).
    shown_left, shown_right = left.doit(), right.doit()
    expected = sp.solveset(sp.Eq(exponent_in_base(left, base), exponent_in_base(right, base)), letter,
                           domain=sp.S.Reals)
    if not (expected in (sp.S.Reals, sp.S.EmptySet) or (isinstance(expected, sp.FiniteSet) and len(expected) == 1)):
        raise Mismatch("SymPy's set %s of %r is no answer of this type" % (expected, shown))
    try:
        direct = sp.solveset(sp.Eq(shown_left, shown_right), letter, domain=sp.S.Reals)
        plain = direct in (sp.S.Reals, sp.S.EmptySet) or isinstance(direct, sp.FiniteSet)
    except NotImplementedError:
        plain = False
    if plain and not same_set(expected, direct, shown_left, shown_right, letter):
        raise Mismatch("SymPy solves %r to %s, and its exponents to %s" % (shown, direct, expected))
    check_special_sides(expected, shown_left, shown_right, letter, shown)
    special = expected in (sp.S.Reals, sp.S.EmptySet)
    if special and not context["special"]:
        raise Mismatch("a special equation without special cases: %r" % shown)

    answer_text = question["answer"]["typed"]
    answer = solution_set(answer_text)
    if not same_set(answer, expected, left.doit(), right.doit(), letter):
        raise Mismatch("answer %s, but SymPy solves %r to %s" % (answer_text, shown, expected))

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    taken = [answer]
    for index, choice in enumerate(choices):
        if index == question["correct"]:
            continue
        if choice in (ALL_REALS, NO_SOLUTION) and not context["special"]:
            raise Mismatch("%r offered without special cases" % choice)
        wrong = solution_set(choice)
        if wrong in taken:
            raise Mismatch("the wrong choice %r is the answer or another choice" % choice)
        taken.append(wrong)


def context(change, combine, negative, special, easy=False):
    return {"change": change, "combine": combine, "negative": negative, "special": special, "easy": easy}


# Saved options: multiple choice, change bases, combine exponents, negative
# exponents, special cases.
RUNS = {
    "always changed without negatives": "0,2,0,0,1",
    "always changed and combined without negatives": "0,2,2,0,1",
    "always combined never changed": "0,0,2,1,1",
    "no special cases": "0,1,1,1,0",
}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(values[1], values[2], bool(values[3]), bool(values[4]))


SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context(0, 0, False, False, True)),
    Setting(CLASS, ("--preset", "medium"), "medium", context(1, 1, True, True)),
    Setting(CLASS, ("--preset", "hard"), "hard", context(2, 2, True, True)),
] + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 exponential_no_logs` from the seeds chosen by
# `--choose-seeds 30 exponential_no_logs`.
CI_SEEDS = {
    'MExponentialEquationsNoLogsZPCGenerator always changed and combined without negatives --fr': (5,),
    'MExponentialEquationsNoLogsZPCGenerator always changed and combined without negatives --mc': (5,),
    'MExponentialEquationsNoLogsZPCGenerator always changed without negatives --fr': (1,),
    'MExponentialEquationsNoLogsZPCGenerator always changed without negatives --mc': (5,),
    'MExponentialEquationsNoLogsZPCGenerator always combined never changed --fr': (4,),
    'MExponentialEquationsNoLogsZPCGenerator always combined never changed --mc': (4,),
    'MExponentialEquationsNoLogsZPCGenerator easy --fr': (1,),
    'MExponentialEquationsNoLogsZPCGenerator easy --mc': (1,),
    'MExponentialEquationsNoLogsZPCGenerator hard --fr': (6,),
    'MExponentialEquationsNoLogsZPCGenerator hard --mc': (6,),
    'MExponentialEquationsNoLogsZPCGenerator medium --fr': (1,),
    'MExponentialEquationsNoLogsZPCGenerator medium --mc': (1,),
    'MExponentialEquationsNoLogsZPCGenerator no special cases --fr': (1,),
    'MExponentialEquationsNoLogsZPCGenerator no special cases --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
