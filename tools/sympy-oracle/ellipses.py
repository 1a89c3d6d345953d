"""Checks the ellipse questions (properties and equations) against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for every
preset, option sets that reach what the presets leave out, and both answer
formats. A graph prints as the text of the labels on it and, under
"figures" (and "workShape", "answerShape"), as its description, which names
the ellipse drawn ("an ellipse centered at (h, k) with semi-axes sx along x
and sy along y") and its marked points.

Every equation is parsed and reduced to the centre and the squared
semi-axes X (along x) and Y (along y) of the ellipse it describes
(A x^2 + C y^2 + D x + E y + F = 0, A and C of one sign, X and Y positive
and different). a and b are the major and minor semi-axes, c^2 = a^2 - b^2.

Properties of ellipses (MPropertiesEllipseZPCGenerator):
- the prompt's equation is an ellipse in the form the options give (a
  standard form (x - h)^2/X + (y - k)^2/Y = 1, a general form with whole
  coefficients without a common factor = 0, or with "Any" either or a
  scrambled one), no shown coefficient above 800;
- the answer states what is asked in its order, each equal to SymPy's:
  centre, vertices, co-vertices, foci (as sets of two points), the lengths
  2a, 2b and 2b^2/a with their unit, the eccentricity c/a exactly and to
  thousandths; captioned when two are asked or a sketch is made;
- a sketch draws that ellipse within -7..7, with exactly the asked points
  marked when marks are asked; the blank grid is empty and the red key draws
  the same ellipse;
- every wrong choice shows another ellipse, or other values.

Equations of ellipses (MEquationsEllipseZPCGenerator):
- the answer is one equation in the form the directions ask for (a general
  form's coefficients at most 400), and its ellipse satisfies every given
  fact of the prompt, whose lines are the kind's in their order: the given
  equation, vertices at distance a along the major axis, co-vertices at b
  along the minor one, foci at c, the centre, height 2 sqrt(Y) and width
  2 sqrt(X), a, b, c^2, the eccentricity c/a, an intercept on the curve and
  on its axis, the axis orientation and lengths, or the drawn ellipse of a
  graph;
- whole numbers when asked (with a focal distance: a, b, c a Pythagorean
  triple), the centre at the origin when asked or given;
- every wrong choice is another ellipse.

Every disagreement fails the run.
"""

import re
import tokenize

import sympy as sp

from circles import X, Y, parse, same_number, sides, strip_brackets
from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs, memoized

PROPERTIES = "MPropertiesEllipseZPCGenerator"
EQUATIONS = "MEquationsEllipseZPCGenerator"
NUMBER = r"(-?\d+(?:\.\d+)?(?:e[+-]?\d+)?)"
ELLIPSE_PHRASE = re.compile(r"an ellipse centered at \(%s, %s\) with semi-axes %s along x and %s along y"
                            % (NUMBER, NUMBER, NUMBER, NUMBER))
POINT_PHRASE = re.compile(r"a point at \(%s, %s\)" % (NUMBER, NUMBER))
BRACKETED = re.compile(r"\[([^\[\]]*)\]")
ROUNDED = re.compile(r"^(.*?)\s*(~=|=)\s*(-?\d+(?:\.\d+)?)$")


# --- The ellipse of an equation ------------------------------------------------------------------

class Ellipse:
    """An axis-parallel ellipse by its centre and squared semi-axes."""

    def __init__(self, h, k, xx, yy):
        self.h, self.k, self.xx, self.yy = [exact(sp.simplify(v)) for v in (h, k, xx, yy)]
        self.horizontal = bool(self.xx > self.yy)
        self.a2 = self.xx if self.horizontal else self.yy
        self.b2 = self.yy if self.horizontal else self.xx
        self.a = sp.sqrt(self.a2)
        self.b = sp.sqrt(self.b2)
        self.c = sp.sqrt(self.a2 - self.b2)

    def key(self):
        return (self.h, self.k, self.xx, self.yy)

    def same(self, other):
        return all(sp.simplify(p - q) == 0 for p, q in zip(self.key(), other.key()))

    def along_major(self, d):
        return ((self.h + d, self.k), (self.h - d, self.k)) if self.horizontal else \
            ((self.h, self.k + d), (self.h, self.k - d))

    def along_minor(self, d):
        return ((self.h, self.k + d), (self.h, self.k - d)) if self.horizontal else \
            ((self.h + d, self.k), (self.h - d, self.k))

    def vertices(self):
        return self.along_major(self.a)

    def co_vertices(self):
        return self.along_minor(self.b)

    def foci(self):
        return self.along_major(self.c)

    def eccentricity(self):
        return sp.simplify(self.c / self.a)

    def latus_rectum(self):
        return sp.simplify(2 * self.b2 / self.a)

    def contains(self, point):
        x, y = point
        return sp.simplify((x - self.h)**2 / self.xx + (y - self.k)**2 / self.yy - 1) == 0

    def numbers(self):
        return float(self.h), float(self.k), float(sp.sqrt(self.xx)), float(sp.sqrt(self.yy))


@memoized
def reduce_ellipse(left, right):
    poly = sp.Poly(sp.expand(left - right), X, Y)
    if poly.total_degree() != 2:
        raise Mismatch("%s = %s is not of degree 2" % (left, right))
    a = poly.coeff_monomial(X**2)
    c = poly.coeff_monomial(Y**2)
    if poly.coeff_monomial(X * Y) != 0 or a == 0 or c == 0 or (a > 0) != (c > 0):
        raise Mismatch("%s = %s is not an axis-parallel ellipse" % (left, right))
    d = poly.coeff_monomial(X)
    e = poly.coeff_monomial(Y)
    f = poly.coeff_monomial(1)
    h = -d / (2 * a)
    k = -e / (2 * c)
    rest = sp.simplify(a * h**2 + c * k**2 - f)
    xx, yy = sp.simplify(rest / a), sp.simplify(rest / c)
    if not (xx.is_positive and yy.is_positive):
        raise Mismatch("%s = %s has no real points" % (left, right))
    if sp.simplify(xx - yy) == 0:
        raise Mismatch("%s = %s is a circle" % (left, right))
    return Ellipse(h, k, xx, yy)


def equation_ellipse(text):
    return reduce_ellipse(*sides(text))


def is_standard(left, right):
    """(x - h)^2/X + (y - k)^2/Y = 1: two squares of x and y alone with
    coefficient 1, each over a positive number, and 1 on the right."""
    if right != 1 or not left.is_Add or len(left.args) != 2:
        return False
    seen = set()
    for term in left.args:
        coefficient, power = term.as_coeff_Mul()
        if not (coefficient.is_positive and power.is_Pow and power.exp == 2):
            return False
        symbols = power.base.free_symbols
        if len(symbols) != 1:
            return False
        variable = next(iter(symbols))
        line = sp.Poly(power.base, variable)
        if line.degree() != 1 or line.LC() != 1:
            return False
        seen.add(variable)
    return seen == {X, Y}


def is_general(left, right):
    """A x^2 + C y^2 + D x + E y + F = 0 with whole coefficients without a
    common factor."""
    if right != 0 or sp.expand(left) != left:
        return False
    coefficients = sp.Poly(left, X, Y).coeffs()
    return all(c.is_integer for c in coefficients) and sp.gcd_list(coefficients) == 1


def largest_coefficient(text):
    left, right = sides(text)
    return max(abs(c) for c in sp.Poly(sp.expand(left - right), X, Y).coeffs())


def same_point(p, q):
    return all(sp.simplify(a - b) == 0 for a, b in zip(p, q))


def same_points(shown, wanted, what):
    if len(shown) != 2 or not ((same_point(shown[0], wanted[0]) and same_point(shown[1], wanted[1]))
                               or (same_point(shown[0], wanted[1]) and same_point(shown[1], wanted[0]))):
        raise Mismatch("%s %s, SymPy gives %s" % (what, shown, wanted))


def one_of(point, wanted, what):
    if not any(same_point(point, w) for w in wanted):
        raise Mismatch("%s %s is not one of %s" % (what, point, wanted))


def exact(value):
    """The value as SymPy reads it; nsimplify only for decimals, since it
    can turn an exact radical into a tower of powers."""
    value = sp.sympify(value)
    return sp.nsimplify(value) if value.has(sp.Float) else value


def number(text):
    return exact(parse(text))


def parse_pair(text):
    body = text.replace("[", "").replace("]", "").strip()
    if not (body.startswith("(") and body.endswith(")")):
        raise Mismatch("%r is not a pair" % text)
    body = body[1:-1]
    depth = 0
    for i, ch in enumerate(body):
        depth += ch == "("
        depth -= ch == ")"
        if ch == "," and depth == 0:
            return number(body[:i]), number(body[i + 1:])
    raise Mismatch("%r is not a pair" % text)


def drawn_ellipses(description):
    return [tuple(float(v) for v in match) for match in ELLIPSE_PHRASE.findall(description or "")]


def draws(description, ellipse, what):
    drawn = drawn_ellipses(description)
    if len(drawn) != 1:
        raise Mismatch("%s: %d ellipses drawn in %r" % (what, len(drawn), description))
    if not all(same_number(d, w) for d, w in zip(drawn[0], ellipse.numbers())):
        raise Mismatch("%s: draws %s, not %s" % (what, drawn[0], ellipse.numbers()))
    return drawn[0]


def within_grid(numbers, what):
    h, k, sx, sy = numbers
    if max(abs(h) + sx, abs(k) + sy) > 7 + 1e-9:
        raise Mismatch("%s leaves -7..7 with (%s, %s) and semi-axes %s, %s" % (what, h, k, sx, sy))


def one_figure(item, what):
    figures = item.get("figures") or []
    if len(figures) != 1:
        raise Mismatch("%s: %d figures" % (what, len(figures)))
    return figures[0]


def check_choices_shape(question, fewest=5):
    """The choices, all five unless a page holds fewer of them (the layout
    keeps at least `fewest` of tall ones, the correct one among them)."""
    choices = question["choices"]
    if choices:
        if not fewest <= len(choices) <= 5:
            raise Mismatch("%d choices" % len(choices))
        if choices[question["correct"]] != question["answer"]:
            raise Mismatch("the correct choice is not the answer")
    return choices


def rounded_value(text, exact, what):
    """The eccentricity as roundedValueMathList writes it: the exact value,
    then = or ~= and the value to thousandths."""
    body = text.strip()
    match = ROUNDED.match(body)
    if match:
        shown, sign, decimal = match.group(1), match.group(2), match.group(3)
        if shown and sp.simplify(number(shown) - exact) != 0:
            raise Mismatch("%s %s, SymPy gives %s" % (what, shown, exact))
        wanted = round(float(exact) * 1000) / 1000
        if abs(float(decimal) - wanted) > 1e-9:
            raise Mismatch("%s rounds to %s, not %s" % (what, decimal, wanted))
        if (sign == "~=") != (abs(float(exact) - wanted) > 1e-12):
            raise Mismatch("%s: sign %s for %s" % (what, sign, exact))
    elif sp.simplify(number(body) - exact) != 0:
        raise Mismatch("%s %s, SymPy gives %s" % (what, body, exact))


# --- Properties ------------------------------------------------------------------------------

# Saved order: multiple choice, given form, centre at origin, blank graph,
# sketch, marks, vertices, foci, co-vertices, centre, major axis, minor
# axis, latus rectum, eccentricity.
PROPERTY_PRESETS = {
    "easy": (0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    "medium": (0, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0),
    "hard": (0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1),
}
PROPERTY_RECORDS = [
    ("eccentricity only", (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)),
    ("major only general", (0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0)),
    ("minor only any", (0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0)),
    ("latus rectum only", (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0)),
    ("foci only", (0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0)),
    ("everything no sketch any", (0, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1)),
    ("marked sketch everything", (0, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)),
    ("marked sketch no plane", (0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0)),
    ("sketch lengths origin", (0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0)),
    ("nothing asked", (0, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0)),
]
GIVEN_FORMS = ("Standard Form", "General Conic Form", "Any Form")
# (option index, caption, name in the texts), in the answer's order.
PROPERTY_ROWS = (
    (9, "Center", "center"),
    (6, "Vertices", "vertices"),
    (8, "Co-vertices", "co-vertices"),
    (7, "Foci", "foci"),
    (10, "Major Axis", "length of the major axis"),
    (11, "Minor Axis", "length of the minor axis"),
    (12, "Latus Rectum", "length of the latus rectum"),
    (13, "Eccentricity", "eccentricity"),
)
POINT_ROWS = {"Center", "Vertices", "Co-vertices", "Foci"}


def asked_rows(options):
    return [row for row in PROPERTY_ROWS if options[row[0]]]


def property_texts(options, sketch):
    names = [row[2] for row in asked_rows(options)]
    if len(names) == 2:
        joined = " and ".join(names)
    elif len(names) > 2:
        joined = ", ".join(names[:-1] + ["and " + names[-1]])
    else:
        joined = "".join(names)
    form = GIVEN_FORMS[options[1]]
    if sketch and not names:
        return "Graph: ", "Graph each equation.", "Graphing Ellipses Given " + form
    if sketch:
        description = ("Ellipses: Graphing + Finding the " + joined) if len(joined) <= 15 else \
            "Ellipses: Graphing + Finding Properties"
        return ("Graph then find the %s: " % joined, "Identify the %s of each.  Then sketch the graph." % joined,
                description)
    description = ("Ellipses: Find the " + joined) if len(joined) <= 30 else "Finding Properties of Ellipses"
    return "Find the %s: " % joined, "Identify the %s of each." % joined, description


def property_values(text, options, sketch):
    """{caption: text of its value} of a properties answer; a stacked second
    point (beside a graph) is on the line after its caption's."""
    rows = asked_rows(options)
    captions = len(rows) > 1 or sketch
    lines = [line for line in text.split("\r\n") if line]
    out = {}
    if not captions:
        if len(lines) != 1:
            raise Mismatch("%d lines for one property: %r" % (len(lines), text))
        if ": " in lines[0]:
            raise Mismatch("a single property is captioned: %r" % lines[0])
        return {rows[0][1]: lines[0]}
    index = 0
    for _, caption, _ in rows:
        if index >= len(lines) or not lines[index].startswith(caption + ": "):
            raise Mismatch("line %d of %r is not captioned %s" % (index, text, caption))
        value = lines[index][len(caption) + 2:]
        index += 1
        if sketch and caption in POINT_ROWS and caption != "Center":
            if index >= len(lines):
                raise Mismatch("%s has one point: %r" % (caption, text))
            value += ", " + lines[index]
            index += 1
        out[caption] = value
    if index != len(lines):
        raise Mismatch("%d lines more than asked in %r" % (len(lines) - index, text))
    return out


def read_length(text, what):
    match = re.fullmatch(r"\[(.+)\] (units?)", text.strip())
    if not match:
        raise Mismatch("%s %r is not a length with its unit" % (what, text))
    value = number(match.group(1))
    if (match.group(2) == "unit") != (value == 1):
        raise Mismatch("%s %r: the unit does not agree" % (what, text))
    return value


def read_points(text):
    return [parse_pair(item) for item in BRACKETED.findall(text)]


def check_property_values(values, ellipse, what):
    for caption, text in values.items():
        name = "%s %s" % (what, caption)
        if caption == "Center":
            points = read_points(text)
            if len(points) != 1 or not same_point(points[0], (ellipse.h, ellipse.k)):
                raise Mismatch("%s %r, SymPy gives (%s, %s)" % (name, text, ellipse.h, ellipse.k))
        elif caption == "Vertices":
            same_points(read_points(text), ellipse.vertices(), name)
        elif caption == "Co-vertices":
            same_points(read_points(text), ellipse.co_vertices(), name)
        elif caption == "Foci":
            same_points(read_points(text), ellipse.foci(), name)
        elif caption == "Eccentricity":
            items = BRACKETED.findall(text)
            if len(items) != 1:
                raise Mismatch("%s %r" % (name, text))
            rounded_value(items[0], ellipse.eccentricity(), name)
        else:
            wanted = {"Major Axis": 2 * ellipse.a, "Minor Axis": 2 * ellipse.b,
                      "Latus Rectum": ellipse.latus_rectum()}[caption]
            if sp.simplify(read_length(text, name) - wanted) != 0:
                raise Mismatch("%s %r, SymPy gives %s" % (name, text, wanted))


def values_differ(values, ellipse):
    try:
        check_property_values(values, ellipse, "choice")
    except Mismatch:
        return True
    return False


def check_properties(question, options):
    rows = asked_rows(options)
    sketch = bool(options[4] or not rows)
    label, directions, description = property_texts(options, sketch)
    if question["leadIn"] != label:
        raise Mismatch("lead-in %r, not %r" % (question["leadIn"], label))
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"].lower() != fitted_description(description).lower():
        raise Mismatch("description %r" % question["description"])
    prompt = question["prompt"]["typed"]
    left, right = sides(prompt)
    ellipse = reduce_ellipse(left, right)
    form = options[1]
    if form == 0 and not is_standard(left, right):
        raise Mismatch("prompt %r is not in standard form" % prompt)
    if form == 1 and not is_general(left, right):
        raise Mismatch("prompt %r is not in general form" % prompt)
    if not is_standard(left, right) and largest_coefficient(prompt) > 800:
        raise Mismatch("a coefficient of %r exceeds 800" % prompt)
    if options[2] and (ellipse.h != 0 or ellipse.k != 0):
        raise Mismatch("centre (%s, %s) with centre at origin" % (ellipse.h, ellipse.k))

    answer = question["answer"]
    # Five answers of many lines each are more than a page holds.
    tall = answer["typed"].count("\r\n") >= 5
    choices = check_choices_shape(question, 2 if tall else 5)
    if rows:
        check_property_values(property_values(answer["typed"], options, sketch), ellipse, "answer")
    elif answer["typed"]:
        raise Mismatch("properties %r with none asked" % answer["typed"])

    if sketch:
        figure = one_figure(answer, "answer")
        within_grid(draws(figure, ellipse, "answer"), "the answer's ellipse")
        marks = [(float(x), float(y)) for x, y in POINT_PHRASE.findall(figure)]
        wanted = []
        if options[5]:
            for index, points in ((6, ellipse.vertices()), (7, ellipse.foci()), (8, ellipse.co_vertices()),
                                  (9, ((ellipse.h, ellipse.k),))):
                if options[index]:
                    wanted += [(float(x), float(y)) for x, y in points]
        if len(marks) != len(wanted) or not all(same_number(m[0], w[0]) and same_number(m[1], w[1])
                                                for m, w in zip(marks, wanted)):
            raise Mismatch("marks %s, not %s" % (marks, wanted))
        if options[3]:
            if not question.get("workShape", "").startswith("An empty coordinate plane"):
                raise Mismatch("blank plane %r" % question.get("workShape"))
            draws(question.get("answerShape", ""), ellipse, "overlay")
        elif "workShape" in question or "answerShape" in question:
            raise Mismatch("a plane without a blank graph asked")
    elif "workShape" in question or "answerShape" in question or answer.get("figures"):
        raise Mismatch("a graph without a sketch asked")

    answer_key = ellipse.numbers()
    for i, choice in enumerate(choices):
        if i == question["correct"]:
            continue
        what = "choice %d" % i
        if sketch:
            drawn = drawn_ellipses(one_figure(choice, what))
            if len(drawn) != 1:
                raise Mismatch("%s draws %d ellipses" % (what, len(drawn)))
            if all(same_number(d, w) for d, w in zip(drawn[0], answer_key)):
                raise Mismatch("%s draws the answer's ellipse" % what)
            if same_number(drawn[0][2], drawn[0][3]):
                raise Mismatch("%s draws a circle" % what)
            within_grid(drawn[0], what)
        elif not values_differ(property_values(choice["typed"], options, sketch), ellipse):
            raise Mismatch("%s states the answer's values: %r" % (what, choice["typed"]))


# --- Equations -----------------------------------------------------------------------------

# Saved order: multiple choice, given kind, answer form, whole numbers,
# centre at origin.
EQUATION_PRESETS = {
    "easy": (0, 0, 1, 1, 1),
    "medium": (0, 4, 0, 0, 0),
    "hard": (0, 21, 0, 0, 0),
}
EQUATION_RECORDS = [("kind %d form %d" % (kind, form), (0, kind, form, (kind + form) % 2, 0))
                    for kind in range(25) for form in (0, 1)
                    if not (kind == 0 and form == 0) and not (kind == 1 and form == 1)]
EQUATION_RECORDS += [
    ("origin vertices foci", (0, 4, 1, 0, 1)),
    ("origin eccentricity whole", (0, 23, 0, 1, 1)),
    ("intercept whole", (0, 15, 1, 1, 0)),
    ("graph whole general", (0, 18, 1, 1, 1)),
]
GIVEN_DESCRIPTIONS = (
    "Standard Form", "General Conic Form", "Any Equation", "Vertices / Co-vertices", "Vertices / Foci",
    "Foci / Co-vertices", "Foci / Endpoints of Major Axis", "Foci / Endpoints of Minor Axis",
    "Center / Vertex / Focus", "Center / Vertex / Co-vertex", "Center / Vertex / c\u00b2",
    "Center / Focus / Co-vertex", "Center / Focus / Height or Width", "Center / Height / Width",
    "Center / a / b / Height or Width", "Center at Origin / Focus / x- or y-intercept",
    "Endpoints of Major and Minor Axes", "Orientation / Center / Lengths of Major and Minor Axes", "A graph",
    "Eccentricity / Vertices", "Eccentricity / Foci", "Eccentricity / Co-vertices",
    "Eccentricity / Center / Vertex", "Eccentricity / Center / Focus", "Eccentricity / Center / Co-vertex",
)
# The lines of each kind's prompt, by the name their reading goes by.
KIND_LINES = {
    3: ("Vertices", "Co-vertices"), 4: ("Vertices", "Foci"), 5: ("Foci", "Co-vertices"),
    6: ("Foci", "Endpoints of major axis"), 7: ("Foci", "Endpoints of minor axis"),
    8: ("Center", "Vertex", "Focus"), 9: ("Center", "Vertex", "Co-vertex"), 10: ("Center", "Vertex", "cc"),
    11: ("Center", "Focus", "Co-vertex"), 12: ("Center", "Focus", "Side"), 13: ("Center", "Height", "Width"),
    14: ("Center", "a", "b", "Side"), 15: ("At origin", "Focus", "Intercept"),
    16: ("Endpoints of major axis", "Endpoints of minor axis"),
    17: ("Orientation", "Center", "Major length", "Minor length"),
    19: ("Eccentricity", "Vertices"), 20: ("Eccentricity", "Foci"), 21: ("Eccentricity", "Co-vertices"),
    22: ("Eccentricity", "Center", "Vertex"), 23: ("Eccentricity", "Center", "Focus"),
    24: ("Eccentricity", "Center", "Co-vertex"),
}
FOCAL_KINDS = {4, 5, 6, 7, 8, 10, 11, 12, 15, 19, 20, 21, 22, 23, 24}
TWO_POINTS = {"Vertices": "vertices", "Co-vertices": "co_vertices", "Foci": "foci",
              "Endpoints of major axis": "vertices", "Endpoints of minor axis": "co_vertices"}
ONE_POINT = {"Center": None, "Vertex": "vertices", "Co-vertex": "co_vertices", "Focus": "foci"}


def line_name(line):
    """The name of a prompt line, and the rest of it."""
    for caption in list(TWO_POINTS) + list(ONE_POINT) + ["Height", "Width"]:
        if line.startswith(caption + ": "):
            return caption, line[len(caption) + 2:]
    if line.startswith("Eccentricity = "):
        return "Eccentricity", line[len("Eccentricity = "):]
    for letter in ("a", "b", "cc"):
        if line.startswith("[%s = " % letter) and line.endswith("]"):
            return letter, line[len(letter) + 4:-1]
    for axis in ("x", "y"):
        if line.startswith("%s-intercept: " % axis):
            return "Intercept", line
    if line == "Center at origin":
        return "At origin", ""
    match = re.fullmatch(r"(Major|Minor) axis is (horizontal|vertical)", line)
    if match:
        return "Orientation", line
    match = re.fullmatch(r"(Major|Minor) axis is (\[.+\]) (units?) long", line)
    if match:
        return match.group(1) + " length", line
    raise Mismatch("prompt line %r" % line)


def check_fact(name, rest, line, ellipse):
    if name in TWO_POINTS:
        same_points(read_points(rest), getattr(ellipse, TWO_POINTS[name])(), name)
    elif name in ONE_POINT:
        points = read_points(rest)
        if len(points) != 1:
            raise Mismatch("%r holds %d points" % (line, len(points)))
        if ONE_POINT[name] is None:
            if not same_point(points[0], (ellipse.h, ellipse.k)):
                raise Mismatch("centre %s, the answer's (%s, %s)" % (points[0], ellipse.h, ellipse.k))
        else:
            one_of(points[0], getattr(ellipse, ONE_POINT[name])(), name)
    elif name in ("Height", "Width"):
        wanted = 2 * sp.sqrt(ellipse.yy if name == "Height" else ellipse.xx)
        if sp.simplify(number(strip_brackets(rest)) - wanted) != 0:
            raise Mismatch("%s %s, the answer's %s" % (name, rest, wanted))
    elif name in ("a", "b", "cc"):
        wanted = {"a": ellipse.a, "b": ellipse.b, "cc": ellipse.a2 - ellipse.b2}[name]
        if sp.simplify(number(rest) - wanted) != 0:
            raise Mismatch("%s = %s, the answer's %s" % (name, rest, wanted))
    elif name == "Eccentricity":
        if sp.simplify(number(strip_brackets(rest)) - ellipse.eccentricity()) != 0:
            raise Mismatch("eccentricity %s, the answer's %s" % (rest, ellipse.eccentricity()))
    elif name == "Intercept":
        points = read_points(line)
        if len(points) != 1 or not ellipse.contains(points[0]):
            raise Mismatch("%r is not on the answer's ellipse" % line)
        if points[0][1 if line.startswith("x") else 0] != 0:
            raise Mismatch("%r is not on its axis" % line)
    elif name == "At origin":
        if ellipse.h != 0 or ellipse.k != 0:
            raise Mismatch("centre (%s, %s), not the origin" % (ellipse.h, ellipse.k))
    elif name == "Orientation":
        major = line.startswith("Major")
        horizontal = line.endswith("horizontal") == major
        if horizontal != ellipse.horizontal:
            raise Mismatch("%r, but the answer's major axis is %s" % (line, "horizontal" if ellipse.horizontal
                                                                     else "vertical"))
    else:
        match = re.fullmatch(r"(Major|Minor) axis is \[(.+)\] (units?) long", line)
        value = number(match.group(2))
        wanted = 2 * (ellipse.a if match.group(1) == "Major" else ellipse.b)
        if sp.simplify(value - wanted) != 0:
            raise Mismatch("%r, the answer's length %s" % (line, wanted))
        if (match.group(3) == "unit") != (value == 1):
            raise Mismatch("%r: the unit does not agree" % line)


def check_given(kind, question, ellipse, form):
    prompt = question["prompt"]["typed"]
    if kind <= 2:
        given = equation_ellipse(prompt)
        left, right = sides(prompt)
        if kind == 0 and not is_standard(left, right):
            raise Mismatch("the given %r is not in standard form" % prompt)
        if kind == 1 and not is_general(left, right):
            raise Mismatch("the given %r is not in general form" % prompt)
        if kind != 0 and largest_coefficient(prompt) > 400:
            raise Mismatch("a coefficient of the given %r exceeds 400" % prompt)
        if not given.same(ellipse):
            raise Mismatch("the given ellipse %s is not the answer's %s" % (given.key(), ellipse.key()))
        return
    if kind == 18:
        drawn = draws(one_figure(question["prompt"], "prompt"), ellipse, "prompt graph")
        within_grid(drawn, "the graphed ellipse")
        if not (ellipse.xx.is_integer and ellipse.yy.is_integer and sp.sqrt(ellipse.xx).is_integer
                and sp.sqrt(ellipse.yy).is_integer and ellipse.h.is_integer and ellipse.k.is_integer):
            raise Mismatch("the graphed ellipse %s is not whole" % (ellipse.key(),))
        return
    lines = [line for line in prompt.split("\r\n") if line]
    names = []
    for line in lines:
        name, rest = line_name(line)
        names.append(name)
        check_fact(name, rest, line, ellipse)
    expected = list(KIND_LINES[kind])
    # "Side" is the height or the width, as a draw chose.
    shown = [("Side" if n in ("Height", "Width") and i < len(expected) and expected[i] == "Side" else n)
             for i, n in enumerate(names)]
    if shown != expected:
        raise Mismatch("lines %s, not the kind's %s" % (names, expected))


def check_equations(question, options):
    kind, form = options[1], options[2]
    form_name = "Standard Form" if form == 0 else "General Conic Form"
    lower = form_name.lower()
    if question["leadIn"] != "Write the %s equation of the ellipse described: " % lower:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != "Use the information provided to write the %s equation of each ellipse." % lower:
        raise Mismatch("directions %r" % question["directions"])
    wanted = fitted_description("Ellipse: Finding %s Given %s" % (form_name, GIVEN_DESCRIPTIONS[kind]))
    if question["description"].lower() != wanted.lower():
        raise Mismatch("description %r, not %r" % (question["description"], wanted))
    answer = question["answer"]
    left, right = sides(answer["typed"])
    if form == 0 and not is_standard(left, right):
        raise Mismatch("answer %r is not in standard form" % answer["typed"])
    if form == 1 and not is_general(left, right):
        raise Mismatch("answer %r is not in general form" % answer["typed"])
    if form == 1 and largest_coefficient(answer["typed"]) > 400:
        raise Mismatch("a coefficient of %r exceeds 400" % answer["typed"])
    ellipse = reduce_ellipse(left, right)
    if (options[4] or kind == 15) and (ellipse.h != 0 or ellipse.k != 0):
        raise Mismatch("centre (%s, %s) with centre at origin" % (ellipse.h, ellipse.k))
    if options[3]:
        whole = [ellipse.h, ellipse.k, ellipse.a, ellipse.b] + ([ellipse.c] if kind in FOCAL_KINDS else [])
        if not all(v.is_integer for v in whole):
            raise Mismatch("fractions or radicals with whole numbers asked: %s" % whole)
        if kind in FOCAL_KINDS and ellipse.a not in (5, 13):
            raise Mismatch("a = %s is not the hypotenuse of a small triple" % ellipse.a)
    check_given(kind, question, ellipse, form)
    choices = check_choices_shape(question)
    for i, choice in enumerate(choices):
        if i == question["correct"]:
            continue
        other = equation_ellipse(choice["typed"])
        if other.same(ellipse):
            raise Mismatch("choice %d is the answer's ellipse: %r" % (i, choice["typed"]))


def check_question(question, context):
    cls, options = context
    if cls == PROPERTIES:
        check_properties(question, options)
    else:
        check_equations(question, options)


def settings():
    out = []
    for cls, presets, records in ((PROPERTIES, PROPERTY_PRESETS, PROPERTY_RECORDS),
                                  (EQUATIONS, EQUATION_PRESETS, EQUATION_RECORDS)):
        out += [Setting(cls, ("--preset", name), name, (cls, values)) for name, values in presets.items()]
        out += [Setting(cls, ("--options", ",".join(map(str, values))), label, (cls, values), 4)
                for label, values in records]
    return out


SETTINGS = settings()
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 ellipses`.
CI_SEEDS = {
    'MEquationsEllipseZPCGenerator easy --fr': (1,),
    'MEquationsEllipseZPCGenerator easy --mc': (1,),
    'MEquationsEllipseZPCGenerator graph whole general --fr': (1,),
    'MEquationsEllipseZPCGenerator graph whole general --mc': (1,),
    'MEquationsEllipseZPCGenerator hard --fr': (1,),
    'MEquationsEllipseZPCGenerator hard --mc': (1,),
    'MEquationsEllipseZPCGenerator intercept whole --fr': (1,),
    'MEquationsEllipseZPCGenerator intercept whole --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 0 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 0 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 1 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 1 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 10 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 10 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 10 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 10 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 11 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 11 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 11 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 11 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 12 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 12 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 12 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 12 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 13 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 13 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 13 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 13 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 14 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 14 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 14 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 14 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 15 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 15 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 15 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 15 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 16 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 16 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 16 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 16 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 17 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 17 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 17 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 17 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 18 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 18 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 18 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 18 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 19 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 19 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 19 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 19 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 2 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 2 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 2 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 2 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 20 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 20 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 20 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 20 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 21 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 21 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 21 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 21 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 22 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 22 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 22 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 22 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 23 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 23 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 23 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 23 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 24 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 24 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 24 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 24 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 3 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 3 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 3 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 3 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 4 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 4 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 4 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 4 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 5 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 5 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 5 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 5 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 6 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 6 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 6 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 6 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 7 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 7 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 7 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 7 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 8 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 8 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 8 form 1 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 8 form 1 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 9 form 0 --fr': (1,),
    'MEquationsEllipseZPCGenerator kind 9 form 0 --mc': (1,),
    'MEquationsEllipseZPCGenerator kind 9 form 1 --fr': (2,),
    'MEquationsEllipseZPCGenerator kind 9 form 1 --mc': (2,),
    'MEquationsEllipseZPCGenerator medium --fr': (1,),
    'MEquationsEllipseZPCGenerator medium --mc': (1,),
    'MEquationsEllipseZPCGenerator origin eccentricity whole --fr': (1,),
    'MEquationsEllipseZPCGenerator origin eccentricity whole --mc': (1,),
    'MEquationsEllipseZPCGenerator origin vertices foci --fr': (1,),
    'MEquationsEllipseZPCGenerator origin vertices foci --mc': (1,),
    'MPropertiesEllipseZPCGenerator easy --fr': (1,),
    'MPropertiesEllipseZPCGenerator easy --mc': (1,),
    'MPropertiesEllipseZPCGenerator eccentricity only --fr': (1,),
    'MPropertiesEllipseZPCGenerator eccentricity only --mc': (3,),
    'MPropertiesEllipseZPCGenerator everything no sketch any --fr': (1,),
    'MPropertiesEllipseZPCGenerator everything no sketch any --mc': (1,),
    'MPropertiesEllipseZPCGenerator foci only --fr': (1,),
    'MPropertiesEllipseZPCGenerator foci only --mc': (1,),
    'MPropertiesEllipseZPCGenerator hard --fr': (1,),
    'MPropertiesEllipseZPCGenerator hard --mc': (1,),
    'MPropertiesEllipseZPCGenerator latus rectum only --fr': (1,),
    'MPropertiesEllipseZPCGenerator latus rectum only --mc': (1,),
    'MPropertiesEllipseZPCGenerator major only general --fr': (2,),
    'MPropertiesEllipseZPCGenerator major only general --mc': (1,),
    'MPropertiesEllipseZPCGenerator marked sketch everything --fr': (1,),
    'MPropertiesEllipseZPCGenerator marked sketch everything --mc': (1,),
    'MPropertiesEllipseZPCGenerator marked sketch no plane --fr': (1,),
    'MPropertiesEllipseZPCGenerator marked sketch no plane --mc': (1,),
    'MPropertiesEllipseZPCGenerator medium --fr': (1,),
    'MPropertiesEllipseZPCGenerator medium --mc': (1,),
    'MPropertiesEllipseZPCGenerator minor only any --fr': (2,),
    'MPropertiesEllipseZPCGenerator minor only any --mc': (2,),
    'MPropertiesEllipseZPCGenerator nothing asked --fr': (1,),
    'MPropertiesEllipseZPCGenerator nothing asked --mc': (1,),
    'MPropertiesEllipseZPCGenerator sketch lengths origin --fr': (1,),
    'MPropertiesEllipseZPCGenerator sketch lengths origin --mc': (1,),
}
ERRORS = (Mismatch, tokenize.TokenError, ValueError, TypeError, SyntaxError, KeyError, IndexError, AttributeError,
          sp.SympifyError, sp.PolynomialError)


def small_pool(options):
    """Whole numbers with a focal distance and the centre at the origin
    leave at most eight ellipses (two triples, either way up), four under
    the general form's bound: a set holds fewer questions."""
    kind = options[1]
    return options[3] and kind in FOCAL_KINDS and (options[4] or kind == 15)


def jobs(probe, full_seeds):
    made = generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)
    return [job._replace(count=3) if job.setting.cls == EQUATIONS and small_pool(job.setting.context[1]) else job
            for job in made]


def run_job(job):
    return check_generated(job, check_question, ERRORS)
