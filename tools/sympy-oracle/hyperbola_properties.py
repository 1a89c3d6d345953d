"""Checks the hyperbola-properties questions against SymPy.

`PROBE generate MPropertiesHyperbolasZPCGenerator ...` prints one question a
line as JSON, for every preset, option sets that reach every single
property in every given form and what the presets leave out, and both
answer formats. A graph prints as the text of its label and, under
"figures" (and "workShape", "answerShape"), as its description, which names
the hyperbola drawn ("a hyperbola centered at (h, k) opening left and right
with semi-axes p along x and q along y"), the lines on it and the marked
points.

For every question:
- the prompt's equation is reduced to the centre (h, k), the squared
  semi-axes along x and y and the opening; it is in the form the options
  give (standard: two squared terms over their denominators = 1; general
  conic form: whole coefficients without a common factor = 0; "Any" either
  or with the terms shuffled between the sides), no coefficient above 800
  unless in standard form, opening as the orientation asks, at the origin
  when asked, its central rectangle within -5..5 when a sketch is asked;
- every answer line equals what SymPy works out from that equation, in the
  order asked and captioned when two are asked or a sketch is made: the
  vertices a from the centre along the transverse axis, the foci
  c = sqrt(a^2 + b^2) from it, the asymptotes through the centre with slopes
  +-(semi-axis along y)/(semi-axis along x), that is +-b/a or +-a/b, the
  direction of opening, the transverse axis 2a, the conjugate axis 2b, the
  latus rectum 2b^2/a (each with its unit), the eccentricity c/a exactly and
  to three decimals;
- a sketch draws that hyperbola, with the asymptotes where the central
  rectangle or marked asymptotes are asked and with exactly the asked
  vertices and foci marked; the blank plane is empty and the red key draws
  the same hyperbola; without a sketch there is no graph;
- the texts name what is asked;
- every wrong choice differs from the answer: another hyperbola within the
  plane for a sketch, other values otherwise; the direction alone has the
  other direction as its one wrong choice.

Every disagreement fails the run.
"""

import re
import tokenize

import sympy as sp

from circles import sides
from ellipses import BRACKETED, POINT_PHRASE, parse_pair, read_length, rounded_value, same_number
from hyperbolas import (HYPERBOLA_PHRASE, LINE_POINT, X, Y, general_coefficients, is_standard, reduce_hyperbola,
                        same, same_point)
from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MPropertiesHyperbolasZPCGenerator"
# Lines through points off the whole grid are described by points rounded
# to hundredths.
LINE_PHRASE = re.compile(r"a line passing (?:approximately )?through (.*?)(?=; an? |\.$)")
TOLERANCE = 0.006
COEFFICIENT_BOUND = 800

# Saved order: multiple choice, given form, orientation, centre at origin,
# blank graph, sketch, central rectangle, vertices, foci, asymptotes,
# direction, conjugate axis, transverse axis, latus rectum, eccentricity,
# marks.
PRESETS = {
    "easy": (0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    "medium": (0, 1, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0),
    "hard": (0, 2, 2, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0),
}
GIVEN_FORMS = ("Standard Form", "General Conic Form", "Any Form")
# (option index, caption, name in the texts), in the answer's order.
PROPERTY_ROWS = (
    (7, "Vertices", "vertices"),
    (8, "Foci", "foci"),
    (9, "Asym.", "asymptotes"),
    (10, "Opens", "direction of opening"),
    (12, "Transverse Axis", "length of the transverse axis"),
    (11, "Conjugate Axis", "length of the conjugate axis"),
    (13, "Latus Rectum", "length of the latus rectum"),
    (14, "Eccentricity", "eccentricity"),
)
# Captions whose value takes two lines: always, or beside a graph.
STACKED_ALWAYS = {"Asym."}
STACKED_BESIDE_GRAPH = {"Vertices", "Foci"}


def single(index, form, orientation, sketch=0, origin=0):
    values = [0, form, orientation, origin, sketch, sketch, sketch, 0, 0, 0, 0, 0, 0, 0, 0, 0]
    values[index] = 1
    return tuple(values)


def records():
    """Every single property in every given form, with and without a
    sketch, the orientation turning; then what no such row reaches."""
    out = []
    for index, _, name in PROPERTY_ROWS:
        for form in range(3):
            orientation = (index + form) % 3
            out.append(("%s only form %d" % (name, form), single(index, form, orientation, 0, int(form == 1))))
        out.append(("sketch %s" % name, single(index, index % 3, (index + 1) % 3, 1, index % 2)))
    out += [
        ("everything no sketch", (0, 2, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0)),
        ("everything marked sketch", (0, 2, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)),
        ("marked no rectangle no plane", (0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1)),
        ("sketch only up down", (0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)),
        ("two properties origin", (0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0)),
        # Stored records the panel never makes.
        ("nothing asked", (0, 2, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1)),
        ("plane without sketch", (0, 0, 2, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0)),
    ]
    return out


class Shape:
    """The hyperbola of the prompt with the values SymPy derives."""

    def __init__(self, hyperbola):
        self.hyperbola = hyperbola
        H = hyperbola
        self.a, self.b, self.c = H.a, H.b, sp.sqrt(H.P + H.Q)

    def along(self, distance):
        H = self.hyperbola
        if H.horizontal:
            return (H.h + distance, H.k), (H.h - distance, H.k)
        return (H.h, H.k + distance), (H.h, H.k - distance)

    def numbers(self):
        H = self.hyperbola
        return (float(H.h), float(H.k), float(H.p), float(H.q), H.horizontal)


def asked_rows(options):
    return [row for row in PROPERTY_ROWS if options[row[0]]]


def asks_sketch(options):
    return bool(options[5] or not asked_rows(options))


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
        return "Graph: ", "Graph each equation.", "Graphing Hyperbolas Given " + form
    if sketch:
        description = ("Hyperbolas: Graphing + Finding the " + joined) if len(joined) <= 15 else \
            "Hyperbolas: Graphing + Finding Properties"
        return ("Graph then find the %s: " % joined, "Identify the %s of each.  Then sketch the graph." % joined,
                description)
    description = ("Hyperbolas: Find the " + joined) if len(joined) <= 30 else "Finding Properties of Hyperbolas"
    return "Find the %s: " % joined, "Identify the %s of each." % joined, description


def property_values(text, options, sketch):
    """{caption: [lines of its value]} of a properties answer."""
    rows = asked_rows(options)
    captions = len(rows) > 1 or sketch
    lines = [line for line in text.split("\r\n") if line]
    out = {}
    index = 0
    for _, caption, _ in rows:
        if index >= len(lines):
            raise Mismatch("%r ends before %s" % (text, caption))
        line = lines[index]
        if captions:
            head = caption + " " if caption == "Opens" else caption + ": "
            if not line.startswith(head):
                raise Mismatch("line %d of %r is not captioned %s" % (index, text, caption))
            line = line[len(head):]
        elif ": " in line:
            raise Mismatch("a single property is captioned: %r" % line)
        value = [line]
        index += 1
        if caption in STACKED_ALWAYS or (sketch and caption in STACKED_BESIDE_GRAPH):
            if index >= len(lines):
                raise Mismatch("%s has one line: %r" % (caption, text))
            value.append(lines[index])
            index += 1
        out[caption] = value
    if index != len(lines):
        raise Mismatch("%d lines more than asked in %r" % (len(lines) - index, text))
    return out


def read_points(lines, what):
    points = [parse_pair(item) for line in lines for item in BRACKETED.findall(line)]
    if len(points) != 2:
        raise Mismatch("%s: %d points in %r" % (what, len(points), lines))
    return points


def same_pair(shown, wanted, what):
    if not ((same_point(shown[0], wanted[0]) and same_point(shown[1], wanted[1]))
            or (same_point(shown[0], wanted[1]) and same_point(shown[1], wanted[0]))):
        raise Mismatch("%s %s, SymPy gives %s" % (what, shown, wanted))


def check_asymptotes(lines, shape, what):
    H = shape.hyperbola
    slope = H.q / H.p
    slopes = []
    for line in lines:
        items = BRACKETED.findall(line)
        if len(items) != 1 or BRACKETED.sub("", line).strip():
            raise Mismatch("%s line %r is not one equation" % (what, line))
        left, right = sides("[" + items[0] + "]")
        if left != Y or Y in right.free_symbols:
            raise Mismatch("%s %r is not solved for y" % (what, items[0]))
        got = sp.diff(right, X)
        if sp.diff(got, X) != 0:
            raise Mismatch("%s %r is not a line" % (what, items[0]))
        if not same(right.subs(X, H.h), H.k):
            raise Mismatch("%s %r misses the centre (%s, %s)" % (what, items[0], H.h, H.k))
        slopes.append(got)
    if not (same(slopes[0], slope) and same(slopes[1], -slope)):
        raise Mismatch("%s slopes %s, SymPy gives +-%s" % (what, slopes, slope))


def check_property_values(values, shape, what):
    H = shape.hyperbola
    for caption, lines in values.items():
        name = "%s %s" % (what, caption)
        if caption == "Vertices":
            same_pair(read_points(lines, name), shape.along(shape.a), name)
        elif caption == "Foci":
            same_pair(read_points(lines, name), shape.along(shape.c), name)
        elif caption == "Asym.":
            check_asymptotes(lines, shape, name)
        elif caption == "Opens":
            wanted = "left/right" if H.horizontal else "up/down"
            if lines[0].strip() != wanted:
                raise Mismatch("%s %r, SymPy gives %s" % (name, lines[0], wanted))
        elif caption == "Eccentricity":
            items = BRACKETED.findall(lines[0])
            if len(items) != 1:
                raise Mismatch("%s %r" % (name, lines[0]))
            rounded_value(items[0], sp.simplify(shape.c / shape.a), name)
        else:
            wanted = {"Transverse Axis": 2 * shape.a, "Conjugate Axis": 2 * shape.b,
                      "Latus Rectum": 2 * shape.b**2 / shape.a}[caption]
            if not same(read_length(lines[0], name), wanted):
                raise Mismatch("%s %r, SymPy gives %s" % (name, lines[0], wanted))


def values_differ(values, shape):
    try:
        check_property_values(values, shape, "choice")
    except Mismatch:
        return True
    return False


def drawn_hyperbolas(description):
    return [(float(h), float(k), float(p), float(q), opening == "left and right")
            for h, k, opening, p, q in HYPERBOLA_PHRASE.findall(description or "")]


def same_drawn(one, other):
    return one[4] == other[4] and all(same_number(a, b) for a, b in zip(one[:4], other[:4]))


def draws(description, shape, what):
    drawn = drawn_hyperbolas(description)
    if len(drawn) != 1:
        raise Mismatch("%s: %d hyperbolas drawn in %r" % (what, len(drawn), description))
    if not same_drawn(drawn[0], shape.numbers()):
        raise Mismatch("%s draws %s, not %s" % (what, drawn[0], shape.numbers()))
    return drawn[0]


def check_guides(description, numbers, wanted, what):
    """The lines drawn are the two asymptotes when `wanted`, else none."""
    lines = LINE_PHRASE.findall(description)
    if not wanted:
        if lines:
            raise Mismatch("%s: %d lines drawn, none asked" % (what, len(lines)))
        return
    if len(lines) != 2:
        raise Mismatch("%s: %d lines, not the two asymptotes" % (what, len(lines)))
    h, k, p, q, _ = numbers
    slopes = set()
    for line in lines:
        points = [(float(x), float(y)) for x, y in LINE_POINT.findall(line)]
        if len(points) < 2:
            raise Mismatch("%s: a line of %d points" % (what, len(points)))
        for sign in (1, -1):
            if all(abs((y - k) - sign * q / p * (x - h)) <= TOLERANCE for x, y in points):
                slopes.add(sign)
    if slopes != {1, -1}:
        raise Mismatch("%s: the lines are not the asymptotes" % what)


def check_marks(description, shape, options, what):
    marks = [(float(x), float(y)) for x, y in POINT_PHRASE.findall(description)]
    wanted = []
    if options[15]:
        if options[7]:
            wanted += shape.along(shape.a)
        if options[8]:
            wanted += shape.along(shape.c)
    wanted = [(float(x), float(y)) for x, y in wanted]
    if len(marks) != len(wanted) or not all(
            any(same_number(m[0], w[0]) and same_number(m[1], w[1]) for m in marks) for w in wanted):
        raise Mismatch("%s marks %s, not %s" % (what, marks, wanted))


def within(numbers, room, what):
    h, k, p, q, _ = numbers
    if abs(h) + p > room + 1e-9 or abs(k) + q > room + 1e-9:
        raise Mismatch("%s: the central rectangle of %s leaves -%d..%d" % (what, numbers, room, room))


def one_figure(item, what):
    figures = item.get("figures") or []
    if len(figures) != 1:
        raise Mismatch("%s: %d figures" % (what, len(figures)))
    return figures[0]


def check_prompt(question, options, sketch):
    prompt = question["prompt"]["typed"]
    left, right = sides(prompt)
    hyperbola = reduce_hyperbola(left, right)
    form = options[1]
    standard = is_standard(left, right, hyperbola)
    general = general_coefficients(left, right) is not None
    if form == 0 and not standard:
        raise Mismatch("prompt %r is not in standard form" % prompt)
    if form == 1 and not general:
        raise Mismatch("prompt %r is not in general conic form" % prompt)
    if not standard:
        coefficients = sp.Poly(sp.expand(left - right), X, Y).coeffs()
        if max(abs(c) for c in coefficients) > COEFFICIENT_BOUND:
            raise Mismatch("a coefficient of %r exceeds %d" % (prompt, COEFFICIENT_BOUND))
    orientation = options[2]
    if orientation in (0, 1) and hyperbola.horizontal != (orientation == 1):
        raise Mismatch("%r opens %s against the orientation asked" % (prompt, "left/right" if hyperbola.horizontal
                                                                      else "up/down"))
    if options[3] and not (same(hyperbola.h, 0) and same(hyperbola.k, 0)):
        raise Mismatch("centre (%s, %s) with centre at origin" % (hyperbola.h, hyperbola.k))
    shape = Shape(hyperbola)
    if sketch:
        within(shape.numbers(), 5, "the prompt")
    return shape


def check_question(question, options):
    rows = asked_rows(options)
    sketch = asks_sketch(options)
    label, directions, description = property_texts(options, sketch)
    if question["leadIn"] != label:
        raise Mismatch("lead-in %r, not %r" % (question["leadIn"], label))
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"].lower() != fitted_description(description).lower():
        raise Mismatch("description %r" % question["description"])
    shape = check_prompt(question, options, sketch)

    answer = question["answer"]
    choices = question["choices"]
    direction_alone = len(rows) == 1 and rows[0][1] == "Opens" and not sketch
    if choices:
        # A page holds at least two of many-lined answers.
        fewest = 2 if direction_alone or answer["typed"].count("\r\n") >= 4 else 4
        if not fewest <= len(choices) <= (2 if direction_alone else 5):
            raise Mismatch("%d choices" % len(choices))
        if choices[question["correct"]] != answer:
            raise Mismatch("the correct choice is not the answer")
    if rows:
        check_property_values(property_values(answer["typed"], options, sketch), shape, "answer")
    elif answer["typed"]:
        raise Mismatch("properties %r with none asked" % answer["typed"])

    guides = bool(options[6]) or bool(options[15] and options[9])
    if sketch:
        figure = one_figure(answer, "answer")
        check_guides(figure, draws(figure, shape, "answer"), guides, "answer")
        check_marks(figure, shape, options, "answer")
        if options[4]:
            if not question.get("workShape", "").startswith("An empty coordinate plane"):
                raise Mismatch("blank plane %r" % question.get("workShape"))
            overlay = question.get("answerShape", "")
            check_guides(overlay, draws(overlay, shape, "overlay"), guides, "overlay")
            check_marks(overlay, shape, options, "overlay")
        elif "workShape" in question or "answerShape" in question:
            raise Mismatch("a plane without a blank graph asked")
    elif "workShape" in question or "answerShape" in question or answer.get("figures"):
        raise Mismatch("a graph without a sketch asked")

    for i, choice in enumerate(choices):
        if i == question["correct"]:
            continue
        what = "choice %d" % i
        if sketch:
            figure = one_figure(choice, what)
            drawn = drawn_hyperbolas(figure)
            if len(drawn) != 1:
                raise Mismatch("%s draws %d hyperbolas" % (what, len(drawn)))
            if same_drawn(drawn[0], shape.numbers()):
                raise Mismatch("%s draws the answer's hyperbola" % what)
            within(drawn[0], 6, what)
        elif direction_alone:
            if choice["typed"].strip() == answer["typed"].strip() or \
                    choice["typed"].strip() not in ("up/down", "left/right"):
                raise Mismatch("%s %r beside the answer %r" % (what, choice["typed"], answer["typed"]))
        elif not values_differ(property_values(choice["typed"], options, sketch), shape):
            raise Mismatch("%s states the answer's values: %r" % (what, choice["typed"]))


SETTINGS = [Setting(CLASS, ("--preset", name), name, values) for name, values in PRESETS.items()]
SETTINGS += [Setting(CLASS, ("--options", ",".join(map(str, values))), label, values, 4)
             for label, values in records()]
COUNT = 6
# Drawn by `run_all.py PROBE --choose-seeds 0 hyperbola_properties` from the seeds chosen by
# `--choose-seeds 30 hyperbola_properties`.
CI_SEEDS = {
    'MPropertiesHyperbolasZPCGenerator asymptotes only form 0 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator asymptotes only form 0 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator asymptotes only form 1 --fr': (4,),
    'MPropertiesHyperbolasZPCGenerator asymptotes only form 1 --mc': (4,),
    'MPropertiesHyperbolasZPCGenerator asymptotes only form 2 --fr': (5,),
    'MPropertiesHyperbolasZPCGenerator asymptotes only form 2 --mc': (5,),
    'MPropertiesHyperbolasZPCGenerator direction of opening only form 0 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator direction of opening only form 0 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator direction of opening only form 1 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator direction of opening only form 1 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator direction of opening only form 2 --fr': (2,),
    'MPropertiesHyperbolasZPCGenerator direction of opening only form 2 --mc': (2,),
    'MPropertiesHyperbolasZPCGenerator easy --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator easy --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator eccentricity only form 0 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator eccentricity only form 0 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator eccentricity only form 1 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator eccentricity only form 1 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator eccentricity only form 2 --fr': (3,),
    'MPropertiesHyperbolasZPCGenerator eccentricity only form 2 --mc': (3,),
    'MPropertiesHyperbolasZPCGenerator everything marked sketch --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator everything marked sketch --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator everything no sketch --fr': (7,),
    'MPropertiesHyperbolasZPCGenerator everything no sketch --mc': (7,),
    'MPropertiesHyperbolasZPCGenerator foci only form 0 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator foci only form 0 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator foci only form 1 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator foci only form 1 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator foci only form 2 --fr': (4,),
    'MPropertiesHyperbolasZPCGenerator foci only form 2 --mc': (4,),
    'MPropertiesHyperbolasZPCGenerator hard --fr': (2,),
    'MPropertiesHyperbolasZPCGenerator hard --mc': (2,),
    'MPropertiesHyperbolasZPCGenerator length of the conjugate axis only form 0 --fr': (3,),
    'MPropertiesHyperbolasZPCGenerator length of the conjugate axis only form 0 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the conjugate axis only form 1 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the conjugate axis only form 1 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the conjugate axis only form 2 --fr': (2,),
    'MPropertiesHyperbolasZPCGenerator length of the conjugate axis only form 2 --mc': (2,),
    'MPropertiesHyperbolasZPCGenerator length of the latus rectum only form 0 --fr': (2,),
    'MPropertiesHyperbolasZPCGenerator length of the latus rectum only form 0 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the latus rectum only form 1 --fr': (2,),
    'MPropertiesHyperbolasZPCGenerator length of the latus rectum only form 1 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the latus rectum only form 2 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the latus rectum only form 2 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the transverse axis only form 0 --fr': (3,),
    'MPropertiesHyperbolasZPCGenerator length of the transverse axis only form 0 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the transverse axis only form 1 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the transverse axis only form 1 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the transverse axis only form 2 --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator length of the transverse axis only form 2 --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator marked no rectangle no plane --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator marked no rectangle no plane --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator medium --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator medium --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator nothing asked --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator nothing asked --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator plane without sketch --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator plane without sketch --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch asymptotes --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch asymptotes --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch direction of opening --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch direction of opening --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch eccentricity --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch eccentricity --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch foci --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch foci --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch length of the conjugate axis --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch length of the conjugate axis --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch length of the latus rectum --fr': (3,),
    'MPropertiesHyperbolasZPCGenerator sketch length of the latus rectum --mc': (3,),
    'MPropertiesHyperbolasZPCGenerator sketch length of the transverse axis --fr': (3,),
    'MPropertiesHyperbolasZPCGenerator sketch length of the transverse axis --mc': (3,),
    'MPropertiesHyperbolasZPCGenerator sketch only up down --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch only up down --mc': (1,),
    'MPropertiesHyperbolasZPCGenerator sketch vertices --fr': (3,),
    'MPropertiesHyperbolasZPCGenerator sketch vertices --mc': (3,),
    'MPropertiesHyperbolasZPCGenerator two properties origin --fr': (1,),
    'MPropertiesHyperbolasZPCGenerator two properties origin --mc': (7,),
    'MPropertiesHyperbolasZPCGenerator vertices only form 0 --fr': (3,),
    'MPropertiesHyperbolasZPCGenerator vertices only form 0 --mc': (3,),
    'MPropertiesHyperbolasZPCGenerator vertices only form 1 --fr': (3,),
    'MPropertiesHyperbolasZPCGenerator vertices only form 1 --mc': (3,),
    'MPropertiesHyperbolasZPCGenerator vertices only form 2 --fr': (6,),
    'MPropertiesHyperbolasZPCGenerator vertices only form 2 --mc': (6,),
}
ERRORS = (Mismatch, tokenize.TokenError, ValueError, TypeError, SyntaxError, KeyError, IndexError, AttributeError,
          sp.SympifyError, sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
