"""Checks the extrema and intervals of increase and decrease questions
against SymPy.

`PROBE generate MExtremaIncreaseDecreaseGenerator ...` (and the variant
`MFunctionsIncreaseDecreaseGenerator`) prints one question a line as JSON,
for every preset, the variant as it opens, option sets that reach what no
preset does (the equation alone or with the graph, the notations, functions
without extrema, absolute extrema told apart) and both answer formats. Each
question is worked out again from the function of its prompt:

- the function is read from the equation; odd roots of negative numbers are
  real, so a sum of powers of one linear L(x) with thirds as exponents is
  studied through t = cbrt(L(x)), a polynomial or rational function of t;
- the critical numbers are the real zeros of f' and the points where f' has
  no value but f has one; the poles are where f has none;
- every point stated as a relative maximum (minimum) is, to tenths, a
  critical point where f' changes from positive to negative (negative to
  positive), with its value to tenths, and none is missing; with absolute
  extrema told apart, an absolute maximum (minimum) is the greatest (least)
  value f takes on its domain (no limit at an end of the domain or at a
  pole lies beyond it), the others are relative;
- every stated interval of increase (decrease) has ends that are critical
  numbers, poles or infinity (to tenths), f' is positive (negative) at
  sample points inside it, the intervals do not overlap, cover the line but
  for those points, and split only at a pole or where f' has no value;
- the texts of the lines, the directions and the description follow the
  options.

A question that shows only the graph is checked through its twin: the probe
is run a second time with the same seeds and the graph and the equation
shown, which draws the same functions (what is shown draws nothing); the
graph-only question must equal its twin in everything but the equation line
of the prompt, and the twin's equation is the function the graph is drawn
from (the program's own tests compare the plane's curve with that function).
Such settings make sets of one question (a set refuses a repeat by what its
questions show, which differs between the twins).

In multiple choice the correct choice is the answer, no two choices are
alike, and every wrong choice states something else than the answer (its
lines read with the numbers as values). Every disagreement fails the run.
"""

import functools
import json
import math
import re
import subprocess

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import PRESETS, TRANSFORMS, Mismatch, Setting, check_lines, describe_error, generate_jobs
import sequence_common

CLASS = "MExtremaIncreaseDecreaseGenerator"
VARIANT = "MFunctionsIncreaseDecreaseGenerator"
X = sp.Symbol("x", real=True)
T = sp.Symbol("t", real=True)
# A stated coordinate is the true one rounded to tenths.
TENTH = 0.05 + 1e-9
LOCAL = {
    "x": X,
    "root": lambda n, a: sp.Pow(a, sp.Integer(1) / sp.sympify(n)),
    "INFINITY": sp.oo,
}

FIELDS = ("mc", "notation", "all", "absolute", "given", "find")
DEFAULTS = {"mc": 0, "notation": 0, "all": 1, "absolute": 0, "given": 0, "find": 0}

DIRECTIONS = {
    # (find, absolute): (equation only, graph shown)
    (0, 0): ("Use a graphing calculator to approximate all points of relative extrema of each function.",
             "Approximate all points of relative extrema of each function."),
    (0, 1): ("Use a graphing calculator to approximate all points of relative and absolute extrema of each "
             "function.",
             "Approximate all points of relative and absolute extrema of each function."),
    (1, 0): ("Use a graphing calculator to approximate the open intervals where each function is increasing and "
             "decreasing.",
             "Approximate the intervals where each function is increasing and decreasing."),
    (2, 0): ("Use a graphing calculator to approximate all points of relative extrema of each function.  Then "
             "approximate the open intervals where each function is increasing and decreasing.",
             "Approximate all points of relative extrema of each function.  Then approximate the open intervals "
             "where each function is increasing and decreasing."),
    (2, 1): ("Use a graphing calculator to approximate all points of relative and absolute extrema of each "
             "function.  Then approximate the open intervals where each function is increasing and decreasing.",
             "Approximate all points of relative and absolute extrema of each function.  Then approximate the "
             "open intervals where each function is increasing and decreasing."),
}
DIRECTIONS[(1, 1)] = DIRECTIONS[(1, 0)]
# "... and Intervals of Increase/Decrease" is cut to the 55 bytes of a
# description at a whole word, without the joining word left hanging.
DESCRIPTIONS = {0: "Approximating Extrema", 1: "Approximating Intervals of Increase/Decrease",
                2: "Approximating Extrema and Intervals"}


# --- reading typed text ------------------------------------------------------------


def bracket_groups(text):
    """The top-level items of typed text: ("text", s) and ("math", s)."""
    items, depth, start, plain = [], 0, 0, ""
    for i, c in enumerate(text):
        if c == "[":
            if depth == 0:
                if plain:
                    items.append(("text", plain))
                plain = ""
                start = i + 1
            depth += 1
        elif c == "]" and depth:
            depth -= 1
            if depth == 0:
                items.append(("math", text[start:i]))
        elif depth == 0:
            plain += c
    if depth:
        raise Mismatch("unbalanced brackets in %r" % text)
    if plain:
        items.append(("text", plain))
    return items


def parse(text):
    text = text.strip().replace("\u2212", "-")
    # xx is x^2 (and 4xx is 4x^2) in the typed notation.
    text = re.sub(r"\bx+\b|(?<=\d)x+\b", lambda m: "(x**%d)" % len(m.group(0)), text)
    return parse_expr(text, local_dict=LOCAL, transformations=TRANSFORMS)


def number(text):
    text = text.strip()
    if text == "INFINITY":
        return math.inf
    if text == "-1 * INFINITY":
        return -math.inf
    return float(text)


def pair(text):
    parts = text.strip()
    if not (parts.startswith("(") and parts.endswith(")")):
        raise Mismatch("not a pair: %r" % text)
    first, _, second = parts[1:-1].partition(", ")
    return number(first), number(second)


def line_items(line):
    """A line as its items: texts (adjacent ones joined) and pairs; the ", "
    between pairs dropped."""
    out = []
    for kind, value in bracket_groups(line):
        if kind == "math":
            out.append(pair(value))
        elif value == ", " and out and isinstance(out[-1], tuple):
            continue
        elif out and isinstance(out[-1], str):
            out[-1] += value
        else:
            out.append(value)
    return out


def answer_lines(typed):
    return [line_items(line) for line in typed.split("\r\n")]


def meaning(typed):
    """What a choice states, the numbers read as values."""
    if typed.startswith("[") and typed.endswith("]") and "(" not in typed:
        return ("integer", typed)
    return tuple(tuple(item if isinstance(item, str) else tuple(round(v, 6) for v in item) for item in line)
                 for line in answer_lines(typed))


def shown_function(prompt, options):
    # With the graph, the plane is a line of its own below the equation.
    lines = prompt.split("\r\n")
    if len(lines) != (2 if options["given"] == 2 else 1) or (len(lines) == 2 and lines[1] != ""):
        raise Mismatch("the prompt's lines do not show what is given: %r" % prompt)
    items = bracket_groups(lines[0])
    if len(items) != 1 or items[0][0] != "math":
        raise Mismatch("the prompt is not one equation: %r" % prompt)
    left, _, right = items[0][1].partition(" = ")
    allowed = {0: ("y",), 1: ("eval(f, x)",), 2: ("y", "eval(f, x)")}[options["notation"]]
    if left not in allowed:
        raise Mismatch("the equation's left side %r is not the notation's %r" % (left, allowed))
    return right


# --- the function studied ------------------------------------------------------------


def real_cbrt(v):
    return math.copysign(abs(v) ** (1.0 / 3.0), v)


class Study:
    """f(x) as F(t): t = cbrt(L(x)) when f is built of powers of one linear
    L with thirds as exponents (then x = (t^3 - b)/a), else t = x."""

    def __init__(self, text):
        f = parse(text)
        powers = [p for p in sp.preorder_traversal(f)
                  if isinstance(p, sp.Pow) and p.exp.is_Rational and p.exp.q != 1 and p.base.has(X)]
        bases = {sp.expand(p.base) for p in powers}
        if any(p.exp.q != 3 for p in powers) or len(bases) > 1:
            raise Mismatch("powers the check does not study: %s" % f)
        self.cube = bool(bases)
        if self.cube:
            base = bases.pop()
            poly = sp.Poly(base, X)
            if poly.degree() != 1:
                raise Mismatch("a power of a base that is not linear: %s" % base)
            self.a, self.b = [sp.Rational(c) for c in poly.all_coeffs()]
            replaced = f.replace(lambda e: isinstance(e, sp.Pow) and e.exp.is_Rational and e.exp.q == 3
                                 and sp.expand(e.base) == base, lambda e: T ** (e.exp * 3))
            self.F = sp.together(sp.expand(replaced.subs(X, (T ** 3 - self.b) / self.a)))
        else:
            self.a, self.b = sp.Integer(1), sp.Integer(0)
            self.F = sp.together(f.subs(X, T))
        self.dF = sp.together(sp.diff(self.F, T))
        num, den = sp.fraction(self.F)
        self.poles_t = sorted(set(sp.real_roots(sp.Poly(den, T)))) if den.has(T) else []
        dnum, _ = sp.fraction(self.dF)
        zeros = set(sp.real_roots(sp.Poly(dnum, T))) if dnum.has(T) else set()
        if not dnum.has(T) and dnum == 0:
            raise Mismatch("a constant function")
        if self.cube:
            zeros.add(sp.Integer(0))
        self.critical_t = sorted(z for z in zeros if z not in self.poles_t)
        self.Fn = sp.lambdify(T, self.F, "math")
        self.dFn = sp.lambdify(T, self.dF, "math")

    def x_of(self, t):
        return float((t ** 3 - self.b) / self.a) if self.cube else float(t)

    def t_of(self, x):
        return real_cbrt(float(self.a) * x + float(self.b)) if self.cube else x

    def slope(self, x):
        """f'(x) as a float; None where f' has no value."""
        t = self.t_of(x)
        try:
            d = self.dFn(t)
        except (ZeroDivisionError, ValueError, OverflowError):
            return None
        if self.cube:
            if t == 0:
                return None
            d = d * float(self.a) / (3 * t * t)
        return d

    def value_t(self, t):
        return float(self.F.subs(T, t))

    @functools.cached_property
    def critical(self):
        """(x, f(x), kind) of every critical number: kind 'max', 'min' or None."""
        out = []
        xs = [(self.x_of(t), t) for t in self.critical_t]
        for x0, t0 in sorted(xs):
            step = 1e-5 * max(1.0, abs(x0))
            left, right = self.slope(x0 - step), self.slope(x0 + step)
            kind = None
            if left is not None and right is not None:
                if left > 0 > right:
                    kind = "max"
                elif left < 0 < right:
                    kind = "min"
            out.append((x0, self.value_t(t0), kind))
        return out

    @functools.cached_property
    def poles(self):
        return sorted(self.x_of(t) for t in self.poles_t)

    @functools.cached_property
    def end_limits(self):
        """The limits of f at the ends of its domain's pieces."""
        limits = [sp.limit(self.F, T, sp.oo), sp.limit(self.F, T, -sp.oo)]
        for p in self.poles_t:
            limits += [sp.limit(self.F, T, p, "+"), sp.limit(self.F, T, p, "-")]
        return [float(v) if v.is_finite else (math.inf if v == sp.oo else -math.inf) for v in limits]

    def extrema(self, kind):
        points = [(x, y) for x, y, k in self.critical if k == kind]
        if not points:
            return [], [], []
        best = max(y for _, y in points) if kind == "max" else min(y for _, y in points)
        beyond = any(v > best + 1e-9 for v in self.end_limits) if kind == "max" else any(
            v < best - 1e-9 for v in self.end_limits)
        absolute = [] if beyond else [(x, y) for x, y in points if abs(y - best) <= 1e-9 * (1 + abs(best))]
        relative = [p for p in points if p not in absolute]
        return points, relative, absolute

    @functools.cached_property
    def undefined_slope(self):
        """Where f' has no value though f has one (t = 0 of the cube roots)."""
        return [self.x_of(sp.Integer(0))] if self.cube else []


@functools.lru_cache(maxsize=None)
def study(text):
    return Study(text)


# --- the expected lines ------------------------------------------------------------------


def points_items(points, one, several):
    return [one if len(points) == 1 else several] + [tuple(p) for p in points]


def join(items):
    out = []
    for item in items:
        if isinstance(item, str) and out and isinstance(out[-1], str):
            out[-1] += item
        else:
            out.append(item)
    return out


def expected_extrema_lines(s, absolute):
    minima, rel_min, abs_min = s.extrema("min")
    maxima, rel_max, abs_max = s.extrema("max")
    lines = []
    if not absolute:
        lines.append(points_items(minima, "Relative minimum: ", "Relative minima: ") if minima
                     else ["No relative minima."])
        lines.append(points_items(maxima, "Relative maximum: ", "Relative maxima: ") if maxima
                     else ["No relative maxima."])
        return lines
    for every, relative, absolutes, none, names in (
            (minima, rel_min, abs_min, "No absolute or relative minima.",
             ("Relative minimum: ", "Relative minima: ", "Absolute minimum: ", "Absolute minima: ")),
            (maxima, rel_max, abs_max, "No absolute or relative maxima.",
             ("Relative maximum: ", "Relative maxima: ", "Absolute maximum: ", "Absolute maxima: "))):
        line = [] if every else [none]
        if relative:
            line += points_items(relative, names[0], names[1])
        if line:
            lines.append(join(line))
        lines.append(points_items(absolutes, names[2], names[3]) if absolutes else [])
    return lines


def same_line(stated, expected):
    if len(stated) != len(expected):
        return False
    for a, b in zip(stated, expected):
        if isinstance(b, str):
            if a != b:
                return False
        elif not isinstance(a, tuple) or any(abs(u - v) > TENTH for u, v in zip(a, b)):
            return False
    return True


def near(value, candidates):
    found = [c for c in candidates if abs(c - value) <= TENTH]
    return min(found, key=lambda c: abs(c - value)) if found else None


def interval_list(text, line):
    """'No intervals exist.' as no intervals, else the pairs of '[(a, b)], ...'."""
    if text == "No intervals exist.":
        return []
    out = []
    for i, (kind, value) in enumerate(bracket_groups(text)):
        if (kind == "math") != (i % 2 == 0) or (kind == "text" and value != ", "):
            raise Mismatch("the intervals %r of %r" % (text, line))
        if kind == "math":
            out.append(pair(value))
    if not out:
        raise Mismatch("no intervals and no 'No intervals exist.' in %r" % line)
    return out


def check_intervals(s, line):
    first, marker = "Increasing: ", "  Decreasing: "
    if not line.startswith(first) or line.count(marker) != 1:
        raise Mismatch("the intervals line %r" % line)
    rising, falling = line[len(first):].split(marker)
    increasing, decreasing = interval_list(rising, line), interval_list(falling, line)
    ends = [x for x, _, _ in s.critical] + s.poles
    pieces = []
    for sign, intervals in ((1, increasing), (-1, decreasing)):
        for left, right in intervals:
            true = []
            for end in (left, right):
                if math.isinf(end):
                    true.append(end)
                    continue
                match = near(end, ends)
                if match is None:
                    raise Mismatch("the end %g is no critical number or pole of %s" % (end, s.F))
                true.append(match)
            lo, hi = true
            if not lo < hi:
                raise Mismatch("an empty interval (%g, %g)" % (left, right))
            a = lo if not math.isinf(lo) else min(hi if not math.isinf(hi) else 0, 0) - 60
            b = hi if not math.isinf(hi) else max(lo if not math.isinf(lo) else 0, 0) + 60
            for frac in (1e-4, 0.0731, 0.2137, 0.4919, 0.7583, 0.9311, 1 - 1e-4):
                d = s.slope(a + (b - a) * frac)
                if d is None or d * sign <= 0:
                    raise Mismatch("f' is %s at %g in the %s interval (%g, %g)" % (
                        d, a + (b - a) * frac, "increasing" if sign > 0 else "decreasing", left, right))
            pieces.append((lo, hi, sign))
    pieces.sort()
    if not pieces or pieces[0][0] != -math.inf or pieces[-1][1] != math.inf:
        raise Mismatch("the intervals do not reach both infinities: %r" % line)
    for (lo1, hi1, s1), (lo2, hi2, s2) in zip(pieces, pieces[1:]):
        if hi1 != lo2:
            raise Mismatch("the intervals leave a gap or overlap at %g, %g: %r" % (hi1, lo2, line))
        if s1 == s2 and near(hi1, s.poles + s.undefined_slope) is None:
            raise Mismatch("the intervals split at %g, where f' keeps its sign: %r" % (hi1, line))


def check_answer(typed, options, function):
    s = study(function)
    lines = typed.split("\r\n")
    find = options["find"]
    if find != 1:
        expected = expected_extrema_lines(s, options["absolute"])
        stated = [line_items(line) for line in lines[:len(expected)]]
        if len(lines) < len(expected) or not all(same_line(a, b) for a, b in zip(stated, expected)):
            raise Mismatch("the extrema of %s are %r, not %r" % (function, expected, stated))
        lines = lines[len(expected):]
    if find != 0:
        if len(lines) != 1:
            raise Mismatch("not one intervals line: %r" % lines)
        check_intervals(s, lines[0])
        lines = []
    if lines:
        raise Mismatch("lines left over: %r" % lines)


def check_question(question, options, twin=None):
    given = options["given"]
    direction = DIRECTIONS[(options["find"], options["absolute"])][0 if given == 1 else 1]
    if question["directions"] != direction:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[options["find"]]:
        raise Mismatch("description %r" % question["description"])
    prompt = question["prompt"]["typed"]
    if given == 0:
        if prompt != "":
            raise Mismatch("a graph-only prompt with text %r" % prompt)
        for key in ("answer", "choices", "correct", "directions", "description", "seed", "number", "leadIn"):
            if question[key] != twin[key]:
                raise Mismatch("the graph-only question differs from its twin in %s" % key)
        function = shown_function(twin["prompt"]["typed"], {**options, "given": 2})
    else:
        function = shown_function(prompt, options)
    answer = question["answer"]["typed"]
    check_answer(answer, options, function)
    choices = [c["typed"] for c in question["choices"]]
    if choices:
        if question["correct"] < 0 or choices[question["correct"]] != answer:
            raise Mismatch("the correct choice is not the answer")
        if len(set(choices)) != len(choices):
            raise Mismatch("two choices are alike")
        said = meaning(answer)
        for i, choice in enumerate(choices):
            if i != question["correct"] and meaning(choice) == said:
                raise Mismatch("the wrong choice %r states the answer" % choice)
    elif question["correct"] != -1:
        raise Mismatch("a free-response question with a correct choice")


# --- settings and runs ---------------------------------------------------------------------


def saved(values):
    return ",".join(str(values[f]) for f in FIELDS)


PRESET_FIND = {"easy": 0, "medium": 1, "hard": 2}
OPTIONS = {
    "equation relative": {"given": 1},
    "equation f absolute both": {"notation": 1, "absolute": 1, "given": 1, "find": 2},
    "either any function": {"notation": 2, "all": 0, "given": 2},
    "any function intervals": {"all": 0, "given": 1, "find": 1},
    "absolute graph": {"notation": 1, "absolute": 1},
    "any function absolute both": {"notation": 2, "all": 0, "absolute": 1, "given": 2, "find": 2},
}

SETTINGS = [Setting(CLASS, ("--preset", preset), preset, {**DEFAULTS, "find": PRESET_FIND[preset]})
            for preset in PRESETS] + [
    Setting(VARIANT, (), "as opened", {**DEFAULTS, "find": 1})] + [
    Setting(CLASS, ("--options", saved({**DEFAULTS, **change})), label, {**DEFAULTS, **change}, 4)
    for label, change in OPTIONS.items()]
COUNT = 6
# Drawn by `run_all.py PROBE --choose-seeds 0 extrema` from the seeds chosen by
# `--choose-seeds 30 extrema`.
CI_SEEDS = {
    'MExtremaIncreaseDecreaseGenerator absolute graph --fr': (2,),
    'MExtremaIncreaseDecreaseGenerator absolute graph --mc': (3,),
    'MExtremaIncreaseDecreaseGenerator any function absolute both --fr': (1,),
    'MExtremaIncreaseDecreaseGenerator any function absolute both --mc': (1,),
    'MExtremaIncreaseDecreaseGenerator any function intervals --fr': (1,),
    'MExtremaIncreaseDecreaseGenerator any function intervals --mc': (1,),
    'MExtremaIncreaseDecreaseGenerator easy --fr': (21,),
    'MExtremaIncreaseDecreaseGenerator easy --mc': (20,),
    'MExtremaIncreaseDecreaseGenerator either any function --fr': (2,),
    'MExtremaIncreaseDecreaseGenerator either any function --mc': (2,),
    'MExtremaIncreaseDecreaseGenerator equation f absolute both --fr': (1,),
    'MExtremaIncreaseDecreaseGenerator equation f absolute both --mc': (1,),
    'MExtremaIncreaseDecreaseGenerator equation relative --fr': (1,),
    'MExtremaIncreaseDecreaseGenerator equation relative --mc': (1,),
    'MExtremaIncreaseDecreaseGenerator hard --fr': (4,),
    'MExtremaIncreaseDecreaseGenerator hard --mc': (4,),
    'MExtremaIncreaseDecreaseGenerator medium --fr': (1,),
    'MExtremaIncreaseDecreaseGenerator medium --mc': (1,),
    'MFunctionsIncreaseDecreaseGenerator as opened --fr': (1,),
    'MFunctionsIncreaseDecreaseGenerator as opened --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, AttributeError, ZeroDivisionError, sp.SympifyError, SyntaxError,
          NotImplementedError, sp.PolynomialError)


def probe_lines(job, arguments, seeds, count):
    command = [job.probe, "generate", job.setting.cls, "--seeds", ",".join(map(str, seeds)),
               "--count", str(count), *arguments, job.fmt]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise Mismatch("the probe ended with %d: %s" % (done.returncode, done.stderr.strip()[-300:]))
    by_seed = {seed: [] for seed in seeds}
    for line in done.stdout.splitlines():
        by_seed.setdefault(json.loads(line)["seed"], []).append(line)
    return by_seed


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    """The questions of each seed of the job. A graph-only setting asks for
    one question a set, from seeds (s - 1) * count + 1 .. s * count for the
    job's seed s, and the same sets with the equation shown as well: a set
    refuses a question that repeats an earlier one by what it shows, which
    differs between the two, so only first questions are sure to be twins."""
    setting = job.setting
    options = setting.context
    label = "%s %s %s" % (setting.cls, setting.label, job.fmt)
    graph_only = options["given"] == 0
    if graph_only:
        groups = {s: [(s - 1) * job.count + k for k in range(1, job.count + 1)] for s in job.seeds}
    else:
        groups = {s: [s] for s in job.seeds}
    probe_seeds = [seed for s in job.seeds for seed in groups[s]]
    count = 1 if graph_only else job.count
    try:
        by_seed = probe_lines(job, setting.arguments, probe_seeds, count)
        twins = probe_lines(job, ("--options", saved({**options, "given": 2})), probe_seeds, count) \
            if graph_only else None
    except Mismatch as error:
        return 0, 1, ["FAIL %s: %s" % (label, error)]
    checked = failures = 0
    messages = []
    for s in job.seeds:
        lines, pairs = [], []
        for seed in groups[s]:
            lines += by_seed[seed]
            if twins is not None:
                if len(twins[seed]) != len(by_seed[seed]):
                    raise Mismatch("seed %d: %d twin questions for %d" % (seed, len(twins[seed]), len(by_seed[seed])))
                pairs += twins[seed]
        twin_of = dict(zip(lines, pairs)) if twins is not None else {}
        if sequence_common.RECORDER:
            sequence_common.RECORDER.start()

        def check(line):
            twin = json.loads(twin_of[line]) if twins is not None else None
            check_question(json.loads(line), options, twin)

        result = check_lines(lines, job.count, label, s, check, ERRORS, describe_error)
        if sequence_common.RECORDER:
            sequence_common.RECORDER.stop(s)
        checked += result[0]
        failures += result[1]
        messages += result[2]
    return checked, failures, messages
