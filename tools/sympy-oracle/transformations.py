"""Checks the transformations-of-graphs type and its three variants.

`PROBE generate CLASS ...` prints one question a line as JSON. Graphs print
as nothing (they carry no labels), so the forms whose prompt and answer are
text are worked out again from their text alone:

- describe from two equations (form 2): the described transformations,
  applied one after another to the parent f of the prompt, give the g of
  the prompt; every wrong choice, applied the same way, gives another g.
- write the equation from a description (form 5): the description of the
  prompt applied to its f gives the answered g; every wrong g is another
  function.
- name the parent and write the equation (form 4): the answered g is
  A*f(B*(x + C)) + D for the named parent f with A, B among +-1, 2, 3, 1/2,
  1/3 and C, D among -3..3; every wrong choice names the same parent and
  another g.

Every description reads as the type writes one: its lines in the order
horizontal dilation, reflection across the y-axis, vertical dilation,
reflection across the x-axis, horizontal and vertical translation; factors
2 or 3, shifts 1 to 3 with "unit" for 1 only. The graph forms (0, 1, 3) are
checked for their texts, their directions and distinct choices. Functions
are compared by their values at many points, exactly at the integers and
at sixths, where int(x) and its dilations jump (undefined where both are).
"""

import functools
import math
import re
from fractions import Fraction

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr
from sympy.printing.pycode import PythonCodePrinter

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

X = sp.Symbol("x")
BASE = "MTransformationsOfGraphsGenerator"
VARIANTS = (
    "MTransformationsOfGraphsTranslationsGenerator",
    "MTransformationsOfGraphsDilationsGenerator",
    "MTransformationsOfGraphsReflectionsGenerator",
)
DIRECTIONS = {
    0: "Describe the transformations necessary to transform the graph of [eval(f, x)] (solid line) into that of "
       "[eval(g, x)] (dashed line).",
    1: "Write [eval(g, x)] (dashed line) in terms of [eval(f, x)] (solid line).",
    2: "Describe the transformations necessary to transform the graph of [eval(f, x)] into that of [eval(g, x)].",
    3: "Sketch the graph of each function.",
    4: "Identify the parent function [eval(f, x)] and write an equation for the function given.",
    5: "Transform the given function [eval(f, x)] as described and write the resulting function as an equation.",
}
DESCRIPTIONS = {
    0: "Transformations of Graphs - Describe Given Graphs",
    1: "Transformations of Graphs - Write g in Terms of f",
    2: "Transformations of Graphs - Describe Given Equations",
    3: "Transformations of Graphs - Graphing",
    4: "Transformations of Graphs - Equation from Graph",
    5: "Transformations of Graphs - Equation from Description",
}
PARENTS = {
    "(x) ^ 2": X ** 2,
    "(x) ^ 3": X ** 3,
    "1 / x": 1 / X,
    "root(2, x)": sp.sqrt(X),
    "abs(x)": sp.Abs(X),
    "int(x)": sp.floor(X),
}
# Points off the integers and off the halves and thirds, where int(x) jumps.
POINTS = [-7.9 + 0.6137 * k for k in range(27)]
EXACT_POINTS = [Fraction(k, 6) for k in range(-42, 43)]
FACTORS = [sp.Integer(s) * v for s in (1, -1) for v in (1, 2, 3, sp.Rational(1, 2), sp.Rational(1, 3))]
SHIFTS = [sp.Integer(v) for v in range(-3, 4)]

# The lines of a description: (pattern, order, what it does to h).
STEPS = [
    (r"compress horizontally by a factor of \[(\d+)\]", 0, lambda h, k: h.subs(X, k * X)),
    (r"expand horizontally by a factor of \[(\d+)\]", 0, lambda h, k: h.subs(X, X / k)),
    (r"reflect across the y-axis", 1, lambda h, k: h.subs(X, -X)),
    (r"expand vertically by a factor of \[(\d+)\]", 2, lambda h, k: k * h),
    (r"compress vertically by a factor of \[(\d+)\]", 2, lambda h, k: h / k),
    (r"reflect across the x-axis", 3, lambda h, k: -h),
    (r"translate left \[(\d+)\] units?", 4, lambda h, k: h.subs(X, X + k)),
    (r"translate right \[(\d+)\] units?", 4, lambda h, k: h.subs(X, X - k)),
    (r"translate up \[(\d+)\] units?", 5, lambda h, k: h + k),
    (r"translate down \[(\d+)\] units?", 5, lambda h, k: h - k),
]


def expression(text):
    """Typed mathematics as SymPy: root(2, a) the square root, int the
    greatest integer, abs the absolute value."""
    text = text.strip()
    text = re.sub(r"\bint\(", "floor(", text)
    local = {"x": X, "floor": sp.floor, "abs": sp.Abs, "root": lambda n, a: sp.sqrt(a) if n == 2 else a ** (1 / n)}
    return parse_expr(text, local_dict=local, transformations=TRANSFORMS, evaluate=False)


def equation(typed, letter):
    """The right side of [eval(letter, x) = ...]."""
    prefix = "[eval(%s, x) = " % letter
    typed = typed.strip()
    if not (typed.startswith(prefix) and typed.endswith("]")):
        raise Mismatch("not an equation of %s: %r" % (letter, typed))
    return typed[len(prefix):-1]


def parent_of(typed):
    text = equation(typed, "f")
    if text not in PARENTS:
        raise Mismatch("no parent function: %r" % text)
    return PARENTS[text]


@functools.lru_cache(maxsize=4096)
def samples(expr):
    """Values at POINTS, None where undefined or not real."""
    function = sp.lambdify(X, expr, modules=["math"])
    out = []
    for point in POINTS:
        try:
            value = complex(function(point))
        except (ValueError, ZeroDivisionError, OverflowError, TypeError):
            out.append(None)
            continue
        out.append(value.real if abs(value.imag) < 1e-12 and math.isfinite(value.real) else None)
    # int(x) jumps at the integers (and its dilations at halves and thirds),
    # where a float might fall on either side: there in exact fractions.
    if expr.has(sp.floor):
        exact = sp.lambdify(X, expr, modules=[{"Fraction": Fraction, "math": math}, "math"],
                            printer=FractionPrinter)
        for point in EXACT_POINTS:
            try:
                out.append(exact(point))
            except (ValueError, ZeroDivisionError, TypeError):
                out.append(None)
    return tuple(out)


class FractionPrinter(PythonCodePrinter):
    """Rationals as exact fractions, so that the jumps of int(x) fall where
    they are."""

    def _print_Rational(self, expr):
        return "Fraction(%d, %d)" % (expr.p, expr.q)

    def _print_Integer(self, expr):
        return "Fraction(%d)" % expr.p


def same_function(a, b):
    for u, v in zip(samples(a), samples(b)):
        if (u is None) != (v is None):
            return False
        if u is not None and abs(u - v) > 1e-7 * max(1, abs(u)):
            return False
    return True


def apply_description(lines, parent):
    """The parent moved as the description's lines say, in their order;
    the lines must follow the type's order and ranges."""
    h = parent
    last = -1
    if not lines:
        raise Mismatch("an empty description")
    for line in lines:
        for pattern, order, step in STEPS:
            found = re.fullmatch(pattern, line)
            if not found:
                continue
            if order <= last:
                raise Mismatch("lines out of order: %r" % lines)
            last = order
            k = sp.Integer(found.group(1)) if found.groups() else None
            if k is not None:
                allowed = (1, 2, 3) if order >= 4 else (2, 3)
                if int(k) not in allowed:
                    raise Mismatch("a value out of range: %r" % line)
                if order >= 4 and line.endswith(" units") != (k != 1):
                    raise Mismatch("unit or units: %r" % line)
            h = step(h, k)
            break
        else:
            raise Mismatch("not a transformation: %r" % line)
    return h


def lines_of(typed):
    return [line for line in typed.split("\r\n") if line]


def check_form_two(question, choices):
    prompt = lines_of(question["prompt"]["typed"])
    if len(prompt) != 2:
        raise Mismatch("two equations expected")
    f = parent_of(prompt[0])
    g = expression(equation(prompt[1], "g"))
    if not same_function(apply_description(lines_of(question["answer"]["typed"]), f), g):
        raise Mismatch("the described transformations do not give g")
    for choice in choices:
        if choice != question["answer"]["typed"] and same_function(apply_description(lines_of(choice), f), g):
            raise Mismatch("a wrong choice describes g: %r" % choice)


def check_form_five(question, choices):
    prompt = lines_of(question["prompt"]["typed"])
    f = parent_of(prompt[0])
    g = expression(equation(question["answer"]["typed"], "g"))
    if not same_function(apply_description(prompt[1:], f), g):
        raise Mismatch("the description does not give the answered g")
    for choice in choices:
        if choice != question["answer"]["typed"] and same_function(expression(equation(choice, "g")), g):
            raise Mismatch("a wrong choice is g: %r" % choice)


def transformed_of(f, g):
    """Parameters (A, B, C, D) with g = A f(B (x + C)) + D, or None."""
    target = samples(g)
    first = next((n for n, v in enumerate(target) if v is not None), None)
    if first is None:
        return None
    f_function = sp.lambdify(X, f, modules=["math"])
    for a in FACTORS:
        for b in FACTORS:
            for c in SHIFTS:
                for d in SHIFTS:
                    try:
                        value = float(a) * f_function(float(b) * (POINTS[first] + float(c))) + float(d)
                    except (ValueError, ZeroDivisionError, TypeError):
                        continue
                    if isinstance(value, complex) or abs(value - target[first]) > 1e-7 * max(1.0, abs(value)):
                        continue
                    if same_function(a * f.subs(X, b * (X + c)) + d, g):
                        return a, b, c, d
    return None


def parent_and_g(typed):
    lines = lines_of(typed)
    if len(lines) != 2 or not lines[0].startswith("Parent: "):
        raise Mismatch("the parent and g expected: %r" % typed)
    return parent_of(lines[0][len("Parent: "):]), expression(equation(lines[1], "g"))


def check_form_four(question, choices):
    f, g = parent_and_g(question["answer"]["typed"])
    if transformed_of(f, g) is None:
        raise Mismatch("g is no transformation of the named parent")
    for choice in choices:
        if choice == question["answer"]["typed"]:
            continue
        wrong_f, wrong_g = parent_and_g(choice)
        if wrong_f != f:
            raise Mismatch("a wrong choice names another parent: %r" % choice)
        if same_function(wrong_g, g):
            raise Mismatch("a wrong choice is g: %r" % choice)


def check_text_only(question, choices, form):
    answer = question["answer"]["typed"]
    if form == 0:
        for text in [answer] + choices:
            lines = lines_of(text)
            # Any parent: the description must at least read as one.
            apply_description(lines, sp.Function("F")(X))
    elif form == 1:
        for text in [answer] + choices:
            equation(text, "g")
    elif form == 3 and (answer or any(choices)):
        raise Mismatch("a sketch's answer is a graph")


def check_question(question, form):
    if question["directions"] != DIRECTIONS[form]:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[form]:
        raise Mismatch("description %r" % question["description"])
    choices = [choice["typed"] for choice in question["choices"]]
    if choices:
        if choices[question["correct"]] != question["answer"]["typed"]:
            raise Mismatch("the correct choice is not the answer")
        if form != 3 and len(set(choices)) != len(choices):
            raise Mismatch("repeated choices")
    if form == 2:
        check_form_two(question, choices)
    elif form == 4:
        check_form_four(question, choices)
    elif form == 5:
        check_form_five(question, choices)
    else:
        check_text_only(question, choices, form)


# Saved options after the schema: multiple choice; bytes x^2, x^3, 1/x,
# root, |x|, int(x), translations, dilations, reflections, blank graph; the
# level; the form.
def options(parents="111110", kinds="111", blank=0, level=1, form=2):
    flags = ",".join("b" + c for c in parents + kinds + str(blank))
    return "0,%s,%d,%d" % (flags, level, form)


OPTION_RUNS = {
    "form 1": (options(form=1), 1),
    "form 3 blank": (options("111111", blank=1, level=2, form=3), 3),
    "form 4": (options("111111", level=2, form=4), 4),
    "form 4 max": (options("111111", level=3, form=4), 4),
    "int only form 2": (options("000001", level=3, form=2), 2),
    "int only form 4": (options("000001", level=3, form=4), 4),
    "int translations form 5": (options("000001", "100", level=3, form=5), 5),
    "reciprocal dilations form 5": (options("001000", "110", level=3, form=5), 5),
    "root many form 5": (options("000100", level=2, form=5), 5),
}
PRESET_FORMS = {"easy": 0, "medium": 2, "hard": 5}

SETTINGS = [
    Setting(cls, ("--preset", preset), preset, form) for cls in (BASE,) + VARIANTS for preset, form in PRESET_FORMS.items()
] + [Setting(cls, (), "default", 2) for cls in (BASE,) + VARIANTS[:2]] + [
    Setting(BASE, ("--options", values), label, form, 4) for label, (values, form) in OPTION_RUNS.items()
] + [
    Setting(cls, ("--options", options(kinds=kinds, level=3, form=form)), "own kind form %d" % form, form, 4)
    for cls, kinds in zip(VARIANTS[:2], ("100", "010")) for form in (2, 4, 5)
]
# Settings with few distinct questions, asked for fewer: the reflections
# variant's own options have six questions in all (-x^2, -x^3, -1/x, -|x|,
# -root x, root(-x)), five at the level "Max"; x^2 only reflected has one,
# -x^2, whose wrong choices need the other kinds.
FEW_SETTINGS = [Setting(VARIANTS[2], (), "default", 2)] + [
    Setting(VARIANTS[2], ("--options", options(kinds="001", level=3, form=form)), "own kind form %d" % form, form, 4)
    for form in (2, 4, 5)
]
ONE_SETTINGS = [
    Setting(BASE, ("--options", options("100000", "001", level=0, form=2)), "squared reflections form 2", 2, 4),
]
COUNT = 8
FEW_COUNT = 4
# Drawn by `run_all.py PROBE --choose-seeds 0 transformations` from the seeds chosen by
# `--choose-seeds 30 transformations`.
CI_SEEDS = {
    'MTransformationsOfGraphsDilationsGenerator default --fr': (3,),
    'MTransformationsOfGraphsDilationsGenerator default --mc': (6,),
    'MTransformationsOfGraphsDilationsGenerator easy --fr': (1,),
    'MTransformationsOfGraphsDilationsGenerator easy --mc': (1,),
    'MTransformationsOfGraphsDilationsGenerator hard --fr': (1,),
    'MTransformationsOfGraphsDilationsGenerator hard --mc': (1,),
    'MTransformationsOfGraphsDilationsGenerator medium --fr': (1,),
    'MTransformationsOfGraphsDilationsGenerator medium --mc': (2,),
    'MTransformationsOfGraphsDilationsGenerator own kind form 2 --fr': (3,),
    'MTransformationsOfGraphsDilationsGenerator own kind form 2 --mc': (6,),
    'MTransformationsOfGraphsDilationsGenerator own kind form 4 --fr': (2,),
    'MTransformationsOfGraphsDilationsGenerator own kind form 4 --mc': (6,),
    'MTransformationsOfGraphsDilationsGenerator own kind form 5 --fr': (2,),
    'MTransformationsOfGraphsDilationsGenerator own kind form 5 --mc': (6,),
    'MTransformationsOfGraphsGenerator default --fr': (1,),
    'MTransformationsOfGraphsGenerator default --mc': (2,),
    'MTransformationsOfGraphsGenerator easy --fr': (1,),
    'MTransformationsOfGraphsGenerator easy --mc': (1,),
    'MTransformationsOfGraphsGenerator form 1 --fr': (1,),
    'MTransformationsOfGraphsGenerator form 1 --mc': (1,),
    'MTransformationsOfGraphsGenerator form 3 blank --fr': (1,),
    'MTransformationsOfGraphsGenerator form 3 blank --mc': (1,),
    'MTransformationsOfGraphsGenerator form 4 --fr': (4,),
    'MTransformationsOfGraphsGenerator form 4 --mc': (4,),
    'MTransformationsOfGraphsGenerator form 4 max --fr': (2,),
    'MTransformationsOfGraphsGenerator form 4 max --mc': (2,),
    'MTransformationsOfGraphsGenerator hard --fr': (2,),
    'MTransformationsOfGraphsGenerator hard --mc': (2,),
    'MTransformationsOfGraphsGenerator int only form 2 --fr': (4,),
    'MTransformationsOfGraphsGenerator int only form 2 --mc': (1,),
    'MTransformationsOfGraphsGenerator int only form 4 --fr': (1,),
    'MTransformationsOfGraphsGenerator int only form 4 --mc': (1,),
    'MTransformationsOfGraphsGenerator int translations form 5 --fr': (2,),
    'MTransformationsOfGraphsGenerator int translations form 5 --mc': (1,),
    'MTransformationsOfGraphsGenerator medium --fr': (1,),
    'MTransformationsOfGraphsGenerator medium --mc': (2,),
    'MTransformationsOfGraphsGenerator reciprocal dilations form 5 --fr': (1,),
    'MTransformationsOfGraphsGenerator reciprocal dilations form 5 --mc': (1,),
    'MTransformationsOfGraphsGenerator root many form 5 --fr': (1,),
    'MTransformationsOfGraphsGenerator root many form 5 --mc': (1,),
    'MTransformationsOfGraphsGenerator squared reflections form 2 --fr': (1,),
    'MTransformationsOfGraphsGenerator squared reflections form 2 --mc': (4,),
    'MTransformationsOfGraphsReflectionsGenerator default --fr': (1,),
    'MTransformationsOfGraphsReflectionsGenerator default --mc': (1,),
    'MTransformationsOfGraphsReflectionsGenerator easy --fr': (1,),
    'MTransformationsOfGraphsReflectionsGenerator easy --mc': (1,),
    'MTransformationsOfGraphsReflectionsGenerator hard --fr': (1,),
    'MTransformationsOfGraphsReflectionsGenerator hard --mc': (1,),
    'MTransformationsOfGraphsReflectionsGenerator medium --fr': (1,),
    'MTransformationsOfGraphsReflectionsGenerator medium --mc': (2,),
    'MTransformationsOfGraphsReflectionsGenerator own kind form 2 --fr': (1,),
    'MTransformationsOfGraphsReflectionsGenerator own kind form 2 --mc': (1,),
    'MTransformationsOfGraphsReflectionsGenerator own kind form 4 --fr': (1,),
    'MTransformationsOfGraphsReflectionsGenerator own kind form 4 --mc': (1,),
    'MTransformationsOfGraphsReflectionsGenerator own kind form 5 --fr': (1,),
    'MTransformationsOfGraphsReflectionsGenerator own kind form 5 --mc': (1,),
    'MTransformationsOfGraphsTranslationsGenerator default --fr': (4,),
    'MTransformationsOfGraphsTranslationsGenerator default --mc': (1,),
    'MTransformationsOfGraphsTranslationsGenerator easy --fr': (1,),
    'MTransformationsOfGraphsTranslationsGenerator easy --mc': (1,),
    'MTransformationsOfGraphsTranslationsGenerator hard --fr': (1,),
    'MTransformationsOfGraphsTranslationsGenerator hard --mc': (2,),
    'MTransformationsOfGraphsTranslationsGenerator medium --fr': (1,),
    'MTransformationsOfGraphsTranslationsGenerator medium --mc': (2,),
    'MTransformationsOfGraphsTranslationsGenerator own kind form 2 --fr': (1,),
    'MTransformationsOfGraphsTranslationsGenerator own kind form 2 --mc': (1,),
    'MTransformationsOfGraphsTranslationsGenerator own kind form 4 --fr': (3,),
    'MTransformationsOfGraphsTranslationsGenerator own kind form 4 --mc': (3,),
    'MTransformationsOfGraphsTranslationsGenerator own kind form 5 --fr': (1,),
    'MTransformationsOfGraphsTranslationsGenerator own kind form 5 --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, sp.SympifyError)


def jobs(probe, full_seeds):
    return (generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)
            + generate_jobs(probe, FEW_SETTINGS, CI_SEEDS, FEW_COUNT, full_seeds)
            + generate_jobs(probe, ONE_SETTINGS, CI_SEEDS, 1, full_seeds))


def run_job(job):
    return check_generated(job, check_question, ERRORS)
