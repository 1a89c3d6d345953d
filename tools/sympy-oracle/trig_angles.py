"""Checks the questions of the angles-in-standard-position type and its two
topics (sketching, reference angles) against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets of each class, for each topic as the catalogue opens it (no preset),
and for saved options that reach what no preset does (the quadrant kind,
each unit with each kind, angles within one turn), both answer formats and
every seed. The angle of each question is read again, from the prompt's
text when the angle is written, or from the figure's description when it
is drawn ("Angle in standard position of -405 degrees: ..., terminal side at
315 degrees"), and the answer is worked out from it:

- a written angle is whole degrees ("[150]\u00b0") or a rational multiple
  of pi in lowest terms ("[5PI / 6]"), in the unit the options ask;
- a quadrant answer is the quadrant of the terminal side (never an axis),
  and the choices are the four numerals once each;
- a measure answer is the drawn angle, in the question's unit; the green
  extra arc's label is the reference angle, its complement, or the
  complement and a quarter turn;
- a sketch answer (and the key's overlay in free response) is a figure of
  the written angle with its arc; the plane to draw on is empty; every
  wrong sketch is a figure of another angle;
- a reference-angle answer is the acute angle between the terminal side
  and the x-axis, in (0, 90] degrees, in the question's unit; a drawn angle
  carries its measure as the arc's label, in that unit;
- every angle is not 0, lies within the bounds the options give (one turn,
  two with big angles, three for a measure), is no smaller than 20 degrees
  while the set gives its angle by a diagram, is beyond a quarter turn for
  a reference angle, and is a multiple of 5 degrees (quadrants: whole
  degrees) or, in radians, of 10, 15, 30 or 45 degrees;
- wrong choices differ from the answer and from each other in value, are in
  the answer's unit, stay within the bounds (a measure never beyond one turn
  when big angles are off), and are acute for a reference angle. A wrong
  measure may be coterminal with the answer: the arc shows which way and how
  often the angle turns, so -330 degrees is not the 30 degrees drawn.

The lead-in, the directions and the description follow the kind. Every
disagreement fails the run.
"""

import re
from math import gcd

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASSES = ("MTrigAnglesGeneratorZPC", "MSketchAngleGenerator", "MStateReferenceAngleGenerator")
DEGREES = re.compile(r"^\[(-?\d+)\]\u00b0$")
RADIANS = re.compile(r"^\[(-?)(\d*)(PI)?(?: / (\d+))?\]$")
DESCRIBED = re.compile(r"^Angle in standard position of (-?\d+) degrees: initial side at 0 degrees, "
                       r"terminal side at (\d+) degrees(, arc (?:counterclockwise|clockwise))?"
                       r"(?:, labelled (.+))?$")
EMPTY_PLANE = "An empty coordinate plane with both axes from -1000 to 1000."
NUMERALS = ("I", "II", "III", "IV")
TEXTS = {
    0: ("In which quadrant does this angle lie? ", "State the quadrant in which the terminal side of each angle lies.",
        "Angles & Quadrants"),
    1: ("Find the measure: ", "Find the measure of each angle.", "Finding Angle Measures"),
    2: ("Sketch: ", "Draw an angle with the given measure in standard position.", "Drawing Angles"),
    3: ("State the reference angle: ", "Find the reference angle.", "Finding Reference Angles"),
}
SMALLEST_DRAWN = 20


def read_angle(text):
    """(in degrees?, the value in degrees as a SymPy rational) of one shown
    angle; a radian measure must be a multiple of pi in lowest terms."""
    match = DEGREES.match(text)
    if match:
        whole = match.group(1)
        if re.match(r"^-?0\d", whole):
            raise Mismatch("degrees with a leading zero: %r" % text)
        return True, sp.Integer(int(whole))
    match = RADIANS.match(text)
    if not match:
        raise Mismatch("neither degrees nor a multiple of pi: %r" % text)
    sign, numerator, pi, denominator = match.groups()
    if not pi:
        raise Mismatch("a radian measure without pi: %r" % text)
    p = int(numerator) if numerator else 1
    q = int(denominator) if denominator else 1
    if numerator == "1" or p == 0 or (q == 1 and denominator):
        raise Mismatch("a multiple of pi not in its simplest form: %r" % text)
    if gcd(p, q) != 1:
        raise Mismatch("a fraction of pi not in lowest terms: %r" % text)
    radians = sp.Rational(p, q) * sp.pi
    if sign:
        radians = -radians
    degrees = sp.nsimplify(radians * 180 / sp.pi)
    if not degrees.is_Rational:
        raise Mismatch("%r is no rational multiple of pi" % text)
    return False, degrees


def read_figure(description):
    """(angle in degrees, terminal side in [0, 360), has an arc, label or
    None) of a figure of an angle in standard position."""
    match = DESCRIBED.match(description)
    if not match:
        raise Mismatch("not a figure of an angle in standard position: %r" % description)
    angle = sp.Integer(int(match.group(1)))
    terminal = sp.Integer(int(match.group(2)))
    if terminal != angle % 360:
        raise Mismatch("the terminal side %s is not that of %s" % (terminal, angle))
    arc = match.group(3)
    if arc and ("counterclockwise" in arc) != (angle > 0):
        raise Mismatch("the arc of %s turns the wrong way" % angle)
    return angle, terminal, bool(arc), match.group(4)


def one_figure(math, what):
    figures = math.get("figures") or []
    if len(figures) != 1:
        raise Mismatch("%s holds %d figures" % (what, len(figures)))
    return read_figure(figures[0])


def reference_of(angle):
    n = angle % 360
    if n <= 90:
        return n
    if n < 270:
        return abs(n - 180)
    return 360 - n


def quadrant_of(angle):
    n = angle % 360
    if n % 90 == 0:
        raise Mismatch("the terminal side of %s lies on an axis" % angle)
    return int(n // 90) + 1


def written(value, in_degrees):
    """The typed text the program writes for an angle in degrees."""
    if in_degrees:
        return "[%d]\u00b0" % value
    ratio = sp.Rational(value, 180)
    p, q = ratio.p, ratio.q
    text = "-" if p < 0 else ""
    text += "PI" if abs(p) == 1 else "%dPI" % abs(p)
    if q != 1:
        text += " / %d" % q
    return "[" + text + "]"


def check_bounds(angle, kind, context, in_degrees):
    bound = (1080 if kind == 1 else 720) if context["big"] else 360
    if angle == 0:
        raise Mismatch("the angle 0")
    if abs(angle) > bound:
        raise Mismatch("the angle %s beyond %s" % (angle, bound))
    if context["given"] == 0 and abs(angle) < SMALLEST_DRAWN:
        raise Mismatch("the angle %s below %d degrees while given by a diagram" % (angle, SMALLEST_DRAWN))
    if kind == 3 and abs(angle) <= 90:
        raise Mismatch("a reference angle asked of %s" % angle)
    if kind in (0, 3) and angle % 90 == 0:
        raise Mismatch("the quadrantal angle %s" % angle)
    if not angle.is_Integer:
        raise Mismatch("the angle %s is no whole number of degrees" % angle)
    if in_degrees:
        if kind != 0 and angle % 5 != 0:
            raise Mismatch("the angle %s is no multiple of 5 degrees" % angle)
    elif not any(angle % step == 0 for step in (10, 15, 30, 45)):
        raise Mismatch("the radian angle %s is no multiple of 10, 15, 30 or 45 degrees" % angle)
    units = context["units"]
    if units == 0 and not in_degrees or units == 1 and in_degrees:
        raise Mismatch("the angle %s in the wrong unit for units %d" % (angle, units))
    return bound


def check_question(question, context):
    kind = context["kind"]
    lead_in, directions, description = TEXTS[kind]
    if question["leadIn"] != lead_in:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != description:
        raise Mismatch("description %r" % question["description"])
    prompt = question["prompt"]
    answer = question["answer"]
    choices = question["choices"]
    multiple_choice = bool(choices)

    drawn = kind == 1 or (kind == 3 and context["given"] == 0)
    if drawn:
        angle, _, has_arc, label = one_figure(prompt, "the prompt")
        if not has_arc:
            raise Mismatch("the figure has no arc")
        in_degrees = None
        if kind == 3:
            if label is None:
                raise Mismatch("the drawn angle carries no measure")
            in_degrees, shown = read_angle(label)
            if shown != angle:
                raise Mismatch("the label %r is not the drawn %s" % (label, angle))
        elif label is not None:
            raise Mismatch("a measure figure labelled with its answer %r" % label)
    else:
        if prompt.get("figures"):
            raise Mismatch("a written angle with a figure")
        in_degrees, angle = read_angle(prompt["typed"])
    if kind == 1:
        in_degrees, measured = read_angle(answer["typed"])
        if measured != angle:
            raise Mismatch("the measure %r is not the drawn %s" % (answer["typed"], angle))
        # The extra arc, when drawn, carries its own measure.
        for line in prompt["typed"].split("\r\n"):
            if not line:
                continue
            extra_in_degrees, extra = read_angle(line)
            r = reference_of(angle)
            if extra_in_degrees != in_degrees or extra not in (r, 90 - r, 180 - r):
                raise Mismatch("the extra arc's %r is no part of %s" % (line, angle))
    bound = check_bounds(angle, kind, context, in_degrees if in_degrees is not None else True)

    if kind == 0:
        expected = NUMERALS[quadrant_of(angle) - 1]
        if answer["typed"] != expected:
            raise Mismatch("%s lies in quadrant %s, not %r" % (angle, expected, answer["typed"]))
        if multiple_choice and sorted(c["typed"] for c in choices) != sorted(NUMERALS):
            raise Mismatch("the choices %r are not the four numerals" % [c["typed"] for c in choices])
    elif kind == 1:
        pass
    elif kind == 2:
        sketched, _, has_arc, _ = one_figure(answer, "the answer")
        if sketched != angle or not has_arc:
            raise Mismatch("the sketch of %s shows %s" % (angle, sketched))
        if not multiple_choice:
            overlay = question.get("answerShape")
            if not overlay or read_figure(overlay)[0] != angle:
                raise Mismatch("the key's overlay %r" % overlay)
            if question.get("workShape") != EMPTY_PLANE:
                raise Mismatch("the plane to draw on %r" % question.get("workShape"))
    else:
        expected = reference_of(angle)
        in_degrees_answer, value = read_angle(answer["typed"])
        if in_degrees_answer != in_degrees:
            raise Mismatch("the reference angle %r in another unit" % answer["typed"])
        if value != expected or not 0 < value <= 90:
            raise Mismatch("the reference angle of %s is %s, not %r" % (angle, expected, answer["typed"]))
        if answer["typed"] != written(expected, in_degrees):
            raise Mismatch("the reference angle written %r" % answer["typed"])

    if not multiple_choice:
        return
    if choices[question["correct"]]["typed"] != answer["typed"] or \
            choices[question["correct"]].get("figures") != answer.get("figures"):
        raise Mismatch("the correct choice is not the answer")
    if kind == 0:
        return
    values = []
    for choice in choices:
        if kind == 2:
            value, _, has_arc, _ = one_figure(choice, "a choice")
            if not has_arc:
                raise Mismatch("a sketch choice without its arc")
            if abs(value) > bound:
                raise Mismatch("the sketch choice %s beyond %s" % (value, bound))
        else:
            in_degrees_choice, value = read_angle(choice["typed"])
            if in_degrees_choice != in_degrees:
                raise Mismatch("the choice %r is not in the answer's unit" % choice["typed"])
            if kind == 1 and abs(value) > bound:
                raise Mismatch("the wrong measure %s beyond %s" % (value, bound))
            if kind == 3 and not 0 < value <= 90:
                raise Mismatch("the wrong reference angle %s is not acute" % value)
        if value in values:
            raise Mismatch("the choice %s has the value of the answer or of another choice" % value)
        values.append(value)


def context(units, given, kind, big):
    return {"units": units, "given": given, "kind": kind, "big": big}


PRESET_CONTEXTS = {
    "easy": context(0, 0, 1, False),
    "medium": context(0, 1, 2, True),
    "hard": context(1, 1, 3, True),
}
# The topics as the catalogue opens them: the type's defaults with the
# topic's kind; the given form stays the default diagram until the panel's
# rules run.
OWN_CONTEXTS = {
    "MTrigAnglesGeneratorZPC": context(0, 0, 1, True),
    "MSketchAngleGenerator": context(0, 0, 2, True),
    "MStateReferenceAngleGenerator": context(0, 0, 3, True),
}
# Saved options: multiple choice, units, given, kind, big angles.
RUNS = {
    "quadrant either": "0,2,1,0,1",
    "quadrant degrees small": "0,0,1,0,0",
    "quadrant diagram default": "0,1,0,0,1",
    "measure radians": "0,1,0,1,1",
    "measure either small": "0,2,0,1,0",
    "sketch radians": "0,1,1,2,1",
    "sketch either small": "0,2,1,2,0",
    "reference diagram radians": "0,1,0,3,1",
    "reference diagram degrees small": "0,0,0,3,0",
    "reference text either": "0,2,1,3,1",
}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(values[1], values[2], values[3], bool(values[4]))


SETTINGS = (
    [Setting(cls, ("--preset", preset), preset, PRESET_CONTEXTS[preset]) for cls in CLASSES
     for preset in PRESET_CONTEXTS]
    + [Setting(cls, (), "own options", OWN_CONTEXTS[cls]) for cls in CLASSES]
    + [Setting(CLASSES[0], ("--options", options), run, context_of_options(options), 4)
       for run, options in RUNS.items()]
)
COUNT = 12
# Drawn by `run_all.py PROBE --choose-seeds 0 trig_angles` from the seeds chosen by
# `--choose-seeds 30 trig_angles`.
CI_SEEDS = {
    'MSketchAngleGenerator easy --fr': (9,),
    'MSketchAngleGenerator easy --mc': (1,),
    'MSketchAngleGenerator hard --fr': (1,),
    'MSketchAngleGenerator hard --mc': (1,),
    'MSketchAngleGenerator medium --fr': (1,),
    'MSketchAngleGenerator medium --mc': (1,),
    'MSketchAngleGenerator own options --fr': (1,),
    'MSketchAngleGenerator own options --mc': (1,),
    'MStateReferenceAngleGenerator easy --fr': (1,),
    'MStateReferenceAngleGenerator easy --mc': (1,),
    'MStateReferenceAngleGenerator hard --fr': (1,),
    'MStateReferenceAngleGenerator hard --mc': (1,),
    'MStateReferenceAngleGenerator medium --fr': (1,),
    'MStateReferenceAngleGenerator medium --mc': (1,),
    'MStateReferenceAngleGenerator own options --fr': (1,),
    'MStateReferenceAngleGenerator own options --mc': (1,),
    'MTrigAnglesGeneratorZPC easy --fr': (1,),
    'MTrigAnglesGeneratorZPC easy --mc': (1,),
    'MTrigAnglesGeneratorZPC hard --fr': (1,),
    'MTrigAnglesGeneratorZPC hard --mc': (1,),
    'MTrigAnglesGeneratorZPC measure either small --fr': (1,),
    'MTrigAnglesGeneratorZPC measure either small --mc': (1,),
    'MTrigAnglesGeneratorZPC measure radians --fr': (3,),
    'MTrigAnglesGeneratorZPC measure radians --mc': (3,),
    'MTrigAnglesGeneratorZPC medium --fr': (1,),
    'MTrigAnglesGeneratorZPC medium --mc': (1,),
    'MTrigAnglesGeneratorZPC own options --fr': (4,),
    'MTrigAnglesGeneratorZPC own options --mc': (4,),
    'MTrigAnglesGeneratorZPC quadrant degrees small --fr': (1,),
    'MTrigAnglesGeneratorZPC quadrant degrees small --mc': (1,),
    'MTrigAnglesGeneratorZPC quadrant diagram default --fr': (1,),
    'MTrigAnglesGeneratorZPC quadrant diagram default --mc': (1,),
    'MTrigAnglesGeneratorZPC quadrant either --fr': (1,),
    'MTrigAnglesGeneratorZPC quadrant either --mc': (1,),
    'MTrigAnglesGeneratorZPC reference diagram degrees small --fr': (1,),
    'MTrigAnglesGeneratorZPC reference diagram degrees small --mc': (1,),
    'MTrigAnglesGeneratorZPC reference diagram radians --fr': (1,),
    'MTrigAnglesGeneratorZPC reference diagram radians --mc': (1,),
    'MTrigAnglesGeneratorZPC reference text either --fr': (1,),
    'MTrigAnglesGeneratorZPC reference text either --mc': (1,),
    'MTrigAnglesGeneratorZPC sketch either small --fr': (1,),
    'MTrigAnglesGeneratorZPC sketch either small --mc': (1,),
    'MTrigAnglesGeneratorZPC sketch radians --fr': (1,),
    'MTrigAnglesGeneratorZPC sketch radians --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, IndexError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
