"""Checks the questions of the harder trigonometric equations against SymPy.

`PROBE generate MTrigEquationsGenerator ...` prints one question a line as
JSON, for the three presets and for saved options that reach what no preset
does (both units for every method), both answer formats and every seed.
Each question is worked out again from its prompt alone:

- the shown equation is read and solved exactly on one turn, 0 <= theta <
  360 degrees or 0 <= theta < 2 pi as the directions say: with s = sin and
  c = cos, the numerator of left - right is solved together with
  s^2 + c^2 = 1, each real pair gives one angle, and the angles at which a
  side has no value are dropped;
- the answer set must equal that set exactly (exact values), every listed
  value lies on the turn, and no listed value leaves a side undefined;
- every angle of the answer and of each choice carries the degree sign in
  degrees and none in radians;
- no wrong choice is the answer's set, the choices differ, and the correct
  index is the answer.

The directions and the description follow the options. Every disagreement
fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication, parse_expr,
                                        standard_transformations)

from sequence_common import Mismatch, check_generated, generate_jobs, option_settings, preset_settings

CLASS = "MTrigEquationsGenerator"
T = sp.Symbol("t", real=True)
S = sp.Symbol("s", real=True)
C = sp.Symbol("c", real=True)
TRANSFORMS = standard_transformations + (convert_xor, implicit_multiplication)
# The degree sign, read as a factor.
DEG = sp.Symbol("DEG", positive=True)
NAMES = {"DEG": DEG, "t": T, "pi": sp.pi, "sqrt": sp.sqrt, "sin": sp.sin, "cos": sp.cos, "tan": sp.tan, "csc": sp.csc,
         "sec": sp.sec, "cot": sp.cot}
ROOT = re.compile(r"root\(2, ")
ITEM = re.compile(r"\[ (.*?) \]")
RADIANS = "Solve each equation for [0 <= theta < 2*pi]."
DEGREES = "Solve each equation for [0 <= theta < 360]."
SUFFIXES = [" - Take Square Roots", " - Factor, Common Factor", " - Factor, Trinomial",
            " - Use a Pythagorean Identity", " - Square Both Sides"]
BASIC = {"sin", "cos", "tan"}
RECIPROCAL = {"csc", "sec", "cot"}
CALL = re.compile(r"\b(sin|cos|tan|csc|sec|cot)\(")


def to_sympy_text(typed):
    text = ROOT.sub("sqrt(", typed.strip())
    text = text.replace("THETA", "t").replace("PI", "pi")
    return re.sub(r"(\d)(pi|t\b)", r"\1*\2", text)


def read(text):
    return parse_expr(to_sympy_text(text), local_dict=NAMES, transformations=TRANSFORMS)


def read_angle(item, degrees, reader=None):
    """One listed angle, read by `reader` (this module's read unless
    given). In radians it carries no degree sign; in degrees every summand
    carries exactly one, on its number (30° + 360°n, 180°/7, never 360n or
    180°/7°): with the sign read as a factor DEG, the angle is DEG times
    its value in degrees."""
    reader = reader or read
    if not degrees:
        if "DEGREES" in item:
            raise Mismatch("the radian angle %r has a degree sign" % item)
        return reader(item)
    value = sp.expand(reader(item.replace("DEGREES", "*DEG")))
    if sp.expand(value.subs(DEG, 0)) != 0 or sp.diff(value, DEG, 2) != 0:
        raise Mismatch("the angle %r is not written with one degree sign on each number" % item)
    return sp.expand(value.subs(DEG, 1))


def read_set(typed, degrees):
    typed = typed.strip()
    if typed == "No solution.":
        return []
    if not (typed.startswith("{") and typed.endswith("}")):
        raise Mismatch("not a solution set: %r" % typed)
    return [read_angle(item, degrees) for item in ITEM.findall(typed)]


def sides_of(typed):
    text = typed.strip()
    if not (text.startswith("[") and text.endswith("]")) or text.count("=") != 1:
        raise Mismatch("not one equation: %r" % typed)
    left, right = text[1:-1].split("=")
    return read(left), read(right)


def defined_at(side, angle):
    value = sp.simplify(side.subs(T, angle))
    return not value.has(sp.zoo, sp.nan, sp.oo, -sp.oo) and value.is_real


# An angle where no equation of the type is undefined, and how far from 0
# a value there must be, at PLAIN_DIGITS digits, to be no rounding of a
# zero.
PLAIN_ANGLE = sp.Rational(37, 100)
PLAIN_DIGITS = 30
PLAIN = sp.Float("1e-15", PLAIN_DIGITS)


def plainly_not_zero(value):
    """value (in t, or a number) is plainly not 0 at PLAIN_ANGLE, so that
    no simplification brings it to 0."""
    at = sp.N(value.subs(T, PLAIN_ANGLE), PLAIN_DIGITS)
    return bool(at.is_number and at.is_finite and at.is_real and abs(at) > PLAIN)


def solve_one_turn(left, right):
    """The exact solutions in [0, 2 pi) of left = right in t (radians)."""
    mapping = {sp.sin(T): S, sp.cos(T): C, sp.tan(T): S / C, sp.cot(T): C / S, sp.sec(T): 1 / C, sp.csc(T): 1 / S}
    difference = (left - right).xreplace(mapping)
    if difference.has(T):
        raise Mismatch("the equation is not in the functions of theta: %s" % (left - right))
    numerator = sp.numer(sp.together(sp.expand(difference)))
    in_theta = numerator.subs(S, sp.sin(T)).subs(C, sp.cos(T))
    if not plainly_not_zero(in_theta) and sp.simplify(in_theta) == 0:
        raise Mismatch("the equation holds everywhere")
    pairs = sp.solve([numerator, S ** 2 + C ** 2 - 1], [S, C], dict=True)
    angles = []
    for pair in pairs:
        s, c = sp.nsimplify(pair[S]), sp.nsimplify(pair[C])
        if not (s.is_real and c.is_real):
            continue
        angle = sp.simplify(sp.atan2(s, c))
        if sp.N(angle) < 0:
            angle = sp.simplify(angle + 2 * sp.pi)
        if not (defined_at(left, angle) and defined_at(right, angle)):
            continue
        if sp.simplify(left.subs(T, angle) - right.subs(T, angle)) != 0:
            raise Mismatch("the angle %s of the system does not solve the equation" % angle)
        if all(plainly_not_zero(angle - a) or sp.simplify(angle - a) != 0 for a in angles):
            angles.append(angle)
    return angles


def same_set(a, b):
    if len(a) != len(b):
        return False
    return all(any(sp.simplify(x - y) == 0 for y in b) for x in a)


def check_question(question, options):
    radians = options["units"] == 1
    if question["directions"] != (RADIANS if radians else DEGREES):
        raise Mismatch("directions %r" % question["directions"])
    enabled = [i for i in range(5) if options["methods"][i]]
    description = "Harder Trig Equations"
    if len(enabled) == 5:
        description += " - All Types"
    elif len(enabled) == 1:
        description += SUFFIXES[enabled[0]]
    if question["description"] != description:
        raise Mismatch("description %r" % question["description"])

    prompt_text = question["prompt"]["typed"]
    answer_text = question["answer"]["typed"]
    functions = set(CALL.findall(prompt_text))
    basic, reciprocal = options["basic"], options["reciprocal"]
    if not basic and not reciprocal:
        basic = True
    # A Pythagorean identity or squaring brings in the partner function.
    if not reciprocal and functions & {"csc", "cot"}:
        raise Mismatch("%s without the reciprocal ratios" % sorted(functions))
    if not basic and functions & {"sin", "cos"}:
        raise Mismatch("%s without the basic ratios" % sorted(functions))

    left, right = sides_of(prompt_text)
    # sin(theta) of theta degrees is sin(t) of t = theta pi / 180 radians:
    # the equation reads alike, only the answer's values are scaled.
    truth = solve_one_turn(left, right)
    answer = read_set(answer_text, not radians)
    in_radians = [a * sp.pi / 180 for a in answer] if not radians else answer
    for value in in_radians:
        if not (0 <= sp.N(value) < sp.N(2 * sp.pi) - 1e-12):
            raise Mismatch("%s is not on one turn" % answer_text)
        if not (defined_at(left, value) and defined_at(right, value)):
            raise Mismatch("a side of %s has no value at %s" % (prompt_text, value))
    if not same_set(in_radians, truth):
        raise Mismatch("%s is not the solution set %s of %s" % (answer_text, truth, prompt_text))

    choices = [choice["typed"] for choice in question["choices"]]
    if choices:
        if len(choices) != 5:
            raise Mismatch("%d choices" % len(choices))
        if choices[question["correct"]] != answer_text:
            raise Mismatch("the correct choice is not the answer")
        if len(set(choices)) != len(choices):
            raise Mismatch("repeated choices")
        for i, choice in enumerate(choices):
            if i == question["correct"]:
                continue
            wrong = read_set(choice, not radians)
            if same_set(wrong, answer):
                raise Mismatch("the wrong choice %s equals the answer" % choice)


# basic, reciprocal, the five methods, units.
PRESETS = {
    "easy": {"basic": True, "reciprocal": False, "methods": (1, 0, 0, 0, 0), "units": 0},
    "medium": {"basic": True, "reciprocal": True, "methods": (0, 1, 1, 0, 0), "units": 1},
    "hard": {"basic": False, "reciprocal": True, "methods": (0, 0, 0, 0, 1), "units": 1},
}


def saved(basic, reciprocal, methods, units):
    """The saved option values after the schema, for --options: the
    multiple-choice flag (the format given replaces it), seven bytes, the
    unit."""
    return ",".join(["0", "b%d" % basic, "b%d" % reciprocal] + ["b%d" % m for m in methods] + [str(units)])


RECORDS = [
    # Every method alone in the unit no preset gives it, with both ratios;
    # all five; the Pythagorean identity with each ratio family; a record
    # that enables no ratio and no method.
    (1, 1, (1, 0, 0, 0, 0), 1),
    (1, 1, (0, 1, 0, 0, 0), 0),
    (1, 1, (0, 0, 1, 0, 0), 0),
    (1, 1, (0, 0, 0, 1, 0), 0),
    (1, 1, (0, 0, 0, 1, 0), 1),
    (1, 0, (0, 0, 0, 1, 0), 1),
    (0, 1, (0, 0, 0, 1, 0), 0),
    (1, 1, (0, 0, 0, 0, 1), 0),
    (1, 0, (0, 0, 0, 0, 1), 1),
    (1, 1, (1, 1, 1, 1, 1), 0),
    (1, 1, (1, 1, 1, 1, 1), 1),
    (0, 0, (0, 0, 0, 0, 0), 0),
]


def settings():
    out = [s._replace(context=PRESETS[s.label]) for s in preset_settings(CLASS)]
    for basic, reciprocal, methods, units in RECORDS:
        context = {"basic": bool(basic), "reciprocal": bool(reciprocal), "methods": methods, "units": units}
        out += option_settings(CLASS, [saved(basic, reciprocal, methods, units)], context)
    return out


SETTINGS = settings()
COUNT = 8
ERRORS = (Mismatch, SyntaxError, TypeError, ValueError, sp.SympifyError, NotImplementedError)
# Chosen by `run_all.py PROBE --choose-seeds 30 trig_equations`.
CI_SEEDS = {
    'MTrigEquationsGenerator 0,b0,b0,b0,b0,b0,b0,b0,0 --fr': (1,),
    'MTrigEquationsGenerator 0,b0,b0,b0,b0,b0,b0,b0,0 --mc': (1,),
    'MTrigEquationsGenerator 0,b0,b1,b0,b0,b0,b1,b0,0 --fr': (1,),
    'MTrigEquationsGenerator 0,b0,b1,b0,b0,b0,b1,b0,0 --mc': (4,),
    'MTrigEquationsGenerator 0,b1,b0,b0,b0,b0,b0,b1,1 --fr': (1,),
    'MTrigEquationsGenerator 0,b1,b0,b0,b0,b0,b0,b1,1 --mc': (1,),
    'MTrigEquationsGenerator 0,b1,b0,b0,b0,b0,b1,b0,1 --fr': (1,),
    'MTrigEquationsGenerator 0,b1,b0,b0,b0,b0,b1,b0,1 --mc': (1,),
    'MTrigEquationsGenerator 0,b1,b1,b0,b0,b0,b0,b1,0 --fr': (1,),
    'MTrigEquationsGenerator 0,b1,b1,b0,b0,b0,b0,b1,0 --mc': (2,),
    'MTrigEquationsGenerator 0,b1,b1,b0,b0,b0,b1,b0,0 --fr': (1,),
    'MTrigEquationsGenerator 0,b1,b1,b0,b0,b0,b1,b0,0 --mc': (4,),
    'MTrigEquationsGenerator 0,b1,b1,b0,b0,b0,b1,b0,1 --fr': (1,),
    'MTrigEquationsGenerator 0,b1,b1,b0,b0,b0,b1,b0,1 --mc': (4,),
    'MTrigEquationsGenerator 0,b1,b1,b0,b0,b1,b0,b0,0 --fr': (1,),
    'MTrigEquationsGenerator 0,b1,b1,b0,b0,b1,b0,b0,0 --mc': (2,),
    'MTrigEquationsGenerator 0,b1,b1,b0,b1,b0,b0,b0,0 --fr': (1,),
    'MTrigEquationsGenerator 0,b1,b1,b0,b1,b0,b0,b0,0 --mc': (1,),
    'MTrigEquationsGenerator 0,b1,b1,b1,b0,b0,b0,b0,1 --fr': (1,),
    'MTrigEquationsGenerator 0,b1,b1,b1,b0,b0,b0,b0,1 --mc': (7,),
    'MTrigEquationsGenerator 0,b1,b1,b1,b1,b1,b1,b1,0 --fr': (2,),
    'MTrigEquationsGenerator 0,b1,b1,b1,b1,b1,b1,b1,0 --mc': (2,),
    'MTrigEquationsGenerator 0,b1,b1,b1,b1,b1,b1,b1,1 --fr': (2,),
    'MTrigEquationsGenerator 0,b1,b1,b1,b1,b1,b1,b1,1 --mc': (2,),
    'MTrigEquationsGenerator easy --fr': (1,),
    'MTrigEquationsGenerator easy --mc': (7,),
    'MTrigEquationsGenerator hard --fr': (1,),
    'MTrigEquationsGenerator hard --mc': (2,),
    'MTrigEquationsGenerator medium --fr': (27,),
    'MTrigEquationsGenerator medium --mc': (27,),
}


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
