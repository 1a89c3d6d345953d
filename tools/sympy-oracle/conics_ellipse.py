#!/usr/bin/env python3
"""The ellipse's and the circle's checks of the conics outside check.

conics.py imports this module: CHECKS, RANDOM_KINDS and TYPED as it
describes them.

For each ellipse or circle the probe read, SymPy works out from the
equation itself

- the centre, where both partial derivatives vanish;
- the semi-axes, from the curve's crossings of the lines through the
  centre, and from them a `sympy.Ellipse` or `sympy.Circle`;

and compares the probe's centre, squared semi-axes, vertices and
co-vertices (the ellipse's crossings of its axes), foci, eccentricity,
axis lengths and orientation, latus rectum, radius, area, circumference and
tangent lines with that figure, and checks that the standard form is the
equation itself (up to a factor) with 1, or r², on the right. An ellipse
with an x·y term must be refused, not read as an axis-parallel one.
"""

import re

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
    "(x-1)^2+4(y+2)^2=0",
    "x^2+2y^2=-3",
    "x^2+y^2+2x+5=0",
    "4x^2+y^2-8x+4=0",
]
TYPED = TYPED_ELLIPSES + TYPED_CIRCLES + TYPED_DEGENERATE
RANDOM_KINDS = ["ellipse", "circle"]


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


def polynomial_of(c):
    return sp.expand(c["A"] * X**2 + c["B"] * X * Y + c["C"] * Y**2 + c["D"] * X + c["E"] * Y + c["F"])


def refused_when_rotated(c, values):
    """Whether an x·y term was refused; None when there is none."""
    if sp.simplify(c["B"]) == 0:
        return None
    return [] if values.get("drawing", "").startswith("none") else ["an ellipse with an x·y term was read"]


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


def check_ellipse(c, values):
    rotated = refused_when_rotated(c, values)
    if rotated is not None:
        return rotated
    where = "ellipse"
    if values.get("type") != "Ellipse":
        return [f"{where}: no ellipse's values printed"]
    errors = []
    poly = polynomial_of(c)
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


def check_circle(c, values):
    where = "circle"
    if values.get("type") != "Circle":
        return [f"{where}: no circle's values printed"]
    errors = []
    poly = polynomial_of(c)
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

    return errors


CHECKS = {"ellipse": check_ellipse, "circle": check_circle}
