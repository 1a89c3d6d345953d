"""Checks geometric sequence and geometric series questions of the probe against SymPy.

For every preset and both answer formats, and for option sets that reach
the given forms and kinds the presets do not (`--options`), `PROBE generate
CLASS ...` prints one question a line as JSON. Each question is worked out
again from its prompt alone:

- sequences: the first term and the ratio come from four terms, a formula,
  two terms (an odd root) or a term and the ratio; every answer line (the
  ratio, runs of terms, single terms, the explicit formula as a function of
  n, the recursion and its first term) must agree. Four terms shown as not
  geometric must not have one ratio.
- series: partial sums (the number of terms read from a_n when the prompt
  gives the last term), the number of terms as the only n whose partial sum
  is the value, the convergence choice (exactly when |r| < 1), sums to
  infinity exactly when |r| < 1 and "No sum" otherwise, and the ratio from
  the first term and the sum.

Every wrong choice must mean something other than the answer, and no
number anywhere may carry binary noise (a run of 0s or 9s after the point,
as 2.9970000000000003 or 0.06479999999999998). Every disagreement fails
the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import (TRANSFORMS, Mismatch, answer_meaning, check_generated, describe_error, generate_jobs,
                             option_settings, preset_settings)

CLASSES = {"sequences": "MGeometricSequencesZPCGenerator", "series": "MGeometricSeriesZPCGenerator"}
# Saved option ints, in order, that reach what the presets leave out.
# Sequences: multiple choice, given, recursive form, integers only, state,
# ratio, first five, next three, 8th term, random term, explicit, recursive.
# Series: multiple choice, kind, finite given, length given, convergence
# given, infinite given, integers only.
EXTRA_OPTIONS = {
    "sequences": [
        "0,0,0,0,1,1,0,1,1,1,1,1",
        "0,2,1,0,0,1,1,0,1,1,1,0",
        "0,4,0,0,0,0,1,1,1,1,1,1",
        "0,5,0,1,0,0,0,1,1,0,1,1",
        "0,6,0,0,0,0,1,1,1,1,1,1",
    ],
    "series": [
        "0,0,2,0,1,2,0", "0,0,3,0,1,2,0", "0,0,4,0,1,2,0", "0,0,5,0,1,2,0",
        "0,1,5,0,1,2,0", "0,1,5,1,1,2,0",
        "0,2,5,0,0,2,0", "0,2,5,0,1,2,0", "0,2,5,0,2,2,0",
        "0,3,5,0,1,0,0", "0,3,5,0,1,1,0", "0,3,5,0,1,2,0",
        "0,4,5,0,1,2,0",
    ],
}
N = sp.Symbol("n")
P = sp.Symbol("p")
NOISE = re.compile(r"\.\d*[1-9](0{6,}[1-9]|9{6,})|\.9{6,}")
LABELS = ("Common Ratio: ", "First Five Terms: ", "Next 3 terms: ", "Explicit: ", "Recursive: ")


def value(text, names=None):
    """A piece of typed text as an exact SymPy expression (decimals as written)."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    text = text.replace("INFINITY", "oo")
    local = {"n": N, "p": P, "oo": sp.oo}
    local.update(names or {})
    return sp.nsimplify(parse_expr(text, local_dict=local, transformations=TRANSFORMS), rational=True)


def groups(text):
    """The top-level bracketed groups of typed text, with their contents."""
    out, depth, start = [], 0, None
    for i, c in enumerate(text):
        if c == "[":
            if depth == 0:
                start = i
            depth += 1
        elif c == "]":
            depth -= 1
            if depth == 0:
                out.append(text[start + 1:i])
    return out


def equation(text):
    """'left = right' as (letter, subscript, right side)."""
    m = re.fullmatch(r"\[?([A-Za-z])(?:_(\[[^\]]*\]|\w+))? = (.*?)\]?", text.strip())
    if not m:
        raise Mismatch("not an equation: %r" % text)
    return m.group(1), (m.group(2) or "").strip("[]"), m.group(3)


def summands(text):
    """The terms of a written-out sum 'a - b + (c / d)', signs kept."""
    terms, depth, current, i = [], 0, "", 0
    while i < len(text):
        c = text[i]
        depth += c in "([" and 1 or 0
        depth -= c in ")]" and 1 or 0
        if depth == 0 and text[i:i + 3] in (" + ", " - "):
            terms.append(current)
            current = "-" if text[i + 1] == "-" else ""
            i += 3
            continue
        current += c
        i += 1
    terms.append(current)
    return [value(t) for t in terms]


def ratio_of(terms):
    """(a1, r) of terms with one ratio from a non-zero start, else None."""
    if not terms or terms[0] == 0 or any(t == 0 for t in terms):
        return None
    r = sp.nsimplify(terms[1] / terms[0])
    if any(differ(terms[i + 1], terms[i] * r) for i in range(len(terms) - 1)):
        return None
    return terms[0], r


def differ(a, b):
    """Whether two exact values differ (numbers compare at once, the rest simplified)."""
    difference = a - b
    if difference.is_number:
        return difference != 0
    return sp.simplify(difference) != 0


def term(a1, r, k):
    return a1 * r ** (k - 1)


def partial_sums(a1, r, last):
    """S_1 .. S_last."""
    out, total = [], sp.Integer(0)
    for k in range(1, last + 1):
        total += term(a1, r, k)
        out.append(total)
    return out


def partial_sum(a1, r, n):
    return partial_sums(a1, r, n)[-1] if n > 0 else sp.Integer(0)


def check_noise(question):
    texts = [question["prompt"]["typed"], question["answer"]["typed"]] + [c["typed"] for c in question["choices"]]
    for t in texts:
        if NOISE.search(t):
            raise Mismatch("binary noise in %r" % t)


def meaning(answer):
    """The answer as a comparable value: numbers and equations by value."""
    return answer_meaning(answer, LABELS, groups, value)


def check_choices(question, answer, also_wrong=None):
    choices = [c["typed"] for c in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != answer:
        raise Mismatch("the correct choice is not the answer")
    right = meaning(answer)
    for k, choice in enumerate(choices):
        if k == question["correct"]:
            continue
        if meaning(choice) == right:
            raise Mismatch("wrong choice %r means the answer" % choice)
        if also_wrong:
            also_wrong(choice)


# --- Sequences -------------------------------------------------------------------------------


def recursion_ratio(rhs):
    rhs = rhs.replace("a_[n - 1]", "p").replace("a_n", "p")
    r = sp.simplify(value(rhs) / P)
    if r.has(P):
        raise Mismatch("recursion not a multiple of the previous term: %r" % rhs)
    return r


def sequence_of(prompt):
    """(a1, r, given indexes, random index); a1 None when not geometric."""
    lines = prompt.split("\r\n")
    first = lines[0]
    asked = None
    if len(lines) >= 2 and lines[-1].startswith("Find "):
        asked = int(re.fullmatch(r"Find \[a_(\d+)\]", lines[-1]).group(1))
        lines = lines[:-1]
    if first.endswith(", ..."):
        terms = [value(t) for t in groups(first)]
        if len(terms) != 4:
            raise Mismatch("four terms expected: %r" % first)
        found = ratio_of(terms)
        return (found[0], found[1], [], asked) if found else (None, None, [], asked)
    if len(lines) >= 2 and lines[1].startswith("[a_1 = "):
        r = recursion_ratio(equation(first)[2])
        return value(equation(lines[1])[2]), r, [], asked
    eqs = [equation("[" + g + "]") for g in groups(first)]
    if len(eqs) == 1 and eqs[0][1] == "n":
        f = value(eqs[0][2])
        values = [sp.nsimplify(f.subs(N, k)) for k in range(1, 6)]
        found = ratio_of(values)
        if not found:
            raise Mismatch("explicit formula not geometric: %r" % first)
        return found[0], found[1], [], asked
    if len(eqs) == 2 and eqs[1][0] == "r":
        i, u, r = int(eqs[0][1]), value(eqs[0][2]), value(eqs[1][2])
        return sp.nsimplify(u / r ** (i - 1)), r, [i], asked
    if len(eqs) == 2:
        (i, u), (j, v) = (int(eqs[0][1]), value(eqs[0][2])), (int(eqs[1][1]), value(eqs[1][2]))
        if (j - i) % 2 == 0:
            raise Mismatch("two terms an even number of places apart: %r" % first)
        if j < i:
            (i, u), (j, v) = (j, v), (i, u)
        r = sp.nsimplify(sp.real_root(v / u, j - i))
        if differ(u * r ** (j - i), v):
            raise Mismatch("no real ratio for %r" % first)
        return sp.nsimplify(u / r ** (i - 1)), r, [i, j], asked
    raise Mismatch("unknown prompt: %r" % prompt)


def check_sequence_answer(a1, r, given, answer):
    lines = answer.split("\r\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        label = next((l for l in LABELS if line.startswith(l)), "")
        body = line[len(label):]
        if body.startswith("[r = "):
            if differ(value(equation(body)[2]), r):
                raise Mismatch("ratio %r, expected %s" % (body, r))
        elif body.startswith("[a_n = a_") or body.startswith("[a_[n + 1] = a_n"):
            if differ(recursion_ratio(equation(body)[2]), r):
                raise Mismatch("recursion %r, ratio %s" % (body, r))
            i += 1
            if i >= len(lines) or differ(value(equation(lines[i])[2]), a1):
                raise Mismatch("recursion's first term, expected %s" % a1)
        elif body.startswith("[a_n = "):
            f = value(equation(body)[2])
            for k in range(1, 7):
                if differ(f.subs(N, k), term(a1, r, k)):
                    raise Mismatch("explicit %r at n = %d, expected %s" % (body, k, term(a1, r, k)))
        elif re.match(r"\[a_\d+ = ", body):
            _, k, rhs = equation(body)
            if differ(value(rhs), term(a1, r, int(k))):
                raise Mismatch("term %r, expected %s" % (body, term(a1, r, int(k))))
        else:
            values = [value(t) for t in groups(body)]
            if len(values) == 5:
                start = 1
            elif len(values) == 3:
                start = (given[0] if given else 4) + 1
            else:
                raise Mismatch("unknown answer line %r" % line)
            for offset, v in enumerate(values):
                if differ(v, term(a1, r, start + offset)):
                    raise Mismatch("term %d is %s in %r, expected %s" % (start + offset, v, line,
                                                                         term(a1, r, start + offset)))
        i += 1


def check_sequence(question):
    prompt = question["prompt"]["typed"]
    answer = question["answer"]["typed"]
    a1, r, given, asked = sequence_of(prompt)
    if a1 is None:
        if answer not in ("No", "Not geometric"):
            raise Mismatch("not geometric, answered %r" % answer)
    elif answer in ("No", "Not geometric"):
        raise Mismatch("geometric (a1 %s, r %s), answered %r" % (a1, r, answer))
    elif answer != "Yes":
        check_sequence_answer(a1, r, given, answer)
        if asked and ("[a_%d = " % asked) not in answer:
            raise Mismatch("the term a_%d asked is not answered" % asked)
    check_choices(question, answer)


# --- Series ----------------------------------------------------------------------------------

SIGMA = re.compile(r"\[sum from \[(\w) = (-?\d+)\] to \[ (.+?) \] of \[ (.*) \]\]")


def sigma_series(text):
    """(a1, r, upper bound text) of a sigma '[sum from [k = 1] to [ U ] of [ BODY ]]'."""
    m = SIGMA.fullmatch(text.strip())
    if not m:
        raise Mismatch("not a sigma: %r" % text)
    letter, lower, upper, body = m.group(1), int(m.group(2)), m.group(3), m.group(4)
    k = sp.Symbol(letter)
    # Exact terms: a decimal body is taken at its decimal value, and an exact
    # one needs no guessing (nsimplify of a rational power can return a
    # product of radicals that no longer shows the common ratio).
    f = sp.nsimplify(value(body, {letter: k}), rational=True)
    values = [sp.simplify(f.subs(k, lower + i)) for i in range(5)]
    found = ratio_of(values)
    if not found:
        raise Mismatch("sigma body not geometric: %r" % body)
    return found[0], found[1], upper


def series_of(prompt):
    """The series a prompt gives: a dict with a1, r and whichever of n, S it states."""
    found = {}
    parts = groups(prompt)
    if parts and parts[0].startswith("[sum from "):
        # '[[sum ...]]' alone, or '[[sum ...] = S]' with its value.
        whole = parts[0] if SIGMA.fullmatch(parts[0]) else "[" + groups(parts[0])[0] + "]"
        a1, r, upper = sigma_series(whole)
        found.update(a1=a1, r=r)
        if upper == "n":
            rest = parts[0][len(whole):]
            m = re.fullmatch(r" = (.*)", rest)
            if not m:
                raise Mismatch("sigma to n without a value: %r" % prompt)
            found["S"] = value(m.group(1))
        elif upper != "oo" and upper != "INFINITY":
            found["n"] = int(upper)
        else:
            found["infinite"] = True
        return found
    if parts and " = " not in parts[0] and "..." in prompt:
        terms = summands(parts[0])
        got = ratio_of(terms)
        if not got or len(terms) != 4:
            raise Mismatch("beginning not four geometric terms: %r" % parts[0])
        found.update(a1=got[0], r=got[1])
        parts = parts[1:]
    elif parts and all(" = " not in p for p in parts):
        terms = [value(p) for p in parts]
        got = ratio_of(terms)
        if not got:
            raise Mismatch("related sequence not geometric: %r" % prompt)
        found.update(a1=got[0], r=got[1], n=len(terms))
        return found
    last = None
    for p in parts:
        letter, sub, rhs = equation(p)
        v = value(rhs)
        if letter == "a" and sub == "1":
            found["a1"] = v
        elif letter == "a":
            last = (sub, v)
        elif letter == "r":
            found["r"] = v
        elif letter == "n":
            found["n"] = int(v)
        elif letter == "S":
            found["S"] = v
        else:
            raise Mismatch("unknown given %r" % p)
    if last:
        a1, r = found["a1"], found["r"]
        matches = [k for k in range(1, 60) if term(a1, r, k) == last[1]]
        if last[0] == "n":
            if len(matches) != 1:
                raise Mismatch("the last term %s is term %s of the series" % (last[1], matches))
            found["n"] = matches[0]
        else:
            if int(last[0]) not in matches:
                raise Mismatch("a_%s = %s is not a term of the series" % last)
            found["n"] = int(last[0])
    return found


def check_series(question):
    prompt = question["prompt"]["typed"]
    answer = question["answer"]["typed"]
    description = question["description"]
    given = series_of(prompt)
    if description.startswith("Evaluating Finite"):
        a1, r, n = given["a1"], given["r"], given["n"]
        expected = partial_sum(a1, r, n)
        if differ(value(answer), expected):
            raise Mismatch("sum of %d terms is %s, answered %r" % (n, expected, answer))
        check_choices(question, answer)
    elif description.startswith("Find Length"):
        a1, r, s = given["a1"], given["r"], given["S"]
        # |r| is not 1, so the sums grow apart: a few dozen terms settle it.
        sums = partial_sums(a1, r, 60)
        solutions = [n for n, total in enumerate(sums, 1) if total == s]
        if solutions != [int(value(answer))]:
            raise Mismatch("the sum %s has %s terms, answered %r" % (s, solutions, answer))

        def not_a_solution(choice):
            n = int(value(choice))
            if 1 <= n <= 60 and sums[n - 1] == s:
                raise Mismatch("wrong choice %r also gives the sum" % choice)

        check_choices(question, answer, not_a_solution)
    elif description.startswith("Convergence"):
        expected = "Converges" if abs(given["r"]) < 1 else "Diverges"
        if answer != expected:
            raise Mismatch("r = %s: %s, answered %r" % (given["r"], expected, answer))
        if sorted(c["typed"] for c in question["choices"]) not in ([], ["Converges", "Diverges"]):
            raise Mismatch("choices %r" % question["choices"])
        check_choices(question, answer)
    elif description.startswith("Evaluating Infinite"):
        a1, r = given["a1"], given["r"]
        if abs(r) < 1:
            expected = sp.nsimplify(a1 / (1 - r))
            if answer == "No sum" or differ(value(answer), expected):
                raise Mismatch("sum to infinity %s, answered %r" % (expected, answer))
        elif answer != "No sum":
            raise Mismatch("r = %s has no sum, answered %r" % (r, answer))
        check_choices(question, answer)
    elif description.startswith("Find Common Ratio"):
        a1, s = given["a1"], given["S"]
        r = sp.nsimplify(1 - a1 / s)
        if not abs(r) < 1:
            raise Mismatch("a1 %s and S %s need r = %s, which has no sum" % (a1, s, r))
        if differ(value(answer), r):
            raise Mismatch("ratio %s, answered %r" % (r, answer))
        check_choices(question, answer)
    else:
        raise Mismatch("unknown description %r" % description)


def check_line(question, kind):
    check_noise(question)
    (check_sequence if kind == "sequences" else check_series)(question)


# Both types: the presets, and a quarter as many seeds for each option set
# beyond them.
SETTINGS = [setting for kind, cls in CLASSES.items()
            for setting in preset_settings(cls, kind) + option_settings(cls, EXTRA_OPTIONS[kind], kind)]
COUNT = 24
# Chosen by `run_all.py PROBE --choose-seeds 30 geometric`.
CI_SEEDS = {
    'MGeometricSequencesZPCGenerator 0,0,0,0,1,1,0,1,1,1,1,1 --fr': (3,),
    'MGeometricSequencesZPCGenerator 0,0,0,0,1,1,0,1,1,1,1,1 --mc': (3,),
    'MGeometricSequencesZPCGenerator 0,2,1,0,0,1,1,0,1,1,1,0 --fr': (1,),
    'MGeometricSequencesZPCGenerator 0,2,1,0,0,1,1,0,1,1,1,0 --mc': (1,),
    'MGeometricSequencesZPCGenerator 0,4,0,0,0,0,1,1,1,1,1,1 --fr': (1,),
    'MGeometricSequencesZPCGenerator 0,4,0,0,0,0,1,1,1,1,1,1 --mc': (1,),
    'MGeometricSequencesZPCGenerator 0,5,0,1,0,0,0,1,1,0,1,1 --fr': (1,),
    'MGeometricSequencesZPCGenerator 0,5,0,1,0,0,0,1,1,0,1,1 --mc': (1,),
    'MGeometricSequencesZPCGenerator 0,6,0,0,0,0,1,1,1,1,1,1 --fr': (1,),
    'MGeometricSequencesZPCGenerator 0,6,0,0,0,0,1,1,1,1,1,1 --mc': (1,),
    'MGeometricSequencesZPCGenerator easy --fr': (5,),
    'MGeometricSequencesZPCGenerator easy --mc': (5,),
    'MGeometricSequencesZPCGenerator hard --fr': (1,),
    'MGeometricSequencesZPCGenerator hard --mc': (1,),
    'MGeometricSequencesZPCGenerator medium --fr': (1,),
    'MGeometricSequencesZPCGenerator medium --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,0,2,0,1,2,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,0,2,0,1,2,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,0,3,0,1,2,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,0,3,0,1,2,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,0,4,0,1,2,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,0,4,0,1,2,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,0,5,0,1,2,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,0,5,0,1,2,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,1,5,0,1,2,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,1,5,0,1,2,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,1,5,1,1,2,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,1,5,1,1,2,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,2,5,0,0,2,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,2,5,0,0,2,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,2,5,0,1,2,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,2,5,0,1,2,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,2,5,0,2,2,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,2,5,0,2,2,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,3,5,0,1,0,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,3,5,0,1,0,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,3,5,0,1,1,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,3,5,0,1,1,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator 0,3,5,0,1,2,0 --fr': (1, 61),
    'MGeometricSeriesZPCGenerator 0,3,5,0,1,2,0 --mc': (1, 61),
    'MGeometricSeriesZPCGenerator 0,4,5,0,1,2,0 --fr': (1,),
    'MGeometricSeriesZPCGenerator 0,4,5,0,1,2,0 --mc': (1,),
    'MGeometricSeriesZPCGenerator easy --fr': (1,),
    'MGeometricSeriesZPCGenerator easy --mc': (1,),
    'MGeometricSeriesZPCGenerator hard --fr': (1,),
    'MGeometricSeriesZPCGenerator hard --mc': (1,),
    'MGeometricSeriesZPCGenerator medium --fr': (1,),
    'MGeometricSeriesZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, sp.SympifyError, SyntaxError, TypeError, ValueError, KeyError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_line, ERRORS, describe_error)
