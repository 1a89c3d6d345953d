"""Checks the questions of the inverse trigonometric functions against SymPy.

`PROBE generate MInverseTrigFunctionsGenerator ...` prints one question a
line as JSON, for the three presets and for saved options that reach what no
preset does, both answer formats and every seed. Each question is worked out
again from its prompt alone:

- an exact value (an inverse function at a special value, or a composition
  of a trigonometric function with an inverse one either way round) is
  evaluated exactly with the principal values: arcsin, arctan and arccsc in
  [-pi/2, pi/2], arccos, arcsec and arccot in [0, pi] (SymPy's acot is
  replaced, as its values lie in (-pi/2, pi/2]); the answer must equal it,
  and an angle answer must lie in the inverse function's principal range;
- a rewrite trig(inverse(x)) must equal the answer as a function of x, at
  rational points of the inverse function's domain;
- the inverse functions are arcsin, arccos and arctan unless the options
  add the other three; a function is never composed with its own inverse
  when the options forbid it; the inverse stands inside or outside as the
  options ask;
- no wrong choice has the answer's value (as functions for the rewrites),
  the choices differ, and the correct index is the answer.

The directions and the description follow the question kind. Every
disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import convert_xor, parse_expr, standard_transformations

from sequence_common import Mismatch, Setting, check_generated, generate_jobs, option_settings, preset_settings

CLASS = "MInverseTrigFunctionsGenerator"
X = sp.Symbol("x", real=True)
TRANSFORMS = standard_transformations + (convert_xor,)
INVERSES = ("asin", "acos", "atan", "acsc", "asec", "acot")
TRIGS = ("sin", "cos", "tan", "csc", "sec", "cot")
RECIPROCAL_INVERSES = ("acsc", "asec", "acot")


def principal_acot(v, **_):
    return sp.pi / 2 - sp.atan(v)


def principal_asec(v, **_):
    return sp.acos(1 / v)


def principal_acsc(v, **_):
    return sp.asin(1 / v)


NAMES = {
    "x": X,
    "pi": sp.pi,
    "sqrt": sp.sqrt,
    "sin": sp.sin,
    "cos": sp.cos,
    "tan": sp.tan,
    "csc": sp.csc,
    "sec": sp.sec,
    "cot": sp.cot,
    "asin": sp.asin,
    "acos": sp.acos,
    "atan": sp.atan,
    "acsc": principal_acsc,
    "asec": principal_asec,
    "acot": principal_acot,
}
# The principal range of each inverse function.
RANGES = {
    "asin": (-sp.pi / 2, sp.pi / 2),
    "atan": (-sp.pi / 2, sp.pi / 2),
    "acsc": (-sp.pi / 2, sp.pi / 2),
    "acos": (0, sp.pi),
    "asec": (0, sp.pi),
    "acot": (0, sp.pi),
}
# Points of each inverse function's domain where a rewrite is compared.
POINTS = {
    "asin": (sp.Rational(3, 10), sp.Rational(-7, 10), sp.Rational(1, 2)),
    "acos": (sp.Rational(3, 10), sp.Rational(-7, 10), sp.Rational(1, 2)),
    "atan": (sp.Rational(1, 2), sp.Integer(3), sp.Rational(-5, 4)),
    "acot": (sp.Rational(1, 2), sp.Integer(3), sp.Rational(-5, 4)),
    "acsc": (sp.Rational(3, 2), sp.Integer(4), sp.Rational(-5, 2)),
    "asec": (sp.Rational(3, 2), sp.Integer(4), sp.Rational(-5, 2)),
}

DIRECTIONS = {
    0: "Find the exact value of each expression.",
    2: "Find the exact value of each expression.",
    4: "Write each trigonometric expression as an algebraic expression.",
}
DESCRIPTIONS = {
    0: "Evaluating Inverse Trig Functions",
    2: "Inverse Trig - Composition of Functions",
    4: "Inverse Trig - Rewrite Algebraically",
}
KIND_OF_DESCRIPTION = {text: kind for kind, text in DESCRIPTIONS.items()}

ROOT = re.compile(r"root\(2, ")
CALL = re.compile(r"\b(a?(?:sin|cos|tan|csc|sec|cot))\(")


def to_sympy_text(typed):
    text = typed.strip()
    if not (text.startswith("[") and text.endswith("]")):
        raise Mismatch("not one piece of typed mathematics: %r" % typed)
    text = text[1:-1]
    if "[" in text or "]" in text:
        raise Mismatch("more than one piece of mathematics: %r" % typed)
    text = ROOT.sub("sqrt(", text)
    text = text.replace("PI", "pi").replace("xx", "x*x")
    # "2pi" and "3x" are products.
    text = re.sub(r"(\d)(pi|x)", r"\1*\2", text)
    return text


def read(typed):
    return parse_expr(to_sympy_text(typed), local_dict=NAMES, transformations=TRANSFORMS)


def functions_of(typed):
    """The function names of the prompt, outermost first."""
    return CALL.findall(to_sympy_text(typed))


def exactly_equal(a, b):
    difference = sp.nsimplify(sp.simplify(sp.sympify(a) - sp.sympify(b)))
    if difference == 0:
        return True
    value = sp.N(difference, 60)
    return value.is_number and abs(value) < sp.Float("1e-45")


def equal_as_functions(a, b, inner):
    for point in POINTS[inner]:
        va = sp.N(a.subs(X, point), 40)
        vb = sp.N(b.subs(X, point), 40)
        if not (va.is_real and vb.is_real) or abs(va - vb) > sp.Float("1e-30"):
            return False
    return True


def check_question(question, options):
    kind = KIND_OF_DESCRIPTION.get(question["description"])
    if kind is None or kind != options["complexity"]:
        raise Mismatch("description %r" % question["description"])
    if question["directions"] != DIRECTIONS[kind]:
        raise Mismatch("directions %r" % question["directions"])
    if question["leadIn"] != "":
        raise Mismatch("lead-in %r" % question["leadIn"])

    prompt_text = question["prompt"]["typed"]
    answer_text = question["answer"]["typed"]
    names = functions_of(prompt_text)
    inverses = [n for n in names if n in INVERSES]
    trigs = [n for n in names if n in TRIGS]
    if len(inverses) != 1 or len(names) != (1 if kind == 0 else 2):
        raise Mismatch("the prompt's functions %r" % names)
    inverse = inverses[0]
    if inverse in RECIPROCAL_INVERSES and not options["reciprocal"]:
        raise Mismatch("%s without the reciprocal inverses" % inverse)
    if kind != 0:
        trig = trigs[0]
        inside = names[0] == trig
        if options["avoid"] and "a" + trig == inverse:
            raise Mismatch("%s composed with its own inverse" % trig)
        if options["order"] == 0 and not inside or options["order"] == 1 and inside:
            raise Mismatch("the inverse %s under order %d" % ("inside" if inside else "outside", options["order"]))
        if kind == 4 and not inside:
            raise Mismatch("a rewrite with the inverse outside")

    prompt = read(prompt_text)
    answer = read(answer_text)
    choices = [choice["typed"] for choice in question["choices"]]
    if choices:
        if len(choices) != 5:
            raise Mismatch("%d choices" % len(choices))
        if choices[question["correct"]] != answer_text:
            raise Mismatch("the correct choice is not the answer")
        if len(set(choices)) != len(choices):
            raise Mismatch("repeated choices")

    if kind == 4:
        if answer.free_symbols - {X}:
            raise Mismatch("the rewrite %r is not in x" % answer_text)
        if not equal_as_functions(prompt, answer, inverse):
            raise Mismatch("%s is not %s" % (answer_text, prompt_text))
        for i, choice in enumerate(choices):
            if i != question["correct"] and equal_as_functions(read(choice), answer, inverse):
                raise Mismatch("the wrong choice %s equals the answer" % choice)
        return

    value = sp.simplify(prompt.doit())
    if value.has(sp.zoo, sp.nan) or not value.is_real:
        raise Mismatch("the prompt %r has no real value (%s)" % (prompt_text, value))
    if answer.free_symbols or not exactly_equal(answer, value):
        raise Mismatch("%s is not %s = %s" % (answer_text, prompt_text, value))
    if names[0] == inverse:
        low, high = RANGES[inverse]
        if not (sp.N(low) - 1e-12 <= sp.N(answer) <= sp.N(high) + 1e-12):
            raise Mismatch("the angle %s is outside the range of %s" % (answer_text, inverse))
        if inverse in ("acsc", "acot") and exactly_equal(answer, 0) or inverse == "asec" and exactly_equal(
                answer, sp.pi / 2):
            raise Mismatch("the angle %s is not a value of %s" % (answer_text, inverse))
    for i, choice in enumerate(choices):
        if i == question["correct"]:
            continue
        wrong = read(choice)
        if not wrong.free_symbols and exactly_equal(wrong, value):
            raise Mismatch("the wrong choice %s equals the answer" % choice)


PRESETS = {
    "easy": {"complexity": 0, "reciprocal": False, "avoid": False, "order": 2},
    "medium": {"complexity": 2, "reciprocal": False, "avoid": True, "order": 2},
    "hard": {"complexity": 4, "reciprocal": True, "avoid": True, "order": 0},
}


def saved(reciprocal, order, complexity, avoid, blank=0):
    """The saved option values after the schema, for --options: the
    multiple-choice flag (the format given replaces it), four bytes, two
    ints, one byte."""
    return ",".join(["0", "b%d" % reciprocal, "b%d" % blank, "b0", "b0", str(order), str(complexity),
                     "b%d" % avoid])


RECORDS = [
    # (reciprocal, order, complexity, avoid)
    (1, 2, 0, 0),
    (1, 1, 2, 0),
    (1, 0, 2, 1),
    (0, 1, 2, 0),
    (1, 2, 2, 0),
    (0, 0, 4, 1),
    (1, 0, 4, 0),
]


def settings():
    out = [s._replace(context=PRESETS[s.label]) for s in preset_settings(CLASS)]
    for reciprocal, order, complexity, avoid in RECORDS:
        context = {"complexity": complexity, "reciprocal": bool(reciprocal), "avoid": bool(avoid),
                   "order": 0 if complexity == 4 else order}
        out += option_settings(CLASS, [saved(reciprocal, order, complexity, avoid)], context)
    return out


SETTINGS = settings()
COUNT = 10
ERRORS = (Mismatch, SyntaxError, TypeError, ValueError, sp.SympifyError)
# Chosen by `run_all.py PROBE --choose-seeds 30 inverse_trig`.
CI_SEEDS = {
    'MInverseTrigFunctionsGenerator 0,b0,b0,b0,b0,0,4,b1 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b0,b0,b0,b0,0,4,b1 --mc': (1,),
    'MInverseTrigFunctionsGenerator 0,b0,b0,b0,b0,1,2,b0 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b0,b0,b0,b0,1,2,b0 --mc': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b0,0,2,b1 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b0,0,2,b1 --mc': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b0,0,4,b0 --fr': (3,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b0,0,4,b0 --mc': (3,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b0,1,2,b0 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b0,1,2,b0 --mc': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b0,2,0,b0 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b0,2,0,b0 --mc': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b0,2,2,b0 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b0,2,2,b0 --mc': (1,),
    'MInverseTrigFunctionsGenerator easy --fr': (1,),
    'MInverseTrigFunctionsGenerator easy --mc': (1,),
    'MInverseTrigFunctionsGenerator hard --fr': (1,),
    'MInverseTrigFunctionsGenerator hard --mc': (1,),
    'MInverseTrigFunctionsGenerator medium --fr': (1,),
    'MInverseTrigFunctionsGenerator medium --mc': (1,),
}


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
