"""Checks the questions of the rectangle-approximation type against SymPy.

`PROBE generate MIntegrationRiemannZPCGenerator ...` prints one question a
line as JSON, for the three presets, option sets that reach what no preset
does (right endpoints, the kinds only stored sets carry, the exact area,
both graph options, no half widths, a record without a function kind) and
both answer formats. Each question is worked out again from its prompt
"y = f(x); [a, b]" and its directions alone:

- n is the number of rectangles the directions name, w = (b - a)/n is 1/2,
  1 or 2 (1/2 only when the options allow it), |a|, |b| < 7.1 and
  0 < f < 13.1 at both ends; f is of a kind the options enable (k/x never
  across 0);
- the approximation is w times the sum of f at the left (right, middle)
  points of the pieces, or of the least (greatest) value of f over each
  piece, or the trapezoids' sum, as the directions say, exactly; "Exact:"
  is the integral of f from a to b; every shown decimal is the value
  exactly (=) or rounded to thousandths (~=);
- every wrong choice is positive, differs in value from the answer and
  from the others, and carries the answer's "Exact:" line;
- the directions, the description and the planes follow the options, and
  the plane that shows the bars names their kind, number and interval, and
  its curve passes through points of f.

Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from limit_common import _text
from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MIntegrationRiemannZPCGenerator"
DESCRIPTION = "Approximating Area Under a Curve"
X = sp.Symbol("x", real=True)
LOCAL = {"x": X, "e": sp.E, "log": lambda base, value: sp.log(value) / sp.log(base)}
PROMPT = re.compile(r"^\[y = (.*)\];  \\\[\[(.*)\], \[(.*)\]\]$")
VALUE = re.compile(r"^\[(.*?)(?: (=|~=) (-?[0-9.]+))?\]$")
DIRECTIONS = "For each problem, approximate the area under the curve over the given interval using %d"
ENDINGS = {
    "left": " left endpoint rectangles.", "right": " right endpoint rectangles.",
    "midpoint": " midpoint rectangles.", "inscribed": " inscribed rectangles.",
    "circumscribed": " circumscribed rectangles.", "trapezoids": " trapezoids.",
}
BAR_NAMES = {
    "left": "left-endpoint rectangles", "right": "right-endpoint rectangles", "midpoint": "midpoint rectangles",
    "inscribed": "inscribed rectangles", "circumscribed": "circumscribed rectangles", "trapezoids": "trapezoids",
}
SKETCH = "  You may use the provided graph to sketch the curve and %s."
ALSO = "  For comparison, also find the exact area using integration."
POINT = re.compile(r"x = (-?[0-9.]+), y = (-?[0-9.]+)")


def parse(text):
    return parse_expr(_text(text), local_dict=LOCAL, transformations=TRANSFORMS)


def shown_value(item):
    """The value of one shown number "[V]", "[V = d]" or "[V ~= d]", with its
    decimal checked against it."""
    match = VALUE.match(item.strip())
    if not match:
        raise Mismatch("not a shown value: %r" % item)
    value = sp.nsimplify(sp.simplify(parse(match.group(1))))
    if value.free_symbols or not value.is_real:
        raise Mismatch("%r is not a real number" % item)
    sign, decimal = match.group(2), match.group(3)
    if sign is None:
        if not value.is_Integer:
            raise Mismatch("%r is shown without its decimal" % item)
    elif sign == "=":
        if value.is_Integer or sp.Rational(decimal) != value or len(decimal.partition(".")[2]) > 3:
            raise Mismatch("%r: the decimal is not the value" % item)
    else:
        # Halves of a thousandth round away from 0, as a teacher rounds.
        scaled = value * 1000 if value.is_Rational else sp.Rational(str(sp.N(value * 1000, 40)))
        rounded = sp.sign(scaled) * sp.floor(abs(scaled) + sp.Rational(1, 2)) / 1000
        if sp.Rational(decimal) != rounded or sp.Rational(decimal) == value:
            raise Mismatch("%r: %s rounded to thousandths is %s" % (item, value, rounded))
    return value


def read_lines(typed, integral):
    lines = typed.split("\r\n")
    if integral:
        if len(lines) != 2 or not lines[0].startswith("Exact: ") or not lines[1].startswith("Approximate: "):
            raise Mismatch("not an Exact/Approximate pair: %r" % typed)
        return lines[0], shown_value(lines[0][len("Exact: "):]), shown_value(lines[1][len("Approximate: "):])
    if len(lines) != 1:
        raise Mismatch("one line expected: %r" % typed)
    return None, None, shown_value(lines[0])


def kind_of(f):
    if f.is_polynomial(X):
        return {1: "linear", 2: "quadratic"}.get(sp.degree(f, X), "other")
    k = sp.simplify(f * X)
    if not k.free_symbols and k != 0:
        return "rational"
    return "other"


def piece_height(f, left, right, kind):
    if kind == "left":
        return f.subs(X, left)
    if kind == "right":
        return f.subs(X, right)
    if kind == "midpoint":
        return f.subs(X, (left + right) / 2)
    if kind == "trapezoids":
        return (f.subs(X, left) + f.subs(X, right)) / 2
    points = [left, right] + [c for c in sp.solve(sp.diff(f, X), X) if c.is_real and left < c < right]
    values = [sp.nsimplify(f.subs(X, p)) for p in points]
    return min(values) if kind == "inscribed" else max(values)


def check_plane(question, context, f, a, b, n, kind):
    blank, function = context["graph"]
    if blank != ("workShape" in question):
        raise Mismatch("the plane does not follow the blank-graph option")
    if not blank:
        return
    if (not function) != ("answerShape" in question):
        raise Mismatch("the key's overlay does not follow the function-graph option")
    shown = question["workShape"] if function else question["answerShape"]
    if not shown.startswith("A coordinate plane with x from -8 to 8 and y from -1 to 15"):
        raise Mismatch("the plane's window: %r" % shown)
    bars = "%d %s under the curve from x = %s to %s" % (n, BAR_NAMES[kind], sp.N(a, 6), sp.N(b, 6))
    wanted = re.sub(r"\.0+\b|(\.\d*?)0+\b", r"\1", bars)
    if wanted not in shown:
        raise Mismatch("the bars are not %r: %r" % (wanted, shown))
    for px, py in POINT.findall(shown):
        if abs(float(f.subs(X, sp.Rational(px))) - float(py)) > 0.006:
            raise Mismatch("the curve passes through (%s, %s), not on %s" % (px, py, f))
    if function and "answerShape" in question:
        raise Mismatch("an overlay with the function graph")


def check_question(question, context):
    match = PROMPT.match(question["prompt"]["typed"])
    if not match:
        raise Mismatch("prompt %r" % question["prompt"]["typed"])
    f = sp.simplify(parse(match.group(1)))
    a = sp.nsimplify(parse(match.group(2)))
    b = sp.nsimplify(parse(match.group(3)))
    found = re.match(re.escape(DIRECTIONS).replace("%d", r"(\d)"), question["directions"])
    if not found:
        raise Mismatch("directions %r" % question["directions"])
    n = int(found.group(1))
    kind = context["sum"]
    blank, function = context["graph"]
    directions = DIRECTIONS % n + ENDINGS[kind]
    if blank and not function:
        directions += SKETCH % ("trapezoids" if kind == "trapezoids" else "rectangles")
    if context["integral"]:
        directions += ALSO
    if question["directions"] != directions:
        raise Mismatch("directions %r, expected %r" % (question["directions"], directions))
    if question["description"] != DESCRIPTION:
        raise Mismatch("description %r" % question["description"])
    if n not in context["n"]:
        raise Mismatch("%d rectangles, asked %s" % (n, context["n"]))

    w = (b - a) / n
    if w not in ((sp.Rational(1, 2),) if context["halves"] else ()) + (1, 2):
        raise Mismatch("the width %s" % w)
    function_kind = kind_of(f)
    if function_kind not in context["kinds"]:
        raise Mismatch("a %s function %s, asked %s" % (function_kind, f, context["kinds"]))
    if function_kind == "rational" and a < 0 < b:
        raise Mismatch("k/x over [%s, %s] crosses 0" % (a, b))
    for end in (a, b):
        height = f.subs(X, end)
        if not (abs(end) < sp.Rational(71, 10) and 0 < height < sp.Rational(131, 10)):
            raise Mismatch("the end %s (f = %s) is off the plane" % (end, height))

    approximation = sp.nsimplify(sum(w * piece_height(f, a + w * i, a + w * (i + 1), kind) for i in range(n)))
    exact = sp.integrate(f, (X, a, b))
    exact_line, shown_exact, shown_approximation = read_lines(question["answer"]["typed"], context["integral"])
    if sp.simplify(shown_approximation - approximation) != 0:
        raise Mismatch("the approximation %s, but %s %s give %s" % (shown_approximation, n, kind, approximation))
    if context["integral"] and sp.simplify(shown_exact - exact) != 0:
        raise Mismatch("Exact: %s, but the integral is %s" % (shown_exact, exact))

    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    values = [approximation]
    for i, choice in enumerate(choices):
        if i == question["correct"]:
            continue
        line, _, value = read_lines(choice, context["integral"])
        if line != exact_line:
            raise Mismatch("the wrong choice %r has another Exact line" % choice)
        if value <= 0 or any(sp.simplify(value - other) == 0 for other in values):
            raise Mismatch("the wrong choice %r is not positive or repeats a value" % choice)
        values.append(value)
    check_plane(question, context, f, a, b, n, kind)


SUM_KINDS = ("left", "right", "midpoint", "inscribed", "circumscribed", "trapezoids")


def context(n, kinds, sum_kind=0, integral=0, halves=1, graph=(0, 0)):
    return {"n": n, "kinds": kinds, "sum": SUM_KINDS[sum_kind], "integral": integral, "halves": halves,
            "graph": graph}


def saved(complexity, sum_kind, integral, halves, linear, quadratic, rational, blank, function, reserved=0):
    return ",".join(str(v) for v in (0, reserved, complexity, sum_kind, integral, halves, linear, quadratic,
                                     rational, blank, function))


ALL = ("linear", "quadratic", "rational")
RUNS = {
    "right, exact, every kind, blank graph": (saved(1, 1, 1, 1, 1, 1, 1, 1, 0),
                                              context((4,), ALL, 1, 1, graph=(1, 0))),
    "right, rational, function graph": (saved(2, 1, 0, 1, 0, 0, 1, 1, 1), context((5,), ("rational",), 1,
                                                                                     graph=(1, 1))),
    "midpoint, exact, no halves, function graph": (saved(0, 2, 1, 0, 0, 1, 0, 1, 1),
                                                   context((3,), ("quadratic",), 2, 1, 0, (1, 1))),
    "inscribed, exact, blank graph": (saved(1, 3, 1, 1, 0, 1, 1, 1, 0),
                                      context((4,), ("quadratic", "rational"), 3, 1, graph=(1, 0))),
    "circumscribed, every kind, function graph": (saved(2, 4, 0, 1, 1, 1, 1, 1, 1),
                                                  context((5,), ALL, 4, graph=(1, 1))),
    "trapezoids, exact, blank graph": (saved(1, 5, 1, 1, 1, 1, 0, 1, 0),
                                       context((4,), ("linear", "quadratic"), 5, 1, graph=(1, 0))),
    "no kind": (saved(0, 0, 0, 1, 0, 0, 0, 0, 0), context((3,), ("quadratic",))),
    "no halves, reserved": (saved(2, 0, 0, 0, 1, 1, 0, 0, 0, reserved=77), context((5,), ("linear", "quadratic"),
                                                                                   halves=0)),
}
PRESETS = {
    "easy": context((3,), ("linear",)),
    "medium": context((4,), ("quadratic",)),
    "hard": context((5,), ("quadratic",)),
}
SETTINGS = [Setting(CLASS, ("--preset", preset), preset, ctx) for preset, ctx in PRESETS.items()] + [
    Setting(CLASS, ("--options", options), run, ctx, 4) for run, (options, ctx) in RUNS.items()]
COUNT = 8
# Chosen by `run_all.py PROBE --choose-seeds 30 calculus_sums`.
CI_SEEDS = {
    'MIntegrationRiemannZPCGenerator circumscribed, every kind, function graph --fr': (1,),
    'MIntegrationRiemannZPCGenerator circumscribed, every kind, function graph --mc': (1,),
    'MIntegrationRiemannZPCGenerator easy --fr': (1,),
    'MIntegrationRiemannZPCGenerator easy --mc': (1,),
    'MIntegrationRiemannZPCGenerator hard --fr': (1,),
    'MIntegrationRiemannZPCGenerator hard --mc': (1,),
    'MIntegrationRiemannZPCGenerator inscribed, exact, blank graph --fr': (2,),
    'MIntegrationRiemannZPCGenerator inscribed, exact, blank graph --mc': (1,),
    'MIntegrationRiemannZPCGenerator medium --fr': (1,),
    'MIntegrationRiemannZPCGenerator medium --mc': (1,),
    'MIntegrationRiemannZPCGenerator midpoint, exact, no halves, function graph --fr': (1,),
    'MIntegrationRiemannZPCGenerator midpoint, exact, no halves, function graph --mc': (1,),
    'MIntegrationRiemannZPCGenerator no halves, reserved --fr': (1,),
    'MIntegrationRiemannZPCGenerator no halves, reserved --mc': (1,),
    'MIntegrationRiemannZPCGenerator no kind --fr': (2,),
    'MIntegrationRiemannZPCGenerator no kind --mc': (1,),
    'MIntegrationRiemannZPCGenerator right, exact, every kind, blank graph --fr': (1,),
    'MIntegrationRiemannZPCGenerator right, exact, every kind, blank graph --mc': (1,),
    'MIntegrationRiemannZPCGenerator right, rational, function graph --fr': (1,),
    'MIntegrationRiemannZPCGenerator right, rational, function graph --mc': (1,),
    'MIntegrationRiemannZPCGenerator trapezoids, exact, blank graph --fr': (1,),
    'MIntegrationRiemannZPCGenerator trapezoids, exact, blank graph --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, AttributeError, NotImplementedError,
          sp.PolynomialError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
