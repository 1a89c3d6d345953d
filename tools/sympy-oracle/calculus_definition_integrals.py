"""Checks the derivative-by-the-definition and indefinite-integral types
against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets, for saved options that reach what no preset does (the second
wording of the directions, every notation, a record without any kind, the
hidden term kinds, other bounds and the rewriting of the integrand), both
answer formats and every seed. Each question is worked out again from its
prompt alone.

Derivative by the definition (prompt "y = f" or "f(x) = f", AsciiMath):
- the function is of a kind the options allow (linear, a x^2 + c,
  a x^2 + b x + c, sqrt(a x + b), m / (p x + q)), named as the notation asks;
- the answer is dy/dx = ... for y and f'(x) = ... for f(x), and its right
  side equals the derivative of the function;
- no wrong choice equals the derivative, none repeats another, and each is
  written in the prompt's notation.

Indefinite integrals (prompt "int f dx" in AsciiMath; the answer and the
choices are an expression, the text " + " and C, read from their typed
text, since AsciiMath writes only single pieces of mathematics):
- the answer ends in "+ C" (or is C alone), and the derivative of the answer
  without C equals the integrand;
- the answer has the number of terms the options ask, of pairwise different
  degrees, with exponents of the kinds allowed;
- no wrong choice, C removed, equals the answer, and none repeats another.

The directions, lead-in texts and descriptions are the types' own. Every
disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs, memoized

DEFINITION = "MDifferentiationDefinitionZPCGenerator"
INTEGRALS = "MIntegrationIndefiniteZPCGenerator"
# Positive, so that root(3)(x^2) and x^(2/3) are the same number: every
# function here is defined for x > 0 (or on a half-line) and two
# expressions that agree there agree as functions.
X = sp.Symbol("x", positive=True)

DEFINITION_DIRECTIONS = {
    0: "Use the definition of the derivative to find the derivative of each function with respect to [x].",
    1: "Use the definition of the derivative to find the derivative of each function with respect to the given "
       "variable.",
}
DEFINITION_DESCRIPTION = "Definition of the Derivative"
INTEGRAL_DIRECTIONS = "Evaluate each indefinite integral."
INTEGRAL_DESCRIPTION = "Indefinite Integrals"

AM_ROOT = re.compile(r"root\(([^()]*)\)")
TYPED_ROOT = re.compile(r"root\(([^,()]*),")
X_RUN = re.compile(r"(?<![A-Za-z])x{2,}(?![A-Za-z(])")
PROMPT = re.compile(r"(y|f\(x\))=(.*)")
ANSWER = re.compile(r"(dy/dx|f\^'\(x\))=(.*)")
INTEGRAL = re.compile(r"int(.*)\\ dx")
WITH_C = re.compile(r"\[(.*)\] \+ \[C\]")
NAMES = {"y": "dy/dx", "f(x)": "f^'(x)"}


def _closing(text, start):
    """The index of the parenthesis closing the one at start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    raise Mismatch("unbalanced parentheses in %r" % text)


@memoized
def _parse(text):
    if re.search(r"[^x0-9 +\-*/().^]", text.replace("sqrt", "")):
        raise Mismatch("unexpected characters in %r" % text)
    return parse_expr(text, local_dict={"x": X, "sqrt": sp.sqrt}, transformations=TRANSFORMS)


def asciimath(text):
    """AsciiMath in x as a SymPy expression: root(n)(a) is a**(1/n)."""
    while True:
        match = AM_ROOT.search(text)
        if not match:
            break
        start = match.end()
        if start >= len(text) or text[start] != "(":
            raise Mismatch("a root without a radicand in %r" % text)
        end = _closing(text, start)
        text = "%s((%s)**(1/(%s)))%s" % (text[:match.start()], text[start + 1:end], match.group(1), text[end + 1:])
    return _parse(text)


def typed(text):
    """Typed mathematics in x: xx is x^2, root(n, a) is a**(1/n)."""
    while True:
        match = TYPED_ROOT.search(text)
        if not match:
            break
        open_at = match.start() + len("root")
        end = _closing(text, open_at)
        radicand = text[match.end():end]
        text = "%s((%s)**(1/(%s)))%s" % (text[:match.start()], radicand, match.group(1), text[end + 1:])
    text = X_RUN.sub(lambda m: "(x**%d)" % len(m.group(0)), text)
    return _parse(text)


# Where a difference of two functions that is not zero is most likely to
# show it exactly, so that simplify is asked only to prove a zero: a value
# that SymPy finds finite and not zero at one point means no simplification
# can bring the difference to 0.
TELLING_POINTS = (sp.Rational(37, 10), sp.Rational(53, 7))


def same(a, b):
    difference = a - b
    for point in TELLING_POINTS:
        at = difference.subs(X, point)
        if at.is_number and at.is_finite and at.is_zero is False:
            return False
    return sp.simplify(difference) == 0


# --- Derivative by the definition ---------------------------------------------------------

def function_kind(f):
    """linear, square, full, root or quotient, from the function alone."""
    f = sp.simplify(f)
    if f.is_polynomial(X):
        poly = sp.Poly(f, X)
        coefficients = [poly.coeff_monomial(X ** k) for k in range(3)]
        if poly.degree() == 1:
            return "linear"
        if poly.degree() == 2:
            return "full" if coefficients[1] != 0 else "square"
        raise Mismatch("a polynomial of degree %d" % poly.degree())
    coefficient, power = f.as_independent(X)
    if isinstance(power, sp.Pow) and power.exp == sp.Rational(1, 2):
        square = sp.expand(f ** 2)
        if square.is_polynomial(X) and sp.Poly(square, X).degree() == 1:
            return "root"
    numerator, denominator = sp.fraction(sp.together(f))
    if numerator.is_number and sp.Poly(denominator, X).degree() == 1:
        return "quotient"
    raise Mismatch("a function of no kind: %s" % f)


def check_definition(question, context):
    given = context["given"]
    directions = DEFINITION_DIRECTIONS[given]
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["leadIn"] != directions.rstrip(". ") + ": ":
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["description"] != DEFINITION_DESCRIPTION:
        raise Mismatch("description %r" % question["description"])
    prompt = PROMPT.fullmatch(question["prompt"]["asciimath"])
    if not prompt:
        raise Mismatch("prompt %r" % question["prompt"]["asciimath"])
    name = prompt.group(1)
    if name[0] not in context["notations"]:
        raise Mismatch("notation %s, asked %s" % (name, context["notations"]))
    f = asciimath(prompt.group(2))
    kind = function_kind(f)
    if kind not in context["kinds"]:
        raise Mismatch("a %s function, asked %s" % (kind, context["kinds"]))
    derivative = sp.diff(f, X)

    def meaning(text):
        match = ANSWER.fullmatch(text)
        if not match:
            raise Mismatch("not a derivative: %r" % text)
        if match.group(1) != NAMES[name]:
            raise Mismatch("%s with the function named %s" % (match.group(1), name))
        return asciimath(match.group(2))

    answer_text = question["answer"]["asciimath"]
    if not same(meaning(answer_text), derivative):
        raise Mismatch("answer %r, but the derivative of %s is %s" % (answer_text, f, derivative))
    check_choices(question, answer_text, meaning, derivative)


def check_choices(question, answer_text, meaning, right, key="asciimath"):
    choices = [choice[key] for choice in question["choices"]]
    if not choices:
        if question["correct"] != -1:
            raise Mismatch("a correct index without choices")
        return
    if choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    if len(choices) != 5 or len(set(choices)) != len(choices):
        raise Mismatch("%d choices, %d distinct" % (len(choices), len(set(choices))))
    meanings = [right]
    for choice in choices:
        if choice == answer_text:
            continue
        wrong = meaning(choice)
        if any(same(wrong, other) for other in meanings):
            raise Mismatch("the wrong choice %r means the answer or another choice" % choice)
        meanings.append(wrong)


# --- Indefinite integrals -----------------------------------------------------------------

def without_constant(text):
    """The antiderivative of "[F] + [C]" ("[C]": 0)."""
    if text == "[C]":
        return sp.Integer(0)
    match = WITH_C.fullmatch(text)
    if not match:
        raise Mismatch("%r does not end in + C" % text)
    return typed(match.group(1))


def exponent_kind(exponent, bound):
    """The kinds of term an exponent of the antiderivative can come from."""
    kinds = set()
    if exponent.is_integer and 1 <= exponent <= bound + 1:
        kinds.add("integer")
    if exponent.is_integer and -(bound - 1) <= exponent <= -1:
        kinds.add("negative")
    if not exponent.is_integer:
        p, q = sp.fraction(exponent - 1)
        if 1 <= p <= bound and 2 <= q <= bound:
            kinds.add("rational")
        if p < q and p <= bound // 2 and bound // 2 < q <= bound:
            kinds.add("small")
        if bound == 2 and (p, q) == (1, 2) or bound == 3 and (p, q) in ((1, 2), (1, 3)):
            kinds.add("small")
    return kinds


def check_integral(question, context):
    if question["directions"] != INTEGRAL_DIRECTIONS:
        raise Mismatch("directions %r" % question["directions"])
    if question["leadIn"] != INTEGRAL_DIRECTIONS.rstrip(". ") + ": ":
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["description"] != INTEGRAL_DESCRIPTION:
        raise Mismatch("description %r" % question["description"])
    prompt = INTEGRAL.fullmatch(question["prompt"]["asciimath"])
    if not prompt:
        raise Mismatch("prompt %r" % question["prompt"]["asciimath"])
    integrand = asciimath(prompt.group(1))
    answer_text = question["answer"]["typed"]
    antiderivative = without_constant(answer_text)
    if not same(sp.diff(antiderivative, X), integrand):
        raise Mismatch("d/dx of %s is not the integrand %s" % (antiderivative, integrand))

    terms = sp.Add.make_args(sp.expand(sp.powsimp(antiderivative)))
    if len(terms) not in context["terms"]:
        raise Mismatch("%d terms, asked %s" % (len(terms), context["terms"]))
    exponents = []
    for term in terms:
        coefficient, power = term.as_independent(X)
        exponent = sp.Integer(1) if power == X else (power.exp if isinstance(power, sp.Pow) else None)
        if exponent is None or (power != X and power.base != X) or coefficient == 0:
            raise Mismatch("a term %s is no power of x" % term)
        if not (coefficient.is_integer and 1 <= abs(coefficient) <= context["bound"]):
            raise Mismatch("a coefficient %s outside -%d..%d" % (coefficient, context["bound"], context["bound"]))
        if not exponent_kind(exponent, context["bound"]) & context["kinds"]:
            raise Mismatch("an exponent %s of no kind of %s" % (exponent, sorted(context["kinds"])))
        exponents.append(exponent)
    if len(set(exponents)) != len(exponents):
        raise Mismatch("two terms of one degree in %s" % antiderivative)
    check_choices(question, answer_text, without_constant, antiderivative, key="typed")


def check_question(question, context):
    if context["type"] == DEFINITION:
        check_definition(question, context)
    else:
        check_integral(question, context)


def definition(notations, kinds, given=0):
    return {"type": DEFINITION, "notations": notations, "kinds": kinds, "given": given}


def integrals(terms, kinds, bound=5):
    return {"type": INTEGRALS, "terms": terms, "kinds": set(kinds), "bound": bound}


# Saved options of the definition type: multiple choice, notation, given
# variable, linear, a x^2 + c, a x^2 + b x + c, root, rational.
DEFINITION_RUNS = {
    "either notation, every kind, given variable": (
        "0,2,1,1,1,1,1,1", definition("yf", ("linear", "square", "full", "root", "quotient"), 1)),
    "Lagrange, roots": ("0,1,0,0,0,0,1,0", definition("f", ("root",))),
    "no kind": ("0,0,0,0,0,0,0,0", definition("y", ("linear",))),
    "Leibniz, quotients, given variable 7": ("0,0,7,0,0,0,0,1", definition("y", ("quotient",), 1)),
}
# Saved options of the integral type: multiple choice, bound, complexity,
# reserved, integer, negative, small rational, rational, negative
# simplified, rewriting.
INTEGRAL_RUNS = {
    "every kind, three terms, rewritten": (
        "0,s5,2,0,1,1,1,1,1,2", integrals((3,), ("integer", "negative", "rational", "small"))),
    "negative and integer, any count, sometimes rewritten": (
        "0,s5,3,0,1,1,0,0,0,1", integrals((1, 2, 3), ("integer", "negative"))),
    "small rational and negative simplified, bound 7, rewritten": (
        "0,s7,1,0,0,0,1,0,1,2", integrals((2,), ("small", "negative"), 7)),
    "integer, three terms, rewritten": ("0,s5,2,0,1,0,0,0,0,2", integrals((3,), ("integer",))),
    "no kind, bound 4": ("0,s4,1,0,0,0,0,0,0,0", integrals((2,), ("integer",), 4)),
}
SETTINGS = [
    Setting(DEFINITION, ("--preset", "easy"), "easy", definition("y", ("linear",))),
    Setting(DEFINITION, ("--preset", "medium"), "medium", definition("y", ("square",))),
    Setting(DEFINITION, ("--preset", "hard"), "hard", definition("y", ("full", "root", "quotient"))),
] + [Setting(DEFINITION, ("--options", options), run, context, 4)
     for run, (options, context) in DEFINITION_RUNS.items()] + [
    Setting(INTEGRALS, ("--preset", "easy"), "easy", integrals((1,), ("integer",))),
    Setting(INTEGRALS, ("--preset", "medium"), "medium", integrals((2,), ("integer",))),
    Setting(INTEGRALS, ("--preset", "hard"), "hard", integrals((2,), ("rational",))),
] + [Setting(INTEGRALS, ("--options", options), run, context, 4) for run, (options, context) in INTEGRAL_RUNS.items()]
COUNT = 8
# Chosen by `run_all.py PROBE --choose-seeds 30 calculus_definition_integrals`.
CI_SEEDS = {
    'MDifferentiationDefinitionZPCGenerator Lagrange, roots --fr': (1,),
    'MDifferentiationDefinitionZPCGenerator Lagrange, roots --mc': (1,),
    'MDifferentiationDefinitionZPCGenerator Leibniz, quotients, given variable 7 --fr': (1,),
    'MDifferentiationDefinitionZPCGenerator Leibniz, quotients, given variable 7 --mc': (1,),
    'MDifferentiationDefinitionZPCGenerator easy --fr': (1,),
    'MDifferentiationDefinitionZPCGenerator easy --mc': (1,),
    'MDifferentiationDefinitionZPCGenerator either notation, every kind, given variable --fr': (2,),
    'MDifferentiationDefinitionZPCGenerator either notation, every kind, given variable --mc': (2,),
    'MDifferentiationDefinitionZPCGenerator hard --fr': (1,),
    'MDifferentiationDefinitionZPCGenerator hard --mc': (1,),
    'MDifferentiationDefinitionZPCGenerator medium --fr': (1,),
    'MDifferentiationDefinitionZPCGenerator medium --mc': (1,),
    'MDifferentiationDefinitionZPCGenerator no kind --fr': (1,),
    'MDifferentiationDefinitionZPCGenerator no kind --mc': (1,),
    'MIntegrationIndefiniteZPCGenerator easy --fr': (1,),
    'MIntegrationIndefiniteZPCGenerator easy --mc': (1,),
    'MIntegrationIndefiniteZPCGenerator every kind, three terms, rewritten --fr': (1,),
    'MIntegrationIndefiniteZPCGenerator every kind, three terms, rewritten --mc': (1,),
    'MIntegrationIndefiniteZPCGenerator hard --fr': (1,),
    'MIntegrationIndefiniteZPCGenerator hard --mc': (26,),
    'MIntegrationIndefiniteZPCGenerator integer, three terms, rewritten --fr': (1,),
    'MIntegrationIndefiniteZPCGenerator integer, three terms, rewritten --mc': (5,),
    'MIntegrationIndefiniteZPCGenerator medium --fr': (1,),
    'MIntegrationIndefiniteZPCGenerator medium --mc': (10,),
    'MIntegrationIndefiniteZPCGenerator negative and integer, any count, sometimes rewritten --fr': (1,),
    'MIntegrationIndefiniteZPCGenerator negative and integer, any count, sometimes rewritten --mc': (1,),
    'MIntegrationIndefiniteZPCGenerator no kind, bound 4 --fr': (1,),
    'MIntegrationIndefiniteZPCGenerator no kind, bound 4 --mc': (3,),
    'MIntegrationIndefiniteZPCGenerator small rational and negative simplified, bound 7, rewritten --fr': (1,),
    'MIntegrationIndefiniteZPCGenerator small rational and negative simplified, bound 7, rewritten --mc': (5,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, AttributeError, sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
