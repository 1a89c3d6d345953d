"""Checks the questions of the law of sines against an outside solution.

`PROBE generate MLawOfSinesGeneratorZPC ...` prints one question a line as
JSON, for the three presets and for saved options that reach what no preset
does (each problem type in both formats, units, names, extra information,
any values). Each question is worked out again from what the student sees:

- the givens are read from the prompt's text line (m∠X = v°, x = v unit)
  or, in the diagram format, from the figure's labels and their places
  (the vertex letters; an angle label belongs to the nearest vertex, a
  side label to the side whose middle is nearest);
- the triangles those givens form are solved again with mpmath at 50
  digits: two angles and a side (the third angle, then the law of sines),
  an angle with its opposite side and another side (the ambiguous case: no
  triangle, one or two, decided exactly), two sides and the angle between
  them or three sides (the law of cosines, only where extra information
  gives more parts than needed); where extra information over-determines
  the triangle, every sufficient set of givens is solved and the answer
  must be the rounded solution of one of them, a triangle that has every
  given measure to within the rounding of the givens;
- "None", "One triangle", "Two triangles" follow the number of triangles;
  "Not a triangle" is the answer exactly when no triangle exists;
- every stated measure is the true one rounded to tenths (both triangles of
  the ambiguous case, in either order), with the unit when units are on;
- the figure is drawn to scale: the distances between the vertex letters
  follow the side lengths;
- no wrong choice means the answer (same values, in any order), and no two
  choices are the same;
- the texts follow the problem type.

Every disagreement fails the run.
"""

import itertools
import re

import mpmath

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MLawOfSinesGeneratorZPC"
mpmath.mp.dps = 50
EXACT = mpmath.mpf(10) ** -30

TEXTS = {
    "State the number of possible triangles: ": (
        0, "State the number of possible triangles that can be formed using the given measurements.",
        "Law of Sines - Determining Number of Possible Triangles"),
    "Find the side indicated: ": (
        1, "Find each measurement indicated.  Round your answers to the nearest tenth.",
        "Law of Sines - Finding a Missing Side"),
    "Find the angle indicated: ": (
        2, "Find each measurement indicated.  Round your answers to the nearest tenth.",
        "Law of Sines - Finding a Missing Angle"),
    "Solve the triangle: ": (
        3, "Solve each triangle.  Round your answers to the nearest tenth.",
        "Law of Sines - Finding All Missing Parts"),
}
COUNTS = {"None": 0, "One triangle": 1, "Two triangles": 2}
NOT_A_TRIANGLE = "Not a triangle"

ANGLE = re.compile(r"\[measure of angle ([A-Z])\] = (\d+(?:\.\d+)?)°")
SIDE = re.compile(r"\[([a-z]) = (\d+(?:\.\d+)?)\](?: ([a-z]+))?")
NUMBER_UNIT = re.compile(r"^(\d+(?:\.\d+)?)(?: ([a-z]+))?$")
DEGREES = re.compile(r"^(\d+(?:\.\d+)?)°$")
POINT = re.compile(r" Point (\d) Label$")
ANGLE_NAME = re.compile(r" Angle (\d) Label$")
SIDE_NAME = re.compile(r" Side (\d) Group Label$")
# The vertex letters by their number in the figure (of the question read).
ORDER = {}


def mp(text):
    return mpmath.mpf(text)


def sin_deg(x):
    return mpmath.sin(x * mpmath.pi / 180)


def cos_deg(x):
    return mpmath.cos(x * mpmath.pi / 180)


def tenth(x):
    """x rounded to tenths, as a string of the form %g prints."""
    value = mpmath.floor(x * 10 + mpmath.mpf("0.5")) / 10
    text = mpmath.nstr(value, 12, strip_zeros=True)
    return text[:-2] if text.endswith(".0") else text


# --- Reading the givens -----------------------------------------------------


def givens_from_text(line):
    angles = {letter: mp(value) for letter, value in ANGLE.findall(line)}
    sides = {}
    units = set()
    for letter, value, unit in SIDE.findall(line):
        sides[letter.upper()] = mp(value)
        units.add(unit)
    return angles, sides, units


def split_label(text):
    m = NUMBER_UNIT.match(text)
    if not m:
        raise Mismatch("cannot read the side label %r" % text)
    return mp(m.group(1)), m.group(2) or ""


def read_figure(question):
    work = question.get("workLabels") or []
    vertices = {}
    for label in work:
        if re.fullmatch(r"[A-Z]", label["text"]) and POINT.search(label["name"]):
            vertices[label["text"]] = (label["x"], label["y"])
            ORDER[int(POINT.search(label["name"]).group(1))] = label["text"]
    if len(vertices) != 3:
        raise Mismatch("the figure has no three vertex letters: %r" % [w["text"] for w in work])
    return vertices


def barycentric(point, vertices):
    """The weights of the point on the three vertices."""
    (v1, p1), (v2, p2), (v3, p3) = sorted(vertices.items())
    x, y = point
    det = (p2[1] - p3[1]) * (p1[0] - p3[0]) + (p3[0] - p2[0]) * (p1[1] - p3[1])
    w1 = ((p2[1] - p3[1]) * (x - p3[0]) + (p3[0] - p2[0]) * (y - p3[1])) / det
    w2 = ((p3[1] - p1[1]) * (x - p3[0]) + (p1[0] - p3[0]) * (y - p3[1])) / det
    return {v1: w1, v2: w2, v3: 1 - w1 - w2}


def place(label, vertices):
    """('angle', vertex) or ('side', opposite vertex) that a label names, by
    the part it is attached to: the angle at vertex i, or side i from
    vertex i to the next."""
    angle = ANGLE_NAME.search(label["name"])
    if angle:
        return "angle", ORDER[int(angle.group(1))]
    side = SIDE_NAME.search(label["name"])
    if side:
        i = int(side.group(1))
        ends = {ORDER[i], ORDER[i % 3 + 1]}
        return "side", [v for v in vertices if v not in ends][0]
    raise Mismatch("a label %r of no part" % label)


def givens_from_figure(question, vertices):
    angles, sides, units = {}, {}, set()
    for label in question.get("workLabels") or []:
        if POINT.search(label["name"]):
            continue
        kind, vertex = place(label, vertices)
        if kind == "angle":
            m = DEGREES.match(label["text"])
            if not m:
                raise Mismatch("cannot read the angle label %r" % label["text"])
            angles[vertex] = mp(m.group(1))
        else:
            value, unit = split_label(label["text"])
            sides[vertex] = value
            units.add(unit)
    return angles, sides, units


# --- Solving ----------------------------------------------------------------


def solve_all(letters, angles, sides):
    """The triangles (dicts of 'angle X' and 'side X' -> value) of one
    sufficient set of givens; sides are keyed by their opposite vertex."""
    known_angles = dict(angles)
    if len(known_angles) == 3:
        return None
    if len(known_angles) == 2:
        missing = [v for v in letters if v not in known_angles][0]
        third = 180 - sum(known_angles.values())
        if third <= EXACT:
            return []
        known_angles[missing] = third
        if len(sides) != 1:
            return None
        (s, value), = sides.items()
        ratio = value / sin_deg(known_angles[s])
        return [{"angle": known_angles, "side": {v: ratio * sin_deg(known_angles[v]) for v in letters}}]
    if len(known_angles) == 1 and len(sides) == 2:
        (x, angle), = known_angles.items()
        if x in sides:
            # Angle-side-side: the opposite side h and another side g.
            h = sides[x]
            y = [v for v in sides if v != x][0]
            g = sides[y]
            ratio = g * sin_deg(angle) / h
            if abs(ratio - 1) < EXACT:
                candidates = [mpmath.mpf(90)]
            elif ratio > 1:
                return []
            else:
                first = mpmath.asin(ratio) * 180 / mpmath.pi
                candidates = [first]
                if angle < 90 and h < g:
                    candidates.append(180 - first)
            out = []
            for angle_y in candidates:
                z = [v for v in letters if v not in (x, y)][0]
                angle_z = 180 - angle - angle_y
                if angle_z <= EXACT:
                    continue
                ratio_h = h / sin_deg(angle)
                out.append({"angle": {x: angle, y: angle_y, z: angle_z},
                            "side": {x: h, y: g, z: ratio_h * sin_deg(angle_z)}})
            return out
        # Two sides and the angle between them.
        y, z = [v for v in letters if v != x]
        b, c = sides[y], sides[z]
        a = mpmath.sqrt(b * b + c * c - 2 * b * c * cos_deg(angle))
        return solve_sss(letters, {x: a, y: b, z: c})
    if len(known_angles) == 0 and len(sides) == 3:
        return solve_sss(letters, sides)
    return None


def solve_sss(letters, sides):
    out = {"side": dict(sides), "angle": {}}
    for v in letters:
        others = [w for w in letters if w != v]
        a, b, c = sides[v], sides[others[0]], sides[others[1]]
        out["angle"][v] = mpmath.acos((b * b + c * c - a * a) / (2 * b * c)) * 180 / mpmath.pi
    return [out]


def agrees(triangle, angles, sides):
    """Whether the triangle has every given measure, to within the rounding
    of the givens."""
    tolerance = mpmath.mpf("0.3")
    return all(abs(triangle["angle"][v] - value) <= tolerance for v, value in angles.items()) and all(
        abs(triangle["side"][v] - value) <= tolerance for v, value in sides.items())


def solutions(letters, angles, sides):
    """The solution sets of every sufficient set of three givens: a list of
    lists of triangles."""
    parts = [("angle", v, value) for v, value in angles.items()] + [("side", v, value) for v, value in sides.items()]
    found = []
    for subset in itertools.combinations(parts, 3):
        a = {v: value for kind, v, value in subset if kind == "angle"}
        s = {v: value for kind, v, value in subset if kind == "side"}
        if not s:
            continue
        solved = solve_all(letters, a, s)
        if solved is not None:
            # Extra information decides between the triangles of an
            # ambiguous subset: keep those that agree with every given.
            found.append([t for t in solved if agrees(t, angles, sides)])
    if not found:
        raise Mismatch("the givens %r %r determine no triangle" % (angles, sides))
    if len(angles) + len(sides) > 3 and any(found):
        # Extra information is rounded too: a subset that just misses a
        # right triangle (a side a hair below the height) is not a reading.
        found = [f for f in found if f]
    return found


# --- Reading the answers ----------------------------------------------------


def answer_values(text, problem, unknown, unit):
    """The answer as a tuple of solutions, each a frozenset of (part, value
    text); 'none' for Not a triangle."""
    if text == NOT_A_TRIANGLE:
        return "none"
    if problem == 1:
        out = []
        for piece in text.split(" or "):
            value, got_unit = split_label(piece)
            if got_unit != unit:
                raise Mismatch("side %r without its unit %r" % (piece, unit))
            out.append(frozenset({(("side", unknown), tenth(value))}))
        return tuple(out)
    if problem == 2:
        out = []
        for piece in text.split(" or "):
            m = DEGREES.match(piece)
            if not m:
                raise Mismatch("cannot read the angle %r" % piece)
            out.append(frozenset({(("angle", unknown), tenth(mp(m.group(1))))}))
        return tuple(out)
    out = []
    for line in text.split("\r\n"):
        if " = " not in line:
            continue
        line = line[4:] if line.startswith("Or  ") else line
        parts = set()
        for letter, value in ANGLE.findall(line):
            parts.add((("angle", letter), tenth(mp(value))))
        for letter, value, got_unit in SIDE.findall(line):
            if (got_unit or "") != unit:
                raise Mismatch("side %r without its unit %r" % (line, unit))
            parts.add((("side", letter.upper()), tenth(mp(value))))
        out.append(frozenset(parts))
    return tuple(out)


def expected(triangles, asked):
    return tuple(frozenset(((kind, v), tenth(t[kind][v])) for kind, v in asked) for t in triangles)


def same_meaning(a, b):
    if a == "none" or b == "none":
        return a == b
    return sorted(map(sorted, a)) == sorted(map(sorted, b))


def check_question(question, _context):
    lead = question["leadIn"]
    if lead not in TEXTS:
        raise Mismatch("unknown lead-in %r" % lead)
    problem, directions, description = TEXTS[lead]
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"].lower() != description.lower():
        raise Mismatch("description %r" % question["description"])
    prompt = question["prompt"]["typed"]
    diagram = "workLabels" in question
    if diagram:
        vertices = read_figure(question)
        letters = sorted(vertices)
        angles, sides, units = givens_from_figure(question, vertices)
    else:
        first = prompt.split("\r\n")[0]
        angles, sides, units = givens_from_text(first)
        named = re.search(r"^In \[triangle ([A-Z]{3})\], ", first)
        letters = sorted(named.group(1)) if named else sorted({"A", "B", "C"})
        if not named and not set(angles) | set(sides) <= {"A", "B", "C"}:
            raise Mismatch("a triangle not named ABC without its name")
    if len(units) > 1:
        raise Mismatch("mixed units %r" % units)
    unit = units.pop() if units else ""
    if set(angles) - set(letters) or set(sides) - set(letters):
        raise Mismatch("givens of another triangle: %r %r" % (angles, sides))

    # What is asked.
    unknown = None
    if problem == 1:
        m = re.search(r"Find ([A-Z])([A-Z])$", prompt.split("\r\n")[0]) if diagram else None
        if diagram:
            if not m or m.group(1) > m.group(2):
                raise Mismatch("the asked side is not named by its ends in order: %r" % prompt)
            unknown = [v for v in letters if v not in m.groups()][0]
        else:
            m = re.search(r"\r\nFind ([a-z])$", prompt)
            if not m:
                raise Mismatch("no asked side in %r" % prompt)
            unknown = m.group(1).upper()
        if unknown in sides:
            raise Mismatch("the asked side is given")
    elif problem == 2:
        m = re.search(r"Find \[measure of angle ([A-Z])\]", prompt)
        if not m:
            raise Mismatch("no asked angle in %r" % prompt)
        unknown = m.group(1)
        if unknown in angles:
            raise Mismatch("the asked angle is given")

    sets = solutions(letters, angles, sides)
    counts = {len(s) for s in sets}
    if len(counts) != 1:
        raise Mismatch("the givens disagree on the number of triangles: %r" % counts)
    count = counts.pop()
    answer_text = question["answer"]["typed"]

    if problem == 0:
        head = answer_text.split("\r\n")[0]
        if COUNTS.get(head) != count:
            raise Mismatch("answer %r for %d triangles" % (head, count))
        choices = [c["typed"] for c in question["choices"]]
        if choices and sorted(choices) != sorted(COUNTS):
            raise Mismatch("choices %r" % choices)
        return

    if problem == 1:
        asked = [("side", unknown)]
    elif problem == 2:
        asked = [("angle", unknown)]
    else:
        asked = [("angle", v) for v in letters if v not in angles] + [("side", v) for v in letters if v not in sides]
    got = answer_values(answer_text, problem, unknown, unit)
    if count == 0:
        if got != "none":
            raise Mismatch("an answer %r where no triangle exists" % answer_text)
    else:
        if got == "none":
            raise Mismatch("Not a triangle where %d exist" % count)
        if len(got) != count:
            raise Mismatch("%d solutions stated for %d triangles" % (len(got), count))
        if not any(same_meaning(got, expected(s, asked)) for s in sets):
            raise Mismatch("answer %r; worked out %r" % (answer_text, [expected(s, asked) for s in sets]))
        if diagram:
            check_scale(question, vertices, sets[0][0])
            check_overlay(question, vertices, asked, sets)

    seen = []
    for choice in question["choices"]:
        text = choice["typed"]
        meaning = answer_values(text, problem, unknown, unit) if text != NOT_A_TRIANGLE else "none"
        if any(same_meaning(meaning, earlier) for earlier in seen):
            raise Mismatch("choice %r repeats another" % text)
        seen.append(meaning)
        if text != answer_text and same_meaning(meaning, got):
            raise Mismatch("wrong choice %r means the answer" % text)
    if question["choices"] and question["choices"][question["correct"]]["typed"] != answer_text:
        raise Mismatch("the marked choice is not the answer")


def check_scale(question, vertices, triangle):
    """The distances between the vertex letters follow the side lengths."""
    ratios = []
    for p, q in itertools.combinations(sorted(vertices), 2):
        opposite = [v for v in vertices if v not in (p, q)][0]
        distance = ((vertices[p][0] - vertices[q][0]) ** 2 + (vertices[p][1] - vertices[q][1]) ** 2) ** 0.5
        ratios.append((distance, float(triangle["side"][opposite])))
    scale = sum(d for d, _ in ratios) / sum(s for _, s in ratios)
    longest = max(d for d, _ in ratios)
    for distance, side in ratios:
        # The letters stand a little outside their vertices.
        if abs(distance - scale * side) > 0.12 * longest + 120:
            raise Mismatch("not to scale: %r" % ratios)


def check_overlay(question, vertices, asked, sets):
    """The key's overlay labels exactly the asked parts."""
    overlay = question.get("answerLabels") or []
    named = set()
    for label in overlay:
        kind, vertex = place(label, vertices)
        named.add((kind, vertex))
    if named != set(asked):
        raise Mismatch("the overlay labels %r, asked %r" % (sorted(named), sorted(asked)))


# Saved options: multiple choice, size of numbers, format, problem type,
# units, extra information, simple name, special cases, mostly integers.
RUNS = {
    "count named units": "0,4,1,0,1,0,0,1,1",
    "side text special any": "0,6,1,1,1,0,0,1,0",
    "angle text special": "0,2,1,2,0,0,1,1,1",
    "side diagram extra any": "0,7,0,1,1,1,0,0,0",
    "angle diagram extra units": "0,10,0,2,1,1,1,0,0",
    "all diagram extra any": "0,9,0,3,1,1,0,0,0",
    "all text extra": "0,0,1,3,0,1,1,0,1",
}

SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy"),
    Setting(CLASS, ("--preset", "medium"), "medium"),
    Setting(CLASS, ("--preset", "hard"), "hard"),
] + [Setting(CLASS, ("--options", options), run, None, 4) for run, options in RUNS.items()]
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 law_of_sines` from the seeds chosen by
# `--choose-seeds 30 law_of_sines`.
CI_SEEDS = {
    'MLawOfSinesGeneratorZPC all diagram extra any --fr': (1,),
    'MLawOfSinesGeneratorZPC all diagram extra any --mc': (1,),
    'MLawOfSinesGeneratorZPC all text extra --fr': (2,),
    'MLawOfSinesGeneratorZPC all text extra --mc': (2,),
    'MLawOfSinesGeneratorZPC angle diagram extra units --fr': (1,),
    'MLawOfSinesGeneratorZPC angle diagram extra units --mc': (1,),
    'MLawOfSinesGeneratorZPC angle text special --fr': (1,),
    'MLawOfSinesGeneratorZPC angle text special --mc': (3,),
    'MLawOfSinesGeneratorZPC count named units --fr': (1,),
    'MLawOfSinesGeneratorZPC count named units --mc': (1,),
    'MLawOfSinesGeneratorZPC easy --fr': (1,),
    'MLawOfSinesGeneratorZPC easy --mc': (1,),
    'MLawOfSinesGeneratorZPC hard --fr': (11,),
    'MLawOfSinesGeneratorZPC hard --mc': (11,),
    'MLawOfSinesGeneratorZPC medium --fr': (2,),
    'MLawOfSinesGeneratorZPC medium --mc': (2,),
    'MLawOfSinesGeneratorZPC side diagram extra any --fr': (3,),
    'MLawOfSinesGeneratorZPC side diagram extra any --mc': (3,),
    'MLawOfSinesGeneratorZPC side text special any --fr': (1,),
    'MLawOfSinesGeneratorZPC side text special any --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, AttributeError, KeyError, IndexError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
