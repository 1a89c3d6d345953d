"""Checks the questions of the polar equations type against SymPy.

`PROBE generate MPolarEquationsGenerator ...` prints one question a line as
JSON, for the three presets, the type's own options and saved options that
reach every family in degrees, radians and either, with and without the
graphs. Each question is worked out again from its prompt alone (a degree
sign is the factor pi/180, so θ is in radians throughout):
- the prompt is in the coordinate system the directions convert from, the
  answer in the other;
- substituting x = r cos θ, y = r sin θ into the rectangular equation gives
  an equation equivalent to the polar one: SymPy puts the polar equation's
  r (r², or the line's angle) into the substituted rectangular equation
  and, after clearing denominators, simplifies it to 0; numerically, the
  points of the polar equation at sample angles lie on the rectangular
  curve, and the points of the rectangular curve at sample x (or y) satisfy
  the polar equation at (r, θ) or at (−r, θ + π);
- angles are in the unit the set asks for (with "Either" every equation of
  one question in one unit);
- with a graph, the small answer graph's label and the key's label under
  the blank grid are the answer equation;
- no wrong choice is the answer's curve written another way (no choice
  describes the prompt's curve but the answer), and the answer appears
  once, at the correct index.
Every disagreement fails the run.
"""

import math
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MPolarEquationsGenerator"
X, Y, R, T = sp.symbols("x y r theta", real=True)
NAMES = {"x": X, "y": Y, "r": R, "theta": T, "pi": sp.pi, "deg": sp.pi / 180,
         "root": lambda k, v: sp.root(v, k), "sec": sp.sec, "csc": sp.csc, "cot": sp.cot}
DIRECTIONS = {
    0: "Convert each equation from rectangular to polar form.",
    1: "Convert each equation from polar to rectangular form.",
}
DESCRIPTIONS = {
    0: "Converting Equations from Rectangular to Polar Form",
    1: "Converting Equations from Polar to Rectangular Form",
}
GRAPH_DIRECTIONS = "  Then graph the polar equation."
SAMPLE_ANGLES = [0.13 + 0.57 * k for k in range(11)]
SAMPLE_COORDINATES = [-2.7, -1.3, -0.4, 0.35, 1.1, 2.2, 3.05]
TOLERANCE = 1e-7


# A term of typed text: a coefficient and symbols written together, which
# bind tighter than any operator ("5 / 2x" is 5/(2x), "xx" is x²).
TERM = re.compile(r"(?<![A-Za-z])(\d+(?:\.\d+)?)?((?:THETA|PI|DEGREES|[xyr])+)(?![A-Za-z(])")
SYMBOL = re.compile(r"THETA|PI|DEGREES|[xyr]")
SPELLED = {"THETA": "theta", "PI": "pi", "DEGREES": "deg"}


def term(match):
    parts = ([match.group(1)] if match.group(1) else []) + [SPELLED.get(s, s) for s in SYMBOL.findall(match.group(2))]
    return "(" + "*".join(parts) + ")"


def read_side(text):
    text = TERM.sub(term, text.strip())
    return parse_expr(text, local_dict=dict(NAMES), transformations=TRANSFORMS)


def read_equation(typed):
    """Typed text "[left = right]" as (left, right)."""
    text = typed.strip()
    if not (text.startswith("[") and text.endswith("]")) or text.count(" = ") != 1:
        raise Mismatch("not one equation: %r" % typed)
    left, right = text[1:-1].split(" = ")
    return read_side(left), read_side(right)


def unit_of(typed):
    """0 degrees, 1 radians, None when the equation writes no angle."""
    degrees, radians = "DEGREES" in typed, "PI" in typed
    if degrees and radians:
        raise Mismatch("both units in %r" % typed)
    return 0 if degrees else 1 if radians else None


def is_rectangular(equation):
    free = set().union(*(side.free_symbols for side in equation))
    return bool(free) and free <= {X, Y}


def is_polar(equation):
    free = set().union(*(side.free_symbols for side in equation))
    return bool(free) and free <= {R, T}


class Polar:
    """A polar equation solved for what it fixes: r = f(θ), r² = f(θ), or
    a line through the pole at an angle."""

    def __init__(self, equation):
        left, right = equation
        if right.has(R) or right.has(T) and left.has(T) and not left.has(R):
            raise Mismatch("an unusual polar equation %s = %s" % (left, right))
        self.kind = None
        if left == R:
            self.kind, self.f = "r", right
        elif left == R ** 2:
            self.kind, self.f = "r2", right
        elif left == T:
            self.kind, self.angle = "line", right
        elif left == sp.tan(T):
            self.kind, self.angle = "line", sp.atan(right)
        elif left == sp.cot(T):
            self.kind, self.angle = "line", sp.acot(right)
        else:
            raise Mismatch("an unusual polar equation %s = %s" % (left, right))
        if self.kind != "line" and self.f.free_symbols - {T}:
            raise Mismatch("r depends on %s" % (self.f.free_symbols,))
        if self.kind == "line" and self.angle.free_symbols:
            raise Mismatch("the line's angle %s is not a number" % self.angle)
        if self.kind != "line":
            self.numeric = sp.lambdify(T, self.f, "math")

    def points(self):
        """Points (x, y) of the curve, away from the pole."""
        out = []
        if self.kind == "line":
            a = float(self.angle)
            for r in (-3.0, -1.0, 0.5, 2.0, 5.0):
                out.append((r * math.cos(a), r * math.sin(a)))
            return out
        for t in SAMPLE_ANGLES:
            try:
                value = float(self.numeric(t))
            except (ZeroDivisionError, ValueError, OverflowError):
                continue
            if not math.isfinite(value) or abs(value) > 1e4:
                continue
            radii = [value] if self.kind == "r" else ([math.sqrt(value), -math.sqrt(value)] if value >= 0 else [])
            for r in radii:
                if abs(r) > 1e-9:
                    out.append((r * math.cos(t), r * math.sin(t)))
        return out

    def holds_at(self, x, y):
        """The point (x, y), as (r, θ) or (−r, θ + π), satisfies the equation."""
        r = math.hypot(x, y)
        t = math.atan2(y, x)
        if self.kind == "line":
            a = float(self.angle)
            d = (t - a) / math.pi
            return abs(d - round(d)) < 1e-7
        for radius, angle in ((r, t), (-r, t + math.pi)):
            try:
                value = float(self.numeric(angle))
            except (ZeroDivisionError, ValueError, OverflowError):
                continue
            target = radius if self.kind == "r" else radius * radius
            if math.isfinite(value) and abs(value - target) < 1e-6 * (1 + abs(target)):
                return True
        return False

    def symbolic_zero(self, rectangular):
        """SymPy: the rectangular equation after x = r cos θ, y = r sin θ and
        the polar equation's r, denominators cleared, is 0."""
        difference = rectangular[0] - rectangular[1]
        if self.kind == "line":
            s = sp.Symbol("s", real=True)
            substituted = difference.subs({X: s * sp.cos(self.angle), Y: s * sp.sin(self.angle)})
        else:
            radius = self.f if self.kind == "r" else sp.sqrt(self.f)
            substituted = difference.subs({X: R * sp.cos(T), Y: R * sp.sin(T)}).subs(R, radius)
        numerator, _ = sp.fraction(sp.together(sp.expand_trig(substituted.rewrite(sp.cos))))
        numerator = sp.expand(sp.expand_trig(numerator))
        return numerator == 0 or sp.simplify(numerator) == 0


def rectangular_residual(rectangular):
    return sp.lambdify((X, Y), rectangular[0] - rectangular[1], "math")


def curve_points(rectangular):
    """Points (x, y) of the rectangular curve at sample x, or sample y."""
    difference = sp.expand(rectangular[0] - rectangular[1])
    numerator, _ = sp.fraction(sp.together(difference))
    out = []
    for variable, other in ((X, Y), (Y, X)):
        for value in SAMPLE_COORDINATES:
            equation = numerator.subs(variable, sp.Rational(value).limit_denominator(1000))
            if not equation.free_symbols:
                continue
            for root in sp.Poly(equation, other).nroots(n=30):
                if abs(sp.im(root)) > 1e-12:
                    continue
                point = {variable: value, other: float(sp.re(root))}
                out.append((point[X], point[Y]))
        if out:
            return out
    return out


def on_curve(residual, points):
    count = 0
    for x, y in points:
        try:
            value = residual(x, y)
        except ZeroDivisionError:
            continue
        if abs(value) > TOLERANCE * (1 + x * x + y * y):
            return False
        count += 1
    return count > 0


def same_curve(rectangular, polar):
    """Numerically the same curve both ways."""
    residual = rectangular_residual(rectangular)
    if not on_curve(residual, polar.points()):
        return False
    points = [p for p in curve_points(rectangular) if math.hypot(*p) > 1e-9]
    return bool(points) and all(polar.holds_at(x, y) for x, y in points)


def answer_texts(question):
    """The answer's equation, and the choices', as typed text: a graph's
    label where the answer is a graph."""
    return question["answer"]["typed"], [c["typed"] for c in question["choices"]]


def check_question(question, context):
    complexity, units, graph = context
    directions = DIRECTIONS[complexity] + (GRAPH_DIRECTIONS if graph else "")
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[complexity]:
        raise Mismatch("description %r" % question["description"])

    prompt_typed = question["prompt"]["typed"]
    answer_typed, choices = answer_texts(question)
    prompt = read_equation(prompt_typed)
    answer = read_equation(answer_typed)
    rectangular, polar_equation = (prompt, answer) if complexity == 0 else (answer, prompt)
    if not is_rectangular(rectangular) or not is_polar(polar_equation):
        raise Mismatch("%s is not rectangular or %s not polar, for direction %d"
                       % (rectangular, polar_equation, complexity))
    polar = Polar(polar_equation)
    if not same_curve(rectangular, polar):
        raise Mismatch("numerically, %s = %s is not the curve %s = %s" % (*polar_equation, *rectangular))
    if not polar.symbolic_zero(rectangular):
        raise Mismatch("SymPy: %s = %s does not turn %s = %s into 0" % (*polar_equation, *rectangular))

    polar_typed = answer_typed if complexity == 0 else prompt_typed
    question_unit = unit_of(polar_typed)
    if units in (0, 1) and question_unit not in (None, units):
        raise Mismatch("the polar equation %r is not in unit %d" % (polar_typed, units))

    if graph:
        labels = [label["text"] for label in question.get("answerLabels", [])]
        if labels and labels != [answer_typed]:
            raise Mismatch("the key's label %r is not the answer %r" % (labels, answer_typed))

    if choices:
        if choices.count(answer_typed) != 1:
            raise Mismatch("the answer appears %d times among the choices" % choices.count(answer_typed))
        if choices[question["correct"]] != answer_typed:
            raise Mismatch("the correct index %d does not hold the answer" % question["correct"])
        for typed in choices:
            if typed == answer_typed:
                continue
            unit = unit_of(typed)
            if complexity == 0 and None not in (unit, question_unit) and unit != question_unit:
                raise Mismatch("the choice %r is in another unit than %r" % (typed, answer_typed))
            choice = read_equation(typed)
            if complexity == 0:
                if not is_polar(choice):
                    raise Mismatch("the choice %r is not polar" % typed)
                if same_curve(rectangular, Polar(choice)):
                    raise Mismatch("the wrong choice %r is the prompt's curve" % typed)
            else:
                if not is_rectangular(choice):
                    raise Mismatch("the choice %r is not rectangular" % typed)
                if same_curve(choice, polar):
                    raise Mismatch("the wrong choice %r is the prompt's curve" % typed)


# Saved options after the schema: multiple choice; the bytes Line, Line
# hard, Circle, Circle hard, Parabola, Hyperbola, blank graph, graph the
# equation; then units and complexity. The contexts hold the direction,
# the unit and whether the equation is graphed.
PRESET_CONTEXTS = {"easy": (1, 1, True), "medium": (0, 1, False), "hard": (1, 1, False)}
RUNS = {
    "every family to rectangular degrees": ("0,b1,b1,b1,b1,b1,b1,b0,b0,0,1", (1, 0, False)),
    "every family to rectangular either blank graph": ("0,b1,b1,b1,b1,b1,b1,b1,b1,2,1", (1, 2, True)),
    "hard families to rectangular radians graph": ("0,b0,b1,b0,b1,b0,b1,b0,b1,1,1", (1, 1, True)),
    "plain families to polar degrees graph": ("0,b1,b0,b1,b0,b1,b0,b0,b1,0,0", (0, 0, True)),
    "lines to polar either blank graph": ("0,b1,b0,b0,b0,b0,b0,b1,b1,2,0", (0, 2, True)),
    "hyperbola record to polar": ("0,b0,b0,b0,b0,b0,b1,b1,b0,1,0", (0, 1, False)),
}
SETTINGS = (
    [Setting(CLASS, ("--preset", preset), preset, PRESET_CONTEXTS[preset]) for preset in PRESET_CONTEXTS]
    + [Setting(CLASS, (), "own options", (0, 1, False))]
    + [Setting(CLASS, ("--options", options), run, context, 4) for run, (options, context) in RUNS.items()]
)
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 polar_equations`.
CI_SEEDS = {
    'MPolarEquationsGenerator easy --fr': (1,),
    'MPolarEquationsGenerator easy --mc': (1,),
    'MPolarEquationsGenerator every family to rectangular degrees --fr': (1,),
    'MPolarEquationsGenerator every family to rectangular degrees --mc': (1,),
    'MPolarEquationsGenerator every family to rectangular either blank graph --fr': (7,),
    'MPolarEquationsGenerator every family to rectangular either blank graph --mc': (7,),
    'MPolarEquationsGenerator hard --fr': (1,),
    'MPolarEquationsGenerator hard --mc': (1,),
    'MPolarEquationsGenerator hard families to rectangular radians graph --fr': (1,),
    'MPolarEquationsGenerator hard families to rectangular radians graph --mc': (1,),
    'MPolarEquationsGenerator hyperbola record to polar --fr': (1,),
    'MPolarEquationsGenerator hyperbola record to polar --mc': (1,),
    'MPolarEquationsGenerator lines to polar either blank graph --fr': (1,),
    'MPolarEquationsGenerator lines to polar either blank graph --mc': (1,),
    'MPolarEquationsGenerator medium --fr': (1,),
    'MPolarEquationsGenerator medium --mc': (1,),
    'MPolarEquationsGenerator own options --fr': (1,),
    'MPolarEquationsGenerator own options --mc': (1,),
    'MPolarEquationsGenerator plain families to polar degrees graph --fr': (3,),
    'MPolarEquationsGenerator plain families to polar degrees graph --mc': (3,),
}

ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, AttributeError, KeyError, IndexError,
          sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
