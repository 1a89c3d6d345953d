"""Checks the polynomial-graphs questions against SymPy.

`PROBE generate MGraphPolyFunctionsZPCGenerator ...` (and the variants
`MPolynomialEndBehaviorZPCGenerator` and `MPolynomialRealZerosZPCGenerator`)
prints one question a line as JSON, for every preset, for option sets that
reach what the presets leave out (each written part alone, all of them with
and without the graph, records the loader repairs) and for both answer
formats. Each question is worked out again from the polynomial f of its
prompt:

- f is a polynomial in x of an allowed degree (2 to 5); with zeros or
  intercepts asked, an integer polynomial with coefficients within 20 whose
  real zeros are integers or halves;
- the written rows come in the order turns, zeros, crossing intercepts,
  non-crossing intercepts, end behaviour, each only when asked, labelled
  when the question asks more than one part (a graph answer carries them
  as the label beside its plane);
- the maximum number of turns is deg f - 1;
- the stated real zeros and multiplicities are SymPy's real roots of f with
  their multiplicities ("mult. m" written for m > 1), "None" when there are
  none;
- the crossing row lists exactly the zeros of odd multiplicity and the
  other row those of even multiplicity, "None" when empty;
- the limits at -oo and oo have the signs the leading coefficient and the
  parity of the degree give.

In multiple choice there are five choices, the correct one is the answer,
no two choices are alike, and every wrong choice differs from the answer in
meaning (a written answer as its rows read as sets and signs). The choices of
a graph answer are other polynomials' curves, which the probe does not
print: for them the labels beside the planes are read, and the curves are
left to the program's own tests.
Directions and description follow the parts asked. Every disagreement fails
the run.
"""

import functools
import re
from typing import NamedTuple

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MGraphPolyFunctionsZPCGenerator"
END_BEHAVIOR = "MPolynomialEndBehaviorZPCGenerator"
REAL_ZEROS = "MPolynomialRealZerosZPCGenerator"
X = sp.Symbol("x")
BOUND = 20
# Written answers of this many lines may be cut to fewer choices.
TALL_ROWS = 6


class Options(NamedTuple):
    """The twelve saved flags after the multiple-choice flag."""

    d2: int
    d3: int
    d4: int
    d5: int
    blank: int
    graph: int
    turns: int
    zeros: int
    crosses: int
    bounces: int
    ends: int
    given: int

    def degrees(self):
        return {d for d, on in zip((2, 3, 4, 5), (self.d2, self.d3, self.d4, self.d5)) if on}

    def text_parts(self):
        return self.turns + self.zeros + self.crosses + self.bounces + self.ends

    def asks_zeros(self):
        return bool(self.zeros or self.crosses or self.bounces)

    def saved(self):
        return ",".join(["0"] + [str(v) for v in self])


def flags(text):
    return Options(*(int(c) for c in text))


DEFAULTS = {
    CLASS: flags("011011000000"),
    END_BEHAVIOR: flags("111100000010"),
    REAL_ZEROS: flags("111100010001"),
}
PRESETS = {
    "easy": flags("010011000000"),
    "medium": flags("011011000010"),
    "hard": flags("001111011100"),
}
# Option sets the presets leave out; the last two are repaired on loading
# as the panel would.
RECORDS = [
    ("turns only", flags("111100100000")),
    ("crosses only", flags("111100001000")),
    ("bounces only", flags("111100000100")),
    ("every written part", flags("111100111110")),
    ("every part on a blank plane", flags("111111111110")),
    ("graph and turns no plane", flags("010101100000")),
    ("zeros and ends given graph", flags("001000010011")),
    ("no degree checked", flags("000011000010")),
    ("no part asked", flags("001000000000")),
]
REPAIRED = {
    "no degree checked": flags("100011000010"),
    "no part asked": flags("001001000000"),
}

PHRASES = (
    "state the maximum number of turns the graph could make",
    "determine the real zeros and state the multiplicity of any repeated zeros",
    None,
    "describe the end behavior",
    "sketch the graph",
)


def directions(o):
    phrases = [PHRASES[0] if o.turns else "", PHRASES[1] if o.zeros else ""]
    if o.crosses and o.bounces:
        phrases.append("list the x-intercepts where the graph crosses the x-axis and those where it does not "
                       "cross the x-axis")
    elif o.crosses:
        phrases.append("list the x-intercepts where the graph crosses the x-axis")
    elif o.bounces:
        phrases.append("list the x-intercepts where the graph does not cross the x-axis")
    else:
        phrases.append("")
    phrases += [PHRASES[3] if o.ends else "", PHRASES[4] if o.graph else ""]
    asked = [i for i, p in enumerate(phrases) if p]
    cap = lambda s: s[0].upper() + s[1:]
    if len(asked) == 1 and asked[0] < 3:
        return "For each function, %s." % phrases[asked[0]]
    if len(asked) == 1:
        return cap(phrases[asked[0]] + " of each function.")
    if asked == [3, 4]:
        return cap("%s and %s of each function." % (phrases[3], phrases[4]))
    if len(asked) == 2:
        return "For each function, %s and %s." % (phrases[asked[0]], phrases[asked[1]])
    parts = []
    for n, i in enumerate(asked, 1):
        parts.append(("and " if n == len(asked) else "") + "(%d) %s" % (n, phrases[i]))
    return "For each function: " + ", ".join(parts) + "."


def description(o):
    text = "Graphing Polynomials" if o.graph else "Graphs of Polynomials"
    for on, part in ((o.turns, ", # Turns"), (o.zeros, ", Real Zeros"), (o.crosses, ", X-int. Crosses"),
                     (o.bounces, ", X-int. No Crosses"), (o.ends, ", End Behavior")):
        if on:
            text += part
    return text


# --- reading typed text ----------------------------------------------------------------


@functools.lru_cache(maxsize=None)
def value(text):
    """Typed mathematics in x as an exact SymPy expression: a term such as
    3xx is 3x^2."""
    text = text.strip()
    while text.startswith("[") and text.endswith("]"):
        text = text[1:-1].strip()
    text = re.sub(r"\b(\d*)(x+)\b", lambda m: "(%s*x**%d)" % (m.group(1) or "1", len(m.group(2))), text)
    return parse_expr(text, local_dict={"x": X}, transformations=TRANSFORMS)


PROMPT = re.compile(r"^\[eval\(f, x\) = (.*)\]$")


def prompt_polynomial(prompt):
    first = prompt["typed"].split("\r\n")[0]
    match = PROMPT.match(first)
    if not match:
        raise Mismatch("the prompt is not f(x) = a polynomial: %r" % first)
    return sp.Poly(sp.expand(value(match.group(1))), X)


ZERO = re.compile(r"^\[ (.+?) \](?: mult\. (\d+))?$")
LIMIT = re.compile(r"^\[lim\(as \[ x \] approaches \[ (-?)INFINITY \] of \[ eval\(f, x\) \]\) = (.+)\]$")
LABELS = ("Max # turns: ", "Real zeros: ", "x-int, crosses: ", "x-int, doesn't cross: ", "End behavior: ")


def split_list(text):
    """Items separated by ', ' outside brackets and braces."""
    out, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and text.startswith(", ", i):
            out.append(text[start:i])
            start = i + 2
    out.append(text[start:])
    return out


def read_zeros(text):
    """'{[ a ] mult. m, [ b ]}' as ((a, m), ...) in order, or () for None."""
    if text == "None":
        return ()
    if not (text.startswith("{") and text.endswith("}")):
        raise Mismatch("the zeros %r are no set" % text)
    out = []
    for item in split_list(text[1:-1]):
        match = ZERO.match(item)
        if not match:
            raise Mismatch("the zero %r is not read" % item)
        out.append((sp.nsimplify(value(match.group(1))), int(match.group(2) or 1)))
    return tuple(out)


def read_values(text):
    if text == "None":
        return ()
    return tuple(sp.nsimplify(value(item)) for item in split_list(text))


def read_limit_value(text):
    text = text.strip()
    if text in ("INFINITY", "-INFINITY"):
        return 1 if text == "INFINITY" else -1
    return ("number", sp.nsimplify(value(text)))


def read_rows(typed, o):
    """The written answer as its meaning: a dict of the parts asked."""
    labelled = o.text_parts() + o.graph > 1
    lines = typed.split("\r\n")
    meaning = {}
    i = 0

    def take(label_index):
        nonlocal i
        if i >= len(lines):
            raise Mismatch("the answer %r has too few rows" % typed)
        line = lines[i]
        i += 1
        if labelled:
            label = LABELS[label_index]
            if not line.startswith(label):
                raise Mismatch("the row %r lacks its label %r" % (line, label))
            line = line[len(label):]
        elif any(line.startswith(label) for label in LABELS):
            raise Mismatch("the single part's row %r carries a label" % line)
        return line

    if o.turns:
        meaning["turns"] = int(take(0))
    if o.zeros:
        meaning["zeros"] = read_zeros(take(1))
    if o.crosses:
        meaning["crosses"] = frozenset(read_values(take(2)))
    if o.bounces:
        meaning["bounces"] = frozenset(read_values(take(3)))
    if o.ends:
        if labelled and take(4) != "":
            raise Mismatch("text after the end-behaviour label in %r" % typed)
        limits = []
        for side in (-1, 1):
            if i >= len(lines):
                raise Mismatch("the answer %r lacks a limit" % typed)
            line = lines[i]
            i += 1
            if labelled:
                if not line.startswith("   "):
                    raise Mismatch("the limit %r is not indented" % line)
                line = line[3:]
            match = LIMIT.match(line)
            if not match or (match.group(1) == "-") != (side < 0):
                raise Mismatch("the limit %r is not at %s" % (line, "-oo" if side < 0 else "oo"))
            limits.append(read_limit_value(match.group(2)))
        meaning["ends"] = tuple(limits)
    if i != len(lines):
        raise Mismatch("rows left over in %r" % typed)
    if "zeros" in meaning:
        meaning["zeros"] = frozenset(meaning["zeros"])
    return meaning


# --- one question ----------------------------------------------------------------------


def expected(f, o):
    """The meaning of the right written answer of f."""
    degree = f.degree()
    out = {}
    if o.turns:
        out["turns"] = degree - 1
    zeros = {}
    if o.asks_zeros():
        roots = sp.roots(f)
        if sum(roots.values()) != degree:
            raise Mismatch("SymPy found not every root of %s" % f.as_expr())
        zeros = {sp.nsimplify(root): m for root, m in roots.items() if root.is_real}
    if o.zeros:
        out["zeros"] = frozenset(zeros.items())
    if o.crosses:
        out["crosses"] = frozenset(z for z, m in zeros.items() if m % 2 == 1)
    if o.bounces:
        out["bounces"] = frozenset(z for z, m in zeros.items() if m % 2 == 0)
    if o.ends:
        lead = 1 if f.LC() > 0 else -1
        out["ends"] = (lead if degree % 2 == 0 else -lead, lead)
    return out


def check_polynomial(f, o):
    if f.degree() not in o.degrees():
        raise Mismatch("degree %d is not allowed" % f.degree())
    if o.asks_zeros():
        coefficients = f.all_coeffs()
        if any(not c.is_integer or abs(c) > BOUND for c in coefficients):
            raise Mismatch("a coefficient of the factored %s is no integer within %d" % (f.as_expr(), BOUND))
        for root in sp.roots(f):
            if root.is_real and not (2 * root).is_integer:
                raise Mismatch("the zero %s is no integer or half" % root)


def check_question(question, o):
    if question["directions"] != directions(o):
        raise Mismatch("directions %r, not %r" % (question["directions"], directions(o)))
    # The set's description is shown in title case.
    if question["description"].lower() != fitted_description(description(o)).lower():
        raise Mismatch("description %r, not %r" % (question["description"], fitted_description(description(o))))
    f = prompt_polynomial(question["prompt"])
    check_polynomial(f, o)
    typed = question["answer"]["typed"]
    right = expected(f, o)
    if o.text_parts():
        meaning = read_rows(typed, o)
        if meaning != right:
            raise Mismatch("the answer %r means %r; SymPy gives %r for %s" % (typed, meaning, right, f.as_expr()))
    elif typed != "":
        raise Mismatch("a graph answer without written parts shows %r" % typed)

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    # A question of many rows loses the choices that do not fit on a page
    # (never the correct one, never below two).
    tall = len(typed.split("\r\n")) >= TALL_ROWS
    if len(choices) != 5 and not (tall and 2 <= len(choices) < 5):
        raise Mismatch("%d choices" % len(choices))
    if choices[question["correct"]] != typed:
        raise Mismatch("the correct choice is not the answer")
    if o.graph:
        # The choices are graphs of other polynomials: their curves tell them
        # apart, and the probe shows only their labels, which must read.
        for choice in choices:
            if o.text_parts():
                read_rows(choice, o)
            elif choice != "":
                raise Mismatch("a graph choice without written parts shows %r" % choice)
        return
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    for n, choice in enumerate(choices):
        if n == question["correct"]:
            continue
        if read_rows(choice, o) == right:
            raise Mismatch("the wrong choice %r means the answer" % choice)


def settings():
    out = []
    for cls in (CLASS, END_BEHAVIOR, REAL_ZEROS):
        out.append(Setting(cls, (), "defaults", DEFAULTS[cls]))
        for preset, options in PRESETS.items():
            out.append(Setting(cls, ("--preset", preset), preset, options))
    for label, options in RECORDS:
        out.append(Setting(CLASS, ("--options", options.saved()), label, REPAIRED.get(label, options), 4))
    return out


SETTINGS = settings()
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 polynomial_graphs`.
CI_SEEDS = {
    'MGraphPolyFunctionsZPCGenerator bounces only --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator bounces only --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator crosses only --fr': (2,),
    'MGraphPolyFunctionsZPCGenerator crosses only --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator defaults --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator defaults --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator easy --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator easy --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator every part on a blank plane --fr': (2,),
    'MGraphPolyFunctionsZPCGenerator every part on a blank plane --mc': (5,),
    'MGraphPolyFunctionsZPCGenerator every written part --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator every written part --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator graph and turns no plane --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator graph and turns no plane --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator hard --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator hard --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator medium --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator medium --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator no degree checked --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator no degree checked --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator no part asked --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator no part asked --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator turns only --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator turns only --mc': (1,),
    'MGraphPolyFunctionsZPCGenerator zeros and ends given graph --fr': (1,),
    'MGraphPolyFunctionsZPCGenerator zeros and ends given graph --mc': (1,),
    'MPolynomialEndBehaviorZPCGenerator defaults --fr': (1,),
    'MPolynomialEndBehaviorZPCGenerator defaults --mc': (1,),
    'MPolynomialEndBehaviorZPCGenerator easy --fr': (1,),
    'MPolynomialEndBehaviorZPCGenerator easy --mc': (1,),
    'MPolynomialEndBehaviorZPCGenerator hard --fr': (1,),
    'MPolynomialEndBehaviorZPCGenerator hard --mc': (1,),
    'MPolynomialEndBehaviorZPCGenerator medium --fr': (1,),
    'MPolynomialEndBehaviorZPCGenerator medium --mc': (1,),
    'MPolynomialRealZerosZPCGenerator defaults --fr': (1,),
    'MPolynomialRealZerosZPCGenerator defaults --mc': (1,),
    'MPolynomialRealZerosZPCGenerator easy --fr': (1,),
    'MPolynomialRealZerosZPCGenerator easy --mc': (1,),
    'MPolynomialRealZerosZPCGenerator hard --fr': (1,),
    'MPolynomialRealZerosZPCGenerator hard --mc': (1,),
    'MPolynomialRealZerosZPCGenerator medium --fr': (1,),
    'MPolynomialRealZerosZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, sp.PolynomialError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
