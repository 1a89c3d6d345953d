"""Checks the questions of the two types about the probabilities of two
events (independent and dependent events, mutually exclusive events)
against SymPy with exact rationals.

A prompt is a row of lines "P(...) = value" (value a fraction, a decimal or
"?"), about A and B: P(A), P(not A) or P(A^c), P(A and B) or P(A ∩ B),
P(A|B), P(B|A), P(A or B) or P(A ∪ B). Each line is one equation in the
unknowns a = P(A), b = P(B), x = P(A and B); the directions may add one
more (independent: x = a·b; mutually exclusive: x = 0). The given lines
must fix a, b and x; every given value lies in [0, 1] and so do a, b, x,
with x ≤ min(a, b) and a + b − x ≤ 1 (so the union, the conditionals and
the complements are probabilities that agree with each other). A decided
relation agrees with x = a·b (independence) or x = 0 (mutual exclusion);
an asked value is worked out from a, b, x and equals the answer exactly (a
decimal is read as the exact value of its digits, so a rounded decimal
fails). Values are decimals exactly when the options ask for decimals,
and words or symbols as the options ask. No wrong choice equals the
answer. Every disagreement fails the run.
"""

import re

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

INDEPENDENT = "MProbabilityIndependentDependentZPCGenerator"
EXCLUSIVE = "MProbabilityMutuallyExclusiveZPCGenerator"

DIRECTIONS = {
    INDEPENDENT: {
        "Determine if events [A] and [B] are independent.": ("decide", None),
        "Events [A] and [B] are independent.  Find the missing probability.": ("find", "independent"),
        "Find the missing probability.": ("find", None),
    },
    EXCLUSIVE: {
        "Determine if events [A] and [B] are mutually exclusive.": ("decide", None),
        "Events [A] and [B] are mutually exclusive.  Find the missing probability.": ("find", "exclusive"),
        "Find the missing probability.": ("find", "not exclusive"),
    },
}
DESCRIPTIONS = {
    INDEPENDENT: ("Determining Independence", "Probability of Independent Events", "Probability of Dependent Events"),
    EXCLUSIVE: ("Determining if Mutually Exclusive", "Probability of Mutually Exclusive Events",
                "Probability of Non-Mutually Exclusive Events"),
}
WORDS = {INDEPENDENT: ("Independent", "Dependent"), EXCLUSIVE: ("Mutually exclusive", "Not mutually exclusive")}

a, b, x = sp.symbols("a b x")

# The event part of a line in words and in symbols: the quantity it names.
EVENTS = {
    "[A]": ("A", a), "[B]": ("B", b),
    "not [A]": ("not", 1 - a), "not [B]": ("not", 1 - b),
    "[(A) ^ c]": ("c", 1 - a), "[(B) ^ c]": ("c", 1 - b),
    "[A] and [B]": ("and", x), "[A] \u2229 [B]": ("cap", x),
    "[A] or [B]": ("or", a + b - x), "[A] \u222A [B]": ("cup", a + b - x),
    "[A]|[B]": ("|", x / b), "[B]|[A]": ("|", x / a),
}
WORD_MARKS = {"not", "and", "or"}
SYMBOL_MARKS = {"c", "cap", "cup"}
LINE = re.compile(r"\[P\]\((.*)\) = (\?|\[[^\[\]]*\])")
FRACTION = re.compile(r"(0|[1-9]\d*)( / [1-9]\d*)?")
DECIMAL = re.compile(r"0|1|0\.\d*[1-9]")


def value_of(shown, decimals):
    """The exact value of a shown number (a math item), written as the
    options ask."""
    if not (shown.startswith("[") and shown.endswith("]")):
        raise Mismatch("not one number: %r" % shown)
    text = shown[1:-1]
    if decimals:
        if not DECIMAL.fullmatch(text):
            raise Mismatch("not a decimal: %r" % text)
    elif not FRACTION.fullmatch(text):
        raise Mismatch("not a fraction in lowest terms: %r" % text)
    value = sp.Rational(text.replace(" ", ""))
    if not decimals and str(value) != text.replace(" ", ""):
        raise Mismatch("not in lowest terms: %r" % text)
    return value


def parse_prompt(typed, decimals, symbols):
    """The lines as (quantity, value or None for the asked one). Each line
    ends in two spaces."""
    if not typed.endswith("  "):
        raise Mismatch("a line does not end in two spaces")
    out = []
    for text in typed[:-2].split("  "):
        line = LINE.fullmatch(text)
        if not line:
            raise Mismatch("line %r" % text)
        event, shown = line.groups()
        if event not in EVENTS:
            raise Mismatch("event %r" % event)
        mark, quantity = EVENTS[event]
        if (mark in WORD_MARKS and symbols) or (mark in SYMBOL_MARKS and not symbols):
            raise Mismatch("notation of %r" % event)
        out.append((quantity, None if shown == "?" else value_of(shown, decimals)))
    return out


def solutions(equations):
    """The solutions of the equations in a, b, x with a and b positive
    where they are fixed (a conditional on A or B divides by them); an
    unknown the equations leave free stays a symbol."""
    out = []
    for solution in sp.solve(equations, [a, b, x], dict=True):
        values = tuple(sp.simplify(solution.get(s, s)) for s in (a, b, x))
        fixed = [v for v in values[:2] if not v.free_symbols]
        if all(v.is_real and v > 0 for v in fixed):
            out.append(values)
    if not out:
        raise Mismatch("the given values contradict each other")
    return out


def check_probabilities(values):
    """Fixed values are those of two events: each in [0, 1], P(A and B) at
    most P(A) and P(B), P(A or B) at most 1."""
    pa, pb, px = values
    for v in values:
        if not v.free_symbols and not 0 <= v <= 1:
            raise Mismatch("not a probability: %s" % v)
    if not px.free_symbols:
        for v in (pa, pb):
            if not v.free_symbols and px > v:
                raise Mismatch("P(A and B) above P(A) or P(B)")
        if not (pa.free_symbols or pb.free_symbols) and pa + pb - px > 1:
            raise Mismatch("P(A or B) above 1")


def solve(equations):
    """The one (a, b, x) that the equations fix."""
    found = set(solutions(equations))
    if len(found) != 1 or any(v.free_symbols for v in next(iter(found))):
        raise Mismatch("the given values do not fix P(A), P(B) and P(A and B)")
    values = found.pop()
    check_probabilities(values)
    return values


def fixed_value(equations, quantity):
    """The one value of the quantity that the equations allow, and the
    (a, b, x) they leave (symbols where free)."""
    found = solutions(equations)
    values = {sp.nsimplify(sp.simplify(quantity.subs({a: s[0], b: s[1], x: s[2]}, simultaneous=True)))
              for s in found}
    if len(values) != 1 or next(iter(values)).free_symbols:
        raise Mismatch("the given values do not fix the asked value: %s" % values)
    for s in found:
        check_probabilities(s)
    return values.pop(), found[0]


def check_question(question, cls, decimals, symbols):
    typed = question["prompt"]["typed"]
    kind, rule = DIRECTIONS[cls].get(question["directions"], (None, None))
    if kind is None:
        raise Mismatch("directions %r" % question["directions"])
    lines = parse_prompt(typed, decimals, symbols)
    for _, value in lines:
        if value is not None and not 0 <= value <= 1:
            raise Mismatch("a given probability outside [0, 1]")
    given = [sp.Eq(q, v) for q, v in lines if v is not None]
    asked = [q for q, v in lines if v is None]
    choices = [c["typed"] for c in question["choices"]]
    answer = question["answer"]["typed"]
    if choices:
        if choices[question["correct"]] != answer:
            raise Mismatch("the correct choice is not the answer")
        if len(set(choices)) != len(choices):
            raise Mismatch("repeated choices")
    if kind == "decide":
        if asked:
            raise Mismatch("a deciding question asks a value")
        pa, pb, px = solve(given)
        holds = px == pa * pb if cls == INDEPENDENT else px == 0
        yes, no = WORDS[cls]
        if answer != (yes if holds else no):
            raise Mismatch("decided %r, but P(A)=%s P(B)=%s P(A and B)=%s" % (answer, pa, pb, px))
        if choices and sorted(choices) != sorted([yes, no]):
            raise Mismatch("choices %r" % choices)
        return
    if len(asked) != 1:
        raise Mismatch("%d asked lines" % len(asked))
    equations = list(given)
    if rule == "independent":
        equations.append(sp.Eq(x, a * b))
    elif rule == "exclusive":
        equations.append(sp.Eq(x, 0))
    expected, (pa, pb, px) = fixed_value(equations, asked[0])
    if not 0 <= expected <= 1:
        raise Mismatch("asked probability %s" % expected)
    if rule == "not exclusive" and px == 0:
        raise Mismatch("events said not to be exclusive are")
    if cls == INDEPENDENT and rule is None and not (pa * pb - px).free_symbols and px == pa * pb:
        raise Mismatch("dependent events are independent")
    if value_of(answer, decimals) != expected:
        raise Mismatch("answer %s, expected %s" % (answer, expected))
    for i, choice in enumerate(choices):
        if i != question["correct"] and value_of(choice, decimals) == expected:
            raise Mismatch("choice %d equals the answer" % i)


# Saved options: multiple choice, decimals, symbols, complexity, then the
# four rule flags (independent: multiplication, conditional, complement,
# union; exclusive: addition, and, conditional, complement).
def option_runs(cls):
    runs = []
    # The presets keep fractions and words; the two display flags are
    # independent of each other and of the problem, so each is set once.
    for decimals, symbols in ((1, 0), (0, 1)):
        for complexity in (0, 1, 2):
            if cls == INDEPENDENT:
                rules = [(1, 0), (0, 1), (1, 1)] if complexity < 2 else [(0, 0)]
                extras = [(0, 0), (1, 1), (1, 0), (0, 1)]
                for r in rules:
                    for e in extras:
                        runs.append((0, decimals, symbols, complexity) + r + e)
            else:
                rules = [(1, 0, 0), (0, 1, 0), (0, 0, 1), (1, 1, 1)] if complexity < 2 else [(0, 0, 0)]
                for r in rules:
                    for e in (0, 1):
                        runs.append((0, decimals, symbols, complexity) + r + (e,))
    return [",".join(map(str, run)) for run in runs]


PRESET_FLAGS = (0, 0)
COUNT = 6
SETTINGS = (
    [Setting(cls, ("--preset", p), p, (cls, PRESET_FLAGS)) for cls in (INDEPENDENT, EXCLUSIVE)
     for p in ("easy", "medium", "hard")]
    + [Setting(cls, ("--options", o), o, (cls, tuple(int(v) for v in o.split(",")[1:3])), 4)
       for cls in (INDEPENDENT, EXCLUSIVE) for o in option_runs(cls)]
)
# Chosen by `run_all.py PROBE --choose-seeds 30 event_probabilities`.
CI_SEEDS = {
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,0,1,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,0,1,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,0,1,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,0,1,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,0,1,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,0,1,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,0,1,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,0,1,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,0,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,0,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,0,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,0,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,0,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,0,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,0,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,0,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,1,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,1,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,1,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,1,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,1,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,1,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,1,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,0,1,1,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,0,1,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,0,1,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,0,1,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,0,1,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,0,1,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,0,1,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,0,1,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,0,1,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,0,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,0,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,0,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,0,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,0,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,0,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,0,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,0,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,1,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,1,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,1,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,1,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,1,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,1,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,1,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,1,1,1,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,2,0,0,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,2,0,0,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,2,0,0,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,2,0,0,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,2,0,0,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,2,0,0,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,2,0,0,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,0,1,2,0,0,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,0,1,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,0,1,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,0,1,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,0,1,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,0,1,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,0,1,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,0,1,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,0,1,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,0,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,0,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,0,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,0,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,0,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,0,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,0,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,0,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,1,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,1,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,1,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,1,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,1,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,1,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,1,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,0,1,1,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,0,1,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,0,1,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,0,1,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,0,1,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,0,1,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,0,1,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,0,1,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,0,1,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,0,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,0,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,0,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,0,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,0,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,0,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,0,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,0,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,1,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,1,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,1,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,1,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,1,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,1,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,1,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,1,1,1,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,2,0,0,0,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,2,0,0,0,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,2,0,0,0,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,2,0,0,0,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,2,0,0,1,0 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,2,0,0,1,0 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,2,0,0,1,1 --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator 0,1,0,2,0,0,1,1 --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator easy --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator easy --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator hard --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator hard --mc': (1,),
    'MProbabilityIndependentDependentZPCGenerator medium --fr': (1,),
    'MProbabilityIndependentDependentZPCGenerator medium --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,0,0,1,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,0,0,1,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,0,0,1,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,0,0,1,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,0,1,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,0,1,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,0,1,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,0,1,0,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,1,0,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,1,0,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,1,0,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,1,0,0,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,1,1,1,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,1,1,1,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,1,1,1,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,0,1,1,1,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,0,0,1,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,0,0,1,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,0,0,1,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,0,0,1,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,0,1,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,0,1,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,0,1,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,0,1,0,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,1,0,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,1,0,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,1,0,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,1,0,0,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,1,1,1,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,1,1,1,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,1,1,1,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,1,1,1,1,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,2,0,0,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,2,0,0,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,2,0,0,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,0,1,2,0,0,0,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,0,0,1,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,0,0,1,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,0,0,1,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,0,0,1,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,0,1,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,0,1,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,0,1,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,0,1,0,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,1,0,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,1,0,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,1,0,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,1,0,0,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,1,1,1,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,1,1,1,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,1,1,1,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,0,1,1,1,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,0,0,1,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,0,0,1,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,0,0,1,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,0,0,1,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,0,1,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,0,1,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,0,1,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,0,1,0,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,1,0,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,1,0,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,1,0,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,1,0,0,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,1,1,1,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,1,1,1,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,1,1,1,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,1,1,1,1,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,2,0,0,0,0 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,2,0,0,0,0 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,2,0,0,0,1 --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator 0,1,0,2,0,0,0,1 --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator easy --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator easy --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator hard --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator hard --mc': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator medium --fr': (1,),
    'MProbabilityMutuallyExclusiveZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, sp.SympifyError)


def check_with_context(question, context):
    cls, (decimals, symbols) = context
    # The directions and the description name the same complexity.
    directions = list(DIRECTIONS[cls])
    if question["directions"] not in directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[cls][directions.index(question["directions"])]:
        raise Mismatch("description %r" % question["description"])
    check_question(question, cls, decimals, symbols)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_with_context, ERRORS)
