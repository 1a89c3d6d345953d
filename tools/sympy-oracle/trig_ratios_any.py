"""Checks the questions of the trigonometric-ratios-of-any-angle type against
SymPy.

`PROBE generate MTrigRatiosAnyGeneratorZPC ...` prints one question a line
as JSON, for the three presets, the options a new set starts with, and saved
options that reach what no preset does (each kind in each given form and
unit, positive or small angles only, tangent alone). Each question is worked
out again from what the student sees:

- the function is the prompt's first word; the angle is the written one
  ("[150]\u00b0" or a multiple of pi such as "[5PI / 6]"), or the drawn one
  from the figure's description, whose label must be the same angle in the
  set's unit; a drawn angle's reference angle is at least 10 degrees;
- an exact answer is SymPy's value of the function at the angle, quadrant
  signs included, or "Undefined" where the function is undefined there; a
  rounded answer is that value rounded to four places (a half away from
  zero), written with four places;
- a point is read from the prompt's text or from the figure's label and
  description; the drawn terminal side must pass through it (clockwise to a
  negative angle unless only positive angles are allowed), and the answer is
  the ratio of x, y and r = sqrt(x^2 + y^2) SymPy gives;
- given one ratio and the sign of sine or cosine, SymPy finds sine and
  cosine (the given value fixes one or both magnitudes, the sign the
  quadrant), and the answer must state the five other ratios, sine, cosine
  and tangent on the first line and their reciprocals on the second; the
  given sign must be that of the quadrant;
- the marked choice is the answer, and no wrong choice has the answer's
  value (every stated value compared);
- the lead-in, the directions and the description follow the kind.

Every disagreement fails the run.
"""

import re
from math import gcd

import sympy as sp

from oracle import to_sympy
from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MTrigRatiosAnyGeneratorZPC"
FUNCTIONS = ("sin", "cos", "tan", "csc", "sec", "cot")
SYMPY_FUNCTIONS = (sp.sin, sp.cos, sp.tan, sp.csc, sp.sec, sp.cot)
TEXTS = {
    0: ("Find the exact value: ", "Find the exact value of each trigonometric function.",
        "Trig Ratios of Any Angle - Finding Exact Values"),
    1: ("Round to four decimal places: ",
        "Use a calculator to find each.  Round your answers to the nearest ten-thousandth.",
        "Trig Ratios of Any Angle - Finding Approx Values"),
    2: ("Find the ratio: ",
        "Use the given point on the terminal side of angle [theta] to find the value of the trigonometric "
        "function indicated.",
        "Trig Ratios of Any Angle - Given a Point"),
    3: ("Find the value of the five trig ratios not given: ",
        "Find the exact values of the five trigonometric ratios not given.",
        "Trig Ratios of Any Angle - Given One Ratio and Sign of Sine or Cosine"),
}
DEGREES = re.compile(r"^\[(-?\d+)\]\u00b0$")
RADIANS = re.compile(r"^\[(-?)(\d*)(PI)?(?: / (\d+))?\]$")
DESCRIBED = re.compile(r"^Angle in standard position of (-?[\d.]+) degrees: initial side at 0 degrees, "
                       r"terminal side at ([\d.]+) degrees(, arc (?:counterclockwise|clockwise))?"
                       r"(?:, labelled (.+?))?(?:, point \[\((.+)\)\] on the terminal side)?$")
ANGLE_PROMPT = re.compile(r"^(sin|cos|tan|csc|sec|cot) (\[.*)$")
THETA_PROMPT = re.compile(r"^(sin|cos|tan|csc|sec|cot) \[THETA\]$")
POINT_TEXT = re.compile(r"^(sin|cos|tan|csc|sec|cot) \[THETA\]; \[\((.+)\)\]$")
ONE_RATIO = re.compile(r"^\[(sin|cos|tan|csc|sec|cot)\(THETA\) = (.+)\] and \[(sin|cos)\(THETA\) ([<>]) 0\]$")
EQUATION = re.compile(r"^\[(sin|cos|tan|csc|sec|cot)\(THETA\) = (.+)\]$")
UNDEFINED = "Undefined"
PRECISION = 40
TOLERANCE = sp.Float(10) ** -25


def read_angle(text):
    """(in degrees?, the angle in degrees) of one written angle."""
    match = DEGREES.match(text)
    if match:
        return True, sp.Integer(int(match.group(1)))
    if text == "[0]":
        # No turn at all: 0 radians.
        return False, sp.Integer(0)
    match = RADIANS.match(text)
    if not match or not match.group(3):
        raise Mismatch("neither degrees nor a multiple of pi: %r" % text)
    sign, numerator, _, denominator = match.groups()
    p = int(numerator) if numerator else 1
    q = int(denominator) if denominator else 1
    if numerator == "1" or (q == 1 and denominator) or gcd(p, q) != 1:
        raise Mismatch("a multiple of pi not in lowest terms: %r" % text)
    degrees = sp.Rational(p * 180, q)
    return False, -degrees if sign else degrees


def value_at(function, degrees):
    """SymPy's exact value of the function at the angle; None where it is
    undefined."""
    value = SYMPY_FUNCTIONS[function](sp.pi * degrees / 180)
    if value.has(sp.zoo, sp.oo, -sp.oo, sp.nan):
        return None
    return value


def number(text):
    return to_sympy(text)


def same(a, b):
    if a is None or b is None:
        return a is None and b is None
    return abs(sp.N(a - b, PRECISION)) < TOLERANCE


def exact_value(text):
    """The value of an exact answer (None for "Undefined")."""
    if text == UNDEFINED:
        return None
    if not (text.startswith("[") and text.endswith("]")):
        raise Mismatch("not an exact value: %r" % text)
    body = text[1:-1]
    if "." in body:
        raise Mismatch("a decimal in an exact value: %r" % text)
    return number(body)


def rounded_text(value):
    """The value rounded to four places, a half away from zero, as the
    program writes it."""
    if value is None:
        return UNDEFINED
    scaled = sp.N(value * 10000, PRECISION)
    whole = sp.floor(abs(scaled) + sp.Rational(1, 2))
    rounded = whole if scaled >= 0 else -whole
    if rounded == 0:
        return "0.0000"
    sign = "-" if rounded < 0 else ""
    digits = "%05d" % abs(int(rounded))
    return "%s%s.%s" % (sign, digits[:-4], digits[-4:])


def read_figure(description):
    match = DESCRIBED.match(description)
    if not match:
        raise Mismatch("not a figure of an angle in standard position: %r" % description)
    return match.groups()


def reference_of(degrees):
    n = degrees % 360
    return min(n % 180, 180 - n % 180)


def split_pair(text):
    depth = 0
    for i, ch in enumerate(text):
        depth += ch == "("
        depth -= ch == ")"
        if ch == "," and depth == 0:
            return text[:i].strip(), text[i + 1:].strip()
    raise Mismatch("not a pair: %r" % text)


def meaning(kind, text):
    """What a choice says: its values in order."""
    if kind == 1:
        return (text,)
    if kind in (0, 2):
        return (exact_value(text),)
    values = []
    for line in text.split("\r\n"):
        for item in line.split("], ["):
            item = item if item.startswith("[") else "[" + item
            item = item if item.endswith("]") else item + "]"
            match = EQUATION.match(item)
            if not match:
                raise Mismatch("not an equation of a ratio: %r" % item)
            values.append((match.group(1), number(match.group(2))))
    return tuple(values)


def same_meaning(kind, a, b):
    if len(a) != len(b):
        return False
    if kind == 3:
        return all(x[0] == y[0] and same(x[1], y[1]) for x, y in zip(a, b))
    if kind == 1:
        return a == b
    return same(a[0], b[0])


def check_angle(question, context, kind):
    prompt = question["prompt"]
    figures = prompt.get("figures") or []
    given = context["given"]
    if given == 1:
        if figures:
            raise Mismatch("a written angle with a figure")
        match = ANGLE_PROMPT.match(prompt["typed"])
        if not match:
            raise Mismatch("prompt %r" % prompt["typed"])
        function = FUNCTIONS.index(match.group(1))
        in_degrees, angle = read_angle(match.group(2))
    else:
        match = THETA_PROMPT.match(prompt["typed"].split("\r\n")[0])
        if not match or len(figures) != 1:
            raise Mismatch("prompt %r with %d figures" % (prompt["typed"], len(figures)))
        function = FUNCTIONS.index(match.group(1))
        measure, terminal, arc, label, point = read_figure(figures[0])
        angle = sp.Integer(int(measure))
        if not arc or label is None or point:
            raise Mismatch("the figure of %s lacks its arc or label" % angle)
        in_degrees, labelled = read_angle(label)
        if labelled != angle or sp.Integer(int(terminal)) != angle % 360:
            raise Mismatch("the figure of %s is labelled %r, terminal side %s" % (angle, label, terminal))
        if reference_of(angle) < 10:
            raise Mismatch("a drawn angle %s with a reference angle below 10 degrees" % angle)
    units = context["units"]
    if units == 0 and not in_degrees or units == 1 and in_degrees:
        raise Mismatch("the angle %s in the wrong unit" % angle)
    if context["positive"] and angle < 0:
        raise Mismatch("the negative angle %s" % angle)
    bound = 360 if context["small"] else 1080
    if abs(angle) >= bound:
        raise Mismatch("the angle %s beyond %s" % (angle, bound))
    if kind == 0 and angle % 15 != 0:
        raise Mismatch("the angle %s is not special" % angle)
    if kind == 1 and (angle % 360 < 10 or angle % 360 > 350) and angle % 360 != 0:
        raise Mismatch("the angle %s outside 10 .. 350 degrees a turn" % angle)
    value = value_at(function, angle)
    answer = question["answer"]["typed"]
    if kind == 0:
        if not same(exact_value(answer), value):
            raise Mismatch("%s %s is %s, not %r" % (FUNCTIONS[function], angle, value, answer))
    elif answer != rounded_text(value):
        raise Mismatch("%s %s rounds to %s, not %r" % (FUNCTIONS[function], angle, rounded_text(value), answer))


def check_point(question, context):
    prompt = question["prompt"]
    figures = prompt.get("figures") or []
    lines = prompt["typed"].split("\r\n")
    if context["given"] == 1:
        match = POINT_TEXT.match(prompt["typed"])
        if not match or figures:
            raise Mismatch("prompt %r" % prompt["typed"])
        function = FUNCTIONS.index(match.group(1))
        pair = match.group(2)
    else:
        match = THETA_PROMPT.match(lines[0])
        if not match or len(figures) != 1:
            raise Mismatch("prompt %r" % prompt["typed"])
        function = FUNCTIONS.index(match.group(1))
        measure, terminal, arc, label, pair = read_figure(figures[0])
        if not arc or label is not None or pair is None:
            raise Mismatch("the figure %r" % figures[0])
        if "[(%s)]" % pair not in lines[1:]:
            raise Mismatch("the point %r is not labelled on the figure" % pair)
    x_text, y_text = split_pair(pair)
    x, y = number(x_text), number(y_text)
    if x == 0 or y == 0:
        raise Mismatch("a point on an axis")
    r = sp.sqrt(x * x + y * y)
    if function not in (2, 5):
        largest = max([abs(int(n)) for n in sp.nsimplify(r).atoms(sp.Integer)] + [0])
        if largest > 20:
            raise Mismatch("r = %s grows past 20" % r)
    if context["given"] == 0:
        angle = sp.atan2(y, x) * 180 / sp.pi
        drawn = sp.Float(measure)
        if context["positive"]:
            expected = angle % 360
        else:
            expected = angle % 360 - 360
        if abs(sp.N(expected - drawn)) > 0.01:
            raise Mismatch("the terminal side %s does not pass through (%s, %s)" % (measure, x, y))
    ratio = (y / r, x / r, y / x, r / y, r / x, x / y)[function]
    answer = question["answer"]["typed"]
    if not same(exact_value(answer), ratio):
        raise Mismatch("%s at (%s, %s) is %s, not %r" % (FUNCTIONS[function], x, y, ratio, answer))


def check_one_ratio(question):
    match = ONE_RATIO.match(question["prompt"]["typed"])
    if not match:
        raise Mismatch("prompt %r" % question["prompt"]["typed"])
    function = FUNCTIONS.index(match.group(1))
    given = number(match.group(2))
    sign_of = match.group(3)
    positive = match.group(4) == ">"
    if function in (0, 3) and sign_of != "cos" or function in (1, 4) and sign_of != "sin":
        raise Mismatch("the sign of %s given with %s" % (sign_of, FUNCTIONS[function]))
    sign = 1 if positive else -1
    if function in (0, 3):
        s = given if function == 0 else 1 / given
        c = sign * sp.sqrt(1 - s ** 2)
    elif function in (1, 4):
        c = given if function == 1 else 1 / given
        s = sign * sp.sqrt(1 - c ** 2)
    else:
        t = given if function == 2 else 1 / given
        if sign_of == "cos":
            c = sign / sp.sqrt(1 + t ** 2)
            s = t * c
        else:
            s = sign * abs(t) / sp.sqrt(1 + t ** 2)
            c = s / t
    if not (abs(sp.N(s)) < 1 and abs(sp.N(c)) < 1 and s != 0 and c != 0):
        raise Mismatch("no angle has %s = %s" % (FUNCTIONS[function], given))
    values = (s, c, s / c, 1 / s, 1 / c, c / s)
    if not same(values[function], given):
        raise Mismatch("the given %s = %s disagrees with the sign" % (FUNCTIONS[function], given))
    expected = tuple((FUNCTIONS[i], values[i]) for i in range(6) if i != function)
    got = meaning(3, question["answer"]["typed"])
    if not same_meaning(3, got, expected):
        raise Mismatch("the five ratios are %s, not %r" % (expected, question["answer"]["typed"]))
    lines = question["answer"]["typed"].split("\r\n")
    if len(lines) != 2 or any(name in lines[0] for name in ("csc(", "sec(", "cot(")):
        raise Mismatch("the ratios are not in two lines of three kinds: %r" % question["answer"]["typed"])


def check_question(question, context):
    kind = context["kind"]
    lead_in, directions, description = TEXTS[kind]
    if question["leadIn"] != lead_in:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != fitted_description(description):
        raise Mismatch("description %r" % question["description"])
    if kind in (0, 1):
        check_angle(question, context, kind)
    elif kind == 2:
        check_point(question, context)
    else:
        check_one_ratio(question)
    choices = question["choices"]
    if not choices:
        return
    answer = question["answer"]["typed"]
    if choices[question["correct"]]["typed"] != answer:
        raise Mismatch("the correct choice is not the answer")
    meanings = [meaning(kind, c["typed"]) for c in choices]
    for i, a in enumerate(meanings):
        for j in range(i):
            if same_meaning(kind, a, meanings[j]):
                raise Mismatch("choices %d and %d say the same: %r" % (j, i, choices[i]["typed"]))


def context(units, given, kind, small=False, positive=False):
    return {"units": units, "given": given, "kind": kind, "small": small, "positive": positive}


PRESET_CONTEXTS = {
    "easy": context(0, 1, 1, True),
    "medium": context(2, 1, 0, True),
    "hard": context(2, 0, 2),
}
# Saved options: multiple choice, sine .. cotangent, units, given, kind,
# small only, positive only.
RUNS = {
    "exact text degrees": "0,1,1,1,1,1,1,0,1,0,0,0",
    "exact diagram radians": "0,1,1,1,1,1,1,1,0,0,0,0",
    "exact text radians positive small": "0,1,1,1,1,1,1,1,1,0,1,1",
    "rounded diagram either positive": "0,1,1,1,1,1,1,2,0,1,0,1",
    "rounded text radians": "0,1,1,1,1,1,1,1,1,1,0,0",
    "point text": "0,1,1,1,1,1,1,0,1,2,0,0",
    "point diagram positive": "0,1,1,1,1,1,1,0,0,2,0,1",
    "point tangent alone": "0,0,0,1,0,0,0,0,0,2,0,0",
    "one ratio": "0,1,1,1,1,1,1,0,1,3,0,0",
    "one ratio radians diagram": "0,1,1,1,1,1,1,1,0,3,0,0",
}


def context_of_options(options):
    v = [int(x) for x in options.split(",")]
    return context(v[7], v[8], v[9], bool(v[10]), bool(v[11]))


SETTINGS = (
    [Setting(CLASS, ("--preset", preset), preset, PRESET_CONTEXTS[preset]) for preset in PRESET_CONTEXTS]
    + [Setting(CLASS, (), "own options", context(0, 0, 0))]
    + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
)
COUNT = 12
# Drawn by `run_all.py PROBE --choose-seeds 0 trig_ratios_any` from the seeds chosen by
# `--choose-seeds 30 trig_ratios_any`.
CI_SEEDS = {
    'MTrigRatiosAnyGeneratorZPC easy --fr': (26,),
    'MTrigRatiosAnyGeneratorZPC easy --mc': (26,),
    'MTrigRatiosAnyGeneratorZPC exact diagram radians --fr': (1,),
    'MTrigRatiosAnyGeneratorZPC exact diagram radians --mc': (1,),
    'MTrigRatiosAnyGeneratorZPC exact text degrees --fr': (1,),
    'MTrigRatiosAnyGeneratorZPC exact text degrees --mc': (1,),
    'MTrigRatiosAnyGeneratorZPC exact text radians positive small --fr': (4,),
    'MTrigRatiosAnyGeneratorZPC exact text radians positive small --mc': (4,),
    'MTrigRatiosAnyGeneratorZPC hard --fr': (1,),
    'MTrigRatiosAnyGeneratorZPC hard --mc': (1,),
    'MTrigRatiosAnyGeneratorZPC medium --fr': (10,),
    'MTrigRatiosAnyGeneratorZPC medium --mc': (10,),
    'MTrigRatiosAnyGeneratorZPC one ratio --fr': (1,),
    'MTrigRatiosAnyGeneratorZPC one ratio --mc': (1,),
    'MTrigRatiosAnyGeneratorZPC one ratio radians diagram --fr': (1,),
    'MTrigRatiosAnyGeneratorZPC one ratio radians diagram --mc': (1,),
    'MTrigRatiosAnyGeneratorZPC own options --fr': (1,),
    'MTrigRatiosAnyGeneratorZPC own options --mc': (1,),
    'MTrigRatiosAnyGeneratorZPC point diagram positive --fr': (1,),
    'MTrigRatiosAnyGeneratorZPC point diagram positive --mc': (1,),
    'MTrigRatiosAnyGeneratorZPC point tangent alone --fr': (1,),
    'MTrigRatiosAnyGeneratorZPC point tangent alone --mc': (1,),
    'MTrigRatiosAnyGeneratorZPC point text --fr': (1,),
    'MTrigRatiosAnyGeneratorZPC point text --mc': (1,),
    'MTrigRatiosAnyGeneratorZPC rounded diagram either positive --fr': (6,),
    'MTrigRatiosAnyGeneratorZPC rounded diagram either positive --mc': (5,),
    'MTrigRatiosAnyGeneratorZPC rounded text radians --fr': (2,),
    'MTrigRatiosAnyGeneratorZPC rounded text radians --mc': (2,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, IndexError, SyntaxError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
