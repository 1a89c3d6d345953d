"""Checks the questions of the instantaneous rates of change and the motion
along a line types against SymPy.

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

`PROBE generate MDiffAppMotionLineZPCGenerator ...` likewise, each question
worked out again from "s(t) = ..." (and "at t = d"):

- s is a polynomial of a degree the options allow, with integer roots as
  drawn: (t - a)(t - b), t(t - a)(t - b) or t^3 (t - b), up to sign, with
  a in [-8, 15] and b in [8, 15]; its rest times (the zeros of s') are
  rational;
- the answer v(t) = ... equals s'(t), or v(d) = ... equals s'(d) with d the
  prompt's time, in [2, 8];
- every wrong choice (another velocity, or a plain integer) differs in
  value from the answer and from each other.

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

MOTION = "MDiffAppMotionLineZPCGenerator"
T = sp.Symbol("t")
MOTION_DESCRIPTION = "Motion Along a Line"
MOTION_OPENING = ("A particle moves along a horizontal line.  Its position function is [eval(s,t)] for [t>=0].  "
                  "For each problem, find ")
MOTION_ASKED = {0: "the velocity function [eval(v,t)].", 1: "the velocity at the given value for [t]."}
MOTION_GRAPHS = {
    (1, 1): "  The graph of [eval(s,t)] is provided.  Use the blank graph to sketch [eval(v,t)].",
    (1, 0): "  You may use the blank graphs to sketch [eval(s,t)] and [eval(v,t)].",
}
MOTION_PROMPT = re.compile(r"\[eval\(s, t\) = (.*?)\](;  at \[t\] = \[(\d+)\])?")
VELOCITY = re.compile(r"\[eval\(v, (t|\d+)\) = (.*)\]")


def motion_degree(s):
    """The degree code (0 quadratic, 1 cubic, 2 quartic) of a position the
    type may draw."""
    poly = sp.Poly(s, T)
    lead = poly.LC()
    if lead not in (1, -1):
        raise Mismatch("the leading coefficient of %s is not +-1" % s)
    roots = sp.roots(poly)
    if sum(roots.values()) != poly.degree() or not all(r.is_Integer for r in roots):
        raise Mismatch("%s has roots that are not integers" % s)
    listed = sorted(r for r, k in roots.items() for _ in range(k))
    if poly.degree() == 2:
        if not any(-8 <= a <= 15 and 8 <= b <= 15 for a, b in (listed, listed[::-1])):
            raise Mismatch("the roots of %s are not a in [-8, 15] and b in [8, 15]" % s)
        return 0
    if poly.degree() == 3:
        rest = list(listed)
        if 0 not in rest:
            raise Mismatch("%s has no root 0" % s)
        rest.remove(0)
        if not any(-8 <= a <= 15 and 8 <= b <= 15 for a, b in (rest, rest[::-1])):
            raise Mismatch("the roots of %s are not 0, a in [-8, 15] and b in [8, 15]" % s)
        return 1
    if poly.degree() == 4:
        if roots.get(sp.Integer(0), 0) != 3 or len(roots) != 2:
            raise Mismatch("%s is not t^3 (t - b)" % s)
        b = [r for r in roots if r != 0][0]
        if not 8 <= b <= 15:
            raise Mismatch("the root %s of %s is not in [8, 15]" % (b, s))
        return 2
    raise Mismatch("%s is of degree %d" % (s, poly.degree()))


def check_motion(question, context):
    complexity = context["complexity"]
    graphs = context.get("graph", (0, 0))
    directions = MOTION_OPENING + MOTION_ASKED[complexity] + MOTION_GRAPHS.get(graphs, "")
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != MOTION_DESCRIPTION:
        raise Mismatch("description %r" % question["description"])
    match = MOTION_PROMPT.fullmatch(question["prompt"]["typed"])
    if not match:
        raise Mismatch("prompt %r" % question["prompt"]["typed"])
    s = value(match.group(1), "t")
    degree = motion_degree(s)
    if degree not in context["degrees"]:
        raise Mismatch("degree code %d, asked %s" % (degree, context["degrees"]))
    v = sp.expand(sp.diff(s, T))
    for rest in sp.solve(v, T):
        if not rest.is_Rational:
            raise Mismatch("the rest time %s of %s is not rational" % (rest, s))
    if (match.group(2) is not None) != (complexity == 1):
        raise Mismatch("the prompt %r does not ask as the options do" % question["prompt"]["typed"])

    def meaning(typed):
        found = VELOCITY.fullmatch(typed)
        if complexity == 0:
            if not found or found.group(1) != "t":
                raise Mismatch("not v(t) = ...: %r" % typed)
            return sp.expand(value(found.group(2), "t"))
        if found:
            if found.group(1) != match.group(3):
                raise Mismatch("%r is not at the prompt's time %s" % (typed, match.group(3)))
            return number(found.group(2))
        plain = number(typed)
        if not plain.is_Integer:
            raise Mismatch("%r is neither v(d) = ... nor an integer" % typed)
        return plain

    answer_typed = question["answer"]["typed"]
    if complexity == 0:
        answer = meaning(answer_typed)
        if sp.expand(answer - v) != 0:
            raise Mismatch("answer v(t) = %s, but s'(t) = %s" % (answer, v))
    else:
        d = int(match.group(3))
        if not 2 <= d <= 8:
            raise Mismatch("the time %d is not in [2, 8]" % d)
        if not VELOCITY.fullmatch(answer_typed):
            raise Mismatch("the answer %r is not v(d) = ..." % answer_typed)
        answer = meaning(answer_typed)
        if answer != v.subs(T, d):
            raise Mismatch("answer v(%d) = %s, but s'(%d) = %s" % (d, answer, d, v.subs(T, d)))
    distinct_choices(question, [answer], meaning)


# Saved options: question type, blank graphs, function graph, quadratic,
# cubic, quartic, complexity.
MOTION_RUNS = {
    "motion, every degree, blank graphs": ("0,1,0,1,1,1,0", {"complexity": 0, "degrees": (0, 1, 2),
                                                             "graph": (1, 0)}),
    "motion, quartic at a time, both graphs": ("0,1,1,0,0,1,1", {"complexity": 1, "degrees": (2,),
                                                                 "graph": (1, 1)}),
    "motion, quadratic at a time": ("0,0,0,1,0,0,1", {"complexity": 1, "degrees": (0,)}),
    "motion, no degree": ("0,0,0,0,0,0,0", {"complexity": 0, "degrees": (0,)}),
}
MOTION_SETTINGS = [
    Setting(MOTION, ("--preset", "easy"), "easy", {"complexity": 0, "degrees": (0,)}),
    Setting(MOTION, ("--preset", "medium"), "medium", {"complexity": 0, "degrees": (1,)}),
    Setting(MOTION, ("--preset", "hard"), "hard", {"complexity": 1, "degrees": (1,)}),
] + [Setting(MOTION, ("--options", options), run, context, 4) for run, (options, context) in MOTION_RUNS.items()]

SETTINGS = RATE_SETTINGS + MOTION_SETTINGS
COUNT = 8
# Chosen by `run_all.py PROBE --choose-seeds 30 calculus_rates_motion`.
CI_SEEDS = {
    'MDiffAppMotionLineZPCGenerator easy --fr': (1,),
    'MDiffAppMotionLineZPCGenerator easy --mc': (1,),
    'MDiffAppMotionLineZPCGenerator hard --fr': (1,),
    'MDiffAppMotionLineZPCGenerator hard --mc': (1,),
    'MDiffAppMotionLineZPCGenerator medium --fr': (1,),
    'MDiffAppMotionLineZPCGenerator medium --mc': (1,),
    'MDiffAppMotionLineZPCGenerator motion, every degree, blank graphs --fr': (1,),
    'MDiffAppMotionLineZPCGenerator motion, every degree, blank graphs --mc': (1,),
    'MDiffAppMotionLineZPCGenerator motion, no degree --fr': (1,),
    'MDiffAppMotionLineZPCGenerator motion, no degree --mc': (1,),
    'MDiffAppMotionLineZPCGenerator motion, quadratic at a time --fr': (1,),
    'MDiffAppMotionLineZPCGenerator motion, quadratic at a time --mc': (1,),
    'MDiffAppMotionLineZPCGenerator motion, quartic at a time, both graphs --fr': (1,),
    'MDiffAppMotionLineZPCGenerator motion, quartic at a time, both graphs --mc': (1,),
    'MDifferentiationInstROCZPCGenerator easy --fr': (1,),
    'MDifferentiationInstROCZPCGenerator easy --mc': (1,),
    'MDifferentiationInstROCZPCGenerator hard --fr': (1,),
    'MDifferentiationInstROCZPCGenerator hard --mc': (1,),
    'MDifferentiationInstROCZPCGenerator medium --fr': (1,),
    'MDifferentiationInstROCZPCGenerator medium --mc': (1,),
    'MDifferentiationInstROCZPCGenerator rates, either notation, both graphs, tangents --fr': (1,),
    'MDifferentiationInstROCZPCGenerator rates, either notation, both graphs, tangents --mc': (1,),
    'MDifferentiationInstROCZPCGenerator rates, f notation, both kinds --fr': (1,),
    'MDifferentiationInstROCZPCGenerator rates, f notation, both kinds --mc': (1,),
    'MDifferentiationInstROCZPCGenerator rates, neither kind --fr': (1,),
    'MDifferentiationInstROCZPCGenerator rates, neither kind --mc': (1,),
    'MDifferentiationInstROCZPCGenerator rates, rational tangents, blank graph --fr': (1,),
    'MDifferentiationInstROCZPCGenerator rates, rational tangents, blank graph --mc': (1,),
    'MDifferentiationInstROCZPCGenerator rates, y notation, blank graph --fr': (1,),
    'MDifferentiationInstROCZPCGenerator rates, y notation, blank graph --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, sp.PolynomialError)


def check_question(question, context):
    if "degrees" in context:
        check_motion(question, context)
    else:
        check_rates(question, context)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
