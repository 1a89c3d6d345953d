"""Checks the right-triangle ratio questions against an outside solution.

`PROBE generate MRightTriTrigRatiosGeneratorZPC ...` prints one question a
line as JSON, for the three presets and for saved options that reach what
no preset does (angle measures in degrees, radians or either, sides in
words, two or three sides, a few ratios only). Each question is worked out
again from what the student sees:

- an angle measure (sin 37°, sec π/6): the ratio is evaluated with SymPy to
  40 digits and rounded to four places, a half rounded up; the answer is
  that value written with four decimals;
- a figure (read from its description in words: the legs opposite and
  adjacent to θ and the hypotenuse with their marks) or the sides of
  triangle ABC in words (a = ..., b = ..., c = ...): the missing side
  follows by Pythagoras as an exact radical, three given sides must satisfy
  it, and each side's numbers are at most 25; in a figure θ lies from 15° to
  75°;
- another ratio of θ: the triangle with that ratio is completed exactly (the
  value must lie in the ratio's range for an acute angle);
- the asked ratio of the completed triangle must equal the answer exactly
  (SymPy), the marked choice is the answer, and no wrong choice equals it;
- the asked ratio is among the enabled ones, and the texts follow the kind.

Every disagreement fails the run.
"""

import re
from decimal import ROUND_HALF_UP, Decimal

import sympy

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MRightTriTrigRatiosGeneratorZPC"
FUNCTIONS = ["sin", "cos", "tan", "csc", "sec", "cot"]

# description -> (kind, lead-in, directions)
KINDS = {
    "Right Triangle Trig - Finding Ratios Given Angle Measures": (
        0, "Evaluate. Round to four decimals places: ",
        "Find the value of each.  Round your answers to the nearest ten-thousandth."),
    "Right Triangle Trig - Finding Ratios Given Diagrams": (
        1, "Find the ratio indicated: ", "Find the value of the trig function indicated."),
    "Right Triangle Trig - Finding Ratios Given Triangle Measurements": (
        2, "Find the ratio indicated.  In triangle ABC, angle C is a right angle: ",
        "In each triangle ABC, angle C is a right angle.  Find the value of the trig function indicated."),
    "Right Triangle Trig - Finding Ratios Given Other Ratios": (
        3, "Find the ratio indicated: ", "Find the value of the trig function indicated."),
}

DESCRIPTION = re.compile(r"^A right triangle with its right angle marked and the acute angle θ marked"
                         r"((?:; (?:the leg opposite θ|the leg adjacent to θ|the hypotenuse) marked [^;]+)+)$")
MARK = re.compile(r"; (the leg opposite θ|the leg adjacent to θ|the hypotenuse) marked ([^;]+)")
PART = {"the leg opposite θ": "a", "the leg adjacent to θ": "b", "the hypotenuse": "c"}
KIND0 = re.compile(r"^(sin|cos|tan|csc|sec|cot) \[(.+)\](°?)$")
KIND1 = re.compile(r"^(sin|cos|tan|csc|sec|cot) \[THETA\]$")
KIND2 = re.compile(r"^Find (sin|cos|tan|csc|sec|cot) \[A\] if (.+)$")
SIDE = re.compile(r"^\[([abc]) = (.+)\]$")
KIND3 = re.compile(r"^Find (sin|cos|tan|csc|sec|cot) \[THETA\] if (sin|cos|tan|csc|sec|cot) \[THETA = (.+)\]$")
DECIMAL = re.compile(r"^-?\d+\.\d{4}$")


def expr(text):
    """The engine's typed text as a SymPy expression."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    if "[" in text or "]" in text:
        raise Mismatch("unexpected brackets in %r" % text)
    text = re.sub(r"root\(2, ", "sqrt(", text)
    text = re.sub(r"(\d)PI", r"\1*PI", text).replace("PI", "pi")
    if not re.fullmatch(r"[0-9a-z()*/+\- .,]*", text):
        raise Mismatch("unexpected text %r" % text)
    return sympy.sympify(text, locals={"pi": sympy.pi, "sqrt": sympy.sqrt})


def ratios(a, b, c):
    return [a / c, b / c, a / b, c / a, c / b, b / a]


def complete(sides):
    """The three sides, the missing one by Pythagoras."""
    for letter, value in sides.items():
        if not (value.is_positive and value.is_real):
            raise Mismatch("side %s = %s is not a positive length" % (letter, value))
    if len(sides) == 3:
        a, b, c = sides["a"], sides["b"], sides["c"]
        if sympy.simplify(a ** 2 + b ** 2 - c ** 2) != 0:
            raise Mismatch("the sides %s, %s, %s are not a right triangle" % (a, b, c))
        return a, b, c
    if len(sides) != 2:
        raise Mismatch("%d sides given" % len(sides))
    if "c" not in sides:
        a, b = sides["a"], sides["b"]
        return a, b, sympy.sqrt(a ** 2 + b ** 2)
    c = sides["c"]
    if "a" in sides:
        a = sides["a"]
        if not a < c:
            raise Mismatch("leg %s not below hypotenuse %s" % (a, c))
        return a, sympy.sqrt(c ** 2 - a ** 2), c
    b = sides["b"]
    if not b < c:
        raise Mismatch("leg %s not below hypotenuse %s" % (b, c))
    return sympy.sqrt(c ** 2 - b ** 2), b, c


def from_ratio(function, value):
    """A triangle whose θ has that ratio."""
    if not value.is_positive:
        raise Mismatch("ratio %s is not positive" % value)
    if function in (0, 1) and not value < 1:
        raise Mismatch("%s θ = %s is not below 1" % (FUNCTIONS[function], value))
    if function in (3, 4) and not value > 1:
        raise Mismatch("%s θ = %s is not above 1" % (FUNCTIONS[function], value))
    one = sympy.Integer(1)
    if function == 0:
        return complete({"a": value, "c": one})
    if function == 1:
        return complete({"b": value, "c": one})
    if function == 2:
        return complete({"a": value, "b": one})
    if function == 3:
        return complete({"a": one, "c": value})
    if function == 4:
        return complete({"b": one, "c": value})
    return complete({"a": one, "b": value})


def largest_number(e):
    return max([abs(n) for n in e.atoms(sympy.Rational)] + [0])


def four_places(value):
    d = Decimal(str(sympy.N(value, 40)))
    return str(d.quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP))


def check_question(question, context):
    enabled = context
    kind, lead, directions = KINDS.get(question["description"], (None, None, None))
    if kind is None:
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"] != lead or question["directions"] != directions:
        raise Mismatch("texts %r %r" % (question["leadIn"], question["directions"]))
    prompt = question["prompt"]
    typed = prompt["typed"]
    answer = question["answer"]["typed"]
    # Free response prints no choices.
    choices = [c["typed"] for c in question["choices"]]
    if choices and (len(choices) != 5 or choices[question["correct"]] != answer):
        raise Mismatch("%d choices, the marked one not the answer" % len(choices))

    if kind == 0:
        m = KIND0.match(typed)
        if not m:
            raise Mismatch("prompt %r" % typed)
        f = FUNCTIONS.index(m.group(1))
        angle = expr(m.group(2))
        if m.group(3):
            degrees = angle
            if not (degrees.is_integer and 0 < degrees < 90):
                raise Mismatch("angle %s°" % degrees)
            radians = degrees * sympy.pi / 180
        else:
            radians = angle
            if not (0 < radians < sympy.pi / 2) or not (radians / sympy.pi * 180).is_integer:
                raise Mismatch("angle %s" % radians)
        value = [sympy.sin, sympy.cos, sympy.tan, sympy.csc, sympy.sec, sympy.cot][f](radians)
        expected = four_places(value)
        for choice in choices + [answer]:
            if not DECIMAL.match(choice):
                raise Mismatch("choice %r has not four decimals" % choice)
        if answer != expected:
            raise Mismatch("answer %r; worked out %s" % (answer, expected))
        for i, choice in enumerate(choices):
            if i != question["correct"] and Decimal(choice) == Decimal(expected):
                raise Mismatch("wrong choice %r equals the answer" % choice)
        if not enabled[f]:
            raise Mismatch("%s asked but not enabled" % m.group(1))
        return

    if kind == 1:
        m = KIND1.match(typed)
        figures = prompt.get("figures") or []
        if not m or len(figures) != 1:
            raise Mismatch("prompt %r with figures %r" % (typed, figures))
        d = DESCRIPTION.match(figures[0])
        if not d:
            raise Mismatch("figure description %r" % figures[0])
        sides = {}
        for part, mark in MARK.findall(d.group(1)):
            if PART[part] in sides:
                raise Mismatch("%s marked twice" % part)
            sides[PART[part]] = expr(mark)
        f = FUNCTIONS.index(m.group(1))
        a, b, c = complete(sides)
        theta = sympy.atan2(a, b) * 180 / sympy.pi
        if not (15 <= sympy.N(theta, 30) <= 75):
            raise Mismatch("θ = %s° outside 15..75" % sympy.N(theta, 8))
    elif kind == 2:
        m = KIND2.match(typed)
        if not m:
            raise Mismatch("prompt %r" % typed)
        sides = {}
        for item in m.group(2).split(",  "):
            s = SIDE.match(item)
            if not s or s.group(1) in sides:
                raise Mismatch("side %r" % item)
            sides[s.group(1)] = expr(s.group(2))
        f = FUNCTIONS.index(m.group(1))
        a, b, c = complete(sides)
    else:
        m = KIND3.match(typed)
        if not m:
            raise Mismatch("prompt %r" % typed)
        f = FUNCTIONS.index(m.group(1))
        g = FUNCTIONS.index(m.group(2))
        if f == g:
            raise Mismatch("the given ratio is the asked one")
        if not enabled[g]:
            raise Mismatch("%s given but not enabled" % m.group(2))
        a, b, c = from_ratio(g, expr(m.group(3)))
        sides = {}
    if not enabled[f]:
        raise Mismatch("%s asked but not enabled" % FUNCTIONS[f])
    for letter, value in sides.items():
        if largest_number(value) > 25:
            raise Mismatch("side %s = %s has a number above 25" % (letter, value))
    expected = ratios(a, b, c)[f]
    got = expr(answer)
    if sympy.simplify(got - expected) != 0:
        raise Mismatch("answer %r; worked out %s" % (answer, sympy.nsimplify(expected)))
    for i, choice in enumerate(choices):
        if i != question["correct"] and sympy.simplify(expr(choice) - expected) == 0:
            raise Mismatch("wrong choice %r equals the answer" % choice)


ALL = (1, 1, 1, 1, 1, 1)
# Saved options: multiple choice, sine .. cotangent, units, given, complexity.
RUNS = {
    "degrees": "0,1,1,1,1,1,1,0,0,0",
    "radians": "0,1,1,1,1,1,1,1,0,0",
    "either sine only": "0,1,0,0,0,0,0,2,0,0",
    "diagram all sides": "0,1,1,1,1,1,1,0,1,1",
    "words two sides": "0,1,1,1,1,1,1,0,0,2",
    "words all sides": "0,0,0,1,1,1,1,0,1,2",
    "other ratio two": "0,0,0,1,0,0,1,0,0,3",
}


def enabled_of(options):
    return tuple(int(v) for v in options.split(",")[1:7])


SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", (1, 1, 1, 0, 0, 0)),
    Setting(CLASS, ("--preset", "medium"), "medium", ALL),
    Setting(CLASS, ("--preset", "hard"), "hard", ALL),
] + [Setting(CLASS, ("--options", options), run, enabled_of(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 right_triangle_ratios`.
CI_SEEDS = {
    'MRightTriTrigRatiosGeneratorZPC degrees --fr': (1,),
    'MRightTriTrigRatiosGeneratorZPC degrees --mc': (1,),
    'MRightTriTrigRatiosGeneratorZPC diagram all sides --fr': (1,),
    'MRightTriTrigRatiosGeneratorZPC diagram all sides --mc': (1,),
    'MRightTriTrigRatiosGeneratorZPC easy --fr': (1,),
    'MRightTriTrigRatiosGeneratorZPC easy --mc': (1,),
    'MRightTriTrigRatiosGeneratorZPC either sine only --fr': (1,),
    'MRightTriTrigRatiosGeneratorZPC either sine only --mc': (1,),
    'MRightTriTrigRatiosGeneratorZPC hard --fr': (1,),
    'MRightTriTrigRatiosGeneratorZPC hard --mc': (1,),
    'MRightTriTrigRatiosGeneratorZPC medium --fr': (1,),
    'MRightTriTrigRatiosGeneratorZPC medium --mc': (1,),
    'MRightTriTrigRatiosGeneratorZPC other ratio two --fr': (1,),
    'MRightTriTrigRatiosGeneratorZPC other ratio two --mc': (1,),
    'MRightTriTrigRatiosGeneratorZPC radians --fr': (1,),
    'MRightTriTrigRatiosGeneratorZPC radians --mc': (1,),
    'MRightTriTrigRatiosGeneratorZPC words all sides --fr': (1,),
    'MRightTriTrigRatiosGeneratorZPC words all sides --mc': (1,),
    'MRightTriTrigRatiosGeneratorZPC words two sides --fr': (1,),
    'MRightTriTrigRatiosGeneratorZPC words two sides --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, AttributeError, KeyError, IndexError,
          sympy.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
