"""Checks the questions of the degrees-and-radians type and its two
one-direction topics against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets of each class, for each topic as the catalogue opens it (no preset),
for saved options that reach what no preset does (each direction with each
pair of the check boxes), both answer formats and every seed. Each question
is worked out again from its prompt alone:

- a prompt in degrees ("150°") is answered in radians, a prompt in radians
  ("[5PI / 6]") in degrees, and the direction is the one the options ask
  (either may come under "Either");
- a radian measure is printed as a rational multiple of pi in lowest terms
  (the sign in front, no factor 1, no denominator 1);
- the answer equals the prompt times pi/180 (or 180/pi) exactly, in
  SymPy's rationals times pi;
- the prompt's angle is a multiple of 5 degrees, at most three turns in
  size, negative only when negative angles are allowed and within one turn
  when large ones are not;
- every wrong choice is written in the answer's unit, is a multiple of 5
  degrees, and has another value than the answer and than each other.

The lead-in, the directions and the description follow the direction.
Every disagreement fails the run.
"""

import re
from math import gcd

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASSES = ("MDegreesAndRadiansGeneratorZPC", "MDegreesToRadiansGenerator", "MRadiansToDegreesGenerator")
DEGREES = re.compile(r"^(-?)(\d+)\u00b0$")
RADIANS = re.compile(r"^\[(-?)(\d*)(PI)?(?: / (\d+))?\]$")
LEAD_INS = {False: "Convert to radians: ", True: "Convert to degrees: "}
DIRECTIONS = {
    0: "Convert each degree measure into radians.",
    1: "Convert each radian measure into degrees.",
    2: "Convert each degree measure into radians and each radian measure into degrees.",
}
DESCRIPTIONS = {
    0: "Converting Degrees to Radians",
    1: "Converting Radians to Degrees",
    2: "Converting Between Degrees and Radians",
}
STEP = 5
LARGEST = 1080
TURN = 360


def read_angle(text):
    """(in degrees?, the value in degrees as a SymPy rational) of one shown
    angle; a radian measure must be a multiple of pi in lowest terms."""
    match = DEGREES.match(text)
    if match:
        sign, whole = match.groups()
        if whole != "0" and whole.startswith("0"):
            raise Mismatch("degrees with a leading zero: %r" % text)
        value = sp.Integer(int(whole))
        return True, -value if sign else value
    match = RADIANS.match(text)
    if not match:
        raise Mismatch("neither degrees nor a multiple of pi: %r" % text)
    sign, numerator, pi, denominator = match.groups()
    if not pi:
        # Only the angle 0 is written without pi.
        if numerator != "0" or sign or denominator:
            raise Mismatch("a radian measure without pi: %r" % text)
        return False, sp.Integer(0)
    p = int(numerator) if numerator else 1
    q = int(denominator) if denominator else 1
    if numerator == "1" or p == 0 or q == 1 and denominator:
        raise Mismatch("a multiple of pi not in its simplest form: %r" % text)
    if gcd(p, q) != 1:
        raise Mismatch("a fraction of pi not in lowest terms: %r" % text)
    radians = sp.Rational(p, q) * sp.pi
    if sign:
        radians = -radians
    # The angle in degrees, exactly: radians times 180/pi.
    degrees = sp.nsimplify(radians * 180 / sp.pi)
    if not degrees.is_Rational:
        raise Mismatch("%r is no rational multiple of pi" % text)
    return False, degrees


def radians_value(degrees):
    return degrees * sp.pi / 180


def check_question(question, context):
    prompt_in_degrees, angle = read_angle(question["prompt"]["typed"])
    to_degrees = not prompt_in_degrees
    conversion = context["conversion"]
    if conversion == 0 and to_degrees or conversion == 1 and not to_degrees:
        raise Mismatch("direction to %s under conversion %d" % ("degrees" if to_degrees else "radians", conversion))
    if question["leadIn"] != LEAD_INS[to_degrees]:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != DIRECTIONS[conversion]:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[conversion]:
        raise Mismatch("description %r" % question["description"])

    if not angle.is_Integer or angle % STEP != 0:
        raise Mismatch("the angle %s is no multiple of %d degrees" % (angle, STEP))
    if abs(angle) > LARGEST:
        raise Mismatch("the angle %s is beyond three turns" % angle)
    if angle < 0 and not context["negative"]:
        raise Mismatch("the negative angle %s without negative angles" % angle)
    if abs(angle) > TURN and not context["large"]:
        raise Mismatch("the angle %s beyond one turn without large angles" % angle)

    answer_text = question["answer"]["typed"]
    answer_in_degrees, answer = read_angle(answer_text)
    if answer_in_degrees != to_degrees:
        raise Mismatch("the answer %r is in the prompt's unit" % answer_text)
    # The same angle: in degrees, or as radians the prompt times pi/180.
    if to_degrees:
        if sp.simplify(answer - radians_value(angle) * 180 / sp.pi) != 0:
            raise Mismatch("%s degrees is not %s" % (answer, question["prompt"]["typed"]))
    elif sp.simplify(radians_value(answer) - angle * sp.pi / 180) != 0:
        raise Mismatch("%s is not %s times pi/180" % (answer_text, angle))

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    values = []
    for choice in choices:
        in_degrees, value = read_angle(choice)
        if in_degrees != to_degrees:
            raise Mismatch("the choice %r is not in the answer's unit" % choice)
        if not value.is_Integer or value % STEP != 0:
            raise Mismatch("the choice %r is no multiple of %d degrees" % (choice, STEP))
        if value in values:
            raise Mismatch("the choice %r has the value of the answer or of another choice" % choice)
        values.append(value)


def context(conversion, negative, large):
    return {"conversion": conversion, "negative": negative, "large": large}


PRESET_CONTEXTS = {
    "easy": context(0, False, False),
    "medium": context(2, True, True),
    "hard": context(1, True, True),
}
# The topics as the catalogue opens them: the type's defaults, with the
# topic's direction.
OWN_CONTEXTS = {
    "MDegreesAndRadiansGeneratorZPC": context(2, True, True),
    "MDegreesToRadiansGenerator": context(0, True, True),
    "MRadiansToDegreesGenerator": context(1, True, True),
}
# Saved options: multiple choice, conversion, allow negative, allow large.
RUNS = {
    "to radians small negative": "0,0,1,0",
    "to radians large positive": "0,0,0,1",
    "to degrees small positive": "0,1,0,0",
    "to degrees small negative": "0,1,1,0",
    "either small positive": "0,2,0,0",
    "either large positive": "0,2,0,1",
}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(values[1], bool(values[2]), bool(values[3]))


SETTINGS = (
    [Setting(cls, ("--preset", preset), preset, PRESET_CONTEXTS[preset]) for cls in CLASSES
     for preset in PRESET_CONTEXTS]
    + [Setting(cls, (), "own options", OWN_CONTEXTS[cls]) for cls in CLASSES]
    + [Setting(CLASSES[0], ("--options", options), run, context_of_options(options), 4)
       for run, options in RUNS.items()]
)
COUNT = 12
# Chosen by `run_all.py PROBE --choose-seeds 30 degrees_radians`.
CI_SEEDS = {
    'MDegreesAndRadiansGeneratorZPC easy --fr': (11,),
    'MDegreesAndRadiansGeneratorZPC easy --mc': (11,),
    'MDegreesAndRadiansGeneratorZPC either large positive --fr': (1,),
    'MDegreesAndRadiansGeneratorZPC either large positive --mc': (1,),
    'MDegreesAndRadiansGeneratorZPC either small positive --fr': (1,),
    'MDegreesAndRadiansGeneratorZPC either small positive --mc': (1,),
    'MDegreesAndRadiansGeneratorZPC hard --fr': (11,),
    'MDegreesAndRadiansGeneratorZPC hard --mc': (11,),
    'MDegreesAndRadiansGeneratorZPC medium --fr': (11,),
    'MDegreesAndRadiansGeneratorZPC medium --mc': (11,),
    'MDegreesAndRadiansGeneratorZPC own options --fr': (11,),
    'MDegreesAndRadiansGeneratorZPC own options --mc': (11,),
    'MDegreesAndRadiansGeneratorZPC to degrees small negative --fr': (1,),
    'MDegreesAndRadiansGeneratorZPC to degrees small negative --mc': (1,),
    'MDegreesAndRadiansGeneratorZPC to degrees small positive --fr': (1,),
    'MDegreesAndRadiansGeneratorZPC to degrees small positive --mc': (1,),
    'MDegreesAndRadiansGeneratorZPC to radians large positive --fr': (1,),
    'MDegreesAndRadiansGeneratorZPC to radians large positive --mc': (1,),
    'MDegreesAndRadiansGeneratorZPC to radians small negative --fr': (1,),
    'MDegreesAndRadiansGeneratorZPC to radians small negative --mc': (1,),
    'MDegreesToRadiansGenerator easy --fr': (11,),
    'MDegreesToRadiansGenerator easy --mc': (11,),
    'MDegreesToRadiansGenerator hard --fr': (11,),
    'MDegreesToRadiansGenerator hard --mc': (11,),
    'MDegreesToRadiansGenerator medium --fr': (11,),
    'MDegreesToRadiansGenerator medium --mc': (11,),
    'MDegreesToRadiansGenerator own options --fr': (11,),
    'MDegreesToRadiansGenerator own options --mc': (1,),
    'MRadiansToDegreesGenerator easy --fr': (11,),
    'MRadiansToDegreesGenerator easy --mc': (11,),
    'MRadiansToDegreesGenerator hard --fr': (11,),
    'MRadiansToDegreesGenerator hard --mc': (11,),
    'MRadiansToDegreesGenerator medium --fr': (11,),
    'MRadiansToDegreesGenerator medium --mc': (11,),
    'MRadiansToDegreesGenerator own options --fr': (11,),
    'MRadiansToDegreesGenerator own options --mc': (11,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
