"""Checks the series questions of the power-series type against SymPy.

`PROBE generate MFunctionsAsInfiniteSeriesGenerator ...` prints one question
a line as JSON, for each series kind (its saved options given with
`--options`), the easy and hard presets, both answer formats and every
seed. Each question is worked out again from its prompt alone:

- power series of g(x) = t/(r + o x^2): the summand q(x)^n of the answer
  must sum to g (1/(1 - q) equals g, and their Taylor series from SymPy agree
  to x^10); the interval shown must be exactly where |q(x)| < 1, open at
  both ends, with 0 strictly inside and g defined all through it; partial
  sums of the series at points inside approach g. With the graphs asked for,
  every answer and choice is a graph, and the label beside it (the series
  and its interval) is checked in the same way.
- e^x: the fifth partial sum of SymPy's series of exp at the exponent shown,
  to the thousandth shown.
- sine or cosine of a multiple of pi: the fifth partial sum of SymPy's
  series of sin or cos at the angle shown, to the thousandth shown.

In multiple choice every wrong choice must mean something other than the
answer (another series or interval, another value). No number may carry
binary noise. Every disagreement fails the run.
"""

import functools
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MFunctionsAsInfiniteSeriesGenerator"
# Saved options after the schema: multiple choice, then the bytes provide
# blank graph, other bases too, also graph function, then the kind.
RUNS = {
    "series": "0,b0,b0,b0,0",
    "series graphed": "0,b1,b0,b1,0",
    "power of e": "0,b0,b0,b0,1",
    "sine cosine": "0,b0,b0,b0,2",
}
X = sp.Symbol("x")
NOISE = re.compile(r"\.\d*[1-9](0{6,}[1-9]|9{6,})|\.9{6,}")
DIRECTIONS = {
    0: "Use [[sum from [ n = 0 ] to [ infinity ] of [ x^n ]] = 1/(1-x)] to find a power series representation",
    1: "Use the fifth partial sum of the exponential series to approximate each value.",
    2: "Use the fifth partial sum of the power series for sine or cosine to approximate each value.",
}
DESCRIPTIONS = {
    "series": "Find a Power Series",
    "series graphed": "Find a Power Series and Graph",
    "power of e": "Power Series of e\u02e3",
    "sine cosine": "Power Series of Sine and Cosine",
}
THOUSANDTH = sp.Rational(1, 1000)


def value(text):
    """Typed mathematics as an exact SymPy expression: xx is x^2, root(n, a)
    the n-th root, PI and INFINITY their constants, decimals as written."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    text = re.sub(r"\bx+\b|(?<=\d)x+\b", lambda m: "(x**%d)" % len(m.group(0)), text)
    text = text.replace("PI", "pi").replace("INFINITY", "oo")
    local = {"x": X, "pi": sp.pi, "oo": sp.oo, "e": sp.E,
             "root": lambda n, a: a ** (sp.Integer(1) / n), "sin": sp.sin, "cos": sp.cos}
    return sp.nsimplify(parse_expr(text, local_dict=local, transformations=TRANSFORMS), rational=True)


def decimal_value(typed):
    """A choice such as [-0.78] as its exact decimal; at most three places."""
    text = typed.strip("[] ")
    if not re.fullmatch(r"-?\d+(\.\d{1,3})?", text):
        raise Mismatch("not a decimal of at most three places: %r" % typed)
    return sp.Rational(text)


def check_noise(question):
    for part in [question["prompt"], question["answer"]] + question["choices"]:
        if NOISE.search(part["typed"]):
            raise Mismatch("binary noise in %r" % part["typed"])


def rounded(exact):
    """To the nearest thousandth, halves away from zero."""
    scaled = exact / THOUSANDTH
    whole = sp.floor(abs(scaled) + sp.Rational(1, 2))
    return sp.sign(scaled) * whole * THOUSANDTH


def agrees_to_thousandth(shown, exact):
    """The value shown is the exact one rounded, allowing a tie or a value
    within 1e-9 of a tie to go either way (the program rounds doubles)."""
    if shown == rounded(exact):
        return True
    return abs(sp.N(shown - exact, 30)) <= THOUSANDTH / 2 + sp.Rational(1, 10**9)


# --- power series ------------------------------------------------------------------


def function_of(prompt):
    """g from the prompt [eval(g, x) = ...]."""
    typed = prompt["typed"]
    match = re.fullmatch(r"\[eval\(g, x\) = (.*)\]", typed)
    if not match:
        raise Mismatch("prompt is not g(x) = ...: %r" % typed)
    return value(match.group(1))


def series_answer(typed):
    """(q, lower, upper) of an answer 'sum ... of [ (q) ^ n ]' / 'Converges in: ([a], [b])'.
    On a graph the answer is the label beside it, whose lines are the sum,
    a blank line, 'Converges in:' and the interval: read as the same two."""
    lines = typed.split("\r\n")
    if len(lines) == 4 and not lines[1].strip() and lines[2] == "Converges in:":
        lines = [lines[0], "Converges in: " + lines[3]]
    if len(lines) != 2:
        raise Mismatch("answer is not two lines: %r" % typed)
    match = re.fullmatch(r"\[\[sum from \[n = 0\] to \[ INFINITY \] of \[ (.*) \^ n \]\]\]", lines[0])
    if not match:
        raise Mismatch("first line is not the series: %r" % lines[0])
    # A geometric series diverges where |q| = 1: the interval is open.
    interval = re.fullmatch(r"Converges in: \(\[(.*)\], \[(.*)\]\)", lines[1])
    if not interval:
        raise Mismatch("second line is not the open interval: %r" % lines[1])
    return value(match.group(1)), value(interval.group(1)), value(interval.group(2))


@functools.lru_cache(maxsize=None)
def check_function(g_text):
    """The shape of g: t/(r + o x^2) with the ranges the draw uses."""
    g = value(g_text)
    numerator, denominator = sp.fraction(sp.together(g))
    poly = sp.Poly(sp.expand(denominator), X)
    if numerator.free_symbols or poly.degree() != 2 or poly.coeff_monomial(X) != 0:
        raise Mismatch("g is not t/(r + o x^2): %s" % g)
    return g


@functools.lru_cache(maxsize=None)
def check_series(g_text, answer_typed):
    """The answer's series sums to g and converges exactly on its interval."""
    g = check_function(g_text)
    q, lower, upper = series_answer(answer_typed)
    if sp.cancel(sp.together(1 / (1 - q) - g)) != 0:
        raise Mismatch("1/(1 - q) = %s is not g = %s" % (1 / (1 - q), g))
    taylor_g = sp.series(g, X, 0, 10).removeO()
    taylor_sum = sp.series(1 / (1 - q), X, 0, 10).removeO()
    if sp.expand(taylor_g - taylor_sum) != 0:
        raise Mismatch("Taylor series differ: %s and %s" % (taylor_g, taylor_sum))
    region = sp.solve_univariate_inequality(sp.Abs(q) < 1, X, relational=False)
    expected = sp.Interval.open(lower, upper)
    if sp.expand(lower + upper) != 0 or region != expected:
        raise Mismatch("converges on %s, shown %s" % (region, expected))
    if not (lower < 0 < upper):
        raise Mismatch("0 is not strictly inside %s" % expected)
    for pole in sp.solve(sp.denom(sp.together(g)), X):
        if pole.is_real and lower < pole < upper:
            raise Mismatch("g undefined at %s inside %s" % (pole, expected))
    for share in (sp.Rational(0), sp.Rational(1, 3), sp.Rational(-2, 3)):
        point = share * upper
        ratio = q.subs(X, point)
        partial = sum(ratio ** n for n in range(400))
        if abs(sp.N(partial - g.subs(X, point), 20)) > sp.Rational(1, 10**6):
            raise Mismatch("partial sum at %s is %s, g is %s" % (point, sp.N(partial), g.subs(X, point)))
    return (sp.srepr(sp.cancel(q)), sp.srepr(lower), sp.srepr(upper))


# --- partial sums ------------------------------------------------------------------


def exponent_of(prompt):
    match = re.fullmatch(r"\[\(e\) \^ (-?\d+(\.\d+)?)\]", prompt["typed"])
    if not match:
        raise Mismatch("prompt is not e^x: %r" % prompt["typed"])
    x = sp.Rational(match.group(1))
    if x == 0 or not (sp.Rational(-9, 4) <= x <= sp.Rational(5, 2)) or (x * 20).q != 1:
        raise Mismatch("exponent %s out of its range" % x)
    return x


@functools.lru_cache(maxsize=None)
def partial_sum(name):
    """SymPy's fifth partial sum of the series of exp, sin or cos at 0."""
    function, order = {"exp": (sp.exp(X), 5), "sin": (sp.sin(X), 10), "cos": (sp.cos(X), 9)}[name]
    return sp.series(function, X, 0, order).removeO()


def exponential_value(x):
    return partial_sum("exp").subs(X, x)


def trig_of(prompt):
    match = re.fullmatch(r"\[(sin|cos)\((.*)\)\]", prompt["typed"])
    if not match:
        raise Mismatch("prompt is not sin or cos: %r" % prompt["typed"])
    angle = value(match.group(2))
    bound = sp.Rational(5, 4) * sp.pi if match.group(1) == "sin" else sp.pi
    if not (0 < angle <= bound) or not (angle / sp.pi).is_rational:
        raise Mismatch("angle %s out of its range" % angle)
    return match.group(1), angle


def trig_value(name, angle):
    return partial_sum(name).subs(X, angle)


@functools.lru_cache(maxsize=None)
def check_approximation(prompt_typed, answer_typed):
    """The answer is the partial sum at the prompt's value, to the thousandth."""
    prompt = {"typed": prompt_typed}
    if prompt_typed.startswith("[(e)"):
        exact = exponential_value(exponent_of(prompt))
    else:
        exact = trig_value(*trig_of(prompt))
    shown = decimal_value(answer_typed)
    if not agrees_to_thousandth(shown, exact):
        raise Mismatch("shown %s, partial sum %s" % (shown, sp.N(exact, 12)))


# --- one question ------------------------------------------------------------------


def check_question(question, run):
    check_noise(question)
    kind = 0 if run.startswith("series") else 1 if run == "power of e" else 2
    if not question["directions"].startswith(DIRECTIONS[kind]):
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[run]:
        raise Mismatch("description %r" % question["description"])
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")

    if kind == 0:
        g_text = question["prompt"]["typed"][len("[eval(g, x) = "):-1]
        function_of(question["prompt"])
        check_function(g_text)
        meanings = [check_series(g_text, question["answer"]["typed"])]
        for choice in choices:
            if choice != question["answer"]["typed"]:
                # A wrong choice is the answer of another function.
                q, lower, upper = series_answer(choice)
                meanings.append((sp.srepr(sp.cancel(q)), sp.srepr(lower), sp.srepr(upper)))
        if len(set(meanings[:1] + meanings[1:])) != len(meanings):
            raise Mismatch("a wrong choice means the answer")
        return

    check_approximation(question["prompt"]["typed"], question["answer"]["typed"])
    values = [decimal_value(choice) for choice in choices]
    if len(set(values)) != len(values):
        raise Mismatch("two choices of one value")


# The saved options of every kind, and the presets: easy asks for powers
# of e, hard for power series with graphs (medium is a complex kind, checked
# by complex_exponentials.py).
SETTINGS = [Setting(CLASS, ("--options", options), run, run) for run, options in RUNS.items()] + [
    Setting(CLASS, ("--preset", "easy"), "easy", "power of e"),
    Setting(CLASS, ("--preset", "hard"), "hard", "series graphed"),
]
COUNT = 8
# Chosen by `run_all.py PROBE --choose-seeds 12 power_series`.
CI_SEEDS = {
    'MFunctionsAsInfiniteSeriesGenerator easy --fr': (1,),
    'MFunctionsAsInfiniteSeriesGenerator easy --mc': (1,),
    'MFunctionsAsInfiniteSeriesGenerator hard --fr': (1,),
    'MFunctionsAsInfiniteSeriesGenerator hard --mc': (1,),
    'MFunctionsAsInfiniteSeriesGenerator power of e --fr': (1,),
    'MFunctionsAsInfiniteSeriesGenerator power of e --mc': (1,),
    'MFunctionsAsInfiniteSeriesGenerator series --fr': (1,),
    'MFunctionsAsInfiniteSeriesGenerator series --mc': (1,),
    'MFunctionsAsInfiniteSeriesGenerator series graphed --fr': (1,),
    'MFunctionsAsInfiniteSeriesGenerator series graphed --mc': (1,),
    'MFunctionsAsInfiniteSeriesGenerator sine cosine --fr': (1,),
    'MFunctionsAsInfiniteSeriesGenerator sine cosine --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
