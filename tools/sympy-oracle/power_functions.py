"""Checks the power-functions questions against SymPy.

`PROBE generate MPowerFunctionsGenerator ...` prints one question a line as
JSON, for every preset, option sets that reach what the presets leave out
(the graph of the function in the prompt, few parts asked, every part with
the power and constant, a record asking nothing that the loader repairs)
and both answer formats. An answer graph is printed as the text of its
label. Each question is worked out again from its prompt f(x) = k·x^p:

- k is a positive rational (1 to 9, 1/2 or 1/3) and p a nonzero rational
  other than 1 of an exponent kind the options enable: an even or odd
  integer from 2 to 9, a fraction of the rows (2a+1)/(2b+1), 2a/(2b+1),
  (2a+1)/(2b) in lowest terms, or the negative of either;
- f is analysed on the reals by SymPy, odd roots of negatives real: on
  x > 0 as k·x^p, on x < 0 (odd denominators only) as k·(-1)^n·(-x)^p for
  p = n/d, and at 0 where p > 0;
- the answer's sections are exactly the parts asked, in order: the power and
  constant are p and k of the prompt; the domain is SymPy's continuous
  domain of the two halves and 0; the range their function ranges; the
  intercepts f(0) and the zeros (or "No intercepts" when 0 is outside the
  domain); the limits at infinity (and at minus infinity where the domain
  reaches it) are SymPy's; the continuity line says continuous on the
  domain, or names the infinite discontinuity at 0 where the one-sided
  limits are infinite; increasing and decreasing name the intervals where
  SymPy finds f strictly monotonic (0 joined in when f is continuous there
  and monotonic the same way on both sides);
- the directions name the parts asked.

In multiple choice the correct choice is the answer and every wrong choice
differs from it; a sketch's choices are graphs whose curves the probe does
not print, so there only their texts are read (each must parse). Every
disagreement fails the run.
"""

import functools
import re
from typing import NamedTuple

import sympy as sp
from sympy.calculus.singularities import is_strictly_decreasing, is_strictly_increasing
from sympy.calculus.util import continuous_domain, function_range
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MPowerFunctionsGenerator"
X = sp.Symbol("x", real=True)
FLAGS = ("pi", "ni", "pr", "nr", "blank", "function", "constants", "domain", "intercepts", "end", "continuity",
         "monotonic", "sketch")
PHRASES = ("power and constant of variation", "domain and range", "intercepts", "end behavior", "continuity",
           "regions of increase and decrease")
CONSTANTS = {sp.Rational(1, 2), sp.Rational(1, 3)} | {sp.Integer(i) for i in range(1, 10)}


class Options(NamedTuple):
    flags: tuple

    def on(self, name):
        return bool(self.flags[FLAGS.index(name)])

    def saved(self):
        return ",".join(["0"] + ["b%d" % f for f in self.flags])


DEFAULTS = (1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1)
PRESETS = {
    "easy": (1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0),
    "medium": DEFAULTS,
    "hard": (0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1),
}
# Saved records reaching what no preset does, and what the loader makes of
# them.
RECORDS = [
    ("graph of the function", (1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0), None),
    ("intercepts alone", (1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0), None),
    ("intercepts and continuity", (0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0), None),
    ("continuity alone", (0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0), None),
    ("sketch alone", (0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1), None),
    ("sketch on the answer graph", (1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1), None),
    ("nothing asked", (0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0), (1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0)),
]


# --- reading typed text --------------------------------------------------------------


def value(text):
    text = text.strip().replace("INFINITY", "oo")
    return sp.nsimplify(parse_expr(text, transformations=TRANSFORMS, local_dict={"oo": sp.oo}))


PROMPT = re.compile(r"^\[eval\(f, x\) = (.+?) \(\(x\) \^ (.+)\)\]$")


def prompt_parts(question):
    first = question["prompt"]["typed"].split("\r\n")[0]
    match = PROMPT.match(first)
    if not match:
        raise Mismatch("prompt %r is not f(x) = k x^p" % first)
    return value(match.group(1)), value(match.group(2))


OPEN = r"\[\(([^\[\]]*?), ([^\[\]]*?)\)\]"
FROM = r"\\\[\[([^\[\]]*?)\], \[([^\[\]]*?)\]\)"
INTERVAL = re.compile(OPEN + "|" + FROM)


def interval_list(text, what):
    """The intervals of a typed run, and the text between them."""
    out = []
    joins = []
    at = 0
    for match in INTERVAL.finditer(text):
        joins.append(text[at:match.start()])
        at = match.end()
        if match.group(1) is not None:
            out.append(sp.Interval.open(value(match.group(1)), value(match.group(2))))
        else:
            out.append(sp.Interval.Ropen(value(match.group(3)), value(match.group(4))))
    joins.append(text[at:])
    if not out or joins[0] or joins[-1]:
        raise Mismatch("%s %r is no interval" % (what, text))
    return out, joins[1:-1]


def one_set(text, what):
    """A set written as one interval or a union of intervals."""
    intervals, joins = interval_list(text, what)
    if any(j != "\u222a" and j != "\u222A" for j in joins):
        raise Mismatch("%s %r joins its intervals by %r" % (what, text, joins))
    return sp.Union(*intervals)


LIMIT = re.compile(r"\[lim\(as \[ x \] approaches \[ ([^\]]+) \] of \[ eval\(f, x\) \]\) = ([^\]]+)\]")


def sections(answer):
    """The answer's lines by section name, in order."""
    out = []
    for line in answer.split("\r\n"):
        if line.startswith("Power: "):
            match = re.match(r"^Power: \[(.+)\]  Constant: \[(.+)\]$", line)
            if not match:
                raise Mismatch("power line %r" % line)
            out.append(("constants", (value(match.group(1)), value(match.group(2)))))
        elif line.startswith("Domain: "):
            out.append(("domain", one_set(line[len("Domain: "):], "domain")))
        elif line.startswith("Range: "):
            out.append(("range", one_set(line[len("Range: "):], "range")))
        elif line == "No intercepts":
            out.append(("intercepts", None))
        elif line.startswith("[x]-intercept: "):
            match = re.match(r"^\[x\]-intercept: \[(.+)\]  \[y\]-intercept: \[(.+)\]$", line)
            if not match:
                raise Mismatch("intercepts line %r" % line)
            out.append(("intercepts", (value(match.group(1)), value(match.group(2)))))
        elif line.startswith("[lim("):
            limits = LIMIT.findall(line)
            if "  ".join("[lim(as [ x ] approaches [ %s ] of [ eval(f, x) ]) = %s]" % l for l in limits) != line:
                raise Mismatch("end behaviour line %r" % line)
            out.append(("end", tuple((value(t), value(v)) for t, v in limits)))
        elif line.startswith("Continuous on "):
            out.append(("continuity", ("on", one_set(line[len("Continuous on "):], "continuity"))))
        elif line.startswith("Infinite discontinuity at "):
            match = re.match(r"^Infinite discontinuity at \[x = (.+)\]$", line)
            if not match:
                raise Mismatch("discontinuity line %r" % line)
            out.append(("continuity", ("at", value(match.group(1)))))
        elif line.startswith("Increasing: ") or line.startswith("Decreasing: "):
            intervals, joins = interval_list(line[len("Increasing: "):], "monotonic")
            if any(j != ", " for j in joins):
                raise Mismatch("monotonic line %r" % line)
            out.append(("inc" if line.startswith("I") else "dec", intervals))
        else:
            raise Mismatch("line %r belongs to no section" % line)
    return out


# --- the analysis ----------------------------------------------------------------------


def kind_of(p):
    """The exponent kind of a power, or None."""
    n, d = p.p, p.q
    a = abs(n)
    if d == 1:
        if not 2 <= a <= 9:
            return None
        kind = 0 if a % 2 == 0 else 1
        return kind + 2 if n < 0 else kind
    if d % 2 == 0:
        ok = a in (3, 5, 7) or (a == 1 and d == 2)
        ok = ok and d in (2, 4, 6, 8)
        kind = 6
    elif a % 2 == 0:
        ok = a in (2, 4, 6, 8) and d in (3, 5, 7)
        kind = 5
    else:
        ok = a in (1, 3, 5, 7) and d in (3, 5, 7)
        kind = 4
    if not ok:
        return None
    return kind + 3 if n < 0 else kind


KIND_FLAGS = ("pi", "pi", "ni", "ni", "pr", "pr", "pr", "nr", "nr", "nr")


def analysis(k, p):
    """SymPy's reading of k·x^p on the reals: that of x^p, its values
    scaled by k > 0 (domain, zeros, limits at infinity, continuity and
    monotony are those of x^p)."""
    domain, value_range, zeros, limits, continuity, increasing, decreasing, at_zero = unit_analysis(p)
    t = sp.Dummy("t")
    value_range = sp.imageset(sp.Lambda(t, k * t), value_range)
    limits = tuple((target, k * limit) for target, limit in limits)
    return domain, value_range, zeros, limits, continuity, increasing, decreasing, at_zero


@functools.lru_cache(maxsize=None)
def unit_analysis(p):
    """SymPy's reading of x^p on the reals."""
    k = sp.Integer(1)
    right = k * X ** p
    has_left = p.q % 2 == 1
    left = k * (-1) ** p.p * (-X) ** p
    right_domain = continuous_domain(right, X, sp.Interval.open(0, sp.oo))
    pieces = [right_domain]
    left_domain = sp.EmptySet
    if has_left:
        left_domain = continuous_domain(left, X, sp.Interval.open(-sp.oo, 0))
        pieces.append(left_domain)
    at_zero = p > 0
    domain = sp.Union(*pieces, sp.FiniteSet(0) if at_zero else sp.EmptySet)
    value_range = sp.Union(function_range(right, X, right_domain),
                           function_range(left, X, left_domain) if has_left else sp.EmptySet,
                           sp.FiniteSet(0) if at_zero else sp.EmptySet)
    zeros = sp.Union(sp.solveset(right, X, right_domain),
                     sp.solveset(left, X, left_domain) if has_left else sp.EmptySet,
                     sp.FiniteSet(0) if at_zero else sp.EmptySet)
    limits = [(sp.oo, sp.limit(right, X, sp.oo))]
    if has_left:
        limits.insert(0, (-sp.oo, sp.limit(left, X, -sp.oo)))
    from_right = sp.limit(right, X, 0, "+")
    from_left = sp.limit(left, X, 0, "-") if has_left else None
    if at_zero:
        continuity = ("on", domain) if from_right == 0 and (from_left is None or from_left == 0) else None
    elif from_right.is_infinite and (from_left is None or from_left.is_infinite) and has_left:
        continuity = ("at", sp.Integer(0))
    else:
        continuity = ("on", domain)
    halves = [(right, sp.Interval.open(0, sp.oo))]
    if has_left:
        halves.insert(0, (left, sp.Interval.open(-sp.oo, 0)))
    increasing = [i for f, i in halves if is_strictly_increasing(f, i, X)]
    decreasing = [i for f, i in halves if is_strictly_decreasing(f, i, X)]
    return domain, value_range, zeros, tuple(limits), continuity, increasing, decreasing, at_zero


def joined(intervals, at_zero):
    """Intervals on both sides of 0 where f is continuous at 0 are one."""
    if at_zero and len(intervals) == 2:
        return [sp.Union(*intervals, sp.FiniteSet(0))]
    return intervals


def expected_sections(k, p, options):
    domain, value_range, zeros, limits, continuity, increasing, decreasing, at_zero = analysis(k, p)
    out = []
    if options.on("constants"):
        out.append(("constants", (p, k)))
    if options.on("domain"):
        out.append(("domain", domain))
        out.append(("range", value_range))
    if options.on("intercepts"):
        if 0 in domain:
            if zeros != sp.FiniteSet(0):
                raise Mismatch("zeros %s" % zeros)
            out.append(("intercepts", (sp.Integer(0), k * sp.Integer(0))))
        else:
            out.append(("intercepts", None))
    if options.on("end"):
        out.append(("end", limits))
    if options.on("continuity"):
        if continuity is None:
            raise Mismatch("SymPy finds f discontinuous at 0")
        out.append(("continuity", continuity))
    if options.on("monotonic"):
        inc = joined(increasing, at_zero)
        dec = joined(decreasing, at_zero)
        if inc:
            out.append(("inc", inc))
        if dec:
            out.append(("dec", dec))
    return out


def same(a, b):
    """Sections alike: sets by equality, numbers exactly."""
    if a[0] != b[0]:
        return False
    x, y = a[1], b[1]
    if isinstance(x, (list, tuple)) and isinstance(y, (list, tuple)):
        return len(x) == len(y) and all(same((a[0], u), (a[0], v)) if isinstance(u, (list, tuple)) else
                                        sp.simplify(u - v) == 0 if isinstance(u, sp.Expr) and u.is_finite
                                        and v.is_finite else u == v for u, v in zip(x, y))
    return x == y


def directions(options):
    asked = [PHRASES[i] for i, name in enumerate(FLAGS[6:12]) if options.on(name)]
    if asked:
        text = "Consider each power function.  Determine the "
        for i, phrase in enumerate(asked):
            text += phrase + ("." if i == len(asked) - 1 else ", and " if i == len(asked) - 2 else ", ")
        if options.on("sketch"):
            text += "  Then sketch the graph."
        return text
    return "Sketch the graph of each power function."


def check_question(question, options):
    if question["directions"] != directions(options):
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != "Power Functions":
        raise Mismatch("description %r" % question["description"])
    k, p = prompt_parts(question)
    if k not in CONSTANTS:
        raise Mismatch("constant %s" % k)
    kind = kind_of(p)
    if kind is None or not options.on(KIND_FLAGS[kind]):
        raise Mismatch("power %s of kind %s" % (p, kind))
    answer = question["answer"]["typed"]
    shown = sections(answer) if answer else []
    wanted = expected_sections(k, p, options)
    if len(shown) != len(wanted) or not all(same(s, w) for s, w in zip(shown, wanted)):
        raise Mismatch("answer %s, SymPy %s" % (shown, wanted))
    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != answer:
        raise Mismatch("the correct choice is not the answer")
    for i, choice in enumerate(choices):
        if choice:
            sections(choice)
        if i == question["correct"] or options.on("sketch"):
            continue
        if choice == answer:
            raise Mismatch("wrong choice %d is the answer" % i)
    if not options.on("sketch") and len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")


def settings():
    out = [Setting(CLASS, ("--preset", name), name, Options(flags)) for name, flags in PRESETS.items()]
    for label, flags, repaired in RECORDS:
        out.append(Setting(CLASS, ("--options", Options(flags).saved()), label, Options(repaired or flags), 4))
    return out


SETTINGS = settings()
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 power_functions`.
CI_SEEDS = {
    'MPowerFunctionsGenerator continuity alone --fr': (1,),
    'MPowerFunctionsGenerator continuity alone --mc': (1,),
    'MPowerFunctionsGenerator easy --fr': (1,),
    'MPowerFunctionsGenerator easy --mc': (1,),
    'MPowerFunctionsGenerator graph of the function --fr': (3,),
    'MPowerFunctionsGenerator graph of the function --mc': (1,),
    'MPowerFunctionsGenerator hard --fr': (1,),
    'MPowerFunctionsGenerator hard --mc': (1,),
    'MPowerFunctionsGenerator intercepts alone --fr': (1,),
    'MPowerFunctionsGenerator intercepts alone --mc': (1,),
    'MPowerFunctionsGenerator intercepts and continuity --fr': (1,),
    'MPowerFunctionsGenerator intercepts and continuity --mc': (1,),
    'MPowerFunctionsGenerator medium --fr': (1,),
    'MPowerFunctionsGenerator medium --mc': (1,),
    'MPowerFunctionsGenerator nothing asked --fr': (1,),
    'MPowerFunctionsGenerator nothing asked --mc': (1,),
    'MPowerFunctionsGenerator sketch alone --fr': (1,),
    'MPowerFunctionsGenerator sketch alone --mc': (1,),
    'MPowerFunctionsGenerator sketch on the answer graph --fr': (3,),
    'MPowerFunctionsGenerator sketch on the answer graph --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
