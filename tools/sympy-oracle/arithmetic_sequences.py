"""Checks arithmetic sequence questions of the probe against SymPy.

For every preset and both answer formats, `PROBE generate
MArithmeticSequencesZPCGenerator --seed S --count K --preset P --mc|--fr`
prints one question a line as JSON. Each question's sequence is worked out
from its prompt alone (four terms, a formula, two terms, or a term and the
common difference), and every line of the answer is checked against it:
the common difference, runs of terms, single terms, the explicit formula
(equal to a1 + (n - 1)d as a polynomial in n) and the recursive formula. A
sequence shown as not arithmetic must have unequal differences, and every
wrong choice must mean something other than the answer. The draws write
decimals with one place, and so does every value built from them: a prompt,
answer or choice that shows more places carries binary noise (23.299999999999997
for 23.3). Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, answer_meaning, check_generated, generate_jobs, preset_settings

CLASS = "MArithmeticSequencesZPCGenerator"
N = sp.Symbol("n")
# The engine's decimals are binary doubles and its typed text writes every
# digit needed to read the double back (7.6 - 0 may read 7.600000000000001):
# decimals are compared at 12 significant digits.
DECIMAL_FORMAT = "%.12g"
# Terms and formulas of a decimal draw keep the draw's one place.
MAX_DECIMAL_PLACES = 1
LABELS = ("Common Difference: ", "First Five Terms: ", "Next 3 terms: ", "Explicit: ", "Recursive: ")


def value(text):
    """A bracketed piece of typed text as a SymPy expression in n."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    text = re.sub(r"\d+\.\d+", lambda m: DECIMAL_FORMAT % float(m.group()), text)
    return sp.nsimplify(parse_expr(text, local_dict={"n": N}, transformations=TRANSFORMS), rational=True)


def equation(text):
    """'[left = right]' as (subscript of the left side's letter, right side)."""
    m = re.fullmatch(r"\[([a-z])(?:_(\[[^\]]*\]|\w+))? = (.*)\]", text.strip())
    if not m:
        raise Mismatch("not an equation: %r" % text)
    return m.group(1), (m.group(2) or "").strip("[]"), m.group(3)


def items(line):
    """The bracketed items of a run such as '[1],  [2],  [3]'."""
    return re.findall(r"\[([^\[\]]*(?:\[[^\]]*\][^\[\]]*)*)\]", line)


def check_places(what, text):
    """Fails on a decimal written with more places than the draws allow."""
    for m in re.finditer(r"\d+\.(\d+)", text):
        if len(m.group(1)) > MAX_DECIMAL_PLACES:
            raise Mismatch("%s writes %s: more than %d decimal place(s)" % (what, m.group(), MAX_DECIMAL_PLACES))


def term(a1, d, k):
    return sp.nsimplify(a1 + (k - 1) * d)


def sequence_of(prompt):
    """(a1, d, kind, given indexes) from the prompt; a1 None when not arithmetic."""
    lines = prompt.split("\r\n")
    first = lines[0]
    if first.endswith(", ..."):
        terms = [value(t) for t in items(first)]
        if len(terms) != 4:
            raise Mismatch("four terms expected: %r" % first)
        diffs = [sp.simplify(terms[i + 1] - terms[i]) for i in range(3)]
        if all(sp.simplify(x - diffs[0]) == 0 for x in diffs):
            return terms[0], diffs[0], "terms", []
        return None, None, "terms", []
    if len(lines) >= 2 and lines[1].startswith("[a_1 = "):
        letter, sub, rhs = equation(first)
        m = re.fullmatch(r"a_(\[n - 1\]|n) ([+-]) (.*)", rhs)
        if not m:
            raise Mismatch("recursion expected: %r" % first)
        d = value(m.group(3)) * (1 if m.group(2) == "+" else -1)
        return value(equation(lines[1])[2]), d, "recursive", []
    parts = [p for p in re.split(r"  and  |,  ", first)]
    eqs = [equation(p) for p in parts]
    if len(eqs) == 1 and eqs[0][1] == "n":
        f = value(eqs[0][2])
        a1, a2, a3 = (f.subs(N, k) for k in (1, 2, 3))
        if sp.simplify((a3 - a2) - (a2 - a1)) != 0:
            raise Mismatch("explicit formula not linear: %r" % first)
        return sp.nsimplify(a1), sp.nsimplify(a2 - a1), "explicit", []
    if len(eqs) == 2 and eqs[1][0] == "d":
        i, u, d = int(eqs[0][1]), value(eqs[0][2]), value(eqs[1][2])
        return sp.nsimplify(u - (i - 1) * d), d, "term-and-difference", [i]
    if len(eqs) == 2:
        (i, u), (j, v) = (int(eqs[0][1]), value(eqs[0][2])), (int(eqs[1][1]), value(eqs[1][2]))
        d = sp.nsimplify((v - u) / (j - i))
        return sp.nsimplify(u - (i - 1) * d), d, "two-terms", [i, j]
    raise Mismatch("unknown prompt: %r" % prompt)


def meaning(answer):
    """The answer as a tuple of (left side, value) pairs, for comparing choices."""
    return answer_meaning(answer, LABELS, items, lambda text: sp.simplify(value(text)))


def check_answer(a1, d, kind, given, answer):
    lines = answer.split("\r\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        label = next((l for l in LABELS if line.startswith(l)), "")
        body = line[len(label):]
        if body.startswith("[d = "):
            if sp.simplify(value(equation(body)[2]) - d) != 0:
                raise Mismatch("difference %r, expected %s" % (body, d))
        elif body.startswith("[a_n = a_") or body.startswith("[a_[n + 1] = a_n"):
            rhs = equation(body)[2]
            m = re.fullmatch(r"a_(\[n - 1\]|n) ([+-]) (.*)", rhs)
            if not m or sp.simplify(value(m.group(3)) * (1 if m.group(2) == "+" else -1) - d) != 0:
                raise Mismatch("recursion %r, difference %s" % (body, d))
            i += 1
            if i >= len(lines) or sp.simplify(value(equation(lines[i])[2]) - a1) != 0:
                raise Mismatch("recursion's first term, expected %s" % a1)
        elif body.startswith("[a_n = "):
            f = value(equation(body)[2])
            if sp.expand(f - (a1 + (N - 1) * d)) != 0:
                raise Mismatch("explicit %r, expected %s" % (body, a1 + (N - 1) * d))
        elif re.match(r"\[a_\d+ = ", body):
            _, k, rhs = equation(body)
            if sp.simplify(value(rhs) - term(a1, d, int(k))) != 0:
                raise Mismatch("term %r, expected %s" % (body, term(a1, d, int(k))))
        else:
            values = [value(t) for t in items(body)]
            if len(values) == 5:
                start = 1
            elif len(values) == 3:
                start = (given[0] if given else 4) + 1
            else:
                raise Mismatch("unknown answer line %r" % line)
            for offset, v in enumerate(values):
                if sp.simplify(v - term(a1, d, start + offset)) != 0:
                    raise Mismatch("term %d is %s in %r, expected %s" % (start + offset, v, line,
                                                                         term(a1, d, start + offset)))
        i += 1


def check(question):
    prompt = question["prompt"]["typed"]
    answer = question["answer"]["typed"]
    check_places("the prompt", prompt)
    check_places("the answer", answer)
    for choice in question["choices"]:
        check_places("a choice", choice["typed"])
    a1, d, kind, given = sequence_of(prompt)
    if a1 is None:
        if answer not in ("No", "Not arithmetic"):
            raise Mismatch("not arithmetic, answered %r" % answer)
    elif answer == "Yes":
        pass
    elif answer in ("No", "Not arithmetic"):
        raise Mismatch("arithmetic (a1 %s, d %s), answered %r" % (a1, d, answer))
    else:
        check_answer(a1, d, kind, given, answer)
    choices = [c["typed"] for c in question["choices"]]
    if choices:
        if choices[question["correct"]] != answer:
            raise Mismatch("the correct choice is not the answer")
        right = meaning(answer)
        for k, choice in enumerate(choices):
            if k != question["correct"] and meaning(choice) == right:
                raise Mismatch("wrong choice %r means the answer" % choice)


SETTINGS = preset_settings(CLASS)
COUNT = 24
# Chosen by `run_all.py PROBE --choose-seeds 30 arithmetic_sequences`.
CI_SEEDS = {
    'MArithmeticSequencesZPCGenerator easy --fr': (1,),
    'MArithmeticSequencesZPCGenerator easy --mc': (1,),
    'MArithmeticSequencesZPCGenerator hard --fr': (1,),
    'MArithmeticSequencesZPCGenerator hard --mc': (1,),
    'MArithmeticSequencesZPCGenerator medium --fr': (1,),
    'MArithmeticSequencesZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, sp.SympifyError, SyntaxError, TypeError, ValueError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, lambda question, context: check(question), ERRORS)
