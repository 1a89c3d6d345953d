"""Checks the vector basics questions and the catalogue's five topics of
that type against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets, for each topic as the catalogue opens it, and for saved options
that reach what no preset does (every form given and asked, the graphs of
the given vector, the blank graph), in both answer formats. The vector is
read again from the prompt: the terminal point minus the initial point, the
components, the coefficients of i and j, or the magnitude and direction
angle (from the text, or from the labels of the drawn graph, whose arrow
must point the labelled way). Then:

- the component form equals the vector (exactly, or to 0.01 when the
  components are rounded), the linear combination of i and j equals it to
  0.001;
- the magnitude equals sqrt(x^2 + y^2): an integer alone, or the exact form
  with its value (= when the value is exact, ~= and the value to 0.001);
- the direction angle equals atan2(y, x) in [0, 360) to 0.01;
- an answer graph is the arrow from the initial to the terminal point, or
  from the origin along the vector;
- an item the prompt gives is never asked; the answer holds exactly the
  lines the options ask for, in order;
- the points are distinct, at least 2 apart and within -10..10, a
  magnitude lies in 2..100, a given component vector is not zero;
- every choice is well formed (its exact magnitude agrees with its
  value), and no wrong choice means the same as the answer.
"""

import math
import re

import sympy as sp
from sympy.parsing.sympy_parser import implicit_multiplication_application, parse_expr, standard_transformations

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

COUNT = 10
FLAGS = ("pg", "mg", "gp", "gc", "gi", "gm", "fg", "fc", "fi", "fm", "fd", "sg")
DEFAULT = (0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0)
PRESETS = {
    "easy": (0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0),
    "medium": (0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0),
    "hard": (0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0),
}
VARIANTS = {
    "MVectorBasicsAngleGenerator": (0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0),
    "MVectorBasicsComponentGenerator": (0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0),
    "MVectorBasicsCoordinateGenerator": (0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0),
    "MVectorBasicsGraphGenerator": (0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0),
    "MVectorBasicsMagGenerator": (0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0),
}
# Option sets no preset reaches, with a label each.
OPTION_SETS = {
    "everything": (0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0),
    "magnitude angle graph": (0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0),
    "points graph": (1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0),
    "blank graph": (0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0, 1),
}
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)
POINTS = re.compile(r"^\[vector\((\w)(\w)\)\] where \[(\w)\] = \[\((-?\d+), (-?\d+)\)\]  \[(\w)\] = "
                    r"\[\((-?\d+), (-?\d+)\)\]$")
MAG_ANGLE = re.compile(r"^\[norm\(vector\((\w)\)\) = (\d+(?:\.\d+)?)\], \[(-?\d+(?:\.\d+)?)\]\u00b0$")
COMPONENTS = re.compile(r"^\[vector\((\w)\) = (vector\(.*\))\]$")
ANGLE = re.compile(r"^\[(-?\d+(?:\.\d+)?)\]\u00b0$")
NUMBER = re.compile(r"^\[(-?\d+(?:\.\d+)?)\]$")
AXIS_OVERHANG = 170.0
SPECIAL_ANGLES = {30, 45, 60, 120, 135, 150, 210, 225, 240, 300, 315, 330}


def flags_of(values):
    return dict(zip(FLAGS, (bool(v) for v in values)))


def expression(text):
    text = text.replace("root(2, ", "sqrt(").replace("PI", "pi")
    try:
        return parse_expr(text, transformations=TRANSFORMS)
    except (SyntaxError, TypeError, sp.SympifyError) as error:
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


def read_vector(text):
    """The two component expressions of 'vector(a, b)'."""
    if not (text.startswith("vector(") and text.endswith(")")):
        raise Mismatch("not a component form: %r" % text)
    parts = split_top(text[len("vector("):-1])
    if len(parts) != 2:
        raise Mismatch("not two components: %r" % text)
    return tuple(expression(p) for p in parts)


def read_ij(text):
    """The coefficients of i and j of a linear combination."""
    if "vector(i)" not in text and "vector(j)" not in text:
        raise Mismatch("no i or j in %r" % text)
    i, j = sp.symbols("I_ J_")
    e = sp.expand(expression(text.replace("vector(i)", "I_").replace("vector(j)", "J_")))
    x, y = e.coeff(i), e.coeff(j)
    if sp.simplify(e - x * i - y * j) != 0:
        raise Mismatch("%r is no combination of i and j" % text)
    return x, y


def read_magnitude(text):
    """(exact form, shown value) of a magnitude line."""
    match = NUMBER.match(text)
    if match and "." not in match.group(1):
        value = sp.Integer(int(match.group(1)))
        return value, value
    inner = text[1:-1] if text.startswith("[") and text.endswith("]") else text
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
            return exact, shown
    raise Mismatch("not a magnitude: %r" % text)


def read_angle(text):
    match = ANGLE.match(text)
    if not match:
        raise Mismatch("not an angle: %r" % text)
    return float(match.group(1))


def unit_of(plane):
    half = plane["xAxis"][1] - AXIS_OVERHANG
    return half / 10.0


def plane_arrow(plane):
    if len(plane["arrows"]) != 1:
        raise Mismatch("a graph with %d arrows" % len(plane["arrows"]))
    return plane["arrows"][0]


def direction(x, y):
    return math.degrees(math.atan2(float(y), float(x))) % 360.0


def read_prompt(prompt, context):
    """(kind, vector as two SymPy numbers, points or None)."""
    typed = prompt["typed"].split("\r\n")[0]
    planes = prompt.get("vectorPlanes") or []
    match = POINTS.match(typed)
    if match:
        first, second, p_name, x1, y1, q_name, x2, y2 = match.groups()
        if (first, second) != (p_name, q_name) or (first + second) not in ("AB", "CD", "PQ", "RS"):
            raise Mismatch("the points' names do not name the vector: %r" % typed)
        x1, y1, x2, y2 = (int(v) for v in (x1, y1, x2, y2))
        if max(abs(x1), abs(y1), abs(x2), abs(y2)) > 10 or math.hypot(x2 - x1, y2 - y1) < 2:
            raise Mismatch("points out of the window or closer than 2: %r" % typed)
        if context["pg"]:
            arrow = plane_arrow(planes[0]) if planes else None
            unit = unit_of(planes[0]) if planes else 0
            if not arrow or any(abs(a / unit - b) > 0.02 for a, b in zip(arrow, (x1, y1, x2, y2))):
                raise Mismatch("the prompt's graph does not join the points: %r" % planes)
        elif planes:
            raise Mismatch("a graph the options do not give")
        return 1, (sp.Integer(x2 - x1), sp.Integer(y2 - y1)), ((x1, y1), (x2, y2)), False
    match = MAG_ANGLE.match(typed)
    if match or (not typed and planes):
        if match:
            if context["mg"]:
                raise Mismatch("the magnitude and angle as text, not a graph")
            m, angle = sp.Rational(match.group(2)), sp.Rational(match.group(3))
            if not 0 <= angle < 360:
                raise Mismatch("a written direction angle outside [0, 360): %s" % angle)
        else:
            if not context["mg"]:
                raise Mismatch("a graph the options do not give")
            labels = planes[0]["labels"]
            angles = [read_angle(l) for l in labels if ANGLE.match(l)]
            sizes = [float(NUMBER.match(l).group(1)) for l in labels if NUMBER.match(l)]
            if len(angles) != 1 or len(sizes) != 1:
                raise Mismatch("the graph's labels are not one angle and one magnitude: %r" % labels)
            angle, m = sp.Rational(str(angles[0])), sp.Rational(str(sizes[0]))
            if not -180 < angle <= 180:
                raise Mismatch("the graph labels an angle outside (-180, 180]: %s" % angle)
            arrow = plane_arrow(planes[0])
            if arrow[:2] != [0, 0] or abs(math.hypot(arrow[2], arrow[3]) - 1150) > 3:
                raise Mismatch("the arrow is not 1150 twips from the origin: %r" % arrow)
            if abs((direction(arrow[2], arrow[3]) - float(angle) + 180) % 360 - 180) > 0.05:
                raise Mismatch("the arrow does not point at the labelled angle: %r" % planes[0])
        if m != int(m) or not 2 <= m <= 100:
            raise Mismatch("a magnitude outside 2..100: %s" % m)
        # A special angle gives exact components; any other angle is a whole
        # number of degrees, and its components are shown rounded.
        special = (angle % 360) in SPECIAL_ANGLES
        if not special and angle != int(angle):
            raise Mismatch("a direction that is neither special nor whole: %s" % angle)
        theta = angle * sp.pi / 180
        return 2, (sp.simplify(m * sp.cos(theta)), sp.simplify(m * sp.sin(theta))), None, not special
    match = COMPONENTS.match(typed)
    if match:
        v = read_vector(match.group(2))
    elif typed.startswith("[") and typed.endswith("]"):
        v = read_ij(typed[1:-1])
    else:
        raise Mismatch("an unknown prompt: %r" % typed)
    if planes:
        raise Mismatch("a graph the options do not give")
    if all(sp.simplify(c) == 0 for c in v):
        raise Mismatch("the zero vector")
    return (3 if match else 4), v, None, False


def expected_lines(kind, c):
    lines = []
    if c["fc"] and kind != 3:
        lines.append("comp")
    if c["fi"] and kind != 4:
        lines.append("ij")
    if c["fm"] and kind != 2:
        lines.append("mag")
    if c["fd"] and kind != 2:
        lines.append("dir")
    if c["fg"]:
        if kind == 1 and not c["pg"]:
            lines.append("graph points")
        elif kind in (3, 4) or (kind == 2 and not c["mg"]):
            lines.append("graph origin")
    return lines


def meaning(math_list, lines):
    """The values a list of answer lines shows, in order, and the texts."""
    texts = math_list["typed"].split("\r\n")
    graphs = [p for p in math_list.get("vectorPlanes") or [] if p["name"] == "Answer"]
    if len(texts) != len(lines):
        raise Mismatch("%d lines where %r are asked: %r" % (len(texts), lines, texts))
    values = []
    for text, line in zip(texts, lines):
        if line.startswith("graph"):
            if text or len(graphs) != 1:
                raise Mismatch("the graph line holds %r and %d graphs" % (text, len(graphs)))
            values.append((line, tuple(plane_arrow(graphs[0])), unit_of(graphs[0])))
            continue
        if not (text.startswith("[") and (text.endswith("]") or text.endswith("]\u00b0"))):
            raise Mismatch("not one item: %r" % text)
        if line == "comp":
            values.append((line, read_vector(text[1:-1])))
        elif line == "ij":
            values.append((line, read_ij(text[1:-1])))
        elif line == "mag":
            values.append((line, read_magnitude(text)))
        else:
            values.append((line, read_angle(text)))
    return values


def close(a, b, tolerance):
    return abs(float(a) - float(b)) <= tolerance


def check_answer(values, v, points, kind, approximate):
    x, y = v
    for value in values:
        line = value[0]
        if line == "comp":
            # A special angle drawn as any other angle gives rounded
            # components too (84.00 of them written 84).
            rounded = approximate or (kind == 2 and any(c.atoms(sp.Float) for c in value[1]))
            for s_, t in zip(value[1], (x, y)):
                if rounded:
                    if not close(s_, t, 0.005 + 1e-9):
                        raise Mismatch("component %s is not %s to 0.01" % (s_, float(t)))
                elif s_.atoms(sp.Float) or sp.simplify(s_ - t) != 0:
                    raise Mismatch("component %s is not %s" % (s_, t))
        elif line == "ij":
            for s, t in zip(value[1], (x, y)):
                if not close(s, t, 0.0005 + 1e-9):
                    raise Mismatch("coefficient %s is not %s to 0.001" % (s, float(t)))
        elif line == "mag":
            exact, shown = value[1]
            if sp.simplify(exact - sp.sqrt(x ** 2 + y ** 2)) != 0:
                raise Mismatch("magnitude %s is not sqrt(%s)" % (exact, sp.simplify(x ** 2 + y ** 2)))
        elif line == "dir":
            if not close(value[1], round(direction(x, y), 2) % 360, 0.0051):
                raise Mismatch("direction %s is not %s" % (value[1], direction(x, y)))
        else:
            arrow, unit = value[1], value[2]
            if line == "graph points":
                want = (points[0][0], points[0][1], points[1][0], points[1][1])
                if any(abs(a / unit - b) > 0.02 for a, b in zip(arrow, want)):
                    raise Mismatch("the answer graph %r does not join %r" % (arrow, points))
            else:
                if arrow[:2] != (0, 0) or abs(math.hypot(arrow[2], arrow[3]) - 1000) > 3:
                    raise Mismatch("the answer arrow is not 1000 twips from the origin: %r" % (arrow,))
                if abs((direction(arrow[2], arrow[3]) - direction(x, y) + 180) % 360 - 180) > 0.05:
                    raise Mismatch("the answer arrow %r does not point along %r" % (arrow, v))


def key_of(values):
    """What a choice means, for telling choices apart."""
    key = []
    for value in values:
        line = value[0]
        if line in ("comp", "ij"):
            key.append(tuple(round(float(c), 6) for c in value[1]))
        elif line == "mag":
            key.append(round(float(value[1][0]), 6))
        elif line == "dir":
            key.append(round(value[1], 6))
        else:
            key.append(tuple(round(a, 1) for a in value[1]))
    return tuple(key)


def check_question(question, context):
    kind, v, points, approximate = read_prompt(question["prompt"], context)
    lines = expected_lines(kind, context)
    if not lines:
        raise Mismatch("a question that asks nothing")
    answer = meaning(question["answer"], lines)
    check_answer(answer, v, points, kind, approximate)
    if context["fg"] and context["sg"] and lines[-1].startswith("graph"):
        if "workShape" not in question or "answerShape" not in question:
            raise Mismatch("no blank graph and overlay")
    elif "workShape" in question:
        raise Mismatch("a blank graph the options do not ask for")
    choices = question["choices"]
    if question["correct"] < 0:
        return
    # As many are shown as the preference says, of five.
    if not 2 <= len(choices) <= 5:
        raise Mismatch("%d choices" % len(choices))
    meanings = [meaning(choice, lines) for choice in choices]
    if key_of(meanings[question["correct"]]) != key_of(answer):
        raise Mismatch("the marked choice is not the answer")
    for i in range(len(meanings)):
        for j in range(i + 1, len(meanings)):
            if same_meaning(meanings[i], meanings[j]):
                raise Mismatch("choices %d and %d mean the same (the answer is %d)" % (i, j, question["correct"]))


def same_meaning(a, b):
    """Whether two choices show the same: equal lines, and arrows from the
    origin (which show only a direction) within 3 degrees of each other."""
    for x, y in zip(a, b):
        if x[0] == "graph origin":
            da, db = direction(x[1][2], x[1][3]), direction(y[1][2], y[1][3])
            if abs((da - db + 180) % 360 - 180) >= 3.0:
                return False
        elif key_of([x]) != key_of([y]):
            return False
    return True


def options_argument(values):
    return "0," + ",".join("b%d" % v for v in values)


SETTINGS = (
    [Setting("MVectorBasicsGenerator", ("--preset", p), p, flags_of(f)) for p, f in PRESETS.items()]
    + [Setting("MVectorBasicsGenerator", (), "own options", flags_of(DEFAULT))]
    + [Setting(cls, (), "own options", flags_of(f)) for cls, f in VARIANTS.items()]
    + [Setting("MVectorBasicsGenerator", ("--options", options_argument(f)), label, flags_of(f), 4)
       for label, f in OPTION_SETS.items()]
)
CI_SEEDS = {
    'MVectorBasicsAngleGenerator own options --fr': (1,),
    'MVectorBasicsAngleGenerator own options --mc': (1,),
    'MVectorBasicsComponentGenerator own options --fr': (1,),
    'MVectorBasicsComponentGenerator own options --mc': (1,),
    'MVectorBasicsCoordinateGenerator own options --fr': (1,),
    'MVectorBasicsCoordinateGenerator own options --mc': (1,),
    'MVectorBasicsGenerator blank graph --fr': (6,),
    'MVectorBasicsGenerator blank graph --mc': (6,),
    'MVectorBasicsGenerator easy --fr': (3,),
    'MVectorBasicsGenerator easy --mc': (3,),
    'MVectorBasicsGenerator everything --fr': (2,),
    'MVectorBasicsGenerator everything --mc': (2,),
    'MVectorBasicsGenerator hard --fr': (1,),
    'MVectorBasicsGenerator hard --mc': (1,),
    'MVectorBasicsGenerator magnitude angle graph --fr': (1,),
    'MVectorBasicsGenerator magnitude angle graph --mc': (1,),
    'MVectorBasicsGenerator medium --fr': (1,),
    'MVectorBasicsGenerator medium --mc': (1,),
    'MVectorBasicsGenerator own options --fr': (6,),
    'MVectorBasicsGenerator own options --mc': (7,),
    'MVectorBasicsGenerator points graph --fr': (2,),
    'MVectorBasicsGenerator points graph --mc': (1,),
    'MVectorBasicsGraphGenerator own options --fr': (6,),
    'MVectorBasicsGraphGenerator own options --mc': (6,),
    'MVectorBasicsMagGenerator own options --fr': (1,),
    'MVectorBasicsMagGenerator own options --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, IndexError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
