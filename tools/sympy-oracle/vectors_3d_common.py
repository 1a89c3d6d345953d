"""What the checks of the vector-in-space types share: reading the probe's
typed texts of vectors (component form, a combination of i, j and k, a
named vector, a point) and of a magnitude line into SymPy, and checking
that a magnitude line is exact, simplified and rounded right."""

import re

import sympy as sp
from sympy.parsing.sympy_parser import implicit_multiplication_application, parse_expr, standard_transformations

from sequence_common import Mismatch

TRANSFORMS = standard_transformations + (implicit_multiplication_application,)
I_, J_, K_ = sp.symbols("I_ J_ K_")
NAMED = re.compile(r"vector\(([A-Za-z]+)\)")
INTEGER = re.compile(r"^-?\d+$")
ROOT_FORM = re.compile(r"^(\d+ \* )?root\(2, (\d+)\)$")
POINT = re.compile(r"^\((-?\d+), (-?\d+), (-?\d+)\)$")


def split_top(text):
    parts, depth, start = [], 0, 0
    for i, ch in enumerate(text):
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return [p.strip() for p in parts]


def expression(text, names=None):
    """A typed expression in SymPy; vector(i), (j), (k) become I_, J_, K_
    and a named vector vector(AB) the symbol of names[AB] (a symbol N_AB
    made when names is a dict without it)."""
    def named(match):
        name = match.group(1)
        if name in ("i", "j", "k"):
            return name.upper() + "_"
        if names is None:
            raise Mismatch("a named vector where none is expected: %r" % text)
        return "N_" + name

    source = NAMED.sub(named, text).replace("root(2, ", "sqrt(")
    if "vector(" in source:
        raise Mismatch("a component form inside an expression: %r" % text)
    try:
        return parse_expr(source, transformations=TRANSFORMS)
    except (SyntaxError, TypeError, sp.SympifyError) as error:
        raise Mismatch("cannot read %r: %s" % (text, error))


def read_components(text):
    """The three components of 'vector(a, b, c)'."""
    if not (text.startswith("vector(") and text.endswith(")")):
        raise Mismatch("not a component form: %r" % text)
    parts = split_top(text[len("vector("):-1])
    if len(parts) != 3:
        raise Mismatch("not three components: %r" % text)
    return tuple(expression(p) for p in parts)


def read_ijk(text):
    """The coefficients of i, j and k of a linear combination ('0' for the
    zero vector); a coefficient 1 is written as none, a zero term left out."""
    if re.search(r"(^|[^\d.-])[01] \* vector\([ijk]\)", text) or re.search(r"-0 \* vector", text):
        raise Mismatch("a coefficient 0 or 1 written out: %r" % text)
    e = sp.expand(expression(text))
    coefficients = tuple(e.coeff(s) for s in (I_, J_, K_))
    if sp.simplify(e - sum(c * s for c, s in zip(coefficients, (I_, J_, K_)))) != 0:
        raise Mismatch("%r is no combination of i, j and k" % text)
    if text != "0" and all(c == 0 for c in coefficients):
        raise Mismatch("the zero vector not written 0: %r" % text)
    return coefficients


def read_point(text):
    match = POINT.match(text)
    if not match:
        raise Mismatch("not a point: %r" % text)
    return tuple(int(v) for v in match.groups())


def read_magnitude(text, vector=None):
    """Checks a magnitude line against sqrt(x^2 + y^2 + z^2) (against its
    own exact form without a vector): an integer alone, otherwise the
    simplified exact root, '~=' and its value to the nearest 0.001; gives
    the exact magnitude."""
    want = None if vector is None else sp.simplify(sp.sqrt(sum(c ** 2 for c in vector)))
    if not (text.startswith("[") and text.endswith("]")):
        raise Mismatch("not one item: %r" % text)
    inner = text[1:-1]
    if INTEGER.match(inner):
        if want is not None and sp.Integer(int(inner)) != want:
            raise Mismatch("magnitude %s is not %s" % (inner, want))
        return want
    if want is not None and want.is_Integer:
        raise Mismatch("an integer magnitude %s written %r" % (want, text))
    if " ~= " not in inner:
        raise Mismatch("an irrational magnitude without its approximation: %r" % text)
    left, right = inner.split(" ~= ")
    exact = expression(left)
    if want is None:
        want = exact
    if sp.simplify(exact - want) != 0:
        raise Mismatch("magnitude %s is not %s" % (left, want))
    # Simplified: k sqrt(n) with n > 1 free of square factors (the
    # reader would take square factors out itself, so the text is read).
    form = ROOT_FORM.match(left)
    if not form or int(form.group(2)) < 2 or sp.ntheory.factor_.core(int(form.group(2))) != int(form.group(2)):
        raise Mismatch("the exact magnitude is not a simplified root: %r" % text)
    if form.group(1) == "1 * ":
        raise Mismatch("a factor 1 written out: %r" % text)
    if abs(float(right) - round(float(want), 3)) > 1e-9:
        raise Mismatch("%r: %s is not the value to 0.001 (%.6f)" % (text, right, float(want)))
    return want

