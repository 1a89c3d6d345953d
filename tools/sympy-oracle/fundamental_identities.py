"""Checks the questions of the fundamental identities type and its two
topics (cofunction and odd-even identities, proofs) against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON. Each question
is worked out again from its prompt alone:

- cofunction and odd-even: the prompt gives f(a) = v (a decimal to the
  hundredth) and asks g(b); g(b)/f(a) must simplify to the constant 1 or -1
  (so the identities fix the asked value), and the answer is that sign
  times v; a value outside its function's range is refused;
- Pythagorean: the prompt gives f(theta) = r and the sign of another
  function; SymPy solves f(theta) = r over one turn, exactly one of its
  solutions has the given sign, and the two asked ratios at that angle are
  the answer's two parts, exactly; the asked functions differ from the
  given one and from each other;
- proofs: the prompt is an identity L = R, the answer its proof table read
  as forms and captions; L and R are equal as functions, the proof runs
  from L to R, every two consecutive forms are equal as functions, the
  number of forms lies within the kind's bounds (3; 4 or 5 with a
  Pythagorean step for the harder kind), every rule a caption names is an
  identity, and the question stays free response in either format;
- no wrong choice equals the answer (in value; for the Pythagorean kind
  both parts), and the correct index holds the answer.

The directions and the description follow the kind. Every disagreement
fails the run.
"""

import random
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

import trig_identities
from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

PARENT = "MFundmentalIdentitiesGenerator"
COFUNCTION_TOPIC = "MCofunctionOddEvenIdentitiesGenerator"
PROOFS_TOPIC = "MFundamentalIdentitiesProofsGenerator"
THETA = sp.Symbol("theta", real=True)
FUNCTIONS = {"sin": sp.sin, "cos": sp.cos, "tan": sp.tan, "csc": sp.csc, "sec": sp.sec, "cot": sp.cot}
NAMES = dict(FUNCTIONS, theta=THETA, pi=sp.pi, root=lambda n, v: sp.root(v, n))
BRACKETED = re.compile(r"\[([^\[\]]*)\]")
COFUNCTION, PYTHAGOREAN, PROVE, PROVE_HARD = range(4)
DIRECTIONS = {
    COFUNCTION: "Use identities to find the value of each expression.",
    PYTHAGOREAN: "Use identities to find the value of each expression.",
    PROVE: "Verify each identity.",
    PROVE_HARD: "Verify each identity.",
}
DESCRIPTIONS = {
    COFUNCTION: "Using Cofunction and Odd-Even Identities",
    PYTHAGOREAN: "Using Pythagorean Identities",
    PROVE: "Fundamental Identities - Verify Identity",
    PROVE_HARD: "Fundamental Identities - Verify Identity (Harder)",
}
PROOF_BOUNDS = {PROVE: (3, 3), PROVE_HARD: (4, 5)}
CAPTIONS = ("Simplify", "Decompose into sine and cosine", "Create a common factor", "Cancel common factors")
END_MARK = "\u25a0"
# The range of each function: |value| at most 1, at least 1, or any.
BOUNDED = {"sin", "cos"}
RECIPROCALS = {"csc": "sin", "sec": "cos", "cot": "tan"}
UNBOUNDED_BELOW_ONE = {"csc", "sec"}


def read(text):
    text = text.replace("THETA", " theta ").replace("PI", " pi ")
    return parse_expr(text, local_dict=NAMES, transformations=TRANSFORMS)


def bracketed(typed):
    return BRACKETED.findall(typed)


def split_relation(text, sign):
    parts = text.split(" %s " % sign)
    if len(parts) != 2:
        raise Mismatch("%r is not one relation %s" % (text, sign))
    return parts


APPLIED = re.compile(r"^(sin|cos|tan|csc|sec|cot)\((.*)\)$")


def function_of(text):
    """The name and the argument of the one trigonometric function a typed
    text applies (as written: SymPy would turn sin(theta - pi/2) into
    -cos(theta))."""
    applied = APPLIED.match(text.strip())
    if not applied:
        raise Mismatch("%r is not a trigonometric function of an argument" % text)
    return applied.group(1), read(applied.group(2))


def same_number(a, b):
    return abs(sp.N(a - b, 30)) < 1e-20


def exactly_equal(a, b):
    if not same_number(a, b):
        return False
    return sp.simplify(sp.radsimp(a - b)) == 0


def check_choices(question, equal):
    answer = question["answer"]["typed"]
    choices = [c["typed"] for c in question["choices"]]
    if not choices:
        return
    if choices.count(answer) != 1:
        raise Mismatch("the answer appears %d times among the choices" % choices.count(answer))
    if choices[question["correct"]] != answer:
        raise Mismatch("the correct index %d does not hold the answer" % question["correct"])
    for choice in choices:
        if choice != answer and equal(choice, answer):
            raise Mismatch("the wrong choice %s equals the answer %s" % (choice, answer))


def check_cofunction(question):
    parts = bracketed(question["prompt"]["typed"])
    if len(parts) != 2 or not question["prompt"]["typed"].startswith("If "):
        raise Mismatch("prompt %r" % question["prompt"]["typed"])
    given_text, value_text = split_relation(parts[0], "=")
    name, argument = function_of(given_text)
    asked_name, asked_argument = function_of(parts[1])
    given = FUNCTIONS[name](argument)
    asked = FUNCTIONS[asked_name](asked_argument)
    value = read(value_text)
    if not value.is_Rational or value * 100 != int(value * 100):
        raise Mismatch("the given value %s is not a decimal to the hundredth" % value_text)
    if name in BOUNDED and abs(value) > 1:
        raise Mismatch("%s = %s lies outside the function's range" % (given, value))
    if name in UNBOUNDED_BELOW_ONE and abs(value) < 1:
        raise Mismatch("%s = %s lies outside the function's range" % (given, value))
    ratio = sp.simplify(sp.expand_trig(asked / given))
    if ratio not in (1, -1):
        raise Mismatch("%s is not +-%s: their ratio is %s" % (asked, given, ratio))
    answer_parts = bracketed(question["answer"]["typed"])
    if len(answer_parts) != 1:
        raise Mismatch("answer %r" % question["answer"]["typed"])
    answer = read(answer_parts[0])
    if answer != ratio * value:
        raise Mismatch("%s = %s gives %s = %s, not %s" % (given, value, asked, ratio * value, answer))

    def equal(a, b):
        return same_number(read(bracketed(a)[0]), read(bracketed(b)[0]))

    check_choices(question, equal)


def ratio_pair(typed):
    parts = bracketed(typed)
    if len(parts) != 2 or " and " not in typed:
        raise Mismatch("%r is not two ratios" % typed)
    return [read(p) for p in parts]


def check_pythagorean(question):
    lines = question["prompt"]["typed"].split("\r\n")
    if len(lines) != 2 or not lines[0].startswith("Find ") or not lines[1].startswith("if "):
        raise Mismatch("prompt %r" % question["prompt"]["typed"])
    asked = [function_of(p)[0] for p in bracketed(lines[0])]
    second = bracketed(lines[1])
    if len(asked) != 2 or len(second) != 2:
        raise Mismatch("prompt %r" % question["prompt"]["typed"])
    given_text, ratio_text = split_relation(second[0], "=")
    given, argument = function_of(given_text)
    if argument != THETA:
        raise Mismatch("the given function is not of theta")
    ratio = read(ratio_text)
    relation = ">" if " > " in second[1] else "<"
    sign_text, zero = split_relation(second[1], relation)
    sign_function, _ = function_of(sign_text)
    if read(zero) != 0:
        raise Mismatch("the sign is compared with %s" % zero)
    if given in asked or asked[0] == asked[1]:
        raise Mismatch("asked %s with %s given" % (asked, given))
    if sign_function == given:
        raise Mismatch("the sign of the given function is given")
    # SymPy solves the reciprocal functions through their reciprocals.
    solved, value = (RECIPROCALS[given], 1 / ratio) if given in RECIPROCALS else (given, ratio)
    solutions = sp.solveset(sp.Eq(FUNCTIONS[solved](THETA), value), THETA, sp.Interval.Ropen(0, 2 * sp.pi))
    if not isinstance(solutions, sp.FiniteSet):
        raise Mismatch("%s = %s has no finite set of solutions: %s" % (given, ratio, solutions))
    wanted = [t for t in solutions
              if (sp.N(FUNCTIONS[sign_function](t)) > 0) == (relation == ">") and sp.N(FUNCTIONS[sign_function](t)) != 0]
    if len(wanted) != 1:
        raise Mismatch("%d angles have %s = %s and %s %s 0" % (len(wanted), given, ratio, sign_function, relation))
    angle = wanted[0]
    answer = ratio_pair(question["answer"]["typed"])
    for name, part in zip(asked, answer):
        expected = FUNCTIONS[name](angle)
        if not exactly_equal(expected, part):
            raise Mismatch("%s(theta) is %s, not %s" % (name, sp.nsimplify(expected), part))

    def equal(a, b):
        return all(same_number(x, y) for x, y in zip(ratio_pair(a), ratio_pair(b)))

    check_choices(question, equal)


def proof_lines(typed):
    """The proof table: (forms, captions), caption i beside form i telling
    how form i + 1 is reached, the last caption the end mark."""
    lines = [line for line in typed.split("\r\n") if line]
    forms = lines[0::2]
    captions = lines[1::2]
    if len(forms) != len(captions) or not forms:
        raise Mismatch("the proof table has %d lines" % len(lines))
    for form in forms:
        if not (form.startswith("[") and form.endswith("]")):
            raise Mismatch("%r is not a form" % form)
    if captions[-1] != END_MARK:
        raise Mismatch("the proof ends with %r" % captions[-1])
    return [form[1:-1] for form in forms], captions[:-1]


def check_proof(question, kind, rng):
    if question["choices"] or question["correct"] != -1:
        raise Mismatch("a proof with choices")
    parts = bracketed(question["prompt"]["typed"])
    if len(parts) != 1:
        raise Mismatch("prompt %r" % question["prompt"]["typed"])
    left, right = split_relation(parts[0], "=")
    problem = trig_identities.equal_as_functions(left, right, rng)
    if problem:
        raise Mismatch("%s = %s: %s" % (left, right, problem))
    forms, captions = proof_lines(question["answer"]["typed"])
    low, high = PROOF_BOUNDS[kind]
    if not low <= len(forms) <= high:
        raise Mismatch("%d forms, bounds %d to %d" % (len(forms), low, high))
    if forms[0] != left or forms[-1] != right:
        raise Mismatch("the proof runs from %s to %s, the identity is %s = %s" % (forms[0], forms[-1], left, right))
    for before, after in zip(forms, forms[1:]):
        problem = trig_identities.equal_as_functions(before, after, rng)
        if problem:
            raise Mismatch("step %s -> %s: %s" % (before, after, problem))
    pythagorean = False
    for caption in captions:
        if caption in CAPTIONS:
            continue
        rule = bracketed(caption)
        if not caption.startswith("Use ") or len(rule) != 1:
            raise Mismatch("caption %r" % caption)
        a, b = split_relation(rule[0], "=")
        problem = trig_identities.equal_as_functions(a, b, rng)
        if problem:
            raise Mismatch("rule %s: %s" % (caption, problem))
        # Of the fundamental rules only the Pythagorean ones hold squares.
        pythagorean = pythagorean or "^ 2" in rule[0]
    if kind == PROVE_HARD and not pythagorean:
        raise Mismatch("no step of the harder proof uses a Pythagorean identity")


def check_question(question, kind):
    if question["directions"] != DIRECTIONS[kind]:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[kind]:
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"]:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if kind == COFUNCTION:
        check_cofunction(question)
    elif kind == PYTHAGOREAN:
        check_pythagorean(question)
    else:
        check_proof(question, kind, random.Random(question["seed"] * 1000 + question["number"]))


PRESET_KINDS = {"easy": COFUNCTION, "medium": PROVE, "hard": PROVE_HARD}
# Saved options after the schema: the multiple-choice flag, the complexity.
# A record that asks multiple choice of a proof (only a hand-made file holds
# one) still gives free-response proofs.
RUNS = {"pythagorean multiple choice": ("1,1", PYTHAGOREAN), "proof asked as multiple choice": ("1,3", PROVE_HARD)}
SETTINGS = (
    [Setting(PARENT, ("--preset", preset), preset, kind) for preset, kind in PRESET_KINDS.items()]
    + [Setting(PARENT, (), "own options", PYTHAGOREAN),
       Setting(COFUNCTION_TOPIC, (), "own options", COFUNCTION),
       Setting(PROOFS_TOPIC, (), "own options", PROVE)]
    + [Setting(PARENT, ("--options", options), run, kind, 4) for run, (options, kind) in RUNS.items()]
)
VALUE_SETTINGS = [s for s in SETTINGS if s.context in (COFUNCTION, PYTHAGOREAN)]
PROOF_SETTINGS = [s for s in SETTINGS if s.context in (PROVE, PROVE_HARD)]
# Questions a seed: a proof costs the engine a good part of a second.
VALUE_COUNT = 10
PROOF_COUNT = 2
# Drawn by `run_all.py PROBE --choose-seeds 0 fundamental_identities` from the seeds chosen by
# `--choose-seeds 30 fundamental_identities`.
CI_SEEDS = {
    'MCofunctionOddEvenIdentitiesGenerator own options --fr': (1,),
    'MCofunctionOddEvenIdentitiesGenerator own options --mc': (1,),
    'MFundamentalIdentitiesProofsGenerator own options --fr': (2,),
    'MFundamentalIdentitiesProofsGenerator own options --mc': (2,),
    'MFundmentalIdentitiesGenerator easy --fr': (1,),
    'MFundmentalIdentitiesGenerator easy --mc': (1,),
    'MFundmentalIdentitiesGenerator hard --fr': (1,),
    'MFundmentalIdentitiesGenerator hard --mc': (1,),
    'MFundmentalIdentitiesGenerator medium --fr': (2,),
    'MFundmentalIdentitiesGenerator medium --mc': (9,),
    'MFundmentalIdentitiesGenerator own options --fr': (1,),
    'MFundmentalIdentitiesGenerator own options --mc': (1,),
    'MFundmentalIdentitiesGenerator proof asked as multiple choice --fr': (1,),
    'MFundmentalIdentitiesGenerator proof asked as multiple choice --mc': (1,),
    'MFundmentalIdentitiesGenerator pythagorean multiple choice --fr': (1,),
    'MFundmentalIdentitiesGenerator pythagorean multiple choice --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, AttributeError, KeyError, IndexError)


def jobs(probe, full_seeds):
    return (generate_jobs(probe, VALUE_SETTINGS, CI_SEEDS, VALUE_COUNT, full_seeds)
            + generate_jobs(probe, PROOF_SETTINGS, CI_SEEDS, PROOF_COUNT, full_seeds))


def run_job(job):
    return check_generated(job, check_question, ERRORS)
