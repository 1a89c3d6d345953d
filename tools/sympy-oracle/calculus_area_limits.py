"""Checks the questions of the area-by-limits type against SymPy.

`PROBE generate MIntegrationAreaByLimitsZPCGenerator ...` prints one
question a line as JSON, for the three presets, option sets that reach what
no preset does (the lower sum and the area skill, cubics, one term or
either, intervals away from zero, the work lines, both graph options, a
stored set of sums with a plane, a record without a function kind) and both
answer formats. Each question is worked out again from its prompt alone:

- a sum "Σ (k = 1 to n) of d" (skill 0): the answer is the sum summed by
  SymPy in n, as a polynomial; d holds no n;
- the limit of such a sum as n goes to infinity (skill 1): the answer is
  SymPy's limit of SymPy's sum;
- "f(x) = f;  [a, b]" (skills 2 to 4): the answer is the integral of f from
  a to b; f is of a kind the options enable, with one or two terms as they
  ask; a is 0 or 1 to 3 as the start option says, b - a is 1 to 9 and
  |f(b)| < 14.1;
- every shown decimal is the value exactly (=) or rounded to thousandths
  (~=); an integer stands alone;
- with the work lines, each line of the work is worked out again: the
  limit of the upper (right ends) or lower (left ends) sum of f, whose
  summand is f at the points a + (b - a)k/n (or (k - 1) for the lower sum)
  times (b - a)/n; the same sum simplified; the sums of powers of k; their
  closed forms; all equal to the answer (as limits for skills 1 to 4);
- every wrong choice differs from the answer and from the others in value,
  an area is positive, and each carries the answer's work lines;
- the directions, the description and the planes follow the options, and
  the plane that shows the bars names their kind (right ends, left ends
  for the lower sum), number (width 1/4) and interval, and its curve passes
  through points of f.

Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from calculus_sums import shown_value
from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MIntegrationAreaByLimitsZPCGenerator"
DESCRIPTION = "Area Under a Curve by Limit of Sums"
X = sp.Symbol("x", real=True)
K = sp.Symbol("k", integer=True, positive=True)
N = sp.Symbol("n", integer=True, positive=True)
AREA_DIRECTIONS = "For each problem, find the area under the curve over the given interval."
SET_UP = "  Set up your solution using the limit as [n] goes to [infinity] of the %s sum."
DIRECTIONS = {
    0: "Evaluate each sum.",
    1: "Evaluate each limit.",
    2: AREA_DIRECTIONS + SET_UP % "upper",
    3: AREA_DIRECTIONS + SET_UP % "lower",
    4: AREA_DIRECTIONS,
}
SKETCH = "  You may use the provided graph to sketch the curve."
AREA_PROMPT = re.compile(r"^\[eval\(f, x\) = (.*)\];  \\\[\[(.*)\], \[(.*)\]\]( {90})?$")
TERM = re.compile(r"(?<![\w.])(\d*)([knx]+)\b")
POINT = re.compile(r"x = (-?[0-9.]+), y = (-?[0-9.]+)")


def _matching(text, start):
    """The index of the bracket closing the one at start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] in "[(":
            depth += 1
        elif text[i] in "])":
            depth -= 1
            if depth == 0:
                return i
    raise Mismatch("unbalanced brackets in %r" % text)


def _group(text, start, lead):
    """The inside of the bracket group that follows `lead` at start, and the
    index after the group."""
    if not text.startswith(lead, start):
        raise Mismatch("%r expected at %d of %r" % (lead, start, text))
    opening = start + len(lead)
    if text[opening] != "[":
        raise Mismatch("a group expected at %d of %r" % (opening, text))
    closing = _matching(text, opening)
    return text[opening + 1:closing].strip(), closing + 1


def _term(match):
    """A typed term: 37n, 8kk, 3nn, xx: its coefficient times its powers."""
    coefficient, letters = match.group(1), match.group(2)
    powers = "*".join("%s**%d" % (letter, letters.count(letter)) for letter in "knx" if letter in letters)
    return "(%s%s)" % (coefficient + "*" if coefficient else "", powers)


def value_of(text):
    """Typed mathematics with sums Σ (k = 1 to n) and limits as n goes to
    infinity, as SymPy values: each sum summed and each limit taken."""
    env = {}
    flat = []
    i = 0
    while i < len(text):
        if text.startswith("[sum from [", i):
            closing = _matching(text, i)
            inner = text[i + 1:closing]
            index, at = _group(inner, 0, "sum from ")
            upper, at = _group(inner, at, " to ")
            body, at = _group(inner, at, " of ")
            if inner[at:].strip() or index != "k = 1":
                raise Mismatch("a sum %r" % inner)
            value = sp.summation(value_of(body), (K, 1, value_of(upper)))
            i = closing + 1
        elif text.startswith("lim(as [", i):
            closing = _matching(text, i + 3)
            inner = text[i + 4:closing]
            variable, at = _group(inner, 0, "as ")
            target, at = _group(inner, at, " approaches ")
            body, at = _group(inner, at, " of ")
            if inner[at:].strip() or variable != "n" or target != "INFINITY":
                raise Mismatch("a limit %r" % inner)
            value = sp.limit(value_of(body), N, sp.oo)
            i = closing + 1
        else:
            flat.append(text[i])
            i += 1
            continue
        name = "_p%d" % len(env)
        env[name] = value
        flat.append(" %s " % name)
    written = "".join(flat).replace("[", "(").replace("]", ")").replace("^", "**").replace("\u2212", "-")
    if re.search(r"[^knx0-9 +\-*/(),._p]", written):
        raise Mismatch("unexpected characters in %r" % text)
    written = TERM.sub(_term, written)
    return parse_expr(written, local_dict={"k": K, "n": N, "x": X, **env}, transformations=TRANSFORMS)


def same(a, b):
    return sp.simplify(sp.expand(a - b)) == 0


def check_area_prompt(question, context):
    """f, a and b of an area prompt, with the options' limits on them."""
    match = AREA_PROMPT.match(question["prompt"]["typed"])
    if not match:
        raise Mismatch("prompt %r" % question["prompt"]["typed"])
    if (match.group(4) is not None) != bool(context["work"]):
        raise Mismatch("the room for the work does not follow the work option")
    f = sp.expand(value_of(match.group(1)))
    a = sp.nsimplify(value_of(match.group(2)))
    b = sp.nsimplify(value_of(match.group(3)))
    check_function(f, context)
    starts = {0: {0}, 1: {1, 2, 3}, 2: {0, 1, 2, 3}}[context["start"]]
    if a not in starts:
        raise Mismatch("the interval starts at %s, asked %s" % (a, starts))
    return f, a, b


def check_function(f, context):
    poly = sp.Poly(f, X)
    terms = len(poly.terms())
    degree = poly.degree()
    kind = {1: "linear", 2: "quadratic", 3: "cubic"}.get(degree)
    leading = poly.LC()
    coefficients = {"linear": {1, 2, 3}, "quadratic": {1, 2}, "cubic": {1}}
    if kind not in context["kinds"] or leading not in coefficients[kind]:
        raise Mismatch("f = %s is not of the kinds %s" % (f, context["kinds"]))
    constant = poly.coeff_monomial(1)
    if terms not in context["terms"] or (terms == 2 and constant not in range(1, 7)):
        raise Mismatch("f = %s has %d terms, asked %s" % (f, terms, context["terms"]))


def check_interval(f, a, b):
    if b - a not in range(1, 10) or not abs(f.subs(X, b)) < sp.Rational(141, 10):
        raise Mismatch("[%s, %s] with f(b) = %s" % (a, b, f.subs(X, b)))


def check_work(lines, skill, f, a, b, value):
    """The work lines, each worked out again."""
    wanted = {0: 2, 1: 3}.get(skill, 5)
    if len(lines) != wanted:
        raise Mismatch("%d work lines, expected %d: %r" % (len(lines), wanted, lines))
    if skill >= 2:
        sum_line = lines[0]
        prefix = "[lim(as [ n ] approaches [ INFINITY ] of [ [sum from [k = 1] to [ n ] of [ "
        suffix = " ]] ])]"
        if not sum_line.startswith(prefix) or not sum_line.endswith(suffix):
            raise Mismatch("the set-up %r" % sum_line)
        summand = value_of(sum_line[len(prefix):-len(suffix)])
        point = a + (b - a) * ((K - 1) if skill == 3 else K) / N
        if not same(summand, f.subs(X, point) * (b - a) / N):
            raise Mismatch("the set-up's summand %s is not f at the %s ends" % (summand,
                                                                              "left" if skill == 3 else "right"))
    for line in lines:
        if "INFINITY" in line if skill == 0 else "INFINITY" not in line:
            raise Mismatch("the work line %r and the skill %d" % (line, skill))
        if not same(value_of(line), value):
            raise Mismatch("the work line %r is %s, not %s" % (line, value_of(line), value))


def check_plane(question, context, f, a, b, skill):
    blank, function = context["graph"]
    if blank != ("workShape" in question):
        raise Mismatch("the plane does not follow the blank-graph option")
    if not blank:
        return
    if (not function) != ("answerShape" in question):
        raise Mismatch("the key's overlay does not follow the function-graph option")
    shown = question["workShape"] if function else question["answerShape"]
    if not shown.startswith("A coordinate plane with both axes from -1 to 15"):
        raise Mismatch("the plane's window: %r" % shown)
    kind = "left-endpoint rectangles" if skill == 3 else "right-endpoint rectangles"
    bars = "%d %s under the curve from x = %s to %s" % ((b - a) * 4, kind, a, b)
    if bars not in shown:
        raise Mismatch("the bars are not %r: %r" % (bars, shown))
    points = POINT.findall(shown)
    if not points:
        raise Mismatch("the curve passes through no points: %r" % shown)
    for px, py in points:
        if abs(float(f.subs(X, sp.Rational(px))) - float(py)) > 0.006:
            raise Mismatch("the curve passes through (%s, %s), not on %s" % (px, py, f))


def split_choice(typed):
    lines = typed.split("\r\n")
    return lines[:-1], lines[-1]


def check_question(question, context):
    skill = context["skill"]
    blank, function = context["graph"]
    directions = DIRECTIONS[skill] + (SKETCH if blank and not function else "")
    if question["directions"] != directions:
        raise Mismatch("directions %r, expected %r" % (question["directions"], directions))
    if question["description"] != DESCRIPTION:
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"] != directions.rstrip(". ") + ": ":
        raise Mismatch("lead-in %r" % question["leadIn"])

    f = a = b = None
    if skill <= 1:
        prompt = question["prompt"]["typed"]
        inner = prompt[1:-1] if prompt.startswith("[[") or prompt.startswith("[lim") else prompt
        if skill == 0 and not inner.startswith("[sum from [k = 1] to [ n ] of [ "):
            raise Mismatch("prompt %r" % prompt)
        if skill == 1 and not inner.startswith("lim(as [ n ] approaches [ INFINITY ] of [ [sum from "):
            raise Mismatch("prompt %r" % prompt)
        value = value_of(inner)
        if skill == 0:
            summand = value_of(inner[len("[sum from [k = 1] to [ n ] of [ "):-len(" ]]")])
            if N in summand.free_symbols:
                raise Mismatch("the plain sum's summand %s holds n" % summand)
            value = sp.expand(value)
    else:
        f, a, b = check_area_prompt(question, context)
        check_interval(f, a, b)
        value = sp.integrate(f, (X, a, b))

    work, last = split_choice(question["answer"]["typed"])
    if skill == 0:
        shown = sp.expand(value_of(last))
        if not same(shown, value):
            raise Mismatch("the sum is %s, not %s" % (value, shown))
        if sp.Poly(shown, N).degree() < 1:
            raise Mismatch("the sum %s is not a polynomial in n" % shown)
    else:
        shown = shown_value(last)
        if not same(shown, value):
            raise Mismatch("the answer %s, but the value is %s" % (shown, value))
    if context["work"]:
        check_work(work, skill, f, a, b, value)
    elif work:
        raise Mismatch("work lines without the work option: %r" % work)

    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    values = [value]
    for i, choice in enumerate(choices):
        if i == question["correct"]:
            continue
        lines, last = split_choice(choice)
        if lines != work:
            raise Mismatch("the wrong choice %r does not carry the answer's work" % choice)
        wrong = sp.expand(value_of(last)) if skill == 0 else shown_value(last)
        if skill > 0 and wrong <= 0:
            raise Mismatch("the wrong area %s is not positive" % wrong)
        if any(same(wrong, other) for other in values):
            raise Mismatch("the wrong choice %r repeats a value" % choice)
        values.append(wrong)
    if f is not None:
        check_plane(question, context, f, a, b, skill)
    elif blank:
        # A stored set of sums with a plane: the bars are of f over [0, b],
        # which the prompt's sum does not name; the plane is held to its
        # window and its bars' kind.
        check_plane_kind(question, context)
    elif "workShape" in question or "answerShape" in question:
        raise Mismatch("a plane without the graph options")


def check_plane_kind(question, context):
    blank, function = context["graph"]
    if blank != ("workShape" in question) or (not function) != ("answerShape" in question):
        raise Mismatch("the planes do not follow the graph options")
    shown = question["workShape"] if function else question["answerShape"]
    if "right-endpoint rectangles under the curve from x = 0 to " not in shown:
        raise Mismatch("the bars of a sum: %r" % shown)


def context(skill, kinds=("linear", "quadratic"), terms=(2,), start=0, graph=(0, 0), work=0):
    return {"skill": skill, "kinds": kinds, "terms": terms, "start": start, "graph": graph, "work": work}


def saved(skill, linear, quadratic, cubic, terms, start, blank, function, work):
    return ",".join(str(v) for v in (0, skill, linear, quadratic, cubic, terms, start, blank, function, work))


ALL = ("linear", "quadratic", "cubic")
RUNS = {
    "sum, every kind, either terms, work": (saved(0, 1, 1, 1, 2, 0, 0, 0, 1), context(0, ALL, (1, 2), work=1)),
    "limit, cubic, either terms, work": (saved(1, 0, 0, 1, 2, 0, 0, 0, 1), context(1, ("cubic",), (1, 2), work=1)),
    "upper sum, either start, blank graph, work": (saved(2, 1, 1, 1, 2, 2, 1, 0, 1),
                                                   context(2, ALL, (1, 2), 2, (1, 0), 1)),
    "lower sum, not from zero, function graph": (saved(3, 1, 1, 0, 1, 1, 1, 1, 0),
                                                 context(3, start=1, graph=(1, 1))),
    "lower sum, blank graph, work": (saved(3, 0, 1, 1, 2, 0, 1, 0, 1), context(3, ("quadratic", "cubic"), (1, 2),
                                                                               graph=(1, 0), work=1)),
    "area, either start, blank graph, work": (saved(4, 0, 1, 1, 2, 2, 1, 0, 1),
                                              context(4, ("quadratic", "cubic"), (1, 2), 2, (1, 0), 1)),
    "area, function graph": (saved(4, 1, 0, 0, 0, 1, 1, 1, 0), context(4, ("linear",), (1,), 1, (1, 1))),
    "no kind": (saved(2, 0, 0, 0, 1, 0, 0, 0, 0), context(2, ("linear",))),
    "sum with a stored plane": (saved(0, 1, 1, 0, 1, 0, 1, 0, 0), context(0, graph=(1, 0))),
}
PRESETS = {
    "easy": context(0),
    "medium": context(1),
    "hard": context(2),
}
SETTINGS = [Setting(CLASS, ("--preset", preset), preset, ctx) for preset, ctx in PRESETS.items()] + [
    Setting(CLASS, ("--options", options), run, ctx, 4) for run, (options, ctx) in RUNS.items()]
COUNT = 8
# Chosen by `run_all.py PROBE --choose-seeds 30 calculus_area_limits`.
CI_SEEDS = {
    'MIntegrationAreaByLimitsZPCGenerator area, either start, blank graph, work --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator area, either start, blank graph, work --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator area, function graph --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator area, function graph --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator easy --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator easy --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator hard --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator hard --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator limit, cubic, either terms, work --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator limit, cubic, either terms, work --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator lower sum, blank graph, work --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator lower sum, blank graph, work --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator lower sum, not from zero, function graph --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator lower sum, not from zero, function graph --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator medium --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator medium --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator no kind --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator no kind --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator sum with a stored plane --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator sum with a stored plane --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator sum, every kind, either terms, work --fr': (1,),
    'MIntegrationAreaByLimitsZPCGenerator sum, every kind, either terms, work --mc': (1,),
    'MIntegrationAreaByLimitsZPCGenerator upper sum, either start, blank graph, work --fr': (4,),
    'MIntegrationAreaByLimitsZPCGenerator upper sum, either start, blank graph, work --mc': (2,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, AttributeError, NotImplementedError,
          sp.PolynomialError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
