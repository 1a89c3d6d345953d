"""Checks arithmetic series questions of the probe against SymPy.

For every preset and both answer formats, `PROBE generate
MArithmeticSeriesZPCGenerator --seed S --count K --preset P --mc|--fr`
prints one question a line as JSON. Each question's series is worked out
from its prompt alone:

- a value question (the terms of the related sequence, sigma notation, the
  end terms and n, the first term, d and n, or the beginning of the series
  and n): the value of the series, which must be the answer;
- a number-of-terms question (the end terms, the first term and d, the
  beginning, or sigma notation up to n, each with the value S_n): the sum
  solved for n over the positive integers, which must have exactly one
  solution, the answer.

In multiple choice the marked choice must be the answer and no other choice
may mean the same (a wrong value equal to the answer's, or a wrong number of
terms that solves the equation as well). The draws write decimals with one
place, and so does every value built from them: a prompt, answer or choice
with more places carries binary noise. Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, check_generated, generate_jobs, preset_settings

CLASS = "MArithmeticSeriesZPCGenerator"
N = sp.Symbol("n", integer=True, positive=True)
LETTERS = {c: sp.Symbol(c) for c in "ikm"}
MAX_DECIMAL_PLACES = 1


def value(text):
    """A piece of typed text as an exact SymPy expression."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    names = dict(LETTERS)
    names["n"] = N
    return sp.nsimplify(parse_expr(text, local_dict=names, transformations=TRANSFORMS), rational=True)


def check_places(what, text):
    """Fails on a decimal written with more places than the draws allow."""
    for m in re.finditer(r"\d+\.(\d+)", text):
        if len(m.group(1)) > MAX_DECIMAL_PLACES:
            raise Mismatch("%s writes %s: more than %d decimal place(s)" % (what, m.group(), MAX_DECIMAL_PLACES))


def equations(text):
    """'[a_1 = 3],  [d = 2],  [S_n = 40]' as {'a_1': 3, 'd': 2, 'S_n': 40}."""
    out = {}
    for left, right in re.findall(r"\[([A-Za-z]_?\w*) = ([^\[\]]*)\]", text):
        out[left] = value(right)
    return out


SIGMA = re.compile(r"\[\[sum from \[([a-z]) = (-?\d+)\] to \[ (\w+) \] of \[ (.*) \]\]( = (.*))?\]$")


def series_of(prompt):
    """(first term, difference) of the series and what is given: ('n', count) or ('S', value)."""
    m = SIGMA.fullmatch(prompt)
    if m:
        letter, lower, upper, body, _, total = m.groups()
        k = N if letter == "n" else LETTERS.get(letter)
        if k is None or (letter == "n" and upper == "n"):
            raise Mismatch("index letter %r" % letter)
        f = value(body)
        lower = int(lower)
        a, d = f.subs(k, lower), sp.simplify(f.subs(k, lower + 1) - f.subs(k, lower))
        if sp.simplify(f.subs(k, lower + 2) - f.subs(k, lower + 1) - d) != 0:
            raise Mismatch("sigma body not linear: %r" % body)
        if upper == "n":
            if lower != 1:
                raise Mismatch("a number-of-terms sigma starts at %d" % lower)
            return sp.nsimplify(a), d, ("S", value(total))
        return sp.nsimplify(a), d, ("n", int(upper) - lower + 1)
    if "=" not in prompt and " + ...," not in prompt:
        # The related sequence: its terms, all of them.
        terms = [value(t) for t in re.findall(r"\[([^\[\]]*)\]", prompt)]
        if len(terms) < 2:
            raise Mismatch("related sequence too short: %r" % prompt)
        d = sp.simplify(terms[1] - terms[0])
        if any(sp.simplify(terms[j + 1] - terms[j] - d) != 0 for j in range(len(terms) - 1)):
            raise Mismatch("related sequence not arithmetic: %r" % prompt)
        return terms[0], d, ("n", len(terms))
    given = equations(prompt)
    tail = ("S", given["S_n"]) if "S_n" in given else ("n", int(given["n"]))
    if "a_1" in given and "a_n" in given:
        # Only a and l are given: d follows from the count when there is one.
        a, l = given["a_1"], given["a_n"]
        if tail[0] == "n":
            return a, (l - a) / (tail[1] - 1), tail
        return a, None, ("S-ends", tail[1], l)
    if "a_1" in given and "d" in given:
        return given["a_1"], given["d"], tail
    m = re.match(r"\[(.*)\] \+ \.\.\.,  ", prompt)
    if m:
        terms = split_sum(m.group(1))
        if len(terms) != 4:
            raise Mismatch("four terms expected: %r" % m.group(1))
        d = sp.simplify(terms[1] - terms[0])
        if any(sp.simplify(terms[j + 1] - terms[j] - d) != 0 for j in range(3)):
            raise Mismatch("beginning not arithmetic: %r" % m.group(1))
        return terms[0], d, tail
    raise Mismatch("unknown prompt: %r" % prompt)


def split_sum(text):
    """The summands of a written-out sum '0 - 7 - 14 - 21' or '(1 / 6) + (5 / 3) + ...', signs kept."""
    parts = []
    depth = 0
    start = 0
    for j, ch in enumerate(text):
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif depth == 0 and j > 0 and text[j - 1] == " " and ch in "+-" and j + 1 < len(text) and text[j + 1] == " ":
            parts.append(text[start:j])
            start = j
    parts.append(text[start:])
    return [value(p.replace(" ", "", 1) if p.startswith(("+ ", "- ")) else p) for p in parts]


def series_value(a, d, n):
    return sp.nsimplify(n * a + sp.Rational(n * (n - 1), 2) * d)


def term_counts(a, d, total, ends=None):
    """The positive whole numbers of terms whose series has the value."""
    if ends is not None:
        # From the end terms: n(a + l)/2 = S.
        if sp.simplify(a + ends) == 0:
            return None
        return {s for s in sp.solve(sp.Eq(N * (a + ends) / 2, total), N) if s.is_integer and s > 0}
    expr = N * a + N * (N - 1) / 2 * d - total
    return {s for s in sp.solve(sp.Eq(expr, 0), N) if s.is_integer and s > 0}


def check(question):
    prompt = question["prompt"]["typed"]
    answer = question["answer"]["typed"]
    choices = [c["typed"] for c in question["choices"]]
    check_places("the prompt", prompt)
    check_places("the answer", answer)
    for choice in choices:
        check_places("a choice", choice)
    a, d, given = series_of(prompt)
    if given[0] == "n":
        expected = series_value(a, d, given[1])
        if sp.simplify(value(answer) - expected) != 0:
            raise Mismatch("value %s, expected %s" % (answer, expected))
        right = lambda text: sp.simplify(value(text) - expected) == 0
    else:
        ends = given[2] if given[0] == "S-ends" else None
        counts = term_counts(a, d, given[1], ends)
        if counts is None:
            raise Mismatch("the end terms add up to 0: any n fits")
        if len(counts) != 1:
            raise Mismatch("numbers of terms %s for one value" % sorted(counts))
        if value(answer) != next(iter(counts)):
            raise Mismatch("number of terms %s, expected %s" % (answer, next(iter(counts))))
        right = lambda text: value(text) in counts
    if choices:
        if choices[question["correct"]] != answer:
            raise Mismatch("the correct choice is not the answer")
        for k, choice in enumerate(choices):
            if k != question["correct"] and right(choice):
                raise Mismatch("wrong choice %r is right as well" % choice)


SETTINGS = preset_settings(CLASS)
COUNT = 24
# Chosen by `run_all.py PROBE --choose-seeds 30 arithmetic_series`.
CI_SEEDS = {
    'MArithmeticSeriesZPCGenerator easy --fr': (1,),
    'MArithmeticSeriesZPCGenerator easy --mc': (1,),
    'MArithmeticSeriesZPCGenerator hard --fr': (1,),
    'MArithmeticSeriesZPCGenerator hard --mc': (1,),
    'MArithmeticSeriesZPCGenerator medium --fr': (1,),
    'MArithmeticSeriesZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, sp.SympifyError, SyntaxError, TypeError, ValueError, KeyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, lambda question, context: check(question), ERRORS)
