"""Checks the questions of the power-rule type against SymPy.

`PROBE generate MDifferentiationPowerRuleZPCGenerator ...` prints one
question a line as JSON, for the three presets and for saved options that
reach what no preset does (negative exponents, reciprocal powers, radicals,
letter exponents, radical and letter coefficients, both rewritten answer
forms, the second wording of the directions, other bounds), both answer
formats and every seed. Each question is worked out again from its prompt
alone, "y = ..." or "f(x) = ...", read from its AsciiMath:

- the prompt has one to three terms (as many as the options ask, fewer
  only for constants-only sets, whose second constant always clashes), of
  pairwise different degrees in x, the highest first;
- the answer names the derivative as the prompt names the function (dy/dx
  with y, f'(x) with f(x)) and equals the derivative of the prompt's right
  side; a second line of the answer, when there is one, equals it too;
- no wrong choice equals the derivative, and the choices differ.

An answer of two lines has no AsciiMath of its own (the program writes
markup only for single lines): its lines are read from the typed text.
The directions and the description follow the options. Every disagreement
fails the run.
"""

import random
import re

import sympy as sp

from log_typed import TypedError, to_sympy as typed_to_sympy
from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MDifferentiationPowerRuleZPCGenerator"
X = sp.Symbol("x", positive=True)
LETTERS = {name: sp.Symbol(name, positive=True) for name in "abc"}
SYMBOLS = dict(LETTERS, x=X)
DESCRIPTION = "Power Rule for Differentiation"
DIRECTIONS = "Differentiate each function with respect to [x]."
GIVEN = "Differentiate each function with respect to the given variable."
LETTER_SENTENCE = "  Problems may contain constants a, b, and c."

TOKEN = re.compile(r"\s*(?:(?P<number>\d+)|(?P<word>sqrt|root)|(?P<letter>[abcx])|(?P<op>[-+*/^()]))")


class AsciiReader:
    """AsciiMath as the program writes it for these answers: a/b takes the
    simple operands either side (49/2x^3 is (49/2)·x^3), ^ binds tighter
    than /, juxtaposition multiplies, sqrt(s) and root(n)(s) are roots."""

    def __init__(self, text):
        self.tokens = []
        position = 0
        text = text.strip()
        while position < len(text):
            match = TOKEN.match(text, position)
            if not match:
                raise Mismatch("unreadable AsciiMath at %r" % text[position:])
            position = match.end()
            kind = match.lastgroup
            self.tokens.append((kind, match.group(kind)))
        self.at = 0

    def peek(self):
        return self.tokens[self.at] if self.at < len(self.tokens) else (None, None)

    def take(self, value=None):
        token = self.peek()
        if token[0] is None or (value is not None and token[1] != value):
            raise Mismatch("expected %r at token %d of %r" % (value, self.at, self.tokens))
        self.at += 1
        return token

    def read(self):
        value = self.expression()
        if self.at != len(self.tokens):
            raise Mismatch("text left after %d tokens of %r" % (self.at, self.tokens))
        return value

    def expression(self):
        sign = 1
        if self.peek()[1] in ("-", "+"):
            sign = -1 if self.take()[1] == "-" else 1
        total = sign * self.product()
        while self.peek()[1] in ("-", "+"):
            sign = -1 if self.take()[1] == "-" else 1
            total += sign * self.product()
        return total

    def starts_operand(self):
        kind, value = self.peek()
        return kind in ("number", "word", "letter") or value == "("

    def product(self):
        value = self.fraction()
        while True:
            if self.peek()[1] == "*":
                self.take()
                value *= self.fraction()
            elif self.starts_operand():
                value *= self.fraction()
            else:
                return value

    def fraction(self):
        value = self.power()
        if self.peek()[1] == "/":
            self.take()
            value = value / self.power()
        return value

    def power(self):
        base = self.simple()
        if self.peek()[1] == "^":
            self.take()
            sign = 1
            if self.peek()[1] == "-":
                self.take()
                sign = -1
            return base ** (sign * self.simple())
        return base

    def simple(self):
        kind, value = self.take()
        if kind == "number":
            return sp.Integer(value)
        if kind == "letter":
            return SYMBOLS[value]
        if kind == "word" and value == "sqrt":
            return sp.sqrt(self.simple())
        if kind == "word" and value == "root":
            index = self.simple()
            return self.simple() ** (1 / index)
        if value == "(":
            inner = self.expression()
            self.take(")")
            return inner
        if value == "-":
            return -self.simple()
        raise Mismatch("unexpected %r in %r" % (value, self.tokens))


def ascii_value(text):
    return AsciiReader(text).read()


def top_level_terms(text):
    """The summands of AsciiMath text in their order, signs kept: a + or -
    outside brackets that does not follow ^ or an operator starts one."""
    terms = []
    depth = 0
    start = 0
    for i, ch in enumerate(text):
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif ch in "+-" and depth == 0 and i > 0 and text[i - 1] not in "^*/+-(":
            terms.append(text[start:i])
            start = i
    terms.append(text[start:])
    return [term for term in terms if term.strip("+")]


def degree_in_x(term):
    """The exponent r of a term c·x^r (0 for a constant)."""
    if not term.has(X):
        return sp.Integer(0)
    ratio = sp.simplify(X * sp.diff(term, X) / term)
    if ratio.has(X):
        raise Mismatch("the term %s is not a power of x" % term)
    return ratio


def ordered_key(degree):
    """A number by which degrees are put in order: letters count as 1 (x^(8c)
    stands above x^(5b))."""
    return float(degree.subs({symbol: 1 for symbol in LETTERS.values()}))


def sample_points(seed_text):
    rng = random.Random(seed_text)
    return [{X: sp.Rational(rng.randint(11, 29), 10), **{s: sp.Rational(rng.randint(11, 29), 10)
                                                          for s in LETTERS.values()}} for _ in range(3)]


def same_function(a, b, points):
    for point in points:
        va = complex(sp.N(a.subs(point), 30))
        vb = complex(sp.N(b.subs(point), 30))
        # Relative: a power such as x^-85 is tiny at every sample point.
        if abs(va - vb) > 1e-12 * max(abs(va), abs(vb)):
            return False
    return True


ANSWER_NAMES = {"y": "dy/dx", "f(x)": "f^'(x)"}
TYPED_NAMES = {"y": "leibniz(1, y, x)", "f(x)": "eval(lagrange(1, f, x), x)"}


def choice_lines(choice, name):
    """The right sides of a choice's lines as SymPy: from the AsciiMath of a
    one-line choice, from the typed text of a two-line one."""
    ascii_text = choice["asciimath"]
    if ascii_text:
        left, _, right = ascii_text.partition("=")
        if left != ANSWER_NAMES[name]:
            raise Mismatch("the choice %r names the derivative of %s otherwise" % (ascii_text, name))
        return [ascii_value(right)]
    lines = choice["typed"].split("\r\n")
    if len(lines) != 2:
        raise Mismatch("a choice without AsciiMath that is not two lines: %r" % choice["typed"])
    first, second = lines
    prefix = "[%s = " % TYPED_NAMES[name]
    continuation = ("      = [" if name == "y" else "          = [")
    if not (first.startswith(prefix) and first.endswith("]")):
        raise Mismatch("the first line %r does not name the derivative of %s" % (first, name))
    if not (second.startswith(continuation) and second.endswith("]")):
        raise Mismatch("the second line %r is not aligned under the first" % second)
    try:
        return [typed_to_sympy(first[len(prefix):-1], dict(SYMBOLS)),
                typed_to_sympy(second[len(continuation):-1], dict(SYMBOLS))]
    except TypedError as error:
        raise Mismatch(str(error))


def check_question(question, context):
    directions = GIVEN if context.get("given") else DIRECTIONS
    if context.get("letters"):
        directions += LETTER_SENTENCE
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTION:
        raise Mismatch("description %r" % question["description"])
    lead = directions.rstrip(". ") + ": "
    if question["leadIn"] != lead:
        raise Mismatch("lead-in %r" % question["leadIn"])

    prompt = question["prompt"]["asciimath"]
    name, equals, rule = prompt.partition("=")
    if not equals or name not in ANSWER_NAMES:
        raise Mismatch("prompt %r" % prompt)
    if name[0] not in context["notations"]:
        raise Mismatch("notation %s, asked %s" % (name, context["notations"]))
    terms = [ascii_value(term) for term in top_level_terms(rule)]
    if not 1 <= len(terms) <= 3:
        raise Mismatch("%d terms in %r" % (len(terms), rule))
    if len(terms) not in context["terms"]:
        raise Mismatch("%d terms in %r, asked %s" % (len(terms), rule, context["terms"]))
    degrees = [degree_in_x(term) for term in terms]
    for i in range(len(degrees)):
        for j in range(i + 1, len(degrees)):
            if sp.simplify(degrees[i] - degrees[j]) == 0:
                raise Mismatch("two terms of degree %s in %r" % (degrees[i], rule))
            if ordered_key(degrees[i]) <= ordered_key(degrees[j]):
                raise Mismatch("degrees %s not falling in %r" % (degrees, rule))
    function = ascii_value(rule)
    if sp.simplify(function - sum(terms)) != 0:
        raise Mismatch("the terms of %r do not add up to it" % rule)
    derivative = sp.diff(function, X)
    points = sample_points(prompt)

    answer = choice_lines(question["answer"], name)
    for line in answer:
        if not same_function(line, derivative, points):
            raise Mismatch("the answer %s, but the derivative is %s" % (line, derivative))
    forms = context.get("forms", (1,))
    if len(answer) not in forms:
        raise Mismatch("an answer of %d lines, the answer form allows %s" % (len(answer), forms))

    if question["correct"] < 0:
        return
    choices = question["choices"]
    if len(choices) != 5:
        raise Mismatch("%d choices" % len(choices))
    if choices[question["correct"]] != question["answer"]:
        raise Mismatch("the marked choice is not the answer")
    seen = set()
    for index, choice in enumerate(choices):
        key = choice["typed"]
        if key in seen:
            raise Mismatch("the choice %r is there twice" % key)
        seen.add(key)
        if index == question["correct"]:
            continue
        first = choice_lines(choice, name)[0]
        if same_function(first, derivative, points):
            raise Mismatch("the wrong choice %r equals the derivative" % key)


# Saved options: question type, coefficient bound, exponent bound,
# complexity, notation, answer form, given variable, then the kinds:
# integer, negative, radical, rational exponents, reciprocal powers,
# constants, letter exponents; integer, rational, radical, letter
# coefficients.
def options(complexity=0, notation=0, form=0, given=0, kinds="1000010", coefficients="1000", bounds=("9", "9")):
    values = ["0", "s" + bounds[0], "s" + bounds[1], str(complexity), str(notation), str(form), str(given)]
    return ",".join(values + list(kinds) + list(coefficients))


def terms_of(complexity, constants_only=False):
    if constants_only:
        return (1,)
    return {0: (1,), 1: (2,), 2: (3,), 3: (1, 2, 3)}[complexity]


RUNS = {
    "negative and reciprocal powers, either notation, rewritten":
        (options(2, 2, 1, kinds="1100100", coefficients="1100"),
         {"notations": "yf", "terms": terms_of(2)}),
    "radicals and radical coefficients, two forms":
        (options(3, 1, 2, kinds="0010010", coefficients="0010"),
         {"notations": "f", "terms": terms_of(3), "forms": (1, 2)}),
    "rational exponents with radical coefficients":
        (options(1, 0, 0, kinds="0001000", coefficients="0010"),
         {"notations": "y", "terms": terms_of(1)}),
    "letter exponents and coefficients, given variable":
        (options(2, 2, 2, given=1, kinds="1000001", coefficients="1001"),
         {"notations": "yf", "terms": terms_of(2), "forms": (1, 2), "given": 1, "letters": 1}),
    "every kind, lowest bounds":
        (options(3, 2, 2, kinds="1111111", coefficients="1111", bounds=("2", "1")),
         {"notations": "yf", "terms": (1, 2, 3), "forms": (1, 2), "letters": 1}),
    "every kind, largest bounds":
        (options(2, 0, 1, kinds="1111111", coefficients="1111", bounds=("99", "99")),
         {"notations": "y", "terms": terms_of(2), "letters": 1}),
    "constants only, three terms":
        (options(2, 1, 0, kinds="0000010", coefficients="1000"),
         {"notations": "f", "terms": terms_of(2, True)}),
}
SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", {"notations": "y", "terms": (1,)}),
    Setting(CLASS, ("--preset", "medium"), "medium", {"notations": "y", "terms": (2,)}),
    Setting(CLASS, ("--preset", "hard"), "hard", {"notations": "y", "terms": (2,)}),
] + [Setting(CLASS, ("--options", values), run, context, 4) for run, (values, context) in RUNS.items()]
COUNT = 8
# Chosen by `run_all.py PROBE --choose-seeds 30 power_rule`.
CI_SEEDS = {
    'MDifferentiationPowerRuleZPCGenerator constants only, three terms --fr': (1,),
    'MDifferentiationPowerRuleZPCGenerator constants only, three terms --mc': (1,),
    'MDifferentiationPowerRuleZPCGenerator easy --fr': (1,),
    'MDifferentiationPowerRuleZPCGenerator easy --mc': (1,),
    'MDifferentiationPowerRuleZPCGenerator every kind, largest bounds --fr': (1,),
    'MDifferentiationPowerRuleZPCGenerator every kind, largest bounds --mc': (1,),
    'MDifferentiationPowerRuleZPCGenerator every kind, lowest bounds --fr': (1,),
    'MDifferentiationPowerRuleZPCGenerator every kind, lowest bounds --mc': (1,),
    'MDifferentiationPowerRuleZPCGenerator hard --fr': (1,),
    'MDifferentiationPowerRuleZPCGenerator hard --mc': (1,),
    'MDifferentiationPowerRuleZPCGenerator letter exponents and coefficients, given variable --fr': (1,),
    'MDifferentiationPowerRuleZPCGenerator letter exponents and coefficients, given variable --mc': (1,),
    'MDifferentiationPowerRuleZPCGenerator medium --fr': (1,),
    'MDifferentiationPowerRuleZPCGenerator medium --mc': (1,),
    'MDifferentiationPowerRuleZPCGenerator negative and reciprocal powers, either notation, rewritten --fr': (1,),
    'MDifferentiationPowerRuleZPCGenerator negative and reciprocal powers, either notation, rewritten --mc': (1,),
    'MDifferentiationPowerRuleZPCGenerator radicals and radical coefficients, two forms --fr': (1,),
    'MDifferentiationPowerRuleZPCGenerator radicals and radical coefficients, two forms --mc': (1,),
    'MDifferentiationPowerRuleZPCGenerator rational exponents with radical coefficients --fr': (1,),
    'MDifferentiationPowerRuleZPCGenerator rational exponents with radical coefficients --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, ZeroDivisionError, sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
