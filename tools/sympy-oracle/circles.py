"""Checks the circle questions (properties and equations) against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for every
preset, option sets that reach what the presets leave out, and both answer
formats. A graph prints as the text of the labels on it and, under
"figures" (and "workShape", "answerShape"), as its description, which names
the circle drawn ("a circle centered at (h, k) with radius r") and its
marked points.

Every equation is parsed and reduced to the centre and the radius of the
circle it describes (A x^2 + A y^2 + D x + E y + F = 0 with r^2 > 0).

Properties of circles (MPropertiesCircleZPCGenerator):
- the prompt's equation is a circle, in the form the options give (a
  standard form (x - h)^2 + (y - k)^2 = r^2, a general form with whole
  coefficients = 0, or with "Any" either or a scrambled one);
- a sketch answer draws that circle, with its centre marked when asked, and
  the properties written beside it equal SymPy's centre and radius; the
  blank grid is empty and the key's red overlay draws the same circle;
- a properties answer equals SymPy's centre and radius (captioned when two
  are asked or a sketch is made, bare when one is);
- every wrong choice shows another circle, or another value.

Equations of circles (MEquationsCircleZPCGenerator):
- the answer is one equation in the form the directions ask for, and its
  circle satisfies every given fact of the prompt: the given equation (moved
  by the given translation), the centre with the radius, area pi r^2,
  circumference 2 pi r, a point on it, a tangent line at distance r from the
  centre, the centre's quadrant or axis with its tangent lines, the ends of
  a diameter (opposite points), three points on it, or the drawn circle of
  a graph;
- every wrong choice is another circle (or no circle at all).

Every disagreement fails the run.
"""

import re
import tokenize

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, fitted_description, generate_jobs, memoized

X, Y = sp.symbols("x y", real=True)
LOCALS = {"x": X, "y": Y, "pi": sp.pi, "sqrt": sp.sqrt, "PI": sp.pi, "root": lambda index, radicand: sp.root(radicand, index)}
PROPERTIES = "MPropertiesCircleZPCGenerator"
EQUATIONS = "MEquationsCircleZPCGenerator"
NUMBER = r"(-?\d+(?:\.\d+)?(?:e[+-]?\d+)?)"
CIRCLE_PHRASE = re.compile(r"a circle centered at \(%s, %s\) with radius %s" % (NUMBER, NUMBER, NUMBER))
POINT_PHRASE = re.compile(r"a point at \(%s, %s\)" % (NUMBER, NUMBER))
TOLERANCE = 1e-4


@memoized
def parse(text):
    text = text.replace("π", "pi").replace("√", "sqrt").replace("[", "(").replace("]", ")")
    text = re.sub(r"\bxx\b", "(x*x)", text)
    text = re.sub(r"\byy\b", "(y*y)", text)
    text = re.sub(r"(?<=\d)(xx|yy)\b", lambda m: "*(%s*%s)" % (m.group(1)[0], m.group(1)[0]), text)
    return parse_expr(text, transformations=TRANSFORMS, local_dict=LOCALS)


def strip_brackets(text):
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        return text[1:-1]
    return text


def sides(text):
    body = strip_brackets(text)
    if body.count(" = ") != 1:
        raise Mismatch("%r is not one equation" % text)
    left, right = body.split(" = ")
    return parse(left), parse(right)


def reduce_circle(left, right):
    """(h, k, r^2) of the circle the equation describes."""
    poly = sp.Poly(sp.expand(left - right), X, Y)
    if poly.total_degree() != 2:
        raise Mismatch("%s = %s is not of degree 2" % (left, right))
    a = poly.coeff_monomial(X**2)
    c = poly.coeff_monomial(Y**2)
    b = poly.coeff_monomial(X * Y)
    if a != c or a == 0 or b != 0:
        raise Mismatch("%s = %s is not a circle" % (left, right))
    d = poly.coeff_monomial(X)
    e = poly.coeff_monomial(Y)
    f = poly.coeff_monomial(1)
    h = sp.nsimplify(sp.simplify(-d / (2 * a)))
    k = sp.nsimplify(sp.simplify(-e / (2 * a)))
    r2 = sp.simplify((d**2 + e**2 - 4 * a * f) / (4 * a**2))
    if not r2.is_positive:
        raise Mismatch("%s = %s has radius squared %s" % (left, right, r2))
    return sp.simplify(h), sp.simplify(k), r2


def equation_circle(text):
    return reduce_circle(*sides(text))


def is_standard(left, right):
    """(x - h)^2 + (y - k)^2 = r^2: two squares of x and y alone with
    coefficient 1, and a number on the right."""
    if right.free_symbols or not left.is_Add or len(left.args) != 2:
        return False
    seen = set()
    for term in left.args:
        if not (term.is_Pow and term.exp == 2):
            return False
        base = term.base
        symbols = base.free_symbols
        if len(symbols) != 1:
            return False
        variable = next(iter(symbols))
        if sp.Poly(base, variable).degree() != 1 or sp.Poly(base, variable).LC() != 1:
            return False
        seen.add(variable)
    return seen == {X, Y}


def is_general(left, right):
    """A x^2 + A y^2 + D x + E y + F = 0, normalised: no coefficient is a
    fraction (a centre with a square root gives radicals)."""
    if right != 0:
        return False
    if sp.expand(left) != left:
        return False
    poly = sp.Poly(left, X, Y)
    return all(c.is_integer or not c.is_rational for c in poly.coeffs())


def same_number(a, b):
    return abs(float(a) - float(b)) <= TOLERANCE * max(1.0, abs(float(b)))


def same_circle(one, other):
    return all(sp.simplify(p - q) == 0 for p, q in zip(one, other))


def drawn_circles(description):
    return [tuple(float(v) for v in match) for match in CIRCLE_PHRASE.findall(description or "")]


def check_drawn(description, circle, what):
    drawn = drawn_circles(description)
    if len(drawn) != 1:
        raise Mismatch("%s: %d circles drawn in %r" % (what, len(drawn), description))
    h, k, r2 = circle
    dh, dk, dr = drawn[0]
    if not (same_number(dh, h) and same_number(dk, k) and same_number(dr, sp.sqrt(r2))):
        raise Mismatch("%s: draws (%s, %s) r %s, not (%s, %s) r %s" % (what, dh, dk, dr, h, k, sp.sqrt(r2)))


def one_figure(choice, what):
    figures = choice.get("figures") or []
    if len(figures) != 1:
        raise Mismatch("%s: %d figures" % (what, len(figures)))
    return figures[0]


# --- Properties ----------------------------------------------------------------------------

# Saved order: multiple choice, given form, centre at origin, blank graph,
# sketch, centre, radius, centre mark.
PROPERTY_PRESETS = {
    "easy": (0, 0, 1, 1, 1, 0, 0, 1),
    "medium": (0, 0, 0, 1, 1, 1, 1, 1),
    "hard": (0, 2, 0, 1, 1, 1, 1, 1),
}
PROPERTY_RECORDS = [
    ("radius only", (0, 0, 0, 0, 0, 0, 1, 0)),
    ("centre only general", (0, 1, 0, 0, 0, 1, 0, 0)),
    ("both no sketch any", (0, 2, 0, 0, 0, 1, 1, 0)),
    ("sketch centre no plane", (0, 2, 0, 0, 1, 1, 0, 0)),
    ("sketch radius general", (0, 1, 0, 1, 1, 0, 1, 1)),
    ("nothing asked", (0, 2, 1, 1, 0, 0, 0, 1)),
]
GIVEN_FORMS = ("Standard Form", "General Conic Form", "Any Form")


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
            return sp.nsimplify(parse(body[:i])), sp.nsimplify(parse(body[i + 1:]))
    raise Mismatch("%r is not a pair" % text)


def property_lines(text, options, sketch):
    """{"Center": (h, k), "Radius": r} of a property answer."""
    center, radius = options[5], options[6]
    count = center + radius
    captions = count > 1 or sketch
    lines = [line for line in text.split("\r\n") if line]
    if len(lines) != count:
        raise Mismatch("%d property lines in %r" % (len(lines), text))
    out = {}
    names = (["Center"] if center else []) + (["Radius"] if radius else [])
    for name, line in zip(names, lines):
        if captions:
            if not line.startswith(name + ": "):
                raise Mismatch("line %r is not captioned %s" % (line, name))
            line = line[len(name) + 2:]
        elif line.startswith(name):
            raise Mismatch("a single property is captioned: %r" % line)
        out[name] = parse_pair(line) if name == "Center" else sp.nsimplify(parse(line))
    return out


def property_texts(options, sketch):
    center, radius = options[5], options[6]
    names = " and ".join((["center"] if center else []) + (["radius"] if radius else []))
    form = GIVEN_FORMS[options[1]]
    if sketch and not names:
        return "Graph: ", "Graph each equation.", "Graphing Circles Given " + form
    if sketch:
        description = ("Circles: Graphing + Finding the " + names) if len(names) <= 15 else \
            "Circles: Graphing + Finding Properties"
        return ("Graph then find the %s: " % names, "Identify the %s of each.  Then sketch the graph." % names,
                description)
    description = ("Circles: Find the " + names) if len(names) <= 30 else "Finding Properties of Circles"
    return "Find the %s: " % names, "Identify the %s of each." % names, description


def check_properties(question, options):
    sketch = bool(options[4] or (not options[5] and not options[6]))
    label, directions, description = property_texts(options, sketch)
    if question["leadIn"] != label:
        raise Mismatch("lead-in %r, not %r" % (question["leadIn"], label))
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    # The program writes every set description in title case.
    if question["description"].lower() != fitted_description(description).lower():
        raise Mismatch("description %r" % question["description"])
    left, right = sides(question["prompt"]["typed"])
    circle = reduce_circle(left, right)
    h, k, r2 = circle
    form = options[1]
    if form == 0 and not is_standard(left, right):
        raise Mismatch("prompt %r is not in standard form" % question["prompt"]["typed"])
    if form == 1 and not is_general(left, right):
        raise Mismatch("prompt %r is not in general form" % question["prompt"]["typed"])
    if form != 0:
        poly = sp.Poly(sp.expand(left - right), X, Y)
        if max(abs(c) for c in poly.coeffs()) > 800:
            raise Mismatch("a coefficient of %r exceeds 800" % question["prompt"]["typed"])
    if options[2] and (h != 0 or k != 0):
        raise Mismatch("centre (%s, %s) with centre at origin" % (h, k))

    answer = question["answer"]
    choices = question["choices"]
    correct = question["correct"]
    if choices:
        if len(choices) != 5:
            raise Mismatch("%d choices" % len(choices))
        if choices[correct] != answer:
            raise Mismatch("the correct choice is not the answer")

    def values_of(choice, what):
        if options[5] + options[6] == 0:
            return {}
        return property_lines(choice["typed"], options, sketch)

    shown = values_of(answer, "answer")
    if "Center" in shown and not same_circle(shown["Center"], (h, k)):
        raise Mismatch("centre %s, SymPy gives (%s, %s)" % (shown["Center"], h, k))
    if "Radius" in shown and sp.simplify(shown["Radius"] - sp.sqrt(r2)) != 0:
        raise Mismatch("radius %s, SymPy gives %s" % (shown["Radius"], sp.sqrt(r2)))

    if sketch:
        figure = one_figure(answer, "answer")
        check_drawn(figure, circle, "answer")
        if max(abs(float(h)) + float(sp.sqrt(r2)), abs(float(k)) + float(sp.sqrt(r2))) > 7 + 1e-9:
            raise Mismatch("the circle leaves -7..7")
        marks = POINT_PHRASE.findall(figure)
        if options[7]:
            if len(marks) != 1 or not (same_number(marks[0][0], h) and same_number(marks[0][1], k)):
                raise Mismatch("centre mark %s, not (%s, %s)" % (marks, h, k))
        elif marks:
            raise Mismatch("a mark without one asked")
        if options[3]:
            if not question.get("workShape", "").startswith("An empty coordinate plane"):
                raise Mismatch("blank plane %r" % question.get("workShape"))
            check_drawn(question.get("answerShape", ""), circle, "overlay")
        elif "workShape" in question or "answerShape" in question:
            raise Mismatch("a plane without a blank graph asked")
    elif "workShape" in question or "answerShape" in question or answer.get("figures"):
        raise Mismatch("a graph without a sketch asked")

    for i, choice in enumerate(choices):
        if i == correct:
            continue
        what = "choice %d" % i
        if sketch:
            drawn = drawn_circles(one_figure(choice, what))
            if len(drawn) != 1:
                raise Mismatch("%s draws %d circles" % (what, len(drawn)))
            dh, dk, dr = drawn[0]
            if same_number(dh, h) and same_number(dk, k) and same_number(dr, sp.sqrt(r2)):
                raise Mismatch("%s draws the answer's circle" % what)
            if max(abs(dh) + dr, abs(dk) + dr) > 7 + 1e-9:
                raise Mismatch("%s leaves the grid with its margin" % what)
        else:
            values = values_of(choice, what)
            if all(sp.simplify(sp.Matrix(values[n]) - sp.Matrix(shown[n])) == sp.zeros(*sp.Matrix(shown[n]).shape)
                   if n == "Center" else sp.simplify(values[n] - shown[n]) == 0 for n in shown):
                raise Mismatch("%s states the answer's values: %r" % (what, choice["typed"]))


# --- Equations -----------------------------------------------------------------------------

# Saved order: multiple choice, given kind, answer form, whole numbers,
# centre at origin.
EQUATION_PRESETS = {
    "easy": (0, 0, 1, 1, 0),
    "medium": (0, 9, 0, 0, 0),
    "hard": (0, 13, 0, 0, 0),
}
GIVEN_DESCRIPTIONS = (
    "Standard Form", "General Conic Form", "Any Equation", "Translation / Standard Form Equation",
    "Translation / General Conic Form Equation", "Translation / Any Equation", "Center / Radius", "Center / Area",
    "Center / Circumference", "Center / Point on Circle", "Center / Tangent line",
    "Quadrant of Center / Tangent lines", "Endpoints of Diameter", "Three Points on Circle", "a Graph",
)
EQUATION_RECORDS = [("kind %d form %d" % (kind, form), (0, kind, form, avoid, origin))
                    for kind in range(15) for form in (0, 1)
                    for avoid, origin in ((kind % 2, 0),)
                    if not (kind == 0 and form == 0) and not (kind == 1 and form == 1)]
EQUATION_RECORDS += [
    ("origin point", (0, 9, 1, 0, 1)),
    ("origin radius whole", (0, 6, 0, 1, 1)),
    ("origin diameter", (0, 12, 1, 0, 1)),
    ("stored tangents at origin", (0, 11, 0, 0, 1)),
]


def number(text):
    return sp.nsimplify(parse(text))


def line_is_tangent(text, circle):
    h, k, r2 = circle
    text = text.strip()
    if text == "the x-axis":
        left, right = Y, sp.Integer(0)
    elif text == "the y-axis":
        left, right = X, sp.Integer(0)
    else:
        left, right = sides(text)
    line = sp.expand(left - right)
    a, b = line.coeff(X), line.coeff(Y)
    c = line.subs({X: 0, Y: 0})
    distance2 = sp.simplify((a * h + b * k + c)**2 / (a**2 + b**2))
    return sp.simplify(distance2 - r2) == 0


def location_text(h, k):
    if h == 0 and k == 0:
        return "at the origin"
    if h == 0:
        return "on the y-axis"
    if k == 0:
        return "on the x-axis"
    if h > 0 and k > 0:
        return "in the first quadrant"
    if h < 0 < k:
        return "in the second quadrant"
    if h < 0 and k < 0:
        return "in the third quadrant"
    return "in the fourth quadrant"


def split_tangents(text):
    body = text[len("Tangent to "):]
    body = body.replace(", and ", ", ").replace(" and ", ", ")
    return [part for part in body.split(", ") if part]


def check_given(kind, prompt, circle, shift, question):
    """Every fact of the prompt holds for the answer's circle."""
    h, k, r2 = circle
    lines = [line for line in prompt.split("\r\n") if line]
    if kind <= 5:
        given = equation_circle(lines[0])
        dx, dy = 0, 0
        if kind >= 3:
            match = re.fullmatch(r"Translated (?:(\d+) (left|right))?(?:, )?(?:(\d+) (down|up))?", lines[1])
            if not match or not (match.group(1) or match.group(3)):
                raise Mismatch("translation %r" % lines[1])
            dx = int(match.group(1) or 0) * (-1 if match.group(2) == "left" else 1)
            dy = int(match.group(3) or 0) * (-1 if match.group(4) == "down" else 1)
            if dx == 0 and dy == 0:
                raise Mismatch("a translation by (0, 0)")
        moved = (given[0] + dx, given[1] + dy, given[2])
        if not same_circle(moved, circle):
            raise Mismatch("the given circle %s moved by (%d, %d) is not the answer's %s" % (given, dx, dy, circle))
        return
    if kind == 14:
        check_drawn(one_figure(question["prompt"], "prompt"), circle, "prompt graph")
        return
    lines = [line.replace("[", "").replace("]", "") for line in lines]
    facts = {}
    for line in lines:
        name, _, value = line.partition(": ")
        facts[name] = value
    if kind in (6, 7, 8, 9, 10):
        if not same_circle(parse_pair(facts["Center"]), (h, k)):
            raise Mismatch("centre %s, the answer's (%s, %s)" % (facts["Center"], h, k))
    if kind == 6 and sp.simplify(number(facts["Radius"])**2 - r2) != 0:
        raise Mismatch("radius %s, the answer's r^2 %s" % (facts["Radius"], r2))
    if kind == 7 and sp.simplify(parse(facts["Area"]) - sp.pi * r2) != 0:
        raise Mismatch("area %s is not pi r^2 = %s" % (facts["Area"], sp.pi * r2))
    if kind == 8 and sp.simplify(parse(facts["Circumference"]) - 2 * sp.pi * sp.sqrt(r2)) != 0:
        raise Mismatch("circumference %s is not 2 pi r" % facts["Circumference"])
    if kind == 9:
        px, py = parse_pair(facts["Point on Circle"])
        if sp.simplify((px - h)**2 + (py - k)**2 - r2) != 0:
            raise Mismatch("point %s is not on the circle" % facts["Point on Circle"])
    if kind in (10, 11):
        tangent_line = next((line for line in lines if line.startswith("Tangent to ")), None)
        if tangent_line is None:
            raise Mismatch("no tangent line in %r" % prompt)
        tangents = split_tangents(tangent_line)
        wanted = 1 if kind == 10 else (2 if h == 0 or k == 0 else 3)
        if len(tangents) != wanted:
            raise Mismatch("%d tangent lines, not %d: %r" % (len(tangents), wanted, tangent_line))
        if len(set(tangents)) != len(tangents):
            raise Mismatch("a tangent line repeats: %r" % tangent_line)
        for tangent in tangents:
            if not line_is_tangent(tangent, circle):
                raise Mismatch("%r is not tangent to the answer's circle" % tangent)
    if kind == 11:
        if not lines[0].startswith("Center lies "):
            raise Mismatch("first line %r" % lines[0])
        if lines[0][len("Center lies "):] != location_text(h, k):
            raise Mismatch("%r, but the centre is (%s, %s)" % (lines[0], h, k))
    if kind == 12:
        match = re.fullmatch(r"Ends of a diameter: (\(.+?\)) and (\(.+\))", lines[0])
        if not match:
            raise Mismatch("diameter line %r" % lines[0])
        a, b = parse_pair(match.group(1)), parse_pair(match.group(2))
        if sp.simplify((a[0] + b[0]) / 2 - h) != 0 or sp.simplify((a[1] + b[1]) / 2 - k) != 0:
            raise Mismatch("the centre is not the midpoint of %s and %s" % (a, b))
        if sp.simplify((a[0] - h)**2 + (a[1] - k)**2 - r2) != 0:
            raise Mismatch("the ends are not on the circle")
    if kind == 13:
        if lines[0] != "Three points on the circle: ":
            raise Mismatch("first line %r" % lines[0])
        match = re.fullmatch(r"(\(.+?\)), (\(.+?\)), and (\(.+?\))", lines[1])
        if not match:
            raise Mismatch("points line %r" % lines[1])
        points = [parse_pair(match.group(i)) for i in (1, 2, 3)]
        if len(set(points)) != 3:
            raise Mismatch("the three points are not distinct")
        for px, py in points:
            if sp.simplify((px - h)**2 + (py - k)**2 - r2) != 0:
                raise Mismatch("point (%s, %s) is not on the circle" % (px, py))


def check_equations(question, options):
    kind, form = options[1], options[2]
    form_name = "Standard Form" if form == 0 else "General Conic Form"
    lower = form_name.lower()
    if question["leadIn"] != "Write the %s equation of the circle described: " % lower:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != "Use the information provided to write the %s equation of each circle." % lower:
        raise Mismatch("directions %r" % question["directions"])
    wanted = fitted_description("Circles: Finding %s Given %s" % (form_name, GIVEN_DESCRIPTIONS[kind]))
    if question["description"].lower() != wanted.lower():
        raise Mismatch("description %r, not %r" % (question["description"], wanted))
    answer = question["answer"]
    left, right = sides(answer["typed"])
    if form == 0 and not is_standard(left, right):
        raise Mismatch("answer %r is not in standard form" % answer["typed"])
    if form == 1 and not is_general(left, right):
        raise Mismatch("answer %r is not in general form" % answer["typed"])
    circle = reduce_circle(left, right)
    if options[4] and kind not in (3, 4, 5, 11) and (circle[0] != 0 or circle[1] != 0):
        raise Mismatch("centre (%s, %s) with centre at origin" % circle[:2])
    if options[3] and kind not in (9, 12, 13):
        if not (circle[0].is_integer and circle[1].is_integer and sp.sqrt(circle[2]).is_integer):
            raise Mismatch("fractions or radicals with whole numbers asked: %s" % (circle,))
    check_given(kind, question["prompt"]["typed"], circle, None, question)
    choices = question["choices"]
    correct = question["correct"]
    if choices:
        if len(choices) != 5:
            raise Mismatch("%d choices" % len(choices))
        if choices[correct] != answer:
            raise Mismatch("the correct choice is not the answer")
    for i, choice in enumerate(choices):
        if i == correct:
            continue
        try:
            other = equation_circle(choice["typed"])
        except Mismatch:
            continue  # not a circle at all: certainly not the answer
        if same_circle(other, circle):
            raise Mismatch("choice %d is the answer's circle: %r" % (i, choice["typed"]))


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
# Drawn by `run_all.py PROBE --choose-seeds 0 circles` from the seeds chosen by
# `--choose-seeds 30 circles`.
CI_SEEDS = {
    'MEquationsCircleZPCGenerator easy --fr': (1,),
    'MEquationsCircleZPCGenerator easy --mc': (2,),
    'MEquationsCircleZPCGenerator hard --fr': (1,),
    'MEquationsCircleZPCGenerator hard --mc': (1,),
    'MEquationsCircleZPCGenerator kind 0 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 0 form 1 --mc': (3,),
    'MEquationsCircleZPCGenerator kind 1 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 1 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 10 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 10 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 10 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 10 form 1 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 11 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 11 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 11 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 11 form 1 --mc': (3,),
    'MEquationsCircleZPCGenerator kind 12 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 12 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 12 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 12 form 1 --mc': (2,),
    'MEquationsCircleZPCGenerator kind 13 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 13 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 13 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 13 form 1 --mc': (6,),
    'MEquationsCircleZPCGenerator kind 14 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 14 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 14 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 14 form 1 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 2 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 2 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 2 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 2 form 1 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 3 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 3 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 3 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 3 form 1 --mc': (4,),
    'MEquationsCircleZPCGenerator kind 4 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 4 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 4 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 4 form 1 --mc': (2,),
    'MEquationsCircleZPCGenerator kind 5 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 5 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 5 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 5 form 1 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 6 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 6 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 6 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 6 form 1 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 7 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 7 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 7 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 7 form 1 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 8 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 8 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 8 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 8 form 1 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 9 form 0 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 9 form 0 --mc': (1,),
    'MEquationsCircleZPCGenerator kind 9 form 1 --fr': (1,),
    'MEquationsCircleZPCGenerator kind 9 form 1 --mc': (5,),
    'MEquationsCircleZPCGenerator medium --fr': (1,),
    'MEquationsCircleZPCGenerator medium --mc': (1,),
    'MEquationsCircleZPCGenerator origin diameter --fr': (1,),
    'MEquationsCircleZPCGenerator origin diameter --mc': (1,),
    'MEquationsCircleZPCGenerator origin point --fr': (1,),
    'MEquationsCircleZPCGenerator origin point --mc': (1,),
    'MEquationsCircleZPCGenerator origin radius whole --fr': (1,),
    'MEquationsCircleZPCGenerator origin radius whole --mc': (1,),
    'MEquationsCircleZPCGenerator stored tangents at origin --fr': (1,),
    'MEquationsCircleZPCGenerator stored tangents at origin --mc': (1,),
    'MPropertiesCircleZPCGenerator both no sketch any --fr': (1,),
    'MPropertiesCircleZPCGenerator both no sketch any --mc': (1,),
    'MPropertiesCircleZPCGenerator centre only general --fr': (3,),
    'MPropertiesCircleZPCGenerator centre only general --mc': (3,),
    'MPropertiesCircleZPCGenerator easy --fr': (1,),
    'MPropertiesCircleZPCGenerator easy --mc': (1,),
    'MPropertiesCircleZPCGenerator hard --fr': (1,),
    'MPropertiesCircleZPCGenerator hard --mc': (1,),
    'MPropertiesCircleZPCGenerator medium --fr': (1,),
    'MPropertiesCircleZPCGenerator medium --mc': (1,),
    'MPropertiesCircleZPCGenerator nothing asked --fr': (1,),
    'MPropertiesCircleZPCGenerator nothing asked --mc': (1,),
    'MPropertiesCircleZPCGenerator radius only --fr': (1,),
    'MPropertiesCircleZPCGenerator radius only --mc': (1,),
    'MPropertiesCircleZPCGenerator sketch centre no plane --fr': (1,),
    'MPropertiesCircleZPCGenerator sketch centre no plane --mc': (1,),
    'MPropertiesCircleZPCGenerator sketch radius general --fr': (3,),
    'MPropertiesCircleZPCGenerator sketch radius general --mc': (3,),
}
ERRORS = (Mismatch, tokenize.TokenError, ValueError, TypeError, SyntaxError, KeyError, IndexError, sp.SympifyError,
          sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
