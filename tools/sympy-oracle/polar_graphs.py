"""Checks the polar-graph questions against SymPy.

`PROBE generate MPolarGraphingGenerator ...` prints one question a line as
JSON, for every preset, for option records that reach what the presets
leave out (degrees, either unit, the centred circle and the spiral, every
task of a given graph, a sketch without a blank grid) and for both answer
formats. Each question is worked out again from its prompt:

- The curve: the prompt's equation r = E (r^2 = E), or, for a given graph,
  the one curve of the classic families whose value at every described
  point (r, theta) of the graph is that r (and which is undefined where the
  graph has no point).
- Its class from the equation's shape: a constant is a centred circle;
  k sin(theta) or k cos(theta) a circle through the pole; c + k trig(theta)
  a limacon whose shape follows from |c| / |k| (looped below 1, a cardioid
  at 1, dimpled below 2, convex from 2); k trig(m theta), m > 1, a rose; an
  equation in r^2 a lemniscate; k theta the spiral of Archimedes.
- The trace interval: half a turn for a circle through the pole and a rose
  of odd m, a turn for the others, and for the spiral r = a theta the span
  over which r reaches 20 (20 radians, taken with pi as 3.1415); a prompt
  that states an interval states that one (a turn for the spiral).
- Zeros: SymPy solves r = 0 on [0, L) and the listed set is that set; no
  zero is listed wrongly or left out ("No values" exactly when it is empty).
- The maximum: the stated value is the largest |r| of a dense sample of the
  trace (and |r| = M is solved on [0, L) exactly for the listed angles);
  "for all theta" exactly when r is constant; "No maximum" for the spiral.
- Symmetry: each symmetry stated (origin, polar axis, line theta = pi/2)
  holds for the curve's point set, reflected points lying on the curve, and
  each one the line leaves out does not hold.
- The equation written for a given graph is the identified curve's, the
  spiral's restricted to theta > 0; a sketch draws the prompt's curve over
  its whole trace interval (its described points lie on it), on the small
  answer graph and on the key's overlay.

In multiple choice no wrong choice passes the same checks. Every
disagreement fails the run.
"""

import math
import re

import sympy as sp
from sympy.parsing.sympy_parser import (implicit_multiplication_application, parse_expr,
                                        standard_transformations)

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MPolarGraphingGenerator"
TH = sp.Symbol("th", real=True)
N = sp.Symbol("n", integer=True)
TRANSFORMATIONS = standard_transformations + (implicit_multiplication_application,)
LOCALS = {"th": TH, "pi": sp.pi, "sin": sp.sin, "cos": sp.cos, "abs": sp.Abs, "r": sp.Symbol("r"),
          "deg": sp.pi / 180, "sqrt": sp.sqrt}
SPIRAL_SPAN = 1145.949387235397
DEGREE_SIGN = "\u00b0"

# mc, the twelve flags (centred circle, limacon, lemniscate, circle through
# the pole, rose, spiral, blank graph, classify, symmetry, zeros and
# maximum, write the equation, sketch), units, presentation.
RECORDS = [
    ("degrees every equation task", (0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0)),
    ("either units graph every task", (0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 2, 1)),
    ("radians spiral and centred circle", (0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0)),
    ("sketch without blank grid", (0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 2, 0)),
    ("written answers only", (0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 2, 0)),
]


def to_sympy(text):
    t = text.replace("THETA", " th ").replace("PI", " pi ").replace("DEGREES", " deg ").replace("^", "**")
    return parse_expr(t, local_dict=LOCALS, transformations=TRANSFORMATIONS)


class Curve:
    """A polar curve: the right side E of r = E (r^2 = E when squared)."""

    def __init__(self, right, squared, tidy=True):
        # The candidates of a given graph are built in their plain form.
        self.right = sp.simplify(right) if tidy else sp.expand(right)
        self.squared = squared
        self._classify()
        self.key = (sp.srepr(self.right), squared)
        self.f = sp.lambdify(TH, self.right, "math")

    def _classify(self):
        e = self.right
        trig = sorted(e.atoms(sp.sin, sp.cos), key=str)
        self.spiral = False
        self.trace = 360
        if self.squared:
            if len(trig) != 1:
                raise Mismatch("a lemniscate's equation with %s" % e)
            self.name = "Lemniscate"
            return
        if not trig:
            if e.has(TH):
                k = sp.simplify(e / TH)
                if k.has(TH) or not k.is_positive:
                    raise Mismatch("not a spiral r = a theta: %s" % e)
                self.name = "Spiral of Archimedes"
                self.spiral = True
                self.trace = int(SPIRAL_SPAN / float(k))
                return
            self.name = "Circle"
            self.constant = True
            return
        if len(trig) != 1:
            raise Mismatch("more than one trig function: %s" % e)
        atom = trig[0]
        m = sp.simplify(atom.args[0] / TH)
        if not m.is_Integer or m < 1:
            raise Mismatch("argument %s" % atom.args[0])
        m = int(m)
        k = sp.simplify(e.coeff(atom))
        c = sp.simplify(e.subs(atom, 0))
        if c.has(TH) or k.has(TH):
            raise Mismatch("not a classic curve: %s" % e)
        if m == 1:
            if c == 0:
                self.name = "Circle"
                self.trace = 180
            else:
                ratio = abs(c) / abs(k)
                if ratio < 1:
                    self.name = "Looped lima\u00e7on"
                elif ratio == 1:
                    self.name = "Cardioid (Lima\u00e7on)"
                elif ratio < 2:
                    self.name = "Dimpled lima\u00e7on"
                else:
                    self.name = "Convex lima\u00e7on"
        else:
            self.name = "Rose"
            # m petals traced over half a turn for odd m, 2m over a turn.
            self.trace = 180 if m % 2 else 360

    constant = False

    def radius(self, theta):
        """r (the root of E for a lemniscate) at theta in radians; None where undefined."""
        v = self.f(theta)
        if self.squared:
            return math.sqrt(max(v, 0.0)) if v >= -1e-12 else None
        return v

    def points(self, step_degrees):
        """The curve's point set as (x, y) samples over its trace; a
        lemniscate's both roots."""
        out = []
        f = self.f
        steps = int(round(self.trace / step_degrees))
        for i in range(steps + 1):
            t = math.radians(i * step_degrees)
            v = f(t)
            roots = ([math.sqrt(v), -math.sqrt(v)] if v >= 0 else []) if self.squared else [v]
            for r in roots:
                out.append((r * math.cos(t), r * math.sin(t)))
        return out


_SYMMETRY_CACHE = {}


def symmetries(curve):
    """(origin, polar axis, line theta = pi/2): whether each reflection maps
    the curve's point set onto itself."""
    if curve.key in _SYMMETRY_CACHE:
        return _SYMMETRY_CACHE[curve.key]
    dense = curve.points(0.05)
    cell = 0.05
    grid = {}
    for x, y in dense:
        grid.setdefault((math.floor(x / cell), math.floor(y / cell)), []).append((x, y))

    def on_curve(x, y):
        cx, cy = math.floor(x / cell), math.floor(y / cell)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for px, py in grid.get((cx + dx, cy + dy), ()):
                    if (px - x) ** 2 + (py - y) ** 2 < 0.03 ** 2:
                        return True
        return False

    probes = curve.points(2.5)
    result = tuple(all(on_curve(*m(x, y)) for x, y in probes)
                   for m in (lambda x, y: (-x, -y), lambda x, y: (x, -y), lambda x, y: (-x, y)))
    _SYMMETRY_CACHE[curve.key] = result
    return result


def interval(curve):
    return sp.Interval.Ropen(0, sp.pi * curve.trace / 180) if not curve.spiral else None


_SOLVED = {}


def cached(name, curve, work):
    key = (name, curve.key)
    if key not in _SOLVED:
        _SOLVED[key] = work()
    return _SOLVED[key]


def true_zeros(curve):
    return cached("zeros", curve, lambda: _true_zeros(curve))


def _true_zeros(curve):
    if curve.spiral:
        return {sp.Integer(0)}
    solved = sp.solveset(curve.right, TH, interval(curve))
    if solved is sp.S.EmptySet:
        return set()
    if not isinstance(solved, sp.FiniteSet):
        raise Mismatch("zeros of %s: %s" % (curve.right, solved))
    return set(solved)


def sampled_maximum(curve):
    return cached("maximum", curve, lambda: _sampled_maximum(curve))


def _sampled_maximum(curve):
    f = curve.f
    best = 0.0
    for i in range(curve.trace * 20):
        v = f(math.radians(i / 20))
        best = max(best, math.sqrt(max(v, 0.0)) if curve.squared else abs(v))
    return best


def true_maximum_angles(curve, m):
    return cached("maximum at %d" % m, curve, lambda: _true_maximum_angles(curve, m))


def _true_maximum_angles(curve, m):
    target = curve.right - m ** 2 if curve.squared else curve.right ** 2 - m ** 2
    solved = sp.solveset(target, TH, interval(curve))
    if solved is sp.S.EmptySet:
        return set()
    if not isinstance(solved, sp.FiniteSet):
        raise Mismatch("|r| = %s of %s: %s" % (m, curve.right, solved))
    return set(solved)


SET = re.compile(r"\{(.*)\}")
ITEM = re.compile(r"\[\s*([^\]]*?)\s*\]")


def listed(text, degrees):
    match = SET.search(text)
    if not match:
        raise Mismatch("no set in %r" % text)
    values = []
    for item in ITEM.findall(match.group(1)):
        if degrees and "DEGREES" not in item and item.strip() != "0":
            raise Mismatch("%r is not in degrees" % item)
        if not degrees and "DEGREES" in item:
            raise Mismatch("%r is in degrees in a radian question" % item)
        values.append(sp.nsimplify(to_sympy(item)))
    return values


def same_angles(stated, truth):
    if len(stated) != len(set(stated)):
        raise Mismatch("a value listed twice: %s" % stated)
    return {sp.simplify(v) for v in stated} == {sp.simplify(v) for v in truth}


def vertical_line_ok(line, degrees):
    want = "[THETA] = [90]" + DEGREE_SIGN if degrees else "[THETA] = [PI / 2]"
    return line.endswith(want)


def check_symmetry(lines, curve, degrees):
    origin, axis, vertical = symmetries(curve)
    first = lines.pop(0)
    if first == "Symmetric about the polar axis":
        stated = (False, True, False)
    elif first.startswith("Symmetric about the line "):
        if not vertical_line_ok(first, degrees):
            raise Mismatch("the line of symmetry: %r" % first)
        stated = (False, False, True)
    elif first == "Symmetric about the origin,":
        second = lines.pop(0)
        if not second.startswith("polar axis, and line ") or not vertical_line_ok(second, degrees):
            raise Mismatch("symmetry: %r" % second)
        stated = (True, True, True)
    elif first == "Symmetric about the origin":
        stated = (True, False, False)
    elif first == "Not symmetric about the origin,":
        second = lines.pop(0)
        if not second.startswith("polar axis, or line ") or not vertical_line_ok(second, degrees):
            raise Mismatch("symmetry: %r" % second)
        stated = (False, False, False)
    else:
        raise Mismatch("symmetry line %r" % first)
    if stated != (origin, axis, vertical):
        raise Mismatch("symmetry stated %s, the curve has %s" % (stated, (origin, axis, vertical)))


def check_zeros_and_maximum(lines, curve, degrees):
    zeros_line = lines.pop(0)
    truth = true_zeros(curve)
    if zeros_line == "No values of [THETA] where [r = 0]":
        if truth:
            raise Mismatch("no zeros stated, but r = 0 at %s" % truth)
    else:
        if not zeros_line.startswith("[r = 0] when [THETA] = "):
            raise Mismatch("zeros line %r" % zeros_line)
        if not same_angles(listed(zeros_line, degrees), truth):
            raise Mismatch("zeros %r, SymPy %s" % (zeros_line, truth))
    max_line = lines.pop(0)
    if curve.spiral:
        if max_line != "No maximum [abs(r)]":
            raise Mismatch("the spiral's maximum line %r" % max_line)
        return
    match = re.match(r"\[abs\(r\) = (\d+)\] (.*)$", max_line)
    if not match:
        raise Mismatch("maximum line %r" % max_line)
    m = int(match.group(1))
    if abs(sampled_maximum(curve) - m) > 1e-6:
        raise Mismatch("maximum |r| %d, the trace reaches %s" % (m, sampled_maximum(curve)))
    rest = match.group(2)
    if curve.constant:
        if rest != "for all [THETA]":
            raise Mismatch("a circle r = %s: %r" % (curve.right, rest))
        return
    if not rest.startswith("when [THETA] = "):
        raise Mismatch("maximum line %r" % max_line)
    stated = listed(rest, degrees)
    truth = true_maximum_angles(curve, m)
    if not same_angles(stated, truth):
        raise Mismatch("|r| = %d at %s, SymPy %s" % (m, stated, truth))


def read_equation(text):
    """(right side, squared, spiral restriction) of '[r = E]' or '[(r) ^ 2 = E]', maybe ', [THETA] > 0'."""
    match = re.match(r"^\[(r|\(r\) \^ 2) = (.*?)\](.*)$", text)
    if not match:
        raise Mismatch("not an equation: %r" % text)
    return to_sympy(match.group(2)), match.group(1) != "r", match.group(3)


def check_equation_line(line, curve):
    right, squared, rest = read_equation(line)
    if squared != curve.squared or sp.simplify(right - curve.right) != 0:
        raise Mismatch("the equation %r is not the graph's r = %s" % (line, curve.right))
    if rest != (", [THETA] > 0" if curve.spiral else ""):
        raise Mismatch("after the equation: %r" % rest)


def check_lines(lines, curve, tasks, degrees):
    lines = list(lines)
    if tasks["classify"]:
        name = lines.pop(0)
        if name != curve.name:
            raise Mismatch("classified %r, the equation is a %r" % (name, curve.name))
    if tasks["symmetry"]:
        check_symmetry(lines, curve, degrees)
    if tasks["zeros"]:
        check_zeros_and_maximum(lines, curve, degrees)
    if tasks["equation"]:
        check_equation_line(lines.pop(0), curve)
    if lines:
        raise Mismatch("lines left over: %r" % lines)


POINT = re.compile(r"\((-?[\d.]+(?:e-?\d+)?), (\d+)\u00b0\)")


def described_points(description):
    return [(float(r), int(d)) for r, d in POINT.findall(description)]


def curve_radius_degrees(curve, degrees_value):
    return curve.radius(math.radians(degrees_value))


def figure_matches(description, curve):
    """Every described point is the curve's, and the graph is drawn over the
    curve's whole trace interval."""
    points = described_points(description)
    shown = {d for _, d in points}
    for d in range(0, curve.trace + 1, 15):
        # A lemniscate's r^2 = 0 at the ends of a loop may round to either
        # side of 0: such a point may be shown or left out.
        value = curve.f(math.radians(d))
        boundary = curve.squared and abs(value) < 1e-9
        if not boundary and (d in shown) != (curve_radius_degrees(curve, d) is not None):
            return False
    if any(d > curve.trace or d % 15 for d in shown) or len(shown) != len(points):
        return False
    for r, d in points:
        want = curve_radius_degrees(curve, d)
        if abs(r - want) > 1e-4 * max(1.0, abs(want)):
            return False
    return True


def candidate_curves():
    out = []
    for a in range(1, 8):
        out.append(Curve(sp.Integer(a), False, False))
        out.append(Curve(a * TH, False, False))
    for k in list(range(-7, 0)) + list(range(1, 8)):
        for f in (sp.sin, sp.cos):
            out.append(Curve(k * f(TH), False, False))
    for a in range(1, 8):
        for b in range(1, 8):
            for f in (sp.sin, sp.cos):
                for sign in (1, -1):
                    out.append(Curve(a + sign * b * f(TH), False, False))
    for a in range(1, 8):
        for m in range(2, 7):
            for f in (sp.sin, sp.cos):
                out.append(Curve(a * f(m * TH), False, False))
        for f in (sp.sin, sp.cos):
            out.append(Curve(a * a * f(2 * TH), True, False))
    return out


_CANDIDATES = []


def curve_of_graph(description):
    if not _CANDIDATES:
        _CANDIDATES.extend(candidate_curves())
    found = [c for c in _CANDIDATES if figure_matches(description, c)]
    if len(found) != 1:
        raise Mismatch("%d classic curves fit the given graph" % len(found))
    return found[0]


def tasks_of(directions):
    return {
        "classify": "Classify the curve" in directions,
        "symmetry": "symmetric with respect to" in directions,
        "zeros": "is zero" in directions,
        "equation": "rite the equation" in directions,
        "sketch": "ketch the graph" in directions,
    }


def expected_directions(tasks, graph):
    opening = "Consider each polar %s%s.  " % ("graph" if graph else "equation",
                                              " over the given interval" if tasks["zeros"] else "")
    words = []
    if tasks["classify"]:
        words.append(("Classify the curve", "Classify the curve"))
    if tasks["symmetry"]:
        t = "etermine if the graph is symmetric with respect to the origin, polar axis, and line [THETA]=[PI]/[2]"
        words.append(("D" + t, "d" + t))
    if tasks["zeros"]:
        words.append(("Find the values of [THETA] where [r] is zero", "find the values of [THETA] where [r] is zero"))
        t = "ind the maximum [abs(r)] value and the values of [THETA] where this occurs"
        words.append(("F" + t, "f" + t))
    if tasks["equation"]:
        words.append(("Write the equation", "write the equation"))
    if tasks["sketch"]:
        words.append(("Sketch the graph", "sketch the graph"))
    text = opening
    for k, (capital, lower) in enumerate(words, 1):
        text += capital if k == 1 else lower
        if k < len(words):
            text += "; " + (" and " if k + 1 == len(words) else "")
    return text + "."


INTERVAL = re.compile(r"^(0|0\u00b0) \u2264 \[THETA\] < (\[PI\]|\[2 \* PI\]|180\u00b0|360\u00b0)$")


def check_interval(text, curve, degrees):
    match = INTERVAL.match(text)
    if not match:
        raise Mismatch("the interval %r" % text)
    if (match.group(1) == "0" + DEGREE_SIGN) != degrees:
        raise Mismatch("the interval's unit: %r" % text)
    full = match.group(2) in ("[2 * PI]", "360" + DEGREE_SIGN)
    if full != (curve.trace > 180):
        raise Mismatch("the interval %r for a trace of %d degrees" % (text, curve.trace))
    if match.group(2).startswith("[") == degrees:
        raise Mismatch("the interval's end unit: %r" % text)


def check_question(question, _context):
    directions = question["directions"]
    tasks = tasks_of(directions)
    prompt = question["prompt"]
    graph = "figures" in prompt and prompt.get("figures")
    if directions != expected_directions(tasks, bool(graph)):
        raise Mismatch("directions %r" % directions)
    typed = prompt["typed"].split("\r\n")[0]
    answer = question["answer"]
    degrees = DEGREE_SIGN in typed or "DEGREES" in answer["typed"] or ("[90]" + DEGREE_SIGN) in answer["typed"]
    if graph:
        curve = curve_of_graph(prompt["figures"][0])
        if tasks["zeros"]:
            check_interval(typed, curve, degrees)
    else:
        right, squared, rest = read_equation(typed)
        curve = Curve(right, squared)
        if curve.spiral:
            if rest != ", [THETA] > " + ("0" + DEGREE_SIGN if degrees else "0"):
                raise Mismatch("the spiral's prompt %r" % typed)
        elif tasks["zeros"]:
            if not rest.startswith(", "):
                raise Mismatch("no interval in %r" % typed)
            check_interval(rest[2:], curve, degrees)
        elif rest:
            raise Mismatch("after the equation: %r" % rest)

    def answer_lines(item):
        return [line for line in item["typed"].split("\r\n") if line]

    def check_item(item):
        if tasks["sketch"]:
            figures = item.get("figures") or []
            if len(figures) != 1 or not figure_matches(figures[0], curve):
                raise Mismatch("the sketch is not the prompt's curve over its trace")
        check_lines(answer_lines(item), curve, tasks, degrees)

    check_item(answer)
    if tasks["sketch"] and "answerShape" in question:
        if not figure_matches(question["answerShape"], curve):
            raise Mismatch("the key's overlay is not the prompt's curve")
    for index, choice in enumerate(question["choices"]):
        if index == question["correct"]:
            continue
        try:
            check_item(choice)
        except Mismatch:
            continue
        raise Mismatch("wrong choice %d is right too: %r" % (index, choice["typed"]))


def settings():
    out = [Setting(CLASS, ("--preset", name), name) for name in ("easy", "medium", "hard")]
    for label, values in RECORDS:
        text = ",".join([str(values[0])] + ["b%d" % v for v in values[1:13]] + [str(v) for v in values[13:]])
        out.append(Setting(CLASS, ("--options", text), label, None, 4))
    return out


SETTINGS = settings()
COUNT = 6
# Drawn by `run_all.py PROBE --choose-seeds 0 polar_graphs` from the seeds chosen by
# `--choose-seeds 30 polar_graphs`.
CI_SEEDS = {
    'MPolarGraphingGenerator degrees every equation task --fr': (2,),
    'MPolarGraphingGenerator degrees every equation task --mc': (2,),
    'MPolarGraphingGenerator easy --fr': (1,),
    'MPolarGraphingGenerator easy --mc': (1,),
    'MPolarGraphingGenerator either units graph every task --fr': (1,),
    'MPolarGraphingGenerator either units graph every task --mc': (2,),
    'MPolarGraphingGenerator hard --fr': (1,),
    'MPolarGraphingGenerator hard --mc': (1,),
    'MPolarGraphingGenerator medium --fr': (6,),
    'MPolarGraphingGenerator medium --mc': (2,),
    'MPolarGraphingGenerator radians spiral and centred circle --fr': (2,),
    'MPolarGraphingGenerator radians spiral and centred circle --mc': (2,),
    'MPolarGraphingGenerator sketch without blank grid --fr': (2,),
    'MPolarGraphingGenerator sketch without blank grid --mc': (2,),
    'MPolarGraphingGenerator written answers only --fr': (7,),
    'MPolarGraphingGenerator written answers only --mc': (7,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, sp.SympifyError, IndexError,
          AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
