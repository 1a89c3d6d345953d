"""Checks the questions of the rational-equations type against SymPy.

`PROBE generate MRationalEquationsZPCGenerator ...` prints one question a
line as JSON, for the three presets, for saved options that reach what no
preset does (the smallest and largest numbers, a position outside the
slider, quadratics over monomials, binomials without terms lacking a
denominator), both answer formats and every seed. Each question is worked
out again from its prompt, the equation, alone:

- the answer is a set of values, none repeated, and it is exactly SymPy's
  real solution set of the equation: every listed value makes both sides
  defined (no denominator written in the equation is 0 there) and equal,
  and no real solution is missing; the extraneous values, where a
  denominator is 0, are not listed;
- the first listed value is rational, and neither of the first two is a
  fraction whose denominator exceeds the largest number of the options;
- the equation has a variable, and with terms without denominator excluded
  every term of it is a fraction.

Every wrong choice must be another set of values than the answer and than
each other (as sets: neither order nor the way a value is written counts).
Every disagreement fails the run.
"""

import functools
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MRationalEquationsZPCGenerator"
DIRECTIONS = "Solve each equation.  Remember to check for extraneous solutions."
DESCRIPTION = "Solving Rational Equations"
LEAD_IN = "Solve: "
BOUNDS = (3, 4, 5, 6, 8, 10, 12, 14, 20, 50, 100)
OTHER_BOUND = 13
LETTERS = "xnabmkvrp"


def closing(text, start):
    """Where the bracket opened at start closes."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] in "([{":
            depth += 1
        elif text[i] in ")]}":
            depth -= 1
            if depth == 0:
                return i
    raise Mismatch("unbalanced brackets in %r" % text)


def top_level_split(text, separator):
    """text cut at separator outside every bracket."""
    depth, start, out = 0, 0, []
    i = 0
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and text.startswith(separator, i):
            out.append(text[start:i])
            i += len(separator)
            start = i
            continue
        i += 1
    out.append(text[start:])
    return out


def strip_brackets(text):
    text = text.strip()
    if text.startswith("[") and closing(text, 0) == len(text) - 1:
        text = text[1:-1].strip()
    return text


def variable_of(prompt):
    letters = set(re.findall(r"[a-z]", re.sub(r"\b(sqrt|root)\b", "", prompt)))
    if len(letters) != 1:
        raise Mismatch("not one variable in %r" % prompt)
    letter = letters.pop()
    if letter not in LETTERS:
        raise Mismatch("variable %r outside the letters the program draws" % letter)
    return letter


@functools.lru_cache(maxsize=None)
def read(text, letter, evaluate=True):
    """Typed mathematics as SymPy: a term such as 3xx (3x^2) is one factor,
    as the program reads it, so 1 / 2xx is 1/(2x^2); root(n, a) is the n-th
    root of a."""
    text = strip_brackets(text)
    text = re.sub(r"\b(\d*)(%s+)\b" % letter,
                  lambda m: "(%s*%s**%d)" % (m.group(1) or "1", letter, len(m.group(2))), text)
    symbol = sp.Symbol(letter, real=True)
    local = {letter: symbol, "root": lambda n, a: sp.root(a, n), "sqrt": sp.sqrt}
    return parse_expr(text, local_dict=local, transformations=TRANSFORMS, evaluate=evaluate)


def denominators(expression):
    """The bases of every negative power in an expression as written."""
    out = []
    for node in sp.preorder_traversal(expression):
        if isinstance(node, sp.Pow) and node.exp.is_number and node.exp < 0:
            out.append(node.base)
    return out


def values_of_set(typed, letter):
    """The values of a typed solution set {[ a ], [ b ], ...}."""
    text = typed.strip()
    if not (text.startswith("{") and text.endswith("}")):
        raise Mismatch("not a solution set: %r" % typed)
    body = text[1:-1].strip()
    if not body:
        raise Mismatch("an empty set: %r" % typed)
    return [read(item.strip(), letter) for item in top_level_split(body, ", ")]


def as_set(values):
    return frozenset(sp.nsimplify(sp.simplify(v)) for v in values)


def real_solutions(left, right, symbol):
    """SymPy's real solution set of left = right, as a finite set."""
    solved = sp.solveset(sp.Eq(left, right), symbol, domain=sp.S.Reals)
    if not isinstance(solved, sp.FiniteSet):
        raise Mismatch("SymPy finds no finite set: %s" % solved)
    return solved


def check_question(question, context):
    if question["description"] != DESCRIPTION:
        raise Mismatch("description %r" % question["description"])
    if question["directions"] != DIRECTIONS:
        raise Mismatch("directions %r" % question["directions"])
    if question["leadIn"] != LEAD_IN:
        raise Mismatch("lead-in %r" % question["leadIn"])
    prompt = question["prompt"]["typed"]
    letter = variable_of(prompt)
    symbol = sp.Symbol(letter, real=True)
    sides = top_level_split(strip_brackets(prompt), " = ")
    if len(sides) != 2:
        raise Mismatch("not one equation: %r" % prompt)
    written = [read(side, letter, False) for side in sides]
    left, right = (read(side, letter) for side in sides)
    if not (left - right).has(symbol):
        raise Mismatch("no variable in %r" % prompt)
    zeros = [d for side in written for d in denominators(side) if d.has(symbol)]
    if not context["no_denominator"]:
        terms = [t for side in sides for t in top_level_split(strip_brackets(side), " + ")]
        for term in terms:
            if not denominators(read(term, letter, False)):
                raise Mismatch("the term %r has no denominator" % term)

    answer_text = question["answer"]["typed"]
    answer = values_of_set(answer_text, letter)
    if len(as_set(answer)) != len(answer):
        raise Mismatch("a value listed twice in %s" % answer_text)
    for value in answer:
        if not value.is_real:
            raise Mismatch("the value %s is not real" % value)
        for zero in zeros:
            if sp.simplify(zero.subs(symbol, value)) == 0:
                raise Mismatch("%s makes the denominator %s zero" % (value, zero))
        if sp.simplify(left.subs(symbol, value) - right.subs(symbol, value)) != 0:
            raise Mismatch("%s does not solve the equation" % value)
    expected = real_solutions(left, right, symbol)
    expected = frozenset(v for v in expected
                         if all(sp.simplify(z.subs(symbol, v)) != 0 for z in zeros))
    if as_set(answer) != as_set(expected):
        raise Mismatch("answer %s, but the real solutions are %s" % (answer_text, sorted(expected, key=str)))
    if not answer[0].is_rational:
        raise Mismatch("the first solution %s is not rational" % answer[0])
    for value in answer[:2]:
        if value.is_rational and value.q > context["bound"]:
            raise Mismatch("the solution %s has a denominator above %d" % (value, context["bound"]))

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    sets = [as_set(values_of_set(choice, letter)) for choice in choices]
    if len(set(sets)) != len(sets):
        raise Mismatch("two choices are one set")


def context(size_index, no_denominator):
    bound = BOUNDS[size_index] if 0 <= size_index < len(BOUNDS) else OTHER_BOUND
    return {"bound": bound, "no_denominator": no_denominator}


# Saved options: multiple choice, number size, quadratic, binomial
# denominators, allow no denominator.
RUNS = {
    "smallest 3 monomials": "0,0,0,0,1",
    "largest 100 binomials quadratic": "0,10,1,1,1",
    "outside the slider 13": "0,11,1,1,0",
    "quadratic monomials": "0,5,1,0,1",
    "binomials all fractions": "0,2,0,1,0",
}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(values[1], bool(values[4]))


SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context(3, False)),
    Setting(CLASS, ("--preset", "medium"), "medium", context(4, True)),
    Setting(CLASS, ("--preset", "hard"), "hard", context(4, True)),
] + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 rational_equations`.
CI_SEEDS = {
    'MRationalEquationsZPCGenerator binomials all fractions --fr': (1,),
    'MRationalEquationsZPCGenerator binomials all fractions --mc': (1,),
    'MRationalEquationsZPCGenerator easy --fr': (1,),
    'MRationalEquationsZPCGenerator easy --mc': (1,),
    'MRationalEquationsZPCGenerator hard --fr': (1,),
    'MRationalEquationsZPCGenerator hard --mc': (1,),
    'MRationalEquationsZPCGenerator largest 100 binomials quadratic --fr': (1,),
    'MRationalEquationsZPCGenerator largest 100 binomials quadratic --mc': (1,),
    'MRationalEquationsZPCGenerator medium --fr': (1,),
    'MRationalEquationsZPCGenerator medium --mc': (1,),
    'MRationalEquationsZPCGenerator outside the slider 13 --fr': (1,),
    'MRationalEquationsZPCGenerator outside the slider 13 --mc': (1,),
    'MRationalEquationsZPCGenerator quadratic monomials --fr': (1,),
    'MRationalEquationsZPCGenerator quadratic monomials --mc': (1,),
    'MRationalEquationsZPCGenerator smallest 3 monomials --fr': (1,),
    'MRationalEquationsZPCGenerator smallest 3 monomials --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
