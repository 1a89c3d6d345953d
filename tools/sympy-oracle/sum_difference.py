"""Checks the questions of the sum and difference identities type and its
trig-proofs topic against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets of each class, the topic as the catalogue opens it, and saved
options that reach what no preset does (every kind in both units and with
single functions). Each question is worked out again from its prompt alone:

- prompt and answer are read as SymPy expressions (a degree sign is the
  factor pi/180; theta, x, u and v are variables);
- exact values (an odd multiple of 15 degrees, or an expanded formula of
  two angles): the answer holds no trigonometric function and no variable,
  is what nsimplify makes of the prompt's value, and agrees with it to
  1e-12; the angle of the first kind is an odd multiple of 15 degrees;
- algebraic expressions: the answer is one sine, cosine or tangent, equal
  to the prompt as a function (SymPy's simplify of the expanded difference
  is 0, and they agree at random points);
- trig to algebra: the answer holds no trigonometric or inverse function
  and equals the prompt as a function of x at every sample point inside the
  domain of the prompt's inverse functions (there must be such points);
- identities: both sides are equal as functions of theta; the answer is a
  four-line proof from the left side to the right side, each line equal to
  the one before as a function;
- the prompt asks an enabled function, and its angles are in the unit
  asked for;
- no wrong choice equals the answer: as a value, as a function, or, for a
  proof, as a proof whose every line is right (a wrong proof starts and
  ends as the right one and has a wrong line).

The directions and the description follow the kind. Every disagreement
fails the run.
"""

import math
import random
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASSES = ("MSumDifferenceIdentitiesZPCGenerator", "MSumDifferenceIdentitiesTrigProofsGenerator")
THETA, X, U, V = sp.symbols("theta x u v", real=True)
NAMES = {"theta": THETA, "x": X, "u": U, "v": V, "sin": sp.sin, "cos": sp.cos, "tan": sp.tan,
         "asin": sp.asin, "acos": sp.acos, "atan": sp.atan, "sqrt": sp.sqrt, "abs": sp.Abs, "pi": sp.pi,
         "deg": sp.pi / 180}
DIRECTIONS = {
    0: "Find the exact value of each.",
    1: "Find the exact value of each.",
    2: "Simplify.",
    3: "Write each trigonometric expression as an algebraic expression.",
    4: "Verify each identity.",
}
DESCRIPTIONS = {
    0: "Angle Sum/Difference - Numeric Angle",
    1: "Angle Sum/Difference - Numeric Expression",
    2: "Angle Sum/Difference - Algebraic Expression",
    3: "Angle Sum/Difference - Trig to Algebra",
    4: "Angle Sum/Difference - Verify Identity",
}
FUNCTIONS = ("sin", "cos", "tan")
FIRST_CALL = re.compile(r"\b(a?(?:sin|cos|tan))\(")
VARIABLE_RUN = re.compile(r"(?<![A-Za-z])([xuv]{2,})(?![A-Za-z(])")
COEFFICIENT_TERM = re.compile(r"(?<![\w.])(\d+)(THETA|DEGREES|PI)")
COEFFICIENT_RUN = re.compile(r"(?<![\w.])(\d+)([xuv]+)(?![A-Za-z(])")
LETTERS = {"THETA": "theta", "DEGREES": "deg", "PI": "pi"}
# Sample points of x for the trig-to-algebra kind: none at 0, +-1/2 or +-1,
# enough inside |x| <= 1/4 (arcsin 4x) and beyond 1 (arcsin(1/x)).
X_POINTS = [s * p for p in (0.035, 0.08, 0.12, 0.17, 0.22, 0.28, 0.35, 0.42, 0.61, 0.73, 0.88, 0.95,
                            1.07, 1.3, 1.75, 2.2, 3.1, 4.6) for s in (1, -1)]
THETA_POINTS = 7
TOLERANCE = 1e-9


def sympy_text(typed):
    text = typed.strip()
    if text.startswith("= "):
        text = text[2:].strip()
    if not (text.startswith("[") and text.endswith("]")):
        raise Mismatch("not one piece of typed mathematics: %r" % typed)
    text = text[1:-1]
    if "[" in text or "]" in text:
        raise Mismatch("more than one piece of mathematics: %r" % typed)
    text = text.replace("root(2, ", "sqrt(")
    if "root(" in text:
        raise Mismatch("a root other than a square root: %r" % typed)
    # A coefficient binds to its letters: "a / 2x" divides by 2x.
    text = COEFFICIENT_TERM.sub(lambda m: "(%s*%s)" % (m.group(1), LETTERS[m.group(2)]), text)
    text = COEFFICIENT_RUN.sub(lambda m: "(%s*%s)" % (m.group(1), "*".join(m.group(2))), text)
    text = text.replace("THETA", " theta ").replace("DEGREES", " deg ").replace("PI", " pi ")
    text = VARIABLE_RUN.sub(lambda m: "(" + "*".join(m.group(1)) + ")", text)
    return text


def read(typed, evaluate=True):
    return parse_expr(sympy_text(typed), local_dict=NAMES, transformations=TRANSFORMS, evaluate=evaluate)


def first_function(typed):
    found = FIRST_CALL.search(sympy_text(typed))
    if not found:
        raise Mismatch("no function in %r" % typed)
    return found.group(1)


def has_trig(expression):
    return bool(expression.atoms(sp.sin, sp.cos, sp.tan, sp.asin, sp.acos, sp.atan))


def exact_value_matches(prompt, answer):
    """The answer is nsimplify's exact form of the prompt's value and agrees
    with it to 1e-12."""
    if has_trig(answer) or answer.free_symbols:
        raise Mismatch("the exact value %s is not exact" % answer)
    value = sp.N(prompt, 50)
    if not value.is_real:
        raise Mismatch("the prompt %s has no real value" % prompt)
    if abs(sp.N(prompt - answer, 50)) > 1e-12:
        raise Mismatch("%s differs from %s in value" % (answer, prompt))
    exact = sp.nsimplify(value, [sp.sqrt(2), sp.sqrt(3)])
    if sp.simplify(exact - answer) != 0:
        raise Mismatch("%s is not the exact value %s of %s" % (answer, exact, prompt))


def numeric(expression, variables):
    """Real arithmetic: an inverse sine of 2 or a root of -1 has no value
    (in complex numbers sin(arccos x - arcsin 2x) is real again for x > 1,
    outside the principal functions' domain)."""
    return sp.lambdify(variables, expression, modules=[{"Abs": abs}, "math"])


def real_value(function, *point):
    try:
        value = complex(function(*point))
    except (ZeroDivisionError, ValueError, OverflowError, TypeError):
        return None
    if not (math.isfinite(value.real) and math.isfinite(value.imag)) or abs(value.imag) > 1e-12:
        return None
    return value.real


def close(a, b):
    return abs(a - b) <= TOLERANCE * max(1.0, abs(a))


def same_function(a, b, rng, variables):
    """Equal at random points (where both have values, at most 12 tries)."""
    fa = numeric(a, variables)
    fb = numeric(b, variables)
    agreed = 0
    for _ in range(12):
        point = [rng.uniform(-3.0, 3.0) for _ in variables]
        va = real_value(fa, *point)
        vb = real_value(fb, *point)
        if va is None or vb is None:
            continue
        if not close(va, vb):
            return False
        agreed += 1
        if agreed >= THETA_POINTS:
            break
    return agreed > 0


def simplifies_to_zero(difference):
    """Written in exponentials of the (linear) arguments, the difference
    expands to 0; SymPy's simplify where that does not reach it."""
    if difference == 0:
        return True
    numerator, _ = sp.fraction(sp.together(difference.rewrite(sp.exp)))
    if sp.expand(sp.powsimp(sp.expand(numerator))) == 0:
        return True
    return sp.simplify(difference) == 0


def x_domain_points(prompt):
    f = numeric(prompt, [X])
    return [(x, value) for x in X_POINTS for value in [real_value(f, x)] if value is not None]


def agrees_on_domain(points, expression):
    f = numeric(expression, [X])
    for x, expected in points:
        value = real_value(f, x)
        if value is None or not close(expected, value):
            return False
    return True


def same_on_common_points(a, b):
    fa = numeric(a, [X])
    fb = numeric(b, [X])
    common = 0
    for x in X_POINTS:
        va = real_value(fa, x)
        vb = real_value(fb, x)
        if va is None or vb is None:
            continue
        if not close(va, vb):
            return False
        common += 1
    return common >= 3


def proof_lines(typed):
    lines = typed.split("\r\n")
    if len(lines) != 4:
        raise Mismatch("a proof of %d lines" % len(lines))
    for line in lines[1:]:
        if not line.startswith("= ["):
            raise Mismatch("a proof line %r not starting with '= '" % line)
    return [read(line) for line in lines]


def every_step_right(lines, rng):
    return all(same_function(lines[i], lines[i + 1], rng, [THETA]) for i in range(len(lines) - 1))


def check_units(question, units):
    typed = question["prompt"]["typed"]
    if units == 0 and "PI" in typed:
        raise Mismatch("radians in a degrees question: %s" % typed)
    if units == 1 and "DEGREES" in typed:
        raise Mismatch("degrees in a radians question: %s" % typed)
    if "PI" not in typed and "DEGREES" not in typed:
        raise Mismatch("an angle in no unit: %s" % typed)


def check_question(question, context):
    kind, functions, units = context
    if question["directions"] != DIRECTIONS[kind]:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[kind]:
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"] != question["directions"]:
        raise Mismatch("lead-in %r" % question["leadIn"])
    rng = random.Random(question["seed"] * 1000 + question["number"])
    typed = question["prompt"]["typed"]
    answer_typed = question["answer"]["typed"]
    if first_function(typed) not in [FUNCTIONS[i] for i in functions]:
        raise Mismatch("the function of %s is not asked" % typed)
    wrongs = [c["typed"] for c in question["choices"] if c["typed"] != answer_typed]

    if kind in (0, 1):
        check_units(question, units)
        prompt = read(typed)
        answer = read(answer_typed)
        exact_value_matches(prompt, answer)
        if kind == 0:
            # SymPy evaluates sin 75° at once: the angle is read on its own.
            call = re.fullmatch(r"\[(sin|cos|tan)\((.*)\)\]", typed.strip())
            if not call:
                raise Mismatch("not one function of an angle: %s" % typed)
            angle = sp.nsimplify(read("[" + call.group(2) + "]") * 180 / sp.pi)
            if not (angle.is_integer and angle % 15 == 0 and angle % 30 != 0):
                raise Mismatch("the angle %s is not an odd multiple of 15 degrees" % angle)
        for wrong in wrongs:
            if abs(sp.N(read(wrong) - answer, 40)) < 1e-12:
                raise Mismatch("the wrong choice %s equals the answer %s" % (wrong, answer))
    elif kind == 2:
        prompt = read(typed)
        answer = read(answer_typed)
        variables = sorted(prompt.free_symbols, key=str)
        if len(variables) != 1 or answer.free_symbols != prompt.free_symbols:
            raise Mismatch("the prompt %s and answer %s are not in one variable" % (prompt, answer))
        if not isinstance(answer, (sp.sin, sp.cos, sp.tan)) and not (
                answer.could_extract_minus_sign() and isinstance(-answer, (sp.sin, sp.cos, sp.tan))):
            raise Mismatch("the answer %s is not one function" % answer)
        if not same_function(prompt, answer, rng, variables) or not simplifies_to_zero(prompt - answer):
            raise Mismatch("%s is not %s" % (answer, prompt))
        for wrong in wrongs:
            if same_function(read(wrong), answer, rng, variables):
                raise Mismatch("the wrong choice %s equals the answer %s" % (wrong, answer))
    elif kind == 3:
        # Unevaluated, so that an inverse function's domain stays in it.
        prompt = read(typed, evaluate=False)
        answer = read(answer_typed)
        if has_trig(answer):
            raise Mismatch("the answer %s is not algebraic" % answer)
        # SymPy folds sin(arcsin(1) - arcsin(3x)) at once: the typed text
        # tells.
        if not re.search(r"\ba(sin|cos|tan)\(", typed):
            raise Mismatch("no inverse function in %s" % prompt)
        points = x_domain_points(prompt)
        if len(points) < 2:
            raise Mismatch("the prompt %s has values at %d sample points" % (prompt, len(points)))
        if not agrees_on_domain(points, answer):
            raise Mismatch("%s differs from %s inside its domain" % (answer, prompt))
        for wrong in wrongs:
            if has_trig(read(wrong)):
                raise Mismatch("the wrong choice %s is not algebraic" % wrong)
            if same_on_common_points(read(wrong), answer):
                raise Mismatch("the wrong choice %s equals the answer %s" % (wrong, answer))
    else:
        check_units(question, units)
        left_typed, _, right_typed = typed[1:-1].partition(" = ")
        left = read("[" + left_typed + "]")
        right = read("[" + right_typed + "]")
        if not same_function(left, right, rng, [THETA]) or not simplifies_to_zero(left - right):
            raise Mismatch("%s = %s is no identity" % (left, right))
        lines = proof_lines(answer_typed)
        if sp.simplify(lines[0] - left) != 0 or sp.simplify(lines[-1] - right) != 0:
            raise Mismatch("the proof does not go from %s to %s" % (left, right))
        if not every_step_right(lines, rng):
            raise Mismatch("a step of the proof is wrong: %s" % answer_typed)
        for wrong in wrongs:
            wrong_lines = proof_lines(wrong)
            if wrong.split("\r\n")[0] != answer_typed.split("\r\n")[0] or \
                    wrong.split("\r\n")[-1] != answer_typed.split("\r\n")[-1]:
                raise Mismatch("a wrong proof that does not start and end as the proof: %s" % wrong)
            if every_step_right(wrong_lines, rng):
                raise Mismatch("the wrong proof %s has every step right" % wrong)

    answers = [c["typed"] for c in question["choices"]]
    if answers and answers.count(answer_typed) != 1:
        raise Mismatch("the answer appears %d times among the choices" % answers.count(answer_typed))
    if answers and answers[question["correct"]] != answer_typed:
        raise Mismatch("the correct index %d does not hold the answer" % question["correct"])
    if len(set(answers)) != len(answers):
        raise Mismatch("repeated choices")


ALL = (0, 1, 2)
# Saved options after the schema: multiple choice, the bytes sine, cosine,
# tangent, units, kind. Contexts: the kind, the functions asked and the
# units (2 either).
PRESET_CONTEXTS = {"easy": (0, (0, 1), 0), "medium": (2, ALL, 2), "hard": (4, ALL, 2)}
RUNS = {
    # One function alone has only ten questions of this kind, so a run of
    # ten asks two.
    "angle radians tangent": ("0,b0,b1,b1,1,0", (0, (1, 2), 1)),
    "angle either": ("0,b1,b1,b1,2,0", (0, ALL, 2)),
    "expression no function": ("0,b0,b0,b0,0,1", (1, (0,), 0)),
    "expression degrees": ("0,b1,b1,b1,0,1", (1, ALL, 0)),
    "expression radians": ("0,b1,b1,b1,1,1", (1, ALL, 1)),
    "expression tangent": ("0,b0,b0,b1,2,1", (1, (2,), 2)),
    "algebraic sine": ("0,b1,b0,b0,0,2", (2, (0,), 0)),
    "algebraic cosine": ("0,b0,b1,b0,1,2", (2, (1,), 1)),
    "trig to algebra": ("0,b1,b1,b1,2,3", (3, ALL, 2)),
    "trig to algebra tangent": ("0,b0,b0,b1,0,3", (3, (2,), 0)),
    "identity degrees": ("0,b1,b1,b1,0,4", (4, ALL, 0)),
    "identity radians": ("0,b1,b1,b1,1,4", (4, ALL, 1)),
    # Tangent alone has nine identities: a run of ten asks cosine too.
    "identity tangent": ("0,b0,b1,b1,2,4", (4, (1, 2), 2)),
}
SETTINGS = (
    [Setting(cls, ("--preset", preset), preset, PRESET_CONTEXTS[preset]) for cls in CLASSES
     for preset in PRESET_CONTEXTS]
    + [Setting(CLASSES[0], (), "own options", (2, ALL, 2)),
       Setting(CLASSES[1], (), "own options", (4, ALL, 2))]
    + [Setting(CLASSES[0], ("--options", options), run, context, 4) for run, (options, context) in RUNS.items()]
)
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 sum_difference`.
CI_SEEDS = {
    'MSumDifferenceIdentitiesTrigProofsGenerator easy --fr': (1,),
    'MSumDifferenceIdentitiesTrigProofsGenerator easy --mc': (1,),
    'MSumDifferenceIdentitiesTrigProofsGenerator hard --fr': (1,),
    'MSumDifferenceIdentitiesTrigProofsGenerator hard --mc': (1,),
    'MSumDifferenceIdentitiesTrigProofsGenerator medium --fr': (1,),
    'MSumDifferenceIdentitiesTrigProofsGenerator medium --mc': (1,),
    'MSumDifferenceIdentitiesTrigProofsGenerator own options --fr': (1,),
    'MSumDifferenceIdentitiesTrigProofsGenerator own options --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator algebraic cosine --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator algebraic cosine --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator algebraic sine --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator algebraic sine --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator angle either --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator angle either --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator angle radians tangent --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator angle radians tangent --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator easy --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator easy --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator expression degrees --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator expression degrees --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator expression no function --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator expression no function --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator expression radians --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator expression radians --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator expression tangent --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator expression tangent --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator hard --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator hard --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator identity degrees --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator identity degrees --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator identity radians --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator identity radians --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator identity tangent --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator identity tangent --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator medium --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator medium --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator own options --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator own options --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator trig to algebra --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator trig to algebra --mc': (1,),
    'MSumDifferenceIdentitiesZPCGenerator trig to algebra tangent --fr': (1,),
    'MSumDifferenceIdentitiesZPCGenerator trig to algebra tangent --mc': (3,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, AttributeError, KeyError, IndexError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
