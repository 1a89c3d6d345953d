"""Checks the questions of vector operations in space against SymPy.

`PROBE generate MVector3DOperationsGenerator ...` prints one question a
line as JSON, for the three presets, the options a new set starts with and
saved option sets that reach what no preset does (every option, the unit
vector alone, records outside the panel's rules, which loading repairs),
in both answer formats and both notations. The given vectors are read
again from the prompt (terminal minus initial point, or the components or
coefficients of i, j and k as the notation writes them), and the operation
from its "Find: " line. Then:

- a sum, difference or linear combination: the resultant equals the stated
  combination of the given vectors, whose scalars are +-1 for a sum or
  difference and nonzero integers in -10..10 for a linear combination;
- a unit vector: the resultant has magnitude 1 and the direction of the
  first vector (a positive multiple of it);
- the resultant is written in the options' notation, its magnitude is
  sqrt(x^2 + y^2 + z^2): an integer alone, otherwise the simplified exact
  root and its value to 0.001;
- the vectors are never zero, the points differ, coordinates and
  components lie in -9..9, the names are those the given form draws;
- the directions, the description and the label follow the options;
- every wrong choice has the answer's lines and means something else.
"""

import re

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs
from vectors_3d_common import expression, read_components, read_ijk, read_magnitude, read_point

COUNT = 10
FLAGS = ("gc", "gp", "add", "lin", "unit", "wv", "fm")
DEFAULT = ((1, 0, 0, 1, 0, 1, 0), 0)
PRESETS = {
    "easy": (1, 0, 1, 0, 0, 1, 0),
    "medium": (1, 0, 0, 1, 0, 1, 0),
    "hard": (0, 1, 0, 1, 0, 1, 1),
}
# Saved option sets no preset reaches, with a label each; the last ones
# break the panel's rules and load repaired.
OPTION_SETS = {
    "everything components": ((1, 1, 1, 1, 1, 1, 1), 0),
    "everything i j k": ((1, 1, 1, 1, 1, 1, 1), 1),
    "unit vector i j k": ((1, 1, 0, 0, 1, 1, 0), 1),
    "unit vector points": ((0, 1, 0, 0, 1, 1, 0), 0),
    "magnitude only": ((1, 1, 1, 1, 0, 0, 1), 1),
    "nothing set": ((0, 0, 0, 0, 0, 0, 0), 0),
    "unit magnitude alone": ((1, 0, 0, 0, 1, 0, 1), 1),
}
POINT_LINE = re.compile(r"^(Given:  | {13})\[([A-Z])\] = \[(\(.*?\))\]  \[([A-Z])\] = \[(\(.*?\))\]$")
GIVEN = re.compile(r"^\[vector\(([a-z])\) = (.*)\]$")
QUADS = ("ABCD", "PQRS", "TXYZ")
UNIT = "Find: Unit vector in the direction of [vector("


def with_rules(f):
    """The panel's rules, as loading applies them."""
    f = dict(f)
    if not f["add"] and not f["lin"] and f["unit"]:
        f["fm"] = False
    if f["fm"] and not f["wv"]:
        f["unit"] = False
    if not f["gp"] and not f["gc"]:
        f["gc"] = True
    if not (f["add"] or f["lin"] or f["unit"]):
        f["add"] = True
    if not f["wv"] and not f["fm"]:
        f["wv"] = True
    return f


def context_of(values, notation):
    c = with_rules(dict(zip(FLAGS, (bool(v) for v in values))))
    c["ijk"] = notation == 1
    return c


def in_range(values, text):
    if any(not -9 <= v <= 9 for v in values):
        raise Mismatch("a number outside -9..9: %r" % text)


def read_given(line, c, letters):
    match = GIVEN.match(line)
    if not match or match.group(1) not in letters:
        raise Mismatch("not a named vector of %s: %r" % (letters, line))
    text = match.group(2)
    if c["ijk"]:
        v = read_ijk(text)
    elif text.startswith("vector("):
        v = read_components(text)
    else:
        raise Mismatch("a given vector not in component form: %r" % line)
    if not all(x.is_Integer for x in v):
        raise Mismatch("components that are not integers: %r" % line)
    in_range([int(x) for x in v], line)
    return match.group(1), v


def read_points(line, first):
    match = POINT_LINE.match(line)
    if not match or (match.group(1) == "Given:  ") != first:
        raise Mismatch("not a line of two points: %r" % line)
    _, a, p, b, q = match.groups()
    p, q = read_point(p), read_point(q)
    in_range(p + q, line)
    if p == q:
        raise Mismatch("equal points: %r" % line)
    return a + b, tuple(sp.Integer(y - x) for x, y in zip(p, q))


def read_prompt(prompt, c):
    """(names, vectors, operation, resultant)."""
    lines = prompt["typed"].split("\r\n")
    if len(lines) != 3:
        raise Mismatch("a prompt of %d lines: %r" % (len(lines), lines))
    unit = lines[2].startswith(UNIT)
    by_points = lines[0].startswith("Given:  ")
    if not c["gp" if by_points else "gc"]:
        raise Mismatch("a given form the options do not give")
    if by_points:
        first = read_points(lines[0], True)
        second = None if unit else read_points(lines[1], False)
    else:
        first = read_given(lines[0], c, "ufa")
        second = None if unit else read_given(lines[1], c, "vgb")
    if unit and lines[1]:
        raise Mismatch("a second vector shown for a unit vector: %r" % lines[1])
    if by_points and first[0] + (second[0] if second else "") not in [q[:len(first[0]) * (1 if unit else 2)]
                                                                      for q in QUADS]:
        raise Mismatch("the points are not one of the quadruples: %r" % lines[:2])
    u = sp.Matrix(first[1])
    if all(x == 0 for x in u) or (second and all(x == 0 for x in second[1])):
        raise Mismatch("a zero vector given")
    if unit:
        if not c["unit"]:
            raise Mismatch("a unit vector the options do not ask")
        if lines[2] != UNIT + first[0] + ")]":
            raise Mismatch("the unit vector of another vector: %r" % lines[2])
        result = u / u.norm()
        return "unit", u, result
    v = sp.Matrix(second[1])
    if not (lines[2].startswith("Find: [") and lines[2].endswith("]")):
        raise Mismatch("no operation: %r" % lines[2])
    asked = sp.expand(expression(lines[2][len("Find: ["):-1], names={}))
    n_u, n_v = sp.Symbol("N_" + first[0]), sp.Symbol("N_" + second[0])
    k1, k2 = asked.coeff(n_u), asked.coeff(n_v)
    if sp.expand(asked - k1 * n_u - k2 * n_v) != 0 or not (k1.is_Integer and k2.is_Integer):
        raise Mismatch("%r is no integer combination of the two vectors" % lines[2])
    if abs(k1) == 1 and abs(k2) == 1 and "* vector" not in lines[2].replace("-1 * vector", ""):
        operation = "add"
    else:
        operation = "lin"
        if not (1 <= abs(k1) <= 10 and 1 <= abs(k2) <= 10):
            raise Mismatch("scalars outside -10..10 or zero: %r" % lines[2])
    if operation == "add" and not c["add"] and not c["lin"]:
        raise Mismatch("an operation the options do not ask")
    if operation == "lin" and not c["lin"]:
        raise Mismatch("a linear combination the options do not ask")
    return operation, u, k1 * u + k2 * v


def meaning(math_list, c, result):
    """The values the lines show, each checked against the resultant when
    it is given."""
    texts = math_list["typed"].split("\r\n")
    lines = (["vector"] if c["wv"] else []) + (["mag"] if c["fm"] else [])
    if len(texts) != len(lines):
        raise Mismatch("%d lines where %r are asked: %r" % (len(texts), lines, texts))
    values = []
    shown = None
    for text, line in zip(texts, lines):
        if not (text.startswith("[") and text.endswith("]")):
            raise Mismatch("not one item: %r" % text)
        if line == "vector":
            shown = sp.Matrix(read_ijk(text[1:-1]) if c["ijk"] else read_components(text[1:-1]))
            if result is not None and any(sp.simplify(a - b) != 0 for a, b in zip(shown, result)):
                raise Mismatch("the resultant %r is not %r" % (list(shown), list(result)))
            values.append(tuple(sp.simplify(x) for x in shown))
        else:
            reference = result if result is not None else shown
            read_magnitude(text, None if reference is None else list(reference))
            values.append(text)
    return tuple(values)


def texts_of(c):
    if not c["wv"]:
        directions = "Find the magnitude of the resultant vector."
    elif c["ijk"]:
        directions = "Express the resultant vector as a linear combination of unit vectors i, j, and k."
        if c["fm"]:
            directions += "  Then find the magnitude."
    elif c["fm"]:
        directions = "Find the component form and magnitude of the resultant vector."
    else:
        directions = "Find the component form of the resultant vector."
    description = "3D Vector Operations:"
    if c["add"]:
        description += " Addition"
    for flag, name in (("lin", "Linear Combination"), ("unit", "Unit Vector")):
        if c[flag]:
            description += (" " if description.endswith(":") else ", ") + name
    return directions, fitted_description(description), "Complete the indicated operation:"


def check_question(question, c):
    operation, u, result = read_prompt(question["prompt"], c)
    if operation == "unit":
        if sp.simplify(result.norm() - 1) != 0:
            raise Mismatch("a unit vector of magnitude %s" % result.norm())
    answer = meaning(question["answer"], c, result)
    if operation == "unit" and c["wv"]:
        shown = sp.Matrix(answer[0])
        ratio = [sp.simplify(s / x) for s, x in zip(shown, u) if x != 0]
        if any(sp.simplify(r - ratio[0]) != 0 for r in ratio) or not ratio[0].is_positive:
            raise Mismatch("the unit vector %r is not along %r" % (list(shown), list(u)))
        if any(s == 0 and x != 0 for s, x in zip(shown, u)) or any(x == 0 and s != 0 for s, x in zip(shown, u)):
            raise Mismatch("the unit vector %r is not along %r" % (list(shown), list(u)))
    texts = (question["directions"], question["description"], question["leadIn"])
    if texts != texts_of(c):
        raise Mismatch("texts %r where %r are due" % (texts, texts_of(c)))
    if question["correct"] < 0:
        return
    choices = question["choices"]
    if not 2 <= len(choices) <= 5:
        raise Mismatch("%d choices" % len(choices))
    meanings = [meaning(choice, c, None) for choice in choices]
    if meanings[question["correct"]] != answer:
        raise Mismatch("the marked choice is not the answer")
    if len(set(meanings)) != len(meanings):
        raise Mismatch("two choices mean the same: %r" % [choice["typed"] for choice in choices])


def options_argument(values, notation):
    return "0," + ",".join("b%d" % v for v in values) + ",%d" % notation


SETTINGS = (
    [Setting("MVector3DOperationsGenerator", ("--preset", p), p, context_of(f, 0)) for p, f in PRESETS.items()]
    + [Setting("MVector3DOperationsGenerator", (), "own options", context_of(*DEFAULT))]
    + [Setting("MVector3DOperationsGenerator", ("--options", options_argument(*f)), label, context_of(*f), 4)
       for label, f in OPTION_SETS.items()]
)
CI_SEEDS = {
    'MVector3DOperationsGenerator easy --fr': (1,),
    'MVector3DOperationsGenerator easy --mc': (1,),
    'MVector3DOperationsGenerator everything components --fr': (1,),
    'MVector3DOperationsGenerator everything components --mc': (1,),
    'MVector3DOperationsGenerator everything i j k --fr': (1,),
    'MVector3DOperationsGenerator everything i j k --mc': (1,),
    'MVector3DOperationsGenerator hard --fr': (6,),
    'MVector3DOperationsGenerator hard --mc': (6,),
    'MVector3DOperationsGenerator magnitude only --fr': (2,),
    'MVector3DOperationsGenerator magnitude only --mc': (2,),
    'MVector3DOperationsGenerator medium --fr': (4,),
    'MVector3DOperationsGenerator medium --mc': (4,),
    'MVector3DOperationsGenerator nothing set --fr': (1,),
    'MVector3DOperationsGenerator nothing set --mc': (1,),
    'MVector3DOperationsGenerator own options --fr': (4,),
    'MVector3DOperationsGenerator own options --mc': (4,),
    'MVector3DOperationsGenerator unit magnitude alone --fr': (1,),
    'MVector3DOperationsGenerator unit magnitude alone --mc': (1,),
    'MVector3DOperationsGenerator unit vector i j k --fr': (1,),
    'MVector3DOperationsGenerator unit vector i j k --mc': (1,),
    'MVector3DOperationsGenerator unit vector points --fr': (1,),
    'MVector3DOperationsGenerator unit vector points --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, IndexError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
