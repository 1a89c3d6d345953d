#!/usr/bin/env python3
"""Checks the hyperbola's values the conic probe prints against SymPy.

Usage: conics_hyperbola.py PROBE [--random COUNT]

For each equation of the corpus (typed equations here, and the general forms
of `PROBE conic-random hyperbola SEED COUNT`),
`PROBE conic TEXT` prints the kind, the standard form and the exact values.
SymPy works from the printed coefficients (which the driver checks against
the typed equation) and checks, by the defining properties rather than by
the same formulas:

- the centre is where the polynomial's gradient vanishes;
- both vertices lie on the curve, symmetric about the centre, and the
  transverse axis through them is the axis that meets the curve;
- the foci lie on that axis, symmetric about the centre, and every sampled
  point of the curve is 2a farther from one focus than from the other, 2a
  being the distance between the vertices;
- the eccentricity is the focal distance over the vertex distance;
- the co-vertices lie b from the centre across the transverse axis, with
  c² = a² + b², and the axis lengths are 2a and 2b;
- the latus rectum is the chord through a focus across the transverse axis;
- each asymptote meets the curve nowhere: the polynomial on the line is a
  non-zero constant; the first has the positive slope;
- the standard form is a constant multiple of the typed equation.

A hyperbola whose axes are turned (an x·y term) is only named, not drawn.
The conic driver (conics.py) runs CHECKS over TYPED and the seeded random
hyperbolas of `PROBE conic-random hyperbola SEED COUNT`; run alone, this
file checks TYPED and COUNT random ones.
"""

import re
import subprocess
import sys

import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application,
                                        parse_expr, standard_transformations)

X, Y = sp.symbols("x y", real=True)
TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor)
NAMES = {"x": X, "y": Y, "sqrt": sp.sqrt}

# Typed equations: both orientations, radical and fractional semi-axes,
# centres off the origin, coefficients of either sign and scale.
TYPED = [
    "x^2/9 - y^2/16 = 1",
    "y^2/16 - x^2/9 = 1",
    "4x^2 - 9y^2 - 16x - 18y - 29 = 0",
    "(y - 3/2)^2/9 - (x + 1)^2/5 = 1",
    "(x - 2)^2 - (y + 1)^2/4 = 1",
    "-16x^2 + 9y^2 + 144 = 0",
    "x^2 - y^2 = 1",
    "y^2 - x^2 + 4x = 8",
    "3x^2 - 5y^2 + 6x + 20y = 32",
    "x^2/20 - (y - 1/2)^2/45 = 1",
    "2y^2 - 7x^2 - 14x + 8y = 13",
    "(x + 3)^2/2 - (y - 1)^2/3 = 1",
]

EXACT = 1e-20


def parse_value(text):
    """An exact value from the probe's AsciiMath."""
    text = re.sub(r"(?<=[0-9A-Za-z)])sqrt", "*sqrt", text.strip())
    return parse_expr(text, local_dict=NAMES, transformations=TRANSFORMS)


def parse_points(text):
    """Two points "(a, b), (c, d)"."""
    value = parse_value("(" + text + ")")
    return [tuple(sp.nsimplify(c) if c.is_Rational else c for c in point) for point in value]


def parse_equation(text):
    left, right = text.split("=")
    return parse_value(left), parse_value(right)


def probe_values(probe, equation):
    out = subprocess.run([probe, "conic", equation], capture_output=True, text=True,
                         env={"QT_QPA_PLATFORM": "offscreen"}).stdout
    values = {}
    for line in out.splitlines():
        name, sep, value = line.partition(": ")
        if sep:
            values[name] = value
    return values


def is_zero(value):
    value = sp.simplify(value)
    if value == 0:
        return True
    number = sp.N(value, 40)
    return number.is_number and abs(number) < EXACT


def distance(p, q):
    return sp.sqrt((p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2)


def curve_samples(f, horizontal, centre, a):
    """Exact points of the curve: on lines across the transverse axis, beyond
    the vertices (a from the centre)."""
    points = []
    for step in (a * sp.Rational(5, 4), a * 3):
        for sign in (1, -1):
            if horizontal:
                x0 = centre[0] + sign * step
                for y0 in sp.solve(f.subs(X, x0), Y):
                    if y0.is_real:
                        points.append((x0, y0))
            else:
                y0 = centre[1] + sign * step
                for x0 in sp.solve(f.subs(Y, y0), X):
                    if x0.is_real:
                        points.append((x0, y0))
    return points


def check_hyperbola(coefficients, values):
    """The disagreements between the probe's values of the hyperbola with
    these coefficients (SymPy numbers A .. F) and SymPy, as text."""
    problems = []

    def expect(condition, what):
        if not condition:
            problems.append(what)

    A, B, C, D, E, F = (sp.nsimplify(coefficients[k]) for k in "ABCDEF")
    f = sp.expand(A * X ** 2 + B * X * Y + C * Y ** 2 + D * X + E * Y + F)
    if B != 0:
        expect(values.get("drawing", "").startswith("none") and "centre" not in values,
               "a turned hyperbola was given values")
        return problems
    if "centre" not in values:
        return ["no values printed"]

    gradient = sp.solve([sp.diff(f, X), sp.diff(f, Y)], [X, Y], dict=True)
    centre = (gradient[0][X], gradient[0][Y])
    probe_centre = parse_points(values["centre"] + ", " + values["centre"])[0]
    expect(is_zero(probe_centre[0] - centre[0]) and is_zero(probe_centre[1] - centre[1]),
           f"centre {values['centre']}, SymPy {centre}")

    v1, v2 = parse_points(values["vertices"])
    for v in (v1, v2):
        expect(is_zero(f.subs({X: v[0], Y: v[1]})), f"vertex {v} off the curve")
    expect(is_zero(v1[0] + v2[0] - 2 * centre[0]) and is_zero(v1[1] + v2[1] - 2 * centre[1]),
           "vertices not symmetric about the centre")
    horizontal = is_zero(v1[1] - v2[1])
    # The transverse axis meets the curve; the other axis through the centre does not.
    across = f.subs(X, centre[0]) if horizontal else f.subs(Y, centre[1])
    expect(not [r for r in sp.solve(across) if r.is_real], "the conjugate axis meets the curve")
    expect((values.get("opens") == "left/right") == horizontal, f"opens {values.get('opens')}")
    a = distance(v1, v2) / 2

    f1, f2 = parse_points(values["foci"])
    expect(is_zero(f1[0] + f2[0] - 2 * centre[0]) and is_zero(f1[1] + f2[1] - 2 * centre[1]),
           "foci not symmetric about the centre")
    expect(is_zero(f1[1] - v1[1]) if horizontal else is_zero(f1[0] - v1[0]), "foci off the transverse axis")
    samples = curve_samples(f, horizontal, centre, a)
    expect(len(samples) >= 4, "too few sample points")
    for p in samples:
        expect(is_zero(abs(distance(p, f1) - distance(p, f2)) - 2 * a), f"focal property fails at {p}")
    c = distance(f1, f2) / 2
    expect(is_zero(parse_value(values["focal distance"]) - c), f"focal distance {values['focal distance']}")
    expect(is_zero(parse_value(values["eccentricity"]) - c / a), f"eccentricity {values['eccentricity']}")

    b = sp.sqrt(c ** 2 - a ** 2)
    w1, w2 = parse_points(values["co-vertices"])
    for w in (w1, w2):
        expect(is_zero(distance(w, centre) - b), f"co-vertex {w} not b from the centre")
        expect(is_zero(w[1] - centre[1]) if not horizontal else is_zero(w[0] - centre[0]),
               f"co-vertex {w} not across the transverse axis")
    expect(is_zero(parse_value(values["transverse axis length"]) - 2 * a), "transverse axis length")
    expect(is_zero(parse_value(values["conjugate axis length"]) - 2 * b), "conjugate axis length")
    p_half, q_half = (a, b) if horizontal else (b, a)
    expect(is_zero(parse_value(values["x semi-axis"]) - p_half), f"x semi-axis {values['x semi-axis']}")
    expect(is_zero(parse_value(values["y semi-axis"]) - q_half), f"y semi-axis {values['y semi-axis']}")

    ends = sp.solve(f.subs(X, f1[0]), Y) if horizontal else sp.solve(f.subs(Y, f1[1]), X)
    expect(len(ends) == 2, "no chord through the focus")
    if len(ends) == 2:
        expect(is_zero(parse_value(values["latus rectum length"]) - abs(ends[0] - ends[1])),
               f"latus rectum {values['latus rectum length']}")

    slopes = []
    for text in values["asymptotes"].split(";"):
        left, right = parse_equation(text)
        expect(left == Y, f"asymptote {text} not solved for y")
        on_line = sp.expand(f.subs(Y, right))
        expect(not on_line.has(X) and not is_zero(on_line), f"asymptote {text} is not one")
        slopes.append(sp.diff(right, X))
    expect(len(slopes) == 2 and is_zero(slopes[0] + slopes[1]) and sp.N(slopes[0]) > 0,
           f"asymptote slopes {slopes}")

    left, right = parse_equation(values["standard form"])
    ratio = sp.simplify((left - right) / f)
    expect(not ratio.has(X) and not ratio.has(Y) and not is_zero(ratio),
           f"standard form {values['standard form']} is not the equation")
    expect(is_zero(right - 1), "standard form not = 1")
    return problems


CHECKS = {"hyperbola": check_hyperbola}
RANDOM_KINDS = ["hyperbola"]


def coefficients_of(values):
    parts = [parse_value(w) for w in values["coefficients A, B, C, D, E, F"].split(", ")]
    return dict(zip("ABCDEF", parts))


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    probe = argv[1]
    count = int(argv[3]) if len(argv) > 3 and argv[2] == "--random" else 20
    corpus = list(TYPED)
    run = subprocess.run([probe, "conic-random", "hyperbola", "1", str(count)], capture_output=True,
                         text=True, env={"QT_QPA_PLATFORM": "offscreen"})
    corpus += [line.split(" ", 1)[1] for line in run.stdout.splitlines()]
    failures = 0
    for equation in corpus:
        values = probe_values(probe, equation)
        if values.get("kind") != "hyperbola":
            errors = [f"kind {values.get('kind')!r}"]
        else:
            errors = check_hyperbola(coefficients_of(values), values)
        for error in errors:
            print(f"FAIL {equation}: {error}")
        failures += bool(errors)
    print(f"{len(corpus)} hyperbolas, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
