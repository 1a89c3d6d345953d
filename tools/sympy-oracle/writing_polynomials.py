"""Checks the writing-polynomial-functions questions against SymPy.

`PROBE generate MWritingPolyFunctionsZPCGenerator ...` (and the
conjugate-roots variant `MPolyConjugateRootsZPCGenerator`) prints one
question a line as JSON, for every preset, for each class as it opens, for
option sets that reach what the presets leave out (real coefficients, every
conjugate listed, one kind of zero alone, the find kind with rational zeros
only, nothing checked) and for both answer formats. Each question is worked
out again from the zeros its prompt lists:

- every listed zero is of a kind the options allow (an integer from -5 to 5,
  a fraction p/d in lowest terms with d from 2 to 5, a ± √t with t from 2 to
  10 not a square, a ± bi), listed once, with " mult. k" when k > 1 and only
  where the options allow repeats; how often conjugates are listed follows
  the options (never, or always in the write kind);
- the conjugate root theorems require the conjugate of every listed
  irrational and imaginary zero, with the same multiplicity: the zeros
  required are the listed ones and those conjugates, each with the larger
  of the two multiplicities;
- write kind: the answer f(x) = P is a polynomial with rational
  coefficients (integers when asked, else a leading coefficient of 1), and
  P is a constant times the product of (x - z)^k over the required zeros:
  it has every required zero with its multiplicity and no other, so its
  degree is least; no coefficient is above 200;
- find kind: the answer lists exactly the required zeros that the prompt
  does not, with the multiplicities missing ("None" when nothing is).

In multiple choice the correct choice is the answer, no two choices mean
the same, and every wrong choice means something else than the answer (a
write-kind wrong choice is another polynomial, not a multiple of the
answer, one coefficient below the leading one changed by at most 8). Every
disagreement fails the run.
"""

import functools
import re
from typing import NamedTuple

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MWritingPolyFunctionsZPCGenerator"
VARIANT = "MPolyConjugateRootsZPCGenerator"
X = sp.Symbol("x")
SEPARATOR = ",   "
QUESTION_TEXTS = {
    0: "Find additional zeros of the polynomial function: ",
    1: "Write a polynomial function of least degree with the following zeros:  ",
}
DESCRIPTIONS = {0: "Finding Conjugate Zeros of a Polynomial", 1: "Writing Polynomial Functions Given its Zeros"}
FIND_DIRECTIONS = ("A polynomial function with rational coefficients has the following zeros.  "
                   "Find all additional zeros.")
REAL_DIRECTIONS = ("Write a polynomial function of least degree that has real coefficients, the following zeros, "
                   "and a leading coefficient of 1.")
RATIONAL_DIRECTIONS = ("Write a polynomial function of least degree that has rational coefficients, the following "
                       "zeros, and a leading coefficient of 1.")
INTEGRAL_DIRECTIONS = ("Write a polynomial function of least degree with integral coefficients that has the given "
                       "zeros.")
LARGEST = 200
LARGEST_CHANGE = 8


class Options(NamedTuple):
    """The saved options in their saved order (the format is the run's)."""

    real: int = 0
    kind: int = 1
    integers: int = 1
    fractions: int = 1
    irrational: int = 0
    imaginary: int = 0
    rational_repeats: int = 1
    pair_repeats: int = 0
    conjugates: int = 1

    def saved(self):
        return ",".join(str(v) for v in (0,) + tuple(self))


def preset(real, kind, integers, fractions, irrational, imaginary, rational_repeats, pair_repeats, conjugates):
    return Options(real, kind, integers, fractions, irrational, imaginary, rational_repeats, pair_repeats,
                   conjugates)


# The presets change every option but the format, so they are the same for
# both classes.
PRESETS = {
    "easy": preset(0, 0, 1, 0, 1, 1, 0, 0, 0),
    "medium": preset(0, 1, 1, 1, 1, 1, 0, 0, 0),
    "hard": preset(0, 1, 0, 1, 1, 1, 1, 1, 1),
}
OWN = {CLASS: Options(), VARIANT: preset(0, 0, 0, 0, 1, 1, 0, 1, 1)}
RECORDS = {
    "real coefficients every kind": preset(1, 1, 1, 1, 1, 1, 1, 1, 1),
    "real coefficients no irrational": preset(1, 1, 1, 1, 0, 1, 1, 1, 0),
    "real fractions only": preset(1, 1, 0, 1, 0, 0, 1, 0, 0),
    "every conjugate listed": preset(0, 1, 1, 1, 1, 1, 1, 1, 2),
    "imaginary only": preset(0, 1, 0, 0, 0, 1, 0, 1, 0),
    "irrational only": preset(0, 1, 0, 0, 1, 0, 0, 1, 2),
    "find rational only": preset(0, 0, 1, 1, 0, 0, 1, 0, 1),
    "find every kind repeats": preset(0, 0, 1, 1, 1, 1, 1, 1, 1),
    "nothing checked": preset(0, 1, 0, 0, 0, 0, 0, 0, 0),
}


# --- reading typed text --------------------------------------------------------------


def root(index, radicand):
    return sp.Pow(radicand, sp.Rational(1, index))


@functools.lru_cache(maxsize=None)
def value(text):
    """Typed mathematics in x as an exact SymPy expression: 3xx is 3x^2,
    2i is 2 times the imaginary unit, root(2, 7) the square root of 7."""
    text = text.strip()
    text = re.sub(r"\b(\d*)(x+)\b", lambda m: "(%s*x**%d)" % (m.group(1) or "1", len(m.group(2))), text)
    text = re.sub(r"\b(\d*)i\b", lambda m: "(%s*I)" % (m.group(1) or "1"), text)
    return sp.nsimplify(parse_expr(text, local_dict={"x": X, "I": sp.I, "root": root}, transformations=TRANSFORMS))


ITEM = re.compile(r"^\[([^\[\]]*)\]( mult\. (\d+))?$")


def zero_list(typed):
    """A list of zeros as [(value, multiplicity)] in order; [] for "None"."""
    if typed == "None":
        return []
    out = []
    for item in typed.split(SEPARATOR):
        match = ITEM.match(item)
        if not match:
            raise Mismatch("not a zero: %r in %r" % (item, typed))
        multiplicity = int(match.group(3) or 1)
        if match.group(2) and multiplicity < 2:
            raise Mismatch("multiplicity %d written in %r" % (multiplicity, typed))
        out.append((value(match.group(1)), multiplicity))
    return out


def meaning(zeros):
    """What a list means, however it is ordered."""
    return frozenset((sp.srepr(sp.expand(z)), k) for z, k in zeros)


def conjugate(z):
    """The conjugate the theorems require: a - bi of a + bi, a - √t of a + √t."""
    z = sp.expand(z)
    if not z.is_real:
        return sp.expand(sp.conjugate(z))
    rational, rest = z.as_coeff_Add()
    return sp.expand(rational - rest)


def kind_of(z):
    """'integer', 'fraction', 'irrational' or 'imaginary', checking the form."""
    z = sp.expand(z)
    if z.is_rational:
        if z.is_integer:
            if not -5 <= z <= 5:
                raise Mismatch("the integer zero %s is outside -5..5" % z)
            return "integer"
        if not (2 <= z.q <= 5 and 1 <= abs(z.p) <= 5):
            raise Mismatch("the fraction zero %s is not p/d with |p| <= 5, d from 2 to 5" % z)
        return "fraction"
    if z.is_real:
        a, rest = z.as_coeff_Add()
        t = sp.expand(rest ** 2)
        if not (t.is_integer and 2 <= t <= 10 and not sp.sqrt(t).is_integer):
            raise Mismatch("the irrational zero %s is not a ± √t with t from 2 to 10" % z)
        if not (a.is_integer and -3 <= a <= 3):
            raise Mismatch("the irrational zero %s has the real part %s" % (z, a))
        return "irrational"
    a, b = sp.re(z), sp.im(z)
    if not (a.is_integer and -3 <= a <= 3 and b.is_integer and 1 <= abs(b) <= 3):
        raise Mismatch("the imaginary zero %s is not a ± bi with small integers" % z)
    return "imaginary"


# --- the check --------------------------------------------------------------------


def required_zeros(listed):
    """Every listed zero and the conjugate of each non-rational one, with the
    larger multiplicity of the two: {srepr: (value, multiplicity)}."""
    by_key = {}
    for z, k in listed:
        by_key[sp.srepr(sp.expand(z))] = (sp.expand(z), k)
    required = dict(by_key)
    for key, (z, k) in by_key.items():
        if z.is_rational:
            continue
        c = conjugate(z)
        c_key = sp.srepr(c)
        k_c = by_key.get(c_key, (c, 0))[1]
        required[key] = (z, max(k, k_c))
        required[c_key] = (c, max(k, k_c))
    return required


def polynomial_of(typed):
    text = typed.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    prefix = "eval(f, x) = "
    if not text.startswith(prefix):
        raise Mismatch("%r is not f(x) = ..." % typed)
    try:
        return sp.Poly(sp.expand(value(text[len(prefix):])), X)
    except sp.PolynomialError as error:
        raise Mismatch("%r is no polynomial in x (%s)" % (typed, error))


def check_prompt(listed, o):
    allowed = {"integer": o.integers, "fraction": o.fractions, "irrational": o.irrational,
               "imaginary": o.imaginary}
    if not any(allowed.values()):
        allowed["integer"] = 1
    keys = [sp.srepr(sp.expand(z)) for z, _ in listed]
    if len(set(keys)) != len(keys):
        raise Mismatch("a zero listed twice")
    if not 1 <= sum(k for _, k in listed) <= 5:
        raise Mismatch("%d zeros listed" % sum(k for _, k in listed))
    for z, k in listed:
        kind = kind_of(z)
        if not allowed[kind]:
            raise Mismatch("the %s zero %s is of a kind not asked for" % (kind, z))
        rational = kind in ("integer", "fraction")
        if k > 1 and not (o.rational_repeats if rational else o.pair_repeats):
            raise Mismatch("the %s zero %s repeats" % (kind, z))
        if k > 3:
            raise Mismatch("the zero %s repeats %d times" % (z, k))
    listed_keys = {key: k for key, (_, k) in zip(keys, listed)}
    for z, k in listed:
        if z.is_rational:
            continue
        c_key = sp.srepr(conjugate(z))
        if o.conjugates == 0 and c_key in listed_keys:
            raise Mismatch("the conjugates of %s are listed though they never are" % z)
        if o.conjugates == 2 and o.kind == 1 and listed_keys.get(c_key) != k:
            raise Mismatch("the conjugate of %s is not listed as often, though it always is" % z)


def check_write(question, listed, o):
    required = required_zeros(listed)
    minimal = sp.Poly(sp.expand(sp.prod([(X - z) ** k for z, k in required.values()])), X)
    if any(not c.is_rational for c in minimal.all_coeffs()):
        raise Mismatch("the least polynomial %s has irrational coefficients" % minimal.as_expr())
    answer = polynomial_of(question["answer"]["typed"])
    if answer.degree() != minimal.degree():
        raise Mismatch("degree %d, but the least degree is %d" % (answer.degree(), minimal.degree()))
    lead = answer.LC()
    if sp.expand(answer.as_expr() - lead * minimal.as_expr()) != 0:
        raise Mismatch("%s is not a multiple of %s" % (answer.as_expr(), minimal.as_expr()))
    coefficients = answer.all_coeffs()
    if o.real:
        if lead != 1:
            raise Mismatch("the leading coefficient %s is not 1" % lead)
        if any(not c.is_rational for c in coefficients):
            raise Mismatch("a coefficient of %s is not rational" % answer.as_expr())
    elif any(not c.is_integer for c in coefficients):
        raise Mismatch("a coefficient of %s is not an integer" % answer.as_expr())
    elif lead < 0 or sp.gcd_list(coefficients) != 1:
        raise Mismatch("%s is not the least integer multiple" % answer.as_expr())
    if max(abs(c) for c in coefficients) > LARGEST:
        raise Mismatch("a coefficient of %s is above %d" % (answer.as_expr(), LARGEST))
    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    polys = [polynomial_of(choice) for choice in choices]
    if len({tuple(p.all_coeffs()) for p in polys}) != len(polys):
        raise Mismatch("two choices are one polynomial")
    for index, wrong in enumerate(polys):
        if index == question["correct"]:
            continue
        if wrong.degree() == minimal.degree() and sp.expand(wrong.as_expr() - wrong.LC() * minimal.as_expr()) == 0:
            raise Mismatch("the wrong choice %s is an answer too" % wrong.as_expr())
        difference = sp.Poly(wrong.as_expr() - answer.as_expr(), X)
        terms = [(m[0], c) for m, c in zip(difference.monoms(), difference.coeffs()) if c != 0]
        if (len(terms) != 1 or terms[0][0] >= answer.degree() or not terms[0][1].is_integer
                or abs(terms[0][1]) > LARGEST_CHANGE):
            raise Mismatch("the wrong choice %s is not the answer with one lower coefficient changed by at most %d"
                           % (wrong.as_expr(), LARGEST_CHANGE))


def check_find(question, listed, o):
    required = required_zeros(listed)
    listed_k = {sp.srepr(sp.expand(z)): k for z, k in listed}
    missing = [(z, k - listed_k.get(key, 0)) for key, (z, k) in required.items() if k > listed_k.get(key, 0)]
    answer = zero_list(question["answer"]["typed"])
    if meaning(answer) != meaning(missing):
        raise Mismatch("the answer %s, but the missing zeros are %s" % (answer, missing))
    if len(meaning(answer)) != len(answer):
        raise Mismatch("a zero twice in the answer")
    if (o.irrational or o.imaginary) and not missing:
        raise Mismatch("nothing is left to find")
    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    meanings = [meaning(zero_list(choice)) for choice in choices]
    if len(set(meanings)) != len(meanings):
        raise Mismatch("two choices mean the same zeros")


def check_question(question, context):
    o = context
    if question["leadIn"] != QUESTION_TEXTS[o.kind]:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["description"] != DESCRIPTIONS[o.kind]:
        raise Mismatch("description %r" % question["description"])
    if o.kind == 0:
        directions = FIND_DIRECTIONS
    elif o.real:
        directions = RATIONAL_DIRECTIONS if o.irrational else REAL_DIRECTIONS
    else:
        directions = INTEGRAL_DIRECTIONS
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    listed = zero_list(question["prompt"]["typed"])
    if not listed:
        raise Mismatch("no zero listed")
    check_prompt(listed, o)
    if o.kind == 1:
        check_write(question, listed, o)
    else:
        check_find(question, listed, o)
    if question["choices"] and len(question["choices"]) != 5:
        raise Mismatch("%d choices" % len(question["choices"]))


SETTINGS = (
    [Setting(cls, ("--preset", name), name, options) for cls in (CLASS, VARIANT) for name, options in PRESETS.items()]
    + [Setting(cls, (), "as it opens", options) for cls, options in OWN.items()]
    + [Setting(CLASS, ("--options", options.saved()), label, options, 4) for label, options in RECORDS.items()]
)
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 writing_polynomials` from the seeds chosen by
# `--choose-seeds 30 writing_polynomials`.
CI_SEEDS = {
    'MPolyConjugateRootsZPCGenerator as it opens --fr': (1,),
    'MPolyConjugateRootsZPCGenerator as it opens --mc': (4,),
    'MPolyConjugateRootsZPCGenerator easy --fr': (1,),
    'MPolyConjugateRootsZPCGenerator easy --mc': (1,),
    'MPolyConjugateRootsZPCGenerator hard --fr': (2,),
    'MPolyConjugateRootsZPCGenerator hard --mc': (2,),
    'MPolyConjugateRootsZPCGenerator medium --fr': (1,),
    'MPolyConjugateRootsZPCGenerator medium --mc': (1,),
    'MWritingPolyFunctionsZPCGenerator as it opens --fr': (1,),
    'MWritingPolyFunctionsZPCGenerator as it opens --mc': (1,),
    'MWritingPolyFunctionsZPCGenerator easy --fr': (1,),
    'MWritingPolyFunctionsZPCGenerator easy --mc': (1,),
    'MWritingPolyFunctionsZPCGenerator every conjugate listed --fr': (2,),
    'MWritingPolyFunctionsZPCGenerator every conjugate listed --mc': (3,),
    'MWritingPolyFunctionsZPCGenerator find every kind repeats --fr': (1,),
    'MWritingPolyFunctionsZPCGenerator find every kind repeats --mc': (4,),
    'MWritingPolyFunctionsZPCGenerator find rational only --fr': (1,),
    'MWritingPolyFunctionsZPCGenerator find rational only --mc': (1,),
    'MWritingPolyFunctionsZPCGenerator hard --fr': (2,),
    'MWritingPolyFunctionsZPCGenerator hard --mc': (2,),
    'MWritingPolyFunctionsZPCGenerator imaginary only --fr': (1,),
    'MWritingPolyFunctionsZPCGenerator imaginary only --mc': (1,),
    'MWritingPolyFunctionsZPCGenerator irrational only --fr': (1,),
    'MWritingPolyFunctionsZPCGenerator irrational only --mc': (1,),
    'MWritingPolyFunctionsZPCGenerator medium --fr': (1,),
    'MWritingPolyFunctionsZPCGenerator medium --mc': (1,),
    'MWritingPolyFunctionsZPCGenerator nothing checked --fr': (1,),
    'MWritingPolyFunctionsZPCGenerator nothing checked --mc': (1,),
    'MWritingPolyFunctionsZPCGenerator real coefficients every kind --fr': (4,),
    'MWritingPolyFunctionsZPCGenerator real coefficients every kind --mc': (2,),
    'MWritingPolyFunctionsZPCGenerator real coefficients no irrational --fr': (1,),
    'MWritingPolyFunctionsZPCGenerator real coefficients no irrational --mc': (1,),
    'MWritingPolyFunctionsZPCGenerator real fractions only --fr': (1,),
    'MWritingPolyFunctionsZPCGenerator real fractions only --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
