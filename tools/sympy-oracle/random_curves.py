#!/usr/bin/env python3
"""Checks the curves the coordinate plane draws for random functions.

The functions come from a generator of this check's own, seeded with fixed
seeds, in families: rational functions (factored and expanded, integer and
decimal coefficients, holes, even poles, poles closer than a sample step),
logarithms, roots and negative powers, e^(1/(x - a)) and its products,
steps (sign-like quotients, floors, logistic steps), trigonometric
functions and quotients, inverse-trigonometric compositions, and sums of
two of these. Each is built as a small tree that writes the typed text and
evaluates itself with mpmath, and it knows the places where it may break:
the zeros of its denominators and arguments, its steps and the ends of its
domain. mpmath tells at each place, from values ever closer on either
side, whether it is a pole, a hole, a step or an end.

Each function is plotted by
`PROBE plane-function TEXT - --window XMIN XMAX YMIN YMAX [--units 3 1] --points`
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
               function takes that side's value, an open circle where not.

Usage (standalone):
  random_curves.py PROBE [--family F] [--kind K] [--verbose] [--count N]
In the outside checks it is run by run_all.py as a module of CHECKS.
"""

import argparse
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

FAMILIES = ["rational", "log", "root", "exp", "step", "trig", "invtrig", "sum"]
KINDS = ["syntax", "off-curve", "across", "asymptote", "hole", "mark-at-pole", "branch-end", "arrow",
         "missing", "step-mark", "internal"]
# Cases per family in the fixed sample; a longer run scales it.
CI_COUNT = 60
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
        if op == "sec":
            return 1 / math.cos(v)
        if op == "csc":
            return 1 / math.sin(v)
        if op == "cot":
            return math.cos(v) / math.sin(v)
        if op in ("asin", "acos"):
            return None if abs(v) > 1 else getattr(math, op)(v)
        return getattr(math, op)(v)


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


def fn(name, a):
    return Node(name, a)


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


GENERATORS = {"rational": gen_rational, "log": gen_log, "root": gen_root, "exp": gen_exp, "step": gen_step,
              "trig": gen_trig, "invtrig": gen_invtrig}
# Families that can put a pole on the window's left edge.
EDGE_FAMILIES = {"rational", "log", "root", "exp", "trig", "sum"}


def make_case(family, index, window_name):
    rng = random.Random(BASE_SEED + 1000 * FAMILIES.index(family) + index)
    window = WINDOWS[window_name]
    forced = edge_pole(window) if window_name == "edge-pole" else None
    if family == "sum":
        first = rng.choice([f for f in GENERATORS if forced is None or f in EDGE_FAMILIES])
        second = rng.choice(list(GENERATORS))
        a, sa, ua = GENERATORS[first](rng, window, forced)
        b, sb, ub = GENERATORS[second](rng, window, None)
        node, specials, units = add(a, b), sa + sb, max(ua, ub)
        family_name = "sum"
    else:
        node, specials, units = GENERATORS[family](rng, window, forced)
    # Fit the window that does not hold y = 0, and stretch for the tall one.
    if window_name == "off-origin":
        node = add(node, C(rng.choice([10, 15, 16, 20])))
    elif window_name == "tall" and rng.random() < 0.5:
        node = mul(C(rng.choice([10, 20])), node)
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
    if case["units"] == 3:
        args += ["--units", "3", "1"]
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
                v = self.value(x)
                if v is None:
                    holes = self.near_break(x, ("hole",), self.rounding(x))
                    ends = self.near_break(x, ("end",), self.rounding(x))
                    if holes:
                        v = holes[0].limit()
                    elif ends:
                        b = ends[0]
                        v = b.right[1] if b.left[0] == "none" else b.left[1]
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
                elif abs(v - y) > 1e-6 * max(1.0, abs(v)) + 1e-9 * self.H and not self.within_rounding(x, y):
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
        return self.failures


def check_case(probe, case):
    plotted = run_probe(probe, case)
    if plotted["error"]:
        return [("syntax", "the probe does not read it: %s" % plotted["error"][0])]
    breaks = classify(case)
    return Checker(case, plotted, breaks).run()


def case_list(count, families=None, index=None):
    cases = []
    for family in families or FAMILIES:
        for i in range(count):
            if index is not None and i != index:
                continue
            names = WINDOW_ORDER if family in EDGE_FAMILIES else [w for w in WINDOW_ORDER if w != "edge-pole"]
            cases.append((family, i, names[i % len(names)]))
    return cases


def describe(case):
    w = case["window"]
    return "%s on %d %d %d %d%s" % (case["text"], *w, " (radians)" if case["units"] == 3 else "")


def run_case(probe, family, index, window_name):
    try:
        case = make_case(family, index, window_name)
    except Exception as error:  # noqa: BLE001 - a generator that breaks is a failure
        case = {"text": "%s #%d" % (family, index), "window": WINDOWS[window_name], "units": 1}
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
