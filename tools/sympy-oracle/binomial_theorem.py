"""Checks the questions of the binomial theorem type against SymPy.

`PROBE generate MBinomialTheoremZPCGenerator ...` prints one question a line
as JSON. The prompt names a power (a + b)^n of a binomial, n from 2 to 7,
written as its two terms joined by " + " or " - "; the check reads a and b
(the second term negated for a difference) and n from it, and works the
answer out again by the binomial theorem with SymPy:

- "Coefficient of V in expansion of P": the answer is the coefficient of
  the monomial V in SymPy's expand of P, which holds V;
- "kth term in expansion of P" (with the right ordinal suffix): the answer
  is C(n, k - 1) a^(n - k + 1) b^(k - 1), the k-th term counted from a^n;
- "Expand: P": the answer is SymPy's expand of P, written as one collected
  sum of its terms.

Every wrong choice differs in value from the answer, no two choices are
alike, and the correct choice is the answer. Every disagreement fails the
run.
"""

import re

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs, option_settings, preset_settings

BINOMIAL = "MBinomialTheoremZPCGenerator"
LETTERS = "xymnabuv"
SYMBOLS = {letter: sp.Symbol(letter) for letter in LETTERS}
KINDS = {
    "Find each coefficient described.": ("", "Binomial Theorem: Finding Coefficients"),
    "Find each term described.": ("Find the term named: ", "Binomial Theorem: Finding Terms"),
    "Expand completely.": ("Expand: ", "Binomial Theorem: Expanding Completely"),
}
POWER = r"\[\((?P<first>[^()]+?) (?P<sign>[-+]) (?P<second>[^()]+)\) \^ (?P<n>\d)\]"
COEFFICIENT_PROMPT = re.compile(r"Coefficient of \[(?P<named>[^\]]+)\] in expansion of " + POWER)
TERM_PROMPT = re.compile(r"\[(?P<k>\d+)\](?P<suffix>st|nd|rd|th) term in expansion of " + POWER)
EXPANSION_PROMPT = re.compile(POWER)
TOKEN = re.compile(r"\s*(?:(?P<number>\d+)|(?P<letter>[A-Za-z])|(?P<op>[-+^()]))")


def value_of(typed):
    """The SymPy value of typed text: numbers, one-letter variables side by
    side as a product, sums, differences, powers and brackets."""
    text = typed.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    out = []
    previous_operand = False
    position = 0
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match or match.end() == position:
            raise Mismatch("unreadable text at %r in %r" % (text[position:], typed))
        position = match.end()
        if match.group("number") or match.group("letter"):
            if previous_operand:
                out.append("*")
            if match.group("number"):
                out.append("sp.Integer(%s)" % match.group("number"))
            else:
                letter = match.group("letter")
                if letter not in SYMBOLS:
                    raise Mismatch("unknown letter %r in %r" % (letter, typed))
                out.append("_%s" % letter)
            previous_operand = True
            continue
        op = match.group("op")
        if op == "(":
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
    names = {"sp": sp}
    names.update({"_%s" % k: v for k, v in SYMBOLS.items()})
    return eval("".join(out), {"__builtins__": {}}, names)  # noqa: S307 - our own tokens only


def ordinal_suffix(k):
    if k % 100 in (11, 12, 13):
        return "th"
    return {1: "st", 2: "nd", 3: "rd"}.get(k % 10, "th")


def binomial_of(match):
    """a, b and n of the power in a prompt."""
    a = value_of(match.group("first"))
    b = value_of(match.group("second"))
    if match.group("sign") == "-":
        b = -b
    n = int(match.group("n"))
    if not 2 <= n <= 7:
        raise Mismatch("power %d" % n)
    for term in (a, b):
        if term.is_Add or term == 0:
            raise Mismatch("a term of the binomial is %s" % term)
    if sp.simplify(a - b) == 0 or (a.is_number and b.is_number):
        raise Mismatch("binomial of %s and %s" % (a, b))
    return a, b, n


def answer_and_expansion(question):
    """The answer the prompt asks for, and the expansion of its power."""
    typed = question["prompt"]["typed"]
    kind = question["directions"]
    if kind == "Find each coefficient described.":
        match = COEFFICIENT_PROMPT.fullmatch(typed)
        if not match:
            raise Mismatch("coefficient prompt %r" % typed)
        a, b, n = binomial_of(match)
        expansion = sp.expand((a + b) ** n)
        named = value_of(match.group("named"))
        symbols = sorted((a + b).free_symbols, key=str)
        poly = sp.Poly(expansion, *symbols)
        named_poly = sp.Poly(named, *symbols)
        if len(named_poly.terms()) != 1 or named_poly.terms()[0][1] != 1:
            raise Mismatch("the named term %s is not a monomial" % named)
        coefficient = poly.coeff_monomial(named)
        if coefficient == 0:
            raise Mismatch("the expansion of %s has no term in %s" % ((a + b) ** n, named))
        return coefficient, expansion
    if kind == "Find each term described.":
        match = TERM_PROMPT.fullmatch(typed)
        if not match:
            raise Mismatch("term prompt %r" % typed)
        a, b, n = binomial_of(match)
        k = int(match.group("k"))
        if not 1 <= k <= n + 1 or match.group("suffix") != ordinal_suffix(k):
            raise Mismatch("term %d%s of a power %d" % (k, match.group("suffix"), n))
        term = sp.expand(sp.binomial(n, k - 1) * a ** (n - k + 1) * b ** (k - 1))
        return term, sp.expand((a + b) ** n)
    if kind == "Expand completely.":
        match = EXPANSION_PROMPT.fullmatch(typed)
        if not match:
            raise Mismatch("expansion prompt %r" % typed)
        a, b, n = binomial_of(match)
        expansion = sp.expand((a + b) ** n)
        return expansion, expansion
    raise Mismatch("directions %r" % kind)


def summands(typed):
    """The top-level terms of a typed answer, as written."""
    text = typed.strip()[1:-1]
    return [piece for piece in re.split(r" [-+] ", text) if piece]


def check_question(question, _context):
    leadIn, description = KINDS.get(question["directions"], (None, None))
    if leadIn is None:
        raise Mismatch("directions %r" % question["directions"])
    if question["leadIn"] != leadIn or question["description"] != description:
        raise Mismatch("lead-in %r, description %r" % (question["leadIn"], question["description"]))
    wanted, expansion = answer_and_expansion(question)
    answer_typed = question["answer"]["typed"]
    got = value_of(answer_typed)
    if sp.expand(got - wanted) != 0:
        raise Mismatch("answer %s, expected %s" % (got, wanted))
    if question["directions"] == "Expand completely.":
        # Multiplied out and collected: as many summands as the expansion.
        if len(summands(answer_typed)) != len(sp.Add.make_args(expansion)):
            raise Mismatch("answer %r is not the collected expansion %s" % (answer_typed, expansion))
    choices = question["choices"]
    if choices:
        if len(choices) != 5:
            raise Mismatch("%d choices" % len(choices))
        typed = [choice["typed"] for choice in choices]
        if typed[question["correct"]] != answer_typed:
            raise Mismatch("the correct choice is not the answer")
        if len(set(typed)) != len(typed):
            raise Mismatch("repeated choices")
        for i, choice in enumerate(typed):
            if i != question["correct"] and sp.expand(value_of(choice) - wanted) == 0:
                raise Mismatch("choice %d %r equals the answer" % (i, choice))


# Saved options: multiple choice, coefficients, exponents inside, difference,
# variables, kind, lowest and highest power index. The presets reach a few;
# these reach every kind with every setting of the binomial at every power.
SHAPES = ((0, 0, 0, 0), (2, 2, 2, 2), (1, 1, 1, 1), (2, 0, 1, 0), (0, 2, 0, 2), (2, 1, 2, 0))
OPTION_RUNS = ["0,%d,%d,%d,%d,%d,0,5" % (shape + (kind,)) for kind in range(3) for shape in SHAPES] + [
    "0,2,1,1,1,%d,4,5" % kind for kind in range(3)
]
COUNT = 4
SETTINGS = preset_settings(BINOMIAL) + option_settings(BINOMIAL, OPTION_RUNS)
# Chosen by `run_all.py PROBE --choose-seeds 30 binomial_theorem`.
CI_SEEDS = {
    'MBinomialTheoremZPCGenerator 0,0,0,0,0,0,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,0,0,0,0,0,0,5 --mc': (2,),
    'MBinomialTheoremZPCGenerator 0,0,0,0,0,1,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,0,0,0,0,1,0,5 --mc': (5,),
    'MBinomialTheoremZPCGenerator 0,0,0,0,0,2,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,0,0,0,0,2,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,0,2,0,2,0,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,0,2,0,2,0,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,0,2,0,2,1,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,0,2,0,2,1,0,5 --mc': (2,),
    'MBinomialTheoremZPCGenerator 0,0,2,0,2,2,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,0,2,0,2,2,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,1,1,1,1,0,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,1,1,1,1,0,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,1,1,1,1,1,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,1,1,1,1,1,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,1,1,1,1,2,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,1,1,1,1,2,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,0,1,0,0,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,2,0,1,0,0,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,0,1,0,1,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,2,0,1,0,1,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,0,1,0,2,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,2,0,1,0,2,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,1,1,1,0,4,5 --fr': (2,),
    'MBinomialTheoremZPCGenerator 0,2,1,1,1,0,4,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,1,1,1,1,4,5 --fr': (2,),
    'MBinomialTheoremZPCGenerator 0,2,1,1,1,1,4,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,1,1,1,2,4,5 --fr': (2,),
    'MBinomialTheoremZPCGenerator 0,2,1,1,1,2,4,5 --mc': (2,),
    'MBinomialTheoremZPCGenerator 0,2,1,2,0,0,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,2,1,2,0,0,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,1,2,0,1,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,2,1,2,0,1,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,1,2,0,2,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,2,1,2,0,2,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,2,2,2,0,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,2,2,2,2,0,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,2,2,2,1,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,2,2,2,2,1,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator 0,2,2,2,2,2,0,5 --fr': (1,),
    'MBinomialTheoremZPCGenerator 0,2,2,2,2,2,0,5 --mc': (1,),
    'MBinomialTheoremZPCGenerator easy --fr': (1,),
    'MBinomialTheoremZPCGenerator easy --mc': (1,),
    'MBinomialTheoremZPCGenerator hard --fr': (1,),
    'MBinomialTheoremZPCGenerator hard --mc': (1,),
    'MBinomialTheoremZPCGenerator medium --fr': (2,),
    'MBinomialTheoremZPCGenerator medium --mc': (2,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, sp.SympifyError,
          sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
