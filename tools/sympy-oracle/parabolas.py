"""Checks the parabola-equations questions (MEquationsParabolaZPCGenerator)
against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for every
preset, option sets that reach every given kind with every answer form and
orientation, and both answer formats. A graph prints its description under
"figures".

Every equation is parsed ("f(x) = ..." read as y = ..., "f(y) = ..." as
x = ...) and reduced to the parabola it describes: exactly one of x^2 and
y^2, no x y term, the other variable's linear term not 0; its vertex
(h, k), its leading coefficient a (y = a (x - h)^2 + k or
x = a (y - k)^2 + h) and its focal distance p = 1 / (4 a).

- The lead-in, the set's directions and description name the asked form
  and the given kind.
- The answer is one equation in the asked form: standard y = a x^2 + b x + c
  (expanded), vertex a (x - h)^2 + k with one squared monic binomial,
  intercept a product of linear factors, transformational c (y - k) = (x -
  h)^2, general A x^2 + ... = 0 with whole coefficients without a common
  factor; written f(x) = / f(y) = exactly when function notation is asked
  for a form solved for one variable; its axis agrees with the Orientation
  option.
- Its parabola is the prompt's: a given equation (in the kind's form)
  describes the same curve; a given vertex is its vertex (at the origin
  where the kind says so); a given focus and directrix are each
  equidistant from every point of the curve (checked on the curve's
  parametrised point, the other element taken as the reflection through the
  vertex when only one is given); an intercept lies on the curve and on the
  axis the prompt names, apart from the vertex; given points lie on the
  curve; the opening direction, the axis, the latus rectum |1 / a|, the
  sign of a and the distance |p| agree; a graph draws the parabola within
  -8..8.
- No prompt shows the answer itself, and every wrong choice is another
  curve in the same notation.

Every disagreement fails the run.
"""

import re
import tokenize

import sympy as sp

from circles import X, Y, parse, strip_brackets
from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MEquationsParabolaZPCGenerator"
T = sp.Symbol("t", real=True)
FORMS = ("Standard Form", "Vertex Form", "Intercept Form", "Transformational Form", "General Conic Form")
GIVEN_DESCRIPTIONS = (
    "Standard Form", "Vertex Form", "Intercept Form", "Transformational Form", "General Conic Form",
    "Any Equation", "Vertex at Origin / Focus", "Vertex at Origin / Directrix", "Vertex / Focus",
    "Vertex / Directrix", "Vertex / Intercept", "Vertex / Point / Orientation", "Focus / Directrix",
    "Any Three Points / Orientation", "a Graph", "Vertex at Origin / Dir. of Opening / Dist. Vertex-Focus",
    "Vertex / Axis of Sym. / Latus Rectum / Sign of a",
)
NUMBER = r"(-?\d+(?:\.\d+)?(?:e[+-]?\d+)?)"
PARABOLA_PHRASE = re.compile(r"a parabola with vertex \(%s, %s\) opening (up|down|left|right)" % (NUMBER, NUMBER))
PAIR = r"\[?\(([^()]*(?:\([^()]*\)[^()]*)*)\)\]?"


def exact(value):
    """The value as SymPy reads it; nsimplify only for decimals, since on
    an exact quotient it can make a tower of powers."""
    value = sp.sympify(value)
    return sp.nsimplify(value) if value.has(sp.Float) else sp.simplify(value)


# --- The parabola of an equation ------------------------------------------------------------------

class Parabola:
    def __init__(self, poly):
        self.poly = poly
        a2 = poly.coeff_monomial(X**2)
        c2 = poly.coeff_monomial(Y**2)
        if poly.coeff_monomial(X * Y) != 0 or (a2 == 0) == (c2 == 0):
            raise Mismatch("%s = 0 is not an axis-parallel parabola" % poly.as_expr())
        self.vertical = a2 != 0
        d = poly.coeff_monomial(X)
        e = poly.coeff_monomial(Y)
        f = poly.coeff_monomial(1)
        if self.vertical:
            if e == 0:
                raise Mismatch("%s = 0 has no y term" % poly.as_expr())
            self.a = exact(-a2 / e)
            self.h = exact(-d / (2 * a2))
            self.k = exact(sp.expand((-(a2 * self.h**2 + d * self.h + f)) / e))
        else:
            if d == 0:
                raise Mismatch("%s = 0 has no x term" % poly.as_expr())
            self.a = exact(-c2 / d)
            self.k = exact(-e / (2 * c2))
            self.h = exact(sp.expand((-(c2 * self.k**2 + e * self.k + f)) / d))
        self.p = exact(1 / (4 * self.a))

    def point(self, t):
        if self.vertical:
            return (self.h + t, self.a * t**2 + self.k)
        return (self.a * t**2 + self.h, self.k + t)

    def contains(self, point):
        return sp.simplify(self.poly.as_expr().subs({X: point[0], Y: point[1]})) == 0

    def direction(self):
        if self.vertical:
            return "up" if self.a > 0 else "down"
        return "right" if self.a > 0 else "left"


def proportional(p, q):
    """Whether two polynomials in x and y are constant multiples."""
    terms = set(p.as_dict()) | set(q.as_dict())
    ratio = None
    for m in terms:
        a, b = p.as_dict().get(m, 0), q.as_dict().get(m, 0)
        if (a == 0) != (b == 0):
            return False
        if a == 0:
            continue
        r = exact(a / b)
        if ratio is None:
            ratio = r
        elif sp.simplify(r - ratio) != 0:
            return False
    return ratio is not None


def read_equation(text):
    """(left text, left, right, function letter or None) of "[l = r]"."""
    body = strip_brackets(text)
    if body.count(" = ") != 1:
        raise Mismatch("%r is not one equation" % text)
    left_text, right_text = body.split(" = ")
    function = None
    match = re.fullmatch(r"(?:f\(|eval\(f, )([xy])\)", left_text.strip())
    if match:
        function = match.group(1)
        left = Y if function == "x" else X
    else:
        left = parse(left_text)
    return left_text.strip(), left, parse(right_text), function


def polynomial(left, right, what):
    poly = sp.Poly(sp.expand(left - right), X, Y)
    if poly.total_degree() != 2:
        raise Mismatch("%s: %s = %s is not of degree 2" % (what, left, right))
    return poly


def linear_in(expr, v):
    return expr.free_symbols <= {v} and expr.has(v) and sp.Poly(expr, v).degree() == 1


def monic_linear(expr, v):
    return linear_in(expr, v) and sp.Poly(expr, v).LC() == 1


def squared_binomial(expr, v):
    return expr.is_Pow and expr.exp == 2 and monic_linear(expr.base, v)


def in_form(form, left, right, vertical):
    """Whether left = right has the shape of the form (left already read
    out of function notation)."""
    along, across = (X, Y) if vertical else (Y, X)
    if form == 4:
        if right != 0 or sp.expand(left) != left:
            return False
        coefficients = sp.Poly(left, X, Y).coeffs()
        return all(c.is_integer for c in coefficients) and sp.gcd_list(coefficients) == 1
    if form == 3:
        if not squared_binomial(right, along):
            return False
        return linear_in(left, across)
    if left != across or not right.free_symbols <= {along}:
        return False
    if form == 0:
        return sp.expand(right) == right and sp.Poly(right, along).degree() == 2
    if form == 1:
        terms = sp.Add.make_args(right)
        variable = [t for t in terms if t.has(along)]
        if len(variable) != 1:
            return False
        factors = sp.Mul.make_args(variable[0])
        squares = [f for f in factors if f.has(along)]
        return len(squares) == 1 and squared_binomial(squares[0], along)
    # Intercept form: a constant times linear factors (or a linear factor
    # squared) of degree two in all.
    degree = 0
    for factor in sp.Mul.make_args(right):
        if not factor.has(along):
            continue
        if factor.is_Pow and factor.exp == 2 and linear_in(factor.base, along):
            degree += 2
        elif linear_in(factor, along):
            degree += 1
        else:
            return False
    return degree == 2


def equation_parabola(text, what):
    left_text, left, right, function = read_equation(text)
    return Parabola(polynomial(left, right, what)), (left_text, left, right, function)


# --- Reading the prompt ---------------------------------------------------------------------------

def number(text):
    return exact(parse(text))


def pairs(text):
    out = []
    for body in re.findall(PAIR, text):
        depth = 0
        for i, ch in enumerate(body):
            depth += ch == "("
            depth -= ch == ")"
            if ch == "," and depth == 0:
                out.append((number(body[:i]), number(body[i + 1:])))
                break
        else:
            raise Mismatch("%r is not a pair" % body)
    return out


def same_point(p, q):
    return all(sp.simplify(a - b) == 0 for a, b in zip(p, q))


def one_pair(text, what):
    found = pairs(text)
    if len(found) != 1:
        raise Mismatch("%s: %d points in %r" % (what, len(found), text))
    return found[0]


def line_value(text, parabola, what):
    """The value c of the directrix x = c or y = c, which must run across
    the axis."""
    body = strip_brackets(text.strip().rstrip(","))
    match = re.fullmatch(r"([xy]) = (.+)", body)
    if not match:
        raise Mismatch("%s %r is not a line x = c or y = c" % (what, text))
    if (match.group(1) == "y") != parabola.vertical:
        raise Mismatch("%s %r does not run across the axis" % (what, text))
    return number(match.group(2))


def check_vertex(given, parabola):
    if not same_point(given, (parabola.h, parabola.k)):
        raise Mismatch("vertex %s, the answer's (%s, %s)" % (given, parabola.h, parabola.k))


def check_focus_directrix(parabola, focus=None, directrix=None):
    """Every point of the curve is as far from the focus as from the
    directrix; an element not given is the other's reflection through the
    vertex."""
    h, k = parabola.h, parabola.k
    if focus is None:
        focus = (h, 2 * k - directrix) if parabola.vertical else (2 * h - directrix, k)
    if directrix is None:
        directrix = 2 * k - focus[1] if parabola.vertical else 2 * h - focus[0]
    x, y = parabola.point(T)
    to_focus = (x - focus[0])**2 + (y - focus[1])**2
    to_line = (y - directrix)**2 if parabola.vertical else (x - directrix)**2
    if sp.expand(to_focus - to_line) != 0:
        raise Mismatch("focus %s and directrix %s are not equidistant from the answer's curve" % (focus, directrix))


def check_opening_words(text, parabola):
    vertical = text.startswith("Opens up or down")
    if not vertical and not text.startswith("Opens left or right"):
        raise Mismatch("no opening in %r" % text)
    if vertical != parabola.vertical:
        raise Mismatch("%r, but the answer's axis is %s" % (text, "vertical" if parabola.vertical else "horizontal"))


def check_given(kind, prompt, parabola, answer_typed, form, notation):
    typed = prompt["typed"]
    if typed.strip() == answer_typed.strip():
        raise Mismatch("the prompt is the answer: %r" % typed)
    if kind <= 5:
        given, (_, left, right, function) = equation_parabola(typed, "the given equation")
        if not proportional(given.poly, parabola.poly):
            raise Mismatch("the given %r is another parabola" % typed)
        if kind < 5:
            if not in_form(kind, left, right, given.vertical):
                raise Mismatch("the given %r is not in %s" % (typed, FORMS[kind]))
            if (function is not None) != (kind <= 2 and notation == 1):
                raise Mismatch("the given %r: function notation does not follow the options" % typed)
        return
    if kind == 14:
        figures = prompt.get("figures") or []
        if len(figures) != 1:
            raise Mismatch("graph prompt with %d figures" % len(figures))
        check_graph(figures[0], parabola)
        return
    lines = [line for line in typed.split("\r\n") if line]
    text = " ".join(lines)
    if kind in (6, 7, 15) and (parabola.h != 0 or parabola.k != 0):
        raise Mismatch("vertex (%s, %s), not the origin" % (parabola.h, parabola.k))
    if kind == 6:
        match = re.fullmatch(r"Vertex at origin, Focus: (.+)", text)
        check_focus_directrix(parabola, focus=one_pair(match.group(1), "focus"))
    elif kind == 7:
        match = re.fullmatch(r"Vertex at origin, Directrix: (.+)", text)
        check_focus_directrix(parabola, directrix=line_value(match.group(1), parabola, "directrix"))
    elif kind in (8, 9, 10):
        match = re.fullmatch(r"Vertex: (.+?), (Focus|Directrix|y-intercept|x-intercept): (.+)", text)
        check_vertex(one_pair(match.group(1), "vertex"), parabola)
        what, rest = match.group(2), match.group(3)
        if kind == 8 and what == "Focus":
            check_focus_directrix(parabola, focus=one_pair(rest, "focus"))
        elif kind == 9 and what == "Directrix":
            check_focus_directrix(parabola, directrix=line_value(rest, parabola, "directrix"))
        elif kind == 10 and what == ("y-intercept" if parabola.vertical else "x-intercept"):
            value = number(strip_brackets(rest))
            point = (0, value) if parabola.vertical else (value, 0)
            if not parabola.contains(point):
                raise Mismatch("the %s %s is not on the answer's curve" % (what, value))
            if same_point(point, (parabola.h, parabola.k)):
                raise Mismatch("the %s is the vertex" % what)
        else:
            raise Mismatch("kind %d shows %r" % (kind, text))
    elif kind == 11:
        match = re.fullmatch(r"(Opens (?:up or down|left or right)), Vertex: (.+?), Passes through: (.+)", text)
        check_opening_words(match.group(1), parabola)
        check_vertex(one_pair(match.group(2), "vertex"), parabola)
        point = one_pair(match.group(3), "point")
        if not parabola.contains(point) or same_point(point, (parabola.h, parabola.k)):
            raise Mismatch("the point %s is not on the answer's curve apart from the vertex" % (point,))
    elif kind == 12:
        match = re.fullmatch(r"Focus: (.+?), Directrix: (.+)", text)
        check_focus_directrix(parabola, focus=one_pair(match.group(1), "focus"),
                              directrix=line_value(match.group(2), parabola, "directrix"))
    elif kind == 13:
        if len(lines) != 2 or not lines[0].endswith(", and passes") or not lines[1].startswith("through "):
            raise Mismatch("three-point lines %r" % lines)
        check_opening_words(lines[0], parabola)
        points = pairs(lines[1])
        across = [p[0] if parabola.vertical else p[1] for p in points]
        if len(points) != 3 or len(set(across)) != 3:
            raise Mismatch("%r: not three points apart across the axis" % lines[1])
        for point in points:
            if not parabola.contains(point):
                raise Mismatch("the point %s is not on the answer's curve" % (point,))
    elif kind == 15:
        if len(lines) != 2:
            raise Mismatch("lines %r" % lines)
        match = re.fullmatch(r"Vertex at origin, opens (up|down|left|right),", lines[0].strip())
        if not match or match.group(1) != parabola.direction():
            raise Mismatch("%r, the answer opens %s" % (lines[0], parabola.direction()))
        match = re.fullmatch(r"(.+?) (units?) between the vertex and focus", lines[1])
        distance = number(strip_brackets(match.group(1)))
        if sp.simplify(distance - abs(parabola.p)) != 0:
            raise Mismatch("distance %s, the answer's |p| = %s" % (distance, abs(parabola.p)))
        if (match.group(2) == "unit") != (distance == 1):
            raise Mismatch("%r: the unit does not agree" % lines[1])
    elif kind == 16:
        if len(lines) != 2:
            raise Mismatch("lines %r" % lines)
        match = re.fullmatch(r"Vertex: (.+?), axis of symmetry: (.+),", lines[0])
        check_vertex(one_pair(match.group(1), "vertex"), parabola)
        axis = strip_brackets(match.group(2))
        wanted = ("x", parabola.h) if parabola.vertical else ("y", parabola.k)
        axis_match = re.fullmatch(r"([xy]) = (.+)", axis)
        if not axis_match or axis_match.group(1) != wanted[0] or sp.simplify(number(axis_match.group(2)) - wanted[1]):
            raise Mismatch("axis %r, the answer's %s = %s" % (axis, wanted[0], wanted[1]))
        match = re.fullmatch(r"length of latus rectum = (.+), \[?a ([<>]) 0\]?", lines[1])
        length = number(strip_brackets(match.group(1)))
        if sp.simplify(length - abs(1 / parabola.a)) != 0:
            raise Mismatch("latus rectum %s, the answer's %s" % (length, abs(1 / parabola.a)))
        if (match.group(2) == ">") != (parabola.a > 0):
            raise Mismatch("sign of a %r, the answer's a = %s" % (match.group(2), parabola.a))


def check_graph(description, parabola):
    """The figure names the one parabola it draws by its vertex and its
    opening, which are the answer's, and the curve stays within -8..8 two
    units beside the vertex."""
    drawn = PARABOLA_PHRASE.findall(description or "")
    if len(drawn) != 1:
        raise Mismatch("the graph %r draws %d parabolas" % (description, len(drawn)))
    h, k, opening = drawn[0]
    if abs(float(h) - float(parabola.h)) > 1e-4 or abs(float(k) - float(parabola.k)) > 1e-4:
        raise Mismatch("the graph's vertex (%s, %s), the answer's (%s, %s)" % (h, k, parabola.h, parabola.k))
    if opening != parabola.direction():
        raise Mismatch("the graph opens %s, the answer %s" % (opening, parabola.direction()))
    if not (abs(parabola.h) <= 8 and abs(parabola.k) <= 8):
        raise Mismatch("the graphed vertex (%s, %s) leaves -8..8" % (parabola.h, parabola.k))
    x, y = parabola.point(2)
    if not (abs(x) <= 8 and abs(y) <= 8):
        raise Mismatch("the graphed curve leaves -8..8 two units beside the vertex")


# --- One question ---------------------------------------------------------------------------------

def check_question(question, options):
    _, kind, orientation, notation, form = options
    form_name = FORMS[form]
    lower = form_name.lower()
    if question["leadIn"] != "Write the %s equation of the parabola described: " % lower:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != "Use the information provided to write the %s equation of each parabola." % lower:
        raise Mismatch("directions %r" % question["directions"])
    wanted = fitted_description("Parabolas: Finding %s Given %s" % (form_name, GIVEN_DESCRIPTIONS[kind]))
    if question["description"].lower() != wanted.lower():
        raise Mismatch("description %r, not %r" % (question["description"], wanted))
    answer = question["answer"]["typed"]
    parabola, (_, left, right, function) = equation_parabola(answer, "the answer")
    if not in_form(form, left, right, parabola.vertical):
        raise Mismatch("the answer %r is not in %s" % (answer, form_name))
    function_wanted = form <= 2 and notation == 1
    if (function is not None) != function_wanted:
        raise Mismatch("the answer %r: function notation %s" % (answer, "missing" if function_wanted else "unasked"))
    if function is not None and (function == "x") != parabola.vertical:
        raise Mismatch("the answer %r names the wrong variable" % answer)
    if orientation == 0 and not parabola.vertical or orientation == 1 and parabola.vertical:
        raise Mismatch("the answer %r has an axis the Orientation option leaves out" % answer)
    check_given(kind, question["prompt"], parabola, answer, form, notation)
    choices = question["choices"]
    if choices:
        if len(choices) != 5 or choices[question["correct"]] != question["answer"]:
            raise Mismatch("%d choices, or the correct one is not the answer" % len(choices))
        for i, choice in enumerate(choices):
            if i == question["correct"]:
                continue
            other_left_text, other_left, other_right, other_function = read_equation(choice["typed"])
            if (other_function is not None) != function_wanted:
                raise Mismatch("choice %d %r is in another notation" % (i, choice["typed"]))
            other = sp.Poly(sp.expand(other_left - other_right), X, Y)
            # An intercept-form choice written expanded would stand out
            # from the factored answer.
            if form == 2 and not in_form(2, other_left, other_right, other_left == Y):
                raise Mismatch("choice %d %r is not in Intercept Form" % (i, choice["typed"]))
            if proportional(other, parabola.poly):
                raise Mismatch("choice %d %r is the answer's curve" % (i, choice["typed"]))


# --- Settings -------------------------------------------------------------------------------------

PRESETS = {
    "easy": (0, 6, 0, 0, 1),
    "medium": (0, 9, 2, 0, 1),
    "hard": (0, 13, 2, 0, 1),
}


def records():
    out = []
    for kind in range(17):
        for form in range(5):
            if kind == form:
                continue
            orientation = (kind + form) % 3
            notation = 1 if form <= 2 and kind not in (3, 4) and (kind + form) % 2 == 0 else 0
            out.append(("kind %d form %d" % (kind, form), (0, kind, orientation, notation, form)))
    return out


def settings():
    out = [Setting(CLASS, ("--preset", name), name, values) for name, values in PRESETS.items()]
    out += [Setting(CLASS, ("--options", ",".join(map(str, values))), label, values, 8)
            for label, values in records()]
    return out


SETTINGS = settings()
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 parabolas` from the seeds chosen by
# `--choose-seeds 30 parabolas`.
CI_SEEDS = {
    'MEquationsParabolaZPCGenerator easy --fr': (1,),
    'MEquationsParabolaZPCGenerator easy --mc': (1,),
    'MEquationsParabolaZPCGenerator hard --fr': (1,),
    'MEquationsParabolaZPCGenerator hard --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 0 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 0 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 0 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 0 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 0 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 0 form 3 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 0 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 0 form 4 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 1 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 1 form 0 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 1 form 2 --fr': (2,),
    'MEquationsParabolaZPCGenerator kind 1 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 1 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 1 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 1 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 1 form 4 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 10 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 10 form 0 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 10 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 10 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 10 form 2 --fr': (2,),
    'MEquationsParabolaZPCGenerator kind 10 form 2 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 10 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 10 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 10 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 10 form 4 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 11 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 11 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 11 form 1 --fr': (2,),
    'MEquationsParabolaZPCGenerator kind 11 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 11 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 11 form 2 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 11 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 11 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 11 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 11 form 4 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 12 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 12 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 12 form 1 --fr': (3,),
    'MEquationsParabolaZPCGenerator kind 12 form 1 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 12 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 12 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 12 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 12 form 3 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 12 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 12 form 4 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 13 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 13 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 13 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 13 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 13 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 13 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 13 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 13 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 13 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 13 form 4 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 14 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 14 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 14 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 14 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 14 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 14 form 2 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 14 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 14 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 14 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 14 form 4 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 15 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 15 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 15 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 15 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 15 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 15 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 15 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 15 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 15 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 15 form 4 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 16 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 16 form 0 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 16 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 16 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 16 form 2 --fr': (2,),
    'MEquationsParabolaZPCGenerator kind 16 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 16 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 16 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 16 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 16 form 4 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 2 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 2 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 2 form 1 --fr': (2,),
    'MEquationsParabolaZPCGenerator kind 2 form 1 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 2 form 3 --fr': (2,),
    'MEquationsParabolaZPCGenerator kind 2 form 3 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 2 form 4 --fr': (2,),
    'MEquationsParabolaZPCGenerator kind 2 form 4 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 3 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 3 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 3 form 1 --fr': (3,),
    'MEquationsParabolaZPCGenerator kind 3 form 1 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 3 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 3 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 3 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 3 form 4 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 4 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 4 form 0 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 4 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 4 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 4 form 2 --fr': (2,),
    'MEquationsParabolaZPCGenerator kind 4 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 4 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 4 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 5 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 5 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 5 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 5 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 5 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 5 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 5 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 5 form 3 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 5 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 5 form 4 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 6 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 6 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 6 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 6 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 6 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 6 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 6 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 6 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 6 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 6 form 4 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 7 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 7 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 7 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 7 form 1 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 7 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 7 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 7 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 7 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 7 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 7 form 4 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 8 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 8 form 0 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 8 form 1 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 8 form 1 --mc': (2,),
    'MEquationsParabolaZPCGenerator kind 8 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 8 form 2 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 8 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 8 form 3 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 8 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 8 form 4 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 9 form 0 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 9 form 0 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 9 form 1 --fr': (3,),
    'MEquationsParabolaZPCGenerator kind 9 form 1 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 9 form 2 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 9 form 2 --mc': (1,),
    'MEquationsParabolaZPCGenerator kind 9 form 3 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 9 form 3 --mc': (3,),
    'MEquationsParabolaZPCGenerator kind 9 form 4 --fr': (1,),
    'MEquationsParabolaZPCGenerator kind 9 form 4 --mc': (2,),
    'MEquationsParabolaZPCGenerator medium --fr': (4,),
    'MEquationsParabolaZPCGenerator medium --mc': (4,),
}
ERRORS = (Mismatch, tokenize.TokenError, ValueError, TypeError, SyntaxError, KeyError, IndexError, AttributeError,
          sp.SympifyError, sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
