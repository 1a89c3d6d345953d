"""Checks the rational-graphs questions against SymPy.

`PROBE generate MGraphRationalZPCGenerator ...` prints one question a line
as JSON, for every preset, for option sets that reach what the presets
leave out (every feature as text, simple and general; single features;
the graph given in the prompt; a record the loader repairs) and for both
answer formats. Each question is worked out again from the f of its prompt:

- f is a / (x - h) + k in the simple form (a from -4 to 4 without 0, the
  shifts within 4, 3 or 2 as |a| is 1, 2 or more) or a quotient of integer
  polynomials in the general form, of denominator degree 1 to 3, whose
  numerator's and denominator's zeros are integers from -4 to 4; both
  forms stay within [-4, 4] at x = -8 and x = 8 (the curve stays in view);
- the holes are the common zeros of numerator and denominator at which the
  limit of f is finite (its y-value), in ascending order, "None" when none;
- the vertical asymptotes are the other zeros of the denominator, and the
  stated one-sided limits there are SymPy's, -oo or oo as stated;
- the discontinuities are the holes and the asymptotes together, the domain
  all reals except them, both sorted;
- the horizontal asymptote is the limit of f at infinity (the same at -oo),
  "None" when it is not finite;
- the x-intercepts are the real zeros of f in its domain, "None" when none,
  and the y-intercept is f(0), "None" when 0 is not in the domain;
- the end-behaviour asymptote is the polynomial part of numerator divided
  by denominator;
- the lines come in the order of the options, only those asked; beside a
  graph the same lines are its label.

In multiple choice the correct one is the answer, and every wrong choice
written as text differs from the answer in meaning (its lines read as
values). The choices of a graph answer are other functions' curves, which
the probe does not print: their labels must read as such lines, and the
curves are left to the program's own tests. The instruction, directions and
description follow the features asked. Every disagreement fails the run.
"""

import functools
import re
from typing import NamedTuple

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MGraphRationalZPCGenerator"
X = sp.Symbol("x")
ROOT_BOUND = 4
VALUE_BOUND = 4
WINDOW = 8
# Written answers of this many lines may be cut to fewer choices.
TALL_ROWS = 6


class Options(NamedTuple):
    """The eleven saved flags after the multiple-choice flag."""

    general: int
    graph: int
    discontinuities: int
    holes: int
    horizontal: int
    intercepts: int
    domain: int
    limits: int
    end: int
    blank: int
    given: int

    def weight(self):
        return (self.discontinuities + self.holes + self.horizontal
                + 2 * (self.intercepts + self.domain + self.limits + self.end))

    def saved(self):
        return ",".join(["0"] + [str(v) for v in self])


def flags(text):
    return Options(*(int(c) for c in text))


DEFAULTS = flags("11011100010")
PRESETS = {
    "easy": flags("01000000010"),
    "medium": flags("11011100010"),
    "hard": flags("11011101110"),
}
# Option sets the presets leave out; the last is repaired on loading as the
# panel would.
RECORDS = [
    ("every feature general", flags("10111111100")),
    ("every feature simple", flags("00111111100")),
    ("every feature simple given graph", flags("00111111101")),
    ("horizontal asymptote only", flags("10001000000")),
    ("holes only", flags("10010000000")),
    ("holes and intercepts", flags("10010100000")),
    ("domain and limits beside graph", flags("11000011000")),
    ("end behavior simple beside graph", flags("01000000110")),
    ("discontinuities general", flags("10100000000")),
    ("nothing asked with planes", flags("10000000011")),
]
REPAIRED = {
    "nothing asked with planes": flags("11000000010"),
}

NAMES = (
    ("discontinuities", "points of discontinuity"),
    ("holes", "holes"),
    ("intercepts", "intercepts"),
    ("horizontal", "horizontal asymptote"),
    ("domain", "domain"),
    ("limits", "limit behavior at all vertical asymptotes"),
    ("end", "end behavior asymptote"),
)


def feature_names(o):
    asked = [name for field, name in NAMES if getattr(o, field)]
    text = ", ".join(asked)
    last = text.rfind(",")
    if last >= 0:
        text = text[:last + 1] + " and" + text[last + 1:]
        if len(asked) == 2:
            text = text.replace(",", "")
    return text


def texts(o):
    """(instruction, directions, description) of the options."""
    f = feature_names(o)
    word = "General" if o.general else "Simple"
    cap = f[:1].upper() + f[1:]
    if not o.graph:
        description = ("Properties of %s Rational Functions" % word if len(f) > 30
                       else "%s Rational Functions: %s" % (word, cap))
        return "Find the %s: " % f, "For each function, identify the %s." % f, description
    if o.weight():
        description = ("Graphing & Properties of %s Rational Functions" % word if len(f) > 15
                       else "%s Rational Functions: Graphing + Finding %s" % (word, cap))
        return ("Find the %s.  Then graph: " % f,
                "For each function, identify the %s.  Then sketch the graph." % f, description)
    return "Graph: ", "Graph each function.", "Graphing %s Rational Functions" % word


# --- reading typed text ----------------------------------------------------------------


@functools.lru_cache(maxsize=None)
def value(text):
    """Typed mathematics in x as an exact SymPy expression: a term such as
    3xx is 3x^2."""
    text = text.strip()
    while text.startswith("[") and text.endswith("]") and text.count("[") == 1:
        text = text[1:-1].strip()
    text = re.sub(r"\b(\d*)(x+)\b", lambda m: "(%s*x**%d)" % (m.group(1) or "1", len(m.group(2))), text)
    return parse_expr(text, local_dict={"x": X}, transformations=TRANSFORMS)


PROMPT = re.compile(r"^\[eval\(f, x\) = (.*)\]$")


def prompt_function(prompt):
    first = prompt["typed"].split("\r\n")[0]
    match = PROMPT.match(first)
    if not match:
        raise Mismatch("the prompt is not f(x) = a function: %r" % first)
    return value(match.group(1))


def bracketed(text):
    """'[a], [b]' as (a, b); 'None' as ()."""
    text = text.strip()
    if text == "None":
        return ()
    items = re.findall(r"\[([^\[\]]*)\]", text)
    if ", ".join("[%s]" % item for item in items) != text:
        raise Mismatch("the list %r does not read as values" % text)
    return tuple(sp.nsimplify(value(item)) for item in items)


EQUATION = re.compile(r"^\[([xy]) = (.*)\]$")


def equation(text, side):
    match = EQUATION.match(text.strip())
    if not match or match.group(1) != side:
        raise Mismatch("%r is no equation %s = ..." % (text, side))
    return sp.nsimplify(value(match.group(2))) if side == "x" else sp.expand(value(match.group(2)))


LIMIT = re.compile(r"\[lim\(as \[ x \] approaches \[ (.+?) \] from the (left|right) of \[ eval\(f, x\) \]\) = "
                   r"(-?)INFINITY\]")


def read_lines(typed, o):
    """The feature lines as their meaning: a dict of the features asked."""
    lines = typed.split("\r\n")
    meaning = {}
    i = 0

    def take(label):
        nonlocal i
        if i >= len(lines):
            raise Mismatch("the answer %r has too few lines" % typed)
        line = lines[i]
        i += 1
        if not line.startswith(label):
            raise Mismatch("the line %r lacks its label %r" % (line, label))
        return line[len(label):]

    if o.discontinuities:
        meaning["discontinuities"] = bracketed(take("Discontinuities: "))
    if o.holes:
        rest = take("Holes: ")
        if rest == "None":
            meaning["holes"] = ()
        else:
            items = re.findall(r"\[x = [^\[\]]*\]", rest)
            if ", ".join(items) != rest:
                raise Mismatch("the holes %r do not read" % rest)
            meaning["holes"] = tuple(equation(item, "x") for item in items)
    if o.horizontal:
        rest = take("Horz. Asym.: ")
        meaning["horizontal"] = None if rest == "None" else equation(rest, "y")
    if o.intercepts:
        rest = take("x-intercepts: ")
        cut = rest.rfind(", y-intercept: ")
        if cut < 0:
            raise Mismatch("no y-intercept in %r" % rest)
        y = rest[cut + len(", y-intercept: "):]
        meaning["intercepts"] = (bracketed(rest[:cut]), None if y == "None" else bracketed(y)[0])
    if o.domain:
        rest = take("Domain: ")
        if o.graph:
            if rest != "":
                raise Mismatch("beside a graph the domain %r is not on its own line" % rest)
            rest = take("  ")
        prefix = "All reals except "
        if rest == "All real numbers":
            meaning["domain"] = ()
        elif rest.startswith(prefix) and rest != prefix:
            meaning["domain"] = bracketed(rest[len(prefix):])
        else:
            raise Mismatch("the domain %r is not all reals, except values or not" % rest)
    if o.limits:
        if take("Vert. Asym. behavior:") != "":
            raise Mismatch("text after the limits' label in %r" % typed)
        limits = []
        while i < len(lines) and lines[i].startswith("  "):
            line = lines[i][2:]
            i += 1
            if line == "None":
                break
            found = LIMIT.findall(line)
            if len(found) != 2 or "%s, %s" % tuple(m.group(0) for m in LIMIT.finditer(line)) != line:
                raise Mismatch("the limits %r do not read" % line)
            (a1, side1, sign1), (a2, side2, sign2) = found
            if (side1, side2) != ("left", "right") or a1 != a2:
                raise Mismatch("the limits %r are not from the left and right at one value" % line)
            limits.append((sp.nsimplify(value(a1)), -1 if sign1 else 1, -1 if sign2 else 1))
        meaning["limits"] = tuple(limits)
    if o.end:
        meaning["end"] = equation(take("End behavior asym.: "), "y")
    if i != len(lines):
        raise Mismatch("lines left over in %r" % typed)
    return meaning


# --- what SymPy says -------------------------------------------------------------------


def real_roots(polynomial):
    roots = sp.Poly(polynomial, X).all_roots() if sp.Poly(polynomial, X).degree() > 0 else []
    return sorted({sp.nsimplify(r) for r in roots if r.is_real})


def undefined_points(f):
    """Where f as written is undefined: the real zeros of every divisor in
    it (a quotient inside a quotient adds its own)."""
    points = set()
    for node in sp.preorder_traversal(f):
        if node.is_Pow and node.exp.is_negative:
            base_numerator, _ = sp.fraction(sp.together(node.base))
            points.update(real_roots(sp.expand(base_numerator)))
    return sorted(points)


def numerator_and_denominator(f):
    """The written numerator and denominator of a quotient of polynomials,
    or of the single fraction a sum or a nested quotient makes."""
    numerator, denominator = sp.fraction(f)
    if not (numerator.is_polynomial(X) and denominator.is_polynomial(X)):
        numerator, denominator = sp.fraction(sp.together(f))
    return sp.expand(numerator), sp.expand(denominator)


def expected(f, o):
    numerator, denominator = numerator_and_denominator(f)
    undefined = undefined_points(f)
    # f agrees with its reduced form g off its undefined points, so the
    # limits of f are those of g: finite at r exactly where g's denominator
    # does not vanish (the limit is then g(r), the hole's y-value).
    g = sp.cancel(sp.together(f))
    reduced_numerator, reduced_denominator = sp.fraction(g)
    holes, poles = [], []
    for r in undefined:
        if reduced_denominator.subs(X, r) != 0:
            if not g.subs(X, r).is_finite:
                raise Mismatch("the limit at the hole %s is not finite" % r)
            holes.append(r)
        else:
            poles.append(r)
    out = {}
    out["discontinuities"] = tuple(sorted(holes + poles))
    out["holes"] = tuple(holes)
    if o.horizontal:
        at_infinity = sp.limit(g, X, sp.oo)
        if at_infinity.is_finite != sp.limit(g, X, -sp.oo).is_finite:
            raise Mismatch("f has a finite limit at one end only")
        out["horizontal"] = at_infinity if at_infinity.is_finite else None
    zeros = tuple(z for z in real_roots(reduced_numerator) if z not in undefined)
    y = None if 0 in undefined else sp.nsimplify(f.subs(X, 0))
    out["intercepts"] = (zeros, y)
    out["domain"] = out["discontinuities"]
    limits = []
    for a in poles if o.limits else ():
        left = sp.limit(g, X, a, "-")
        right = sp.limit(g, X, a, "+")
        if left not in (sp.oo, -sp.oo) or right not in (sp.oo, -sp.oo):
            raise Mismatch("the one-sided limits at %s are %s and %s" % (a, left, right))
        limits.append((a, 1 if left == sp.oo else -1, 1 if right == sp.oo else -1))
    out["limits"] = tuple(limits)
    quotient, _ = sp.div(sp.Poly(numerator, X), sp.Poly(denominator, X))
    out["end"] = sp.expand(quotient.as_expr())
    return {key: v for key, v in out.items() if getattr(o, key)}


def check_function(f, o):
    """The drawn form: simple a / (x - h) + k or a quotient with integer
    zeros in range, within the value bound at both edges of the window."""
    for edge in (-WINDOW, WINDOW):
        v = f.subs(X, edge)
        if not v.is_finite or abs(v) > VALUE_BOUND:
            raise Mismatch("f(%d) = %s is out of view" % (edge, v))
    numerator, denominator = numerator_and_denominator(f)
    if o.general:
        n, d = sp.Poly(numerator, X), sp.Poly(denominator, X)
        if not 1 <= d.degree() <= 3 or n.degree() > 3:
            raise Mismatch("degrees %d / %d" % (n.degree(), d.degree()))
        for p in (n, d):
            if any(not c.is_integer for c in p.all_coeffs()):
                raise Mismatch("%s has coefficients that are no integers" % p.as_expr())
            roots = sp.roots(p)
            if sum(roots.values()) != p.degree():
                raise Mismatch("%s has roots that are no integers" % p.as_expr())
            for r in roots:
                if not r.is_integer or abs(r) > ROOT_BOUND:
                    raise Mismatch("the zero %s of %s is no integer within %d" % (r, p.as_expr(), ROOT_BOUND))
        return
    # a / (x - h) + k
    d = sp.Poly(denominator, X)
    if d.degree() != 1:
        raise Mismatch("the simple form %s has no linear denominator" % f)
    h = sp.solve(d.as_expr(), X)[0]
    k = sp.limit(f, X, sp.oo)
    a = sp.simplify((f - k) * (X - h))
    if not (a.is_integer and h.is_integer and k.is_integer) or a == 0 or abs(a) > 4:
        raise Mismatch("%s is not a / (x - h) + k in integers" % f)
    bound = 4 if abs(a) == 1 else 3 if abs(a) == 2 else 2
    if abs(h) > bound or abs(k) > bound:
        raise Mismatch("the shifts %s, %s of %s pass %d" % (h, k, f, bound))


def check_question(question, o):
    instruction, directions, description = texts(o)
    if question["leadIn"] != instruction:
        raise Mismatch("instruction %r, not %r" % (question["leadIn"], instruction))
    if question["directions"] != directions:
        raise Mismatch("directions %r, not %r" % (question["directions"], directions))
    # The set's description is shown in title case.
    if question["description"].lower() != fitted_description(description).lower():
        raise Mismatch("description %r, not %r" % (question["description"], fitted_description(description)))
    f = prompt_function(question["prompt"])
    check_function(f, o)
    given = len(question["prompt"]["typed"].split("\r\n")) > 1
    if given != bool(o.given):
        raise Mismatch("the graph of the function is %s" % ("given" if given else "missing"))
    typed = question["answer"]["typed"]
    right = expected(f, o)
    if o.weight():
        meaning = read_lines(typed, o)
        if meaning != right:
            raise Mismatch("the answer %r means %r; SymPy gives %r for %s" % (typed, meaning, right, f))
    elif typed != "":
        raise Mismatch("a graph answer without features shows %r" % typed)

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    tall = len(typed.split("\r\n")) >= TALL_ROWS
    if len(choices) != 5 and not (tall and 2 <= len(choices) < 5):
        raise Mismatch("%d choices" % len(choices))
    if choices[question["correct"]] != typed:
        raise Mismatch("the correct choice is not the answer")
    if o.graph:
        for choice in choices:
            if o.weight():
                read_lines(choice, o)
            elif choice != "":
                raise Mismatch("a graph choice without features shows %r" % choice)
        return
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    for n, choice in enumerate(choices):
        if n != question["correct"] and read_lines(choice, o) == right:
            raise Mismatch("the wrong choice %r means the answer" % choice)


def settings():
    out = [Setting(CLASS, (), "defaults", DEFAULTS)]
    for preset, options in PRESETS.items():
        out.append(Setting(CLASS, ("--preset", preset), preset, options))
    for label, options in RECORDS:
        out.append(Setting(CLASS, ("--options", options.saved()), label, REPAIRED.get(label, options), 4))
    return out


SETTINGS = settings()
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 rational_graphs`.
CI_SEEDS = {
    'MGraphRationalZPCGenerator defaults --fr': (1,),
    'MGraphRationalZPCGenerator defaults --mc': (1,),
    'MGraphRationalZPCGenerator discontinuities general --fr': (1,),
    'MGraphRationalZPCGenerator discontinuities general --mc': (1,),
    'MGraphRationalZPCGenerator domain and limits beside graph --fr': (1,),
    'MGraphRationalZPCGenerator domain and limits beside graph --mc': (1,),
    'MGraphRationalZPCGenerator easy --fr': (1,),
    'MGraphRationalZPCGenerator easy --mc': (1,),
    'MGraphRationalZPCGenerator end behavior simple beside graph --fr': (1,),
    'MGraphRationalZPCGenerator end behavior simple beside graph --mc': (1,),
    'MGraphRationalZPCGenerator every feature general --fr': (1,),
    'MGraphRationalZPCGenerator every feature general --mc': (1,),
    'MGraphRationalZPCGenerator every feature simple --fr': (1,),
    'MGraphRationalZPCGenerator every feature simple --mc': (1,),
    'MGraphRationalZPCGenerator every feature simple given graph --fr': (1,),
    'MGraphRationalZPCGenerator every feature simple given graph --mc': (1,),
    'MGraphRationalZPCGenerator hard --fr': (1,),
    'MGraphRationalZPCGenerator hard --mc': (1,),
    'MGraphRationalZPCGenerator holes and intercepts --fr': (1,),
    'MGraphRationalZPCGenerator holes and intercepts --mc': (1,),
    'MGraphRationalZPCGenerator holes only --fr': (1,),
    'MGraphRationalZPCGenerator holes only --mc': (1,),
    'MGraphRationalZPCGenerator horizontal asymptote only --fr': (1,),
    'MGraphRationalZPCGenerator horizontal asymptote only --mc': (1,),
    'MGraphRationalZPCGenerator medium --fr': (1,),
    'MGraphRationalZPCGenerator medium --mc': (1,),
    'MGraphRationalZPCGenerator nothing asked with planes --fr': (1,),
    'MGraphRationalZPCGenerator nothing asked with planes --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, IndexError, sp.PolynomialError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
