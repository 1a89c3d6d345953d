"""Checks the questions of the average rates of change type against SymPy.

`PROBE generate MDifferentiationSecantsZPCGenerator ...` prints one question
a line as JSON, for the three presets, for saved options that reach what no
preset does (each notation, the two graph options, both kinds with either
problem, a record with neither kind, which is built with quadratics), both
answer formats and every seed. Each question is worked out again from its
prompt alone, "f(x) = ..." or "y = ..." with an interval or two points:

- the function is one the options allow: a quadratic k x^2 + m x + c with
  every coefficient an integer in [-2, 2] (k not 0), or +-1/(x - a) with a
  an integer in [-3, 3]; it is named as the notation asks;
- it is defined on the whole closed interval [l, h] (l < h), and the ends
  and the values there lie within 7.1 of 0 (a quadratic's interval within
  [-5, 5));
- over an interval, the answer is (f(h) - f(l)) / (h - l) exactly, in
  SymPy rationals;
- through two points, both points lie on the curve, and the answer
  y = m x + b passes through both of them;
- every wrong choice differs from the answer and from each other.

The directions and the description follow the problem and the graph options.
Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MDifferentiationSecantsZPCGenerator"
X = sp.Symbol("x")
Y = sp.Symbol("y")
DESCRIPTION = "Average Rates of Change"
DIRECTIONS = {
    0: "For each problem, find the average rate of change of the function over the given interval.",
    1: "For each problem, find the equation of the secant line that intersects the given points on the function.",
}
SKETCH = "  You may use the provided graph to sketch the function."
PROMPT = re.compile(r"\[(eval\(f, x\)|y) = (.*)\];(.*)")
INTERVAL = re.compile(r"   \\\[\[(.*)\], \[(.*)\]\]")
POINTS = re.compile(r"  \[\((.*), (.*)\)\], \[\((.*), (.*)\)\]")
LINE = re.compile(r"\[y = (.*)\]")
RUN = re.compile(r"(?<![A-Za-z])(x)\1+(?![A-Za-z(])")
TERM = re.compile(r"(?<![\w.])\d+x+(?![\w(])")
BOUND = sp.Rational(71, 10)


def value(text):
    """Typed mathematics in x as an exact SymPy expression: xx is x^2."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    if re.search(r"[^x0-9 +\-*/().]", text):
        raise Mismatch("unexpected characters in %r" % text)
    text = TERM.sub(lambda m: "(%s)" % m.group(0), text)
    text = RUN.sub(lambda m: "(x**%d)" % len(m.group(0)), text)
    return sp.nsimplify(parse_expr(text, local_dict={"x": X}, transformations=TRANSFORMS), rational=True)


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
        if poly.degree() != 2 or not all(c.is_Integer and -2 <= c <= 2 for c in coefficients) or coefficients[0] == 0:
            raise Mismatch("not a quadratic with coefficients in [-2, 2]: %s" % f)
        return "quadratic"
    numerator, denominator = sp.fraction(sp.together(f))
    if not (numerator in (1, -1) and sp.Poly(denominator, X).degree() == 1):
        raise Mismatch("neither a quadratic nor +-1/(x - a): %s" % f)
    lead, constant = sp.Poly(denominator, X).all_coeffs()
    if lead not in (1, -1):
        raise Mismatch("not +-1/(x - a): %s" % f)
    pole = -constant / lead
    if not (pole.is_Integer and -3 <= pole <= 3):
        raise Mismatch("the pole %s of %s is not an integer in [-3, 3]" % (pole, f))
    return "rational"


def defined_on(f, l, h):
    """f has a real value at every point of [l, h]."""
    interval = sp.Interval(l, h)
    undefined = sp.S.EmptySet
    _, denominator = sp.fraction(sp.together(f))
    if denominator.has(X):
        undefined = sp.solveset(denominator, X, sp.S.Reals)
    return (undefined & interval).is_empty


def check_ends(f, kind, l, h):
    if not l < h:
        raise Mismatch("the interval [%s, %s] is empty or reversed" % (l, h))
    if not defined_on(f, l, h):
        raise Mismatch("%s is not defined on all of [%s, %s]" % (f, l, h))
    for point in (l, h):
        at = f.subs(X, point)
        if not (abs(point) < BOUND and abs(at) < BOUND):
            raise Mismatch("the point (%s, %s) is off the plane" % (point, at))
    if kind == "quadratic" and not (-5 <= l and h < 5):
        raise Mismatch("a quadratic's interval [%s, %s] leaves [-5, 5)" % (l, h))


def meaning(typed, complexity):
    """What a choice states: the rate, or the line as a SymPy expression."""
    if complexity == 0:
        return number(typed)
    match = LINE.fullmatch(typed)
    if not match:
        raise Mismatch("not an equation y = ...: %r" % typed)
    line = value(match.group(1))
    if line.free_symbols - {X} or sp.degree(line, X) > 1:
        raise Mismatch("not a line: %r" % typed)
    return sp.expand(line)


def check_question(question, context):
    complexity = context["complexity"]
    graph, function_graph = context.get("graph", (0, 0))
    directions = DIRECTIONS[complexity] + (SKETCH if graph and not function_graph else "")
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTION:
        raise Mismatch("description %r" % question["description"])

    match = PROMPT.fullmatch(question["prompt"]["typed"])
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

    choices = [choice["typed"] for choice in question["choices"]]
    answer_typed = question["answer"]["typed"]
    if choices and choices[question["correct"]] != answer_typed:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    answer = meaning(answer_typed, complexity)

    if complexity == 0:
        interval = INTERVAL.fullmatch(rest)
        if not interval:
            raise Mismatch("no interval in %r" % rest)
        l, h = number(interval.group(1)), number(interval.group(2))
        check_ends(f, kind, l, h)
        expected = (f.subs(X, h) - f.subs(X, l)) / (h - l)
        if answer != expected:
            raise Mismatch("answer %s, but the average rate over [%s, %s] is %s" % (answer, l, h, expected))
    else:
        points = POINTS.fullmatch(rest)
        if not points:
            raise Mismatch("no two points in %r" % rest)
        l, yl, h, yh = (number(points.group(i)) for i in range(1, 5))
        check_ends(f, kind, l, h)
        for px, py in ((l, yl), (h, yh)):
            if f.subs(X, px) != py:
                raise Mismatch("(%s, %s) is not on the curve of %s" % (px, py, f))
            if answer.subs(X, px) != py:
                raise Mismatch("the line y = %s misses (%s, %s)" % (answer, px, py))

    meanings = [answer]
    for choice in choices:
        if choice == answer_typed:
            continue
        wrong = meaning(choice, complexity)
        if any(sp.simplify(wrong - other) == 0 for other in meanings):
            raise Mismatch("the wrong choice %r means the answer or another choice" % choice)
        meanings.append(wrong)


# Saved options: multiple choice, notation, reserved, quadratics,
# rationals, blank graph, complexity, function graph.
RUNS = {
    "y notation, blank graph": ("0,0,0,1,0,1,0,0", {"complexity": 0, "notations": "y", "kinds": ("quadratic",),
                                                   "graph": (1, 0)}),
    "either notation, both graphs, secants": ("0,2,0,1,1,1,1,1", {"complexity": 1, "notations": "fy",
                                                                 "kinds": ("quadratic", "rational"),
                                                                 "graph": (1, 1)}),
    "both kinds, average rate": ("0,1,0,1,1,0,0,0", {"complexity": 0, "notations": "f",
                                                     "kinds": ("quadratic", "rational")}),
    "rational secants, blank graph": ("0,0,0,0,1,1,1,0", {"complexity": 1, "notations": "y", "kinds": ("rational",),
                                                          "graph": (1, 0)}),
    "neither kind": ("0,1,0,0,0,0,0,0", {"complexity": 0, "notations": "f", "kinds": ("quadratic",)}),
}
SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", {"complexity": 0, "notations": "f", "kinds": ("quadratic",)}),
    Setting(CLASS, ("--preset", "medium"), "medium", {"complexity": 0, "notations": "f", "kinds": ("rational",)}),
    Setting(CLASS, ("--preset", "hard"), "hard", {"complexity": 1, "notations": "f",
                                                  "kinds": ("quadratic", "rational")}),
] + [Setting(CLASS, ("--options", options), run, context, 4) for run, (options, context) in RUNS.items()]
COUNT = 8
# Chosen by `run_all.py PROBE --choose-seeds 30 secants`.
CI_SEEDS = {
    'MDifferentiationSecantsZPCGenerator both kinds, average rate --fr': (1,),
    'MDifferentiationSecantsZPCGenerator both kinds, average rate --mc': (1,),
    'MDifferentiationSecantsZPCGenerator easy --fr': (1,),
    'MDifferentiationSecantsZPCGenerator easy --mc': (1,),
    'MDifferentiationSecantsZPCGenerator either notation, both graphs, secants --fr': (1,),
    'MDifferentiationSecantsZPCGenerator either notation, both graphs, secants --mc': (1,),
    'MDifferentiationSecantsZPCGenerator hard --fr': (1,),
    'MDifferentiationSecantsZPCGenerator hard --mc': (1,),
    'MDifferentiationSecantsZPCGenerator medium --fr': (1,),
    'MDifferentiationSecantsZPCGenerator medium --mc': (1,),
    'MDifferentiationSecantsZPCGenerator neither kind --fr': (1,),
    'MDifferentiationSecantsZPCGenerator neither kind --mc': (1,),
    'MDifferentiationSecantsZPCGenerator rational secants, blank graph --fr': (1,),
    'MDifferentiationSecantsZPCGenerator rational secants, blank graph --mc': (4,),
    'MDifferentiationSecantsZPCGenerator y notation, blank graph --fr': (1,),
    'MDifferentiationSecantsZPCGenerator y notation, blank graph --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
