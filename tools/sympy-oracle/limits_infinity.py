"""Checks the questions of the limits at infinity type against SymPy.

`PROBE generate MLimitsAtInfinityZPCGenerator ...` prints one question a
line as JSON, for the three presets, for saved options that ask each kind
alone (with a blank plane, with the function drawn, or without a plane) and
a record that asks no kind (built as rational functions with a limit), in
both answer formats and every seed. Each question is worked out again from
its prompt alone, "lim(as x approaches T of f)":

- T is infinity or minus infinity; f is read as SymPy (trigonometric
  functions in radians);
- the family of f (rational, polynomial, with radicals, exponential or
  logarithmic, trigonometric) and whether it has a limit, grows past every
  bound or oscillates must be one the options ask for;
- the answer is SymPy's limit(f, x, T): a number equal to it, or the
  infinity of its sign; the text "Does not exist.  Oscillates." exactly
  when SymPy gives accumulation bounds or no limit, and then f must keep
  swinging past -1 and 1 far out on that side;
- every wrong choice differs from the answer and from each other;
- a plane, when asked for, is 16 units wide: trigonometric functions on
  -8..8 in radians, the others centred on their asymptotes; every point the
  curve is said to pass through lies on f.

Every disagreement fails the run.
"""

import re

import mpmath
import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MLimitsAtInfinityZPCGenerator"
X = sp.Symbol("x", real=True)
OSCILLATES = "Does not exist.  Oscillates."
DIRECTIONS = "Evaluate each limit."
SKETCH = "  You may use the provided graph to sketch the function."
DESCRIPTION = "Limits - At Infinity"
PROMPT = re.compile(r"\[lim\(as \[ x \] approaches \[ (.+?) \] of \[ (.+) \]\)\]")
TOKEN = re.compile(r"\s*(?:(?P<func>sin|cos|log|root)(?=\()|(?P<num>\d+(?:\.\d+)?)(?P<tail>[a-z]*)"
                   r"|(?P<word>INFINITY|[a-z]+)|(?P<op>[-+*/^(),]))")
LETTERS = {"x": "X", "e": "E"}
NAMES = {
    "X": X, "E": sp.E, "oo": sp.oo, "Integer": sp.Integer, "Rational": sp.Rational,
    "sin": sp.sin, "cos": sp.cos,
    "log": lambda base, value: sp.log(value, base),
    "root": lambda index, value: sp.sqrt(value) if index == 2 else sp.real_root(value, index),
}
WINDOW = re.compile(r"(?:both axes from (-?\d+) to (-?\d+)|x from (-?\d+) to (-?\d+) and y from (-?\d+) to (-?\d+))")
# How far an oscillating function must swing either way far out.
SWING = 0.5
POINT = re.compile(r"x = (-?\d+(?:\.\d+)?), y = (-?\d+(?:\.\d+)?)")

# What each kind of the options is: its family of functions and its answer.
KINDS = {
    0: ("rational", "number"),
    1: ("radical", "number"),
    2: ("explog", "number"),
    3: ("trig", "number"),
    4: ("polynomial", "infinite"),
    5: ("rational", "infinite"),
    6: ("explog", "infinite"),
    7: ("trig", "oscillates"),
    8: ("trig", "infinite"),
}


def _letters(run):
    if any(letter not in LETTERS for letter in run):
        raise Mismatch("unexpected letters %r" % run)
    return "*".join(LETTERS[letter] for letter in run)


def read(text):
    """Typed mathematics as SymPy: xx is x^2, 3x is one term, juxtaposition
    multiplies, log(b, v) is the logarithm to base b, root(n, v) the n-th
    root, INFINITY the infinity."""
    out = []
    previous_operand = False
    position = 0
    text = text.strip()
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match or match.end() == position:
            raise Mismatch("unreadable text at %r" % text[position:])
        position = match.end()
        if match.group("func"):
            if previous_operand:
                out.append("*")
            out.append(match.group("func"))
            previous_operand = False
        elif match.group("num") is not None:
            if previous_operand:
                out.append("*")
            number = match.group("num")
            value = "Rational('%s')" % number if "." in number else "Integer(%s)" % number
            tail = match.group("tail")
            out.append("(%s%s)" % (value, "*" + _letters(tail) if tail else ""))
            previous_operand = True
        elif match.group("word"):
            if previous_operand:
                out.append("*")
            word = match.group("word")
            out.append("oo" if word == "INFINITY" else "(%s)" % _letters(word))
            previous_operand = True
        else:
            op = match.group("op")
            if op == "(":
                if previous_operand:
                    out.append("*")
                out.append("(")
                previous_operand = False
            elif op == ")":
                out.append(")")
                previous_operand = True
            else:
                out.append("**" if op == "^" else op)
                previous_operand = False
    return eval("".join(out), {"__builtins__": {}}, NAMES)  # noqa: S307 - our own tokens only


def unbracketed(typed):
    typed = typed.strip()
    if typed.startswith("[") and typed.endswith("]"):
        return typed[1:-1]
    return typed


def family(f):
    if f.has(sp.sin) or f.has(sp.cos):
        return "trig"
    if f.has(sp.exp) or f.has(sp.log) or f.has(sp.E):
        return "explog"
    if any(not power.exp.is_Integer for power in f.atoms(sp.Pow)):
        return "radical"
    if f.is_polynomial(X):
        return "polynomial"
    if f.is_rational_function(X):
        return "rational"
    raise Mismatch("%s is of no family the type draws" % f)


def far_values(f, side):
    function = sp.lambdify(X, f, modules="mpmath")
    values = []
    with mpmath.workdps(30):
        for i in range(300):
            point = side * (mpmath.mpf(1000) + mpmath.mpf(i) * mpmath.mpf("0.37"))
            try:
                value = function(point)
            except (ZeroDivisionError, ValueError, OverflowError):
                continue
            if mpmath.isfinite(value):
                values.append(value)
    return values


def expected_limit(f, target):
    """SymPy's limit, or OSCILLATES when it gives accumulation bounds or none
    at all, in which case f must swing past -1/2 and 1/2 far out."""
    try:
        result = sp.limit(f, X, target)
    except NotImplementedError:
        result = None
    if result is None or isinstance(result, sp.Limit) or result.has(sp.AccumBounds):
        values = far_values(f, 1 if target == sp.oo else -1)
        if not values or max(values) < SWING or min(values) > -SWING:
            raise Mismatch("SymPy finds no limit of %s at %s, but it does not swing both ways far out"
                           % (f, target))
        return OSCILLATES
    if result in (sp.oo, -sp.oo):
        return result
    if not (result.is_number and result.is_finite and result.is_real):
        raise Mismatch("SymPy gives %s for the limit of %s at %s" % (result, f, target))
    return result


def meaning(typed):
    """A choice's value: OSCILLATES, an infinity or a number."""
    if typed == OSCILLATES:
        return OSCILLATES
    if "[" not in typed:
        raise Mismatch("a text choice other than the limit that does not exist: %r" % typed)
    value = sp.simplify(read(unbracketed(typed)))
    if value in (sp.oo, -sp.oo):
        return value
    if not (value.is_number and value.is_finite):
        raise Mismatch("choice %r is not a number" % typed)
    return value


def same(a, b):
    if isinstance(a, str) or isinstance(b, str):
        return a == b
    if a in (sp.oo, -sp.oo) or b in (sp.oo, -sp.oo):
        return a == b
    return abs(sp.N(a - b, 30)) < 1e-12


def answer_class(value):
    if value == OSCILLATES:
        return "oscillates"
    return "infinite" if value in (sp.oo, -sp.oo) else "number"


def check_plane(description, f, fam, answer, target, centre_check):
    window = WINDOW.search(description or "")
    if not window:
        raise Mismatch("no window in %r" % description)
    groups = window.groups()
    if groups[0] is not None:
        x0, x1 = y0, y1 = int(groups[0]), int(groups[1])
    else:
        x0, x1, y0, y1 = map(int, groups[2:])
    if x1 - x0 != 16 or y1 - y0 != 16:
        raise Mismatch("the window %r is not 16 units wide and high" % description)
    cx, cy = x0 + 8, y0 + 8
    if fam == "trig":
        if (cx, cy) != (0, 0) or "in radians" not in description:
            raise Mismatch("a trigonometric function not on -8..8 in radians: %r" % description)
    elif centre_check:
        centre_check(cx, cy)
    for px, py in POINT.findall(description.split("Showing", 1)[-1] if "Showing" in description else ""):
        at = f.subs(X, sp.Rational(px))
        value = sp.N(at, 20)
        if not (value.is_real and abs(value - sp.Rational(py)) <= sp.Rational(6, 1000)):
            raise Mismatch("the curve is said to pass through (%s, %s), but f(%s) = %s" % (px, py, px, value))


def centre_checker(f, fam, kind_class, answer, target):
    """What the centre of a plane must be: on the horizontal asymptote of a
    rational or exponential function with a limit (for exponentials that
    grow, the one on the other side), else on the x axis; on a vertical
    asymptote or a zero of a linear factor, else on the y axis."""
    def trunc(value):
        return int(sp.N(value, 30)) if value not in (sp.oo, -sp.oo) else None

    def check(cx, cy):
        if kind_class == "number" and fam in ("rational", "explog"):
            wanted_y = {trunc(answer)}
        elif fam == "explog":
            other = sp.limit(f, X, -target)
            wanted_y = {trunc(other)}
        else:
            wanted_y = {0}
        if cy not in wanted_y:
            raise Mismatch("the window is centred at y = %d, not %s" % (cy, wanted_y))
        wanted_x = {0}
        if fam in ("rational", "radical"):
            numerator, denominator = sp.fraction(sp.together(f))
            for part in (numerator, denominator):
                if not part.is_polynomial(X):
                    continue
                for factor in sp.factor_list(sp.expand(part))[1]:
                    base = factor[0]
                    if base.is_polynomial(X) and sp.degree(base, X) == 1:
                        wanted_x.add(int(sp.solve(base, X)[0]))
        if cx not in wanted_x:
            raise Mismatch("the window is centred at x = %d, not one of %s" % (cx, sorted(wanted_x)))
    return check


def check_question(question, context):
    blank, function_graph = context["graph"]
    directions = DIRECTIONS + (SKETCH if blank and not function_graph else "")
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTION:
        raise Mismatch("description %r" % question["description"])

    match = PROMPT.fullmatch(question["prompt"]["typed"])
    if not match:
        raise Mismatch("prompt %r" % question["prompt"]["typed"])
    target = read(match.group(1))
    if target not in (sp.oo, -sp.oo):
        raise Mismatch("the limit is not at an infinity: %r" % match.group(1))
    f = read(match.group(2))
    if f.has(sp.oo) or f.free_symbols != {X}:
        raise Mismatch("f = %s is not a function of x" % f)

    expected = expected_limit(f, target)
    fam = family(f)
    kind_class = answer_class(expected)
    if (fam, kind_class) not in {KINDS[kind] for kind in context["kinds"]}:
        raise Mismatch("a %s function whose limit is %s, not a kind the options ask" % (fam, kind_class))

    answer_typed = question["answer"]["typed"]
    answer = meaning(answer_typed)
    if not same(answer, expected):
        raise Mismatch("answer %s, but SymPy's limit of %s at %s is %s" % (answer_typed, f, target, expected))

    choices = [choice["typed"] for choice in question["choices"]]
    if choices:
        if choices[question["correct"]] != answer_typed:
            raise Mismatch("the correct choice is not the answer")
        meanings = [answer]
        for index, choice in enumerate(choices):
            if index == question["correct"]:
                continue
            wrong = meaning(choice)
            if any(same(wrong, earlier) for earlier in meanings):
                raise Mismatch("the wrong choice %r is the answer or another choice" % choice)
            meanings.append(wrong)

    work, key = question.get("workShape"), question.get("answerShape")
    if not blank:
        if work or key:
            raise Mismatch("a plane that was not asked for")
        return
    if not work:
        raise Mismatch("no plane")
    if function_graph and key:
        raise Mismatch("a key plane over a plane that shows the function")
    if not function_graph and (not key or "Showing" in work):
        raise Mismatch("the blank plane shows something, or the key has no curve")
    drawn = work if function_graph else key
    if "Showing" not in drawn:
        raise Mismatch("no curve in %r" % drawn)
    check_plane(work, f, fam, answer, target, centre_checker(f, fam, kind_class, answer, target))
    check_plane(drawn, f, fam, answer, target, None)


def options(kinds, blank=0, function_graph=0, multiple_choice=0):
    """The saved ints: multiple choice, reserved, blank graph, the nine kind
    boxes in saved order, function graph."""
    saved_order = (0, 1, 2, 3, 4, 5, 6, 8, 7)
    flags = [1 if kind in kinds else 0 for kind in saved_order]
    return ",".join(map(str, [multiple_choice, 0, blank] + flags + [function_graph]))


# Each kind alone on both kinds of plane; the presets ask without one.
NO_GRAPH = (0, 0)
RUNS = {
    "kind %d, %s" % (kind, label): (options({kind}, *graph), {"kinds": (kind,), "graph": graph})
    for kind in KINDS
    for label, graph in (("blank plane", (1, 0)), ("function drawn", (1, 1)))
}
RUNS["no kind"] = (options(set()), {"kinds": (0,), "graph": NO_GRAPH})
RUNS["every kind, blank plane"] = (options(set(KINDS), 1, 0), {"kinds": tuple(KINDS), "graph": (1, 0)})
SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", {"kinds": (0, 4, 5), "graph": NO_GRAPH}),
    Setting(CLASS, ("--preset", "medium"), "medium", {"kinds": (1,), "graph": NO_GRAPH}),
    Setting(CLASS, ("--preset", "hard"), "hard", {"kinds": (2, 3, 6, 7, 8), "graph": NO_GRAPH}),
] + [Setting(CLASS, ("--options", saved), run, context, 4) for run, (saved, context) in RUNS.items()]
COUNT = 6
# Drawn by `run_all.py PROBE --choose-seeds 0 limits_infinity` from the seeds chosen by
# `--choose-seeds 30 limits_infinity`.
CI_SEEDS = {
    'MLimitsAtInfinityZPCGenerator easy --fr': (7,),
    'MLimitsAtInfinityZPCGenerator easy --mc': (7,),
    'MLimitsAtInfinityZPCGenerator every kind, blank plane --fr': (3,),
    'MLimitsAtInfinityZPCGenerator every kind, blank plane --mc': (7,),
    'MLimitsAtInfinityZPCGenerator hard --fr': (20,),
    'MLimitsAtInfinityZPCGenerator hard --mc': (20,),
    'MLimitsAtInfinityZPCGenerator kind 0, blank plane --fr': (4,),
    'MLimitsAtInfinityZPCGenerator kind 0, blank plane --mc': (4,),
    'MLimitsAtInfinityZPCGenerator kind 0, function drawn --fr': (4,),
    'MLimitsAtInfinityZPCGenerator kind 0, function drawn --mc': (4,),
    'MLimitsAtInfinityZPCGenerator kind 1, blank plane --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 1, blank plane --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 1, function drawn --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 1, function drawn --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 2, blank plane --fr': (2,),
    'MLimitsAtInfinityZPCGenerator kind 2, blank plane --mc': (2,),
    'MLimitsAtInfinityZPCGenerator kind 2, function drawn --fr': (2,),
    'MLimitsAtInfinityZPCGenerator kind 2, function drawn --mc': (2,),
    'MLimitsAtInfinityZPCGenerator kind 3, blank plane --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 3, blank plane --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 3, function drawn --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 3, function drawn --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 4, blank plane --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 4, blank plane --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 4, function drawn --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 4, function drawn --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 5, blank plane --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 5, blank plane --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 5, function drawn --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 5, function drawn --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 6, blank plane --fr': (2,),
    'MLimitsAtInfinityZPCGenerator kind 6, blank plane --mc': (2,),
    'MLimitsAtInfinityZPCGenerator kind 6, function drawn --fr': (2,),
    'MLimitsAtInfinityZPCGenerator kind 6, function drawn --mc': (2,),
    'MLimitsAtInfinityZPCGenerator kind 7, blank plane --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 7, blank plane --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 7, function drawn --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 7, function drawn --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 8, blank plane --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 8, blank plane --mc': (1,),
    'MLimitsAtInfinityZPCGenerator kind 8, function drawn --fr': (1,),
    'MLimitsAtInfinityZPCGenerator kind 8, function drawn --mc': (1,),
    'MLimitsAtInfinityZPCGenerator medium --fr': (1,),
    'MLimitsAtInfinityZPCGenerator medium --mc': (1,),
    'MLimitsAtInfinityZPCGenerator no kind --fr': (2,),
    'MLimitsAtInfinityZPCGenerator no kind --mc': (2,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, NameError, sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
