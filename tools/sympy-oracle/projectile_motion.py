"""Checks projectile-motion questions of the probe with SymPy.

For every preset and both answer formats of MParametricWordProblemsGenerator,
and for option sets that reach what the presets leave out (harder angles,
either height, single sub-questions, the sketch alone, a blank plane with
arrows, a record asking nothing), `PROBE generate CLASS ...` prints one
question a line as JSON.

The sentence gives the object, the launch angle a (degrees), the speed v and
(raised launches) the height h, in metric (m/s, m, g = 9.8) or imperial
(ft/s, ft, g = 32.17) units. The motion is x = v cos(a) t and
y = h + v sin(a) t - g t^2 / 2, worked exactly. What is checked:

- the sentence is one of the scenarios: its object goes with its verb, its
  speed and height lie in the scenario's ranges, and the angle is one the
  options allow (30, 45, 60; or 31..84 and no multiple of 5);
- the sub-questions are the ones the options ask, in order, labelled
  "i) " ... only when two or more are asked;
- the parametric equations equal x and y above, each angle read as printed
  (in degrees only with its degree sign); at 30, 45 and 60 degrees they are
  exact (no cos or sin left), at any other angle the pair holds a cos and
  a sin of the launch angle with its degree sign (a wrong choice's of one
  whole angle, not 30, 45 or 60, with its sign); the time in the air is the
  positive root of y = 0, the distance x at that time, the time of the
  maximum height v sin(a)/g and the maximum height y there, each rounded
  half away from zero to hundredths, with its unit;
- a sketch: the small answer plane's window is 0..R with
  R = int(max(ceil(1.1 D), 1.2 H)); every point its description names (the
  curve's points, rounded to hundredths, and the parameter dots) lies on
  the path; a blank plane comes with an overlay that does the same;
- multiple choice: the correct choice is the answer, and no wrong choice
  means the same as the answer (equations equal, numbers equal).

Every disagreement fails the run.
"""

import math
import re
from decimal import ROUND_HALF_UP, Decimal

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLS = "MParametricWordProblemsGenerator"
T = sp.Symbol("t", real=True)
G = {"m": sp.Rational(49, 5), "ft": sp.Rational(3217, 100)}

# (asked six flags, angle mode, height mode) by setting.
ASKED_ALL = (1, 1, 1, 1, 1, 1)
PRESETS = {
    "easy": ((1, 0, 0, 0, 0, 0), 0, 0, (0, 0, 0)),
    "medium": ((1, 1, 1, 1, 1, 0), 0, 0, (0, 0, 0)),
    "hard": ((1, 1, 1, 1, 1, 1), 0, 1, (1, 0, 1)),
}
RECORDS = [
    ("sketch alone harder either", (0, 0, 0, 0, 0, 1), 2, 2, (0, 1, 1)),
    ("time in air alone harder raised", (0, 1, 0, 0, 0, 0), 1, 1, (0, 0, 0)),
    ("distance and height either ground", (0, 0, 1, 0, 1, 0), 2, 0, (0, 0, 0)),
    ("all with blank plane and arrows", ASKED_ALL, 2, 2, (1, 1, 1)),
    ("time to max height and sketch on blank plane", (0, 0, 0, 1, 0, 1), 1, 2, (1, 0, 0)),
    # Saved with nothing asked: loading asks for the equations.
    ("nothing asked", (0, 0, 0, 0, 0, 0), 0, 2, (0, 0, 0)),
]

LABELS = ("i) ", "ii) ", "iii) ", "iv) ", "v) ", "vi) ")
VERBS = {
    "is thrown": ({"baseball", "softball", "football", "snowball"}, ((15, 25), (2, 3)), ((45, 75), (5, 7))),
    "leaves a racquet": ({"tennis ball"}, ((15, 25), (2, 3)), ((45, 75), (5, 7))),
    "is fired across a flat field": ({"cannon ball"}, ((30, 40), (10, 15)), ((90, 120), (30, 45))),
    "is struck across a flat fairway": ({"golf ball"}, ((40, 50), None), ((120, 150), None)),
    "is kicked across a field": ({"soccer ball"}, ((15, 25), None), ((45, 75), None)),
    "jumps across the floor": ({"rabbit", "cricket", "frog"}, ((2, 3), None), ((6, 9), None)),
}
SENTENCE = re.compile(
    r"^A (?P<obj>[a-z]+(?: ball)?) (?P<verb>%s) at an angle of (?P<a>\d+)\u00B0 with an initial speed of "
    r"(?P<v>\d+) (?P<su>m/s|ft/s)(?: and an initial height of (?P<h>\d+) (?P<lu>m|ft))?\.(?P<rest>.*)$"
    % "|".join(re.escape(v) for v in VERBS))
SUB_TEXTS = (
    "Write a set of parametric equations for the motion of the %s.",
    "Determine how long the %s was in the air.",
    "Determine how far the %s traveled in the air.",
    "Determine when the %s reached its maximum height.",
    "Determine the maximum height reached by the %s.",
    "Sketch the graph of the parametric equations.",
)
EQUATIONS = re.compile(r"^\[x = (?P<x>.+)\],  \[y = (?P<y>.+)\]$")
NUMBER = re.compile(r"^\[(?P<n>-?\d+(?:\.\d{1,2})?)\](?P<unit> s| m| ft)$")
POINT = re.compile(r"x = (-?\d+(?:\.\d+)?), y = (-?\d+(?:\.\d+)?)")
DOT = re.compile(r"a point at \((-?[\d.e+-]+), (-?[\d.e+-]+)\)")
WINDOW = re.compile(r"both axes from 0 to (\d+)")
RUN = re.compile(r"t{2,}")
TRIG = re.compile(r"\b(?:cos|sin)\(([^()]*)\)")
DEGREES = re.compile(r"^(\d+)DEGREES$")
EXACT_ANGLES = (30, 45, 60)


def typed_value(text):
    """Typed mathematics as SymPy: tt is t^2, root(k, a) the k-th root.
    An angle is read as printed: in degrees only with its degree sign, so
    cos(78) is the cosine of 78 radians."""
    text = RUN.sub(lambda m: "(t**%d)" % len(m.group(0)), text)
    text = text.replace("root(", "ROOT(").replace("DEGREES", " DEG ")
    local = {"t": T, "ROOT": lambda n, a: a ** (sp.Integer(1) / n), "DEG": sp.pi / 180}
    return sp.sympify(parse_expr(text, local_dict=local, transformations=TRANSFORMS))


def printed_angles(text, what):
    """The angles of the cos and sin of a printed equation, each required
    to be a whole number of degrees with its degree sign."""
    angles = []
    for argument in TRIG.findall(text):
        m = DEGREES.match(argument)
        if not m:
            raise Mismatch("%s: cos or sin of %r, not of an angle with its degree sign" % (what, argument))
        angles.append(int(m.group(1)))
    return angles


def check_printed_angles(angles, what, launch=None):
    """At 30, 45 and 60 degrees the equations are exact; at any other angle
    the pair holds a cos and a sin of one angle (the launch angle, when it
    is known)."""
    if angles and (len(angles) != 2 or len(set(angles)) != 1 or angles[0] in EXACT_ANGLES):
        raise Mismatch("%s: cos and sin of %r" % (what, angles))
    if launch is not None and angles != ([] if launch in EXACT_ANGLES else [launch, launch]):
        raise Mismatch("%s: cos and sin of %r at the launch angle %d" % (what, angles, launch))


def same(a, b):
    difference = sp.expand(a - b)
    if difference == 0:
        return True
    # Exact radicals and cosines of whole degrees: compare coefficients of t.
    poly = sp.Poly(difference, T)
    return all(abs(complex(sp.N(c, 40))) < 1e-25 for c in poly.all_coeffs())


def rounded(value):
    exact = Decimal(str(sp.N(value, 40)))
    return exact.quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


class Problem:
    def __init__(self, m, options):
        self.object = m.group("obj")
        verb = m.group("verb")
        names, metric, imperial = VERBS[verb]
        if self.object not in names:
            raise Mismatch("a %s %s" % (self.object, verb))
        self.metric = m.group("su") == "m/s"
        speeds, heights = metric if self.metric else imperial
        self.a = int(m.group("a"))
        self.v = int(m.group("v"))
        self.length = "m" if self.metric else "ft"
        if m.group("h") is not None:
            if m.group("lu") != self.length:
                raise Mismatch("speed in %s, height in %s" % (m.group("su"), m.group("lu")))
            if heights is None:
                raise Mismatch("a height for %s" % verb)
            self.h = int(m.group("h"))
            if not heights[0] <= self.h <= heights[1]:
                raise Mismatch("height %d outside %s" % (self.h, heights))
        else:
            if heights is not None:
                raise Mismatch("no height for %s" % verb)
            self.h = 0
        if not speeds[0] <= self.v <= speeds[1]:
            raise Mismatch("speed %d outside %s" % (self.v, speeds))
        angle_mode, height_mode = options[1], options[2]
        easy = self.a in (30, 45, 60)
        harder = 31 <= self.a <= 84 and self.a % 5 != 0
        if not {0: easy, 1: harder, 2: easy or harder}[angle_mode]:
            raise Mismatch("angle %d with angle mode %d" % (self.a, angle_mode))
        raised = self.h != 0
        if (height_mode == 0 and raised) or (height_mode == 1 and not raised):
            raise Mismatch("height %d with height mode %d" % (self.h, height_mode))
        g = G[self.length]
        rad = sp.pi * self.a / 180
        self.x = self.v * sp.cos(rad) * T
        self.y = self.h + self.v * sp.sin(rad) * T - g * T ** 2 / 2
        roots = [r for r in sp.solve(sp.Eq(self.y, 0), T) if sp.N(r) > 0]
        if len(roots) != 1:
            raise Mismatch("y = 0 has %d positive roots" % len(roots))
        self.time = roots[0]
        self.distance = self.x.subs(T, self.time)
        self.peak_time = self.v * sp.sin(rad) / g
        self.peak = self.y.subs(T, self.peak_time)
        self.range = int(max(math.ceil(1.1 * float(self.distance)), 1.2 * float(self.peak)))

    def on_path(self, px, py, tolerance):
        # y as a function of x along the path.
        rad = math.radians(self.a)
        g = float(G[self.length])
        c = self.v * math.cos(rad)
        expected = self.h + px * math.tan(rad) - g * (px / c) ** 2 / 2
        return abs(expected - py) <= tolerance

    def numbers(self):
        return (("time", self.time, " s"), ("distance", self.distance, " " + self.length),
                ("peak time", self.peak_time, " s"), ("peak", self.peak, " " + self.length))


def answer_lines(typed):
    """The answer's own lines, without the parameter labels of a sketch."""
    return [line for line in typed.split("\r\n") if line and not line.startswith("[t = ")]


def meaning(problem, lines, asked, labelled, what):
    """The answer's lines read as (equations, numbers), checked against the
    problem when it is the answer."""
    shown = [i for i in range(5) if asked[i]]
    if len(lines) != len(shown):
        raise Mismatch("%s: %d answer lines for %d sub-questions: %r" % (what, len(lines), len(shown), lines))
    out = []
    for c, (index, line) in enumerate(zip(shown, lines)):
        if labelled:
            if not line.startswith(LABELS[c]):
                raise Mismatch("%s: line %r without label %r" % (what, line, LABELS[c]))
            line = line[len(LABELS[c]):]
        if index == 0:
            m = EQUATIONS.match(line)
            if not m:
                raise Mismatch("%s: equations %r" % (what, line))
            # The answer is of the problem's angle; a wrong choice is of
            # another problem's.
            check_printed_angles(printed_angles(m.group("x"), what) + printed_angles(m.group("y"), what), what,
                                 problem.a if what == "answer" else None)
            out.append((typed_value(m.group("x")), typed_value(m.group("y"))))
        else:
            m = NUMBER.match(line)
            if not m:
                raise Mismatch("%s: number %r" % (what, line))
            name, _, unit = problem.numbers()[index - 1]
            if m.group("unit") != unit:
                raise Mismatch("%s: %s in %r, not %r" % (what, name, m.group("unit"), unit))
            out.append(Decimal(m.group("n")))
    return out


def meanings_equal(a, b):
    if len(a) != len(b):
        return False
    for p, q in zip(a, b):
        if isinstance(p, tuple):
            if not (same(p[0], q[0]) and same(p[1], q[1])):
                return False
        elif p != q:
            return False
    return True


def check_answer(problem, values, asked):
    shown = [i for i in range(5) if asked[i]]
    for index, value in zip(shown, values):
        if index == 0:
            if not same(value[0], problem.x):
                raise Mismatch("x = %s, not %s" % (value[0], problem.x))
            if not same(value[1], problem.y):
                raise Mismatch("y = %s, not %s" % (value[1], problem.y))
        else:
            name, exact, _ = problem.numbers()[index - 1]
            if value != rounded(exact):
                raise Mismatch("%s %s, not %s (%s)" % (name, value, rounded(exact), sp.N(exact, 12)))


def check_plane(problem, description, what, with_window=True):
    if "Showing a curve" not in description:
        raise Mismatch("%s: no curve in %r" % (what, description))
    if with_window:
        m = WINDOW.search(description)
        if not m or int(m.group(1)) != problem.range:
            raise Mismatch("%s: window %r, not 0 to %d" % (what, m and m.group(1), problem.range))
    for px, py in POINT.findall(description):
        if not problem.on_path(float(px), float(py), 0.005 + 1e-9):
            raise Mismatch("%s: (%s, %s) off the path" % (what, px, py))
    dots = DOT.findall(description)
    for px, py in dots:
        scale = max(1.0, abs(float(py)), abs(float(px)))
        if not problem.on_path(float(px), float(py), 1e-4 * scale):
            raise Mismatch("%s: dot (%s, %s) off the path" % (what, px, py))
    return len(dots)


def check(question, context):
    asked, angle_mode, height_mode, graphing = context
    if not any(asked):
        asked = (1, 0, 0, 0, 0, 0)
    prompt = question["prompt"]["typed"].replace("\r\n", " ")
    prompt = re.sub(r" +", " ", prompt).strip()
    m = SENTENCE.match(prompt)
    if not m:
        raise Mismatch("sentence %r" % prompt)
    problem = Problem(m, (asked, angle_mode, height_mode))
    if question["directions"] != "" or question["description"] != "Projectile Motion":
        raise Mismatch("directions %r, description %r" % (question["directions"], question["description"]))
    count = sum(asked)
    labelled = count >= 2
    expected = " ".join((LABELS[c] if labelled else "") + SUB_TEXTS[i].replace("%s", problem.object)
                        for c, i in enumerate(i for i in range(6) if asked[i]))
    if m.group("rest").strip() != expected.strip():
        raise Mismatch("sub-questions %r, not %r" % (m.group("rest"), expected))

    answer = question["answer"]
    values = meaning(problem, answer_lines(answer["typed"]), asked, labelled, "answer")
    check_answer(problem, values, asked)
    sketch = asked[5]
    if sketch:
        figures = answer.get("figures") or []
        if len(figures) != 1:
            raise Mismatch("the sketch answer has %d figures" % len(figures))
        dots = check_plane(problem, figures[0], "answer")
        labels = [line for line in answer["typed"].split("\r\n") if line.startswith("[t = ")]
        if graphing[2] and (dots == 0 or dots != len(labels)):
            raise Mismatch("%d dots and %d parameter labels" % (dots, len(labels)))
        if not graphing[2] and (dots or labels):
            raise Mismatch("parameter dots without the option")
        if graphing[0]:
            if not question.get("workShape", "").startswith("An empty coordinate plane"):
                raise Mismatch("blank plane %r" % question.get("workShape"))
            check_plane(problem, question.get("answerShape", ""), "overlay")
        elif "workShape" in question:
            raise Mismatch("a work plane without the option")
    elif answer.get("figures") or "workShape" in question:
        raise Mismatch("a figure without a sketch")

    choices = question["choices"]
    if choices:
        if choices[question["correct"]]["typed"] != answer["typed"]:
            raise Mismatch("the correct choice is not the answer")
        for k, choice in enumerate(choices):
            if k == question["correct"]:
                continue
            wrong = meaning(problem, answer_lines(choice["typed"]), asked, labelled, "choice %d" % k)
            if asked[:5] != (0, 0, 0, 0, 0) and meanings_equal(wrong, values):
                raise Mismatch("wrong choice %r means the answer" % choice["typed"])
            if asked[:5] == (0, 0, 0, 0, 0) and choice.get("figures") == answer.get("figures"):
                raise Mismatch("wrong choice %d is the answer's sketch" % k)


def options_text(asked, angle_mode, height_mode, graphing):
    return ",".join(["0"] + ["b%d" % f for f in asked] + [str(angle_mode), str(height_mode)]
                    + ["b%d" % f for f in graphing])


SETTINGS = [Setting(CLS, ("--preset", name), name, PRESETS[name]) for name in ("easy", "medium", "hard")] + [
    Setting(CLS, ("--options", options_text(a, am, hm, gr)), label, (a, am, hm, gr), 4)
    for label, a, am, hm, gr in RECORDS]
COUNT = 6
# Chosen by `run_all.py PROBE --choose-seeds 30 projectile_motion`.
CI_SEEDS = {
    'MParametricWordProblemsGenerator all with blank plane and arrows --fr': (2,),
    'MParametricWordProblemsGenerator all with blank plane and arrows --mc': (1,),
    'MParametricWordProblemsGenerator distance and height either ground --fr': (1,),
    'MParametricWordProblemsGenerator distance and height either ground --mc': (7,),
    'MParametricWordProblemsGenerator easy --fr': (1,),
    'MParametricWordProblemsGenerator easy --mc': (1,),
    'MParametricWordProblemsGenerator hard --fr': (1,),
    'MParametricWordProblemsGenerator hard --mc': (1,),
    'MParametricWordProblemsGenerator medium --fr': (1,),
    'MParametricWordProblemsGenerator medium --mc': (1,),
    'MParametricWordProblemsGenerator nothing asked --fr': (1,),
    'MParametricWordProblemsGenerator nothing asked --mc': (1,),
    'MParametricWordProblemsGenerator sketch alone harder either --fr': (1,),
    'MParametricWordProblemsGenerator sketch alone harder either --mc': (1,),
    'MParametricWordProblemsGenerator time in air alone harder raised --fr': (1,),
    'MParametricWordProblemsGenerator time in air alone harder raised --mc': (1,),
    'MParametricWordProblemsGenerator time to max height and sketch on blank plane --fr': (1,),
    'MParametricWordProblemsGenerator time to max height and sketch on blank plane --mc': (1,),
}
ERRORS = (Mismatch, sp.SympifyError, SyntaxError, TypeError, ValueError, KeyError, ZeroDivisionError,
          sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check, ERRORS)
