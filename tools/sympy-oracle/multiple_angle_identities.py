"""Checks the questions of the multiple-angle identities type and its three
topics (double angle, half angle, proofs) against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets, each topic as the catalogue opens it, and saved options that reach
what no preset does (radians, either unit, one function, each proof level).
Each question is worked out again from its prompt alone:

- exact value at an angle ("cos(202.5 degrees)", "sin(7 pi/8)"): the answer
  holds no trigonometric function, no variable and no decimal, and equals
  SymPy's exact value of the asked function at that angle (to 50 digits,
  and its square exactly);
- given a ratio and an interval ("tan(theta) = 15/8 where 540 <= theta <
  630, find cos(2 theta)"): SymPy finds the angles with that ratio (from
  its inverse functions, one turn on and back) and keeps those in the
  interval: exactly one must be there. The answer is the asked function at
  twice or half of it: exactly (SymPy's expand_trig of the double angle;
  for the half angle the square from the half-angle formula and the sign
  from the value);
- proofs: the prompt is an identity whose sides are equal as functions; the
  answer's forms run from the left side to the right one, every two
  consecutive forms are equal as functions, their number is within the
  level's bounds, and one step uses a double-angle or power-reducing rule
  (a rule whose sides have different arguments);
- no wrong choice equals the answer (to 50 digits), and proofs have none.

The directions, the description and the lead-in follow the kind.
Every disagreement fails the run.
"""

import random
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

import trig_identities
from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASSES = ("MMultipleAngleIdentitiesGenerator", "MDoubleAngleIdentitiesGenerator", "MHalfAngleIdentitiesGenerator",
           "MMultipleAngleIdentitiesTrigProofsGenerator")
THETA = sp.Symbol("theta", real=True)
FUNCTIONS = {"sin": sp.sin, "cos": sp.cos, "tan": sp.tan, "csc": sp.csc, "sec": sp.sec, "cot": sp.cot}
NAMES = dict(FUNCTIONS, theta=THETA, pi=sp.pi, root=lambda n, v: sp.root(v, n), deg=sp.pi / 180)
DIGITS = 50
TOLERANCE = sp.Float(10) ** -40
# The number of forms of each proof level.
PROOF_FORMS = {2: (3, 3), 3: (4, 4), 4: (5, 6)}
DIRECTIONS = {0: "Use the half-angle identities to find the exact value of each.",
              1: "Find the exact value of each.",
              2: "Verify each identity.", 3: "Verify each identity.", 4: "Verify each identity."}
MULTIPLES = {0: "Double-Angle", 1: "Half-Angle", 2: "Double/Half-Angle"}
LEVELS = {2: " (Easy)", 3: " (Medium)", 4: " (Hard)"}


def description(complexity, multiplier):
    if complexity == 0:
        return "Half-Angle Identities - Numeric Angle"
    if complexity == 1:
        return MULTIPLES[multiplier] + " - Given Other Ratio + Quadrant"
    return "Multiple-Angle Identities - Verify Identity" + LEVELS[complexity]


def read(typed):
    text = typed.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    text = text.replace("THETA", " theta ").replace("DEGREES", " deg ").replace("PI", " pi ")
    return parse_expr(text, local_dict=NAMES, transformations=TRANSFORMS)


def exact(value):
    """A number written without functions, variables or decimals."""
    return not value.free_symbols and not value.atoms(sp.Function) and not value.atoms(sp.Float) \
        and not value.has(sp.zoo, sp.nan, sp.oo)


def numeric(value):
    return sp.N(value, DIGITS)


def close(a, b):
    return abs(numeric(a) - numeric(b)) < TOLERANCE * max(1, abs(numeric(b)))


def check_exact_answer(answer, expected):
    if not exact(answer):
        raise Mismatch("the answer %s is not an exact number" % answer)
    if not close(answer, expected):
        raise Mismatch("the answer %s is not %s" % (answer, expected))
    if sp.simplify(sp.radsimp(answer ** 2 - sp.expand_trig(expected) ** 2)) != 0 \
            and not close(answer ** 2, expected ** 2):
        raise Mismatch("the answer %s squared is not %s squared" % (answer, expected))


FUNCTION_CALL = re.compile(r"^\[(sin|cos|tan|csc|sec|cot)\((.*)\)\]$")


def check_given_angle(question):
    typed = question["prompt"]["typed"].strip()
    match = FUNCTION_CALL.match(typed)
    if not match:
        raise Mismatch("the prompt %r is no function of an angle" % typed)
    name, argument = match.groups()
    if name not in ("sin", "cos", "tan"):
        raise Mismatch("the function %s is asked" % name)
    angle = read(argument)
    if "DEGREES" in argument:
        degrees = angle / (sp.pi / 180)
    else:
        if "pi" not in str(angle):
            raise Mismatch("a radian angle %s without pi" % angle)
        degrees = angle * 180 / sp.pi
    degrees = sp.nsimplify(degrees)
    # A half of a special angle: an odd multiple of 15 degrees that is no
    # multiple of 45 (15, 75, 105, ...), or 22.5 plus a multiple of 45.
    fifteens = (degrees / 15).is_integer and (degrees / 15) % 2 == 1 and not (degrees / 45).is_integer
    eighths = ((degrees - sp.Rational(45, 2)) / 45).is_integer
    if not (fifteens or eighths):
        raise Mismatch("the angle %s degrees is no half of a special angle" % degrees)
    expected = FUNCTIONS[name](degrees * sp.pi / 180)
    answer = read(question["answer"]["typed"])
    check_exact_answer(answer, expected)
    return answer


RATIO_PROMPT = re.compile(r"^\[(sin|cos|tan)\(THETA\) = (.*)\] where \[(.*) <= THETA < (.*)\]\r\n"
                          r"Find \[(sin|cos|tan|csc|sec|cot)\((.*)\)\]$")


def angles_with(name, ratio, low, high):
    """The angles in [low, high) at which the function takes the ratio."""
    if name == "sin":
        bases = [sp.asin(ratio), sp.pi - sp.asin(ratio)]
    elif name == "cos":
        bases = [sp.acos(ratio), -sp.acos(ratio)]
    else:
        bases = [sp.atan(ratio), sp.atan(ratio) + sp.pi]
    found = []
    for base in bases:
        for turns in range(-2, 5):
            angle = base + 2 * sp.pi * turns
            value = numeric(angle)
            if numeric(low) - sp.Float(10) ** -30 <= value < numeric(high) - sp.Float(10) ** -30:
                if not any(close(angle, other) for other in found):
                    found.append(angle)
    return found


def check_given_ratio(question, multiplier):
    typed = question["prompt"]["typed"].strip()
    match = RATIO_PROMPT.match(typed)
    if not match:
        raise Mismatch("the prompt %r does not read as a ratio, an interval and an asked value" % typed)
    given, ratio_text, low_text, high_text, asked, argument_text = match.groups()
    ratio = read(ratio_text)
    low = read(low_text)
    high = read(high_text)
    degrees = "DEGREES" in low_text
    if degrees != ("DEGREES" in high_text):
        raise Mismatch("the bounds %s and %s are in different units" % (low_text, high_text))
    if not close(high - low, sp.pi / 2):
        raise Mismatch("the interval [%s, %s) is not a quadrant" % (low, high))
    if not exact(ratio) or ratio == 0:
        raise Mismatch("the given ratio %s" % ratio)
    angles = angles_with(given, ratio, low, high)
    if len(angles) != 1:
        raise Mismatch("%d angles with %s(theta) = %s in [%s, %s)" % (len(angles), given, ratio, low, high))
    theta = angles[0]
    argument = read(argument_text)
    if argument == 2 * THETA:
        half = False
    elif argument == THETA / 2:
        half = True
    else:
        raise Mismatch("the asked argument %s" % argument)
    if multiplier == 0 and half or multiplier == 1 and not half:
        raise Mismatch("the asked argument %s against the multiplier %d" % (argument, multiplier))
    answer = read(question["answer"]["typed"])
    if not exact(answer):
        raise Mismatch("the answer %s is not an exact number" % answer)
    function = FUNCTIONS[asked]
    expected = function(theta / 2 if half else 2 * theta)
    if not close(answer, expected):
        raise Mismatch("the answer %s is not %s(%s) = %s" % (answer, asked, argument, numeric(expected)))
    if half:
        # The half-angle formula's square, exactly, with cos(theta) exact.
        c = sp.cos(theta)
        squares = {"sin": (1 - c) / 2, "cos": (1 + c) / 2, "tan": (1 - c) / (1 + c),
                   "csc": 2 / (1 - c), "sec": 2 / (1 + c), "cot": (1 + c) / (1 - c)}
        if sp.simplify(sp.radsimp(answer ** 2 - squares[asked])) != 0:
            raise Mismatch("the answer %s squared is not %s" % (answer, squares[asked]))
    elif sp.simplify(sp.radsimp(answer - sp.expand_trig(expected))) != 0:
        raise Mismatch("the answer %s is not %s exactly" % (answer, sp.expand_trig(expected)))
    return answer


def different_arguments(rule):
    sides = rule.split(" = ")
    if len(sides) != 2:
        return False
    arguments = [set(re.findall(r"(?:sin|cos|tan|csc|sec|cot)\(([^()]*)\)", side)) for side in sides]
    return arguments[0] != arguments[1]


def check_proof(question, complexity, rng):
    if question["choices"] or question["correct"] != -1:
        raise Mismatch("a proof with choices")
    identity = question["prompt"]["typed"].strip()
    if not (identity.startswith("[") and identity.endswith("]")):
        raise Mismatch("the prompt %r is no identity" % identity)
    sides = identity[1:-1].split(" = ")
    if len(sides) != 2:
        raise Mismatch("the prompt %r is no equation" % identity)
    left, right = sides
    problem = trig_identities.equal_as_functions(left, right, rng)
    if problem:
        raise Mismatch("%s = %s: %s" % (left, right, problem))
    lines = [line for line in question["answer"]["typed"].split("\r\n") if line]
    forms = [line[1:-1] for line in lines if line.startswith("[")]
    captions = [line for line in lines if not line.startswith("[")]
    low, high = PROOF_FORMS[complexity]
    if not low <= len(forms) <= high:
        raise Mismatch("%d forms, bounds %d to %d" % (len(forms), low, high))
    if forms[0] != left or forms[-1] != right:
        raise Mismatch("the proof runs from %s to %s for %s = %s" % (forms[0], forms[-1], left, right))
    for before, after in zip(forms, forms[1:]):
        problem = trig_identities.equal_as_functions(before, after, rng)
        if problem:
            raise Mismatch("step %s -> %s: %s" % (before, after, problem))
    rules = [caption[len("Use ["):-1] for caption in captions if caption.startswith("Use [")]
    for rule in rules:
        sides = rule.split(" = ")
        problem = trig_identities.equal_as_functions(sides[0], sides[1], rng) if len(sides) == 2 else "no rule"
        if problem:
            raise Mismatch("the rule %s: %s" % (rule, problem))
    if not any(different_arguments(rule) for rule in rules):
        raise Mismatch("no double-angle or power-reducing step among %s" % rules)


def check_question(question, context):
    complexity, multiplier = context
    if question["directions"] != DIRECTIONS[complexity]:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != description(complexity, multiplier):
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"] != question["directions"]:
        raise Mismatch("lead-in %r" % question["leadIn"])
    rng = random.Random(question["seed"] * 1000 + question["number"])
    if complexity >= 2:
        check_proof(question, complexity, rng)
        return
    answer = check_given_angle(question) if complexity == 0 else check_given_ratio(question, multiplier)
    answers = [c["typed"] for c in question["choices"]]
    for choice in question["choices"]:
        if choice["typed"] == question["answer"]["typed"]:
            continue
        wrong = read(choice["typed"])
        if not exact(wrong):
            raise Mismatch("the wrong choice %s is not an exact number" % wrong)
        if close(wrong, answer):
            raise Mismatch("the wrong choice %s equals the answer %s" % (wrong, answer))
    if answers and answers.count(question["answer"]["typed"]) != 1:
        raise Mismatch("the answer appears %d times among the choices" % answers.count(question["answer"]["typed"]))
    if answers and answers[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct index %d does not hold the answer" % question["correct"])


# Saved options after the schema: multiple choice, the bytes sine, cosine,
# tangent, units, multiplier, complexity. The contexts hold the complexity
# and the multiplier.
PRESET_CONTEXTS = {"easy": (0, 2), "medium": (1, 2), "hard": (4, 2)}
OWN_CONTEXTS = {CLASSES[0]: (1, 2), CLASSES[1]: (1, 0), CLASSES[2]: (1, 1), CLASSES[3]: (2, 2)}
RUNS = {
    "angle radians": ("0,b1,b1,b1,1,2,0", (0, 2)),
    "angle either unit tangent": ("0,b0,b0,b1,2,2,0", (0, 2)),
    "ratio radians double": ("0,b1,b1,b1,1,0,1", (1, 0)),
    "ratio either unit half": ("0,b1,b1,b1,2,1,1", (1, 1)),
    "ratio radians either cosine": ("0,b0,b1,b0,1,2,1", (1, 2)),
    "proof easy": ("0,b1,b1,b1,0,2,2", (2, 2)),
    "proof medium": ("0,b1,b1,b1,0,2,3", (3, 2)),
}
SETTINGS = (
    [Setting(CLASSES[0], ("--preset", preset), preset, PRESET_CONTEXTS[preset]) for preset in PRESET_CONTEXTS]
    + [Setting(cls, (), "own options", OWN_CONTEXTS[cls]) for cls in CLASSES]
    + [Setting(CLASSES[0], ("--options", options), run, context, 4) for run, (options, context) in RUNS.items()]
)
COUNT = 4
# A full run's seeds of one setting and format in probe runs of this many,
# so that the proof settings spread over the workers.
SEEDS_PER_JOB = 25
# Chosen by `run_all.py PROBE --choose-seeds 30 multiple_angle_identities`.
CI_SEEDS = {
    'MDoubleAngleIdentitiesGenerator own options --fr': (5,),
    'MDoubleAngleIdentitiesGenerator own options --mc': (5,),
    'MHalfAngleIdentitiesGenerator own options --fr': (2,),
    'MHalfAngleIdentitiesGenerator own options --mc': (2,),
    'MMultipleAngleIdentitiesGenerator angle either unit tangent --fr': (1,),
    'MMultipleAngleIdentitiesGenerator angle either unit tangent --mc': (1,),
    'MMultipleAngleIdentitiesGenerator angle radians --fr': (1,),
    'MMultipleAngleIdentitiesGenerator angle radians --mc': (1,),
    'MMultipleAngleIdentitiesGenerator easy --fr': (1,),
    'MMultipleAngleIdentitiesGenerator easy --mc': (1,),
    'MMultipleAngleIdentitiesGenerator hard --fr': (1,),
    'MMultipleAngleIdentitiesGenerator hard --mc': (1,),
    'MMultipleAngleIdentitiesGenerator medium --fr': (3,),
    'MMultipleAngleIdentitiesGenerator medium --mc': (3,),
    'MMultipleAngleIdentitiesGenerator own options --fr': (3,),
    'MMultipleAngleIdentitiesGenerator own options --mc': (3,),
    'MMultipleAngleIdentitiesGenerator proof easy --fr': (1,),
    'MMultipleAngleIdentitiesGenerator proof easy --mc': (1,),
    'MMultipleAngleIdentitiesGenerator proof medium --fr': (1,),
    'MMultipleAngleIdentitiesGenerator proof medium --mc': (1,),
    'MMultipleAngleIdentitiesGenerator ratio either unit half --fr': (5,),
    'MMultipleAngleIdentitiesGenerator ratio either unit half --mc': (5,),
    'MMultipleAngleIdentitiesGenerator ratio radians double --fr': (5,),
    'MMultipleAngleIdentitiesGenerator ratio radians double --mc': (5,),
    'MMultipleAngleIdentitiesGenerator ratio radians either cosine --fr': (1,),
    'MMultipleAngleIdentitiesGenerator ratio radians either cosine --mc': (1,),
    'MMultipleAngleIdentitiesTrigProofsGenerator own options --fr': (1,),
    'MMultipleAngleIdentitiesTrigProofsGenerator own options --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, AttributeError, KeyError, IndexError)


def jobs(probe, full_seeds):
    result = []
    for job in generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds):
        for first in range(0, len(job.seeds), SEEDS_PER_JOB):
            result.append(job._replace(seeds=job.seeds[first:first + SEEDS_PER_JOB]))
    return result


def run_job(job):
    return check_generated(job, check_question, ERRORS)
