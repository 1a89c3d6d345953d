"""Checks the questions of the piecewise-functions type against SymPy.

`PROBE generate MPiecewiseFunctionsGenerator ...` prints one question a line
as JSON, for every preset, option sets that reach what no preset does, both
answer formats and every seed. The answer and its wrong choices are graphs
whose curves carry no text, so the probe prints them empty and this check
reads the prompt alone, f(x) = { piece if condition, ... }:

- every piece and condition reads as SymPy (the typed notation of pieces,
  the relations <, <=, >, >=, = and <> of conditions, single or double);
- the function is a function: no x lies in the conditions of two pieces;
- the conditions cover the real line: without gaps allowed, all of it; with
  gaps, all but a bounded part made of at most one stretch per break
  between pieces, each a single point or an interval of width 1 to 3;
- the number of pieces is one the options enable (two, three), a piece
  defined at one x-value only appears only when the options allow it, the
  break points are whole numbers from -4 to 4;
- every piece is of a kind the options enable (constant, linear, quadratic,
  power of degree 3 to 5, reciprocal, square root, exponential, common
  logarithm, absolute value), is defined somewhere on its own domain in the
  window -8..8, and differs from the piece before it;
- where two pieces meet, their values there are equal or at least 1 apart
  (a jump smaller than 1 would not show on the graph), and a lone point
  beside a piece of the rest of the line is at least 1 away from that
  piece's curve.

The readers of typed pieces and conditions serve the continuity check too.
Every disagreement fails the run.
"""

import functools
import re

import sympy as sp
from sympy.calculus.util import continuous_domain
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MPiecewiseFunctionsGenerator"
X = sp.Symbol("x", real=True)
WINDOW = sp.Interval(-8, 8)
TOLERANCE = sp.Rational(1, 10**9)
LOCAL = {
    "x": X,
    # The written form keeps its divisors (evaluate=False reaches these
    # functions as a keyword, which they leave to SymPy's own defaults).
    "root": lambda n, a, **_: sp.Pow(a, sp.Integer(1) / sp.sympify(n)),
    "log": lambda b, a=None, **_: sp.log(b, 10) if a is None else sp.log(a, b),
    "abs": lambda a, **_: sp.Abs(a),
    "PI": sp.pi,
    "INFINITY": sp.oo,
}


# --- reading typed mathematics -----------------------------------------------------


def bracket_groups(text):
    """The top-level items of typed text: ("text", s) and ("math", s) with
    the brackets of a math group taken off."""
    items, depth, start, plain = [], 0, 0, ""
    escaped = False
    for i, c in enumerate(text):
        if escaped:
            escaped = False
            if depth == 0:
                plain += c
        elif c == "\\":
            # A bracket that is text, not mathematics, stands escaped.
            escaped = True
            if depth:
                continue
        elif c == "[":
            if depth == 0:
                if plain:
                    items.append(("text", plain))
                plain = ""
                start = i + 1
            depth += 1
        elif c == "]" and depth:
            depth -= 1
            if depth == 0:
                items.append(("math", text[start:i]))
        elif depth == 0:
            plain += c
    if depth:
        raise Mismatch("unbalanced brackets in %r" % text)
    if plain:
        items.append(("text", plain))
    return items


def _parse(text, evaluate):
    text = text.strip()
    while text.startswith("[") and text.endswith("]") and len(bracket_groups(text)) == 1:
        text = text[1:-1].strip()
    text = text.replace("\u2212", "-")
    # xx is x^2 (and 4xx is 4x^2) in the typed notation.
    text = re.sub(r"\bx+\b|(?<=\d)x+\b", lambda m: "(x**%d)" % len(m.group(0)), text)
    return parse_expr(text, local_dict=LOCAL, transformations=TRANSFORMS, evaluate=evaluate)


@functools.lru_cache(maxsize=None)
def expression(text):
    """Typed mathematics in x as an exact SymPy expression (evaluated, so a
    factor over itself cancels; see undefined_points for the holes)."""
    return sp.nsimplify(_parse(text, True), rational=True)


@functools.lru_cache(maxsize=None)
def undefined_points(text):
    """The real x at which the typed expression, as written, has no value:
    the zeros of every divisor written (before any cancelling) and what lies
    outside the domain of roots and logarithms."""
    written = _parse(text, False)
    points = sp.S.EmptySet
    for node in sp.preorder_traversal(written):
        if isinstance(node, sp.Pow) and node.exp.is_negative:
            base = sp.nsimplify(sp.sympify(node.base), rational=True)
            if base.has(X):
                points = points | sp.solveset(base, X, sp.S.Reals)
    outside = sp.S.Reals - continuous_domain(expression(text), X, sp.S.Reals)
    return points | outside


def defined_set(text):
    return sp.S.Reals - undefined_points(text)


RELATION = re.compile(r"\s*(<>|<=|>=|\u2260|\u2264|\u2265|<|>|=)\s*")
FLIP = {"<": ">", ">": "<", "<=": ">=", ">=": "<=", "=": "=", "<>": "<>"}
SAME = {"\u2260": "<>", "\u2264": "<=", "\u2265": ">="}


def ray(relation, bound):
    """The set of x with x RELATION bound."""
    return {
        "<": sp.Interval.open(-sp.oo, bound),
        "<=": sp.Interval(-sp.oo, bound),
        ">": sp.Interval.open(bound, sp.oo),
        ">=": sp.Interval(bound, sp.oo),
        "=": sp.FiniteSet(bound),
        "<>": sp.S.Reals - sp.FiniteSet(bound),
    }[relation]


def is_variable(text):
    return text.strip().strip("[]").strip() == "x"


@functools.lru_cache(maxsize=None)
def condition_set(text):
    """A typed condition (x < 2, -1 <= x < 3, x = 3, x <> 3, ... or ...) as
    the set of real x where it holds, with the numbers it names."""
    text = text.strip()
    while text.startswith("[") and text.endswith("]") and len(bracket_groups(text)) == 1:
        text = text[1:-1].strip()
    if " or " in text:
        parts = [condition_set(part) for part in text.split(" or ")]
        return sp.Union(*[p[0] for p in parts]), tuple(n for p in parts for n in p[1])
    pieces = RELATION.split(text)
    sides, relations = pieces[0::2], [SAME.get(r, r) for r in pieces[1::2]]
    if len(sides) == 2:
        if is_variable(sides[0]):
            bound = expression(sides[1])
            return ray(relations[0], bound), (bound,)
        if is_variable(sides[1]):
            bound = expression(sides[0])
            return ray(FLIP[relations[0]], bound), (bound,)
    if len(sides) == 3 and is_variable(sides[1]) and set(relations) <= {"<", "<="}:
        low, high = expression(sides[0]), expression(sides[2])
        return ray(FLIP[relations[0]], low) & ray(relations[1], high), (low, high)
    raise Mismatch("cannot read the condition %r" % text)


def function_and_rest(typed):
    """The name, the function's text and the items after it of a prompt
    '[eval(NAME, x)] = [piecewise function ...] ...' or '[eval(NAME, x) =
    FORMULA] ...'."""
    items = bracket_groups(typed)
    match = re.fullmatch(r"eval\((\w), x\)( = (.*))?", items[0][1], re.S) if items and items[0][0] == "math" else None
    if match and match.group(2):
        return match.group(1), match.group(3).strip(), items[1:]
    if match and len(items) >= 3 and items[1] == ("text", " = ") and items[2][0] == "math":
        return match.group(1), "[" + items[2][1] + "]", items[3:]
    raise Mismatch("the prompt is not NAME(x) = ...: %r" % typed)


def piecewise_pieces(typed):
    """'[piecewise function [P] if [C], ...]' as a list of (piece text,
    condition text), or None when the text is no piecewise function."""
    text = typed.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1].strip()
    if not text.lower().startswith("piecewise"):
        return None
    text = re.sub(r"^piecewise( function)?\s*", "", text, flags=re.I)
    items = bracket_groups(text)
    out = []
    for i in range(0, len(items), 4):
        chunk = items[i:i + 4]
        kinds = [k for k, _ in chunk]
        if kinds[:3] != ["math", "text", "math"] or chunk[1][1].strip() != "if":
            raise Mismatch("cannot read the pieces of %r" % typed)
        if len(chunk) == 4 and (kinds[3] != "text" or chunk[3][1].strip() != ","):
            raise Mismatch("cannot read the pieces of %r" % typed)
        out.append((chunk[0][1].strip(), chunk[2][1].strip()))
    if not out:
        raise Mismatch("no pieces in %r" % typed)
    return out


def first_piece_at(pieces, point):
    """The (piece text, condition set) that applies at point: the first whose
    condition holds there, as the program evaluates; None when none does."""
    for piece, region in pieces:
        if region.contains(point) == sp.true:
            return piece
    return None


def value_at(piece, point):
    """The piece's value at point, None where it has none."""
    if piece is None or undefined_points(piece).contains(point) == sp.true:
        return None
    value = expression(piece).subs(X, point)
    if not value.is_finite or not value.is_real:
        return None
    return value


# --- the kinds of piece ------------------------------------------------------------

KINDS = ("constant", "linear", "quadratic", "cubic+", "rational", "radical", "exponential", "logarithmic",
         "absolute value")


@functools.lru_cache(maxsize=None)
def piece_kind(text):
    """The kind of a typed piece, by the table of kinds the options name."""
    expr = expression(text)
    if not expr.has(X):
        return "constant"
    if expr.has(sp.Abs):
        return "absolute value"
    if expr.has(sp.log):
        return "logarithmic"
    if any(isinstance(node, sp.Pow) and node.exp.has(X) for node in sp.preorder_traversal(expr)):
        return "exponential"
    if any(isinstance(node, sp.Pow) and not node.exp.is_integer for node in sp.preorder_traversal(expr)):
        return "radical"
    if not undefined_points(text).is_empty:
        return "rational"
    degree = sp.Poly(sp.expand(expr), X).degree()
    if degree == 1:
        return "linear"
    if degree == 2:
        return "quadratic"
    if 3 <= degree <= 5:
        return "cubic+"
    raise Mismatch("piece %r is of no kind" % text)


# --- one question ------------------------------------------------------------------


def stretches(uncovered):
    """The connected parts of a bounded set of the line."""
    if uncovered.is_empty:
        return []
    if isinstance(uncovered, sp.Union):
        return [part for arg in uncovered.args for part in stretches(arg)]
    if isinstance(uncovered, sp.FiniteSet):
        return [sp.FiniteSet(p) for p in uncovered]
    return [uncovered]


def meeting_points(regions):
    """Pairs (i, j, x) of pieces whose domains meet at x: a point in the
    closure of both, from different sides (or a lone point beside a
    piece)."""
    out = []
    for i in range(len(regions)):
        for j in range(i + 1, len(regions)):
            common = regions[i].closure & regions[j].closure
            if isinstance(common, sp.FiniteSet):
                out.extend((i, j, x) for x in common)
    return out


def check_question(question, options):
    if question["description"] != "Graphing Piecewise Functions":
        raise Mismatch("description %r" % question["description"])
    if not question["directions"].startswith("Sketch the graph of each function."):
        raise Mismatch("directions %r" % question["directions"])
    # The prompt is a list of lines whose last is empty.
    name, shown, rest = function_and_rest(question["prompt"]["typed"].rstrip("\r\n"))
    if name not in "fghw" or rest:
        raise Mismatch("function name %r, then %r" % (name, rest))
    written = piecewise_pieces(shown)
    if written is None:
        raise Mismatch("the prompt shows no piecewise function: %r" % shown)
    if len(written) not in options["pieces"]:
        raise Mismatch("%d pieces, the options allow %s" % (len(written), options["pieces"]))
    regions = []
    bounds = set()
    for piece, condition in written:
        region, numbers = condition_set(condition)
        bounds.update(numbers)
        regions.append(region)
        if isinstance(region, sp.FiniteSet) and not options["point domains"]:
            raise Mismatch("piece %r is defined at one x-value only" % piece)
        kind = piece_kind(piece)
        if kind not in options["kinds"]:
            raise Mismatch("piece %r is %s, not among %s" % (piece, kind, options["kinds"]))
        if (region & WINDOW & defined_set(piece)).is_empty:
            raise Mismatch("piece %r has no value where %s" % (piece, condition))
    for b in bounds:
        if not (b.is_integer and -4 <= b <= 4):
            raise Mismatch("break point %s is not a whole number from -4 to 4" % b)
    for i in range(len(regions)):
        for j in range(i + 1, len(regions)):
            both = regions[i] & regions[j]
            if not both.is_empty:
                raise Mismatch("pieces %d and %d both hold on %s" % (i + 1, j + 1, both))
    uncovered = sp.S.Reals - sp.Union(*regions)
    if not uncovered.is_empty:
        if not options["gaps"]:
            raise Mismatch("no piece holds on %s" % uncovered)
        if not (uncovered.is_subset(sp.Interval(-4, 4))):
            raise Mismatch("the gap %s is not between the break points" % uncovered)
        parts = stretches(uncovered)
        if len(parts) > len(written) - 1:
            raise Mismatch("%d gaps %s between %d pieces" % (len(parts), uncovered, len(written)))
        for part in parts:
            if not isinstance(part, sp.FiniteSet) and not (1 <= part.measure <= 3):
                raise Mismatch("the gap %s is neither a point nor 1 to 3 wide" % part)
    for (a, _), (b, _) in zip(written, written[1:]):
        if sp.simplify(expression(a) - expression(b)) == 0:
            raise Mismatch("neighbouring pieces %r and %r are the same" % (a, b))
    for i, j, point in meeting_points(regions):
        left, right = value_at(written[i][0], point), value_at(written[j][0], point)
        if left is not None and right is not None:
            # Logarithms give no exact difference to compare: to 1e-9.
            gap = abs(sp.N(left - right, 30))
            gap = 0 if gap < TOLERANCE else 1 if abs(gap - 1) < TOLERANCE else gap
            # A lone point beside a piece of the whole line must stand off
            # its curve; elsewhere pieces may meet.
            lone = any(isinstance(a, sp.FiniteSet) and b == sp.S.Reals - a
                       for a, b in ((regions[i], regions[j]), (regions[j], regions[i])))
            if (lone and gap < 1) or (0 < gap < 1):
                raise Mismatch("pieces %d and %d meet at x = %s with values %s and %s"
                               % (i + 1, j + 1, point, left, right))
    choices = question["choices"]
    if choices and not (0 <= question["correct"] < len(choices)):
        raise Mismatch("the correct index %d is not a choice" % question["correct"])


# Saved options after the schema: multiple choice (int), then the bytes
# constant, linear, quadratic, cubic and higher, rational, radical,
# exponential, logarithmic, absolute value, blank graph, gaps, one-point
# domains, two pieces, three pieces.
PRESETS = {
    "easy": "1,1,1,0,0,0,0,0,0,1,0,0,1,0",
    "medium": "1,1,1,1,1,1,1,0,1,1,0,0,1,1",
    "hard": "0,1,1,1,1,1,1,1,1,1,1,1,0,1",
}
OPTIONS = {
    "every kind": "1,1,1,1,1,1,1,1,1,1,1,1,1,1",
    # two pieces with gaps and points, no blank graph
    "linear only": "0,1,0,0,0,0,0,0,0,0,1,1,1,0",
    # three pieces with gaps, no points
    "logarithms": "0,1,0,0,0,0,0,1,0,1,1,0,0,1",
    # two pieces with gaps only
    "asymptotes": "0,1,0,0,1,1,1,0,0,1,1,0,1,0",
}


def context(flags):
    bits = [int(b) for b in flags.split(",")]
    kinds = tuple(kind for kind, bit in zip(KINDS, bits) if bit) or ("constant",)
    pieces = tuple(n for n, bit in ((2, bits[12]), (3, bits[13])) if bit) or (2,)
    return {"kinds": kinds, "gaps": bool(bits[10]), "point domains": bool(bits[11]), "pieces": pieces}


def saved(flags):
    return "0," + ",".join("b" + bit for bit in flags.split(","))


SETTINGS = [Setting(CLASS, ("--preset", preset), preset, context(flags)) for preset, flags in PRESETS.items()] + [
    Setting(CLASS, ("--options", saved(flags)), label, context(flags), 4) for label, flags in OPTIONS.items()]
COUNT = 8
# Drawn by `run_all.py PROBE --choose-seeds 0 piecewise_functions` from the seeds chosen by
# `--choose-seeds 30 piecewise_functions`.
CI_SEEDS = {
    'MPiecewiseFunctionsGenerator asymptotes --fr': (1,),
    'MPiecewiseFunctionsGenerator asymptotes --mc': (1,),
    'MPiecewiseFunctionsGenerator easy --fr': (1,),
    'MPiecewiseFunctionsGenerator easy --mc': (1,),
    'MPiecewiseFunctionsGenerator every kind --fr': (1,),
    'MPiecewiseFunctionsGenerator every kind --mc': (3,),
    'MPiecewiseFunctionsGenerator hard --fr': (1,),
    'MPiecewiseFunctionsGenerator hard --mc': (1,),
    'MPiecewiseFunctionsGenerator linear only --fr': (7,),
    'MPiecewiseFunctionsGenerator linear only --mc': (7,),
    'MPiecewiseFunctionsGenerator logarithms --fr': (1,),
    'MPiecewiseFunctionsGenerator logarithms --mc': (1,),
    'MPiecewiseFunctionsGenerator medium --fr': (1,),
    'MPiecewiseFunctionsGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, AttributeError, sp.SympifyError, SyntaxError, NotImplementedError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
