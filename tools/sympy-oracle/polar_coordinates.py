"""Checks the questions of the polar coordinates type against SymPy.

`PROBE generate MPolarCoordinatesGenerator ...` prints one question a line
as JSON, for the three presets, the type's own options and saved options
that reach every kind in degrees and radians. Each question is worked out
again from its prompt alone (a degree sign is the factor pi/180):
- polar to rectangular: the answer is (r cos θ, r sin θ) exactly;
- rectangular to polar: the answer has r > 0, θ in one turn from 0,
  r² = x² + y², and (r cos θ, r sin θ) is the given point, so θ lies in
  the point's quadrant;
- all coordinates: two families, one with radius r and one with -r, each
  with an angle that grows by one turn as n grows by 1, and every member
  for n = -3 .. 3 is the given point;
- the distance: the law-of-cosines distance √(r1² + r2² − 2 r1 r2 cos(θ2 − θ1))
  exactly, or rounded to thousandths as the answer form says (with "Both":
  the exact value alone when it is whole, "= value" when rounding changes
  nothing, else "≈" its rounded value);
- a plotted point: the graph's description of where its dot is drawn is
  the point's rectangular position (to the hundredth it is written in), and
  so are the blank graph's key overlays of the other kinds;
- every angle is in the unit the set asks for (with "Either" each question
  in one unit, its choices too), and rectangular-to-polar directions state
  the interval of the unit the answers use;
- no wrong choice is the answer's point (or distance) written another way.
Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MPolarCoordinatesGenerator"
N = sp.Symbol("n", integer=True)
DEGREE_SIGN = "\u00b0"
NAMES = {"pi": sp.pi, "deg": sp.pi / 180, "n": N, "root": lambda k, v: sp.root(v, k)}
NUMBER = r"-?[0-9.]+(?:e[-+]?[0-9]+)?"
POINT = re.compile(r"\((%s), (%s)\)" % (NUMBER, NUMBER))
TURN = 2 * sp.pi

DIRECTIONS = {
    0: "Plot the point with the given polar coordinates.",
    1: "Find all pairs of polar coordinates that describe the same point as the provided polar coordinates.",
    2: "Convert each pair of polar coordinates to rectangular coordinates.",
    4: "Two points are specified using polar coordinates.  Find the distance between the points.",
}
TO_POLAR = "Convert each pair of rectangular coordinates to polar coordinates where [r>0] and "
DESCRIPTIONS = {
    0: "Plotting Polar Coordinates",
    1: "Finding All Polar Coordinates",
    2: "Converting Between Rectangular and Polar Coordinates",
    3: "Converting Between Rectangular and Polar Coordinates",
    4: "Polar Distance Formula",
}


def read(typed):
    """Typed text as SymPy: brackets dropped, a degree sign the factor
    pi/180."""
    text = typed.strip().replace("[", "").replace("]", "")
    text = text.replace(DEGREE_SIGN, "*deg").replace("PI", "pi")
    return parse_expr(text, local_dict=dict(NAMES), transformations=TRANSFORMS)


def pair(expression):
    if not isinstance(expression, (tuple, sp.Tuple)) or len(expression) != 2:
        raise Mismatch("not a pair: %s" % (expression,))
    return expression[0], expression[1]


def is_zero(expression):
    if expression == 0:
        return True
    if abs(sp.N(expression, 40)) > 1e-30:
        return False
    return sp.simplify(expression) == 0


def rectangular(r, theta):
    return r * sp.cos(theta), r * sp.sin(theta)


def same_point(p, q):
    return is_zero(p[0] - q[0]) and is_zero(p[1] - q[1])


def drawn_points(text):
    """The points a figure's description says its dots are drawn at."""
    return [(float(x), float(y)) for x, y in POINT.findall(text or "")]


def near(p, q, tolerance):
    return abs(float(p[0]) - q[0]) <= tolerance and abs(float(p[1]) - q[1]) <= tolerance


def in_degrees(typed):
    return DEGREE_SIGN in typed


def families(typed):
    """The two families of an all-coordinates answer, each (r, θ(n))."""
    lines = typed.split("\r\n")
    if len(lines) != 2 or lines[1].replace("[", "").replace("]", "").strip() != "where n is an integer":
        raise Mismatch("the answer does not say that n is an integer: %r" % typed)
    parts = lines[0].split(" and ")
    if len(parts) != 2:
        raise Mismatch("not two families: %r" % lines[0])
    return [pair(read(part)) for part in parts]


def check_families(typed, point, r):
    found = families(typed)
    radii = sorted(sp.nsimplify(f[0]) for f in found)
    if radii != sorted([sp.Integer(r), sp.Integer(-r)]):
        raise Mismatch("the families' radii %s are not %d and %d" % (radii, r, -r))
    for radius, angle in found:
        # Every coordinate of the point with this radius: one turn a step.
        if not is_zero(sp.diff(angle, N) - TURN) or sp.diff(angle, N, 2) != 0:
            raise Mismatch("the family (%s, %s) does not step by one turn" % (radius, angle))
        for n in range(-3, 4):
            if not same_point(rectangular(radius, angle.subs(N, n)), point):
                raise Mismatch("(%s, %s) at n = %d is another point" % (radius, angle, n))


def distance_of(first, second):
    (r1, t1), (r2, t2) = first, second
    return sp.sqrt(r1 ** 2 + r2 ** 2 - 2 * r1 * r2 * sp.cos(t2 - t1))


def check_distance(typed, exact, form):
    text = typed.replace("~=", "\u2248")
    rounded = round(float(sp.N(exact, 30)), 3)
    if form == 1:
        value = read(text)
        if not value.is_number or abs(float(value) - rounded) > 1e-9:
            raise Mismatch("the approximate distance %s is not %s" % (value, rounded))
        return float(value)
    if form == 0 or "\u2248" not in text and "=" not in text:
        value = read(text)
        if not is_zero(value - exact):
            raise Mismatch("the distance %s is not %s" % (value, exact))
        if form == 2 and not exact.is_integer:
            raise Mismatch("the distance %s is given without its value" % value)
        return float(sp.N(exact, 30))
    approximate = "\u2248" in text
    left, right = text.split("\u2248" if approximate else "=")
    value = read(left)
    shown = read(right)
    if not is_zero(value - exact):
        raise Mismatch("the distance %s is not %s" % (value, exact))
    if abs(float(shown) - rounded) > 1e-9:
        raise Mismatch("the value %s of %s is not %s" % (shown, value, rounded))
    if approximate == is_zero(exact - sp.Rational(str(rounded))):
        raise Mismatch("%r says %s its rounded value wrongly" % (typed, "≈" if approximate else "="))
    return float(sp.N(exact, 30))


def unit_of(question, complexity):
    """1 for a question in radians, 0 in degrees."""
    source = question["answer"]["typed"] if complexity == 3 else question["prompt"]["typed"]
    return 0 if in_degrees(source) else 1


def check_question(question, context):
    complexity, units, form = context
    prompt_typed = question["prompt"]["typed"]
    answer_typed = question["answer"]["typed"]
    unit = unit_of(question, complexity)
    if units != 2 and unit != units:
        raise Mismatch("a question in %s in a set of unit %d" % ("radians" if unit else "degrees", units))
    if complexity == 3:
        expected = TO_POLAR + ("[0 <= theta < 2PI]." if unit else "[0 <= theta < 360 degrees].")
    else:
        expected = DIRECTIONS[complexity]
    if question["directions"] != expected:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[complexity]:
        raise Mismatch("description %r" % question["description"])

    answer_shape = question.get("answerShape")
    wrong_values = []
    if complexity == 4:
        first, second = (pair(p) for p in read(prompt_typed))
        exact = distance_of(first, second)
        answer_value = check_distance(answer_typed, exact, form)
        if answer_shape is not None:
            points = drawn_points(answer_shape)
            if len(points) != 2 or not all(near(rectangular(*p), d, 0.006) for p, d in zip((first, second), points)):
                raise Mismatch("the key's dots %r are not the two points" % answer_shape)
        for choice in question["choices"]:
            if choice["typed"] != answer_typed:
                wrong_values.append(check_distance_value(choice["typed"]))
        for value in wrong_values:
            if abs(value - answer_value) < 1e-9 or (form == 1 and round(value, 3) == round(answer_value, 3)):
                raise Mismatch("a wrong distance %s equals the answer %s" % (value, answer_value))
    else:
        if complexity == 3:
            x, y = pair(read(prompt_typed))
            r, theta = pair(read(answer_typed))
            if not (r.is_number and r > 0 and 0 <= float(theta) < 2 * float(sp.pi) - 1e-12):
                raise Mismatch("(%s, %s) is not r > 0 with the angle in one turn" % (r, theta))
            if not is_zero(r ** 2 - x ** 2 - y ** 2):
                raise Mismatch("r = %s but x² + y² = %s" % (r, x ** 2 + y ** 2))
            point = (x, y)
            if not same_point(rectangular(r, theta), point):
                raise Mismatch("(%s, %s) is in another quadrant than (%s, %s)" % (r, theta, x, y))
        else:
            r, theta = pair(read(prompt_typed))
            point = rectangular(r, theta)
        if complexity == 0:
            drawn = drawn_points(" ".join(question["answer"].get("figures", [])))
            if len(drawn) != 1 or not near(point, drawn[0], 0.006):
                raise Mismatch("the answer graph %r does not show %s" % (question["answer"].get("figures"), point))
        elif complexity == 1:
            check_families(answer_typed, point, int(r))
        elif complexity == 2:
            if not same_point(pair(read(answer_typed)), point):
                raise Mismatch("%s is not %s" % (answer_typed, point))
        if answer_shape is not None:
            drawn = drawn_points(answer_shape)
            tolerance = 1e-4 if complexity == 2 else 0.006
            if len(drawn) != 1 or not near(point, drawn[0], tolerance):
                raise Mismatch("the key's dot %r is not at %s" % (answer_shape, point))
        for choice in question["choices"]:
            if choice["typed"] == answer_typed and complexity != 0:
                continue
            if complexity == 0:
                if choice.get("figures") == question["answer"].get("figures"):
                    continue
                drawn = drawn_points(" ".join(choice.get("figures", [])))
                if len(drawn) != 1:
                    raise Mismatch("a choice %r shows no one point" % choice.get("figures"))
                if near(point, drawn[0], 0.006):
                    raise Mismatch("a wrong graph shows the answer's point %s" % (drawn[0],))
                continue
            if complexity in (1, 3) and in_degrees(choice["typed"]) != (unit == 0):
                raise Mismatch("the choice %r is in another unit" % choice["typed"])
            if complexity == 1:
                radius, angle = families(choice["typed"])[0]
                other = rectangular(radius, angle.subs(N, 0))
            elif complexity == 2:
                other = pair(read(choice["typed"]))
            elif complexity == 3:
                other = rectangular(*pair(read(choice["typed"])))
            else:
                other = rectangular(*pair(read(choice["typed"])))
            if same_point(other, point):
                raise Mismatch("the wrong choice %r is the answer's point" % choice["typed"])

    answers = [c["typed"] if complexity != 0 else tuple(c.get("figures", [])) for c in question["choices"]]
    if answers:
        own = answer_typed if complexity != 0 else tuple(question["answer"].get("figures", []))
        if answers.count(own) != 1:
            raise Mismatch("the answer appears %d times among the choices" % answers.count(own))
        if answers[question["correct"]] != own:
            raise Mismatch("the correct index %d does not hold the answer" % question["correct"])


def check_distance_value(typed):
    """A distance choice's value, whatever its form."""
    text = typed.replace("~=", "\u2248")
    left = re.split("\u2248|=", text)[0]
    return float(sp.N(read(left), 30))


# Saved options after the schema: multiple choice, the bytes blank graph,
# negative radii and negative angles, then units, answers and complexity.
# The contexts hold the complexity, the unit after the panel's rule and the
# answer form.
PRESET_CONTEXTS = {"easy": (0, 2, 2), "medium": (2, 2, 2), "hard": (3, 1, 2)}
RUNS = {
    "plot negatives degrees no graph": ("0,b0,b1,b1,0,2,0", (0, 0, 2)),
    "plot radians": ("0,b1,b0,b0,1,2,0", (0, 1, 2)),
    "all coordinates either negatives": ("0,b1,b1,b1,2,2,1", (1, 2, 2)),
    "all coordinates degrees negative angles": ("0,b0,b0,b1,0,2,1", (1, 0, 2)),
    "to rectangular negatives radians": ("0,b1,b1,b1,1,2,2", (2, 1, 2)),
    "to rectangular degrees no graph": ("0,b0,b0,b1,0,2,2", (2, 0, 2)),
    "to polar degrees boxes checked": ("0,b1,b1,b1,0,2,3", (3, 0, 2)),
    "to polar either record": ("0,b0,b0,b0,2,2,3", (3, 1, 2)),
    "distance exact either": ("0,b1,b1,b1,2,0,4", (4, 2, 0)),
    "distance approximate degrees": ("0,b0,b0,b0,0,1,4", (4, 0, 1)),
    "distance both radians negatives": ("0,b1,b1,b1,1,2,4", (4, 1, 2)),
}
SETTINGS = (
    [Setting(CLASS, ("--preset", preset), preset, PRESET_CONTEXTS[preset]) for preset in PRESET_CONTEXTS]
    + [Setting(CLASS, (), "own options", (0, 2, 2))]
    + [Setting(CLASS, ("--options", options), run, context, 4) for run, (options, context) in RUNS.items()]
)
COUNT = 10

# Chosen by `run_all.py PROBE --choose-seeds 30 polar_coordinates`.
CI_SEEDS = {
    'MPolarCoordinatesGenerator all coordinates degrees negative angles --fr': (1,),
    'MPolarCoordinatesGenerator all coordinates degrees negative angles --mc': (1,),
    'MPolarCoordinatesGenerator all coordinates either negatives --fr': (1,),
    'MPolarCoordinatesGenerator all coordinates either negatives --mc': (1,),
    'MPolarCoordinatesGenerator distance approximate degrees --fr': (1,),
    'MPolarCoordinatesGenerator distance approximate degrees --mc': (1,),
    'MPolarCoordinatesGenerator distance both radians negatives --fr': (2,),
    'MPolarCoordinatesGenerator distance both radians negatives --mc': (2,),
    'MPolarCoordinatesGenerator distance exact either --fr': (1,),
    'MPolarCoordinatesGenerator distance exact either --mc': (1,),
    'MPolarCoordinatesGenerator easy --fr': (1,),
    'MPolarCoordinatesGenerator easy --mc': (1,),
    'MPolarCoordinatesGenerator hard --fr': (1,),
    'MPolarCoordinatesGenerator hard --mc': (1,),
    'MPolarCoordinatesGenerator medium --fr': (1,),
    'MPolarCoordinatesGenerator medium --mc': (1,),
    'MPolarCoordinatesGenerator own options --fr': (1,),
    'MPolarCoordinatesGenerator own options --mc': (1,),
    'MPolarCoordinatesGenerator plot negatives degrees no graph --fr': (1,),
    'MPolarCoordinatesGenerator plot negatives degrees no graph --mc': (1,),
    'MPolarCoordinatesGenerator plot radians --fr': (1,),
    'MPolarCoordinatesGenerator plot radians --mc': (1,),
    'MPolarCoordinatesGenerator to polar degrees boxes checked --fr': (1,),
    'MPolarCoordinatesGenerator to polar degrees boxes checked --mc': (1,),
    'MPolarCoordinatesGenerator to polar either record --fr': (1,),
    'MPolarCoordinatesGenerator to polar either record --mc': (1,),
    'MPolarCoordinatesGenerator to rectangular degrees no graph --fr': (1,),
    'MPolarCoordinatesGenerator to rectangular degrees no graph --mc': (1,),
    'MPolarCoordinatesGenerator to rectangular negatives radians --fr': (1,),
    'MPolarCoordinatesGenerator to rectangular negatives radians --mc': (1,),
}

ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, AttributeError, KeyError, IndexError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
