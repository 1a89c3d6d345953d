"""Checks the hyperbola-equations questions against SymPy.

`PROBE generate MEquationsHyperbolaZPCGenerator ...` prints one question a
line as JSON, for every preset, option sets that reach every kind of given
information in both answer forms (and the draws the presets leave out), and
both answer formats. A graph prompt prints as its description, which names
the hyperbola drawn ("a hyperbola centered at (h, k) opening left and right
with semi-axes p along x and q along y") and the points the two guide lines
pass through.

For every question:
- the answer is one equation in the form the directions ask for (standard
  form: two squared terms over their denominators = 1; general conic form:
  whole coefficients without a common factor = 0), and it is reduced to the
  centre (h, k), the semi-axes along x and y and the opening;
- that hyperbola satisfies every fact of the prompt: the given equation
  describes it; the vertices lie a from the centre along the transverse
  axis and the foci c from it, with c^2 = a^2 + b^2; the conjugate axis is 2b
  long with its ends b across; the asymptotes pass through the centre with
  slopes +-(semi-axis along y)/(semi-axis along x), that is +-b/a or +-a/b;
  the central rectangle is 2p by 2q with perimeter 4(p + q); points are 2a
  closer to one focus; the eccentricity is c/a; a graph draws it, with its
  guide lines on the asymptotes;
- the draws keep to the options: the opening, whole numbers (and a whole
  focal distance where the prompt shows it), the centre at the origin, the
  graph's rectangle within -5..5 and the coefficient bound of 400 where a
  general form is shown or asked;
- the texts name the form and the panel's kind;
- every wrong choice is in the same form and is another hyperbola (or none).

Every disagreement fails the run.
"""

import math
import re
import tokenize

import sympy as sp

from circles import parse, parse_pair, sides, strip_brackets
from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

X, Y = sp.symbols("x y", real=True)
CLASS = "MEquationsHyperbolaZPCGenerator"
EXACT = 1e-20
NUMBER = r"(-?\d+(?:\.\d+)?(?:e[+-]?\d+)?)"
HYPERBOLA_PHRASE = re.compile(r"a hyperbola centered at \(%s, %s\) opening (left and right|up and down) "
                              r"with semi-axes %s along x and %s along y" % (NUMBER, NUMBER, NUMBER, NUMBER))
LINE_PHRASE = re.compile(r"a line passing through (.*?)(?=; an? |\.$)")
LINE_POINT = re.compile(r"x = %s, y = %s" % (NUMBER, NUMBER))
GRAPH_TOLERANCE = 1e-4
COEFFICIENT_BOUND = 400

# Saved order: multiple choice, given kind, orientation, answer form, whole
# numbers, centre at origin.
PRESETS = {
    "easy": (0, 0, 2, 1, 1, 1),
    "medium": (0, 3, 2, 0, 1, 0),
    "hard": (0, 9, 2, 0, 0, 0),
}
GIVEN_NAMES = (
    "Standard Form", "General Conic Form", "Any Equation", "Vertices / Length of Conjugate Axis",
    "Vertices / Endpoints of Conjugate Axis", "Vertices / Foci", "Vertices / Perimeter of Central Rectangle",
    "Vertices / Distance from Center to Focus", "Vertices / Asymptotes", "Foci / Asymptotes",
    "Foci / Length of Conjugate Axis", "Foci / Endpoints of Conjugate Axis",
    "Foci / Difference in Distance to the Foci",
    "Center / Orientation / Length of each axis", "Center / Orientation / Dimensions of Central Rectangle",
    "The graph", "Eccentricity / Vertices", "Eccentricity / Foci", "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
)
# The kinds that show the foci, the focal distance or the eccentricity.
FOCAL_KINDS = {5, 7, 9, 10, 11, 12, 16, 17, 18, 19}
GRAPH_KIND = 15


def records():
    """Every kind in both forms, the orientation, whole numbers and the
    origin turning with the kind; then the draws no row of that table
    reaches."""
    out = []
    for kind in range(20):
        for form in (0, 1):
            orientation = (kind + form) % 3
            avoid = (kind // 2 + form) % 2
            origin = 1 if kind % 5 == 4 and kind not in FOCAL_KINDS else 0
            label = "kind %d form %d" % (kind, form)
            if (kind, form) in ((0, 0), (1, 1)):
                label = "stored kind %d form %d" % (kind, form)
            out.append((label, (0, kind, orientation, form, avoid, origin)))
    out += [
        ("whole foci general", (0, 17, 2, 1, 1, 0)),
        ("whole foci standard", (0, 12, 2, 0, 1, 0)),
        ("whole eccentricity vertex", (0, 18, 0, 0, 1, 0)),
        ("fractions origin", (0, 13, 2, 0, 0, 1)),
        ("graph origin", (0, 15, 2, 1, 0, 1)),
        ("any general", (0, 2, 2, 1, 0, 0)),
        ("any standard", (0, 2, 2, 0, 0, 0)),
    ]
    return out


# A whole focal distance at the origin leaves four hyperbolas at most: a set
# of them holds two questions.
SMALL_RECORDS = [("whole foci at origin", (0, 5, 2, 0, 1, 1))]
SMALL_COUNT = 2


def is_zero(value):
    value = sp.sympify(value)
    if value == 0:
        return True
    number = sp.N(value, 40)
    if number.is_number and abs(number) < EXACT:
        return True
    return sp.simplify(value) == 0


def same(a, b):
    return is_zero(sp.sympify(a) - sp.sympify(b))


def same_point(p, q):
    return same(p[0], q[0]) and same(p[1], q[1])


class Hyperbola:
    """(x - h)^2/P - (y - k)^2/Q = 1 (horizontal) or (y - k)^2/Q -
    (x - h)^2/P = 1: the centre, the squared semi-axes along x and y and
    the opening."""

    def __init__(self, h, k, P, Q, horizontal):
        self.h, self.k, self.P, self.Q, self.horizontal = h, k, P, Q, horizontal
        self.p = sp.sqrt(P)
        self.q = sp.sqrt(Q)
        self.a, self.b = (self.p, self.q) if horizontal else (self.q, self.p)
        self.c = sp.sqrt(P + Q)

    def along(self, distance, transverse=True):
        """The two points `distance` from the centre along the transverse
        axis (or across it), the one on the positive side first."""
        along_x = self.horizontal == transverse
        if along_x:
            return (self.h + distance, self.k), (self.h - distance, self.k)
        return (self.h, self.k + distance), (self.h, self.k - distance)

    def key(self):
        return (self.h, self.k, self.P, self.Q, self.horizontal)

    def equals(self, other):
        return (self.horizontal == other.horizontal and same(self.h, other.h) and same(self.k, other.k)
                and same(self.P, other.P) and same(self.Q, other.Q))


def reduce_hyperbola(left, right):
    poly = sp.Poly(sp.expand(left - right), X, Y)
    if poly.total_degree() != 2:
        raise Mismatch("%s = %s is not of degree 2" % (left, right))
    A = poly.coeff_monomial(X**2)
    C = poly.coeff_monomial(Y**2)
    if poly.coeff_monomial(X * Y) != 0 or A == 0 or C == 0 or sp.sign(A) == sp.sign(C):
        raise Mismatch("%s = %s is not an axis-parallel hyperbola" % (left, right))
    D = poly.coeff_monomial(X)
    E = poly.coeff_monomial(Y)
    F = poly.coeff_monomial(1)
    h = sp.nsimplify(-D / (2 * A))
    k = sp.nsimplify(-E / (2 * C))
    K = sp.nsimplify(A * h**2 + C * k**2 - F)
    if K == 0:
        raise Mismatch("%s = %s is a pair of lines" % (left, right))
    horizontal = (K / A) > 0
    P = K / A if horizontal else -K / A
    Q = -K / C if horizontal else K / C
    return Hyperbola(h, k, P, Q, bool(horizontal))


def equation_hyperbola(text):
    return reduce_hyperbola(*sides(text))


def is_squared_term(term, variable):
    """c (variable - s)^2 with a rational c: one variable, degree 2, a
    perfect square."""
    if term.free_symbols != {variable}:
        return False
    poly = sp.Poly(term, variable)
    if poly.degree() != 2:
        return False
    a2, a1, a0 = poly.all_coeffs()
    return is_zero(a1**2 - 4 * a2 * a0) and a2.is_rational


def is_standard(left, right, hyperbola):
    """Two squared terms, the transverse one positive, = 1."""
    if right != 1 or not left.is_Add or len(left.args) != 2:
        return False
    terms = {}
    for term in left.args:
        variable = X if term.free_symbols == {X} else Y
        if not is_squared_term(term, variable):
            return False
        terms[variable] = term
    if set(terms) != {X, Y}:
        return False
    positive = X if hyperbola.horizontal else Y
    return sp.Poly(terms[positive], positive).LC() > 0


def general_coefficients(left, right):
    """The whole coefficients of a general form = 0 with no common factor;
    None when the equation is not one."""
    if right != 0 or sp.expand(left) != left:
        return None
    poly = sp.Poly(left, X, Y)
    coefficients = poly.coeffs()
    if not all(c.is_integer for c in coefficients):
        return None
    if math.gcd(*[int(c) for c in coefficients]) != 1:
        return None
    return [int(c) for c in coefficients]


def answer_form(options):
    kind, form = options[1], options[3]
    if kind == 0:
        return 1
    if kind == 1:
        return 0
    return form


def check_form(text, form, what):
    left, right = sides(text)
    hyperbola = reduce_hyperbola(left, right)
    if form == 0 and not is_standard(left, right, hyperbola):
        raise Mismatch("%s %r is not in standard form" % (what, text))
    if form == 1 and general_coefficients(left, right) is None:
        raise Mismatch("%s %r is not in general conic form" % (what, text))
    return hyperbola, left, right


# --- The prompt ------------------------------------------------------------------------------

MATH = re.compile(r"\[([^\[\]]*)\]")


def math_items(line):
    return MATH.findall(line)


def words(line):
    return MATH.sub("@", line)


def value(text):
    return sp.nsimplify(parse(text))


def pair(text):
    return parse_pair("[" + text + "]")


def expect_line(line, shape, what):
    if words(line) != shape:
        raise Mismatch("%s line %r, not the shape %r" % (what, line, shape))
    return math_items(line)


def check_pairs(line, caption, expected, what):
    items = expect_line(line, caption + "@, @", what)
    got = [pair(t) for t in items]
    if not (same_point(got[0], expected[0]) and same_point(got[1], expected[1])):
        raise Mismatch("%s %s, not %s" % (what, got, expected))


def check_stacked(lines, caption, parse_item, what):
    """A caption with a two-line stack: the first item on the caption's line,
    the second alone on the next."""
    first = expect_line(lines[0], caption + "@", what)
    second = expect_line(lines[1], "@", what)
    return parse_item(first[0]), parse_item(second[0])


def check_asymptotes(lines, hyperbola):
    slope = hyperbola.q / hyperbola.p
    for index, text in enumerate(check_stacked(lines, "Asymptotes: ", lambda t: t, "asymptotes")):
        left, right = sides("[" + text + "]")
        if left != Y or Y in right.free_symbols:
            raise Mismatch("asymptote %r is not solved for y" % text)
        got_slope = sp.diff(right, X)
        if sp.diff(got_slope, X) != 0:
            raise Mismatch("asymptote %r is not a line" % text)
        wanted = slope if index == 0 else -slope
        if not same(got_slope, wanted):
            raise Mismatch("asymptote %r has slope %s, not %s" % (text, got_slope, wanted))
        if not same(right.subs(X, hyperbola.h), hyperbola.k):
            raise Mismatch("asymptote %r misses the centre" % text)


def check_number_line(line, caption, tail, expected, what):
    items = expect_line(line, caption + "@" + tail, what)
    if not same(value(items[0]), expected):
        raise Mismatch("%s %s, not %s" % (what, items[0], expected))


def check_centre(line, hyperbola):
    items = expect_line(line, "Center at @", "centre")
    if not same_point(pair(items[0]), (hyperbola.h, hyperbola.k)):
        raise Mismatch("centre %s" % items[0])


def check_eccentricity(line, hyperbola):
    check_number_line(line, "Eccentricity = ", "", hyperbola.c / hyperbola.a, "eccentricity")


def check_graph(question, hyperbola):
    figures = question["prompt"].get("figures") or []
    if len(figures) != 1:
        raise Mismatch("%d figures in the graph prompt" % len(figures))
    figure = figures[0]
    drawn = HYPERBOLA_PHRASE.findall(figure)
    if len(drawn) != 1:
        raise Mismatch("%d hyperbolas drawn in %r" % (len(drawn), figure))
    h, k, opening, p, q = drawn[0]
    wanted = (hyperbola.h, hyperbola.k, hyperbola.p, hyperbola.q)
    if not all(abs(float(g) - float(w)) <= GRAPH_TOLERANCE for g, w in zip((h, k, p, q), wanted)):
        raise Mismatch("the graph draws %s, the answer is %s" % (drawn[0], wanted))
    if (opening == "left and right") != hyperbola.horizontal:
        raise Mismatch("the graph opens %s" % opening)
    lines = LINE_PHRASE.findall(figure)
    if len(lines) != 2:
        raise Mismatch("%d guide lines, not the two asymptotes" % len(lines))
    slope = float(hyperbola.q / hyperbola.p)
    for line in lines:
        points = [(float(x), float(y)) for x, y in LINE_POINT.findall(line)]
        if len(points) < 2:
            raise Mismatch("a guide line of %d points" % len(points))
        fits = [all(abs((y - float(hyperbola.k)) - s * (x - float(hyperbola.h))) <= GRAPH_TOLERANCE for x, y in points)
                for s in (slope, -slope)]
        if not any(fits):
            raise Mismatch("guide line %r is not an asymptote" % line)
    for semi in (hyperbola.p, hyperbola.q):
        if not (semi.is_integer and 1 <= semi <= 5):
            raise Mismatch("graph semi-axis %s" % semi)
    if abs(hyperbola.h) + hyperbola.p > 5 or abs(hyperbola.k) + hyperbola.q > 5:
        raise Mismatch("the central rectangle leaves -5..5")


def check_given(question, options, hyperbola):
    kind = options[1]
    form = answer_form(options)
    prompt = question["prompt"]["typed"]
    if kind == GRAPH_KIND:
        check_graph(question, hyperbola)
        return
    lines = [line for line in prompt.split("\r\n") if line]
    if kind <= 2:
        if len(lines) != 1:
            raise Mismatch("an equation prompt of %d lines" % len(lines))
        left, right = sides(lines[0])
        given = reduce_hyperbola(left, right)
        if not given.equals(hyperbola):
            raise Mismatch("the given equation is %s, the answer %s" % (given.key(), hyperbola.key()))
        standard = is_standard(left, right, given)
        general = general_coefficients(left, right) is not None
        if kind == 0 and not standard:
            raise Mismatch("prompt %r is not in standard form" % prompt)
        if kind == 1 and not general:
            raise Mismatch("prompt %r is not in general form" % prompt)
        if kind == 2 and standard and form == 0:
            raise Mismatch("the standard form given and asked for")
        return

    a, b, c = hyperbola.a, hyperbola.b, hyperbola.c
    vertices = hyperbola.along(a)
    foci = hyperbola.along(c)
    ends = hyperbola.along(b, transverse=False)
    orientation = "horizontal" if hyperbola.horizontal else "vertical"

    def conjugate_length(line):
        check_number_line(line, "Conjugate Axis is ", " units long", 2 * b, "conjugate axis")

    def conjugate_ends(pair_lines):
        got = check_stacked(pair_lines, "Endpoints of Conjugate Axis: ", pair, "conjugate ends")
        if not (same_point(got[0], ends[0]) and same_point(got[1], ends[1])):
            raise Mismatch("conjugate ends %s, not %s" % (got, ends))

    shapes = {3: 2, 4: 3, 5: 2, 6: 2, 7: 2, 8: 3, 9: 3, 10: 2, 11: 3, 12: 3, 13: 3, 14: 3, 16: 2, 17: 2, 18: 3, 19: 3}
    if len(lines) != shapes[kind]:
        raise Mismatch("%d prompt lines" % len(lines))
    first = lines[0]
    if kind in (3, 4, 5, 6, 7, 8, 16):
        check_pairs(first, "Vertices: ", vertices, "vertices")
    if kind in (5, 9, 10, 11, 12, 17):
        check_pairs(lines[1] if kind == 5 else first, "Foci: ", foci, "foci")
    if kind in (13, 14, 18, 19):
        check_centre(first, hyperbola)
    if kind in (3, 10):
        conjugate_length(lines[1])
    if kind in (4, 11):
        conjugate_ends(lines[1:3])
    if kind == 6:
        check_number_line(lines[1], "Perimeter of Central Rectangle = ", "", 4 * (hyperbola.p + hyperbola.q),
                          "perimeter")
    if kind == 7:
        check_number_line(lines[1], "Distance from Center to Focus = ", "", c, "focal distance")
    if kind in (8, 9):
        check_asymptotes(lines[1:3], hyperbola)
    if kind == 12:
        unit = " unit closer" if same(2 * a, 1) else " units closer"
        check_number_line(lines[1], "Points on the hyperbola are ", unit, 2 * a, "difference")
        if lines[2] != "to one focus than the other":
            raise Mismatch("line %r" % lines[2])
    if kind == 13:
        check_number_line(lines[1], "Transverse axis is %s and " % orientation, " units long", 2 * a, "transverse")
        check_number_line(lines[2], "Conjugate axis is ", " units long", 2 * b, "conjugate")
    if kind == 14:
        if lines[1] != "Transverse axis is %s; central rectangle" % orientation:
            raise Mismatch("line %r" % lines[1])
        items = expect_line(lines[2], "is @ units wide and @ units tall", "rectangle")
        if not (same(value(items[0]), 2 * hyperbola.p) and same(value(items[1]), 2 * hyperbola.q)):
            raise Mismatch("rectangle %s by %s" % tuple(items))
    if kind in (16, 17):
        check_eccentricity(lines[1], hyperbola)
    if kind in (18, 19):
        caption, points = ("Vertex at ", vertices) if kind == 18 else ("Focus at ", foci)
        items = expect_line(lines[1], caption + "@", caption)
        point = pair(items[0])
        if not any(same_point(point, p) for p in points):
            raise Mismatch("%s%s is not one of %s" % (caption, point, points))
        check_eccentricity(lines[2], hyperbola)


# --- The draws -------------------------------------------------------------------------------

def check_draws(options, hyperbola, answer_left, answer_right):
    kind, orientation, avoid, origin = options[1], options[2], options[4], options[5]
    form = answer_form(options)
    if orientation == 0 and hyperbola.horizontal:
        raise Mismatch("opens left and right with up and down asked")
    if orientation == 1 and not hyperbola.horizontal:
        raise Mismatch("opens up and down with left and right asked")
    if origin and (hyperbola.h != 0 or hyperbola.k != 0):
        raise Mismatch("centre (%s, %s) with centre at origin" % (hyperbola.h, hyperbola.k))
    whole = avoid or kind == GRAPH_KIND
    if whole:
        if not all(v.is_integer for v in (hyperbola.h, hyperbola.k, hyperbola.p, hyperbola.q)):
            raise Mismatch("fractions or radicals with whole numbers: %s" % (hyperbola.key(),))
    else:
        for coordinate in (hyperbola.h, hyperbola.k):
            if not ((2 * coordinate).is_integer and abs(coordinate) <= 10):
                raise Mismatch("centre coordinate %s" % coordinate)
    pythagorean = avoid and kind in FOCAL_KINDS
    bounded = kind in (0, 1, 2) or form == 1
    if pythagorean:
        allowed = {(3, 4)} if bounded else {(3, 4), (5, 12)}
        if not all(v.is_integer for v in (hyperbola.p, hyperbola.q)) or \
                (int(hyperbola.p), int(hyperbola.q)) not in allowed:
            raise Mismatch("semi-axes %s, %s with a whole focal distance" % (hyperbola.p, hyperbola.q))
    elif kind != GRAPH_KIND:
        squares = all(v.is_integer and 1 <= v <= 15 for v in (hyperbola.p, hyperbola.q))
        fives = all(v.is_integer and v % 5 == 0 and 5 <= v <= 200 for v in (hyperbola.P, hyperbola.Q))
        if not squares and not (fives and not whole):
            raise Mismatch("squared semi-axes %s, %s" % (hyperbola.P, hyperbola.Q))
    if bounded:
        general = sp.Poly(sp.expand((hyperbola_polynomial(hyperbola))), X, Y)
        largest = max(abs(int(c)) for c in general.coeffs())
        if largest > COEFFICIENT_BOUND:
            raise Mismatch("a general-form coefficient %d exceeds %d" % (largest, COEFFICIENT_BOUND))


def hyperbola_polynomial(hyperbola):
    """The general form with whole coefficients and no common factor."""
    sign = 1 if hyperbola.horizontal else -1
    expression = sign * ((X - hyperbola.h)**2 / hyperbola.P - (Y - hyperbola.k)**2 / hyperbola.Q) - 1
    poly = sp.Poly(sp.expand(expression), X, Y)
    denominators = [sp.fraction(sp.nsimplify(c))[1] for c in poly.coeffs()]
    scale = sp.ilcm(*denominators) if len(denominators) > 1 else denominators[0]
    scaled = [int(c * scale) for c in poly.coeffs()]
    divisor = math.gcd(*scaled)
    return sp.expand(poly.as_expr() * scale / divisor)


# --- Questions -------------------------------------------------------------------------------

def check_texts(question, options):
    form = answer_form(options)
    name = "Standard Form" if form == 0 else "General Conic Form"
    lower = name.lower()
    if question["leadIn"] != "Write the %s equation of the hyperbola described: " % lower:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != "Use the information provided to write the %s equation of each hyperbola." % lower:
        raise Mismatch("directions %r" % question["directions"])
    wanted = fitted_description("Hyperbolas: Finding %s Given %s" % (name, GIVEN_NAMES[options[1]]))
    if question["description"].lower() != wanted.lower():
        raise Mismatch("description %r, not %r" % (question["description"], wanted))


def check_question(question, options):
    check_texts(question, options)
    form = answer_form(options)
    answer = question["answer"]
    hyperbola, left, right = check_form(answer["typed"], form, "answer")
    check_draws(options, hyperbola, left, right)
    check_given(question, options, hyperbola)
    choices = question["choices"]
    correct = question["correct"]
    if choices:
        if len(choices) != 5:
            raise Mismatch("%d choices" % len(choices))
        if choices[correct] != answer:
            raise Mismatch("the correct choice is not the answer")
    elif correct != -1:
        raise Mismatch("a correct index without choices")
    for i, choice in enumerate(choices):
        if i == correct:
            continue
        try:
            other = equation_hyperbola(choice["typed"])
        except Mismatch:
            continue  # not a hyperbola at all: certainly not the answer
        check_form(choice["typed"], form, "choice %d" % i)
        if other.equals(hyperbola):
            raise Mismatch("choice %d is the answer's hyperbola: %r" % (i, choice["typed"]))


SETTINGS = [Setting(CLASS, ("--preset", name), name, values) for name, values in PRESETS.items()]
SETTINGS += [Setting(CLASS, ("--options", ",".join(map(str, values))), label, values, 4) for label, values in records()]
SMALL_SETTINGS = [Setting(CLASS, ("--options", ",".join(map(str, values))), label, values, 4)
                  for label, values in SMALL_RECORDS]
COUNT = 4
# Chosen by `run_all.py PROBE --choose-seeds 30 hyperbolas`.
CI_SEEDS = {
    'MEquationsHyperbolaZPCGenerator any general --fr': (1,),
    'MEquationsHyperbolaZPCGenerator any general --mc': (1,),
    'MEquationsHyperbolaZPCGenerator any standard --fr': (1,),
    'MEquationsHyperbolaZPCGenerator any standard --mc': (1,),
    'MEquationsHyperbolaZPCGenerator easy --fr': (1,),
    'MEquationsHyperbolaZPCGenerator easy --mc': (1,),
    'MEquationsHyperbolaZPCGenerator fractions origin --fr': (1,),
    'MEquationsHyperbolaZPCGenerator fractions origin --mc': (1,),
    'MEquationsHyperbolaZPCGenerator graph origin --fr': (1,),
    'MEquationsHyperbolaZPCGenerator graph origin --mc': (1,),
    'MEquationsHyperbolaZPCGenerator hard --fr': (1,),
    'MEquationsHyperbolaZPCGenerator hard --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 0 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 0 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 1 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 1 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 10 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 10 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 10 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 10 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 11 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 11 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 11 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 11 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 12 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 12 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 12 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 12 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 13 form 0 --fr': (3,),
    'MEquationsHyperbolaZPCGenerator kind 13 form 0 --mc': (3,),
    'MEquationsHyperbolaZPCGenerator kind 13 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 13 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 14 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 14 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 14 form 1 --fr': (5,),
    'MEquationsHyperbolaZPCGenerator kind 14 form 1 --mc': (5,),
    'MEquationsHyperbolaZPCGenerator kind 15 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 15 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 15 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 15 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 16 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 16 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 16 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 16 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 17 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 17 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 17 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 17 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 18 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 18 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 18 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 18 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 19 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 19 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 19 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 19 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 2 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 2 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 2 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 2 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 3 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 3 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 3 form 1 --fr': (4,),
    'MEquationsHyperbolaZPCGenerator kind 3 form 1 --mc': (4,),
    'MEquationsHyperbolaZPCGenerator kind 4 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 4 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 4 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 4 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 5 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 5 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 5 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 5 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 6 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 6 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 6 form 1 --fr': (4,),
    'MEquationsHyperbolaZPCGenerator kind 6 form 1 --mc': (4,),
    'MEquationsHyperbolaZPCGenerator kind 7 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 7 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 7 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 7 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 8 form 0 --fr': (3,),
    'MEquationsHyperbolaZPCGenerator kind 8 form 0 --mc': (3,),
    'MEquationsHyperbolaZPCGenerator kind 8 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 8 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 9 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 9 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator kind 9 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator kind 9 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator medium --fr': (1,),
    'MEquationsHyperbolaZPCGenerator medium --mc': (1,),
    'MEquationsHyperbolaZPCGenerator stored kind 0 form 0 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator stored kind 0 form 0 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator stored kind 1 form 1 --fr': (1,),
    'MEquationsHyperbolaZPCGenerator stored kind 1 form 1 --mc': (1,),
    'MEquationsHyperbolaZPCGenerator whole eccentricity vertex --fr': (1,),
    'MEquationsHyperbolaZPCGenerator whole eccentricity vertex --mc': (1,),
    'MEquationsHyperbolaZPCGenerator whole foci at origin --fr': (1,),
    'MEquationsHyperbolaZPCGenerator whole foci at origin --mc': (1,),
    'MEquationsHyperbolaZPCGenerator whole foci general --fr': (1,),
    'MEquationsHyperbolaZPCGenerator whole foci general --mc': (1,),
    'MEquationsHyperbolaZPCGenerator whole foci standard --fr': (1,),
    'MEquationsHyperbolaZPCGenerator whole foci standard --mc': (1,),
}
ERRORS = (Mismatch, tokenize.TokenError, ValueError, TypeError, SyntaxError, KeyError, IndexError, sp.SympifyError,
          sp.PolynomialError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return (generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)
            + generate_jobs(probe, SMALL_SETTINGS, CI_SEEDS, SMALL_COUNT, full_seeds))


def run_job(job):
    return check_generated(job, check_question, ERRORS)
