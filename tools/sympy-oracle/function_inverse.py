"""Checks the questions of the inverse-functions type against SymPy.

`PROBE generate MFunctionInverseZPCGenerator ...` prints one question a line
as JSON, for the three presets, for saved options that reach what no preset
does (each family alone for each problem type, find-and-graph without the
blank plane, a record enabling no family, which the loader gives linear
functions), both answer formats and every seed. A graph answer is printed
as the text of its label, the inverse's equation. Each question is worked
out again from its prompt alone, odd roots of negative numbers taken as
real:

- "are these inverses": the prompt shows f(x) and g(x) under two different
  letters, one of them f, in the same variable. The answer must be "Yes"
  exactly when f(g(t)) = t and g(f(t)) = t on their domain: SymPy brings
  both compositions to t, or, where it cannot, they agree with t to 25
  digits at every sample point where they are defined (at least six).
  In multiple choice the choices are "Yes" and "No".
- "find the inverse" (and graph): the answer is the equation of f^-1, the
  prompt's letter and variable, whose right side passes that test with the
  prompt's f; every wrong choice fails it, and differs from the answer and
  from every other choice as a function.

The function shown belongs to a family the options enable (a first-degree
polynomial, an odd power or odd root, or a first-degree rational function),
the texts are those of the problem type, and a preset or record that asks
for x has no other variable. Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs, memoized

CLASS = "MFunctionInverseZPCGenerator"
LETTERS = "xn"
SYMBOLS = {letter: sp.Symbol(letter, real=True) for letter in LETTERS}
TEXTS = {
    "Checking if Functions Are Inverses": (0, "State if the given functions are inverses.",
                                           "Are these function inverses?  "),
    "Finding Function Inverses": (1, "Find the inverse of each function.", "Find the inverse of: "),
    "Finding Function Inverses with Graphing": (
        2, "Find the inverse of each function.  Then graph the function and its inverse.",
        "Find the inverse of the given function.  Then graph the function and its inverse.  :"),
}
RULE = re.compile(r"\[eval\(([a-z]), ([%s])\) = (.*)\]" % LETTERS)
INVERSE = re.compile(r"\[eval\(\(([a-z])\)\^-1, ([%s])\) = (.*)\]" % LETTERS)
TERM = re.compile(r"(?<![\w.])\d+[%s]+(?![\w(])" % LETTERS)
# Sample points: no integers (every pole of the rational functions is one),
# on both sides of each pole and of 0.
SAMPLE_POINTS = tuple(sp.Rational(n, 100) for n in (-537, -371, -229, -113, -41, 37, 121, 263, 387, 519, 611, -613))
MIN_DEFINED = 6
DIGITS = 40
TOLERANCE = sp.Float("1e-25")
# A miss no rounding at DIGITS digits comes near.
FAR = sp.Float("1e-6")
# How many defined sample points that look is worth before the
# simplification: a wrong function nearly always misses at the first.
FIRST_LOOKS = 3
FAMILIES = ("linear", "power", "rational")


def real_root(index, radicand):
    return sp.real_root(radicand, index)


def value(text):
    """Typed mathematics as SymPy: root(k, a) the real k-th root."""
    text = text.strip()
    text = TERM.sub(lambda m: "(%s)" % m.group(0), text)
    text = text.replace("root(", "ROOT(")
    local = dict(SYMBOLS)
    local["ROOT"] = real_root
    return sp.sympify(parse_expr(text, local_dict=local, transformations=TRANSFORMS))


@memoized
def numeric(expression, symbol, point):
    """The real value at the point, or None where it has none."""
    try:
        result = sp.N(expression.subs(symbol, point), DIGITS)
    except (TypeError, ValueError, ZeroDivisionError):
        return None
    if result.has(sp.zoo, sp.oo, -sp.oo, sp.nan) or not result.is_number:
        return None
    real, imaginary = result.as_real_imag()
    if abs(imaginary) > TOLERANCE:
        return None
    return real


def undoes(f, g, symbol):
    """f(g(t)) = t on the domain: symbolically, else at the sample points."""
    composed = f.subs(symbol, g)
    if misses_far(f, g, symbol):
        return False
    try:
        if sp.simplify(composed - symbol) == 0:
            return True
    except (TypeError, ValueError, ZeroDivisionError):
        pass
    defined = 0
    for point in SAMPLE_POINTS:
        inner = numeric(g, symbol, point)
        if inner is None:
            continue
        outer = numeric(f, symbol, inner)
        if outer is None:
            continue
        defined += 1
        if abs(outer - point) > TOLERANCE * max(1, abs(point)):
            return False
    if defined < MIN_DEFINED:
        raise Mismatch("the composition of %s and %s is defined at %d sample points only" % (f, g, defined))
    return True


def misses_far(f, g, symbol):
    """f(g(t)) is far from t at a sample point where both are defined: so
    far that no simplification brings f(g(t)) - t to 0, and the sample
    points below would find the same miss. Found first, it spares the
    simplification that cannot succeed."""
    defined = 0
    for point in SAMPLE_POINTS:
        inner = numeric(g, symbol, point)
        outer = None if inner is None else numeric(f, symbol, inner)
        if outer is None:
            continue
        if abs(outer - point) > FAR * max(1, abs(point)):
            return True
        defined += 1
        if defined == FIRST_LOOKS:
            return False
    return False


def inverses(f, g, symbol):
    return undoes(f, g, symbol) and undoes(g, f, symbol)


def differs(a, b, symbol):
    """Different functions: at some sample point one is defined and the
    other not, or both are and their values differ."""
    for point in SAMPLE_POINTS:
        first = numeric(a, symbol, point)
        second = numeric(b, symbol, point)
        if (first is None) != (second is None):
            return True
        if first is not None and abs(first - second) > TOLERANCE * max(1, abs(second)):
            return True
    return False


def family_of(f, symbol):
    # An odd root reads as sign(a)·|a|^(1/k).
    if f.has(sp.Abs, sp.sign):
        return "power"
    numerator, denominator = sp.fraction(sp.together(f))
    if denominator.has(symbol):
        if sp.degree(denominator, symbol) == 1 and sp.degree(numerator, symbol) <= 1:
            return "rational"
        raise Mismatch("a rational function of another kind: %s" % f)
    degree = sp.degree(sp.expand(f), symbol)
    if degree == 1:
        return "linear"
    if degree in (3, 5):
        return "power"
    raise Mismatch("a function of no family: %s" % f)


def rule(line):
    match = RULE.fullmatch(line)
    if not match:
        raise Mismatch("not a rule: %r" % line)
    name, variable, right = match.groups()
    return name, variable, value(right)


def check_family(f, symbol, context):
    family = family_of(f, symbol)
    if family not in context["families"]:
        raise Mismatch("a %s function %s, but the options draw %s" % (family, f, context["families"]))


def check_state(question, context):
    lines = question["prompt"]["typed"].split("\r\n")
    if len(lines) != 2:
        raise Mismatch("not two functions: %r" % lines)
    (first, variable, f), (second, other, g) = rule(lines[0]), rule(lines[1])
    if first == second or "f" not in (first, second):
        raise Mismatch("the letters %s and %s" % (first, second))
    if variable != other:
        raise Mismatch("two variables")
    symbol = SYMBOLS[variable]
    check_family(f, symbol, context)
    check_family(g, symbol, context)
    expected = "Yes" if inverses(f, g, symbol) else "No"
    if question["answer"]["typed"] != expected:
        raise Mismatch("answer %s, but %s and %s are %sinverses" % (
            question["answer"]["typed"], f, g, "" if expected == "Yes" else "not "))
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and sorted(choices) != ["No", "Yes"]:
        raise Mismatch("choices %r" % choices)
    return variable


def inverse_side(typed, letter, variable):
    match = INVERSE.fullmatch(typed)
    if not match:
        raise Mismatch("not the equation of an inverse: %r" % typed)
    if match.group(1) != letter or match.group(2) != variable:
        raise Mismatch("the inverse of %s(%s) named %r" % (letter, variable, typed))
    return value(match.group(3))


def check_find(question, context):
    lines = question["prompt"]["typed"].split("\r\n")
    if len(lines) != 1:
        raise Mismatch("not one function: %r" % lines)
    letter, variable, f = rule(lines[0])
    symbol = SYMBOLS[variable]
    check_family(f, symbol, context)
    answer = inverse_side(question["answer"]["typed"], letter, variable)
    if not inverses(f, answer, symbol):
        raise Mismatch("%s is not the inverse of %s" % (answer, f))
    shown = [answer]
    for choice in question["choices"]:
        if choice["typed"] == question["answer"]["typed"]:
            continue
        wrong = inverse_side(choice["typed"], letter, variable)
        if inverses(f, wrong, symbol):
            raise Mismatch("the wrong choice %s is an inverse of %s" % (wrong, f))
        if any(not differs(wrong, other, symbol) for other in shown):
            raise Mismatch("the wrong choice %s is the answer or another choice" % wrong)
        shown.append(wrong)
    return variable


def check_question(question, context):
    texts = TEXTS.get(question["description"])
    if texts is None:
        raise Mismatch("description %r" % question["description"])
    problem, directions, lead_in = texts
    if problem != context["problem"]:
        raise Mismatch("problem type %d, asked %d" % (problem, context["problem"]))
    if question["directions"] != directions or question["leadIn"] != lead_in:
        raise Mismatch("texts %r, %r" % (question["directions"], question["leadIn"]))
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    variable = check_state(question, context) if problem == 0 else check_find(question, context)
    if context.get("always_x") and variable != "x":
        raise Mismatch("the variable %s, but x is asked" % variable)


def context(problem, families="111", always_x=False):
    return {"problem": problem, "families": tuple(name for name, on in zip(FAMILIES, families) if on == "1"),
            "always_x": always_x}


# Saved options: multiple choice, problem type, linear, powers and radicals,
# rational, provide a graph, variable always x.
RUNS = {
    "state, every family": ("0,0,1,1,1,1,0", context(0)),
    "state, powers": ("0,0,0,1,0,1,0", context(0, "010")),
    "state, rational": ("0,0,0,0,1,1,0", context(0, "001")),
    "find, linear in x": ("0,1,1,0,0,1,1", context(1, "100", True)),
    "find, powers": ("0,1,0,1,0,1,0", context(1, "010")),
    "find, rational": ("0,1,0,0,1,1,0", context(1, "001")),
    "graph without the plane": ("0,2,1,1,1,0,0", context(2)),
    "no family enabled": ("0,1,0,0,0,1,0", context(1, "100")),
}
SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context(0, "100", True)),
    Setting(CLASS, ("--preset", "medium"), "medium", context(1)),
    Setting(CLASS, ("--preset", "hard"), "hard", context(2)),
] + [Setting(CLASS, ("--options", options), run, run_context, 4) for run, (options, run_context) in RUNS.items()]
COUNT = 8
# Chosen by `run_all.py PROBE --choose-seeds 30 function_inverse`.
CI_SEEDS = {
    'MFunctionInverseZPCGenerator easy --fr': (1,),
    'MFunctionInverseZPCGenerator easy --mc': (1,),
    'MFunctionInverseZPCGenerator find, linear in x --fr': (1,),
    'MFunctionInverseZPCGenerator find, linear in x --mc': (1,),
    'MFunctionInverseZPCGenerator find, powers --fr': (1,),
    'MFunctionInverseZPCGenerator find, powers --mc': (1,),
    'MFunctionInverseZPCGenerator find, rational --fr': (1,),
    'MFunctionInverseZPCGenerator find, rational --mc': (1,),
    'MFunctionInverseZPCGenerator graph without the plane --fr': (1,),
    'MFunctionInverseZPCGenerator graph without the plane --mc': (1,),
    'MFunctionInverseZPCGenerator hard --fr': (1,),
    'MFunctionInverseZPCGenerator hard --mc': (1,),
    'MFunctionInverseZPCGenerator medium --fr': (2,),
    'MFunctionInverseZPCGenerator medium --mc': (2,),
    'MFunctionInverseZPCGenerator no family enabled --fr': (1,),
    'MFunctionInverseZPCGenerator no family enabled --mc': (1,),
    'MFunctionInverseZPCGenerator state, every family --fr': (2,),
    'MFunctionInverseZPCGenerator state, every family --mc': (2,),
    'MFunctionInverseZPCGenerator state, powers --fr': (1,),
    'MFunctionInverseZPCGenerator state, powers --mc': (1,),
    'MFunctionInverseZPCGenerator state, rational --fr': (2,),
    'MFunctionInverseZPCGenerator state, rational --mc': (2,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
