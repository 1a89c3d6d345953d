"""Checks general series questions of the probe against SymPy.

For every preset and both answer formats, and for option sets that reach
what the presets leave out (general terms with fractions, long sums of n
and n², the index always from 1; `--options`), `PROBE generate
MGeneralSeriesZPCGenerator ...` prints one question a line as JSON. Each
question is worked out again from its prompt alone:

- write as a sum: the sigma's general term at each index, in order, must be
  the answer's written-out terms;
- evaluate: SymPy's `summation` of the sigma must be the answer;
- write in sigma notation: the answer's sigma must expand, term by term, to
  the sum the prompt writes out.

In multiple choice the marked choice must be the answer, and no wrong choice
may have the series' value: a wrong sigma is valued by `summation` (one whose
range runs backwards or meets an undefined term has none), a written-out
sum by its terms. Evaluation choices must differ from each other as well.
Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import (TRANSFORMS, Mismatch, check_generated, describe_error, generate_jobs, option_settings,
                             preset_settings)

CLASS = "MGeneralSeriesZPCGenerator"
LETTERS = {c: sp.Symbol(c) for c in "makn"}
# Saved option ints beyond the presets: multiple choice, long sums of n,
# long sums of n², integers only, start at 1, kind.
EXTRA_OPTIONS = ["0,0,0,0,0,0", "0,0,0,0,1,0", "0,1,1,0,0,1", "0,1,1,1,1,1", "0,0,0,0,0,2", "0,0,0,1,1,2"]
LEAD_INS = {"Write as a sum: ": 0, "Evaluate: ": 1, "Write using sigma notation: ": 2}
SIGMA = re.compile(r"\[sum from \[([a-z]) = (-?\d+)\] to \[ (-?\d+) \] of \[ (.*) \]\]")


def value(text):
    """A piece of typed text as an exact SymPy expression."""
    text = text.strip()
    return sp.nsimplify(parse_expr(text, local_dict=dict(LETTERS), transformations=TRANSFORMS), rational=True)


def unwrap(typed):
    """The one item of a typed choice or prompt, without its brackets."""
    if not (typed.startswith("[") and typed.endswith("]")):
        raise Mismatch("not one item: %r" % typed)
    return typed[1:-1]


def sigma(text):
    """(index symbol, lower, upper, general term) of '[sum from [k = 1] to [ 5 ] of [ 3k ]]', or None."""
    m = SIGMA.fullmatch(text)
    if not m:
        return None
    letter, lower, upper, body = m.groups()
    if letter not in LETTERS:
        raise Mismatch("index letter %r" % letter)
    return LETTERS[letter], int(lower), int(upper), value(body)


def split_sum(text):
    """The terms of a written-out sum '(1 * 6) + (1 (5 / 2)) - 3', signs kept."""
    parts = []
    depth = 0
    start = 0
    for j, ch in enumerate(text):
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif depth == 0 and j > 0 and text[j - 1] == " " and ch in "+-" and text[j + 1:j + 2] == " ":
            parts.append(text[start:j])
            start = j
    parts.append(text[start:])
    terms = []
    for part in parts:
        part = part.strip()
        sign = 1
        if part.startswith(("+ ", "- ")):
            sign = -1 if part[0] == "-" else 1
            part = part[2:]
        terms.append(sign * value(part))
    return terms


def expected_terms(series):
    k, lower, upper, term = series
    if upper < lower:
        raise Mismatch("range %d..%d runs backwards" % (lower, upper))
    return [sp.nsimplify(term.subs(k, i)) for i in range(lower, upper + 1)]


def series_value(series):
    """SymPy's value of a sigma; None when its range runs backwards or a term is undefined."""
    k, lower, upper, term = series
    if upper < lower:
        return None
    total = sp.summation(term, (k, lower, upper))
    return total if total.is_finite else None


def choice_value(kind, text):
    if kind == 2:
        series = sigma(text)
        if series is None:
            raise Mismatch("a choice not in sigma notation: %r" % text)
        return series_value(series)
    return sp.nsimplify(sum(split_sum(text)))


def check(question):
    kind = LEAD_INS.get(question["leadIn"])
    if kind is None:
        raise Mismatch("lead-in %r" % question["leadIn"])
    prompt = unwrap(question["prompt"]["typed"])
    answer = question["answer"]["typed"]
    choices = [c["typed"] for c in question["choices"]]
    if kind in (0, 1):
        series = sigma(prompt)
        if series is None:
            raise Mismatch("prompt not in sigma notation")
        terms = expected_terms(series)
        if any(not t.is_finite for t in terms):
            raise Mismatch("an undefined term in %s" % terms)
        total = sp.summation(series[3], (series[0], series[1], series[2]))
        if sp.simplify(total - sum(terms)) != 0:
            raise Mismatch("summation %s differs from the terms' sum" % total)
        if kind == 0:
            written = split_sum(unwrap(answer))
            if len(written) != len(terms) or any(sp.simplify(a - b) != 0 for a, b in zip(written, terms)):
                raise Mismatch("written out %s, expected %s" % (written, terms))
        elif sp.simplify(value(unwrap(answer)) - total) != 0:
            raise Mismatch("value %s, expected %s" % (answer, total))
    else:
        series = sigma(unwrap(answer))
        if series is None:
            raise Mismatch("answer not in sigma notation")
        written = split_sum(prompt)
        terms = expected_terms(series)
        if len(written) != len(terms) or any(sp.simplify(a - b) != 0 for a, b in zip(written, terms)):
            raise Mismatch("the sigma expands to %s, the prompt writes %s" % (terms, written))
        total = sp.nsimplify(sum(terms))
    if not choices:
        return
    if choices[question["correct"]] != answer:
        raise Mismatch("the correct choice is not the answer")
    seen = []
    for j, choice in enumerate(choices):
        if j == question["correct"]:
            continue
        wrong = choice_value(kind, unwrap(choice))
        if wrong is None:
            continue
        if sp.simplify(wrong - total) == 0:
            raise Mismatch("wrong choice %r has the series' value %s" % (choice, total))
        if kind == 1 and any(sp.simplify(wrong - other) == 0 for other in seen):
            raise Mismatch("two choices of the value %s" % wrong)
        seen.append(wrong)


# The presets, and a quarter as many seeds for each option set beyond them.
SETTINGS = preset_settings(CLASS) + option_settings(CLASS, EXTRA_OPTIONS)
COUNT = 24
# Chosen by `run_all.py PROBE --choose-seeds 30 general_series`.
CI_SEEDS = {
    'MGeneralSeriesZPCGenerator 0,0,0,0,0,0 --fr': (1,),
    'MGeneralSeriesZPCGenerator 0,0,0,0,0,0 --mc': (1,),
    'MGeneralSeriesZPCGenerator 0,0,0,0,0,2 --fr': (1,),
    'MGeneralSeriesZPCGenerator 0,0,0,0,0,2 --mc': (1,),
    'MGeneralSeriesZPCGenerator 0,0,0,0,1,0 --fr': (1,),
    'MGeneralSeriesZPCGenerator 0,0,0,0,1,0 --mc': (1,),
    'MGeneralSeriesZPCGenerator 0,0,0,1,1,2 --fr': (1,),
    'MGeneralSeriesZPCGenerator 0,0,0,1,1,2 --mc': (1,),
    'MGeneralSeriesZPCGenerator 0,1,1,0,0,1 --fr': (1,),
    'MGeneralSeriesZPCGenerator 0,1,1,0,0,1 --mc': (1,),
    'MGeneralSeriesZPCGenerator 0,1,1,1,1,1 --fr': (1,),
    'MGeneralSeriesZPCGenerator 0,1,1,1,1,1 --mc': (1,),
    'MGeneralSeriesZPCGenerator easy --fr': (1,),
    'MGeneralSeriesZPCGenerator easy --mc': (1,),
    'MGeneralSeriesZPCGenerator hard --fr': (1,),
    'MGeneralSeriesZPCGenerator hard --mc': (1,),
    'MGeneralSeriesZPCGenerator medium --fr': (1,),
    'MGeneralSeriesZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, sp.SympifyError, SyntaxError, TypeError, ValueError, KeyError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, lambda question, context: check(question), ERRORS, describe_error)
