"""Checks the questions of the two limit types that ask about a point where
a function breaks (kinks and jumps, vertical asymptotes) against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for every
preset, option sets that reach what no preset does (exponential quotients,
halved points, the planes, a stored coefficient limit outside 1 to 7,
distractors or trigonometric functions alone), both answer formats and every
seed. Each question is worked out again from its prompt alone, "lim as x
approaches a [from the left|from the right] of F" (for piecewise functions
followed by ", f(x) = { piece if condition, ... }"):

- the one-sided limits are SymPy's `limit(F, x, a, dir)`; for a piecewise
  function the limit of the piece that applies just beside a on that side;
- a one-sided question's answer is that limit: the number, or INFINITY or
  -INFINITY with the sign of SymPy's signed limit;
- a two-sided question's answer is the limit when both one-sided limits
  agree (equal numbers, or the same infinity), and "Does not exist." exactly
  when they differ;
- every wrong choice differs from the answer (and from every other choice);
- the kinks-and-jumps type asks at a jump exactly when the options ask for
  jumps (its one-sided limits differ), at a kink exactly when they ask for
  kinks, and a piecewise jump steps down by at least 0.9; the asymptote
  type asks where a one-sided limit is infinite exactly when it is no
  distractor question;
- the points lie within the coefficient limit (clamped into 1 to 7), halves
  only with halved points on;
- the planes: with a blank plane the work shape is an empty plane and the
  answer shape shows the function, with the function graph the work shape
  shows it; their windows are those of the point, and every point the curve
  is said to pass through lies on F (for a piecewise function, on the piece
  whose condition holds there);
- the directions and the description are the type's.

Every disagreement fails the run.
"""

import functools
import re
from fractions import Fraction

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from piecewise_functions import bracket_groups, condition_set, first_piece_at, piecewise_pieces
from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

KINKS = "MLimitsAtKinksJumpsZPCGenerator"
ASYMPTOTES = "MLimitsAtVerticalAsymptotesZPCGenerator"
X = sp.Symbol("x", real=True)
NO_LIMIT = "Does not exist."
SKETCH = "  You may use the provided graph to sketch the function."
DESCRIPTIONS = {KINKS: "Limits at Jump Discontinuities and Kinks", ASYMPTOTES: "Limits at Essential Discontinuities"}
LOCAL = {
    "x": X,
    "e": sp.E,
    "PI": sp.pi,
    "INFINITY": sp.oo,
    "abs": sp.Abs,
    "root": lambda n, v: v ** (sp.Integer(1) / n),
    "int": sp.floor,
    "sin": sp.sin, "cos": sp.cos, "tan": sp.tan, "csc": sp.csc, "sec": sp.sec, "cot": sp.cot,
}
LIMIT = re.compile(r"lim\(as \[ x \] approaches \[ (.*?) \] (from the (left|right) )?of \[ (.*) \]\)", re.S)
POINT = re.compile(r"x = (-?\d+(?:\.\d+)?), y = (-?\d+(?:\.\d+)?)")
WINDOW = re.compile(r"x from (-?[\d.]+) to (-?[\d.]+) and y from (-?[\d.]+) to (-?[\d.]+)")
BOTH_AXES = re.compile(r"both axes from (-?[\d.]+) to (-?[\d.]+)")
HORIZONTAL = re.compile(r"a horizontal line at y = (-?\d+(?:\.\d+)?)")
EXACT_TOLERANCE = 1e-9
ROUNDED_TOLERANCE = 0.005 + 1e-9
# Points are whole numbers or halves: this close beside one only the piece
# of that side applies.
BESIDE = sp.Rational(1, 1000)


@functools.lru_cache(maxsize=None)
def read(text):
    """Typed mathematics as SymPy: int() is the greatest integer, xx is x^2."""
    text = text.strip().replace("\u2212", "-")
    while text.startswith("[") and text.endswith("]") and len(bracket_groups(text)) == 1:
        text = text[1:-1].strip()
    text = re.sub(r"\bx+\b|(?<=\d)x+\b", lambda m: "(x**%d)" % len(m.group(0)), text)
    return sp.nsimplify(parse_expr(text, local_dict=LOCAL, transformations=TRANSFORMS), rational=True)


class Problem:
    """The prompt: the function (a formula or pieces), the point and the side."""

    def __init__(self, typed):
        items = bracket_groups(typed)
        if not items or items[0][0] != "math":
            raise Mismatch("no limit in %r" % typed)
        match = LIMIT.fullmatch(items[0][1].strip())
        if not match:
            raise Mismatch("cannot read the limit %r" % items[0][1])
        self.point = read(match.group(1))
        self.side = {"left": "-", "right": "+", None: None}[match.group(3)]
        body = match.group(4).strip()
        rest = items[1:]
        self.pieces = None
        if body == "eval(f, x)":
            if len(rest) != 4 or rest[0] != ("text", ", ") or rest[1] != ("math", "eval(f, x)") \
                    or rest[2] != ("text", " = ") or rest[3][0] != "math":
                raise Mismatch("f(x) is not given after the limit: %r" % typed)
            written = piecewise_pieces("[" + rest[3][1] + "]")
            if written is None or len(written) != 2:
                raise Mismatch("f is not a function of two pieces: %r" % rest[3][1])
            self.pieces = [(read(piece), condition_set(condition)[0]) for piece, condition in written]
            self.formula = None
        else:
            if rest:
                raise Mismatch("the prompt goes on with %r" % (rest,))
            self.formula = read(body)

    def value(self, at):
        """F at a point (for the pieces, the piece whose condition holds)."""
        if self.pieces is None:
            return self.formula.subs(X, at)
        piece = first_piece_at(self.pieces, at)
        return None if piece is None else piece.subs(X, at)

    def on_curve(self, at, y, tolerance):
        """Whether (at, y) lies on the graph: on a piece whose region's
        closure holds at (the end of a piece is drawn to its limit), or
        for a formula at its value or a one-sided limit there."""
        candidates = []
        if self.pieces is None:
            candidates.append(self.formula.subs(X, at))
            candidates += [sp.limit(self.formula, X, at, side) for side in ("-", "+")]
        else:
            candidates += [piece.subs(X, at) for piece, region in self.pieces if region.closure.contains(at) == sp.true]
        return any(value.is_finite and value.is_real and abs(float(value) - y) <= tolerance for value in candidates)

    def one_sided(self, side):
        if self.pieces is None:
            piece = self.formula
        else:
            near = (sp.Interval.open(self.point - BESIDE, self.point) if side == "-"
                    else sp.Interval.open(self.point, self.point + BESIDE))
            piece = next((p for p, region in self.pieces if near.is_subset(region)), None)
            if piece is None:
                raise Mismatch("no piece applies on the %s of %s" % (side, self.point))
        limit = sp.limit(piece, X, self.point, side)
        if isinstance(limit, sp.AccumBounds) or limit.has(sp.Limit) or limit is sp.nan:
            raise Mismatch("SymPy finds no one-sided limit %s of %s" % (side, piece))
        return limit


def same(a, b):
    if a in (sp.oo, -sp.oo) or b in (sp.oo, -sp.oo):
        return a == b
    return sp.simplify(a - b) == 0


def meaning(typed):
    """A choice as a value: a number, oo, -oo, or None for "Does not exist."."""
    if typed == NO_LIMIT:
        return None
    if not (typed.startswith("[") and typed.endswith("]")):
        raise Mismatch("cannot read the choice %r" % typed)
    return read(typed)


def equal_meanings(a, b):
    if a is None or b is None:
        return a is None and b is None
    return same(a, b)


def limit_value(typed_number):
    return sp.nsimplify(sp.Rational(Fraction(typed_number)))


def check_plane(question, problem, options, left, right):
    if not options["blank"]:
        if question.get("workShape") or question.get("answerShape"):
            raise Mismatch("a plane without the graph option")
        return
    work = question.get("workShape") or ""
    shown = question.get("answerShape") if not options["function graph"] else work
    if not options["function graph"]:
        if not work.startswith("An empty coordinate plane"):
            raise Mismatch("the blank plane is not empty: %r" % work)
        if not shown:
            raise Mismatch("no answer plane over the blank one")
    elif question.get("answerShape"):
        raise Mismatch("an answer plane beside the function's own")
    for description in {work, shown}:
        window = WINDOW.search(description or "")
        both = BOTH_AXES.search(description or "")
        if window:
            x0, x1, y0, y1 = (float(v) for v in window.groups())
        elif both:
            x0, x1 = y0, y1 = tuple(float(v) for v in both.groups())
        else:
            raise Mismatch("no window in %r" % description)
        cx = int(float(problem.point))
        if options["cls"] == KINKS:
            finite = [v for v in (left, right) if v.is_finite]
            cy = int(float(sum(finite) / 2)) if len(finite) == 2 else 0
            wanted = (cx - 8, cx + 8, cy - 8, cy + 8)
        elif problem.formula is not None and problem.formula.has(sp.sin, sp.cos, sp.tan, sp.csc, sp.sec, sp.cot):
            wanted = (cx - 4, cx + 4, -4, 4)
        else:
            # The plane is centred on c of c·x/(x - a) (its denominator
            # written 2x - 2a at a half), on 0 for the other forms.
            far = sp.limit(problem.formula, X, sp.oo)
            lead = sp.Poly(sp.fraction(problem.formula)[1], X).LC()
            cy = int(far * lead) if far.is_finite else 0
            wanted = (cx - 8, cx + 8, cy - 8, cy + 8)
        if (x0, x1, y0, y1) != tuple(float(v) for v in wanted):
            raise Mismatch("window %s, the point asks for %s" % ((x0, x1, y0, y1), wanted))
    if "Showing a" not in shown:
        raise Mismatch("the function's plane shows nothing: %r" % shown)
    tolerance = ROUNDED_TOLERANCE if "approximately" in shown else EXACT_TOLERANCE
    for x_text, y_text in POINT.findall(shown):
        if not problem.on_curve(limit_value(x_text), float(y_text), tolerance):
            raise Mismatch("the curve passes through (%s, %s), off F" % (x_text, y_text))
    for y_text in HORIZONTAL.findall(shown):
        # A piece that is a constant shows as a horizontal line.
        if problem.pieces is None or not any(piece == read(y_text) for piece, _ in problem.pieces):
            raise Mismatch("a horizontal line at y = %s that is no piece of F" % y_text)


def check_question(question, options):
    cls = options["cls"]
    directions = "Evaluate each limit." + (SKETCH if options["blank"] and not options["function graph"] else "")
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[cls]:
        raise Mismatch("description %r" % question["description"])
    problem = Problem(question["prompt"]["typed"])

    step = sp.Rational(1, 2) if options["half"] else 1
    a = problem.point
    trigonometric = problem.formula is not None and problem.formula.has(sp.sin, sp.cos, sp.tan, sp.csc, sp.sec,
                                                                        sp.cot)
    if not trigonometric:
        if not (a / step).is_integer or abs(a) > options["range"]:
            raise Mismatch("the point %s lies outside what the options give" % a)
        if cls == ASYMPTOTES and a == 0:
            raise Mismatch("a rational limit at 0")

    left, right = problem.one_sided("-"), problem.one_sided("+")
    if problem.side is None:
        expected = left if same(left, right) else None
    else:
        expected = left if problem.side == "-" else right
    answer = meaning(question["answer"]["typed"])
    if not equal_meanings(answer, expected):
        raise Mismatch("answer %s, SymPy's limits %s from the left, %s from the right"
                       % (question["answer"]["typed"], left, right))
    infinite = not (left.is_finite and right.is_finite)
    if cls == KINKS:
        if infinite:
            raise Mismatch("an infinite limit at a kink or jump")
        jump = not same(left, right)
        if options["breaks"] == 0 and not jump or options["breaks"] == 1 and jump:
            raise Mismatch("limits %s and %s with the breaks option %d" % (left, right, options["breaks"]))
        if jump and problem.pieces is not None and left - right < sp.Rational(9, 10):
            raise Mismatch("a piecewise jump from %s to %s does not step down by 0.9" % (left, right))
    else:
        if options["distractors"] == 0 and not infinite or options["distractors"] == 1 and infinite:
            raise Mismatch("limits %s and %s with the distractor option %d"
                           % (left, right, options["distractors"]))
        if not infinite and expected is None:
            raise Mismatch("a distractor without a limit")

    choices = [choice["typed"] for choice in question["choices"]]
    if choices:
        if choices[question["correct"]] != question["answer"]["typed"]:
            raise Mismatch("the correct choice is not the answer")
        meanings = [meaning(choice) for choice in choices]
        for i, first in enumerate(meanings):
            for j in range(i):
                if equal_meanings(first, meanings[j]):
                    raise Mismatch("choices %r and %r state the same" % (choices[j], choices[i]))
    check_plane(question, problem, options, left, right)


# Saved options after the schema, all ints but the coefficient limit (a
# text: its length byte and its characters).
FIELDS = {
    KINKS: ("mc", "reserved", "range", "half", "blank", "sides", "breaks", "abs", "floor", "piecewise", "exp",
            "function graph"),
    ASYMPTOTES: ("mc", "reserved", "range", "half", "blank", "sides", "distractors", "rational", "trig",
                 "function graph"),
}
DEFAULTS = {
    KINKS: dict(zip(FIELDS[KINKS], (0, 0, "5", 0, 0, 0, 0, 1, 1, 1, 0, 0))),
    ASYMPTOTES: dict(zip(FIELDS[ASYMPTOTES], (0, 0, "5", 0, 0, 0, 0, 1, 0, 0))),
}
PRESETS = {
    KINKS: {"easy": {"sides": 0, "breaks": 0}, "medium": {"sides": 1, "breaks": 2},
            "hard": {"sides": 2, "breaks": 2}},
    ASYMPTOTES: {"easy": {"sides": 0, "distractors": 0}, "medium": {"sides": 2, "distractors": 2},
                 "hard": {"sides": 2, "distractors": 2, "trig": 1}},
}
OPTIONS = {
    KINKS: {
        "exponential": {"sides": 2, "abs": 0, "floor": 0, "piecewise": 0, "exp": 1, "blank": 1},
        "kinks halved graphs": {"sides": 2, "breaks": 1, "half": 1, "blank": 1, "function graph": 1, "floor": 0},
        "jumps halved blank": {"sides": 2, "breaks": 0, "half": 1, "blank": 1, "exp": 1},
        "narrow": {"sides": 2, "breaks": 2, "range": "0", "exp": 1},
        "wide": {"sides": 2, "breaks": 2, "range": "40", "blank": 1, "function graph": 1},
        # a stored set asking for kinks with the kinds that only jump on
        "kinks record": {"sides": 1, "breaks": 1, "floor": 1, "exp": 1},
    },
    ASYMPTOTES: {
        "trig graphs": {"sides": 2, "distractors": 2, "rational": 0, "trig": 1, "blank": 1},
        "distractors halved": {"sides": 2, "distractors": 1, "half": 1, "trig": 1, "blank": 1,
                               "function graph": 1},
        "rational halved blank": {"sides": 2, "half": 1, "blank": 1},
        "narrow": {"sides": 2, "distractors": 2, "range": "0", "trig": 1},
        "wide": {"sides": 1, "distractors": 2, "range": "12", "blank": 1, "function graph": 1},
    },
}


def saved(cls, values):
    out = []
    for field in FIELDS[cls]:
        if field == "range":
            out += ["b%d" % len(values[field])] + ["b%d" % ord(c) for c in values[field]]
        else:
            out.append(str(values[field]))
    return ",".join(out)


def context(cls, values):
    typed = re.match(r"\s*[-+]?\d*", values["range"]).group(0).strip()
    number = int(typed) if typed not in ("", "-", "+") else 0
    return {
        "cls": cls,
        "blank": bool(values["blank"]),
        "function graph": bool(values["function graph"]),
        "half": bool(values["half"]),
        "range": min(7, max(1, number)),
        "breaks": values.get("breaks"),
        "distractors": values.get("distractors"),
    }


SETTINGS = [Setting(cls, ("--preset", preset), preset, context(cls, {**DEFAULTS[cls], **change}))
            for cls in (KINKS, ASYMPTOTES) for preset, change in PRESETS[cls].items()] + [
    Setting(cls, ("--options", saved(cls, {**DEFAULTS[cls], **change})), label,
            context(cls, {**DEFAULTS[cls], **change}), 4)
    for cls in (KINKS, ASYMPTOTES) for label, change in OPTIONS[cls].items()]
COUNT = 8
# Drawn by `run_all.py PROBE --choose-seeds 0 limits_one_sided` from the seeds chosen by
# `--choose-seeds 30 limits_one_sided`.
CI_SEEDS = {
    'MLimitsAtKinksJumpsZPCGenerator easy --fr': (1,),
    'MLimitsAtKinksJumpsZPCGenerator easy --mc': (1,),
    'MLimitsAtKinksJumpsZPCGenerator exponential --fr': (1,),
    'MLimitsAtKinksJumpsZPCGenerator exponential --mc': (1,),
    'MLimitsAtKinksJumpsZPCGenerator hard --fr': (1,),
    'MLimitsAtKinksJumpsZPCGenerator hard --mc': (1,),
    'MLimitsAtKinksJumpsZPCGenerator jumps halved blank --fr': (1,),
    'MLimitsAtKinksJumpsZPCGenerator jumps halved blank --mc': (4,),
    'MLimitsAtKinksJumpsZPCGenerator kinks halved graphs --fr': (3,),
    'MLimitsAtKinksJumpsZPCGenerator kinks halved graphs --mc': (3,),
    'MLimitsAtKinksJumpsZPCGenerator kinks record --fr': (1,),
    'MLimitsAtKinksJumpsZPCGenerator kinks record --mc': (1,),
    'MLimitsAtKinksJumpsZPCGenerator medium --fr': (1,),
    'MLimitsAtKinksJumpsZPCGenerator medium --mc': (1,),
    'MLimitsAtKinksJumpsZPCGenerator narrow --fr': (1,),
    'MLimitsAtKinksJumpsZPCGenerator narrow --mc': (1,),
    'MLimitsAtKinksJumpsZPCGenerator wide --fr': (1,),
    'MLimitsAtKinksJumpsZPCGenerator wide --mc': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator distractors halved --fr': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator distractors halved --mc': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator easy --fr': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator easy --mc': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator hard --fr': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator hard --mc': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator medium --fr': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator medium --mc': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator narrow --fr': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator narrow --mc': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator rational halved blank --fr': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator rational halved blank --mc': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator trig graphs --fr': (5,),
    'MLimitsAtVerticalAsymptotesZPCGenerator trig graphs --mc': (1,),
    'MLimitsAtVerticalAsymptotesZPCGenerator wide --fr': (2,),
    'MLimitsAtVerticalAsymptotesZPCGenerator wide --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, AttributeError, sp.SympifyError, SyntaxError, NotImplementedError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
