"""Checks the polynomial-functions questions against SymPy.

`PROBE generate MPolynomialFunctionsZPCGenerator ...` (and its five variants
as the catalogue opens them) prints one question a line as JSON, for every
preset, for option sets that reach what the presets leave out (every pose,
a factored prompt, given zeros, factors and x-intercepts of each kind of
number, factoring to linear factors, every task alone and together,
records the loader repairs) and for both answer formats. Each question is
worked out again from the polynomial P of its prompt, expanded:

- P is an integer polynomial; without the given factor its degree lies in
  the options' degree range;
- the number of complex zeros is deg P;
- the possible numbers of real zeros are deg P, deg P - 2, ... down to 0 or
  1, those of imaginary zeros the even counts from deg P (less one when odd)
  down to 0, written "n, m, or k" ("n or m" for two);
- the possible numbers of positive and of negative real zeros are the sign
  changes of P(x) and of P(-x), stepping down by 2 (Descartes' rule);
- the possible rational zeros are exactly ±p/q for p dividing the lowest
  nonzero coefficient and q dividing the leading one, each once, and 0
  when 0 is a zero;
- the interval for the real zeros holds every real zero;
- the factored form multiplies out to P, every factor linear (linear only)
  or linear or a quadratic with rational coefficients and no rational zero;
- the zeros are SymPy's zeros of P with their multiplicities, nothing
  missing (only the rational ones when asked), "None" when there are none;
- a given zero, root or x-intercept is a zero of P, a given factor divides
  P (its zero is one of P's).

Labels are written when more than one task is asked (the two sign lines
always), the directions and description follow the options. In multiple
choice there are five choices, the correct one is the answer, no two are
alike and every wrong choice differs from the answer in meaning. Every
disagreement fails the run.
"""

import functools
import re
from typing import NamedTuple

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, fitted_description, generate_jobs, preset_settings

CLASS = "MPolynomialFunctionsZPCGenerator"
CONJUGATE = "MConjugateRootTheoremZPCGenerator"
DESCARTES = "MDescartesRuleOfSignsZPCGenerator"
FUNDAMENTAL = "MFundamentalTheoremAlgebraZPCGenerator"
EQUATIONS = "MPolynomialEquationsZPCGenerator"
RATIONAL = "MRationalRootTheoremZPCGenerator"
X = sp.Symbol("x")
KINDS = ("rational", "irrational or imaginary", "any kind of number")
TOLERANCE = 1e-6
# Written answers of this many lines may be cut to fewer choices.
TALL_ROWS = 6


class Options(NamedTuple):
    """The saved fields after the multiple-choice flag."""

    skills: tuple = (1, 1, 0, 1, 1, 1)
    difficulty: int = 1
    pose: int = 0
    factored: int = 0
    provide: int = 0
    given_kind: int = 0
    given_number: str = "rational"
    complex_count: int = 0
    real: int = 0
    imaginary: int = 0
    signs: int = 0
    possible: int = 0
    factor: int = 0
    find: int = 1
    rational_only: int = 0
    max_degree: str = "5"
    min_degree: str = "3"
    bound: int = 0
    linear: int = 0

    def saved(self):
        values = [0, *self.skills, self.difficulty, self.pose, self.factored, self.provide, self.given_kind,
                  "s" + self.given_number, self.complex_count, self.real, self.imaginary, self.signs,
                  self.possible, self.factor, self.find, self.rational_only, "s" + self.max_degree,
                  "s" + self.min_degree, self.bound, self.linear]
        return ",".join(str(v) for v in values)

    def tasks(self):
        return (self.complex_count + self.real + self.imaginary + self.signs + self.possible + self.bound
                + self.factor + self.find)


ALL = (1, 1, 1, 1, 1, 1)
PRESETS = {
    "easy": Options((1, 1, 0, 1, 0, 0), 0, 2, 0, 0, 0, "rational", 0, 0, 0, 0, 0, 0, 1, 0, "5", "2", 0),
    "medium": Options(ALL, 0, 2, 0, 0, 0, "rational", 1, 1, 1, 0, 1, 0, 1, 0, "5", "3", 1),
    "hard": Options(ALL, 1, 2, 0, 1, 0, "irrational or imaginary", 0, 0, 0, 0, 0, 0, 1, 0, "10", "5", 0),
}
VARIANTS = {
    CONJUGATE: Options((1, 0, 0, 0, 0, 0), 0, 2, 0, 1, 0, "irrational or imaginary", factor=1, find=0,
                       max_degree="3", min_degree="2"),
    DESCARTES: Options(ALL, 1, 0, signs=1, find=0, max_degree="7", min_degree="5"),
    FUNDAMENTAL: Options(ALL, 0, 0, complex_count=1, real=1, imaginary=1, possible=1, find=1, max_degree="5",
                         min_degree="3"),
    EQUATIONS: Options((1, 1, 1, 1, 1, 0), 0, 2, find=1, max_degree="6", min_degree="3"),
    RATIONAL: Options((1, 1, 0, 0, 0, 1), 1, 0, possible=1, find=1, rational_only=1, max_degree="3",
                      min_degree="3"),
}
RECORDS = [
    ("linear factors given factor", Options(ALL, 1, 0, 0, 1, 1, "rational", factor=1, find=1, max_degree="6",
                                            min_degree="3", linear=1)),
    ("linear factors given imaginary root", Options(ALL, 2, 2, 0, 1, 0, "irrational or imaginary", factor=1,
                                                    find=0, max_degree="7", min_degree="2", linear=1)),
    ("quadratic factors any given factor", Options(ALL, 2, 1, 0, 1, 1, "any kind of number", factor=1, find=1,
                                                   max_degree="9", min_degree="4")),
    ("signs rational bound", Options(ALL, 1, 1, signs=1, possible=1, find=1, rational_only=1, max_degree="6",
                                     min_degree="3", bound=1)),
    ("factored prompt every statement", Options(ALL, 2, 0, 1, complex_count=1, real=1, imaginary=1, signs=1,
                                                possible=1, find=1, max_degree="10", min_degree="2", bound=1)),
    ("intercept given", Options(ALL, 0, 1, 0, 1, 2, "rational", real=1, find=1, max_degree="5", min_degree="2")),
    ("bound only", Options((1, 1, 1, 1, 1, 0), 1, 0, bound=1, find=0, max_degree="8", min_degree="3")),
    ("imaginary only equation", Options((0, 1, 0, 1, 0, 1), 2, 2, imaginary=1, find=0, max_degree="7",
                                        min_degree="2")),
    ("grouping cubes hard", Options((0, 0, 1, 0, 1, 0), 2, 0, factor=1, find=1, max_degree="10", min_degree="3")),
    ("no skill no task", Options((0, 0, 0, 0, 0, 0), 1, 0, find=0, max_degree="3", min_degree="2")),
    ("degrees out of reach", Options((1, 0, 0, 0, 0, 0), 0, 0, max_degree="9", min_degree="7")),
    ("intercept of an equation", Options(ALL, 0, 2, 0, 1, 2, "any kind of number", find=1)),
]
# What the loader makes of the records it repairs, as the panel would.
REPAIRED = {
    "no skill no task": Options((1, 0, 0, 0, 0, 0), 1, 0, complex_count=1, find=0, max_degree="3",
                                min_degree="2"),
    "degrees out of reach": Options((1, 0, 0, 0, 0, 0), 0, 0, max_degree="3", min_degree="3"),
    "intercept of an equation": Options(ALL, 0, 2, 0, 1, 0, "any kind of number", find=1),
}


# --- reading typed text --------------------------------------------------------------


def closing(text, start):
    depth = 0
    for i in range(start, len(text)):
        if text[i] in "([{":
            depth += 1
        elif text[i] in ")]}":
            depth -= 1
            if depth == 0:
                return i
    raise Mismatch("unbalanced brackets in %r" % text)


def strip_brackets(text):
    text = text.strip()
    while text.startswith("[") and text.endswith("]") and closing(text, 0) == len(text) - 1:
        text = text[1:-1].strip()
    return text


def root(index, radicand):
    return sp.Pow(radicand, sp.Rational(1, index))


@functools.lru_cache(maxsize=None)
def value(text):
    """Typed mathematics in x as an exact SymPy expression: 3xx is 3x^2,
    2i is 2 times the imaginary unit, root(2, 7) the square root of 7."""
    text = strip_brackets(text)
    text = re.sub(r"\b(\d*)(x+)\b", lambda m: "(%s*x**%d)" % (m.group(1) or "1", len(m.group(2))), text)
    text = re.sub(r"\b(\d*)i\b", lambda m: "(%s*I)" % (m.group(1) or "1"), text)
    return parse_expr(text, local_dict={"x": X, "I": sp.I, "root": root}, transformations=TRANSFORMS)


def integer_polynomial(expression, what):
    try:
        poly = sp.Poly(sp.expand(expression), X)
    except sp.PolynomialError as error:
        raise Mismatch("%s is no polynomial in x (%s)" % (what, error))
    if poly.degree() < 1 or any(not c.is_integer for c in poly.all_coeffs()):
        raise Mismatch("%s %s is no integer polynomial" % (what, poly.as_expr()))
    return poly


def split_pose(text, pose):
    """The polynomial side of the posed equation."""
    body = strip_brackets(text)
    prefixes = {0: "eval(f, x) = ", 1: "y = "}
    if pose in prefixes:
        if not body.startswith(prefixes[pose]):
            raise Mismatch("%r is not posed as %r" % (text, prefixes[pose]))
        return body[len(prefixes[pose]):]
    if not body.endswith(" = 0"):
        raise Mismatch("%r is not posed as P = 0" % text)
    return body[:-len(" = 0")]


def counts_text(n, single=False):
    text = str(n)
    if not single:
        for k in range(n - 2, -1, -2):
            text += (", %d" % k) if k > 1 else (", or %d" % k)
    if text.count(",") == 1:
        text = text.replace(",", "")
    return text


def sign_changes(coefficients):
    signs = [1 if c > 0 else -1 for c in coefficients if c != 0]
    return sum(1 for a, b in zip(signs, signs[1:]) if a != b)


def divisors(n):
    n = abs(int(n))
    return [d for d in range(1, n + 1) if n % d == 0]


def numeric(expression):
    v = complex(sp.N(expression, 30))
    return (round(v.real, 6) + 0.0, round(v.imag, 6) + 0.0)


def zero_items(text):
    """The values of a written zero set with their multiplicities."""
    text = text.strip()
    if text == "None":
        return []
    if not (text.startswith("{") and text.endswith("}")):
        raise Mismatch("not a zero set: %r" % text)
    inner = text[1:-1]
    items, i = [], 0
    while i < len(inner):
        if inner[i] == "[":
            end = closing(inner, i)
            item = inner[i + 1:end]
            rest = inner[end + 1:]
            match = re.match(r" mult\. (\d+)", rest)
            multiplicity = int(match.group(1)) if match else 1
            items.append((value(item), multiplicity))
            i = end + 1 + (match.end() if match else 0)
        else:
            i += 1
    return items


def candidate_values(text):
    """The values of a written list of possible rational zeros."""
    values = []
    for match in re.finditer(r"(± )?\[([^\]]*)\]", text):
        v = value(match.group(2))
        values.extend([v, -v] if match.group(1) else [v])
    return values


# --- the texts -----------------------------------------------------------------------


def directions(o):
    obj = "equation" if o.pose == 2 else "function"
    z = "root" if o.pose == 2 else "zero"
    phrases = []
    if o.complex_count:
        phrases.append("the number of complex %ss" % z)
    if o.real and o.imaginary:
        phrases.append("the possible number of real and imaginary %ss" % z)
    elif o.real:
        phrases.append("the possible number of real %ss" % z)
    elif o.imaginary:
        phrases.append("the possible number of imaginary %ss" % z)
    if o.signs:
        phrases.append("the possible number of positive and negative %ss" % z)
    if o.possible:
        phrases.append("the possible rational %ss" % z)
    if o.bound:
        phrases.append("an interval in which all real %ss lie" % z)
    s = ""
    if phrases:
        s = "State " + ", ".join(phrases) + " for each " + obj + "."
        if s.count(",") == 1:
            s = s.replace(",", " and")
        elif s.count(",") > 1:
            last = s.rfind(",")
            s = s[:last + 1] + " and" + s[last + 1:]
    t = ""
    if o.factor:
        t = "factor each" + (" to linear factors" if o.linear else " to linear and irreducible quadratic factors")
    if o.find:
        t += (" and " if t else "") + "find all " + ("rational " if o.rational_only else "") + z + "s"
    if t:
        t = "  Then " + t + "." if s else t[0].upper() + t[1:] + "."
    g = ""
    if o.provide:
        g = "  " + ("One " + z, "One factor", "One x-intercept")[o.given_kind] + " has been given."
    return s + t + g


def cap(text):
    return text[:1].upper() + text[1:]


def description(o):
    """Before the program's title casing (compared without case)."""
    cobj = "Equation" if o.pose == 2 else "Function"
    cz = "Root" if o.pose == 2 else "Zero"
    labels = []
    if o.complex_count:
        labels.append("# Complex %ss" % cz)
    if o.real and o.imaginary:
        labels.append("# Real/Imag. %ss" % cz)
    elif o.real:
        labels.append("# Real %ss" % cz)
    elif o.imaginary:
        labels.append("# Imag. %ss" % cz)
    if o.signs:
        labels.append("# of +/- %ss" % cz)
    if o.possible:
        labels.append("Possible Rational %ss" % cz)
    if o.bound:
        labels.append("An Interval in Which All Real %ss Lie" % cz)
    m = "Factoring" if o.factor else ""
    if o.find:
        m += (", " if m else "") + "Solving" + (" for Rational %ss" % cz if o.rational_only else "")
    if o.provide:
        m += " Given One " + (cz, "Factor", "X-Intercept")[o.given_kind]
    d = "Poly. %ss: " % cobj
    if len(labels) == 1:
        d += "Finding " + labels[0]
    elif labels:
        d += "Analyzing"
    if labels and m:
        d += ", "
    d += m
    statements = o.complex_count or o.real or o.imaginary or o.signs or o.possible
    if not statements and not o.factor and o.find and o.factored:
        d = "Finding %ss of a Factored Polynomial" % cz
    elif not statements and not o.find and o.factor:
        d = "Factoring Degree %s-%s Polynomials" % (o.min_degree, o.max_degree)
        if o.provide:
            if o.given_kind == 2:
                d += " Given One X-Intercept"
            else:
                d += " Given One " + cap(o.given_number) + (" " + cz if o.given_kind == 0 else " Factor")
    elif o.signs and not (o.real or o.imaginary or o.possible or o.factor or o.find or o.provide):
        d = "Using Descartes' Rule of Signs"
    elif o.possible and not (o.complex_count or o.real or o.imaginary or o.signs or o.factor or o.find
                             or o.provide):
        d = "Using The Rational Root Theorem"
    return d


# --- one question --------------------------------------------------------------------


class Problem(NamedTuple):
    poly: object
    zeros: tuple  # (numeric value, multiplicity, rational)


@functools.lru_cache(maxsize=None)
def problem(text):
    poly = integer_polynomial(value(text), "the prompt's polynomial")
    found = sp.roots(poly, multiple=False)
    if sum(found.values()) != poly.degree():
        raise Mismatch("SymPy finds %d of the %d zeros of %s" % (sum(found.values()), poly.degree(), poly.as_expr()))
    zeros = tuple((numeric(r), k, bool(sp.nsimplify(r).is_rational)) for r, k in found.items())
    return Problem(poly, zeros)


def labels_of(o):
    z = "root" if o.pose == 2 else "zero"
    table = []
    if o.complex_count:
        table.append(("complex", "# of complex %ss: " % z))
    if o.real:
        table.append(("real", "Possible # of real %ss: " % z))
    if o.imaginary:
        table.append(("imaginary", "Possible # of imaginary %ss: " % z))
    if o.signs:
        table.append(("positive", "Possible # positive real %ss: " % z))
        table.append(("negative", "Possible # negative real %ss: " % z))
    if o.possible:
        table.append(("possible", "Possible rational %ss: " % z))
    if o.bound:
        table.append(("bound", "Real %ss lie in: " % z))
    if o.factor:
        table.append(("factor", "Factors to: "))
    if o.find:
        table.append(("zeros", ("Rational %ss: " % z) if o.rational_only else cap(z) + "s: "))
    return table


def split_answer(typed, o):
    """The answer's items by task, in order: each starts with its label
    (none but the sign lines when one task is asked) and runs to the next;
    the list of possible rational zeros may run over several lines."""
    table = labels_of(o)
    labelled = o.tasks() > 1
    text = typed.replace("\r\n", "\n")
    items = {}
    if not labelled and not o.signs:
        items[table[0][0]] = text
        return items
    position = 0
    for index, (key, label) in enumerate(table):
        if not text.startswith(label, position):
            raise Mismatch("item %r does not start with %r: %r" % (key, label, text[position:position + 60]))
        start = position + len(label)
        if index + 1 < len(table):
            nxt = text.find("\n" + table[index + 1][1], start)
            if nxt < 0:
                raise Mismatch("no line %r after %r" % (table[index + 1][1], key))
            items[key] = text[start:nxt]
            position = nxt + 1
        else:
            items[key] = text[start:]
    return items


def factors_of(expression):
    out = []
    for factor in sp.Mul.make_args(expression):
        base = factor.base if isinstance(factor, sp.Pow) and factor.exp.is_Integer else factor
        if base.has(X):
            out.append(base)
    return out


def meaning(items, o, pose):
    """What the items say, for comparing choices."""
    out = []
    for key, text in sorted(items.items()):
        text = text.strip()
        if key in ("complex", "real", "imaginary", "positive", "negative"):
            out.append((key, text))
        elif key == "possible":
            out.append((key, frozenset(numeric(v) for v in candidate_values(text))))
        elif key == "bound":
            out.append((key, text))
        elif key == "factor":
            poly = sp.Poly(sp.expand(value(split_pose(text, pose))), X)
            out.append((key, tuple(numeric(c) for c in poly.all_coeffs())))
        elif key == "zeros":
            out.append((key, tuple(sorted((numeric(v), k) for v, k in zero_items(text)))))
    return tuple(out)


def check_zeros(text, p, rational_only):
    listed = {}
    for v, k in zero_items(text):
        listed[numeric(v)] = listed.get(numeric(v), 0) + k
    expected = {}
    for v, k, rational in p.zeros:
        if rational or not rational_only:
            expected[v] = k
    if listed != expected:
        raise Mismatch("zeros %r, SymPy's %s" % (text, sorted(expected.items())))


def check_answer(items, o, p):
    poly = p.poly
    n = poly.degree()
    coefficients = poly.all_coeffs()
    if "complex" in items and items["complex"] != str(n):
        raise Mismatch("complex zeros %r for degree %d" % (items["complex"], n))
    if "real" in items and items["real"] != counts_text(n):
        raise Mismatch("real zeros %r for degree %d" % (items["real"], n))
    if "imaginary" in items and items["imaginary"] != counts_text(n - n % 2):
        raise Mismatch("imaginary zeros %r for degree %d" % (items["imaginary"], n))
    if "positive" in items:
        positive = sign_changes(coefficients)
        negative = sign_changes([c * (-1) ** (n - i) for i, c in enumerate(coefficients)])
        if items["positive"] != counts_text(positive) or items["negative"] != counts_text(negative):
            raise Mismatch("signs %r / %r, Descartes %d / %d" % (items["positive"], items["negative"], positive,
                                                                 negative))
    if "possible" in items:
        listed = candidate_values(items["possible"])
        lowest = next(c for c in reversed(coefficients) if c != 0)
        expected = {sp.Rational(s * a, b) for a in divisors(lowest) for b in divisors(coefficients[0])
                    for s in (1, -1)}
        if coefficients[-1] == 0:
            expected.add(sp.Integer(0))
        if len(listed) != len(set(listed)) or set(listed) != expected:
            raise Mismatch("possible rational zeros %r, expected %s" % (items["possible"], sorted(expected)))
    if "bound" in items:
        match = re.fullmatch(r"\\?\[(-?\d+), (-?\d+)\]", items["bound"].strip())
        if not match:
            raise Mismatch("interval %r" % items["bound"])
        low, high = int(match.group(1)), int(match.group(2))
        reals = [v for (v, _k, _r) in p.zeros if abs(v[1]) < TOLERANCE]
        if low > high or any(not low - TOLERANCE <= v[0] <= high + TOLERANCE for v in reals):
            raise Mismatch("interval [%d, %d] misses a real zero of %s" % (low, high, reals))
    if "factor" in items:
        right = value(split_pose(items["factor"], o.pose))
        if sp.expand(right - poly.as_expr()) != 0:
            raise Mismatch("the factored form %r is not P" % items["factor"])
        for factor in factors_of(right):
            f = sp.Poly(sp.expand(factor), X)
            if o.linear:
                if f.degree() != 1:
                    raise Mismatch("factor %s is not linear" % factor)
            elif f.degree() > 2 or any(not c.is_rational for c in f.all_coeffs()):
                raise Mismatch("factor %s is not an integer factor of degree 1 or 2" % factor)
            elif f.degree() == 2 and any(r.is_rational for r in sp.roots(f, multiple=True)):
                raise Mismatch("quadratic factor %s has a rational zero" % factor)
    if "zeros" in items:
        check_zeros(items["zeros"], p, o.rational_only)


def check_question(question, options):
    o = options
    if question["directions"] != directions(o):
        raise Mismatch("directions %r, expected %r" % (question["directions"], directions(o)))
    if question["description"].lower() != fitted_description(description(o)).lower():
        raise Mismatch("description %r, expected %r" % (question["description"], fitted_description(description(o))))
    prompt = question["prompt"]["typed"]
    given = None
    if o.provide:
        parts = prompt.split(";  ")
        if len(parts) != 2:
            raise Mismatch("no given value in %r" % prompt)
        prompt, given = parts
    p = problem(split_pose(prompt, o.pose))
    n = p.poly.degree()
    own = n
    if given is not None:
        g = value(given)
        if o.given_kind == 1:
            gp = sp.Poly(sp.expand(g), X)
            if gp.degree() != 1:
                raise Mismatch("the given factor %r is not linear" % given)
            zero = sp.solve(g, X)[0]
        else:
            zero = g
            if o.given_kind == 2 and not zero.is_real:
                raise Mismatch("the x-intercept %r is not real" % given)
        if abs(complex(sp.N(p.poly.as_expr().subs(X, zero), 30))) > TOLERANCE:
            raise Mismatch("the given %r is not one of P's" % given)
        rational = bool(sp.nsimplify(zero).is_rational)
        if o.given_number == KINDS[0] and not rational or o.given_number == KINDS[1] and rational:
            raise Mismatch("the given %r is not %s" % (given, o.given_number))
        own -= 1 if rational else 2
    if not int(o.min_degree) <= own <= int(o.max_degree):
        raise Mismatch("degree %d without the given factor outside %s..%s" % (own, o.min_degree, o.max_degree))
    typed = question["answer"]["typed"]
    items = split_answer(typed, o)
    check_answer(items, o, p)
    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    # A question of many lines loses the choices that do not fit on a page
    # (never the correct one, never below two).
    tall = len(typed.split("\r\n")) >= TALL_ROWS
    if len(choices) != 5 and not (tall and 2 <= len(choices) < 5):
        raise Mismatch("%d choices" % len(choices))
    if choices[question["correct"]] != typed:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    answer_meaning = meaning(items, o, o.pose)
    for index, choice in enumerate(choices):
        if index == question["correct"]:
            continue
        if re.fullmatch(r"\{\[ [1-5] \]\}", choice):
            continue
        if meaning(split_answer(choice, o), o, o.pose) == answer_meaning:
            raise Mismatch("the wrong choice %r means the answer" % choice)


def settings():
    out = [Setting(CLASS, (), "defaults", Options())]
    out += [s._replace(context=PRESETS[s.label]) for s in preset_settings(CLASS)]
    for cls, options in VARIANTS.items():
        out.append(Setting(cls, (), "defaults", options))
    for label, options in RECORDS:
        out.append(Setting(CLASS, ("--options", options.saved()), label, REPAIRED.get(label, options), 4))
    return out


SETTINGS = settings()
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 polynomial_functions`.
CI_SEEDS = {
    'MConjugateRootTheoremZPCGenerator defaults --fr': (1,),
    'MConjugateRootTheoremZPCGenerator defaults --mc': (1,),
    'MDescartesRuleOfSignsZPCGenerator defaults --fr': (1,),
    'MDescartesRuleOfSignsZPCGenerator defaults --mc': (1,),
    'MFundamentalTheoremAlgebraZPCGenerator defaults --fr': (1,),
    'MFundamentalTheoremAlgebraZPCGenerator defaults --mc': (1,),
    'MPolynomialEquationsZPCGenerator defaults --fr': (1,),
    'MPolynomialEquationsZPCGenerator defaults --mc': (1,),
    'MPolynomialFunctionsZPCGenerator bound only --fr': (1,),
    'MPolynomialFunctionsZPCGenerator bound only --mc': (1,),
    'MPolynomialFunctionsZPCGenerator defaults --fr': (1,),
    'MPolynomialFunctionsZPCGenerator defaults --mc': (1,),
    'MPolynomialFunctionsZPCGenerator degrees out of reach --fr': (1,),
    'MPolynomialFunctionsZPCGenerator degrees out of reach --mc': (1,),
    'MPolynomialFunctionsZPCGenerator easy --fr': (1,),
    'MPolynomialFunctionsZPCGenerator easy --mc': (1,),
    'MPolynomialFunctionsZPCGenerator factored prompt every statement --fr': (1,),
    'MPolynomialFunctionsZPCGenerator factored prompt every statement --mc': (1,),
    'MPolynomialFunctionsZPCGenerator grouping cubes hard --fr': (1,),
    'MPolynomialFunctionsZPCGenerator grouping cubes hard --mc': (1,),
    'MPolynomialFunctionsZPCGenerator hard --fr': (1,),
    'MPolynomialFunctionsZPCGenerator hard --mc': (1,),
    'MPolynomialFunctionsZPCGenerator imaginary only equation --fr': (1,),
    'MPolynomialFunctionsZPCGenerator imaginary only equation --mc': (1,),
    'MPolynomialFunctionsZPCGenerator intercept given --fr': (1,),
    'MPolynomialFunctionsZPCGenerator intercept given --mc': (1,),
    'MPolynomialFunctionsZPCGenerator intercept of an equation --fr': (1,),
    'MPolynomialFunctionsZPCGenerator intercept of an equation --mc': (1,),
    'MPolynomialFunctionsZPCGenerator linear factors given factor --fr': (3,),
    'MPolynomialFunctionsZPCGenerator linear factors given factor --mc': (3,),
    'MPolynomialFunctionsZPCGenerator linear factors given imaginary root --fr': (1,),
    'MPolynomialFunctionsZPCGenerator linear factors given imaginary root --mc': (1,),
    'MPolynomialFunctionsZPCGenerator medium --fr': (1,),
    'MPolynomialFunctionsZPCGenerator medium --mc': (1,),
    'MPolynomialFunctionsZPCGenerator no skill no task --fr': (1,),
    'MPolynomialFunctionsZPCGenerator no skill no task --mc': (1,),
    'MPolynomialFunctionsZPCGenerator quadratic factors any given factor --fr': (1,),
    'MPolynomialFunctionsZPCGenerator quadratic factors any given factor --mc': (1,),
    'MPolynomialFunctionsZPCGenerator signs rational bound --fr': (1,),
    'MPolynomialFunctionsZPCGenerator signs rational bound --mc': (1,),
    'MRationalRootTheoremZPCGenerator defaults --fr': (1,),
    'MRationalRootTheoremZPCGenerator defaults --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, AttributeError, IndexError, sp.PolynomialError,
          sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
