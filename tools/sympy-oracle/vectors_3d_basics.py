"""Checks the questions of vector basics in space against SymPy.

`PROBE generate MVector3DBasicsGenerator ...` prints one question a line
as JSON, for the three presets, the options a new set starts with and
saved option sets that reach what no preset does (every form given and
asked; records outside the panel's rules, which loading repairs), in both
answer formats. The vector is read again from the prompt: the terminal
point minus the initial point, the components, or the coefficients of i, j
and k. Then:

- the component form's components equal the vector's;
- the coefficients of i, j and k equal the components (a coefficient 1
  dropped, a zero term left out);
- the magnitude equals sqrt(x^2 + y^2 + z^2): an integer alone, otherwise
  the simplified exact root and its value to 0.001;
- the answer holds exactly the lines the (repaired) options ask for, in
  order, never the form the prompt gives;
- coordinates and components lie in -9..9, the points differ and name the
  vector;
- the directions, the description and the label follow the options;
- every wrong choice has the answer's lines and means something else.
"""

import re

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs
from vectors_3d_common import read_components, read_ijk, read_magnitude, read_point, split_top

COUNT = 10
FLAGS = ("gp", "gc", "gi", "fc", "fg", "fi", "fm", "pg")
DEFAULT = (1, 0, 0, 1, 0, 0, 0, 0)
PRESETS = {
    "easy": (1, 0, 0, 1, 0, 0, 0, 0),
    "medium": (0, 1, 1, 0, 0, 0, 1, 0),
    "hard": (1, 0, 0, 0, 0, 0, 1, 0),
}
# Saved option sets no preset reaches, with a label each; the last three
# break the panel's rules and load repaired.
OPTION_SETS = {
    "everything": (1, 1, 1, 1, 1, 1, 1, 1),
    "points all three": (1, 0, 0, 1, 0, 1, 1, 0),
    "components to i j k": (0, 1, 0, 1, 0, 1, 0, 0),
    "i j k to components": (0, 0, 1, 1, 0, 1, 0, 0),
    "nothing asked": (0, 1, 0, 0, 1, 0, 0, 1),
    "components asked back": (0, 1, 0, 1, 0, 0, 0, 0),
    "i j k asked back": (0, 0, 1, 0, 0, 1, 0, 0),
}
POINTS = re.compile(r"^\[vector\(([A-Z])([A-Z])\)\] where \[([A-Z])\] = \[(\(.*?\))\]  \[([A-Z])\] = \[(\(.*?\))\]$")
GIVEN = re.compile(r"^\[vector\(([a-z])\) = (.*)\]$")
PAIRS = ("AB", "CD", "PQ", "RS")


def with_rules(f):
    """The panel's rules, as loading applies them."""
    f = dict(f)
    if f["gc"] and not f["gp"] and not f["gi"]:
        f["fc"] = False
    if f["gi"] and not f["gp"] and not f["gc"]:
        f["fi"] = False
    if f["fc"] and not f["fi"] and not f["fm"]:
        f["gc"] = False
    if f["fi"] and not f["fc"] and not f["fm"]:
        f["gi"] = False
    if not (f["gp"] or f["gc"] or f["gi"]):
        f["gp"] = True
    if not (f["fc"] or f["fi"] or f["fm"]):
        f["fm"] = True
    return f


def flags_of(values):
    return with_rules(dict(zip(FLAGS, (bool(v) for v in values))))


def in_range(values, text):
    if any(not -9 <= v <= 9 for v in values):
        raise Mismatch("a number outside -9..9: %r" % text)


def read_prompt(prompt, c):
    """(kind, vector)."""
    typed = prompt["typed"]
    if "\r\n" in typed:
        raise Mismatch("a prompt of more than one line: %r" % typed)
    match = POINTS.match(typed)
    if match:
        first, second, p_name, p, q_name, q = match.groups()
        if (first, second) != (p_name, q_name) or first + second not in PAIRS:
            raise Mismatch("the points do not name the vector: %r" % typed)
        p, q = read_point(p), read_point(q)
        in_range(p + q, typed)
        if p == q:
            raise Mismatch("equal points: %r" % typed)
        if not c["gp"]:
            raise Mismatch("points the options do not give")
        return 0, tuple(sp.Integer(b - a) for a, b in zip(p, q))
    match = GIVEN.match(typed)
    if not match or match.group(1) not in "uvwr":
        raise Mismatch("an unknown prompt: %r" % typed)
    given = match.group(2)
    if given.startswith("vector(") and not re.match(r"vector\([ijk]\)", given):
        v = read_components(given)
        kind = 1
    else:
        v = read_ijk(given)
        kind = 2
    if not all(x.is_Integer for x in v):
        raise Mismatch("components that are not integers: %r" % typed)
    in_range([int(x) for x in v], typed)
    if not c[("gp", "gc", "gi")[kind]]:
        raise Mismatch("a form the options do not give: %r" % typed)
    return kind, v


def expected_lines(kind, c):
    lines = []
    if c["fc"] and kind != 1:
        lines.append("comp")
    if c["fi"] and kind != 2:
        lines.append("ijk")
    if c["fm"]:
        lines.append("mag")
    return lines


def meaning(math_list, lines, v):
    """The values the lines show, each checked against v when v is given."""
    texts = math_list["typed"].split("\r\n")
    if len(texts) != len(lines):
        raise Mismatch("%d lines where %r are asked: %r" % (len(texts), lines, texts))
    values = []
    for text, line in zip(texts, lines):
        if not (text.startswith("[") and text.endswith("]")):
            raise Mismatch("not one item: %r" % text)
        if line == "comp":
            shown = read_components(text[1:-1])
        elif line == "ijk":
            shown = read_ijk(text[1:-1])
        else:
            values.append(("mag", text))
            continue
        values.append((line, tuple(shown)))
    if v is None:
        # A wrong choice: its lines must agree with one another.
        vectors = [value[1] for value in values if value[0] != "mag"]
        if len(set(vectors)) > 1:
            raise Mismatch("a choice whose lines are different vectors: %r" % texts)
        for value in values:
            if value[0] == "mag":
                read_magnitude(value[1], vectors[0] if vectors else None)
    else:
        for value in values:
            if value[0] == "mag":
                read_magnitude(value[1], v)
            elif any(sp.simplify(a - b) != 0 for a, b in zip(value[1], v)):
                raise Mismatch("%s %r is not %r" % (value[0], value[1], v))
    return tuple(values)


def texts_of(c):
    directions = description = label = ""
    if c["fc"]:
        directions = "Write each vector in component form"
        description = "3D Vectors: Component Form"
        if c["fi"]:
            directions += " and as a linear combination, if not provided."
            description += ", Linear Combination"
            label = "Find Component Form and Linear Combination: "
        else:
            directions += "."
            label = "Find Component Form: "
    elif c["fi"]:
        directions, description, label = ("Write each vector as a linear combination.",
                                          "3D Vectors: Linear Combination", "Write Linear Combination: ")
    if c["fm"]:
        if not directions:
            directions, description, label = ("Find the magnitude of each vector.", "3D Vectors: Magnitude",
                                              "Find the Magnitude: ")
        else:
            directions += "  Then find the magnitude."
            description += ", Magnitude"
            label = {(True, True): "Find the Component Form, Linear Combination, and Magnitude: ",
                     (True, False): "Find the Component Form and Magnitude: ",
                     (False, True): "Find the Linear Combination and Magnitude: "}[(c["fc"], c["fi"])]
    return directions, fitted_description(description), label


def check_question(question, c):
    kind, v = read_prompt(question["prompt"], c)
    lines = expected_lines(kind, c)
    if not lines:
        raise Mismatch("a question that asks nothing")
    answer = meaning(question["answer"], lines, v)
    directions, description, label = texts_of(c)
    if (question["directions"], question["description"], question["leadIn"]) != (directions, description, label):
        raise Mismatch("texts %r where %r are due" % ((question["directions"], question["description"],
                                                       question["leadIn"]), (directions, description, label)))
    if question["correct"] < 0:
        return
    choices = question["choices"]
    if not 2 <= len(choices) <= 5:
        raise Mismatch("%d choices" % len(choices))
    meanings = [meaning(choice, lines, None) for choice in choices]
    if meanings[question["correct"]] != answer:
        raise Mismatch("the marked choice is not the answer")
    if len(set(meanings)) != len(meanings):
        raise Mismatch("two choices mean the same: %r" % [choice["typed"] for choice in choices])


def options_argument(values):
    return "0," + ",".join("b%d" % v for v in values)


SETTINGS = (
    [Setting("MVector3DBasicsGenerator", ("--preset", p), p, flags_of(f)) for p, f in PRESETS.items()]
    + [Setting("MVector3DBasicsGenerator", (), "own options", flags_of(DEFAULT))]
    + [Setting("MVector3DBasicsGenerator", ("--options", options_argument(f)), label, flags_of(f), 4)
       for label, f in OPTION_SETS.items()]
)
CI_SEEDS = {
    'MVector3DBasicsGenerator components asked back --fr': (1,),
    'MVector3DBasicsGenerator components asked back --mc': (1,),
    'MVector3DBasicsGenerator components to i j k --fr': (1,),
    'MVector3DBasicsGenerator components to i j k --mc': (1,),
    'MVector3DBasicsGenerator easy --fr': (1,),
    'MVector3DBasicsGenerator easy --mc': (1,),
    'MVector3DBasicsGenerator everything --fr': (2,),
    'MVector3DBasicsGenerator everything --mc': (1,),
    'MVector3DBasicsGenerator hard --fr': (1,),
    'MVector3DBasicsGenerator hard --mc': (1,),
    'MVector3DBasicsGenerator i j k asked back --fr': (3,),
    'MVector3DBasicsGenerator i j k asked back --mc': (1,),
    'MVector3DBasicsGenerator i j k to components --fr': (1,),
    'MVector3DBasicsGenerator i j k to components --mc': (1,),
    'MVector3DBasicsGenerator medium --fr': (1,),
    'MVector3DBasicsGenerator medium --mc': (1,),
    'MVector3DBasicsGenerator nothing asked --fr': (1,),
    'MVector3DBasicsGenerator nothing asked --mc': (1,),
    'MVector3DBasicsGenerator own options --fr': (1,),
    'MVector3DBasicsGenerator own options --mc': (1,),
    'MVector3DBasicsGenerator points all three --fr': (1,),
    'MVector3DBasicsGenerator points all three --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, IndexError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
