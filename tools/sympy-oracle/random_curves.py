#!/usr/bin/env python3
"""Checks the curves the coordinate plane draws for random functions.

The functions come from a generator of this check's own, seeded with fixed
seeds, in families: rational functions (factored and expanded, integer and
decimal coefficients, holes, even poles, poles closer than a sample step),
logarithms, roots and negative powers, e^(1/(x - a)) and its products,
steps (sign-like quotients, floors, logistic steps), trigonometric
functions and quotients, inverse-trigonometric compositions, sums of
two of these, poles of order three to five, floors of falling and of curved
arguments and floors times or plus a polynomial, logarithms of products and
quotients and products with logarithms, trigonometric functions of curved
arguments, steep continuous curves, functions of angles on an axis in
degrees, and a few cases written out that have been drawn wrong before. Each is built as a small tree that writes the typed text and
evaluates itself with mpmath, and it knows the places where it may break:
the zeros of its denominators and arguments, its steps and the ends of its
domain. mpmath tells at each place, from values ever closer on either
side, whether it is a pole, a hole, a step or an end.

Each function is plotted by
`PROBE plane-function TEXT - --window XMIN XMAX YMIN YMAX [--units 2|3 1] --points`
and its output must show what a teacher would draw:

  off-curve    every vertex is on the function (an end on the top or bottom
               edge on the side the function is, a vertex on a side edge
               near it);
  across       no piece runs across a pole or a step, and no stroke is
               vertical;
  asymptote    a dashed line at every pole in the window and none elsewhere;
  hole         one circle at every hole, at its limit, and no other mark
               there;
  mark-at-pole no dot or open circle beside a pole;
  branch-end   each branch beside a pole runs to its own edge, to its finite
               limit, or, where no double reaches the edge, to within a
               rounding of the pole;
  arrow        an arrowhead only at an end on the window's edge where the
               function goes on beyond it; none on a floor;
  missing      every stretch between breaks where the function passes
               through the window has a vertex;
  step-mark    each side of a step marked as a floor's: a dot where the
               function takes that side's value, an open circle where not;
  wrong-mark   every dot where the function takes that value (a step's side
               it takes, an isolated point, an end of its domain it
               includes), every open circle at a hole or at a step's side
               or an end it does not take;
  double-mark  no two marks at one place;
  no-arrow     an arrowhead at every end where the function leaves the
               window;
  chord        the stroke between two vertices stays within 15 twips of the
               function;
  cut-short    every piece runs to the window's edge, a break or a mark,
               and wherever the function passes inside the window a piece
               is drawn;
  edge-height  an end on the window's edge stands where the function meets
               that edge, within 2 twips.

random_curves_selftest.py runs the check on drawings spoiled one way at a
time, each of which it must fail.

Usage (standalone):
  random_curves.py PROBE [--family F] [--kind K] [--verbose] [--count N]
In the outside checks it is run by run_all.py as a module of CHECKS.
"""

import argparse
import bisect
import math
import multiprocessing
import os
import random
import subprocess
import sys
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

mp.dps = 40

WINDOWS = {
    "default": (-10, 10, -10, 10),
    "wide": (-100, 100, -100, 100),
    "tall": (-2, 2, -50, 50),
    "flat": (-20, 20, -2, 2),
    "off-origin": (2, 8, 3, 30),
    "edge-pole": (-3, 5, -10, 10),  # the function gets a pole at x = -3
}
WINDOW_ORDER = list(WINDOWS)
# Windows for angles in degrees.
DEGREE_WINDOWS = {
    "turn": (-360, 360, -3, 3),
    "two-turns": (-720, 720, -10, 10),
    "half-turn": (-180, 180, -10, 10),
    "positive": (0, 360, -5, 5),
}
WINDOWS.update(DEGREE_WINDOWS)

FAMILIES = ["rational", "log", "root", "exp", "step", "trig", "invtrig", "sum", "pole3", "floor2", "logprod",
            "trig2", "steep", "degree", "fixed"]
KINDS = ["syntax", "off-curve", "across", "asymptote", "hole", "mark-at-pole", "branch-end", "arrow",
         "missing", "step-mark", "wrong-mark", "double-mark", "no-arrow", "chord", "cut-short", "edge-height",
         "internal"]
# The probe's plane is 5760 twips (four inches) each way, with no equal
# scale (tools/zpc-probe/PlaneCommands.cpp): a unit of x is 5760 / width
# twips, a unit of y 5760 / height.
PLOT_TWIPS = 5760.0
# How far, in twips, the stroke between two vertices may stand from the
# curve, within the curve's 20-twip pen (kCurveWidth): the tracer samples
# 14 twips apart, and where the curve turns sharply between two samples
# (the knee beside a pole) the stroke cuts the corner by up to that much;
# a long run whose points turn by less than half a degree, which the
# tracer drops, stands up to some 13 twips off.
CHORD_TWIPS = 15.0
# An end on the window's edge stands where f meets that edge, within this:
# the tracer finds the crossing between two samples, a rounding off it.
EDGE_TWIPS = 2.0
# A vertex this near the curve, in twips, is on it: beside a hole that
# 1/ln|x| dives into, or a domain's end, the last double before the place
# reads a value far from the limit, a millionth of a twip away from it.
VERTEX_TWIPS = 1.0
# Marks at one place, and a mark at the place it stands for, within this:
# the probe's places are roundings of doubles, a millionth of a twip off.
MARK_TWIPS = 0.05
# The open circle's radius (kOpenRingRadius), and half the curve's pen: a
# curve that stops this near a mark's centre runs into its ring.
RING_TWIPS = 40.0
PEN_HALF_TWIPS = 10.0
# Distinct cases per family in the fixed sample (the fixed family has its
# own); a longer run scales it.
CI_COUNT = 78
BASE_SEED = 142000
MESSAGES_PER_CASE = 4


# ---------------------------------------------------------------------------
# Expression trees: typed text, mpmath value and float value of one function.

def fmt_number(q):
    """A Fraction whose denominator divides a power of ten, as the probe reads it."""
    q = Fraction(q)
    if q.denominator == 1:
        return str(q.numerator)
    sign = "-" if q < 0 else ""
    q = abs(q)
    digits = 0
    while (q * 10 ** digits).denominator != 1:
        digits += 1
        if digits > 12:
            raise ValueError("not a decimal: %s" % q)
    whole = q * 10 ** digits
    text = str(whole.numerator).rjust(digits + 1, "0")
    return sign + (text[:-digits] + "." + text[-digits:]).rstrip("0").rstrip(".")


class Node:
    """op: 'c' constant, 'x', 'poly' (coefficients, highest first), '+', '*',
    '/', 'pow' (rational exponent), 'neg', and the named functions."""

    def __init__(self, op, *args, value=None):
        self.op = op
        self.args = args
        self.value = value

    # Precedence: 1 sum, 2 product/quotient, 3 power/negation, 4 atom.
    def text(self):
        return self._text()[0]

    def _text(self):
        op = self.op
        if op == "c":
            t = fmt_number(self.value)
            return (("(" + t + ")") if self.value < 0 else t), 4
        if op == "x":
            return "x", 4
        if op == "poly":
            return poly_text(self.value), (1 if sum(1 for c in self.value if c) > 1 else 2)
        if op == "+":
            a, b = self.args
            ta = a._text()[0]
            tb, lb = b._text()
            if b.op == "neg":
                return ta + "-" + b.args[0].wrap(2), 1
            return ta + "+" + tb, 1
        if op == "-":
            a, b = self.args
            return a._text()[0] + "-" + b.wrap(2), 1
        if op == "*":
            a, b = self.args
            return a.wrap(2) + "*" + b.wrap(2), 2
        if op == "/":
            a, b = self.args
            return a.wrap(2) + "/" + b.wrap(4), 2
        if op == "neg":
            return "-" + self.args[0].wrap(2), 2
        if op == "pow":
            base = self.args[0]
            q = Fraction(self.value)
            e = fmt_number(q) if q.denominator == 1 else "%d/%d" % (q.numerator, q.denominator)
            if q.denominator != 1 or q < 0:
                e = "(" + e + ")"
            return base.wrap(4) + "^" + e, 3
        if op == "exp":
            return "e^(" + self.args[0].text() + ")", 3
        return op + "(" + self.args[0].text() + ")", 4

    def wrap(self, level):
        t, l = self._text()
        return t if l >= level else "(" + t + ")"

    def has(self, op):
        return self.op == op or any(a.has(op) for a in self.args)

    # Values: None where the function has no real value.
    def mp(self, x):
        op = self.op
        if op == "c":
            return mpf(self.value.numerator) / self.value.denominator
        if op == "x":
            return x
        if op == "poly":
            total = mpf(0)
            for c in self.value:
                total = total * x + mpf(c.numerator) / c.denominator
            return total
        vals = [a.mp(x) for a in self.args]
        if any(v is None for v in vals):
            return None
        v = vals[0]
        if op == "+":
            return v + vals[1]
        if op == "-":
            return v - vals[1]
        if op == "*":
            return v * vals[1]
        if op == "/":
            return None if vals[1] == 0 else v / vals[1]
        if op == "neg":
            return -v
        if op == "pow":
            q = Fraction(self.value)
            if v == 0:
                return None if q < 0 else mpf(0)
            if v < 0:
                if q.denominator % 2 == 0:
                    return None
                r = mpmath.power(-v, mpf(q.numerator) / q.denominator)
                return -r if q.numerator % 2 else r
            return mpmath.power(v, mpf(q.numerator) / q.denominator)
        if op == "sqrt":
            return None if v < 0 else mpmath.sqrt(v)
        if op == "abs":
            return abs(v)
        if op == "ln":
            return None if v <= 0 else mpmath.log(v)
        if op == "exp":
            return mpmath.exp(v)
        if op == "floor":
            return mpmath.floor(v)
        if self.value == "deg":
            v = v * mp.pi / 180
        if op in ("sin", "cos", "tan"):
            return getattr(mpmath, op)(v)
        if op == "sec":
            c = mpmath.cos(v)
            return None if c == 0 else 1 / c
        if op == "csc":
            s = mpmath.sin(v)
            return None if s == 0 else 1 / s
        if op == "cot":
            s = mpmath.sin(v)
            return None if s == 0 else mpmath.cos(v) / s
        if op in ("asin", "acos"):
            return None if abs(v) > 1 else getattr(mpmath, op)(v)
        if op == "atan":
            return mpmath.atan(v)
        raise ValueError(op)

    def fl(self, x):
        """The value in doubles, for dense sampling only."""
        try:
            return self._fl(x)
        except (ZeroDivisionError, ValueError, OverflowError):
            return None

    def _fl(self, x):
        op = self.op
        if op == "c":
            return float(self.value)
        if op == "x":
            return x
        if op == "poly":
            total = 0.0
            for c in self.value:
                total = total * x + float(c)
            return total
        vals = [a._fl(x) for a in self.args]
        if any(v is None for v in vals):
            return None
        v = vals[0]
        if op == "+":
            return v + vals[1]
        if op == "-":
            return v - vals[1]
        if op == "*":
            return v * vals[1]
        if op == "/":
            return v / vals[1]
        if op == "neg":
            return -v
        if op == "pow":
            q = Fraction(self.value)
            if v < 0:
                if q.denominator % 2 == 0:
                    return None
                r = (-v) ** float(q)
                return -r if q.numerator % 2 else r
            return v ** float(q)
        if op == "sqrt":
            return math.sqrt(v)
        if op == "abs":
            return abs(v)
        if op == "ln":
            return math.log(v)
        if op == "exp":
            return math.exp(v) if v < 700 else math.inf
        if op == "floor":
            return float(math.floor(v))
        if self.value == "deg":
            v = v * DEGREE
        if op == "sec":
            return 1 / math.cos(v)
        if op == "csc":
            return 1 / math.sin(v)
        if op == "cot":
            return math.cos(v) / math.sin(v)
        if op in ("asin", "acos"):
            return None if abs(v) > 1 else getattr(math, op)(v)
        return getattr(math, op)(v)


    def fast(self):
        """The value in doubles as one compiled function, for the checks that
        sample the curve by the thousand; None where it has no value."""
        if getattr(self, "_fast", None) is None:
            body = eval("lambda x: " + self._src(), FAST_NAMES)  # noqa: S307 - our own text

            def value(x):
                try:
                    v = body(x)
                except (ZeroDivisionError, ValueError, OverflowError):
                    return None
                return v if v == v else None

            self._fast = value
        return self._fast

    def _src(self):
        op = self.op
        if op == "c":
            return repr(float(self.value))
        if op == "x":
            return "x"
        if op == "poly":
            out = repr(float(self.value[0]))
            for c in self.value[1:]:
                out = "(%s*x+%r)" % (out, float(c))
            return out
        a = [n._src() for n in self.args]
        if op in ("+", "-", "*", "/"):
            return "(%s%s%s)" % (a[0], op, a[1])
        if op == "neg":
            return "(-%s)" % a[0]
        if op == "pow":
            q = Fraction(self.value)
            return "_pow(%s,%d,%d)" % (a[0], q.numerator, q.denominator)
        if op == "floor":
            return "float(floor(%s))" % a[0]
        v = ("(%s*%r)" % (a[0], DEGREE)) if self.value == "deg" else a[0]
        if op == "sec":
            return "(1/cos(%s))" % v
        if op == "csc":
            return "(1/sin(%s))" % v
        if op == "cot":
            return "_cot(%s)" % v
        if op == "ln":
            return "log(%s)" % v
        if op == "exp":
            return "_exp(%s)" % v
        return "%s(%s)" % (op, v)


DEGREE = math.pi / 180


def _fast_pow(v, p, q):
    if v < 0:
        if q % 2 == 0:
            raise ValueError
        r = (-v) ** (p / q)
        return -r if p % 2 else r
    if v == 0 and p < 0:
        raise ZeroDivisionError
    return v ** (p / q)


FAST_NAMES = {"_pow": _fast_pow, "floor": math.floor, "sin": math.sin, "cos": math.cos, "tan": math.tan,
              "_cot": lambda v: math.cos(v) / math.sin(v), "log": math.log, "sqrt": math.sqrt, "abs": abs,
              "_exp": lambda v: math.exp(v) if v < 700 else math.inf, "asin": math.asin, "acos": math.acos,
              "atan": math.atan, "__builtins__": {"float": float}}


def poly_text(coeffs):
    """Coefficients highest first, as '2x^3-8x^2-26x+104'."""
    n = len(coeffs) - 1
    out = ""
    for i, c in enumerate(coeffs):
        c = Fraction(c)
        if c == 0:
            continue
        p = n - i
        mag = fmt_number(abs(c))
        if p == 0:
            term = mag
        else:
            term = ("" if mag == "1" else mag) + ("x" if p == 1 else "x^%d" % p)
        out += ("-" if c < 0 else ("+" if out else "")) + term
    return out or "0"


def C(v):
    return Node("c", value=Fraction(v))


X = Node("x")


def add(a, b):
    return Node("+", a, b)


def sub(a, b):
    return Node("-", a, b)


def mul(a, b):
    return Node("*", a, b)


def div(a, b):
    return Node("/", a, b)


def fn(name, a, degrees=False):
    return Node(name, a, value="deg" if degrees else None)


def powq(a, q):
    return Node("pow", a, value=Fraction(q))


def lin(a):
    """x - a, written as the typed text would be."""
    a = Fraction(a)
    if a == 0:
        return X
    return sub(X, C(a)) if a > 0 else add(X, C(-a))


def poly_from_roots(roots, lead=1):
    coeffs = [Fraction(lead)]
    for r in roots:
        r = Fraction(r)
        nxt = coeffs + [Fraction(0)]
        for i in range(1, len(nxt)):
            nxt[i] -= r * coeffs[i - 1]
        coeffs = nxt
    return coeffs


def product(factors):
    node = factors[0]
    for f in factors[1:]:
        node = mul(node, f)
    return node


def M(q):
    """A Fraction (or int) as an mpf."""
    q = Fraction(q)
    return mpf(q.numerator) / q.denominator


class Special:
    """A place where the function may break. hint: 'undef' (no value there),
    'left'/'right' (takes that side's limit there), 'def' (has a value),
    'isolated' (a value there only)."""

    def __init__(self, x, hint, value=None):
        self.x = M(x) if isinstance(x, (Fraction, int)) else mpf(x)
        self.hint = hint
        self.value = value


# ---------------------------------------------------------------------------
# The generator.

def step_of(window):
    return (window[1] - window[0]) * 14 / 5760


def dec(rng, lo, hi, places):
    """A decimal in [lo, hi] with at most `places` decimals."""
    scale = 10 ** places
    # A range narrower than the decimals takes one more place.
    while math.ceil(lo * scale) > math.floor(hi * scale):
        scale *= 10
    return Fraction(rng.randint(math.ceil(lo * scale), math.floor(hi * scale)), scale)


def place(rng, window, margin=0.05):
    xmin, xmax = window[0], window[1]
    w = xmax - xmin
    return dec(rng, xmin + margin * w, xmax - margin * w, rng.choice([0, 1, 1, 2]))


def edge_pole(window):
    return Fraction(window[0])


def gen_rational(rng, window, forced):
    w = window[1] - window[0]
    step = step_of(window)
    poles = [forced] if forced is not None else [place(rng, window)]
    kind = rng.choice(["hole", "even", "close", "plain", "hole-near-pole", "irrational", "irrational-hole",
                       "fractional", "fractional"])
    if kind == "fractional" and forced is None:
        # poles at fractions such as 1/3 and 1/2, which samples may hit
        a, c = rng.choice([2, 3, 6, 7]), rng.choice([2, 3, 4, 6])
        lim = max(1, int(min(abs(window[0]), abs(window[1]), 6)))
        b, d = rng.randint(-lim * a, lim * a), rng.randint(-lim * c, lim * c)
        if Fraction(b, a) == Fraction(d, c):
            d += 1
        den = Node("poly", value=poly_from_roots([Fraction(b, a), Fraction(d, c)], a * c))
        num_roots = [place(rng, window, 0.0)] if rng.random() < 0.7 else []
        num = Node("poly", value=poly_from_roots(num_roots, rng.choice([1, -3, 2]))) if num_roots else C(1)
        return div(num, den), [Special(Fraction(b, a), "undef"), Special(Fraction(d, c), "undef")], 1
    if kind == "fractional":
        kind = "plain"
    num_roots = []
    den_roots = list(poles)
    specials = []
    if kind == "hole":
        h = place(rng, window)
        num_roots.append(h)
        den_roots.append(h)
    elif kind == "hole-near-pole":
        h = poles[0] + rng.choice([-1, 1]) * dec(rng, 2 * step, 0.02 * w + 3 * step, 2)
        num_roots.append(h)
        den_roots.append(h)
    elif kind == "even":
        den_roots.append(poles[0])
    elif kind == "close":
        den_roots.append(poles[0] + rng.choice([-1, 1]) * dec(rng, 0.15 * step, 0.9 * step, 4))
    elif kind == "irrational":
        pass
    if rng.random() < 0.6:
        num_roots.append(place(rng, window, 0.0))
    lead_num = rng.choice([1, 1, 2, -1, -3, Fraction(1, 2)])
    lead_den = rng.choice([1, 1, 1, 2])
    expanded = rng.random() < 0.5
    for r in den_roots:
        specials.append(Special(r, "undef"))
    if kind == "irrational-hole":
        h = place(rng, window)
        num_roots.append(h)
        den_roots.append(h)
        kind = "irrational"
        den_roots = [h]
        specials = [Special(h, "undef")]
    if kind == "irrational":
        c = dec(rng, 0.5, min(60, (w / 2) ** 2 * 0.8), rng.choice([0, 1]))
        centre = Fraction(0) if window[0] < 0 < window[1] else Fraction((window[0] + window[1]) // 2)
        den_quad = poly_from_roots([], 1)
        # (x - m)^2 - c, poles m +- sqrt(c)
        den_quad = [Fraction(1), -2 * centre, centre * centre - c]
        specials.append(Special(M(centre) + mpmath.sqrt(mpf(c.numerator) / c.denominator), "undef"))
        specials.append(Special(M(centre) - mpmath.sqrt(mpf(c.numerator) / c.denominator), "undef"))
        rest = poly_from_roots(den_roots, lead_den)
        den_coeffs = poly_mul(rest, den_quad)
        den = Node("poly", value=den_coeffs)
        num = Node("poly", value=poly_from_roots(num_roots, lead_num)) if num_roots else C(lead_num)
        return div(num, den), specials, 1
    if expanded:
        num = Node("poly", value=poly_from_roots(num_roots, lead_num)) if num_roots else C(lead_num)
        den = Node("poly", value=poly_from_roots(den_roots, lead_den))
    else:
        nf = [lin(r) for r in num_roots]
        if lead_num != 1 or not nf:
            nf = [C(lead_num)] + nf
        df = [lin(r) for r in den_roots]
        if lead_den != 1:
            df = [C(lead_den)] + df
        if kind == "even" and rng.random() < 0.5:
            df = df[:-2] + [powq(lin(poles[0]), 2)]
        num = product(nf)
        den = product(df)
    return div(num, den), specials, 1


def poly_mul(a, b):
    out = [Fraction(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            out[i + j] += x * y
    return out


def gen_log(rng, window, forced):
    a = forced if forced is not None else place(rng, window)
    kind = rng.choice(["abs-lin", "abs-quad", "quad", "reflect", "scaled"])
    if kind == "abs-lin":
        return fn("ln", fn("abs", lin(a))), [Special(a, "undef")], 1
    if kind == "scaled":
        k = rng.choice([2, -1, Fraction(1, 2), 3])
        return add(mul(C(k), fn("ln", fn("abs", lin(a)))), C(rng.randint(-3, 3) or 1)), [Special(a, "undef")], 1
    if kind == "reflect":
        # ln(a - x): a pole on one side only
        arg = sub(C(a), X) if a != 0 else Node("neg", X)
        return fn("ln", arg), [Special(a, "undef")], 1
    b = place(rng, window)
    if forced is None and rng.random() < 0.5:
        # ln|x^2 - c|, poles at +- sqrt(c)
        lim = max(abs(window[0]), abs(window[1]))
        c = dec(rng, 0.3, min(lim * lim * 0.8, 80), rng.choice([0, 1, 2]))
        root = mpmath.sqrt(mpf(c.numerator) / c.denominator)
        arg = Node("poly", value=[Fraction(1), Fraction(0), -c])
        specials = [Special(root, "undef"), Special(-root, "undef")]
    else:
        arg = Node("poly", value=poly_from_roots([a, b], rng.choice([1, -1, 2])))
        specials = [Special(a, "undef"), Special(b, "undef")]
    if kind == "abs-quad":
        arg = fn("abs", arg)
    return fn("ln", arg), specials, 1


def gen_root(rng, window, forced):
    xmin, xmax = window[0], window[1]
    w = xmax - xmin
    if forced is not None:
        kind = rng.choice(["neg-half", "neg-third", "recip-sqrt"])
        a = forced
    else:
        kind = rng.choice(["semicircle", "semicircle", "quotient", "neg-half", "neg-third", "sqrt-lin",
                           "outside", "recip-sqrt"])
        a = place(rng, window)
    if kind in ("semicircle", "quotient", "outside"):
        # sqrt(c - (x - m)^2) and kin: ends at m +- r, sometimes just inside
        # an edge, where an arrowhead would be wrong.
        m = Fraction(0) if xmin < 0 < xmax else Fraction(xmin + xmax, 2)
        if rng.random() < 0.5:
            r = Fraction(xmax) - m - dec(rng, 0.004 * w, 0.03 * w, 2)
        else:
            r = dec(rng, 0.1 * w, 0.45 * w, 1)
        c = r * r if rng.random() < 0.5 else dec(rng, float(r * r) * 0.9, float(r * r), 1)
        if c <= 0:
            c = Fraction(1)
        inner = Node("poly", value=[Fraction(-1), 2 * m, c - m * m])
        root = mpmath.sqrt(mpf(c.numerator) / c.denominator)
        ends = [M(m) - root, M(m) + root]
        if kind == "semicircle":
            node = fn("sqrt", inner)
            if rng.random() < 0.5:
                node = mul(C(rng.choice([2, 3, Fraction(1, 2), -1])), node)
            return node, [Special(e, "def") for e in ends], 1
        if kind == "quotient":
            return div(lin(m), fn("sqrt", inner)), [Special(e, "undef") for e in ends], 1
        outer = Node("poly", value=[Fraction(1), -2 * m, m * m - c])
        return fn("sqrt", outer), [Special(e, "def") for e in ends], 1
    if kind == "neg-half":
        return powq(lin(a), Fraction(-1, 2)), [Special(a, "undef")], 1
    if kind == "neg-third":
        k = rng.choice([1, 2, -1])
        node = powq(lin(a), Fraction(-1, 3))
        return (node if k == 1 else mul(C(k), node)), [Special(a, "undef")], 1
    if kind == "recip-sqrt":
        return div(C(rng.choice([1, 2, 5])), fn("sqrt", lin(a))), [Special(a, "undef")], 1
    # sqrt(x - a) or sqrt(a - x)
    if rng.random() < 0.5:
        return fn("sqrt", lin(a)), [Special(a, "def")], 1
    return fn("sqrt", sub(C(a), X) if a else Node("neg", X)), [Special(a, "def")], 1


def gen_exp(rng, window, forced):
    a = forced if forced is not None else place(rng, window)
    e = Node("exp", div(C(1), lin(a)))
    kind = rng.choice(["plain", "plain", "scaled", "times-x", "over", "negative"])
    specials = [Special(a, "undef")]
    if kind == "scaled":
        return mul(C(rng.choice([2, -1, Fraction(1, 2), 3])), e), specials, 1
    if kind == "times-x":
        return mul(lin(place(rng, window)), e), specials, 1
    if kind == "over":
        b = place(rng, window)
        specials.append(Special(b, "undef"))
        return div(e, lin(b)), specials, 1
    if kind == "negative":
        return Node("exp", div(C(-1), lin(a))), specials, 1
    return e, specials, 1


def gen_step(rng, window, forced):
    xmin, xmax = window[0], window[1]
    w = xmax - xmin
    kind = rng.choice(["sign", "sign-quad", "floor", "floor", "logistic", "sign-plus"])
    a = place(rng, window)
    if kind in ("sign", "sign-plus"):
        if rng.random() < 0.3:
            # an irrational place: x + sqrt(n)
            n = rng.choice([2, 3, 5, 7])
            inner = add(X, fn("sqrt", C(n))) if xmin < -math.sqrt(n) else sub(X, fn("sqrt", C(n)))
            s = -mpmath.sqrt(n) if xmin < -math.sqrt(n) else mpmath.sqrt(n)
            node = div(fn("abs", inner), inner)
        else:
            node = div(fn("abs", lin(a)), lin(a))
            s = a
        if kind == "sign-plus":
            node = add(mul(C(rng.choice([2, 3, 5])), node), div(X, C(rng.choice([4, 2, 10]))))
        return node, [Special(s, "undef")], 1
    if kind == "sign-quad":
        lim = max(abs(xmin), abs(xmax))
        c = dec(rng, 0.5, min(lim * lim * 0.8, 70), rng.choice([0, 1]))
        q = Node("poly", value=[Fraction(1), Fraction(0), -c])
        root = mpmath.sqrt(mpf(c.numerator) / c.denominator)
        node = add(div(q, fn("abs", q)), div(X, C(4)))
        return node, [Special(root, "undef"), Special(-root, "undef")], 1
    if kind == "logistic":
        k = rng.choice([1, 1, 2, Fraction(1, 2)])
        node = div(C(1), add(C(1), Node("exp", div(C(k), lin(a)))))
        return node, [Special(a, "undef")], 1
    # floor(x/m + c): steps at least five samples apart, at most ~40 of them
    spacing = rng.choice([w / 40, w / 20, w / 10, w / 6])
    m = Fraction(max(1, round(spacing * 4)), 4)
    if m <= 5 * step_of(window):
        m = Fraction(math.ceil(6 * step_of(window) * 4), 4)
    sign = rng.choice([1, 1, -1])
    c = dec(rng, -1, 1, 1)
    g = add(div(X, C(sign * m)), C(c)) if c >= 0 else sub(div(X, C(sign * m)), C(-c))
    node = fn("floor", g)
    k = rng.choice([1, 1, 2, -1])
    if k != 1:
        node = mul(C(k), node)
    if rng.random() < 0.3:
        node = add(node, C(rng.randint(-3, 3) or 1))
    specials = []
    # x/(sign m) + c = n  ->  x = sign m (n - c)
    lo = min(xmin / (sign * m) + c, xmax / (sign * m) + c)
    hi = max(xmin / (sign * m) + c, xmax / (sign * m) + c)
    for n in range(math.floor(lo) - 1, math.ceil(hi) + 2):
        x = sign * m * (n - c)
        specials.append(Special(x, "right" if sign > 0 else "left"))
    return node, specials, 1


TRIG_POLES = {"tan": Fraction(1, 2), "sec": Fraction(1, 2), "csc": Fraction(0), "cot": Fraction(0)}


def trig_poles(name, b, c, window, pi_offset=None):
    """x where b x + c = (offset + k) pi."""
    off = TRIG_POLES[name] if pi_offset is None else pi_offset
    b = mpf(b.numerator) / b.denominator
    c = mpf(c.numerator) / c.denominator
    out = []
    lo, hi = window[0] - 1, window[1] + 1
    kmin = int(mpmath.floor(min(b * lo + c, b * hi + c) / mp.pi)) - 2
    kmax = int(mpmath.ceil(max(b * lo + c, b * hi + c) / mp.pi)) + 2
    for k in range(kmin, kmax + 1):
        x = ((off + k) * mp.pi - c) / b
        if lo <= x <= hi:
            out.append(x)
    return out


def gen_trig(rng, window, forced):
    w = window[1] - window[0]
    kind = rng.choice(["plain", "plain", "plain", "tanq", "sinq", "xsin", "cosq"])
    if kind == "plain" or forced is not None:
        name = rng.choice(["tan", "sec", "csc", "cot"])
        bs = [Fraction(1), Fraction(2), Fraction(1, 2), Fraction(3), Fraction(3, 2)]
        if w > 50:
            bs = [Fraction(1), Fraction(1, 2), Fraction(1, 4)]
        b = rng.choice(bs)
        c = rng.choice([Fraction(0), Fraction(0), Fraction(1), Fraction(-1, 2), Fraction(3, 10)])
        if forced is not None:
            name = rng.choice(["csc", "cot"])
            b, c = Fraction(1), -forced
        arg = X if (b == 1 and c == 0) else (mul(C(b), X) if c == 0 else add(mul(C(b), X), C(c)) if c > 0
                                               else sub(mul(C(b), X), C(-c)))
        if b == 1 and c != 0:
            arg = lin(-c)
        node = fn(name, arg)
        k = rng.choice([1, 1, 2, -1, Fraction(1, 2)])
        if k != 1:
            node = mul(C(k), node)
        return node, [Special(p, "undef") for p in trig_poles(name, b, c, window)], 3
    if kind == "tanq":
        b = rng.choice([Fraction(1), Fraction(2), Fraction(1, 2)] if w <= 50 else [Fraction(1, 2), Fraction(1, 4)])
        node = div(fn("tan", mul(C(b), X) if b != 1 else X), X)
        return node, [Special(0, "undef")] + [Special(p, "undef") for p in trig_poles("tan", b, Fraction(0), window)], 3
    if kind == "sinq":
        b = rng.choice([Fraction(1), Fraction(2), Fraction(3)])
        return div(fn("sin", mul(C(b), X) if b != 1 else X), X), [Special(0, "undef")], 3
    if kind == "cosq":
        return div(sub(C(1), fn("cos", X)), X), [Special(0, "undef")], 3
    return div(X, fn("sin", X)), [Special(p, "undef") for p in trig_poles("csc", Fraction(1), Fraction(0), window)], 3


def gen_invtrig(rng, window, forced):
    kind = rng.choice(["acos-cot", "acos-tan", "asin-tan", "asin-cot", "asin-sec", "acos-sec", "tan-asin",
                       "tan-acos", "sec-acos", "sec-asin", "csc-acos", "cot-asin", "atan-tan"])
    outer, inner = kind.split("-")
    node = fn(outer, fn(inner, X))
    specials = []
    if inner in ("cot", "tan") and outer in ("acos", "asin"):
        # |tan x| = 1 or |cot x| = 1 at pi/4 + k pi/2: the ends of the domain
        specials = [Special(p, "def") for p in trig_poles("tan", Fraction(1), Fraction(0), window, Fraction(1, 4))]
        specials += [Special(p, "def") for p in trig_poles("tan", Fraction(1), Fraction(0), window, Fraction(3, 4))]
    elif inner == "sec":
        vals = {"asin": (mp.pi / 2, -mp.pi / 2), "acos": (mpf(0), mp.pi)}[outer]
        for p in trig_poles("csc", Fraction(1), Fraction(0), window):
            even = int(mpmath.nint(p / mp.pi)) % 2 == 0
            specials.append(Special(p, "isolated", vals[0] if even else vals[1]))
    elif inner == "tan" and outer == "atan":
        specials = [Special(p, "undef") for p in trig_poles("tan", Fraction(1), Fraction(0), window)]
    elif inner in ("asin", "acos"):
        specials = [Special(-1, "def"), Special(1, "def")]
        if (outer, inner) in (("tan", "acos"), ("sec", "acos"), ("cot", "asin")):
            specials.append(Special(0, "undef"))
    if rng.random() < 0.3:
        node = mul(C(rng.choice([2, -1, Fraction(1, 2)])), node)
    return node, specials, 3


def nice_at_least(v):
    """The first of 1, 2, 4, 5, 8, 10, 20... (and their fractions) not below v."""
    for e in range(-3, 8):
        for m in (1, 2, 4, 5, 8):
            c = Fraction(m) * Fraction(10) ** e
            if c >= v:
                return c
    return Fraction(10) ** 8


def gen_pole3(rng, window, forced):
    """Poles of order 3 to 5, odd ones changing sign and even ones not."""
    a = forced if forced is not None else place(rng, window)
    n = rng.choice([3, 4, 5])
    den = powq(lin(a), n)
    kind = rng.choice(["plain", "numer", "shifted"])
    if kind == "plain":
        node = div(C(rng.choice([1, 1, 2, -1, 5])), den)
    elif kind == "numer":
        node = div(lin(place(rng, window, 0.0)), den)
    else:
        node = add(div(C(rng.choice([1, -2, 3])), den), C(rng.randint(-4, 4) or 2))
    return node, [Special(a, "undef")], 1


def linear_floor_steps(scale, offset, window, hint_rising):
    """x where x/scale + offset is a whole number."""
    xmin, xmax = window[0], window[1]
    ends = sorted((Fraction(xmin) / scale + offset, Fraction(xmax) / scale + offset))
    rising = scale > 0
    hint = hint_rising if rising else ("left" if hint_rising == "right" else "right")
    return [Special(scale * (n - offset), hint) for n in range(math.floor(ends[0]) - 1, math.ceil(ends[1]) + 2)]


def gen_floor2(rng, window, forced):
    """Floors of falling and of curved arguments, and floors times or plus
    a polynomial: steps whose sides are no longer level."""
    xmin, xmax = window[0], window[1]
    w = xmax - xmin
    lim = max(abs(xmin), abs(xmax))
    step = step_of(window)
    kind = rng.choice(["falling", "curved", "times", "plus"])
    m = nice_at_least(max(w / 24, 8 * step))
    c = dec(rng, -1, 1, 1)
    if kind == "curved":
        # floor(x^2/c): steps at +-sqrt(c n), at least eight samples apart
        # and at most some forty of them.
        c2 = nice_at_least(max(16 * lim * step, lim * lim / 40))
        node = fn("floor", div(powq(X, 2), C(c2)))
        specials = []
        for n in range(1, int(lim * lim / c2) + 2):
            r = mpmath.sqrt(M(c2 * n))
            specials += [Special(r, "right"), Special(-r, "left")]
        if rng.random() < 0.5:
            node = sub(node, C(rng.choice([Fraction(1, 2), 3, 1])))
        return node, specials, 1
    if kind == "falling":
        # floor(-x/m + c) - d: the value at a step is the left side's
        g = add(div(Node("neg", X), C(m)), C(c)) if c >= 0 else sub(div(Node("neg", X), C(m)), C(-c))
        if m == 1 and c == 0:
            g = Node("neg", X)
        node = sub(fn("floor", g), C(rng.choice([Fraction(1, 2), 1, 2])))
        return node, linear_floor_steps(-m, c, window, "right"), 1
    g = div(X, C(m)) if m != 1 else X
    specials = linear_floor_steps(m, Fraction(0), window, "right")
    if kind == "times":
        # (x - b) floor(x/m): a step of height zero where x = b
        b = rng.choice([Fraction(0), Fraction(0), place(rng, window, 0.2)])
        node = mul(lin(b), fn("floor", g))
        return node, specials, 1
    node = add(fn("floor", g), div(X, C(rng.choice([1, 2, 4]))) if rng.random() < 0.5 else X)
    return node, specials, 1


def gen_logprod(rng, window, forced):
    """Logarithms of quotients, and products and quotients with logarithms:
    poles, and holes where the logarithm's argument is zero."""
    a = forced if forced is not None else place(rng, window)
    kinds = ["quotient", "reciprocal", "product"] if forced is not None else \
        ["quotient", "reciprocal", "product", "product", "times", "times-square", "times-sine", "over"]
    kind = rng.choice(kinds)
    ln_a = fn("ln", fn("abs", lin(a)))
    if kind == "product":
        # ln|(x - a)(x - b)|, or without the bars no values between a and b
        b = place(rng, window)
        if b == a:
            b += 1
        inner = mul(lin(a), lin(b))
        if rng.random() < 0.5:
            inner = fn("abs", inner)
        return fn("ln", inner), [Special(a, "undef"), Special(b, "undef")], 1
    if kind == "quotient":
        b = place(rng, window)
        if b == a:
            b += 1
        return fn("ln", fn("abs", div(lin(a), lin(b)))), [Special(a, "undef"), Special(b, "undef")], 1
    if kind == "reciprocal":
        node = fn("ln", fn("abs", div(C(1), lin(a))))
        if rng.random() < 0.4:
            node = mul(C(rng.choice([2, -1, Fraction(1, 2)])), node)
        return node, [Special(a, "undef")], 1
    # Where a product or quotient has no value but one limit from both
    # sides, that limit is told here: ln|x| tends to its limit too slowly
    # for the values beside the place to show it (1/ln|x| is -0.018 at 1e-24).
    hole = Special(a, "undef", value=mpf(0))
    if kind == "times":
        return mul(lin(a), ln_a), [hole], 1
    if kind == "times-square":
        return mul(powq(lin(a), 2), ln_a), [hole], 1
    if kind == "times-sine":
        return mul(fn("sin", lin(a)), ln_a), [hole], 3
    # 1/ln|x - a|: a hole at a, poles at a +- 1
    return div(C(rng.choice([1, 1, 2, -1])), ln_a), [hole, Special(M(a) - 1, "undef"), Special(M(a) + 1, "undef")], 1


def gen_trig2(rng, window, forced):
    """Trigonometric functions of curved arguments: sin(x^2/c), tan(x^2/c),
    and cos(c/(x - a)) with a off the window's left edge."""
    xmin, xmax = window[0], window[1]
    lim = max(abs(xmin), abs(xmax))
    step = step_of(window)
    kind = rng.choice(["sin-square", "cos-square", "tan-square", "cos-reciprocal"])
    if kind in ("sin-square", "cos-square"):
        # a period of at least twenty samples at the far edge
        c = nice_at_least(20 * lim * step / math.pi)
        node = fn(kind[:3], div(powq(X, 2), C(c)) if c != 1 else powq(X, 2))
        if rng.random() < 0.4:
            node = mul(C(rng.choice([2, 3, Fraction(1, 2)])), node)
        return node, [], 3
    if kind == "tan-square":
        # poles at +-sqrt(c (pi/2 + k pi)), at least ten samples apart
        c = nice_at_least(max(20 * lim * step / math.pi, lim * lim / 60))
        node = fn("tan", div(powq(X, 2), C(c)) if c != 1 else powq(X, 2))
        specials = []
        k = 0
        while True:
            r = mpmath.sqrt(M(c) * (mp.pi / 2 + k * mp.pi))
            if r > lim + 1:
                break
            specials += [Special(r, "undef"), Special(-r, "undef")]
            k += 1
        return node, specials, 3
    # cos(c/(x - a)): the pole off the window, the period near the left
    # edge some twenty samples
    d = Fraction(max(1, round(Fraction(xmax - xmin) / 10)))
    a = Fraction(0) if xmin > 0 else Fraction(xmin) - d
    near = float(xmin - a)
    top = max(1.0, 2 * math.pi * near * near / (20 * step))
    c = dec(rng, top / 4, top, 0)
    node = fn("cos", div(C(c), lin(a)))
    return node, [], 3


def gen_steep(rng, window, forced):
    """Continuous curves that rise steeply or sharply between flat tails:
    logistic steps, high odd powers, tanh-like and arctangent steps."""
    xmin, xmax = window[0], window[1]
    a = place(rng, window, 0.15)
    s = rng.choice([10, 20, 40, 100])
    kind = rng.choice(["logistic", "power", "tanh", "atan"])
    if kind == "logistic":
        node = div(C(rng.choice([1, 2, 5])), add(C(1), Node("exp", Node("neg", mul(C(s), lin(a))))))
    elif kind == "power":
        n = rng.choice([5, 7, 9])
        lim = max(abs(xmin), abs(xmax))
        node = div(powq(lin(a), n), C(nice_at_least(Fraction(lim) ** n / 1000)))
    elif kind == "tanh":
        node = sub(div(C(2), add(C(1), Node("exp", Node("neg", mul(C(2 * s), lin(a)))))), C(1))
    else:
        # an axis of plain units reads angles, atan's too, in degrees
        return fn("atan", mul(C(s), lin(a))), [], 3
    return node, [], 1


def degree_poles(name, b, c, window):
    """x in degrees where b x + c is a pole of name, c in degrees."""
    off = {"tan": 90, "sec": 90, "csc": 0, "cot": 0}[name]
    out = []
    lo, hi = window[0] - 1, window[1] + 1
    kmin = math.floor((min(b * lo, b * hi) + c - off) / 180) - 1
    kmax = math.ceil((max(b * lo, b * hi) + c - off) / 180) + 1
    for k in range(kmin, kmax + 1):
        x = Fraction(off + 180 * k - c) / b
        if lo <= x <= hi:
            out.append(x)
    return out


def gen_degree(rng, window, forced):
    """Trigonometric functions on an axis in degrees (and on a plain axis,
    which reads angles in degrees too)."""
    name = rng.choice(["sin", "cos", "tan", "sec", "csc", "cot", "sin", "cos"])
    b = rng.choice([Fraction(1), Fraction(1), Fraction(2), Fraction(1, 2), Fraction(3)])
    c = rng.choice([0, 0, 30, -45, 90])
    arg = X if b == 1 else mul(C(b), X)
    if c:
        arg = add(arg, C(c)) if c > 0 else sub(arg, C(-c))
    node = fn(name, arg, degrees=True)
    if rng.random() < 0.4:
        node = mul(C(rng.choice([2, 3, -1, Fraction(1, 2)])), node)
    specials = [] if name in ("sin", "cos") else [Special(p, "undef") for p in degree_poles(name, b, c, window)]
    return node, specials, rng.choice([2, 2, 1])


def fixed_cases():
    """Cases written out, each a drawing that has gone wrong before."""
    r8 = mpmath.sqrt(8)
    logistic = div(C(1), add(C(1), Node("exp", Node("neg", mul(C(40), lin(Fraction(-157, 100)))))))
    floor_sq = fn("floor", div(powq(X, 2), C(8)))
    sq_steps = []
    for n in range(1, 20):
        sq_steps += [Special(mpmath.sqrt(8 * n), "right"), Special(-mpmath.sqrt(8 * n), "left")]
    ln_x = fn("ln", fn("abs", X))
    zero_hole = Special(0, "undef", value=mpf(0))
    default = (-10, 10, -10, 10)
    return [
        (div(C(1), powq(X, 3)), default, [Special(0, "undef")], 1),
        (div(C(1), powq(lin(2), 3)), default, [Special(2, "undef")], 1),
        (div(lin(-1), powq(lin(Fraction(1, 2)), 4)), default, [Special(Fraction(1, 2), "undef")], 1),
        (div(C(1), powq(X, 5)), default, [Special(0, "undef")], 1),
        (sub(fn("floor", Node("neg", X)), C(Fraction(1, 2))), (-12, 12, -10, 10),
         linear_floor_steps(Fraction(-1), Fraction(0), (-12, 12), "right"), 1),
        (floor_sq, (-12, 12, -10, 10), sq_steps, 1),
        (add(fn("floor", div(X, C(2))), X), default, linear_floor_steps(Fraction(2), Fraction(0), default, "right"), 1),
        (mul(X, fn("floor", X)), (-3, 3, -5, 5), linear_floor_steps(Fraction(1), Fraction(0), (-3, 3), "right"), 1),
        (powq(lin(2), Fraction(-1, 3)), (2, 3, -500, 500), [Special(2, "undef")], 1),
        (div(lin(-3), mul(powq(lin(-3), 2), Node("poly", value=[Fraction(1), Fraction(0), Fraction(-8)]))),
         (-100, 100, -100, 100), [Special(-3, "undef"), Special(r8, "undef"), Special(-r8, "undef")], 1),
        (mul(X, ln_x), default, [zero_hole], 1),
        (mul(powq(X, 2), ln_x), default, [zero_hole], 1),
        (mul(fn("sin", X), ln_x), default, [zero_hole], 3),
        (div(C(1), ln_x), (-2, 2, -2, 2), [zero_hole, Special(-1, "undef"), Special(1, "undef")], 1),
        (fn("ln", fn("abs", div(lin(-1), lin(2)))), default, [Special(-1, "undef"), Special(2, "undef")], 1),
        (fn("ln", fn("abs", div(C(1), lin(2)))), default, [Special(2, "undef")], 1),
        (logistic, (-1000, 1000, -2, 2), [], 1),
        (fn("sin", X, degrees=True), (-360, 360, -2, 2), [], 2),
        (fn("tan", X, degrees=True), (-360, 360, -10, 10), [Special(90 + 180 * k, "undef") for k in range(-3, 3)], 2),
    ]


GENERATORS = {"rational": gen_rational, "log": gen_log, "root": gen_root, "exp": gen_exp, "step": gen_step,
              "trig": gen_trig, "invtrig": gen_invtrig, "pole3": gen_pole3, "floor2": gen_floor2,
              "logprod": gen_logprod, "trig2": gen_trig2, "steep": gen_steep, "degree": gen_degree}
# Families that can put a pole on the window's left edge.
EDGE_FAMILIES = {"rational", "log", "root", "exp", "trig", "sum", "pole3", "logprod"}
# The sum family draws its terms from the first families only.
SUM_TERMS = ["rational", "log", "root", "exp", "step", "trig", "invtrig"]


def make_case(family, index, window_name):
    rng = random.Random(BASE_SEED + 1000 * FAMILIES.index(family) + index)
    window = WINDOWS.get(window_name)
    forced = edge_pole(window) if window_name == "edge-pole" else None
    if family == "sum":
        first = rng.choice([f for f in SUM_TERMS if forced is None or f in EDGE_FAMILIES])
        second = rng.choice(SUM_TERMS)
        a, sa, ua = GENERATORS[first](rng, window, forced)
        b, sb, ub = GENERATORS[second](rng, window, None)
        node, specials, units = add(a, b), sa + sb, max(ua, ub)
        family_name = "sum"
    elif family == "fixed":
        node, window, specials, units = fixed_cases()[index]
        return {"family": family, "index": index, "window_name": window_name, "window": window, "node": node,
                "text": node.text(), "specials": specials, "units": units}
    else:
        node, specials, units = GENERATORS[family](rng, window, forced)
    # Fit the window that does not hold y = 0, and stretch for the tall one;
    # a limit told at a place moves with the curve.
    if window_name == "off-origin":
        shift = rng.choice([10, 15, 16, 20])
        node = add(node, C(shift))
        specials = [Special(sp_.x, sp_.hint, None if sp_.value is None else sp_.value + shift) for sp_ in specials]
    elif window_name == "tall" and rng.random() < 0.5:
        scale = rng.choice([10, 20])
        node = mul(C(scale), node)
        specials = [Special(sp_.x, sp_.hint, None if sp_.value is None else sp_.value * scale) for sp_ in specials]
    return {"family": family, "index": index, "window_name": window_name, "window": window, "node": node,
            "text": node.text(), "specials": specials, "units": units}


# ---------------------------------------------------------------------------
# What the function does at its breaks.

def side_of(node, s, direction):
    """('none',) / ('inf', sign) / ('finite', limit) of f beside s."""
    values = {}
    # Even poles and holes of expanded polynomials cancel to d^2 at a
    # distance d: the digits must hold 1e-48 beside a value near 1.
    with mp.workdps(90):
        for k in (6, 9, 12, 16, 20, 24):
            values[k] = node.mp(s + direction * mpf(10) ** (-k))
    if values[24] is None or values[20] is None:
        return ("none",)
    v12, v16, v24 = values[12], values[16], values[24]
    if abs(v24) > 1e9 or (v12 is not None and v16 is not None and abs(v24) - abs(v12) > 5
                          and abs(v24) > abs(v16) + 1):
        return ("inf", 1 if v24 > 0 else -1)
    # A logarithm added to a constant may shrink in size before it grows:
    # its steps, read with their signs, stay as large however near.
    v20 = values[20]
    if v12 is not None and v16 is not None:
        near, far = v24 - v20, v20 - v16
        if (near > 0) == (far > 0) and abs(near) >= 1 and abs(near) >= 0.75 * abs(far) \
                and abs(far) >= 0.75 * abs(v16 - v12):
            return ("inf", 1 if near > 0 else -1)
    return ("finite", v24)


class Break:
    def __init__(self, x, kind, left, right, hint, value=None):
        self.x = x
        self.xf = float(x)
        self.kind = kind  # pole, hole, step, end, isolated
        self.left = left
        self.right = right
        self.hint = hint
        self.value = value

    def limit(self):
        return (self.left[1] + self.right[1]) / 2


def classify(case):
    node = case["node"]
    xmin, xmax = case["window"][0], case["window"][1]
    margin = (xmax - xmin) * 1e-3
    merged = {}
    for sp_ in case["specials"]:
        if not (xmin - margin <= sp_.x <= xmax + margin):
            continue
        key = mpmath.nstr(sp_.x, 25)
        if key in merged and merged[key].hint == "undef":
            continue
        merged[key] = sp_
    breaks = []
    for sp_ in merged.values():
        s = sp_.x
        left, right = side_of(node, s, -1), side_of(node, s, 1)
        if left[0] == "inf" or right[0] == "inf":
            kind = "pole"
        elif left[0] == "none" and right[0] == "none":
            if sp_.hint != "isolated":
                continue
            kind = "isolated"
        elif left[0] == "none" or right[0] == "none":
            kind = "end"
        elif abs(left[1] - right[1]) <= mpf(10) ** -12 * (1 + abs(left[1])):
            if sp_.hint != "undef":
                continue
            kind = "hole"
            if sp_.value is not None:
                left = right = ("finite", mpf(sp_.value))
        else:
            kind = "step"
        breaks.append(Break(s, kind, left, right, sp_.hint, sp_.value))
    breaks.sort(key=lambda b: b.x)
    return breaks


# ---------------------------------------------------------------------------
# The probe.

def run_probe(probe, case):
    w = case["window"]
    args = [probe, "plane-function", case["text"], "-", "--window", *map(str, w)]
    if case["units"] != 1:
        args += ["--units", str(case["units"]), "1"]
    args.append("--points")
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    done = subprocess.run(args, capture_output=True, text=True, env=env)
    out = {"pieces": [], "dots": [], "opens": [], "holes": [], "asymptotes": [], "error": None}
    if done.returncode != 0 or "not an expression" in done.stdout + done.stderr:
        out["error"] = (done.stdout + done.stderr).strip().splitlines()[-1:] or ["exit %d" % done.returncode]
        return out
    for line in done.stdout.splitlines():
        words = line.split()
        if not words:
            continue
        if words[0] == "piece":
            out["pieces"].append({"points": [tuple(map(float, p.split(","))) for p in words[1:]], "arrows": []})
        elif words[0] == "arrow" and out["pieces"]:
            out["pieces"][-1]["arrows"].append((float(words[1]), float(words[2])))
        elif words[0] in ("dot", "open", "hole"):
            out[words[0] + "s"].append((float(words[1]), float(words[2])))
        elif words[0] == "asymptote":
            out["asymptotes"].append(float(words[1]))
    return out


# ---------------------------------------------------------------------------
# The checks.

class Checker:
    def __init__(self, case, plotted, breaks):
        self.case = case
        self.node = case["node"]
        self.xmin, self.xmax, self.ymin, self.ymax = case["window"]
        self.W = self.xmax - self.xmin
        self.H = self.ymax - self.ymin
        self.mid = (self.ymin + self.ymax) / 2
        self.step = max(step_of(case["window"]), 0.01)
        self.plotted = plotted
        self.breaks = breaks
        self.poles = [b for b in breaks if b.kind == "pole" and self.in_x(b.xf)]
        self.failures = []
        self.vertices = [p for piece in plotted["pieces"] for p in piece["points"]]
        self.tx = PLOT_TWIPS / self.W
        self.ty = PLOT_TWIPS / self.H
        self.f = self.node.fast()
        self.break_xs = sorted(b.xf for b in breaks)
        self._rings = None

    def fail(self, kind, detail):
        self.failures.append((kind, detail))

    def in_x(self, x):
        return self.xmin - 1e-9 * self.W <= x <= self.xmax + 1e-9 * self.W

    def rounding(self, x):
        return 1e-11 * max(1.0, abs(x), self.W)

    def value(self, x):
        return self.node.mp(mpf(x))

    def within_rounding(self, x, y):
        # The probe prints a vertex from the plot's own coordinates, a few
        # roundings off the place it was read at: beside a domain's end,
        # where the function rises steeply, that moves its value.
        # Its value is printed a few hundred-millionths of the window off
        # too, and an end of the domain within the rounding counts with its
        # value there.
        r = self.rounding(x)
        values = [v for v in (self.value(x - r), self.value(x), self.value(x + r)) if v is not None]
        for b in self.near_break(x, ("end",), r):
            values.append(b.right[1] if b.left[0] == "none" else b.left[1])
        tol = 1e-6 * max([1.0] + [abs(float(v)) for v in values]) + 1e-8 * self.H
        return bool(values) and min(values) - tol <= y <= max(values) + tol

    def on_top(self, p):
        return abs(p[1] - self.ymax) <= 1e-7 * self.H

    def on_bottom(self, p):
        return abs(p[1] - self.ymin) <= 1e-7 * self.H

    def on_side(self, p):
        return abs(p[0] - self.xmin) <= 1e-9 * self.W or abs(p[0] - self.xmax) <= 1e-9 * self.W

    def on_edge(self, p):
        return self.on_top(p) or self.on_bottom(p) or self.on_side(p)

    def far_from_breaks(self, x):
        i = bisect.bisect_left(self.break_xs, x)
        near = self.break_xs[max(0, i - 1):i + 1]
        return all(abs(b - x) * self.tx > 50 for b in near)

    def near_break(self, x, kinds, distance):
        return [b for b in self.breaks if b.kind in kinds and abs(b.xf - x) <= distance]

    def inside(self, v):
        margin = 1e-9 * self.H
        return v is not None and self.ymin + margin < v < self.ymax - margin

    def through(self, v):
        """Inside by more than a grazing touch: a branch that only brushes
        an edge shows nothing a teacher would miss."""
        margin = 1e-3 * self.H
        return self.ymin + margin < v < self.ymax - margin

    def fmt(self, p):
        return "(%.10g, %.10g)" % p

    # 1. every vertex on the curve
    def vertices_on_curve(self):
        for piece in self.plotted["pieces"]:
            for p in piece["points"]:
                x, y = p
                if not (self.in_x(x) and self.ymin - 1e-7 * self.H <= y <= self.ymax + 1e-7 * self.H):
                    self.fail("off-curve", "vertex %s outside the window" % self.fmt(p))
                    continue
                if self.near_break(x, ("pole", "step", "isolated"), self.rounding(x)):
                    continue
                # Away from the breaks, where no digits cancel, a double that
                # agrees to a billionth stands for mpmath's value.
                fv = self.f(x)
                if fv is not None and abs(fv - y) <= 1e-9 * max(1.0, abs(fv)) and not self.on_edge(p) \
                        and self.far_from_breaks(x):
                    continue
                v = self.value(x)
                if v is None:
                    holes = self.near_break(x, ("hole",), self.rounding(x))
                    ends = self.near_break(x, ("end",), self.rounding(x))
                    if holes:
                        v = holes[0].limit()
                    elif ends:
                        b = ends[0]
                        v = b.right[1] if b.left[0] == "none" else b.left[1]
                    elif self.within(x, y, VERTEX_TWIPS):
                        continue
                    else:
                        self.fail("off-curve", "vertex %s where f has no value" % self.fmt(p))
                        continue
                if self.on_top(p) or self.on_bottom(p):
                    if (v > self.mid) != (y > self.mid):
                        self.fail("off-curve", "edge vertex %s where f is %.6g, beyond the other edge"
                                  % (self.fmt(p), v))
                elif self.on_side(p):
                    if abs(v - y) > 0.02 * self.H and not self.near_break(x, ("pole", "step", "hole", "end"),
                                                                         2 * self.step):
                        self.fail("off-curve", "side vertex %s, f is %.8g" % (self.fmt(p), v))
                elif abs(v - y) > 1e-6 * max(1.0, abs(v)) + 1e-9 * self.H and not self.within_rounding(x, y) \
                        and not self.within(x, y, VERTEX_TWIPS):
                    self.fail("off-curve", "vertex %s, f is %.12g" % (self.fmt(p), v))

    # 2. no piece across a pole or a step; no vertical stroke
    def no_piece_across(self):
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            for b in self.breaks:
                if b.kind not in ("pole", "step") or not self.in_x(b.xf):
                    continue
                r = self.rounding(b.xf)
                left = [p for p in pts if p[0] < b.xf - r]
                right = [p for p in pts if p[0] > b.xf + r]
                if left and right:
                    self.fail("across", "a piece runs across the %s at x = %.10g, from %s to %s"
                              % (b.kind, b.xf, self.fmt(left[-1]), self.fmt(right[0])))
                    continue
                if b.kind == "step":
                    # A stroke joins the sides where one end lies nearer the
                    # left side's value and the other nearer the right's: a
                    # steep curve that runs into the step from one side is
                    # no stroke across it.
                    lv, rv = float(b.left[1]), float(b.right[1])
                    def nearer_left(point):
                        return abs(point[1] - lv) < abs(point[1] - rv)
                    for p, q in zip(pts, pts[1:]):
                        p, q = (p, q) if p[0] <= q[0] else (q, p)
                        if (p[0] <= b.xf + r and q[0] >= b.xf - r
                                and abs(p[0] - b.xf) <= 2 * self.step and abs(q[0] - b.xf) <= 2 * self.step
                                and nearer_left(p) and not nearer_left(q)):
                            self.fail("across", "a stroke joins the sides of the step at x = %.10g: %s to %s"
                                      % (b.xf, self.fmt(p), self.fmt(q)))
            for p, q in zip(pts, pts[1:]):
                # Beside a pole the curve may cross the whole window within a
                # sliver of a sample step (ln(x^2 - 43) + 17.9): a stroke
                # whose ends are on the curve, as the vertex check sees.
                if abs(p[0] - q[0]) < 1e-9 * self.W and abs(p[1] - q[1]) > 1e-3 * self.H:
                    if not self.near_break(p[0], ("step", "pole"), self.rounding(p[0])) \
                            and not self.near_break(p[0], ("pole",), self.step):
                        self.fail("across", "a vertical stroke at x = %.10g from y = %.6g to %.6g" % (p[0], p[1], q[1]))

    # 3. a dashed line at every pole and none elsewhere
    def asymptotes(self):
        tol = 1e-7 * self.W
        lines = self.plotted["asymptotes"]
        for b in self.poles:
            if not any(abs(a - b.xf) <= tol for a in lines):
                self.fail("asymptote", "no dashed line at the pole x = %.12g" % b.xf)
        for a in lines:
            if not any(abs(a - b.xf) <= tol for b in self.poles):
                there = self.near_break(a, ("hole", "step", "end", "isolated"), tol)
                self.fail("asymptote", "a dashed line at x = %.12g, where f has %s"
                          % (a, ("a " + there[0].kind) if there else "no pole"))
        seen = sorted(lines)
        for a, b in zip(seen, seen[1:]):
            if abs(a - b) <= tol:
                self.fail("asymptote", "two dashed lines at x = %.12g" % a)

    def step_marks(self):
        """(x, y, kind) of the marks a step should get."""
        marks = []
        for b in self.breaks:
            if b.kind != "step" or not (self.xmin < b.xf < self.xmax):
                continue
            for side, lim in (("left", b.left[1]), ("right", b.right[1])):
                marks.append((b, side, float(lim), "dot" if b.hint == side else "open"))
        return marks

    # 4. one circle at every hole, at its limit, and no other mark there
    def holes(self):
        tolx = 1e-7 * self.W
        rings = self.plotted["holes"]
        marks = self.plotted["opens"] + self.plotted["dots"]
        explained = []
        for b in self.breaks:
            if b.kind != "hole" or not self.in_x(b.xf):
                continue
            lim = float(b.limit())
            at = [h for h in rings if abs(h[0] - b.xf) <= tolx]
            explained += at
            if self.inside(lim):
                if not at:
                    self.fail("hole", "no circle at the hole (%.10g, %.10g)" % (b.xf, lim))
                elif len(at) > 1:
                    self.fail("hole", "%d circles at the hole x = %.10g: %s" % (len(at), b.xf,
                              ", ".join(self.fmt(h) for h in at)))
                for h in at:
                    if abs(h[1] - lim) > 5e-7 * max(1.0, abs(lim)):
                        self.fail("hole", "the hole x = %.10g is circled at y = %.10g, its limit is %.10g"
                                  % (b.xf, h[1], lim))
            beside = [m for m in marks if abs(m[0] - b.xf) <= 1.5 * self.step]
            if beside:
                self.fail("hole", "a mark %s beside the hole (%.10g, %.10g)" % (self.fmt(beside[0]), b.xf, lim))
        for _, _, lim, kind in self.step_marks():
            pass
        step_opens = [(float(b.xf), lim) for b, side, lim, kind in self.step_marks() if kind == "open"]
        for h in rings:
            if h in explained:
                continue
            if any(abs(h[0] - x) <= 1e-6 * self.W and abs(h[1] - y) <= 1e-6 * self.H + 1e-6 * abs(y)
                   for x, y in step_opens):
                continue
            there = self.near_break(h[0], ("pole", "step", "end", "isolated"), 1.5 * self.step)
            self.fail("hole", "a circle at %s, where f has %s" % (self.fmt(h), ("a " + there[0].kind) if there
                                                                 else "no hole"))

    # 5. no mark beside a pole
    def no_mark_at_pole(self):
        legit = [(b.xf, float(b.limit())) for b in self.breaks if b.kind == "hole"]
        legit += [(float(b.xf), lim) for b, side, lim, kind in self.step_marks()]
        for kind, marks in (("dot", self.plotted["dots"]), ("open circle", self.plotted["opens"]),
                            ("circle", self.plotted["holes"])):
            for m in marks:
                if any(abs(m[0] - x) <= 1e-6 * self.W and abs(m[1] - y) <= 1e-5 * self.H for x, y in legit):
                    continue
                for b in self.poles:
                    if abs(m[0] - b.xf) <= 1.5 * self.step:
                        self.fail("mark-at-pole", "a %s at %s beside the pole x = %.10g" % (kind, self.fmt(m), b.xf))
                        break

    # 6. each branch beside a pole to its own edge or its limit
    def branches_beside_poles(self, passes):
        for b in self.poles:
            for direction, side in ((-1, b.left), (1, b.right)):
                if side[0] == "none":
                    continue
                if direction < 0 and b.xf <= self.xmin + self.rounding(b.xf):
                    continue
                if direction > 0 and b.xf >= self.xmax - self.rounding(b.xf):
                    continue
                bound = self.neighbour(b, direction)
                lo, hi = sorted((b.xf, bound))
                if not passes(lo, hi):
                    continue
                r = self.rounding(b.xf)
                cands = [p for p in self.vertices if lo < p[0] < hi and abs(p[0] - b.xf) > 0
                         and (p[0] - b.xf) * direction > -r]
                # Beside a pole of an expanded polynomial the values are
                # noise for a few roundings: a side's end may stand that far
                # on the other side of the place the root is known at, on
                # that side's edge.
                # The probe prints the last place with a value as the pole
                # itself where no double lies between them (ln(15.3 - x)).
                noise = 32 * math.ulp(b.xf)
                if side[0] == "inf":
                    cands += [p for p in self.vertices if 0 <= (p[0] - b.xf) * -direction < noise
                              and (p[1] > self.mid) == (side[1] > 0)]
                if not cands:
                    continue  # reported as missing
                p = min(cands, key=lambda q: abs(q[0] - b.xf))
                name = "left" if direction < 0 else "right"
                if side[0] == "inf":
                    edge_ok = self.on_top(p) if side[1] > 0 else self.on_bottom(p)
                    close = abs(p[0] - b.xf) <= 1e-11 * max(1.0, abs(b.xf))
                    if not edge_ok and not (close and (p[1] > self.mid) == (side[1] > 0)):
                        self.fail("branch-end", "the branch %s of the pole x = %.10g stops at %s, not at the %s edge"
                                  % (name, b.xf, self.fmt(p), "top" if side[1] > 0 else "bottom"))
                else:
                    lim = float(side[1])
                    if self.inside(lim):
                        if abs(p[0] - b.xf) > 1e-6 * self.W or abs(p[1] - lim) > 1e-3 * self.H:
                            self.fail("branch-end", "the finite branch %s of the pole x = %.10g stops at %s, "
                                      "its limit is %.8g" % (name, b.xf, self.fmt(p), lim))
                    elif not ((lim > self.mid and self.on_top(p)) or (lim < self.mid and self.on_bottom(p))):
                        self.fail("branch-end", "the branch %s of the pole x = %.10g stops at %s"
                                  % (name, b.xf, self.fmt(p)))

    def neighbour(self, b, direction):
        others = [o.xf for o in self.breaks if (o.xf - b.xf) * direction > self.rounding(b.xf)]
        edge = self.xmin if direction < 0 else self.xmax
        if direction < 0:
            return max([o for o in others if o > edge] + [edge])
        return min([o for o in others if o < edge] + [edge])

    # 7. arrowheads only where the curve leaves the window
    def arrows(self):
        floor = self.node.has("floor")
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            for tip in piece["arrows"]:
                if floor:
                    self.fail("arrow", "an arrowhead at %s on a function with a floor" % self.fmt(tip))
                    continue
                def dist(p):
                    return math.hypot((p[0] - tip[0]) / self.W, (p[1] - tip[1]) / self.H)
                end_index = 0 if dist(pts[0]) <= dist(pts[-1]) else len(pts) - 1
                end = pts[end_index]
                inner = pts[1] if end_index == 0 and len(pts) > 1 else (pts[-2] if len(pts) > 1 else end)
                why = self.arrow_wrong(end, inner)
                if dist(end) > 0.03:
                    why = "%.3g of the window from any end" % dist(end)
                if why:
                    self.fail("arrow", "an arrowhead at %s, at the end %s: %s" % (self.fmt(tip), self.fmt(end), why))

    def arrow_wrong(self, end, inner):
        x, y = end
        if not self.on_edge(end):
            there = self.near_break(x, ("pole", "hole", "step", "end", "isolated"), 1.5 * self.step)
            if there:
                b = there[0]
                what = {"pole": "the finite end beside a pole", "hole": "a hole", "step": "a step",
                        "end": "an end of the domain", "isolated": "an isolated point"}[b.kind]
                return "%s at x = %.10g, inside the window" % (what, b.xf)
            return "an end inside the window"
        outward = 1.0 if x >= inner[0] else -1.0
        if abs(x - self.xmin) <= 1e-9 * self.W or abs(x - self.xmax) <= 1e-9 * self.W:
            there = self.near_break(x, ("pole", "step"), self.rounding(x))
            if there and not (self.on_top(end) or self.on_bottom(end)):
                # e^(-1/(x + 3)) from -3: beyond the side is the other branch
                return "the %s at x = %.10g on the side: beyond it is another branch" % (there[0].kind, there[0].xf)
            beyond = self.xmin - 1e-6 * self.W if abs(x - self.xmin) <= 1e-9 * self.W else self.xmax + 1e-6 * self.W
            if self.value(beyond) is None:
                return "f has no values beyond the side"
            return None
        above = self.on_top(end)
        # The end may be cut by interpolation up to a sample step short of
        # where the function crosses the edge.
        for i in range(1, 41):
            v = self.value(x + outward * 2 * self.step * i / 40)
            if v is not None and ((v > self.ymax) if above else (v < self.ymin)):
                return None
        for b in self.poles:
            if 0 < (b.xf - x) * outward <= 2 * self.step:
                side = b.left if outward > 0 else b.right
                if side[0] == "inf" and (side[1] > 0) == above:
                    return None
        return "f does not go on beyond the %s edge" % ("top" if above else "bottom")

    # 8. nothing missing between the breaks
    def passes(self, a, b):
        key = (a, b)
        if key in self._passes:
            return self._passes[key]
        self._passes[key] = found = self._search(a, b)
        return found

    def _search(self, a, b):
        if b - a <= 0:
            return None
        n = 240
        best = None
        samples = []
        for i in range(1, n):
            x = a + (b - a) * i / n
            v = self.node.fl(x)
            samples.append((x, v))
            if v is not None and self.through(v):
                return (x, v)
        for k in range(1, 15):
            for x in (a + (b - a) * 10.0 ** -k / 4, b - (b - a) * 10.0 ** -k / 4):
                if not a < x < b:
                    continue
                v = self.value(x)
                if v is not None and self.through(float(v)):
                    return (x, float(v))

        # Golden-section search for the value nearest the window, from the
        # sample nearest it.
        def gap(v):
            if v is None or not math.isfinite(v):
                return math.inf
            return max(self.ymin - v, v - self.ymax, 0.0)

        scored = [(gap(v), i) for i, (x, v) in enumerate(samples)]
        scored.sort()
        for g, i in scored[:3]:
            if not math.isfinite(g):
                break
            lo = samples[i - 1][0] if i > 0 else a
            hi = samples[i + 1][0] if i + 1 < len(samples) else b
            phi = (math.sqrt(5) - 1) / 2
            c, d = hi - phi * (hi - lo), lo + phi * (hi - lo)

            def h(x):
                v = self.value(x)
                return gap(float(v)) if v is not None else math.inf

            fc, fd = h(c), h(d)
            for _ in range(60):
                if fc < fd:
                    hi, d, fd = d, c, fc
                    c = hi - phi * (hi - lo)
                    fc = h(c)
                else:
                    lo, c, fc = c, d, fd
                    d = lo + phi * (hi - lo)
                    fd = h(d)
            x = (lo + hi) / 2
            v = self.value(x)
            if v is not None and self.through(float(v)):
                return (x, float(v))
        return None

    def nothing_missing(self):
        bounds = [self.xmin] + [b.xf for b in self.breaks if self.xmin < b.xf < self.xmax] + [self.xmax]
        for a, b in zip(bounds, bounds[1:]):
            if b - a <= 2 * self.rounding(a):
                continue
            where = self.passes(a, b)
            if where is None:
                continue
            # Straight stretches keep no inner vertex: a segment over the
            # stretch draws it.
            if not any(p[0] < b and q[0] > a for piece in self.plotted["pieces"]
                       for p, q in zip(piece["points"], piece["points"][1:])) \
                    and not any(a < p[0] < b for p in self.vertices):
                self.fail("missing", "the branch between x = %.10g and %.10g, through (%.8g, %.8g), is not drawn"
                          % (a, b, where[0], where[1]))

    # 9. steps marked as a floor's
    def steps(self):
        marks = ([("dot", m) for m in self.plotted["dots"]] + [("open", m) for m in self.plotted["opens"]]
                 + [("open", m) for m in self.plotted["holes"]])
        for b, side, lim, kind in self.step_marks():
            if not self.inside(lim):
                continue
            at = [k for k, m in marks if abs(m[0] - b.xf) <= 1e-6 * self.W
                  and abs(m[1] - lim) <= 1e-6 * self.H + 1e-6 * abs(lim)]
            if not at:
                off = [m for k, m in marks if k == kind and abs(m[0] - b.xf) <= 1.5 * self.step
                       and abs(m[1] - lim) <= 1e-6 * self.H + 1e-6 * abs(lim)]
                if off:
                    self.fail("step-mark", "the %s of the %s end of the step at x = %.10g stands at x = %.10g, "
                              "a sample off the step" % (kind, side, b.xf, off[0][0]))
                else:
                    self.fail("step-mark", "no %s at the %s end (%.10g, %.8g) of the step"
                              % ("dot" if kind == "dot" else "open circle", side, b.xf, lim))
            elif kind not in at:
                self.fail("step-mark", "%s at the %s end (%.10g, %.8g) of the step, where f %s"
                          % ("a dot" if kind == "open" else "an open circle", side, b.xf, lim,
                             "does not take it" if kind == "open" else "takes it"))

    # 10. every mark against the function
    def expected_marks(self):
        """(x, y, kind, what) of the marks f may get: 'dot' where f takes
        the value, 'open' where it does not; required marks are the steps'
        and the holes' inside the window."""
        out = []
        for b, side, lim, kind in self.step_marks():
            out.append((b.xf, lim, kind, "the %s side of the step at x = %.10g" % (side, b.xf)))
        for b in self.breaks:
            if not self.in_x(b.xf):
                continue
            if b.kind == "hole":
                out.append((b.xf, float(b.limit()), "open", "the hole at x = %.10g" % b.xf))
            elif b.kind == "isolated":
                out.append((b.xf, float(b.value), "dot", "the isolated point at x = %.10g" % b.xf))
            elif b.kind == "end":
                lim = float(b.right[1] if b.left[0] == "none" else b.left[1])
                out.append((b.xf, lim, "dot" if self.value(b.x) is not None else "open",
                            "the end of the domain at x = %.10g" % b.xf))
            elif b.kind == "step" and not (self.xmin < b.xf < self.xmax):
                for side, lim in (("left", b.left[1]), ("right", b.right[1])):
                    out.append((b.xf, float(lim), "dot" if b.hint == side else "open",
                                "the %s side of the step at x = %.10g" % (side, b.xf)))
        return out

    def same_place(self, p, q):
        return abs(p[0] - q[0]) * self.tx <= MARK_TWIPS and abs(p[1] - q[1]) * self.ty <= MARK_TWIPS

    def marks_against_f(self):
        drawn = ([("dot", m) for m in self.plotted["dots"]] + [("open", m) for m in self.plotted["opens"]]
                 + [("open", m) for m in self.plotted["holes"]])
        expected = self.expected_marks()
        for kind, m in drawn:
            if any(k == kind and self.same_place(m, (x, y)) for x, y, k, _ in expected):
                continue
            other = [what for x, y, k, what in expected if k != kind and self.same_place(m, (x, y))]
            name = "a dot" if kind == "dot" else "an open circle"
            if other:
                why = "f %s that value there (%s)" % ("does not take" if kind == "dot" else "takes", other[0])
            else:
                v = self.f(m[0])
                near = self.near_break(m[0], ("pole", "hole", "step", "end", "isolated"), 2 / self.tx)
                why = ("beside %s at x = %.10g, not at its place" % (near[0].kind, near[0].xf) if near
                       else "f has no break there (f is %s)" % ("undefined" if v is None else "%.10g" % v))
            self.fail("wrong-mark", "%s at %s: %s" % (name, self.fmt(m), why))
        for i, (ki, mi) in enumerate(drawn):
            for kj, mj in drawn[i + 1:]:
                if self.same_place(mi, mj):
                    self.fail("double-mark", "%s and %s at one place, %s and %s"
                              % ("a dot" if ki == "dot" else "an open circle",
                                 "a dot" if kj == "dot" else "an open circle", self.fmt(mi), self.fmt(mj)))

    # 11. an arrowhead at every end that leaves the window
    def arrows_present(self):
        if self.node.has("floor"):
            return
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            if len(pts) < 2:
                continue
            for end, inner in ((pts[0], pts[1]), (pts[-1], pts[-2])):
                if not self.on_edge(end) or self.arrow_wrong(end, inner):
                    continue
                if not any(math.hypot((t[0] - end[0]) / self.W, (t[1] - end[1]) / self.H) <= 0.03
                           for t in piece["arrows"]):
                    self.fail("no-arrow", "no arrowhead at the end %s, where f leaves the window" % self.fmt(end))

    # 12. the strokes between vertices against the function
    def within(self, px, py, twips):
        """Whether f passes within `twips` of (px, py) each way, read on a
        grid a sixth of that apart: a value that near, or two neighbouring
        values on either side of py. Where f has no value on one side, the
        last place it has one is found first: a curve that dives to a
        domain's end (ln, a root) is steepest there. None where f has no
        value near at all."""
        dx = twips / self.tx
        xs = [px + dx * (k - 6) / 6 for k in range(13)]
        vals = [self.f(x) for x in xs]
        if all(v is None for v in vals):
            return None
        seen = []
        for i, (x, v) in enumerate(zip(xs, vals)):
            if i and (v is None) != (vals[i - 1] is None):
                a, b = (xs[i - 1], x) if v is None else (x, xs[i - 1])  # a defined, b not
                for _ in range(40):
                    m = (a + b) / 2
                    if self.f(m) is None:
                        b = m
                    else:
                        a = m
                seen.append((a, 0, self.f(a)))
            if v is not None:
                seen.append((x, 0, v))
        # A break between two readings: each side runs on to its limit
        # there, where the grid shows only the foot of a pole's rise or of
        # a logarithm's dive into a hole (1/ln|x|). The two sides of a pole
        # or a step are not joined across it.
        cuts = []
        for b in self.breaks:
            if not xs[0] < b.xf < xs[-1]:
                continue
            for side, rank in ((b.left, -1), (b.right, 1)):
                if side[0] == "inf":
                    seen.append((b.xf, rank, math.copysign(math.inf, side[1])))
                elif side[0] == "finite":
                    seen.append((b.xf, rank, float(side[1])))
            if b.kind in ("pole", "step"):
                cuts.append((b.xf, 0))
        seen.sort()
        if any(abs(v - py) * self.ty <= twips for _, _, v in seen if math.isfinite(v)):
            return True
        return any((a[2] - py) * (b[2] - py) <= 0 and not any(a[:2] < c < b[:2] for c in cuts)
                   for a, b in zip(seen, seen[1:]))

    def distance(self, px, py, twips):
        """About how far in twips (px, py) stands from f, where it is more
        than `twips`: inf where f has no value near."""
        d = twips
        while d < PLOT_TWIPS:
            d *= 2
            if self.within(px, py, d):
                return d
        return math.inf

    def chords(self):
        worst = None
        cuts = [b.xf for b in self.breaks if b.kind in ("pole", "step")]
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            for p, q in zip(pts, pts[1:]):
                lo, hi = min(p[0], q[0]), max(p[0], q[0])
                if (hi - lo) * self.tx < 1e-3:
                    continue  # vertical: the across check's
                r = self.rounding(lo)
                if any(lo + r < c < hi - r for c in cuts):
                    continue  # across a pole or a step: the across check's
                for t in (0.25, 0.5, 0.75):
                    x, y = p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])
                    v = self.f(x)
                    if v is not None and abs(v - y) * self.ty <= CHORD_TWIPS:
                        continue
                    if self.within(x, y, CHORD_TWIPS):
                        continue
                    d = self.distance(x, y, CHORD_TWIPS)
                    if worst is None or d > worst[0]:
                        worst = (d, p, q, (x, y))
        if worst:
            d, p, q, at = worst
            self.fail("chord", "the stroke from %s to %s passes %s, %s from f"
                      % (self.fmt(p), self.fmt(q), self.fmt(at),
                         "where f has no value" if d == math.inf else "%.3g to %.3g twips" % (d / 2, d)))

    # 13. every stretch of f inside the window drawn to its ends
    def piece_ends(self):
        kinds = ("pole", "hole", "step", "end", "isolated")
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            for end in {pts[0], pts[-1]}:
                if self.on_edge(end) or self.near_break(end[0], kinds, 2 / self.tx + self.rounding(end[0])):
                    continue
                if self.under_ring(end) or self.meets_other_piece(piece, end):
                    continue
                self.fail("cut-short", "a piece ends at %s, inside the window, where f goes on" % self.fmt(end))

    def meets_other_piece(self, piece, end):
        """Whether another piece starts or stops where this one ends: the
        curve goes on, whatever else is drawn at the join."""
        return any(other is not piece and any(math.hypot((q[0] - end[0]) * self.tx, (q[1] - end[1]) * self.ty)
                                              <= VERTEX_TWIPS for q in (other["points"][0], other["points"][-1]))
                   for other in self.plotted["pieces"])

    def under_ring(self, p):
        """Within reach of a mark's circle: a hole's or a step side's, which
        the curve's last sample before it runs into."""
        if self._rings is None:
            self._rings = [(x, y) for x, y, _, _ in self.expected_marks()]
        return any(math.hypot((p[0] - x) * self.tx, (p[1] - y) * self.ty) <= RING_TWIPS + PEN_HALF_TWIPS
                   for x, y in self._rings)

    def covered(self):
        spans = sorted((min(p[0], q[0]), max(p[0], q[0])) for piece in self.plotted["pieces"]
                       for p, q in zip(piece["points"], piece["points"][1:]))
        merged = []
        for a, b in spans:
            if merged and a <= merged[-1][1] + self.rounding(a):
                merged[-1][1] = max(merged[-1][1], b)
            else:
                merged.append([a, b])
        cuts = sorted(b.xf for b in self.breaks)
        margin = 2 / self.ty
        n = 2000
        j = 0
        k = 0
        for i in range(n + 1):
            x = self.xmin + self.W * i / n
            while k < len(cuts) and cuts[k] < x - 2 / self.tx:
                k += 1
            if k < len(cuts) and abs(cuts[k] - x) <= 2 / self.tx:
                continue
            v = self.f(x)
            if v is None or not (self.ymin + margin < v < self.ymax - margin) or self.under_ring((x, v)):
                continue
            while j < len(merged) and merged[j][1] < x:
                j += 1
            if j < len(merged) and merged[j][0] <= x:
                continue
            if self.within(x, self.ymax, EDGE_TWIPS) or self.within(x, self.ymin, EDGE_TWIPS):
                continue  # at a crossing of the edge, which may stand that far off
            self.fail("cut-short", "f passes (%.10g, %.8g) inside the window, and no piece is drawn there" % (x, v))
            return

    # 14. an end on the window's edge where f meets that edge
    def edge_heights(self):
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            for end in {pts[0], pts[-1]}:
                x, y = end
                if self.on_side(end):
                    at = (x, y)
                elif self.on_top(end) or self.on_bottom(end):
                    at = (x, self.ymax if self.on_top(end) else self.ymin)
                else:
                    continue
                near = self.within(*at, EDGE_TWIPS)
                if near is None:
                    self.fail("edge-height", "the end %s on the window's edge stands where f has no value"
                              % self.fmt(end))
                elif not near:
                    self.fail("edge-height", "the end %s on the window's edge is %.3g to %.3g twips from where f "
                              "meets it" % (self.fmt(end), *(lambda d: (d / 2, d))(self.distance(*at, EDGE_TWIPS))))

    def run(self):
        self._passes = {}
        self.vertices_on_curve()
        self.no_piece_across()
        self.asymptotes()
        self.holes()
        self.no_mark_at_pole()
        self.branches_beside_poles(self.passes)
        self.arrows()
        self.nothing_missing()
        self.steps()
        self.marks_against_f()
        self.arrows_present()
        self.chords()
        self.piece_ends()
        self.covered()
        self.edge_heights()
        return self.failures


def check_case(probe, case):
    plotted = run_probe(probe, case)
    if plotted["error"]:
        return [("syntax", "the probe does not read it: %s" % plotted["error"][0])]
    breaks = classify(case)
    return Checker(case, plotted, breaks).run()


def family_windows(family):
    if family == "degree":
        return list(DEGREE_WINDOWS)
    return WINDOW_ORDER if family in EDGE_FAMILIES else [w for w in WINDOW_ORDER if w != "edge-pole"]


def case_list(count, families=None, index=None):
    """count distinct cases (text and window) of each family: a seed that
    repeats a case already drawn is passed over."""
    cases = []
    for family in families or FAMILIES:
        if family == "fixed":
            cases += [(family, i, "fixed") for i in range(len(fixed_cases())) if index in (None, i)]
            continue
        names = family_windows(family)
        seen = set()
        i = 0
        while len(seen) < count and i < 4 * count:
            name = names[i % len(names)]
            try:
                case = make_case(family, i, name)
                key = (case["text"], case["window"], case["units"])
            except Exception:  # noqa: BLE001 - reported when the case runs
                key = (family, i)
            if key not in seen:
                seen.add(key)
                if index in (None, i):
                    cases.append((family, i, name))
            i += 1
    return cases


def describe(case):
    w = case["window"]
    return "%s on %d %d %d %d%s" % (case["text"], *w, {3: " (radians)", 2: " (degrees)"}.get(case["units"], ""))


def run_case(probe, family, index, window_name):
    try:
        case = make_case(family, index, window_name)
    except Exception as error:  # noqa: BLE001 - a generator that breaks is a failure
        case = {"text": "%s #%d" % (family, index), "window": WINDOWS.get(window_name, (0, 0, 0, 0)), "units": 1}
        return case, [("internal", "the generator: %s: %s" % (type(error).__name__, error))]
    try:
        failures = check_case(probe, case)
    except Exception as error:  # noqa: BLE001 - a check that breaks is a failure
        failures = [("internal", "%s: %s" % (type(error).__name__, error))]
    return case, failures


# ---------------------------------------------------------------------------
# As a module of run_all.py.

def jobs(probe, full_seeds):
    count = CI_COUNT if not full_seeds else max(CI_COUNT, CI_COUNT * full_seeds // 30)
    # A job holds a few cases, so that the pool's overhead stays small.
    cases = case_list(count)
    return [(probe, cases[i:i + 8]) for i in range(0, len(cases), 8)]


def run_job(job):
    probe, cases = job
    checked, failed, messages = 0, 0, []
    for family, index, window_name in cases:
        case, failures = run_case(probe, family, index, window_name)
        checked += 1
        failed += len(failures)
        for kind, detail in failures[:MESSAGES_PER_CASE]:
            messages.append("FAIL %s %s: %s" % (kind, describe(case), detail))
    return checked, failed, messages


# ---------------------------------------------------------------------------
# Standalone.

def _standalone(task):
    probe, family, index, window_name = task
    case, failures = run_case(probe, family, index, window_name)
    return family, index, window_name, describe(case), failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("probe")
    parser.add_argument("--family", choices=FAMILIES, action="append")
    parser.add_argument("--kind", choices=KINDS, action="append")
    parser.add_argument("--count", type=int, default=CI_COUNT, help="cases per family")
    parser.add_argument("--index", type=int, help="only the case of this index in each family")
    parser.add_argument("--verbose", action="store_true", help="every failure of a case, and the cases that pass")
    parser.add_argument("--jobs", type=int, default=max(1, len(os.sched_getaffinity(0))))
    args = parser.parse_args()
    tasks = [(args.probe, *c) for c in case_list(args.count, args.family, args.index)]
    table = {}
    cases_failed = {}
    total = 0
    with multiprocessing.Pool(args.jobs) as pool:
        for family, index, window_name, where, failures in pool.imap(_standalone, tasks):
            total += 1
            shown = [f for f in failures if not args.kind or f[0] in args.kind]
            for kind, _ in shown:
                table[(family, kind)] = table.get((family, kind), 0) + 1
            kinds = sorted(set(k for k, _ in shown))
            for kind in kinds:
                cases_failed[(family, kind)] = cases_failed.get((family, kind), 0) + 1
            limit = None if args.verbose else MESSAGES_PER_CASE
            for kind, detail in shown[:limit]:
                print("FAIL %s %s: %s  [%s #%d]" % (kind, where, detail, family, index))
            if args.verbose and not shown:
                print("ok   %s  [%s #%d]" % (where, family, index))
    kinds = [k for k in KINDS if any((f, k) in cases_failed for f in FAMILIES)]
    print()
    print("cases failing, by family and kind (%d cases)" % total)
    print("%-10s" % "family" + "".join("%13s" % k for k in kinds))
    for family in FAMILIES:
        if args.family and family not in args.family:
            continue
        print("%-10s" % family + "".join("%13d" % cases_failed.get((family, k), 0) for k in kinds))
    failing = sum(1 for _ in cases_failed)
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main())
