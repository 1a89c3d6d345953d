"""Checks the points-in-three-dimensions questions against SymPy.

`PROBE generate MPointsIn3DGenerator ...` prints one question a line as
JSON, for the three presets and for saved options that reach what no preset
does (each guide style, plot questions with and without printed axes), in
both answer formats. A figure prints as its description, which names the
axes and every point plotted on them ("Three-dimensional axes from -4 to 4
with a point at (2, -3, 4).").

The point is read from the prompt: its triple for a describe or a plot
question, the one point the drawn axes name for a name question. Then:

- the point has whole coordinates in -4..4, lies on no axis, and is drawn
  at least one unit (360 twips) from the z axis: on the question's axes the
  horizontal drawing offset is 360 y + 0.65 * 360 * cos(140 deg) x;
- a describe answer is a walk from the origin, steps in the order x, y, z,
  x forward or back, y right or left, z up or down, no step of zero, and
  walking it with SymPy ends at the prompt's point;
- a name answer is the point's ordered triple;
- a plot answer is axes naming exactly the prompt's point; with printed
  axes the work shape is empty axes and the key's overlay names the point;
- the label, the directions and the description are the kind's;
- every wrong choice has the answer's form and shows another point, and no
  two choices show the same one.

Every disagreement fails the run.
"""

import re

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MPointsIn3DGenerator"
COUNT = 10
DESCRIBE, NAME, PLOT = 0, 1, 2
TRIPLE = re.compile(r"^\((-?\d+), (-?\d+), (-?\d+)\)$")
NAMED_POINT = re.compile(r"a point at \((-?\d+), (-?\d+), (-?\d+)\)")
AXES = re.compile(r"^Three-dimensional axes from -4 to 4(?: with .*)?\.$")
STEP = re.compile(r"^([1-9]\d*) (forward|back|right|left|up|down)$")
# Per word: the axis it walks along and the sign of its step.
STEP_WORDS = {
    "forward": (0, 1), "back": (0, -1),
    "right": (1, 1), "left": (1, -1),
    "up": (2, 1), "down": (2, -1),
}
TEXTS = {
    DESCRIBE: ("Describe the location: ", "Describe the location of each point in relation to the origin.",
               "Describing the Location of Points in 3D"),
    NAME: ("Name the point: ", "Write the coordinates of each point.", "Naming Points in 3D"),
    PLOT: ("Plot: ", "Plot each point.", "Plotting Points in 3D"),
}
UNIT = sp.Integer(360)
X_SHIFT = sp.Rational(65, 100) * UNIT * sp.cos(sp.rad(140))


def parse_triple(text, what):
    body = text.strip()
    if body.startswith("[") and body.endswith("]"):
        body = body[1:-1]
    m = TRIPLE.match(body)
    if not m:
        raise Mismatch("%s %r is not an ordered triple" % (what, text))
    return tuple(sp.Integer(v) for v in m.groups())


def figure_points(item, what):
    """The points the one figure of a run names."""
    figures = item.get("figures") or []
    if len(figures) != 1:
        raise Mismatch("%s holds %d figures, not one" % (what, len(figures)))
    return described_points(figures[0], what)


def described_points(description, what):
    if not AXES.match(description):
        raise Mismatch("%s is not the question's axes: %r" % (what, description))
    return [tuple(sp.Integer(v) for v in m) for m in NAMED_POINT.findall(description)]


def one_point(points, what):
    if len(points) != 1:
        raise Mismatch("%s names %d points, not one" % (what, len(points)))
    return points[0]


def walk(text, what):
    """The end of the walk from the origin a describe answer gives."""
    position = sp.Matrix([0, 0, 0])
    last_axis = -1
    for part in text.split(", "):
        m = STEP.match(part)
        if not m:
            raise Mismatch("%s: %r is no step" % (what, part))
        axis, sign = STEP_WORDS[m.group(2)]
        if axis <= last_axis:
            raise Mismatch("%s: the steps of %r are not in the order x, y, z" % (what, text))
        last_axis = axis
        step = sp.zeros(3, 1)
        step[axis] = sign * sp.Integer(m.group(1))
        position += step
    return tuple(position)


def check_drawable(point):
    if any(abs(v) > 4 for v in point):
        raise Mismatch("%s leaves the axes" % (point,))
    if sum(1 for v in point if v == 0) >= 2:
        raise Mismatch("%s lies on an axis" % (point,))
    offset = UNIT * point[1] + X_SHIFT * point[0]
    if sp.N(abs(offset), 30) < UNIT - sp.Float("1e-9"):
        raise Mismatch("%s is drawn %s twips from the z axis" % (point, sp.N(offset, 6)))


def choice_point(kind, item, what):
    if kind == DESCRIBE:
        return walk(item["typed"], what)
    if kind == NAME:
        return parse_triple(item["typed"], what)
    return one_point(figure_points(item, what), what)


def check_question(question, context):
    kind, provide_graph = context
    prompt = question["prompt"]
    if kind == NAME:
        point = one_point(figure_points(prompt, "the prompt"), "the prompt")
    else:
        if prompt.get("figures"):
            raise Mismatch("a %d prompt holds a figure" % kind)
        point = parse_triple(prompt["typed"], "the prompt")
    check_drawable(point)

    label, directions, description = TEXTS[kind]
    if question["leadIn"] != label:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != fitted_description(description):
        raise Mismatch("description %r" % question["description"])

    answer = question["answer"]
    if kind == DESCRIBE and walk(answer["typed"], "the answer") != point:
        raise Mismatch("the walk %r does not end at %s" % (answer["typed"], point))
    if choice_point(kind, answer, "the answer") != point:
        raise Mismatch("the answer %r is not %s" % (answer, point))

    work = question.get("workShape")
    overlay = question.get("answerShape")
    if kind == PLOT and provide_graph:
        if work is None or overlay is None:
            raise Mismatch("a plot question with printed axes has no axes")
        if described_points(work, "the printed axes"):
            raise Mismatch("the printed axes already show a point: %r" % work)
        if one_point(described_points(overlay, "the key"), "the key") != point:
            raise Mismatch("the key plots %r, not %s" % (overlay, point))
    elif work is not None or overlay is not None:
        raise Mismatch("unexpected printed axes")

    choices = question["choices"]
    if question["correct"] < 0:
        if choices:
            raise Mismatch("a free-response question shows choices")
        return
    if choices[question["correct"]] != answer:
        raise Mismatch("the correct choice is not the answer")
    shown = set()
    for i, choice in enumerate(choices):
        p = choice_point(kind, choice, "choice %d" % i)
        if i != question["correct"] and p == point:
            raise Mismatch("choice %d shows the answer's point %s" % (i, point))
        if p in shown:
            raise Mismatch("two choices show %s" % (p,))
        shown.add(p)


PRESETS = {"easy": (DESCRIBE, 1), "medium": (NAME, 1), "hard": (PLOT, 1)}
# Saved options (multiple choice, guide style, kind, printed axes) that no
# preset reaches, with a label each.
OPTION_SETS = {
    "name base and altitude": (0, 0, NAME, 1),
    "name three arrows": (0, 1, NAME, 1),
    "plot base and altitude": (0, 0, PLOT, 1),
    "plot three arrows no axes": (0, 1, PLOT, 0),
    "plot box no axes": (0, 2, PLOT, 0),
    "describe": (0, 0, DESCRIBE, 0),
}
SETTINGS = (
    [Setting(CLASS, ("--preset", name), name, context) for name, context in PRESETS.items()]
    + [Setting(CLASS, ("--options", ",".join(map(str, values))), label, (values[2], values[3]), 4)
       for label, values in OPTION_SETS.items()]
)
# Chosen by `run_all.py PROBE --choose-seeds 30 points_3d`.
CI_SEEDS = {
    'MPointsIn3DGenerator describe --fr': (1,),
    'MPointsIn3DGenerator describe --mc': (1,),
    'MPointsIn3DGenerator easy --fr': (1,),
    'MPointsIn3DGenerator easy --mc': (1,),
    'MPointsIn3DGenerator hard --fr': (1,),
    'MPointsIn3DGenerator hard --mc': (1,),
    'MPointsIn3DGenerator medium --fr': (1,),
    'MPointsIn3DGenerator medium --mc': (1,),
    'MPointsIn3DGenerator name base and altitude --fr': (1,),
    'MPointsIn3DGenerator name base and altitude --mc': (1,),
    'MPointsIn3DGenerator name three arrows --fr': (1,),
    'MPointsIn3DGenerator name three arrows --mc': (1,),
    'MPointsIn3DGenerator plot base and altitude --fr': (1,),
    'MPointsIn3DGenerator plot base and altitude --mc': (1,),
    'MPointsIn3DGenerator plot box no axes --fr': (1,),
    'MPointsIn3DGenerator plot box no axes --mc': (1,),
    'MPointsIn3DGenerator plot three arrows no axes --fr': (1,),
    'MPointsIn3DGenerator plot three arrows no axes --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, KeyError, IndexError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
