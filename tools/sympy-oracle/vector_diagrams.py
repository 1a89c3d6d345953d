"""Checks the vector-diagram questions and the catalogue's two topics of
that type against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets, the options a new set starts with, each topic as the catalogue
opens it, and saved options that reach what no preset does (the
parallelogram method, values without a diagram, components and three
vectors with values), in both answer formats. The given vectors are read
again from the prompt: one vector by its magnitude and direction angle, or
two or three vectors in component form, and for a linear combination the
scalars of the expression (the prompt shows the vectors before scaling).
Then:

- the resolved components are (m cos θ, m sin θ), each to the hundredth;
- the resultant is the sum of the (scaled) given vectors: its magnitude and
  its direction angle in [0, 360) to the hundredth;
- the diagram draws what the options ask: the vector and its dashed
  components from the origin and the corner, the triangle (the second
  vector from the tip of the first), the parallelogram (both from the
  origin, the diagonal and the two dashed sides) or the three vectors head
  to tail, each arrow along its vector, the longest 1600 twips, every arrow
  under the name it belongs to (the scaled names in a combination);
- nearly opposite given vectors (160 to 200 degrees apart), before or
  after scaling, are never asked, nor a parallelogram of vectors under 35
  degrees apart;
- the directions and description are those of the kind and options;
- the answer holds exactly the lines the options ask for, and every wrong
  choice differs from the answer: in its values when values are asked,
  else in its drawing (some arrow at least 40 twips away).
"""

import math
import re

import sympy as sp
from sympy.parsing.sympy_parser import implicit_multiplication_application, parse_expr, standard_transformations

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

COUNT = 10
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)
# Saved options after the answer format: draw, values, kind, method, marker.
DEFAULT = (1, 0, 1, 0, 0)
PRESETS = {
    "easy": (1, 0, 1, 0, 0),
    "medium": (1, 0, 2, 0, 1),
    "hard": (1, 0, 3, 0, 0),
}
VARIANTS = {
    "MVectorDiagramComponentGenerator": (1, 1, 0, 0, 0),
    "MVectorDiagramResultantGenerator": (1, 1, 1, 0, 0),
}
OPTION_SETS = {
    "parallelogram": (1, 0, 1, 1, 0),
    "parallelogram values": (1, 1, 1, 1, 0),
    "combination parallelogram": (1, 0, 3, 1, 0),
    "combination parallelogram values": (1, 1, 3, 1, 0),
    "two values only": (0, 1, 1, 0, 0),
    "three values only": (0, 1, 2, 0, 0),
    "combination values only": (0, 1, 3, 0, 0),
    "components diagram": (1, 0, 0, 0, 0),
    "components values only": (0, 1, 0, 0, 0),
    "three with values": (1, 1, 2, 0, 0),
    "combination triangle values": (1, 1, 3, 0, 0),
}
LONGEST = 1600.0
# Figure coordinates are printed to whole twips.
TWIPS = 1.5
ALIKE_TWIPS = 40.0

EQUATION = re.compile(r"\[vector\((\w)\) = vector\((.*?)\)\]")
MAGNITUDE = re.compile(r"^\[norm\(vector\((\w)\)\) = (\d+)\], \[(\d+(?:\.\d+)?)\]\u00b0   $")
VALUE = re.compile(r"^\[(-?\d+(?:\.\d+)?)\]$")
RESULTANT = re.compile(r"^\[(\d+(?:\.\d+)?)\];  \[(\d+(?:\.\d+)?)\]\u00b0$")
COMPONENT = re.compile(r"^(Horizontal|Vertical): \[(-?\d+(?:\.\d+)?)\]$")
ARROW = re.compile(r"(?:\[(.*?)\]|side) from \((-?\d+), (-?\d+)\) to \((-?\d+), (-?\d+)\)( dashed)?")
FIGURE_KINDS = {
    "A vector with its horizontal and vertical components": "components",
    "Two vectors added by the triangle method": "triangle",
    "Two vectors added by the parallelogram method": "parallelogram",
    "Three vectors added head to tail": "three",
}

VALUES_TAIL = "  Then state the magnitude and direction angle of the resultant."


def options_of(values):
    draw, find, kind, method, marker = values
    return {"draw": bool(draw), "values": bool(find), "kind": kind, "method": method}


def expected_texts(o):
    """(directions, description, lead-in) of the options."""
    method = "parallelogram method." if o["method"] == 1 else "triangle method."
    tail = VALUES_TAIL if o["values"] else ""
    kind = o["kind"]
    if kind == 0:
        if o["draw"]:
            directions = ("Draw a diagram to illustrate the horizontal and vertical components of the vector."
                          + ("  Then find the magnitude of each component." if o["values"] else ""))
        else:
            directions = "Find the magnitude of the horizontal and vertical components of the vector."
        return directions, "Vector Components Diagram", "Resolve the vector to rectangular components: "
    if kind == 1:
        directions = ("Draw a vector diagram to find the resultant of each pair of vectors using the " + method + tail
                      if o["draw"] else
                      "Find the magnitude and direction angle of the resultant of each pair of vectors.")
        return directions, "Resultant of Two Vectors Diagram", "Find the resultant of the two vectors: "
    if kind == 2:
        directions = ("Draw a vector diagram to find the resultant of each set of vectors." + tail if o["draw"] else
                      "Find the magnitude and direction angle of the resultant of each set of vectors.")
        return directions, "Resultant of Three Vectors Diagram", "Find the resultant of three vectors: "
    if o["draw"]:
        return ("Use the given vectors to draw a vector diagram for each expression using the " + method + tail,
                "Vector Expression Diagram", "Draw a diagram for each vector expression: ")
    return ("Find the magnitude and direction angle of the resultant of each expression.",
            "Vector Expression Diagram", "Find the resultant of the vector expression: ")


def expression(text):
    text = text.replace("root(2, ", "sqrt(")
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


def name_expression(text):
    """A label or prompt expression in the vector names, each name a symbol."""
    return sp.expand(expression(re.sub(r"vector\((\w)\)", r"V_\1", text)))


def direction(x, y):
    return math.degrees(math.atan2(y, x)) % 360.0


def near_hundredth(shown, value):
    return abs(shown - value) <= 0.005 + 1e-9


def angle_near_hundredth(shown, value):
    difference = abs((shown - value + 180.0) % 360.0 - 180.0)
    return difference <= 0.005 + 1e-9 and 0.0 <= shown < 360.0


def read_prompt(prompt, o):
    """The problem: kind 0 (m, theta, name), else the scaled vectors as
    floats, their names as label expressions and the drawn direction angles."""
    lines = prompt.split("\r\n")
    if o["kind"] == 0:
        match = MAGNITUDE.match(lines[0])
        if len(lines) != 1 or not match:
            raise Mismatch("not a magnitude and direction angle: %r" % prompt)
        m, theta = int(match.group(2)), float(match.group(3))
        if theta != int(theta):
            raise Mismatch("an angle of a fraction of a degree: %r" % prompt)
        theta = int(theta)
        if not (10 <= m <= 50):
            raise Mismatch("a magnitude outside 10..50: %d" % m)
        if not any(low <= theta <= high for low, high in ((10, 85), (95, 175), (185, 235), (275, 350))):
            raise Mismatch("an angle on or near an axis, or steep in the third quarter: %d" % theta)
        return {"m": m, "theta": theta, "names": [sp.Symbol("V_" + match.group(1))]}
    equations = EQUATION.findall(lines[0])
    expected = 3 if o["kind"] == 2 else 2
    if len(equations) != expected:
        raise Mismatch("%d given vectors, not %d: %r" % (len(equations), expected, prompt))
    vectors = []
    names = []
    for name, components in equations:
        parts = split_top(components)
        if len(parts) != 2:
            raise Mismatch("not two components: %r" % components)
        x, y = (expression(p) for p in parts)
        if x == 0 or y == 0:
            raise Mismatch("a given vector with a zero component: %r" % components)
        vectors.append((x, y))
        names.append(sp.Symbol("V_" + name))
    a1, a2 = direction(float(vectors[0][0]), float(vectors[0][1])), direction(float(vectors[1][0]), float(vectors[1][1]))
    if 160.0 < abs(a1 - a2) < 200.0:
        raise Mismatch("nearly opposite given vectors: %.2f and %.2f" % (a1, a2))
    labels = list(names)
    if o["kind"] == 3:
        if len(lines) != 2:
            raise Mismatch("no expression line: %r" % prompt)
        combination = name_expression(lines[1][1:-1] if lines[1].startswith("[") else lines[1])
        scalars = [combination.coeff(n) for n in names]
        if any(k == 0 for k in scalars) or sp.simplify(combination - sum(k * n for k, n in zip(scalars, names))) != 0:
            raise Mismatch("not a combination of the given vectors: %r" % lines[1])
        for k in scalars:
            if not (-9 <= k <= 9):
                raise Mismatch("a scalar outside -9..9: %s" % k)
        vectors = [(k * x, k * y) for k, (x, y) in zip(scalars, vectors)]
        labels = [k * n for k, n in zip(scalars, names)]
        s1, s2 = (direction(float(x), float(y)) for x, y in vectors)
        if 160.0 < abs(s1 - s2) < 200.0:
            raise Mismatch("nearly opposite scaled vectors: %.2f and %.2f" % (s1, s2))
    elif len(lines) != 1:
        raise Mismatch("an expression line the kind has none of: %r" % prompt)
    floats = [(float(x), float(y)) for x, y in vectors]
    return {"vectors": floats, "labels": labels, "angles": [direction(x, y) for x, y in floats]}


def read_figure(description):
    kind_text, _, rest = description.partition(": ")
    if kind_text not in FIGURE_KINDS:
        raise Mismatch("not a vector diagram: %r" % description)
    arrows = []
    for label, x1, y1, x2, y2, dashed in ARROW.findall(rest):
        arrows.append((name_expression(label) if label else None, (int(x1), int(y1)), (int(x2), int(y2)), bool(dashed)))
    if len(arrows) != rest.count(" from "):
        raise Mismatch("unreadable arrows: %r" % description)
    return FIGURE_KINDS[kind_text], arrows


def expected_figure(problem, o):
    """(kind, arrows as (label, start, end, dashed)) the options draw."""
    if o["kind"] == 0:
        m, theta = problem["m"], math.radians(problem["theta"])
        tip = (LONGEST * math.cos(theta), LONGEST * math.sin(theta))
        # No angle lies on an axis: the quarter is plain.
        q = int(problem["theta"] // 90) + 1
        x, y = sp.Symbol("V_x"), sp.Symbol("V_y")
        name = problem["names"][0]
        if q in (1, 4):
            corner = (tip[0], 0.0)
            return "components", [(name, (0, 0), tip, False), (y, corner, tip, True), (x, (0, 0), corner, True)]
        corner = (0.0, tip[1])
        return "components", [(name, (0, 0), tip, False), (x, corner, tip, True), (y, (0, 0), corner, True)]
    v = problem["vectors"]
    labels = problem["labels"]
    r = (sum(x for x, _ in v), sum(y for _, y in v))
    if o["kind"] == 2:
        s = LONGEST / max(math.hypot(*u) for u in v + [r])
        p1 = (s * v[0][0], s * v[0][1])
        p2 = (p1[0] + s * v[1][0], p1[1] + s * v[1][1])
        p3 = (p2[0] + s * v[2][0], p2[1] + s * v[2][1])
        return "three", [(labels[0], (0, 0), p1, False), (labels[1], p1, p2, False), (labels[2], p2, p3, False),
                         (sum(labels), (0, 0), p3, False)]
    s = LONGEST / max(math.hypot(*u) for u in v)
    p1 = (s * v[0][0], s * v[0][1])
    if o["method"] == 1:
        p2 = (s * v[1][0], s * v[1][1])
        rr = (s * r[0], s * r[1])
        return "parallelogram", [(labels[0], (0, 0), p1, False), (labels[1], (0, 0), p2, False),
                                 (sum(labels), (0, 0), rr, False), (None, p1, rr, True), (None, p2, rr, True)]
    p2 = (p1[0] + s * v[1][0], p1[1] + s * v[1][1])
    return "triangle", [(labels[0], (0, 0), p1, False), (labels[1], p1, p2, False), (sum(labels), (0, 0), p2, False)]


def check_figure(description, problem, o):
    kind, arrows = read_figure(description)
    want_kind, want = expected_figure(problem, o)
    if kind != want_kind:
        raise Mismatch("a %s figure, not a %s one" % (kind, want_kind))
    if len(arrows) != len(want):
        raise Mismatch("%d arrows, not %d" % (len(arrows), len(want)))
    for (label, start, end, dashed), (want_label, want_start, want_end, want_dashed) in zip(arrows, want):
        if (label is None) != (want_label is None) or (want_label is not None and sp.expand(label - want_label) != 0):
            raise Mismatch("an arrow named %s where %s belongs" % (label, want_label))
        if dashed != want_dashed:
            raise Mismatch("an arrow %s dashed" % ("wrongly" if dashed else "not"))
        for got, exp in ((start, want_start), (end, want_end)):
            if math.hypot(got[0] - exp[0], got[1] - exp[1]) > TWIPS:
                raise Mismatch("an arrow end at %s, not %s" % (got, tuple(round(c, 1) for c in exp)))
    if kind == "parallelogram" and abs(problem["angles"][0] - problem["angles"][1]) < 35.0:
        raise Mismatch("a parallelogram of vectors %.2f and %.2f degrees" % tuple(problem["angles"][:2]))
    return [end for _, _, end, _ in arrows]


def answer_values(typed_lines, o):
    """The values the answer shows, as floats."""
    if o["kind"] == 0:
        if len(typed_lines) != 2:
            raise Mismatch("%d value lines, not 2" % len(typed_lines))
        values = []
        for line, word in zip(typed_lines, ("Horizontal", "Vertical")):
            match = COMPONENT.match(line)
            if not match or match.group(1) != word:
                raise Mismatch("not a %s component: %r" % (word.lower(), line))
            values.append(float(match.group(2)))
        return tuple(values)
    if len(typed_lines) != 1:
        raise Mismatch("%d value lines, not 1" % len(typed_lines))
    match = RESULTANT.match(typed_lines[0])
    if not match:
        raise Mismatch("not a magnitude and direction angle: %r" % typed_lines[0])
    return float(match.group(1)), float(match.group(2))


def true_values(problem, o):
    if o["kind"] == 0:
        theta = math.radians(problem["theta"])
        return problem["m"] * math.cos(theta), problem["m"] * math.sin(theta)
    r = (sum(x for x, _ in problem["vectors"]), sum(y for _, y in problem["vectors"]))
    if math.hypot(*r) < 0.5:
        raise Mismatch("a resultant without a direction: %s" % (r,))
    return math.hypot(*r), direction(*r)


def values_right(values, truth, o):
    if o["kind"] == 0:
        return near_hundredth(values[0], truth[0]) and near_hundredth(values[1], truth[1])
    return near_hundredth(values[0], truth[0]) and angle_near_hundredth(values[1], truth[1])


def read_choice(choice, o):
    """(values or None, figure description or None) of an answer list."""
    typed = [line for line in choice["typed"].split("\r\n")]
    figures = choice.get("figures", [])
    if o["draw"]:
        if len(figures) != 1:
            raise Mismatch("%d figures, not 1" % len(figures))
        if typed and typed[0] == "":
            typed = typed[1:]
    elif figures:
        raise Mismatch("a figure the options do not ask for")
    if o["values"]:
        return answer_values(typed, o), (figures[0] if figures else None)
    if any(line for line in typed):
        raise Mismatch("text the options do not ask for: %r" % choice["typed"])
    return None, figures[0]


def check_question(question, o):
    directions, description, lead_in = expected_texts(o)
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != description:
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"] != lead_in:
        raise Mismatch("lead-in %r" % question["leadIn"])
    problem = read_prompt(question["prompt"]["typed"], o)
    truth = true_values(problem, o)
    values, figure = read_choice(question["answer"], o)
    if values is not None and not values_right(values, truth, o):
        raise Mismatch("values %s, not %s" % (values, tuple(round(t, 4) for t in truth)))
    if figure is not None:
        check_figure(figure, problem, o)
    if question["correct"] < 0:
        return
    choices = question["choices"]
    if not 2 <= len(choices) <= 5:
        raise Mismatch("%d choices" % len(choices))
    read = [read_choice(choice, o) for choice in choices]
    if read[question["correct"]] != (values, figure):
        raise Mismatch("the marked choice is not the answer")
    answer_points = [end for _, _, end, _ in read_figure(figure)[1]] if figure is not None else None
    for i, (choice_values, choice_figure) in enumerate(read):
        if i == question["correct"]:
            continue
        if values is not None:
            if values_right(choice_values, truth, o):
                raise Mismatch("choice %d shows the answer's values %s" % (i, choice_values))
            continue
        points = [end for _, _, end, _ in read_figure(choice_figure)[1]]
        if len(points) == len(answer_points) and all(
                math.hypot(a[0] - b[0], a[1] - b[1]) < ALIKE_TWIPS for a, b in zip(points, answer_points)):
            raise Mismatch("choice %d draws the answer's diagram" % i)


def options_argument(values):
    draw, find, kind, method, marker = values
    return "0,b%d,b%d,%d,%d,%d" % (draw, find, kind, method, marker)


SETTINGS = (
    [Setting("MVectorDiagramGenerator", ("--preset", p), p, options_of(v)) for p, v in PRESETS.items()]
    + [Setting("MVectorDiagramGenerator", (), "own options", options_of(DEFAULT))]
    + [Setting(cls, (), "own options", options_of(v)) for cls, v in VARIANTS.items()]
    + [Setting("MVectorDiagramGenerator", ("--options", options_argument(v)), label, options_of(v), 4)
       for label, v in OPTION_SETS.items()]
)
CI_SEEDS = {
    'MVectorDiagramComponentGenerator own options --fr': (1,),
    'MVectorDiagramComponentGenerator own options --mc': (1,),
    'MVectorDiagramGenerator combination parallelogram --fr': (1,),
    'MVectorDiagramGenerator combination parallelogram --mc': (1,),
    'MVectorDiagramGenerator combination parallelogram values --fr': (1,),
    'MVectorDiagramGenerator combination parallelogram values --mc': (1,),
    'MVectorDiagramGenerator combination triangle values --fr': (1,),
    'MVectorDiagramGenerator combination triangle values --mc': (1,),
    'MVectorDiagramGenerator combination values only --fr': (1,),
    'MVectorDiagramGenerator combination values only --mc': (1,),
    'MVectorDiagramGenerator components diagram --fr': (1,),
    'MVectorDiagramGenerator components diagram --mc': (1,),
    'MVectorDiagramGenerator components values only --fr': (1,),
    'MVectorDiagramGenerator components values only --mc': (1,),
    'MVectorDiagramGenerator easy --fr': (8,),
    'MVectorDiagramGenerator easy --mc': (8,),
    'MVectorDiagramGenerator hard --fr': (1,),
    'MVectorDiagramGenerator hard --mc': (1,),
    'MVectorDiagramGenerator medium --fr': (1,),
    'MVectorDiagramGenerator medium --mc': (1,),
    'MVectorDiagramGenerator own options --fr': (8,),
    'MVectorDiagramGenerator own options --mc': (8,),
    'MVectorDiagramGenerator parallelogram --fr': (3,),
    'MVectorDiagramGenerator parallelogram --mc': (3,),
    'MVectorDiagramGenerator parallelogram values --fr': (3,),
    'MVectorDiagramGenerator parallelogram values --mc': (3,),
    'MVectorDiagramGenerator three values only --fr': (7,),
    'MVectorDiagramGenerator three values only --mc': (7,),
    'MVectorDiagramGenerator three with values --fr': (1,),
    'MVectorDiagramGenerator three with values --mc': (1,),
    'MVectorDiagramGenerator two values only --fr': (1,),
    'MVectorDiagramGenerator two values only --mc': (1,),
    'MVectorDiagramResultantGenerator own options --fr': (8,),
    'MVectorDiagramResultantGenerator own options --mc': (8,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, IndexError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
