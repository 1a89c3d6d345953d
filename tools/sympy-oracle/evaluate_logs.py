"""Checks the questions of the evaluating-logarithms type against SymPy.

`PROBE generate MEvaluateLogsZPCGenerator ...` prints one question a line as
JSON, for the three presets, for saved options that reach what no preset
does (fractions, the smallest and largest numbers, each kind of base), both
answer formats and every seed. Each question is worked out again from its
prompt log_b(x) alone:

- the answer is "Undefined" exactly when x is not positive or b is not a
  positive number other than 1;
- an exact answer y is an integer or a fraction with b^y = x exactly (in
  rationals: b^p = x^q for y = p/q);
- an approximation is log_b(x) rounded to thousandths, halves away from
  zero, decided from the exact value (worked to 60 digits, and in rationals
  when the logarithm is a fraction that sits on a half-thousandth);
- the base is one that the options allow, and the numbers stay within the
  size the options give.

Every wrong choice must be another value than the answer and than each
other; a wrong approximation lies on the thousandths, at least 0.1 from the
answer; "Undefined" is offered only when undefined expressions are asked.
Every disagreement fails the run.
"""

import re
from fractions import Fraction

import mpmath
import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MEvaluateLogsZPCGenerator"
UNDEFINED = "Undefined"
PROMPT = re.compile(r"\[log\((.+)\)\]")
EXACT_DESCRIPTION = "Evaluating Logarithms Exactly"
APPROXIMATE_DESCRIPTIONS = {
    0: "Approximating Common Logarithms",
    1: "Approximating Natural Logarithms",
    2: "Approximating Common and Natural Logarithms",
    3: "Approximating Logarithms of Any Base",
}
LEAD_INS = {False: "Evaluate: ", True: "Approximate to the nearest thousandth: "}
DIRECTIONS = {
    False: "Evaluate each expression.",
    True: "Use a calculator to approximate each to the nearest thousandth.",
}
LARGEST_NUMBERS = list(range(3, 16)) + [20]
THOUSANDTH = Fraction(1, 1000)
SPREAD = Fraction(1, 10)
DIGITS = 60


def split_arguments(text):
    """The two arguments of log(b, x), split at the comma outside brackets."""
    depth = 0
    for i, char in enumerate(text):
        if char in "([":
            depth += 1
        elif char in ")]":
            depth -= 1
        elif char == "," and depth == 0:
            return text[:i].strip(), text[i + 1:].strip()
    raise Mismatch("no two arguments in %r" % text)


NUMBER = re.compile(r"^\(?(-?)(\d+(?:\.\d+)?)(?: / (\d+))?\)?$")


def number(text):
    """A typed number (an integer, a decimal or p / q, possibly negative, in
    brackets) as an exact Fraction; None for e."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    if text == "e":
        return None
    match = NUMBER.match(text)
    if not match:
        raise Mismatch("not a number: %r" % text)
    sign, whole, denominator = match.groups()
    value = Fraction(whole) / (int(denominator) if denominator else 1)
    return -value if sign else value


def is_undefined(base, argument):
    if argument <= 0:
        return True
    return base is not None and (base <= 0 or base == 1)


def power_holds(base, value, argument):
    """base^value == argument exactly, in SymPy's rationals (a rational power
    of a perfect power evaluates; any other stays a power and is unequal)."""
    power = sp.Pow(sp.Rational(base.numerator, base.denominator), sp.Rational(value.numerator, value.denominator))
    return sp.simplify(power - sp.Rational(argument.numerator, argument.denominator)) == 0


def exact_log(base, argument):
    """log_base(argument) as a Fraction when it is one, else None. Only a
    fraction with a small denominator can be: b^p = x^q in whole numbers."""
    if base is None:
        return Fraction(0) if argument == 1 else None
    with mpmath.workdps(DIGITS):
        logarithm = (mpmath.log(mpmath.mpf(argument.numerator) / argument.denominator)
                     / mpmath.log(mpmath.mpf(base.numerator) / base.denominator))
        guess = Fraction(mpmath.nstr(logarithm, DIGITS - 10)).limit_denominator(1000)
    return guess if power_holds(base, guess, argument) else None


def rounded_log(base, argument):
    """log_base(argument) to the nearest thousandth, halves away from zero."""
    exact = exact_log(base, argument)
    if exact is not None:
        scaled = exact * 1000
        whole = int(abs(scaled) + Fraction(1, 2))
        return Fraction(whole if scaled >= 0 else -whole, 1000)
    with mpmath.workdps(DIGITS):
        x = mpmath.mpf(argument.numerator) / argument.denominator
        b = mpmath.e if base is None else mpmath.mpf(base.numerator) / base.denominator
        scaled = mpmath.log(x) / mpmath.log(b) * 1000
        # Irrational: never exactly on a half, so the sign of the distance
        # to the nearest half decides.
        whole = int(mpmath.floor(abs(scaled) + mpmath.mpf(1) / 2))
    return Fraction(whole if scaled >= 0 else -whole, 1000)


def check_sizes(base, argument, approximate, context):
    largest = context["largest"]
    magnitude = abs(argument)
    if approximate:
        if base is not None and not (base == 10 or (base.denominator == 1 and 2 <= base <= largest)):
            raise Mismatch("base %s outside 2..%d" % (base, largest))
        if magnitude.denominator == 1:
            if not 1 <= magnitude <= 10 * largest:
                raise Mismatch("whole argument %s outside 1..%d" % (magnitude, 10 * largest))
        elif not 1 <= magnitude <= largest:
            raise Mismatch("decimal argument %s outside 1..%d" % (magnitude, largest))
        if magnitude.denominator not in (1, 2, 4, 5, 8, 10, 20, 25, 40, 50, 100, 125, 200, 250, 500, 1000):
            raise Mismatch("argument %s has more than three places" % magnitude)
        return
    bound = 50 * largest
    for part in (base, magnitude):
        if max(part.numerator, part.denominator) > bound:
            raise Mismatch("%s is beyond %d" % (part, bound))


def check_base_kind(base, context):
    kind = context.get("base_kind")
    if kind == 0 and base != 10:
        raise Mismatch("a common logarithm of base %s" % base)
    if kind == 1 and base is not None:
        raise Mismatch("a natural logarithm of base %s" % base)
    if kind == 2 and base is not None and base != 10:
        raise Mismatch("base %s, not 10 or e" % base)


def check_question(question, context):
    approximate = question["description"] != EXACT_DESCRIPTION
    if approximate != context["approximate"]:
        raise Mismatch("description %r" % question["description"])
    if approximate and question["description"] != APPROXIMATE_DESCRIPTIONS[context["base_kind"]]:
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"] != LEAD_INS[approximate]:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != DIRECTIONS[approximate]:
        raise Mismatch("directions %r" % question["directions"])
    match = PROMPT.fullmatch(question["prompt"]["typed"])
    if not match:
        raise Mismatch("prompt is no logarithm: %r" % question["prompt"]["typed"])
    base_text, argument_text = split_arguments(match.group(1))
    base = number(base_text)
    argument = number(argument_text)
    if not approximate and base is None:
        raise Mismatch("an exact value asked of a natural logarithm")

    answer_text = question["answer"]["typed"]
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")

    undefined = is_undefined(base, argument)
    if undefined != (answer_text == UNDEFINED):
        raise Mismatch("answer %r for log(%s, %s)" % (answer_text, base_text, argument_text))
    if undefined and not context["undefined"]:
        raise Mismatch("an undefined logarithm without undefined expressions asked")
    if undefined:
        # Approximations negate the argument only; an exact problem may
        # also have had its base replaced by 0 or 1.
        if approximate:
            check_base_kind(base, context)
        replaced = base is not None and base in (0, 1)
        check_sizes(Fraction(2) if replaced else base, argument, approximate, context)
        answer = None
    else:
        check_base_kind(base, context)
        check_sizes(base, argument, approximate, context)
        answer = number(answer_text)
        if approximate:
            expected = rounded_log(base, argument)
            if answer != expected:
                raise Mismatch("answer %s, but log(%s, %s) to thousandths is %s"
                               % (answer_text, base_text, argument_text, float(expected)))
        elif not power_holds(base, answer, argument):
            raise Mismatch("%s^(%s) is not %s" % (base_text, answer_text, argument_text))

    values = [] if answer is None else [answer]
    for choice in choices:
        if choice == answer_text:
            continue
        if choice == UNDEFINED:
            if not context["undefined"]:
                raise Mismatch("\"Undefined\" offered without undefined expressions asked")
            continue
        wrong = number(choice)
        if wrong in values:
            raise Mismatch("the wrong choice %r is the answer or another choice" % choice)
        if approximate:
            if wrong.denominator not in (1, 2, 4, 5, 8, 10, 20, 25, 40, 50, 100, 125, 200, 250, 500, 1000):
                raise Mismatch("the wrong choice %r is not on the thousandths" % choice)
            if answer is not None and abs(wrong - answer) < SPREAD:
                raise Mismatch("the wrong choice %r is within 0.1 of the answer" % choice)
        values.append(wrong)


def context(approximate, undefined, base_kind, size_index):
    return {"approximate": approximate, "undefined": undefined, "base_kind": base_kind,
            "largest": LARGEST_NUMBERS[size_index]}


# Saved options: multiple choice, approximate, include undefined, base kind,
# size index, allow fractions.
RUNS = {
    "exact fractions undefined": "0,0,1,3,4,1",
    "exact largest 20 fractions": "0,0,1,3,13,1",
    "exact smallest 3": "0,0,0,3,0,0",
    "exact smallest 3 fractions": "0,0,1,3,0,1",
    "common logs": "0,1,1,0,7,0",
    "natural logs": "0,1,0,1,13,0",
    "any base largest 20": "0,1,1,3,13,0",
    "any base smallest 3": "0,1,1,3,0,0",
}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(bool(values[1]), bool(values[2]), values[3], values[4])


SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context(True, False, 2, 2)),
    Setting(CLASS, ("--preset", "medium"), "medium", context(False, True, 3, 4)),
    Setting(CLASS, ("--preset", "hard"), "hard", context(True, True, 3, 4)),
] + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 evaluate_logs` from the seeds chosen by
# `--choose-seeds 30 evaluate_logs`.
CI_SEEDS = {
    'MEvaluateLogsZPCGenerator any base largest 20 --fr': (1,),
    'MEvaluateLogsZPCGenerator any base largest 20 --mc': (1,),
    'MEvaluateLogsZPCGenerator any base smallest 3 --fr': (2,),
    'MEvaluateLogsZPCGenerator any base smallest 3 --mc': (2,),
    'MEvaluateLogsZPCGenerator common logs --fr': (2,),
    'MEvaluateLogsZPCGenerator common logs --mc': (2,),
    'MEvaluateLogsZPCGenerator easy --fr': (7,),
    'MEvaluateLogsZPCGenerator easy --mc': (7,),
    'MEvaluateLogsZPCGenerator exact fractions undefined --fr': (2,),
    'MEvaluateLogsZPCGenerator exact fractions undefined --mc': (2,),
    'MEvaluateLogsZPCGenerator exact largest 20 fractions --fr': (2,),
    'MEvaluateLogsZPCGenerator exact largest 20 fractions --mc': (2,),
    'MEvaluateLogsZPCGenerator exact smallest 3 --fr': (1,),
    'MEvaluateLogsZPCGenerator exact smallest 3 --mc': (1,),
    'MEvaluateLogsZPCGenerator exact smallest 3 fractions --fr': (6,),
    'MEvaluateLogsZPCGenerator exact smallest 3 fractions --mc': (6,),
    'MEvaluateLogsZPCGenerator hard --fr': (18,),
    'MEvaluateLogsZPCGenerator hard --mc': (18,),
    'MEvaluateLogsZPCGenerator medium --fr': (1,),
    'MEvaluateLogsZPCGenerator medium --mc': (1,),
    'MEvaluateLogsZPCGenerator natural logs --fr': (1,),
    'MEvaluateLogsZPCGenerator natural logs --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
