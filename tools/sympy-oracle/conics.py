"""Checks the conic sections against SymPy.

The corpus is a list of typed equations plus, for every kind with a random
builder, N random conics printed by `PROBE conic-random KIND SEED N`. Each
equation is read by `PROBE conic TEXT`, which prints the kind, the
coefficients A, B, C, D, E, F of A x^2 + B xy + C y^2 + D x + E y + F = 0
and the kind's values as "name: value" lines (AsciiMath). SymPy then checks
that

- the kind is the one the exact discriminants give (degenerate equations
  named as a point, two lines, one line or no real points);
- the coefficients describe the typed equation (the same polynomial up to a
  non-zero factor);
- each kind's values agree with SymPy's geometry or with the defining
  equations solved by SymPy (the checks of the kind's function).

The parabola's checks are here. Other kinds add theirs in a module of this
folder named conics_<kind>.py, listed in KIND_MODULES, holding
    CHECKS       {kind name as printed: function(coefficients, values) -> list of errors}
    RANDOM_KINDS [names that `conic-random` knows]
    TYPED        [typed equations for the corpus]
where `coefficients` is a dict of SymPy numbers A..F and `values` the dict of
printed lines. Every disagreement fails the run.
"""

import importlib
import os
import subprocess
import sys

import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application,
                                        parse_expr, standard_transformations)

X, Y = sp.symbols("x y", real=True)
TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor)
HERE = os.path.dirname(os.path.abspath(__file__))
KIND_MODULES = ["conics_hyperbola", "conics_ellipse"]

TYPED = [
    # Parabolas of both orientations, with fractions and radicals.
    "y=x^2-4x+3",
    "y=(x-2)^2-3",
    "y=-1/2(x+1)^2+4",
    "x=-2y^2+4y+1",
    "x=(y-5)^2/3-1",
    "y=3x^2-5x+1",
    "y=x^2",
    "x=y^2",
    "y=-x^2/4+x",
    "2x^2+8x-3y+1=0",
    "y^2-6y+4x+17=0",
    "y=sqrt(2)x^2+1",
    "x=-(y+1/3)^2+7/2",
    # Other kinds: only the kind is checked here unless their module adds more.
    "x^2+y^2=4",
    "(x-1)^2+(y+2)^2=9",
    "x^2/9+y^2/4=1",
    "4x^2+y^2-8x+6y=3",
    "x^2-y^2=1",
    "y^2/4-(x-1)^2=1",
    "xy=1",
    "x^2+xy+y^2=3",
    "x^2+2xy+y^2=x",
    # Degenerate equations: named, never drawn.
    "x^2+y^2=0",
    "(x-2)^2+3(y+1)^2=0",
    "x^2-y^2=0",
    "xy=0",
    "x^2=1",
    "(x+y)^2=4",
    "(x-1)^2=0",
    "x^2+y^2=-1",
    "y^2=-4",
    "2x+3y=1",
]

# Equations that are not of degree two in x and y.
NOT_CONICS = ["y=x^3", "x^2+z=1", "y=1/x", "x^2y=1"]


def parse(text):
    # Typed text writes root(index, radicand); SymPy's root takes them the other way round.
    names = {"x": X, "y": Y, "sqrt": sp.sqrt, "root": lambda index, radicand: sp.root(radicand, index)}
    return parse_expr(text.replace("^", "**"), local_dict=names, transformations=TRANSFORMS)


def parse_equation(text):
    left, right = text.split(" = ", 1) if " = " in text else text.split("=", 1)
    return parse(left) - parse(right)


def run_probe(probe, *args):
    result = subprocess.run([probe, *args], capture_output=True, text=True,
                            env={"QT_QPA_PLATFORM": "offscreen", "PATH": os.environ.get("PATH", "")})
    return result.returncode, result.stdout


def probe_values(probe, text):
    code, out = run_probe(probe, "conic", text)
    values = {}
    for line in out.splitlines():
        if ": " in line:
            name, value = line.split(": ", 1)
            values[name] = value
    return code, values


def exact_kind(c):
    """The kind from the exact discriminants, named as the probe names it."""
    A, B, C, D, E, F = (c[k] for k in "ABCDEF")
    if A == 0 and B == 0 and C == 0:
        return "not a conic" if D == 0 and E == 0 else "line"
    whole = sp.Matrix([[A, B / 2, D / 2], [B / 2, C, E / 2], [D / 2, E / 2, F]]).det()
    whole = sp.nsimplify(sp.simplify(whole))
    block = sp.simplify(A * C - B * B / 4)
    if whole != 0:
        if block == 0:
            return "parabola"
        if block < 0:
            return "hyperbola"
        if (A + C) * whole >= 0:
            return "no real points"
        return "circle" if B == 0 and A == C else "ellipse"
    if block > 0:
        return "point"
    if block < 0:
        return "two crossing lines"
    minors = sp.simplify((A * F - D * D / 4) + (C * F - E * E / 4))
    if minors == 0:
        return "one line counted twice"
    return "two parallel lines" if minors < 0 else "no real points"


def polynomial(c):
    return c["A"] * X**2 + c["B"] * X * Y + c["C"] * Y**2 + c["D"] * X + c["E"] * Y + c["F"]


def proportional(p, q):
    """Whether the polynomials in x and y differ by a non-zero constant factor."""
    p, q = sp.Poly(sp.expand(p), X, Y), sp.Poly(sp.expand(q), X, Y)
    if p.is_zero or q.is_zero:
        return p.is_zero and q.is_zero
    monomial = p.monoms()[0]
    factor = q.coeff_monomial(monomial)
    if factor == 0:
        return False
    ratio = p.coeff_monomial(monomial) / factor
    return all(sp.simplify(a - ratio * q.coeff_monomial(m)) == 0 for m, a in p.terms()) and \
        all(sp.simplify(p.coeff_monomial(m) - ratio * b) == 0 for m, b in q.terms())


def same(a, b):
    return sp.simplify(a - b) == 0


def pair(text):
    inner = text.strip()[1:-1]
    depth, cut = 0, None
    for i, ch in enumerate(inner):
        depth += ch == "("
        depth -= ch == ")"
        if ch == "," and depth == 0:
            cut = i
    return parse(inner[:cut]), parse(inner[cut + 1:])


def check_parabola(c, v):
    errors = []
    p = polynomial(c)
    if c["B"] != 0 or (c["A"] != 0) == (c["C"] != 0):
        return [] if v.get("drawing", "").startswith("none") else ["a rotated parabola was not refused"]
    vertical = c["C"] == 0
    for form in ("standard form", "focal form", "solved form", "function form"):
        if not proportional(p, parse_equation(v[form])):
            errors.append(f"{form} {v[form]} is another curve")

    # SymPy's parabola from the printed focus and directrix is this curve.
    fx, fy = pair(v["focus"])
    side, value = v["directrix"].split(" = ")
    line = sp.Line(sp.Point(0, parse(value)), slope=0) if side == "y" else \
        sp.Line(sp.Point(parse(value), 0), sp.Point(parse(value), 1))
    geometry = sp.Parabola(sp.Point(fx, fy), line)
    if not proportional(p, geometry.equation(X, Y)):
        errors.append(f"focus {v['focus']} and directrix {v['directrix']} give {geometry.equation(X, Y)}")
    h, k = pair(v["vertex"])
    if not (same(h, geometry.vertex.x) and same(k, geometry.vertex.y)):
        errors.append(f"vertex {v['vertex']}, SymPy {geometry.vertex}")
    if not same(sp.Abs(parse(v["focal distance"])), geometry.focal_length):
        errors.append(f"focal distance {v['focal distance']}, SymPy {geometry.focal_length}")
    if not same(parse(v["focal width"]), 4 * geometry.focal_length):
        errors.append(f"focal width {v['focal width']}, SymPy {4 * geometry.focal_length}")
    if parse(v["eccentricity"]) != geometry.eccentricity:
        errors.append(f"eccentricity {v['eccentricity']}")
    axis_side, axis_value = v["axis of symmetry"].split(" = ")
    axis = geometry.axis_of_symmetry
    if axis_side != ("x" if vertical else "y") or not axis.contains(sp.Point(h, k)) or \
            not same(parse(axis_value), h if vertical else k):
        errors.append(f"axis of symmetry {v['axis of symmetry']}, SymPy {axis}")

    # Direction and extreme value from the solved quadratic.
    t, other = (X, Y) if vertical else (Y, X)
    solved = sp.solve(p, other)[0]
    lead = sp.Poly(solved, t).LC()
    expected = ("Up" if lead > 0 else "Down") if vertical else ("Right" if lead > 0 else "Left")
    if v["opens"] != expected:
        errors.append(f"opens {v['opens']}, expected {expected}")
    kind, extreme = v["extreme"].split(" ", 1)
    if kind != ("Min" if lead > 0 else "Max") or not same(parse(extreme), solved.subs(t, h if vertical else k)):
        errors.append(f"extreme {v['extreme']}")
    if not same(parse(v["axis intercept"]), solved.subs(t, 0)):
        errors.append(f"axis intercept {v['axis intercept']}, SymPy {solved.subs(t, 0)}")

    # Zeros: the real solutions across the axis.
    roots = sp.solve(p.subs(other, 0), t)
    real = [r for r in roots if r.is_real]
    words = v["zeros"].split(" ", 1)
    found = [parse(w) for w in words[1].split(", ")] if len(words) > 1 else []
    if int(words[0]) != len(real) or len(found) != len(real) or \
            not all(any(same(f, r) for r in real) for f in found):
        errors.append(f"zeros {v['zeros']}, SymPy {real}")
    return errors


CHECKS = {"parabola": check_parabola}
RANDOM_KINDS = ["parabola"]


_loaded = []


def load_kind_modules():
    """Adds the kinds' modules once in each process."""
    if _loaded:
        return
    _loaded.append(True)
    sys.path.insert(0, HERE)
    for name in KIND_MODULES:
        if not os.path.exists(os.path.join(HERE, name + ".py")):
            continue
        module = importlib.import_module(name)
        CHECKS.update(module.CHECKS)
        RANDOM_KINDS.extend(module.RANDOM_KINDS)
        TYPED.extend(module.TYPED)


def check_equation(probe, text):
    code, v = probe_values(probe, text)
    if "coefficients A, B, C, D, E, F" not in v:
        return [f"probe printed no coefficients (exit {code})"]
    parts = [parse(w) for w in v["coefficients A, B, C, D, E, F"].split(", ")]
    c = dict(zip("ABCDEF", parts))
    errors = []
    if not proportional(polynomial(c), parse_equation(text)):
        errors.append(f"coefficients {v['coefficients A, B, C, D, E, F']} are another curve")
    if not proportional(polynomial(c), parse_equation(v["general form"])):
        errors.append(f"general form {v['general form']} is another curve")
    kind = exact_kind(c)
    if v.get("kind") != kind:
        errors.append(f"kind {v.get('kind')}, expected {kind}")
        return errors
    if kind in CHECKS:
        errors += CHECKS[kind](c, v)
    elif not v.get("drawing", "").startswith("none"):
        errors.append(f"{kind} without a check was not reported as undrawn")
    return errors


SEEDS = 15


def jobs(probe, full_seeds):
    """Every equation of the corpus, the random ones drawn here (a builder
    that gives up fails its job), and the equations that are no conics."""
    load_kind_modules()
    out = [(probe, "conic", text) for text in TYPED]
    seeds = full_seeds or SEEDS
    for kind in RANDOM_KINDS:
        code, text = run_probe(probe, "conic-random", kind, "1", str(seeds))
        if code != 0:
            out.append((probe, "fail", f"conic-random {kind}: exit {code}"))
            continue
        for line in text.splitlines():
            seed, equation = line.split(" ", 1)
            out.append((probe, "conic", equation) if equation != "none" else
                       (probe, "fail", f"{kind} seed {seed}: the builder gave up"))
    out += [(probe, "not a conic", text) for text in NOT_CONICS]
    return out


def run_job(job):
    probe, what, text = job
    if what == "fail":
        return 0, 1, [f"FAIL {text}"]
    if what == "not a conic":
        code, v = probe_values(probe, text)
        if code == 0 or not v.get("kind", "").startswith("not a conic"):
            return 1, 1, [f"FAIL {text}: read as {v.get('kind')} (exit {code})"]
        return 1, 0, []
    load_kind_modules()
    errors = check_equation(probe, text)
    return 1, len(errors), [f"FAIL {text}: {error}" for error in errors]
