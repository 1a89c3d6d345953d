"""Checks the remainder-theorem questions against SymPy.

`PROBE generate MRemainderTheoremZPCGenerator ...` (and the two topics that
open it on one question, `MSyntheticSubstitutionZPCGenerator` and
`MPolynomialRealZeroBoundsZPCGenerator`) prints one question a line as JSON,
for every preset, for option sets that reach what the presets leave out
(every question with large and small number sizes, high degrees with every
power present, shuffled terms, zero as a bound, a size off the slider, a
record with no degree checked) and for both answer formats. Each question
is worked out again from the dividend f (and the number k) of its prompt:

- f is an integer polynomial of an allowed degree, its leading coefficient
  positive and every coefficient within 5b (b the bound of the number size),
  every power present where the options say so, written as a sum of single
  nonzero terms, in descending powers where the options ask for it.
- Evaluating or finding the remainder: the answer is f(k), and it is
  SymPy's remainder of f divided by x - k; k is not 0 and |f(k)| <= 5b.
- A bound question: the answer is the word that synthetic division of f by
  x - k gives (no negative number in the bottom row and k >= 0: an upper
  bound; signs alternating, 0 counting as either, and k <= 0: a lower
  bound; else neither), never a k that passes both; k is 0 only where
  the options allow it; the choices are the three words.
- An interval: the answer [lo, hi] holds every real zero of f (counted by
  SymPy exactly), hi passes the upper test and lo the lower one, and some
  real zero lies outside [-1, 1].

In multiple choice every wrong choice differs from the answer: another
integer within 5b, another bound word, or an interval [d, e] with d <= 0 <= e,
not [0, 0], that leaves out some real zero. No two choices are alike. Every
disagreement fails the run.
"""

import functools
import re
from typing import NamedTuple

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs, preset_settings

CLASS = "MRemainderTheoremZPCGenerator"
SUBSTITUTION = "MSyntheticSubstitutionZPCGenerator"
BOUNDS_TOPIC = "MPolynomialRealZeroBoundsZPCGenerator"
X = sp.Symbol("x")
BOUNDS = (2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15)
OTHER_BOUND = 5
EVALUATE, REMAINDER, BOUND, INTERVAL = range(4)
DIRECTIONS = {
    EVALUATE: "Evaluate [eval(f, x)] at [k].",
    REMAINDER: "Find the remainder when [eval(f, x)] is divided by [x - k].",
    BOUND: "Determine whether the upper and lower bound tests indicate [k] is an upper bound, a lower bound, "
           "or neither bound on the real zeros of [eval(f, x)].",
    INTERVAL: "Find an interval in which all real zeros of [eval(f, x)] lie.",
}
DESCRIPTIONS = {
    EVALUATE: "Synthetic Substitution",
    REMAINDER: "The Remainder Theorem - Find Remainder",
    BOUND: "Checking Bounds of Real Zeros of Polynomials",
    INTERVAL: "Find Bounds for Real Zeros of Polynomials",
}
WORDS = ("Upper bound", "Lower bound", "Neither")


class Options(NamedTuple):
    """The saved option fields of a setting, as the questions see them."""

    degrees: tuple = (3, 4)
    full: int = 0
    standard: int = 1
    zero: int = 0
    size: int = 3
    complexity: int = REMAINDER

    def saved(self):
        """The saved option values after the schema, for --options: the
        multiple-choice flag (the format given replaces it), nine bytes,
        two ints."""
        flags = [d in self.degrees for d in range(2, 8)] + [self.full, self.standard, self.zero]
        return ",".join(["0"] + ["b%d" % int(f) for f in flags] + [str(self.size), str(self.complexity)])

    def bound(self):
        return BOUNDS[self.size] if 0 <= self.size < len(BOUNDS) else OTHER_BOUND


PRESETS = {
    "easy": Options((2,), 0, 1, 0, 0, EVALUATE),
    "medium": Options((3, 4), 0, 1, 0, 3, BOUND),
    "hard": Options((7,), 0, 0, 1, 9, INTERVAL),
}
DEFAULTS = {
    CLASS: Options(),
    SUBSTITUTION: Options((3, 4), 0, 1, 1, 4, EVALUATE),
    BOUNDS_TOPIC: Options((3, 4, 5), 0, 1, 1, 4, BOUND),
}
RECORDS = [
    ("evaluate degree 7 full size 10", CLASS, Options((7,), full=1, size=10, complexity=EVALUATE)),
    ("remainder shuffled 5 6", CLASS, Options((5, 6), standard=0, size=6, complexity=REMAINDER)),
    ("remainder size 0 every degree", CLASS, Options((2, 3, 4, 5, 6, 7), size=0, complexity=REMAINDER)),
    ("bound zero 6 7 size 10", CLASS, Options((6, 7), zero=1, size=10, complexity=BOUND)),
    ("bound shuffled full 2 5", CLASS, Options((2, 5), full=1, standard=0, size=1, complexity=BOUND)),
    ("interval size 0 degrees 2 3 4", CLASS, Options((2, 3, 4), size=0, complexity=INTERVAL)),
    ("interval full 4 5 6", CLASS, Options((4, 5, 6), full=1, size=5, complexity=INTERVAL)),
    ("interval size outside the slider", CLASS, Options((3, 5), standard=0, size=11, complexity=INTERVAL)),
    ("no degree checked", CLASS, Options((), size=4, complexity=INTERVAL)),
    ("substitution remainder size 10", SUBSTITUTION, Options((4, 5, 6), zero=1, size=10, complexity=REMAINDER)),
    ("bounds topic interval", BOUNDS_TOPIC, Options((3, 4, 5), standard=0, zero=1, size=8, complexity=INTERVAL)),
]
REPAIRED = {"no degree checked": Options((2,), size=4, complexity=INTERVAL)}


# --- reading typed text --------------------------------------------------------------


def strip_brackets(text):
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1].strip()
    return text


SIGN = re.compile(r" ([+-]) ")


@functools.lru_cache(maxsize=None)
def polynomial_and_terms(text):
    """The integer polynomial of a typed sum in x, and the degrees of its
    terms as written, each one nonzero term."""
    degrees = []
    total = sp.Integer(0)
    parts = SIGN.split(" " + text if text.startswith("-") else text)
    # parts: term, sign, term, sign, ...
    sign = 1
    pieces = [(1, parts[0])] + [(1 if parts[i] == "+" else -1, parts[i + 1]) for i in range(1, len(parts), 2)]
    for sign, term in pieces:
        term = term.strip()
        if term.startswith("-"):
            sign, term = -sign, term[1:]
        match = re.fullmatch(r"(\d*)(x*)", term)
        if not match or not term:
            raise Mismatch("term %r of %r is not c·x^n" % (term, text))
        coefficient = int(match.group(1)) if match.group(1) else 1
        if coefficient == 0:
            raise Mismatch("a zero term in %r" % text)
        if match.group(1) == "1" and match.group(2):
            raise Mismatch("a coefficient 1 written in %r" % text)
        degree = len(match.group(2))
        degrees.append(degree)
        total += sign * coefficient * X ** degree
    if len(set(degrees)) != len(degrees):
        raise Mismatch("two terms of one power in %r" % text)
    # The same text read by SymPy's parser as the program's typed form.
    parsed = parse_expr(re.sub(r"(\d*)(x+)", lambda m: "(%s*x**%d)" % (m.group(1) or "1", len(m.group(2))), text),
                        local_dict={"x": X}, transformations=TRANSFORMS)
    if sp.expand(parsed - total) != 0:
        raise Mismatch("%r read two ways" % text)
    return sp.Poly(total, X), tuple(degrees)


def problem(prompt, options):
    """(f text, k) of the prompt: f(x) = ... and, but for an interval, k = ..."""
    lines = prompt["typed"].split("\r\n")
    want = 1 if options.complexity == INTERVAL else 2
    if len(lines) != want:
        raise Mismatch("prompt is not %d lines: %r" % (want, prompt["typed"]))
    f = re.fullmatch(r"\[eval\(f, x\) = (.*)\]", lines[0])
    if not f:
        raise Mismatch("prompt is not f(x) = ...: %r" % prompt["typed"])
    if want == 1:
        return f.group(1), None
    k = re.fullmatch(r"\[k = (-?\d+)\]", lines[1])
    if not k:
        raise Mismatch("second line is not k = n: %r" % lines[1])
    return f.group(1), int(k.group(1))


def integer(typed):
    match = re.fullmatch(r"\[(-?\d+)\]", typed)
    if not match:
        raise Mismatch("not an integer: %r" % typed)
    return int(match.group(1))


def interval(typed):
    match = re.fullmatch(r"\\\[\[(-?\d+)\], \[(-?\d+)\]\]", typed)
    if not match:
        raise Mismatch("not an interval [a, b]: %r" % typed)
    return int(match.group(1)), int(match.group(2))


# --- the bound tests -----------------------------------------------------------------


def bottom_row(coefficients, k):
    row, v = [], 0
    for c in coefficients:
        v = v * k + c
        row.append(v)
    return row


def upper_test(coefficients, k):
    return k >= 0 and all(v >= 0 for v in bottom_row(coefficients, k))


def lower_test(coefficients, k):
    if k > 0:
        return False
    row = bottom_row(coefficients, k)
    return all((v >= 0) if i % 2 == 0 else (v <= 0) for i, v in enumerate(row))


# --- one question --------------------------------------------------------------------


def check_dividend(f_text, options):
    f, degrees = polynomial_and_terms(f_text)
    allowed = options.degrees or (2,)
    if f.degree() not in allowed:
        raise Mismatch("degree %d outside %s" % (f.degree(), allowed))
    if options.standard and list(degrees) != sorted(degrees, reverse=True):
        raise Mismatch("%r is not in descending powers" % f_text)
    coefficients = [int(c) for c in f.all_coeffs()]
    b = options.bound()
    if coefficients[0] <= 0:
        raise Mismatch("leading coefficient of %s not positive" % f.as_expr())
    if any(abs(c) > 5 * b for c in coefficients):
        raise Mismatch("a coefficient of %s beyond %d" % (f.as_expr(), 5 * b))
    if options.full and 0 in coefficients:
        raise Mismatch("%s lacks a power" % f.as_expr())
    return f, coefficients


def check_value(question, f, k, options):
    b = options.bound()
    if k == 0:
        raise Mismatch("k is 0")
    value = int(f.eval(k))
    remainder = sp.rem(f, sp.Poly(X - k, X))
    if remainder.as_expr() != value:
        raise Mismatch("f(%d) = %d but the remainder of f by x - %d is %s" % (k, value, k, remainder.as_expr()))
    if abs(value) > 5 * b:
        raise Mismatch("|f(k)| = %d beyond %d" % (abs(value), 5 * b))
    if integer(question["answer"]["typed"]) != value:
        raise Mismatch("answer %r, f(%d) = %d" % (question["answer"]["typed"], k, value))
    choices = [integer(c["typed"]) for c in question["choices"]]
    if choices:
        if len(choices) != 5:
            raise Mismatch("%d choices" % len(choices))
        wrong = [c for i, c in enumerate(choices) if i != question["correct"]]
        if value in wrong:
            raise Mismatch("a wrong choice is f(k)")
        if any(abs(c) > 5 * b for c in wrong):
            raise Mismatch("a wrong choice beyond %d" % (5 * b))


def check_bound(question, coefficients, k, options):
    if k == 0 and not options.zero:
        raise Mismatch("k is 0")
    upper, lower = upper_test(coefficients, k), lower_test(coefficients, k)
    if upper and lower:
        raise Mismatch("k = %d passes both tests" % k)
    expected = WORDS[0] if upper else WORDS[1] if lower else WORDS[2]
    if question["answer"]["typed"] != expected:
        raise Mismatch("answer %r, the tests give %r" % (question["answer"]["typed"], expected))
    choices = [c["typed"] for c in question["choices"]]
    if choices and sorted(choices) != sorted(WORDS):
        raise Mismatch("choices %r are not the three words" % choices)


def check_interval(question, f, coefficients):
    lo, hi = interval(question["answer"]["typed"])
    total = f.count_roots()
    if total == 0:
        raise Mismatch("%s has no real zero" % f.as_expr())
    if f.count_roots(lo, hi) != total:
        raise Mismatch("[%d, %d] leaves out a real zero of %s" % (lo, hi, f.as_expr()))
    if not upper_test(coefficients, hi) or not lower_test(coefficients, lo):
        raise Mismatch("[%d, %d] are not bounds by the tests" % (lo, hi))
    if f.count_roots(-1, 1) == total:
        raise Mismatch("every real zero of %s lies within [-1, 1]" % f.as_expr())
    for i, choice in enumerate(question["choices"]):
        if i == question["correct"]:
            continue
        d, e = interval(choice["typed"])
        if (d, e) == (lo, hi):
            raise Mismatch("a wrong choice is the answer")
        if d > 0 or e < 0 or (d, e) == (0, 0):
            raise Mismatch("wrong interval [%d, %d]" % (d, e))
        if f.count_roots(d, e) == total:
            raise Mismatch("the wrong interval [%d, %d] holds every real zero of %s" % (d, e, f.as_expr()))
    if question["choices"] and len(question["choices"]) != 5:
        raise Mismatch("%d choices" % len(question["choices"]))


def check_question(question, options):
    if question["directions"] != DIRECTIONS[options.complexity]:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[options.complexity]:
        raise Mismatch("description %r" % question["description"])
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    f_text, k = problem(question["prompt"], options)
    f, coefficients = check_dividend(f_text, options)
    if options.complexity in (EVALUATE, REMAINDER):
        check_value(question, f, k, options)
    elif options.complexity == BOUND:
        check_bound(question, coefficients, k, options)
    else:
        check_interval(question, f, coefficients)


def settings():
    out = []
    for cls in (CLASS, SUBSTITUTION, BOUNDS_TOPIC):
        out.append(Setting(cls, (), "defaults", DEFAULTS[cls]))
        for setting in preset_settings(cls):
            out.append(setting._replace(context=PRESETS[setting.label]))
    for label, cls, options in RECORDS:
        out.append(Setting(cls, ("--options", options.saved()), label, REPAIRED.get(label, options), 4))
    return out


SETTINGS = settings()
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 remainder_theorem`.
CI_SEEDS = {
    'MPolynomialRealZeroBoundsZPCGenerator bounds topic interval --fr': (1,),
    'MPolynomialRealZeroBoundsZPCGenerator bounds topic interval --mc': (1,),
    'MPolynomialRealZeroBoundsZPCGenerator defaults --fr': (1,),
    'MPolynomialRealZeroBoundsZPCGenerator defaults --mc': (1,),
    'MPolynomialRealZeroBoundsZPCGenerator easy --fr': (1,),
    'MPolynomialRealZeroBoundsZPCGenerator easy --mc': (1,),
    'MPolynomialRealZeroBoundsZPCGenerator hard --fr': (1,),
    'MPolynomialRealZeroBoundsZPCGenerator hard --mc': (1,),
    'MPolynomialRealZeroBoundsZPCGenerator medium --fr': (1,),
    'MPolynomialRealZeroBoundsZPCGenerator medium --mc': (1,),
    'MRemainderTheoremZPCGenerator bound shuffled full 2 5 --fr': (1,),
    'MRemainderTheoremZPCGenerator bound shuffled full 2 5 --mc': (1,),
    'MRemainderTheoremZPCGenerator bound zero 6 7 size 10 --fr': (1,),
    'MRemainderTheoremZPCGenerator bound zero 6 7 size 10 --mc': (1,),
    'MRemainderTheoremZPCGenerator defaults --fr': (1,),
    'MRemainderTheoremZPCGenerator defaults --mc': (1,),
    'MRemainderTheoremZPCGenerator easy --fr': (1,),
    'MRemainderTheoremZPCGenerator easy --mc': (1,),
    'MRemainderTheoremZPCGenerator evaluate degree 7 full size 10 --fr': (1,),
    'MRemainderTheoremZPCGenerator evaluate degree 7 full size 10 --mc': (1,),
    'MRemainderTheoremZPCGenerator hard --fr': (1,),
    'MRemainderTheoremZPCGenerator hard --mc': (1,),
    'MRemainderTheoremZPCGenerator interval full 4 5 6 --fr': (1,),
    'MRemainderTheoremZPCGenerator interval full 4 5 6 --mc': (1,),
    'MRemainderTheoremZPCGenerator interval size 0 degrees 2 3 4 --fr': (1,),
    'MRemainderTheoremZPCGenerator interval size 0 degrees 2 3 4 --mc': (1,),
    'MRemainderTheoremZPCGenerator interval size outside the slider --fr': (1,),
    'MRemainderTheoremZPCGenerator interval size outside the slider --mc': (1,),
    'MRemainderTheoremZPCGenerator medium --fr': (1,),
    'MRemainderTheoremZPCGenerator medium --mc': (1,),
    'MRemainderTheoremZPCGenerator no degree checked --fr': (1,),
    'MRemainderTheoremZPCGenerator no degree checked --mc': (1,),
    'MRemainderTheoremZPCGenerator remainder shuffled 5 6 --fr': (1,),
    'MRemainderTheoremZPCGenerator remainder shuffled 5 6 --mc': (1,),
    'MRemainderTheoremZPCGenerator remainder size 0 every degree --fr': (1,),
    'MRemainderTheoremZPCGenerator remainder size 0 every degree --mc': (1,),
    'MSyntheticSubstitutionZPCGenerator defaults --fr': (1,),
    'MSyntheticSubstitutionZPCGenerator defaults --mc': (1,),
    'MSyntheticSubstitutionZPCGenerator easy --fr': (1,),
    'MSyntheticSubstitutionZPCGenerator easy --mc': (1,),
    'MSyntheticSubstitutionZPCGenerator hard --fr': (1,),
    'MSyntheticSubstitutionZPCGenerator hard --mc': (1,),
    'MSyntheticSubstitutionZPCGenerator medium --fr': (1,),
    'MSyntheticSubstitutionZPCGenerator medium --mc': (1,),
    'MSyntheticSubstitutionZPCGenerator substitution remainder size 10 --fr': (1,),
    'MSyntheticSubstitutionZPCGenerator substitution remainder size 10 --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, sp.PolynomialError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
