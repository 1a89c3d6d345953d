"""Checks the law-of-cosines questions against SymPy.

`PROBE generate MLawOfCosinesGeneratorZPC ...` prints one question a line as
JSON, for every preset, saved options that reach what the presets leave out
(each question asked in each format, three sides given, whole numbers only,
large numbers, the special case, a damaged record that asks for the missing
side of three sides) and both answer formats. A text question gives its
measures in its prompt; a figure's labels print with their names
(`workLabels`: "Work Shape Side 2 Group Label" is the label of side 2,
from vertex 2 to vertex 3; "... Point 1 Label" the letter of vertex 1;
"... Angle 3 Label" the measure at vertex 3), and the key's red labels of
the unknowns as `answerLabels`; a label without a name of its own goes by
the name of the shape that holds it).

Each question is worked out again from its givens alone:

- the givens are two sides and the angle between them (Side-Angle-Side) or
  three sides (Side-Side-Side), as the options allow; a missing side is
  asked only of two sides and their angle; sides lie within 6 and the size
  option's longest, a given angle within 15 and 150 degrees;
- the triangle is solved again with SymPy at 30 digits (the law of cosines
  for the side, each angle by its own arc cosine), and every stated measure
  (answer, figure, key) is the true value rounded to tenths, never within
  rounding noise of a half tenth; the stated angles add up to 180 exactly,
  so that an angle found by the angle sum agrees;
- every angle is at least 15 degrees and no two lie within 1 degree;
- "No triangle formed" is the answer exactly when the three lengths break
  the triangle inequality (only for three lengths as text, with special
  cases on), and the longest exceeds the others' sum by 2 to 6 in steps of
  a tenth at most;
- with whole numbers only, every given, every stated measure and every
  wrong choice is whole;
- the figure shows the givens and the key holds the unknowns, each once;
- every wrong choice is of the answer's form and names, has angles above
  0, and has other values than the answer and than each other;
- units (one per question) and names follow the options; lead-in,
  directions and description follow what is asked.

Every disagreement fails the run.
"""

import re
from decimal import ROUND_HALF_UP, Decimal

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MLawOfCosinesGeneratorZPC"
LONGEST = (15, 20, 25, 30, 35, 40, 45, 50, 75, 100, 200)
SHORTEST = 6
SMALLEST_ANGLE = 15
LARGEST_GIVEN_ANGLE = 150
UNITS = ("cm", "m", "km", "in", "ft", "yd", "mi")
NO_TRIANGLE = "No triangle formed"
TEXTS = {
    0: ("Find the side indicated: ", "Find each measurement indicated.  Round your answers to the nearest tenth.",
        "Law of Cosines - Finding a Missing Side"),
    1: ("Find the angle indicated: ", "Find each measurement indicated.  Round your answers to the nearest tenth.",
        "Law of Cosines - Finding a Missing Angle"),
    2: ("Solve the triangle: ", "Solve each triangle.  Round your answers to the nearest tenth.",
        "Law of Cosines - Finding All Missing Parts"),
}
DIGITS = 30
TIE_MARGIN = Decimal("1e-7")

NUMBER = r"(\d+(?:\.\d)?)"
SIDE_ITEM = re.compile(r"^([a-z]) = " + NUMBER + r"(?: ([a-z]+))?$")
ANGLE_ITEM = re.compile(r"^\[measure of angle ([A-Z])\] = " + NUMBER + "\u00b0$")
LENGTH = re.compile(r"^" + NUMBER + r"(?: ([a-z]+))?$")
DEGREES = re.compile(r"^" + NUMBER + "\u00b0$")
PREFIX = re.compile(r"^In \[triangle ([A-Z]{3})\], (.*)$")
FIND_SIDE = re.compile(r"^Find ([a-z])$")
FIND_ANGLE = re.compile(r"^Find \[measure of angle ([A-Z])\]$")
FIND_SEGMENT = re.compile(r"^Find ([A-Z])([A-Z])$")
LABEL_NAME = re.compile(r"^Work Shape (Side|Point|Angle) ([123])(?: Group)? Label$")


def decimal_of(value):
    """A shown value (text) or a given (SymPy rational) as a Decimal."""
    if isinstance(value, str):
        return Decimal(value)
    return Decimal(int(value.p)) / Decimal(int(value.q))


def tenths(value):
    """The value (a SymPy number) rounded to tenths, and whether rounding
    it is clear of a half tenth."""
    exact = Decimal(str(sp.N(value, DIGITS)))
    scaled = exact * 10
    clear = abs(abs(scaled - scaled.to_integral_value(rounding="ROUND_FLOOR")) - Decimal("0.5")) > TIE_MARGIN
    return exact.quantize(Decimal("0.1"), rounding=ROUND_HALF_UP), clear


def degrees(value):
    return sp.nsimplify(value) * sp.pi / 180


class Triangle:
    """Exact givens (SymPy rationals) by letter: sides by lower-case letter,
    angles by capital; solved on demand."""

    def __init__(self, letters):
        self.letters = letters  # the three capitals
        self.sides = {}
        self.angles = {}

    def opposite(self, letter):
        return letter.lower()

    def breaks_inequality(self):
        s = sorted(self.sides.values())
        return s[2] >= s[0] + s[1]

    def solve(self):
        """Every side and angle (exact SymPy values, angles in degrees)."""
        sides = dict(self.sides)
        angles = {}
        if len(sides) == 2:
            (vertex, given), = self.angles.items()
            p, q = (sides[x.lower()] for x in self.letters if x != vertex)
            sides[vertex.lower()] = sp.sqrt(p * p + q * q - 2 * p * q * sp.cos(degrees(given)))
            angles[vertex] = sp.nsimplify(given)
        for x in self.letters:
            if x in angles:
                continue
            others = [sides[y.lower()] for y in self.letters if y != x]
            opposite = sides[x.lower()]
            angles[x] = sp.acos((others[0] ** 2 + others[1] ** 2 - opposite ** 2) / (2 * others[0] * others[1])) \
                * 180 / sp.pi
        return sides, angles


def stated(value, true, what):
    rounded, clear = tenths(true)
    if decimal_of(value) != rounded:
        raise Mismatch("%s is %s, the true value %s rounds to %s" % (what, value, sp.N(true, 12), rounded))
    if not clear:
        raise Mismatch("%s: the true value %s lies on a half tenth" % (what, sp.N(true, 15)))


def read_length(text, what):
    match = LENGTH.match(text)
    if not match:
        raise Mismatch("%s %r is not a length" % (what, text))
    return match.group(1), match.group(2)


def read_degrees(text, what):
    match = DEGREES.match(text)
    if not match:
        raise Mismatch("%s %r is not an angle" % (what, text))
    return match.group(1)


def read_items(line, what):
    """The measures of a list "x = 12 m,  [measure of angle A] = 50°" as
    (sides {letter: (value, unit)}, angles {letter: value})."""
    sides, angles = {}, {}
    for item in re.split(r",  ?", line):
        side = SIDE_ITEM.match(item)
        angle = ANGLE_ITEM.match(item)
        if side:
            letter, value, unit = side.groups()
            if letter in sides:
                raise Mismatch("%s names side %s twice" % (what, letter))
            sides[letter] = (value, unit)
        elif angle:
            letter, value = angle.groups()
            if letter in angles:
                raise Mismatch("%s names angle %s twice" % (what, letter))
            angles[letter] = value
        else:
            raise Mismatch("%s: item %r" % (what, item))
    return sides, angles


def check_units(units, options, what):
    units = set(units)
    if options["units"]:
        if len(units) != 1 or None in units or not units <= set(UNITS):
            raise Mismatch("%s: units %s, not one length unit" % (what, units))
    elif units != {None}:
        raise Mismatch("%s: units %s without units asked" % (what, units))


def check_whole(values, what):
    for value in values:
        if decimal_of(value) != decimal_of(value).to_integral_value():
            raise Mismatch("%s: %s is not whole with whole numbers only" % (what, value))


def read_text_prompt(prompt, options):
    """(triangle, asked) of a text prompt: asked is a side letter, an angle
    letter or None for all."""
    lines = prompt.split("\r\n")
    first = lines[0]
    match = PREFIX.match(first)
    if options["simple"]:
        if match:
            raise Mismatch("the triangle is named with the simple naming")
        letters = "ABC"
    else:
        if not match:
            raise Mismatch("prompt %r does not name the triangle" % first)
        letters, first = match.groups()
        if len(set(letters)) != 3:
            raise Mismatch("the triangle %s repeats a letter" % letters)
    sides, angles = read_items(first, "the prompt")
    triangle = Triangle(letters)
    units = []
    for letter, (value, unit) in sides.items():
        if letter.upper() not in letters:
            raise Mismatch("side %s is no side of %s" % (letter, letters))
        triangle.sides[letter] = sp.Rational(value)
        units.append(unit)
    for letter, value in angles.items():
        if letter not in letters:
            raise Mismatch("angle %s is no angle of %s" % (letter, letters))
        triangle.angles[letter] = sp.Rational(value)
    check_units(units, options, "the prompt")
    asked = None
    if len(lines) > 1 and lines[1].startswith("Find "):
        side = FIND_SIDE.match(lines[1])
        angle = FIND_ANGLE.match(lines[1])
        if side:
            asked = side.group(1)
        elif angle:
            asked = angle.group(1)
        else:
            raise Mismatch("second line %r" % lines[1])
    return triangle, asked, units[0] if units else None


def read_figure(question, options):
    """(triangle, stated unknowns {name: text}, unit) of a figure: the work
    shape's labels give the letters and the givens, the key's the
    unknowns."""
    letters = {}
    sides = {}
    angles = {}
    for label in question.get("workLabels") or []:
        match = LABEL_NAME.match(label["name"] or label["shape"])
        if not match:
            raise Mismatch("figure label %r" % label)
        kind, index = match.group(1), int(match.group(2))
        target = {"Side": sides, "Point": letters, "Angle": angles}[kind]
        if index in target:
            raise Mismatch("two labels of %s %d" % (kind, index))
        target[index] = label["text"]
    if sorted(letters) != [1, 2, 3] or len(set(letters.values())) != 3 \
            or not all(re.fullmatch("[A-Z]", x) for x in letters.values()):
        raise Mismatch("vertex letters %s" % letters)
    if options["simple"] and set(letters.values()) != set("ABC"):
        raise Mismatch("vertex letters %s with the simple naming" % letters)
    vertex = [None, letters[1], letters[2], letters[3]]
    # Side i runs from vertex i to vertex i + 1: it lies opposite the third.
    opposite_of_side = {1: vertex[3], 2: vertex[1], 3: vertex[2]}
    triangle = Triangle(vertex[1] + vertex[2] + vertex[3])
    units = []
    for index, text in sides.items():
        value, unit = read_length(text, "side label")
        triangle.sides[opposite_of_side[index].lower()] = sp.Rational(value)
        units.append(unit)
    for index, text in angles.items():
        triangle.angles[vertex[index]] = sp.Rational(read_degrees(text, "angle label"))
    check_units(units, options, "the figure")
    unknowns = {}
    for label in question.get("answerLabels") or []:
        name = label["name"] or label["shape"]
        match = LABEL_NAME.match(name) if name else None
        if match and match.group(1) == "Angle":
            key = vertex[int(match.group(2))]
        elif not name or match and match.group(1) == "Side":
            # The key's side label is the side opposite the given angle.
            if len(triangle.angles) != 1:
                raise Mismatch("a side in the key of three given sides")
            key = next(iter(triangle.angles)).lower()
        else:
            raise Mismatch("key label %r" % label)
        if key in unknowns:
            raise Mismatch("the key shows %s twice" % key)
        unknowns[key] = label["text"]
    return triangle, unknowns, units[0] if units else None


def answer_values(text, what):
    """The measures an answer or a choice states, by letter (sides lower
    case), with the unit of its side."""
    if text == NO_TRIANGLE:
        return NO_TRIANGLE
    line = text.split("\r\n")[0]
    if "=" in line:
        sides, angles = read_items(line, what)
        out = {letter: value for letter, value in angles.items()}
        out.update({letter: value for letter, (value, unit) in sides.items()})
        units = {unit for value, unit in sides.values()}
        return out, units
    if line.endswith("\u00b0"):
        return {"?": read_degrees(line, what)}, set()
    value, unit = read_length(line, what)
    return {"?": value}, {unit}


def check_question(question, options):
    complexity = options["complexity"]
    label, directions, description = TEXTS[complexity]
    if question["leadIn"] != label:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != description:
        raise Mismatch("description %r" % question["description"])

    prompt = question["prompt"]["typed"]
    longest = LONGEST[options["size"]]
    if options["format"] == 1:
        if "workLabels" in question or "answerLabels" in question:
            raise Mismatch("a figure in text format")
        triangle, asked, unit = read_text_prompt(prompt, options)
        unknowns = {}
    else:
        triangle, unknowns, unit = read_figure(question, options)
        asked = None
        lines = prompt.split("\r\n")
        if complexity == 0:
            match = FIND_SEGMENT.match(prompt)
            if not match or match.group(1) >= match.group(2):
                raise Mismatch("prompt %r does not name a side in alphabetical order" % prompt)
            asked = next(x for x in triangle.letters if x not in match.groups()).lower()
        elif complexity == 1:
            match = FIND_ANGLE.match(lines[0])
            if not match:
                raise Mismatch("prompt %r" % prompt)
            asked = match.group(1)
        elif prompt:
            raise Mismatch("a prompt %r beside the figure that asks everything" % prompt)

    sas = len(triangle.angles) == 1 and len(triangle.sides) == 2
    sss = not triangle.angles and len(triangle.sides) == 3
    if not (sas or sss):
        raise Mismatch("givens %s %s are neither two sides and an angle nor three sides"
                       % (triangle.sides, triangle.angles))
    if sas:
        vertex = next(iter(triangle.angles))
        if vertex.lower() in triangle.sides:
            raise Mismatch("the given angle %s is not between the given sides" % vertex)
    if options["given"] == 0 and not sas or options["given"] == 1 and not sss:
        raise Mismatch("givens of the other form than the options ask")
    if complexity == 0 and (not sas or asked != next(iter(triangle.angles)).lower()):
        raise Mismatch("the missing side asked is not the side opposite the given angle")
    if complexity == 1 and (asked is None or asked not in triangle.letters or asked in triangle.angles):
        raise Mismatch("the angle asked %r is not a missing angle" % asked)
    if complexity == 2 and asked is not None:
        raise Mismatch("a measure asked of a question that asks all")

    answer_text = question["answer"]["typed"]
    no_triangle = sss and triangle.breaks_inequality()
    lengths = sorted(triangle.sides.values())
    if no_triangle:
        if answer_text != NO_TRIANGLE:
            raise Mismatch("the lengths %s form no triangle, the answer is %r" % (lengths, answer_text))
        if not (options["format"] == 1 and options["special"]):
            raise Mismatch("the special case without special cases in text")
        excess = lengths[2] - lengths[0] - lengths[1]
        if not (2 <= excess <= 6 and (excess * 10).is_integer):
            raise Mismatch("the longest length exceeds the others' sum by %s" % excess)
    elif answer_text == NO_TRIANGLE:
        raise Mismatch("the lengths %s form a triangle, the answer is 'No triangle formed'" % lengths)

    for length in triangle.sides.values():
        if not no_triangle and not SHORTEST <= length <= longest:
            raise Mismatch("side %s outside %d to %d" % (length, SHORTEST, longest))
    if not no_triangle and options["integers"]:
        check_whole(list(triangle.sides.values()) + list(triangle.angles.values()), "the givens")
    for value in triangle.angles.values():
        if not SMALLEST_ANGLE <= value <= LARGEST_GIVEN_ANGLE:
            raise Mismatch("given angle %s outside 15 to 150" % value)
        if complexity == 0 and value == 90:
            raise Mismatch("a right angle given for the missing side")

    true_sides = true_angles = None
    if not no_triangle:
        true_sides, true_angles = triangle.solve()
        numeric = sorted(float(a) for a in true_angles.values())
        if numeric[0] < SMALLEST_ANGLE - 0.05:
            raise Mismatch("an angle of %.3f degrees" % numeric[0])
        if numeric[1] - numeric[0] <= 1 or numeric[2] - numeric[1] <= 1:
            raise Mismatch("two angles within 1 degree: %s" % numeric)
        for key, text in unknowns.items():
            if key.islower():
                value, shown_unit = read_length(text, "key label")
                if shown_unit != unit:
                    raise Mismatch("the key's side in %r, the figure's in %r" % (shown_unit, unit))
                stated(value, true_sides[key], "the key's side %s" % key)
            else:
                stated(read_degrees(text, "key label"), true_angles[key], "the key's angle %s" % key)

    def truth(key):
        return true_sides[key] if key.islower() else true_angles[key]

    # The measures an answer must state, by letter.
    if complexity == 2:
        wanted = sorted(k for k in list(triangle.letters) + [x.lower() for x in triangle.letters]
                        if k not in triangle.sides and k not in triangle.angles)
    else:
        wanted = [asked]
    if options["format"] == 0 and sorted(unknowns) != sorted(wanted):
        raise Mismatch("the key shows %s, not the unknowns %s" % (sorted(unknowns), wanted))

    def values_of(text, what):
        read = answer_values(text, what)
        if read == NO_TRIANGLE:
            return read
        values, units = read
        if complexity != 2:
            values = {asked: values.pop("?")} if "?" in values else values
            if asked.islower() != (units != set()):
                raise Mismatch("%s %r is not of the asked measure's kind" % (what, text))
        if sorted(values) != wanted:
            raise Mismatch("%s states %s, not %s" % (what, sorted(values), wanted))
        if units - {None} and units != {unit} or not options["units"] and units - {None}:
            raise Mismatch("%s in units %s, the prompt's %s" % (what, units, unit))
        return tuple(sorted(values.items()))

    if not no_triangle:
        answer = values_of(answer_text, "the answer")
        if answer == NO_TRIANGLE:
            raise Mismatch("'No triangle formed' of a triangle")
        for key, value in answer:
            stated(value, truth(key), "the answer's %s" % key)
        if options["integers"]:
            check_whole([v for _, v in answer], "the answer")
        shown_angles = {k: decimal_of(v) for k, v in answer if k.isupper()}
        shown_angles.update({k: decimal_of(v) for k, v in triangle.angles.items()})
        if len(shown_angles) == 3 and sum(shown_angles.values()) != 180:
            raise Mismatch("the stated angles %s add up to %s" % (shown_angles, sum(shown_angles.values())))
        for key in unknowns:
            if dict(answer)[key] != (read_length(unknowns[key], "key")[0] if key.islower()
                                     else read_degrees(unknowns[key], "key")):
                raise Mismatch("the key's %s differs from the answer's" % key)

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if len(choices) != 5:
        raise Mismatch("%d choices" % len(choices))
    if choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    seen = []
    for index, choice in enumerate(choices):
        if choice == NO_TRIANGLE:
            if not (options["format"] == 1 and options["special"]):
                raise Mismatch("'No triangle formed' offered without special cases in text")
            value = NO_TRIANGLE
        else:
            value = values_of(choice, "choice %d" % index)
            for key, v in value:
                if key.isupper() and decimal_of(v) <= 0:
                    raise Mismatch("choice %d has an angle of %s" % (index, v))
            if options["integers"]:
                check_whole([v for _, v in value], "choice %d" % index)
            value = tuple((k, decimal_of(v)) for k, v in value)
        if value in seen:
            raise Mismatch("choice %d %r has the value of the answer or of another choice" % (index, choice))
        seen.append(value)


def context_of(values):
    v = [int(x.lstrip("b")) for x in values.split(",")]
    context = dict(zip(("mc", "size", "format", "complexity", "given", "units", "simple", "integers", "special"), v))
    # What the panel's rules make of a record: the missing side is asked of
    # two sides and their angle; special cases need text and three sides.
    if context["complexity"] == 0:
        context["given"] = 0
    if context["given"] == 0 or context["format"] == 0:
        context["special"] = 0
    return context


# Saved order: multiple choice, size of numbers, format, complexity, given,
# units, simple name, integers only, special cases (a byte).
PRESETS = {
    "easy": "0,3,0,0,0,0,1,1,b0",
    "medium": "0,3,0,2,2,1,1,0,b0",
    "hard": "0,3,1,2,2,1,0,0,b1",
}
RUNS = {
    "text side whole": "0,3,1,0,0,1,1,1,b0",
    "text angle three sides special": "0,3,1,1,1,0,0,0,b1",
    "text angle either special large": "0,9,1,1,2,1,0,0,b1",
    "text all three sides special whole": "0,5,1,2,1,1,1,1,b1",
    "diagram angle either": "0,3,0,1,2,1,1,0,b0",
    "diagram all three sides whole largest": "0,10,0,2,1,0,0,1,b0",
    "diagram side any smallest": "0,0,0,0,0,1,0,0,b0",
    "damaged side of three sides": "0,3,1,0,1,1,1,0,b1",
}
SETTINGS = (
    [Setting(CLASS, ("--preset", preset), preset, context_of(values)) for preset, values in PRESETS.items()]
    + [Setting(CLASS, ("--options", values), run, context_of(values), 4) for run, values in RUNS.items()]
)
COUNT = 12
# Chosen by `run_all.py PROBE --choose-seeds 30 law_of_cosines`.
CI_SEEDS = {
    'MLawOfCosinesGeneratorZPC damaged side of three sides --fr': (1,),
    'MLawOfCosinesGeneratorZPC damaged side of three sides --mc': (1,),
    'MLawOfCosinesGeneratorZPC diagram all three sides whole largest --fr': (1,),
    'MLawOfCosinesGeneratorZPC diagram all three sides whole largest --mc': (1,),
    'MLawOfCosinesGeneratorZPC diagram angle either --fr': (1,),
    'MLawOfCosinesGeneratorZPC diagram angle either --mc': (1,),
    'MLawOfCosinesGeneratorZPC diagram side any smallest --fr': (1,),
    'MLawOfCosinesGeneratorZPC diagram side any smallest --mc': (1,),
    'MLawOfCosinesGeneratorZPC easy --fr': (1,),
    'MLawOfCosinesGeneratorZPC easy --mc': (1,),
    'MLawOfCosinesGeneratorZPC hard --fr': (1,),
    'MLawOfCosinesGeneratorZPC hard --mc': (1,),
    'MLawOfCosinesGeneratorZPC medium --fr': (1,),
    'MLawOfCosinesGeneratorZPC medium --mc': (1,),
    'MLawOfCosinesGeneratorZPC text all three sides special whole --fr': (1,),
    'MLawOfCosinesGeneratorZPC text all three sides special whole --mc': (1,),
    'MLawOfCosinesGeneratorZPC text angle either special large --fr': (3,),
    'MLawOfCosinesGeneratorZPC text angle either special large --mc': (3,),
    'MLawOfCosinesGeneratorZPC text angle three sides special --fr': (1,),
    'MLawOfCosinesGeneratorZPC text angle three sides special --mc': (1,),
    'MLawOfCosinesGeneratorZPC text side whole --fr': (1,),
    'MLawOfCosinesGeneratorZPC text side whole --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, KeyError, StopIteration, ArithmeticError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
