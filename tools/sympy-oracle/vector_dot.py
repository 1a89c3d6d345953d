"""Checks the dot-product questions and the catalogue's two topics of that
type against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets, each topic as the catalogue opens it, and saved options that reach
what no preset does (the linear-combination form, the parallel kind, the
projection written as a sum, the dot product on a graph, and a damaged
record that asks a graph of a projection), in both answer formats. The two
vectors u and v are read again from the prompt: their component forms, their
combinations of i and j, or the arrows of the drawn plane, each of which
must end at the tip its label names. Then:

- the dot product is x1 x2 + y1 y2;
- the angle is acos(u.v / (|u| |v|)) in degrees, to hundredths;
- "Parallel" exactly when x1 y2 - x2 y1 = 0 (and u.v is not 0),
  "Orthogonal" exactly when u.v = 0, else "Neither";
- the projection is (u.v / |v|^2) v, and when it is written as a sum, the
  line u = p + w has that p and w = u - p, orthogonal to v;
- the directions, description and lead-in are the kind's;
- the components are whole numbers in -9..9 (for the parallel kind one
  vector may be a multiple of such a vector), neither vector is zero, and
  apart from the parallel kind u and v differ;
- the marked choice is the answer, the choice count is the kind's, and no
  wrong choice means the same as the answer or as another choice.
"""

import math
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

COUNT = 10
CLASS = "MVectorDotGenerator"
DEGREE_SIGN = "\u00b0"
KIND_TEXTS = {
    0: ("Find the dot product of the given vectors.", "Vector: Dot Product", "Find the dot product: "),
    1: ("State if the two vectors are parallel, orthogonal, or neither.", "Vector: Parallel, Orthogonal",
        "Parallel, orthogonal, or neither: "),
    2: ("Find the measure of the angle between the two vectors.", "Angle Between Vectors",
        "Find the angle between vectors: "),
    3: ("Find the projection of u onto v.", "Vector Projection", "Find projection of u onto v: "),
}
WRITE_SUM_TEXTS = ("Find the projection of u onto v.  Then write u as the sum of two orthogonal vectors.",
                   "Vector Projection", "Find projection of u onto v, write u as sum of orthogonal vectors: ")
WORDS = ("Orthogonal", "Parallel", "Neither")
EQUATION = re.compile(r"^\[vector\((\w)\) = (.*)\]$")
PAIR = re.compile(r"^\[\((-?\d+), (-?\d+)\)\]$")
ANGLE = re.compile(r"^(\d+(?:\.\d+)?)\u00b0$")
AXIS_OVERHANG = 170.0


def context_of(form, kind, write_sum=False):
    return {"form": form, "kind": kind, "sum": write_sum}


def expression(text):
    text = text.replace("root(2, ", "sqrt(")
    try:
        return parse_expr(text, transformations=TRANSFORMS)
    except (SyntaxError, TypeError, sp.SympifyError) as error:
        raise Mismatch("cannot read %r: %s" % (text, error))


def split_top(text):
    parts, depth, start = [], 0, 0
    for i, ch in enumerate(text):
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return [p.strip() for p in parts]


def read_vector(text):
    """The two components of 'vector(a, b)'."""
    text = text.strip()
    if not (text.startswith("vector(") and text.endswith(")")):
        raise Mismatch("not a component form: %r" % text)
    parts = split_top(text[len("vector("):-1])
    if len(parts) != 2:
        raise Mismatch("not two components: %r" % text)
    return tuple(sp.nsimplify(expression(p)) for p in parts)


def read_ij(text):
    """The coefficients of i and j of a linear combination."""
    if "vector(i)" not in text and "vector(j)" not in text:
        raise Mismatch("no i or j in %r" % text)
    i, j = sp.symbols("I_ J_")
    e = sp.expand(expression(text.replace("vector(i)", "(I_)").replace("vector(j)", "(J_)")))
    x, y = e.coeff(i), e.coeff(j)
    if sp.simplify(e - x * i - y * j) != 0:
        raise Mismatch("%r is no combination of i and j" % text)
    return sp.nsimplify(x), sp.nsimplify(y)


def read_equations(typed, form):
    lines = typed.split("\r\n")
    if len(lines) != 2:
        raise Mismatch("not two equations: %r" % typed)
    vectors = []
    for line, name in zip(lines, "uv"):
        match = EQUATION.match(line)
        if not match or match.group(1) != name:
            raise Mismatch("not the equation of %s: %r" % (name, line))
        vectors.append(read_vector(match.group(2)) if form == 0 else read_ij(match.group(2)))
    return vectors


def read_plane(prompt):
    planes = prompt.get("vectorPlanes") or []
    if len(planes) != 1:
        raise Mismatch("%d planes in a graph prompt" % len(planes))
    plane = planes[0]
    unit = (plane["xAxis"][1] - AXIS_OVERHANG) / 10.0
    if abs(unit - 108.0) > 0.01:
        raise Mismatch("a plane of %s twips a unit" % unit)
    arrows, labels = plane["arrows"], plane["labels"]
    if len(arrows) != 2 or len(labels) != 2:
        raise Mismatch("the plane holds %d arrows and %d labels" % (len(arrows), len(labels)))
    vectors = []
    for arrow, label in zip(arrows, labels):
        match = PAIR.match(label)
        if not match:
            raise Mismatch("a tip label that is no point: %r" % label)
        tip = (int(match.group(1)), int(match.group(2)))
        if abs(arrow[0]) > 0.01 or abs(arrow[1]) > 0.01:
            raise Mismatch("an arrow that starts off the origin: %r" % arrow)
        if abs(arrow[2] / unit - tip[0]) > 0.02 or abs(arrow[3] / unit - tip[1]) > 0.02:
            raise Mismatch("the arrow %r does not end at its label %r" % (arrow, label))
        vectors.append(tuple(sp.Integer(c) for c in tip))
    # A plane's prompt shows nothing but the plane: its text is the labels.
    if prompt["typed"] != "\r\n".join(labels):
        raise Mismatch("a graph prompt with text of its own: %r" % prompt["typed"])
    return vectors


def read_prompt(prompt, context):
    if context["form"] == 2:
        return read_plane(prompt)
    if prompt.get("vectorPlanes"):
        raise Mismatch("a graph the options do not give")
    return read_equations(prompt["typed"], context["form"])


def whole_in_range(vector):
    return all(c.is_integer and abs(c) <= 9 for c in vector)


def check_vectors(u, v, kind):
    for w in (u, v):
        if all(c == 0 for c in w):
            raise Mismatch("the zero vector")
    if kind != 1:
        if not (whole_in_range(u) and whole_in_range(v)):
            raise Mismatch("components outside -9..9 or not whole: %s %s" % (u, v))
        if u == v:
            raise Mismatch("u and v are equal: %s" % (u,))
    elif not (whole_in_range(u) or whole_in_range(v)):
        raise Mismatch("neither vector has whole components in -9..9: %s %s" % (u, v))


def dot(u, v):
    return u[0] * v[0] + u[1] * v[1]


def angle_of(u, v):
    cosine = dot(u, v) / (sp.sqrt(dot(u, u)) * sp.sqrt(dot(v, v)))
    return float(sp.N(sp.acos(cosine) * 180 / sp.pi, 30))


def relation_of(u, v):
    if dot(u, v) == 0:
        return "Orthogonal"
    if u[0] * v[1] - v[0] * u[1] == 0:
        return "Parallel"
    return "Neither"


def projection_of(u, v):
    c = dot(u, v) / dot(v, v)
    return (sp.nsimplify(c * v[0]), sp.nsimplify(c * v[1]))


def read_sum(line):
    """(p, w) of the line 'u = p + w'."""
    match = EQUATION.match(line)
    if not match or match.group(1) != "u":
        raise Mismatch("not an equation for u: %r" % line)
    right = match.group(2)
    depth = 0
    for i, ch in enumerate(right):
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif depth == 0 and right.startswith(" + ", i):
            return read_vector(right[:i]), read_vector(right[i + 3:])
    raise Mismatch("not a sum of two vectors: %r" % line)


def meaning(math_list, context):
    """What a choice or answer states, as a comparable value."""
    typed = math_list["typed"]
    kind = context["kind"]
    if kind == 0:
        if not (typed.startswith("[") and typed.endswith("]")):
            raise Mismatch("not one number: %r" % typed)
        value = sp.nsimplify(expression(typed[1:-1]))
        if not value.is_integer:
            raise Mismatch("a dot product that is not whole: %r" % typed)
        return value
    if kind == 1:
        if typed not in WORDS:
            raise Mismatch("not one of the three words: %r" % typed)
        return typed
    if kind == 2:
        match = ANGLE.match(typed)
        if not match:
            raise Mismatch("not an angle in degrees: %r" % typed)
        value = float(match.group(1))
        if not 0 <= value <= 180 or round(value, 2) != value:
            raise Mismatch("an angle outside 0..180 or not in hundredths: %r" % typed)
        return value
    lines = typed.split("\r\n")
    if len(lines) != (2 if context["sum"] else 1):
        raise Mismatch("%d answer lines: %r" % (len(lines), typed))
    if not (lines[0].startswith("[") and lines[0].endswith("]")):
        raise Mismatch("not one vector: %r" % lines[0])
    p = read_vector(lines[0][1:-1])
    if not context["sum"]:
        return (p,)
    return (p, read_sum(lines[1]))


def check_answer(value, u, v, context):
    kind = context["kind"]
    if kind == 0:
        if value != dot(u, v):
            raise Mismatch("the dot product %s is not %s" % (value, dot(u, v)))
    elif kind == 1:
        if value != relation_of(u, v):
            raise Mismatch("%s where the vectors are %s" % (value, relation_of(u, v)))
    elif kind == 2:
        exact = angle_of(u, v)
        if abs(value - exact) > 0.005 + 1e-9:
            raise Mismatch("the angle %s is not %.6f to hundredths" % (value, exact))
    else:
        p = projection_of(u, v)
        if tuple(value[0]) != p:
            raise Mismatch("the projection %s is not %s" % (value[0], p))
        if context["sum"]:
            shown_p, w = value[1]
            if tuple(shown_p) != p:
                raise Mismatch("the sum's first vector %s is not the projection %s" % (shown_p, p))
            if (w[0] + p[0], w[1] + p[1]) != tuple(u) or dot(w, v) != 0:
                raise Mismatch("the sum %s + %s is not u = %s split along v" % (p, w, u))


def check_texts(question, context):
    texts = WRITE_SUM_TEXTS if context["kind"] == 3 and context["sum"] else KIND_TEXTS[context["kind"]]
    shown = (question.get("directions"), question.get("description"), question.get("leadIn"))
    if shown != texts:
        raise Mismatch("the texts %r are not the kind's %r" % (shown, texts))


def check_question(question, context):
    u, v = read_prompt(question["prompt"], context)
    check_vectors(u, v, context["kind"])
    answer = meaning(question["answer"], context)
    check_answer(answer, u, v, context)
    check_texts(question, context)
    if question["correct"] < 0:
        return
    choices = question["choices"]
    most = 3 if context["kind"] == 1 else 5
    if not 2 <= len(choices) <= most:
        raise Mismatch("%d choices where the kind offers %d" % (len(choices), most))
    meanings = [meaning(choice, context) for choice in choices]
    if meanings[question["correct"]] != answer:
        raise Mismatch("the marked choice is not the answer")
    for i in range(len(meanings)):
        for j in range(i + 1, len(meanings)):
            if meanings[i] == meanings[j]:
                raise Mismatch("choices %d and %d mean the same (the answer is %d)" % (i, j, question["correct"]))


def options_argument(write_sum, form, kind):
    return "0,b%d,%d,%d" % (write_sum, form, kind)


# Option sets no preset reaches: (label, saved values, what they build).
OPTION_SETS = (
    ("ij parallel", (0, 1, 1), context_of(1, 1)),
    ("ij angle", (0, 1, 2), context_of(1, 2)),
    ("projection sum", (1, 0, 3), context_of(0, 3, True)),
    ("ij projection sum", (1, 1, 3), context_of(1, 3, True)),
    ("graph dot", (0, 2, 0), context_of(2, 0)),
    # A damaged record: a graph of a projection, written as a sum. The
    # panel's rule makes it the angle on a graph.
    ("graph projection record", (1, 2, 3), context_of(2, 2)),
)
SETTINGS = (
    [Setting(CLASS, ("--preset", "easy"), "easy", context_of(0, 0)),
     Setting(CLASS, ("--preset", "medium"), "medium", context_of(2, 2)),
     Setting(CLASS, ("--preset", "hard"), "hard", context_of(0, 3)),
     Setting(CLASS, (), "own options", context_of(0, 0)),
     Setting("MVectorDotAngleGenerator", (), "own options", context_of(0, 2)),
     Setting("MVectorDotOrthagonalGenerator", (), "own options", context_of(0, 1))]
    + [Setting(CLASS, ("--options", options_argument(*values)), label, context, 4)
       for label, values, context in OPTION_SETS]
)
CI_SEEDS = {
    'MVectorDotAngleGenerator own options --fr': (1,),
    'MVectorDotAngleGenerator own options --mc': (1,),
    'MVectorDotGenerator easy --fr': (1,),
    'MVectorDotGenerator easy --mc': (1,),
    'MVectorDotGenerator graph dot --fr': (1,),
    'MVectorDotGenerator graph dot --mc': (1,),
    'MVectorDotGenerator graph projection record --fr': (1,),
    'MVectorDotGenerator graph projection record --mc': (1,),
    'MVectorDotGenerator hard --fr': (1,),
    'MVectorDotGenerator hard --mc': (1,),
    'MVectorDotGenerator ij angle --fr': (1,),
    'MVectorDotGenerator ij angle --mc': (1,),
    'MVectorDotGenerator ij parallel --fr': (1,),
    'MVectorDotGenerator ij parallel --mc': (1,),
    'MVectorDotGenerator ij projection sum --fr': (1,),
    'MVectorDotGenerator ij projection sum --mc': (1,),
    'MVectorDotGenerator medium --fr': (1,),
    'MVectorDotGenerator medium --mc': (1,),
    'MVectorDotGenerator own options --fr': (1,),
    'MVectorDotGenerator own options --mc': (1,),
    'MVectorDotGenerator projection sum --fr': (1,),
    'MVectorDotGenerator projection sum --mc': (1,),
    'MVectorDotOrthagonalGenerator own options --fr': (1,),
    'MVectorDotOrthagonalGenerator own options --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, IndexError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
