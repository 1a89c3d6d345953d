"""Checks the cross-product questions against SymPy.

`PROBE generate MVector3DCrossGenerator ...` prints one question a line as
JSON, for the three presets and for saved options that reach every given
form, vector format and kind, in both answer formats. The vectors are read
again from the prompt: their components (component form or a linear
combination of i, j and k), or the points, the vectors running between the
points the prompt's names join (for a triangle given by its vertices, two
of its edges from the first vertex). Then:

- a cross product equals u x v; a perpendicular vector is not zero and has
  a zero dot product with both vectors;
- a parallelogram's area equals |u x v|, a triangle's half of it, a
  parallelepiped's volume |w . (u x v)|; the exact form and its decimal
  agree (an integer alone; = and the value when it has at most three
  decimals, else ~= and the value to three decimals), with the square or
  cubic units;
- vectors are written in the form the options ask for, and none reads 0;
- the directions and the description are those of the kind;
- every wrong choice is well formed and differs from the answer; a wrong
  perpendicular vector is not perpendicular to both vectors.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import implicit_multiplication_application, parse_expr, standard_transformations

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

COUNT = 10
CLS = "MVector3DCrossGenerator"
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)
KINDS = ("cross", "perpendicular", "triangle", "parallelogram", "volume")
DIRECTIONS = (
    "Find the cross product of the given vectors.",
    "Find a vector that is perpendicular to the given vectors.",
    "Find the area of a triangle with the given vectors as two adjacent sides.",
    "Find the area of a parallelogram with the given vectors as two adjacent sides.",
    "Find the volume of a parallelepiped with the given vectors as adjacent edges.",
)
VERTICES_DIRECTIONS = "Find the area of a triangle with the given vertices."
DESCRIPTIONS = (
    "3D Vectors: Cross Product",
    "3D Vectors: Perpendicular Vector",
    "3D Vectors: Area of Triangle",
    "3D Vectors: Area of Parallelogram",
    "3D Vectors: Volume of Parallelepiped",
)
LABELS = (
    "Find cross product: ",
    "Find a perpendicular vector: ",
    "Find the area of triangle with vectors as adjacent sides: ",
    "Find the area of parallelogram with vectors as adjacent sides: ",
    "Find the volume of parallelepiped with vectors as adjacent edges: ",
)
PRESETS = {"easy": 0, "medium": 3, "hard": 4}

INT = r"(-?\d+)"
POINT = r"\[(\w)\] = \[\(" + INT + ", " + INT + ", " + INT + r"\)\]"
VECTOR_LINE = re.compile(r"^\[vector\((\w)\) = (.*)\]$")
NAME = r"\[vector\((\w)(\w)?\)\]"
NAMES_LINE = {
    0: re.compile("^" + NAME + " \u00d7 " + NAME + "$"),
    1: re.compile("^" + NAME + " and " + NAME + "$"),
    3: re.compile("^" + NAME + " and " + NAME + "$"),
    4: re.compile("^" + NAME + ", " + NAME + ", and " + NAME + "$"),
}
GIVEN_LINE = re.compile(r"^Given:  " + POINT + "   " + POINT + "$")
SECOND_LINE = re.compile(r"^ {13}" + POINT + "(?:   " + POINT + ")?$")
POINT_LINE = re.compile("^" + POINT + "$")
COMPONENTS = re.compile(r"^vector\(" + INT + ", " + INT + ", " + INT + r"\)$")
UNITS = {2: "  [unit ((s) ^ 2)]", 3: "  [unit ((s) ^ 2)]", 4: "  [unit ((s) ^ 3)]"}


def cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def dot(u, v):
    return sum(a * b for a, b in zip(u, v))


def minus(a, b):
    return tuple(x - y for x, y in zip(a, b))


def read_vector(text, linear):
    """The three integer components of a written vector."""
    if not linear:
        match = COMPONENTS.match(text)
        if not match:
            raise Mismatch("not a component form: %r" % text)
        return tuple(int(g) for g in match.groups())
    if "vector(" in text.replace("vector(i)", "").replace("vector(j)", "").replace("vector(k)", ""):
        raise Mismatch("not a combination of i, j and k: %r" % text)
    if not any(unit in text for unit in ("vector(i)", "vector(j)", "vector(k)")):
        raise Mismatch("no i, j or k in %r" % text)
    i, j, k = sp.symbols("I_ J_ K_")
    e = sp.expand(parse_expr(text.replace("vector(i)", "I_").replace("vector(j)", "J_").replace("vector(k)", "K_"),
                             transformations=TRANSFORMS))
    parts = (e.coeff(i), e.coeff(j), e.coeff(k))
    if sp.expand(e - parts[0] * i - parts[1] * j - parts[2] * k) != 0:
        raise Mismatch("%r is no combination of i, j and k" % text)
    if any(not p.is_Integer for p in parts):
        raise Mismatch("coefficients that are not integers: %r" % text)
    return tuple(int(p) for p in parts)


def one_item(text):
    if not (text.startswith("[") and text.endswith("]")) or "]" in text[1:-1]:
        raise Mismatch("not one item: %r" % text)
    return text[1:-1]


def read_measure(text, kind):
    """The exact value of an area or volume line, checked against its
    decimal."""
    units = UNITS[kind]
    if not text.endswith(units):
        raise Mismatch("no %r after %r" % (units, text))
    body = text[: -len(units)]
    if re.fullmatch(r"\[\d+\]", body):
        return sp.Integer(int(body[1:-1]))
    inner = one_item(body)
    for mark in (" = ", " ~= "):
        if mark in inner:
            left, right = inner.split(mark)
            exact = parse_expr(left.replace("root(2, ", "sqrt("), transformations=TRANSFORMS)
            shown = sp.Rational(right)
            if exact.is_Integer or not exact.is_positive:
                raise Mismatch("an integer or a value not positive shown with a decimal: %r" % text)
            rounded = sp.Rational(round(float(exact) * 1000)) / 1000
            if mark == " = " and sp.simplify(exact - shown) != 0:
                raise Mismatch("%r: the value is not exact" % text)
            if mark == " ~= " and (shown != rounded or sp.simplify(exact - shown) == 0):
                raise Mismatch("%r: not the value to 0.001" % text)
            return exact
    raise Mismatch("not an area or volume: %r" % text)


def read_prompt(prompt, context):
    """The vectors u, v (and w) the question gives."""
    given, linear, kind = context
    lines = prompt["typed"].split("\r\n")
    if given == 0:
        vectors = []
        names = []
        if kind == 0:
            match = NAMES_LINE[0].match(lines[0])
            if not match or match.group(2) or match.group(4):
                raise Mismatch("not a cross product of two named vectors: %r" % lines[0])
            names = [match.group(1), match.group(3)]
            lines = lines[1:]
        wanted = 3 if kind == 4 else 2
        if len(lines) != wanted:
            raise Mismatch("%d vector lines where %d are given" % (len(lines), wanted))
        letters = []
        for line in lines:
            match = VECTOR_LINE.match(line)
            if not match:
                raise Mismatch("not a vector line: %r" % line)
            letters.append(match.group(1))
            vectors.append(read_vector(match.group(2), linear))
        if "".join(letters) not in ("abc", "uvw", "ab", "uv"):
            raise Mismatch("vector names %r" % letters)
        if names and names != letters:
            raise Mismatch("the product names %r, the lines %r" % (names, letters))
        for vector in vectors:
            if vector == (0, 0, 0) or max(abs(c) for c in vector) > 9:
                raise Mismatch("a given vector out of range: %r" % (vector,))
        if len(set(vectors)) != len(vectors):
            raise Mismatch("two equal given vectors")
        return vectors
    points = {}

    def take(match, offset=0):
        for at in range(offset, len(match.groups()), 4):
            if match.group(at + 1) is None:
                continue
            letter = match.group(at + 1)
            points[letter] = tuple(int(match.group(at + n)) for n in (2, 3, 4))

    if kind == 2:
        if len(lines) != 3:
            raise Mismatch("%d lines of vertices" % len(lines))
        order = []
        for line in lines:
            match = POINT_LINE.match(line)
            if not match:
                raise Mismatch("not a vertex: %r" % line)
            take(match)
            order.append(match.group(1))
        check_points(points, order, 3)
        a, b, c = (points[n] for n in order)
        return [minus(b, a), minus(c, a)]
    if len(lines) != 3:
        raise Mismatch("%d prompt lines" % len(lines))
    names = NAMES_LINE[kind].match(lines[0])
    if not names:
        raise Mismatch("not the names of the kind: %r" % lines[0])
    first = GIVEN_LINE.match(lines[1])
    second = SECOND_LINE.match(lines[2])
    if not first or not second:
        raise Mismatch("not the given points: %r" % lines[1:])
    take(first)
    take(second)
    four = kind in (0, 4)
    if (second.group(5) is not None) != four:
        raise Mismatch("%s points" % ("three" if four else "four"))
    order = [first.group(1), first.group(5), second.group(1)] + ([second.group(5)] if four else [])
    check_points(points, order, 4 if four else 3)
    pairs = [(names.group(n), names.group(n + 1)) for n in range(1, len(names.groups()), 2)]
    expected = [(order[a], order[b]) for a, b in ([(0, 1), (2, 3)] if kind == 0 else
                                                   [(0, 1), (0, 2)] if kind in (1, 3) else [(0, 1), (0, 2), (0, 3)])]
    if pairs != expected:
        raise Mismatch("the vectors %r are not %r" % (pairs, expected))
    return [minus(points[b], points[a]) for a, b in pairs]


def check_points(points, order, count):
    if len(points) != count or len(set(order)) != count:
        raise Mismatch("points %r" % (order,))
    if "".join(order) not in (("ABCD", "PQRS", "TXYZ") if count == 4 else ("ABC", "DPQ", "RST", "XYZ")):
        raise Mismatch("point letters %r" % (order,))
    if len(set(points.values())) != count:
        raise Mismatch("two equal points")
    if any(abs(c) > 9 for p in points.values() for c in p):
        raise Mismatch("a coordinate out of range")


def meaning(math_list, context):
    """What a choice says: a vector or an exact measure."""
    given, linear, kind = context
    text = math_list["typed"]
    if "\r\n" in text:
        raise Mismatch("an answer of several lines: %r" % text)
    if kind in (0, 1):
        vector = read_vector(one_item(text), linear)
        if vector == (0, 0, 0):
            raise Mismatch("a zero vector: %r" % text)
        return vector
    return read_measure(text, kind)


def check_question(question, context):
    given, linear, kind = context
    vectors = read_prompt(question["prompt"], context)
    u, v = vectors[0], vectors[1]
    c = cross(u, v)
    answer = meaning(question["answer"], context)
    if kind == 0 and answer != c:
        raise Mismatch("%r is not u x v = %r" % (answer, c))
    if kind == 1 and (dot(answer, u) != 0 or dot(answer, v) != 0):
        raise Mismatch("%r is not perpendicular to %r and %r" % (answer, u, v))
    if kind in (2, 3):
        want = sp.sqrt(dot(c, c)) / (2 if kind == 2 else 1)
        if want == 0 or sp.simplify(answer - want) != 0:
            raise Mismatch("area %s is not %s" % (answer, want))
    if kind == 4:
        want = abs(dot(vectors[2], c))
        if want == 0 or answer != want:
            raise Mismatch("volume %s is not %s" % (answer, want))
    directions = VERTICES_DIRECTIONS if kind == 2 and given == 1 else DIRECTIONS[kind]
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[kind]:
        raise Mismatch("description %r" % question["description"])
    if question.get("leadIn", LABELS[kind]) != LABELS[kind]:
        raise Mismatch("label %r" % question.get("leadIn"))
    if question["correct"] < 0:
        return
    choices = question["choices"]
    if not 2 <= len(choices) <= 5:
        raise Mismatch("%d choices" % len(choices))
    meanings = [meaning(choice, context) for choice in choices]
    if meanings[question["correct"]] != answer:
        raise Mismatch("the marked choice is not the answer")
    for index, value in enumerate(meanings):
        if index == question["correct"]:
            continue
        if kind == 1 and dot(value, u) == 0 and dot(value, v) == 0:
            raise Mismatch("wrong choice %d %r is perpendicular to both" % (index, value))
        if kind in (0, 1) and value == answer or kind > 1 and sp.simplify(value - answer) == 0:
            raise Mismatch("wrong choice %d equals the answer" % index)
    for i in range(len(meanings)):
        for j in range(i + 1, len(meanings)):
            if meanings[i] == meanings[j]:
                raise Mismatch("choices %d and %d are the same" % (i, j))


OPTION_SETS = [(given, linear, kind) for given in (0, 1) for linear in (0, 1) for kind in range(5)]
SETTINGS = (
    [Setting(CLS, ("--preset", name), name, (0, 0, kind)) for name, kind in PRESETS.items()]
    + [Setting(CLS, ("--options", "0,%d,%d,%d" % o), "%s %s %s" % (("components", "points")[o[0]],
                                                                    ("component", "linear")[o[1]], KINDS[o[2]]),
               o, 4)
       for o in OPTION_SETS]
)
CI_SEEDS = {
    'MVector3DCrossGenerator components component cross --fr': (1,),
    'MVector3DCrossGenerator components component cross --mc': (1,),
    'MVector3DCrossGenerator components component parallelogram --fr': (1,),
    'MVector3DCrossGenerator components component parallelogram --mc': (1,),
    'MVector3DCrossGenerator components component perpendicular --fr': (1,),
    'MVector3DCrossGenerator components component perpendicular --mc': (1,),
    'MVector3DCrossGenerator components component triangle --fr': (1,),
    'MVector3DCrossGenerator components component triangle --mc': (7,),
    'MVector3DCrossGenerator components component volume --fr': (1,),
    'MVector3DCrossGenerator components component volume --mc': (1,),
    'MVector3DCrossGenerator components linear cross --fr': (1,),
    'MVector3DCrossGenerator components linear cross --mc': (1,),
    'MVector3DCrossGenerator components linear parallelogram --fr': (1,),
    'MVector3DCrossGenerator components linear parallelogram --mc': (1,),
    'MVector3DCrossGenerator components linear perpendicular --fr': (1,),
    'MVector3DCrossGenerator components linear perpendicular --mc': (1,),
    'MVector3DCrossGenerator components linear triangle --fr': (1,),
    'MVector3DCrossGenerator components linear triangle --mc': (7,),
    'MVector3DCrossGenerator components linear volume --fr': (1,),
    'MVector3DCrossGenerator components linear volume --mc': (1,),
    'MVector3DCrossGenerator easy --fr': (1,),
    'MVector3DCrossGenerator easy --mc': (1,),
    'MVector3DCrossGenerator hard --fr': (1,),
    'MVector3DCrossGenerator hard --mc': (1,),
    'MVector3DCrossGenerator medium --fr': (1,),
    'MVector3DCrossGenerator medium --mc': (1,),
    'MVector3DCrossGenerator points component cross --fr': (1,),
    'MVector3DCrossGenerator points component cross --mc': (1,),
    'MVector3DCrossGenerator points component parallelogram --fr': (1,),
    'MVector3DCrossGenerator points component parallelogram --mc': (1,),
    'MVector3DCrossGenerator points component perpendicular --fr': (1,),
    'MVector3DCrossGenerator points component perpendicular --mc': (1,),
    'MVector3DCrossGenerator points component triangle --fr': (2,),
    'MVector3DCrossGenerator points component triangle --mc': (2,),
    'MVector3DCrossGenerator points component volume --fr': (1,),
    'MVector3DCrossGenerator points component volume --mc': (1,),
    'MVector3DCrossGenerator points linear cross --fr': (1,),
    'MVector3DCrossGenerator points linear cross --mc': (1,),
    'MVector3DCrossGenerator points linear parallelogram --fr': (1,),
    'MVector3DCrossGenerator points linear parallelogram --mc': (1,),
    'MVector3DCrossGenerator points linear perpendicular --fr': (1,),
    'MVector3DCrossGenerator points linear perpendicular --mc': (1,),
    'MVector3DCrossGenerator points linear triangle --fr': (2,),
    'MVector3DCrossGenerator points linear triangle --mc': (2,),
    'MVector3DCrossGenerator points linear volume --fr': (1,),
    'MVector3DCrossGenerator points linear volume --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, IndexError, AttributeError, SyntaxError,
          sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
