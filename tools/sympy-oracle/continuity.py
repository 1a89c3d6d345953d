"""Checks the questions of the continuity type against SymPy.

`PROBE generate MContinuityPCGenerator ...` prints one question a line as
JSON, for every preset, option sets that reach what no preset does (the
other names of the kinds, halved locations, the graphs, another range, the
oscillating kind), both answer formats and every seed. Each question is
worked out again from its prompt alone, f(x) = formula or a piecewise
function:

- the discontinuities: for a formula, the points where it has no value as
  written (SymPy's zeros of every divisor, before cancelling); for a
  piecewise function, the ends of the pieces' conditions and the pieces'
  own points without a value, where the one-sided limits (of the piece that
  applies beside the point) are set against the value (of the first piece
  whose condition holds). Each is classed: finite equal one-sided limits
  but a missing or different value, removable; finite different limits,
  jump; an infinite one-sided limit, infinite; a limit that oscillates,
  oscillating;
- continuity at given x-values: the answer names exactly the x-values the
  prompt asks about, classes each discontinuity right, and says "Continuous
  at" exactly for an asked x-value where the function is continuous;
- continuity and classification: the answer lists exactly the function's
  discontinuities, each classed right, and says "Continuous" exactly when
  there is none;
- intervals of continuity: the intervals run from minus infinity to
  infinity with exactly the discontinuities as their inner ends, each end
  closed exactly when the function is continuous from that side there.

Every answer and choice words the kinds the options enable by the names they
choose (Jump or Step, Removable or Point, Infinite or Essential; a kind left
out may appear in a wrong choice under either name); every line of every choice is
worded as the answer's are ("... at ", no colon); every wrong choice states
something else than the answer (another set of classed discontinuities, or
other intervals). The directions and description follow the question form.
Every disagreement fails the run.
"""

import functools
import re

import sympy as sp

from piecewise_functions import (X, bracket_groups, condition_set, expression, first_piece_at, function_and_rest,
                                 piecewise_pieces, undefined_points, value_at)
from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MContinuityPCGenerator"
# Locations are whole numbers or halves: a point this close beside one sees
# only the pieces that apply on that side.
BESIDE = sp.Rational(1, 1000)
FAMILIES = ("jump", "removable", "infinite", "oscillating")
NAMES = {"Jump": "jump", "Step": "jump", "Removable": "removable", "Point": "removable",
         "Infinite": "infinite", "Essential": "infinite", "Oscillating": "oscillating"}
DIRECTIONS = {
    0: "Determine if each function is continuous at the given [x]-values.  "
       "If not continuous, classify each discontinuity.",
    1: "Determine if each function is continuous.  If the function is not continuous, "
       "find the [x]-axis location of and classify each discontinuity.",
    2: "Find the intervals on which each function is continuous.",
}
SKETCH = "  You may use the provided graph to sketch the function."
DESCRIPTIONS = {0: "Continuity, Determining and Classifying", 1: "Continuity, Determining and Classifying",
                2: "Continuity, Intervals"}


# --- the function shown ------------------------------------------------------------


class Shown:
    """The function of a prompt: a formula, or pieces with their sets."""

    def __init__(self, text):
        self.text = text
        written = piecewise_pieces(text)
        if written is None:
            self.pieces = None
            self.formula = text
        else:
            self.pieces = [(piece, condition_set(condition)[0]) for piece, condition in written]
            self.bounds = sorted({n for _, condition in written for n in condition_set(condition)[1]})

    def value(self, point):
        if self.pieces is None:
            return value_at(self.formula, point)
        return value_at(first_piece_at(self.pieces, point), point)

    def one_sided(self, point, side):
        """The limit from one side ("-" or "+"): finite, oo/-oo, or
        "oscillating"; None when nothing is defined on that side."""
        if self.pieces is None:
            piece = self.formula
        else:
            beside = sp.Interval.open(point - BESIDE, point) if side == "-" else sp.Interval.open(point, point + BESIDE)
            piece = next((p for p, region in self.pieces if beside.is_subset(region)), None)
            if piece is None:
                return None
        limit = sp.limit(expression(piece), X, point, side)
        if isinstance(limit, sp.AccumBounds):
            return "oscillating"
        return limit

    def candidates(self):
        """Every point where the function could be discontinuous."""
        if self.pieces is None:
            points = undefined_points(self.formula)
        else:
            points = sp.FiniteSet(*self.bounds)
            for piece, region in self.pieces:
                points = points | (undefined_points(piece) & region.closure)
        if not isinstance(points, sp.FiniteSet) and not points.is_empty:
            raise Mismatch("undefined on more than points: %s" % points)
        return sorted(points)

    def classify(self, point):
        """The family of the discontinuity at point, or None where continuous."""
        left, right = self.one_sided(point, "-"), self.one_sided(point, "+")
        if left is None or right is None:
            raise Mismatch("%s is not defined on both sides of %s" % (self.text, point))
        if "oscillating" in (left, right):
            return "oscillating"
        if not (left.is_finite and right.is_finite):
            return "infinite"
        if sp.simplify(left - right) != 0:
            return "jump"
        value = self.value(point)
        if value is None or sp.simplify(value - left) != 0:
            return "removable"
        return None

    def continuous_from(self, point, side):
        limit = self.one_sided(point, side)
        value = self.value(point)
        return (value is not None and limit not in (None, "oscillating") and limit.is_finite
                and sp.simplify(limit - value) == 0)


@functools.lru_cache(maxsize=None)
def shown_function(text):
    shown = Shown(text)
    found = {}
    for point in shown.candidates():
        family = shown.classify(point)
        if family:
            found[point] = family
    return shown, found


# --- reading answers and choices ---------------------------------------------------


def value(text):
    return sp.nsimplify(expression(text), rational=True)


def read_points(items):
    """x = v, x = w, ... of the items after a wording, as values."""
    points = []
    rest = list(items)
    while rest:
        if rest[0] == ("text", ", ") and points:
            rest = rest[1:]
        if len(rest) >= 3 and rest[0] == ("math", "x") and rest[1] == ("text", " = ") and rest[2][0] == "math":
            points.append(value(rest[2][1]))
            rest = rest[3:]
        elif rest and rest[0][0] == "math" and re.fullmatch(r"x = (.*)", rest[0][1]):
            points.append(value(rest[0][1][4:]))
            rest = rest[1:]
        else:
            raise Mismatch("cannot read the points of %r" % (items,))
    return points


def read_line(line, names):
    """One classification line as (family or "continuous", points); its
    wording must use the options' names."""
    items = bracket_groups(line)
    if not items or items[0][0] != "text":
        raise Mismatch("no wording in %r" % line)
    wording = items[0][1]
    if wording.strip() == "Continuous" and len(items) == 1:
        return "continuous", []
    # Every line of the answer and of each choice is worded alike ("... at "):
    # a wording only the wrong choices had ("... at: ") would give the
    # answer away.
    match = re.fullmatch(r"(Continuous|(\w+) (discontinuity|discontinuities)) at ", wording)
    if not match:
        raise Mismatch("wording %r" % wording)
    points = read_points(items[1:])
    if match.group(1) == "Continuous":
        return "continuous", points
    name = match.group(2)
    family = NAMES.get(name)
    if family is None or names.get(family, name) != name:
        raise Mismatch("the kind is named %r, the options name it %r" % (name, names.get(family)))
    if (match.group(3) == "discontinuity") != (len(points) == 1):
        raise Mismatch("%r for %d points" % (wording, len(points)))
    return family, points


def classification(typed, names):
    """The lines of an answer or choice as {point: family or "continuous"};
    a plain "Continuous" is the empty mapping."""
    meaning = {}
    lines = typed.split("\r\n")
    for line in lines:
        family, points = read_line(line, names)
        if family == "continuous" and not points and len(lines) > 1:
            raise Mismatch("\"Continuous\" beside other lines: %r" % typed)
        for point in points:
            if point in meaning:
                raise Mismatch("x = %s named twice in %r" % (point, typed))
            meaning[point] = family
    return meaning


def intervals(typed):
    """'([-INFINITY], [a]], ([a], [b]), ... ([z], [INFINITY])' as a tuple of
    (low, low closed, high, high closed). The brackets of the separators
    stand in the text unescaped, so the values are the innermost groups and
    the separators the text between them."""
    values = list(re.finditer(r"(?<!\\)\[([^\[\]]*)\]", typed))
    texts = [typed[a.end():b.start()].replace("\\[", "[") for a, b in zip(values, values[1:])]
    if len(values) < 2 or len(values) % 2 or not values:
        raise Mismatch("cannot read the intervals %r" % typed)
    head, tail = typed[:values[0].start()], typed[values[-1].end():]
    out = []
    for i in range(0, len(values), 2):
        opening = head if i == 0 else texts[i - 1]
        if texts[i] != ", " or (i and opening not in ("), (", "], (", "), [")) or (not i and opening != "("):
            raise Mismatch("cannot read the intervals %r" % typed)
        if out:
            out[-1] = out[-1][:3] + (opening[0] == "]",)
        out.append((value(values[i].group(1)), opening[-1] == "[", value(values[i + 1].group(1)), None))
    if tail != ")":
        raise Mismatch("cannot read the intervals %r" % typed)
    out[-1] = out[-1][:3] + (False,)
    return tuple(out)


# --- one question ------------------------------------------------------------------


def asked_points(prompt):
    """The function's text and the x-values after ';  at ' (None without)."""
    name, text, rest = function_and_rest(prompt)
    if name != "f":
        raise Mismatch("function name %r" % name)
    if not rest:
        return text, None
    if rest[0] != ("text", ";  at "):
        raise Mismatch("the prompt goes on with %r" % (rest,))
    points = []
    part = []
    for item in rest[1:] + [("text", " and ")]:
        if item == ("text", " and "):
            points += read_points(part)
            part = []
        else:
            part.append(item)
    return text, points


def check_locations(found, options):
    for point, family in found.items():
        if family == "oscillating":
            if not (point / sp.pi).is_integer or abs(point / sp.pi) > 3:
                raise Mismatch("oscillating point %s is not k pi, |k| <= 3" % point)
            continue
        step = sp.Rational(1, 2) if options["half"] else 1
        if not (point / step).is_integer or abs(point) > options["range"]:
            raise Mismatch("location %s outside the locations the options give" % point)
        if family not in options["families"]:
            raise Mismatch("a %s discontinuity, the options allow %s" % (family, options["families"]))


def expected_intervals(shown, found):
    points = sorted(found)
    ends = [-sp.oo] + points + [sp.oo]
    return tuple((low, low != -sp.oo and found[low] == "jump" and shown.continuous_from(low, "+"),
                  high, high != sp.oo and found[high] == "jump" and shown.continuous_from(high, "-"))
                 for low, high in zip(ends, ends[1:]))


def check_question(question, options):
    complexity = options["complexity"]
    directions = DIRECTIONS[complexity] + (SKETCH if options["graph"] and not options["function graph"] else "")
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[complexity]:
        raise Mismatch("description %r" % question["description"])
    text, asked = asked_points(question["prompt"]["typed"])
    if (asked is not None) != (complexity == 0):
        raise Mismatch("x-values asked with complexity %d" % complexity)
    if not text:
        raise Mismatch("the prompt shows no function")
    shown, found = shown_function(text)
    check_locations(found, options)
    names = options["names"]
    answer = question["answer"]["typed"]
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != answer:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")

    if complexity == 2:
        meaning = intervals(answer)
        if meaning != expected_intervals(shown, found):
            raise Mismatch("intervals %s, discontinuities %s" % (meaning, found))
        read = intervals
    else:
        meaning = classification(answer, names)
        if complexity == 0:
            if asked != sorted(asked) or len(set(asked)) != len(asked):
                raise Mismatch("asked x-values %s not ascending" % asked)
            if sorted(meaning) != asked:
                raise Mismatch("the answer names %s, the prompt asks about %s" % (sorted(meaning), asked))
            wanted = {point: found.get(point, "continuous") for point in asked}
            if set(found) - set(asked):
                raise Mismatch("discontinuities at %s not asked about" % sorted(set(found) - set(asked)))
        else:
            wanted = dict(found)
        if meaning != wanted:
            raise Mismatch("the answer says %s, the function has %s" % (meaning, wanted))
        if ("continuous" in meaning.values() or not meaning) != (not found):
            raise Mismatch("\"Continuous\" with discontinuities %s" % found)
        read = functools.partial(classification, names=names)
    for choice in choices:
        if choice != answer and read(choice) == meaning:
            raise Mismatch("the wrong choice %r states what the answer states" % choice)


# Saved options after the schema, all ints but the range (a text: its
# length byte and its characters): multiple choice, reserved, range, halved
# locations, graph, complexity, oscillating, removable, jump, essential,
# step, infinite, point, tricky continuous, clearly continuous, function
# graph.
FIELDS = ("mc", "reserved", "range", "half", "graph", "complexity", "oscillating", "removable", "jump", "essential",
          "step", "infinite", "point", "tricky", "clearly", "function graph")
DEFAULTS = dict(zip(FIELDS, (0, 0, "5", 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0)))
PRESETS = {"easy": {"complexity": 0}, "medium": {"complexity": 1}, "hard": {"complexity": 2}}
OPTIONS = {
    "other names": {"complexity": 1, "half": 1, "graph": 1, "function graph": 1, "removable": 0, "jump": 0,
                    "infinite": 0, "essential": 1, "step": 1, "point": 1},
    "intervals halved": {"complexity": 2, "half": 1, "graph": 1, "removable": 0, "jump": 0, "infinite": 0,
                         "essential": 1, "step": 1, "point": 1, "clearly": 0},
    "at points halved": {"complexity": 0, "half": 1, "graph": 1, "tricky": 0},
    # the oscillating flag of a stored set, with a narrow range
    "oscillating": {"complexity": 1, "oscillating": 1, "range": "3"},
    "jumps wide": {"complexity": 2, "range": "12", "removable": 0, "infinite": 0, "tricky": 0, "clearly": 0},
    "no jumps": {"complexity": 0, "jump": 0, "graph": 1, "function graph": 1},
}


def saved(values):
    out = []
    for field in FIELDS:
        if field == "range":
            out += ["b%d" % len(values[field])] + ["b%d" % ord(c) for c in values[field]]
        else:
            out.append(str(values[field]))
    return ",".join(out)


def context(values):
    families = {"jump": values["jump"] or values["step"], "removable": values["removable"] or values["point"],
                "infinite": values["infinite"] or values["essential"], "oscillating": values["oscillating"]}
    return {
        "complexity": values["complexity"],
        "graph": bool(values["graph"]),
        "function graph": bool(values["function graph"]),
        "half": bool(values["half"]),
        "range": min(20, max(2, int(values["range"]))),
        "families": tuple(f for f, on in families.items() if on) or ("jump",),
        "names": {family: name for family, name, on in (
            ("jump", "Jump" if values["jump"] else "Step", families["jump"]),
            ("removable", "Removable" if values["removable"] else "Point", families["removable"]),
            ("infinite", "Essential" if values["essential"] else "Infinite", families["infinite"]),
            ("oscillating", "Oscillating", True)) if on},
    }


SETTINGS = [Setting(CLASS, ("--preset", preset), preset, context({**DEFAULTS, **change}))
            for preset, change in PRESETS.items()] + [
    Setting(CLASS, ("--options", saved({**DEFAULTS, **change})), label, context({**DEFAULTS, **change}), 4)
    for label, change in OPTIONS.items()]
COUNT = 8
# Drawn by `run_all.py PROBE --choose-seeds 0 continuity` from the seeds chosen by
# `--choose-seeds 30 continuity`.
CI_SEEDS = {
    'MContinuityPCGenerator at points halved --fr': (1,),
    'MContinuityPCGenerator at points halved --mc': (1,),
    'MContinuityPCGenerator easy --fr': (8,),
    'MContinuityPCGenerator easy --mc': (8,),
    'MContinuityPCGenerator hard --fr': (3,),
    'MContinuityPCGenerator hard --mc': (3,),
    'MContinuityPCGenerator intervals halved --fr': (1,),
    'MContinuityPCGenerator intervals halved --mc': (1,),
    'MContinuityPCGenerator jumps wide --fr': (1,),
    'MContinuityPCGenerator jumps wide --mc': (1,),
    'MContinuityPCGenerator medium --fr': (6,),
    'MContinuityPCGenerator medium --mc': (6,),
    'MContinuityPCGenerator no jumps --fr': (5,),
    'MContinuityPCGenerator no jumps --mc': (5,),
    'MContinuityPCGenerator oscillating --fr': (1,),
    'MContinuityPCGenerator oscillating --mc': (1,),
    'MContinuityPCGenerator other names --fr': (3,),
    'MContinuityPCGenerator other names --mc': (4,),
}
ERRORS = (Mismatch, ValueError, TypeError, AttributeError, sp.SympifyError, SyntaxError, NotImplementedError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
