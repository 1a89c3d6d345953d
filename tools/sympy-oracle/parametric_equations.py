"""Checks the parametric-equations questions against SymPy.

`PROBE generate MParametricEquationsGenerator ...` prints one question a
line as JSON, for every preset, for option records that reach each task and
family the presets leave out (sketches with every graphing aid, parabolas
given as equations, conics given as graphs, a record with no family
checked) and for both answer formats. Each question is worked out again
from its prompt:

- Eliminating the parameter (tasks 1 and 2): substituting the prompt's
  x(t), y(t) into the answer's rectangular equation gives an identity in t
  (SymPy simplifies the difference of the two sides to 0; trigonometric
  parameters are in degrees). A domain restriction is stated exactly when
  the prompt restricts t to an interval or x(t) is a square root, and it
  holds for every t of the interval: a <= x <= b is the image of the
  prompt's interval under the linear x(t); x >= 0 for a root.
- Writing a pair (tasks 3, 4 and 5): substituting the answer's pair into the
  prompt's rectangular equation gives an identity in t; when the prompt
  gives t as a function of the free variable, putting the answer's
  coordinate into it gives t back; a restriction of t makes the answer's
  root real exactly where it holds (its bound zeroes the radicand), and a
  restricted domain of the prompt is the image of the answer's interval.
  For a graph given in the prompt (task 5), every point the graph's
  description names lies on the answer's curve.
- Sketches (tasks 0, 2 and 4): the answer is one small graph; every point
  its description names (the curve's sample points and the labelled dots)
  lies on the prompt's curve, each labelled dot is the pair at the label's
  t, and a dashed line is an asymptote the curve approaches. The key's
  overlay says the same over the blank plane when one is asked for.

In multiple choice no wrong choice is a right answer: a wrong rectangular
equation is not satisfied by the prompt's pair, a wrong pair does not
satisfy the prompt's equation (with its parameter relation) or misses a
point of the prompt's graph, and a wrong sketch draws a curve that leaves
the prompt's. Every disagreement fails the run.
"""

import math
import re
from fractions import Fraction

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MParametricEquationsGenerator"
X, Y, T = sp.symbols("x y t", real=True)
DEGREE = sp.pi / 180
PRESETS = {
    # mc, six families (parabolas, intervals, restricted, circles, ellipses,
    # hyperbolas), task, shift, parameter, blank graph, direction, values
    "easy": (0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1),
    "medium": (0, 1, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0),
    "hard": (0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1),
}
RECORDS = [
    ("sketch every family with aids", (0, 1, 1, 1, 1, 1, 1, 0, 2, 2, 1, 1, 1)),
    ("sketch plain", (0, 1, 1, 1, 1, 1, 1, 0, 2, 2, 0, 0, 0)),
    ("rectangular and sketch", (0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 0, 1)),
    ("rectangular restricted parabolas", (0, 1, 1, 1, 0, 0, 0, 1, 2, 2, 0, 0, 0)),
    ("parametric parabolas", (0, 1, 1, 1, 0, 0, 0, 3, 2, 2, 0, 0, 0)),
    ("parametric and sketch parabolas", (0, 1, 1, 1, 0, 0, 0, 4, 1, 1, 1, 1, 1)),
    ("parametric conics", (0, 0, 0, 0, 1, 1, 1, 3, 2, 2, 0, 0, 0)),
    ("graph conics with values", (0, 1, 0, 0, 1, 1, 1, 5, 2, 2, 0, 0, 1)),
    ("graph conics plain", (0, 1, 0, 0, 1, 1, 1, 5, 0, 0, 0, 0, 0)),
    ("no family", (0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0)),
]
DIRECTIONS = {
    0: "Sketch the curve for each pair of parametric equations.",
    1: "Write each pair of parametric equations in rectangular form.",
    2: "Write each pair of parametric equations in rectangular form.",
    3: "Use the parameter to write each rectangular equation as a pair of parametric equations.",
    4: "Use the parameter to write each rectangular equation as a pair of parametric equations.",
    5: "Write a pair of parametric equations for each conic section.",
}
SPACING_TASKS = (0, 2, 4)

# ---------------------------------------------------------------------------
# Reading the typed text

FUNCTIONS = {
    "sin": lambda u: sp.sin(u * DEGREE),
    "cos": lambda u: sp.cos(u * DEGREE),
    "tan": lambda u: sp.tan(u * DEGREE),
    "sec": lambda u: sp.sec(u * DEGREE),
    "csc": lambda u: sp.csc(u * DEGREE),
    "cot": lambda u: sp.cot(u * DEGREE),
    "root": lambda index, value: value ** (sp.Integer(1) / index),
    "sqrt": sp.sqrt,
}
LETTERS = {"x": X, "y": Y, "t": T}
TOKEN = re.compile(r"\s*(?:(?P<term>[A-Za-z0-9.]+)|(?P<op>[-+*/^(),]))")


def term_source(run):
    if run == "PI":
        return "(_pi)"
    pieces = re.findall(r"PI|\d+(?:\.\d+)?|[A-Za-z]", run)
    if "".join(pieces) != run:
        raise ValueError("unreadable term %r" % run)
    factors = []
    for piece in pieces:
        if piece == "PI":
            factors.append("_pi")
        elif piece[0].isdigit():
            factors.append("sp.Rational('%s')" % piece)
        elif piece in LETTERS:
            factors.append("_l_" + piece)
        else:
            raise ValueError("unknown letter %r" % piece)
    return "(" + "*".join(factors) + ")"


def to_sympy(text):
    out = []
    operand = False
    position = 0
    text = text.strip()
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match:
            raise ValueError("unreadable text at %r" % text[position:])
        position = match.end()
        term, op = match.group("term"), match.group("op")
        if term is not None:
            if term in FUNCTIONS and text[position:].lstrip().startswith("("):
                if operand:
                    out.append("*")
                out.append("_f_" + term)
                operand = False
                continue
            if operand:
                out.append("*")
            out.append(term_source(term))
            operand = True
        elif op == "(":
            if operand:
                out.append("*")
            out.append("(")
            operand = False
        elif op == ")":
            out.append(")")
            operand = True
        else:
            out.append("**" if op == "^" else op)
            operand = False
    names = {"sp": sp, "_pi": sp.pi}
    names.update({"_f_" + k: v for k, v in FUNCTIONS.items()})
    names.update({"_l_" + k: v for k, v in LETTERS.items()})
    return eval("".join(out), {"__builtins__": {}}, names)  # noqa: S307 - our own tokens only


RELATION = re.compile(r"\s(=|<=|>=)\s")


def read_item(text):
    """An item as (kind, parts): ('eq', left, right), ('ineq', left, rel,
    right) or ('double', low, variable, high)."""
    parts = RELATION.split(text)
    if len(parts) == 3 and parts[1] == "=":
        return ("eq", to_sympy(parts[0]), to_sympy(parts[2]))
    if len(parts) == 3:
        return ("ineq", to_sympy(parts[0]), parts[1], to_sympy(parts[2]))
    if len(parts) == 5 and parts[1] == parts[3] == "<=":
        return ("double", to_sympy(parts[0]), to_sympy(parts[2]), to_sympy(parts[4]))
    raise Mismatch("unreadable item %r" % text)


def read_line(line):
    if not line.strip():
        return []
    items = re.findall(r"\[([^\[\]]*)\]", line)
    rebuilt = ",  ".join("[%s]" % item for item in items)
    if rebuilt != line.strip():
        raise Mismatch("not a line of items: %r" % line)
    return [read_item(item) for item in items]


LABEL = re.compile(r"^\[t = ([^\]]*)\]$")


def split_answer(typed):
    """The labels' t values (in the prompt's unit: degrees for trigonometric
    labels written with PI) and the one line of mathematics."""
    labels, lines = [], []
    for line in typed.split("\r\n"):
        match = LABEL.match(line)
        if match:
            labels.append(to_sympy(match.group(1)))
        elif line:
            lines.append(line)
    if len(lines) > 1:
        raise Mismatch("more than one line of mathematics: %r" % typed)
    return labels, (lines[0] if lines else "")


def pair_of(items, what):
    if len(items) < 2 or items[0][:2] != ("eq", X) or items[1][:2] != ("eq", Y):
        raise Mismatch("%s: not a pair x = ..., y = ...: %r" % (what, items))
    return items[0][2], items[1][2], items[2:]


# ---------------------------------------------------------------------------
# Identities in t

SAMPLES = [sp.Rational(n, 7) for n in (-101, -59, -37, -11, 3, 17, 29, 61, 122, 200)]
NUMERIC_ZERO = sp.Float("1e-25")


def vanishes_at_samples(expression):
    """False at the first sample where the real value is not 0; True when
    at least three samples are defined and all vanish."""
    defined = 0
    for value in SAMPLES:
        number = sp.N(expression.subs(T, value), 40)
        if number.is_real is not True:
            continue
        defined += 1
        if abs(number) > NUMERIC_ZERO:
            return False
    return defined >= 3


def is_identity(expression):
    """True when the expression is 0 for every t where it is defined: SymPy
    simplifies it to 0, or, where its simplification stops short (roots of
    linear expressions in t), its value vanishes to 40 digits at every
    sample where it is real."""
    expression = sp.sympify(expression)
    if expression.free_symbols - {T}:
        return False
    if not vanishes_at_samples(expression):
        return False
    return sp.simplify(expression) == 0 or vanishes_at_samples(expression)


def substituted(left, right, xt, yt):
    return sp.expand(left.subs({X: xt, Y: yt}, simultaneous=True) - right.subs({X: xt, Y: yt}, simultaneous=True))


# ---------------------------------------------------------------------------
# Points of a curve

DESCRIBED = re.compile(r"x = (-?[\d.]+(?:e-?\d+)?), y = (-?[\d.]+(?:e-?\d+)?)")
DOT = re.compile(r"a point at \((-?[\d.]+(?:e-?\d+)?), (-?[\d.]+(?:e-?\d+)?)\)")
EXACT_TOLERANCE = 1e-6
ROUNDED_TOLERANCE = 0.011
DOT_TOLERANCE = 2e-5


def segments(description):
    """(kind, approximate, points) for each curve, line and dot named."""
    if not description.startswith("A coordinate plane"):
        raise Mismatch("not a coordinate plane: %r" % description)
    shown = description.partition("Showing ")[2]
    out = []
    for part in re.split(r"; (?=a (?:curve|line|point) )", shown.rstrip(".")):
        if part.startswith("a point at"):
            out.append(("dot", False, [(float(a), float(b)) for a, b in DOT.findall(part)]))
        elif part.startswith("a curve") or part.startswith("a line"):
            kind = "curve" if part.startswith("a curve") else "line"
            out.append((kind, "approximately" in part, [(float(a), float(b)) for a, b in DESCRIBED.findall(part)]))
        elif part:
            raise Mismatch("unread part %r" % part)
    return out


def _plain(expression):
    """The expression with sec written through cos, for math's functions."""
    return expression.replace(sp.sec, lambda a: 1 / sp.cos(a))


class Curve:
    """The pair sampled over the parameter (degrees for the trigonometric
    curves, two turns and more; integers far beyond the drawn interval for
    the parabolas), for finding the parameter of a point."""

    def __init__(self, xt, yt):
        self.xt, self.yt = xt, yt
        self.trigonometric = any(e.has(sp.sin, sp.cos, sp.tan, sp.sec) for e in (xt, yt))
        self.fx = sp.lambdify(T, _plain(xt), "math")
        self.fy = sp.lambdify(T, _plain(yt), "math")
        if self.trigonometric:
            self.ts = [i * 0.5 for i in range(0, 2881)]
        else:
            self.ts = [i * 0.25 for i in range(-3200, 3201)]
        self.xs = [self.at(self.fx, t) for t in self.ts]
        self.ys = [self.at(self.fy, t) for t in self.ts]

    @staticmethod
    def at(f, t):
        try:
            value = float(f(t))
        except (ValueError, ZeroDivisionError, OverflowError, TypeError):
            return None
        return value if math.isfinite(value) else None

    def _solve(self, main, f_main, f_other, target, other_target, tolerance):
        for i in range(len(self.ts) - 1):
            a, b = main[i], main[i + 1]
            lo, hi = self.ts[i], self.ts[i + 1]
            if (a is None) != (b is None):
                # The end of a root's domain lies between the samples: the
                # curve runs from the defined sample to that end.
                lo, hi, a, b = self._domain_end(f_main, lo, hi, a, b)
            if a is None or b is None or (a - target) * (b - target) > 0:
                continue
            da = a - target
            for _ in range(50):
                mid = (lo + hi) / 2
                m = self.at(f_main, mid)
                if m is None:
                    break
                if da * (m - target) <= 0:
                    hi = mid
                else:
                    lo, da = mid, m - target
            for t in (lo, hi):
                u, v = self.at(f_main, t), self.at(f_other, t)
                if u is not None and v is not None and abs(u - target) <= tolerance \
                        and abs(v - other_target) <= tolerance:
                    return True
        return False

    def _domain_end(self, f, lo, hi, a, b):
        """(t0, t1, f(t0), f(t1)) from the defined sample to the end of the
        domain, found by bisection."""
        defined_low = a is not None
        left, right = lo, hi
        for _ in range(60):
            mid = (left + right) / 2
            if (self.at(f, mid) is not None) == defined_low:
                left = mid
            else:
                right = mid
        end = left if defined_low else right
        value = self.at(f, end)
        return (lo, end, a, value) if defined_low else (end, hi, value, b)

    def passes_through(self, px, py, tolerance):
        return (self._solve(self.xs, self.fx, self.fy, px, py, tolerance)
                or self._solve(self.ys, self.fy, self.fx, py, px, tolerance))

    def approaches(self, points):
        """The line through the points is one the curve comes near far from
        the origin (beside a pole of the secant)."""
        (x0, y0), (x1, y1) = points[0], points[-1]
        nx, ny = y1 - y0, -(x1 - x0)
        norm = math.hypot(nx, ny)
        if norm == 0:
            return False
        best = None
        for x, y in zip(self.xs, self.ys):
            if x is None or y is None or math.hypot(x, y) < 50:
                continue
            d = abs((x - x0) * nx + (y - y0) * ny) / norm
            best = d if best is None else min(best, d)
        return best is not None and best < 0.05

    def point(self, t):
        return self.at(self.fx, t), self.at(self.fy, t)


def check_figure(description, curve, what, labels=None, asymptotic=False):
    parts = segments(description)
    curves = [p for p in parts if p[0] == "curve"]
    if not curves:
        raise Mismatch("%s: no curve in %r" % (what, description))
    for kind, approximate, points in parts:
        if kind == "line":
            if not asymptotic or not curve.approaches(points):
                raise Mismatch("%s: a line %s that is no asymptote" % (what, points))
            continue
        tolerance = DOT_TOLERANCE if kind == "dot" else ROUNDED_TOLERANCE if approximate else EXACT_TOLERANCE
        for px, py in points:
            if not curve.passes_through(px, py, tolerance):
                raise Mismatch("%s: (%s, %s) is off the curve x = %s, y = %s" % (what, px, py, curve.xt, curve.yt))
    if labels is not None:
        dots = [pt for p in parts if p[0] == "dot" for pt in p[2]]
        if len(dots) != len(labels):
            raise Mismatch("%s: %d dots, %d labels" % (what, len(dots), len(labels)))
        for label in labels:
            if not (label.has(sp.pi) or label == 0) if curve.trigonometric else not label.is_integer:
                raise Mismatch("%s: label t = %s on a curve in %s" % (what, label, "degrees" if curve.trigonometric
                                                                      else "numbers"))
            t = float(label / DEGREE) if curve.trigonometric else float(label)
            x, y = curve.point(t)
            if x is None or y is None or not any(abs(x - a) < 1e-4 and abs(y - b) < 1e-4 for a, b in dots):
                raise Mismatch("%s: no dot at t = %s, (%s, %s)" % (what, label, x, y))


def lies_off(description, curve):
    """Some curve point of the figure is off the curve."""
    for kind, approximate, points in segments(description):
        if kind != "curve":
            continue
        tolerance = ROUNDED_TOLERANCE if approximate else EXACT_TOLERANCE
        if any(not curve.passes_through(px, py, tolerance) for px, py in points):
            return True
    return False


# ---------------------------------------------------------------------------
# The tasks


def is_hyperbola(xt, yt):
    return xt.has(sp.sec) or yt.has(sp.sec)


def check_domain(restriction, xt, yt, t_interval, what):
    """The domain restriction of a rectangular answer against the pair."""
    roots = [c for c in (xt, yt) if any(p.exp == sp.Rational(1, 2) and p.has(T) for p in c.atoms(sp.Pow))]
    if t_interval is not None:
        if len(restriction) != 1 or restriction[0][0] != "double":
            raise Mismatch("%s: no domain for the interval of t: %r" % (what, restriction))
        low, variable, high = restriction[0][1:]
        coordinate = xt if variable == X else yt if variable == Y else None
        if coordinate is None or not sp.Poly(coordinate, T).degree() == 1:
            raise Mismatch("%s: domain on %s" % (what, variable))
        ends = sorted([coordinate.subs(T, t_interval[0]), coordinate.subs(T, t_interval[1])])
        if [sp.nsimplify(low), sp.nsimplify(high)] != ends:
            raise Mismatch("%s: domain %s..%s, the image of t is %s" % (what, low, high, ends))
    elif roots:
        if restriction != [("ineq", X, ">=", 0)] or not xt.has(sp.Pow) or xt.is_nonnegative is False:
            raise Mismatch("%s: restriction %r for a root x(t) = %s" % (what, restriction, xt))
        for value in SAMPLES:
            number = sp.N(xt.subs(T, value))
            if number.is_real and number < 0:
                raise Mismatch("%s: x(%s) = %s below the stated 0" % (what, value, number))
    elif restriction:
        raise Mismatch("%s: a restriction %r without one in the pair" % (what, restriction))


def check_parameter_restriction(restriction, xt, yt, domain, what):
    """The restriction of t in a pair answer."""
    root = [c for c in (xt, yt) if any(p.exp == sp.Rational(1, 2) and p.has(T) for p in c.atoms(sp.Pow))]
    if domain is not None:
        if len(restriction) != 1 or restriction[0][0] != "double" or restriction[0][2] != T:
            raise Mismatch("%s: no interval of t for the domain %r" % (what, domain))
        t0, _, t1 = restriction[0][1:]
        variable, low, high = domain
        coordinate = xt if variable == X else yt
        ends = sorted([coordinate.subs(T, t0), coordinate.subs(T, t1)])
        if ends != [low, high]:
            raise Mismatch("%s: t from %s to %s gives %s, the prompt's domain %s..%s" % (what, t0, t1, ends, low, high))
        return
    if root:
        if len(restriction) != 1 or restriction[0][0] != "ineq" or restriction[0][1] != T:
            raise Mismatch("%s: no restriction of t for a root: %r" % (what, restriction))
        _, _, relation, bound = restriction[0]
        radicand = [p.base for p in root[0].atoms(sp.Pow) if p.exp == sp.Rational(1, 2) and p.has(T)][0]
        if sp.simplify(radicand.subs(T, bound)) != 0:
            raise Mismatch("%s: the bound %s does not zero the radicand %s" % (what, bound, radicand))
        inside = bound + (1 if relation == ">=" else -1)
        if not radicand.subs(T, inside) > 0:
            raise Mismatch("%s: t %s %s leaves the root undefined" % (what, relation, bound))
        return
    if restriction:
        raise Mismatch("%s: a restriction %r of t without a root" % (what, restriction))


def read_prompt_pair(prompt):
    items = read_line(prompt)
    xt, yt, rest = pair_of(items, "prompt")
    interval = None
    if rest:
        if len(rest) != 1 or rest[0][0] != "double" or rest[0][2] != T:
            raise Mismatch("prompt restriction %r" % rest)
        interval = (rest[0][1], rest[0][3])
    return xt, yt, interval


def read_prompt_equation(prompt):
    items = read_line(prompt)
    if not items or items[0][0] != "eq":
        raise Mismatch("prompt %r" % prompt)
    left, right = items[0][1], items[0][2]
    given = None
    domain = None
    for item in items[1:]:
        if item[:2] == ("eq", T):
            given = item[2]
        elif item[0] == "double":
            domain = (item[2], item[1], item[3])
        else:
            raise Mismatch("prompt item %r" % (item,))
    return left, right, given, domain


def check_rectangular(line, xt, yt, interval, what):
    items = read_line(line)
    if not items or items[0][0] != "eq":
        raise Mismatch("%s: no rectangular equation in %r" % (what, line))
    left, right = items[0][1], items[0][2]
    if not (left - right).free_symbols & {X, Y} or (left - right).free_symbols - {X, Y}:
        raise Mismatch("%s: %r is not an equation in x and y" % (what, line))
    if not is_identity(substituted(left, right, xt, yt)):
        raise Mismatch("%s: x = %s, y = %s does not satisfy %s = %s" % (what, xt, yt, left, right))
    check_domain(items[1:], xt, yt, interval, what)
    return items


def pair_solves(line, left, right, given, domain, what, strict=True):
    """Checks a pair answer; False (or a Mismatch when strict) when it is no
    answer to the prompt."""
    try:
        xt, yt, rest = pair_of(read_line(line), what)
        if not is_identity(substituted(left, right, xt, yt)):
            raise Mismatch("%s: x = %s, y = %s does not satisfy %s = %s" % (what, xt, yt, left, right))
        if given is not None:
            free = (given.free_symbols & {X, Y}).pop()
            coordinate = xt if free == X else yt
            if not is_identity(given.subs(free, coordinate) - T):
                raise Mismatch("%s: t = %s with %s = %s does not give t" % (what, given, free, coordinate))
        check_parameter_restriction(rest, xt, yt, domain, what)
    except Mismatch:
        if strict:
            raise
        return False
    return True


def check_question(question, options):
    task = options[7]
    directions = DIRECTIONS[task]
    if task in (1, 2) and (options[2] or options[3]):
        directions += "  State any restrictions on the domain."
    if task in (3, 4) and (options[2] or options[3]):
        directions += "  State any restrictions on the parameter."
    if task in (2, 4):
        directions += "  Then sketch the curve."
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != "Parametric Equations":
        raise Mismatch("description %r" % question["description"])
    answer = question["answer"]
    choices = question["choices"]
    correct = question["correct"]
    if choices and choices[correct] != answer:
        raise Mismatch("the correct choice is not the answer")
    sketch = task in SPACING_TASKS
    if sketch != ("figures" in answer):
        raise Mismatch("a %s task with answer figures %r" % (task, answer.get("figures")))
    blank = sketch and options[10]
    if blank != ("workShape" in question) or blank != ("answerShape" in question):
        raise Mismatch("blank plane and key overlay %r" % (question.keys(),))
    if blank and not question["workShape"].startswith("An empty coordinate plane"):
        raise Mismatch("work plane %r" % question["workShape"])

    prompt = question["prompt"]["typed"]
    if task in (0, 1, 2):
        xt, yt, interval = read_prompt_pair(prompt)
    elif task in (3, 4):
        left, right, given, domain = read_prompt_equation(prompt)
    else:
        figures = question["prompt"].get("figures") or []
        if len(figures) != 1:
            raise Mismatch("task 5 prompt figures %r" % figures)

    labels, line = split_answer(answer["typed"])
    if task == 0 and line:
        raise Mismatch("a sketch answer with text %r" % line)
    if task in (1, 2):
        check_rectangular(line, xt, yt, interval, "answer")
    elif task in (3, 4):
        pair_solves(line, left, right, given, domain, "answer")
        xt, yt, _ = pair_of(read_line(line), "answer")
    elif task == 5:
        xt, yt, rest = pair_of(read_line(line), "answer")
        prompt_labels, _ = split_answer(question["prompt"]["typed"])
        curve = Curve(xt, yt)
        check_figure(figures[0], curve, "prompt graph", prompt_labels if options[12] else None, is_hyperbola(xt, yt))
        if labels or (prompt_labels and not options[12]):
            raise Mismatch("labels where none belong")

    if sketch:
        curve = Curve(xt, yt)
        if len(answer["figures"]) != 1:
            raise Mismatch("%d answer figures" % len(answer["figures"]))
        check_figure(answer["figures"][0], curve, "answer", labels if options[12] else None, is_hyperbola(xt, yt))
        if blank:
            check_figure(question["answerShape"], curve, "overlay", labels if options[12] else None,
                         is_hyperbola(xt, yt))
        if not options[12] and labels:
            raise Mismatch("labels without parameter values asked")

    for i, choice in enumerate(choices):
        if i == correct:
            continue
        what = "choice %d" % i
        if sketch:
            figures = choice.get("figures") or []
            if len(figures) != 1:
                raise Mismatch("%s: %d figures" % (what, len(figures)))
            if not lies_off(figures[0], curve):
                raise Mismatch("%s draws the answer's curve" % what)
            continue
        _, choice_line = split_answer(choice["typed"])
        if task in (1, 2):
            try:
                check_rectangular(choice_line, xt, yt, interval, what)
            except Mismatch:
                continue
            raise Mismatch("%s is also a rectangular form of the pair: %r" % (what, choice_line))
        if task in (3, 4):
            if pair_solves(choice_line, left, right, given, domain, what, strict=False):
                raise Mismatch("%s also solves the prompt: %r" % (what, choice_line))
            continue
        cx, cy, _ = pair_of(read_line(choice_line), what)
        if not lies_off(figures_of_prompt(question), Curve(cx, cy)):
            raise Mismatch("%s passes through every point of the prompt's graph" % what)


def figures_of_prompt(question):
    return question["prompt"]["figures"][0]


def settings():
    out = [Setting(CLASS, ("--preset", name), name, values) for name, values in PRESETS.items()]
    for label, values in RECORDS:
        text = ",".join([str(values[0])] + ["b%d" % v for v in values[1:7]] + [str(v) for v in values[7:10]]
                        + ["b%d" % v for v in values[10:13]])
        out.append(Setting(CLASS, ("--options", text), label, values, 4))
    return out


SETTINGS = settings()
COUNT = 6
# Drawn by `run_all.py PROBE --choose-seeds 0 parametric_equations` from the seeds chosen by
# `--choose-seeds 30 parametric_equations`.
CI_SEEDS = {
    'MParametricEquationsGenerator easy --fr': (1,),
    'MParametricEquationsGenerator easy --mc': (1,),
    'MParametricEquationsGenerator graph conics plain --fr': (3,),
    'MParametricEquationsGenerator graph conics plain --mc': (2,),
    'MParametricEquationsGenerator graph conics with values --fr': (3,),
    'MParametricEquationsGenerator graph conics with values --mc': (1,),
    'MParametricEquationsGenerator hard --fr': (2,),
    'MParametricEquationsGenerator hard --mc': (2,),
    'MParametricEquationsGenerator medium --fr': (1,),
    'MParametricEquationsGenerator medium --mc': (1,),
    'MParametricEquationsGenerator no family --fr': (1,),
    'MParametricEquationsGenerator no family --mc': (1,),
    'MParametricEquationsGenerator parametric and sketch parabolas --fr': (4,),
    'MParametricEquationsGenerator parametric and sketch parabolas --mc': (1,),
    'MParametricEquationsGenerator parametric conics --fr': (1,),
    'MParametricEquationsGenerator parametric conics --mc': (1,),
    'MParametricEquationsGenerator parametric parabolas --fr': (1,),
    'MParametricEquationsGenerator parametric parabolas --mc': (1,),
    'MParametricEquationsGenerator rectangular and sketch --fr': (2,),
    'MParametricEquationsGenerator rectangular and sketch --mc': (2,),
    'MParametricEquationsGenerator rectangular restricted parabolas --fr': (1,),
    'MParametricEquationsGenerator rectangular restricted parabolas --mc': (1,),
    'MParametricEquationsGenerator sketch every family with aids --fr': (2,),
    'MParametricEquationsGenerator sketch every family with aids --mc': (2,),
    'MParametricEquationsGenerator sketch plain --fr': (4,),
    'MParametricEquationsGenerator sketch plain --mc': (4,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
