"""Checks the polar-conic questions against SymPy.

`PROBE generate MPolarConicsGenerator ...` prints one question a line as
JSON, for every preset, for option records that reach what the presets
leave out (each way of giving the conic, each task alone and together,
degrees and either unit, a graph without a blank grid) and for both answer
formats. Each question is worked out again from its prompt:

- The conic: from an equation r = K/(k +- M trig(theta)) the standard form
  is K/k over 1 +- (M/k) trig(theta), so e = M/k and d = K/M, the
  orientation from the function and the sign; k is 1 for an equation in
  standard form and 2 to 5 for one to simplify. From e and a directrix
  x = +-d or y = +-d the orientation and d are read off. From e and the
  vertices the near vertex (the one nearer the pole) gives d = p(1 + e)/e
  and the orientation; the far one must be the curve's point opposite it,
  at distance ed/|1 - e| (none for a parabola, "Vertex: " then).
- Every vertex in a prompt lies on the curve r = ed/(1 +- e trig(theta)).
- Answers, line by line as the directions ask: the eccentricity e; the
  directrix on the near side at distance d; the class by e (below 1 an
  ellipse, 1 a parabola, above 1 a hyperbola); the equation in standard
  form (constant 1 in the denominator) equal to the conic's.
- A graph (the small answer graph and the key's overlay) describes the
  curve's points every 15 degrees from 0 to 360 wherever the grid (radius
  7) shows them, each on the conic.

In multiple choice no wrong choice passes the same checks. Every
disagreement fails the run.
"""

import math
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MPolarConicsGenerator"
TH = sp.Symbol("th", real=True)
LOCALS = {"th": TH, "sin": sp.sin, "cos": sp.cos, "pi": sp.pi}
SHOWN_RADIUS = 7
NAMES = {-1: "Ellipse", 0: "Parabola", 1: "Hyperbola"}

EQUATION = re.compile(r"^\[r = (?P<K>[\d.]+) / \((?P<k>\d+) \+ (?P<neg>\(-1 )?\((?P<M>[\d.]+) \* "
                      r"(?P<f>sin|cos)\(THETA\)\)(?(neg)\))\)\]$")
LINE = re.compile(r"^\[(?P<axis>x|y) = (?P<value>-?\d+)\]$")
PAIR = re.compile(r"\[\((.*?), (.*?)\)\]")
POINT = re.compile(r"\((-?[\d.]+(?:e-?\d+)?), (\d+)\u00b0\)")

# mc, the nine flags (ellipse, parabola, hyperbola, blank graph, classify,
# eccentricity, directrix, equation, graph), units, complexity.
RECORDS = [
    ("standard form every task in degrees", (0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0)),
    ("classification alone", (0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1)),
    ("graph alone without blank grid", (0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 2, 1)),
    ("eccentricity and directrix given, equation", (0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 2)),
    ("vertices given every task", (0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 3)),
    ("vertices given directrix alone", (0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 3)),
    ("hyperbolas eccentricity alone", (0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1)),
    ("parabolas directrix and class", (0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0)),
]
PRESET_COMPLEXITY = {"easy": 0, "medium": 1, "hard": 2}


def number(text):
    return sp.nsimplify(text, rational=True)


def to_sympy(text):
    t = text.replace("THETA", " th ").replace("PI", " pi ").replace("^", "**")
    return parse_expr(t, local_dict=LOCALS, transformations=TRANSFORMS)


class Conic:
    """r = ed/(1 + s e trig(theta)): e, d and the orientation (form 0 + cos,
    1 - cos, 2 + sin, 3 - sin)."""

    def __init__(self, e, d, form):
        if e <= 0 or d <= 0:
            raise Mismatch("e = %s, d = %s" % (e, d))
        self.e, self.d, self.form = sp.nsimplify(e), sp.nsimplify(d), form
        trig = sp.cos if form in (0, 1) else sp.sin
        sign = 1 if form in (0, 2) else -1
        self.right = self.e * self.d / (1 + sign * self.e * trig(TH))
        self.f = sp.lambdify(TH, self.right, "math")
        # The directrix: the axis and the signed value; the near vertex's
        # direction in degrees.
        self.axis = "x" if form in (0, 1) else "y"
        self.value = self.d * sign
        self.near_angle = {0: 0, 1: 180, 2: 90, 3: 270}[form]

    def name(self):
        return NAMES[int(sp.sign(self.e - 1))]

    def r_at(self, degrees):
        return self.right.subs(TH, sp.pi * degrees / 180)

    def point_at(self, degrees):
        r = sp.simplify(self.r_at(degrees))
        return (sp.simplify(r * sp.cos(sp.pi * degrees / 180)), sp.simplify(r * sp.sin(sp.pi * degrees / 180)))

    def vertices(self):
        near = self.point_at(self.near_angle)
        if self.e == 1:
            return [near]
        return [near, self.point_at(self.near_angle + 180)]

    def on_curve(self, x, y):
        rho = sp.sqrt(x * x + y * y)
        if rho == 0:
            return False
        angle = sp.atan2(y, x)
        for a, want in ((angle, rho), (angle + sp.pi, -rho)):
            value = self.right.subs(TH, a)
            if value.is_finite and sp.simplify(value - want) == 0:
                return True
        return False


def read_equation(text):
    match = EQUATION.match(text)
    if not match:
        raise Mismatch("not a polar conic equation: %r" % text)
    K, k, M = number(match.group("K")), int(match.group("k")), number(match.group("M"))
    neg = bool(match.group("neg"))
    form = (0 if match.group("f") == "cos" else 2) + (1 if neg else 0)
    # The regular expression's reading is the equation's meaning.
    whole = to_sympy(text[1:-1].split(" = ", 1)[1])
    trig = sp.cos if form < 2 else sp.sin
    if sp.simplify(whole - K / (k + (-M if neg else M) * trig(TH))) != 0:
        raise Mismatch("misread equation %r" % text)
    return K, k, M, form


def conic_of_prompt(lines, complexity):
    first = lines[0]
    if first.startswith("[r = "):
        if complexity not in (None, 0, 1) or len(lines) != 1:
            raise Mismatch("an equation for complexity %s: %r" % (complexity, lines))
        K, k, M, form = read_equation(first)
        if complexity == 0 and k != 1 or complexity == 1 and not 2 <= k <= 5:
            raise Mismatch("the multiplier %d for complexity %s" % (k, complexity))
        return Conic(M / k, K / M, form), True
    match = re.match(r"^Eccentricity: \[(.*)\]$", first)
    if not match or len(lines) != 2:
        raise Mismatch("the prompt %r" % lines)
    e = number(match.group(1))
    second = lines[1]
    if second.startswith("Directrix for focus at origin: "):
        if complexity not in (None, 2):
            raise Mismatch("a directrix given for complexity %s" % complexity)
        line = LINE.match(second[len("Directrix for focus at origin: "):])
        if not line:
            raise Mismatch("the directrix %r" % second)
        value = int(line.group("value"))
        form = (0 if line.group("axis") == "x" else 2) + (1 if value < 0 else 0)
        return Conic(e, abs(value), form), False
    if complexity not in (None, 3):
        raise Mismatch("vertices given for complexity %s" % complexity)
    pairs = [(number(a), number(b)) for a, b in PAIR.findall(second)]
    label = "Vertex: " if e == 1 else "Vertices: "
    if not second.startswith(label) or len(pairs) != (1 if e == 1 else 2):
        raise Mismatch("the vertices %r for e = %s" % (second, e))
    near = min(pairs, key=lambda p: abs(p[0]) + abs(p[1]))
    x, y = near
    if (x == 0) == (y == 0):
        raise Mismatch("a vertex off the axes: %r" % second)
    distance = abs(x) + abs(y)
    form = (0 if x > 0 else 1) if y == 0 else (2 if y > 0 else 3)
    conic = Conic(e, distance * (1 + e) / e, form)
    if set(pairs) != set(conic.vertices()):
        raise Mismatch("the vertices %r are not those of e = %s, d = %s" % (pairs, e, conic.d))
    return conic, False


def tasks_of(directions):
    return {
        "eccentricity": "Find the eccentricity" in directions,
        "directrix": "ind the equation of the directrix" in directions,
        "classify": "lassify the conic section" in directions,
        "equation": "rite the polar equation in standard form" in directions,
        "graph": "raph the polar equation" in directions,
    }


def expected_directions(tasks, by_equation):
    text = ("Each polar equation describes a conic section with a focus at the origin.  " if by_equation
            else "Each problem describes a conic section with a focus at the origin.  ")
    words = [
        ("eccentricity", "Find the eccentricity", "find the eccentricity"),
        ("directrix", "Find the equation of the directrix associated with the focus at the origin",
         "find the equation of the directrix associated with the focus at the origin"),
        ("classify", "Classify the conic section", "classify the conic section"),
        ("equation", "Write the polar equation in standard form", "write the polar equation in standard form"),
        ("graph", "Graph the polar equation", "graph the polar equation"),
    ]
    asked = [(capital, lower) for key, capital, lower in words if tasks[key]]
    for k, (capital, lower) in enumerate(asked, 1):
        text += capital if k == 1 else lower
        if k < len(asked):
            text += ", " + (" and " if k + 1 == len(asked) else "")
    return text + "."


def check_lines(lines, conic, tasks):
    lines = list(lines)
    several = sum(tasks.values()) > 1

    def take(label):
        if not lines:
            raise Mismatch("an answer line is missing")
        line = lines.pop(0)
        if several and label:
            if not line.startswith(label):
                raise Mismatch("%r without %r" % (line, label))
            line = line[len(label):]
        return line

    if tasks["eccentricity"]:
        line = take("Eccentricity: ")
        if not (line.startswith("[") and line.endswith("]")) or number(line[1:-1]) != conic.e:
            raise Mismatch("eccentricity %r, the conic's is %s" % (line, conic.e))
    if tasks["directrix"]:
        line = LINE.match(take("Directrix: "))
        if not line or line.group("axis") != conic.axis or int(line.group("value")) != conic.value:
            raise Mismatch("the directrix is %s = %s" % (conic.axis, conic.value))
    if tasks["classify"]:
        name = take(None)
        if name != conic.name():
            raise Mismatch("classified %r, e = %s makes a %s" % (name, conic.e, conic.name()))
    if tasks["equation"]:
        K, k, M, form = read_equation(take(None))
        if k != 1 or M != conic.e or K != conic.e * conic.d or form != conic.form:
            raise Mismatch("the standard form %s/(%d, %s, form %d) is not r = %s" % (K, k, M, form, conic.right))
    if lines:
        raise Mismatch("lines left over: %r" % lines)


def figure_matches(description, conic):
    points = POINT.findall(description)
    shown = {}
    for r, d in points:
        shown[int(d)] = float(r)
    if len(shown) != len(points):
        return False
    for d in range(0, 361, 15):
        value = conic.r_at(d)
        finite = value.is_finite
        v = float(value) if finite else None
        on_grid = finite and abs(v) <= SHOWN_RADIUS
        if finite and abs(abs(v) - SHOWN_RADIUS) < 1e-6:
            continue
        if (d in shown) != bool(on_grid):
            return False
        if d in shown and abs(shown[d] - v) > 1e-4 * max(1.0, abs(v)):
            return False
    return not any(d % 15 or d > 360 for d in shown)


def check_question(question, complexity):
    directions = question["directions"]
    tasks = tasks_of(directions)
    prompt_lines = [line for line in question["prompt"]["typed"].split("\r\n") if line]
    conic, by_equation = conic_of_prompt(prompt_lines, complexity)
    if directions != expected_directions(tasks, by_equation):
        raise Mismatch("directions %r" % directions)
    if not by_equation and tasks["eccentricity"]:
        raise Mismatch("the eccentricity is asked though given")
    if by_equation and tasks["equation"]:
        raise Mismatch("the equation is asked though given")
    for x, y in conic.vertices():
        if not conic.on_curve(x, y):
            raise Mismatch("the vertex (%s, %s) is off r = %s" % (x, y, conic.right))
    if complexity == 3:
        for a, b in PAIR.findall(prompt_lines[1]):
            if not conic.on_curve(number(a), number(b)):
                raise Mismatch("the given vertex (%s, %s) is off the curve" % (a, b))

    def check_item(item):
        if tasks["graph"]:
            figures = item.get("figures") or []
            if len(figures) != 1 or not figure_matches(figures[0], conic):
                raise Mismatch("the graph is not the conic r = %s" % conic.right)
        check_lines([line for line in item["typed"].split("\r\n") if line], conic, tasks)

    check_item(question["answer"])
    if tasks["graph"] and "answerShape" in question and not figure_matches(question["answerShape"], conic):
        raise Mismatch("the key's overlay is not the conic")
    for index, choice in enumerate(question["choices"]):
        if index == question["correct"]:
            continue
        try:
            check_item(choice)
        except Mismatch:
            continue
        raise Mismatch("wrong choice %d is right too: %r" % (index, choice["typed"]))


def settings():
    out = [Setting(CLASS, ("--preset", name), name, PRESET_COMPLEXITY[name]) for name in ("easy", "medium", "hard")]
    for label, values in RECORDS:
        text = ",".join([str(values[0])] + ["b%d" % v for v in values[1:10]] + [str(v) for v in values[10:]])
        out.append(Setting(CLASS, ("--options", text), label, values[11], 4))
    return out


SETTINGS = settings()
COUNT = 6
# Drawn by `run_all.py PROBE --choose-seeds 0 polar_conics` from the seeds chosen by
# `--choose-seeds 30 polar_conics`.
CI_SEEDS = {
    'MPolarConicsGenerator classification alone --fr': (1,),
    'MPolarConicsGenerator classification alone --mc': (1,),
    'MPolarConicsGenerator easy --fr': (1,),
    'MPolarConicsGenerator easy --mc': (1,),
    'MPolarConicsGenerator eccentricity and directrix given, equation --fr': (1,),
    'MPolarConicsGenerator eccentricity and directrix given, equation --mc': (1,),
    'MPolarConicsGenerator graph alone without blank grid --fr': (1,),
    'MPolarConicsGenerator graph alone without blank grid --mc': (1,),
    'MPolarConicsGenerator hard --fr': (8,),
    'MPolarConicsGenerator hard --mc': (8,),
    'MPolarConicsGenerator hyperbolas eccentricity alone --fr': (1,),
    'MPolarConicsGenerator hyperbolas eccentricity alone --mc': (1,),
    'MPolarConicsGenerator medium --fr': (13,),
    'MPolarConicsGenerator medium --mc': (13,),
    'MPolarConicsGenerator parabolas directrix and class --fr': (1,),
    'MPolarConicsGenerator parabolas directrix and class --mc': (1,),
    'MPolarConicsGenerator standard form every task in degrees --fr': (1,),
    'MPolarConicsGenerator standard form every task in degrees --mc': (1,),
    'MPolarConicsGenerator vertices given directrix alone --fr': (1,),
    'MPolarConicsGenerator vertices given directrix alone --mc': (1,),
    'MPolarConicsGenerator vertices given every task --fr': (7,),
    'MPolarConicsGenerator vertices given every task --mc': (7,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, sp.SympifyError, IndexError,
          AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
