"""Checks the trigonometric-graphs questions against SymPy.

`PROBE generate MGraphTrigGeneratorZPC ...` (and its two variants) prints
one question a line as JSON, for every preset, option sets that reach what
the presets leave out (properties without a graph, one property stated
bare, the minimum and maximum, degrees with every property, a graph without
the blank plane) and both answer formats. A figure prints as the text of
its labels and, under "figures" ("workShape" and "answerShape" for the
blank plane and the key's overlay), as its description for a reader who
cannot see it: a coordinate plane names the points its curve passes through
(exactly at whole values, or approximately, rounded to hundredths).

What is read and checked:

- the prompt "y = A·f(Bθ + C) + D": f one of the functions the options
  allow, A, B, C, D read off the expression;
- every stated property, worked out again: the amplitude |A| for sine and
  cosine ("None" otherwise); the period 360/|B| (2π/|B| in radians), half
  of it for tangent and cotangent, rounded to tenths in degrees; the phase
  shift -C/B with "Right" for a positive and "Left" for a negative one; the
  vertical shift D with "Up" or "Down"; the minimum and maximum D ∓ |A| for
  sine and cosine; each stated vertical asymptote a real pole (the
  denominator of f, written in sines and cosines, vanishes there exactly),
  the two in ascending order and one pole spacing (180°/|B|) apart; the
  transformation sentence, whose steps applied in order to f(θ) give the
  prompt's function at every sample angle;
- graphs: every point the correct graph and the key's overlay pass through
  lies on the function; the blank plane is empty; each wrong graph passes
  through some point off the function, so it is another curve;
- property choices: no wrong choice states what the answer states;
- lead-in, directions and description are the texts of what is asked.

Every disagreement fails the run.
"""

import math
import re
from fractions import Fraction

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MGraphTrigGeneratorZPC"
DILATIONS = "MGraphTrigDilationsGenerator"
TRANSLATIONS = "MGraphTrigTranslationsGenerator"
T = sp.Symbol("t", real=True)

# Saved order of the 23 options.
NAMES = ("mc units amp per phase vert neg sin cos tan csc sec cot graph findAmp findPer blank findPhase "
         "findVert describe minMax asym domain").split()
DEFAULTS = dict(zip(NAMES, (0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0)))
PRESET_VALUES = {
    "easy": dict(units=0, sin=1, cos=0, tan=0, csc=0, sec=0, cot=0, amp=1, per=0, phase=1, vert=1, neg=0, domain=0,
                 graph=1, blank=1, findAmp=0, findPer=0, findPhase=0, findVert=0, describe=0, minMax=0, asym=0),
    "medium": dict(units=1, sin=1, cos=1, tan=1, csc=0, sec=0, cot=0, amp=1, per=1, phase=1, vert=1, neg=0, domain=1,
                   graph=1, blank=1, findAmp=1, findPer=1, findPhase=1, findVert=1, describe=1, minMax=0, asym=0),
    "hard": dict(units=1, sin=0, cos=0, tan=0, csc=1, sec=1, cot=1, amp=1, per=1, phase=1, vert=1, neg=1, domain=1,
                 graph=1, blank=1, findAmp=1, findPer=1, findPhase=1, findVert=1, describe=1, minMax=0, asym=1),
}
VARIANTS = {
    DILATIONS: dict(amp=1, per=1, phase=0, vert=0),
    TRANSLATIONS: dict(amp=0, per=0, phase=1, vert=1),
}
FUNCTIONS = ("sin", "cos", "tan", "csc", "sec", "cot")
FLAGS = ("sin", "cos", "tan", "csc", "sec", "cot")


def options_of(changes):
    out = dict(DEFAULTS)
    out.update(changes)
    return out


def record(changes):
    values = options_of(changes)
    return ",".join(str(values[name]) for name in NAMES)


RECORDS = [
    ("degree properties, no graph", dict(units=0, sin=1, cos=1, tan=1, csc=1, sec=1, cot=1, vert=1, neg=1, graph=0,
                                         blank=0, findAmp=1, findPer=1, findPhase=1, findVert=1, describe=1,
                                         minMax=1, asym=1)),
    ("radian properties, no graph", dict(units=1, sin=1, cos=1, tan=1, csc=1, sec=1, cot=1, vert=1, neg=1, graph=0,
                                         blank=0, findAmp=1, findPer=1, findPhase=1, findVert=1, describe=1,
                                         minMax=1, asym=1)),
    ("asymptotes bare", dict(units=0, tan=1, csc=1, sec=1, cot=1, vert=1, graph=0, blank=0, asym=1)),
    ("phase shift bare radians", dict(units=1, neg=1, graph=0, blank=0, findPhase=1)),
    ("transformations bare", dict(units=1, vert=1, neg=1, tan=1, cot=1, graph=0, blank=0, describe=1)),
    ("period bare degrees", dict(units=0, tan=1, cot=1, sec=1, graph=0, blank=0, findPer=1)),
    ("min and max", dict(units=0, vert=1, sec=1, graph=0, blank=0, minMax=1)),
    ("degree graphs with properties", dict(units=0, sin=1, cos=1, tan=1, csc=1, sec=1, cot=1, vert=1, neg=1,
                                           graph=1, blank=0, findAmp=1, findPer=1, findPhase=1, findVert=1,
                                           minMax=1, asym=1, domain=1)),
    ("radian graphs mostly positive", dict(units=1, sin=1, cos=1, tan=1, csc=1, sec=1, cot=1, vert=1, neg=1,
                                           graph=1, blank=1, domain=0)),
]

PROMPT = re.compile(r"^\[y = (.+)\]$")
POINT = re.compile(r"x = (-?\d+(?:\.\d+)?), y = (-?\d+(?:\.\d+)?)")
BRACKET = re.compile(r"^\[(.*)\]$")
# Whole values are whole within this in the description; others are rounded
# to hundredths.
EXACT_TOLERANCE = 1e-6 + 1e-9
ROUNDED_TOLERANCE = 0.005 + 1e-9
SAMPLE_ANGLES = (-31.7, 12.9, 47.3, 101.9, 173.3, 250.1)


def math_value(text):
    """A bracketed mathematics item of typed text as a SymPy number."""
    text = re.sub(r"(\d)PI", r"\1*pi", text).replace("PI", "pi")
    return exact(parse_expr(text, transformations=TRANSFORMS, local_dict={"pi": sp.pi}))


def exact(value):
    """The value with any decimal made a rational; exact values stay as
    they are (nsimplify could rewrite a multiple of π as a power product)."""
    value = sp.sympify(value)
    return sp.nsimplify(value, rational=True) if value.has(sp.Float) else sp.simplify(value)


def item(text, what):
    match = BRACKET.match(text.strip())
    if not match:
        raise Mismatch("%s: %r is not one mathematics item" % (what, text))
    return math_value(match.group(1))


def read_prompt(text, options):
    """(f name, A, B, C, D) of the prompt; the trigonometric function is kept
    unevaluated, so that no shift is folded into another function."""
    match = PROMPT.match(text)
    if not match:
        raise Mismatch("prompt %r" % text)
    body = re.sub(r"(\d)PI", r"\1*pi", match.group(1)).replace("PI", "pi")
    body = re.sub(r"(\d)THETA", r"\1*t", body).replace("THETA", "t")
    held = {name: sp.Function(name.upper()) for name in FUNCTIONS}
    expression = parse_expr(body, transformations=TRANSFORMS, local_dict={"t": T, "pi": sp.pi, **held})
    applied = [a for a in expression.atoms(sp.Function) if a.func.__name__.lower() in FUNCTIONS]
    if len(applied) != 1:
        raise Mismatch("prompt %r holds %d trigonometric functions" % (text, len(applied)))
    g = applied[0]
    name = g.func.__name__.lower()
    if not options[FLAGS[FUNCTIONS.index(name)]]:
        raise Mismatch("prompt %r uses %s, which the options do not allow" % (text, name))
    argument = sp.expand(g.args[0])
    b = argument.coeff(T)
    c = exact(argument - b * T)
    if c.has(T) or b == 0:
        raise Mismatch("argument %r is not Bθ + C" % argument)
    d = exact(expression.subs(g, 0))
    a = exact((expression - d) / g)
    if a.has(T) or a.free_symbols:
        raise Mismatch("prompt %r is not A·f(Bθ + C) + D" % text)
    return name, a, b, c, d


def turn(name):
    return 180 if name in ("tan", "cot") else 360


def angle(options, degrees):
    """An angle of degrees in the set's unit."""
    return sp.Rational(degrees) if options["units"] == 0 else sp.Rational(degrees) * sp.pi / 180


def numeric_function(name, a, b, c, d, options):
    """The prompt's function of a float angle in the set's unit."""
    scale = math.pi / 180 if options["units"] == 0 else 1.0
    fa, fb, fc, fd = (float(v) for v in (a, b, c, d))
    base = {
        "sin": math.sin, "cos": math.cos, "tan": math.tan,
        "csc": lambda u: 1 / math.sin(u), "sec": lambda u: 1 / math.cos(u), "cot": lambda u: 1 / math.tan(u),
    }[name]

    def value(x):
        try:
            return fa * base(scale * (fb * x + fc)) + fd
        except ZeroDivisionError:
            return float("nan")

    return value


def base_function(name, options):
    scale = math.pi / 180 if options["units"] == 0 else 1.0
    return {
        "sin": lambda u: math.sin(scale * u), "cos": lambda u: math.cos(scale * u),
        "tan": lambda u: math.tan(scale * u), "csc": lambda u: 1 / math.sin(scale * u),
        "sec": lambda u: 1 / math.cos(scale * u), "cot": lambda u: 1 / math.tan(scale * u),
    }[name]


# --- Property lines ------------------------------------------------------------------------

def degree_amount(text, what):
    """A degree amount "[v]°" rounded to tenths."""
    if not text.endswith("°"):
        raise Mismatch("%s: %r has no degree sign" % (what, text))
    return item(text[:-1], what)


def tenths(value):
    """Rounded to tenths, halves away from zero, as the program rounds."""
    value = exact(value)
    scaled = sp.floor(abs(value) * 10 + sp.Rational(1, 2))
    return sp.sign(value) * sp.Rational(scaled, 10)


def check_period(text, name, b, options):
    period = sp.Abs(sp.Rational(turn(name)) / b)
    if options["units"] == 0:
        shown = degree_amount(text, "period")
        if shown != tenths(period):
            raise Mismatch("period %s, not %s" % (shown, tenths(period)))
    else:
        shown = item(text, "period")
        if sp.simplify(shown - period * sp.pi / 180) != 0:
            raise Mismatch("period %s, not %s" % (shown, period * sp.pi / 180))


def check_phase(text, b, c, options):
    if c == 0:
        if text != "None":
            raise Mismatch("phase shift %r of a function without one" % text)
        return
    shift = -c / b
    side, _, amount = text.partition(" ")
    if side != ("Right" if shift > 0 else "Left"):
        raise Mismatch("phase shift %r of %s" % (text, shift))
    if options["units"] == 0:
        shown = degree_amount(amount, "phase shift")
        if shown != tenths(abs(shift)):
            raise Mismatch("phase shift %s, not %s" % (shown, tenths(abs(shift))))
    elif sp.simplify(item(amount, "phase shift") - abs(shift)) != 0:
        raise Mismatch("phase shift %r, not %s" % (amount, abs(shift)))


def check_vertical(text, d):
    if d == 0:
        if text != "None":
            raise Mismatch("vertical shift %r of a function without one" % text)
        return
    side, _, amount = text.partition(" ")
    if side != ("Up" if d > 0 else "Down") or item(amount, "vertical shift") != abs(d):
        raise Mismatch("vertical shift %r of %s" % (text, d))


def check_amplitude(text, name, a):
    if name in ("sin", "cos"):
        if item(text, "amplitude") != abs(a):
            raise Mismatch("amplitude %r, not %s" % (text, abs(a)))
    elif text != "None":
        raise Mismatch("amplitude %r of %s" % (text, name))


def denominator(name, u):
    """The denominator of f(u) written in sines and cosines."""
    v = sp.Dummy("u")
    written = {"tan": sp.sin(v) / sp.cos(v), "cot": sp.cos(v) / sp.sin(v), "sec": 1 / sp.cos(v),
               "csc": 1 / sp.sin(v)}[name]
    return sp.fraction(sp.together(written))[1].subs(v, u)


def check_asymptotes(lines, name, b, c, options):
    if name in ("sin", "cos"):
        if lines != ["None"]:
            raise Mismatch("asymptotes %r of %s" % (lines, name))
        return
    if len(lines) != 2:
        raise Mismatch("asymptotes %r are not two" % lines)
    values = []
    for line in lines:
        match = re.match(r"^\[x = (.+)\]$", line)
        if not match:
            raise Mismatch("asymptote %r" % line)
        x = math_value(match.group(1))
        u = b * x + c
        if options["units"] == 0:
            u = u * sp.pi / 180
        if sp.simplify(denominator(name, u)) != 0:
            raise Mismatch("x = %s is no pole of %s" % (x, name))
        values.append(x)
    if not values[0] < values[1]:
        raise Mismatch("asymptotes %r are not in ascending order" % lines)
    spacing = angle(options, 180) / abs(b)
    if sp.simplify(values[1] - values[0] - spacing) != 0:
        raise Mismatch("asymptotes %r are not neighbouring poles (%s apart)" % (lines, spacing))


STEP = re.compile(r"^(vertically stretch by|vertically shrink by|horizontally stretch by|horizontally shrink by|"
                  r"translate left|translate right|translate up|translate down) (\[.+\])$")


def check_transformations(sentence, name, a, b, c, d, options):
    """The sentence's steps, in order, from f(θ) to the prompt's function;
    each word agrees with its amount, and the composition is the function."""
    parts = [p.strip() for p in re.sub(r"\s+", " ", sentence).split(", ")]
    if parts[0] != "Starting with [%s(THETA)]" % name:
        raise Mismatch("sentence %r does not start with %s(θ)" % (sentence, name))
    f = base_function(name, options)
    g = f
    for part in parts[1:]:
        if part in ("reflect across x-axis", "reflect across y-axis"):
            previous = g
            g = (lambda h: lambda x: -h(x))(previous) if part.endswith("x-axis") else \
                (lambda h: lambda x: h(-x))(previous)
            continue
        match = STEP.match(part)
        if not match:
            raise Mismatch("step %r of %r" % (part, sentence))
        word, amount_text = match.groups()
        amount = item(amount_text, "step")
        if amount <= 0:
            raise Mismatch("step %r with a non-positive amount" % part)
        if word.endswith("stretch by") and word.startswith("vertically") and not amount > 1:
            raise Mismatch("a vertical stretch by %s" % amount)
        if word == "vertically shrink by" and not amount < 1:
            raise Mismatch("a vertical shrink by %s" % amount)
        if word == "horizontally stretch by" and not amount > 1:
            raise Mismatch("a horizontal stretch by %s" % amount)
        if word == "horizontally shrink by" and not amount < 1:
            raise Mismatch("a horizontal shrink by %s" % amount)
        k = float(amount)
        previous = g
        if word.startswith("vertically"):
            g = (lambda h, k: lambda x: k * h(x))(previous, k)
        elif word.startswith("horizontally"):
            g = (lambda h, k: lambda x: h(x / k))(previous, k)
        elif word == "translate left":
            g = (lambda h, k: lambda x: h(x + k))(previous, k)
        elif word == "translate right":
            g = (lambda h, k: lambda x: h(x - k))(previous, k)
        elif word == "translate up":
            g = (lambda h, k: lambda x: h(x) + k)(previous, k)
        else:
            g = (lambda h, k: lambda x: h(x) - k)(previous, k)
    wanted = numeric_function(name, a, b, c, d, options)
    scale = 1.0 if options["units"] == 0 else math.pi / 180
    for degrees in SAMPLE_ANGLES:
        x = degrees * scale
        try:
            got = g(x)
        except ZeroDivisionError:
            got = float("nan")
        want = wanted(x)
        if math.isnan(want) or abs(want) > 1e6:
            continue
        if not abs(got - want) <= 1e-6 * max(1.0, abs(want)):
            raise Mismatch("the sentence %r gives %s at %s, the function %s" % (sentence, got, x, want))


def property_lines(text, options):
    """{property: text or lines} of a stated property list."""
    lines = text.split("\r\n")
    asked = [key for key in ("findAmp", "findPer", "findPhase", "findVert", "minMax", "asym", "describe")
             if options[key]]
    count = len(asked) + (1 if options["minMax"] else 0)
    labelled = count > 1 or options["graph"]
    out = {}
    if not labelled:
        key = asked[0]
        out[key] = lines if key in ("asym", "describe") else lines[0]
        if key not in ("asym", "describe") and len(lines) != 1:
            raise Mismatch("one property in %d lines: %r" % (len(lines), text))
        return out
    labels = (("Amplitude: ", "findAmp"), ("Period: ", "findPer"), ("Phase shift: ", "findPhase"),
              ("Vert. shift: ", "findVert"), ("Min: ", "min"), ("Max: ", "max"), ("Vert asym: ", "asym"))
    i = 0
    while i < len(lines):
        line = lines[i]
        if line == "Transformations:":
            out["describe"] = lines[i + 1:]
            break
        for label, key in labels:
            if line.startswith(label):
                if key in out:
                    raise Mismatch("%r stated twice" % label)
                out[key] = line[len(label):]
                if key == "asym" and out[key] != "None":
                    out[key] = [out[key], lines[i + 1]]
                    i += 1
                break
        else:
            raise Mismatch("line %r of %r" % (line, text))
        i += 1
    wanted = set(asked) - {"minMax"} | ({"min", "max"} if options["minMax"] else set())
    if set(out) != wanted:
        raise Mismatch("stated %s, asked %s" % (sorted(out), sorted(wanted)))
    return out


def check_properties(text, problem, options):
    name, a, b, c, d = problem
    stated = property_lines(text, options)
    if "findAmp" in stated:
        check_amplitude(stated["findAmp"], name, a)
    if "findPer" in stated:
        check_period(stated["findPer"], name, b, options)
    if "findPhase" in stated:
        check_phase(stated["findPhase"], b, c, options)
    if "findVert" in stated:
        check_vertical(stated["findVert"], d)
    if "min" in stated:
        if name in ("sin", "cos"):
            if item(stated["min"], "min") != d - abs(a) or item(stated["max"], "max") != d + abs(a):
                raise Mismatch("min and max %r %r of %s" % (stated["min"], stated["max"], problem))
        elif stated["min"] != "None" or stated["max"] != "None":
            raise Mismatch("min and max of %s" % name)
    if "asym" in stated:
        lines = stated["asym"] if isinstance(stated["asym"], list) else [stated["asym"]]
        check_asymptotes(lines, name, b, c, options)
    if "describe" in stated:
        check_transformations(" ".join(stated["describe"]), name, a, b, c, d, options)


# --- Figures -------------------------------------------------------------------------------

def curve_points(description, what):
    # A curve sampled where it is 0 at every position is described as a line.
    if description.count("Showing a curve") + description.count("Showing a line") != 1:
        raise Mismatch("%s: not one curve in %r" % (what, description))
    tolerance = ROUNDED_TOLERANCE if "approximately" in description else EXACT_TOLERANCE
    points = [(float(Fraction(x)), float(Fraction(y))) for x, y in POINT.findall(description)]
    if len(points) < 2:
        raise Mismatch("%s: fewer than two points in %r" % (what, description))
    return points, tolerance


def on_curve(value, points, tolerance):
    for x, y in points:
        v = value(x)
        if math.isnan(v) or abs(v - y) > tolerance:
            return False
    return True


def check_plane_units(description, options, what):
    wanted = "The horizontal axis is in degrees." if options["units"] == 0 else \
        "The horizontal axis is in radians, labeled in multiples of π."
    if wanted not in description:
        raise Mismatch("%s: %r is not on %s axes" % (what, description, "degree" if options["units"] == 0 else "π"))


WINDOW = re.compile(r"(?:with x from (-?\d+) to (-?\d+) and y from (-?\d+) to (-?\d+)|with both axes from (-?\d+) to (-?\d+))")
DESCRIPTION_STEPS = (2, 5, 10, 15, 30, 45, 90, 180, 360)


def window_of(description, what):
    match = WINDOW.search(description)
    if not match:
        raise Mismatch("%s: no window in %r" % (what, description))
    g = match.groups()
    values = [int(v) for v in (g[0:4] if g[0] is not None else (g[4], g[5], g[4], g[5]))]
    return values


def described_points(value, window):
    """The points a plane's description names for the curve of value over
    the window: the whole positions it samples, the whole values among them
    (thinned), or else three rounded points."""
    x_lo, x_hi, y_lo, y_hi = window
    first, last = x_lo, x_hi
    span = last - first
    step = 1
    if span > 40:
        step = next((c for c in DESCRIPTION_STEPS if span // c <= 40), 0) or -(-span // 40)
    position = first + (-first) % step
    good = []
    while position <= last and len(good) < 64:
        v = value(position)
        if not (math.isnan(v) or abs(v) > 1e12):
            good.append((position, v, y_lo - 1e-9 <= v <= y_hi + 1e-9, abs(v - round(v)) <= 1e-6))
        position += step
    in_window = [g for g in good if g[2]]
    integers = [g for g in in_window if g[3]]
    exact = len(integers) >= 2 and len({round(g[1]) for g in integers}) > 1
    points = integers if exact else in_window
    if len(points) < 2:
        return exact, [], None
    if exact:
        j = 1
        while len(points) // j > 24:
            j *= 2
        mentioned = points[::j]
        if (len(points) - 1) % j != 0:
            mentioned.append(points[-1])
        return exact, [(p[0], float(round(p[1]))) for p in mentioned], None
    mentioned = [points[0]]
    if len(points) >= 3:
        middle = len(points) // 2
        best = 1
        for i in range(1, len(points) - 1):
            a, current = abs(points[i][1]), abs(points[best][1])
            if a > current or (a == current and i == middle and best != middle):
                best = i
        mentioned.append(points[best])
    mentioned.append(points[-1])
    # The farthest inner point, where two are as far within rounding (a
    # curve symmetric about the window's middle), may be either.
    farthest = max((abs(p[1]) for p in points[1:-1]), default=None)
    return exact, [(p[0], round(p[1] * 100) / 100) for p in mentioned], farthest


def same_description(value, description, what):
    """Whether the plane's curve is described as value's curve would be."""
    exact, expected, farthest = described_points(value, window_of(description, what))
    shown, tolerance = curve_points(description, what)
    if exact != ("approximately" not in description) or len(expected) != len(shown):
        return False
    for i, ((ex, ey), (sx, sy)) in enumerate(zip(expected, shown)):
        if not exact and len(shown) == 3 and i == 1:
            v = value(sx)
            if not (abs(v - sy) <= tolerance and abs(abs(v) - farthest) <= 1e-9 * max(1.0, farthest)):
                return False
        elif ex != sx or abs(ey - sy) > tolerance:
            return False
    return True


def one_figure(choice, what):
    figures = choice.get("figures") or []
    if len(figures) != 1:
        raise Mismatch("%s: %d figures" % (what, len(figures)))
    return figures[0]


# --- Texts ---------------------------------------------------------------------------------

def texts(options):
    unit = "degrees" if options["units"] == 0 else "radians"
    items = (("findAmp", "the amplitude", "Amplitude"), ("findPer", "the period in " + unit, "Period"),
             ("findPhase", "the phase shift in " + unit, "phase shift"),
             ("findVert", "the vertical shift", "Vertical Shift"),
             ("minMax", "the minimum and maximum values", "Min and Max"),
             ("asym", "two vertical asymptotes (if any)", "Vert. Asym."),
             ("describe", "the transformations required to obtain the graph starting with a basic trig function",
              "Transformations Required"))
    long_items = [long for key, long, _ in items if options[key]]
    short = ", ".join(s for key, _, s in items if options[key])
    if len(long_items) == 2:
        long = " and ".join(long_items)
    elif len(long_items) > 2:
        long = ", ".join(long_items[:-1]) + ", and " + long_items[-1]
    else:
        long = "".join(long_items)
    if options["graph"] and long_items:
        return ("Graph using %s then find %s: " % (unit, long),
                "Find %s.  Then sketch the graph using %s." % (long, unit),
                "Trig Graphs: Graphing + Finding " + short if len(short) <= 15
                else "Trig Graphs: Graphing + Finding Properties")
    if options["graph"]:
        return ("Graph using %s: " % unit, "Graph each function using %s." % unit, "Graphing Trig Functions, " + unit)
    return ("Find %s: " % long, "Find %s." % long,
            "Properties of Trig Graphs" + (": " + short if len(short) < 30 else ""))


def check_question(question, options):
    label, directions, description = texts(options)
    if question["leadIn"] != label:
        raise Mismatch("lead-in %r, not %r" % (question["leadIn"], label))
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    # The set title-cases its description.
    if question["description"].lower() != fitted_description(description).lower():
        raise Mismatch("description %r, not %r" % (question["description"], description))

    problem = read_prompt(question["prompt"]["typed"], options)
    name, a, b, c, d = problem
    answer = question["answer"]
    choices = question["choices"]
    correct = question["correct"]
    if choices:
        # A question whose choices do not fit on a page keeps fewer (never
        # fewer than two, never without the correct one).
        if not 2 <= len(choices) <= 5 or correct >= len(choices):
            raise Mismatch("%d choices, the correct one at %d" % (len(choices), correct))
        if choices[correct] != answer:
            raise Mismatch("the correct choice is not the answer")
    asked = any(options[k] for k in ("findAmp", "findPer", "findPhase", "findVert", "minMax", "asym", "describe"))
    if asked:
        check_properties(answer["typed"], problem, options)
    elif answer["typed"]:
        raise Mismatch("text %r beside a graph without properties" % answer["typed"])

    if not options["graph"]:
        if answer.get("figures") or "workShape" in question or "answerShape" in question:
            raise Mismatch("a property question carries a graph")
        for i, choice in enumerate(choices):
            if i != correct and choice["typed"] == answer["typed"]:
                raise Mismatch("choice %d states the answer: %r" % (i, choice["typed"]))
        return

    value = numeric_function(name, a, b, c, d, options)
    figure = one_figure(answer, "answer")
    check_plane_units(figure, options, "answer")
    points, tolerance = curve_points(figure, "answer")
    if not on_curve(value, points, tolerance):
        raise Mismatch("the answer graph passes through %s, off %s" % (points, problem))
    if not same_description(value, figure, "answer"):
        raise Mismatch("the answer graph names %s, not the points of %s" % (points, problem))
    if options["blank"]:
        work = question.get("workShape", "")
        if not work.startswith("An empty coordinate plane"):
            raise Mismatch("blank plane %r" % work)
        check_plane_units(work, options, "blank plane")
        overlay_points, overlay_tolerance = curve_points(question.get("answerShape", ""), "overlay")
        if not on_curve(value, overlay_points, overlay_tolerance):
            raise Mismatch("the key's overlay passes through %s, off %s" % (overlay_points, problem))
    elif "workShape" in question or "answerShape" in question:
        raise Mismatch("a plane without a blank graph asked")
    for i, choice in enumerate(choices):
        if i == correct:
            continue
        what = "choice %d" % i
        choice_figure = one_figure(choice, what)
        check_plane_units(choice_figure, options, what)
        choice_points, choice_tolerance = curve_points(choice_figure, what)
        # Sparse whole points may lie on the answer's curve too; the curve is
        # the answer's only when the plane names the very points the answer's
        # curve would give in that window.
        if on_curve(value, choice_points, choice_tolerance) and same_description(value, choice_figure, what):
            raise Mismatch("%s shows the answer's curve: %s" % (what, choice_points))


def settings():
    out = []
    for cls, variant in ((CLASS, {}), (DILATIONS, VARIANTS[DILATIONS]), (TRANSLATIONS, VARIANTS[TRANSLATIONS])):
        for preset, values in PRESET_VALUES.items():
            out.append(Setting(cls, ("--preset", preset), preset, options_of(values)))
        if variant:
            out.append(Setting(cls, (), "own options", options_of(variant)))
    for label, changes in RECORDS:
        out.append(Setting(CLASS, ("--options", record(changes)), label, options_of(changes), 4))
    return out


SETTINGS = settings()
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 trig_graphs` from the seeds chosen by
# `--choose-seeds 30 trig_graphs`.
CI_SEEDS = {
    'MGraphTrigDilationsGenerator easy --fr': (1,),
    'MGraphTrigDilationsGenerator easy --mc': (1,),
    'MGraphTrigDilationsGenerator hard --fr': (8,),
    'MGraphTrigDilationsGenerator hard --mc': (8,),
    'MGraphTrigDilationsGenerator medium --fr': (3,),
    'MGraphTrigDilationsGenerator medium --mc': (3,),
    'MGraphTrigDilationsGenerator own options --fr': (2,),
    'MGraphTrigDilationsGenerator own options --mc': (3,),
    'MGraphTrigGeneratorZPC asymptotes bare --fr': (1,),
    'MGraphTrigGeneratorZPC asymptotes bare --mc': (1,),
    'MGraphTrigGeneratorZPC degree graphs with properties --fr': (2,),
    'MGraphTrigGeneratorZPC degree graphs with properties --mc': (2,),
    'MGraphTrigGeneratorZPC degree properties, no graph --fr': (3,),
    'MGraphTrigGeneratorZPC degree properties, no graph --mc': (3,),
    'MGraphTrigGeneratorZPC easy --fr': (1,),
    'MGraphTrigGeneratorZPC easy --mc': (1,),
    'MGraphTrigGeneratorZPC hard --fr': (8,),
    'MGraphTrigGeneratorZPC hard --mc': (8,),
    'MGraphTrigGeneratorZPC medium --fr': (3,),
    'MGraphTrigGeneratorZPC medium --mc': (3,),
    'MGraphTrigGeneratorZPC min and max --fr': (1,),
    'MGraphTrigGeneratorZPC min and max --mc': (1,),
    'MGraphTrigGeneratorZPC period bare degrees --fr': (1,),
    'MGraphTrigGeneratorZPC period bare degrees --mc': (1,),
    'MGraphTrigGeneratorZPC phase shift bare radians --fr': (1,),
    'MGraphTrigGeneratorZPC phase shift bare radians --mc': (1,),
    'MGraphTrigGeneratorZPC radian graphs mostly positive --fr': (2,),
    'MGraphTrigGeneratorZPC radian graphs mostly positive --mc': (2,),
    'MGraphTrigGeneratorZPC radian properties, no graph --fr': (1,),
    'MGraphTrigGeneratorZPC radian properties, no graph --mc': (1,),
    'MGraphTrigGeneratorZPC transformations bare --fr': (2,),
    'MGraphTrigGeneratorZPC transformations bare --mc': (2,),
    'MGraphTrigTranslationsGenerator easy --fr': (1,),
    'MGraphTrigTranslationsGenerator easy --mc': (1,),
    'MGraphTrigTranslationsGenerator hard --fr': (8,),
    'MGraphTrigTranslationsGenerator hard --mc': (8,),
    'MGraphTrigTranslationsGenerator medium --fr': (3,),
    'MGraphTrigTranslationsGenerator medium --mc': (3,),
    'MGraphTrigTranslationsGenerator own options --fr': (1,),
    'MGraphTrigTranslationsGenerator own options --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
