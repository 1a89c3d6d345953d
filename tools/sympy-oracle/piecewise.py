"""Checks piecewise functions of the probe against SymPy's Piecewise.

A seeded generator writes N piecewise functions in the typed notation
"[piecewise function [P] if [C], ...]": two to five pieces (polynomials of
degree up to two, a constant, a quotient with a removable hole, or one with a
pole) under
conditions that are single inequalities, double inequalities, "or" of two
inequalities, "x = b" and "x <> b", with whole and half boundaries, pieces
that overlap and values that no piece covers. For each function `PROBE
piecewise TEXT --at X ... --limit X SIDE ...` gives the program's values and
one-sided limits at every boundary, between boundaries and beyond them.

SymPy's Piecewise of the same pieces says what they must be:
- the value at X is Piecewise(...).subs(x, X): the first piece whose
  condition holds, NaN when none holds or that piece is undefined there
  (the program prints "none");
- the limit from one side is the limit of the piece that applies just beside
  X on that side, the pieces' sets taken from Piecewise.as_expr_set_pairs()
  (which gives each piece the part of the line where it, and no earlier
  piece, applies); no such piece, or an infinite limit, is "none". Both
  sides: the two one-sided limits when they exist and agree.
  SymPy's limit() applied to a Piecewise itself is not used: it returns the
  value at the point for some one-sided limits (the limit from the left at 0
  of x+1 for x<0, x^2 for x>=0 comes out 0, not 1).

Values must agree exactly (the program's typed value read back by SymPy).
Every disagreement fails the run.
"""

import random
import subprocess

import sympy as sp
from sympy.parsing.sympy_parser import (
    convert_xor,
    implicit_multiplication_application,
    parse_expr,
    standard_transformations,
)

X = sp.Symbol("x", real=True)
TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor)
# Boundaries are whole or half numbers between -4 and 4, so a point this
# close to one on either side sees the pieces that apply beside it.
BESIDE = sp.Rational(1, 1000)
RELATIONS = {"<": sp.StrictLessThan, "<=": sp.LessThan, ">": sp.StrictGreaterThan, ">=": sp.GreaterThan}


class Mismatch(Exception):
    pass


def typed_number(q):
    q = sp.Rational(q)
    return str(q.p) if q.q == 1 else "%d/%d" % (q.p, q.q)


def boundary(rng):
    return sp.Rational(rng.randint(-8, 8), 2) if rng.random() < 0.3 else sp.Integer(rng.randint(-4, 4))


def polynomial(rng):
    """A polynomial of degree up to two with small whole coefficients, typed and as SymPy."""
    degree = rng.choice([0, 1, 1, 2])
    coefficients = [rng.randint(-4, 4) for _ in range(degree + 1)]
    if degree and coefficients[0] == 0:
        coefficients[0] = rng.choice([-2, -1, 1, 3])
    parts = []
    expr = sp.Integer(0)
    for i, c in enumerate(coefficients):
        power = degree - i
        expr += c * X**power
        if c == 0:
            continue
        magnitude = abs(c)
        if power == 0:
            body = str(magnitude)
        else:
            body = ("" if magnitude == 1 else str(magnitude)) + ("x" if power == 1 else "x^%d" % power)
        sign = "-" if c < 0 else "+"
        parts.append((sign, body))
    if not parts:
        return "0", expr
    text = ("-" if parts[0][0] == "-" else "") + parts[0][1]
    for sign, body in parts[1:]:
        text += " %s %s" % (sign, body)
    return text, expr


def piece(rng, holes):
    """A piece: mostly a polynomial, sometimes (x - a)(p)/(x - a) with its hole at a
    or p/(x - a). SymPy's quotients are left unevaluated, as typed: SymPy would
    cancel x/x at once and fill the hole the program keeps."""
    text, expr = polynomial(rng)
    draw = rng.random()
    if holes and draw < 0.3:
        a = rng.choice(holes)
        factor_text = "x" if a == 0 else "x - %s" % typed_number(a) if a > 0 else "x + %s" % typed_number(-a)
        if draw < 0.06:
            # a pole at a: no value there, no finite limit beside it (SymPy
            # would take 0/(x - a) for 0 everywhere, so the numerator is not 0)
            if expr == 0:
                text, expr = "1", sp.Integer(1)
            return "(%s)/(%s)" % (text, factor_text), sp.Mul(expr, sp.Pow(X - a, -1, evaluate=False),
                                                              evaluate=False)
        return "((%s)(%s))/(%s)" % (factor_text, text, factor_text), sp.Mul(sp.Mul(X - a, expr, evaluate=False),
                                                                        sp.Pow(X - a, -1, evaluate=False), evaluate=False)
    return text, expr


def condition(rng, points):
    """A condition typed and as a SymPy relation over the chosen points."""
    kind = rng.choice(["single", "single", "double", "or", "equal", "notequal"])
    if kind == "single" or len(points) < 2:
        b = rng.choice(points)
        relation = rng.choice(list(RELATIONS))
        return "x %s %s" % (relation, typed_number(b)), RELATIONS[relation](X, b)
    if kind == "equal":
        b = rng.choice(points)
        return "x = %s" % typed_number(b), sp.Eq(X, b)
    if kind == "notequal":
        b = rng.choice(points)
        return "x <> %s" % typed_number(b), sp.Ne(X, b)
    lo, hi = sorted(rng.sample(points, 2))
    if kind == "double":
        r1 = rng.choice(["<", "<="])
        r2 = rng.choice(["<", "<="])
        return ("%s %s x %s %s" % (typed_number(lo), r1, r2, typed_number(hi)),
                sp.And(RELATIONS[r1](lo, X), RELATIONS[r2](X, hi)))
    r1 = rng.choice(["<", "<="])
    r2 = rng.choice([">", ">="])
    return ("x %s %s or x %s %s" % (r1, typed_number(lo), r2, typed_number(hi)),
            sp.Or(RELATIONS[r1](X, lo), RELATIONS[r2](X, hi)))


def make_function(rng):
    points = sorted(set(boundary(rng) for _ in range(rng.randint(1, 3))))
    pieces = []
    for _ in range(rng.randint(2, 4)):
        c_text, c_rel = condition(rng, points)
        p_text, p_expr = piece(rng, points)
        pieces.append((p_text, p_expr, c_text, c_rel))
    # Usually the last piece covers the rest of the line, as written
    # functions do; sometimes values stay uncovered.
    if rng.random() < 0.5:
        p_text, p_expr = piece(rng, points)
        b = points[-1]
        pieces.append((p_text, p_expr, "x >= %s" % typed_number(b), sp.GreaterThan(X, b)))
    text = "[piecewise function " + ", ".join("[%s] if [%s]" % (p, c) for p, _, c, _ in pieces) + "]"
    queries = set(points)
    for a, b in zip(points, points[1:]):
        queries.add((a + b) / 2)
    queries.add(points[0] - sp.Rational(3, 2))
    queries.add(points[-1] + 1)
    return text, [(e, c) for _, e, _, c in pieces], sorted(queries)


def sympy_value(pieces, at):
    value = sp.Piecewise(*pieces, evaluate=False).subs(X, at)
    if value is sp.nan or value.has(sp.nan, sp.zoo, sp.oo, -sp.oo) or isinstance(value, sp.Piecewise):
        return None
    return sp.nsimplify(value)


def sympy_one_sided(pairs, at, side):
    beside = sp.Interval.open(at - BESIDE, at) if side == "left" else sp.Interval.open(at, at + BESIDE)
    for expr, region in pairs:
        if beside.is_subset(region):
            limit = sp.limit(expr, X, at, "-" if side == "left" else "+")
            if limit.is_finite and limit.is_real:
                return limit
            return None
    return None


def sympy_limit(pairs, at, side):
    if side != "both":
        return sympy_one_sided(pairs, at, side)
    left = sympy_one_sided(pairs, at, "left")
    right = sympy_one_sided(pairs, at, "right")
    if left is None or right is None or sp.simplify(left - right) != 0:
        return None
    return left


def program_value(fields):
    """'none' or 'TYPED<TAB>NUMBER' as an exact SymPy number, or None."""
    if fields[0] == "none":
        return None
    return sp.nsimplify(parse_expr(fields[0], local_dict={"x": X}, transformations=TRANSFORMS), rational=True)


def check_function(job):
    probe, seed = job
    rng = random.Random(seed)
    text, pieces, queries = make_function(rng)
    args = [probe, "piecewise", text]
    for q in queries:
        args += ["--at", typed_number(q)]
        for side in ("left", "right", "both"):
            args += ["--limit", typed_number(q), side]
    out = subprocess.run(args, capture_output=True, text=True, timeout=60)
    messages = []
    if out.returncode != 0:
        return 1, 1, ["%s: probe failed (%d): %s" % (text, out.returncode, out.stderr.strip()[:200])]
    lines = out.stdout.splitlines()
    header = dict(line.split("\t", 1) for line in lines[:4])
    if header.get("pieces") != str(len(pieces)):
        messages.append("%s: read as %s pieces, written with %d" % (text, header.get("pieces"), len(pieces)))
    pairs = sp.Piecewise(*pieces, evaluate=False).as_expr_set_pairs()
    checked = 0
    for line in lines[4:]:
        fields = line.split("\t")
        try:
            if fields[0] == "at":
                at = sp.Rational(fields[1])
                want = sympy_value(pieces, at)
                got = program_value(fields[2:])
                what = "value at %s" % fields[1]
            else:
                at = sp.Rational(fields[1])
                want = sympy_limit(pairs, at, fields[2])
                got = program_value(fields[3:])
                what = "limit at %s (%s)" % (fields[1], fields[2])
            checked += 1
            if (want is None) != (got is None) or (want is not None and sp.simplify(want - got) != 0):
                raise Mismatch("%s: %s is %s, SymPy says %s" % (text, what, "none" if got is None else got,
                                                                 "none" if want is None else want))
        except Mismatch as error:
            messages.append(str(error))
        except Exception as error:  # a line the oracle cannot read is a fault too
            messages.append("%s: cannot check '%s': %s" % (text, line, error))
    return checked, len(messages), messages


FUNCTIONS = 150
SEED = 1


def jobs(probe, full_seeds):
    return [(probe, SEED * 100003 + i) for i in range(full_seeds or FUNCTIONS)]


def run_job(job):
    checked, failed, messages = check_function(job)
    return checked, failed, ["FAIL " + message for message in messages]
