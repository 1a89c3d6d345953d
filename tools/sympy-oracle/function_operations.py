"""Checks the questions of the function operations type against SymPy.

`PROBE generate MFunctionOperationsZPCGenerator ...` prints one question a
line as JSON, for the three presets, for saved options that reach what no
preset does (decomposition in both notations, compositions of f with
itself, every operation evaluated at an expression), both answer formats and
every seed. Each question is worked out again from its prompt alone:

- combining: the prompt gives the rules (one rule when f is composed with
  itself) and "Find E", E the operation written in either notation. The
  answer must equal E worked out from the shown rules (the difference
  simplifies to 0; a composition in the order asked); evaluated at a
  number it is a number; no number in it is above 200 in size.
- decomposition: the prompt gives h; the answer's f(g(x)) must equal h, and
  neither f nor g may be x itself; every wrong pair must compose to another
  function than h.

Every wrong choice must be another function (or value) than the answer and
than each other. Every disagreement fails the run.
"""

import cmath
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MFunctionOperationsZPCGenerator"
LETTERS = "abntxyz"
SYMBOLS = {letter: sp.Symbol(letter) for letter in LETTERS}
X = SYMBOLS["x"]
DESCRIPTIONS = {
    0: "Function Operations - Combining Functions",
    1: "Function Operations - Evaluating at a Real Value",
    2: "Function Operations - Evaluating at an Expression",
    3: "Function Operations - Break Composition into f and g",
}
DIRECTIONS = "Perform the indicated operation."
DECOMPOSITION_DIRECTIONS = {
    True: "Find [f] and [g] so that [eval(h, x) = eval(f, eval(g, x))].  Neither function may be the "
          "identity function [eval(f, x) = x].",
    False: "Find [f] and [g] so that [eval(h, x) = eval(compose(f, g), x)].  Neither function may be the "
           "identity function [eval(f, x) = x].",
}
RULE = re.compile(r"\[eval\(([fgh]), ([%s])\) = (.*)\]" % LETTERS)
RUN = re.compile(r"(?<![A-Za-z])([%s])\1+(?![A-Za-z(])" % LETTERS)
TERM = re.compile(r"(?<![\w.])\d+[%s]+(?![\w(])" % LETTERS)
LARGEST = 200
# Points where two functions that differ must differ where both are defined.
SAMPLE_POINTS = tuple(sp.Rational(n, 10) for n in (-37, -22, -6, 7, 13, 29, 37, 65))


class Fn:
    """A function of one value, with the algebra of functions."""

    def __init__(self, call):
        self.call = call

    def __call__(self, value):
        return self.call(value)

    @staticmethod
    def lift(other):
        return other if isinstance(other, Fn) else Fn(lambda v, c=other: c)

    def __add__(self, other):
        other = Fn.lift(other)
        return Fn(lambda v: self(v) + other(v))

    __radd__ = __add__

    def __sub__(self, other):
        other = Fn.lift(other)
        return Fn(lambda v: self(v) - other(v))

    def __rsub__(self, other):
        return Fn.lift(other) - self

    def __mul__(self, other):
        other = Fn.lift(other)
        return Fn(lambda v: self(v) * other(v))

    __rmul__ = __mul__

    def __truediv__(self, other):
        other = Fn.lift(other)
        return Fn(lambda v: self(v) / other(v))

    def __rtruediv__(self, other):
        return Fn.lift(other) / self

    def __neg__(self):
        return Fn(lambda v: -self(v))


def evaluation(function, point):
    if not isinstance(function, Fn):
        raise Mismatch("eval of something that is not a function: %r" % (function,))
    return function(point)


def composition(outer, inner):
    return Fn(lambda v: outer(inner(v)))


def value(text, functions=None):
    """Typed mathematics as SymPy: nn is n^2, root(k, a) the k-th root;
    with functions, the letters f, g, h name them and eval and compose work
    on them."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    # A term such as 3n is one factor: "(nn + 4) / 3n" divides by 3n.
    text = TERM.sub(lambda m: "(%s)" % m.group(0), text)
    text = RUN.sub(lambda m: "(%s**%d)" % (m.group(1), len(m.group(0))), text)
    text = text.replace("eval(", "EVALUATE(").replace("compose(", "COMPOSE(").replace("root(", "ROOT(")
    local = dict(SYMBOLS)
    local.update({"ROOT": lambda n, a: a ** (sp.Integer(1) / n), "EVALUATE": evaluation, "COMPOSE": composition})
    if functions:
        local.update(functions)
    result = parse_expr(text, local_dict=local, transformations=TRANSFORMS)
    if isinstance(result, Fn):
        raise Mismatch("a function where a value was expected: %r" % text)
    return sp.sympify(result)


def differs(a, b):
    """a and b are different functions (or values): SymPy does not bring
    their difference to 0, and at some sample point (on either side of 0)
    where both are defined and real they take different values."""
    difference = sp.simplify(a - b)
    if difference == 0:
        return False
    symbols = sorted((a - b).free_symbols, key=str)
    if not symbols:
        return True
    compared = 0
    for point in SAMPLE_POINTS:
        at = {s: point for s in symbols}
        try:
            first = complex(sp.N(a.subs(at), 30))
            second = complex(sp.N(b.subs(at), 30))
        except (TypeError, ValueError, ZeroDivisionError):
            continue
        if not all(map(cmath.isfinite, (first, second))) or abs(first.imag) > 1e-12 or abs(second.imag) > 1e-12:
            continue
        compared += 1
        if abs(first - second) > 1e-9 * max(1.0, abs(second)):
            return True
    return compared == 0


def check_size(typed):
    for number in re.findall(r"\d+", typed):
        if int(number) > LARGEST:
            raise Mismatch("a number above %d in %r" % (LARGEST, typed))


def complexity_of(question):
    for complexity, description in DESCRIPTIONS.items():
        if question["description"] == description:
            return complexity
    raise Mismatch("description %r" % question["description"])


def check_combining(question, complexity):
    lines = question["prompt"]["typed"].split("\r\n")
    if len(lines) not in (2, 3) or not lines[-1].startswith("Find "):
        raise Mismatch("prompt is not the rules and a Find line: %r" % lines)
    functions = {}
    variables = set()
    for line in lines[:-1]:
        match = RULE.fullmatch(line)
        if not match:
            raise Mismatch("not a rule: %r" % line)
        name, variable, rule = match.groups()
        symbol = SYMBOLS[variable]
        variables.add(variable)
        expression = value(rule)
        if expression.free_symbols - {symbol}:
            raise Mismatch("rule %r in another variable" % line)
        functions[name] = Fn(lambda v, e=expression, s=symbol: e.subs(s, v))
    if len(variables) != 1 or len(functions) != len(lines) - 1:
        raise Mismatch("the rules share no one variable, or a name repeats: %r" % lines)
    variable = SYMBOLS[variables.pop()]
    find = lines[-1][len("Find "):]
    if not (find.startswith("[") and find.endswith("]")):
        raise Mismatch("the Find line is not mathematics: %r" % find)
    if len(functions) == 1 and "compose" not in find and find.count("eval(") != 2:
        raise Mismatch("one rule shown, but no composition of it with itself: %r" % find)
    expected = value(find, functions)
    answer = value(question["answer"]["typed"])
    check_size(question["answer"]["typed"])
    if differs(answer, expected):
        raise Mismatch("answer %s, but %s is %s" % (answer, find, sp.simplify(expected)))
    if complexity == 1 and answer.free_symbols:
        raise Mismatch("evaluated at a number, the answer %s is not a number" % answer)
    if complexity == 0 and answer.free_symbols - {variable}:
        raise Mismatch("a new rule in another variable: %s" % answer)
    return answer


def decomposition_pair(typed):
    lines = typed.split("\r\n")
    if len(lines) != 2:
        raise Mismatch("a decomposition is not two lines: %r" % typed)
    pair = []
    for line, name in zip(lines, "fg"):
        match = RULE.fullmatch(line)
        if not match or match.group(1) != name or match.group(2) != "x":
            raise Mismatch("not %s(x) = ...: %r" % (name, line))
        pair.append(value(match.group(3)))
    return pair


def composed(pair):
    outer, inner = pair
    return outer.subs(X, inner)


def check_decomposition(question, expanded):
    if question["directions"] != DECOMPOSITION_DIRECTIONS[expanded]:
        raise Mismatch("directions %r" % question["directions"])
    match = RULE.fullmatch(question["prompt"]["typed"])
    if not match or match.group(1) != "h" or match.group(2) != "x":
        raise Mismatch("prompt is not h(x) = ...: %r" % question["prompt"]["typed"])
    h = value(match.group(3))
    pair = decomposition_pair(question["answer"]["typed"])
    if any(sp.simplify(part - X) == 0 for part in pair):
        raise Mismatch("the identity in the answer: %s" % pair)
    if sp.simplify(composed(pair) - h) != 0:
        raise Mismatch("f(g(x)) = %s is not h = %s" % (composed(pair), h))
    return h


def check_question(question, context):
    complexity = complexity_of(question)
    if context.get("complexity") is not None and complexity != context["complexity"]:
        raise Mismatch("complexity %d, asked %d" % (complexity, context["complexity"]))
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")

    if complexity == 3:
        h = check_decomposition(question, context.get("expanded", False))
        for choice in choices:
            if choice != question["answer"]["typed"] and not differs(composed(decomposition_pair(choice)), h):
                raise Mismatch("the wrong decomposition %r composes to h" % choice)
        return

    if question["directions"] != DIRECTIONS:
        raise Mismatch("directions %r" % question["directions"])
    answer = check_combining(question, complexity)
    values = [answer]
    for choice in choices:
        if choice == question["answer"]["typed"]:
            continue
        wrong = value(choice)
        check_size(choice)
        if any(not differs(wrong, other) for other in values):
            raise Mismatch("the wrong choice %r means the answer or another choice" % choice)
        values.append(wrong)


# Saved options: multiple choice, notation, complexity, compose with self,
# then addition, subtraction, multiplication, division, composition,
# linear combination.
RUNS = {
    "decompose compact": ("0,0,3,0,0,0,0,0,1,0", {"complexity": 3, "expanded": False}),
    "decompose expanded": ("0,1,3,0,0,0,0,0,1,0", {"complexity": 3, "expanded": True}),
    "self composition": ("0,2,0,1,0,0,0,0,1,0", {"complexity": 0}),
    "every operation at an expression": ("0,1,2,1,1,1,1,1,1,1", {"complexity": 2}),
}
SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", {"complexity": 0}),
    Setting(CLASS, ("--preset", "medium"), "medium", {"complexity": 1}),
    Setting(CLASS, ("--preset", "hard"), "hard", {"complexity": 2}),
] + [Setting(CLASS, ("--options", options), run, context, 4) for run, (options, context) in RUNS.items()]
COUNT = 8
# Chosen by `run_all.py PROBE --choose-seeds 30 function_operations`.
CI_SEEDS = {
    'MFunctionOperationsZPCGenerator decompose compact --fr': (1,),
    'MFunctionOperationsZPCGenerator decompose compact --mc': (1,),
    'MFunctionOperationsZPCGenerator decompose expanded --fr': (1,),
    'MFunctionOperationsZPCGenerator decompose expanded --mc': (1,),
    'MFunctionOperationsZPCGenerator easy --fr': (1,),
    'MFunctionOperationsZPCGenerator easy --mc': (2,),
    'MFunctionOperationsZPCGenerator every operation at an expression --fr': (1,),
    'MFunctionOperationsZPCGenerator every operation at an expression --mc': (2,),
    'MFunctionOperationsZPCGenerator hard --fr': (15,),
    'MFunctionOperationsZPCGenerator hard --mc': (20,),
    'MFunctionOperationsZPCGenerator medium --fr': (5,),
    'MFunctionOperationsZPCGenerator medium --mc': (5,),
    'MFunctionOperationsZPCGenerator self composition --fr': (1,),
    'MFunctionOperationsZPCGenerator self composition --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
