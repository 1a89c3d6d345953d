"""The curve check's families of functions: a generator each, seeded with
fixed seeds, that builds a function with the places where it may break,
the windows it is drawn on, and the cases written out."""

import math
import random
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

from random_curves_reading import (C, M, X, Node, Special, add, div, fn, lin, mul, poly_from_roots, powq,
                                   product, sub)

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
# Windows so tall that a floor's step of a unit or two is under a twip.
TALL_STEP_WINDOWS = {
    "tall-step": (-3, 3, -6000, 6000),
    "taller-step": (-6, 6, -30000, 30000),
    "tall-step-pole": (-3, 3, -10000, 10000),
    "tall-step-off": (1, 9, -20000, 20000),
}
WINDOWS.update(TALL_STEP_WINDOWS)
# Windows narrower than four units.
NARROW_WINDOWS = {
    "narrow": (-1, 1, -5, 5),
    "narrow-off": (1, 4, -3, 3),
    "sliver": (2, 3, -10, 10),
    "narrow-low": (-2, 1, -2, 1),
}
WINDOWS.update(NARROW_WINDOWS)

FAMILIES = ["rational", "log", "root", "exp", "step", "trig", "invtrig", "sum", "pole3", "floor2", "logprod",
            "trig2", "steep", "degree", "halfpole", "domainend", "tallstep", "sum3", "arc", "narrow", "fixed"]
# Distinct cases per family in the fixed sample (the fixed family has its
# own); a longer run scales it.
CI_COUNT = 78
BASE_SEED = 142000


# ---------------------------------------------------------------------------
# The generator.

def step_of(window):
    return (window[1] - window[0]) * 14 / 5760


def dec(rng, lo, hi, places):
    """A decimal in [lo, hi] with at most `places` decimals."""
    scale = 10 ** places
    # A range narrower than the decimals takes one more place; an empty
    # one (a window narrower than the range was made for) its lower end.
    hi = max(hi, lo)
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
        # The ends belong to the domain where the outer function has a
        # value at asin or acos of them: tan(asin(1)) = tan(pi/2) has none.
        specials = [Special(e, "undef" if node.mp(M(e)) is None else "def") for e in (-1, 1)]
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


def gen_halfpole(rng, window, forced):
    """The finite side of a pole: b^(k/(x - a)) runs into its limit on one
    side, where the curve ends at an open circle, and off to infinity on
    the other; other bases, negative and scaled exponents, scaled and
    shifted, and plus a pole elsewhere."""
    a = forced if forced is not None else place(rng, window)
    k = rng.choice([1, 1, -1, 2, -3, Fraction(1, 2)])
    base = rng.choice(["e", "e", 2, 10, Fraction(1, 2), 3])
    arg = div(C(k), lin(a))
    node = Node("exp", arg) if base == "e" else Node("base", arg, value=Fraction(base))
    specials = [Special(a, "undef")]
    kind = rng.choice(["plain", "scaled", "shifted", "plus-even-pole", "plus-pole", "times"])
    if kind == "scaled":
        node = mul(C(rng.choice([4, -1, Fraction(1, 2), 3])), node)
    elif kind == "shifted":
        c = rng.choice([-2, 1, 3])
        node = add(node, C(c)) if c > 0 else sub(node, C(-c))
    elif kind in ("plus-even-pole", "plus-pole"):
        b = place(rng, window)
        if b == a:
            b += Fraction(window[1] - window[0], 8) * (1 if a < (window[0] + window[1]) / 2 else -1)
        den = powq(lin(b), 2) if kind == "plus-even-pole" else lin(b)
        node = add(node, div(C(rng.choice([1, -1, 2])), den))
        specials.append(Special(b, "undef"))
    elif kind == "times":
        # a factor with its zero elsewhere: the limit stays 0
        node = mul(lin(place(rng, window)), node)
    return node, specials, 1


def gen_domainend(rng, window, forced):
    """Ends of the domain with a finite limit that f does not take, where
    the curve ends at an open circle: (x - a) ln(x - a), x^x and other
    products of powers and logarithms; and, for contrast, closed ends
    (roots) where f takes its value and gets no circle."""
    xmin = window[0]
    a = place(rng, window, 0.1)
    kind = rng.choice(["x-ln", "square-ln", "root-ln", "power-ln", "x-to-x", "reflected", "root", "root-power",
                       "root-times"])
    d = lin(a)
    specials = [Special(a, "undef")]
    if kind == "x-ln":
        node = mul(d, fn("ln", d))
    elif kind == "square-ln":
        node = mul(powq(d, 2), fn("ln", d))
    elif kind == "root-ln":
        node = mul(fn("sqrt", d), fn("ln", d))
    elif kind == "power-ln":
        node = mul(powq(d, Fraction(3, 2)), fn("ln", d))
    elif kind == "x-to-x":
        # (x - a)^(x - a): 1 beside a; left of it a value only where the
        # exponent is a whole number, each a point alone
        node = Node("^", d, d)
        n = 1
        while a - n >= xmin - 1:
            specials.append(Special(a - n, "isolated", mpmath.power(-n, -n)))
            n += 1
    elif kind == "reflected":
        e = sub(C(a), X) if a != 0 else Node("neg", X)
        node = mul(e, fn("ln", e))
    elif kind == "root":
        node, specials = fn("sqrt", d), [Special(a, "def")]
    elif kind == "root-power":
        node, specials = powq(d, Fraction(3, 2)), [Special(a, "def")]
    else:
        node, specials = mul(fn("sqrt", d), lin(place(rng, window))), [Special(a, "def")]
    # the values of the points alone move with the curve
    if rng.random() < 0.4:
        k = rng.choice([2, -1, Fraction(1, 2), 3])
        node = mul(C(k), node)
        specials = [Special(sp_.x, sp_.hint, None if sp_.value is None else sp_.value * M(k)) for sp_ in specials]
    if rng.random() < 0.3:
        c = rng.choice([-2, 1, 3])
        node = add(node, C(c)) if c > 0 else sub(node, C(-c))
        specials = [Special(sp_.x, sp_.hint, None if sp_.value is None else sp_.value + c) for sp_ in specials]
    return node, specials, 1


def gen_tallstep(rng, window, forced):
    """Floors on windows so tall that a step is under a twip: each step
    keeps its dot and its open circle however tall the window."""
    xmin, xmax = window[0], window[1]
    kind = rng.choice(["plain", "scaled", "slope", "pole", "odd-pole"])
    m = rng.choice([Fraction(1), Fraction(1), Fraction(1, 2), Fraction(3), Fraction(2)])
    sign = rng.choice([1, 1, -1])
    g = div(X, C(sign * m)) if (m != 1 or sign < 0) else X
    if sign < 0 and m == 1:
        g = Node("neg", X)
    node = fn("floor", g)
    specials = linear_floor_steps(sign * m, Fraction(0), window, "right")
    if kind == "scaled":
        node = mul(C(rng.choice([2, 3, -1])), node)
    elif kind == "slope":
        node = sub(mul(C(rng.choice([2, 1, 3])), node), div(X, C(rng.choice([5, 2, 10]))))
    elif kind in ("pole", "odd-pole"):
        # a pole half-way between two steps
        b = Fraction(rng.randint(math.ceil(xmin), math.floor(xmax) - 1)) + Fraction(1, 2)
        den = powq(lin(b), 2) if kind == "pole" else lin(b)
        node = add(node, div(C(rng.choice([1, 2, -1])), den))
        specials.append(Special(b, "undef"))
    return node, specials, 1


def gen_arc(rng, window, forced):
    """asin, acos and atan of a linear argument: the ends of asin's and
    acos's domain are closed."""
    xmin, xmax = window[0], window[1]
    w = xmax - xmin
    name = rng.choice(["asin", "acos", "atan"])
    # the argument's run from -1 to 1 spans a share of the window
    b = nice_at_least(Fraction(2) / (w * Fraction(rng.choice([1, 3, 6, 9]), 10)))
    centre = place(rng, window, 0.2)
    inner = lin(centre)
    arg = inner if b == 1 else mul(C(b), inner)
    node = fn(name, arg)
    if rng.random() < 0.4:
        node = mul(C(rng.choice([2, -1, 3, Fraction(1, 2)])), node)
    specials = []
    if name != "atan":
        specials = [Special(M(centre) - 1 / M(b), "def"), Special(M(centre) + 1 / M(b), "def")]
    return node, specials, 3


# The narrow family draws a function of these families on a window
# narrower than four units.
NARROW_TERMS = ["rational", "log", "root", "exp", "step", "trig", "invtrig", "floor2", "logprod", "halfpole",
                "domainend", "arc"]


def gen_narrow(rng, window, forced):
    return GENERATORS[rng.choice(NARROW_TERMS)](rng, window, forced)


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
    wide = (-100, 100, -100, 100)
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
        # the branch between two poles 0.436 apart turns at (68.782, 63.13)
        (div(C(-3), Node("poly", value=[Fraction(1), Fraction("-137.564"), Fraction("4730.916")])), wide,
         [Special(Fraction("68.564"), "undef"), Special(69, "undef")], 1),
        # finite sides of poles and ends of the domain, each with its open
        # circle, and a closed end without one
        (Node("exp", div(C(1), X)), default, [Special(0, "undef")], 1),
        (mul(C(4), Node("exp", div(C(1), X))), default, [Special(0, "undef")], 1),
        (Node("exp", div(C(-1), X)), default, [Special(0, "undef")], 1),
        (Node("base", div(C(1), lin(1)), value=Fraction(2)), default, [Special(1, "undef")], 1),
        (add(Node("exp", div(C(1), X)), div(C(1), powq(lin(4), 2))), default,
         [Special(0, "undef"), Special(4, "undef")], 1),
        (mul(X, fn("ln", X)), default, [Special(0, "undef")], 1),
        (Node("^", X, X), default, [Special(0, "undef")]
         + [Special(-n, "isolated", mpmath.power(-n, -n)) for n in range(1, 11)], 1),
        (fn("sqrt", X), default, [Special(0, "def")], 1),
        # steps under a twip
        (fn("floor", X), (-3, 3, -6000, 6000), linear_floor_steps(Fraction(1), Fraction(0), (-3, 3), "right"), 1),
        (sub(mul(C(2), fn("floor", div(X, C(3)))), div(X, C(5))), (-6, 6, -30000, 30000),
         linear_floor_steps(Fraction(3), Fraction(0), (-6, 6), "right"), 1),
        (add(fn("floor", X), div(C(1), powq(lin(Fraction(1, 2)), 2))), (-3, 3, -10000, 10000),
         linear_floor_steps(Fraction(1), Fraction(0), (-3, 3), "right") + [Special(Fraction(1, 2), "undef")], 1),
        # a step on the window's side, and values apart from the line
        (sub(fn("floor", Node("neg", X)), C(Fraction(1, 2))), (-5, 5, -5, 5),
         linear_floor_steps(Fraction(-1), Fraction(0), (-5, 5), "right"), 1),
        (add(fn("floor", X), fn("floor", Node("neg", X))), default, [Special(n, "apart") for n in range(-11, 12)], 1),
    ]


GENERATORS = {"rational": gen_rational, "log": gen_log, "root": gen_root, "exp": gen_exp, "step": gen_step,
              "trig": gen_trig, "invtrig": gen_invtrig, "pole3": gen_pole3, "floor2": gen_floor2,
              "logprod": gen_logprod, "trig2": gen_trig2, "steep": gen_steep, "degree": gen_degree,
              "halfpole": gen_halfpole, "domainend": gen_domainend, "tallstep": gen_tallstep, "arc": gen_arc,
              "narrow": gen_narrow}
# Families that can put a pole on the window's left edge.
EDGE_FAMILIES = {"rational", "log", "root", "exp", "trig", "sum", "pole3", "logprod", "halfpole", "sum3"}
# The sum family draws its terms from the first families only.
SUM_TERMS = ["rational", "log", "root", "exp", "step", "trig", "invtrig"]


def make_case(family, index, window_name):
    rng = random.Random(BASE_SEED + 1000 * FAMILIES.index(family) + index)
    window = WINDOWS.get(window_name)
    forced = edge_pole(window) if window_name == "edge-pole" else None
    if family in ("sum", "sum3"):
        terms = [rng.choice([f for f in SUM_TERMS if forced is None or f in EDGE_FAMILIES])]
        terms += [rng.choice(SUM_TERMS) for _ in range(1 if family == "sum" else 2)]
        node, specials, units = GENERATORS[terms[0]](rng, window, forced)
        for term in terms[1:]:
            b, sb, ub = GENERATORS[term](rng, window, None)
            node, specials, units = add(node, b), specials + sb, max(units, ub)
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


def family_windows(family):
    if family == "degree":
        return list(DEGREE_WINDOWS)
    if family == "tallstep":
        return list(TALL_STEP_WINDOWS)
    if family == "narrow":
        return list(NARROW_WINDOWS)
    return WINDOW_ORDER if family in EDGE_FAMILIES else [w for w in WINDOW_ORDER if w != "edge-pole"]


def case_list(count, families=None, index=None):
    """count distinct cases (text and window) of each family: a seed that
    repeats a case already drawn is passed over. With index, that case
    alone, however far into the family it lies."""
    cases = []
    for family in families or FAMILIES:
        if family == "fixed":
            cases += [(family, i, "fixed") for i in range(len(fixed_cases())) if index in (None, i)]
            continue
        names = family_windows(family)
        seen = set()
        i = 0
        limit = 4 * count if index is None else max(4 * count, index + 1)
        while i < limit and (len(seen) < count if index is None else i <= index):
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
