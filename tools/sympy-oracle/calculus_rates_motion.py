"""Checks the questions of the instantaneous rates of change type against
SymPy.

`PROBE generate MDifferentiationInstROCZPCGenerator ...` prints one question
a line as JSON, for the three presets and for saved options that reach what
no preset does (each notation, the graph options, a record with neither
kind of function), both answer formats and every seed. Each question is
worked out again from its prompt alone, "f(x) = ..." or "y = ..." with a
value a or a point (a, b):

- the function is one the options allow: a quadratic k x^2 + m x + c with
  every coefficient an integer in [-2, 2] (k not 0), or +-1/(x - p) with p
  an integer in [-3, 3], defined at a;
- a rate answer equals f'(a), exactly;
- in a tangent prompt the point's second coordinate equals f(a), and the
  answer y = m x + c is the line through (a, f(a)) with slope f'(a);
- every wrong choice differs from the answer and from each other.

The directions and the description follow the problem and the graph options.
Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

RATES = "MDifferentiationInstROCZPCGenerator"
X = sp.Symbol("x")
RATE_DESCRIPTION = "Instantaneous Rates of Change"
RATE_DIRECTIONS = {
    0: "For each problem, find the instantaneous rate of change of the function at the given value.",
    1: "For each problem, find the equation of the tangent line to the function at the given point.",
}
SKETCH = "  You may use the provided graph to sketch the function."
RATE_PROMPT = re.compile(r"\[(eval\(f, x\)|y) = (.*)\];(.*)")
AT_VALUE = re.compile(r"   \[(.*)\]")
AT_POINT = re.compile(r"  \[\((.*), (.*)\)\]")
LINE = re.compile(r"\[y = (.*)\]")
RUN = re.compile(r"(?<![A-Za-z])(x)\1+(?![A-Za-z(])")
TERM = re.compile(r"(?<![\w.])\d+x+(?![\w(])")


def value(text, variable="x"):
    """Typed mathematics in one variable as an exact SymPy expression: xx is
    x^2."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    if re.search(r"[^%s0-9 +\-*/().]" % variable, text):
        raise Mismatch("unexpected characters in %r" % text)
    run = re.compile(r"(?<![A-Za-z])(%s)\1+(?![A-Za-z(])" % variable)
    term = re.compile(r"(?<![\w.])\d+%s+(?![\w(])" % variable)
    text = term.sub(lambda m: "(%s)" % m.group(0), text)
    text = run.sub(lambda m: "(%s**%d)" % (variable, len(m.group(0))), text)
    symbol = sp.Symbol(variable)
    return sp.nsimplify(parse_expr(text, local_dict={variable: symbol}, transformations=TRANSFORMS), rational=True)


def number(text):
    result = value(text)
    if result.free_symbols or not result.is_Rational:
        raise Mismatch("%r is not a rational number" % text)
    return result


def function_kind(f):
    """'quadratic' or 'rational', when f is one the type may draw."""
    if f.is_polynomial(X):
        poly = sp.Poly(f, X)
        coefficients = poly.all_coeffs()
        if poly.degree() != 2 or not all(c.is_Integer and -2 <= c <= 2 for c in coefficients):
            raise Mismatch("not a quadratic with coefficients in [-2, 2]: %s" % f)
        return "quadratic"
    numerator, denominator = sp.fraction(sp.together(f))
    if not (numerator in (1, -1) and sp.Poly(denominator, X).degree() == 1):
        raise Mismatch("neither a quadratic nor +-1/(x - p): %s" % f)
    lead, constant = sp.Poly(denominator, X).all_coeffs()
    pole = -constant / lead
    if lead not in (1, -1) or not (pole.is_Integer and -3 <= pole <= 3):
        raise Mismatch("not +-1/(x - p) with p in [-3, 3]: %s" % f)
    return "rational"


def line_meaning(typed):
    match = LINE.fullmatch(typed)
    if not match:
        raise Mismatch("not an equation y = ...: %r" % typed)
    line = value(match.group(1))
    if line.free_symbols - {X} or sp.degree(line, X) > 1:
        raise Mismatch("not a line: %r" % typed)
    return sp.expand(line)


def distinct_choices(question, meanings, meaning):
    choices = [choice["typed"] for choice in question["choices"]]
    answer_typed = question["answer"]["typed"]
    if choices and choices[question["correct"]] != answer_typed:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    for choice in choices:
        if choice == answer_typed:
            continue
        wrong = meaning(choice)
        if any(sp.simplify(wrong - other) == 0 for other in meanings):
            raise Mismatch("the wrong choice %r means the answer or another choice" % choice)
        meanings.append(wrong)


def check_rates(question, context):
    complexity = context["complexity"]
    graph, function_graph = context.get("graph", (0, 0))
    directions = RATE_DIRECTIONS[complexity] + (SKETCH if graph and not function_graph else "")
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != RATE_DESCRIPTION:
        raise Mismatch("description %r" % question["description"])
    match = RATE_PROMPT.fullmatch(question["prompt"]["typed"])
    if not match:
        raise Mismatch("prompt %r" % question["prompt"]["typed"])
    name, rule, rest = match.groups()
    notation = "f" if name.startswith("eval") else "y"
    if notation not in context["notations"]:
        raise Mismatch("notation %s, asked %s" % (notation, context["notations"]))
    f = value(rule)
    kind = function_kind(f)
    if kind not in context["kinds"]:
        raise Mismatch("a %s function, asked %s" % (kind, context["kinds"]))
    if complexity == 0:
        at = AT_VALUE.fullmatch(rest)
        if not at:
            raise Mismatch("no value in %r" % rest)
        a = number(at.group(1))
    else:
        at = AT_POINT.fullmatch(rest)
        if not at:
            raise Mismatch("no point in %r" % rest)
        a, b = number(at.group(1)), number(at.group(2))
    fa = f.subs(X, a)
    if not fa.is_finite:
        raise Mismatch("%s is not defined at %s" % (f, a))
    slope = sp.diff(f, X).subs(X, a)
    answer_typed = question["answer"]["typed"]
    if complexity == 0:
        answer = number(answer_typed)
        if answer != slope:
            raise Mismatch("answer %s, but f'(%s) = %s" % (answer, a, slope))
        meaning = number
    else:
        if b != fa:
            raise Mismatch("the point (%s, %s) is not on the curve: f(%s) = %s" % (a, b, a, fa))
        answer = line_meaning(answer_typed)
        expected = sp.expand(fa + slope * (X - a))
        if sp.simplify(answer - expected) != 0:
            raise Mismatch("answer y = %s, but the tangent at %s is y = %s" % (answer, a, expected))
        meaning = line_meaning
    distinct_choices(question, [answer], meaning)


# Saved options: question type, notation, reserved, quadratics, rationals,
# blank graph, complexity, function graph.
RATE_RUNS = {
    "rates, y notation, blank graph": ("0,0,0,1,0,1,0,0", {"complexity": 0, "notations": "y",
                                                          "kinds": ("quadratic",), "graph": (1, 0)}),
    "rates, either notation, both graphs, tangents": ("0,2,0,1,1,1,1,1", {"complexity": 1, "notations": "fy",
                                                                         "kinds": ("quadratic", "rational"),
                                                                         "graph": (1, 1)}),
    "rates, f notation, both kinds": ("0,1,0,1,1,0,0,0", {"complexity": 0, "notations": "f",
                                                          "kinds": ("quadratic", "rational")}),
    "rates, rational tangents, blank graph": ("0,0,0,0,1,1,1,0", {"complexity": 1, "notations": "y",
                                                                  "kinds": ("rational",), "graph": (1, 0)}),
    "rates, neither kind": ("0,1,0,0,0,0,0,0", {"complexity": 0, "notations": "f", "kinds": ("quadratic",)}),
}
RATE_SETTINGS = [
    Setting(RATES, ("--preset", "easy"), "easy", {"complexity": 0, "notations": "y", "kinds": ("quadratic",)}),
    Setting(RATES, ("--preset", "medium"), "medium", {"complexity": 0, "notations": "y", "kinds": ("rational",)}),
    Setting(RATES, ("--preset", "hard"), "hard", {"complexity": 1, "notations": "y",
                                                  "kinds": ("quadratic", "rational")}),
] + [Setting(RATES, ("--options", options), run, context, 4) for run, (options, context) in RATE_RUNS.items()]

SETTINGS = RATE_SETTINGS
COUNT = 8
CI_SEEDS = {}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, sp.PolynomialError)


def check_question(question, context):
    check_rates(question, context)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
