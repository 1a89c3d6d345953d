"""Checks the graph questions of the inverse trigonometric functions.

`PROBE generate CLASS ...` prints one question a line as JSON: for
MInverseTrigFunctionsGenerator with saved options that ask for either graph
kind (with and without the domain and range, the blank plane, the
reciprocal inverses, each order, composing a function with its inverse),
and for the two graphing topics (MGraphingInverseTrigFunctionsGenerator,
MGraphingInverseTrigCompositionsGenerator) with the options they open with,
with those saved options, and with the panel's three presets (which ask for
the value and rewrite kinds: those questions are checked as inverse_trig
checks them). Both answer formats; the type has no degree mode (its angles
are radians). A figure prints as the text of its labels and, under
"figures", as its description, which names the points its curve passes
through (exactly, or rounded to hundredths).

The prompt "y = E" is read as a function of x and evaluated at 40 digits
with the principal values (arcsin, arctan, arccsc in [-pi/2, pi/2];
arccos, arcsec, arccot in [0, pi]); E is undefined where an inverse
function's argument lies outside its domain or a trigonometric function
meets a pole. At sample points across the window (twenty-fourths on a
plain axis, multiples of pi/24 on a radian axis, and points between them):

- the stated domain (when asked) holds exactly where E is defined, with the
  stated exclusions and, for periodic domains, some integer k;
- every value of E lies in the stated range;
- the function graph is arcF(k x + l) + h with exactly one of a shift l
  (from -4 to 4), a shift h (from -3 to 3) or a stretch k (2, 3, 1/2, 1/3);
  the composition has the inverse inside or outside as the options ask,
  never a function with its own inverse when they forbid it, and the
  reciprocal inverses only when allowed;
- the answer graph's points (and the red key's) lie on E, and the axes are
  numbered in the kind's units; the blank plane is empty;
- every wrong graph is another picture: its description (the points its
  curve passes through, its window and units) or its own domain and range
  differ from the answer's. Without the statements, a description that
  names the answer's points only (or none, for graphs of isolated points)
  cannot tell two curves apart; such a wrong graph is counted apart (not
  failed) and reported in a NOTE line.

Every disagreement fails the run.
"""

import re

import mpmath as mp
import sympy as sp
from sympy.parsing.sympy_parser import convert_xor, implicit_multiplication, parse_expr, standard_transformations

import inverse_trig
from sequence_common import Mismatch, Setting, check_generated, generate_jobs, memoized, option_settings

PARENT = "MInverseTrigFunctionsGenerator"
FUNCTIONS_TOPIC = "MGraphingInverseTrigFunctionsGenerator"
COMPOSITIONS_TOPIC = "MGraphingInverseTrigCompositionsGenerator"
X, Y, K = sp.symbols("x y k", real=True)
TRANSFORMS = standard_transformations + (convert_xor, implicit_multiplication)
mp.mp.dps = 40
EPS = mp.mpf("1e-25")
WINDOW = 6

INVERSES = ("asin", "acos", "atan", "acsc", "asec", "acot")
TRIGS = ("sin", "cos", "tan", "csc", "sec", "cot")
PLACEHOLDERS = {name: sp.Function(name.upper()) for name in INVERSES + TRIGS}
BY_PLACEHOLDER = {f: name for name, f in PLACEHOLDERS.items()}
NAMES = dict(PLACEHOLDERS, x=X, y=Y, k=K, pi=sp.pi)

DESCRIPTIONS = {
    "Graphing Inverse Trig Functions": (1, False),
    "Graphing Inverse Trig Functions + Domain/Range": (1, True),
    "Inverse Trig - Graphing a Composition": (3, False),
    "Inverse Trig - Graphing a Composition + Domain/Range": (3, True),
}
SKETCH = "Sketch the graph of each function."
DOMAIN_RANGE = "Identify the domain and range of each.  Then sketch the graph."
POINT = re.compile(r"x = (-?\d+(?:\.\d+)?), y = (-?\d+(?:\.\d+)?)")
RADIAN_AXIS = {"horizontal": "The horizontal axis is in radians", "vertical": "The vertical axis is in radians"}


def text_of(typed):
    text = typed.replace("PI", "pi").replace("xx", "x*x")
    text = re.sub(r"(\d)(pi|x|k)", r"\1*\2", text)
    return text


@memoized
def parse(text):
    return parse_expr(text_of(text), local_dict=NAMES, transformations=TRANSFORMS)


# --- Evaluation ---------------------------------------------------------------------


class Undefined(Exception):
    pass


def apply(name, v):
    if name in ("asin", "acos"):
        if abs(v) > 1 + EPS:
            raise Undefined()
        v = max(mp.mpf(-1), min(mp.mpf(1), v))
        return mp.asin(v) if name == "asin" else mp.acos(v)
    if name == "atan":
        return mp.atan(v)
    if name == "acot":
        return mp.pi / 2 - mp.atan(v)
    if name in ("acsc", "asec"):
        if abs(v) < 1 - EPS:
            raise Undefined()
        w = max(mp.mpf(-1), min(mp.mpf(1), 1 / v))
        return mp.asin(w) if name == "acsc" else mp.acos(w)
    s, c = mp.sin(v), mp.cos(v)
    if name == "sin":
        return s
    if name == "cos":
        return c
    if name in ("tan", "sec") and abs(c) < EPS or name in ("csc", "cot") and abs(s) < EPS:
        raise Undefined()
    if name == "tan":
        return s / c
    if name == "sec":
        return 1 / c
    if name == "csc":
        return 1 / s
    return c / s


def compiled(e):
    """e as a function of a dict of symbol values, built once."""
    if e.is_Symbol:
        return lambda values: values[e]
    if e is sp.pi:
        return lambda values: +mp.pi
    if e.is_Number:
        number = mp.mpf(sp.N(e, 45))
        return lambda values: number
    if e.func in BY_PLACEHOLDER:
        name = BY_PLACEHOLDER[e.func]
        inner = compiled(e.args[0])
        return lambda values: apply(name, inner(values))
    parts = [compiled(a) for a in e.args]
    if e.is_Add:
        return lambda values: mp.fsum(p(values) for p in parts)
    if e.is_Mul:
        def product(values):
            out = mp.mpf(1)
            for p in parts:
                out *= p(values)
            return out
        return product
    if e.is_Pow:
        base, power = parts

        def raised(values):
            b = base(values)
            q = power(values)
            if b == 0 and q < 0:
                raise Undefined()
            return b ** q
        return raised
    raise Mismatch("cannot evaluate %s" % e)


COMPILED = {}


def evaluate(e, values):
    f = COMPILED.get(e)
    if f is None:
        f = COMPILED[e] = compiled(e)
    return f(values)


def value_at(e, x):
    try:
        v = evaluate(e, {X: x})
    except (Undefined, ZeroDivisionError):
        return None
    if not mp.isfinite(v) or isinstance(v, mp.mpc):
        return None
    return v


def sample_points(radian_axis):
    points = []
    for i in range(-24 * WINDOW, 24 * WINDOW + 1):
        points.append(mp.mpf(i) / 24)
        points.append(mp.mpf(i) / 24 + mp.mpf("0.00731"))
    if radian_axis:
        n = int(WINDOW * 24 / mp.pi)
        points += [i * mp.pi / 24 for i in range(-n, n + 1)]
        points += [i * mp.pi / 24 + mp.mpf("0.00517") for i in range(-n, n + 1)]
    return points


# --- Statements ---------------------------------------------------------------------

RELATION = re.compile(r"\s(<=|>=|<>|<|>|=)\s")
KS = [mp.mpf(k) for k in range(-6, 7)]


# Each relation as a test of d = b - a, within EPS.
RELATION_TESTS = {
    "<": lambda d: d > EPS,
    "<=": lambda d: d > -EPS,
    ">": lambda d: d < -EPS,
    ">=": lambda d: d < EPS,
    "<>": lambda d: abs(d) > EPS,
    "=": lambda d: abs(d) <= EPS,
}


def holds(a, relation, b):
    return RELATION_TESTS[relation](b - a)


class Chain:
    """a rel b rel c ..., in x or y and maybe k."""

    def __init__(self, text):
        parts = RELATION.split(text.strip())
        if len(parts) < 3 or len(parts) % 2 == 0:
            raise Mismatch("not a relation: %r" % text)
        self.terms = [parse(p) for p in parts[0::2]]
        self.relations = parts[1::2]
        self.uses_k = any(t.has(K) for t in self.terms)

        self.constant = [not (t.has(X) or t.has(Y)) for t in self.terms]
        self.by_k = {}

    def test(self, values):
        k = values.get(K, 0)
        known = self.by_k.get(k)
        if known is None:
            known = self.by_k[k] = [evaluate(t, {K: k}) if c else None for t, c in zip(self.terms, self.constant)]
        numbers = [n if n is not None else evaluate(t, values) for n, t in zip(known, self.terms)]
        return all(holds(numbers[i], r, numbers[i + 1]) for i, r in enumerate(self.relations))


class Piece:
    """One bracketed relation: chains joined by " or "."""

    def __init__(self, text):
        self.chains = [Chain(c) for c in text.split(" or ")]
        self.uses_k = any(c.uses_k for c in self.chains)

    def test(self, values):
        return any(c.test(values) for c in self.chains)


class Statement:
    """A stated domain (in x) or range (in y) as a test of a value."""

    def __init__(self, text, variable):
        self.text = text
        self.variable = variable
        self.kind = None
        body = text
        self.quantified = body.endswith(" for all integers [k]")
        if self.quantified:
            body = body[: -len(" for all integers [k]")]
        if body == "All reals":
            self.kind = "all"
        elif body in ("All reals except 0", "All reals except [0]"):
            self.kind = "nonzero"
        elif body.startswith("All reals except [") and body.endswith("]"):
            self.kind = "except"
            self.pieces = [Piece(body[len("All reals except ["):-1])]
        elif body.startswith("{") and body.endswith("}"):
            self.kind = "set"
            self.members = [parse(m.strip()) for m in re.findall(r"\[([^\]]*)\]", body)]
        elif body.startswith("All reals"):
            # "All reals" followed by a text item.
            raise Mismatch("statement %r" % text)
        else:
            self.kind = "pieces"
            items = re.findall(r"\[([^\]]*)\]", body)
            rest = re.sub(r"\[[^\]]*\]", "#", body)
            if rest not in ("#", "#, #", "# or #"):
                raise Mismatch("statement %r" % text)
            self.joint_or = rest == "# or #"
            self.pieces = [Piece(i) for i in items]
        uses_k = self.kind in ("except", "pieces") and any(p.uses_k for p in self.pieces)
        self.uses_k = uses_k
        if uses_k != self.quantified and not (self.kind == "pieces" and uses_k and len(self.pieces) == 2):
            raise Mismatch("the quantifier of %r" % text)

    def test(self, v):
        var = self.variable
        if self.kind == "all":
            return True
        if self.kind == "nonzero":
            return abs(v) > EPS
        if self.kind == "set":
            return any(abs(v - evaluate(m, {})) <= EPS for m in self.members)
        if self.kind == "except":
            return not any(self.pieces[0].test({var: v, K: k}) for k in KS)
        for k in KS if self.uses_k else KS[6:7]:
            values = {var: v, K: k}
            results = [p.test(values) for p in self.pieces]
            if any(results) if self.joint_or else all(results):
                return True
        return False


def statements(answer_typed):
    lines = [line for line in answer_typed.replace("\r\n", "\n").split("\n") if line]
    return lines


# --- Checks ---------------------------------------------------------------------------


def figure_points(description, what):
    # One curve (or line), or two where the inner inverse function's domain
    # has two rays.
    pieces = description.count("Showing a curve") + description.count("Showing a line")
    if pieces != 1:
        raise Mismatch("%s: not one curve in %r" % (what, description))
    exact = "passing through" in description
    points = [(mp.mpf(a), mp.mpf(b)) for a, b in POINT.findall(description)]
    return points, (mp.mpf("1e-9") if exact else mp.mpf("0.006"))


def on_function(e, points, tolerance):
    for x, y in points:
        v = value_at(e, x)
        if v is None or abs(v - y) > tolerance:
            return False
    return True


def read_prompt(prompt_typed):
    if not (prompt_typed.startswith("[y = ") and prompt_typed.endswith("]")):
        raise Mismatch("prompt %r" % prompt_typed)
    return parse(prompt_typed[len("[y = "):-1])


def calls(e):
    """The function names of e, outermost first."""
    out = []
    for node in sp.preorder_traversal(e):
        if node.func in BY_PLACEHOLDER:
            out.append(BY_PLACEHOLDER[node.func])
    return out


def check_function_prompt(e, options):
    names = calls(e)
    if len(names) != 1 or names[0] not in INVERSES:
        raise Mismatch("the function graph's functions %r" % names)
    if names[0] in inverse_trig.RECIPROCAL_INVERSES and not options["reciprocal"]:
        raise Mismatch("%s without the reciprocal inverses" % names[0])
    call = next(n for n in sp.preorder_traversal(e) if n.func in BY_PLACEHOLDER)
    h = sp.simplify(e - call)
    argument = sp.expand(call.args[0])
    k = argument.coeff(X, 1)
    l = sp.simplify(argument - k * X)
    if h.free_symbols or l.free_symbols or sp.expand(argument - k * X - l) != 0:
        raise Mismatch("not arcF(kx + l) + h: %s" % e)
    changes = (h != 0) + (l != 0) + (k != 1)
    if changes != 1:
        raise Mismatch("%s changes the inverse function %d ways" % (e, changes))
    if h != 0 and not (h.is_integer and -3 <= h <= 3):
        raise Mismatch("vertical shift %s" % h)
    if l != 0 and not (l.is_integer and -4 <= l <= 4):
        raise Mismatch("shift %s" % l)
    if k != 1 and k not in (2, 3, sp.Rational(1, 2), sp.Rational(1, 3)):
        raise Mismatch("stretch %s" % k)


def check_composition_prompt(e, options):
    names = calls(e)
    if len(names) != 2 or sum(n in INVERSES for n in names) != 1:
        raise Mismatch("the composition's functions %r" % names)
    inverse = next(n for n in names if n in INVERSES)
    trig = next(n for n in names if n in TRIGS)
    inside = names[0] == trig
    if inverse in inverse_trig.RECIPROCAL_INVERSES and not options["reciprocal"]:
        raise Mismatch("%s without the reciprocal inverses" % inverse)
    if options["avoid"] and inverse == "a" + trig:
        raise Mismatch("%s composed with its own inverse" % trig)
    if options["order"] == 0 and not inside or options["order"] == 1 and inside:
        raise Mismatch("the inverse %s under order %d" % ("inside" if inside else "outside", options["order"]))
    inner = e.args[0]
    if inner.args[0] != X:
        raise Mismatch("the inner function's argument in %s" % e)
    return inside


def check_units(description, radian_x, radian_y, what):
    for axis, radian in (("horizontal", radian_x), ("vertical", radian_y)):
        if (RADIAN_AXIS[axis] in description) != radian:
            raise Mismatch("%s: the %s axis's units in %r" % (what, axis, description))


def check_graph_question(question, options):
    kind, stated = DESCRIPTIONS.get(question["description"], (None, None))
    if kind is None or kind != options["complexity"]:
        raise Mismatch("description %r" % question["description"])
    if stated != options["domainRange"]:
        raise Mismatch("the description %r under the domain-and-range option" % question["description"])
    if question["directions"] != (DOMAIN_RANGE if stated else SKETCH):
        raise Mismatch("directions %r" % question["directions"])
    if question["leadIn"] != "":
        raise Mismatch("lead-in %r" % question["leadIn"])

    e = read_prompt(question["prompt"]["typed"])
    if kind == 1:
        check_function_prompt(e, options)
        radian_x, radian_y = False, True
    else:
        inside = check_composition_prompt(e, options)
        radian_x = radian_y = not inside

    answer = question["answer"]
    figures = answer.get("figures", [])
    if len(figures) != 1:
        raise Mismatch("the answer holds %d figures" % len(figures))
    check_units(figures[0], radian_x, radian_y, "answer")
    samples = sample_points(radian_x)
    values = [(x, value_at(e, x)) for x in samples]
    if not any(v is not None for _, v in values):
        raise Mismatch("%s is defined nowhere in the window" % e)
    points, tolerance = figure_points(figures[0], "answer")
    if not on_function(e, points, tolerance):
        raise Mismatch("the answer graph passes through %s, off %s" % (points, e))

    lines = statements(answer["typed"])
    if stated:
        if len(lines) != 2 or not lines[0].startswith("Domain: ") or not lines[1].startswith("Range: "):
            raise Mismatch("statements %r" % lines)
        domain = Statement(lines[0][len("Domain: "):], X)
        rng = Statement(lines[1][len("Range: "):], Y)
        for x, v in values:
            if domain.test(x) != (v is not None):
                raise Mismatch("%s is %s at x = %s, but the domain is %r" % (
                    e, "undefined" if v is None else "defined", mp.nstr(x, 12), domain.text))
            if v is not None and not rng.test(v):
                raise Mismatch("%s = %s at x = %s, outside the range %r" % (
                    e, mp.nstr(v, 12), mp.nstr(x, 12), rng.text))
    elif lines:
        raise Mismatch("statements %r without the option" % lines)

    if options["blank"]:
        work = question.get("workShape", "")
        if not work.startswith("An empty coordinate plane"):
            raise Mismatch("the blank plane %r" % work)
        key_points, key_tolerance = figure_points(question.get("answerShape", ""), "key")
        if not on_function(e, key_points, key_tolerance):
            raise Mismatch("the key passes through %s, off %s" % (key_points, e))
    elif question.get("workShape") or question.get("answerShape"):
        raise Mismatch("a plane without the blank-graph option")

    choices = question["choices"]
    unverifiable = 0
    if choices:
        if choices[question["correct"]] != answer:
            raise Mismatch("the correct choice is not the answer")
        for i, choice in enumerate(choices):
            if i == question["correct"]:
                continue
            what = "wrong choice %d" % i
            choice_figures = choice.get("figures", [])
            if len(choice_figures) != 1:
                raise Mismatch("%s holds %d figures" % (what, len(choice_figures)))
            # A rebuilt composition draws its order anew when either is
            # allowed, and its axes follow its own order.
            if kind == 3 and options["order"] == 2:
                choice_radian = RADIAN_AXIS["horizontal"] in choice_figures[0]
                check_units(choice_figures[0], choice_radian, choice_radian, what)
            else:
                check_units(choice_figures[0], radian_x, radian_y, what)
            choice_points, choice_tolerance = figure_points(choice_figures[0], what)
            choice_lines = statements(choice["typed"])
            if len(choice_lines) != len(lines):
                raise Mismatch("%s states %r beside %r" % (what, choice_lines, lines))
            # The description names the points a curve passes through: a
            # graph described and labelled as the answer is is the answer's
            # picture again, unless neither names any point (graphs of
            # isolated points only), which the description cannot tell apart.
            if choice_figures[0] == figures[0] and choice_lines == lines:
                # With its own domain and range beside it, a wrong graph
                # described as the answer is and stating the same sets is the
                # answer again. Without them the description alone (whole
                # points only, or none) may not tell two curves apart:
                # 1/x on [-1, 1] and on all reals both name (-1, -1), (1, 1).
                if lines:
                    raise Mismatch("%s shows the answer's graph: %r" % (what, figures[0]))
                unverifiable += 1
    return unverifiable


def saved(reciprocal, blank, dr_simple, dr_composition, order, complexity, avoid):
    return ",".join(["0", "b%d" % reciprocal, "b%d" % blank, "b%d" % dr_simple, "b%d" % dr_composition,
                     str(order), str(complexity), "b%d" % avoid])


RECORDS = [
    # (reciprocal, blank, domain and range, order, complexity, avoid)
    (0, 1, 0, 2, 1, 1),
    (1, 1, 1, 2, 1, 1),
    (1, 0, 1, 0, 1, 0),
    (0, 0, 1, 2, 3, 1),
    (1, 1, 1, 2, 3, 0),
    (1, 0, 1, 0, 3, 1),
    (1, 1, 1, 1, 3, 1),
    (0, 1, 0, 1, 3, 0),
]


def graph_context(reciprocal, blank, dr, order, complexity, avoid):
    return {"graph": True, "complexity": complexity, "reciprocal": bool(reciprocal), "blank": bool(blank),
            "domainRange": bool(dr), "order": order, "avoid": bool(avoid)}


def settings():
    out = []
    for cls in (PARENT, FUNCTIONS_TOPIC, COMPOSITIONS_TOPIC):
        records = RECORDS if cls == PARENT else [
            r for r in RECORDS if r[4] == (1 if cls == FUNCTIONS_TOPIC else 3)]
        for reciprocal, blank, dr, order, complexity, avoid in records:
            values = saved(reciprocal, blank, dr if complexity == 1 else 0, dr if complexity == 3 else 0, order,
                           complexity, avoid)
            out += option_settings(cls, [values], graph_context(reciprocal, blank, dr, order, complexity, avoid))
    # The topics as the catalogue makes them, and with the panel's presets
    # (which ask for values and rewrites).
    out.append(Setting(FUNCTIONS_TOPIC, (), "own", graph_context(0, 1, 0, 2, 1, 1), 2))
    out.append(Setting(COMPOSITIONS_TOPIC, (), "own", graph_context(0, 1, 0, 2, 3, 1), 2))
    for cls in (FUNCTIONS_TOPIC, COMPOSITIONS_TOPIC):
        for preset, context in inverse_trig.PRESETS.items():
            out.append(Setting(cls, ("--preset", preset), preset, dict(context, graph=False), 4))
    return out


SETTINGS = settings()
COUNT = 10
ERRORS = (Mismatch, SyntaxError, TypeError, ValueError, sp.SympifyError)
UNVERIFIED = [0]


def check_question(question, options):
    if options.get("graph"):
        UNVERIFIED[0] += check_graph_question(question, options)
    else:
        inverse_trig.check_question(question, options)


# Drawn by `run_all.py PROBE --choose-seeds 0 inverse_trig_graphs` from the seeds chosen by
# `--choose-seeds 30 inverse_trig_graphs`.
CI_SEEDS = {
    'MGraphingInverseTrigCompositionsGenerator 0,b0,b0,b0,b1,2,3,b1 --fr': (1,),
    'MGraphingInverseTrigCompositionsGenerator 0,b0,b0,b0,b1,2,3,b1 --mc': (1,),
    'MGraphingInverseTrigCompositionsGenerator 0,b0,b1,b0,b0,1,3,b0 --fr': (2,),
    'MGraphingInverseTrigCompositionsGenerator 0,b0,b1,b0,b0,1,3,b0 --mc': (2,),
    'MGraphingInverseTrigCompositionsGenerator 0,b1,b0,b0,b1,0,3,b1 --fr': (1,),
    'MGraphingInverseTrigCompositionsGenerator 0,b1,b0,b0,b1,0,3,b1 --mc': (1,),
    'MGraphingInverseTrigCompositionsGenerator 0,b1,b1,b0,b1,1,3,b1 --fr': (1,),
    'MGraphingInverseTrigCompositionsGenerator 0,b1,b1,b0,b1,1,3,b1 --mc': (1,),
    'MGraphingInverseTrigCompositionsGenerator 0,b1,b1,b0,b1,2,3,b0 --fr': (1,),
    'MGraphingInverseTrigCompositionsGenerator 0,b1,b1,b0,b1,2,3,b0 --mc': (1,),
    'MGraphingInverseTrigCompositionsGenerator easy --fr': (1,),
    'MGraphingInverseTrigCompositionsGenerator easy --mc': (1,),
    'MGraphingInverseTrigCompositionsGenerator hard --fr': (1,),
    'MGraphingInverseTrigCompositionsGenerator hard --mc': (1,),
    'MGraphingInverseTrigCompositionsGenerator medium --fr': (1,),
    'MGraphingInverseTrigCompositionsGenerator medium --mc': (1,),
    'MGraphingInverseTrigCompositionsGenerator own --fr': (1,),
    'MGraphingInverseTrigCompositionsGenerator own --mc': (9,),
    'MGraphingInverseTrigFunctionsGenerator 0,b0,b1,b0,b0,2,1,b1 --fr': (1,),
    'MGraphingInverseTrigFunctionsGenerator 0,b0,b1,b0,b0,2,1,b1 --mc': (2,),
    'MGraphingInverseTrigFunctionsGenerator 0,b1,b0,b1,b0,0,1,b0 --fr': (1,),
    'MGraphingInverseTrigFunctionsGenerator 0,b1,b0,b1,b0,0,1,b0 --mc': (1,),
    'MGraphingInverseTrigFunctionsGenerator 0,b1,b1,b1,b0,2,1,b1 --fr': (1,),
    'MGraphingInverseTrigFunctionsGenerator 0,b1,b1,b1,b0,2,1,b1 --mc': (1,),
    'MGraphingInverseTrigFunctionsGenerator easy --fr': (1,),
    'MGraphingInverseTrigFunctionsGenerator easy --mc': (1,),
    'MGraphingInverseTrigFunctionsGenerator hard --fr': (1,),
    'MGraphingInverseTrigFunctionsGenerator hard --mc': (1,),
    'MGraphingInverseTrigFunctionsGenerator medium --fr': (1,),
    'MGraphingInverseTrigFunctionsGenerator medium --mc': (1,),
    'MGraphingInverseTrigFunctionsGenerator own --fr': (1,),
    'MGraphingInverseTrigFunctionsGenerator own --mc': (2,),
    'MInverseTrigFunctionsGenerator 0,b0,b0,b0,b1,2,3,b1 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b0,b0,b0,b1,2,3,b1 --mc': (1,),
    'MInverseTrigFunctionsGenerator 0,b0,b1,b0,b0,1,3,b0 --fr': (2,),
    'MInverseTrigFunctionsGenerator 0,b0,b1,b0,b0,1,3,b0 --mc': (2,),
    'MInverseTrigFunctionsGenerator 0,b0,b1,b0,b0,2,1,b1 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b0,b1,b0,b0,2,1,b1 --mc': (2,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b1,0,3,b1 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b0,b1,0,3,b1 --mc': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b1,b0,0,1,b0 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b0,b1,b0,0,1,b0 --mc': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b1,b0,b1,1,3,b1 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b1,b0,b1,1,3,b1 --mc': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b1,b0,b1,2,3,b0 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b1,b0,b1,2,3,b0 --mc': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b1,b1,b0,2,1,b1 --fr': (1,),
    'MInverseTrigFunctionsGenerator 0,b1,b1,b1,b0,2,1,b1 --mc': (1,),
}


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    UNVERIFIED[0] = 0
    checked, failures, messages = check_generated(job, check_question, ERRORS)
    if UNVERIFIED[0]:
        messages = messages + ["NOTE %s %s %s: %d wrong graphs described as the answer is, without statements, not told apart"
                               % (job.setting.cls, job.setting.label, job.fmt, UNVERIFIED[0])]
    return checked, failures, messages
