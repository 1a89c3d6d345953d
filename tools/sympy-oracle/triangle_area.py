"""Checks the questions of the triangle-area type and of its Heron's-formula
topic against SymPy and mpmath.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets of both classes, for both as the catalogue opens them, and for saved
options that reach what no preset does (each kind alone in either format,
the largest and the smallest sides, no units, the simple name), both answer
formats and every seed. Each question is worked out again from its prompt
alone:

- the three givens are read from the line of text ("In △ABC, m∠A = 50°,
  c = 12 cm, b = 9 cm"), or in the diagram format from the figure's
  description ("given angle A 50°, side c 12 cm, ..."), whose measures must
  be exactly the labels written on the figure;
- which of the five kinds the givens make (SSS, SAS, AAS, ASA, SSA), and the
  options allow it; the measures lie in their ranges (sides 4 to the
  longest side of the size, whole or tenths; drawn angles whole, 15 to
  150, and no drawn angle within 5 of a right angle but the two angles of
  Side-Side-Angle);
- the triangle is solved again exactly (SymPy) and evaluated to 50 digits
  (mpmath): no angle below 15 (to the tenth), and Side-Side-Angle data fit
  exactly one triangle;
- the answer is the true area (Heron's formula, ½·b·c·sin A, ...) rounded
  to the nearest tenth, a half tenth up; for the kinds whose other sides a
  student solves first, the three areas ½·b·c·sin A, ½·a·c·sin B and
  ½·a·b·sin C from the solved values rounded to tenths each round to that
  same tenth;
- the answer reads "V unit²" with the unit of the givens, or "V units²"
  without one; every wrong choice is positive, in the same form, and has
  another value than the answer and than each other;
- a figure is drawn to scale: its vertices make the triangle's angles
  (within half a degree) and its sides in proportion (within 1 %);
- the lead-in, the directions and the description (which names the kind
  when exactly one is allowed, as far as the set's 55 bytes keep it).

Every disagreement fails the run.
"""

import re
from math import atan2, degrees, hypot

import mpmath
import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs, memoized

BASE = "MLawOfSinesAreaGeneratorZPC"
VARIANT = "MHeronsFormulaGeneratorZPC"
LONGEST = (10, 12, 14, 16, 18, 20, 25, 50, 100, 200)
KINDS = ("SSS", "SAS", "AAS", "ASA", "SSA")
LEAD_IN = "Find the area to the nearest tenth: "
DIRECTIONS = "Find the area of each triangle to the nearest tenth."
DESCRIPTION = "Laws of Sines and Cosines - Area of Triangles"
UNITS = ("cm", "m", "km", "in", "ft", "yd", "mi")
DIGITS = 50
mpmath.mp.dps = DIGITS

ANGLE_ITEM = re.compile(r"^\[measure of angle ([A-Z])\] = (\d+(?:\.\d)?)\u00b0$")
SIDE_ITEM = re.compile(r"^([a-z]) = (\d+(?:\.\d)?)(?: (\w+))?$")
NAME = re.compile(r"^In \[triangle ([A-Z]{3})\], ")
DESCRIBED = re.compile(r"^Triangle ([A-Z]{3}) drawn to scale; given (.+); vertices (.+)$")
GIVEN_ANGLE = re.compile(r"^angle ([A-Z]) (\d+(?:\.\d)?)\u00b0$")
GIVEN_SIDE = re.compile(r"^side ([a-z]) (\d+(?:\.\d)?)(?: (\w+))?$")
VERTICES = re.compile(r"([A-Z]) \((-?\d+\.\d), (-?\d+\.\d)\)")
AREA = re.compile(r"^(\d+(?:\.\d)?) (\w+)\u00b2$")


def rational(text):
    return sp.Rational(text)


@memoized
def sin_deg(x):
    return sp.sin(sp.pi * x / 180)


@memoized
def num(expr):
    return mpmath.mpf(str(sp.N(expr, DIGITS + 10)))


def tenths(x):
    """x (an mpf) to the nearest tenth, a half tenth up, as a Rational."""
    return sp.Rational(int(mpmath.floor(x * 10 + mpmath.mpf(1) / 2)), 10)


def tenths_exact(expr):
    """A SymPy value to the nearest tenth, a half tenth up, deciding an exact
    half tenth exactly."""
    scaled = sp.nsimplify(expr * 10) if expr.is_Rational else None
    if scaled is not None and scaled.is_Rational:
        return sp.Rational(sp.floor(scaled + sp.Rational(1, 2)), 10)
    return tenths(num(expr))


def read_text_prompt(typed):
    line = typed.split("\r\n")[0]
    letters = None
    match = NAME.match(line)
    if match:
        letters = match.group(1)
        line = line[match.end():]
    angles, sides, units = {}, {}, set()
    for item in line.split(",  "):
        m = ANGLE_ITEM.match(item)
        if m:
            angles[m.group(1)] = m.group(2)
            continue
        m = SIDE_ITEM.match(item)
        if not m:
            raise Mismatch("an item of the prompt that is neither an angle nor a side: %r" % item)
        sides[m.group(1)] = m.group(2)
        units.add(m.group(3))
    return letters, angles, sides, units, None


def read_figure(question):
    prompt = question["prompt"]
    figures = prompt.get("figures") or []
    if len(figures) != 1:
        raise Mismatch("a diagram prompt with %d described figures" % len(figures))
    m = DESCRIBED.match(figures[0])
    if not m:
        raise Mismatch("an unreadable figure description: %r" % figures[0])
    letters, given, where = m.groups()
    angles, sides, units, shown = {}, {}, set(), []
    for item in given.split(", "):
        a = GIVEN_ANGLE.match(item)
        if a:
            angles[a.group(1)] = a.group(2)
            shown.append(a.group(2) + "\u00b0")
            continue
        s = GIVEN_SIDE.match(item)
        if not s:
            raise Mismatch("an unreadable given measure %r" % item)
        sides[s.group(1)] = s.group(2)
        units.add(s.group(3))
        shown.append(s.group(2) + (" " + s.group(3) if s.group(3) else ""))
    labels = [line for line in prompt["typed"].split("\r\n") if line]
    if sorted(labels) != sorted(shown):
        raise Mismatch("the figure's labels %r are not its given measures %r" % (labels, shown))
    vertices = {}
    items = VERTICES.findall(where)
    if ", ".join("%s (%s, %s)" % item for item in items) != where.strip():
        raise Mismatch("unreadable vertices %r" % where)
    for letter, x, y in items:
        vertices[letter] = (float(x), float(y))
    if sorted(vertices) != sorted(letters):
        raise Mismatch("the figure's vertices %r are not its letters %s" % (sorted(vertices), letters))
    return letters, angles, sides, units, vertices


def kind_of(angles, sides):
    """The kind and the givens in its own terms: the letters (upper case) of
    the angles and sides as the kind names them."""
    side_letters = [s.upper() for s in sides]
    if len(angles) + len(sides) != 3:
        raise Mismatch("%d measures given" % (len(angles) + len(sides)))
    if len(set(side_letters)) != len(side_letters):
        raise Mismatch("a side given twice")
    if not angles:
        return "SSS"
    if len(angles) == 1:
        if len(sides) != 2:
            raise Mismatch("one angle with %d sides" % len(sides))
        (angle,) = angles
        return "SSA" if angle in side_letters else "SAS"
    if len(angles) == 2 and len(sides) == 1:
        return "AAS" if side_letters[0] in angles else "ASA"
    raise Mismatch("three angles given")


def solve(kind, letters, angles, sides):
    """Exact angles A, B, C and sides a, b, c (SymPy) in the triangle's own
    letters, and the kind's rounded solved values for the three estimates
    (or None)."""
    ang = {k: rational(v) for k, v in angles.items()}
    sid = {k.upper(): rational(v) for k, v in sides.items()}
    X, Y, Z = letters
    if kind == "SSS":
        a, b, c = (sid[v] for v in letters)
        if not (a < b + c and b < a + c and c < a + b):
            raise Mismatch("sides %s, %s, %s break the triangle inequality" % (a, b, c))
        s = (a + b + c) / 2
        area = sp.sqrt(s * (s - a) * (s - b) * (s - c))
        A = sp.acos((b**2 + c**2 - a**2) / (2 * b * c)) * 180 / sp.pi
        B = sp.acos((a**2 + c**2 - b**2) / (2 * a * c)) * 180 / sp.pi
        return {X: A, Y: B, Z: 180 - A - B}, {X: a, Y: b, Z: c}, area, None
    if kind == "SAS":
        (V,) = ang
        U, W = [v for v in letters if v != V]
        p, q = sid[U], sid[W]
        opposite = sp.sqrt(p**2 + q**2 - 2 * p * q * sp.cos(sp.pi * ang[V] / 180))
        area = p * q * sin_deg(ang[V]) / 2
        # The angle opposite p: by the law of cosines.
        angU = sp.acos((q**2 + opposite**2 - p**2) / (2 * q * opposite)) * 180 / sp.pi
        return {V: ang[V], U: angU, W: 180 - ang[V] - angU}, {V: opposite, U: p, W: q}, area, None
    if kind in ("AAS", "ASA"):
        P, Q = list(ang)
        R = [v for v in letters if v not in ang][0]
        angs = {P: ang[P], Q: ang[Q], R: 180 - ang[P] - ang[Q]}
        (S,) = sid
        ratio = sid[S] / sin_deg(angs[S])
        exact = {v: (sid[S] if v == S else ratio * sin_deg(angs[v])) for v in letters}
        area = exact[P] * exact[Q] * sin_deg(angs[R]) / 2
        rounded_sides = {v: (sid[S] if v == S else tenths(num(exact[v]))) for v in letters}
        rounded_angles = {v: angs[v] for v in letters}
        return angs, exact, area, (rounded_angles, rounded_sides)
    # SSA: the angle V opposite the side v, with the other side w beside it.
    (V,) = ang
    W = [s for s in sid if s != V][0]
    U = [v for v in letters if v not in (V, W)][0]
    A, a, c = ang[V], sid[V], sid[W]
    height = c * sin_deg(A)
    one = a > c if A >= 90 else (a >= c or sp.simplify(a - height) == 0)
    if not one:
        raise Mismatch("side-side-angle data m∠%s = %s, %s = %s, %s = %s fit %s triangles"
                       % (V, A, V.lower(), a, W.lower(), c, "no" if num(a) < num(height) else "two"))
    C = sp.asin(c * sin_deg(A) / a) * 180 / sp.pi
    B = 180 - A - C
    b = a * sin_deg(B) / sin_deg(A)
    area = a * c * sin_deg(B) / 2
    # As a student works it: C to tenths, B from it, b from the rounded B.
    rC = tenths(num(C))
    rB = 180 - A - rC
    rb = tenths(num(a * sin_deg(rB) / sin_deg(A)))
    return ({V: A, W: C, U: B}, {V: a, W: c, U: b}, area,
            ({V: A, W: rC, U: rB}, {V: a, W: c, U: rb}))


def check_measures(kind, letters, angles, sides, options):
    longest = LONGEST[options[1]]
    for letter, text in sides.items():
        value = rational(text)
        if not (4 <= value <= longest):
            raise Mismatch("side %s = %s outside 4 to %d" % (letter, text, longest))
    for letter, text in angles.items():
        value = rational(text)
        if not value.is_Integer or not (15 <= value <= 150):
            raise Mismatch("angle %s = %s is no whole number of degrees from 15 to 150" % (letter, text))
        if kind in ("SAS", "AAS", "ASA") and abs(value - 90) < 5:
            raise Mismatch("angle %s = %s is within 5 of a right angle" % (letter, text))


def check_scale(vertices, angs, sids, letters):
    pts = {v: vertices[v] for v in letters}
    # Every figure is similar to the exact triangle: the given sides, or
    # the given angles with any base, or (Side-Side-Angle) the unrounded
    # third side.
    tolerance = 0.01
    angle_tolerance = 0.5
    for v in letters:
        others = [u for u in letters if u != v]
        (x0, y0), (x1, y1), (x2, y2) = pts[v], pts[others[0]], pts[others[1]]
        drawn = abs(degrees(atan2(y1 - y0, x1 - x0) - atan2(y2 - y0, x2 - x0))) % 360
        drawn = min(drawn, 360 - drawn)
        if abs(drawn - float(num(angs[v]))) > angle_tolerance:
            raise Mismatch("the figure's angle at %s is %.2f, not %s" % (v, drawn, sp.N(angs[v], 6)))
    lengths = {}
    for v in letters:
        u, w = [x for x in letters if x != v]
        lengths[v] = hypot(pts[u][0] - pts[w][0], pts[u][1] - pts[w][1])
    scale = lengths[letters[0]] / float(num(sids[letters[0]]))
    for v in letters:
        if abs(lengths[v] / float(num(sids[v])) / scale - 1) > tolerance:
            raise Mismatch("the figure's side %s is out of proportion" % v.lower())


def read_area(text, unit):
    m = AREA.match(text)
    if not m:
        raise Mismatch("an area that does not read 'V unit²': %r" % text)
    value, shown_unit = m.groups()
    if shown_unit != (unit or "units"):
        raise Mismatch("the area %r is not in %s²" % (text, unit or "units"))
    return rational(value)


def expected_description(options):
    allowed = [KINDS[i] for i in range(5) if options[5 + i]]
    text = DESCRIPTION + (" - Given " + allowed[0] if len(allowed) == 1 else "")
    return fitted_description(text)


def check_question(question, options):
    if question["leadIn"] != LEAD_IN:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != DIRECTIONS:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != expected_description(options):
        raise Mismatch("description %r" % question["description"])

    if options[2] == 0:
        letters, angles, sides, units, vertices = read_figure(question)
    else:
        letters, angles, sides, units, vertices = read_text_prompt(question["prompt"]["typed"])
        if bool(options[4]) == (letters is not None):
            raise Mismatch("the triangle's name is %sshown with the simple name %s"
                           % ("" if letters else "not ", "on" if options[4] else "off"))
        if letters is None:
            letters = "ABC"
    if options[4] and sorted(letters) != ["A", "B", "C"]:
        raise Mismatch("the triangle %s is not named ABC" % letters)
    if not (set(angles) | {s.upper() for s in sides}) <= set(letters):
        raise Mismatch("measures %r %r name letters outside %s" % (angles, sides, letters))
    if len(units) != 1:
        raise Mismatch("the sides carry several units %r" % units)
    (unit,) = units
    if bool(unit) != bool(options[3]) or unit and unit not in UNITS:
        raise Mismatch("the unit %r with units %s" % (unit, "on" if options[3] else "off"))

    kind = kind_of(angles, sides)
    if not options[5 + KINDS.index(kind)]:
        raise Mismatch("the kind %s is not allowed" % kind)
    check_measures(kind, letters, angles, sides, options)
    angs, sids, area, rounded = solve(kind, letters, angles, sides)
    # The angles as the kind's solving gives them (to tenths where it rounds).
    if kind == "SSS":
        X, Y, Z = letters
        checked = {X: tenths(num(angs[X])), Z: tenths(num(angs[Z]))}
        checked[Y] = 180 - checked[X] - checked[Z]
    elif rounded:
        checked = rounded[0]
    else:
        checked = angs
    for v in letters:
        if num(checked[v]) < 15:
            raise Mismatch("the angle at %s is %s, below 15 degrees" % (v, sp.N(checked[v], 8)))
    if kind == "ASA":
        for s in letters:
            if s.lower() not in sides and rounded[1][s] < 3:
                raise Mismatch("the solved side %s is below 3" % s.lower())
    answer = tenths_exact(sp.nsimplify(area) if area.is_Rational else area)
    if rounded:
        r_angles, r_sides = rounded
        X, Y, Z = letters
        # Side x lies opposite vertex X: ½·y·z·sin X and so on.
        estimates = {tenths(num(r_sides[Y] * r_sides[Z] * sin_deg(r_angles[X]) / 2)),
                     tenths(num(r_sides[X] * r_sides[Z] * sin_deg(r_angles[Y]) / 2)),
                     tenths(num(r_sides[X] * r_sides[Y] * sin_deg(r_angles[Z]) / 2))}
        if estimates != {answer}:
            raise Mismatch("the areas from the rounded solved values %s are not all %s"
                           % (sorted(map(float, estimates)), answer))
    if vertices:
        check_scale(vertices, angs, sids, letters)

    shown = read_area(question["answer"]["typed"], unit)
    if shown != answer:
        raise Mismatch("answer %s, but the area is %s to the tenth (%s)" % (shown, answer, sp.N(area, 12)))

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    values = []
    for choice in choices:
        value = read_area(choice, unit)
        if value <= 0:
            raise Mismatch("the choice %r is not positive" % choice)
        if value in values:
            raise Mismatch("the choice %r has the value of the answer or of another choice" % choice)
        values.append(value)


def options_of(values):
    return tuple(int(v) for v in values.split(","))


# Saved order: multiple choice, size, format, units, simple name, then the
# kinds SSS, SAS, AAS, ASA, SSA.
PRESETS = {
    "easy": (0, 2, 0, 0, 1, 0, 1, 0, 0, 0),
    "medium": (0, 3, 0, 1, 0, 1, 1, 1, 1, 1),
    "hard": (0, 4, 1, 1, 0, 1, 0, 1, 1, 1),
}
OWN = {
    BASE: (0, 3, 0, 1, 0, 0, 1, 0, 0, 0),
    VARIANT: (0, 3, 0, 1, 0, 1, 1, 0, 0, 0),
}
RUNS = {}
for index, name in enumerate(KINDS):
    flags = ["0"] * 5
    flags[index] = "1"
    RUNS["%s diagram" % name] = "0,5,0,1,0," + ",".join(flags)
    RUNS["%s text plain" % name] = "0,6,1,0,1," + ",".join(flags)
    RUNS["%s largest" % name] = "0,9,1,1,0," + ",".join(flags)
RUNS["all smallest diagram"] = "0,0,0,1,1,1,1,1,1,1"
RUNS["all largest diagram"] = "0,9,0,0,0,1,1,1,1,1"
RUNS["two kinds text"] = "0,7,1,1,0,0,0,1,0,1"

SETTINGS = (
    [Setting(cls, ("--preset", preset), preset, PRESETS[preset]) for cls in (BASE, VARIANT) for preset in PRESETS]
    + [Setting(cls, (), "own options", OWN[cls]) for cls in (BASE, VARIANT)]
    + [Setting(BASE, ("--options", values), run, options_of(values), 4) for run, values in RUNS.items()]
)
COUNT = 12
# Chosen by `run_all.py PROBE --choose-seeds 30 triangle_area`.
CI_SEEDS = {
    'MHeronsFormulaGeneratorZPC easy --fr': (8,),
    'MHeronsFormulaGeneratorZPC easy --mc': (8,),
    'MHeronsFormulaGeneratorZPC hard --fr': (13,),
    'MHeronsFormulaGeneratorZPC hard --mc': (13,),
    'MHeronsFormulaGeneratorZPC medium --fr': (22,),
    'MHeronsFormulaGeneratorZPC medium --mc': (22,),
    'MHeronsFormulaGeneratorZPC own options --fr': (4,),
    'MHeronsFormulaGeneratorZPC own options --mc': (4,),
    'MLawOfSinesAreaGeneratorZPC AAS diagram --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC AAS diagram --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC AAS largest --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC AAS largest --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC AAS text plain --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC AAS text plain --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC ASA diagram --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC ASA diagram --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC ASA largest --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC ASA largest --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC ASA text plain --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC ASA text plain --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC SAS diagram --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC SAS diagram --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC SAS largest --fr': (4,),
    'MLawOfSinesAreaGeneratorZPC SAS largest --mc': (4,),
    'MLawOfSinesAreaGeneratorZPC SAS text plain --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC SAS text plain --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC SSA diagram --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC SSA diagram --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC SSA largest --fr': (2,),
    'MLawOfSinesAreaGeneratorZPC SSA largest --mc': (2,),
    'MLawOfSinesAreaGeneratorZPC SSA text plain --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC SSA text plain --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC SSS diagram --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC SSS diagram --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC SSS largest --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC SSS largest --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC SSS text plain --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC SSS text plain --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC all largest diagram --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC all largest diagram --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC all smallest diagram --fr': (1,),
    'MLawOfSinesAreaGeneratorZPC all smallest diagram --mc': (1,),
    'MLawOfSinesAreaGeneratorZPC easy --fr': (8,),
    'MLawOfSinesAreaGeneratorZPC easy --mc': (8,),
    'MLawOfSinesAreaGeneratorZPC hard --fr': (13,),
    'MLawOfSinesAreaGeneratorZPC hard --mc': (13,),
    'MLawOfSinesAreaGeneratorZPC medium --fr': (22,),
    'MLawOfSinesAreaGeneratorZPC medium --mc': (22,),
    'MLawOfSinesAreaGeneratorZPC own options --fr': (26,),
    'MLawOfSinesAreaGeneratorZPC own options --mc': (26,),
    'MLawOfSinesAreaGeneratorZPC two kinds text --fr': (2,),
    'MLawOfSinesAreaGeneratorZPC two kinds text --mc': (2,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, IndexError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
