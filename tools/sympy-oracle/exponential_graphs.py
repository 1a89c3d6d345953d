"""Checks the exponential-graphs questions against SymPy.

`PROBE generate MGraphExponentialZPCGenerator ...` prints one question a
line as JSON, for every preset, option sets that reach what the presets
leave out (characteristics, shifts, negative multipliers, base e, the f(x)
notation, no blank plane, no multipliers at all so that the wrong choices
need the widening rule, and a record asking for base e in the
equation-writing form, which the loader reads without it) and both answer
formats. A figure prints as the text of the labels written on it.

What is read and checked:

- sketching form: the prompt "y = F" (or "f(x) = F") is parsed; F must be
  a·b^(x + h) + k with b a base the options allow (growth, decay, e), k a
  shift they allow, and a·b^h made of an allowed multiplier and shift. The
  characteristics (when asked) are worked out again by SymPy from F: domain
  the reals, range, the x-intercept (the zeros of F, "none" when there is
  none), the y-intercept F(0), the horizontal asymptote y = k, both limits
  at infinity and the interval of increase or decrease. The key's label
  and the correct choice's label carry these same lines. A wrong graph
  choice prints only its label: with characteristics asked, its lines must
  be those of some exponential function (range, asymptote, limits and
  monotony agree with each other). Whether a wrong graph is another
  function than the answer is not seen here (the probe prints no curve,
  and two functions can share every characteristic); the type's tests read
  the curves of the graph choices in process and compare them. Without
  characteristics a graph choice prints nothing.
- equation-writing form: the prompt is a graph whose curve the probe does
  not print (no label is written on it), so nothing of the prompt is
  checked here; the type's tests check in process that the curve passes
  through points of the answered function. The answer's equation is parsed
  and held to the same family and options; its characteristics (when
  asked, on lines 0 to 4 above the equation on line 8) are checked as
  above. Every wrong choice is an equation of the same family: it must be
  another function than the answer and than every other choice (SymPy
  finds their difference nonzero), and its characteristics must be its
  own.
- directions, description and lead-in are the texts of the form.

Every disagreement fails the run.
"""

import functools
import re
from typing import NamedTuple

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MGraphExponentialZPCGenerator"
X = sp.Symbol("x", real=True)
NAMES = ("mc", "growthDecay", "notation", "complexity", "provideGraph", "positive", "negative", "shiftH",
         "shiftV", "baseE", "describe")


class Options(NamedTuple):
    values: tuple

    def get(self, name):
        return self.values[NAMES.index(name)]

    def saved(self):
        return ",".join(str(v) for v in self.values)


PRESETS = {
    "easy": (0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0),
    "medium": (0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0),
    "hard": (0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0),
}
# Saved records reaching what no preset does, and what the loader makes of
# them.
RECORDS = [
    ("sketch with everything", (0, 2, 1, 0, 1, 1, 1, 1, 1, 1, 1), None),
    ("sketch without a plane", (0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1), None),
    ("write with everything", (0, 2, 1, 1, 1, 1, 1, 1, 1, 0, 1), None),
    ("write decay shifts", (0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0), None),
    ("no multipliers write", (0, 2, 0, 1, 1, 0, 0, 1, 0, 0, 0), None),
    ("no multipliers sketch", (0, 2, 1, 0, 1, 0, 0, 1, 1, 0, 1), None),
    ("write asking base e", (0, 2, 0, 1, 0, 1, 1, 1, 1, 1, 1), (0, 2, 0, 1, 1, 1, 1, 1, 1, 0, 1)),
]

GRAPHING = "Graphing Exponential Functions"
WRITING = "Writing Exponential Equations Given a Graph"
DIRECTIONS = {
    (1, 1): "For each graph, determine the domain, range, intercepts, asymptotes, end behavior, and where the "
            "function is increasing or decreasing.  Then write the corresponding equation.",
    (1, 0): "For each function, determine the domain, range, intercepts, asymptotes, end behavior, and where the "
            "function is increasing or decreasing.  Then sketch the graph.",
    (0, 1): "Write an equation for each graph.",
    (0, 0): "Sketch the graph of each function.",
}
INF = "\u221e"


# --- reading typed text --------------------------------------------------------------


def engine_log(base, argument=None):
    """The engine writes log(base, argument)."""
    if argument is None:
        return sp.log(base)
    return sp.log(argument) / sp.log(base)


LOCALS = {"e": sp.E, "x": X, "INFINITY": sp.oo, "log": engine_log, "ln": sp.log}


# A monomial of e as the engine types it: "2ee" is 2e², and it binds as one
# term ("1 / 2ee" is 1/(2e²)).
E_MONOMIAL = re.compile(r"(?<![\w.])(\d*)(e+)(?![\w(])")


def monomials(text):
    return E_MONOMIAL.sub(lambda m: "(%s*e**%d)" % (m.group(1) or "1", len(m.group(2))), text)


def value(text):
    return parse_expr(monomials(text.strip()), transformations=TRANSFORMS, local_dict=dict(LOCALS))


def strip(text):
    text = text.strip()
    if not (text.startswith("[") and text.endswith("]")):
        raise Mismatch("%r is not one piece of mathematics" % text)
    return text[1:-1]


def equation(text, notation):
    """F of a typed "[y = F]" or "[eval(f, x) = F]"."""
    name = "eval(f, x)" if notation else "y"
    inner = strip(text)
    if not inner.startswith(name + " = "):
        raise Mismatch("equation %r does not start with %s" % (text, name))
    return value(inner[len(name) + 3:])


def limit_at(f, target):
    """SymPy's value of f at an end of the line: the substitution, which
    for these functions SymPy evaluates exactly (b^oo is oo or 0), else
    the limit."""
    at = f.subs(X, target)
    if at.is_number and at is not sp.nan and not at.has(sp.zoo, sp.AccumBounds):
        return at
    return sp.limit(f, X, target)


# --- the family ------------------------------------------------------------------------


def allowed(options):
    """The multipliers, bases and shifts the options allow."""
    positive, negative = options.get("positive"), options.get("negative")
    magnitudes = [sp.Rational(1, n) for n in (2, 3, 4)] + [sp.Integer(n) for n in (2, 3, 4, 5)]
    if positive and negative:
        multipliers = magnitudes + [-m for m in magnitudes]
    elif negative:
        multipliers = [-m for m in magnitudes]
    elif positive:
        multipliers = magnitudes
    else:
        multipliers = [sp.Integer(1)]
    shifts_h = [0, -2, -1, 1, 2] if options.get("shiftH") else [0]
    shifts_k = [-2, -1, 1, 2] if options.get("shiftV") else [0]
    return multipliers, shifts_h, shifts_k


def bases_for(a, options):
    largest = int(sp.floor(sp.sqrt(20 / abs(a))))
    growth = [sp.Integer(b) for b in range(2, largest + 1)]
    if options.get("baseE"):
        growth.append(sp.E)
    kind = options.get("growthDecay")
    if kind == 0:
        return growth
    if kind == 1:
        return [1 / b for b in growth]
    return growth + [1 / b for b in growth]


def differ(f, g):
    """Whether SymPy finds two functions of x different: their exact values
    differ at one of a few points (an exact nonzero difference proves it),
    or else their difference does not simplify to 0."""
    for t in (0, 1, -1, 2, 3):
        if abs(sp.N(f.subs(X, t) - g.subs(X, t), 40)) > sp.Float("1e-25"):
            return True
    return sp.simplify(f - g) != 0


def parameters(f, options):
    """(a, b, h, k) of F = a·b^(x + h) + k within the options, or a Mismatch:
    k is F's finite limit at one end, b = (F(1) - k)/(F(0) - k), and a and h
    are an allowed pair with a·b^h = F(0) - k; then F must be that
    function."""
    multipliers, shifts_h, shifts_k = allowed(options)
    ends = [limit_at(f, sp.oo), limit_at(f, -sp.oo)]
    finite = [v for v in ends if v.is_finite]
    if len(finite) != 1 or finite[0] not in shifts_k:
        raise Mismatch("F = %s has the ends %s, no asymptote the options allow" % (f, ends))
    k = finite[0]
    at_zero = sp.simplify(f.subs(X, 0) - k)
    ratio = sp.simplify((f.subs(X, 1) - k) / at_zero)
    for a in multipliers:
        if ratio not in bases_for(a, options):
            continue
        for h in shifts_h:
            if sp.simplify(a * ratio ** h - at_zero) == 0:
                if differ(f, a * ratio ** (X + h) + k):
                    raise Mismatch("F = %s is not %s" % (f, a * ratio ** (X + h) + k))
                return a, ratio, sp.Integer(h), k
    raise Mismatch("F = %s is no a·b^(x + h) + k of the options" % f)


# --- characteristics -----------------------------------------------------------------------


class Characteristics(NamedTuple):
    range_: object
    x_intercept: object  # None for "none"
    y_intercept: object
    asymptote: object
    at_plus: object
    at_minus: object
    increasing: bool


@functools.lru_cache(maxsize=4096)
def characteristics_of(f):
    domain = sp.calculus.util.continuous_domain(f, X, sp.S.Reals)
    if domain != sp.S.Reals:
        raise Mismatch("SymPy finds the domain of %s is %s" % (f, domain))
    derivative = sp.diff(f, X)
    if sp.solveset(sp.Eq(derivative, 0), X, sp.S.Reals) != sp.S.EmptySet:
        raise Mismatch("SymPy finds a critical point of %s" % f)
    # Continuous and strictly monotonic on the line: the range is the open
    # interval between the limits at the two ends.
    at_plus = limit_at(f, sp.oo)
    at_minus = limit_at(f, -sp.oo)
    finite = [v for v in (at_plus, at_minus) if v.is_finite]
    if len(finite) != 1:
        raise Mismatch("limits %s and %s of %s" % (at_plus, at_minus, f))
    value_range = sp.Interval.open(sp.Min(at_plus, at_minus), sp.Max(at_plus, at_minus))
    zeros = sp.solveset(sp.Eq(f, 0), X, sp.S.Reals)
    if zeros == sp.S.EmptySet:
        x_intercept = None
    elif isinstance(zeros, sp.FiniteSet) and len(zeros) == 1:
        x_intercept = next(iter(zeros))
    else:
        raise Mismatch("SymPy finds the zeros %s of %s" % (zeros, f))
    increasing = bool(sp.simplify(derivative.subs(X, 0)) > 0)
    return Characteristics(value_range, x_intercept, sp.simplify(f.subs(X, 0)), finite[0], at_plus, at_minus,
                           increasing)


LINE0 = re.compile(r"^Domain: \(-%s, %s\)  Range: (?:\((\[[^\]]*\]), %s\)|\(-%s, (\[[^\]]*\])\))$"
                   % (INF, INF, INF, INF))
LINE1 = re.compile(r"^\[x\]-intercept: (none|\[.*?\])  \[y\]-intercept: (\[.*\])$")
LINE2 = re.compile(r"^Asymptote: \[y = (.*)\]$")
LINE4 = re.compile(r"^(Increasing|Decreasing) on: \(-%s, %s\)$" % (INF, INF))


def limit_line(line, notation):
    name = "eval(f, x)" if notation else "y"
    one = r"\[lim\(as \[ x \] approaches \[ (INFINITY|-1 \* INFINITY) \] of \[ %s \]\) = ([^\]]*)\]" % re.escape(name)
    match = re.match("^" + one + "  " + one + "$", line)
    if not match or match.group(1) != "INFINITY" or match.group(3) != "-1 * INFINITY":
        raise Mismatch("end behaviour line %r" % line)
    return value(match.group(2)), value(match.group(4))


def shown_characteristics(lines, notation):
    if len(lines) < 5:
        raise Mismatch("characteristics %r have fewer than five lines" % lines)
    m0 = LINE0.match(lines[0])
    m1 = LINE1.match(lines[1])
    m2 = LINE2.match(lines[2])
    m4 = LINE4.match(lines[4])
    if not (m0 and m1 and m2 and m4):
        raise Mismatch("characteristics %r" % lines[:5])
    if m0.group(1) is not None:
        value_range = sp.Interval.open(value(strip(m0.group(1))), sp.oo)
    else:
        value_range = sp.Interval.open(-sp.oo, value(strip(m0.group(2))))
    x_intercept = None if m1.group(1) == "none" else value(strip(m1.group(1)))
    at_plus, at_minus = limit_line(lines[3], notation)
    return Characteristics(value_range, x_intercept, value(strip(m1.group(2))), value(m2.group(1)), at_plus,
                           at_minus, m4.group(1) == "Increasing")


def same_value(a, b):
    if a is None or b is None:
        return a is b
    if a.is_infinite or b.is_infinite:
        return a == b
    return sp.simplify(a - b) == 0


def same_characteristics(shown, wanted):
    return (shown.range_ == wanted.range_ and same_value(shown.x_intercept, wanted.x_intercept)
            and same_value(shown.y_intercept, wanted.y_intercept) and same_value(shown.asymptote, wanted.asymptote)
            and same_value(shown.at_plus, wanted.at_plus) and same_value(shown.at_minus, wanted.at_minus)
            and shown.increasing == wanted.increasing)


def consistent(shown):
    """Lines that some a·b^(x + h) + k has: the range is the open ray from
    the asymptote on one side, one limit is the asymptote and the other the
    infinity of that side, and the monotony follows."""
    k = shown.asymptote
    above = shown.range_ == sp.Interval.open(k, sp.oo)
    below = shown.range_ == sp.Interval.open(-sp.oo, k)
    if not (above or below):
        return False
    far = sp.oo if above else -sp.oo
    if same_value(shown.at_plus, k) and shown.at_minus == far:
        return shown.increasing == below
    if same_value(shown.at_minus, k) and shown.at_plus == far:
        return shown.increasing == above
    return False


def check_characteristics(lines, f, notation, what):
    shown = shown_characteristics(lines, notation)
    wanted = characteristics_of(f)
    if not same_characteristics(shown, wanted):
        raise Mismatch("%s: shown %s, SymPy %s for %s" % (what, shown, wanted, f))
    return shown


# --- questions -----------------------------------------------------------------------------


def lines_of(text):
    return text.split("\r\n") if text else []


def check_question(question, options):
    writing = options.get("complexity") == 1
    describe = options.get("describe") == 1
    notation = options.get("notation")
    if question["directions"] != DIRECTIONS[(describe, writing)]:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != (WRITING if writing else GRAPHING):
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"] != ("Write an equation for: " if writing else "Graph: "):
        raise Mismatch("lead-in %r" % question["leadIn"])
    answer = lines_of(question["answer"]["typed"])
    choices = [lines_of(c["typed"]) for c in question["choices"]]
    correct = question["correct"]
    if choices and choices[correct] != answer:
        raise Mismatch("the correct choice is not the answer")

    if writing:
        if question["prompt"]["typed"]:
            raise Mismatch("the prompt graph carries text %r" % question["prompt"]["typed"])
        if len(answer) != (9 if describe else 1) or (describe and any(answer[5:8])):
            raise Mismatch("answer lines %r" % answer)
        f = equation(answer[-1], notation)
        parameters(f, options)
        if describe:
            check_characteristics(answer, f, notation, "answer")
        functions = [f]
        for i, choice in enumerate(choices):
            if i == correct:
                continue
            if len(choice) != len(answer):
                raise Mismatch("choice %d lines %r" % (i, choice))
            g = equation(choice[-1], notation)
            if describe:
                check_characteristics(choice, g, notation, "choice %d" % i)
            for other in functions:
                if not differ(g, other):
                    raise Mismatch("choice %d, %s, is a function shown already (%s)" % (i, g, other))
            functions.append(g)
        return

    f = equation(question["prompt"]["typed"], notation)
    parameters(f, options)
    if not describe:
        if answer or any(choices):
            raise Mismatch("text %r on a graph without characteristics" % (answer or choices))
        return
    shown = check_characteristics(answer, f, notation, "answer")
    for i, choice in enumerate(choices):
        if i == correct:
            continue
        other = shown_characteristics(choice, notation)
        if not consistent(other):
            raise Mismatch("choice %d shows characteristics no exponential function has: %r" % (i, choice))


def settings():
    out = [Setting(CLASS, ("--preset", name), name, Options(values)) for name, values in PRESETS.items()]
    for label, values, repaired in RECORDS:
        out.append(Setting(CLASS, ("--options", Options(values).saved()), label, Options(repaired or values), 4))
    return out


SETTINGS = settings()
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 exponential_graphs`.
CI_SEEDS = {
    'MGraphExponentialZPCGenerator easy --fr': (1,),
    'MGraphExponentialZPCGenerator easy --mc': (1,),
    'MGraphExponentialZPCGenerator hard --fr': (1,),
    'MGraphExponentialZPCGenerator hard --mc': (1,),
    'MGraphExponentialZPCGenerator medium --fr': (3,),
    'MGraphExponentialZPCGenerator medium --mc': (3,),
    'MGraphExponentialZPCGenerator no multipliers sketch --fr': (1,),
    'MGraphExponentialZPCGenerator no multipliers sketch --mc': (1,),
    'MGraphExponentialZPCGenerator no multipliers write --fr': (1,),
    'MGraphExponentialZPCGenerator no multipliers write --mc': (1,),
    'MGraphExponentialZPCGenerator sketch with everything --fr': (1,),
    'MGraphExponentialZPCGenerator sketch with everything --mc': (1,),
    'MGraphExponentialZPCGenerator sketch without a plane --fr': (3,),
    'MGraphExponentialZPCGenerator sketch without a plane --mc': (3,),
    'MGraphExponentialZPCGenerator write asking base e --fr': (1,),
    'MGraphExponentialZPCGenerator write asking base e --mc': (1,),
    'MGraphExponentialZPCGenerator write decay shifts --fr': (2,),
    'MGraphExponentialZPCGenerator write decay shifts --mc': (2,),
    'MGraphExponentialZPCGenerator write with everything --fr': (1,),
    'MGraphExponentialZPCGenerator write with everything --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
