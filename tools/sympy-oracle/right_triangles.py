"""Checks the right-triangle trigonometry questions (finding angles and
sides) against an outside solution.

`PROBE generate MRightTriTrigAnglesSidesGeneratorZPC ...` prints one
question a line as JSON, for the three presets and for saved options that
reach what no preset does (each kind in both formats, units, small and large
numbers). Each question is worked out again from what the student sees:

- the givens are read from the prompt's text line (m∠X = v°, x = v unit),
  or in the diagram format from the figure's description in words (the
  prompt's figure, or the triangle to work on when it is solved), whose
  marks must be the texts of the figure's labels where the probe gives them,
  each on the part it names (the angle at a vertex, the side opposite one,
  by the figure's numbering of its vertex letters), and the key's overlay
  must label exactly the solved parts; θ marks the asked angle and x the
  asked side;
- the right triangle (the right angle at C) is solved again with mpmath at
  50 digits: the other acute angle is 90° less the given one, the sides
  follow from sin, cos and tan of it, two sides give the third by
  Pythagoras and an angle by its inverse;
- every stated value must be that true value rounded to tenths (an exact
  half rounds up), with the unit of the givens when units are on and none
  otherwise; solving a triangle states exactly the parts not given;
- both acute angles lie from 15° to 75° and given sides are at most the
  largest side of the size of numbers;
- no wrong choice means the answer, and the marked choice is the answer;
- the texts follow the kind and the format.

Every disagreement fails the run.
"""

import re

import mpmath

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MRightTriTrigAnglesSidesGeneratorZPC"
mpmath.mp.dps = 50
TIE = mpmath.mpf(10) ** -25

KINDS = {
    "Right Triangle Trig - Finding Angles": 0,
    "Right Triangle Trig - Finding Sides": 1,
    "Right Triangle Trig - Solving Triangles": 2,
}
# (lead-in, directions) by kind and format (0 diagram, 1 text).
TEXTS = {
    (0, 0): ("Solve for x: ", "Find the measure of each angle indicated.  Round to the nearest tenth."),
    (0, 1): ("", "In each problem, angle C is a right angle.  Find the angle indicated to the nearest tenth."),
    (1, 0): ("Solve for x: ", "Find the measure of each side indicated.  Round to the nearest tenth."),
    (1, 1): ("", "In each problem, angle C is a right angle.  Find the side indicated to the nearest tenth."),
    (2, 0): ("Solve: ", "Solve each triangle.  Round answers to the nearest tenth."),
    (2, 1): ("Solve: ", "In each problem, angle C is a right angle.  Solve each triangle rounding answers to "
                        "the nearest tenth."),
}
LARGEST = [10, 12, 14, 16, 18, 20, 25, 30, 50, 100]

NUMBER = r"(\d+(?:\.\d)?)"
ANGLE = re.compile(r"\[measure of angle ([AB])\] = " + NUMBER + "°")
SIDE = re.compile(r"(?<![\w\[])\[?([abc])\]? = " + NUMBER + r"(?: ([a-z]+))?")
DESCRIPTION = re.compile(r"^A right triangle ABC with the right angle at C((?:; (?:angle|side) [A-Za-z] marked [^;]+)+)$")
MARK = re.compile(r"; (angle|side) ([A-Za-z]) marked ([^;]+)")
LENGTH = re.compile(r"^" + NUMBER + r"(?: ([a-z]+))?$")
DEGREES = re.compile(r"^" + NUMBER + "°$")


def mp(text):
    return mpmath.mpf(text)


def tenth(x):
    """The true value x rounded to tenths, an exact half up."""
    t = x * 10
    f = t - mpmath.floor(t)
    if abs(f - mpmath.mpf("0.5")) < TIE:
        return (mpmath.floor(t) + 1) / 10
    return mpmath.floor(t + mpmath.mpf("0.5")) / 10


def deg(x):
    return x * mpmath.pi / 180


def solve(angles, sides):
    """Every part of the right triangle from two givens: angles A, B and
    sides a, b (legs) and c (hypotenuse)."""
    if len(angles) + len(sides) != 2:
        raise Mismatch("not two givens: %r %r" % (angles, sides))
    if len(angles) == 2:
        raise Mismatch("two angles and no side")
    if angles:
        A = angles["A"] if "A" in angles else 90 - angles["B"]
        (s, v), = sides.items()
        t = deg(A)
        if s == "a":
            a, b, c = v, v / mpmath.tan(t), v / mpmath.sin(t)
        elif s == "b":
            a, b, c = v * mpmath.tan(t), v, v / mpmath.cos(t)
        else:
            a, b, c = v * mpmath.sin(t), v * mpmath.cos(t), v
    else:
        if set(sides) == {"a", "b"}:
            a, b = sides["a"], sides["b"]
            c = mpmath.sqrt(a * a + b * b)
        elif set(sides) == {"a", "c"}:
            a, c = sides["a"], sides["c"]
            if c <= a:
                raise Mismatch("a leg %s not shorter than the hypotenuse %s" % (a, c))
            b = mpmath.sqrt(c * c - a * a)
        else:
            b, c = sides["b"], sides["c"]
            if c <= b:
                raise Mismatch("a leg %s not shorter than the hypotenuse %s" % (b, c))
            a = mpmath.sqrt(c * c - b * b)
        A = mpmath.atan2(a, b) * 180 / mpmath.pi
    return {"A": A, "B": 90 - A, "a": a, "b": b, "c": c}


def givens_from_text(line):
    angles = {letter: mp(value) for letter, value in ANGLE.findall(line)}
    sides, units = {}, set()
    rest = ANGLE.sub("", line)
    for letter, value, unit in SIDE.findall(rest):
        sides[letter] = mp(value)
        units.add(unit)
    return angles, sides, units


def givens_from_description(text):
    m = DESCRIPTION.match(text)
    if not m:
        raise Mismatch("cannot read the figure %r" % text)
    angles, sides, units, asked, marks = {}, {}, set(), None, []
    for kind, letter, mark in MARK.findall(m.group(1)):
        marks.append(mark)
        if kind == "angle":
            if letter not in "AB":
                raise Mismatch("a marked angle %r" % letter)
            if mark == "θ":
                asked = ("angle", letter)
                continue
            d = DEGREES.match(mark)
            if not d:
                raise Mismatch("cannot read the angle mark %r" % mark)
            angles[letter] = mp(d.group(1))
        else:
            if letter not in "abc":
                raise Mismatch("a marked side %r" % letter)
            if mark == "x":
                asked = ("side", letter)
                continue
            d = LENGTH.match(mark)
            if not d:
                raise Mismatch("cannot read the side mark %r" % mark)
            sides[letter] = mp(d.group(1))
            units.add(d.group(2) or "")
    return angles, sides, units, asked, marks


def stated_length(text, unit):
    m = LENGTH.match(text.strip())
    if not m:
        raise Mismatch("cannot read the length %r" % text)
    if (m.group(2) or "") != unit:
        raise Mismatch("length %r without the unit %r" % (text, unit))
    return mp(m.group(1))


def answer_meaning(text, kind, unit):
    """The values a choice states: {part: value}."""
    line = text.split("\r\n")[0]
    if kind == 0:
        m = DEGREES.match(line)
        if not m:
            raise Mismatch("cannot read the angle %r" % line)
        return {"angle": mp(m.group(1))}
    if kind == 1:
        return {"side": stated_length(line, unit)}
    out = {}
    for letter, value in ANGLE.findall(line):
        out[letter] = mp(value)
    rest = ANGLE.sub("", line)
    for letter, value, got in SIDE.findall(rest):
        if (got or "") != unit:
            raise Mismatch("side %r without the unit %r" % (line, unit))
        out[letter] = mp(value)
    return out


POINT = re.compile(r" Point (\d) Label$")
ANGLE_NAME = re.compile(r" Angle (\d) Label$")
SIDE_NAME = re.compile(r" Side (\d) Group Label$")


def read_vertices(labels):
    """The vertex letters by their number when the figure was labelled."""
    order = {}
    for label in labels:
        m = POINT.search(label["name"])
        if m:
            order[int(m.group(1))] = label["text"]
    if sorted(order.values()) != ["A", "B", "C"]:
        raise Mismatch("the figure has no vertices A, B, C: %r" % order)
    return order


def part_of(label, order):
    """The part a label names: an angle letter, or a side's letter (that of
    the opposite vertex, lower-case)."""
    m = ANGLE_NAME.search(label["name"])
    if m:
        return order[int(m.group(1))]
    m = SIDE_NAME.search(label["name"])
    if m:
        i = int(m.group(1))
        ends = {order[i], order[i % 3 + 1]}
        return [v for v in "ABC" if v not in ends][0].lower()
    raise Mismatch("a label %r of no part" % label)


def check_question(question, context):
    units_on, largest = context
    kind = KINDS.get(question["description"])
    if kind is None:
        raise Mismatch("description %r" % question["description"])
    prompt = question["prompt"]
    diagram = bool(prompt.get("figures")) or "workShape" in question
    lead, directions = TEXTS[(kind, 0 if diagram else 1)]
    if question["leadIn"] != lead:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])

    asked = None
    if diagram:
        if kind == 2:
            if prompt["typed"].strip():
                raise Mismatch("a solved triangle's prompt is not empty: %r" % prompt["typed"])
            if not question.get("answerLabels") and question.get("choices") is not None:
                raise Mismatch("no overlay of the solved parts")
            described = question.get("workShape")
        else:
            described = prompt["figures"][0]
        angles, sides, units, asked, marks = givens_from_description(described)
        labels = question.get("workLabels")
        if labels is not None:
            # What the description says is what the figure shows, each mark
            # on its own part.
            shown = sorted(l["text"] for l in labels if " Point " not in l["name"])
            if shown != sorted(marks):
                raise Mismatch("the figure shows %r, its description %r" % (shown, marks))
            order = read_vertices(labels)
            for label in labels:
                if " Point " in label["name"]:
                    continue
                part = part_of(label, order)
                if part in angles and label["text"] != mpmath.nstr(angles[part], 12, strip_zeros=True).removesuffix(".0") + "°":
                    raise Mismatch("angle %s labelled %r" % (part, label["text"]))
                if part in sides and stated_length(label["text"], label["text"].partition(" ")[2]) != sides[part]:
                    raise Mismatch("side %s labelled %r" % (part, label["text"]))
                if part not in angles and part not in sides:
                    raise Mismatch("a label %r on the part %s, which is not given" % (label["text"], part))
    else:
        first = prompt["typed"].split("\r\n")[0]
        angles, sides, units = givens_from_text(first)
        if kind == 0:
            m = re.match(r"^Find \[measure of angle ([AB])\] if ", first)
            asked = ("angle", m.group(1)) if m else None
        elif kind == 1:
            m = re.match(r"^Find \[?([abc])\]? if ", first)
            asked = ("side", m.group(1)) if m else None
        elif first.startswith("Find"):
            raise Mismatch("a solving prompt asks %r" % first)
    if kind != 2 and asked is None:
        raise Mismatch("nothing asked in %r" % prompt)
    if kind == 0 and (angles or asked[0] != "angle"):
        raise Mismatch("finding an angle from %r %r" % (angles, sides))
    if kind == 1 and (len(angles) != 1 or asked[0] != "side" or asked[1] in sides):
        raise Mismatch("finding a side from %r %r, asked %r" % (angles, sides, asked))
    if len(units) > 1:
        raise Mismatch("mixed units %r" % units)
    unit = units.pop() if units else ""
    if bool(unit) != units_on:
        raise Mismatch("unit %r with units %s" % (unit, "on" if units_on else "off"))
    for letter, value in sides.items():
        if value > largest:
            raise Mismatch("given side %s = %s above the largest side %d" % (letter, value, largest))

    parts = solve(angles, sides)
    for letter in "AB":
        if parts[letter] < 15 - mpmath.mpf("0.05") or parts[letter] > 75 + mpmath.mpf("0.05"):
            raise Mismatch("angle %s = %s outside 15..75" % (letter, parts[letter]))

    if kind == 0:
        expected = {"angle": tenth(parts[asked[1]])}
    elif kind == 1:
        expected = {"side": tenth(parts[asked[1]])}
    else:
        expected = {p: tenth(parts[p]) for p in "ABabc" if p not in angles and p not in sides}
    answer = question["answer"]["typed"]
    got = answer_meaning(answer, kind, unit)
    if set(got) != set(expected) or any(abs(got[p] - expected[p]) > mpmath.mpf("1e-9") for p in got):
        raise Mismatch("answer %r; worked out %r" % (answer, {p: str(v) for p, v in expected.items()}))
    if kind == 2 and diagram and question.get("answerLabels"):
        order = read_vertices(question["workLabels"])
        placed = sorted(part_of(l, order) for l in question["answerLabels"])
        if placed != sorted(expected):
            raise Mismatch("the key's overlay labels %r, the solved parts are %r" % (placed, sorted(expected)))
        overlay = sorted(l["text"] for l in question["answerLabels"])
        wanted = sorted(mpmath.nstr(v, 12, strip_zeros=True).removesuffix(".0")
                        + ("°" if p in "AB" else (" " + unit if unit else "")) for p, v in expected.items())
        if overlay != wanted:
            raise Mismatch("the key's overlay shows %r, the answer %r" % (overlay, wanted))

    seen = []
    for i, choice in enumerate(question["choices"]):
        meaning = answer_meaning(choice["typed"], kind, unit)
        key = sorted((p, mpmath.nstr(v, 15)) for p, v in meaning.items())
        if key in seen:
            raise Mismatch("choice %r repeats another" % choice["typed"])
        seen.append(key)
        same = set(meaning) == set(got) and all(abs(meaning[p] - got[p]) < mpmath.mpf("1e-9") for p in got)
        if i == question["correct"]:
            if choice["typed"] != answer:
                raise Mismatch("the marked choice is not the answer")
        elif same:
            raise Mismatch("wrong choice %r means the answer" % choice["typed"])


# Saved options: multiple choice, size of numbers, format, complexity, units.
RUNS = {
    "angle text large": "0,9,1,0,0",
    "angle diagram units": "0,6,0,0,1",
    "side diagram small units": "0,0,0,1,1",
    "side text": "0,5,1,1,0",
    "solve diagram large": "0,9,0,2,0",
    "solve text small": "0,0,1,2,0",
}


def context_of(options):
    values = [int(v) for v in options.split(",")]
    return bool(values[4]), LARGEST[values[1]]


SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", (False, 14)),
    Setting(CLASS, ("--preset", "medium"), "medium", (True, 16)),
    Setting(CLASS, ("--preset", "hard"), "hard", (True, 16)),
] + [Setting(CLASS, ("--options", options), run, context_of(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 right_triangles` from the seeds chosen by
# `--choose-seeds 30 right_triangles`.
CI_SEEDS = {
    'MRightTriTrigAnglesSidesGeneratorZPC angle diagram units --fr': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC angle diagram units --mc': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC angle text large --fr': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC angle text large --mc': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC easy --fr': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC easy --mc': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC hard --fr': (14,),
    'MRightTriTrigAnglesSidesGeneratorZPC hard --mc': (14,),
    'MRightTriTrigAnglesSidesGeneratorZPC medium --fr': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC medium --mc': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC side diagram small units --fr': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC side diagram small units --mc': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC side text --fr': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC side text --mc': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC solve diagram large --fr': (2,),
    'MRightTriTrigAnglesSidesGeneratorZPC solve diagram large --mc': (2,),
    'MRightTriTrigAnglesSidesGeneratorZPC solve text small --fr': (1,),
    'MRightTriTrigAnglesSidesGeneratorZPC solve text small --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, AttributeError, KeyError, IndexError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
