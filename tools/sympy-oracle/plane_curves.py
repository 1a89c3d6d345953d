"""Checks the curves the coordinate plane draws against SymPy.

Each function of the corpus is plotted by
`PROBE plane-function TEXT - --window XMIN XMAX YMIN YMAX --points`, which
prints the curve's pieces, its hole circles and its dashed vertical
asymptotes in graph units. SymPy then checks that

- every point of a piece that is not where the piece meets the window edge
  lies on the function;
- no piece runs across a point where the function is undefined, but
  through a hole's circle at its limit: there the curve on each side runs
  into the circle;
- every marked hole is a point where the function is undefined with a
  finite limit, drawn at that limit, and every marked asymptote one where it
  tends to infinity;
- every such point of the function inside the window is marked as what it
  is.

Every disagreement fails the run.
"""

import subprocess

import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application,
                                        parse_expr, standard_transformations)

X = sp.Symbol("x", real=True)
TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor)

# (typed text, window xmin xmax ymin ymax)
CORPUS = [
    ("1/x", (-10, 10, -10, 10)),
    ("(x^2-1)/(x-1)", (-5, 5, -5, 5)),
    ("(x+2)/(x^2-4)", (-6, 6, -6, 6)),
    ("1/(x^2-4)", (-6, 6, -6, 6)),
    ("(x^2-9)/(x^2-x-6)", (-8, 8, -8, 8)),
    ("x/(x^2+1)", (-5, 5, -2, 2)),
    ("(2x+1)/(x-3)", (-10, 10, -10, 10)),
    ("(x^3-8)/(x-2)", (-4, 4, -2, 14)),
    ("1/((x-1)(x+3))", (-6, 6, -4, 4)),
    ("(x^2-4x+3)/(x-1)", (-5, 5, -5, 5)),
    ("(x-1)/(x^2-1)", (-5, 5, -5, 5)),
    ("x^3-2x", (-3, 3, -6, 6)),
    ("sqrt(x-0.3)", (-2, 5, -2, 3)),
    ("sqrt(9-x^2)", (-5, 5, -1, 5)),
    ("(x^2+x-2)/(x^2-3x+2)", (-6, 6, -8, 8)),
    ("3/(x+0.5)^2", (-4, 4, -1, 10)),
]

TOLERANCE = 1e-6


def plotted(probe, text, window):
    args = [probe, "plane-function", text, "-", "--window", *map(str, window), "--points"]
    out = subprocess.run(args, capture_output=True, text=True, check=True,
                         env={"QT_QPA_PLATFORM": "offscreen"}).stdout
    pieces, holes, asymptotes = [], [], []
    for line in out.splitlines():
        words = line.split()
        if not words:
            continue
        if words[0] == "piece":
            pieces.append([tuple(map(float, w.split(","))) for w in words[1:]])
        elif words[0] == "hole":
            holes.append((float(words[1]), float(words[2])))
        elif words[0] == "asymptote":
            asymptotes.append(float(words[1]))
    return pieces, holes, asymptotes


def undefined_points(f, lo, hi):
    """Real points of [lo, hi] where a denominator of f vanishes."""
    points = set()
    for sub in sp.preorder_traversal(f):
        if isinstance(sub, sp.Pow) and sub.exp.is_negative:
            for root in sp.solveset(sub.base, X, sp.Interval(lo, hi)):
                points.add(root)
    return sorted(points, key=float)


def check(probe, text, window):
    errors = []
    xmin, xmax, ymin, ymax = window
    f = parse_expr(text, local_dict={"x": X}, transformations=TRANSFORMS)
    pieces, holes, asymptotes = plotted(probe, text, window)
    if not pieces:
        errors.append("no curve drawn")

    def on_edge(px, py):
        return min(abs(px - xmin), abs(px - xmax), abs(py - ymin), abs(py - ymax)) < 1e-9

    singular = undefined_points(f, xmin, xmax)
    limits = {}
    for d in singular:
        left = sp.limit(f, X, d, "-")
        right = sp.limit(f, X, d, "+")
        if left.is_finite and right.is_finite and sp.simplify(left - right) == 0:
            limits[d] = float(left)

    def at_circled_hole(px, py=None):
        for d, limit in limits.items():
            if abs(px - float(d)) < 1e-9 and any(abs(h[0] - float(d)) < 1e-9 for h in holes):
                if py is None or abs(py - limit) <= TOLERANCE * max(1.0, abs(limit)):
                    return True
        return False

    for piece in pieces:
        for px, py in piece:
            if on_edge(px, py):
                continue
            value = f.subs(X, sp.Float(px, 30)).evalf(30)
            if not value.is_real:
                if not at_circled_hole(px, py):
                    errors.append(f"point ({px}, {py}) where the function has no real value")
            elif abs(float(value) - py) > TOLERANCE * max(1.0, abs(float(value))):
                errors.append(f"point ({px}, {py}) off the function ({float(value)})")

    for d in singular:
        for piece in pieces:
            if piece[0][0] < float(d) < piece[-1][0] and not at_circled_hole(float(d)):
                errors.append(f"a piece runs across x = {d}, where the function is undefined")
        left = sp.limit(f, X, d, "-")
        right = sp.limit(f, X, d, "+")
        finite = left.is_finite and right.is_finite and sp.simplify(left - right) == 0
        if finite:
            limit = float(left)
            inside = ymin <= limit <= ymax
            marked = [h for h in holes if abs(h[0] - float(d)) < 1e-9]
            if inside and not marked:
                errors.append(f"hole at x = {d} (limit {limit}) not marked")
            for h in marked:
                if abs(h[1] - limit) > TOLERANCE * max(1.0, abs(limit)):
                    errors.append(f"hole at x = {d} drawn at y = {h[1]}, limit {limit}")
        else:
            if not any(abs(a - float(d)) < 1e-9 for a in asymptotes):
                errors.append(f"vertical asymptote at x = {d} not marked")
    for hx, _ in holes:
        if not any(abs(hx - float(d)) < 1e-9 for d in singular):
            errors.append(f"hole marked at x = {hx}, where the function is defined")
    for a in asymptotes:
        match = [d for d in singular if abs(a - float(d)) < 1e-9]
        if not match:
            errors.append(f"asymptote marked at x = {a}, where the function is defined")
        elif sp.limit(f, X, match[0], "+").is_finite and sp.limit(f, X, match[0], "-").is_finite:
            errors.append(f"asymptote marked at x = {a}, where the function has a finite limit")
    return errors


def jobs(probe, full_seeds):
    return [(probe, text, window) for text, window in CORPUS]


def run_job(job):
    probe, text, window = job
    errors = check(probe, text, window)
    return 1, len(errors), ["FAIL %s on %s: %s" % (text, window, error) for error in errors]
