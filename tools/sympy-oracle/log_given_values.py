"""Checks the questions of the logarithms-from-given-values type against SymPy.

`PROBE generate MLogGameZPCGenerator ...` prints one question a line as JSON,
for the three presets, for saved options that reach what no preset does
(letters with the common base, approximations with three operations,
without the base as a factor, without the unneeded givens), both answer
formats and every seed. Each question is worked out again from its prompt
alone: the listed givens log_b(n) ~= v (or = L) and the logarithm asked,
log_b(X).

- The givens: one base for all, 10 when the options ask for common
  logarithms and otherwise 2 to 10; the numbers 2 to 12, none dividing
  another or the base, some pair with a common factor, and the entries (with
  the base, when it may be a factor) divisible by at least as many of the
  primes 2, 3, 5, 7, 11 as there are entries; an approximation is log_b(n)
  to tenths (the program's rounding, worked to 50 digits), never a whole
  number, never the value of another given; letters are one of the pool's
  triples, in order.
- X is written over the listed numbers and the base by its prime
  factorisation: X = product of n_i^k_i times b^k, in exactly one way (the
  exponent vectors are independent), with k = 0 unless the base may be a
  factor, every listed number used unless extra information is on, and no
  more factors than the operations give. X is no power of the base.
- The answer is k_1 v_1 + k_2 v_2 + k_3 v_3 + k: exactly, as decimals on the
  tenths with approximations, as a polynomial in the letters with letters.
  Replacing each letter by the logarithm it names gives log_b(X) again (to
  40 digits); replacing each decimal by it, the answer lies within the
  rounding of the tenths of log_b(X).
- No wrong choice equals the answer or another choice (by value; as
  rational functions of the letters), and with approximations every choice
  is on the tenths.

Every disagreement fails the run.
"""

import math
import re
from fractions import Fraction

import mpmath
import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MLogGameZPCGenerator"
LEAD_IN = "Use properties of logarithms: "
DIRECTIONS = {
    False: "Use the properties of logarithms and the values below to find the logarithm indicated.  Do not use a "
           "calculator to evaluate the logs.",
    True: "Use the properties of logarithms and the logarithms provided to rewrite each logarithm in terms of the "
          "variables given.",
}
OPERATION_WORDS = ("1-Operation", "2-Operations", "3-Operations")
PRIMES = (2, 3, 5, 7, 11)
LETTER_TRIPLES = {tuple(t) for t in ("ABC", "XYZ", "UVW", "RST", "MPQ", "PQR")}
TENTH = Fraction(1, 10)
DIGITS = 50

GIVEN = re.compile(r"^\[log\((\d+), (\d+)\) (~=|=) (.+)\]$")
FIND = re.compile(r"^Find \[log\((\d+), (.+)\)\]$")
NUMBER = re.compile(r"^\(?(-?\d+(?:\.\d+)?)(?: / (\d+))?\)?$")
TOKEN = re.compile(r"\s*(?:(?P<term>[A-Z0-9.]+)|(?P<op>[-+*/^()]))")


def description(base_ten, operations):
    return fitted_description("Rewriting " + ("Common " if base_ten else "") + "Logarithms in Terms of Another ("
                              + OPERATION_WORDS[operations] + ")")


def rational(text):
    """A typed number (integer, decimal or p / q, in brackets or not) as a
    Fraction."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    match = NUMBER.match(text.strip())
    if not match:
        raise Mismatch("not a number: %r" % text)
    value = Fraction(match.group(1))
    return value / int(match.group(2)) if match.group(2) else value


def term_source(run):
    """One typed term ("3S", "SSR", "1.5") as SymPy source: its letters are
    factors."""
    pieces = re.findall(r"\d+(?:\.\d+)?|[A-Z]", run)
    if "".join(pieces) != run:
        raise Mismatch("unreadable term %r" % run)
    return "(" + "*".join("sp.Rational('%s')" % p if p[0].isdigit() else "sp.Symbol('%s')" % p
                          for p in pieces) + ")"


def letters_expression(text):
    """The SymPy value of a typed choice in capital letters: a run of
    letters and digits is one term (a product), a bracket after an operand
    multiplies."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    out = []
    previous_operand = False
    position = 0
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match:
            raise Mismatch("unreadable choice at %r" % text[position:])
        position = match.end()
        term, op = match.group("term"), match.group("op")
        if term is not None:
            if previous_operand:
                out.append("*")
            out.append(term_source(term))
            previous_operand = True
        elif op == "(":
            if previous_operand:
                out.append("*")
            out.append("(")
            previous_operand = False
        elif op == ")":
            out.append(")")
            previous_operand = True
        else:
            out.append("**" if op == "^" else op)
            previous_operand = False
    if not out:
        raise Mismatch("an empty choice")
    return eval("".join(out), {"__builtins__": {}}, {"sp": sp})  # noqa: S307 - our own tokens only


def program_tenths(n, base):
    """log_base(n) to tenths as the program rounds: the fractional part
    f to floor(10 f + 0.500001) / 10."""
    with mpmath.workdps(DIGITS):
        value = mpmath.log(n) / mpmath.log(base)
        whole = int(mpmath.floor(value))
        tenths = int(mpmath.floor((value - whole) * 10 + mpmath.mpf("0.500001")))
    return Fraction(whole) + Fraction(tenths, 10)


def exponents(value):
    """The prime exponents of a positive Fraction as a dict."""
    out = dict(sp.factorint(value.numerator))
    for prime, power in sp.factorint(value.denominator).items():
        out[prime] = out.get(prime, 0) - power
    return out


def decompose(target, entries):
    """The integer exponents k with target = product of entries^k, in the
    one way there is; Mismatch when there is none or more than one."""
    primes = sorted(set(exponents(target)) | {p for e in entries for p in sp.factorint(e)})
    matrix = sp.Matrix([[sp.factorint(e).get(p, 0) for e in entries] for p in primes])
    wanted = sp.Matrix([exponents(target).get(p, 0) for p in primes])
    if matrix.rank() < len(entries):
        raise Mismatch("the givens %s and the base do not determine the logarithm of %s" % (entries, target))
    solution, parameters = matrix.gauss_jordan_solve(wanted)
    if parameters.shape[0] != 0:
        raise Mismatch("more than one way to write %s" % target)
    ks = [sp.nsimplify(k) for k in solution]
    if any(not k.is_integer for k in ks):
        raise Mismatch("%s is no product of powers of %s" % (target, entries))
    return [int(k) for k in ks]


def check_givens(base, givens, context):
    numbers = [n for n, _ in givens]
    if context["base_ten"] and base != 10:
        raise Mismatch("base %d with common logarithms asked" % base)
    if not (2 <= base <= 10):
        raise Mismatch("base %d outside 2..10" % base)
    if len(set(numbers)) != len(numbers):
        raise Mismatch("a given number listed twice")
    for i, n in enumerate(numbers):
        if not 2 <= n <= 12:
            raise Mismatch("given number %d outside 2..12" % n)
        for other in numbers[:i] + [base]:
            if n % other == 0 or other % n == 0:
                raise Mismatch("%d and %d divide one another" % (n, other))
    if len(numbers) == 3:
        if all(math.gcd(a, b) == 1 for a, b in ((numbers[0], numbers[1]), (numbers[0], numbers[2]),
                                                (numbers[1], numbers[2]))):
            raise Mismatch("no pair of %s has a common factor" % numbers)
        entries = numbers + ([base] if context["base_factor"] else [])
        if sum(1 for p in PRIMES if any(e % p == 0 for e in entries)) < len(entries):
            raise Mismatch("the entries %s have too few of the primes" % entries)
    if context["letters"]:
        letters = [str(v) for _, v in givens]
        if len(numbers) == 3 and tuple(letters) not in LETTER_TRIPLES:
            raise Mismatch("letters %s are no triple of the pool" % letters)
        if len(set(letters)) != len(letters):
            raise Mismatch("a letter names two givens")
        return
    values = [v for _, v in givens]
    for n, v in givens:
        if v != program_tenths(n, base):
            raise Mismatch("log(%d, %d) is %s to tenths, not %s" % (base, n, program_tenths(n, base), v))
        if v.denominator == 1:
            raise Mismatch("the approximation of log(%d, %d) is a whole number" % (base, n))
    if len(set(values)) != len(values):
        raise Mismatch("two givens share the approximation")


def parse_prompt(prompt, context):
    lines = prompt.split("\r\n")
    givens = []
    bases = set()
    for line in lines[:-1]:
        match = GIVEN.match(line)
        if not match:
            raise Mismatch("not a given: %r" % line)
        base, n, sign, value = int(match.group(1)), int(match.group(2)), match.group(3), match.group(4)
        if (sign == "=") != context["letters"]:
            raise Mismatch("given %r in the wrong form" % line)
        if context["letters"]:
            if not re.fullmatch(r"[A-Z]", value):
                raise Mismatch("given %r is no letter" % line)
            givens.append((n, sp.Symbol(value)))
        else:
            givens.append((n, rational(value)))
        bases.add(base)
    match = FIND.match(lines[-1])
    if not match:
        raise Mismatch("no logarithm to find: %r" % lines[-1])
    bases.add(int(match.group(1)))
    if len(bases) != 1:
        raise Mismatch("more than one base: %s" % sorted(bases))
    if not givens:
        raise Mismatch("no givens")
    if context["extra"] and len(givens) != 3:
        raise Mismatch("%d givens listed with extra information" % len(givens))
    return bases.pop(), givens, rational(match.group(2))


def check_question(question, context):
    letters = context["letters"]
    if question["leadIn"] != LEAD_IN:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != DIRECTIONS[letters]:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != description(context["base_ten"], context["operations"]):
        raise Mismatch("description %r" % question["description"])
    base, givens, target = parse_prompt(question["prompt"]["typed"], context)
    check_givens(base, givens, context)
    if target <= 0:
        raise Mismatch("the logarithm of %s" % target)

    numbers = [n for n, _ in givens]
    entries = numbers + ([base] if context["base_factor"] else [])
    ks = decompose(target, entries)
    if not context["extra"] and any(k == 0 for k in ks[:len(numbers)]):
        raise Mismatch("a given the question does not need is listed")
    if not any(ks[:len(numbers)]):
        raise Mismatch("%s uses none of the given numbers" % target)
    if sum(abs(k) for k in ks) > context["operations"] + 2:
        raise Mismatch("%s needs more operations than asked" % target)
    with mpmath.workdps(DIGITS):
        exact = mpmath.log(target.numerator) / mpmath.log(base) - mpmath.log(target.denominator) / mpmath.log(base)
        if mpmath.almosteq(exact, mpmath.nint(exact), 1e-40):
            raise Mismatch("log(%d, %s) is the whole number %s" % (base, target, mpmath.nint(exact)))
    values = [v for _, v in givens] + ([1] if context["base_factor"] else [])
    expected = sum((k * v for k, v in zip(ks, values)), 0)

    answer_text = question["answer"]["typed"]
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")

    if letters:
        answer = letters_expression(answer_text)
        if sp.expand(answer - expected) != 0:
            raise Mismatch("answer %s, but the properties give %s" % (answer_text, expected))
        with mpmath.workdps(DIGITS):
            logs = {symbol: mpmath.log(n) / mpmath.log(base) for n, symbol in givens}
            back = sp.lambdify(list(logs), answer, "mpmath")(*logs.values()) if logs else answer
            if not mpmath.almosteq(mpmath.mpf(back), exact, 1e-40):
                raise Mismatch("the letters of %s give %s, not log(%d, %s)" % (answer_text, back, base, target))
        seen = [answer]
        for choice in choices:
            if choice == answer_text:
                continue
            wrong = letters_expression(choice)
            for earlier in seen:
                if sp.simplify(sp.together(wrong - earlier)) == 0:
                    raise Mismatch("the wrong choice %r equals %s" % (choice, earlier))
            seen.append(wrong)
        return

    answer = rational(answer_text)
    if answer != expected:
        raise Mismatch("answer %s, but the given values give %s" % (answer_text, expected))
    # Each tenth is off by at most a twentieth.
    slack = sum(abs(k) for k in ks[:len(numbers)]) * Fraction(1, 20)
    with mpmath.workdps(DIGITS):
        if abs(mpmath.mpf(answer.numerator) / answer.denominator - exact) > mpmath.mpf(slack.numerator) / \
                slack.denominator + mpmath.mpf("1e-30"):
            raise Mismatch("answer %s is farther from log(%d, %s) = %s than its tenths allow"
                           % (answer_text, base, target, mpmath.nstr(exact, 8)))
    seen = [answer]
    for choice in choices:
        value = rational(choice)
        if (value / TENTH).denominator != 1:
            raise Mismatch("the choice %r is not on the tenths" % choice)
        if choice == answer_text:
            continue
        if value in seen:
            raise Mismatch("the wrong choice %r is the answer or another choice" % choice)
        seen.append(value)


def context(base_ten, letters, operations, base_factor, extra):
    return {"base_ten": base_ten, "letters": letters, "operations": operations, "base_factor": base_factor,
            "extra": extra}


# Saved options: multiple choice, base, given form, operations, base as a
# factor, extra information.
RUNS = {
    "common letters three": "0,0,1,2,1,1",
    "common approximations base factor": "0,0,0,1,1,0",
    "any approximations three no base": "0,1,0,2,0,1",
    "any letters one no extra": "0,1,1,0,1,0",
    "any letters two no base no extra": "0,1,1,1,0,0",
}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(values[1] == 0, values[2] == 1, values[3], values[4] == 1, values[5] == 1)


SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context(True, False, 0, False, True)),
    Setting(CLASS, ("--preset", "medium"), "medium", context(False, False, 1, True, True)),
    Setting(CLASS, ("--preset", "hard"), "hard", context(False, True, 2, True, True)),
] + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 log_given_values`.
CI_SEEDS = {
    'MLogGameZPCGenerator any approximations three no base --fr': (1,),
    'MLogGameZPCGenerator any approximations three no base --mc': (1,),
    'MLogGameZPCGenerator any letters one no extra --fr': (1,),
    'MLogGameZPCGenerator any letters one no extra --mc': (1,),
    'MLogGameZPCGenerator any letters two no base no extra --fr': (1,),
    'MLogGameZPCGenerator any letters two no base no extra --mc': (1,),
    'MLogGameZPCGenerator common approximations base factor --fr': (1,),
    'MLogGameZPCGenerator common approximations base factor --mc': (1,),
    'MLogGameZPCGenerator common letters three --fr': (1,),
    'MLogGameZPCGenerator common letters three --mc': (1,),
    'MLogGameZPCGenerator easy --fr': (1,),
    'MLogGameZPCGenerator easy --mc': (1,),
    'MLogGameZPCGenerator hard --fr': (1,),
    'MLogGameZPCGenerator hard --mc': (1,),
    'MLogGameZPCGenerator medium --fr': (1,),
    'MLogGameZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
