"""Checks the questions of the limits-at-removable-discontinuities type
against SymPy.

`PROBE generate MLimitsAtHolesZPCGenerator ...` prints one question a line
as JSON, for the three presets, option sets that reach what no preset does
(each kind alone, the scaled and product trigonometric kinds, halved
points, hashed signatures, a bound of 0, the two graph options, a record
with no kind), both answer formats and every seed. Each question is worked
out again from its prompt alone, lim(x -> a) f(x), or for a piecewise
function lim(x -> a) f(x), f(x) = {u(x) if x <> a, c if x = a}:

- f is of a kind the options enable (piecewise, rational, with radicals,
  complex fraction, trigonometric);
- direct substitution fails: a divisor written is 0 at a, or the piecewise
  value at a differs from the limit (by 1 to 5), whose pieces are split at
  the point of the limit;
- the answer is SymPy's limit of f at a exactly, and it exists (finite);
- every wrong choice differs in value from the answer and from the others;
- the directions, the description and the planes follow the graph options.

Every disagreement fails the run.
"""

import sympy as sp

from limit_common import X, check_choices, check_texts, condition_set, equal, expression, fails_as_written, \
    limit_of, number, piecewise_pieces, read_limit, written
from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MLimitsAtHolesZPCGenerator"
DESCRIPTION = "Limits at Removable Discontinuities"
TRIG = (sp.sin, sp.cos, sp.tan, sp.csc, sp.sec, sp.cot)


def kind_of(text):
    f = written(text)
    if f.has(*TRIG):
        return "trig"
    if any(isinstance(node, sp.Pow) and not node.exp.is_Integer for node in sp.preorder_traversal(f)):
        return "radical"
    divisions = [node for node in sp.preorder_traversal(f) if isinstance(node, sp.Pow) and node.exp.is_negative]
    nested = any(any(isinstance(inner, sp.Pow) and inner.exp.is_negative and inner.base.has(X)
                     for inner in sp.preorder_traversal(d.base)) for d in divisions) \
        or sum(1 for d in divisions if d.base.has(X)) > 1
    return "complex" if nested else "rational"


def check_piecewise(rest, point, answer):
    """', f(x) = {u if x <> a, c if x = a}': the limit of u at a is the
    answer and c differs from it by 1 to 5."""
    if len(rest) != 4 or rest[0] != ("text", ", ") or rest[1][1].strip() != "eval(f, x)" \
            or rest[2] != ("text", " = "):
        raise Mismatch("the prompt does not define f: %r" % (rest,))
    pieces = piecewise_pieces("[" + rest[3][1] + "]")
    if pieces is None or len(pieces) != 2:
        raise Mismatch("f is no function of two pieces: %r" % rest[3][1])
    (u, away), (c, at) = pieces
    away_set, away_points = condition_set(away)
    at_set, at_points = condition_set(at)
    if at_set != sp.FiniteSet(point) or away_set != sp.S.Reals - sp.FiniteSet(point):
        raise Mismatch("the pieces are not split at the point %s: %r, %r" % (point, away, at))
    limit = limit_of(expression(u), point)
    if not equal(limit, answer):
        raise Mismatch("answer %s, but the limit of %s at %s is %s" % (answer, u, point, limit))
    value = number(c)
    gap = abs(value - limit)
    if not 1 <= gap <= 5:
        raise Mismatch("the value %s at %s is %s from the limit %s" % (value, point, gap, limit))


def check_question(question, context):
    check_texts(question, context.get("graph", (0, 0)), DESCRIPTION)
    point, text, rest = read_limit(question["prompt"]["typed"])
    answer = number(question["answer"]["typed"])
    if text.strip() == "eval(f, x)":
        if "piecewise" not in context["kinds"]:
            raise Mismatch("a piecewise function, asked %s" % (context["kinds"],))
        check_piecewise(rest, point, answer)
    else:
        if rest:
            raise Mismatch("more after the limit: %r" % rest)
        kind = kind_of(text)
        if kind not in context["kinds"]:
            raise Mismatch("a %s function %s, asked %s" % (kind, text, context["kinds"]))
        if not fails_as_written(text, point):
            raise Mismatch("direct substitution of %s in %s does not fail" % (point, text))
        limit = limit_of(expression(text), point)
        if not limit.is_finite:
            raise Mismatch("the limit of %s at %s is %s" % (text, point, limit))
        if not equal(answer, limit):
            raise Mismatch("answer %s, but the limit of %s at %s is %s" % (answer, text, point, limit))
    check_choices(question, answer)


KINDS = ("piecewise", "rational", "radical", "complex", "trig")


def saved(flags, half=0, blank=0, function=0, bound="5", hashed=0, medium=0, hard=0):
    """The saved option ints: format, reserved, the bound text, half points,
    hashed signatures, blank graph, the five kinds with controls (piecewise,
    rational, radicals, complex fraction, trigonometric), the two kinds
    without, function graph."""
    kinds = [str(int(k in flags)) for k in ("piecewise", "rational", "radical", "complex", "trig")]
    return ",".join(["0", "0", "s" + bound, str(half), str(hashed), str(blank)] + kinds
                    + [str(medium), str(hard), str(function)])


RUNS = {
    "piecewise, halves, blank graph": (saved(("piecewise",), half=1, blank=1),
                                       {"kinds": ("piecewise",), "graph": (1, 0)}),
    "piecewise, function graph": (saved(("piecewise",), blank=1, function=1),
                                  {"kinds": ("piecewise",), "graph": (1, 1)}),
    "rational, halves, function graph": (saved(("rational",), half=1, blank=1, function=1),
                                         {"kinds": ("rational",), "graph": (1, 1)}),
    "radicals, halves, blank graph": (saved(("radical",), half=1, blank=1), {"kinds": ("radical",),
                                                                              "graph": (1, 0)}),
    "complex fractions": (saved(("complex",)), {"kinds": ("complex",)}),
    "rational and complex fractions, bound 0": (saved(("rational", "complex"), bound="0"),
                                                {"kinds": ("rational", "complex")}),
    "scaled trig, hashed, blank graph": (saved((), hashed=1, medium=1, blank=1), {"kinds": ("trig",),
                                                                                  "graph": (1, 0)}),
    "trig products, hashed, function graph": (saved((), hashed=1, hard=1, blank=1, function=1),
                                              {"kinds": ("trig",), "graph": (1, 1)}),
    "every kind, hashed, bound 12": (saved(KINDS, hashed=1, medium=1, hard=1, bound="12"), {"kinds": KINDS}),
    "no kind": (saved(()), {"kinds": ("piecewise",)}),
}
PRESETS = {"easy": ("rational",), "medium": ("radical", "complex"), "hard": ("trig",)}
SETTINGS = [Setting(CLASS, ("--preset", preset), preset, {"kinds": kinds}) for preset, kinds in PRESETS.items()
            if preset != "hard"] + [
    Setting(CLASS, ("--options", options), run, context, 4) for run, (options, context) in RUNS.items()]
# The easy trigonometric forms sign a set's questions by form: a set holds
# two of them.
FEW = [Setting(CLASS, ("--preset", "hard"), "hard", {"kinds": PRESETS["hard"]})]
COUNT = 8
# Drawn by `run_all.py PROBE --choose-seeds 0 limits_holes` from the seeds chosen by
# `--choose-seeds 30 limits_holes`.
CI_SEEDS = {
    'MLimitsAtHolesZPCGenerator complex fractions --fr': (1,),
    'MLimitsAtHolesZPCGenerator complex fractions --mc': (1,),
    'MLimitsAtHolesZPCGenerator easy --fr': (1,),
    'MLimitsAtHolesZPCGenerator easy --mc': (1,),
    'MLimitsAtHolesZPCGenerator every kind, hashed, bound 12 --fr': (2,),
    'MLimitsAtHolesZPCGenerator every kind, hashed, bound 12 --mc': (6,),
    'MLimitsAtHolesZPCGenerator hard --fr': (1,),
    'MLimitsAtHolesZPCGenerator hard --mc': (1,),
    'MLimitsAtHolesZPCGenerator medium --fr': (1,),
    'MLimitsAtHolesZPCGenerator medium --mc': (1,),
    'MLimitsAtHolesZPCGenerator no kind --fr': (1,),
    'MLimitsAtHolesZPCGenerator no kind --mc': (1,),
    'MLimitsAtHolesZPCGenerator piecewise, function graph --fr': (1,),
    'MLimitsAtHolesZPCGenerator piecewise, function graph --mc': (1,),
    'MLimitsAtHolesZPCGenerator piecewise, halves, blank graph --fr': (1,),
    'MLimitsAtHolesZPCGenerator piecewise, halves, blank graph --mc': (1,),
    'MLimitsAtHolesZPCGenerator radicals, halves, blank graph --fr': (1,),
    'MLimitsAtHolesZPCGenerator radicals, halves, blank graph --mc': (1,),
    'MLimitsAtHolesZPCGenerator rational and complex fractions, bound 0 --fr': (2,),
    'MLimitsAtHolesZPCGenerator rational and complex fractions, bound 0 --mc': (2,),
    'MLimitsAtHolesZPCGenerator rational, halves, function graph --fr': (1,),
    'MLimitsAtHolesZPCGenerator rational, halves, function graph --mc': (1,),
    'MLimitsAtHolesZPCGenerator scaled trig, hashed, blank graph --fr': (1,),
    'MLimitsAtHolesZPCGenerator scaled trig, hashed, blank graph --mc': (1,),
    'MLimitsAtHolesZPCGenerator trig products, hashed, function graph --fr': (1,),
    'MLimitsAtHolesZPCGenerator trig products, hashed, function graph --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, AttributeError, NotImplementedError,
          sp.PolynomialError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds) + generate_jobs(
        probe, FEW, CI_SEEDS, 2, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
