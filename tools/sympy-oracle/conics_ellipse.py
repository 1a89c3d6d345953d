#!/usr/bin/env python3
"""Checks the probe's ellipses and circles against SymPy.

Usage: conics_ellipse.py PROBE [--seeds N]

Each conic of the corpus (typed equations, then seeded random ellipses and
circles of the question types from `PROBE conic-random-ellipses`) is read by
`PROBE conic TEXT`. SymPy works out from the equation itself

- the centre, where both partial derivatives vanish;
- the semi-axes, from the curve's crossings of the lines through the
  centre, and from them a `sympy.Ellipse` or `sympy.Circle`;

and compares the probe's centre, squared semi-axes, vertices and
co-vertices (the ellipse's crossings of its axes), foci, eccentricity,
axis lengths and orientation, latus rectum, radius, area, circumference and
tangent lines with that figure, and checks that the standard form is the
equation itself (up to a factor) with 1, or r², on the right. The points a
random circle hands back must lie on it, three of them determine it and two
of them are the ends of a diameter. Degenerate equations must be named and
not drawn.

Every disagreement fails the run. `run(probe, seeds)` returns the list of
disagreements, for the driver of all conics.
"""

import re
import subprocess
import sys

import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application,
                                        parse_expr, standard_transformations)

X, Y = sp.symbols("x y", real=True)
TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor)
# Typed text writes root(index, radicand) and PI; AsciiMath writes sqrt and pi.
NAMES = {"x": X, "y": Y, "PI": sp.pi, "pi": sp.pi,
         "root": lambda index, radicand: sp.root(radicand, index)}

# Typed equations: the worked examples and a few with fractions and radicals.
TYPED_ELLIPSES = [
    "4x^2+9y^2=36",
    "(x-1)^2/4+(y+2)^2/16=1",
    "(x+3)^2+(y-1/2)^2/5=1",
    "x^2+4y^2-2x=0",
    "2x^2+3y^2-4x+12y+2=0",
    "25x^2+16y^2+100x-96y-156=0",
    "x^2/7+y^2/2=1",
]
TYPED_CIRCLES = [
    "(x-2)^2+(y+3)^2=16",
    "x^2+y^2=8",
    "x^2+y^2-x+y=1/2",
    "3x^2+3y^2-6x+12y=2",
    "x^2/9+y^2/9=1",
    "(x-sqrt(2))^2+y^2=3",
]
# Degenerate equations of the same shape: named, never drawn.
TYPED_DEGENERATE = [
    ("x^2+y^2=0", "point"),
    ("(x-1)^2+4(y+2)^2=0", "point"),
    ("x^2+2y^2=-3", "no real points"),
    ("x^2+y^2+2x+5=0", "no real points"),
]


def parse(text):
    # AsciiMath runs pi into the next name ("4pisqrt(2)").
    text = re.sub(r"pi(?=[a-z])", "pi*", text)
    return parse_expr(text, local_dict=NAMES, transformations=TRANSFORMS)


def parse_equation(text):
    left, right = text.split("=")
    return parse(left), parse(right)


def parse_pairs(text):
    """'(a, b), (c, d)' -> [(a, b), (c, d)] with the commas inside each pair."""
    pairs, depth, start = [], 0, None
    for i, ch in enumerate(text):
        if ch == "(":
            if depth == 0:
                start = i + 1
            depth += 1
        elif ch == ")":
            depth -= 1
            if depth == 0:
                inner, level, cut = text[start:i], 0, None
                for j, c in enumerate(inner):
                    level += c == "("
                    level -= c == ")"
                    if c == "," and level == 0:
                        cut = j
                pairs.append((parse(inner[:cut]), parse(inner[cut + 1:])))
    return pairs


def probe_conic(probe, text, png=None):
    args = [probe, "conic", text] + ([png] if png else [])
    run = subprocess.run(args, capture_output=True, text=True,
                         env={"QT_QPA_PLATFORM": "offscreen"})
    values = {}
    for line in run.stdout.splitlines():
        name, sep, value = line.partition(": ")
        if sep and name not in values:
            values[name] = value
    return values


def same(a, b):
    return sp.simplify(sp.nsimplify(a) - sp.nsimplify(b)) == 0


def same_points(actual, expected):
    expected = [(sp.Point(p).x, sp.Point(p).y) for p in expected]
    if len(actual) != len(expected):
        return False
    left = list(expected)
    for p in actual:
        match = next((q for q in left if same(p[0], q[0]) and same(p[1], q[1])), None)
        if match is None:
            return False
        left.remove(match)
    return True


def polynomial_of(text):
    left, right = parse_equation(text)
    return sp.expand(left - right)


def shape_from_equation(poly):
    """Centre and the two semi-axes along x and y, from the equation alone."""
    solution = sp.solve([sp.diff(poly, X), sp.diff(poly, Y)], [X, Y], dict=True)
    h, k = solution[0][X], solution[0][Y]
    xs = sp.solve(poly.subs(Y, k), X)
    ys = sp.solve(poly.subs(X, h), Y)
    return h, k, sp.simplify(abs(xs[0] - h)), sp.simplify(abs(ys[0] - k))


def check_standard_form(errors, where, values, poly, right_side):
    left, right = parse_equation(values.get("standard form", "0 = 0"))
    if not same(right, right_side):
        errors.append(f"{where}: standard form has {right} on the right, expected {right_side}")
    difference = sp.expand(left - right)
    ratio = sp.simplify(difference.coeff(X, 2) / poly.coeff(X, 2))
    if sp.simplify(difference - ratio * poly) != 0:
        errors.append(f"{where}: standard form {values.get('standard form')} is not the equation")


def check_ellipse(probe, text):
    where = f"ellipse {text}"
    values = probe_conic(probe, text)
    if values.get("kind") != "ellipse" or values.get("type") != "Ellipse":
        return [f"{where}: read as {values.get('kind')} / {values.get('type')}"]
    errors = []
    poly = polynomial_of(text)
    h, k, sx, sy = shape_from_equation(poly)
    ellipse = sp.Ellipse(sp.Point(h, k), sx, sy)
    horizontal = bool(sx > sy)
    axis = sp.Line(sp.Point(h, k), sp.Point(h + 1, k))
    cross = sp.Line(sp.Point(h, k), sp.Point(h, k + 1))
    major_line, minor_line = (axis, cross) if horizontal else (cross, axis)
    a, b = ellipse.major, ellipse.minor

    def expect(name, expected):
        actual = values.get(name)
        if actual is None or not same(parse(actual), expected):
            errors.append(f"{where}: {name} {actual}, SymPy {expected}")

    def expect_points(name, expected):
        actual = values.get(name)
        if actual is None or not same_points(parse_pairs(actual), expected):
            errors.append(f"{where}: {name} {actual}, SymPy {expected}")

    expect_points("centre", [ellipse.center])
    expect("x semi-axis squared", sx ** 2)
    expect("y semi-axis squared", sy ** 2)
    expect("semi-major axis", a)
    expect("semi-minor axis", b)
    expect("focal distance", ellipse.focus_distance)
    expect_points("vertices", ellipse.intersection(major_line))
    expect_points("co-vertices", ellipse.intersection(minor_line))
    expect_points("foci", ellipse.foci)
    expect("eccentricity", ellipse.eccentricity)
    expect("latus rectum", 2 * b ** 2 / a)
    major = values.get("major axis", "").split(" ", 1)
    minor = values.get("minor axis", "").split(" ", 1)
    if major[0] != ("horizontal" if horizontal else "vertical") or minor[0] == major[0]:
        errors.append(f"{where}: major axis {values.get('major axis')}, minor {values.get('minor axis')}")
    elif not same(parse(major[1]), 2 * a) or not same(parse(minor[1]), 2 * b):
        errors.append(f"{where}: axis lengths {major[1]}, {minor[1]}, SymPy {2 * a}, {2 * b}")
    check_standard_form(errors, where, values, poly, 1)
    return errors


def check_circle(probe, text, points=()):
    where = f"circle {text}"
    values = probe_conic(probe, text)
    if values.get("kind") != "circle" or values.get("type") != "Circle":
        return [f"{where}: read as {values.get('kind')} / {values.get('type')}"]
    errors = []
    poly = polynomial_of(text)
    circle = sp.Circle(poly, x=X, y=Y)
    h, k, r = circle.center.x, circle.center.y, circle.radius

    def expect(name, expected):
        actual = values.get(name)
        if actual is None or not same(parse(actual), expected):
            errors.append(f"{where}: {name} {actual}, SymPy {expected}")

    centre = parse_pairs(values.get("centre", ""))
    if not same_points(centre, [circle.center]):
        errors.append(f"{where}: centre {values.get('centre')}, SymPy {circle.center}")
    expect("radius", r)
    expect("radius squared", r ** 2)
    expect("area", circle.area)
    expect("circumference", circle.circumference)
    expect("eccentricity", 0)
    # Upper, lower, left, right: each line meets the circle once.
    expected_lines = [(Y, k + r), (Y, k - r), (X, h - r), (X, h + r)]
    lines = values.get("tangent lines", "").split(", ")
    if len(lines) != 4:
        errors.append(f"{where}: tangent lines {values.get('tangent lines')}")
    else:
        for line, (variable, value) in zip(lines, expected_lines):
            left, right = parse_equation(line)
            touching = sp.Line(sp.Point(value, 0), sp.Point(value, 1)) if variable == X \
                else sp.Line(sp.Point(0, value), sp.Point(1, value))
            if left != variable or not same(right, value) or len(circle.intersection(touching)) != 1:
                errors.append(f"{where}: tangent line {line}, SymPy {variable} = {value}")
    hv, kv = float(h), float(k)
    location = ("at the origin" if hv == 0 and kv == 0 else "on the y-axis" if hv == 0
                else "on the x-axis" if kv == 0
                else "in the " + {(True, True): "first", (False, True): "second", (False, False): "third",
                                  (True, False): "fourth"}[(hv > 0, kv > 0)] + " quadrant")
    if values.get("centre lies") != location:
        errors.append(f"{where}: centre lies {values.get('centre lies')}, expected {location}")
    check_standard_form(errors, where, values, poly, r ** 2)

    given = [sp.Point(parse(p.split(";")[0]), parse(p.split(";")[1])) for p in points]
    for point in given:
        if sp.simplify(circle.equation(x=X, y=Y).subs({X: point.x, Y: point.y})) != 0:
            errors.append(f"{where}: handed-back point {point} is not on it")
    if len(given) == 3 and sp.Circle(*given) != circle:
        errors.append(f"{where}: the three points give {sp.Circle(*given)}")
    if len(given) == 2 and (sp.Segment(*given).midpoint != circle.center
                            or not same(given[0].distance(given[1]), 2 * r)):
        errors.append(f"{where}: {given[0]} and {given[1]} are not the ends of a diameter")
    return errors


def check_degenerate(probe, text, kind):
    values = probe_conic(probe, text, "/dev/null")
    if values.get("kind") != kind or "type" in values or "window" in values:
        return [f"degenerate {text}: read as {values.get('kind')}, type {values.get('type')}"]
    return []


def random_corpus(probe, kind, seed, count):
    out = subprocess.run([probe, "conic-random-ellipses", kind, str(seed), str(count)],
                         capture_output=True, text=True, check=True,
                         env={"QT_QPA_PLATFORM": "offscreen"}).stdout
    return [line.split("\t") for line in out.splitlines() if line]


def run(probe, seeds=2, count=12):
    errors = []
    for text in TYPED_ELLIPSES:
        errors += check_ellipse(probe, text)
    for text in TYPED_CIRCLES:
        errors += check_circle(probe, text)
    for text, kind in TYPED_DEGENERATE:
        errors += check_degenerate(probe, text, kind)
    for seed in range(1, seeds + 1):
        for fields in random_corpus(probe, "ellipse", seed, count):
            errors += check_ellipse(probe, fields[1])
        for fields in random_corpus(probe, "circle", seed, count):
            errors += check_circle(probe, fields[1], fields[2:])
    return errors


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    seeds = int(sys.argv[sys.argv.index("--seeds") + 1]) if "--seeds" in sys.argv else 2
    errors = run(sys.argv[1], seeds)
    for error in errors:
        print(error)
    print(f"ellipses and circles: {len(errors)} disagreement(s)")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
