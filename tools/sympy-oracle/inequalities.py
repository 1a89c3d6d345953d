"""Checks the polynomial and rational inequalities against SymPy.

`PROBE generate MPolynomialInequalitiesGenerator ...` and `... generate
MRationalInequalitiesGenerator ...` print one question a line as JSON, for
every preset, for option sets that reach what the presets leave out (every
degree, fractions and repeated zeros in each given form; every complexity of
the rational type with fractions and repeated zeros) and for both answer
formats. The prompt is one inequality in x (its AsciiMath is read); the
answer and the choices are runs of intervals and single points joined by
"∪", or "Ø", each interval and point between its own delimiters in the typed
text and again in the AsciiMath, and the two must agree. Each question is
worked out again from the shown inequality alone:

- SymPy's real solution set of the inequality (reduce_inequalities, which
  leaves out every point where a side has no value) equals the answer
  read as a union of intervals and points: the two sets have no point apart,
  and every end the answer writes, and every end of SymPy's set, belongs to
  both or to neither, so that each bracket is checked on its own;
- the answer is written as the set's one way of writing: pieces from left to
  right, no empty or reversed interval, infinite ends open, two pieces
  meeting only at a point that neither holds, "∪" between pieces and "Ø"
  exactly when the set is empty;
- no zero of a denominator of the shown sides belongs to the answer;
- in multiple choice every choice reads as such a set, the answer is the
  one marked correct, and no two choices are the same set (also past the
  ones the page shows by default: a document set to show more shows them).

The directions and the description are the type's. Every disagreement fails
the run.
"""

import functools
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, check_generated, generate_jobs, option_settings, preset_settings

POLYNOMIAL = "MPolynomialInequalitiesGenerator"
RATIONAL = "MRationalInequalitiesGenerator"
X = sp.Symbol("x", real=True)
UNION = "\u222a"
EMPTY = "\u00d8"
DIRECTIONS = "Solve each inequality."
DESCRIPTIONS = {POLYNOMIAL: "Solving Polynomial Inequalities", RATIONAL: "Solving Rational Inequalities"}
# Every zero lies between -8 and 8.
ZERO_BOUND = 8

# Saved options after the schema: the multiple-choice flag (the format
# given replaces it), then the polynomial type's four degree bytes,
# fractions, negative coefficients, multiplicities and the complexity; the
# rational type's fractions and multiplicities bytes and the complexity.
POLYNOMIAL_OPTIONS = (
    "0,b1,b1,b1,b1,b1,b1,b1,0",
    "0,b1,b1,b1,b1,b1,b1,b1,1",
    "0,b1,b1,b1,b1,b1,b1,b1,2",
    "0,b0,b0,b0,b1,b1,b0,b0,1",
    "0,b0,b0,b0,b0,b0,b1,b1,0",
)
RATIONAL_OPTIONS = tuple("0,b1,b1,%d" % complexity for complexity in range(7)) + ("0,b1,b0,5",)

SETTINGS = (preset_settings(POLYNOMIAL, POLYNOMIAL) + option_settings(POLYNOMIAL, POLYNOMIAL_OPTIONS, POLYNOMIAL)
            + preset_settings(RATIONAL, RATIONAL) + option_settings(RATIONAL, RATIONAL_OPTIONS, RATIONAL))
COUNT = 6

RELATIONS = (("lt=", sp.Le), ("gt=", sp.Ge), (">=", sp.Ge), ("<=", sp.Le), ("lt", sp.Lt), ("gt", sp.Gt),
             (">", sp.Gt), ("<", sp.Lt))


# --- reading ----------------------------------------------------------------------------


def math(text, evaluate=True):
    """AsciiMath or typed mathematics as an exact SymPy expression; not
    evaluated, a quotient keeps the denominator it shows."""
    text = text.replace("INFINITY", "oo")
    return parse_expr(text, local_dict={"x": X, "oo": sp.oo}, transformations=TRANSFORMS, evaluate=evaluate)


@functools.lru_cache(maxsize=None)
def inequality(asciimath, evaluate=True):
    """(left, relation, right) of the prompt's AsciiMath."""
    for sign, relation in RELATIONS:
        if sign in asciimath:
            left, _, right = asciimath.partition(sign)
            if not left or not right or any(s in right for s, _ in RELATIONS):
                raise Mismatch("cannot read the inequality %r" % asciimath)
            return math(left, evaluate), relation, math(right, evaluate)
    raise Mismatch("no relation in %r" % asciimath)


def bound(text):
    """A bound inside an interval's group: "[5 / 3]", "[-1 * INFINITY]"."""
    text = text.strip()
    if not (text.startswith("[") and text.endswith("]")):
        raise Mismatch("a bound is not one group: %r" % text)
    value = sp.nsimplify(sp.sympify(math(text[1:-1])))
    if value not in (sp.oo, -sp.oo) and not value.is_rational:
        raise Mismatch("a bound is not a rational number: %r" % text)
    return value


def typed_pieces(text):
    """The typed run's pieces: "([-1 * INFINITY], [2]]", "{[5]}", joined by
    the union sign."""
    out = []
    for piece in text.split(UNION):
        if piece.startswith("{") and piece.endswith("}"):
            out.append(("point", bound(piece[1:-1])))
            continue
        match = re.fullmatch(r"([\[(])(\[[^\[\]]*\]), (\[[^\[\]]*\])([\])])", piece)
        if not match:
            raise Mismatch("cannot read the interval %r" % piece)
        out.append(("interval", bound(match.group(2)), match.group(1) == "[", bound(match.group(3)),
                    match.group(4) == "]"))
    return tuple(out)


def ascii_pieces(text):
    """The AsciiMath run's pieces: "(-oo,2]", "{5}", joined by "uu"."""
    out = []
    for piece in text.split("uu"):
        if piece.startswith("{") and piece.endswith("}"):
            out.append(("point", bound("[%s]" % piece[1:-1])))
            continue
        match = re.fullmatch(r"([\[(])([^,]+),([^,]+)([\])])", piece)
        if not match:
            raise Mismatch("cannot read the AsciiMath interval %r" % piece)
        out.append(("interval", bound("[%s]" % match.group(2)), match.group(1) == "[",
                    bound("[%s]" % match.group(3)), match.group(4) == "]"))
    return tuple(out)


def pieces(item):
    """The run's items as ('interval', lo, lo closed, hi, hi closed) and
    ('point', value), read from the typed text and again from the AsciiMath,
    which must agree bracket for bracket; () for "Ø"."""
    if item["typed"] == EMPTY:
        if item["asciimath"] not in ("", "O/"):
            raise Mismatch("the empty set with the AsciiMath %r" % item["asciimath"])
        return ()
    typed = typed_pieces(item["typed"])
    if ascii_pieces(item["asciimath"]) != typed:
        raise Mismatch("the AsciiMath %r is not the typed %r" % (item["asciimath"], item["typed"]))
    return typed


def as_set(written):
    result = sp.S.EmptySet
    for piece in written:
        if piece[0] == "point":
            result = sp.Union(result, sp.FiniteSet(piece[1]))
        else:
            _, lo, lo_closed, hi, hi_closed = piece
            result = sp.Union(result, sp.Interval(lo, hi, not lo_closed, not hi_closed))
    return result


def ends(written):
    out = set()
    for piece in written:
        if piece[0] == "point":
            out.add(piece[1])
        else:
            out.update(v for v in (piece[1], piece[3]) if v.is_finite)
    return out


def check_written(written, text):
    """The set's one way of writing: left to right, no empty interval,
    infinite ends open, neighbours apart or meeting at a point neither holds."""
    previous = None
    for piece in written:
        if piece[0] == "point":
            lo = hi = piece[1]
            lo_closed = hi_closed = True
        else:
            _, lo, lo_closed, hi, hi_closed = piece
            if not lo < hi:
                raise Mismatch("an empty or reversed interval in %r" % text)
            if (lo == -sp.oo and lo_closed) or (hi == sp.oo and hi_closed) or lo == sp.oo or hi == -sp.oo:
                raise Mismatch("a closed or misplaced infinite end in %r" % text)
        if previous is not None:
            p_hi, p_closed = previous
            if p_hi > lo or (p_hi == lo and (p_closed or lo_closed)):
                raise Mismatch("pieces out of order or overlapping in %r" % text)
        previous = (hi, hi_closed)


# --- the truth --------------------------------------------------------------------------


@functools.lru_cache(maxsize=None)
def truth(asciimath):
    """SymPy's real solution set of the shown inequality, and the real zeros
    of the shown sides' denominators."""
    left, relation, right = inequality(asciimath)
    reduced = sp.reduce_inequalities(relation(left, right), [X])
    solution = relation_set(reduced)
    poles = set()
    # The denominators as shown, before anything could cancel.
    for side in inequality(asciimath, False)[::2]:
        for factor in sp.Mul.make_args(side):
            base, exponent = factor.as_base_exp()
            if exponent.is_negative:
                poles.update(real_roots(base))
        poles.update(real_roots(sp.denom(sp.together(side))))
    return solution, frozenset(poles), left, right


def relation_set(condition):
    """The set of x where reduce_inequalities' answer holds: And and Or of
    comparisons of x with numbers (SymPy's own as_set takes a long way
    round, through the periodicity of each piece)."""
    if condition == sp.true:
        return sp.S.Reals
    if condition == sp.false:
        return sp.S.EmptySet
    if isinstance(condition, sp.And):
        return sp.Intersection(*(relation_set(a) for a in condition.args))
    if isinstance(condition, sp.Or):
        return sp.Union(*(relation_set(a) for a in condition.args))
    if isinstance(condition, sp.core.relational.Relational):
        lhs, rhs = condition.lhs, condition.rhs
        if lhs == X and not rhs.has(X):
            value, kind = rhs, type(condition)
        elif rhs == X and not lhs.has(X):
            value, kind = lhs, type(condition.reversed)
        else:
            raise Mismatch("cannot read SymPy's condition %s" % condition)
        return {sp.StrictLessThan: sp.Interval.open(-sp.oo, value), sp.LessThan: sp.Interval(-sp.oo, value),
                sp.StrictGreaterThan: sp.Interval.open(value, sp.oo), sp.GreaterThan: sp.Interval(value, sp.oo),
                sp.Equality: sp.FiniteSet(value),
                sp.Unequality: sp.Union(sp.Interval.open(-sp.oo, value), sp.Interval.open(value, sp.oo))}[kind]
    raise Mismatch("cannot read SymPy's condition %s" % condition)


def real_roots(polynomial):
    if not polynomial.has(X):
        return set()
    return {r for r in sp.Poly(polynomial, X).real_roots()}


def boundary_points(solution):
    out = set()
    for value in solution.boundary if solution != sp.S.EmptySet else ():
        if value.is_finite:
            out.add(value)
    return out


def same_set(a, b):
    return sp.Complement(a, b) == sp.S.EmptySet and sp.Complement(b, a) == sp.S.EmptySet


def check(question, cls):
    if question["directions"] != DIRECTIONS:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[cls]:
        raise Mismatch("description %r" % question["description"])
    prompt = question["prompt"]["asciimath"]
    solution, poles, left, right = truth(prompt)
    if any(abs(p) > ZERO_BOUND for p in poles):
        raise Mismatch("a pole outside -8..8 in %r" % prompt)
    if cls == POLYNOMIAL and poles:
        raise Mismatch("a polynomial inequality with a denominator: %r" % prompt)
    if cls == RATIONAL and not poles:
        raise Mismatch("a rational inequality without a pole: %r" % prompt)

    answer_text = question["answer"]["typed"]
    written = pieces(question["answer"])
    check_written(written, answer_text)
    answer = as_set(written)
    if not same_set(answer, solution):
        raise Mismatch("answer %r is not SymPy's %s for %r" % (answer_text, solution, prompt))
    # Each end on its own: written ends, and the ends of SymPy's set.
    for point in ends(written) | boundary_points(solution):
        if bool(answer.contains(point)) != bool(solution.contains(point)):
            raise Mismatch("the end %s is %s in the answer %r but not in SymPy's %s"
                           % (point, "in" if answer.contains(point) else "not", answer_text, solution))
    if (written == ()) != (solution == sp.S.EmptySet):
        raise Mismatch("the empty-set sign and the empty set disagree: %r" % answer_text)
    for pole in poles:
        if answer.contains(pole) == sp.true:
            raise Mismatch("the pole %s belongs to the answer %r" % (pole, answer_text))

    choices = question["choices"]
    if question["correct"] < 0:
        return
    if question["choices"][question["correct"]]["typed"] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    # Written the one way a set is written, two choices are the same set
    # exactly when they read alike.
    sets = set()
    for choice in choices:
        written = pieces(choice)
        check_written(written, choice["typed"])
        if written in sets:
            raise Mismatch("two choices are the same set %s: %r" % (as_set(written), [c["typed"] for c in choices]))
        sets.add(written)


ERRORS = (Mismatch, sp.SympifyError, SyntaxError, TypeError, ValueError, KeyError, ZeroDivisionError,
          NotImplementedError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check, ERRORS)


# Drawn by `run_all.py PROBE --choose-seeds 0 inequalities` from the seeds chosen by
# `--choose-seeds 30 inequalities`.
CI_SEEDS = {
    'MPolynomialInequalitiesGenerator 0,b0,b0,b0,b0,b0,b1,b1,0 --fr': (2,),
    'MPolynomialInequalitiesGenerator 0,b0,b0,b0,b0,b0,b1,b1,0 --mc': (2,),
    'MPolynomialInequalitiesGenerator 0,b0,b0,b0,b1,b1,b0,b0,1 --fr': (1,),
    'MPolynomialInequalitiesGenerator 0,b0,b0,b0,b1,b1,b0,b0,1 --mc': (1,),
    'MPolynomialInequalitiesGenerator 0,b1,b1,b1,b1,b1,b1,b1,0 --fr': (3,),
    'MPolynomialInequalitiesGenerator 0,b1,b1,b1,b1,b1,b1,b1,0 --mc': (6,),
    'MPolynomialInequalitiesGenerator 0,b1,b1,b1,b1,b1,b1,b1,1 --fr': (3,),
    'MPolynomialInequalitiesGenerator 0,b1,b1,b1,b1,b1,b1,b1,1 --mc': (6,),
    'MPolynomialInequalitiesGenerator 0,b1,b1,b1,b1,b1,b1,b1,2 --fr': (6,),
    'MPolynomialInequalitiesGenerator 0,b1,b1,b1,b1,b1,b1,b1,2 --mc': (6,),
    'MPolynomialInequalitiesGenerator easy --fr': (1,),
    'MPolynomialInequalitiesGenerator easy --mc': (1,),
    'MPolynomialInequalitiesGenerator hard --fr': (6,),
    'MPolynomialInequalitiesGenerator hard --mc': (5,),
    'MPolynomialInequalitiesGenerator medium --fr': (5,),
    'MPolynomialInequalitiesGenerator medium --mc': (7,),
    'MRationalInequalitiesGenerator 0,b1,b0,5 --fr': (1,),
    'MRationalInequalitiesGenerator 0,b1,b0,5 --mc': (1,),
    'MRationalInequalitiesGenerator 0,b1,b1,0 --fr': (1,),
    'MRationalInequalitiesGenerator 0,b1,b1,0 --mc': (1,),
    'MRationalInequalitiesGenerator 0,b1,b1,1 --fr': (2,),
    'MRationalInequalitiesGenerator 0,b1,b1,1 --mc': (2,),
    'MRationalInequalitiesGenerator 0,b1,b1,2 --fr': (5,),
    'MRationalInequalitiesGenerator 0,b1,b1,2 --mc': (5,),
    'MRationalInequalitiesGenerator 0,b1,b1,3 --fr': (5,),
    'MRationalInequalitiesGenerator 0,b1,b1,3 --mc': (5,),
    'MRationalInequalitiesGenerator 0,b1,b1,4 --fr': (1,),
    'MRationalInequalitiesGenerator 0,b1,b1,4 --mc': (1,),
    'MRationalInequalitiesGenerator 0,b1,b1,5 --fr': (1,),
    'MRationalInequalitiesGenerator 0,b1,b1,5 --mc': (1,),
    'MRationalInequalitiesGenerator 0,b1,b1,6 --fr': (1,),
    'MRationalInequalitiesGenerator 0,b1,b1,6 --mc': (1,),
    'MRationalInequalitiesGenerator easy --fr': (1,),
    'MRationalInequalitiesGenerator easy --mc': (1,),
    'MRationalInequalitiesGenerator hard --fr': (1,),
    'MRationalInequalitiesGenerator hard --mc': (1,),
    'MRationalInequalitiesGenerator medium --fr': (1,),
    'MRationalInequalitiesGenerator medium --mc': (1,),
}
