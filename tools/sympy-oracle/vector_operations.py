"""Checks the vector operations questions and the catalogue's four topics of
that type against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets, for the set's own options, for each topic as the catalogue opens
it, and for saved options that reach what no preset does (vectors given by
magnitude and direction, answers in i and j, the magnitude and direction
alone), in both answer formats. The given vectors are read again from the
prompt: the components (in angle brackets or in i and j), the terminal
point minus the initial point, or the magnitude and direction angle. The
operation is read from the prompt's last line. Then:

- the resultant equals the operation applied to the given vectors: the
  opposite vector, k u, +-u +- v, k1 u + k2 v, or the unit vector of u or
  of -u (exactly, or to 0.01 when the vectors are given by magnitude and
  direction, whose answers are rounded to hundredths);
- a unit vector has magnitude 1 and is a positive multiple of u (a
  negative one when the opposite direction is asked);
- the magnitude equals that of the resultant (an integer alone, the exact
  form with its value to 0.001, or the value to 0.01 for vectors given by
  magnitude and direction), and the direction angle equals atan2(y, x) of
  the resultant in [0, 360) to 0.01; a unit vector's line shows only its
  direction, and a unit vector of a vector given by magnitude and direction
  none;
- a scalar multiple is by an integer of 2..10 in size or by sqrt(2) or
  sqrt(3); a sum or difference has the coefficients +-1; a linear
  combination integers of 1..10 in size; points lie in -10..10 and differ;
  magnitudes are whole numbers of 2..25 and directions whole degrees of
  10..350 or special angles;
- the answer holds the lines the options ask for, in the set's notation;
  the directions and the description follow the options;
- every wrong choice means something other than the answer and than every
  other choice.
"""

import math
import re
from tokenize import TokenError

import sympy as sp
from sympy.parsing.sympy_parser import implicit_multiplication_application, parse_expr, standard_transformations

from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

COUNT = 10
# The ten saved flags in their saved order, after the vector format.
FLAGS = ("gp", "gm", "gc", "opp", "unit", "scal", "add", "comb", "write", "find")
DEFAULT = (0, 0, 1, 0, 0, 1, 0, 1, 1, 0)
PRESETS = {
    "easy": (0, 0, 1, 0, 0, 1, 1, 0, 1, 0),
    "medium": (1, 0, 1, 0, 0, 0, 1, 1, 1, 0),
    "hard": (1, 0, 1, 0, 1, 0, 0, 1, 1, 1),
}
VARIANTS = {
    "MVectorOperationsAddGenerator": (0, 0, 1, 0, 0, 0, 1, 0, 1, 0),
    "MVectorOperationsOppositeGenerator": (0, 0, 1, 1, 0, 0, 0, 0, 1, 0),
    "MVectorOperationsScalarGenerator": (0, 0, 1, 0, 0, 1, 0, 0, 1, 0),
    "MVectorOperationsUnitGenerator": (0, 0, 1, 0, 1, 0, 0, 0, 1, 0),
}
# Option sets no preset reaches: (vector format, flags), with a label each.
OPTION_SETS = {
    "magnitude and direction": (0, (0, 1, 0, 1, 1, 1, 1, 1, 1, 1)),
    "every form in i and j": (1, (1, 1, 1, 1, 1, 1, 1, 1, 1, 1)),
    "magnitude and direction only": (0, (1, 1, 1, 1, 1, 1, 1, 1, 0, 1)),
    "unit vectors in i and j": (1, (1, 0, 1, 0, 1, 0, 0, 0, 1, 1)),
}
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)
NAME = r"vector\((\w+)\)"
COMPONENTS = re.compile(r"^\[" + NAME + r" = (.*)\]$")
POINT_PAIR = r"\[(\w)\] = \[\((-?\d+), (-?\d+)\)\]  \[(\w)\] = \[\((-?\d+), (-?\d+)\)\]"
POINTS_FIRST = re.compile(r"^Given:  " + POINT_PAIR + r"$")
POINTS_SECOND = re.compile(r"^ {13}" + POINT_PAIR + r"$")
MAG_DIR = r"\[norm\(" + NAME + r"\) = (\d+(?:\.\d+)?)\], \[(-?\d+(?:\.\d+)?)\]\u00b0"
MAG_DIR_ONE = re.compile(r"^" + MAG_DIR + r"$")
MAG_DIR_TWO = re.compile(r"^" + MAG_DIR + r"  " + MAG_DIR + r"$")
OPPOSITE = re.compile(r"^Find the vector opposite \[" + NAME + r"\]$")
FIND = re.compile(r"^Find: \[(.*)\]$")
UNIT = re.compile(r"^Unit vector in the (opposite )?direction of \[" + NAME + r"\]$")
ANGLE = re.compile(r"^\[(-?\d+(?:\.\d+)?)\]\u00b0$")
NUMBER = re.compile(r"^\[(-?\d+(?:\.\d+)?)\]$")
SPECIAL_ANGLES = {30, 45, 60, 120, 135, 150, 210, 225, 240, 300, 315, 330}
POINT_QUADS = ("ABCD", "PQRS", "TXYZ")


def context_of(fmt, values):
    context = dict(zip(FLAGS, (bool(v) for v in values)))
    context["format"] = fmt
    return context


def expression(text):
    text = text.replace("root(2, ", "sqrt(").replace("PI", "pi")
    try:
        return parse_expr(text, transformations=TRANSFORMS)
    except (SyntaxError, TypeError, sp.SympifyError, TokenError) as error:
        raise Mismatch("cannot read %r: %s" % (text, error))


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


def read_components(text):
    """The two components of 'vector(a, b)'."""
    if not (text.startswith("vector(") and text.endswith(")")):
        raise Mismatch("not a component form: %r" % text)
    parts = split_top(text[len("vector("):-1])
    if len(parts) != 2:
        raise Mismatch("not two components: %r" % text)
    return tuple(expression(p) for p in parts)


def read_ij(text):
    """The coefficients of i and j of a linear combination (0 for neither:
    the zero vector is written 0)."""
    i, j = sp.symbols("I_ J_")
    e = sp.expand(expression(text.replace("vector(i)", "I_").replace("vector(j)", "J_")))
    x, y = e.coeff(i), e.coeff(j)
    if sp.simplify(e - x * i - y * j) != 0 or x.free_symbols or y.free_symbols:
        raise Mismatch("%r is no combination of i and j" % text)
    return x, y


def read_vector(text, fmt):
    if fmt == 1:
        if "vector(" in text.replace("vector(i)", "").replace("vector(j)", ""):
            raise Mismatch("a vector in angle brackets where i and j are asked: %r" % text)
        return read_ij(text)
    return read_components(text)


def given_by_points(lines):
    match = POINTS_FIRST.match(lines[0])
    if not match:
        return None
    pairs = [match.groups()]
    if len(lines) > 1 and lines[1]:
        second = POINTS_SECOND.match(lines[1])
        if not second:
            raise Mismatch("a second line of points that does not read: %r" % lines[1])
        pairs.append(second.groups())
    vectors, names = [], []
    for p, x1, y1, q, x2, y2 in pairs:
        x1, y1, x2, y2 = (int(v) for v in (x1, y1, x2, y2))
        if max(abs(x1), abs(y1), abs(x2), abs(y2)) > 10 or (x1, y1) == (x2, y2):
            raise Mismatch("points out of the window or equal: %r" % lines[0])
        vectors.append((sp.Integer(x2 - x1), sp.Integer(y2 - y1)))
        names.append(p + q)
    letters = "".join(names)
    if not any(quad.startswith(letters) for quad in POINT_QUADS):
        raise Mismatch("the points' letters %r are no quadruple" % letters)
    return vectors, names


def given_by_mag_dir(line):
    match = MAG_DIR_TWO.match(line) or MAG_DIR_ONE.match(line)
    if not match:
        return None
    groups = match.groups()
    vectors, names = [], []
    for k in range(0, len(groups), 3):
        name, m, angle = groups[k:k + 3]
        m, angle = sp.Rational(m), sp.Rational(angle)
        if m != int(m) or not 2 <= m <= 25:
            raise Mismatch("a magnitude outside 2..25: %s" % m)
        if angle != int(angle) or not (10 <= angle <= 350 or int(angle) in SPECIAL_ANGLES):
            raise Mismatch("a direction that is neither special nor whole in 10..350: %s" % angle)
        theta = angle * sp.pi / 180
        vectors.append((m * sp.cos(theta), m * sp.sin(theta)))
        names.append(name)
    return vectors, names


def given_by_components(lines, fmt):
    vectors, names = [], []
    for line in lines[:2]:
        if not line:
            continue
        match = COMPONENTS.match(line)
        if not match:
            raise Mismatch("an unknown prompt line: %r" % line)
        vectors.append(read_vector(match.group(2), fmt))
        names.append(match.group(1))
    for n, pool in zip(names, ("ufa", "vgb")):
        if n not in pool:
            raise Mismatch("a vector name %r from outside its pool" % n)
    return vectors, names


def read_prompt(prompt, context):
    """(form, given vectors, their names, operation line)."""
    lines = prompt["typed"].split("\r\n")
    # The given vectors on lines 0 and 1 (1 empty when only one is shown),
    # the operation on line 2.
    if len(lines) != 3 or not lines[0] or not lines[2]:
        raise Mismatch("prompt lines %r" % lines)
    given, operation = [line for line in lines[:2] if line], lines[2]
    points = given_by_points(given)
    if points:
        if not context["gp"]:
            raise Mismatch("points the options do not give")
        return 1, points[0], points[1], operation
    mag_dir = given_by_mag_dir(given[0])
    if mag_dir:
        if not context["gm"] or len(given) != 1:
            raise Mismatch("a magnitude and direction the options do not give, or a second line")
        return 2, mag_dir[0], mag_dir[1], operation
    if not context["gc"]:
        raise Mismatch("components the options do not give")
    vectors, names = given_by_components(given, context["format"])
    return 0, vectors, names, operation


def linear_coefficients(text, names):
    """The coefficients of the given vectors' names in an expression."""
    symbols = sp.symbols("U_ V_")
    for name, symbol in zip(names, symbols):
        text = text.replace("vector(%s)" % name, " %s " % symbol)
    if "vector(" in text:
        raise Mismatch("a name that is not given: %r" % text)
    e = sp.expand(expression(text))
    coefficients = [e.coeff(s) for s in symbols]
    if sp.simplify(e - sum(c * s for c, s in zip(coefficients, symbols))) != 0:
        raise Mismatch("%r is no combination of the given vectors" % text)
    return coefficients


def operation_of(line, vectors, names, context):
    """(operation, resultant)."""
    u = vectors[0]
    match = OPPOSITE.match(line)
    if match:
        if not context["opp"] or match.group(1) != names[0] or len(vectors) != 1:
            raise Mismatch("an opposite vector the options do not ask for: %r" % line)
        return "opp", (-u[0], -u[1])
    match = UNIT.match(line)
    if match:
        if not context["unit"] or match.group(2) != names[0] or len(vectors) != 1:
            raise Mismatch("a unit vector the options do not ask for: %r" % line)
        if all(sp.simplify(c) == 0 for c in u):
            raise Mismatch("the unit vector of the zero vector")
        sign = -1 if match.group(1) else 1
        length = sp.sqrt(u[0] ** 2 + u[1] ** 2)
        return ("unit-opposite" if sign < 0 else "unit"), (sign * u[0] / length, sign * u[1] / length)
    match = FIND.match(line)
    if not match:
        raise Mismatch("an unknown operation: %r" % line)
    a, b = linear_coefficients(match.group(1), names)
    if len(vectors) == 1:
        if b != 0 or not context["scal"]:
            raise Mismatch("a scalar multiple the options do not ask for: %r" % line)
        if not (a in (sp.sqrt(2), sp.sqrt(3)) or (a.is_integer and 2 <= abs(a) <= 10)):
            raise Mismatch("a scalar outside the rule: %s" % a)
        return "scal", (a * u[0], a * u[1])
    v = vectors[1]
    if not (a.is_integer and b.is_integer and 1 <= abs(a) <= 10 and 1 <= abs(b) <= 10):
        raise Mismatch("coefficients outside the rule: %s, %s" % (a, b))
    # A linear combination's scalars may be 1 or -1 too.
    plain = abs(a) == 1 and abs(b) == 1
    if plain and not context["add"] and not context["comb"]:
        raise Mismatch("a sum or difference the options do not ask for: %r" % line)
    if not plain and not context["comb"]:
        raise Mismatch("a linear combination the options do not ask for: %r" % line)
    return ("add" if plain else "comb"), (a * u[0] + b * v[0], a * u[1] + b * v[1])


def read_magnitude(text, rounded):
    """The magnitude a line shows as a number, checked against its exact
    form where one is shown."""
    match = NUMBER.match(text)
    if match:
        if not rounded and "." in match.group(1):
            raise Mismatch("an exact magnitude written as a decimal alone: %r" % text)
        return float(match.group(1)), None
    if rounded:
        raise Mismatch("not a rounded magnitude: %r" % text)
    inner = text[1:-1]
    for mark in (" ~= ", " = "):
        if mark in inner:
            left, right = inner.split(mark)
            exact = expression(left)
            shown = float(right)
            value = float(exact)
            if mark == " = " and abs(shown - value) > 1e-9:
                raise Mismatch("%r: the value is not exact" % text)
            if mark == " ~= " and (abs(shown - round(value, 3)) > 1e-6 or abs(shown - value) < 1e-12):
                raise Mismatch("%r: not the value to 0.001" % text)
            return value, exact
    raise Mismatch("not a magnitude: %r" % text)


def direction(x, y):
    return math.degrees(math.atan2(float(y), float(x))) % 360.0


def asked_lines(form, operation, context):
    lines = []
    if context["write"]:
        lines.append("vector")
    if context["find"] and not (form == 2 and operation.startswith("unit")):
        lines.append("direction" if operation.startswith("unit") else "magnitude")
    return lines


def meaning(math_list, lines, form, context):
    """What a choice shows: the vector, the magnitude and the direction."""
    texts = math_list["typed"].split("\r\n")
    if len(texts) != len(lines):
        raise Mismatch("%d lines where %r are asked: %r" % (len(texts), lines, texts))
    shown = {}
    for text, line in zip(texts, lines):
        if line == "vector":
            if not (text.startswith("[") and text.endswith("]")):
                raise Mismatch("not one item: %r" % text)
            shown["vector"] = read_vector(text[1:-1], context["format"])
            continue
        if line == "magnitude":
            if "; " not in text:
                raise Mismatch("no magnitude before the direction: %r" % text)
            magnitude, angle = text.split("; ", 1)
            shown["magnitude"] = read_magnitude(magnitude, form == 2)
        else:
            angle = text
        match = ANGLE.match(angle)
        if not match:
            raise Mismatch("not a direction angle: %r" % angle)
        shown["direction"] = float(match.group(1))
    return shown


def close(a, b, tolerance):
    return abs(float(a) - float(b)) <= tolerance


def check_answer(shown, resultant, form, operation, u):
    x, y = resultant
    rounded = form == 2
    if "vector" in shown:
        for s, t in zip(shown["vector"], (x, y)):
            if rounded:
                if not close(s, t, 0.005 + 1e-9):
                    raise Mismatch("component %s is not %s to 0.01" % (s, float(t)))
            elif sp.simplify(s - t) != 0:
                raise Mismatch("component %s is not %s" % (s, sp.simplify(t)))
        if operation.startswith("unit"):
            sx, sy = shown["vector"]
            if not close(sp.sqrt(sx ** 2 + sy ** 2), 1, 0.015 if rounded else 1e-12):
                raise Mismatch("a unit vector of magnitude %s" % float(sp.sqrt(sx ** 2 + sy ** 2)))
            cross = float(sx * u[1] - sy * u[0])
            dot = float(sx * u[0] + sy * u[1])
            sign = -1 if operation == "unit-opposite" else 1
            if abs(cross) > (0.01 * float(sp.sqrt(u[0] ** 2 + u[1] ** 2)) if rounded else 1e-9) or sign * dot <= 0:
                raise Mismatch("the unit vector is no %s multiple of u" % ("negative" if sign < 0 else "positive"))
    if "magnitude" in shown:
        value, exact = shown["magnitude"]
        want = sp.sqrt(sp.nsimplify(x) ** 2 + sp.nsimplify(y) ** 2) if not rounded else math.hypot(float(x), float(y))
        if rounded:
            if not close(value, round(want, 2), 1e-6):
                raise Mismatch("magnitude %s is not %s to 0.01" % (value, want))
        else:
            if exact is not None and sp.simplify(exact - want) != 0:
                raise Mismatch("magnitude %s is not %s" % (exact, sp.simplify(want)))
            if not close(value, float(want), 0.0005 + 1e-9):
                raise Mismatch("magnitude %s is not %s" % (value, float(want)))
    if "direction" in shown:
        if abs(float(x)) < 1e-12 and abs(float(y)) < 1e-12:
            raise Mismatch("a direction angle of the zero vector")
        want = round(direction(x, y), 2) % 360
        if not close(shown["direction"], want, 0.0051) and not close(abs(shown["direction"] - want), 360, 0.0051):
            raise Mismatch("direction %s is not %s" % (shown["direction"], direction(x, y)))


def key_of(shown):
    key = []
    if "vector" in shown:
        key.append(tuple(round(float(c), 6) for c in shown["vector"]))
    if "magnitude" in shown:
        key.append(round(shown["magnitude"][0], 6))
    if "direction" in shown:
        key.append(round(shown["direction"], 6) % 360)
    return tuple(key)


def expected_directions(context):
    if not context["write"]:
        return "Find the magnitude and direction angle of the resultant vector."
    if context["format"] == 1:
        return ("Express the resultant vector as a linear combination of unit vectors i and j"
                + (", and find the magnitude and direction angle." if context["find"] else "."))
    if context["find"]:
        return "Find the component form, magnitude, and direction angle of the resultant vector."
    return "Find the component form of the resultant vector."


def expected_description(context):
    text = "Vector Operations:"
    for flag, words in (("opp", "Opposite Vector"), ("scal", "Scaling"), ("add", "Addition"),
                        ("comb", "Linear Combination"), ("unit", "Unit Vector")):
        if context[flag]:
            text += (" " if text.endswith(":") else ", ") + words
    return fitted_description(text)


def check_question(question, context):
    form, vectors, names, operation_line = read_prompt(question["prompt"], context)
    operation, resultant = operation_of(operation_line, vectors, names, context)
    if question["leadIn"] != "Complete the indicated operation:":
        raise Mismatch("the lead-in %r" % question["leadIn"])
    if question["directions"] != expected_directions(context):
        raise Mismatch("the directions %r" % question["directions"])
    if question["description"] != expected_description(context):
        raise Mismatch("the description %r" % question["description"])
    lines = asked_lines(form, operation, context)
    if not lines:
        raise Mismatch("a question that asks nothing")
    answer = meaning(question["answer"], lines, form, context)
    check_answer(answer, resultant, form, operation, vectors[0])
    if question["correct"] < 0:
        return
    choices = question["choices"]
    if not 2 <= len(choices) <= 5:
        raise Mismatch("%d choices" % len(choices))
    keys = [key_of(meaning(choice, lines, form, context)) for choice in choices]
    if keys[question["correct"]] != key_of(answer):
        raise Mismatch("the marked choice is not the answer")
    if len(set(keys)) != len(keys):
        raise Mismatch("two choices mean the same (the answer is %d): %r" % (question["correct"], keys))


def options_argument(fmt, values):
    return "0,%d," % fmt + ",".join("b%d" % v for v in values)


def ruled(values):
    """The flags as loading leaves them (the panel's rule)."""
    c = dict(zip(FLAGS, values))
    if not (c["opp"] or c["scal"] or c["add"] or c["comb"] or c["unit"]):
        c["add"] = 1
    if not (c["gc"] or c["gp"] or c["gm"]):
        c["gc"] = 1
    if c["gm"] and not c["gc"] and not c["gp"] and c["unit"] and not (c["opp"] or c["scal"] or c["add"] or c["comb"]):
        c["find"] = 0
    if not c["write"] and not c["find"]:
        c["write"] = 1
    return tuple(c[f] for f in FLAGS)


SETTINGS = (
    [Setting("MVectorOperationsGenerator", ("--preset", p), p, context_of(0, f)) for p, f in PRESETS.items()]
    + [Setting("MVectorOperationsGenerator", (), "own options", context_of(0, DEFAULT))]
    + [Setting(cls, (), "own options", context_of(0, f)) for cls, f in VARIANTS.items()]
    + [Setting("MVectorOperationsGenerator", ("--options", options_argument(fmt, f)), label,
               context_of(fmt, ruled(f)), 4)
       for label, (fmt, f) in OPTION_SETS.items()]
)
CI_SEEDS = {
    'MVectorOperationsAddGenerator own options --fr': (1,),
    'MVectorOperationsAddGenerator own options --mc': (1,),
    'MVectorOperationsGenerator easy --fr': (1,),
    'MVectorOperationsGenerator easy --mc': (1,),
    'MVectorOperationsGenerator every form in i and j --fr': (1,),
    'MVectorOperationsGenerator every form in i and j --mc': (1,),
    'MVectorOperationsGenerator hard --fr': (16,),
    'MVectorOperationsGenerator hard --mc': (1,),
    'MVectorOperationsGenerator magnitude and direction --fr': (2,),
    'MVectorOperationsGenerator magnitude and direction --mc': (2,),
    'MVectorOperationsGenerator magnitude and direction only --fr': (1,),
    'MVectorOperationsGenerator magnitude and direction only --mc': (1,),
    'MVectorOperationsGenerator medium --fr': (1,),
    'MVectorOperationsGenerator medium --mc': (1,),
    'MVectorOperationsGenerator own options --fr': (1,),
    'MVectorOperationsGenerator own options --mc': (1,),
    'MVectorOperationsGenerator unit vectors in i and j --fr': (1,),
    'MVectorOperationsGenerator unit vectors in i and j --mc': (1,),
    'MVectorOperationsOppositeGenerator own options --fr': (1,),
    'MVectorOperationsOppositeGenerator own options --mc': (1,),
    'MVectorOperationsScalarGenerator own options --fr': (1,),
    'MVectorOperationsScalarGenerator own options --mc': (1,),
    'MVectorOperationsUnitGenerator own options --fr': (1,),
    'MVectorOperationsUnitGenerator own options --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, IndexError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
