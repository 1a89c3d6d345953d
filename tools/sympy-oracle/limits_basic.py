"""Checks the questions of the limits-by-direct-evaluation type against SymPy.

`PROBE generate MLimitsBasicZPCGenerator ...` prints one question a line as
JSON, for the three presets, option sets that reach what no preset does
(each kind alone, halved points, another bound, the two graph options, a
record with no kind), both answer formats and every seed. Each question is
worked out again from its prompt alone, lim(x -> a) f(x):

- f is of a kind the options enable (constant, linear, quadratic or cubic,
  cube or square root of a linear function, rational, trigonometric);
- f is defined at a as written (no divisor 0 there, no even root of a
  negative number), and f(a) is SymPy's limit of f at a, which is the
  answer exactly; the answer lies in [-7, 7];
- a non-trigonometric point is an integer or half in [-N, N]; a
  trigonometric one a multiple of pi/4 or pi/6 in [-pi, pi];
- every wrong choice differs in value from the answer and from the others;
- the directions, the description and the planes follow the graph options.

Every disagreement fails the run.
"""

import sympy as sp

from limit_common import X, check_choices, check_texts, equal, expression, fails_as_written, limit_of, number, \
    read_limit
from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MLimitsBasicZPCGenerator"
DESCRIPTION = "Limits by Direct Evaluation"
TRIG = (sp.sin, sp.cos, sp.tan, sp.csc, sp.sec, sp.cot)


def kind_of(f):
    if f.has(*TRIG):
        return "trig"
    if any(isinstance(node, sp.Pow) and not node.exp.is_Integer for node in sp.preorder_traversal(f)) \
            or f.has(sp.sign):
        return "radical"
    if not f.has(X):
        return "constant"
    if f.is_polynomial(X):
        degree = sp.degree(f, X)
        return {1: "linear", 2: "polynomial", 3: "polynomial"}.get(degree, "other")
    return "rational"


def check_question(question, context):
    check_texts(question, context.get("graph", (0, 0)), DESCRIPTION)
    point, text, rest = read_limit(question["prompt"]["typed"])
    if rest:
        raise Mismatch("more after the limit: %r" % rest)
    f = expression(text)
    kind = kind_of(f)
    if kind not in context["kinds"]:
        raise Mismatch("a %s function %s, asked %s" % (kind, f, context["kinds"]))
    bound = context.get("bound", 5)
    if kind == "trig":
        steps = [point * k / sp.pi for k in (4, 6)]
        if not any(s.is_Integer and abs(s) <= k for s, k in zip(steps, (4, 6))):
            raise Mismatch("the point %s is no multiple of pi/4 or pi/6 in [-pi, pi]" % point)
    else:
        if not (2 * point).is_Integer or abs(point) > bound:
            raise Mismatch("the point %s is no integer or half in [-%d, %d]" % (point, bound, bound))
        if not context.get("halves") and not point.is_Integer:
            raise Mismatch("a half point %s without the option" % point)
    if fails_as_written(text, point):
        raise Mismatch("%s is not defined at %s" % (text, point))
    value = sp.nsimplify(sp.simplify(f.subs(X, point)))
    if not value.is_finite or not value.is_real:
        raise Mismatch("%s has no real value at %s" % (f, point))
    limit = limit_of(f, point)
    answer = number(question["answer"]["typed"])
    if not equal(answer, limit):
        raise Mismatch("answer %s, but the limit of %s at %s is %s" % (answer, f, point, limit))
    if not equal(value, limit):
        raise Mismatch("f(%s) = %s is not the limit %s" % (point, value, limit))
    if abs(answer) > 7:
        raise Mismatch("the limit %s lies beyond 7" % answer)
    check_choices(question, answer)


ALL = ("constant", "linear", "polynomial", "radical", "rational", "trig")
PRESETS = {
    "easy": ("constant", "linear"),
    "medium": ("polynomial", "radical"),
    "hard": ("rational", "trig"),
}


def saved(flags, half=0, blank=0, function=0, bound="5"):
    """The saved option ints: format, reserved, the bound text, half points,
    blank graph, the six kinds, function graph."""
    return ",".join(["0", "0", "s" + bound, str(half), str(blank)] + [str(int(k in flags)) for k in ALL]
                    + [str(function)])


# Each kind alone, with the options no preset sets.
RUNS = {
    "constants, blank graph": (saved(("constant",), blank=1), {"kinds": ("constant",), "graph": (1, 0)}),
    "linear, halves": (saved(("linear",), half=1), {"kinds": ("linear",), "halves": True}),
    "polynomials, function graph": (saved(("polynomial",), blank=1, function=1),
                                    {"kinds": ("polynomial",), "graph": (1, 1)}),
    "radicals, halves, bound 12": (saved(("radical",), half=1, bound="12"),
                                   {"kinds": ("radical",), "halves": True, "bound": 12}),
    "rational, halves, blank graph": (saved(("rational",), half=1, blank=1),
                                      {"kinds": ("rational",), "halves": True, "graph": (1, 0)}),
    "trig, function graph": (saved(("trig",), blank=1, function=1), {"kinds": ("trig",), "graph": (1, 1)}),
    "trig, blank graph": (saved(("trig",), blank=1), {"kinds": ("trig",), "graph": (1, 0)}),
    "every kind, bound 0": (saved(ALL, bound="0"), {"kinds": ALL, "bound": 1}),
    "no kind": (saved(()), {"kinds": ("constant",)}),
}
SETTINGS = [Setting(CLASS, ("--preset", preset), preset, {"kinds": kinds}) for preset, kinds in PRESETS.items()] + [
    Setting(CLASS, ("--options", options), run, context, 4) for run, (options, context) in RUNS.items()]
COUNT = 8
# Drawn by `run_all.py PROBE --choose-seeds 0 limits_basic` from the seeds chosen by
# `--choose-seeds 30 limits_basic`.
CI_SEEDS = {
    'MLimitsBasicZPCGenerator constants, blank graph --fr': (1,),
    'MLimitsBasicZPCGenerator constants, blank graph --mc': (1,),
    'MLimitsBasicZPCGenerator easy --fr': (1,),
    'MLimitsBasicZPCGenerator easy --mc': (1,),
    'MLimitsBasicZPCGenerator every kind, bound 0 --fr': (1,),
    'MLimitsBasicZPCGenerator every kind, bound 0 --mc': (1,),
    'MLimitsBasicZPCGenerator hard --fr': (2,),
    'MLimitsBasicZPCGenerator hard --mc': (1,),
    'MLimitsBasicZPCGenerator linear, halves --fr': (1,),
    'MLimitsBasicZPCGenerator linear, halves --mc': (1,),
    'MLimitsBasicZPCGenerator medium --fr': (1,),
    'MLimitsBasicZPCGenerator medium --mc': (1,),
    'MLimitsBasicZPCGenerator no kind --fr': (1,),
    'MLimitsBasicZPCGenerator no kind --mc': (1,),
    'MLimitsBasicZPCGenerator polynomials, function graph --fr': (1,),
    'MLimitsBasicZPCGenerator polynomials, function graph --mc': (1,),
    'MLimitsBasicZPCGenerator radicals, halves, bound 12 --fr': (1,),
    'MLimitsBasicZPCGenerator radicals, halves, bound 12 --mc': (1,),
    'MLimitsBasicZPCGenerator rational, halves, blank graph --fr': (1,),
    'MLimitsBasicZPCGenerator rational, halves, blank graph --mc': (1,),
    'MLimitsBasicZPCGenerator trig, blank graph --fr': (1,),
    'MLimitsBasicZPCGenerator trig, blank graph --mc': (1,),
    'MLimitsBasicZPCGenerator trig, function graph --fr': (1,),
    'MLimitsBasicZPCGenerator trig, function graph --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, AttributeError, NotImplementedError,
          sp.PolynomialError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
