"""Checks the questions of the harder trigonometric equations with
identities (double-angle, half-angle, sum-to-product) against SymPy.

`PROBE generate MMoreTrigEquationsGenerator ...` prints one question a line
as JSON, for the three presets and for saved options that reach what no
preset does (every family alone in both units, and a record with no family),
both answer formats and every seed. Each question is worked out again from
its prompt alone:

- an equation in theta is solved exactly on one turn, 0 <= theta < 360
  degrees or 0 <= theta < 2 pi: the double angles are expanded, a half
  angle theta/2 is written u with theta = 2u, and the equation in sin and
  cos of one angle is solved together with s^2 + c^2 = 1 (the check of the
  simpler equations); the answer set must be exactly that set, so no value
  that solves only the squared equation may stay in it, and each listed value
  must make both sides equal;
- an equation in x (integer multiples of x only, so one period is 2 pi) is
  solved on [0, 2 pi): every sign change and every near touch of zero on a
  fine grid is refined, every multiple of pi/5040 is tried, and each root
  found is named as a rational multiple of pi and confirmed at 50 digits;
  every family p + q n of the answer must be linear in n, give a root for
  every n, and together the families must cover every root of the period;
- in degrees every angle of the answer and of each choice carries its degree
  sign on each number (30° + 360°n), in radians none;
- no wrong choice stands for the answer's set of values, the choices differ,
  and the correct index is the answer.

The directions and the description follow the options. Every disagreement
fails the run.
"""

import math
import re
from fractions import Fraction

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import Mismatch, check_generated, generate_jobs, option_settings, preset_settings
from trig_equations import DEG, ITEM, TRANSFORMS, read_angle, solve_one_turn, to_sympy_text

CLASS = "MMoreTrigEquationsGenerator"
T = sp.Symbol("t", real=True)
X = sp.Symbol("x", real=True)
N = sp.Symbol("n", integer=True)
U = sp.Symbol("u", real=True)
NAMES = {"DEG": DEG, "t": T, "x": X, "n": N, "pi": sp.pi, "sqrt": sp.sqrt, "sin": sp.sin, "cos": sp.cos, "tan": sp.tan}
DIRECTIONS = {
    (3, 1): "Solve each equation using radians.  For equations that use [theta], restrict your answers to "
            "\\[[0], [2pi]).  For ones that use [x], provide all solutions.",
    (3, 0): "Solve each equation using degrees.  For equations that use [theta], restrict your answers to "
            "\\[0\u00b0, 360\u00b0).  For ones that use [x], provide all solutions.",
    (1, 1): "Solve each equation for [0 <= theta < 2*pi].",
    (1, 0): "Solve each equation for [0 <= theta < 360].",
    (2, 1): "Find all solutions to each equation in radians.",
    (2, 0): "Find all solutions to each equation in degrees.",
}
# As a set shows them: the set writes its description in title case.
SUFFIXES = [" - Double-Angle Identities", " - Half-Angle Identities", " - Sum-to-Product Identities",
            " - Sum-to-Product Then Factor"]
# Every root of these equations is a multiple of pi over this.
LATTICE = 5040
GRID = 12000


def read(text):
    return parse_expr(to_sympy_text(text), local_dict=NAMES, transformations=TRANSFORMS)


def read_set(typed, degrees):
    """The listed angles, each with its degree sign in degrees."""
    typed = typed.strip()
    if typed == "No solution.":
        return []
    if not (typed.startswith("{") and typed.endswith("}")):
        raise Mismatch("not a solution set: %r" % typed)
    return [read_angle(item, degrees, read) for item in ITEM.findall(typed)]


def sides_of(typed):
    text = typed.strip()
    if not (text.startswith("[") and text.endswith("]")) or text.count("=") != 1:
        raise Mismatch("not one equation: %r" % typed)
    left, right = text[1:-1].split("=")
    return read(left), read(right)


# ---- One turn ------------------------------------------------------------------------------


def one_turn_truth(difference):
    """The exact solutions in [0, 2 pi) of difference = 0 in t (radians)."""
    halves = difference.has(T / 2)
    if halves:
        expression = sp.expand_trig(difference.subs(T, 2 * U)).subs(U, T)
    else:
        expression = sp.expand_trig(difference)
    angles = solve_one_turn(expression, sp.Integer(0))
    if halves:
        angles = [sp.simplify(2 * a) for a in angles if sp.N(2 * a) < sp.N(2 * sp.pi) - 1e-12]
    return angles


def same_values(a, b):
    if len(a) != len(b):
        return False
    return all(any(sp.simplify(x - y) == 0 for y in b) for x in a)


def check_one_turn(question, left, right, radians):
    difference = left - right
    truth = one_turn_truth(difference)
    answer = read_set(question["answer"]["typed"], not radians)
    scale = 1 if radians else sp.pi / 180
    in_radians = [a * scale for a in answer]
    for value in in_radians:
        if not (0 <= sp.N(value) < sp.N(2 * sp.pi) - 1e-12):
            raise Mismatch("%s is not on one turn" % value)
        if sp.simplify(sp.expand_trig(difference.subs(T, value))) != 0:
            raise Mismatch("%s does not solve the shown equation" % value)
    if not same_values(in_radians, truth):
        raise Mismatch("the answer %s is not the solution set %s" % (question["answer"]["typed"], truth))

    def meaning(values):
        return frozenset(sp.nsimplify(v * scale / sp.pi) for v in values)

    return meaning(answer), lambda typed: meaning(read_set(typed, not radians))


# ---- All solutions -------------------------------------------------------------------------


def numeric_roots(f):
    """Roots of f on [0, 2 pi), as floats, from sign changes and near
    touches of zero on a grid."""
    step = 2 * math.pi / GRID
    values = [f(i * step) for i in range(GRID + 1)]
    roots = []
    for i in range(GRID):
        a, b = i * step, (i + 1) * step
        fa, fb = values[i], values[i + 1]
        if fa == 0:
            roots.append(a)
            continue
        if fa * fb < 0:
            for _ in range(60):
                m = (a + b) / 2
                if f(a) * f(m) <= 0:
                    b = m
                else:
                    a = m
            roots.append((a + b) / 2)
    for i in range(1, GRID):
        fm, fl, fr = abs(values[i]), abs(values[i - 1]), abs(values[i + 1])
        if fm <= fl and fm <= fr and fm < 1e-2:
            a, b = (i - 1) * step, (i + 1) * step
            for _ in range(80):
                m1, m2 = a + (b - a) / 3, b - (b - a) / 3
                if abs(f(m1)) < abs(f(m2)):
                    b = m2
                else:
                    a = m1
            m = (a + b) / 2
            if abs(f(m)) < 1e-9:
                roots.append(m)
    return roots


def exact_roots(difference):
    """The roots of difference in [0, 2 pi), each as a Fraction of pi."""
    f = sp.lambdify(X, difference, "math")
    found = set()
    for root in numeric_roots(f):
        fraction = Fraction(root / math.pi).limit_denominator(LATTICE)
        if abs(float(fraction) * math.pi - root) > 1e-6:
            raise Mismatch("a root near %.9f is no simple multiple of pi" % root)
        found.add(fraction % 2)
    for k in range(2 * LATTICE):
        if abs(f(k * math.pi / LATTICE)) < 1e-8:
            found.add(Fraction(k, LATTICE))
    for fraction in found:
        value = sp.N(difference.subs(X, sp.pi * sp.Rational(fraction.numerator, fraction.denominator)), 50)
        if abs(value) > 1e-40:
            raise Mismatch("%s pi, found as a root, gives %s" % (fraction, value))
    return found


def family_values(item, unit):
    """The values mod one turn, as Fractions of pi, of p + q n."""
    if sp.diff(item, N, 2) != 0 or item.free_symbols - {N}:
        raise Mismatch("%s is not a family p + q n" % item)
    p = sp.nsimplify(item.subs(N, 0) / unit)
    q = sp.nsimplify(item.subs(N, 1) / unit) - p
    if not (p.is_Rational and q.is_Rational):
        raise Mismatch("%s is no rational multiple of the unit" % item)
    p, q = Fraction(int(p.p), int(p.q)), Fraction(int(q.p), int(q.q))
    if q == 0:
        return {p % 2}
    # n runs over one cycle of its values mod 2.
    cycle = (Fraction(2) / q).numerator if q else 1
    return {(p + q * n) % 2 for n in range(abs(cycle))}


def meaning_of_general(typed, unit):
    out = set()
    for item in read_set(typed, unit != sp.pi):
        out |= family_values(item, unit)
    return frozenset(out)


def check_general(question, left, right, radians):
    difference = sp.expand(left - right)
    if difference.has(T):
        raise Mismatch("theta in an equation of x")
    if sp.simplify(sp.expand_trig(difference.subs(X, X + 2 * sp.pi) - difference)) != 0:
        raise Mismatch("the equation does not repeat after one turn")
    roots = exact_roots(difference)
    if not roots:
        raise Mismatch("the equation has no root")
    unit = sp.pi if radians else sp.Integer(180)
    answer = meaning_of_general(question["answer"]["typed"], unit)
    extra = answer - roots
    if extra:
        raise Mismatch("the answer gives %s pi, which are no roots" % sorted(extra))
    missing = roots - answer
    if missing:
        raise Mismatch("the answer misses the roots %s pi" % sorted(missing))
    return answer, lambda typed: meaning_of_general(typed, unit)


# ---- A question ------------------------------------------------------------------------------


def check_question(question, options):
    radians = options["units"] == 1
    flags = list(options["families"])
    if not any(flags):
        flags[0] = 1
    theta = flags[0] or flags[1]
    x = flags[2] or flags[3]
    variant = 3 if theta and x else (1 if theta else 2)
    if question["directions"] != DIRECTIONS[(variant, 1 if radians else 0)]:
        raise Mismatch("directions %r" % question["directions"])
    enabled = [i for i in range(4) if flags[i]]
    description = "Harder Trig Equations"
    if len(enabled) == 4:
        description += " - All Types"
    elif len(enabled) == 1:
        description += SUFFIXES[enabled[0]]
    if question["description"] != description:
        raise Mismatch("description %r" % question["description"])

    prompt_text = question["prompt"]["typed"]
    left, right = sides_of(prompt_text)
    symbols = (left - right).free_symbols
    if symbols == {T}:
        if not theta:
            raise Mismatch("an equation in theta without its families")
        answer, meaning = check_one_turn(question, left, right, radians)
    elif symbols == {X}:
        if not x:
            raise Mismatch("an equation in x without its families")
        answer, meaning = check_general(question, left, right, radians)
    else:
        raise Mismatch("the equation is in %s" % symbols)

    choices = [choice["typed"] for choice in question["choices"]]
    if choices:
        if len(choices) != 5:
            raise Mismatch("%d choices" % len(choices))
        if choices[question["correct"]] != question["answer"]["typed"]:
            raise Mismatch("the correct choice is not the answer")
        if len(set(choices)) != len(choices):
            raise Mismatch("repeated choices")
        for i, choice in enumerate(choices):
            if i != question["correct"] and meaning(choice) == answer:
                raise Mismatch("the wrong choice %s equals the answer" % choice)


PRESETS = {
    "easy": {"families": (1, 0, 0, 0), "units": 0},
    "medium": {"families": (1, 1, 1, 0), "units": 1},
    "hard": {"families": (0, 1, 0, 1), "units": 1},
}


def saved(families, units):
    """The saved option values after the schema, for --options: the
    multiple-choice flag (the format given replaces it), four bytes, the
    unit."""
    return ",".join(["0"] + ["b%d" % f for f in families] + [str(units)])


RECORDS = [
    # Every family alone in both units, all four, and a record with none.
    ((1, 0, 0, 0), 1),
    ((0, 1, 0, 0), 0),
    ((0, 0, 1, 0), 0),
    ((0, 0, 1, 0), 1),
    ((0, 0, 0, 1), 0),
    ((1, 1, 1, 1), 0),
    ((1, 1, 1, 1), 1),
    ((0, 0, 0, 0), 1),
]


def settings():
    out = [s._replace(context=PRESETS[s.label]) for s in preset_settings(CLASS)]
    for families, units in RECORDS:
        out += option_settings(CLASS, [saved(families, units)], {"families": families, "units": units})
    return out


SETTINGS = settings()
COUNT = 6
ERRORS = (Mismatch, SyntaxError, TypeError, ValueError, ZeroDivisionError, sp.SympifyError, NotImplementedError)
# Chosen by `run_all.py PROBE --choose-seeds 30 more_trig_equations`.
CI_SEEDS = {
    'MMoreTrigEquationsGenerator 0,b0,b0,b0,b0,1 --fr': (1,),
    'MMoreTrigEquationsGenerator 0,b0,b0,b0,b0,1 --mc': (1,),
    'MMoreTrigEquationsGenerator 0,b0,b0,b0,b1,0 --fr': (1,),
    'MMoreTrigEquationsGenerator 0,b0,b0,b0,b1,0 --mc': (1,),
    'MMoreTrigEquationsGenerator 0,b0,b0,b1,b0,0 --fr': (1,),
    'MMoreTrigEquationsGenerator 0,b0,b0,b1,b0,0 --mc': (1,),
    'MMoreTrigEquationsGenerator 0,b0,b0,b1,b0,1 --fr': (1,),
    'MMoreTrigEquationsGenerator 0,b0,b0,b1,b0,1 --mc': (1,),
    'MMoreTrigEquationsGenerator 0,b0,b1,b0,b0,0 --fr': (2,),
    'MMoreTrigEquationsGenerator 0,b0,b1,b0,b0,0 --mc': (2,),
    'MMoreTrigEquationsGenerator 0,b1,b0,b0,b0,1 --fr': (1,),
    'MMoreTrigEquationsGenerator 0,b1,b0,b0,b0,1 --mc': (1,),
    'MMoreTrigEquationsGenerator 0,b1,b1,b1,b1,0 --fr': (4,),
    'MMoreTrigEquationsGenerator 0,b1,b1,b1,b1,0 --mc': (2,),
    'MMoreTrigEquationsGenerator 0,b1,b1,b1,b1,1 --fr': (4,),
    'MMoreTrigEquationsGenerator 0,b1,b1,b1,b1,1 --mc': (2,),
    'MMoreTrigEquationsGenerator easy --fr': (1,),
    'MMoreTrigEquationsGenerator easy --mc': (22,),
    'MMoreTrigEquationsGenerator hard --fr': (1,),
    'MMoreTrigEquationsGenerator hard --mc': (1,),
    'MMoreTrigEquationsGenerator medium --fr': (4,),
    'MMoreTrigEquationsGenerator medium --mc': (1,),
}


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
